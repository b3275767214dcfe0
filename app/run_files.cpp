#include "app/run_files.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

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
    FILE* f = std::fopen(name, m);
    // A folder opens for reading here and then reads as an empty file; refuse
    // it, so that a folder given as the input is reported like any other
    // input that cannot be opened.
    struct stat st;
    if (f && fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
        std::fclose(f);
        errno = EISDIR;
        return nullptr;
    }
    return f;
}

int close_run_file(FILE* f) {
    if (!f) return 0;
    errno = 0;
    int failed = std::ferror(f);
    if (f == stdin || f == stdout || f == stderr) {
        if (std::fflush(f) != 0) failed = 1;
    } else if (std::fclose(f) != 0) {
        failed = 1;
    }
    return failed ? (errno ? errno : EIO) : 0;
}
