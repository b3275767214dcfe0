// Searching and walking dictionaries built by the writer, in memory mode
// and in file mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "dict/dicfile.h"
#include "dict/search_mode.h"
#include "dict_fixture.h"
#include "text/codepage.h"

namespace {

using dictest::ScratchDir;

// The letters of an alphabet in index order.
std::string alphabet_letters(int n) {
    std::string s;
    if (n == 26) {
        for (char c = 'a'; c <= 'z'; ++c) s += c;
    } else if (n == 32) {
        for (int c = 0xA0; c <= 0xAF; ++c) s += static_cast<char>(c);
        for (int c = 0xE0; c <= 0xEF; ++c) s += static_cast<char>(c);
    } else {
        for (int i = 0; i < kLatinIndexCount; ++i) s += static_cast<char>(latin_index_order[i]);
    }
    return s;
}

// Entries that reach every kind of cell: one-letter words, words that stop
// at a separator, two and three letters, digits, letters at both ends of
// the alphabet, and one section long enough to cross several read blocks.
std::vector<std::string> fixture_entries(int n) {
    const std::string L = alphabet_letters(n);
    const auto w = [&](std::initializer_list<int> pos) {
        std::string s;
        for (int p : pos) s += L[static_cast<size_t>(p)];
        return s;
    };
    const int z = n - 1;
    std::vector<std::string> heads = {
        w({0}),
        w({1}),
        w({z}),
        w({0, 1}),
        w({0, 0}),
        w({0, z}),
        w({z, z}),
        w({0, 1, 2}),
        w({0, 1, 2, 3}),
        w({0, 1, z}),
        w({1, 0, 0, 0, 0}),
        w({z, 0, z}),
        w({2, 3}) + "-" + w({4}),
        w({2}) + " " + w({5, 6}),
        w({3, 4}) + "'" + w({1}),
        w({5, 6, 7}) + "." + w({8}),
        "12",
        "7",
        "3" + w({0, 1}),
        "4-" + w({2}),
    };
    if (n == 32) {
        // yo in every indexed place: it shares the cells of ye.
        heads.push_back(
            "\xF1"
            "\xA6");
        heads.push_back(
            "\xA5\xF1"
            "\xA0");
        heads.push_back(
            "\xA5\xA0"
            "\xF1");
    }
    std::vector<std::string> lines;
    for (size_t i = 0; i < heads.size(); ++i)
        lines.push_back(heads[i] + "*N entry " + std::to_string(i));
    // 60 entries of about 90 bytes in one section: several blocks long.
    for (int i = 0; i < 60; ++i) {
        lines.push_back(w({6, 7, 8}) + w({static_cast<int>(i % n)}) + std::to_string(i) + "*V " +
                        std::string(70, 'x') + std::to_string(i));
    }
    return lines;
}

std::vector<std::string> walk(DicFile* h) {
    std::vector<std::string> lines;
    for (char* line = dicfind(h, nullptr, 0); line != nullptr; line = dicnext(h)) {
        lines.push_back(line);
        if (lines.size() > 10000) break;
    }
    return lines;
}

class FixtureMatrix : public ::testing::TestWithParam<std::tuple<int, int, int>> {};

TEST_P(FixtureMatrix, EveryEntryFoundInBothModesAndWalkReturnsAll) {
    const auto [n, depth, version] = GetParam();
    ScratchDir dir;
    const std::vector<std::string> lines = fixture_entries(n);
    const std::string path =
        dictest::write_dictionary(dir, "f.dic", lines, dictest::options_for(n, depth, version));

    DicFile* mem = dicopen(path.c_str(), 1);
    DicFile* file = dicopen(path.c_str(), 0);
    ASSERT_NE(mem, nullptr);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(mem->whole_body, 1);
    EXPECT_EQ(file->whole_body, 0);

    for (const std::string& line : lines) {
        const std::string word = dictest::headword(line);
        const char* m = dicfind(mem, word.c_str(), 0);
        ASSERT_NE(m, nullptr) << "memory mode: " << word;
        EXPECT_EQ(std::string(m), line);
        const char* f = dicfind(file, word.c_str(), 0);
        ASSERT_NE(f, nullptr) << "file mode: " << word;
        EXPECT_EQ(std::string(f), line);
    }

    std::vector<std::string> expected = lines;
    std::sort(expected.begin(), expected.end());
    for (DicFile* h : {mem, file}) {
        std::vector<std::string> got = walk(h);
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, expected) << (h == mem ? "memory walk" : "file walk");
    }

    EXPECT_EQ(LetterNumberX(file, 0), static_cast<int32_t>(lines.size()));
    if (version > 0x210) {
        ASSERT_NE(file->letters, nullptr);
        int32_t total = 0;
        for (int a = 0; a < n; ++a) total += file->letters[2 * a + 1];
        EXPECT_EQ(total, static_cast<int32_t>(lines.size()));
        EXPECT_EQ(LetterOffsetX(file, alphabet_letters(n)[0]),
                  kDicHeaderSize);  // the body's first entry
    } else {
        EXPECT_EQ(file->letters, nullptr);
        EXPECT_EQ(LetterOffsetX(file, alphabet_letters(n)[0]), -1);
    }
    dicclose(mem);
    dicclose(file);
}

INSTANTIATE_TEST_SUITE_P(AllLayouts, FixtureMatrix,
                         ::testing::Combine(::testing::Values(26, 32, 43), ::testing::Values(2, 3),
                                            ::testing::Values(0x210, 0x211)));

class BothModes : public ::testing::TestWithParam<int> {
  protected:
    DicFile* open(const std::vector<std::string>& lines, DictWriterOptions options) {
        path_ = dictest::write_dictionary(dir_, "d.dic", lines, options);
        DicFile* h = dicopen(path_.c_str(), static_cast<int16_t>(GetParam()));
        EXPECT_NE(h, nullptr);
        if (h != nullptr) {
            EXPECT_EQ(h->whole_body, GetParam() == 1 ? 1 : 0);
        }
        return h;
    }
    ScratchDir dir_;
    std::string path_;
};

TEST_P(BothModes, ExactSearchNeedsTheWholeHeadwordPrefixSearchDoesNot) {
    DicFile* h =
        open({"cat*N cat", "category*N category", "cart*N cart"}, dictest::options_for(26, 2));
    ASSERT_NE(h, nullptr);
    struct Case {
        const char* word;
        int16_t mode;
        const char* expected;
    } cases[] = {
        {"cat", 0, "cat*N cat"},
        {"cate", 0, nullptr},
        {"cate", 1, "category*N category"},
        {"category", 0, "category*N category"},
        {"car", 1, "cart*N cart"},
        {"ca", 0, nullptr},
    };
    for (const Case& c : cases) {
        const char* line = dicfind(h, c.word, c.mode);
        if (c.expected == nullptr) {
            EXPECT_EQ(line, nullptr) << c.word;
        } else {
            ASSERT_NE(line, nullptr) << c.word;
            EXPECT_STREQ(line, c.expected);
        }
        EXPECT_EQ(fw_dict_dic_errno(), 0);
    }
    dicclose(h);
}

TEST_P(BothModes, WordsWithoutACellAreRefusedNotRead) {
    DictWriterOptions en = dictest::options_for(26, 3);
    DicFile* h = open({"cat*N cat", "dog*N dog"}, en);
    ASSERT_NE(h, nullptr);
    const std::string long_word(120, 'c');
    const std::string long_word_81 = "c" + std::string(80, 'a');
    const char* refused[] = {
        "Cat",  // capital in an English dictionary
        "",     // empty
        "\xE1"
        "at",      // a byte outside a-z
        "c\x82t",  // ... in the second place
        "ca\x82",  // ... in the third place
        long_word.c_str(),
        "*",
    };
    for (const char* word : refused) {
        EXPECT_EQ(dicfind(h, word, 0), nullptr) << word;
        EXPECT_EQ(dicfind(h, word, 1), nullptr) << word;
        EXPECT_EQ(fw_dict_dic_errno(), 0);
    }
    // 81 characters is still a word; it is simply not there.
    EXPECT_EQ(dicfind(h, long_word_81.c_str(), 0), nullptr);
    EXPECT_STREQ(dicfind(h, "dog", 0), "dog*N dog");
    dicclose(h);
}

TEST_P(BothModes, WordsUpToTheLongestAcceptedLengthAreFound) {
    // Headwords of 80, 81 and 82 characters; the writer is told not to
    // refuse the last one.
    const std::string w80 = "ca" + std::string(78, 'x');
    const std::string w81 = w80 + "y";
    const std::string w82 = w81 + "z";
    DictWriterOptions o = dictest::options_for(26, 3);
    o.check_lengths = false;
    DicFile* h = open({w80 + "*N eighty", w81 + "*N eighty-one", w82 + "*N eighty-two"}, o);
    ASSERT_NE(h, nullptr);
    struct Case {
        const std::string* word;
        int16_t mode;
        const char* expected;  // the text after the headword's '*', null: nothing
    } cases[] = {
        {&w80, 0, "N eighty"},     {&w81, 0, "N eighty-one"},
        {&w81, 1, "N eighty-one"},  // the 82-character line begins with it too
        {&w82, 0, nullptr},         // longer than a search accepts: refused
        {&w82, 1, nullptr},
    };
    for (const Case& c : cases) {
        const char* line = dicfind(h, c.word->c_str(), c.mode);
        if (c.expected == nullptr) {
            EXPECT_EQ(line, nullptr) << c.word->size() << " mode " << c.mode;
        } else {
            ASSERT_NE(line, nullptr) << c.word->size() << " mode " << c.mode;
            EXPECT_EQ(std::string(line), *c.word + "*" + c.expected);
        }
        EXPECT_EQ(fw_dict_dic_errno(), 0);
    }
    dicclose(h);
}

TEST_P(BothModes, AnyByteLanguageRefusesBytesOutsideTheAlphabet) {
    // A language that accepts every byte still has only 26 letters.
    DictWriterOptions o = dictest::options_for(26, 2);
    o.language = "XX";
    DicFile* h = open({"ab*N ab", "zz*N zz"}, o);
    ASSERT_NE(h, nullptr);
    for (const char* word : {"\x01"
                             "b",
                             "a\xFF", "{b", "`", "\x80\x80\x80"}) {
        EXPECT_EQ(dicfind(h, word, 1), nullptr);
    }
    EXPECT_STREQ(dicfind(h, "zz", 0), "zz*N zz");
    dicclose(h);
}

TEST_P(BothModes, YoIsFoundInARussianDictionary) {
    DicFile* h =
        open({"\xF1\xAB\xAA\xA0*N fir", "\xA5\xAB\xAA\xA0*N other"}, dictest::options_for(32, 3));
    ASSERT_NE(h, nullptr);
    EXPECT_STREQ(dicfind(h, "\xF1\xAB\xAA\xA0", 0), "\xF1\xAB\xAA\xA0*N fir");
    EXPECT_STREQ(dicfind(h, "\xA5\xAB\xAA\xA0", 0), "\xA5\xAB\xAA\xA0*N other");
    // Capital Yo is not a small letter.
    EXPECT_EQ(dicfind(h, "\xF0\xAB", 0), nullptr);
    dicclose(h);
}

TEST_P(BothModes, DigitWordsLiveInTheFirstGroupWithOneLetterEntries) {
    DicFile* h =
        open({"b*D b", "12*H twelve", "bee*N bee", "zoo*N zoo"}, dictest::options_for(43, 3));
    ASSERT_NE(h, nullptr);
    EXPECT_STREQ(dicfind(h, "12", 0), "12*H twelve");
    if (!h->whole_body) {
        unsigned char letters[3];
        ASSERT_EQ(dic_word_letters(h->language, h->alphabet, h->depth, "12", letters), 1);
        int a, b, c;
        EXPECT_EQ(OffsetX(h, letters, &a, &b, &c), GetDataX3(h, 4, 43, 43));  // 'b' is position 4
        EXPECT_EQ(a, 4);
    }
    dicclose(h);
}

TEST_P(BothModes, LinesTooLongForABlockNeverLoopOrComeBackCut) {
    DictWriterOptions o = dictest::options_for(26, 2);
    o.check_lengths = false;
    const std::vector<std::string> lines = {
        "aa*N first",  "aab*N " + std::string(2046, 'y'), "aac*N " + std::string(5000, 'z'),
        "aad*N after", "aae*N " + std::string(2041, 'w'), "aaf*N last",
    };
    DicFile* h = open(lines, o);
    ASSERT_NE(h, nullptr);
    EXPECT_STREQ(dicfind(h, "aad", 0), "aad*N after");
    EXPECT_STREQ(dicfind(h, "aaf", 0), "aaf*N last");
    // A line that fills one block exactly, its line feed included, is found whole.
    const char* full_block = dicfind(h, "aae", 0);
    ASSERT_NE(full_block, nullptr);
    EXPECT_EQ(std::string(full_block), lines[4]);
    std::vector<std::string> seen = walk(h);
    if (h->whole_body) {
        EXPECT_EQ(seen, lines);  // memory mode holds every line whole
        EXPECT_EQ(std::string(dicfind(h, "aac", 0)), lines[2]);
    } else {
        // A line that does not fit a block is skipped whole, never cut.
        EXPECT_EQ(seen, (std::vector<std::string>{lines[0], lines[3], lines[4], lines[5]}));
        EXPECT_EQ(dicfind(h, "aac", 0), nullptr);
        EXPECT_EQ(dicfind(h, "aab", 0), nullptr);
    }
    dicclose(h);
}

INSTANTIATE_TEST_SUITE_P(MemoryAndFile, BothModes, ::testing::Values(1, 0),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return std::string(i.param == 1 ? "Memory" : "File");
                         });

// Lines of about 100 bytes, so that line 21 of a section crosses the first
// block end.
std::vector<std::string> hundred_byte_lines(const std::string& head, int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        std::string word = head + static_cast<char>('a' + i / 26) + static_cast<char>('a' + i % 26);
        std::string line = word + "*N ";
        line += std::string(99 - line.size(), 'q');
        lines.push_back(line);
    }
    return lines;
}

TEST(DicFileMode, LastLineOfASectionAcrossABlockEndComesBackWholeThenNull) {
    ScratchDir dir;
    std::vector<std::string> lines = hundred_byte_lines("mm", 21);
    lines.push_back("zz*N next section");
    const std::string path =
        dictest::write_dictionary(dir, "d.dic", lines, dictest::options_for(26, 2));
    DicFile* h = dicopen(path.c_str(), 0);
    ASSERT_NE(h, nullptr);
    std::vector<std::string> seen;
    for (char* line = dicfind(h, "mmaa", 0); line != nullptr; line = dicnext(h))
        seen.push_back(line);
    EXPECT_EQ(seen, std::vector<std::string>(lines.begin(), lines.begin() + 21));
    EXPECT_EQ(dicnext(h), nullptr);
    // The straddling line is found whole by an exact search too.
    EXPECT_EQ(std::string(dicfind(h, dictest::headword(lines[20]).c_str(), 0)), lines[20]);
    dicclose(h);
}

TEST(DicFileMode, AKeyCutByTheBlockEndIsStillFound) {
    // Move the line feed before "mmzz" across the block end one byte at a
    // time, so that every split of the key "\nmmzz*" between two reads occurs.
    for (int lf_at = 2040; lf_at <= 2050; ++lf_at) {
        ScratchDir dir;
        std::vector<std::string> lines = hundred_byte_lines("mm", 20);  // 2000 bytes
        std::string pad = "mmya*N ";
        pad += std::string(static_cast<size_t>(lf_at - 2000 - 1) - pad.size(), 'p');
        lines.push_back(pad);
        lines.push_back("mmzz*N target");
        const std::string path =
            dictest::write_dictionary(dir, "d.dic", lines, dictest::options_for(26, 2));
        DicFile* h = dicopen(path.c_str(), 0);
        ASSERT_NE(h, nullptr);
        ASSERT_EQ(GetDataX2(h, 12, 12) + lf_at, h->index_offset - 14) << "layout of the fixture";
        const char* line = dicfind(h, "mmzz", 0);
        ASSERT_NE(line, nullptr) << "line feed at " << lf_at;
        EXPECT_STREQ(line, "mmzz*N target");
        dicclose(h);
    }
}

TEST(DicFileMode, SearchModesChooseHowFarTheSectionRuns) {
    ScratchDir dir;
    const std::vector<std::string> lines = {"ca*N ca", "cab*N cab", "cat*N cat", "cb*N cb",
                                            "da*N da"};
    const std::string path =
        dictest::write_dictionary(dir, "d.dic", lines, dictest::options_for(26, 3));
    DicFile* h = dicopen(path.c_str(), 0);
    ASSERT_NE(h, nullptr);
    const auto walk_from = [&](const char* word, int16_t mode) {
        std::vector<std::string> seen;
        for (char* line = dicfind(h, word, mode); line != nullptr; line = dicnext(h))
            seen.push_back(line);
        return seen;
    };
    // Mode 1: the section of "ca" without a third letter only.
    EXPECT_EQ(walk_from("ca", 1), (std::vector<std::string>{"ca*N ca"}));
    // Mode 2: the whole group "ca".
    EXPECT_EQ(walk_from("ca", 2), (std::vector<std::string>{"ca*N ca", "cab*N cab", "cat*N cat"}));
    // Mode -1: on to the end of the body.
    EXPECT_EQ(walk_from("ca", -1), lines);
    dicclose(h);
}

TEST(DicMemoryMode, BodyEndingInALineFeedGivesOneEmptyLineThenNull) {
    ScratchDir dir;
    std::vector<unsigned char> image =
        dictest::build_image({"ab*N ab", "cd*N cd"}, dictest::options_for(26, 2));
    // Put one line feed after the last line: the index moves up by one byte.
    const int32_t index_offset = dictest::field_i32(image, dichdr::kIndexOffset);
    image.insert(image.begin() + index_offset, '\n');
    dic_put_i32(image.data() + dichdr::kIndexOffset, index_offset + 1);
    dic_put_i32(image.data() + dichdr::kMinSize, static_cast<int32_t>(image.size()));
    const std::string path = dir.file("d.dic");
    dictest::write_image(path, image);
    DicFile* h = dicopen(path.c_str(), 1);
    ASSERT_NE(h, nullptr);
    ASSERT_STREQ(dicfind(h, "cd", 0), "cd*N cd");
    const char* empty = dicnext(h);
    ASSERT_NE(empty, nullptr);
    EXPECT_STREQ(empty, "");
    EXPECT_EQ(dicnext(h), nullptr);
    EXPECT_EQ(dicnext(h), nullptr);
    // The line feeds taken for line ends are back: the first line is whole.
    EXPECT_STREQ(dicfind(h, "ab", 0), "ab*N ab");
    EXPECT_STREQ(dicnext(h), "cd*N cd");
    dicclose(h);
}

TEST(DicMemoryMode, TheLastLineIsReturnedOnce) {
    ScratchDir dir;
    const std::string path = dictest::write_dictionary(dir, "d.dic", {"ab*N ab", "cd*N cd"},
                                                       dictest::options_for(26, 2));
    DicFile* h = dicopen(path.c_str(), 1);
    ASSERT_NE(h, nullptr);
    EXPECT_STREQ(dicfind(h, "cd", 0), "cd*N cd");
    EXPECT_EQ(dicnext(h), nullptr);
    dicclose(h);
}

TEST(DicOpen, ModesChooseMemoryOrFile) {
    ScratchDir dir;
    const std::string small =
        dictest::write_dictionary(dir, "s.dic", {"ab*N ab"}, dictest::options_for(26, 2));
    std::vector<std::string> many;
    for (int i = 0; i < 800; ++i)
        many.push_back("ab" + std::to_string(i) + "*N " + std::string(80, 'k'));
    const std::string big =
        dictest::write_dictionary(dir, "b.dic", many, dictest::options_for(26, 2));
    struct Case {
        const std::string* path;
        int16_t mode;
        uint8_t stored_mode;
        uint8_t whole;
    } cases[] = {
        {&small, 1, 1, 1}, {&small, 6, 1, 1}, {&small, 0, 0, 0}, {&small, 2, 2, 0},
        {&small, 9, 9, 0}, {&big, 1, 0, 0},   {&big, 6, 2, 0},
    };
    for (const Case& c : cases) {
        DicFile* h = dicopen(c.path->c_str(), c.mode);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->mode, c.stored_mode) << "mode " << c.mode;
        EXPECT_EQ(h->whole_body, c.whole) << "mode " << c.mode;
        EXPECT_EQ(h->fd < 0, c.whole == 1);
        const std::string word = c.path == &small ? "ab" : "ab799";
        EXPECT_NE(dicfind(h, word.c_str(), 0), nullptr);
        dicclose(h);
    }
    dicclose(nullptr);
    EXPECT_EQ(fw_dict_dic_errno(), 0);
}

// What a file-mode search leaves behind: the lines of the walk from the
// line found, and the buffer and read position after the search itself.
struct SearchTrace {
    std::vector<std::string> lines;
    int64_t read_pos = 0;
    int32_t remaining = 0;
    std::string buffer;
    int16_t error = 0;
    bool operator==(const SearchTrace&) const = default;
};

SearchTrace trace_search(DicFile* h, const char* word, int16_t mode) {
    SearchTrace t;
    char* line = dicfind(h, word, mode);
    t.error = fw_dict_dic_errno();
    t.read_pos = h->read_pos;
    t.remaining = h->remaining;
    if (h->buffer != nullptr) t.buffer.assign(h->buffer, static_cast<size_t>(h->fill));
    for (; line != nullptr && t.lines.size() < 200; line = dicnext(h)) t.lines.push_back(line);
    return t;
}

// Replaces the first `from` in the body of the image by `to` (as long).
void patch_body(std::vector<unsigned char>& image, const std::string& from, const std::string& to) {
    ASSERT_EQ(from.size(), to.size());
    const auto it =
        std::search(image.begin() + kDicHeaderSize, image.end(), from.begin(), from.end());
    ASSERT_NE(it, image.end()) << from;
    std::copy(to.begin(), to.end(), it);
}

// Searches of a file-mode dictionary whose body is kept in memory, with
// sections scanned or indexed by headword and answers kept by word, end as
// the block by block reads of the file do: the same lines found and walked,
// the same block left in the buffer and the same read position, for every
// search mode, found or not, and again when the answer was kept.
TEST(DicFileMode, KeptBodyAndIndexSearchAsTheBlockReadsDo) {
    std::vector<std::string> blocks = hundred_byte_lines("mm", 60);  // three blocks
    blocks.insert(blocks.begin(), "ma*N before");
    blocks.push_back("mn*N after");
    // A section of one block exactly (20 lines of 100 bytes and one of 48),
    // so that a search that finds nothing ends on a full block.
    std::vector<std::string> one_block = hundred_byte_lines("mm", 20);
    one_block.push_back("mmzy*N " + std::string(40, 'r'));
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        int depth;
        // Byte patches of the built body (same length), for layouts the
        // writer does not make: a headword twice, a line without '*'.
        std::vector<std::pair<std::string, std::string>> patches;
        std::vector<std::string> words;
    } cases[] = {
        {"lines across block ends",
         blocks,
         2,
         {},
         {"ma", "mmaa", "mmau", "mmav", "mmbh", "mmch", "mmzz", "mm", "mmb", "mn", "mmaa*", "m"}},
        {"lines longer than a block",
         {"aa*N first", "aab*N " + std::string(2046, 'y'), "aac*N " + std::string(5000, 'z'),
          "aad*N after", "aae*N " + std::string(2041, 'w'), "aaf*N last"},
         2,
         {},
         {"aa", "aab", "aac", "aad", "aae", "aaf", "aag"}},
        {"a section of one block", one_block, 2, {}, {"mmaa", "mmzy", "mmzz", "mm", "mmz"}},
        // Sections by three letters: a whole two-letter group (a prefix
        // search of a short word) and the three-letter sections inside it.
        {"three-letter sections",
         {"ab*N", "abc*N one", "abcd*N two", "abd*N three", "abz*N four", "ac*N five", "b*N six",
          "bcd*N seven", "bce*N eight"},
         3,
         {},
         {"ab", "abc", "abcd", "abd", "abe", "abz", "ac", "b", "bc", "bcd", "bce", "a", "c",
          // a separator in third place; a byte outside the alphabet, twice
          "ab-c", "abCd", "abCe"}},
        {"a headword twice and a line without its '*'",
         {"cab*N one", "cac*N two", "cad*N three", "cae*N four", "caf*N five"},
         2,
         {{"cad*N", "cab*N"}, {"cae*N", "caeXN"}},
         {"cab", "cac", "cad", "cae", "caeXN", "caf", "ca"}},
        // Still in order: a line without '*' holding just the headword of
        // the line after it.
        {"a line without its '*' before its headword with one",
         {"cab*N one", "cac*N two", "cad*N three"},
         2,
         {{"cac*N two", "cac\ncac*N"}},
         {"cab", "cac", "cac*", "cad", "ca", "cacc"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        DictWriterOptions o = dictest::options_for(26, c.depth);
        o.check_lengths = false;
        std::vector<unsigned char> image = dictest::build_image(c.lines, o);
        for (const auto& [from, to] : c.patches) patch_body(image, from, to);
        const std::string path = dir.file("d.dic");
        dictest::write_image(path, image);
        DicFile* kept = dicopen(path.c_str(), 0);
        DicFile* plain = dicopen(path.c_str(), 0);
        ASSERT_NE(kept, nullptr);
        ASSERT_NE(plain, nullptr);
        for (int round = 0; round < 2; ++round) {  // the second round reads what the first kept
            for (const std::string& word : c.words) {
                for (const int16_t mode : {0, 1, 2, -1}) {
                    SCOPED_TRACE(word + " mode " + std::to_string(mode));
                    const SearchTrace fast = trace_search(kept, word.c_str(), mode);
                    fwsearch::set_plain(true);
                    const SearchTrace slow = trace_search(plain, word.c_str(), mode);
                    fwsearch::set_plain(false);
                    // The kept sections are looked at as they are first
                    // searched: a line without its '*' is found damaged
                    // there, and a damaged dictionary answers nothing more.
                    if (kept->damaged) {
                        EXPECT_TRUE(fast.lines.empty());
                        continue;
                    }
                    EXPECT_EQ(fast.lines, slow.lines);
                    EXPECT_TRUE(fast == slow);
                }
            }
        }
        EXPECT_NE(kept->body, nullptr);
        EXPECT_EQ(plain->body, nullptr);
        dicclose(kept);
        dicclose(plain);
    }
}

}  // namespace
