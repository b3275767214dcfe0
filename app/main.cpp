// The body of main shared by both programs.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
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

namespace {

// Memory ran out: said on a line of its own, after the lines written.
void say_no_memory() {
    fwplat::end_standard_files_in_whole_lines();
    std::fputs(common_messages[2], stderr);
    std::fputc('\n', stderr);
}

// The last resort for memory that runs out where no one catches it (a
// destructor, a function that may not throw), or so far that not even the
// exception that says so can be made (the C++ library then ends the
// program with no exception at all): said, never an abort.
[[noreturn]] void on_terminate() {
    bool memory = false;
    if (std::current_exception()) {
        try {
            std::rethrow_exception(std::current_exception());
        } catch (const std::bad_alloc&) {
            memory = true;
        } catch (...) {
        }
    } else {
        void* room = std::malloc(256);
        memory = room == nullptr;
        std::free(room);
    }
    if (!memory) std::abort();
    say_no_memory();
    std::fflush(stderr);
    std::_Exit(1);
}

int run_program(int argc, char** argv) {
    fw_data_init(2);
    CEngine* engine = new (std::nothrow) CEngine(argc, argv);
    if (!engine) {
        say_no_memory();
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
                say_no_memory();
        }
        // Whatever Init built is released before the process ends.
        engine->Close();
        if (engine->handler_id != -1) FreeEngineHandler(engine->handler_id);
        delete engine;
        fw_data_free();
        // A stop signal that ended the open of an option or project file.
        if (const int sig = fwplat::stop_signal(); sig != 0 && !fwplat::reader_left()) {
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
    if (engine->memory_ran_out) {
        say_no_memory();
        result = 1;
    } else if (const int sig = fwplat::stop_signal(); sig != 0 && !fwplat::reader_left()) {
        std::fputs("stopped\n", stderr);
        result = 128 + sig;
    }
    engine->Shutdown();
    delete engine;
    fw_data_free();
    return result;
}

}  // namespace

int engine_main(int argc, char** argv) {
    // From here on SIGINT, SIGTERM and SIGHUP stop the run after its line:
    // first of all, so that a stop at the very start says so too.
    fwplat::catch_stop_signals();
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
    fwplat::heap_in_large_pages();
    std::set_terminate(on_terminate);
    int result = 1;
    try {
        result = run_program(argc, argv);
    } catch (const std::bad_alloc&) {
        say_no_memory();
        result = 1;
    }
    // The reader of standard output or the error stream left: the run has
    // ended its files in whole lines, and ends silently, by SIGPIPE.
    if (fwplat::reader_left()) fwplat::end_as_reader_left();
    return result;
}
