// Opening the run's input and output files by the names the settings hold.
//
// The console name "CON" (any case) means the console: standard input for
// reading, standard output for writing.  No file of that name is ever
// created.  Streams returned for the console are never closed by
// close_run_file.
#pragma once

#include <cstdio>

// fopen with the console mapped; NULL (errno set) when a real file cannot
// be opened.  A mode starting with 'r' maps the console to stdin, any other
// mode to stdout.
FILE* open_run_file(const char* name, const char* mode);

// Closes a stream from open_run_file; the standard streams are only
// flushed.  NULL is accepted.  Returns 0, or an error number when a write
// to the stream or its closing failed.
int close_run_file(FILE* f);
