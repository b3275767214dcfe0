// Readers of the pattern notation shared by the matcher and the templates.
// Internal to the parser.
#pragma once

#include <algorithm>
#include <cstring>

#include "parser/parser.h"
#include "words/gram_bits.h"

namespace pattern_text {

// The fourteen classes that "_N" stands for inside set and gap letters.
inline constexpr char kNounLikeClasses[] = "TANOMD?#\"()'[]";

// Membership of a byte in a text of known length (a zero byte is never a
// member).
inline bool has_byte(const char* set, size_t n, unsigned char c) {
    if (c == 0) return false;
    for (size_t k = 0; k < n; ++k)
        if (static_cast<unsigned char>(set[k]) == c) return true;
    return false;
}

// Membership in a NUL-terminated set (a zero byte is never a member).
inline bool in_set(unsigned char c, const char* set) { return has_byte(set, std::strlen(set), c); }

inline bool all_in(const char* set, size_t n, const unsigned char* text, size_t len) {
    for (size_t k = 0; k < len; ++k)
        if (!has_byte(set, n, text[k])) return false;
    return true;
}

inline bool any_in(const char* set, size_t n, const unsigned char* text, size_t len) {
    for (size_t k = 0; k < len; ++k)
        if (has_byte(set, n, text[k])) return true;
    return false;
}

// A byte with A to Z folded to lower case, as literals are compared.
inline unsigned char fold(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c;
}

inline bool ascii_equal_nocase(const char* a, const char* b) {
    for (;; ++a, ++b) {
        const unsigned char x = fold(static_cast<unsigned char>(*a));
        const unsigned char y = fold(static_cast<unsigned char>(*b));
        if (x != y) return false;
        if (x == 0) return true;
    }
}

// The entries and class bytes a match (its gaps) may use: below `count`,
// inside the word array and inside the class string `cls` (not null).
inline int entry_limit(const char* cls, int count) {
    return std::min<int>(
        {count, kParserArraySize - 1, static_cast<int>(strnlen(cls, kClassStringSize))});
}

// The word that literal and label tests look at: a group record's head.
inline const in_word* target_of(const in_word* w) {
    return w != nullptr && w->head != nullptr ? w->head : w;
}
inline in_word* target_of(in_word* w) { return w != nullptr && w->head != nullptr ? w->head : w; }

// A label (already followed by ')') within the word's translation text.
inline bool tran_contains(const in_word* w, const char* label) {
    return w != nullptr && w->tran != nullptr && std::strstr(w->tran, label) != nullptr;
}

// '@': a noun with the mark on either side.
inline bool is_flagged_noun(const in_word* w) {
    return w != nullptr && w->cat == 'N' &&
           (gram_bits::has(w->gram_en, gram_bits::kAtMark) ||
            gram_bits::has(w->gram_ru, gram_bits::kAtMark));
}

struct Letters {
    char text[kMaxSetLetters + 1] = {};
    int len = 0;
    bool has(unsigned char c) const { return has_byte(text, static_cast<size_t>(len), c); }
};

// Reads set or gap letters from q up to one of `stops` or the end, with "_N"
// expanded; q is left on the stopping character.  False when they do not fit.
inline bool read_letters(const char*& q, const char* stops, Letters& out) {
    out.len = 0;
    while (*q != '\0' && std::strchr(stops, *q) == nullptr) {
        if (q[0] == '_' && q[1] == 'N') {
            const int n = static_cast<int>(sizeof kNounLikeClasses - 1);
            if (out.len + n > kMaxSetLetters) return false;
            std::memcpy(out.text + out.len, kNounLikeClasses, n);
            out.len += n;
            q += 2;
            continue;
        }
        if (out.len + 1 > kMaxSetLetters) return false;
        out.text[out.len++] = *q++;
    }
    out.text[out.len] = '\0';
    return true;
}

struct Alternatives {
    char text[kMaxAlternatives][kMaxAlternativeLen + 1] = {};
    const char* ptr[kMaxAlternatives] = {};
    int16_t n = 0;
};

// Reads up to ten `literal` / !label! items from q, each followed by one
// separator byte that is skipped unread; q is left where reading stopped.
// Label items are stored with ')' appended.  False when an item runs to the
// end of the pattern or does not fit.
inline bool read_alternatives(const char*& q, Alternatives& out) {
    out.n = 0;
    while (out.n < kMaxAlternatives && (*q == '`' || *q == '!')) {
        const char mark = *q;
        const char* s = q + 1;
        const char* e = std::strchr(s, mark);
        if (e == nullptr) return false;
        const size_t len = static_cast<size_t>(e - s);
        const size_t need = len + (mark == '!' ? 1 : 0);
        if (need > static_cast<size_t>(kMaxAlternativeLen)) return false;
        char* t = out.text[out.n];
        std::memcpy(t, s, len);
        if (mark == '!') t[len] = ')';
        t[need] = '\0';
        out.ptr[out.n] = t;
        ++out.n;
        q = e + 1;
        if (*q != '\0') ++q;  // the separator
    }
    return true;
}

// Reads a `literal` or !label! element starting at p (on its opening mark)
// into text (a label gets ')' appended).  An unclosed element runs to the
// end.  `after` is set past the element.  False when it does not fit.
inline bool read_quoted(const char* p, char* text, size_t max_len, const char*& after) {
    const char mark = *p;
    const char* s = p + 1;
    const char* e = std::strchr(s, mark);
    const size_t len = e != nullptr ? static_cast<size_t>(e - s) : std::strlen(s);
    if (len > max_len) return false;
    std::memcpy(text, s, len);
    size_t n = len;
    if (mark == '!') text[n++] = ')';
    text[n] = '\0';
    after = e != nullptr ? e + 1 : s + len;
    return true;
}

// The successor of a gap: a bracketed element standing for one word, or a
// run of class bytes standing for as many words.
struct Successor {
    enum Kind { kSet, kLiteral, kLabel, kRun } kind = kRun;
    char text[kMaxRunLen + 2] = {};
    int len = 0;                  // bytes of text (without a label's ')')
    const char* after = nullptr;  // the pattern after the successor
    const char* close = nullptr;  // a bracketed successor's closing mark

    // Whether entry (record w, class byte c) is this bracketed successor.
    bool is_at(CParser& parser, const in_word* w, unsigned char c) const {
        switch (kind) {
            case kSet:
                return has_byte(text, static_cast<size_t>(len), c);
            case kLiteral:
                return parser.WordEquals(target_of(w), text) != 0;
            case kLabel:
                return tran_contains(target_of(w), text);
            default:
                return false;
        }
    }
};

// Reads the successor that starts at s (the character after a gap's '>').
// False when a bracketed successor is not closed or an element does not fit.
inline bool read_successor(const char* s, Successor& out) {
    if (*s == '[' || *s == '`' || *s == '!') {
        const char* b = s + 1;
        const char* e = std::strpbrk(b, "]`!");
        if (e == nullptr) return false;
        const size_t len = static_cast<size_t>(e - b);
        out.kind = *e == ']'   ? Successor::kSet
                   : *e == '`' ? Successor::kLiteral
                               : Successor::kLabel;
        if (len + (out.kind == Successor::kLabel ? 1 : 0) > static_cast<size_t>(kMaxSuccessorLen))
            return false;
        std::memcpy(out.text, b, len);
        size_t n = len;
        if (out.kind == Successor::kLabel) out.text[n++] = ')';
        out.text[n] = '\0';
        out.len = static_cast<int>(len);
        out.close = e;
        out.after = e + 1;
        return true;
    }
    const size_t len = std::strcspn(s, "`~<[!");
    if (len > static_cast<size_t>(kMaxRunLen)) return false;
    out.kind = Successor::kRun;
    std::memcpy(out.text, s, len);
    out.text[len] = '\0';
    out.len = static_cast<int>(len);
    out.after = s + len;
    out.close = nullptr;
    return true;
}

}  // namespace pattern_text
