// quiblexw's rule set as a whole: every code its tables carry is either an
// action, pending, or one of the few codes that take the template path; the
// pass is the one installed; a sentence goes through all three tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "parser/word_rules.h"
#include "platform/scripted_platform.h"
#include "rules/quiblex/actions.h"
#include "rules/quiblex/rule_tables.h"
#include "tests/parser/parser_rig.h"
#include "tests/support/sentence.h"

namespace {

std::set<int> codes_of(const ParseRule* rows) {
    std::set<int> out;
    for (const ParseRule* r = rows; r->pattern != nullptr; ++r)
        if (r->op != 0) out.insert(r->op);
    return out;
}

struct TableCodes {
    const char* name;
    const ParseRule* rows;
    std::span<const CodedActionEntry> built;
    std::set<int> template_only;  // codes with no action at all
};

std::vector<TableCodes> tables() {
    return {
        {"A", word_class_rules.data(), quiblex::table_a_action_map(), {107}},
        {"B", word_class_rules2.data(), quiblex::table_b_action_map(), {54, 81, 112}},
        {"C", clause_mark_rules.data(), quiblex::table_c_action_map(), {4, 37}},
    };
}

TEST(QuiblexRuleSet, EveryCodeIsBuiltOrTemplateOnlyAndNoneTwice) {
    for (const TableCodes& t : tables()) {
        SCOPED_TRACE(t.name);
        const std::set<int> carried = codes_of(t.rows);
        std::set<int> built;
        for (const CodedActionEntry& e : t.built) {
            EXPECT_TRUE(built.insert(e.code).second) << "code " << int(e.code) << " mapped twice";
            EXPECT_NE(e.action, nullptr) << int(e.code);
            EXPECT_TRUE(carried.count(e.code)) << "no row carries mapped code " << int(e.code);
        }
        for (int c : carried) {
            const int places = int(built.count(c)) + int(t.template_only.count(c));
            EXPECT_EQ(places, 1) << "code " << c;
        }
    }
}

TEST(QuiblexRuleSet, CodesWithoutActionTakeTheTemplatePath) {
    const WordRuleSet& set = quiblex::quiblex_rule_set();
    EXPECT_EQ(FindCodedAction(set.word_classes, 107), nullptr);
    for (uint8_t c : {54, 81, 112})
        EXPECT_EQ(FindCodedAction(set.word_classes2, c), nullptr) << int(c);
    for (uint8_t c : {4, 37}) EXPECT_EQ(FindCodedAction(set.clause_marks, c), nullptr) << int(c);
}

TEST(QuiblexRuleSet, TheProgramsPassIsInstalled) {
    EXPECT_EQ(installed_word_rule_pass(), &quiblex::quiblex_rule_pass);
}

struct PassOutcome {
    int32_t result;
    std::string report;
    int keys_read;
    std::string queue;
    std::string texts;
};

PassOutcome run_pass(const char* words, std::vector<int> keys, int16_t terminator = '.') {
    fwtest::Sentence s(words);
    fwplat::ScriptedPlatform platform(keys);
    fwplat::ScopedPlatform scoped(platform);
    parsertest::Rig<CEnglishParser> rig;
    rig.parser.sentence = s.queue();
    rig.parser.terminator = terminator;
    testing::internal::CaptureStderr();
    const int32_t r = rig.parser.ApplyWordRules();
    return {r, testing::internal::GetCapturedStderr(), platform.keys_read, s.classes(), s.texts()};
}

// Single rows walked as the pass walks them, with the rule set's own maps: the
// one-letter template of row 195 recodes only the word it stands for, and the
// rows whose codes have no action, with no template of their own, change
// nothing although they match.
TEST(QuiblexRuleSet, RowsWalkedWithTheirOwnTemplates) {
    const WordRuleSet& set = quiblex::quiblex_rule_set();
    struct RowCase {
        const RuleTable& table;
        const ParseRule& row;
        const char* words;
        const char* classes;
    } cases[] = {
        {set.word_classes, table_a_row(195), "H:5 Z:day N:trip", "*-ZN*"},
        {set.word_classes, table_a_row(493), "V:go N:home", "*VN*"},
        {set.word_classes2, table_b_row(105), "Y:has v:been", "*Yv*"},
        {set.word_classes2, table_b_row(208), "Q:who R:he", "*QR*"},
        {set.word_classes2, table_b_row(228), "N:x Z:raum", "*NZ*"},
        {set.clause_marks, table_c_row(42), "J:as N:x G:going R:it", "*JNGR*"},
        {set.clause_marks, table_c_row(75), "A:red R:it", "*AR*"},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.words);
        const ParseRule rows[] = {c.row, {nullptr, nullptr, 0}};
        fwtest::Sentence s(c.words);
        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        // The row does match its sentence at the first word.
        ASSERT_GT(rig.parser.MatchPattern(rig.parser.words, rig.parser.classes, 1,
                                          rig.parser.word_count, rows[0].pattern),
                  0);
        ASSERT_TRUE(WalkRuleTable(rig.parser, RuleTable{rows, c.table.actions}, 0));
        EXPECT_EQ(s.classes(), c.classes);
        EXPECT_EQ(rig.classes(), c.classes);
    }
}

TEST(QuiblexRulePass, ReturnsTheKeyAfterTheClassLine) {
    struct KeyCase {
        int key;
        int32_t result;
    } cases[] = {{1, 1}, {'k', 'k'}, {-1, -1}};
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.key);
        const PassOutcome o = run_pass("R:it", {c.key});
        EXPECT_EQ(o.result, c.result);
        EXPECT_EQ(o.keys_read, 1);
        EXPECT_EQ(o.report.rfind("\n  Parts-of-Speech=*", 0), 0u) << o.report;
        EXPECT_EQ(o.report.back(), '\n');
    }
}

// The class line shows every word of the sentence, the words that the
// contraction action inserted included.
TEST(QuiblexRulePass, AContractionIsSplitOnTheWayThroughTheTables) {
    const PassOutcome o = run_pass("R:I'm=ya_esm A:happy .", {'k'});
    EXPECT_EQ(o.result, 'k');
    EXPECT_EQ(o.texts.substr(0, 7), "* I'm  ") << o.texts;
    EXPECT_EQ(o.queue.size(), 6u) << o.queue;
    const std::string line = o.report.substr(std::string("\n  Parts-of-Speech=").size());
    EXPECT_EQ(line.size(), 7u) << o.report;  // six classes and the line end
}

// A verb and a noun with no sentence mark after them end the pass early in
// table B: no class line, no key read, the result 0.  With a full stop the
// pass runs to its end.
TEST(QuiblexRulePass, ASentenceWithoutItsMarkEndsThePassEarly) {
    struct EarlyCase {
        int16_t terminator;
        int32_t result;
        int keys_read;
        bool class_line;
    } cases[] = {{'\n', 0, 0, false}, {' ', 0, 0, false}, {'.', 'k', 1, true}};
    for (const EarlyCase& c : cases) {
        SCOPED_TRACE(c.terminator);
        const PassOutcome o = run_pass("V:eat N:bread", {'k'}, c.terminator);
        EXPECT_EQ(o.result, c.result);
        EXPECT_EQ(o.keys_read, c.keys_read);
        EXPECT_EQ(o.report.find("Parts-of-Speech") != std::string::npos, c.class_line) << o.report;
        if (!c.class_line) {
            EXPECT_EQ(o.queue, "*#N*");
        }
    }
}

}  // namespace
