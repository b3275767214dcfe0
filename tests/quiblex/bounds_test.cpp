// quiblexw's coded actions at the edges of the sentence and of their
// buffers: no action reads or writes a neighbour past either end of the word
// array, texts put before a translation stay inside the pretext buffer, and
// a translation an action sets goes to the word's own buffer, whatever
// buffer the word's translation pointed to before.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "rules/quiblex/actions.h"
#include "tests/quiblex/action_case.h"

namespace {

// Every action of the three tables on sentences without their brackets, with
// matches that put the word before the first, the word after the last and
// entries e - 2 and s + 2 outside the word array.  The queue and the word
// array must still agree afterwards.
TEST(QuiblexBounds, EveryActionKeepsToTheWordArray) {
    struct Edge {
        const char* words;
        int16_t s, e;
    } edges[] = {
        {"N:x", 0, 0},
        {"N:x V:y", 0, 1},
        {"N:x V:y", 1, 1},
    };
    const WordRuleSet& set = quiblex::quiblex_rule_set();
    const struct {
        const char* name;
        const RuleTable& table;
    } tables[] = {{"A", set.word_classes}, {"B", set.word_classes2}, {"C", set.clause_marks}};
    for (const auto& t : tables) {
        for (const CodedActionEntry& entry : t.table.actions) {
            for (const Edge& edge : edges) {
                SCOPED_TRACE(std::string(t.name) + " code " + std::to_string(entry.code) + " on " +
                             edge.words + " at " + std::to_string(edge.s) + ".." +
                             std::to_string(edge.e));
                fwtest::Sentence s(edge.words, false);
                parsertest::Rig<CEnglishParser> rig;
                rig.bind(s);
                rig.parser.terminator = '?';
                const ParseRule rule{"", nullptr, entry.code};
                testing::internal::CaptureStdout();
                entry.action(rig.parser, RuleMatch{edge.s, edge.e, &rule});
                testing::internal::GetCapturedStdout();
                rig.parser.RefreshWords();
                EXPECT_EQ(rig.parser.word_count, s.size());
                EXPECT_EQ(rig.classes(), s.classes());
            }
        }
    }
}

// Texts put in front of a word's pretext are cut at the end of its buffer:
// the pretext is already full, and the texts that go before it come
// from long words or long translations.
TEST(QuiblexBounds, PretextsStayInsideTheirBuffer) {
    const std::string long_tran(200, 't');
    const std::string long_ru(200, '\xE0');  // code page 866 letters only
    struct PretextCase {
        const char* what;
        char table;
        int code;
        std::string words;
        int s, e;
        int k;                // the word whose pretext is checked
        std::string tran_of;  // "j=text": a long translation for word j
        std::string begins;   // the pretext's start afterwards
    } cases[] = {
        {"a noun before like keeps its pretext", 'A', 22, "N:cat - N:like", 1, 3, 1, "", "ppp"},
        {"a noun before free keeps its pretext", 'A', 24, "N:sugar - Z:free", 1, 3, 1, "", "ppp"},
        {"a dash before the second name", 'A', 33, "N:Paris{w20:0x1000} / N:Rome{w20:0x1000}", 1, 3,
         3, "", "-ppp"},
        {"a long translation after its p", 'A', 42, "Z:x - E:y{w32:0x800000}", 1, 3, 1,
         "3=ap" + long_tran, "tttt"},
        // The word moved keeps its own pretext in front of its text.
        {"a long Russian translation before L", 'B', 62, "K:a D:b N:c", 1, 3, 3, "2=" + long_ru,
         "pppp"},
        {"two long Russian translations before L", 'B', 63, "P:a C:b P:c", 1, 3, 3, "1=" + long_ru,
         "pppp"},
    };
    const WordRuleSet& set = quiblex::quiblex_rule_set();
    for (const PretextCase& c : cases) {
        SCOPED_TRACE(std::string(1, c.table) + " code " + std::to_string(c.code) + ": " + c.what);
        const CodedAction action = FindCodedAction(
            c.table == 'A' ? set.word_classes : set.word_classes2, static_cast<uint8_t>(c.code));
        ASSERT_NE(action, nullptr);
        fwtest::Sentence s(c.words);
        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        for (int k = 1; k < s.size() - 1; ++k) {
            std::memset(s.at(k)->pretext, 'p', sizeof s.at(k)->pretext - 1);
            s.at(k)->pretext[sizeof s.at(k)->pretext - 1] = '\0';
        }
        if (!c.tran_of.empty()) {
            in_word* w = s.at(c.tran_of[0] - '0');
            ASSERT_NE(w, nullptr);
            std::snprintf(w->tranbuf, sizeof w->tranbuf, "%s", c.tran_of.c_str() + 2);
            w->tran = w->tranbuf;
        }
        const ParseRule rule{"", nullptr, static_cast<uint8_t>(c.code)};
        action(rig.parser, RuleMatch{static_cast<int16_t>(c.s), static_cast<int16_t>(c.e), &rule});
        const in_word* w = s.at(c.k);
        ASSERT_NE(w, nullptr);
        const size_t n = ::strnlen(w->pretext, sizeof w->pretext);
        EXPECT_EQ(n, sizeof w->pretext - 1);
        EXPECT_EQ(std::string(w->pretext, c.begins.size()), c.begins);
    }
}

// A translation that an action writes lands in the word's own buffer: a
// translation pointer aimed at a short buffer elsewhere is moved to it, and
// that buffer is left as it was.
TEST(QuiblexBounds, SetTranslationsGoToTheWordsOwnBuffer) {
    struct TranCase {
        const char* what;
        char table;
        int code;
        const char* words;
        int s, e;
        int k;  // the word whose translation is set
        const char* tran;
    } cases[] = {
        {"fire a person: dismiss", 'A', 163, "V:fire N:man{w4:0x400}", 1, 2, 1, "dismiss"},
        {"the ditch: the longest text", 'A', 183, "T:the N:ditch", 1, 2, 2, "english-channel"},
        {"pull out: withdraw", 'A', 6, "V:pulled T:the N:troops P:out", 1, 4, 1, "withdraw"},
        {"won't: will", 'A', 30, "x:won't", 1, 1, 1, "will"},
        {"a number range: a dash", 'B', 82, "H:1 B:to H:2", 1, 3, 2, "-"},
    };
    const WordRuleSet& set = quiblex::quiblex_rule_set();
    for (const TranCase& c : cases) {
        SCOPED_TRACE(std::string(1, c.table) + " code " + std::to_string(c.code) + ": " + c.what);
        const CodedAction action = FindCodedAction(
            c.table == 'A' ? set.word_classes : set.word_classes2, static_cast<uint8_t>(c.code));
        ASSERT_NE(action, nullptr);
        fwtest::Sentence s(c.words);
        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        char outside[8] = "ab";
        in_word* w = s.at(c.k);
        ASSERT_NE(w, nullptr);
        w->tran = outside;
        const ParseRule rule{"", nullptr, static_cast<uint8_t>(c.code)};
        action(rig.parser, RuleMatch{static_cast<int16_t>(c.s), static_cast<int16_t>(c.e), &rule});
        EXPECT_EQ(std::memcmp(outside, "ab\0\0\0\0\0\0", sizeof outside), 0);
        EXPECT_EQ(w->tran, w->tranbuf);
        EXPECT_STREQ(w->tran, c.tran);
    }
}

}  // namespace
