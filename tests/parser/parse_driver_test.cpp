// Opening the parser, the Parse driver, class preparation and the table
// walk.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "dict/search_mode.h"
#include "parser/parser.h"
#include "parser/rule_walk.h"
#include "parser/word_rules.h"
#include "tests/parser/parser_rig.h"

using fwtest::Sentence;
using fwtest::W;
using parsertest::Rig;
using parsertest::words_of_classes;

namespace {

// Opening returns 1 and points settings at the engine's settings, and both sentence and queue at
// the engine's sentence queue. A second open also returns 1 and leaves the parser open.
TEST(OpenParser, BindsTheEngine) {
    CEngine engine(0, nullptr);
    CEnglishParser p;
    EXPECT_EQ(p.is_open, 0);
    ASSERT_EQ(p.OpenParser(&engine), 1);
    EXPECT_EQ(p.is_open, 1);
    EXPECT_EQ(p.engine, &engine);
    EXPECT_EQ(p.settings, engine.settings);
    EXPECT_EQ(p.sentence, engine.sentence_queue);
    EXPECT_EQ(p.queue, engine.sentence_queue);
    ASSERT_NE(p.classes, nullptr);
    ASSERT_NE(p.group_classes, nullptr);
    // Opening again closes first.
    ASSERT_EQ(p.OpenParser(&engine), 1);
    EXPECT_EQ(p.is_open, 1);
    // Two closes in a row: after them is_open is 0 and classes is null.
    p.CloseParser();
    p.CloseParser();
    EXPECT_EQ(p.is_open, 0);
    EXPECT_EQ(p.classes, nullptr);
}

// A parser destroyed while open releases its class strings (the sanitizer
// build reports the leak otherwise).
TEST(OpenParser, DestroyedWhileOpenReleasesItsClassStrings) {
    CEngine engine(0, nullptr);
    // The parser is allocated on the heap so that delete runs the destructor while is_open is
    // still 1, with no CloseParser call before it.
    auto* p = new CEnglishParser;
    ASSERT_EQ(p->OpenParser(&engine), 1);
    delete p;
}

// Opening on a null engine still returns 1. On a parser that was open it leaves is_open 0 and
// classes null, and on a fresh one it leaves the parser closed.
TEST(OpenParser, NullEngineLeavesTheParserClosed) {
    CEngine engine(0, nullptr);
    CEnglishParser p;
    ASSERT_EQ(p.OpenParser(&engine), 1);
    EXPECT_EQ(p.OpenParser(nullptr), 1);
    EXPECT_EQ(p.is_open, 0);
    EXPECT_EQ(p.classes, nullptr);
    // The constructor keeps only the first four characters of its name argument: "abcdefgh" reads
    // back as "abcd".
    CParser fresh("abcdefgh");
    EXPECT_EQ(fresh.OpenParser(nullptr), 1);
    EXPECT_EQ(fresh.is_open, 0);
    EXPECT_STREQ(fresh.name, "abcd");
}

// A parser that records which passes run.
class RecordingParser : public CEnglishParser {
  public:
    // Each override appends its pass number to log, so a Parse that runs all three leaves "123".
    // These return values still let all three passes run, as the "123" expectations show.
    int16_t GrammarPass1() override {
        log += "1";
        return 1;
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

// The word-rule pass is a plain function taking only the parser, so its result and call count live
// in globals that each test sets before Parse.
int32_t g_rule_result = 0;
int g_rule_calls = 0;
int32_t fixed_result(CEnglishParser&) {
    ++g_rule_calls;
    return g_rule_result;
}

// Only the low 16 bits of the word-rule result decide whether the grammar passes run. 0x10001
// truncates to 1 and runs "123", while 0x10000 truncates to 0 and runs none. Any other value, 2
// and -1 included, runs none. terminator and parse_arg are stored whatever the result.
TEST(Parse, GrammarPassesRunOnlyAfterResultOne) {
    struct Case {
        int32_t result;
        const char* passes;
    };
    const Case cases[] = {{0, ""}, {1, "123"}, {2, ""}, {-1, ""}, {0x10001, "123"}, {0x10000, ""}};
    for (const Case& c : cases) {
        RecordingParser p;
        // A pass set on the parser itself takes the place of the installed one for this parser.
        p.word_rule_pass = &fixed_result;
        g_rule_result = c.result;
        p.Parse('?', 7);
        EXPECT_EQ(p.log, c.passes) << c.result;
        EXPECT_EQ(p.terminator, '?');
        EXPECT_EQ(p.parse_arg, 7);
    }
}

TEST(Parse, InstalledRulePassIsUsedUnlessTheParserHasItsOwn) {
    // The program variant linked into the tests may have installed its own.
    const WordRulePass program_pass = install_word_rule_pass(nullptr);
    RecordingParser p;
    p.Parse('.', 0);
    EXPECT_EQ(p.log, "");  // nothing installed: result 0
    g_rule_result = 1;
    g_rule_calls = 0;
    WordRulePass old = install_word_rule_pass(&fixed_result);
    // The previous pass is null because the install above cleared it.
    EXPECT_EQ(old, nullptr);
    p.Parse('.', 0);
    EXPECT_EQ(p.log, "123");
    // One Parse calls the word-rule pass exactly once.
    EXPECT_EQ(g_rule_calls, 1);
    EXPECT_EQ(installed_word_rule_pass(), &fixed_result);
    install_word_rule_pass(program_pass);
}

// The grammar passes read "all software -- regardless of how" with "of"
// moved before "all" (pass 3's segment row "L[RN]<$>p"); the sentence keeps
// the writer's order.
TEST(Parse, WordsTheGrammarPassesMoveGoBackToTheWritersOrder) {
    // read_as holds the word texts as pass 3 leaves them, i.e. the order the grammar passes worked
    // on.
    class Watching : public CEnglishParser {
      public:
        int16_t GrammarPass3() override {
            const int16_t r = CEnglishParser::GrammarPass3();
            read_as = parsertest::queue_texts(sentence);
            return r;
        }
        std::string read_as;
    };
    const char* const line = "L:all{f160} N:software p:of{f160} Q:how A:insignificant .";
    Sentence s(line);
    Rig<Watching> rig;
    rig.bind(s);
    rig.parser.word_rule_pass = &fixed_result;
    g_rule_result = 1;
    // The written order is taken before Parse, so both the reordering during the passes and the
    // restoring afterwards can be checked.
    const std::string written = parsertest::queue_texts(s.queue());
    rig.parser.Parse('.', 0);
    // The passes saw a different order, yet once Parse returns the queue reads as written, and
    // layout_changed stays false.
    EXPECT_NE(rig.parser.read_as, written);
    EXPECT_EQ(parsertest::queue_texts(s.queue()), written);
    EXPECT_FALSE(rig.parser.layout_changed);
}

// The grammar passes join the commas around an adverb to their words
// (pass 1's row "~[ ],D,"); the commas keep the blank the writer put before
// them.
TEST(Parse, MarksTheGrammarPassesJoinKeepTheWritersSpacing) {
    // read_as collects one spacing character per queued word, taken after pass 3.
    class Watching : public CEnglishParser {
      public:
        int16_t GrammarPass3() override {
            const int16_t r = CEnglishParser::GrammarPass3();
            for (QUE* q = sentence[0]; q != nullptr; q = q->next) read_as += as_word(q)->spacing;
            return r;
        }
        std::string read_as;
    };
    Sentence s("N:so D:damnably , D:politely , D:endlessly A:persistent");
    Rig<Watching> rig;
    rig.bind(s);
    rig.parser.word_rule_pass = &fixed_result;
    g_rule_result = 1;
    rig.parser.Parse('.', 0);
    // Index 0 is the opening '*' word, so 3 and 5 are the two commas. Both show '=' during the
    // passes, but after Parse both carry the ' ' they were written with.
    EXPECT_EQ(rig.parser.read_as[3], '=');
    EXPECT_EQ(rig.parser.read_as[5], '=');
    EXPECT_EQ(s.at(3)->spacing, ' ');
    EXPECT_EQ(s.at(5)->spacing, ' ');
    EXPECT_FALSE(rig.parser.layout_changed);
}

// A CPhraseParser's Parse never reaches GrammarPass1, and its ApplyWordRules returns 0.
TEST(Parse, BaseParsersRunNoPass) {
    class Base : public CPhraseParser {
      public:
        int16_t GrammarPass1() override {
            ran = true;
            return 0;
        }
        bool ran = false;
    } p;
    p.Parse('.', 0);
    EXPECT_FALSE(p.ran);
    EXPECT_EQ(p.ApplyWordRules(), 0);
}

// The English parser gives 0xA9 to '[' and ']' and keeps '<' and '>'. The '?' word whose text
// begins with '_' gets '_', and the other '?' stays '?'. The base CParser gives 0xA9 to all four
// brackets and keeps both '?' words.
TEST(PrepareClasses, BracketsGetTheirWorkingClass) {
    const char* line = "[:a <:b ?:_x ?:y >:c ]:d";
    {
        Sentence s(line);
        Rig<CEnglishParser> rig;
        rig.bind(s);
        rig.parser.PrepareClasses();
        EXPECT_EQ(rig.classes(), "*\xA9<_?>\xA9*");
        // The word record itself takes the new class, not only the class string.
        EXPECT_EQ(s.at(1)->cat, 0xA9);
        EXPECT_EQ(s.at(3)->cat, '_');
    }
    {
        Sentence s(line);
        Rig<CParser> rig;
        rig.bind(s);
        rig.parser.PrepareClasses();
        EXPECT_EQ(rig.classes(), "*\xA9\xA9??\xA9\xA9*");
    }
    // The brackets of the sentence are never changed.
    {
        Sentence s("[:a", false);
        fwtest::make_word(s.queue(), W('[', "b"));
        fwtest::make_word(s.queue(), W('[', "c"));
        Rig<CEnglishParser> rig;
        rig.bind(s);
        rig.parser.PrepareClasses();
        // Built without the added '*' ends, the first and last words are the sentence's own
        // brackets and stay '['. Only the middle '[' becomes 0xA9.
        EXPECT_EQ(rig.classes(), "[\xA9[");
    }
}

// ---- the table walk ----

std::vector<std::string> g_log;

// Records the match as "start-end" in g_log and passes the step through unchanged. Each act_
// function below pairs this with one kind of WalkStep.
WalkStep log_and(WalkStep step, const RuleMatch& m) {
    g_log.push_back(std::to_string(m.start) + "-" + std::to_string(m.end));
    return step;
}

WalkStep act_resume(CParser&, const RuleMatch& m) { return log_and(WalkStep::Resume(), m); }
WalkStep act_next(CParser&, const RuleMatch& m) { return log_and(WalkStep::NextStart(), m); }
WalkStep act_skip(CParser&, const RuleMatch& m) { return log_and(WalkStep::SkipOne(), m); }
WalkStep act_end(CParser&, const RuleMatch& m) { return log_and(WalkStep::EndWalk(), m); }
WalkStep act_leave(CParser&, const RuleMatch& m) { return log_and(WalkStep::LeavePass(), m); }
WalkStep act_template(CParser&, const RuleMatch& m) { return log_and(WalkStep::Template(), m); }
// Resume(5) asks to go back to entry 5 after a one-word match.
WalkStep act_back(CParser&, const RuleMatch& m) { return log_and(WalkStep::Resume(5), m); }

// The walk picks an action by the code in a rule row. Code 99, used in one case, has no entry
// here.
const CodedActionEntry kActions[] = {
    {1, act_resume}, {2, act_next},     {3, act_skip}, {4, act_end},
    {5, act_leave},  {6, act_template}, {7, act_back},
};

// Describes one walk over * N N N N. bound_less goes to WalkRuleTable as its third argument, and
// completed is the result it must return.
struct WalkCase {
    const char* what;
    uint8_t op;
    const char* pattern;
    const char* templ;
    int bound_less;
    const char* matches;  // the matches the action saw
    const char* after;    // the class string afterwards
    bool completed;
};

// The case's name in test listings.
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.what; }

// On the words * N N N N * (entries 0 to 5).
const WalkCase kWalks[] = {
    {"resume after a two-word match", 1, "NN", nullptr, 0, "1-2 3-4", "*NNNN*", true},
    {"next start", 2, "NN", nullptr, 0, "1-2 2-3 3-4", "*NNNN*", true},
    {"skip one", 3, "N", nullptr, 0, "1-1 3-3", "*NNNN*", true},
    {"end the walk", 4, "N", nullptr, 0, "1-1", "*NNNN*", true},
    {"leave the pass", 5, "N", nullptr, 0, "1-1", "*NNNN*", false},
    {"template by action", 6, "N", "V", 0, "1-1 2-2 3-3 4-4", "*VVVV*", true},
    {"code without action applies the template", 99, "NN", "@A", 0, "", "*NANA*", true},
    {"a step back never turns the walk round", 7, "N", nullptr, 0, "1-1 2-2 3-3 4-4", "*NNNN*",
     true},
    {"bound one less: the last entry never starts", 1, "*", nullptr, 1, "", "*NNNN*", true},
    {"bound: the last entry starts a match", 1, "*", nullptr, 0, "5-5", "*NNNN*", true},
};

class Walk : public ::testing::TestWithParam<WalkCase> {};

// For example, with "NN" and Resume the match at 1-2 resumes at 3 and gives 3-4. NextStart retries
// at start+1, giving 1-2, 2-3 and 3-4. SkipOne after 1-1 starts again at 3. EndWalk still returns
// true, while LeavePass returns false. Starts begin at entry 1, so the opening '*' never matches
// "*". Entry 5 is tried only when bound_less is 0.
TEST_P(Walk, FollowsTheAction) {
    const WalkCase& c = GetParam();
    Sentence s(words_of_classes("NNNN"));
    Rig<CEnglishParser> rig;
    rig.bind(s);
    // The rule table ends at the first row with a null pattern.
    const ParseRule rules[] = {{c.pattern, c.templ, c.op}, {nullptr, nullptr, 0}};
    g_log.clear();
    EXPECT_EQ(
        WalkRuleTable(rig.parser, RuleTable{rules, kActions}, static_cast<int16_t>(c.bound_less)),
        c.completed)
        << c.what;
    std::string seen;
    for (const std::string& m : g_log) seen += (seen.empty() ? "" : " ") + m;
    EXPECT_EQ(seen, c.matches) << c.what;
    EXPECT_EQ(rig.classes(), c.after) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, Walk, ::testing::ValuesIn(kWalks));

TEST(Walk, BlankedWordsGoAtTheEndOfTheRule) {
    Sentence s(words_of_classes("NANA"));
    Rig<CEnglishParser> rig;
    rig.bind(s);
    // The first rule blanks both A words; they stay in the array during its
    // walk and are gone before the second rule is tried.
    struct Seen {
        // Logs word_count and the match start. "4:1" shows the array already rebuilt to * N N *
        // when this second rule runs.
        static WalkStep count(CParser& p, const RuleMatch& m) {
            g_log.push_back(std::to_string(p.word_count) + ":" + std::to_string(m.start));
            return WalkStep::Resume();
        }
    };
    const CodedActionEntry actions[] = {{9, &Seen::count}};
    // Template ". " keeps the N and blanks the A of each "NA" match. The blanked words are dropped
    // from the queue as well, not only from the array.
    const ParseRule rules[] = {{"NA", ". ", 0}, {"N", nullptr, 9}, {nullptr, nullptr, 0}};
    g_log.clear();
    EXPECT_TRUE(WalkRuleTable(rig.parser, RuleTable{rules, actions}, 0));
    EXPECT_EQ(rig.classes(), "*NN*");
    EXPECT_EQ(g_log, (std::vector<std::string>{"4:1", "4:2"}));
    EXPECT_EQ(parsertest::queue_classes(s.queue()), "*NN*");
}

TEST(Walk, CountIsReadAgainAtEveryStep) {
    Sentence s(words_of_classes("NNN"));
    Rig<CEnglishParser> rig;
    rig.bind(s);
    // The action deletes every word after the match and rebuilds.
    struct Cut {
        static WalkStep act(CParser& p, const RuleMatch& m) {
            g_log.push_back(std::to_string(m.start));
            // This blanks every entry from just after the match up to, but not including, the
            // closing bracket. With NNN, word_count 5 and a match at 1-1, entries 2 and 3 are
            // blanked, and RefreshWords makes the count 3.
            for (int i = m.end + 1; i < p.word_count - 1; ++i) p.words[i]->cat = ' ';
            p.RefreshWords();
            return WalkStep::Resume();
        }
    };
    const CodedActionEntry actions[] = {{1, &Cut::act}};
    const ParseRule rules[] = {{"N", nullptr, 1}, {nullptr, nullptr, 0}};
    g_log.clear();
    WalkRuleTable(rig.parser, RuleTable{rules, actions}, 0);
    // Only one match is logged: after the rebuild no N remains past entry 1, so the walk must stop
    // on the new count.
    EXPECT_EQ(g_log, (std::vector<std::string>{"1"}));
    EXPECT_EQ(rig.classes(), "*N*");
}

TEST(Walk, FirstActionOfACodeCounts) {
    const CodedActionEntry actions[] = {{3, act_skip}, {3, act_end}};
    const RuleTable t{nullptr, actions};
    // With two entries for code 3, the one listed first is returned. A code with no entry gives
    // null.
    EXPECT_EQ(FindCodedAction(t, 3), &act_skip);
    EXPECT_EQ(FindCodedAction(t, 4), nullptr);
}

// A table and its map changed in place between walks (as tables built on
// the stack come back at one address) are walked as they are now.
TEST(Walk, TableChangedInPlaceIsWalkedAsItIsNow) {
    // Each change rewrites the first two rows and the first action entry of the same arrays, which
    // keep their addresses between walks.
    struct Change {
        const char* what;
        ParseRule row0, row1;
        CodedActionEntry entry0;
        const char* matches;
    };
    const ParseRule end{nullptr, nullptr, 0};
    // "another code" points row 0 at code 2, whose action skips one, giving 1-1 and 3-3. "a row
    // fewer" puts the end row first, so the filled row 1 is never read. "the later entry of the
    // code" moves entry 0 off code 1, so code 1 reaches actions[2], which ends the walk after 1-1.
    const Change kChanges[] = {
        {"as first walked", {"N", nullptr, 1}, end, {1, act_resume}, "1-1 2-2 3-3 4-4"},
        {"another action for the code", {"N", nullptr, 1}, end, {1, act_end}, "1-1"},
        {"another pattern", {"NN", nullptr, 1}, end, {1, act_resume}, "1-2 3-4"},
        {"another code", {"N", nullptr, 2}, end, {1, act_resume}, "1-1 3-3"},
        {"a row more", {"N", nullptr, 2}, {"NN", nullptr, 1}, {1, act_resume}, "1-1 3-3 1-2 3-4"},
        {"a row fewer", end, {"N", nullptr, 1}, {1, act_resume}, ""},
        {"the later entry of the code", {"N", nullptr, 1}, end, {4, act_resume}, "1-1"},
    };
    Sentence s(words_of_classes("NNNN"));
    Rig<CEnglishParser> rig;
    rig.bind(s);
    ParseRule rules[] = {end, end, end};
    CodedActionEntry actions[] = {{1, act_resume}, {2, act_skip}, {1, act_end}};
    for (const Change& c : kChanges) {
        rules[0] = c.row0;
        rules[1] = c.row1;
        actions[0] = c.entry0;
        g_log.clear();
        EXPECT_TRUE(WalkRuleTable(rig.parser, RuleTable{rules, actions}, 0)) << c.what;
        std::string seen;
        for (const std::string& m : g_log) seen += (seen.empty() ? "" : " ") + m;
        EXPECT_EQ(seen, c.matches) << c.what;
        // No row in these changes has a template, so the classes always stay as built.
        EXPECT_EQ(rig.classes(), "*NNNN*") << c.what;
    }
}

// An action that changes what literals read, in place, with no rebuild:
// the rows after it see the words as they are now.
void (*g_change)(Sentence&, in_word*) = nullptr;
Sentence* g_sentence = nullptr;

// Changes the matched word in place through g_change, then resumes with no rebuild and no
// declaration, so the next row must see the change on its own.
WalkStep act_change(CParser& p, const RuleMatch& m) {
    g_change(*g_sentence, p.words[m.start]);
    return WalkStep::Resume();
}

TEST(Walk, LaterRowsReadWhatAnActionChanged) {
    struct Case {
        const char* what;
        const char* lemma;  // of "cat" before the walk, or null
        void (*change)(Sentence&, in_word*);
        const char* later;    // the pattern of the row after the change
        const char* matches;  // of that row
    };
    // Each case checks whether the later row's literal matches word 1 after the change. Text "cab"
    // fails `cat` but matches `cab`. A given lemma matches `dog`. After the lemma is freed and
    // nulled, `cut` no longer matches. With head set to the word "cow", `cow` matches both words.
    // Pointing tran at tranbuf makes `!pet!` match.
    const Case kCases[] = {
        {"text changed", nullptr, [](Sentence&, in_word* w) { std::strcpy(w->text, "dog"); },
         "`dog`", "1-1"},
        {"text changed after its first letter", nullptr,
         [](Sentence&, in_word* w) { std::strcpy(w->text, "cab"); }, "`cat`", ""},
        {"text changed after its first letter, new literal", nullptr,
         [](Sentence&, in_word* w) { std::strcpy(w->text, "cab"); }, "`cab`", "1-1"},
        {"lemma given", nullptr, [](Sentence&, in_word* w) { w->lemma = strdup("dog"); }, "`dog`",
         "1-1"},
        {"lemma changed", "cut", [](Sentence&, in_word* w) { w->lemma[0] = 'd'; }, "`dut`", "1-1"},
        {"lemma taken away", "cut",
         [](Sentence&, in_word* w) {
             std::free(w->lemma);
             w->lemma = nullptr;
         },
         "`cut`", ""},
        {"head set", nullptr, [](Sentence& s, in_word* w) { w->head = s.at(2); }, "`cow`",
         "1-1 2-2"},
        {"label added", nullptr,
         [](Sentence&, in_word* w) {
             std::strcpy(w->tranbuf, "pet)cat");
             w->tran = w->tranbuf;
         },
         "!pet!", "1-1"},
    };
    for (const Case& c : kCases) {
        for (const bool plain : {false, true}) {
            Sentence s("N:cat N:cow");
            // The lemma is copied with strdup so that the "lemma taken away" case can free it.
            if (c.lemma != nullptr) s.at(1)->lemma = strdup(c.lemma);
            Rig<CEnglishParser> rig;
            rig.bind(s);
            g_change = c.change;
            g_sentence = &s;
            const CodedActionEntry actions[] = {{1, act_resume}, {8, act_change}};
            // The first row asks about the literal's letters and the text
            // before the change.
            const ParseRule rules[] = {
                {"`cat`", nullptr, 8}, {c.later, nullptr, 1}, {nullptr, nullptr, 0}};
            g_log.clear();
            // Both search modes must give the same matches. The mode is set back to false before
            // the checks so that a failing check leaves later tests in the default mode.
            fwsearch::set_plain(plain);
            EXPECT_TRUE(WalkRuleTable(rig.parser, RuleTable{rules, actions}, 0));
            fwsearch::set_plain(false);
            std::string seen;
            for (const std::string& m : g_log) seen += (seen.empty() ? "" : " ") + m;
            EXPECT_EQ(seen, c.matches) << c.what << (plain ? " (plain search)" : "");
        }
    }
}

// An action may declare that it changed nothing a match reads
// (CParser::index_unchanged): the walk then keeps what its index knew.  The
// declaration holds for that action only: a later action that changes a
// text in place, declaring nothing, must be seen by the rows after it.
WalkStep act_declare(CParser& p, const RuleMatch& m) {
    // A number is not read by any match.
    p.words[m.start]->number = 1;
    // The number changes but no match reads it, so the declaration is true for this action.
    p.index_unchanged = true;
    return WalkStep::Resume();
}

// The declaration covers only the action that makes it. In the second and third cases code 8 later
// changes the text to "dog" without declaring, so `dog` matches and `cat` no longer does. In the
// fourth case the change comes first, and the declaration after it does not hide it.
TEST(Walk, AnActionsDeclarationOfNoChangeHoldsForItAlone) {
    struct Case {
        const char* what;
        ParseRule rows[4];
        const char* matches;  // of the rows of code 1
    };
    const ParseRule end{nullptr, nullptr, 0};
    const Case kCases[] = {
        {"declared, the words read as before",
         {{"`cat`", nullptr, 9}, {"`cat`", nullptr, 1}, {"N", nullptr, 1}, end},
         "1-1 1-1 2-2"},
        {"declared, then a text changed without a declaration",
         {{"`cat`", nullptr, 9}, {"`cat`", nullptr, 8}, {"`dog`", nullptr, 1}, end},
         "1-1"},
        {"declared, then a text changed: the old text no longer matches",
         {{"`cat`", nullptr, 9}, {"`cat`", nullptr, 8}, {"`cat`", nullptr, 1}, end},
         ""},
        {"a text changed, then declared",
         {{"`cat`", nullptr, 8}, {"N", nullptr, 9}, {"`dog`", nullptr, 1}, end},
         "1-1"},
    };
    for (const Case& c : kCases) {
        for (const bool plain : {false, true}) {
            Sentence s("N:cat N:cow");
            Rig<CEnglishParser> rig;
            rig.bind(s);
            // A lambda with no captures converts to the plain function pointer that g_change
            // holds.
            g_change = [](Sentence&, in_word* w) { std::strcpy(w->text, "dog"); };
            g_sentence = &s;
            const CodedActionEntry actions[] = {{1, act_resume}, {8, act_change}, {9, act_declare}};
            g_log.clear();
            fwsearch::set_plain(plain);
            EXPECT_TRUE(WalkRuleTable(rig.parser, RuleTable{c.rows, actions}, 0));
            fwsearch::set_plain(false);
            std::string seen;
            for (const std::string& m : g_log) seen += (seen.empty() ? "" : " ") + m;
            EXPECT_EQ(seen, c.matches) << c.what << (plain ? " (plain search)" : "");
            // Every case has a code-9 row matching word 1, so its number is 1 afterwards.
            EXPECT_EQ(s.at(1)->number, 1) << c.what;
        }
    }
}

}  // namespace
