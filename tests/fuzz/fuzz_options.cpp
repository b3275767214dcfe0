// Arbitrary bytes read as an option file into a program object with its
// defaults and dictionary lists.  Besides reading nothing outside its
// buffers, the reader must:
// - end with 0 or a command-line code (2, 3, 4, or 5 for a refused
//   project), and name the bad option whenever the code is 2, 3 or 4;
// - give the same result and the same settings when read again;
// - apply nothing after its first mistake: the same file with a further
//   line after it leaves the same settings.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/engine.h"
#include "app/messages.h"
#include "app/project.h"
#include "platform/scripted_platform.h"

namespace {

// A file in a folder of its own, removed when the run ends; relative names
// in the option file are looked for in that folder.
struct Scratch {
    std::string folder;
    std::string path;
    Scratch() {
        char pattern[] = "/tmp/fuzz_options.XXXXXX";
        const char* d = mkdtemp(pattern);
        if (d == nullptr) std::abort();
        folder = d;
        path = folder + "/options.opt";
    }
    ~Scratch() {
        unlink(path.c_str());
        rmdir(folder.c_str());
    }
};

const Scratch& scratch() {
    static const Scratch s;
    return s;
}

void write_file(const std::string& path, const uint8_t* data, size_t size, const char* more) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) std::abort();
    if (size > 0) std::fwrite(data, 1, size, f);
    if (more != nullptr) std::fputs(more, f);
    std::fclose(f);
}

// What reading the file leaves: its result and everything it may set.
struct Read {
    short result = 0;
    std::vector<uint8_t> settings;
    short input_from_file = 0, output_to_file = 0;
    int16_t help = 0;
    std::string bad_option;

    bool operator==(const Read& o) const {
        return result == o.result && settings == o.settings &&
               input_from_file == o.input_from_file && output_to_file == o.output_to_file &&
               help == o.help && bad_option == o.bad_option;
    }
};

Read read_options(const std::string& path) {
    // A project named in the file may move the program's folder.
    if (chdir(scratch().folder.c_str()) != 0) std::abort();
    CEngine engine(0, nullptr);
    engine.ClearSettings();
    engine.settings_block.set_program_kind(2);
    engine.SetDefaultSettings();
    engine.SetDirectories(nullptr);
    Read r;
    if (!engine.CreateDicSystem(1)) std::abort();
    std::vector<char> line(kLineBufferSize, '\0');
    engine.line_buffer = line.data();
    // Messages of the reader (a file that cannot be opened, a refused
    // project) go to the error stream; they are not what is checked.
    r.result = engine.ReadOptionFile(path.c_str());
    r.settings.assign(engine.settings_block.data(),
                      engine.settings_block.data() + EngineSettings::kSize);
    r.input_from_file = engine.input_from_file;
    r.output_to_file = engine.output_to_file;
    r.help = engine.help_requested;
    r.bad_option = engine.bad_option;
    engine.line_buffer = nullptr;
    engine.DestroyDicSystem();
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A clock that stands still: the settings keep the time they were made.
    static fwplat::ScriptedPlatform platform;
    fwplat::set_current(&platform);
    const Scratch& s = scratch();
    static const std::string cwd = [] {
        char buf[4096];
        return std::string(getcwd(buf, sizeof buf) ? buf : "/");
    }();
    static char saved_prompt[kPromptSize];
    static const bool saved = (std::memcpy(saved_prompt, prompt_text, sizeof saved_prompt), true);
    (void)saved;

    write_file(s.path, data, size, nullptr);
    const Read first = read_options(s.path);
    const short code = first.result;
    if (code != 0 && code != 2 && code != 3 && code != 4 && code != kProjectRefused) std::abort();
    if (code >= 2 && code <= 4 && first.bad_option.empty()) std::abort();
    if (!(read_options(s.path) == first)) std::abort();
    if (code != 0) {
        write_file(s.path, data, size, "\n-X\n-SE-\n");
        if (!(read_options(s.path) == first)) std::abort();
    }

    // A project named in the file may have moved the program's folder or
    // changed its prompt: both are put back.
    if (chdir(cwd.c_str()) != 0) std::abort();
    std::memcpy(prompt_text, saved_prompt, sizeof saved_prompt);
    project_stamp = 0;
    return 0;
}
