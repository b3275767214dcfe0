// Table A code 30: contractions split into two words, by the split both
// programs share (rules/common/contraction_split.h) with this program's
// table.  Only a token of class '#' ending in a digit has its number word
// split off, and the split word is given its new class whether or not the
// word after it could be linked in.
#include "rules/common/contraction_split.h"
#include "rules/common/rule_actions.h"
#include "rules/morvel/actions.h"
#include "rules/morvel/contraction_actions.h"
#include "rules/morvel/contraction_table.h"
#include "words/in_word.h"

namespace morvel {

bool text_is(const in_word& w, const char* text) { return ruleact::is(&w, text); }

bool text_is_one_of(const in_word& w, const char* list) { return ruleact::is_one_of(&w, list); }

bool text_ends_with(const in_word& w, const char* ending) { return ruleact::ends_with(&w, ending); }

// A contraction (or a noun with "'s", or a '#' token ending in a digit) split into two words by
// morvelw's table; the walk goes on at the next start position.
WalkStep table_a_30(CParser& p, const RuleMatch& m) {
    static const rulea::ContractionSplit split(contraction_rows, {.digit_token_classes = "#",
                                                                  .recast_only_when_linked = false,
                                                                  .ending = WalkStep::NextStart()});
    return split.run(p, m);
}

}  // namespace morvel
