// Table A codes 12, 14 and 16, the same in both programs: before the
// contraction split (code 30) they decide how a contracted word's "'s" or
// "'d" reads, from the words after it, and leave the verdict in two flags of
// the word (and of its queue successor): rule_flag_176 when "'s" reads as
// "has", rule_flag_177 when "'s" reads as "is" before an -ing form or "'d" as
// the modal.
#pragma once

#include "parser/parser.h"
#include "parser/rule_walk.h"

namespace rulea {

// A pronoun, a run of U X Y words, then the verb.  The word right after
// the pronoun decides ("It's been raining": "has").
WalkStep table_a_12(CParser& parser, const RuleMatch& m);
// A word of class Q J L or D (in quiblexw's rule also R, S or a), a run of
// D d K k words, then an X E or F word.
WalkStep table_a_14(CParser& parser, const RuleMatch& m);
// An N X V E u or e word, a run of A words, then an N Z or z word.  No
// rebuild: a class written here reaches the class string at the next one.
WalkStep table_a_16(CParser& parser, const RuleMatch& m);

// Verdicts on a contracted pronoun's "'s" or "'d" where the rows of codes
// 12 and 14 do not reach, given by the contraction split on the word it is
// about to split:
// - "'d" before a base-form verb or "like" reads as the modal ("I'd like two
//   tickets": "like" is still a preposition when code 12's row is tried, and
//   the row names none);
// - "'s" right before "been" or "had" reads "has" ("It's been three weeks": a
//   row has made "been" a Y word before the number, which neither row names;
//   "He's had enough": no verb follows for code 12's row).
// Returns whether it gave a verdict (flags, and for "'d" the next word's
// class).
bool verdict_at_split(in_word* w);

}  // namespace rulea
