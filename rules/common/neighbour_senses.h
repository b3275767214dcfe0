// Table A codes 138 to 173 (but 152): a word's sense chosen by a neighbour
// (a verb's by its object, an adjective's or a noun's by the word beside it)
// and a few class corrections of the same kind.  The action of a code runs
// the items of that code which the program lists (sense_items.h) through the
// item reader (run_sense_items, item_tables.h): when the code's gate is
// closed, the rule's template path (the rows of these codes have none, so
// nothing changes); else each item whose condition holds applies its
// effects, and the walk goes on after the match.  Both programs run these
// actions, each with its own items: its table A map holds
// neighbour_sense<program, code> for the ITEMS codes of table_a_codes.h
// (and quiblexw's for code 140, which only its rows carry).  What each code
// does is said beside its items.
//
// A sense chosen here is the word's meaning for the later passes; the word
// is written back as the writer wrote it ("fired the clerk" stays).
#pragma once

#include <cstdint>

#include "parser/rule_walk.h"
#include "rules/common/item_tables.h"
#include "rules/common/listed_rows.h"
#include "rules/common/sense_items.h"

class CParser;

namespace rulea {

using rulerows::Program;

// The items program P lists, in source order.
template <Program P>
inline constexpr auto neighbour_sense_items =
    rulerows::select_rows<rulerows::listed_count(rulerows::sense_items, P)>(rulerows::sense_items,
                                                                            P);

// The action of code `Code` in program P: P's items of that code.
template <Program P, uint8_t Code>
WalkStep neighbour_sense(CParser& p, const RuleMatch& m) {
    return run_sense_items(p, m, neighbour_sense_items<P>.data(), neighbour_sense_items<P>.size(),
                           Code);
}

}  // namespace rulea
