// CDeFinder::HandleWc: applies a matched word combination.  Either the
// matched words take the parts of a word-by-word translation in turn
// ("*W..." / "*w..."), or they become one record, the first word.  A gap
// word is never lost: it is a record of its own again, or, in one record,
// part of its text and translation.
#include <cstdlib>
#include <cstring>

#include "app/engine.h"
#include "app/settings.h"
#include "finder/finder.h"
#include "text/codepage.h"
#include "words/attrib.h"

namespace {

// The classes ъ and ш: a part's record whose cat0 is one of them keeps it.
constexpr unsigned char kClassCyrHardSign = 0xEA;
constexpr unsigned char kClassCyrSmallSha = 0xE8;

bool is_part_class(unsigned char c) { return (c >= 'A' && c <= 'Z') || c == '#'; }

bool ends_part(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || c == ' ' || c == '~' || c == '#' || c == '\\' || c == '/' ||
           c == ';' || c == '&' || c == 0;
}

void release(in_word* r) {
    free_wrd(r);
    free_record(r);
}

// How many words the text holds, blank-separated.
size_t words_in(const char* text) {
    size_t n = 0;
    for (const char* c = text; *c != '\0'; ++c)
        if (*c != ' ' && (c == text || c[-1] == ' ')) ++n;
    return n;
}

// Keeps the glue bytes of `glue` inside w, before or after its word `word`.
void glue_inside(in_word* w, const char* glue, size_t word, bool after) {
    for (const char* c = glue; *c != '\0'; ++c)
        if (static_cast<unsigned char>(*c) == kGlueByte) glue_inside_add(*w, word, after);
}

// Releases the records after `before` up to (not including) stop or the
// gap word, appending their texts, each after a blank, to w's text; w's len
// then reaches from its pos to the end of the last one (never beyond its
// text, which is cut at its field's end).  The glue around each word stays
// beside it, inside w (glue_inside).
void join_into(QUE** sentence, in_word* w, in_word* before, in_word* stop, const in_word* gap) {
    in_word* r = before->next_word();
    int end = w->pos + w->len;
    while (r != nullptr && r != stop && r != gap) {
        in_word* next = r->next_word();
        const size_t words = words_in(w->text);
        if (words > 0 && w->glue_post[0] != '\0') {
            // The glue after w's own words stays there.
            glue_inside(w, w->glue_post, words - 1, true);
            char* kept = w->glue_post;
            for (const char* c = w->glue_post; *c != '\0'; ++c)
                if (static_cast<unsigned char>(*c) != kGlueByte) *kept++ = *c;
            *kept = '\0';
        }
        glue_inside(w, r->glue_pre, words, false);
        finder_append(w->text, " ", sizeof w->text);
        finder_append(w->text, r->text, sizeof w->text);
        glue_inside(w, r->glue_post, words_in(w->text) - 1, true);
        end = r->pos + r->len;
        before->que.next = r->que.next;
        if (sentence != nullptr && sentence[1] == &r->que) sentence[1] = &before->que;
        release(r);
        r = next;
    }
    int len = end - w->pos;
    const int text_len = static_cast<int>(std::strlen(w->text));
    if (len < w->len || len > text_len) len = text_len;
    w->len = static_cast<int16_t>(len);
}

// Links the gap word back where it stood among the records from w up to
// (not including) stop, by its position in the line.  Returns how many of
// them stand before it.
int link_in_place(QUE** sentence, in_word* w, in_word* stop, in_word* gap) {
    in_word* after = w;
    int before = 1;
    for (in_word* r = w->next_word(); r != nullptr && r != stop && r->pos < gap->pos;
         r = r->next_word()) {
        after = r;
        ++before;
    }
    finder_link_after(sentence, after, gap);
    return before;
}

// Puts the gap word's text into a translation after its first `count`
// words: at the blank that ends them, or else where its first text ends
// (before another meaning, alternative, group or variant).
void put_gap_word(char* tran, size_t size, const char* word, int count) {
    size_t at = 0;
    int blanks = 0;
    for (; tran[at]; ++at) {
        const unsigned char c = static_cast<unsigned char>(tran[at]);
        if (c == ' ' && ++blanks == count) break;
        if (c == ';' || c == '/' || c == '\\' || c == '#' || c == '{' || c == '[' ||
            (at > 0 && c >= 'A' && c <= 'Z'))
            break;
    }
    const size_t len = std::strlen(tran);
    const size_t add = std::strlen(word) + 1;
    if (len + add >= size) return;  // no room: the joined text still holds it
    std::memmove(tran + at + add, tran + at, len - at + 1);
    tran[at] = ' ';
    // In small letters: a capital would begin a variant of its own; the
    // writer's capitals come back from the joined text.
    for (size_t k = 0; k + 1 < add; ++k)
        tran[at + 1 + k] = static_cast<char>(tooemlower(static_cast<unsigned char>(word[k])));
}

// The record before x in the sentence, or null.
in_word* word_before(QUE** sentence, const in_word* x) {
    for (QUE* q = sentence ? sentence[0] : nullptr; q != nullptr; q = q->next) {
        if (q->next == &x->que) return as_word(q);
    }
    return nullptr;
}

// One part of a word-by-word translation: its class, its text, and the
// character that ended it (' ', '~', '&', ';', '/', '\', or 0 at the end).
struct Part {
    unsigned char cls = 'w';
    char text[kTranBufSize];
    char term = 0;
};

// Reads the part that begins at *q and moves *q past it, and past the
// blank, '~' or '&' that ends it.  A capital or '#' in front gives the
// part's class, except right after a blank; without one the class is 'w'.
// A '#' part runs to the next '#'; any other to a capital or a mark that
// ends a part, a bracketed group read whole.  The text is cut to the part's
// buffer.
void read_part(const char** at, bool after_blank, Part* part) {
    const char* q = *at;
    if (!after_blank && is_part_class(static_cast<unsigned char>(*q)))
        part->cls = static_cast<unsigned char>(*q++);
    char* text = part->text;
    const size_t size = sizeof part->text;
    size_t n = 0;
    if (part->cls == '#') {
        while (*q && *q != '#') {
            if (n + 1 < size) text[n++] = *q;
            ++q;
        }
        if (*q == '#') ++q;
    } else {
        bool first = true;
        while (*q) {
            const unsigned char ch = static_cast<unsigned char>(*q);
            if (ch == '{' || ch == '[') {
                const char* close = std::strchr(q, ch == '{' ? '}' : ']');
                const char* to = close ? close + 1 : q + std::strlen(q);
                while (q < to) {
                    if (n + 1 < size) text[n++] = *q;
                    ++q;
                }
                first = false;
                continue;
            }
            if (!first && ends_part(ch)) break;
            if (first && ch != 0 && ends_part(ch) && !(ch >= 'A' && ch <= 'Z')) break;
            if (n + 1 < size) text[n++] = *q;
            ++q;
            first = false;
        }
    }
    part->term = *q;
    text[n] = 0;
    // Letters that run to the end of the part are its translation, in
    // Latin letters as in Cyrillic: syntax letters stand before a
    // translation, and within a part nothing can follow them (a blank ends
    // the part).  A blank in front says there are none.
    if (ext_syn_takes_all(text) && n + 1 < size) {
        std::memmove(text + 1, text, n + 1);
        text[0] = ' ';
    }
    if (part->term == ' ' || part->term == '~' || part->term == '&') ++q;
    *at = q;
}

// The first word's class and numbers before the parts are given out: the
// class of each part is corrected by them (WcMorphCorr).
struct FirstWord {
    unsigned char cat;
    uint8_t number;
    uint8_t b1;
    uint8_t b2;
};

FirstWord first_word_of(const in_word* w) {
    const bool xy = w->cat == 'X' || w->cat == 'Y';
    return FirstWord{w->cat, w->number, xy ? w->number : uint8_t{0}, xy ? w->tense : uint8_t{0}};
}

// A word-by-word translation ("*W..." or "*w...") given out to the matched
// records: each takes the next part in turn, from the first word on (for
// "*w" from the word after it, the first word kept as it is).  A part with
// no matched record left gets a new record; matched records left when the
// parts run out join the first word.  A '~' before the parts or after one
// puts the gap word back there; a gap word no part placed goes back where
// it stood.
class WordByWord {
  public:
    WordByWord(CDeFinder& finder, in_word* w, in_word** prev, in_word* end, in_word* gap,
               bool first_kept)
        : finder_(finder),
          sentence_(finder.sentence),
          w_(w),
          prev_(prev),
          end_(end),
          gap_(gap),
          first_(first_word_of(w)),
          rec_(first_kept ? w->next_word() : w),
          prev_rec_(first_kept ? w : *prev) {}

    // Gives out the parts that begin at q and places the text after them;
    // returns the record the look-up goes on from.
    in_word* GiveOut(const char* q) {
        if (*q == '~') {
            ++q;
            if (gap_ != nullptr) GapBeforeParts();
        }
        char stop = 0;
        if (!TakeParts(&q, &stop)) {
            // No record could be made for a part.
            if (handled_ != nullptr) {
                if (in_word* after = handled_->next_word()) after->state = 255;
            }
        } else if (handled_ != nullptr && rec_ != nullptr && rec_ != end_ && rec_->spacing != '*' &&
                   handled_->next_word() == rec_) {
            // Matched records left over join the first word.
            join_into(sentence_, w_, handled_, end_, gap_);
        }
        if (stop != 0 && *q == stop) PlaceTail(stop, q + 1);
        if (gap_ == nullptr) {
            *prev_ = handled_ ? handled_ : w_;
            return end_;
        }
        if (!gap_back_) link_in_place(sentence_, w_, end_, gap_);
        // The look-up goes on from the gap word.
        *prev_ = word_before(sentence_, gap_);
        return gap_;
    }

  private:
    // Gives each part from *q on to its record, up to the end of the text
    // or the '/', ';' or '\' after the parts (then in *stop; *q is left
    // there).  False when no record could be made for a part.
    bool TakeParts(const char** q, char* stop) {
        bool after_blank = false;
        for (;;) {
            if (**q == 0 || **q == '/' || **q == ';' || **q == '\\') {
                *stop = **q;
                return true;
            }
            Part part;
            read_part(q, after_blank, &part);
            after_blank = part.term == ' ';
            in_word* r = RecordFor(part.cls);
            if (r == nullptr) return false;
            Take(r, &part);
            if (part.term == '~' && gap_ != nullptr && !gap_back_) GapAfter(r);
            if (part.term == ';') {
                *stop = ';';
                return true;
            }
        }
    }

    void GapBeforeParts() {
        if (*prev_ != nullptr) {
            finder_link_after(sentence_, *prev_, gap_);
        } else if (sentence_ != nullptr) {
            gap_->que.next = sentence_[0];
            sentence_[0] = &gap_->que;
        }
        gap_back_ = true;
    }

    // The record that takes a part of class cls: the next matched one, else
    // a new one after the last record that took a part; null when none can
    // be made.
    in_word* RecordFor(unsigned char cls) {
        if (rec_ != nullptr && rec_ != end_ && rec_->spacing != '*') return rec_;
        in_word* r = enque_word(nullptr, cls, nullptr);
        if (r == nullptr) return nullptr;
        r->mark = 'w';
        r->state = 2;
        r->pos = handled_ ? handled_->pos : w_->pos;
        in_word* after = handled_ ? handled_ : (prev_rec_ ? prev_rec_ : w_);
        finder_link_after(sentence_, after, r);
        return r;
    }

    // Record r takes the part: its grammar and translation, its class
    // corrected by the first word's, its place among the parts.
    void Take(in_word* r, Part* part) {
        r->state = 2;
        r->tranbuf[0] = 0;
        r->tran = r->tranbuf;
        finder_.GetGram(part->text, r, part->cls, 0);
        if (part->cls == '#') {
            finder_copy(r->text, r->tranbuf, sizeof r->text);
            r->len = static_cast<int16_t>(std::strlen(r->text));
        }
        r->cat = finder_.WcMorphCorr(part->cls, r, first_.cat, first_.number, first_.b1, first_.b2);
        r->que.id = part_no_++;
        if (r->mark == 0) r->mark = 'w';
        if (r->cat0 != kClassCyrHardSign && r->cat0 != kClassCyrSmallSha) r->cat0 = r->cat;
        handled_ = r;
        rec_ = r->next_word();
    }

    void GapAfter(in_word* r) {
        finder_link_after(sentence_, r, gap_);
        gap_->que.id = part_no_++;
        gap_back_ = true;
        handled_ = r;
        rec_ = gap_->next_word();
    }

    // The text after the final '/', ';' or '\': after ';' a further
    // meaning of the last part, after '/' an alternative to the first
    // word's translation, after '\' the first word's lemma.  A bracketed
    // group in front of it is left out.
    void PlaceTail(char stop, const char* rest) {
        if (stop == '\\' && *rest == '\\') ++rest;
        if (*rest == '{') {
            const char* close = std::strchr(rest, '}');
            rest = close ? close + 1 : rest + std::strlen(rest);
        }
        if (stop == ';' && handled_ != nullptr) {
            finder_append(handled_->tranbuf, ";", sizeof handled_->tranbuf);
            finder_append(handled_->tranbuf, rest, sizeof handled_->tranbuf);
        } else if (stop == '/') {
            finder_append(w_->tranbuf, "/", sizeof w_->tranbuf);
            finder_append(w_->tranbuf, rest, sizeof w_->tranbuf);
        } else if (stop == '\\' && *rest) {
            std::free(w_->lemma);
            w_->lemma = strdup(rest);
        }
    }

    CDeFinder& finder_;
    QUE** const sentence_;
    in_word* const w_;
    in_word** const prev_;
    in_word* const end_;  // the record after the matched ones
    in_word* const gap_;
    const FirstWord first_;
    in_word* rec_;                // the next matched record to take a part
    in_word* const prev_rec_;     // the record before the first to take one
    in_word* handled_ = nullptr;  // the last record that took a part
    int16_t part_no_ = 0;
    bool gap_back_ = false;
};

// The matched words become one record, the first word, of the class the
// combination's code gives (on the first pass; later only a word read as
// 'X' takes 'V' or 'U').  A gap word joins them in its place, and its text
// goes into the translation after the words that stood before it.
void join_as_one_record(CDeFinder& finder, char* text, char* star, in_word* w, in_word* end,
                        in_word* gap, int16_t flag) {
    const unsigned char code = star ? static_cast<unsigned char>(star[1]) : 0;
    if (code == 'b') w->cases = 0;
    if (flag == 1 && code == 'e' && (w->cat0 == 'V' || w->cat0 == 'G')) w->tense = 0;
    w->cat0 = w->cat_en = code;
    if (flag == 0) {
        w->cat = code;
    } else if (w->cat == 'X' && (code == 'V' || code == 'U')) {
        w->cat = code;
    }
    const size_t tl = std::strlen(w->text);
    if (w->cat == 'V' && !(tl > 0 && w->text[tl - 1] == '\'')) w->number = 0;
    w->mark = 'w';
    w->tranbuf[0] = 0;
    w->tran = w->tranbuf;
    char* rest = star ? star + 2 : text + std::strlen(text);
    if (star && star[1] == 0) rest = star + 1;
    char* after = finder.GetGram(rest, w, w->cat, 0);
    if (gap != nullptr) {
        const int before = link_in_place(finder.sentence, w, end, gap);
        if (w->tranbuf[0] != 0) put_gap_word(w->tranbuf, sizeof w->tranbuf, gap->text, before);
    }
    join_into(finder.sentence, w, w, end, nullptr);  // the gap word too
    if (finder.mode == 0 && (w->mark == '=' || w->mark == '%')) {
        finder.XLiterate(after, w->tranbuf, w->text);
        if ((finder.settings == nullptr || finder.settings->opt_L() == 0) || w->tranbuf[0] == 0)
            w->state = 0;
    }
}

}  // namespace

in_word* CDeFinder::HandleWc(char* text, in_word* w, in_word** prev, in_word* last, in_word* gap,
                             int16_t flag) {
    in_word* dummy = nullptr;
    if (prev == nullptr) prev = &dummy;
    in_word* end = last ? last->next_word() : w->next_word();
    char* star = std::strchr(text, '*');
    const unsigned char code = star ? static_cast<unsigned char>(star[1]) : 0;
    if (code == 'W' || code == 'w')
        return WordByWord(*this, w, prev, end, gap, code == 'w').GiveOut(star + 2);
    join_as_one_record(*this, text, star, w, end, gap, flag);
    *prev = w;
    return end;
}
