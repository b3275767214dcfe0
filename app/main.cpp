// The body of main shared by both programs.
#include <cstdio>
#include <cstring>
#include <new>

#include "app/engine.h"
#include "app/kernel.h"
#include "app/messages.h"
#include "app/startup_errors.h"
#include "platform/platform.h"

namespace {
char missing_name[260];
int missing_errno = 0;
const char* missing_reason = nullptr;
}  // namespace

void note_missing_file(const char* path, int error_number, const char* reason) {
    if (missing_name[0] || !path) return;
    std::snprintf(missing_name, sizeof missing_name, "%s", path);
    missing_errno = error_number;
    missing_reason = reason;
}
const char* missing_file() { return missing_name[0] ? missing_name : nullptr; }
int missing_file_error() { return missing_errno; }
const char* missing_file_reason() { return missing_reason; }
void clear_missing_file() {
    missing_name[0] = '\0';
    missing_errno = 0;
    missing_reason = nullptr;
}

int engine_main(int argc, char** argv) {
    // A standard stream the program was started without is /dev/null, not
    // the first file the run opens.
    fwplat::open_closed_standard_descriptors();
    fwplat::file_size_limit_fails_writes();
    fwplat::broken_pipes_fail_writes();
    // Before anything is written: control characters of the text reach a
    // terminal in caret form, and a batch run writes its error stream (the
    // word-class lines, the messages) in blocks.
    fwplat::guard_terminal_streams();
    fwplat::buffer_error_stream();
    // From here on SIGINT, SIGTERM and SIGHUP stop the run after its line.
    fwplat::catch_stop_signals();
    fwplat::heap_in_large_pages();
    fw_data_init(2);
    CEngine* engine = new (std::nothrow) CEngine(argc, argv);
    if (!engine) {
        std::fputs("No memory\n", stderr);
        fw_data_free();
        return 1;
    }
    if (engine->InitEngine(0, 2, 0, 0) == -1) {
        // A bad command line or a refused project has said so already; a
        // file whose wait a stop signal ended is no missing file.
        if (engine->command_result == 0 && fwplat::stop_signal() == 0) {
            if (const char* name = missing_file(); name && missing_file_reason())
                std::fprintf(stderr, "File %s not loaded: %s\n", name, missing_file_reason());
            else if (name)
                report_file_error(ui_messages_en[kUiErrorOpening], missing_file_error(), name);
            else
                std::fputs("No memory\n", stderr);
        }
        // Whatever Init built is released before the process ends.
        engine->Close();
        if (engine->handler_id != -1) FreeEngineHandler(engine->handler_id);
        delete engine;
        fw_data_free();
        // A stop signal that ended the open of an option or project file.
        if (const int sig = fwplat::stop_signal(); sig != 0) {
            std::fputs("stopped\n", stderr);
            return 128 + sig;
        }
        return 1;
    }
    int result = 0;
    if (!engine->help_requested)
        result = engine->Run(0, engine->settings_block.input_name(),
                             engine->settings_block.output_name());
    // A dictionary that could not be loaded, or that was found damaged,
    // fails a run that otherwise went well.
    if (result == 0 && engine->DictionaryTroubles() != 0) result = 1;
    if (const int sig = fwplat::stop_signal(); sig != 0) {
        std::fputs("stopped\n", stderr);
        result = 128 + sig;
    }
    engine->Shutdown();
    delete engine;
    fw_data_free();
    return result;
}
