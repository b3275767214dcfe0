// quiblexw's corrections of single words by their neighbours, table A codes
// 77 to 136 (its own, rules/quiblex/corrections.cpp, and the ones both
// programs share): each action on small sentences, with the classes of the
// queue and of the class string, chosen fields and where the walk goes on.  A
// setup "k.cat=..." changes a class behind the class string's back, so that
// the class string shows whether the action rebuilt.  "more" checks fields the
// shared case reader does not know: m_code and the numbered rule flags
// ("k.f162=1").
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "rules/quiblex/actions.h"
#include "rules/quiblex/rule_tables.h"
#include "tests/quiblex/action_case.h"

using qtest::Case;

namespace {

using namespace actiontest::endings;

struct MoreCase {
    Case c;
    const char* more;
};

// The case, with the further fields of `more` checked too.
void run_more(const MoreCase& mc) { qtest::run(mc.c, mc.more); }

const Case kCases[] = {
    // 77 is walked with its row below (ThroughTheTableWalk).
    // 79
    {"split part with w24 0x400000: N", 79, "x:it D:so Z:run", 1, 3, "1.mark=w 1.w24=0x400000",
     "*xDN*", "*xDN*", "", kAfter},
    {"bit without the split mark: V", 79, "x:it{w24:0x400000} D:so Z:run", 1, 3, "", "*xDV*",
     "*xDV*", "", kAfter},
    // 80: link letters 0xA4 in bits 15 to 22 of w36
    {"linked verb and preposition", 80,
     "V:get{w28:0x200000,w36:0x520000} D:x P:to{w36:0x520000} G:going", 1, 4, "", "*VDbV*",
     "*VDbV*", "1.role=0xA1", kAfter},
    {"preposition without the link letter: nothing", 80,
     "V:get{w28:0x200000,w36:0x520000} D:x P:to G:going A:x", 1, 4, "5.cat=Q", "*VDPGQ*", "*VDPGA*",
     "1.role=0", kAfter},
    // 83
    {"P D G: B and V", 83, "P:by D:x G:going", 1, 3, "", "*BDV*", "*BDV*", "", kAfter},
    // 84, a few of its steps
    {"question with Do: N then V", 84, "X:Do Z:cats=xNx Z:die=xVx", 1, 3, "", "*XNV*", "*XNV*", "",
     kNext, '?'},
    {"question, last word without V: nothing", 84, "X:do Z:cats=xNx Z:die=xAx", 1, 3, "", "*XZZ*",
     "*XZZ*", "", kNext, '?'},
    {"the same words ending in '.': nothing", 84, "X:Do Z:cats=xNx Z:die=xVx", 1, 3, "", "*XZZ*",
     "*XZZ*", "", kNext},
    // A quote ahead keeps the window that the bracket opens from matching
    // first.
    {"verb, noun, an adjective reading after: A", 84, "\" V:saw D:the N:cats Z:big=xAx", 2, 4, "",
     "*\"VDNA*", "*\"VDNA*", "", kNext},
    {"verb, noun, then like: J", 84, "\" V:saw D:the N:cats Z:like=xAx", 2, 4, "", "*\"VDNJ*",
     "*\"VDNJ*", "", kNext},
    {"one, a noun reading, an adverb: N with w4 0x400, then V", 84, "\" Z:one Z:likes=xNx D:now", 2,
     4, "", "*\"NVD*", "*\"NVD*", "2.w4=0x400", kNext},
    {"nothing holds: the array is still rebuilt", 84, "D:so D:so D:so", 1, 3, "1.cat=Q", "*QDD*",
     "*QDD*", "", kNext},
    // 85
    {"(s) after a singular Z: N with tf, the token '='", 85, "Z:book ( #:s )", 2, 4, "1.state=2",
     "*N{=}*", "*N{=}*", "1.tf=1 3.state=3 1.state=2", kAfter},
    {"(s) after a plural noun: a name", 85, "Z:books{n1} ( #:s )", 2, 4, "", "*Z{\x89}*",
     "*Z{\x89}*", "1.tf=0", kAfter},
    {"any other bracketed token: a name", 85, "N:book ( #:x )", 2, 4, "", "*N{\x89}*", "*N{\x89}*",
     "", kAfter},
    {"(s) right after the bracket: entry 0 is not a noun", 85, "( #:s )", 1, 3, "", "*{\x89}*",
     "*{\x89}*", "0.tf=0", kAfter},
    // 86
    {"capitalised: a name to look up", 86, "?:Paris", 1, 1, "", "*\x89*", "*\x89*",
     "1.state=0 1.cat0=? 1.w32=0x1000000", kNext},
    {"capitalised with 's: N", 86, "?:Tom's", 1, 1, "", "*N*", "*N*", "1.cat0=? 1.state=0", kNext},
    {"small letters: only looked up again", 86, "?:xyz", 1, 1, "", "*?*", "*?*",
     "1.state=0 1.cat0=?", kNext},
    {"small letters with 's: N", 86, "#:dog's", 1, 1, "", "*N*", "*N*", "1.state=0", kNext},
    // 88
    {"two capitalised nouns, N bit: a name", 88, "N:John{w16:0x400} N:Smith", 1, 2, "",
     "*\x89\x89*", "*\x89\x89*", "1.cat0=0x89 2.state=0 1.state=3", kNext},
    {"without the N bit: nothing", 88, "N:John N:Smith", 1, 2, "", "*NN*", "*NN*", "2.state=3",
     kNext},
    // 89
    {"both capitalised: names", 89, "#:Acme H:5 Z:Works", 1, 3, "", "*\x89H\x89*", "*\x89H\x89*",
     "3.state=0 1.state=3", kAfter},
    {"last small: nothing", 89, "#:Acme H:5 Z:works", 1, 3, "", "*#HZ*", "*#HZ*", "", kAfter},
    // 90
    // The row matches the noun and the word after it.
    {"capitalised, N bit, w28 0x40000: role only", 90, "N:Bill{w16:0x400,w28:0x40000} A:x", 1, 2,
     "2.cat=Q", "*NQ*", "*NA*", "1.role=0x88 1.w16=0x400", kNext},
    {"capital second letter: a name", 90, "N:MTV{w16:0x400}", 1, 2, "", "*\x89*", "*\x89*",
     "1.state=0", kNext},
    {"translation with A.: w32 0x100, N bit cleared", 90, "N:cat=xA.x{w16:0x400}", 1, 2, "", "*N*",
     "*N*", "1.w16=0 1.w32=0x100", kNext},
    {"translation (A): w32 0x100", 90, "N:cat=(A)", 1, 2, "", "*N*", "*N*", "1.w32=0x100", kNext},
    {"A after W: nothing", 90, "N:cat=(WA)", 1, 2, "", "*N*", "*N*", "1.w32=0", kNext},
    {"A. wins even when the text starts with a letter", 90, "N:cat=A.", 1, 2, "", "*N*", "*N*",
     "1.w32=0x100", kNext},
    {"previous class d: nothing", 90, "N:cat=(A)", 1, 2, "1.cat0=d", "*N*", "*N*", "1.w32=0",
     kNext},
    {"plural: nothing", 90, "N:cats=(A){n1}", 1, 2, "", "*N*", "*N*", "1.w32=0", kNext},
    // 91
    {"N of A N: the last is N", 91, "N:piece P:of Z:cold=xAx Z:water=xNx", 1, 4, "", "*NPZN*",
     "*NPZN*", "", kNext},
    {"N and two noun readings before an adverb reading: V and D", 91,
     "N:dog Z:runs=xNx Z:fast=xNx Z:now=xDx", 1, 4, "", "*NVZD*", "*NVZD*", "", kNext},
    {"possessive, adjective reading, verb reading: N V", 91, "N:Tom's Z:cold=xAx Z:runs=xVx N:x", 1,
     4, "", "*NNVN*", "*NNVN*", "", kNext},
    // 92: two positions on
    {"} , {: the comma joins", 92, "} , {", 1, 3, "", "*}&{*", "*}&{*", "", kSkip},
    // 93
    {"two capitalised words between commas: names", 93, ", N:John N:Smith ,", 1, 4, "",
     "*,\x89\x89,*", "*,\x89\x89,*", "2.state=0 3.state=0", kAfter},
    {"second word with letter T: nothing", 93, ", N:John{w12:0x10000000} N:Smith ,", 1, 4, "",
     "*,NN,*", "*,NN,*", "2.state=3", kAfter},
    // 97
    {"adjective with w28 0x200000, of, -ing: b and V", 97,
     "A:full{w28:0x200000} x:of D:x G:running", 1, 4, "", "*AbDV*", "*AbDV*", "", kAfter},
    {"w32 0x1000 does as well", 97, "N:fear{w32:0x1000} x:of G:flying", 1, 3, "", "*NbV*", "*NbV*",
     "", kAfter},
    {"no bit: nothing", 97, "N:fear x:of G:flying", 1, 3, "", "*NxG*", "*NxG*", "", kAfter},
    // 99
    {"capitalised verb between brackets: a name", 99, "V:Bill #:x", 0, 3, "", "*\x89#*", "*\x89#*",
     "1.state=0", kAfter},
    {"the V is the last word", 99, "N:a / V:Bar", 1, 3, "", "*N/\x89*", "*N/\x89*", "", kAfter},
    {"small verb: nothing", 99, "V:bill #:x", 0, 3, "", "*V#*", "*V#*", "", kAfter},
    // 100 to 103
    {"capital second letter: a name", 100, "t:iPod", 1, 1, "", "*\x89*", "*\x89*", "1.state=3",
     kAfter},
    {"small second letter: nothing", 100, "t:Ipod", 1, 1, "", "*t*", "*t*", "", kAfter},
    {"t and t: both plural, template", 101, "t:cat C:and t:dog", 1, 3, "", "*t&t*", "*t&t*",
     "1.number=1 3.number=1", kTemplate},
    {"gendered, capitalised: a name to look up", 102, "t:Anna{g2}", 1, 2, "", "*\x89*", "*\x89*",
     "1.state=0", kNext},
    {"with w32 0x1000000 the state stays", 102, "t:Anna{g2,w32:0x1000000}", 1, 2, "", "*\x89*",
     "*\x89*", "1.state=3", kNext},
    {"no gender: nothing", 102, "t:Anna", 1, 2, "", "*t*", "*t*", "", kNext},
    {"0x85 word, capitalised, N bit, past index 1: a name", 103, "D:so D:yes \x85:Bond{w16:0x400}",
     3, 3, "", "*DD\x89*", "*DD\x89*", "3.state=0 3.w32=0x1000000", kNext},
    {"the same at index 1: E", 103, "\x85:Bond{w16:0x400}", 1, 1, "", "*E*", "*E*", "1.state=3",
     kNext},
    // 104, 105
    {"to before a name noun: P", 104, "x:to N:Paris{w16:0x400}", 1, 2, "", "*PN*", "*PN*", "",
     kNext},
    {"to before a place noun (w20 0x100): P", 104, "x:to N:town{w20:0x100}", 1, 2, "", "*PN*",
     "*PN*", "", kNext},
    {"to before another noun: nothing", 104, "x:to N:town", 1, 2, "", "*xN*", "*xN*", "", kNext},
    {"(general): quoted, no rebuild", 105, "( A:general )", 1, 3, "2.cat=Q", "*(Q)*", "*(A)*",
     "2.role=\"", kAfter},
    // 108 to 110: moves
    {"five words: the last moves after the first", 108, "\xA8:x d:y T:the N:z \x9B:w", 1, 5, "",
     "*\xA8\x9B"
     "ATN*",
     "*\xA8\x9B"
     "ATN*",
     "2.mark=w 2.tense=0 2.text=w", kAfter},
    {"three words: the middle word is A", 109, "\xA8:x Z:y \x9B:w", 1, 3, "",
     "*\xA8\x9B"
     "A*",
     "*\xA8\x9B"
     "A*",
     "2.text=w 3.text=y", kAfter},
    {"P and the word after it change places", 110, "P:to \x9B:w", 1, 2, "", "*DP*", "*DP*",
     "1.text=w 2.text=to", kAfter},
    // 112, 113
    {"some of you: plural", 112, "A:some P:of R:you", 1, 3, "", "*APR*", "*APR*", "3.number=1",
     kAfter},
    {"two among you: plural", 112, "H:two P:among R:you", 1, 3, "", "*HPR*", "*HPR*", "3.number=1",
     kAfter},
    {"many with you: nothing", 112, "A:many P:with R:you", 1, 3, "", "*APR*", "*APR*", "3.number=0",
     kAfter},
    {"you ... friends: plural", 113, "R:you X:are T:the N:friends{n1}", 1, 4, "", "*RXTN*",
     "*RXTN*", "1.number=1", kAfter},
    {"you ... friend: singular", 113, "R:you{n1} X:are T:a N:friend", 1, 4, "", "*RXTN*", "*RXTN*",
     "1.number=0", kAfter},
    {"noun of both numbers: kept", 113, "R:you{n1} X:are N:sheep{n2}", 1, 3, "", "*RXN*", "*RXN*",
     "1.number=1", kAfter},
    // 116, 120
    {"auxiliary, Y, E: a past participle", 116, "x:has Y:not E:gone", 1, 3, "", "*xYV*", "*xYV*",
     "3.tf=1 3.tense=2", kAfter},
    {"auxiliary with w24 0x2000: nothing", 116, "x:has{w24:0x2000} Y:not E:gone", 1, 3, "", "*xYE*",
     "*xYE*", "3.tf=0", kAfter},
    {"singular Z after he: V of his tense and person", 120, "\xA2:he{p3,t1} Z:runs", 1, 2, "",
     "*\xA2V*", "*\xA2V*", "2.person=3 2.tense=1 2.mark=p", kAfter},
    {"a V word after an adverb", 120, "\xA2:he{p3} D:often V:like", 1, 3, "",
     "*\xA2"
     "DV*",
     "*\xA2"
     "DV*",
     "3.cases=0 3.person=3 3.mark=p", kAfter},
    {"plural Z: nothing, no rebuild", 120, "\xA2:we{p1,t1} Z:run{n1}", 1, 2, "2.cat=Q", "*\xA2Q*",
     "*\xA2Z*", "2.person=0 2.tense=0", kAfter},
    // 130
    {"link letter 0xA8: D", 130, "X:is P:over{w36:0x540000}", 1, 2, "", "*XD*", "*XD*", "", kAfter},
    {"capitalised first, noun reading: N", 130, "X:Is A:no=xNx", 1, 2, "", "*XN*", "*XN*", "",
     kAfter},
    {"small first, no: K", 130, "X:is A:no=xNx", 1, 2, "", "*XK*", "*XK*", "", kAfter},
    {"small first, another word: nothing", 130, "X:is A:yes=xNx", 1, 2, "", "*XA*", "*XA*", "",
     kAfter},
};

const MoreCase kMoreCases[] = {
    // The rows of 115 end on a G word: the template " $ V" drops the
    // auxiliary and "be" and makes the participle the verb.
    {{"adverbs between stay", 115, "x:will{p3} D:surely x:be G:coming", 1, 4, "", "*DV*", "*DV*",
      "1.text=surely 2.tense=2 2.person=3 2.tf=0", kTemplate},
     "2.m_code=8"},
    {{"after the bracket, w24 0x80: tense, person; template", 115,
      "x:will{p3} x:be G:seen{w24:0x80}", 1, 3, "", "*V*", "*V*", "1.tense=2 1.person=3 1.tf=0",
      kTemplate},
     "1.m_code=8"},
    {{"no w24 0x80: m_code 8 and pmark F", 115, "x:will x:be G:seen{m1}", 1, 3, "", "*V*", "*V*",
      "1.tf=0 1.pmark=F", kTemplate},
     "1.m_code=9"},
    {{"G last word after a noun: the template path", 115,
      "N:it x:must{w32:0x8000} x:be G:being{w24:0x80}", 2, 4, "", "*NV*", "*NV*", "2.tf=0",
      kTemplate},
     "2.m_code=8"},
    // The template " $ $V" drops the auxiliary and the '_' word.
    {{"auxiliary's number, tense and person", 117, "X:have{n1,t1,p2} D:x _:y E:gone", 1, 4, "",
      "*DV*", "*DV*", "2.number=1 2.tense=1 2.person=2", kTemplate},
     "2.m_code=1"},
    {{"a verb form after an auxiliary: flag 162", 128, "X:is D:x V:going", 1, 3, "", "*XDV*",
      "*XDV*", "", kAfter},
     "3.f162=1 1.f162=0"},
};

TEST(QuiblexCorrections, ActionsOnSmallSentences) {
    for (const Case& c : kCases) qtest::run(c);
    for (const MoreCase& c : kMoreCases) run_more(c);
}

// The queue after a move is linked as the array says, and a second rebuild
// sees the same order.
TEST(QuiblexCorrections, MoveKeepsQueueAndArrayInStep) {
    fwtest::Sentence s("\xA8:x d:y T:the N:z \x9B:w");
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    const ParseRule rule{"", nullptr, 108};
    quiblex::table_a_108(rig.parser, RuleMatch{1, 5, &rule});
    EXPECT_EQ(s.texts(), "* x w y the z *");
    EXPECT_EQ(rig.parser.word_count, 7);
    rig.parser.RefreshWords();
    EXPECT_EQ(s.texts(), "* x w y the z *");
    EXPECT_EQ(rig.classes(),
              "*\xA8\x9B"
              "ATN*");
}

// A match on a sentence of one record: every neighbour the actions read
// lies beyond the array and reads as "no word"; nothing is written there
// (the sanitizer build checks the reads) and the sentence keeps its record.
TEST(QuiblexCorrections, NeighboursBeyondTheArrayAreNoWords) {
    const int codes[] = {77,  80,  84,  85,  91,  92,  93,  97, 99,
                         105, 108, 109, 110, 112, 115, 117, 120};
    for (int code : codes) {
        SCOPED_TRACE(code);
        fwtest::Sentence s("N:x", false);
        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        const ParseRule rule{"", nullptr, static_cast<uint8_t>(code)};
        const CodedAction action = qtest::action_of(code);
        if (action == nullptr) continue;
        action(rig.parser, RuleMatch{0, 0, &rule});
        EXPECT_EQ(s.size(), 1);
        EXPECT_EQ(s.texts(), "x");
    }
}

}  // namespace

namespace {

// The first row of quiblexw's table A with the code.
const ParseRule* quiblex_row_of(uint8_t code) {
    for (const ParseRule* r = word_class_rules.data(); r->pattern != nullptr; ++r)
        if (r->op == code) return r;
    ADD_FAILURE() << "no row with code " << int(code);
    return &word_class_rules[word_class_rule_count];
}

// Through the table walk: the row's pattern fixes the match the action
// sees.  A negated element uses a word, so for "H~[*]" the last word is the
// word after the number and the word before the last is the number itself.
TEST(QuiblexCorrections, ThroughTheTableWalk) {
    struct Walk {
        const char* pattern;
        uint8_t code;
        const char* words;
        const char* classes;
    };
    const char* const row77 = quiblex_row_of(77)->pattern;
    const Walk walks[] = {
        // 77: the word after a number is capitalised: the number (the word
        // before the last) becomes a boundary, up to a match at index 4.
        {row77, 77, "H:three N:Men", "*;N*"},
        {row77, 77, "D:a H:three N:Men", "*D;N*"},
        {row77, 77, "D:a D:b D:c H:three N:Men", "*DDD;N*"},
        {row77, 77, "D:a H:Three N:men", "*DHN*"},
        {row77, 77, "D:a D:b D:c D:d H:three N:Men", "*DDDDHN*"},
        {row77, 77, "D:a H:three", "*DH*"},
        {"}[,C]{", 92, "} , { } C:and {", "*}&{}&{*"},
        {"PDG", 83, "D:so P:by D:x G:going", "*DBDV*"},
    };
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.words);
        const ParseRule rules[] = {{w.pattern, nullptr, w.code}, {nullptr, nullptr, 0}};
        const RuleTable table{rules, quiblex::quiblex_rule_set().word_classes.actions};
        fwtest::Sentence s(w.words);
        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        EXPECT_TRUE(WalkRuleTable(rig.parser, table, 0));
        EXPECT_EQ(s.classes(), w.classes);
        EXPECT_EQ(rig.classes(), w.classes);
    }
}

}  // namespace

namespace {

// Code 86 through its row: a word still to be looked up gets state 0, but a
// transcribed span word keeps its transcription as translation.
TEST(QuiblexCorrections, Code86KeepsATranscribedSpanWord) {
    const ParseRule rules[] = {*quiblex_row_of(86), {nullptr, nullptr, 0}};
    const RuleTable table{rules, quiblex::quiblex_rule_set().word_classes.actions};
    fwtest::Sentence s("D:said #:privet=xyz #:abc=xyz ?:Ivan");
    for (int k : {2, 3}) {
        s.at(k)->state = 3;
        s.at(k)->tran = s.at(k)->tranbuf;
    }
    s.at(2)->mark = '=';
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    EXPECT_TRUE(WalkRuleTable(rig.parser, table, 0));
    EXPECT_EQ(s.at(2)->state, 3);
    EXPECT_STREQ(s.at(2)->tran, "xyz");
    EXPECT_EQ(s.at(3)->state, 0);
    EXPECT_EQ(s.at(4)->state, 0);
    EXPECT_EQ(s.classes(), "*D##\x89*");
}

}  // namespace
