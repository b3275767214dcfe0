// Opening the run's input and output by name: the console names, real files
// and names that cannot be opened.
#include "app/run_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "tests/app/app_fixture.h"

namespace {

using apptest::TempDir;

TEST(RunFiles, ConsoleNamesMapToTheStandardStreams) {
    for (const char* name : {"CON", "con", "Con"}) {
        EXPECT_EQ(open_run_file(name, "rb"), stdin) << name;
        EXPECT_EQ(open_run_file(name, "wt"), stdout) << name;
        EXPECT_EQ(open_run_file(name, "at"), stdout) << name;
    }
}

TEST(RunFiles, RealFileOpensAndTextModeLetterIsDropped) {
    TempDir dir;
    const std::string name = dir.file("out.txt");
    FILE* f = open_run_file(name.c_str(), "wt");
    ASSERT_NE(f, nullptr);
    std::fputs("a\n", f);
    close_run_file(f);
    f = open_run_file(name.c_str(), "at");
    ASSERT_NE(f, nullptr);
    std::fputs("b\n", f);
    close_run_file(f);
    EXPECT_EQ(dir.read("out.txt"), "a\nb\n");
}

// A folder given as the input used to open and read as an empty text, so the
// run ended well with nothing analysed and no word of what was wrong.
TEST(RunFiles, FolderAsInputIsRefusedWithIsADirectory) {
    TempDir dir;
    ASSERT_EQ(mkdir(dir.file("sub").c_str(), 0755), 0);
    for (const char* mode : {"rb", "r", "rt", "at", "wt"}) {
        errno = 0;
        EXPECT_EQ(open_run_file(dir.file("sub").c_str(), mode), nullptr) << mode;
        EXPECT_EQ(errno, EISDIR) << mode;
    }
}

TEST(RunFiles, MissingFileGivesNullWithErrnoSet) {
    TempDir dir;
    errno = 0;
    EXPECT_EQ(open_run_file(dir.file("none.txt").c_str(), "rb"), nullptr);
    EXPECT_EQ(errno, ENOENT);
    errno = 0;
    EXPECT_EQ(open_run_file(dir.file("nodir/out.txt").c_str(), "at"), nullptr);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(open_run_file(nullptr, "rb"), nullptr);
    close_run_file(nullptr);
}

// Two descriptors of one regular file write at two places when they are
// two opens, unless both append; one open shared (dup, as 2>&1) is one
// place.  The check writes nothing and leaves each offset where it was.
TEST(RunFiles, OneFileAtTwoPlacesIsToldByTheOpens) {
    TempDir dir;
    dir.write("f.txt", "before\n");
    dir.write("g.txt", "other\n");
    const std::string f = dir.file("f.txt");
    const std::string g = dir.file("g.txt");
    const struct {
        const char* what;
        std::string first, second;  // the files opened; no second: a dup
        int first_flags, second_flags;
        bool two_places;
    } cases[] = {
        {"one open shared", f, "", O_WRONLY, 0, false},
        {"opened twice", f, f, O_WRONLY, O_WRONLY, true},
        {"opened twice, read and write", f, f, O_RDWR, O_RDWR, true},
        {"one appends, one not", f, f, O_WRONLY | O_APPEND, O_WRONLY, true},
        {"both append", f, f, O_WRONLY | O_APPEND, O_WRONLY | O_APPEND, false},
        {"two files", f, g, O_WRONLY, O_WRONLY, false},
        {"a device", "/dev/null", "/dev/null", O_WRONLY, O_WRONLY, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int a = open(c.first.c_str(), c.first_flags);
        ASSERT_GE(a, 0);
        const int b = c.second.empty() ? dup(a) : open(c.second.c_str(), c.second_flags);
        ASSERT_GE(b, 0);
        const off_t at = lseek(a, 3, SEEK_SET);
        EXPECT_EQ(one_file_at_two_places(a, b), c.two_places);
        EXPECT_EQ(one_file_at_two_places(b, a), c.two_places);
        EXPECT_EQ(lseek(a, 0, SEEK_CUR), at);
        close(a);
        close(b);
    }
    EXPECT_EQ(dir.read("f.txt"), "before\n");
    EXPECT_EQ(dir.read("g.txt"), "other\n");
}

}  // namespace
