// quiblexw's senses chosen by neighbours and its agreement, flags and
// answers, table A codes 137 to 194 (its own, rules/quiblex/senses.cpp and
// agreement.cpp, and the ones both programs share, with its own items of the
// senses chosen by a neighbour): each action on small
// sentences, with the classes of the queue and of the class string, chosen
// fields, the canned answers on standard output and where the walk goes on.  A
// setup "k.cat=..." changes a class behind the class string's back, so that
// the class string shows whether the action rebuilt.  "more" checks m_code and
// the numbered rule flags ("k.f166=1").
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "rules/quiblex/actions.h"
#include "tests/quiblex/action_case.h"

using qtest::Case;

namespace {

using namespace actiontest::endings;

// A Case with two further checks. more lists extra fields in the same "word.field=value" form,
// such as m_code or numbered rule flags like "3.f166=1". out is the exact text the action must
// print on standard output.
struct MoreCase {
    Case c;
    const char* more;  // m_code, fNNN
    // run_more reads a null out as no output at all, the same as "".
    const char* out;   // standard output, "" for none
};

// The case, with the further fields of `more` checked too and the standard
// output captured.
void run_more(const MoreCase& mc) { qtest::run(mc.c, mc.more, mc.out != nullptr ? mc.out : ""); }

// Verb senses: a failed guard takes the template path without a rebuild
// (the setup 1.cat=Q shows it); a failed further condition rebuilds.
const Case kVerbSenses[] = {
    {"shadow a person", 138, "V:shadows=x T:the N:man{w4:0x400}", 1, 3, "", "*VTN*", "*VTN*",
     "1.tran=follow 1.meaning_only=1", kAfter},
    {"shadow a thing: guard fails", 138, "V:shadows=x N:tree A:x", 1, 2, "3.cat=Q", "*VNQ*",
     "*VNA*", "1.tran=x", kTemplate},
    {"pan a person", 139, "V:panned=x N:man{w4:0x400}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=criticize 1.meaning_only=1", kAfter},
    {"mug a person", 143, "V:mugs=x N:man{w4:0x400}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=pilfer 1.meaning_only=1", kAfter},
    {"mug a subject (s)", 145, "V:mug=x N:law{w20:0x800}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=study 1.meaning_only=1", kAfter},
    {"mug a subject (L)", 146, "V:mugged=x N:law{w20:0x1000}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=study 1.meaning_only=1", kAfter},
    {"mug another verb: unchanged", 146, "V:hug=x N:law{w20:0x1000}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=x", kAfter},
    {"raise animals", 148, "V:raised=x N:pigs{w12:0x8}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=breed 1.meaning_only=1", kAfter},
    {"raise a flag: no guard, rebuilt, unchanged", 148, "V:raise=x N:flag A:x", 1, 2, "3.cat=Q",
     "*VNQ*", "*VNQ*", "1.tran=x", kAfter},
    {"broil food (bits 2-3 = 2)", 149, "V:broils=x N:fish{w4:0x8}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=cook 1.meaning_only=1", kAfter},
    {"check a bank", 153, "V:checked=x N:bank{w20:0x1000000}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=control 1.meaning_only=1", kAfter},
    {"confine a place", 155, "V:confine=x N:cell{w12:0x200000}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=imprison 1.meaning_only=1", kAfter},
    {"confined needs both bits", 155, "V:confined=x N:man{w4:0x400}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=x", kAfter},
    {"confined with both bits", 155, "V:confined=x N:man{w4:0x400,w12:0x200000}", 1, 2, "", "*VN*",
     "*VN*", "1.tran=imprison 1.meaning_only=1", kAfter},
    {"bloat fish", 157, "V:bloats=x N:fish{w4:0xC}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=preserve 1.meaning_only=1", kAfter},
    {"ferret rabbits", 158, "V:ferreted=x N:rabbits{w12:0x8000}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=hunt 1.meaning_only=1", kAfter},
    {"dust furniture", 160, "V:dusts=x N:shelf{w24:0x8}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=clean 1.meaning_only=1", kAfter},
    {"hang a person", 164, "V:hanged=x N:man{w4:0x400}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=kill 1.meaning_only=1", kAfter},
    {"jug a plant food", 165, "V:jugged=x N:hare{w4:0x10}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=boil 1.meaning_only=1", kAfter},
    {"jug, bits 4-5 = 2: guard fails", 165, "V:jug=x N:hare{w4:0x20}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=x", kTemplate},
    {"lap a drink", 166, "V:laps=x N:milk{w20:0x4000}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=drink 1.meaning_only=1", kAfter},
    {"master a subject", 167, "V:mastered=x N:law{w20:0x1000}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=learn 1.meaning_only=1", kAfter},
    {"masters needs a person bit too", 167, "V:masters=x N:law{w20:0x1000}", 1, 2, "", "*VN*",
     "*VN*", "1.tran=x", kAfter},
    {"masters with both", 167, "V:masters=x N:law{w20:0x1000,w4:0x400}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=learn 1.meaning_only=1", kAfter},
    {"scald food", 169, "V:scalds=x N:milk{w4:0x4}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=cook 1.meaning_only=1", kAfter},
    {"scald, bits 2-3 = 2: guard fails", 169, "V:scalds=x N:milk{w4:0x8}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=x", kTemplate},
    {"seize a place", 170, "V:seized=x N:town{w20:0x20000000}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=capture 1.meaning_only=1", kAfter},
    {"stew fruit", 171, "V:stews=x N:plums{w4:0x10}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=cook 1.meaning_only=1", kAfter},
    {"gobble food, present", 156, "V:gobble=x N:pie{w4:0x4}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=eat 1.meaning_only=1", kAfter},
    {"gobbled food, past", 156, "V:gobbled=x{t1} N:pie{w4:0x4}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=ate 1.meaning_only=1", kAfter},
    {"crunches, past tense: unchanged", 156, "V:crunches=x{t1} N:pie{w4:0x4}", 1, 2, "", "*VN*",
     "*VN*", "1.tran=x", kAfter},
    {"grow children", 161, "V:grows=x{w12:0x1} N:children{w4:0x400}", 1, 2, "", "*VN*", "*VN*",
     "1.w12=0 1.w4=0x10 1.tran=x", kAfter},
    {"grow roses", 162, "V:grow=x{w12:0x1,w4:0x20} N:roses{w4:0x10}", 1, 2, "", "*VN*", "*VN*",
     "1.w12=0 1.w4=0x10 1.tran=plant 1.meaning_only=1", kAfter},
    {"hail a person", 163, "V:hails=x N:man{w4:0x400}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=greet 1.meaning_only=1", kAfter},
    {"fire a person", 163, "V:fired=x{w16:0x10000000} N:man{w4:0x400}", 1, 2, "", "*VN*", "*VN*",
     "1.w16=0 1.w20=0x100000 1.w8=0x800 1.tran=dismiss 1.meaning_only=1", kAfter},
    {"sack a person", 163, "V:sacks=x{w12:0x80000000} N:man{w4:0x400}", 1, 2, "", "*VN*", "*VN*",
     "1.w12=0 1.w20=0x100000 1.tran=dismiss 1.meaning_only=1", kAfter},
    {"fire a gun: unchanged", 163, "V:fired=x{w16:0x10000000} N:gun", 1, 2, "", "*VN*", "*VN*",
     "1.w16=0x10000000 1.tran=x", kAfter},
    // code 152, step 1
    {"chase a person: hunt", 152, "V:chase=pursue T:the N:fox{w4:0x400}", 1, 3, "", "*VTN*",
     "*VTN*", "1.tran=hunt 1.meaning_only=1", kAfter},
    {"chase a ball: unchanged", 152, "V:chase=pursue N:ball", 1, 2, "", "*VN*", "*VN*",
     "1.tran=pursue", kAfter},
};

// When the expected fields are empty, the whole check lies in the two class strings. In
// "attractive price: F", for example, the x word becomes F only because the noun carries w4 0x100.
// The kTemplate cases are failed guards: for 185 the number byte must be set, the word must not
// end in "-ism", and w36 0x1 must be clear. "data" shows the other case, where the guard passes
// but the s-ending test fails: the class string is still rebuilt and the walk still ends kAfter.
// Code 180 gives for_the_past with meaning_only 0 after a bare number, but "for" after "the last".
const Case kOthers[] = {
    // 147
    {"the boss was fired: dismiss", 147, "N:boss{w4:0x400} X:was E:fired=x{w16:0x10000000}", 1, 3,
     "", "*NXE*", "*NXE*", "3.tran=dismiss 3.meaning_only=1 3.w16=0 3.w8=0x800", kAfter},
    {"food bloated: C", 147, "N:meat{w4:0x4} E:bloated", 1, 2, "", "*NC*", "*NC*", "", kAfter},
    // class choices by text
    {"attractive price: F", 140, "x:attractive N:price{w4:0x100}", 1, 2, "", "*FN*", "*FN*", "",
     kAfter},
    {"attractive person: A", 140, "x:attractive N:girl", 1, 2, "", "*AN*", "*AN*", "", kAfter},
    {"baste the meat: M", 141, "x:baste T:the N:meat{w4:0x200}", 1, 3, "", "*MTN*", "*MTN*", "",
     kAfter},
    {"baste w20 0x20: F", 142, "x:baste N:meat{w20:0x20}", 1, 2, "", "*FN*", "*FN*", "", kAfter},
    {"bear a person: M", 144, "x:bear N:man{w4:0x400}", 1, 2, "", "*MN*", "*MN*", "", kAfter},
    {"knit purl: M", 154, "V:knit{w20:0x4000} N:purl", 1, 2, "", "*VM*", "*VM*", "", kAfter},
    {"knit without the bit: guard fails", 154, "V:knit N:purl", 1, 2, "", "*VN*", "*VN*", "",
     kTemplate},
    {"a person is a pansy: M", 168, "N:man{w4:0x400} X:is N:pansy", 1, 3, "", "*NXM*", "*NXM*", "",
     kAfter},
    {"a person tope: C", 172, "N:men{w4:0x400} N:tope", 1, 2, "", "*NC*", "*NC*", "", kAfter},
    {"a thing tope: guard fails", 172, "N:car N:tope", 1, 2, "", "*NN*", "*NN*", "", kTemplate},
    // noun and function-word senses
    {"his career: job", 150, "N:his{w4:0x400} N:career=x", 1, 2, "", "*NN*", "*NN*",
     "2.tran=job 2.meaning_only=1", kAfter},
    {"R career: job", 150, "R:her N:career=x", 1, 2, "", "*RN*", "*RN*",
     "2.tran=job 2.meaning_only=1", kAfter},
    {"flat in a city: apartment", 159, "N:flat=x P:in N:city{w20:0x20000000}", 1, 3, "", "*NPN*",
     "*NPN*", "1.tran=apartment 1.meaning_only=1", kAfter},
    {"married with a person: to", 173, "x:married x:with N:man{w4:0x400}", 1, 3, "", "*xxN*",
     "*xxN*", "2.tran=to 2.meaning_only=1", kAfter},
    {"married with a thing: guard fails", 173, "x:married x:with=y N:car", 1, 3, "", "*xxN*",
     "*xxN*", "2.tran=y", kTemplate},
    {"a person , which N: whose", 177, "N:man{w4:0x400} , Q:which N:son{w4:0x400}", 1, 4, "",
     "*N,QN*", "*N,QN*", "3.tran=whose 3.meaning_only=1", kAfter},
    {"a person which V: who", 178, "N:man{w4:0x400} Q:which V:runs", 1, 3, "", "*NQV*", "*NQV*",
     "2.tran=who 2.meaning_only=1", kAfter},
    {"bits 8-9 = 1 passes 178's further test only with the guard", 178,
     "N:team{w4:0x100} Q:which=x V:runs", 1, 3, "", "*NQV*", "*NQV*", "2.tran=x", kTemplate},
    {"a thing which V: that", 179, "N:car Q:which V:runs", 1, 3, "", "*NQV*", "*NQV*",
     "2.tran=that 2.meaning_only=1", kAfter},
    {"a person which V: not 179", 179, "N:man{w4:0x400} Q:which=x V:runs", 1, 3, "", "*NQV*",
     "*NQV*", "2.tran=x", kAfter},
    {"since five years: for the past", 180, "P:since H:five N:years", 1, 3, "", "*PHN*", "*PHN*",
     "1.tran=for_the_past 1.meaning_only=0", kAfter},
    {"since the last five years: for", 180, "P:since T:the A:last I:five N:years", 1, 5, "",
     "*PTAIN*", "*PTAIN*", "1.tran=for 1.meaning_only=0", kAfter},
    // 151
    {"caustic remark: sarcastic", 151, "A:caustic N:remark{w4:0x800}", 1, 2, "", "*AN*", "*AN*",
     "1.tran=sarcastic 1.meaning_only=1", kAfter},
    {"lip service: hypocritical", 151, "N:lip N:service", 1, 2, "", "*NN*", "*NN*",
     "1.tran=hypocritical 1.meaning_only=1", kAfter},
    {"K and a verb reading at the end: V", 151, "K:x Z:run=xVx", 1, 2, "", "*KV*", "*KV*", "",
     kAfter},
    {"B and a noun reading: V", 151, "B:x Z:run=xNx", 1, 2, "", "*BV*", "*BV*", "", kAfter},
    {"d and an adjective reading: A", 151, "d:x Z:fast=xAx", 1, 2, "", "*dA*", "*dA*", "", kAfter},
    // 183
    {"the ditch: 15 characters", 183, "T:the N:ditch=x", 1, 2, "", "*TN*", "*TN*",
     "2.tran=english-channel 2.meaning_only=1", kAfter},
    {"the can: w12 0x80000000", 183, "T:the N:can", 1, 2, "", "*TN*", "*TN*", "2.w12=0x80000000",
     kAfter},
    // 174
    {"on the marked noun", 174,
     "P:on{w16:0x10,w20:0x100000} T:the N:x{w8:0x4000000,w16:0x10,w20:0x100000}", 1, 3, "", "*PTN*",
     "*PTN*", "1.w8=0x4000000 1.w16=0 1.w20=0", kAfter},
    {"marked noun before of", 174,
     "P:in{w8:0x4000000,w16:0x10} N:x{w8:0x4000000,w16:0x10,w20:0x100000} P:of", 1, 2, "", "*PNP*",
     "*PNP*", "1.w8=0 1.w16=0 1.w20=0x100000", kAfter},
    {"marked noun before a T noun", 174,
     "P:in{w8:0x4000000} N:x{w8:0x4000000,w16:0x10,w20:0x100000} N:y{w12:0x10000000}", 1, 2, "",
     "*PNN*", "*PNN*", "1.w8=0 1.w16=0x10 1.w20=0", kAfter},
    {"by air", 174, "P:by N:air{w12:0x8000000}", 1, 2, "", "*PN*", "*PN*", "2.w12=0", kAfter},
    {"without charge", 174, "P:without N:charge{w12:0x2000}", 1, 2, "", "*PN*", "*PN*", "2.w12=0",
     kAfter},
    // 176, 186, 194
    {"the cold water: A", 176, "T:the Z:cold=xAx N:water", 1, 3, "", "*TAN*", "*TAN*", "", kAfter},
    {"the run water: no A in the translation", 176, "T:the Z:run=xVx N:water", 1, 3, "", "*TZN*",
     "*TZN*", "", kAfter},
    {"three bits and m on the last: two cleared", 186,
     "A:x{w12:0x8020,w4:0x2000000} N:y N:z{w16:0x80000000}", 1, 3, "", "*ANN*", "*ANN*",
     "1.w12=0 1.w4=0x2000000", kAfter},
    {"one bit missing: kept", 186, "A:x{w12:0x8000,w4:0x2000000} N:y N:z{w16:0x80000000}", 1, 3, "",
     "*ANN*", "*ANN*", "1.w12=0x8000", kAfter},
    {"A, V reading two on, N reading last", 194, "N:x=xAx D:y Z:z=xVx P:p N:w=xNx", 1, 5, "",
     "*ADVPN*", "*ADVPN*", "", kAfter},
    // 185
    {"number, plural z ending in s: n", 185, "H:two z:cats{n1}", 1, 2, "", "*Hn*", "*Hn*",
     "2.number=1", kAfter},
    {"number byte 0: nothing (guard)", 185, "H:two z:cats", 1, 2, "", "*Hz*", "*Hz*", "2.number=0",
     kTemplate},
    {"-ism: guard fails", 185, "H:two z:realism{n1}", 1, 2, "", "*Hz*", "*Hz*", "", kTemplate},
    {"w36 0x1: guard fails", 185, "H:two z:cats{n1,w36:0x1}", 1, 2, "", "*Hz*", "*Hz*", "",
     kTemplate},
    {"no s ending: rebuilt, unchanged", 185, "H:two z:data{n1}", 1, 2, "", "*Hz*", "*Hz*", "",
     kAfter},
    // 188
    {"am: person 1, both singular", 188, "X:am{n1} V:going{n1}", 1, 2, "", "*XV*", "*XV*",
     "1.person=1 1.number=0 2.number=0", kAfter},
    {"was: person 3", 188, "X:was V:going{n1}", 1, 2, "", "*XV*", "*XV*", "1.person=3 2.number=0",
     kAfter},
    {"were: plural", 188, "X:were V:going", 1, 2, "", "*XV*", "*XV*", "1.person=1 2.number=1",
     kAfter},
};

// Cases whose effects reach beyond the Case fields. For 137 the pronoun sets the verb's number and
// person, while the weather verbs print a fixed question; "never" before the verb picks a
// different one. For 152 an answer needs a '?' terminator and a V-class third word. Each
// qualifying bit adds its own line, so "all three bits" prints two lines and no bits prints the
// "can" line. For 191, 184, 192 and 193 the queue and class string differ, showing a class change
// with no rebuild. 189 and 190 set their flag on words 2 and 3 both.
const MoreCase kMoreCases[] = {
    // 137
    {{"we: plural, person 1", 137, "R:we V:run", 1, 2, "", "*RV*", "*RV*", "2.number=1 2.person=1",
      kAfter},
     "",
     ""},
    {{"they: person 3", 137, "R:They V:go", 1, 2, "", "*RV*", "*RV*", "2.number=1 2.person=3",
      kAfter},
     "",
     ""},
    {{"it rains", 137, "R:it V:rains", 1, 2, "", "*RV*", "*RV*", "2.number=0", kAfter},
     "",
     "Do you have an umbrella?\n"},
    {{"it never rains", 137, "R:It D:never V:rains", 1, 3, "", "*RDV*", "*RDV*", "", kAfter},
     "",
     "From where do you get water when it is so dry?\n"},
    {{"it snows", 137, "R:it D:often V:snows", 1, 3, "", "*RDV*", "*RDV*", "", kAfter},
     "",
     "Are you going skiing?\n"},
    {{"it never snows", 137, "R:it D:never V:snows", 1, 3, "", "*RDV*", "*RDV*", "", kAfter},
     "",
     "Are you living in the warm south?\n"},
    // 152, the answers
    // The row's first word is a verb class: "do" as V.
    {{"do cats die?", 152, "V:do N:cats V:die{w12:0x1000,w8:0x800}", 1, 2, "", "*VNV*", "*VNV*", "",
      kAfter, '?'},
     "",
     "I don't know whether cats has died.\n"},
    {{"all three bits: died and ended", 152, "V:Does N:it V:stop{w12:0x1000,w8:0x820}", 1, 2, "",
      "*VNV*", "*VNV*", "", kAfter, '?'},
     "",
     "I don't know whether it has died.\nI don't know whether it has ended.\n"},
    {{"no bits: can", 152, "V:did N:Tom V:swim", 1, 2, "", "*VNV*", "*VNV*", "", kAfter, '?'},
     "",
     "I don't know whether Tom can swim.\n"},
    {{"not a question: no answer", 152, "V:did N:Tom V:swim", 1, 2, "", "*VNV*", "*VNV*", "",
      kAfter},
     "",
     ""},
    {{"verb not V: no answer", 152, "V:did N:Tom Z:swim", 1, 2, "", "*VNZ*", "*VNZ*", "", kAfter,
      '?'},
     "",
     ""},
    {{"w12 bits cleared after an F-like verb", 152, "V:grow{w8:0x80} N:x{w12:0x10000200}", 1, 2, "",
      "*VN*", "*VN*", "2.w12=0", kAfter},
     "",
     ""},
    // flags
    {{"prepare food: flag 164", 175, "V:prepare N:meal{w4:0x4}", 1, 2, "", "*VN*", "*VN*", "",
      kAfter},
     "1.f164=1 1.f127=0",
     ""},
    {{"won: flag 127", 175, "V:won N:prize", 1, 2, "", "*VN*", "*VN*", "", kAfter},
     "1.f127=1 1.f164=0",
     ""},
    {{"earned needs y", 175, "V:earned N:prize", 1, 2, "", "*VN*", "*VN*", "", kAfter},
     "1.f127=0",
     ""},
    {{"date a rock: bit cleared", 175, "V:dated{w8:0x80000} N:rock", 1, 2, "", "*VN*", "*VN*",
      "1.w8=0", kAfter},
     "",
     ""},
    {{"date a person: kept", 175, "V:dated{w8:0x80000} N:girl{w4:0x400}", 1, 2, "", "*VN*", "*VN*",
      "1.w8=0x80000", kAfter},
     "",
     ""},
    {{"fire a birthday: celebrate", 175, "V:fired=x{w16:0x10000000} T:the N:birthday", 1, 3, "",
      "*VTN*", "*VTN*", "1.w16=0 1.w8=0xA00 1.tran=celebrate 1.meaning_only=1", kAfter},
     "",
     ""},
    {{"dispatch a person: flag 74, no rebuild", 191, "V:dispatch N:man{w4:0x400}", 1, 2, "2.cat=Q",
      "*VQ*", "*VN*", "", kAfter},
     "1.f74=1",
     ""},
    {{"bat a w12 0x100 noun", 191, "V:bat N:ball{w12:0x100}", 1, 2, "", "*VN*", "*VN*",
      "1.w20=0x40 1.w8=0", kAfter},
     "",
     ""},
    {{"bat another noun", 191, "V:bats N:ball", 1, 2, "", "*VN*", "*VN*", "1.w20=0 1.w8=0x200000",
      kAfter},
     "",
     ""},
    {{"pave the way", 191, "V:paved T:the N:way{w20:0x10000}", 1, 3, "", "*VTN*", "*VTN*",
      "3.w20=0 3.w24=0x1000", kAfter},
     "",
     ""},
    {{"prepare the ground", 191, "V:prepares T:the N:ground{w12:0x80000}", 1, 3, "", "*VTN*",
      "*VTN*", "3.w12=0 3.w24=0x1000", kAfter},
     "",
     ""},
    {{"participle with F: F and flag 162, no rebuild", 184, "X:has D:x V:gone=xFx{t1,w4:0x20000}",
      1, 3, "", "*XDF*", "*XDV*", "", kAfter},
     "3.f162=1",
     ""},
    {{"present tense: nothing", 184, "X:has D:x V:gone=xFx{w4:0x20000}", 1, 3, "", "*XDV*", "*XDV*",
      "", kAfter},
     "3.f162=0",
     ""},
    {{"three flags of a noun, no rebuild", 187, "N:x{w12:0x8,w4:0x400,w16:0x800}", 1, 1, "", "*N*",
      "*N*", "", kAfter},
     "1.f173=1 1.f174=1 1.f175=1",
     ""},
    {{"no bits: no flags", 187, "N:x{w12:0x10}", 1, 1, "", "*N*", "*N*", "", kAfter},
     "1.f173=0 1.f174=0 1.f175=0",
     ""},
    {{"the swift stream, no rebuild", 192, "T:the N:x{w16:0x40} Z:stream{w20:0x40}", 1, 3, "",
      "*TAN*", "*TNZ*", "3.w20=0 3.w4=0x200000", kAfter},
     "",
     ""},
    {{"the mountain pass", 192, "T:the N:x{w16:0x40} Z:pass{w20:0x40}", 1, 3, "", "*TAN*", "*TNZ*",
      "3.w20=0x10000 3.w4=0", kAfter},
     "",
     ""},
    {{"adjective reading after a verb: A, flag 167, no rebuild", 193, "V:is D:x N:good=xAx", 1, 3,
      "", "*VDA*", "*VDN*", "", kAfter},
     "3.f167=1",
     ""},
    {{"t verb and a w8 0x40 word: L set", 193, "V:is{w4:0x800} N:fond{w8:0x40}", 1, 2, "", "*VN*",
      "*VN*", "2.w20=0x1000", kAfter},
     "2.f167=0",
     ""},
    // 189, 190
    {{"is going: person 3, flags on both", 189, "N:he X:is{p3} V:going", 1, 3, "", "*NXV*", "*NXV*",
      "3.person=3 3.number=0", kAfter},
     "3.f166=1 2.f166=1 3.f161=0",
     ""},
    {{"is gone: guard fails", 189, "N:he X:is{p3} V:gone", 1, 3, "", "*NXV*", "*NXV*", "3.person=0",
      kTemplate},
     "3.f166=0 2.f166=0",
     ""},
    {{"are going: plural person 1, flag 161", 190, "N:we X:are{n1,p2} V:going", 1, 3, "", "*NXV*",
      "*NXV*", "3.person=1 3.number=1", kAfter},
     "3.f161=1 2.f161=1 3.f166=0",
     ""},
    {{"am going: person 1 singular", 190, "N:I X:am{p1} V:going", 1, 3, "", "*NXV*", "*NXV*",
      "3.person=1 3.number=0", kAfter},
     "3.f161=1",
     ""},
};

// A failed guard ends kTemplate and leaves the translation as written after '='. In "shadow a
// thing", the setup's Q stays out of the class string, which still shows A. In "raise a flag", the
// guard passes but the further test fails: the action rebuilds, so the class string also shows the
// setup's Q.
TEST(QuiblexSenses, VerbSenses) {
    for (const Case& c : kVerbSenses) qtest::run(c);
}

// The class choices, the noun and function-word senses, and the agreement cases. None of them
// checks output or flags.
TEST(QuiblexSenses, OtherActionsOnSmallSentences) {
    for (const Case& c : kOthers) qtest::run(c);
}

// Each case goes through run_more, so the more fields and the expected standard output are checked
// along with the Case fields.
TEST(QuiblexSenses, FlagsAndAnswers) {
    for (const MoreCase& c : kMoreCases) run_more(c);
}

// The answer is printed at every match: a sentence that matches twice
// prints it twice.
TEST(QuiblexSenses, AnswerPrintedForEveryMatch) {
    // Two "it rains" clauses joined by C:and. The matches 1 to 2 and 4 to 5 each cover one
    // clause's pronoun and verb.
    fwtest::Sentence s("R:it V:rains C:and R:it V:rains");
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    // The action is called directly, so only the code matters and the pattern is empty.
    const ParseRule rule{"", nullptr, 137};
    // Output is captured across both calls. The question must therefore appear once per call, not
    // once per sentence.
    testing::internal::CaptureStdout();
    quiblex::table_a_137(rig.parser, RuleMatch{1, 2, &rule});
    quiblex::table_a_137(rig.parser, RuleMatch{4, 5, &rule});
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Do you have an umbrella?\nDo you have an umbrella?\n");
}

// Multi-word entries "since the last" and "since the past".
TEST(QuiblexSenses, SinceTheLastYears) {
    using fwtest::W;
    // The P word's text is the whole multi-word entry, so the action sees "since the last" as a
    // single word. "Since the past" checks that a capital S still matches. A plain "since" must
    // keep its translation "x".
    for (const char* since : {"since the last", "Since the past", "since"}) {
        SCOPED_TRACE(since);
        fwtest::Sentence s(
            std::vector<fwtest::WordSpec>{W('P', since).tr("x"), W('H', "five"), W('N', "years")});
        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        const ParseRule rule{"", nullptr, 181};
        // Code 181 is called over all three words, from the P word to the noun.
        quiblex::table_a_181(rig.parser, RuleMatch{1, 3, &rule});
        // Both multi-word entries end with the translation "for the past".
        EXPECT_EQ(std::string(s.at(1)->tran), std::string(since) == "since" ? "x" : "for the past");
    }
}

// One-record sentences: every neighbour lies beyond the array.
TEST(QuiblexSenses, NeighboursBeyondTheArrayAreNoWords) {
    // These codes' actions read words beside the match. With a single record, every such neighbour
    // lies outside the array.
    const int codes[] = {137, 147, 151, 152, 173, 174, 176, 177, 180, 189, 190, 192, 194};
    for (int code : codes) {
        SCOPED_TRACE(code);
        fwtest::Sentence s("N:x", false);
        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        // '?' makes the question-only answers reachable, such as those of 152. Even so, they must
        // print nothing here.
        rig.parser.terminator = '?';
        const ParseRule rule{"", nullptr, static_cast<uint8_t>(code)};
        // A code with no action in quiblexw is skipped rather than failed.
        const CodedAction action = qtest::action_of(code);
        if (action == nullptr) continue;
        testing::internal::CaptureStdout();
        // The match 0 to 0 sits on the only record, so a neighbour on either side is beyond the
        // array.
        action(rig.parser, RuleMatch{0, 0, &rule});
        // Nothing is printed and the text stays "x": a neighbour beyond the array counts as no
        // word, so no condition on it can hold.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(s.texts(), "x");
    }
}

}  // namespace
