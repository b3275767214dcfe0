// Fidelity check: runs a program over English text with the bare-text option
// and measures how much of the text comes back as it went in.
//
//   fidelity_check [options] program text-file...
//
// The text files hold one sentence per line; they are joined into one input
// file in a temporary folder, where the program runs as
// `program in.txt out.txt -SE- -N`.  Each output line is aligned with its
// input line word by word (longest common subsequence over tokens: a word
// is a run of letters, digits and apostrophes, any other visible character
// is a token of its own).  Printed: the share of words kept, the share of
// sentences written back byte for byte, and the most frequent changes.
//
// Options:
//   --key N          answer every key wait with key code N (13: an ordinary
//                    key, 1: Ctrl+A)
//   --keyed          the program is a driver (bench/drive_program.cpp):
//                    it is given `--key N` and answers every wait with it;
//                    it finds the data files through FWBIN, which is set to
//                    this program's folder unless it is set
//   --pty            run the program on a pseudo-terminal of its own and
//                    type the key at every wait, as a user does
//   Without --keyed or --pty the program runs without a terminal: it does
//   not wait, and the grammar passes do not run.
//   --min-words P    fail (exit 1) when fewer than P % of words are kept
//   --min-sentences P  fail when fewer than P % of sentences are unchanged
// Both figures count the changes the rules mean (a contraction written out
// in full, the article by the next word, "since" -> "for the past", "extend"
// -> "extent", a name's capital) as kept; the figures for the text exactly
// as written are printed beside them.
//   --top N          how many changes to list (default 25)
//   --show N         also print the first N changed sentences
//   --print          print the text the program wrote, nothing else
//   --no-loss        fail when a word of the input is missing from the
//                    output: each word must come back, in order (its
//                    letters' case aside), unless a change the rules mean
//                    replaces it (the ones counted as kept above, and "a"
//                    and "an" chosen by the word after); the lost words are
//                    listed with their sentences
//   --max-lost N     as --no-loss, but fail only when more than N words are
//                    lost (a count of known losses that may only go down)
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

struct Options {
    std::string program;
    std::vector<std::string> texts;
    int key = 13;
    bool pty = false;
    bool keyed = false;
    double min_words = -1;
    double min_sentences = -1;
    int top = 25;
    int show = 0;
    bool print = false;
    long max_lost = -1;  // -1: the lost words are not checked
};

std::string read_file(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string trimmed(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return std::string();
    const size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

bool word_char(unsigned char c) { return std::isalnum(c) || c == '\'' || c >= 0x80; }

struct Token {
    std::string text;
    bool word;
};

std::vector<Token> tokens(const std::string& line) {
    std::vector<Token> out;
    size_t i = 0;
    while (i < line.size()) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if (std::isspace(c)) {
            ++i;
        } else if (word_char(c)) {
            size_t j = i;
            while (j < line.size() && word_char(static_cast<unsigned char>(line[j]))) ++j;
            out.push_back({line.substr(i, j - i), true});
            i = j;
        } else {
            out.push_back({std::string(1, static_cast<char>(c)), false});
            ++i;
        }
    }
    return out;
}

std::string joined(const std::vector<Token>& t, size_t from, size_t to) {
    std::string s;
    for (size_t i = from; i < to; ++i) {
        if (!s.empty()) s += ' ';
        s += t[i].text;
    }
    return s.empty() ? "\xE2\x88\x85" : s;  // the empty set sign for nothing
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Whether a change is one the rules mean (the README lists them): a
// contraction written out in full ("there's" -> "there is", "didn't" -> "did
// not", "won't" -> "will not"), the article "a"/"an" chosen by the next word,
// "since" before a number of years written "for the past" (or "for"), and
// "extend" after an article written "extent", and the capital of a name
// written in small letters ("london" -> "London").
bool intended(const std::vector<Token>& a, size_t i0, size_t i1, const std::vector<Token>& b,
              size_t j0, size_t j1) {
    const auto says = [&](size_t j, const char* text) { return lower(b[j].text) == text; };
    if (i1 - i0 == 1 && j1 - j0 == 1) {
        const std::string in = lower(a[i0].text);
        if (in == "a" || in == "an") return says(j0, in == "a" ? "an" : "a");
        if (in == "extend") return says(j0, "extent");
        if (in == "since") return says(j0, "for");
    }
    if (i1 - i0 == 1 && j1 - j0 == 3 && lower(a[i0].text) == "since")
        return says(j0, "for") && says(j0 + 1, "the") && says(j0 + 2, "past");
    // A name written in small letters takes its capital ("london").
    if (i1 - i0 == 1 && j1 - j0 == 1 && a[i0].word && lower(a[i0].text) == a[i0].text &&
        std::islower(static_cast<unsigned char>(a[i0].text[0]))) {
        std::string name = a[i0].text;
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        if (b[j0].text == name) return true;
    }
    if (i1 - i0 != 1 || j1 - j0 != 2) return false;
    const std::string in = lower(a[i0].text);
    const size_t apostrophe = in.find('\'');
    if (apostrophe == std::string::npos || apostrophe == 0) return false;
    // The second word must be one the contraction's ending stands for:
    // "where're" written "where is" is a wrong word, not a contraction
    // written out.
    static const std::pair<const char*, const char*> kSecond[] = {
        {"n't", "not"},  {"'re", "are"},  {"'s", "is"},    {"'s", "has"},
        {"'s", "us"},    {"'d", "had"},   {"'d", "would"}, {"'d", "could"},
        {"'ll", "will"}, {"'ve", "have"}, {"'m", "am"}};
    const std::string second = lower(b[j0 + 1].text);
    const auto ends_with = [&](const char* end) {
        const size_t n = std::strlen(end);
        return in.size() >= n && in.compare(in.size() - n, n, end) == 0;
    };
    const bool stands_for = std::any_of(std::begin(kSecond), std::end(kSecond), [&](const auto& e) {
        return ends_with(e.first) && second == e.second;
    });
    if (!stands_for) return false;
    std::string first = in.substr(0, apostrophe);
    if (in == "won't")
        first = "will";
    else if (in == "shan't")
        first = "shall";
    else if (second == "not" && in != "can't" && first.size() > 1 && first.back() == 'n')
        first.pop_back();
    return lower(b[j0].text) == first;
}

// Whether the two texts are the same word but for the case of letters.
bool same_word(const std::string& a, const std::string& b) { return lower(a) == lower(b); }

// The words of a[i0, i1) that do not come back among b[j0, j1), in order and
// but for the case of letters: a word is found at the first place after the
// word found before it.
std::vector<std::string> missing_words(const std::vector<Token>& a, size_t i0, size_t i1,
                                       const std::vector<Token>& b, size_t j0, size_t j1) {
    std::vector<std::string> lost;
    size_t j = j0;
    for (size_t i = i0; i < i1; ++i) {
        if (!a[i].word) continue;
        size_t k = j;
        while (k < j1 && !same_word(a[i].text, b[k].text)) ++k;
        if (k < j1) {
            j = k + 1;
        } else {
            lost.push_back(a[i].text);
        }
    }
    return lost;
}

// "a" for "an" or "an" for "a": the article follows the word printed after
// it, a change the rules mean (README).
bool article_choice(const std::vector<Token>& a, size_t i0, size_t i1, const std::vector<Token>& b,
                    size_t j0, size_t j1) {
    if (i1 - i0 != 1 || j1 - j0 != 1) return false;
    const std::string x = lower(a[i0].text), y = lower(b[j0].text);
    return (x == "a" && y == "an") || (x == "an" && y == "a");
}

struct Tally {
    long words = 0, words_kept = 0;
    long sentences = 0, sentences_same = 0;
    long words_meant = 0, sentences_meant = 0;  // also counting changes the rules mean
    std::map<std::string, long> changes;
    std::map<std::string, long> meant;
    std::vector<std::pair<std::string, std::string>> changed;
    // Words that did not come back, each with its sentence.
    std::vector<std::pair<std::string, std::string>> lost;
};

// Aligns one input line with its output line and adds to the tally.
void compare_line(const std::string& in_line, const std::string& out_line, Tally& t) {
    const std::vector<Token> a = tokens(in_line);
    const std::vector<Token> b = tokens(out_line);
    ++t.sentences;
    const bool same = trimmed(in_line) == trimmed(out_line);
    if (same)
        ++t.sentences_same;
    else
        t.changed.emplace_back(in_line, out_line);
    bool only_meant = false;  // set by a change the rules mean, cleared by any other
    bool other = false;

    const size_t n = a.size(), m = b.size();
    std::vector<std::vector<int>> len(n + 1, std::vector<int>(m + 1, 0));
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            len[i][j] = a[i].text == b[j].text ? len[i + 1][j + 1] + 1
                                               : std::max(len[i + 1][j], len[i][j + 1]);
    size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && a[i].text == b[j].text) {
            if (a[i].word) {
                ++t.words;
                ++t.words_kept;
                ++t.words_meant;
            }
            ++i;
            ++j;
            continue;
        }
        // A run of differences up to the next common token.
        const size_t i0 = i, j0 = j;
        while ((i < n || j < m) && !(i < n && j < m && a[i].text == b[j].text)) {
            if (j >= m || (i < n && len[i + 1][j] >= len[i][j + 1])) {
                if (a[i].word) ++t.words;
                ++i;
            } else {
                ++j;
            }
        }
        if (!intended(a, i0, i, b, j0, j) && !article_choice(a, i0, i, b, j0, j))
            for (const std::string& word : missing_words(a, i0, i, b, j0, j))
                t.lost.emplace_back(word, in_line);
        if (intended(a, i0, i, b, j0, j)) {
            only_meant = true;
            ++t.words_meant;
            ++t.meant[joined(a, i0, i) + "  ->  " + joined(b, j0, j)];
        } else {
            other = true;
            ++t.changes[joined(a, i0, i) + "  ->  " + joined(b, j0, j)];
        }
    }
    // Spacing and punctuation count: a sentence is written back as meant
    // when all its differences are changes the rules mean.
    if (same || (only_meant && !other)) ++t.sentences_meant;
}

// The length of the longest common subsequence of the two lines' tokens.
size_t common_tokens(const std::string& x, const std::string& y) {
    const std::vector<Token> a = tokens(x), b = tokens(y);
    std::vector<size_t> row(b.size() + 1, 0), next(b.size() + 1, 0);
    for (size_t i = a.size(); i-- > 0;) {
        for (size_t j = b.size(); j-- > 0;)
            next[j] = a[i].text == b[j].text ? row[j + 1] + 1 : std::max(row[j], next[j + 1]);
        std::swap(row, next);
    }
    return row[0];
}

// A line the program did not end a sentence in is written on one line with
// the next (the paragraph goes on): the input lines are grouped as the
// output lines took them, each group joined by blanks.  Each output line
// takes the next input line, and the lines after it while each adds to what
// the two lines share at least half of its own tokens and enough input lines
// are left for the output lines after it.  Returns the groups and the number
// of lines joined; no groups when the lines cannot be matched so.
std::vector<std::string> group_joined_lines(const std::vector<std::string>& input,
                                            const std::vector<std::string>& output,
                                            size_t& joined) {
    std::vector<std::string> groups;
    joined = 0;
    size_t i = 0;
    for (size_t k = 0; k < output.size(); ++k) {
        if (i >= input.size()) return {};
        std::string group = input[i++];
        size_t shared = common_tokens(group, output[k]);
        while (i < input.size() && input.size() - i > output.size() - k - 1) {
            const std::string longer = group + " " + input[i];
            const size_t more = common_tokens(longer, output[k]);
            const size_t need = std::max<size_t>(1, tokens(input[i]).size() / 2);
            if (more < shared + need) break;
            group = longer;
            shared = more;
            ++i;
            ++joined;
        }
        groups.push_back(group);
    }
    if (i != input.size()) return {};
    return groups;
}

// Runs the program in `dir`; returns its exit status, or -1.
int run_plain(const Options& o, const std::string& dir) {
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(127);
        setsid();  // no controlling terminal
        const int null_in = open("/dev/null", O_RDONLY);
        const int log = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int out = open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (null_in < 0 || log < 0 || out < 0) _exit(127);
        dup2(null_in, 0);
        dup2(out, 1);
        dup2(log, 2);
        if (o.keyed) {
            const std::string key = std::to_string(o.key);
            execl(o.program.c_str(), o.program.c_str(), "--key", key.c_str(), "in.txt", "out.txt",
                  "-SE-", "-N", static_cast<char*>(nullptr));
        } else {
            execl(o.program.c_str(), o.program.c_str(), "in.txt", "out.txt", "-SE-", "-N",
                  static_cast<char*>(nullptr));
        }
        _exit(127);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Whether the program on the terminal has switched it to reading single
// keys and sleeps waiting for one.
bool waiting_for_key(int master, pid_t pid) {
    struct termios tio;
    if (tcgetattr(master, &tio) != 0 || (tio.c_lflag & ICANON) != 0) return false;
    const std::string stat = read_file("/proc/" + std::to_string(pid) + "/stat");
    const size_t paren = stat.rfind(')');
    return paren != std::string::npos && paren + 2 < stat.size() && stat[paren + 2] == 'S';
}

// Runs the program on a pseudo-terminal, as from a shell: its error stream
// is watched for the word-class line printed before every key wait, and the
// key is typed once the program reads the terminal key by key.
int run_on_terminal(const Options& o, const std::string& dir) {
    int master = -1, slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return -1;
    int err_pipe[2];
    if (pipe(err_pipe) != 0) return -1;
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(127);
        setsid();
        if (ioctl(slave, TIOCSCTTY, 0) != 0) _exit(127);
        const int null_in = open("/dev/null", O_RDONLY);
        const int out = open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (null_in < 0 || out < 0) _exit(127);
        dup2(null_in, 0);
        dup2(out, 1);
        dup2(err_pipe[1], 2);
        close(err_pipe[0]);
        close(err_pipe[1]);
        close(master);
        close(slave);
        execl(o.program.c_str(), o.program.c_str(), "in.txt", "out.txt", "-SE-", "-N",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(slave);
    close(err_pipe[1]);
    const std::string marker = "Parts-of-Speech=";
    std::string seen;
    FILE* log = std::fopen((dir + "/stderr.txt").c_str(), "wb");
    char buf[4096];
    for (;;) {
        const ssize_t n = read(err_pipe[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        if (log) std::fwrite(buf, 1, static_cast<size_t>(n), log);
        seen.append(buf, static_cast<size_t>(n));
        for (size_t at; (at = seen.find(marker)) != std::string::npos;) {
            seen.erase(0, at + marker.size());
            // The line is printed just before the wait: wait for the read.
            while (!waiting_for_key(master, pid)) {
                int status;
                if (waitpid(pid, &status, WNOHANG) == pid) {
                    close(master);
                    if (log) std::fclose(log);
                    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                }
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            }
            const char key = static_cast<char>(o.key);
            if (write(master, &key, 1) != 1) break;
        }
        if (seen.size() > marker.size()) seen.erase(0, seen.size() - marker.size());
    }
    close(err_pipe[0]);
    if (log) std::fclose(log);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    close(master);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool parse_args(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](double& v) {
            if (i + 1 >= argc) return false;
            v = std::atof(argv[++i]);
            return true;
        };
        double v = 0;
        if (a == "--key") {
            if (!value(v)) return false;
            o.key = static_cast<int>(v);
        } else if (a == "--pty") {
            o.pty = true;
        } else if (a == "--keyed") {
            o.keyed = true;
        } else if (a == "--print") {
            o.print = true;
        } else if (a == "--no-loss") {
            o.max_lost = 0;
        } else if (a == "--max-lost") {
            if (!value(v)) return false;
            o.max_lost = static_cast<long>(v);
        } else if (a == "--min-words") {
            if (!value(o.min_words)) return false;
        } else if (a == "--min-sentences") {
            if (!value(o.min_sentences)) return false;
        } else if (a == "--top") {
            if (!value(v)) return false;
            o.top = static_cast<int>(v);
        } else if (a == "--show") {
            if (!value(v)) return false;
            o.show = static_cast<int>(v);
        } else if (o.program.empty()) {
            // The program runs in a folder of its own: its path is made whole.
            char* whole = realpath(a.c_str(), nullptr);
            o.program = whole != nullptr ? whole : a;
            std::free(whole);
        } else {
            o.texts.push_back(a);
        }
    }
    return !o.program.empty() && !o.texts.empty();
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse_args(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: fidelity_check [--key N] [--pty] [--min-words P] [--min-sentences P]"
                     " [--top N] [--show N] [--print] [--keyed] [--no-loss] [--max-lost N]"
                     " program text-file...\n");
        return 2;
    }
    if (o.keyed && std::getenv("FWBIN") == nullptr) {
        // The keyed doubles live apart from the programs' data files.
        char self[4096];
        const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
        if (n > 0) {
            std::string dir(self, static_cast<size_t>(n));
            setenv("FWBIN", dir.substr(0, dir.rfind('/')).c_str(), 1);
        }
    }
    char tmpl[] = "/tmp/fidelity_XXXXXX";
    const char* dir = mkdtemp(tmpl);
    if (dir == nullptr) {
        std::perror("mkdtemp");
        return 2;
    }
    std::vector<std::string> input;
    for (const std::string& path : o.texts) {
        std::ifstream probe(path);
        if (!probe) {
            std::fprintf(stderr, "cannot read %s\n", path.c_str());
            return 2;
        }
        for (const std::string& line : split_lines(read_file(path)))
            if (!trimmed(line).empty()) input.push_back(line);
    }
    {
        std::ofstream f(std::string(dir) + "/in.txt", std::ios::binary);
        for (const std::string& line : input) f << line << '\n';
    }
    const auto start = std::chrono::steady_clock::now();
    const int status = o.pty ? run_on_terminal(o, dir) : run_plain(o, dir);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::vector<std::string> output;
    for (const std::string& line : split_lines(read_file(std::string(dir) + "/out.txt")))
        if (!trimmed(line).empty()) output.push_back(line);
    const std::string cleanup = "rm -rf '" + std::string(dir) + "'";
    if (std::system(cleanup.c_str()) != 0) std::fprintf(stderr, "could not remove %s\n", dir);

    if (status != 0) {
        std::fprintf(stderr, "%s exited with status %d\n", o.program.c_str(), status);
        return 1;
    }
    if (o.print) {
        for (const std::string& line : output) std::printf("%s\n", line.c_str());
        return 0;
    }
    size_t joined = 0;
    const size_t lines_in = input.size();
    if (output.size() < input.size()) {
        std::vector<std::string> groups = group_joined_lines(input, output, joined);
        if (!groups.empty()) input = std::move(groups);
    }
    if (output.size() != input.size()) {
        std::fprintf(stderr, "%zu lines went in, %zu came out\n", lines_in, output.size());
        return 1;
    }
    Tally t;
    for (size_t i = 0; i < input.size(); ++i) compare_line(input[i], output[i], t);

    auto share = [](long part, long whole) { return whole ? 100.0 * part / whole : 100.0; };
    const double words = share(t.words_meant, t.words);
    const double sentences = share(t.sentences_meant, t.sentences);
    std::printf("%s, key %d%s: %.2f s\n", o.program.c_str(), o.key, o.pty ? " on a terminal" : "",
                seconds);
    std::printf("words kept:          %ld of %ld = %.2f %% (as written: %ld = %.2f %%)\n",
                t.words_meant, t.words, words, t.words_kept, share(t.words_kept, t.words));
    std::printf("sentences unchanged: %ld of %ld = %.2f %% (as written: %ld = %.2f %%)\n",
                t.sentences_meant, t.sentences, sentences, t.sentences_same,
                share(t.sentences_same, t.sentences));
    if (joined != 0)
        std::printf("lines written on one line with the line before them (no sentence end): %zu\n",
                    joined);
    long meant = 0;
    for (const auto& [change, count] : t.meant) meant += count;
    std::printf(
        "changes the rules mean (contractions written out, articles, since, extend, names' "
        "capitals): %ld\n",
        meant);
    std::vector<std::pair<long, std::string>> ranked;
    for (const auto& [change, count] : t.changes) ranked.emplace_back(count, change);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& x, const auto& y) { return x.first > y.first; });
    std::printf("most frequent changes (%zu kinds):\n", ranked.size());
    for (int k = 0; k < o.top && k < static_cast<int>(ranked.size()); ++k)
        std::printf("%6ld  %s\n", ranked[static_cast<size_t>(k)].first,
                    ranked[static_cast<size_t>(k)].second.c_str());
    for (int k = 0; k < o.show && k < static_cast<int>(t.changed.size()); ++k)
        std::printf("- %s\n+ %s\n", t.changed[static_cast<size_t>(k)].first.c_str(),
                    t.changed[static_cast<size_t>(k)].second.c_str());

    bool ok = true;
    if (o.max_lost >= 0) {
        std::printf("words lost: %zu\n", t.lost.size());
        for (const auto& [word, line] : t.lost)
            std::printf("  lost \"%s\" in: %s\n", word.c_str(), line.c_str());
        if (static_cast<long>(t.lost.size()) > o.max_lost) {
            std::printf("FAIL: %zu words of the input did not come back (at most %ld)\n",
                        t.lost.size(), o.max_lost);
            ok = false;
        }
    }
    if (o.min_words >= 0 && words + 1e-9 < o.min_words) {
        std::printf("FAIL: words kept %.2f %% < %.2f %%\n", words, o.min_words);
        ok = false;
    }
    if (o.min_sentences >= 0 && sentences + 1e-9 < o.min_sentences) {
        std::printf("FAIL: sentences unchanged %.2f %% < %.2f %%\n", sentences, o.min_sentences);
        ok = false;
    }
    return ok ? 0 : 1;
}
