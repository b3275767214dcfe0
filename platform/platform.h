// The engine's only door to the console, the clock and the file system's
// extras.  Everything that waits for a person or for time goes through
// Platform, so that tests install a ScriptedPlatform and never block.
#pragma once

#include <poll.h>
#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

namespace fwplat {

class Platform {
  public:
    virtual ~Platform() = default;

    // One key from the console, without echo.  Extended keys arrive as two
    // codes: 0 or 224 first, the key's scan code on the next call.
    // Returns -1 at once when there is no console to read from.
    virtual int read_key() = 0;

    virtual void sleep_ms(unsigned ms) = 0;

    // Seconds since the epoch, as the C library's time().
    virtual std::time_t now() = 0;

    // Whether standard output is a terminal.
    virtual bool stdout_is_terminal() = 0;

    // Whether the program has a controlling terminal, the one the key wait
    // reads from.  Asked often (before every key wait and pause): an answer
    // that costs a system call is found once and kept.
    virtual bool has_terminal() = 0;

    // The stream the run reads its text from, nullptr when it reads none.
    // Where that is the terminal the keys come from, text typed or pasted
    // there is the next text, never a key, and keys are never text (see
    // LinuxPlatform).
    virtual void read_text_from(FILE* /*f*/) {}

    // Called before the reader of f takes its next byte from f, when f
    // holds none read already.  Text a key wait took from the terminal (a
    // paste that came during the wait): its next line, up to and including
    // the line end, is appended to *into, and true returned; a line begun
    // there and not ended is first edited on the terminal, as a typed line
    // is, until its end.  True with nothing appended: the text ends there
    // (the end typed on such a line, emptied).  Else false; keys pressed
    // ahead at the start of the terminal's next line are taken from f
    // first, for the waits to come.
    virtual bool take_pasted_line(FILE* /*f*/, std::string* /*into*/) { return false; }

    // Whether the reader of f, taking its next byte now, would wait for a
    // person: f is the terminal the text is typed at, and no text of it is
    // there yet (no whole line typed, none taken at a key wait).
    virtual bool text_waits_for_person(FILE* /*f*/) { return false; }

    // Shows text on the terminal the run reads its text from, after
    // everything the program wrote; nowhere when the text comes from
    // anything else.  Never a byte of it reaches a file.
    virtual void show_text_prompt(const std::string& /*text*/) {}
};

// The platform in force; a LinuxPlatform until set_current() says otherwise.
Platform& current();

// Installs p (not owned); nullptr restores the default Linux platform.
void set_current(Platform* p);

// The platform installed with set_current(), or nullptr when the default
// Linux platform is in force.
Platform* installed();

// ---- entry points used by the engine ----
// Before the program waits for a person, everything it wrote is pushed out:
// standard output, the error stream and the output held by the run (see
// set_held_output).  A key wait flushes only when there is a terminal to
// wait on; without one (a batch run) the wait returns at once and the C
// library's buffers are left to fill.  A sleep always flushes.
int getch_noecho();
void sleep_ms(unsigned ms);
// A pause meant for a person watching: slept only when the program has a
// controlling terminal, so that batch runs go straight through.
void pause_ms(unsigned ms);
// Pushes out what the program wrote, as before a wait: standard output, the
// error stream and the held output.
void flush_before_wait();
// The error number of the first write or flush of standard output or the
// error stream (f) that failed inside the C library, before a wait or in
// put_stdout, or 0: the library drops what it could not write and keeps
// only that something failed, so that a later flush cannot tell why.
int flush_error(FILE* f);

// Writes n bytes (or the text up to its NUL) to standard output, as fwrite
// does; a write that fails keeps its error number for flush_error(stdout).
// The lines the rules print beside the output (labels, themes, answers) go
// through it, so that a full disk is said as such.
void put_stdout(const char* text, size_t n);
void put_stdout(const char* text);

// The run's output file, flushed with the console streams before every wait:
// flush(context) is called and keeps its own failure.  nullptr clears it.
void set_held_output(void (*flush)(void*), void* context);

// Whether a person may be watching: the program has a controlling terminal.
bool watched();

// The run reads its text from f from now on (nullptr: no longer), so that
// the key wait leaves text typed or pasted on the terminal to it when f is
// that terminal.
void read_text_from(FILE* f);

// The next line of text a key wait took from the terminal, appended to
// *into, for the reader of f, the stream the text comes from (a line begun
// there is edited on the terminal until its end first); false when there
// is none, true with nothing appended where the text ends there.  Bytes f holds already came before
// it: until f has given them all, none is taken.  Called before every byte the reader takes from f:
// at the start of a line typed on the terminal, the keys pressed ahead of the text (a control key,
// an arrow key) are taken from f as keys.
bool take_pasted_line(FILE* f, std::string* into);

// Whether the reader of f would wait for a person for its next byte (see
// Platform::text_waits_for_person); false when f holds bytes read already.
bool text_waits_for_person(FILE* f);

// A prompt on the terminal where the person types the run's text, shown
// after everything the program wrote (see Platform::show_text_prompt).
void show_text_prompt(const std::string& text);

// Whether the stream holds bytes read from its file that the program has
// not taken yet.
bool holds_read_bytes(FILE* f);

// Gives the error stream a full buffer when it is not a terminal (a file or a
// pipe), so that a batch run writes it in blocks; on a terminal it stays
// unbuffered.  Called at start-up, before anything is written to it.
void buffer_error_stream();

// Lets the memory the program allocates come in large pages where the
// system offers them: a first touch of every small page costs a page fault,
// and a run builds its tables and kept look-ups in many megabytes of fresh
// memory.  The allocator then keeps what is freed for the run.  Called at
// start-up, before the tables are built; nothing the program computes
// depends on it.
void heap_in_large_pages();

// Marks the whole large pages inside [p, p + n) to be given as large pages
// where the system offers them; returns the first (null when none lies
// inside).
inline constexpr size_t kLargePageSize = size_t{2} << 20;
char* mark_large_pages(void* p, size_t n);

std::time_t time_now();
bool stdout_is_tty();

// Folder of the running executable, ending without a separator; empty when
// it cannot be found.
std::string program_dir();

// Modification time of a file, in 32 bits as the dictionary files keep it.
// Returns false when the file cannot be examined.
bool file_mtime(const char* path, int32_t* mtime);

// Pushes what the stream holds through to the disk.  Returns 0 on success.
int write_through(FILE* f);

// True for the console name "CON" in any case.
bool is_console_name(const char* name);

// ---- files named by the user (platform/open_files.cpp) ----
// open(2), for the files a run opens by a name the user gave (the input,
// the output, the logs, option and project files).  A FIFO waits for a
// process at its other end as with open(2), but a stop signal ends the
// wait: -1 with errno EINTR, and stop_signal() says which signal came.
// The descriptor returned is in blocking mode unless flags ask otherwise.
int open_named(const char* name, int flags, mode_t mode = 0666);

// The same as a stream, with fopen's modes ("r", "rb", "w", "a", "a+", ...).
FILE* fopen_named(const char* name, const char* mode);

// Any of the descriptors 0, 1 and 2 that is closed is opened on /dev/null,
// so that no file the program opens takes its place: a run started with a
// standard stream closed neither reads a dictionary as its text nor writes
// its word classes into its output.  Called first thing at start-up.
void open_closed_standard_descriptors();

// Drops what the stream holds unwritten and leads its descriptor to
// /dev/null: nothing more the program writes there reaches the file (a run
// refused because the stream is its input file writes nothing into it).
void discard_stream(FILE* f);

// Standard output and the error stream, where they are files, are written
// out and end in a line end: a run cut short in the middle of a line (by
// memory running out) leaves whole lines there.
void end_standard_files_in_whole_lines();

// A write past the file-size limit (ulimit -f) fails with EFBIG, as on a full
// disk, instead of killing the program with SIGXFSZ: the run reports it
// with the file's name.  Called at start-up.
void file_size_limit_fails_writes();

// A write to a FIFO whose reader has left (the output or a log) fails with
// EPIPE, which the run reports, instead of ending the program by SIGPIPE.
// Where standard output or the error stream is the pipe whose reader left,
// the run stops at the end of its line, as at a stop signal (reader_left(),
// and stop_signal() gives SIGPIPE unless a stop signal came first), and
// ends silently by SIGPIPE (end_as_reader_left), as programs in a pipeline
// do, with every file it wrote whole.  A SIGPIPE while both readers are
// there does nothing.  A SIGPIPE ignored when the program starts stays
// ignored: every such write fails with EPIPE, and one to standard output or
// the error stream whose reader left is then noted by the run
// (note_reader_left_if_gone), which ends as silently.  Called at start-up.
void broken_pipes_fail_writes();

// Notes that the reader of standard output or the error stream left
// (note_reader_left) where one of them is a pipe that no one reads, and
// says whether it did.  Async-signal-safe.
bool note_reader_left_if_gone();

// ---- a run stopped by a signal (platform/stop_signals.cpp) ----
// SIGINT, SIGTERM and SIGHUP (each unless it was ignored when the program
// started, as under nohup) are caught from this call on: a signal is noted
// and asks the run to stop, which it does at the end of the line it is at.
// Reads and writes that a signal interrupts go on (SA_RESTART), so none is
// cut; the waits for input and for a key end at once.  Standard output and
// the error stream, where they are pipes or FIFOs, are noted (note_fifo),
// and one that a stop put into non-blocking mode is given back in blocking
// mode before the program ends.
void catch_stop_signals();

// The signal that asked the run to stop, or 0.  Costs no system call.
int stop_signal();

// The reader of standard output or the error stream left (noted by the
// handler of broken_pipes_fail_writes; async-signal-safe).
void note_reader_left();
bool reader_left();

// The terminal hung up (it closed, or a read failed because it is gone):
// a stop, as SIGHUP is (stop_signal() gives SIGHUP unless a stop signal came
// first), unless SIGHUP was ignored when the program started.  Never the end
// of the text, as Ctrl+D is.  From then on the run has no terminal
// (watched() is false): where it goes on, its key waits and pauses go
// straight through.
void note_hang_up();
bool hung_up();

// Whether f, standard output or the error stream, is a terminal that is
// gone (its window closed: every write fails with EIO).  A terminal gone is
// never a pipe whose reader left: the hang-up is noted (note_hang_up()),
// and the stream is led to /dev/null, where the run's later writes go
// without failing, what it held dropped and its error cleared.  errno is
// left as it was where it is not so.
bool stream_terminal_gone(FILE* f);

// Whether the text stream f, found at its end, ended because the terminal
// it reads hung up; the hang-up is then noted (note_hang_up()), and true
// returned where it stops the run.
bool text_hung_up(FILE* f);

// Writes out every stream still open and ends the program by SIGPIPE, the
// silent end of a program whose reader left; where SIGPIPE was ignored when
// the program started, it stays ignored and the program exits with the
// status a death by it gives (128 + SIGPIPE).
[[noreturn]] void end_as_reader_left();

// Whether sig is one of the stop signals caught.
bool catches_to_stop(int sig);

// Notes a FIFO open on fd (open_named notes every FIFO it opens), so that a
// stop signal also ends a read or write of it that waits for its other
// end: the read, or the write of a FIFO that is full, fails with EAGAIN.
// Does nothing for anything but a FIFO.
void note_fifo(int fd, bool reading);

// Writes n bytes to the pipe or FIFO open on fd in pieces the pipe takes
// whole or not at all (at most PIPE_BUF bytes, each ending at a line end
// where its line fits in one), so that a stop signal that finds the pipe
// full (its reader slow) leaves the reader whole lines: the piece the stop
// ends is not written, nor anything after it.  A line longer than a piece,
// once begun, is finished first, as the reader takes it; a further stop
// signal ends that wait.  0, or the error number of the write that failed
// (EAGAIN where a stop ended it).
int write_to_pipe(int fd, const char* text, size_t n);

// poll() of one descriptor that a stop signal ends: -1 with errno EINTR
// when one came, also just before the wait began.
int poll_until_stopped(struct pollfd* p, int timeout_ms);

// Waits until the stream has bytes to read or is at its end; false when a
// stop signal came first.  Returns true at once when the stream holds
// bytes already read, has met its end, or stop signals are not caught.
bool wait_for_input(FILE* f);

// ---- what reaches a terminal (platform/terminal_text.cpp) ----
// Standard output and the error stream, where they are terminals, are
// given a filter: control characters other than tab, line feed and
// carriage return (a bell, an escape that would start a terminal command)
// are written in caret form ("^G", "^[") instead of raw.  Files and pipes
// get every byte as it is.  Called at start-up, before anything is
// written; standard output stays line-buffered and the error stream
// unbuffered, as on a terminal.
void guard_terminal_streams();

// Whether the last byte the program put on a terminal (through the streams
// above, or the key wait's echo of text) left its line open: a line the
// key wait shows for editing then starts on the next one.
bool terminal_line_open();
// Notes the last byte of a write to a terminal, for terminal_line_open().
void note_terminal_output(char last);

}  // namespace fwplat
