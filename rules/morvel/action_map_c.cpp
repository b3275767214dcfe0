// Table C of morvelw's rule pass: the map both programs share
// (rules/common/action_map_bc.cpp) with morvelw's options: code 36 reads the noun by the letter 'N'
// of the translation text; after code 71 took a verb or a noun, code 73 runs on the same match.
#include "rules/common/table_bc_variants.h"
#include "rules/morvel/actions.h"

namespace morvel {

std::span<const CodedActionEntry> table_c_action_map() {
    return rulebc::table_c_map(rulebc::NounBy::kTranslationLetter,
                               rulebc::AfterVerbOrNoun::kThenCode73);
}

}  // namespace morvel
