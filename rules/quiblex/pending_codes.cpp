// Codes of quiblexw's three tables whose action is not written yet.  Each
// list holds the codes its table's rows carry, less the codes of the table's
// map and the codes that have no action (they take the template path).
#include <iterator>

#include "rules/quiblex/actions.h"

namespace quiblex {
namespace {

const uint8_t pending_a[] = {
    77, 79, 80, 83, 84, 85, 86, 88, 89, 90, 91, 92, 93, 97, 99, 100, 101, 102, 103, 104, 105,
    108, 109, 110, 112, 113, 115, 116, 117, 120, 128, 130, 137, 138, 139, 140, 141, 142, 143, 144,
    145, 146, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159, 160, 161, 162, 163,
    164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180, 181, 183,
    184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 194, 206, 207,
};

}  // namespace

std::span<const uint8_t> pending_a_codes() { return pending_a; }
std::span<const uint8_t> pending_b_codes() { return {}; }  // every code has its action
std::span<const uint8_t> pending_c_codes() { return {}; }  // every code has its action

}  // namespace quiblex
