// File and memory wrappers and the file copy.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"
#include "text/util.h"

// A null name gives -1 without calling the platform opener; otherwise the handle or -1 comes from
// fwplat::open_named.
int fw_misc_file_open(const char* name, int flags) {
    if (name == nullptr) return -1;
    return fwplat::open_named(name, flags);
}

int fw_misc_file_create(const char* name) {
    if (name == nullptr) return -1;
    // An existing file is emptied by O_TRUNC; the 0666 mode is narrowed by the process umask.
    return ::open(name, O_RDWR | O_CREAT | O_TRUNC, 0666);
}

int fw_misc_file_close(int handle) { return ::close(handle); }

int fw_misc_file_read(int handle, void* buffer, unsigned count) {
    return static_cast<int>(::read(handle, buffer, count));
}

int fw_misc_file_write(int handle, const void* buffer, unsigned count) {
    return static_cast<int>(::write(handle, buffer, count));
}

long fw_misc_file_lseek(int handle, long offset, int origin) {
    return static_cast<long>(::lseek(handle, offset, origin));
}

// Moving by 0 from the current position returns that position, or -1 when the handle cannot seek.
long fw_misc_file_tell(int handle) { return static_cast<long>(::lseek(handle, 0, SEEK_CUR)); }

FILE* fw_misc_file_fopen(const char* name, const char* mode) {
    if (name == nullptr || mode == nullptr) return nullptr;
    return fwplat::fopen_named(name, mode);
}

// A null stream gives EOF instead of reaching fclose.
int fw_misc_file_fclose(FILE* stream) { return stream ? std::fclose(stream) : EOF; }

int fw_misc_file_fseek(FILE* stream, long offset, int origin) {
    return std::fseek(stream, offset, origin);
}

long fw_misc_file_ftell(FILE* stream) { return std::ftell(stream); }

int fw_misc_file_unlink(const char* name) { return ::unlink(name); }

int fw_misc_file_rename(const char* from, const char* to) { return std::rename(from, to); }

int fw_misc_flflush(FILE* stream) { return fwplat::write_through(stream); }

int16_t fw_misc_not_empty_file(const char* name) {
    struct stat st;
    // A null name or a failed stat both give -1, so a file that cannot be examined reads as
    // missing.
    if (name == nullptr || ::stat(name, &st) != 0) return -1;
    return st.st_size > 0 ? 1 : 0;
}

int fw_misc_file_copy(const char* source, const char* destination) {
    int in = fw_misc_file_open(source, O_RDONLY);
    if (in < 0) return errno;
    int out = fw_misc_file_create(destination);
    if (out < 0) {
        // errno is saved before close, which may overwrite it.
        int err = errno;
        ::close(in);
        return err;
    }

    // A smaller buffer still copies; only none at all gives up.
    size_t size = 16384;
    // The buffer shrinks in 2048-byte steps (16384, 14336, …, 2048); when even 2048 bytes fail,
    // size drops to 0, buf stays null and the copy ends with ENOMEM.
    char* buf = nullptr;
    while (size >= 2048 && (buf = static_cast<char*>(std::malloc(size))) == nullptr) size -= 2048;

    int err = 0;
    if (buf == nullptr) {
        err = ENOMEM;
    } else {
        for (;;) {
            // A read of 0 is the end of the source, the only normal way out of the loop.
            ssize_t got = ::read(in, buf, size);
            if (got == 0) break;
            if (got < 0) {
                err = errno;
                break;
            }
            ssize_t done = 0;
            // A write may take fewer bytes than asked, so the rest is written again from buf +
            // done; a write of 0 is reported as EIO so the loop cannot spin forever.
            while (done < got) {
                ssize_t put = ::write(out, buf + done, static_cast<size_t>(got - done));
                if (put <= 0) {
                    err = put < 0 ? errno : EIO;
                    break;
                }
                done += put;
            }
            if (err) break;
        }
        std::free(buf);
    }

    ::close(out);
    ::close(in);
    // Any error, ENOMEM included, removes the partly written destination.
    if (err) ::unlink(destination);
    return err;
}

void* fw_misc_calloc(size_t count, size_t size) { return std::calloc(count, size); }

void* fw_misc_malloc(size_t size) { return std::malloc(size); }

void* fw_misc_realloc(void* block, size_t size) { return std::realloc(block, size); }

void fw_misc_free(void* block) { std::free(block); }

// A null text gives null without calling strdup.
char* fw_misc_strdup(const char* text) { return text ? ::strdup(text) : nullptr; }
