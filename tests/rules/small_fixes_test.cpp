// Capitalised names, brackets and small class fixes (table A): each code on
// small sentences, with the classes, fields and the walk's ending after it.
#include <gtest/gtest.h>

#include <string>

#include "rules/morvel/corrections_c.h"
#include "rules/morvel/rule_tables.h"
#include "tests/rules/action_case.h"

using actiontest::ActionCase;

namespace {

using namespace actiontest::endings;

// Queue position 0 is the start bracket '*', the last the end bracket.  A
// setup "k.cat=X" changes a class behind the class string's back: the class
// string then shows whether the action rebuilt the array.  \x89 is the name
// class.
const ActionCase kCases[] = {
    {"number before a capital near the start", 77, "H:5 N:Paris", 1, 2, "", "*;N*", "*;N*", "",
     kAfter},
    {"start position 4 still counts", 77, "N:a N:b N:c H:5 N:Paris", 4, 5, "", "*NNN;N*", "*NNN;N*",
     "", kAfter},
    {"start position 5 is too late", 77, "N:a N:b N:c N:d H:5 N:Paris", 5, 6, "1.cat=X", "*XNNNHN*",
     "*NNNNHN*", "", kAfter},
    {"small letter: nothing", 77, "H:5 N:paris", 1, 2, "", "*HN*", "*HN*", "", kAfter},

    {"split part with w24.22: noun", 79, "x:a D:very Z:thing", 1, 3, "1.mark=w 1.w24=0x400000",
     "*xDN*", "*xDN*", "", kAfter},
    {"split part without w24.22: verb", 79, "x:a D:very Z:thing", 1, 3, "1.mark=w", "*xDV*",
     "*xDV*", "", kAfter},
    {"w24.22 without the split mark: verb", 79, "x:a Z:thing", 1, 2, "1.w24=0x400000", "*xV*",
     "*xV*", "", kAfter},

    {"paired link letters", 80, "V:go{w28:0x200000,w36:0x520000} N:x P:by{w36:0x520000} G:going", 1,
     4, "", "*VNbV*", "*VNbV*", "1.role=0xA1", kAfter},
    {"P with another link letter", 80,
     "V:go{w28:0x200000,w36:0x520000} P:by{w36:0x500000} G:going A:x", 1, 3, "4.cat=X", "*VPGX*",
     "*VPGA*", "1.role=0", kAfter},
    {"F without w28.21", 80, "V:go{w36:0x520000} P:by{w36:0x520000} G:going", 1, 3, "", "*VPG*",
     "*VPG*", "1.role=0", kAfter},

    {"preposition, adverb, -ing", 83, "P:by D:now G:going", 1, 3, "", "*BDV*", "*BDV*", "", kAfter},

    {"book(s)", 85, "N:book ( #:s )", 2, 4, "3.state=0", "*N{=}*", "*N{=}*", "1.tf=1 3.state=3",
     kAfter},
    {"a Z word before (s) becomes a noun", 85, "Z:book ( #:S )", 2, 4, "", "*N{=}*", "*N{=}*",
     "1.tf=1", kAfter},
    {"plural before (s): a name inside", 85, "N:books{n1} ( #:s )", 2, 4, "", "*N{\x89}*",
     "*N{\x89}*", "1.tf=0", kAfter},
    {"a verb before (s)", 85, "V:look ( #:s )", 2, 4, "", "*V{\x89}*", "*V{\x89}*", "1.tf=0",
     kAfter},
    {"any other word between brackets", 85, "N:book ( #:Smith )", 2, 4, "", "*N{\x89}*",
     "*N{\x89}*", "1.tf=0", kAfter},

    {"capitalised unknown word", 86, "?:Paris", 1, 1, "", "*\x89*", "*\x89*",
     "1.state=0 1.cat0=? 1.w32=0x1000000", kNext},
    {"capitalised untranslated word", 86, "#:Xyz", 1, 1, "", "*\x89*", "*\x89*",
     "1.state=0 1.cat0=?", kNext},
    {"small letter: only the state", 86, "?:paris A:x", 1, 1, "2.cat=X", "*?X*", "*?A*",
     "1.state=0 1.w32=0", kNext},

    {"two capitalised nouns, the first with w16.10", 88, "N:New{w16:0x400} N:York", 1, 2, "",
     "*\x89\x89*", "*\x89\x89*", "1.cat0=0x89 1.w16=0x400 2.state=0 1.state=3", kNext},
    {"first without w16.10", 88, "N:New N:York", 1, 2, "", "*NN*", "*NN*", "2.state=3", kNext},
    {"second in small letters", 88, "N:New{w16:0x400} A:york", 1, 2, "", "*NA*", "*NA*",
     "2.state=3", kNext},

    {"untranslated word and Z word, both capitalised", 89, "#:Mr H:5 Z:Smith", 1, 3, "",
     "*\x89H\x89*", "*\x89H\x89*", "3.state=0 1.state=3", kAfter},
    {"Z word in small letters", 89, "#:Mr Z:smith", 1, 2, "", "*#Z*", "*#Z*", "2.state=3", kAfter},

    // The rows of 90 match a noun and the word after it.
    {"known name: role only", 90, "N:Paris{w32:0x1000000,w28:0x40000}", 1, 2, "1.sem=0x4000", "*N*",
     "*N*", "1.role=0x88 1.sem=0x4000 1.w32=0x1000000", kNext},
    {"capital second letter with sem bit 14", 90, "N:iPod{s0x4000}", 1, 2, "", "*\x89*", "*\x89*",
     "1.state=0 1.sem=0x4000", kNext},
    {"capital second letter, plural", 90, "N:iPods{s0x4000,n1}", 1, 2, "", "*N*", "*N*",
     "1.sem=0 1.w32=0", kNext},
    {"translation with A.", 90, "N:box=A._box{s0x4004}", 1, 2, "", "*N*", "*N*",
     "1.sem=0x4 1.w32=0x100", kNext},
    {"marker A not after W", 90, "N:box=(NA)", 1, 2, "", "*N*", "*N*", "1.w32=0x100", kNext},
    {"marker A after W", 90, "N:box=(WA)", 1, 2, "", "*N*", "*N*", "1.w32=0", kNext},
    {"translation beginning with a letter", 90, "N:box=NA", 1, 2, "", "*N*", "*N*", "1.w32=0",
     kNext},
    {"old class d", 90, "N:box=A.", 1, 2, "1.cat0=d", "*N*", "*N*", "1.w32=0", kNext},

    {"} , {: the comma joins", 92, "} , {", 1, 3, "", "*}&{*", "*}&{*", "", kSkip},
    {"} and {", 92, "} C:and {", 1, 3, "", "*}&{*", "*}&{*", "", kSkip},

    {", John Smith ,", 93, ", N:John N:Smith ,", 1, 4, "", "*,\x89\x89,*", "*,\x89\x89,*",
     "2.state=0 3.state=0", kAfter},
    {"W2 with w12.28", 93, ", N:John{w12:0x10000000} N:Smith ,", 1, 4, "", "*,NN,*", "*,NN,*",
     "2.state=3", kAfter},
    {"P in small letters", 93, ", N:John N:smith ,", 1, 4, "", "*,NN,*", "*,NN,*", "2.state=3",
     kAfter},

    {"F w28.21", 97, "A:fond{w28:0x200000} P:of D:really G:going", 1, 4, "", "*AbDV*", "*AbDV*", "",
     kAfter},
    {"F w32.12", 97, "N:way{w32:0x1000} P:of G:going", 1, 3, "", "*NbV*", "*NbV*", "", kAfter},
    {"neither", 97, "N:way P:of G:going", 1, 3, "", "*NPG*", "*NPG*", "", kAfter},

    {"no verb before L: L itself", 99, "T:the Z:x C:and V:Paris", 0, 4, "", "*TZC\x89*",
     "*TZC\x89*", "4.state=0", kAfter},
    {"the first verb", 99, "V:Rome #:x", 0, 3, "", "*\x89#*", "*\x89#*", "1.state=0", kAfter},
    {"the first verb in small letters", 99, "V:go #:Xx", 0, 3, "", "*V#*", "*V#*", "2.state=3",
     kAfter},

    {"capital second letter", 100, "t:aBc", 1, 1, "", "*\x89*", "*\x89*", "", kAfter},
    {"capital first letter only", 100, "t:Abc", 1, 1, "", "*t*", "*t*", "", kAfter},

    {"t and t: plural, then the template", 101, "t:a C:and t:b", 1, 3, "", "*t&t*", "*t&t*",
     "1.number=1 3.number=1 2.number=0", kTemplate},

    {"a title with a gender, then a name", 102, "t:Mrs{g2} N:Anna", 1, 2, "", "*t\x89*", "*t\x89*",
     "2.state=0 1.state=3", kNext},
    {"a name with w32.24 keeps its state", 102, "t:Mrs{g2} N:Anna{w32:0x1000000}", 1, 2, "",
     "*t\x89*", "*t\x89*", "2.state=3", kNext},
    {"no gender", 102, "t:Mrs N:Anna", 1, 2, "", "*tN*", "*tN*", "2.state=3", kNext},
    {"capital second letter", 102, "t:Mrs{g2} N:ANNA", 1, 2, "", "*tN*", "*tN*", "", kNext},
    {"a one-letter name has no small second letter", 102, "t:Mrs{g2} N:A", 1, 2, "", "*tN*", "*tN*",
     "", kNext},

    {"name past position 1", 103, "N:a \x85:Ford{w16:0x400}", 2, 2, "", "*N\x89*", "*N\x89*",
     "2.w32=0x1000000 2.state=0", kNext},
    {"at position 1: E", 103, "\x85:Ford{w16:0x400}", 1, 1, "", "*E*", "*E*", "1.w32=0 1.state=3",
     kNext},
    {"small letter: E", 103, "N:a \x85:ford{w16:0x400}", 2, 2, "", "*NE*", "*NE*", "", kNext},

    {"to a place", 104, "B:to N:Paris{w16:0x2000000}", 1, 2, "", "*PN*", "*PN*", "", kNext},
    {"to a name", 104, "B:to N:Ann{w16:0x400}", 1, 2, "", "*PN*", "*PN*", "", kNext},
    {"to a thing", 104, "B:to N:go", 1, 2, "1.cat=X", "*XN*", "*BN*", "", kNext},

    {"(general)", 105, "( N:general )", 1, 3, "", "*(N)*", "*(N)*", "2.role=\" 1.role=0", kAfter},
};

// Code 77 shows the start-position limit: H:5 at position 4 becomes ;, but at position 5 it stays
// H. There the X planted at word 1 shows in the first class string (*XNNNHN*) while the second
// keeps N (*NNNNHN*).
TEST(SmallFixes, Codes) {
    // Code 93 turns ", John Smith ," into two name classes unless John carries w12.28 (0x10000000)
    // or Smith is in small letters. In both of those cases the second word's state stays 3.
    for (const ActionCase& c : kCases)
        actiontest::run_case(c, morvel::morvel_rule_set().word_classes);
}

}  // namespace

namespace {

// The table's own rules walked over a sentence: the patterns pick the words
// the actions name.
TEST(SmallFixes, WalkWithTheTableRules) {
    const struct {
        // what starts with the code, so the SCOPED_TRACE label shows which action failed.
        const char* what;
        // The code only picks the first table A rule carrying it. That rule's own pattern then
        // decides which words the action gets, unlike kCases, where the span is given.
        uint8_t code;
        const char* words;
        const char* after;
    } cases[] = {
        {"102: a title with a gender before a name", 102, "t:Mrs{g2} N:Smith V:came", "*t\x89V*"},
        {"102: a title without a gender", 102, "t:Mrs N:Smith V:came", "*tNV*"},
        {"77: a number before a capital at the start", 77, "H:5 N:Paris", "*;N*"},
        {"85: book(s) and a bracketed name", 85, "N:book ( #:s ) P:of ( #:Smith )",
         "*N{=}P{\x89}*"},
        {"86: every unknown word is seen", 86, "?:Paris ?:x #:Rome", "*\x89?\x89*"},
        {"92: braces joined", 92, "} , { C:and", "*}&{C*"},
        {"104: to a place", 104, "B:to N:Paris{w16:0x2000000} B:to N:go", "*PNBN*"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // first_rule_a gives nullptr when table A has no rule with this code. ASSERT_NE then
        // returns from the whole test, so the cases after it are not run.
        const ParseRule* r = actiontest::first_rule_a(c.code);
        ASSERT_NE(r, nullptr);
        // The list holds only this one rule, copied from the table, and an all-null entry that
        // ends it, so no other table A rule can change the words before this one acts.
        const ParseRule rules[] = {*r, {nullptr, nullptr, 0}};
        // In the book(s) case the walk must reach both bracket pairs: ( #:s ) after a noun gives
        // {=}, and ( #:Smith ) gives {\x89}, as in the direct code 85 cases. The 92 case likewise
        // leaves C after the joined braces.
        actiontest::walk_a(rules, c.words, c.after);
    }
}

}  // namespace

namespace {

// A match at the very start of a sentence without brackets: the word
// before F lies outside the array and reads as no word.
TEST(SmallFixes, BracketsAtTheStartOfTheArray) {
    // The false leaves out the start and end brackets, so the class string begins with ( and
    // position 0 is the opening bracket itself.
    fwtest::Sentence s("( #:s ) N:x", false);
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    // Code 85's action is taken straight from table A and called with a hand-made match instead of
    // through a walk.
    const CodedAction action = FindCodedAction(morvel::morvel_rule_set().word_classes, 85);
    ASSERT_NE(action, nullptr);
    // The rule has an empty pattern and a null second field; only its code is set.
    const ParseRule rule{"", nullptr, 85};
    // The span 0 to 2 covers ( s ). In the bracketed cases the same words sat at 2 to 4, behind
    // '*' and a noun. Here nothing lies before position 0, and the action must still return
    // kResume.
    EXPECT_EQ(action(rig.parser, RuleMatch{0, 2, &rule}).kind, WalkStep::kResume);
    // The result matches "a verb before (s)": with no noun in front, s is read as a name and the
    // brackets become braces. Both the sentence's and the rig's class strings are checked, so they
    // must agree.
    EXPECT_EQ(s.classes(), "{\x89}N");
    EXPECT_EQ(rig.classes(), "{\x89}N");
}

}  // namespace
