// The walk of a rule table.
#include "parser/rule_walk.h"

#include "parser/parser.h"

CodedAction FindCodedAction(const RuleTable& table, uint8_t code) {
    for (const CodedActionEntry& e : table.actions)
        if (e.code == code) return e.action;
    return nullptr;
}

bool WalkRuleTable(CParser& parser, const RuleTable& table, int16_t bound_less) {
    if (table.rules == nullptr) return true;
    for (const ParseRule* rule = table.rules; rule->pattern != nullptr; ++rule) {
        const CodedAction action = rule->op != 0 ? FindCodedAction(table, rule->op) : nullptr;
        int s = 0;
        while (parser.classes != nullptr && s < parser.word_count - bound_less) {
            const int16_t e =
                parser.MatchPattern(parser.words, parser.classes, static_cast<int16_t>(s),
                                    parser.word_count, rule->pattern);
            if (e == 0) {
                ++s;
                continue;
            }
            WalkStep step = WalkStep::Template();
            if (action != nullptr)
                step = action(parser, RuleMatch{static_cast<int16_t>(s), e, rule});
            int next = e + 1;
            switch (step.kind) {
                case WalkStep::kApplyTemplate:
                    parser.ApplyTemplate(parser.words, parser.classes, static_cast<int16_t>(s), e,
                                         rule->pattern, rule->templ);
                    break;
                case WalkStep::kResume:
                    next = e + 1 - step.back;
                    break;
                case WalkStep::kNextStart:
                    next = s + 1;
                    break;
                case WalkStep::kSkipOne:
                    next = s + 2;
                    break;
                case WalkStep::kEndWalk:
                    next = INT16_MAX;
                    break;
                case WalkStep::kLeavePass:
                    return false;
            }
            // However an action steers, the walk moves on.
            s = next > s ? next : s + 1;
        }
        if (parser.changed) parser.RefreshWords();
    }
    if (parser.changed) parser.RefreshWords();
    return true;
}
