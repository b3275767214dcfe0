// Table A codes 3, 5, 15, 17, 18, 48, 51 and 67: senses chosen by the
// neighbouring word, each run on small sentences.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <sstream>
#include <string>

#include "rules/morvel/actions.h"
#include "tests/rules/action_case.h"

using actiontest::ActionCase;

namespace {

using namespace actiontest::endings;

// Field items "k.fN=v" (rule-flag position N) and "k.r3=v" (rule_flags3[0])
// check rule flags.  The parser's terminator is left at 0.
void run(const ActionCase& c) {
    // The case is copied so that its terminator can be overwritten without touching the constant
    // tables, so every case in this file runs with terminator 0, whatever its literal holds.
    ActionCase k = c;
    k.terminator = 0;
    // Every case here goes to table A (word_classes). The same code number in word_classes2 would
    // run a different action.
    actiontest::run_case(k, morvel::morvel_rule_set().word_classes);
}

// rule_flags2[17] is rule-flag position 178.  A setup "k.cat=X" changes a
// class behind the class string's back: the class string shows whether the
// action rebuilt it.
const ActionCase kCode3[] = {
    {"jam before sweet", 3, "N:jam{w8:0x200001} A:sweet", 1, 2, "", "*NA*", "*NA*",
     "1.w8=1 1.f178=1", kAfter},
    {"JAMS before a word with w4 bits 2-3 = 1", 3, "N:JAMS{w8:0x200000} N:x{w4:0x4}", 1, 2, "",
     "*NN*", "*NN*", "1.w8=0 1.f178=1", kAfter},
    {"jam before a plain word", 3, "N:jam{w8:0x200000} N:x{w4:0x8}", 1, 2, "", "*NN*", "*NN*",
     "1.w8=0x200000 1.f178=0", kAfter},
    {"club before trumps", 3, "N:club{w8:0x300000,w20:0x401,w12:0x400000} N:trumps", 1, 2, "",
     "*NN*", "*NN*", "1.w8=0 1.w20=1 1.w12=0 1.f178=1 1.w16=0", kAfter},
    {"club before a w16.25 word", 3, "N:clubs{w8:0x200000,w12:0x400000} N:Spades{w16:0x2000000}", 1,
     2, "", "*NN*", "*NN*", "1.w8=0 1.w12=0 1.w16=0x800 1.f178=0", kAfter},
    {"club before a plain word keeps its features", 3, "N:club{w8:0x200000,w12:0x400000} N:house",
     1, 2, "", "*NN*", "*NN*", "1.w8=0x200000 1.w12=0x400000 1.w16=0", kAfter},
    {"bitter after a w16.1 word: taste flag", 3, "N:x{w16:0x2} A:bitter", 1, 2, "", "*NA*", "*NA*",
     "2.r3=1", kAfter},
    {"sour after a w4 bits 4-5 = 1 word", 3, "N:x{w4:0x10} A:sour", 1, 2, "", "*NA*", "*NA*",
     "2.r3=1", kAfter},
    {"bitter after a plain word", 3, "N:x A:bitter", 1, 2, "", "*NA*", "*NA*", "2.r3=0", kAfter},
    {"sour as a verb before P and M", 3, "V:sour P:at M:him", 1, 3, "", "*VPM*", "*VPM*",
     "1.w12=0x10 1.w8=0x400", kAfter},
    {"sour as a verb before a plain noun", 3, "V:sour P:at N:milk", 1, 3, "", "*VPN*", "*VPN*",
     "1.w12=0 1.w8=0", kAfter},
    {"like after 's", 3, "R:it's V:like", 1, 2, "", "*RJ*", "*RJ*", "", kAfter},
    {"like after a pronoun without 's", 3, "R:it V:like", 1, 2, "", "*RV*", "*RV*", "", kAfter},
    {"X, noun, next word's text holds N", 3, "X:is N:dog Z:house=xNx", 1, 2, "", "*XNN*", "*XNN*",
     "", kAfter},
    {"X, noun, next word's text without N", 3, "X:is N:dog Z:house=V", 1, 2, "", "*XNZ*", "*XNZ*",
     "", kAfter},
    {"the array is rebuilt", 3, "N:x A:y", 1, 2, "1.cat=V", "*VA*", "*VA*", "", kAfter},
};

// In the first case w8 starts at 0x200001 and the expected 1 shows that only 0x200000 (bit 21) was
// cleared: the low bit is kept and rule-flag 178 is set. The plain-word case keeps 0x200000 and
// leaves flag 178 at 0.
TEST(SenseChoices, Code3) {
    for (const ActionCase& c : kCode3) run(c);
}

// In "no matter" both A:no and Z:matter turn to N (*NPN*). "school without w20.6" keeps Z because
// V:want lacks the w20 0x40 that V:go carries in the case before it.
const ActionCase kCode5[] = {
    {"to before a noun-or-verb word: verb", 5, "R:I V:want P:to Z:dance=NV", 2, 4, "", "*RVPV*",
     "*RVPV*", "", kAfter},
    {"go to school: noun", 5, "R:I V:go{w20:0x40} P:to Z:school=N", 2, 4, "", "*RVPN*", "*RVPN*",
     "", kAfter},
    {"school without w20.6 stays", 5, "R:I V:want P:to Z:school=N", 2, 4, "", "*RVPZ*", "*RVPZ*",
     "", kAfter},
    {"no matter: both nouns", 5, "A:no=D P:to Z:matter=N", 1, 3, "", "*NPN*", "*NPN*", "", kAfter},
    {"sentence start before to and a verb", 5, "P:to Z:go=V", 0, 2, "", "*BV*", "*BV*", "", kAfter},
    {"conjunction, adjective-text word before an adverb", 5, "C:and P:in Z:fast=A D:now", 1, 3, "",
     "*CPDD*", "*CPDD*", "", kAfter},
    {"did before a verb", 5, "R:I N:did K:so Z:run=V", 2, 4, "", "*RVKV*", "*RVKV*", "", kAfter},
    {"do before a noun without V", 5, "R:I N:do K:so Z:car=N", 2, 4, "", "*RNKZ*", "*RNKZ*", "",
     kAfter},
};

// A span starting at 0 makes P:to the first word after the start bracket. The expected *BV* shows
// P rewritten to B and Z to V.
TEST(SenseChoices, Code5) {
    for (const ActionCase& c : kCode5) run(c);
}

// Language bits: sem bits 19 and 20 (0x180000); w32.10 is 0x400.
const ActionCase kLanguages[] = {
    {"speak good English: adverb, rebuilt", 15, "V:speak D:good A:English{s0x180000,w32:0x400}", 1,
     3, "1.cat=X", "*XDD*", "*XDD*", "", kAfter},
    {"without w32.10: unchanged, not rebuilt", 15, "V:speak D:good A:English{s0x180000}", 1, 3,
     "1.cat=X", "*XDA*", "*VDA*", "", kAfter},
    {"speak ... English as a noun: adverb, not rebuilt", 17,
     "V:speak A:good N:English{s0x180000,w32:0x400}", 1, 3, "", "*VAD*", "*VAN*", "", kAfter},
    {"one language bit only", 17, "V:speak A:good N:English{s0x100000,w32:0x400}", 1, 3, "",
     "*VAN*", "*VAN*", "", kAfter},
    {"English-speaking: swap, noun, role 1", 18, "N:English{s0x80100000} - Z:speaking", 1, 3, "",
     "*N-N*", "*Z-N*", "1.text=speaking 3.text=English 1.role=49 3.role=49", kAfter},
    {"English-speaking with w32.10: adverb", 18, "N:English{s0x80100000,w32:0x400} - Z:speaking", 1,
     3, "", "*N-D*", "*Z-N*", "1.text=speaking 3.text=English", kAfter},
    {"without the language bits", 18, "N:English{s0x100000} - Z:speaking", 1, 3, "", "*N-Z*",
     "*N-Z*", "1.text=English 1.role=0", kAfter},
};

// In the code 18 cases, the swapping word (s0x80100000) and "without the language bits"
// (s0x100000) differ only by 0x80000000. The swap shows in the texts: word 1 reads speaking, word
// 3 reads English, and both get role 49.
TEST(SenseChoices, LanguageWords) {
    // Code 15 needs w32.10 (0x400) for the adverb. Without it, the X planted by the setup stays in
    // the first class string while the second still shows V, which is how a missing rebuild is
    // told apart.
    for (const ActionCase& c : kLanguages) run(c);
}

// wN.B names bit B of field wN, so w16.6 is 0x40, w12.4 is 0x10, w12.8 is 0x100 and w32.27 is
// 0x8000000, the values the word specs carry.
const ActionCase kCode48[] = {
    {"plural by s", 48, "A:big N:cats", 1, 2, "", "*AN*", "*AN*", "2.number=1", kAfter},
    {"s with w4.6 counts as singular", 48, "A:big N:news{w4:0x40,n1}", 1, 2, "", "*AN*", "*AN*",
     "2.number=0", kAfter},
    {"s with w32.27 counts as singular", 48, "A:big N:lens{w32:0x8000000}", 1, 2, "", "*AN*",
     "*AN*", "2.number=0", kAfter},
    {"no s: singular, also when it was plural", 48, "A:big N:cat{n1}", 1, 2, "", "*AN*", "*AN*",
     "2.number=0", kAfter},
    {"stream after a w16.6 word", 48, "N:gulf{w16:0x40} Z:stream{w20:0x40}", 1, 2, "", "*AN*",
     "*AN*", "2.w20=0 2.w4=0x200000", kAfter},
    {"pass with w16.6", 48, "A:mountain Z:pass{w16:0x40,w20:0x40}", 1, 2, "", "*AN*", "*AN*",
     "2.w20=0x10000", kAfter},
    {"pass without w16.6", 48, "A:mountain Z:pass{w20:0x40}", 1, 2, "", "*AZ*", "*AZ*",
     "2.w20=0x40", kAfter},
    {"last straw", 48, "N:last Z:straw=x", 1, 2, "", "*AZ*", "*AZ*",
     "2.w8=0x20 2.tran=limit 2.meaning_only=1", kAfter},
    {"last Straw: the ending keeps case", 48, "N:last Z:STRAW=x", 1, 2, "", "*NZ*", "*NZ*",
     "2.tran=x", kAfter},
    {"bitter experience", 48, "A:bitter=x{w12:0x10} N:experience", 1, 2, "", "*AN*", "*AN*",
     "1.w12=0x10 1.tran=unpleasant 1.meaning_only=1", kAfter},
    {"bitter without w12.4", 48, "A:bitter=x N:experience", 1, 2, "", "*AN*", "*AN*", "1.tran=x",
     kAfter},
    {"sour face", 48, "A:sour{w12:0x10} N:face", 1, 2, "", "*AN*", "*AN*", "1.w12=0x10 1.w8=0x400",
     kAfter},
    {"sour stomach", 48, "A:sour N:stomach", 1, 2, "", "*AN*", "*AN*", "1.w20=0x8000000", kAfter},
    {"bitter taste word before a w16.1 noun", 48, "A:bitter{w12:0x10} N:x{w16:0x2}", 1, 2, "",
     "*AN*", "*AN*", "1.r3=1", kAfter},
    {"blue blood", 48, "A:blue{w20:0x8} N:blood{w12:0x100}", 1, 2, "", "*AN*", "*AN*",
     "1.w20=0 1.w16=0x200 1.tran=noble 1.meaning_only=1 2.w12=0 2.w4=0x400", kAfter},
    {"blue blood without w12.8", 48, "A:blue=x{w20:0x8} N:blood", 1, 2, "", "*AN*", "*AN*",
     "1.w20=0x8 1.tran=x", kAfter},
};

// Number follows the final s unless w4.6 or w32.27 marks the word. cats gives number 1, news and
// lens give 0, and cat, set plural by {n1}, is brought back to 0.
TEST(SenseChoices, Code48) {
    for (const ActionCase& c : kCode48) run(c);
}

// Code 51 picks the class of acute from the noun after it: w4 0x100 gives F, w20 0x8000000 gives
// Q, and anything else gives A. Code 67 turns the word before does into N but leaves it Z before
// did.
const ActionCase kSmall[] = {
    {"acute before a noun with a person", 51, "Z:acute N:pain{w4:0x100}", 1, 2, "", "*FN*", "*FN*",
     "", kAfter},
    {"acute before a w20.27 noun", 51, "Z:acute N:angle{w20:0x8000000}", 1, 2, "", "*QN*", "*QN*",
     "", kAfter},
    {"acute before a plain noun", 51, "Z:acute N:accent", 1, 2, "", "*AN*", "*AN*", "", kAfter},
    {"a word before does", 67, "Z:what V:does", 1, 2, "", "*NV*", "*NV*", "", kAfter},
    {"a word before did", 67, "Z:what V:did", 1, 2, "", "*ZV*", "*ZV*", "", kAfter},
};

TEST(SenseChoices, Codes51And67) {
    for (const ActionCase& c : kSmall) run(c);
}

using actiontest::walk_rule;

// The table's own rules find the words the actions expect.
TEST(SenseChoices, ThroughTheRuleWalk) {
    // Each walk pairs a sentence with the table A code whose rows walk_rule runs over it. A walk
    // has no name of its own, so SCOPED_TRACE labels a failure with the word string.
    struct Walk {
        const char* words;
        int code;
        const char* classes;  // the class string after the walk
    };
    // These sentences echo direct cases with a word or a final period added. X:is N:dog
    // Z:house=xNx gives *XNN.* where code 3 gave *XNN*, and Z:acute N:accent gives *AN* as in code
    // 51.
    const Walk walks[] = {
        {"D:the N:last Z:straw=x V:broke", 48, "*DAZV*"},
        {"X:is N:dog Z:house=xNx .", 3, "*XNN.*"},
        {"R:he V:did K:not Z:run=NV .", 5, "*RVKV.*"},
        {"Z:acute N:accent", 51, "*AN*"},
    };
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.words);
        // The sentence is built from the same word-spec text the case tables use. The class string
        // that walk_rule returns is compared with the expected form, brackets included.
        fwtest::Sentence s(w.words);
        EXPECT_EQ(walk_rule(s, w.code), w.classes);
    }
}
}  // namespace
