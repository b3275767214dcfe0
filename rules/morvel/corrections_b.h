// What morvelw's table A actions that settle word classes share with the
// rest of its rule set: those that read the neighbours and the class letters
// of the sense text (class_corrections.cpp), and those that class unknown,
// capitalised and untranslatable words (capitalised.cpp).  The actions are
// declared in actions.h.
//
// The sense text of a word is the translation text in_word::tran points to;
// the dictionary writes the classes a word can take into it as the capital
// letters N, V and A.
#pragma once

#include <cstdint>

namespace morvel {

// The count of code 9: 1 when the action met a plural noun inside its
// match, else 0; -1 while code 9 has not run in the sentence (the rule pass
// resets it for every sentence).  It stays until the next run of code 9 in
// the sentence; the meaning labels read it as their sense position.
extern int16_t sense_position;

// The class of a capitalised word the dictionary does not know.
inline constexpr unsigned char kUnknownCapClass = 0x89;

}  // namespace morvel
