// Table A code 76 of quiblexw: the word-list rules.
//
// The rule "[ZNVAD#]" matches one word at a time; its action tries 446
// word-list rules on it, in their fixed order, each against the word as the
// rules before it left it (a class one rule gives is what the class tests of
// the later rules see).  A rule names whole word forms or endings, a class,
// and a few further tests on the word and on its successor in the sentence
// queue; when all hold, it clears or sets gram_en bits, changes the class, or
// sets a one-byte field.  No rule stops the others.
//
// morvelw has a word-feature table of its own under the same code; the two
// differ in rows and effects, so each program keeps its own data.
#pragma once

#include <cstdint>

#include "parser/rule_walk.h"
#include "words/gram_bits.h"

class CParser;
struct in_word;

namespace quiblex {

// Class test on in_word::cat.
enum class WordListClass : uint8_t {
    kAny,
    kIs,             // cat is the letter
    kIsNot,          // cat is not the letter
    kFirstFormOnly,  // cat is the letter when the text is the first listed
                     // form; the other forms match with any class
};

// One-byte fields of the word the rules read or write.
enum class WordListField : uint8_t {
    kNone,
    kCat0,
    kNumber,
    kMCode,
    kSMeansHas,  // these four: the rule flags of words/gram_bits.h
    kSMeansIs,
    kListed189,  // verbs of walking
    kListed190,  // prizes and competitions
    kQflag1,     // country names of the three lists
    kQflag2,
    kQflag3,
};

// A further test; all of a rule's tests must hold.
enum class WordListTest : uint8_t {
    kCapitalised,    // first character A-Z
    kFirstLower,     // first character a-z
    kFirstNotUpper,  // first character anything but A-Z
    kNextIs,         // the next word's text is one of `texts`
    kNextIsNot,      // ... is none of `texts`
    kBitSet,         // gram_en has every bit of `bits`
    kNextBitSet,     // the same on the next word
    kFieldIs1,       // `field` is 1
    kFieldIsNot1,
    kClassIn,  // cat is one of the letters of `texts`
    kProse,    // a condition kept as a predicate (word_list_predicate)
};

struct WordListCond {
    WordListTest kind;
    gram_bits::GramBits bits;
    WordListField field;
    const char* texts;  // '|'-separated texts, or class letters
};

enum class WordListEffect : uint8_t {
    kClear,  // gram_en loses `bits`
    kSet,    // gram_en gets `bits`
    kField,  // the field made of `bits` becomes `value`
    kClass,  // cat becomes `value`
    kByte,   // `field` becomes `value`
};

struct WordListChange {
    WordListEffect kind;
    gram_bits::GramBits bits;
    WordListField field;
    uint32_t value;
};

inline constexpr int kWordListMaxTests = 3;
inline constexpr int kWordListMaxEffects = 4;

struct WordListRule {
    uint16_t no;  // 1-based, the order in which the rules run
    WordListClass cls;
    unsigned char cls_letter;
    const char* forms;    // '|'-separated whole texts, or null
    const char* endings;  // '|'-separated endings, or null
    uint8_t ntests;
    WordListCond tests[kWordListMaxTests];
    uint8_t neffects;
    WordListChange effects[kWordListMaxEffects];
};

inline constexpr int kWordListRuleCount = 446;
extern const WordListRule word_list_rules[kWordListRuleCount];

// A rule whose condition is kept as prose: its predicate, on the word and
// its successor (a blank record after the last).  Null for a rule without
// one; every rule with a kProse test must have one.
using WordListPredicate = bool (*)(const in_word& word, const in_word& next);
WordListPredicate word_list_predicate(int rule_no);

// True when rule `r` holds for the word as it stands (next: its successor).
bool word_list_rule_holds(const WordListRule& r, const in_word& word, const in_word& next);

// Runs every rule over `word`; `next` is its queue successor, or null (read
// as a word with no text and no bits).  Returns the number of rules that
// applied.
int apply_word_lists(in_word& word, const in_word* next);

}  // namespace quiblex
