// Choosing between noun, verb and adjective readings (table A codes 84 and
// 91): windows of three and four words on small sentences.  The sense text
// after '=' holds the readings (class letters) of a word.
#include <gtest/gtest.h>

#include "rules/morvel/corrections_c.h"
#include "rules/morvel/rule_tables.h"
#include "tests/rules/action_case.h"

using actiontest::ActionCase;

namespace {

using namespace actiontest::endings;

// Every case rebuilds, so the class string equals the queue's classes.  The
// last field of a case is the sentence terminator.  A quote ahead of the
// words keeps the window that the sentence bracket opens from matching
// first.
const ActionCase kCases[] = {
    // ---- code 84: F, F1, L (and L1 after the window) ----
    {"1: turn right at", 84, "\" Z:turn=NV A:right P:at", 2, 4, "", "*\"VNP*", "*\"VNP*", "",
     kNext},
    {"1 then 26: the verb made by item 1 makes L an adverb", 84, "\" Z:turn=N A:right P:here=D", 2,
     4, "", "*\"VND*", "*\"VND*", "", kNext},
    {"2: do cooks cook?", 84, "X:do Z:cooks=N Z:cook=V", 1, 3, "", "*XNV*", "*XNV*", "", kNext,
     '?'},
    {"2 needs a question", 84, "X:do Z:cooks=N Z:cook=V", 1, 3, "", "*XZZ*", "*XZZ*", "", kNext,
     '.'},
    {"2: a U word opens the question", 84, "\" U:can Z:birds=N Z:fly=V", 2, 4, "", "*\"UNV*",
     "*\"UNV*", "", kNext, '?'},
    {"3: class M", 84, "\" M:that Z:cook=N Z:good=A", 2, 4, "", "*\"MNZ*", "*\"MNZ*", "", kNext,
     '?'},
    {"3: class S stands for M", 84, "\" S:this Z:cook=N Z:good=A", 2, 4, "", "*\"SNZ*", "*\"SNZ*",
     "", kNext, '?'},
    {"3: class O stands for M", 84, "\" O:one Z:cook=N Z:good=A", 2, 4, "", "*\"ONZ*", "*\"ONZ*",
     "", kNext, '?'},
    {"3: class o is not M", 84, "\" o:that Z:cook=N Z:good=A", 2, 4, "", "*\"oZZ*", "*\"oZZ*", "",
     kNext, '?'},
    {"8: F1 class O", 84, "V:saw O:one Z:run=V", 1, 3, "", "*VOV*", "*VOV*", "", kNext},
    {"8: F1 class S stands for M or O", 84, "\" V:saw S:his Z:run=V", 2, 4, "", "*\"VSV*",
     "*\"VSV*", "", kNext},
    {"8: F1 class T is neither M nor O", 84, "\" V:saw T:the Z:run=V", 2, 4, "", "*\"VTZ*",
     "*\"VTZ*", "", kNext},
    {"4: adjective, noun, singular noun reading", 84, "\" A:big N:dogs=N Z:bark=N", 2, 4, "",
     "*\"ANV*", "*\"ANV*", "", kNext, '?'},
    {"4: not for mine", 84, "\" A:big N:dogs=N Z:mine=N", 2, 4, "", "*\"ANZ*", "*\"ANZ*", "", kNext,
     '?'},
    {"5: before an X word", 84, "\" T:the Z:work=N X:is", 2, 4, "", "*\"TNX*", "*\"TNX*", "",
     kNext},
    {"5: not before be", 84, "\" T:the Z:work=N X:be", 2, 4, "", "*\"TZX*", "*\"TZX*", "", kNext},
    {"6: the word after the window becomes A", 84, "\" V:make T:the N:tea Z:hot=A", 2, 4, "",
     "*\"VTNA*", "*\"VTNA*", "", kNext},
    {"7: like after the window becomes J", 84, "\" V:make T:the N:tea Z:like=A", 2, 4, "",
     "*\"VTNJ*", "*\"VTNJ*", "", kNext},
    {"6: F with tense 1", 84, "\" Z:made{t1} T:the N:tea Z:hot=A", 2, 4, "", "*\"ZTNA*", "*\"ZTNA*",
     "", kNext},
    {"9: U, noun, noun", 84, "\" U:can Z:fish=N Z:swim=N", 2, 4, "", "*\"UVZ*", "*\"UVZ*", "",
     kNext},
    {"11: verb to noun", 84, "\" V:want D:to Z:work=N", 2, 4, "", "*\"VBV*", "*\"VBV*", "", kNext},
    {"13: noun, noun, noun before a preposition", 84, "\" N:he Z:cuts=N Z:wood=N P:with", 2, 4, "",
     "*\"NVNP*", "*\"NVNP*", "", kNext},
    {"13: nothing after the window but the bracket", 84, "\" N:he Z:cuts=N Z:wood=N", 2, 4, "",
     "*\"NVN*", "*\"NVN*", "", kNext},
    {"14: the man's dog", 84, "\" T:the N:man's Z:dog=N", 2, 4, "", "*\"TNN*", "*\"TNN*", "",
     kNext},
    {"19: still", 84, "\" N:he D:still Z:runs=N", 2, 4, "", "*\"NDV*", "*\"NDV*", "", kNext},
    {"21: not possessive: verb", 84, "\" N:John Z:cooks=N D:well", 2, 4, "", "*\"NVD*", "*\"NVD*",
     "", kNext},
    {"22: possessive: noun", 84, "\" N:john's Z:cooks=N D:well", 2, 4, "", "*\"NND*", "*\"NND*", "",
     kNext},
    {"22: 'S in capitals is no possessive", 84, "\" N:JOHN'S Z:cooks=N D:well", 2, 4, "", "*\"NVD*",
     "*\"NVD*", "", kNext},
    {"27: one cut now", 84, "\" Z:one Z:cut=N D:now", 2, 4, "", "*\"NVD*", "*\"NVD*", "2.w4=0x400",
     kNext},
    {"27: the next word with tense 1", 84, "\" Z:one Z:made{t1} P:of", 2, 4, "", "*\"NVP*",
     "*\"NVP*", "2.w4=0x400", kNext},
    {"27: a third word of another class", 84, "\" Z:one Z:cut=N V:x", 2, 4, "", "*\"ZZV*",
     "*\"ZZV*", "2.w4=0", kNext},

    // ---- code 91: F, F1, F2, L (and L1) ----
    {"1: possessive at the end of the sentence", 91, "N:dog's Z:food=V Z:bowl=N", 1, 4, "", "*NZV*",
     "*NZV*", "", kNext},
    {"2: his quick run", 91, "S:his Z:quick=A Z:run=V N:x", 1, 4, "", "*SNVN*", "*SNVN*", "",
     kNext},
    {"12: F2 class O", 91, "Q:who X:is O:one Z:cook=N", 1, 4, "", "*QXON*", "*QXON*", "", kNext},
    {"3: cup of hot tea", 91, "N:cup P:of Z:hot=A Z:tea=N", 1, 4, "", "*NPZN*", "*NPZN*", "",
     kNext},
    {"6: before a preposition", 91, "N:he Y:may D:well Z:go=N P:to", 1, 4, "", "*NYDVP*", "*NYDVP*",
     "", kNext},
    {"6 needs the preposition after the window", 91, "N:he Y:may D:well Z:go=N", 1, 4, "", "*NYDZ*",
     "*NYDZ*", "", kNext},
    {"11: the next word is no adverb", 91, "T:the N:dog Z:bark=N N:x", 1, 4, "", "*TNVN*", "*TNVN*",
     "", kNext},
    {"11: an adverb after the window", 91, "T:the N:dog Z:bark=N N:x D:now", 1, 4, "", "*TNZND*",
     "*TNZND*", "", kNext},
    {"13: runs fast too", 91, "N:he Z:runs=N Z:fast=N Z:too=D", 1, 4, "", "*NVZD*", "*NVZD*", "",
     kNext},
};

TEST(Readings, Windows) {
    for (const ActionCase& c : kCases)
        actiontest::run_case(c, morvel::morvel_rule_set().word_classes);
}

TEST(Readings, ItemCounts) {
    EXPECT_EQ(morvel::kReadingItems84, 27u);
    EXPECT_EQ(morvel::kReadingItems91, 13u);
}

}  // namespace

namespace {

// The table's own window rules walked over a sentence: the windows overlap,
// and a window sees what the windows before it changed.
TEST(Readings, OverlappingWindows) {
    const struct {
        const char* what;
        uint8_t code;
        const char* words;
        int16_t terminator;
        const char* after;
    } cases[] = {
        {"a question", 84, "X:do Z:cooks=N Z:cook=V", '?', "*XNV*"},
        {"the same words in a statement", 84, "X:do Z:cooks=N Z:cook=V", '.', "*XZZ*"},
        // The first window makes "man" a noun (item 24); the window that
        // starts at "man" then makes "cooks" a verb (item 13).
        {"a later window sees an earlier change", 84, "P:in T:the Z:man=N Z:cooks=N Z:food=N P:at",
         '.', "*PTNVNP*"},
        {"without the first change nothing follows", 84,
         "C:and T:the Z:man=N Z:cooks=N Z:food=N P:at", '.', "*CTZZZP*"},
        {"four-word windows", 91, "N:he Z:runs=N Z:fast=N Z:too=D", '.', "*NVZD*"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ParseRule* r = actiontest::first_rule_a(c.code);
        ASSERT_NE(r, nullptr);
        const ParseRule rules[] = {*r, {nullptr, nullptr, 0}};
        actiontest::walk_a(rules, c.words, c.after, nullptr, nullptr, c.terminator);
    }
}

}  // namespace
