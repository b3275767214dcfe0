// The pattern matcher and the tests it uses.
#include <algorithm>
#include <cstring>

#include "parser/parser.h"
#include "parser/pattern_text.h"
#include "text/codepage.h"

using namespace pattern_text;

// Returns 1 when the word's text equals `text` under ASCII case folding, or when its lemma equals
// `text` exactly, with case kept; a null word or text gives 0.
int16_t CParser::WordEquals(const in_word* word, const char* text) {
    if (word == nullptr || text == nullptr) return 0;
    if (ascii_equal_nocase(word->text, text)) return 1;
    if (word->lemma != nullptr && std::strcmp(word->lemma, text) == 0) return 1;
    return 0;
}

int16_t CParser::AllInSet(const char* set, const char* text) {
    if (set == nullptr || text == nullptr) return 0;
    return all_in(set, std::strlen(set), reinterpret_cast<const unsigned char*>(text),
                  std::strlen(text))
               ? 1
               : 0;
}

int16_t CParser::AnyInSet(const char* set, const char* text) {
    if (set == nullptr || text == nullptr) return 0;
    return any_in(set, std::strlen(set), reinterpret_cast<const unsigned char*>(text),
                  std::strlen(text))
               ? 1
               : 0;
}

// Tests the entry that `target_of` gives, not `entry` itself. An alternative holding ')' is first
// tried against that target's translation and then as a word; any other alternative is only tried
// as a word. Null alternatives are skipped, and n of 0 or less gives 0.
int16_t CParser::AlternativesMatch(const in_word* entry, const char* const* alts, int16_t n) {
    if (entry == nullptr || alts == nullptr) return 0;
    const in_word* t = target_of(entry);
    for (int k = 0; k < n; ++k) {
        const char* a = alts[k];
        if (a == nullptr) continue;
        if (std::strchr(a, ')') != nullptr && tran_contains(t, a)) return 1;
        if (WordEquals(t, a)) return 1;
    }
    return 0;
}

int16_t CParser::MatchAlternatives(int16_t index, const char* const* alts, int16_t n) {
    // An index outside the array gives 0, and so does a null slot, through the null test in
    // AlternativesMatch.
    if (index < 0 || index >= kParserArraySize) return 0;
    return AlternativesMatch(words[index], alts, n);
}

int16_t CParser::MatchAlternativesInSpan(int16_t start, int16_t length, const char* const* alts,
                                         int16_t n) {
    // Only the span's last entry is tested: start 3 and length 2 test entry 4.
    return MatchAlternatives(static_cast<int16_t>(start + length - 1), alts, n);
}

int16_t CParser::MatchWords(int16_t start, const char* pattern) {
    if (classes == nullptr) return 0;
    return MatchPattern(words, classes, start, word_count, pattern);
}

int16_t CParser::MatchGroups(int16_t start, const char* pattern) {
    if (group_classes == nullptr) return 0;
    return MatchPattern(groups, group_classes, start, group_count, pattern);
}

// Only the first byte of `ch` is tested.
int16_t CParser::IsRuLetter(const char* ch) {
    if (ch == nullptr) return 0;
    return isruoemalpha(static_cast<unsigned char>(*ch)) ? 1 : 0;
}

int16_t CParser::MatchPattern(in_word** array, const char* cls_text, int16_t start, int16_t count,
                              const char* pattern) {
    if (array == nullptr || cls_text == nullptr || pattern == nullptr || start < 0) return 0;
    const auto* cls = reinterpret_cast<const unsigned char*>(cls_text);
    // Entries and class bytes the match may use: below the count, inside
    // the array and inside the class string.
    const int limit = entry_limit(cls_text, count);

    // Walks the pattern one element at a time; each element consumes entries from `i`. The result
    // is the index of the last entry consumed, with 0 meaning no match.
    int i = start;
    bool negated = false;
    const char* p = pattern;
    while (*p != '\0') {
        // Every element, even a '~', needs a live entry at `i`, so a pattern longer than the
        // entries left fails instead of reading past them.
        if (i >= count || i >= kParserArraySize || array[i] == nullptr) return 0;
        const auto c = static_cast<unsigned char>(*p);

        if (c == '~') {
            // Negation holds only for the next element and is cleared after it. A second '~'
            // leaves it set rather than undoing it.
            negated = true;
            ++p;
            continue;
        }

        if (c == '[') {
            const char* q = p + 1;
            Letters letters;
            Alternatives alts;
            if (!read_letters(q, "]`!", letters)) return 0;
            if (!read_alternatives(q, alts)) return 0;
            p = *q != '\0' ? q + 1 : q;  // past the closing bracket
            const in_word* w = array[i];
            if (letters.len == 1 && letters.text[0] == '$') {
                ++i;  // any word; the negation stays for the next element
                continue;
            }
            const bool in_letters = letters.len > 0 && letters.has(w->cat);
            const bool alt_match = alts.n > 0 && AlternativesMatch(w, alts.ptr, alts.n);
            bool ok;
            // Without negation the entry needs a listed class if letters were given, and a
            // matching alternative if alternatives were given; "[]" accepts any entry. With
            // negation it must fail both tests.
            if (!negated)
                ok = (letters.len == 0 || in_letters) && (alts.n == 0 || alt_match);
            else
                ok = !in_letters && !alt_match;
            if (!ok) return 0;
            ++i;
            negated = false;
            continue;
        }

        if (c == '`' || c == '!') {
            char text[kMaxLiteralLen + 2];
            const char* after = nullptr;
            if (!read_quoted(p, text, kMaxLiteralLen, after)) return 0;
            const in_word* t = target_of(array[i]);
            // A backquoted literal is tested for word equality on the target entry; a '!' literal
            // is tested for presence in the target's translation.
            bool ok = c == '`' ? WordEquals(t, text) != 0 : tran_contains(t, text);
            if (negated) ok = !ok;
            if (!ok) return 0;
            p = after;
            ++i;
            negated = false;
            continue;
        }

        if (c == '@') {
            bool ok = is_flagged_noun(array[i]);
            if (negated) ok = !ok;
            if (!ok) return 0;
            ++p;
            ++i;
            negated = false;
            continue;
        }

        if (c == '<') {
            const char* q = p + 1;
            Letters letters;
            Alternatives alts;
            if (!read_letters(q, ">`!", letters)) return 0;
            if (*q == '\0') return 0;
            if (!read_alternatives(q, alts)) return 0;
            if (*q == '\0') return 0;
            Successor succ;
            if (!read_successor(q + 1, succ)) return 0;

            // The first occurrence of the successor from entry i on.
            int found = -1;
            if (succ.kind == Successor::kRun) {
                // The bound `k + succ.len <= limit` keeps the comparison of the class run inside
                // the usable class bytes.
                for (int k = i; k + succ.len <= limit; ++k) {
                    if (std::memcmp(cls + k, succ.text, static_cast<size_t>(succ.len)) == 0) {
                        found = k;
                        break;
                    }
                }
            } else {
                for (int k = i; k < limit; ++k) {
                    if (array[k] == nullptr) break;
                    if (succ.is_at(*this, array[k], cls[k])) {
                        found = k;
                        break;
                    }
                }
            }
            if (found < 0) return 0;
            const int used = succ.kind == Successor::kRun ? succ.len : 1;
            // Every entry from `i` through the end of the successor must be present, because the
            // gap tests below read these entries.
            for (int k = i; k < found + used; ++k)
                if (array[k] == nullptr) return 0;

            const int gap = found - i;
            // A successor found at `i` leaves an empty gap, which is allowed only without
            // negation.
            if (gap == 0) {
                if (negated) return 0;
            } else if (!(letters.len > 0 && letters.text[0] == '$')) {
                const bool all =
                    letters.len == 0 || all_in(letters.text, letters.len, cls + i, gap);
                const bool any = letters.len > 0 && any_in(letters.text, letters.len, cls + i, gap);
                const bool alt_match =
                    alts.n > 0 && AlternativesMatch(array[found - 1], alts.ptr, alts.n);
                bool ok;
                if (!negated)
                    ok = all && (alts.n == 0 || alt_match);
                else
                    ok = !any && !alt_match;
                if (!ok) return 0;
            }
            // Matching resumes after the successor: a two-byte run found at 5 makes `i` equal to
            // 7.
            i = found + used;
            negated = false;
            p = succ.after;
            continue;
        }

        // A class letter.
        bool ok = array[i]->cat == c;
        // A plain class letter must equal the entry's class byte exactly.
        if (negated) ok = !ok;
        if (!ok) return 0;
        ++p;
        ++i;
        negated = false;
    }
    // A pattern that used no entry, or only entry 0, is no match.
    if (i == start) return 0;
    // With start 2 and three single-entry elements, `i` ends at 5 and the result is 4, the last
    // entry matched.
    return static_cast<int16_t>(i - 1);
}
