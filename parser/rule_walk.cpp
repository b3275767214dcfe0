// The walk of a rule table.
#include "parser/rule_walk.h"

#include "parser/parser.h"
#include "parser/search_mode.h"

CodedAction FindCodedAction(const RuleTable& table, uint8_t code) {
    for (const CodedActionEntry& e : table.actions)
        if (e.code == code) return e.action;
    return nullptr;
}

std::optional<int> TakeWalkStep(CParser& parser, const RuleMatch& match, WalkStep step) {
    switch (step.kind) {
        case WalkStep::kApplyTemplate:
            parser.ApplyTemplate(parser.words, parser.classes, match.start, match.end,
                                 match.rule->pattern, match.rule->templ);
            return match.end + 1;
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

const std::vector<CompiledPattern>* WalkPatterns(const ParseRule* rules) {
    return fwsearch::plain() ? nullptr : &CompiledRules(rules);
}

int16_t NextMatch(CParser& parser, const std::vector<CompiledPattern>* compiled, size_t k,
                  const ParseRule& rule, int& s, int bound) {
    if (compiled == nullptr) {
        for (; s < bound; ++s) {
            const int16_t e =
                parser.MatchPattern(parser.words, parser.classes, static_cast<int16_t>(s),
                                    parser.word_count, rule.pattern);
            if (e != 0) return e;
        }
        return 0;
    }
    const CompiledPattern& cp = (*compiled)[k];
    for (; s < bound; ++s) {
        if (s < 0 || s >= kParserArraySize || !cp.may_start(parser.words[s])) continue;
        const int16_t e = cp.match(parser, parser.words, parser.classes, static_cast<int16_t>(s),
                                   parser.word_count);
        if (e != 0) return e;
    }
    return 0;
}

std::bitset<256> PresentClasses(const CParser& parser) {
    std::bitset<256> present;
    for (int k = 0; k < parser.word_count && k < kParserArraySize; ++k)
        if (const in_word* w = parser.words[k]) present.set(w->cat);
    return present;
}

bool WalkRuleTable(CParser& parser, const RuleTable& table, int16_t bound_less) {
    if (table.rules == nullptr) return true;
    const std::vector<CompiledPattern>* compiled = WalkPatterns(table.rules);
    // The classes of the array's records: only a match (its action or
    // template, and the rebuild after it) changes them.
    std::bitset<256> present = PresentClasses(parser);
    size_t k = 0;
    for (const ParseRule* rule = table.rules; rule->pattern != nullptr; ++rule, ++k) {
        if (compiled != nullptr && !(*compiled)[k].may_start_among(present)) continue;
        const CodedAction action = rule->op != 0 ? FindCodedAction(table, rule->op) : nullptr;
        bool matched = false;
        int s = 0;
        while (parser.classes != nullptr && s < parser.word_count - bound_less) {
            const int16_t e =
                NextMatch(parser, compiled, k, *rule, s, parser.word_count - bound_less);
            if (e == 0) break;
            matched = true;
            const RuleMatch match{static_cast<int16_t>(s), e, rule};
            const std::optional<int> next = TakeWalkStep(
                parser, match, action != nullptr ? action(parser, match) : WalkStep::Template());
            if (!next) return false;
            // However an action steers, the walk moves on.
            s = *next > s ? *next : s + 1;
        }
        if (parser.changed) parser.RefreshWords();
        if (matched) present = PresentClasses(parser);
    }
    if (parser.changed) parser.RefreshWords();
    return true;
}
