// The coded actions of table B, each run on a small sentence (the cases
// both programs share); the walk endings that matter for a few of them; the
// early exit of code 79 through the whole pass.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "parser/word_rules.h"
#include "platform/scripted_platform.h"
#include "rules/common/rule_pass.h"
#include "tests/rules/action_case.h"
#include "tests/support/table_bc_cases.h"

using actiontest::ActionCase;

namespace {

class TableB : public ::testing::TestWithParam<ActionCase> {};

TEST_P(TableB, Action) {
    actiontest::run_case(GetParam(), morvel::morvel_rule_set().word_classes2);
}

// The cases both programs' actions give alike (tests/support/table_bc_cases.h).
INSTANTIATE_TEST_SUITE_P(Codes, TableB, ::testing::ValuesIn(actiontest::bc_cases::kTableB));

// A rule of one code walked over a sentence with morvelw's table B map.
std::string walk_one(const char* pattern, uint8_t code, const char* words) {
    fwtest::Sentence s(words);
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    const ParseRule rules[] = {{pattern, nullptr, code}, {nullptr, nullptr, 0}};
    WalkRuleTable(rig.parser, RuleTable{rules, morvel::morvel_rule_set().word_classes2.actions}, 0);
    rig.parser.RefreshWords();
    return rig.classes();
}

TEST(TableB, WalkEndings) {
    struct Case {
        const char* what;
        const char* pattern;
        uint8_t code;
        const char* words;
        const char* after;
    };
    const Case cases[] = {
        {"code 32 on two adjacent e words changes the first only", "e", 32, "e:a e:b e:c", "*EeE*"},
        {"code 40 acts once per rule", "NZ", 40, "N:a Z:b{n1} N:c Z:d{n1}", "*NVNZ*"},
        {"code 26 goes on at the next start", "[Yv]E", 26,
         "Y:a E:b{w32:0x400000} E:c{w32:0x400000} N:d", "*YvvN*"},
        {"code 95 acts on every match, each word where it stands", "TN<B>X", 95,
         "T:a N:b X:c T:d N:e X:f", "*TNATNA*"},
    };
    for (const Case& c : cases) EXPECT_EQ(walk_one(c.pattern, c.code, c.words), c.after) << c.what;
}

TEST(TableB, PretextWritesAreBounded) {
    // P's text is longer than the pretext holds: the pretext is cut at its
    // end and stays a proper string.
    const std::string long_text(70, '\xA0');
    fwtest::Sentence s("V:a D:b E:c");
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    std::snprintf(s.at(2)->tranbuf, sizeof s.at(2)->tranbuf, "%s", long_text.c_str());
    std::snprintf(s.at(3)->pretext, sizeof s.at(3)->pretext, "old");
    const ParseRule rule{"", nullptr, 62};
    const CodedAction act62 = FindCodedAction(morvel::morvel_rule_set().word_classes2, 62);
    act62(rig.parser, RuleMatch{1, 3, &rule});
    EXPECT_EQ(std::string(s.at(3)->pretext), std::string(kPretextSize - 1, '\xA0'));

    // Code 63 puts two texts in front; the second one is cut as well.
    fwtest::Sentence t("P:a C:b P:c");
    rig.bind(t);
    std::snprintf(t.at(1)->tranbuf, sizeof t.at(1)->tranbuf, "%s", std::string(40, '\xA1').c_str());
    std::snprintf(t.at(2)->tranbuf, sizeof t.at(2)->tranbuf, "%s", std::string(40, '\xA2').c_str());
    const CodedAction act63 = FindCodedAction(morvel::morvel_rule_set().word_classes2, 63);
    act63(rig.parser, RuleMatch{1, 3, &rule});
    EXPECT_EQ(std::string(t.at(3)->pretext),
              std::string(40, '\xA1') + " " + std::string(18, '\xA2'));
}

// A translation text can point past the start of the word's buffer (code 62
// moves it).  A new text is written at the start of the word's own buffer,
// never at the moved pointer, where it would run past the buffer's end.
TEST(TableB, NewTranslationTextsGoToTheStartOfTheWordsBuffer) {
    struct Case {
        const char* what;
        char table;
        int code;
        const char* words;
        int s, e;
        int target;  // queue position of the word that gets the text
        const char* text;
    };
    const Case cases[] = {
        {"table B code 4: from", 'B', 4, "V:a{w36:0x20528000,w40:0xC} P:b N:of", 1, 3, 3, "from"},
        {"table B code 72: , that", 'B', 72, "X:a{t2,p1} E:b{w32:0x40080} B:c V:d", 1, 4, 3,
         ", that"},
        {"table B code 82: a dash", 'B', 82, "H:a B:b I:c", 1, 3, 2, "-"},
        {"table A code 30: shan't becomes shall", 'A', 30, "x:shan't", 1, 1, 1, "shall"},
        {"table A code 6: pull out becomes withdraw", 'A', 6, "V:pulled M:it D:out", 1, 3, 1,
         "withdraw"},
        {"table A code 6: fire from becomes dismiss", 'A', 6, "V:fired P:from N:job", 1, 3, 1,
         "dismiss"},
    };
    const WordRuleSet& set = morvel::morvel_rule_set();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fwtest::Sentence s(c.words);
        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        in_word* w = s.at(c.target);
        ASSERT_NE(w, nullptr);
        std::memset(w->tranbuf, 'q', sizeof w->tranbuf - 1);
        w->tranbuf[sizeof w->tranbuf - 1] = '\0';
        w->tran = w->tranbuf + sizeof w->tranbuf - 1;  // moved to the last byte
        const CodedAction act = FindCodedAction(
            c.table == 'A' ? set.word_classes : set.word_classes2, static_cast<uint8_t>(c.code));
        ASSERT_NE(act, nullptr);
        const ParseRule rule{"", nullptr, static_cast<uint8_t>(c.code)};
        act(rig.parser, RuleMatch{static_cast<int16_t>(c.s), static_cast<int16_t>(c.e), &rule});
        EXPECT_EQ(w->tran, w->tranbuf);
        EXPECT_STREQ(w->tran, c.text);
    }
}

// Code 79 through the whole pass (rule "*V[ZNG]*").
// Table A is left out: its actions are not what is tested here.
using actiontest::CountingParser;

TEST(TableB, Code79EndsThePassOnALineEnd) {
    struct Case {
        int16_t terminator;
        bool leaves;
    };
    for (const Case& c : {Case{'\n', true}, Case{' ', true}, Case{'.', false}}) {
        SCOPED_TRACE(c.terminator);
        fwtest::Sentence s("V:go Z:home");
        fwplat::ScriptedPlatform platform({1});
        fwplat::ScopedPlatform scoped(platform);
        parsertest::Rig<CountingParser> rig;
        rig.parser.sentence = s.queue();
        testing::internal::CaptureStderr();
        rig.parser.Parse(c.terminator, 0);
        const std::string report = testing::internal::GetCapturedStderr();
        EXPECT_EQ(report.empty(), c.leaves) << report;
        EXPECT_EQ(platform.keys_read, c.leaves ? 0 : 1);
        EXPECT_EQ(rig.parser.passes, c.leaves ? 0 : 1);
        if (c.leaves) {
            EXPECT_EQ(s.classes(), "*#N*");
        }
    }
}

}  // namespace
