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

#include "rules/morvel/actions.h"
#include "rules/morvel/contraction_actions.h"
#include "rules/morvel/contraction_table.h"
#include "text/util.h"
#include "words/in_word.h"

namespace morvel {

namespace {

unsigned char ascii_lower(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

// The text of `w` equals the `n` characters at `alt`, ASCII case ignored.
bool text_equals(const in_word& w, const char* alt, size_t n) {
    const size_t len = ::strnlen(w.text, sizeof w.text);
    if (len != n) return false;
    for (size_t k = 0; k < n; ++k)
        if (ascii_lower(static_cast<unsigned char>(w.text[k])) !=
            ascii_lower(static_cast<unsigned char>(alt[k])))
            return false;
    return true;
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

// Cuts the translation text after `keep` characters; a shorter text stays.
void keep_tran(in_word& w, size_t keep) {
    if (w.tran != nullptr && std::strlen(w.tran) > keep) w.tran[keep] = '\0';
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
    p.word_count = insert_wrd(p.sentence, p.words, p.classes, w, place);
    w->cat = final_cls;
}

}  // namespace

bool text_is(const in_word& w, const char* text) {
    return text != nullptr && text_equals(w, text, std::strlen(text));
}

bool text_is_one_of(const in_word& w, const char* list) {
    if (list == nullptr) return false;
    const char* alt = list;
    while (*alt != '\0') {
        const char* bar = std::strchr(alt, '|');
        const size_t n = bar != nullptr ? static_cast<size_t>(bar - alt) : std::strlen(alt);
        if (text_equals(w, alt, n)) return true;
        if (bar == nullptr) break;
        alt = bar + 1;
    }
    return false;
}

bool text_ends_with(const in_word& w, const char* ending) {
    int16_t len = w.len;
    if (len > static_cast<int16_t>(sizeof w.text - 1)) len = static_cast<int16_t>(sizeof w.text - 1);
    return isflex(w.text, len, ending) != 0;
}

// One word that may be a contraction.  Every insertion goes directly after
// it, so a later one stands before an earlier one.
WalkStep table_a_30(CParser& p, const RuleMatch& m) {
    in_word* w = p.WordAt(m.start);
    if (w == nullptr) return WalkStep::NextStart();

    // A token ending in a digit ("A4"): an empty number word follows it.
    if (w->cat == '#') {
        bool digit = false;
        for (char d = '0'; d <= '9' && !digit; ++d) {
            const char ending[2] = {d, '\0'};
            digit = text_ends_with(*w, ending);
        }
        if (digit) {
            keep_tran(*w, 1);
            insert_after(p, m.start, 'H', "", 'H');
            w->cat = 'I';
        }
    }

    // A noun with "'s" that does not read as "has".
    if (w->rule_flags2[15] == 0 && w->cat == 'N' && text_ends_with(*w, "'s")) {
        keep_tran(*w, 1);
        insert_after(p, m.start, 'N', "'s", 'X');
    }

    for (const ContractionRow& row : contraction_rows) {
        if (!text_is(*w, row.form) || !condition_holds(row.cond, *w)) continue;
        if (row.keep >= 0)
            keep_tran(*w, static_cast<size_t>(row.keep));
        else
            act::set_tran(*w, row.becomes);
        insert_after(p, m.start, row.made_with, row.inserted, row.final_cls);
    }

    p.RefreshWords();
    return WalkStep::NextStart();
}

}  // namespace morvel
