// morvelw's rule set, each table with its code -> action map, and its
// installation as the program's rule pass.
#include "parser/word_rules.h"
#include "rules/common/rule_pass.h"
#include "rules/common/table_bc_variants.h"
#include "rules/morvel/actions.h"
#include "rules/morvel/corrections_b.h"
#include "rules/morvel/rule_tables.h"

namespace morvel {

namespace {
// The codes both programs map, then morvelw's own, one entry each.
const CodedActionEntry table_a_actions[] = {RULEA_MAP_ENTRIES MORVEL_OWN_CODES(RULEA_ENTRY)};
}  // namespace

std::span<const CodedActionEntry> table_a_action_map() { return table_a_actions; }

// Table B code 3: a last word of class 0xE9 reads as the auxiliary 'Y'.
std::span<const CodedActionEntry> table_b_action_map() {
    return rulebc::table_b_map(rulebc::PastPairLast::kShchaReadsAuxiliary);
}

// Table C code 36 reads the noun by the letter 'N' of the translation text;
// after code 71 took a verb or a noun, code 73 runs on the same match.
std::span<const CodedActionEntry> table_c_action_map() {
    return rulebc::table_c_map(rulebc::NounBy::kTranslationLetter,
                               rulebc::AfterVerbOrNoun::kThenCode73);
}

const WordRuleSet& morvel_rule_set() {
    static const WordRuleSet set{
        {word_class_rules.data(), table_a_action_map(), true},
        {word_class_rules2.data(), table_b_action_map(), true},
        {clause_mark_rules.data(), table_c_action_map(), true},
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
