// Sentence text into word and delimiter records.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/pipeline/pipeline_fixture.h"
#include "text/findbuffer.h"
#include "text/translit.h"
#include "words/in_word.h"

namespace {

using pipetest::describe;

class Tokeniser : public ::testing::Test {
  protected:
    // Records of the text ("kind class text", see describe) and the word count.
    std::string tokens(const std::string& text, short mode = '.', short* words = nullptr) {
        std::vector<char> buf(text.begin(), text.end());
        buf.push_back('\0');
        clrtrans(q);
        const short w = e.TokeniseSentence(buf.data(), q, mode);
        if (words) *words = w;
        EXPECT_EQ(std::string(buf.data()), text) << "the text must not change";
        return describe(q);
    }
    in_word* at(int i) {
        QUE* p = q[0];
        while (p && i-- > 0) p = p->next;
        return reinterpret_cast<in_word*>(p);
    }
    void TearDown() override { clrtrans(q); }

    pipetest::StartedEngine started;
    CEngine& e = *started.engine;
    QUE* q[2] = {nullptr, nullptr};
};

struct TokenCase {
    const char* text;
    const char* records;
    short words;
};

const TokenCase kTokens[] = {
    {"(word),", "D( W?word D) D,", 1},
    {"'word'", "D' W?word D'", 1},
    {"`word`", "D' W?word D'", 1},
    {"\"word\"", "D\" W?word D\"", 1},
    {"Mr. Smith", "W?Mr. W?Smith", 2},
    {"etc. and e.g. more", "W?etc. W?and W?e.g. W?more", 4},
    {"costs 3. Then", "W?costs WH3 D# W?Then", 2},
    {"the word). now", "W?the W?word D) D# W?now", 3},  // marks after a word are kept
    {"a . b", "W?a W? W?b", 3},
    {"a ... b", "W?a W? W?b", 3},
    {"a ? b", "W?a W? D? W?b", 3},
    {"well-known and/or", "W?well-known W?and/or", 2},
    {"3-4", "WH3 D- WH4", 1},
    {"a,b", "W?a D, W?b", 2},
    {"1,000 and 12.5", "WH1,000 W?and WH12.5", 1},
    {"3rd at 12:30", "W#3rd W?at W#12:30", 1},
    {"word(s)", "W?word D( W?s D)", 2},
    {"x2 Mixed", "W#x2 W?Mixed", 1},
    {"don't o'clock", "W?don't W?o'clock", 2},  // apostrophes stay inside the word
    {"x\xA0y plain", "W#x\xA0y W?plain", 1},    // a Cyrillic letter (866) is not translated
    {"\xA0-a", "W#\xA0 D- W?a", 2},             // each part has its own class
    {"3,a 2,5", "WH3 D, W?a WH2,5", 2},         // a comma cuts before a letter only
    {"Linux runs", "W#Linux W?runs", 1},
    {"_under", "W?_under", 0},
    {"#tag .dot ?q", "W##tag W#.dot W#?q", 0},
    {"the colour", "W?the W?colour", 2},  // the shipped replacement list is empty
    {"one\ttwo\r\nthree", "W?one W?two W?three", 3},
    {"", "", 0},
    {"   ", "", 0},
};

TEST_F(Tokeniser, RecordsOfTheText) {
    for (const TokenCase& c : kTokens) {
        short w = -1;
        EXPECT_EQ(tokens(c.text, '.', &w), c.records) << c.text;
        EXPECT_EQ(w, c.words) << c.text;
    }
}

// A replacement list the user writes changes the words it names.
TEST_F(Tokeniser, ReplacementListChangesItsWords) {
    char name[] = "/tmp/changes_XXXXXX";
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    const char list[] = "colour=color\ncentre=center\n";
    ASSERT_EQ(write(fd, list, sizeof list - 1), static_cast<ssize_t>(sizeof list - 1));
    close(fd);
    ASSERT_NE(e.GetChangesBuffer(), nullptr);
    e.GetChangesBuffer()->Load(name);
    std::remove(name);
    EXPECT_EQ(tokens("the colour of the centre"), "W?the W?color W?of W?the W?center");
}

TEST_F(Tokeniser, SpacingMarkAndPositionOfDelimiters) {
    tokens("see (word),");
    in_word* open = at(1);
    ASSERT_EQ(open->cat, '(');
    EXPECT_EQ(open->spacing, ' ');
    EXPECT_EQ(open->mark, ' ');
    EXPECT_EQ(open->pos, 4);
    EXPECT_EQ(at(2)->pos, 5);  // the word after the cut bracket
    EXPECT_EQ(at(3)->spacing, 0);
    EXPECT_EQ(at(3)->mark, 0);
    EXPECT_EQ(at(4)->spacing, 0);
    // A delimiter cut out of a word: the word after it sticks to it.
    tokens("3-4");
    EXPECT_EQ(at(1)->mark, ' ');
    EXPECT_EQ(at(1)->pos, 1);
    EXPECT_EQ(at(2)->pos, 2);
}

TEST_F(Tokeniser, FullStopDelimiterIsClassHashPrintedAsStop) {
    tokens("3.");
    ASSERT_EQ(at(1)->cat, '#');
    EXPECT_EQ(at(1)->text[0], '.');
}

TEST_F(Tokeniser, CapitalsAndTheCapitalsOption) {
    tokens("NATO");
    EXPECT_EQ(at(0)->caps(), 4);
    e.settings_block.set_capitals_letter('U');
    EXPECT_EQ(tokens("NATO Nato"), "W#NATO W?Nato");
    EXPECT_EQ(at(0)->gender, 1);
    EXPECT_EQ(at(0)->person, 3);
}

TEST_F(Tokeniser, HyphenatedLineEndJoinsTheHalves) {
    short w = 0;
    EXPECT_EQ(tokens("an exam-\nple here", '.', &w), "W?an W?example W?here");
    EXPECT_EQ(w, 3);
    // The joined word keeps the position of its first half.
    EXPECT_EQ(at(1)->pos, 3);
    // A dash that does not end the line stays in the word.
    EXPECT_EQ(tokens("an exam- ple"), "W?an W?exam D- W?ple");
}

// Only a word of letters whose last character is the dash, before a line
// that begins with a letter, is joined; every other dash at a line end
// stays where it stood, and so do the marks around it.
TEST_F(Tokeniser, DashAtALineEndJoinsOnlyLetters) {
    const struct {
        const char* text;
        const char* records;
    } kCases[] = {
        {"an exam-\n  ple", "W?an W?example"},  // the next line's indentation
        {"(exam-\nple)", "D( W?example D)"},
        {"an exam-\n", "W?an W?exam D-"},  // nothing follows
        {"\"stop-\"\nand", "D\" W?stop D- D\" W?and"},
        {"say-\n\"never", "W?say D- D\" W?never"},
        {"x-\n(see", "W?x D- D( W?see"},
        {"pre-\n[sic]", "W?pre D- D[ W?sic D]"},
        {"well-\n\"known\"", "W?well D- D\" W?known D\""},
        {"route 66-\nway", "W?route WH66 D- W?way"},
        {"well-to-\ndo", "W?well-to D- W?do"},
        {"an exam-\n-ple", "W?an W?exam D- D- W?ple"},
    };
    for (const auto& c : kCases) EXPECT_EQ(tokens(c.text), c.records) << c.text;
}

TEST_F(Tokeniser, NoTranslateSpans) {
    short w = -1;
    EXPECT_EQ(tokens("say {~some words~} now", '.', &w), "W?say W#some W#words W?now");
    EXPECT_EQ(w, 2);  // span words are not counted
    EXPECT_EQ(e.no_translate_span, 0);
    // A span that stays open covers the next sentence too.
    EXPECT_EQ(tokens("{~open span"), "W#open W#span");
    EXPECT_EQ(e.no_translate_span, 1);
    EXPECT_EQ(tokens("still here~} out"), "W#still W#here W?out");
    EXPECT_EQ(e.no_translate_span, 0);
    // Transcribed: the transcription is the word's translation.
    EXPECT_EQ(tokens("{~=name~}"), "W#name");
    EXPECT_EQ(at(0)->state, 3);
    EXPECT_EQ(at(0)->mark, '=');
    EXPECT_NE(at(0)->tranbuf[0], '\0');
    EXPECT_EQ(e.span_transliterate, 0);
}

// A whole run with parsing on: the transcription of a "{~=...~}" span is
// printed in the word's place, capitalised or not.
TEST(TranscribedSpan, ReachesTheOutputWithParsingOn) {
    pipetest::StartedEngine s;
    ASSERT_EQ(s.engine->settings_block.no_parse(), 0);
    for (const char* word : {"privet", "Ivan"}) {
        SCOPED_TRACE(word);
        char expected[96];
        xliterate(expected, word, 1, sizeof expected);
        s.feed(std::string("Zorp said {~=") + word + "~} to me.\n");
        s.finish_paragraph();
        const std::string out = s.take_output();
        EXPECT_NE(out.find(std::string(" ") + expected + " "), std::string::npos) << out;
        EXPECT_EQ(out.find(word), std::string::npos) << out;
    }
}

TEST_F(Tokeniser, MeasuringModeNotesMarkersAndKeepsTheWords) {
    e.marker_seen = 0;
    EXPECT_EQ(tokens("{~a b~}", '='), "W?a W?b");
    EXPECT_EQ(e.marker_seen, 1);
    EXPECT_EQ(e.no_translate_span, 0);
}

TEST_F(Tokeniser, LongTokensAreCutNeverOverflow) {
    const std::string longword(300, 'a');
    short w = 0;
    tokens("x " + longword + " y", '.', &w);
    // Word texts hold at most 79 characters.
    for (QUE* p = q[0]; p; p = p->next)
        EXPECT_LT(std::strlen(reinterpret_cast<in_word*>(p)->text), 80u);
    const std::string punct(300, ',');
    tokens("x " + punct + " y");
    const std::string mixed = longword + "-" + longword;
    tokens(mixed);
}

}  // namespace

namespace {

TEST(TokeniserGlue, InAnsiModeTheGlueCharacterStaysBesideItsWord) {
    pipetest::StartedEngine s;
    CEngine& e = *s.engine;
    e.settings_block.set_input_code_mode(1);
    QUE* q[2] = {nullptr, nullptr};
    // Glue after a word goes with it, glue before a word with that word.
    char text[] =
        "a\x1F b \x1F"
        "c";
    e.TokeniseSentence(text, q, '.');
    EXPECT_EQ(pipetest::describe(q), "W?a W?b W?c");
    in_word* a = reinterpret_cast<in_word*>(q[0]);
    in_word* b = reinterpret_cast<in_word*>(a->que.next);
    in_word* c = reinterpret_cast<in_word*>(b->que.next);
    EXPECT_STREQ(a->glue_post, "\x1F");
    EXPECT_STREQ(b->glue_pre, "");
    EXPECT_STREQ(b->glue_post, "");
    EXPECT_STREQ(c->glue_pre, "\x1F");
    clrtrans(q);
    // More glue than the word can take, in an empty queue: the fourth
    // becomes a delimiter, which takes the three before it; the fifth goes
    // on after it, before the word.
    initque(q);
    std::memset(e.pending_glue, 0, sizeof e.pending_glue);
    char text3[] =
        "\x1F\x1F\x1F\x1F\x1F"
        "a";
    e.TokeniseSentence(text3, q, '=');
    EXPECT_EQ(pipetest::describe(q), "D\x1F W?a");
    in_word* d = reinterpret_cast<in_word*>(q[0]);
    EXPECT_STREQ(d->glue_pre, "\x1F\x1F\x1F");
    EXPECT_STREQ(d->glue_post, "\x1F");
    EXPECT_STREQ(reinterpret_cast<in_word*>(q[1])->glue_pre, "");
    clrtrans(q);
    // In OEM mode the character is an ordinary delimiter.
    e.settings_block.set_input_code_mode(0);
    char text2[] = "a\x1F b";
    e.TokeniseSentence(text2, q, '.');
    EXPECT_EQ(pipetest::describe(q), "W?a D\x1F W?b");
    clrtrans(q);
}

}  // namespace
