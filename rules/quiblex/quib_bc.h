// quiblexw's own coded actions of tables B and C: the three in which it
// parts from morvelw.  Every other action of the two tables is shared
// (rules/common/table_bc_shared.h).
#pragma once

#include "parser/parser.h"
#include "parser/rule_walk.h"

namespace quiblex {

// Table B code 3 ("[VE]PO[G_]"): two past forms in a row make the second a
// clause word 's'; the last word is always taken as a verb.
WalkStep table_b_3(CParser& parser, const RuleMatch& m);

// Table C code 36 ("J<"'D>G"): decided by the last head's w32 bit 9 (the
// noun reading), not by its translation text.
WalkStep table_c_36(CParser& parser, const RuleMatch& m);

// Table C code 71 ("*Z<C>[ZNG]*"): settles the classes, ungroups the
// sentence and ends the pass with the result 0, whichever class it chose.
WalkStep table_c_71(CParser& parser, const RuleMatch& m);

}  // namespace quiblex
