// The dictionary writer: builds a complete dictionary file (header, body
// sorted in section order, prefix index, letter table, checksum) from entry
// lines "headword*data".  The engine only reads dictionaries; this writer
// makes the test fixtures and the sample dictionaries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct DictWriterOptions {
    std::string language = "EN";  // at most 4 characters
    char kind = 'C';
    int alphabet = 26;         // 26, 32 or 43
    int depth = 3;             // 2 or 3
    uint16_t version = 0x210;  // above 0x210 the letter table is written
    std::string short_name;    // at most 8 bytes kept
    std::string description;   // at most 40 bytes kept
    uint8_t property = 0;
    int32_t stored_time = 0;
    // Refuse headwords longer than a search accepts and lines too long for
    // one read block.  Tests switch this off to build such files on purpose.
    bool check_lengths = true;
};

// Builds the file image.  Empty lines and lines starting with '#' are
// skipped; a trailing CR is dropped.  False, with a message naming the
// line, when a line has no '*', an empty headword, or a headword that
// cannot be looked up in the chosen language and alphabet.
bool dictwriter_build(const std::vector<std::string>& lines, const DictWriterOptions& options,
                      std::vector<unsigned char>* image, std::string* error);

// dictwriter_build, then writes the image to path.
bool dictwriter_write_file(const std::vector<std::string>& lines, const DictWriterOptions& options,
                           const std::string& path, std::string* error);
