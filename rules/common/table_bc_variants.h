// The three coded actions of tables B and C in which the two programs
// differ, each written once with the difference as a named option, and the
// code -> action map of table C.  Each program's own action (table_b_3,
// table_c_36, table_c_71 of rules/<program>) calls the one here with its
// option.
#pragma once

#include <cstdint>
#include <vector>

#include "parser/parser.h"
#include "parser/rule_walk.h"

namespace rulebc {

// Table B code 3 ("[VE]PO[G_]"): two past forms in a row make the second a
// clause word 's', the word before the last 'R' and the last a verb.
enum class PastPairLast : uint8_t {
    kVerb,                // the last word is always taken as a verb (quiblexw)
    kShchaReadsAuxiliary  // a last word of class 0xE9 becomes 'Y' (morvelw)
};
WalkStep past_pair(CParser& parser, const RuleMatch& m, PastPairLast last);

// Table C code 36 ("J<"'D>G"): after a preposition reading the last head
// reads as a noun ('P' then 'N') or else as 'g'.
enum class NounBy : uint8_t {
    kTranslationLetter,  // the letter 'N' in its translation text (morvelw)
    kNounReading         // its noun-reading bit (quiblexw)
};
WalkStep preposition_and_noun(CParser& parser, const RuleMatch& m, NounBy noun_by);

// Table C code 71 ("*Z<C>[ZNG]*"): settles the classes and ungroups the
// sentence.  Where it takes the word for an adjective the pass ends; where
// it takes it for a verb or a noun:
enum class AfterVerbOrNoun : uint8_t {
    kEndPass,    // the pass ends too (quiblexw)
    kThenCode73  // code 73 runs on the same match (morvelw)
};
WalkStep clause_word_settled(CParser& parser, const RuleMatch& m, AfterVerbOrNoun after);

// Table C's code -> action map, the same in both programs but for codes 36
// and 71, which each program gives its own action; in code order.
std::vector<CodedActionEntry> table_c_map(CodedAction own_code_36, CodedAction own_code_71);

}  // namespace rulebc
