// Capitalised, unknown and untranslatable words: class 0x89 for unknown
// capitalised words and names, '#' for words passed on untranslated, the
// brace classes for brackets around a single letter; and the sense-text
// markers that decide between a noun and an adjective reading.
//
// Upper and lower case are the plain A to Z and a to z tests.
#include <cstring>

#include "rules/common/rule_actions.h"
#include "rules/morvel/action_helpers.h"
#include "rules/morvel/actions.h"
#include "rules/morvel/corrections_b.h"
#include "words/gram_bits.h"

using namespace gram_bits;

namespace morvel {

using namespace act;

// A word with no class of its own is an unknown capitalised word (0x89), and so is a capitalised
// singular name that is no time; one marked '#' is 'w'; any other takes 'N' from the markers of
// its sense text, and "A." flags it adjectival.
WalkStep table_a_2(CParser& p, const RuleMatch& m) {
    in_word& w = at(p, m.start);
    if (w.cat0 == 0) {
        w.cat = kUnknownCapClass;
        w.cat0 = '?';
        ruleact::refresh(p);
        return WalkStep::NextStart();
    }
    if (is_upper(w.text[0]) && w.number == 0 && !has(w, kTime) &&
        (has(w, kName) || has(w, kCapitalised))) {
        w.cat = kUnknownCapClass;
        ruleact::refresh(p);
        return WalkStep::NextStart();
    }
    const bool marked = w.mark == '#';
    if (marked) {
        w.cat = 'w';
        ruleact::refresh(p);  // keeps the record: only blank words go
    }
    // A flag and the class.
    const ruleact::WordWatch watch(&w);
    in_word& v = w;
    if (v.number == 0 && (buffer_has(v, "A.") || marker_counts(v, 'A'))) set(v, kFlagAdjectival);
    if (!buffer_has(v, "n.")) {
        if (buffer_has(v, 'N')) {
            if (marker_counts(v, 'N')) v.cat = 'N';
        } else if (marker_counts(v, 'n')) {
            v.cat = 'N';
        }
    }
    return marked ? WalkStep::NextStart() : ruleact::untouched_if(p, watch, WalkStep::NextStart());
}

// A pronoun at a clause's end or after a preposition: "I" is a letter or a name ('#', looked up
// again), one with w32 mark 13 the object 'M'.
WalkStep table_a_54(CParser& p, const RuleMatch& m) {
    if (at(p, m.start).mark == 'w') return WalkStep::NextStart();
    in_word& r = first(p, m, 'R', m.start);
    if (r.person == 1) {
        r.cat = '#';
        r.state = 0;
    } else if (has(r, kW32Mark13)) {
        r.cat = 'M';
    }
    ruleact::refresh(p);
    return WalkStep::Resume();
}

// A word before a slash and a token, "a" before punctuation: left as written ('#', template) and
// looked up again; not part of a split translation.
WalkStep table_a_60(CParser& p, const RuleMatch& m) {
    in_word& w = at(p, m.start);
    if (w.mark == 'w') return WalkStep::Resume();
    w.state = 0;
    return WalkStep::Template();
}

// "a" in quotes, "i" or "us" in brackets: a letter or a name, not the article or pronoun
// (template), looked up again.
WalkStep table_a_61(CParser& p, const RuleMatch& m) {
    at(p, m.end - 1).state = 0;
    return WalkStep::Template();
}

// A preposition or "to" after an article, a verb after a 0x94 word, "a" after an article or a
// slash: written as it stands ('#', template).
WalkStep table_a_62(CParser& p, const RuleMatch& m) {
    in_word& x = at(p, m.end);
    x.state = 0;
    x.mark = '=';
    return WalkStep::Template();
}

// Capitalised words next to an unknown capitalised word join it.
WalkStep table_a_65(CParser& p, const RuleMatch& m) {
    for (int j = m.start; j <= m.end; ++j) {
        in_word& w = at(p, j);
        if (w.cat == '*') break;
        if (is_upper(w.text[0]) && !has(w, kW28Mark31) && !bit(w.sem, 8)) w.cat = kUnknownCapClass;
    }
    ruleact::refresh(p);
    return WalkStep::NextStart();
}

// A name between underscores; the underscores become braces.
WalkStep table_a_71(CParser& p, const RuleMatch& m) {
    in_word& x = at(p, m.start + 1);
    x.cat = kUnknownCapClass;
    x.state = 0;
    in_word& u1 = at(p, m.start);
    u1.cat = '{';
    u1.tf = 1;
    at(p, m.end).cat = '}';
    ruleact::refresh(p);
    return WalkStep::Resume();
}

// A noun with w28 mark 31 before an unknown capitalised word is part of the name (class 0x89).
WalkStep table_a_72(CParser& p, const RuleMatch& m) {
    in_word& w = at(p, m.start);
    if (has(w, kW28Mark31)) w.cat = kUnknownCapClass;
    ruleact::refresh(p);
    return WalkStep::Resume();
}

// "No" inside a sentence, as in "No. 5": passed on untranslated.
WalkStep table_a_74(CParser& p, const RuleMatch& m) {
    in_word& w = at(p, m.start);
    if (m.start > 1 && is_upper(w.text[0]) && is_lower(w.text[1])) {
        w.cat = '#';
        w.state = 0;
        in_word& before = at(p, m.start - 1);
        if (before.cat == 'Z') before.cat = 'N';
        ruleact::refresh(p);
    }
    return WalkStep::NextStart();
}

}  // namespace morvel
