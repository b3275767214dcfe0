// The verb and noun feature rules (actions 206 and 207): the size and shape
// of the rule lists, and the rules on small sentences.
#include "rules/quiblex/feature_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "dict/search_mode.h"
#include "rules/common/rule_actions.h"
#include "tests/quiblex/action_case.h"

namespace {

using quiblex::FeatureChange;
using quiblex::FeatureOp;
using quiblex::FeatureWho;

int rules_of(uint8_t code) {
    int n = 0;
    for (size_t k = 0; k < quiblex::feature_rule_count; ++k)
        n += quiblex::feature_rules[k].code == code;
    return n;
}

const quiblex::FeatureRule* rule(uint8_t code, int number) {
    for (size_t k = 0; k < quiblex::feature_rule_count; ++k)
        if (quiblex::feature_rules[k].code == code && quiblex::feature_rules[k].number == number)
            return &quiblex::feature_rules[k];
    return nullptr;
}

TEST(QuiblexFeatureRules, ListSizesAndSpotRows) {
    EXPECT_EQ(rules_of(206), 57);
    EXPECT_EQ(rules_of(207), 27);
    EXPECT_EQ(quiblex::feature_rule_count, 84u);
    // Numbered 1.. in list order, the 206 list first.
    int expect206 = 1, expect207 = 1;
    for (size_t k = 0; k < quiblex::feature_rule_count; ++k) {
        const auto& r = quiblex::feature_rules[k];
        if (r.code == 206) {
            EXPECT_EQ(expect207, 1) << "206 after 207 at " << k;
            EXPECT_EQ(r.number, expect206++);
        } else {
            ASSERT_EQ(r.code, 207);
            EXPECT_EQ(r.number, expect207++);
        }
    }
    // 206/7 (break the law): four changes of the verb, three of the noun.
    const auto* r7 = rule(206, 7);
    ASSERT_NE(r7, nullptr);
    ASSERT_EQ(r7->effect_count, 7);
    const auto& last_of_7 = quiblex::feature_effects[r7->effect_first + 6];
    EXPECT_EQ(last_of_7.op, FeatureChange::kSet);
    EXPECT_EQ(last_of_7.who, FeatureWho::kLast);
    EXPECT_EQ(last_of_7.bits.place, 12);
    EXPECT_EQ(last_of_7.bits.mask, 0x200000u);
    // 206/45 ends by blanking the noun, 207/9 blanks the first word.
    const auto* r45 = rule(206, 45);
    ASSERT_NE(r45, nullptr);
    ASSERT_EQ(r45->effect_count, 5);
    EXPECT_EQ(quiblex::feature_effects[r45->effect_first + 4].op, FeatureChange::kBlank);
    EXPECT_EQ(quiblex::feature_effects[r45->effect_first + 4].who, FeatureWho::kLast);
    const auto* r9 = rule(207, 9);
    ASSERT_NE(r9, nullptr);
    ASSERT_EQ(r9->effect_count, 1);
    EXPECT_EQ(quiblex::feature_effects[r9->effect_first].op, FeatureChange::kBlank);
    EXPECT_EQ(quiblex::feature_effects[r9->effect_first].who, FeatureWho::kFirst);
    // 206/1 starts with a test of the verb's w4 0x800.
    const auto& t1 = quiblex::feature_tests[rule(206, 1)->test_first];
    EXPECT_EQ(t1.op, FeatureOp::kHas);
    EXPECT_EQ(t1.who, FeatureWho::kFirst);
    EXPECT_EQ(t1.bits.place, 4);
    EXPECT_EQ(t1.bits.mask, 0x800u);
    // 207/27 is the last rule: "means" as the modified word.
    const auto& last_rule = quiblex::feature_rules[quiblex::feature_rule_count - 1];
    EXPECT_EQ(last_rule.number, 27);
    const auto& means = quiblex::feature_tests[last_rule.test_first + 1];
    EXPECT_EQ(means.op, FeatureOp::kIs);
    EXPECT_STREQ(means.texts, "means");
}

// Every condition program is well formed: runs inside the tables, no pop of
// an empty stack, within the stack size, one value at the end; effects name
// grammar words that exist.
TEST(QuiblexFeatureRules, ProgramsAreWellFormed) {
    size_t next_test = 0, next_effect = 0;
    for (size_t k = 0; k < quiblex::feature_rule_count; ++k) {
        const auto& r = quiblex::feature_rules[k];
        SCOPED_TRACE(std::to_string(r.code) + "/" + std::to_string(r.number));
        EXPECT_EQ(r.test_first, next_test);
        EXPECT_EQ(r.effect_first, next_effect);
        next_test += r.test_count;
        next_effect += r.effect_count;
        ASSERT_LE(next_test, quiblex::feature_test_count);
        ASSERT_LE(next_effect, quiblex::feature_effect_count);
        int depth = 0;
        for (size_t t = r.test_first; t < next_test; ++t) {
            const auto& op = quiblex::feature_tests[t];
            if (op.op == FeatureOp::kAnd || op.op == FeatureOp::kOr) {
                ASSERT_GE(depth, 2);
                --depth;
            } else if (op.op == FeatureOp::kNot) {
                ASSERT_GE(depth, 1);
            } else {
                ++depth;
                ASSERT_LE(depth, quiblex::kFeatureStackSize);
                if (op.op == FeatureOp::kIs || op.op == FeatureOp::kEndsIn) {
                    ASSERT_NE(op.texts, nullptr);
                } else {
                    EXPECT_EQ(op.bits.place % 4, 0);
                    EXPECT_LE(op.bits.place, 40);
                    EXPECT_NE(op.bits.mask, 0u);
                }
            }
        }
        EXPECT_EQ(depth, 1);
        EXPECT_GE(r.effect_count, 1);
    }
    EXPECT_EQ(next_test, quiblex::feature_test_count);
    EXPECT_EQ(next_effect, quiblex::feature_effect_count);
}

struct Case {
    const char* what;
    int code;
    const char* words;
    int s, e;
    const char* queue;    // classes of the queue afterwards
    const char* array;    // the class string afterwards
    const char* fields;   // as the shared case reader reads them
    int m_first, m_last;  // m_code of the first and the last word
};

void run(const Case& c) {
    SCOPED_TRACE(std::string(c.what));
    const CodedAction action = qtest::action_of(c.code);
    if (action == nullptr) return;
    fwtest::Sentence s(c.words);
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    in_word* first = rig.parser.WordAt(c.s);
    in_word* last = rig.parser.WordAt(c.e);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    const ParseRule r{"", nullptr, static_cast<uint8_t>(c.code)};
    const WalkStep step =
        action(rig.parser, RuleMatch{static_cast<int16_t>(c.s), static_cast<int16_t>(c.e), &r});
    EXPECT_EQ(step.kind, WalkStep::kResume);
    EXPECT_EQ(s.classes(), c.queue);
    EXPECT_EQ(rig.classes(), c.array);
    qtest::check_fields(s, c.fields);
    if (c.m_first >= 0 && s.classes().find(' ') == std::string::npos) {
        EXPECT_EQ(first->m_code, c.m_first);
    }
    if (c.m_last >= 0) {
        EXPECT_EQ(last->m_code, c.m_last);
    }
}

const Case kCases[] = {
    // 206/7, and 206/22 seeing the verb bit 7 set
    {"break the law", 206,
     "V:break{w8:0x900,w12:0x10000000} T:the N:law{w8:0x10000,w12:0x40000000,w16:0x200000}", 1, 3,
     "*VTN*", "*VTN*", "1.w8=0x40000000 1.w12=0 3.w8=0 3.w12=0x200000", 1, 0},
    {"break the rules: not an 'aw' noun", 206,
     "V:break{w8:0x900} N:rules{w8:0x10000,w12:0x40000000,w16:0x200000}", 1, 2, "*VN*", "*VN*",
     "1.w8=0x900 2.w8=0x10000 2.w12=0x40000000", 0, 0},
    // 206/2
    {"spell anything", 206, "V:spell N:doom", 1, 2, "*VN*", "*VN*", "1.w12=0x40000000", 0, 0},
    {"spells a word", 206, "V:spells N:word", 1, 2, "*VN*", "*VN*", "1.w12=0x40000000", 0, 0},
    {"SPELLS a Word: texts in either case", 206, "V:SPELLS N:Word", 1, 2, "*VN*", "*VN*",
     "1.w12=0x40000000", 0, 0},
    {"spells a book: no", 206, "V:spells N:book", 1, 2, "*VN*", "*VN*", "1.w12=0", 0, 0},
    // 206/1: first+1 is the queue successor
    {"t verb with: m_code", 206, "V:fight{w4:0x800} x:with N:enemy", 1, 3, "*VxN*", "*VxN*", "", 1,
     0},
    {"t verb without with: no", 206, "V:fight{w4:0x800} T:the N:enemy", 1, 3, "*VTN*", "*VTN*", "",
     0, 0},
    // 206/46 and 47: fishing words, whatever the noun
    {"goldfish ends in fish", 206, "V:goldfish N:x{w4:0x2000000,w12:0x20,w20:0x2000}", 1, 2, "*VN*",
     "*VN*", "2.w4=0 2.w12=0x8000 2.w20=0", 0, 0},
    {"followed by a word ending in fishing", 206, "V:go N:flyfishing N:x{w12:0x20}", 1, 3, "*VNN*",
     "*VNN*", "3.w12=0x8000", 0, 0},
    {"noun bits with w8 0x20000 of the verb", 206,
     "V:catch{w8:0x20000} N:trout{w12:0x8020,w4:0x2000000}", 1, 2, "*VN*", "*VN*",
     "2.w12=0x8000 2.w4=0", 0, 0},
    {"noun bits without the verb bit: no", 206, "V:catch N:trout{w12:0x8020,w4:0x2000000}", 1, 2,
     "*VN*", "*VN*", "2.w12=0x8020 2.w4=0x2000000", 0, 0},
    // 206/45: the toe disappears at the next rebuild
    {"step on toes: blanked, not rebuilt", 206, "V:tread{w20:0x40,w8:0x800000} N:toes", 1, 2,
     "*V *", "*VN*", "1.w8=0x400 1.w12=0x10 1.w20=0", 0, 0},
    // 206/6 w4 bits 4-5
    {"top a plant food", 206, "V:tops{w4:0x1000} N:x{w4:0x10}", 1, 2, "*VN*", "*VN*",
     "1.w4=0 1.w8=0x2000", 0, 0},
    {"top, bits 4-5 = 3: no", 206, "V:tops{w4:0x1000} N:x{w4:0x30}", 1, 2, "*VN*", "*VN*",
     "1.w4=0x1000 1.w8=0", 0, 0},
    // 206/40 writes a two-bit field
    {"hash: bits 2-3 become 1", 206, "V:make{w20:0x20000} N:hash{w4:0x8,w16:0x1000000}", 1, 2,
     "*VN*", "*VN*", "2.w4=0x4 2.w16=0", 0, 0},
    // 207/9: the title word is gone at once
    {"mr before a person name", 207, "N:mr N:Smith{w16:0x400,w4:0x400}", 1, 2, "*N*", "*N*",
     "1.text=Smith", -1, 0},
    {"mr before a thing", 207, "N:mr N:car", 1, 2, "*NN*", "*NN*", "1.text=mr", 0, 0},
    // 207/13: any first word when bits 4-5 of the last are 1
    {"any modifier of a plant word", 207, "N:green{w12:0x800} N:x{w4:0x10}", 1, 2, "*NN*", "*NN*",
     "1.w12=0", 0, 0},
    {"spring time", 207, "N:spring{w12:0x800} N:time", 1, 2, "*NN*", "*NN*", "1.w12=0", 0, 0},
    {"another modifier of time: kept", 207, "N:summer{w12:0x800} N:time", 1, 2, "*NN*", "*NN*",
     "1.w12=0x800", 0, 0},
    // 207/23 and 24 exclude one another
    {"means of n-noun: rule 23", 207, "N:means P:of N:x{w20:0x40}", 1, 3, "*NPN*", "*NPN*",
     "1.w20=0x2000000 1.w12=0", 0, 0},
    {"means of another noun: rule 24", 207, "N:means P:of N:x", 1, 3, "*NPN*", "*NPN*",
     "1.w20=0 1.w12=0x400000", 0, 0},
    // 207/1 and 4, m_code of the last word; 207 rebuilds
    {"her tears", 207, "M:her N:tears", 1, 2, "*MN*", "*MN*", "", 0, 1},
    {"in spring", 207, "P:in N:spring{w12:0x10000800}", 1, 2, "*PN*", "*PN*", "2.w12=0x10000000", 0,
     0},
};

TEST(QuiblexFeatureRules, RulesOnSmallSentences) {
    for (const Case& c : kCases) run(c);
}

// 207 rebuilds: a class changed behind the class string's back shows; 206
// does not.
TEST(QuiblexFeatureRules, OnlyAction207Rebuilds) {
    for (int code : {206, 207}) {
        fwtest::Sentence s("V:make N:thing");
        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        s.at(1)->cat = 'Q';
        const ParseRule r{"", nullptr, static_cast<uint8_t>(code)};
        qtest::action_of(code)(rig.parser, RuleMatch{1, 2, &r});
        EXPECT_EQ(rig.classes(), code == 207 ? "*QN*" : "*VN*") << code;
    }
}

// A verb at the end of the sentence queue: first+1 and every other absent
// word read as "no word".
TEST(QuiblexFeatureRules, AbsentSuccessorIsNoWord) {
    fwtest::Sentence s("V:fight{w4:0x800}", false);
    in_word* w = s.at(0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(quiblex::feature_run(206, w, w), 0);
    EXPECT_EQ(quiblex::feature_run(206, nullptr, nullptr), 0);
    EXPECT_EQ(w->m_code, 0);
}

}  // namespace

namespace {

// The toe blanked by 206 leaves the sentence at the next rebuild.
TEST(QuiblexFeatureRules, BlankedToeGoesAtTheNextRebuild) {
    fwtest::Sentence s("V:stepped P:on M:his N:toe");
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    const ParseRule r{"", nullptr, 206};
    quiblex::table_a_206(rig.parser, RuleMatch{1, 4, &r});
    EXPECT_EQ(s.texts(), "* stepped on his toe *");
    rig.parser.RefreshWords();
    EXPECT_EQ(s.texts(), "* stepped on his *");
    EXPECT_EQ(rig.classes(), "*VPM*");
}

}  // namespace

namespace {

// What a run of the feature rules leaves on three words: their grammar
// words, m_code and class, and how many rules held.
std::string run_and_dump(uint8_t code, const std::string& a, const std::string& b,
                         const std::string& c, uint32_t fill) {
    fwtest::Sentence s("N:" + a + " N:" + b + " N:" + c);
    std::string dump;
    for (int i = 1; i <= 3; ++i)
        for (int place = 0; place <= 40; place += 4)
            *fwtest::gram_word(s.at(i)->gram_en, place) = fill;
    dump += std::to_string(quiblex::feature_run(code, s.at(1), s.at(3)));
    for (int i = 1; i <= 3; ++i) {
        for (int place = 0; place <= 40; place += 4)
            dump += " " + std::to_string(*fwtest::gram_word(s.at(i)->gram_en, place));
        dump += " m" + std::to_string(s.at(i)->m_code) + " c" + std::to_string(s.at(i)->cat);
    }
    return dump;
}

std::string upper(std::string t) {
    for (char& ch : t)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return t;
}

// The rules found through the index of word texts do what trying every
// rule does: each text of every text test, written as the list has it and
// in capitals, on the word the test reads, the other words carrying the
// first text of the rule's other text tests, grammar bits all clear and all
// set.
TEST(QuiblexFeatureRules, IndexedRulesAgreeWithEveryRuleTried) {
    int held = 0;
    for (size_t k = 0; k < quiblex::feature_rule_count; ++k) {
        const quiblex::FeatureRule& r = quiblex::feature_rules[k];
        std::string base[3] = {"x", "x", "x"};  // first, first's successor, last
        auto slot = [](FeatureWho who) {
            return who == FeatureWho::kFirst ? 0 : who == FeatureWho::kFirstNext ? 1 : 2;
        };
        const quiblex::FeatureTest* tests = quiblex::feature_tests + r.test_first;
        for (int t = 0; t < r.test_count; ++t)
            if (tests[t].op == FeatureOp::kIs) {
                const std::string list = tests[t].texts;
                base[slot(tests[t].who)] = list.substr(0, list.find('|'));
            }
        for (int t = 0; t < r.test_count; ++t) {
            if (tests[t].op != FeatureOp::kIs) continue;
            std::string list = tests[t].texts;
            for (size_t from = 0; from <= list.size();) {
                const size_t bar = std::min(list.find('|', from), list.size());
                const std::string text = list.substr(from, bar - from);
                from = bar + 1;
                for (const std::string& written : {text, upper(text)})
                    for (uint32_t fill : {0u, 0xFFFFFFFFu}) {
                        std::string words[3] = {base[0], base[1], base[2]};
                        words[slot(tests[t].who)] = written;
                        fwsearch::set_plain(true);
                        const std::string plain =
                            run_and_dump(r.code, words[0], words[1], words[2], fill);
                        fwsearch::set_plain(false);
                        const std::string indexed =
                            run_and_dump(r.code, words[0], words[1], words[2], fill);
                        EXPECT_EQ(indexed, plain) << int(r.code) << "/" << int(r.number) << " "
                                                  << words[0] << " " << words[1] << " " << words[2];
                        held += plain[0] != '0';
                    }
            }
        }
    }
    // The texts make rules hold: the agreement is not one of empty runs.
    EXPECT_GT(held, 100);
}

}  // namespace
