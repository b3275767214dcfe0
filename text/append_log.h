// A log in the current folder that lines are appended to (meaning.txt,
// theme.txt, thematic.txt, output.txt, input.txt).
//
// While a run is on (an AppendLogRun is alive) a log is opened at its first
// use (or taken from the files kept for it) and stays open until the run ends; outside a run every
// use opens and closes the file.  Writers append through append_to_log, one whole line at a time:
// the line goes to the file in one write(2) on a descriptor opened for appending, never through the
// C library's buffer, so that runs appending to the same log side by side never tear each other's
// lines.  A log that cannot be opened loses its lines and is tried again at its next use.  The
// first failure of each log (to open it or to write a line) is kept until AppendLog::take_failures,
// so that the run can report it.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

class AppendLog {
  public:
    AppendLog(const char* name, const char* mode);
    AppendLog(const AppendLog&) = delete;
    AppendLog& operator=(const AppendLog&) = delete;

    // Starts a use: the open file (opened, and so created, when needed), or
    // null when it cannot be opened.
    FILE* open();
    // Ends a use; outside a run the file is closed.
    void done();

    // Closes the file (the end of a run).
    void close();

    // The file of a log opened before the run starts writing, so that the
    // run can compare it with its other files: the log of that name takes
    // it at its first use instead of opening its name again.
    static void keep(const char* name, FILE* f);
    // The file kept for `name`, or null.
    static FILE* kept(const char* name);
    // Takes the file kept for `name` away (the caller closes it), or null.
    static FILE* take_kept(const char* name);
    // Closes the files kept and not taken (the end of a run).
    static void close_kept();

    // A log that lost lines: its name, the system's error number, and
    // whether it could not be opened (else a write failed).
    struct Failure {
        const char* name;
        int error;
        bool opening;
    };
    // The logs that failed since the last call, in the order they were made;
    // their failures are cleared.
    static std::vector<Failure> take_failures();

  private:
    friend void append_to_log(FILE* f, const char* text, size_t n);
    void failed(int error, bool opening);

    const char* name_;
    const char* mode_;
    FILE* file_ = nullptr;
    int error_ = 0;
    bool opening_ = false;
};

// Appends n bytes of text (one or more whole lines) to a log's open file
// (from AppendLog::open) with one write; a failure is kept for the log's
// report.
void append_to_log(FILE* f, const char* text, size_t n);
inline void append_to_log(FILE* f, const char* text) { append_to_log(f, text, std::strlen(text)); }

// Keeps the logs open for its lifetime and closes them at its end.
class AppendLogRun {
  public:
    AppendLogRun();
    ~AppendLogRun();
    AppendLogRun(const AppendLogRun&) = delete;
    AppendLogRun& operator=(const AppendLogRun&) = delete;
};
