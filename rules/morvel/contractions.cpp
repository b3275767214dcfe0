// Table A codes 12, 14, 16 and 30: contractions split into two words.
//
// Codes 12, 14 and 16 run over the whole sentence before code 30 and leave
// their verdict in two flags of the contraction word (and of its successor):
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

using act::at;
using act::contains;
using act::next;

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

uint8_t& has_flag(in_word& w) { return w.rule_flag_176(); }  // rule_flags2[15]
uint8_t& is_flag(in_word& w) { return w.rule_flag_177(); }   // rule_flags2[16]

// Sets the flag chosen by `which` on the word and on its successor.
void flag_pair(CParser& p, in_word& w, uint8_t& (*which)(in_word&)) {
    which(w) = 1;
    which(next(p, w)) = 1;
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

// A pronoun, a run of U X Y words, then the verb.
WalkStep table_a_12(CParser& p, const RuleMatch& m) {
    in_word& pron = at(p, m.start);
    // Read the verb's fields first: `at` may hand out the shared "no word".
    const in_word& verb = at(p, m.end);
    const int tense = verb.tense;
    const bool ing = text_ends_with(verb, "ing");
    in_word* verb_word = p.WordAt(m.end);
    const bool apos_s = text_ends_with(pron, "'s");
    if (apos_s && tense == 1) flag_pair(p, pron, has_flag);
    if (apos_s && tense == 0) flag_pair(p, pron, has_flag);
    if (apos_s && ing) {
        flag_pair(p, pron, is_flag);
        if (verb_word != nullptr) verb_word->cat = 'G';
    }
    if (text_ends_with(pron, "'d") && tense == 0) {
        flag_pair(p, pron, is_flag);
        if (verb_word != nullptr) verb_word->cat = 'V';
    }
    p.RefreshWords();
    return WalkStep::Resume();
}

// A Q J L or D word, a run of D d K k words, then an X E or F word.
WalkStep table_a_14(CParser& p, const RuleMatch& m) {
    const in_word& last = at(p, m.end);
    const bool perfect = last.tense == 1 || text_is(last, "been");
    in_word& first = at(p, m.start);
    if (text_ends_with(first, "'s") && perfect) flag_pair(p, first, has_flag);
    p.RefreshWords();
    return WalkStep::Resume();
}

// An N X V E u or e word, a run of A words, then an N Z or z word.  The
// class change reaches the class string at the next rebuild.
WalkStep table_a_16(CParser& p, const RuleMatch& m) {
    in_word* first = p.WordAt(m.start);
    in_word* last = p.WordAt(m.end);
    if (first == nullptr || last == nullptr) return WalkStep::Resume();
    if (first->cat == 'X' || first->cat == 'V' || last->tense == 1) {
        if (last->cat == 'N' || (contains(*last, 'V') && text_ends_with(*last, "'s")))
            has_flag(*last) = 1;
    }
    if (text_ends_with(*first, "'s") && (last->cat == 'N' || contains(*last, 'N'))) {
        first->cat = 'A';
        has_flag(*first) = 1;
    }
    return WalkStep::Resume();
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
