// Reads arbitrary bytes as a project file into a program object with its
// defaults and dictionary lists.  Nothing may read outside the file, and
// whatever is refused must leave the settings as they were.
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

namespace {

// The file that each input is written to; removed when the run ends.
struct ScratchFile {
    std::string path;
    ScratchFile() {
        char pattern[] = "/tmp/fuzz_project.XXXXXX";
        const int fd = mkstemp(pattern);
        if (fd < 0) std::abort();
        close(fd);
        path = std::string(pattern) + ".pro";
        if (std::rename(pattern, path.c_str()) != 0) std::abort();
    }
    ~ScratchFile() { unlink(path.c_str()); }
};

const std::string& scratch_path() {
    static const ScratchFile file;
    return file.path;
}

void run_one(const std::string& path) {
    CEngine engine(0, nullptr);
    engine.ClearSettings();
    engine.settings_block.set_program_kind(2);
    engine.SetDefaultSettings();
    engine.SetDirectories(nullptr);
    if (!engine.CreateDicSystem(1)) return;
    std::vector<char> line(kLineBufferSize, '\0');
    engine.line_buffer = line.data();
    engine.settings_block.set_project_path(path.c_str());

    const EngineSettings before = engine.settings_block;
    const short result = engine.ReadProject(path.c_str());
    if (result != 0 &&
        std::memcmp(before.data(), engine.settings_block.data(), EngineSettings::kSize) != 0)
        std::abort();  // a refused project changed the settings
    if (result == 0) {
        // What was read must write again, and be read back.
        const std::string out = path + ".out.pro";
        if (engine.WriteProject(1, 0, out.c_str()) != 0) std::abort();
        engine.settings_block.set_project_path(out.c_str());
        if (engine.ReadProject(out.c_str()) != 0) std::abort();
        unlink(out.c_str());
    }

    engine.line_buffer = nullptr;
    engine.DestroyDicSystem();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = scratch_path();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return 0;
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);

    static char saved_prompt[kPromptSize];
    static bool saved = false;
    if (!saved) {
        std::memcpy(saved_prompt, prompt_text, sizeof saved_prompt);
        saved = true;
    }
    project_stamp = 0;
    // The program object changes back to its start directory when it is
    // deleted, and a project sets that directory: the fuzzer's own working
    // directory is put back afterwards.
    static const std::string cwd = [] {
        char buf[4096];
        return std::string(getcwd(buf, sizeof buf) ? buf : "/");
    }();
    run_one(path);
    if (chdir(cwd.c_str()) != 0) std::abort();
    std::memcpy(prompt_text, saved_prompt, sizeof saved_prompt);
    return 0;
}
