// The phrasal-verb fold of table A, shared by both programs.
#include "rules/common/phrasal_verbs.h"

#include <initializer_list>

#include "dict/search_mode.h"
#include "rules/common/rule_actions.h"

namespace rulea {

namespace {

using namespace ruleact;
using namespace gram_bits;

// The words a row looks at; the successors are null past the queue's end.
struct Phrasal {
    in_word* verb;
    in_word* last;
    in_word* next1;  // the verb's queue successor
    in_word* next2;  // the one after it
};

bool either_next_has(const Phrasal& x, GramBits a, GramBits b) {
    for (const in_word* n : {x.next1, x.next2})
        if (has(n, a) || has(n, b)) return true;
    return false;
}

bool rule_holds(PhrasalRule r, const Phrasal& x) {
    switch (r) {
        case PhrasalRule::kBuildingFollows:
            return either_next_has(x, kBuilding, kLetter4);
        case PhrasalRule::kClothingFollows:
            return either_next_has(x, kLetterByteFD, kClothing);
        case PhrasalRule::kFiredFrom:
            return is(x.next1, "from");
        case PhrasalRule::kLastMoneyLike:
            return has(x.last, kMoney) || has(x.last, kLetterByteF3) || has(x.last, kLetterSmallZ);
        case PhrasalRule::kHaveTheNerve:
            return is(x.next1, "the");
        case PhrasalRule::kTakeTimeOff:
            return has(x.next1, kTime);
        case PhrasalRule::kLastBodyPart:
            return has(x.last, kBodyPart);
        case PhrasalRule::kLastTree:
            return has(x.last, kTree);
        case PhrasalRule::kAwayOrDown:
            return is(x.last, "away") || is(x.next1, "down");
        case PhrasalRule::kAwayOffOrOut:
            return is(x.last, "away") || is(x.next1, "off") || is(x.next1, "out");
        case PhrasalRule::kNoPronounAfter:
            return cat(x.next1) != 'M';
        case PhrasalRule::kNone:
        case PhrasalRule::kMeansWithdraw:
        case PhrasalRule::kChangeHands:
        case PhrasalRule::kChangeHandsMarked:
            break;
    }
    return true;
}

void rule_effect(PhrasalRule r, Phrasal& x) {
    switch (r) {
        // The translation goes into the verb's own buffer: the text that
        // `tran` points to may be shorter than the new one.
        case PhrasalRule::kFiredFrom:
            set_meaning(x.verb, "dismiss");
            break;
        case PhrasalRule::kMeansWithdraw:
            set_meaning(x.verb, "withdraw");
            break;
        // "hands" changes, the verb does not.
        case PhrasalRule::kChangeHands:
        case PhrasalRule::kChangeHandsMarked:
            clear(x.last, kBodyPart);
            clear(x.last, kLetterCyrSmallZe);
            if (r == PhrasalRule::kChangeHandsMarked) set(x.last, kFlagChangeHands);
            break;
        // The noun is marked, not the verb.
        case PhrasalRule::kHaveTheNerve:
            set(x.last, kFlagSMeansHas);
            clear(x.last, kBodyPart);
            break;
        case PhrasalRule::kTakeTimeOff:
            set(x.next1, kLetterSmallO);
            break;
        default:
            break;
    }
}

bool row_holds(const PhrasalVerbRow& row, const Phrasal& x) {
    if (row.particles[0] != '\0' && !is_one_of(x.last, row.particles)) return false;
    if (!rule_holds(row.rule, x)) return false;
    return is_one_of(x.verb, row.forms);
}

// No row sets a bit it clears, so the order of the two does not matter.
void apply_row(const PhrasalVerbRow& row, Phrasal& x) {
    for (const GramBits& b : row.set)
        if (b.mask != 0) set(x.verb, b);
    for (const GramBits& b : row.clear)
        if (b.mask != 0) clear(x.verb, b);
    if (row.flag_has) set(x.verb, kFlagSMeansHas);
    rule_effect(row.rule, x);
    if (row.deletes_last) set_cat(x.last, ' ');
}

}  // namespace

PhrasalVerbs::PhrasalVerbs(std::span<const PhrasalVerbRow> rows, uint8_t code)
    : rows_(rows), code_(code) {
    for (size_t k = 0; k < rows.size(); ++k)
        if ((rows[k].codes & code) != 0) by_form_.add(static_cast<uint16_t>(k), rows[k].forms);
}

bool PhrasalVerbs::fold(CParser& p, const RuleMatch& m) const {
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
        for (const PhrasalVerbRow& row : rows_)
            if ((row.codes & code_) != 0) attempt(row);
        return applied;
    }
    // Only rows that list the verb's form can hold; no row changes a text.
    if (const TextRows::Rows* listed = by_form_.rows_of(x.verb))
        for (uint16_t k : *listed) attempt(rows_[k]);
    return applied;
}

}  // namespace rulea
