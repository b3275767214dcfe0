// Choosing a translation variant, a sense and the alternatives of a word.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "gener_fixture.h"

namespace {

using gentest::GenerTest;

constexpr unsigned char kUnknownCapital = 0x89;
// Role byte that SelectVariant writes when it makes an unknown capital a named noun.
constexpr unsigned char kRoleNamed = 0x88;

// flags is 1 in the rows where the wanted class matches no entry or the list has no class letter,
// and 2 where a 'W' variant is taken.
struct VariantCase {
    const char* name;
    unsigned char cat;
    const char* tran;
    const char* chosen;      // the word's text afterwards
    int index;               // in_word::variant
    int flags;               // in_word::flags
    int valid_entries;       // entries with a text
    unsigned char cat0 = 0;  // 0: the class itself
};

// Lets gtest name a failing row by its name instead of printing its bytes.
void PrintTo(const VariantCase& c, std::ostream* os) { *os << c.name; }

// 'E', 'e', 'G' and 'F' fall back to a verb entry when their own letter is missing, and 'A' with
// cat0 'F' takes the verb; braces and brackets are copied whole, an unclosed brace takes the rest,
// '\' ends the list, and ';', '+' or '/' before a class letter ends an entry.
const VariantCase kVariants[] = {
    {"no_class_letter", 'N', "house", "house", 0, 1, 1},
    {"by_class", 'N', "VgoNway", "way", 1, 0, 2},
    {"e_takes_first_verb", 'E', "NrunningVrunVsprint", "run", 1, 0, 3},
    {"small_e_takes_verb", 'e', "NrunningVrun", "run", 1, 0, 2},
    {"g_without_g_takes_verb", 'G', "VgoNway", "go", 0, 0, 2},
    {"g_with_g", 'G', "VgoGgoing", "going", 1, 0, 2},
    {"f_without_f_takes_verb", 'F', "NwayVgo", "go", 1, 0, 2},
    {"a_from_f_takes_verb", 'A', "AusedVuse", "use", 1, 0, 2, 'F'},
    {"a_stays_a", 'A', "AusedVuse", "used", 0, 0, 2, 'N'},
    {"unknown_capital_by_cat0", kUnknownCapital, "VrunNrun", "run", 1, 0, 2, 'N'},
    {"hash_class", '#', "Nhouse#home", "home", 1, 0, 2},
    {"full_stop_after_class", 'V', "N.wayV.go", "go", 1, 0, 2},
    {"w_variant", 'V', "WVgo out/Nexit", "go out", 0, 2, 2},
    {"w_inside_runs_over_slash", 'V', "Vgo;Wgo On foot/Nway", "go;Wgo On foot", 0, 0, 2},
    {"braces_passed_whole", 'V', "Nbook{Note X}Vbook", "book", 1, 0, 2},
    {"brackets_passed_whole", 'N', "N[P]houseVlive", "[P]house", 0, 0, 2},
    {"unclosed_brace", 'V', "Nbook{Note Vbook", "book{Note Vbook", 0, 1, 1},
    {"backslash_ends_list", 'V', "Nhouse\\Vlive", "house", 0, 1, 1},
    {"semicolon_before_end", 'N', "Nhouse;Vlive", "house", 0, 0, 2},
    {"plus_before_end", 'N', "Nhouse+Vlive", "house", 0, 0, 2},
    {"slash_before_end", 'N', "Nhouse/Vlive", "house", 0, 0, 2},
    {"alternatives_kept", 'N', "Nhouse;home;flatVlive", "house;home;flat", 0, 0, 2},
    {"eleventh_variant_ignored", 'V', "NaNbNcNdNeNfNgNhNiNjVk", "a", 0, 1, 10},
    {"empty_text", 'N', "", "", 0, 1, 0},
};

class VariantTable : public GenerTest, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(VariantTable, ChoosesTheVariant) {
    const VariantCase& c = GetParam();
    in_word* w = word(c.cat, c.tran);
    if (c.cat0) w->cat0 = c.cat0;
    // In every row SelectVariant returns 1, even for an empty text.
    EXPECT_EQ(gen.SelectVariant(w, 0), 1);
    EXPECT_STREQ(w->tran, c.chosen);
    // The chosen text is copied into the word's own buffer, not left pointing into the entry
    // table.
    EXPECT_EQ(w->tran, w->tranbuf);
    EXPECT_EQ(w->variant, c.index);
    EXPECT_EQ(w->flags, c.flags);
    ASSERT_NE(w->variants, nullptr);
    int valid = 0;
    for (int i = 0; i < kVariantCount; ++i) valid += w->variants[i].valid;
    EXPECT_EQ(valid, c.valid_entries);
    // Entry index 10 stays invalid with a null text in every row.
    EXPECT_EQ(w->variants[10].valid, 0);
    EXPECT_EQ(w->variants[10].text, nullptr);
}

// Test names come from the rows' names.
INSTANTIATE_TEST_SUITE_P(Variants, VariantTable, ::testing::ValuesIn(kVariants),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GenerTest, NoMatchGivesEntryZeroTheWantedClass) {
    // No entry has the wanted class, so entry 0 gets class 'N', flag bit 1 is set and class_key
    // holds the wanted class followed by '.'.
    in_word* w = word('N', "go");
    gen.SelectVariant(w, 0);
    EXPECT_EQ(w->variants[0].category, 'N');
    EXPECT_EQ(w->flags & 1, 1);
    EXPECT_EQ(gen.class_key[0], 'N');
    EXPECT_EQ(gen.class_key[1], '.');
}

TEST_F(GenerTest, VariantEntriesKeepClassLabelsAndWFlag) {
    set().set_semantic_labels(1);
    make_label_tables();
    // A 'W' met inside a variant's text runs it on over the next '/', so
    // the word-by-word variant stands first here.
    in_word* w = word('V', "WVmusic)play on/Nsport)ball");
    gen.SelectVariant(w, 0);
    const VariantEntry* v = w->variants;
    EXPECT_EQ(v[0].category, 'V');
    EXPECT_EQ(v[0].w_flag, 2);
    EXPECT_STREQ(v[0].text, "music)play on");
    EXPECT_NE(v[0].mask, 0u);
    EXPECT_EQ(v[1].category, 'N');
    EXPECT_EQ(v[1].w_flag, 0);
    EXPECT_STREQ(v[1].text, "sport)ball");
    EXPECT_NE(v[1].mask, 0u);
    EXPECT_NE(v[1].mask, v[0].mask);
    EXPECT_EQ(w->labmask, v[0].mask);
    EXPECT_EQ(w->flags, 2);
}

TEST_F(GenerTest, SemanticLabelsOfAlternativesJoinTheMask) {
    set().set_semantic_labels(1);
    make_label_tables();
    // Labels of alternatives after ';' are registered and added to labmask, and has_alts is set.
    in_word* w = word('N', "Nfootball;music)song{x;art)y}");
    gen.SelectVariant(w, 0);
    EXPECT_EQ(w->has_alts, 1);
    uint32_t music = 0;
    bool art = false;
    // Every label met is registered in table 0, so scanning it shows which labels the selection
    // saw.
    for (uint32_t i = 0; i < eng.label_counts[0]; ++i) {
        const LabelRecord& r = eng.label_tables[0][i];
        if (std::strcmp(r.name, "music") == 0) music = r.mask;
        if (std::strcmp(r.name, "art") == 0) art = true;
    }
    EXPECT_NE(music, 0u);
    EXPECT_EQ(w->labmask & music, music);
    // A ';' inside a comment does not start an alternative.
    EXPECT_FALSE(art);
}

TEST_F(GenerTest, LabelsOfAlternativesNeedTheSetting) {
    // Without the semantic_labels setting no alternative is flagged and no mask is made, even with
    // tables present.
    make_label_tables();
    in_word* w = word('N', "Nfootball;music)song");
    gen.SelectVariant(w, 0);
    EXPECT_EQ(w->has_alts, 0);
    EXPECT_EQ(w->labmask, 0u);
}

TEST_F(GenerTest, UnknownCapitalNamedNoun) {
    // A noun cat0 gets the named role only with both gram_en.w32 and w28 bits, and a verb cat0
    // turns into 'N' with that role only with both the w28 and sem bits; other rows keep role 0
    // and cat0.
    struct Row {
        unsigned char cat0;
        uint32_t w32, w28, sem;
        unsigned char role, cat0_after;
    } rows[] = {
        {'N', 0x1000000, 0x40000, 0, kRoleNamed, 'N'},
        {'N', 0x1000000, 0, 0x4000, 0, 'N'},
        {'V', 0, 0x40000, 0x4000, kRoleNamed, 'N'},
        {'V', 0, 0x40000, 0, 0, 'V'},
        {'V', 0, 0, 0x4000, 0, 'V'},
    };
    for (const Row& r : rows) {
        in_word* w = word(kUnknownCapital, "VrunNrun");
        w->cat0 = r.cat0;
        w->gram_en.w32 = r.w32;
        w->gram_en.w28 = r.w28;
        w->sem = r.sem;
        gen.SelectVariant(w, 0);
        EXPECT_EQ(w->role, r.role) << r.cat0;
        EXPECT_EQ(w->cat0, r.cat0_after) << r.cat0;
        // The wanted class is the class from before the change.
        EXPECT_EQ(w->variant, r.cat0 == 'V' ? 0 : 1) << r.cat0;
    }
}

TEST_F(GenerTest, VerbFromZeroClassLosesNumber) {
    // A verb whose cat0 is the zero class 'z' has its number reset to 0.
    in_word* w = word('V', "Vgo");
    w->cat0 = 'z';
    w->number = 1;
    gen.SelectVariant(w, 0);
    EXPECT_EQ(w->number, 0);
}

TEST_F(GenerTest, SelectingAgainReplacesEntryTexts) {
    // A second selection parses the new text, replacing the entry texts from the first call.
    in_word* w = word('V', "NwayVgo");
    gen.SelectVariant(w, 0);
    std::strcpy(w->tranbuf, "VwalkNroad");
    w->tran = w->tranbuf;
    gen.SelectVariant(w, 0);
    EXPECT_STREQ(w->variants[0].text, "walk");
    EXPECT_STREQ(w->variants[1].text, "road");
    EXPECT_STREQ(w->tran, "walk");
}

TEST_F(GenerTest, LongTranslationTextSelectsCleanly) {
    // The 253 characters after the class letter stay whole through selection and sense choice, and
    // the plural adds one 's' to reach 254 in tranbuf.
    const std::string text = "N" + std::string(253, 'h');
    in_word* w = word('N', text);
    gen.SelectVariant(w, 0);
    EXPECT_EQ(std::strlen(w->tran), 253u);
    gen.ExpandTranslation(w, 0);
    EXPECT_EQ(std::strlen(w->tran), 253u);
    w->number = 1;
    gen.InflectWord(w);
    EXPECT_EQ(std::strlen(w->tranbuf), 254u);
}

// ---- senses -----------------------------------------------------------------

struct SenseCase {
    const char* name;
    const char* tran;
    unsigned char role;
    int opt_mm;
    const char* text;  // the word's text afterwards
    unsigned char role_after;
    std::vector<std::string> alts;
    uint32_t ru_w28 = 0;
};

void PrintTo(const SenseCase& c, std::ostream* os) { *os << c.name; }

// A role letter picks the sense with that label and the label is cut; a role not found is cleared
// unless gram_ru.w28 has 0x400000, and a kept role also stops alternative records. Without a role,
// opt_MM makes records of the senses after the first, each cut at '/', with comments dropped.
const SenseCase kSenses[] = {
    {"role_b", "a)first;b)second", 'b', 0, "second", 'b', {}},
    {"role_b_moved_to_front", "a)first;b)second", 'b', 1, "second", 'b', {}},
    {"role_a_at_start", "a)first;b)second", 'a', 1, "first", 'a', {}},
    {"role_not_found_cleared", "a)first;b)second", 'c', 0, "first", 0, {}},
    {"role_not_found_kept", "a)first;b)second", 'c', 0, "first", 'c', {}, 0x400000},
    {"role_blocks_records", "one;two;three", 'q', 1, "one", 'q', {}, 0x400000},
    {"no_role_records", "one;two;three", 0, 1, "one", 0, {"two", "three"}},
    {"no_role_no_mm", "one;two;three", 0, 0, "one", 0, {}},
    // The split starts at the first ';' or '{': a '/' before it stays.
    {"slash_drops_rest", "one/uno;two/dos;three", 0, 1, "one/uno", 0, {"two", "three"}},
    {"slash_in_first_after_comment", "one{c}/uno;two", 0, 1, "one", 0, {"two"}},
    {"comment_cut", "one{note; more};two", 0, 1, "one", 0, {"two"}},
    {"unclosed_comment", "one{note;two", 0, 1, "one", 0, {}},
    {"slash_without_split", "one/uno", 0, 1, "one/uno", 0, {}},
};

class SenseTable : public GenerTest, public ::testing::WithParamInterface<SenseCase> {};

// Each alternative record gets a que.id counting from 1 in chain order, variant 1 and state 4.
TEST_P(SenseTable, ChoosesTheSense) {
    const SenseCase& c = GetParam();
    set().set_opt_MM(static_cast<int16_t>(c.opt_mm));
    in_word* w = word('D', c.tran);
    w->role = c.role;
    w->gram_ru.w28 = c.ru_w28;
    EXPECT_EQ(gen.ExpandTranslation(w, 0), 1);
    EXPECT_STREQ(w->tran, c.text);
    EXPECT_EQ(w->role, c.role_after);
    EXPECT_EQ(alt_texts(w), c.alts);
    int id = 1;
    for (in_word* a = w->alts; a != nullptr; a = a->alts, ++id) {
        EXPECT_EQ(a->que.id, id);
        EXPECT_EQ(a->variant, 1);
        EXPECT_EQ(a->state, 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Senses, SenseTable, ::testing::ValuesIn(kSenses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GenerTest, AlternativesAreCountedWithOrWithoutRecords) {
    // nalts counts the two alternatives whether or not opt_MM makes records of them.
    for (int mm : {0, 1}) {
        set().set_opt_MM(static_cast<int16_t>(mm));
        in_word* w = word('D', "one;two;three");
        gen.ExpandTranslation(w, 0);
        EXPECT_EQ(w->nalts, 2) << mm;
        EXPECT_STREQ(w->tran, "one") << mm;
    }
}

TEST_F(GenerTest, SenseMovedToFrontKeepsTheOthersBehind) {
    set().set_opt_MM(1);
    in_word* w = word('D', "a)first;b)second");
    w->role = 'b';
    gen.ExpandTranslation(w, 0);
    // The text ends at the ';' behind the chosen sense; the other sense
    // follows it in the buffer.
    EXPECT_STREQ(w->tran, "second");
    // Reads on past the terminator into the rest of tranbuf.
    const std::string rest = w->tran + std::strlen(w->tran) + 1;
    EXPECT_NE(rest.find("first"), std::string::npos);
}

TEST_F(GenerTest, MarkI_SetsRoleAndSense) {
    // A mark byte equal to a sense label sets the role to it and picks that sense, keeping the
    // label in front of the text.
    in_word* w = word('D', "one;\xA8)two");
    w->mark = 0xA8;
    gen.ExpandTranslation(w, 0);
    EXPECT_EQ(w->role, 0xA8);
    EXPECT_STREQ(w->tran, "\xA8)two");
}

TEST_F(GenerTest, LinkKeyChoosesSense) {
    // Link letter capital A (0x80) and digit 2: the key is small a (0xA0), "2)".
    in_word* w = word('D',
                      "\xA0"
                      "1)one;\xA0"
                      "2)two");
    w->link[0] = static_cast<char>(0x80);
    w->link[1] = '2';
    // With link_flags 0x2 the key is used, and afterwards both link[0] and link_flags are cleared.
    w->link_flags = 0x2;
    gen.ExpandTranslation(w, 0);
    EXPECT_EQ(std::string(w->tran).substr(0, 3),
              "\xA0"
              "2)");
    EXPECT_EQ(w->link[0], 0);
    EXPECT_EQ(w->link_flags, 0u);
}

TEST_F(GenerTest, LinkKeyNeedsPendingFlag) {
    in_word* w = word('D',
                      "\xA0"
                      "1)one;\xA0"
                      "2)two");
    w->link[0] = static_cast<char>(0x80);
    w->link[1] = '2';
    // Without the link_flags bit the key is ignored, the first sense is taken and link[0] stays
    // set.
    gen.ExpandTranslation(w, 0);
    EXPECT_EQ(std::string(w->tran).substr(0, 3),
              "\xA0"
              "1)");
    EXPECT_EQ(static_cast<unsigned char>(w->link[0]), 0x80);
}

TEST_F(GenerTest, SemanticLabelChoosesSense) {
    set().set_semantic_labels(1);
    make_label_tables();
    // With "music" registered first, the 'N', 'V' and 'A' words take the music sense, while the
    // 'D' word keeps the first one.
    GetLabMask(&eng, "music", 0);
    struct Row {
        unsigned char cat;
        const char* text;
    } rows[] = {{'N', "song"}, {'V', "song"}, {'A', "song"}, {'D', "ball"}};
    for (const Row& r : rows) {
        in_word* w = word(r.cat, "sport)ball;music)song");
        gen.ExpandTranslation(w, 0);
        EXPECT_STREQ(w->tran, r.text) << r.cat;
    }
}

class SubjectTest : public GenerTest {
  protected:
    // Points the engine's subject list at the settings block's first list and zeroes it, so unused
    // slots are empty.
    SubjectTest() {
        eng.subject_list = eng.settings_block.subject_list(0);
        std::memset(eng.subject_list, 0, EngineSettings::kSubjectListSize);
    }
    // Slots are 9 bytes apart, so a name may have at most 8 characters plus its terminator.
    void subject(int slot, const char* name) { std::strcpy(eng.subject_list + 9 * slot, name); }
};

// Slots are tried in list order: "law" is absent, so "sport" wins though "music" comes earlier in
// the text.
TEST_F(SubjectTest, FirstListedSubjectFoundIsTaken) {
    subject(0, "law");
    subject(1, "sport");
    subject(2, "music");
    in_word* w = word('D', "x)one;music)two;sport)three");
    gen.ExpandTranslation(w, 0);
    EXPECT_STREQ(w->tran, "three");
}

TEST_F(SubjectTest, SubjectMovedToFrontWithAlternativeRecords) {
    set().set_opt_MM(1);
    subject(0, "sport");
    in_word* w = word('D', "x)one;sport)two");
    gen.ExpandTranslation(w, 0);
    EXPECT_STREQ(w->tran, "two");
    ASSERT_FALSE(alt_texts(w).empty());
    EXPECT_EQ(alt_texts(w)[0], "one");
}

TEST_F(SubjectTest, EmptySlotEndsTheList) {
    // An empty slot 0 ends the search before slot 1 is read, so the first sense is taken.
    subject(1, "sport");
    in_word* w = word('D', "x)one;sport)two");
    gen.ExpandTranslation(w, 0);
    EXPECT_STREQ(w->tran, "one");
}

TEST_F(SubjectTest, NotForSplitPartsNorWithLabels) {
    // A split part marked 'w', and a word with semantic labels on, ignore the subject list.
    subject(0, "sport");
    in_word* part = word('D', "x)one;sport)two");
    part->mark = 'w';
    gen.ExpandTranslation(part, 0);
    EXPECT_STREQ(part->tran, "one");
    set().set_semantic_labels(1);
    in_word* labelled = word('D', "x)one;sport)two");
    gen.ExpandTranslation(labelled, 0);
    EXPECT_STREQ(labelled->tran, "one");
}

TEST_F(GenerTest, ClassCharacterAtTheFront) {
    // One leading class letter or '.' is dropped, "V." counting as one; "..go" loses one '.' and
    // keeps ".go".
    struct Row {
        const char* tran;
        const char* text;
    } rows[] = {
        {".go", "go"}, {"V.go", "go"}, {"Vgo", "go"}, {"#x", "x"}, {"go", "go"}, {"..go", ".go"},
    };
    for (const Row& r : rows) {
        in_word* w = word('D', r.tran);
        gen.ExpandTranslation(w, 0);
        EXPECT_STREQ(w->tran, r.text) << r.tran;
    }
}

// ---- all alternatives and the class filter -----------------------------------

TEST_F(GenerTest, ClassFilter) {
    // With the filter on, a class passes when it is in the string or the string is empty; with it
    // off, the string lists classes refused and an empty string passes none; class 0 is refused
    // when on and passed when off.
    struct Row {
        int on;
        const char* filter;
        unsigned char cat;
        bool passes;
    } rows[] = {
        {1, "VN", 'V', true},  {1, "VN", 'N', true}, {1, "VN", 'A', false},
        {1, "", 'A', true},    {1, "VN", 0, false},  {0, "VN", 'A', true},
        {0, "VN", 'V', false}, {0, "", 'A', false},  {0, "VN", 0, true},
    };
    for (const Row& r : rows) {
        set().set_class_filter_on(static_cast<int16_t>(r.on));
        set().set_class_filter(r.filter);
        EXPECT_EQ(gener_class_passes(&eng.settings_block, r.cat), r.passes)
            << r.on << " " << r.filter << " " << r.cat;
    }
}

// Rows set all_alternatives, no_parse and the class filter, then give the expected alternative
// texts, their que.id values and nalts.
struct AllAltCase {
    const char* name;
    unsigned char cat;
    const char* tran;
    int all, no_parse, filter_on;
    const char* filter;
    std::vector<std::string> alts;
    std::vector<int> ids;
    int nalts;
    unsigned char mark = 0;
};

void PrintTo(const AllAltCase& c, std::ostream* os) { *os << c.name; }

// Other-class entries become alternatives when all_alternatives or no_parse is set and their class
// passes the filter; a wanted class that fails it adds none, an entry opening with a comment is
// skipped whole, and a split part marked 'w' gets none.
const AllAltCase kAllAlts[] = {
    {"other_variant", 'V', "Vgo;walkNway;road", 1, 0, 1, "VN", {"way", "road"}, {1, 2}, 2},
    {"by_no_parse", 'V', "Vgo;walkNway;road", 0, 1, 1, "VN", {"way", "road"}, {1, 2}, 2},
    {"setting_off", 'V', "Vgo;walkNway;road", 0, 0, 1, "VN", {}, {}, 1},
    {"class_filtered_out", 'V', "VgoAquick", 1, 0, 1, "VN", {}, {}, 0},
    {"wanted_filtered_out", 'A', "AquickNspeed", 1, 0, 1, "VN", {}, {}, 0},
    {"empty_filter", 'V', "VgoAquick;fast", 1, 0, 1, "", {"quick", "fast"}, {0, 1}, 1},
    {"filter_off_excludes", 'A', "AquickDfast", 1, 0, 0, "V", {"fast"}, {0}, 0},
    {"first_chunk_prefix",
     'V',
     "VgoN\x80\x81"
     "123, [p]way/x;road{c}",
     1,
     0,
     1,
     "VN",
     {"way", "road"},
     {0, 1},
     1},
    {"comment_skipped", 'V', "VgoN{a;b}way;road", 1, 0, 1, "VN", {"road"}, {1}, 1},
    {"split_part_mark", 'V', "VgoNway", 1, 0, 1, "VN", {}, {}, 0, 'w'},
};

class AllAltTable : public GenerTest, public ::testing::WithParamInterface<AllAltCase> {};

TEST_P(AllAltTable, AddsTheOtherVariants) {
    const AllAltCase& c = GetParam();
    set().set_all_alternatives(static_cast<int16_t>(c.all));
    set().set_no_parse(static_cast<int16_t>(c.no_parse));
    set().set_class_filter_on(static_cast<int16_t>(c.filter_on));
    set().set_class_filter(c.filter);
    in_word* w = word(c.cat, c.tran);
    w->mark = c.mark;
    // SelectVariant must run first so that ExpandTranslation finds the variant table it adds from.
    gen.SelectVariant(w, 0);
    gen.ExpandTranslation(w, 0);
    EXPECT_EQ(alt_texts(w), c.alts);
    std::vector<int> ids;
    for (in_word* a = w->alts; a != nullptr; a = a->alts) {
        ids.push_back(a->que.id);
        // Records made here have variant 0, unlike the sense records, which get 1.
        EXPECT_EQ(a->variant, 0);
    }
    EXPECT_EQ(ids, c.ids);
    EXPECT_EQ(w->nalts, c.nalts);
}

INSTANTIATE_TEST_SUITE_P(AllAlternatives, AllAltTable, ::testing::ValuesIn(kAllAlts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
