// quiblexw's rule set and its installation as the program's rule pass.
#include <vector>

#include "parser/word_rules.h"
#include "rules/common/rule_pass.h"
#include "rules/quiblex/actions.h"
#include "rules/quiblex/rule_tables.h"

namespace quiblex {

WalkStep pending_action(CParser&, const RuleMatch&) { return WalkStep::Resume(); }

namespace {

// A table's map followed by its pending codes; when a code is in both, the
// map's action counts (the first entry of a code wins).
std::vector<CodedActionEntry> full_map(std::span<const CodedActionEntry> built,
                                       std::span<const uint8_t> pending) {
    std::vector<CodedActionEntry> all(built.begin(), built.end());
    for (uint8_t code : pending) all.push_back({code, &pending_action});
    return all;
}

}  // namespace

const WordRuleSet& quiblex_rule_set() {
    static const std::vector<CodedActionEntry> a =
        full_map(table_a_action_map(), pending_a_codes());
    static const std::vector<CodedActionEntry> b =
        full_map(table_b_action_map(), pending_b_codes());
    static const std::vector<CodedActionEntry> c =
        full_map(table_c_action_map(), pending_c_codes());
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
