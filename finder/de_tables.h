// The German finder's ending table and flexion lists (data in
// de_tables.cpp, kept by hand; tests/finder checks their counts and rows).
#pragma once

#include <cstdint>

// One row of the ending table: one or more endings separated by blanks,
// tried in turn; the class code followed by the tense, number and cases
// digits; further attributes (none here); the row's index.
struct DeEndingRow {
    const char* endings;
    const char* attrs;
    const char* extra;
    int16_t index;
};

constexpr int kMaxFlexions = 9;

// Texts that may follow a stem in a headword, for the ending classes in
// `classes`; index 0 means "any index not listed before".
struct DeFlexionRow {
    const char* classes;
    int16_t index;
    int16_t count;
    const char* flexions[kMaxFlexions];
};

extern const DeEndingRow de_ending_table[];
extern const int de_ending_count;
extern const DeFlexionRow de_flexion_table[];
extern const int de_flexion_count;

// The flexion row for an ending class and index, or null.
const DeFlexionRow* de_find_flexions(unsigned char ending_class, int16_t index);
