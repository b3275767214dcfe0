// The READMEs' commands run as written.
//
// Every script of the repository that a README runs as a command (the
// command word of a line of a code block or of a `code` span, after
// variable settings and `setsid -w`) can be run as written: it is committed
// with its run bit (mode 100755, or the x bit where the tree is no git
// checkout) and starts with a "#!" line.  A script without its run bit
// stops a maintainer at "Permission denied", while CTest, which runs it
// through its interpreter, notices nothing.
//
// And the steps a README gives (its numbered lists: adding a word, an
// option, a row) run as written, from the README's own text: each command
// of a step that runs a program of the tree is typed into an interactive
// shell on a terminal and given to a shell reading a script, in a copy of
// the top folder whose build is this build, and must end there, with
// status 0, leaving no file that git would show.  A `ctest` command is
// listed (-N) rather than run: each name its -R pattern gives must match a
// test (CTest's -R is case-sensitive), and the count of tests the step
// states must be the count it runs; a test a step names (`Suite.Case`)
// must exist.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/shell_run.h"
#include "tests/e2e/temp_dir.h"
#include "tests/e2e/terminal_run.h"

namespace {

namespace fs = std::filesystem;

const std::string kSource = FW_SOURCE_DIR;

// The committed files and their git modes ("100755"), or, where the tree
// is no git checkout, the files on disk (build folders left out) with
// "100755" for those that have an x bit.
std::map<std::string, std::string> repository_files() {
    std::map<std::string, std::string> files;
    const std::string cmd = "git -C '" + kSource + "' ls-files -s 2>/dev/null";
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        while (std::fgets(buf, sizeof buf, p) != nullptr) {
            std::string line(buf);
            if (!line.empty() && line.back() == '\n') line.pop_back();
            const size_t tab = line.find('\t');
            if (tab == std::string::npos) continue;
            files[line.substr(tab + 1)] = line.substr(0, 6);
        }
        pclose(p);
    }
    if (!files.empty()) return files;
    for (auto it = fs::recursive_directory_iterator(kSource);
         it != fs::recursive_directory_iterator(); ++it) {
        const std::string rel = fs::relative(it->path(), kSource).string();
        if (it->is_directory() && (rel.starts_with("build") || rel.starts_with(".git"))) {
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file()) continue;
        struct stat st = {};
        const bool x = stat(it->path().c_str(), &st) == 0 && (st.st_mode & S_IXUSR) != 0;
        files[rel] = x ? "100755" : "100644";
    }
    return files;
}

// The texts of a README that are commands: the lines of its code blocks
// (fenced, or indented by four blanks or more) and its `code` spans.
std::vector<std::string> command_texts(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream lines(text);
    std::string line;
    bool fenced = false;
    while (std::getline(lines, line)) {
        if (line.starts_with("```")) {
            fenced = !fenced;
            continue;
        }
        if (fenced || line.starts_with("    ")) {
            out.push_back(line);
            continue;
        }
        for (size_t open = line.find('`'); open != std::string::npos;) {
            const size_t close = line.find('`', open + 1);
            if (close == std::string::npos) break;
            out.push_back(line.substr(open + 1, close - open - 1));
            open = line.find('`', close + 1);
        }
    }
    return out;
}

// The simple commands of a command text: cut at "&&", "||", ';' and '|'
// outside quotes.
std::vector<std::string> simple_commands(const std::string& text) {
    std::vector<std::string> commands(1);
    char quote = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';' || c == '|' ||
                   (c == '&' && i + 1 < text.size() && text[i + 1] == '&')) {
            if (c != ';' && i + 1 < text.size() && text[i + 1] == c) ++i;
            commands.emplace_back();
            continue;
        }
        commands.back() += c;
    }
    return commands;
}

// The words of a simple command as a shell reads them, quotes taken off.
std::vector<std::string> words_of(const std::string& command) {
    std::vector<std::string> words;
    std::string word;
    bool in_word = false;
    char quote = 0;
    for (const char c : command) {
        if (quote != 0) {
            if (c == quote) {
                quote = 0;
            } else {
                word += c;
            }
        } else if (c == '\'' || c == '"') {
            quote = c;
            in_word = true;
        } else if (c == ' ' || c == '\t') {
            if (in_word) words.push_back(word);
            word.clear();
            in_word = false;
        } else {
            word += c;
            in_word = true;
        }
    }
    if (in_word) words.push_back(word);
    return words;
}

// The program a simple command runs: its first word past variable settings
// (NAME=value), `setsid -w`, `env` and `time`, without a leading "./"; ""
// for none.
std::string program_of(const std::string& command) {
    for (std::string word : words_of(command)) {
        if (word == "$" || word == "setsid" || word == "-w" || word == "env" || word == "time")
            continue;
        const size_t eq = word.find('=');
        if (eq != std::string::npos && eq > 0 && word.find('/') > eq) continue;
        if (word.starts_with("./")) word = word.substr(2);
        return word;
    }
    return "";
}

// The command words of a command text: the program of each of its simple
// commands.
std::vector<std::string> command_words(const std::string& text) {
    std::vector<std::string> words;
    for (const std::string& command : simple_commands(text)) {
        const std::string word = program_of(command);
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

// The text of a file of the tree, by its path there.
std::string source_text(const std::string& path) {
    std::ifstream f(kSource + "/" + path);
    std::stringstream text;
    text << f.rdbuf();
    return text.str();
}

bool is_script_name(const std::string& path) {
    const std::string ext = fs::path(path).extension().string();
    return ext == ".py" || ext == ".sh" || ext == ".pl" || ext == ".js";
}

TEST(ReadmeCommands, EveryScriptAReadmeRunsCanBeRunAsWritten) {
    const std::map<std::string, std::string> files = repository_files();
    ASSERT_FALSE(files.empty());
    std::set<std::string> scripts;
    int readmes = 0;
    for (const auto& [path, mode] : files) {
        if (!fs::path(path).filename().string().starts_with("README")) continue;
        ++readmes;
        for (const std::string& command : command_texts(source_text(path))) {
            for (const std::string& word : command_words(command)) {
                const auto it = files.find(word);
                if (it == files.end() || word.find('/') == std::string::npos) continue;
                std::ifstream script(kSource + "/" + word);
                std::string first;
                std::getline(script, first);
                // A file named alone (`samples/sample.txt`, `app/project.h`)
                // is no command; a script is.
                if (!first.starts_with("#!") && !is_script_name(word)) continue;
                scripts.insert(word);
                EXPECT_EQ(it->second, "100755")
                    << path << " runs " << word << " as a command, but it has no run bit";
                EXPECT_TRUE(first.starts_with("#!"))
                    << path << " runs " << word << " as a command, but it has no #! line";
            }
        }
    }
    EXPECT_GE(readmes, 5);
    // The commands of the top README and of rules/README are among those
    // found: the reading of the READMEs finds what it is meant to.
    EXPECT_TRUE(scripts.contains("scripts/setup-deps.sh"));
    EXPECT_TRUE(scripts.contains("tests/rules/fixtures/row_fixtures.py"));
}

// A step of a README: an item of a numbered list, its lines joined with
// one blank (their indentation taken off, so that a `code` span may go on
// over a line end), and the lines of the code blocks inside it.
struct Step {
    std::string where;  // "tools/lexicon/README.md, step 4"
    std::string text;
    std::vector<std::string> block_lines;
};

std::vector<Step> readme_steps(const std::string& readme, const std::string& text) {
    static const std::regex item(R"(^( *)(\d+)\. )");
    std::vector<Step> steps;
    std::istringstream lines(text);
    std::string line;
    size_t body = 0;  // where the open step's text begins; 0: no step open
    while (std::getline(lines, line)) {
        std::smatch m;
        if (std::regex_search(line, m, item)) {
            body = static_cast<size_t>(m.length(0));
            steps.push_back({readme + ", step " + m.str(2), line.substr(body), {}});
            continue;
        }
        const size_t indent = line.find_first_not_of(' ');
        if (body == 0 || indent == std::string::npos) continue;
        if (indent < body) {
            body = 0;
        } else if (indent >= body + 4) {
            steps.back().block_lines.push_back(line.substr(indent));
        } else {
            steps.back().text += " " + line.substr(indent);
        }
    }
    return steps;
}

// A command of a step: its text, and where the step's text goes on after it.
struct StepCommand {
    std::string text;
    size_t after;
};

std::vector<StepCommand> step_commands(const Step& step) {
    std::vector<StepCommand> out;
    for (size_t open = step.text.find('`'); open != std::string::npos;) {
        const size_t close = step.text.find('`', open + 1);
        if (close == std::string::npos) break;
        out.push_back({step.text.substr(open + 1, close - open - 1), close + 1});
        open = step.text.find('`', close + 1);
    }
    for (const std::string& line : step.block_lines) out.push_back({line, step.text.size()});
    return out;
}

// A word the reader fills in, written in capitals ("REF/bin", "TEXT...",
// "/tmp/tmp.XXXX", "N"): a command that holds one cannot run as written.
bool holds_placeholder(const std::string& command) {
    static const std::regex capitals(R"((^|[^A-Za-z_])[A-Z][A-Z_]*(\.\.\.)?([^A-Za-z_.]|$))");
    for (std::string word : words_of(command)) {
        // An option (-SE-, -CDEEN), or a text with blanks (a sentence).
        if (word.starts_with("-") || word.find(' ') != std::string::npos) continue;
        const size_t eq = word.find('=');
        if (eq != std::string::npos && eq > 0) word = word.substr(eq + 1);
        if (std::regex_search(word, capitals)) return true;
    }
    return false;
}

// What a command prints (both streams), run by a shell in the folder
// without a terminal to wait on; its exit status in *status.
std::string output_of(const std::string& dir, const std::string& command, int* status) {
    std::string quoted;
    for (const char c : command) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    const std::string line = "cd '" + dir + "' && setsid -w sh -c '" + quoted + "' </dev/null 2>&1";
    return e2e::shell_output(line, status);
}

// The folder of this build, which a README calls `build`.
std::string build_folder() { return fs::path(FW_BIN_DIR).parent_path().string(); }

// The tests this build's CTest lists, by name.
std::vector<std::string> listed_tests(const std::string& listing) {
    static const std::regex test_line(R"(^ *Test +#\d+: (.+)$)");
    std::vector<std::string> names;
    std::istringstream lines(listing);
    std::string line;
    std::smatch m;
    while (std::getline(lines, line))
        if (std::regex_search(line, m, test_line)) names.push_back(m.str(1));
    return names;
}

// The sanitizer build lists a test per suite, not per case: the counts and
// the names of cases that the README's build lists are not its own.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kTestPerCase = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kTestPerCase = false;
#else
constexpr bool kTestPerCase = true;
#endif
#else
constexpr bool kTestPerCase = true;
#endif

// The files under the folder but for `build`, and but for the marks a
// shell run of the tests leaves (".done1", ".status").
std::set<std::string> files_under(const std::string& dir) {
    std::set<std::string> files;
    for (auto it = fs::recursive_directory_iterator(dir); it != fs::recursive_directory_iterator();
         ++it) {
        const std::string rel = fs::relative(it->path(), dir).string();
        if (rel == "build") {
            it.disable_recursion_pending();
            continue;
        }
        if (!rel.starts_with(".done") && !rel.starts_with(".status") && !it->is_directory())
            files.insert(rel);
    }
    return files;
}

// Whether git would show the file: it is not one the tree's .gitignore
// leaves out.  Where the tree is no git checkout, no file is shown.
bool git_shows(const std::string& rel) {
    const std::string cmd = "git -C '" + kSource + "' rev-parse 2>/dev/null && ! git -C '" +
                            kSource + "' check-ignore -q --no-index -- '" + rel + "'";
    return std::system(cmd.c_str()) == 0;
}

// A copy of the tree's files in the folder, its `build` this build: the
// top folder a maintainer follows the steps in.
void copy_tree(const std::map<std::string, std::string>& files, const std::string& to) {
    for (const auto& [path, mode] : files) {
        const fs::path dest = fs::path(to) / path;
        std::error_code ec;
        fs::create_directories(dest.parent_path(), ec);
        fs::copy_file(fs::path(kSource) / path, dest, ec);
    }
    fs::create_directory_symlink(build_folder(), fs::path(to) / "build");
}

// A `ctest` command of a step, listed in the top folder `top` (-N) rather
// than run, as the tests run under this very CTest: each name its -R
// pattern gives matches a test, and where the step goes on to say how many
// tests it runs ("56 tests"), that is the count.
void check_ctest_command(const Step& step, const StepCommand& command, const std::string& top) {
    int status = 0;
    const std::string listing = output_of(top, command.text + " -N", &status);
    EXPECT_EQ(status, 0) << listing;
    const std::vector<std::string> listed = listed_tests(listing);
    EXPECT_FALSE(listed.empty()) << "it runs no test";
    const std::vector<std::string> words = words_of(command.text);
    for (size_t i = 0; i + 1 < words.size(); ++i) {
        if (words[i] != "-R") continue;
        std::istringstream names(words[i + 1]);
        std::string name;
        while (std::getline(names, name, '|')) {
            const std::regex pattern(name);
            EXPECT_TRUE(
                std::any_of(listed.begin(), listed.end(),
                            [&](const std::string& t) { return std::regex_search(t, pattern); }))
                << "\"" << name << "\" matches no test (CTest's -R is case-sensitive)";
        }
    }
    static const std::regex stated(R"((\d[\d,]*) tests)");
    std::smatch m;
    const std::string rest = step.text.substr(command.after);
    if (kTestPerCase && std::regex_search(rest, m, stated)) {
        std::string count = m.str(1);
        std::erase(count, ',');
        EXPECT_EQ(std::to_string(listed.size()), count)
            << "the step says it runs " << count << " tests";
    }
}

// A command of a step typed into a shell on a terminal, in a fresh copy of
// the top folder: it ends, with status 0, and leaves no file git would
// show.
void check_command_at_terminal(const std::string& command,
                               const std::map<std::string, std::string>& files,
                               const std::vector<std::string>& shell) {
    SCOPED_TRACE(shell[0]);
    e2e::TempDir top;
    copy_tree(files, top.path());
    const std::set<std::string> before = files_under(top.path());
    {
        e2e::ShellTerminal sh(top, shell);
        if (sh.run(command + "; echo $? >.status")) {
            EXPECT_EQ(top.read(".status"), "0\n") << sh.shown();
        } else {
            ADD_FAILURE() << "it does not end at a terminal (a key wait?):\n" << sh.shown();
        }
    }
    for (const std::string& file : files_under(top.path())) {
        if (!before.contains(file)) {
            EXPECT_FALSE(git_shows(file)) << "it leaves " << file << " behind";
        }
    }
}

TEST(ReadmeCommands, EveryStepRunsAsWritten) {
    const std::map<std::string, std::string> files = repository_files();
    ASSERT_FALSE(files.empty());
    int status = 0;
    const std::string all = output_of(build_folder(), "ctest -N", &status);
    ASSERT_EQ(status, 0) << all;
    const std::vector<std::string> tests = listed_tests(all);
    // What runs a program of the tree: a program of the build, or a script
    // committed with its run bit.
    auto of_the_tree = [&](const std::string& word) {
        if (word.starts_with("build/bin/"))
            return access((build_folder() + word.substr(5)).c_str(), X_OK) == 0;
        const auto it = files.find(word);
        return it != files.end() && it->second == "100755";
    };
    const std::vector<std::vector<std::string>> shells = {
        {"bash", "--norc", "--noprofile", "--noediting", "-i"},  // a person at a terminal
        {"sh", "-s"},  // a script, started from a terminal
    };
    std::set<std::string> ran;
    for (const auto& [readme, mode] : files) {
        if (!fs::path(readme).filename().string().starts_with("README")) continue;
        for (const Step& step : readme_steps(readme, source_text(readme))) {
            for (const StepCommand& command : step_commands(step)) {
                const std::string& c = command.text;
                SCOPED_TRACE(step.where + ": " + c);
                static const std::regex test_name(R"(^[A-Z][A-Za-z0-9]*\.[A-Z][A-Za-z0-9]*$)");
                if (kTestPerCase && std::regex_match(c, test_name)) {
                    EXPECT_TRUE(std::any_of(tests.begin(), tests.end(), [&](const std::string& t) {
                        return t.find(c) != std::string::npos;
                    })) << "the step names a test CTest does not list";
                    continue;
                }
                const std::vector<std::string> programs = command_words(c);
                const bool runs_ctest = std::count(programs.begin(), programs.end(), "ctest") > 0;
                if (!runs_ctest && std::none_of(programs.begin(), programs.end(), of_the_tree))
                    continue;  // no command, or one on the files an earlier one made
                if (holds_placeholder(c)) {
                    std::cout << step.where << ": not run, the reader fills in a word: " << c
                              << "\n";
                    continue;
                }
                if (runs_ctest) {
                    e2e::TempDir top;
                    copy_tree(files, top.path());
                    check_ctest_command(step, command, top.path());
                } else {
                    for (const std::vector<std::string>& shell : shells)
                        check_command_at_terminal(c, files, shell);
                }
                ran.insert(c);
            }
        }
    }
    // The steps of adding a word are among those run: the reading of the
    // READMEs finds what it is meant to.
    EXPECT_TRUE(std::any_of(ran.begin(), ran.end(), [](const std::string& c) {
        return c.find("build/bin/quiblexw") != std::string::npos;
    }));
    EXPECT_TRUE(std::any_of(ran.begin(), ran.end(),
                            [](const std::string& c) { return c.starts_with("ctest"); }));
}

}  // namespace
