// A program of the build started in a temporary folder without a shell,
// for a test that acts on the run while it goes (a signal, a reader that
// leaves) and then waits for its end.
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "tests/e2e/process_end.h"
#include "tests/e2e/temp_dir.h"

namespace e2e {

// The program started in the folder, standard input empty, standard output
// and the error stream on the descriptors given, its address space limited
// to `kilobytes` (0: no limit).  Its signals are as a shell leaves them
// (signals_as_a_shell_leaves_them), SIGPIPE ignored where pipe_ignored
// says so, as some launchers leave it.
inline pid_t start_in(const TempDir& dir, const std::string& program,
                      const std::vector<std::string>& args, int out_fd, int err_fd,
                      rlim_t kilobytes = 0, bool pipe_ignored = false) {
    const std::string path = std::string(FW_BIN_DIR) + "/" + program;
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid != 0) return pid;
    if (chdir(dir.path().c_str()) != 0) _exit(127);
    const int in = open("/dev/null", O_RDONLY);
    if (in < 0) _exit(127);
    dup2(in, 0);
    dup2(out_fd, 1);
    dup2(err_fd, 2);
    for (int fd = 3; fd < 1024; ++fd) close(fd);
    if (pipe_ignored)
        signals_as_a_shell_leaves_them({SIGPIPE});
    else
        signals_as_a_shell_leaves_them();
    if (kilobytes != 0) {
        const struct rlimit limit = {kilobytes * 1024, kilobytes * 1024};
        setrlimit(RLIMIT_AS, &limit);
    }
    execv(argv[0], argv.data());
    _exit(127);
}

// A file of the folder opened for writing, made empty.
inline int open_in(const TempDir& dir, const char* name) {
    return open((dir.path() + "/" + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
}

// Whether the file of the folder grows beyond `bytes` before the program
// ends, within a minute; the program is left to run.  It is watched without
// sleeping, so that the test acts on it as soon as it has written.
inline bool grows_beyond(const TempDir& dir, const char* name, size_t bytes, pid_t pid) {
    const std::string path = dir.path() + "/" + name;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < deadline) {
        struct stat st;
        if (stat(path.c_str(), &st) == 0 && static_cast<size_t>(st.st_size) > bytes) return true;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return false;
        sched_yield();
    }
    ADD_FAILURE() << name << " did not grow beyond " << bytes << " bytes within a minute";
    return false;
}

}  // namespace e2e
