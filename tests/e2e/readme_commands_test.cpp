// Every script of the repository that a README runs as a command (the
// command word of a line of a code block or of a `code` span, after
// variable settings and `setsid -w`) can be run as written: it is committed
// with its run bit (mode 100755, or the x bit where the tree is no git
// checkout) and starts with a "#!" line.  A script without its run bit
// stops a maintainer at "Permission denied", while CTest, which runs it
// through its interpreter, notices nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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

// The command words of a command text: the first word of each command
// (cut at "&&", "||", ';' and '|'), past variable settings (NAME=value),
// `setsid -w`, `env` and `time`, without a leading "./".
std::vector<std::string> command_words(const std::string& text) {
    std::vector<std::string> words;
    std::string piece;
    std::vector<std::string> commands;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ';' || c == '|' || (c == '&' && i + 1 < text.size() && text[i + 1] == '&')) {
            commands.push_back(piece);
            piece.clear();
            if (c != ';' && i + 1 < text.size() && text[i + 1] == c) ++i;
            continue;
        }
        piece += c;
    }
    commands.push_back(piece);
    for (const std::string& command : commands) {
        std::istringstream in(command);
        std::string word;
        while (in >> word) {
            if (word == "$" || word == "setsid" || word == "-w" || word == "env" || word == "time")
                continue;
            const size_t eq = word.find('=');
            if (eq != std::string::npos && eq > 0 && word.find('/') > eq) continue;
            if (word.starts_with("./")) word = word.substr(2);
            words.push_back(word);
            break;
        }
    }
    return words;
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
        std::ifstream f(kSource + "/" + path);
        std::stringstream text;
        text << f.rdbuf();
        for (const std::string& command : command_texts(text.str())) {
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

}  // namespace
