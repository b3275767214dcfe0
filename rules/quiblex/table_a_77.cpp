// Table A codes 77 to 136: class choices for words that can be a noun or a
// verb, capitalised unknown words taken for names, brackets, two word moves
// and agreement between an auxiliary and its verb.
//
// In every action f is the first matched word (entry s), l the last (entry
// e) and bl the word before the last (entry e - 1), taken when the action
// starts; "second" is entry s + 1, read when used.  Queue successors are
// read through `next`.  Any of them may be null (no word): tests on it are
// false and writes to it are dropped.
#include <cstring>

#include "rules/common/rule_actions.h"
#include "rules/quiblex/quib_a77.h"

namespace quiblex {

namespace {

using namespace ruleact;

// Written to cat by make_name and the name rules, and to cat0 as well in table_a_88.
constexpr unsigned char kNameClass = 0x89;  // unknown capitalised word
// Compared with link_letter(), so both link constants must fit in the 8 bits that function
// extracts.
constexpr unsigned char kLinkDe = 0xA4;     // link letter of a linking verb
constexpr unsigned char kLinkI = 0xA8;      // link letter of an adverb reading
constexpr unsigned char kRoleBe = 0xA1;
constexpr unsigned char kRoleI = 0x88;

// Holds the matched positions and three word pointers, all read once when the action starts; an
// action that calls RefreshWords or moves words does not update f, l or bl.
struct Match {
    CParser& p;
    int s, e;
    in_word* f;
    in_word* l;
    in_word* bl;

    Match(CParser& parser, const RuleMatch& m)
        : p(parser),
          s(m.start),
          e(m.end),
          f(parser.WordAt(m.start)),
          l(parser.WordAt(m.end)),
          bl(parser.WordAt(m.end - 1)) {}

    // For a two-word match s + 1 is e, so second() is the same word as l, and bl is the same word
    // as f.
    in_word* second() const { return p.WordAt(s + 1); }
};

// Rebuilds the word array so the walk sees the classes just written; the step defaults to Resume,
// and callers pass NextStart or SkipOne to move on instead.
WalkStep rebuilt(CParser& p, WalkStep step = WalkStep::Resume()) {
    p.RefreshWords();
    return step;
}

bool second_upper(const in_word* w) {
    // text[0] is checked first so that text[1] is never read past the terminator of an empty text.
    // For "aB" the result is true; for "A", text[1] is the terminator, so it is false.
    return w != nullptr && w->text[0] != '\0' && w->text[1] >= 'A' && w->text[1] <= 'Z';
}
bool second_lower(const in_word* w) {
    return w != nullptr && w->text[0] != '\0' && w->text[1] >= 'a' && w->text[1] <= 'z';
}

// The code page 866 letter kept in bits 15 to 22 of w36.
unsigned char link_letter(const in_word* w) {
    // If w36 holds 0xA4 << 15, the shift and mask give 0xA4, which is kLinkDe. A null word gives
    // 0, which matches neither link constant.
    return w != nullptr ? static_cast<unsigned char>((w->gram_en.w36 >> 15) & 0xFFu) : 0;
}

// The value -1 for a null word is never 0 or 1, so the callers' tests on tense 1 or number 0/1
// fail for a missing word.
int tense_of(const in_word* w) { return w != nullptr ? w->tense : -1; }
int number_of(const in_word* w) { return w != nullptr ? w->number : -1; }

// A name: class 0x89, to be looked up again.
void make_name(in_word* w) {
    if (w == nullptr) return;
    w->cat = kNameClass;
    w->state = 0;
}

// The buffer `tranbuf` (to its first zero byte) holds `text`.
bool buffer_has(const in_word& w, const char* text) {
    // strnlen is bounded by the buffer size, so a buffer without a NUL is still scanned only to
    // its end. Example: for "xA." with "A.", n = 3 and k = 2, and the match is found at i = 1.
    const size_t n = ::strnlen(w.tranbuf, sizeof w.tranbuf), k = std::strlen(text);
    for (size_t i = 0; i + k <= n; ++i)
        if (std::memcmp(w.tranbuf + i, text, k) == 0) return true;
    return false;
}

// The buffer does not begin with a letter, holds an 'A', and the character
// before its last 'A' is not 'W'.
bool adjective_mark(const in_word& w) {
    const size_t n = ::strnlen(w.tranbuf, sizeof w.tranbuf);
    if (n == 0) return false;
    const char c0 = w.tranbuf[0];
    if ((c0 >= 'A' && c0 <= 'Z') || (c0 >= 'a' && c0 <= 'z')) return false;
    // `i-- > 0` counts down from n - 1 to 0 without unsigned wraparound, so only the last 'A' is
    // judged. ".WA" gives false and "(A" gives true.
    for (size_t i = n; i-- > 0;)
        if (w.tranbuf[i] == 'A') return i == 0 || w.tranbuf[i - 1] != 'W';
    return false;
}

}  // namespace

// A number word near the sentence start before a capitalised word.
WalkStep table_a_77(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    // Only matches whose first entry is below 5 qualify. The class is written to bl, the word
    // before the capitalised last word, not to f.
    if (capitalised(x.l) && x.s < 5) {
        set_cat(x.bl, ';');
        return rebuilt(p);
    }
    return WalkStep::Resume();
}

WalkStep table_a_79(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    // The last word is 'N' only when f carries mark 'w' (the mark move_last_forward writes) and
    // that gram bit; otherwise it is 'V'. The write is unconditional.
    const bool split = x.f != nullptr && x.f->mark == 'w' && gram(x.f, 24, 0x400000);
    set_cat(x.l, split ? 'N' : 'V');
    return rebuilt(p);
}

WalkStep table_a_80(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    // A null f or bl gives a link letter of 0 and fails the test, so f is never null when role is
    // written.
    if (gram(x.f, 28, 0x200000) && link_letter(x.f) == kLinkDe && link_letter(x.bl) == kLinkDe) {
        x.f->role = kRoleBe;
        set_cat(x.bl, 'b');
        set_cat(x.l, 'V');
        return rebuilt(p);
    }
    return WalkStep::Resume();
}

WalkStep table_a_83(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    set_cat(x.f, 'B');
    set_cat(x.l, 'V');
    return rebuilt(p);
}

// Three words: noun or verb readings chosen by the neighbours.
WalkStep table_a_84(CParser& p, const RuleMatch& m) {
    // The tests run in order and each one reads classes already changed by the earlier ones,
    // because set_cat writes at once and the array is rebuilt only at the end. For example, the
    // first test may turn f into 'V', and later verbish() tests then hold.
    Match x(p, m);
    in_word* f = x.f;
    // w2 follows the queue from f, while l is entry e. The lambda la re-reads l's successor each
    // time it is used.
    in_word* w2 = succ(f);
    in_word* l = x.l;
    // Several rules below apply only when the sentence ends in '?'.
    const bool ask = p.terminator == '?';
    auto la = [&] { return succ(l); };
    auto verbish = [&] { return cat(f) == 'V' || tense_of(f) == 1; };

    if (tran_has(f, 'N') && is(w2, "right") && cat(l) == 'P') {
        set_cat(f, 'V');
        set_cat(w2, 'N');
    }
    if (ask && (is_one_of(f, "did|do|does") || cat(f) == 'U') && tran_has(w2, 'N') &&
        tran_has(l, 'V')) {
        set_cat(w2, 'N');
        set_cat(l, 'V');
    }
    if (ask && cat(f) == 'M' && tran_has(w2, 'N') && tran_has(l, 'A')) set_cat(w2, 'N');
    if (ask && cat(f) == 'A' && cat(w2) == 'N' && w2 != nullptr && !gram(w2, 24, 0x4) &&
        !tran_has(w2, 'A') && l != nullptr && !is(l, "mine") && l->number == 0 && tran_has(l, 'N'))
        set_cat(l, 'V');
    if (l != nullptr && !is(l, "be") && tran_has(w2, 'N') && cat(l) == 'X') set_cat(w2, 'N');
    // When the word after a noun has an adjective reading, it becomes 'A', unless it is "like";
    // the next rule gives "like" 'J' instead.
    if (verbish() && cat(l) == 'N' && tran_has(la(), 'A') && la() != nullptr && !is(la(), "like"))
        set_cat(la(), 'A');
    if (verbish() && cat(l) == 'N' && tran_has(la(), 'A') && is(la(), "like")) set_cat(la(), 'J');
    if (verbish() && cat_in(w2, "MO") && tran_has(l, 'V')) set_cat(l, 'V');
    if (cat(f) == 'U' && tran_has(w2, 'N') && tran_has(l, 'N')) set_cat(w2, 'V');
    if (ask && cat(f) == 'N' && tran_has(w2, 'N') && tran_has(l, 'N') && cat(la()) == '*') {
        set_cat(w2, 'V');
        set_cat(l, 'N');
    }
    if (cat_in(f, "Vu") && is(w2, "to") && tran_has(l, 'N')) {
        set_cat(w2, 'B');
        set_cat(l, 'V');
    }
    if (ask && cat(f) == 'Q' && tran_has(w2, 'N') && cat_in(l, "NR") && cat(la()) == 'V')
        set_cat(w2, 'N');
    // Whether f ends in "'s" decides here and in the two rules after 186: without "'s", w2 becomes
    // 'V'; with it, w2 becomes 'N' before an A/D/d word.
    if (f != nullptr && !ends_with(f, "'s") && cat(f) == 'N' && tran_has(w2, 'N') &&
        tran_has(l, 'N') && cat_in(la(), "DPQJ*")) {
        set_cat(w2, 'V');
        set_cat(l, 'N');
    }
    if (cat_in(f, "TS") && ends_with(w2, "'s") && tran_has(l, 'N')) set_cat(l, 'N');
    if (cat_in(f, "SN") && tran_has(w2, 'z') && ends_with(w2, "'s") && cat(l) == 'D')
        set_cat(w2, 'V');
    if (cat(f) == 'N' && cat(w2) == 'U' && tran_has(w2, 'N') && gram(l, 12, 0x20000000))
        set_cat(w2, 'N');
    if (cat(f) == 'C' && tran_has(w2, 'N') && cat(l) == 'N') set_cat(w2, 'V');
    if (cat(f) == 'N' && tran_has(w2, 'N') && cat(l) == 'P') set_cat(w2, 'V');
    if (cat_in(f, "NR") && is(w2, "still") && tran_has(l, 'N')) {
        set_cat(w2, 'D');
        set_cat(l, 'V');
    }
    if (cat(f) == 'K' && tran_has(w2, 'N') && cat_in(l, "JLQ")) set_cat(w2, 'N');
    if (f != nullptr && !ends_with(f, "'s") && cat(f) == 'N' && tran_has(w2, 'N') &&
        cat_in(l, "ADd"))
        set_cat(w2, 'V');
    if (ends_with(f, "'s") && cat(f) == 'N' && tran_has(w2, 'N') && cat_in(l, "ADd"))
        set_cat(w2, 'N');
    if (cat(f) == 'C' && tran_has(w2, 'N') && cat_in(l, "Dd")) set_cat(w2, 'V');
    if (cat(f) == 'P' && cat_in(w2, "ST") && tran_has(l, 'N')) set_cat(l, 'N');
    if ((ends_with(f, "'s") || cat_in(f, "MOoST")) && tran_has(w2, 'N') && tran_has(l, 'V') &&
        cat(la()) == 'D') {
        set_cat(w2, 'N');
        set_cat(l, 'V');
    }
    if (verbish() && (cat_in(w2, "NM") || is_one_of(w2, "it|this")) && tran_has(l, 'D'))
        set_cat(l, 'D');
    // This runs last, so it overrides earlier choices for f and w2. It also sets gram bit 0x400 of
    // field 4 on "one".
    if (is(f, "one") && (tran_has(w2, 'N') || tense_of(w2) == 1) && cat_in(l, ",*;dPDTSQJ")) {
        set_cat(f, 'N');
        gram_set(f, 4, 0x400);
        set_cat(w2, 'V');
    }
    return rebuilt(p, WalkStep::NextStart());
}

// "(", a token, ")": "(s)" after a singular noun marks its plural; any
// other bracketed token is a name.  The brackets become braces.
WalkStep table_a_85(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    // The word before the match is taken only when s - 1 > 0, so a match starting at entry 1 has
    // no word before it. For example, s = 3 reads entry 2.
    in_word* before = x.s - 1 > 0 ? p.WordAt(x.s - 1) : nullptr;
    if (is(x.bl, "s") && before != nullptr && before->number == 0 && cat_in(before, "NZ")) {
        // A 'Z' word becomes 'N' before tf is set. The "s" is reclassed with state 3 rather than
        // being named.
        if (before->cat == 'Z') before->cat = 'N';
        before->tf = 1;
        x.bl->cat = '=';
        x.bl->state = 3;
    } else {
        set_cat(x.bl, kNameClass);
    }
    set_cat(x.f, '{');
    set_cat(x.l, '}');
    return rebuilt(p);
}

// A word still to be looked up, or untranslatable.
WalkStep table_a_86(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    // state is reset on every word. If a capitalised word also ends in "'s", both branches run:
    // cat ends as 'N', but cat0 stays '?' and the gram bit stays set.
    if (x.f == nullptr) return WalkStep::NextStart();
    x.f->state = 0;
    if (capitalised(x.f)) {
        x.f->cat = kNameClass;
        x.f->cat0 = '?';
        gram_set(x.f, 32, 0x1000000);
        p.RefreshWords();
    }
    if (ends_with(x.f, "'s")) {
        x.f->cat = 'N';
        p.RefreshWords();
    }
    return WalkStep::NextStart();
}

WalkStep table_a_88(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    // Only the last word's state is reset; f keeps its state but gets the name class in both cat
    // and cat0.
    if (gram(x.f, 16, 0x400) && capitalised(x.f) && capitalised(x.l)) {
        x.f->cat = kNameClass;
        x.l->cat = kNameClass;
        x.f->cat0 = kNameClass;
        x.l->state = 0;
        p.RefreshWords();
    }
    return WalkStep::NextStart();
}

WalkStep table_a_89(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    // Unlike table_a_88, this returns Resume, not NextStart, and touches no gram bits.
    if (capitalised(x.f) && capitalised(x.l)) {
        x.f->cat = kNameClass;
        x.l->cat = kNameClass;
        x.l->state = 0;
        return rebuilt(p);
    }
    return WalkStep::Resume();
}

// A noun not followed by a 'w' word or a quote.
WalkStep table_a_90(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    in_word* f = x.f;
    if (f == nullptr) return WalkStep::NextStart();
    // There are three exclusive paths. Only the last one clears bit 0x400 of field 16, and it may
    // then mark the word with bit 0x100 of field 32 when number is 0, cat0 is not 'd', and the
    // buffer test holds.
    if (capitalised(f) && gram(f, 16, 0x400) && gram(f, 28, 0x40000)) {
        f->role = kRoleI;
    } else if (second_upper(f) && gram(f, 16, 0x400) && f->number == 0) {
        make_name(f);
        p.RefreshWords();
    } else {
        gram_clear(f, 16, 0x400);
        if (f->number == 0 && f->cat0 != 'd' && (buffer_has(*f, "A.") || adjective_mark(*f)))
            gram_set(f, 32, 0x100);
    }
    return WalkStep::NextStart();
}

// Four words: noun or verb readings chosen by the neighbours.
WalkStep table_a_91(CParser& p, const RuleMatch& m) {
    // This is the four-word counterpart of table_a_84: tests are applied in order on live classes,
    // w2 and w3 follow the queue from f, and l is entry e.
    Match x(p, m);
    in_word* f = x.f;
    in_word* w2 = succ(f);
    in_word* w3 = succ(w2);
    in_word* l = x.l;
    auto la = [&] { return succ(l); };

    if (ends_with(f, "'s") && (tran_has(w2, 'V') || cat(w2) == 'N') && tran_has(w3, 'N') &&
        cat_in(l, "STJDdP,*;"))
        set_cat(w3, 'V');
    if ((ends_with(f, "'s") || cat_in(f, "MOoST")) && tran_has(w2, 'A') && tran_has(w3, 'V')) {
        set_cat(w2, 'N');
        set_cat(w3, 'V');
    }
    if (cat(f) == 'N' && is(w2, "of") && tran_has(w3, 'A') && tran_has(l, 'N')) set_cat(l, 'N');
    if (cat_in(f, "Dd") && tran_has(w2, 'N') && cat_in(w3, "HIA") && cat(l) == 'N')
        set_cat(w2, 'V');
    if (cat(f) == 'P' && cat(w2) == 'T' && tran_has(w3, 'N') && tran_has(l, 'V')) {
        set_cat(w3, 'A');
        set_cat(l, 'N');
    }
    // This and the next rule share the tests on f and w2. If w3 is D/K/d and a 'P' follows, l
    // becomes 'V'; if w3 is verbal, l becomes 'N'.
    if (cat_in(f, "NR") && cat_in(w2, "YUx") && cat_in(w3, "DKd") && tran_has(l, 'N') &&
        cat(la()) == 'P')
        set_cat(l, 'V');
    if (cat_in(f, "NR") && cat_in(w2, "YUx") && (cat(w3) == 'V' || tense_of(w3) == 1) &&
        tran_has(l, 'N'))
        set_cat(l, 'N');
    if (cat_in(f, "Dd") && tran_has(w2, 'N') && cat_in(l, "PQ")) set_cat(w2, 'V');
    if (cat_in(f, "PT") && cat_in(w2, "AN") && tran_has(w3, 'N') && cat_in(l, ",;"))
        set_cat(w3, 'N');
    if (cat_in(f, "ST") && cat(w2) == 'N' && tran_has(w3, 'N') && cat(l) == 'N') set_cat(w3, 'V');
    if (cat_in(f, "QJ") && (cat_in(w2, "XV") || tense_of(w2) == 1) && cat_in(w3, "MO") &&
        tran_has(l, 'N'))
        set_cat(l, 'N');
    if (cat_in(f, "NR") && tran_has(w2, 'N') && tran_has(w3, 'N') && tran_has(l, 'D')) {
        set_cat(w2, 'V');
        set_cat(l, 'D');
    }
    return rebuilt(p, WalkStep::NextStart());
}

// "}", a comma or C, "{": the middle word joins the two bracketed parts.
WalkStep table_a_92(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    // SkipOne after the rebuild lets the walk pass over the joined middle word.
    set_cat(x.second(), '&');
    return rebuilt(p, WalkStep::SkipOne());
}

WalkStep table_a_93(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    in_word* w2 = x.second();
    // A null w2 makes plain false. Any one of the four listed bits blocks naming.
    const bool plain = w2 != nullptr && !gram_any(w2, 16, 0x400 | 0x2000000) &&
                       !gram_any(w2, 12, 0x10000000 | 0x80000);
    if (capitalised(w2) && capitalised(x.bl) && plain) {
        make_name(w2);
        make_name(x.bl);
        return rebuilt(p);
    }
    return WalkStep::Resume();
}

WalkStep table_a_97(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    // Either gram bit on f is enough.
    if (gram(x.f, 28, 0x200000) || gram(x.f, 32, 0x1000)) {
        set_cat(x.l, 'V');
        set_cat(x.second(), 'b');
        return rebuilt(p);
    }
    return WalkStep::Resume();
}

// The first 'V' word of the match before its last entry (else the last
// entry) is a name when capitalised.
WalkStep table_a_99(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    in_word* w = p.WordAt(first_of_class(p, x.s, x.e, 'V'));
    if (capitalised(w)) {
        make_name(w);
        return rebuilt(p);
    }
    return WalkStep::Resume();
}

WalkStep table_a_100(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    // second_upper is false for a null f, so the direct write below never meets a null.
    if (second_upper(x.f)) {
        x.f->cat = kNameClass;
        return rebuilt(p);
    }
    return WalkStep::Resume();
}

WalkStep table_a_101(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    // Both words become number 1, and the row's template is applied without a rebuild.
    if (x.f != nullptr) x.f->number = 1;
    if (x.l != nullptr) x.l->number = 1;
    return WalkStep::Template();
}

WalkStep table_a_102(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    in_word* w = x.f;
    // The word needs a non-zero gender, an upper-case first letter and a lower-case second letter,
    // as in "Jo".
    if (w != nullptr && w->gender != 0 && capitalised(w) && second_lower(w)) {
        w->cat = kNameClass;
        // Words already carrying bit 0x1000000 of field 32 (set by table_a_86 and table_a_103)
        // keep their state.
        if (!gram(w, 32, 0x1000000)) w->state = 0;
        p.RefreshWords();
    }
    return WalkStep::NextStart();
}

WalkStep table_a_103(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (x.f == nullptr) return WalkStep::NextStart();
    // Requiring s > 1 keeps words at the first two entries from being named; those words, and any
    // uncapitalised word, become 'E'.
    if (capitalised(x.f) && gram(x.f, 16, 0x400) && x.s > 1) {
        x.f->cat = kNameClass;
        gram_set(x.f, 32, 0x1000000);
        x.f->state = 0;
    } else {
        x.f->cat = 'E';
    }
    return rebuilt(p, WalkStep::NextStart());
}

// "to" before a name or place noun is a preposition.
WalkStep table_a_104(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (gram_any(x.l, 16, 0x2000000 | 0x400) || gram(x.l, 20, 0x100)) {
        set_cat(x.f, 'P');
        p.RefreshWords();
    }
    return WalkStep::NextStart();
}

WalkStep table_a_105(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    // The role goes to f's queue successor; the word array is not rebuilt.
    if (in_word* w = succ(x.f)) w->role = '"';
    return WalkStep::Resume();
}

namespace {

// A participle-like last word moves to stand after the first word.
WalkStep move_last_forward(CParser& p, const RuleMatch& m, bool middle) {
    // The moved word gets tense 0 and mark 'w', which table_a_79 later tests on its first word.
    // middle chooses whether bl or the second entry becomes 'A'.
    Match x(p, m);
    if (x.l != nullptr) {
        x.l->tense = 0;
        x.l->mark = 'w';
    }
    set_cat(middle ? x.bl : x.second(), 'A');
    if (p.sentence != nullptr && p.classes != nullptr && x.l != nullptr)
        p.word_count = move_seg(p.sentence, p.words, p.classes, x.s + 1, x.e, 1);
    return WalkStep::Resume();
}

}  // namespace

WalkStep table_a_108(CParser& p, const RuleMatch& m) { return move_last_forward(p, m, false); }
WalkStep table_a_109(CParser& p, const RuleMatch& m) { return move_last_forward(p, m, true); }

// A preposition and the word after it change places.
WalkStep table_a_110(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    // The class is set before the swap, and it is set even when the swap is skipped.
    set_cat(x.l, 'D');
    if (x.f != nullptr && x.l != nullptr && p.classes != nullptr)
        change_wrd(p.words, p.classes, x.s, x.e);
    return rebuilt(p);
}

WalkStep table_a_112(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const bool some = is(x.f, "some") || ends_with(x.l, "ajority") || cat_in(x.f, "IH");
    if (some && is_one_of(x.bl, "among|amongst|of") && x.l != nullptr) x.l->number = 1;
    return rebuilt(p);
}

WalkStep table_a_113(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    // Only 0 or 1 is copied. A number of 2, or a null l (-1), leaves f unchanged.
    const int n = number_of(x.l);
    if ((n == 0 || n == 1) && x.f != nullptr) x.f->number = static_cast<uint8_t>(n);
    return rebuilt(p);
}

// An auxiliary, "be" and a participle.
WalkStep table_a_115(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    // cat() of a missing word fails the 'N' test, so a match at the sentence start takes the
    // second path.
    in_word* before = p.WordAt(x.s - 1);
    if (x.f == nullptr || x.l == nullptr) return WalkStep::Template();
    // After a noun, a non-'G' last word with gram bit 0x8000 of field 32 on f ends the action
    // early with a rebuild. Otherwise the last word takes tense 2 and f's person and returns
    // Template without a rebuild.
    if (cat(before) == 'N' && x.l->cat != 'G' && gram(x.f, 32, 0x8000)) {
        x.f->cat = 'U';
        x.l->cat = 'V';
        x.l->tf = 1;
        return rebuilt(p);
    }
    x.l->tense = 2;
    x.l->person = x.f->person;
    // A non-'G' word with bit 0x80 of field 24 gets tf; any other word gets m_code bit 8 and pmark
    // 'F'.
    if (x.l->cat != 'G' && gram(x.l, 24, 0x80)) {
        x.l->tf = 1;
    } else {
        x.l->m_code |= 8;
        x.l->pmark = 'F';
    }
    return WalkStep::Template();
}

WalkStep table_a_116(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    // The action is blocked by bit 0x2000 of field 24 on f.
    if (x.f != nullptr && x.l != nullptr && !gram(x.f, 24, 0x2000)) {
        x.l->cat = 'V';
        x.l->tf = 1;
        x.l->tense = 2;
        return rebuilt(p);
    }
    return WalkStep::Resume();
}

WalkStep table_a_117(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (x.l != nullptr) {
        // m_code bit 1 is set even when f is null; number, tense and person are copied only from
        // an existing f.
        x.l->m_code |= 1;
        if (x.f != nullptr) {
            x.l->number = x.f->number;
            x.l->tense = x.f->tense;
            x.l->person = x.f->person;
        }
    }
    return WalkStep::Template();
}

// A subject pronoun and a Z or V word; the row's template is never applied.
WalkStep table_a_120(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    in_word* l = x.l;
    // A null l still triggers a rebuild, and the action returns Resume.
    if (l == nullptr) return rebuilt(p);
    if (l->number == 0 && x.f != nullptr) {
        l->tense = x.f->tense;
        l->person = x.f->person;
    }
    // This test must come before cat is overwritten with 'V'. mark 'p' depends on person after the
    // copy above.
    if (l->cat == 'P') l->cases = 8;
    l->cat = 'V';
    if (l->person != 0) l->mark = 'p';
    return rebuilt(p);
}

WalkStep table_a_128(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    // The flag is set on the last word, and the action always rebuilds.
    if (x.l != nullptr) x.l->rule_flag_162() = 1;
    return rebuilt(p);
}

WalkStep table_a_130(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    // Later tests override earlier ones: a word with link letter kLinkI and a noun reading ends as
    // 'N' after a capitalised f. "no" after an uncapitalised f becomes 'K'.
    if (link_letter(x.l) == kLinkI) set_cat(x.l, 'D');
    if (tran_has(x.l, 'N') && capitalised(x.f)) set_cat(x.l, 'N');
    if (tran_has(x.l, 'N') && x.f != nullptr && !capitalised(x.f) && is(x.l, "no"))
        set_cat(x.l, 'K');
    return rebuilt(p);
}

}  // namespace quiblex
