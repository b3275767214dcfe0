// Table A code 30: contracted forms split into two words.
//
// Codes 12, 14 and 16 (rules/common/contraction_verdicts.h) come earlier in
// the table and leave their verdict in two flags of the contracted word:
// rule_flag_176 when its "'s" reads as "has", rule_flag_177 when it reads as
// "is" before an -ing form or its "'d" as "would".  Code 30 then cuts the
// word's translation text to its first part and links a new word after it
// holding the full second part ("am", "not", "has" ...).
#include <cstring>

#include "dict/search_mode.h"
#include "rules/common/contraction_verdicts.h"
#include "rules/common/rule_actions.h"
#include "rules/common/text_rows.h"
#include "rules/quiblex/actions.h"
#include "rules/quiblex/contraction_table.h"

namespace quiblex {

namespace {

using namespace ruleact;

constexpr auto form_of = [](const ContractionRow& row) { return row.form; };
static_assert(single_texts(contraction_rows, form_of), "a contraction row names one whole text");

const TextRows& contraction_forms() {
    static const TextRows index = TextRows::of(contraction_rows, form_of);
    return index;
}

bool condition_holds(ContractionCond c, in_word& w) {
    const bool f176 = w.rule_flag_176() == 1;
    const bool f177 = w.rule_flag_177() == 1;
    switch (c) {
        case ContractionCond::kAlways:
            return true;
        case ContractionCond::kNot176:
            return !f176;
        case ContractionCond::k176:
            return f176;
        case ContractionCond::kNot177:
            return !f177;
        case ContractionCond::k177:
            return f177;
        case ContractionCond::k176Not177:
            return f176 && !f177;
        case ContractionCond::kNeither:
            return !f176 && !f177;
    }
    return false;
}

// Makes a word with `text` and the class `made_with` (a word made with 'H'
// holds the text as its source text, any other as its translation), gives it
// the class `cls_linked` and links it in directly after entry `start`.
// Returns the new word, or null when no record could be made (or the place
// lies outside the sentence, which the row's class set rules out).
in_word* insert_after(CParser& p, int start, unsigned char made_with, const char* text,
                      unsigned char cls_linked) {
    const int place = start + 1;
    if (p.sentence == nullptr || p.classes == nullptr) return nullptr;
    if (!(1 < place && place < static_cast<int>(std::strlen(p.classes)))) return nullptr;
    in_word* w = enque_word(nullptr, made_with, text);
    if (w == nullptr) return nullptr;
    w->cat = cls_linked;
    w->state = 3;
    if (text[0] == '\'') w->spacing = ' ';  // "'s" is written on to the word before
    p.word_count = insert_wrd(p.sentence, p.words, p.classes, w, place);
    return w;
}

bool ends_in_digit(const in_word* w) {
    for (char d = '0'; d <= '9'; ++d) {
        const char ending[2] = {d, '\0'};
        if (ends_with(w, ending)) return true;
    }
    return false;
}

// A row of the table writes the word out in full.
bool written_out(in_word& w) {
    for (const ContractionRow& row : contraction_rows)
        if (is(&w, row.form) && condition_holds(row.cond, w)) return true;
    return false;
}

}  // namespace

// One word.  Each insertion goes directly after it, so a word that two steps
// split is followed first by the later insertion.
WalkStep table_a_30(CParser& p, const RuleMatch& m) {
    in_word* w = p.WordAt(m.start);
    if (w == nullptr) return WalkStep::Resume();
    // A split changes texts, translations and the array; the verdict on
    // "'d" a class.
    bool wrote = false;

    // A token ending in a digit: an empty number word follows it.
    if ((w->cat == '#' || w->cat == '$' || w->cat == 'I') && ends_in_digit(w)) {
        wrote = true;
        cut_tran(w, 1);
        if (insert_after(p, m.start, 'H', "", 'H') != nullptr) w->cat = 'I';
    }

    // A noun with "'s" that does not read as "has": the "'s" becomes a word,
    // unless a row below writes the word out ("let's" read as a noun is
    // "let us", not "let us's").
    if (w->rule_flag_176() == 0 && w->cat == 'N' && ends_with(w, "'s") && !written_out(*w)) {
        wrote = true;
        drop_s_ending(w);
        if (insert_after(p, m.start, 'N', "'s", 'X') != nullptr) w->cat = 'N';
    }

    if (rulea::verdict_at_split(w)) wrote = true;
    // A row may change the word's text: the rows after it read the new one.
    auto try_row = [&](const ContractionRow& row) {
        if (!condition_holds(row.cond, *w)) return false;
        wrote = true;
        keep_first_part(w, row.keep, row.becomes);
        if (insert_after(p, m.start, row.made_with, row.inserted, row.made_with) != nullptr)
            set_cat(p.WordAt(m.start + 1), row.final_cls);
        return true;
    };
    if (fwsearch::plain()) {
        for (const ContractionRow& row : contraction_rows)
            if (is(w, row.form)) try_row(row);
    } else {
        contraction_forms().visit(w, [&](uint16_t k) { return try_row(contraction_rows[k]); });
    }

    return rebuilt_if(p, wrote, WalkStep::Resume());
}

}  // namespace quiblex
