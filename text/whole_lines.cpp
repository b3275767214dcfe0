#include "text/whole_lines.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "platform/platform.h"

int write_whole(int fd, const char* text, size_t n) {
    if (fd < 0) return EBADF;
    // A pipe takes what fits of a long write, and a stop while its reader is
    // slow would leave it half a line.
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode)) return fwplat::write_to_pipe(fd, text, n);
    while (n > 0) {
        const ssize_t done = ::write(fd, text, n);
        if (done < 0 && errno == EINTR) continue;
        if (done < 0) return errno != 0 ? errno : EIO;
        if (done == 0) return ENOSPC;
        text += done;
        n -= static_cast<size_t>(done);
    }
    return 0;
}

void WholeLines::start(FILE* f) {
    file_ = f;
    held_.clear();
    lines_ = 0;
    failed_ = 0;
    // A block and the longest text a writer gives at once fit without a
    // second allocation.
    if (f != nullptr && held_.capacity() < 2 * kBlock) {
        try {
            held_.reserve(2 * kBlock);
        } catch (const std::bad_alloc&) {
            // Held in what there is.
        }
    }
}

int WholeLines::add(const char* text, size_t n) {
    if (file_ == nullptr || n == 0 || failed_ != 0) return failed_;
    try {
        held_.append(text, n);
    } catch (const std::bad_alloc&) {
        const int error = write_all();
        return error != 0 ? error : write_whole(fileno(file_), text, n);
    }
    if (const void* end = memrchr(text, '\n', n))
        lines_ = held_.size() - n + static_cast<size_t>(static_cast<const char*>(end) - text) + 1;
    return held_.size() >= kBlock ? write_lines() : 0;
}

int WholeLines::write_out(size_t n) {
    if (file_ == nullptr || n == 0 || failed_ != 0) return failed_;
    const int error = write_whole(fileno(file_), held_.data(), n);
    if (error != 0) {
        held_.clear();
        lines_ = 0;
        failed_ = error;
        return error;
    }
    held_.erase(0, n);
    lines_ = lines_ > n ? lines_ - n : 0;
    return 0;
}
