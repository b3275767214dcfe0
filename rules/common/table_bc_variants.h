// The three coded actions of tables B and C in which the two programs
// differ, each written once with the difference as a named option, and the
// code -> action maps of tables B and C (action_map_bc.cpp), which each
// program asks for with its options (rules/<program>/rule_set.cpp).
#pragma once

#include <cstdint>
#include <span>

#include "parser/parser.h"
#include "parser/rule_walk.h"

namespace rulebc {

// Table B code 3 ("[VE]PO[G_]"): two past forms in a row make the second a
// clause word 's', the word before the last 'R' and the last a verb.
enum class PastPairLast : uint8_t {
    kVerb,                // the last word is always taken as a verb (quiblexw)
    kShchaReadsAuxiliary  // a last word of class 0xE9 becomes 'Y' (morvelw)
};
template <PastPairLast last>
WalkStep table_b_3(CParser& parser, const RuleMatch& m);

// Table C code 36 ("J<"'D>G"): after a preposition reading the last head
// reads as a noun ('P' then 'N') or else as 'g'.
enum class NounBy : uint8_t {
    kTranslationLetter,  // the letter 'N' in its translation text (morvelw)
    kNounReading         // its noun-reading bit (quiblexw)
};
template <NounBy noun_by>
WalkStep table_c_36(CParser& parser, const RuleMatch& m);

// Table C code 71 ("*Z<C>[ZNG]*"): settles the classes and ungroups the
// sentence.  Where it takes the word for an adjective the pass ends; where
// it takes it for a verb or a noun:
enum class AfterVerbOrNoun : uint8_t {
    kEndPass,    // the pass ends too (quiblexw)
    kThenCode73  // code 73 runs on the same match (morvelw)
};
template <AfterVerbOrNoun after>
WalkStep table_c_71(CParser& parser, const RuleMatch& m);

// The maps of tables B and C, in code order, with the actions of codes 3, 36
// and 71 for the program's options.
std::span<const CodedActionEntry> table_b_map(PastPairLast last);
std::span<const CodedActionEntry> table_c_map(NounBy noun_by, AfterVerbOrNoun after);

}  // namespace rulebc
