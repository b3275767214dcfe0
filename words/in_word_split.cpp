// Splitting a multi-word translation into one record per word.
//
// A translation such as "Nbig house/other" belongs to one source word but
// prints as several words, each of which the generator forms on its own.
// The first part stays with the word; every further part becomes a record
// of its own, linked in directly behind the previous part.  A part is ended
// by a blank (the next part is then of class 'w') or by a class letter,
// which is the next part's class; a part of class '#' (an untranslatable
// chunk) runs to the next '#'.

#include <cstdlib>
#include <cstring>

#include "words/attrib.h"
#include "words/in_word.h"
#include "words/word_context.h"

namespace {

bool is_latin_upper(unsigned char c) { return c >= 'A' && c <= 'Z'; }
bool is_latin(unsigned char c) { return is_latin_upper(c) || (c >= 'a' && c <= 'z'); }

// One part of the translation text, cut off in place.
struct Part {
    char* text;          // the part's own text, zero-terminated
    char* sep;           // where the separator was (now 0), or null at the end
    char saved;          // the separator character
    unsigned char next;  // class of the next part, 0 when there is none
    char* rest;          // start of the next part's text
};

// Ends the part that starts at `text`.  `cls` is the part's class; `end_of`
// finds the stop character for parts that are not '#' parts.  The stop
// character decides the next part's class.
Part cut_part(char* text, unsigned char cls, char* (*end_of)(char*, bool), bool first) {
    Part p{text, nullptr, 0, 0, nullptr};
    char* e;
    if (cls == '#') {
        e = std::strchr(text, '#');
        if (e == nullptr) {
            return p;
        }
        // The closing '#' is dropped; what follows it starts the next part,
        // whose class is read from its first character as after any part.
        p.sep = e;
        p.saved = '#';
        *e = '\0';
        char* after = e + 1;
        const unsigned char c = static_cast<unsigned char>(*after);
        if (c == '\0') {
            return p;
        }
        if (c == ' ') {
            p.next = 'w';
            p.rest = after + 1;
        } else if (c == '#' || is_latin_upper(c)) {
            p.next = c;
            p.rest = after + 1;
        } else {
            p.next = 'w';
            p.rest = after;
        }
        return p;
    }
    e = end_of(text, first);
    if (*e == '\0') {
        return p;
    }
    p.sep = e;
    p.saved = *e;
    p.next = (*e == ' ') ? 'w' : static_cast<unsigned char>(*e);
    *e = '\0';
    p.rest = e + 1;
    return p;
}

void undo_cut(const Part& p) {
    if (p.sep != nullptr) {
        *p.sep = p.saved;
    }
}

char* next_part_r(char* text, bool) { return GetNextPart(text); }

// Parts of the English-to-Russian direction end at a blank, a '#', any Latin
// letter or, in the first part only, '&'; braces and brackets are skipped.
char* next_part_e(char* text, bool first) {
    char* p = text;
    while (*p != '\0') {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == ' ' || c == '#' || is_latin(c) || (first && c == '&')) {
            break;
        }
        if (c == '{' || c == '[') {
            const char close = c == '{' ? '}' : ']';
            char* q = std::strchr(p, close);
            if (q == nullptr) {
                return p + std::strlen(p);
            }
            p = q;
        }
        ++p;
    }
    return p;
}

// Links r directly behind prev, keeping the sentence queue's last pointer.
void link_behind(WordContext* eng, in_word* prev, in_word* r) {
    r->que.next = prev->que.next;
    prev->que.next = &r->que;
    if (eng != nullptr && eng->sentence_last() == &prev->que) {
        eng->sentence_last() = &r->que;
    }
}

// A new part record: the class, the text in tranbuf (also the source text
// of a '#' chunk), state 3 and mark 'w'.
in_word* new_part(unsigned char cls, const char* text) {
    in_word* r = enque_word(nullptr, cls, nullptr);
    if (r == nullptr) {
        return nullptr;
    }
    if (cls == '#') {
        std::strncpy(r->text, text, sizeof r->text - 1);
        r->len = static_cast<int16_t>(std::strlen(r->text));
    }
    std::strncpy(r->tranbuf, text, sizeof r->tranbuf - 1);
    r->state = 3;
    r->mark = 'w';
    return r;
}

void take_word_attributes(in_word* r, const in_word* w, unsigned char cls, unsigned char c0) {
    if (cls == 'V') {
        if (c0 == 'G' || c0 == 'E') {
            r->cat = c0;
        } else if (w->person == 3) {
            r->person = 3;
        }
    } else if (cls == 'N' && w->number != 0) {
        r->number = 1;
    }
    r->cat0 = (cls == 'n') ? 'N' : cls;
}

}  // namespace

int16_t get_tran_wcr(WordContext* eng, in_word* w) {
    char* p = w->tran;
    if (*p == 'W') {
        ++p;
    }
    const unsigned char lead = static_cast<unsigned char>(*p);
    if (lead == '#' || is_latin_upper(lead)) {
        if (w->cat == 'V') {
            w->cat0 = w->cat = lead;
        }
        ++p;
    }
    w->tran = p;
    if (char* slash = std::strchr(p, '/')) {
        *slash = '\0';
    }
    w->mark = 'w';
    const unsigned char c0 = w->cat;

    Part part = cut_part(p, c0, next_part_r, true);
    in_word* prev = w;
    while (part.next != 0) {
        const unsigned char cls = part.next;
        Part following = cut_part(part.rest, cls, next_part_r, false);
        in_word* r = new_part(cls, part.rest);
        if (r == nullptr) {
            undo_cut(following);
            undo_cut(part);
            w->state = 255;
            return 0;
        }
        take_word_attributes(r, w, cls, c0);
        r->tran = re_get_egram_gt(r->tranbuf, r);
        link_behind(eng, prev, r);
        prev = r;
        part = following;
    }
    return w->cat;
}

int16_t get_tran_wc(WordContext* eng, in_word* w) {
    char* p = w->tran;
    if (*p == 'W') {
        ++p;
    }
    unsigned char lead = static_cast<unsigned char>(*p);
    unsigned char c0 = w->cat;
    if (lead == '#' || is_latin(lead)) {
        const unsigned char orig = w->cat;
        if (lead == 'n') {
            w->number = 1;
            lead = 'N';
        }
        if (lead == '#') {
            w->person = 3;
        }
        if (lead != 'G' && lead != 'V' && lead != 'E') {
            w->cat0 = w->cat = lead;
        }
        c0 = (lead == 'D' && orig == 'E') ? orig : w->cat;
        ++p;
    }
    w->tran = p;
    if (char* slash = std::strchr(p, '/')) {
        *slash = '\0';
    }
    w->mark = 'w';

    Part part = cut_part(p, c0, next_part_e, true);
    if (part.saved == '&') {
        // A link code after the first part: nothing behind it is split.
        part.next = 0;
    }
    in_word* prev = w;
    int16_t number = 1;
    while (part.next != 0) {
        unsigned char cls = part.next;
        if (cls == 'n') {
            cls = 'N';
        }
        Part following = cut_part(part.rest, cls, next_part_e, false);
        in_word* after = prev->next_word();
        in_word* r = nullptr;
        if (after != nullptr && after->mark == 'w' && after->que.id == number &&
            after->que.next != nullptr) {
            // Reuse the part record of an earlier split.
            r = after;
            std::strncpy(r->tranbuf, part.rest, sizeof r->tranbuf - 1);
            r->tranbuf[sizeof r->tranbuf - 1] = '\0';
            r->cat = cls;
            r->number = r->cases = r->tense = r->flags = 0;
            if (r->variants != nullptr && r->variant < kVariantsUsed) {
                VariantEntry& v = r->variants[r->variant];
                if (char* copy = new_variant_text(r->tranbuf, std::strlen(r->tranbuf))) {
                    free_variant_text(v.text);
                    v.text = copy;
                }
            }
            r->tran = er_get_rgram_gt(r->tranbuf, r);
        } else {
            r = new_part(cls, part.rest);
            if (r == nullptr) {
                undo_cut(following);
                undo_cut(part);
                w->state = 255;
                return 0;
            }
            r->que.id = number;
            take_word_attributes(r, w, cls, c0);
            r->tran = er_get_rgram_gt(r->tranbuf, r);
            link_behind(eng, prev, r);
        }
        prev = r;
        ++number;
        part = following;
    }
    // One part record left over from an earlier, longer split goes.
    in_word* after = prev->next_word();
    if (after != nullptr && after->mark == 'w' && after->que.id == number &&
        after->que.next != nullptr) {
        prev->que.next = after->que.next;
        free_wrd(after);
        free_record(after);
    }
    return w->cat;
}
