// Direction-dependent word attributes and the translation-text helpers.
#include "words/attrib.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

#include "text/codepage.h"
#include "words/gram.h"
#include "words/in_word.h"

namespace {

constexpr uint32_t bit(int n) { return 1u << n; }

bool has(uint32_t word, int n) { return (word >> n) & 1u; }

// A zero byte never matches, so the string's terminator is not taken as a member.
bool one_of(unsigned char c, const char* set) {
    if (c == 0) return false;
    for (const char* p = set; *p; ++p)
        if (static_cast<unsigned char>(*p) == c) return true;
    return false;
}

bool is_latin_upper(unsigned char c) { return c >= 'A' && c <= 'Z'; }
bool is_ru_upper(unsigned char c) { return (c >= 0x80 && c <= 0x9F) || c == 0xF0; }
bool is_ru_lower(unsigned char c) {
    return (c >= 0xA0 && c <= 0xAF) || (c >= 0xE0 && c <= 0xEF) || c == 0xF1;
}

// Steps over a text in braces or square brackets starting at p (on the
// opening character); returns the position of the closing character, or of
// the terminating zero when it is missing.
char* skip_group(char* p) {
    // Any opening byte other than '{' is scanned as if it were '['.
    const char close = *p == '{' ? '}' : ']';
    ++p;
    while (*p && *p != close) ++p;
    return p;
}

// An ending longer than the text never matches; an empty ending always does.
bool ends_with(const char* text, const char* ending) {
    const size_t n = std::strlen(text), m = std::strlen(ending);
    return n >= m && std::memcmp(text + n - m, ending, m) == 0;
}

// Only ASCII A-Z are folded; bytes above 0x7F must be equal.
bool equals_ignoring_case(const char* a, const char* b) {
    for (;; ++a, ++b) {
        unsigned char x = static_cast<unsigned char>(*a), y = static_cast<unsigned char>(*b);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
        if (!x) return true;
    }
}

// Number rule shared by the nominal classes: plural and singular give 2,
// plural (or w36 bit 0) 1, singular (or w32 bit 31) 0; otherwise unchanged.
void number_rule(in_word* w, const GramRecord& g) {
    // Neither flag (and neither w36.0 nor w32.31) leaves number as it was, so a value set earlier
    // survives.
    if (gram_plural(g) && gram_singular(g))
        w->number = 2;
    else if (gram_plural(g) || has(g.w36, 0))
        w->number = 1;
    else if (gram_singular(g) || has(g.w32, 31))
        w->number = 0;
}

// When both flags are set, plural is tested last and wins, giving 1.
void singular_then_plural(in_word* w, const GramRecord& g) {
    if (gram_singular(g)) w->number = 0;
    if (gram_plural(g)) w->number = 1;
}

void plural_else_singular(in_word* w, const GramRecord& g) {
    if (gram_plural(g))
        w->number = 1;
    else if (gram_singular(g))
        w->number = 0;
}

void set_paradigm(in_word* w, const GramRecord& g) {
    w->paradigm = static_cast<int16_t>(gram_paradigm(g));
}

// Cases 0 means none, and is replaced by 8.
void cases_8_when_empty(in_word* w) {
    if (!w->cases) w->cases = 8;
}

// A person of 0 in the record is read as 3.
uint8_t person_or_3(const GramRecord& g) {
    return static_cast<uint8_t>(gram_person(g) ? gram_person(g) : 3);
}

// An English word of class 'h' becomes a 'V', one of class 'F' an 'E' with
// the role 'n' (both in cat0 and cat); other classes stay.
void settle_h_or_f(in_word* w, unsigned char c) {
    if (c == 'h') {
        w->cat0 = w->cat = 'V';
    } else if (c == 'F') {
        w->role = 'n';
        w->cat0 = w->cat = 'E';
    }
}

// Pronoun attributes shared by both directions' English side.
void pronoun_mqr(in_word* w, const GramRecord& g) {
    singular_then_plural(w, g);
    w->gender = static_cast<uint8_t>(gram_gender(g));
    w->person = static_cast<uint8_t>(gram_person(g));
    w->cases = static_cast<uint8_t>(gram_cases(g));
    w->h_letter = has(g.w4, 10);
}

void pronoun_os(in_word* w, const GramRecord& g) {
    singular_then_plural(w, g);
    w->gender = static_cast<uint8_t>(gram_gender(g));
    w->cases = static_cast<uint8_t>(gram_cases(g));
    if (has(g.w24, 29)) w->tf = 1;
    w->person = person_or_3(g);
}

// Appends `rest` to the word's translation, bounded by tranbuf.  A
// translation that does not live in tranbuf is copied there first, so the
// append never writes into memory of unknown size.
void append_to_translation(in_word* w, const char* rest) {
    // A non-empty rest that does not begin with a digit gets "1" in front: "abc" is appended as
    // "1abc", while "2abc" is appended unchanged.
    std::string add;
    if (*rest && !(*rest >= '0' && *rest <= '9')) add = "1";
    add += rest;  // copied first: rest may lie inside the translation itself
    char* const buf = w->tranbuf;
    char* const buf_end = buf + kTranBufSize;
    // A null translation, or one outside tranbuf, is first copied into tranbuf, cut to
    // kTranBufSize-1 bytes.
    if (!w->tran || w->tran < buf || w->tran >= buf_end) {
        std::string old = w->tran ? w->tran : "";
        std::snprintf(buf, kTranBufSize, "%s", old.c_str());
        w->tran = buf;
    }
    // The length is bounded by the buffer's end, so a translation without a terminator is not read
    // past tranbuf.
    const size_t used = strnlen(w->tran, static_cast<size_t>(buf_end - w->tran));
    char* end = w->tran + used;
    // A full buffer takes nothing more; otherwise snprintf cuts the appended text at the buffer's
    // end.
    if (end >= buf_end) return;
    std::snprintf(end, static_cast<size_t>(buf_end - end), "%s", add.c_str());
}

char* skip_bracket(char* codes) { return *codes == '[' ? codes + 1 : codes; }

// Besides the class and record, get_rgramc also fills the word's sem and receives its link.
char* read_codes(char* p, uint8_t* out_cat, GramRecord* rec, in_word* w, int16_t cat) {
    return get_rgramc(p, out_cat, rec, &w->sem, static_cast<unsigned char>(cat), w->link);
}

}  // namespace

// ---- readers ----------------------------------------------------------------

char* er_get_wgram(int16_t kind, char* codes, in_word* w, int16_t cat) {
    // Kind 0 reads Russian codes; kind 1 reads English codes; kind 3 reads English codes, then
    // Russian codes after a '|'. Only the setter of the first record runs, with the class passed
    // in. Any other kind reads nothing and returns codes.
    char* p = skip_bracket(codes);
    switch (kind) {
        case 0:
            p = read_codes(p, &w->cat_ru, &w->gram_ru, w, cat);
            er_set_rgram(w, cat);
            return p;
        case 1:
        case 3:
            p = read_codes(p, &w->cat_en, &w->gram_en, w, cat);
            if (kind == 3 && *p == '|') p = read_codes(p + 1, &w->cat_ru, &w->gram_ru, w, cat);
            er_set_egram(w, cat);
            return p;
        default:
            return codes;
    }
}

// For kinds 0 and 2, English codes after a '|' fill gram_en, but only re_set_rgram runs. Kind 1
// passes the rest of the text to re_set_egram, which may append it to the translation.
char* re_get_wgram(int16_t kind, char* codes, in_word* w, int16_t cat) {
    char* p = skip_bracket(codes);
    switch (kind) {
        case 0:
        case 2:
            p = read_codes(p, &w->cat_ru, &w->gram_ru, w, cat);
            if (*p == '|') p = read_codes(p + 1, &w->cat_en, &w->gram_en, w, cat);
            re_set_rgram(w, cat);
            return p;
        case 1:
            p = read_codes(p, &w->cat_en, &w->gram_en, w, cat);
            re_set_egram(w, cat, p);
            return p;
        default:
            return codes;
    }
}

// Texts starting with '[' go to the code reader. For class 'P', case letters are consumed one
// after another, each overwriting cases, so the last one wins; the first other byte ends the scan
// and is returned.
char* er_get_rgram_gt(char* text, in_word* w) {
    if (*text == '[') return er_get_wgram(0, text, w, w->cat);
    switch (w->cat) {
        case 'P':
            for (;; ++text) {
                switch (static_cast<unsigned char>(*text)) {
                    case 0x82:
                        w->cases = 8;
                        continue;  // В
                    case 0x84:
                        w->cases = 4;
                        continue;  // Д
                    case 0x88:
                        w->cases = 0;
                        continue;  // И
                    case 0x8F:
                        w->cases = 32;
                        continue;  // П
                    case 0x90:
                        w->cases = 2;
                        continue;  // Р
                    case 0x92:
                        w->cases = 16;
                        continue;  // Т
                    default:
                        return text;
                }
            }
        case 'S':
            w->person = 3;
            break;
        case 'n':
            w->number = 1;
            w->cat = 'N';
            break;
        default:
            break;
    }
    return text;
}

char* re_get_egram_gt(char* text, in_word* w) {
    if (*text == '[') return re_get_wgram(1, text, w, w->cat);
    if (w->cat == 'S') w->person = 3;
    return text;
}

// ---- verb records -------------------------------------------------------------

void er_set_vgram(in_word* w, const GramRecord* g) {
    // Person is filled only when it is still 0. Tense becomes 1 from w24.8 only when it is unset,
    // but w24.12 then forces 2, so 2 wins.
    if (has(g->w24, 11)) w->h_flag = 1;
    plural_else_singular(w, *g);
    w->gender = static_cast<uint8_t>(gram_gender(*g));
    if (w->person == 0 && gram_person(*g) != 0) w->person = static_cast<uint8_t>(gram_person(*g));
    w->cases = static_cast<uint8_t>(gram_cases(*g));
    if (has(g->w24, 7)) w->tf = 1;
    if (has(g->w24, 9)) w->v_flag = 1;
    if (has(g->w24, 20)) w->m_code |= 1;
    if (has(g->w24, 10)) w->m_code |= 4;
    if (has(g->w24, 8) && w->tense == 0) w->tense = 1;
    if (has(g->w24, 12)) w->tense = 2;
}

// Number, gender, person and cases are filled only when they are 0, so values set earlier stay.
// Unlike er_set_vgram, w24.8 sets tense 1 unconditionally, and w24.13 adds 2 to m_code.
void re_set_vgram(in_word* w, const GramRecord* g) {
    if (has(g->w24, 11)) w->h_flag = 1;
    if (w->number == 0) w->number = gram_plural(*g) ? (gram_singular(*g) ? 2 : 1) : 0;
    if (w->gender == 0) w->gender = static_cast<uint8_t>(gram_gender(*g));
    if (w->person == 0) w->person = static_cast<uint8_t>(gram_person(*g));
    if (w->cases == 0) w->cases = static_cast<uint8_t>(gram_cases(*g));
    if (has(g->w24, 7)) w->tf = 1;
    if (has(g->w24, 9)) w->v_flag = 1;
    if (has(g->w24, 20)) w->m_code |= 1;
    if (has(g->w24, 10)) w->m_code |= 4;
    if (has(g->w24, 13)) w->m_code |= 2;
    if (has(g->w24, 8)) w->tense = 1;
    if (has(g->w24, 12)) w->tense = 2;
}

// ---- English to Russian ------------------------------------------------------

void er_set_rgram(in_word* w, int16_t cat) {
    GramRecord& g = w->gram_ru;
    const unsigned char c = static_cast<unsigned char>(cat);
    if (one_of(c, "#Nn")) {
        number_rule(w, g);
        w->gender = static_cast<uint8_t>(gram_gender(g));
        w->person = 3;
        set_paradigm(w, g);
    } else if (one_of(c, "Aa")) {
        if (has(g.w24, 11)) w->h_flag = 1;
        plural_else_singular(w, g);
        set_paradigm(w, g);
    } else if (one_of(c, "EFV")) {
        if (has(g.w24, 11)) w->h_flag = 1;
        plural_else_singular(w, g);
        // Cases come from the record, or from its government when the record has no cases.
        if (gram_cases(g))
            w->cases = static_cast<uint8_t>(gram_cases(g));
        else if (gram_gov(g))
            w->cases = static_cast<uint8_t>(gram_gov(g));
        if (w->cases2 == 0 && gram_gov(g)) w->cases2 = static_cast<uint8_t>(gram_gov(g));
        if (has(g.w24, 7)) w->tf = 1;
        if (has(g.w24, 9)) w->v_flag = 1;
        // w32.3 clears both flags after the two lines above may have set them.
        if (has(g.w32, 3)) w->v_flag = w->tf = 0;
        if (has(g.w24, 20)) w->m_code |= 1;
        if (has(g.w24, 10)) w->m_code |= 4;
        if (has(g.w24, 8)) w->tense = 1;
        if (has(g.w24, 12)) w->tense = 2;
        // w24.24 alone sets tf and w24.25 alone clears it; both or neither leave tf as it is.
        if (has(g.w24, 24) && !has(g.w24, 25)) w->tf = 1;
        if (has(g.w24, 25) && !has(g.w24, 24)) w->tf = 0;
        if (has(g.w32, 4)) w->v_flag = 0;
        // This changes the record itself: with 26, 27 and 7 all set, bit 26 is cleared, so the
        // line after next no longer sets m_code bit 1.
        if (has(g.w24, 26) && has(g.w24, 27) && has(g.w24, 7)) g.w24 &= ~bit(26);
        if (has(g.w24, 27) && (has(g.w24, 25) || has(w->gram_en.w32, 1))) w->m_code &= ~1u;
        // Bit 26 sets m_code bit 1 after bit 27 may have cleared it, so 26 wins over 27.
        if (has(g.w24, 26)) w->m_code |= 1;
        set_paradigm(w, g);
    } else if (one_of(c, "Pf")) {
        // A word whose cat0 is 'B' and that already has cases keeps them.
        if (!(w->cat0 == 'B' && w->cases) && gram_cases(g))
            w->cases = static_cast<uint8_t>(gram_cases(g));
    }
}

namespace {

// The class sets that er_set_egram tells apart, by class code (0: none).
enum EgramSet : uint8_t {
    kNoSet,
    kNounSet,
    kVerbSet,
    kPronounSet,
    kOSSet,
    kPrepSet,
    kUvSet,
    kXYSet,
    kRuSet
};

const std::array<uint8_t, 256>& egram_sets() {
    // Built once, on the first call. Bytes not listed stay 0, kNoSet, and each listed byte belongs
    // to exactly one set.
    static const std::array<uint8_t, 256> sets = [] {
        std::array<uint8_t, 256> t{};
        const auto put = [&](const char* set, EgramSet s) {
            for (const char* p = set; *p; ++p) t[static_cast<unsigned char>(*p)] = s;
        };
        put("#Nn", kNounSet);
        put("EFGVZh", kVerbSet);
        put("MQRqrt\xAC", kPronounSet);
        put("OS", kOSSet);
        put("PBbfp", kPrepSet);
        put("Uv", kUvSet);
        put("XYx", kXYSet);
        put("\x81\x83\xA2", kRuSet);
        return t;
    }();
    return sets;
}

}  // namespace

// Capitalises only when the first byte is lower case, the English record has w16.10, and
// settle_name_capitals has not undone a capital here (2). Setting 1 is what lets
// settle_name_capitals find the word later.
void give_name_capital(in_word* w) {
    const auto c = static_cast<unsigned char>(w->text[0]);
    if (c == 0 || !has(w->gram_en.w16, 10) || w->name_capital == 2 || !isoemlower(c)) return;
    w->text[0] = static_cast<char>(tooemupper(c));
    w->name_capital = 1;
}

// A cat of 0 finds the string's terminator in strchr, so such a mark counts as an opening one and
// returns false.
bool glued_after_mark(const in_word* before) {
    return before != nullptr && before->kind == 'D' && before->mark != 0 &&
           std::strchr("([{\"'`", before->cat) == nullptr;
}

// The next element is a mark with no spacing, followed directly by a word.
bool joined_to_next(const in_word* w) {
    const in_word* next = w->next_word();
    return next != nullptr && next->kind == 'D' && next->spacing == 0 && next->mark != 0 &&
           next->next_word() != nullptr && next->next_word()->kind == 'W';
}

namespace {

// The word's text is its lemma, but for the case of letters, or the lemma
// with a possessive "'s" or "'" ("London's").
bool text_is_lemma(const in_word* w) {
    if (w->lemma == nullptr) return true;
    const char* a = w->text;
    const char* b = w->lemma;
    for (; *a && *b; ++a, ++b)
        if (tooemlower(static_cast<unsigned char>(*a)) !=
            tooemlower(static_cast<unsigned char>(*b)))
            return false;
    return *b == '\0' && (*a == '\0' || std::strcmp(a, "'s") == 0 || std::strcmp(a, "'S") == 0 ||
                          std::strcmp(a, "'") == 0);
}

}  // namespace

// Runs after the capitals are given. It lowers a capital that give_name_capital set (1) when the
// word's text is not its lemma, the word has a prefix, it follows a glued mark, or it is joined to
// the next word. State 2 keeps give_name_capital from raising it again. before tracks the previous
// element of any kind.
void settle_name_capitals(QUE** sentence) {
    if (sentence == nullptr) return;
    const in_word* before = nullptr;
    for (QUE* q = sentence[0]; q != nullptr; q = q->next) {
        in_word* w = as_word(q);
        if (w->kind == 'W' && w->name_capital == 1 &&
            (!text_is_lemma(w) || w->prefix[0] != '\0' || glued_after_mark(before) ||
             joined_to_next(w))) {
            w->text[0] = static_cast<char>(tooemlower(static_cast<unsigned char>(w->text[0])));
            w->name_capital = 2;
        }
        before = w;
    }
}

void er_set_egram(in_word* w, int16_t cat) {
    const GramRecord& g = w->gram_en;
    const unsigned char c = static_cast<unsigned char>(cat);
    const uint8_t set = egram_sets()[c];
    if (set == kNounSet) {
        // A name takes its capital ("london" is written "London"); a capital
        // the writer gave a common noun ("God", "the President") stays.  The
        // dictionary marks as names only nouns never written in small
        // letters ("java", "stilton" are not).
        give_name_capital(w);
        // Spelling decides before the record does. A final 's' after c, a, i, s or u reads
        // singular ("bus", "glass"); any other final 's' reads plural ("dogs"). A lone "s" has no
        // letter before it and reads plural.
        const size_t n = std::strlen(w->text);
        const bool ends_s = n >= 1 && w->text[n - 1] == 's';
        const char before_s = ends_s && n >= 2 ? w->text[n - 2] : 0;
        if (has(g.w32, 31) || (before_s != 0 && std::strchr("caisu", before_s) != nullptr)) {
            w->number = 0;
        } else if (ends_s) {
            w->number = 1;
        } else if (c == 'n' || gram_plural(g) || has(g.w36, 0)) {
            w->cat = 'n';
            w->number = 1;
        } else if (gram_singular(g) || has(g.w32, 31)) {
            w->number = 0;
        }
        w->gender = static_cast<uint8_t>(gram_gender(g));
        w->cases = static_cast<uint8_t>(gram_cases(g));
        w->person = 3;
        set_paradigm(w, g);
    } else if (c == 'A') {
        set_paradigm(w, g);
    } else if (set == kVerbSet) {
        // "-ed" sets tense 1 before the 'G' return, so 'G' words ending in "ed" keep it.
        if (ends_with(w->text, "ed")) w->tense = 1;
        if (gram_plural(g)) w->number = 1;
        cases_8_when_empty(w);
        // A word whose current class is 'G' gets no further tense, person or paradigm.
        if (w->cat == 'G') return;
        if (has(g.w24, 8)) w->tense = 1;
        if (one_of(c, "EFh") || w->cat0 == 'E') w->tense = 1;
        if (c == 'V') {
            if (w->person == 0 && gram_person(g)) w->person = static_cast<uint8_t>(gram_person(g));
            if (gram_plural(g)) w->number = 1;
            // A cat0 of 'z' makes the word singular again after the plural checks.
            if (w->cat0 == 'z') w->number = 0;
        } else {
            settle_h_or_f(w, c);
        }
        set_paradigm(w, g);
    } else if (c == 'I') {
        if (gram_plural(g)) w->number = 1;
    } else if (c == 'J') {
        er_set_vgram(w, &g);
        if (has(g.w24, 29)) w->tf = 1;
    } else if (set == kPronounSet) {
        pronoun_mqr(w, g);
    } else if (set == kOSSet) {
        pronoun_os(w, g);
    } else if (set == kPrepSet) {
        // "of" or w32.23 sets tf for 'P', unless w32.11 is set.
        if (c == 'P' && !has(g.w32, 11) && (equals_ignoring_case(w->text, "of") || has(g.w32, 23)))
            w->tf = 1;
        if (has(g.w24, 12)) w->tense = 2;
        w->cases = static_cast<uint8_t>(gram_cases(g));
    } else if (set == kUvSet) {
        er_set_vgram(w, &g);
        w->person = 3;
        cases_8_when_empty(w);
    } else if (set == kXYSet) {
        er_set_vgram(w, &g);
        if (c == 'Y') w->cases = 8;
    } else if (c == 'z') {
        er_set_vgram(w, &g);
        w->number = 1;
        w->person = 3;
        cases_8_when_empty(w);
    } else if (c == 'a') {
        w->mark = 'a';
    } else if (set == kRuSet) {  // Б Г в
        if (gram_plural(g)) w->number = 1;
        w->tense = has(g.w24, 8);
        w->person = static_cast<uint8_t>(gram_person(g));
    } else if (c == 0x89) {  // Й
        w->person = 3;
        w->gender = 1;
    }
}

// ---- Russian to English ------------------------------------------------------

void re_set_rgram(in_word* w, int16_t cat) {
    const GramRecord& g = w->gram_ru;
    const unsigned char c = static_cast<unsigned char>(cat);
    // Shared by the verb groups. w32.1 clears tf last, overriding the rules above it. Cases still
    // 0, or the 8 that cases_8_when_empty gives, are replaced by the government; so in the group
    // below, 8 is only a placeholder until this runs.
    auto as_v = [&] {
        if (has(g.w24, 24) && !has(g.w24, 25)) w->tf = 1;
        if (has(g.w24, 25) && !has(g.w24, 24)) w->tf = 0;
        if (has(g.w24, 7)) w->tf = 1;
        if (has(g.w32, 1)) w->tf = 0;
        if (has(g.w24, 27)) w->m_code &= ~1u;
        if (has(g.w24, 26)) w->m_code |= 1;
        if (w->cases == 0 || w->cases == 8) w->cases = static_cast<uint8_t>(gram_gov(g));
        if (gram_gov2(g)) w->cases2 = static_cast<uint8_t>(gram_gov2(g));
    };
    if (one_of(c, "#Ninz")) {
        number_rule(w, g);
        w->gender = static_cast<uint8_t>(gram_gender(g));
        if (gram_cases(g)) w->cases = static_cast<uint8_t>(gram_cases(g));
        w->person = person_or_3(g);
    } else if (one_of(c, "ADad\xAD")) {
        if (has(g.w24, 11)) w->h_flag = 1;
        // w36.7 undoes the h_flag that w24.11 sets.
        if (has(g.w36, 7)) w->h_flag = 0;
        plural_else_singular(w, g);
        w->gender = static_cast<uint8_t>(gram_gender(g));
        w->cases = static_cast<uint8_t>(gram_cases(g));
        if (has(g.w24, 29)) w->tf = 1;
        // A paradigm of 0 leaves the word's earlier paradigm in place.
        if (gram_paradigm(g)) set_paradigm(w, g);
    } else if (one_of(c, "EGZegv\x9D\x9E")) {  // and Э Ю
        re_set_vgram(w, &g);
        if (!gram_person(g)) w->person = 3;
        cases_8_when_empty(w);
        as_v();
    } else if (c == 'V') {
        as_v();
    } else if (c == 'I') {
        if (gram_plural(g)) w->number = 1;
    } else if (c == 'J') {
        re_set_vgram(w, &g);
        if (has(g.w24, 29)) w->tf = 1;
    } else if (one_of(c, "LMOQRSlmoqrs")) {
        plural_else_singular(w, g);
        w->gender = static_cast<uint8_t>(gram_gender(g));
        w->cases = static_cast<uint8_t>(gram_cases(g));
        if (has(g.w24, 29)) w->tf = 1;
        w->person = person_or_3(g);
    } else if (one_of(c, "Pp\x97\xA4\xAF")) {  // and Ч д п
        re_set_vgram(w, &g);
        if (!w->cases) w->cases = static_cast<uint8_t>(gram_cases(g));
    } else if (c == 'U') {
        re_set_vgram(w, &g);
        if (!gram_person(g)) w->person = 3;
        cases_8_when_empty(w);
    } else if (one_of(c, "XYx")) {
        re_set_vgram(w, &g);
        if (c == 'Y') w->cases = 8;
    } else if (c == 'y') {
        re_set_vgram(w, &g);
        // Cases default to 2 only when still empty.
        if (!w->cases) w->cases = 2;
    }
}

void re_set_egram(in_word* w, int16_t cat, const char* rest) {
    const GramRecord& g = w->gram_en;
    const unsigned char c = static_cast<unsigned char>(cat);
    if (one_of(c, "BPbfp")) {
        if (has(g.w24, 12)) w->tense = 2;
        w->cases = static_cast<uint8_t>(gram_cases(g));
    } else if (one_of(c, "EFGVh")) {
        cases_8_when_empty(w);
        if (w->cat != 'G') {
            if (has(g.w24, 8)) w->tense = 1;
            if (one_of(c, "EFh")) w->tense = 1;
            er_set_vgram(w, &g);
            settle_h_or_f(w, c);
            set_paradigm(w, g);
        }
    } else if (c == 'A') {
        set_paradigm(w, g);
    } else if (c == 'I') {
        if (gram_plural(g)) w->number = 1;
    } else if (c == 'J') {
        er_set_vgram(w, &g);
        if (has(g.w24, 29)) w->tf = 1;
    } else if (one_of(c, "MQRqrt")) {
        pronoun_mqr(w, g);
    } else if (c == 'N') {
        if (gram_plural(g) && gram_singular(g)) {
            w->number = 2;
        } else if (gram_plural(g) || has(g.w36, 0)) {
            w->cat = 'n';
            w->number = 1;
        } else if (gram_singular(g) || has(g.w32, 31)) {
            w->number = 0;
        }
        // A gender of 3 in the English record is stored as 0.
        w->gender = static_cast<uint8_t>(gram_gender(g) == 3 ? 0 : gram_gender(g));
        w->cases = static_cast<uint8_t>(gram_cases(g));
        w->person = 3;
        set_paradigm(w, g);
    } else if (one_of(c, "OS")) {
        pronoun_os(w, g);
    } else if (one_of(c, "Uv")) {
        er_set_vgram(w, &g);
        w->person = 3;
        cases_8_when_empty(w);
    } else if (one_of(c, "XYx")) {
        er_set_vgram(w, &g);
        if (c == 'Y') w->cases = 8;
    } else if (c == 'a') {
        w->mark = 'a';
    }
    // Runs after every class branch; words with state 5 or more get the rest of the text appended
    // to their translation.
    if (w->state >= 5 && rest) append_to_translation(w, rest);
}

// ---- text helpers --------------------------------------------------------------

char* GetNextPart(char* text) {
    // Returns the first space, '#', or Latin or Russian capital, including at text itself. Brace
    // and bracket groups are skipped whole, so capitals inside them do not stop the scan; a group
    // left open ends it at the terminator.
    char* p = text;
    while (*p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == ' ' || c == '#' || is_latin_upper(c) || is_ru_upper(c)) break;
        if (c == '{' || c == '[') {
            p = skip_group(p);
            if (!*p) break;
        }
        ++p;
    }
    return p;
}

// The first character is always kept, so a leading ']' is part of the copy. The copy ends before
// ']', '\\', '%' or "C:". It replaces w->inf, which is freed; if malloc fails, inf becomes null.
// Returns the stopping position, or null at the end of the string.
char* GetInf(char* text, in_word* w) {
    char* p = *text ? text + 1 : text;
    for (; *p; ++p) {
        if (*p == ']' || *p == '\\' || *p == '%') break;
        if (*p == 'C' && p[1] == ':') break;
    }
    const size_t n = static_cast<size_t>(p - text);
    char* copy = static_cast<char*>(std::malloc(n + 1));
    if (copy) {
        std::memcpy(copy, text, n);
        copy[n] = 0;
    }
    std::free(w->inf);
    w->inf = copy;
    return *p ? p : nullptr;
}

namespace {

// A text whose second character is not 'W' and whose third is gives no
// extended-syntax letters.
bool no_ext_syn(const char* text) { return text[0] && text[1] && text[1] != 'W' && text[2] == 'W'; }

// Where the extended-syntax letters end: the translation or the grammar
// codes begin.
bool ends_ext_syn(unsigned char c) { return !c || one_of(c, "[{]=% \\") || is_ru_lower(c); }

}  // namespace

// Copies up to six letters into syn[1..]. Seven letters with no end in sight count as no extended
// syntax: syn[1] is cleared and text is returned unchanged. For "VNP[..." syn becomes "VNP" and
// the '[' is returned; one space after the letters is skipped.
char* GetExtSyn(char* text, in_word* w) {
    if (no_ext_syn(text)) return text;
    int n = 0;
    char* p = text;
    while (n < 7) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (ends_ext_syn(c)) break;
        w->syn[1 + n] = static_cast<char>(c);
        ++n;
        ++p;
    }
    if (n == 7) {
        w->syn[1] = 0;
        return text;
    }
    w->syn[1 + n] = 0;
    if (*p == ' ') ++p;
    return p;
}

bool ext_syn_takes_all(const char* text) {
    if (no_ext_syn(text)) return false;
    int n = 0;
    while (n < 7 && !ends_ext_syn(static_cast<unsigned char>(text[n]))) ++n;
    // True only when 1 to 6 letters run straight to the terminator, so the whole text is extended
    // syntax.
    return n > 0 && n < 7 && text[n] == 0;
}

// The verb classes E, G, V, Z, e, g and v all become 'V'; other classes are returned as they are.
int16_t xv_syn(int16_t cat) {
    switch (cat) {
        case 'E':
        case 'G':
        case 'V':
        case 'Z':
        case 'e':
        case 'g':
        case 'v':
            return 'V';
        default:
            return cat;
    }
}

char* get_equ(char* text, const char* key) {
    if (!text || !key || !*key) return nullptr;
    // When key occurs anywhere, even inside a group, the result is one past its first character.
    if (char* found = std::strstr(text, key)) return found + 1;
    for (char* p = text; *p; ++p) {
        if (*p == '{' || *p == '[') {
            p = skip_group(p);
            if (!*p) break;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(*p);
        // Otherwise the first byte outside groups that equals key's first character, or that is a
        // capital, is returned itself, not one past it.
        if (*p == key[0] || is_latin_upper(c) || is_ru_upper(c)) return p;
    }
    return nullptr;
}
