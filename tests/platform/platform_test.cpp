#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/mman.h>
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
        {"\x01", {1}},  // Ctrl+A
        {"a", {'a'}},
        {"\r", {13}},                 // Enter
        {"\x1b[A", {224, 72}},        // Up arrow
        {"\x1b[D", {224, 75}},        // Left arrow
        {"\x1b[3~", {224, 83}},       // Delete
        {"\x1bOP", {0, 59}},          // F1
        {"\x7f", {8}},                // Backspace
        {"\x1b[[A", {0, 59}},         // F1 on the Linux console
        {"\x1b[1;5A", {224, 72}},     // Ctrl+Up arrow
        {"\xc3\xa9", {0xA9}},         // a letter of two bytes
        {"\x01\x01\x01", {1, 1, 1}},  // a key held down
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

// Lines pasted on the terminal that the text is read from are the next
// input, not the answer to the key wait: the wait returns as for Enter and
// leaves every byte to the reader, also a line begun but not ended.
TEST_F(PtyKeys, TextTypedAheadIsLeftForTheReader) {
    struct termios t;
    ASSERT_EQ(tcgetattr(slave_, &t), 0);
    t.c_lflag |= ICANON;  // line editing, as a shell leaves the terminal
    ASSERT_EQ(tcsetattr(slave_, TCSANOW, &t), 0);
    FILE* text = fdopen(dup(slave_), "r");
    ASSERT_NE(text, nullptr);
    fwplat::LinuxPlatform p(slave_name_, text);
    type("The cat sleeps on the mat.\nA dog");
    struct pollfd ready = {slave_, POLLIN, 0};
    ASSERT_EQ(poll(&ready, 1, 5000), 1);  // the terminal has taken the line in
    EXPECT_EQ(p.read_key(), 13);
    char buf[64];
    ASSERT_NE(std::fgets(buf, sizeof buf, text), nullptr);
    EXPECT_STREQ(buf, "The cat sleeps on the mat.\n");
    // The line begun: two letters or more, the start of the next line,
    // which the person ends on the terminal.
    EXPECT_EQ(p.read_key(), 13);
    type("s bark.\r");
    std::string begun;
    EXPECT_TRUE(p.take_pasted_line(text, &begun));
    EXPECT_EQ(begun, "A dogs bark.\n");
    std::fclose(text);
    struct termios after;
    ASSERT_EQ(tcgetattr(slave_, &after), 0);
    EXPECT_TRUE(after.c_lflag & ICANON);
}

TEST_F(PtyKeys, ATerminalIsThereForThePauses) {
    EXPECT_TRUE(fwplat::LinuxPlatform(slave_name_).has_terminal());
    EXPECT_FALSE(fwplat::LinuxPlatform("/nonexistent/tty").has_terminal());
    EXPECT_FALSE(fwplat::LinuxPlatform("/dev/null").has_terminal());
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
    fwplat::pause_ms(1500);  // no terminal: not taken
    s.terminal_ = true;
    fwplat::pause_ms(1900);
    EXPECT_EQ(s.sleeps, (std::vector<unsigned>{1300, 1100, 1900}));
    EXPECT_EQ(fwplat::time_now(), s.now_);
}

// The run's output is pushed out before a wait that a person sits through:
// a key wait or a pause with a terminal, and any sleep.  Without a terminal
// the key wait returns at once and leaves the output in its buffer.
TEST(Scripted, HeldOutputIsFlushedBeforeEveryRealWait) {
    const struct {
        bool terminal;
        void (*wait)();
        int flushes;
        size_t sleeps;
    } cases[] = {
        {true, [] { fwplat::getch_noecho(); }, 1, 0}, {false, [] { fwplat::getch_noecho(); }, 0, 0},
        {true, [] { fwplat::pause_ms(700); }, 1, 1},  {false, [] { fwplat::pause_ms(700); }, 0, 0},
        {true, [] { fwplat::sleep_ms(10); }, 1, 1},   {false, [] { fwplat::sleep_ms(10); }, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &c - cases);
        fwplat::ScriptedPlatform s({13});
        s.terminal_ = c.terminal;
        fwplat::ScopedPlatform guard(s);
        int flushes = 0;
        fwplat::set_held_output([](void* n) { ++*static_cast<int*>(n); }, &flushes);
        c.wait();
        fwplat::set_held_output(nullptr, nullptr);
        c.wait();  // no longer held: nothing to call
        EXPECT_EQ(flushes, c.flushes);
        EXPECT_EQ(s.sleeps.size(), 2 * c.sleeps);
    }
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

// The first whole large page of a stretch of memory, where one lies inside.
TEST(Memory, FirstWholeLargePage) {
    constexpr size_t L = fwplat::kLargePageSize;
    void* m = mmap(nullptr, 4 * L, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(m, MAP_FAILED);
    char* base = fwplat::mark_large_pages(m, 4 * L);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(base) % L, 0u);
    EXPECT_LT(base - static_cast<char*>(m), static_cast<std::ptrdiff_t>(L));
    struct Case {
        size_t from, bytes;
        long first;  // from base, in bytes; -1: none
    };
    const Case cases[] = {
        {0, 2 * L, 0},           {0, L, 0},          {0, L - 1, -1},          {1, 2 * L, long(L)},
        {1, 2 * L - 1, long(L)}, {1, 2 * L - 2, -1}, {L - 1, L + 1, long(L)}, {L, L, long(L)},
    };
    for (const Case& c : cases) {
        char* first = fwplat::mark_large_pages(base + c.from, c.bytes);
        if (c.first < 0)
            EXPECT_EQ(first, nullptr) << c.from << " " << c.bytes;
        else
            EXPECT_EQ(first, base + c.first) << c.from << " " << c.bytes;
    }
    munmap(m, 4 * L);
}

}  // namespace
