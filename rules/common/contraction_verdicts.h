// Table A codes 12, 14 and 16, the same in both programs: before the
// contraction split (code 30) they decide how a contracted word's "'s" or
// "'d" reads, from the words after it, and leave the verdict in two flags of
// the word (and of its queue successor), named in words/gram_bits.h:
// kFlagSMeansHas when "'s" reads as "has", kFlagSMeansIs when "'s" reads as
// "is" before an -ing form or "'d" as the modal.
#pragma once

#include <cstdint>

#include "parser/parser.h"
#include "parser/rule_walk.h"

namespace rulea {

// A pronoun's "'s" or "'d" before its verb: "has", "is" before an -ing
// form, or the modal "'d"; the word right after the pronoun decides ("It's
// been raining": "has").
WalkStep table_a_12(CParser& parser, const RuleMatch& m);
// "'s" after a question word, conjunction, determiner or adverb (in
// quiblexw's row also a pronoun) before "be" or a participle: "has" where
// the words after it say so.
WalkStep table_a_14(CParser& parser, const RuleMatch& m);
// "'s" next to nouns: the flag of "has" on a noun after "be" or a verb, and
// on a word ending in "'s" before a noun (then the possessive 'A').  No
// rebuild: a class written here reaches the class string at the next one.
WalkStep table_a_16(CParser& parser, const RuleMatch& m);

// How the contraction at entry `at` of the word array reads, from the words
// after it (past adverbs and "not") and the word before it:
// - "'s": "has" before "been", "had" or "got", and before a participle with
//   an object ("She's already left a note"), a clause ("He's said that ..."),
//   or an infinitive that the verb itself takes ("She's learned to say
//   no"); "is" before an -ing form, and before a participle used as a
//   passive ("It's called a war", "It's said that ...", "It's known to
//   fail", "loved by all") or as an adjective ("it's closed"); after a
//   person ("He's gone.") a participle of motion or one that is no
//   adjective reads "has".
// - "'d": "had" before a participle, "been", "had" and "better"; the modal
//   before a base form, whatever it ends in or whatever else it is the past
//   of ("you'd need", "you'd lay"), "be", "have", "rather" and "like"; a
//   form that is base form and participle alike ("He'd come home") reads
//   either way.
// - "n't" before the subject it asks about ("Why don't you ...?", "isn't
//   it?") cannot be written out in place.
// kAsWritten where the words do not tell one reading from the other, or
// where the word is no contraction: a noun after an article or a possessive
// ("the how's of it"), "it's" or "who's" right before a noun that no row
// takes as an adjective there, or a bare base form of a verb ("reread it's
// configuration", "took it's shutter", "took it's handle"), or
// before a verb that is an adjective too or an unknown word that stands
// before a noun ("has it's own file").  kDefault where nothing after it asks for a reading:
// the table's default row holds ("It's hard", "There's a letter").
enum class ContractionReading : uint8_t { kDefault, kHas, kIs, kHad, kModal, kAsWritten };
ContractionReading read_contraction(const CParser& parser, int at);

// The verdict on a contraction the split is about to write out, given
// where the rows of codes 12 and 14 did not reach (an adverb between it and
// its verb, a class a later row gave the verb) and checked against what
// they decided: the flags are set where the reading asks for them, and for
// "'d" the verb becomes 'V'.  False when the contraction is to stay as the
// writer wrote it: the reading cannot be told, or contradicts a verdict
// already given.  `wrote` says whether a flag or a class was written.
bool settle_reading(CParser& parser, int at, bool& wrote);

}  // namespace rulea
