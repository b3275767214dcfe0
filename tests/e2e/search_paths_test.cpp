// The rule walk looks rules up through compiled patterns and the label walk
// through its index; with the plain search (every rule tried at every place)
// each program must write the same bytes: the output file, the screen, the
// word-class lines on the error stream and every log in the current folder.
// Both programs run through their drivers over the benchmark's English text
// with the default dictionaries, with and without Ctrl+A at the key wait.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/shell_run.h"
#include "tests/e2e/temp_dir.h"

namespace {

using e2e::TempDir;

namespace fs = std::filesystem;

struct SearchCase {
    const char* program;
    bool ctrl_a;
    // The files of the text, or null for all of them.  morvelw's plain label
    // walk is slow, so it reads a story and questions only.
    std::vector<const char*> files;
};

// Every file a run leaves in its folder, by name, with its bytes.
using Files = std::vector<std::pair<std::string, std::string>>;

Files run_driver(const SearchCase& c, bool plain, const std::string& text) {
    TempDir dir;
    const e2e::ShellRun r =
        e2e::run_program(dir, "drive_" + std::string(c.program),
                         std::string(c.ctrl_a ? "--ctrl-a " : "") + (plain ? "--plain " : "") +
                             "'" + text + "' out.txt -N -SE-",
                         e2e::kToFiles, "env -u FWLIB -u FWBIN ");
    EXPECT_EQ(r.status, 0) << r.command;
    Files files;
    for (const fs::directory_entry& e : fs::directory_iterator(dir.path()))
        files.emplace_back(e.path().filename().string(), dir.read(e.path().filename().string()));
    std::sort(files.begin(), files.end());
    return files;
}

std::string read_file(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

class SearchPaths : public ::testing::TestWithParam<SearchCase> {};

TEST_P(SearchPaths, WriteWhatThePlainSearchWrites) {
    const SearchCase& c = GetParam();
    TempDir text_dir;
    std::string text;
    std::vector<fs::path> parts;
    for (const fs::directory_entry& e :
         fs::directory_iterator(FW_SOURCE_DIR "/tests/fidelity/corpus"))
        parts.push_back(e.path());
    if (!c.files.empty())
        std::erase_if(parts, [&](const fs::path& p) {
            return std::find(c.files.begin(), c.files.end(), p.filename().string()) ==
                   c.files.end();
        });
    std::sort(parts.begin(), parts.end());
    for (const fs::path& p : parts) text += read_file(p);
    ASSERT_GT(text.size(), 10000u);
    text_dir.write("text.txt", text);
    const std::string text_path = text_dir.path() + "/text.txt";

    const Files plain = run_driver(c, true, text_path);
    const Files fast = run_driver(c, false, text_path);
    ASSERT_EQ(plain.size(), fast.size());
    for (size_t k = 0; k < plain.size(); ++k) {
        SCOPED_TRACE(plain[k].first);
        EXPECT_EQ(fast[k].first, plain[k].first);
        // Compared whole; a mismatch names the first line that differs.
        if (fast[k].second != plain[k].second) {
            const auto [a, b] = std::mismatch(plain[k].second.begin(), plain[k].second.end(),
                                              fast[k].second.begin(), fast[k].second.end());
            const auto line_start =
                plain[k].second.rfind('\n', static_cast<size_t>(a - plain[k].second.begin()));
            ADD_FAILURE() << "first difference after: "
                          << plain[k].second.substr(
                                 line_start == std::string::npos ? 0 : line_start, 200);
        }
    }
    // The run wrote its text and the word-class lines.
    const auto find = [&](const char* name) {
        for (const auto& [n, bytes] : fast)
            if (n == name) return bytes;
        return std::string("<missing>");
    };
    EXPECT_GT(find("out.txt").size(), 10000u);
    EXPECT_NE(find("stderr.txt").find("Parts-of-Speech="), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, SearchPaths,
    ::testing::Values(SearchCase{"morvelw", false, {"narrative.txt", "questions.txt"}},
                      SearchCase{"morvelw", true, {"narrative.txt", "questions.txt"}},
                      SearchCase{"quiblexw", false, {}}, SearchCase{"quiblexw", true, {}}),
    [](const ::testing::TestParamInfo<SearchCase>& i) {
        return std::string(i.param.program) + (i.param.ctrl_a ? "WithCtrlA" : "WithoutCtrlA");
    });

}  // namespace
