// Table A codes 137 to 194 that quiblexw runs in its own way: the sense of
// a verb chosen by its object noun, senses of nouns and relative words
// chosen by their neighbours, class choices by a word's text, -ing forms
// after an auxiliary, feature bits and one-byte rule flags, and the two
// canned answers printed to standard output.  The codes of this range that
// morvelw runs alike are in rules/common/table_a_shared.cpp.
//
// Every action goes on after the match.  f is the first matched word, l the
// last, bl the word before the last; queue successors are read through
// `next`.  A null word fails every test and takes no write.  A failed guard
// takes the template path (the rows of these codes have no template, so
// nothing changes and nothing is rebuilt).
#include <cstdio>
#include <cstring>

#include "rules/common/rule_actions.h"
#include "rules/quiblex/quib_a77.h"

namespace quiblex {

namespace {

using namespace ruleact;

// The two-bit field of w4 under `mask` (0x30 or 0x300), shifted down.
uint32_t w4_field(const in_word* w, uint32_t mask) {
    if (w == nullptr) return 0;
    uint32_t v = w->gram_en.w4 & mask;
    while (mask != 0 && (mask & 1u) == 0) {
        mask >>= 1;
        v >>= 1;
    }
    return v;
}
uint32_t bits45(const in_word* w) { return w4_field(w, 0x30); }
uint32_t bits89(const in_word* w) { return w4_field(w, 0x300); }

void set_bits45(in_word* w, uint32_t v) {
    if (w != nullptr) w->gram_en.w4 = (w->gram_en.w4 & ~0x30u) | ((v & 3u) << 4);
}

bool person_noun(const in_word* w) { return gram(w, 4, 0x400); }
// A living being: a person or one of three animal features.
bool creature(const in_word* w) {
    return gram(w, 4, 0x400) || gram(w, 12, 0x20) || gram(w, 20, 0x80) || gram(w, 12, 0x8);
}

// The verb's meaning becomes `tran` when it is one of `forms` and
// `further` holds; the writer's verb stays ("raised" the cattle is "breed"
// for the rules that read it).  A failed guard takes the template path.
WalkStep verb_sense(const Match& x, bool guard, const char* forms, bool further, const char* tran) {
    if (!guard) return WalkStep::Template();
    const bool chosen = is_one_of(x.f, forms) && further;
    if (chosen) set_meaning(x.f, tran);
    return rebuilt_if(x.p, chosen);
}

// "fired" or "sacked" (of a person) means dismissed; the word stays.
void dismiss(in_word* w, int place, uint32_t sense_bit) {
    gram_clear(w, place, sense_bit);
    gram_set(w, 20, 0x100000);
    gram_set(w, 8, 0x800);
    set_meaning(w, "dismiss");
}

void put_text(const in_word* w) {
    if (w != nullptr) std::printf("%.*s", static_cast<int>(text_length(*w)), w->text);
}

}  // namespace

// ---- verb senses chosen by the object noun ----

WalkStep table_a_138(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    return verb_sense(x, person_noun(x.l), "shadow|shadowed|shadows", true, "follow");
}
WalkStep table_a_139(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    return verb_sense(x, person_noun(x.l), "pan|panned|pans", true, "criticize");
}
WalkStep table_a_143(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    return verb_sense(x, person_noun(x.l), "mug|mugged|mugs", true, "pilfer");
}
WalkStep table_a_145(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    return verb_sense(x, gram(x.l, 20, 0x800), "mug|mugged|mugs", true, "study");
}
WalkStep table_a_146(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    return verb_sense(x, gram(x.l, 20, 0x1000), "mug|mugged|mugs", true, "study");
}
WalkStep table_a_148(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    return verb_sense(x, true, "raise|raised|raises", creature(x.l), "breed");
}
WalkStep table_a_149(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    return verb_sense(x, true, "broil|broiled|broils", bits23(x.l) != 0, "cook");
}
WalkStep table_a_153(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    return verb_sense(x, gram(x.l, 20, 0x1000000), "check|checked|checks", true, "control");
}
WalkStep table_a_155(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const bool guard = gram(x.l, 4, 0x400) || gram(x.l, 12, 0x200000);
    const bool further = !is(x.f, "confined") || (gram(x.l, 4, 0x400) && gram(x.l, 12, 0x200000));
    return verb_sense(x, guard, "confine|confined", further, "imprison");
}
WalkStep table_a_157(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    return verb_sense(x, true, "bloat|bloated|bloats", bits23(x.l) != 0, "preserve");
}
WalkStep table_a_158(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const bool game = gram(x.l, 12, 0x20) || gram(x.l, 12, 0x8000) || gram(x.l, 20, 0x80);
    return verb_sense(x, true, "ferret|ferreted|ferrets", game, "hunt");
}
WalkStep table_a_160(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    return verb_sense(x, true, "dust|dusted|dusts", gram(x.l, 24, 0x8), "clean");
}
WalkStep table_a_164(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    return verb_sense(x, person_noun(x.l), "hang|hanged", true, "kill");
}
WalkStep table_a_165(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    return verb_sense(x, bits45(x.l) == 1, "jug|jugged|jugs", true, "boil");
}
WalkStep table_a_166(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    return verb_sense(x, gram(x.l, 20, 0x4000), "lap|lapped|laps", true, "drink");
}
WalkStep table_a_167(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const bool further = !is(x.f, "masters") || gram(x.l, 4, 0x400);
    return verb_sense(x, gram(x.l, 20, 0x1000), "master|mastered|masters", further, "learn");
}
WalkStep table_a_169(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    return verb_sense(x, bits23(x.l) == 1, "scald|scalded|scalds", true, "cook");
}
WalkStep table_a_170(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    return verb_sense(x, gram(x.l, 20, 0x20000000), "seize|seized", true, "capture");
}
WalkStep table_a_171(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    return verb_sense(x, bits45(x.l) == 1, "stew|stewed|stews", true, "cook");
}

WalkStep table_a_156(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const bool food = bits23(x.l) != 0;
    bool wrote = false;
    if (is_one_of(x.f, "crunch|crunches|gobble") && tense_of(x.f) != 1 && food) {
        set_tran(x.f, "eat");
        wrote = true;
    }
    if (is_one_of(x.f, "gobble|gobbled") && tense_of(x.f) == 1 && food) {
        set_tran(x.f, "ate");
        wrote = true;
    }
    return rebuilt_if(p, wrote);
}

// "grow" children (161) or plants (162).
WalkStep table_a_161(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (is_one_of(x.f, "grow|grows") && creature(x.l)) {
        gram_clear(x.f, 12, 0x1);
        set_bits45(x.f, 1);
    }
    // Bits of w12 and w4 only.
    return rebuilt_if(p, false);
}
WalkStep table_a_162(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const bool plant = is_one_of(x.f, "grow|grows") && bits45(x.l) != 0;
    if (plant) {
        gram_clear(x.f, 12, 0x1);
        set_bits45(x.f, 1);
        set_meaning(x.f, "plant");
    }
    return rebuilt_if(p, plant);
}

WalkStep table_a_163(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const bool person = person_noun(x.l);
    bool wrote = false;
    if (person && is_one_of(x.f, "hail|hailed|hails")) {
        set_meaning(x.f, "greet");
        wrote = true;
    }
    if (person && is_one_of(x.f, "fire|fired|fires")) {
        dismiss(x.f, 16, 0x10000000);
        wrote = true;
    }
    if (person && is_one_of(x.f, "sack|sacked|sacks")) {
        dismiss(x.f, 12, 0x80000000);
        wrote = true;
    }
    return rebuilt_if(p, wrote);
}

// A noun or pronoun, auxiliaries, a participle.
WalkStep table_a_147(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const WordWatch watch(x.l);
    if (bits23(x.f) != 0 && is(x.l, "bloated")) set_cat(x.l, 'C');
    bool wrote = false;
    if (person_noun(x.f) && is(x.l, "fired")) {
        dismiss(x.l, 16, 0x10000000);
        wrote = true;
    }
    if (person_noun(x.f) && is(x.l, "sacked")) {
        dismiss(x.l, 12, 0x80000000);
        wrote = true;
    }
    return rebuilt_if(p, watch, wrote);
}

// ---- classes chosen by a word's own text ----

WalkStep table_a_140(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const WordWatch watch(x.f);
    set_cat(x.f, bits89(x.l) != 0 ? 'F' : 'A');
    return rebuilt_if(p, watch);
}
WalkStep table_a_141(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const WordWatch watch(x.f);
    if (bits89(x.l) != 0) set_cat(x.f, 'M');
    return rebuilt_if(p, watch);
}
WalkStep table_a_142(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const WordWatch watch(x.f);
    if (gram(x.l, 20, 0x40000000) || gram(x.l, 20, 0x20)) set_cat(x.f, 'F');
    return rebuilt_if(p, watch);
}
WalkStep table_a_144(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const WordWatch watch(x.f);
    if (person_noun(x.l)) set_cat(x.f, 'M');
    return rebuilt_if(p, watch);
}
WalkStep table_a_154(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (!gram(x.f, 20, 0x4000)) return WalkStep::Template();
    const bool chosen = is(x.l, "purl");
    if (chosen) set_cat(x.l, 'M');
    return rebuilt_if(p, chosen);
}
WalkStep table_a_168(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (!person_noun(x.f)) return WalkStep::Template();
    const bool chosen = is(x.l, "pansy");
    if (chosen) set_cat(x.l, 'M');
    return rebuilt_if(p, chosen);
}
WalkStep table_a_172(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (!person_noun(x.f)) return WalkStep::Template();
    const bool chosen = is(x.l, "tope");
    if (chosen) set_cat(x.l, 'C');
    return rebuilt_if(p, chosen);
}

// ---- noun and function-word senses ----

WalkStep table_a_150(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const bool job = is(x.l, "career") && (person_noun(x.f) || cat(x.f) == 'R');
    if (job) set_meaning(x.l, "job");
    return rebuilt_if(p, job);
}
WalkStep table_a_159(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const bool apartment = is(x.f, "flat") && gram(x.l, 20, 0x20000000);
    if (apartment) set_tran(x.f, "apartment");
    return rebuilt_if(p, apartment);
}
WalkStep table_a_173(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (!person_noun(x.l)) return WalkStep::Template();
    set_tran(x.bl, "to");
    return rebuilt(p);
}

namespace {
bool person_like(const in_word* w) { return person_noun(w) || bits89(w) == 1; }
}  // namespace

WalkStep table_a_177(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (!person_noun(x.l)) return WalkStep::Template();
    const bool whose = person_like(x.f) && is(x.bl, "which") && cat(x.l) == 'N';
    if (whose) set_tran(x.bl, "whose");
    return rebuilt_if(p, whose);
}

WalkStep table_a_178(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (!person_noun(x.f)) return WalkStep::Template();
    const bool who = person_like(x.f) && is(x.bl, "which") && cat_in(x.l, "VXxUY");
    if (who) set_tran(x.bl, "who");
    return rebuilt_if(p, who);
}

WalkStep table_a_179(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const bool that = x.f != nullptr && !person_like(x.f) && cat(x.f) == 'N' &&
                      is(x.bl, "which") && cat_in(x.l, "VXxUY");
    if (that) set_tran(x.bl, "that");
    return rebuilt_if(p, that);
}

// A modifier and a noun.
WalkStep table_a_151(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const WordWatch watch(x.l);
    bool wrote = false;
    if (is(x.f, "caustic") && gram(x.l, 4, 0x800)) {
        set_tran(x.f, "sarcastic");
        wrote = true;
    }
    if (is(x.f, "lip") && is(x.l, "service")) {
        set_tran(x.f, "hypocritical");
        wrote = true;
    }
    if (cat(x.f) == 'K' && tran_has(x.l, 'V') && cat(succ(x.l)) == '*') set_cat(x.l, 'V');
    if (cat(x.f) == 'B' && tran_has(x.l, 'N')) set_cat(x.l, 'V');
    if (cat_in(x.f, "Dd") && tran_has(x.l, 'A')) set_cat(x.l, 'A');
    return rebuilt_if(p, watch, wrote);
}

WalkStep table_a_183(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const WordWatch watch(x.l);
    const bool channel = is(x.f, "the") && is(x.l, "ditch");
    if (channel) set_tran(x.l, "english-channel");
    if (is(x.l, "can")) {
        set_cat(x.l, 'N');
        gram_set(x.l, 12, 0x80000000);
    }
    return rebuilt_if(p, watch, channel);
}

// A preposition or determiner, a gap, a noun.
WalkStep table_a_174(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const WordWatch watch(x.f);
    in_word* f = x.f;
    in_word* l = x.l;
    const bool marked = gram(l, 8, 0x4000000) && gram(l, 16, 0x10) && gram(l, 20, 0x100000);
    auto on_form = [&] {
        gram_set(f, 8, 0x4000000);
        gram_clear(f, 16, 0x10);
        gram_clear(f, 20, 0x100000);
    };
    if (is(f, "on") && is(succ(f), "the") && marked) on_form();
    if (marked && gram(succ(l), 12, 0x10000000)) {
        gram_clear(f, 8, 0x4000000);
        gram_set(f, 16, 0x10);
        gram_clear(f, 20, 0x100000);
    }
    if (is(f, "on") && marked && is(succ(l), "that")) on_form();
    if (marked && is(succ(l), "of")) {
        gram_clear(f, 8, 0x4000000);
        gram_clear(f, 16, 0x10);
        gram_set(f, 20, 0x100000);
    }
    if (is(f, "by") && is(succ(f), "air")) gram_clear(succ(f), 12, 0x8000000);
    if (is(l, "charge") && is_one_of(f, "in|of|without")) gram_clear(l, 12, 0x2000);
    // Grammar bits only, of which w20 is watched.
    return rebuilt_if(p, watch);
}

// A verb and a noun or verb; in a question "do <noun> <verb>?" the program
// answers on standard output.
WalkStep table_a_152(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    in_word* f = x.f;
    in_word* l = x.l;
    const bool hunt = is(f, "chase") && creature(l);
    if (hunt) set_meaning(f, "hunt");
    if (gram(l, 12, 0x10000000) && (gram(f, 20, 0x20000) || gram(f, 8, 0x80) || bits45(f) == 1))
        gram_clear(l, 12, 0x10000000 | 0x200);
    in_word* verb = succ(l);
    if (p.terminator == '?' && is_one_of(f, "did|do|does") && cat(l) == 'N' && cat(verb) == 'V') {
        if (gram(verb, 12, 0x1000) && gram(verb, 8, 0x800)) {
            std::printf("I don't know whether ");
            put_text(l);
            std::printf(" has died.\n");
        }
        if (gram(verb, 8, 0x20)) {
            std::printf("I don't know whether ");
            put_text(l);
            std::printf(" has ended.\n");
        }
        if (!gram(verb, 8, 0x20) && !gram(verb, 12, 0x1000)) {
            std::printf("I don't know whether ");
            put_text(l);
            std::printf(" can ");
            put_text(verb);
            std::printf(".\n");
        }
    }
    // Besides the translation, a bit of w12 and the answer on the console.
    return rebuilt_if(p, hunt);
}

// ---- classes, features and flags ----

WalkStep table_a_184(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const WordWatch watch(x.l);
    if (tense_of(x.l) == 1 && tran_has(x.l, 'F') &&
        (gram(x.l, 4, 0x20000) || gram(x.l, 4, 0x40000))) {
        x.l->cat = 'F';
        x.l->rule_flag_162() = 1;
    }
    return untouched_if(p, watch, WalkStep::Resume());
}

WalkStep table_a_186(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (gram(x.f, 12, 0x8000 | 0x20) && gram(x.f, 4, 0x2000000) &&
        (gram(x.l, 16, 0x80000000) || gram(x.l, 12, 0x2000000)))
        gram_clear(x.f, 12, 0x20 | 0x8000);
    return rebuilt_if(p, false);
}

WalkStep table_a_187(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    in_word* w = x.f;
    if (gram(w, 12, 0x8)) set_flag(w, &in_word::rule_flag_173);
    if (gram(w, 20, 0x80) || gram(w, 12, 0x8000) || gram(w, 12, 0x20) || gram(w, 4, 0x400))
        set_flag(w, &in_word::rule_flag_174);
    if (gram(w, 16, 0x800) || gram(w, 20, 0x80000000) || gram(w, 12, 0x40))
        set_flag(w, &in_word::rule_flag_175);
    return untouched(p, WalkStep::Resume());
}

// A number, a gap, a 'z' word: a plural form.
WalkStep table_a_185(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    in_word* l = x.l;
    const bool plain = l != nullptr && !gram_any(l, 4, 0x40 | 0x80) &&
                       !gram_any(l, 32, 0x80000000 | 0x8000000 | 0x1000000) && !gram(l, 36, 0x1);
    if (!plain || l->number != 1 || ends_with(l, "ism")) return WalkStep::Template();
    const bool plural = ends_with(l, "es") || ends_with(l, "s");
    if (plural) {
        l->number = 1;
        l->cat = 'n';
    }
    return rebuilt_if(p, plural);
}

namespace {

// A subject, an auxiliary, a gap, an -ing form: the form takes the
// auxiliary's person and number; both get the code's flag.
WalkStep ing_agreement(CParser& p, const RuleMatch& m, uint8_t& (in_word::*flag)(), bool sour) {
    Match x(p, m);
    const WordWatch watch(x.l);
    in_word* aux = succ(x.f);
    in_word* l = x.l;
    if (l == nullptr || !ends_with(l, "ing")) return WalkStep::Template();
    auto agree = [&](uint8_t person, uint8_t number) {
        l->person = person;
        l->number = number;
        set_flag(l, flag);
        set_flag(aux, flag);
    };
    if (aux != nullptr && aux->number == 0 && aux->person != 1 && aux->person != 2) agree(3, 0);
    if (!ends_with(l, "ing")) return WalkStep::Template();
    if (aux != nullptr && aux->number == 0 && aux->person == 1) agree(1, 0);
    if (aux != nullptr && (aux->number == 1 || aux->person == 2)) agree(1, 1);
    if (sour && gram(x.f, 4, 0x400) && is(l, "sour") && cat(succ(l)) == 'P') {
        l->cat = 'A';
        gram_set(l, 8, 0x400);
        gram_set(l, 12, 0x10);
    }
    // Persons, numbers, flags, bits of w8 and w12 and the class.
    return untouched_if(p, watch, WalkStep::Resume());
}

}  // namespace

WalkStep table_a_189(CParser& p, const RuleMatch& m) {
    return ing_agreement(p, m, &in_word::rule_flag_166, true);
}
WalkStep table_a_190(CParser& p, const RuleMatch& m) {
    return ing_agreement(p, m, &in_word::rule_flag_161, false);
}

}  // namespace quiblex
