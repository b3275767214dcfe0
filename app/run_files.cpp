#include "app/run_files.h"

#include <cstring>

#include "platform/platform.h"

FILE* open_run_file(const char* name, const char* mode) {
    if (!name || !mode) return nullptr;
    if (fwplat::is_console_name(name)) return mode[0] == 'r' ? stdin : stdout;
    // "t" of the original text modes means nothing here.
    char m[8];
    size_t n = 0;
    for (const char* p = mode; *p && n + 1 < sizeof m; ++p)
        if (*p != 't') m[n++] = *p;
    m[n] = '\0';
    return std::fopen(name, m);
}

void close_run_file(FILE* f) {
    if (!f) return;
    if (f == stdin || f == stdout || f == stderr) {
        std::fflush(f);
        return;
    }
    std::fclose(f);
}
