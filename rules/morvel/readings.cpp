// Choosing between noun, verb and adjective readings: codes 84 and 91 look
// at windows of three and four words and correct their classes from the
// neighbours' classes and from the class letters of the sense texts.
//
// A word's readings are the class letters N, V, A, D, z ... that its sense
// text (in_word::tran) holds.  The items of a window are tried in order; an
// item that holds recodes at once, so the items after it see the new
// classes.  Then the word array is rebuilt and the walk goes on at the next
// start position, so that the windows overlap.
#include <iterator>

#include "parser/parser.h"
#include "rules/common/rule_actions.h"
#include "rules/morvel/actions.h"
#include "rules/morvel/contraction_actions.h"
#include "rules/morvel/corrections_c.h"
#include "words/gram_bits.h"

using namespace gram_bits;

namespace morvel {

using namespace act;

namespace {

// F, the words after it in the sentence queue (F1, F2), the last word L and
// the word after it (L1).  F2 is read by code 91 only.
struct Window {
    in_word& f;
    in_word& f1;
    in_word& f2;
    in_word& l;
    in_word& l1;
    bool question;
};

// The word's class is one of `set`.  In these windows the letters M, O and
// S stand for one another: a test for any of them accepts all three.
bool cls(const in_word& w, const char* set) {
    const unsigned char c = w.cat;
    if (c == 0) return false;
    const bool mos = c == 'M' || c == 'O' || c == 'S';
    for (const char* s = set; *s != '\0'; ++s) {
        const unsigned char x = static_cast<unsigned char>(*s);
        if (x == c) return true;
        if (mos && (x == 'M' || x == 'O' || x == 'S')) return true;
    }
    return false;
}

bool reads(const in_word& w, char c) { return contains(w, c); }
bool possessive(const in_word& w) { return text_ends_with(w, "'s"); }
bool verb_or_past(const in_word& w) { return w.cat == 'V' || w.tense == 1; }

using Item = void (*)(Window&);

// ---- code 84: F, F1 (the middle word), L (the third word) ----
const Item kItems84[] = {
    [](Window& w) {  // 1
        if (reads(w.f, 'N') && text_is(w.f1, "right") && cls(w.l, "P")) {
            w.f.cat = 'V';
            w.f1.cat = 'N';
        }
    },
    [](Window& w) {  // 2
        if (w.question && (text_is_one_of(w.f, "did|do|does") || cls(w.f, "U")) &&
            reads(w.f1, 'N') && reads(w.l, 'V')) {
            w.f1.cat = 'N';
            w.l.cat = 'V';
        }
    },
    [](Window& w) {  // 3
        if (w.question && cls(w.f, "M") && reads(w.f1, 'N') && reads(w.l, 'A')) w.f1.cat = 'N';
    },
    [](Window& w) {  // 4
        if (w.question && cls(w.f, "A") && cls(w.f1, "N") && !has(w.f1, kLetterCyrYe) &&
            !reads(w.f1, 'A') && !text_is(w.l, "mine") && w.l.number == 0 && reads(w.l, 'N'))
            w.l.cat = 'V';
    },
    [](Window& w) {  // 5
        if (!text_is(w.l, "be") && reads(w.f1, 'N') && cls(w.l, "X")) w.f1.cat = 'N';
    },
    [](Window& w) {  // 6
        if (verb_or_past(w.f) && cls(w.l, "N") && reads(w.l1, 'A') && !text_is(w.l1, "like"))
            w.l1.cat = 'A';
    },
    [](Window& w) {  // 7
        if (verb_or_past(w.f) && cls(w.l, "N") && reads(w.l1, 'A') && text_is(w.l1, "like"))
            w.l1.cat = 'J';
    },
    [](Window& w) {  // 8
        if (verb_or_past(w.f) && cls(w.f1, "MO") && reads(w.l, 'V')) w.l.cat = 'V';
    },
    [](Window& w) {  // 9
        if (cls(w.f, "U") && reads(w.f1, 'N') && reads(w.l, 'N')) w.f1.cat = 'V';
    },
    [](Window& w) {  // 10
        if (w.question && cls(w.f, "N") && reads(w.f1, 'N') && reads(w.l, 'N') && cls(w.l1, "*")) {
            w.f1.cat = 'V';
            w.l.cat = 'N';
        }
    },
    [](Window& w) {  // 11
        if (cls(w.f, "Vu") && text_is(w.f1, "to") && reads(w.l, 'N')) {
            w.f1.cat = 'B';
            w.l.cat = 'V';
        }
    },
    [](Window& w) {  // 12
        if (w.question && cls(w.f, "Q") && reads(w.f1, 'N') && cls(w.l, "NR") && cls(w.l1, "V"))
            w.f1.cat = 'N';
    },
    [](Window& w) {  // 13
        if (!possessive(w.f) && cls(w.f, "N") && reads(w.f1, 'N') && reads(w.l, 'N') &&
            cls(w.l1, "DPQJ*")) {
            w.f1.cat = 'V';
            w.l.cat = 'N';
        }
    },
    [](Window& w) {  // 14
        if (cls(w.f, "TS") && possessive(w.f1) && reads(w.l, 'N')) w.l.cat = 'N';
    },
    [](Window& w) {  // 15
        if (cls(w.f, "SN") && reads(w.f1, 'z') && possessive(w.f1) && cls(w.l, "D")) w.f1.cat = 'V';
    },
    [](Window& w) {  // 16
        if (cls(w.f, "N") && cls(w.f1, "U") && reads(w.f1, 'N') && has(w.l, kLetterByteF3))
            w.f1.cat = 'N';
    },
    [](Window& w) {  // 17
        if (cls(w.f, "C") && reads(w.f1, 'N') && cls(w.l, "N")) w.f1.cat = 'V';
    },
    [](Window& w) {  // 18
        if (cls(w.f, "N") && reads(w.f1, 'N') && cls(w.l, "P")) w.f1.cat = 'V';
    },
    [](Window& w) {  // 19
        if (cls(w.f, "NR") && text_is(w.f1, "still") && reads(w.l, 'N')) {
            w.f1.cat = 'D';
            w.l.cat = 'V';
        }
    },
    [](Window& w) {  // 20
        if (cls(w.f, "K") && reads(w.f1, 'N') && cls(w.l, "JLQ")) w.f1.cat = 'N';
    },
    [](Window& w) {  // 21
        if (!possessive(w.f) && cls(w.f, "N") && reads(w.f1, 'N') && cls(w.l, "ADd"))
            w.f1.cat = 'V';
    },
    [](Window& w) {  // 22
        if (possessive(w.f) && cls(w.f, "N") && reads(w.f1, 'N') && cls(w.l, "ADd")) w.f1.cat = 'N';
    },
    [](Window& w) {  // 23
        if (cls(w.f, "C") && reads(w.f1, 'N') && cls(w.l, "Dd")) w.f1.cat = 'V';
    },
    [](Window& w) {  // 24
        if (cls(w.f, "P") && cls(w.f1, "ST") && reads(w.l, 'N')) w.l.cat = 'N';
    },
    [](Window& w) {  // 25
        if ((possessive(w.f) || cls(w.f, "MOoST")) && reads(w.f1, 'N') && reads(w.l, 'V') &&
            cls(w.l1, "D")) {
            w.f1.cat = 'N';
            w.l.cat = 'V';
        }
    },
    [](Window& w) {  // 26
        if (verb_or_past(w.f) && (cls(w.f1, "NM") || text_is_one_of(w.f1, "it|this")) &&
            reads(w.l, 'D'))
            w.l.cat = 'D';
    },
    [](Window& w) {  // 27
        if (text_is(w.f, "one") && (reads(w.f1, 'N') || w.f1.tense == 1) &&
            cls(w.l, ",*;dPDTSQJ")) {
            w.f.cat = 'N';
            set(w.f, kPerson);
            w.f1.cat = 'V';
        }
    },
};

// ---- code 91: F, F1, F2 (the second and third words), L (the fourth) ----
const Item kItems91[] = {
    [](Window& w) {  // 1
        if (possessive(w.f) && (reads(w.f1, 'V') || cls(w.f1, "N")) && reads(w.f2, 'N') &&
            cls(w.l, "STJDdP,*;"))
            w.f2.cat = 'V';
    },
    [](Window& w) {  // 2
        if ((possessive(w.f) || cls(w.f, "MOoST")) && reads(w.f1, 'A') && reads(w.f2, 'V')) {
            w.f1.cat = 'N';
            w.f2.cat = 'V';
        }
    },
    [](Window& w) {  // 3
        if (cls(w.f, "N") && text_is(w.f1, "of") && reads(w.f2, 'A') && reads(w.l, 'N'))
            w.l.cat = 'N';
    },
    [](Window& w) {  // 4
        if (cls(w.f, "Dd") && reads(w.f1, 'N') && cls(w.f2, "HIA") && cls(w.l, "N")) w.f1.cat = 'V';
    },
    [](Window& w) {  // 5
        if (cls(w.f, "P") && cls(w.f1, "T") && reads(w.f2, 'N') && reads(w.l, 'V')) {
            w.f2.cat = 'A';
            w.l.cat = 'N';
        }
    },
    [](Window& w) {  // 6
        if (cls(w.f, "NR") && cls(w.f1, "YUx") && cls(w.f2, "DKd") && reads(w.l, 'N') &&
            cls(w.l1, "P"))
            w.l.cat = 'V';
    },
    [](Window& w) {  // 7
        if (cls(w.f, "NR") && cls(w.f1, "YUx") && verb_or_past(w.f2) && reads(w.l, 'N'))
            w.l.cat = 'N';
    },
    [](Window& w) {  // 8
        if (cls(w.f, "Dd") && reads(w.f1, 'N') && cls(w.l, "PQ")) w.f1.cat = 'V';
    },
    [](Window& w) {  // 9
        if (cls(w.f, "PT") && cls(w.f1, "AN") && reads(w.f2, 'N') && cls(w.l, ",;")) w.f2.cat = 'N';
    },
    [](Window& w) {  // 10
        if (cls(w.f, "TS") && reads(w.f1, 'N') && reads(w.f2, 'V') && reads(w.l, 'N') &&
            cls(w.l1, "D")) {
            w.f2.cat = 'N';
            w.l.cat = 'V';
        }
    },
    [](Window& w) {  // 11
        if (cls(w.f, "ST") && cls(w.f1, "N") && reads(w.f2, 'N') && cls(w.l, "N") &&
            !cls(w.l1, "D"))
            w.f2.cat = 'V';
    },
    [](Window& w) {  // 12
        if (cls(w.f, "QJ") && (cls(w.f1, "XV") || w.f1.tense == 1) && cls(w.f2, "MO") &&
            reads(w.l, 'N'))
            w.l.cat = 'N';
    },
    [](Window& w) {  // 13
        if (cls(w.f, "NR") && reads(w.f1, 'N') && reads(w.f2, 'N') && reads(w.l, 'D')) {
            w.f1.cat = 'V';
            w.l.cat = 'D';
        }
    },
};

template <size_t N>
WalkStep run_window(CParser& p, const RuleMatch& m, const Item (&items)[N]) {
    // Records past the sentence's end read as a blank word of our own, so
    // that the items never see one another's writes to it.  It is made
    // blank where a window holds it.
    static in_word none;
    auto after = [](in_word* w) -> in_word& {
        in_word* n = w != nullptr ? w->next_word() : nullptr;
        return n != nullptr ? *n : none;
    };
    in_word* fp = p.WordAt(m.start);
    in_word* lp = p.WordAt(m.end);
    if (fp == nullptr || lp == nullptr) return WalkStep::NextStart();
    in_word& f1 = after(fp);
    in_word& f2 = after(&f1 == &none ? nullptr : &f1);
    in_word& l1 = after(lp);
    Window w{*fp, f1, f2, *lp, l1, p.terminator == '?'};
    // The items write classes of the window's words and a bit of w4.
    const auto real = [](in_word& x) { return &x == &none ? nullptr : &x; };
    const ruleact::WordWatch watch(fp, real(f1), real(f2), lp, real(l1));
    // The items reach words only through the window: the blank word needs
    // clearing only when the window holds it.
    const bool holds_none = &f1 == &none || &f2 == &none || &l1 == &none;
    if (holds_none) none = in_word{};
    for (const Item item : items) {
        item(w);
        if (holds_none) none = in_word{};  // a write to the blank word is lost
    }
    return ruleact::rebuilt_if(p, watch, WalkStep::NextStart());
}

}  // namespace

const size_t kReadingItems84 = std::size(kItems84);
const size_t kReadingItems91 = std::size(kItems91);

// Any three words: noun, verb, adjective or adverb readings chosen from the neighbours' classes
// and sense letters (kItems84, in order).
WalkStep table_a_84(CParser& p, const RuleMatch& m) { return run_window(p, m, kItems84); }

// Any four words: readings chosen as for code 84, by the items of kItems91.
WalkStep table_a_91(CParser& p, const RuleMatch& m) { return run_window(p, m, kItems91); }

}  // namespace morvel
