#include "app/run_files.h"

#include <fcntl.h>
#include <linux/kcmp.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "platform/platform.h"

namespace {
// Removes the regular file open on fd, where its name or links led, when it
// is empty.
void remove_if_empty(int fd);
}  // namespace

FILE* open_run_file(const char* name, const char* mode) {
    if (!name || !mode) return nullptr;
    if (fwplat::is_console_name(name)) return mode[0] == 'r' ? stdin : stdout;
    // A "t" (text mode, on systems that have one) means nothing here.
    char m[8];
    size_t n = 0;
    for (const char* p = mode; *p && n + 1 < sizeof m; ++p)
        if (*p != 't') m[n++] = *p;
    m[n] = '\0';
    FILE* f = fwplat::fopen_named(name, m);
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

FILE* open_run_output(const char* name, bool append, bool* made) {
    *made = false;
    if (!name) return nullptr;
    if (fwplat::is_console_name(name)) return stdout;
    const int flags = O_WRONLY | (append ? O_APPEND : 0);
    int fd = fwplat::open_named(name, flags);
    if (fd < 0 && errno == ENOENT) {
        // Made here; a name that is a link to no file yet makes that file.
        fd = fwplat::open_named(name, flags | O_CREAT | O_EXCL);
        if (fd < 0 && errno == EEXIST) fd = fwplat::open_named(name, flags | O_CREAT);
        *made = fd >= 0;
    }
    if (fd < 0) return nullptr;
    FILE* f = fdopen(fd, append ? "a" : "w");
    if (!f) {
        const int error = errno;
        if (*made) remove_if_empty(fd);
        ::close(fd);
        *made = false;
        errno = error;
    }
    return f;
}

int cut_run_output(FILE* f) {
    struct stat st;
    if (!f || f == stdout || fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
    return ftruncate(fileno(f), 0) == 0 ? 0 : errno;
}

void unmake_run_output(FILE* f) {
    if (!f || f == stdout) return;
    remove_if_empty(fileno(f));
    std::fclose(f);
}

namespace {

void remove_if_empty(int fd) {
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0) {
        // The file itself, where the name or its links led.
        char link[32];
        char path[PATH_MAX];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
        const ssize_t n = readlink(link, path, sizeof path - 1);
        struct stat at;
        if (n > 0) {
            path[n] = '\0';
            if (lstat(path, &at) == 0 && at.st_dev == st.st_dev && at.st_ino == st.st_ino)
                unlink(path);
        }
    }
}

}  // namespace

int close_run_file(FILE* f) {
    if (!f) return 0;
    errno = 0;
    int failed = std::ferror(f);
    if (f == stdin || f == stdout || f == stderr) {
        if (std::fflush(f) != 0) failed = 1;
        // A write that failed before a wait left only the stream's error
        // flag; the reason is the one kept then (a broken pipe is no I/O
        // error).
        if (failed && errno == 0) errno = fwplat::flush_error(f);
    } else if (std::fclose(f) != 0) {
        failed = 1;
    }
    return failed ? (errno ? errno : EIO) : 0;
}

namespace {

// A pipe without a name (the shell's "|") lives in the system's pipe file
// system, a FIFO in the folder that names it.
FileIdentity of_stat(const struct stat& st, const struct statfs* fs) {
    FileIdentity id;
    id.fifo = S_ISFIFO(st.st_mode) && fs && fs->f_type != PIPEFS_MAGIC;
    if (!S_ISREG(st.st_mode) && !id.fifo) return id;
    id.known = true;
    id.dev = st.st_dev;
    id.ino = st.st_ino;
    return id;
}

// The name of the file a name makes when opened to be made: the name
// itself, or the name at the end of the links it leads through.
std::string made_path(const char* name) {
    std::string path = name;
    for (int hops = 0; hops < 40; ++hops) {
        char target[PATH_MAX];
        const ssize_t n = readlink(path.c_str(), target, sizeof target - 1);
        if (n <= 0) break;
        target[n] = '\0';
        const size_t slash = path.rfind('/');
        path = target[0] == '/' || slash == std::string::npos ? std::string(target)
                                                              : path.substr(0, slash + 1) + target;
    }
    return path;
}

}  // namespace

FileIdentity identity_of_name(const char* name) {
    if (!name || !*name) return {};
    struct stat st;
    struct statfs fs;
    if (stat(name, &st) == 0) return of_stat(st, statfs(name, &fs) == 0 ? &fs : nullptr);
    if (errno != ENOENT) return {};
    // No file yet: the one it will make lies in its folder under its base
    // name.
    const std::string path = made_path(name);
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
    struct statfs fs;
    if (fd < 0 || fstat(fd, &st) != 0) return {};
    return of_stat(st, fstatfs(fd, &fs) == 0 ? &fs : nullptr);
}

bool same_file(const FileIdentity& a, const FileIdentity& b) {
    return a.known && b.known && a.dev == b.dev && a.ino == b.ino && a.made_as == b.made_as;
}

namespace {

// Whether two descriptors of this process share one open of a file, and so
// one offset.  The kernel says so (kcmp); where it will not (a kernel
// without it, a filter that forbids it), the offset tells: moved on one
// descriptor, it moves on the other only when they share it.  The offset
// is put back at once.
bool one_open(int fd_a, int fd_b) {
    const pid_t self = getpid();
    const long same = syscall(SYS_kcmp, self, self, KCMP_FILE, fd_a, fd_b);
    if (same >= 0) return same == 0;
    const off_t at = lseek(fd_a, 0, SEEK_CUR);
    if (at < 0 || lseek(fd_b, 0, SEEK_CUR) != at) return false;
    if (lseek(fd_a, at + 1, SEEK_SET) != at + 1) return false;
    const bool moved = lseek(fd_b, 0, SEEK_CUR) == at + 1;
    lseek(fd_a, at, SEEK_SET);
    return moved;
}

}  // namespace

bool one_file_at_two_places(int fd_a, int fd_b) {
    struct stat a, b;
    if (fstat(fd_a, &a) != 0 || fstat(fd_b, &b) != 0 || !S_ISREG(a.st_mode) ||
        !S_ISREG(b.st_mode) || a.st_dev != b.st_dev || a.st_ino != b.st_ino)
        return false;
    const int flags_a = fcntl(fd_a, F_GETFL);
    const int flags_b = fcntl(fd_b, F_GETFL);
    if (flags_a < 0 || flags_b < 0) return false;
    if ((flags_a & O_APPEND) && (flags_b & O_APPEND)) return false;
    // The flags belong to the open: flags that differ are two opens.
    return flags_a != flags_b || !one_open(fd_a, fd_b);
}
