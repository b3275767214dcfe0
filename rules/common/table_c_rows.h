// Table C of the rule pass, walked over the phrase groups once tables A and B
// are done: clause marks and the classes of the groups' words.  Both
// programs list every row alike today; each program's `clause_mark_rules` is
// the rows it lists, in this order (rules/<program>/rule_tables.cpp).  A row
// is {pattern, template, code}, as in table A (rules/common/table_a_rows.h).
//
// Row ids are given once and kept: a row's id is its number in the table as
// it stood when the table was made this one source.  A new row takes an id no
// row of this table has had: the highest id plus one.  Row order is data: a
// row sees the classes the rows before it wrote.  Kept by hand, duplicates
// and oddities included.  Bytes above 0x7F are code page 866 class letters.
#pragma once

#include "parser/parse_rule.h"
#include "rules/common/listed_rows.h"

namespace rulerows {

// clang-format off
inline constexpr Listed<ParseRule> table_c_rows[] = {
    // id   lists     {pattern, template, code}
    {   0, both,    {"V,NV[*;:]", "@;", 0}},
    {   1, both,    {",`say`", "=", 0}},
    {   2, both,    {"[VEG]<N>[\xA4_]", nullptr, 26}},
    {   3, both,    {"*GN<P>,[\x89N]E", nullptr, 56}},
    {   4, both,    {"N^N^", "@{N}", 0}},
    {   5, both,    {"*NEP*", nullptr, 73}},
    {   6, both,    {"*[GZ]", nullptr, 73}},
    {   7, both,    {"*<N#?P>Z<ZE>*", nullptr, 73}},
    {   8, both,    {"*BVZN*", nullptr, 74}},
    {   9, both,    {"*GZN*", nullptr, 75}},
    {  10, both,    {"*<P,>ZS", nullptr, 76}},
    {  11, both,    {"[C;*]N\xA7", "@@D", 0}},
    {  12, both,    {"*<N>ZRU", "@$N", 0}},
    {  13, both,    {"*Z\x89", "@V", 0}},
    {  14, both,    {"[;*]ZCV", "@V", 0}},
    {  15, both,    {"*GRV", "@NM", 0}},
    {  16, both,    {"`provided`[SRN][XVYU\x87]", "J", 0}},
    {  17, both,    {"`providing`R", "J", 0}},
    {  18, both,    {"g<#?N\x89M>[,C]<D>G", nullptr, 8}},
    {  19, both,    {"[*C,;]V[NZ]<P,>G[NP]", nullptr, 8}},
    {  20, both,    {"V[NZ]<P>GN", nullptr, 9}},
    {  21, both,    {"*NGN*", nullptr, 9}},
    {  22, both,    {"[;*]<P,>NGP", nullptr, 9}},
    {  23, both,    {"XN<P,>G", nullptr, 9}},
    {  24, both,    {"X<APNG>Z[J*]", "@$N", 0}},
    {  25, both,    {"G<N>G", "@$N", 0}},
    {  26, both,    {"V<NP>\x83", "@$N", 0}},
    {  27, both,    {"V<NZP>[,C]G", nullptr, 16}},
    {  28, both,    {"[NP]<P>CG<NP>*", nullptr, 16}},
    {  29, both,    {"*<D>GN<P>V", nullptr, 16}},
    {  30, both,    {"V<NPI>Z", nullptr, 11}},
    {  31, both,    {"BG", "PN", 0}},
    {  32, both,    {"~VB:", "@P", 0}},
    {  33, both,    {"N<P>sZ<D>[PN]", "@$LV", 0}},
    {  34, both,    {"Ns<D>Y", "@L", 0}},
    {  35, both,    {"NBVBV", "@L", 0}},
    {  36, both,    {"P,[\x89N][UXYV\x87]", nullptr, 56}},
    {  37, both,    {"VN,NCNEs", nullptr, 56}},
    {  38, both,    {"*\xA8~<;>,", "@J$;", 0}},
    {  39, both,    {"*JGNX", nullptr, 1}},
    {  40, both,    {"sPZNU", nullptr, 2}},
    {  41, both,    {"J<\"'D>G", nullptr, 36}},
    {  42, both,    {"J[NZ]G[R*]", nullptr, 37}},
    {  43, both,    {"*<NP,>[GZ]<P>[UxXY\x88\x87]", "@$N", 0}},
    {  44, both,    {"*G<NCP\xA7>[UxXY\x88\x87]", "@N", 0}},
    {  45, both,    {"IZ<NP\xA7>[UxXY\x88\x87]", "@N", 0}},
    {  46, both,    {",Z<NP>[UxXY\x88\x87]", ";N", 0}},
    {  47, both,    {"*ZCN", "@N&", 0}},
    {  48, both,    {"[;*V]N,N,", "@@&", 0}},
    {  49, both,    {"N,CN,", "@&&", 0}},
    {  50, both,    {"[H?#]C[H?#]", "@&", 0}},
    {  51, both,    {"[NP]C[?#NP][:;PBJC&*]", "@&", 0}},
    {  52, both,    {",[PN],EN,", "@@&A", 0}},
    {  53, both,    {"A[,C]<K>E<PN>*", "@&$A", 0}},
    {  54, both,    {"[,C]N<P,&NC>[RfBJ_*:;]", "&", 0}},
    {  55, both,    {",Z,E,", nullptr, 7}},
    {  56, both,    {"*Ss[RN]VZN", nullptr, 10}},
    {  57, both,    {"[*-]Z[,C]E", nullptr, 13}},
    {  58, both,    {"Z<,>&", nullptr, 13}},
    {  59, both,    {"s<N>Z<K>[UV\x87X]", nullptr, 14}},
    {  60, both,    {"G&", "N", 0}},
    {  61, both,    {";G", "@N", 0}},
    {  62, both,    {"[N\x89]<,>L<kD>Z", ".$L$V", 0}},
    {  63, both,    {"^C", ",", 0}},
    {  64, both,    {"^V", "\xA3", 0}},
    {  65, both,    {"N<C>,[xXU]", "@$\xA3", 0}},
    {  66, both,    {"^<$>^[xX]", ",$,", 50}},
    {  67, both,    {"\xA2X", nullptr, 48}},
    {  68, both,    {"[PV][VYxXU]", nullptr, 51}},
    {  69, both,    {"s[NR]V<N>[VYXUE]", nullptr, 51}},
    {  70, both,    {"sVN[VYXUE]", nullptr, 51}},
    {  71, both,    {"*<G>P<Z>,[NW]", nullptr, 54}},
    {  72, both,    {"\x87<p>NCN[xXUV]", nullptr, 55}},
    {  73, both,    {"J~[ ]~<,;>R[VUx]", nullptr, 2}},
    {  74, both,    {"*P<NPF>[VU\x87XYx]", nullptr, 3}},
    {  75, both,    {"AR", nullptr, 4}},
    {  76, both,    {"V[N\x89]CZ", nullptr, 19}},
    {  77, both,    {"*\x89<Pk>Z", nullptr, 23}},
    {  78, both,    {"LEN", nullptr, 24}},
    {  79, both,    {"[(*,C]SZ", nullptr, 22}},
    {  80, both,    {"S<dD>[SN]", "O", 59}},
    {  81, both,    {"RXI", "@v", 28}},
    {  82, both,    {"NpEA[;*]", "@D", 0}},
    {  83, both,    {"VR~[X&]", nullptr, 29}},
    {  84, both,    {"RUXA", nullptr, 30}},
    {  85, both,    {"UY[uE]", nullptr, 31}},
    {  86, both,    {"UXG", nullptr, 31}},
    {  87, both,    {"[EV]<s>[RMN#][VXYZ]", nullptr, 33}},
    {  88, both,    {"E[RMN#][VXY]", nullptr, 34}},
    {  89, both,    {"E[RMN#]Z<NP>*", nullptr, 34}},
    {  90, both,    {"*NE<M>V", nullptr, 35}},
    {  91, both,    {"*ZN<Z>g", "@V", 0}},
    {  92, both,    {"*ZpN[bB]", "@V", 0}},
    {  93, both,    {"*Z<C>[ZNG]*", nullptr, 71}},
    {  94, both,    {"*ZCZ~<V>[CJ*]", nullptr, 77}},
    {  95, both,    {"[PM]CM", "@&", 0}},
    {  96, both,    {"MCR[NIH]", "@&M", 0}},
    {  97, both,    {"[*Jj]RC[RN]", "@@&", 0}},
    {  98, both,    {"[*Jj]ZC[RN]", "@N&", 0}},
    {  99, both,    {"W,C\x89<P>CV", "@&&", 0}},
    { 100, both,    {"Z,C\x89<P>CV", "@&&", 0}},
    { 101, both,    {"R<N>[=:;*]", nullptr, 40}},
    { 102, both,    {"CR", ";", 0}},
};
// clang-format on

}  // namespace rulerows
