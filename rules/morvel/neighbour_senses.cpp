// Senses chosen by a neighbouring word, codes 138 to 173 of table A (but
// 152): a verb's sense from its object, an adjective's or noun's from the
// word next to it, and a few class corrections of the same kind.  The items
// are in neighbour_sense_items (collocations_items.cpp).
#include <array>

#include "parser/parser.h"
#include "rules/common/rule_actions.h"
#include "rules/morvel/collocations.h"

namespace morvel {

namespace {

// The gate of a code: the gate of its first item, or null.
const char* gate_of(uint8_t code) {
    static const auto gates = [] {
        std::array<const char*, 256> g{};
        std::array<bool, 256> seen{};
        for (size_t k = 0; k < neighbour_sense_item_count; ++k) {
            const CollocationItem& it = neighbour_sense_items[k];
            if (!seen[it.code]) g[it.code] = it.gate;
            seen[it.code] = true;
        }
        return g;
    }();
    return gates[code];
}

// A closed gate applies the rule's template (these rules have none) and
// keeps the array as it is; otherwise the items run and the array is
// rebuilt.
WalkStep run_sense(CParser& p, const RuleMatch& m, uint8_t code) {
    const char* gate = gate_of(code);
    if (gate != nullptr && !colloc_test(p, m, gate)) return WalkStep::Template();
    int applied = 0;
    colloc_run_items(p, m, neighbour_sense_items, neighbour_sense_item_count, code, &applied);
    // Only an item that applied wrote anything.
    return ruleact::rebuilt_if(p, applied != 0, WalkStep::Resume());
}

}  // namespace

#define MORVEL_SENSE(code) \
    WalkStep table_a_##code(CParser& p, const RuleMatch& m) { return run_sense(p, m, code); }
MORVEL_SENSE_CODES(MORVEL_SENSE)
#undef MORVEL_SENSE

}  // namespace morvel
