// The dictionary writer: what it refuses, and the order and index of what
// it writes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dict/dicfile.h"
#include "dict_fixture.h"

namespace {

using dictest::ScratchDir;

// Each case must fail with a non-empty message. The length limits are pinned by their neighbours
// below: an 82-letter headword fails where 81 passes, and a 2049-character line ("ab*N " is 5
// characters) fails where 2047 passes.
TEST(DictWriter, RefusesWhatCouldNotBeLookedUp) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        int alphabet;
        const char* language;
    } cases[] = {
        {"no star", {"cat N cat"}, 26, "EN"},
        {"empty headword", {"*N nothing"}, 26, "EN"},
        {"capital", {"Cat*N cat"}, 26, "EN"},
        {"outside the alphabet", {"c\x82t*N cat"}, 26, "EN"},
        {"latin in russian", {"cat*N cat"}, 32, "RU"},
        {"separator first", {"-ab*N ab"}, 26, "EN"},
        {"digit with letters and no one-letter group", {"1st*N first", "ab*N ab"}, 26, "EN"},
        {"headword too long", {std::string(82, 'a') + "*N long"}, 26, "EN"},
        {"line too long", {"ab*N " + std::string(2044, 'x')}, 26, "EN"},
        {"alphabet", {"ab*N ab"}, 30, "EN"},
        {"language", {"ab*N ab"}, 26, "ENGLISH"},
    };
    for (const Case& c : cases) {
        DictWriterOptions o = dictest::options_for(26, 2);
        o.alphabet = c.alphabet;
        o.language = c.language;
        std::vector<unsigned char> image;
        std::string error;
        EXPECT_FALSE(dictwriter_build(c.lines, o, &image, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
    // The longest accepted forms.
    DictWriterOptions o = dictest::options_for(26, 2);
    std::vector<unsigned char> image;
    std::string error;
    // These are the longest forms accepted: an 81-letter headword with nothing after "*N", and a
    // line of 5 + 2042 = 2047 characters.
    EXPECT_TRUE(dictwriter_build({std::string(81, 'a') + "*N", "ab*N " + std::string(2042, 'x')}, o,
                                 &image, &error))
        << error;
}

TEST(DictWriter, BodyFollowsSectionOrder) {
    ScratchDir dir;
    // Given in a scrambled order; the body holds each shorter prefix before
    // its extensions, groups in alphabet order, lines sorted inside a section.
    const std::vector<std::string> scrambled = {
        "b*D b",   "abd*N abd", "ab*N ab", "a b*X a b",   "abc*N abc",    "a*D a",
        "ac*N ac", "ba*N ba",   "aa*N aa", "abca*N abca", "ab~x*N tilde",
    };
    // A headword's own entries come before the longer headwords that begin
    // with it ("a" before "a b"), since the combination look-up reads on
    // from the exact entry. '~' sorts after the letters but ends the indexed
    // letters: depth 3 puts "ab~x" with "ab", before every third letter.
    const std::vector<std::string> depth3 = {
        "a*D a",       "a b*X a b", "aa*N aa", "ab*N ab", "ab~x*N tilde", "abc*N abc",
        "abca*N abca", "abd*N abd", "ac*N ac", "b*D b",   "ba*N ba",
    };
    const std::vector<std::string> depth2 = {
        "a*D a",     "a b*X a b",    "aa*N aa", "ab*N ab", "abc*N abc", "abca*N abca",
        "abd*N abd", "ab~x*N tilde", "ac*N ac", "b*D b",   "ba*N ba",
    };
    // Depth 2 indexes only two letters, so "ab~x" sorts inside the "ab" section by plain order,
    // after "abd". At depth 3 it comes right after "ab".
    for (int depth : {2, 3}) {
        const std::string path = dictest::write_dictionary(
            dir, "o" + std::to_string(depth) + ".dic", scrambled, dictest::options_for(26, depth));
        DicFile* h = dicopen(path.c_str(), 1);
        ASSERT_NE(h, nullptr);
        std::vector<std::string> body;
        // dicfind with a null key starts at the body's first line, and dicnext reads on in file
        // order.
        for (char* line = dicfind(h, nullptr, 0); line != nullptr; line = dicnext(h))
            body.push_back(line);
        EXPECT_EQ(body, depth == 3 ? depth3 : depth2) << "depth " << depth;
        dicclose(h);
    }
}

// The third argument of options_for is the version. The short name is cut to 8 bytes, "sample12".
TEST(DictWriter, HeaderAndIndexDescribeTheBody) {
    DictWriterOptions o = dictest::options_for(32, 3, 0x211);
    o.short_name = "sample123";
    o.description = "A short description";
    o.property = 3;
    o.stored_time = 777;
    o.kind = 'S';
    const std::vector<std::string> lines = {"\xA0*D a", "\xA0\xA1*N ab", "\xE0\xE0\xE0*N rrr",
                                            "5*H five"};
    const std::vector<unsigned char> image = dictest::build_image(lines, o);

    EXPECT_EQ(std::memcmp(image.data(), kDicSignature, kDicSignatureSize), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&image[dichdr::kShortName]), 8),
              "sample12");
    EXPECT_STREQ(reinterpret_cast<const char*>(&image[dichdr::kLanguage]), "RU");
    EXPECT_STREQ(reinterpret_cast<const char*>(&image[dichdr::kKind]), "S");
    EXPECT_STREQ(reinterpret_cast<const char*>(&image[dichdr::kDescription]),
                 "A short description");
    EXPECT_EQ(image[dichdr::kProperty], 3);
    EXPECT_EQ(dic_get_u16(&image[dichdr::kVersion]), 0x211);
    EXPECT_EQ(dic_get_u16(&image[dichdr::kDepth]), 3);
    EXPECT_EQ(dic_get_u16(&image[dichdr::kAlphabet]), 32);
    // The body starts at offset 141, the index trace below counts from there, and kMinSize equals
    // the whole image size.
    EXPECT_EQ(dictest::field_i32(image, dichdr::kBodyOffset), 141);
    EXPECT_EQ(dictest::field_i32(image, dichdr::kStoredTime), 777);
    EXPECT_EQ(dictest::field_i32(image, dichdr::kEntries), 4);
    EXPECT_EQ(dictest::field_i32(image, dichdr::kMinSize), static_cast<int32_t>(image.size()));
    EXPECT_EQ(fw_dict_chk_csd(image.data()), 1);

    const int32_t index = dictest::field_i32(image, dichdr::kIndexOffset);
    // The index has alphabet*33*33 four-byte cells: 32*33*33*4 = 139392. A second or third letter
    // of 32 means the word has ended there. The index is followed by a letter table of 32
    // eight-byte {offset, count} pairs.
    EXPECT_EQ(static_cast<size_t>(index) + 139392 + 32 * 8, image.size());
    const auto cell = [&](int a, int b, int c) {
        return dictest::field_i32(image, index + 4 * ((a * 33 + b) * 33 + c));
    };
    // The digit word shares the group of the one-letter word and comes first.
    EXPECT_EQ(cell(0, 32, 32), 141);
    EXPECT_EQ(image[141], '\n');
    EXPECT_EQ(image[142], '5');
    EXPECT_EQ(cell(0, 1, 32), 141 + 9 + 6);
    EXPECT_EQ(cell(16, 16, 16), 141 + 9 + 6 + 8);
    // An empty group holds -1.
    EXPECT_EQ(cell(0, 0, 32), -1);
    // Letter table: {offset, count} per first letter.
    const int32_t table = index + 139392;
    // First letter 0 starts at 141 and counts 3 words: the digit word, the one-letter word and the
    // two-letter word. Letter 1 has no words (-1), and letter 16 has one.
    EXPECT_EQ(dictest::field_i32(image, table), 141);
    EXPECT_EQ(dictest::field_i32(image, table + 4), 3);
    EXPECT_EQ(dictest::field_i32(image, table + 8), -1);
    EXPECT_EQ(dictest::field_i32(image, table + 8 * 16 + 4), 1);
}

TEST(DictWriter, WritesTheFile) {
    ScratchDir dir;
    const std::string path = dir.file("w.dic");
    std::string error;
    // The writer skips empty lines and lines starting with '#', and drops a trailing '\r', so only
    // two entries remain.
    ASSERT_TRUE(dictwriter_write_file({"ab*N ab", "", "# a comment", "cd*N cd\r"},
                                      dictest::options_for(26, 2), path, &error))
        << error;
    DicFile* h = dicopen(path.c_str(), 0);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->entries, 2);
    EXPECT_STREQ(dicfind(h, "cd", 0), "cd*N cd");
    dicclose(h);
    // An output folder that doesn't exist makes writing fail.
    EXPECT_FALSE(dictwriter_write_file({"ab*N ab"}, dictest::options_for(26, 2),
                                       "/nonexistent/x.dic", &error));
}

}  // namespace

namespace {

TEST(DictWriterProgram, OptionsReachTheHeader) {
    ScratchDir dir;
    const std::string entries = dir.file("entries.txt");
    {
        FILE* f = std::fopen(entries.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("# sample\r\nab*N ab\r\n\r\nb\x84*N b-umlaut\n", f);
        std::fclose(f);
    }
    const std::string out = dir.file("out.dic");
    // Each flag lands in the header: -l language, -k kind, -n alphabet, -d depth, -v version (211
    // is read as 0x211), -s short name, -t description, -p property, -T stored time.
    const std::string program = std::string(FW_BIN_DIR) + "/dictwriter";
    const std::string command = program +
                                " -l DE -k T -n 43 -d 3 -v 211 -s short -t 'Sample words'" +
                                " -p 7 -T 99 " + entries + " " + out;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    DicFile* h = dicopen(out.c_str(), 0);
    ASSERT_NE(h, nullptr);
    EXPECT_STREQ(h->language, "DE");
    EXPECT_STREQ(h->kind, "T");
    EXPECT_EQ(h->alphabet, 43);
    EXPECT_EQ(h->depth, 3);
    EXPECT_EQ(h->version, 0x211);
    EXPECT_EQ(h->property, 7);
    EXPECT_EQ(h->entries, 2);
    EXPECT_NE(h->letters, nullptr);
    EXPECT_STREQ(dicfind(h, "b\x84", 0), "b\x84*N b-umlaut");
    EXPECT_STREQ(dicfind(h, "ab", 0), "ab*N ab");
    dicclose(h);
    unsigned char header[kDicHeaderSize];
    ASSERT_EQ(dic_open_file_header(out.c_str(), header, nullptr), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(header + dichdr::kDescription)), "Sample words");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(header + dichdr::kShortName), 5), "short");
    EXPECT_EQ(dic_get_i32(header + dichdr::kStoredTime), 99);

    // A bad entry and a bad command line both fail, without an output file.
    const std::string bad = dir.file("bad.txt");
    FILE* f = std::fopen(bad.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("no star here\n", f);
    std::fclose(f);
    const std::string none = dir.file("none.dic");
    // A bad entry and an unknown option each end with a non-zero status and leave no none.dic. A
    // command without an output path also fails.
    EXPECT_NE(std::system((program + " " + bad + " " + none + " 2>/dev/null").c_str()), 0);
    EXPECT_NE(std::system((program + " -x 1 " + entries + " " + none + " 2>/dev/null").c_str()), 0);
    EXPECT_NE(std::system((program + " " + entries + " 2>/dev/null").c_str()), 0);
    EXPECT_EQ(access(none.c_str(), F_OK), -1);
}

}  // namespace
