// Table A codes 195 to 205: the theme of a simple clause from the features
// of its subject F, its verb F1 (F's queue successor; F2 the one after) and
// its object or complement L.  Every condition set of the action's code that
// holds prints a theme line and appends the theme's name to thematic.txt.
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "parser/row_counter.h"
#include "platform/platform.h"
#include "rules/common/rule_actions.h"
#include "rules/morvel/action_helpers.h"
#include "rules/morvel/meaning_labels.h"
#include "text/append_log.h"
#include "words/gram_bits.h"
#include "words/in_word.h"

using namespace gram_bits;

namespace morvel {

#define PERSON_F "(F.w20.31 | F.w16.11 | F.w12.18 | F.w12.31); "
#define NOT_HUMAN_F "F.!w4.10; F.!w12.5; F.!w20.7; F.w4[2..3]!=1; "

const ThemeRule theme_rules[kThemeRuleCount] = {
    {195, "unemployment", "unemployment", false, "F.w4.10; L.text=job,work"},
    {195, "orphanage", "orphanage", false, "L.w16.30; L.end=arents"},
    {196, "money deal", "money", false, "F.w4.10; F1.w8.31; L.w16.0"},
    {196, "conversation", "conversation", false, "F.w4.10; F1.w4.11; L.w4.10; L.!w8.6"},
    {196, "gathering of people", "gathering of people", true,
     "F.w4.10; F1.w8.7; (L.w4.10 | L.w20.10)"},
    {196, "harvest", "harvest", true, "F.w4.10; F1.w8.7; (L.w16.1 | L.w4[4..5]=1)"},
    {196, "collection of precious items", "collection of precious items", true,
     "F.w4.10; F1.w8.7; (L.w20.4 | L.w20.13)"},
    {196, "visit relative", "visit relative", false,
     "F.w4.10; L.w4.10; L.w16.30; F1.w8.19; F1.w12.4"},
    {196, "visit a doctor", "visit a doctor", false,
     "F.w4.10; L.w4.10; L.w8.11; F1.w8.19; F1.w12.4"},
    {196, "visit acquaintance", "visit acquaintance", false,
     "F.w4.10; L.w4.10; L.w4.23; F1.w8.19; F1.w12.4"},
    {197, "religious belief", "belief", false, "F.w4.10; L.w4.10; L.w16.15"},
    {197, "closure of building or entrance", "closure of building or entrance", false,
     PERSON_F "(L.text=closed,locked,shut,blocked | L.w8.5 & L.w8.28)"},
    {197, "opening of building or entrance", "opening of building or entrance", false,
     PERSON_F "L.text=opened,open,wide open,left open,left adjar"},
    {197, "cleaning", "cleaning", false, NOT_HUMAN_F "L.text=dirty"},
    {197, "cleaning", "cleaning", false,
     "(F.w4.10 | F.w12.5 | F.w20.7 | F.w4[2..3]=1); L.text=dirty"},
    {197, "ironing", "ironing", false, "F.w20.30; L.text=crumpled,creased"},
    {197, "repair of cloth or clothes", "repair of cloth or clothes", false,
     NOT_HUMAN_F "L.w8.8; (F.w20.5 | F.w20.30)"},
    {197, "diet", "diet", false, "F.w4.10; L.text=bony,slim,lean,skinny"},
    {197, "human poverty", "human poverty", false, "F.w4.10; L.w20.0"},
    {198, "bodily injury", "bodily injury", false, "F2.w4.10; F.w12.8; L.w8.8"},
    {199, "murder", "murder", false, "F.w4.10; L.w4.10; F1.w12.12"},
    {199, "animal slaughter", "animal slaughter", false,
     "(L.w20.7 | L.w12.5); L.w8.11; F1.w12.12; F.w4.10"},
    {199, "hunting", "hunting", false, "(L.w20.7 | L.w12.5); F1.w12.12; F.w4.10"},
    {199, "killing", "killing", false, "F.w4.10; F1.w12.12"},
    {200, "drinking alcohol", "drinking alcohol", false, "F.w4.10; L.w20.14; L.w8.14; F1.w20.14"},
    {200, "thirsty", "thirsty", false, "L.w20.14; L.!w8.14; F1.w20.14; (F.w4.10 | F.w12.5)"},
    {201, "marriage", "marriage", false,
     "F.w4.10; L.w4.10; F.w4.0; L.w4.1; F1.text=married,marries"},
    {201, "homosexuality", "homosexuality", false,
     "F.w4.10; L.w4.10; F.w4.0; L.w4.0; F1.text=married,marries"},
    {201, "homosexuality", "homosexuality", false,
     "F.w4.10; L.w4.10; F.w4.1; L.w4.1; F1.text=married,marries"},
    {202, "human residence", "human residence", false, "F.w4.10; F1.w4.23; (L.w16.25 | L.w20.29)"},
    {202, "animal habitat", "animal habitat", false,
     "(F.w12.5 | F.w20.7 | F.w12.15); F1.w4.23; (L.w12.19 | L.w12.9 | L.w4[4..5]=1 | L.w16.8)"},
    {203, "citizenship", "citizenship", false,
     "F.w8.6; (L.text=pass | L.end=assport,dentity,itizenship)"},
    {204, "animal breeding", "animal breeding", false, "F.w4.10; L.w12.5"},
    {204, "property ownership", "property ownership", false, "F.w4.10; L.w16.11"},
    {205, "people study", "people study", false, "F.w4.10; L.w8.29"},
};

namespace {

const std::vector<Condition>& theme_conditions() {
    static const std::vector<Condition> c = [] {
        std::vector<Condition> v;
        for (const ThemeRule& r : theme_rules) v.emplace_back(r.cond);
        return v;
    }();
    return c;
}

// The theme lines of `code` for the match.  thematic.txt is opened for every
// match, so it exists afterwards even when no theme holds; when it cannot
// be opened the lines are still printed.
void report_themes(CParser& p, const RuleMatch& m, uint8_t code) {
    const in_word* f = p.WordAt(m.start);
    if (f == nullptr) return;
    CondContext ctx;
    ctx.word[kCondF] = f;
    ctx.word[kCondF1] = f->next_word();
    ctx.word[kCondF2] = ctx.word[kCondF1] != nullptr ? ctx.word[kCondF1]->next_word() : nullptr;
    ctx.word[kCondL] = p.WordAt(m.end);
    ctx.terminator = p.terminator;
    static AppendLog thematic_log(kThematicFile, "a+");
    FILE* out = thematic_log.open();
    const std::vector<Condition>& conds = theme_conditions();
    for (size_t k = 0; k < std::size(theme_rules); ++k) {
        const ThemeRule& r = theme_rules[k];
        if (r.code != code || !conds[k].holds(ctx)) continue;
        rowcount::acted(theme_rules, static_cast<int>(k));
        if (r.word_first) {
            put_text(*f);
            fwplat::put_stdout(" ");
        }
        fwplat::put_stdout("\n ");
        put_text(*f);
        fwplat::put_stdout(" => theme: ");
        fwplat::put_stdout(r.theme);
        append_to_log(out, (std::string(r.appended) + "\n").c_str());
    }
    thematic_log.done();
}

// Lines on the console and in the log only.
WalkStep theme_action(CParser& p, const RuleMatch& m, uint8_t code) {
    report_themes(p, m, code);
    return ruleact::untouched(p, WalkStep::Resume());
}

}  // namespace

// Someone "is without" a job or work (unemployment), or parents (orphanage).
WalkStep table_a_195(CParser& p, const RuleMatch& m) { return theme_action(p, m, 195); }

// Subject, verb, object: a money deal, a conversation, gathering people, a harvest or precious
// things, a visit to a relative, a doctor or an acquaintance.
WalkStep table_a_196(CParser& p, const RuleMatch& m) { return theme_action(p, m, 196); }

// A subject and what it is: religious belief, a building or entrance closed or opened, cleaning,
// ironing, repair of cloth, diet, poverty.
WalkStep table_a_197(CParser& p, const RuleMatch& m) { return theme_action(p, m, 197); }

// Someone's body part "is", "was" or "were" injured (bodily injury).
WalkStep table_a_198(CParser& p, const RuleMatch& m) { return theme_action(p, m, 198); }

// A person kills a person (murder) or an animal (slaughter, hunting), or kills; after its themes
// the verb "can" becomes a full verb, and the class string keeps the old letter until the next
// rebuild.
WalkStep table_a_199(CParser& p, const RuleMatch& m) {
    report_themes(p, m, 199);
    in_word* f = p.WordAt(m.start);
    in_word* f1 = f != nullptr ? f->next_word() : nullptr;
    const ruleact::WordWatch watch(f1);
    if (f1 != nullptr && word_text_is(*f1, "can")) {
        f1->cat = 'V';
        set(*f1, kContainer);
    }
    return ruleact::untouched_if(p, watch, WalkStep::Resume());
}

// A person drinks alcohol, a person or animal drinks (thirsty).
WalkStep table_a_200(CParser& p, const RuleMatch& m) { return theme_action(p, m, 200); }

// A man marries a woman (marriage), or someone of the same sex (homosexuality).
WalkStep table_a_201(CParser& p, const RuleMatch& m) { return theme_action(p, m, 201); }

// A person lives in a country or city (residence), an animal in its region, water or plants
// (habitat).
WalkStep table_a_202(CParser& p, const RuleMatch& m) { return theme_action(p, m, 202); }

// A national and a passport or citizenship (citizenship).
WalkStep table_a_203(CParser& p, const RuleMatch& m) { return theme_action(p, m, 203); }

// A person has an animal (breeding) or a building (ownership).
WalkStep table_a_204(CParser& p, const RuleMatch& m) { return theme_action(p, m, 204); }

// A person goes "to" school or study (people study).
WalkStep table_a_205(CParser& p, const RuleMatch& m) { return theme_action(p, m, 205); }

}  // namespace morvel
