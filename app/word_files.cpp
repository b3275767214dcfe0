// The two word files of a run: the words not to translate ("words.not",
// one word per line) and the word replacements ("changes.cha",
// word=replacement lines), each held in a CFindBuffer.
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <new>

#include "app/engine.h"
#include "text/findbuffer.h"
#include "text/util.h"

namespace {

// A file to read: anything but a folder (a FIFO is read as a file is).
bool file_exists(const char* path) {
    struct stat st;
    return stat(path, &st) == 0 && !S_ISDIR(st.st_mode);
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
    char path[kPathMax];
    if (stop_words) {
        word_file_path(settings_block.stop_words_name(), settings_block.lib_dir(), path,
                       sizeof path);
        stop_words->Load(path);
    }
    if (changes) {
        word_file_path(settings_block.changes_name(), settings_block.lib_dir(), path, sizeof path);
        changes->Load(path);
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
