// A program of the build run from a shell in a temporary folder, as a user
// runs it there: the folder is the current directory, and the shell reads
// the command line (the variables set before the program, its arguments,
// its redirections, a command piped into it).
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "tests/e2e/temp_dir.h"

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
// signal ended the shell.
inline int shell_in(const TempDir& dir, const std::string& command) {
    const std::string line = "cd '" + dir.path() + "' && " + command;
    const int raw = std::system(line.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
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
