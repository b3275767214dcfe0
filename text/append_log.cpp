#include "text/append_log.h"

#include <cerrno>
#include <string>
#include <utility>

#include "platform/platform.h"
#include "text/whole_lines.h"

namespace {

std::vector<AppendLog*>& all_logs() {
    static std::vector<AppendLog*> logs;
    return logs;
}

int g_runs = 0;  // AppendLogRun objects alive

std::vector<std::pair<std::string, FILE*>>& kept_files() {
    static std::vector<std::pair<std::string, FILE*>> files;
    return files;
}

}  // namespace

AppendLog::AppendLog(const char* name, const char* mode) : name_(name), mode_(mode) {
    all_logs().push_back(this);
}

FILE* AppendLog::open() {
    if (file_ == nullptr) {
        file_ = take_kept(name_);
        if (file_ == nullptr) file_ = fwplat::fopen_named(name_, mode_);
        // A stop signal that ended the open is no failure of the log.
        if (file_ == nullptr && fwplat::stop_signal() == 0) failed(errno, true);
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

void AppendLog::keep(const char* name, FILE* f) {
    if (name != nullptr && f != nullptr) kept_files().emplace_back(name, f);
}

FILE* AppendLog::kept(const char* name) {
    for (const auto& [kept_name, f] : kept_files())
        if (kept_name == name) return f;
    return nullptr;
}

FILE* AppendLog::take_kept(const char* name) {
    auto& files = kept_files();
    for (auto at = files.begin(); at != files.end(); ++at) {
        if (at->first != name) continue;
        FILE* f = at->second;
        files.erase(at);
        return f;
    }
    return nullptr;
}

void AppendLog::close_kept() {
    for (const auto& kept : kept_files()) std::fclose(kept.second);
    kept_files().clear();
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
    const int error = write_whole(fileno(f), text, n);
    if (error == 0) return;
    for (AppendLog* log : all_logs())
        if (log->file_ == f) log->failed(error, false);
}

AppendLogRun::AppendLogRun() { ++g_runs; }

AppendLogRun::~AppendLogRun() {
    if (--g_runs > 0) return;
    for (AppendLog* log : all_logs()) log->close();
    AppendLog::close_kept();
}
