// Table A codes 6 and 209: a verb and the particle (or fixed object word)
// that belongs to it but stands apart from it.  Every row of the
// phrasal-verb table that the action carries is tried, in order; each row
// that holds gives the verb its bits and, for most rows, deletes the
// particle by giving it the blank class.  A deleted particle keeps its text,
// so later rows still see it; the closing rebuild removes it.
#include <initializer_list>
#include <iterator>

#include "dict/search_mode.h"
#include "rules/common/rule_actions.h"
#include "rules/common/text_rows.h"
#include "rules/quiblex/actions.h"
#include "rules/quiblex/phrasal_verb_table.h"

namespace quiblex {

namespace {

using namespace ruleact;

// The words a row looks at; the successors are null past the queue's end.
struct Phrasal {
    in_word* verb;
    in_word* last;
    in_word* next1;  // the verb's queue successor
    in_word* next2;  // the one after it
};

bool either_next_has(const Phrasal& x, int place1, uint32_t mask1, int place2, uint32_t mask2) {
    for (const in_word* n : {x.next1, x.next2})
        if (gram_any(n, place1, mask1) || gram_any(n, place2, mask2)) return true;
    return false;
}

// The test of a special row; true when the row has none.
bool special_holds(uint8_t special, const Phrasal& x) {
    switch (special) {
        case 1:
            return either_next_has(x, 16, 0x800, 16, 0x200000);
        case 2:
            return either_next_has(x, 8, 0x10, 20, 0x40000000);
        case 5:
            return gram_any(x.last, 16, 0x1) || gram_any(x.last, 12, 0x20000000) ||
                   gram_any(x.last, 16, 0x20);
        case 6:
            return is(x.next1, "the");
        case 7:
            return gram_any(x.next1, 12, 0x10000000);
        case 8:
            return gram_any(x.last, 12, 0x100);
        case 9:
            return gram_any(x.last, 12, 0x200);
        case 10:
            return is(x.last, "away") || is(x.next1, "down");
        case 11:
        case 12:
            return is(x.last, "away") || is(x.next1, "off") || is(x.next1, "out");
        case 13:
            return cat(x.next1) != 'M';
        default:
            return true;
    }
}

// The effect of a special row beyond the verb's bits.
void special_effect(uint8_t special, Phrasal& x) {
    switch (special) {
        // The translation goes into the verb's own buffer: the text that
        // `tran` points to may be shorter than the new one.
        case 3:
            set_meaning(x.verb, "withdraw");
            break;
        case 4:
            gram_clear(x.last, 8, 0x8000);
            gram_clear(x.last, 12, 0x100);
            break;
        case 6:
            if (x.last != nullptr) x.last->rule_flag_176() = 1;
            gram_clear(x.last, 12, 0x100);
            break;
        case 7:
            gram_set(x.next1, 16, 0x10);
            break;
        default:
            break;
    }
}

bool row_holds(const PhrasalVerbRow& row, const Phrasal& x) {
    if (row.particles[0] != '\0' && !is_one_of(x.last, row.particles)) return false;
    if (!special_holds(row.special, x)) return false;
    return is_one_of(x.verb, row.forms);
}

void apply_row(const PhrasalVerbRow& row, Phrasal& x) {
    for (const GramMask& b : row.clear)
        if (b.mask != 0) gram_clear(x.verb, b.place, b.mask);
    for (const GramMask& b : row.set)
        if (b.mask != 0) gram_set(x.verb, b.place, b.mask);
    if (row.flag_176 && x.verb != nullptr) x.verb->rule_flag_176() = 1;
    special_effect(row.special, x);
    if (row.deletes_last) set_cat(x.last, ' ');
}

// The rows of one action by the verb forms they list.
const TextRows& rows_by_form(uint8_t code) {
    auto build = [](uint8_t c) {
        TextRows index;
        for (size_t k = 0; k < std::size(phrasal_verb_rows); ++k)
            if ((phrasal_verb_rows[k].codes & c) != 0)
                index.add(static_cast<uint16_t>(k), phrasal_verb_rows[k].forms);
        return index;
    };
    static const TextRows code6 = build(kCode6), code209 = build(kCode209);
    return code == kCode6 ? code6 : code209;
}

// Returns whether some row applied (only then is anything written).
bool walk_rows(CParser& p, const RuleMatch& m, uint8_t code) {
    Phrasal x{p.WordAt(m.start), p.WordAt(m.end), nullptr, nullptr};
    if (x.verb == nullptr || x.last == nullptr) return false;
    x.next1 = succ(x.verb);
    x.next2 = succ(x.next1);
    bool applied = false;
    auto attempt = [&](const PhrasalVerbRow& row) {
        if (!row_holds(row, x)) return;
        apply_row(row, x);
        applied = true;
    };
    if (fwsearch::plain()) {
        for (const PhrasalVerbRow& row : phrasal_verb_rows)
            if ((row.codes & code) != 0) attempt(row);
        return applied;
    }
    // Only rows that list the verb's form can hold; no row changes a text.
    if (const TextRows::Rows* rows = rows_by_form(code).rows_of(x.verb))
        for (uint16_t k : *rows) attempt(phrasal_verb_rows[k]);
    return applied;
}

}  // namespace

// A verb, a gap, the object, then the particle.
WalkStep table_a_6(CParser& p, const RuleMatch& m) {
    return rebuilt_if(p, walk_rows(p, m, kCode6), WalkStep::Resume());
}

// A verb, a gap that may be empty, then the particle; the walk goes on right
// after the verb.
WalkStep table_a_209(CParser& p, const RuleMatch& m) {
    return rebuilt_if(p, walk_rows(p, m, kCode209), WalkStep::NextStart());
}

}  // namespace quiblex
