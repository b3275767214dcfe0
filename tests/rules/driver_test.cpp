// The rule-pass driver on small synthetic rule sets, and morvelw's rule set
// as installed.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "parser/word_rules.h"
#include "platform/scripted_platform.h"
#include "rules/common/rule_pass.h"
#include "rules/morvel/actions.h"
#include "rules/morvel/rule_tables.h"
#include "tests/parser/parser_rig.h"

using fwtest::Sentence;
using parsertest::Rig;
using parsertest::words_of_classes;

namespace {

// Tests RunRulePass on small synthetic rule sets, plus morvel's installed pass and action maps.
// Each test action appends its match span to g_log and returns a fixed WalkStep, so the log shows
// which spans tables A, B and C offered and how each step steered the walk. run_pass supplies
// scripted keys, captures stderr for the Parts-of-Speech report, and returns the result, the
// report, the keys read and the queue classes. g_log is shared, so every test that reads it clears
// it first. Later tests check which grammar passes Parse runs for each key and that every table
// code has exactly one action or is listed as having none.
std::vector<std::string> g_log;

// Joins entries with single spaces and no leading blank. An empty log gives "", which is what the
// cases that expect no action call compare against.
std::string joined_log() {
    std::string out;
    for (const std::string& s : g_log) out += (out.empty() ? "" : " ") + s;
    return out;
}

// Records "start-end" and passes the step through, so the act_* functions differ only in the step
// they return.
WalkStep logged(const RuleMatch& m, WalkStep step) {
    g_log.push_back(std::to_string(m.start) + "-" + std::to_string(m.end));
    return step;
}

// Resume carries on after the match: "NN" over "NNNN" logs 1-2, then 3-4.
WalkStep act_resume(CParser&, const RuleMatch& m) { return logged(m, WalkStep::Resume()); }
// NextStart starts again one word later, so matches overlap: 1-2, 2-3, 3-4.
WalkStep act_next(CParser&, const RuleMatch& m) { return logged(m, WalkStep::NextStart()); }
// SkipOne passes over one word after the match: "N" over "NNNN" logs 1-1, then 3-3.
WalkStep act_skip(CParser&, const RuleMatch& m) { return logged(m, WalkStep::SkipOne()); }
// EndWalk stops this table after the first match: only 1-1 is logged, yet the pass still finishes
// and reads a key.
WalkStep act_end(CParser&, const RuleMatch& m) { return logged(m, WalkStep::EndWalk()); }
// LeavePass leaves the whole pass: the result is 0, there is no report and no key is read.
WalkStep act_leave(CParser&, const RuleMatch& m) { return logged(m, WalkStep::LeavePass()); }
// Template makes the driver apply the rule's template, so "N" with "V" turns "*NANA*" into
// "*VAVA*".
WalkStep act_template(CParser&, const RuleMatch& m) { return logged(m, WalkStep::Template()); }
// Logs the array as the action sees it.
WalkStep act_show(CParser& p, const RuleMatch& m) {
    // Appends the class string as it stands at the call, so a later table's view shows what
    // earlier tables and the grouping changed.
    g_log.push_back(std::to_string(m.start) + "-" + std::to_string(m.end) + ":" + p.classes);
    return WalkStep::Resume();
}

// Codes 1 to 7 map to the actions above. A rule whose code is missing here, such as 99, gets its
// template applied instead.
const CodedActionEntry kActions[] = {
    {1, act_resume}, {2, act_next},     {3, act_skip}, {4, act_end},
    {5, act_leave},  {6, act_template}, {7, act_show},
};

// A table with no rules: only the end entry, whose null pattern ends every scan.
const ParseRule kNoRules[] = {{nullptr, nullptr, 0}};

// Runs the pass with one rule in one table; keys "k" then none.
struct Outcome {
    // 'k', the scripted key, when the pass runs to its end; 0 when an action leaves the pass.
    int32_t result;
    std::string report;  // what the error stream received
    // How many keys the scripted platform handed out.
    int keys_read;
    std::string queue;  // queue classes afterwards
};

// Wires a default parser to the sentence's queue, with one key 'k' and terminator '.' unless the
// caller passes others. Stderr is captured only around RunRulePass, so the report holds nothing
// but the pass's own output.
Outcome run_pass(Sentence& s, const WordRuleSet& set, std::vector<int> keys = {'k'},
                 int16_t terminator = '.') {
    fwplat::ScriptedPlatform platform(keys);
    fwplat::ScopedPlatform scoped(platform);
    Rig<CEnglishParser> rig;
    rig.parser.sentence = s.queue();
    rig.parser.terminator = terminator;
    testing::internal::CaptureStderr();
    const int32_t r = RunRulePass(rig.parser, set);
    Outcome o{r, testing::internal::GetCapturedStderr(), platform.keys_read,
              parsertest::queue_classes(s.queue())};
    return o;
}

struct DriverCase {
    const char* what;
    char table;  // the table that holds the rule: 'A', 'B' or 'C'
    ParseRule rule;
    const char* classes;  // the sentence's words between the brackets
    // The spans joined by single spaces, as joined_log builds them.
    const char* matches;  // the matches the action saw, in order
    int32_t result;
    const char* report;  // the whole error-stream output
};

// The case's name in test listings.
void PrintTo(const DriverCase& c, std::ostream* os) { *os << c.what; }

// With pattern "*" over "NN", only 3-3 is logged: the closing bracket can match, but a match
// ending at entry 0 is dropped. Over "NVN", table B reaches 4-4 while table C offers nothing.
const DriverCase kDriverCases[] = {
    {"resume after the match",
     'A',
     {"NN", nullptr, 1},
     "NNNN",
     "1-2 3-4",
     'k',
     "\n  Parts-of-Speech=*NNNN*\n"},
    {"next start",
     'B',
     {"NN", nullptr, 2},
     "NNNN",
     "1-2 2-3 3-4",
     'k',
     "\n  Parts-of-Speech=*NNNN*\n"},
    {"skip one", 'A', {"N", nullptr, 3}, "NNNN", "1-1 3-3", 'k', "\n  Parts-of-Speech=*NNNN*\n"},
    {"end the walk", 'B', {"N", nullptr, 4}, "NNNN", "1-1", 'k', "\n  Parts-of-Speech=*NNNN*\n"},
    {"template by the action",
     'A',
     {"N", "V", 6},
     "NANA",
     "1-1 3-3",
     'k',
     "\n  Parts-of-Speech=*VAVA*\n"},
    {"code without an action applies the template",
     'B',
     {"NA", "@N", 99},
     "NANA",
     "",
     'k',
     "\n  Parts-of-Speech=*NNNN*\n"},
    {"template row", 'A', {"AN", "VA", 0}, "NANA", "", 'k', "\n  Parts-of-Speech=*NVAA*\n"},
    {"a blanking template: the rebuild removes the words",
     'A',
     {"NA", ". ", 0},
     "NANA",
     "",
     'k',
     "\n  Parts-of-Speech=*NN*\n"},
    {"a match ending at entry 0 is ignored",
     'A',
     {"*", nullptr, 1},
     "NN",
     "3-3",
     'k',
     "\n  Parts-of-Speech=*NN*\n"},
    {"table B tries the last entry",
     'B',
     {"*", nullptr, 1},
     "NVN",
     "4-4",
     'k',
     "\n  Parts-of-Speech=*NVN*\n"},
    {"table C never starts at the last group",
     'C',
     {"*", nullptr, 1},
     "NVN",
     "",
     'k',
     "\n  Parts-of-Speech=*NVN*\n"},
    {"leave the pass in table A", 'A', {"N", nullptr, 5}, "NNNN", "1-1", 0, ""},
    {"leave the pass in table B", 'B', {"N", nullptr, 5}, "NNNN", "1-1", 0, ""},
    {"leave the pass in table C", 'C', {"V", nullptr, 5}, "NVN", "2-2", 0, ""},
};

class Driver : public ::testing::TestWithParam<DriverCase> {};

// Each case puts its one rule in the chosen table and leaves the other two empty, so the log comes
// from that table alone.
TEST_P(Driver, WalksTheTablesAndEndsTheWayTheActionSays) {
    const DriverCase& c = GetParam();
    const ParseRule rules[] = {c.rule, {nullptr, nullptr, 0}};
    // All three tables share kActions and start with no rules; only the chosen table then gets the
    // rule.
    WordRuleSet set{{kNoRules, kActions}, {kNoRules, kActions}, {kNoRules, kActions}};
    RuleTable& t = c.table == 'A'   ? set.word_classes
                   : c.table == 'B' ? set.word_classes2
                                    : set.clause_marks;
    t.rules = rules;
    Sentence s(words_of_classes(c.classes));
    g_log.clear();
    const Outcome o = run_pass(s, set);
    EXPECT_EQ(joined_log(), c.matches);
    EXPECT_EQ(o.result, c.result);
    EXPECT_EQ(o.report, c.report);
    // A key is read only when the pass reaches its end; a case that leaves the pass reads none.
    EXPECT_EQ(o.keys_read, c.result == 0 ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, Driver, ::testing::ValuesIn(kDriverCases));

// Both tables use act_show. Table A sees every word ("*DN,DN*", matches at 2 and 5), while table C
// sees one entry per group ("*N,N*", matches at 1 and 3). The report and queue still list all five
// words, so grouping leaves the queue unchanged.
TEST(Driver, TableCWalksTheGroupsAndTheReportShowsTheWords) {
    // An article and its noun form one group; the comma stays on its own.
    Sentence s(words_of_classes("DN,DN"));
    const ParseRule c_rules[] = {{"[N]", nullptr, 7}, {nullptr, nullptr, 0}};
    const ParseRule a_rules[] = {{"N", nullptr, 7}, {nullptr, nullptr, 0}};
    const WordRuleSet set{{a_rules, kActions}, {kNoRules, kActions}, {c_rules, kActions}};
    g_log.clear();
    const Outcome o = run_pass(s, set);
    EXPECT_EQ(joined_log(), "2-2:*DN,DN* 5-5:*DN,DN* 1-1:*N,N* 3-3:*N,N*");
    EXPECT_EQ(o.report, "\n  Parts-of-Speech=*DN,DN*\n");
    EXPECT_EQ(o.queue, "*DN,DN*");
}

// The action inserts an X after each N it sees and stores the new count returned by InsertWord.
// Pattern "[NX]" then meets the new X as the next start, so "NN" logs 1:N 2:X 3:N 4:X and ends as
// "*NXNX*".
TEST(Driver, AnInsertedWordIsTheNextStart) {
    struct Insert {
        static WalkStep act(CParser& p, const RuleMatch& m) {
            g_log.push_back(std::to_string(m.start) + ":" +
                            static_cast<char>(p.words[m.start]->cat));
            if (p.words[m.start]->cat == 'N')
                p.word_count =
                    p.InsertWord(fwtest::make_word(nullptr, fwtest::W('X', "x")), m.end + 1);
            return WalkStep::Resume();
        }
    };
    const CodedActionEntry actions[] = {{1, &Insert::act}};
    const ParseRule rules[] = {{"[NX]", nullptr, 1}, {nullptr, nullptr, 0}};
    const WordRuleSet set{{rules, actions}, {kNoRules, {}}, {kNoRules, {}}};
    Sentence s(words_of_classes("NN"));
    g_log.clear();
    const Outcome o = run_pass(s, set);
    EXPECT_EQ(joined_log(), "1:N 2:X 3:N 4:X");
    EXPECT_EQ(o.queue, "*NXNX*");
}

// Table B leaves the pass at the comma, so no word gets a sub[0] link: the sentence stays
// ungrouped and the result is 0.
TEST(Driver, AnEarlyExitOfTableBLeavesTheSentenceUngrouped) {
    const ParseRule rules[] = {{",", nullptr, 5}, {nullptr, nullptr, 0}};
    const WordRuleSet set{{kNoRules, kActions}, {rules, kActions}, {kNoRules, kActions}};
    Sentence s(words_of_classes("DN,DN"));
    g_log.clear();
    const Outcome o = run_pass(s, set);
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(o.queue, "*DN,DN*");
    for (int i = 0; i < s.size(); ++i) EXPECT_EQ(s.at(i)->sub[0], nullptr) << i;
}

TEST(Driver, TheWholeReportLineOfAFullSentence) {
    // 510 words and the two brackets fill the word array.
    Sentence s(words_of_classes(std::string(kMaxSentenceWords - 2, 'N')));
    const WordRuleSet set{{kNoRules, {}}, {kNoRules, {}}, {kNoRules, {}}};
    const Outcome o = run_pass(s, set);
    const std::string expected =
        "\n  Parts-of-Speech=*" + std::string(kMaxSentenceWords - 2, 'N') + "*\n";
    // The size is 19 for "\n  Parts-of-Speech=", kMaxSentenceWords for the bracketed classes, and
    // 1 for the final newline: nothing of a full sentence is cut.
    EXPECT_EQ(o.report.size(), 19u + kMaxSentenceWords + 1u);
    EXPECT_EQ(o.report, expected);
}

// Without options, table C offers no span over "NVN". With RulePassOptions{false, 0} it reaches
// 4-4, and the pass returns the scripted key 7.
TEST(Driver, TheOptionsSetTheBoundOfTableC) {
    const ParseRule rules[] = {{"*", nullptr, 1}, {nullptr, nullptr, 0}};
    const WordRuleSet set{{kNoRules, {}}, {kNoRules, {}}, {rules, kActions}};
    Sentence s(words_of_classes("NVN"));
    fwplat::ScriptedPlatform platform({7});
    fwplat::ScopedPlatform scoped(platform);
    Rig<CEnglishParser> rig;
    rig.parser.sentence = s.queue();
    g_log.clear();
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunRulePass(rig.parser, set, RulePassOptions{false, 0}), 7);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "\n  Parts-of-Speech=*NVN*\n");
    EXPECT_EQ(joined_log(), "4-4");
}

// ---- keys, through Parse and morvelw's installed pass ----

class RecordingParser : public CEnglishParser {
  public:
    // Each override appends its pass number and returns 0, so log shows which passes Parse called
    // and in what order.
    int16_t GrammarPass1() override {
        log += "1";
        return 0;
    }
    int16_t WordPatternPass() override {
        log += "2";
        return 0;
    }
    int16_t GrammarPass3() override {
        log += "3";
        return 0;
    }
    std::string log;
};

TEST(MorvelPass, IsInstalled) { EXPECT_EQ(installed_word_rule_pass(), &morvel::morvel_rule_pass); }

// Each key serves one sentence, so each case checks, sentence by sentence, that key 1 alone leads
// to "123" while every other key or no key gives '-'.
TEST(MorvelPass, OnlyCtrlAMakesParseRunTheGrammarPasses) {
    struct Case {
        std::vector<int> keys;
        const char* passes;  // per sentence, '-' for none
    };
    const Case cases[] = {
        {{1}, "123"},          {{'a'}, "-"}, {{}, "-"},  // no console: -1
        {{0, 59, 1}, "--123"},                           // an extended key ends two waits
        {{224, 1}, "-123"},
    };
    for (const Case& c : cases) {
        fwplat::ScriptedPlatform platform(c.keys);
        fwplat::ScopedPlatform scoped(platform);
        std::string passes;
        // With no keys there is still one sentence, so keys_read is expected to be 1 even though
        // the list is empty.
        const int sentences = c.keys.empty() ? 1 : static_cast<int>(c.keys.size());
        for (int i = 0; i < sentences; ++i) {
            Sentence s("D:the N:cat V:sits .");
            Rig<RecordingParser> rig;
            rig.parser.sentence = s.queue();
            testing::internal::CaptureStderr();
            // The stdout output is captured only to keep it off the console; it is discarded.
            testing::internal::CaptureStdout();  // the words' meaning labels
            rig.parser.Parse('.', 0);
            testing::internal::GetCapturedStdout();
            const std::string report = testing::internal::GetCapturedStderr();
            // rfind with position 0 only finds a match at the start, so this checks that every
            // sentence's report begins with the Parts-of-Speech line.
            EXPECT_EQ(report.rfind("\n  Parts-of-Speech=", 0), 0u) << report;
            passes += rig.parser.log.empty() ? "-" : rig.parser.log;
        }
        EXPECT_EQ(passes, c.passes);
        EXPECT_EQ(platform.keys_read, sentences);
    }
}

// ---- the rule set's maps ----

std::set<int> codes_of(const ParseRule* rules) {
    // Stops at the null-pattern end entry and skips op 0, the template rows that need no action.
    std::set<int> out;
    for (const ParseRule* r = rules; r->pattern != nullptr; ++r)
        if (r->op != 0) out.insert(r->op);
    return out;
}

// For each table, the built codes plus the codes listed as having no action must equal the codes
// the rules use. Comparing the multiset's size with the set's size also catches a code that is
// built twice or both built and listed, for example table B's 54, 81 and 112.
TEST(MorvelRuleSet, EveryCodeIsBuiltOrWithoutActionAndNeverTwo) {
    struct Table {
        const char* name;
        const ParseRule* rules;
        std::span<const CodedActionEntry> built;
        std::set<int> without_action;
    };
    const Table tables[] = {
        {"A", word_class_rules.data(), morvel::table_a_action_map(), {107}},
        {"B", word_class_rules2.data(), morvel::table_b_action_map(), {54, 81, 112}},
        {"C", clause_mark_rules.data(), morvel::table_c_action_map(), {4, 37}},
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(t.name);
        std::multiset<int> listed;
        for (const CodedActionEntry& e : t.built) {
            EXPECT_NE(e.action, nullptr) << int(e.code);
            EXPECT_NE(e.code, 0);
            listed.insert(e.code);
        }
        for (int code : t.without_action) listed.insert(code);
        const std::set<int> used = codes_of(t.rules);
        EXPECT_EQ(std::set<int>(listed.begin(), listed.end()), used);
        EXPECT_EQ(listed.size(), used.size()) << "a code is listed twice";
    }
}

// The rule set walks each table with the table's own map.
TEST(MorvelRuleSet, EachTableWalksWithItsMap) {
    // FindCodedAction on each installed table must return the same action that the table's map
    // gives for every code, so no table walks with another table's map.
    const WordRuleSet& set = morvel::morvel_rule_set();
    const struct {
        const RuleTable& table;
        std::span<const CodedActionEntry> map;
    } tables[] = {{set.word_classes, morvel::table_a_action_map()},
                  {set.word_classes2, morvel::table_b_action_map()},
                  {set.clause_marks, morvel::table_c_action_map()}};
    for (const auto& t : tables)
        for (const CodedActionEntry& e : t.map)
            EXPECT_EQ(FindCodedAction(t.table, e.code), e.action) << int(e.code);
}

}  // namespace
