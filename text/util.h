// Small helpers that the rest of the engine uses instead of calling the C
// library directly: the listing header of a run, console message and
// question boxes, number conversion with error messages, file-name helpers,
// thin wrappers around the C library's file and memory functions, a file
// copy and a few string helpers.  Nothing here keeps state.
//
// Buffers: every function that writes into a caller's buffer either takes
// the buffer's size or states the size it relies on.  Copies are cut at the
// buffer's end, never run past it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// Size of a path or name buffer (name, directory, extension parts included).
constexpr size_t kPathMax = 260;

// ---- listing header ----

// The header line holds 72 columns, a line feed in the last of them and NUL.
constexpr size_t kHeaderColumns = 72;
constexpr size_t kHeaderLineSize = kHeaderColumns + 1;

// Builds the run's listing header in `line` (REQUIRES: kHeaderLineSize
// bytes): the input file's name and extension in capitals from column 1,
// the output file's after one blank (when output_name is not null), and the
// current local date and time ("Dec 12 18:09:53 2026\n") ending at column
// 72.  Names that would reach the date are cut.  Returns line.
char* init_header(char* line, const char* input_name, const char* output_name);

// ---- console boxes: texts go to the error stream ----

// Writes "\n<text>\n".
void msg_box(const char* text);

// Answers of the question boxes.
constexpr int16_t kBoxYes = 6;
constexpr int16_t kBoxCancel = 2;
constexpr int16_t kBoxNo = 7;

// Writes "\n<text> >" and waits for one key without echo (platform key
// read): Y or y gives kBoxYes, C or c kBoxCancel, anything else (an
// extended key, or no console at all) kBoxNo.
int16_t MsgBox(const char* text);

// As MsgBox, with "\n<caption> - <text> >".  `buttons` is not used.
int16_t Message_Box(const char* text, const char* caption, int16_t buttons);

// ---- numbers ----

// The first two characters read as a hexadecimal byte; 0 when either is not
// a hexadecimal digit (or the text is null or shorter).
unsigned char hex_to_byte(const char* text);

// Decimal text, or hexadecimal after a leading '$'.  Every character
// counts: leading zeros are the same number, however many there are.  Each
// character before the first blank that is not a digit of the base is
// reported with msg_box ("Error: Invalid decimal digit %c." or
// "Error: Invalid hexadecimal digit %c."); the conversion still goes on and
// yields what the C library reads up to the first character it cannot use.
// A number beyond 32 bits saturates at INT32_MAX (INT32_MIN below), in
// either base: $100000002 reads as 4294967298 does.  convert_number keeps
// the low 16 bits of that value.  0 for a null text.
int16_t convert_number(const char* text);
int32_t convert_lnumber(const char* text);

// ---- file names ----

// Splits a path into directory, name and extension.  The directory is
// everything before the last '/', '\' or ':' (none looked for in the first
// character); the name is the rest up to its last dot, including that
// separator, at most 8 characters; the extension is what follows the dot.
// Without a dot the name is the whole rest and the extension empty.  Each
// output may be null; those given hold kPathMax bytes.  Returns the length
// of the name written.
int16_t split_path(const char* path, char* dir, char* name, char* ext);

// Appends '/' to a directory unless it already ends with '/' or '\'; an
// empty text becomes "/".  REQUIRES: room for one more character.  The
// second form leaves a directory that has no room for the separator (within
// `size` bytes) unchanged.  Returns dir.
char* set_pathsep(char* dir);
char* set_pathsep(char* dir, size_t size);

// Copies `name` into `dest` (cut to size - 1 characters) and puts `ext`
// (which begins with its own dot) in place of the file name's last dot and
// what follows it, or appends it when the file name has no dot.  Dots in
// the directory part are left alone.  Returns the position of the new
// extension in dest when a dot was replaced, else dest.
char* SetExt(char* dest, const char* name, const char* ext, size_t size = kPathMax);

// The part of the path after its last '\'; when there is none, after its
// last '/'; then after its last ':'; else the whole path.  Null for null.
const char* GetFileName(const char* path);
char* GetFileName(char* path);

// The last dot of the file name part, or null when it has none.
const char* GetExt(const char* path);
char* GetExt(char* path);

// 1 when the text holds '*' or '?', else 0 (also for null).
int16_t HasWildCards(const char* text);

// The console bell at the end of a run (-B); does nothing.
void beep();

// ---- files: the C library's calls under the engine's names ----

// Handle or -1.  flags are open(2) flags; 0 opens read-only.  Opened as
// fwplat::open_named opens (a FIFO waits for its other end only until a stop
// signal), as is the stream of fw_misc_file_fopen.
int fw_misc_file_open(const char* name, int flags);
// Created or truncated, read-write, permissions rw for everyone (umask).
int fw_misc_file_create(const char* name);
int fw_misc_file_close(int handle);
int fw_misc_file_read(int handle, void* buffer, unsigned count);
int fw_misc_file_write(int handle, const void* buffer, unsigned count);
long fw_misc_file_lseek(int handle, long offset, int origin);
long fw_misc_file_tell(int handle);
FILE* fw_misc_file_fopen(const char* name, const char* mode);
int fw_misc_file_fclose(FILE* stream);
int fw_misc_file_fseek(FILE* stream, long offset, int origin);
long fw_misc_file_ftell(FILE* stream);
int fw_misc_file_unlink(const char* name);
int fw_misc_file_rename(const char* from, const char* to);

// Flushes the stream and pushes its data through to the disk.  0 on success.
int fw_misc_flflush(FILE* stream);

// 1 when the file exists and is not empty, 0 when it is empty, -1 when it
// does not exist (or cannot be examined).
int16_t fw_misc_not_empty_file(const char* name);

// Copies a file.  0, or the C library's error number of the failing step;
// the destination is removed after a failed read or write.  ENOMEM when no
// copy buffer can be had.
int fw_misc_file_copy(const char* source, const char* destination);

// ---- memory: always freed with fw_misc_free ----
void* fw_misc_calloc(size_t count, size_t size);
void* fw_misc_malloc(size_t size);
void* fw_misc_realloc(void* block, size_t size);
void fw_misc_free(void* block);
// An allocated copy, or null (also for a null text).
char* fw_misc_strdup(const char* text);

// ---- strings ----

// Appends text to dest with every line end made CR LF: CR LF is copied, a
// lone LF becomes CR LF, a lone CR is dropped.  Returns the position of the
// NUL.  The first form REQUIRES room in dest; the second keeps the whole of
// dest within `size` bytes (a CR LF is never cut in half).
char* strcatrn(char* dest, const char* text);
char* strcatrn(char* dest, const char* text, size_t size);

// The ending's length when the first `length` characters of word end with
// it (case counts; isiflex: ASCII letters in either case), else 0 (also for
// an empty ending, a length shorter than the ending and null arguments).
// The word's NUL is not looked for: length is the caller's.
int16_t isflex(const char* word, int16_t length, const char* ending);
int16_t isiflex(const char* word, int16_t length, const char* ending);

// Puts prefix in front of text, in place, and returns text.  The result is
// cut to size - 1 characters (text's buffer holds `size` bytes; at most 256
// count, the width of the work copy).
char* insfst(char* text, const char* prefix, size_t size = 256);
