// First table of grammar pass 1, walked over the words, and the table of the
// question transform, which holds only its end entry.
// Rows are kept by hand, duplicates and oddities included;
// tests/parser/grammar_tables_test.cpp reads them against the rows listed in
// tests/parser/listings/grammar1_rules.txt.
// Bytes above 0x7F are code page 866 class letters.  The row number is given
// after each row.
#include "parser/grammar_tables.h"

// clang-format off
const ParseRule grammar1_rules[grammar1_rule_count + 1] = {
    {"\"NV\"", "\"NN", 0},  // 0
    {",N,[TP]", nullptr, 1},  // 1
    {"~[ ],D,", nullptr, 4},  // 2
    {"[IH][NZ]Z", ".NN", 13},  // 3
    {"[XPp]`those`P", ". ", 0},  // 4
    {"E`low`P", "@D", 0},  // 5
    {"[NRS]E", "@V", 0},  // 6
    {"TNVY", "@AN", 0},  // 7
    {"SXg", "@@N", 0},  // 8
    {"`to`[Vue]", "B", 0},  // 9
    {"[XVue]`empty`", "@d", 0},  // 10
    {"X<DdKk>[VugG][PQ]", "@$N", 0},  // 11
    {"NN", "A", 0},  // 12
    {"OZ", "@N", 0},  // 13
    {"[Y\x93]B", nullptr, 9},  // 14
    {"`and`", "P", 0},  // 15
    {"[VEue]`back`", "D", 0},  // 16
    {"PZZ", "@AN", 0},  // 17
    {"X`smart`", "@A", 0},  // 18
    {"X<DdKk>V", "@$G", 0},  // 19
    {"`smart`N", "A", 0},  // 20
    {"L[SO]A", "@@N", 0},  // 21
    {"[IH]VNV", "@NEN", 0},  // 22
    {"[IH]NVP", "@ANP", 0},  // 23
    {"[ZV]S", "N", 0},  // 24
    {"[TOSXY]NN", "@A", 0},  // 25
    {"h[,*]", nullptr, 7},  // 26
    {"PA", nullptr, 10},  // 27
    {"PA", "@K", 0},  // 28
    {"[PTOS]<A>[ZN]", nullptr, 12},  // 29
    {"[RNSO]<dDKkA>[VEueZ]", nullptr, 14},  // 30
    {"[XY]<dDKk>[VEueh]", nullptr, 20},  // 31
    {"NF", nullptr, 22},  // 32
    {"[ZN]<Dd>[ZN]", nullptr, 23},  // 33
    {"`i`[VF]", nullptr, 24},  // 34
    {"`do`[VF]", nullptr, 24},  // 35
    {"`does`[VF]", nullptr, 25},  // 36
    {"`doesn't`[VF]", nullptr, 25},  // 37
    {"`we`[VFhE]", nullptr, 30},  // 38
    {"`you`[VF]", nullptr, 30},  // 39
    {"N", nullptr, 42},  // 40
    {"[NR][VFh]", nullptr, 44},  // 41
    {"`i`[xXYU]", nullptr, 48},  // 42
    {"`he`[VxXYU]", nullptr, 49},  // 43
    {"`she`[VxXYU]", nullptr, 49},  // 44
    {"`it`[VxXYU]", nullptr, 49},  // 45
    {"`we`<FDd>[xXYU]", nullptr, 50},  // 46
    {"`you`[xXYU]", nullptr, 50},  // 47
    {"`they`[xXYU]", nullptr, 50},  // 48
    {"`to`[UXx]<kKd>V", nullptr, 51},  // 49
    {"[NR][XY][ZVeu]", nullptr, 53},  // 50
    {"[NR]<DdPXO>N", nullptr, 54},  // 51
    {"[NR]X", nullptr, 55},  // 52
    {"[NA]N", nullptr, 57},  // 53
    {"[NR]<DdKkA>V", nullptr, 58},  // 54
    {"[ADd][ADd]", nullptr, 59},  // 55
    {"[NRS]<DdPXO>N", nullptr, 60},  // 56
    {"X<IH>N", nullptr, 61},  // 57
    {"[NR]Y", nullptr, 62},  // 58
    {"N`of`N", nullptr, 64},  // 59
    {"[NRS]X", nullptr, 65},  // 60
    {"[NRS]X", nullptr, 66},  // 61
    {"X<$>[,;C]<C>SX", nullptr, 16},  // 62
    {"xY<K>U", "  ", 37},  // 63
    {"[xY]<K>U", " ", 37},  // 64
    {"[Ux]YE", "  V", 37},  // 65
    {"xXB", nullptr, 47},  // 66
    {",`say`,", "@D", 0},  // 67
    {"X`all`[dDA]", "@D", 0},  // 68
    {"X[RN]\x84", "P", 0},  // 69
    {"~XGCG[,*{(]", ".N&N", 0},  // 70
    {"~XG<w,Ddf>[UxXYVE]", ".N", 3},  // 71
    {"[gQ]G", ".N", 0},  // 72
    {"NG[,C]G", "@F", 0},  // 73
    {"N[Ddf]G", "@DF", 0},  // 74
    {"~VAG[,C*:JPp]", "@@N", 0},  // 75
    {"[^:TOPp]<DdfA\x8E" "E>G", nullptr, 2},  // 76
    {"EZCG[P*;:]", "AN&", 0},  // 77
    {"B<\"'>Z", nullptr, 8},  // 78
    {"[bBU]<kKdD>Z", ".$V", 0},  // 79
    {"[UB]\xA2", ".V", 0},  // 80
    {"bG", "@V", 0},  // 81
    {"`seem`[dD]B[VXY]", "X", 0},  // 82
    {"X<dDK>[AdD]B[VXY]", nullptr, 18},  // 83
    {"[NZ]AB[VXY]", nullptr, 15},  // 84
    {"MZ[TO]", "@V", 0},  // 85
    {"ZM", "V", 0},  // 86
    {"*<Ddfk>Z[,C]<dDK>V", "@$V", 0},  // 87
    {"[*;]YM[Eu]", nullptr, 26},  // 88
    {"`of the`<A>N", nullptr, 27},  // 89
    {"^<Ddf>E[TO]<A\x8EN#?wIH>*", "@$V", 0},  // 90
    {"V<Ddf>[,C]<CdD>E", nullptr, 30},  // 91
    {"V,Z,", "@@V", 0},  // 92
    {"\x93", "Y", 0},  // 93
    {"VSZ", "@ON", 0},  // 94
    {",T<A\x8EONPC>[UVXY]", ";", 0},  // 95
    {",CN^", ";", 0},  // 96
    {"p_E", "J e", 0},  // 97
    {"`as`<dD>E[,;PBd*]", nullptr, 33},  // 98
    {"J<dDK>E<Ddf>[V,CPpBd*]", nullptr, 33},  // 99
    {"J<dD>E<Ddf>[,C]AP", nullptr, 34},  // 100
    {"e<Ddf>CE", "@$Ce", 0},  // 101
    {"ECA", "e", 0},  // 102
    {",E<dD>`as`", nullptr, 35},  // 103
    {"^<Dd>E[JQP]", nullptr, 35},  // 104
    {"S[-e]", "O", 0},  // 105
    {"Z[&-]", "N", 0},  // 106
    {"[;&-]Z", ".N", 0},  // 107
    {"G[*:;|{}()]", "N", 0},  // 108
    {"VG", "@N", 3},  // 109
    {"[^TOp]<DdfA\x8E" "E>G", nullptr, 2},  // 110
    {"GJ", "N", 5},  // 111
    {"TN", "N", 6},  // 112
    {"OG", nullptr, 2},  // 113
    {"G[,C]<CA>N", nullptr, 2},  // 114
    {"RX_", nullptr, 28},  // 115
    {"[yYV]NG", nullptr, 43},  // 116
    {"V<w>G", nullptr, 39},  // 117
    {"Gg", "N", 0},  // 118
    {"NG<dD>`with`", "@F", 45},  // 119
    {"[*;][?N]<,>GP", "..$F", 0},  // 120
    {"_", "G", 0},  // 121
    {"V<w>CT", "@$;", 0},  // 122
    {"PQ", "pL", 0},  // 123
    {"N`where`", "@J", 0},  // 124
    {"EZ*", "@N", 0},  // 125
    {"Z[,C]NL", "N&", 0},  // 126
    {"ICI", "@&", 0},  // 127
    {"h[,C]h", "@&", 0},  // 128
    {"kNC", "@@&", 0},  // 129
    {"[SO]C[OI]", "O&", 0},  // 130
    {"OwAT", "@@@ ", 0},  // 131
    {"[TPVXY]A[,C]<Ddf>A", ".@&", 0},  // 132
    {"[TPVXY]\x8E[,C]<Ddf>A", ".@&", 0},  // 133
    {"~[VxX]ACO", "@@&", 0},  // 134
    {"H[,C][NZ]H", "@&N", 0},  // 135
    {"eCG[P*{(]", "@@F", 0},  // 136
    {"E`by`", nullptr, 32},  // 137
    {"EZU", "eN", 0},  // 138
    {",JD,", "@D", 0},  // 139
    {",SV", ";", 0},  // 140
    {"[\xA4_]", " ", 0},  // 141
    {"P[\x87VXYU*]", "\x8F", 0},  // 142
    {nullptr, nullptr, 0},
};
// clang-format on

const ParseRule question_rules[1] = {
    {nullptr, nullptr, 0},
};
