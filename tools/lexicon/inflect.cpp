// Regular English inflection.  Irregular forms come from WordNet's exception
// lists and win over these rules (see build.cpp).
#include <cstring>

#include "tools/lexicon/lexicon.h"

namespace lexicon {

namespace {

bool is_vowel(char c) { return std::strchr("aeiou", c) != nullptr && c != '\0'; }

bool ends_with(const std::string& s, const char* tail) {
    const size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// A letter that sounds as a vowel here: a e i o u, y after a consonant, but
// not the u of "qu".
bool vowel_at(const std::string& w, size_t i) {
    const char c = w[i];
    if (c == 'u' && i > 0 && w[i - 1] == 'q') return false;
    if (is_vowel(c)) return true;
    return c == 'y' && i > 0 && !is_vowel(w[i - 1]);
}

// Spoken syllables, roughly: groups of vowels, less a silent final e.
int syllables(const std::string& w) {
    int groups = 0;
    bool in_vowel = false;
    for (size_t i = 0; i < w.size(); ++i) {
        const bool v = vowel_at(w, i);
        if (v && !in_vowel) ++groups;
        in_vowel = v;
    }
    const size_t n = w.size();
    if (groups > 1 && n >= 3 && w[n - 1] == 'e' && !vowel_at(w, n - 2) &&
        !(w[n - 2] == 'l' && !vowel_at(w, n - 3)))
        --groups;
    return groups;
}

bool consonant_y(const std::string& w) {
    const size_t n = w.size();
    return n >= 2 && w[n - 1] == 'y' && !is_vowel(w[n - 2]);
}

bool sibilant(const std::string& w) {
    return ends_with(w, "s") || ends_with(w, "x") || ends_with(w, "z") || ends_with(w, "ch") ||
           ends_with(w, "sh");
}

std::string doubled(const std::string& w) { return w + w.back(); }

}  // namespace

bool doubles_final(const std::string& w) {
    const size_t n = w.size();
    if (n < 3) return false;
    const char last = w[n - 1];
    if (is_vowel(last) || std::strchr("wxy", last) != nullptr) return false;
    if (!vowel_at(w, n - 2) || w[n - 2] == 'y') return false;
    if (vowel_at(w, n - 3)) return false;
    return syllables(w) == 1;
}

bool compares_by_ending(const std::string& adj) {
    const int s = syllables(adj);
    return s == 1 || (s == 2 && (consonant_y(adj) || ends_with(adj, "ow") || ends_with(adj, "le") ||
                                 ends_with(adj, "er")));
}

std::string plural(const std::string& noun) {
    if (noun.empty()) return noun;
    if (ends_with(noun, "man") && noun.size() > 4 && !ends_with(noun, "human") &&
        !ends_with(noun, "shaman") && !ends_with(noun, "talisman"))
        return noun.substr(0, noun.size() - 3) + "men";
    if (sibilant(noun)) return noun + "es";
    if (consonant_y(noun)) return noun.substr(0, noun.size() - 1) + "ies";
    return noun + "s";
}

std::string third_person(const std::string& verb) {
    if (verb.empty()) return verb;
    if (sibilant(verb)) return verb + "es";
    if (consonant_y(verb)) return verb.substr(0, verb.size() - 1) + "ies";
    const size_t n = verb.size();
    if (verb[n - 1] == 'o' && n >= 2 && !is_vowel(verb[n - 2])) return verb + "es";
    return verb + "s";
}

namespace {

// An ending that starts with 'e' ("ed", "er", "est"): a final e takes it
// without its own e, a consonant before y turns the y into i, and a final
// consonant doubles where the stress asks for it.
std::string add_e_ending(const std::string& word, const char* ending) {
    if (word.empty()) return word;
    if (word.back() == 'e') return word + (ending + 1);
    if (consonant_y(word)) return word.substr(0, word.size() - 1) + "i" + ending;
    if (doubles_final(word)) return doubled(word) + ending;
    return word + ending;
}

}  // namespace

std::string past(const std::string& verb) { return add_e_ending(verb, "ed"); }

std::string ing_form(const std::string& verb) {
    if (verb.empty()) return verb;
    if (ends_with(verb, "ie")) return verb.substr(0, verb.size() - 2) + "ying";
    if (verb.back() == 'e' && verb.size() > 2 && !ends_with(verb, "ee") && !ends_with(verb, "ye") &&
        !ends_with(verb, "oe"))
        return verb.substr(0, verb.size() - 1) + "ing";
    if (doubles_final(verb)) return doubled(verb) + "ing";
    return verb + "ing";
}

std::string comparative(const std::string& adj) { return add_e_ending(adj, "er"); }

std::string superlative(const std::string& adj) { return add_e_ending(adj, "est"); }

}  // namespace lexicon
