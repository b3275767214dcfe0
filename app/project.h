// Project files: a whole configuration of the program in one file.
//
// Layout (little-endian, offsets in bytes).  Header, 176 bytes:
//
//     0  20  signature "FW Project 2.50 " padded with zero bytes
//    20  30  subject name, English, zero-terminated
//    50  30  subject name, Russian (code page 1251), zero-terminated
//    80   1  0x1A
//    81   1  kind byte (the writer's first argument; not read)
//    82   2  version 0x0250; any other value is refused (205)
//    84   4  stamp value
//    88  82  prompt line, at most 81 characters, byte 169 always zero
//   170   4  file length
//   174   2  checksum: 16-bit sum of bytes 0..169 (not compared on reading)
//
// Body, from offset 176 to the end of the file:
//
//     0   2  body signature 0xCACE; a body without it is refused (202)
//     2   2  e: length of the strings area, terminators included
//     4   4  input position (meaningful when save_input is set)
//     8 6271 the settings record, its four pointer slots written as 0; so
//            are the run's counters and times (chars_counted to
//            elapsed_seconds), which a run reading the file keeps its own of
//  6279   e  strings area: "\n-C", the direction in capitals, a blank and
//            the dictionary list "name:priority;name:priority", NUL; then,
//            when save_input is set, the last input line, NUL
//  6279+e 2  two zero bytes
//
// A project has moved when the project name stored in its settings has the
// file name of the file read but another folder.  The program's own
// directories are then those of the running program; paths that lay in the
// project's old folder (dictionary paths, the dictionary list, the input
// name) or in its old dictionary folder follow to the new ones; a
// dictionary path elsewhere keeps its file name in the program's folder.
//
// The file is read and written field by field at these offsets.  A body
// whose structure does not hold (strings area beyond the body, names
// without their terminator, values outside the ranges the options accept)
// is refused whole with 202 and nothing of it is applied.
#pragma once

#include <cstddef>
#include <cstdint>

// Result codes of the project reader and writer (also kept in
// CEngine::project_error).
constexpr short kProjectOk = 0;
constexpr short kProjectFileError = 195;  // cannot open, or a write failed
constexpr short kProjectNoMemory = 196;
constexpr short kProjectBadFile = 202;  // too short, too long, wrong kind, unsound body
constexpr short kProjectBadVersion = 205;

constexpr size_t kProjectHeaderSize = 176;
constexpr char kProjectSignature[] = "FW Project 2.50 ";  // 16 characters
constexpr size_t kProjectSignatureLength = 16;
constexpr uint16_t kProjectVersion = 0x0250;
constexpr uint16_t kProjectBodySignature = 0xCACE;

// Header offsets.
constexpr size_t kProjectOffSubjectEn = 20;
constexpr size_t kProjectOffSubjectRu = 50;
constexpr size_t kProjectSubjectField = 30;
constexpr size_t kProjectOffEof = 80;
constexpr size_t kProjectOffKind = 81;
constexpr size_t kProjectOffVersion = 82;
constexpr size_t kProjectOffStamp = 84;
constexpr size_t kProjectOffPrompt = 88;
constexpr size_t kProjectPromptMax = 81;  // characters; byte 169 stays zero
constexpr size_t kProjectOffLength = 170;
constexpr size_t kProjectOffChecksum = 174;
constexpr size_t kProjectChecksummed = 170;  // bytes 0..169

// Body offsets.
constexpr size_t kProjectBodyOffStringsLength = 2;
constexpr size_t kProjectBodyOffInputPosition = 4;
constexpr size_t kProjectBodyOffSettings = 8;
constexpr size_t kProjectBodyOffStrings = 6279;
// The dictionary list inside the strings area: after "\n-C", four
// direction characters and a blank.
constexpr size_t kProjectStringsDirection = 3;
constexpr size_t kProjectStringsList = 8;
// A body is the fixed part, the strings area and two zero bytes.
constexpr size_t kProjectBodyFixed = 6281;
constexpr size_t kProjectBodyMax = kProjectBodyFixed + 0xFFFF;

// The body buffer while a project is read or written.
struct ProjectBody {
    size_t size = 0;           // bytes of the body
    uint8_t* bytes = nullptr;  // size + 1 bytes, owned
};

// The process-wide stamp: 0 until a project with a non-zero stamp value
// has been read; while it is 0 every project read replaces the prompt.
extern int32_t project_stamp;

// The 16-bit sum of header bytes 0..169.
uint16_t ProjectHeaderChecksum(const uint8_t* header);
// 1 when the checksum stored at 174 equals the sum, else 0.
short CheckProjectHeader(const uint8_t* header);

// Gives `out` (a path of at most out_size - 1 characters) the extension
// `extension` (without its dot): when out already has it (any case) it is
// only upper-cased; otherwise out := base ("UNTITLED.OUT" when base is
// "UNTITLED" or "*.*") with its extension replaced or appended.  Only the
// file-name part is upper-cased: directories keep their case.
void MakeFileName(const char* base, char* out, const char* extension, size_t out_size = 260);

// 1 when the file name of `name` has the extension PRO in any case.
bool IsProjectFileName(const char* name);
