/*
 * Checks the list-file loader: Load reads a text file line by line, turns each line whose first
 * byte is a letter into a key with an optional value, and stores them in an array ended by an item
 * whose key is null. Find picks an item by prefix or by whole word and makes it current, and
 * First, Next, GetWordFor and GetWordTo copy from the current item into caller buffers. A fixture
 * creates a private temporary folder per test, so the files of one test never reach another.
 */
#include "text/listfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Writes list files into a fresh folder that is removed afterwards.
class ListFileTest : public ::testing::Test {
  protected:
    // mkdtemp rewrites the XXXXXX in place, so the template needs a writable NUL-terminated copy;
    // dir_ keeps the created name for write and TearDown.
    void SetUp() override {
        std::string tmpl = ::testing::TempDir() + "textb_list_XXXXXX";
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        ASSERT_NE(mkdtemp(buf.data()), nullptr);
        dir_ = buf.data();
    }
    // Removes the folder with every file a test wrote; the quotes keep the path one shell word.
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

    // Writes in binary so CR LF pairs reach the loader unchanged, and returns the full path; a
    // second call with the same name overwrites the file.
    std::string write(const std::string& bytes, const char* name = "list.pre") {
        std::string p = dir_ + "/" + name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }

    // The stored items as {key, value}; "-" for no value.
    static std::vector<std::pair<std::string, std::string>> items(CListFile& l) {
        std::vector<std::pair<std::string, std::string>> out;
        // Walks up to the item with a null key, checking on the way that each stored key_length
        // equals the key's real length.
        for (tagLIST_ITEM* it = l.GetList(); it && it->key; ++it) {
            EXPECT_EQ(it->key_length, static_cast<int16_t>(std::string(it->key).size()));
            out.emplace_back(it->key, it->value ? it->value : "-");
        }
        return out;
    }

    std::string dir_;
};

using Items = std::vector<std::pair<std::string, std::string>>;

// Only the first token of a line becomes the key and the second, after a blank or tab, the value;
// further tokens are dropped. Lines that are empty, blank-led, or start with '*', a digit or '-'
// give no item, and a CR before the LF stays out of key and value. GetLoaded counts the stored
// items.
TEST_F(ListFileTest, WhichLinesBecomeItems) {
    struct Case {
        const char* what;
        std::string text;
        Items items;
    } cases[] = {
        {"key and value", "ge x\n", {{"ge", "x"}}},
        {"key alone", "ver\n", {{"ver", "-"}}},
        {"further tokens ignored", "ab cd ef\n", {{"ab", "cd"}}},
        {"tab separates", "an\tauf\n", {{"an", "auf"}}},
        {"skipped lines",
         "* comment\n\n\r\n 1lead\n9digit\n-dash\n ab blank-led\nok\n",
         {{"ok", "-"}}},
        {"CR LF lines", "ab c\r\nde\r\n", {{"ab", "c"}, {"de", "-"}}},
        {"last line without LF", "ab\ncd e", {{"ab", "-"}, {"cd", "e"}}},
        {"Latin-1 and Russian letters lead",
         "\x81"
         "ber x\n\xA3\xA5 y\n",
         {{"\x81"
           "ber",
           "x"},
          {"\xA3\xA5", "y"}}},
    };
    for (const Case& c : cases) {
        CListFile l(0);
        EXPECT_EQ(l.Load(write(c.text).c_str(), nullptr), 0) << c.what;
        EXPECT_EQ(items(l), c.items) << c.what;
        EXPECT_EQ(l.GetLoaded(), static_cast<int16_t>(c.items.size())) << c.what;
    }
}

// A failed load says why: the system's error number, or 0 for a file read
// whole without an entry line.
TEST_F(ListFileTest, LoadFailures) {
    struct Case {
        const char* what;
        const char* text;  // null: no file; "/": a folder
        // 195 and 196 are the two failure results, and after either one GetList stays null.
        int16_t result;
        int error;  // LoadError
    } cases[] = {
        {"only comments", "* one\n* two\n", 196, 0},
        {"empty file", "", 196, 0},
        {"only skipped lines", "1\n \n-\n", 196, 0},
        {"missing file", nullptr, 195, ENOENT},
        {"a folder", "/", 195, EISDIR},
    };
    for (const Case& c : cases) {
        std::string p = dir_ + "/x.pre";
        // Clears whatever an earlier case left at the path, file or folder, so each case starts
        // from nothing.
        unlink(p.c_str());
        rmdir(p.c_str());
        if (c.text && std::string(c.text) == "/")
            mkdir(p.c_str(), 0755);
        else if (c.text)
            write(c.text, "x.pre");
        CListFile l;
        EXPECT_EQ(l.Load(p.c_str(), nullptr), c.result) << c.what;
        EXPECT_EQ(l.LoadError(), c.error) << c.what;
        EXPECT_EQ(l.GetList(), nullptr) << c.what;
    }
    rmdir((dir_ + "/x.pre").c_str());
    CListFile l;
    // A null or empty name is treated as a file with no items, 196, not as an open failure.
    EXPECT_EQ(l.Load(nullptr, nullptr), 196);
    EXPECT_EQ(l.Load("", nullptr), 196);
}

// Load tries the name as given, relative to the working folder, and only then joined onto the
// directory, which the test passes with its trailing slash.
TEST_F(ListFileTest, NameIsTriedAloneThenInTheDirectory) {
    write("ab c\n", "pref.pre");
    CListFile l;
    EXPECT_EQ(l.Load("pref.pre", (dir_ + "/").c_str()), 0);
    EXPECT_EQ(items(l), (Items{{"ab", "c"}}));
    // A name found neither way fails with 195.
    EXPECT_EQ(l.Load("nothere.pre", (dir_ + "/").c_str()), 195);
    // A joined path of 260 characters or more is not tried.
    std::string long_dir = dir_ + "/" + std::string(300, 'd') + "/";
    EXPECT_EQ(l.Load("pref.pre", long_dir.c_str()), 195);
}

// The second Load discards the first list, so none of aa, bb or cc remain beside dd.
TEST_F(ListFileTest, SecondLoadReplacesTheList) {
    CListFile l;
    ASSERT_EQ(l.Load(write("aa 1\nbb 2\ncc 3\n").c_str(), nullptr), 0);
    ASSERT_EQ(l.Load(write("dd 4\n", "b.pre").c_str(), nullptr), 0);
    EXPECT_EQ(items(l), (Items{{"dd", "4"}}));
}

// A line longer than the read piece goes on as lines of its own; no key is
// ever longer than the piece.
TEST_F(ListFileTest, LongLineIsReadInPieces) {
    // The 200 'a's come back as keys of 79, 79 and 42 characters, 79 + 79 + 42 = 200, and only the
    // last piece carries the value v; the following line is read normally.
    std::string line = std::string(200, 'a') + " v\n";
    CListFile l;
    ASSERT_EQ(l.Load(write(line + "bb w\n").c_str(), nullptr), 0);
    Items got = items(l);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].first, std::string(79, 'a'));
    EXPECT_EQ(got[1].first, std::string(79, 'a'));
    EXPECT_EQ(got[2], (std::pair<std::string, std::string>{std::string(42, 'a'), "v"}));
    EXPECT_EQ(got[3], (std::pair<std::string, std::string>{"bb", "w"}));
}

// GetWord parses one line into the next free item of an array that FreeList and AllocateList left
// empty: an 80-character key is refused while 79 fits, an empty or all-blank line adds nothing,
// and the trailing CR LF is dropped from the value.
TEST_F(ListFileTest, GetWordRefusesLongKeys) {
    CListFile l;
    ASSERT_EQ(l.Load(write("aa\nbb\n").c_str(), nullptr), 0);
    ASSERT_EQ(l.FreeList(), 0);
    ASSERT_EQ(l.AllocateList(), 1);  // room for 2 + 12 items
    EXPECT_EQ(l.GetWord(std::string(80, 'k').c_str()), 0);
    EXPECT_EQ(l.GetWord(""), 0);
    EXPECT_EQ(l.GetWord(" \t\r\n"), 0);
    EXPECT_EQ(l.GetWord((std::string(79, 'k') + " val\r\n").c_str()), 1);
    EXPECT_EQ(std::string(l.GetList()[0].key), std::string(79, 'k'));
    EXPECT_STREQ(l.GetList()[0].value, "val");
}

// Mode 0 matches when a key is a case-sensitive prefix of the word, so "ge" matches "gehen" but
// not "Gehen" or "g". Mode 1 wants the whole word and ignores case, so "gegen" finds "GEGEN". The
// first match in file order wins, which is why "gegen" in mode 0 stops at "ge". A null or empty
// word finds nothing, and every call sets the current item to its result.
TEST_F(ListFileTest, FindByPrefixOrWholeWord) {
    CListFile l;
    ASSERT_EQ(l.Load(write("ge x\nver\nGEGEN y\n").c_str(), nullptr), 0);
    struct Case {
        const char* word;
        int16_t mode;
        const char* key;  // null: none
    } cases[] = {
        {"gehen", 0, "ge"},    {"ge", 0, "ge"},       {"Gehen", 0, nullptr}, {"g", 0, nullptr},
        {"versuch", 0, "ver"}, {"ge", 1, "ge"},       {"GE", 1, "ge"},       {"gE", 1, "ge"},
        {"gehen", 1, nullptr}, {"gegen", 1, "GEGEN"}, {"gegen", 0, "ge"},    {"", 0, nullptr},
        {"", 1, nullptr},      {nullptr, 0, nullptr},
    };
    for (const Case& c : cases) {
        tagLIST_ITEM* it = l.Find(c.word, c.mode);
        const char* name = c.word ? c.word : "null";
        if (c.key) {
            ASSERT_NE(it, nullptr) << name << " mode " << c.mode;
            EXPECT_STREQ(it->key, c.key) << name;
            EXPECT_EQ(l.GetCurrentItem(), it);
        } else {
            EXPECT_EQ(it, nullptr) << name << " mode " << c.mode;
            EXPECT_EQ(l.GetCurrentItem(), nullptr);
        }
    }
    EXPECT_EQ(fw_comm_find_word_in_list(nullptr, "ge", 0), nullptr);
}

TEST_F(ListFileTest, KeyAndValueOfTheCurrentItem) {
    CListFile l;
    ASSERT_EQ(l.Load(write("ge x\nver\n").c_str(), nullptr), 0);
    // out starts as "old" so the test can see whether a call wrote to it.
    char out[kListWordSize] = "old";
    EXPECT_EQ(l.GetWordFor(out), l.GetList()[0].key);  // First left it on the first item

    ASSERT_NE(l.Find("ver", 1), nullptr);
    std::strcpy(out, "old");
    // GetWordTo copies the value, but on an item without one it returns null and leaves out as it
    // was.
    EXPECT_EQ(l.GetWordTo(out), nullptr);  // no value
    EXPECT_STREQ(out, "old");
    EXPECT_STREQ(l.GetWordFor(out), "ver");
    EXPECT_STREQ(out, "ver");

    ASSERT_NE(l.Find("gehen", 0), nullptr);
    EXPECT_STREQ(l.GetWordTo(out), "x");
    EXPECT_STREQ(out, "x");

    // After a failed Find there is no current item, so both copies return null, even with a null
    // buffer.
    l.Find("none", 1);
    EXPECT_EQ(l.GetWordFor(out), nullptr);
    EXPECT_EQ(l.GetWordTo(nullptr), nullptr);
}

// The size counts the NUL: 5 copies four bytes and a terminator and leaves the bytes beyond
// untouched, while the return is still the whole stored string.
TEST_F(ListFileTest, CopiesAreCutToTheCallersBuffer) {
    CListFile l;
    ASSERT_EQ(l.Load(write("abcdefgh ijklmnop\n").c_str(), nullptr), 0);
    char out[8];
    out[5] = out[6] = out[7] = 'G';
    EXPECT_STREQ(l.First(out, 5), "abcdefgh");
    EXPECT_STREQ(out, "abcd");
    EXPECT_STREQ(l.GetWordTo(out, 5), "ijklmnop");
    EXPECT_STREQ(out, "ijkl");
    EXPECT_EQ(out[5], 'G');
}

TEST_F(ListFileTest, WalkEndsOnTheEndMarker) {
    CListFile l;
    ASSERT_EQ(l.Load(write("aa\nbb 2\ncc\n").c_str(), nullptr), 0);
    char out[kListWordSize];
    std::vector<std::string> keys;
    // First starts at item 0 and Next moves on, each copying the key into out and returning it.
    for (char* k = l.First(out); k; k = l.Next(out)) {
        EXPECT_STREQ(out, k);
        keys.push_back(k);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"aa", "bb", "cc"}));
    // Reaching the end marker empties out and leaves the current item on the marker, where further
    // Next calls stay.
    EXPECT_STREQ(out, "");
    ASSERT_NE(l.GetCurrentItem(), nullptr);
    EXPECT_EQ(l.GetCurrentItem(), l.GetList() + 3);
    EXPECT_EQ(l.GetCurrentItem()->key, nullptr);
    EXPECT_EQ(l.Next(out), nullptr);
    EXPECT_EQ(l.GetCurrentItem(), l.GetList() + 3);

    // A list never loaded returns null from First and still empties the buffer.
    CListFile empty;
    std::strcpy(out, "old");
    EXPECT_EQ(empty.First(out), nullptr);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(empty.Next(out), nullptr);
}

}  // namespace
