#include "text/append_log.h"

#include <vector>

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
    if (file_ == nullptr) file_ = std::fopen(name_, mode_);
    return file_;
}

void AppendLog::done() {
    if (g_runs == 0) close();
}

void AppendLog::close() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
}

AppendLogRun::AppendLogRun() { ++g_runs; }

AppendLogRun::~AppendLogRun() {
    if (--g_runs > 0) return;
    for (AppendLog* log : all_logs()) log->close();
}
