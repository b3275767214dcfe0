// The evaluator of the verb and noun feature rules and actions 206 and 207.
#include "rules/quiblex/feature_rules.h"

#include "parser/parser.h"
#include "rules/common/rule_actions.h"
#include "words/in_word.h"

namespace quiblex {

namespace {

const in_word* pick(FeatureWho who, const in_word* first, const in_word* last,
                    const in_word* first_next) {
    switch (who) {
        case FeatureWho::kFirst:
            return first;
        case FeatureWho::kLast:
            return last;
        case FeatureWho::kFirstNext:
            return first_next;
    }
    return nullptr;
}

bool test_one(const FeatureTest& t, const in_word* w) {
    switch (t.op) {
        case FeatureOp::kHas:
            return ruleact::gram_any(w, t.place, t.mask);
        case FeatureOp::kField: {
            const uint32_t* g = ruleact::gram_word(const_cast<in_word*>(w), t.place);
            return g != nullptr && (*g & t.mask) == t.value;
        }
        case FeatureOp::kIs:
            return ruleact::is_one_of(w, t.texts);
        case FeatureOp::kEndsIn:
            return t.texts != nullptr && ruleact::ends_with(w, t.texts);
        default:
            return false;
    }
}

}  // namespace

bool feature_condition(const FeatureRule& rule, const in_word* first, const in_word* last,
                       const in_word* first_next) {
    bool stack[kFeatureStackSize];
    int depth = 0;
    if (static_cast<size_t>(rule.test_first) + rule.test_count > feature_test_count) return false;
    for (size_t k = rule.test_first; k < static_cast<size_t>(rule.test_first) + rule.test_count;
         ++k) {
        const FeatureTest& t = feature_tests[k];
        switch (t.op) {
            case FeatureOp::kAnd:
            case FeatureOp::kOr: {
                if (depth < 2) return false;
                const bool b = stack[--depth];
                const bool a = stack[depth - 1];
                stack[depth - 1] = t.op == FeatureOp::kAnd ? (a && b) : (a || b);
                break;
            }
            case FeatureOp::kNot:
                if (depth < 1) return false;
                stack[depth - 1] = !stack[depth - 1];
                break;
            default:
                if (depth >= kFeatureStackSize) return false;
                stack[depth++] = test_one(t, pick(t.who, first, last, first_next));
                break;
        }
    }
    return depth == 1 && stack[0];
}

void feature_apply(const FeatureRule& rule, in_word* first, in_word* last, in_word* first_next) {
    if (static_cast<size_t>(rule.effect_first) + rule.effect_count > feature_effect_count) return;
    for (size_t k = rule.effect_first;
         k < static_cast<size_t>(rule.effect_first) + rule.effect_count; ++k) {
        const FeatureEffect& e = feature_effects[k];
        in_word* w = const_cast<in_word*>(pick(e.who, first, last, first_next));
        if (w == nullptr) continue;
        switch (e.op) {
            case FeatureChange::kSet:
                ruleact::gram_set(w, e.place, e.mask);
                break;
            case FeatureChange::kClear:
                ruleact::gram_clear(w, e.place, e.mask);
                break;
            case FeatureChange::kSetField:
                if (uint32_t* g = ruleact::gram_word(w, e.place))
                    *g = (*g & ~e.mask) | (e.value & e.mask);
                break;
            case FeatureChange::kMCode:
                w->m_code = static_cast<uint8_t>(e.value);
                break;
            case FeatureChange::kBlank:
                w->cat = ' ';
                break;
        }
    }
}

int feature_run(uint8_t code, in_word* first, in_word* last) {
    int held = 0;
    for (size_t k = 0; k < feature_rule_count; ++k) {
        const FeatureRule& r = feature_rules[k];
        if (r.code != code) continue;
        // The successor is read per rule: a blanked word stays linked until
        // the next rebuild, so it is still the successor.
        in_word* first_next = ruleact::succ(first);
        if (!feature_condition(r, first, last, first_next)) continue;
        feature_apply(r, first, last, first_next);
        ++held;
    }
    return held;
}

WalkStep table_a_206(CParser& p, const RuleMatch& m) {
    feature_run(206, p.WordAt(m.start), p.WordAt(m.end));
    return WalkStep::Resume();
}

WalkStep table_a_207(CParser& p, const RuleMatch& m) {
    feature_run(207, p.WordAt(m.start), p.WordAt(m.end));
    p.RefreshWords();
    return WalkStep::Resume();
}

}  // namespace quiblex
