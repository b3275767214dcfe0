// A program of the build run from a shell in a temporary folder, as a user
// runs it there: the folder is the current directory, and the shell reads
// the command line (the variables set before the program, its arguments,
// its redirections, a command piped into it).
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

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

// The exit status of `command` run by a shell in the folder; -1 where a
// signal ended the shell.  The shell starts with every signal as a shell
// at a terminal leaves it to a command, whatever the test run was started
// with (signals_as_a_shell_leaves_them); one that has not ended within five
// minutes is killed, and the test fails saying so.
inline int shell_in(const TempDir& dir, const std::string& command) {
    std::string line = "cd '" + dir.path() + "' && " + command;
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t every, none;
    sigfillset(&every);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &every);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    char sh[] = "sh";
    char c[] = "-c";
    char* argv[] = {sh, c, line.data(), nullptr};
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, "/bin/sh", nullptr, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    if (failed != 0) {
        ADD_FAILURE() << "cannot start a shell for " << command;
        return -1;
    }
    const int raw = wait_status(pid, 5 * 60 * 1000);
    if (raw == -1) ADD_FAILURE() << "did not end: " << command;
    return raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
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
