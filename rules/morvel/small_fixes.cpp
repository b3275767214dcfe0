// Capitalised names, brackets and small class fixes: capitalised words that
// stand for names get the name class 0x89, the plural ending "(s)" is
// marked, brackets get their own class letters, and single words get their
// class from one neighbour.
//
// Capital and small letters are the plain A to Z and a to z tests.  Unless
// said otherwise an action resumes after the match.
#include <cstring>

#include "parser/parser.h"
#include "rules/morvel/action_helpers.h"
#include "rules/morvel/actions.h"
#include "rules/morvel/contraction_actions.h"
#include "rules/morvel/corrections_b.h"
#include "rules/morvel/corrections_c.h"

namespace morvel {

using namespace act;

namespace {

constexpr unsigned char kName = kUnknownCapClass;  // 0x89
// Link letters (code page 866) and the roles the actions give.
constexpr unsigned char kLinkDe = 0xA4;
constexpr unsigned char kRoleBe = 0xA1;
constexpr unsigned char kRoleI = 0x88;

bool capitalised(const in_word& w) { return is_upper(w.text[0]); }
bool second_capitalised(const in_word& w) { return w.text[0] != '\0' && is_upper(w.text[1]); }

// Bits 15 to 22 of gram_en.w36.
unsigned char link_letter(const in_word& w) {
    return static_cast<unsigned char>((w.gram_en.w36 >> 15) & 0xFFu);
}


}  // namespace

// A number word before a capitalised word near the start of the sentence
// becomes a boundary.
WalkStep table_a_77(CParser& p, const RuleMatch& m) {
    if (capitalised(at(p, m.end)) && m.start >= 0 && m.start <= 4) {
        at(p, m.end - 1).cat = ';';
        return rebuilt(p);
    }
    return WalkStep::Resume();
}

// An x word, adverbs, a Z word: a noun after a split translation part with
// w24.22, else a verb.
WalkStep table_a_79(CParser& p, const RuleMatch& m) {
    const in_word& f = at(p, m.start);
    const unsigned char cls = (f.mark == 'w' && bit(f.gram_en.w24, 22)) ? 'N' : 'V';
    at(p, m.end).cat = cls;
    return rebuilt(p);
}

// A verb, any words, a preposition and an -ing form whose link letters pair.
WalkStep table_a_80(CParser& p, const RuleMatch& m) {
    in_word& f = at(p, m.start);
    const bool linked = bit(f.gram_en.w28, 21) && link_letter(f) == kLinkDe;
    in_word& prep = at(p, m.end - 1);
    if (linked && link_letter(prep) == kLinkDe) {
        f.role = kRoleBe;
        prep.cat = 'b';
        at(p, m.end).cat = 'V';
        return rebuilt(p);
    }
    return WalkStep::Resume();
}

// A preposition, an adverb, an -ing form.
WalkStep table_a_83(CParser& p, const RuleMatch& m) {
    at(p, m.start).cat = 'B';
    at(p, m.end).cat = 'V';
    return rebuilt(p);
}

// "(" word ")": "book(s)" marks the plural ending, any other word between
// brackets is a name.
WalkStep table_a_85(CParser& p, const RuleMatch& m) {
    in_word& inside = at(p, m.end - 1);
    const int b_index = m.start - 1;
    in_word& b = at(p, b_index);
    if (text_is(inside, "s") && b_index != 0 && b.number == 0 && (b.cat == 'N' || b.cat == 'Z')) {
        b.cat = 'N';
        inside.cat = '=';
        inside.state = 3;
        b.tf = 1;
    } else {
        inside.cat = kName;
    }
    at(p, m.start).cat = '{';
    at(p, m.end).cat = '}';
    return rebuilt(p);
}

// An unknown word: to be looked up again; a capitalised one is a name.
WalkStep table_a_86(CParser& p, const RuleMatch& m) {
    in_word& f = at(p, m.start);
    f.state = 0;
    if (capitalised(f)) {
        f.cat = kName;
        f.cat0 = '?';
        f.gram_en.w32 |= 1u << 24;
        p.RefreshWords();
    }
    return WalkStep::NextStart();
}

// Two capitalised nouns, the first with w16.10: a name of two words.
WalkStep table_a_88(CParser& p, const RuleMatch& m) {
    in_word& f = at(p, m.start);
    const bool named = bit(f.gram_en.w16, 10) && capitalised(f);
    in_word& l = at(p, m.end);
    if (named && capitalised(l)) {
        f.cat = kName;
        l.cat = kName;
        f.cat0 = kName;
        l.state = 0;
        f.gram_en.w16 |= 1u << 10;
        p.RefreshWords();
    }
    return WalkStep::NextStart();
}

// An untranslated word, numbers, a Z word, both capitalised.
WalkStep table_a_89(CParser& p, const RuleMatch& m) {
    in_word& f = at(p, m.start);
    const bool cap = capitalised(f);
    in_word& l = at(p, m.end);
    if (cap && capitalised(l)) {
        f.cat = kName;
        l.cat = kName;
        l.state = 0;
        return rebuilt(p);
    }
    return WalkStep::Resume();
}

// A noun not followed by a split part or a quote.
WalkStep table_a_90(CParser& p, const RuleMatch& m) {
    in_word& f = at(p, m.start);
    if (capitalised(f) && bit(f.gram_en.w32, 24) && bit(f.gram_en.w28, 18)) {
        f.role = kRoleI;
        return WalkStep::NextStart();
    }
    if (second_capitalised(f) && bit(f.sem, 14) && f.number == 0) {
        f.cat = kName;
        f.state = 0;
        return rebuilt(p, WalkStep::NextStart());
    }
    f.sem &= ~(1u << 14);
    if (f.number == 0 && f.cat0 != 'd') {
        if (buffer_has(f, "A.") || marker_counts(f, 'A')) f.gram_en.w32 |= 1u << 8;
    }
    return WalkStep::NextStart();
}

// "}" "," or C "{": the middle word joins; the closing '{' may begin the
// next match.
WalkStep table_a_92(CParser& p, const RuleMatch& m) {
    at(p, m.start + 1).cat = '&';
    return rebuilt(p, WalkStep::SkipOne());
}

// ", Name ... Name ,": two capitalised nouns between commas are names.
WalkStep table_a_93(CParser& p, const RuleMatch& m) {
    in_word& w2 = at(p, m.start + 1);
    const GramRecord& g = w2.gram_en;
    const bool plain = !bit(g.w16, 10) && !bit(g.w12, 28) && !bit(g.w12, 19) && !bit(g.w16, 25);
    const bool cap2 = capitalised(w2);
    in_word& last = at(p, m.end - 1);
    if (cap2 && plain && capitalised(last)) {
        w2.cat = kName;
        last.cat = kName;
        w2.state = 0;
        last.state = 0;
        return rebuilt(p);
    }
    return WalkStep::Resume();
}

// A or N, "of", adverbs, an -ing form: a verb after "of" used as a link.
WalkStep table_a_97(CParser& p, const RuleMatch& m) {
    const GramRecord& g = at(p, m.start).gram_en;
    if (bit(g.w28, 21) || bit(g.w32, 12)) {
        at(p, m.end).cat = 'V';
        at(p, m.start + 1).cat = 'b';
        return rebuilt(p);
    }
    return WalkStep::Resume();
}

// The first verb of the match before its last word (or the last word when
// there is none) is a name when it is capitalised.
WalkStep table_a_99(CParser& p, const RuleMatch& m) {
    in_word& w = first(p, m, 'V', m.start);
    if (capitalised(w)) {
        w.cat = kName;
        w.state = 0;
        return rebuilt(p);
    }
    return WalkStep::Resume();
}

// A t word with a capital second letter.
WalkStep table_a_100(CParser& p, const RuleMatch& m) {
    in_word& f = at(p, m.start);
    if (second_capitalised(f)) {
        f.cat = kName;
        return rebuilt(p);
    }
    return WalkStep::Resume();
}

// "t and t": both plural, then the template.
WalkStep table_a_101(CParser& p, const RuleMatch& m) {
    at(p, m.end).number = 1;
    at(p, m.start).number = 1;
    return WalkStep::Template();
}

// A t word with a gender, capitalised and with a small second letter.
WalkStep table_a_102(CParser& p, const RuleMatch& m) {
    const bool gendered = at(p, m.start).gender != 0;
    in_word& l = at(p, m.end);
    if (gendered && capitalised(l) && is_lower(l.text[1])) {
        l.cat = kName;
        if (!bit(l.gram_en.w32, 24)) l.state = 0;
        p.RefreshWords();
    }
    return WalkStep::NextStart();
}

// A word of class 0x85: a name when capitalised with w16.10 past the first
// word, else an adverb-like E word.
WalkStep table_a_103(CParser& p, const RuleMatch& m) {
    in_word& f = at(p, m.start);
    if (capitalised(f) && bit(f.gram_en.w16, 10) && m.start > 1) {
        f.cat = kName;
        f.gram_en.w32 |= 1u << 24;
        f.state = 0;
    } else {
        f.cat = 'E';
    }
    return rebuilt(p, WalkStep::NextStart());
}

// "to" before a place or name noun is a preposition.
WalkStep table_a_104(CParser& p, const RuleMatch& m) {
    const GramRecord& g = at(p, m.end).gram_en;
    if (bit(g.w16, 25) || bit(g.w20, 8) || bit(g.w16, 10)) {
        at(p, m.start).cat = 'P';
        p.RefreshWords();
    }
    return WalkStep::NextStart();
}

// "(general)", "direction for": the second word is quoted.
WalkStep table_a_105(CParser& p, const RuleMatch& m) {
    next(p, at(p, m.start)).role = '"';
    return WalkStep::Resume();
}

}  // namespace morvel
