// Grammar pass 1: the coded actions of its word table, the code maps of all
// grammar tables, and the pass as a whole.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <span>
#include <string>

#include "parser/grammar_tables.h"
#include "tests/parser/grammar_pass_rig.h"

namespace {

using fwtest::Sentence;
using grammartest::RowCase;
using grammartest::tran;

// ---- code maps ----

struct MapCase {
    // Label printed through SCOPED_TRACE so a failure names the table it came from.
    const char* name;
    const ParseRule* rules;
    // Code-to-action pairs that the table is walked with; each pair is checked for a repeated
    // code, for a code no row uses, and for a null action.
    std::span<const CodedActionEntry> actions;
    std::set<int> plain_codes;  // codes that act as code 0
};

// Every code a table uses has an action or is one of the codes that act as
// code 0; every action is reached by some row; no code is mapped twice.
TEST(GrammarCodeMaps, EveryUsedCodeHasItsActionAndNoActionIsStray) {
    // Each entry pairs a rule table with the action list it runs with; plain_codes names codes
    // that rows carry but that must have no action of their own.
    const MapCase cases[] = {
        {"pass 1 words", grammar1_rules, grammar::pass1_word_actions(), {22, 27}},
        // Code 39 of the group table (rules 86 to 88) is given no action.
        {"pass 1 groups", grammar1_group_rules, grammar::pass1_group_actions(), {39}},
        {"pass 1 final", grammar1_final_rules, grammar::pass1_final_actions(), {19, 22, 51}},
        {"pass 3 words", grammar3_rules, grammar::pass3_word_actions(), {}},
        {"pass 3 segments", grammar3_segment_rules, grammar::pass3_segment_actions(), {47, 63, 79}},
    };
    for (const MapCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<int> used;
        // A rule table ends at the first row whose pattern is null; every row before it
        // contributes its code, except code 0, which never needs an action.
        for (const ParseRule* r = c.rules; r->pattern != nullptr; ++r)
            if (r->op != 0) used.insert(r->op);
        std::set<int> mapped;
        for (const CodedActionEntry& e : c.actions) {
            // insert reports false in .second when the code is already in the set, so a code
            // listed twice in the action list fails here.
            EXPECT_TRUE(mapped.insert(e.code).second) << "code " << int(e.code) << " twice";
            EXPECT_TRUE(used.count(e.code)) << "code " << int(e.code) << " used by no row";
            EXPECT_NE(e.action, nullptr);
        }
        for (int code : used) {
            const bool plain = c.plain_codes.count(code) != 0;
            // A used code must be mapped exactly when it is not plain: a plain code that has an
            // action fails, and so does an ordinary code without one.
            EXPECT_NE(mapped.count(code) != 0, plain) << "code " << code;
        }
    }
}

// ---- the word table's actions ----

const RowCase kWordRows[] = {
    {"1 joins the commas around a name that asks for it", 1, ", N:x{w16:0x2000400} , T:the", ",N,T",
     [](Sentence& s) {
         // Entries 1 and 3 are the two commas, and '=' in spacing is what the test takes as
         // joined; w16 0x2000400 carries the bit that the next row's 0x400 lacks.
         EXPECT_EQ(s.at(1)->spacing, '=');
         EXPECT_EQ(s.at(3)->spacing, '=');
     }},
    {"1 leaves the commas without the second bit", 1, ", N:x{w16:0x400} , T:the", ",N,T",
     [](Sentence& s) { EXPECT_NE(s.at(1)->spacing, '='); }},
    {"2 G with w32 bit 8 before a word becomes A", 76, "T:the G:running{w32:0x100} N:x", "TAN"},
    {"2 G with w32 bit 8 before the end becomes N", 76, "T:the G:running{w32:0x100}", "TN"},
    {"2 G with w28 bit 30 stays", 76, "T:the G:running{w28:0x40000000} N:x", "TGN"},
    {"3 template for a plain verb", 109, "V:v G:g", "VN"},
    {"3 nothing for a verb with w32 bit 2", 109, "V:v{w32:0x4} G:g", "VG"},
    {"4 both commas joined", 2, "N:a , D:d ,", "N,D,",
     [](Sentence& s) {
         // Entries 2 and 4 are the commas on either side of D.
         EXPECT_EQ(s.at(2)->spacing, '=');
         EXPECT_EQ(s.at(4)->spacing, '=');
     }},
    {"5 template unless cat0 s", 111, "G:g J:j", "NJ"},
    {"5 cat0 s keeps the classes", 111, "G:g J:j", "GJ", nullptr,
     [](Sentence& s) { s.at(2)->cat0 = 's'; }},
    // The writer's article stays before a noun read as plural.
    {"6 article a before a plural stays", 112, "T:a=a N:series{n1}", "TN",
     [](Sentence& s) { EXPECT_EQ(tran(s, 1), "a"); }},
    {"6 article a before a plural form stays", 112, "T:a=a N:strings{n1,lstring} P:of", "TNP",
     [](Sentence& s) { EXPECT_EQ(tran(s, 1), "a"); }},
    {"6 article a before a singular stays", 112, "T:a=a N:cat", "TN",
     [](Sentence& s) { EXPECT_EQ(tran(s, 1), "a"); }},
    {"6 another article stays", 112, "T:an=an N:cats{n1}", "TN",
     [](Sentence& s) { EXPECT_EQ(tran(s, 1), "an"); }},
    {"7 tense 1 gives E", 26, "h:x{t1} ,", "E,"},
    {"7 tense 0 stays", 26, "h:x ,", "h,"},
    {"8 plural: preposition and noun", 78, "B:b Z:z{n1}", "PN"},
    {"8 singular: verb", 78, "B:b Z:z", "BV"},
    {"9 the B is deleted", 14, "Y:y B:b V:v", "UV"},
    {"10 after a preposition L gets cat0 K", 27, "P:p A:a", "PA",
     [](Sentence& s) { EXPECT_EQ(s.at(2)->cat0, 'K'); }},
    {"12 Z with Z and N in its text becomes N", 29, "P:p Z:z=ZN", "PN"},
    {"12 Z with only Z stays", 29, "P:p Z:z=Z", "PZ"},
    {"13 template when the noun is plural", 3, "I:i N:n Z:z{n1}", "INN"},
    {"13 nothing when the word after A is plural", 3, "I:i N:n{n1} Z:z{n1}", "INZ"},
    {"14 Z becomes V", 30, "N:n Z:z=ZN", "NV"},
    {"15 l and s around an adjective with w32 bit 15", 84, "N:n A:a{w32:0x8000} B:b V:v", "NlsV"},
    {"15 no bit, no change", 84, "N:n A:a B:b V:v", "NABV"},
    {"16 semantic bit 6 carried to L", 62, "X:x{s0x40} , S:s X:y", "X,SX",
     [](Sentence& s) { EXPECT_TRUE(s.at(4)->sem & 0x40); }},
    {"18 adverb before an infinitive", 83, "X:x{p1,n1} A:a{w32:0x9000} B:b V:v", "XDBV",
     [](Sentence& s) {
         // Entry 4 is the verb V; person 1 and number 1 come from X's {p1,n1}, and tense 2 with tf
         // 1 are set by the action.
         in_word* l = s.at(4);
         EXPECT_EQ(l->tense, 2);
         EXPECT_EQ(l->tf, 1);
         EXPECT_EQ(l->person, 1);
         EXPECT_EQ(l->number, 1);
     }},
    {"18 person 0 counts as 3", 83, "X:x A:a{w32:0x9000} B:b V:v", "XDBV",
     [](Sentence& s) { EXPECT_EQ(s.at(4)->person, 3); }},
    {"20 does nothing", 31, "X:x V:v", "XV"},
    {"22 acts as a rule without template", 32, "N:n F:f", "NF"},
    {"23 w4 bit 7 gives L cat0 V", 33, "N:a{w4:0x80} N:b", "NN",
     [](Sentence& s) { EXPECT_EQ(s.at(2)->cat0, 'V'); }},
    {"24 after i: first person singular", 34, "N:I V:am{n1}", "NV",
     [](Sentence& s) {
         // Entry 2 is written singular (number 0) even though the sentence gave it n1, because the
         // word before it is I.
         EXPECT_EQ(s.at(2)->person, 1);
         EXPECT_EQ(s.at(2)->number, 0);
     }},
    {"25 after does: third person", 36, "N:does V:go", "NV",
     [](Sentence& s) { EXPECT_EQ(s.at(2)->person, 3); }},
    {"26 verb and M exchanged", 88, "Y:y M:m E:e", "YVM",
     [](Sentence& s) {
         // After the exchange, entry 2 holds class V but keeps cat0 'E', and its w24 bit 10
         // (0x400) is set.
         EXPECT_EQ(s.at(2)->cat0, 'E');
         EXPECT_TRUE(s.at(2)->gram_en.w24 & 0x400);
     }},
    {"26 nothing when Y has a person", 88, "Y:y{p3} M:m E:e", "YME"},
    {"28 r and x", 115, "R:r X:x _:u", "rx_"},
    {"30 after we: first person plural", 38, "N:we V:are", "NV",
     [](Sentence& s) { EXPECT_EQ(s.at(2)->number, 1); }},
    {"32 a participle by its bit", 137, "E:e{w24:0x200} P:by", "eP"},
    {"32 nothing without a reason", 137, "E:e P:by", "EP"},
    {"33 E with w32 bit 1 becomes a verb", 98, "p:as E:e{w32:0x2} ,", "pV,",
     [](Sentence& s) {
         // h_flag is set on the 'as' at entry 1, and the E at entry 2, now a verb, gets m_code 1
         // and person 3.
         EXPECT_EQ(s.at(1)->h_flag, 1);
         EXPECT_EQ(s.at(2)->m_code, 1);
         EXPECT_EQ(s.at(2)->person, 3);
     }},
    {"33 otherwise a participle", 98, "p:as E:e ,", "pe,",
     [](Sentence& s) {
         // Without w32 bit 1, entry 2 stays a participle 'e' with tf and v_flag set to 1.
         EXPECT_EQ(s.at(2)->tf, 1);
         EXPECT_EQ(s.at(2)->v_flag, 1);
     }},
    {"34 P gets h_flag", 100, "J:j E:e , A:a P:p", "JE,AP",
     [](Sentence& s) { EXPECT_EQ(s.at(4)->h_flag, 1); }},
    {"35 first E becomes e", 103, ", E:e P:as", ",eP"},
    {"37 template and m_code bit", 64, "Y:y{w24:0x2000} U:u", "U",
     [](Sentence& s) { EXPECT_EQ(s.at(1)->m_code & 2, 2); }},
    {"39 G after a verb with w32 bit 2", 117, "V:v{w32:0x4} G:g", "Vg"},
    {"42 a name gets its capital", 40, "N:london{w32:0x1000000}", "N",
     [](Sentence& s) { EXPECT_STREQ(s.at(1)->text, "London"); }},
    {"42 another noun keeps its text", 40, "N:london", "N",
     [](Sentence& s) { EXPECT_STREQ(s.at(1)->text, "london"); }},
    {"42 a person noun keeps its small letter", 40, "N:child{w4:0x400}", "N",
     [](Sentence& s) { EXPECT_STREQ(s.at(1)->text, "child"); }},
    {"42 a person's name gets its capital", 40, "N:mary{w4:0x400,w16:0x400}", "N",
     [](Sentence& s) { EXPECT_STREQ(s.at(1)->text, "Mary"); }},
    {"42 the person letter makes a noun, not a capital", 40, "N:one{w4:0x400} N:issue", "NN",
     [](Sentence& s) { EXPECT_STREQ(s.at(1)->text, "one"); }},
    {"43 g after a noun with w32 bit 9", 116, "V:v N:n{w32:0x200} G:g", "VNg"},
    {"44 plural carried", 41, "N:n{n1} V:v", "NV",
     [](Sentence& s) { EXPECT_EQ(s.at(2)->number, 1); }},
    {"45 v_flag and template", 119, "N:n G:g P:with", "NFP",
     [](Sentence& s) { EXPECT_EQ(s.at(2)->v_flag, 1); }},
    {"47 has becomes an auxiliary", 66, "x:x{w24:0x2000} X:has B:b", "xUB",
     [](Sentence& s) {
         // The X entry's translation becomes "have" and bit 1 of its m_code is set.
         EXPECT_EQ(tran(s, 2), "have");
         EXPECT_EQ(s.at(2)->m_code & 2, 2);
     }},
    {"47 with semantic bit 6 only the tense", 66, "x:x X:has{s0x40} B:b", "xXB",
     [](Sentence& s) { EXPECT_EQ(s.at(2)->tense, 2); }},
    {"48 after i", 42, "N:i X:x{n1}", "NX", [](Sentence& s) { EXPECT_EQ(s.at(2)->person, 1); }},
    {"49 after she", 44, "N:she X:x{n1}", "NX",
     [](Sentence& s) {
         // Person 3 with number 0 is written even though X had n1, so the pronoun decides the
         // number.
         EXPECT_EQ(s.at(2)->person, 3);
         EXPECT_EQ(s.at(2)->number, 0);
     }},
    {"50 after they", 48, "N:they X:x", "NX", [](Sentence& s) { EXPECT_EQ(s.at(2)->number, 1); }},
    {"51 to before a verb disappears", 49, "P:to U:u V:v", "UV"},
    // Code 54 shares the action of code 44.
    {"54 plural carried over a gap", 51, "N:n{n1} D:d N:m", "NDN",
     [](Sentence& s) { EXPECT_EQ(s.at(3)->number, 1); }},
    {"54 singular carries nothing", 51, "N:n D:d N:m{n1}", "NDN",
     [](Sentence& s) { EXPECT_EQ(s.at(3)->number, 1); }},
    {"53 L cat0 F", 50, "N:n X:x Z:z{w4:0x40000}", "NXZ",
     [](Sentence& s) { EXPECT_EQ(s.at(3)->cat0, 'F'); }},
    {"53 not after did", 50, "N:n X:did Z:z{w4:0x40000}", "NXZ",
     [](Sentence& s) { EXPECT_EQ(s.at(3)->cat0, 'Z'); }},
    {"57 adjective by its text", 53, "N:n=A N:m", "AN"},
    {"58 person carried", 54, "N:n{p3} V:v{p1}", "NV",
     [](Sentence& s) { EXPECT_EQ(s.at(2)->person, 3); }},
    {"59 more disappears", 55, "D:more A:a", "A"},
    {"59 most before a superlative", 55, "D:most A:big{w20:0x800000}", "A"},
    {"59 most otherwise stays", 55, "D:most A:big", "DA"},
    {"60 singular carried", 56, "N:n N:m{n1}", "NN",
     [](Sentence& s) { EXPECT_EQ(s.at(2)->number, 0); }},
    {"61 plural carried back", 57, "X:x N:n{n1}", "XN",
     [](Sentence& s) { EXPECT_EQ(s.at(1)->number, 1); }},
    {"62 never after i", 58, "N:I Y:have=have", "NY",
     [](Sentence& s) { EXPECT_EQ(tran(s, 2), "have"); }},
    {"64 of makes L singular", 59, "N:n{n1} P:of N:m{n1}", "NPN",
     [](Sentence& s) { EXPECT_EQ(s.at(3)->number, 0); }},
};

// The first set of tests from kWordRows.
TEST(GrammarPass1Words, CodedActions) {
    // run_cases applies each RowCase's rule to its sentence, compares the class string, and runs
    // the optional check; a sixth field, when given, prepares the sentence before the rule runs.
    grammartest::run_cases(grammar1_rules, grammar::pass1_word_actions(), kWordRows);
}

// Codes 55, 62, 65 and 66 write the verb after a noun in that noun's
// number only when the noun is plainly the subject, with the number the
// writer gave it; agreement the writer made with another subject stays.
TEST(GrammarPass1Words, AgreementIsWrittenOnlyFromASoundSubject) {
    // A small case type is used here because the check is always the same: the verb's translation
    // after the row has run.
    struct Case {
        const char* name;
        int rule;
        const char* sentence;
        const char* verb_after;
        // Optional step that edits the sentence before the row runs, for example giving entry 1
        // cat_en 'G' or 'Q'.
        void (*prepare)(Sentence&) = nullptr;
    } cases[] = {
        // The subject opens the sentence, or a clause after ';' or ':'.
        {"55 singular subject", 52, "T:a N:dog X:are=are", "is"},
        {"66 singular subject", 61, "T:this A:old N:dog X:are=are", "is"},
        {"65 plural subject", 60, "T:the N:trees{n1,ltree} X:is=is", "are"},
        {"62 singular subject", 58, "T:every N:dog Y:have=have", "has"},
        {"62 plural subject", 58, "N:dogs{n1,ldog} Y:has=has", "have"},
        {"after a semicolon", 61, "N:x ; L:each N:dog X:are=are", "is"},
        {"after an opening quote", 52, "\" T:a N:dog X:are=are", "is"},
        // The noun before the verb is not its subject.
        {"of-phrase", 52, "N:parts{n1,lpart} P:of T:the N:wall X:are=are", "are"},
        {"prepositional phrase", 60, "N:distance P:between T:the N:villages{n1,lvillage} X:is=is",
         "is"},
        {"relative clause", 60, "N:man Q:who V:keeps G:stealing N:mopeds{n1,lmoped} X:is=is", "is"},
        {"coordination", 52, "N:space C:and N:time X:are=are", "are"},
        {"after a comma", 60, "N:hand , N:seconds{n1,lsecond} X:is=is", "is"},
        {"after a verb form", 60, "A:building N:translators{n1,ltranslator} X:is=is", "is",
         [](Sentence& s) { s.at(1)->cat_en = 'G'; }},
        {"inverted question", 52, "N:why X:are=are T:the N:shops{n1,lshop}", "are",
         [](Sentence& s) { s.at(1)->cat_en = 'Q'; }},
        {"pronoun", 61, "S:you X:are=are", "are"},
        // The number as written is unsure.
        {"collective noun", 61, "T:a I:second N:category{w16:0x10080} X:are=are", "are"},
        {"singular form without a determiner asking for one", 61, "T:the N:fish X:are=are", "are"},
        {"possessive asks for no number", 61, "R:my N:dog X:are=are", "are"},
        {"plural form given the number of a possessive", 61, "R:my N:feet{lfoot} X:are=are", "are"},
        {"noun in s that is its own word", 60, "T:no N:news{n1} X:is=is", "is"},
        {"abbreviation", 60, "T:the N:CONS{n1,lcon} X:is=is", "is"},
        {"name", 60, "T:the N:Oilers{n1,loiler} X:is=is", "is"},
        {"capital at the start", 60, "N:Wales{n1,lwale} X:is=is", "is"},
        {"article that asks for one", 60, "T:a N:strings{n1,lstring} X:is=is", "is"},
        {"measure", 60, "H:six N:miles{n1,lmile} X:is=is", "is"},
    };
    // Every case runs the given rule of grammar1_rules, with the pass 1 word actions, on a freshly
    // built sentence.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sentence s(c.sentence);
        // The prepare step runs before the row, so the action sees the changed cat_en.
        if (c.prepare != nullptr) c.prepare(s);
        grammartest::run_row(grammar1_rules, c.rule, grammar::pass1_word_actions(), s);
        int verb = 1;
        while (s.at(verb)->cat != 'X' && s.at(verb)->cat != 'Y') ++verb;
        // "is"/"are" and "has"/"have" show whether the action rewrote the verb or left the
        // writer's form.
        EXPECT_EQ(tran(s, verb), c.verb_after);
    }
}

// An action that changes nothing a rebuild reads may keep the array only
// when it was current: after a template row changed a class (no rebuild
// follows a template that blanks nothing), the action's rebuild still
// settles the word ('u' -> 'V' leaves cat0 'u', which the rebuild turns
// into 'V', with group_cat 'V').  Then, with the array current, the same
// action keeps it and the word stays as the rebuild left it.
TEST(GrammarPass1Words, ActionsThatChangeNothingStillRebuildAfterATemplate) {
    // Each case names an action list and a code in it whose action changes nothing that a rebuild
    // reads.
    struct Case {
        const char* name;
        std::span<const CodedActionEntry> actions;
        uint8_t code;
    } cases[] = {
        {"pass 1, 6", grammar::pass1_word_actions(), 6},
        {"pass 1, 12", grammar::pass1_word_actions(), 12},
        {"pass 1, 14", grammar::pass1_word_actions(), 14},
        {"pass 1, 24", grammar::pass1_word_actions(), 24},
        {"pass 1, 42", grammar::pass1_word_actions(), 42},
        {"pass 1, 44", grammar::pass1_word_actions(), 44},
        {"pass 1, 55", grammar::pass1_word_actions(), 55},
        {"pass 1, 57", grammar::pass1_word_actions(), 57},
        {"pass 1, 58", grammar::pass1_word_actions(), 58},
        {"pass 1, 60", grammar::pass1_word_actions(), 60},
        {"pass 1, 61", grammar::pass1_word_actions(), 61},
        {"pass 1, 65", grammar::pass1_word_actions(), 65},
        {"pass 1, 66", grammar::pass1_word_actions(), 66},
        {"pass 3, 18", grammar::pass3_word_actions(), 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Entry 1 has class 'u' and entry 2 is a noun, so the first row below matches "uN".
        Sentence s("u:w N:n");
        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        // The first row (code 0) rewrites 'u' through its template; the second matches the
        // resulting "VN" and runs the action under test.
        const ParseRule rows[] = {{"uN", "V.", 0}, {"VN", nullptr, c.code}, {nullptr, nullptr, 0}};
        // The walk starts at word 1, and both rows are tried in order within one walk.
        WalkRuleTable(rig.parser, RuleTable{rows, c.actions}, 1);
        in_word* w = s.at(1);
        // cat, cat0 and group_cat all read 'V' only if the action's rebuild settled the word after
        // the template.
        EXPECT_EQ(w->cat, 'V');
        EXPECT_EQ(w->cat0, 'V');
        EXPECT_EQ(w->group_cat, 'V');
        // The class array holds the two word classes between '*' marks at both ends.
        EXPECT_EQ(std::string(rig.parser.classes), "*VN*");

        // The array is current now: the action keeps it as it stands.
        const ParseRule again[] = {{"VN", nullptr, c.code}, {nullptr, nullptr, 0}};
        // The pointer held in slot 1 is kept so that the walk below can be shown to leave the
        // array as it stood.
        in_word* const before = rig.parser.words[1];
        // Only the "VN" row is walked, and the array is already current.
        WalkRuleTable(rig.parser, RuleTable{again, c.actions}, 1);
        EXPECT_EQ(rig.parser.words[1], before);
        EXPECT_EQ(w->cat0, 'V');
        EXPECT_EQ(std::string(rig.parser.classes), "*VN*");
    }
}

// Steps that go back to j + 1 let the rule act on overlapping matches.
TEST(GrammarPass1Words, NextStartAtJPlusOneReachesOverlappingMatches) {
    // Rule 33 "[ZN]<Dd>[ZN]" (code 23): N N N matches at 1-2 and again at 2-3.
    Sentence s("N:a{w4:0x80} N:b{w4:0x80} N:c");
    // run_row returns the class string after the row; the classes stay "NNN" and only cat0
    // changes.
    EXPECT_EQ(grammartest::run_row(grammar1_rules, 33, grammar::pass1_word_actions(), s), "NNN");
    // Both entry 2 (match at 1-2) and entry 3 (match at 2-3) get cat0 'V'; the second result shows
    // the walk went back and matched again from entry 2.
    EXPECT_EQ(s.at(2)->cat0, 'V');
    EXPECT_EQ(s.at(3)->cat0, 'V');
}

// A translation text longer than the buffer is never written past it, and
// a `tran` that points elsewhere is brought back into the word's buffer.
TEST(GrammarTextWrites, TranslationStaysInItsBuffer) {
    Sentence s("N:n");
    in_word* w = s.at(1);
    const std::string long_text(400, 'x');
    // A 400-character text is written into a buffer of kTranBufSize bytes.
    grammar::set_tran(*w, long_text.c_str());
    // Kept text is kTranBufSize - 1 characters, leaving the last byte for the end byte.
    EXPECT_EQ(std::string(w->tran).size(), static_cast<size_t>(kTranBufSize - 1));

    // A buffer outside the word, used to show that set_tran does not write through a tran pointing
    // away from tranbuf.
    char outside[8] = "abc";
    w->tran = outside;
    grammar::set_tran(*w, "the");
    // set_tran points tran back at tranbuf before writing, and the outside buffer still reads
    // "abc".
    EXPECT_EQ(w->tran, w->tranbuf);
    EXPECT_STREQ(outside, "abc");
    EXPECT_STREQ(w->tran, "the");

    // tran starts three bytes before the end of tranbuf, so there is room for only two characters
    // and an end byte.
    w->tran = w->tranbuf + kTranBufSize - 3;
    grammar::set_tran(*w, "have");
    // "have" is cut to its first two characters: 3 bytes left, minus 1 for the end byte.
    EXPECT_STREQ(w->tran, "ha");
}

// ---- the pass as a whole ----

TEST(GrammarPass1, OnlyAQuestionGoesThroughTheQuestionTransformAndItChangesNothing) {
    // The sentence ends in '?' both times, but the parser's terminator is set to '.' and then to
    // '?'.
    for (char term : {'.', '?'}) {
        SCOPED_TRACE(term);
        Sentence s("N:cats{n1} V:sit ?");
        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        rig.parser.terminator = term;
        // QuestionTransform returns 0 for both terminators.
        EXPECT_EQ(rig.parser.QuestionTransform(), 0);
        EXPECT_EQ(rig.parser.GrammarPass1(), 1);
        // The inner classes stay "NV?" after the pass with either terminator.
        EXPECT_EQ(grammartest::inner_classes(s.queue()), "NV?");
    }
}

// The pass must return 1, leave every text as it was, and clear head on every entry.
TEST(GrammarPass1, WordsOfEveryGroupComeBackInOrderForTheFinalTable) {
    Sentence s("T:the A:big N:dog V:barks P:at T:the N:cat .");
    const std::string texts_before = s.texts();
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    EXPECT_EQ(rig.parser.GrammarPass1(), 1);
    EXPECT_EQ(s.texts(), texts_before);
    // Starts at 0, so the end entries of the queue are checked too.
    for (int i = 0; i < s.size(); ++i) EXPECT_EQ(s.at(i)->head, nullptr) << i;
    // The parser's word count must match the sentence size, end entries included.
    EXPECT_EQ(rig.parser.word_count, s.size());
}

}  // namespace
