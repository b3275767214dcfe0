// The file layout: header checks and rewrite, index sizes and cell
// arithmetic, section lengths, letter positions, hostile headers.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "dict/dicfile.h"
#include "dict_fixture.h"

namespace {

using dictest::ScratchDir;
using Image = std::vector<unsigned char>;

// Six entries on a 26-letter, depth-3 index; passing 0x211 builds the variant that the listing and
// cut-short tests show carrying a letter table.
Image sample_image(uint16_t version = 0x210) {
    return dictest::build_image({"a*D a", "ab*N ab", "abc*N abc", "b*D b", "ba*N ba", "zz*N zz"},
                                dictest::options_for(26, 3, version));
}

// The caller keeps offset plus 4 inside the image.
void set_i32(Image& image, int offset, int32_t v) { dic_put_i32(image.data() + offset, v); }

// Cell count is alphabet × (alphabet+1)^(depth−1), four bytes each: the first letter has only real
// positions, later letters one extra "none" position; 26 at depth 2 gives 26×27 = 702 cells, 2808
// bytes. Alphabets without a layout, such as 30 or 0, give 0.
TEST(DicLayout, IndexSizesOfEveryAlphabetAndDepth) {
    struct Case {
        int alphabet, depth;
        int32_t bytes;
    } cases[] = {
        {26, 2, 2808}, {26, 3, 75816},  {32, 2, 4224}, {32, 3, 139392},
        {43, 2, 7568}, {43, 3, 332992}, {26, 5, 2808},  // any depth but 3 counts as 2
        {30, 2, 0},    {0, 3, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dic_index_cells(c.alphabet, c.depth) * 4, c.bytes)
            << c.alphabet << "/" << c.depth;
    }
    // The signature ends in a NUL right at its length and holds no earlier NUL.
    EXPECT_EQ(kDicSignature[kDicSignatureLength], 0);
    EXPECT_EQ(std::strlen(kDicSignature), static_cast<size_t>(kDicSignatureLength));
}

// With 32 letters, position 32 means "no letter", so (a,b,c) maps to (a×33+b)×33+c: (0,1,32) gives
// 65, and (31,32,32) gives 34847, the last of 34848 cells. A first letter of 32, a negative letter
// or 33 anywhere has no cell and gives -1.
TEST(DicLayout, CellArithmeticAndOutOfRangeLetters) {
    // A handle with a depth-3, 32-letter index whose cells hold their own numbers.
    std::vector<int32_t> cells(static_cast<size_t>(dic_index_cells(32, 3)));
    for (size_t i = 0; i < cells.size(); ++i) cells[i] = static_cast<int32_t>(i);
    DicFile h{};
    h.alphabet = 32;
    h.depth = 3;
    h.index = cells.data();
    EXPECT_EQ(GetDataX3(&h, 0, 1, 32), 65);  // a-b-(none)
    EXPECT_EQ(GetDataXFile(&h, 31, 32, 32), static_cast<int32_t>(cells.size()) - 1);
    EXPECT_EQ(GetDataX2(&h, 1, 0), 33);
    for (auto bad : {std::vector<int>{32, 0, 0}, {-1, 0, 0}, {0, 33, 0}, {0, 0, 33}, {0, -5, 0}}) {
        EXPECT_EQ(GetDataX3(&h, bad[0], bad[1], bad[2]), -1);
    }
    // A depth-2 index is smaller: a depth-3 cell number beyond it is no cell.
    h.depth = 2;
    // At depth 3 numbering (5,0,0) would be 5×33×33 = 5445, past the 1056 cells of a 32-letter
    // depth-2 index.
    EXPECT_EQ(GetDataX3(&h, 5, 0, 0), -1);
    h.alphabet = 30;
    // An alphabet without a layout has no cells, so even (0,0) gives -1.
    EXPECT_EQ(GetDataX2(&h, 0, 0), -1);
    // No in-memory index: the Get forms give 0 and the Set forms do nothing.
    EXPECT_EQ(GetDataXMem(&h, 0, 0, 0), 0);
    // With mem_index unset this only has to return without writing anywhere; there is nothing to
    // check.
    SetDataXMem(&h, 0, 0, 0, 7);
}

// Depth 2 ignores the third letter, so (0,26,9) at 26 letters is cell 0×27+26 = 26; depth 3 gives
// (1,2,3) the cell (27+2)×27+3 = 786.
TEST(DicLayout, InMemoryIndexUsesTheSameCellsAsTheFileIndex) {
    struct Case {
        int alphabet, depth;
        int a, b, c;
        int32_t cell;  // -1: no cell, nothing written and 0 read back
    } cases[] = {
        {26, 2, 0, 26, 9, 26},
        {26, 2, 25, 0, 0, 25 * 27},
        {26, 3, 1, 2, 3, (27 + 2) * 27 + 3},
        {32, 3, 0, 1, 32, 65},
        {43, 2, 42, 43, 0, 42 * 44 + 43},
        {43, 3, 42, 43, 43, dic_index_cells(43, 3) - 1},
        {26, 2, 26, 0, 0, -1},
        {26, 3, 0, 27, 0, -1},
        {32, 3, 0, 0, 33, -1},
        {26, 2, -1, 0, 0, -1},
    };
    for (const Case& c : cases) {
        // The buffer starts all zero, so counting 77s afterwards shows exactly how many cells one
        // write touched.
        std::vector<int32_t> mem(static_cast<size_t>(dic_index_cells(c.alphabet, c.depth)), 0);
        DicFile h{};
        h.alphabet = static_cast<int16_t>(c.alphabet);
        h.depth = static_cast<int16_t>(c.depth);
        h.mem_index = mem.data();
        SetDataXMem(&h, c.a, c.b, c.c, 77);
        const int written = static_cast<int>(std::count(mem.begin(), mem.end(), 77));
        EXPECT_EQ(written, c.cell >= 0 ? 1 : 0) << c.alphabet << "/" << c.depth;
        if (c.cell >= 0) {
            EXPECT_EQ(mem[static_cast<size_t>(c.cell)], 77) << c.alphabet << "/" << c.depth;
        }
        EXPECT_EQ(GetDataXMem(&h, c.a, c.b, c.c), c.cell >= 0 ? 77 : 0);
        // The file index of the same layout reads the same cell.
        h.index = mem.data();
        EXPECT_EQ(GetDataXFile(&h, c.a, c.b, c.c), c.cell >= 0 ? 77 : -1);
    }
}

// A character outside the alphabet gives the alphabet size: 'A' or '{' in 26 gives 26, 0xF0 or 'a'
// in 32 gives 32. The 32-letter positions are not in code order: 0xE0 is 16 and 0xF1 is 5.
TEST(DicLayout, LetterPositions) {
    struct Case {
        int ch, alphabet, expected;
    } cases[] = {
        {'a', 26, 0},   {'z', 26, 25}, {'A', 26, 26},  {0xE1, 26, 26}, {'{', 26, 26},
        {0xA0, 32, 0},  {0xA1, 32, 1}, {0xE0, 32, 16}, {0xEF, 32, 31}, {0xF1, 32, 5},
        {0xF0, 32, 32}, {'a', 32, 32}, {'a', 43, 0},   {0x9C, 43, 27}, {'A', 43, 43},
        {0xE1, 43, 32}, {'z', 43, 42},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Index0(c.ch, nullptr, c.alphabet), c.expected)
            << std::hex << c.ch << " in " << std::dec << c.alphabet;
    }
    // Index1 likewise gives the alphabet size for a separator, a digit or NUL.
    EXPECT_EQ(Index1('-', nullptr, 43), 43);
    EXPECT_EQ(Index1('7', nullptr, 26), 26);
    EXPECT_EQ(Index1(0, nullptr, 32), 32);
    EXPECT_EQ(Index1('c', nullptr, 26), 2);
    // NUL counts as a valid letter here, while '*' and the apostrophe do not.
    EXPECT_EQ(IsValidLetterForIndex1('*'), 0);
    EXPECT_EQ(IsValidLetterForIndex1('\''), 0);
    EXPECT_EQ(IsValidLetterForIndex1(0), 1);
    // A word begin needs a lowercase first letter and a second character, which may be '-' or '*';
    // a lone "a" or a capital first letter fails.
    EXPECT_EQ(IsValidWordBegin("ab"), 1);
    EXPECT_EQ(IsValidWordBegin("a-"), 1);
    EXPECT_EQ(IsValidWordBegin("a*"), 1);
    EXPECT_EQ(IsValidWordBegin("a"), 0);
    EXPECT_EQ(IsValidWordBegin("Ab"), 0);
}

// Scanning all 256 codes shows that valid_char1 holds for digits alone, while valid_char holds for
// exactly the 23 listed separators besides digits: the count matches and each listed one passes.
TEST(DicLayout, SeparatorAndWordBeginTests) {
    const std::string separators = ".-/& ~():[]\"%$#@+=;<>,'";
    ASSERT_EQ(separators.size(), 23u);
    int count = 0;
    for (int ch = 0; ch < 256; ++ch) {
        const bool digit = ch >= '0' && ch <= '9';
        EXPECT_EQ(fw_dict_is_valid_char1(ch), digit ? 1 : 0);
        if (fw_dict_is_valid_char(ch) && !digit) ++count;
    }
    EXPECT_EQ(count, 23);
    for (char c : separators) EXPECT_EQ(fw_dict_is_valid_char(c), 1) << c;
    EXPECT_EQ(fw_dict_is_valid_en_word_begin("\x8E"
                                             "x"),
              1);  // OEM A-umlaut
    EXPECT_EQ(fw_dict_is_valid_en_word_begin("9"), 1);
    EXPECT_EQ(fw_dict_is_valid_en_word_begin("-a"), 0);
    EXPECT_EQ(fw_dict_is_valid_ru_word_begin("\x80"), 1);
    EXPECT_EQ(fw_dict_is_valid_ru_word_begin("a"), 0);
}

// The letters come back as raw character codes, not positions. A separator leaves 0 in its slot
// ("c-t" gives c, 0, t), a leading digit gives 0 ("1st" gives 0, s, t), '*' ends the word, and a
// capital anywhere fails the whole word.
TEST(DicLayout, WordLettersAsASearchTakesThem) {
    struct Case {
        const char* language;
        int alphabet, depth;
        const char* word;
        int ok;
        unsigned char l0, l1, l2;
    } cases[] = {
        {"EN", 26, 3, "cat", 1, 'c', 'a', 't'},
        {"EN", 26, 2, "cat", 1, 'c', 'a', 0},
        {"EN", 26, 3, "c-t", 1, 'c', 0, 't'},  // the third letter is not used after a separator
        {"EN", 26, 3, "ca-", 1, 'c', 'a', 0},
        {"EN", 26, 3, "c", 1, 'c', 0, 0},
        {"EN", 26, 3, "1st", 1, 0, 's', 't'},
        {"EN", 26, 3, "Cat", 0, 0, 0, 0},
        {"EN", 26, 3, "cAt", 0, 0, 0, 0},
        {"EN", 26, 3, "caT", 0, 0, 0, 0},
        {"EN", 26, 3, "ca*", 1, 'c', 'a', 0},
        {"RU", 32, 3,
         "\xA0\xF1"
         "\xA1",
         1, 0xA0, 0xF1, 0xA1},
        {"RU", 32, 3,
         "\xA0"
         "b",
         0, 0, 0, 0},
        {"DE", 43, 3,
         "\x84"
         "b\xE1",
         1, 0x84, 'b', 0xE1},
        {"DE", 43, 3,
         "\x8E"
         "b",
         0, 0, 0, 0},  // capital A-umlaut
    };
    for (const Case& c : cases) {
        // The 9s show whether all three slots get written, since every expected value is 0 or a
        // letter code.
        unsigned char letters[3] = {9, 9, 9};
        EXPECT_EQ(dic_word_letters(c.language, c.alphabet, c.depth, c.word, letters), c.ok)
            << c.word;
        if (c.ok) {
            EXPECT_EQ(letters[0], c.l0) << c.word;
            EXPECT_EQ(letters[1], c.l1) << c.word;
            EXPECT_EQ(letters[2], c.l2) << c.word;
        }
    }
}

// ---- section lengths on a real file --------------------------------------

class SectionLength : public ::testing::Test {
  protected:
    // EXPECT rather than ASSERT, because ASSERT cannot return a value; each test checks the handle
    // again and closes it.
    DicFile* open(int depth, const std::vector<std::string>& lines) {
        path_ = dictest::write_dictionary(dir_, "s.dic", lines, dictest::options_for(26, depth));
        DicFile* h = dicopen(path_.c_str(), 0);
        EXPECT_NE(h, nullptr);
        return h;
    }
    ScratchDir dir_;
    std::string path_;
};

// Position 26 is "no letter", so the word "c" sits in cell (2,26,26) and "d" in (3,26,26).
TEST_F(SectionLength, OneLetterWordOnDepthThreeRunsToTheNextFirstLetter) {
    DicFile* h = open(3, {"c*D c", "ca*N ca", "cat*N cat", "d*D d"});
    ASSERT_NE(h, nullptr);
    const int32_t c_start = GetDataX3(h, 2, 26, 26);
    const int32_t d_start = GetDataX3(h, 3, 26, 26);
    ASSERT_GT(c_start, 0);
    ASSERT_GT(d_start, c_start);
    EXPECT_EQ(ArtLenX(h, 2, 26, 26, c_start), d_start - c_start);
    // "ca" without a third letter ends where "cat" begins.
    const int32_t ca = GetDataX3(h, 2, 0, 26);
    // 19 is the position of 't', so this is the start of "cat".
    EXPECT_EQ(ArtLenX(h, 2, 0, 26, ca), GetDataX3(h, 2, 0, 19) - ca);
    // Its whole group (c = -1) runs on to "d".
    EXPECT_EQ(ArtLenX(h, 2, 0, -1, ca), d_start - ca);
    dicclose(h);
}

TEST_F(SectionLength, OneLetterWordOnDepthTwoStopsAtTheFirstSecondLetter) {
    DicFile* h = open(2, {"c*D c", "ca*N ca", "d*D d"});
    ASSERT_NE(h, nullptr);
    const int32_t c_start = GetDataX2(h, 2, 26);
    // At depth 2 the one-letter "c" ends where cell (2,0), the "ca" section, begins.
    EXPECT_EQ(ArtLenX(h, 2, 26, 26, c_start), GetDataX2(h, 2, 0) - c_start);
    dicclose(h);
}

TEST_F(SectionLength, LastSectionRunsToTheEndOfTheBody) {
    DicFile* h = open(3, {"c*D c", "zzz*N zzz"});
    ASSERT_NE(h, nullptr);
    const int32_t z = GetDataX3(h, 25, 25, 25);
    // The body ends where the index begins, so the last section runs to index_offset.
    EXPECT_EQ(ArtLenX(h, 25, 25, 25, z), h->index_offset - z);
    // Letters out of range give an empty section instead of a long scan.
    EXPECT_EQ(ArtLenX(h, -7, 0, 0, 0), 0);
    EXPECT_EQ(ArtLenX(h, 0, 99, 0, 0), 0);
    dicclose(h);
}

// ---- header checks --------------------------------------------------------

struct HeaderCase {
    // Used as the suffix of each instance's test name.
    const char* name;
    // Edits the freshly built image before it is written.
    std::function<void(Image&)> damage;
    int16_t open_result;    // dicopen: 0 opens
    int16_t header_result;  // dic_open_file_header
};

class HeaderRejection : public ::testing::TestWithParam<HeaderCase> {};

// The damaged image is opened in both modes 1 and 0, and the error code is checked each time. Any
// handle that opens must end every search and walk within 100 steps. The header check then runs on
// its own, since the two can disagree.
TEST_P(HeaderRejection, GivesTheExpectedCode) {
    ScratchDir dir;
    Image image = sample_image();
    GetParam().damage(image);
    const std::string path = dir.file("h.dic");
    dictest::write_image(path, image);

    for (int16_t mode : {1, 0}) {
        DicFile* h = dicopen(path.c_str(), mode);
        EXPECT_EQ(fw_dict_dic_errno(), GetParam().open_result) << "mode " << mode;
        EXPECT_EQ(h == nullptr, GetParam().open_result != 0);
        if (h != nullptr) {
            // Whatever the header let through, searches and walks stay inside
            // the file and end.
            for (const char* w : {"a", "ab", "abc", "zz", "b", "q", "1"}) {
                int steps = 0;
                for (char* line = dicfind(h, w, 1); line != nullptr && steps < 100;
                     line = dicnext(h))
                    ++steps;
                EXPECT_LT(steps, 100);
            }
            dicclose(h);
        }
    }
    // Buffer for the header that the check reads.
    unsigned char header[kDicHeaderSize];
    int32_t time = 0;
    EXPECT_EQ(dic_open_file_header(path.c_str(), header, &time), GetParam().header_result);
}

// 202 marks a rejected layout and 0 acceptance. The cases where open and header check disagree are
// SignatureNulByte, UnknownAlphabet, IndexCutShort and IndexOffsetZeroBodyAfterHeader; they show
// the header check does not look at the alphabet or index size.
const HeaderCase kHeaderCases[] = {
    {"Intact", [](Image&) {}, 0, 0},
    {"ShortFile", [](Image& i) { i.resize(100); }, 202, 202},
    {"HeaderOnly", [](Image& i) { i.resize(kDicHeaderSize - 1); }, 202, 202},
    {"OneByteBelowMinimumSize",
     [](Image& i) { set_i32(i, dichdr::kMinSize, static_cast<int32_t>(i.size()) + 1); }, 202, 202},
    {"HugeMinimumSizeIsUnsigned", [](Image& i) { set_i32(i, dichdr::kMinSize, -1); }, 202, 202},
    {"IndexOffsetBeyondFile",
     [](Image& i) { set_i32(i, dichdr::kIndexOffset, static_cast<int32_t>(i.size()) + 1); }, 202,
     202},
    {"IndexOffsetInsideHeader", [](Image& i) { set_i32(i, dichdr::kIndexOffset, 100); }, 202, 202},
    {"IndexOffsetNegative", [](Image& i) { set_i32(i, dichdr::kIndexOffset, -4); }, 202, 202},
    {"SignatureFirstByte", [](Image& i) { i[0] ^= 0x20; }, 202, 202},
    {"SignatureLastCharacter", [](Image& i) { i[kDicSignatureLength - 1] = '!'; }, 202, 202},
    // The header check compares the text and its NUL; an open only the text.
    {"SignatureNulByte", [](Image& i) { i[kDicSignatureLength] = 'x'; }, 0, 202},
    {"BodyOffsetBeyondIndex",
     [](Image& i) {
         // The body is made to start one byte past the index.
         set_i32(i, dichdr::kBodyOffset, dic_get_i32(i.data() + dichdr::kIndexOffset) + 1);
     },
     202, 202},
    {"BodyOffsetNegative", [](Image& i) { set_i32(i, dichdr::kBodyOffset, -1); }, 202, 202},
    {"UnknownAlphabet", [](Image& i) { dic_put_u16(i.data() + dichdr::kAlphabet, 30); }, 202, 0},
    {"IndexCutShort",
     [](Image& i) {
         // The minimum size is zeroed so that only the index-size check can catch the cut.
         i.resize(i.size() - 10);
         set_i32(i, dichdr::kMinSize, 0);
     },
     202, 0},
    // Offsets that the checks let through: an index at offset 0 reads the
    // header as cells, and cells that point anywhere.
    {"IndexOffsetZero",
     [](Image& i) {
         set_i32(i, dichdr::kIndexOffset, 0);
         set_i32(i, dichdr::kBodyOffset, 0);
     },
     0, 0},
    // An index not written yet (offset 0) behind a body where it belongs
    // passes the header check, which reads no body, so the header can be
    // rewritten; an open, which would read that body with a negative
    // length and the header as the index, refuses it.
    {"IndexOffsetZeroBodyAfterHeader", [](Image& i) { set_i32(i, dichdr::kIndexOffset, 0); }, 202,
     0},
    {"CellsPointEverywhere",
     [](Image& i) {
         // Every cell of the depth-3 index cycles through seven values: negatives, 0, offsets
         // inside the header, INT32_MAX and the file size itself.
         const int32_t index = dic_get_i32(i.data() + dichdr::kIndexOffset);
         const int32_t values[] = {-2,     0, 5, 140, INT32_MAX, static_cast<int32_t>(i.size()),
                                   -100000};
         for (int32_t c = 0; c < dic_index_cells(26, 3); ++c)
             dic_put_i32(i.data() + index + 4 * c, values[c % 7]);
     },
     0, 0},
    {"BodyOffsetInsideHeader", [](Image& i) { set_i32(i, dichdr::kBodyOffset, 3); }, 0, 0},
};

// Each instance is named after its case, e.g.
// Headers/HeaderRejection.GivesTheExpectedCode/ShortFile.
INSTANTIATE_TEST_SUITE_P(Headers, HeaderRejection, ::testing::ValuesIn(kHeaderCases),
                         [](const ::testing::TestParamInfo<HeaderCase>& i) {
                             return std::string(i.param.name);
                         });

// Every third cell gets one hostile value per run. 140 to 142 straddle offset 141, where the
// listings show the first section begins.
TEST(DicHostileIndex, FileModeSearchesStayInsideTheFileForAnyCells) {
    ScratchDir dir;
    const std::vector<std::string> lines = {"a*D a", "ab*N ab", "abc*N abc", "b*D b", "zz*N zz"};
    const std::string path = dir.file("h.dic");
    const int32_t hostile[] = {-2, 0, 1, 140, 141, 142, INT32_MAX, INT32_MIN, 100000};
    for (int depth : {2, 3}) {
        for (int32_t value : hostile) {
            Image image = dictest::build_image(lines, dictest::options_for(26, depth));
            const int32_t index = dic_get_i32(image.data() + dichdr::kIndexOffset);
            for (int32_t c = 0; c < dic_index_cells(26, depth); c += 3)
                dic_put_i32(image.data() + index + 4 * c, value);
            dictest::write_image(path, image);
            DicFile* h = dicopen(path.c_str(), 0);
            ASSERT_NE(h, nullptr);
            for (const char* w : {"a", "ab", "abc", "b", "zz", "1", "zzz"}) {
                // Each word is searched in the four modes 0, 1, 2 and -1, and each walk is capped
                // at 1000 steps.
                for (int16_t mode : {0, 1, 2, -1}) {
                    int steps = 0;
                    for (char* line = dicfind(h, w, mode); line != nullptr && steps < 1000;
                         line = dicnext(h))
                        ++steps;
                    EXPECT_LT(steps, 1000);
                }
            }
            dicclose(h);
        }
    }
}

// Error 195 covers every path that cannot be opened as a regular file: a missing file, a null
// path, a folder and a FIFO.
TEST(DicOpen, UnopenableFileGives195) {
    EXPECT_EQ(dicopen("/nonexistent/dir/none.dic", 1), nullptr);
    EXPECT_EQ(fw_dict_dic_errno(), 195);
    EXPECT_EQ(dic_open_file_header("/nonexistent/none.dic", nullptr, nullptr), 195);
    EXPECT_EQ(dicopen(nullptr, 0), nullptr);
    EXPECT_EQ(fw_dict_dic_errno(), 195);
    ScratchDir dir;
    EXPECT_EQ(dicopen(dir.path().c_str(), 0), nullptr);  // a folder
    EXPECT_EQ(fw_dict_dic_errno(), 195);
    const std::string fifo = dir.file("pipe.dic");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(dicopen(fifo.c_str(), 1), nullptr);  // no writer: must not block
    EXPECT_EQ(fw_dict_dic_errno(), 195);
    EXPECT_EQ(dic_open_file_header(fifo.c_str(), nullptr, nullptr), 195);
}

// Write permission is not needed to open in mode 0; dicfind returns the whole entry line.
TEST(DicOpen, ReadOnlyFileOpens) {
    ScratchDir dir;
    const std::string path = dir.file("ro.dic");
    dictest::write_image(path, sample_image());
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    DicFile* h = dicopen(path.c_str(), 0);
    ASSERT_NE(h, nullptr);
    EXPECT_STREQ(dicfind(h, "abc", 0), "abc*N abc");
    dicclose(h);
}

// The handle copies the header's texts, version, depth, alphabet and entry count. It takes
// modified from the file's mtime, and block_size comes out 2048 though the options never set it.
TEST(DicOpen, HandleCarriesTheHeaderFields) {
    ScratchDir dir;
    DictWriterOptions o = dictest::options_for(43, 3, 0x211);
    o.language = "DEEN";
    o.kind = 'S';
    o.property = 0x5A;
    const std::string path = dictest::write_dictionary(dir, "f.dic", {"ab*N ab", "b*D b"}, o);
    dictest::set_mtime(path, 1000000);
    DicFile* h = dicopen(path.c_str(), 0);
    ASSERT_NE(h, nullptr);
    EXPECT_STREQ(h->name, path.c_str());
    EXPECT_STREQ(h->language, "DEEN");
    EXPECT_STREQ(h->kind, "S");
    EXPECT_EQ(h->property, 0x5A);
    EXPECT_EQ(h->version, 0x211);
    EXPECT_EQ(h->depth, 3);
    EXPECT_EQ(h->alphabet, 43);
    EXPECT_EQ(h->entries, 2);
    EXPECT_EQ(h->body_offset, kDicHeaderSize);
    EXPECT_EQ(h->modified, 1000000);
    EXPECT_EQ(h->block_size, 2048);
    EXPECT_EQ(LetterNumberX(h, 'b'), 1);
    EXPECT_EQ(LetterNumberX(h, 'A'), -1);  // a capital has no position
    dicclose(h);
}

// Cutting the last 8 bytes leaves the letter table short while the index still serves searches;
// the minimum size is lowered so the cut file passes the header check.
TEST(DicOpen, LetterTableCutShortOpensWithoutIt) {
    ScratchDir dir;
    Image image = sample_image(0x211);
    image.resize(image.size() - 8);
    set_i32(image, dichdr::kMinSize, static_cast<int32_t>(image.size()));
    const std::string path = dir.file("cut.dic");
    dictest::write_image(path, image);
    DicFile* h = dicopen(path.c_str(), 0);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->letters, nullptr);
    EXPECT_EQ(LetterOffsetX(h, 'a'), -1);
    // 6 is the sample's entry count.
    EXPECT_EQ(LetterNumberX(h, 0), 6);  // the header's count needs no table
    EXPECT_STREQ(dicfind(h, "ba", 0), "ba*N ba");
    dicclose(h);
}

// The checksum is the sum of bytes 0 to 138, wrapping at 16 bits; set returns that sum, and
// flipping one bit at byte 60 makes the check fail.
TEST(DicHeader, ChecksumCoversBytesUpToTheChecksum) {
    Image image = sample_image();
    EXPECT_EQ(fw_dict_chk_csd(image.data()), 1);
    uint16_t sum = 0;
    for (int i = 0; i < 139; ++i) sum = static_cast<uint16_t>(sum + image[static_cast<size_t>(i)]);
    EXPECT_EQ(fw_dict_set_csd(image.data()), sum);
    image[60] ^= 1;
    EXPECT_EQ(fw_dict_chk_csd(image.data()), 0);
}

// The time comes from the file's mtime, not from any header field, and the header bytes start with
// the signature.
TEST(DicHeader, TimeIsTheFilesModificationTime) {
    ScratchDir dir;
    const std::string path = dir.file("t.dic");
    dictest::write_image(path, sample_image());
    dictest::set_mtime(path, 1234567);
    unsigned char header[kDicHeaderSize];
    int32_t time = 0;
    ASSERT_EQ(dic_open_file_header(path.c_str(), header, &time), 0);
    EXPECT_EQ(time, 1234567);
    EXPECT_EQ(std::memcmp(header, kDicSignature, kDicSignatureSize), 0);
}

// Property 0 and a null text each leave their field unchanged. Texts are cut to their field sizes,
// 40 bytes for the description and 8 for the short name, with the rest filled with NUL. The stored
// checksum keeps its original value across rewrites.
TEST(DicHeader, RewriteChangesOnlyTheNamedFields) {
    ScratchDir dir;
    const std::string path = dir.file("p.dic");
    const Image original = sample_image();
    dictest::write_image(path, original);
    // Each call rereads the header from disk, expecting the check to pass.
    const auto read_header = [&] {
        Image h(kDicHeaderSize);
        EXPECT_EQ(dic_open_file_header(path.c_str(), h.data(), nullptr), 0);
        return h;
    };

    // Property 0 and no texts: nothing changes, the checksum included.
    ASSERT_EQ(fw_word_set_dic_properties(path.c_str(), nullptr, nullptr, 0, 77), 0);
    EXPECT_EQ(read_header(), Image(original.begin(), original.begin() + kDicHeaderSize));

    const std::string long_text(60, 'd');
    ASSERT_EQ(fw_word_set_dic_properties(path.c_str(), long_text.c_str(), "shortnamelong", 9, 0),
              0);
    Image h = read_header();
    EXPECT_EQ(h[dichdr::kProperty], 9);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&h[dichdr::kDescription]), 40),
              std::string(40, 'd'));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&h[dichdr::kShortName]), 8), "shortnam");
    EXPECT_EQ(dic_get_u16(&h[dichdr::kChecksum]), dic_get_u16(&original[dichdr::kChecksum]));

    ASSERT_EQ(fw_word_set_dic_properties(path.c_str(), "x", "y", 0, 0), 0);
    h = read_header();
    EXPECT_EQ(h[dichdr::kDescription + 1], 0);  // the rest of the field is NUL
    EXPECT_EQ(h[dichdr::kShortName + 1], 0);
    EXPECT_EQ(h[dichdr::kProperty], 9);

    // The body is untouched.
    DicFile* d = dicopen(path.c_str(), 1);
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(dicfind(d, "zz", 0), "zz*N zz");
    dicclose(d);
}

// An index offset of 0 passes the header check, so the rewrite works, and the offset stays 0.
TEST(DicHeader, RewriteOfAFileWithoutIndexYet) {
    ScratchDir dir;
    Image image = sample_image();
    set_i32(image, dichdr::kIndexOffset, 0);
    const std::string path = dir.file("unfinished.dic");
    dictest::write_image(path, image);
    ASSERT_EQ(fw_word_set_dic_properties(path.c_str(), "desc", "name", 5, 0), 0);
    unsigned char h[kDicHeaderSize];
    ASSERT_EQ(dic_open_file_header(path.c_str(), h, nullptr), 0);
    EXPECT_EQ(h[dichdr::kProperty], 5);
    EXPECT_STREQ(reinterpret_cast<char*>(&h[dichdr::kDescription]), "desc");
    EXPECT_EQ(dic_get_i32(&h[dichdr::kIndexOffset]), 0);
}

// 50 bytes of 'x' fail the header check with 202; a read-only file fails to open for writing with
// 195.
TEST(DicHeader, RewriteOfABadOrReadOnlyFileFails) {
    ScratchDir dir;
    const std::string bad = dir.file("bad.dic");
    dictest::write_image(bad, Image(50, 'x'));
    EXPECT_EQ(fw_word_set_dic_properties(bad.c_str(), "d", nullptr, 1, 0), 202);
    const std::string ro = dir.file("ro.dic");
    dictest::write_image(ro, sample_image());
    ASSERT_EQ(chmod(ro.c_str(), 0444), 0);
    if (geteuid() != 0) {  // root writes read-only files anyway
        EXPECT_EQ(fw_word_set_dic_properties(ro.c_str(), "d", nullptr, 1, 0), 195);
    }
}

// A 0x211 file starts the listing with a line for its letter table, then prints one line per
// filled cell: body offset, the cell's letters padded to three, and section length. "a*D a" plus
// one end byte is 6, so "ab" starts at 141+6 = 147.
TEST(DicListing, PrintAllOffsetsListsLetterTableAndCells) {
    ScratchDir dir;
    const std::string path = dictest::write_dictionary(dir, "l.dic", {"a*D a", "ab*N ab"},
                                                       dictest::options_for(26, 2, 0x211));
    DicFile* h = dicopen(path.c_str(), 0);
    ASSERT_NE(h, nullptr);
    const std::string out_path = dir.file("listing.txt");
    FILE* out = std::fopen(out_path.c_str(), "w");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(PrintAllOffsets(h, 0, out), 26);
    std::fclose(out);
    FILE* in = std::fopen(out_path.c_str(), "r");
    char text[512] = {};
    const size_t got = std::fread(text, 1, sizeof text - 1, in);
    std::fclose(in);
    EXPECT_EQ(std::string(text, got),
              "OffsetLetter a 141      N 2      \n"
              "*141     'a  ' 6      \n"
              "*147     'ab ' 8      \n");
    dicclose(h);
}

}  // namespace

namespace {

// The lines are given out of order, yet the sections come out in letter order at rising offsets.
// The "a" section is 6+8+10 = 24 bytes, reaching "b" at 141+24 = 165.
TEST(DicListing, DepthThreeCellsInSectionOrderAndTheFlagChoosesStandardOutput) {
    ScratchDir dir;
    const std::string path = dictest::write_dictionary(
        dir, "l3.dic", {"b*D b", "abc*N abc", "ab*N ab", "a*D a"}, dictest::options_for(26, 3));
    DicFile* h = dicopen(path.c_str(), 0);
    ASSERT_NE(h, nullptr);
    const std::string expected =
        "*141     'a  ' 24     \n"  // a one-letter word's section runs to the next letter
        "*147     'ab ' 8      \n"
        "*155     'abc' 10     \n"
        "*165     'b  ' 6      \n";
    const std::string out_path = dir.file("listing3.txt");
    const auto read_file = [&] {
        FILE* in = std::fopen(out_path.c_str(), "r");
        char text[512] = {};
        const size_t got = in ? std::fread(text, 1, sizeof text - 1, in) : 0;
        if (in) std::fclose(in);
        return std::string(text, got);
    };

    FILE* out = std::fopen(out_path.c_str(), "w");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(PrintAllOffsets(h, 0, out), 26);  // no letter table: cells only
    std::fclose(out);
    EXPECT_EQ(read_file(), expected);

    out = std::fopen(out_path.c_str(), "w");
    ASSERT_NE(out, nullptr);
    // Flushing before capture keeps earlier buffered output out of the captured text.
    std::fflush(stdout);
    ::testing::internal::CaptureStdout();
    // Flag 1 sends the listing to standard output instead of the given file.
    EXPECT_EQ(PrintAllOffsets(h, 1, out), 26);
    std::fflush(stdout);
    const std::string shown = ::testing::internal::GetCapturedStdout();
    std::fclose(out);
    EXPECT_EQ(shown, expected);
    // The file was truncated by its "w" open and receives nothing, so it reads back empty.
    EXPECT_EQ(read_file(), "");
    dicclose(h);
}

}  // namespace
