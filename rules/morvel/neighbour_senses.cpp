// Senses chosen by a neighbouring word, codes 138 to 173 of table A (but
// 152): a verb's sense from its object, an adjective's or noun's from the
// word next to it, and a few class corrections of the same kind.  The items
// are in neighbour_sense_items (collocations_items.cpp).
#include "rules/morvel/actions.h"
#include "rules/morvel/collocations.h"

namespace morvel {

namespace {

WalkStep run_sense(CParser& p, const RuleMatch& m, uint8_t code) {
    return rulea::run_sense_items(p, m, neighbour_sense_items, neighbour_sense_item_count, code);
}

}  // namespace

// "shadow" a person means "follow".
WalkStep table_a_138(CParser& p, const RuleMatch& m) { return run_sense(p, m, 138); }

// "pan" a person means "criticize".
WalkStep table_a_139(CParser& p, const RuleMatch& m) { return run_sense(p, m, 139); }

// "baste" (or an adjective) before a word with a person is 'M', the class that picks its sense;
// "convention of" is a gathering of people.
WalkStep table_a_141(CParser& p, const RuleMatch& m) { return run_sense(p, m, 141); }

// "baste" clothing or cloth is 'F', the class that picks its sense.
WalkStep table_a_142(CParser& p, const RuleMatch& m) { return run_sense(p, m, 142); }

// "mug" a person means "pilfer".
WalkStep table_a_143(CParser& p, const RuleMatch& m) { return run_sense(p, m, 143); }

// "bear" a person is 'M', the class that picks its sense.
WalkStep table_a_144(CParser& p, const RuleMatch& m) { return run_sense(p, m, 144); }

// "mug" a noun with the letter 's' means "study".
WalkStep table_a_145(CParser& p, const RuleMatch& m) { return run_sense(p, m, 145); }

// "mug" a noun with the letter 'L' means "study".
WalkStep table_a_146(CParser& p, const RuleMatch& m) { return run_sense(p, m, 146); }

// A subject ... a participle: "bloated" after food is 'C'; a person "fired" or "sacked" is
// dismissed.
WalkStep table_a_147(CParser& p, const RuleMatch& m) { return run_sense(p, m, 147); }

// "raise" a person or an animal means "breed".
WalkStep table_a_148(CParser& p, const RuleMatch& m) { return run_sense(p, m, 148); }

// "broil" food means "cook".
WalkStep table_a_149(CParser& p, const RuleMatch& m) { return run_sense(p, m, 149); }

// A person's "career" means "job".
WalkStep table_a_150(CParser& p, const RuleMatch& m) { return run_sense(p, m, 150); }

// A modifier and a noun: "caustic" speech is "sarcastic", "lip service" "hypocritical", "wild
// game", a chief's "arms", "elbow room", "mine"; after "not", "to" or an adverb the class the
// sense text allows.
WalkStep table_a_151(CParser& p, const RuleMatch& m) { return run_sense(p, m, 151); }

// "check" a noun with the letter 'b' means "control".
WalkStep table_a_153(CParser& p, const RuleMatch& m) { return run_sense(p, m, 153); }

// A drinking verb ... "purl": "purl" is 'M', the class that picks its sense.
WalkStep table_a_154(CParser& p, const RuleMatch& m) { return run_sense(p, m, 154); }

// "confine" a person (or a word with the letter 0xEF) means "imprison"; "confined" needs both.
WalkStep table_a_155(CParser& p, const RuleMatch& m) { return run_sense(p, m, 155); }

// "crunch" or "gobble" food means "eat" ("ate" in the past).
WalkStep table_a_156(CParser& p, const RuleMatch& m) { return run_sense(p, m, 156); }

// "bloat" food means "preserve".
WalkStep table_a_157(CParser& p, const RuleMatch& m) { return run_sense(p, m, 157); }

// "ferret" an animal, a fish or a bird means "hunt".
WalkStep table_a_158(CParser& p, const RuleMatch& m) { return run_sense(p, m, 158); }

// Noun ... noun: a "flat" in a city is an "apartment", a "convention of" a gathering, "founder" of
// an animal or body part an inflammation.
WalkStep table_a_159(CParser& p, const RuleMatch& m) { return run_sense(p, m, 159); }

// "dust" a noun with the letter 0x99 means "clean".
WalkStep table_a_160(CParser& p, const RuleMatch& m) { return run_sense(p, m, 160); }

// "grow" a person or an animal: the verb loses the letter 0x8B and takes the plant letter, as for
// plants (code 162).
WalkStep table_a_161(CParser& p, const RuleMatch& m) { return run_sense(p, m, 161); }

// "grow" a plant means "plant" (the plant letter in place of 0x8B).
WalkStep table_a_162(CParser& p, const RuleMatch& m) { return run_sense(p, m, 162); }

// Of a person: "hail" means "greet", "fire" and "sack" mean "dismiss".
WalkStep table_a_163(CParser& p, const RuleMatch& m) { return run_sense(p, m, 163); }

// "hang" a person means "kill".
WalkStep table_a_164(CParser& p, const RuleMatch& m) { return run_sense(p, m, 164); }

// "jug" a plant means "boil".
WalkStep table_a_165(CParser& p, const RuleMatch& m) { return run_sense(p, m, 165); }

// "lap" a drink means "drink".
WalkStep table_a_166(CParser& p, const RuleMatch& m) { return run_sense(p, m, 166); }

// "master" a noun with the letter 'L' means "learn" ("masters" only of a person).
WalkStep table_a_167(CParser& p, const RuleMatch& m) { return run_sense(p, m, 167); }

// A person ... "pansy": "pansy" is 'M', the class that picks its sense.
WalkStep table_a_168(CParser& p, const RuleMatch& m) { return run_sense(p, m, 168); }

// "scald" food means "cook".
WalkStep table_a_169(CParser& p, const RuleMatch& m) { return run_sense(p, m, 169); }

// "seize" a city means "capture".
WalkStep table_a_170(CParser& p, const RuleMatch& m) { return run_sense(p, m, 170); }

// "stew" a plant means "cook".
WalkStep table_a_171(CParser& p, const RuleMatch& m) { return run_sense(p, m, 171); }

// A person ... "tope": "tope" is 'C', the class that picks its sense.
WalkStep table_a_172(CParser& p, const RuleMatch& m) { return run_sense(p, m, 172); }

// "married with" a person: "with" means "to".
WalkStep table_a_173(CParser& p, const RuleMatch& m) { return run_sense(p, m, 173); }

}  // namespace morvel
