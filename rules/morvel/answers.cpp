// Table A codes 130, 152 and 212: the "ended" label of "over" with two
// class corrections, the "I don't know whether" answers to yes-no
// questions, and the owner sentences (the weather answers of code 137 are
// shared with quiblexw: rules/common/table_a_shared.cpp).  Words are named after the match: F its
// first word, F1 F's queue successor, L its last word, L1 L's queue successor.
#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "rules/morvel/action_helpers.h"
#include "rules/morvel/actions.h"
#include "rules/morvel/meaning_labels.h"
#include "text/codepage.h"
#include "words/gram_bits.h"

using namespace gram_bits;

namespace morvel {

namespace {

using act::bit;

}  // namespace

// After "be": a word with the link letter 0xA8 is an adverb; with a noun sense it is a noun after
// a capitalised "be" ("Is water ..."), and "no" is "not" ('K') after a small one; "is over" is
// labelled "ended".
WalkStep table_a_130(CParser& p, const RuleMatch& m) {
    in_word* f = p.WordAt(m.start);
    in_word* l = p.WordAt(m.end);
    if (f == nullptr || l == nullptr) return rebuilt(p);
    // The class, a bit of w8 and a label line.
    const ruleact::WordWatch watch(l);
    if (field(*l, kLinkLetterField) == 0xA8) l->cat = 'D';
    const bool capital = isoemupper(static_cast<unsigned char>(f->text[0])) != 0;
    if (act::contains(*l, 'N') && capital) l->cat = 'N';
    if (act::contains(*l, 'N') && !capital && word_text_is(*l, "no")) l->cat = 'K';
    if (f->cat == 'X' && word_text_is(*l, "over")) {
        set(*l, kEnds);
        print_label_line(*l, "ended", LabelFormat::kStandard);
    }
    return ruleact::rebuilt_if(p, watch);
}

// A verb and its object: "chase" a living being means "hunt"; in a question "Do <noun> <verb>?"
// the program answers "I don't know whether ..." on standard output.
WalkStep table_a_152(CParser& p, const RuleMatch& m) {
    in_word* f = p.WordAt(m.start);
    in_word* l = p.WordAt(m.end);
    if (f == nullptr || l == nullptr) return rebuilt(p);
    const GramRecord& lg = l->gram_en;
    const bool hunt = word_text_is(*f, "chase") && f->tran != nullptr &&
                      (has(lg, kPerson) || has(lg, kAnimal) || has(lg, kBird) || has(lg, kInsect));
    if (hunt) act::set_meaning(*f, "hunt");
    if (has(*l, kTime) &&
        (has(*f, kLetterCyrYery) || has(*f, kGathers) || field(*f, kPlantField) == 1))
        clear(*l, kTree | kTime);
    const in_word& l1 = after(*l);
    const bool asks = word_text_is(*f, "did") || word_text_is(*f, "do") ||
                      (word_text_is(*f, "does") && l->cat == 'N' && l1.cat == 'V');
    if (p.terminator == '?' && asks) {
        const bool dies = has(l1, kKills) && has(l1, kLetterPlus);
        const bool ends = has(l1, kEnds);
        if (dies) {
            fwplat::put_stdout("I don't know whether ");
            put_text(*l);
            fwplat::put_stdout(" has died.\n");
        }
        if (ends) {
            fwplat::put_stdout("I don't know whether ");
            put_text(*l);
            fwplat::put_stdout(" has ended.\n");
        }
        if (!ends && !has(l1, kKills)) {
            fwplat::put_stdout("I don't know whether ");
            put_text(*l);
            fwplat::put_stdout(" can ");
            put_text(l1);
            fwplat::put_stdout(".\n");
        }
    }
    // Besides the translation, bits of w12 and the answers on the console.
    return ruleact::rebuilt_if(p, hunt);
}

// A person "has" an animal or a building: prints the owner sentence "<F> is (are) <L> owner.";
// changes nothing.
WalkStep table_a_212(CParser& p, const RuleMatch& m) {
    const in_word* f = p.WordAt(m.start);
    const in_word* l = p.WordAt(m.end);
    if (f == nullptr || l == nullptr) return WalkStep::Resume();
    const bool owner = has(*f, kPerson) || f->cat0 == 'R';
    const bool holds[] = {owner && has(*l, kAnimal), owner && has(*l, kBuilding)};
    for (bool h : holds) {
        if (!h) continue;
        fwplat::put_stdout("\n");
        put_text(*f);
        fwplat::put_stdout(" is (are) ");
        put_text(*l);
        fwplat::put_stdout(" owner.\n");
    }
    return WalkStep::Resume();
}

}  // namespace morvel
