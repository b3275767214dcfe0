// Grammar pass 1 over the phrase groups: the coded actions of its table,
// walked here over ungrouped words (each word its own group), and the
// choice of the syntactic parser program in code 43.
#include <gtest/gtest.h>

#include "app/program_variant.h"
#include "parser/grammar_tables.h"
#include "tests/parser/grammar_pass_rig.h"

namespace {

using fwtest::Sentence;
using grammartest::RowCase;
using grammartest::tran;

// Rows have the same shape as in the final table's test: label, rule index, words, expected
// classes, then an optional check and an optional change made beforehand. A class above 0x7F is
// written as a hex escape in its own literal so that a following letter, such as C after \x87, is
// not read as one more hex digit.
const RowCase kGroupRows[] = {
    {"16 sets w24 bit 9, then the template", 0,
     "\x88"
     ":v",
     "V", [](Sentence& s) { EXPECT_TRUE(s.at(1)->gram_en.w24 & 0x200); }},
    {"15 the tense of A, third person verb", 2,
     "\xa2"
     ":a{t2} N:n \xa2"
     ":b",
     "\xa2"
     "NV",
     [](Sentence& s) {
         // Code 15 gives the third word the first word's tense 2 and sets it to third person.
         EXPECT_EQ(s.at(3)->tense, 2);
         EXPECT_EQ(s.at(3)->person, 3);
     }},
    {"23 person and number, then the template", 3,
     "\xa2"
     ":a{p3,n1} X:x",
     "X",
     [](Sentence& s) {
         // Person 3 and number 1 come from the first word's bits, and the template then leaves the
         // single class X.
         EXPECT_EQ(s.at(1)->person, 3);
         EXPECT_EQ(s.at(1)->number, 1);
     }},
    {"58 two verbs", 4,
     "\x88"
     ":a{n1,t2} , E:e N:n",
     "V,VN",
     [](Sentence& s) {
         // The verb made from E takes the first verb's number 1 and tense 2, and also gets w24 bit
         // 9.
         EXPECT_EQ(s.at(3)->number, 1);
         EXPECT_EQ(s.at(3)->tense, 2);
         EXPECT_TRUE(s.at(3)->gram_en.w24 & 0x200);
     }},
    {"58 second verb before a comma", 4,
     "\x88"
     ":a , E:e ,",
     "V,\x87,"},
    {"58 second verb before a C word", 4,
     "\x88"
     ":a , E:e C:and N:n",
     "V,\x87"
     "CN"},
    {"18 plural participle", 5,
     "\x88"
     ":a{w32:0x400000} N:n",
     "vN",
     [](Sentence& s) {
         // The plural participle becomes class v with tf 1 and third person.
         EXPECT_EQ(s.at(1)->tf, 1);
         EXPECT_EQ(s.at(1)->person, 3);
     }},
    {"55 tense 1 from L", 7, "Y:y N:n p:p{w24:0x100}", "YNp",
     [](Sentence& s) { EXPECT_EQ(s.at(1)->tense, 1); }},
    {"38 acts once per sentence", 9, "j:j V:v Z:z j:k V:w Z:y", "jVNjVZ"},
    {"57 participle pair", 13,
     "U:u \x87"
     ":v{w32:0x400000}",
     "vV",
     [](Sentence& s) {
         // The low six bits of the first word's w28 become 2, and the second word's m_code becomes
         // 8.
         EXPECT_EQ(s.at(1)->gram_en.w28 & 0x3F, 2u);
         EXPECT_EQ(s.at(2)->m_code, 8);
     }},
    {"17 plain: V with w24 bit 9", 14,
     "\x87"
     ":v",
     "V", [](Sentence& s) { EXPECT_TRUE(s.at(1)->gram_en.w24 & 0x200); }},
    {"17 w32 bit 22 with a person: v", 14,
     "\x87"
     ":v{w32:0x400000,p3} N:n",
     "vN", [](Sentence& s) { EXPECT_EQ(s.at(1)->number, 1); }},
    {"17 not before a preposition", 14,
     "\x87"
     ":v{w32:0x400000,p3} P:p",
     "VP"},
    {"36 tense 2 and the template", 15, "x:x v:v", "v",
     [](Sentence& s) { EXPECT_EQ(s.at(1)->tense, 2); }},
    {"46 preposition exchanged with the noun", 17,
     "N:n X:x \x84"
     ":y",
     "PN\x84"},
    {"51 comma and C both become ;", 18, "V:v , C:and N:n", "V;;N"},
    {"52 commas after A join their neighbours", 137, "C:c , N:n ,", "C,N,",
     [](Sentence& s) {
         // Only the two commas, at indexes 2 and 4, get spacing =; the C and N words keep their
         // own spacing.
         EXPECT_NE(s.at(1)->spacing, '=');
         EXPECT_EQ(s.at(2)->spacing, '=');
         EXPECT_NE(s.at(3)->spacing, '=');
         EXPECT_EQ(s.at(4)->spacing, '=');
     }},
    {"1 gerund with w32 bit 18 becomes F", 26, "N:n G:g{w32:0x40000} s:s", "NFs",
     [](Sentence& s) { EXPECT_TRUE(s.at(2)->gram_en.w32 & 0x4); }},
    {"1 other gerund stays", 26, "N:n G:g s:s", "NGs"},
    {"10 w32 bit 7: l and the person", 41, "V:v{w32:0x80,p2} B:b V:w", "lBV",
     [](Sentence& s) { EXPECT_EQ(s.at(3)->person, 2); }},
    {"10 sem 19 with w32 bit 20 does nothing", 41, "V:v{w32:0x100080,s0x80000} B:b V:w", "VBV"},
    {"4 verb and J", 43, "Z:z{w32:0x80000} s:s", "VJ",
     [](Sentence& s) { EXPECT_TRUE(s.at(1)->gram_en.w24 & 0x40); }},
    {"26 s becomes M", 66, "V:v{w32:0x2000} s:s V:w", "VMV"},
    {"2 both halves", 67, "V:v{w32:0x2000,t1} R:r Z:z", "VMV",
     [](Sentence& s) {
         // Both halves act: the first verb takes role 0xA1 and tf 1, and the third word, now V,
         // takes m_code 8.
         EXPECT_EQ(s.at(1)->role, 0xA1);
         EXPECT_EQ(s.at(1)->tf, 1);
         EXPECT_EQ(s.at(3)->m_code, 8);
     }},
    {"2 plural L: nothing", 67, "V:v{w32:0x2000,t1} R:r Z:z{n1}", "VRZ"},
    {"3 verb, s and the move", 68, "E:e{w32:0x40020} M:m B:b X:x=tx", "VsRX",
     [](Sentence& s) { EXPECT_EQ(tran(s, 4), ""); }},
    {"14 tf and tense", 84, "V:v{m2} V:w{t1}", "VV",
     [](Sentence& s) {
         // The second verb gets tf 1 and its tense 1 is cleared to 0.
         EXPECT_EQ(s.at(2)->tf, 1);
         EXPECT_EQ(s.at(2)->tense, 0);
     }},
    {"14 not for cat0 G", 84, "V:v{m2} V:w{t1}", "VV",
     [](Sentence& s) {
         // With cat0 G, neither tf nor tense is touched, so tense also reads 0 here.
         EXPECT_EQ(s.at(2)->tf, 0);
         EXPECT_EQ(s.at(2)->tense, 0);
     },
     [](Sentence& s) { s.at(2)->cat0 = 'G'; }},
    {"47 plural Z becomes V once", 89, "J:j #:x Z:z{n1} P:p", "J#VP"},
    {"41 acts once per sentence", 93, "I:i Z:z{n1} I:j Z:y", "INIZ"},
    {"31 the last G", 110, "A:a P:for G:g", "APN"},
    {"30 object moved before the noun", 129,
     "N:n \xac"
     ":m",
     "ON"},
    {"30 after an article group", 129,
     "N:n \xac"
     ":m",
     "\x99"
     "N",
     nullptr, [](Sentence& s) { s.at(1)->group_cat = 'T'; }},
    {"37 P by w32 bit 11", 142, "N:n d:d{w32:0x800} N:m", "NPN"},
    {"37 otherwise A", 142, "N:n d:d N:m", "NAN"},
    {"32 steps back to catch the next comma", 178, "N:n A:a , A:b , A:c", "NA&A&A"},
    {"66 get with a verb", 180, "Y:get ?:x B:b V:v", "V?bV",
     [](Sentence& s) { EXPECT_EQ(s.at(1)->role, 0xE5); }},
    {"66 noun group without a head: nothing", 180, "Y:get N:x B:b V:v", "YNBV"},
    {"5 object and noun", 69, "V:v s:s Z:z", "VON"},
    {"5 not after a verb with w32 bit 5", 69, "V:v{w32:0x20} s:s Z:z", "VsZ"},
    {"6 b and verb", 70, "V:v{w32:0x1000} B:b Z:z", "VbV",
     [](Sentence& s) { EXPECT_EQ(s.at(1)->role, 0xA1); }},
    {"6 nothing before E", 70, "V:v B:b X:x E:e", "VBXE"},
    {"7 template with w32 bit 12", 71, "V:v{w32:0x1000} B:b Y:y", "VbY"},
    {"7 nothing without", 71, "V:v B:b Y:y", "VBY"},
    {"8 template with w32 bit 12", 78, "E:e{w32:0x1000} B:b Z:z", "VbV"},
    {"8 verb only without", 78, "E:e B:b Z:z", "EBV"},
    {"9 J after a verb of saying", 39, "V:v{w32:0x80000} s:s N:n V:w", "VJNV",
     [](Sentence& s) { EXPECT_TRUE(s.at(1)->gram_en.w24 & 0x40); }},
    {"9 L otherwise", 39, "V:v s:s N:n V:w", "VLNV",
     [](Sentence& s) { EXPECT_TRUE(s.at(4)->gram_en.w24 & 0x40); }},
    {"11 J and past", 38, "V:v{w32:0x80000} s:s N:n x:x{w24:0x2000} V:w", "VJNxV",
     [](Sentence& s) { EXPECT_EQ(s.at(5)->tense, 2); }},
    {"12 template", 158, "V:v R:r N:n", "VMN"},
    {"12 nothing after w32 bit 18", 158, "V:v{w32:0x40000} R:r N:n", "VRN"},
    {"13 that by the head", 37, "N:n s:s N:m V:v", "NJNV",
     [](Sentence& s) {
         // A head with w32 bit 18 gives the s word the text , that and gives the final verb tense
         // 1.
         EXPECT_EQ(tran(s, 2), ", that");
         EXPECT_EQ(s.at(4)->tense, 1);
     },
     [](Sentence& s) {
         // Declared static so the pointer stored in the word stays valid after this lambda
         // returns. Assigning a fresh in_word clears anything left by an earlier call.
         static in_word head;
         head = in_word{};
         head.gram_en.w32 = 1u << 18;
         s.at(1)->head = &head;
     }},
    {"19 U and the move", 125, "k:k x:x{w32:0x8000} N:n V:v", "kNUV"},
    {"24 template with cases", 148, "p:p{c2} N:n V:v", "JNV"},
    {"24 nothing without", 148, "p:p N:n V:v", "pNV"},
    {"25 J and verb", 150, "p:p E:e", "JV"},
    {"34 verb with the same person", 134, "V:v{p3} , Z:z{p3}", "V,V"},
    {"34 nothing with another person", 134, "V:v{p3} , Z:z{p1}", "V,Z"},
    {"35 E becomes V", 123, "L:l E:e N:n", "LVN"},
    {"44 Z without a head agreeing", 92, "N:a N:b Z:z", "NNV"},
    {"45 N by the text", 139, "N:n Z:z=N", "NN"},
    {"45 A otherwise", 139, "N:n Z:z=x", "NA"},
    {"49 semantic bit from the head", 130, "N:n X:x B:b", "NXB",
     [](Sentence& s) { EXPECT_TRUE(s.at(2)->sem & 0x40); },
     [](Sentence& s) {
         // The head has class N and sem 0x40, and code 49 copies that semantic bit onto the second
         // word.
         static in_word head;
         head = in_word{};
         head.cat = 'N';
         head.sem = 0x40;
         s.at(1)->head = &head;
     }},
    {"50 joined commas and a verb", 135, "X:x{p2} , N:n , A:a", "V,N,A",
     [](Sentence& s) {
         EXPECT_EQ(s.at(2)->spacing, '=');
         EXPECT_EQ(s.at(4)->spacing, '=');
         // Bits 24..29 of the first word's w28 become 16 once it turns into V.
         EXPECT_EQ((s.at(1)->gram_en.w28 >> 24) & 0x3F, 16u);
     }},
    {"53 segment moved behind the verb", 64, "N:n V:v{w24:0x40} P:p F:f P:q ,", "NPFP,V"},
    {"54 template", 21, ", E:e N:n ;", "&AN;"},
    {"54 nothing after an article group", 21, ", E:e N:n ;", ",EN;", nullptr,
     [](Sentence& s) { s.at(3)->group_cat = 'T'; }},
    {"56 text emptied", 73, "V:v{s0x80000,w32:0x100000} B:b X:x=x", "VBX",
     [](Sentence& s) {
         // The third word's translation is emptied and w28 bit 16 is set on it.
         EXPECT_EQ(tran(s, 3), "");
         EXPECT_TRUE(s.at(3)->gram_en.w28 & 0x10000);
     }},
    {"60 commas inside become &", 171, "P:p , N:n , C:c", "P&N,C"},
    {"61 commas inside become &", 170, "P:p , N:n , V:v", "P&N,V"},
    {"61 not before a verb form", 170, "P:p , E:e N:n , V:v", "P,EN,V"},
    {"63 participle", 76, "G:g N:n E:e", "GNe"},
    {"64 J without cases", 149, "p:p N:n V:v", "JNV"},
    {"65 verb moved", 179, "N:n V:get N:m E:e", "NVVN"},
    {"67 template", 151, ", E:e N:n", ",AN"},
    {"69 L without a head", 116, "N:n s:s V:v", "NLV"},
    {"70 template", 113, "S:s N:n", "ON"},
    {"70 nothing for an article group", 113, "S:s N:n", "SN", nullptr,
     [](Sentence& s) { s.at(2)->group_cat = 'T'; }},
    {"27 s moved before the object", 80, "G:g{w32:0x80000} O:o B:b X:x=t", "GsSX",
     [](Sentence& s) { EXPECT_EQ(tran(s, 4), ""); }},
    {"33 a participle that was E", 133, "V:v , E:e", "V,V", nullptr,
     [](Sentence& s) { s.at(1)->cat0 = 'e'; }},
    {"33 nothing when L differs from A's cat0", 133, "V:v , E:e", "V,E"},
};

// Each row runs through the group table with the pass-1 group action set.
TEST(GrammarPass1Groups, CodedActions) {
    grammartest::run_cases(grammar1_group_rules, grammar::pass1_group_actions(), kGroupRows);
}

// The codes that skip the rest of their rule's positions act at most once
// per sentence, although the rule matches again further on.
TEST(GrammarPass1Groups, CodesThatEndTheirRuleActOncePerSentence) {
    // Each sentence repeats a span the rule matches, but only the first span changes. Under 38,
    // for example, the first Z becomes N while the second stays Z.
    const RowCase rows[] = {
        {"38", 9, "j:j V:v Z:z j:k V:w Z:y", "jVNjVZ"},
        {"40", 90, "N:a N:b Z:z I:i N:c N:d Z:y I:j", "NNVINNZI"},
        {"41", 93, "I:i Z:z{n1} I:j Z:y", "INIZ"},
        {"42", 95, "Z:a N:n | Z:b N:m", "VN|ZN"},
        {"48", 138, "V:v G:g N:n V:w G:h N:m", "VNNVGN"},
    };
    grammartest::run_cases(grammar1_group_rules, grammar::pass1_group_actions(), rows);
}

// With E as the last word, the word at index 2 ends as class 0x87; with a noun after it, the same
// word ends as V.
TEST(GrammarPass1Groups, Code58SecondVerbAtTheEndOfTheQueue) {
    for (bool last : {true, false}) {
        SCOPED_TRACE(last);
        Sentence s(last ? "\x88"
                          ":a , E:e"
                        : "\x88"
                          ":a , E:e N:n",
                   false);
        grammartest::run_row(grammar1_group_rules, 4, grammar::pass1_group_actions(), s);
        EXPECT_EQ(s.at(2)->cat, last ? 0x87 : 'V');
    }
}

TEST(GrammarPass1Groups, Code40ComparesTheNumberOfTheNextGroupsHead) {
    // Rule 90 "~[VXY]N<P>Z<,Dd>[HINPs]"
    for (int head_number : {0, 1}) {
        SCOPED_TRACE(head_number);
        Sentence s("N:a N:b Z:z I:i");
        // With number 0 on the head of the second word, Z becomes N; with number 1 it becomes V.
        in_word head{};
        head.number = static_cast<uint8_t>(head_number);
        s.at(2)->head = &head;
        EXPECT_EQ(grammartest::run_row(grammar1_group_rules, 90, grammar::pass1_group_actions(), s),
                  head_number == 0 ? "NNNI" : "NNVI");
        // Cleared before the local head goes out of scope, so the sentence never points at a
        // destroyed word.
        s.at(2)->head = nullptr;
    }
}

// One call of group43_class: the translation text, the w32 bits, whether grammar letters decide,
// and the class expected back, where 0 means none.
struct Group43Case {
    const char* name;
    const char* tran;
    uint32_t w32;
    bool by_grammar;
    unsigned char expected;
};

// By text, an N anywhere in the translation wins over a D, and text with neither gives 0 even when
// w32 bit 9 is set. By grammar, w32 bit 9 gives N whatever the text says, bit 10 gives D, and no
// bits give 0.
TEST(GrammarPass1Groups, Code43DecidesByTextOrByGrammarLetters) {
    const Group43Case cases[] = {
        {"text N", "xNy", 0, false, 'N'},
        {"text D", "D", 0, false, 'D'},
        {"text N before D", "DN", 0, false, 'N'},
        {"text neither", "abc", 0x200, false, 0},
        {"letter N", "D", 0x200, true, 'N'},
        {"w32 bit 10", "N", 0x400, true, 'D'},
        {"no bits", "N", 0, true, 0},
    };
    for (const Group43Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sentence s("a:a");
        in_word* w = s.at(1);
        grammar::set_tran(*w, c.tran);
        w->gram_en.w32 = c.w32;
        EXPECT_EQ(grammar::group43_class(*w, c.by_grammar), c.expected);
    }
}

// This program decides code 43 by the translation text.
TEST(GrammarPass1Groups, Code43InThisProgramReadsTheTranslationText) {
    // Because grammar_adjective_n is false, the third word's text N decides: rule 16 leaves aVNV
    // and sets w32 bit 12 on that word, while the first word's w32 bit 9 plays no part.
    EXPECT_FALSE(program_variant().grammar_adjective_n);
    Sentence s("a:a{w32:0x200} V:v a:b=N V:w");
    EXPECT_EQ(grammartest::run_row(grammar1_group_rules, 16, grammar::pass1_group_actions(), s),
              "aVNV");
    EXPECT_TRUE(s.at(3)->gram_en.w32 & 0x1000);
}

}  // namespace
