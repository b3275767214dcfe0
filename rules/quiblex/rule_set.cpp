// quiblexw's rule set and its installation as the program's rule pass.
#include "parser/word_rules.h"
#include "rules/common/rule_pass.h"
#include "rules/quiblex/actions.h"
#include "rules/quiblex/rule_tables.h"

namespace quiblex {

const WordRuleSet& quiblex_rule_set() {
    static const WordRuleSet set{
        {word_class_rules, table_a_action_map(), true},
        {word_class_rules2, table_b_action_map(), true},
        {clause_mark_rules, table_c_action_map(), true},
    };
    return set;
}

// No debug dump of the sentence queue; table C stops one entry before the
// last group, as for morvelw.
int32_t quiblex_rule_pass(CEnglishParser& parser) {
    RulePassOptions options;
    options.debug_queue = false;
    return RunRulePass(parser, quiblex_rule_set(), options);
}

namespace {
[[maybe_unused]] const bool installed = (install_word_rule_pass(&quiblex_rule_pass), true);
}  // namespace

}  // namespace quiblex
