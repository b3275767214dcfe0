// A log in the current folder that lines are appended to (meaning.txt,
// theme.txt, thematic.txt, output.txt).
//
// While a run is on (an AppendLogRun is alive) a log is opened at its first
// use and stays open until the run ends; outside a run every use opens and
// closes the file.  Writers flush each line as they write it, so the file
// holds it at once either way.  A log that cannot be opened loses its lines and is
// tried again at its next use.
#pragma once

#include <cstdio>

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

  private:
    const char* name_;
    const char* mode_;
    FILE* file_ = nullptr;
};

// Keeps the logs open for its lifetime and closes them at its end.
class AppendLogRun {
  public:
    AppendLogRun();
    ~AppendLogRun();
    AppendLogRun(const AppendLogRun&) = delete;
    AppendLogRun& operator=(const AppendLogRun&) = delete;
};
