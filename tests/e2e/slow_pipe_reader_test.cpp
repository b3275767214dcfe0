// A run stopped while a named pipe it writes (the output, or quiblexw's log
// of every line) has a slow reader: the pipe holds the run up in a write
// when it is full, and a stop then leaves the reader whole lines, each line
// whole or not at all.  A line longer than the pipe takes at once, begun
// before the stop, is finished as the reader takes it (a line of several
// sentences is ended after the last sentence written, as a stop ends it in
// a file).  Through the real
// executables; the reader is the test, which reads nothing until the run is
// held up and stopped, and then everything, to the end.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/e2e/plain_sentences.h"
#include "tests/e2e/process_end.h"
#include "tests/e2e/program_start.h"
#include "tests/e2e/temp_dir.h"
#include "tests/e2e/terminal_run.h"

namespace {

using e2e::TempDir;

// Lines of `per_line` plain sentences each, `lines` of them.
std::string text_of(size_t lines, size_t per_line) {
    std::string text;
    size_t at = 0;
    for (size_t l = 0; l < lines; ++l) {
        for (size_t s = 0; s < per_line; ++s) {
            if (s != 0) text += ' ';
            text += e2e::kPlainSentences[at++ % std::size(e2e::kPlainSentences)];
        }
        text += '\n';
    }
    return text;
}

TEST(SlowPipeReader, AStoppedRunLeavesItWholeLines) {
    const std::string short_lines = e2e::plain_text(300);
    const std::string long_lines = text_of(40, 400);  // lines of about 10 kB
    const struct {
        const char* program;
        std::vector<std::string> args;
        const char* fifo;
        const std::string& text;
        int sig;
    } cases[] = {
        {"quiblexw", {"in.txt", "result", "-SE-"}, "result", short_lines, SIGTERM},
        {"morvelw", {"in.txt", "result", "-SE-"}, "result", short_lines, SIGINT},
        {"quiblexw", {"in.txt", "result", "-SE-"}, "result", long_lines, SIGHUP},
        {"morvelw", {"in.txt", "result", "-SE-"}, "result", long_lines, SIGTERM},
        {"quiblexw", {"in.txt", "out.txt", "-SE-"}, "output.txt", long_lines, SIGTERM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.fifo + " " +
                     (&c.text == &long_lines ? "long lines " : "") + std::to_string(c.sig));
        TempDir dir;
        dir.write("in.txt", c.text);
        const std::string fifo = dir.path() + "/" + c.fifo;
        ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
        // The reader is there from the start (the run does not wait for
        // it), and reads nothing yet; its pipe holds a page, so that the
        // run is held up in its first write of a block of lines.
        const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader, 0);
        ASSERT_EQ(fcntl(reader, F_SETPIPE_SZ, 4096), 4096);
        const int out = e2e::open_in(dir, "stdout.txt");
        const int err = e2e::open_in(dir, "stderr.txt");
        ASSERT_GE(out, 0);
        ASSERT_GE(err, 0);
        const pid_t pid = e2e::start_in(dir, c.program, c.args, out, err);
        close(out);
        close(err);
        // Held up in a write to the full pipe.
        const bool held_up =
            e2e::holds_within(pid, 60000, [&] { return e2e::in_syscall(pid, SYS_write); });
        kill(pid, c.sig);
        const std::string got = e2e::read_to_end(reader);
        close(reader);
        const int status = e2e::wait_status(pid);
        ASSERT_TRUE(held_up) << "the run was not held up by the pipe";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + c.sig) << status;
        ASSERT_FALSE(got.empty());
        EXPECT_LT(got.size(), c.text.size());
        EXPECT_EQ(got.back(), '\n') << "the reader got " << got.size() << " bytes, ending \""
                                    << got.substr(got.size() > 40 ? got.size() - 40 : 0) << "\"";
        // The text's lines up to the stop; a line of several sentences the
        // stop came in is ended after its last sentence written.
        const size_t cut = got.size() - 1;
        EXPECT_TRUE(c.text.compare(0, cut, got, 0, cut) == 0);
        EXPECT_TRUE(c.text[cut] == '\n' || c.text.compare(cut - 1, 2, ". ") == 0)
            << "cut inside a sentence at " << cut;
        const std::string said = dir.read("stderr.txt");
        EXPECT_TRUE(said.size() >= 8 && said.substr(said.size() - 8) == "stopped\n") << said;
    }
}

}  // namespace
