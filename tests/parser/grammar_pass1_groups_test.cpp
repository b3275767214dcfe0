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

const RowCase kGroupRows[] = {
    {"16 sets w24 bit 9, then the template", 0, "\x88" ":v", "V",
     [](Sentence& s) { EXPECT_TRUE(s.at(1)->gram_en.w24 & 0x200); }},
    {"15 the tense of A, third person verb", 2, "\xa2" ":a{t2} N:n \xa2" ":b", "\xa2" "NV",
     [](Sentence& s) {
         EXPECT_EQ(s.at(3)->tense, 2);
         EXPECT_EQ(s.at(3)->person, 3);
     }},
    {"23 person and number, then the template", 3, "\xa2" ":a{p3,n1} X:x", "X",
     [](Sentence& s) {
         EXPECT_EQ(s.at(1)->person, 3);
         EXPECT_EQ(s.at(1)->number, 1);
     }},
    {"58 two verbs", 4, "\x88" ":a{n1,t2} , E:e N:n", "V,VN",
     [](Sentence& s) {
         EXPECT_EQ(s.at(3)->number, 1);
         EXPECT_EQ(s.at(3)->tense, 2);
         EXPECT_TRUE(s.at(3)->gram_en.w24 & 0x200);
     }},
    {"58 second verb before a comma", 4, "\x88" ":a , E:e ,", "V,\x87,"},
    {"58 second verb before a C word", 4, "\x88" ":a , E:e C:and N:n", "V,\x87" "CN"},
    {"18 plural participle", 5, "\x88" ":a{w32:0x400000} N:n", "vN",
     [](Sentence& s) {
         EXPECT_EQ(s.at(1)->tf, 1);
         EXPECT_EQ(s.at(1)->person, 3);
     }},
    {"55 tense 1 from L", 7, "Y:y N:n p:p{w24:0x100}", "YNp",
     [](Sentence& s) { EXPECT_EQ(s.at(1)->tense, 1); }},
    {"38 acts once per sentence", 9, "j:j V:v Z:z j:k V:w Z:y", "jVNjVZ"},
    {"57 participle pair", 13, "U:u \x87" ":v{w32:0x400000}", "vV",
     [](Sentence& s) {
         EXPECT_EQ(s.at(1)->gram_en.w28 & 0x3F, 2u);
         EXPECT_EQ(s.at(2)->m_code, 8);
     }},
    {"17 plain: V with w24 bit 9", 14, "\x87" ":v", "V",
     [](Sentence& s) { EXPECT_TRUE(s.at(1)->gram_en.w24 & 0x200); }},
    {"17 w32 bit 22 with a person: v", 14, "\x87" ":v{w32:0x400000,p3} N:n", "vN",
     [](Sentence& s) { EXPECT_EQ(s.at(1)->number, 1); }},
    {"17 not before a preposition", 14, "\x87" ":v{w32:0x400000,p3} P:p", "VP"},
    {"36 tense 2 and the template", 15, "x:x v:v", "v",
     [](Sentence& s) { EXPECT_EQ(s.at(1)->tense, 2); }},
    {"46 preposition exchanged with the noun", 17, "N:n X:x \x84" ":y", "PN\x84"},
    {"51 comma and C both become ;", 18, "V:v , C:and N:n", "V;;N"},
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
         EXPECT_EQ(s.at(1)->role, 0xA1);
         EXPECT_EQ(s.at(1)->tf, 1);
         EXPECT_EQ(s.at(3)->m_code, 8);
     }},
    {"2 plural L: nothing", 67, "V:v{w32:0x2000,t1} R:r Z:z{n1}", "VRZ"},
    {"3 verb, s and the move", 68, "E:e{w32:0x40020} M:m B:b X:x=tx", "VsRX",
     [](Sentence& s) { EXPECT_EQ(tran(s, 4), ""); }},
    {"14 tf and tense", 84, "V:v{m2} V:w{t1}", "VV",
     [](Sentence& s) {
         EXPECT_EQ(s.at(2)->tf, 1);
         EXPECT_EQ(s.at(2)->tense, 0);
     }},
    {"14 not for cat0 G", 84, "V:v{m2} V:w{t1}", "VV",
     [](Sentence& s) {
         EXPECT_EQ(s.at(2)->tf, 0);
         EXPECT_EQ(s.at(2)->tense, 0);
     },
     [](Sentence& s) { s.at(2)->cat0 = 'G'; }},
    {"47 plural Z becomes V once", 89, "J:j #:x Z:z{n1} P:p", "J#VP"},
    {"41 acts once per sentence", 93, "I:i Z:z{n1} I:j Z:y", "INIZ"},
    {"31 the last G", 110, "A:a P:for G:g", "APN"},
    {"30 object moved before the noun", 129, "N:n \xac" ":m", "ON"},
    {"30 after an article group", 129, "N:n \xac" ":m", "\x99" "N", nullptr,
     [](Sentence& s) { s.at(1)->group_cat = 'T'; }},
    {"37 P by w32 bit 11", 142, "N:n d:d{w32:0x800} N:m", "NPN"},
    {"37 otherwise A", 142, "N:n d:d N:m", "NAN"},
    {"32 steps back to catch the next comma", 178, "N:n A:a , A:b , A:c", "NA&A&A"},
    {"66 get with a verb", 180, "Y:get ?:x B:b V:v", "V?bV",
     [](Sentence& s) { EXPECT_EQ(s.at(1)->role, 0xE5); }},
    {"66 noun group without a head: nothing", 180, "Y:get N:x B:b V:v", "YNBV"},
};

TEST(GrammarPass1Groups, CodedActions) {
    grammartest::run_cases(grammar1_group_rules, grammar::pass1_group_actions(), kGroupRows);
}

TEST(GrammarPass1Groups, Code40ComparesTheNumberOfTheNextGroupsHead) {
    // Rule 90 "~[VXY]N<P>Z<,Dd>[HINPs]"
    for (int head_number : {0, 1}) {
        SCOPED_TRACE(head_number);
        Sentence s("N:a N:b Z:z I:i");
        in_word head{};
        head.number = static_cast<uint8_t>(head_number);
        s.at(2)->head = &head;
        EXPECT_EQ(grammartest::run_row(grammar1_group_rules, 90, grammar::pass1_group_actions(),
                                       s),
                  head_number == 0 ? "NNNI" : "NNVI");
        s.at(2)->head = nullptr;
    }
}

struct Group43Case {
    const char* name;
    const char* tran;
    uint32_t w32;
    bool by_grammar;
    unsigned char expected;
};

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
    EXPECT_FALSE(program_variant().grammar_adjective_n);
    Sentence s("a:a{w32:0x200} V:v a:b=N V:w");
    EXPECT_EQ(grammartest::run_row(grammar1_group_rules, 16, grammar::pass1_group_actions(), s),
              "aVNV");
    EXPECT_TRUE(s.at(3)->gram_en.w32 & 0x1000);
}

}  // namespace
