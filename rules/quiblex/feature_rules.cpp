// The evaluator of the verb and noun feature rules and actions 206 and 207.
#include "rules/quiblex/feature_rules.h"

#include "parser/parser.h"
#include "parser/search_mode.h"
#include "rules/common/rule_actions.h"
#include "rules/common/text_rows.h"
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

// The rules of one action that can hold for given word texts.  Many rules
// hold only when some word's text is one of a list (a text test that the
// whole condition needs): those are listed under each text of the list and
// tried only when the word has it; the rest are always tried.  Lists keep
// list order.
class FeatureIndex {
  public:
    FeatureIndex() {
        for (size_t k = 0; k < feature_rule_count; ++k) {
            const FeatureRule& r = feature_rules[k];
            const FeatureTest* gate = needed_text_test(r);
            const auto rule = static_cast<uint16_t>(k);
            if (gate == nullptr)
                always_[r.code].push_back(rule);
            else
                by_text_[r.code][static_cast<int>(gate->who)].add(rule, gate->texts);
        }
    }

    // Calls `visit(rule)` in list order for every rule of `code` that may
    // hold for the three words.
    template <typename Visit>
    void for_each(uint8_t code, const in_word* first, const in_word* last,
                  const in_word* first_next, Visit visit) const {
        const TextRows* texts = by_text_[code];
        const TextRows::Rows* lists[4] = {
            &always_[code], texts[static_cast<int>(FeatureWho::kFirst)].rows_of(first),
            texts[static_cast<int>(FeatureWho::kLast)].rows_of(last),
            texts[static_cast<int>(FeatureWho::kFirstNext)].rows_of(first_next)};
        size_t at[4] = {0, 0, 0, 0};
        while (true) {
            int pick_list = -1;
            uint16_t next = 0;
            for (int l = 0; l < 4; ++l) {
                if (lists[l] == nullptr || at[l] >= lists[l]->size()) continue;
                const uint16_t rule = (*lists[l])[at[l]];
                if (pick_list < 0 || rule < next) {
                    pick_list = l;
                    next = rule;
                }
            }
            if (pick_list < 0) return;
            // A rule listed under two words' texts is visited once.
            for (int l = 0; l < 4; ++l)
                if (lists[l] != nullptr && at[l] < lists[l]->size() && (*lists[l])[at[l]] == next)
                    ++at[l];
            visit(feature_rules[next]);
        }
    }

  private:
    // A text test that must hold for the rule's condition to hold: one that
    // the program joins to its result by "and" only.  Null when there is
    // none, or the program is not well formed (it then never holds, and is
    // tried like any other).
    static const FeatureTest* needed_text_test(const FeatureRule& r) {
        if (static_cast<size_t>(r.test_first) + r.test_count > feature_test_count) return nullptr;
        // For each stack entry, a text test its truth needs, or null.
        const FeatureTest* needs[kFeatureStackSize];
        int depth = 0;
        for (size_t k = r.test_first; k < static_cast<size_t>(r.test_first) + r.test_count; ++k) {
            const FeatureTest& t = feature_tests[k];
            switch (t.op) {
                case FeatureOp::kAnd:
                case FeatureOp::kOr: {
                    if (depth < 2) return nullptr;
                    const FeatureTest* b = needs[--depth];
                    const FeatureTest* a = needs[depth - 1];
                    needs[depth - 1] = t.op == FeatureOp::kAnd ? (a != nullptr ? a : b) : nullptr;
                    break;
                }
                case FeatureOp::kNot:
                    if (depth < 1) return nullptr;
                    needs[depth - 1] = nullptr;
                    break;
                default:
                    if (depth >= kFeatureStackSize) return nullptr;
                    needs[depth++] = t.op == FeatureOp::kIs && t.texts != nullptr ? &t : nullptr;
                    break;
            }
        }
        return depth == 1 ? needs[0] : nullptr;
    }

    TextRows::Rows always_[256];
    TextRows by_text_[256][3];  // by action code and FeatureWho
};

const FeatureIndex& feature_index() {
    static const FeatureIndex index;
    return index;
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
    // The successor is read per rule: a blanked word stays linked until the
    // next rebuild, so it is still the successor.  No change of a rule
    // touches a text, so the rules that may hold are known at the start.
    auto attempt = [&](const FeatureRule& r) {
        in_word* first_next = ruleact::succ(first);
        if (!feature_condition(r, first, last, first_next)) return;
        feature_apply(r, first, last, first_next);
        ++held;
    };
    if (fwsearch::plain()) {
        for (size_t k = 0; k < feature_rule_count; ++k)
            if (feature_rules[k].code == code) attempt(feature_rules[k]);
        return held;
    }
    feature_index().for_each(code, first, last, ruleact::succ(first), attempt);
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
