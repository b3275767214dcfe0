// Where a sentence ends and what its end string is.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "pipeline/pipeline.h"
#include "tests/pipeline/pipeline_fixture.h"

namespace {

// One row is checked in EndsAndEndStrings: for a found end, the returned pointer's offset in
// `text` must equal the length of `before`, and the buffer must hold `end`.
struct EndCase {
    const char* text;
    const char* before;  // the text before the end; null: no end
    // The characters written for the end: the mark with any closing quote or bracket and the line
    // end, e.g. ".\r\n"; at most 15 characters, since the test buffer has 16 bytes.
    const char* end;
};

// What follows a mark decides: "end.Next" ends because a capital follows, while "end.next" and
// "3.14" have no end; "e.g." is rejected but "U.S" ends before "Army".
const EndCase kEnds[] = {
    {"Mr. Smith came.", "Mr. Smith came", "."},
    {"DR. Jones and prof. Brown left.", "DR. Jones and prof. Brown left", "."},
    {"No. 5 and St. Paul came.", "No. 5 and St. Paul came", "."},
    // "no" in small letters ends its sentence before a capital, and is the
    // abbreviation before a number.
    {"She said no. He left.", "She said no", "."},
    {"She said no.  He left.", "She said no", "."},
    {"Room No. 5 is free.", "Room No. 5 is free", "."},
    {"See item no. 5 below.", "See item no. 5 below", "."},
    {"yes or no.\n", "yes or no", ".\n"},
    {"(Mr. Smith came.", "(Mr", "."},
    {"It costs 5. Then", "It costs 5", "."},
    {"e.g. the cat", nullptr, ""},
    {"The U.S. Army came", "The U.S", "."},
    {"end.Next", "end", "."},
    {"3.14 is pi", nullptr, ""},
    {"end.next", nullptr, ""},
    {"Really?) Yes", "Really", "?)"},
    {"Stop.\r\nNext", "Stop", ".\r\n"},
    {"Stop.\rNext", "Stop", ".\r"},
    {"He left.\n", "He left", ".\n"},
    {"Wait... now", "Wait", "..."},
    // An ellipsis is whole, with what closes it and the line end: "..."
    // before a quote at a line's end, four dots, the ellipsis character
    // (UTF-8) as its three dots.
    {"next week...\"\nHas", "next week", "...\"\n"},
    {"made....\nSee", "made", "....\n"},
    {"a bulb...)\nNext", "a bulb", "...)\n"},
    {"He waited \xE2\x80\xA6\nThen", "He waited ", "\xE2\x80\xA6\n"},
    {"Wait\xE2\x80\xA6 now", "Wait", "\xE2\x80\xA6"},
    {"Wait\xE2\x80\xA6\"\nNow", "Wait", "\xE2\x80\xA6\"\n"},
    {"She said \"Go.\" Then", "She said \"Go", ".\""},
    {"Why?)\nNext", "Why", "?)\n"},
    {"He said: yes", nullptr, ""},
    {"Items:\nmore", "Items", ":\n"},
    {"Items:\r\nmore", "Items", ":\r\n"},
    {"Items:", "Items", ":"},
    {"one; two", "one", ";"},
    {"one;two", nullptr, ""},
    {"Hello.", "Hello", "."},
    {"Stop! now", "Stop", "!"},
    {"tab\tends? no", "tab\tends", "?"},
    {"No end here", nullptr, ""},
};

class SentenceEnd : public ::testing::Test {
  protected:
    // Must stay declared before `e`, because members are built in declaration order and `e` binds
    // to the engine that `started` creates.
    pipetest::StartedEngine started;
    CEngine& e = *started.engine;
};

TEST_F(SentenceEnd, EndsAndEndStrings) {
    for (const EndCase& c : kEnds) {
        char end[16];
        // A marker that lets a miss prove the buffer was never written.
        std::strcpy(end, "untouched");
        const char* p = e.FindSentenceEnd(c.text, end);
        if (!c.before) {
            EXPECT_EQ(p, nullptr) << c.text;
            EXPECT_STREQ(end, "untouched") << c.text;
            continue;
        }
        ASSERT_NE(p, nullptr) << c.text;
        // The pointer is at the first end character, so for "Hello." it lies at offset 5 and the
        // text before it is "Hello".
        EXPECT_EQ(std::string(c.text, static_cast<size_t>(p - c.text)), c.before) << c.text;
        EXPECT_STREQ(end, c.end) << c.text;
    }
}

TEST_F(SentenceEnd, NullTextHasNoEnd) {
    // As above, the marker shows that a null text writes nothing.
    char end[16] = "x";
    EXPECT_EQ(e.FindSentenceEnd(nullptr, end), nullptr);
    EXPECT_STREQ(end, "x");
}

TEST_F(SentenceEnd, SeparatorRunOfBlanksWinsOverALaterMark) {
    // With a width of 6, a run of six blanks is itself an end, and its end string is the blanks.
    e.SetSeparatorWidth(6);
    ASSERT_EQ(e.settings_block.separator_width(), 6);
    const std::string blanks(6, ' ');
    char end[16];
    const std::string text = "one" + blanks + "two. Three";
    const char* p = e.FindSentenceEnd(text.c_str(), end);
    ASSERT_NE(p, nullptr);
    // Offset 3 is the length of "one": the blank run comes before the later "." and wins.
    EXPECT_EQ(p - text.c_str(), 3);
    EXPECT_EQ(std::string(end), blanks);
    // A separator behind a rejected mark still ends the sentence.
    const std::string after_mark = "e.g. the" + blanks + "cat.";
    p = e.FindSentenceEnd(after_mark.c_str(), end);
    ASSERT_NE(p, nullptr);
    // Offset 8 is the length of "e.g. the": "e.g." is passed over and the run still ends the
    // sentence.
    EXPECT_EQ(p - after_mark.c_str(), 8);
    // Five blanks are no separator.
    const std::string five = "one     two";
    EXPECT_EQ(e.FindSentenceEnd(five.c_str(), end), nullptr);
}

TEST_F(SentenceEnd, TabEndsSentencesThroughTheSetter) {
    char end[16];
    const char* text = "a\tb";
    EXPECT_EQ(e.FindSentenceEnd(text, end), nullptr);
    // Tabs end nothing by default, as the first call shows; once set, a tab is an end and its end
    // string is "\t".
    e.SetTabEndsSentence(1);
    EXPECT_EQ(e.GetTabEndsSentence(), 1);
    EXPECT_EQ(e.FindSentenceEnd(text, end), text + 1);
    EXPECT_STREQ(end, "\t");
    e.SetTabEndsSentence(0);
    EXPECT_EQ(e.FindSentenceEnd(text, end), nullptr);
}

// The option on the command line and on an option line reaches the set.
TEST(TabOption, EndsSentencesInARun) {
    // "-\\T" switches tab ends on from the command line, "" leaves them off; the option lines
    // "{~-\\T-" and "{~-\\T" then switch them off and on within the run.
    for (const char* opts : {"-\\T", ""}) {
        SCOPED_TRACE(opts);
        pipetest::StartedEngine s({opts});
        const int before = s.engine->GetSentences();
        s.feed("Zorp blat\tflim glop.\n");
        // The tab splits the line into two sentences only when the option is on, i.e. when `opts`
        // is not empty.
        EXPECT_EQ(s.engine->GetSentences() - before, opts[0] ? 2 : 1);
        s.feed("{~-\\T-\n");
        const int off = s.engine->GetSentences();
        s.feed("Zorp blat\tflim glop.\n");
        EXPECT_EQ(s.engine->GetSentences() - off, 1);
        s.feed("{~-\\T\n");
        const int on = s.engine->GetSentences();
        s.feed("Zorp blat\tflim glop.\n");
        EXPECT_EQ(s.engine->GetSentences() - on, 2);
        s.engine->SetTabEndsSentence(0);
    }
}

// The second argument points at the period: for "Mr." it is index 2. Only a listed word standing
// whole before the mark counts, so "Smr.", "(Mr." and "x-Mr." give 0, "a Mr." gives 1, and a bare
// "." or "5." gives 0.
TEST_F(SentenceEnd, AbbreviationNeedsTheWholeListedWord) {
    struct Case {
        const char* text;
        int mark;
        short expected;
    } cases[] = {
        {"Mr.", 2, 1},  {"mrs.", 3, 1},  {"ft.", 2, 1}, {"v.", 1, 1}, {"Smr.", 3, 0},
        {"(Mr.", 3, 0}, {"a Mr.", 4, 1}, {".", 0, 0},   {"5.", 1, 0}, {"x-Mr.", 4, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(e.IsAbbreviation(c.text, c.text + c.mark), c.expected) << c.text;
}

}  // namespace
