// Table B of quiblexw's rule pass: code -> coded action.  Both programs
// share the map (rules/common/table_bc_shared.h) but for code 3, whose
// action is quiblexw's own.
#include <vector>

#include "rules/common/table_bc_shared.h"
#include "rules/quiblex/actions.h"
#include "rules/quiblex/quib_bc.h"

namespace quiblex {

std::span<const CodedActionEntry> table_b_action_map() {
    static const std::vector<CodedActionEntry> map = rulebc::table_b_map(&quiblex::table_b_3);
    return map;
}

}  // namespace quiblex
