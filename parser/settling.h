// The settling a rebuild of the word array gives each word, by its class.
#pragma once

#include <array>
#include <cstdint>

#include "words/gram_bits.h"
#include "words/in_word.h"

namespace settling {

// What a rebuild does with a record, by its class: nothing more than read
// it, drop it (a deleted record), or settle it (the classes whose words the
// phrase parser's settling may change, each its own way).
enum : uint8_t { kRead = 0, kDrop, kSettleNoun, kSettleGE, kSettleVerb, kSettleS };
inline constexpr std::array<uint8_t, 256> kRebuildStep = [] {
    std::array<uint8_t, 256> steps{};
    steps[' '] = kDrop;
    steps['N'] = kSettleNoun;
    steps['G'] = kSettleGE;
    steps['E'] = kSettleGE;
    steps['V'] = kSettleVerb;
    steps['S'] = kSettleS;
    return steps;
}();

// The grammar bits a noun whose first class was 'Z' or 'z' loses.
inline constexpr gram_bits::GramBits kNounW24 = gram_bits::kClauseVerb | gram_bits::kClearsMCode1;
inline constexpr gram_bits::GramBits kNounW32 =
    gram_bits::kW32Mark5 | gram_bits::kW32Mark12 | gram_bits::kPastForm18;

// The phrase parser's settling of one word of a rebuilt array, of class
// `cat` (`step` its kRebuildStep).
inline void settle_word(in_word* w, unsigned char cat, uint8_t step) {
    switch (step) {
        case kSettleNoun:
            if (w->cat0 == 'Z' || w->cat0 == 'z') {
                gram_bits::clear(*w, kNounW24);
                gram_bits::clear(*w, kNounW32);
            }
            break;
        case kSettleGE:
            if (w->cat0 == 'Z' || w->cat0 == 'V') w->cat0 = cat;
            break;
        case kSettleVerb:
            if (w->cat0 == 'u') w->cat0 = cat;
            [[fallthrough]];
        case kSettleS:
            if (w->group_cat != cat) w->group_cat = cat;
            break;
        default:
            break;
    }
}

inline void settle_word(in_word* w) { settle_word(w, w->cat, kRebuildStep[w->cat]); }

// Whether the settling of a word of class `cat` (`step` its kRebuildStep,
// not kDrop) would leave it as it is.
inline bool settled(const in_word* w, unsigned char cat, uint8_t step) {
    switch (step) {
        case kSettleNoun:
            return (w->cat0 != 'Z' && w->cat0 != 'z') ||
                   (!gram_bits::has_any(*w, kNounW24) && !gram_bits::has_any(*w, kNounW32));
        case kSettleGE:
            return w->cat0 != 'Z' && w->cat0 != 'V';
        case kSettleVerb:
            return w->cat0 != 'u' && w->group_cat == cat;
        case kSettleS:
            return w->group_cat == cat;
        case kRead:
            return true;
        default:
            return false;
    }
}

}  // namespace settling
