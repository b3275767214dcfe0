/*
 * Tests the text utilities: the listing header line, console yes/no boxes, number parsing,
 * file-name splitting and editing, bounded string helpers, and thin wrappers over file handles,
 * streams and memory. Tests that depend on the clock or the keyboard install a
 * fwplat::ScriptedPlatform through fwplat::ScopedPlatform, so init_header and the boxes see
 * scripted time and keys while the scope object lives. File tests get a fresh temporary folder
 * from the UtilFiles fixture, which builds every path inside it.
 */
#include "text/util.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/scripted_platform.h"

namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

// A fresh folder for the files of one test, removed afterwards.
class UtilFiles : public ::testing::Test {
  protected:
    // mkdtemp replaces the trailing XXXXXX in place, so the template is first copied into a
    // writable, NUL-terminated buffer. A null result ends the test before any file is written.
    void SetUp() override {
        std::string tmpl = ::testing::TempDir() + "textb_util_XXXXXX";
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        ASSERT_NE(mkdtemp(buf.data()), nullptr);
        dir_ = buf.data();
    }
    // Removes the folder with everything the test wrote into it.
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }
    std::string path(const char* name) const { return dir_ + "/" + name; }
    // Binary mode sends NULs and line ends to the file unchanged; the temporary stream closes, and
    // so flushes, at the end of the statement.
    void write(const char* name, const std::string& bytes) const {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    std::string read(const char* name) const {
        std::ifstream f(path(name), std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }
    // F_OK asks only whether the path exists, not whether it can be read.
    bool exists(const char* name) const { return access(path(name).c_str(), F_OK) == 0; }
    std::string dir_;
};

// ---- listing header ----

class Header : public ::testing::Test {
  protected:
    // init_header formats local time, so TZ is pinned to UTC and tzset rereads it. The old value,
    // and whether there was one, are saved so that TearDown can restore it or unset it.
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        old_tz_ = tz ? tz : "";
        had_tz_ = tz != nullptr;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override {
        if (had_tz_)
            setenv("TZ", old_tz_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    fwplat::ScriptedPlatform platform_;  // its clock: 1700000000
    // Declared after platform_, so it is built after it and destroyed before it, and the scripted
    // clock is in place for every call in the test.
    fwplat::ScopedPlatform scope_{platform_};
    std::string old_tz_;
    bool had_tz_ = false;
};

TEST_F(Header, NamesInCapitalsAndTheDateEndingInColumn72) {
    const std::string date = "Nov 14 22:13:20 2023\n";
    struct Case {
        const char* in;
        const char* out;
        std::string names;
    } cases[] = {
        {"c:\\texts\\report.txt", "out.lst", "REPORT.TXT OUT.LST"},
        {"report.txt", nullptr, "REPORT.TXT"},
        {"/home/user/Report.Txt", "/tmp/out.lst", "REPORT.TXT OUT.LST"},
        // Longer names are cut to 8 characters, to 7 after a directory.
        {"verylongname.txt", nullptr, "VERYLONG.TXT"},
        {"c:\\dir\\verylongname.txt", nullptr, "VERYLON.TXT"},
        {"data/verylongname.txt", "x", "VERYLON.TXT X"},
        {"readme", nullptr, "README"},
    };
    // line[kHeaderLineSize] is the first byte past the header's room, so 'G' there shows nothing
    // was written beyond it.
    for (const Case& c : cases) {
        char line[kHeaderLineSize + 8];
        std::memset(line, 'G', sizeof line);
        EXPECT_EQ(init_header(line, c.in, c.out), line);
        // The names in capitals are padded with blanks to 51 characters, then followed by the
        // 21-character date and newline; for example, "REPORT.TXT" takes 10 characters and gets 41
        // blanks.
        std::string expect = c.names + std::string(51 - c.names.size(), ' ') + date;
        EXPECT_EQ(std::string(line), expect) << c.in;
        EXPECT_EQ(line[kHeaderLineSize], 'G') << "written past the line";
    }
}

TEST_F(Header, LongNamesNeverReachTheDate) {
    std::string in(200, 'a');  // no dot: the whole name counts
    std::string out = "b." + std::string(100, 'e');
    char line[kHeaderLineSize + 8];
    std::memset(line, 'G', sizeof line);
    // With a 200-letter input name, the capitals fill all 51 columns on their own and the output
    // name never appears.
    init_header(line, in.c_str(), out.c_str());
    EXPECT_EQ(std::string(line), std::string(51, 'A') + "Nov 14 22:13:20 2023\n");
    EXPECT_EQ(line[kHeaderLineSize], 'G');
}

// ---- console boxes ----

TEST(Boxes, AnswerKeys) {
    struct Case {
        std::vector<int> keys;
        int16_t answer;
        int keys_read;
    } cases[] = {
        {{'y'}, kBoxYes, 1},
        {{'Y'}, kBoxYes, 1},
        {{'c'}, kBoxCancel, 1},
        {{'C'}, kBoxCancel, 1},
        {{' '}, kBoxNo, 1},
        {{'n'}, kBoxNo, 1},
        {{}, kBoxNo, 1},  // no console: -1
        // An extended key is one answer: both of its codes are read.
        {{224, 21}, kBoxNo, 2},
        {{0, 21}, kBoxNo, 2},
    };
    // Each case scripts the codes the console returns. 'y' and 'c' in either case answer yes and
    // cancel, and anything else answers no.
    for (const Case& c : cases) {
        fwplat::ScriptedPlatform p(c.keys);
        fwplat::ScopedPlatform scope(p);
        CaptureStderr();
        EXPECT_EQ(MsgBox("Save?"), c.answer);
        // The prompt goes to stderr, framed by a leading newline and a trailing " >".
        EXPECT_EQ(GetCapturedStderr(), "\nSave? >");
        // A first code of 0 or 224 marks an extended key, so its second code is read as part of
        // the same answer and keys_read counts 2.
        EXPECT_EQ(p.keys_read, c.keys_read);
    }
}

TEST(Boxes, MessageBoxShowsCaptionFirst) {
    fwplat::ScriptedPlatform p({'y'});
    fwplat::ScopedPlatform scope(p);
    CaptureStderr();
    // The caption comes first, joined to the text by " - "; the third argument does not show in
    // the prompt.
    EXPECT_EQ(Message_Box("Overwrite the file?", "Project", 4), kBoxYes);
    EXPECT_EQ(GetCapturedStderr(), "\nProject - Overwrite the file? >");

    CaptureStderr();
    // msg_box prints its text on a line of its own, with no " >" prompt.
    msg_box("Done.");
    EXPECT_EQ(GetCapturedStderr(), "\nDone.\n");
}

// ---- numbers ----

TEST(Numbers, HexToByte) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"1F", 31}, {"ff", 255}, {"0a", 10}, {"A7x", 0xA7}, {"g0", 0},
                 {"0g", 0},  {"1", 0},    {"", 0},    {nullptr, 0}};
    // hex_to_byte reads exactly two hex digits of either case and ignores what follows, so "A7x"
    // gives 0xA7. A bad digit in either place, a single digit, empty text or null gives 0.
    for (const Case& c : cases)
        EXPECT_EQ(hex_to_byte(c.text), c.value) << (c.text ? c.text : "null");
}

TEST(Numbers, ConvertWithDigitMessages) {
    struct Case {
        const char* text;
        int16_t value;
        int32_t lvalue;
        std::string messages;
    } cases[] = {
        {"$1F", 31, 31, ""},
        {"12x", 12, 12, "\nError: Invalid decimal digit x.\n"},
        {"-5", -5, -5, "\nError: Invalid decimal digit -.\n"},
        {"$1G", 1, 1, "\nError: Invalid hexadecimal digit G.\n"},
        {"123 4x", 123, 123, ""},  // the test stops at the first blank
        {"1y2z", 1, 1, "\nError: Invalid decimal digit y.\n\nError: Invalid decimal digit z.\n"},
        {"40000", -25536, 40000, ""},  // the 16-bit result keeps the low bits
        {"$FFFF", -1, 65535, ""},
        // Beyond 32 bits, hexadecimal saturates as decimal does: no wrap.
        {"$FFFFFFFF", -1, INT32_MAX, ""},
        {"4294967295", -1, INT32_MAX, ""},
        {"$100000002", -1, INT32_MAX, ""},
        {"4294967298", -1, INT32_MAX, ""},
        {"99999999999", -1, INT32_MAX, ""},  // saturates in 32 bits first
        // Every digit counts, however many leading zeros come first, and a
        // mark after them is said.
        {"0000000000123", 123, 123, ""},
        {"$0000000000000FF", 255, 255, ""},
        {"00000000000000000000000000072x", 72, 72, "\nError: Invalid decimal digit x.\n"},
        {"0000000000099999999999", -1, INT32_MAX, ""},
        {"-00000000000000000002", -2, -2, "\nError: Invalid decimal digit -.\n"},
        {"$0x1F", 31, 31, "\nError: Invalid hexadecimal digit x.\n"},
        {"$FFFFFFFFFFFFFFFFFFFF", -1, INT32_MAX, ""},
        {"", 0, 0, ""},
        {nullptr, 0, 0, ""},
    };
    // A leading '$' selects hexadecimal, and each invalid character writes one message to stderr;
    // both calls are checked against the same messages. convert_number always returns the low 16
    // bits of convert_lnumber's value. For example, 40000 is 0x9C40, which as a 16-bit value is
    // 40000 - 65536 = -25536, and the saturated INT32_MAX has low bits 0xFFFF, which is -1.
    for (const Case& c : cases) {
        const char* name = c.text ? c.text : "null";
        CaptureStderr();
        EXPECT_EQ(convert_number(c.text), c.value) << name;
        EXPECT_EQ(GetCapturedStderr(), c.messages) << name;
        CaptureStderr();
        EXPECT_EQ(convert_lnumber(c.text), c.lvalue) << name;
        EXPECT_EQ(GetCapturedStderr(), c.messages) << name;
    }
}

// ---- file names ----

TEST(FileNames, SplitPath) {
    struct Case {
        const char* path;
        const char* dir;
        const char* name;
        const char* ext;
        int len;
    } cases[] = {
        {"c:\\texts\\report.txt", "c:\\texts", "\\report", "txt", 7},
        {"report.txt", "", "report", "txt", 6},
        {"/home/u/in.txt", "/home/u", "/in", "txt", 3},
        {"verylongname.txt", "", "verylong", "txt", 8},
        {"c:file", "c", ":file", "", 5},
        {"readme", "", "readme", "", 6},
        {".profile", "", ".profile", "", 8},  // the first character is never a dot
        {"a.b.c", "", "a.b", "c", 3},
        {"dir.d/name", "dir.d", "/name", "", 5},
        {"", "", "", "", 0},
    };
    // The directory comes back without its final separator and the name with the separator in
    // front. The extension comes back without its dot. The return value is the length written to
    // name, which is cut to 8 characters ("verylongname" gives "verylong", 8), and ':' splits the
    // path like a separator.
    for (const Case& c : cases) {
        char dir[kPathMax], name[kPathMax], ext[kPathMax];
        EXPECT_EQ(split_path(c.path, dir, name, ext), c.len) << c.path;
        EXPECT_STREQ(dir, c.dir) << c.path;
        EXPECT_STREQ(name, c.name) << c.path;
        EXPECT_STREQ(ext, c.ext) << c.path;
    }
    // Outputs may be left out.
    EXPECT_EQ(split_path("a/b.c", nullptr, nullptr, nullptr), 2);
}

TEST(FileNames, SplitPathCutsLongParts) {
    std::string path = std::string(400, 'd') + "/" + std::string(400, 'n');
    char dir[kPathMax + 4], name[kPathMax + 4], ext[kPathMax + 4];
    dir[kPathMax] = name[kPathMax] = ext[kPathMax] = 'G';
    // Parts of 400 characters are cut to kPathMax - 1 plus the NUL, and the byte at kPathMax keeps
    // its 'G', so a buffer of kPathMax bytes is enough for each output.
    split_path(path.c_str(), dir, name, ext);
    EXPECT_EQ(std::strlen(dir), kPathMax - 1);
    EXPECT_EQ(std::strlen(name), kPathMax - 1);
    EXPECT_EQ(dir[kPathMax], 'G');
    EXPECT_EQ(name[kPathMax], 'G');
    path = "a." + std::string(400, 'e');
    split_path(path.c_str(), dir, name, ext);
    EXPECT_EQ(std::strlen(ext), kPathMax - 1);
    EXPECT_EQ(ext[kPathMax], 'G');
}

TEST(FileNames, SetPathSep) {
    struct Case {
        const char* dir;
        const char* result;
    } cases[] = {{"/usr/lib", "/usr/lib/"},
                 {"/usr/lib/", "/usr/lib/"},
                 {"c:\\dict\\", "c:\\dict\\"},
                 {"", "/"},
                 {"rel", "rel/"}};
    // A '/' is appended unless the text already ends in '/' or '\'; empty text becomes "/". This
    // form gets no size, so buf is sized for the longest result.
    for (const Case& c : cases) {
        char buf[32];
        std::strcpy(buf, c.dir);
        EXPECT_EQ(set_pathsep(buf), buf);
        EXPECT_STREQ(buf, c.result);
    }
    char full[5] = "abcd";  // no room for the separator
    // With a size, the separator is added only when it and the NUL both fit: "abcd/" needs 6
    // bytes.
    EXPECT_STREQ(set_pathsep(full, sizeof full), "abcd");
    char room[6] = "abcd";
    EXPECT_STREQ(set_pathsep(room, sizeof room), "abcd/");
}

TEST(FileNames, SetExt) {
    struct Case {
        const char* name;
        const char* ext;
        const char* result;
        int at;  // where the returned pointer points
    } cases[] = {
        {"report.txt", ".lst", "report.lst", 6},
        {"report", ".lst", "report.lst", 0},
        {"a.b.c", ".d", "a.b.d", 3},
        {"./notes/report", ".lst", "./notes/report.lst", 0},  // directory dots stay
        {"c:\\dir.d\\name.x", ".y", "c:\\dir.d\\name.y", 13},
    };
    for (const Case& c : cases) {
        char dest[64];
        // SetExt copies name into dest with its extension, if any, replaced by ext. It returns a
        // pointer to that dot inside dest, or dest itself when name had no extension. For example,
        // "report.txt" gives offset 6, and the backslash path gives 13, the dot of "name.x".
        char* r = SetExt(dest, c.name, c.ext, sizeof dest);
        EXPECT_STREQ(dest, c.result);
        EXPECT_EQ(r - dest, c.at) << c.name;
    }
    char small[8];
    small[7] = 'G';
    // With size 7, ".longext" does not fit after "abcdef", so the name is left without an
    // extension and small[7] is never reached.
    SetExt(small, "abcdef", ".longext", 7);
    EXPECT_STREQ(small, "abcdef");
    EXPECT_EQ(small[7], 'G');
    // A name longer than the buffer is cut to 6 characters plus the NUL, and no extension is
    // added.
    SetExt(small, "abcdefghijk.txt", ".x", 7);
    EXPECT_STREQ(small, "abcdef");
}

TEST(FileNames, GetFileNameAndExt) {
    struct Case {
        const char* path;
        const char* name;
        const char* ext;  // null: none
    } cases[] = {
        {"c:\\dir/file.txt", "dir/file.txt", ".txt"},  // the backslash is looked for first
        {"c:file", "file", nullptr},
        {"dir.d\\name", "name", nullptr},
        {"/usr/share/x.tar.gz", "x.tar.gz", ".gz"},
        {"plain", "plain", nullptr},
        {"dir/", "", nullptr},
    };
    for (const Case& c : cases) {
        // GetFileName returns a pointer into the path just past the last backslash when there is
        // one, otherwise past a '/' or ':'. GetExt returns the name's last dot with what follows,
        // or null, so a dot in a directory does not count.
        EXPECT_STREQ(GetFileName(c.path), c.name) << c.path;
        const char* e = GetExt(c.path);
        if (c.ext)
            EXPECT_STREQ(e, c.ext) << c.path;
        else
            EXPECT_EQ(e, nullptr) << c.path;
    }
    EXPECT_EQ(GetFileName(static_cast<const char*>(nullptr)), nullptr);
    EXPECT_EQ(GetExt(static_cast<const char*>(nullptr)), nullptr);
}

TEST(FileNames, HasWildCards) {
    // '*' or '?' anywhere gives 1; no wildcard, or null, gives 0.
    EXPECT_EQ(HasWildCards("*.txt"), 1);
    EXPECT_EQ(HasWildCards("a?c"), 1);
    EXPECT_EQ(HasWildCards("abc"), 0);
    EXPECT_EQ(HasWildCards(nullptr), 0);
}

// ---- strings ----

TEST(Strings, StrcatrnMakesLineEndsCrLf) {
    struct Case {
        const char* dest;
        const char* text;
        const char* result;
    } cases[] = {
        {"x", "a\nb\r\nc", "xa\r\nb\r\nc"},
        {"", "one\rtwo", "onetwo"},
        {"", "\n\n", "\r\n\r\n"},
        {"", "end\r", "end"},
        {"keep", "", "keep"},
    };
    for (const Case& c : cases) {
        char buf[64];
        std::strcpy(buf, c.dest);
        // strcatrn appends text to dest: it turns each bare "\n" into CR LF, keeps an existing CR
        // LF, and drops a CR that has no LF after it. It returns the new end.
        char* end = strcatrn(buf, c.text);
        EXPECT_STREQ(buf, c.result);
        EXPECT_EQ(end, buf + std::strlen(buf));
    }
    // Bounded: the copy stops where the buffer ends, never inside CR LF.
    char buf[8] = "ab";
    buf[7] = 'G';
    // Size 7 leaves room for 6 characters. After "abcde", only one place is free, too few for CR
    // LF, so the copy stops there; "z" then fills the last place, and "more" adds nothing.
    strcatrn(buf, "cde\nfgh", 7);
    EXPECT_STREQ(buf, "abcde");
    EXPECT_EQ(buf[7], 'G');
    strcatrn(buf, "z", 7);
    EXPECT_STREQ(buf, "abcdez");
    strcatrn(buf, "more", 7);
    EXPECT_STREQ(buf, "abcdez");
}

TEST(Strings, Endings) {
    struct Case {
        const char* word;
        int16_t len;
        const char* ending;
        int16_t flex, iflex;
    } cases[] = {
        {"walked", 6, "ed", 2, 2},
        {"walked", 5, "ed", 0, 0},
        {"walked", 6, "", 0, 0},
        {"walked", 1, "ed", 0, 0},
        {"WALKED", 6, "ed", 0, 2},
        {"walkED", 6, "Ed", 0, 2},
        {"ed", 2, "ed", 2, 2},
        // Length is the caller's: a text that goes on past it still ends there.
        {"walked on", 6, "ed", 2, 2},
        {"walked", -1, "ed", 0, 0},
    };
    for (const Case& c : cases) {
        // isflex checks whether the first len characters of word end in ending, with case
        // mattering, and returns the ending's length; isiflex ignores case. For example, "walked"
        // with len 5 looks at "walke" and gets 0. An empty ending, a len shorter than the ending,
        // or a negative len all give 0, while a word equal to its ending gives its length.
        EXPECT_EQ(isflex(c.word, c.len, c.ending), c.flex) << c.word << " " << c.len;
        EXPECT_EQ(isiflex(c.word, c.len, c.ending), c.iflex) << c.word << " " << c.len;
    }
    EXPECT_EQ(isflex(nullptr, 3, "ed"), 0);
    EXPECT_EQ(isiflex("red", 3, nullptr), 0);
}

TEST(Strings, Insfst) {
    char buf[32] = "dog";
    // insfst inserts the text before the buffer's string in place and returns buf.
    EXPECT_EQ(insfst(buf, "the "), buf);
    EXPECT_STREQ(buf, "the dog");
    insfst(buf, "");
    EXPECT_STREQ(buf, "the dog");

    char small[10] = "cat";
    small[9] = 'G';
    // With size 9 the result is cut to 8 characters plus the NUL, and the cut falls on the end: "a
    // very big cat" becomes "a very b".
    insfst(small, "a very big ", 9);
    EXPECT_STREQ(small, "a very b");
    EXPECT_EQ(small[9], 'G');

    // At most 255 characters however large the buffer.
    std::vector<char> big(600, '\0');
    std::memset(big.data(), 'x', 200);
    // The 300-character result (100 inserted letters before 200 old ones) is cut to 255, keeping
    // all 100 'p' first and 155 of the 'x'.
    insfst(big.data(), std::string(100, 'p').c_str(), big.size());
    EXPECT_EQ(std::strlen(big.data()), 255u);
    EXPECT_EQ(big[0], 'p');
    EXPECT_EQ(big[254], 'x');
}

// ---- files and memory ----

TEST_F(UtilFiles, NotEmptyFile) {
    write("empty", "");
    write("full", "x");
    // 1 means the file has data, 0 that it is empty, and -1 that it cannot be looked at (a missing
    // file or a null path).
    EXPECT_EQ(fw_misc_not_empty_file(path("full").c_str()), 1);
    EXPECT_EQ(fw_misc_not_empty_file(path("empty").c_str()), 0);
    EXPECT_EQ(fw_misc_not_empty_file(path("missing").c_str()), -1);
    EXPECT_EQ(fw_misc_not_empty_file(nullptr), -1);
}

TEST_F(UtilFiles, CopyLargerThanOneBuffer) {
    std::string data;
    // The data includes NUL bytes (i = 0 gives 0) and is larger than a single copy buffer, so the
    // copy has to loop.
    for (int i = 0; i < 40000; ++i) data += static_cast<char>(i * 7);
    write("src", data);
    write("dst", "old contents that are longer than nothing");
    EXPECT_EQ(fw_misc_file_copy(path("src").c_str(), path("dst").c_str()), 0);
    EXPECT_EQ(read("dst"), data);

    write("empty", "");
    // Copying an empty file must truncate dst to nothing, not leave the 40000 bytes written
    // before.
    EXPECT_EQ(fw_misc_file_copy(path("empty").c_str(), path("dst").c_str()), 0);
    EXPECT_EQ(read("dst"), "");
}

TEST_F(UtilFiles, CopyFailuresGiveTheErrorNumber) {
    // A failing copy returns the errno of its failing step. A missing source gives ENOENT and
    // creates no destination, and a destination inside a missing folder also gives ENOENT and
    // leaves the source untouched.
    EXPECT_EQ(fw_misc_file_copy(path("missing").c_str(), path("dst").c_str()), ENOENT);
    EXPECT_FALSE(exists("dst"));
    write("src", "abc");
    EXPECT_EQ(fw_misc_file_copy(path("src").c_str(), path("no/such/dst").c_str()), ENOENT);
    EXPECT_EQ(read("src"), "abc");
    // A read error (the source is a folder) removes the destination.
    mkdir(path("folder").c_str(), 0700);
    EXPECT_EQ(fw_misc_file_copy(path("folder").c_str(), path("dst").c_str()), EISDIR);
    EXPECT_FALSE(exists("dst"));
}

TEST_F(UtilFiles, HandleWrappers) {
    std::string p = path("f");
    // The created handle serves the write, the seek and the read below, so it is open for both
    // reading and writing.
    int h = fw_misc_file_create(p.c_str());
    ASSERT_GE(h, 0);
    EXPECT_EQ(fw_misc_file_write(h, "hello", 5), 5);
    EXPECT_EQ(fw_misc_file_tell(h), 5);
    EXPECT_EQ(fw_misc_file_lseek(h, 1, SEEK_SET), 1);
    char buf[8] = {};
    // Reading 3 bytes from offset 1 of "hello" gives "ell"; the zero fill of buf supplies the NUL.
    EXPECT_EQ(fw_misc_file_read(h, buf, 3), 3);
    EXPECT_STREQ(buf, "ell");
    EXPECT_EQ(fw_misc_file_close(h), 0);

    // Flags 0: read-only.
    h = fw_misc_file_open(p.c_str(), 0);
    ASSERT_GE(h, 0);
    // A write on a handle opened with flags 0 fails with -1.
    EXPECT_EQ(fw_misc_file_write(h, "x", 1), -1);
    fw_misc_file_close(h);
    EXPECT_EQ(fw_misc_file_open(path("missing").c_str(), 0), -1);

    // Creating an existing file truncates it.
    h = fw_misc_file_create(p.c_str());
    fw_misc_file_close(h);
    EXPECT_EQ(read("f"), "");

    EXPECT_EQ(fw_misc_file_rename(p.c_str(), path("g").c_str()), 0);
    EXPECT_TRUE(exists("g"));
    EXPECT_EQ(fw_misc_file_unlink(path("g").c_str()), 0);
    EXPECT_FALSE(exists("g"));
}

TEST_F(UtilFiles, StreamWrappersAndWriteThrough) {
    FILE* f = fw_misc_file_fopen(path("s").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("line\n", f);
    // A flush returns 0 on success, after which a separate stream can read the bytes.
    EXPECT_EQ(fw_misc_flflush(f), 0);
    EXPECT_EQ(read("s"), "line\n");  // visible while the stream is open
    EXPECT_EQ(fw_misc_file_ftell(f), 5);
    EXPECT_EQ(fw_misc_file_fseek(f, 0, SEEK_SET), 0);
    EXPECT_EQ(fw_misc_file_fclose(f), 0);
    // Opening a file in a missing folder gives a null stream.
    EXPECT_EQ(fw_misc_file_fopen(path("none/s").c_str(), "rb"), nullptr);
}

TEST(Memory, Wrappers) {
    char* s = fw_misc_strdup("text");
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(s, "text");
    fw_misc_free(s);
    // strdup of null gives null, and fw_misc_free accepts null.
    EXPECT_EQ(fw_misc_strdup(nullptr), nullptr);
    fw_misc_free(nullptr);

    // calloc(16, 4) gives 64 zeroed bytes; realloc to 128 keeps those 64, so byte 63 is still 0.
    auto* z = static_cast<unsigned char*>(fw_misc_calloc(16, 4));
    ASSERT_NE(z, nullptr);
    for (int i = 0; i < 64; ++i) ASSERT_EQ(z[i], 0);
    z = static_cast<unsigned char*>(fw_misc_realloc(z, 128));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z[63], 0);
    fw_misc_free(z);
}

}  // namespace
