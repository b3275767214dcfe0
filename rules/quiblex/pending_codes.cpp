// Codes of quiblexw's three tables whose action is not written yet.  Each
// list holds the codes its table's rows carry, less the codes of the table's
// map and the codes that have no action (they take the template path).
#include <iterator>

#include "rules/quiblex/actions.h"

namespace quiblex {
std::span<const uint8_t> pending_a_codes() { return {}; }  // every code has its action
std::span<const uint8_t> pending_b_codes() { return {}; }  // every code has its action
std::span<const uint8_t> pending_c_codes() { return {}; }  // every code has its action

}  // namespace quiblex
