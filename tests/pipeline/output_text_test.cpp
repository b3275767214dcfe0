// The output text of a sentence word queue, and the layout-keeping output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/pipeline/pipeline_fixture.h"
#include "tests/support/sentence.h"

namespace {

using fwtest::D;
using fwtest::Sentence;
using fwtest::W;
using fwtest::WordSpec;

class OutputText : public ::testing::Test {
  protected:
    std::string assemble(Sentence& s, short mode = 0) {
        char out[kLineBufferSize] = "";
        e.AssembleOutputText(s.queue(), out, mode);
        return out;
    }
    pipetest::StartedEngine started;
    CEngine& e = *started.engine;
};

TEST_F(OutputText, DelimitersWordsAndBlanks) {
    // ( word ) , as the tokeniser leaves "(word),": the bracket sticks to
    // the word after it.
    std::vector<WordSpec> words = {W('N', "see").tr("see"), D('('), W('N', "word").tr("word"),
                                   D(')'), D(',')};
    Sentence s(words);
    s.at(2)->spacing = ' ';
    s.at(2)->mark = ' ';
    s.at(4)->spacing = 0;
    s.at(5)->spacing = 0;
    EXPECT_EQ(assemble(s), " see (word),");
}

TEST_F(OutputText, CapitalsFollowTheSourceWord) {
    struct Case {
        int firstcaps;
        const char* text;
        const char* tran;
        const char* expected;
    } cases[] = {
        {1, "house", "house", " House"},
        {0, "House", "house", " House"},
        {0, "NATO", "nato", " NATO"},
        {0, "house", "house", " house"},
        // Letter by letter, as the writer wrote them, the first word too:
        // a token of several capitals ("Rome-London") capitalises no more
        // than its own letters.
        {0, "SoupCon", "soupcon", " SoupCon"},
        {0, "macOS", "macos", " macOS"},
        {2, "macOS", "macos", " macOS"},
        {0, "All-Time", "all-time", " All-Time"},
        {2, "Rome", "rome", " Rome"},
        {4, "House", "house", " House"},
        {3, "NIS", "nis", " NIS"},
        // A translation other than the word: its first letter, or all of
        // it for a word written in capitals.
        {3, "IT'S", "it", " IT"},
        {1, "It's", "it", " It"},
        {0, "WALKS", "walk", " WALK"},
        {0, "Walks", "walk", " Walk"},
        {0, "IS", "are", " ARE"},
        {0, "Is", "are", " Are"},
        // The sentence's capital on a later word: its first letter only.
        {7, "he", "he", " He"},
    };
    for (const Case& c : cases) {
        Sentence s(std::vector<WordSpec>{W('N', c.text).tr(c.tran)});
        s.at(0)->caps() = static_cast<int16_t>(c.firstcaps);
        EXPECT_EQ(assemble(s), c.expected) << c.text << " " << c.firstcaps;
    }
}

TEST_F(OutputText, LeadingCommaAfterTheSentenceStart) {
    Sentence s(std::vector<WordSpec>{W('C', "und").tr(", and"), W('N', "cat").tr("cat")});
    s.at(0)->caps() = 1;
    EXPECT_EQ(assemble(s), "And cat");
}

TEST_F(OutputText, UnknownWordsAreCountedAndShownAsWritten) {
    const int before = e.settings_block.unknown_words();
    std::vector<WordSpec> words = {W('?', "zorp"), W('H', "42"), W('#', "x2"), W('?', "_tag"),
                                   W(static_cast<unsigned char>(0x89), "Blat")};
    for (auto& w : words) w.state = 1;
    words[0].state = 255;  // a failed record is shown, never dropped
    Sentence s(words);
    EXPECT_EQ(assemble(s), " zorp 42 x2 _tag Blat");
    EXPECT_EQ(e.settings_block.unknown_words() - before, 2);
    EXPECT_EQ(e.sentence_flagged, 1);
}

TEST_F(OutputText, AlternativesBetweenTheBrackets) {
    Sentence s(std::vector<WordSpec>{W('N', "Bank").tr("bank")});
    in_word* w = s.at(1);
    in_word* a1 = enque_word(nullptr, 'N', "shore");
    in_word* a2 = enque_word(nullptr, 'N', "WAbc#bench#rest");
    w->alts = a1;
    a1->alts = a2;
    e.settings_block.set_all_alternatives(1);
    EXPECT_EQ(assemble(s), " Bank{Shore;Bc bench}");
    EXPECT_EQ(e.sentence_flagged, 1);
    e.settings_block.set_all_alternatives(0);
    char out[kLineBufferSize] = "";
    e.AssembleOutputText(s.queue(), out, 0);
    EXPECT_STREQ(out, " Bank");
}

// Glue before a word is written after the blank before it, right before
// the word, where the writer put it.
TEST_F(OutputText, GlueTravelsWithTheWord) {
    Sentence s(std::vector<WordSpec>{W('N', "cat").tr("cat")});
    std::strcpy(s.at(1)->glue_pre, "<");
    std::strcpy(s.at(1)->glue_post, ">");
    EXPECT_EQ(assemble(s), " <cat>");
    EXPECT_EQ(s.at(1)->glue_pre[0], '\0');
    EXPECT_EQ(s.at(1)->glue_post[0], '\0');
}

TEST_F(OutputText, VeryLongSentenceIsCutAtTheBuffer) {
    std::vector<WordSpec> words;
    for (int i = 0; i < 400; ++i) words.push_back(W('N', "word").tr("wordwordword"));
    Sentence s(words);
    char out[kLineBufferSize + 16];
    std::memset(out, 'Z', sizeof out);
    out[0] = '\0';
    e.AssembleOutputText(s.queue(), out, 0);
    EXPECT_EQ(std::strlen(out), static_cast<size_t>(kLineBufferSize - 1));
    EXPECT_EQ(out[kLineBufferSize], 'Z');
}

class Layout : public ::testing::Test {
  protected:
    void source(int i, const char* text, short indent, short start) {
        LineItem& it = e.line_items[i];
        std::strcpy(it.text, text);
        it.length = static_cast<short>(std::strlen(text));
        it.end_column = static_cast<short>(std::strcspn(text, "\n"));
        it.indent = indent;
        it.text_start = start;
    }
    pipetest::StartedEngine started;
    CEngine& e = *started.engine;
};

TEST_F(Layout, OneLineBreaksOnlyAtTheWidth) {
    e.settings_block.set_out_right(30);
    source(0, "  zorp\n", 2, 2);
    char text[] = " aaaa bbbb cccc dddd eeee ffff gggg hhhh";
    source(1, "  - next\n", 2, 4);  // the measured next line
    const short n = e.KeepLayout(text, ".\n", 1);
    ASSERT_EQ(n, 1);
    EXPECT_STREQ(e.line_items[0].text, "  aaaa bbbb cccc dddd eeee\n");
    EXPECT_EQ(e.layout_more, "  ffff gggg hhhh.\n");
    // The next line's item is left as it was measured.
    EXPECT_STREQ(e.line_items[1].text, "  - next\n");
    EXPECT_EQ(e.line_items[1].indent, 2);
    EXPECT_EQ(e.line_items[1].text_start, 4);
}

TEST_F(Layout, TextBeyondTheParagraphSizeGoesOnFurtherLines) {
    e.settings_block.set_out_right(25);
    source(0, "zorp\n", 0, 0);
    std::string text;
    for (int i = 0; i < 200; ++i) text += " w" + std::to_string(i);
    std::vector<char> buf(text.begin(), text.end());
    buf.push_back('\0');
    ASSERT_EQ(e.KeepLayout(buf.data(), ".", 1), 1);
    const std::string all = e.line_items[0].text + e.layout_more;
    EXPECT_GT(std::count(all.begin(), all.end(), '\n'), e.GetMaxLines());
    std::istringstream out(all), in(text + ".");
    EXPECT_EQ(std::vector<std::string>(std::istream_iterator<std::string>(out), {}),
              std::vector<std::string>(std::istream_iterator<std::string>(in), {}));
}

TEST_F(Layout, EmptyTextPutsTheEndAtTheTextStart) {
    source(0, "   \n", 3, 3);
    char text[] = "";
    EXPECT_EQ(e.KeepLayout(text, ".", 1), 1);
    EXPECT_STREQ(e.line_items[0].text, "   .");
}

TEST(LayoutMode, WritesTheLinesAsTheSourceHadThem) {
    pipetest::StartedEngine s({"-F"});
    ASSERT_EQ(s.engine->settings_block.word_per_line(), 1);
    // Line 0 is filled up to where the writer's line ended, the blank
    // after "flim" left out; the last line may be as long as the line
    // before it.
    s.feed("zorp blat flim\nglop zorp.\n");
    EXPECT_EQ(s.take_output(), "zorp blat flim\nglop zorp.\n");
    // Two sentences on one line stay on one line.
    s.feed("Zorp blat. Flim glop.\n");
    EXPECT_EQ(s.take_output(), "Zorp blat. Flim glop.\n");
    // A paragraph end writes what is gathered, with its own line break.
    s.feed("  zorp blat\n\n");
    EXPECT_EQ(s.take_output(), "  zorp blat\n\n");
}

// A line far beyond the width: every word is written, on as many lines as
// it takes, and the bullet paragraph after it keeps its indentation.
TEST(LayoutMode, LongLineKeepsEveryWordAndTheNextBullet) {
    pipetest::StartedEngine s({"-F"});
    std::string line;
    for (int i = 0; i < 400; ++i) line += i ? " zorp" : "zorp";
    s.feed(line + "\n  - blat flim\n");
    s.finish_paragraph();
    const std::string out = s.take_output();
    size_t zorps = 0;
    for (size_t p = out.find("zorp"); p != std::string::npos; p = out.find("zorp", p + 1)) ++zorps;
    EXPECT_EQ(zorps, 400u);
    EXPECT_NE(out.find("\n  - blat flim"), std::string::npos) << out;
}

}  // namespace
