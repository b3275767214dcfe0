/*
 * Checks CStrLex, a tokenizer that splits a string at runs of delimiter bytes. First starts a walk
 * and Next continues it, each returning a pointer to the token inside the text and, when given a
 * buffer, copying the token cut to a size; LastBegin, LastEnd and LastLen describe the token just
 * found. The delimiter set comes from the constructor or SetPic, where null means blanks and an
 * empty set means none.
 */
#include "text/strlex.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Every token of a walk, as the copies in the buffer.
std::vector<std::string> walk(CStrLex& lex, const char* text) {
    std::vector<std::string> out;
    char tok[64];
    for (char* p = lex.First(text, tok); p; p = lex.Next(tok)) out.push_back(tok);
    return out;
}

// Runs of delimiters at the start, in between or at the end never give empty tokens, as ",,a
// b;;c," shows with two delimiters.
TEST(StrLex, WalksTokensBetweenDelimiterRuns) {
    struct Case {
        const char* pic;  // null: the default set
        const char* text;
        std::vector<std::string> tokens;
    } cases[] = {
        {nullptr, "  one\ttwo  ", {"one", "two"}},
        {nullptr, "one two", {"one", "two"}},
        {nullptr, "a\r\nb\fc\vd", {"a", "b", "c", "d"}},
        {nullptr, "", {}},
        {nullptr, " \t\r\n\f\v", {}},
        {nullptr, "single", {"single"}},
        {",;", ",,a b;;c,", {"a b", "c"}},
        {"*", "x*y", {"x", "y"}},
        {"", "no delimiters at all", {"no delimiters at all"}},
    };
    for (const Case& c : cases) {
        CStrLex lex(c.pic);
        EXPECT_EQ(walk(lex, c.text), c.tokens) << "text [" << c.text << "]";
    }
}

TEST(StrLex, PositionsAndLengthOfTheLastToken) {
    const char text[] = "  one\ttwo  ";
    CStrLex lex;
    char tok[16];
    // First returns the token's start in the text, not the copy; LastEnd points at the delimiter
    // after it, 2 + 3 = 5.
    ASSERT_EQ(lex.First(text, tok), text + 2);
    EXPECT_EQ(lex.LastEnd(), text + 5);
    EXPECT_EQ(lex.LastLen(), 3);
    ASSERT_EQ(lex.Next(tok), text + 6);
    EXPECT_STREQ(tok, "two");
    EXPECT_EQ(lex.LastBegin(), text + 6);
    EXPECT_EQ(lex.LastEnd(), text + 9);
    EXPECT_EQ(*lex.LastEnd(), ' ');
    // Once the walk is done, both positions are reset to null.
    EXPECT_EQ(lex.Next(tok), nullptr);
    EXPECT_EQ(lex.LastBegin(), nullptr);
    EXPECT_EQ(lex.LastEnd(), nullptr);
}

TEST(StrLex, TokenAtTheEndLeavesNoEndAndWalkStaysOver) {
    const char text[] = "one four";
    CStrLex lex;
    char tok[16];
    lex.First(text, tok);
    ASSERT_EQ(lex.Next(tok), text + 4);
    // A token that runs to the end of the text has no end pointer, though its length is still 4.
    EXPECT_EQ(lex.LastEnd(), nullptr);
    EXPECT_EQ(lex.LastLen(), 4);
    // Next keeps returning null after the end and empties the buffer on each call, until First
    // starts a new walk.
    for (int i = 0; i < 3; ++i) {
        std::strcpy(tok, "junk");
        EXPECT_EQ(lex.Next(tok), nullptr);
        EXPECT_STREQ(tok, "") << "call " << i;
        EXPECT_EQ(lex.LastBegin(), nullptr);
    }
    // A new walk starts again.
    EXPECT_EQ(lex.First(text, tok), text);
    EXPECT_STREQ(tok, "one");
}

TEST(StrLex, NothingToFind) {
    CStrLex fresh;
    char tok[8] = "junk";
    EXPECT_EQ(fresh.Next(tok), nullptr);
    EXPECT_STREQ(tok, "");
    EXPECT_EQ(fresh.LastLen(), 0);

    for (const char* text : {"", "   \t"}) {
        CStrLex lex;
        lex.First("seed", tok);
        // First on empty or blank-only text clears what the previous walk left.
        EXPECT_EQ(lex.First(text, tok), nullptr);
        EXPECT_EQ(lex.LastBegin(), nullptr);
        EXPECT_EQ(lex.LastEnd(), nullptr);
        EXPECT_EQ(lex.Next(tok), nullptr);
    }
    CStrLex lex;
    EXPECT_EQ(lex.First(nullptr, tok), nullptr);
}

TEST(StrLex, SetPicChangesDelimitersForTheRestOfTheWalk) {
    const char text[] = "a,b c,d";
    CStrLex lex(",");
    char tok[8];
    lex.First(text, tok);
    EXPECT_STREQ(tok, "a");
    // The comma that ended "a" is still unread, so under the new set it leads the next token.
    lex.SetPic(nullptr);  // the default set: blanks, no comma
    lex.Next(tok);
    EXPECT_STREQ(tok, ",b");
    lex.Next(tok);
    EXPECT_STREQ(tok, "c,d");
}

TEST(StrLex, NullBufferWalksWithoutCopying) {
    const char text[] = "alpha beta";
    CStrLex lex;
    // Without a buffer the walk still advances and records lengths; Next(nullptr, 0) is the
    // explicit form of the same call.
    EXPECT_EQ(lex.First(text), text);
    EXPECT_EQ(lex.LastLen(), 5);
    EXPECT_EQ(lex.Next(nullptr, 0), text + 6);
    EXPECT_EQ(lex.LastLen(), 4);
    EXPECT_EQ(lex.Next(), nullptr);
}

// A token longer than the caller's buffer is cut there; the walk and the
// reported length are those of the whole token.
TEST(StrLex, LongTokenIsCutToTheBuffer) {
    std::string text = std::string(300, 'x') + " y";
    CStrLex lex;
    char tok[8];
    tok[7] = 'G';
    // The copy keeps size - 1 bytes and a NUL, while LastLen and the next position follow the full
    // 300-byte token.
    ASSERT_EQ(lex.First(text.c_str(), tok, 5), text.c_str());
    EXPECT_STREQ(tok, "xxxx");
    EXPECT_EQ(tok[7], 'G');
    EXPECT_EQ(lex.LastLen(), 300);
    EXPECT_EQ(lex.Next(tok), text.c_str() + 301);
    EXPECT_STREQ(tok, "y");

    // A size of 0 copies nothing, not even the NUL.
    char none[2] = {'Q', 'Q'};
    lex.First(text.c_str(), none, 0);
    EXPECT_EQ(none[0], 'Q');
}

TEST(StrLex, HugeTokenLengthSaturates) {
    std::string text(40000, 'z');
    CStrLex lex;
    ASSERT_NE(lex.First(text.c_str()), nullptr);
    // A token of 40000 bytes does not fit int16_t, so its length is reported as INT16_MAX.
    EXPECT_EQ(lex.LastLen(), INT16_MAX);
}

}  // namespace
