// First table of grammar pass 3, walked over the words.
// Rows are kept by hand, duplicates and oddities included;
// tests/parser/grammar_tables_test.cpp reads them against the rows listed in
// tests/parser/listings/grammar3_rules.txt.
// Bytes above 0x7F are code page 866 class letters.  The row number is given
// after each row.
#include "parser/grammar_tables.h"

// clang-format off
const ParseRule grammar3_rules[grammar3_rule_count + 1] = {
    {"[ZGA][VXUxY][VEeu]", nullptr, 3},  // 0
    {"H<A>N~N", nullptr, 4},  // 1
    {"AA", nullptr, 5},  // 2
    {"[JD]\x81", nullptr, 11},  // 3
    {"DB[YV]", nullptr, 12},  // 4
    {"X<K>B", nullptr, 7},  // 5
    {"XdBV", " DU", 6},  // 6
    {"~MX<KD>B[VXY]", "@ $U", 0},  // 7
    {"&A[,C]E", nullptr, 8},  // 8
    {"A&N", nullptr, 9},  // 9
    {"&O", nullptr, 10},  // 10
    {"*[eE]", nullptr, 13},  // 11
    {"PV", nullptr, 14},  // 12
    {"AbV", nullptr, 15},  // 13
    {"[XA]`one`[;Jj,Pp*]", nullptr, 16},  // 14
    {"*`one`U", nullptr, 17},  // 15
    {"N", nullptr, 18},  // 16
    {"NEN", "@A", 20},  // 17
    {"[AdD]s", nullptr, 24},  // 18
    {"\x81<dD>O", nullptr, 25},  // 19
    {"\x83<dD>O", nullptr, 26},  // 20
    {"R<dDx>Y[TAOSHIN]", nullptr, 27},  // 21
    {"rDy", nullptr, 28},  // 22
    {"rDx", nullptr, 29},  // 23
    {"V<bV>D", nullptr, 38},  // 24
    {"D<R>V", nullptr, 39},  // 25
    {"[P*]N&NN*", nullptr, 30},  // 26
    {"~NNH[AN]N~[AN]", nullptr, 31},  // 27
    {"VP<wP>,D,", nullptr, 32},  // 28
    {"X<dDK>`present`", nullptr, 34},  // 29
    {"[NA]-[N?]N", nullptr, 36},  // 30
    {"NNT<AO>N", nullptr, 41},  // 31
    {"x<KD>X", nullptr, 21},  // 32
    {"Q[RS\x89]V<$>\x8F", "q", 0},  // 33
    {"x<KkDd,>V", nullptr, 45},  // 34
    {nullptr, nullptr, 0},
};
// clang-format on
