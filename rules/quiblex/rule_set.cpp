// quiblexw's rule set and its installation as the program's rule pass.
#include <vector>

#include "parser/word_rules.h"
#include "rules/common/rule_pass.h"
#include "rules/quiblex/actions.h"
#include "rules/quiblex/rule_tables.h"

namespace quiblex {

WalkStep pending_action(CParser&, const RuleMatch&) { return WalkStep::Resume(); }

const WordRuleSet& quiblex_rule_set() {
    static const std::vector<CodedActionEntry> a =
        MapWithPending(table_a_action_map(), pending_a_codes(), &pending_action);
    static const std::vector<CodedActionEntry> b =
        MapWithPending(table_b_action_map(), pending_b_codes(), &pending_action);
    static const std::vector<CodedActionEntry> c =
        MapWithPending(table_c_action_map(), pending_c_codes(), &pending_action);
    static const WordRuleSet set{
        {word_class_rules, a},
        {word_class_rules2, b},
        {clause_mark_rules, c},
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
