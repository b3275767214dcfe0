// The items of the senses chosen by a neighbour, run by the actions of
// table A codes 138 to 173 (but 152): both programs' items in one order, each
// with its id and the programs that list it (`both`, `morvelw`, `quiblexw`);
// each program's items are the ones it lists, in this order
// (rulea::neighbour_sense_items, rules/common/neighbour_senses.h).  An item is
// {code, gate, condition, effects} in the notation of
// rules/common/item_tables.h: the gate, written on a code's first item, must
// hold for any item of the code to run; then each item of the code whose
// condition holds applies its effects, in order.
//
// Item ids are given once and kept: an item's id is its number in morvelw's
// table as it stood when the two programs' tables were merged into this one
// source, or 1000 and its number in quiblexw's table for an item only
// quiblexw listed then.  A new item takes an id no item of this table has
// had: the highest id below 1000 plus one.  An item the two programs run with
// different effects stands twice, once for each, with an id each.  Item
// order is data: an item sees the words as the items before it left them.
// Kept by hand, spellings included ("inflamation").
#pragma once

#include "rules/common/item_tables.h"
#include "rules/common/listed_rows.h"

namespace rulerows {

// clang-format off
inline constexpr Listed<rulea::CollocationItem> sense_items[] = {
    // id   lists     {code, gate, condition, effects}
    {   0, both,     {138, "L w4.10", "F is \"shadow\", \"shadowed\" or \"shadows\"",
        "F translation := \"follow\""}},
    {   1, both,     {139, "L w4.10", "F is \"pan\", \"panned\" or \"pans\"",
        "F translation := \"criticize\""}},
    {1002, quiblexw, {140, nullptr, "L w4[8..9] nonzero", "F class 'F'"}},
    {1003, quiblexw, {140, nullptr, "not L w4[8..9] nonzero", "F class 'A'"}},
    {   2, both,     {141, nullptr, "L w4[8..9] nonzero", "F class 'M'"}},
    {   3, morvelw,  {141, nullptr, "L is \"of\" and F ends in \"onvention\"",
        "F -w8.25, +w20.10, +w8.7"}},
    {   4, both,     {142, nullptr, "L w20.30 or L w20.5", "F class 'F'"}},
    {   5, both,     {143, "L w4.10", "F is \"mug\", \"mugged\" or \"mugs\"",
        "F translation := \"pilfer\""}},
    {   6, both,     {144, nullptr, "L w4.10", "F class 'M'"}},
    {   7, both,     {145, "L w20.11", "F is \"mug\", \"mugged\" or \"mugs\"",
        "F translation := \"study\""}},
    {   8, both,     {146, "L w20.12", "F is \"mug\", \"mugged\" or \"mugs\"",
        "F translation := \"study\""}},
    {   9, both,     {147, nullptr, "F w4[2..3] nonzero and L is \"bloated\"", "L class 'C'"}},
    {  10, both,     {147, nullptr, "F w4.10 and L is \"fired\"",
        "L -w16.28, +w20.20, +w8.11; L translation := \"dismiss\""}},
    {  11, both,     {147, nullptr, "F w4.10 and L is \"sacked\"",
        "L -w12.31, +w20.20, +w8.11; L translation := \"dismiss\""}},
    {  12, both,     {148, nullptr,
        "F is \"raise\", \"raised\" or \"raises\", and (L w4.10 or L w12.5 or L w20.7 or L w12.3)",
        "F translation := \"breed\""}},
    {  13, both,     {149, nullptr,
        "L w4[2..3] nonzero and F is \"broil\", \"broiled\" or \"broils\"",
        "F translation := \"cook\""}},
    {  14, both,     {150, nullptr, "L is \"career\" and (F w4.10 or F class 'R')",
        "L translation := \"job\""}},
    {  15, morvelw,  {151, nullptr, "F is \"caustic\" and L w4.11",
        "F translation := \"sarcastic\"; F +w12.4"}},
    {1016, quiblexw, {151, nullptr, "F is \"caustic\" and L w4.11",
        "F translation := \"sarcastic\""}},
    {  16, morvelw,  {151, nullptr, "F is \"wild\" and L is \"game\"", "L -w12.26"}},
    {  17, morvelw,  {151, nullptr, "F is \"lip\" and L is \"service\"",
        "F -w12.8, -w8.21, +w12.17; F translation := \"hypocritical\""}},
    {1017, quiblexw, {151, nullptr, "F is \"lip\" and L is \"service\"",
        "F translation := \"hypocritical\""}},
    {  18, morvelw,  {151, nullptr, "F w12.10 and L is \"arms\"", "L -w12.8, +w16.28"}},
    {  19, morvelw,  {151, nullptr,
        "L is \"room\" and F is \"much\", \"sufficient\", \"elbow\" or \"enough\"",
        "L rule_flags2[15] := 1"}},
    {  20, morvelw,  {151, nullptr, "F w24.2 and L is \"mine\"",
        "F class 'A'; L class 'N'; L -w16.28, +w16.21"}},
    {  21, both,     {151, nullptr, "F class 'K', L translation holds 'V' and L1 class '*'",
        "L class 'V'"}},
    {  22, both,     {151, nullptr, "F class 'B' and L translation holds 'N'", "L class 'V'"}},
    {  23, both,     {151, nullptr, "F class 'D' or 'd', and L translation holds 'A'",
        "L class 'A'"}},
    {  24, both,     {153, "L w20.24", "F is \"check\", \"checked\" or \"checks\"",
        "F translation := \"control\""}},
    {  25, both,     {154, "F w20.14", "L is \"purl\"", "L class 'M'"}},
    {  26, both,     {155, "L w4.10 or L w12.21",
        "F is \"confine\"; or F is \"confined\" with both L w4.10 and L w12.21",
        "F translation := \"imprison\""}},
    {  27, both,     {156, nullptr,
        "F is \"crunch\", \"crunches\" or \"gobble\", F tense is not 1, L w4[2..3] nonzero",
        "F translation := \"eat\""}},
    {  28, both,     {156, nullptr,
        "F is \"gobble\" or \"gobbled\", F tense is 1, L w4[2..3] nonzero",
        "F translation := \"ate\""}},
    {  29, both,     {157, nullptr,
        "L w4[2..3] nonzero and F is \"bloat\", \"bloated\" or \"bloats\"",
        "F translation := \"preserve\""}},
    {  30, both,     {158, nullptr,
        "F is \"ferret\", \"ferreted\" or \"ferrets\", and (L w12.5 or L w12.15 or L w20.7)",
        "F translation := \"hunt\""}},
    {  31, both,     {159, nullptr, "F is \"flat\" and L w20.29",
        "F translation := \"apartment\""}},
    {  32, morvelw,  {159, nullptr, "F ends in \"onvention\" and F1 is \"of\"",
        "F -w8.25, +w20.10, +w8.7"}},
    {  33, morvelw,  {159, nullptr, "F is \"founder\" and L w12.5",
        "F translation := \"inflamation\"; F -w20.21, +w20.27"}},
    {  34, morvelw,  {159, nullptr, "L is \"founder\" and F w12.5",
        "L translation := \"inflamation\"; L -w20.21, +w20.27"}},
    {  35, morvelw,  {159, nullptr, "L is \"founder\" and F w12.8",
        "L translation := \"inflamation\"; L -w20.21, +w20.27"}},
    {  36, both,     {160, nullptr, "L w24.3 and F is \"dust\", \"dusted\" or \"dusts\"",
        "F translation := \"clean\""}},
    {  37, both,     {161, nullptr,
        "F is \"grow\" or \"grows\", and (L w4.10 or L w12.5 or L w20.7 or L w12.3)",
        "F -w12.0; F w4[4..5] := 1"}},
    {  38, both,     {162, nullptr, "L w4[4..5] nonzero and F is \"grow\" or \"grows\"",
        "F -w12.0; F w4[4..5] := 1; F translation := \"plant\""}},
    {  39, both,     {163, nullptr, "F is \"hail\", \"hailed\" or \"hails\", and L w4.10",
        "F translation := \"greet\""}},
    {  40, both,     {163, nullptr, "F is \"fire\", \"fired\" or \"fires\", and L w4.10",
        "F -w16.28, +w20.20, +w8.11; F translation := \"dismiss\""}},
    {  41, both,     {163, nullptr, "F is \"sack\", \"sacked\" or \"sacks\", and L w4.10",
        "F -w12.31, +w20.20, +w8.11; F translation := \"dismiss\""}},
    {  42, both,     {164, "L w4.10", "F is \"hang\" or \"hanged\"", "F translation := \"kill\""}},
    {  43, both,     {165, "L w4[4..5] = 1", "F is \"jug\", \"jugged\" or \"jugs\"",
        "F translation := \"boil\""}},
    {  44, both,     {166, "L w20.14", "F is \"lap\", \"lapped\" or \"laps\"",
        "F translation := \"drink\""}},
    {  45, both,     {167, "L w20.12",
        "F is \"master\" or \"mastered\"; or F is \"masters\" and L w4.10",
        "F translation := \"learn\""}},
    {  46, both,     {168, "F w4.10", "L is \"pansy\"", "L class 'M'"}},
    {  47, both,     {169, "L w4[2..3] = 1", "F is \"scald\", \"scalded\" or \"scalds\"",
        "F translation := \"cook\""}},
    {  48, both,     {170, "L w20.29", "F is \"seize\" or \"seized\"",
        "F translation := \"capture\""}},
    {  49, both,     {171, "L w4[4..5] = 1", "F is \"stew\", \"stewed\" or \"stews\"",
        "F translation := \"cook\""}},
    {  50, both,     {172, "F w4.10", "L is \"tope\"", "L class 'C'"}},
    {  51, both,     {173, "L w4.10", "always", "P translation := \"to\""}},
};
// clang-format on

}  // namespace rulerows
