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
    // "shadow" a person means "follow".
    {   0, both,     {138, "L w4.10", "F is \"shadow\", \"shadowed\" or \"shadows\"",
        "F translation := \"follow\""}},
    // "pan" a person means "criticize".
    {   1, both,     {139, "L w4.10", "F is \"pan\", \"panned\" or \"pans\"",
        "F translation := \"criticize\""}},
    // "attractive" before a noun: 'F' before a word with a person, else an adjective; the class
    // picks its sense (quiblexw's rows only).
    {1002, quiblexw, {140, nullptr, "L w4[8..9] nonzero", "F class 'F'"}},
    {1003, quiblexw, {140, nullptr, "not L w4[8..9] nonzero", "F class 'A'"}},
    // "baste" before a word with a person is 'M', the class that picks its sense (morvelw: an
    // adjective too, and "convention of" is a gathering of people).
    {   2, both,     {141, nullptr, "L w4[8..9] nonzero", "F class 'M'"}},
    {   3, morvelw,  {141, nullptr, "L is \"of\" and F ends in \"onvention\"",
        "F -w8.25, +w20.10, +w8.7"}},
    // "baste" clothing or cloth is 'F', the class that picks its sense.
    {   4, both,     {142, nullptr, "L w20.30 or L w20.5", "F class 'F'"}},
    // "mug" a person means "pilfer".
    {   5, both,     {143, "L w4.10", "F is \"mug\", \"mugged\" or \"mugs\"",
        "F translation := \"pilfer\""}},
    // "bear" a person is 'M', the class that picks its sense.
    {   6, both,     {144, nullptr, "L w4.10", "F class 'M'"}},
    // "mug" a noun with the letter 's' means "study".
    {   7, both,     {145, "L w20.11", "F is \"mug\", \"mugged\" or \"mugs\"",
        "F translation := \"study\""}},
    // "mug" a noun with the letter 'L' means "study".
    {   8, both,     {146, "L w20.12", "F is \"mug\", \"mugged\" or \"mugs\"",
        "F translation := \"study\""}},
    // A subject ... a participle: "bloated" after food is 'C'; a person "fired" or "sacked" is
    // dismissed.
    {   9, both,     {147, nullptr, "F w4[2..3] nonzero and L is \"bloated\"", "L class 'C'"}},
    {  10, both,     {147, nullptr, "F w4.10 and L is \"fired\"",
        "L -w16.28, +w20.20, +w8.11; L translation := \"dismiss\""}},
    {  11, both,     {147, nullptr, "F w4.10 and L is \"sacked\"",
        "L -w12.31, +w20.20, +w8.11; L translation := \"dismiss\""}},
    // "raise" a person or an animal means "breed".
    {  12, both,     {148, nullptr,
        "F is \"raise\", \"raised\" or \"raises\", and (L w4.10 or L w12.5 or L w20.7 or L w12.3)",
        "F translation := \"breed\""}},
    // "broil" food means "cook".
    {  13, both,     {149, nullptr,
        "L w4[2..3] nonzero and F is \"broil\", \"broiled\" or \"broils\"",
        "F translation := \"cook\""}},
    // A person's "career" means "job".
    {  14, both,     {150, nullptr, "L is \"career\" and (F w4.10 or F class 'R')",
        "L translation := \"job\""}},
    // A modifier and a noun: "caustic" speech is "sarcastic", "lip service" "hypocritical"; after
    // "not", "to" or an adverb the class the sense text allows (morvelw: also "wild game", a
    // chief's "arms", "elbow room", "mine", and grammar bits for "caustic" and "lip").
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
    // "check" a noun with the letter 'b' means "control".
    {  24, both,     {153, "L w20.24", "F is \"check\", \"checked\" or \"checks\"",
        "F translation := \"control\""}},
    // A drinking verb ... "purl": "purl" is 'M', the class that picks its sense.
    {  25, both,     {154, "F w20.14", "L is \"purl\"", "L class 'M'"}},
    // "confine" a person (or a word with the letter 0xEF) means "imprison"; "confined" needs both.
    {  26, both,     {155, "L w4.10 or L w12.21",
        "F is \"confine\"; or F is \"confined\" with both L w4.10 and L w12.21",
        "F translation := \"imprison\""}},
    // "crunch" or "gobble" food means "eat" ("ate" in the past).
    {  27, both,     {156, nullptr,
        "F is \"crunch\", \"crunches\" or \"gobble\", F tense is not 1, L w4[2..3] nonzero",
        "F translation := \"eat\""}},
    {  28, both,     {156, nullptr,
        "F is \"gobble\" or \"gobbled\", F tense is 1, L w4[2..3] nonzero",
        "F translation := \"ate\""}},
    // "bloat" food means "preserve".
    {  29, both,     {157, nullptr,
        "L w4[2..3] nonzero and F is \"bloat\", \"bloated\" or \"bloats\"",
        "F translation := \"preserve\""}},
    // "ferret" an animal, a fish or a bird means "hunt".
    {  30, both,     {158, nullptr,
        "F is \"ferret\", \"ferreted\" or \"ferrets\", and (L w12.5 or L w12.15 or L w20.7)",
        "F translation := \"hunt\""}},
    // Noun ... noun: a "flat" in a city is an "apartment" (morvelw: also "convention of" a
    // gathering, "founder" of an animal or body part an inflammation).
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
    // "dust" a noun with the letter 0x99 means "clean".
    {  36, both,     {160, nullptr, "L w24.3 and F is \"dust\", \"dusted\" or \"dusts\"",
        "F translation := \"clean\""}},
    // "grow" a person or an animal: the verb loses the letter 0x8B and takes the plant letter, as
    // for plants (code 162).
    {  37, both,     {161, nullptr,
        "F is \"grow\" or \"grows\", and (L w4.10 or L w12.5 or L w20.7 or L w12.3)",
        "F -w12.0; F w4[4..5] := 1"}},
    // "grow" a plant means "plant" (the plant letter in place of 0x8B).
    {  38, both,     {162, nullptr, "L w4[4..5] nonzero and F is \"grow\" or \"grows\"",
        "F -w12.0; F w4[4..5] := 1; F translation := \"plant\""}},
    // Of a person: "hail" means "greet", "fire" and "sack" mean "dismiss".
    {  39, both,     {163, nullptr, "F is \"hail\", \"hailed\" or \"hails\", and L w4.10",
        "F translation := \"greet\""}},
    {  40, both,     {163, nullptr, "F is \"fire\", \"fired\" or \"fires\", and L w4.10",
        "F -w16.28, +w20.20, +w8.11; F translation := \"dismiss\""}},
    {  41, both,     {163, nullptr, "F is \"sack\", \"sacked\" or \"sacks\", and L w4.10",
        "F -w12.31, +w20.20, +w8.11; F translation := \"dismiss\""}},
    // "hang" a person means "kill".
    {  42, both,     {164, "L w4.10", "F is \"hang\" or \"hanged\"", "F translation := \"kill\""}},
    // "jug" a plant means "boil".
    {  43, both,     {165, "L w4[4..5] = 1", "F is \"jug\", \"jugged\" or \"jugs\"",
        "F translation := \"boil\""}},
    // "lap" a drink means "drink".
    {  44, both,     {166, "L w20.14", "F is \"lap\", \"lapped\" or \"laps\"",
        "F translation := \"drink\""}},
    // "master" a noun with the letter 'L' means "learn" ("masters" only of a person).
    {  45, both,     {167, "L w20.12",
        "F is \"master\" or \"mastered\"; or F is \"masters\" and L w4.10",
        "F translation := \"learn\""}},
    // A person ... "pansy": "pansy" is 'M', the class that picks its sense.
    {  46, both,     {168, "F w4.10", "L is \"pansy\"", "L class 'M'"}},
    // "scald" food means "cook".
    {  47, both,     {169, "L w4[2..3] = 1", "F is \"scald\", \"scalded\" or \"scalds\"",
        "F translation := \"cook\""}},
    // "seize" a city means "capture".
    {  48, both,     {170, "L w20.29", "F is \"seize\" or \"seized\"",
        "F translation := \"capture\""}},
    // "stew" a plant means "cook".
    {  49, both,     {171, "L w4[4..5] = 1", "F is \"stew\", \"stewed\" or \"stews\"",
        "F translation := \"cook\""}},
    // A person ... "tope": "tope" is 'C', the class that picks its sense.
    {  50, both,     {172, "F w4.10", "L is \"tope\"", "L class 'C'"}},
    // "married with" a person: "with" means "to".
    {  51, both,     {173, "L w4.10", "always", "P translation := \"to\""}},
};
// clang-format on

}  // namespace rulerows
