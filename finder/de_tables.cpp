// The German finder's ending table and flexion lists, kept by hand;
// tests/finder checks their counts and rows.
#include "finder/de_tables.h"

// Each row gives blank-separated endings, the class code with its tense, number and cases digits,
// no further attributes, and an index; "ing" has two rows, told apart by index 3 and 4.
const DeEndingRow de_ending_table[] = {
    {"est", "d2", nullptr, 3}, {"al", "d2", nullptr, 2}, {"ally", "d2", nullptr, 4},
    {"'s", "a2", nullptr, 2},  {"et", "a2", nullptr, 2}, {"t", "a2", nullptr, 2},
    {"ly", "D", nullptr, 2},   {"d", "E", nullptr, 1},   {"ed", "E", nullptr, 2},
    {"ing", "g", nullptr, 3},  {"ing", "g", nullptr, 4}, {"s", "z", nullptr, 1},
    {"es", "z", nullptr, 2},   {"er", "a1", nullptr, 2}, {"sses", "n002", nullptr, 3},
};
// Must equal the 15 rows above.
const int de_ending_count = 15;

// An index-0 row stands for any index not listed before it, so each class's numbered rows come
// first, as "z" 3 and 4 precede "z" 0. `count` says how many of the nine flexion slots are used.
const DeFlexionRow de_flexion_table[] = {
    {"AVZ", 0, 3, {"", "ees", "s"}},
    {"Gg", 0, 4, {"", "ing", "e", "d"}},
    {"N", 2, 5, {"", "nis", "in", "'s", "s"}},
    {"a", 2, 3, {"", "e", "en"}},
    {"a", 0, 9, {"", "et", "st", "est", "t", "en", "ned", "n", "er"}},
    {"d", 0, 9, {"", "et", "st", "est", "t", "en", "ned", "n", "er"}},
    {"n", 3, 3, {"\xE1", "ss", "s"}},
    {"n", 0, 2, {"s", "es"}},
    {"z", 3, 4, {"", "e", "en", "n"}},
    {"z", 4, 6, {"", "t", "te", "ten", "en", "n"}},
    {"z", 0, 3, {"", "en", "n"}},
};
// Must equal the 11 rows above.
const int de_flexion_count = 11;
