// Opening the run's input and output by name: the console names, real files
// and names that cannot be opened.
#include "app/run_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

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

}  // namespace
