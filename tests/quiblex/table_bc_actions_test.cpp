// The coded actions of quiblexw's tables B and C, each run through the
// program's own code -> action maps on a small sentence; the early exits of
// table B code 79 and table C code 71 through the whole pass.
#include <gtest/gtest.h>

#include <string>

#include "parser/rule_walk.h"
#include "parser/word_rules.h"
#include "platform/scripted_platform.h"
#include "rules/common/rule_pass.h"
#include "rules/quiblex/actions.h"
#include "tests/parser/parser_rig.h"
#include "tests/support/action_case.h"
#include "tests/support/sentence.h"
#include "tests/support/table_bc_cases.h"

namespace {

using namespace actiontest::endings;

using Case = actiontest::ActionCase;

// Runs the case's code from one of quiblexw's tables on an ungrouped
// sentence (each word its own entry).
void run_case(const Case& c, const RuleTable& table) { actiontest::run_action_case(c, table, {}); }

// The cases both programs' actions give alike (tests/support/table_bc_cases.h).
class QuiblexTableB : public ::testing::TestWithParam<Case> {};

TEST_P(QuiblexTableB, Action) { run_case(GetParam(), quiblex::quiblex_rule_set().word_classes2); }

INSTANTIATE_TEST_SUITE_P(Codes, QuiblexTableB, ::testing::ValuesIn(actiontest::bc_cases::kTableB));

// The actions of codes 36 and 71, which are quiblexw's own; the cases of
// the others are both programs' (tests/support/table_bc_cases.h).
const Case kTableCOwn[] = {
    {"F w32 0x800, L w32 0x200", 36, "J:a{w32:0x800} D:b G:c{w32:0x200}", 1, 3, "", "*PDN*",
     "*PDN*", "", kAfter},
    // morvelw decides by the translation text; quiblexw by the noun bit.
    {"L with N in its text but not the bit", 36, "J:a{w32:0x800} D:b G:c=xN", 1, 3, "", "*JDg*",
     "*JDg*", "", kAfter},
    {"F without w32 0x800", 36, "J:a D:b G:c{w32:0x200}", 1, 3, "", "*JDG*", "*JDG*", "", kAfter},
    // quiblexw leaves the pass after either branch.
    {"singular adjective: leave", 71, "Z:a=A{n0} C:b Z:c", 0, 4, "", "*ACN*", "*ACN*", "", kLeave},
    {"plural Z, Q w24 0x40: leave", 71, "Z:a=A{n1,w24:0x40} C:b G:c", 0, 4, "", "*VCN*", "*VCN*",
     "", kLeave},
    {"P w32 0x200000: leave", 71, "Z:a=A{n0} C:b G:c{w32:0x200000}", 0, 4, "", "*NCN*", "*NCN*", "",
     kLeave},
};

class QuiblexTableC : public ::testing::TestWithParam<Case> {};

TEST_P(QuiblexTableC, Action) { run_case(GetParam(), quiblex::quiblex_rule_set().clause_marks); }

INSTANTIATE_TEST_SUITE_P(Codes, QuiblexTableC, ::testing::ValuesIn(actiontest::bc_cases::kTableC));
INSTANTIATE_TEST_SUITE_P(Quiblex, QuiblexTableC, ::testing::ValuesIn(kTableCOwn));

// The whole pass, without table A (its actions are not what is tested
// here), counting grammar passes.
class CountingParser : public CEnglishParser {
  public:
    CountingParser() { word_rule_pass = &without_table_a; }
    int16_t GrammarPass1() override {
        ++passes;
        return 0;
    }
    int passes = 0;

    static int32_t without_table_a(CEnglishParser& p) {
        static const ParseRule no_rules[] = {{nullptr, nullptr, 0}};
        const WordRuleSet& full = quiblex::quiblex_rule_set();
        const WordRuleSet set{{no_rules, {}}, full.word_classes2, full.clause_marks};
        RulePassOptions options;
        options.debug_queue = false;
        return RunRulePass(p, set, options);
    }
};

struct PassRun {
    std::string report;
    int keys_read;
    int passes;
    std::string queue;
};

PassRun parse(const char* words, int16_t terminator) {
    fwtest::Sentence s(words);
    fwplat::ScriptedPlatform platform({1});
    fwplat::ScopedPlatform scoped(platform);
    parsertest::Rig<CountingParser> rig;
    rig.parser.sentence = s.queue();
    testing::internal::CaptureStderr();
    rig.parser.Parse(terminator, 0);
    const std::string report = testing::internal::GetCapturedStderr();
    for (int i = 0; i < s.size(); ++i)
        EXPECT_EQ(s.at(i)->sub[0], nullptr) << "still grouped at " << i;
    return {report, platform.keys_read, rig.parser.passes, s.classes()};
}

// Row "*V[ZNG]*": a sentence without a final mark ends the pass at once.
TEST(QuiblexTableB, Code79EndsThePassOnASentenceWithoutAMark) {
    struct Case {
        int16_t terminator;
        bool leaves;
    };
    for (const Case& c : {Case{'\n', true}, Case{' ', true}, Case{'.', false}}) {
        SCOPED_TRACE(c.terminator);
        const PassRun r = parse("V:go Z:home", c.terminator);
        EXPECT_EQ(r.report.empty(), c.leaves) << r.report;
        EXPECT_EQ(r.keys_read, c.leaves ? 0 : 1);
        EXPECT_EQ(r.passes, c.leaves ? 0 : 1);
        if (c.leaves) {
            EXPECT_EQ(r.queue, "*#N*");
        }
    }
}

// Row "*Z<C>[ZNG]*": whichever class the head after the first word gets,
// the pass ends with no class line, no key read and no grammar pass.
TEST(QuiblexTableC, Code71EndsThePassInEitherBranch) {
    for (const char* words :
         {"Z:light=A{n0} C:and G:dogs{n1}", "Z:light=A{n0} C:and C:or G:dogs{n1}",
          "Z:light=A{n0} C:and G:dogs{n1,w32:0x200000}", "Z:light=A{n1} C:and G:dogs{n1}"}) {
        SCOPED_TRACE(words);
        const PassRun r = parse(words, '.');
        EXPECT_TRUE(r.report.empty()) << r.report;
        EXPECT_EQ(r.keys_read, 0);
        EXPECT_EQ(r.passes, 0);
    }
}

// Table C runs over group heads: a class its action writes into the head
// of a group of several words gives way to the head's own class when the
// sentence is ungrouped; a word that is a group of its own keeps it.
TEST(QuiblexTableC, AClassGivenToAGroupHeadLastsOnlyForASingleWordGroup) {
    fwtest::Sentence s("T:the{w32:0x400} A:big N:dog V:sees U:us{w32:0x400} Y:b");
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    CParser& p = rig.parser;
    p.GroupPhrases(p.sentence, p.words, p.classes);
    ASSERT_EQ(std::string(p.classes), "*NVUY*");
    const CodedAction action = FindCodedAction(quiblex::quiblex_rule_set().clause_marks, 31);
    ASSERT_NE(action, nullptr);
    const ParseRule rule{"", nullptr, 31};
    action(p, RuleMatch{1, 2, &rule});
    action(p, RuleMatch{3, 4, &rule});
    EXPECT_EQ(std::string(p.classes), "*DVDY*");
    UngroupWords(p.sentence);
    EXPECT_EQ(s.classes(), "*TANVDY*");
}

}  // namespace
