// The block of the meaning-label table that a rule number stands in, as the
// table tests expect it: adjectives 3 to 11, singular nouns 13 to 104, nouns
// 3759 to 4606, verbs 4607 to 5639, every other number in the top block.
#pragma once

#include "rules/morvel/meaning_labels.h"

namespace labeltest {

inline morvel::LabelBlock block_of_number(int no) {
    using morvel::LabelBlock;
    if (no >= 3 && no <= 11) return LabelBlock::kAdjective;
    if (no >= 13 && no <= 104) return LabelBlock::kSingular;
    if (no >= 3759 && no <= 4606) return LabelBlock::kNoun;
    if (no >= 4607 && no <= 5639) return LabelBlock::kVerb;
    return LabelBlock::kTop;
}

}  // namespace labeltest
