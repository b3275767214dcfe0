// quiblexw's rule set, each table with its code -> action map, and its
// installation as the program's rule pass.
#include "parser/word_rules.h"
#include "rules/common/rule_pass.h"
#include "rules/common/table_bc_variants.h"
#include "rules/quiblex/actions.h"
#include "rules/quiblex/rule_tables.h"

namespace quiblex {

namespace {
// The codes both programs map, then quiblexw's own, one entry each.
const CodedActionEntry table_a_actions[] = {
    RULEA_MAP_ENTRIES QUIBLEX_OWN_CODES(RULEA_ENTRY, RULEA_ITEMS_ENTRY)};
}  // namespace

std::span<const CodedActionEntry> table_a_action_map() { return table_a_actions; }

// Table B code 3 always takes the last word for a verb.
std::span<const CodedActionEntry> table_b_action_map() {
    return rulebc::table_b_map(rulebc::PastPairLast::kVerb);
}

// Table C code 36 reads the noun by the noun-reading bit; code 71 ends the
// pass whichever class it chose.
std::span<const CodedActionEntry> table_c_action_map() {
    return rulebc::table_c_map(rulebc::NounBy::kNounReading, rulebc::AfterVerbOrNoun::kEndPass);
}

const WordRuleSet& quiblex_rule_set() {
    static const WordRuleSet set{
        {word_class_rules.data(), table_a_action_map(), true},
        {word_class_rules2.data(), table_b_action_map(), true},
        {clause_mark_rules.data(), table_c_action_map(), true},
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
