// The coded actions of quiblexw's tables B and C, each run through the
// program's own code -> action maps on a small sentence; the early exits of
// table B code 79 and table C code 71 through the whole pass.
#include <gtest/gtest.h>

#include <string>

#include "parser/rule_walk.h"
#include "parser/word_rules.h"
#include "platform/scripted_platform.h"
#include "rules/common/rule_pass.h"
#include "rules/quiblex/actions.h"
#include "tests/parser/parser_rig.h"
#include "tests/support/action_case.h"
#include "tests/support/sentence.h"

namespace {

using namespace actiontest::endings;

using Case = actiontest::ActionCase;

// Runs the case's code from one of quiblexw's tables on an ungrouped
// sentence (each word its own entry).
void run_case(const Case& c, const RuleTable& table) {
    actiontest::run_action_case(c, table, {});
}

// A setup of "k.cat=X" changes a class behind the class string's back: the
// class string then shows whether the action rebuilt it.
const Case kTableB[] = {
    {"tensed F, S w36 bits 12 and 13", 1, "Y:a{t1} d:b{w36:0x3000} Z:c", 1, 3, "", "*YvV*", "*YvV*",
     "2.w32=0x400000 2.w28=4", kAfter},
    {"F without tense", 1, "Y:a d:b{w36:0x3000} Z:c", 1, 3, "", "*YdZ*", "*YdZ*", "2.w32=0", kAfter},
    {"F w32 0x400000", 2, "f:a{w32:0x400000,w28:0x3F} Z:b", 1, 2, "", "*vV*", "*vV*", "1.w28=4 2.w24=0x40",
     kAfter},
    {"F without the bit", 2, "f:a Z:b", 1, 2, "", "*fZ*", "*fZ*", "2.w24=0", kAfter},
    {"two past forms", 3, "V:a{w32:0x40000} P:b{w32:0x80000} O:c G:d", 1, 4, "", "*VsRV*", "*VsRV*",
     "2.cat0=s", kAfter},
    {"both past, last of class _", 3, "V:a{w32:0x40000} P:b{w32:0x40000} O:c _:d", 1, 4, "", "*VsRV*",
     "*VsRV*", "", kAfter},
    {"S not past", 3, "V:a{w32:0x40000} P:b O:c G:d", 1, 4, "", "*VPOG*", "*VPOG*", "", kAfter},
    {"grammar code 0xA5 with w36 bit 29, place 3", 4, "N:a{w36:0x20528000,w40:0xC} D:b P:of=iz", 1, 3,
     "3.tf=1", "*NDP*", "*NDP*", "1.role=0x90 3.mark=P 3.tran=from 3.w32=0x800 3.tf=0", kAfter},
    {"grammar code 0xA5 with w40 bit 1, place 1", 4, "N:a{w36:0x528000,w40:0x6} D:b P:of=o", 1, 3, "",
     "*NDP*", "*NDP*", "1.role=0x8F 3.mark=P 3.cases=0x20 3.tran=about", kAfter},
    {"L marked w", 4, "N:a{w36:0x20528000,w40:0xC} D:b P:of=iz{Mw}", 1, 3, "", "*NDP*", "*NDP*",
     "1.role=0 3.tran=iz 3.w32=0", kAfter},
    {"F w4 bits 0 and 1", 6, "\x92:a{w4:0x3} A:b N:c{g2}", 1, 3, "", "*\x92" "AN*", "*\x92" "AN*",
     "1.gender=2", kAfter},
    {"plural L", 7, "i:a A:b Z:c{n1}", 1, 3, "", "*iAN*", "*iAN*", "", kTemplate},
    {"singular L", 7, "i:a A:b Z:c{n0}", 1, 3, "", "*iAZ*", "*iAZ*", "", kAfter},
    {"singular F with A", 8, "N:a=xAx{n0} N:b", 1, 2, "", "*AN*", "*AN*", "", kAfter},
    {"plural F", 8, "N:a=xAx{n1} N:b", 1, 2, "", "*NN*", "*NN*", "", kAfter},
    {"singular P with A", 9, "D:so Z:b=A{n0} N:c", 1, 3, "", "*DAN*", "*DAN*", "", kAfter},
    {"it + verb", 10, "R:it _:b E:c{t2,p1}", 1, 3, "", "*V*", "*V*",
     "1.m_code=1 1.tense=0 1.person=3 1.mark=J", kTemplate},
    {"L with N ending in s", 11, "Y:a K:b Z:cats=N", 1, 3, "", "*YKN*", "*YKN*", "", kAfter},
    {"L without the ending: rebuild only", 11, "Y:a K:b Z:cat=N", 1, 3, "1.cat=X", "*XKZ*", "*XKZ*", "",
     kAfter},
    {"L tense cleared", 12, "B:a u:b{t2}", 1, 2, "", "*BV*", "*BV*", "2.tense=0", kTemplate},
    {"S w32 0x4000", 13, "Z:a{w32:0x4000} #:b ,", 0, 3, "", "*V#,*", "*V#,*", "", kAfter},
    {"same gender", 15, "N:a \x92:b{g1} A:c N:d{g1}", 1, 4, "", "*NPAN*", "*NPAN*", "2.tf=1", kAfter},
    {"genders differ", 15, "N:a \x92:b{g1} A:c N:d{g2}", 1, 4, "", "*N\x92" "AN*", "*N\x92" "AN*", "2.tf=0",
     kAfter},
    {"u after x and an adverb", 18, "x:a D:b u:c{t2} N:d", 1, 3, "", "*xDVN*", "*xDVN*", "3.tense=0",
     kAfter},
    {"S marked with an apostrophe", 20, "R:he X:b{M'} E:c", 1, 3, "", "*RYE*", "*RYE*", "", kAfter},
    {"noun before, L of class G: the template all the same", 21, "N:a x:b{w32:0x8000} Y:c _:d G:e", 2, 5,
     "", "*NV*", "*NV*", "2.pmark=F 2.person=3", kTemplate},
    {"L w32 bit 1", 21, "x:a Y:b _:c G:d{w32:0x2,t2}", 1, 4, "", "*V*", "*V*",
     "1.pmark=F 1.person=3 1.tense=0 1.m_code=9", kTemplate},
    {"L without w32 bit 1", 21, "x:a Y:b _:c G:d", 1, 4, "", "*V*", "*V*",
     "1.pmark=F 1.tf=1 1.h_flag=1 1.v_flag=1", kTemplate},
    {"F w24 0x2000", 22, "x:a{w24:0x2000} d:b V:like b:d", 1, 4, "", "*dVb*", "*dVb*",
     "2.role=0xE5 2.tense=1 2.m_code=2 2.w32=0x41020", kTemplate},
    {"F without the bit", 22, "x:a d:b V:like b:d", 1, 4, "", "*dVb*", "*dVb*", "2.role=0 2.w32=0",
     kTemplate},
    {"L without v_flag", 23, "e:a{t2}", 0, 1, "", "*V*", "*V*", "1.tense=0", kAfter},
    {"L with v_flag", 23, "e:a{t2}", 0, 1, "1.v_flag=1", "*e*", "*e*", "1.tense=2", kAfter},
    {"participle marks", 24, "x:a Y:b _:c E:d", 1, 4, "", "*V*", "*V*",
     "1.pmark=X 1.tf=1 1.h_flag=1 1.v_flag=1 1.m_code=2", kTemplate},
    {"past tense", 25, "Y:a _:b G:c", 1, 3, "", "*V*", "*V*", "1.tense=1 1.w32=0x2", kTemplate},
    {"(a) w32 0x400000, no P after", 26, "Y:a _:b E:c{w32:0x400000} N:d", 1, 3, "", "*Y_vN*", "*Y_vN*",
     "3.tf=1 3.tense=1 3.number=1 3.person=3", kNext},
    {"(a) blocked by a P after: (c)", 26, "Y:a{p2} _:b E:c{w32:0x400000} P:d", 1, 3, "", "*VP*", "*VP*",
     "1.tf=1 1.h_flag=1 1.v_flag=1 1.person=2 1.w24=0x280 1.pmark=0", kTemplate},
    {"(b) w32 bit 3", 26, "Y:a{p2} _:b E:c{w32:0x8}", 1, 3, "", "*V*", "*V*", "1.tf=1 1.tense=1 1.person=2",
     kTemplate},
    {"(c) tensed F", 26, "Y:a{t1,p1} _:b E:c", 1, 3, "", "*V*", "*V*",
     "1.pmark=X 1.tf=1 1.h_flag=1 1.v_flag=1 1.person=1 1.w24=0x280", kTemplate},
    {"tense and person from F", 27, "\xA2:a{t2,p1} K:b Y:c", 1, 3, "", "*D\x93" "*", "*D\x93" "*",
     "2.tense=2 2.person=1", kTemplate},
    {"the same, with a rebuild", 28, "\xA2:a{t2,p1} K:b R:c D:d Y:e", 1, 5, "0.cat=X", "X\xA2" "KRDY*",
     "X\xA2" "KRDY*", "5.tense=2 5.person=1", kAfter},
    {"be + participle", 29, "\xA2:a K:b V:be E:d{t2}", 1, 4, "", "*KV*", "*KV*", "2.m_code=5 2.tense=0",
     kTemplate},
    {"F w28 0x80, L w32 0x400", 30, "S:a=sa{w28:0x80,g2} X:b=xb A:c{w32:0x400} B:d", 1, 3, "", "*SXDb*",
     "*SXDb*", "1.tran= 1.gender=0 2.w32=0x1000 2.tran=", kAfter},
    {"F cat0 s, tensed S keeps its text", 30, "S:a=sa X:b=xb{t1} A:c{w32:0x80000} N:d", 1, 3, "1.cat0=s",
     "*SXDN*", "*SXDN*", "1.tran= 2.tran=xb", kAfter},
    {"F without either", 30, "S:a=sa X:b A:c{w32:0x400}", 1, 3, "", "*SXA*", "*SXA*", "1.tran=sa", kAfter},
    {"L tf", 31, "C:a _:b E:c", 1, 3, "", "*CA*", "*CA*", "2.tf=1", kTemplate},
    {"first of two e words; two on", 32, "e:a e:b", 1, 1, "", "*Ee*", "*Ee*", "1.cat0=e 1.tense=1", kSkip},
    {"nothing", 33, "G:a P:of N:c", 1, 2, "3.cat=X", "*GPX*", "*GPN*", "", kAfter},
    {"S w32 0x100", 34, "N:a{w32:0x100} N:b", 0, 2, "", "*AN*", "*AN*", "", kSkip},
    {"person and tf", 35, "U:a{p1} D:b Z:c", 1, 3, "", "*UDV*", "*UDV*", "1.person=3 3.tf=1", kTemplate},
    {"cases 8", 37, "R:a V:like", 1, 2, "", "*RV*", "*RV*", "2.cases=8", kTemplate},
    {"L w32 0x400", 38, "X:a K:b Z:c{w32:0x400}", 1, 3, "", "*XKd*", "*XKd*", "", kAfter},
    {"first A or N of L's text", 38, "X:a K:b Z:c=xNA", 1, 3, "", "*XKN*", "*XKN*", "", kAfter},
    {"G with A in its text", 39, "N:a G:b=xA N:c", 1, 4, "", "*NAN*", "*NAN*", "", kAfter},
    {"G without: no rebuild", 39, "N:a G:b=x N:c", 1, 4, "0.cat=X", "XNGN*", "*NGN*", "", kAfter},
    {"Z with w32 0x100; the walk ends", 40, "s:a d:b Z:c{n0,w32:0x100}", 0, 3, "", "*sdA*", "*sdA*", "",
     kEnd},
    {"plural Z", 40, "s:a Z:c{n1} N:d", 0, 2, "", "*sVN*", "*sVN*", "", kEnd},
    {"P past with w32 0x80", 41, "R:it=ono{g1} X:b E:c{w32:0x40080,t2} s:d", 1, 4, "", "*RXlJ*",
     "*RXlJ*",
     "1.tran= 1.gender=0 3.w28=0x80 3.person=3 3.number=1 3.tense=0 3.tf=0 3.gender=1", kAfter},
    {"P not past", 41, "R:it=ono X:b E:c s:d", 1, 4, "", "*RXEs*", "*RXEs*", "1.tran=ono", kAfter},
    {"S becomes S without a rebuild", 42, "s:a T:b", 0, 2, "", "*ST*", "*sT*", "1.role=0xA8", kAfter},
    {"e with w32 0x200", 43, "e:a{w32:0x200} V:b", 0, 2, "", "*NV*", "*NV*", "", kAfter},
    {"L marked w", 44, "k:a O:b P:c{Mw}", 1, 3, "", "*kOP*", "*kOP*", "3.tf=1", kAfter},
    {"L not marked", 44, "k:a O:b P:c", 1, 3, "", "*kOP*", "*kOP*", "3.tf=0", kAfter},
    {"F w32 0x1000, L free", 45, "D:a{w32:0x1000} e:b{t1}", 1, 2, "", "*DV*", "*DV*", "2.tense=0", kAfter},
    {"P without A or N; singular Z", 46, "T:a D:b G:c=xx Z:d{n0}", 1, 4, "", "*TDAN*", "*TDAN*", "",
     kAfter},
    {"P with N; plural Z", 46, "T:a D:b G:c=xN Z:d{n1}", 1, 4, "", "*TDNZ*", "*TDNZ*", "", kAfter},
    {"S text n.", 47, "(:a E:b=n._x ):c", 1, 3, "", "*(N)*", "*(N)*", "", kAfter},
    {"S text without N", 47, "(:a E:b=x ):c", 1, 3, "", "*(A)*", "*(A)*", "", kAfter},
    {"L w24 0x8000000", 48, "\x83:a X:b E:c{w24:0x8000000}", 1, 3, "", "*\x83V*", "*\x83V*",
     "2.tf=1 2.v_flag=1 2.h_flag=1 2.m_code=0", kTemplate},
    {"L without", 48, "\x83:a X:b E:c{t2}", 1, 3, "", "*\x83V*", "*\x83V*", "2.m_code=1 2.tense=0 2.tf=0",
     kTemplate},
    {"O with w20 and w4 bits", 49, "O:a{w20:0x4000000,w4:0x2} T:b", 1, 2, "", "*MT*", "*MT*", "", kAfter},
    {"O with w20 only", 49, "O:a{w20:0x4000000} T:b", 1, 2, "", "*OT*", "*OT*", "", kAfter},
    {"F w32 0x100000 and such an O", 50, "V:a{w32:0x100000} O:b{w20:0x4000000,w4:0x2} N:c", 1, 4, "",
     "*VMN*", "*VMN*", "", kAfter},
    {"such an O, F without", 50, "V:a O:b{w20:0x4000000,w4:0x2} N:c", 1, 4, "", "*VON*", "*VON*", "",
     kAfter},
    {"F w28 0x200000 and w32 0x400000", 51, "Z:a{w28:0x200000,w32:0x400000,t1} O:b G:c", 1, 3, "",
     "*vMV*", "*vMV*", "1.person=3 1.role=0xA3 1.tf=1", kAfter},
    {"F with m_code", 51, "Z:a{w28:0x200000,m1} B:b G:c", 1, 3, "", "*ZBG*", "*ZBG*", "1.role=0", kAfter},
    {"F past", 52, "Z:a{w32:0x80000} s:b T:c", 1, 3, "", "*VJT*", "*VJT*", "", kAfter},
    {"three capitals", 55, "N:Anna{w16:0x400} N:Bob N:Carl", 1, 3, "", "*\x89NN*", "*\x89NN*",
     "1.person=3", kNext},
    {"second letter a capital", 55, "N:ANNA{w16:0x400} N:Bob N:Carl", 1, 3, "", "*NNN*", "*NNN*", "",
     kNext},
    {"a year of this century", 57, "H:1984", 1, 1, "", "*h*", "*h*", "", kSkip},
    {"2001 is no such year", 57, "H:2001", 1, 1, "", "*H*", "*H*", "", kSkip},
    {"five digits", 57, "H:12345", 1, 1, "", "*H*", "*H*", "", kSkip},
    {"a time", 57, "H:10:30", 1, 1, "", "*h*", "*h*", "", kSkip},
    {"a fraction", 57, "H:1/2", 1, 1, "", "*h*", "*h*", "", kSkip},
    {"a range", 57, "H:5-7", 1, 1, "", "*h*", "*h*", "", kSkip},
    {"L j without a rebuild", 58, "J:a N:b \xA7:c", 1, 3, "", "*JNj*", "*JN\xA7*", "", kAfter},
    {"F role 1", 61, "D:badly X:b", 1, 2, "", "*DX*", "*DX*", "1.role=0x31", kAfter},
    {"P's Russian text before L's pretext", 62, "V:a D:b=\xE0\xE1;ok N:c", 1, 3, "3.pretext=old", "*VDN*",
     "*VDN*", "3.pretext=\xE0\xE1_old", kAfter},
    {"P's text after its first D", 62, "V:a D:b=xD\xE2 N:c", 1, 3, "", "*VDN*", "*VDN*",
     "3.pretext=\xE2_", kAfter},
    {"P with a role: nothing", 62, "V:a D:b=\xE0 N:c", 1, 3, "2.role=0x31", "*VDN*", "*VDN*",
     "3.pretext=", kAfter},
    {"F's and P's texts", 63, "P:a=\xE0;x C:b=\xE2 P:c", 1, 3, "", "*PCP*", "*PCP*",
     "3.pretext=\xE0_\xE2_", kAfter},
    {"F cat0 B", 63, "P:a=\xE0 C:b=\xE2 P:c", 1, 3, "1.cat0=B", "*PCP*", "*PCP*", "3.pretext=", kAfter},
    {"plural S, singular P", 66, "O:a N:b{n1} Z:c{n0} D:d", 1, 4, "", "*ONVD*", "*ONVD*", "", kAfter},
    {"F w28 0x200000", 68, "p:a{w28:0x200000} G:b", 1, 2, "", "*JV*", "*JV*", "2.tf=1 2.w24=0x40",
     kAfter},
    {"neither bit", 68, "p:a G:b", 1, 2, "", "*pN*", "*pN*", "2.tf=0", kAfter},
    {"swap", 69, "Z:a \x80:b", 1, 2, "", "*AN*", "*AN*", "1.text=b 2.text=a", kAfter},
    {"W(e-2) w32 0x80: the template", 71, "U:a D:b X:c E:d{w32:0x80} B:e V:f", 1, 6, "", "*lDDV*",
     "*lDDV*", "1.text=a 2.text=b 3.text=d 4.text=f", kTemplate},
    {"W(e-2) without", 71, "U:a D:b X:c E:d B:e V:f", 1, 6, "", "*UDXEBV*", "*UDXEBV*", "", kAfter},
    // The template " $ls" drops F.
    {"past F, S w32 0x40080", 72, "X:a{t1,p3,n1} D:b{w32:0x40080} E:c B:d V:e", 1, 5, "", "*DlsV*",
     "*DlsV*", "2.role=0xAF 4.tense=1 4.tf=1 4.person=3 4.number=1 3.tran=,_that", kTemplate},
    {"F all zero", 72, "X:a D:b{w32:0x80} E:c B:d V:e", 1, 5, "", "*XDEBV*", "*XDEBV*", "5.tf=0",
     kAfter},
    {"P singular, L tf", 73, "N:a Z:b{n0} {", 1, 3, "3.tf=1", "*NV{*", "*NV{*", "", kAfter},
    {"P singular, L without tf", 73, "N:a Z:b{n0} {", 1, 3, "", "*NN{*", "*NN{*", "", kAfter},
    {"W(s+2) plural", 76, "#:a Z:b{n1} N:c", 0, 4, "", "*#VN*", "*#VN*", "", kAfter},
    {"tense from F", 77, "\xA2:a{t2} K:b \xA2:c", 1, 3, "", "*\xA2KV*", "*\xA2KV*", "3.tense=2 3.person=3",
     kAfter},
    {"L w24 0x100000", 78, "R:a y:b{w24:0x100000}", 1, 2, "", "*my*", "*my*", "", kAfter},
    {"L without", 78, "R:a y:b", 1, 2, "", "*ry*", "*ry*", "", kAfter},
    {"line end: leave", 79, "V:a Z:b", 0, 3, "", "*#N*", "*#N*", "1.state=0 1.person=3", kLeave, 10},
    {"blank: leave, P a G word", 79, "V:a G:b", 0, 3, "", "*#N*", "*#N*", "1.state=0 1.person=3", kLeave,
     32},
    {"full stop: nothing", 79, "V:a Z:b", 0, 3, "", "*VZ*", "*VZ*", "1.state=3", kAfter, '.'},
    {"F sem 0x8000000", 80, "Q:a{s0x8000000,p1} U:b", 1, 2, "", "*LU*", "*LU*", "1.tf=1", kAfter},
    {"F without", 80, "Q:a{p1} U:b", 1, 2, "", "*QU*", "*QU*", "1.tf=0", kAfter},
    {"dash between numbers", 82, "H:a B:b H:c", 1, 3, "", "*HCH*", "*HCH*", "2.tran=-", kSkip},
    {"first E after F", 84, "E:a P:b", 0, 2, "", "*eP*", "*eP*", "1.tf=1 1.v_flag=1 1.role=0x22", kAfter},
    {"first E after F", 85, "K:a _:b E:c", 1, 3, "", "*K_g*", "*K_g*", "3.tf=1 3.v_flag=1", kAfter},
    {"F w32 0x80000 and 0x4000", 86, "Z:a{w32:0x84000} K:b _:c E:d", 1, 4, "", "*VK_V*", "*VK_V*", "",
     kAfter},
    {"F w32 0x80000 only", 86, "Z:a{w32:0x80000} K:b _:c E:d", 1, 4, "", "*ZK_E*", "*ZK_E*", "", kAfter},
    {"the V after a preposition", 87, "P:a V:b H:c", 1, 3, "", "*P#H*", "*P#H*", "2.state=0 2.mark==",
     kAfter},
    {"u with w32 0x200", 90, "u:a{w32:0x200} P:b", 1, 2, "", "*NP*", "*NP*", "", kAfter},
    {"u without", 90, "u:a P:b", 1, 2, "", "*VP*", "*VP*", "", kAfter},
    {"a G inside the match", 91, "T:a #:b G:c N:d", 1, 4, "", "*T#NN*", "*T#NN*", "", kAfter},
    // On the start bracket the action stops at once, and only the rebuild
    // takes place.
    {"F is the sentence bracket", 91, "G:a C:b G:c ; N:d", 0, 4, "5.cat=X", "*GCG;X*", "*GCG;X*", "",
     kAfter},
    {"swap S and P", 94, "T:a ?:b E:c U:d", 1, 4, "", "*TE?U*", "*TE?U*", "2.text=c 3.text=b", kAfter},
    {"L is read as an adjective where it stands", 95, "T:a N:b B:c X:d E:e{t1}", 1, 5,
     "5.tf=1 5.h_flag=1 5.w24=0x880", "*TNBXA*", "*TNBXA*",
     "5.text=e 5.cat0=G 5.tense=0 5.tf=0 5.h_flag=0 5.v_flag=1 5.w24=0", kAfter},
    {"a B before F: nothing", 96, "B:a X:b{n1} E:c", 2, 3, "1.cat=B", "*BXE*", "*BXE*", "3.number=0",
     kAfter},
    {"finite: L w24 0x4000000", 96, "X:a{t2,p3,n1} E:b{w24:0x4000000}", 1, 2, "", "*XE*", "*XE*",
     "2.number=1 2.person=3 2.m_code=1 2.tense=2 2.tf=0 2.v_flag=0", kAfter},
    {"finite: a J after L", 96, "X:a{t2} E:b J:c", 1, 2, "", "*XEJ*", "*XEJ*", "2.m_code=1 2.tense=2",
     kAfter},
    {"participle: tensed F", 96, "X:a{t1} E:b", 1, 2, "", "*XE*", "*XE*",
     "2.tf=1 2.v_flag=1 2.h_flag=1 2.pmark=X 2.m_code=0", kAfter},
    {"participle: F all zero", 96, "X:a E:b{w24:0x800}", 1, 2, "", "*XE*", "*XE*",
     "2.tf=1 2.pmark=X 2.m_code=8", kAfter},
    {"L not j: the template", 97, ",:a \xA7:b", 1, 2, "", "*,C*", "*,C*", "", kTemplate},
    {"each pair in turn", 97, ",:a \xA7:b ,:c \xA7:d", 1, 2, "", "*,C,C*", "*,C,C*", "", kTemplate},
    {"with", 98, "\x87:a N:with=s", 1, 2, "", "*\x87N*", "*\x87N*", "2.tran=", kAfter},
    {"it ... ", 99, "R:it=ono U:b \x87:c", 1, 3, "", "*RU\x87*", "*RU\x87*", "1.tran= 3.mark=1", kAfter},
    {"F cat0 E", 108, "D:a \x87:b", 1, 2, "1.cat0=E 2.pmark=X", "*DV*", "*DV*", "2.pmark=0", kAfter},
    {"F cat0 D", 108, "D:a \x87:b", 1, 2, "2.pmark=X", "*D\x87*", "*D\x87*", "2.pmark=X", kAfter},
    {"F cat0 E", 109, "D:a X:b=xx", 1, 2, "1.cat0=E", "*DX*", "*DX*", "2.tran=", kAfter},
    {"L with a person", 110, "B:a Z:b V:c{p3}", 0, 3, "", "*BNV*", "*BNV*", "", kAfter},
    {"L without", 110, "B:a Z:b V:c", 0, 3, "", "*BZV*", "*BZV*", "", kAfter},
    {"F without w32 0x2000", 111, "Z:a D:b V:c", 1, 3, "", "*NDV*", "*NDV*", "", kAfter},
    {"F w32 0x2000, L without person", 111, "Z:a{w32:0x2000} D:b V:c", 1, 3, "", "*ZDV*", "*ZDV*", "",
     kAfter},
    {"F w32 0x2000, L with a person", 111, "Z:a{w32:0x2000} D:b V:c{p1}", 1, 3, "", "*NDV*", "*NDV*", "",
     kAfter},
    {"plural S", 114, "S:a{n1} T:b", 1, 2, "", "*OT*", "*OT*", "", kAfter},
    {"cat0 s", 114, "S:a{n1} T:b", 1, 2, "1.cat0=s", "*ST*", "*ST*", "", kAfter},
    {"F w36 0x800", 120, "d:a{w36:0x800} G:b", 1, 2, "", "*DG*", "*DG*", "", kAfter},
    {"P role, then the template", 121, "D:a G:b -:c", 1, 3, "", "*DF-*", "*DF-*", "2.role=0xA8",
     kTemplate},
    {"P w32 0x400", 122, "G:a E:b{w32:0x400} ;", 1, 3, "", "*GD;*", "*GD;*", "", kAfter},
};

TEST(QuiblexTableB, ActionsOnSmallSentences) {
    for (const Case& c : kTableB) run_case(c, quiblex::quiblex_rule_set().word_classes2);
}

const Case kTableC[] = {
    {"match alone", 1, "J:a G:b N:c X:d N:e", 0, 4, "5.cat=Y", "*JGNXY*", "*JGNXN*", "", kAfter},
    {"match alone", 2, "s:a P:b Z:c N:d U:e", 1, 5, "0.cat=Y", "YsPZNU*", "*sPZNU*", "", kAfter},
    {"match alone", 3, "P:a N:b V:c N:d", 0, 3, "4.cat=Y", "*PNVY*", "*PNVN*", "", kAfter},
    {"match alone", 48, "\xA2:a X:b", 1, 2, "0.cat=Y", "Y\xA2X*", "*\xA2X*", "", kAfter},
    {"match alone", 51, "P:a V:b", 1, 2, "0.cat=Y", "YPV*", "*PV*", "", kAfter},
    {"S with A", 7, ",:a Z:b=xA ,:c E:d ,:e", 1, 5, "", "*,A,E,*", "*,A,E,*", "", kAfter},
    {"S without A", 7, ",:a Z:b=xN ,:c E:d ,:e", 1, 5, "", "*,N,E,*", "*,N,E,*", "", kAfter},
    {"first G", 8, "V:a N:b G:c N:d", 0, 4, "", "*VNgN*", "*VNgN*", "", kAfter},
    {"a G: rebuild only", 9, "V:a N:b G:c N:d V:e", 1, 4, "5.cat=X", "*VNGNX*", "*VNGNX*", "", kAfter},
    {"G last: rebuild only", 9, "X:a N:b G:c", 1, 3, "0.cat=X", "XXNG*", "XXNG*", "", kAfter},
    {"P plural", 10, "S:a s:b N:c V:d Z:e{n1} N:f", 0, 6, "", "*SsNVVN*", "*SsNVVN*", "", kAfter},
    {"F w32 0x1000, L singular", 11, "V:a{w32:0x1000} N:b Z:c{n0}", 1, 3, "", "*VNV*", "*VNV*", "", kAfter},
    {"F without the bits", 11, "V:a N:b Z:c{n0}", 1, 3, "", "*VNN*", "*VNN*", "", kAfter},
    {"singular Z: first A or N of its text", 13, "Z:a=xNA{n0} C:b E:c", 0, 3, "", "*NCE*", "*NCE*", "",
     kAfter},
    {"plural Z", 13, "Z:a=A{n1} C:b E:c", 0, 3, "", "*NCE*", "*NCE*", "", kAfter},
    {"the Z after s and a noun", 14, "s:a N:b Z:c V:d", 1, 4, "", "*sNNV*", "*sNNV*", "", kAfter},
    {"G with w32 0x200", 16, "V:a N:b C:c G:d{w32:0x200}", 1, 4, "", "*VNCN*", "*VNCN*", "", kAfter},
    {"same number", 19, "V:a{n1} N:b C:c Z:d{n1}", 1, 4, "", "*VNCV*", "*VNCV*", "", kAfter},
    {"exactly one singular", 22, "C:a S:b{n0} Z:c{n1}", 1, 3, "", "*CSV*", "*CSV*", "", kAfter},
    {"both plural", 22, "C:a S:b{n1} Z:c{n1}", 1, 3, "", "*CSZ*", "*CSZ*", "", kAfter},
    {"plural Z; the walk ends", 23, "\x89:a Z:b{n1}", 0, 2, "", "*\x89V*", "*\x89V*", "", kEnd},
    {"last head was T, P was e", 24, "L:a E:b N:c", 1, 3, "2.cat0=e 3.group_cat=T", "*LVN*", "*LVN*",
     "2.tf=1", kAfter},
    {"last head was N", 24, "L:a E:b N:c", 1, 3, "3.group_cat=N", "*LEN*", "*LEN*", "2.tf=0", kAfter},
    {"F w0 0x8", 26, "V:a{w0:0x8} N:b _:c", 1, 3, "", "*VN_*", "*VN_*", "1.role=0xAE", kAfter},
    {"S without tense keeps its text", 28, "R:a X:b=go{n1,w28:0xA3,c1} I:c", 1, 3, "", "*RvI*", "*RvI*",
     "2.tran=go 2.number=0 2.w32=0x400000 2.w28=0x84 2.cases=4", kTemplate},
    {"P w28 0x80", 29, "V:a R:b{w28:0x80} N:c", 1, 3, "", "*VMN*", "*VMN*", "", kAfter},
    {"P plural, second person", 29, "V:a R:b{n1,p2} N:c", 1, 3, "", "*VMN*", "*VMN*", "", kAfter},
    {"F past", 29, "V:a{w32:0x40000} R:b{w28:0x80} N:c", 1, 3, "", "*VRN*", "*VRN*", "", kAfter},
    {"Q w32 0x400", 30, "R:a U:b{w32:0x400} X:c=cc A:d", 1, 4, "", "*RDXA*", "*RDXA*", "3.tran=", kAfter},
    {"F w32 0x400", 31, "U:a{w32:0x400,p1} Y:b E:c", 1, 3, "", "*DYE*", "*DYE*", "1.person=3", kAfter},
    {"past with w32 0x20, an s follows", 33, "E:a{w32:0x40020} s:b M:c Z:d", 1, 4, "", "*VsRV*",
     "*VsRV*", "", kAfter},
    {"past with w32 0x20, no s: no rebuild", 33, "E:a{w32:0x80020} M:b Z:c", 1, 3, "", "*VRV*", "*EMZ*",
     "", kAfter},
    {"F w32 0x102000, a Z two on", 34, "E:a{w32:0x102000} N:b Z:c", 1, 4, "", "*ENV*", "*ENV*",
     "1.role=0xA1 1.tf=1", kAfter},
    {"first E after F with w32 0x1000", 35, "N:a E:b{w32:0x1000} V:c", 0, 3, "2.v_flag=1", "*NVV*",
     "*NVV*", "2.v_flag=0", kAfter},
    {"F w32 0x800, L w32 0x200", 36, "J:a{w32:0x800} D:b G:c{w32:0x200}", 1, 3, "", "*PDN*", "*PDN*", "", kAfter},
    // morvelw decides by the translation text; quiblexw by the noun bit.
    {"L with N in its text but not the bit", 36, "J:a{w32:0x800} D:b G:c=xN", 1, 3, "", "*JDg*", "*JDg*",
     "", kAfter},
    {"F without w32 0x800", 36, "J:a D:b G:c{w32:0x200}", 1, 3, "", "*JDG*", "*JDG*", "", kAfter},
    {"F w28 0x80", 40, "R:a{w28:0x80} N:b", 1, 3, "", "*MN*", "*MN*", "", kAfter},
    {"F marked w", 40, "R:a{w28:0x80,Mw} N:b", 1, 3, "", "*RN*", "*RN*", "", kAfter},
    {"spacing, then the template", 50, "^:a N:b ^:c x:d", 1, 4, "", "*,N,x*", "*,N,x*",
     "1.spacing== 3.spacing==", kTemplate},
    {"last head was O", 54, "G:a P:b Z:c , N:e", 0, 5, "5.group_cat=O", "*GPZ;N*", "*GPZ;N*", "",
     kAfter},
    {"last head was N", 54, "G:a P:b Z:c , N:e", 0, 5, "5.group_cat=N", "*GPZ,N*", "*GPZ,N*", "",
     kAfter},
    {"P was T", 55, "\x87:a N:b C:c N:d X:e", 1, 5, "4.group_cat=T", "*\x87N;NX*", "*\x87N;NX*", "",
     kAfter},
    {"first comma", 56, "P:a , N:b V:c", 1, 4, "", "*P;NV*", "*P;NV*", "", kAfter},
    {"last head was T", 59, "S:a d:b N:c", 1, 3, "3.group_cat=T", "*SdN*", "*SdN*", "", kAfter},
    {"last head was N: the template", 59, "S:a d:b N:c", 1, 3, "3.group_cat=N", "*OdN*", "*OdN*", "",
     kTemplate},
    // quiblexw leaves the pass after either branch.
    {"singular adjective: leave", 71, "Z:a=A{n0} C:b Z:c", 0, 4, "", "*ACN*", "*ACN*", "", kLeave},
    {"plural Z, Q w24 0x40: leave", 71, "Z:a=A{n1,w24:0x40} C:b G:c", 0, 4, "", "*VCN*", "*VCN*", "",
     kLeave},
    {"P w32 0x200000: leave", 71, "Z:a=A{n0} C:b G:c{w32:0x200000}", 0, 4, "", "*NCN*", "*NCN*", "",
     kLeave},
    {"line end", 73, "N:a Z:b E:c Z:d", 0, 5, "", "*NNeN*", "*NNeN*", "", kAfter, 10},
    {"line end, a G first loses w32 0x100", 73, "G:a{w32:0x100} Z:b", 0, 1, "", "*NZ*", "*NZ*",
     "1.w32=0", kAfter, 10},
    {"stops before a sentence mark", 73, "Z:a *:b Z:c", 0, 2, "", "*N*Z*", "*N*Z*", "", kAfter, 10},
    {"full stop: nothing", 73, "G:a Z:b", 0, 1, "2.cat=X", "*GX*", "*GZ*", "", kAfter, '.'},
    {"plural Z, no rebuild", 74, "B:a V:b Z:c{n1,p3} N:d", 0, 5, "", "*bVVN*", "*BVZN*", "3.person=0",
     kAfter},
    {"singular Z", 74, "B:a V:b Z:c{n0} N:d", 0, 5, "", "*BVZN*", "*BVZN*", "", kAfter},
    {"plural Z", 75, "G:a Z:b{n1} N:c", 0, 4, "", "*GVN*", "*GVN*", "", kAfter},
    {"singular Z", 76, "P:a Z:b{n0} S:c", 0, 3, "", "*PVS*", "*PVS*", "", kAfter},
    {"two singular Z", 77, "Z:a{n0} C:b Z:c{n0} N:x C:d", 0, 5, "", "*VCVNC*", "*VCVNC*", "", kAfter},
    {"second Z plural", 77, "Z:a{n0} C:b Z:c{n1} N:x C:d", 0, 5, "", "*ZCZNC*", "*ZCZNC*", "", kAfter},
};

TEST(QuiblexTableC, ActionsOnSmallSentences) {
    for (const Case& c : kTableC) run_case(c, quiblex::quiblex_rule_set().clause_marks);
}

// The whole pass, without table A (its actions are not what is tested
// here), counting grammar passes.
class CountingParser : public CEnglishParser {
public:
    CountingParser() { word_rule_pass = &without_table_a; }
    int16_t GrammarPass1() override {
        ++passes;
        return 0;
    }
    int passes = 0;

    static int32_t without_table_a(CEnglishParser& p) {
        static const ParseRule no_rules[] = {{nullptr, nullptr, 0}};
        const WordRuleSet& full = quiblex::quiblex_rule_set();
        const WordRuleSet set{{no_rules, {}}, full.word_classes2, full.clause_marks};
        RulePassOptions options;
        options.debug_queue = false;
        return RunRulePass(p, set, options);
    }
};

struct PassRun {
    std::string report;
    int keys_read;
    int passes;
    std::string queue;
};

PassRun parse(const char* words, int16_t terminator) {
    fwtest::Sentence s(words);
    fwplat::ScriptedPlatform platform({1});
    fwplat::ScopedPlatform scoped(platform);
    parsertest::Rig<CountingParser> rig;
    rig.parser.sentence = s.queue();
    testing::internal::CaptureStderr();
    rig.parser.Parse(terminator, 0);
    const std::string report = testing::internal::GetCapturedStderr();
    for (int i = 0; i < s.size(); ++i) EXPECT_EQ(s.at(i)->sub[0], nullptr) << "still grouped at " << i;
    return {report, platform.keys_read, rig.parser.passes, s.classes()};
}

// Row "*V[ZNG]*": a sentence without a final mark ends the pass at once.
TEST(QuiblexTableB, Code79EndsThePassOnASentenceWithoutAMark) {
    struct Case {
        int16_t terminator;
        bool leaves;
    };
    for (const Case& c : {Case{'\n', true}, Case{' ', true}, Case{'.', false}}) {
        SCOPED_TRACE(c.terminator);
        const PassRun r = parse("V:go Z:home", c.terminator);
        EXPECT_EQ(r.report.empty(), c.leaves) << r.report;
        EXPECT_EQ(r.keys_read, c.leaves ? 0 : 1);
        EXPECT_EQ(r.passes, c.leaves ? 0 : 1);
        if (c.leaves) {
            EXPECT_EQ(r.queue, "*#N*");
        }
    }
}

// Row "*Z<C>[ZNG]*": whichever class the head after the first word gets,
// the pass ends with no class line, no key read and no grammar pass.
TEST(QuiblexTableC, Code71EndsThePassInEitherBranch) {
    for (const char* words : {"Z:light=A{n0} C:and G:dogs{n1}", "Z:light=A{n0} C:and C:or G:dogs{n1}",
                              "Z:light=A{n0} C:and G:dogs{n1,w32:0x200000}", "Z:light=A{n1} C:and G:dogs{n1}"}) {
        SCOPED_TRACE(words);
        const PassRun r = parse(words, '.');
        EXPECT_TRUE(r.report.empty()) << r.report;
        EXPECT_EQ(r.keys_read, 0);
        EXPECT_EQ(r.passes, 0);
    }
}

// Table C runs over group heads: a class its action writes into the head
// of a group of several words gives way to the head's own class when the
// sentence is ungrouped; a word that is a group of its own keeps it.
TEST(QuiblexTableC, AClassGivenToAGroupHeadLastsOnlyForASingleWordGroup) {
    fwtest::Sentence s("T:the{w32:0x400} A:big N:dog V:sees U:us{w32:0x400} Y:b");
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    CParser& p = rig.parser;
    p.GroupPhrases(p.sentence, p.words, p.classes);
    ASSERT_EQ(std::string(p.classes), "*NVUY*");
    const CodedAction action = FindCodedAction(quiblex::quiblex_rule_set().clause_marks, 31);
    ASSERT_NE(action, nullptr);
    const ParseRule rule{"", nullptr, 31};
    action(p, RuleMatch{1, 2, &rule});
    action(p, RuleMatch{3, 4, &rule});
    EXPECT_EQ(std::string(p.classes), "*DVDY*");
    UngroupWords(p.sentence);
    EXPECT_EQ(s.classes(), "*TANVDY*");
}

}  // namespace
