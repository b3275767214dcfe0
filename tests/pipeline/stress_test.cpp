// Inputs at and beyond the sizes of the pipeline's buffers.  Run under the
// sanitizer build: nothing may overflow or leak, and the sentence word
// queue is empty after every sentence (checked by feed()).
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "tests/pipeline/pipeline_fixture.h"

namespace {

// Words of a text: runs of letters.
size_t word_count(const std::string& text) {
    size_t n = 0;
    bool in = false;
    for (unsigned char c : text) {
        const bool letter = std::isalpha(c) != 0;
        if (letter && !in) ++n;
        in = letter;
    }
    return n;
}

// The text without its blanks and line ends.
std::string nonblank(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\n') out += c;
    return out;
}

std::string words(size_t length, const char* word = "zorp ") {
    std::string s;
    while (s.size() < length) s += word;
    s.resize(length);
    return s;
}

TEST(Stress, LineOfFiveThousandCharacters) {
    pipetest::StartedEngine s;
    s.feed(words(5000) + "\n");
    s.feed(words(5000, "Zorp blat. ") + "\n");
    s.finish_paragraph();
    EXPECT_FALSE(s.take_output().empty());
}

// Lines as long as a reader hands on: every word comes out, in plain and in
// layout mode.
TEST(Stress, LinesAtTheBufferKeepEveryWord) {
    for (const char* opts : {"", "-F"}) {
        SCOPED_TRACE(opts);
        pipetest::StartedEngine s({opts});
        const std::string in = words(2040) + "\n" + words(2040, "Zorp blat. ") + "\n";
        s.feed(in);
        s.finish_paragraph();
        EXPECT_EQ(word_count(s.take_output()), word_count(in));
    }
}

// Tokens far beyond a word's length are analysed by their first 79
// characters and written whole (in layout mode on a line of their own,
// however wide): every token is kept.
TEST(Stress, TokenOfThreeHundredCharacters) {
    for (const char* opts : {"", "-F -R 100"}) {
        SCOPED_TRACE(opts);
        pipetest::StartedEngine s({opts});
        const std::string in = "Zorp " + std::string(300, 'a') + " blat.\n" +
                               std::string(300, '(') + " " + std::string(300, '-') + "x " +
                               std::string(150, 'a') + "\n" + std::string(150, 'b') + ".\n";
        s.feed(in);
        s.finish_paragraph();
        const std::string out = s.take_output();
        EXPECT_EQ(word_count(out), word_count(in));
        EXPECT_EQ(nonblank(out), nonblank(in));
    }
}

TEST(Stress, LargestParagraphAndLineWithoutSentenceEnd) {
    pipetest::StartedEngine s({"-LH 25 -LS 3072"});
    ASSERT_EQ(s.result >= 0, true) << s.init_err;
    EXPECT_EQ(s.engine->GetMaxLines(), 25);
    EXPECT_EQ(s.engine->GetLineLength(), 3073);
    s.engine->ResetSession();
    for (int i = 0; i < 25; ++i) s.feed(words(78) + "\n");
    EXPECT_EQ(s.engine->line_count, 25);
    s.feed(words(78) + "\n");  // the item array is full: the paragraph goes out
    EXPECT_EQ(s.engine->line_count, 1);
    s.finish_paragraph();
    EXPECT_FALSE(s.take_output().empty());
}

// Lines that together are longer than a sentence can hold end the
// paragraph early instead of being cut off.
TEST(Stress, LongLinesEndTheParagraphBeforeTheSentenceOverflows) {
    pipetest::StartedEngine s({"-LH 25 -LS 3072"});
    s.engine->ResetSession();
    std::string all;
    for (int i = 0; i < 25; ++i) {
        const std::string line = words(2040);
        all += line;
        s.feed(line + "\n");
        EXPECT_LE(s.engine->gathered_length(), kSentenceTextSize - 1);
    }
    s.finish_paragraph();
    const std::string out = s.take_output();
    size_t in_words = 0, out_words = 0;
    for (size_t p = all.find("zorp"); p != std::string::npos; p = all.find("zorp", p + 1))
        ++in_words;
    for (size_t p = out.find("zorp"); p != std::string::npos; p = out.find("zorp", p + 1))
        ++out_words;
    EXPECT_EQ(out_words, in_words);
}

TEST(Stress, LayoutModeWithLongLines) {
    pipetest::StartedEngine s({"-F -LH 25"});
    s.engine->ResetSession();
    std::string in;
    for (int i = 0; i < 25; ++i) in += "  " + words(1500, "Zorp blat flim ") + "\n";
    in += "Zorp.\n";
    s.feed(in);
    s.finish_paragraph();
    EXPECT_EQ(word_count(s.take_output()), word_count(in));
}

// Lines far longer than the output width, a word wider than it, and an
// indentation wider than it: every character comes out.
TEST(Stress, LayoutModeNarrowWidthAndWideIndentation) {
    for (const char* opts : {"-F -R 25", "-F -R 25 -LH 5"}) {
        SCOPED_TRACE(opts);
        pipetest::StartedEngine s({opts});
        ASSERT_NE(s.result, -1) << s.init_err;
        const std::string in = std::string(60, ' ') + words(2000, "zorp blat ") + "\n" +
                               std::string(40, ' ') + std::string(70, 'q') + " zorp.\n";
        s.feed(in);
        s.finish_paragraph();
        EXPECT_EQ(nonblank(s.take_output()), nonblank(in));
    }
}

TEST(Stress, ManySentencesKeepTheCountersRight) {
    pipetest::StartedEngine s;
    const int words_before = s.engine->GetWords();
    const int sentences_before = s.engine->GetSentences();
    std::string line;
    for (int i = 0; i < 50; ++i) line += "Zorp blat. ";
    s.feed(line + "\n");
    EXPECT_EQ(s.engine->GetSentences() - sentences_before, 50);
    EXPECT_EQ(s.engine->GetWords() - words_before, 100);
}

}  // namespace
