// Table A codes 22 to 24, 29, 33 to 36, 42, 45, 46, 55 and 56: compounds,
// hyphens and coordinated words, each run on small sentences.
#include <gtest/gtest.h>

#include <string>

#include "rules/morvel/actions.h"
#include "tests/rules/action_case.h"

using actiontest::ActionCase;

namespace {

using namespace actiontest::endings;

// Checks table A actions for compounds, hyphens, coordinated words and moved words, each on a
// small sentence. Each ActionCase names a code, the words, a match span, a setup, two expected
// class strings, expected fields and an ending step. Each case is run by actiontest::run_case
// against table A of morvel's rule set. A second test walks the table's own rules through
// walk_rule to show they find the words the actions expect. A last test calls code 42's action
// directly to check that a long pre-text is cut.
const RuleTable& table_a() { return morvel::morvel_rule_set().word_classes; }

// Bits: w20.12 0x1000, w16.25 0x2000000, w12.19 0x80000, w32.23 0x800000.
// A setup "k.cat=X" changes a class behind the class string's back: the
// class string shows whether the action rebuilt it.  Roles are numbers
// ('1' is 49); in texts '_' stands for a blank.
const ActionCase kHyphenCompounds[] = {
    {"child-like: like stays where it stands, not put again before child", 22, "N:child - Z:like",
     1, 3, "3.cat=X", "*N-X*", "*N-X*", "1.mark=f 1.cases=2 1.pretext= 3.text=like", kAfter},
    {"an old pre-text is kept as it was", 22, "N:child - Z:like", 1, 3, "1.pretext=old", "*N-Z*",
     "*N-Z*", "1.pretext=old", kAfter},
    {"half an hour: rebuilt for the article; half stays a word of its own", 23,
     "Z:half T:an N:hour", 1, 3, "1.cat=X", "*XTN*", "*XTN*",
     "3.h_flag=1 3.cases=2 3.pretext=", kAfter},
    {"half hour: changed alike, not rebuilt", 23, "Z:half N:hour", 1, 2, "1.cat=X", "*XN*", "*ZN*",
     "2.h_flag=1 2.cases=2 2.pretext=", kAfter},
    {"sugar-free: free an adjective, both words kept where written", 24, "N:sugar - Z:free", 1, 3,
     "", "*N-A*", "*N-A*", "1.text=sugar 1.tf=1 1.mark=f 1.cases=2 1.pretext= 3.text=free", kAfter},
    {"hand-made: the participle's text after p", 42, "Z:hand - E:made=Vpmade{w32:0x800000}", 1, 3,
     "", "*N-E*", "*N-E*", "1.pretext=made_ 1.mark=f 1.cases=2", kAfter},
    {"participle without w32.23: only the class", 42, "Z:hand - E:made=Vpmade", 1, 3, "", "*N-E*",
     "*N-E*", "1.pretext= 1.mark=0 1.cases=0", kAfter},
    {"participle without p in its text", 42, "N:hand - E:made=V{w32:0x800000}", 1, 3, "", "*N-E*",
     "*N-E*", "1.pretext= 1.mark=0", kAfter},
    {"ten-fold: adjective; ten and the hyphen stay where they stand", 45, "H:ten - I:fold", 1, 3,
     "3.pretext=old", "*H-A*", "*H-A*", "3.pretext=old 1.text=ten", kAfter},
    {"ten-year before a noun, text with A: adjective", 46, "H:ten - N:year=AN N:plan", 1, 3, "",
     "*H-AN*", "*H-AN*", "3.pretext=", kAfter},
    {"ten-year before a verb: noun", 46, "H:ten - Z:year=AN V:runs", 1, 3, "", "*H-NV*", "*H-NV*",
     "3.pretext=", kAfter},
    {"ten-year at the end: noun", 46, "H:ten - Z:year=AN", 1, 3, "", "*H-N*", "*H-N*",
     "3.pretext=", kAfter},
    {"ten-year without A in its text", 46, "H:ten - Z:year=N Z:plan", 1, 3, "", "*H-NZ*", "*H-NZ*",
     "", kAfter},
};

// Every row runs on its own sentence. In the "half hour" row the setup turns word 1 into X, but
// the second string keeps "*ZN*", which shows that code 23 did not rebuild the class string there.
TEST(Compounds, HyphenAndQualifyingWords) {
    for (const ActionCase& c : kHyphenCompounds) actiontest::run_case(c, table_a());
}

// In rows whose setup is "0.cat=X", the first string starts with X while the second still starts
// with '*', for example "XN/N*" against "*N/N*". The difference shows the action left the class
// string unrebuilt even though the word array changed.
const ActionCase kCoordination[] = {
    {"adjectives separated by a comma", 29, "A:red , Z:green C:and", 1, 4, "", "*A&AC*", "*A&AC*",
     "", kSkip},
    {"adjectives with a gap word", 29, "A:red , D:very N:green ,", 1, 5, "", "*A&DA,*", "*A&DA,*",
     "", kSkip},
    {"steel and B glass", 33, "C:and N:steel{w20:0x1000} B:x N:glass{w20:0x1000}", 1, 4, "",
     "*CaBN*", "*CaBN*", "4.pretext=- 4.role=49 2.role=0", kSkip},
    {"steel/glass", 33, "N:steel{w20:0x1000} / N:glass{w20:0x1000}", 1, 3, "", "*a/N*", "*a/N*",
     "3.pretext=- 3.role=49", kSkip},
    {"one noun without w20.12: unchanged, still skip one", 33, "N:steel{w20:0x1000} / N:glass", 1,
     3, "0.cat=X", "XN/N*", "*N/N*", "3.pretext= 3.role=0", kSkip},
    {"nouns joined by and", 34, "N:a{w20:0x1000,w16:0x2000000} C:and N:b{w20:0x1000,w16:0x2000000}",
     1, 3, "", "*N&N*", "*N&N*", "1.role=49 3.role=49", kSkip},
    {"second noun without w16.25", 34, "N:a{w20:0x1000,w16:0x2000000} , N:b{w20:0x1000}", 1, 3, "",
     "*N,N*", "*N,N*", "1.role=0 3.role=0", kSkip},
    {"nouns joined by a B word", 35, "N:a{w20:0x1000} B:of T:the N:b{w20:0x1000,w16:0x2000000}", 1,
     4, "", "*NPTN*", "*NPTN*", "1.role=49 4.role=49", kSkip},
    {"B word, first noun without w20.12", 35, "N:a B:of T:the N:b{w20:0x1000,w16:0x2000000}", 1, 4,
     "", "*NBTN*", "*NBTN*", "1.role=0", kSkip},
    {"two nouns with w12.19 before a noun", 36, "N:a{w12:0x80000} C:and N:b{w12:0x80000} N:c", 1, 4,
     "", "*A&AN*", "*A&AN*", "", kAfter},
    {"only one with w12.19: not rebuilt", 36, "N:a{w12:0x80000} C:and N:b N:c", 1, 4, "0.cat=X",
     "XNCNN*", "*NCNN*", "", kAfter},
};

// Code 36 ("*A&AN*") is the only code here that ends with kAfter; every other coordination row
// ends with kSkip.
TEST(Compounds, CoordinatedWords) {
    for (const ActionCase& c : kCoordination) actiontest::run_case(c, table_a());
}

// Code 55 moves the word named by the byte class after its adjective group and noun. "\x8f:w A:big
// N:house" ends as "*ANw*", with texts big, house, w in that order.
const ActionCase kMovesAndHyphens[] = {
    {"0x8F word after its adjective group and noun", 55, "\x8f:w A:big N:house", 1, 3, "", "*ANw*",
     "*ANw*", "1.text=big 2.text=house 3.text=w", kAfter},
    {"0x8F word and a Z noun alone", 55, "\x8f:w Z:house V:runs", 1, 2, "", "*NwV*", "*NwV*",
     "1.text=house 2.text=w", kAfter},
    {"hyphen after a word: the template", 56, "N:x - N:y", 1, 2, "", "*N^N*", "*N^N*", "",
     kTemplate},
    {"hyphen before a number", 56, "N:x - H:5", 1, 2, "", "*N-H*", "*N-H*", "", kSkip},
    {"hyphen before an untranslatable word", 56, "N:x - #:zz", 1, 2, "", "*N-#*", "*N-#*", "",
     kSkip},
    {"hyphen marked /", 56, "N:x - N:y", 1, 2, "2.mark=/", "*N-N*", "*N-N*", "", kSkip},
    {"untranslatable word not split off", 56, "#:x - N:y", 1, 2, "", "*#-N*", "*#-N*", "", kSkip},
    {"untranslatable part of a split", 56, "#:x{Mw} - N:y", 1, 2, "", "*#^N*", "*#^N*", "",
     kTemplate},
    {"hyphen at the sentence end", 56, "N:x -", 1, 2, "", "*N^*", "*N^*", "", kTemplate},
};

// For code 56, only a hyphen between two plain words, a split untranslatable word ({Mw}) or a
// hyphen at the sentence end ends with kTemplate and the '^' class. A number, an untranslatable
// neighbour or a '/' mark ends with kSkip and keeps '-'.
TEST(Compounds, MovesAndHyphens) {
    for (const ActionCase& c : kMovesAndHyphens) actiontest::run_case(c, table_a());
}

using actiontest::walk_rule;

// The table's own rules find the words the actions expect.
TEST(Compounds, ThroughTheRuleWalk) {
    // nth is passed straight to walk_rule along with the code. Only the steel/glass/wood row uses
    // 1.
    struct Walk {
        const char* words;
        int code, nth;
        const char* classes;  // the class string after the walk
        const char* texts;
    };
    // With three slashed nouns, both of the first two become 'a' ("*a/a/N*"), while the
    // single-action case with two nouns gives "*a/N*".
    const Walk walks[] = {
        {"D:a N:sugar - Z:free N:diet", 24, 0, "*DN-AN*", "* a sugar - free diet *"},
        {"N:x - N:y", 56, 0, "*N^N*", "* x - y *"},
        {"N:x - H:5", 56, 0, "*N-H*", "* x - 5 *"},
        {"H:10 - H:20", 56, 0, "*H-H*", "* 10 - 20 *"},
        {"N:steel{w20:0x1000} / N:glass{w20:0x1000} / N:wood{w20:0x1000}", 33, 1, "*a/a/N*",
         "* steel / glass / wood *"},
        {"\x8f:w A:big N:house V:is", 55, 0, "*ANwV*", "* big house w is *"},
        {"H:ten - N:year=AN N:plan", 46, 0, "*H-AN*", "* ten - year plan *"},
    };
    for (const Walk& w : walks) {
        // Labels any failure with the input words, since all walks share one test.
        SCOPED_TRACE(w.words);
        fwtest::Sentence s(w.words);
        EXPECT_EQ(walk_rule(s, w.code, w.nth), w.classes);
        // The texts string shows that the walk kept the words in order, for example "* a sugar -
        // free diet *".
        EXPECT_EQ(s.texts(), w.texts);
    }
}

// A pre-text that would overflow its buffer is cut at the buffer's end.
TEST(Compounds, LongPreTextIsCut) {
    // The length kPretextSize - 3 leaves room for the old text, so only the prepended text
    // overflows.
    const std::string old(kPretextSize - 3, 'o');
    fwtest::Sentence s("Z:hand - E:made=Vpmade{w32:0x800000}");
    parsertest::Rig<CEnglishParser> rig;
    // After binding, s.at(1) is the word the parser sees at index 1, the "hand" word that receives
    // the pre-text.
    rig.bind(s);
    std::snprintf(s.at(1)->pretext, sizeof s.at(1)->pretext, "%s", old.c_str());
    // Empty pattern, no template: only code 42 is needed for the lookup.
    const ParseRule rule{"", nullptr, 42};
    // Calls code 42's action directly, outside any walk, on the span 1 to 3 (hand, hyphen, made).
    FindCodedAction(table_a(), 42)(rig.parser, RuleMatch{1, 3, &rule});
    // "made " plus the old text is kPretextSize + 2 characters long, so the action must keep only
    // the first kPretextSize - 1 of them and the terminator.
    EXPECT_EQ(std::string(s.at(1)->pretext), ("made " + old).substr(0, kPretextSize - 1));
}

}  // namespace
