// Class corrections by neighbours and sense text (table A): each code on
// small sentences, with the classes, fields and the walk's ending after it.
#include <gtest/gtest.h>

#include <string>

#include "parser/rule_walk.h"
#include "platform/scripted_platform.h"
#include "rules/morvel/actions.h"
#include "rules/morvel/corrections_b.h"
#include "tests/rules/action_case.h"

using actiontest::ActionCase;

namespace {

using namespace actiontest::endings;

// Queue position 0 is the start bracket '*', the last the end bracket.  A
// setup "k.cat=X" changes a class behind the class string's back: the class
// string shows whether the action rebuilt the array.
const ActionCase kCases[] = {
    // Code 1 reads an order where the first word can be a verb in its base
    // form and opens no subject; otherwise bracket and word keep their
    // classes, the array untouched.
    {"Open the door: imperative", 1, "V:Open=openAopen T:the N:door", 0, 1,
     "1.tense=2 1.tf=1 1.v_flag=1 0.tran=x", "BVTN*", "BVTN*",
     "0.tran= 1.tense=0 1.tf=0 1.v_flag=0", kAfter},
    {"a noun whose verb reading is the word itself", 1, "Z:Use=NuseVuse S:this N:option", 0, 1, "",
     "BVSN*", "BVSN*", "", kAfter},
    {"\"be\" the rows made a verb", 1, "V:Be v:prepared", 0, 1, "1.cat0=X", "BVv*", "BVv*", "",
     kAfter},
    {"an adjective before an article", 1, "A:Clear=clearVclear T:the N:screen", 0, 1, "", "BVTN*",
     "BVTN*", "", kAfter},
    {"an -s form: its verb reading is another text", 1, "Z:Files=filesVfile X:are E:kept", 0, 1, "",
     "*ZXE*", "*ZXE*", "", kAfter},
    {"a verb made of an -s form", 1, "V:Does T:the N:train", 0, 1, "1.cat0=v", "*VTN*", "*VTN*", "",
     kAfter},
    {"a noun the rows before settled", 1, "N:Return=NreturnVreturn D:now", 0, 1, "", "*ND*", "*ND*",
     "", kAfter},
    {"an adjective before its noun", 1, "A:Empty=emptyVempty N:lines{n1} P:at", 0, 1, "", "*ANP*",
     "*ANP*", "", kAfter},
    {"the -s form of a verb after it", 1, "Z:Love=NloveVlove Z:conquers=conquersVconquer{n1} L:all",
     0, 1, "", "*ZZL*", "*ZZL*", "", kAfter},
    {"nouns, then a modal", 1, "Z:Tag=NtagVtag A:short N:lines{n1} U:may X:be", 0, 1, "", "*ZANUX*",
     "*ZANUX*", "", kAfter},
    {"a question word", 1, "Q:When R:I X:was", 0, 1, "", "*QRX*", "*QRX*", "", kAfter},
    {"noun after a number before a preposition", 4, "H:5 Z:cuts=VN P:in A:big", 1, 4, "", "*HNPA*",
     "*HNPA*", "", kNext},
    {"no N in the sense text", 4, "H:5 Z:cuts=V P:in A:big", 1, 4, "0.cat=X", "XHZPA*", "XHZPA*",
     "", kNext},

    {"1: I, X with N, a preposition", 7, "I:I Z:work=VN P:in N:town", 1, 4, "", "*INPN*", "*INPN*",
     "", kNext},
    {"3: boundary, X with A, a preposition", 7, "Z:free=A P:of N:charge", 0, 3, "", "*APN*",
     "*APN*", "", kNext},
    {"4: two nouns before the end", 7, "Z:cut=VN Z:wood=N", 0, 3, "", "*VN*", "*VN*", "", kNext},
    {"7: X like a noun", 7, "Z:cold=A J:like N:ice", 0, 3, "", "*AJN*", "*AJN*", "", kNext},
    {"9: and the word after the C word", 7, "Z:cook=N d:well C:and Z:serve=N", 0, 3, "", "*VdCV*",
     "*VdCV*", "", kNext},
    {"9: the word after C without N", 7, "Z:cook=N d:well C:and Z:serve=V", 0, 3, "", "*ZdCZ*",
     "*ZdCZ*", "", kNext},
    {"an H opening is no boundary", 7, "H:5 Z:cut=VN Z:wood=N ,", 1, 4, "", "*HZZ,*", "*HZZ,*", "",
     kNext},

    {"a word without features rebuilds", 8, "N:x{w20:0x800000}", 1, 1, "0.cat=X", "XN*", "XN*", "",
     kAfter},
    {"w12.10 is no feature here", 8, "N:x{w12:0x400}", 1, 1, "0.cat=X", "XN*", "XN*", "", kAfter},
    {"w4 bits 2-3 set: no rebuild", 8, "N:x{w4:0x4}", 1, 1, "0.cat=X", "XN*", "*N*", "", kAfter},
    {"w24.10 set: no rebuild", 8, "N:x{w24:0x400}", 1, 1, "0.cat=X", "XN*", "*N*", "", kAfter},

    {"one cat: verb, the number becomes I", 9, "H:one N:cat=N{n0} P:in", 1, 3, "", "*IVP*", "*IVP*",
     "", kAfter},
    {"a plural right after the number: counted, nothing changes", 9, "H:two N:cats=N{n1} P:in", 1,
     3, "", "*HNP*", "*HNP*", "", kAfter},
    {"I and a Z word", 9, "I:I Z:work P:in", 1, 3, "", "*IVP*", "*IVP*", "", kAfter},

    {"the more, the better", 10,
     "T:the{w36:0x4} a:more{w36:0x8000000} N:x , T:the{w36:0x4} a:better{w36:0x8000000}", 1, 6, "",
     "*JDN,jD*", "*JDN,jD*", "", kAfter},
    {"the second word without w36.27", 10,
     "T:the{w36:0x4} a:more{w36:0x8000000} N:x , T:the{w36:0x4} a:b", 1, 6, "3.cat=X", "*TaX,Ta*",
     "*TaN,Ta*", "", kAfter},

    {"two-word sentence", 11, "Z:love u:you=N", 0, 3, "", "*VN*", "*VN*", "", kAfter},
    {"u without N", 11, "Z:love u:you=V", 0, 3, "", "*Zu*", "*Zu*", "", kAfter},

    {"clause-initial verb", 19, "Z:go P:to T:the", 0, 3, "", "*VPT*", "*VPT*", "", kAfter},
    {"preposition with tf", 19, "Z:go P:to T:the", 0, 3, "2.tf=1", "*ZPT*", "*ZPT*", "", kAfter},
    {"plural X", 19, "Z:goes{n1} P:to T:the", 0, 3, "", "*ZPT*", "*ZPT*", "", kAfter},

    {"adjective after X", 21, "X:is N:red{s0x800000}", 1, 2, "", "*XA*", "*XA*", "", kAfter},
    {"V without w28.16: nothing", 21, "V:paint N:red{s0x800000}", 1, 2, "", "*VN*", "*VN*", "",
     kAfter},
    {"V with w28.16", 21, "V:paint{w28:0x10000} D:very N:red{s0x800000}", 1, 3, "", "*VDA*",
     "*VDA*", "", kAfter},

    {"noun by w24.6", 25, "T:a Z:test{w24:0x40} P:of", 1, 3, "", "*TNP*", "*TNP*", "", kAfter},
    {"without w24.6: no rebuild", 25, "T:a Z:test P:of", 1, 3, "1.cat=X", "*XZP*", "*TZP*", "",
     kAfter},

    {"this cat: same number", 26, "S:this Z:cat V:runs", 1, 2, "", "*ONV*", "*ONV*", "", kAfter},
    {"these, plural after the match", 26, "S:these{n1} Z:cats{n1} V:run{n1}", 1, 2, "", "*OZV*",
     "*OZV*", "", kAfter},
    {"numbers differ", 26, "S:this Z:cats{n1} V:run", 1, 2, "", "*SZV*", "*SZV*", "", kAfter},
    {"the end bracket after the match", 26, "S:these{n1} Z:cats{n1}", 1, 2, "", "*ON*", "*ON*", "",
     kAfter},

    {"first Z word", 27, "Z:a C:b Z:c", 0, 4, "", "*NCZ*", "*NCZ*", "", kAfter},
    {"no Z before the last: the last", 27, "T:the A:red Z:x", 1, 3, "", "*TAN*", "*TAN*", "",
     kAfter},

    {"determiner and -ing form", 31, "a:a{w36:0x10000000} G:running{w36:0x8000000}", 1, 2, "",
     "*aA*", "*aA*", "2.w36=0x10000000 2.mark=a 2.w32=0x100", kAfter},
    {"w36.28, singular N with w32.8", 31, "a:a{w36:0x10000000} N:red{w32:0x100}", 1, 2, "", "*aA*",
     "*aA*", "2.w36=0x10000000 2.mark=a", kAfter},
    {"w36.27, plural noun", 31, "a:a{w36:0x8000000} N:cats{n1}", 1, 2, "", "*iN*", "*iN*", "",
     kAfter},

    {"adjective in a list", 32, "A:red , Z:blue{w32:0x100} *", 1, 4, "", "*A,A**", "*A,A**", "",
     kAfter},
    {"plural: no rebuild", 32, "A:red , Z:blues{w32:0x100,n1} *", 1, 4, "3.cat=X", "*A,X**",
     "*A,Z**", "", kAfter},

    {"near the start: no rebuild", 37, "Z:work=VN X:is", 1, 2, "", "*NX*", "*ZX*", "", kEnd},
    {"second word: the Z words before it too", 37, "Z:a=N Z:b=A X:is", 2, 3, "", "*NAX*", "*NAX*",
     "", kEnd},
    {"a Z word after B keeps its class", 37, "B:b Z:a=N Z:c X:is", 3, 4, "", "*BZAX*", "*BZAX*", "",
     kEnd},
    {"last index 8: only the walk of step 2", 37, "N:a N:b N:c N:d N:e N:f Z:g=N X:is", 7, 8, "",
     "*NNNNNNNX*", "*NNNNNNNX*", "", kEnd},
    {"start index 10: nothing, the walk ends", 37, "N:a N:b N:c N:d N:e N:f N:g N:h N:i Z:j=N X:is",
     10, 11, "", "*NNNNNNNNNZX*", "*NNNNNNNNNZX*", "", kEnd},

    {"question word in a statement, w32.0", 38, "Q:what{w32:0x1}", 1, 1, "", "*S*", "*S*", "",
     kSkip},
    {"sem bit 28", 38, "Q:where{s0x10000000}", 1, 1, "", "*J*", "*J*", "", kSkip},
    {"neither: no rebuild", 38, "Q:who", 1, 1, "0.cat=X", "XQ*", "*Q*", "", kSkip},
    {"in a question", 38, "Q:what{w32:0x1}", 1, 1, "", "*Q*", "*Q*", "", kSkip, '?'},
    {"before an article", 39, "N:x Q:which{s0x10000000} T:the", 1, 3, "", "*NJT*", "*NJT*", "",
     kAfter},
    {"before an article in a question", 39, "N:x Q:which{s0x10000000} T:the", 1, 3, "", "*NLT*",
     "*NLT*", "", kAfter, '?'},

    {"before a w12.28 noun", 40, "G:x N:y{w12:0x10000000}", 1, 2, "", "*AN*", "*AN*", "", kAfter},
    {"before a noun without", 40, "G:x N:y", 1, 2, "", "*GN*", "*GN*", "", kAfter},
    {"-ing forms", 41, "G:reading T:the G:writing{w32:0x100} Z:b", 1, 4, "", "*GTAN*", "*GTAN*", "",
     kAfter},
    {"-ing forms, no w32.8", 41, "G:reading T:the G:writing Z:b", 1, 4, "", "*GTNN*", "*GTNN*", "",
     kAfter},
    {"0x97 before a comma", 43, "\x97:such ,", 1, 2, "", "*d,*", "*d,*", "1.w36=0x1000", kAfter},

    {"after a quoted number and a comma: no rebuild", 49, "H:5 \" , Z:x", 1, 4, "", "*H\",N*",
     "*H\",Z*", "", kAfter},
    {"after a C word: rebuilt", 49, "H:5 \" C:and Z:x", 1, 4, "", "*H\"CN*", "*H\"CN*", "", kAfter},
    {"after a bracket", 50, "H:5 \" ] Z:x", 1, 4, "", "*H\"]N*", "*H\"]N*", "", kAfter},
    {"after 0x94, no noun reading", 52, "\x94:x Z:y=V", 1, 2, "", "*\x94\x89*", "*\x94\x89*",
     "2.cat0=N", kAfter},
    {"after 0x94, sense text with N", 52, "\x94:x Z:y=N", 1, 2, "", "*\x94N*", "*\x94N*",
     "2.cat0=N", kAfter},
    {"plural before an apostrophe", 53, "N:cats{n1} '", 1, 2, "1.cat0=n", "*\x94'*", "*\x94'*",
     "1.cat0=N 1.mark='", kAfter},
    {"singular before an apostrophe", 53, "N:cat '", 1, 2, "1.cat0=n", "*N'*", "*N'*",
     "1.cat0=n 1.mark=0", kAfter},
    {"comma in a question", 64, ", x:is", 1, 2, "", "*;x*", "*;x*", "", kAfter, '?'},
    {"comma in a statement", 64, ", x:is", 1, 2, "", "*,x*", "*,x*", "", kAfter},
    {"noun after verb, article, adjective", 66, "V:saw T:the A:big Z:dog=N", 1, 4, "", "*VTAN*",
     "*VTAN*", "", kNext},
    {"E word without the past", 66, "E:x{t0} T:the A:big Z:dog=N", 1, 4, "", "*ETAZ*", "*ETAZ*", "",
     kNext},
    {"plural between B and 0x89", 70, "B:x Z:y{n1} \x89:Z", 1, 3, "", "*PN\x89*", "*PN\x89*", "",
     kAfter},
    {"singular between B and 0x89", 70, "B:x Z:y \x89:Z", 1, 3, "", "*BV\x89*", "*BV\x89*", "",
     kAfter},
};

// Runs every row of kCases against the word-class table of the morvel rule set. Each row gives its
// code, the sentence, the first and last queue positions of the match, a setup, the two expected
// class strings, the fields to check afterwards and the expected ending (kAfter, kNext, kEnd or
// kSkip). The question rows add a trailing '?'.
TEST(ClassCorrections, Cases) {
    for (const ActionCase& c : kCases)
        actiontest::run_case(c, morvel::morvel_rule_set().word_classes);
}

// Calls code 9's action directly, with no walk, and reads back morvel::sense_position. A plural
// counted right after the number leaves 1, also with a singular noun standing between ("two cat
// cats"), while "one cat" leaves 0.
TEST(ClassCorrections, Code9LeavesItsCount) {
    const RuleTable& t = morvel::morvel_rule_set().word_classes;
    // FindCodedAction yields a null action when the table has no entry for the code, and the
    // ASSERT stops the test there instead of calling through null.
    const CodedAction action = FindCodedAction(t, 9);
    ASSERT_NE(action, nullptr);
    const struct {
        const char* words;
        int16_t count;
    } cases[] = {
        {"H:two N:cats{n1} P:in", 1}, {"H:two N:cat N:cats{n1} P:in", 1}, {"H:one N:cat P:in", 0}};
    for (const auto& c : cases) {
        fwtest::Sentence s(c.words);
        // A fresh rig per row, so the parser holds only this sentence's words.
        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        // The match points at a rule carrying code 9; its pattern stays empty because no walk
        // matches anything here.
        const ParseRule rule{"", nullptr, 9};
        // Reset to -1 first, so a count left by the previous row cannot make this row pass.
        morvel::sense_position = -1;
        // The match covers the words between the brackets. "H:two N:cats{n1} P:in" gives a
        // five-entry queue, so word_count - 2 = 3 and the match runs from 1 to 3.
        action(rig.parser, RuleMatch{1, static_cast<int16_t>(rig.parser.word_count - 2), &rule});
        EXPECT_EQ(morvel::sense_position, c.count) << c.words;
    }
}

// Code 9's count is the sentence's own: a sentence in which code 9 does not
// run leaves no count behind, whatever the sentence before it counted.
TEST(ClassCorrections, Code9CountBelongsToItsSentence) {
    // The full rule pass runs below, with the scripted platform installed for the whole test
    // through the scoped guard.
    fwplat::ScriptedPlatform platform;
    fwplat::ScopedPlatform scoped(platform);
    // Rows without a number before their noun expect -1, meaning no count at all for that
    // sentence.
    const struct {
        const char* words;
        int16_t count;
    } sentences[] = {{"H:two N:cats{n1} P:in", 1},
                     {"T:the N:cat V:sat", -1},
                     {"H:one N:cat P:in", 0},
                     {"T:the N:cat V:sat", -1}};
    // The order matters. Row 2 follows a sentence that counted 1, and row 4 follows one that
    // counted 0, so their -1 shows that the pass cleared the count instead of keeping the last
    // sentence's.
    for (const auto& c : sentences) {
        fwtest::Sentence s(c.words);
        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        // The class line and the words' meaning labels are not looked at.
        testing::internal::CaptureStderr();
        // Whatever the pass writes to stdout or stderr is captured and dropped unread.
        testing::internal::CaptureStdout();
        // The whole pass runs, not code 9 alone, so the count is checked as the complete rule pass
        // leaves it.
        morvel::morvel_rule_pass(rig.parser);
        testing::internal::GetCapturedStdout();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(morvel::sense_position, c.count) << c.words;
    }
}

// The endings steer the walk of the rule: code 37 ends it after its first
// match, code 38 goes on two words after the start of its match.
TEST(ClassCorrections, EndingsSteerTheWalk) {
    // Builds a one-rule table per row and walks it from position 0, so the class string after the
    // walk shows how far the walk got. Under code 37 only the first Z became N, and the Z at
    // position 3 kept its class. Under code 38 the Q words at 1 and 3 became S, while the Q at 2,
    // inside the two-word step, stayed Q.
    const struct {
        const char* what;
        const char* pattern;
        uint8_t code;
        const char* words;
        const char* after;
    } cases[] = {
        {"code 37: a second match is never tried", "[GZ][UxXYVf]", 37, "Z:a=N X:b Z:c=N X:d",
         "*NXZX*"},
        {"code 38: the next word is skipped", "Q", 38, "Q:a{w32:0x1} Q:b{w32:0x1} Q:c{w32:0x1}",
         "*SQS*"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The row of nulls with code 0 ends the rule list.
        const ParseRule rules[] = {{c.pattern, nullptr, c.code}, {nullptr, nullptr, 0}};
        // The table pairs the one-rule list with table A's action map, which supplies the action
        // for the rule's code.
        const RuleTable table{rules, morvel::table_a_action_map()};
        fwtest::Sentence s(c.words);
        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        // The walk is expected to report true for both rows, whichever ending it met.
        EXPECT_TRUE(WalkRuleTable(rig.parser, table, 0));
        EXPECT_EQ(s.classes(), c.after);
    }
}

// Code 8 rebuilds unless the word has one of its feature bits: count, per
// grammar word, the single bits that keep the array as it is.
TEST(ClassCorrections, Code8FeatureBitsPerWord) {
    // For each grammar word w0 to w40 of word 1, tries each of the 32 single bits in turn and
    // counts those after which code 8 leaves the array as it was. The counts agree with the table
    // rows: w4 bit 2 and w24 bit 10 keep the array, while w12 bit 10 and w20 bit 23 do not.
    const CodedAction action = FindCodedAction(morvel::morvel_rule_set().word_classes, 8);
    ASSERT_NE(action, nullptr);
    // One count per grammar word, indexed by place / 4: w0 at 0, w12 at 3, w40 at 10. None of w28
    // to w40 holds a bit that keeps the array.
    const int expected[11] = {0, 19, 23, 30, 22, 29, 3, 0, 0, 0, 0};  // w0, w4, ..., w40
    for (int place = 0; place <= 40; place += 4) {
        int features = 0;
        // Each bit gets a fresh sentence and rig, so no bit carries over into the next try.
        for (int b = 0; b < 32; ++b) {
            fwtest::Sentence s("N:x");
            parsertest::Rig<CEnglishParser> rig;
            rig.bind(s);
            *fwtest::gram_word(s.at(1)->gram_en, place) = 1u << b;
            // The class is changed behind the class string's back, so a rebuild shows "*X*" while
            // an untouched array still shows "*N*".
            s.at(1)->cat = 'X';
            const ParseRule rule{"", nullptr, 8};
            // The match is the single word at position 1.
            action(rig.parser, RuleMatch{1, 1, &rule});
            if (rig.classes() == "*N*") ++features;
        }
        EXPECT_EQ(features, expected[place / 4]) << "w" << place;
    }
}

}  // namespace
