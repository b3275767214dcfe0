// Table C of quiblexw's rule pass: code -> coded action.  Both programs
// share the map (rules/common/table_bc_variants.h) but for codes 36 and 71,
// whose actions each program runs with its own option.
#include <vector>

#include "rules/common/table_bc_variants.h"
#include "rules/quiblex/actions.h"
#include "rules/quiblex/quib_bc.h"

namespace quiblex {

std::span<const CodedActionEntry> table_c_action_map() {
    static const std::vector<CodedActionEntry> map =
        rulebc::table_c_map(&quiblex::table_c_36, &quiblex::table_c_71);
    return map;
}

}  // namespace quiblex
