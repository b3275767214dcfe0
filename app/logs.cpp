// The two unknown-word logs: "%s*\n" lines of single words and "%s*%c\n"
// lines of words with a class letter.  Both are bare names, so they lie in
// the current directory; opening appends, so what they held stays.
#include <cstdio>

#include "app/engine.h"

short CEngine::OpenLogFiles() {
    CloseLogFiles();
    unknown_log = std::fopen(settings_block.unknown_log_name(), "a+");
    unknown_log2 = std::fopen(settings_block.unknown_log2_name(), "a+");
    return (unknown_log && unknown_log2) ? 0 : -1;
}

void CEngine::CloseLogFiles() {
    if (unknown_log) std::fclose(unknown_log);
    if (unknown_log2) std::fclose(unknown_log2);
    unknown_log = unknown_log2 = nullptr;
}

short CEngine::LogUnknownWord(const char* word) {
    if (unknown_log && word) std::fprintf(unknown_log, "%s*\n", word);
    return 0;
}

short CEngine::LogUnknownWord2(const char* word, char letter) {
    if (unknown_log2 && word) std::fprintf(unknown_log2, "%s*%c\n", word, letter);
    return 0;
}
