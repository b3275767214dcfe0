#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/linux_platform.h"
#include "platform/scripted_platform.h"

namespace {

// A pseudo-terminal standing in for the user's console.
class PtyKeys : public ::testing::Test {
protected:
    void SetUp() override {
        char name[256];
        ASSERT_EQ(openpty(&master_, &slave_, name, nullptr, nullptr), 0);
        slave_name_ = name;
        // Keys typed before the reader switches modes must not be held back
        // by line editing, so the line starts out non-canonical.
        struct termios t;
        ASSERT_EQ(tcgetattr(slave_, &t), 0);
        t.c_lflag &= ~(ICANON | ECHO);
        ASSERT_EQ(tcsetattr(slave_, TCSANOW, &t), 0);
        alarm(20);  // a read that never returns fails the test instead of hanging CI
    }
    void TearDown() override {
        alarm(0);
        close(master_);
        close(slave_);
    }
    void type(const std::string& bytes) {
        ASSERT_EQ(write(master_, bytes.data(), bytes.size()), (ssize_t)bytes.size());
    }
    int master_ = -1, slave_ = -1;
    std::string slave_name_;
};

TEST_F(PtyKeys, PlainControlAndExtendedKeys) {
    fwplat::LinuxPlatform p(slave_name_);
    struct Case {
        std::string typed;
        std::vector<int> codes;
    } cases[] = {
        {"\x01", {1}},             // Ctrl+A
        {"a", {'a'}},
        {"\r", {13}},              // Enter
        {"\x1b[A", {224, 72}},     // Up arrow
        {"\x1b[D", {224, 75}},     // Left arrow
        {"\x1b[3~", {224, 83}},    // Delete
        {"\x1bOP", {0, 59}},       // F1
        {"\x7f", {8}},             // Backspace
    };
    for (const Case& c : cases) {
        type(c.typed);
        for (int code : c.codes) EXPECT_EQ(p.read_key(), code) << "typed " << c.typed.size();
    }
}

TEST_F(PtyKeys, TerminalModeIsRestoredAfterTheRead) {
    struct termios before;
    ASSERT_EQ(tcgetattr(slave_, &before), 0);
    before.c_lflag |= ICANON | ECHO;
    ASSERT_EQ(tcsetattr(slave_, TCSANOW, &before), 0);
    fwplat::LinuxPlatform p(slave_name_);
    type("x");
    EXPECT_EQ(p.read_key(), 'x');
    struct termios after;
    ASSERT_EQ(tcgetattr(slave_, &after), 0);
    EXPECT_EQ(before.c_lflag & (ICANON | ECHO), after.c_lflag & (ICANON | ECHO));
}

TEST(NoTerminal, KeyReadReturnsMinusOneAtOnce) {
    fwplat::LinuxPlatform p("/nonexistent/tty");
    EXPECT_EQ(p.read_key(), -1);
    fwplat::LinuxPlatform not_a_tty("/dev/null");
    EXPECT_EQ(not_a_tty.read_key(), -1);
}

TEST(Scripted, KeysThenMinusOneAndSleepsRecorded) {
    fwplat::ScriptedPlatform s({1, 224, 72});
    fwplat::ScopedPlatform guard(s);
    EXPECT_EQ(fwplat::getch_noecho(), 1);
    EXPECT_EQ(fwplat::getch_noecho(), 224);
    EXPECT_EQ(fwplat::getch_noecho(), 72);
    EXPECT_EQ(fwplat::getch_noecho(), -1);
    fwplat::sleep_ms(1300);
    fwplat::sleep_ms(1100);
    EXPECT_EQ(s.sleeps, (std::vector<unsigned>{1300, 1100}));
    EXPECT_EQ(fwplat::time_now(), s.now_);
}

TEST(Files, ModificationTimeAndConsoleName) {
    char path[] = "/tmp/fwplatXXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    int32_t t = 0;
    EXPECT_TRUE(fwplat::file_mtime(path, &t));
    EXPECT_GT(t, 0);
    unlink(path);
    EXPECT_FALSE(fwplat::file_mtime(path, &t));
    EXPECT_TRUE(fwplat::is_console_name("con"));
    EXPECT_TRUE(fwplat::is_console_name("CON"));
    EXPECT_FALSE(fwplat::is_console_name("CON.txt"));
    EXPECT_FALSE(fwplat::is_console_name(nullptr));
    EXPECT_FALSE(fwplat::program_dir().empty());
}

}  // namespace
