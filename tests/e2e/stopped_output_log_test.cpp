// quiblexw appends every line it writes to output.txt.  A batch run stopped
// by a signal in the middle of a line of several sentences ends that line
// after the last sentence written, in its output and in output.txt alike:
// output.txt then holds the output's own lines, the unfinished last one too.
// Through the real executable with the default dictionaries.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "tests/e2e/plain_sentences.h"
#include "tests/e2e/program_start.h"
#include "tests/e2e/temp_dir.h"

namespace {

using e2e::TempDir;

// Lines of many sentences each, longer than a line the run reads at once:
// the run reads each in pieces, and a stop signal is taken after any piece,
// mostly in the middle of a line.
std::string long_lines(size_t lines) {
    std::string line;
    for (int r = 0; r < 100; ++r)
        for (const char* s : e2e::kPlainSentences) line += std::string(line.empty() ? "" : " ") + s;
    std::string text;
    for (size_t i = 0; i < lines; ++i) text += line + "\n";
    return text;
}

size_t lines_of(const std::string& text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(StoppedOutputLog, OutputTxtHoldsTheOutputsLinesTheUnfinishedOneToo) {
    const std::string text = long_lines(20);
    const size_t line_size = text.find('\n') + 1;
    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        // A stop may still fall between two lines: the run is made again
        // until one falls inside a line (a few runs at most).
        bool inside = false;
        for (int attempt = 0; attempt < 8 && !inside; ++attempt) {
            TempDir dir;
            dir.write("in.txt", text);
            const int out = e2e::open_in(dir, "stdout.txt");
            const int err = e2e::open_in(dir, "stderr.txt");
            ASSERT_GE(out, 0);
            ASSERT_GE(err, 0);
            const pid_t pid =
                e2e::start_in(dir, "quiblexw", {"in.txt", "out.txt", "-SE-", "-N"}, out, err);
            close(out);
            close(err);
            // A whole line written first, so that lines before the
            // unfinished one are compared too.
            ASSERT_TRUE(e2e::grows_beyond(dir, "out.txt", line_size, pid))
                << "the run ended before it could be stopped";
            kill(pid, sig);
            const int status = e2e::wait_status(pid);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + sig) << status;

            // The output: the text's lines up to the stop, the last one
            // ended after its last sentence written.
            const std::string written = dir.read("out.txt");
            ASSERT_FALSE(written.empty());
            ASSERT_EQ(written.back(), '\n');
            ASSERT_LT(written.size(), text.size());
            const size_t cut = written.size() - 1;
            EXPECT_EQ(text.substr(0, cut), written.substr(0, cut));
            EXPECT_TRUE(text[cut] == '\n' || text.compare(cut - 1, 2, ". ") == 0)
                << "cut inside a sentence at " << cut;
            inside = written.size() % line_size != 0;

            // output.txt: the same lines.
            const std::string log = dir.read("output.txt");
            EXPECT_EQ(lines_of(log), lines_of(written));
            EXPECT_TRUE(log == written)
                << "output.txt " << log.size() << " bytes, out.txt " << written.size();
        }
        EXPECT_TRUE(inside) << "no stop fell inside a line";
    }
}

}  // namespace
