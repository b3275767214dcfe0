// The whole sentence path (line handling, sentence cutting, tokeniser,
// look-up, rule pass, generator, output text and writer) over a longer
// English text, in words per second.  The key source returns -1 at once
// and sleeps return at once, so only the program's own work is measured;
// the output goes to /dev/null.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/engine.h"
#include "app/kernel.h"
#include "platform/scripted_platform.h"

namespace {

std::vector<std::string> read_lines(const std::string& path) {
    std::ifstream f(path);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(f, line)) lines.push_back(line + "\n");
    return lines;
}

void BM_SentencePath(benchmark::State& state) {
    fwplat::ScriptedPlatform platform;
    fwplat::ScopedPlatform scoped{platform};
    setenv("FWBIN", FW_BIN_DIR, 1);
    setenv("FWLIB", FW_BIN_DIR, 1);
    char name[] = "morvelw";
    char* argv[] = {name, nullptr};
    fw_data_init(2);
    CEngine* engine = new CEngine(1, argv);
    if (engine->InitEngine(0, 2, 0, 0) < 0) {
        state.SkipWithError("the engine did not start");
        return;
    }
    FILE* sink = std::fopen("/dev/null", "w");
    FILE* err = std::freopen("/dev/null", "w", stderr);  // the rule pass's class lists
    (void)err;
    engine->output_file = sink;
    engine->output_to_file = 1;
    const std::vector<std::string> lines = read_lines(FW_SOURCE_DIR "/samples/long.txt");
    std::vector<char> buf(kLineBufferSize);

    int64_t words = 0;
    for (auto _ : state) {
        const int32_t before = engine->GetWords();
        for (const std::string& line : lines) {
            const size_t n = line.size() < buf.size() - 1 ? line.size() : buf.size() - 1;
            line.copy(buf.data(), n);
            buf[n] = '\0';
            engine->HandleLine(buf.data(), static_cast<short>(n), 0);
        }
        if (engine->line_count) {
            const short count = engine->line_count;
            engine->TranslateLines(0, count, '\n');
            engine->WriteSentence(0, 0, "\n", count);
            engine->line_count = 0;
        }
        words += engine->GetWords() - before;
    }
    state.counters["words_per_second"] =
        benchmark::Counter(static_cast<double>(words), benchmark::Counter::kIsRate);
    state.SetItemsProcessed(words);

    engine->output_file = nullptr;
    engine->output_to_file = 0;
    std::fclose(sink);
    engine->Shutdown();
    delete engine;
    fw_data_free();
}

BENCHMARK(BM_SentencePath)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
