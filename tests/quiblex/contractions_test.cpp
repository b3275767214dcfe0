// Contractions: the "'s" / "'d" verdicts of table A codes 12, 14 and 16, the
// split of code 30 on small sentences, the contraction table's data, and the
// verdict and split together in a walk of table A.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "rules/quiblex/contraction_table.h"
#include "rules/quiblex/rule_tables.h"
#include "tests/quiblex/action_case.h"

using qtest::Case;

namespace {

using namespace actiontest::endings;

// A setup "k.cat=..." changes a class behind the class string's back: the
// class string then shows whether the action rebuilt it.
const Case kVerdicts[] = {
    {"'s before tense 1: has, on the word and its successor", 12, "R:he's V:gone{t1}", 1, 2, "",
     "*RV*", "*RV*", "1.f176=1 2.f176=1 1.f177=0", kAfter},
    {"'s, been, -ing: has, from the word right after the pronoun", 12,
     "R:it's X:been V:raining{t0}", 1, 3, "", "*RXV*", "*RXV*", "1.f176=1 2.f176=1 1.f177=0",
     kAfter},
    {"'d, been, -ing: had", 12, "R:she'd X:been G:working{t0}", 1, 3, "", "*RXG*", "*RXG*",
     "1.f176=0 1.f177=0", kAfter},
    {"'s before a participle that is also an adjective, nothing after: is", 12,
     "R:it's E:closed=closed2closedAclosed{t1}", 1, 2, "", "*RE*", "*RE*", "1.f176=0 1.f177=0",
     kAfter},
    {"'s before -ing: is, and the verb becomes G", 12, "R:she's V:going{t2}", 1, 2, "", "*RG*",
     "*RG*", "1.f177=1 2.f177=1 1.f176=0", kAfter},
    {"'d before tense 0: would, and the verb becomes V", 12, "R:I'd Z:go{t0}", 1, 2, "", "*RV*",
     "*RV*", "1.f177=1 2.f177=1", kAfter},
    {"'d before tense 1: nothing", 12, "R:I'd E:gone{t1}", 1, 2, "", "*RE*", "*RE*",
     "1.f177=0 1.f176=0", kAfter},
    {"the ending counts case: 'S is not 's, but the array is rebuilt", 12, "R:HE'S V:gone{t1}", 1,
     2, "0.cat=X", "XRV*", "XRV*", "1.f176=0", kAfter},
    {"'s of a person before a tense-1 word", 14, "Q:who's E:gone{t1}", 1, 2, "", "*QE*", "*QE*",
     "1.f176=1 2.f176=1", kAfter},
    {"'s, a gap, then BEEN", 14, "Q:what's K:x X:BEEN{t0}", 1, 3, "", "*QKX*", "*QKX*",
     "1.f176=1 2.f176=1", kAfter},
    {"'s before another word: nothing", 14, "Q:what's X:is{t0}", 1, 2, "", "*QX*", "*QX*",
     "1.f176=0", kAfter},
    {"'s before a participle that is also an adjective, a preposition after: nothing", 14,
     "Q:what's E:buried=buried2buriedAburied{t1} P:in", 1, 2, "", "*QEP*", "*QEP*", "1.f176=0",
     kAfter},
    {"'s before such a participle with an object: has", 14,
     "R:he's E:finished=finished2finishedAfinished{t1} O:his N:work", 1, 2, "", "*REON*", "*REON*",
     "1.f176=1 2.f176=1", kAfter},
    {"after X a noun gets the has flag", 16, "X:is A:big N:dog", 1, 3, "", "*XAN*", "*XAN*",
     "3.f176=1 1.f176=0", kAfter},
    {"after N with a last word of tense 0: nothing", 16, "N:man N:dog{t0}", 1, 2, "", "*NN*",
     "*NN*", "2.f176=0", kAfter},
    {"'s before a noun: the word becomes A, the class string keeps N", 16, "N:John's A:red N:car",
     1, 3, "", "*AAN*", "*NAN*", "1.f176=1", kAfter},
    {"'s before a Z whose translation has no N: nothing", 16, "N:John's Z:runs=xVx", 1, 2, "",
     "*NZ*", "*NZ*", "1.f176=0", kAfter},
};

// Each row of kVerdicts names a table A code, a word string, the first and last index of the
// match, a setup, the expected classes of the queue and of the class string, field checks and
// where the walk goes on. The rows for code 12 decide between has and is (or had and would) by
// setting flag 176 or flag 177 on the contraction, and on its successor in some rows. Code 30
// reads those flags when it splits the word.
TEST(QuiblexContractions, VerdictsBeforeTheSplit) {
    // The rows share nothing, and the first string of a row is its description.
    for (const Case& c : kVerdicts) qtest::run(c);
}

// The split rows run code 30 on a match of one word. For "R:he's=on" at 1..1, the word stays R and
// a new word follows it: class X with "is" when neither flag is set, class Y with "has" when only
// flag 176 is set. With both flags it gets "is" again, so flag 177 decides. Nouns, digit tokens
// and words written as they came ({S1}) take their own paths.
const Case kSplits[] = {
    {"i'm at index 3: am, class X, empty source text", 30, "C:and K:then R:i'm=ya_esm V:go", 3, 3,
     "", "*CKRXV*", "*CKRXV*", "3.tran=y 4.tran=am 4.text= 4.state=3 4.cat=X", kAfter},
    {"won't: the translation becomes will, then not with K", 30, "x:won't=ne_budet", 1, 1, "",
     "*xK*", "*xK*", "1.tran=will 2.tran=not", kAfter},
    {"he's with neither flag: is, X", 30, "R:he's=on", 1, 1, "", "*RX*", "*RX*",
     "1.tran=on 2.tran=is", kAfter},
    {"he's with flag 176: has, Y", 30, "R:he's=on{f176}", 1, 1, "", "*RY*", "*RY*", "2.tran=has",
     kAfter},
    {"he's with both flags: is", 30, "R:he's=on{f176,f177}", 1, 1, "", "*RX*", "*RX*", "2.tran=is",
     kAfter},
    {"it's with flag 176: has", 30, "R:it's=eto{f176}", 1, 1, "", "*RY*", "*RY*",
     "1.tran=et 2.tran=has", kAfter},
    {"where're gives are", 30, "Q:where're=gde", 1, 1, "", "*QX*", "*QX*", "2.tran=are", kAfter},
    {"who're gives are", 30, "Q:Who're=kto", 1, 1, "", "*QX*", "*QX*", "2.tran=are", kAfter},
    {"there're gives are", 30, "S:there're=tam", 1, 1, "", "*SX*", "*SX*", "2.tran=are", kAfter},
    {"I'd without the modal flag before a participle: had", 30, "R:I'd=ya E:gone{t1}", 1, 1, "",
     "*RYE*", "*RYE*", "2.tran=had", kAfter},
    {"I'd with the modal flag: would, U", 30, "R:I'd=ya{f177} V:go{t0}", 1, 1, "", "*RUV*", "*RUV*",
     "2.tran=would", kAfter},
    {"capitals match: CAN'T", 30, "U:CAN'T=ne_mogu", 1, 1, "", "*UK*", "*UK*",
     "1.tran=ne_ 2.tran=not", kAfter},
    {"let's: us, class M", 30, "e:let's=davai", 1, 1, "", "*eM*", "*eM*", "1.tran=dav 2.tran=us",
     kAfter},
    {"a noun with 's: an 's word of class X follows, the noun stays N", 30, "N:dog's=dog's", 1, 1,
     "", "*NX*", "*NX*", "1.tran=dog 2.tran='s 2.text=", kAfter},
    {"a noun ending in 'S is not split", 30, "N:DOG'S=pes", 1, 1, "", "*N*", "*N*", "1.tran=pes",
     kAfter},
    {"a noun with 's and the has flag is not split", 30, "N:dog's=pes{f176}", 1, 1, "", "*N*",
     "*N*", "1.tran=pes", kAfter},
    {"a token ending in a digit: an empty H word follows, the token becomes I", 30, "#:A4=a4", 1, 1,
     "", "*IH*", "*IH*", "1.tran=a 2.text= 2.tran= 2.state=3", kAfter},
    {"a number in digits without a translation: an empty H word follows", 30, "#:12=12", 1, 1, "",
     "*IH*", "*IH*", "1.tran=1 2.text= 2.tran=", kAfter},
    {"a noun ending in a digit is not a token", 30, "N:B52=b", 1, 1, "", "*N*", "*N*", "", kAfter},
    {"an N he's is written out, with no 's word after it", 30, "N:he's=on", 1, 1, "", "*NX*",
     "*NX*", "2.tran=is", kAfter},
    {"it's with neither flag reads as is", 30, "R:it's=it's", 1, 1, "", "*RX*", "*RX*",
     "1.tran=it 2.tran=is", kAfter},
    {"she's with neither flag reads as is", 30, "R:she's=she's", 1, 1, "", "*RX*", "*RX*",
     "1.tran=she 2.tran=is", kAfter},
    {"a contraction written as it came gives up its second part", 30, "R:We'll{S1}", 1, 1, "",
     "*Rx*", "*Rx*", "1.text=We 2.tran=will", kAfter},
    {"didn't written as it came keeps did", 30, "x:Didn't{S1}", 1, 1, "", "*xK*", "*xK*",
     "1.text=Did 2.tran=not", kAfter},
    {"can't written as it came keeps can", 30, "U:can't{S1}", 1, 1, "", "*UK*", "*UK*",
     "1.text=can 2.tran=not", kAfter},
    {"a plain word: nothing, but the array is rebuilt", 30, "N:dog=pes", 1, 1, "1.cat=D", "*D*",
     "*D*", "1.tran=pes", kAfter},
};

// Every split row names its match with the same index twice, for example 1 and 1, or 3 and 3 for
// "i'm" after two words. This is because code 30 acts on a single word.
TEST(QuiblexContractions, SplitsIntoTwoWords) {
    // A row whose expected classes gain a letter, such as "*RX*" from "R:he's", checks that a word
    // was inserted after the matched one.
    for (const Case& c : kSplits) qtest::run(c);
}

// The verdict of code 12 reaches the split of code 30 through the walk of
// table A, whose verdict rows come first.
TEST(QuiblexContractions, VerdictAndSplitInOneWalk) {
    // Each case of one walk of table A: a word string and the translation that the split puts into
    // the inserted word.
    struct WalkCase {
        // The sentence in the same "class:text=translation{flags}" form as the tables above, with
        // the verb's tense in braces.
        const char* words;
        // "is" after an -ing verb (tense 2) and "has" after a tense 1 verb, as the code 12 rows
        // above also decide.
        const char* inserted;
    } cases[] = {
        {"R:he's=on V:going=idti{t2}", "is"},
        {"R:he's=on V:gone=ushel{t1}", "has"},
    };
    // Each case gets its own sentence and parser rig, so flags set in one walk cannot reach the
    // next.
    for (const WalkCase& c : cases) {
        // Failures are tagged with the word string, since both cases check the same fields.
        SCOPED_TRACE(c.words);
        fwtest::Sentence s(c.words);
        parsertest::Rig<CEnglishParser> rig;
        // The parser is bound to the sentence before the walk, so the actions read and change
        // these words.
        rig.bind(s);
        // The code 12 row comes before the code 30 row. Its verdict must be on the word's flags
        // when the split reads them; in the other order he's would split as "is" in both cases.
        // The row with a null pattern ends the table.
        const ParseRule rows[] = {
            {"R<UXY>[ZVEueG]", nullptr, 12},
            {"[#N\x87\xEB?SNRMeDJOQYUXx]", nullptr, 30},
            {nullptr, nullptr, 0},
        };
        // The walk starts at row 0 and looks the codes up in the action table of quiblex's word
        // class rules. It returns false, which fails the case, if the table cannot be walked.
        ASSERT_TRUE(WalkRuleTable(
            rig.parser, RuleTable{rows, quiblex::quiblex_rule_set().word_classes.actions}, 0));
        // This is an ASSERT, so a walk that inserted no word stops the case before the next line
        // reads through a null entry.
        ASSERT_NE(s.at(2), nullptr);
        // Entry 2 is the inserted second part, because he's is at index 1 after the start entry.
        EXPECT_STREQ(s.at(2)->tran, c.inserted);
        // The first part keeps its own translation, "on", after the split.
        EXPECT_STREQ(s.at(1)->tran, "on");
    }
}

}  // namespace
