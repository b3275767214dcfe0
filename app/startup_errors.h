// A start-up step that fails because a file it needs is missing or cannot
// serve names the file here; main then reports that file, with its reason,
// instead of "No memory".
#pragma once

// Keeps the first name noted (cut to 259 characters) and the C library
// error number of the failed open, or, for a file that opened but cannot
// serve, what is wrong with it.
void note_missing_file(const char* path, int error_number, const char* reason = nullptr);

// The name noted, or nullptr; its error number, and its reason (nullptr
// when the error number says it).
const char* missing_file();
int missing_file_error();
const char* missing_file_reason();

// Forgets the note (for tests that start several engines).
void clear_missing_file();
