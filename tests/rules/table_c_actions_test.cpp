// The coded actions of table C, each run on a small sentence; a class given
// to a group's first word through the pass; the early exit of code 71
// through the whole pass.
#include <gtest/gtest.h>

#include <string>

#include "parser/word_rules.h"
#include "platform/scripted_platform.h"
#include "rules/common/rule_pass.h"
#include "tests/rules/action_case.h"

using actiontest::ActionCase;

namespace {

using namespace actiontest::endings;

// A setup of "k.cat=X" changes a class behind the class string's back: the
// class string shows whether the action rebuilt it.
const ActionCase kCases[] = {
    {"second word has A in its text", 7, ",:a Z:b=xAx ,:c E:d ,:e", 1, 5, "", "*,A,E,*", "*,A,E,*", "",
     kAfter},
    {"second word without A", 7, ",:a Z:b=xNx ,:c E:d ,:e", 1, 5, "", "*,N,E,*", "*,N,E,*", "", kAfter},
    {"first G in the match", 8, "V:a N:b G:c N:d", 0, 4, "", "*VNgN*", "*VNgN*", "", kAfter},
    {"no G before the last: the last word", 8, "g:a N:b ,:c G:d", 1, 4, "", "*gN,g*", "*gN,g*", "",
     kAfter},
    {"a G before the last after a gap: rebuilt", 8, "g:a N:b ,:c D:d G:e", 1, 5, "0.cat=X", "XgN,Dg*",
     "XgN,Dg*", "", kAfter},
    {"a G: rebuild only", 9, "V:a N:b G:c N:d V:e", 1, 4, "5.cat=X", "*VNGNX*", "*VNGNX*", "", kAfter},
    {"G last: rebuild only", 9, "X:a N:b G:c", 1, 3, "0.cat=X", "XXNG*", "XXNG*", "", kAfter},
    {"P plural", 10, "S:a s:b N:c V:d Z:e{n1} N:f", 0, 6, "", "*SsNVVN*", "*SsNVVN*", "", kAfter},
    {"P singular", 10, "S:a s:b N:c V:d Z:e{n0} N:f", 0, 6, "", "*SsNVZN*", "*SsNVZN*", "", kAfter},
    {"F w32.12, L singular", 11, "V:a{w32:0x1000} N:b Z:c{n0}", 1, 3, "", "*VNV*", "*VNV*", "", kAfter},
    {"F w32.13, L plural", 11, "V:a{w32:0x2000} N:b Z:c{n1}", 1, 3, "", "*VNN*", "*VNN*", "", kAfter},
    {"F without the bits", 11, "V:a N:b Z:c{n0}", 1, 3, "", "*VNN*", "*VNN*", "", kAfter},
    {"singular Z: first A of its text", 13, "Z:a=xAN{n0} C:b E:c", 0, 3, "", "*ACE*", "*ACE*", "", kAfter},
    {"singular Z: first N of its text", 13, "Z:a=xNA{n0} C:b E:c", 0, 3, "", "*NCE*", "*NCE*", "", kAfter},
    {"plural Z", 13, "Z:a=A{n1} C:b E:c", 0, 3, "", "*NCE*", "*NCE*", "", kAfter},
    {"Z without A or N", 13, "Z:a=xy{n0} C:b E:c", 0, 3, "", "*NCE*", "*NCE*", "", kAfter},
    {"the Z after s and a noun", 14, "s:a N:b Z:c V:d", 1, 4, "", "*sNNV*", "*sNNV*", "", kAfter},
    {"G with w32.9", 16, "V:a N:b C:c G:d{w32:0x200}", 1, 4, "", "*VNCN*", "*VNCN*", "", kAfter},
    {"G without w32.9", 16, "V:a N:b C:c G:d", 1, 4, "0.cat=X", "XVNCG*", "*VNCG*", "", kAfter},
    {"same number", 19, "V:a{n1} N:b C:c Z:d{n1}", 1, 4, "", "*VNCV*", "*VNCV*", "", kAfter},
    {"numbers differ", 19, "V:a{n1} N:b C:c Z:d{n0}", 1, 4, "", "*VNCZ*", "*VNCZ*", "", kAfter},
    {"second singular, last plural", 22, "C:a S:b{n0} Z:c{n1}", 1, 3, "", "*CSV*", "*CSV*", "", kAfter},
    {"second plural, last singular", 22, "C:a S:b{n2} Z:c{n0}", 1, 3, "", "*CSV*", "*CSV*", "", kAfter},
    {"both singular", 22, "C:a S:b{n0} Z:c{n0}", 1, 3, "", "*CSZ*", "*CSZ*", "", kAfter},
    {"both plural", 22, "C:a S:b{n1} Z:c{n1}", 1, 3, "", "*CSZ*", "*CSZ*", "", kAfter},
    {"singular Z; the walk ends", 23, "\x89" ":a P:b Z:c{n0}", 0, 3, "", "*\x89" "PN*", "*\x89" "PN*", "", kEnd},
    {"plural Z; the walk ends", 23, "\x89" ":a P:b Z:c{n1}", 0, 3, "", "*\x89" "PV*", "*\x89" "PV*", "", kEnd},
    {"last group T, P was e", 24, "L:a E:b N:c", 1, 3, "2.cat0=e 3.group_cat=T", "*LVN*", "*LVN*", "2.tf=1",
     kAfter},
    {"last group O, P was E", 24, "L:a E:b N:c", 1, 3, "3.group_cat=O", "*LVN*", "*LVN*", "2.tf=0",
     kAfter},
    {"last group N", 24, "L:a E:b N:c", 1, 3, "3.group_cat=N", "*LEN*", "*LEN*", "2.tf=0", kAfter},
    {"F w0.3", 26, "V:a{w0:0x8} N:b _:c", 1, 3, "", "*VN_*", "*VN_*", "1.role=0xAE", kAfter},
    {"F without w0.3", 26, "V:a N:b _:c", 1, 3, "", "*VN_*", "*VN_*", "1.role=0", kAfter},
    {"second word without tense keeps its text (\"He is the seventh son\")", 28,
     "R:a X:b=go{n1,w28:0xA3,c1} I:c", 1, 3, "", "*RvI*", "*RvI*",
     "2.tran=go 2.number=0 2.w32=0x400000 2.w28=0x84 2.cases=4", kTemplate},
    {"second word with a tense keeps its text", 28, "R:a X:b=go{n1,t1} I:c", 1, 3, "", "*RvI*", "*RvI*",
     "2.tran=go 2.number=0 2.w28=4 2.cases=4", kTemplate},
    {"P w28.7", 29, "V:a R:b{w28:0x80} N:c", 1, 3, "", "*VMN*", "*VMN*", "", kAfter},
    {"P plural, second person", 29, "V:a R:b{n1,p2} N:c", 1, 3, "", "*VMN*", "*VMN*", "", kAfter},
    {"P plural, third person", 29, "V:a R:b{n1,p3} N:c", 1, 3, "", "*VRN*", "*VRN*", "", kAfter},
    {"F w32.18", 29, "V:a{w32:0x40000} R:b{w28:0x80} N:c", 1, 3, "", "*VRN*", "*VRN*", "", kAfter},
    {"F w32.19", 29, "V:a{w32:0x80000} R:b{w28:0x80} N:c", 1, 3, "", "*VRN*", "*VRN*", "", kAfter},
    {"F's successor w32.10", 30, "R:a U:b{w32:0x400} X:c=cc A:d", 1, 4, "", "*RDXA*", "*RDXA*",
     "3.tran=", kAfter},
    {"F's successor without w32.10", 30, "R:a U:b X:c=cc A:d", 1, 4, "", "*RUXA*", "*RUXA*", "3.tran=cc",
     kAfter},
    {"F w32.10", 31, "U:a{w32:0x400,p1} Y:b E:c", 1, 3, "", "*DYE*", "*DYE*", "1.person=3", kAfter},
    {"F without w32.10", 31, "U:a{p1} Y:b E:c", 1, 3, "", "*UYE*", "*UYE*", "1.person=1", kAfter},
    {"past with w32.5, an s word follows", 33, "E:a{w32:0x40020} s:b M:c Z:d", 1, 4, "", "*VsRV*",
     "*VsRV*", "", kAfter},
    {"past with w32.5, no s word: no rebuild", 33, "E:a{w32:0x80020} M:b Z:c", 1, 3, "", "*VRV*", "*EMZ*",
     "", kAfter},
    {"past without w32.5", 33, "E:a{w32:0x40000} M:b Z:c", 1, 3, "", "*EMZ*", "*EMZ*", "", kAfter},
    {"w32.20 and w32.13, a Z two on", 34, "E:a{w32:0x102000} N:b Z:c", 1, 4, "", "*ENV*", "*ENV*",
     "1.role=0xA1 1.tf=1", kAfter},
    {"w32.20 and w32.13, no Z two on", 34, "E:a{w32:0x102000} N:b V:c", 1, 3, "0.cat=X", "XENV*", "*ENV*",
     "1.role=0xA1 1.tf=1", kAfter},
    {"w32.20 alone", 34, "E:a{w32:0x100000} N:b Z:c", 1, 4, "", "*ENZ*", "*ENZ*", "1.role=0 1.tf=0", kAfter},
    {"E after the first word, w32.12", 35, "N:a E:b{w32:0x1000} V:c", 0, 3, "2.v_flag=1", "*NVV*", "*NVV*",
     "2.v_flag=0", kAfter},
    {"E without w32.12", 35, "N:a E:b V:c", 0, 3, "2.v_flag=1", "*NEV*", "*NEV*", "2.v_flag=1", kAfter},
    {"F w32.11, L with N", 36, "J:a{w32:0x800} D:b G:c=xN", 1, 3, "", "*PDN*", "*PDN*", "", kAfter},
    {"F w32.11, L without N", 36, "J:a{w32:0x800} D:b G:c=xA", 1, 3, "", "*JDg*", "*JDg*", "", kAfter},
    {"F without w32.11", 36, "J:a D:b G:c=xN", 1, 3, "0.cat=X", "XJDG*", "*JDG*", "", kAfter},
    {"F w28.7", 40, "R:a{w28:0x80} *:b", 1, 2, "", "*M**", "*M**", "", kAfter},
    {"F w28.7 but marked w", 40, "R:a{w28:0x80,Mw} *:b", 1, 2, "", "*R**", "*R**", "", kAfter},
    {"spacing of F and P, then the template", 50, "^:a X:b ^:c X:d", 1, 4, "", "*,X,X*", "*,X,X*",
     "1.spacing=61 2.spacing=0 3.spacing=61 4.spacing=0", kTemplate},
    {"last group T", 54, "P:a Z:b ,:c N:d", 0, 4, "4.group_cat=T", "*PZ;N*", "*PZ;N*", "", kAfter},
    {"last group N", 54, "P:a Z:b ,:c N:d", 0, 4, "4.group_cat=N", "*PZ,N*", "*PZ,N*", "", kAfter},
    {"P's group O", 55, "\x87:a N:b C:c N:d X:e", 1, 5, "4.group_cat=O", "*\x87N;NX*", "*\x87N;NX*", "", kAfter},
    {"P's group N", 55, "\x87:a N:b C:c N:d X:e", 1, 5, "4.group_cat=N", "*\x87NCNX*", "*\x87NCNX*", "",
     kAfter},
    {"the comma after a preposition", 56, "P:a ,:b N:c V:e", 1, 4, "", "*P;NV*", "*P;NV*", "", kAfter},
    {"the comma after a gap of prepositions", 56, "G:a N:b P:c ,:d N:e E:f", 0, 6, "", "*GNP;NE*",
     "*GNP;NE*", "", kAfter},
    {"last group T", 59, "S:a N:b", 1, 2, "2.group_cat=T", "*SN*", "*SN*", "", kAfter},
    {"last group other: the template", 59, "S:a N:b", 1, 2, "2.group_cat=O", "*ON*", "*ON*", "", kTemplate},
    {"singular adjective, P without w32.21: leave", 71, "Z:a=A{n0} C:b Z:c", 0, 4, "", "*ACN*", "*ACN*",
     "", kLeave},
    {"P w32.21, Z w24.6", 71, "Z:a=A{n0,w24:0x40} C:b G:c{w32:0x200000}", 0, 4, "", "*VCN*", "*VCN*", "",
     kAfter},
    {"plural Z", 71, "Z:a=A{n1} C:b Z:c", 0, 4, "", "*NCN*", "*NCN*", "", kAfter},
    {"no A in the text, then code 73 with a line end", 71, "Z:a=N{n0} C:b C:c G:d", 0, 5, "",
     "*NCCN*", "*NCCN*", "", kAfter, 10},
    {"line end", 73, "N:a Z:b E:c Z:d", 0, 5, "", "*NNeN*", "*NNeN*", "", kAfter, 10},
    {"line end, a G first loses w32.8", 73, "G:a{w32:0x100} Z:b", 0, 1, "", "*NZ*", "*NZ*", "1.w32=0",
     kAfter, 10},
    {"blank", 73, "P:a Z:b E:c", 0, 4, "", "*PNe*", "*PNe*", "", kAfter, 32},
    {"stops before a sentence mark", 73, "Z:a *:b Z:c", 0, 2, "", "*N*Z*", "*N*Z*", "", kAfter, 10},
    {"full stop: nothing", 73, "G:a Z:b", 0, 1, "2.cat=X", "*GX*", "*GZ*", "", kAfter, '.'},
    {"plural Z: two classes, no rebuild", 74, "B:a V:b Z:c{n1,p3} N:d", 0, 5, "", "*bVVN*", "*BVZN*",
     "3.person=0", kAfter},
    {"singular Z", 74, "B:a V:b Z:c{n0,p3} N:d", 0, 5, "", "*BVZN*", "*BVZN*", "3.person=3", kAfter},
    {"plural Z", 75, "G:a Z:b{n1} N:c", 0, 4, "", "*GVN*", "*GVN*", "", kAfter},
    {"singular Z", 75, "G:a Z:b{n0} N:c", 0, 4, "", "*GZN*", "*GZN*", "", kAfter},
    {"singular Z", 76, "P:a Z:b{n0} S:c", 0, 3, "", "*PVS*", "*PVS*", "", kAfter},
    {"plural Z", 76, "P:a Z:b{n1} S:c", 0, 3, "", "*PZS*", "*PZS*", "", kAfter},
    {"both singular", 77, "Z:a{n0} C:b Z:c{n0} N:x J:d", 0, 5, "", "*VCVNJ*", "*VCVNJ*", "", kAfter},
    {"the second plural", 77, "Z:a{n0} C:b Z:c{n1} N:x J:d", 0, 5, "", "*ZCZNJ*", "*ZCZNJ*", "", kAfter},
};

class TableC : public ::testing::TestWithParam<ActionCase> {};

TEST_P(TableC, Action) { actiontest::run_case(GetParam(), morvel::morvel_rule_set().clause_marks); }

INSTANTIATE_TEST_SUITE_P(Codes, TableC, ::testing::ValuesIn(kCases));

// Codes whose rows only mark a place: the walk moves on, no class changes
// and the array is not rebuilt (the class set behind its back stays out of
// the class string).
const ActionCase kOnlyMatch[] = {
    {"nothing", 1, "J:a G:b N:c X:d N:e", 0, 4, "5.cat=Y", "*JGNXY*", "*JGNXN*", "", kAfter},
    {"nothing", 2, "s:a P:b Z:c N:d U:e", 1, 5, "0.cat=Y", "Y" "sPZNU*", "*sPZNU*", "", kAfter},
    {"nothing", 3, "P:a N:b V:c N:d", 0, 3, "4.cat=Y", "*PNVY*", "*PNVN*", "", kAfter},
    {"nothing", 48, "\xA2" ":a X:b", 1, 2, "0.cat=Y", "Y\xA2" "X*", "*\xA2" "X*", "", kAfter},
    {"nothing", 51, "P:a V:b", 1, 2, "0.cat=Y", "YPV*", "*PV*", "", kAfter},
};

TEST(TableC, CodesThatOnlyMatchChangeNothing) {
    for (const ActionCase& c : kOnlyMatch) actiontest::run_case(c, morvel::morvel_rule_set().clause_marks);
}

// Through the pass: a class that an action gives to the first word of a
// group of several words gives way to the word's own class when the
// sentence is ungrouped, unless it is 'V' (the rebuild inside the action
// keeps it); a word that forms a group of its own keeps what it was given.
struct GroupSpy {
    static inline std::string groups;  // the class string the action saw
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
        const char* groups;    // the class string while table C is walked
        unsigned char given;   // the class the action gave the second group's first word
        const char* after;     // queue classes after the pass
    };
    const Case cases[] = {
        {"first word of 'the dog' made A: D again", {"VN", nullptr, 7}, "V:see D:the=xAx N:dog", "*VN*",
         'A', "*VDN*"},
        {"a noun alone made A keeps it", {"VN", nullptr, 7}, "V:see N:dogs=xAx", "*VN*", 'A', "*VA*"},
        {"first word of 'the dogs' made V keeps it", {"VNV", nullptr, 10},
         "V:see D:the{n1} N:dogs V:run", "*VNV*", 'V', "*VVNV*"},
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
