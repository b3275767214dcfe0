// Capitalised, unknown and untranslatable words (table A): each code on
// small sentences, with the classes, fields, the adjective-reading flag
// rule_flags2[6] and the walk's ending after it.
#include <gtest/gtest.h>

#include <string>

#include "rules/morvel/corrections_b.h"
#include "tests/rules/action_case.h"

namespace {

using namespace actiontest::endings;

struct Case {
    const char* what;
    int code;
    const char* words;  // between the two '*' brackets
    int s, e;
    const char* setup;
    const char* queue;
    const char* array;
    const char* fields;
    bool adjective_flag;  // rule_flags2[6] of the word at s afterwards
    WalkStep::Kind ending;
};

// rule_flags2[6] is rule-flag position 167.
void run(const Case& c) {
    static const actiontest::FlagWatch watch{{167}};
    const std::string flags = c.adjective_flag ? std::to_string(c.s) + ".f167" : "";
    actiontest::run_case(
        {c.what, c.code, c.words, c.s, c.e, c.setup, c.queue, c.array, c.fields, c.ending, 0},
        morvel::morvel_rule_set().word_classes, {&watch, flags.c_str()});
}

// A setup "k.cat=X" changes a class behind the class string's back: the
// class string shows whether the action rebuilt the array.
const Case kCases[] = {
    {"not found in the dictionary, lower case", 2, "Z:blorp", 1, 1, "1.cat0=0", "*\x89*", "*\x89*",
     "1.cat0=?", false, kNext},
    {"Smith with w16.10", 2, "N:Smith{w16:0x400}", 1, 1, "", "*\x89*", "*\x89*", "1.cat0=N", false,
     kNext},
    {"Smith with w32.24", 2, "N:Smith{w32:0x1000000}", 1, 1, "", "*\x89*", "*\x89*", "", false,
     kNext},
    {"smith keeps its class", 2, "N:smith{w16:0x400}", 1, 1, "", "*N*", "*N*", "", false, kNext},
    {"Smiths, plural", 2, "N:Smiths{w16:0x400,n1}", 1, 1, "", "*N*", "*N*", "", false, kNext},
    {"Smith with w12.28", 2, "N:Smith{w16:0x400,w12:0x10000000}", 1, 1, "", "*N*", "*N*", "", false,
     kNext},
    {"marked '#': class w, rebuilt", 2, "Z:x{M#}", 1, 1, "", "*w*", "*w*", "", false, kNext},
    {"markers count: flag and noun", 2, "Z:x=.A;N", 1, 1, "", "*N*", "*Z*", "", true, kNext},
    {"the buffer begins with a letter: nothing counts", 2, "Z:x=xA;N", 1, 1, "", "*Z*", "*Z*", "",
     false, kNext},
    {"A. counts wherever it is", 2, "Z:x=xA.", 1, 1, "", "*Z*", "*Z*", "", true, kNext},
    {"A. on a plural word", 2, "Z:x=xA.{n1}", 1, 1, "", "*Z*", "*Z*", "", false, kNext},
    {"N after W does not count", 2, "Z:x=.WN", 1, 1, "", "*Z*", "*Z*", "", false, kNext},
    {"the last N decides", 2, "Z:x=.WN;N", 1, 1, "", "*N*", "*Z*", "", false, kNext},
    {"n. stops the noun test", 2, "Z:x=.N_n.", 1, 1, "", "*Z*", "*Z*", "", false, kNext},
    {"n counts only without any N", 2, "Z:x=.n", 1, 1, "", "*N*", "*Z*", "", false, kNext},
    {"n with an N that does not count", 2, "Z:x=.n_WN", 1, 1, "", "*Z*", "*Z*", "", false, kNext},

    {"first person before a semicolon", 54, "R:I{p1} ;", 1, 2, "1.state=3", "*#;*", "*#;*",
     "1.state=0", false, kAfter},
    {"first matched word marked w", 54, "R:I{p1,Mw} ;", 1, 2, "0.cat=X", "XR;*", "*R;*",
     "1.state=3", false, kNext},
    {"after a preposition, w32.13", 54, "P:to R:him{w32:0x2000}", 1, 2, "", "*PM*", "*PM*", "",
     false, kAfter},
    {"neither: rebuilt all the same", 54, "P:to R:it A:x", 1, 2, "3.cat=X", "*PRX*", "*PRX*", "",
     false, kAfter},

    {"a word before a slash", 60, "N:and / #", 1, 3, "", "*#/#*", "*#/#*", "1.state=0", false,
     kTemplate},
    {"marked w", 60, "N:and{Mw} / #", 1, 3, "", "*N/#*", "*N/#*", "1.state=3", false, kAfter},
    {"a letter in quotes", 61, "\" Z:a \"", 1, 3, "", "*\"#\"*", "*\"#\"*", "2.state=0", false,
     kTemplate},
    {"a word after an article", 62, "T:the P:x", 1, 2, "", "*T#*", "*T#*",
     "2.state=0 2.mark==", false, kTemplate},

    {"capitalised words join an unknown one", 65, "\x89:Bob , N:Smith", 1, 3, "", "*\x89,\x89*",
     "*\x89,\x89*", "", false, kNext},
    {"sem bit 8 keeps its class", 65, "\x89:Bob , N:Smith{s0x100}", 1, 3, "", "*\x89,N*",
     "*\x89,N*", "", false, kNext},
    {"w28.31 keeps its class", 65, "N:Bob{w28:0x80000000} , \x89:X", 1, 3, "", "*N,\x89*",
     "*N,\x89*", "", false, kNext},
    {"lower case keeps its class", 65, "\x89:X , N:smith", 1, 3, "", "*\x89,N*", "*\x89,N*", "",
     false, kNext},
    {"a dash and a comma between", 65, "\x89:Bob - , N:Smith", 1, 4, "", "*\x89-,\x89*",
     "*\x89-,\x89*", "", false, kNext},

    {"a name between underscores", 71, "_ N:Bob _", 1, 3, "", "*{\x89}*", "*{\x89}*",
     "2.state=0 1.tf=1", false, kAfter},
    {"a noun with w28.31", 72, "N:Mr{w28:0x80000000} \x89:Bond", 1, 2, "", "*\x89\x89*",
     "*\x89\x89*", "", false, kAfter},
    {"without: rebuilt all the same", 72, "N:Mr \x89:Bond A:x", 1, 2, "3.cat=X", "*N\x89X*",
     "*N\x89X*", "", false, kAfter},

    {"see No. 5", 74, "Z:see N:No .", 2, 2, "", "*N#.*", "*N#.*", "2.state=0", false, kNext},
    {"No at the start stays", 74, "N:No .", 1, 1, "", "*N.*", "*N.*", "1.state=3", false, kNext},
    {"NO in capitals stays", 74, "V:see N:NO", 2, 2, "", "*VN*", "*VN*", "", false, kNext},
    {"no in lower case stays", 74, "V:see N:no", 2, 2, "", "*VN*", "*VN*", "", false, kNext},
};

TEST(Capitalised, Cases) {
    for (const Case& c : kCases) run(c);
}

// Code 61 through its own rules and their templates: a letter or "us"
// between brackets or quotes passes on unchanged, with its look-up state
// reset; the brackets become braces.
TEST(Capitalised, BracketedLetterThroughItsRules) {
    struct Walk {
        const char* words;
        int nth;              // which of the code's rules
        const char* classes;  // the queue afterwards
        int word;             // the bracketed word
    };
    const Walk walks[] = {
        {"\" Z:a \"", 0, "*\"#\"*", 2},  // the template keeps the quotes
        {"( Z:i )", 1, "*{#}*", 2},
        {"( N:us )", 2, "*{\x89}*", 2},
        {"( Z:I )", 1, "*{#}*", 2},  // the rule's text ignores case
    };
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.words);
        fwtest::Sentence s(w.words);
        actiontest::walk_rule(s, 61, w.nth);
        EXPECT_EQ(s.classes(), w.classes);
        EXPECT_EQ(s.at(w.word)->state, 0);
    }
    // Another word between the brackets is no match: nothing changes.
    fwtest::Sentence other("( Z:we )");
    actiontest::walk_rule(other, 61, 2);
    EXPECT_EQ(other.classes(), "*(Z)*");
    EXPECT_EQ(other.at(2)->state, 3);
}

}  // namespace
