// The walk of a rule table and the form in which a pass supplies its coded
// actions.
//
// A pass owns its tables (arrays of ParseRule ending with a null pattern)
// and, per table, a map from rule code to coded action.  The walk tries every
// rule at every start position, in table order (the table's index passes
// over the rows and positions where no match can be): code 0, and a code the
// map does not hold, apply the rule's template; any other code runs its
// action, whose result says where the walk goes on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "parser/parse_rule.h"
#include "parser/parser.h"

class CParser;
class RuleIndex;

// The match a coded action is entered with: entry `start` of the parser's
// `words` is the first matched word (F), entry `end` the last (L), entry
// end - 1 the word before the last (P).  Other neighbours are read from
// `words` as it stands when the action reads them (CParser::Neighbour gives
// a harmless "no word" beyond either end).
struct RuleMatch {
    int16_t start;
    int16_t end;
    const ParseRule* rule;
};

// Where the walk of a rule goes on after a coded action.
struct WalkStep {
    enum Kind : uint8_t {
        kResume,         // at end + 1 - back (the usual ending)
        kApplyTemplate,  // apply the rule's template to the match, then at end + 1
        kNextStart,      // at start + 1
        kSkipOne,        // at start + 2
        kEndWalk,        // no further start position for this rule
        kLeavePass,      // stop the table; the pass returns at once
    };
    Kind kind = kResume;
    int16_t back = 0;

    static constexpr WalkStep Resume(int16_t back_by = 0) { return {kResume, back_by}; }
    static constexpr WalkStep Template() { return {kApplyTemplate, 0}; }
    static constexpr WalkStep NextStart() { return {kNextStart, 0}; }
    static constexpr WalkStep SkipOne() { return {kSkipOne, 0}; }
    static constexpr WalkStep EndWalk() { return {kEndWalk, 0}; }
    static constexpr WalkStep LeavePass() { return {kLeavePass, 0}; }
};

using CodedAction = WalkStep (*)(CParser& parser, const RuleMatch& match);

struct CodedActionEntry {
    uint8_t code;
    CodedAction action;
};

// A rule table with its code -> action map.  When a code occurs twice in
// the map the first entry counts.
struct RuleTable {
    const ParseRule* rules = nullptr;           // ends with a null pattern
    std::span<const CodedActionEntry> actions;  // may be empty
    // The rows and the map are constant data of the program: a walk's index
    // reads them once for the run and does not compare them again.
    bool fixed = false;
};

// The action of `code` in the table's map, or null.
CodedAction FindCodedAction(const RuleTable& table, uint8_t code);

// Carries out the step a coded action (or a rule without one: Template)
// gives for `match`: applies the rule's template when the step asks for it
// and returns the start position the walk of the rule goes on at, beyond
// every word for kEndWalk; nothing for kLeavePass.
int ApplyMatchTemplate(CParser& parser, const RuleMatch& match);  // the template's part
inline std::optional<int> TakeWalkStep(CParser& parser, const RuleMatch& match, WalkStep step) {
    switch (step.kind) {
        case WalkStep::kApplyTemplate:
            return ApplyMatchTemplate(parser, match);
        case WalkStep::kResume:
            return match.end + 1 - step.back;
        case WalkStep::kNextStart:
            return match.start + 1;
        case WalkStep::kSkipOne:
            return match.start + 2;
        case WalkStep::kEndWalk:
            return INT16_MAX;
        case WalkStep::kLeavePass:
            break;
    }
    return std::nullopt;
}

namespace walk_index {
// Raised whenever the word array may have changed, and for every new view
// of it (rule_index.cpp): what the indexes worked out for an earlier value
// is not taken again.
inline uint64_t generation = 1;
}  // namespace walk_index

// The word array may have changed: masks made before are not used again.
inline void WordArrayChanged() { ++walk_index::generation; }

// After the action of a match (and the step it gave) has run: what the
// index of the walk worked out is kept only when the action declared that it
// changed nothing a match reads (CParser::index_unchanged) and applied no
// template.
inline void MatchActedOn(const CParser& parser, WalkStep step) {
    if (!parser.index_unchanged || step.kind == WalkStep::kApplyTemplate) WordArrayChanged();
}

// Walks the table over the parser's `words`, `classes` and `word_count`:
// for each rule, start positions from 0 while below word_count - bound_less
// (re-read at every step).  After each rule, and once more after the table,
// the array is rebuilt when `changed` is set.  The next start position is
// always beyond the current one, so a walk ends however its actions steer.
// Returns false when an action asked to leave the pass (the walk stops at
// once, without the rebuilds), true otherwise.
bool WalkRuleTable(CParser& parser, const RuleTable& table, int16_t bound_less);

// The first match of row k of a table (`rule`) at a start position of the
// parser's words from s on, below `bound`: s is left on it and the index of
// its last word returned, or s is left on the bound and 0 returned.  Through
// the table's index (rule_index.h, from BeginWalk at the start of the walk),
// or with the plain matcher at every position when `index` is null.
int16_t NextMatch(CParser& parser, RuleIndex* index, size_t k, const ParseRule& rule, int& s,
                  int bound);

// A program's rule set: the three tables of its rule pass, walked in this
// order (the third over the phrase groups).
struct WordRuleSet {
    RuleTable word_classes;   // table A
    RuleTable word_classes2;  // table B
    RuleTable clause_marks;   // table C
};
