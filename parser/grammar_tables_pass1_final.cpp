// Third table of grammar pass 1, walked over the words once the groups are undone.
// Rows are kept by hand, duplicates and oddities included;
// tests/parser/grammar_tables_test.cpp reads them against the rows listed in
// tests/parser/listings/grammar1_final_rules.txt.
// Bytes above 0x7F are code page 866 class letters.  The row number is given
// after each row.
#include "parser/grammar_tables.h"

// clang-format off
const ParseRule grammar1_final_rules[grammar1_final_rule_count + 1] = {
    {"N`of`\x89", nullptr, 3},  // 0
    {"PA[P*]", nullptr, 22},  // 1
    {"P<A>N", nullptr, 30},  // 2
    {"TN[*]", nullptr, 32},  // 3
    {"[VGE]N[P*]", nullptr, 33},  // 4
    {"NP[C*]", nullptr, 33},  // 5
    {"[VG]e[J*]", nullptr, 33},  // 6
    {"&CV", " ", 0},  // 7
    {"_A", "O", 0},  // 8
    {"_", "D", 0},  // 9
    {"\x99T", "O ", 0},  // 10
    {"PN#N[UVXYx]", "@@j", 0},  // 11
    {"V`why`", "@J", 0},  // 12
    {"[N,]`where`", ".J", 0},  // 13
    {"VeN", "@A", 0},  // 14
    {"~PLZ", ".LV", 0},  // 15
    {"~P[LQ]<dD?#>E", "@.$V", 0},  // 16
    {"NX*", "@ ", 0},  // 17
    {"S<w>N", "O", 0},  // 18
    {"R~[ ]<$>O", nullptr, 19},  // 19
    {"MR*", "@M", 0},  // 20
    {"B[VZ]R", "BVM", 0},  // 21
    {"VTO[PJj:;*]", "@ M", 0},  // 22
    {"Rs", "M", 0},  // 23
    {"VRQ", "@M", 0},  // 24
    {"[PVY][RS]<DdKk>[bB,Cj*]", ".M", 0},  // 25
    {"P[RS]<DdKk>[UVXY]", "@M", 0},  // 26
    {"PSJ", "@O", 0},  // 27
    {"a[|*]", "D", 0},  // 28
    {"p[*)]", "D", 0},  // 29
    {"B<?>*", "P", 0},  // 30
    {"KBV", "@b", 0},  // 31
    {"xAB", "@@b", 0},  // 32
    {"B[OM]", "P", 0},  // 33
    {"C<D>B", "@$b", 0},  // 34
    {"BP", "b", 0},  // 35
    {"QB", "@b", 0},  // 36
    {"PL", "p", 0},  // 37
    {"[ANf]<KkdD>B", nullptr, 2},  // 38
    {"B<KdD>V", nullptr, 1},  // 39
    {"T<dDA\x8E>[#?N]AN", nullptr, 4},  // 40
    {"V<TdDPAO>NA", nullptr, 5},  // 41
    {"[EV]<TdDAO>N<Hh#>N[P*]", nullptr, 5},  // 42
    {"VTN#", nullptr, 5},  // 43
    {"FE", "@A", 0},  // 44
    {"_[AN]", "F", 0},  // 45
    {"N<dDKkw>_[eE]", "@$ F", 7},  // 46
    {"N<w>_A", nullptr, 37},  // 47
    {"[*T]NA[&C]AP", nullptr, 35},  // 48
    {"[,C&]NA[+&,C*]", ".@W", 0},  // 49
    {"[#N]<w>[Ee][xfXYUVC*()]", "@$W", 0},  // 50
    {"N<w>e`with`", nullptr, 28},  // 51
    {"W", nullptr, 29},  // 52
    {"N`number`", nullptr, 9},  // 53
    {"[*j,:;(\"]<D>`see`", nullptr, 12},  // 54
    {"[RSN]X`on`*", ". V", 13},  // 55
    {"ON", nullptr, 14},  // 56
    {"VAP", nullptr, 21},  // 57
    {"V<M>`most`[,*]", "@$D", 0},  // 58
    {"CTN*", "@ ", 0},  // 59
    {"NG<E>[C*]", "@N", 0},  // 60
    {"&<AN>,G~[MOT]", "@$&", 18},  // 61
    {"NCG[,C&]", "@&N", 0},  // 62
    {"&G", "@N", 0},  // 63
    {"G&", "N", 0},  // 64
    {"p~[RL]", "P", 17},  // 65
    {"[*|]p", "@P", 0},  // 66
    {"a[|*]", "D", 0},  // 67
    {"[Ad]<Dw>P", nullptr, 24},  // 68
    {"N<w>P", nullptr, 24},  // 69
    {"[A#]DN", nullptr, 26},  // 70
    {"P[IHh$]", nullptr, 40},  // 71
    {"PN", nullptr, 44},  // 72
    {"P<{}TAOdDIHi-()>N", nullptr, 45},  // 73
    {"P<{}T\x8EOdDIHi-()>N", nullptr, 45},  // 74
    {"`middle`N", nullptr, 46},  // 75
    {"`by`[HI]~[AN]", nullptr, 43},  // 76
    {"`by`<TAOHI>N", nullptr, 47},  // 77
    {"`over`<TAdDIHOi>N", nullptr, 48},  // 78
    {"P<A>N", nullptr, 50},  // 79
    {"X<KD>`over`[PjJ*]", " $V", 0},  // 80
    {"N&NN", nullptr, 51},  // 81
    {"N<\x89-w>[AN#]", nullptr, 53},  // 82
    {"N&[OA]~N", nullptr, 52},  // 83
    {"`the`NCNP", "@@&", 0},  // 84
    {"[xyXYVgPT*]<DO>N[C&]A", nullptr, 52},  // 85
    {"A&N[;)}JP*]", nullptr, 52},  // 86
    {"[?#N]-A", "A", 0},  // 87
    {"ap", "i", 0},  // 88
    {"P[ia]N", "@A", 54},  // 89
    {"aN", "i", 54},  // 90
    {"`most`AN", "a", 66},  // 91
    {"NdP", "@D", 0},  // 92
    {"A<a,CD>d", "@$A", 0},  // 93
    {"d[,C][Aa]", "A&", 0},  // 94
    {"d&", "A", 0},  // 95
    {"dN[*J:;,C&]", "A", 0},  // 96
    {"THN", "@A", 0},  // 97
    {"T<A\x8E>`high`[PjJC,*]", "@$N", 0},  // 98
    {"[dDK][GEF]", nullptr, 27},  // 99
    {"~[N#?]#[E*]", ".N", 0},  // 100
    {"A<AO>N", nullptr, 55},  // 101
    {"NH-H", nullptr, 57},  // 102
    {"NH~-", nullptr, 58},  // 103
    {"P<T>HN", nullptr, 60},  // 104
    {"Pi", "@A", 61},  // 105
    {"TA&AN", nullptr, 62},  // 106
    {"Q<$>V", nullptr, 64},  // 107
    {"[PV]", nullptr, 65},  // 108
    {"Q<OA>N", nullptr, 55},  // 109
    {nullptr, nullptr, 0},
};
// clang-format on
