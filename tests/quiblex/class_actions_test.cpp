// Table A codes 1 to 75 of quiblexw (but the contraction and phrasal-verb
// codes, which have their own tests): each action on small sentences, with
// the classes of the queue and of the class string, chosen fields and where
// the walk goes on.  A setup "k.cat=..." changes a class behind the class
// string's back, so that the class string shows whether the action rebuilt.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "rules/quiblex/rule_tables.h"
#include "tests/quiblex/action_case.h"

using qtest::Case;

namespace {

using namespace actiontest::endings;

// Each row holds a name for the trace, the code, the sentence as "class:text" words, the first and
// last word of the match, a setup of "k.field=value" changes, the expected classes of the queue,
// the expected class string, fields to check, where the walk goes on, and an optional terminator,
// '?' for a question. Braces give a word fields: w bits, n1 for a plural, p1 for first person, t1
// for a tense, s for sem bits. Text after "=" is the word's translation, which several actions
// search for a class letter. Word 0 is the start bracket, so "N:John V:ran" with 0, 1 matches the
// bracket and John.
const Case kCases[] = {
    // 1, 2: the word after the start bracket keeps its capital.
    {"after the bracket: marked", 1, "N:John V:ran", 0, 1, "", "*NV*", "*NV*", "1.after_bracket=1",
     kAfter},
    {"a D word after the bracket: marked too", 1, "D:so N:John", 0, 1, "", "*DN*", "*DN*",
     "1.after_bracket=1 2.after_bracket=0", kAfter},
    {"capitalised, not first: a name", 2, "C:and Z:Paris", 2, 2, "", "*CN*", "*CN*", "2.w16=0x400",
     kAfter},
    {"capitalised but marked: kept", 2, "Z:Paris", 1, 1, "1.after_bracket=1", "*Z*", "*Z*",
     "1.w16=0", kAfter},
    {"all capitals: kept", 2, "C:and Z:PARIS", 2, 2, "", "*CZ*", "*CZ*", "2.w16=0", kAfter},
    // 3
    {"R with 's before like: like is J", 3, "R:it's V:like", 1, 2, "", "*RJ*", "*RJ*", "", kAfter},
    {"X, a noun with 's, a word with N: that word is N", 3, "X:is N:Tom's Z:house=xNx", 1, 2, "",
     "*XNN*", "*XNN*", "", kAfter},
    {"X, an O, a word without N: nothing", 3, "X:is O:one Z:run=xVx", 1, 2, "", "*XOZ*", "*XOZ*",
     "", kAfter},
    // 4
    {"H, a word with N, then P: the word is N", 4, "H:two Z:book=xNx P:on N:x", 1, 4, "", "*HNPN*",
     "*HNPN*", "", kNext},
    {"J after it, not P: nothing", 4, "H:two Z:book=xNx J:like N:x", 1, 4, "", "*HZJN*", "*HZJN*",
     "", kNext},
    // 5, steps in order
    {"to and a noun reading: the last is V", 5, "R:I N:want P:to Z:go=xNx", 2, 4, "", "*RNPV*",
     "*RNPV*", "", kAfter},
    {"with w20 0x40, to school: N", 5, "R:I N:go{w20:0x40} P:to Z:school=xNx", 2, 4, "", "*RNPN*",
     "*RNPN*", "", kAfter},
    {"no matter: step 3 undoes step 1", 5, "R:I N:no=xx P:to Z:matter=xNx", 2, 4, "", "*RNPN*",
     "*RNPN*", "", kAfter},
    {"C, to and a verb reading: B and V", 5, "C:and P:to Z:run=xVx", 1, 3, "", "*CBV*", "*CBV*", "",
     kAfter},
    {"does: first and last V", 5, "R:it N:does P:to Z:work=xx", 2, 4, "", "*RVPV*", "*RVPV*", "",
     kAfter},
    // 8, a stop first
    {"two noun readings before a comma: V then N", 8, "Z:time=xNx Z:flies=xNx ,", 0, 3, "", "*VN,*",
     "*VN,*", "", kNext},
    {"H, a noun reading, P: N", 8, "H:two Z:book=xNx P:on N:x", 1, 4, "", "*HNPN*", "*HNPN*", "",
     kNext},
    {"a stop, an adjective reading, like, N: A and J", 8, "Z:cold=xAx J:like N:ice", 0, 3, "",
     "*AJN*", "*AJN*", "", kNext},
    // 9
    {"one, Z, then a plural noun: Z becomes V, H is kept", 9, "H:one Z:run=xx N:dogs{n1} P:in", 1,
     4, "", "*HVNP*", "*HVNP*", "", kAfter},
    {"H and only singular nouns: H becomes I", 9, "H:two N:cat=xNx N:dog P:in", 1, 4, "", "*IVNP*",
     "*IVNP*", "", kAfter},
    // 10
    {"the four bits: J D j D", 10,
     "T:x{w36:0x4} a:y{w36:0x8000000} ,:c T:z{w36:0x4} d:w{w36:0x8000000}", 1, 5, "", "*JD,jD*",
     "*JD,jD*", "", kAfter},
    {"one bit missing: no change, no rebuild", 10,
     "T:x{w36:0x4} a:y ,:c T:z{w36:0x4} d:w{w36:0x8000000}", 1, 5, "0.cat=Q", "QTa,Td*", "*Ta,Td*",
     "", kAfter},
    // 11
    {"u with w32 0x200: N, and the Z before it V", 11, "Z:x u:y{w32:0x200}", 0, 3, "", "*VN*",
     "*VN*", "", kAfter},
    {"without the bit: nothing", 11, "Z:x u:y", 0, 3, "", "*Zu*", "*Zu*", "", kAfter},
    // 19
    {"a singular Z: V", 19, "Z:x P:y T:z", 0, 3, "", "*VPT*", "*VPT*", "", kAfter},
    {"a plural Z: nothing", 19, "Z:x{n1} P:y T:z", 0, 3, "", "*ZPT*", "*ZPT*", "", kAfter},
    // 22, 23, 24: words before the translation
    {"N-like: like not put again before N", 22, "N:cat - N:like", 1, 3, "1.pretext=x", "*N-N*",
     "*N-N*", "1.mark=f 1.cases=2 1.pretext=x", kAfter},
    {"half a T N: rebuilt; half stays a word of its own", 23, "x:half T:an N:hour", 1, 3, "1.cat=D",
     "*DTN*", "*DTN*", "3.h_flag=1 3.cases=2 3.pretext=", kAfter},
    {"half N: not rebuilt", 23, "x:half N:hour", 1, 2, "1.cat=D", "*DN*", "*xN*",
     "2.h_flag=1 2.pretext=", kAfter},
    {"sugar-free: free an adjective, both words kept where written", 24, "N:sugar - Z:free", 1, 3,
     "", "*N-A*", "*N-A*", "1.text=sugar 1.tf=1 1.mark=f 1.cases=2 1.pretext= 3.text=free", kAfter},
    // 25, 26, 27
    {"Z with w24 0x40: N", 25, "D:a Z:run{w24:0x40} P:in", 1, 3, "", "*DNP*", "*DNP*", "", kAfter},
    {"plural S before a plural: O", 26, "S:its{n1} Z:dogs{n1} N:x{n1}", 1, 2, "", "*OZN*", "*OZN*",
     "", kAfter},
    {"same number: O and N", 26, "S:its Z:dog", 1, 2, "", "*ON*", "*ON*", "", kAfter},
    {"numbers differ at the end of the sentence: nothing", 26, "S:its{n1} Z:dog", 1, 2, "", "*SZ*",
     "*SZ*", "", kAfter},
    {"no Z before the last: the last is N", 27, "T:the A:big Z:run", 1, 3, "", "*TAN*", "*TAN*", "",
     kAfter},
    {"the first Z of the match is N", 27, "Z:a C:and Z:b", 0, 4, "", "*NCZ*", "*NCZ*", "", kAfter},
    // 29
    {"A , C A ,: & and A", 29, "A:red , C:and Z:blue ,", 1, 5, "", "*A&CA,*", "*A&CA,*", "", kSkip},
    // 31
    {"a G after an a with bits: A, bits copied", 31, "a:x{w36:0x8000000} G:running{w36:0x10000000}",
     1, 2, "", "*aA*", "*aA*", "2.w36=0x8000000 2.mark=a 2.w32=0x100", kAfter},
    {"a singular adjective-like N: A", 31, "a:x{w36:0x10000000} N:thing{w32:0x100}", 1, 2, "",
     "*aA*", "*aA*", "2.w36=0x10000000 2.mark=a", kAfter},
    {"a plural N: the a becomes i", 31, "a:x{w36:0x8000000} N:things{n1}", 1, 2, "", "*iN*", "*iN*",
     "", kAfter},
    // 32
    {"a singular with w32 0x100: A", 32, "A:red , Z:blue{w32:0x100} P:in", 1, 4, "", "*A,AP*",
     "*A,AP*", "", kAfter},
    // 33 to 36: pairs of names
    {"Paris/Rome: a, pretext -, role 1", 33, "N:Paris{w20:0x1000} / N:Rome{w20:0x1000}", 1, 3, "",
     "*a/N*", "*a/N*", "3.pretext=- 3.role=0x31", kSkip},
    {"one without the bit: nothing", 33, "N:Paris{w20:0x1000} / N:Rome", 1, 3, "", "*N/N*", "*N/N*",
     "3.pretext= 3.role=0", kSkip},
    {"two names by a comma: roles and &", 34,
     "N:a{w20:0x1000,w16:0x2000000} , N:b{w20:0x1000,w16:0x2000000}", 1, 3, "", "*N&N*", "*N&N*",
     "1.role=0x31 3.role=0x31", kSkip},
    {"name B name: P", 35, "N:a{w20:0x1000} B:to N:b{w20:0x1000,w16:0x2000000}", 1, 3, "", "*NPN*",
     "*NPN*", "1.role=0x31 3.role=0x31", kSkip},
    {"N C N A with w12 0x80000: A & A", 36, "N:x{w12:0x80000} C:and N:y{w12:0x80000} A:z", 1, 4, "",
     "*A&AA*", "*A&AA*", "", kAfter},
    // 37: once per sentence
    {"near the start: N by w32 0x200; the walk ends, no rebuild", 37, "Z:x{w32:0x200} V:y", 1, 2,
     "", "*NV*", "*ZV*", "", kEnd},
    {"further on: every Z not after B, rebuilt", 37, "B:to Z:a D:b Z:c{w32:0x200} V:d", 4, 5, "",
     "*BZDNV*", "*BZDNV*", "", kEnd},
    {"further on, no B: A", 37, "Z:a D:b Z:c V:d", 3, 4, "", "*ADAV*", "*ADAV*", "", kEnd},
    // 38, 39
    {"Q with w32 0x1 in a statement: S", 38, "Q:who{w32:0x1}", 1, 1, "", "*S*", "*S*", "", kSkip},
    {"in a question: kept", 38, "Q:who{w32:0x1}", 1, 1, "", "*Q*", "*Q*", "", kSkip, '?'},
    {"the Q becomes L", 39, "D:x Q:which T:the", 1, 3, "", "*DLT*", "*DLT*", "", kAfter},
    // 40, 41, 42, 43
    {"GN with w12 0x10000000: A", 40, "G:running N:dog{w12:0x10000000}", 1, 2, "", "*AN*", "*AN*",
     "", kAfter},
    {"GN with a plain noun: nothing", 40, "G:running N:dog", 1, 2, "", "*GN*", "*GN*", "", kAfter},
    {"G T G Z: A by the translation, N", 41, "G:a T:the G:b=xAx Z:c", 1, 4, "", "*GTAN*", "*GTAN*",
     "", kAfter},
    {"Z-E: N, pretext from the translation after p", 42, "Z:x - E:y=abcpxyz{w32:0x800000}", 1, 3,
     "", "*N-E*", "*N-E*", "1.pretext=xyz_ 1.mark=f 1.cases=2", kAfter},
    {"Z-E without p: only N", 42, "Z:x - E:y=abc{w32:0x800000}", 1, 3, "", "*N-E*", "*N-E*",
     "1.pretext= 1.mark=0", kAfter},
    {"\x97 , : d with w36 0x1000", 43,
     "\x97"
     ":x ,",
     1, 2, "", "*d,*", "*d,*", "1.w36=0x1000", kAfter},
    // 45, 46, 48 to 53
    // The number and hyphen stay where they stand: nothing is copied before
    // the word.
    {"5-old: A", 45, "H:5 - A:old", 1, 3, "", "*H-A*", "*H-A*", "3.pretext=", kAfter},
    {"5-year plan: A", 46, "H:5 - Z:year=xAx N:plan", 1, 3, "", "*H-AN*", "*H-AN*",
     "3.pretext=", kAfter},
    {"5-km: N", 46, "H:5 - Z:km=xAx", 1, 3, "", "*H-N*", "*H-N*", "3.pretext=", kAfter},
    {"a word ending in s is plural", 48, "A:red Z:cars", 1, 2, "", "*AZ*", "*AZ*", "2.number=1",
     kAfter},
    {"a plural not ending in s becomes singular", 48, "A:red N:sheep{n1}", 1, 2, "", "*AN*", "*AN*",
     "2.number=0", kAfter},
    {"G mine, no noun after: O", 48, "G:x N:mine D:y", 1, 2, "", "*GOD*", "*GOD*", "", kAfter},
    {"H \" , Z: N", 49, "H:5 \" , Z:x", 1, 4, "", "*H\",N*", "*H\",N*", "", kAfter},
    {"H \" ] A: kept", 50, "H:5 \" ] A:x", 1, 4, "", "*H\"]A*", "*H\"]A*", "", kAfter},
    {"acute with person bits: F", 51, "A:acute N:pain{w4:0x100}", 1, 2, "", "*FN*", "*FN*", "",
     kAfter},
    {"acute with w20 0x8000000: Q", 51, "A:acute N:pain{w20:0x8000000}", 1, 2, "", "*QN*", "*QN*",
     "", kAfter},
    {"acute otherwise: A", 51, "Z:acute N:pain", 1, 2, "", "*AN*", "*AN*", "", kAfter},
    {"\x94 before a word without N: \x89", 52,
     "\x94"
     ":x Z:y=abc",
     1, 2, "", "*\x94\x89*", "*\x94\x89*", "2.cat0=N", kAfter},
    {"\x94 before a word with N: N", 52,
     "\x94"
     ":x Z:y=aNc",
     1, 2, "", "*\x94N*", "*\x94N*", "2.cat0=N", kAfter},
    {"a plural and an apostrophe: \x94", 53, "N:dogs{n1} '", 1, 2, "1.cat0=n", "*\x94'*", "*\x94'*",
     "1.cat0=N 1.mark='", kAfter},
    {"a singular: no rebuild", 53, "N:dog '", 1, 2, "1.cat=A", "*A'*", "*N'*", "1.mark=0", kAfter},
    // 54, 55
    {"first person R: # with state 0", 54, "R:I{p1} P:in", 1, 2, "", "*#P*", "*#P*", "1.state=0",
     kAfter},
    {"object form: M", 54, "R:him{w32:0x2000} P:to", 1, 2, "", "*MP*", "*MP*", "1.state=3", kAfter},
    {"marked w: left alone", 54, "R:I{p1} P:in", 1, 2, "1.mark=w", "*RP*", "*RP*", "", kNext},
    {"\x8F A N: the first word follows the last", 55,
     "\x8F"
     ":x A:big Z:dog",
     1, 3, "", "*ANw*", "*ANw*", "3.text=x", kAfter},
    // 56, 60, 61, 62: template or not
    {"last mark /: two on", 56, "N:x - N:y", 1, 2, "2.mark=/", "*N-N*", "*N-N*", "", kSkip},
    {"# not marked w: two on", 56, "#:x - N:y", 1, 2, "", "*#-N*", "*#-N*", "", kSkip},
    {"an H after it: two on", 56, "N:x - H:5", 1, 2, "", "*N-H*", "*N-H*", "", kSkip},
    {"otherwise the template", 56, "N:x - N:y", 1, 2, "", "*N^N*", "*N^N*", "", kTemplate},
    {"marked w: after the match", 60, "N:x / #:y", 1, 3, "1.mark=w", "*N/#*", "*N/#*", "1.state=3",
     kAfter},
    {"otherwise state 0 and the template", 60, "N:x / #:y", 1, 3, "", "*#/#*", "*#/#*", "1.state=0",
     kTemplate},
    {"before-last state 0", 61, "( x:i )", 1, 3, "", "*{#}*", "*{#}*", "2.state=0", kTemplate},
    {"last state 0 and mark =", 62, "T:the P:in", 1, 2, "", "*T#*", "*T#*",
     "2.state=0 2.mark==", kTemplate},
    // 63 to 67
    {"\x94 with w32 0x100: A with pmark A", 63,
     "\x94"
     ":x{w32:0x100}",
     1, 1, "", "*A*", "*A*", "1.pmark=A", kNext},
    {"\x94 otherwise: N", 63,
     "\x94"
     ":x=abc",
     1, 1, "", "*N*", "*N*", "1.pmark=0", kNext},
    {"comma x in a question: ;", 64, ", x:do", 1, 2, "", "*;x*", "*;x*", "", kAfter, '?'},
    {"comma x in a statement: kept", 64, ", x:do", 1, 2, "", "*,x*", "*,x*", "", kAfter},
    {"capitalised words of the match, both ends", 65,
     "\x89"
     ":Smith , N:John N:dog",
     1, 3, "", "*\x89,\x89N*", "*\x89,\x89N*", "", kNext},
    {"sem T keeps a word", 65,
     "\x89"
     ":Smith , N:John{s0x100}",
     1, 3, "", "*\x89,N*", "*\x89,N*", "", kNext},
    {"w28 0x80000000 keeps a word", 65,
     "\x89"
     ":Smith , Z:Dog{w28:0x80000000}",
     1, 3, "", "*\x89,Z*", "*\x89,Z*", "", kNext},
    {"V the A noun-reading: N", 66, "V:eat T:the A:x Z:y=xNx", 1, 4, "", "*VTAN*", "*VTAN*", "",
     kNext},
    {"tense 1 counts as V", 66, "E:eaten{t1} T:the A:x Z:y=xNx", 1, 4, "", "*ETAN*", "*ETAN*", "",
     kNext},
    {"Z does: N", 67, "Z:x V:does", 1, 2, "", "*NV*", "*NV*", "", kAfter},
    {"Z goes: kept", 67, "Z:x V:goes", 1, 2, "", "*ZV*", "*ZV*", "", kAfter},
    // 70 to 74
    {"B, a plural Z, \x89: N and P", 70,
     "B:to Z:x{n1} \x89"
     ":y",
     1, 3, "", "*PN\x89*", "*PN\x89*", "", kAfter},
    {"B, a singular Z: V", 70,
     "B:to Z:x \x89"
     ":y",
     1, 3, "", "*BV\x89*", "*BV\x89*", "", kAfter},
    {"braces round a name", 71, "_ N:x _", 1, 3, "", "*{\x89}*", "*{\x89}*", "1.tf=1 2.state=0",
     kAfter},
    {"N with w28 0x80000000 before \x89: \x89", 72,
     "N:x{w28:0x80000000} \x89"
     ":y",
     1, 2, "", "*\x89\x89*", "*\x89\x89*", "", kAfter},
    {"No inside the sentence: # and the Z before it N", 74, "D:a Z:x N:No", 3, 3, "", "*DN#*",
     "*DN#*", "3.state=0", kNext},
    {"No at the start: kept", 74, "N:No Z:x", 1, 1, "", "*NZ*", "*NZ*", "1.state=3", kNext},
    {"lower-case no: kept", 74, "D:a Z:x N:no", 3, 3, "", "*DZN*", "*DZN*", "", kNext},
    // 15, 17, 18, 21 test marks no grammar code sets
    {"15 changes nothing", 15, "x:speak D:well A:x", 1, 3, "", "*xDA*", "*xDA*", "", kAfter},
    {"21 changes nothing", 21, "V:x D:y N:z{s0x800000}", 1, 3, "", "*VDN*", "*VDN*", "", kAfter},
};

// The rows run one after another in table order within a single test.
TEST(QuiblexClassActions, EachCodeOnSmallSentences) {
    // qtest::run adds no further fields and passes no expected output, so what an action prints is
    // not compared here, while the word count is always checked. Where the two class strings
    // differ, the action changed the queue without rebuilding. In "half N: not rebuilt" the setup
    // makes word 1 a D, the queue reads "*DN*", and the class string still shows the old "*xN*".
    for (const Case& c : kCases) qtest::run(c);
}

// Code 40 on "let's" writes a reply to standard output only when let's is an A before a V; as a G
// before an N it writes nothing.
TEST(QuiblexClassActions, LetsPrintsItsAnswerWithoutALineEnd) {
    // run is given no expected output here, so the capture is begun around it by hand.
    testing::internal::CaptureStdout();
    qtest::run({"let's go", 40, "A:let's V:go", 1, 2, "", "*AV*", "*AV*", "", kAfter});
    // The comparison is exact, so a line end after the full stop would fail it.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "OK, let's go.");
    // GetCapturedStdout ended the first capture, so a new one has to start before the second run.
    testing::internal::CaptureStdout();
    // G and N is the pattern code 40 otherwise checks for a w12 bit; with a plain noun the table
    // shows no change, and here no reply either.
    qtest::run({"let's with a noun", 40, "G:let's N:go", 1, 2, "", "*GN*", "*GN*", "", kAfter});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// Codes 1 and 2 through the walk of their own two rows: a capitalised word
// right after the bracket keeps its class, elsewhere it becomes a name.
TEST(QuiblexClassActions, CapitalAfterTheBracketIsKeptThroughTheWalk) {
    // Rows 343 and 344 of table A, ended by an all-null row so that the walk stops after them.
    const ParseRule rows[] = {table_a_row(343), table_a_row(344), {nullptr, nullptr, 0}};
    // The op codes are checked first, so that a change in the row order of table A fails here
    // instead of showing up as a wrong class string.
    ASSERT_EQ(rows[0].op, 1);
    ASSERT_EQ(rows[1].op, 2);
    // Both names are capitalised Z words: Paris right after the start bracket, London after a
    // verb.
    fwtest::Sentence s("Z:Paris V:met Z:London");
    parsertest::Rig<CEnglishParser> rig;
    // The rig's parser works on s itself, so s.classes() afterwards shows what the walk changed.
    rig.bind(s);
    // The two rows are walked with all of table A's coded actions, so codes 1 and 2 run as they do
    // in the full table.
    ASSERT_TRUE(WalkRuleTable(
        rig.parser, RuleTable{rows, quiblex::quiblex_rule_set().word_classes.actions}, 0));
    // Paris keeps Z because code 1 marked it as the word after the bracket, and code 2 leaves a
    // marked capitalised word alone. London is neither marked nor first, so it becomes N. Without
    // the mark Paris would be N as well, as the row "C:and Z:Paris" in the table shows.
    EXPECT_EQ(s.classes(), "*ZVN*");
}

// Code 37 acts once: the walk of its row ends after the first match.
TEST(QuiblexClassActions, Code37EndsItsRowAfterOneMatch) {
    // Row 384 alone, ended by the same all-null row.
    const ParseRule rows[] = {table_a_row(384), {nullptr, nullptr, 0}};
    // As above, a changed row order fails at the op code rather than at the class string.
    ASSERT_EQ(rows[0].op, 37);
    // Two Z V pairs, so a second match would be there to find if the walk went on after the first.
    fwtest::Sentence s("Z:a V:b Z:c V:d");
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    // The rows are walked with table A's coded actions, so code 37 ends the walk as it does inside
    // the full table.
    ASSERT_TRUE(WalkRuleTable(
        rig.parser, RuleTable{rows, quiblex::quiblex_rule_set().word_classes.actions}, 0));
    // Only the first Z, a, becomes A. The match at a ends the walk, as the kEnd rows of code 37
    // expect, so c is never reached and stays Z.
    EXPECT_EQ(s.classes(), "*AVZV*");
}

}  // namespace

namespace {}  // namespace
