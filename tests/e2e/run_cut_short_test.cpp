// A run cut short from outside, as a user meets it through the two
// programs with the default dictionaries: the reader of standard output or
// of the error stream leaves (`morvelw in.txt out.txt | head -c 100`), or
// memory runs out (`ulimit -v`).  Every file the run wrote then holds whole
// lines, the lines it analysed before written there; a reader that leaves
// ends the run silently by SIGPIPE, memory running out says "No memory"
// with status 1, never an abort.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/e2e/plain_sentences.h"
#include "tests/e2e/program_start.h"
#include "tests/e2e/temp_dir.h"

namespace {

using e2e::open_in;
using e2e::start_in;
using e2e::TempDir;
using e2e::wait_status;

using e2e::plain_text;

// The program run to its end in the folder, standard output and the error
// stream into stdout.txt and stderr.txt there; its raw wait status.
int run_to_files(const TempDir& dir, const char* program, const std::vector<std::string>& args,
                 rlim_t kilobytes = 0) {
    const int out = open_in(dir, "stdout.txt");
    const int err = open_in(dir, "stderr.txt");
    if (out < 0 || err < 0) return -1;
    const int status = wait_status(start_in(dir, program, args, out, err, kilobytes));
    close(out);
    close(err);
    return status;
}

bool whole_lines(const std::string& text) { return text.empty() || text.back() == '\n'; }

size_t line_count(const std::string& text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The reader of standard output, or of the error stream, takes some bytes
// and leaves.  The run ends silently by SIGPIPE, and what it wrote into
// its files (the output, the other standard stream, quiblexw's output.txt)
// is what a whole run over the lines it had analysed writes there: the
// lines whole, none analysed lost.  What the reader took is the start of
// what that run writes to the pipe.
TEST(RunCutShort, AReaderThatLeavesLeavesWholeLines) {
    const struct {
        const char* program;
        bool errors;                // the error stream is the pipe, else standard output
        bool output_file;           // the text goes to out.txt, else to standard output
        size_t taken;               // bytes the reader takes before it leaves
        bool pipe_ignored = false;  // SIGPIPE ignored when the program starts
    } cases[] = {
        {"morvelw", false, true, 100},           {"morvelw", false, true, 150000},
        {"quiblexw", false, false, 100},         {"morvelw", true, true, 100},
        {"quiblexw", true, true, 150000},        {"quiblexw", true, false, 100},
        {"morvelw", false, false, 150000},       {"morvelw", false, true, 100, true},
        {"morvelw", false, false, 150000, true}, {"quiblexw", true, true, 100, true},
    };
    const std::string text = plain_text(3000);  // beyond what the pipe and a buffer hold
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + (c.errors ? " error stream " : " standard output ") +
                     (c.output_file ? "out.txt " : "") + std::to_string(c.taken) +
                     (c.pipe_ignored ? " SIGPIPE ignored" : ""));
        std::vector<std::string> args = {"in.txt", "-SE-"};
        if (c.output_file) args.insert(args.begin() + 1, "out.txt");
        // The pipe is one standard stream, stream.txt the other.
        TempDir dir;
        dir.write("in.txt", text);
        int pipe_fds[2];
        ASSERT_EQ(pipe(pipe_fds), 0);
        const int file = open_in(dir, "stream.txt");
        ASSERT_GE(file, 0);
        const pid_t pid =
            c.errors ? start_in(dir, c.program, args, file, pipe_fds[1], 0, c.pipe_ignored)
                     : start_in(dir, c.program, args, pipe_fds[1], file, 0, c.pipe_ignored);
        close(file);
        close(pipe_fds[1]);
        std::string taken;
        char buf[4096];
        while (taken.size() < c.taken) {
            const ssize_t n = read(pipe_fds[0], buf, std::min(sizeof buf, c.taken - taken.size()));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            taken.append(buf, static_cast<size_t>(n));
        }
        close(pipe_fds[0]);
        const int status = wait_status(pid);
        ASSERT_EQ(taken.size(), c.taken);
        // Silent, as by the signal; where it is ignored, the same status.
        if (c.pipe_ignored)
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGPIPE) << status;
        else
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE) << status;

        // The lines analysed: those of the text written back, or, with the
        // text on the pipe, the word-class lines in the error stream.
        const std::string stream = dir.read("stream.txt");
        ASSERT_TRUE(whole_lines(stream)) << stream.size() << " bytes";
        size_t analysed = 0;
        if (c.output_file || c.errors) {
            const std::string back = c.output_file ? dir.read("out.txt") : stream;
            ASSERT_TRUE(whole_lines(back)) << back.size() << " bytes";
            analysed = line_count(back);
        } else {
            for (size_t at = stream.find("Parts-of-Speech="); at != std::string::npos;
                 at = stream.find("Parts-of-Speech=", at + 1))
                ++analysed;
        }
        ASSERT_GT(analysed, 0u);
        ASSERT_LT(analysed, line_count(text)) << "the run was not cut short";

        // A whole run over those lines.
        TempDir whole;
        size_t end = 0;
        for (size_t i = 0; i < analysed; ++i) end = text.find('\n', end) + 1;
        whole.write("in.txt", text.substr(0, end));
        const int whole_status = run_to_files(whole, c.program, args);
        ASSERT_TRUE(WIFEXITED(whole_status) && WEXITSTATUS(whole_status) == 0) << whole_status;
        const std::string piped = whole.read(c.errors ? "stderr.txt" : "stdout.txt");
        EXPECT_EQ(stream, whole.read(c.errors ? "stdout.txt" : "stderr.txt"));
        EXPECT_EQ(piped.substr(0, taken.size()), taken);
        for (const char* name : {"out.txt", "output.txt"}) {
            EXPECT_EQ(dir.read(name), whole.read(name)) << name;
        }
    }
}

// Memory running out, anywhere from the start to the middle of the run
// (address-space limits from a few megabytes up): the run says "No memory"
// on a line of its own after what it wrote, ends with status 1, and its
// output and standard output hold whole lines, the start of what a run
// with memory enough writes (a line of several sentences that the run was
// at is ended after the last one written, as at a stop signal); or, with
// memory enough, the run is that run.  Never an abort or another signal.
TEST(RunCutShort, MemoryRunningOutIsSaid) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's shadow memory does not fit an address-space limit";
#endif
    std::string text;
    for (const char* name : {"dialogue", "instructions", "mixed", "possessives", "questions",
                             "quotes_brackets", "rows", "numbers"}) {
        std::ifstream f(FW_SOURCE_DIR "/tests/fidelity/corpus/" + std::string(name) + ".txt",
                        std::ios::binary);
        text += std::string{std::istreambuf_iterator<char>(f), {}};
    }
    ASSERT_GT(text.size(), 90000u);
    const std::vector<std::string> args = {"in.txt", "out.txt", "-SE-"};
    for (const char* program : {"morvelw", "quiblexw"}) {
        // The run with memory enough.
        TempDir full;
        full.write("in.txt", text);
        const int full_status = run_to_files(full, program, args);
        ASSERT_TRUE(WIFEXITED(full_status) && WEXITSTATUS(full_status) == 0) << full_status;
        const std::string full_output = full.read("out.txt");
        const std::string full_stdout = full.read("stdout.txt");

        int said = 0;      // runs that said "No memory"
        int said_mid = 0;  // of them, runs that had written lines before
        for (rlim_t kilobytes = 8000; kilobytes <= 38000; kilobytes += 3000) {
            SCOPED_TRACE(std::string(program) + " " + std::to_string(kilobytes) + " kB");
            TempDir dir;
            dir.write("in.txt", text);
            const int status = run_to_files(dir, program, args, kilobytes);
            ASSERT_TRUE(WIFEXITED(status)) << status;
            const std::string errors = dir.read("stderr.txt");
            const std::string output = dir.read("out.txt");
            const std::string standard = dir.read("stdout.txt");
            if (WEXITSTATUS(status) == 0) {
                EXPECT_EQ(output, full_output);
                EXPECT_EQ(standard, full_stdout);
                continue;
            }
            EXPECT_EQ(WEXITSTATUS(status), 1);
            const std::string message = "No memory\n";
            ASSERT_GE(errors.size(), message.size()) << errors;
            EXPECT_EQ(errors.substr(errors.size() - message.size()), message);
            EXPECT_TRUE(whole_lines(errors.substr(0, errors.size() - message.size())));
            EXPECT_TRUE(whole_lines(output)) << output.size() << " bytes";
            EXPECT_TRUE(whole_lines(standard)) << standard.size() << " bytes";
            // What was written is what the run with memory enough writes, up
            // to the line end that ends a line the run was at.
            auto begins = [](const std::string& full, const std::string& cut) {
                const std::string written = cut.empty() ? cut : cut.substr(0, cut.size() - 1);
                return full.compare(0, written.size(), written) == 0;
            };
            if (output != "<missing>") {
                EXPECT_TRUE(begins(full_output, output)) << output.size() << " bytes";
            }
            EXPECT_TRUE(begins(full_stdout, standard)) << standard.size() << " bytes";
            ++said;
            if (output != "<missing>" && !output.empty()) ++said_mid;
        }
        EXPECT_GT(said, 0) << program;
        EXPECT_GT(said_mid, 0) << program;
    }
}

}  // namespace
