// Table A codes 6, 209 and 215: phrasal verbs folded into their verb.
//
// Codes 6 and 209 walk a table of phrasal verbs (phrasal_verb_table.h) from
// its first row to its last and apply every row whose tests hold: the verb
// gets the row's feature bits, and the particle (the last matched word) is
// deleted by giving it the blank class.  A deleted particle keeps its text,
// so later rows still see it; the rebuild at the end removes it.  Rows whose
// condition or effect is not plain data carry `further` and get their own
// small rule below, looked up by the row's id; the build fails when a
// flagged row has none.
#include <cstring>

#include "dict/search_mode.h"
#include "rules/common/rule_actions.h"
#include "rules/common/text_rows.h"
#include "rules/morvel/actions.h"
#include "rules/morvel/contraction_actions.h"
#include "rules/morvel/phrasal_verb_table.h"
#include "words/in_word.h"

namespace morvel {

namespace {

using act::bit;

// The words a row looks at.  The successors are null beyond the queue's end.
struct Phrasal {
    in_word& verb;
    in_word& last;
    in_word* next1;  // the verb's successor in the sentence queue
    in_word* next2;  // the one after it
};

void set_bit(in_word* w, uint8_t place, uint8_t b) { ruleact::gram_set(w, place, 1u << b); }
void clear_bit(in_word* w, uint8_t place, uint8_t b) { ruleact::gram_clear(w, place, 1u << b); }
bool has_bit(const in_word* w, uint32_t GramRecord::*word, int b) {
    return w != nullptr && bit(w->gram_en.*word, b);
}
using ruleact::is;

// ---- rows with a condition or an effect of their own ----

struct RowRule {
    uint16_t id;
    bool (*when)(const Phrasal&);  // null: no further condition
    void (*apply)(Phrasal&);       // null: no further effect
};

bool either_next_has(const Phrasal& x, uint32_t GramRecord::*word, int b1, uint32_t GramRecord::*word2,
                     int b2) {
    for (const in_word* n : {x.next1, x.next2})
        if (has_bit(n, word, b1) || has_bit(n, word2, b2)) return true;
    return false;
}

constexpr RowRule row_rules[] = {
    // pull ... down: a successor of the verb decides which sense.
    {1, [](const Phrasal& x) { return either_next_has(x, &GramRecord::w16, 11, &GramRecord::w16, 21); },
     nullptr},
    {2, [](const Phrasal& x) { return either_next_has(x, &GramRecord::w8, 4, &GramRecord::w20, 30); },
     nullptr},
    {3, [](const Phrasal& x) { return is(x.next1, "from"); },
     [](Phrasal& x) { ruleact::set_meaning(&x.verb, "dismiss"); }},
    // change hands: "hands" changes, the verb does not.
    {80, nullptr,
     [](Phrasal& x) {
         clear_bit(&x.last, 12, 8);
         clear_bit(&x.last, 8, 15);
         x.last.rule_flags[32] = 1;
     }},
    {84, nullptr, [](Phrasal& x) { x.verb.rule_flags2[15] = 1; }},
    {101, nullptr, [](Phrasal& x) { ruleact::set_meaning(&x.verb, "withdraw"); }},
    {197,
     [](const Phrasal& x) {
         return has_bit(&x.last, &GramRecord::w16, 0) || has_bit(&x.last, &GramRecord::w12, 29) ||
                has_bit(&x.last, &GramRecord::w16, 5);
     },
     nullptr},
    // have the nerve: the noun is marked, not the verb.
    {198, [](const Phrasal& x) { return is(x.next1, "the"); },
     [](Phrasal& x) {
         x.last.rule_flags2[15] = 1;
         clear_bit(&x.last, 12, 8);
     }},
    {199, [](const Phrasal& x) { return has_bit(x.next1, &GramRecord::w12, 28); },
     [](Phrasal& x) { set_bit(x.next1, 16, 4); }},
    {200, nullptr, [](Phrasal& x) { x.verb.rule_flags2[15] = 1; }},
    {201, [](const Phrasal& x) { return has_bit(&x.last, &GramRecord::w12, 8); }, nullptr},
    {203, [](const Phrasal& x) { return has_bit(&x.last, &GramRecord::w12, 9); }, nullptr},
    // The rows of code 209 only.
    {303, [](const Phrasal& x) { return is(&x.last, "away") || is(x.next1, "down"); }, nullptr},
    {304, [](const Phrasal& x) { return is(&x.last, "away") || is(x.next1, "off") || is(x.next1, "out"); },
     nullptr},
    {305, [](const Phrasal& x) { return is(&x.last, "away") || is(x.next1, "off") || is(x.next1, "out"); },
     nullptr},
    {306, [](const Phrasal& x) { return x.next1 == nullptr || x.next1->cat != 'M'; }, nullptr},
};

constexpr const RowRule* rule_of(uint16_t id) {
    for (const RowRule& r : row_rules)
        if (r.id == id) return &r;
    return nullptr;
}

// Every flagged row has its rule; a row without last-word texts has a
// condition to test instead.
template <size_t N>
constexpr bool rows_have_rules(const PhrasalVerbRow (&rows)[N]) {
    for (const PhrasalVerbRow& row : rows) {
        const RowRule* r = rule_of(row.id);
        if (row.further && r == nullptr) return false;
        if (!row.further && r != nullptr) return false;
        if (row.last[0] == '\0' && (r == nullptr || r->when == nullptr)) return false;
    }
    return true;
}

template <size_t N>
constexpr bool flagged_somewhere(const PhrasalVerbRow (&rows)[N], uint16_t id) {
    for (const PhrasalVerbRow& row : rows)
        if (row.id == id && row.further) return true;
    return false;
}

constexpr bool every_rule_used() {
    for (const RowRule& r : row_rules)
        if (!flagged_somewhere(phrasal_verb_rows, r.id) && !flagged_somewhere(gap_phrasal_verb_rows, r.id))
            return false;
    return true;
}

static_assert(rows_have_rules(phrasal_verb_rows), "a flagged row of the code 6 table has no rule");
static_assert(rows_have_rules(gap_phrasal_verb_rows), "a flagged row of the code 209 table has no rule");
static_assert(every_rule_used(), "a row rule belongs to no flagged row");
static_assert(std::size(phrasal_verb_rows) == phrasal_verb_row_count);
static_assert(std::size(gap_phrasal_verb_rows) == gap_phrasal_verb_row_count);

bool row_holds(const PhrasalVerbRow& row, const Phrasal& x) {
    if (row.last[0] != '\0' && !text_is_one_of(x.last, row.last)) return false;
    if (!text_is_one_of(x.verb, row.forms)) return false;
    if (row.further) {
        const RowRule* r = rule_of(row.id);
        if (r != nullptr && r->when != nullptr && !r->when(x)) return false;
    }
    return true;
}

void apply_row(const PhrasalVerbRow& row, Phrasal& x) {
    for (int k = 0; k < row.nset; ++k) set_bit(&x.verb, row.set[k].place, row.set[k].bit);
    for (int k = 0; k < row.nclear; ++k) clear_bit(&x.verb, row.clear[k].place, row.clear[k].bit);
    if (row.further) {
        const RowRule* r = rule_of(row.id);
        if (r != nullptr && r->apply != nullptr) r->apply(x);
    }
    if (row.deletes_last) x.last.cat = ' ';
}

// The rows of either table by the verb forms they list.
const TextRows& rows_by_form(const PhrasalVerbRow* rows) {
    auto forms = [](const PhrasalVerbRow& row) { return row.forms; };
    static const TextRows code6 = TextRows::of(phrasal_verb_rows, forms);
    static const TextRows code209 = TextRows::of(gap_phrasal_verb_rows, forms);
    return rows == std::data(phrasal_verb_rows) ? code6 : code209;
}

// Returns whether some row applied (only then is anything written).
template <size_t N>
bool walk_rows(CParser& p, const RuleMatch& m, const PhrasalVerbRow (&rows)[N]) {
    in_word* verb = p.WordAt(m.start);
    in_word* last = p.WordAt(m.end);
    if (verb == nullptr || last == nullptr) return false;
    in_word* n1 = verb->next_word();
    Phrasal x{*verb, *last, n1, n1 != nullptr ? n1->next_word() : nullptr};
    bool applied = false;
    auto attempt = [&](const PhrasalVerbRow& row) {
        if (!row_holds(row, x)) return;
        apply_row(row, x);
        applied = true;
    };
    if (fwsearch::plain()) {
        for (const PhrasalVerbRow& row : rows) attempt(row);
        return applied;
    }
    // Only rows that list the verb's form can hold; no row changes a text.
    if (const TextRows::Rows* listed = rows_by_form(rows).rows_of(verb))
        for (uint16_t k : *listed) attempt(rows[k]);
    return applied;
}

constexpr const char* take_forms = "take|takes|took|taken|taking";
constexpr const char* pull_forms = "pull|pulls|pulled|pulling";

}  // namespace

// A verb, a gap, the object, then the particle.
WalkStep table_a_6(CParser& p, const RuleMatch& m) {
    return ruleact::rebuilt_if(p, walk_rows(p, m, phrasal_verb_rows), WalkStep::Resume());
}

// A verb, a gap that may be empty, then the particle.  The walk goes on
// right after the verb.
WalkStep table_a_209(CParser& p, const RuleMatch& m) {
    return ruleact::rebuilt_if(p, walk_rows(p, m, gap_phrasal_verb_rows), WalkStep::NextStart());
}

// The subject (or the sentence bracket), the verb after at most a gap, then
// "off".  Both words after the subject get the bits, whichever is the verb.
WalkStep table_a_215(CParser& p, const RuleMatch& m) {
    in_word* f = p.WordAt(m.start);
    in_word* l = p.WordAt(m.end);
    if (f == nullptr || l == nullptr) return WalkStep::Resume();
    in_word* f1 = f->next_word();
    in_word* f2 = f1 != nullptr ? f1->next_word() : nullptr;
    in_word* l1 = l->next_word();
    auto verb_is = [&](const char* forms) {
        return (f1 != nullptr && text_is_one_of(*f1, forms)) || (f2 != nullptr && text_is_one_of(*f2, forms));
    };
    auto both = [&](void (*change)(in_word*, uint8_t, uint8_t), uint8_t place, uint8_t b) {
        change(f1, place, b);
        change(f2, place, b);
    };
    const bool off = text_is(*l, "off");
    const bool take = verb_is(take_forms);
    const unsigned char l1_cls = l1 != nullptr ? l1->cat : 0;
    bool deleted = false;
    auto take_off = [&](bool holds) {
        if (!holds) return;
        both(set_bit, 8, 23);
        both(clear_bit, 20, 20);
        deleted = true;
    };
    auto take_off_with = [&](bool holds) {
        if (!holds) return;
        both(set_bit, 8, 11);
        deleted = true;
    };
    take_off(bit(f->gram_en.w20, 7) && off && take);
    take_off(off && is(l1, "for") && take);
    take_off_with(off && l1_cls == 'O' && take);
    take_off_with(off && l1_cls == 'M' && take);
    if (off && has_bit(l1, &GramRecord::w8, 15) && verb_is(pull_forms)) {
        both(set_bit, 12, 10);
        deleted = true;
    }
    if (deleted) l->cat = ' ';
    // Nothing is written unless a word is deleted.
    return ruleact::rebuilt_if(p, deleted, WalkStep::Resume());
}

}  // namespace morvel
