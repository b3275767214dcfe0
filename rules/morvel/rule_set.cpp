// morvelw's rule set and its installation as the program's rule pass.
#include "parser/word_rules.h"
#include "rules/common/rule_pass.h"
#include "rules/morvel/actions.h"
#include "rules/morvel/corrections_b.h"
#include "rules/morvel/rule_tables.h"

namespace morvel {

const WordRuleSet& morvel_rule_set() {
    static const WordRuleSet set{
        {word_class_rules, table_a_action_map(), true},
        {word_class_rules2, table_b_action_map(), true},
        {clause_mark_rules, table_c_action_map(), true},
    };
    return set;
}

int32_t morvel_rule_pass(CEnglishParser& parser) {
    // Code 9's count belongs to the sentence it ran in.
    sense_position = -1;
    return RunRulePass(parser, morvel_rule_set(), RulePassOptions{});
}

namespace {
[[maybe_unused]] const bool installed = (install_word_rule_pass(&morvel_rule_pass), true);
}  // namespace

}  // namespace morvel
