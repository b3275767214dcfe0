// English word forms of the form pass (see en_forms.h), and the doubling of
// a final consonant before an ending.
#include "gener/en_forms.h"

#include <cstdio>
#include <cstring>

#include "app/program_variant.h"
#include "gener/gener.h"
#include "gener/tran_text.h"
#include "text/codepage.h"
#include "text/translit.h"
#include "text/util.h"
#include "words/attrib.h"
#include "words/gram_bits.h"
#include "words/in_word.h"

namespace enforms {

namespace {

bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }

// Whether the output writes the word's translation rather than its source
// form (a word not found, or whose look-up failed, is written as it came).
bool printed_as_translation(const in_word* w) {
    return w->state > 1 && w->state != 255 && w->cat != '?';
}

int16_t length_of(const char* text) { return static_cast<int16_t>(std::strlen(text)); }

}  // namespace

bool one_of(unsigned char c, const char* set) { return c != 0 && std::strchr(set, c) != nullptr; }

bool ends_with(const char* text, const char* ending) {
    return isflex(text, length_of(text), ending) != 0;
}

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

bool finite_auxiliary(const char* text) {
    static const char* const kForms[] = {"am",    "are",  "is",    "was",   "were",   "has",
                                         "had",   "will", "would", "shall", "should", "can",
                                         "could", "may",  "might", "must"};
    for (const char* f : kForms)
        if (std::strcmp(text, f) == 0) return true;
    return false;
}

bool source_word_lower(const in_word* w) {
    const unsigned char c = static_cast<unsigned char>(w->text[0]);
    return !(c >= 'A' && c <= 'Z');
}

namespace {

// The source text ends in "'s" (either case) after at least one character.
bool ends_in_s_clitic(const in_word* w) {
    const size_t n = std::strlen(w->text);
    return n >= 3 && w->text[n - 2] == '\'' && (w->text[n - 1] == 's' || w->text[n - 1] == 'S');
}

// The word's "'s" is a record of its own, split off by the rules (the
// possessive, or the verb it stands for): the next record is a word made
// without a source text, or of that text.  The word a token of stops alone
// leaves (" . " between words) has an empty text too, but it writes the
// writer's stops, or, where a control byte in the token gave the stops
// records of their own (".\x05 "), it is an unknown word with no
// translation: either way it is no "'s" split off.
bool possessive_split_off(const in_word* w) {
    if (!ends_in_s_clitic(w)) return false;
    const in_word* next = w->next_word();
    if (next == nullptr || next->kind != 'W') return false;
    if (std::strcmp(next->text, "'s") == 0) return true;
    const bool translated = next->tran != nullptr && next->tran[0] != '\0';
    return written_text(next)[0] == '\0' && (translated || next->cat != '?');
}

// Equal but for the case of letters: n characters of a, m of b.
bool equal_letters_n(const char* a, size_t n, const char* b, size_t m) {
    if (n != m) return false;
    for (size_t k = 0; k < n; ++k)
        if (tooemlower(static_cast<unsigned char>(a[k])) !=
            tooemlower(static_cast<unsigned char>(b[k])))
            return false;
    return true;
}

// The writer's word: the source text, without a "'s" split off.
size_t written_length(const in_word* w) {
    const size_t n = std::strlen(w->text);
    return possessive_split_off(w) ? n - 2 : n;
}

// Whether `text`, whole or its first form up to a digit marker, is the first
// m characters of the source text but for the case of letters.
bool gives_first(const in_word* w, const char* text, size_t m) {
    if (text == nullptr) return false;
    const size_t whole = std::strlen(text);
    if (equal_letters_n(text, whole, w->text, m)) return true;
    size_t first = 0;  // the first form, up to a digit marker
    while (first < whole && !is_digit(static_cast<unsigned char>(text[first]))) ++first;
    return first < whole && equal_letters_n(text, first, w->text, m);
}

}  // namespace

bool gives_written(const in_word* w, const char* text) {
    return gives_first(w, text, written_length(w));
}

bool as_written(const in_word* w) { return gives_written(w, w->tran); }

bool noun_as_written(const in_word* w) {
    if (as_written(w)) return true;
    return ends_in_s_clitic(w) && gives_first(w, w->tran, std::strlen(w->text) - 2);
}

std::string writers_word(const in_word* w) {
    if (w->whole_text != nullptr) return w->whole_text;
    return std::string(w->text, written_length(w));
}

bool writers_own_noun(const in_word* w) {
    if (!found_as_noun(w)) return false;
    if (w->text[0] == '\0' || w->tran == nullptr || w->tran[0] == '\0') return false;
    // Most often the text is the writer's word letter for letter.
    if (std::strcmp(w->tran, w->text) == 0 || gives_written(w, w->tran)) return true;
    // The headword it was found under, up to a form marker.
    if (w->lemma == nullptr) return false;
    const char* t = w->tran;
    size_t n = 0;
    while (t[n] != '\0' && !is_digit(static_cast<unsigned char>(t[n]))) ++n;
    return equal_letters_n(t, n, w->lemma, std::strlen(w->lemma));
}

void keep_writers_form(in_word* w, bool own_noun) {
    if (own_noun) {
        // A text a rule took away (moved on to another word) stays away.
        if (w->tran == nullptr || w->tran[0] == '\0' || std::strcmp(w->tran, w->text) == 0) return;
    } else if (!w->read_as_form || w->text[0] == '\0' || w->tran == nullptr) {
        return;
    }
    if (gives_written(w, w->tran)) return;
    char written[kWordTextSize];
    const size_t m = written_length(w);
    std::memcpy(written, w->text, m);
    written[m] = '\0';
    trantext::set(w, written);
}

const in_word* record_before(QUE** queue, const in_word* w) {
    const in_word* before = nullptr;
    for (QUE* q = queue != nullptr ? *queue : nullptr; q != nullptr && q != &w->que; q = q->next)
        before = as_word(q);
    return before;
}

void capital_i(in_word* w, QUE** queue) {
    if (std::strcmp(w->tran, "i") != 0) return;
    // An "i" glued to a mark inside its token is an option or a part of a
    // name ("-i", "/i").
    if (glued_after_mark(record_before(queue, w))) return;
    // The subject pronoun comes before its verb, an adverb or a comma ("I
    // think", "I really", "I, too,"); before any other mark, a hyphen that
    // joins it to the next word included, the letter is a name ("(~i)",
    // "i-node"), and before a noun, a conjunction or a preposition it is a
    // variable ("exactly i matches", "integers i and j", "to i plus one").
    // A word the dictionary does not know leaves the pronoun ("i dunno").
    const in_word* next = w->next_word();
    bool subject = true;  // so is a word alone
    if (next != nullptr && next->kind == 'D') {
        subject = next->text[0] == ',';
    } else if (next != nullptr && next->state > 1 && next->state != 255 && next->cat != '?') {
        subject = one_of(next->cat, "VEXxYUKDdZ");
    }
    if (subject) w->tran[0] = 'I';
}

bool take_marker_form(in_word* w, char marker) {
    char* at = std::strchr(w->tran, marker);
    if (at == nullptr) return false;
    ++at;
    if (is_digit(static_cast<unsigned char>(*at))) ++at;
    w->tran = at;
    trantext::cut_at_digit(w->tran);
    return true;
}

void PhraseTail::set_aside(in_word* w) {
    trantext::room(w);  // the text now lies in tranbuf
    char* at = nullptr;
    if (w->cat_en == 'V') {
        at = std::strchr(w->tran, ' ');
    } else if (w->cat_en == 'N') {
        static const char* const kLinks[] = {"of ", "in ", "for ", "with ", "at "};
        for (char* p = std::strchr(w->tran, ' '); p != nullptr && at == nullptr;
             p = std::strchr(p + 1, ' ')) {
            for (const char* link : kLinks) {
                if (std::strncmp(p + 1, link, std::strlen(link)) == 0) {
                    at = p;
                    break;
                }
            }
        }
    }
    if (at == nullptr) return;
    std::strncpy(text_, at, sizeof text_ - 1);
    *at = '\0';
    held_ = true;
}

void PhraseTail::restore(in_word* w) {
    if (!held_) return;
    held_ = false;
    trantext::append(w, text_);
}

void regular_past(CEnGener* gener, in_word* w, bool finite) {
    const size_t size = trantext::room(w);
    char* t = w->tran;
    if (ends_with(t, "ed")) return;
    if (finite) {
        if (ends_with(t, "th") || (w->gram_en.w4 & 0x20000u)) return;
    } else {
        if (ends_with(t, "one") || one_of(static_cast<unsigned char>(last_char(t)), "dtn")) return;
    }
    if (last_char(t) == 'e') {
        trantext::append(w, "d");
    } else if (last_char(t) == 'y' && !one_of(static_cast<unsigned char>(before_last(t)), "aeo")) {
        drop_last(t, 1);
        trantext::append(w, "ied");
    } else {
        if (last_char(t) == '-') {
            drop_last(t, 1);
        } else {
            gener->DoubleFinalConsonant(t, length_of(t), size);
        }
        trantext::append(w, "ed");
    }
}

void verb_past(CEnGener* gener, in_word* w) {
    if (w->tense != 1 || w->paradigm == -1) return;
    trantext::room(w);
    const char c = w->tran[0];
    if (w->v_flag == 0 && (c == '\\' || c == '1')) {
        char* p = w->tran + 1;
        for (int k = 0; k < 2 && is_digit(static_cast<unsigned char>(*p)); ++k) ++p;
        w->tran = p;
        trantext::cut_at_digit(w->tran);
    } else if (!take_marker_form(w, '2')) {
        trantext::cut_at_digit(w->tran);
        regular_past(gener, w, false);
    }
}

void verb_third_person(in_word* w) {
    if (!third_singular(w) || take_marker_form(w, '3')) return;
    const size_t size = trantext::room(w);
    trantext::cut_at_digit(w->tran);
    if (finite_auxiliary(w->tran)) return;
    add_s_ending(w->tran, size, "aeo");
}

void finish_noun(in_word* w, PhraseTail& tail) {
    tail.restore(w);
    if (w->role == kRoleCyrSmallBe) {
        char pre[kPretextSize];
        std::memcpy(pre, w->pretext, sizeof pre);
        pre[sizeof pre - 1] = '\0';
        trantext::append(w, pre);
        w->pretext[0] = '\0';
    }
    // m_code 1 (a noun group before a comma or "and") once asked for a blank
    // after the noun; the writer puts the blanks between words itself, so a
    // blank here only doubled one ("Henry , come here").
    if (w->m_code == 3) trantext::append(w, " to");
    if (w->tf == 2) std::strcpy(w->pretext, "the ");
}

void WordForms::end() {
    cut_digit();
    if (w_->cat_en == 'V' || w_->cat_en == 'N') tail_.restore(w_);
    keep_possessive();
}

// A word found through its "'s" ending ("the man's dog", "Mary's brother")
// is written with it, unless the rule pass split the word: the "'s", or the
// verb it stands for, is then a word of its own, made without a source text.
void WordForms::keep_possessive() {
    if (w_->tran == nullptr || w_->tran[0] == '\0') return;
    if (!ends_in_s_clitic(w_)) return;
    // A personal pronoun's "'s" ("he's", "it's") is always the verb, which
    // the grammar passes may have folded into the next one ("has come").
    if (w_->cat == 'R' || w_->cat == 'r') return;
    if (ends_with(text(), "'s") || possessive_split_off(w_)) return;
    append("'s");
}

void WordForms::adjective_ending() {
    if (w_->cat0 == 'V' || w_->cat0 == 'v') {
        // The writer's own word takes no -ing that a parse gave it ("He's
        // like a function": "like" read as a verb, then as an adjective; "a
        // sour face").
        if (as_written(w_)) return;
        cut_digit();
        // A word the passes read as a verb and then as an adjective is
        // written as the writer wrote it ("Bulletin Board System"); the
        // ending is for a verb found through its base form.
        if (as_written(w_)) return;
        prepare_stem(g_, text(), size());
        append("ing");
    } else if (w_->gram_ru.w36 & 0x100u) {
        if (w_->tense == 1) append("er");
        if (w_->tense == 2) append("est");
    }
}

void WordForms::other_verb_forms() {
    if ((w_->cat0 == 'N' || w_->cat0 == 'n') && (w_->gram_ru.w28 & 0x200000u)) {
        drop_last(text(), 3);
        return;
    }
    if (w_->gram_ru.w24 & 0x400u) return;
    verb_past(g_, w_);
    verb_third_person(w_);
}

}  // namespace enforms

namespace {

using namespace enforms;

constexpr unsigned char kPrepositionClass = 0xA4;  // class letter 'д'

class Former : public WordForms {
  public:
    using WordForms::WordForms;

    void run();

  private:
    void pronoun();
    void article();
    void ed_form();
    void ing_form();
    void noun();
    void verb();
    void verb_v();
};

void Former::run() {
    begin();
    switch (w_->cat) {
        case 'R':
            pronoun();
            break;
        case 'T':
            article();
            break;
        case 'A':
            adjective_ending();
            break;
        case 'E':
        case 'e':
        case 'h':
            ed_form();
            break;
        case 'G':
        case 'g':
            ing_form();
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
    end();
}

void Former::pronoun() {
    capital_i(w_, g_->sentence_queue);
    w_->number = 0;
    w_->person = 1;
    if (std::strcmp(text(), "she") == 0 || std::strcmp(text(), "he") == 0) {
        w_->number = 0;
    } else if (std::strcmp(text(), "they") == 0 || std::strcmp(text(), "you") == 0) {
        w_->number = 1;
    } else if (std::strcmp(text(), "we") == 0) {
        w_->person = 1;
        w_->number = 1;
    }
}

// Where the spelling of a text does not tell how it is said, so that only
// the writer knows "a" from "an": an opening "h" ("an hour", "a house"),
// "u" ("a university", "an umbrella"), "eu" ("a European"), "one" or "once"
// ("a one-off"), a digit or another sign ("an 8-year-old"), an
// abbreviation in capitals ("an FBI agent", "a UNIX system") and a letter
// said by its name ("an X-ray", "a U-turn").
bool sound_unsure(const char* t) {
    const auto at = [t](size_t i) { return static_cast<unsigned char>(t[i]); };
    const auto lower = [&](size_t i) { return tooemlower(at(i)); };
    if (!isoemalpha(at(0))) return true;
    if (lower(0) == 'h' || lower(0) == 'u') return true;
    if (lower(0) == 'e' && lower(1) == 'u') return true;
    if (lower(0) == 'o' && lower(1) == 'n' &&
        (lower(2) == 'e' || (lower(2) == 'c' && lower(3) == 'e')))
        return true;
    if (isoemupper(at(0)) && isoemupper(at(1))) return true;
    return !isoemalpha(at(1));
}

// The classes an article stands before: nouns, adjectives, adverbs,
// participles, numbers, determiners ("a few") and words not found.  Before
// any other ("Part a of the form", "if a is less than b", "a and b") the
// word is not an article.
bool article_goes_before(unsigned char cat) {
    static const unsigned char kClasses[] = "NnZAaDdEeFGghHIL?\x89";
    return cat != 0 && std::strchr(reinterpret_cast<const char*>(kClasses), cat) != nullptr;
}

// A quotation mark, an opening bracket or an emphasis mark is not said, so
// the word after it decides between "a" and "an"; any other mark is ("an @
// sign", "a -- argument", "an & sign"), and only the writer knows how.
bool unspoken_mark(unsigned char c) { return c != '\0' && std::strchr("\"'`([{*_", c) != nullptr; }

// Whether a word record comes before `w` in the sentence.
bool word_before(QUE** queue, const in_word* w) {
    for (const QUE* q = queue != nullptr ? *queue : nullptr; q != nullptr && q != &w->que;
         q = q->next)
        if (as_word(const_cast<QUE*>(q))->kind == 'W') return true;
    return false;
}

// Found in the dictionary as it is written: a word written in its source
// form is not, nor one read through another headword ("macOS" as "mac").
bool known(const in_word* w) { return w->state > 1 && w->state != 255 && !w->read_as_form; }

// "a" or "an" by the text printed next: the next word's translation, else
// its source form; marks in between that are not said are passed over.  The spelling
// decides (an opening vowel letter takes "an") unless it does not tell how
// the word is said, or the word is one the dictionary does not know ("an
// nroff", "a ioctl"); then, as for a next word with no text, the writer's
// own article stands.  So does a capital "A" inside a sentence ("Plan A is
// ready", "vitamin A tablets"), and an "a" before a word of a class that no
// article goes before.  An "a" or "an" glued to a mark inside its token
// ("-a", "a/b") is no article; it and the other words of the article class
// are left alone.
void Former::article() {
    const auto is_indefinite = [](const char* t) {
        return equal_oem_letters(t, "a") || equal_oem_letters(t, "an");
    };
    if (!is_indefinite(text())) return;
    if (glued_after_mark(record_before(g_->sentence_queue, w_)) || joined_to_next(w_)) return;
    in_word* next = w_->next_word();
    if (next != nullptr) next->number = 0;
    w_->cat = ' ';
    const char* source = is_indefinite(w_->text) ? w_->text : text();
    char was[3];
    std::snprintf(was, sizeof was, "%s", equal_oem_letters(source, "an") ? "an" : "a");
    trantext::set(w_, was);
    if (isoemupper(static_cast<unsigned char>(w_->text[0])) && word_before(g_->sentence_queue, w_))
        return;

    while (next != nullptr && (next->kind == 'D' || next->cat == ' ')) {
        if (next->kind == 'D' && !unspoken_mark(next->text[0])) return;
        next = next->next_word();
    }
    if (next == nullptr || !article_goes_before(next->cat)) return;
    if (!known(next)) return;
    const char* tran = next->tran != nullptr ? next->tran : next->tranbuf;
    const char* printed = nullptr;
    bool from_pretext = false;
    if (!printed_as_translation(next) || next->meaning_only) {
        // Written as it came, or with the meaning a rule read kept out of
        // the text.
        printed = next->text;
    } else if (next->pretext[0]) {
        // Glue that moved with a word stands before its letters.
        printed = next->pretext;
        while (static_cast<unsigned char>(*printed) == kGlueByte) ++printed;
        from_pretext = true;
    } else if (tran[0]) {
        printed = tran;
    }
    // The printed text takes the writer's capitals.
    if (printed == nullptr || printed[0] == '\0' || sound_unsure(printed) ||
        (next->text[0] != '\0' && sound_unsure(next->text) && !from_pretext))
        return;
    const bool vowel =
        std::strchr("aeiou", tooemlower(static_cast<unsigned char>(printed[0]))) != nullptr;
    trantext::set(w_, vowel ? "an" : "a");
}

void Former::ed_form() {
    if (source_word_lower(w_) && (one_of(w_->cat0, "VGve") || w_->cat == 'E')) {
        if (!take_marker_form(w_, '2')) {
            cut_digit();
            regular_past(g_, w_, false);
        }
    }
    if ((w_->gram_ru.w28 & 0x200000u) && w_->tf == 1 && w_->v_flag == 0) {
        std::strcpy(w_->pretext, "having ");
    }
}

void Former::ing_form() {
    if (w_->cat0 == 'P' || w_->cat0 == kPrepositionClass) return;
    if (take_marker_form(w_, '4')) return;
    cut_digit();
    // The writer's own word ("does not like") takes no ending a parse gave it.
    if (as_written(w_)) return;
    if (w_->tense == 1 || last_char(text()) == 'g') return;
    if (w_->gram_en.w4 & 0x40000u) return;
    enforms::prepare_stem(g_, text(), size());
    append("ing");
}

void Former::noun() {
    if (w_->gram_en.w32 & 0x1000000u)
        w_->text[0] = static_cast<char>(tooemupper(static_cast<unsigned char>(w_->text[0])));

    const GramRecord& en = w_->gram_en;
    const GramRecord& ru = w_->gram_ru;
    const bool no_plural = (ru.w32 & 0x1000000u) || (ru.w36 & 0x1u) || w_->mark == '=' ||
                           (en.w16 & 0x400u) || (en.w4 & 0x20000u) || (ru.w4 & 0x40u) ||
                           (en.w32 & 0x80000000u) || (en.w4 & 0x40u) || (ru.w28 & 0x200000u);
    // A translation that already reads as the writer's own word takes no
    // ending: a quantifier read as a noun ("Several of them") keeps its form.
    if (!no_plural && !noun_as_written(w_) && (w_->number == 1 || (en.w4 & 0x80u))) {
        if (!take_marker_form(w_, '3')) {
            cut_digit();
            enforms::add_s_ending(text(), size(), "aeo");
        }
    }
    finish_noun(w_, tail_);
}

void Former::verb() {
    if (source_word_lower(w_) && w_->cat0 == 'X') return;
    if (w_->cat == 'V') {
        cut_digit();
        char* t = text();
        if (as_written(w_)) return;
        if (last_char(t) == 'a') {
            drop_last(t, 1);
        } else if (third_singular(w_) && gram_bits::flag(w_, gram_bits::kFlagAfterAuxiliary) != 1) {
            if (!ends_with(t, "is") && !enforms::finite_auxiliary(t))
                enforms::add_s_ending(t, size(), "aueo");
        } else if ((w_->tense == 1 || gram_bits::flag(w_, gram_bits::kFlagAfterAuxiliary) == 1) &&
                   w_->paradigm != -1) {
            regular_past(g_, w_, true);
        }
        return;
    }
    verb_v();
}

void Former::verb_v() {
    if (w_->cat0 == 'V' || w_->cat0 == 'v' || gram_bits::flag(w_, gram_bits::kFlagVerbBase) == 1) {
        cut_digit();
        // A verb the writer wrote in its base form that a rule reads as part
        // of a verb group ("Be welcome") keeps the writer's form.
        if (w_->cat0 == 'V' && as_written(w_)) return;
        enforms::prepare_stem(g_, text(), size());
        append("ing");
        return;
    }
    other_verb_forms();
}

}  // namespace

namespace enforms {

void add_s_ending(char* text, size_t size, const char* y_keepers) {
    const int16_t n = length_of(text);
    if (last_char(text) == 'y' &&
        !one_of(static_cast<unsigned char>(before_last(text)), y_keepers)) {
        text[n - 1] = '\0';
        trantext::append_bounded(text, size, "ies");
    } else if (one_of(static_cast<unsigned char>(last_char(text)), "xso") ||
               isflex(text, n, "zz") || isflex(text, n, "sh") || isflex(text, n, "ch")) {
        trantext::append_bounded(text, size, "es");
    } else {
        trantext::append_bounded(text, size, "s");
    }
}

void prepare_stem(CEnGener* gener, char* text, size_t size) {
    if (std::strcmp(text, "be") == 0) return;
    const char last = last_char(text);
    if (last == 'e' && before_last(text) != 'e' && before_last(text) != 'o') {
        drop_last(text, 1);
    } else if (last == '-') {
        drop_last(text, 1);
    } else {
        gener->DoubleFinalConsonant(text, length_of(text), size);
    }
}

}  // namespace enforms

void en_inflect_word(CEnGener* gener, in_word* word) { Former(gener, word).run(); }

namespace {

// A noun the rules read as a verb ("Shares rose." read as a command) is
// written as the writer wrote it: its number is not a verb's.  One whose
// text a rule moved on to another word ("only present for": "present" read
// as an adverb and put before "for") has nothing left to write.
bool reclassed_noun(const in_word* w) {
    return w->cat == 'V' && one_of(static_cast<unsigned char>(w->cat0), "NZnz") &&
           w->text[0] != '\0' && w->tran != nullptr && w->tran[0] != '\0';
}

}  // namespace

void CEnGener::InflectWord(in_word* word) {
    // A clitic split off its word ("'s") takes no ending, whatever class the
    // grammar passes give it.
    if (word->tran != nullptr && word->tran[0] == '\'') return;
    // A meaning a rule read is not a new word, nor is a noun read as a verb:
    // the writer's form is written.
    if (word->meaning_only || reclassed_noun(word)) {
        trantext::set(word, word->text);
        return;
    }
    const bool own_noun = enforms::found_as_noun(word) && enforms::writers_own_noun(word);
    const InflectWordFn fn = program_variant().inflect_word;
    (fn != nullptr ? fn : en_inflect_word)(this, word);
    // The pronoun "i" that the passes re-classed ("you and i" as an object)
    // takes its capital all the same.
    if (word->cat != 'R' && word->cat0 == 'R') enforms::capital_i(word, sentence_queue);
    if (own_noun || word->read_as_form) enforms::keep_writers_form(word, own_noun);
}

void CEnGener::DoubleFinalConsonant(char* text, int16_t length, size_t size) {
    if (text == nullptr || length <= 0) return;
    static const char* const kNever[] = {"ll", "ider", "efer", "imit", "iver"};
    for (const char* ending : kNever) {
        if (isflex(text, length, ending)) return;
    }
    const char last = text[length - 1];
    bool twice = last == 'l';
    if (!twice && one_of(static_cast<unsigned char>(last), "lrntpmgb") && length >= 3 &&
        isvowel(static_cast<unsigned char>(text[length - 2])) != 0) {
        static const char* const kVowelPairs[] = {"ai", "ei", "ie", "oi", "ee", "ea", "ou",
                                                  "oe", "oa", "oo", "ue", "ui", "eu", "au"};
        twice = true;
        for (const char* pair : kVowelPairs) {
            if (isflex(text, static_cast<int16_t>(length - 1), pair)) {
                twice = false;
                break;
            }
        }
    }
    if (!twice) return;
    double_buf[0] = last;
    double_buf[1] = '\0';
    trantext::append_bounded(text, size, double_buf);
}
