// Verb agreement: "you" gets its number from "some of".  The other actions
// of codes 108 to 128 (auxiliaries, participles, a subject pronoun and its
// verb, word moves) are the same in both programs and live in
// rules/common/table_a_shared.cpp.
//
// Every action here resumes after the match unless it applies its rule's
// template.
#include "parser/parser.h"
#include "rules/morvel/action_helpers.h"
#include "rules/morvel/actions.h"
#include "rules/morvel/contraction_actions.h"
#include "rules/morvel/corrections_c.h"

namespace morvel {

using namespace act;

// "some of you", "two among you": "you" is plural.
WalkStep table_a_112(CParser& p, const RuleMatch& m) {
    const in_word& f = at(p, m.start);
    const bool some = text_is(f, "some") || f.cat == 'I' || f.cat == 'H';
    if (some && text_is_one_of(at(p, m.end - 1), "among|amongst|of")) at(p, m.end).number = 1;
    return rebuilt(p);
}

}  // namespace morvel
