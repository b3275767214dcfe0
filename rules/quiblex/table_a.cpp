// Table A of quiblexw's rule pass: word classes of single words and short runs.
// The runs of three rows or more that both programs list alike stand once, in
// rules/common/table_a_rows/, each included here at its place (its rows named
// after the include); the rows between them are this program's own, or one or
// two rows listed alike among rows in which the two programs differ.  Row order
// is data: a row sees the classes the rows before it wrote.  The rows are kept
// by hand, duplicates and oddities included; the rule-table tests
// (tests/support/rule_table_suite.inc) read them against the rows as listed
// (tests/quiblex/listings/table_a.txt).  Bytes above 0x7F are code page 866 class
// letters.  The row number is given after each row, and after an include the
// rows it holds.
#include "rules/quiblex/rule_tables.h"

// clang-format off
const ParseRule word_class_rules[word_class_rule_count + 1] = {
    {"`o`~[-*]", ";", 0},  // 0
    {"+H", "&", 0},  // 1
    {"`there's`", "S", 0},  // 2
    {"`how's`", "Q", 0},  // 3
#include "rules/common/table_a_rows/run_01.inc"  // 4 to 31
    {"`hate`", "Z", 0},  // 32
#include "rules/common/table_a_rows/run_02.inc"  // 33 to 43
    {"UBX", "@ X", 0},  // 44
    {"UY_", "D", 0},  // 45
    {"X<KkDd>`like`Z", "@$DN", 0},  // 46
    {"`let's`Z", "@V", 0},  // 47
    {"`there's`", "S", 0},  // 48
    {"`here's`", "S", 0},  // 49
#include "rules/common/table_a_rows/run_03.inc"  // 50 to 52
    {"`let's`N", "@V", 0},  // 53
#include "rules/common/table_a_rows/run_04.inc"  // 54 to 140
    {"[BU][Zz][TP]", "@V", 0},  // 141
#include "rules/common/table_a_rows/run_05.inc"  // 142 to 171
    {"`still`[UVXYEueG,;*]", "d", 0},  // 172
#include "rules/common/table_a_rows/run_06.inc"  // 173 to 208
    {"TANZ", "@@@V", 0},  // 209
    {"TZZ", "@NV", 0},  // 210
    {"U<KDdf>`like`", "@$V", 0},  // 211
    {"UZG", "@V", 0},  // 212
#include "rules/common/table_a_rows/run_07.inc"  // 213 to 226
    {"ZN", "V", 0},  // 227
#include "rules/common/table_a_rows/run_08.inc"  // 228 to 262
    {"`mine`*", "O", 0},  // 263
#include "rules/common/table_a_rows/run_09.inc"  // 264 to 292
    {"[O\x92P][Zz]", "@N", 0},  // 293
    {"[IH^,;*][ZzVeNn][PJQDdZNRV][C&ZPDQJTSGAN,*]", nullptr, 8},  // 294
#include "rules/common/table_a_rows/run_10.inc"  // 295 to 397
    {"[IH][ZzVeNn][PJQ][AN]", nullptr, 4},  // 398
    {"[NRVX]<XYVEeuPTSADdKk>[NRADOoMV]", nullptr, 3},  // 399
    {"[ANVEheuC*]<P>[NZV]", nullptr, 5},  // 400
    {"[VEeuhY]<PT'SOIA>[NRM][PdADaN]", nullptr, 6},  // 401
    {"N~[w'\"]", nullptr, 90},  // 402
    {"[NMOoRADdPSTQJ][AVEeuhZzNPTYUXx][MOAVEeuhZzNHIADdKX][VZzeuEhXxYUNPDdJTSQ,;*]", nullptr, 91},  // 403
#include "rules/common/table_a_rows/run_11.inc"  // 404 to 425
    {"[QJLDRSa]<DdKk>[XEF]", nullptr, 14},  // 426
#include "rules/common/table_a_rows/run_12.inc"  // 427 to 446
    {"[#N\x87\xEB?SNRMeDJOQYUXx]", nullptr, 30},  // 447
#include "rules/common/table_a_rows/run_13.inc"  // 448 to 459
    {"\x94", nullptr, 63},  // 460
#include "rules/common/table_a_rows/run_14.inc"  // 461 to 464
#include "rules/common/table_a_rows/run_15.inc"  // 465 to 520
    {"*<,PCdD>s~[RT]", "@$S", 0},  // 521
#include "rules/common/table_a_rows/run_16.inc"  // 522 to 531
    {"[ZNVAD#]", nullptr, 76},  // 532
#include "rules/common/table_a_rows/run_17.inc"  // 533 to 538
    {"X[PRA]", nullptr, 130},  // 539
#include "rules/common/table_a_rows/run_18.inc"  // 540 to 542
    {"`attractive`N", nullptr, 140},  // 543
    {"`baste`<TA>[OMRN]", nullptr, 141},  // 544
#include "rules/common/table_a_rows/run_19.inc"  // 545 to 553
    {"[ANKBDd][NZ]", nullptr, 151},  // 554
#include "rules/common/table_a_rows/run_20.inc"  // 555 to 576
    {"[PTS]<TSA>N", nullptr, 174},  // 577
#include "rules/common/table_a_rows/run_21.inc"  // 578 to 584
    {"[TPSOM]<A>N", nullptr, 183},  // 585
    {"[XY]<dDKk>[VEueh]", nullptr, 184},  // 586
#include "rules/common/table_a_rows/run_22.inc"  // 587 to 596
    {"[VFvGgEueh]<GgPTOSMA>N", nullptr, 206},  // 597
    {"[NROMP]<PTOMA>[NVeEh]", nullptr, 207},  // 598
    {"[VEeuhY]<PT'SOIANRM>[PdADaN]", nullptr, 209},  // 599
    {"NC<AO>N[*VXU]", "@&", 0},  // 600
    {"NCR[\x92T]", "@&", 0},  // 601
    {nullptr, nullptr, 0},
};
// clang-format on
