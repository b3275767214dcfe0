// Arbitrary bytes as the input text of a run: the file reader, line
// handling, sentences, the tokeniser, look-up, the rule pass, the grammar
// passes, the generator and the output, with the default dictionaries.  The
// first byte chooses the input code mode and a few options; the second the
// keys answered after each sentence's rule pass (bit i, taken in turn:
// Ctrl+A, which runs the grammar passes, or Enter); the third the options of
// what is written: bit 0 romanised output (-X), bits 1-3 the output code
// mode (-FO; 7 is 0), bits 4-7 the output width (0: the default, n: 24 + n *
// n, 25 to 249), which the layout-keeping output (-F, a bit of the first
// byte) keeps to; the rest is the text.  After every input the sentence
// word queue must be empty, and every word and mark of a plain text must
// come back in the output (see written_back_check.h), romanised with -X and
// in the output code mode; with -F no line end may fall inside a run
// without blanks.  A finding prints what was lost or broken.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/engine.h"
#include "app/kernel.h"
#include "platform/scripted_platform.h"
#include "tests/fuzz/written_back_check.h"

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
// The settings as the engine started; every input starts from them.
EngineSettings* started_settings = nullptr;

bool open_engine() {
    static char name[] = "fuzz_pipeline";
    static char* argv[] = {name, nullptr};
    fw_data_init(2);
    engine = new CEngine(1, argv);
    if (engine->InitEngine(0, 2, 0, 0) < 0) return false;
    engine->output_file = sink;
    engine->output_to_file = 1;
    delete started_settings;
    started_settings = new EngineSettings(engine->settings_block);
    return true;
}

// An option line may change more than the settings (word lists, the
// replacement list): the engine is opened afresh after one.
void reopen_engine() {
    engine->output_file = nullptr;
    engine->output_to_file = 0;
    engine->Shutdown();
    delete engine;
    fw_data_free();
    if (!open_engine()) std::abort();
}

bool start() {
    platform = new FuzzKeys();
    fwplat::set_current(platform);
    setenv("FWBIN", FW_BIN_DIR, 1);
    setenv("FWLIB", FW_BIN_DIR, 1);
    sink = std::tmpfile();
    return sink && open_engine();
}

std::string written() {
    std::fflush(sink);
    std::string text;
    std::rewind(sink);
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, sink)) > 0) text.append(buf, n);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = start();
    if (!ready || size < 3) return 0;
    // Longer inputs add run time, not new paths: a line longer than the
    // line buffer and a paragraph longer than a sentence fit in this.
    if (size > 4099) size = 4099;
    engine->settings_block = *started_settings;
    EngineSettings& s = engine->settings_block;
    const uint8_t choice = data[0];
    s.set_input_code_mode(static_cast<int16_t>(choice % 7));
    s.set_word_per_line((choice & 0x08) ? 1 : 0);
    s.set_no_parse((choice & 0x10) ? 1 : 0);
    s.set_write_source((choice & 0x20) ? 1 : 0);
    s.set_max_lines((choice & 0x40) ? 25 : 20);
    s.set_opt_EW((choice & 0x80) ? 5 : 0);
    const uint8_t written_as = data[2];
    const bool romanised = written_as & 0x01;
    const int16_t output_mode = static_cast<int16_t>(((written_as >> 1) & 0x07) % 7);
    const int width_step = written_as >> 4;
    s.set_transliterate(romanised ? 1 : 0);
    s.set_output_code_mode(output_mode);
    if (width_step) s.set_out_right(static_cast<int16_t>(24 + width_step * width_step));
    platform->pattern = data[1];
    platform->turn = 0;
    engine->ResetSession();
    std::rewind(sink);
    if (ftruncate(fileno(sink), 0) != 0) std::abort();

    FILE* in = fmemopen(const_cast<uint8_t*>(data + 3), size - 3, "rb");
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

    // The text as the engine reads it: a NUL as a blank, in its own code
    // page (the output stays in it).
    std::string text(reinterpret_cast<const char*>(data + 3), size - 3);
    for (char& c : text)
        if (c == '\0') c = ' ';
    std::string read = text;
    engine->ConvertInput(read.data(), read.data());
    // The echoed source lines would hide a loss.
    if (!(choice & 0x20) && fuzzcheck::judged(read)) {
        // Into another code page the input is converted as the output is
        // (the Latin keyboard mode writes a Russian letter as the ASCII key it
        // is on).  A byte above 0x7F left is then another letter or mark,
        // which may join the word beside it or part it from it: such a text
        // is judged only by the sanitizers, and so is one whose conversion
        // made or unmade a no-translate marker's brace or tilde.
        std::string expected = romanised ? fuzzcheck::romanised(read) : read;
        const std::string out = written();
        bool judge = true;
        if (output_mode != 0 && output_mode != 6) {
            const std::string before = expected;
            engine->ConvertTargetOutput(expected.data(), expected.data());
            judge = fuzzcheck::ascii_only(expected);
            const auto marker = [](char c) { return c == '{' || c == '}' || c == '~'; };
            for (size_t k = 0; k < expected.size() && judge; ++k)
                judge = marker(before[k]) == marker(expected[k]);
        }
        const std::vector<fuzzcheck::Item> in = fuzzcheck::input_items(expected);
        const std::vector<fuzzcheck::Item> back = fuzzcheck::items(out);
        std::vector<std::string> lost;
        const char* what = "not written back";
        if (judge) lost = fuzzcheck::missing(in, back);
        if (judge && lost.empty() && (choice & 0x08)) {
            lost = fuzzcheck::broken_runs(in, back);
            what = "a run without blanks broken at a line end";
        }
        if (!lost.empty()) {
            std::fprintf(stderr, "\n%s:", what);
            for (const std::string& item : lost) std::fprintf(stderr, " [%s]", item.c_str());
            std::fprintf(stderr, "\nwritten:\n");
            std::fwrite(out.data(), 1, out.size(), stderr);
            std::abort();
        }
    }
    for (const std::string* t : {&text, &read})
        if (t->find("{~-") != std::string::npos || t->find("{~/") != std::string::npos) {
            reopen_engine();
            break;
        }
    return 0;
}
