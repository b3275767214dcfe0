// When a verb the grammar passes made agree may be written so: the subject
// the passes found (the word right before the verb) must plainly be the
// subject, and its number plainly what the writer wrote.
#include <cstring>

#include "parser/grammar_actions.h"
#include "words/gram_bits.h"

using namespace gram_bits;

namespace grammar {

namespace {

bool ascii_upper(char c) { return c >= 'A' && c <= 'Z'; }

bool ends_in_s(const char* text) {
    const size_t n = std::strlen(text);
    return n > 0 && (text[n - 1] == 's' || text[n - 1] == 'S');
}

// A noun of the dictionary (the class it was found with).
bool dictionary_noun(const in_word& w) {
    return w.kind == 'W' && (w.cat_en == 'N' || w.cat_en == 'n' || w.cat_en == 'Z');
}

// The lexicographer class of a noun's most frequent sense is noun.group
// (the lexicon's letters Z and 0xA0): "category", "staff", "team", "family"
// take a verb in either number.
bool collective(const in_word& w) { return has(w, kLetterZ) && has(w, kLetterCyrSmallA); }

// The number a determiner asks of its noun: 0 one, 1 more than one, -1 none.
int determiner_number(const in_word& w) {
    static const char* const kOne[] = {"a", "an", "each", "every", "this", "that", "another"};
    static const char* const kMore[] = {"these", "those", "many", "several", "both", "few"};
    for (const char* t : kOne)
        if (same_text(w.text, t)) return 0;
    for (const char* t : kMore)
        if (same_text(w.text, t)) return 1;
    return -1;
}

bool possessive_determiner(const in_word& w) {
    static const char* const kWords[] = {"my", "your", "his", "her", "its", "our", "their"};
    for (const char* t : kWords)
        if (same_text(w.text, t)) return true;
    return false;
}

bool opening_mark(const in_word& w) {
    return w.kind == 'D' && w.text[0] != '\0' && std::strchr("\"'`([{", w.text[0]) != nullptr;
}

bool clause_mark(const in_word& w) {
    return w.kind == 'D' && (w.text[0] == ';' || w.text[0] == ':');
}

}  // namespace

WrittenNumber written_number(const in_word& w) {
    // A capital may mark a name, whose number the dictionary does not know
    // ("The Oilers", "Wales is", "England are"); at the start of a sentence
    // it hides whether the word is one.
    if (!dictionary_noun(w) || ascii_upper(w.text[0])) return WrittenNumber::kUnsure;
    const char* lemma = w.lemma != nullptr && w.lemma[0] != '\0' ? w.lemma : w.text;
    const bool own_lemma = same_text(lemma, w.text);
    // A plural the writer wrote: a form of another word, in -s ("trees",
    // "feet" and "data" are left to the writer).  Other words read as
    // plural ("news", "series", "business") may be either.
    if (w.number == 1)
        return !own_lemma && ends_in_s(w.text) ? WrittenNumber::kPlural : WrittenNumber::kUnsure;
    if (w.number != 0) return WrittenNumber::kUnsure;
    // A singular is the word itself; a form of another word read as one
    // ("feet" given the number of "my") is not.
    if (!own_lemma || ends_in_s(w.text) || collective(w)) return WrittenNumber::kUnsure;
    return WrittenNumber::kSingular;
}

WrittenNumber clause_subject(Match& m, int i) {
    in_word& s = m.at(i);
    WrittenNumber number = written_number(s);
    if (number == WrittenNumber::kUnsure) return number;
    const auto unsure = WrittenNumber::kUnsure;
    // The words of its phrase before it: determiners, possessives,
    // adjectives, nouns of a compound.
    bool counted = false;
    bool one_asked = false;
    int k = i - 1;
    for (; k > 0; --k) {
        in_word& w = m.at(k);
        const unsigned char c = w.cat;
        if (c == 'T' || c == 'L') {
            const int asks = determiner_number(w);
            if (asks == 0 && number == WrittenNumber::kPlural) return unsure;
            if (asks == 1 && number == WrittenNumber::kSingular) return unsure;
            if (asks == 0) one_asked = true;
        } else if (c == 'R') {
            if (!possessive_determiner(w)) return unsure;
        } else if (c == 'A' || c == 'a' || c == 'N') {
            // A verb form before the noun makes a phrase of its own
            // ("Building translators is").
            if (w.cat_en == 'G' || w.cat_en == 'E' || w.cat_en == 'V') return unsure;
        } else if (c == 'I' || c == 'H') {
            counted = true;
        } else {
            break;
        }
    }
    // A measure ("Six miles is a long way") may take either number.
    if (counted && number == WrittenNumber::kPlural) return unsure;
    // A noun in the singular form may be meant as a plural ("The fish are",
    // "The rest are", "Fresh fruit are"); a determiner that asks for one
    // says it is not ("A dog are").
    if (number == WrittenNumber::kSingular && !one_asked) return unsure;
    // The phrase opens its sentence, or the clause after ';' or ':'; only
    // opening quotes and brackets may stand before it.
    while (k > 0 && opening_mark(m.at(k))) --k;
    if (k > 0 && !clause_mark(m.at(k))) return unsure;
    return number;
}

}  // namespace grammar
