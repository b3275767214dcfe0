// Table A code 30: contractions split into two words.
//
// Codes 12, 14 and 16 (rules/common/contraction_verdicts.h, shared with
// quiblexw) run over the whole sentence before code 30 and leave their
// verdict in two flags of the contraction word (and of its successor):
// rule_flags2[15] when "'s" reads as "has", rule_flags2[16] when "'s" reads
// as "is" before an -ing form or "'d" as the modal.  Code 30 then inserts the
// verb or "not" as a word of its own directly after the contraction, whose
// translation text is cut to the pronoun part.
#include <cstdlib>
#include <cstring>

#include "dict/search_mode.h"
#include "rules/common/contraction_verdicts.h"
#include "rules/common/rule_actions.h"
#include "rules/common/text_rows.h"
#include "rules/morvel/actions.h"
#include "rules/morvel/contraction_actions.h"
#include "rules/morvel/contraction_table.h"
#include "words/in_word.h"

namespace morvel {

namespace {

constexpr auto form_of = [](const ContractionRow& row) { return row.form; };
static_assert(single_texts(contraction_rows, form_of), "a contraction row names one whole text");

const TextRows& contraction_forms() {
    static const TextRows index = TextRows::of(contraction_rows, form_of);
    return index;
}

bool condition_holds(ContractionCond c, const in_word& w) {
    const bool f15 = w.rule_flags2[15] != 0;
    const bool f16 = w.rule_flags2[16] != 0;
    switch (c) {
        case ContractionCond::kAlways: return true;
        case ContractionCond::kNotF15: return !f15;
        case ContractionCond::kF15: return f15;
        case ContractionCond::kNotF16: return !f16;
        case ContractionCond::kF16: return f16;
        case ContractionCond::kF15NotF16: return f15 && !f16;
        case ContractionCond::kNeither: return !f15 && !f16;
    }
    return false;
}

// Makes a word of class `made_with` with the text `text` and links it in
// directly after entry `start`, then gives it the class `final_cls`.  When no
// record can be made, or the place lies outside the array, nothing changes.
void insert_after(CParser& p, int start, unsigned char made_with, const char* text,
                  unsigned char final_cls) {
    if (p.sentence == nullptr || p.classes == nullptr) return;
    const int place = start + 1;
    if (!(1 < place && place < static_cast<int>(std::strlen(p.classes)))) return;
    in_word* w = enque_word(nullptr, made_with, text);
    if (w == nullptr) return;
    w->state = 3;
    if (text[0] == '\'') w->spacing = ' ';  // "'s" is written on to the word before
    p.word_count = insert_wrd(p.sentence, p.words, p.classes, w, place);
    w->cat = final_cls;
}

// A row of the table writes the word out in full.
bool written_out(const in_word& w) {
    for (const ContractionRow& row : contraction_rows)
        if (text_is(w, row.form) && condition_holds(row.cond, w)) return true;
    return false;
}

}  // namespace

bool text_is(const in_word& w, const char* text) { return ruleact::is(&w, text); }

bool text_is_one_of(const in_word& w, const char* list) { return ruleact::is_one_of(&w, list); }

bool text_ends_with(const in_word& w, const char* ending) { return ruleact::ends_with(&w, ending); }

// One word that may be a contraction.  Every insertion goes directly after
// it, so a later one stands before an earlier one.
WalkStep table_a_30(CParser& p, const RuleMatch& m) {
    in_word* w = p.WordAt(m.start);
    if (w == nullptr) return WalkStep::NextStart();
    // A split changes texts, translations and the array; the verdict on
    // "'d" a class.
    bool wrote = false;

    // A token ending in a digit ("A4"): an empty number word follows it.
    if (w->cat == '#') {
        bool digit = false;
        for (char d = '0'; d <= '9' && !digit; ++d) {
            const char ending[2] = {d, '\0'};
            digit = text_ends_with(*w, ending);
        }
        if (digit) {
            wrote = true;
            ruleact::cut_tran(w, 1);
            insert_after(p, m.start, 'H', "", 'H');
            w->cat = 'I';
        }
    }

    // A noun with "'s" that does not read as "has", unless a row below
    // writes the word out ("how's" found as a noun is "how is", not
    // "how is's").
    if (w->rule_flags2[15] == 0 && w->cat == 'N' && text_ends_with(*w, "'s") && !written_out(*w)) {
        wrote = true;
        ruleact::drop_s_ending(w);
        insert_after(p, m.start, 'N', "'s", 'X');
    }

    if (rulea::verdict_at_split(w)) wrote = true;
    // A row may change the word's text: the rows after it read the new one.
    auto try_row = [&](const ContractionRow& row) {
        if (!condition_holds(row.cond, *w)) return false;
        wrote = true;
        ruleact::keep_first_part(w, static_cast<size_t>(row.keep >= 0 ? row.keep : 0),
                                 row.keep >= 0 ? nullptr : row.becomes);
        insert_after(p, m.start, row.made_with, row.inserted, row.final_cls);
        return true;
    };
    if (fwsearch::plain()) {
        for (const ContractionRow& row : contraction_rows)
            if (text_is(*w, row.form)) try_row(row);
    } else {
        contraction_forms().visit(w, [&](uint16_t k) { return try_row(contraction_rows[k]); });
    }

    return ruleact::rebuilt_if(p, wrote, WalkStep::NextStart());
}

}  // namespace morvel
