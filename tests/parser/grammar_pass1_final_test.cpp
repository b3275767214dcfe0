// Grammar pass 1's last table, over the words after ungrouping: coded
// actions, the cases that prepositions govern, and the roles.
#include <gtest/gtest.h>

#include "app/program_variant.h"
#include "parser/grammar_tables.h"
#include "tests/parser/grammar_pass_rig.h"

namespace {

using fwtest::Sentence;
using grammartest::RowCase;
using grammartest::tran;

// A grammar word w36 holding a letter (bits 15..22) and other bits.
constexpr uint32_t letter_bits(unsigned letter) { return letter << 15; }

// Each row gives a label whose leading number names the coded action under test, the index of the
// rule in grammar1_final_rules, the words as class:text with bit settings in braces and an
// optional =translation, and the class letters expected after the run. An optional lambda then
// checks words by their 1-based index. A further lambda, where present, changes the sentence
// first, as the paired cat0 rows show by giving different results for the same words.
const RowCase kFinalRows[] = {
    {"3 of with a proper name", 0,
     "N:n{w28:0x80000000} P:of \x89"
     ":x{w24:0x800000,w32:0x1000000,s0x100000}",
     "Nww", [](Sentence& s) { EXPECT_EQ(s.at(1)->role, '1'); }},
    {"3 without the name bits", 0,
     "N:n{w28:0x80000000} P:of \x89"
     ":x",
     "NP\x89"},
    {"32 adverb after a determiner", 3, "T:t{w36:0x4} N:n{w32:0x400}", "TD"},
    // The preposition that opens the match is not one "after A".
    {"30 the first preposition is left alone", 2, "P:p A:a N:n", "PAN",
     [](Sentence& s) { EXPECT_EQ(s.at(1)->tf, 0); }},
    {"33 adverb before a preposition", 4, "V:v N:n{w32:0x400} P:p", "VDP"},
    {"33 a plain noun stays", 4, "V:v N:n P:p", "VNP"},
    {"2 b after an adjective with w32 bit 12", 38, "A:a{w32:0x1000} B:b", "Ab",
     [](Sentence& s) { EXPECT_EQ(s.at(1)->role, 0xA1); }},
    {"1 tf of the verb", 39, "B:b V:v", "BV", [](Sentence& s) { EXPECT_EQ(s.at(2)->tf, 1); }},
    {"4 makes no record and no change", 40, "T:a N:n{n1} A:x N:y", "TNAN",
     [](Sentence& s) { EXPECT_EQ(s.size(), 6); }},
    {"5 makes no record and no change", 43, "V:v{w32:0x100000} T:t N:n #:x", "VTN#",
     [](Sentence& s) { EXPECT_EQ(s.size(), 6); }},
    {"7 participle bits, then the template", 46, "N:n _:x e:e", "NF",
     [](Sentence& s) {
         // The participle template sets v_flag on the second word and w32 bit 2 in its English
         // grammar bits, after which the row expects class F there.
         EXPECT_EQ(s.at(2)->v_flag, 1);
         EXPECT_TRUE(s.at(2)->gram_en.w32 & 0x4);
     }},
    {"37 the adjective moved before the noun", 47, "N:n _:x A:a", "AN_",
     [](Sentence& s) { EXPECT_EQ(s.at(1)->mark, '%'); }},
    {"35 three words moved before the noun", 48, "T:t N:n A:a C:c A:b P:p", "TACANP"},
    {"35 not when L is part of a split translation", 48, "T:t N:n A:a C:c A:b P:p{Mw}", "TNACAP"},
    {"9 role of the word number", 53, "N:n N:number", "NN",
     [](Sentence& s) { EXPECT_EQ(s.at(2)->role, 0x8D); }},
    {"12 see after the start", 54, "V:see", "V",
     [](Sentence& s) {
         // Only the word see after the sentence start is involved; it takes role 0xA3 and w32 bit
         // 18.
         EXPECT_EQ(s.at(1)->role, 0xA3);
         EXPECT_TRUE(s.at(1)->gram_en.w32 & 0x40000);
     }},
    {"13 flags of the word before L, then the template", 55, "N:n X:x P:on", "NV",
     [](Sentence& s) { EXPECT_EQ(s.at(2)->h_flag, 1); }},
    {"14 role between two names", 56, "O:o{w20:0x4000000} N:n{w20:0x4000000}", "ON",
     [](Sentence& s) { EXPECT_EQ(s.at(2)->role, 0x80); }},
    {"21 adjective turned adverb", 57, "V:v A:a{w36:0x800} P:p", "VDP"},
    {"18 template unless w28 bit 30", 61, "& A:a , G:g N:n", "&A&GN"},
    {"18 w28 bit 30 keeps the comma", 61, "& A:a , G:g{w28:0x40000000} N:n", "&A,GN"},
    {"17 no cases: nothing", 65, "p:p N:n", "pN"},
    {"17 with cases: the template", 65, "p:p{c8} N:n", "PN"},
    {"26 adverb after an adjective", 70, "A:a D:d{w24:0x400000} N:n", "AAN"},
    {"40 role by the letter", 71, "P:p{w36:0x540000} I:i", "PI",
     [](Sentence& s) {
         // The preposition's w36 of 0x540000 is letter 0xA8 shifted into bits 15..22, and the role
         // chosen by that letter is 0x8C, with w24 bit 6 set as well.
         EXPECT_EQ(s.at(1)->role, 0x8C);
         EXPECT_TRUE(s.at(1)->gram_en.w24 & 0x40);
     }},
    {"46 middle of a person", 75, "N:middle N:n{w12:0x10000000}", "NN",
     [](Sentence& s) {
         // The first word, middle, takes the mark % and also carries w12 bit 28, which only the
         // following noun had in the input.
         EXPECT_EQ(s.at(1)->mark, '%');
         EXPECT_TRUE(s.at(1)->gram_en.w12 & 0x10000000);
     }},
    {"53 noun with rule flag 167 becomes an adjective", 82, "N:n{f167} N:m", "AN"},
    {"53 not when cat0 is G", 82, "N:n{f167} N:m", "NN", nullptr,
     [](Sentence& s) { s.at(1)->cat0 = 'G'; }},
    {"54 template unless P's cat0 is N", 89, "P:p i:i N:n", "PAN"},
    {"57 a name of three words moved", 102, "N:n{w32:0x1000000,s0x100} H:h - H:k", "H-HN"},
    {"58 exchanged with the next", 103, "N:n{w32:0x1000000,s0x100} H:h X:x", "HNX"},
    {"60 article before a name", 104, "P:p=x H:h N:n{w32:0x1000000,s0x100}", "THN",
     [](Sentence& s) { EXPECT_EQ(tran(s, 1), ""); }},
    {"62 adjectives before a plural", 106, "T:t A:a & A:b N:n{n1}", "TA&AN",
     [](Sentence& s) {
         // Both adjectives before the plural noun get w4 bit 6; the & word between them is not
         // checked.
         EXPECT_TRUE(s.at(2)->gram_en.w4 & 0x40);
         EXPECT_TRUE(s.at(4)->gram_en.w4 & 0x40);
     }},
    {"65 mark cleared", 108, "P:p{Mx,w36:0x8}", "P",
     [](Sentence& s) { EXPECT_EQ(s.at(1)->mark, 0); }},
    {"27 mark K", 99, "d:d G:g", "dG", [](Sentence& s) { EXPECT_EQ(s.at(2)->mark, 'K'); }},
    {"28 participle before with", 51, "N:n e:e P:with", "NFP"},
    {"29 back to cat0", 52, "W:w", "N", nullptr, [](Sentence& s) { s.at(1)->cat0 = 'N'; }},
    {"43 by as instrumental", 76, "P:by I:i V:v", "PIV",
     [](Sentence& s) { EXPECT_EQ(s.at(1)->role, 0x92); }},
    {"44 cases", 72, "P:p N:n{s0x8000100}", "PN",
     [](Sentence& s) { EXPECT_EQ(s.at(1)->cases, 8); }},
    {"47 by a person", 77, "P:by N:n{w12:0x10000000}", "PN",
     [](Sentence& s) { EXPECT_EQ(s.at(1)->role, 0x92); }},
    {"48 over a person", 78, "P:over=x N:n{w12:0x10000000}", "PN",
     [](Sentence& s) { EXPECT_EQ(tran(s, 1), ""); }},
    {"50 role by semantic bits", 79, "P:p{s0x800} N:n{s0x80000000}", "PN",
     [](Sentence& s) { EXPECT_EQ(s.at(1)->role, 0x9F); }},
    {"50 cat0 B", 79, "P:p N:n{s0x80000000}", "PN",
     [](Sentence& s) {
         // With L's cat0 forced to B, the preposition takes case 8 and mark l, and its class
         // letters stay PN.
         EXPECT_EQ(s.at(1)->cases, 8);
         EXPECT_EQ(s.at(1)->mark, 'l');
     },
     [](Sentence& s) { s.at(1)->cat0 = 'B'; }},
    {"52 noun as adjective", 83, "N:n{f167} & A:a V:v", "A&AV"},
    {"55 i after a link", 101, "A:a N:n{n1}", "iN", nullptr,
     [](Sentence& s) { s.at(1)->link_flags = 1; }},
    {"61 template", 105, "P:p i:i{w24:0x400000}", "PA"},
    {"61 nothing", 105, "P:p i:i", "Pi"},
    {"64 bit", 107, "Q:q N:n V:v", "QNV",
     [](Sentence& s) { EXPECT_TRUE(s.at(3)->gram_en.w24 & 0x40); }},
    {"66 template before a singular", 91, "D:most A:a N:n", "aAN"},
    {"66 nothing before a plural", 91, "D:most A:a N:n{n1}", "DAN"},
};

// Each row runs through the final table with the pass-1 final action set.
TEST(GrammarPass1Final, CodedActions) {
    grammartest::run_cases(grammar1_final_rules, grammar::pass1_final_actions(), kFinalRows);
}

// One setup for code 24: A's class and bits, then L's w36, cat0 and mark, followed by the results
// expected on both words.
struct CaseRow {
    const char* name;
    const char* a_class;  // "A" or "d" or "N"
    // Holds A's letter in bits 15..22 together with at most the case bits 29, 30 and 31, which the
    // rows read as genitive, dative and accusative.
    uint32_t a_w36;
    // Holds the link number from bit 2 upwards. With no case bit in a_w36, a low value of 1 gives
    // instrumental and 2 gives prepositional.
    uint32_t a_w40;
    uint32_t l_w36;
    unsigned char l_cat0;
    // Any negative value leaves L's mark as the sentence built it; a value of 0 or more is written
    // over it.
    int l_mark;
    const char* tran_after;
    uint8_t role;
    uint8_t cases;
    unsigned char a_class_after;
    int l_tf;
};

// Code 24, rules 68 "[Ad]<Dw>P" and 69 "N<w>P": the governed case by A's letter, case bit
// and link number.
TEST(GrammarPass1Final, Code24GovernedCaseByLetterCaseBitAndLinkNumber) {
    // For example, letter 0xA5 becomes 0x528000.
    const uint32_t l5 = letter_bits(0xA5);
    // The cases 0x02, 0x04, 0x08, 0x10 and 0x20 pair with roles 0x90, 0x84, 0x82, 0x92 and 0x8F.
    // In the first-bit row, bits 30 and 31 together give dative, so bit 30 is read before bit 31.
    // Rows with role 0 leave the text p and A's class unchanged.
    const CaseRow rows[] = {
        {"genitive, link 2", "d", l5 | (1u << 29), 2u << 2, l5, 'P', -1, "from", 0x90, 0x02, 'A',
         0},
        {"genitive, link 5", "A", l5 | (1u << 29), 5u << 2, l5, 'P', -1, "with the help of", 0x90,
         0x02, 'A', 0},
        {"dative, link 3 has no text", "A", l5 | (1u << 30), 3u << 2, l5, 'P', -1, "", 0x84, 0x04,
         'A', 0},
        {"accusative, link 3", "A", l5 | (1u << 31), 3u << 2, l5, 'P', -1, "hinten", 0x82, 0x08,
         'A', 0},
        {"instrumental, link 1", "A", l5, 1u << 2 | 1u, l5, 'P', -1, "with", 0x92, 0x10, 'A', 0},
        {"prepositional, link 4", "A", l5, 4u << 2 | 2u, l5, 'P', -1, "aut", 0x8F, 0x20, 'A', 0},
        {"first bit decides", "A", l5 | (1u << 30) | (1u << 31), 1u << 2, l5, 'P', -1, "to", 0x84,
         0x04, 'A', 0},
        {"letter 0xA0 with a B word", "A", letter_bits(0xA0) | (1u << 29), 1u << 2, 0, 'B', -1,
         "for", 0x90, 0x02, 'A', 0},
        {"letters differ", "A", l5 | (1u << 29), 1u << 2, letter_bits(0xA6), 'P', -1, "p", 0, 0,
         'A', 0},
        {"letter 0xAA is outside", "A", letter_bits(0xAA) | (1u << 29), 1u << 2, letter_bits(0xAA),
         'P', -1, "p", 0, 0, 'A', 0},
        {"split translation", "d", l5 | (1u << 29), 1u << 2, l5, 'P', 'w', "p", 0, 0, 'd', 0},
        {"noun before the preposition gets tf", "N", l5 | (1u << 29), 1u << 2, l5, 'P', -1, "for",
         0x90, 0x02, 'N', 1},
    };
    for (const CaseRow& r : rows) {
        SCOPED_TRACE(r.name);
        // L's translation starts as p, so any row that expects p afterwards shows that the code
        // did not act.
        Sentence s(std::string(r.a_class) + ":a P:p=p");
        in_word* a = s.at(1);
        in_word* l = s.at(2);
        a->gram_en.w36 = r.a_w36;
        a->gram_en.w40 = r.a_w40;
        l->gram_en.w36 = r.l_w36;
        l->cat0 = r.l_cat0;
        if (r.l_mark >= 0) l->mark = static_cast<uint8_t>(r.l_mark);
        // A noun is matched by rule 69 "N<w>P", which shares the code.
        const int rule = r.a_class[0] == 'N' ? 69 : 68;
        // Runs only the chosen rule of the final table on this sentence.
        grammartest::run_row(grammar1_final_rules, rule, grammar::pass1_final_actions(), s);
        EXPECT_EQ(tran(s, 2), r.tran_after);
        EXPECT_EQ(s.at(1)->role, r.role);
        EXPECT_EQ(s.at(2)->cases, r.cases);
        EXPECT_EQ(s.at(1)->cat, r.a_class_after);
        EXPECT_EQ(s.at(2)->tf, r.l_tf);
        // Only when a role was set is L expected to carry mark P; rows with role 0 do not check
        // the mark.
        if (r.role != 0) {
            EXPECT_EQ(s.at(2)->mark, 'P');
        }
    }
}

struct RoleRow {
    const char* name;
    const char* sentence;
    uint8_t role;
    int tense;
};

// Code 45, rule 73 "P<{}TAOdDIHi-()>N": the first test that holds sets the role.
TEST(GrammarPass1Final, Code45FirstHoldingTestSetsTheRole) {
    // The rows follow the order of the tests. First comes w12 bit 28 on both words, which gives
    // role 0x92 and tense 1 unless P's translation is split by mark w. Next is sem bit 12 on both,
    // giving role 1 as a character. Then come P's letter in w36 bits 15..22 together with a
    // condition on N.
    const RoleRow rows[] = {
        {"both w12 bit 28", "P:p{w12:0x10000000} N:n{w12:0x10000000}", 0x92, 1},
        {"both w12 bit 28 but split", "P:p{w12:0x10000000,Mw} N:n{w12:0x10000000}", 0, 0},
        {"both sem 12", "P:p{s0x1000} N:n{s0x1000}", '1', 0},
        {"letter 0xA8 and sem 18", "P:p{w36:0x540000} N:n{s0x40000}", 0x8C, 0},
        {"letter 0xA3 and link flag 0", "P:p{w36:0x518000} N:n", 0x8C, 0},
        {"letter 0xA7 and w12 bit 29", "P:p{w36:0x538000} N:n{w12:0x20000000}", 0x8C, 0},
        {"letter 0xA7 and sem 18 only", "P:p{w36:0x538000} N:n{s0x40000}", 0, 0},
        {"nothing", "P:p N:n", 0, 0},
    };
    for (const RoleRow& r : rows) {
        SCOPED_TRACE(r.name);
        Sentence s(r.sentence);
        // The link flag is set only for the row whose name contains link flag, so renaming that
        // row changes what it tests.
        if (std::string(r.name).find("link flag") != std::string::npos) s.at(2)->link_flags = 1;
        grammartest::run_row(grammar1_final_rules, 73, grammar::pass1_final_actions(), s);
        EXPECT_EQ(s.at(1)->role, r.role);
        EXPECT_EQ(s.at(1)->tense, r.tense);
    }
}

// The second argument tells final45_fourth_test whether semantic bits decide. Sem bit 18 passes
// only with true, and w12 bit 29 passes only with false. This program passes false, which is why
// in the rule 73 rows the 0xA7 row with sem bit 18 alone gets no role while the row with w12 bit
// 29 gets 0x8C.
TEST(GrammarPass1Final, Code45FourthTestOfEitherProgram) {
    EXPECT_FALSE(program_variant().grammar_role_by_sem);
    Sentence s("N:a N:b");
    in_word* w = s.at(1);
    w->sem = 1u << 18;
    EXPECT_TRUE(grammar::final45_fourth_test(*w, true));
    EXPECT_FALSE(grammar::final45_fourth_test(*w, false));
    w->sem = 0;
    w->gram_en.w12 = 1u << 29;
    EXPECT_FALSE(grammar::final45_fourth_test(*w, true));
    EXPECT_TRUE(grammar::final45_fourth_test(*w, false));
}

}  // namespace
