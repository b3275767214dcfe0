// Table C of morvelw's rule pass: code -> coded action.  Both programs
// share the map (rules/common/table_bc_variants.h) but for codes 36 and 71,
// whose actions each program runs with its own option.
#include <vector>

#include "rules/common/table_bc_variants.h"
#include "rules/morvel/actions.h"

namespace morvel {

std::span<const CodedActionEntry> table_c_action_map() {
    static const std::vector<CodedActionEntry> map = rulebc::table_c_map(&table_c_36, &table_c_71);
    return map;
}

}  // namespace morvel
