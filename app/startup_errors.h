// A start-up step that fails because a file it needs is missing names the
// file here; main then reports that file instead of "No memory".
#pragma once

// Keeps the first name noted (cut to 259 characters) and the C library
// error number of the failed open.
void note_missing_file(const char* path, int error_number);

// The name noted, or nullptr; and its error number.
const char* missing_file();
int missing_file_error();

// Forgets the note (for tests that start several engines).
void clear_missing_file();
