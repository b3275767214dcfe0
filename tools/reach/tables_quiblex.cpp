// quiblexw's tables for the rule-reach tool: the three rule tables, the
// word-list rules of code 76, the item table of the sense choices and the
// feature rules of codes 206 and 207.
#include <string>

#include "rules/common/neighbour_senses.h"
#include "rules/quiblex/feature_rules.h"
#include "rules/quiblex/rule_tables.h"
#include "rules/quiblex/word_lists.h"
#include "tools/reach/reach.h"
#include "words/gram_bits.h"

namespace reach {

namespace {

using quiblex::WordListClass;
using quiblex::WordListRule;
using quiblex::WordListTest;

// The bits of `mask` in the grammar word at `place`, as one test that needs
// all of them.
Test mask_test(uint8_t place, uint32_t mask) {
    // One kBits test that lists every set bit of the mask, so all of them must be set. Place 12
    // with mask 5 gives bits 12.0 and 12.2.
    Test t;
    t.kind = Test::kBits;
    for (uint8_t b = 0; b < 32; ++b)
        if ((mask >> b) & 1u) t.bits.push_back({place, b});
    return t;
}

// One alternative per bit of `mask`.
Need any_bit(uint8_t place, uint32_t mask) {
    // The same mask as separate alternatives, so any one bit is enough. Mask 5 gives two
    // alternatives; mask 0 gives a need with none.
    Need n;
    for (uint8_t b = 0; b < 32; ++b)
        if ((mask >> b) & 1u) n.alts.push_back({bit_test(place, b)});
    return n;
}

// One class byte, shown as \xNN when it is above 0x7F.
std::string letter(unsigned char c) { return printable(std::string(1, static_cast<char>(c))); }

RowInfo word_list_row(int i) {
    const WordListRule& r = quiblex::word_list_rules[i];
    RowInfo x;
    x.number = std::to_string(r.no);
    switch (r.cls) {
        case WordListClass::kIs:
            // Only kIs adds a class need. kIsNot, kFirstFormOnly and kAny change only the row's
            // text.
            x.text = "class " + letter(r.cls_letter);
            x.needs.push_back(one(class_test(std::string(1, static_cast<char>(r.cls_letter)))));
            break;
        case WordListClass::kIsNot:
            x.text = "class not " + letter(r.cls_letter);
            break;
        case WordListClass::kFirstFormOnly:
            x.text = "class " + letter(r.cls_letter) + " for the first form";
            break;
        case WordListClass::kAny:
            x.text = "any class";
            break;
    }
    // Forms and endings are alternatives of one need, which is added only when at least one of
    // them is present.
    Need words;
    if (r.forms != nullptr) {
        x.text += std::string("; forms ") + r.forms;
        words.alts.push_back({texts_test(Test::kText, r.forms)});
    }
    if (r.endings != nullptr) {
        x.text += std::string("; endings ") + r.endings;
        words.alts.push_back({texts_test(Test::kEnding, r.endings)});
    }
    if (!words.alts.empty()) x.needs.push_back(words);
    // The count is clamped so that no more than kWordListMaxTests entries of r.tests are read.
    const int n = r.ntests < quiblex::kWordListMaxTests ? r.ntests : quiblex::kWordListMaxTests;
    for (int k = 0; k < n; ++k) {
        const quiblex::WordListCond& c = r.tests[k];
        switch (c.kind) {
            case WordListTest::kNextIs:
                x.text += std::string("; next is ") + (c.texts != nullptr ? c.texts : "");
                x.needs.push_back(one(texts_test(Test::kText, c.texts)));
                break;
            // A bit test on the word itself and one on the next word give the same all-bits need;
            // the text shows the mask in decimal.
            case WordListTest::kBitSet:
            case WordListTest::kNextBitSet:
                x.text += "; " + std::string(c.kind == WordListTest::kNextBitSet ? "next " : "") +
                          "has w" + std::to_string(c.bits.place) + " mask " +
                          std::to_string(c.bits.mask);
                x.needs.push_back(one(mask_test(c.bits.place, c.bits.mask)));
                break;
            case WordListTest::kClassIn:
                x.text += std::string("; class in ") + printable(c.texts != nullptr ? c.texts : "");
                x.needs.push_back(one(class_test(c.texts != nullptr ? c.texts : "")));
                break;
            // Other test kinds appear in the text only and add no need.
            default:
                x.text += "; a further test";
                break;
        }
    }
    return x;
}

// The condition program of a feature rule, read back as an expression of
// needs: a test that waits for something, "and", "or"; a negation can hold
// on any word.
struct Value {
    // A list of alternatives, each a set of tests that must all hold together.
    std::vector<std::vector<Test>> alts;  // empty alternative: anything
    std::string text;
    // combine compares this with the joining operator to decide on brackets.
    char op = 0;  // 'a' or 'o' when the text joins two values
};

// Joins two values. "or" appends b's alternatives to a's. "and" pairs every alternative of a with
// every one of b, so 2 and 3 alternatives give 6. An operand is put in brackets only when it was
// joined by the other operator, as in "(x or y) and z".
Value combine(Value a, Value b, bool both) {
    Value v;
    v.op = both ? 'a' : 'o';
    auto part = [&](const Value& x) {
        return x.op == 0 || x.op == v.op ? x.text : "(" + x.text + ")";
    };
    v.text = part(a) + (both ? " and " : " or ") + part(b);
    if (!both) {
        v.alts = a.alts;
        v.alts.insert(v.alts.end(), b.alts.begin(), b.alts.end());
        return v;
    }
    for (const auto& x : a.alts)
        for (const auto& y : b.alts) {
            // The break leaves only the inner loop, but once 64 is reached every later inner loop
            // breaks at once, so the result never exceeds 64 alternatives.
            if (v.alts.size() >= 64) break;
            std::vector<Test> t = x;
            t.insert(t.end(), y.begin(), y.end());
            v.alts.push_back(std::move(t));
        }
    return v;
}

// The prefix for a test's word in the text; any value outside the three gives "?".
const char* who_name(quiblex::FeatureWho w) {
    switch (w) {
        case quiblex::FeatureWho::kFirst:
            return "F";
        case quiblex::FeatureWho::kLast:
            return "L";
        case quiblex::FeatureWho::kFirstNext:
            return "F1";
    }
    return "?";
}

// Evaluates the rule's postfix condition program, feature_tests[test_first ..
// test_first+test_count), on a stack. Each test pushes a Value. kAnd and kOr pop the top (b) and
// the one below it (a) and push their combination; kNot replaces the top with "anything". The
// final top gives the row's text and its single need.
RowInfo feature_row(int i) {
    using quiblex::FeatureOp;
    const quiblex::FeatureRule& r = quiblex::feature_rules[i];
    RowInfo x;
    x.number = "code " + std::to_string(r.code) + " no " + std::to_string(r.number);
    std::vector<Value> stack;
    for (int k = 0; k < r.test_count; ++k) {
        const quiblex::FeatureTest& t = quiblex::feature_tests[r.test_first + k];
        Value v;
        const std::string who = who_name(t.who);
        switch (t.op) {
            case FeatureOp::kHas: {
                // Any one of the mask's bits will do. The text lists them joined by "|", as in "F
                // w8.3|w8.5".
                const Need n = any_bit(t.bits.place, t.bits.mask);
                v.alts = n.alts;
                for (uint8_t b = 0; b < 32; ++b)
                    if ((t.bits.mask >> b) & 1u)
                        v.text += (v.text.empty() ? who + " " : std::string("|")) + "w" +
                                  std::to_string(t.bits.place) + "." + std::to_string(b);
                break;
            }
            case FeatureOp::kField: {
                // The bits that this field value sets, taken from gram_bits. A value of 0 needs no
                // bit, so the alternative stays empty and always possible.
                const uint32_t value =
                    gram_bits::field_value_bits(gram_bits::as_field(t.bits), t.value);
                v.alts = {{}};
                if (value != 0) v.alts = {{mask_test(t.bits.place, value)}};
                v.text = who + " w" + std::to_string(t.bits.place) + "&" +
                         std::to_string(t.bits.mask) + "=" + std::to_string(value);
                break;
            }
            case FeatureOp::kIs:
            case FeatureOp::kEndsIn:
                v.alts = {
                    {texts_test(t.op == FeatureOp::kIs ? Test::kText : Test::kEnding, t.texts)}};
                v.text = who + (t.op == FeatureOp::kIs ? " is " : " ends in ") +
                         (t.texts != nullptr ? t.texts : "");
                break;
            case FeatureOp::kAnd:
            case FeatureOp::kOr:
                // With too few operands the row is returned numbered but with no text or needs.
                if (stack.size() < 2) return x;
                {
                    Value b = std::move(stack.back());
                    stack.pop_back();
                    Value a = std::move(stack.back());
                    stack.pop_back();
                    v = combine(std::move(a), std::move(b), t.op == FeatureOp::kAnd);
                }
                break;
            case FeatureOp::kNot:
                if (stack.empty()) return x;
                v.text = "not " + stack.back().text;
                // A negation can hold on any word, so it becomes a single empty alternative.
                v.alts = {{}};
                stack.pop_back();
                break;
        }
        stack.push_back(std::move(v));
    }
    // Only the top of the stack is reported; any values left below it are dropped.
    if (!stack.empty()) {
        x.text = stack.back().text;
        Need n;
        n.alts = stack.back().alts;
        x.needs.push_back(n);
    }
    return x;
}

}  // namespace

const char* program_name() { return "quiblexw"; }

// Built the same way as morvelw's list, from this program's own tables.
std::vector<Table> program_tables() {
    std::vector<Table> t = rule_pass_tables(
        {word_class_rules.data(), word_class_rule_count, word_class_rule_ids.data()},
        {word_class_rules2.data(), word_class_rule2_count, word_class_rule2_ids.data()},
        {clause_mark_rules.data(), clause_mark_rule_count, clause_mark_rule_ids.data()});
    auto add = [&](std::string name, const void* rows, int count, std::function<RowInfo(int)> row) {
        t.push_back(run_by_table_a(std::move(name), rows, count, std::move(row),
                                   word_class_rules.data(), word_class_rules2.data()));
    };
    add("word lists (code 76)", quiblex::word_list_rules, quiblex::kWordListRuleCount,
        word_list_row);
    const auto& senses = rulea::neighbour_sense_items<rulerows::Program::quiblexw>;
    add("sense choices (codes 138-173)", senses.data(), static_cast<int>(senses.size()),
        item_rows(senses.data()));
    add("feature rules (codes 206 and 207)", quiblex::feature_rules,
        static_cast<int>(quiblex::feature_rule_count), feature_row);
    return t;
}

}  // namespace reach
