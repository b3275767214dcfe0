// The rule pass of the English parser, written once for both programs: each
// program supplies its rule set (three tables, each with its code -> action
// map) and the few options in which its pass differs.
//
// For one sentence the pass rebuilds the word array, prepares the bracket
// classes, walks table A and table B over the words, groups the words into
// phrases, walks table C over the groups (the last group never starts a
// match), ungroups and rebuilds, writes the class string on the error stream
// as "\n  Parts-of-Speech=%s\n" and returns the code of one key read from the
// console.  A coded action that leaves the pass makes it return 0 at once:
// no ungrouping by the pass, no class line, no key read.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "parser/parser.h"
#include "parser/rule_walk.h"

struct RulePassOptions {
    // Run the (silent) debug writer over the sentence queue after the first
    // rebuild.  morvelw does, quiblexw does not.
    bool debug_queue = true;
    // How many entries at the end of the group array never start a match of
    // table C.
    int16_t clause_bound_less = 1;
};

int32_t RunRulePass(CEnglishParser& parser, const WordRuleSet& rules,
                    const RulePassOptions& options = RulePassOptions{});
