// The evaluator of the verb and noun feature rules and actions 206 and 207.
#include "rules/quiblex/feature_rules.h"

#include <algorithm>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dict/search_mode.h"
#include "parser/parser.h"
#include "parser/row_counter.h"
#include "rules/common/row_index.h"
#include "rules/common/rule_actions.h"
#include "rules/common/text_rows.h"
#include "words/gram.h"
#include "words/gram_bits.h"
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

// The three words of a run, with their texts (A to Z made lower case)
// taken at first need: no change of a rule touches a text.
struct Words {
    Words(const in_word* first, const in_word* last, const in_word* first_next)
        : w{first, last, first_next} {}
    const in_word* w[3];
    mutable int len[3] = {-1, -1, -1};
    mutable char folded[3][kWordTextSize];
    std::string_view text(int who) const {
        if (len[who] < 0) {
            const size_t n = ruleact::text_length(*w[who]);
            ruleact::fold_into(std::string_view(w[who]->text, n), folded[who]);
            len[who] = static_cast<int>(n);
        }
        return std::string_view(folded[who], static_cast<size_t>(len[who]));
    }
};

// The conditions read once into trees: a test is tried only where the
// "and" or "or" above it still needs it.  An "and" or "or" takes all the
// sides of a run of the same joint at once, the sides without a text test
// first, and an "or" of bit tests of one grammar word of one word is one
// test of their bits together.  Tests only read, so neither the order nor
// the joining changes what a condition gives.
struct Node {
    FeatureOp op;
    bool texts = false;            // a text test in it
    uint8_t who = 0;               // tests: the word
    int8_t word = -1;              // kHas, kField: the grammar word (0 .. 10); -1: none
    uint32_t a = 0;                // tests: feature_tests[a]; "not": the node it inverts
    uint32_t mask = 0, value = 0;  // kHas, kField
    uint32_t first = 0,
             end = 0;  // kIs: its texts, pieces[first, end); "and", "or": sides[first, end)
};

class Conditions {
  public:
    Conditions() {
        roots_.assign(feature_rule_count, kNever);
        for (size_t k = 0; k < feature_rule_count; ++k) {
            const uint32_t tree = compile(feature_rules[k]);
            roots_[k] = tree == kNever ? kNever : join(tree);
        }
    }

    bool holds(size_t rule, const Words& words) const {
        return roots_[rule] != kNever && eval(roots_[rule], words);
    }

  private:
    static constexpr uint32_t kNever = UINT32_MAX;  // a program that is not well formed

    // The binary tree of the program, in tree_.
    uint32_t compile(const FeatureRule& r) {
        if (static_cast<size_t>(r.test_first) + r.test_count > feature_test_count) return kNever;
        uint32_t stack[kFeatureStackSize];
        int depth = 0;
        for (size_t k = r.test_first; k < static_cast<size_t>(r.test_first) + r.test_count; ++k) {
            const FeatureTest& t = feature_tests[k];
            Node n{t.op};
            switch (t.op) {
                case FeatureOp::kAnd:
                case FeatureOp::kOr: {
                    if (depth < 2) return kNever;
                    n.end = stack[--depth];  // the sides, for now
                    n.first = stack[depth - 1];
                    --depth;
                    break;
                }
                case FeatureOp::kNot:
                    if (depth < 1) return kNever;
                    n.a = stack[--depth];
                    break;
                default:
                    if (depth >= kFeatureStackSize) return kNever;
                    n.a = static_cast<uint32_t>(k);
                    break;
            }
            tree_.push_back(n);
            stack[depth++] = static_cast<uint32_t>(tree_.size() - 1);
        }
        return depth == 1 ? stack[0] : kNever;
    }

    // The node of nodes_ for tree node `at`.
    uint32_t join(uint32_t at) {
        const Node t = tree_[at];
        switch (t.op) {
            case FeatureOp::kAnd:
            case FeatureOp::kOr: {
                std::vector<uint32_t> sides;
                gather(at, t.op, sides);
                if (t.op == FeatureOp::kOr) merge_bits(sides);
                std::stable_partition(sides.begin(), sides.end(),
                                      [&](uint32_t k) { return !nodes_[k].texts; });
                Node n{t.op};
                n.first = static_cast<uint32_t>(sides_.size());
                for (const uint32_t k : sides) n.texts = n.texts || nodes_[k].texts;
                sides_.insert(sides_.end(), sides.begin(), sides.end());
                n.end = static_cast<uint32_t>(sides_.size());
                nodes_.push_back(n);
                break;
            }
            case FeatureOp::kNot: {
                Node n{t.op};
                n.a = join(t.a);
                n.texts = nodes_[n.a].texts;
                nodes_.push_back(n);
                break;
            }
            default:
                nodes_.push_back(leaf(feature_tests[t.a], t.a));
                break;
        }
        return static_cast<uint32_t>(nodes_.size() - 1);
    }

    // The sides of the run of `op` joints from tree node `at`, in program
    // order, as nodes.
    void gather(uint32_t at, FeatureOp op, std::vector<uint32_t>& sides) {
        const Node t = tree_[at];
        if (t.op != op) {
            sides.push_back(join(at));
            return;
        }
        gather(t.first, op, sides);
        gather(t.end, op, sides);
    }

    // Bit tests of one grammar word of one word become one test.
    void merge_bits(std::vector<uint32_t>& sides) {
        std::vector<uint32_t> kept;
        for (const uint32_t k : sides) {
            const Node& n = nodes_[k];
            bool merged = false;
            if (n.op == FeatureOp::kHas)
                for (const uint32_t j : kept) {
                    Node& m = nodes_[j];
                    if (m.op == FeatureOp::kHas && m.who == n.who && m.word == n.word) {
                        m.mask |= n.mask;
                        merged = true;
                        break;
                    }
                }
            if (!merged) kept.push_back(k);
        }
        sides.swap(kept);
    }

    Node leaf(const FeatureTest& t, uint32_t k) {
        Node n{t.op};
        n.a = k;
        n.who = static_cast<uint8_t>(t.who);
        n.texts = t.op == FeatureOp::kIs || t.op == FeatureOp::kEndsIn;
        if (t.bits.place % 4 == 0 && t.bits.place / 4 < kGramWordCount)
            n.word = static_cast<int8_t>(t.bits.place / 4);
        n.mask = t.bits.mask;
        if (t.op == FeatureOp::kField)
            n.value = gram_bits::field_value_bits(gram_bits::as_field(t.bits), t.value);
        if (t.op == FeatureOp::kIs && t.texts != nullptr && t.texts[0] != '\0') {
            // As ruleact::is_one_of reads the list: every piece but an
            // empty last one.
            n.first = static_cast<uint32_t>(pieces_.size());
            RowIndex::each_piece(t.texts, [&](std::string_view x) {
                folded_.push_back(RowIndex::folded(x));
                pieces_.push_back(folded_.back());
            });
            if (pieces_.back().empty()) pieces_.pop_back();
            n.end = static_cast<uint32_t>(pieces_.size());
        }
        return n;
    }

    // A side of an "and" or "or": a bit test read here, the rest by eval.
    bool side(uint32_t at, const Words& words) const {
        const Node& n = nodes_[at];
        if (n.op != FeatureOp::kHas) return eval(at, words);
        const in_word* w = words.w[n.who];
        return w != nullptr && n.word >= 0 && (gram_word_at(w->gram_en, n.word) & n.mask) != 0;
    }

    bool eval(uint32_t at, const Words& words) const {
        const Node& n = nodes_[at];
        switch (n.op) {
            case FeatureOp::kAnd:
                for (uint32_t k = n.first; k < n.end; ++k)
                    if (!side(sides_[k], words)) return false;
                return true;
            case FeatureOp::kOr:
                for (uint32_t k = n.first; k < n.end; ++k)
                    if (side(sides_[k], words)) return true;
                return false;
            case FeatureOp::kNot:
                return !eval(n.a, words);
            default:
                break;
        }
        const in_word* w = words.w[n.who];
        if (w == nullptr) return false;  // a test of an absent word
        switch (n.op) {
            case FeatureOp::kHas:
                return n.word >= 0 && (gram_word_at(w->gram_en, n.word) & n.mask) != 0;
            case FeatureOp::kField:
                return n.word >= 0 && (gram_word_at(w->gram_en, n.word) & n.mask) == n.value;
            case FeatureOp::kIs: {
                if (n.first == n.end) return false;
                const std::string_view text = words.text(n.who);
                for (uint32_t k = n.first; k < n.end; ++k)
                    if (pieces_[k] == text) return true;
                return false;
            }
            case FeatureOp::kEndsIn: {
                const char* texts = feature_tests[n.a].texts;
                return texts != nullptr && ruleact::ends_with(w, texts);
            }
            default:
                return false;
        }
    }

    std::vector<Node> tree_;  // as the programs read, before joining
    std::vector<Node> nodes_;
    std::vector<uint32_t> sides_;
    std::vector<uint32_t> roots_;           // per rule
    std::vector<std::string_view> pieces_;  // into folded_
    std::deque<std::string> folded_;        // the texts of the lists, A to Z made lower case
};

const Conditions& conditions() {
    static const Conditions& kept = *new Conditions;
    return kept;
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
    void for_each(uint8_t code, const Words& words, Visit visit) const {
        const TextRows* texts = by_text_[code];
        const TextRows::Rows* lists[4] = {&always_[code], nullptr, nullptr, nullptr};
        bool listed = false;
        for (int who = 0; who < 3; ++who) {
            if (words.w[who] == nullptr) continue;
            const TextRows& t = texts[who];
            if (t.empty()) continue;
            lists[who + 1] = t.rows_of_folded(words.text(who));
            listed = listed || lists[who + 1] != nullptr;
        }
        if (!listed) {
            for (const uint16_t rule : always_[code]) visit(feature_rules[rule]);
            return;
        }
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

void feature_apply(const FeatureRule& rule, in_word* first, in_word* last, in_word* first_next) {
    if (static_cast<size_t>(rule.effect_first) + rule.effect_count > feature_effect_count) return;
    for (size_t k = rule.effect_first;
         k < static_cast<size_t>(rule.effect_first) + rule.effect_count; ++k) {
        const FeatureEffect& e = feature_effects[k];
        in_word* w = const_cast<in_word*>(pick(e.who, first, last, first_next));
        if (w == nullptr) continue;
        switch (e.op) {
            case FeatureChange::kSet:
                gram_bits::set(w, e.bits);
                break;
            case FeatureChange::kClear:
                gram_bits::clear(w, e.bits);
                break;
            case FeatureChange::kSetField:
                gram_bits::set_field(w, gram_bits::as_field(e.bits), e.value);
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
    // The successor stays: a blanked word stays linked until the next
    // rebuild.  No change of a rule touches a text, so the texts and the
    // rules that may hold are known at the start.
    in_word* const first_next = ruleact::succ(first);
    const Words words(first, last, first_next);
    const Conditions& c = conditions();
    auto attempt = [&](const FeatureRule& r) {
        if (!c.holds(static_cast<size_t>(&r - feature_rules), words)) return;
        rowcount::acted(feature_rules, static_cast<int>(&r - feature_rules));
        feature_apply(r, first, last, first_next);
        ++held;
    };
    if (fwsearch::plain()) {
        for (size_t k = 0; k < feature_rule_count; ++k)
            if (feature_rules[k].code == code) attempt(feature_rules[k]);
        return held;
    }
    feature_index().for_each(code, words, attempt);
    return held;
}

namespace {

// A rule writes grammar bits (w20 among them), m_code or a blank class of
// the first word, the last or the first one's successor: of what a match
// reads, only what the watch sees.
WalkStep run_features(CParser& p, const RuleMatch& m, uint8_t code, bool rebuild) {
    in_word* first = p.WordAt(m.start);
    in_word* last = p.WordAt(m.end);
    const ruleact::WordWatch watch(first, last, ruleact::succ(first));
    feature_run(code, first, last);
    return rebuild ? ruleact::rebuilt_if(p, watch, WalkStep::Resume())
                   : ruleact::untouched_if(p, watch, WalkStep::Resume());
}

}  // namespace

// A verb ... its object: the feature rules of code 206 (feature_rules_table.cpp) set their senses;
// the walk goes on after the match without a rebuild.
WalkStep table_a_206(CParser& p, const RuleMatch& m) { return run_features(p, m, 206, false); }

// A noun, pronoun or preposition and the word after it: the feature rules of code 207
// (feature_rules_table.cpp), then the word array rebuilt.
WalkStep table_a_207(CParser& p, const RuleMatch& m) { return run_features(p, m, 207, true); }

}  // namespace quiblex
