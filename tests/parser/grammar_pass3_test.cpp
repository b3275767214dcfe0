// Grammar pass 3: its word table's actions, the segment table's actions and
// walk, the link pairing, and the grammar passes run end to end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/program_variant.h"
#include "parser/grammar_tables.h"
#include "platform/scripted_platform.h"
#include "tests/parser/grammar_pass_rig.h"

namespace {

using fwtest::Sentence;
using grammartest::RowCase;
using grammartest::tran;
using grammartest::Walk;

// Runs grammar pass 3 through table rows and small direct walks. Each RowCase row gives a name
// whose leading number is the action code, a rule index, a sentence written as
// CLASS:text=tran{flags}, and the class string expected after that one rule runs. A row can also
// give an optional check run afterwards, an optional setup run before, and, in one row, a '?'
// terminator. run_cases feeds the word rows through the word table and the segment rows through
// the segment walk. Other checks drive walk_segment_table, pair_links, GrammarPass3, the pass
// sequence and Parse directly. The recording actions share g_calls, g_step and g_seen with the
// checks that reset them before each walk.
void set_cat0(Sentence& s, int i, unsigned char c) { s.at(i)->cat0 = c; }

// Each row runs the rule at its index in grammar3_rules. The fifth field is the check, run
// afterwards. The sixth is the setup, run before. Where a setup only rewrites cat0, the expected
// classes depend on what the action reads back from cat0.
const RowCase kWordRows[] = {
    {"3 Z with N in its text", 0, "Z:z=N V:v V:w", "NVV"},
    {"3 Z without", 0, "Z:z V:v V:w", "ZVV", nullptr, [](Sentence& s) { set_cat0(s, 1, 'V'); }},
    {"4 adjective before a singular noun", 1, "H:h N:n X:x", "ANX"},
    {"4 not before a plural", 1, "H:h N:n{n1} X:x", "HNX"},
    {"5 both with w20 bit 12", 2, "A:a{w20:0x1000} A:b{w20:0x1000}", "aA"},
    {"11 m_code and the emptied text", 3,
     "J:j=t{w24:0x200000} \x81"
     ":x",
     "J\x81",
     [](Sentence& s) {
         // The first word, given the translation t, ends with empty text, and the following word
         // gains m_code bit 16.
         EXPECT_EQ(s.at(2)->m_code & 16, 16);
         EXPECT_EQ(tran(s, 1), "");
     }},
    {"12 J and b", 4, "D:d{w32:0x8000} B:b V:v", "JbV"},
    {"12 not with w32 bit 12", 4, "D:d{w32:0x9000} B:b V:v", "DBV"},
    {"7 that", 5, "X:x{s0x40} B:b", "Xb", [](Sentence& s) { EXPECT_EQ(tran(s, 2), "that"); }},
    {"6 template for a finite form", 6, "X:x=is{p3} d:d B:b V:v", "DUV"},
    {"6 nothing without person or number", 6, "X:x=is d:d B:b V:v", "XdBV"},
    {"6 nothing before w32 bit 18", 6, "X:x=is{p3} d:d{w32:0x40000} B:b V:v", "XdBV"},
    {"8 back to cat0", 8, "& A:a , E:e", "CA,E", nullptr, [](Sentence& s) { set_cat0(s, 1, 'C'); }},
    {"9 the word after A back to cat0", 9, "A:a & N:n", "A,N", nullptr,
     [](Sentence& s) { set_cat0(s, 2, ','); }},
    {"10 unchanged & becomes C", 10, "& O:o", "CO", nullptr,
     [](Sentence& s) { set_cat0(s, 1, '&'); }},
    {"13 participle with w32 bit 1", 11, "E:e{w32:0x2,t1}", "F",
     [](Sentence& s) { EXPECT_EQ(s.at(1)->tense, 0); }},
    {"14 cat0 B and Z", 12, "P:p V:v", "BN", nullptr,
     [](Sentence& s) {
         // cat0 'B' on the first word and 'Z' on the second turn V into N. The next row, with only
         // 'B', keeps V and instead gives the first word ", that".
         set_cat0(s, 1, 'B');
         set_cat0(s, 2, 'Z');
     }},
    {"14 cat0 B otherwise", 12, "P:p V:v", "BV",
     [](Sentence& s) { EXPECT_EQ(tran(s, 1), ", that"); },
     [](Sentence& s) { set_cat0(s, 1, 'B'); }},
    {"16 one keeps its text", 14, "X:x N:one=un ;", "XN;",
     [](Sentence& s) { EXPECT_EQ(tran(s, 2), "un"); }},
    {"20 template for a former gerund", 17, "N:n E:e N:m", "NAN", nullptr,
     [](Sentence& s) { set_cat0(s, 1, 'G'); }},
    {"20 otherwise nothing", 17, "N:n E:e N:m", "NEN"},
    {"24 role after w32 bit 18", 18, "A:a{w32:0x40000} s:s", "As",
     [](Sentence& s) { EXPECT_EQ(s.at(2)->role, 0xA9); }},
    {"25 f with cases", 19,
     "\x81"
     ":a{w24:0x400000} O:o{w24:0x20000000}",
     "fO", [](Sentence& s) { EXPECT_EQ(s.at(1)->cases, 2); }},
    // The English keeps the writer's words: no "no " in front.
    {"26 no word put in front", 20,
     "\x83"
     ":a O:o{w24:0x20000000}",
     "\x83"
     "O",
     [](Sentence& s) { EXPECT_STREQ(s.at(1)->pretext, ""); }},
    {"27 r and x", 21, "R:r x:x Y:y N:n", "rxxN",
     [](Sentence& s) { EXPECT_EQ(s.at(3)->tense, 2); }},
    {"27 r and y", 21, "R:r x:x{w24:0x2000} Y:y N:n", "rxyN"},
    {"28 f after K", 22, "r:r D:d y:y", "rDf", nullptr, [](Sentence& s) { set_cat0(s, 2, 'K'); }},
    {"38 tf from L", 24, "V:v D:d{w36:0x10}", "VD", [](Sentence& s) { EXPECT_EQ(s.at(1)->tf, 1); }},
    {"39 tf cleared and bit set", 25, "D:d{w32:0x2} V:v", "DV",
     [](Sentence& s) { EXPECT_TRUE(s.at(2)->gram_en.w32 & 0x2); }},
    {"30 plural moved", 26, "P:p N:a & N:b N:c{n1}", "PNN&N",
     [](Sentence& s) {
         // N:c{n1} moves from entry 5 to entry 2, so "PN&NN" becomes "PNN&N". The moved word
         // carries mark '%'.
         EXPECT_STREQ(s.at(2)->text, "c");
         EXPECT_EQ(s.at(2)->mark, '%');
     }},
    {"34 present as a verb", 29, "X:x{n1,t2,p3} A:present{w32:0x100000}", "XV",
     [](Sentence& s) {
         // The word turned into a verb takes person 3 from the preceding X, and the bit that
         // marked it (w32 0x100000) is cleared.
         EXPECT_EQ(s.at(2)->person, 3);
         EXPECT_FALSE(s.at(2)->gram_en.w32 & 0x100000);
     }},
    {"41 cases by semantic bit 25", 31, "N:a{s0x2000000} N:b T:t N:c", "NNTN",
     [](Sentence& s) {
         // With semantic bit 25 on the first noun, the second noun gets cases 4 and the noun after
         // T gets cases 2.
         EXPECT_EQ(s.at(2)->cases, 4);
         EXPECT_EQ(s.at(4)->cases, 2);
     }},
    {"21 U", 32, "x:x{w32:0x8080} X:y", "UX"},
    {"45 verb before K", 34, "x:x{w32:0x8000} K:k V:v", "VKV",
     [](Sentence& s) { EXPECT_EQ(s.at(1)->tense, 1); }},
    {"45 U otherwise", 34, "x:x{w32:0x8000} V:v", "UV"},
    {"45 participle before a comma", 34, "x:x V:v ,", "xV,",
     [](Sentence& s) {
         // Before a comma, the verb is marked as a participle through pmark 'F' and m_code bit 8,
         // and its class stays V.
         EXPECT_EQ(s.at(2)->pmark, 'F');
         EXPECT_EQ(s.at(2)->m_code & 8, 8);
     }},
    {"45 past otherwise", 34, "x:x V:v N:n", "xVN",
     [](Sentence& s) { EXPECT_EQ(s.at(2)->tense, 2); }},
    {"15 tf", 13, "A:a b:b V:v", "AbV", [](Sentence& s) { EXPECT_EQ(s.at(3)->tf, 1); }},
    {"17 h_flag", 15, "N:one U:u", "NU", [](Sentence& s) { EXPECT_EQ(s.at(2)->h_flag, 1); }},
    {"18 nothing", 16, "N:women", "N"},
    {"29 bit after K", 23, "r:r D:d x:x", "rDx",
     [](Sentence& s) { EXPECT_TRUE(s.at(3)->gram_en.w28 & 0x80); },
     [](Sentence& s) { set_cat0(s, 2, 'K'); }},
    {"31 two words moved", 27, "X:x N:a H:h A:b N:c V:v", "XANNHV",
     [](Sentence& s) { EXPECT_EQ(s.at(4)->mark, '%'); }},
    {"32 three words moved", 28, "V:v P:p , D:d ,", "V,D,P"},
    {"36 adjective moved", 30, "A:a - N:n N:m", "NA-N"},
    {"36 no move after a noun", 30, "N:a - N:n N:m", "N-NN",
     [](Sentence& s) { EXPECT_EQ(s.at(4)->mark, '%'); }},
};

// The word rows use run_cases' default walk. The segment rows below pass Walk::kSegments
// explicitly.
TEST(GrammarPass3Words, CodedActions) {
    grammartest::run_cases(grammar3_rules, grammar::pass3_word_actions(), kWordRows);
}

// ---- segments ----

const RowCase kSegmentRows[] = {
    {"a plain rule is tried again at j + 1", 15, "V:a E:b V:c E:d V:e", "VeVeV"},
    // A coded action's template blanks words without a refresh: the blanked
    // record stays until the pass refreshes.
    {"3 acts once and applies its template", 10, "Y:y , , E:e Y:z , , E:f", " ,,VY,,E"},
    {"74 E after the second entry", 0, "E:a E:b , X:x", "Ee,X"},
    {"10 role n gives e", 17, "E:e", "e", nullptr, [](Sentence& s) { s.at(1)->role = 'n'; }},
    {"10 w24 bit 8 gives V", 17, "E:e{w24:0x100}", "V"},
    {"19 required as E", 34, "E:required B:b", "AB"},
    {"19 required otherwise ends the rule", 34, "N:required B:b", "NB"},
    {"36 group state R", 70, "J:j N:n R:r", "JNR",
     [](Sentence& s) { EXPECT_EQ(s.at(3)->group_state, 'R'); }},
    {"78 from and to", 55, "P:a{w36:0x520000} P:b{w36:0x500000}", "PP",
     [](Sentence& s) {
         // Code 78 rewrites both P words' translations when neither has a role. It also marks the
         // second P with 'P'.
         EXPECT_EQ(tran(s, 1), "from");
         EXPECT_EQ(tran(s, 2), "to");
         EXPECT_EQ(s.at(2)->mark, 'P');
     }},
    {"78 not with a role", 55, "P:a=x{w36:0x520000} P:b{w36:0x500000}", "PP",
     [](Sentence& s) { EXPECT_EQ(tran(s, 1), "x"); }, [](Sentence& s) { s.at(2)->role = 1; }},
    {"87 no word put in front after a negative word", 59, "J:j{w24:0x20000000} N:n V:v", "JNV",
     [](Sentence& s) {
         // A negative word (w24 bit 29) before the noun leaves the verb with no pretext and tense
         // 0. The nor row (w28 bit 31) gives tense 1, and a past conjunction gives tense 2.
         EXPECT_STREQ(s.at(3)->pretext, "");
         EXPECT_EQ(s.at(3)->tense, 0);
     }},
    {"87 nor: past, no word put in front", 59, "J:j{w28:0x80000000} N:n V:v", "JNV",
     [](Sentence& s) {
         EXPECT_STREQ(s.at(3)->pretext, "");
         EXPECT_EQ(s.at(3)->tense, 1);
     }},
    {"87 past conjunction", 59, "J:j{t2} N:n y:v", "JNx",
     [](Sentence& s) {
         // The past conjunction also turns class y into x and sets pmark 'F' on that word.
         EXPECT_EQ(s.at(3)->tense, 2);
         EXPECT_EQ(s.at(3)->pmark, 'F');
     }},
    {"87 cat0 s", 59, "J:j N:n V:v", "sNV", nullptr, [](Sentence& s) { set_cat0(s, 1, 's'); }},
    {"95 M and P moved", 86,
     "Q:q N:n V:v \x8f"
     ":p",
     "PMNV"},
    {"91 role by w16 bit 25", 119, "K:k D:d{w16:0x2000000}", "KD",
     [](Sentence& s) { EXPECT_EQ(s.at(2)->role, 0xAD); }},
    {"91 w16 bit 10 is not enough here", 119, "K:k D:d{w16:0x400}", "KD",
     [](Sentence& s) { EXPECT_EQ(s.at(2)->role, 0); }},
    {"1 b after a verb", 6, "O:o X:x B:b", "OXb"},
    {"2 b after X", 8, "X:x B:b", "Xb"},
    {"2 not after a question group", 8, "X:x B:b", "XB", nullptr,
     [](Sentence& s) { s.at(1)->group_cat = 'Q'; }},
    {"5 m_code and tf of the first verb", 61, "B:b V:v{f160} , V:w", "BV,V",
     [](Sentence& s) {
         // The later verb inherits m_code bit 8 and tf 1 from the first verb, which carries the
         // f160 flag.
         EXPECT_EQ(s.at(4)->m_code & 8, 8);
         EXPECT_EQ(s.at(4)->tf, 1);
     }},
    {"6 template for a plain noun", 33, "N:n X:is B:b V:v", "N UV"},
    {"6 b after a noun whose head has w32 bit 12", 33, "N:n X:is B:b V:v", "NXbV", nullptr,
     [](Sentence& s) {
         // The head is static so the pointer stays valid after the setup returns. It is reset on
         // every call because the static outlives each run.
         static in_word head;
         head = in_word{};
         head.cat = 'N';
         head.gram_en.w32 = 1u << 12;
         s.at(1)->head = &head;
     }},
    {"7 m_code and tense of the first verb", 64, ", V:v{t2,m8} , V:w", ",V,V",
     [](Sentence& s) {
         // The tense 2 and m_code bit 8 given to the verb after the first comma reappear on the
         // verb after the second.
         EXPECT_EQ(s.at(4)->m_code & 8, 8);
         EXPECT_EQ(s.at(4)->tense, 2);
     }},
    {"9 N after the start", 25, "G:g ?:x V:v{p3}", "N?V"},
    {"11 U", 3, "x:x{w32:0x8000} Y:y", "UY"},
    {"12 segment from l moved before A", 32, "N:n l:l V:v s:s", "lVsN"},
    {"13 role", 30, "F:f B:b", "FB", [](Sentence& s) { EXPECT_EQ(s.at(1)->role, 0xA8); }},
    {"14 role of a transitive participle", 69, "E:e{w32:0x2} P:p", "EP",
     [](Sentence& s) { EXPECT_EQ(s.at(1)->role, 0xA8); }},
    {"15 acts once", 4, "V:v{w32:0x1000} N:n E:e V:w{w32:0x1000} N:m E:f", "VNVVNE"},
    {"17 U", 1, "N:n x:x{w32:0x8000}", "NU"},
    {"20 verb with its Russian form", 38, "N:n X:x N:m", "NVN",
     [](Sentence& s) {
         // The new verb's Russian record gets 16 in the low six bits of w28, and bit 16 of that
         // word is set as well.
         EXPECT_EQ(s.at(2)->gram_ru.w28 & 0x3F, 16u);
         EXPECT_TRUE(s.at(2)->gram_ru.w28 & 0x10000);
     }},
    {"21 present verb", 42,
     "\xa3"
     ":a E:e",
     "\xa3"
     "V",
     [](Sentence& s) { EXPECT_EQ(s.at(2)->tense, 1); }},
    {"23 bit and end", 9, "V:v{w32:0x100000} P:p N:n", "VPN",
     [](Sentence& s) { EXPECT_TRUE(s.at(1)->gram_en.w24 & 0x40); }},
    {"24 it as an adverb", 18, "N:it=x x:x d:d{w32:0x400}", "NxD",
     [](Sentence& s) { EXPECT_EQ(tran(s, 1), ""); }},
    {"25 role", 65, "e:e{w32:0x2} p:p", "ep", [](Sentence& s) { EXPECT_EQ(s.at(1)->role, 0xA8); }},
    {"26 first person perfect, then the template", 19, "V:v{w32:0x2000,w24:0x400} b:b V:w", "f-V",
     [](Sentence& s) { EXPECT_EQ(s.at(3)->tense, 2); }},
    {"27 tf", 101, "U:u V:v", "UV", [](Sentence& s) { EXPECT_EQ(s.at(2)->tf, 1); }},
    {"28 verb after a participle", 52, "V:v C:c E:e", "VCV", nullptr,
     [](Sentence& s) { set_cat0(s, 1, 'E'); }},
    {"29 person from the two-bit field", 20, "V:v{w4:0x200}", "V",
     [](Sentence& s) { EXPECT_EQ(s.at(1)->person, 2); }},
    {"29 step S", 20, "V:v{w24:0x400}", "V",
     [](Sentence& s) {
         // Step S of code 29 sets both tf and m_code bit 4 on the verb that carries w24 0x400.
         EXPECT_EQ(s.at(1)->tf, 1);
         EXPECT_EQ(s.at(1)->m_code & 4, 4);
     }},
    {"30 tf and m_code", 21, "f:f{w24:0x400} V:v", "fV",
     [](Sentence& s) { EXPECT_EQ(s.at(2)->m_code & 4, 4); }},
    {"31 cases, then the template, once", 40, "S:s v:v{w32:0x400000,w28:0x8}", "Mv",
     [](Sentence& s) { EXPECT_EQ(s.at(1)->cases, 8); }},
    {"32 tf", 22, "v:v{w36:0x8000000} V:w", "vV", [](Sentence& s) { EXPECT_EQ(s.at(2)->tf, 1); }},
    {"35 present after role 0xA9", 83, "s:s N:n V:v", "sNV",
     [](Sentence& s) { EXPECT_EQ(s.at(3)->tense, 1); }, [](Sentence& s) { s.at(1)->role = 0xA9; }},
    {"37 move with tf", 84, "L:l N:n p:p{f160}", "pLN"},
    {"37 no move without", 84, "L:l N:n p:p", "LNp"},
    {"40 person and number", 74, "N:n V:v", "NV",
     [](Sentence& s) {
         // The verb ends with person 3 and number 1. The head given to the noun in the setup has
         // number 2.
         EXPECT_EQ(s.at(2)->person, 3);
         EXPECT_EQ(s.at(2)->number, 1);
     },
     [](Sentence& s) {
         // Static for the same reason as the head above: the pointer must outlive the setup, and
         // the record is cleared each time.
         static in_word head;
         head = in_word{};
         head.cat = 'N';
         head.number = 2;
         s.at(1)->head = &head;
     }},
    {"42 bit after a question group", 77, "V:v N:n N:m V:w", "VNNV",
     [](Sentence& s) { EXPECT_TRUE(s.at(4)->gram_en.w24 & 0x40); },
     [](Sentence& s) { s.at(2)->group_cat = 'Q'; }},
    {"44 that", 82, "V:v{w32:0x40000} s:s N:n V:w", "VsNV",
     [](Sentence& s) {
         // One action changes three words: the s word's text, the later verb's tense, and the
         // first verb's role.
         EXPECT_EQ(tran(s, 2), ", that");
         EXPECT_EQ(s.at(4)->tense, 1);
         EXPECT_EQ(s.at(1)->role, 0xA9);
     }},
    {"45 bits carried, person cleared", 92, "V:v{w24:0x400040} V:w{p2}", "VV",
     [](Sentence& s) {
         // The second verb receives w24 bit 6 and tf from the first verb, and its own person 2 is
         // cleared to 0.
         EXPECT_TRUE(s.at(2)->gram_en.w24 & 0x40);
         EXPECT_EQ(s.at(2)->tf, 1);
         EXPECT_EQ(s.at(2)->person, 0);
     }},
    {"46 in a question", 87, "V:v", "V",
     [](Sentence& s) { EXPECT_TRUE(s.at(1)->gram_en.w24 & 0x40); }, nullptr, '?'},
    {"46 not in a statement", 87, "V:v", "V",
     [](Sentence& s) { EXPECT_FALSE(s.at(1)->gram_en.w24 & 0x40); }},
    {"49 bit", 89,
     "\x83"
     ":a V:v",
     "\x83"
     "V",
     [](Sentence& s) { EXPECT_TRUE(s.at(2)->gram_en.w24 & 0x40); }},
    {"50 nothing for w32 bit 2", 94, "V:v{w32:0x4}", "V",
     [](Sentence& s) { EXPECT_EQ(s.at(1)->role, 0); }},
    {"50 role of a plain verb", 94, "V:v", "V",
     [](Sentence& s) { EXPECT_EQ(s.at(1)->role, 0xA8); }},
    {"51 role from L", 96, "V:v , V:w{f183}", "V,V",
     [](Sentence& s) { EXPECT_EQ(s.at(1)->role, 0xA8); }},
    {"53 L after a negative word", 99, "N:n k:k V:v{t1,f160}", "NkV",
     [](Sentence& s) {
         // After the negative word, the L verb loses its pretext and its tf, which came from f160.
         // The next row shows the same effect when the verb comes before the negative word.
         EXPECT_STREQ(s.at(3)->pretext, "");
         EXPECT_EQ(s.at(3)->tf, 0);
     }},
    {"54 A before a negative word", 102, "V:v{t1,f160} k:k", "Vk",
     [](Sentence& s) {
         EXPECT_STREQ(s.at(1)->pretext, "");
         EXPECT_EQ(s.at(1)->tf, 0);
     }},
    {"55 adjective", 98, "X:x d:d{w36:0x1000}", "XA"},
    {"56 case word emptied, L cleared", 103, "b:b=t{c2} V:v{p3,n1,t1}", "bV",
     [](Sentence& s) {
         // The case word with translation t is emptied, and person and tense on the verb after it
         // are cleared.
         EXPECT_EQ(tran(s, 1), "");
         EXPECT_EQ(s.at(2)->person, 0);
         EXPECT_EQ(s.at(2)->tense, 0);
     }},
    {"58 bit after an adverb", 88, "D:d B:b V:v", "DBV",
     [](Sentence& s) { EXPECT_TRUE(s.at(3)->gram_en.w24 & 0x40); },
     [](Sentence& s) { set_cat0(s, 1, 'd'); }},
    {"59 J and b", 58, "D:d{w36:0x800000} B:b V:v", "JbV",
     [](Sentence& s) { EXPECT_EQ(s.at(3)->m_code & 16, 16); }},
    {"61 if were", 66, "J:if N:n V:were{n1,p3}", "JNV",
     [](Sentence& s) {
         // "if" followed by "were" sets the conjunction's m_code to exactly 2 and clears the
         // verb's number 1 to 0.
         EXPECT_EQ(s.at(1)->m_code, 2);
         EXPECT_EQ(s.at(3)->number, 0);
     }},
    {"65 D", 97, "b:b V:v X:x d:d", "bVXD"},
    {"67 tf by L", 104, "V:v D:d{w36:0x10}", "VD", [](Sentence& s) { EXPECT_EQ(s.at(1)->tf, 1); },
     [](Sentence& s) { set_cat0(s, 1, 'E'); }},
    {"69 bit", 100, "U:u K:k", "UK", [](Sentence& s) { EXPECT_TRUE(s.at(1)->gram_en.w32 & 0x2); }},
    {"70 comma becomes &", 37, "P:p , W:w", "P&W"},
    {"70 joined comma stays", 37, "P:p , W:w", "P,W", nullptr,
     [](Sentence& s) { s.at(2)->spacing = '='; }},
    {"77 tense of the participle", 114, "N:n V:v{t2} j:j N:m V:w", "NVjNV",
     [](Sentence& s) { EXPECT_EQ(s.at(5)->tense, 2); }, [](Sentence& s) { set_cat0(s, 5, 'e'); }},
    {"80 if be", 115,
     "J:if \x81"
     ":x V:v{t1}",
     "J\x81"
     "V",
     [](Sentence& s) {
         // "if" before a verb in tense 1 gives the word between them the text "be" and tense 1.
         EXPECT_EQ(tran(s, 2), "be");
         EXPECT_EQ(s.at(2)->tense, 1);
     }},
    {"81 tense carried", 116, "N:n V:v{t2,f160} J:j N:m V:w", "NVJNV",
     [](Sentence& s) {
         // The tense and f160-derived tf of the first verb carry across the conjunction to the
         // last verb.
         EXPECT_EQ(s.at(5)->tense, 2);
         EXPECT_EQ(s.at(5)->tf, 1);
     }},
    {"82 tf", 117, "J:j{w24:0x100} j:k V:v{t1}", "JjV",
     [](Sentence& s) { EXPECT_EQ(s.at(3)->tf, 1); }},
    {"88 no word put in front", 60,
     "J:j{w24:0x20000000} N:n \x83"
     ":x",
     "JN\x83", [](Sentence& s) { EXPECT_STREQ(s.at(3)->pretext, ""); }},
    {"90 role and D", 118, "V:v{s0x800} d:d{s0x800}", "VD",
     [](Sentence& s) { EXPECT_EQ(s.at(2)->role, 0xA4); }},
    {"73 participles up to the 0xA3 word", 16,
     "N:n E:e E:f \xa3"
     ":x",
     "Nee\xa3"},
};

// Each row runs one rule of grammar3_segment_rules under the segment walk, so a plain rule is
// retried at j + 1.
TEST(GrammarPass3Segments, CodedActions) {
    grammartest::run_cases(grammar3_segment_rules, grammar::pass3_segment_actions(), kSegmentRows,
                           Walk::kSegments);
}

// A template rule's match refreshes the array at once; a coded action's
// template does not, so the rules after it still see the blanked entry.
TEST(GrammarPass3Segments, OnlyTemplateRulesRefreshAfterTheirMatch) {
    // A template-only rule with code 0 that blanks the Y. Opposite it is rule 10 of the segment
    // table, which is code 3. The sentences differ because rule 10 needs Y , , E to match.
    const ParseRule blank_one[] = {{"YE", " $", 0}, {nullptr, nullptr, 0}};
    const ParseRule coded[] = {grammar3_segment_rules[10], {nullptr, nullptr, 0}};
    for (const ParseRule* rules : {blank_one, coded}) {
        const bool plain = rules == blank_one;
        SCOPED_TRACE(plain ? "template rule" : "code 3");
        Sentence s(plain ? "Y:y E:e" : "Y:y , , E:e");
        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        grammar::walk_segment_table(rig.parser, RuleTable{rules, grammar::pass3_segment_actions()});
        // The parser's changed flag stays set only for the coded action, which leaves the refresh
        // to the pass. For the template rule, the array is refreshed at once and the blanked Y is
        // gone, giving "*E*".
        EXPECT_EQ(rig.parser.changed != 0, !plain);
        EXPECT_EQ(rig.classes(), plain ? "*E*" : "* ,,V*");
    }
}

// Every word carries the same semantic bits, so only position decides which E becomes A. The
// expected AEEAA pins where code 64 restarts the rule.
TEST(GrammarPass3Segments, Code64RestartsTheRuleAtEntryFour) {
    const char* adj = "{s0x20800000}";
    Sentence s(std::string("E:a") + adj + " E:b" + adj + " E:c" + adj + " E:d" + adj + " E:e" +
               adj);
    EXPECT_EQ(grammartest::run_row(grammar3_segment_rules, 107, grammar::pass3_segment_actions(), s,
                                   '.', Walk::kSegments),
              "AEEAA");
}

TEST(GrammarPass3Segments, Code4GovernedCaseAndMarks) {
    // Rule 54 "[gGEeFV]PP": A verb, P and L prepositions.
    Sentence s("V:v P:p P:q=q");
    in_word* a = s.at(1);
    // The verb's w36 holds 0xA5 in the field from bit 15 plus bit 29, and its w40 holds 6 in the
    // field from bit 2. The second P carries the same 0xA5 field. The checks below tie these
    // values to the P's new text and case and to the verb's role and mark.
    a->gram_en.w36 = (0xA5u << 15) | (1u << 29);
    a->gram_en.w40 = 6u << 2;
    s.at(3)->gram_en.w36 = 0xA5u << 15;
    grammartest::run_row(grammar3_segment_rules, 54, grammar::pass3_segment_actions(), s, '.',
                         Walk::kSegments);
    EXPECT_EQ(tran(s, 3), "if available ");
    EXPECT_EQ(s.at(1)->role, 0x90);
    EXPECT_EQ(s.at(3)->cases, 0x02);
    EXPECT_EQ(s.at(1)->mark, 0xA8);
}

TEST(GrammarPass3Segments, Code91OfEitherProgram) {
    // The program under test is the variant without the w16 bit 10 option. This matches the
    // segment row where w16 bit 10 gives no role.
    EXPECT_FALSE(program_variant().grammar_role_w16_bit10);
    Sentence s("D:d{w16:0x400}");
    // The second argument decides whether w16 bit 10 alone counts.
    EXPECT_TRUE(grammar::segment91_role(*s.at(1), true));
    EXPECT_FALSE(grammar::segment91_role(*s.at(1), false));
    // Even with that option off, each of w16 bit 25, w12 bit 19 and w20 bit 29 on its own is
    // enough for a role.
    for (uint32_t GramRecord::*word : {&GramRecord::w16, &GramRecord::w12, &GramRecord::w20}) {
        in_word w{};
        w.gram_en.*word = word == &GramRecord::w16   ? 1u << 25
                          : word == &GramRecord::w12 ? 1u << 19
                                                     : 1u << 29;
        EXPECT_TRUE(grammar::segment91_role(w, false));
    }
}

// Codes whose action would only make a record that no queue receives: the
// record is not made, so the sentence keeps its words and classes.
TEST(GrammarPass3Segments, ActionsThatWouldMakeAStrayRecordLeaveTheSentenceAlone) {
    // Each row names the action code and gives the rule index that carries it.
    const RowCase rows[] = {
        {"22", 56, "V:v N:n", "VN"},
        {"38", 71, "N:n M:m v:v V:w", "NMvV"},
        {"39", 72, "J:j N:n R:r V:v", "JNRV"},
        {"41", 75, "V:v N:n R:r", "VNR"},
        {"43", 79, "V:v N:n V:w", "VNV"},
        {"66", 81, "V:v K:k V:w", "VKV"},
        {"71", 109, "V:v V:w", "VV"},
        {"72", 108, "L:l V:v V:w", "LVV"},
        {"75", 12, "B:b V:v N:n R:r V:w", "BVNRV"},
    };
    // Besides the classes, the word count and the joined texts must match their values from before
    // the run. This shows no record was added or altered.
    for (const RowCase& c : rows) {
        SCOPED_TRACE(c.name);
        Sentence s(c.sentence);
        const int size = s.size();
        const std::string texts = s.texts();
        EXPECT_EQ(grammartest::run_row(grammar3_segment_rules, c.rule,
                                       grammar::pass3_segment_actions(), s, '.', Walk::kSegments),
                  c.classes_after);
        EXPECT_EQ(s.size(), size);
        EXPECT_EQ(s.texts(), texts);
    }
}

// The segment walk goes on at j + 1 after a template, so a rule's
// overlapping matches each apply it (the usual walk goes on after the
// match).
TEST(GrammarPass3Segments, TemplateRuleIsTriedAgainInsideItsMatch) {
    // On N N N, the segment walk matches entries 1-2 and sets entry 1 to A. It then retries at
    // entry 2, matches 2-3 and sets entry 2 to A, giving AAN. The usual walk resumes at entry 3,
    // where one N cannot match, giving ANN.
    const ParseRule rules[] = {{"NN", "A", 0}, {nullptr, nullptr, 0}};
    for (Walk walk : {Walk::kSegments, Walk::kUsual}) {
        Sentence s("N:a N:b N:c");
        EXPECT_EQ(grammartest::run_row(rules, 0, {}, s, '.', walk),
                  walk == Walk::kSegments ? "AAN" : "ANN");
    }
}

// An action that always sends the walk back to the start: the walk still
// ends, after a bounded number of restarts.
int g_calls = 0;
// Counts each call in g_calls and asks the walk to resume at the index one past the match end.
WalkStep back_to_start(CParser&, const RuleMatch& m) {
    ++g_calls;
    return WalkStep::Resume(static_cast<int16_t>(m.end + 1));
}

// One rule with code 1 and no template, so each match reaches back_to_start. The call count must
// exceed 1 yet stay within kMaxSegmentRestarts + 1.
TEST(GrammarPass3Segments, WalkThatRestartsItselfEnds) {
    const ParseRule rules[] = {{"N", nullptr, 1}, {nullptr, nullptr, 0}};
    const CodedActionEntry actions[] = {{1, back_to_start}};
    Sentence s("N:a N:b");
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    g_calls = 0;
    grammar::walk_segment_table(rig.parser, RuleTable{rules, actions});
    EXPECT_GT(g_calls, 1);
    EXPECT_LE(g_calls, grammar::kMaxSegmentRestarts + 1);
}

// Each step an action can give, in the segment walk: where the walk goes on,
// whether the template is applied, and that the walk of the next rule still
// comes after an ended walk but never after leaving the pass.
WalkStep g_step;
std::vector<std::string> g_seen;
// Records each match as start-end and returns whatever step g_step holds.
WalkStep give_step(CParser&, const RuleMatch& m) {
    g_seen.push_back(std::to_string(m.start) + "-" + std::to_string(m.end));
    return g_step;
}
// Records where rule 2 first matches, then ends that rule's walk so at most one entry is noted.
WalkStep note_next_rule(CParser&, const RuleMatch& m) {
    g_seen.push_back("next rule " + std::to_string(m.start));
    return WalkStep::EndWalk();
}

// Worked traces: SkipOne with pattern N matches entry 1 and then entry 3, so one entry is skipped
// each time. The Template case turns 1-2 and 3-4 into V N. Rule 2 therefore first finds an N at
// entry 2 rather than 1. LeavePass stops before rule 2 runs at all.
TEST(GrammarPass3Segments, WalkGoesOnWhereTheStepSays) {
    struct StepCase {
        const char* what;
        WalkStep step;
        const char* pattern;
        const char* seen;
        const char* classes;  // the class string afterwards
    };
    // On the words * N N N N * (entries 0 to 5).
    const StepCase cases[] = {
        {"resume after the match", WalkStep::Resume(), "NN", "1-2 3-4 next rule 1", "*NNNN*"},
        {"next start", WalkStep::NextStart(), "NN", "1-2 2-3 3-4 next rule 1", "*NNNN*"},
        {"skip one", WalkStep::SkipOne(), "N", "1-1 3-3 next rule 1", "*NNNN*"},
        {"end the walk", WalkStep::EndWalk(), "N", "1-1 next rule 1", "*NNNN*"},
        {"leave the pass", WalkStep::LeavePass(), "N", "1-1", "*NNNN*"},
        {"template, then after the match", WalkStep::Template(), "NN", "1-2 3-4 next rule 2",
         "*VNVN*"},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Rule 1 carries the template V and code 1, and rule 2 matches any N with code 2. Whether
        // the V template is applied is up to the step given.
        const ParseRule rules[] = {{c.pattern, "V", 1}, {"N", nullptr, 2}, {nullptr, nullptr, 0}};
        const CodedActionEntry actions[] = {{1, give_step}, {2, note_next_rule}};
        Sentence s("N:a N:b N:c N:d");
        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        g_step = c.step;
        g_seen.clear();
        grammar::walk_segment_table(rig.parser, RuleTable{rules, actions});
        std::string seen;
        // Joins the recorded matches with single spaces to compare against the expected string.
        for (const std::string& m : g_seen) seen += (seen.empty() ? "" : " ") + m;
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(rig.classes(), c.classes);
    }
}

// ---- link pairing ----

struct LinkRow {
    const char* name;
    std::vector<std::string> links;  // per word: letter and digit, "" for none
    std::vector<std::string> after;  // digits after, '*' marking a paired word
};

// Each expected entry holds the word's digit after pairing, followed by '*' when link_flags bit 2
// is set. In "nearest outward", B1 pairs with b2 one entry away, not b3, and both end with digit
// 2.
TEST(GrammarPass3Links, UpperCaseLettersPairWithTheNearestLowerCase) {
    const LinkRow rows[] = {
        {"nearest outward", {"", "B1", "b2", "", "b3"}, {"", "2*", "2*", "", "3"}},
        {"left side nearer", {"b4", "B1", "", "b2"}, {"4*", "4*", "", "2"}},
        {"no partner", {"", "B1", "c2", ""}, {"", "1", "2", ""}},
        {"the search goes on from where it stopped",
         {"b3", "", "B1", "b2"},
         {"3*", "", "3*", "2*"}},
        {"lower-case letters look for nothing", {"b1", "", "b2"}, {"1", "", "2"}},
    };
    for (const LinkRow& r : rows) {
        SCOPED_TRACE(r.name);
        std::string desc;
        // One plain noun per link entry, so word i sits at s.at(i + 1).
        for (size_t i = 0; i < r.links.size(); ++i) desc += "N:w" + std::to_string(i) + " ";
        Sentence s(desc);
        for (size_t i = 0; i < r.links.size(); ++i) {
            in_word* w = s.at(static_cast<int>(i) + 1);
            if (!r.links[i].empty()) {
                w->link[0] = r.links[i][0];
                w->link[1] = r.links[i][1];
            }
        }
        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        grammar::pair_links(rig.parser);
        for (size_t i = 0; i < r.links.size(); ++i) {
            in_word* w = s.at(static_cast<int>(i) + 1);
            std::string got;
            if (!r.links[i].empty()) got += w->link[1];
            if (w->link_flags & 2) got += '*';
            EXPECT_EQ(got, r.after[i]) << "word " << i;
        }
    }
}

// ---- the passes as a whole ----

// The pass ends with the word array as a rebuild leaves it, whether or not a
// word was renamed: the entries are the queue's records with their classes,
// and a renamed word is settled as a 'G' word (cat0 'V' or 'Z' becomes 'G').
TEST(GrammarPass3, NoWordKeepsTheClassSmallG) {
    // Three sentences are used: one with lower-case g words, one with a G word, and one with
    // neither.
    for (const char* text : {"N:n g:g V:v g:h .", "N:n G:g V:v .", "N:n V:v ."}) {
        SCOPED_TRACE(text);
        Sentence s(text);
        for (int i = 1; s.at(i) != nullptr; ++i)
            if (s.at(i)->cat == 'g') s.at(i)->cat0 = 'V';
        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        rig.parser.GrammarPass3();
        EXPECT_EQ(grammartest::inner_classes(s.queue()).find('g'), std::string::npos);
        CParser& p = rig.parser;
        // The parser's class string, word count and word pointers must match the queue record by
        // record.
        EXPECT_EQ(std::string(p.classes), parsertest::queue_classes(s.queue()));
        int i = 0;
        for (QUE* r = s.queue()[0]; r != nullptr; r = r->next, ++i) {
            ASSERT_LT(i, p.word_count);
            EXPECT_EQ(p.words[i], as_word(r));
            if (as_word(r)->cat == 'G') {
                EXPECT_EQ(as_word(r)->cat0, 'G') << "entry " << i;
            }
        }
        EXPECT_EQ(i, p.word_count);
    }
}

// Every pass ends on every sentence, whatever its classes.
TEST(GrammarPasses, EndOnSentencesOfEveryClass) {
    // 24 classes are drawn from these letters for each sentence, so every letter and punctuation
    // class turns up somewhere.
    const std::string letters =
        "NVXYUxyEeGgFfAaDdPpBbSsRrMmOoTJjLlKkQqIiHhWwZzCc,;:&-*()'\"_#?"
        "\x81\x83\x84\x87\x88\x89\x8b\x8e\x8f\x93\x99\xa2\xa3\xa4\xac";
    for (size_t start = 0; start < letters.size(); start += 3) {
        std::string cls;
        // Steps by 7 through the letters, wrapping around. With start 0, this gives letters[0],
        // letters[7] and letters[14], so the sentence begins "NEa".
        for (size_t k = 0; k < 24; ++k) cls += letters[(start + k * 7) % letters.size()];
        SCOPED_TRACE(cls);
        std::vector<fwtest::WordSpec> words;
        int n = 0;
        for (char c : cls) {
            fwtest::WordSpec w = fwtest::W(static_cast<unsigned char>(c), "w" + std::to_string(n));
            // Every word has the same translation, and the flag words vary with the word's index.
            // w32 loses n % 32 high bits, w24's pattern shifts left by n % 3 with the top bits
            // dropping off, and number, person and tense cycle.
            w.tran = "NZDA";
            w.gram.emplace_back(32, 0xFFFFFFFFu >> (n % 32));
            w.gram.emplace_back(24, 0x5A5A5A5Au << (n % 3));
            w.sem = 0xA5A5A5A5u >> (n % 5);
            w.number = n % 3;
            w.person = n % 4;
            w.tense = n % 3;
            words.push_back(w);
            ++n;
        }
        Sentence s(words);
        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        // Odd starts run as questions, so both terminator paths are walked.
        rig.parser.terminator = (start % 2) ? '?' : '.';
        // Pass 1 must report 1 before the word pattern pass and pass 3 run on its result.
        EXPECT_EQ(rig.parser.GrammarPass1(), 1);
        rig.parser.WordPatternPass();
        rig.parser.GrammarPass3();
        // Only termination and a remaining array of at least two entries are checked, not the
        // classes.
        EXPECT_GE(rig.parser.word_count, 2);
    }
}

// After a sentence, Ctrl+A (key code 1) at the console runs the three
// grammar passes; another key runs none.
TEST(GrammarPasses, CtrlAAfterTheSentenceRunsThePassesEndToEnd) {
    // Key code 1 is Ctrl+A and must run the passes, while 'x' must not.
    for (int key : {1, int('x')}) {
        SCOPED_TRACE(key);
        fwplat::ScriptedPlatform platform({key});
        fwplat::ScopedPlatform guard(platform);
        Sentence s("N:he=he V:gives=gives N:books=books P:to=to N:her=her .");
        in_word* upper = s.at(2);
        upper->link[0] = 'B';
        upper->link[1] = '1';
        in_word* lower = s.at(4);
        lower->link[0] = 'b';
        lower->link[1] = '2';
        // The model array is calloc'd at full capacity, with one model in use.
        upper->patterns =
            static_cast<PatternModel*>(std::calloc(kMaxPatternModels, sizeof(PatternModel)));
        upper->npatterns = 1;
        std::strcpy(upper->patterns[0].pattern, "[$]");
        std::strcpy(upper->patterns[0].action, "?give");

        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        rig.parser.Parse('.', 0);
        // The console is read exactly once after the sentence, whichever key comes back.
        EXPECT_EQ(platform.keys_read, 1);

        const bool ran = key == 1;
        // When the passes run, the upper word's models are consumed and its B1 link pairs with b2
        // two entries to the right. That pairing gives it digit 2 and flag bit 2.
        EXPECT_EQ(upper->npatterns == 0, ran);
        EXPECT_EQ((upper->link_flags & 2) != 0, ran);
        EXPECT_EQ(upper->link[1], ran ? '2' : '1');
        EXPECT_EQ(grammartest::inner_classes(s.queue()).find('g'), std::string::npos);
        // Without the passes the models stay with the word until it is freed.
        if (!ran) clrmque(s.queue());
    }
}

}  // namespace
