// Small tests and writes that the coded actions of a rule pass share.
//
// Words are mostly passed by pointer: a null pointer stands for "no word" (a
// neighbour beyond either end of the word array, or the queue successor of
// the last record).  Every test on a null word is false, its class is 0, and
// every write to it does nothing.  The reads of the translation buffer take
// a word that is there, by reference.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "gener/tran_text.h"
#include "parser/parser.h"
#include "parser/rule_index.h"
#include "parser/rule_walk.h"
#include "parser/settling.h"
#include "text/util.h"
#include "words/in_word.h"

namespace ruleact {

inline unsigned char ascii_lower(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

// `s` with A to Z made lower case, written to `buf` (room for s.size()
// bytes): the key under which the row indexes keep a text.
inline std::string_view fold_into(std::string_view s, char* buf) {
    for (size_t i = 0; i < s.size(); ++i)
        buf[i] = static_cast<char>(ascii_lower(static_cast<unsigned char>(s[i])));
    return std::string_view(buf, s.size());
}

// Class letter of the word, 0 for no word.
inline unsigned char cat(const in_word* w) { return w != nullptr ? w->cat : 0; }

inline void set_cat(in_word* w, unsigned char c) {
    if (w != nullptr) w->cat = c;
}

// The class is one of the bytes of `set`.
inline bool cat_in(const in_word* w, const char* set) {
    if (w == nullptr || w->cat == 0) return false;
    // Sets are short literals: read in place, not through a call.
    for (const char* s = set; *s != '\0'; ++s)
        if (static_cast<unsigned char>(*s) == w->cat) return true;
    return false;
}

// A word of a no-translate span written "{~=...~}": the tokeniser gave it its
// transcription as translation, which it keeps through the rule pass.
inline bool keeps_transcription(const in_word* w) {
    return w != nullptr && w->cat == '#' && w->mark == '=' && w->state == 3 &&
           w->tran == w->tranbuf && w->tranbuf[0] != '\0';
}

// The word after w in the sentence queue, or null.
inline in_word* succ(const in_word* w) { return w != nullptr ? w->next_word() : nullptr; }

// The text, held to its buffer.
inline size_t text_length(const in_word& w) { return ::strnlen(w.text, sizeof w.text); }

// The text equals the `n` characters at `alt`, ASCII letters in either case.
inline bool text_equals(const in_word* w, const char* alt, size_t n) {
    if (w == nullptr || alt == nullptr) return false;
    // Most texts differ in the first letter: no need to measure them.
    if (n != 0 && ascii_lower(static_cast<unsigned char>(w->text[0])) !=
                      ascii_lower(static_cast<unsigned char>(alt[0])))
        return false;
    if (text_length(*w) != n) return false;
    for (size_t k = 0; k < n; ++k)
        if (ascii_lower(static_cast<unsigned char>(w->text[k])) !=
            ascii_lower(static_cast<unsigned char>(alt[k])))
            return false;
    return true;
}

// The output writes the word as it came, not a translation: it was not
// found, or its look-up failed.
inline bool written_as_source(const in_word& w) { return w.state <= 1 || w.state == 255; }

// Ends the source text after `n` characters.
inline void cut_text(in_word& w, size_t n) {
    if (n < text_length(w)) {
        w.text[n] = '\0';
        w.len = static_cast<int16_t>(n);
    }
}

// The text equals `literal`, ASCII letters in either case.
inline bool is(const in_word* w, const char* literal) {
    return literal != nullptr && text_equals(w, literal, std::strlen(literal));
}

// The text equals one of the '|'-separated alternatives of `list`.
inline bool is_one_of(const in_word* w, const char* list) {
    if (w == nullptr || list == nullptr) return false;
    const char* alt = list;
    while (*alt != '\0') {
        const char* end = alt;
        while (*end != '\0' && *end != '|') ++end;
        if (text_equals(w, alt, static_cast<size_t>(end - alt))) return true;
        if (*end == '\0') break;
        alt = end + 1;
    }
    return false;
}

// The first in_word::len characters of the text end with `ending`; case
// counts.  The length is held to the text buffer.
inline bool ends_with(const in_word* w, const char* ending) {
    if (w == nullptr || ending == nullptr) return false;
    int16_t len = w->len;
    constexpr auto most = static_cast<int16_t>(sizeof w->text - 1);
    if (len > most) len = most;
    // As isflex compares, inline: a literal ending's length is known here.
    const size_t e = std::strlen(ending);
    return e != 0 && len >= 0 && static_cast<size_t>(len) >= e &&
           std::memcmp(w->text + len - e, ending, e) == 0;
}

// The translation text holds the character.
inline bool tran_has(const in_word* w, char c) {
    return w != nullptr && w->tran != nullptr && c != '\0' && std::strchr(w->tran, c) != nullptr;
}

// The text begins with an upper-case letter A to Z.
inline bool capitalised(const in_word* w) {
    return w != nullptr && w->text[0] >= 'A' && w->text[0] <= 'Z';
}

// The text begins with an upper-case letter followed by a lower-case one.
inline bool upper_then_lower(const in_word* w) {
    return capitalised(w) && w->text[1] >= 'a' && w->text[1] <= 'z';
}

// Puts `text` in front of the word's pretext, cut to the pretext buffer.
inline void prefix_pretext(in_word* w, const char* text) {
    if (w != nullptr && text != nullptr) insfst(w->pretext, text, sizeof w->pretext);
}

// The translation text becomes `text`, cut to the word's own buffer.
inline void set_tran(in_word* w, const char* text) {
    if (w == nullptr || text == nullptr) return;
    std::strncpy(w->tranbuf, text, sizeof w->tranbuf - 1);
    w->tranbuf[sizeof w->tranbuf - 1] = '\0';
    w->tran = w->tranbuf;
}

// The meaning a rule reads in the word ("pull ... out" is "withdraw"): it
// becomes the translation the later passes see, and the word is written back
// as the writer wrote it.  A different verb would need forms the generator
// does not know ("withdrew"), and the particle stays in the sentence.
inline void set_meaning(in_word* w, const char* text) {
    if (w == nullptr || text == nullptr) return;
    set_tran(w, text);
    w->meaning_only = 1;
}

// Ends the translation text after `n` characters; a shorter text stays.
inline void cut_tran(in_word* w, size_t n) {
    if (w != nullptr && w->tran != nullptr && std::strlen(w->tran) > n) w->tran[n] = '\0';
}

// The first part of a split contraction: the translation keeps its first
// `keep` characters, or becomes `becomes` when that is given.  A word written
// as it came gets the same first part as its source text (its capital kept),
// so that the part linked in after it is not written twice ("we'll will").
inline void keep_first_part(in_word* w, size_t keep, const char* becomes) {
    if (w == nullptr) return;
    if (becomes != nullptr)
        set_tran(w, becomes);
    else
        cut_tran(w, keep);
    if (!written_as_source(*w)) return;
    if (becomes == nullptr) {
        cut_text(*w, keep);
        return;
    }
    const bool capital = w->text[0] >= 'A' && w->text[0] <= 'Z';
    std::strncpy(w->text, becomes, sizeof w->text - 1);
    w->text[sizeof w->text - 1] = '\0';
    if (capital && w->text[0] >= 'a' && w->text[0] <= 'z')
        w->text[0] = static_cast<char>(w->text[0] - 'a' + 'A');
    w->len = static_cast<int16_t>(text_length(*w));
}

// A noun and the "'s" split off it: the noun's texts lose that ending.
inline void drop_s_ending(in_word* w) {
    if (w == nullptr) return;
    if (w->tran != nullptr) {
        trantext::cut_at_digit(w->tran);  // "dog's0": the text before its markers
        const size_t n = std::strlen(w->tran);
        if (n >= 2 && w->tran[n - 2] == '\'' &&
            ascii_lower(static_cast<unsigned char>(w->tran[n - 1])) == 's')
            w->tran[n - 2] = '\0';
    }
    if (written_as_source(*w) && text_length(*w) >= 2) cut_text(*w, text_length(*w) - 2);
}

// The translation buffer `tranbuf` as far as its first zero byte (or its
// size).
inline size_t buffer_length(const in_word& w) { return ::strnlen(w.tranbuf, sizeof w.tranbuf); }

inline bool buffer_has(const in_word& w, char c) {
    return std::memchr(w.tranbuf, c, buffer_length(w)) != nullptr;
}

inline bool buffer_has(const in_word& w, const char* text) {
    const size_t n = buffer_length(w), k = std::strlen(text);
    for (size_t i = 0; i + k <= n; ++i)
        if (std::memcmp(w.tranbuf + i, text, k) == 0) return true;
    return false;
}

// A marker letter of the sense text counts when the buffer does not begin
// with a letter A to Z or a to z and the character before the marker's last
// occurrence is not 'W' (the start of a word-by-word part).
inline bool marker_counts(const in_word& w, char marker) {
    const size_t n = buffer_length(w);
    if (n == 0) return false;
    const char c0 = w.tranbuf[0];
    if ((c0 >= 'A' && c0 <= 'Z') || (c0 >= 'a' && c0 <= 'z')) return false;
    for (size_t i = n; i-- > 0;)
        if (w.tranbuf[i] == marker) return i == 0 || w.tranbuf[i - 1] != 'W';
    return false;
}

// The class of an unknown capitalised word (a name).
inline constexpr unsigned char kNameClass = 0x89;

// A name: the name class, to be looked up again.
inline void make_name(in_word* w) {
    if (w == nullptr) return;
    w->cat = kNameClass;
    w->state = 0;
}

// The second character of the text is an upper-case (lower-case) letter A
// to Z (a to z).
inline bool second_upper(const in_word* w) {
    return w != nullptr && w->text[0] != '\0' && w->text[1] >= 'A' && w->text[1] <= 'Z';
}
inline bool second_lower(const in_word* w) {
    return w != nullptr && w->text[0] != '\0' && w->text[1] >= 'a' && w->text[1] <= 'z';
}

// The tense, -1 for no word.
inline int tense_of(const in_word* w) { return w != nullptr ? w->tense : -1; }

// Index of the first entry k, from <= k < to, whose class is c; `to` when
// there is none.
inline int first_of_class(CParser& p, int from, int to, unsigned char c) {
    for (int k = from < 0 ? 0 : from; k < to; ++k)
        if (cat(p.WordAt(k)) == c) return k;
    return to;
}

// The words of a match, taken when the action starts: f is the first
// matched word (entry s), l the last (entry e) and bl the word before the
// last (entry e - 1).  The others are read from the word array as it stands
// when asked for.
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

    in_word* entry(int k) const { return p.WordAt(k); }
    in_word* second() const { return p.WordAt(s + 1); }
    in_word* after_last() const { return p.WordAt(e + 1); }
};

// A rebuild of the word array would leave everything as it stands: the
// array holds the queue's records in order (as many as it has room for),
// none of them blank; the class string is their classes; nothing is marked
// changed; and the phrase parser's settling of each word would change
// nothing.  False when in doubt.
inline bool array_in_step(const CParser& p) {
    if (p.sentence == nullptr || p.classes == nullptr || p.changed != 0) return false;
    const int n = p.word_count;
    if (n < 0 || n > kMaxSentenceWords || p.words[n] != nullptr || p.classes[n] != '\0')
        return false;
    if (n == 0) return p.sentence[0] == nullptr;
    in_word* const* words = p.words;
    const auto* classes = reinterpret_cast<const unsigned char*>(p.classes);
    if (as_word(p.sentence[0]) != words[0]) return false;
    for (int k = 0; k < n; ++k) {
        const in_word* w = words[k];
        const unsigned char c = w->cat;
        // words[n] is null: the last record ends the queue, unless the
        // array is full.
        if (classes[k] != c) return false;
        if (w->next_word() != words[k + 1] && (k + 1 < n || n != kMaxSentenceWords)) return false;
        const uint8_t step = settling::kRebuildStep[c];
        if (step != settling::kRead && !settling::settled(w, c, step)) [[unlikely]]
            return false;
    }
    return true;
}

// Rebuilds the word array, unless the rebuild would change nothing; either
// way what was worked out from the array before is not used again.
inline void refresh(CParser& p) {
    if (array_in_step(p))
        WordArrayChanged();
    else
        p.RefreshWords();
}

// Rebuilds the word array and ends the action with `step`.
inline WalkStep rebuilt(CParser& p, WalkStep step = WalkStep::Resume()) {
    refresh(p);
    return step;
}

// Ends an action whose path wrote nothing a match reads (no class, text,
// lemma, head, translation or w20 bit of a word, no entry of the array or
// the class string) and asked for no rebuild: the walk keeps what its index
// worked out before it (CParser::index_unchanged).
inline WalkStep untouched(CParser& p, WalkStep step) {
    p.index_unchanged = true;
    return step;
}

// Ends an action that asks for a rebuild, given whether its path wrote
// anything a match reads.  When it wrote nothing and a rebuild would leave
// the array as it stands, the rebuild is a no-op and what the index knew
// holds; otherwise as rebuilt().
inline WalkStep rebuilt_if(CParser& p, bool wrote, WalkStep step = WalkStep::Resume()) {
    if (!wrote && array_in_step(p)) return untouched(p, step);
    return rebuilt(p, step);
}

// The classes and w20 bits of the words an action may write in passing (a
// class chosen only when a long list of tests holds), taken as it begins:
// its end compares them instead of following every branch.  The action
// names every word it may write a class or a w20 bit of (at most five; a
// null word takes no write); what else a path writes of what a match reads,
// it says itself.
class WordWatch {
  public:
    explicit WordWatch(const in_word* a, const in_word* b = nullptr, const in_word* c = nullptr,
                       const in_word* d = nullptr, const in_word* e = nullptr)
        : word_{a, b, c, d, e} {
        for (size_t k = 0; k < word_.size(); ++k)
            if (const in_word* w = word_[k]) {
                cat_[k] = w->cat;
                w20_[k] = w->gram_en.w20;
                w20_ru_[k] = w->gram_ru.w20;
            }
    }
    // Whether every watched word's class and w20 bits are as they were.
    bool same() const {
        for (size_t k = 0; k < word_.size(); ++k)
            if (const in_word* w = word_[k])
                if (w->cat != cat_[k] || w->gram_en.w20 != w20_[k] || w->gram_ru.w20 != w20_ru_[k])
                    return false;
        return true;
    }

  private:
    std::array<const in_word*, 5> word_;
    std::array<unsigned char, 5> cat_{};
    std::array<uint32_t, 5> w20_{}, w20_ru_{};
};

// rebuilt_if for a path that may have written classes and w20 bits of the
// watched words and, where `wrote` says so, anything else a match reads.
inline WalkStep rebuilt_if(CParser& p, const WordWatch& watch, bool wrote = false,
                           WalkStep step = WalkStep::Resume()) {
    return rebuilt_if(p, wrote || !watch.same(), step);
}
inline WalkStep rebuilt_if(CParser& p, const WordWatch& watch, WalkStep step) {
    return rebuilt_if(p, watch, false, step);
}

// untouched() for a path without a rebuild that may have written classes
// and w20 bits of the watched words and nothing else a match reads.
inline WalkStep untouched_if(CParser& p, const WordWatch& watch, WalkStep step) {
    if (watch.same()) p.index_unchanged = true;
    return step;
}

}  // namespace ruleact
