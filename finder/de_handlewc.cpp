// CDeFinder::HandleWc: applies a matched word combination.  Either the
// matched words take the parts of a word-by-word translation in turn
// ("*W..." / "*w..."), or they become one record, the first word.  A gap
// word is never lost: it is a record of its own again, or, in one record,
// part of its text and translation.
#include <cstdlib>
#include <cstring>

#include "app/engine.h"
#include "finder/finder.h"
#include "text/codepage.h"
#include "words/attrib.h"

namespace {

bool is_part_class(unsigned char c) { return (c >= 'A' && c <= 'Z') || c == '#'; }

bool ends_part(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || c == ' ' || c == '~' || c == '#' || c == '\\' || c == '/' ||
           c == ';' || c == '&' || c == 0;
}

void release(in_word* r) {
    free_wrd(r);
    free_record(r);
}

// Releases the records after `before` up to (not including) stop or the
// gap word, appending their texts, each after a blank, to w's text; w's len
// then reaches from its pos to the end of the last one (never beyond its
// text, which is cut at its field's end).
void join_into(QUE** sentence, in_word* w, in_word* before, in_word* stop, const in_word* gap) {
    in_word* r = before->next_word();
    int end = w->pos + w->len;
    while (r != nullptr && r != stop && r != gap) {
        in_word* next = r->next_word();
        finder_append(w->text, " ", sizeof w->text);
        finder_append(w->text, r->text, sizeof w->text);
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

void link_after(QUE** sentence, in_word* after, in_word* x) {
    x->que.next = after->que.next;
    after->que.next = &x->que;
    if (sentence != nullptr && sentence[1] == &after->que) sentence[1] = &x->que;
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
    link_after(sentence, after, gap);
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

}  // namespace

in_word* CDeFinder::HandleWc(char* t, in_word* w, in_word** p, in_word* last, in_word* gap,
                             int16_t f) {
    in_word* dummy = nullptr;
    if (p == nullptr) p = &dummy;
    in_word* e = last ? last->next_word() : w->next_word();
    char* star = std::strchr(t, '*');
    const unsigned char c = star ? static_cast<unsigned char>(star[1]) : 0;
    bool gap_back = false;
    in_word* result_prev = w;

    if (c == 'W' || c == 'w') {
        const unsigned char first_cat = w->cat;
        const uint8_t first_number = w->number;
        uint8_t first_b1 = 0, first_b2 = 0;
        if (first_cat == 'X' || first_cat == 'Y') {
            first_b1 = w->number;
            first_b2 = w->tense;
        }
        char* q = star + 2;
        in_word* rec = (c == 'w') ? w->next_word() : w;
        if (*q == '~') {
            ++q;
            if (gap != nullptr) {
                if (*p != nullptr) {
                    link_after(sentence, *p, gap);
                } else if (sentence != nullptr) {
                    gap->que.next = sentence[0];
                    sentence[0] = &gap->que;
                }
                gap_back = true;
            }
        }
        int part_no = 0;
        in_word* handled = nullptr;  // the last record that took a part
        in_word* prev_rec = (c == 'w') ? w : *p;
        bool blank_before = false;
        bool failed = false;
        char stop = 0;
        for (;;) {
            if (*q == 0 || *q == '/' || *q == ';' || *q == '\\') {
                stop = *q;
                break;
            }
            unsigned char cls = 'w';
            if (!blank_before && is_part_class(static_cast<unsigned char>(*q)))
                cls = static_cast<unsigned char>(*q++);
            blank_before = false;
            char part[kTranBufSize];
            size_t n = 0;
            char term = 0;
            if (cls == '#') {
                while (*q && *q != '#') {
                    if (n + 1 < sizeof part) part[n++] = *q;
                    ++q;
                }
                if (*q == '#') ++q;
                term = *q;
            } else {
                bool first = true;
                while (*q) {
                    const unsigned char ch = static_cast<unsigned char>(*q);
                    if (ch == '{' || ch == '[') {
                        const char* close = std::strchr(q, ch == '{' ? '}' : ']');
                        const char* to = close ? close + 1 : q + std::strlen(q);
                        while (q < to) {
                            if (n + 1 < sizeof part) part[n++] = *q;
                            ++q;
                        }
                        first = false;
                        continue;
                    }
                    if (!first && ends_part(ch)) break;
                    if (first && ch != 0 && ends_part(ch) && !(ch >= 'A' && ch <= 'Z')) break;
                    if (n + 1 < sizeof part) part[n++] = *q;
                    ++q;
                    first = false;
                }
                term = *q;
            }
            part[n] = 0;
            // Letters that run to the end of the part are its translation,
            // in Latin letters as in Cyrillic: syntax letters stand before a
            // translation, and within a part nothing can follow them (a
            // blank ends the part).  A blank in front says there are none.
            if (ext_syn_takes_all(part) && n + 1 < sizeof part) {
                std::memmove(part + 1, part, n + 1);
                part[0] = ' ';
            }
            if (term == ' ') {
                blank_before = true;
                ++q;
            } else if (term == '~' || term == '&') {
                ++q;
            }

            // The record that takes this part: the next matched one, or a new one.
            in_word* r = nullptr;
            if (rec != nullptr && rec != e && rec->spacing != '*') {
                r = rec;
            } else {
                r = enque_word(nullptr, cls, nullptr);
                if (r == nullptr) {
                    failed = true;
                    break;
                }
                r->mark = 'w';
                r->state = 2;
                r->pos = handled ? handled->pos : w->pos;
                in_word* after = handled ? handled : (prev_rec ? prev_rec : w);
                link_after(sentence, after, r);
            }
            r->state = 2;
            r->tranbuf[0] = 0;
            r->tran = r->tranbuf;
            GetGram(part, r, cls, 0);
            if (cls == '#') {
                finder_copy(r->text, r->tranbuf, sizeof r->text);
                r->len = static_cast<int16_t>(std::strlen(r->text));
            }
            r->cat = WcMorphCorr(cls, r, first_cat, first_number, first_b1, first_b2);
            r->que.id = static_cast<int16_t>(part_no++);
            if (r->mark == 0) r->mark = 'w';
            if (r->cat0 != 0xEA && r->cat0 != 0xE8) r->cat0 = r->cat;
            handled = r;
            rec = r->next_word();
            if (term == '~' && gap != nullptr && !gap_back) {
                link_after(sentence, r, gap);
                gap->que.id = static_cast<int16_t>(part_no++);
                gap_back = true;
                handled = r;
                rec = gap->next_word();
            }
            if (term == ';') {
                stop = ';';
                break;
            }
        }
        if (failed && handled != nullptr) {
            if (in_word* after = handled->next_word()) after->state = 255;
        }
        // Matched records left over join the first word.
        if (!failed && handled != nullptr && rec != nullptr && rec != e && rec->spacing != '*' &&
            handled->next_word() == rec) {
            join_into(sentence, w, handled, e, gap);
        }
        // The text after a final '/', ';' or '\'.
        if (stop != 0 && *q == stop) {
            char* rest = q + 1;
            if (stop == '\\' && *rest == '\\') ++rest;
            if (*rest == '{') {
                char* close = std::strchr(rest, '}');
                rest = close ? close + 1 : rest + std::strlen(rest);
            }
            if (stop == ';' && handled != nullptr) {
                finder_append(handled->tranbuf, ";", sizeof handled->tranbuf);
                finder_append(handled->tranbuf, rest, sizeof handled->tranbuf);
            } else if (stop == '/') {
                finder_append(w->tranbuf, "/", sizeof w->tranbuf);
                finder_append(w->tranbuf, rest, sizeof w->tranbuf);
            } else if (stop == '\\' && *rest) {
                std::free(w->lemma);
                w->lemma = strdup(rest);
            }
        }
        // A gap word that no part placed goes back where it stood.
        if (gap != nullptr && !gap_back) {
            link_in_place(sentence, w, e, gap);
            gap_back = true;
        }
        result_prev = handled ? handled : w;
    } else {
        // One record: the matched words join the first word.
        if (c == 'b') w->cases = 0;
        if (f == 1 && c == 'e' && (w->cat0 == 'V' || w->cat0 == 'G')) w->tense = 0;
        w->cat0 = w->cat_en = c;
        if (f == 0) {
            w->cat = c;
        } else if (w->cat == 'X' && (c == 'V' || c == 'U')) {
            w->cat = c;
        }
        const size_t tl = std::strlen(w->text);
        if (w->cat == 'V' && !(tl > 0 && w->text[tl - 1] == '\'')) w->number = 0;
        w->mark = 'w';
        w->tranbuf[0] = 0;
        w->tran = w->tranbuf;
        char* rest = star ? star + 2 : t + std::strlen(t);
        if (star && star[1] == 0) rest = star + 1;
        char* after = GetGram(rest, w, w->cat, 0);
        if (gap != nullptr) {
            // The gap word keeps its place: it joins the matched words, and
            // its text goes into the translation after the words that stood
            // before it.
            const int before = link_in_place(sentence, w, e, gap);
            if (w->tranbuf[0] != 0) put_gap_word(w->tranbuf, sizeof w->tranbuf, gap->text, before);
            gap = nullptr;  // released by the join
        }
        join_into(sentence, w, w, e, nullptr);
        if (mode == 0 && (w->mark == '=' || w->mark == '%')) {
            XLiterate(after, w->tranbuf, w->text);
            if ((settings == nullptr || settings->opt_L() == 0) || w->tranbuf[0] == 0) w->state = 0;
        }
        result_prev = w;
    }

    if (gap != nullptr && !gap_back) {
        release(gap);
        gap = nullptr;
    }
    if (gap_back) {
        // The look-up goes on from the gap word.
        in_word* before = nullptr;
        for (QUE* q = sentence ? sentence[0] : nullptr; q != nullptr; q = q->next) {
            if (q->next == &gap->que) {
                before = as_word(q);
                break;
            }
        }
        *p = before;
        return gap;
    }
    *p = result_prev;
    return e;
}
