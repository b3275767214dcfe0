// quiblexw's English word forms: the form pass's operation on one word
// record in this program.
//
// The frame (the phrase head inflected alone, the final cut at the first
// digit, the part set aside appended again) and the handlers of the -ed
// forms ('E', 'e', 'h'), the -ing forms ('G', 'g') and the article ('T')
// are the generator's own (en_inflect_word, gener/en_forms.h); records of
// those classes, and of classes without a handler, are handed to it whole.
// This program forms adjectives ('A' and 'a'), pronouns ('R'), nouns ('N',
// 'n') and verbs ('V', 'v') in its own way:
//   - an adjective whose source word ends in "'s" keeps the "'s";
//   - a pronoun keeps its person; only "they" is plural;
//   - a noun is plural only by in_word::number, never by a grammar letter;
//     the letter 'S' (singular) with number 1 gives no ending and makes the
//     next record first person; a final single 's' takes "s", not "es";
//   - a finite verb takes the third-person ending and nothing else: no past.
#pragma once

class CEnGener;
struct in_word;

namespace quiblex {

// REQUIRES: as en_inflect_word (the text is moved into tranbuf first).
void quib_inflect_word(CEnGener* gener, in_word* word);

}  // namespace quiblex
