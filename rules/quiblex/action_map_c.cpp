// Table C of quiblexw's rule pass: the map both programs share
// (rules/common/action_map_bc.cpp) with quiblexw's options: code 36 reads the noun by the
// noun-reading bit; code 71 ends the pass whichever class it chose.
#include "rules/common/table_bc_variants.h"
#include "rules/quiblex/actions.h"

namespace quiblex {

std::span<const CodedActionEntry> table_c_action_map() {
    return rulebc::table_c_map(rulebc::NounBy::kNounReading, rulebc::AfterVerbOrNoun::kEndPass);
}

}  // namespace quiblex
