// The run: open the output and the input, write the banner, feed every
// input line (from the file within its window, or from the console) to the
// line handler, and finish with what is still gathered, the statistics and
// the closing of files.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "app/engine.h"
#include "app/messages.h"
#include "app/program_variant.h"
#include "app/run_files.h"
#include "app/settings.h"
#include "platform/platform.h"
#include "text/append_log.h"
#include "text/codepage.h"
#include "text/letters.h"
#include "text/listfile.h"
#include "text/util.h"
#include "words/in_word.h"

namespace {

// A stop signal that ended an open is no error: the run says it stopped.
void report_open_error(const char* name) {
    if (fwplat::stop_signal() == 0) report_file_error(ui_messages_en[kUiErrorOpening], errno, name);
}

// A write to a FIFO that a stop signal ended (see fwplat::note_fifo) is no
// failure of the file: the run says it stopped.  Nor is a write to standard
// output or the error stream whose reader left: the run ends silently.
bool ended_by_stop(int error) {
    return (error == EAGAIN && fwplat::stop_signal() != 0) ||
           (error == EPIPE && (fwplat::reader_left() || fwplat::note_reader_left_if_gone()));
}

const char kStandardOutput[] = "(standard output)";
const char kErrorStream[] = "(error stream)";
const char kConsoleLog[] = "input.txt";  // every console line, as typed

// Turns the last character into the line's LF and drops the blanks before
// it; returns the new length.
int end_line(char* line, int n) {
    if (n < 1) {
        line[0] = '\n';
        line[1] = '\0';
        return 1;
    }
    line[n - 1] = '\n';
    while (n >= 2 && std::isspace(static_cast<unsigned char>(line[n - 2]))) {
        line[n - 2] = '\n';
        --n;
    }
    line[n] = '\0';
    return n;
}

// The bytes of a physical line longer than a piece.  The pieces of a line
// are its bytes as they stand, none left out and none added: a piece that
// the line goes on after has no line end, so that the pieces, gathered,
// are the line.  A full piece ends where a word ends or between two
// characters that the tokeniser reads alike on either side of the cut, so
// that no line end, sentence end or broken word is read where the line
// goes on; the bytes after the cut are read again at the start of the next
// piece.
//
// Input that can keep the run waiting (a terminal, a pipe) is waited for
// where a stop signal can end the wait: get() then gives EOF and stopped()
// says why.  Text that a key wait took from the terminal (a paste) is read
// there before anything more the terminal gives.
class PieceSource {
  public:
    explicit PieceSource(FILE* f) : f_(f) {
        struct stat st;
        waits_ = fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode);
        fwplat::read_text_from(f);
    }
    ~PieceSource() { fwplat::read_text_from(nullptr); }
    PieceSource(const PieceSource&) = delete;
    PieceSource& operator=(const PieceSource&) = delete;

    int get() {
        int c = next_byte();
        if (drop_lf_) {
            drop_lf_ = false;
            if (c == '\n') {
                ++passed_;
                c = next_byte();
            }
        }
        return c;
    }
    // Whether c, the byte get() gave last, ends its line: -1 when it does
    // not, else how many bytes of the line end came after it.  An LF ends a
    // line, and so does a CR, alone (old Mac text) or with the LF after it,
    // which it then takes along (1), wherever the text comes from.  Where
    // the byte after the CR is waited for from a person typing it, it is not
    // waited for: an LF that comes first is passed over then (counted by
    // take_passed), so that the line is handled as soon as it ends.
    int line_end(int c) {
        if (c == '\n') return 0;
        if (c != '\r') return -1;
        if (waits_for_person()) {
            drop_lf_ = true;
            return 0;
        }
        const int d = get();
        if (d == '\n') return 1;
        if (d != EOF) unget(d);
        return 0;
    }
    // The LFs of CR LF line ends passed over since the last call.
    int take_passed() { return std::exchange(passed_, 0); }
    bool stopped() const { return stopped_; }
    // Whether the next byte would be waited for from a person typing it.
    bool waits_for_person() const {
        return waits_ && next_ >= held_.size() && fwplat::text_waits_for_person(f_);
    }
    // The byte c, the last one get() gave, is read again next, whichever
    // source gave it (the bytes held back are read before the stream).
    void unget(int c) {
        if (next_ > 0)
            held_[--next_] = static_cast<char>(c);
        else
            std::ungetc(c, f_);
    }

    // After a piece of the largest size, what comes next: the line's end
    // (taken: how many of its bytes came after the first, which is *c), the
    // end of the input (or a stop, EOF), or more of the line (read again
    // next, kGoesOn).  A piece that the line end follows is the line's last,
    // so that no empty piece of a line end comes after it.
    static constexpr int kGoesOn = -2;
    int after_largest_piece(int* c) {
        *c = get();
        if (*c == EOF) return EOF;
        if (const int more = line_end(*c); more >= 0) return more;
        unget(*c);
        return kGoesOn;
    }

    // Cuts the full piece line[0, n); returns the bytes kept and holds the
    // rest back.  The cut, the last one found in the first of these ways:
    // - within the piece's second half, before the blanks after a word that
    //   ends in a letter or digit (a mark before the cut would be read
    //   without what follows it, as at a line end: " . ", "e.g.", ":");
    // - within the second half, after a comma that a letter follows, or
    //   between two letters or digits of a run without blanks: a paragraph
    //   that must end there for its size ends between two of the run's
    //   words, or cuts one in two without changing either half;
    // - before the last blanks of the piece, or between two letters or
    //   digits anywhere in it;
    // - after any byte of the second half that is no sentence mark, dash
    //   or part of a character of several bytes; failing that, where the
    //   piece is full.
    int end_full_piece(const char* line, int n) {
        int cut = last_cut(n, n / 2, [&](int j) { return after_word(line, j); });
        if (cut == 0)
            cut = last_cut(n, n / 2, [&](int j) {
                return (line[j - 1] == ',' && letter(line[j])) || inside_run(line, j);
            });
        if (cut == 0)
            cut = last_cut(n, 1, [&](int j) {
                return (is_blank(line[j]) && !is_blank(line[j - 1])) || inside_run(line, j);
            });
        if (cut == 0)
            cut = last_cut(n, n / 2, [&](int j) {
                return std::strchr(".?!:;-", line[j - 1]) == nullptr && !continuation(line[j]);
            });
        if (cut == 0) return n;
        std::string rest(line + cut, static_cast<size_t>(n - cut));
        held_ = rest.append(held_, next_);
        next_ = 0;
        return cut;
    }

  private:
    int next_byte() {
        if (next_ < held_.size()) return static_cast<unsigned char>(held_[next_++]);
        if (waits_) {
            held_.clear();
            next_ = 0;
            if (fwplat::take_pasted_line(f_, &held_)) {
                // Nothing taken: the end of the text was typed there.
                if (held_.empty()) return EOF;
                return static_cast<unsigned char>(held_[next_++]);
            }
            if (!fwplat::wait_for_input(f_)) {
                stopped_ = true;
                return EOF;
            }
        }
        const int c = getc_unlocked(f_);  // the run reads its input on one thread
        // A terminal that hung up is a stop, not the end of the text: the
        // line begun there is not taken.
        if (c == EOF && waits_ && fwplat::text_hung_up(f_)) stopped_ = true;
        return c;
    }
    static bool is_blank(char c) { return c == ' ' || c == '\t'; }
    static bool letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
    // A letter or digit, or a byte above 0x7F (a letter of the input's code
    // page, or part of one).
    static bool word_byte(char c) {
        const unsigned char u = static_cast<unsigned char>(c);
        return u > 0x7F || std::isalnum(u) != 0;
    }
    // A byte that goes on a character of several bytes begun before it.
    static bool continuation(char c) {
        const unsigned char u = static_cast<unsigned char>(c);
        return u >= 0x80 && u <= 0xBF;
    }
    // The last j in [from, n) with ok(j), the piece then being line[0, j);
    // 0 when there is none.
    template <typename Ok>
    static int last_cut(int n, int from, Ok ok) {
        if (from < 1) from = 1;
        for (int j = n - 1; j >= from; --j)
            if (ok(j)) return j;
        return 0;
    }
    // Whether line[j] begins the blanks after a token that ends in a letter
    // or a digit; bytes above 0x7F (letters of the input's code page, or
    // parts of them) are passed over to the last character before them.
    static bool after_word(const char* line, int j) {
        if (!is_blank(line[j]) || is_blank(line[j - 1])) return false;
        int k = j;
        while (k > 0 && static_cast<unsigned char>(line[k - 1]) > 0x7F) --k;
        if (k == 0 || is_blank(line[k - 1])) return k < j;
        return std::isalnum(static_cast<unsigned char>(line[k - 1])) != 0;
    }
    // Whether j lies between two letters or digits of one run.
    static bool inside_run(const char* line, int j) {
        return word_byte(line[j - 1]) && word_byte(line[j]) && !continuation(line[j]);
    }

    FILE* f_;
    bool waits_ = false;
    bool stopped_ = false;
    bool drop_lf_ = false;  // an LF that comes next is the end of a CR LF
    int passed_ = 0;
    std::string held_;
    size_t next_ = 0;
};

// For as long as the run writes its output, the output is flushed with the
// console streams before every wait for a person.
class HeldOutput {
  public:
    explicit HeldOutput(CEngine* engine) {
        fwplat::set_held_output([](void* e) { static_cast<CEngine*>(e)->CheckOutput(); }, engine);
    }
    ~HeldOutput() { fwplat::set_held_output(nullptr, nullptr); }
    HeldOutput(const HeldOutput&) = delete;
    HeldOutput& operator=(const HeldOutput&) = delete;
};

// The lines of a reader on their way to the line handler.  A line is read
// when the handler is ready for it, unless the look for a span's close
// marker read it before: such lines are held, in order, and handed on
// first.  Lines already looked through are not looked through again (the
// look goes on where the last one stopped), and the look reads on only
// while the lines held took fewer than kReadAheadLimit bytes of the input,
// however many lines they make, so that a span that nothing closes costs
// neither unbounded memory nor a second reading of the text.  Each line
// held keeps its text and a record of a few bytes.
//
// Where a person types the text (waits_for_person() says the next line
// is waited for), a look that waits for a line shows that the text is
// held, on the terminal alone, as a shell shows an open quote: the first
// time a line of a hold is waited for, a line saying what it waits for,
// and a continuation prompt before every line.
class LineFeed : public LinesAhead {
  public:
    // read(line, full, taken): the next line of the input, with `full`
    // true when the physical line goes on in the next one, and the bytes
    // taken from the input for it in `taken`; false at the end.
    using Read = std::function<bool(std::string& line, bool& full, size_t& taken)>;

    LineFeed(CEngine& engine, Read read, std::function<bool()> waits_for_person)
        : engine_(engine), read_(std::move(read)), waits_for_person_(std::move(waits_for_person)) {
        engine_.lines_ahead = this;
    }
    ~LineFeed() override { engine_.lines_ahead = nullptr; }
    LineFeed(const LineFeed&) = delete;
    LineFeed& operator=(const LineFeed&) = delete;

    // The next line for the line handler; false at the end.
    bool next(std::string& line, bool& full) {
        size_t taken = 0;
        if (held_.empty()) return read(line, full, taken);
        const Held h = held_.front();
        held_.pop_front();
        line.assign(held_text_, held_from_, h.length);
        held_from_ += h.length;
        held_taken_ -= h.taken;
        full = h.full;
        if (looked_ > 0)
            --looked_;
        else
            looked_from_ = held_from_;
        if (held_.empty()) {
            held_text_.clear();
            held_from_ = looked_from_ = held_taken_ = 0;
            cued_ = false;
        } else if (held_from_ >= kKeepHandedOn && 2 * held_from_ >= held_text_.size()) {
            held_text_.erase(0, held_from_);
            looked_from_ -= held_from_;
            held_from_ = 0;
        }
        return true;
    }

    int first_span_marker() override {
        // A look starts at the line after the handler's, outside a block;
        // one that goes on where the last one stopped knows where it is.
        if (looked_ == 0) {
            in_block_ = false;
            looked_from_ = held_from_;
        }
        std::string converted;
        for (;; ++looked_) {
            if (looked_ == held_.size() && !hold_next()) return 0;
            const Held& h = held_[looked_];
            // The tokeniser reads the line as the handler will, converted.
            converted.assign(held_text_, looked_from_, h.length);
            engine_.ConvertInput(converted.data(), converted.data());
            if (const int marker =
                    engine_.FirstSpanMarker(converted.c_str(), h.starts_line, &in_block_))
                return marker;
            looked_from_ += h.length;
        }
    }

  private:
    // A held line: its text lies in held_text_, after the lines before it;
    // `taken` bytes of the input were read for it.
    struct Held {
        uint32_t length = 0;
        uint32_t taken = 0;
        bool full = false;
        bool starts_line = true;
    };
    // The text of lines handed on is dropped from held_text_ once it is at
    // least this long and half of it.
    static constexpr size_t kKeepHandedOn = size_t{64} << 10;

    // Reads the next line into the lines held; false at the end, or when
    // the lines held took as many bytes of the input as the look may read.
    bool hold_next() {
        if (held_taken_ >= kReadAheadLimit) return false;
        const bool cue = waits_for_person_ && waits_for_person_();
        if (cue) {
            if (!cued_) {
                const char* close = engine_.settings_block.no_translate_close();
                fwplat::show_text_prompt(std::string(kHeldCue) + close + "\n");
                cued_ = true;
            }
            fwplat::show_text_prompt(kContinuationPrompt);
        }
        std::string text;
        bool full = false;
        size_t taken = 0;
        if (!read(text, full, taken)) {
            // The prompt shown is not left open for what comes after.
            if (cue) fwplat::show_text_prompt("\n");
            return false;
        }
        held_.push_back({static_cast<uint32_t>(text.size()), static_cast<uint32_t>(taken), full,
                         !last_full_before_});
        held_text_ += text;
        held_taken_ += taken;
        return true;
    }

    bool read(std::string& line, bool& full, size_t& taken) {
        last_full_before_ = last_full_;
        if (!read_(line, full, taken)) return false;
        last_full_ = full;
        return true;
    }

    static constexpr char kHeldCue[] = "Text held until ";
    static constexpr char kContinuationPrompt[] = "> ";

    CEngine& engine_;
    Read read_;
    std::function<bool()> waits_for_person_;
    std::deque<Held> held_;
    std::string held_text_;          // the text of the lines held, from held_from_
    size_t held_from_ = 0;           // where the first line held begins in held_text_
    size_t held_taken_ = 0;          // the bytes of the input read for the lines held
    size_t looked_ = 0;              // the first held lines, looked through: no marker in them
    size_t looked_from_ = 0;         // where held_[looked_] begins in held_text_
    bool in_block_ = false;          // held_[looked_] lies inside a block
    bool last_full_ = false;         // the line read last goes on in the next
    bool last_full_before_ = false;  // the line read before it did
    bool cued_ = false;              // the lines held now were said held on the terminal
};

}  // namespace

int CEngine::Run(short /*unused*/, const char* input_name, const char* output_name) {
    memory_ran_out = false;
    try {
        const int result = RunFiles(input_name, output_name);
        return memory_ran_out ? -1 : result;
    } catch (const std::bad_alloc&) {
        memory_ran_out = true;
        CloseRunOutOfMemory();
        return -1;
    }
}

void CEngine::CloseRunOutOfMemory() {
    CloseInputFile();
    CloseLogFiles();
    AppendLog::close_kept();
    if (output_file) {
        if (output_line_open) WriteToOutputFile("\n");
        CloseOutputFile();
    }
    output_line_open = false;
    output_to_file = 0;
    input_from_file = 0;
}

int CEngine::RunFiles(const char* input_name, const char* output_name) {
    SetRunMode(2);
    BindSettings();
    output_error = 0;
    failed_stream = nullptr;
    output_line_open = false;
    // A run stopped before it began touches no file.
    if (fwplat::stop_signal() != 0) return 0;
    // A FIFO in two roles is found by its name before any file is opened:
    // opening it would wait for its other end, which would be the run
    // itself.
    if (const std::string clash = FileClash(input_name, output_name, false); !clash.empty()) {
        RefuseRun(clash, input_name, output_name, false);
        return -1;
    }
    // Every file of the run is opened before anything is written: the input
    // first (a run whose input cannot be opened touches no file), then the
    // output, made when it is missing but not yet cut, and the logs that
    // exist.  Then the files themselves are compared: a file the run writes
    // that is its input, or two files it writes that are one file, refuse
    // the run, which then leaves every file as it was.
    if (input_from_file && OpenInputFile(input_name, nullptr) == -1) return -1;
    bool output_made = false;
    if (output_to_file && OpenOutputFile(output_name, &output_made) == -1) {
        CloseInputFile();
        return -1;
    }
    auto give_up = [&] {
        CloseInputFile();
        AppendLog::close_kept();
        output_lines.start(nullptr);  // nothing was written yet
        if (output_to_file && output_file) {
            if (output_made)
                unmake_run_output(output_file);
            else
                close_run_file(output_file);
        }
        output_file = nullptr;
        return -1;
    };
    // A stop signal that came while a log was opened ends the run here.
    if (!KeepExistingLogs()) return give_up();
    if (const std::string clash = FileClash(input_name, output_name, true); !clash.empty()) {
        RefuseRun(clash, input_name, output_name, true);
        return give_up();
    }
    // The prefix list is read before the output is cut: a stop signal that
    // ends the wait for a FIFO there leaves the output as it was.
    if (CListFile* list = GetListFile()) list->Load(prefix_list_name, GetLibDir());
    if (fwplat::stop_signal() != 0) return give_up();
    if (output_to_file && settings_block.output_open_mode() == 'N') {
        if (const int error = cut_run_output(output_file); error != 0) {
            report_file_error(ui_messages_en[kUiErrorOpening], error, output_name);
            return give_up();
        }
    }
    const HeldOutput held_output(this);
    // The logs stay open for the run and are flushed after every line.
    const AppendLogRun logs_kept_open;
    AppendLog::take_failures();  // those of an earlier run were reported there
    ShowBanner(input_name, output_name);
    // The banner is pushed out at once, also in a batch run: an output that
    // cannot take it is found before any input is read or any log opened.
    CheckOutput();
    // Without a banner (-SE-) nothing was written yet: an output that takes
    // no byte at all (/dev/full) is found by an empty write, before any
    // input is read.  (A terminal's filtered stream has no descriptor of its
    // own; a terminal takes every byte.)
    if (!output_error) {
        FILE* out = output_to_file ? output_file : stdout;
        if (out && fileno(out) >= 0 && ::write(fileno(out), "", 0) < 0)
            output_error = errno ? errno : EIO;
    }
    if (GetSaveNewWords() && !output_error) OpenLogFiles();
    int result = 0;
    // An output that cannot take even the banner reads nothing.
    if (!output_error && input_from_file)
        result = ReadInputFile(0);
    else if (!output_error)
        ReadConsole();
    Finish(input_name, output_name);
    // A log that lost lines is reported as the output is, and fails the run.
    bool logs_failed = false;
    for (const AppendLog::Failure& f : AppendLog::take_failures()) {
        logs_failed = true;
        if (ended_by_stop(f.error)) continue;
        report_file_error(f.opening ? ui_messages_en[kUiErrorOpening] : kWriteErrorMessage, f.error,
                          f.name);
    }
    return output_error || logs_failed ? -1 : result;
}

namespace {

std::string role_subject(const char* what, const char* name) {
    std::string subject = std::string(what) + " " + name;
    subject[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(subject[0])));
    return subject;
}

}  // namespace

std::vector<const char*> CEngine::RunLogNames() const {
    std::vector<const char*> logs;
    for (const char* const* log = program_variant().run_logs; log && *log; ++log)
        logs.push_back(*log);
    if (!input_from_file) logs.push_back(kConsoleLog);
    if (settings_block.save_new_words()) {
        logs.push_back(settings_block.unknown_log_name());
        logs.push_back(settings_block.unknown_log2_name());
    }
    return logs;
}

bool CEngine::KeepExistingLogs() {
    for (const char* log : RunLogNames()) {
        if (AppendLog::kept(log)) continue;
        const int fd = fwplat::open_named(log, O_WRONLY | O_APPEND);
        if (fd < 0) {
            // A log that is missing is made at its first line; one that
            // cannot be opened says so then.
            if (errno == EINTR && fwplat::stop_signal() != 0) return false;
            continue;
        }
        FILE* f = fdopen(fd, "a");
        if (f == nullptr) {
            ::close(fd);
            continue;
        }
        AppendLog::keep(log, f);
    }
    return true;
}

FileIdentity CEngine::InputIdentity() const {
    FILE* input = input_from_file ? input_file : stdin;
    return identity_of_descriptor(input ? fileno(input) : -1);
}

std::vector<CEngine::RunRole> CEngine::RunRoles(const char* input_name, const char* output_name,
                                                bool opened) const {
    std::vector<RunRole> roles;
    // What the run reads: the input file, or what lies behind standard input.
    const bool named = input_from_file && input_name && !fwplat::is_console_name(input_name);
    roles.push_back({"", named ? "the input file " + std::string(input_name) : "standard input",
                     opened  ? InputIdentity()
                     : named ? identity_of_name(input_name)
                             : identity_of_descriptor(STDIN_FILENO)});
    // What it writes: the output (or standard output), then every log it
    // may append to, a log by the file kept open for it, else by the file
    // its name will make.
    if (output_to_file && output_name && !fwplat::is_console_name(output_name))
        roles.push_back({role_subject("output file", output_name),
                         std::string("the output file ") + output_name,
                         opened ? identity_of_descriptor(output_file ? fileno(output_file) : -1)
                                : identity_of_name(output_name)});
    else
        roles.push_back(
            {"Standard output", "standard output", identity_of_descriptor(STDOUT_FILENO), true});
    for (const char* log : RunLogNames()) {
        FILE* kept = opened ? AppendLog::kept(log) : nullptr;
        roles.push_back({role_subject("log", log), std::string("the log ") + log,
                         kept ? identity_of_descriptor(fileno(kept)) : identity_of_name(log)});
    }
    return roles;
}

std::string CEngine::FileClash(const char* input_name, const char* output_name, bool opened) const {
    // Before the files are opened only a FIFO is compared, by its name;
    // once they are open, every file by the file open.
    auto known = [opened](const FileIdentity& id) {
        return opened || id.fifo ? id : FileIdentity{};
    };
    std::vector<RunRole> written = RunRoles(input_name, output_name, opened);
    for (RunRole& role : written) role.id = known(role.id);
    const RunRole read = written.front();
    written.erase(written.begin());
    const bool output_named = !written.front().standard_output;
    const RunRole standard_output{"Standard output", "standard output",
                                  known(identity_of_descriptor(STDOUT_FILENO)), true};
    const RunRole error_stream{"Error stream", "the error stream",
                               known(identity_of_descriptor(STDERR_FILENO))};

    for (const RunRole& w : written)
        if (same_file(w.id, read.id)) return w.subject + " is " + read.object;
    // Standard output (labels and echoes beside an output file) and the
    // error stream (word classes, messages) must not feed the input either.
    for (const RunRole& w : {standard_output, error_stream})
        if (same_file(w.id, read.id)) return w.subject + " is " + read.object;
    for (size_t i = 0; i < written.size(); ++i)
        for (size_t j = i + 1; j < written.size(); ++j)
            if (same_file(written[i].id, written[j].id))
                return written[i].subject + " is " + written[j].object;
    // Nor may they be a file the run writes: each writes at its own place
    // in the file, over the other's text.  (Standard output and the error
    // stream may be one file when they share one place, as 2>&1 does.)
    for (const RunRole& w : written)
        if (output_named && same_file(standard_output.id, w.id))
            return standard_output.subject + " is " + w.object;
    for (const RunRole& w : written)
        if (!w.standard_output && same_file(error_stream.id, w.id))
            return error_stream.subject + " is " + w.object;
    // Nor may the two be one file opened twice (>f 2>f): each would write
    // at its own place, over the other's text.
    if (one_file_at_two_places(STDOUT_FILENO, STDERR_FILENO))
        return error_stream.subject + " is " + standard_output.object + ", opened a second time";
    return {};
}

void CEngine::RefuseRun(const std::string& clash, const char* input_name, const char* output_name,
                        bool opened) const {
    const std::vector<RunRole> roles = RunRoles(input_name, output_name, opened);
    auto run_file = [&](int fd) {
        const FileIdentity id = identity_of_descriptor(fd);
        for (const RunRole& role : roles)
            if (same_file(id, role.id)) return true;
        return false;
    };
    if (run_file(STDOUT_FILENO)) fwplat::discard_stream(stdout);
    // The error stream on the file of standard output at a place of its own
    // would write over what that file holds.
    if (run_file(STDERR_FILENO) || one_file_at_two_places(STDOUT_FILENO, STDERR_FILENO))
        fwplat::discard_stream(stderr);
    else
        std::fprintf(stderr, "%s: nothing written\n", clash.c_str());
}

void CEngine::CloseInputFile() {
    if (settings_block.input_kind() != 'B' && input_file) {
        close_run_file(input_file);
        input_file = nullptr;
    }
}

int CEngine::CloseOutputFile() {
    // The lines held go out first, and a last one without its line end.
    int error = output_lines.file() == output_file ? output_lines.write_all() : 0;
    output_lines.start(nullptr);
    if (const int closing = close_run_file(output_file); error == 0) error = closing;
    output_file = nullptr;
    return error;
}

short CEngine::OpenOutputFile(const char* name, bool* made) {
    output_file = open_run_output(name, settings_block.output_open_mode() != 'N', made);
    if (!output_file) {
        report_open_error(name);
        return -1;
    }
    // A file (not the console's standard output) is written in whole lines.
    if (output_file != stdout) output_lines.start(output_file);
    return 0;
}

short CEngine::OpenInputFile(const char* name, const char* /*unused*/) {
    settings_block.set_input_kind('F');
    input_file = open_run_file(name, "rb");
    if (!input_file) {
        report_open_error(name);
        return -1;
    }
    return 0;
}

short CEngine::ReadInputFile(short mode) {
    EngineSettings& s = settings_block;
    FILE* f = input_file;
    end_of_input = 0;
    if (!f || !line_buffer) return 0;

    long position;
    if (s.input_start() >= 0) {
        position = s.input_start();
    } else if (s.start_line() != 0) {
        std::fseek(f, 0, SEEK_SET);
        s.set_lines_read(s.start_line());
        for (int32_t skipped = 0; skipped < s.start_line(); ++skipped) {
            for (;;) {
                const int c = std::fgetc(f);
                if (c == EOF) {
                    end_of_input = 1;
                    return 0;
                }
                if (c == '\n') break;
                if (c == '\r') {
                    const int d = std::fgetc(f);
                    if (d != '\n' && d != EOF) std::ungetc(d, f);
                    break;
                }
            }
        }
        position = std::ftell(f) + s.start_column();
    } else {
        position = s.start_column();
    }
    input_position = static_cast<int32_t>(position);
    std::fseek(f, position, SEEK_SET);

    // A physical line longer than the buffer arrives in pieces of at most
    // 2047 characters; the last piece of the line ends in its LF.
    constexpr int kPiece = kLineBufferSize - 2;
    PieceSource source(f);
    // A piece of the largest size that ends the text without a line end
    // takes a CR and an LF, of which end_line keeps the LF.
    char piece[kLineBufferSize + 1];
    auto read = [&](std::string& text, bool& full, size_t& taken) {
        if (end_of_input) return false;
        char* line = piece;
        int n = 0;
        int consumed = 0;
        bool at_end = false;
        full = false;
        for (;;) {
            if (n >= kPiece) {
                int c = EOF;
                const int after = source.after_largest_piece(&c);
                if (after == EOF) {
                    at_end = true;
                    break;
                }
                if (after >= 0) {
                    consumed += 1 + after;
                    break;
                }
                const int kept = source.end_full_piece(line, n);
                consumed -= n - kept;
                n = kept;
                full = true;
                break;
            }
            const int c = source.get();
            if (c == EOF) {
                at_end = true;
                break;
            }
            ++consumed;
            line[n++] = c == 0 ? ' ' : static_cast<char>(c);
            if (const int more = source.line_end(c); more >= 0) {
                consumed += more;
                break;
            }
        }
        consumed += source.take_passed();
        // A line cut short by a stop signal is not taken.
        if (source.stopped()) return false;
        if (at_end) {
            end_of_input = 1;
            if (n == 0) return false;
            line[n++] = '\r';
        }
        line[n++] = '\n';
        line[n] = '\0';
        s.set_lines_read(s.lines_read() + 1);

        if (s.start_line() != 0 && s.end_line() != 0 && s.lines_read() > s.end_line()) {
            if (s.end_column() != 0 && n > s.end_column() + 1) n = s.end_column() + 1;
            end_of_input = 1;
        }
        // The character limit counts the bytes taken from the file.
        if (s.input_end() != -1 && s.input_end() != 0) {
            s.set_chars_counted(s.chars_counted() + consumed);
            if (s.chars_counted() > s.input_end()) {
                const int keep = n - (s.chars_counted() - s.input_end()) + 1;
                if (keep < n) n = keep < 1 ? 1 : keep;
                end_of_input = 1;
            }
        }
        // A piece that the line goes on after ends as it stands.
        full = full && !end_of_input;
        if (full)
            line[--n] = '\0';
        else
            n = end_line(line, n);
        s.set_chars_read(s.chars_read() + n);
        text.assign(line, static_cast<size_t>(n));
        taken = static_cast<size_t>(consumed);
        return true;
    };
    HandleLines(read, mode, [&] { return !end_of_input && source.waits_for_person(); });
    return 0;
}

void CEngine::HandleLines(const std::function<bool(std::string&, bool&, size_t&)>& read, short mode,
                          const std::function<bool()>& waits_for_person) {
    // Memory that runs out while a line is read or handled ends the run at
    // that line, as a stop signal would at its end: what was written stays,
    // and Finish ends the output's line.
    try {
        HandleEachLine(read, mode, waits_for_person);
    } catch (const std::bad_alloc&) {
        memory_ran_out = true;
        line_started_before = line_goes_on_after = false;
    }
}

void CEngine::HandleEachLine(const std::function<bool(std::string&, bool&, size_t&)>& read,
                             short mode, const std::function<bool()>& waits_for_person) {
    LineFeed feed(*this, read, waits_for_person);
    std::string text;
    bool full = false;
    bool goes_on = false;  // the line read goes on the physical line before
    while (feed.next(text, full)) {
        // The readers hand on pieces that fit the line buffer; the copy
        // holds to it whatever a reader gives.
        const size_t n = std::min(text.size(), static_cast<size_t>(kLineBufferSize - 1));
        char* line = line_buffer;
        std::memcpy(line, text.data(), n);
        line[n] = '\0';
        ConvertInput(line, line);
        line_started_before = goes_on;
        line_goes_on_after = full;
        HandleLine(line, static_cast<short>(n), mode);
        line_started_before = line_goes_on_after = false;
        goes_on = full;
        ReportDictionaryDamage();
        CheckConsoleStreams(false);
        if (output_error || fwplat::stop_signal() != 0) return;
    }
}

short CEngine::ReadConsole() {
    EngineSettings& s = settings_block;
    end_of_input = 0;
    if (!line_buffer) return 0;
    // At most a piece of 2047 characters, so that the LF added to a line
    // that has none still fits the buffer; a longer line arrives in pieces.
    int size = s.line_length();
    if (size > kLineBufferSize - 1 || size < 2) size = kLineBufferSize - 1;
    PieceSource source(stdin);
    // input.txt gets each line whole, in one write: the pieces of a long
    // line are gathered until its line end, and a last line without one is
    // given one, so that the next run's first line starts a line of its own.
    static AppendLog console_log(kConsoleLog, "a+");
    std::string typed;
    auto log_typed = [&](bool whole) {
        if (typed.empty() || (!whole && typed.back() != '\n')) return;
        if (typed.back() != '\n') typed += '\n';
        append_to_log(console_log.open(), typed.data(), typed.size());
        console_log.done();
        typed.clear();
    };
    char piece[kLineBufferSize];
    auto read = [&](std::string& text, bool& full, size_t& taken) {
        if (output_error || fwplat::stop_signal() != 0) return false;
        char* line = piece;
        int n = 0;
        int c = EOF;
        int line_end = -1;  // see PieceSource::line_end
        while (n < size - 1 && (c = source.get()) != EOF) {
            line[n++] = static_cast<char>(c);
            if ((line_end = source.line_end(c)) >= 0) break;
        }
        if (source.stopped()) return false;  // a line cut short by a stop signal is not taken
        if (n == 0) return false;
        int after = PieceSource::kGoesOn;  // what follows a piece of the largest size
        if (n == size - 1 && line_end < 0) {
            after = source.after_largest_piece(&c);
            if (source.stopped()) return false;
        }
        full = after == PieceSource::kGoesOn && n == size - 1 && line_end < 0;
        if (full) n = source.end_full_piece(line, n);
        taken = static_cast<size_t>(n + std::max(line_end, 0) + (after >= 0 ? 1 + after : 0) +
                                    source.take_passed());
        s.set_lines_read(s.lines_read() + 1);
        // A line ends in the log as it ended in the text, a lone CR in an LF.
        typed.append(line, static_cast<size_t>(n));
        if (line_end == 1)
            typed += '\n';
        else if (line_end == 0 && c == '\r')
            typed.back() = '\n';
        else if (after >= 0)
            typed += after == 1 ? "\r\n" : "\n";
        log_typed(c == EOF);
        // A NUL reads as a blank, as in the file reader.
        for (int i = 0; i < n; ++i)
            if (line[i] == '\0') line[i] = ' ';
        // Every line, also a last one without a line end, arrives with one
        // LF and no blanks before it; a piece that the line goes on after
        // ends as it stands.
        if (full) {
            line[n] = '\0';
        } else {
            line[n++] = '\n';
            n = end_line(line, n);
        }
        s.set_chars_read(s.chars_read() + n);
        text.assign(line, static_cast<size_t>(n));
        return true;
    };
    HandleLines(read, 0, [&] { return source.waits_for_person(); });
    log_typed(true);
    return 0;
}

void CEngine::Finish(const char* input_name, const char* output_name) {
    EngineSettings& s = settings_block;
    // A run stopped by a signal, or by memory running out, ends with the
    // last line it wrote: neither the lines still gathered nor the
    // statistics are written.
    const bool stopped = fwplat::stop_signal() != 0 || memory_ran_out;
    if (stopped) {
        line_count = 0;
        // The line of a paragraph partly written is ended.
        if (output_line_open && !output_error) WriteText("\n");
    }
    if (line_count != 0 && !output_error) {
        const short count = line_count;
        TranslateLines(0, count, '\n');
        WriteSentence(0, 0, GetNoHeader() ? "" : "\n", count);
    }
    line_count = 0;
    const int32_t now = static_cast<int32_t>(fwplat::time_now());
    s.set_elapsed_seconds(static_cast<double>(now - s.start_time()));
    if (program_variant().appends_output_txt) AppendOutputLog("", true);
    if (GetModeLetter() == 0 && !output_error && !stopped) WriteTrailer(input_name, output_name);
    CloseInputFile();
    CloseLogFiles();
    if (output_file) {
        const int error = CloseOutputFile();
        if (error && !output_error) output_error = error;
    }
    CheckConsoleStreams(true);
    if (output_error && !ended_by_stop(output_error))
        report_file_error(kWriteErrorMessage, output_error,
                          failed_stream                   ? failed_stream
                          : output_to_file && output_name ? output_name
                                                          : kStandardOutput);
    if (s.run_mode() == 2) s.set_opt_WO(s.saved_WO());
    output_to_file = 0;
    input_from_file = 0;
    if (s.beep()) beep();
    s.set_project_state(0);
}

void CEngine::CheckConsoleStreams(bool flush) {
    // A stream whose reader left takes nothing more, and the run ends
    // silently: its failed writes are not the run's to report.
    if (fwplat::reader_left()) return;
    for (FILE* f : {stdout, stderr}) {
        if (output_error) return;
        if (!flush && !std::ferror(f)) continue;
        // A write that failed inside the stream leaves what it could not
        // write there, and writing it again tells why; a flush that failed
        // drops it, so the first failed flush tells.
        errno = 0;
        const bool flushed = std::fflush(f) == 0;
        const int error = errno;
        if (flushed && !std::ferror(f)) continue;
        // A terminal that closed stops the run as a hang-up does, or takes
        // no more where the run goes on (SIGHUP ignored): no failed write.
        if (fwplat::stream_terminal_gone(f)) continue;
        output_error = !flushed && error != 0 ? error : fwplat::flush_error(f);
        // Where SIGPIPE is ignored, the reader's leaving shows only here.
        if ((output_error == EPIPE || output_error == 0) && fwplat::note_reader_left_if_gone()) {
            output_error = 0;
            return;
        }
        if (output_error == 0) output_error = EIO;
        failed_stream = f == stdout ? kStandardOutput : kErrorStream;
    }
}

short CEngine::DetectInputCodePage(const char* text) {
    EngineSettings& s = settings_block;
    const short mode = s.input_code_mode();
    if (mode == 2 || mode == 3 || !text) return 1;
    int oem = 0, ansi = 0;
    for (int i = 0; i < 2048 && text[i]; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c >= 0xE0 && c <= 0xF1) || c == 0xA8) continue;
        if (isruoemalpha(c))
            ++oem;
        else if (isruansialpha(c))
            ++ansi;
    }
    if (oem == ansi) return 1;
    const bool to_oem = mode == 1 && oem > ansi;
    const bool to_ansi = mode == 0 && ansi > oem;
    if (!to_oem && !to_ansi) return 1;
    if (s.auto_switch()) {
        s.set_input_code_mode(to_oem ? 0 : 1);
        return 1;
    }
    const char* const* table = s.messages_russian() ? ui_messages_ru : ui_messages_en;
    const short answer = Message_Box(table[to_oem ? kUiSeemsOem : kUiSeemsAnsi],
                                     table[to_oem ? kUiAnsiName : kUiOemName], 0);
    if (answer == 2) return 0;
    if (answer == 6) {
        s.set_input_code_mode(to_oem ? 0 : 1);
        return 6;
    }
    return 7;
}

short CEngine::DetectLanguage(const char* text) {
    char* buf = GetDicGbuf();
    if (!buf || !text) return 1;
    std::strncpy(buf, text, 2048);
    buf[2048] = '\0';
    if (DetectInputCodePage(buf) == 0) return 0;
    std::strncpy(buf, text, 2048);
    buf[2048] = '\0';
    ConvertInput(buf, buf);
    char direction[5];
    GetDirection(direction);
    const short ru = fw_codr_is_buf_ru_language(buf, 2048, direction);
    if (ru == -1) return 1;
    const bool source_ru = IsRuLanguage(GetSourceLanguage(nullptr)) != 0;
    if ((ru == 1) == source_ru) return 1;
    EngineSettings& s = settings_block;
    if (!s.auto_switch()) {
        const char* const* table = s.messages_russian() ? ui_messages_ru : ui_messages_en;
        const short answer =
            Message_Box(table[source_ru ? kUiNotGerman : kUiGerman],
                        table[source_ru ? kUiTranslationTo : kUiTranslationFrom], 0);
        if (answer == 2) return 0;
        if (answer != 6) return 7;
    }
    InvertLanguages(direction);
    SetDirection(direction);
    return s.auto_switch() ? 1 : 6;
}
