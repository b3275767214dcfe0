// Arbitrary bytes as the input text of a run: the file reader, line
// handling, sentences, the tokeniser, look-up, the rule pass, the grammar
// passes, the generator and the output, with the default dictionaries.  The
// first byte chooses the input code mode and a few options; the second the
// keys answered after each sentence's rule pass (bit i, taken in turn:
// Ctrl+A, which runs the grammar passes, or Enter); the rest is the text.
// After every input the sentence word queue must be empty.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/engine.h"
#include "app/kernel.h"
#include "platform/scripted_platform.h"

namespace {

// The key wait answers from the input's key byte, over and over.
class FuzzKeys : public fwplat::ScriptedPlatform {
  public:
    int read_key() override {
        ++keys_read;
        const bool ctrl_a = (pattern >> (turn++ % 8)) & 1;
        return ctrl_a ? 1 : 13;
    }
    uint8_t pattern = 0;
    unsigned turn = 0;
};

FuzzKeys* platform = nullptr;
CEngine* engine = nullptr;
FILE* sink = nullptr;

bool start() {
    platform = new FuzzKeys();
    fwplat::set_current(platform);
    setenv("FWBIN", FW_BIN_DIR, 1);
    setenv("FWLIB", FW_BIN_DIR, 1);
    static char name[] = "fuzz_pipeline";
    static char* argv[] = {name, nullptr};
    fw_data_init(2);
    engine = new CEngine(1, argv);
    if (engine->InitEngine(0, 2, 0, 0) < 0) return false;
    sink = std::fopen("/dev/null", "w");
    engine->output_file = sink;
    engine->output_to_file = 1;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = start();
    if (!ready || size < 2) return 0;
    // Longer inputs add run time, not new paths: a line longer than the
    // line buffer and a paragraph longer than a sentence fit in this.
    if (size > 4098) size = 4098;
    EngineSettings& s = engine->settings_block;
    const uint8_t choice = data[0];
    s.set_input_code_mode(static_cast<int16_t>(choice % 7));
    s.set_word_per_line((choice & 0x08) ? 1 : 0);
    s.set_no_parse((choice & 0x10) ? 1 : 0);
    s.set_write_source((choice & 0x20) ? 1 : 0);
    s.set_max_lines((choice & 0x40) ? 25 : 20);
    s.set_opt_EW((choice & 0x80) ? 5 : 0);
    platform->pattern = data[1];
    platform->turn = 0;
    engine->ResetSession();

    FILE* in = fmemopen(const_cast<uint8_t*>(data + 2), size - 2, "rb");
    if (!in) return 0;
    engine->input_file = in;
    engine->ReadInputFile(0);
    if (engine->line_count) {
        const short count = engine->line_count;
        engine->TranslateLines(0, count, '\n');
        engine->WriteSentence(0, 0, "\n", count);
        engine->line_count = 0;
    }
    engine->input_file = nullptr;
    std::fclose(in);
    if (engine->sentence_queue[0] || engine->scratch_queue[0]) std::abort();
    return 0;
}
