// Table B of morvelw's rule pass: code -> coded action.  Both programs
// share the map (rules/common/table_bc_shared.h) but for code 3, whose
// action is morvelw's own.
#include <vector>

#include "rules/common/table_bc_shared.h"
#include "rules/morvel/actions.h"

namespace morvel {

std::span<const CodedActionEntry> table_b_action_map() {
    static const std::vector<CodedActionEntry> map = rulebc::table_b_map(&table_b_3);
    return map;
}

}  // namespace morvel
