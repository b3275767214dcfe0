// Rewrite templates and the class setters.
//
// A template is read in step with the pattern it belongs to: each template
// character acts on the word of one pattern element.
//   .        word left unchanged           @   class left unchanged
//   blank    class ' ' (deleted at the next rebuild); sets `changed`
//   $        the pattern's gap: its words are passed; a bracketed successor
//            is then the word of the next template character, a run's
//            bytes each take one template character
//   `Xtext`  class X and translation text for the target word ('?' or '@'
//            as X keeps the class; a Russian letter keeps it and starts the
//            text)
//   other    the word's class becomes this byte
#include <cstring>

#include "parser/parser.h"
#include "parser/pattern_text.h"
#include "words/gram_bits.h"

using namespace gram_bits;

using namespace pattern_text;

namespace {

// The last character of the pattern element at p: a set's ']', a literal's
// or label's closing mark, else the character itself (after a leading tilde).
const char* element_last(const char* p) {
    if (*p == '~') ++p;
    const char* e = nullptr;
    if (*p == '[')
        e = std::strchr(p + 1, ']');
    else if (*p == '`' || *p == '!')
        e = std::strchr(p + 1, *p);
    else
        return p;
    return e != nullptr ? e : p + std::strlen(p);
}

// Copies at most kMaxTemplateText bytes of text into the word's translation
// text, which must stay inside the word's own buffer.
void set_tran(in_word* w, const char* text, size_t len) {
    if (w->tran == nullptr || w->tran < w->tranbuf || w->tran >= w->tranbuf + kTranBufSize)
        w->tran = w->tranbuf;
    const size_t room = static_cast<size_t>(w->tranbuf + kTranBufSize - w->tran) - 1;
    if (len > static_cast<size_t>(kMaxTemplateText)) len = kMaxTemplateText;
    if (len > room) len = room;
    std::memmove(w->tran, text, len);
    w->tran[len] = '\0';
}

}  // namespace

// Applies the backquoted item at t (on its opening backquote) to the target
// word of array[i]; leaves t on the item's last character.
static void apply_item(CParser& parser, in_word** array, char* cls, int i, const char*& t) {
    const char* x = t + 1;
    if (*x == '\0') return;
    const auto mark = static_cast<unsigned char>(*x);
    const char* text;
    bool new_class = false;
    if (mark == '?' || mark == '@') {
        text = x + 1;
    } else if (parser.IsRuLetter(x)) {
        text = x;
    } else {
        new_class = true;
        text = x + 1;
    }
    const char* close = std::strchr(text, '`');
    const size_t len = close != nullptr ? static_cast<size_t>(close - text) : std::strlen(text);

    in_word* target = target_of(array[i]);
    if (new_class) {
        if (target->group_cat == 0) target->cat0 = target->cat;
        cls[i] = static_cast<char>(mark);
        target->cat = mark;
        if (target->group_cat != 0) {
            target->cat0 = target->group_cat;
            target->group_cat = mark;
        }
    }
    set_tran(target, text, len);
    t = close != nullptr ? close : text + len - 1;
    if (t < x) t = x;
}

int16_t CParser::ApplyTemplate(in_word** array, char* cls, int16_t start, int16_t end,
                               const char* pattern, const char* templ) {
    array_current = false;
    changed = 0;
    if (templ == nullptr || array == nullptr || cls == nullptr) return 0;
    if (pattern == nullptr) pattern = "";

    int i = start;
    const char* p = pattern;
    const char* t = templ;
    auto live = [&](int k) { return k >= 0 && k < kParserArraySize && array[k] != nullptr; };

    while (*t != '\0' && i <= end && live(i)) {
        const auto ch = static_cast<unsigned char>(*t);
        if (ch == '$') {
            while (*p != '\0' && *p != '>' && *p != '$') ++p;
            if (*p == '\0') return changed;
            if (p[1] == '>') ++p;
            const char* s = p + 1;
            Successor succ;
            if (!read_successor(s, succ)) return changed;
            if (succ.kind != Successor::kRun) {
                int found = -1;
                for (int k = i; k <= end && live(k); ++k) {
                    if (succ.is_at(*this, array[k], static_cast<unsigned char>(cls[k]))) {
                        found = k;
                        break;
                    }
                }
                if (found < 0) return changed;
                i = found;
                p = succ.close;
            } else if (succ.len > 0) {
                const int clen = static_cast<int>(strnlen(cls, kClassStringSize));
                int found = -1;
                for (int k = i; k + succ.len <= clen; ++k) {
                    if (std::memcmp(cls + k, succ.text, static_cast<size_t>(succ.len)) == 0) {
                        found = k;
                        break;
                    }
                }
                if (found < 0) return changed;
                i = found;
                for (int b = 0; b < succ.len; ++b) {
                    ++t;
                    if (*t == '\0' || !live(i)) return changed;
                    const auto rc = static_cast<unsigned char>(*t);
                    if (rc == '`') {
                        apply_item(*this, array, cls, i, t);
                    } else if (rc != '@') {
                        if (rc == ' ') changed = 1;
                        SetWordClassAfterGap(static_cast<int16_t>(i), rc);
                        cls[i] = static_cast<char>(rc);
                    }
                    ++i;
                }
                p = succ.after - 1;  // on the run's last byte
            }
        } else if (ch == '.') {
            ++i;
            p = element_last(p);
        } else {
            WordClassCorr(static_cast<int16_t>(i), ch);
            if (ch == ' ') changed = 1;
            if (ch == '`') {
                apply_item(*this, array, cls, i, t);
            } else if (ch != '@') {
                SetWordClass(static_cast<int16_t>(i), ch);
                cls[i] = static_cast<char>(ch);
            }
            ++i;
            p = element_last(p);
        }
        if (*p != '\0') ++p;
        if (*t != '\0') ++t;
    }
    return changed;
}

int16_t CParser::ApplyWordTemplate(int16_t start, int16_t end, const char* pattern,
                                   const char* templ) {
    array_current = false;
    return ApplyTemplate(words, classes, start, end, pattern, templ);
}

void CParser::SetWordClass(int16_t index, unsigned char cls) {
    array_current = false;
    if (index < 0 || index >= kParserArraySize) return;
    in_word* w = words[index];
    if (w == nullptr) return;
    if (w->group_cat == 0) w->cat0 = w->cat;
    w->cat = cls;
    if (w->group_cat != 0) {
        w->cat0 = w->group_cat;
        w->group_cat = cls;
    }
}

void CParser::SetWordClassAfterGap(int16_t index, unsigned char cls) { SetWordClass(index, cls); }

void CPhraseParser::SetWordClassAfterGap(int16_t index, unsigned char cls) {
    array_current = false;
    if (index < 0 || index >= kParserArraySize) return;
    in_word* w = words[index];
    if (w == nullptr) return;
    if (cls == 'V') {
        if (w->group_cat == 0 ? w->cat0 == 'z' : w->group_cat == 'Z') w->number = 0;
    }
    CParser::SetWordClass(index, cls);
}

void CPhraseParser::WordClassCorr(int16_t index, unsigned char ch) {
    array_current = false;
    if (ch != 'V' || index < 0 || index >= kParserArraySize) return;
    in_word* w = words[index];
    if (w == nullptr) return;
    if (w->cat0 == 'u' && !has(*w, kGivesTfAgain)) w->tense = 0;
    if (w->cat0 == 'z') w->number = 0;
}
