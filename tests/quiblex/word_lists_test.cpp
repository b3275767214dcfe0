// Table A code 76 of quiblexw: the word-list rules as data (counts, spot
// rows, the grammar letters of their bits) and the action on small
// sentences.
#include "rules/quiblex/word_lists.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "parser/parser.h"
#include "rules/quiblex/actions.h"
#include "rules/quiblex/rule_tables.h"
#include "tests/parser/parser_rig.h"
#include "tests/quiblex/word_list_letters.h"
#include "tests/support/sentence.h"
#include "words/gram.h"
#include "words/gram_bits.h"

using namespace quiblex;

namespace {

// ---------------------------------------------------------------------------
// The rules as data
// ---------------------------------------------------------------------------

bool has_test(const WordListRule& r, WordListTest kind) {
    // Only the first ntests entries are scanned, so a rule with ntests 0 has no test of any kind,
    // whatever the rest of the array holds.
    for (int k = 0; k < r.ntests; ++k)
        if (r.tests[k].kind == kind) return true;
    return false;
}

// The field is compared on every used test whatever its kind, so a test of any kind that names the
// field counts as reading it.
bool reads_field(const WordListRule& r, WordListField f) {
    for (int k = 0; k < r.ntests; ++k)
        if (r.tests[k].field == f) return true;
    return false;
}

// Kind and field must both match; with the default kNone, an effect such as kClass is found only
// if it names no field, while kByte effects need their field passed.
bool writes(const WordListRule& r, WordListEffect kind, WordListField f = WordListField::kNone) {
    for (int k = 0; k < r.neffects; ++k)
        if (r.effects[k].kind == kind && r.effects[k].field == f) return true;
    return false;
}

// Returns rule numbers, not array indices, in array order; CountAndOrder ties number k + 1 to
// index k, so the expected lists below are ascending.
template <class Pred>
std::vector<int> rules_where(Pred pred) {
    std::vector<int> out;
    for (const WordListRule& r : word_list_rules)
        if (pred(r)) out.push_back(r.no);
    return out;
}

// The table size is checked against the literal 446 and the loop runs to kWordListRuleCount, so
// both must agree for the loop to cover the whole array.
TEST(WordListRules, CountAndOrder) {
    ASSERT_EQ(std::size(word_list_rules), 446u);
    for (int k = 0; k < kWordListRuleCount; ++k) {
        const WordListRule& r = word_list_rules[k];
        // Numbering from 1 without gaps: rule 445 must sit at index 444, which SpotRows relies on
        // when it reads word_list_rules[want.no - 1].
        EXPECT_EQ(r.no, k + 1);
        EXPECT_LE(r.ntests, kWordListMaxTests) << r.no;
        // Every rule has at least one effect and never more than the effects array holds.
        EXPECT_GE(r.neffects, 1) << r.no;
        EXPECT_LE(r.neffects, kWordListMaxEffects) << r.no;
        // Only rule 442 names no text: it acts on every adjective.
        if (r.no != 442) {
            EXPECT_TRUE(r.forms != nullptr || r.endings != nullptr) << r.no;
        }
    }
}

// The rules that read or write each field, and the rules of the kinds the
// lists name, as the descriptions of the three lists give them.
TEST(WordListRules, WhoReadsAndWritesWhat) {
    using V = std::vector<int>;
    // Each rule number here is compared by exact sequence, so an extra or missing rule of the
    // kind, or a change of order in the array, fails the test.
    EXPECT_EQ(
        rules_where([](const WordListRule& r) { return r.cls == WordListClass::kFirstFormOnly; }),
        (V{47, 73, 143, 147, 193, 209}));
    // Class effects are matched with the default field kNone, so these rules must store no field
    // on their class effect.
    EXPECT_EQ(rules_where([](const WordListRule& r) { return writes(r, WordListEffect::kClass); }),
              (V{2, 3, 384, 399, 401, 402, 442}));
    EXPECT_EQ(rules_where([](const WordListRule& r) {
                  return writes(r, WordListEffect::kByte, WordListField::kCat0);
              }),
              (V{385}));
    EXPECT_EQ(rules_where([](const WordListRule& r) {
                  return writes(r, WordListEffect::kByte, WordListField::kNumber);
              }),
              (V{445}));
    // reads_field ignores the test kind, so these are the rules whose tests name the s-means-has
    // field in any way.
    EXPECT_EQ(rules_where(
                  [](const WordListRule& r) { return reads_field(r, WordListField::kSMeansHas); }),
              (V{54, 175, 192, 237, 327}));
    EXPECT_EQ(rules_where([](const WordListRule& r) {
                  return writes(r, WordListEffect::kByte, WordListField::kSMeansHas);
              }),
              (V{409, 413}));
    EXPECT_EQ(
        rules_where([](const WordListRule& r) { return reads_field(r, WordListField::kSMeansIs); }),
        (V{390}));
    EXPECT_EQ(
        rules_where([](const WordListRule& r) { return reads_field(r, WordListField::kMCode); }),
        (V{175}));
    // The three flag fields are checked as one group: any rule writing any of them appears once.
    EXPECT_EQ(rules_where([](const WordListRule& r) {
                  return writes(r, WordListEffect::kByte, WordListField::kQflag1) ||
                         writes(r, WordListEffect::kByte, WordListField::kQflag2) ||
                         writes(r, WordListEffect::kByte, WordListField::kQflag3);
              }),
              (V{433, 434, 435}));
    EXPECT_EQ(rules_where([](const WordListRule& r) {
                  return writes(r, WordListEffect::kByte, WordListField::kListed189);
              }),
              (V{446}));
    EXPECT_EQ(rules_where([](const WordListRule& r) {
                  return writes(r, WordListEffect::kByte, WordListField::kListed190);
              }),
              (V{443}));
    // Rules that look at the successor's text, whether it must be or must not be one of the listed
    // texts.
    EXPECT_EQ(rules_where([](const WordListRule& r) {
                  return has_test(r, WordListTest::kNextIs) ||
                         has_test(r, WordListTest::kNextIsNot);
              }),
              (V{32, 134, 275, 276, 277, 311, 389, 391, 392, 405, 407, 408, 409, 413, 436, 445}));
    EXPECT_EQ(
        rules_where([](const WordListRule& r) { return has_test(r, WordListTest::kNextBitSet); }),
        (V{393}));
    // The second part tests no ending; the first ends with "th" (rule 2).
    EXPECT_EQ(rules_where([](const WordListRule& r) {
                  return r.endings != nullptr && r.no >= 194 && r.no <= 382;
              }),
              (V{}));
    EXPECT_EQ(rules_where([](const WordListRule& r) { return r.endings != nullptr && r.no < 194; }),
              (V{2}));
}

// Each rule with a free-text condition must have a predicate registered under its number; the set
// of such rules is pinned to 403 and 442, and rule 1, which has none, must return null.
TEST(WordListRules, EveryProseConditionHasAPredicate) {
    std::vector<int> prose;
    for (const WordListRule& r : word_list_rules) {
        if (!has_test(r, WordListTest::kProse)) continue;
        prose.push_back(r.no);
        EXPECT_NE(word_list_predicate(r.no), nullptr) << "rule " << r.no;
    }
    EXPECT_EQ(prose, (std::vector<int>{403, 442}));
    EXPECT_EQ(word_list_predicate(1), nullptr);
}

// Renders a rule's effects in the notation expected() parses, joined by single blanks; a clear of
// mask 0x10000000 in word 16 prints as w16-0x10000000.
std::string effects_of(const WordListRule& r) {
    std::string s;
    char buf[64];
    for (int k = 0; k < r.neffects; ++k) {
        const WordListChange& c = r.effects[k];
        switch (c.kind) {
            case WordListEffect::kClear:
                std::snprintf(buf, sizeof buf, "w%d-0x%x", c.bits.place, c.bits.mask);
                break;
            case WordListEffect::kSet:
                std::snprintf(buf, sizeof buf, "w%d+0x%x", c.bits.place, c.bits.mask);
                break;
            case WordListEffect::kField:
                // field_value_bits turns the stored value into its bits inside the mask, so value
                // 1 in mask 0x30 prints as w4:0x30=0x10, as rule 386's row expects.
                std::snprintf(buf, sizeof buf, "w%d:0x%x=0x%x", c.bits.place, c.bits.mask,
                              gram_bits::field_value_bits(gram_bits::as_field(c.bits), c.value));
                break;
            case WordListEffect::kClass:
                std::snprintf(buf, sizeof buf, "cat=%c", static_cast<char>(c.value));
                break;
            case WordListEffect::kByte:
                // Byte effects print the field's enum number, so strings such as f10=1 and f7=1 in
                // the spot rows depend on the order of WordListField.
                std::snprintf(buf, sizeof buf, "f%d=%u", static_cast<int>(c.field), c.value);
                break;
        }
        // The blank goes only between items, so a single effect yields no blank at all.
        s += (s.empty() ? "" : " ") + std::string(buf);
    }
    return s;
}

// Counts '|' separators plus one, so "a|b|c" gives 3; a null list gives 0, while an empty string
// would give 1.
int count_alternatives(const char* list) {
    if (list == nullptr) return 0;
    int n = 1;
    for (const char* p = list; *p != '\0'; ++p) n += *p == '|' ? 1 : 0;
    return n;
}

// A few rows compared field by field with exact texts and effect strings; a letter of 0 stands for
// rows of class kAny, which carry no class letter.
TEST(WordListRules, SpotRows) {
    struct Row {
        int no;
        WordListClass cls;
        char letter;
        const char* forms;
        const char* endings;
        const char* effects;
    };
    const Row rows[] = {
        {1, WordListClass::kIs, 'V', "bow|bowed|bowing|bows|sabre|sabres|spear|spears", nullptr,
         "w16-0x10000000"},
        {2, WordListClass::kIs, '#', nullptr, "th", "cat=H"},
        {47, WordListClass::kFirstFormOnly, 'V', "bore|inch|inches|scruple|scruples", nullptr,
         "w12-0x20000000"},
        {84, WordListClass::kIs, 'V', "certificate|paper|papers|permit|permits|warrant|warants",
         nullptr, "w12-0x40000000"},
        {251, WordListClass::kIsNot, 'V', "long", nullptr, "w12-0x100000"},
        {274, WordListClass::kAny, 0, "loaf of", nullptr, "w20-0x40 w4-0xc"},
        {324, WordListClass::kIs, 'V',
         "sky-rocket|sky-rocketed|sky-rockets|sky-rocketing|skyrocket|skyrocketed|skyrockets|"
         "skyrocketing",
         nullptr, "w12+0x1 w20-0x2000000"},
        {382, WordListClass::kIs, 'V', "cordon|cordons", nullptr, "w4-0x2000"},
        {383, WordListClass::kIs, 'N', "dog", "dog", "w20-0x4 w20-0x40"},
        {386, WordListClass::kIs, 'N', "mum", nullptr, "w4:0x30=0x10 w8+0x800"},
        {397, WordListClass::kAny, 0, nullptr, "pple", "w16-0x2 w12-0x200 w4-0xc w8+0x100000"},
        {435, WordListClass::kAny, 0, nullptr, "ortugal|ngola|razil|ozambique|bissau", "f10=1"},
        {443, WordListClass::kAny, 0, "award|contest|prize", "ompetition|ournament|hampionship",
         "f7=1"},
        {444, WordListClass::kAny, 0, nullptr, "tom bomb|tomic bomb|uclear bomb",
         "w16+0x10000000 w12+0x80"},
    };
    for (const Row& want : rows) {
        // The row number minus one is the index, as CountAndOrder guarantees.
        const WordListRule& r = word_list_rules[want.no - 1];
        SCOPED_TRACE("rule " + std::to_string(want.no));
        EXPECT_EQ(r.cls, want.cls);
        // cls_letter is an unsigned char, so the expected char is cast before comparing.
        EXPECT_EQ(r.cls_letter, static_cast<unsigned char>(want.letter));
        // EXPECT_STREQ counts two null pointers as equal, so rows with no forms or no endings
        // compare nullptr with nullptr here.
        EXPECT_STREQ(r.forms, want.forms);
        EXPECT_STREQ(r.endings, want.endings);
        EXPECT_EQ(effects_of(r), want.effects);
    }
    // The verbs of walking: 169 forms and two endings.
    EXPECT_EQ(count_alternatives(word_list_rules[445].forms), 169);
    // Index 445 is rule 446, the only rule that writes kListed189, the flag the walking cases such
    // as "Walked" and "strolled" expect set.
    EXPECT_STREQ(word_list_rules[445].endings, "walk|walked");
    // Index 133 is rule 134, listed among the next-word rules above; its first test takes either
    // of two texts.
    EXPECT_EQ(word_list_rules[133].tests[0].kind, WordListTest::kNextIs);
    EXPECT_STREQ(word_list_rules[133].tests[0].texts, "from|since");
}

// Every bit the rules test or change has its grammar letters listed.
TEST(WordListBitLetters, CoverEveryBitTheRulesUse) {
    // Both the array size and the number of distinct (place, mask) pairs are 108, so no pair is
    // listed twice.
    ASSERT_EQ(std::size(word_list_bit_letters), 108u);
    std::set<std::pair<int, uint32_t>> listed;
    for (const WordListBitLetters& b : word_list_bit_letters) listed.insert({b.place, b.mask});
    EXPECT_EQ(listed.size(), 108u);
    // A zero mask names no bit and is skipped; otherwise the pair must be listed exactly as
    // stored, so a field mask such as 0x30 needs its own entry rather than entries for its single
    // bits.
    auto check = [&](int no, int place, uint32_t mask) {
        if (mask == 0) return;
        EXPECT_TRUE(listed.count({place, mask}) != 0)
            << "rule " << no << ": w" << place << " 0x" << std::hex << mask;
    };
    // Only bit tests and bit effects carry gram_en bits; text, class, prose and byte-field entries
    // are passed over.
    for (const WordListRule& r : word_list_rules) {
        for (int k = 0; k < r.ntests; ++k)
            if (r.tests[k].kind == WordListTest::kBitSet ||
                r.tests[k].kind == WordListTest::kNextBitSet)
                check(r.no, r.tests[k].bits.place, r.tests[k].bits.mask);
        for (int k = 0; k < r.neffects; ++k)
            if (r.effects[k].kind == WordListEffect::kClear ||
                r.effects[k].kind == WordListEffect::kSet ||
                r.effects[k].kind == WordListEffect::kField)
                check(r.no, r.effects[k].bits.place, r.effects[k].bits.mask);
    }
}

// Letters are compared as unsigned bytes, so those above 0x7f are written in hex, and 0 means that
// group has no letter for the bit.
TEST(WordListBitLetters, SpotRowsByByte) {
    struct Row {
        int place;
        uint32_t mask;
        unsigned char noun, verb, adj;
    };
    const Row rows[] = {
        {4, 0xc, 'X', 0, 0},           {4, 0x1000, 0xD1, 0xD1, 0}, {4, 0x2000, 0xA8, 0xA8, 0xA8},
        {8, 0x4, 0xD0, 0xD0, 0xD0},    {8, 0x20000, 0, 0xFB, 0},   {12, 0x10, 0xF1, 0xF1, 0xF1},
        {12, 0x10000000, 'T', 0, 'T'}, {16, 0x2000000, 'C', 0, 0}, {20, 0x20000000, 0xE3, 0, 0},
        {24, 0x1000, '>', '>', 0},
    };
    for (const Row& want : rows) {
        // found is set by any matching entry, so a row whose pair is not listed fails below rather
        // than passing silently.
        bool found = false;
        for (const WordListBitLetters& b : word_list_bit_letters) {
            if (b.place != want.place || b.mask != want.mask) continue;
            found = true;
            EXPECT_EQ(b.letter[0], want.noun) << want.place << " " << want.mask;
            EXPECT_EQ(b.letter[1], want.verb) << want.place << " " << want.mask;
            EXPECT_EQ(b.letter[2], want.adj) << want.place << " " << want.mask;
        }
        EXPECT_TRUE(found) << want.place << " " << want.mask;
    }
}

// The grammar-code reader sets, for each listed letter, the bit the rules
// mean by it (a field letter sets its two-bit field to 1).
TEST(WordListBitLetters, AgreeWithTheGrammarCodeReader) {
    // Groups are read as classes N, V and A in the order of the letter[] and field[] entries.
    const unsigned char group_class[3] = {'N', 'V', 'A'};
    for (const WordListBitLetters& b : word_list_bit_letters) {
        for (int g = 0; g < 3; ++g) {
            if (b.letter[g] == 0) continue;
            // Each letter is given alone, as a one-character code ended by NUL.
            const char code[2] = {static_cast<char>(b.letter[g]), '\0'};
            // The record starts zeroed, so any bit found under the mask must come from the letter
            // itself.
            GramRecord rec{};
            uint32_t sem = 0;
            char link[2] = {};
            // sem and link are outputs the check does not read afterwards.
            get_rgramc(code, nullptr, &rec, &sem, group_class[g], link, GramLetterSet::kQuiblex);
            // place is a byte offset and gram_word_at takes a word index, so place 12 reads word
            // 3.
            const uint32_t word = gram_word_at(rec, b.place / 4);
            // mask & (~mask + 1) keeps only the lowest set bit: for mask 0x30, ~mask + 1 ends in
            // 0xd0, and the AND gives 0x10, which is a two-bit field holding 1.
            const uint32_t low = b.mask & (~b.mask + 1);
            // A plain letter must set every bit of its mask; a field letter must leave exactly the
            // value 1 in its field.
            const uint32_t want = b.field[g] ? low : b.mask;
            // Masking the word first means bits the letter sets outside the mask do not matter.
            EXPECT_EQ(word & b.mask, want)
                << "letter 0x" << std::hex << int{b.letter[g]} << " class " << group_class[g]
                << ": w" << std::dec << int{b.place} << " mask 0x" << std::hex << b.mask;
        }
    }
}

// ---------------------------------------------------------------------------
// The action on small sentences
// ---------------------------------------------------------------------------

// Byte fields the cases watch, by name.
struct Watched {
    // The name a change string uses for this byte.
    const char* name;
    // A pointer to a byte member of in_word, so snapshot and expected reach the same field by
    // table index.
    uint8_t in_word::*member;
};
// cat and cat0 take a character in change strings, the others a decimal number.
const Watched kWatched[] = {
    {"cat", &in_word::cat},       {"cat0", &in_word::cat0},  {"number", &in_word::number},
    {"m_code", &in_word::m_code}, {"q1", &in_word::qflag_1}, {"q2", &in_word::qflag_2},
    {"q3", &in_word::qflag_3},
};
// Rule-flag positions the cases watch, written fN.
const int kWatchedFlags[] = {176, 177, 189, 190};

// Both arrays are sized from the watch tables, so their indices line up with kWatched and
// kWatchedFlags.
struct Snapshot {
    GramRecord gram;
    uint8_t bytes[std::size(kWatched)];
    uint8_t flags[std::size(kWatchedFlags)];
};

// Copies the whole grammar record and reads each watched flag through rule_flag by its position.
Snapshot snapshot(in_word& w) {
    Snapshot s{};
    s.gram = w.gram_en;
    for (size_t k = 0; k < std::size(kWatched); ++k) s.bytes[k] = w.*kWatched[k].member;
    for (size_t k = 0; k < std::size(kWatchedFlags); ++k)
        s.flags[k] = *w.rule_flag(kWatchedFlags[k]);
    return s;
}

// Applies an expectation such as "w16-0x10000000 w8+0x800 w4:0x30=0x10
// cat=N f176=1 number=1" to a snapshot.
Snapshot expected(Snapshot s, const std::string& changes) {
    // Tokens are applied in order to the copy: first the field form, then the set or clear form,
    // then name=value; an unknown token fails the test but the rest are still applied.
    std::istringstream in(changes);
    std::string tok;
    while (in >> tok) {
        int place = 0;
        unsigned mask = 0, value = 0;
        char op = 0;
        // For w4:0x30=0x10 all three conversions succeed; the value is OR'd in after the mask is
        // cleared, so it must already sit at the field's position.
        if (std::sscanf(tok.c_str(), "w%d:0x%x=0x%x", &place, &mask, &value) == 3) {
            uint32_t& g = *fwtest::gram_word(s.gram, place);
            g = (g & ~mask) | value;
            continue;
        }
        // For w16-0x10000000, %c takes the '-'; tokens such as cat=N convert nothing here because
        // they do not start with 'w'.
        if (std::sscanf(tok.c_str(), "w%d%c0x%x", &place, &op, &mask) == 3 &&
            (op == '+' || op == '-')) {
            uint32_t& g = *fwtest::gram_word(s.gram, place);
            g = op == '+' ? (g | mask) : (g & ~mask);
            continue;
        }
        // Anything left must be name=value, such as cat=N or f176=1.
        const size_t eq = tok.find('=');
        if (eq == std::string::npos) {
            ADD_FAILURE() << "bad change " << tok;
            continue;
        }
        const std::string name = tok.substr(0, eq), v = tok.substr(eq + 1);
        bool known = false;
        for (size_t k = 0; k < std::size(kWatched); ++k) {
            if (name != kWatched[k].name) continue;
            // cat and cat0 store the first character of the value, so cat=N writes 'N'; other
            // names are read as decimal integers.
            s.bytes[k] = name == "cat" || name == "cat0" ? static_cast<uint8_t>(v[0])
                                                         : static_cast<uint8_t>(std::stoi(v));
            known = true;
        }
        for (size_t k = 0; k < std::size(kWatchedFlags); ++k) {
            // Flags are named f plus their position, so f189 reaches index 2 of kWatchedFlags.
            if (name != "f" + std::to_string(kWatchedFlags[k])) continue;
            s.flags[k] = static_cast<uint8_t>(std::stoi(v));
            known = true;
        }
        EXPECT_TRUE(known) << tok;
    }
    return s;
}

// Compares the eleven gram words at byte places 0, 4, ..., 40, printing both values in hex on a
// mismatch, then the watched bytes and flags.
void expect_same(const Snapshot& got, const Snapshot& want) {
    for (int place = 0; place <= 40; place += 4) {
        GramRecord g = got.gram, w = want.gram;
        EXPECT_EQ(*fwtest::gram_word(g, place), *fwtest::gram_word(w, place))
            << "w" << place << std::hex << " got 0x" << *fwtest::gram_word(g, place) << " want 0x"
            << *fwtest::gram_word(w, place);
    }
    for (size_t k = 0; k < std::size(kWatched); ++k)
        EXPECT_EQ(int{got.bytes[k]}, int{want.bytes[k]}) << kWatched[k].name;
    for (size_t k = 0; k < std::size(kWatchedFlags); ++k)
        EXPECT_EQ(int{got.flags[k]}, int{want.flags[k]}) << "f" << kWatchedFlags[k];
}

struct Case {
    const char* what;
    const char* words;    // compact sentence between the brackets; '~' is a blank in a text
    const char* changes;  // what the action changes on word 1 (empty: nothing)
};

// Turns '~' in the texts into blanks (the compact form cuts at blanks).
void blanks_in_texts(fwtest::Sentence& s) {
    // Each text is walked to its NUL; the length needs no change since a blank replaces a '~' one
    // for one.
    for (int k = 0; k < s.size(); ++k)
        for (char* c = s.at(k)->text; *c != '\0'; ++c)
            if (*c == '~') *c = ' ';
}

// Each case builds its own sentence and rig, so a change made in one case cannot reach another.
void run_case(const Case& c) {
    SCOPED_TRACE(std::string(c.what) + ": " + c.words);
    fwtest::Sentence s(c.words);
    blanks_in_texts(s);
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    // In the bracketed sentence, index 1 holds the first listed word; the match below covers only
    // that word.
    in_word* w = s.at(1);
    ASSERT_NE(w, nullptr);
    const Snapshot before = snapshot(*w);
    // The rule is built by hand with code 76 and table A's pattern, and table_a_76 is called
    // directly rather than through a walk.
    const ParseRule rule{"[ZNVAD#]", nullptr, 76};
    const WalkStep step = table_a_76(rig.parser, RuleMatch{1, 1, &rule});
    // Every case must report kNextStart, whether or not it changed the word.
    EXPECT_EQ(step.kind, WalkStep::kNextStart);
    // The expected state is the before-state with only the listed changes applied, so any other
    // change to the watched data fails.
    expect_same(snapshot(*w), expected(before, c.changes));
    // The closing rebuild brings a changed class into the class string.
    EXPECT_EQ(rig.classes(), s.classes());
}

// The cases that the lists' own descriptions single out.
const Case kEdgeCases[] = {
    {"forms ignore case", "V:BOWS{w16:0x10000000}", "w16-0x10000000"},
    {"forms ignore case", "V:bows{w16:0x10000000}", "w16-0x10000000"},
    {"ending th", "#:fifth", "cat=H"},
    {"endings keep case", "#:FIFTH", ""},
    {"ending th needs '#'", "N:fifth", ""},
    {"capitalised May", "V:May", "cat=N"},
    {"capitalised May of any class", "D:May", "cat=N"},
    {"lower-case may", "V:may", ""},
    {"first-form class: inch of any class", "N:inch{w12:0x20000000}", "w12-0x20000000"},
    {"first-form class: bore only as a verb", "N:bore{w12:0x20000000}", ""},
    {"first-form class: bore as a verb", "V:bore{w12:0x20000000}", "w12-0x20000000"},
    {"dated from", "V:dated P:from", "w12+0x800"},
    {"dated since", "V:dated P:SINCE", "w12+0x800"},
    {"dated to", "V:dated P:to", ""},
    {"fixes", "V:fixes{m2}", "w4+0x1000"},
    {"fixes with m_code 1", "V:fixes{m1}", ""},
    {"fixes with flag 176", "V:fixes{f176}", ""},
    {"bray with flag 176", "N:bray{w12:0x2,f176}", "w12-0x2"},
    {"brays of any class", "Z:brays{w12:0x2,f176}", "w12-0x2"},
    {"bray without flag", "N:bray{w12:0x2}", ""},
    {"class Z meets only the any rules", "Z:bows{w16:0x10000000}", ""},
    {"class D meets the any rules", "D:blinded{w20:0x8000000}", "w20-0x8000000"},
    {"class Z meets a first-form rule through another form", "Z:inches{w12:0x20000000}",
     "w12-0x20000000"},
    {"loaf of, with its blank", "Z:loaf~of{w20:0x40,w4:0xc}", "w20-0x40 w4-0xc"},
    {"loaf alone is a verb of walking only", "V:loaf{w20:0x40,w4:0xc}", "f189=1"},
    {"scores of", "N:scores{w8:0x40000000,w20:0x400} P:of", "w8-0x40000000 w20-0x400"},
    {"scores for", "N:scores{w8:0x40000000,w20:0x400} P:for", ""},
    {"scores of, as a verb", "V:scores{w8:0x40000000,w20:0x400} P:of", ""},
    {"long as a noun", "N:long{w12:0x100000}", "w12-0x100000"},
    {"long as #", "#:long{w12:0x100000}", "w12-0x100000"},
    {"long as an adjective", "A:long{w12:0x100000}", "w12-0x100000"},
    {"long as a verb", "V:long{w12:0x100000}", ""},
    {"offset of any class", "V:offset{w12:0x800}", "w12-0x800"},
    {"goose only as a noun", "V:goose{w12:0x800}", ""},
    {"goose as a noun", "N:goose{w12:0x800}", "w12-0x800"},
    {"pressed with flag 176", "V:pressed{w4:0x1000,f176}", "w4-0x1000"},
    {"pressed without flag", "V:pressed{w4:0x1000}", ""},
    {"snapped without flag", "N:snapped", "w8+0x100 w8+0x800"},
    {"snapped with flag 176", "N:snapped{f176}", ""},
    {"spotted as a verb", "V:spotted{w20:0x8,w8:0x80000}", "w20-0x8"},
    {"spotted as an adjective", "A:spotted{w20:0x8,w8:0x80000}", "w8-0x80000"},
    {"resume as a noun", "N:resume", "w12+0x40000000"},
    {"resumes as a noun", "N:resumes", ""},
    {"resume as a verb", "V:resume{w20:0x100000,w12:0x800}", "w20-0x100000 w12-0x800"},
    {"resumes as a verb", "V:resumes{w20:0x100000,w12:0x800}", "w20-0x100000 w12-0x800"},
    {"two rules for one verb", "V:partner{w4:0x800000}", "w16+0x20000000 w4-0x800000"},
    {"Nice", "#:Nice", "cat=N w20+0x20000000 w16+0x400"},
    {"nice", "N:nice{w20:0x20000000}", "cat0=A w20-0x20000000"},
    {"Russia with C", "N:Russia{w16:0x2000000}", "q2=1"},
    {"Russia without C", "N:Russia", ""},
    {"RUSSIA", "N:RUSSIA{w16:0x2000000}", ""},
    {"capitalised plural name", "V:Kings{w16:0x2000000}", "cat=N"},
    {"according to", "V:according{w8:0x2000000} P:to", "w8-0x2000000"},
    {"according as", "V:according{w8:0x2000000} P:as", ""},
    {"you all", "R:you D:all", "number=1"},
    {"you both", "R:you D:both", ""},
    {"Walked", "V:Walked", "f189=1"},
    {"strolled", "V:strolled", "f189=1"},
    {"sleepwalked", "V:sleepwalked", "f189=1"},
    {"sleepWALKED", "V:sleepWALKED", ""},
    {"adjective with w4 0x400", "A:grand{w4:0x400}", "cat=N"},
    {"adjective with w16 0x400", "A:grand{w16:0x400}", "cat=N"},
    {"plain adjective", "A:grand", ""},
    {"apple", "N:apple{w16:0x2,w12:0x200,w4:0xc}", "w16-0x2 w12-0x200 w4-0xc w8+0x100000"},
    {"Apple", "N:Apple{w16:0x2,w12:0x200,w4:0xc}", ""},
};

// A case with empty changes checks that nothing watched moved, so the "not" cases are as strict as
// the positive ones.
TEST(WordListAction, EdgeCases) {
    for (const Case& c : kEdgeCases) run_case(c);
}

// Rules with tests or effects of their own kind.
const Case kRuleCases[] = {
    {"mum: the field takes 1", "N:mum{w4:0x20}", "w4:0x30=0x10 w8+0x800"},
    {"mum: from 0", "N:mum", "w4:0x30=0x10 w8+0x800"},
    {"ake with flag 177 and both bits", "V:make{f177,w20:0x4000,w8:0x4000}",
     "w20-0x4000 w8-0x4000"},
    {"ake without flag 177", "V:make{w20:0x4000,w8:0x4000}", ""},
    {"ake with one bit", "V:make{f177,w8:0x4000}", ""},
    {"a bit set by an earlier rule is seen by a later one", "N:shake{f177,w8:0x4000}", "w8-0x4000"},
    {"assume before that", "V:assumes{w20:0x100000,w8:0x4000000} C:that", "w20-0x100000"},
    {"assume before it", "V:assumes{w20:0x100000,w8:0x4000000} R:it", "w8-0x4000000"},
    {"assumption before a word with w12 0x10000000",
     "N:assumption{w20:0x100000,w8:0x4000000} N:theory{w12:0x10000000}",
     "w20-0x100000 w8-0x4000000"},
    {"US", "Z:US", "cat=N w16+0x2000000 w16+0x40000"},
    {"us", "Z:us", ""},
    {"s.a with both bits", "Z:u.s.a{w16:0x2040000}", "cat=N"},
    {"s.a with one bit", "Z:u.s.a{w16:0x2000000}", ""},
    {"arms race", "N:arms{w12:0x100} N:race", "w12-0x100 w16+0x10000000"},
    {"arms before w8 0x8000", "N:arms{w12:0x100} A:x{w8:0x8000}", "w12-0x100 w16+0x10000000"},
    {"arms before w20 0x10000000", "N:arms{w12:0x100} A:x{w20:0x10000000}",
     "w12-0x100 w16+0x10000000"},
    {"arms control", "N:arms{w12:0x100} N:control", ""},
    {"stray as an adjective", "A:stray{w20:0x40}", "w20-0x40"},
    {"stray as a verb", "V:stray{w20:0x40}", ""},
    {"well disposed", "D:well{w20:0x100000,w8:0x800} V:disposed", "w20-0x100000 w8-0x800 f176=1"},
    {"well done", "D:well{w20:0x100000,w8:0x800} V:done", ""},
    {"distinction between", "N:distinction P:between", "f176=1"},
    {"state of affairs", "N:state~of~affairs{w4:0x800,w16:0x2000000}", "w4-0x800 w16-0x2000000"},
    {"Mexico", "N:Mexico{w16:0x2000000}", "q1=1"},
    {"Brazil", "N:Brazil{w16:0x2000000}", "q3=1"},
    {"Guinea-bissau", "N:Guinea-bissau{w16:0x2000000}", "q3=1"},
    {"Championship", "N:Championship", "f190=1"},
    {"PRIZE", "N:PRIZE", "f190=1"},
    {"atomic bomb", "N:atomic~bomb", "w16+0x10000000 w12+0x80"},
    {"capitalised holiday", "N:Holiday{w16:0x10}", "w16-0x10 w4+0x400 w16+0x400"},
    {"hull as a name", "N:Hull{w20:0x100000}", "w20-0x100000 w16+0x400"},
    {"a noun with two rules", "N:pin{w4:0x1000}", "w4-0x1000 w4+0x2000"},
    {"dog ending", "N:hotdog{w20:0x44}", "w20-0x44"},
    {"dog as a verb", "V:dog", "w20+0x44"},
    {"dated before a delimiter", "V:dated .", ""},
};

// Cases such as "a bit set by an earlier rule is seen by a later one" depend on the rules being
// applied in order to the same word within one call.
TEST(WordListAction, RuleKinds) {
    for (const Case& c : kRuleCases) run_case(c);
}

// ---------------------------------------------------------------------------
// Every row against a word made from its own data
// ---------------------------------------------------------------------------

std::vector<std::string> alternatives(const char* list) {
    // Splits on '|', keeping empty pieces, so "a||b" gives three strings, one of them empty; a
    // null list gives none.
    std::vector<std::string> out;
    if (list == nullptr) return out;
    std::string cur;
    for (const char* p = list;; ++p) {
        if (*p == '|' || *p == '\0') {
            out.push_back(cur);
            cur.clear();
            if (*p == '\0') break;
        } else {
            cur += *p;
        }
    }
    return out;
}

void set_text(in_word& w, const std::string& text) {
    // snprintf cuts the text to the buffer and always ends it with NUL, and len is taken from what
    // was stored, so the two agree even for texts that are too long.
    std::snprintf(w.text, sizeof w.text, "%s", text.c_str());
    w.len = static_cast<int16_t>(std::strlen(w.text));
}

// A word and a successor that meet every further test of the row, with the
// row's class; the text is set by the caller.
void meet_tests(const WordListRule& r, in_word& w, in_word& next) {
    // kIsNot rows get Z, kAny rows get Q, and the others their own letter; a later kClassIn test
    // replaces this choice.
    w.cat = r.cls == WordListClass::kIsNot ? 'Z'
            : r.cls == WordListClass::kAny ? 'Q'
                                           : r.cls_letter;
    // The successor starts with a text that no list names, and only a next-word test replaces it.
    set_text(next, "zzz");
    for (int k = 0; k < r.ntests; ++k) {
        const WordListCond& t = r.tests[k];
        switch (t.kind) {
            case WordListTest::kNextIs:
                // The first listed alternative is used, so a test on "from|since" gets "from".
                set_text(next, alternatives(t.texts)[0]);
                break;
            case WordListTest::kBitSet:
                gram_bits::set(w, t.bits);
                break;
            case WordListTest::kNextBitSet:
                gram_bits::set(next, t.bits);
                break;
            case WordListTest::kFieldIs1:
                // The two s-means fields are met by setting their flags on the word itself.
                if (t.field == WordListField::kSMeansHas)
                    gram_bits::set(w, gram_bits::kFlagSMeansHas);
                if (t.field == WordListField::kSMeansIs)
                    gram_bits::set(w, gram_bits::kFlagSMeansIs);
                break;
            // The first character of the class list is taken as the word's class.
            case WordListTest::kClassIn:
                w.cat = static_cast<uint8_t>(t.texts[0]);
                break;
            // Prose conditions are met by hand: rule 403 by a successor "race", rule 442 by bit
            // 0x400 in w16.
            case WordListTest::kProse:
                if (r.no == 403) set_text(next, "race");
                if (r.no == 442) w.gram_en.w16 |= 0x400;
                break;
            default:
                break;
        }
    }
}

// The text as the row's first-character test wants it.
std::string shaped(const WordListRule& r, std::string text) {
    // Only an initial lower-case ASCII letter is raised, so "may" becomes "May" for a capitalised
    // test; other texts pass through unchanged.
    if (has_test(r, WordListTest::kCapitalised) && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

TEST(WordListRules, EveryFormAndEndingOfEveryRowMatches) {
    // For every row, each form is tried as the whole text and each ending behind an "x", with the
    // row's other tests met; a row with neither gets the text "x".
    int checked = 0;
    for (const WordListRule& r : word_list_rules) {
        SCOPED_TRACE("rule " + std::to_string(r.no));
        std::vector<std::string> texts;
        for (const std::string& f : alternatives(r.forms)) texts.push_back(shaped(r, f));
        for (const std::string& e : alternatives(r.endings)) texts.push_back(shaped(r, "x" + e));
        if (texts.empty()) texts.push_back("x");
        for (size_t k = 0; k < texts.size(); ++k) {
            // Fresh words for each text, so bits set for one attempt cannot carry over to the
            // next.
            in_word w{}, next{};
            meet_tests(r, w, next);
            set_text(w, texts[k]);
            EXPECT_TRUE(word_list_rule_holds(r, w, next)) << texts[k];
            ++checked;
            // The class test decides on its own.
            const bool first_form = r.forms != nullptr && k == 0;
            switch (r.cls) {
                case WordListClass::kIs:
                    // Changing only the class to Q must make a kIs row fail.
                    w.cat = 'Q';
                    EXPECT_FALSE(word_list_rule_holds(r, w, next)) << texts[k] << " as Q";
                    break;
                case WordListClass::kIsNot:
                    // Giving the row's own excluded class must make it fail.
                    w.cat = r.cls_letter;
                    EXPECT_FALSE(word_list_rule_holds(r, w, next)) << texts[k];
                    break;
                case WordListClass::kFirstFormOnly:
                    w.cat = 'Q';
                    EXPECT_EQ(word_list_rule_holds(r, w, next), !first_form) << texts[k];
                    break;
                case WordListClass::kAny:
                    break;
            }
        }
        // A text in none of the lists never matches a row that names texts.
        if (r.forms != nullptr || r.endings != nullptr) {
            // With every other test met, this attempt isolates the text test: "qqqq" must not
            // match any row that names texts.
            in_word w{}, next{};
            meet_tests(r, w, next);
            set_text(w, "qqqq");
            EXPECT_FALSE(word_list_rule_holds(r, w, next));
        }
    }
    // A floor, so the loop cannot pass while checking almost nothing.
    EXPECT_GT(checked, 1000);
}

// ---------------------------------------------------------------------------
// Robustness and the walk
// ---------------------------------------------------------------------------

TEST(WordListAction, WithoutASuccessorTheNextWordIsNoWord) {
    // With false the only word sits at index 0, and the assert confirms it has no successor.
    fwtest::Sentence s("V:assume{w20:0x100000,w8:0x4000000}", false);
    in_word* w = s.at(0);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->next_word(), nullptr);
    EXPECT_EQ(apply_word_lists(*w, nullptr), 1);  // "not that" holds
    // w8 0x4000000 is cleared and w20 0x100000 kept, the same outcome as the "assume before it"
    // case, where the successor is not "that".
    EXPECT_EQ(w->gram_en.w8, 0u);
    EXPECT_EQ(w->gram_en.w20, 0x100000u);
}

TEST(WordListAction, TextWithoutEndAndOddLengths) {
    in_word w{};
    w.cat = 'V';
    std::memset(w.text, 'a', sizeof w.text);  // no NUL
    // An all-'a' text with no NUL must match no rule whatever the stored length, including
    // negative, zero and very large values.
    for (int16_t len : {int16_t{-5}, int16_t{0}, int16_t{79}, int16_t{80}, int16_t{3000}}) {
        w.len = len;
        EXPECT_EQ(apply_word_lists(w, nullptr), 0) << len;
    }
    // A stored length shorter than the text: endings are taken there.
    std::snprintf(w.text, sizeof w.text, "sleepwalkers");
    // With len 9 the text is read as "sleepwalk", whose "walk" ending sets flag 189 although the
    // full text ends in "walkers".
    w.len = 9;
    EXPECT_EQ(apply_word_lists(w, nullptr), 1);
    EXPECT_EQ(gram_bits::flag(w, gram_bits::kFlagListed189), 1);
}

TEST(WordListAction, OutsideTheArrayNothingHappens) {
    // Indices 0 to 2 hold the bracketed sentence, so 3 is one past its end, and -1 and 600 lie
    // further outside.
    fwtest::Sentence s("V:bows{w16:0x10000000}");
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    const ParseRule rule{"[ZNVAD#]", nullptr, 76};
    for (int16_t at : {int16_t{-1}, int16_t{3}, int16_t{600}}) {
        // An out-of-range match leaves the word as it was, and the walk is still told to go on.
        EXPECT_EQ(table_a_76(rig.parser, RuleMatch{at, at, &rule}).kind, WalkStep::kNextStart);
        EXPECT_EQ(s.at(1)->gram_en.w16, 0x10000000u);
    }
}

// The row walked over a sentence: every word of the six classes is seen
// once, the others not at all, and the class string follows.
TEST(WordListAction, TheRowWalksEveryWordOfItsClasses) {
    // P:May would become N under the May rule if the row reached it, so its P shows the walk
    // skipped it; N:May stays N, bows loses w16 0x10000000 only as V, fifth becomes H and grand
    // becomes N.
    fwtest::Sentence s(
        "P:May N:May V:bows{w16:0x10000000} Z:bows{w16:0x10000000} #:fifth A:grand{w4:0x400} .");
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    // The rows end with a null-pattern row, and the code map ties 76 to the action, as the real
    // tables do.
    const ParseRule rows[] = {{"[ZNVAD#]", nullptr, 76}, {nullptr, nullptr, 0}};
    const CodedActionEntry map[] = {{76, table_a_76}};
    const RuleTable table{rows, map};
    EXPECT_TRUE(WalkRuleTable(rig.parser, table, 0));
    // The sentence's own classes and the rig's class string must both show the rewrites.
    EXPECT_EQ(s.classes(), "*PNVZHN.*");
    EXPECT_EQ(rig.classes(), "*PNVZHN.*");
    EXPECT_EQ(s.at(3)->gram_en.w16, 0u);
    EXPECT_EQ(s.at(4)->gram_en.w16, 0x10000000u);
}

TEST(WordListAction, RegisteredForCode76OfTableA) {
    // The rule set's own table A maps code 76 to this same function.
    EXPECT_EQ(FindCodedAction(quiblex_rule_set().word_classes, 76), &table_a_76);
    // The row that carries the code.
    EXPECT_STREQ(table_a_row(1532).pattern, "[ZNVAD#]");
    EXPECT_EQ(table_a_row(1532).op, 76);
    EXPECT_EQ(table_a_row(1532).templ, nullptr);
}

}  // namespace
