/*
 * Tests CFindBuffer, which holds a list of words and key=value lines as CR LF lines after one
 * leading CR LF, along with the free functions that load, save, search and rewrite text with it. A
 * fixture makes a fresh temporary folder for each test, writes the input files there and removes
 * the folder afterwards. Each test builds its own buffer through Load, SetBuffer or the Loaded
 * helper, then checks the text, the result codes and the modified and corrected counters. Loaded
 * goes through SetBuffer, so its buffer starts out marked modified.
 */
#include "text/findbuffer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Word files in a fresh folder that is removed afterwards.
class FindBufferTest : public ::testing::Test {
  protected:
    // mkdtemp replaces the trailing X characters in place, so it needs a writable NUL-ended copy
    // of the template, and the folder name is read back from that copy. A failed ASSERT here stops
    // the test before it runs.
    void SetUp() override {
        std::string tmpl = ::testing::TempDir() + "textb_find_XXXXXX";
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        ASSERT_NE(mkdtemp(buf.data()), nullptr);
        dir_ = buf.data();
    }
    // The folder is removed through the shell, with the path in single quotes so that spaces in
    // the temporary path survive.
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

    // The default name is shared with write, so tests that write several inputs overwrite one file
    // and Load reads the latest bytes.
    std::string path(const char* name = "words.not") const { return dir_ + "/" + name; }
    std::string write(const std::string& bytes, const char* name = "words.not") const {
        // The temporary stream is flushed and closed at the end of this statement, before any Load
        // reads the file. Binary mode writes CR and LF exactly as given.
        std::ofstream(path(name), std::ios::binary) << bytes;
        return path(name);
    }
    // Reads the whole file back byte for byte, so the CR LF to LF conversion of Save can be
    // checked.
    std::string read(const char* name) const {
        std::ifstream f(path(name), std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }
    std::string dir_;
};

// A buffer holding the given text (after the leading CR LF).
struct Loaded {
    // SetBuffer returns 1 on success. The text gets a leading CR LF unless it already starts with
    // one.
    explicit Loaded(const char* text) { EXPECT_EQ(fb.SetBuffer(text), 1); }
    CFindBuffer fb{1};
};

// Load turns LF and CR LF alike into CR LF and ends the last line with CR LF. It cuts white space
// at the end of the file, so "a \n\n \t\n" keeps only "a", but an empty leading line stays.
TEST_F(FindBufferTest, LoadMakesCrLfLinesAndEndsTheLastOne) {
    struct Case {
        const char* what;
        std::string file;
        std::string text;
    } cases[] = {
        {"CR LF lines", "one\r\ntwo\r\n", "\r\none\r\ntwo\r\n"},
        {"LF lines", "one\ntwo\n", "\r\none\r\ntwo\r\n"},
        {"mixed", "a\r\nb\nc", "\r\na\r\nb\r\nc\r\n"},
        {"no final line break", "one\ntwo", "\r\none\r\ntwo\r\n"},
        {"trailing white space", "a \n\n \t\n", "\r\na\r\n"},
        {"leading LF", "\nx", "\r\n\r\nx\r\n"},
        {"only blank lines", "\n\n", "\r\n"},
        {"empty file", "", "\r\n"},
        {"key=value lines", "colour=color\ncentre=center", "\r\ncolour=color\r\ncentre=center\r\n"},
    };
    for (const Case& c : cases) {
        // A fresh buffer for each case, so no text is left over from the previous file.
        CFindBuffer fb(0);
        EXPECT_EQ(fb.Load(write(c.file).c_str()), 0) << c.what;
        EXPECT_EQ(std::string(fb.GetText()), c.text) << c.what;
    }
}

TEST_F(FindBufferTest, FileSizeLimit) {
    // 5333 lines of "ab\n" are 5333 * 3 = 15999 bytes, just under the file limit. After conversion
    // they become 2 + 5333 * 4 = 21334 bytes, so the limit applies to the file's bytes, not to the
    // converted text.
    std::string lf_lines;  // 5333 LF lines: 15999 bytes, more once they end in CR LF
    for (int i = 0; i < 5333; ++i) lf_lines += "ab\n";
    struct Case {
        std::string file;
        int16_t result;
        size_t text_len;  // of the loaded text
    } cases[] = {
        {std::string(15999, 'w'), 0, 2 + 15999 + 2},
        {std::string(16000, 'w'), 202, 2},
        {lf_lines, 0, 2 + 5333 * 4},
    };
    for (const Case& c : cases) {
        CFindBuffer fb;
        // Modified is set first, to show that Load clears it whether it succeeds or refuses the
        // file.
        fb.SetModified(1);
        errno = 0;
        // A 16000-byte file gives 202, and the text falls back to the lone leading CR LF of length
        // 2.
        EXPECT_EQ(fb.Load(write(c.file).c_str()), c.result) << c.file.size();
        if (c.result != 0) {
            EXPECT_EQ(errno, EFBIG) << c.file.size();  // what the caller says
        }
        EXPECT_EQ(fb.GetModified(), 0);
        EXPECT_EQ(std::strlen(fb.GetText()), c.text_len) << c.file.size();
    }
    CFindBuffer fb;
    // The widened text must still hold every line: the last line is found and ends in "\nab\r\n".
    ASSERT_EQ(fb.Load(write(lf_lines).c_str()), 0);
    EXPECT_EQ(fb.Find("ab"), 1);
    EXPECT_EQ(std::string(fb.GetText()).substr(std::strlen(fb.GetText()) - 5), "\nab\r\n");
}

TEST_F(FindBufferTest, LoadFailures) {
    CFindBuffer fb;
    ASSERT_EQ(fb.Load(write("keep\n").c_str()), 0);
    fb.SetModified(1);
    // A failed Load still resets the text to "\r\n" and clears modified, so the words loaded
    // before are lost.
    EXPECT_EQ(fb.Load(path("missing").c_str()), 195);
    EXPECT_STREQ(fb.GetText(), "\r\n");
    EXPECT_EQ(fb.GetModified(), 0);
    EXPECT_EQ(fb.Load(nullptr), 196);

    // A buffer allocated small refuses what does not fit it.
    CFindBuffer small;
    // Allocate fixes the capacity. A 20-byte file does not fit 16 bytes, while "abc\n" grows to 7
    // bytes plus NUL and does.
    ASSERT_EQ(small.Allocate(16), 1);
    EXPECT_EQ(small.Load(write(std::string(20, 'x')).c_str()), 202);
    EXPECT_EQ(small.Load(write("abc\n").c_str()), 0);
    EXPECT_STREQ(small.GetText(), "\r\nabc\r\n");
}

TEST_F(FindBufferTest, LoadBufferReadsRawBytes) {
    char dest[32];
    std::memset(dest, 'G', sizeof dest);
    // _LoadBuffer copies the raw bytes without any line conversion, adds two NUL bytes and leaves
    // the rest of dest untouched.
    EXPECT_EQ(_LoadBuffer(write("a\nb").c_str(), dest, sizeof dest), 0);
    EXPECT_EQ(std::string(dest, 5), std::string("a\nb\0\0", 5));
    EXPECT_EQ(dest[5], 'G');
    // With 32 bytes of room, 30 bytes plus the two NULs fit exactly; 31 bytes give 202.
    EXPECT_EQ(_LoadBuffer(write(std::string(30, 'x')).c_str(), dest, sizeof dest), 0);
    EXPECT_EQ(_LoadBuffer(write(std::string(31, 'x')).c_str(), dest, sizeof dest), 202);
    EXPECT_EQ(_LoadBuffer(path("missing").c_str(), dest, sizeof dest), 195);
    // The size argument has a default, so only a null path or a null destination is checked here;
    // both give 196.
    EXPECT_EQ(_LoadBuffer(nullptr, dest), 196);
    EXPECT_EQ(_LoadBuffer(path().c_str(), nullptr), 196);
}

// Mode 0 matches a whole line, mode 1 matches the key before '=', and mode 2 matches the start of
// a line. A match always begins just after a '\n', so "end" in the middle of a line is never
// found.
TEST(FindBuffer, FindModes) {
    Loaded l("walker\r\ncolour=color\r\nthe end\r\n");
    struct Case {
        const char* word;
        int16_t mode;
        const char* line;  // the text at the result; null: not found
    } cases[] = {
        {"walk", 0, nullptr},
        {"walk", 2, "walker\r\n"},
        {"walker", 0, "walker\r\n"},
        {"colour", 1, "colour=color\r\n"},
        {"colour", 0, nullptr},
        {"color", 1, nullptr},
        {"the end", 0, "the end\r\n"},
        {"end", 0, nullptr},  // inside a line, not at its start
        {"", 0, nullptr},
        {nullptr, 2, nullptr},
    };
    for (const Case& c : cases) {
        // This two-argument form returns a pointer to the matched line; the one-argument form used
        // below returns 1 or 0.
        char* r = l.fb.Find(c.word, c.mode);
        const char* name = c.word ? c.word : "null";
        if (c.line) {
            ASSERT_NE(r, nullptr) << name << " mode " << c.mode;
            EXPECT_EQ(std::string(r, std::strlen(c.line)), c.line) << name;
            EXPECT_EQ(r[-1], '\n');
        } else {
            EXPECT_EQ(r, nullptr) << name << " mode " << c.mode;
        }
    }
    EXPECT_EQ(l.fb.Find("walker"), 1);
    EXPECT_EQ(l.fb.Find("walk"), 0);
    // A key that would not fit the search key is not looked for.
    EXPECT_EQ(fw_comm_find_word_in_buffer(l.fb.GetText(), std::string(258, 'w').c_str(), 2),
              nullptr);
    EXPECT_EQ(fw_comm_find_word_in_buffer(nullptr, "walker", 0), nullptr);

    // A buffer that was never filled finds nothing, and neither form of Find allocates it.
    CFindBuffer none;
    EXPECT_EQ(none.Find("x"), 0);
    EXPECT_EQ(none.Find("x", 2), nullptr);
}

// Replace finds the key in mode 1, copies the value after '=' into out, returns the value's place
// in the buffer and adds one to the corrected count.
TEST(FindBuffer, ReplaceGivesTheValueAndCounts) {
    Loaded l("colour=color\r\nplain\r\ngrey=\r\n");
    char out[16] = "old";
    char* v = l.fb.Replace("colour", out, sizeof out);
    ASSERT_NE(v, nullptr);
    EXPECT_STREQ(out, "color");
    EXPECT_EQ(std::string(v, 5), "color");
    EXPECT_EQ(l.fb.GetCorrected(), 1);

    // A miss empties out. "colou" is only part of the key "colour", and "plain" has no '=', so
    // neither counts as a correction.
    EXPECT_EQ(l.fb.Replace("colou", out, sizeof out), nullptr);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(l.fb.Replace("plain", out, sizeof out), nullptr);  // no '=' line
    EXPECT_EQ(l.fb.GetCorrected(), 1);

    // An empty value still counts as found and as a correction.
    ASSERT_NE(l.fb.Replace("grey", out, sizeof out), nullptr);  // an empty value
    EXPECT_STREQ(out, "");
    EXPECT_EQ(l.fb.GetCorrected(), 2);

    char tiny[4];
    // The copy is cut to fit: 4 bytes hold "col" and the NUL.
    ASSERT_NE(l.fb.Replace("colour", tiny, sizeof tiny), nullptr);
    EXPECT_STREQ(tiny, "col");
    EXPECT_NE(l.fb.Replace("colour", nullptr, 0), nullptr);

    CFindBuffer none;
    EXPECT_EQ(none.Replace("colour", out, sizeof out), nullptr);
}

// At each position of the text, the lines are tried in buffer order, and the first key that
// matches is replaced by its value; a line without '=' deletes its word. In the case "x" then
// "yz=Q" on "xyz", the x is deleted and "yz" then matches at the next position, giving "Q".
TEST(FindBuffer, ChangeWordReplacesKeysEverywhere) {
    struct Case {
        const char* lines;
        const char* text;
        const char* result;
    } cases[] = {
        {"colour=color\r\ncentre=center\r\n", "colours of the centre", "colors of the center"},
        {"ab=1\r\na=2\r\n", "abc a", "1c 2"},  // the first line in buffer order wins
        {"a=2\r\nab=1\r\n", "abc", "2bc"},
        {"x=long value\r\n", "axb", "along valueb"},
        {"gone=\r\n", "all gone now", "all  now"},
        // A word line drops its word; the lines after it go on at the new
        // position.
        {"foo\r\n", "a foo b", "a  b"},
        {"x\r\nyz=Q\r\n", "xyz", "Q"},
        {"abc\r\n", "abc", ""},
        // Empty keys match nothing (and never stop the copy).
        {"=x\r\n\r\nk=v\r\n", "kek", "vev"},
        {"Colour=color\r\n", "colour", "colour"},  // case counts
        {"", "unchanged", "unchanged"},
        {"a=b\r\n", "", ""},
    };
    for (const Case& c : cases) {
        Loaded l(c.lines);
        char out[64];
        // The bounded form writes into out and returns it.
        EXPECT_EQ(ChangeWord(&l.fb, c.text, out, sizeof out), out);
        EXPECT_STREQ(out, c.result) << "lines [" << c.lines << "] text [" << c.text << "]";
        std::string whole = "left over";
        // The std::string form replaces the whole string, so "left over" does not survive.
        ChangeWord(&l.fb, c.text, whole);
        EXPECT_EQ(whole, c.result) << "lines [" << c.lines << "] text [" << c.text << "]";
    }
}

// A line that begins with '=' has an empty key, which would match at every
// position of the text without moving on.
TEST(FindBuffer, ChangeWordEndsWithAnEmptyKey) {
    // Both lines have empty keys. The test ending with the text unchanged shows that the scan
    // still moves forward.
    Loaded l("=x\r\n=\r\n");
    std::string text(1000, 'a');
    std::vector<char> out(2000);
    ChangeWord(&l.fb, text.c_str(), out.data(), out.size());
    EXPECT_EQ(std::string(out.data()), text);
}

// The bounded form cuts the result at the end of its output; the other
// holds it whole.
TEST(FindBuffer, ChangeWordStaysInsideTheOutput) {
    Loaded l("a=0123456789\r\n");
    char out[12];
    std::memset(out, 'G', sizeof out);
    // With 8 bytes of room, the output holds 7 characters and a NUL, and out[8] keeps its 'G'.
    ChangeWord(&l.fb, "aaaa", out, 8);
    EXPECT_STREQ(out, "0123456");
    EXPECT_EQ(out[8], 'G');
    std::string whole;
    ChangeWord(&l.fb, "aaaa", whole);
    // Each of the 4 a's becomes the 10 digits, so the unbounded result is 40 characters.
    EXPECT_EQ(whole, "0123456789012345678901234567890123456789");
    ChangeWord(&l.fb, "bbbbbbbbbbbb", out, 8);
    EXPECT_STREQ(out, "bbbbbbb");
    // With no buffer the text is copied as it is; with no text the output is empty.
    ChangeWord(nullptr, "text", out, 8);
    EXPECT_STREQ(out, "text");
    ChangeWord(&l.fb, nullptr, out, 8);
    EXPECT_STREQ(out, "");
    CFindBuffer none;
    ChangeWord(&none, "abc", out, 8);
    EXPECT_STREQ(out, "abc");
}

TEST(FindBuffer, AddWord) {
    CFindBuffer none;
    // A buffer that was never filled refuses all three appends with -1.
    EXPECT_EQ(none.Add("word"), -1);
    EXPECT_EQ(none.Add("k", "v"), -1);
    EXPECT_EQ(none.Concat("x"), -1);

    Loaded l("walk\r\n");
    struct Case {
        const char* word;
        int16_t result;
        const char* text_after;
    } cases[] = {
        {"walk", 1, "\r\nwalk\r\n"},  // already there: nothing appended
        {"   ", 0, "\r\nwalk\r\n"},
        {"", 0, "\r\nwalk\r\n"},
        {nullptr, 0, "\r\nwalk\r\n"},
        {"run", 1, "\r\nwalk\r\nrun\r\n"},
        {" run ", 1, "\r\nwalk\r\nrun\r\n run \r\n"},  // kept as given
    };
    for (const Case& c : cases) {
        // A word already present returns 1 without appending. Blank, empty or null words return 0,
        // and surrounding spaces are kept as given.
        EXPECT_EQ(l.fb.Add(c.word), c.result) << (c.word ? c.word : "null");
        EXPECT_STREQ(l.fb.GetText(), c.text_after);
    }
    // 255 bytes are refused and 254 accepted, and the longer word is then found whole.
    EXPECT_EQ(l.fb.Add(std::string(255, 'w').c_str()), 0);
    EXPECT_EQ(l.fb.Add(std::string(254, 'w').c_str()), 1);
    EXPECT_EQ(l.fb.Find(std::string(254, 'w').c_str()), 1);
    // Add leaves the modified flag as SetBuffer set it.
    EXPECT_EQ(l.fb.GetModified(), 1);  // from SetBuffer; Add leaves it
}

TEST(FindBuffer, AddKeyValueAndConcat) {
    Loaded l("colour\r\n");
    // An existing plain line with the same key counts as present, so nothing is appended and the
    // result is 1.
    EXPECT_EQ(l.fb.Add("colour", "color"), 1);  // a plain line of the key counts
    EXPECT_EQ(l.fb.Add("centre", "center"), 1);
    EXPECT_STREQ(l.fb.GetText(), "\r\ncolour\r\ncentre=center\r\n");
    EXPECT_EQ(l.fb.Add(nullptr, "v"), 0);

    // Concat appends the bytes without a line break, so "raw" ends the text with no CR LF.
    EXPECT_EQ(l.fb.Concat("raw"), 1);
    EXPECT_STREQ(l.fb.GetText(), "\r\ncolour\r\ncentre=center\r\nraw");
    EXPECT_EQ(l.fb.Concat(""), 0);
    // 512 bytes are refused and 511 accepted.
    EXPECT_EQ(l.fb.Concat(std::string(512, 'c').c_str()), 0);
    EXPECT_EQ(l.fb.Concat(std::string(511, 'c').c_str()), 1);
}

// The text never reaches kFindTextMax bytes, however it grows.
TEST(FindBuffer, AppendsStopBelowTheLimit) {
    CFindBuffer fb;
    std::string text(kFindTextMax - 10, 'x');
    ASSERT_EQ(fb.SetBuffer(text.c_str()), 1);
    // 2 + (kFindTextMax - 10) gives kFindTextMax - 8 bytes used.
    size_t used = std::strlen(fb.GetText());  // the leading CR LF and the text
    EXPECT_EQ(used, kFindTextMax - 8);
    EXPECT_EQ(fb.Add("12345678"), 0);   // text and word reach the limit
    // "k=v123" CR LF is 8 bytes and would bring the text to kFindTextMax, which is refused.
    // "k=v12" CR LF is 7 bytes and ends at kFindTextMax - 1.
    EXPECT_EQ(fb.Add("k", "v123"), 0);  // so would the whole line "k=v123" CR LF
    EXPECT_EQ(fb.Add("k", "v12"), 1);
    EXPECT_EQ(std::strlen(fb.GetText()), kFindTextMax - 1);
    EXPECT_EQ(fb.Concat("z"), 0);
    EXPECT_EQ(fb.Add("z"), 0);

    // A buffer allocated small is never written past.
    CFindBuffer small;
    ASSERT_EQ(small.Allocate(12), 1);
    // 2 + "abcdefg" CR LF (9 bytes) + NUL is exactly the 12 bytes allocated, so both following
    // appends are refused.
    EXPECT_EQ(small.Add("abcdefg"), 1);  // 2 + 9 bytes and NUL: exactly 12
    EXPECT_STREQ(small.GetText(), "\r\nabcdefg\r\n");
    EXPECT_EQ(small.Add("h"), 0);
    EXPECT_EQ(small.Concat("h"), 0);
    // Allocate on a buffer that already exists returns 1 and keeps its capacity; 2 bytes are too
    // few to allocate at all.
    EXPECT_EQ(small.Allocate(1), 1);  // already there
    CFindBuffer tiny;
    EXPECT_EQ(tiny.Allocate(2), 0);
}

TEST(FindBuffer, SetBuffer) {
    struct Case {
        const char* text;
        const char* result;
    } cases[] = {
        {"a\r\nb\r\n", "\r\na\r\nb\r\n"},
        {"\r\na\r\n", "\r\na\r\n"},  // already with its leading CR LF
        {"", "\r\n"},
    };
    for (const Case& c : cases) {
        CFindBuffer fb;
        // A successful SetBuffer always marks the buffer modified.
        EXPECT_EQ(fb.SetBuffer(c.text), 1);
        EXPECT_STREQ(fb.GetText(), c.result);
        EXPECT_EQ(fb.GetModified(), 1);
    }
    CFindBuffer fb;
    // A text of kFindTextMax bytes and a null text are both refused, with modified left at 0.
    EXPECT_EQ(fb.SetBuffer(std::string(kFindTextMax, 'x').c_str()), 0);
    EXPECT_EQ(fb.SetBuffer(nullptr), 0);
    EXPECT_EQ(fb.GetModified(), 0);
    EXPECT_EQ(fb.SetBuffer(std::string(kFindTextMax - 1, 'x').c_str()), 1);
}

TEST(FindBuffer, KeyAndValueOfALine) {
    struct Case {
        const char* line;
        const char* key;    // null: GetWordFor gives null
        const char* value;  // null: GetWordTo gives null
    } cases[] = {
        {"\ncolour=color\r\nnext=x\r\n", "colour", "color"},
        {"colour=color\r\n", "colour", "color"},
        {"\nword\r\nnext=x\r\n", "word", nullptr},  // the next line's '=' does not count
        {"a=b=c\r\n", "a", "b=c"},
        {"=v\r\n", "", "v"},
        {"last=one", "last", "one"},
        {"\n", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        CFindBuffer fb;
        char key[16] = "old", value[16] = "old";
        // GetWordFor skips one leading '\n' and takes the line up to '=' or its end. GetWordTo
        // takes everything after the first '=' of that line, and empties value when there is none.
        char* k = fb.GetWordFor(c.line, key, sizeof key);
        if (c.key) {
            EXPECT_EQ(k, key);
            EXPECT_STREQ(key, c.key);
        } else {
            EXPECT_EQ(k, nullptr);
        }
        char* v = fb.GetWordTo(c.line, value, sizeof value);
        if (c.value) {
            ASSERT_NE(v, nullptr);
            EXPECT_STREQ(value, c.value);
        } else {
            EXPECT_EQ(v, nullptr);
            EXPECT_STREQ(value, "");
        }
    }
    CFindBuffer fb;
    char out[4] = "old";
    // A null line returns out and leaves it unchanged.
    EXPECT_EQ(fb.GetWordFor(nullptr, out, sizeof out), out);
    EXPECT_STREQ(out, "old");
    fb.GetWordFor("\nlongkey=x", out, sizeof out);
    // The key is cut to size - 1 bytes.
    EXPECT_STREQ(out, "lon");
}

TEST(FindBuffer, LineWalk) {
    Loaded l("k1=v1\r\nword\r\n\r\nk2=v2\r\n");
    char out[16];
    std::vector<std::string> keys;
    // First and Next give the key of each line in order, and an empty line gives an empty key.
    for (char* k = l.fb.First(out, sizeof out); k; k = l.fb.Next(out, sizeof out))
        keys.push_back(out);
    EXPECT_EQ(keys, (std::vector<std::string>{"k1", "word", "", "k2"}));
    // Past the end, Next returns null and empties out.
    EXPECT_EQ(l.fb.Next(out, sizeof out), nullptr);
    EXPECT_STREQ(out, "");

    CFindBuffer empty;
    // Clear leaves only the leading CR LF, so there is no first line.
    ASSERT_NE(empty.Clear(), nullptr);
    EXPECT_EQ(empty.First(out, sizeof out), nullptr);
    CFindBuffer none;
    EXPECT_EQ(none.First(out, sizeof out), nullptr);
    EXPECT_EQ(none.Next(out, sizeof out), nullptr);
}

TEST_F(FindBufferTest, SaveWritesLfLinesFromTheFirstWord) {
    CFindBuffer fb;
    ASSERT_EQ(fb.SetBuffer("one\r\ntwo=2\r\n"), 1);
    // Save drops the leading CR LF, writes LF line ends and clears modified. Loading the file back
    // gives the same text.
    EXPECT_EQ(fb.Save(path("out.not").c_str()), 0);
    EXPECT_EQ(read("out.not"), "one\ntwo=2\n");
    EXPECT_EQ(fb.GetModified(), 0);

    CFindBuffer back;
    ASSERT_EQ(back.Load(path("out.not").c_str()), 0);
    EXPECT_STREQ(back.GetText(), fb.GetText());

    fb.SetModified(1);
    // An unwritable path gives 195 and a null path gives 196.
    EXPECT_EQ(fb.Save(path("no/such/file").c_str()), 195);
    EXPECT_EQ(fb.Save(nullptr), 196);
}

TEST_F(FindBufferTest, SaveOfAnEmptyTextIsRefused) {
    CFindBuffer fb;
    ASSERT_NE(fb.Clear(), nullptr);
    fb.SetModified(1);
    // A text holding only "\r\n" gives 196, keeps modified and creates no file.
    EXPECT_EQ(fb.Save(path("out.not").c_str()), 196);
    EXPECT_EQ(fb.GetModified(), 1);
    EXPECT_NE(access(path("out.not").c_str(), F_OK), 0);

    CFindBuffer fresh;  // allocated on demand, then nothing to write
    // A fresh buffer is allocated on demand and then refused the same way.
    EXPECT_EQ(fresh.Save(path("out.not").c_str()), 196);

    // _SaveBuffer writes the bytes as given, with CR LF intact.
    EXPECT_EQ(_SaveBuffer(path("raw").c_str(), "a\r\nb"), 0);
    EXPECT_EQ(read("raw"), "a\r\nb");
    EXPECT_EQ(_SaveBuffer(nullptr, "x"), 196);
    EXPECT_EQ(_SaveBuffer(path("raw").c_str(), nullptr), 196);
}

TEST(FindBuffer, FreeForgetsEverything) {
    Loaded l("colour=color\r\n");
    char out[8];
    l.fb.Replace("colour", out, sizeof out);
    // Free returns 0 and resets the text, size, modified and corrected counts.
    EXPECT_EQ(l.fb.Free(), 0);
    EXPECT_EQ(l.fb.GetText(), nullptr);
    EXPECT_EQ(l.fb.GetSize(), 0);
    EXPECT_EQ(l.fb.GetModified(), 0);
    EXPECT_EQ(l.fb.GetCorrected(), 0);
    // GetBuffer allocates again at kFindBufferSize, and the new text is the lone leading CR LF.
    ASSERT_NE(l.fb.GetBuffer(), nullptr);
    EXPECT_EQ(l.fb.GetSize(), kFindBufferSize);
    EXPECT_STREQ(l.fb.GetText(), "\r\n");
}

}  // namespace
