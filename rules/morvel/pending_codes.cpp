// The codes of morvelw's rule tables whose coded action is not written yet.
// Such a code does nothing (the walk resumes after the match).  Whoever
// writes an action adds it to the table's map and deletes its line here.
//
// Codes that select no action at all are not listed: code 107 of table A,
// 54, 81 and 112 of table B, 4 and 37 of table C.  Their rules carry no
// template and change nothing.
#include <iterator>

#include "rules/morvel/actions.h"

namespace morvel {
namespace {
const uint8_t pending_a[] = {
    77,
    79,
    80,
    83,
    84,
    85,
    86,
    88,
    89,
    90,
    91,
    92,
    93,
    97,
    99,
    100,
    101,
    102,
    103,
    104,
    105,
    108,
    109,
    110,
    112,
    113,
    115,
    116,
    117,
    120,
    128,
    130,
    137,
    152,
    174,
    175,
    176,
    177,
    178,
    179,
    180,
    181,
    183,
    184,
    185,
    186,
    187,
    188,
    189,
    190,
    191,
    192,
    193,
    194,
    195,
    196,
    197,
    198,
    199,
    200,
    201,
    202,
    203,
    204,
    205,
    212,
    214,
    218,
    220,
    221,
    222,
    223,
    224,
    243,
    0,  // end
};

const uint8_t pending_b[] = {
    0,  // end
};

const uint8_t pending_c[] = {
    0,  // end
};

}  // namespace

std::span<const uint8_t> pending_a_codes() { return {pending_a, std::size(pending_a) - 1}; }
std::span<const uint8_t> pending_b_codes() { return {pending_b, std::size(pending_b) - 1}; }
std::span<const uint8_t> pending_c_codes() { return {pending_c, std::size(pending_c) - 1}; }

}  // namespace morvel
