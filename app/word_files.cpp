// The two word files of a run: the words not to translate ("words.not",
// one word per line) and the word replacements ("changes.cha",
// word=replacement lines), each held in a CFindBuffer.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <new>
#include <string>

#include "app/engine.h"
#include "platform/platform.h"
#include "text/findbuffer.h"
#include "text/util.h"

namespace {

// Whether there is a file of that name (a folder too: it is said as one
// when it is read; a FIFO is read as a file is).
bool file_exists(const char* path) {
    struct stat st;
    return stat(path, &st) == 0;
}

// The name as given when that file exists; a bare name that is not in the
// current directory is looked for in the library directory, where the
// program's own word files lie beside the executables.
void word_file_path(const char* name, const char* lib_dir, char* out, size_t out_size) {
    std::snprintf(out, out_size, "%s", name);
    if (file_exists(name) || std::strchr(name, '/') || std::strchr(name, '\\')) return;
    char alt[kPathMax];
    if (std::snprintf(alt, sizeof alt, "%s%s", lib_dir, name) < static_cast<int>(sizeof alt) &&
        file_exists(alt))
        std::snprintf(out, out_size, "%s", alt);
}

}  // namespace

short CEngine::CreateFindBuffers() {
    stop_words = new (std::nothrow) CFindBuffer(0);
    if (!stop_words) return 0;
    changes = new (std::nothrow) CFindBuffer(1);
    return changes ? 1 : 0;
}

void CEngine::DeleteFindBuffers() {
    delete stop_words;
    delete changes;
    stop_words = nullptr;
    changes = nullptr;
}

void CEngine::LoadWordFiles() {
    const struct {
        CFindBuffer* buffer;
        const char* name;
    } files[] = {{stop_words, settings_block.stop_words_name()},
                 {changes, settings_block.changes_name()}};
    for (const auto& file : files) {
        if (!file.buffer) continue;
        char path[kPathMax];
        word_file_path(file.name, settings_block.lib_dir(), path, sizeof path);
        errno = 0;
        if (file.buffer->Load(path) == 0) continue;
        // A word file may be missing; one that is there and cannot be
        // loaded is said once, with its reason, and the run, which goes on
        // without it, ends with status 1 as for a dictionary.  A stop signal
        // that ended the wait for a FIFO is no fault of the file.
        const int error = errno;
        if (error == ENOENT || fwplat::stop_signal() != 0) continue;
        char size_limit[64];
        std::snprintf(size_limit, sizeof size_limit, "it is longer than %zu bytes",
                      kFindTextMax - 1);
        const std::string why = error == EFBIG ? size_limit
                                : error != 0   ? std::strerror(error)
                                               : "it cannot be read";
        ReportNotLoaded(path, std::string("Word file ") + path + " not loaded: " + why);
    }
}

CFindBuffer* CEngine::GetStopWordsBuffer() { return stop_words; }
CFindBuffer* CEngine::GetChangesBuffer() { return changes; }
void CEngine::SetFindText(char* text) { find_text = text; }

short CEngine::IsStopWord(const char* word) {
    if (!word || !*word) return 0;
    const char* text = find_text;
    if (!text) text = stop_words ? stop_words->GetBuffer() : nullptr;
    if (!text) return 0;
    if (std::strcmp(text, stop_text_seen.c_str()) != 0) {
        stop_text_seen = text;
        std::fill(std::begin(stop_first_bytes), std::end(stop_first_bytes), false);
        for (const char* lf = std::strchr(text, '\n'); lf; lf = std::strchr(lf + 1, '\n'))
            stop_first_bytes[static_cast<unsigned char>(lf[1])] = true;
    }
    if (!stop_first_bytes[static_cast<unsigned char>(word[0])]) return 0;
    return fw_comm_find_word_in_buffer(text, word, 0) ? 1 : 0;
}
