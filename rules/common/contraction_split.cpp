// The contraction split of table A, shared by both programs.
#include "rules/common/contraction_split.h"

#include <cstring>

#include "dict/search_mode.h"
#include "rules/common/contraction_verdicts.h"
#include "rules/common/rule_actions.h"
#include "words/gram_bits.h"

namespace rulea {

namespace {

using namespace ruleact;
using gram_bits::flag;
using gram_bits::kFlagSMeansHas;
using gram_bits::kFlagSMeansIs;

bool condition_holds(ContractionCond c, const in_word& w) {
    const bool has = flag(w, kFlagSMeansHas) == 1;
    const bool is = flag(w, kFlagSMeansIs) == 1;
    switch (c) {
        case ContractionCond::kAlways:
            return true;
        case ContractionCond::kHasClear:
            return !has;
        case ContractionCond::kHasSet:
            return has;
        case ContractionCond::kIsClear:
            return !is;
        case ContractionCond::kIsSet:
            return is;
        case ContractionCond::kHasSetIsClear:
            return has && !is;
        case ContractionCond::kBothClear:
            return !has && !is;
    }
    return false;
}

// Makes a word of class `made_with` with the text `text` (a word made with
// 'H' holds it as its source text, any other as its translation), to be
// linked in directly after entry `start`; in no queue.  Null when no record
// can be made or the place lies outside the array (which the row's class
// set rules out): the caller then changes nothing that the word would have
// carried on, so that no part of the writer's word is lost.
in_word* make_second(const CParser& p, int start, unsigned char made_with, const char* text) {
    if (p.sentence == nullptr || p.classes == nullptr) return nullptr;
    const int place = start + 1;
    if (!(1 < place && place < static_cast<int>(std::strlen(p.classes)))) return nullptr;
    in_word* w = enque_word(nullptr, made_with, text);
    if (w == nullptr) return nullptr;
    w->state = 3;
    if (text[0] == '\'') w->spacing = ' ';  // "'s" is written on to the word before
    return w;
}

// Links a word make_second made in directly after entry `start` and gives
// it the class `final_cls`.  What is glued to the end of the writer's word
// goes after the second word, which now ends it ("don't\x1f").
void link_second(CParser& p, int start, in_word* w, unsigned char final_cls) {
    if (in_word* first = p.WordAt(start)) {
        std::memcpy(w->glue_post, first->glue_post, sizeof w->glue_post);
        first->glue_post[0] = '\0';
    }
    p.word_count = insert_wrd(p.sentence, p.words, p.classes, w, start + 1);
    w->cat = final_cls;
}

bool ends_in_digit(const in_word* w) {
    for (char d = '0'; d <= '9'; ++d) {
        const char ending[2] = {d, '\0'};
        if (ends_with(w, ending)) return true;
    }
    return false;
}

}  // namespace

ContractionSplit::ContractionSplit(std::span<const ContractionRow> rows,
                                   ContractionSplitOptions options)
    : rows_(rows),
      options_(options),
      forms_(TextRows::of(rows, [](const ContractionRow& row) { return row.form; })) {}

bool ContractionSplit::is_form(const in_word& w) const {
    if (!fwsearch::plain()) return forms_.rows_of(&w) != nullptr;
    for (const ContractionRow& row : rows_)
        if (is(&w, row.form)) return true;
    return false;
}

WalkStep ContractionSplit::run(CParser& p, const RuleMatch& m) const {
    in_word* w = p.WordAt(m.start);
    if (w == nullptr) return options_.ending;
    // A word between the no-translate marks stays as the writer wrote it.
    if (w->span_word) return rebuilt_if(p, false, options_.ending);
    // A split changes texts, translations and the array; the verdict on
    // "'d" a class.
    bool wrote = false;

    // A token ending in a digit ("A4"): an empty number word follows it.
    if (std::strchr(options_.digit_token_classes, w->cat) != nullptr && w->cat != 0 &&
        ends_in_digit(w)) {
        wrote = true;
        in_word* number = make_second(p, m.start, 'H', "");
        cut_tran(w, 1);
        if (number != nullptr) link_second(p, m.start, number, 'H');
        if (number != nullptr || !options_.recast_only_when_linked) w->cat = 'I';
    }

    // A form of the table is written out only with the reading its words
    // give it; where they give none it stays as the writer wrote it.
    const bool form = is_form(*w);
    const bool write_out = form && settle_reading(p, m.start, wrote);

    // A noun with "'s" that does not read as "has": the "'s" becomes a word,
    // unless the word is a form of the table ("how's" found as a noun is
    // "how is", not "how is's").  The noun keeps its class.
    if (flag(w, kFlagSMeansHas) == 0 && w->cat == 'N' && ends_with(w, "'s") && !form) {
        if (in_word* s = make_second(p, m.start, 'N', "'s")) {
            wrote = true;
            drop_s_ending(w);
            link_second(p, m.start, s, 'X');
        }
    }

    if (!write_out) return rebuilt_if(p, wrote, options_.ending);
    // A row may change the word's text: the rows after it read the new one.
    // The word keeps its first part only beside its second: a contraction
    // whose second word cannot be made stays whole ("didn't", never "did"
    // without its "not").
    auto try_row = [&](const ContractionRow& row) {
        if (!condition_holds(row.cond, *w)) return false;
        in_word* second = make_second(p, m.start, row.made_with, row.inserted);
        if (second == nullptr) return true;
        wrote = true;
        keep_first_part(w, static_cast<size_t>(row.keep >= 0 ? row.keep : 0), row.becomes);
        link_second(p, m.start, second, row.final_cls);
        return true;
    };
    if (fwsearch::plain()) {
        for (const ContractionRow& row : rows_)
            if (is(w, row.form)) try_row(row);
    } else {
        forms_.visit(w, [&](uint16_t k) { return try_row(rows_[k]); });
    }

    return rebuilt_if(p, wrote, options_.ending);
}

}  // namespace rulea
