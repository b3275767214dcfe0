// Table A actions that settle a word's features, senses and compounds once
// its class is known.
//
//   code 76                       the word-feature table: per class, clears
//                                 the feature bits of the senses the class
//                                 rules out, sets bits the class brings, and
//                                 a few classes, texts, flags and label lines
//   codes 3, 5, 15, 17, 18, 48,   senses chosen by the neighbouring word
//   51, 67                        (sense_choices.cpp)
//   codes 22 to 24, 29, 33 to     hyphenated compounds, "half", coordinated
//   36, 42, 45, 46, 55, 56        nouns and adjectives (compounds.cpp)
#pragma once

#include <cstdint>

#include "parser/rule_walk.h"
#include "words/gram_bits.h"

class CParser;
struct in_word;

namespace morvel {

// ---- the word-feature table of code 76 (word_features_table.cpp) ----

// Class condition on in_word::cat.
enum class FeatureClass : uint8_t { kAny, kN, kV, kA, kHash, kNotV, kNOrA };

// Which words an entry applies to besides its listed texts and endings.
enum class FeatureWords : uint8_t {
    kListed,       // only the listed texts and endings
    kAll,          // every word
    kAmenityBits,  // w16.11 with w16.0, w4.27, w12.30 or w4 bits 2-3 == 1
    kNumberWord,   // class 'I' or 'H', or 'I' in the translation text
    kW16_11,
    kW20_25,
    kW12_5,
};

// Further condition; `arg` holds its '|'-separated texts where it has any.
enum class FeatureCond : uint8_t {
    kNone,
    kNextIs,          // next word's text is one of arg
    kNextIsNot,       // next word's text is none of arg
    kNextEndsWith,    // next word's text ends with arg
    kTextEndsWith,    // the word's text ends with arg
    kUpper,           // first letter upper case
    kLower,           // first letter lower case
    kSMeansHasSet,    // gram_bits::kFlagSMeansHas is 1
    kSMeansHasClear,  // gram_bits::kFlagSMeansHas is not 1
    kMCodeNot1Flag2_15Clear,
    kFlag2_16W20_14W8_14,
    kNextW12_28,
    kW16_25Upper,
    kW16_25W16_18,
    kNextArmsRace,  // next has w8.5, w8.15, w20.28 or w8.25, or is arg
    kW16_0,
    kW16_10OrW4_10,
    kW16_10W16_25,
    kNextW16_25OrW12_19,
    kNextClassN,
    kW20_29NextIs,  // w20.29 set and the next word is arg
    kNextW16_29,
    kNextW20_31,
    kNextW12_28EndsWith,  // next has w12.28 and ends with arg
};

// Effects beyond the bits, the class letter and the translation text.
enum class FeatureEffect : uint8_t {
    kNone,
    kCat0A,        // cat0 becomes 'A'
    kW4Bits45One,  // the field w4 bits 4-5 becomes 1
    kW4Bits23One,  // the field w4 bits 2-3 becomes 1
    kSetFlag2_15,
    kSetFlag2_6,
    kSetFlag3_0,
    kNumber1,  // in_word::number becomes 1
    kPrintAmenity,
    kPrintPrincipality,
    kPrintSeason,
    kNextGrand,       // next: class 'A', w16.0, meaning "thousand"
    kNextBucks,       // next: w16.0, loses w12.5 w12.31 w4.11, meaning "dollar"
    kNextTerm,        // next: loses w12.30, gets w12.28
    kNextRaceW20_25,  // next: loses w20.10 and w4.10, gets w16.12
    kNextRaceW12_5,   // next: loses w4.10, gets w16.12
};

struct WordFeatureEntry {
    uint16_t no;  // 1-based position in the table
    FeatureClass cls;
    const char* words;    // '|'-separated whole texts (ASCII case ignored), or null
    const char* endings;  // '|'-separated endings (case counts), or null
    FeatureWords select;
    FeatureCond cond;
    const char* arg;
    gram_bits::GramBits set[4];    // mask 0: none
    gram_bits::GramBits clear[4];  // mask 0: none
    unsigned char new_class;       // 0: none
    const char* new_tran;          // the meaning read in the word; null: none
    FeatureEffect effect;
};

inline constexpr int kWordFeatureCount = 469;
extern const WordFeatureEntry word_feature_entries[kWordFeatureCount];

// Applies every entry of the table to `word` (next: its successor, or a
// blank record); returns the number of entries that applied.  Label lines
// go to standard output.
int apply_word_features(in_word& word, in_word& next);

}  // namespace morvel
