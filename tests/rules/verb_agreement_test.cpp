// Verb agreement, auxiliaries and word moves (table A): each code on small
// sentences, with the classes, fields and the walk's ending after it.
#include <gtest/gtest.h>

#include <string>

#include "rules/morvel/corrections_c.h"
#include "tests/parser/parser_rig.h"
#include "tests/rules/action_case.h"

using actiontest::ActionCase;

namespace {

using namespace actiontest::endings;

// Queue position 0 is the start bracket '*'.  Class letters above 0x7F:
// \xa8 and \x9b open and close a participle phrase, \xa2 is a subject
// pronoun.  Fields are read at the queue positions after the action, so
// after a move they name the words at their new places.
const ActionCase kCases[] = {
    {"participle moves in front of the noun phrase", 108, "\xa8:x N:big T:the N:car \x9b:parked", 1,
     5, "5.tense=2",
     "*\xa8\x9b"
     "ATN*",
     "*\xa8\x9b"
     "ATN*",
     "2.text=parked 2.tense=0 2.mark=w 3.text=big 5.text=car", kAfter},
    {"three words: the middle word is the adjective", 109, "\xa8:x N:big \x9b:parked{t1}", 1, 3, "",
     "*\xa8\x9b"
     "A*",
     "*\xa8\x9b"
     "A*",
     "2.text=parked 2.tense=0 2.mark=w 3.text=big", kAfter},

    {"preposition and word exchange places", 110, "P:of \x9b:it", 1, 2, "", "*DP*", "*DP*",
     "1.text=it 2.text=of", kAfter},
    {"exchange inside a longer sentence", 110, "N:a P:of \x9b:it N:b", 2, 3, "", "*NDPN*", "*NDPN*",
     "2.text=it 3.text=of 4.text=b", kAfter},

    {"some of you", 112, "A:some P:of N:you", 1, 3, "", "*APN*", "*APN*", "3.number=1", kAfter},
    {"two among you", 112, "H:two P:among N:you", 1, 3, "", "*HPN*", "*HPN*", "3.number=1", kAfter},
    {"a number word of class I, amongst", 112, "I:many P:amongst N:you", 1, 3, "", "*IPN*", "*IPN*",
     "3.number=1", kAfter},
    {"another preposition: only the rebuild", 112, "H:two P:with N:you A:x", 1, 3, "4.cat=X",
     "*HPNX*", "*HPNX*", "3.number=0", kAfter},
    {"an adjective other than some", 112, "A:all P:of N:you", 1, 3, "", "*APN*", "*APN*",
     "3.number=0", kAfter},

    {"you are the friends", 113, "N:you X:are T:the N:friends{n1}", 1, 4, "1.cat=Z", "*ZXTN*",
     "*ZXTN*", "1.number=1", kAfter},
    {"you are the friend", 113, "N:you{n1} X:are T:the N:friend", 1, 4, "", "*NXTN*", "*NXTN*",
     "1.number=0", kAfter},
    {"a noun of both numbers leaves you alone", 113, "N:you{n1} X:are T:the N:sheep{n2}", 1, 4, "",
     "*NXTN*", "*NXTN*", "1.number=1", kAfter},

    // The rows end on a G word: the template drops the auxiliary and "be"
    // and makes the participle the verb.
    {"a participle G never sets tf", 115, "N:John x:will{w32:0x8000,p3} N:be G:coming{w24:0x80}", 2,
     4, "", "*NV*", "*NV*", "2.tf=0 2.tense=2 2.person=3 2.m_code=8 2.pmark=F", kTemplate},
    {"adverbs between stay", 115, "x:will{p3} D:surely N:be G:coming", 1, 4, "", "*DV*", "*DV*",
     "1.text=surely 2.text=coming 2.tense=2 2.person=3 2.m_code=8", kTemplate},
    {"no noun before, w24.7", 115, "T:the x:will{p3} N:be G:done{w24:0x80}", 2, 4, "", "*TV*",
     "*TV*", "2.tf=0 2.tense=2 2.person=3 2.m_code=8 2.pmark=F", kTemplate},
    {"without w24.7: m_code bit 3 added", 115, "x:will{p1} N:be G:done{m1}", 1, 3, "", "*V*", "*V*",
     "1.tf=0 1.tense=2 1.person=1 1.m_code=9 1.pmark=F", kTemplate},

    {"past participle after an auxiliary", 116, "x:has Y:not E:gone", 1, 3, "", "*xYV*", "*xYV*",
     "3.tf=1 3.tense=2", kAfter},
    {"auxiliary with w24.13: nothing", 116, "x:has{w24:0x2000} Y:not E:gone", 1, 3, "", "*xYE*",
     "*xYE*", "3.tf=0 3.tense=0", kAfter},

    // The template " $ $V" drops the auxiliary and the '_' word.
    {"the verb takes the auxiliary's forms", 117, "X:has{n1,p3,t1} _:x E:done{m2}", 1, 3, "", "*V*",
     "*V*", "1.text=done 1.number=1 1.person=3 1.tense=1 1.m_code=3", kTemplate},
    {"forms of zero are copied too", 117, "X:have D:not _:x E:done{n1,p3,t2}", 1, 4, "", "*DV*",
     "*DV*", "2.text=done 2.number=0 2.person=0 2.tense=0 2.m_code=1", kTemplate},

    {"singular Z after a pronoun", 120, "\xa2:you{p2,t1} Z:run", 1, 2, "", "*\xa2V*", "*\xa2V*",
     "2.tense=1 2.person=2 2.mark=p 2.cases=0", kAfter},
    {"a V word after an adverb", 120, "\xa2:he{p3,t1} D:often V:like", 1, 3, "",
     "*\xa2"
     "DV*",
     "*\xa2"
     "DV*",
     "3.tense=1 3.person=3 3.cases=0 3.mark=p", kAfter},
    {"person 0: no mark", 120, "\xa2:x Z:run", 1, 2, "", "*\xa2V*", "*\xa2V*", "2.mark=0", kAfter},
    {"a plural word: nothing", 120, "\xa2:you{p2} Z:runs{n1}", 1, 2, "2.cat=X", "*\xa2X*",
     "*\xa2Z*", "2.person=0", kAfter},

    {"verb form after an auxiliary: rebuild", 128, "X:is V:going", 1, 2, "1.cat=Y", "*YV*", "*YV*",
     "", kAfter},
};

TEST(VerbAgreement, Codes) {
    for (const ActionCase& c : kCases)
        actiontest::run_case(c, morvel::morvel_rule_set().word_classes);
}

// Code 128 marks the verb form (rule flag 162) and nothing else.
TEST(VerbAgreement, VerbAfterAuxiliaryIsMarked) {
    fwtest::Sentence s("X:is D:not V:going");
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    const CodedAction action = FindCodedAction(morvel::morvel_rule_set().word_classes, 128);
    ASSERT_NE(action, nullptr);
    const ParseRule rule{"", nullptr, 128};
    action(rig.parser, RuleMatch{1, 3, &rule});
    EXPECT_EQ(*s.at(3)->rule_flag(162), 1);
    EXPECT_EQ(*s.at(1)->rule_flag(162), 0);
    EXPECT_EQ(*s.at(2)->rule_flag(162), 0);
}

// Code 107 selects no action: its rule changes nothing.
TEST(VerbAgreement, Code107HasNoAction) {
    EXPECT_EQ(FindCodedAction(morvel::morvel_rule_set().word_classes, 107), nullptr);
}

}  // namespace
