// The rule-reach tool of one program:
//
//   reach_morvelw [--key N]... [--dictionary FILE] [--report FILE] TEXT...
//
// Runs the program's own main body over each text, once per key (default:
// 13, an ordinary key, and 1, Ctrl+A, with which the grammar passes run),
// the key wait answered at once and the pauses skipped, each run in a
// process and a temporary folder of its own.  A row counter counts every
// row that acts.  Prints the summary (per table: rows, rows that act, share,
// per key and with either) and writes it to the report with the letters the
// rows test and the full list of rows; a row that never acted is listed
// with what it waits for, and a silent row of a rule table with its verdict:
// a sentence can make it act, or it waits for what nothing gives it.
//
// The data files and the dictionary are the program's own, beside the
// tool or in FWBIN; --dictionary names another dictionary to count entries
// in (the runs always use the program's).
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/engine.h"
#include "app/kernel.h"
#include "dict/dicfile.h"
#include "parser/compiled_pattern.h"
#include "parser/parser.h"
#include "parser/row_counter.h"
#include "platform/batch_platform.h"
#include "platform/platform.h"
#include "text/codepage.h"
#include "tools/reach/reach.h"
#include "words/attrib.h"
#include "words/gram.h"
#include "words/gram_tables.h"
#include "words/in_word.h"

namespace reach {
namespace {

// GramBit::place is compared as four times the index into these arrays, which is why lookups
// elsewhere use bits[b.place / 4].
constexpr int kWords = kGramWordCount;  // w0 .. w40

// ---- what the runs see ----------------------------------------------------

// The words of a rule table as its walks began.
struct WalkStats {
    uint64_t walks = 0;
    // Indexed by a word's class byte (in_word::cat).
    uint64_t classes[256] = {};
    // bits[w][b] counts the words whose grammar word w has bit b set.
    uint64_t bits[kWords][32] = {};
    // Sums every field. It merges the runs of several keys and, in Report, pools the tables listed
    // in a table's words_of.
    void add(const WalkStats& o) {
        walks += o.walks;
        for (int c = 0; c < 256; ++c) classes[c] += o.classes[c];
        for (int w = 0; w < kWords; ++w)
            for (int b = 0; b < 32; ++b) bits[w][b] += o.bits[w][b];
    }
};

// How far a rule table's row got as its table's walks began.
struct PatternTrace {
    uint64_t held = 0;   // elements that held somewhere (bit per element)
    int prefix = 0;      // most leading one-word elements that held together
    bool whole = false;  // the whole pattern matched somewhere
    // Merging keeps the furthest progress from any run: the union of held elements, the longest
    // prefix, and whether any run matched the whole pattern.
    void add(const PatternTrace& o) {
        held |= o.held;
        prefix = std::max(prefix, o.prefix);
        whole = whole || o.whole;
    }
};

// A row's turn in its table's walk: kBeforeRows as the walk begins, the
// row's index when a row acts, kNever when a class was never seen.
constexpr int kBeforeRows = -1;
// INT_MAX, so std::min with any real turn replaces it. kBeforeRows (-1) comes before row 0.
constexpr int kNever = INT_MAX;

// main builds one of these per key and one that merges all keys. Every vector is indexed like the
// tables vector.
struct RunData {
    std::vector<std::vector<uint64_t>> counts;  // per table, per row
    std::vector<WalkStats> stats;               // per table
    std::vector<std::vector<PatternTrace>> traces;
    // Per rule table and class letter: the earliest turn of a walk at which
    // some word had the class (as the walk began, or as a row acted).
    std::vector<std::vector<int>> first_turn;
    // Filled from both the word text and its lemma, so a kText test matches either one.
    std::unordered_set<std::string> words;  // texts and lemmas, A-Z folded
    std::unordered_set<std::string> trans;  // translation texts
    // Per sentence (a walk of table A): the rows of the rule pass's tables
    // that acted, by table letter and id ("A 12 B 7"), and its words.
    struct Sentence {
        std::string rows;
        std::string words;
    };
    std::vector<Sentence> sentences;
    // Per class line: its classes and a tab before each word it stands for.
    std::vector<std::string> class_lines;

    explicit RunData(const std::vector<Table>& tables) {
        for (const Table& t : tables) {
            counts.emplace_back(static_cast<size_t>(t.count), 0);
            stats.emplace_back();
            // Tables without patterns get empty traces and first_turn vectors. Counter and Report
            // skip such tables by checking for empty vectors or a null `patterns`.
            traces.emplace_back(t.patterns != nullptr ? static_cast<size_t>(t.count) : 0);
            first_turn.emplace_back(t.patterns != nullptr ? 256 : 0, kNever);
        }
    }
};

std::string folded(const char* s, size_t n) {
    // Only ASCII A-Z are folded, and other bytes stay as they are. "ABc" becomes "abc".
    std::string out(s, n);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// ---- the counter installed in a run ----------------------------------------

class Counter : public rowcount::Counter {
  public:
    // Each row pattern is compiled once per run. Tables without patterns get an empty vector, so
    // trace() does nothing for them.
    Counter(const std::vector<Table>& tables, RunData& data) : tables_(tables), data_(data) {
        for (const Table& t : tables_) {
            std::vector<CompiledPattern> p;
            if (t.patterns != nullptr)
                for (int i = 0; i < t.count; ++i) p.emplace_back(t.patterns[i].pattern);
            compiled_.push_back(std::move(p));
        }
    }

    // Installed through rowcount::counter in run_one. It ignores tables it does not know and row
    // indices outside the table.
    void acted(const void* table, int row) override {
        const int t = find(table);
        if (t < 0 || row < 0 || row >= tables_[static_cast<size_t>(t)].count) return;
        ++data_.counts[static_cast<size_t>(t)][static_cast<size_t>(row)];
        // Classes are recorded at turn `row` only while the acting table is the one whose walk is
        // in progress.
        if (t == walk_table_ && walk_parser_ != nullptr) note_classes(*walk_parser_, t, row);
        const Table& tab = tables_[static_cast<size_t>(t)];
        // Only tables 0 to 2 that give row ids are recorded. They are added to the sentence begun
        // by the latest walk of table 0, as the table name's last letter and the row id, for
        // example "A 12".
        if (t < 3 && tab.ids != nullptr && !data_.sentences.empty()) {
            std::string& rows = data_.sentences.back().rows;
            rows += (rows.empty() ? "" : " ") + tab.name.substr(tab.name.size() - 1) + " " +
                    std::to_string(tab.ids[row]);
        }
    }

    void walk_begins(const void* table, CParser& parser) override {
        const int t = find(table);
        if (t < 0 || parser.classes == nullptr) return;
        const auto ti = static_cast<size_t>(t);
        WalkStats& s = data_.stats[ti];
        ++s.walks;
        if (t == 0) {
            RunData::Sentence sentence;
            // Capped at kParserArraySize - 1 words, the same cap used by every other loop over
            // parser.words here.
            const int words = std::min<int>(parser.word_count, kParserArraySize - 1);
            for (int i = 0; i < words && parser.words[i] != nullptr; ++i) {
                const char* text = parser.words[i]->text;
                if (text[0] == '\0') continue;
                if (!sentence.words.empty()) sentence.words += ' ';
                // strnlen is bounded by the size of the text array, because a word that fills the
                // array has no terminator.
                sentence.words.append(text, ::strnlen(text, sizeof parser.words[i]->text));
            }
            data_.sentences.push_back(std::move(sentence));
        }
        // Remembered so that later acted() and key_wait() calls can tell which walk and parser
        // they belong to.
        walk_table_ = t;
        walk_parser_ = &parser;
        // Turn -1 marks the classes that were present before any row acted.
        note_classes(parser, t, kBeforeRows);
        const int n = std::min<int>(parser.word_count, kParserArraySize - 1);
        for (int i = 0; i < n && parser.words[i] != nullptr; ++i) {
            const in_word& w = *parser.words[i];
            ++s.classes[w.cat];
            for (int k = 0; k < kWords; ++k)
                for (uint32_t v = gram_word_at(w.gram_en, k); v != 0; v &= v - 1)
                    ++s.bits[k][__builtin_ctz(v)];
            data_.words.insert(folded(w.text, ::strnlen(w.text, sizeof w.text)));
            if (w.lemma != nullptr) data_.words.insert(folded(w.lemma, std::strlen(w.lemma)));
            if (w.tran != nullptr && w.tran[0] != '\0') data_.trans.insert(w.tran);
        }
        trace(ti, parser, n);
    }

    // A key wait: the one after the class line follows the walk of table C
    // with the words of the sentence as the line shows them, a class a word.
    void key_wait() {
        // Acts only after a walk of table 2. Resetting walk_table_ to -1 makes only the first key
        // wait after that walk record a line, and acted() then stops noting classes.
        if (walk_table_ != 2 || walk_parser_ == nullptr || walk_parser_->classes == nullptr) return;
        const CParser& p = *walk_parser_;
        walk_table_ = -1;
        // The class string first, then a tab before each word's text.
        std::string line(p.classes);
        const int n = std::min<int>(p.word_count, kParserArraySize - 1);
        for (int i = 0; i < n && p.words[i] != nullptr; ++i)
            line += '\t' + std::string(p.words[i]->text,
                                       ::strnlen(p.words[i]->text, sizeof p.words[i]->text));
        data_.class_lines.push_back(std::move(line));
    }

  private:
    // The classes of the words at a turn of the walk of rule table t.
    void note_classes(const CParser& parser, int t, int turn) {
        // Non-rule tables have an empty vector and are skipped.
        std::vector<int>& first = data_.first_turn[static_cast<size_t>(t)];
        if (first.empty() || parser.classes == nullptr) return;
        const int n = std::min<int>(parser.word_count, kParserArraySize - 1);
        for (int i = 0; i < n && parser.words[i] != nullptr; ++i) {
            int& f = first[parser.words[i]->cat];
            // Keeps the earliest turn over all walks. A class first seen at turn 5 and later at
            // turn -1 ends at -1.
            f = std::min(f, turn);
        }
    }

    int find(const void* table) {
        // Caches the last lookup because acted() runs on every row action. A table pointer is
        // matched against Table::rows, and an unknown table gives -1.
        if (table == last_table_) return last_index_;
        for (size_t k = 0; k < tables_.size(); ++k)
            if (tables_[k].rows == table) {
                last_table_ = table;
                last_index_ = static_cast<int>(k);
                return last_index_;
            }
        return -1;
    }

    // Where the rows that have not acted yet can begin to match.
    void trace(size_t ti, CParser& parser, int n) {
        const std::vector<CompiledPattern>& rows = compiled_[ti];
        for (size_t r = 0; r < rows.size(); ++r) {
            // Rows that have already acted are not traced. Their verdict never uses a trace.
            if (data_.counts[ti][r] != 0) continue;
            PatternTrace& tr = data_.traces[ti][r];
            const std::vector<CompiledPattern::Element>& el = rows[r].elements();
            // Capped at 64 elements because `held` is a 64-bit mask. ne == 64 is a special case
            // since shifting 1 by 64 is undefined. With ne = 3, all is 0b111.
            const size_t ne = std::min<size_t>(el.size(), 64);
            const uint64_t all = ne == 64 ? ~0ULL : (1ULL << ne) - 1;
            size_t lead = 0;
            while (lead < ne && el[lead].one_word()) ++lead;
            // A row whose elements have all held and whose whole pattern has matched has nothing
            // left to learn.
            if (tr.whole && (tr.held & all) == all) continue;
            for (size_t e = 0; e < ne; ++e) {
                if (tr.held & (1ULL << e)) continue;
                if (element_somewhere(el[e], parser, n)) tr.held |= 1ULL << e;
            }
            // At each start s, counts how many leading one-word elements hold on consecutive
            // words. If el0 and el1 hold at s and s+1 but el2 fails, j is 2.
            for (int s = 0; s < n; ++s) {
                int j = 0;
                while (static_cast<size_t>(j) < lead && s + j < n &&
                       parser.words[s + j] != nullptr &&
                       el[static_cast<size_t>(j)].holds(parser, parser.words[s + j]))
                    ++j;
                tr.prefix = std::max(tr.prefix, j);
                // The full matcher runs only where the whole one-word lead held, and only until
                // one match has been found.
                if (!tr.whole && static_cast<size_t>(j) == lead &&
                    rows[r].match(parser, parser.words, parser.classes, static_cast<int16_t>(s),
                                  parser.word_count) != 0)
                    tr.whole = true;
            }
        }
    }

    static bool element_somewhere(const CompiledPattern::Element& e, CParser& parser, int n) {
        using E = CompiledPattern::Element;
        // An entry-only element always counts as held, and an unreadable one never does.
        if (e.kind == E::kEntryOnly) return true;
        if (e.kind == E::kNoMatch) return false;
        if (e.one_word()) {
            for (int i = 0; i < n; ++i)
                if (parser.words[i] != nullptr && e.holds(parser, parser.words[i])) return true;
            return false;
        }
        // A gap: where its end can be.
        const auto* cls = reinterpret_cast<const unsigned char*>(parser.classes);
        for (int i = 0; i < n; ++i) {
            const in_word* w = parser.words[i];
            if (w == nullptr) break;
            switch (e.succ) {
                case E::kSuccSet:
                    // Class byte 0 is never tested, so the end of the class string cannot stand
                    // for a letter.
                    if (cls[i] != 0 && e.succ_letters[cls[i]]) return true;
                    break;
                case E::kSuccLiteral:
                    if (parser.WordEquals(w, e.succ_text.c_str()) != 0) return true;
                    break;
                case E::kSuccLabel:
                    if (w->tran != nullptr && std::strstr(w->tran, e.succ_text.c_str()) != nullptr)
                        return true;
                    break;
                case E::kSuccRun:
                    // Compares the successor's run of classes against the class string starting at
                    // word i.
                    if (std::strncmp(parser.classes + i, e.succ_text.c_str(), e.succ_text.size()) ==
                        0)
                        return true;
                    break;
            }
        }
        return false;
    }

    const std::vector<Table>& tables_;
    RunData& data_;
    std::vector<std::vector<CompiledPattern>> compiled_;
    const void* last_table_ = nullptr;
    int last_index_ = -1;
    // The rule table being walked and its parser: a row that acts is one
    // of its rows while the walk lasts.
    int walk_table_ = -1;
    const CParser* walk_parser_ = nullptr;
};

// ---- a run in a process of its own ----------------------------------------

// The batch platform, telling the counter of each key wait.
class KeyPlatform : public fwplat::BatchPlatform {
  public:
    // The counter hears about a key wait before the batch platform returns its answer, so the
    // class line is caught while the parser still holds that walk.
    KeyPlatform(int key, Counter& counter) : BatchPlatform(key), counter_(counter) {}
    int read_key() override {
        counter_.key_wait();
        return BatchPlatform::read_key();
    }

  private:
    Counter& counter_;
};

void write_data(const RunData& d, const std::string& path) {
    // Each record is one line with a kind letter and a table index. Zero counts and kNever turns
    // are left out, because read_data starts from zero and kNever and adds to them.
    std::ofstream out(path);
    for (size_t t = 0; t < d.counts.size(); ++t) {
        for (size_t r = 0; r < d.counts[t].size(); ++r)
            if (d.counts[t][r] != 0) out << "F " << t << ' ' << r << ' ' << d.counts[t][r] << '\n';
        const WalkStats& s = d.stats[t];
        // S lines hold the number of walks.
        out << "S " << t << ' ' << s.walks << '\n';
        for (int c = 0; c < 256; ++c)
            if (s.classes[c] != 0) out << "K " << t << ' ' << c << ' ' << s.classes[c] << '\n';
        for (int w = 0; w < kWords; ++w)
            for (int b = 0; b < 32; ++b)
                if (s.bits[w][b] != 0)
                    out << "B " << t << ' ' << w << ' ' << b << ' ' << s.bits[w][b] << '\n';
        for (size_t c = 0; c < d.first_turn[t].size(); ++c)
            if (d.first_turn[t][c] != kNever)
                out << "R " << t << ' ' << c << ' ' << d.first_turn[t][c] << '\n';
        for (size_t r = 0; r < d.traces[t].size(); ++r) {
            const PatternTrace& p = d.traces[t][r];
            if (p.held != 0 || p.prefix != 0 || p.whole)
                out << "P " << t << ' ' << r << ' ' << p.held << ' ' << p.prefix << ' ' << p.whole
                    << '\n';
        }
    }
    auto put = [&](char kind, const std::string& w) {
        out << kind << ' ';
        for (const char c : w) {
            char hex[3];
            // Every byte is written as two hex digits, so blanks, tabs and newlines in a string
            // cannot break the line format. "a b" becomes "612062".
            std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(c));
            out << hex;
        }
        out << '\n';
    };
    for (const std::string& w : d.words) put('W', w);
    for (const std::string& w : d.trans) put('T', w);
    for (const RunData::Sentence& sentence : d.sentences) {
        // The L line must come before its M line, because read_data attaches each M to the latest
        // L.
        put('L', sentence.rows);
        put('M', sentence.words);
    }
    for (const std::string& line : d.class_lines) put('C', line);
}

// Adds to `d` instead of replacing it, so the runs over several texts for the same key add up. It
// returns false only when the file cannot be opened.
bool read_data(RunData& d, const std::string& path) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        char kind = 0;
        ls >> kind;
        size_t t = 0;
        if (kind == 'W' || kind == 'T' || kind == 'L' || kind == 'M' || kind == 'C') {
            std::string hex, w;
            ls >> hex;
            // Reads pairs of hex digits. A trailing odd digit is dropped.
            for (size_t i = 0; i + 1 < hex.size(); i += 2)
                w += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
            if (kind == 'C') {
                d.class_lines.push_back(w);
            } else if (kind == 'L') {
                d.sentences.push_back({w, ""});
            } else if (kind == 'M') {
                if (!d.sentences.empty()) d.sentences.back().words = w;
            } else {
                (kind == 'W' ? d.words : d.trans).insert(w);
            }
            continue;
        }
        ls >> t;
        // Lines for tables that `d` does not have are skipped.
        if (t >= d.counts.size()) continue;
        if (kind == 'F') {
            size_t r = 0;
            uint64_t n = 0;
            ls >> r >> n;
            if (r < d.counts[t].size()) d.counts[t][r] += n;
        } else if (kind == 'S') {
            uint64_t n = 0;
            ls >> n;
            d.stats[t].walks += n;
        } else if (kind == 'K') {
            int c = 0;
            uint64_t n = 0;
            ls >> c >> n;
            if (c >= 0 && c < 256) d.stats[t].classes[c] += n;
        } else if (kind == 'B') {
            int w = 0, b = 0;
            uint64_t n = 0;
            ls >> w >> b >> n;
            if (w >= 0 && w < kWords && b >= 0 && b < 32) d.stats[t].bits[w][b] += n;
        } else if (kind == 'R') {
            size_t c = 0;
            int turn = kNever;
            ls >> c >> turn;
            // The earliest turn wins, as in Counter::note_classes.
            if (c < d.first_turn[t].size()) d.first_turn[t][c] = std::min(d.first_turn[t][c], turn);
        } else if (kind == 'P') {
            size_t r = 0;
            PatternTrace p;
            ls >> r >> p.held >> p.prefix >> p.whole;
            // Merged with PatternTrace::add, so traces from different texts combine.
            if (r < d.traces[t].size()) d.traces[t][r].add(p);
        }
    }
    return true;
}

// Runs the program over `text` with `key` answering every key wait; adds
// what the counter saw to `into`.  False when the run failed.
bool run_one(const std::vector<Table>& tables, const std::string& text, int key, RunData& into,
             std::string& error) {
    // mkdtemp replaces the X's in place, so the template has to be a writable array.
    char dir_template[] = "/tmp/reach-XXXXXX";
    const char* dir = mkdtemp(dir_template);
    if (dir == nullptr) {
        error = "cannot make a temporary folder";
        return false;
    }
    const std::string data_path = std::string(dir) + "/reach.counts";
    // Flushes before fork so that output still buffered in the parent is not written a second time
    // by the child.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        error = "cannot start a run";
        return false;
    }
    if (pid == 0) {
        // Working from the temporary folder makes the run's relative outputs (out.txt, stdout.txt,
        // stderr.txt, reach.counts) land there. Input comes from /dev/null, so a read from the
        // terminal cannot wait.
        if (chdir(dir) != 0) _exit(127);
        const int null_in = open("/dev/null", O_RDONLY);
        const int out = open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (null_in < 0 || out < 0 || err < 0) _exit(127);
        dup2(null_in, 0);
        dup2(out, 1);
        dup2(err, 2);
        RunData data(tables);
        Counter counter(tables, data);
        // The counter and the platform are installed only in the child, around engine_main, so the
        // parent's state never sees them.
        rowcount::counter = &counter;
        KeyPlatform platform(key, counter);
        fwplat::set_current(&platform);
        std::vector<std::string> args{program_name(), text, "out.txt", "-SE-", "-N"};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const int result = engine_main(static_cast<int>(args.size()), argv.data());
        rowcount::counter = nullptr;
        fwplat::set_current(nullptr);
        // Written after engine_main returns. A run that ends the process on its own leaves no
        // counts file, and the parent reports it as failed.
        write_data(data, "reach.counts");
        std::fflush(nullptr);
        // _exit does not flush stdio, hence the fflush just before it. An engine result other than
        // 0 gives exit code 3.
        _exit(result == 0 ? 0 : 3);
    }
    int status = 0;
    // Retries waitpid when a signal interrupts it.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A run succeeds only with a clean exit and a counts file that can be read back.
    const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && read_data(into, data_path);
    if (!ok) {
        std::ifstream err(std::string(dir) + "/stderr.txt");
        std::string last, line;
        // Keeps the last non-empty line of the child's stderr to add to the error message.
        while (std::getline(err, line))
            if (!line.empty()) last = line;
        error = "the run over " + text + " with key " + std::to_string(key) + " failed" +
                (WIFEXITED(status) ? " (exit " + std::to_string(WEXITSTATUS(status)) + ")"
                                   : " (killed by a signal)") +
                (last.empty() ? "" : ": " + last);
    }
    std::error_code ec;
    // Removal errors go into `ec` and are ignored.
    std::filesystem::remove_all(dir, ec);
    return ok;
}

// ---- the dictionary --------------------------------------------------------

struct LexiconStats {
    // false when the dictionary could not be opened. All counts then stay zero.
    bool read = false;
    uint64_t entries = 0;
    uint64_t models = 0;  // entries that give a pattern model ('*$')
    uint64_t classes[256] = {};
    uint64_t bits[kWords][32] = {};
    std::vector<std::string> trans;           // the entries' translation texts
    std::unordered_set<std::string> phrases;  // headwords with a blank, A-Z folded
};

// Walks every entry of the dictionary and reads its class and grammar codes
// as the finder reads them.
LexiconStats read_lexicon(const std::string& path) {
    LexiconStats s;
    DicFile* h = dicopen(path.c_str(), 1);
    if (h == nullptr) return s;
    s.read = true;
    auto w = std::make_unique<in_word>();
    // Starts at the first entry through dicfind with no key and moves on with dicnext until it
    // returns null.
    for (char* line = dicfind(h, nullptr, 0); line != nullptr; line = dicnext(h)) {
        ++s.entries;
        const char* star = std::strchr(line, '*');
        const char* blank = std::strchr(line, ' ');
        // A headword with a blank before the first '*' is a phrase. It is stored folded, for
        // can_be_word.
        if (star != nullptr && blank != nullptr && blank < star)
            s.phrases.insert(folded(line, static_cast<size_t>(star - line)));
        // An entry with no '*', or with nothing after it, is counted but has no class.
        if (star == nullptr || star[1] == '\0') continue;
        const char* last = std::strrchr(line, '*');
        // Only the last '*' in the line is checked for the '$' that marks a model.
        if (last[1] == '$') ++s.models;
        // The class is the byte right after the first '*'.
        const auto cls = static_cast<unsigned char>(star[1]);
        ++s.classes[cls];
        if (star[2] != '[') continue;
        *w = in_word{};
        // Copied because er_get_wgram takes a char* it may write to.
        std::string codes(star + 2);
        const char* after = er_get_wgram(3, codes.data(), w.get(), cls);
        // Whatever follows the grammar codes is kept as the entry's translation text, for the stem
        // counts.
        if (after != nullptr && *after != '\0') s.trans.emplace_back(after);
        for (int k = 0; k < kWords; ++k)
            for (uint32_t v = gram_word_at(w->gram_en, k); v != 0; v &= v - 1)
                ++s.bits[k][__builtin_ctz(v)];
    }
    dicclose(h);
    return s;
}

// ---- names of letters and bits -------------------------------------------

std::string letter_name(unsigned char c) {
    // Printable ASCII other than the blank is quoted, and other bytes are printed in hex: 'N'
    // gives "'N'", 0x85 gives "0x85".
    if (c >= 0x21 && c < 0x7F) return std::string("'") + static_cast<char>(c) + "'";
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%02X", c);
    return buf;
}

std::string bit_name(GramBit b) {
    return "w" + std::to_string(b.place) + "." + std::to_string(b.bit);
}

// The code letters that set the bit, by group ("N:H A:H").
std::string bit_letters(GramBit b) {
    std::string out;
    static const std::pair<uint8_t, char> kGroups[] = {{gramtab::kN, 'N'},
                                                       {gramtab::kA, 'A'},
                                                       {gramtab::kV, 'V'},
                                                       {gramtab::kI, 'I'},
                                                       {gramtab::kL, 'L'}};
    for (int i = 0; i < gramtab::kReadEntryCount; ++i) {
        const gramtab::ReadEntry& e = gramtab::kReadEntries[i];
        // An entry sets the bit when its kind sets or clears the bit and its word, times four, and
        // bit equal the GramBit's. kField1 entries also count.
        const bool sets =
            (e.kind == gramtab::ReadKind::kBit || e.kind == gramtab::ReadKind::kIfMinus ||
             e.kind == gramtab::ReadKind::kUnlessMinus) &&
            e.word * 4 == b.place && e.bit == b.bit;
        const bool field =
            e.kind == gramtab::ReadKind::kField1 && e.word * 4 == b.place && e.bit == b.bit;
        if (!sets && !field) continue;
        // One entry can belong to several groups, and each group adds its own name:letter pair.
        for (const auto& [g, name] : kGroups)
            if (e.groups & g) {
                if (!out.empty()) out += ' ';
                out += name;
                out += ':';
                out += letter_name(e.letter);
            }
    }
    return out.empty() ? "-" : out;
}

// ---- rows of rule tables: their elements ------------------------------------

using Element = CompiledPattern::Element;

std::string letters_of(const CompiledPattern::ClassSet& set) {
    std::string s;
    // Starts at 1, so byte 0 is never listed as a letter.
    for (int c = 1; c < 256; ++c)
        if (set[static_cast<size_t>(c)]) s += static_cast<char>(c);
    return s;
}

std::string element_text(const Element& e) {
    // Renders an element in the pattern's own notation: '~' for a negation, backquotes around text
    // items, and bangs around labels.
    std::string s = e.negated ? "~" : "";
    auto alts = [&](const CompiledPattern::Texts& t) {
        std::string a;
        for (size_t k = 0; k < t.items.size(); ++k)
            a += (t.label[k] ? "!" : "`") + t.items[k] + (t.label[k] ? "!" : "`");
        return a;
    };
    switch (e.kind) {
        case Element::kClass:
            return s + printable(std::string(1, static_cast<char>(e.cls)));
        case Element::kAnyWord:
            return s + "[$]";
        case Element::kSet:
            return s + "[" + printable(letters_of(e.letters)) + alts(e.alts) + "]";
        case Element::kLiteral:
            return s + "`" + e.text + "`";
        case Element::kLabel:
            return s + "!" + e.text + "!";
        case Element::kFlagged:
            return s + "@";
        case Element::kGap: {
            std::string g =
                s + "<" + (e.any_gap ? "$" : printable(letters_of(e.letters))) + alts(e.alts) + ">";
            switch (e.succ) {
                case Element::kSuccSet:
                    return g + "[" + printable(letters_of(e.succ_letters)) + "]";
                case Element::kSuccLiteral:
                    return g + "`" + e.succ_text + "`";
                case Element::kSuccLabel:
                    return g + "!" + e.succ_text + "!";
                case Element::kSuccRun:
                    return g + printable(e.succ_text);
            }
            return g;
        }
        case Element::kEntryOnly:
            return "~";
        case Element::kNoMatch:
            return "(unreadable)";
    }
    return s;
}

// What a word must be for the element to hold; nothing for a negation.
std::vector<Need> element_needs(const Element& e) {
    std::vector<Need> out;
    if (e.negated) return out;
    // Each text alternative becomes a one-test alternative of a single need.
    auto with_alts = [&](Need n, const CompiledPattern::Texts& t) {
        for (size_t k = 0; k < t.items.size(); ++k) {
            Test x;
            x.kind = t.label[k] ? Test::kLabel : Test::kText;
            x.texts.push_back(t.items[k]);
            n.alts.push_back({x});
        }
        return n;
    };
    switch (e.kind) {
        case Element::kClass:
            out.push_back(one(class_test(std::string(1, static_cast<char>(e.cls)))));
            break;
        case Element::kSet:
            // Letters only, alternatives only, or both, which gives two separate needs. A set with
            // neither gives no need.
            if (e.has_letters && e.alts.empty()) {
                out.push_back(one(class_test(letters_of(e.letters))));
            } else if (!e.has_letters && !e.alts.empty()) {
                out.push_back(with_alts(Need{}, e.alts));
            } else if (e.has_letters) {
                out.push_back(one(class_test(letters_of(e.letters))));
                out.push_back(with_alts(Need{}, e.alts));
            }
            break;
        case Element::kLiteral: {
            Test x;
            x.kind = Test::kText;
            x.texts.push_back(e.text);
            out.push_back(one(x));
            break;
        }
        case Element::kLabel: {
            Test x;
            x.kind = Test::kLabel;
            x.texts.push_back(e.text);
            out.push_back(one(x));
            break;
        }
        // A flagged element needs two things: class 'N' and grammar bit 20.26.
        case Element::kFlagged: {
            Test x = class_test("N");
            out.push_back(one(x));
            out.push_back(one(bit_test(20, 26)));
            break;
        }
        // Only the successor of a gap is needed. The gap's own letters are not tested per word.
        case Element::kGap: {
            Test x;
            switch (e.succ) {
                case Element::kSuccSet:
                    x = class_test(letters_of(e.succ_letters));
                    break;
                case Element::kSuccLiteral:
                    x.kind = Test::kText;
                    x.texts.push_back(e.succ_text);
                    break;
                case Element::kSuccLabel:
                    x.kind = Test::kLabel;
                    x.texts.push_back(e.succ_text);
                    break;
                case Element::kSuccRun:
                    x.kind = Test::kRun;
                    x.classes = e.succ_text;
                    break;
            }
            out.push_back(one(x));
            break;
        }
        // kAnyWord, kEntryOnly and kNoMatch give no needs.
        default:
            break;
    }
    return out;
}

// The class letters a template writes: every byte but the ones that keep a
// class ('.', '@', the gap's '$'), and of a backquoted item its class mark
// (not '?', '@' or a Russian letter, which keep the class).
std::set<unsigned char> template_letters(const char* templ) {
    std::set<unsigned char> out;
    if (templ == nullptr) return out;
    for (const char* t = templ; *t != '\0'; ++t) {
        const auto c = static_cast<unsigned char>(*t);
        // Bytes that keep a word's class are not counted as written.
        if (c == '.' || c == '@' || c == '$') continue;
        // For the template "N.`Vx`": 'N' is added and '.' is skipped. The backquote adds its mark
        // 'V' and jumps to the closing backquote, which gives {N, V}.
        if (c == '`') {
            const auto mark = static_cast<unsigned char>(t[1]);
            if (mark == '\0') break;
            if (mark != '?' && mark != '@' && isruoemalpha(mark) == 0) out.insert(mark);
            const char* close = std::strchr(t + 2, '`');
            // An item with no closing backquote ends the scan.
            if (close == nullptr) break;
            t = close;
            continue;
        }
        out.insert(c);
    }
    return out;
}

// Whether a literal of a pattern can be a word of a text: a word or a sign,
// but nothing that holds the pattern's own marks (a literal whose closing
// mark went astray); a phrase only when the dictionary holds it, as the
// finder joins a run of words into one only for an entry.
bool can_be_word(const std::string& text, const std::unordered_set<std::string>& phrases) {
    if (text.empty()) return false;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes below 0x20 and the pattern marks [, ] and ` cannot appear in a word.
        if (u < 0x20 || std::strchr("[]`", c) != nullptr) return false;
    }
    // "new york" counts as a word only if the dictionary has a phrase entry that folds to it.
    return text.find(' ') == std::string::npos ||
           phrases.count(folded(text.data(), text.size())) != 0;
}

// ---- the report ------------------------------------------------------------

struct Options {
    // The order matters: the first key's runs supply the sentence count and the --sentences and
    // --classes output.
    std::vector<int> keys;
    std::string dictionary;
    std::string report;
    std::string sentences;
    std::string classes;
    std::vector<std::string> texts;
};

std::string key_name(int key) {
    return key == 1 ? "Ctrl+A" : key == 13 ? "Enter" : "key " + std::to_string(key);
}

std::string share(int n, int of) {
    char buf[32];
    // A total of zero gives 0.0%. Three of eight gives "37.5%".
    std::snprintf(buf, sizeof buf, "%.1f%%", of > 0 ? 100.0 * n / of : 0.0);
    return buf;
}

class Report {
  public:
    Report(const Options& o, const std::vector<Table>& tables, const std::vector<RunData>& per_key,
           const RunData& all, const LexiconStats& lex)
        : o_(o), tables_(tables), per_key_(per_key), all_(all), lex_(lex) {
        // Builds, for each table, the row descriptions, the compiled patterns, the class letters
        // each template writes, and the word statistics pooled from every table listed in
        // words_of.
        for (size_t t = 0; t < tables_.size(); ++t) {
            std::vector<RowInfo> rows;
            std::vector<CompiledPattern> pats;
            for (int i = 0; i < tables_[t].count; ++i) {
                if (tables_[t].patterns != nullptr)
                    pats.emplace_back(tables_[t].patterns[i].pattern);
                // info() reads pats[i], which was added just above. Tables without patterns never
                // read it.
                rows.push_back(info(t, i, pats));
            }
            infos_.push_back(std::move(rows));
            patterns_.push_back(std::move(pats));
            std::vector<std::set<unsigned char>> writes;
            if (tables_[t].patterns != nullptr)
                for (int i = 0; i < tables_[t].count; ++i)
                    writes.push_back(template_letters(tables_[t].patterns[i].templ));
            writes_.push_back(std::move(writes));
            WalkStats s;
            for (const void* w : tables_[t].words_of)
                for (size_t k = 0; k < tables_.size(); ++k)
                    if (tables_[k].rows == w) s.add(all_.stats[k]);
            words_.push_back(s);
        }
    }

    std::string summary() const {
        std::ostringstream out;
        out << "rule reach of " << program_name() << ": " << o_.texts.size() << " text"
            << (o_.texts.size() == 1 ? "" : "s") << ", " << sentences() << " sentences\n";
        char line[512];
        std::snprintf(line, sizeof line, "%-34s %6s", "table", "rows");
        out << line;
        for (const int k : o_.keys) {
            std::snprintf(line, sizeof line, " %16s", ("fire " + key_name(k)).c_str());
            out << line;
        }
        std::snprintf(line, sizeof line, " %16s\n", "fire either");
        out << line;
        for (size_t t = 0; t < tables_.size(); ++t) {
            std::snprintf(line, sizeof line, "%-34s %6d", tables_[t].name.c_str(),
                          tables_[t].count);
            out << line;
            // The extra last column uses all_: a row counts if it acted under any key.
            for (size_t k = 0; k <= o_.keys.size(); ++k) {
                const int n = fired(k < o_.keys.size() ? per_key_[k] : all_, t);
                std::snprintf(line, sizeof line, " %6d %9s", n, share(n, tables_[t].count).c_str());
                out << line;
            }
            out << '\n';
        }
        return out.str();
    }

    void write(std::ostream& out) const {
        out << summary() << '\n';
        write_silent_summary(out);
        out << "texts:";
        for (const std::string& t : o_.texts) out << ' ' << t;
        out << "\nkeys:";
        for (const int k : o_.keys) out << ' ' << k << " (" << key_name(k) << ')';
        out << "\ndictionary: " << o_.dictionary;
        if (lex_.read)
            out << " (" << lex_.entries << " entries, " << lex_.models
                << " with a pattern model)\n";
        else
            out << " (could not be read)\n";
        out << "\nrows: rows that test it; waiting: rows that never acted and wait for it (it "
               "stands\n"
               "  in a test of theirs that no word of the text met).\n";
        out << "lexicon: the dictionary's entries that carry it (a class as the entry's own "
               "class;\n"
               "  a bit once the entry's grammar codes are read as the finder reads them).\n"
               "text: the words that carried it as the walks of tables A and B began, summed over\n"
               "  the walks and the keys (in a row's reason: as its own table's walks began; for\n"
               "  the rows that table A's actions run, tables A and B).\n\n";
        write_letters(out);
        write_rows(out);
    }

  private:
    // Table A is walked once per sentence.
    uint64_t sentences() const { return per_key_.empty() ? 0 : per_key_[0].stats[0].walks; }

    static int fired(const RunData& d, size_t t) {
        int n = 0;
        for (const uint64_t c : d.counts[t]) n += c != 0 ? 1 : 0;
        return n;
    }

    // A row of a rule table by its id, or by its position where the table
    // gives no ids.
    std::string row_name(size_t t, int i) const {
        const int* ids = tables_[t].ids;
        return std::to_string(ids != nullptr ? ids[i] : i);
    }

    RowInfo info(size_t t, int i, const std::vector<CompiledPattern>& pats) const {
        const Table& tab = tables_[t];
        // Rows of non-rule tables describe themselves through Table::row.
        if (tab.patterns == nullptr) return tab.row(i);
        const ParseRule& r = tab.patterns[i];
        RowInfo x;
        x.number = row_name(t, i);
        x.text = printable(r.pattern);
        if (r.templ != nullptr) x.text += "  -> " + printable(r.templ);
        if (r.op != 0) x.text += "  code " + std::to_string(r.op);
        for (const Element& e : pats[static_cast<size_t>(i)].elements())
            for (Need& n : element_needs(e)) x.needs.push_back(std::move(n));
        return x;
    }

    // ---- counts of what a test waits for ----
    uint64_t lex_classes(const std::string& letters) const {
        uint64_t n = 0;
        // A set test adds up the counts of each of its letters.
        for (const char c : letters) n += lex_.classes[static_cast<unsigned char>(c)];
        return n;
    }
    static uint64_t seen_classes(const WalkStats& s, const std::string& letters) {
        uint64_t n = 0;
        for (const char c : letters) n += s.classes[static_cast<unsigned char>(c)];
        return n;
    }
    // The texts of the test that some word of the text meets.
    std::vector<std::string> texts_met(const Test& t) const {
        std::vector<std::string> out;
        for (const std::string& x : t.texts)
            if (text_met(t.kind, x)) out.push_back(x);
        return out;
    }
    bool text_met(Test::Kind kind, const std::string& x) const {
        const std::string f = folded(x.data(), x.size());
        // kText needs the exact folded word. kStem looks for the unfolded stem inside any
        // translation. Other kinds look for a folded suffix, so "ing" meets "walking".
        if (kind == Test::kText) return all_.words.count(f) != 0;
        if (kind == Test::kStem) {
            for (const std::string& tr : all_.trans)
                if (tr.find(x) != std::string::npos) return true;
            return false;
        }
        for (const std::string& w : all_.words)
            if (w.size() >= f.size() && w.compare(w.size() - f.size(), f.size(), f) == 0)
                return true;
        return false;
    }
    // Entries of the dictionary whose translation holds the stem.
    uint64_t lex_stem(const std::string& x) const {
        uint64_t n = 0;
        for (const std::string& tr : lex_.trans) n += tr.find(x) != std::string::npos ? 1 : 0;
        return n;
    }
    // Counts how many of the test's texts met some word, each text at most once.
    int texts_seen(const Test& t) const {
        int n = 0;
        for (const std::string& x : t.texts) {
            const std::string f = folded(x.data(), x.size());
            if (t.kind == Test::kStem) {
                n += text_met(t.kind, x) ? 1 : 0;
            } else if (t.kind == Test::kText) {
                n += all_.words.count(f) != 0 ? 1 : 0;
            } else {
                for (const std::string& w : all_.words)
                    if (w.size() >= f.size() && w.compare(w.size() - f.size(), f.size(), f) == 0) {
                        ++n;
                        break;
                    }
            }
        }
        return n;
    }

    bool possible(const Test& t, const WalkStats& s) const {
        switch (t.kind) {
            case Test::kClass:
                return seen_classes(s, t.classes) != 0;
            case Test::kBits:
                for (const GramBit b : t.bits)
                    if (s.bits[b.place / 4][b.bit] == 0) return false;
                return true;
            case Test::kText:
            case Test::kEnding:
            case Test::kStem:
                return texts_seen(t) != 0;
            case Test::kLabel:
            // Runs do not record labels or class runs, so these tests are never reported as
            // impossible.
            case Test::kRun:
                return true;
        }
        return true;
    }

    // How many words meet a need, roughly: its best alternative's rarest test.
    uint64_t meets(const Test& t, const WalkStats& s) const {
        switch (t.kind) {
            case Test::kClass:
                return seen_classes(s, t.classes);
            case Test::kBits: {
                // With several bits, the rarest one decides the count.
                uint64_t n = UINT64_MAX;
                for (const GramBit b : t.bits) n = std::min(n, s.bits[b.place / 4][b.bit]);
                return n;
            }
            case Test::kText:
            case Test::kEnding:
            case Test::kStem:
                return static_cast<uint64_t>(texts_seen(t));
            case Test::kLabel:
            case Test::kRun:
                // Unmeasured kinds give UINT64_MAX, so they are never the rarest test of an
                // alternative.
                break;
        }
        return UINT64_MAX;
    }
    uint64_t meets(const Need& n, const WalkStats& s) const {
        // The maximum over alternatives of the rarest test in each. Alternatives with minimums 2
        // and 7 give 7. An empty need gives UINT64_MAX.
        uint64_t best = 0;
        for (const std::vector<Test>& alt : n.alts) {
            uint64_t m = UINT64_MAX;
            for (const Test& t : alt) m = std::min(m, meets(t, s));
            best = std::max(best, m);
        }
        return n.alts.empty() ? UINT64_MAX : best;
    }

    bool possible(const Need& n, const WalkStats& s) const {
        // A need with no alternatives cannot block anything.
        if (n.alts.empty()) return true;
        for (const std::vector<Test>& alt : n.alts) {
            bool all = true;
            for (const Test& t : alt) all = all && possible(t, s);
            if (all) return true;
        }
        return false;
    }

    std::string describe(const Test& t, const WalkStats& s) const {
        std::ostringstream o;
        switch (t.kind) {
            case Test::kClass:
                o << "class "
                  << (t.classes.size() == 1 ? letter_name(static_cast<unsigned char>(t.classes[0]))
                                            : "[" + printable(t.classes) + "]")
                  << " (lexicon " << lex_classes(t.classes) << ", text "
                  << seen_classes(s, t.classes) << ")";
                break;
            case Test::kBits:
                for (size_t k = 0; k < t.bits.size(); ++k) {
                    const GramBit b = t.bits[k];
                    o << (k != 0 ? " and " : "") << bit_name(b) << " [" << bit_letters(b)
                      << "] (lexicon " << lex_.bits[b.place / 4][b.bit] << ", text "
                      << s.bits[b.place / 4][b.bit] << ")";
                }
                break;
            case Test::kText:
            case Test::kEnding: {
                const char* what = t.kind == Test::kText ? "the word" : "a word ending in";
                if (t.texts.size() == 1) {
                    // A word with no match in the text gets "(not in the text)". Lists show at
                    // most six texts and at most four that matched.
                    o << what << " '" << printable(t.texts[0]) << "'"
                      << (texts_seen(t) != 0 ? "" : " (not in the text)");
                } else {
                    o << (t.kind == Test::kText ? "one of the words " : "a word ending in one of ");
                    for (size_t k = 0; k < t.texts.size() && k < 6; ++k)
                        o << (k != 0 ? ", " : "") << "'" << printable(t.texts[k]) << "'";
                    if (t.texts.size() > 6) o << " (" << t.texts.size() << " in all)";
                    const std::vector<std::string> met = texts_met(t);
                    if (met.empty()) {
                        o << " (none in the text)";
                    } else {
                        o << " (in the text:";
                        for (size_t k = 0; k < met.size() && k < 4; ++k)
                            o << " '" << printable(met[k]) << "'";
                        if (met.size() > 4) o << " ...";
                        o << ")";
                    }
                }
                break;
            }
            case Test::kStem: {
                o << "a translation holding ";
                for (size_t k = 0; k < t.texts.size() && k < 6; ++k)
                    o << (k != 0 ? ", " : "") << "'" << printable(t.texts[k]) << "'";
                uint64_t lex = 0;
                for (const std::string& x : t.texts) lex += lex_stem(x);
                o << " (lexicon " << lex
                  << (texts_seen(t) != 0 ? ", in the text" : ", none in the text") << ")";
                break;
            }
            case Test::kLabel:
                o << "a translation holding '" << printable(t.texts.empty() ? "" : t.texts[0])
                  << "'";
                break;
            case Test::kRun:
                o << "the class run " << printable(t.classes);
                break;
        }
        return o.str();
    }

    // A need that no word meets: of each alternative, the tests that no
    // word meets (at most a few alternatives).
    std::string describe_missing(const Need& n, const WalkStats& s) const {
        constexpr size_t kMostAlts = 4;
        std::string out;
        for (size_t a = 0; a < n.alts.size() && a < kMostAlts; ++a) {
            if (a != 0) out += " | ";
            bool first = true;
            for (const Test& t : n.alts[a]) {
                // Only the tests no word met are described, so the message names what was missing.
                if (possible(t, s)) continue;
                out += (first ? "" : " & ") + describe(t, s);
                first = false;
            }
        }
        if (n.alts.size() > kMostAlts)
            out += " | ... (" + std::to_string(n.alts.size()) + " alternatives in all)";
        return out;
    }

    // The alternative of a need that the most words meet.
    std::string describe_best(const Need& n, const WalkStats& s) const {
        const std::vector<Test>* best = nullptr;
        uint64_t most = 0;
        for (const std::vector<Test>& alt : n.alts) {
            uint64_t m = UINT64_MAX;
            for (const Test& t : alt) m = std::min(m, meets(t, s));
            // The test is a strict greater-than, so on a tie the earlier alternative stays.
            if (best == nullptr || m > most) {
                best = &alt;
                most = m;
            }
        }
        std::string out;
        if (best != nullptr)
            for (size_t k = 0; k < best->size(); ++k)
                out += (k != 0 ? " & " : "") + describe((*best)[k], s);
        return out;
    }

    // ---- why a row never acted ----
    std::string reason(size_t t, int i) const {
        const Table& tab = tables_[t];
        // Whether Ctrl+A (key 1) was among the keys. Tables marked ctrl_a_only are walked only
        // then.
        const bool ctrl_a = std::find(o_.keys.begin(), o_.keys.end(), 1) != o_.keys.end();
        // The checks run from the broadest cause to the narrowest: not walked because of the keys,
        // the pattern-model table, a table never walked, then the rule or non-rule tests.
        if (tab.ctrl_a_only && !ctrl_a)
            return "not walked: the grammar passes run only with Ctrl+A";
        const WalkStats& s = words_[t];
        if (tab.rows == &rowcount::pattern_models)
            return "no word of the text came with a pattern model (dictionary entries that give "
                   "one: " +
                   std::to_string(lex_.models) + ")";
        if (s.walks == 0) return "its table was never walked";
        if (tab.patterns != nullptr) return pattern_reason(t, i);
        std::string waits;
        for (const Need& n : infos_[t][static_cast<size_t>(i)].needs)
            if (!possible(n, s)) waits += (waits.empty() ? "" : "; ") + describe_missing(n, s);
        if (!waits.empty()) return "waits for " + waits;
        // Each need by the alternative that the most words meet.
        constexpr size_t kMostNeeds = 6;
        const std::vector<Need>& needs = infos_[t][static_cast<size_t>(i)].needs;
        std::string each;
        size_t shown = 0;
        for (const Need& n : needs) {
            const std::string d = describe_best(n, s);
            if (d.empty()) continue;
            // Shows at most six needs, then "...".
            if (shown++ == kMostNeeds) {
                each += "; ...";
                break;
            }
            each += (each.empty() ? "" : "; ") + d;
        }
        if (each.empty())
            return "it tests nothing that waits for a word; its other tests never held";
        return "every test meets some word of the text, never all at once: " + each;
    }

    std::string pattern_reason(size_t t, int i) const {
        const WalkStats& s = words_[t];
        const std::vector<Element>& el = patterns_[t][static_cast<size_t>(i)].elements();
        const PatternTrace& tr = all_.traces[t][static_cast<size_t>(i)];
        std::string waits;
        // Lists every element that never held, with the tests of its needs that no word met. An
        // unreadable element ends the reasoning at once.
        for (size_t e = 0; e < el.size() && e < 64; ++e) {
            if (el[e].kind == Element::kNoMatch) return "the matcher cannot read its pattern";
            if (tr.held & (1ULL << e)) continue;
            std::string d;
            for (const Need& n : element_needs(el[e]))
                d += (d.empty() ? "" : "; ") + describe_missing(n, s);
            waits +=
                (waits.empty() ? "" : "; ") + element_text(el[e]) + (d.empty() ? "" : ": " + d);
        }
        if (!waits.empty()) return "waits for " + waits;
        size_t lead = 0;
        while (lead < el.size() && el[lead].one_word()) ++lead;
        std::string note;
        const char* pattern = tables_[t].patterns[i].pattern;
        // Points to the first earlier row with the identical pattern text, if there is one.
        for (int k = 0; k < i; ++k)
            if (std::strcmp(tables_[t].patterns[k].pattern, pattern) == 0) {
                note = " (row " + row_name(t, k) + " has the same pattern)";
                break;
            }
        // prefix < lead, so el[prefix] is the first lead element that never followed the ones
        // before it.
        if (static_cast<size_t>(tr.prefix) < lead) {
            std::string got;
            for (int k = 0; k < tr.prefix; ++k) got += element_text(el[static_cast<size_t>(k)]);
            return "each element meets some word, never in a row: " +
                   (got.empty() ? std::string("no word") : "'" + got + "'") +
                   " never followed by '" + element_text(el[static_cast<size_t>(tr.prefix)]) + "'" +
                   note;
        }
        if (!tr.whole) {
            std::string rest;
            for (size_t k = lead; k < el.size(); ++k) rest += element_text(el[k]);
            return "its leading words meet, the rest '" + rest + "' never after them" + note;
        }
        return "matches the words as the walk begins, not when its turn comes: rows before it "
               "change "
               "them" +
               note;
    }

    // ---- whether a silent row of a rule table can act ----
    // A class can stand at row i's turn of table t when a dictionary entry
    // carries it, a word had it at that turn or before in a walk of the
    // text, or a template of a row before it (of its table or of a table
    // walked earlier) writes it.
    bool class_givable(size_t t, int i, unsigned char c) const {
        if (lex_.classes[c] != 0) return true;
        const std::vector<int>& first = all_.first_turn[t];
        // Turn -1 is below every row index, so a class that was present as a walk began counts for
        // every row.
        if (!first.empty() && first[c] < i) return true;
        // Row i's own table counts only its earlier rows. Each earlier table counts all its rows.
        for (size_t u = 0; u <= t; ++u) {
            if (tables_[u].patterns == nullptr) continue;
            const int rows = u == t ? i : tables_[u].count;
            for (int k = 0; k < rows; ++k)
                if (writes_[u][static_cast<size_t>(k)].count(c) != 0) return true;
        }
        return false;
    }

    // The rows after row i of table t (and of the tables after it) whose
    // templates write the class.
    std::string writers_after(size_t t, int i, unsigned char c) const {
        std::string out;
        int shown = 0, more = 0;
        for (size_t u = t; u < tables_.size(); ++u) {
            if (tables_[u].patterns == nullptr) continue;
            std::string rows;
            // Starts from row i itself in table t and covers every row of the later tables. At
            // most eight row names are shown and the rest are only counted.
            for (int k = u == t ? i : 0; k < tables_[u].count; ++k)
                if (writes_[u][static_cast<size_t>(k)].count(c) != 0) {
                    if (shown++ < 8)
                        rows += (rows.empty() ? "" : " ") + row_name(u, k);
                    else
                        ++more;
                }
            if (!rows.empty()) out += (out.empty() ? "" : "; ") + tables_[u].name + " " + rows;
        }
        if (more != 0) out += " and " + std::to_string(more) + " more";
        return out;
    }

    // What keeps a test from ever holding at row i's turn, or nothing when
    // some word of some text can meet it.
    std::string ungivable(size_t t, int i, const Test& x) const {
        switch (x.kind) {
            case Test::kClass:
            case Test::kRun: {
                // A class test holds with one of its letters, a run needs
                // every one.
                std::string missing, after;
                for (const char ch : x.classes) {
                    const auto c = static_cast<unsigned char>(ch);
                    if (class_givable(t, i, c)) {
                        // For a class test, one letter that can be given is enough. A run needs
                        // every letter.
                        if (x.kind == Test::kClass) return "";
                        continue;
                    }
                    missing += (missing.empty() ? "" : ", ") + letter_name(c);
                    const std::string w = writers_after(t, i, c);
                    if (!w.empty())
                        after += (after.empty() ? "" : "; ") + letter_name(c) + ": " + w;
                }
                if (missing.empty()) return "";
                // The plural is chosen by the length of the list: "'N'" has three characters,
                // while "'N', 'V'" has eight and reads "classes".
                return std::string(missing.size() > 4 ? "classes " : "class ") + missing +
                       " that no entry carries" +
                       (after.empty() ? " and no row before it writes"
                                      : " (only rows after it write it: " + after + ")");
            }
            case Test::kBits:
                for (const GramBit b : x.bits)
                    if (lex_.bits[b.place / 4][b.bit] == 0 &&
                        words_[t].bits[b.place / 4][b.bit] == 0)
                        return "grammar bit " + bit_name(b) + " [" + bit_letters(b) +
                               "] that no entry carries";
                return "";
            case Test::kText:
                for (const std::string& w : x.texts)
                    if (can_be_word(w, lex_.phrases)) return "";
                if (!x.texts.empty() && x.texts[0].find(' ') != std::string::npos &&
                    x.texts[0].find_first_of("[]`") == std::string::npos)
                    return "the phrase '" + printable(x.texts[0]) +
                           "' as one word, which no entry gives";
                return "the word '" + printable(x.texts.empty() ? "" : x.texts[0]) +
                       "', which no text can hold";
            case Test::kLabel:
            case Test::kStem:
                for (const std::string& w : x.texts)
                    if (lex_stem(w) != 0 || text_met(Test::kStem, w)) return "";
                return "a translation holding '" + printable(x.texts.empty() ? "" : x.texts[0]) +
                       "', which no entry gives";
            case Test::kEnding:
                // Endings are never counted as unavailable.
                return "";
        }
        return "";
    }

    // A silent row of a rule table: whether some sentence can make it act
    // (every element of its pattern can be met by a word the dictionary, the
    // finder or the rows before it give) or what it waits for that nothing
    // gives.
    std::string verdict(size_t t, int i) const {
        const std::vector<Element>& el = patterns_[t][static_cast<size_t>(i)].elements();
        std::string waits;
        for (const Element& e : el) {
            if (e.kind == Element::kNoMatch) return "silent: the matcher cannot read its pattern";
            for (const Need& n : element_needs(e)) {
                if (n.alts.empty()) continue;
                std::string why;
                bool met = false;
                for (const std::vector<Test>& alt : n.alts) {
                    std::string alt_why;
                    for (const Test& x : alt) {
                        // The first test that cannot be given decides the alternative's reason,
                        // and the first such reason stands for the whole need.
                        alt_why = ungivable(t, i, x);
                        if (!alt_why.empty()) break;
                    }
                    if (alt_why.empty()) {
                        met = true;
                        break;
                    }
                    if (why.empty()) why = alt_why;
                }
                // A reason already in the list, found by substring search, is not added again.
                if (!met && waits.find(why) == std::string::npos)
                    waits += (waits.empty() ? "" : "; ") + why;
            }
        }
        if (!waits.empty()) return "waits for " + waits;
        // An earlier row with the same pattern whose template rewrites a
        // class acts on every match first.
        const ParseRule& rule = tables_[t].patterns[i];
        for (int k = 0; k < i; ++k) {
            const ParseRule& r = tables_[t].patterns[k];
            bool rewrites = false;
            for (const unsigned char c : writes_[t][static_cast<size_t>(k)])
                rewrites = rewrites || c != ' ';
            // Only an earlier row with op 0 and an identical pattern takes every match first.
            if (r.op == 0 && rewrites && std::strcmp(r.pattern, rule.pattern) == 0)
                return "silent: row " + row_name(t, k) +
                       " has the same pattern and its template rewrites the words first";
        }
        return "needs a sentence";
    }

    int silent(size_t t, bool need_sentence) const {
        // need_sentence: the rows that a sentence can make act; otherwise
        // the rows that wait for what nothing gives or that another row
        // shadows.
        int n = 0;
        for (int i = 0; i < tables_[t].count; ++i)
            if (all_.counts[t][static_cast<size_t>(i)] == 0 &&
                (verdict(t, i) == "needs a sentence") == need_sentence)
                ++n;
        return n;
    }

    // Per rule table: the rows that never acted, those a sentence can make
    // act and those that wait for what nothing gives.
    void write_silent_summary(std::ostream& out) const {
        out << "rows that never acted\n";
        char line[256];
        std::snprintf(line, sizeof line, "  %-32s %7s %16s %22s\n", "rule table", "silent",
                      "need a sentence", "wait or shadowed");
        out << line;
        const bool ctrl_a = std::find(o_.keys.begin(), o_.keys.end(), 1) != o_.keys.end();
        for (size_t t = 0; t < tables_.size(); ++t) {
            // Tables whose walk needs Ctrl+A are left out when key 1 was not run, since their
            // silence says nothing.
            if (tables_[t].patterns == nullptr || (tables_[t].ctrl_a_only && !ctrl_a)) continue;
            const int sentence = silent(t, true), nothing = silent(t, false);
            std::snprintf(line, sizeof line, "  %-32s %7d %16d %22d\n", tables_[t].name.c_str(),
                          sentence + nothing, sentence, nothing);
            out << line;
        }
        out << '\n';
    }

    // ---- the letters the rows test ----
    void write_letters(std::ostream& out) const {
        std::map<unsigned char, int> classes;
        std::map<GramBit, int> bits;
        for (size_t t = 0; t < tables_.size(); ++t)
            for (const RowInfo& r : infos_[t]) {
                // Per-row sets, so a row that tests a class in several places counts once for it.
                std::set<unsigned char> cs;
                std::set<GramBit> bs;
                for (const Need& n : r.needs)
                    for (const auto& alt : n.alts)
                        for (const Test& x : alt) {
                            if (x.kind == Test::kClass || x.kind == Test::kRun)
                                for (const char c : x.classes)
                                    cs.insert(static_cast<unsigned char>(c));
                            if (x.kind == Test::kBits)
                                for (const GramBit b : x.bits) bs.insert(b);
                        }
                for (const unsigned char c : cs) ++classes[c];
                for (const GramBit b : bs) ++bits[b];
            }
        // Rows that never acted and wait for the class or bit: it stands in
        // a test of theirs that no word of the text met.
        std::map<unsigned char, int> class_waits;
        std::map<GramBit, int> bit_waits;
        for (size_t t = 0; t < tables_.size(); ++t) {
            const WalkStats& s = words_[t];
            // Tables that were never walked are left out of the waiting counts. reason() explains
            // them separately.
            if (s.walks == 0) continue;
            for (int i = 0; i < tables_[t].count; ++i) {
                if (all_.counts[t][static_cast<size_t>(i)] != 0) continue;
                std::set<unsigned char> cs;
                std::set<GramBit> bs;
                auto take = [&](const Need& n) {
                    if (possible(n, s)) return;
                    for (const auto& alt : n.alts)
                        for (const Test& x : alt) {
                            if (possible(x, s)) continue;
                            if (x.kind == Test::kClass)
                                for (const char c : x.classes)
                                    cs.insert(static_cast<unsigned char>(c));
                            if (x.kind == Test::kBits)
                                for (const GramBit b : x.bits)
                                    if (s.bits[b.place / 4][b.bit] == 0) bs.insert(b);
                        }
                };
                if (tables_[t].patterns != nullptr) {
                    const std::vector<Element>& el =
                        patterns_[t][static_cast<size_t>(i)].elements();
                    const PatternTrace& tr = all_.traces[t][static_cast<size_t>(i)];
                    // For rule rows, only the elements that never held can cause a wait.
                    for (size_t e = 0; e < el.size() && e < 64; ++e)
                        if (!(tr.held & (1ULL << e)))
                            for (const Need& n : element_needs(el[e])) take(n);
                } else {
                    for (const Need& n : infos_[t][static_cast<size_t>(i)].needs) take(n);
                }
                for (const unsigned char c : cs) ++class_waits[c];
                for (const GramBit b : bs) ++bit_waits[b];
            }
        }
        // The words as tables A and B began: what the rows of the rule pass
        // and of table A's actions read.
        WalkStats a;
        // Tables 0 and 1 are summed, as the report's legend describes.
        for (size_t t = 0; t < tables_.size() && t < 2; ++t) a.add(all_.stats[t]);
        out << "classes the rows test\n";
        char line[256];
        std::snprintf(line, sizeof line, "  %-7s %6s %8s %9s %9s\n", "class", "rows", "waiting",
                      "lexicon", "text");
        out << line;
        for (const auto& [c, rows] : classes) {
            const auto w = class_waits.find(c);
            std::snprintf(line, sizeof line, "  %-7s %6d %8d %9llu %9llu\n", letter_name(c).c_str(),
                          rows, w != class_waits.end() ? w->second : 0,
                          static_cast<unsigned long long>(lex_.classes[c]),
                          static_cast<unsigned long long>(a.classes[c]));
            out << line;
        }
        out << "\ngrammar bits the rows test (code letters that set them, by group)\n";
        std::snprintf(line, sizeof line, "  %-7s %-26s %6s %8s %9s %9s\n", "bit", "letters", "rows",
                      "waiting", "lexicon", "text");
        out << line;
        for (const auto& [b, rows] : bits) {
            const auto w = bit_waits.find(b);
            std::snprintf(line, sizeof line, "  %-7s %-26s %6d %8d %9llu %9llu\n",
                          bit_name(b).c_str(), bit_letters(b).c_str(), rows,
                          w != bit_waits.end() ? w->second : 0,
                          static_cast<unsigned long long>(lex_.bits[b.place / 4][b.bit]),
                          static_cast<unsigned long long>(a.bits[b.place / 4][b.bit]));
            out << line;
        }
        out << '\n';
    }

    // ---- every row ----
    void write_rows(std::ostream& out) const {
        for (size_t t = 0; t < tables_.size(); ++t) {
            const Table& tab = tables_[t];
            out << "== " << tab.name << ": " << tab.count << " rows, " << fired(all_, t)
                << " act; times each acted with";
            for (const int k : o_.keys) out << ' ' << key_name(k);
            out << '\n';
            for (int i = 0; i < tab.count; ++i) {
                const RowInfo& r = infos_[t][static_cast<size_t>(i)];
                out << tab.name << " | " << r.number << " |";
                bool any = false;
                for (size_t k = 0; k < o_.keys.size(); ++k) {
                    // The per-key counts of a row are printed side by side. Only a row with zero
                    // under every key gets a reason and a verdict.
                    const uint64_t n = per_key_[k].counts[t][static_cast<size_t>(i)];
                    out << ' ' << n;
                    any = any || n != 0;
                }
                out << " | " << r.text << '\n';
                if (!any) {
                    out << "    never: " << reason(t, i) << '\n';
                    if (tab.patterns != nullptr) out << "    verdict: " << verdict(t, i) << '\n';
                }
            }
            out << '\n';
        }
    }

    const Options& o_;
    const std::vector<Table>& tables_;
    const std::vector<RunData>& per_key_;
    const RunData& all_;
    const LexiconStats& lex_;
    std::vector<std::vector<RowInfo>> infos_;
    std::vector<std::vector<CompiledPattern>> patterns_;
    std::vector<std::vector<std::set<unsigned char>>> writes_;  // rule tables: per row
    std::vector<WalkStats> words_;
};

int usage() {
    std::fprintf(stderr,
                 "usage: %s [--key N]... [--dictionary FILE] [--report FILE] [--sentences FILE] "
                 "[--classes FILE] TEXT...\n"
                 "  --key N          answer every key wait with N (default: 13 and 1, Ctrl+A)\n"
                 "  --dictionary F   count the entries of F (default: the program's basedeen.dic)\n"
                 "  --report F       write the summary, the letters and every row to F\n"
                 "  --sentences F    write to F, for each sentence of the first key's runs, the\n"
                 "                   rows of tables A, B and C that acted on it (by table and\n"
                 "                   id), a tab and its words\n"
                 "  --classes F      write to F, for each class line of the first key's runs,\n"
                 "                   its classes and, a tab before each, the words it stands\n"
                 "                   for, one a class (the words of the sentence as the rule\n"
                 "                   pass leaves them)\n",
                 program_name());
    // Exit code 2 marks a usage error, apart from the run failures that return 1.
    return 2;
}

}  // namespace
}  // namespace reach

int main(int argc, char** argv) {
    using namespace reach;
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--key" && i + 1 < argc) {
            char* end = nullptr;
            const long k = std::strtol(argv[++i], &end, 10);
            // Accepts only a whole decimal number from 0 to 255.
            if (end == argv[i] || *end != '\0' || k < 0 || k > 255) return usage();
            o.keys.push_back(static_cast<int>(k));
        } else if (a == "--dictionary" && i + 1 < argc) {
            o.dictionary = argv[++i];
        } else if (a == "--report" && i + 1 < argc) {
            o.report = argv[++i];
        } else if (a == "--sentences" && i + 1 < argc) {
            o.sentences = argv[++i];
        } else if (a == "--classes" && i + 1 < argc) {
            o.classes = argv[++i];
        } else if (a.rfind("--", 0) == 0) {
            return usage();
        } else {
            std::error_code ec;
            // Made absolute because each run changes into its own temporary folder.
            const std::filesystem::path p = std::filesystem::absolute(a, ec);
            if (ec || !std::filesystem::is_regular_file(p)) {
                std::fprintf(stderr, "%s: cannot read %s\n", program_name(), a.c_str());
                return 1;
            }
            o.texts.push_back(p.string());
        }
    }
    if (o.texts.empty()) return usage();
    // 13 comes first, so Enter is the first key and supplies the sentence count and the
    // --sentences and --classes output.
    if (o.keys.empty()) o.keys = {13, 1};
    if (o.dictionary.empty()) {
        // FWBIN takes precedence over the program's own folder when it is set and not empty.
        const char* bin = std::getenv("FWBIN");
        o.dictionary = (bin != nullptr && *bin != '\0' ? std::string(bin) : fwplat::program_dir()) +
                       "/basedeen.dic";
    }

    const std::vector<Table> tables = program_tables();
    std::vector<RunData> per_key;
    RunData all(tables);
    for (const int key : o.keys) {
        RunData d(tables);
        for (const std::string& text : o.texts) {
            std::string error;
            // The first failed run stops the tool with exit code 1, and nothing is reported.
            if (!run_one(tables, text, key, d, error)) {
                std::fprintf(stderr, "%s: %s\n", program_name(), error.c_str());
                return 1;
            }
        }
        // Counts add up and first turns take the minimum. Sentences and class lines are not
        // merged; only the first key's are written out.
        for (size_t t = 0; t < tables.size(); ++t) {
            for (size_t r = 0; r < d.counts[t].size(); ++r) all.counts[t][r] += d.counts[t][r];
            all.stats[t].add(d.stats[t]);
            for (size_t r = 0; r < d.traces[t].size(); ++r) all.traces[t][r].add(d.traces[t][r]);
            for (size_t c = 0; c < d.first_turn[t].size(); ++c)
                all.first_turn[t][c] = std::min(all.first_turn[t][c], d.first_turn[t][c]);
        }
        all.words.insert(d.words.begin(), d.words.end());
        all.trans.insert(d.trans.begin(), d.trans.end());
        per_key.push_back(std::move(d));
    }
    fw_data_init(2);
    // A dictionary that cannot be read does not stop the report. Its counts stay zero and the exit
    // code becomes 1.
    const LexiconStats lex = read_lexicon(o.dictionary);
    if (!lex.read)
        std::fprintf(stderr, "%s: cannot read the dictionary %s\n", program_name(),
                     o.dictionary.c_str());

    const Report report(o, tables, per_key, all, lex);
    std::fputs(report.summary().c_str(), stdout);
    if (!o.report.empty()) {
        std::ofstream out(o.report);
        report.write(out);
        // Closed before the check so that a failure while flushing also shows up in the stream
        // state.
        out.close();
        if (!out) {
            std::fprintf(stderr, "%s: cannot write %s\n", program_name(), o.report.c_str());
            return 1;
        }
        std::printf("full list: %s\n", o.report.c_str());
    }
    if (!o.sentences.empty()) {
        std::ofstream out(o.sentences);
        for (const RunData::Sentence& sentence : per_key.front().sentences)
            out << sentence.rows << '\t' << sentence.words << '\n';
        out.close();
        if (!out) {
            std::fprintf(stderr, "%s: cannot write %s\n", program_name(), o.sentences.c_str());
            return 1;
        }
    }
    if (!o.classes.empty()) {
        std::ofstream out(o.classes);
        for (const std::string& line : per_key.front().class_lines) out << line << '\n';
        out.close();
        if (!out) {
            std::fprintf(stderr, "%s: cannot write %s\n", program_name(), o.classes.c_str());
            return 1;
        }
    }
    fw_data_free();
    // Returns 1 whenever the dictionary could not be read, even if every report was written.
    return lex.read ? 0 : 1;
}
