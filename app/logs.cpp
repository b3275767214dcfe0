// The two unknown-word logs: "%s*\n" lines of single words and "%s*%c\n"
// lines of words with a class letter.  Both are bare names, so they lie in
// the current directory; opening appends, so what they held stays.  Each
// line goes to the file in one write, as the other logs' lines do.
#include <string>

#include "app/engine.h"
#include "platform/platform.h"
#include "text/append_log.h"

short CEngine::OpenLogFiles() {
    CloseLogFiles();
    // A log file opened for the run's check of its files is taken as it is.
    auto open = [](const char* name) {
        FILE* f = AppendLog::take_kept(name);
        return f != nullptr ? f : fwplat::fopen_named(name, "a+");
    };
    unknown_log = open(settings_block.unknown_log_name());
    unknown_log2 = open(settings_block.unknown_log2_name());
    return (unknown_log && unknown_log2) ? 0 : -1;
}

void CEngine::CloseLogFiles() {
    if (unknown_log) std::fclose(unknown_log);
    if (unknown_log2) std::fclose(unknown_log2);
    unknown_log = unknown_log2 = nullptr;
}

short CEngine::LogUnknownWord(const char* word) {
    if (unknown_log && word) append_to_log(unknown_log, (std::string(word) + "*\n").c_str());
    return 0;
}

short CEngine::LogUnknownWord2(const char* word, char letter) {
    if (unknown_log2 && word)
        append_to_log(unknown_log2, (std::string(word) + "*" + letter + "\n").c_str());
    return 0;
}
