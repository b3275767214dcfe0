// quiblexw's English word forms (see forms.h).
#include "rules/quiblex/forms.h"

#include <cstring>

#include "gener/en_forms.h"
#include "gener/gener.h"
#include "gener/tran_text.h"
#include "text/codepage.h"
#include "text/util.h"
#include "words/in_word.h"

namespace quiblex {
namespace {

constexpr unsigned char kRoleKeepsPretext = 0xA1;  // role letter 0xA1

bool one_of(unsigned char c, const char* set) { return c != 0 && std::strchr(set, c) != nullptr; }
bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }
int16_t length_of(const char* text) { return static_cast<int16_t>(std::strlen(text)); }
bool ends_with(const char* text, const char* ending) { return isflex(text, length_of(text), ending) != 0; }
char last_char(const char* text) {
    const size_t n = std::strlen(text);
    return n > 0 ? text[n - 1] : '\0';
}
char before_last(const char* text) {
    const size_t n = std::strlen(text);
    return n > 1 ? text[n - 2] : '\0';
}
void drop_last(char* text, size_t count) {
    const size_t n = std::strlen(text);
    text[n > count ? n - count : 0] = '\0';
}

bool third_singular(const in_word* w) {
    return w->tense == 0 && w->number == 0 && w->person == 3 && w->tf == 0;
}

// The source word does not begin with an upper-case letter (the reading the
// generator's own forms take of the same test).
bool source_word_lower(const in_word* w) {
    const unsigned char c = static_cast<unsigned char>(w->text[0]);
    return !(c >= 'A' && c <= 'Z');
}

bool bit(uint32_t word, int b) { return ((word >> b) & 1u) != 0; }

class Former {
  public:
    Former(CEnGener* g, in_word* w) : g_(g), w_(w) {}
    void run();

  private:
    char* text() { return w_->tran; }
    size_t size() { return trantext::room(w_); }
    void append(const char* s) { trantext::append(w_, s); }
    void cut_digit() { trantext::cut_at_digit(w_->tran); }

    bool take_marker_form(char marker);
    void set_aside_phrase();
    void restore_aside();
    void regular_past();
    void noun_ending();

    void adjective();
    void pronoun();
    void noun();
    void verb();
    void other_verb();

    CEnGener* g_;
    in_word* w_;
    char aside_[kTranBufSize] = {};
    bool has_aside_ = false;
};

void Former::run() {
    size();  // the text now lies in tranbuf
    set_aside_phrase();
    switch (w_->cat) {
        case 'A':
        case 'a':
            adjective();
            break;
        case 'R':
            pronoun();
            break;
        case 'N':
        case 'n':
            noun();
            break;
        case 'V':
        case 'v':
            verb();
            break;
        default:
            break;
    }
    cut_digit();
    if (w_->cat_en == 'V' || w_->cat_en == 'N') restore_aside();
}

// The form behind a digit marker: the text starts behind the marker (and a
// second digit right after it) and runs to the next digit.
bool Former::take_marker_form(char marker) {
    char* at = std::strchr(w_->tran, marker);
    if (at == nullptr) return false;
    ++at;
    if (is_digit(static_cast<unsigned char>(*at))) ++at;
    w_->tran = at;
    cut_digit();
    return true;
}

// A verb phrase is inflected by its first word, a noun phrase by the words
// before "of", "in", "for", "with" or "at".
void Former::set_aside_phrase() {
    char* at = nullptr;
    if (w_->cat_en == 'V') {
        at = std::strchr(text(), ' ');
    } else if (w_->cat_en == 'N') {
        static const char* const kLinks[] = {"of ", "in ", "for ", "with ", "at "};
        for (char* p = std::strchr(text(), ' '); p != nullptr && at == nullptr; p = std::strchr(p + 1, ' ')) {
            for (const char* link : kLinks) {
                if (std::strncmp(p + 1, link, std::strlen(link)) == 0) {
                    at = p;
                    break;
                }
            }
        }
    }
    if (at == nullptr) return;
    std::strncpy(aside_, at, sizeof aside_ - 1);
    *at = '\0';
    has_aside_ = true;
}

void Former::restore_aside() {
    if (!has_aside_) return;
    has_aside_ = false;
    append(aside_);
}

// The regular -ed ending, as the -ed handler forms it.
void Former::regular_past() {
    char* t = text();
    if (ends_with(t, "ed") || ends_with(t, "one") || one_of(static_cast<unsigned char>(last_char(t)), "dtn")) return;
    if (last_char(t) == 'e') {
        append("d");
    } else if (last_char(t) == 'y' && !one_of(static_cast<unsigned char>(before_last(t)), "aeo")) {
        drop_last(t, 1);
        append("ied");
    } else {
        if (last_char(t) == '-') {
            drop_last(t, 1);
        } else {
            g_->DoubleFinalConsonant(t, length_of(t), size());
        }
        append("ed");
    }
}

void Former::adjective() {
    int16_t len = w_->len;
    const auto most = static_cast<int16_t>(::strnlen(w_->text, sizeof w_->text));
    if (len > most) len = most;
    if (isflex(w_->text, len, "'s") != 0) append("'s");
    if (w_->cat0 == 'V' || w_->cat0 == 'v') {
        cut_digit();
        enforms::prepare_stem(g_, text(), size());
        append("ing");
    } else if (w_->gram_ru.w36 & 0x100u) {
        if (w_->tense == 1) append("er");
        if (w_->tense == 2) append("est");
    }
}

void Former::pronoun() {
    if (std::strcmp(text(), "i") == 0) text()[0] = 'I';
    w_->number = 0;
    if (std::strcmp(text(), "they") == 0) w_->number = 1;
}

// "es" after x, o, zz, ss, sh or ch; else "s" (so "bus" gives "buss").
void Former::noun_ending() {
    const char* t = text();
    if (one_of(static_cast<unsigned char>(last_char(t)), "xo") || ends_with(t, "zz") || ends_with(t, "ss") ||
        ends_with(t, "sh") || ends_with(t, "ch")) {
        append("es");
    } else {
        append("s");
    }
}

void Former::noun() {
    const GramRecord& en = w_->gram_en;
    const GramRecord& ru = w_->gram_ru;
    if (bit(en.w16, 10)) w_->text[0] = static_cast<char>(tooemupper(static_cast<unsigned char>(w_->text[0])));

    if (w_->number != 0 && !bit(ru.w36, 0) && !bit(ru.w28, 21) && !take_marker_form('3')) {
        cut_digit();
        // These letters leave the word as it stands; the common end of the
        // call still appends a part set aside.
        if (bit(en.w36, 0) || bit(en.w32, 31) || bit(en.w4, 7) || bit(en.w32, 27)) return;
        char* t = text();
        const bool singular_letters =
            bit(en.w4, 6) || w_->tense == 1 || bit(en.w16, 10) || bit(en.w4, 17) || bit(en.w32, 27);
        if (last_char(t) == 'y' && !one_of(static_cast<unsigned char>(before_last(t)), "aeo")) {
            drop_last(t, 1);
            append("ies");
        } else if (w_->number == 1 && !singular_letters) {
            noun_ending();
        } else if (w_->number == 1) {
            // Taken as singular: the verb that follows takes no third-person
            // ending.
            if (in_word* next = w_->next_word()) next->person = 1;
        } else {
            noun_ending();
        }
    }

    restore_aside();
    if (w_->role == kRoleKeepsPretext) {
        char pre[kPretextSize];
        std::memcpy(pre, w_->pretext, sizeof pre);
        pre[sizeof pre - 1] = '\0';
        append(pre);
        w_->pretext[0] = '\0';
    }
    if (w_->m_code == 1) append(" ");
    if (w_->m_code == 3) append(" to");
    if (w_->tf == 2) std::strcpy(w_->pretext, "the ");
}

void Former::verb() {
    if (source_word_lower(w_) && w_->cat0 == 'X') return;
    if (w_->cat == 'V' && w_->number != 1 && w_->rule_flag_45() != 1 && w_->rule_flag_46() != 1 &&
        w_->tense != 1) {
        cut_digit();
        char* t = text();
        if (last_char(t) == 'a') {
            drop_last(t, 1);
        } else if (third_singular(w_) && !ends_with(t, "is")) {
            enforms::add_s_ending(t, size(), "aueo");
        }
        return;
    }
    other_verb();
}

void Former::other_verb() {
    if (w_->cat0 == 'V' || w_->cat0 == 'v' || w_->cat == 'V' || w_->rule_flag_47() == 1) {
        // The base form: no ending follows, so the stem is left as it is
        // (a doubled consonant or a dropped 'e' would only misspell it);
        // a trailing '-' of a stem is not printed.
        cut_digit();
        if (last_char(text()) == '-') drop_last(text(), 1);
        return;
    }
    if ((w_->cat0 == 'N' || w_->cat0 == 'n') && bit(w_->gram_ru.w28, 21)) {
        drop_last(text(), 3);
        return;
    }
    if (bit(w_->gram_ru.w24, 10)) return;
    if (w_->tense == 1 && w_->paradigm != -1) {
        const char c = text()[0];
        if (w_->v_flag == 0 && (c == '\\' || c == '1')) {
            char* p = text() + 1;
            for (int k = 0; k < 2 && is_digit(static_cast<unsigned char>(*p)); ++k) ++p;
            w_->tran = p;
            cut_digit();
        } else if (!take_marker_form('2')) {
            // As the generator's own forms read it: the irregular past
            // behind '2', else the regular past.
            cut_digit();
            regular_past();
        }
    }
    if (third_singular(w_) && !take_marker_form('3')) {
        cut_digit();
        enforms::add_s_ending(text(), size(), "aeo");
    }
}

}  // namespace

void quib_inflect_word(CEnGener* gener, in_word* word) {
    switch (word->cat) {
        case 'A':
        case 'a':
        case 'R':
        case 'N':
        case 'n':
        case 'V':
        case 'v':
            Former(gener, word).run();
            break;
        default:
            en_inflect_word(gener, word);
            break;
    }
}

}  // namespace quiblex
