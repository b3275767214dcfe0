// Second table of grammar pass 1, walked over the phrase groups.
// Rows are kept by hand, duplicates and oddities included;
// tests/parser/grammar_tables_test.cpp reads them against the rows listed in
// tests/parser/listings/grammar1_group_rules.txt.
// Bytes above 0x7F are code page 866 class letters.  The row number is given
// after each row.
#include "parser/grammar_tables.h"

// clang-format off
const ParseRule grammar1_group_rules[grammar1_group_rule_count + 1] = {
    {"\x88", "V", 16},  // 0
    {"*PZ", "@@N", 0},  // 1
    {"\xA2[RN]\xA2", nullptr, 15},  // 2
    {"\xA2<KDdf>X", " ", 23},  // 3
    {"[\x88\x87]<P>[,C]<CDdf>E", nullptr, 58},  // 4
    {"\x88[NHI]", nullptr, 18},  // 5
    {"[u\xA2]", "V", 0},  // 6
    {"Y[SN]p", nullptr, 55},  // 7
    {"*BV<DdNP>X", "@b", 0},  // 8
    {"jV<N#>Z", nullptr, 38},  // 9
    {"Z<N>CV", "V", 0},  // 10
    {"Y<DdfKk>V", " $V", 0},  // 11
    {"\x87,N", "@;", 0},  // 12
    {"U\x87", nullptr, 57},  // 13
    {"\x87", nullptr, 17},  // 14
    {"x<Ddf>v", " ", 36},  // 15
    {"a[VXYU]", nullptr, 43},  // 16
    {"[NR?#]X\x84", nullptr, 46},  // 17
    {"[EV]<DdfA>,CN", nullptr, 51},  // 18
    {"[J^;]<,>P,N", "@$P;", 0},  // 19
    {"[PEFV]\xAC", "@M", 0},  // 20
    {"[,C]EN[:;*]", "&A", 54},  // 21
    {"[*J]NpE", "@@D", 0},  // 22
    {"*p<N>Z;", "@P$N", 0},  // 23
    {"[*:;&(VJs][eE]N", "@A", 0},  // 24
    {"JGN<P>V", "@N", 0},  // 25
    {"NGs", nullptr, 1},  // 26
    {"IG", "@F", 0},  // 27
    {"e<P>CGN", "@$CF", 0},  // 28
    {"V~[B]Z~[ ]B", "@@N", 0},  // 29
    {"M,N,NB", "@@@;", 0},  // 30
    {",CN<GFP>[UVYXx\xA3]", ";", 0},  // 31
    {"=E[?#N],", nullptr, 51},  // 32
    {"*E<dD>,", nullptr, 51},  // 33
    {"*GN,NE", nullptr, 51},  // 34
    {"*GN;", "g", 0},  // 35
    {",;", ";", 0},  // 36
    {"[PN]s[HIWNRS]<KDdfP>[UVYXxZ]", nullptr, 13},  // 37
    {"[EGV]<P>s[HIWNRS]<KDdN>x[VYX]", nullptr, 11},  // 38
    {"[EGV]<P>s[HIWNRS]<KDdN>[UVYXx]", nullptr, 9},  // 39
    {"[EGV]N<FGNP>s[HIWNR]<KDdN>[UVYXx]", nullptr, 9},  // 40
    {"V<KdD>B[VYZX]", nullptr, 10},  // 41
    {"sl", "L", 0},  // 42
    {"[ZE]<MNP>s", nullptr, 4},  // 43
    {"CNE<dDN>*", "@@V", 0},  // 44
    {"*NBV<N>XB", "@@@@$Xb", 0},  // 45
    {"*B<dD>[VZ]<$>,", "@J$V$j", 0},  // 46
    {"*B<dD>Y<$>,", "@J$Y$j", 0},  // 47
    {"[;J*][JpGg]~<,>,<Dd>[XVZ]", "@.$j", 0},  // 48
    {"*g,[VZ]", "@@j", 0},  // 49
    {"XN,V", "@@j", 0},  // 50
    {"*P,<Ddf>Z<Z#N?>[p*]", "@@j", 0},  // 51
    {"*PZ,Z", "@@Nj", 0},  // 52
    {"*<P>PZ", "@$PN", 0},  // 53
    {"V[,C]N<P>[UVXxY]", nullptr, 51},  // 54
    {"*P<NP&>,N<P>[UVXYEe]", nullptr, 51},  // 55
    {"*P<PN&>,V", "@@$j", 0},  // 56
    {"*y~<VXY>,C", "@@$j", 0},  // 57
    {"jZG<NP>*", "@V", 0},  // 58
    {"jZ[Bb]", "@V", 0},  // 59
    {"j<Ddf>V<$>,C<Dd>V", "@$V$j", 0},  // 60
    {"j<CDdf>V<$>,<CDd>V", "@$V$j", 0},  // 61
    {"jZ<Ddf>EM", "@N", 0},  // 62
    {"L<N>Z<Ddf>V", "@$N", 0},  // 63
    {"*N<Dd>VPFP,", nullptr, 53},  // 64
    {"sN[:;jJ*]", "O", 0},  // 65
    {"VsV", nullptr, 26},  // 66
    {"V[RMN#?][VZ]", nullptr, 2},  // 67
    {"[EVZ][RMN#]B[VXYZ]", nullptr, 3},  // 68
    {"[Vg]s<\">[ZN]", nullptr, 5},  // 69
    {"V<SRMN\"dDK>B<D\">[VYZX]", nullptr, 6},  // 70
    {"[VZ]BY", "Vb", 7},  // 71
    {"VBY[VZ]", "Vb V", 7},  // 72
    {"V<NPW>BX", nullptr, 56},  // 73
    {"~LV<NP>E", nullptr, 63},  // 74
    {"x<XYNP>E", nullptr, 63},  // 75
    {"*GNE", nullptr, 63},  // 76
    {"E<N,WMDdPGep()I>[UVxXY]", nullptr, 63},  // 77
    {"E<SRMN\"K>B<D\">[VXYZ]", "V$b", 8},  // 78
    {"[Fv]<K>B[VXYZ]", "@$b", 8},  // 79
    {"G[RMNOS]B[VXYZ]", nullptr, 27},  // 80
    {"G<RMN\"K>B[VXYZ]", "@$b", 8},  // 81
    {"V/G", "@@V", 0},  // 82
    {"EBV<NBbVD>V", "e", 0},  // 83
    {"V<bM>V", nullptr, 14},  // 84
    {"LZ[NP]", "@V", 0},  // 85
    {"V<NW>[,C]<P>ZN", nullptr, 39},  // 86
    {"[\x89N]<P>ZN", nullptr, 39},  // 87
    {"[jJ,*][#?]ZN", nullptr, 39},  // 88
    {"[J*:;][#?]ZP<P>*", nullptr, 47},  // 89
    {"~[VXY]N<P>Z<,Dd>[HINPs]", nullptr, 40},  // 90
    {"[*;JLps]NZ", nullptr, 44},  // 91
    {"NNZ", nullptr, 44},  // 92
    {"IZ", nullptr, 41},  // 93
    {"*<P>Z<\"'>[NZ]<\"'N>*", nullptr, 42},  // 94
    {"[|*]ZN<PR>[|*]", nullptr, 42},  // 95
    {"j<C>Z[ZN]<P>*", nullptr, 42},  // 96
    {"*ZRB[MR]*", nullptr, 42},  // 97
    {"*NCN<,N>Z", nullptr, 42},  // 98
    {"[bB]VN[,C]<dDK>Z", nullptr, 42},  // 99
    {"*Z<\"DKP>J", "@V", 0},  // 100
    {"*ZNP*", "@N", 0},  // 101
    {"VNZ", "@@N", 0},  // 102
    {"GRs", "gM", 0},  // 103
    {"VGT", "@g", 0},  // 104
    {"IGI", "@A", 0},  // 105
    {"NG[*j,;:^)]", "@N", 0},  // 106
    {"*[N?]<,>G<P,NH>;", "@.$F", 0},  // 107
    {"N<P>G[PNW#]", "@$F", 0},  // 108
    {"GNGs", "@@F", 0},  // 109
    {"A`for`G", nullptr, 31},  // 110
    {"A`in`G", nullptr, 31},  // 111
    {"[Bb]VG", nullptr, 31},  // 112
    {"S<\"'>N", "O", 70},  // 113
    {"[Pg,]S<\"'>[NZ]", ".O", 0},  // 114
    {"O<\"'>Z", "@$N", 0},  // 115
    {"[NHIWP]<d>s[VXR]", nullptr, 69},  // 116
    {"LV<$>CsV", "@@$CL", 0},  // 117
    {"V`as`NX", "@J", 0},  // 118
    {"(I)", "{@}", 0},  // 119
    {"N(N)", "@{@}", 0},  // 120
    {"jZE", "@NV", 0},  // 121
    {"sE<NP>*", nullptr, 35},  // 122
    {"LE[NP]", nullptr, 35},  // 123
    {"[NPp]L[WN]E", nullptr, 35},  // 124
    {"kx[WNR]<ZP>[XVUY]", nullptr, 19},  // 125
    {"[JjV]NZ[BV]", ".@N", 0},  // 126
    {"jsN", "@O", 0},  // 127
    {"j<dDK,>Z~[UVXY]", "@$V", 0},  // 128
    {"N\xAC", nullptr, 30},  // 129
    {"N<xP>X<K>[BG]", nullptr, 49},  // 130
    {"[bB]<kKdD>Z", ".$V", 0},  // 131
    {"*Z<Dd>BV[:;*]", "@V", 0},  // 132
    {"V<pPNiDIHMFG\"'>[,C/]<C\"'KdD>[EG]", nullptr, 33},  // 133
    {"V<pPNMW\"'>[,C/]<C\"'KdD>Z", nullptr, 34},  // 134
    {"[XVY],<$>,[ANd]", nullptr, 50},  // 135
    {"V,P,N", nullptr, 50},  // 136
    {"C,~<,>,", nullptr, 52},  // 137
    {"VGN", nullptr, 48},  // 138
    {"~[RMs]Z", nullptr, 45},  // 139
    {"sZ", "LV", 0},  // 140
    {"[RM]Z", "@V", 0},  // 141
    {"NdN", nullptr, 37},  // 142
    {"PdN", "@A", 0},  // 143
    {"F<NP>CG", "@$CF", 0},  // 144
    {"[VJ]EN", "@A", 0},  // 145
    {"[*,P]`as`[NSR]V", "@J", 0},  // 146
    {"_[WNSR]<K>[UVXY]", "J", 0},  // 147
    {"p<aRtSIPNC#\x89GFEK>[xVUXY]", "J", 24},  // 148
    {"p[RN]<D>[xVUXY]", nullptr, 64},  // 149
    {"p<N>E<MPH>[j*]", nullptr, 25},  // 150
    {",EN<CN>[*J:]", "@A", 67},  // 151
    {"PSR", "@M", 0},  // 152
    {"VSs", "@M", 0},  // 153
    {"VR[bL]", "@M", 0},  // 154
    {"VRN[P*]", "@M", 0},  // 155
    {"NGRV", "@FM", 0},  // 156
    {"NR*", "@M", 0},  // 157
    {"[VG]R~[&DKUVXY]", ".M", 12},  // 158
    {"VRV", "@M", 12},  // 159
    {"FR", "@M", 0},  // 160
    {"V<M>s[Jj,CP*E]", "@$S", 12},  // 161
    {"[VX\x81][AN]<CdDP>[,C]N<P>[UVXxY]", "@@$;", 0},  // 162
    {"[PNE][,C]<C>[WN]<,C&ANWHPDd>[()LJjeGEFB;:p*]", nullptr, 61},  // 163
    {")[,C]<,CANWHP>[eEFB*]", nullptr, 61},  // 164
    {"[VXxYP]~[,C]<?#HIN>[,C]~<VXYvxy\x83>[*Jj;:Bb]", nullptr, 61},  // 165
    {",g~[ ]<,C&#?ANHI>[UVXY]", nullptr, 61},  // 166
    {"g~[ ][,C]<,C&#?ANHI>[*|jJ]", nullptr, 61},  // 167
    {"[*Jj;:][IHNW]<PF>[,C]<,C&#?ANHIP>[EUVXY]", nullptr, 61},  // 168
    {"[*PGF]N<N>[,C]<N,C>[*pPBbL]", nullptr, 61},  // 169
    {"P[,C]<C>N[,C]<N>[CVPL]", nullptr, 61},  // 170
    {"P<N#?AW,>[\xA3" "C]", nullptr, 60},  // 171
    {"[,C]<N#?AW,C>C[VY]", nullptr, 60},  // 172
    {"PCh", "@&", 0},  // 173
    {"[NP]CN[,PBb]", "@&", 0},  // 174
    {"[RN]Z[MN]", "@V", 0},  // 175
    {"TZ", "@N", 0},  // 176
    {"Y<KkD>Y", " ", 0},  // 177
    {"~[XxV]A[,C][AN]", "@@&", 32},  // 178
    {"~x`get`[MN?#][eE]", nullptr, 65},  // 179
    {"`get`[MN?#]<B>V", nullptr, 66},  // 180
    {"Y[MSN?#]<B>V", nullptr, 66},  // 181
    {nullptr, nullptr, 0},
};
// clang-format on
