// The contraction table of table A code 30, in its fixed order: a form,
// the condition on the contraction word's two "'s"/"'d" flags, how much of
// its translation text stays (or the text that replaces it), and the word
// inserted after it.  Carried over row by row from the contraction listing
// and kept by hand.  Changed since: the six "'d" rows for the modal insert
// "would" where the listing has "could" ("I'd go" is "I would go").
#pragma once

#include <cstdint>

namespace morvel {

// Tests of rule_flags2[15] (f15: "'s" reads as "has") and rule_flags2[16]
// (f16: "'s" reads as "is", "'d" as the modal) of the contraction word.
enum class ContractionCond : uint8_t { kAlways, kNotF15, kF15, kNotF16, kF16, kF15NotF16, kNeither };

struct ContractionRow {
    const char* form;       // whole text, case ignored
    ContractionCond cond;
    int8_t keep;            // characters of the translation text kept; -1: replaced
    const char* becomes;    // the replacing translation text when keep is -1
    unsigned char made_with;  // class the inserted word is made with
    const char* inserted;     // its translation text
    unsigned char final_cls;  // its class once linked in
};

inline constexpr ContractionRow contraction_rows[] = {
    {"i'm", ContractionCond::kAlways, 1, nullptr, 'R', "am", 'X'},
    {"which's", ContractionCond::kNotF15, 5, nullptr, 'Q', "is", 'X'},
    {"which's", ContractionCond::kF15, 5, nullptr, 'Q', "has", 'Y'},
    {"i'd", ContractionCond::kNotF16, 1, nullptr, 'R', "had", 'Y'},
    {"i'd", ContractionCond::kF16, 1, nullptr, 'R', "would", 'U'},
    {"he'd", ContractionCond::kNotF16, 2, nullptr, 'R', "had", 'Y'},
    {"he'd", ContractionCond::kF16, 2, nullptr, 'R', "would", 'U'},
    {"she'd", ContractionCond::kNotF16, 3, nullptr, 'R', "had", 'Y'},
    {"she'd", ContractionCond::kF16, 3, nullptr, 'R', "would", 'U'},
    {"we'd", ContractionCond::kNotF16, 2, nullptr, 'R', "had", 'Y'},
    {"we'd", ContractionCond::kF16, 2, nullptr, 'R', "would", 'U'},
    {"you'd", ContractionCond::kNotF16, 3, nullptr, 'R', "had", 'Y'},
    {"you'd", ContractionCond::kF16, 3, nullptr, 'R', "would", 'U'},
    {"they'd", ContractionCond::kNotF16, 4, nullptr, 'R', "had", 'Y'},
    {"they'd", ContractionCond::kF16, 4, nullptr, 'R', "would", 'U'},
    {"i've", ContractionCond::kAlways, 1, nullptr, 'R', "have", 'Y'},
    {"you've", ContractionCond::kAlways, 3, nullptr, 'R', "have", 'Y'},
    {"here's", ContractionCond::kNotF15, 4, nullptr, 'D', "is", 'X'},
    {"here's", ContractionCond::kF15, 4, nullptr, 'D', "has", 'Y'},
    {"they've", ContractionCond::kAlways, 4, nullptr, 'R', "have", 'Y'},
    {"i'll", ContractionCond::kAlways, 1, nullptr, 'R', "will", 'x'},
    {"it'll", ContractionCond::kAlways, 2, nullptr, 'R', "will", 'x'},
    {"he'll", ContractionCond::kAlways, 2, nullptr, 'R', "will", 'x'},
    {"she'll", ContractionCond::kAlways, 3, nullptr, 'R', "will", 'x'},
    {"they'll", ContractionCond::kAlways, 4, nullptr, 'R', "will", 'x'},
    {"you'll", ContractionCond::kAlways, 3, nullptr, 'R', "will", 'x'},
    {"we'll", ContractionCond::kAlways, 2, nullptr, 'R', "will", 'x'},
    {"we're", ContractionCond::kAlways, 2, nullptr, 'R', "are", 'X'},
    {"we've", ContractionCond::kAlways, 2, nullptr, 'R', "have", 'Y'},
    {"he's", ContractionCond::kF15NotF16, 2, nullptr, 'R', "has", 'Y'},
    {"he's", ContractionCond::kF16, 2, nullptr, 'R', "is", 'X'},
    {"he's", ContractionCond::kNeither, 2, nullptr, 'R', "is", 'X'},
    {"it's", ContractionCond::kF15NotF16, 2, nullptr, 'R', "has", 'Y'},
    {"it's", ContractionCond::kF16, 2, nullptr, 'R', "is", 'X'},
    {"it's", ContractionCond::kNeither, 2, nullptr, 'R', "is", 'X'},
    {"she's", ContractionCond::kF15NotF16, 3, nullptr, 'R', "has", 'Y'},
    {"she's", ContractionCond::kF16, 3, nullptr, 'R', "is", 'X'},
    {"she's", ContractionCond::kNeither, 3, nullptr, 'R', "is", 'X'},
    {"what's", ContractionCond::kNotF15, 4, nullptr, 'Q', "is", 'X'},
    {"what's", ContractionCond::kF15, 4, nullptr, 'Q', "has", 'Y'},
    {"that's", ContractionCond::kNotF15, 4, nullptr, 'J', "is", 'X'},
    {"that's", ContractionCond::kF15, 4, nullptr, 'J', "has", 'Y'},
    {"you're", ContractionCond::kAlways, 3, nullptr, 'R', "are", 'X'},
    {"they're", ContractionCond::kAlways, 4, nullptr, 'R', "are", 'X'},
    {"can't", ContractionCond::kAlways, 3, nullptr, 'U', "not", 'K'},
    {"couldn't", ContractionCond::kAlways, 6, nullptr, 'U', "not", 'K'},
    {"wasn't", ContractionCond::kAlways, 4, nullptr, 'X', "not", 'K'},
    {"wouldn't", ContractionCond::kAlways, 6, nullptr, 'x', "not", 'K'},
    {"didn't", ContractionCond::kAlways, 4, nullptr, 'x', "not", 'K'},
    {"aren't", ContractionCond::kAlways, 4, nullptr, 'X', "not", 'K'},
    {"isn't", ContractionCond::kAlways, 3, nullptr, 'X', "not", 'K'},
    {"arn't", ContractionCond::kAlways, 3, nullptr, 'X', "not", 'K'},
    {"shan't", ContractionCond::kAlways, -1, "shall", 'x', "not", 'K'},
    {"was't", ContractionCond::kAlways, -1, "was", 'X', "not", 'K'},
    {"won't", ContractionCond::kAlways, -1, "will", 'x', "not", 'K'},
    {"hadn't", ContractionCond::kAlways, 4, nullptr, 'Y', "not", 'K'},
    {"hasn't", ContractionCond::kAlways, 4, nullptr, 'Y', "not", 'K'},
    {"haven't", ContractionCond::kAlways, 5, nullptr, 'Y', "not", 'K'},
    {"where're", ContractionCond::kAlways, 5, nullptr, 'Q', "are", 'X'},
    {"don't", ContractionCond::kAlways, 3, nullptr, 'x', "not", 'K'},
    {"doesn't", ContractionCond::kAlways, 5, nullptr, 'x', "not", 'K'},
    {"where's", ContractionCond::kNotF15, 5, nullptr, 'Q', "is", 'X'},
    {"where's", ContractionCond::kF15, 5, nullptr, 'Q', "has", 'Y'},
    {"how's", ContractionCond::kNotF15, 3, nullptr, 'Q', "is", 'X'},
    {"how's", ContractionCond::kF15, 3, nullptr, 'Q', "has", 'Y'},
    {"who're", ContractionCond::kAlways, 3, nullptr, 'Q', "are", 'X'},
    {"who's", ContractionCond::kNotF15, 3, nullptr, 'Q', "is", 'X'},
    {"who's", ContractionCond::kF15, 3, nullptr, 'Q', "has", 'Y'},
    {"let's", ContractionCond::kAlways, 3, nullptr, 'e', "us", 'M'},
    {"there're", ContractionCond::kAlways, 5, nullptr, 'S', "are", 'X'},
    {"there's", ContractionCond::kNotF15, 5, nullptr, 'S', "is", 'X'},
    {"there's", ContractionCond::kF15, 5, nullptr, 'S', "has", 'Y'},
    {"weren't", ContractionCond::kAlways, 5, nullptr, 'X', "not", 'K'},
};

inline constexpr int contraction_row_count = 73;

}  // namespace morvel
