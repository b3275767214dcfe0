// The "'s" / "'d" verdicts of table A, shared by both programs, and the
// reading of a contraction that they and the split share.
#include "rules/common/contraction_verdicts.h"

#include <cstring>
#include <initializer_list>

#include "rules/common/rule_actions.h"
#include "words/gram_bits.h"

namespace rulea {

namespace {

using namespace ruleact;
using gram_bits::flag;
using gram_bits::kFlagSMeansHas;
using gram_bits::kFlagSMeansIs;
using R = ContractionReading;

// The verdict is left on the contraction and on the word after it.
void flag_pair(in_word* w, gram_bits::RuleFlag f) {
    for (in_word* x : {w, succ(w)}) gram_bits::set(x, f);
}

// What the word was contracted with, its letters in either case: 's' for
// "'s", 'd' for "'d", 't' for "n't", else 0.
char clitic(const in_word* w) {
    if (w == nullptr) return 0;
    const size_t n = text_length(*w);
    auto at = [&](size_t back) {
        return static_cast<char>(ascii_lower(static_cast<unsigned char>(w->text[n - back])));
    };
    if (n < 3 || at(2) != '\'') return 0;
    if (at(1) == 's') return 's';
    if (at(1) == 'd') return 'd';
    if (at(1) == 't' && at(3) == 'n') return 't';
    return 0;
}

bool is_word(const in_word* w) { return w != nullptr && w->kind == 'W' && w->cat != '*'; }

// The first word after `w` past a few adverbs and "not".
const in_word* past_adverbs(const in_word* w) {
    const in_word* x = succ(w);
    for (int k = 0; k < 3 && is_word(x) && cat_in(x, "DdKk") && !is_one_of(x, "rather|better"); ++k)
        x = succ(x);
    return x;
}

// A form that serves as base form and participle alike ("He's come home").
bool base_participle(const in_word* w) {
    return is_one_of(w, "come|become|overcome|run|put|set|cut|hit|let|shut|read");
}

// A base form of a verb.
bool base_verb(const in_word* w) {
    return is_word(w) && w->tense == 0 &&
           (cat_in(w, "VZv") || w->cat0 == 'V' || is_one_of(w, "be|have|like"));
}

// A verb's base form, whatever tense its spelling gave it: a word the
// dictionary gives as a base form ("need", "succeed", read as past for the
// "-ed" they end in), or a past tense that is no participle and the base
// form of a verb of its own ("lay", "saw": the entry's verb reading).
bool base_form(const in_word* w) {
    if (!is_word(w)) return false;
    if (w->tense == 0) return base_verb(w);
    const bool found_as_base = w->cat0 != 0 && std::strchr("VZ", w->cat0) != nullptr;
    return w->tense == 1 && ((ends_with(w, "ed") && found_as_base) || tran_has(w, 'V'));
}

// A past participle: a word in the past tense that is no base form (see
// base_form), "done", or a form that is both.
bool participle(const in_word* w) {
    return is_word(w) && ((w->tense == 1 && !base_form(w)) || is(w, "done") || base_participle(w));
}

// A word after "it's" that tells no "is": a noun with no reading as an
// adverb, and none as an adjective that a row took there ("it's
// configuration", "took it's shutter", "it's key"); a verb's base form with no
// reading as an adjective or adverb ("it's handle"); or, before a noun, a
// verb that is an adjective too or a word no dictionary knows ("it's own
// file", "it's righthand side").  Most such "it's" are a misspelt "its".
bool tells_no_is(const in_word* w) {
    if (!is_word(w) || capitalised(w) || participle(w)) return false;
    if (ends_with(w, "ing") && !cat_in(w, "NZV")) return false;
    const bool verb = base_form(w) || tran_has(w, 'V');
    // A noun as the dictionary gives it, also where a row has read it as
    // another class since ("it's pity").
    const bool noun = cat_in(w, "NZ") || (w->cat0 != 0 && std::strchr("NZ", w->cat0) != nullptr);
    const bool adjective_in_use = tran_has(w, 'A') && cat_in(w, "A");
    if (!tran_has(w, 'D') && noun && !adjective_in_use) return true;
    if (!tran_has(w, 'A') && !tran_has(w, 'D') && verb && cat_in(w, "V")) return true;
    // A word of letters that no dictionary knows: it was never looked up,
    // or not found (a number is read without a look-up: "it's 10 miles").
    const bool unknown = w->state <= 1 &&
                         ascii_lower(static_cast<unsigned char>(w->text[0])) >= 'a' &&
                         ascii_lower(static_cast<unsigned char>(w->text[0])) <= 'z';
    const in_word* after = succ(w);
    return (verb || unknown) && is_word(after) && (cat_in(after, "NZn") || tran_has(after, 'N'));
}

// The participle has a reading as an adjective ("closed", "excited").
bool adjectival(const in_word* w) { return tran_has(w, 'A') || is(w, "done"); }

// The verb's first sense is one of motion (WordNet's verb.motion: "gone",
// "left", "fallen"), whose participle after a person reads "has".
bool of_motion(const in_word* w) {
    return gram_bits::has(w, gram_bits::kLetterByteC6) &&
           gram_bits::has(w, gram_bits::kLetterByteD3);
}

// Verbs whose perfect takes an infinitive of their own ("She's learned to
// say no", "It's started to rain"), and verbs whose participle before "to"
// reads either way ("It's needed to build it", "He's needed to go").
bool own_infinitive(const in_word* w) {
    return is_one_of(w,
                     "started|begun|failed|ceased|continued|tended|come|gone|grown|happened|"
                     "seemed|appeared|proved|proven|managed|threatened|promised|refused|learned|"
                     "learnt|decided|agreed|tried|hoped|offered|attempted|vowed|sworn|dared|"
                     "neglected|forgotten|remembered|wished|arranged|volunteered|pretended|"
                     "stopped|waited|struggled|sought|longed|got");
}
bool either_infinitive(const in_word* w) {
    return is_one_of(w, "needed|planned|helped|wanted|chosen|intended");
}

// Verbs whose passive takes a name or a noun that says what the subject is
// ("It's called a war", "It's considered a classic").
bool of_naming(const in_word* w) {
    return is_one_of(w,
                     "called|named|termed|dubbed|labelled|labeled|titled|entitled|nicknamed|"
                     "renamed|considered|deemed|thought|believed|known|said|supposed|expected|"
                     "judged|reckoned|presumed|declared|elected|appointed");
}

// Verbs of two objects, whose passive keeps one ("It's given a default
// value", but "It's given us trouble").
bool of_giving(const in_word* w) {
    return is_one_of(w,
                     "given|assigned|granted|awarded|allotted|allocated|handed|offered|shown|"
                     "sent|passed|told|asked|denied|allowed|charged|paid|taught");
}

// Participles that say how someone feels or what they are sure of, with a
// clause after them ("He's convinced that", "She's pleased that").
bool of_feeling(const in_word* w) {
    return is_one_of(w,
                     "convinced|persuaded|pleased|delighted|surprised|amazed|astonished|shocked|"
                     "worried|concerned|disappointed|satisfied|relieved|annoyed|determined|"
                     "assured|frightened|scared|thrilled|saddened|horrified|disturbed|alarmed|"
                     "encouraged|excited|embarrassed|upset|troubled|gratified|dismayed");
}

// A word that begins an object: an article, a determiner, a pronoun, a noun,
// a number or a word no dictionary knows.
bool object_start(const in_word* w) { return is_word(w) && cat_in(w, "TOMNnZIHSsLR#?"); }

// Nothing of the clause follows: its end, a mark, a conjunction.
bool clause_ends(const in_word* w) { return !is_word(w) || cat_in(w, "C"); }

// The last part of a word joined by hyphens ("wide" of "system-wide").
const in_word* last_part(const in_word* w) {
    for (const in_word* dash = succ(w); is_word(w) && dash != nullptr && dash->kind == 'D' &&
                                        dash->cat == '-' && is_word(succ(dash));
         dash = succ(w))
        w = succ(dash);
    return w;
}

// "'s" before a participle: the words after the participle tell a perfect
// ("has") from a passive or an adjective ("is").
R read_participle(const in_word* verb, bool person) {
    const in_word* after = last_part(succ(verb));
    if (is(verb, "been") || is_one_of(verb, "got|gotten|had")) return R::kHas;
    if (is(after, "by")) return R::kIs;
    if (is(after, "to") && base_verb(succ(after))) {
        if (own_infinitive(verb)) return R::kHas;
        return either_infinitive(verb) ? R::kAsWritten : R::kIs;
    }
    // A clause after it: after a person a perfect ("She's decided that we
    // stay"), but an adjective of feeling ("He's convinced that he's
    // right"), and a verb of two objects reads either way ("He's told that
    // ..."); after a thing a passive ("It's said that").
    if (is(after, "that")) {
        if (!person || of_feeling(verb)) return R::kIs;
        return of_giving(verb) ? R::kAsWritten : R::kHas;
    }
    if (object_start(after)) {
        if (of_naming(verb)) return person ? R::kAsWritten : R::kIs;
        return of_giving(verb) && !person ? R::kAsWritten : R::kHas;
    }
    const bool adjective = adjectival(verb);
    if (is_word(after) && cat_in(after, "A"))  // "it's kept available", "it's become clear"
        return adjective || !person ? R::kAsWritten : R::kHas;
    if (adjective) {
        if (!of_motion(verb)) return R::kIs;
        return person || clause_ends(after) ? R::kHas : R::kAsWritten;
    }
    // No adjective: after a person a perfect ("He's arrived"); after a thing
    // a perfect or a passive ("It's started.", "it's installed system-wide").
    return person ? R::kHas : R::kAsWritten;
}

R read_s(const in_word* w, const in_word* before) {
    if (cat_in(before, "TO")) return R::kAsWritten;  // "the how's of it": a noun
    const bool person = is_one_of(w, "he's|she's|who's");
    // "reread it's configuration": "its" written with an apostrophe.  A noun
    // that says what "it" is takes an infinitive or a clause after it ("It's
    // time to go", "It's time we went"); "to" before anything but a verb is
    // the preposition ("carried it's bone to the garden").  The word right
    // after it decides, also where a row has read it as an adverb ("it's
    // pity").
    if (is_one_of(w, "it's|who's") && tells_no_is(succ(w))) {
        const in_word* after = succ(succ(w));
        if ((is(after, "to") && base_verb(succ(after))) || is_one_of(after, "for|that") ||
            cat_in(after, "R"))
            return R::kDefault;
        return R::kAsWritten;
    }
    const in_word* next = past_adverbs(w);
    if (!is_word(next)) return R::kDefault;
    if (is_one_of(next, "been|got|gotten|had")) return R::kHas;
    if (ends_with(next, "ing")) return R::kIs;
    if (participle(next)) return read_participle(next, person);
    return R::kDefault;
}

R read_d(const in_word* w) {
    const in_word* next = succ(w);
    if (is_one_of(next, "better|best")) return R::kHad;
    if (is_one_of(next, "rather|sooner")) return R::kModal;
    next = past_adverbs(w);
    if (is_one_of(next, "better|best|been|had|got|gotten")) return R::kHad;
    if (is_one_of(next, "rather|sooner|be|have|like")) return R::kModal;
    // "He'd come home", "They'd put it away": "would" and "had" alike.
    if (base_participle(next)) return R::kAsWritten;
    if (base_form(next)) return R::kModal;
    if (is_word(next) && next->tense == 1) return R::kHad;
    return R::kAsWritten;
}

// "n't" before the subject it asks about: "do not you", "does not Memcheck
// find" is no English.
R read_not(const in_word* w, const in_word* before) {
    const in_word* next = succ(w);
    if (!is_word(next)) return R::kDefault;
    // After "why", "where", "when" or "how" the auxiliary stands before its
    // subject, whatever the subject is.
    if (is_one_of(before, "why|where|when|how")) return R::kAsWritten;
    const bool subject_before = cat_in(before, "RNnSMZ?#I") && !is_one_of(before, "what|who|which");
    if (subject_before) return R::kDefault;
    if (is_one_of(next, "i|you|he|she|it|we|they|there")) return R::kAsWritten;
    // A question the auxiliary opens goes on with a noun phrase ("Doesn't
    // the program run?", "Isn't this book great?") or a pronoun of the
    // determiner class ("Wouldn't this be", "Isn't that where"); an order,
    // with its verb ("Don't feel bad").
    if (!is_word(before) && cat_in(next, "TOSNL?\x89")) return R::kAsWritten;
    return R::kDefault;
}

}  // namespace

ContractionReading read_contraction(const CParser& p, int at) {
    const in_word* w = p.WordAt(at);
    const in_word* before = at > 0 ? p.WordAt(at - 1) : nullptr;
    switch (clitic(w)) {
        case 's':
            return read_s(w, before);
        case 'd':
            return read_d(w);
        case 't':
            return read_not(w, before);
        default:
            return R::kDefault;
    }
}

bool settle_reading(CParser& p, int at, bool& wrote) {
    in_word* w = p.WordAt(at);
    const R r = read_contraction(p, at);
    if (r == R::kAsWritten) return false;
    const bool has = flag(w, kFlagSMeansHas) == 1;
    const bool is = flag(w, kFlagSMeansIs) == 1;
    switch (clitic(w)) {
        case 's':
            if (r == R::kHas) {
                if (is) return false;
                if (!has) {
                    flag_pair(w, kFlagSMeansHas);
                    wrote = true;
                }
            }
            if (r == R::kIs && has) return false;
            return true;
        case 'd':
            if (r == R::kHad) return !is;
            if (!is) {
                flag_pair(w, kFlagSMeansIs);
                wrote = true;
            }
            if (in_word* verb = const_cast<in_word*>(past_adverbs(w));
                base_form(verb) && !is_one_of(verb, "be|have") && verb->cat != 'V') {
                set_cat(verb, 'V');
                wrote = true;
            }
            return true;
        default:
            return true;
    }
}

// The word that a contracted pronoun's "'s" or "'d" joins is the one right
// after it: in "It's been raining" that is "been", not "raining".  The
// reading of read_contraction decides; the ending test counts case, as the
// row's own.
WalkStep table_a_12(CParser& p, const RuleMatch& m) {
    in_word* first = p.WordAt(m.start);
    in_word* last = p.WordAt(m.end);
    const bool direct = m.end == m.start + 1;
    in_word* verb = direct ? last : p.WordAt(m.start + 1);
    // Flags and classes.
    const WordWatch watch(last);
    const R r = read_contraction(p, m.start);
    if (ends_with(first, "'s")) {
        if (r == R::kHas) flag_pair(first, kFlagSMeansHas);
        if (r == R::kIs && ends_with(verb, "ing")) {
            flag_pair(first, kFlagSMeansIs);
            if (direct) set_cat(last, 'G');
        }
    }
    if (ends_with(first, "'d") && r == R::kModal) {
        flag_pair(first, kFlagSMeansIs);
        if (direct) set_cat(last, 'V');
    }
    return rebuilt_if(p, watch, WalkStep::Resume());
}

// "'s" before "be" or a participle after a question word, conjunction,
// determiner or adverb: the flag of "has" where read_contraction reads so.
WalkStep table_a_14(CParser& p, const RuleMatch& m) {
    in_word* first = p.WordAt(m.start);
    if (ends_with(first, "'s") && read_contraction(p, m.start) == R::kHas)
        flag_pair(first, kFlagSMeansHas);
    // Flags only.
    return rebuilt_if(p, false, WalkStep::Resume());
}

// "'s" next to nouns: after "be" or a verb (or where the last word is in the
// past), a noun or a verb-sense word ending in "'s" is flagged "has"; a word
// ending in "'s" before a noun is the possessive 'A', flagged too.
WalkStep table_a_16(CParser& p, const RuleMatch& m) {
    in_word* first = p.WordAt(m.start);
    in_word* last = p.WordAt(m.end);
    if (first == nullptr || last == nullptr) return WalkStep::Resume();
    // Flags and a class.
    const WordWatch watch(first);
    if (first->cat == 'X' || first->cat == 'V' || last->tense == 1) {
        if (last->cat == 'N' || (tran_has(last, 'V') && ends_with(last, "'s")))
            gram_bits::set(last, kFlagSMeansHas);
    }
    if (ends_with(first, "'s") && (last->cat == 'N' || tran_has(last, 'N'))) {
        first->cat = 'A';
        gram_bits::set(first, kFlagSMeansHas);
    }
    return untouched_if(p, watch, WalkStep::Resume());
}

}  // namespace rulea
