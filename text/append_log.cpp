#include "text/append_log.h"

#include <unistd.h>

#include <cerrno>

namespace {

std::vector<AppendLog*>& all_logs() {
    static std::vector<AppendLog*> logs;
    return logs;
}

int g_runs = 0;  // AppendLogRun objects alive

}  // namespace

AppendLog::AppendLog(const char* name, const char* mode) : name_(name), mode_(mode) {
    all_logs().push_back(this);
}

FILE* AppendLog::open() {
    if (file_ == nullptr) {
        file_ = std::fopen(name_, mode_);
        if (file_ == nullptr) failed(errno, true);
    }
    return file_;
}

void AppendLog::done() {
    if (g_runs == 0) close();
}

void AppendLog::close() {
    if (file_ != nullptr && std::fclose(file_) != 0) failed(errno, false);
    file_ = nullptr;
}

void AppendLog::failed(int error, bool opening) {
    if (error_ != 0) return;
    error_ = error != 0 ? error : EIO;
    opening_ = opening;
}

std::vector<AppendLog::Failure> AppendLog::take_failures() {
    std::vector<Failure> out;
    for (AppendLog* log : all_logs()) {
        if (log->error_ == 0) continue;
        out.push_back({log->name_, log->error_, log->opening_});
        log->error_ = 0;
    }
    return out;
}

void append_to_log(FILE* f, const char* text, size_t n) {
    if (f == nullptr) return;
    // The stream is opened for appending (O_APPEND), and its buffer is never
    // used: one write puts the whole text at the file's end.  Only a write
    // cut short (a full disk) goes on with the rest.
    const int fd = fileno(f);
    bool ok = fd >= 0;
    while (ok && n > 0) {
        const ssize_t done = ::write(fd, text, n);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) {
            if (done == 0) errno = ENOSPC;
            ok = false;
            break;
        }
        text += done;
        n -= static_cast<size_t>(done);
    }
    if (ok) return;
    const int error = errno;
    for (AppendLog* log : all_logs())
        if (log->file_ == f) log->failed(error, false);
}

AppendLogRun::AppendLogRun() { ++g_runs; }

AppendLogRun::~AppendLogRun() {
    if (--g_runs > 0) return;
    for (AppendLog* log : all_logs()) log->close();
}
