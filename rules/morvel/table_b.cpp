// Table B of morvelw's rule pass, walked after table A and before the words are
// grouped into phrases.
// Rows are carried over row by row from the rule listing, duplicates and
// oddities included, and kept by hand; tests/rules/rule_tables_test.cpp reads
// them against the rows as listed (tests/rules/listings/table_b.txt).  Two
// templates were mended since, so that the article stays: rows 34 ("O",
// listed "O ") and 201 ("@", listed "@ ").  Bytes above 0x7F are code page
// 866 class letters.  The row number is given after each row.
#include "rules/morvel/rule_tables.h"

// clang-format off
const ParseRule word_class_rules2[word_class_rule2_count + 1] = {
    {"[NR]Z[Bb][Veu]", "@V", 0},  // 0
    {"[NRS]<X>[vz]", "@@N", 0},  // 1
    {"CZ[,;*]", "@N", 0},  // 2
    {"JZP", "@A", 0},  // 3
    {"CZ<DdKk>BV", "@V", 0},  // 4
    {"V<,>\x92", "@$T", 0},  // 5
    {"[ZV]`of`", "N", 0},  // 6
    {"\x92<A>N", nullptr, 6},  // 7
    {"N\x92<A>N", nullptr, 15},  // 8
    {"`it`XRQ", "D @ ", 0},  // 9
    {"Yd<K>[ZV]", nullptr, 1},  // 10
    {"f<Kw>[ZVs]", nullptr, 2},  // 11
    {"[VE]PO[G_]", nullptr, 3},  // 12
    {"[NVEG]~<PV>`of`", nullptr, 4},  // 13
    {"[IH][GE]N", "@A", 0},  // 14
    {"i<AN>Z", "@$N", 7},  // 15
    {"[YX]<DdKkA>[ZNV]", nullptr, 11},  // 16
    {"`others`Z", "SV", 0},  // 17
    {"A<w>Z", "@$N", 0},  // 18
    {"TAV", "@N", 0},  // 19
    {"`like`B", "@b", 0},  // 20
    {"[RLKkQsx]<Dd>`like`", ".$V", 37},  // 21
    {"`like`G", "@V", 0},  // 22
    {"X<D>`like`", "@$A", 0},  // 23
    {"x<dDK>`like`b", " $V", 22},  // 24
    {"x,<$>,`like`b", " @$,V", 22},  // 25
    {"*s<dD\"'>Z", nullptr, 40},  // 26
    {"ONZ~N", nullptr, 66},  // 27
    {"s<D>*", "S", 0},  // 28
    {"[pJY]s", "@S", 0},  // 29
    {"[,C]P[sS]", ".@O", 0},  // 30
    {"[PB][sS][ANZ#\x89]", "PO", 0},  // 31
    {"Ps<\"'>[ANZ#\x89]", "@O", 0},  // 32
    {"GSE", "@O", 0},  // 33
    {"[SO]T", "O", 0},  // 34: the article stays ("called it a disaster")
    {"[OSs][?#N]*", "ON", 0},  // 35
    {"S[?#NZ][XY\xA2x]", "O", 0},  // 36
    {"S[aN#I]", "O", 0},  // 37
    {"[()*:;,C_\xA7" "B\x89\"]<,kKdDG>[?Z]<Dgkpw>[TOSMi]", ".$V", 0},  // 38
    {"[*^(B]Z[TA\x8EOGHIi]", ".V", 0},  // 39
    {"[*)]Z[?#],", nullptr, 13},  // 40
    {"*V[ZNG]*", nullptr, 79},  // 41
    {"-<N>G", nullptr, 91},  // 42
    {"/G", nullptr, 91},  // 43
    {"*GCG<N>[*;:]", nullptr, 91},  // 44
    {"[p\xA8*]ZS*", "@VM", 0},  // 45
    {"[p\xA8*]Z[M\xAC]", "@V", 0},  // 46
    {"V/Z", "@@V", 0},  // 47
    {"*ZD~<UVXY>[*J]", "@V", 0},  // 48
    {"*DZ~<UVXY>[*J]", "@@V", 0},  // 49
    {"kOP", nullptr, 44},  // 50
    {"[HI]<N>B[HI]", nullptr, 82},  // 51
    {"#-Nd", "@@A", 0},  // 52
    {",ZR,", "@VM", 0},  // 53
    {"MXB[VZ]", "@@b", 0},  // 54
    {"[TA\x8EO]?[EUVXY]", "@#", 0},  // 55
    {"P<TA\x8E>[ZN]VZT", nullptr, 87},  // 56
    {"PVH", nullptr, 87},  // 57
    {"XP[NZ]V", nullptr, 87},  // 58
    {"\xA2<Dd>U", " ", 0},  // 59
    {"BZH[,C]", "PN", 0},  // 60
    {"B<Dd>J", "P", 0},  // 61
    {"B<D?>[*,C:;]", "P", 0},  // 62
    {"pGs", "JV", 0},  // 63
    {"[C,j]<D>Z[_TO]", ".$V", 0},  // 64
    {",eCV", "@V", 0},  // 65
    {"N<s>eT", "@$V", 0},  // 66
    {"*s[TRi]", nullptr, 42},  // 67
    {"ZE[BM]", "N", 0},  // 68
    {"T<?#\x89>[GZ][QLUVXYx\x83\xA2]", "@$N", 0},  // 69
    {"#G[PB]", "@N", 0},  // 70
    {"T<?#&>GN", nullptr, 91},  // 71
    {"sZ[TAOSBb]", "@V", 0},  // 72
    {"sE[TAOSBb]", "@V", 0},  // 73
    {"NsEN", "@LV", 0},  // 74
    {"J[#?NZ]Es", "@.V", 0},  // 75
    {"JEe[HT]", "@@V", 0},  // 76
    {"[GZ]<->`of`", nullptr, 33},  // 77
    {"[*PT]N<AEG>N", nullptr, 34},  // 78
    {"dg", "D", 0},  // 79
    {"*Z[?#]<DK>g", "@V", 0},  // 80
    {"EZG", "@N", 0},  // 81
    {"&G", "@N", 0},  // 82
    {"*G[NZ]<H>J", "@NN", 0},  // 83
    {"PM^", "@@:", 0},  // 84
    {"p<KdD#?>G", nullptr, 68},  // 85
    {"T[?#]E[UX]", nullptr, 94},  // 86
    {"[PTf]<A\x8E" "dD?#>E", ".$A", 0},  // 87
    {"[TPAgG]<\"'>E~[PJ:;*]", ".$A", 0},  // 88
    {"[(/V*J]<TDdKk,>E<AG>[CN?#Z\"]", ".$A", 0},  // 89
    {"H", nullptr, 57},  // 90
    {"h[/-]H", "@ww", 0},  // 91
    {"[*C]`type`:", "@V", 0},  // 92
    {"*EP", nullptr, 84},  // 93
    {"[EVZ]<K>_E", nullptr, 86},  // 94
    {"[*K,]_E", nullptr, 85},  // 95
    {"*`again`", "@d", 0},  // 96
    {"*`rather`", "@d", 0},  // 97
    {"\x83" "B", "@b", 0},  // 98
    {"\x83G", "@N", 0},  // 99
    {"[TPAO]<dDE\"'>\x83", ".$N", 0},  // 100
    {"[PO]<N>\x83", "@$N", 0},  // 101
    {"[*(]`assuming`", ".D", 0},  // 102
    {"`remain`AGP", "@@g", 0},  // 103
    {"[VEGZf]<dDBOK>G", nullptr, 51},  // 104
    {"Yv", nullptr, 54},  // 105
    {"[PH]`may`[,*]", ".N", 0},  // 106
    {"`may`<,>H", "N", 0},  // 107
    {"XN\xA7[ue]", "@@jV", 0},  // 108
    {"J~<C,>\xA7", nullptr, 58},  // 109
    {"`if`<$>\xA7", "@$j", 0},  // 110
    {"C<D>u", "@$V", 0},  // 111
    {"B<dD\"'-/?>[*TAOsSEN#IHQp\xAC\x89:]", "P", 0},  // 112
    {"NN", nullptr, 8},  // 113
    {"~BZN", nullptr, 9},  // 114
    {"X<KD>Z", nullptr, 38},  // 115
    {"[*,C]_E", ". A", 31},  // 116
    {",\xA2", "j", 0},  // 117
    {",`see`", "j", 0},  // 118
    {",`please`", "j", 0},  // 119
    {",\xA7", "@C", 97},  // 120
    {"J,<$>,", "@@$;", 0},  // 121
    {"JZZ,R", "@NVj", 0},  // 122
    {",<DC>[RS][UXYx]", ";", 0},  // 123
    {",<Cs>[yR]", ";", 0},  // 124
    {",C`no`", ";", 0},  // 125
    {",C<s>P", ";", 0},  // 126
    {"[pJ]<$>,<D>[VZ]<TAOSN?#>*", ".$j", 0},  // 127
    {"*[#?]ZN[*jJ]", nullptr, 76},  // 128
    {"[Jp*][#?]Z[TOjp]", "@#V", 0},  // 129
    {"[Jp*][NZt]Z[TOjp]", "@NV", 0},  // 130
    {"*Zh", "@N", 0},  // 131
    {"[()*:;]<,KD>Z<k>[TOS]", ".$V", 0},  // 132
    {"KB*", "@ ", 0},  // 133
    {"\xA2KU", " ", 0},  // 134
    {"\xA2K\xA2", nullptr, 77},  // 135
    {"\xA2KY", " D\x93", 27},  // 136
    {"\xA2<K>R<D>Y", nullptr, 28},  // 137
    {"[NZ]\x80", nullptr, 69},  // 138
    {"*[?#]ZN;", nullptr, 40},  // 139
    {"ZsT", nullptr, 52},  // 140
    {"Zs", nullptr, 52},  // 141
    {"NsZ\xAC", "@@VM", 0},  // 142
    {"~VR<KkDd>Z", "@$V", 0},  // 143
    {"Rd[\x83XYVU]", "@D", 0},  // 144
    {"\xA2<KD>\x83", " ", 0},  // 145
    {"Ry", nullptr, 78},  // 146
    {"R<DK>\x83", "m", 0},  // 147
    {"RXK\x83", "m ", 0},  // 148
    {"`it`_<KdD>E", "  $V", 10},  // 149
    {"R<dkKD>u", "@$V", 0},  // 150
    {"B[ue]", "@V", 12},  // 151
    {"\xA2m", " ", 0},  // 152
    {"[x\xA2]<KdD>[ue]", nullptr, 18},  // 153
    {"[bB][eu]", nullptr, 18},  // 154
    {"U<KAdD?'\">[ue]", nullptr, 18},  // 155
    {"V<TPAON#w>Ce", nullptr, 18},  // 156
    {"[,jC]<KD\"'>e[TAOM]", nullptr, 18},  // 157
    {"~De[UVXYx\x83\xA2]", nullptr, 43},  // 158
    {"*e*", nullptr, 43},  // 159
    {"e`without`", nullptr, 43},  // 160
    {"[TPOA]<w>e", nullptr, 43},  // 161
    {"B[ZV]e", nullptr, 43},  // 162
    {"[:;*]<D,>[eu]", nullptr, 23},  // 163
    {"D<K>[eZu]", nullptr, 45},  // 164
    {"\xA2" "D*", " ", 0},  // 165
    {"e", nullptr, 32},  // 166
    {"`badly`[XVAE]", nullptr, 61},  // 167
    {"~KD[ANZGEeuVP]", nullptr, 62},  // 168
    {"PCP", nullptr, 63},  // 169
    {"ZEP", "N", 0},  // 170
    {"BV<$>ZT", "@@$V", 0},  // 171
    {"XB`be`[AE]", " U", 0},  // 172
    {"`is`<Dd>F", "X$E", 0},  // 173
    {"`was`<Dd>F", "X$E", 0},  // 174
    {"`were`<Dd>F", "X$E", 0},  // 175
    {"ECGP", "eCF", 0},  // 176
    {"`about`B`be`E", "D  F", 0},  // 177
    {"[SR]X<KD>[dA]", nullptr, 30},  // 178
    {"`it`X<DK>Es", nullptr, 41},  // 179
    {"RX<KkdD?'\">[E_]", nullptr, 20},  // 180
    {"Rx<KkdD?'\">E", nullptr, 20},  // 181
    {"U<KdD>X`able`B[ZV]", "@$   V", 0},  // 182
    {"Y<dDK>`pleasure``in`G", "@$NbV", 35},  // 183
    {"U<aKdD,'\">[ZV]", "@$V", 35},  // 184
    {"U,<$>,[ZV]", "@@$,V", 35},  // 185
    {"\x83<aKdD?'\">BXE", "@$b V", 48},  // 186
    {"\x83<aKdD?'\">XE", "@$ V", 48},  // 187
    {"\x83<aKdD?'\">BXA", "@$b", 0},  // 188
    {"xY_G", "   V", 21},  // 189
    {"Y_G", "  V", 25},  // 190
    {"x<KD>Y_E", " $  V", 24},  // 191
    {"Y<aKdDS?'\">_<D>E", " $ $V", 26},  // 192
    {"Y<DKk>_", " $X", 0},  // 193
    {"\xA2K`be`E", " K V", 29},  // 194
    {"[AO]GA", ".A", 0},  // 195
    {"NG[,C]", "@N", 0},  // 196
    {"[TAO]<D>G[ZN]", nullptr, 46},  // 197
    {"([Ee])", nullptr, 47},  // 198
    {"NH,H", "@@;", 0},  // 199
    {"~BZ{", nullptr, 73},  // 200
    {"-T", "@", 0},  // 201: the article after a dash stays
    {"T#_", "@@w", 0},  // 202
    {"UVZ", "@@N", 0},  // 203
    {"O[TRBVXY\xA2Jj:;*]", nullptr, 49},  // 204
    {"VO<AOIH>N<w>*", nullptr, 50},  // 205
    {"[SO]T", nullptr, 114},  // 206
    {"Q[UxXYVE]", nullptr, 80},  // 207
    {"Q[R\x89]", nullptr, 81},  // 208
    {"N<D>Q", "@$L", 0},  // 209
    {"U<DK>XEB[VXY]", "l$ D ", 71},  // 210
    {"X<dDK>EB[VXY]", " $ls", 72},  // 211
    {"[*T]<A\x8E>NBX[Eu]", nullptr, 95},  // 212
    {"X<aCKkdD_I?(,'\")>[Eu]", nullptr, 96},  // 213
    {"VCZ", "@@V", 0},  // 214
    {"Vd[*JP]", "@D", 0},  // 215
    {"\x87" "d[*J]", "@D", 0},  // 216
    {"\x87" "d", "@A", 0},  // 217
    {"\x87GT", "@g", 0},  // 218
    {"\x87`with`", nullptr, 98},  // 219
    {"`it`<U>\x87", nullptr, 99},  // 220
    {"\xA7V", "C", 0},  // 221
    {"[hA],T", "@;", 0},  // 222
    {"T?", "@N", 0},  // 223
    {"D\x87", nullptr, 108},  // 224
    {"DX", nullptr, 109},  // 225
    {"*BZ[V\x87]", nullptr, 110},  // 226
    {"Z<D>V", nullptr, 111},  // 227
    {"[AN]`raum`", nullptr, 112},  // 228
    {"NGN*", nullptr, 39},  // 229
    {"NNN", nullptr, 55},  // 230
    {"VGT", "@g", 0},  // 231
    {"[Np,]_", ".F", 0},  // 232
    {"V_", "@V", 0},  // 233
    {"X_", "@ ", 0},  // 234
    {"uP", nullptr, 90},  // 235
    {"_[\x87V]", "D", 0},  // 236
    {"d[GE]", nullptr, 120},  // 237
    {"DG[*-]", "@F", 121},  // 238
    {"GE[*;]", nullptr, 122},  // 239
    {",EPN[;*]", "@e", 0},  // 240
    {nullptr, nullptr, 0},
};
// clang-format on
