// Opening the run's input and output files by the names the settings hold.
//
// The console name "CON" (any case) means the console: standard input for
// reading, standard output for writing.  No file of that name is ever
// created.  Streams returned for the console are never closed by
// close_run_file.  Files are opened as fwplat::open_named opens them: a
// FIFO with nobody at its other end waits only until a stop signal.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>

// fopen with the console mapped; NULL (errno set) when a real file cannot
// be opened.  A mode starting with 'r' maps the console to stdin, any other
// mode to stdout.
FILE* open_run_file(const char* name, const char* mode);

// The run's output, opened for writing at its end (append) or from its
// start, and made when there is no file of that name yet (also through a
// link that leads nowhere yet).  What the file holds is not cut here, so
// that it can be compared with the input before anything is lost: see
// cut_run_output.  *made says whether this call made the file.  The console
// name gives stdout.
FILE* open_run_output(const char* name, bool append, bool* made);

// Cuts an output opened from its start to nothing (a regular file only):
// 0, or the error number.
int cut_run_output(FILE* f);

// Closes an output that open_run_output made, and removes the file again,
// where its name or link led, when it is still empty: a refused run leaves
// no file behind.
void unmake_run_output(FILE* f);

// Closes a stream from open_run_file; the standard streams are only
// flushed.  NULL is accepted.  Returns 0, or an error number when a write
// to the stream or its closing failed.
int close_run_file(FILE* f);

// Which file a name or an open descriptor stands for, so that two roles of a
// run (the input, the output, a log, a standard stream) can be told to be
// one file whatever names, links or redirections lead to it.
struct FileIdentity {
    bool known = false;
    bool fifo = false;  // a FIFO (a named pipe)
    dev_t dev = 0;      // the file's, or for a name not yet made its folder's
    ino_t ino = 0;
    std::string made_as;  // a name not yet made: its base name, else empty
};

// The file a name leads to: an existing regular file or FIFO by device and
// inode; a name with no file yet by the folder and base name of the file it
// will make, after the links that lead there (a link to a file not yet made
// makes that file).  Anything else (a folder, a device, a pipe made by the
// shell's "|") is unknown and never the same as another.
FileIdentity identity_of_name(const char* name);

// The regular file or FIFO open on fd; unknown for anything else.
FileIdentity identity_of_descriptor(int fd);

bool same_file(const FileIdentity& a, const FileIdentity& b);

// Whether two descriptors write one regular file at two places: the file
// opened twice (`>f 2>f`), each open with an offset of its own, so that
// each writes over the other's text.  Descriptors that share one open
// (`>f 2>&1`) write at one place, and two opens that both append
// (`>>f 2>>f`) write at the file's end whatever their places: neither loses
// a byte.
bool one_file_at_two_places(int fd_a, int fd_b);
