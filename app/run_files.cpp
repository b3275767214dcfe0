#include "app/run_files.h"

#include <sys/stat.h>

#include <cerrno>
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

namespace {

FileIdentity of_stat(const struct stat& st) {
    FileIdentity id;
    if (!S_ISREG(st.st_mode)) return id;
    id.known = true;
    id.dev = st.st_dev;
    id.ino = st.st_ino;
    return id;
}

}  // namespace

FileIdentity identity_of_name(const char* name) {
    if (!name || !*name) return {};
    struct stat st;
    if (stat(name, &st) == 0) return of_stat(st);
    if (errno != ENOENT) return {};
    // No file yet: the one it will make lies in its folder under its base
    // name.
    const std::string path(name);
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "."
                               : slash == 0               ? "/"
                                                          : path.substr(0, slash);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    if (base.empty() || stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return {};
    FileIdentity id;
    id.known = true;
    id.dev = st.st_dev;
    id.ino = st.st_ino;
    id.made_as = base;
    return id;
}

FileIdentity identity_of_descriptor(int fd) {
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0) return {};
    return of_stat(st);
}

bool same_file(const FileIdentity& a, const FileIdentity& b) {
    return a.known && b.known && a.dev == b.dev && a.ino == b.ino && a.made_as == b.made_as;
}
