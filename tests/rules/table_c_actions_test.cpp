// The coded actions of table C, each run on a small sentence; a class given
// to a group's first word through the pass; the early exit of code 71
// through the whole pass.
#include <gtest/gtest.h>

#include <string>

#include "parser/word_rules.h"
#include "platform/scripted_platform.h"
#include "rules/common/rule_pass.h"
#include "tests/rules/action_case.h"
#include "tests/support/table_bc_cases.h"

using actiontest::ActionCase;

namespace {

using namespace actiontest::endings;

// The actions of codes 36 and 71, which are morvelw's own; the cases of
// the others are both programs' (tests/support/table_bc_cases.h).
const ActionCase kOwn[] = {
    {"F w32.11, L with N", 36, "J:a{w32:0x800} D:b G:c=xN", 1, 3, "", "*PDN*", "*PDN*", "", kAfter},
    {"F w32.11, L without N", 36, "J:a{w32:0x800} D:b G:c=xA", 1, 3, "", "*JDg*", "*JDg*", "",
     kAfter},
    {"F without w32.11", 36, "J:a D:b G:c=xN", 1, 3, "0.cat=X", "XJDG*", "*JDG*", "", kAfter},
    {"singular adjective, P without w32.21: leave", 71, "Z:a=A{n0} C:b Z:c", 0, 4, "", "*ACN*",
     "*ACN*", "", kLeave},
    {"P w32.21, Z w24.6", 71, "Z:a=A{n0,w24:0x40} C:b G:c{w32:0x200000}", 0, 4, "", "*VCN*",
     "*VCN*", "", kAfter},
    {"plural Z", 71, "Z:a=A{n1} C:b Z:c", 0, 4, "", "*NCN*", "*NCN*", "", kAfter},
    {"no A in the text, then code 73 with a line end", 71, "Z:a=N{n0} C:b C:c G:d", 0, 5, "",
     "*NCCN*", "*NCCN*", "", kAfter, 10},
};

class TableC : public ::testing::TestWithParam<ActionCase> {};

TEST_P(TableC, Action) { actiontest::run_case(GetParam(), morvel::morvel_rule_set().clause_marks); }

INSTANTIATE_TEST_SUITE_P(Codes, TableC, ::testing::ValuesIn(actiontest::bc_cases::kTableC));
INSTANTIATE_TEST_SUITE_P(Morvel, TableC, ::testing::ValuesIn(kOwn));

// Through the pass: a class that an action gives to the first word of a
// group of several words gives way to the word's own class when the
// sentence is ungrouped, unless it is 'V' (the rebuild inside the action
// keeps it); a word that forms a group of its own keeps what it was given.
struct GroupSpy {
    static inline std::string groups;       // the class string the action saw
    static inline unsigned char given = 0;  // the second entry's class after it
    static WalkStep act(CParser& p, const RuleMatch& m) {
        groups = p.classes;
        const WalkStep step =
            FindCodedAction(morvel::morvel_rule_set().clause_marks, m.rule->op)(p, m);
        given = p.words[m.start + 1]->cat;
        return step;
    }
};

TEST(TableC, ClassGivenToAGroupsFirstWordAfterUngrouping) {
    struct Case {
        const char* what;
        ParseRule rule;
        const char* words;
        const char* groups;   // the class string while table C is walked
        unsigned char given;  // the class the action gave the second group's first word
        const char* after;    // queue classes after the pass
    };
    const Case cases[] = {
        {"first word of 'the dog' made A: D again",
         {"VN", nullptr, 7},
         "V:see D:the=xAx N:dog",
         "*VN*",
         'A',
         "*VDN*"},
        {"a noun alone made A keeps it",
         {"VN", nullptr, 7},
         "V:see N:dogs=xAx",
         "*VN*",
         'A',
         "*VA*"},
        {"first word of 'the dogs' made V keeps it",
         {"VNV", nullptr, 10},
         "V:see D:the{n1} N:dogs V:run",
         "*VNV*",
         'V',
         "*VVNV*"},
    };
    const ParseRule no_rules[] = {{nullptr, nullptr, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ParseRule c_rules[] = {c.rule, {nullptr, nullptr, 0}};
        const CodedActionEntry spy[] = {{c.rule.op, &GroupSpy::act}};
        const WordRuleSet set{{no_rules, {}}, {no_rules, {}}, {c_rules, spy}};
        GroupSpy::groups.clear();
        GroupSpy::given = 0;
        fwtest::Sentence s(c.words);
        fwplat::ScriptedPlatform platform({'k'});
        fwplat::ScopedPlatform scoped(platform);
        parsertest::Rig<CEnglishParser> rig;
        rig.parser.sentence = s.queue();
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunRulePass(rig.parser, set), 'k');
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(GroupSpy::groups, c.groups);
        EXPECT_EQ(GroupSpy::given, c.given);
        EXPECT_EQ(s.classes(), c.after);
    }
}

// Code 71 through the whole pass: Parse runs no grammar pass, and no class
// line or key wait takes place.  The terminator is a full stop: with a line
// end, code 73 (an earlier rule) would make the 'Z' group a noun first.
// Table A is left out: its actions are not what is tested here.
using actiontest::CountingParser;

TEST(TableC, Code71EndsThePassEarly) {
    struct Case {
        const char* words;
        bool leaves;
    };
    const Case cases[] = {
        {"Z:light=A{n0} C:and G:dogs{n1}", true},
        {"Z:light=A{n0} C:and C:or G:dogs{n1}", true},
        {"Z:light=A{n0} C:and G:dogs{n1,w32:0x200000}", false},
        {"Z:light=A{n1} C:and G:dogs{n1}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        fwtest::Sentence s(c.words);
        fwplat::ScriptedPlatform platform({1});
        fwplat::ScopedPlatform scoped(platform);
        parsertest::Rig<CountingParser> rig;
        rig.parser.sentence = s.queue();
        testing::internal::CaptureStderr();
        rig.parser.Parse('.', 0);
        const std::string report = testing::internal::GetCapturedStderr();
        EXPECT_EQ(report.empty(), c.leaves) << report;
        EXPECT_EQ(platform.keys_read, c.leaves ? 0 : 1);
        EXPECT_EQ(rig.parser.passes, c.leaves ? 0 : 1);
        // Either way the sentence is ungrouped afterwards.
        for (int i = 0; i < s.size(); ++i) EXPECT_EQ(s.at(i)->sub[0], nullptr);
    }
}

}  // namespace
