// A program object started as the programs start it (the 600-word sample
// dictionaries and the word files from the build's sample-dict folder, no
// terminal, a fixed clock),
// with its output going to a temporary file that the tests read back.
// The folders reach the start through FWBIN and FWLIB, as a user names
// them; both are put back as soon as the engine has started, so that an
// engine started later in the process, or a program the process runs,
// finds the folders of its own environment and not those of this one.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/engine.h"
#include "app/kernel.h"
#include "platform/scripted_platform.h"
#include "tests/support/scoped_env.h"
#include "words/in_word.h"

namespace pipetest {

class StartedEngine {
  public:
    // `dictionaries`: the folder of the default dictionaries (the sample's
    // unless told; FW_BIN_DIR holds the real ones); null for the folders
    // the process's environment names, as a program finds them.
    explicit StartedEngine(std::vector<std::string> args = {},
                           const char* dictionaries = FW_SAMPLE_DIC_DIR)
        : args_(std::move(args)) {
        args_.insert(args_.begin(), "morvelw");
        for (auto& a : args_) argv_.push_back(a.data());
        argv_.push_back(nullptr);
        engine = new CEngine(static_cast<int>(args_.size()), argv_.data());
        {
            fwtest::ScopedEnv folders;
            if (dictionaries) {
                folders.set("FWBIN", FW_BIN_DIR);
                folders.set("FWLIB", dictionaries);
            }
            testing::internal::CaptureStderr();
            result = engine->InitEngine(0, 2, 0, 0);
            init_err = testing::internal::GetCapturedStderr();
        }
        out_ = std::tmpfile();
        engine->output_file = out_;
        engine->output_to_file = 1;
        engine->console_tty = 1;
    }
    ~StartedEngine() {
        engine->output_file = nullptr;
        engine->output_to_file = 0;
        if (out_) std::fclose(out_);
        engine->Shutdown();
        delete engine;
        fw_data_free();
    }
    StartedEngine(const StartedEngine&) = delete;
    StartedEngine& operator=(const StartedEngine&) = delete;

    // Everything written to the output since the last call.
    std::string take_output() {
        std::fflush(out_);
        const long end = std::ftell(out_);
        std::string text(static_cast<size_t>(end - read_), '\0');
        std::fseek(out_, read_, SEEK_SET);
        const size_t got = std::fread(text.data(), 1, text.size(), out_);
        text.resize(got);
        std::fseek(out_, end, SEEK_SET);
        read_ = end;
        return text;
    }

    // Hands lines to the line handler as a reader does (each ends in LF).
    void feed(const std::string& text) {
        size_t from = 0;
        while (from < text.size()) {
            size_t nl = text.find('\n', from);
            std::string line =
                text.substr(from, nl == std::string::npos ? std::string::npos : nl - from + 1);
            from = nl == std::string::npos ? text.size() : nl + 1;
            if (line.back() != '\n') line += '\n';
            std::vector<char> buf(line.begin(), line.end());
            buf.push_back('\0');
            testing::internal::CaptureStderr();
            engine->HandleLine(buf.data(), static_cast<short>(line.size()), 0);
            testing::internal::GetCapturedStderr();
            EXPECT_EQ(engine->sentence_queue[0], nullptr) << "queue left filled after: " << line;
        }
    }
    // What is still gathered, translated and written as at the end of a run.
    void finish_paragraph() {
        if (engine->line_count == 0) return;
        testing::internal::CaptureStderr();
        const short n = engine->line_count;
        engine->TranslateLines(0, n, '\n');
        engine->WriteSentence(0, 0, "\n", n);
        engine->line_count = 0;
        testing::internal::GetCapturedStderr();
    }

    fwplat::ScriptedPlatform platform;
    fwplat::ScopedPlatform scoped{platform};
    CEngine* engine = nullptr;
    short result = 0;
    std::string init_err;

  private:
    std::vector<std::string> args_;
    std::vector<char*> argv_;
    FILE* out_ = nullptr;
    long read_ = 0;
};

// Records of a queue as "kind cat text" items, e.g. "D( W?word D) D,".
inline std::string describe(QUE** q) {
    std::string s;
    for (QUE* e = q[0]; e; e = e->next) {
        const in_word* w = reinterpret_cast<const in_word*>(e);
        if (!s.empty()) s += ' ';
        s += static_cast<char>(w->kind);
        s += static_cast<char>(w->cat);
        if (w->kind == 'W') s += w->text;
    }
    return s;
}

}  // namespace pipetest
