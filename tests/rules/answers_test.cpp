// Table A codes 130, 137, 152 and 212: the "ended" label, the weather
// questions, the "I don't know whether" answers and the owner sentences,
// with the class, person, number, bit and sense changes that come with
// them.
#include <gtest/gtest.h>

#include <string>

#include "rules/morvel/actions.h"
#include "rules/morvel/meaning_labels.h"
#include "tests/rules/action_case.h"

using namespace morvel;

namespace {

// One row per call of a coded action on a small sentence. s and e are the matched span: entry 0 is
// the opening '*', so in "*XD*" the first word is 1. out, array and fields are the stdout, class
// string and field checks expected afterwards.
struct AnswerCase {
    const char* what;
    int code;
    const char* words;
    int s, e;
    // Copied into parser.terminator before the call. The code 152 rows show that the same words
    // with '.' instead of '?' print nothing.
    int16_t terminator;
    const char* out;     // standard output
    const char* array;   // the class string afterwards
    const char* fields;  // fields afterwards
};

// The rows are grouped by code. Hex values are bit masks: w8 0x820 sets bits 5 and 11 and w12
// 0x1000 sets bit 12. Together these print both the "died" and "ended" lines, while w12 bit 12
// alone prints nothing. In the code 212 rows, w12 0x20 and w16 0x800 each give one owner line, so
// a word carrying both prints it twice.
const AnswerCase kCases[] = {
    // code 130
    {"over after an X word: label and w8.5", 130, "X:is D:over", 1, 2, '.', " \\over\\=> ended\n",
     "*XD*", "2.w8=0x20"},
    {"Over keeps its spelling", 130, "X:is D:Over", 1, 2, '.', " \\Over\\=> ended\n", "*XD*",
     "2.w8=0x20"},
    {"another word: no label", 130, "X:is D:above", 1, 2, '.', "", "*XD*", "2.w8=0"},
    {"the letter 0xA8 makes an adverb", 130, "X:is P:x{w36:0x540000}", 1, 2, '.', "", "*XD*",
     "2.cat=D"},
    {"another letter keeps the class", 130, "X:is P:x{w36:0x548000}", 1, 2, '.', "", "*XP*",
     "2.cat=P"},
    {"N in the sense after a capital: noun", 130, "X:Is A:left=N", 1, 2, '.', "", "*XN*",
     "2.cat=N"},
    {"no after a small letter: K", 130, "X:is A:No=N", 1, 2, '.', "", "*XK*", "2.cat=K"},
    {"another word after a small letter", 130, "X:is A:left=N", 1, 2, '.', "", "*XA*", "2.cat=A"},
    {"no without N in the sense", 130, "X:is A:no=A", 1, 2, '.', "", "*XA*", "2.cat=A"},
    // code 137
    {"we: plural, first person", 137, "R:we V:go", 1, 2, '.', "", "*RV*", "2.number=1 2.person=1"},
    {"You: second person", 137, "R:You V:go", 1, 2, '.', "", "*RV*", "2.number=1 2.person=2"},
    {"they: third person", 137, "R:they D:often V:go", 1, 3, '.', "", "*RDV*",
     "3.number=1 3.person=3"},
    {"he: unchanged", 137, "R:he V:goes{p3}", 1, 2, '.', "", "*RV*", "2.number=0 2.person=3"},
    {"it rains", 137, "R:it V:rains", 1, 2, '.', "Do you have an umbrella?\n", "*RV*", ""},
    {"It never rains", 137, "R:It D:never V:rains", 1, 3, '.',
     "From where do you get water when it is so dry?\n", "*RDV*", ""},
    {"it snows, also in a question", 137, "R:it V:Snows", 1, 2, '?', "Are you going skiing?\n",
     "*RV*", ""},
    {"it never snows", 137, "R:it D:NEVER V:snows", 1, 3, '.',
     "Are you living in the warm south?\n", "*RDV*", ""},
    {"it rained: no question", 137, "R:it V:rained", 1, 2, '.', "", "*RV*", ""},
    {"it often rains", 137, "R:it D:often V:rains", 1, 3, '.', "Do you have an umbrella?\n",
     "*RDV*", ""},
    // code 152
    {"did ... die?", 152, "V:did T:the N:man V:die{w12:0x1000,w8:0x800}", 1, 3, '?',
     "I don't know whether man has died.\n", "*VTNV*", ""},
    {"the same without '?'", 152, "V:did T:the N:man V:die{w12:0x1000,w8:0x800}", 1, 3, '.', "",
     "*VTNV*", ""},
    {"ended", 152, "V:did N:film V:end{w8:0x20}", 1, 2, '?',
     "I don't know whether film has ended.\n", "*VNV*", ""},
    {"all three bits: both lines", 152, "V:Do N:films V:stop{w8:0x820,w12:0x1000}", 1, 2, '?',
     "I don't know whether films has died.\nI don't know whether films has ended.\n", "*VNV*", ""},
    {"w12.12 alone: nothing", 152, "V:did N:man V:kill{w12:0x1000}", 1, 2, '?', "", "*VNV*", ""},
    {"neither bit: can", 152, "V:do N:fish D:fly", 1, 2, '?',
     "I don't know whether fish can fly.\n", "*VND*", ""},
    {"does with a noun and a verb", 152, "V:does N:man V:swim", 1, 2, '?',
     "I don't know whether man can swim.\n", "*VNV*", ""},
    {"does without a verb after the noun", 152, "V:does N:man D:really V:swim", 1, 2, '?', "",
     "*VNDV*", ""},
    {"does with a non-noun", 152, "V:does R:it V:work", 1, 2, '?', "", "*VRV*", ""},
    {"chase a person: hunt", 152, "V:chase=gonyat N:man{w4:0x400}", 1, 2, '.', "", "*VN*",
     "1.tran=hunt 1.meaning_only=1"},
    {"chase a thing", 152, "V:chase=gonyat N:ball", 1, 2, '.', "", "*VN*", "1.tran=gonyat"},
    {"w12.28 and 9 cleared", 152, "V:takes{w8:0x80} N:x{w12:0x10000200}", 1, 2, '.', "", "*VN*",
     "2.w12=0"},
    {"w12.28 kept", 152, "V:takes N:x{w12:0x10000200}", 1, 2, '.', "", "*VN*", "2.w12=0x10000200"},
    // code 212
    {"owner of an animal", 212, "N:man{w4:0x400} Y:has N:cow{w12:0x20}", 1, 3, '.',
     "\nman is (are) cow owner.\n", "*NYN*", ""},
    {"both bits: twice", 212, "N:man{w4:0x400} Y:has N:farm{w12:0x20,w16:0x800}", 1, 3, '.',
     "\nman is (are) farm owner.\n\nman is (are) farm owner.\n", "*NYN*", ""},
    {"a pronoun by its old class", 212, "R:He Y:has N:house{w16:0x800}", 1, 3, '.',
     "\nHe is (are) house owner.\n", "*RYN*", ""},
    {"not a person", 212, "N:dog Y:has N:house{w16:0x800}", 1, 3, '.', "", "*NYN*", ""},
};

// Every row goes through the same path: look up the action by code, bind a fresh sentence, set the
// terminator, run it with stdout captured, and then check the output, class string, fields and the
// returned walk step.
TEST(Answers, PrintAndCorrect) {
    for (const AnswerCase& c : kCases) {
        // Prefixes every failure in this iteration with the code and description, since all rows
        // share one test.
        SCOPED_TRACE(std::to_string(c.code) + ": " + c.what);
        // Looked up in the rule set's word classes by its one-byte code. All codes in the table
        // fit in uint8_t.
        const CodedAction action =
            FindCodedAction(morvel_rule_set().word_classes, static_cast<uint8_t>(c.code));
        // ASSERT returns from the whole test, so a missing code stops the remaining rows as well.
        ASSERT_NE(action, nullptr);
        fwtest::Sentence s(c.words);
        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        // Must be set before the action runs, because the action reads it to decide whether the
        // sentence is a question.
        rig.parser.terminator = c.terminator;
        // Capture starts before the call, and GetCapturedStdout ends it, so each row sees only its
        // own action's output.
        testing::internal::CaptureStdout();
        const WalkStep step = action(
            rig.parser, RuleMatch{static_cast<int16_t>(c.s), static_cast<int16_t>(c.e), nullptr});
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.out);
        EXPECT_EQ(rig.classes(), c.array);
        actiontest::check_fields(s, c.fields);
        // Every action here is expected to let the walk resume in place rather than step back or
        // end.
        EXPECT_EQ(step.kind, WalkStep::kResume);
        EXPECT_EQ(step.back, 0);
    }
}

// Code 130's bit w8.5 on "over" is the one code 152 reads for "has ended".
TEST(Answers, OverEndedFeedsTheQuestion) {
    // Entries are 1 did, 2 it, 3 is and 4 over, so the match 3..4 covers "is over".
    fwtest::Sentence s("V:did N:it X:is D:over");
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    rig.parser.terminator = '?';
    testing::internal::CaptureStdout();
    table_a_130(rig.parser, RuleMatch{3, 4, nullptr});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " \\over\\=> ended\n");
    fwtest::Sentence q("V:did N:game D:over");
    // Copies only the w8 word of "over" from entry 4 of s to entry 3 of q. Code 152 then sees
    // exactly the bit code 130 set, with no hand-written mask.
    q.at(3)->gram_en.w8 = s.at(4)->gram_en.w8;
    // The same rig is rebound, so its terminator '?' from the first half still applies.
    rig.bind(q);
    testing::internal::CaptureStdout();
    table_a_152(rig.parser, RuleMatch{1, 2, nullptr});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "I don't know whether game has ended.\n");
}

}  // namespace
