// Second table of grammar pass 3, walked over the segments.
// Rows are kept by hand, duplicates and oddities included;
// tests/parser/grammar_tables_test.cpp reads them against the rows listed in
// tests/parser/listings/grammar3_segment_rules.txt.
// Bytes above 0x7F are code page 866 class letters.  The row number is given
// after each row.
#include "parser/grammar_tables.h"

// clang-format off
const ParseRule grammar3_segment_rules[grammar3_segment_rule_count + 1] = {
    {"*<NEPD,C>,X", nullptr, 74},  // 0
    {"N<DdFP>x", nullptr, 17},  // 1
    {"UYV", "@ ", 0},  // 2
    {"x<dDKk>Y", nullptr, 11},  // 3
    {"V[NW]E", nullptr, 15},  // 4
    {"x<KkdDl,>X", "@$ ", 0},  // 5
    {"*[OW]XB", nullptr, 1},  // 6
    {"X<KkD>dPMB", nullptr, 1},  // 7
    {"X<,DP>B", nullptr, 2},  // 8
    {"VP[NWIH]", nullptr, 23},  // 9
    {"Y,<VN>,E", " ,$,V", 3},  // 10
    {"V,N", "@;", 0},  // 11
    {"*BVN<P>R[UV]", nullptr, 75},  // 12
    {"*JN<DK>VPDV", nullptr, 75},  // 13
    {"*PgRU", nullptr, 75},  // 14
    {"V<PNC>E<PN>[bV]", "@$e", 0},  // 15
    {"N~<V>\xA3", nullptr, 73},  // 16
    {"E", nullptr, 10},  // 17
    {"`it`x<KD>d", nullptr, 24},  // 18
    {"[(:;^j*]VbV", ".f-", 26},  // 19
    {"[|(:;j*]<PKDd,C>[VX]", nullptr, 29},  // 20
    {"fV", nullptr, 30},  // 21
    {"vV", nullptr, 32},  // 22
    {"[:;*|]GNV", "@N", 0},  // 23
    {"*[PNW]G", "@.F", 0},  // 24
    {"[:;*]G[?#]<KD>V", nullptr, 9},  // 25
    {"[PSNW]G[PN]<NP>[*J]", "@F", 0},  // 26
    {"FG", "@N", 0},  // 27
    {"E<PC,l>[UXV]", "e", 0},  // 28
    {"sN<P>[J*:;]", "O", 0},  // 29
    {"F<D>[BP]", nullptr, 13},  // 30
    {"e<D,>[BPxXYUV]", nullptr, 14},  // 31
    {"[NRS]<P>l<DV>s", nullptr, 12},  // 32
    {"*N`is`BV", "@@ U", 6},  // 33
    {"`required`[Bb)]", "A", 19},  // 34
    {"[VXY]ACA[P*]", ".A&", 0},  // 35
    {"A,<D>A&", "@&", 0},  // 36
    {"P,W", nullptr, 70},  // 37
    {"NX<KD>N", nullptr, 20},  // 38
    {"LX<KD>[AN]", nullptr, 20},  // 39
    {"[SR]<dDK>v", "M", 31},  // 40
    {"d[VE]", "D", 0},  // 41
    {"\xA3" "E", nullptr, 21},  // 42
    {"QV<$>E", nullptr, 21},  // 43
    {"[WN]<Lk>E", nullptr, 21},  // 44
    {"NEs", nullptr, 21},  // 45
    {"LVN<,>E", nullptr, 21},  // 46
    {"[*Jj;:]<,CP>[\x89NiIW?S]<PAD>E", nullptr, 21},  // 47
    {"[*Jj;:][\x89NiIW?S],<PAD>,E", nullptr, 21},  // 48
    {"[Jj*t;][#?N\x89]<NP,>E", nullptr, 21},  // 49
    {"=[\x89N]E", nullptr, 21},  // 50
    {"=E[WN\x89]", nullptr, 21},  // 51
    {"V<PFNM,>C<D>E", nullptr, 28},  // 52
    {"[gGEeFV]<NSMD>P", nullptr, 4},  // 53
    {"[gGEeFV]PP", nullptr, 4},  // 54
    {"PP", nullptr, 78},  // 55
    {"VN", nullptr, 22},  // 56
    {"VN", nullptr, 47},  // 57
    {"D[RNB][VUY]", nullptr, 59},  // 58
    {"J~<|JQ>[VUXYxy]", nullptr, 87},  // 59
    {"J~<|JQ>\x83", nullptr, 88},  // 60
    {"[bB]V<NP>[C,]<KDbB>V", nullptr, 5},  // 61
    {"~[bBL]V~<jJUbB|=^\xA3>[C,]<KD>V", nullptr, 7},  // 62
    {"~[bBL]V<P>[C,]<KD>V", nullptr, 7},  // 63
    {",<dDK>V<P>,<CKD>V", nullptr, 7},  // 64
    {"e<D>[pJ]", nullptr, 25},  // 65
    {"`if`[NR]`were`", nullptr, 61},  // 66
    {"W[,C]N,", "@&", 0},  // 67
    {"P[,C]NJ", "@&", 0},  // 68
    {"EP", nullptr, 14},  // 69
    {"J<ryV>NR", nullptr, 36},  // 70
    {"NMv<P>[UVXY]", nullptr, 38},  // 71
    {"[sJ*][WN]R[UVY]", nullptr, 39},  // 72
    {"X[PWN]R[UVY]", nullptr, 39},  // 73
    {"NV", nullptr, 40},  // 74
    {"V[NP]<P>R", nullptr, 41},  // 75
    {"N<w>m", nullptr, 41},  // 76
    {"[VXY]N[N#][UVXY]", nullptr, 42},  // 77
    {"[VXY]N(<$>)[N#][UVXY]", nullptr, 42},  // 78
    {"[VEeFGg][WNR]<KD>[UVXY^]", nullptr, 43},  // 79
    {"V[WNR](<$>)[UVXY^]", nullptr, 43},  // 80
    {"V<K>V", nullptr, 66},  // 81
    {"[VeEFGg]s[NWI#RMr]<KD>[UVXYxy]", nullptr, 44},  // 82
    {"s[NWI#R]<KD>[UVXY]", nullptr, 35},  // 83
    {"L[RN]<$>p", nullptr, 37},  // 84
    {"L<m\x83>Np", nullptr, 37},  // 85
    {"[Qq][RN\x89N]V<$>\x8F", nullptr, 95},  // 86
    {"V*", nullptr, 46},  // 87
    {"[AD][Bb]V", nullptr, 58},  // 88
    {"\x83V", nullptr, 49},  // 89
    {"[pL][NWIORS]<IKU>V", nullptr, 49},  // 90
    {"VN<P>[,C]V", nullptr, 49},  // 91
    {"[UV]<b>V", nullptr, 45},  // 92
    {"V<N>bV", nullptr, 45},  // 93
    {"V<dDAK,\"'>[*Bp|-j;XgG]", nullptr, 50},  // 94
    {"V<dDK>J", nullptr, 50},  // 95
    {"V[,C]V", nullptr, 51},  // 96
    {"bV<DNP>Xd*", nullptr, 65},  // 97
    {"[X\x83]<KD>d", nullptr, 55},  // 98
    {"~Uk<DWNRSMP>[xXYVU\x83GgEe]", nullptr, 53},  // 99
    {"UK", nullptr, 69},  // 100
    {"U<KkD,>V", nullptr, 27},  // 101
    {"[XYVU]k", nullptr, 54},  // 102
    {"[Bb]V", nullptr, 56},  // 103
    {"VD", nullptr, 67},  // 104
    {"[VG]MAB", nullptr, 68},  // 105
    {"VM~V", nullptr, 63},  // 106
    {"[Ee]", nullptr, 64},  // 107
    {"L<U>V<PNM>[UVXYx]", nullptr, 72},  // 108
    {"V[VYxXU]", nullptr, 71},  // 109
    {"*N<PFN>,U", nullptr, 79},  // 110
    {",\x89<$>,X", nullptr, 79},  // 111
    {"[\x89?],[XV]", nullptr, 79},  // 112
    {"-V", nullptr, 79},  // 113
    {"~[Bb]V<$>j[NR]V", nullptr, 77},  // 114
    {"`if`\x81<$>V", nullptr, 80},  // 115
    {"~[Bb]V<$>J[NR]V", nullptr, 81},  // 116
    {"J<$>j<$>V", nullptr, 82},  // 117
    {"[GEV]<NP>[dD]", nullptr, 90},  // 118
    {"K<$>D", nullptr, 91},  // 119
    {"\x8B", "O", 0},  // 120
    {nullptr, nullptr, 0},
};
// clang-format on
