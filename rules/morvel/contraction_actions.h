// The small text tests of morvelw's table A actions that split contractions
// and fold phrasal verbs into their verb (the actions are declared in
// actions.h):
//
//   code 12, 14, 16  decide whether "'s" reads as "has" or "is" and "'d" as
//                    "had" or the modal, leaving the verdict in the flags
//                    kFlagSMeansHas and kFlagSMeansIs of the word (shared
//                    with quiblexw: rules/common/contraction_verdicts.h)
//   code 30          splits a contraction (or a noun with "'s", or a token
//                    ending in a digit) by inserting a word after it
//   code 6           phrasal verb with its particle after the object
//   code 209         phrasal verb with the particle after the verb, with or
//                    without a gap
//   code 215         "take ... off" and "pull ... off" after a subject
#pragma once

#include <cstdint>

#include "parser/rule_walk.h"

class CParser;
struct in_word;

namespace morvel {

// The word's text equals `text`, ASCII letters in either case.
bool text_is(const in_word& w, const char* text);
// The word's text equals one of the '|'-separated alternatives of `list`,
// ASCII letters in either case.  An empty list holds nothing.
bool text_is_one_of(const in_word& w, const char* list);
// The first in_word::len characters of the text end with `ending` (case
// counts); the length is held to the text buffer.
bool text_ends_with(const in_word& w, const char* ending);

}  // namespace morvel
