// quiblexw's English word forms (see forms.h).
#include "rules/quiblex/forms.h"

#include <cstring>

#include "gener/en_forms.h"
#include "gener/gener.h"
#include "gener/tran_text.h"
#include "text/codepage.h"
#include "text/util.h"
#include "words/attrib.h"
#include "words/gram_bits.h"
#include "words/in_word.h"

using namespace gram_bits;

namespace quiblex {
namespace {

using namespace enforms;

class Former : public WordForms {
  public:
    using Handler = void (Former::*)();
    using WordForms::WordForms;

    // This program's handler of a class letter; null for the classes whose
    // forms are the generator's own.
    static Handler handler_of(unsigned char cat);

    void run(Handler head) {
        begin();
        (this->*head)();
        end();
    }

  private:
    void noun_ending();

    void adjective();
    void pronoun();
    void noun();
    void verb();
    void other_verb();
};

Former::Handler Former::handler_of(unsigned char cat) {
    switch (cat) {
        case 'A':
        case 'a':
            return &Former::adjective;
        case 'R':
            return &Former::pronoun;
        case 'N':
        case 'n':
            return &Former::noun;
        case 'V':
        case 'v':
            return &Former::verb;
        default:
            return nullptr;
    }
}

void Former::adjective() {
    int16_t len = w_->len;
    const auto most = static_cast<int16_t>(::strnlen(w_->text, sizeof w_->text));
    if (len > most) len = most;
    if (isflex(w_->text, len, "'s") != 0 && !ends_with(text(), "'s")) append("'s");
    adjective_ending();
}

void Former::pronoun() {
    enforms::capital_i(w_, g_->sentence_queue);
    w_->number = 0;
    if (std::strcmp(text(), "they") == 0) w_->number = 1;
}

// "es" after x, o, zz, ss, sh or ch; else "s" (so "bus" gives "buss").
void Former::noun_ending() {
    const char* t = text();
    if (one_of(static_cast<unsigned char>(last_char(t)), "xo") || ends_with(t, "zz") ||
        ends_with(t, "ss") || ends_with(t, "sh") || ends_with(t, "ch")) {
        append("es");
    } else {
        append("s");
    }
}

void Former::noun() {
    const GramRecord& en = w_->gram_en;
    const GramRecord& ru = w_->gram_ru;
    // A name takes its capital (letter 'N' of the noun group), where the
    // finder left it one.
    give_name_capital(w_);

    // A translation that already reads as the writer's own word takes no
    // ending: a number the grammar passes gave the noun ("what you did for
    // me", "its factory") is theirs, not the writer's.
    if (w_->number != 0 && !noun_as_written(w_) && !has(ru, kPluralNoun) && !has(ru, kW28Mark21) &&
        !take_marker_form(w_, '3')) {
        cut_digit();
        // These letters leave the word as it stands; the common end of the
        // call still appends a part set aside.
        if (has(en, kPluralNoun) || has(en, kSingularNoun) || has(en, kPlural) ||
            has(en, kW32Mark27))
            return;
        char* t = text();
        const bool singular_letters = has(en, kSingular) || w_->tense == 1 || has(en, kName) ||
                                      has(en, kLetterSmallI) || has(en, kW32Mark27);
        // The writer's own word takes no ending: a number the grammar passes
        // gave it is theirs ("icons and imagery"), and a split-off "'s" does
        // not make it plural ("the Prime Minister's wife", not "Ministers's").
        const bool written = noun_as_written(w_);
        if (last_char(t) == 'y' && !one_of(static_cast<unsigned char>(before_last(t)), "aeo")) {
            if (!written) {
                drop_last(t, 1);
                append("ies");
            }
        } else if (w_->number == 1 && !singular_letters) {
            if (!written) noun_ending();
        } else if (w_->number == 1) {
            // Taken as singular: the verb that follows takes no third-person
            // ending.
            if (in_word* next = w_->next_word()) next->person = 1;
        } else if (!written) {
            noun_ending();
        }
    }

    finish_noun(w_, tail_);
}

void Former::verb() {
    if (source_word_lower(w_) && w_->cat0 == 'X') return;
    if (w_->cat == 'V' && w_->number != 1 && flag(*w_, kFlagNotPresentA) != 1 &&
        flag(*w_, kFlagNotPresentB) != 1 && w_->tense != 1) {
        cut_digit();
        char* t = text();
        if (as_written(w_)) return;
        if (last_char(t) == 'a') {
            drop_last(t, 1);
        } else if (third_singular(w_) && !ends_with(t, "is") && !finite_auxiliary(t)) {
            enforms::add_s_ending(t, size(), "aueo");
        }
        return;
    }
    other_verb();
}

void Former::other_verb() {
    if (w_->cat0 == 'V' || w_->cat0 == 'v' || w_->cat == 'V' || flag(*w_, kFlagVerbBase) == 1) {
        // The base form: no ending follows, so the stem is left as it is
        // (a doubled consonant or a dropped 'e' would only misspell it);
        // a trailing '-' of a stem is not printed.
        cut_digit();
        if (last_char(text()) == '-') drop_last(text(), 1);
        return;
    }
    // As the generator's own forms read them: the irregular past behind
    // '2', else the regular past; the third person.
    other_verb_forms();
}

}  // namespace

void quib_inflect_word(CEnGener* gener, in_word* word) {
    if (const Former::Handler head = Former::handler_of(word->cat)) {
        Former(gener, word).run(head);
    } else {
        en_inflect_word(gener, word);
    }
}

}  // namespace quiblex
