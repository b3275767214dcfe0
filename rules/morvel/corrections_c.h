// morvelw's table A actions that correct single words from their neighbours
// are declared in actions.h (the ones quiblexw runs alike are in
// rules/common/table_a_shared.cpp); this header gives the number of items of
// the window actions.  The actions stand in:
//
//   small_fixes.cpp     codes 86, 90 and 102: capitalised names (class 0x89)
//   readings.cpp        codes 84 and 91: noun, verb or adjective reading of
//                       the words of three- and four-word windows
//   verb_agreement.cpp  code 112: "you" after "some of"
//   agreement.cpp       codes 174, 177 to 179, 183 to 187, 189, 190, 214,
//                       218, 220 to 224: agreement, relative pronouns, fixed
//                       phrases, feature bits
//
// Code 107 selects no action (its rule changes nothing).
#pragma once

#include <cstddef>

namespace morvel {

// The number of items of the window actions 84 and 91, tried in order on
// every window (readings.cpp).
extern const size_t kReadingItems84;
extern const size_t kReadingItems91;

}  // namespace morvel
