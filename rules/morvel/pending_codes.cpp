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
