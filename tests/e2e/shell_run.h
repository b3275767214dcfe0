// A program of the build run from a shell in a temporary folder, as a user
// runs it there: the folder is the current directory, and the shell reads
// the command line (the variables set before the program, its arguments,
// its redirections, a command piped into it).
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "tests/e2e/process_end.h"
#include "tests/e2e/temp_dir.h"

extern char** environ;

namespace e2e {

// A program of the build, its path quoted for a shell.
inline std::string bin(const std::string& program) { return "'" FW_BIN_DIR "/" + program + "'"; }

// FWLIB set for the command after it: the folder of the dictionaries and
// word files the run reads.
inline std::string fwlib(const std::string& lib) { return "FWLIB='" + lib + "/' "; }

// No terminal and no console input; standard output and the error stream
// into stdout.txt and stderr.txt of the folder.
inline constexpr const char* kToFiles = "</dev/null >stdout.txt 2>stderr.txt";

// /bin/sh reading `line`, started with every signal as a shell at a
// terminal leaves it to a command, whatever the test run was started with
// (`nohup` ignores SIGHUP, a background job of a script SIGINT and
// SIGQUIT), its standard output on out_fd (-1: the test's own); its pid, or
// -1 (the test failing) where it could not start.
inline pid_t start_shell(std::string line, int out_fd = -1) {
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t every, none;
    sigfillset(&every);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &every);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    if (out_fd >= 0) posix_spawn_file_actions_adddup2(&files, out_fd, 1);
    char sh[] = "sh";
    char c[] = "-c";
    char* argv[] = {sh, c, line.data(), nullptr};
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, "/bin/sh", &files, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attr);
    if (failed != 0) {
        ADD_FAILURE() << "cannot start a shell for " << line;
        return -1;
    }
    return pid;
}

// The exit status of a shell started by start_shell() that ends within
// five minutes; -1 where a signal ended it, or it did not end (it is then
// killed, and the test fails saying so).
inline int shell_status(pid_t pid, const std::string& line) {
    if (pid < 0) return -1;
    const int raw = wait_status(pid, 5 * 60 * 1000);
    if (raw == -1) ADD_FAILURE() << "did not end: " << line;
    return raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// The exit status of `command` run by a shell in the folder (start_shell);
// -1 where a signal ended the shell or it did not end within five minutes.
inline int shell_in(const TempDir& dir, const std::string& command) {
    const std::string line = "cd '" + dir.path() + "' && " + command;
    return shell_status(start_shell(line), line);
}

// What a shell (start_shell) writes to its standard output for `line`, to
// its end; its exit status in *status, as shell_in() gives it.
inline std::string shell_output(const std::string& line, int* status) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipe for " << line;
        *status = -1;
        return {};
    }
    const pid_t pid = start_shell(line, fds[1]);
    close(fds[1]);
    const std::string out = pid < 0 ? std::string() : read_to_end(fds[0], 5 * 60 * 1000);
    close(fds[0]);
    *status = shell_status(pid, line);
    return out;
}

// What a run from the shell gave.
struct ShellRun {
    int status;           // the exit status; -1 where a signal ended it
    std::string out;      // stdout.txt of the folder ("<missing>": none)
    std::string err;      // stderr.txt of the folder ("<missing>": none)
    std::string command;  // the command line, for a failure's message
};

// Runs a program of the build in the folder: `before` the program (the
// variables set for it, or a command and "|" that feeds it), its arguments
// as a shell reads them, and the redirections.
inline ShellRun run_program(const TempDir& dir, const std::string& program, const std::string& args,
                            const std::string& redirections = kToFiles,
                            const std::string& before = "") {
    const std::string command = before + bin(program) + " " + args + " " + redirections;
    const int status = shell_in(dir, command);
    return {status, dir.read("stdout.txt"), dir.read("stderr.txt"), command};
}

}  // namespace e2e
