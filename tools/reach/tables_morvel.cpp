// morvelw's tables for the rule-reach tool: the three rule tables, the
// word-feature table of code 76, the item tables of the sense choices and
// collocations, the themes and the meaning labels.
#include <string>

#include "rules/common/neighbour_senses.h"
#include "rules/morvel/collocations.h"
#include "rules/morvel/meaning_labels.h"
#include "rules/morvel/rule_tables.h"
#include "rules/morvel/word_features.h"
#include "tools/reach/reach.h"

namespace reach {

namespace {

using morvel::FeatureClass;
using morvel::FeatureCond;
using morvel::FeatureWords;
using morvel::WordFeatureEntry;

// Class letters for class_test, in the class-set form where "NA" means N or A. kAny and kNotV give
// the empty string, and feature_row then adds no class need for the row.
std::string feature_class_letters(FeatureClass c) {
    switch (c) {
        case FeatureClass::kN:
            return "N";
        case FeatureClass::kV:
            return "V";
        case FeatureClass::kA:
            return "A";
        case FeatureClass::kHash:
            return "#";
        case FeatureClass::kNOrA:
            return "NA";
        case FeatureClass::kAny:
        case FeatureClass::kNotV:
            break;
    }
    return "";
}

// The words an entry takes: its listed texts and endings, or the bits or
// classes it selects by.
Need feature_words_need(const WordFeatureEntry& e) {
    // Each source of words becomes one alternative of a single need, so a word that matches any
    // one of them is enough. For example, words "a|b" with endings "ing" and kListed give two
    // alternatives: a kText test and a kEnding test.
    Need n;
    // A null or empty list adds no alternative.
    if (e.words != nullptr && e.words[0] != '\0')
        n.alts.push_back({texts_test(Test::kText, e.words)});
    if (e.endings != nullptr && e.endings[0] != '\0')
        n.alts.push_back({texts_test(Test::kEnding, e.endings)});
    switch (e.select) {
        case FeatureWords::kListed:
            break;
        case FeatureWords::kAll:
            // An empty alternative is always possible, so kAll meets this need whatever the lists
            // hold.
            n.alts.push_back({});
            break;
        case FeatureWords::kAmenityBits:
            // kAmenityBits and kW16_11 wait for the same bit: place 16, bit 11.
            n.alts.push_back({bit_test(16, 11)});
            break;
        case FeatureWords::kNumberWord:
            n.alts.push_back({class_test("IH")});
            break;
        case FeatureWords::kW16_11:
            n.alts.push_back({bit_test(16, 11)});
            break;
        case FeatureWords::kW20_25:
            n.alts.push_back({bit_test(20, 25)});
            break;
        case FeatureWords::kW12_5:
            n.alts.push_back({bit_test(12, 5)});
            break;
    }
    return n;
}

// The further condition's tests that wait for something.
void feature_cond_needs(const WordFeatureEntry& e, std::vector<Need>& out) {
    // Each call makes one need whose alternatives are the given bits. Bits passed in one call are
    // therefore alternatives, and separate calls are separate needs that must all be met.
    // kW16_10OrW4_10 gives one need with two alternatives; kW16_10W16_25 gives two needs of one
    // bit each.
    auto bits = [&](std::initializer_list<GramBit> any) {
        Need n;
        for (const GramBit b : any) n.alts.push_back({bit_test(b.place, b.bit)});
        out.push_back(n);
    };
    switch (e.cond) {
        case FeatureCond::kNextIs:
        case FeatureCond::kW20_29NextIs:
            // kW20_29NextIs adds a second need, bit 20.29, after this text need.
            out.push_back(one(texts_test(Test::kText, e.arg)));
            if (e.cond == FeatureCond::kW20_29NextIs) bits({{20, 29}});
            break;
        case FeatureCond::kNextEndsWith:
        case FeatureCond::kTextEndsWith:
            out.push_back(one(texts_test(Test::kEnding, e.arg)));
            break;
        // Two needs, so both bits 20.14 and 8.14 must be possible.
        case FeatureCond::kFlag2_16W20_14W8_14:
            bits({{20, 14}});
            bits({{8, 14}});
            break;
        case FeatureCond::kNextW12_28:
            bits({{12, 28}});
            break;
        case FeatureCond::kNextW12_28EndsWith:
            bits({{12, 28}});
            out.push_back(one(texts_test(Test::kEnding, e.arg)));
            break;
        case FeatureCond::kW16_25Upper:
            bits({{16, 25}});
            break;
        case FeatureCond::kW16_25W16_18:
            bits({{16, 25}});
            bits({{16, 18}});
            break;
        // One need with five alternatives: any one of the four bits, or a listed text.
        case FeatureCond::kNextArmsRace: {
            Need n;
            for (const GramBit b : {GramBit{8, 5}, GramBit{8, 15}, GramBit{20, 28}, GramBit{8, 25}})
                n.alts.push_back({bit_test(b.place, b.bit)});
            n.alts.push_back({texts_test(Test::kText, e.arg)});
            out.push_back(n);
            break;
        }
        case FeatureCond::kW16_0:
            bits({{16, 0}});
            break;
        case FeatureCond::kW16_10OrW4_10:
            bits({{16, 10}, {4, 10}});
            break;
        case FeatureCond::kW16_10W16_25:
            bits({{16, 10}});
            bits({{16, 25}});
            break;
        case FeatureCond::kNextW16_25OrW12_19:
            bits({{16, 25}, {12, 19}});
            break;
        case FeatureCond::kNextClassN:
            out.push_back(one(class_test("N")));
            break;
        case FeatureCond::kNextW16_29:
            bits({{16, 29}});
            break;
        case FeatureCond::kNextW20_31:
            bits({{20, 31}});
            break;
        // Any other condition adds no need, so the row waits only for its class and its words.
        default:
            break;
    }
}

// A null list prints as nothing.
std::string list_text(const char* s) { return s != nullptr ? s : ""; }

// Row i of word_feature_entries. Its needs come in this order: the class (when it has letters),
// the words, then the condition's needs. A class N entry with words "x|y" and kNextClassN
// therefore has three needs.
RowInfo feature_row(int i) {
    const WordFeatureEntry& e = morvel::word_feature_entries[i];
    RowInfo r;
    r.number = std::to_string(e.no);
    r.text = "class " + (feature_class_letters(e.cls).empty() ? std::string("any")
                                                              : feature_class_letters(e.cls));
    if (e.words != nullptr) r.text += "; words " + list_text(e.words);
    if (e.endings != nullptr) r.text += "; endings " + list_text(e.endings);
    if (e.arg != nullptr) r.text += "; with " + list_text(e.arg);
    const std::string cls = feature_class_letters(e.cls);
    if (!cls.empty()) r.needs.push_back(one(class_test(cls)));
    r.needs.push_back(feature_words_need(e));
    feature_cond_needs(e, r.needs);
    return r;
}

// Numbered by the theme's code. The theme is shown only in the text, and all needs come from the
// notation condition.
RowInfo theme_row(int i) {
    const morvel::ThemeRule& t = morvel::theme_rules[i];
    RowInfo r;
    r.number = "code " + std::to_string(t.code);
    r.text = std::string(t.theme) + ": " + t.cond;
    r.needs = notation_needs(t.cond);
    return r;
}

// The needs are the block's condition joined to the inner block's gate, then the label's own
// condition. The combined block text is also shown in braces after the labels.
RowInfo label_row(int i) {
    const morvel::LabelRule& l = morvel::meaning_label_rules[i];
    RowInfo r;
    r.number = std::to_string(l.no);
    const char* block = morvel::label_block_condition(l.block);
    std::string cond = block;
    // inner counts from 1; 0 means the row has no inner block.
    if (l.inner != 0) {
        const morvel::LabelInnerBlock& in = morvel::meaning_label_inner_blocks[l.inner - 1];
        // The "; " goes in only after a non-empty block condition, so an empty block leaves just
        // the gate.
        cond += std::string(cond.empty() ? "" : "; ") + in.gate;
    }
    r.needs = notation_needs(cond.c_str());
    // The label condition's needs follow those of the block, in their own order.
    for (Need& n : notation_needs(l.cond)) r.needs.push_back(std::move(n));
    r.text = std::string(l.number_rule ? "(number) " : "") + l.cond;
    if (l.label != nullptr) r.text += std::string(" => ") + l.label;
    if (l.label2 != nullptr) r.text += std::string(", ") + l.label2;
    if (!cond.empty()) r.text += "   {block: " + cond + "}";
    return r;
}

}  // namespace

const char* program_name() { return "morvelw"; }

// First come the rule pass tables from rule_pass_tables. After them come the tables whose rows
// table A's actions run; each of these reads the words as tables A and B leave them.
std::vector<Table> program_tables() {
    std::vector<Table> t = rule_pass_tables(
        {word_class_rules.data(), word_class_rule_count, word_class_rule_ids.data()},
        {word_class_rules2.data(), word_class_rule2_count, word_class_rule2_ids.data()},
        {clause_mark_rules.data(), clause_mark_rule_count, clause_mark_rule_ids.data()});
    // Every added table is tied to the same two rule tables, A and B, as the tables whose words it
    // reads.
    auto add = [&](std::string name, const void* rows, int count, std::function<RowInfo(int)> row) {
        t.push_back(run_by_table_a(std::move(name), rows, count, std::move(row),
                                   word_class_rules.data(), word_class_rules2.data()));
    };
    add("word features (code 76)", morvel::word_feature_entries, morvel::kWordFeatureCount,
        feature_row);
    // The sense-choice items instantiated for this program.
    const auto& senses = rulea::neighbour_sense_items<rulerows::Program::morvelw>;
    add("sense choices (codes 138-173)", senses.data(), static_cast<int>(senses.size()),
        item_rows(senses.data()));
    add("collocations (codes 206 and 207)", morvel::collocation_items,
        static_cast<int>(morvel::collocation_item_count), item_rows(morvel::collocation_items));
    add("themes (codes 195-205)", morvel::theme_rules, morvel::kThemeRuleCount, theme_row);
    add("meaning labels (code 243)", morvel::meaning_label_rules, morvel::meaning_label_rule_count,
        label_row);
    return t;
}

}  // namespace reach
