// Table A of morvelw's rule pass: word classes of single words and short runs.
// The runs of three rows or more that both programs list alike stand once, in
// rules/common/table_a_rows/, each included here at its place (its rows named
// after the include); the rows between them are this program's own, or one or
// two rows listed alike among rows in which the two programs differ.  Row order
// is data: a row sees the classes the rows before it wrote.  The rows are kept
// by hand, duplicates and oddities included; the rule-table tests
// (tests/support/rule_table_suite.inc) read them against the rows as listed
// (tests/rules/listings/table_a.txt).  Bytes above 0x7F are code page 866 class
// letters.  The row number is given after each row, and after an include the
// rows it holds.
#include "rules/morvel/rule_tables.h"

// clang-format off
const ParseRule word_class_rules[word_class_rule_count + 1] = {
    {"`o`~[-*]", ";", 0},  // 0
    {"+H", "&", 0},  // 1
    {"UBX", "@ X", 0},  // 2
    {"UY_", "D", 0},  // 3
    {"`asap`", "D", 0},  // 4
    {"`b&b`", "A", 0},  // 5
#include "rules/common/table_a_rows/run_01.inc"  // 6 to 33
    {"[XY][Dd]`like`[SsPQ]", "@@J", 0},  // 34
#include "rules/common/table_a_rows/run_02.inc"  // 35 to 45
    {"`n501y`", "A", 0},  // 46
    {"`d614g`", "A", 0},  // 47
    {"`p314l`", "A", 0},  // 48
    {"`there's`", "S", 0},  // 49
    {"`here's`", "S", 0},  // 50
    {"`last``straw`", "A", 0},  // 51
    {"`sour``stomach`", "AN", 0},  // 52
    {"[VEeu][IH]Z", "@@N", 0},  // 53
    {"X<KkDd>`like`Z", "@$DN", 0},  // 54
    {"`let's`Z", "@V", 0},  // 55
#include "rules/common/table_a_rows/run_03.inc"  // 56 to 58
    {"`bitter``experience`", "AN", 0},  // 59
    {"`bitter``face`", "AN", 0},  // 60
    {"`sour``face`", "AN", 0},  // 61
#include "rules/common/table_a_rows/run_04.inc"  // 62 to 148
    {"[BXYxU][Zz][TP]", "@V", 0},  // 149
#include "rules/common/table_a_rows/run_05.inc"  // 150 to 179
    {"`still`[*UVXYEue]", "d", 0},  // 180
#include "rules/common/table_a_rows/run_06.inc"  // 181 to 216
    {"U<KDdf>`like`", "@$V", 0},  // 217
    {"UZG", "@V", 0},  // 218
    {"VSZ", "@@V", 0},  // 219
#include "rules/common/table_a_rows/run_07.inc"  // 220 to 233
#include "rules/common/table_a_rows/run_08.inc"  // 234 to 268
    {"X<DdKk>`mine`*", "@$O", 0},  // 269
#include "rules/common/table_a_rows/run_09.inc"  // 270 to 298
    {"[IH^,;*][ZzVeNn][PJQDdZNRV][C&ZPDQJTSGAN,*]", nullptr, 7},  // 299
    {"[O\x92P][Zz]", "@N", 0},  // 300
    {"[#GgKk?DdMNnwRSOoMZVvAaEFhuxYUIH]", nullptr, 8},  // 301
#include "rules/common/table_a_rows/run_10.inc"  // 302 to 404
    {"[NRVX]<XYVEeuPTSADdKk>[NRADOoMV]", nullptr, 3},  // 405
    {"[IH][ZzVeNn][PJQ][AN]", nullptr, 4},  // 406
    {"[ANVEheuC*]<PK>[NZV]", nullptr, 5},  // 407
    {"[VEeuhY]<PT'SOIA>[NRM][PdADaN]", nullptr, 6},  // 408
    {"N~[w'\"]", nullptr, 90},  // 409
#include "rules/common/table_a_rows/run_11.inc"  // 410 to 431
    {"[QJLD]<DdKk>[XEF]", nullptr, 14},  // 432
#include "rules/common/table_a_rows/run_12.inc"  // 433 to 452
    {"[#N\x87\xEB?SRMeDJOQUXx]", nullptr, 30},  // 453
#include "rules/common/table_a_rows/run_13.inc"  // 454 to 465
#include "rules/common/table_a_rows/run_14.inc"  // 466 to 469
    {"[NMOoRADdPSTQJ][AVEeuhZzNPTYUXx][MOAVEeuhZzNHIADdKX][VZzeuEhXxYUNPDdJTSQ,;*]", nullptr, 91},  // 470
#include "rules/common/table_a_rows/run_15.inc"  // 471 to 526
#include "rules/common/table_a_rows/run_16.inc"  // 527 to 536
    {"[ZNVADHIP#]", nullptr, 76},  // 537
#include "rules/common/table_a_rows/run_17.inc"  // 538 to 543
    {"X[PRAD]", nullptr, 130},  // 544
#include "rules/common/table_a_rows/run_18.inc"  // 545 to 547
    {"`baste`<TA>[OMRN]", nullptr, 141},  // 548
    {"A<TA>N", nullptr, 141},  // 549
#include "rules/common/table_a_rows/run_19.inc"  // 550 to 558
    {"[AINKBDd][NZ]", nullptr, 151},  // 559
#include "rules/common/table_a_rows/run_20.inc"  // 560 to 581
    {"[PTSOM]<TSA>N", nullptr, 174},  // 582
#include "rules/common/table_a_rows/run_21.inc"  // 583 to 589
    {"[TI]N", nullptr, 183},  // 590
    {"[XYU]<dDMKk>[VEueh]", nullptr, 184},  // 591
#include "rules/common/table_a_rows/run_22.inc"  // 592 to 601
    {"N`is``without`<T>[NZz]", nullptr, 195},  // 602
    {"[NR][VEheuvZz]<PTOoM>[NAG]", nullptr, 196},  // 603
    {"[NR]<XTA>[NAGEVhD]", nullptr, 197},  // 604
    {"[NR]<wcCP>[NR]`is`[VehuE]", nullptr, 198},  // 605
    {"[NR]<wcCP>[NR]`was`[VehuE]", nullptr, 198},  // 606
    {"[NR]<wcCP>[NR]`were`[VehuE]", nullptr, 198},  // 607
    {"[NR][vzVEhU]<TSIHA>N", nullptr, 199},  // 608
    {"[NR][vzVEh][NA]", nullptr, 200},  // 609
    {"[NR][vzVEh]<DdTA>[NA]", nullptr, 201},  // 610
    {"[NR][vzVEh]<PTA>N", nullptr, 202},  // 611
    {"[NA][NA]", nullptr, 203},  // 612
    {"[NR]Y<TA>N", nullptr, 204},  // 613
    {"[NR]<vzVEh>`to`<TA>[NV]", nullptr, 205},  // 614
    {"[VFvGgEueh]<GPJTOoSMA>[NMO]", nullptr, 206},  // 615
    {"[NROMP]<PTOMA>[NVeEh]", nullptr, 207},  // 616
    {"[VEeuhY]<PT'SOIANRM>[PdADaN]", nullptr, 209},  // 617
    {"[NR]Y<TAIH>N", nullptr, 212},  // 618
    {"[ZVFvGgEueh]<PGTSMANOo>`to`N", nullptr, 214},  // 619
    {"[*NR]<DdKk>[ZVFvGgEuehU][DdPOoMA]", nullptr, 215},  // 620
    {"NP<TSAOoM>[NROoM]", nullptr, 218},  // 621
    {"N<XYVEeuPTSA>[NADOoMV]", nullptr, 220},  // 622
    {"[VEheu]<DdKk>[OoMT]<A>N", nullptr, 221},  // 623
    {"N<XxYUDdKk>[ZVFvGgEueh]", nullptr, 222},  // 624
    {"[VEuE][Dd]P", nullptr, 223},  // 625
    {"A<A>N", nullptr, 224},  // 626
    {"[XPQT-#&BGgKk?JDdMNnwRSsOoMZVvAaEFhu\x81" "eCcxYUIH\xE8\xE9\xE7\xDC\xE0\xFC\x84\xA3\xA2']", nullptr, 243},  // 627
    {"NC<AO>N[*VXU]", "@&", 0},  // 628
    {"NCR[\x92T]", "@&", 0},  // 629
    {nullptr, nullptr, 0},
};
// clang-format on
