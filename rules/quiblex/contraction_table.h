// The contraction table of table A code 30, in its fixed order: a written
// form, the condition on the word's "'s"/"'d" flags, how many characters of
// its translation text stay (and the text that then replaces it, if any),
// and the word inserted after it (rows read by
// rules/common/contraction_split.h).  Kept by hand;
// tests/quiblex/contractions_test.cpp checks the rows and runs them on
// small sentences.  "it's" and "she's" have a row for neither flag, as
// "he's" has ("It's hard" keeps its verb); the six "'d" rows for the modal
// insert "would" ("I'd go" is "I would go"); the "where're" and "who're"
// rows insert "are" ("Where're you going?" is "Where are you going?"); the
// "n't" rows keep the first word without its "n" and "arn't" becomes "are"
// (the dictionary gives a contraction the text the writer wrote, "didn't",
// and the split cuts it to "did").
#pragma once

#include "rules/common/contraction_split.h"

namespace quiblex {

using ContractionRow = rulea::ContractionRow;

inline constexpr int contraction_row_count = 73;

namespace detail {
using Cond = rulea::ContractionCond;
// clang-format off
inline constexpr ContractionRow contraction_rows[] = {
    {"i'm", Cond::kAlways, 1, nullptr, 'R', "am", 'X'},
    {"which's", Cond::kHasClear, 5, nullptr, 'Q', "is", 'X'},
    {"which's", Cond::kHasSet, 5, nullptr, 'Q', "has", 'Y'},
    {"i'd", Cond::kIsClear, 1, nullptr, 'R', "had", 'Y'},
    {"i'd", Cond::kIsSet, 1, nullptr, 'R', "would", 'U'},
    {"he'd", Cond::kIsClear, 2, nullptr, 'R', "had", 'Y'},
    {"he'd", Cond::kIsSet, 2, nullptr, 'R', "would", 'U'},
    {"she'd", Cond::kIsClear, 3, nullptr, 'R', "had", 'Y'},
    {"she'd", Cond::kIsSet, 3, nullptr, 'R', "would", 'U'},
    {"we'd", Cond::kIsClear, 2, nullptr, 'R', "had", 'Y'},
    {"we'd", Cond::kIsSet, 2, nullptr, 'R', "would", 'U'},
    {"you'd", Cond::kIsClear, 3, nullptr, 'R', "had", 'Y'},
    {"you'd", Cond::kIsSet, 3, nullptr, 'R', "would", 'U'},
    {"they'd", Cond::kIsClear, 4, nullptr, 'R', "had", 'Y'},
    {"they'd", Cond::kIsSet, 4, nullptr, 'R', "would", 'U'},
    {"i've", Cond::kAlways, 1, nullptr, 'R', "have", 'Y'},
    {"you've", Cond::kAlways, 3, nullptr, 'R', "have", 'Y'},
    {"here's", Cond::kHasClear, 4, nullptr, 'D', "is", 'X'},
    {"here's", Cond::kHasSet, 4, nullptr, 'D', "has", 'Y'},
    {"they've", Cond::kAlways, 4, nullptr, 'R', "have", 'Y'},
    {"i'll", Cond::kAlways, 1, nullptr, 'R', "will", 'x'},
    {"it'll", Cond::kAlways, 2, nullptr, 'R', "will", 'x'},
    {"he'll", Cond::kAlways, 2, nullptr, 'R', "will", 'x'},
    {"she'll", Cond::kAlways, 3, nullptr, 'R', "will", 'x'},
    {"they'll", Cond::kAlways, 4, nullptr, 'R', "will", 'x'},
    {"you'll", Cond::kAlways, 3, nullptr, 'R', "will", 'x'},
    {"we'll", Cond::kAlways, 2, nullptr, 'R', "will", 'x'},
    {"we're", Cond::kAlways, 2, nullptr, 'R', "are", 'X'},
    {"we've", Cond::kAlways, 2, nullptr, 'R', "have", 'Y'},
    {"he's", Cond::kHasSetIsClear, 2, nullptr, 'R', "has", 'Y'},
    {"he's", Cond::kIsSet, 2, nullptr, 'R', "is", 'X'},
    {"he's", Cond::kBothClear, 2, nullptr, 'R', "is", 'X'},
    {"it's", Cond::kHasSetIsClear, 2, nullptr, 'R', "has", 'Y'},
    {"it's", Cond::kIsSet, 2, nullptr, 'R', "is", 'X'},
    {"it's", Cond::kBothClear, 2, nullptr, 'R', "is", 'X'},
    {"she's", Cond::kHasSetIsClear, 3, nullptr, 'R', "has", 'Y'},
    {"she's", Cond::kIsSet, 3, nullptr, 'R', "is", 'X'},
    {"she's", Cond::kBothClear, 3, nullptr, 'R', "is", 'X'},
    {"what's", Cond::kHasClear, 4, nullptr, 'Q', "is", 'X'},
    {"what's", Cond::kHasSet, 4, nullptr, 'Q', "has", 'Y'},
    {"that's", Cond::kHasClear, 4, nullptr, 'J', "is", 'X'},
    {"that's", Cond::kHasSet, 4, nullptr, 'J', "has", 'Y'},
    {"you're", Cond::kAlways, 3, nullptr, 'R', "are", 'X'},
    {"they're", Cond::kAlways, 4, nullptr, 'R', "are", 'X'},
    {"can't", Cond::kAlways, 3, nullptr, 'U', "not", 'K'},
    {"couldn't", Cond::kAlways, 5, nullptr, 'U', "not", 'K'},
    {"wasn't", Cond::kAlways, 3, nullptr, 'X', "not", 'K'},
    {"wouldn't", Cond::kAlways, 5, nullptr, 'x', "not", 'K'},
    {"didn't", Cond::kAlways, 3, nullptr, 'x', "not", 'K'},
    {"aren't", Cond::kAlways, 3, nullptr, 'X', "not", 'K'},
    {"isn't", Cond::kAlways, 2, nullptr, 'X', "not", 'K'},
    {"arn't", Cond::kAlways, -1, "are", 'X', "not", 'K'},
    {"shan't", Cond::kAlways, 4, "shall", 'x', "not", 'K'},
    {"was't", Cond::kAlways, 3, "was", 'X', "not", 'K'},
    {"won't", Cond::kAlways, 3, "will", 'x', "not", 'K'},
    {"hadn't", Cond::kAlways, 3, nullptr, 'Y', "not", 'K'},
    {"hasn't", Cond::kAlways, 3, nullptr, 'Y', "not", 'K'},
    {"haven't", Cond::kAlways, 4, nullptr, 'Y', "not", 'K'},
    {"where're", Cond::kAlways, 5, nullptr, 'Q', "are", 'X'},
    {"don't", Cond::kAlways, 2, nullptr, 'x', "not", 'K'},
    {"doesn't", Cond::kAlways, 4, nullptr, 'x', "not", 'K'},
    {"where's", Cond::kHasClear, 5, nullptr, 'Q', "is", 'X'},
    {"where's", Cond::kHasSet, 5, nullptr, 'Q', "has", 'Y'},
    {"how's", Cond::kHasClear, 3, nullptr, 'Q', "is", 'X'},
    {"how's", Cond::kHasSet, 3, nullptr, 'Q', "has", 'Y'},
    {"who're", Cond::kAlways, 3, nullptr, 'Q', "are", 'X'},
    {"who's", Cond::kHasClear, 3, nullptr, 'Q', "is", 'X'},
    {"who's", Cond::kHasSet, 3, nullptr, 'Q', "has", 'Y'},
    {"let's", Cond::kAlways, 3, nullptr, 'e', "us", 'M'},
    {"there're", Cond::kAlways, 5, nullptr, 'S', "are", 'X'},
    {"there's", Cond::kHasClear, 5, nullptr, 'S', "is", 'X'},
    {"there's", Cond::kHasSet, 5, nullptr, 'S', "has", 'Y'},
    {"weren't", Cond::kAlways, 4, nullptr, 'X', "not", 'K'},
};
// clang-format on
}  // namespace detail

using detail::contraction_rows;

}  // namespace quiblex
