// Inflected forms of the real dictionary written back unchanged: forms of
// every kind, each in a short sentence made for its kind, run through both
// programs with the default dictionaries beside them, once as the programs
// run without a terminal (the key wait is no Ctrl+A) and once with Ctrl+A at
// every key wait (the grammar passes run; the programs' own main body with
// that key given, see bench/drive_program.cpp).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/shell_run.h"
#include "tests/e2e/temp_dir.h"

namespace {

using e2e::TempDir;

struct FormKind {
    const char* name;
    const char* sentence;  // %s is the form
};

// The entry lines of the generated dictionary, as the build wrote them.
std::vector<std::string> entry_lines() {
    std::vector<std::string> lines;
    std::ifstream in(FW_LEXICON_ENTRIES, std::ios::binary);
    std::string l;
    while (std::getline(in, l))
        if (!l.empty() && l[0] != '#') lines.push_back(l);
    return lines;
}

// FNV-1a: a spread of the forms that does not depend on the library.
uint32_t spread(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

struct Sentence {
    std::string kind, text;
};

// `per_kind` forms of each kind, picked evenly over the whole dictionary;
// words with hyphens or apostrophes are left to other tests.
std::vector<Sentence> sentences(size_t per_kind) {
    std::map<std::string, std::vector<std::pair<uint32_t, std::string>>> forms;
    for (const std::string& l : entry_lines()) {
        const size_t star = l.find('*');
        if (star == std::string::npos || star + 1 >= l.size()) continue;
        const std::string hw = l.substr(0, star);
        if (hw.find_first_of("'-") != std::string::npos) continue;
        if (l.find('\\') == std::string::npos) continue;  // not an inflected form
        const char cls = l[star + 1];
        const bool name = l.find("=nNi]") != std::string::npos;
        const bool degree = hw.size() > 3 && (hw.ends_with("er") || hw.ends_with("est"));
        std::string kind;
        if (cls == 'n' && !name) kind = "plural";
        if (cls == 'z') kind = "third person";
        if (cls == 'E') kind = "past";
        if (cls == 'G') kind = "ing";
        if (cls == 'A' && degree) kind = "degree";
        if (!kind.empty()) forms[kind].push_back({spread(hw), hw});
    }
    const std::map<std::string, const char*> templates = {
        {"plural", "They saw the %s."}, {"third person", "She %s every day."},
        {"past", "It %s yesterday."},   {"degree", "This one is %s."},
        {"ing", "They were %s."},
    };
    std::vector<Sentence> out;
    for (auto& [kind, list] : forms) {
        std::sort(list.begin(), list.end());
        for (size_t i = 0; i < list.size() && i < per_kind; ++i) {
            char buf[256];
            std::snprintf(buf, sizeof buf, templates.at(kind), list[i].second.c_str());
            out.push_back({kind, buf});
        }
    }
    return out;
}

// Paragraphs of a text file, one sentence each.
std::vector<std::string> paragraphs(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> out;
    std::string l;
    while (std::getline(in, l))
        if (!l.empty()) out.push_back(l);
    return out;
}

struct ProgramRun {
    const char* program;
    const char* key;  // nullptr: the real program without a terminal
};

class LexiconRoundTrip : public ::testing::TestWithParam<ProgramRun> {};

TEST_P(LexiconRoundTrip, InflectedFormsComeBackUnchanged) {
    const std::vector<Sentence> input = sentences(600);
    std::map<std::string, size_t> per_kind;
    for (const Sentence& s : input) ++per_kind[s.kind];
    ASSERT_EQ(per_kind.size(), 5u);
    for (const auto& [kind, n] : per_kind) EXPECT_EQ(n, 600u) << kind;

    TempDir dir;
    std::string text;
    for (const Sentence& s : input) text += s.text + "\n\n";
    dir.write("in.txt", text);
    const ProgramRun r = GetParam();
    const e2e::ShellRun run = e2e::run_program(
        dir, r.key ? std::string("drive_") + r.program : std::string(r.program),
        std::string(r.key ? std::string("--key ") + r.key + " " : "") + "in.txt out.txt -SE- -N",
        "</dev/null >/dev/null 2>&1", "FWBIN='" FW_BIN_DIR "' ");
    ASSERT_EQ(run.status, 0) << run.command;

    const std::vector<std::string> output = paragraphs(dir.path() + "/out.txt");
    ASSERT_EQ(output.size(), input.size());
    std::map<std::string, size_t> changed;
    std::string shown;
    size_t same = 0;
    for (size_t i = 0; i < input.size(); ++i) {
        if (output[i] == input[i].text) {
            ++same;
            continue;
        }
        ++changed[input[i].kind];
        shown += "\n  " + input[i].text + " -> " + output[i];
    }
    std::string summary;
    for (const auto& [kind, n] : changed) summary += " " + kind + ": " + std::to_string(n);
    std::printf("%s%s: %zu of %zu sentences unchanged;%s\n", r.program, r.key ? " (Ctrl+A)" : "",
                same, input.size(), summary.c_str());
    EXPECT_GE(same, 2000u) << "changed:" << summary << shown;
}

INSTANTIATE_TEST_SUITE_P(Programs, LexiconRoundTrip,
                         ::testing::Values(ProgramRun{"morvelw", nullptr},
                                           ProgramRun{"quiblexw", nullptr},
                                           ProgramRun{"morvelw", "1"}, ProgramRun{"quiblexw", "1"}),
                         [](const ::testing::TestParamInfo<ProgramRun>& i) {
                             return std::string(i.param.program) +
                                    (i.param.key ? "CtrlA" : "NoTerminal");
                         });

}  // namespace
