// Table A codes 138 to 173 (but 152): a word's sense chosen by a neighbour
// (a verb's by its object, an adjective's or a noun's by the word beside it)
// and a few class corrections of the same kind.  The action of a code runs
// the items of that code which the program lists (sense_items.h) through the
// item reader (run_sense_items, item_tables.h): when the code's gate is
// closed, the rule's template path (the rows of these codes have none, so
// nothing changes); else each item whose condition holds applies its
// effects, and the walk goes on after the match.  Both programs run these
// actions, each with its own items: its table A map holds
// NeighbourSenses<program>::table_a_<code> for the ITEMS codes of
// table_a_codes.h (and quiblexw's for code 140, which only its rows carry).
//
// A sense chosen here is the word's meaning for the later passes; the word
// is written back as the writer wrote it ("fired the clerk" stays).
#pragma once

#include <cstdint>

#include "parser/rule_walk.h"
#include "rules/common/item_tables.h"
#include "rules/common/listed_rows.h"
#include "rules/common/sense_items.h"

class CParser;

namespace rulea {

using rulerows::Program;

// The items program P lists, in source order.
template <Program P>
inline constexpr auto neighbour_sense_items =
    rulerows::select_rows<rulerows::listed_count(rulerows::sense_items, P)>(rulerows::sense_items,
                                                                            P);

// The actions, each running program P's items of its code.
template <Program P>
struct NeighbourSenses {
    static WalkStep run(CParser& p, const RuleMatch& m, uint8_t code) {
        return run_sense_items(p, m, neighbour_sense_items<P>.data(),
                               neighbour_sense_items<P>.size(), code);
    }

    // "shadow" a person means "follow".
    static WalkStep table_a_138(CParser& p, const RuleMatch& m) { return run(p, m, 138); }

    // "pan" a person means "criticize".
    static WalkStep table_a_139(CParser& p, const RuleMatch& m) { return run(p, m, 139); }

    // "attractive" before a noun: 'F' before a word with a person, else an adjective; the class
    // picks its sense (quiblexw's rows only).
    static WalkStep table_a_140(CParser& p, const RuleMatch& m) { return run(p, m, 140); }

    // "baste" before a word with a person is 'M', the class that picks its sense (morvelw: an
    // adjective too, and "convention of" is a gathering of people).
    static WalkStep table_a_141(CParser& p, const RuleMatch& m) { return run(p, m, 141); }

    // "baste" clothing or cloth is 'F', the class that picks its sense.
    static WalkStep table_a_142(CParser& p, const RuleMatch& m) { return run(p, m, 142); }

    // "mug" a person means "pilfer".
    static WalkStep table_a_143(CParser& p, const RuleMatch& m) { return run(p, m, 143); }

    // "bear" a person is 'M', the class that picks its sense.
    static WalkStep table_a_144(CParser& p, const RuleMatch& m) { return run(p, m, 144); }

    // "mug" a noun with the letter 's' means "study".
    static WalkStep table_a_145(CParser& p, const RuleMatch& m) { return run(p, m, 145); }

    // "mug" a noun with the letter 'L' means "study".
    static WalkStep table_a_146(CParser& p, const RuleMatch& m) { return run(p, m, 146); }

    // A subject ... a participle: "bloated" after food is 'C'; a person "fired" or "sacked" is
    // dismissed.
    static WalkStep table_a_147(CParser& p, const RuleMatch& m) { return run(p, m, 147); }

    // "raise" a person or an animal means "breed".
    static WalkStep table_a_148(CParser& p, const RuleMatch& m) { return run(p, m, 148); }

    // "broil" food means "cook".
    static WalkStep table_a_149(CParser& p, const RuleMatch& m) { return run(p, m, 149); }

    // A person's "career" means "job".
    static WalkStep table_a_150(CParser& p, const RuleMatch& m) { return run(p, m, 150); }

    // A modifier and a noun: "caustic" speech is "sarcastic", "lip service" "hypocritical"; after
    // "not", "to" or an adverb the class the sense text allows (morvelw: also "wild game", a
    // chief's "arms", "elbow room", "mine", and grammar bits for "caustic" and "lip").
    static WalkStep table_a_151(CParser& p, const RuleMatch& m) { return run(p, m, 151); }

    // "check" a noun with the letter 'b' means "control".
    static WalkStep table_a_153(CParser& p, const RuleMatch& m) { return run(p, m, 153); }

    // A drinking verb ... "purl": "purl" is 'M', the class that picks its sense.
    static WalkStep table_a_154(CParser& p, const RuleMatch& m) { return run(p, m, 154); }

    // "confine" a person (or a word with the letter 0xEF) means "imprison"; "confined" needs both.
    static WalkStep table_a_155(CParser& p, const RuleMatch& m) { return run(p, m, 155); }

    // "crunch" or "gobble" food means "eat" ("ate" in the past).
    static WalkStep table_a_156(CParser& p, const RuleMatch& m) { return run(p, m, 156); }

    // "bloat" food means "preserve".
    static WalkStep table_a_157(CParser& p, const RuleMatch& m) { return run(p, m, 157); }

    // "ferret" an animal, a fish or a bird means "hunt".
    static WalkStep table_a_158(CParser& p, const RuleMatch& m) { return run(p, m, 158); }

    // Noun ... noun: a "flat" in a city is an "apartment" (morvelw: also "convention of" a
    // gathering, "founder" of an animal or body part an inflammation).
    static WalkStep table_a_159(CParser& p, const RuleMatch& m) { return run(p, m, 159); }

    // "dust" a noun with the letter 0x99 means "clean".
    static WalkStep table_a_160(CParser& p, const RuleMatch& m) { return run(p, m, 160); }

    // "grow" a person or an animal: the verb loses the letter 0x8B and takes the plant letter, as
    // for plants (code 162).
    static WalkStep table_a_161(CParser& p, const RuleMatch& m) { return run(p, m, 161); }

    // "grow" a plant means "plant" (the plant letter in place of 0x8B).
    static WalkStep table_a_162(CParser& p, const RuleMatch& m) { return run(p, m, 162); }

    // Of a person: "hail" means "greet", "fire" and "sack" mean "dismiss".
    static WalkStep table_a_163(CParser& p, const RuleMatch& m) { return run(p, m, 163); }

    // "hang" a person means "kill".
    static WalkStep table_a_164(CParser& p, const RuleMatch& m) { return run(p, m, 164); }

    // "jug" a plant means "boil".
    static WalkStep table_a_165(CParser& p, const RuleMatch& m) { return run(p, m, 165); }

    // "lap" a drink means "drink".
    static WalkStep table_a_166(CParser& p, const RuleMatch& m) { return run(p, m, 166); }

    // "master" a noun with the letter 'L' means "learn" ("masters" only of a person).
    static WalkStep table_a_167(CParser& p, const RuleMatch& m) { return run(p, m, 167); }

    // A person ... "pansy": "pansy" is 'M', the class that picks its sense.
    static WalkStep table_a_168(CParser& p, const RuleMatch& m) { return run(p, m, 168); }

    // "scald" food means "cook".
    static WalkStep table_a_169(CParser& p, const RuleMatch& m) { return run(p, m, 169); }

    // "seize" a city means "capture".
    static WalkStep table_a_170(CParser& p, const RuleMatch& m) { return run(p, m, 170); }

    // "stew" a plant means "cook".
    static WalkStep table_a_171(CParser& p, const RuleMatch& m) { return run(p, m, 171); }

    // A person ... "tope": "tope" is 'C', the class that picks its sense.
    static WalkStep table_a_172(CParser& p, const RuleMatch& m) { return run(p, m, 172); }

    // "married with" a person: "with" means "to".
    static WalkStep table_a_173(CParser& p, const RuleMatch& m) { return run(p, m, 173); }
};

}  // namespace rulea
