// The walk of a rule table.
#include "parser/rule_walk.h"

#include "parser/parser.h"
#include "parser/row_counter.h"
#include "parser/rule_index.h"

// Scans the map in order, so when a code is listed twice the first entry wins; with no entry the
// walk falls back to the rule's template.
CodedAction FindCodedAction(const RuleTable& table, uint8_t code) {
    for (const CodedActionEntry& e : table.actions)
        if (e.code == code) return e.action;
    return nullptr;
}

// Resumes just past the match: a match of entries 3 to 5 goes on at 6.
int ApplyMatchTemplate(CParser& parser, const RuleMatch& match) {
    parser.ApplyTemplate(parser.words, parser.classes, match.start, match.end, match.rule->pattern,
                         match.rule->templ);
    return match.end + 1;
}

int16_t NextMatch(CParser& parser, RuleIndex* index, size_t k, const ParseRule& rule, int& s,
                  int bound) {
    // With no index, each start position is tried in turn, so on no match s ends on the bound (or
    // stays where it was, if already past it).
    if (index != nullptr) return index->next_match(parser, k, rule, s, bound);
    for (; s < bound; ++s) {
        const int16_t e = parser.MatchPattern(parser.words, parser.classes, static_cast<int16_t>(s),
                                              parser.word_count, rule.pattern);
        if (e != 0) return e;
    }
    return 0;
}

bool WalkRuleTable(CParser& parser, const RuleTable& table, int16_t bound_less) {
    if (table.rules == nullptr) return true;
    rowcount::walk_begins(table.rules, parser);
    RuleIndex* index = BeginWalk(table);
    size_t k = 0;
    // Row k is known to be the index's next row (nothing has run since it
    // said so).
    bool known_next = false;
    // k stays in step with rule; PassOverRows may move both to the row before the next candidate,
    // and the loop's increments land on it.
    for (const ParseRule* rule = table.rules; rule->pattern != nullptr; ++rule, ++k) {
        if (PassOverRows(parser, index, rule, k, known_next, true)) continue;
        int s = 0;
        // The bound is re-read at every step because an action may change word_count; a null
        // classes array ends the rule.
        while (parser.classes != nullptr && s < parser.word_count - bound_less) {
            const int bound = parser.word_count - bound_less;
            const int16_t e = index != nullptr ? index->next_match(parser, k, *rule, s, bound)
                                               : NextMatch(parser, nullptr, k, *rule, s, bound);
            if (e == 0) break;
            rowcount::acted(table.rules, static_cast<int>(k));
            const RuleMatch match{static_cast<int16_t>(s), e, rule};
            const CodedAction action = WalkAction(index, table, rule->op);
            // Cleared before each action, so the index's masks are kept only when that action sets
            // it again.
            parser.index_unchanged = false;
            const WalkStep step = action != nullptr ? action(parser, match) : WalkStep::Template();
            const std::optional<int> next = TakeWalkStep(parser, match, step);
            MatchActedOn(parser, step);
            // Leaving the pass skips the rebuilds below.
            if (!next) return false;
            // However an action steers, the walk moves on.
            s = *next > s ? *next : s + 1;
        }
        // A pending change is rebuilt before the next rule reads the array.
        if (parser.changed) parser.RefreshWords();
    }
    if (parser.changed) parser.RefreshWords();
    return true;
}
