// Inputs at and beyond the sizes of the pipeline's buffers.  Run under the
// sanitizer build: nothing may overflow or leak, and the sentence word
// queue is empty after every sentence (checked by feed()).
#include <gtest/gtest.h>

#include <string>

#include "tests/pipeline/pipeline_fixture.h"

namespace {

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

TEST(Stress, TokenOfThreeHundredCharacters) {
    pipetest::StartedEngine s;
    s.feed("Zorp " + std::string(300, 'a') + " blat.\n");
    s.feed(std::string(300, '(') + " " + std::string(300, '-') + "x " + std::string(150, 'a') +
           "-\n" + std::string(150, 'b') + ".\n");
    s.finish_paragraph();
    EXPECT_FALSE(s.take_output().empty());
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
        EXPECT_LE(s.engine->gathered_length(), kLineBufferSize - 1);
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
    for (int i = 0; i < 25; ++i) s.feed("  " + words(1500, "Zorp blat flim ") + "\n");
    s.feed("Zorp.\n");
    s.finish_paragraph();
    EXPECT_FALSE(s.take_output().empty());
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
