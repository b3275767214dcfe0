// Agreement, relative pronouns and word corrections (table A codes 174 to
// 224): each code on small sentences, with the classes, fields, rule flags
// and the walk's ending after it.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "rules/morvel/corrections_c.h"
#include "rules/morvel/rule_tables.h"
#include "tests/parser/parser_rig.h"
#include "tests/rules/action_case.h"

using actiontest::ActionCase;

namespace {

using namespace actiontest::endings;

// One row of kCases. Its ActionCase gives, in order, the label, the table A code, the sentence,
// the match's start and end, the setup writes, the queue's class letters afterwards, the class
// string afterwards, the fields to check and the walk's ending. Position 0 is the opening '*'
// bracket, so the first word is 1, as the "*...*" class strings show. A queue differing from the
// class string (as in "*XF*" against "*XV*") shows an action that changed a class without
// rebuilding the array.
struct Case {
    // The case proper, run unchanged through actiontest::run_case against table A of the rule set.
    ActionCase c;
    // Every rule flag set afterwards, as "k.fN" (queue position k, position
    // N of the rule-flag run) or "k.x0" (rule_flags3[0]); any other set flag
    // fails the case.
    const char* flags = "";
};

// Checks one row against morvelw's table A with its own flag list. Unlike the FlagCase and
// WordCase runners, which watch only a few flag positions, this one watches the whole run from 1
// to 191. So a row with an empty flags string also asserts that the action set no flag at all in
// that range.
void run(const Case& k) {
    // Static, so the range is built on the first call and shared by every row of kCases.
    static const actiontest::FlagWatch watch = actiontest::flag_range(1, 191, true);
    // The row's flags string travels beside the watch in the Extra argument. The other Extra
    // settings (brackets, word count) are left as defaulted.
    actiontest::run_case(k.c, morvel::morvel_rule_set().word_classes, {&watch, k.flags});
}

// Bits used below: w8.26 0x4000000, w16.4 0x10, w20.20 0x100000 (a place
// noun after "on"/"at"), w12.28 0x10000000.  A setup "k.cat=X" changes a
// class behind the class string's back: the class string shows whether the
// action rebuilt the array.
const Case kCases[] = {
    // ---- 174: a preposition, articles or adjectives, a noun ----
    {{"on the station", 174, "P:on T:the N:station{w8:0x4000000,w16:0x10,w20:0x100000}", 1, 3,
      "1.w16=0x10 1.w20=0x100000", "*PTN*", "*PTN*", "1.w8=0x4000000 1.w16=0 1.w20=0", kAfter}},
    {{"ON THE station: texts ignore case", 174,
      "P:ON T:THE N:station{w8:0x4000000,w16:0x10,w20:0x100000}", 1, 3, "", "*PTN*", "*PTN*",
      "1.w8=0x4000000", kAfter}},
    {{"place noun before a w12.28 word", 174,
      "P:at N:station{w8:0x4000000,w16:0x10,w20:0x100000} N:x{w12:0x10000000}", 1, 2,
      "1.w8=0x4000000", "*PNN*", "*PNN*", "1.w8=0 1.w16=0x10 1.w20=0", kAfter}},
    {{"on the place noun before that", 174,
      "P:on N:station{w8:0x4000000,w16:0x10,w20:0x100000} C:that", 1, 2, "", "*PNC*", "*PNC*",
      "1.w8=0x4000000 1.w16=0", kAfter}},
    {{"place noun before of", 174, "P:in N:station{w8:0x4000000,w16:0x10,w20:0x100000} P:of", 1, 2,
      "1.w8=0x4000000 1.w16=0x10", "*PNP*", "*PNP*", "1.w8=0 1.w16=0 1.w20=0x100000", kAfter}},
    {{"not all three bits: nothing", 174, "P:on T:the N:station{w8:0x4000000,w16:0x10}", 1, 3, "",
      "*PTN*", "*PTN*", "1.w8=0 1.w20=0", kAfter}},
    {{"by air", 174, "P:by N:air{w12:0x8000000}", 1, 2, "", "*PN*", "*PN*", "2.w12=0", kAfter}},
    {{"without charge", 174, "P:without N:charge{w12:0x2000}", 1, 2, "", "*PN*", "*PN*", "2.w12=0",
      kAfter}},
    {{"for charge", 174, "P:for N:charge{w12:0x2000}", 1, 2, "", "*PN*", "*PN*", "2.w12=0x2000",
      kAfter}},
    {{"at the convention", 174, "P:at T:the N:convention", 1, 3, "3.w8=0x2000000", "*PTN*", "*PTN*",
      "3.w8=0x80 3.w20=0x400", kAfter}},
    {{"CONVENTION: the ending counts case", 174, "P:at N:CONVENTION", 1, 2, "2.w8=0x2000000",
      "*PN*", "*PN*", "2.w8=0x2000000 2.w20=0", kAfter}},
    {{"a can: w12.31", 174, "T:a N:can", 1, 2, "", "*TN*", "*TN*", "2.w12=0x80000000", kAfter}},

    // ---- 175: a verb, any words, a noun ----
    {{"prepare a meal", 175, "V:prepare T:a N:meal{w4:0x4}", 1, 3, "", "*VTN*", "*VTN*", "",
      kAfter},
     "1.f164"},
    {{"field w4[2..3] = 3 is not 1", 175, "V:prepare T:a N:meal{w4:0xC}", 1, 3, "", "*VTN*",
      "*VTN*", "", kAfter}},
    {{"any verb with w8.30", 175, "V:cook{w8:0x40000000} N:meal{w4:0x4}", 1, 2, "", "*VN*", "*VN*",
      "", kAfter},
     "1.f164"},
    {{"won a prize", 175, "V:won T:a N:prize", 1, 3, "", "*VTN*", "*VTN*", "", kAfter}, "1.f127"},
    {{"earned with w16.0", 175, "V:earned{w16:0x1} N:x", 1, 2, "", "*VN*", "*VN*", "", kAfter},
     "1.f127"},
    {{"earned without w16.0", 175, "V:earned N:x", 1, 2, "", "*VN*", "*VN*", "", kAfter}},
    {{"a verb with w12.2", 175, "V:get{w12:0x4} N:x", 1, 2, "", "*VN*", "*VN*", "", kAfter},
     "1.f127"},
    {{"dated a girl", 175, "V:dated T:a N:girl", 1, 3, "1.w8=0x80000", "*VTN*", "*VTN*", "1.w8=0",
      kAfter}},
    {{"dated a person noun", 175, "V:dated T:a N:girl{w4:0x400}", 1, 3, "1.w8=0x80000", "*VTN*",
      "*VTN*", "1.w8=0x80000", kAfter}},
    {{"fired the birthday: celebrate", 175, "V:fired T:the N:Birthday", 1, 3, "1.w16=0x10000000",
      "*VTN*", "*VTN*", "1.w16=0 1.w8=0xA00 1.tran=celebrate 1.meaning_only=1", kAfter}},
    {{"fires an anniversary", 175, "V:fires T:an N:anniversary", 1, 3, "", "*VTN*", "*VTN*",
      "1.w8=0xA00 1.tran=celebrate 1.meaning_only=1", kAfter}},
    {{"BIRTHDAY: the ending counts case", 175, "V:fired=fire T:the N:BIRTHDAY", 1, 3, "", "*VTN*",
      "*VTN*", "1.w8=0 1.tran=fire", kAfter}},

    // ---- 176 ----
    {{"adjective reading in the middle", 176, "T:the Z:red=NA N:car", 1, 3, "", "*TAN*", "*TAN*",
      "", kAfter}},
    {{"no adjective reading: only the rebuild", 176, "T:the Z:red=N N:car A:x", 1, 3, "4.cat=X",
      "*TZNX*", "*TZNX*", "", kAfter}},

    // ---- 177 to 179: relative pronouns ----
    {{"the man, which car: whose", 177, "N:man{w4:0x400} , Q:which N:car{w4:0x400}", 1, 4, "",
      "*N,QN*", "*N,QN*", "3.tran=whose 3.meaning_only=1", kAfter}},
    {{"a thing noun before which", 177, "N:box{w4:0x100} Q:which N:lid{w4:0x400}", 1, 3, "",
      "*NQN*", "*NQN*", "2.tran=whose 2.meaning_only=1", kAfter}},
    {{"a thing noun before that", 177, "N:box{w4:0x100} Q:that=that N:lid{w4:0x400}", 1, 3, "",
      "*NQN*", "*NQN*", "2.tran=that 2.meaning_only=0", kAfter}},
    {{"w4[8..9] = 3 is not 1", 177, "N:box{w4:0x300} Q:which=x N:lid{w4:0x400}", 1, 3, "", "*NQN*",
      "*NQN*", "2.tran=x", kAfter}},
    {{"gate: the last noun without w4.10", 177, "N:man{w4:0x400} Q:which=x N:car A:x", 1, 3,
      "4.cat=X", "*NQNX*", "*NQNA*", "2.tran=x", kTemplate}},
    {{"the man who came", 178, "N:man{w4:0x400} Q:which V:came", 1, 3, "", "*NQV*", "*NQV*",
      "2.tran=who 2.meaning_only=1", kAfter}},
    {{"a U word after the pronoun", 178, "N:man{w4:0x400} Q:which U:can", 1, 3, "", "*NQU*",
      "*NQU*", "2.tran=who 2.meaning_only=1", kAfter}},
    {{"gate: no person noun", 178, "N:box Q:which=x V:came A:x", 1, 3, "4.cat=X", "*NQVX*",
      "*NQVA*", "2.tran=x", kTemplate}},
    {{"the table which stands: that", 179, "N:table Q:which V:stands", 1, 3, "", "*NQV*", "*NQV*",
      "2.tran=that 2.meaning_only=1", kAfter}},
    {{"a person noun: unchanged", 179, "N:man{w4:0x400} Q:which=x V:came", 1, 3, "", "*NQV*",
      "*NQV*", "2.tran=x", kAfter}},
    {{"w4[8..9] = 1: unchanged", 179, "N:box{w4:0x100} Q:which=x V:came", 1, 3, "", "*NQV*",
      "*NQV*", "2.tran=x", kAfter}},
    {{"what: unchanged", 179, "N:box Q:what=x V:came", 1, 3, "", "*NQV*", "*NQV*", "2.tran=x",
      kAfter}},

    // ---- 180 ----
    {{"since 1990 years", 180, "P:since H:1990 N:years", 1, 3, "", "*PHN*", "*PHN*",
      "1.tran=for_the_past 1.meaning_only=0", kAfter}},
    {{"since five years (I)", 180, "P:since I:five N:years", 1, 3, "", "*PIN*", "*PIN*",
      "1.tran=for_the_past 1.meaning_only=0", kAfter}},
    {{"since the last five years: for", 180, "P:since T:the A:last I:five N:years", 1, 5, "",
      "*PTAIN*", "*PTAIN*", "1.tran=for 1.meaning_only=0", kAfter}},
    {{"since five days: not years", 180, "P:since=x I:five N:days", 1, 3, "", "*PIN*", "*PIN*",
      "1.tran=x", kAfter}},

    // ---- 183 ----
    {{"the ditch", 183, "T:the N:ditch", 1, 2, "", "*TN*", "*TN*",
      "2.tran=english-channel 2.meaning_only=1", kAfter}},
    {{"an ditch: only the", 183, "T:an N:ditch=x", 1, 2, "", "*TN*", "*TN*", "2.tran=x", kAfter}},
    {{"an extend", 183, "T:an N:extend", 1, 2, "", "*TN*", "*TN*", "2.tran=extent 2.meaning_only=0",
      kAfter}},
    {{"us", 183, "I:all N:us", 1, 2, "", "*IN*", "*IN*", "2.w16=0x2000000", kAfter}},
    {{"under stress", 183, "T:under N:stress{w4:0x800}", 1, 2, "", "*TN*", "*TN*", "2.w4=0",
      kAfter}},
    {{"all years", 183, "I:all N:years{w12:0x100}", 1, 2, "", "*IN*", "*IN*",
      "2.w12=0 2.w4=0x100000", kAfter}},
    {{"all YEARS: the ending counts case", 183, "I:all N:YEARS{w12:0x100}", 1, 2, "", "*IN*",
      "*IN*", "2.w12=0x100 2.w4=0", kAfter}},

    // ---- 184: no rebuild ----
    {{"past form with an F reading", 184, "X:has V:gone=VF{t1,w4:0x20000}", 1, 2, "", "*XF*",
      "*XV*", "", kAfter},
     "2.f162"},
    {{"w4.18 instead of w4.17", 184, "X:has V:gone=F{t1,w4:0x40000}", 1, 2, "", "*XF*", "*XV*", "",
      kAfter},
     "2.f162"},
    {{"tense 0: unchanged", 184, "X:has V:gone=F{w4:0x20000}", 1, 2, "", "*XV*", "*XV*", "",
      kAfter}},
    {{"can after an auxiliary class", 184, "X:can{w12:0x80000000} V:go", 1, 2, "", "*UV*", "*XV*",
      "1.w12=0", kAfter}},

    // ---- 185 ----
    {{"two cats", 185, "H:two z:cats{n1}", 1, 2, "", "*Hn*", "*Hn*", "2.number=1", kAfter}},
    {{"a plural not ending in s: only the rebuild", 185, "H:two z:sheep{n1} A:x", 1, 2, "3.cat=X",
      "*HzX*", "*HzX*", "", kAfter}},
    {{"prism ends in ism", 185, "H:two z:prism{n1} A:x", 1, 2, "3.cat=X", "*HzX*", "*HzA*", "",
      kTemplate}},
    {{"number 0", 185, "H:two z:cats A:x", 1, 2, "3.cat=X", "*HzX*", "*HzA*", "", kTemplate}},
    {{"w32.24", 185, "H:two z:cats{n1,w32:0x1000000}", 1, 2, "", "*Hz*", "*Hz*", "", kTemplate}},
    {{"w4.7", 185, "H:two z:cats{n1,w4:0x80}", 1, 2, "", "*Hz*", "*Hz*", "", kTemplate}},

    // ---- 186 ----
    {{"three bits and w16.31", 186, "A:x{w12:0x8020,w4:0x2000000} N:y N:z{w16:0x80000000}", 1, 3,
      "", "*ANN*", "*ANN*", "1.w12=0 1.w4=0x2000000", kAfter}},
    {{"w12.25 instead", 186, "A:x{w12:0x8020,w4:0x2000000} N:y N:z{w12:0x2000000}", 1, 3, "",
      "*ANN*", "*ANN*", "1.w12=0", kAfter}},
    {{"w4.25 missing", 186, "A:x{w12:0x8020} N:y N:z{w12:0x2000000}", 1, 3, "", "*ANN*", "*ANN*",
      "1.w12=0x8020", kAfter}},

    {{"187 only rebuilds", 187, "N:x A:y", 1, 1, "2.cat=X", "*NX*", "*NX*", "", kAfter}},

    // ---- 188: no rebuild ----
    {{"am", 188, "X:am D:not V:going{n1}", 1, 3, "1.number=1", "*XDV*", "*XDV*",
      "1.person=1 1.number=0 3.number=0", kAfter}},
    {{"any word ending in m", 188, "X:form V:going{n1}", 1, 2, "", "*XV*", "*XV*",
      "1.person=1 2.number=0", kAfter}},
    {{"IS", 188, "X:IS V:going{n1}", 1, 2, "", "*XV*", "*XV*", "1.person=3 2.number=0", kAfter}},
    {{"were", 188, "X:were V:going", 1, 2, "", "*XV*", "*XV*", "1.person=1 2.number=1", kAfter}},
    {{"has", 188, "X:has{p2} V:gone A:x", 1, 2, "3.cat=Y", "*XVY*", "*XVA*",
      "1.person=2 2.number=0", kAfter}},

    // ---- 189, 190: no rebuild ----
    {{"I am going", 189, "N:I X:am{p1} V:going", 1, 3, "", "*NXV*", "*NXV*",
      "3.person=1 3.number=0", kAfter},
     "2.f166 3.f166"},
    {{"he is going", 189, "N:he X:is{p3} V:going{n1}", 1, 3, "", "*NXV*", "*NXV*",
      "3.person=3 3.number=0", kAfter},
     "2.f166 3.f166"},
    {{"person 0 counts as the third", 189, "N:it X:is V:going", 1, 3, "", "*NXV*", "*NXV*",
      "3.person=3 3.number=0", kAfter},
     "2.f166 3.f166"},
    {{"they are going", 189, "N:they X:are{n1} V:going", 1, 3, "", "*NXV*", "*NXV*",
      "3.person=1 3.number=1", kAfter},
     "2.f166 3.f166"},
    {{"you are going", 189, "N:you X:are{p2} V:going", 1, 3, "", "*NXV*", "*NXV*",
      "3.person=1 3.number=1", kAfter},
     "2.f166 3.f166"},
    {{"gate: not an -ing form", 189, "N:he X:is{p3} V:gone", 1, 3, "", "*NXV*", "*NXV*",
      "3.person=0 3.number=0", kTemplate}},
    {{"GOING: the ending counts case", 189, "N:he X:is{p3} V:GOING", 1, 3, "", "*NXV*", "*NXV*",
      "3.person=0", kTemplate}},
    {{"190 repeats without flags", 190, "N:they X:are{n1} V:going", 1, 3, "", "*NXV*", "*NXV*",
      "3.person=1 3.number=1", kAfter}},
    {{"190 with person 1", 190, "N:I X:am{p1} V:going{n1}", 1, 3, "", "*NXV*", "*NXV*",
      "3.person=1 3.number=0", kAfter}},
    {{"190 gate", 190, "N:I X:am{p1} V:gone", 1, 3, "", "*NXV*", "*NXV*", "3.person=0", kTemplate}},

    // ---- 191: no rebuild ----
    {{"dispatch the troops", 191, "V:dispatch T:the N:troops{w12:0x20}", 1, 3, "", "*VTN*", "*VTN*",
      "", kAfter},
     "1.f74"},
    {{"bats with w12.8", 191, "V:bats T:the N:ball{w12:0x100}", 1, 3, "", "*VTN*", "*VTN*",
      "1.w20=0x40 1.w8=0", kAfter}},
    {{"bat without w12.8", 191, "V:bat T:an N:eye", 1, 3, "", "*VTN*", "*VTN*",
      "1.w20=0 1.w8=0x200000", kAfter}},
    {{"bat not a verb", 191, "F:bat T:an N:eye", 1, 3, "", "*FTN*", "*FTN*", "1.w8=0", kAfter}},
    {{"pave the way", 191, "V:paved T:the N:way{w20:0x10000}", 1, 3, "", "*VTN*", "*VTN*",
      "3.w20=0 3.w24=0x1000", kAfter}},
    {{"prepare the ground", 191, "V:preparing T:the N:ground{w12:0x80000}", 1, 3, "", "*VTN*",
      "*VTN*", "3.w12=0 3.w24=0x1000", kAfter}},

    // ---- 192: no rebuild ----
    {{"mountain stream", 192, "T:the N:mountain{w16:0x40} N:stream{w20:0x40}", 1, 3, "", "*TAN*",
      "*TNN*", "3.w20=0 3.w4=0x200000", kAfter}},
    {{"mountain passes", 192, "T:the N:mountain{w16:0x40} Z:passes{w20:0x40}", 1, 3, "", "*TAN*",
      "*TNZ*", "3.w20=0x10000", kAfter}},
    {{"without w16.6", 192, "T:the N:mountain Z:stream{w20:0x40}", 1, 3, "", "*TNZ*", "*TNZ*",
      "3.w20=0x40", kAfter}},

    // ---- 193: no rebuild ----
    {{"adjective reading", 193, "V:is D:very N:red=A", 1, 3, "", "*VDA*", "*VDN*", "", kAfter},
     "3.f167"},
    {{"w4.11 and w8.6", 193, "V:x{w4:0x800} N:y{w8:0x40}", 1, 2, "", "*VN*", "*VN*", "2.w20=0x1000",
      kAfter}},

    // ---- 194 ----
    {{"both items", 194, "A:fresh=A D:very Z:run=V N:dogs=N", 1, 4, "", "*ADVN*", "*ADVN*", "",
      kAfter}},
    {{"Z reading at the end", 194, "N:x=A N:m N:y=Z", 1, 3, "", "*ANN*", "*ANN*", "", kAfter}},
    {{"no noun reading at the end", 194, "N:x=A D:y Z:z=V N:w=V", 1, 4, "", "*NDZN*", "*NDZN*", "",
      kAfter}},

    // ---- 214 ----
    {{"bring to book", 214, "V:brought N:him P:to N:book", 1, 4, "", "*VNPN*", "*VNPN*",
      "4.w16=0x800 4.w8=0x10000", kAfter},
     "4.f177"},
    {{"take to book", 214, "V:take N:him P:to N:book", 1, 4, "", "*VNPN*", "*VNPN*", "4.w16=0",
      kAfter}},

    // ---- 218 ----
    {{"settlement between states", 218, "N:settlement{w20:0x20000000} P:between N:states{w4:0x400}",
      1, 3, "", "*NPN*", "*NPN*", "1.w20=0 1.w8=0x2000000", kAfter}},
    {{"heart of the city", 218, "N:heart{w12:0x100} P:of T:the N:city{w20:0x20000000}", 1, 4, "",
      "*NPTN*", "*NPTN*", "1.w12=0 1.tran=center 1.meaning_only=1", kAfter}},
    {{"term of office", 218, "N:term P:of N:office{w12:0x20000000}", 1, 3, "1.w12=0x40000000",
      "*NPN*", "*NPN*", "1.w12=0x10000000", kAfter}},
    {{"term in office", 218, "N:term P:in N:office{w12:0x20000000}", 1, 3, "1.w12=0x40000000",
      "*NPN*", "*NPN*", "1.w12=0x40000000", kAfter}},

    // ---- 220 ----
    {{"jam is sweet", 220, "N:jam X:is A:sweet", 1, 3, "1.w8=0x200000", "*NXA*", "*NXA*", "1.w8=0",
      kAfter},
     "1.f178"},
    {{"jams with an adjective w8.17", 220, "N:jams A:x{w8:0x20000}", 1, 2, "", "*NA*", "*NA*", "",
      kAfter},
     "1.f178"},
    {{"clubs and trumps", 220, "N:clubs N:trumps", 1, 2, "1.w8=0x300000 1.w20=0x400 1.w12=0x400000",
      "*NN*", "*NN*", "1.w8=0 1.w20=0 1.w12=0 1.w16=0", kAfter},
     "1.f178"},
    {{"club, whatever follows", 220, "N:club X:is N:x", 1, 3, "1.w8=0x200000 1.w12=0x400000",
      "*NXN*", "*NXN*", "1.w8=0 1.w12=0 1.w16=0x800", kAfter}},
    {{"clubs before a w16.25 noun", 220, "N:clubs N:x{w16:0x2000000}", 1, 2, "", "*NN*", "*NN*",
      "1.w16=0x800", kAfter}},
    {{"clubs before another noun", 220, "N:clubs N:x", 1, 2, "", "*NN*", "*NN*", "1.w16=0",
      kAfter}},
    {{"beer is bitter", 220, "N:beer{w16:0x2} X:is A:bitter", 1, 3, "", "*NXA*", "*NXA*", "",
      kAfter},
     "3.x0"},
    {{"sour with w4[4..5] = 1", 220, "N:x{w4:0x10} A:sour", 1, 2, "", "*NA*", "*NA*", "", kAfter},
     "2.x0"},

    // ---- 221 ----
    {{"uses the muscles", 221, "V:uses T:the N:muscles", 1, 3, "", "*VTN*", "*VTN*",
      "3.w4=0x10000 3.w8=0x800", kAfter}},
    {{"corpuscles are left alone", 221, "V:uses T:the N:corpuscles", 1, 3, "", "*VTN*", "*VTN*",
      "3.w4=0 3.w8=0", kAfter}},
    {{"a verb with w4.19", 221, "V:flex{w4:0x80000} T:the N:Muscle", 1, 3, "", "*VTN*", "*VTN*",
      "3.w4=0x10000", kAfter}},

    // ---- 222 ----
    {{"club won", 222, "N:club V:won", 1, 2, "1.w8=0x200000 1.w12=0x400000", "*NV*", "*NV*",
      "1.w8=0 1.w12=0", kAfter}},
    {{"club lost", 222, "N:club V:lost", 1, 2, "1.w8=0x200000", "*NV*", "*NV*", "1.w8=0x200000",
      kAfter}},

    // ---- 223 ----
    {{"run: both rows, whatever follows", 223, "V:run D:up P:to", 1, 3, "1.w20=0x40 1.w8=0x800000",
      "*VDP*", "*VDP*", "1.w20=0 1.w8=0x20", kAfter}},
    {{"ran out of the", 223, "V:ran D:out P:of T:the", 1, 3, "1.w20=0x40", "*VDPT*", "*VDPT*",
      "1.w20=0 1.w8=0x800000", kAfter}},
    {{"ran out of petrol", 223, "V:ran D:out P:of N:petrol", 1, 3, "1.w8=0x800000", "*VDPN*",
      "*VDPN*", "1.w8=0x20", kAfter}},
    {{"ran up of the", 223, "V:ran D:up P:of T:the", 1, 3, "", "*VDPT*", "*VDPT*", "1.w8=0",
      kAfter}},

    // ---- 224 ----
    {{"fast car", 224, "A:fast N:car", 1, 2, "1.w20=0x20000", "*AN*", "*AN*",
      "1.w20=0x4 1.tran=speedy 1.meaning_only=1", kAfter}},
    {{"fast before a w12.28 noun", 224, "A:fast=x N:car{w12:0x10000000}", 1, 2, "", "*AN*", "*AN*",
      "1.tran=x", kAfter}},
    {{"another adjective: unchanged", 224, "A:quick=x N:car", 1, 2, "1.w20=0x20000", "*AN*", "*AN*",
      "1.tran=x 1.w20=0x20000", kAfter}},
    {{"last week", 224, "A:last N:week", 1, 2, "1.w12=0x20000000 1.w8=0x8", "*AN*", "*AN*",
      "1.w12=0 1.w8=0", kAfter}},
};

// Runs every row of kCases in table order. The rows share nothing but the static watch in run(),
// so a row can be added or moved without touching the others.
TEST(Agreement, Codes) {
    for (const Case& c : kCases) run(c);
}

// "since the last" is one word made by the dictionary.
TEST(Agreement, SinceTheLastYears) {
    // Three spellings of the first word. Two are joined forms, one in mixed case to show that the
    // comparison ignores case; the third is the bare "since", which must leave the translation
    // alone.
    for (const char* text : {"since the last", "Since The Past", "since"}) {
        SCOPED_TRACE(text);
        // The first word carries the whole multiword text, as the dictionary hands it over. The
        // sentence then reads P H N, the shape code 181's pattern "P[HI]N" selects.
        fwtest::Sentence s({fwtest::W('P', text), fwtest::W('H', "5"), fwtest::W('N', "years")});
        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        // Fetches the coded action for 181 from the rule set's own table A. The ASSERT ends this
        // iteration before a null action could be called.
        const CodedAction action = FindCodedAction(morvel::morvel_rule_set().word_classes, 181);
        ASSERT_NE(action, nullptr);
        // A rule with an empty pattern and no template. Only its code reaches the action through
        // RuleMatch, so the pattern text does not matter here.
        const ParseRule rule{"", nullptr, 181};
        // The match spans positions 1 to 3, the three words after the opening bracket. Every
        // spelling must return kResume, whether or not the action rewrote the translation.
        EXPECT_EQ(action(rig.parser, RuleMatch{1, 3, &rule}).kind, WalkStep::kResume);
        // True for "since the last" and "Since The Past", false only for "since". Only the two
        // joined forms get "for the past"; the bare preposition keeps an empty tran.
        const bool joined = std::string(text) != "since";
        EXPECT_EQ(std::string(s.at(1)->tran), joined ? "for the past" : "");
    }
}

}  // namespace

namespace {

// Sentences without brackets: the records after the last word read as no
// word, so the items that test them do not hold.
TEST(Agreement, NoWordAfterTheLast) {
    // Both actions are looked up once and used on two separately built sentences. The ASSERTs stop
    // the test before a null action is called.
    const CodedAction a223 = FindCodedAction(morvel::morvel_rule_set().word_classes, 223);
    const CodedAction a174 = FindCodedAction(morvel::morvel_rule_set().word_classes, 174);
    ASSERT_NE(a223, nullptr);
    ASSERT_NE(a174, nullptr);
    {
        // The false argument builds the sentence without bracket records. Words start at position
        // 0, and the record after "of" is no word at all.
        fwtest::Sentence s("V:ran D:out P:of", false);
        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        // The same setup as the kCases row "ran out of the", where code 223 clears w20 and sets w8
        // to 0x800000. Here nothing follows "of", so both fields must stay as they were: w20 0x40
        // and w8 0.
        s.at(0)->gram_en.w20 = 0x40;
        const ParseRule rule{"", nullptr, 223};
        // The match runs from "ran" at 0 to "of" at 2. The action must still resume the walk even
        // though it changes nothing.
        EXPECT_EQ(a223(rig.parser, RuleMatch{0, 2, &rule}).kind, WalkStep::kResume);
        EXPECT_EQ(s.at(0)->gram_en.w20, 0x40u);
        EXPECT_EQ(s.at(0)->gram_en.w8, 0u);
    }
    {
        // The noun has all three bits of the 174 place-noun test. The preposition "at", at
        // position 0, starts with w8, w16 and w20 all 0. In the bracketed rows the word after the
        // noun decides which of those fields are written, but here there is none.
        fwtest::Sentence s("P:at N:station{w8:0x4000000,w16:0x10,w20:0x100000}", false);
        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        const ParseRule rule{"", nullptr, 174};
        // The returned step is not checked; this block looks only at the preposition's fields
        // afterwards.
        a174(rig.parser, RuleMatch{0, 1, &rule});
        EXPECT_EQ(s.at(0)->gram_en.w8, 0u);
        EXPECT_EQ(s.at(0)->gram_en.w16, 0u);
        EXPECT_EQ(s.at(0)->gram_en.w20, 0u);
    }
}

}  // namespace

namespace {

// The rules of table A that select the codes of the word-correction
// actions (codes 77 to 128 and 174 to 224 but those with other actions):
// code, the patterns of its rules in table order, the template they carry.
struct SelectingRules {
    // The table A op code the rules select.
    int code;
    // Pattern strings in the order they sit in word_class_rules. The test compares them as
    // strings, so both order and count must match.
    std::vector<const char*> patterns;
    // The template the rules carry, or null where they carry none. Every rule listed for a code is
    // checked against this one value.
    const char* templ;
};

// Each entry lists all the table A rules for its code, not just the first. Code 99 has seven
// patterns and 105 has two, the rest one each. So the 59 entries hold 59 + 6 + 1 = 66 patterns,
// the totals the test below asserts.
const SelectingRules kSelecting[] = {
    {174, {"[PTSOM]<TSA>N"}, nullptr},
    {175, {"[EhGgueV]<T'SAHIOMo>N"}, nullptr},
    {176, {"[TSOMoIH][NZ]N"}, nullptr},
    {177, {"N<,B>QN"}, nullptr},
    {178, {"N<,B>Q[VYXxU]"}, nullptr},
    {179, {"N<,B>Q[VYXxU]"}, nullptr},
    {180, {"P<TAZN>[HI]N"}, nullptr},
    {181, {"P[HI]N"}, nullptr},
    {183, {"[TI]N"}, nullptr},
    {184, {"[XYU]<dDMKk>[VEueh]"}, nullptr},
    {185, {"[IH]<dKkA>z"}, nullptr},
    {186, {"[AN][AN]<PTA>N"}, nullptr},
    {187, {"N"}, nullptr},
    {188, {"X<dDKk>[VFvGgEueh]"}, nullptr},
    {189, {"[NR]X<dDKk>[VFvGgEueh]"}, nullptr},
    {190, {"[NR]X<dDKk>[VFvGgEueh]"}, nullptr},
    {191, {"[VFvGgEueh]<TOSMA>N"}, nullptr},
    {192, {"[TSOMHI][AN]<A>[NZ]"}, nullptr},
    {193, {"[VEeuXxYU]<KkDdA>[AN]"}, nullptr},
    {194, {"[NAa]<DdAKk>[ZVEeuzN]<PTOoM>[NVZ]"}, nullptr},
    {214, {"[ZVFvGgEueh]<PGTSMANOo>`to`N"}, nullptr},
    {218, {"NP<TSAOoM>[NROoM]"}, nullptr},
    {220, {"N<XYVEeuPTSA>[NADOoMV]"}, nullptr},
    {221, {"[VEheu]<DdKk>[OoMT]<A>N"}, nullptr},
    {222, {"N<XxYUDdKk>[ZVFvGgEueh]"}, nullptr},
    {223, {"[VEuE][Dd]P"}, nullptr},
    {224, {"A<A>N"}, nullptr},
    {84, {"[OoMSDAZzVEuePTSUXNRQCK^,;*][TSNRMOZzPAVEheuvUDd][XVEANRZzDdHITSsPJLQ]"}, nullptr},
    {91, {"[NMOoRADdPSTQJ][AVEeuhZzNPTYUXx][MOAVEeuhZzNHIADdKX][VZzeuEhXxYUNPDdJTSQ,;*]"}, nullptr},
    {77, {"H~[*]"}, nullptr},
    {79, {"x<DdKk>Z"}, nullptr},
    {80, {"V<$>PG"}, nullptr},
    {83, {"PDG"}, nullptr},
    {85, {"(#)"}, nullptr},
    {86, {"[?#]"}, nullptr},
    {88, {"N[NZA]"}, nullptr},
    {89, {"#<H>Z"}, nullptr},
    {90, {"N~[w'\"]"}, nullptr},
    {92, {"}[,C]{"}, nullptr},
    {93, {",N<N>,"}, nullptr},
    {97, {"[AN]`of`<D>G"}, nullptr},
    {99, {"*TZCV", "*V<#>*", "T<A\">V", "T<\x8e\">V", "N/V", "*EV", "*V[^xXY]"}, nullptr},
    {100, {"t"}, nullptr},
    {101, {"tCt"}, "@&"},
    {102, {"t~[]"}, nullptr},
    {103, {"\x85"}, nullptr},
    {104, {"`to`N"}, nullptr},
    {105, {"[(*;]`general`[)*]", "*`direction``for`"}, nullptr},
    {107, {"V[NF?]"}, nullptr},
    {108, {"\xa8[dA\x8e\xeaNZ]TN\x9b"}, nullptr},
    {109, {"\xa8[dA\x8e\xeaNZ]\x9b"}, nullptr},
    {110, {"P\x9b"}, nullptr},
    {112, {"[IHA]P`you`"}, nullptr},
    {113, {"`you`<DdKk>X<TA>N"}, nullptr},
    {115, {"x<C,KkdD'\">`be`G"}, " $ V"},
    {116, {"x<KDd>Y<dDK>E"}, nullptr},
    {117, {"X<KDd>_<dDK>E"}, " $ $V"},
    {120, {"\xa2<KdDN'\">[ZV]"}, " $V"},
    {128, {"[XY]<dDKk>[VFEueh]"}, nullptr},
};

// Turns a template into a comparable string and gives null the text "(null)". EXPECT_EQ on two raw
// const char* would compare pointers, and a null on one side would not print usefully.
std::string or_null(const char* t) { return t != nullptr ? t : "(null)"; }

// Pins down, for each listed code, the exact rules that select it in table A and whether a coded
// action exists for it.
TEST(Agreement, RulesThatSelectTheCodes) {
    // Counts the listed patterns over all entries; the totals guard against a row being dropped
    // from kSelecting or given too many patterns.
    size_t rules = 0;
    for (const SelectingRules& r : kSelecting) rules += r.patterns.size();
    // std::size works here because kSelecting is a plain array whose length is known at compile
    // time.
    EXPECT_EQ(std::size(kSelecting), 59u);
    EXPECT_EQ(rules, 66u);
    for (const SelectingRules& r : kSelecting) {
        // Tags every failure inside this iteration with the code it concerns.
        SCOPED_TRACE("code " + std::to_string(r.code));
        std::vector<std::string> found;
        // Scans all of table A rather than stopping at the first match, as first_rule_a does. A
        // code with an extra, missing or reordered rule therefore fails the vector comparison
        // below.
        for (int i = 0; i < word_class_rule_count; ++i) {
            const ParseRule& rule = word_class_rules[i];
            if (rule.op != r.code) continue;
            // Copied into a std::string so the comparison is by text, not by pointer.
            found.push_back(rule.pattern);
            // Each matching rule is compared with the entry's single template. Streaming the
            // pattern names the rule when one of several rules for a code differs.
            EXPECT_EQ(or_null(rule.templ), or_null(r.templ)) << rule.pattern;
        }
        // The expected patterns are rebuilt as strings. Equality then needs the same count and the
        // same table order, so a code found in no rule shows up as an empty vector.
        EXPECT_EQ(found, std::vector<std::string>(r.patterns.begin(), r.patterns.end()));
        // Looks the action up by code in the rule set's own table A; every listed code is below
        // 256, so the cast keeps its value.
        const CodedAction action =
            FindCodedAction(morvel::morvel_rule_set().word_classes, static_cast<uint8_t>(r.code));
        // 107 is the only listed code that table A selects but for which no coded action is found.
        // Every other code must have one.
        if (r.code == 107) {
            EXPECT_EQ(action, nullptr);
        } else {
            EXPECT_NE(action, nullptr);
        }
    }
}

}  // namespace
