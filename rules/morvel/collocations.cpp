// The two collocation actions, codes 206 and 207: the items of
// collocation_items (collocations_items.cpp) run by the item reader
// (rules/common/item_tables.h).
#include "rules/morvel/collocations.h"

#include "rules/common/rule_actions.h"
#include "rules/morvel/actions.h"

namespace morvel {

// Collocations of a verb and its object: the items of code 206 (collocations_items.cpp).  No
// rebuild: a word given the blank class keeps its place in the array until a later action rebuilds
// it.
WalkStep table_a_206(CParser& p, const RuleMatch& m) {
    int applied = 0;
    colloc_run_items(p, m, collocation_items, collocation_item_count, 206, &applied);
    // Only an item that applied wrote anything.
    return applied == 0 ? ruleact::untouched(p, WalkStep::Resume()) : WalkStep::Resume();
}

// Collocations of a noun, pronoun or preposition and the word after it: the items of code 207
// (collocations_items.cpp).
WalkStep table_a_207(CParser& p, const RuleMatch& m) {
    int applied = 0;
    colloc_run_items(p, m, collocation_items, collocation_item_count, 207, &applied);
    return ruleact::rebuilt_if(p, applied != 0, WalkStep::Resume());
}

}  // namespace morvel
