// The contraction table of table A code 30, both programs' rows in one order,
// each with its id and the programs that list it (`both`, `morvelw`,
// `quiblexw`); each program's `contraction_rows` is the rows it lists, in this
// order (rules/<program>/contraction_table.h), read by
// rules/common/contraction_split.h.  A row is {written form, condition on the
// word's "'s"/"'d" flags, characters of its translation text kept, the text
// that then replaces it or null, the class the inserted word is made with,
// the inserted word, its class once linked in}; a row that gives the new text
// does not read its count of characters kept (-1).
//
// The "'d" rows for the modal insert "would" ("I'd go" is "I would go");
// "he's", "it's" and "she's" have a row for neither flag, which reads "is"
// ("It's hard"); the "n't" rows keep the first word without its "n" and
// "arn't" becomes "are" (the dictionary gives a contraction the text the
// writer wrote, "didn't", and the split cuts it to "did"); "where're" and
// "who're" insert "are" ("Where're you going?" is "Where are you going?").
//
// Row ids are given once and kept: a row's id is its number in the table as
// it stood when the table was made this one source.  A new row takes an id no
// row of this table has had: the highest id plus one.  Kept by hand.
#pragma once

#include "rules/common/contraction_split.h"
#include "rules/common/listed_rows.h"

namespace rulerows {

using Cond = rulea::ContractionCond;

// clang-format off
inline constexpr Listed<rulea::ContractionRow> contraction_rows[] = {
    // id  lists     {form, condition, kept, becomes, made with, inserted, class}
    {  0, both,     {"i'm", Cond::kAlways, 1, nullptr, 'R', "am", 'X'}},
    {  1, both,     {"which's", Cond::kHasClear, 5, nullptr, 'Q', "is", 'X'}},
    {  2, both,     {"which's", Cond::kHasSet, 5, nullptr, 'Q', "has", 'Y'}},
    {  3, both,     {"i'd", Cond::kIsClear, 1, nullptr, 'R', "had", 'Y'}},
    {  4, both,     {"i'd", Cond::kIsSet, 1, nullptr, 'R', "would", 'U'}},
    {  5, both,     {"he'd", Cond::kIsClear, 2, nullptr, 'R', "had", 'Y'}},
    {  6, both,     {"he'd", Cond::kIsSet, 2, nullptr, 'R', "would", 'U'}},
    {  7, both,     {"she'd", Cond::kIsClear, 3, nullptr, 'R', "had", 'Y'}},
    {  8, both,     {"she'd", Cond::kIsSet, 3, nullptr, 'R', "would", 'U'}},
    {  9, both,     {"we'd", Cond::kIsClear, 2, nullptr, 'R', "had", 'Y'}},
    { 10, both,     {"we'd", Cond::kIsSet, 2, nullptr, 'R', "would", 'U'}},
    { 11, both,     {"you'd", Cond::kIsClear, 3, nullptr, 'R', "had", 'Y'}},
    { 12, both,     {"you'd", Cond::kIsSet, 3, nullptr, 'R', "would", 'U'}},
    { 13, both,     {"they'd", Cond::kIsClear, 4, nullptr, 'R', "had", 'Y'}},
    { 14, both,     {"they'd", Cond::kIsSet, 4, nullptr, 'R', "would", 'U'}},
    { 15, both,     {"i've", Cond::kAlways, 1, nullptr, 'R', "have", 'Y'}},
    { 16, both,     {"you've", Cond::kAlways, 3, nullptr, 'R', "have", 'Y'}},
    { 17, both,     {"here's", Cond::kHasClear, 4, nullptr, 'D', "is", 'X'}},
    { 18, both,     {"here's", Cond::kHasSet, 4, nullptr, 'D', "has", 'Y'}},
    { 19, both,     {"they've", Cond::kAlways, 4, nullptr, 'R', "have", 'Y'}},
    { 20, both,     {"i'll", Cond::kAlways, 1, nullptr, 'R', "will", 'x'}},
    { 21, both,     {"it'll", Cond::kAlways, 2, nullptr, 'R', "will", 'x'}},
    { 22, both,     {"he'll", Cond::kAlways, 2, nullptr, 'R', "will", 'x'}},
    { 23, both,     {"she'll", Cond::kAlways, 3, nullptr, 'R', "will", 'x'}},
    { 24, both,     {"they'll", Cond::kAlways, 4, nullptr, 'R', "will", 'x'}},
    { 25, both,     {"you'll", Cond::kAlways, 3, nullptr, 'R', "will", 'x'}},
    { 26, both,     {"we'll", Cond::kAlways, 2, nullptr, 'R', "will", 'x'}},
    { 27, both,     {"we're", Cond::kAlways, 2, nullptr, 'R', "are", 'X'}},
    { 28, both,     {"we've", Cond::kAlways, 2, nullptr, 'R', "have", 'Y'}},
    { 29, both,     {"he's", Cond::kHasSetIsClear, 2, nullptr, 'R', "has", 'Y'}},
    { 30, both,     {"he's", Cond::kIsSet, 2, nullptr, 'R', "is", 'X'}},
    { 31, both,     {"he's", Cond::kBothClear, 2, nullptr, 'R', "is", 'X'}},
    { 32, both,     {"it's", Cond::kHasSetIsClear, 2, nullptr, 'R', "has", 'Y'}},
    { 33, both,     {"it's", Cond::kIsSet, 2, nullptr, 'R', "is", 'X'}},
    { 34, both,     {"it's", Cond::kBothClear, 2, nullptr, 'R', "is", 'X'}},
    { 35, both,     {"she's", Cond::kHasSetIsClear, 3, nullptr, 'R', "has", 'Y'}},
    { 36, both,     {"she's", Cond::kIsSet, 3, nullptr, 'R', "is", 'X'}},
    { 37, both,     {"she's", Cond::kBothClear, 3, nullptr, 'R', "is", 'X'}},
    { 38, both,     {"what's", Cond::kHasClear, 4, nullptr, 'Q', "is", 'X'}},
    { 39, both,     {"what's", Cond::kHasSet, 4, nullptr, 'Q', "has", 'Y'}},
    { 40, both,     {"that's", Cond::kHasClear, 4, nullptr, 'J', "is", 'X'}},
    { 41, both,     {"that's", Cond::kHasSet, 4, nullptr, 'J', "has", 'Y'}},
    { 42, both,     {"you're", Cond::kAlways, 3, nullptr, 'R', "are", 'X'}},
    { 43, both,     {"they're", Cond::kAlways, 4, nullptr, 'R', "are", 'X'}},
    { 44, both,     {"can't", Cond::kAlways, 3, nullptr, 'U', "not", 'K'}},
    { 45, both,     {"couldn't", Cond::kAlways, 5, nullptr, 'U', "not", 'K'}},
    { 46, both,     {"wasn't", Cond::kAlways, 3, nullptr, 'X', "not", 'K'}},
    { 47, both,     {"wouldn't", Cond::kAlways, 5, nullptr, 'x', "not", 'K'}},
    { 48, both,     {"didn't", Cond::kAlways, 3, nullptr, 'x', "not", 'K'}},
    { 49, both,     {"aren't", Cond::kAlways, 3, nullptr, 'X', "not", 'K'}},
    { 50, both,     {"isn't", Cond::kAlways, 2, nullptr, 'X', "not", 'K'}},
    { 51, both,     {"arn't", Cond::kAlways, -1, "are", 'X', "not", 'K'}},
    { 52, both,     {"shan't", Cond::kAlways, -1, "shall", 'x', "not", 'K'}},
    { 53, both,     {"was't", Cond::kAlways, -1, "was", 'X', "not", 'K'}},
    { 54, both,     {"won't", Cond::kAlways, -1, "will", 'x', "not", 'K'}},
    { 55, both,     {"hadn't", Cond::kAlways, 3, nullptr, 'Y', "not", 'K'}},
    { 56, both,     {"hasn't", Cond::kAlways, 3, nullptr, 'Y', "not", 'K'}},
    { 57, both,     {"haven't", Cond::kAlways, 4, nullptr, 'Y', "not", 'K'}},
    { 58, both,     {"where're", Cond::kAlways, 5, nullptr, 'Q', "are", 'X'}},
    { 59, both,     {"don't", Cond::kAlways, 2, nullptr, 'x', "not", 'K'}},
    { 60, both,     {"doesn't", Cond::kAlways, 4, nullptr, 'x', "not", 'K'}},
    { 61, both,     {"where's", Cond::kHasClear, 5, nullptr, 'Q', "is", 'X'}},
    { 62, both,     {"where's", Cond::kHasSet, 5, nullptr, 'Q', "has", 'Y'}},
    { 63, both,     {"how's", Cond::kHasClear, 3, nullptr, 'Q', "is", 'X'}},
    { 64, both,     {"how's", Cond::kHasSet, 3, nullptr, 'Q', "has", 'Y'}},
    { 65, both,     {"who're", Cond::kAlways, 3, nullptr, 'Q', "are", 'X'}},
    { 66, both,     {"who's", Cond::kHasClear, 3, nullptr, 'Q', "is", 'X'}},
    { 67, both,     {"who's", Cond::kHasSet, 3, nullptr, 'Q', "has", 'Y'}},
    { 68, both,     {"let's", Cond::kAlways, 3, nullptr, 'e', "us", 'M'}},
    { 69, both,     {"there're", Cond::kAlways, 5, nullptr, 'S', "are", 'X'}},
    { 70, both,     {"there's", Cond::kHasClear, 5, nullptr, 'S', "is", 'X'}},
    { 71, both,     {"there's", Cond::kHasSet, 5, nullptr, 'S', "has", 'Y'}},
    { 72, both,     {"weren't", Cond::kAlways, 4, nullptr, 'X', "not", 'K'}},
};
// clang-format on

}  // namespace rulerows
