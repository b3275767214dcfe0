// Text written to a file in whole lines, so that runs appending to one file
// side by side never tear each other's lines: each write(2) ends at a line
// end, and a file opened for appending (O_APPEND) puts it at the file's end
// whole.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// Writes n bytes to fd, going on after a write cut short (a full disk, a
// signal); 0, or the error number of the write that failed.  A pipe or FIFO
// is written in pieces that leave its reader whole lines at a stop
// (fwplat::write_to_pipe).
int write_whole(int fd, const char* text, size_t n);

// Text for a file, held until a line of it ends.  What is held is written
// once it reaches a block, up to its last line end, in one write: a line
// longer than a block is held (and so written) whole.  Where memory runs
// out, what is held and the text go out as they stand, and nothing is lost.
class WholeLines {
  public:
    // The file written, or nullptr.
    FILE* file() const { return file_; }
    // Starts writing f's descriptor (nullptr: none); what was held is
    // dropped.
    void start(FILE* f);

    // Adds n bytes; 0, or the error number of a write that failed (the
    // text held is then dropped, and so is every text added after it: the
    // file keeps the lines written before the failure).
    int add(const char* text, size_t n);
    // Writes the whole lines held.
    int write_lines() { return write_out(lines_); }
    // Writes everything held, a last line without its line end too.
    int write_all() { return write_out(held_.size()); }

  private:
    static constexpr size_t kBlock = 65536;

    int write_out(size_t n);

    FILE* file_ = nullptr;
    std::string held_;
    size_t lines_ = 0;  // the bytes held up to the last line end
    int failed_ = 0;    // the error of the write that failed, if one did
};
