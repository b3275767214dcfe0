// The coded actions of table B, each run on a small sentence; the walk
// endings that matter for a few of them; the early exit of code 79 through
// the whole pass.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "parser/word_rules.h"
#include "platform/scripted_platform.h"
#include "rules/common/rule_pass.h"
#include "tests/rules/action_case.h"

using actiontest::ActionCase;

namespace {

using namespace actiontest::endings;

// A setup of "k.cat=X" changes a class behind the class string's back: the
// class string shows whether the action rebuilt it.
const ActionCase kCases[] = {
    {"F with a tense, second w36.12 and .13", 1, "Y:a{t1} d:b{w36:0x3000,w28:0xC1} Z:c", 1, 3, "", "*YvV*",
     "*YvV*", "2.w32=0x400000 2.w28=0xC4", kAfter},
    {"second word w36.13 only", 1, "Y:a{t1} d:b{w36:0x2000} Z:c N:d", 1, 3, "4.cat=X", "*YdZX*",
     "*YdZN*", "2.w32=0", kAfter},
    {"F without a tense", 1, "Y:a d:b{w36:0x3000} Z:c", 1, 3, "", "*YdZ*", "*YdZ*", "", kAfter},
    {"F w32.22", 2, "f:a{w32:0x400000} K:b Z:c", 1, 3, "", "*vKV*", "*vKV*", "1.w28=4 3.w24=0x40", kAfter},
    {"F w32.22, last not Z", 2, "f:a{w32:0x400000} K:b s:c", 1, 3, "", "*vKs*", "*vKs*", "3.w24=0x40",
     kAfter},
    {"F without w32.22", 2, "f:a K:b Z:c N:d", 1, 3, "4.cat=X", "*fKZX*", "*fKZN*", "3.w24=0", kAfter},
    {"both past", 3, "V:a{w32:0x40000} P:b{w32:0x80000} O:c G:d", 1, 4, "", "*VsRV*", "*VsRV*", "2.cat0=s",
     kAfter},
    {"both past, last of class _", 3, "V:a{w32:0x40000} P:b{w32:0x40000} O:c _:d", 1, 4, "", "*VsRV*",
     "*VsRV*", "", kAfter},
    {"second not past", 3, "V:a{w32:0x40000} P:b O:c G:d", 1, 4, "", "*VPOG*", "*VPOG*", "2.cat0=P",
     kAfter},
    {"A5 and w36.29, place 3: from", 4, "V:a{w36:0x20528000,w40:0xC} D:b N:of=x", 1, 3, "3.tf=1", "*VDN*",
     "*VDN*", "1.role=0x90 3.mark=P 3.tran=from 3.tf=0 3.w32=0x800 3.cases=0", kAfter},
    {"A5 and w36.29, place 2", 4, "V:a{w36:0x20528000,w40:0x8} D:b N:of=x", 1, 3, "", "*VDN*", "*VDN*",
     "1.role=0x90 3.mark=P 3.tran=x", kAfter},
    {"A5 and w40.1, place 1: about", 4, "V:a{w36:0x528000,w40:0x6} D:b N:of=x", 1, 3, "", "*VDN*",
     "*VDN*", "1.role=0x8F 3.mark=P 3.tran=about 3.cases=0x20", kAfter},
    {"A5 alone", 4, "V:a{w36:0x528000} D:b N:of=x", 1, 3, "3.tf=1", "*VDN*", "*VDN*",
     "1.role=0 3.mark=0 3.tf=0 3.w32=0x800", kAfter},
    {"other bits 15 to 22", 4, "V:a{w36:0x20520000} D:b N:of=x", 1, 3, "3.tf=1", "*VDN*", "*VDN*",
     "1.role=0 3.tf=1 3.w32=0", kAfter},
    {"L marked w", 4, "V:a{w36:0x20528000} D:b N:of{Mw}", 1, 3, "3.tf=1", "*VDN*", "*VDN*",
     "1.role=0 3.tf=1", kAfter},
    {"F w12.28", 4, "V:a{w36:0x20528000,w12:0x10000000} D:b N:of", 1, 3, "3.tf=1", "*VDN*", "*VDN*",
     "1.role=0 3.tf=1", kAfter},
    {"F w4.0 and w4.1", 6, "\x92" ":a{w4:0x3,g1} A:b N:c{g2}", 1, 3, "", "*\x92" "AN*", "*\x92" "AN*",
     "1.gender=2", kAfter},
    {"F w4.0 only", 6, "\x92" ":a{w4:0x1,g1} A:b N:c{g2}", 1, 3, "", "*\x92" "AN*", "*\x92" "AN*",
     "1.gender=1", kAfter},
    {"L plural", 7, "i:a Z:b{n1}", 1, 2, "", "*iN*", "*iN*", "", kTemplate},
    {"L singular", 7, "i:a Z:b{n0}", 1, 2, "", "*iZ*", "*iZ*", "", kAfter},
    {"F singular with A", 8, "N:a=xA{n0} N:b", 1, 2, "", "*AN*", "*AN*", "", kAfter},
    {"F plural", 8, "N:a=xA{n1} N:b", 1, 2, "", "*NN*", "*NN*", "", kAfter},
    {"P singular with A", 9, "D:so Z:a=A{n0} N:c", 1, 3, "", "*DAN*", "*DAN*", "", kAfter},
    {"P without A", 9, "D:so Z:a=N{n0} N:c", 1, 3, "", "*DZN*", "*DZN*", "", kAfter},
    {"L's fields", 10, "N:it _:b E:c{m4,t1,p1}", 1, 3, "", "*V*", "*V*",
     "1.m_code=5 1.tense=0 1.person=3 1.mark=J", kTemplate},
    {"L ends with s and has N", 11, "Y:a Z:cats=xN", 1, 2, "", "*YN*", "*YN*", "", kAfter},
    {"L without the ending: rebuild all the same", 11, "Y:a Z:cat=xN", 1, 2, "1.cat=X", "*XZ*", "*XZ*",
     "", kAfter},
    {"L without N", 11, "Y:a Z:cats=xA", 1, 2, "", "*YZ*", "*YZ*", "", kAfter},
    {"L's tense", 12, "B:a u:b{t2}", 1, 2, "", "*BV*", "*BV*", "2.tense=0", kTemplate},
    {"second w32.14", 13, "*:a Z:b{w32:0x4000} ?:c ,:d", 1, 4, "", "**V?,*", "**V?,*", "", kAfter},
    {"second without w32.14", 13, "*:a Z:b ?:c ,:d", 1, 4, "", "**Z?,*", "**Z?,*", "", kAfter},
    {"same gender", 15, "N:a \x92" ":b{g2} N:c{g2}", 1, 3, "", "*NPN*", "*NPN*", "2.tf=1", kAfter},
    {"genders differ", 15, "N:a \x92" ":b{g2} N:c{g1}", 1, 3, "", "*N\x92" "N*", "*N\x92" "N*", "2.tf=0",
     kAfter},
    {"u after x and an adverb", 18, "x:a D:b u:c{t2} N:d", 1, 3, "", "*xDVN*", "*xDVN*", "3.tense=0",
     kAfter},
    {"an e before the last", 18, ",:a e:b{t2} T:c", 1, 3, "", "*,VT*", "*,VT*", "2.tense=0", kAfter},
    {"second marked with an apostrophe", 20, "R:a X:b{M'} E:c", 1, 3, "", "*RYE*", "*RYE*", "", kAfter},
    {"second not marked", 20, "R:a X:b E:c", 1, 3, "", "*RXE*", "*RXE*", "", kAfter},
    {"F w32.15 after an N, L of class G", 21, "N:a x:b{w32:0x8000} Y:c _:d G:e", 2, 5, "", "*NV*",
     "*NV*", "2.pmark=F 2.person=3", kTemplate},
    {"L w32.1", 21, "x:a Y:b _:c G:d{w32:0x2,m2,t1}", 1, 4, "", "*V*", "*V*",
     "1.pmark=F 1.person=3 1.tense=0 1.m_code=0xB 1.tf=0", kTemplate},
    {"L without w32.1", 21, "x:a{w32:0x8000} Y:b _:c G:d{t1}", 1, 4, "", "*V*", "*V*",
     "1.pmark=F 1.person=3 1.tense=1 1.tf=1 1.h_flag=1 1.v_flag=1", kTemplate},
    {"F w24.13", 22, "x:a{w24:0x2000} d:b V:like b:d", 1, 4, "", "*dVb*", "*dVb*",
     "2.role=0xE5 2.tense=1 2.m_code=2 2.w32=0x41020", kTemplate},
    {"F without w24.13", 22, "x:a d:b V:like b:d", 1, 4, "", "*dVb*", "*dVb*", "2.role=0 2.tense=0",
     kTemplate},
    {"L's v_flag clear", 23, ":::a u:b{t1}", 1, 2, "", "*:V*", "*:V*", "2.tense=0", kAfter},
    {"L's v_flag set", 23, ":::a u:b{t1}", 1, 2, "2.v_flag=1", "*:u*", "*:u*", "2.tense=1", kAfter},
    {"L's form fields", 24, "x:a Y:b _:c E:d{m1}", 1, 4, "", "*V*", "*V*",
     "1.pmark=X 1.tf=1 1.h_flag=1 1.v_flag=1 1.m_code=3", kTemplate},
    {"L's tense and w32.1", 25, "Y:a _:b G:c", 1, 3, "", "*V*", "*V*", "1.tense=1 1.w32=2", kTemplate},
    {"L w32.22, no P after it", 26, "Y:a{p2} _:b E:c{w32:0x400000} N:d", 1, 3, "", "*Y_vN*", "*Y_vN*",
     "3.tf=1 3.tense=1 3.number=1 3.person=3", kNext},
    {"L w32.22 before a P, w32.3", 26, "Y:a{p2} _:b E:c{w32:0x400008} P:d", 1, 3, "", "*VP*", "*VP*",
     "1.tf=1 1.tense=1 1.person=2 1.h_flag=0 1.pmark=0", kTemplate},
    {"otherwise, F with a tense", 26, "Y:a{p2,t1} _:b E:c", 1, 3, "", "*V*", "*V*",
     "1.pmark=X 1.tf=1 1.h_flag=1 1.v_flag=1 1.person=2 1.w24=0x280", kTemplate},
    {"otherwise, F without a tense", 26, "Y:a{p1} _:b E:c", 1, 3, "", "*V*", "*V*",
     "1.pmark=0 1.person=1 1.w24=0x280", kTemplate},
    {"tense and person from F", 27, "\xA2" ":a{t2,p1} K:b Y:c{t0,p3}", 1, 3, "", "*D\x93" "*",
     "*D\x93" "*", "2.tense=2 2.person=1", kTemplate},
    {"the same, then rebuild", 28, "\xA2" ":a{t2,p1} R:b Y:c{t0,p3}", 1, 3, "2.cat=X", "*\xA2" "XY*",
     "*\xA2" "XY*", "3.tense=2 3.person=1", kAfter},
    {"L's m_code and tense", 29, "\xA2" ":a K:b V:be E:d{m2,t1}", 1, 4, "", "*KV*", "*KV*",
     "2.m_code=7 2.tense=0", kTemplate},
    {"F w28.7, L w32.10", 30, "S:a=x{w28:0x80,g2} X:b=y A:c{w32:0x400} B:d", 1, 3, "", "*SXDb*",
     "*SXDb*", "1.tran= 1.gender=0 2.tran= 2.w32=0x1000", kAfter},
    {"F of class s, L past, second with a tense", 30, "S:a=x{g2} X:b=y{t1} A:c{w32:0x40000} V:d", 1, 3,
     "1.cat0=s", "*SXDV*", "*SXDV*", "1.tran= 1.gender=0 2.tran=y 2.w32=0x1000", kAfter},
    {"F of class s, second without a tense", 30, "S:a=x X:b=y{t0} A:c{w32:0x80000} B:d", 1, 3,
     "1.cat0=s", "*SXDb*", "*SXDb*", "1.tran= 2.tran= 2.w32=0x1000", kAfter},
    {"L without the bits", 30, "S:a=x X:b=y A:c B:d", 1, 3, "1.cat0=s", "*SXAB*", "*SXAB*",
     "1.tran=x 2.tran=y", kAfter},
    {"L's tf", 31, "_:a E:b", 0, 2, "", "*A*", "*A*", "1.tf=1", kTemplate},
    {"F becomes E; skip", 32, "e:a", 1, 1, "", "*E*", "*E*", "1.cat0=e 1.tense=1", kSkip},
    {"nothing", 33, "G:a -:b P:of N:d", 1, 3, "4.cat=X", "*G-PX*", "*G-PN*", "", kAfter},
    {"second w32.8; skip", 34, "*:a N:b{w32:0x100} N:c", 1, 3, "", "**AN*", "**AN*", "", kSkip},
    {"second without w32.8; skip", 34, "*:a N:b N:c", 1, 3, "", "**NN*", "**NN*", "", kSkip},
    {"F's person, L's tf", 35, "Y:a{p1} N:pleasure P:in G:c", 1, 4, "", "*YNbV*", "*YNbV*",
     "1.person=3 4.tf=1", kTemplate},
    {"L's cases", 37, "R:a V:like", 1, 2, "", "*RV*", "*RV*", "2.cases=8", kTemplate},
    {"L w32.10", 38, "X:a Z:b{w32:0x400}", 1, 2, "", "*Xd*", "*Xd*", "", kAfter},
    {"L's first N", 38, "X:a Z:b=xNA", 1, 2, "", "*XN*", "*XN*", "", kAfter},
    {"neither: rebuild all the same", 38, "X:a Z:b=x N:c", 1, 2, "3.cat=Y", "*XZY*", "*XZY*", "", kAfter},
    {"G with A", 39, "N:a G:b=xA N:c", 1, 4, "", "*NAN*", "*NAN*", "", kAfter},
    {"G without A or N: no rebuild", 39, "N:a G:b=x N:c", 1, 4, "0.cat=X", "XNGN*", "*NGN*", "", kAfter},
    {"the Z after F, plural; the walk ends", 40, "s:a Z:b{n1}", 0, 2, "", "*sV*", "*sV*", "", kEnd},
    {"singular with w32.8", 40, "s:a Z:b{w32:0x100}", 0, 2, "", "*sA*", "*sA*", "", kEnd},
    {"singular", 40, "s:a Z:b", 0, 2, "", "*sN*", "*sN*", "", kEnd},
    {"P past with w32.7", 41, "N:it=x X:b E:c{w32:0x80080} s:d", 1, 4, "", "*NXlJ*", "*NXlJ*", "",
     kAfter},
    {"P past", 41, "N:it=x{g2} X:b E:c{w32:0x40000,t1,g3} s:d", 1, 4, "", "*NXVJ*", "*NXVJ*",
     "1.gender=0 1.tran= 3.w28=0x80 3.person=3 3.number=1 3.tense=0 3.tf=0 3.gender=1", kAfter},
    {"P not past", 41, "N:it=x X:b E:c s:d", 1, 4, "", "*NXEs*", "*NXEs*", "1.tran=x", kAfter},
    {"second becomes S without a rebuild", 42, "*:a s:b T:c", 1, 3, "", "**ST*", "**sT*", "2.role=0xA8",
     kAfter},
    {"first e with w32.9", 43, "e:a{w32:0x200} e:b{w32:0x200} U:c", 1, 3, "", "*NeU*", "*NeU*", "",
     kAfter},
    {"first e without it: rebuild all the same", 43, "e:a e:b{w32:0x200} U:c", 1, 3, "0.cat=X", "XeeU*",
     "XeeU*", "", kAfter},
    {"L marked w", 44, "k:a O:b P:c{Mw}", 1, 3, "", "*kOP*", "*kOP*", "3.tf=1", kAfter},
    {"L not marked", 44, "k:a O:b P:c", 1, 3, "", "*kOP*", "*kOP*", "3.tf=0", kAfter},
    {"F w32.12, L's v_flag clear", 45, "D:a{w32:0x1000} e:b{t2}", 1, 2, "", "*DV*", "*DV*", "2.tense=0",
     kAfter},
    {"F without w32.12", 45, "D:a e:b{t2}", 1, 2, "", "*De*", "*De*", "2.tense=2", kAfter},
    {"P's first N; singular Z", 46, "T:a G:b=xNA Z:c{n0}", 1, 3, "", "*TNN*", "*TNN*", "", kAfter},
    {"P without A or N; plural Z", 46, "T:a G:b=x Z:c{n1}", 1, 3, "", "*TAZ*", "*TAZ*", "", kAfter},
    {"second with N", 47, "(:a E:b=xN ):c", 1, 3, "", "*(N)*", "*(N)*", "", kAfter},
    {"second with n.", 47, "(:a E:b=adj_n. ):c", 1, 3, "", "*(N)*", "*(N)*", "", kAfter},
    {"second without", 47, "(:a E:b=adj ):c", 1, 3, "", "*(A)*", "*(A)*", "", kAfter},
    {"L w24.27", 48, "\x83" ":a B:b X:c E:d{w24:0x8000000,t1}", 1, 4, "", "*\x83" "bV*", "*\x83" "bV*",
     "3.tf=1 3.v_flag=1 3.h_flag=1 3.tense=1", kTemplate},
    {"L without w24.27", 48, "\x83" ":a B:b X:c E:d{t1,m4}", 1, 4, "", "*\x83" "bV*", "*\x83" "bV*",
     "3.m_code=5 3.tense=0 3.tf=0", kTemplate},
    {"O with w20.26 and w4.1", 49, "O:a{w20:0x4000000,w4:0x2} T:b", 1, 2, "", "*MT*", "*MT*", "", kAfter},
    {"O with w20.26 only", 49, "O:a{w20:0x4000000} T:b", 1, 2, "", "*OT*", "*OT*", "", kAfter},
    {"F w32.20", 50, "V:a{w32:0x100000} O:b{w20:0x4000000,w4:0x2} N:c *:d", 1, 4, "", "*VMN**", "*VMN**",
     "", kAfter},
    {"F without w32.20", 50, "V:a O:b{w20:0x4000000,w4:0x2} N:c *:d", 1, 4, "", "*VON**", "*VON**", "",
     kAfter},
    {"F w28.21 of class Z, P O", 51, "Z:a{w28:0x200000,t1} O:b G:c", 1, 3, "", "*VMV*", "*VMV*",
     "1.role=0xA3 1.tf=1", kAfter},
    {"F w28.21 and w32.22, P B", 51, "V:a{w28:0x200000,w32:0x400000,t2} B:b G:c", 1, 3, "", "*vbV*",
     "*vbV*", "1.person=3 1.role=0xA3 1.tf=0", kAfter},
    {"F with a v_flag", 51, "Z:a{w28:0x200000} O:b G:c", 1, 3, "1.v_flag=1", "*ZOG*", "*ZOG*", "1.role=0",
     kAfter},
    {"F with an m_code", 51, "Z:a{w28:0x200000,m1} O:b G:c", 1, 3, "", "*ZOG*", "*ZOG*", "1.role=0",
     kAfter},
    {"F without w28.21", 51, "Z:a O:b G:c", 1, 3, "", "*ZOG*", "*ZOG*", "", kAfter},
    {"F past", 52, "Z:a{w32:0x80000} s:b T:c", 1, 3, "", "*VJT*", "*VJT*", "", kAfter},
    {"F not past", 52, "Z:a s:b T:c", 1, 3, "", "*ZsT*", "*ZsT*", "", kAfter},
    {"three capitalised words, one w16.10", 55, "N:Jo N:Smith{w16:0x400} N:Ltd", 1, 3, "",
     "*\x89" "NN*", "*\x89" "NN*", "1.person=3", kNext},
    {"P plural", 55, "N:Jo N:Smith{w16:0x400,n1} N:Ltd", 1, 3, "", "*NNN*", "*NNN*", "", kNext},
    {"F's second letter upper-case", 55, "N:JO N:Smith{w16:0x400} N:Ltd", 1, 3, "", "*NNN*", "*NNN*", "",
     kNext},
    {"L lower-case", 55, "N:Jo N:Smith{w16:0x400} N:ltd", 1, 3, "", "*NNN*", "*NNN*", "", kNext},
    {"no w16.10", 55, "N:Jo N:Smith N:Ltd", 1, 3, "", "*NNN*", "*NNN*", "", kNext},
    {"a time", 57, "H:12:30", 1, 1, "", "*h*", "*h*", "", kSkip},
    {"a year of the 1900s", 57, "H:1984", 1, 1, "", "*h*", "*h*", "", kSkip},
    {"another year", 57, "H:2001", 1, 1, "", "*H*", "*H*", "", kSkip},
    {"a five-digit number", 57, "H:19845", 1, 1, "", "*H*", "*H*", "", kSkip},
    {"L becomes j without a rebuild", 58, "J:a N:x \xA7" ":b", 1, 3, "", "*JNj*", "*JN\xA7*", "", kAfter},
    {"F's role", 61, "N:badly X:b", 1, 2, "", "*NX*", "*NX*", "1.role=0x31", kAfter},
    {"P's text moves before L's pretext", 62, "V:a D:b E:c", 1, 3,
     "2.tran=not;house 3.pretext=old", "*VDE*", "*VDE*", "2.tran= 3.pretext=not_old", kAfter},
    {"P's Russian text moves too", 62, "V:a D:b E:c", 1, 3, "2.tran=\xA4\xAE\xAC" "a", "*VDE*",
     "*VDE*", "2.tran= 3.pretext=\xA4\xAE\xAC" "a_", kAfter},
    {"the text after P's first D, up to the next class letter", 62, "V:a D:b E:c", 1, 3,
     "2.tran=ofDnotN", "*VDE*", "*VDE*", "2.tran= 3.pretext=not_", kAfter},
    {"P was an adjective", 62, "V:a D:b E:c", 1, 3, "2.cat0=A 2.tran=\xA4" "x", "*VDE*", "*VDE*",
     "2.tran=\xA4" "x 3.pretext=", kAfter},
    {"P w32.8", 62, "V:a D:b{w32:0x100} E:c", 1, 3, "2.tran=\xA4" "x", "*VDE*", "*VDE*", "3.pretext=",
     kAfter},
    {"P with a role", 62, "V:a D:b E:c", 1, 3, "2.tran=\xA4" "x 2.role=1", "*VDE*", "*VDE*", "3.pretext=",
     kAfter},
    {"F's and P's texts before L's pretext", 63, "P:a C:b P:c", 1, 3,
     "1.tran=\xA4\xA0;x 2.tran=\xA8 3.pretext=p", "*PCP*", "*PCP*", "3.pretext=\xA4\xA0_\xA8_p", kAfter},
    {"F was B", 63, "P:a C:b P:c", 1, 3, "1.cat0=B 1.tran=\xA4 2.tran=\xA8", "*PCP*", "*PCP*",
     "3.pretext=", kAfter},
    {"second plural, P singular", 66, "O:a N:b{n1} Z:c{n0} D:d", 1, 4, "", "*ONVD*", "*ONVD*", "", kAfter},
    {"second singular", 66, "O:a N:b{n0} Z:c{n0} D:d", 1, 4, "", "*ONZD*", "*ONZD*", "", kAfter},
    {"F w28.21", 68, "p:a{w28:0x200000} G:b", 1, 2, "", "*JV*", "*JV*", "2.tf=1 2.w24=0x40", kAfter},
    {"L w32.19", 68, "p:a G:b{w32:0x80000}", 1, 2, "", "*JV*", "*JV*", "2.tf=1", kAfter},
    {"neither", 68, "p:a G:b", 1, 2, "", "*pN*", "*pN*", "2.tf=0", kAfter},
    {"Z and 80 swap", 69, "Z:a \x80" ":b", 1, 2, "", "*AN*", "*AN*", "1.text=b 2.text=a", kAfter},
    {"N and 80 swap", 69, "N:a \x80" ":b", 1, 2, "", "*AN*", "*AN*", "1.text=b 2.text=a", kAfter},
    {"two before the last w32.7: the template", 71, "U:a X:b E:c{w32:0x80} B:d V:e", 1, 5, "", "*lDV*",
     "*lDV*", "1.text=a 2.text=c 3.text=e", kTemplate},
    {"two before the last without w32.7", 71, "U:a X:b E:c B:d V:e", 1, 5, "", "*UXEBV*", "*UXEBV*", "",
     kAfter},
    // The template " $ls" drops F.
    {"F with tense 1, second w32.7", 72, "X:a{t1,p3,n1} E:b{w32:0x80} B:c V:d", 1, 4, "", "*lsV*",
     "*lsV*", "1.text=b 1.role=0xAF 3.tense=2 3.tf=1 3.person=3 3.number=1 2.tran=", kTemplate},
    {"second w32.18 too", 72, "X:a{t2,p1} E:b{w32:0x40080} B:c=x V:d", 1, 4, "", "*lsV*", "*lsV*",
     "1.role=0 3.tense=1 3.tf=1 3.person=1 3.number=0 2.tran=,_that", kTemplate},
    {"F without tense, person and number", 72, "X:a E:b{w32:0x80} B:c V:d{t1}", 1, 4, "", "*XEBV*",
     "*XEBV*", "4.tense=1 4.tf=0", kAfter},
    {"second without w32.7", 72, "X:a{t1} E:b B:c V:d", 1, 4, "", "*XEBV*", "*XEBV*", "4.tense=0",
     kAfter},
    {"P singular, L's tf 1", 73, "N:a Z:b{n0} {", 1, 3, "3.tf=1", "*NV{*", "*NV{*", "", kAfter},
    {"P singular, L's tf 0", 73, "N:a Z:b{n0} {", 1, 3, "", "*NN{*", "*NN{*", "", kAfter},
    {"P plural", 73, "N:a Z:b{n1} {", 1, 3, "3.tf=1", "*NN{*", "*NN{*", "", kAfter},
    {"third plural", 76, "#:a Z:b{n1} N:c", 0, 4, "", "*#VN*", "*#VN*", "", kAfter},
    {"third singular", 76, "#:a Z:b{n0} N:c", 0, 4, "", "*#NN*", "*#NN*", "", kAfter},
    {"tense from F", 77, "\xA2" ":a{t2} K:b \xA2" ":c{p1}", 1, 3, "", "*\xA2" "KV*", "*\xA2" "KV*",
     "3.tense=2 3.person=3", kAfter},
    {"L w24.20", 78, "R:a y:b{w24:0x100000}", 1, 2, "", "*my*", "*my*", "", kAfter},
    {"L without w24.20", 78, "R:a y:b", 1, 2, "", "*ry*", "*ry*", "", kAfter},
    {"line end: leave", 79, "V:a Z:b", 0, 3, "", "*#N*", "*#N*", "1.state=0 1.person=3", kLeave, 10},
    {"blank: leave, P a G word", 79, "V:a G:b", 0, 3, "", "*#N*", "*#N*", "1.state=0 1.person=3", kLeave,
     32},
    {"full stop: nothing", 79, "V:a Z:b", 0, 3, "", "*VZ*", "*VZ*", "1.state=3", kAfter, '.'},
    {"F sem bit 27 with a person", 80, "Q:a{p1} U:b", 1, 2, "1.sem=0x8000000", "*LU*", "*LU*", "1.tf=1",
     kAfter},
    {"F sem bit 27, no person", 80, "Q:a U:b", 1, 2, "1.sem=0x8000000", "*LU*", "*LU*", "1.tf=0", kAfter},
    {"F without it", 80, "Q:a{p1} U:b", 1, 2, "1.sem=0x4000000", "*QU*", "*QU*", "1.tf=0", kAfter},
    {"P becomes a dash; skip", 82, "H:a B:b=x I:c", 1, 3, "", "*HCI*", "*HCI*", "2.tran=-", kSkip},
    {"the E after F", 84, "E:a P:c", 0, 2, "", "*eP*", "*eP*", "1.tf=1 1.v_flag=1 1.role=0x22 2.tf=0",
     kAfter},
    {"an E after the match stays", 84, "E:a P:b E:c", 0, 2, "", "*ePE*", "*ePE*", "3.tf=0 3.role=0",
     kAfter},
    {"E becomes g", 85, "K:a _:b E:c", 1, 3, "", "*K_g*", "*K_g*", "3.tf=1 3.v_flag=1", kAfter},
    {"F w32.19 and .14, of class Z", 86, "Z:a{w32:0x84000} K:b _:c E:d", 1, 4, "", "*VK_V*", "*VK_V*", "",
     kAfter},
    {"F w32.19 only", 86, "Z:a{w32:0x80000} K:b _:c E:d", 1, 4, "", "*ZK_E*", "*ZK_E*", "", kAfter},
    {"the V after a noun", 87, "P:a T:b N:c V:d Z:e T:f", 1, 6, "", "*PTN#ZT*", "*PTN#ZT*",
     "4.state=0 4.mark=61 3.state=3", kAfter},
    {"F w32.9", 90, "u:a{w32:0x200} P:b", 1, 2, "", "*NP*", "*NP*", "", kAfter},
    {"F without w32.9", 90, "u:a P:b", 1, 2, "", "*VP*", "*VP*", "", kAfter},
    {"a G inside the match", 91, "T:a #:b G:c N:d", 1, 4, "", "*T#NN*", "*T#NN*", "", kAfter},
    {"the bracket first: nothing", 91, "G:a C:b G:c ;", 0, 4, "", "*GCG;*", "*GCG;*", "", kAfter},
    {"second and P swap", 94, "T:a ?:b E:c U:d", 1, 4, "", "*TE?U*", "*TE?U*", "2.text=c 3.text=b",
     kAfter},
    {"L is read as an adjective where it stands", 95, "T:a N:b B:c X:d E:e{t1,w24:0x8880}", 1, 5,
     "2.tf=1 5.h_flag=1", "*TNBXA*", "*TNBXA*",
     "5.text=e 5.cat0=G 5.tense=0 5.tf=0 5.h_flag=0 5.w24=0x8000 5.v_flag=1 2.tf=1", kAfter},
    {"the word before F is B", 96, "B:a X:b{n1,p3,t1} E:c", 2, 3, "", "*BXE*", "*BXE*",
     "3.number=0 3.m_code=0 3.tf=0", kAfter},
    {"L w24.26", 96, "N:a X:b{n1,p3,t1} E:c{w24:0x4000000}", 2, 3, "3.tf=1 3.v_flag=1", "*NXE*", "*NXE*",
     "3.number=1 3.person=3 3.m_code=1 3.tense=1 3.tf=0 3.v_flag=0", kAfter},
    {"a semicolon after L", 96, "N:a X:b{t2} E:c ;:d", 2, 3, "", "*NXE;*", "*NXE;*",
     "3.m_code=1 3.tense=2 3.pmark=0", kAfter},
    {"L w24.7, F with a tense", 96, "N:a X:b{t1} E:c{w24:0x4000080} ;:d", 2, 3, "", "*NXE;*", "*NXE;*",
     "3.tf=1 3.v_flag=1 3.h_flag=1 3.pmark=X 3.m_code=0", kAfter},
    {"F without tense, person and number", 96, "N:a X:b E:c", 2, 3, "", "*NXE*", "*NXE*",
     "3.tf=1 3.pmark=X 3.m_code=8", kAfter},
    {"F with a person only", 96, "N:a X:b{p2} E:c", 2, 3, "", "*NXE*", "*NXE*",
     "3.tf=1 3.pmark=0 3.m_code=0 3.person=2", kAfter},
    {"L other: the template", 97, ",:a \xA7" ":b", 1, 2, "", "*,C*", "*,C*", "", kTemplate},
    {"each pair in turn", 97, ",:a \xA7" ":b ,:c \xA7" ":d", 1, 2, "", "*,C,C*", "*,C,C*", "", kTemplate},
    {"L's text emptied", 98, "\x87" ":a N:with=x", 1, 2, "", "*\x87" "N*", "*\x87" "N*", "2.tran= 1.tran=",
     kAfter},
    {"F's text emptied, L marked 1", 99, "N:it=x U:b \x87" ":c=y", 1, 3, "", "*NU\x87*", "*NU\x87*",
     "1.tran= 3.tran=y 3.mark=1", kAfter},
    {"F was E", 108, "D:a \x87" ":b", 1, 2, "1.cat0=E 2.pmark=X", "*DV*", "*DV*", "2.pmark=0", kAfter},
    {"F was D", 108, "D:a \x87" ":b", 1, 2, "2.pmark=X", "*D\x87*", "*D\x87*", "2.pmark=X", kAfter},
    {"F was E: L's text", 109, "D:a X:b=x", 1, 2, "1.cat0=E", "*DX*", "*DX*", "2.tran=", kAfter},
    {"F was D: L's text stays", 109, "D:a X:b=x", 1, 2, "", "*DX*", "*DX*", "2.tran=x", kAfter},
    {"L with a person", 110, "B:a Z:b V:c{p3}", 0, 3, "", "*BNV*", "*BNV*", "", kAfter},
    {"L without a person", 110, "B:a Z:b V:c", 0, 3, "", "*BZV*", "*BZV*", "", kAfter},
    {"F without w32.13", 111, "Z:a D:b V:c", 1, 3, "", "*NDV*", "*NDV*", "", kAfter},
    {"F w32.13, L with a person", 111, "Z:a{w32:0x2000} D:b V:c{p3}", 1, 3, "", "*NDV*", "*NDV*", "",
     kAfter},
    {"F w32.13, L without a person", 111, "Z:a{w32:0x2000} D:b V:c", 1, 3, "", "*ZDV*", "*ZDV*", "",
     kAfter},
    {"F plural", 114, "S:a{n1} T:b", 1, 2, "", "*OT*", "*OT*", "", kAfter},
    {"F plural but was s", 114, "S:a{n1} T:b", 1, 2, "1.cat0=s", "*ST*", "*ST*", "", kAfter},
    {"F singular", 114, "S:a T:b", 1, 2, "", "*ST*", "*ST*", "", kAfter},
    {"F w36.11", 120, "d:a{w36:0x800} G:b", 1, 2, "", "*DG*", "*DG*", "", kAfter},
    {"F without w36.11", 120, "d:a G:b", 1, 2, "", "*dG*", "*dG*", "", kAfter},
    {"P's role, then the template", 121, "D:a G:b -:c", 1, 3, "", "*DF-*", "*DF-*", "2.role=0xA8", kTemplate},
    {"P w32.10", 122, "G:a E:b{w32:0x400} ;:c", 1, 3, "", "*GD;*", "*GD;*", "", kAfter},
    {"P without w32.10", 122, "G:a E:b ;:c", 1, 3, "", "*GE;*", "*GE;*", "", kAfter},
};

class TableB : public ::testing::TestWithParam<ActionCase> {};

TEST_P(TableB, Action) { actiontest::run_case(GetParam(), morvel::morvel_rule_set().word_classes2); }

INSTANTIATE_TEST_SUITE_P(Codes, TableB, ::testing::ValuesIn(kCases));

// A rule of one code walked over a sentence with morvelw's table B map.
std::string walk_one(const char* pattern, uint8_t code, const char* words) {
    fwtest::Sentence s(words);
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    const ParseRule rules[] = {{pattern, nullptr, code}, {nullptr, nullptr, 0}};
    WalkRuleTable(rig.parser, RuleTable{rules, morvel::morvel_rule_set().word_classes2.actions}, 0);
    rig.parser.RefreshWords();
    return rig.classes();
}

TEST(TableB, WalkEndings) {
    struct Case {
        const char* what;
        const char* pattern;
        uint8_t code;
        const char* words;
        const char* after;
    };
    const Case cases[] = {
        {"code 32 on two adjacent e words changes the first only", "e", 32, "e:a e:b e:c", "*EeE*"},
        {"code 40 acts once per rule", "NZ", 40, "N:a Z:b{n1} N:c Z:d{n1}", "*NVNZ*"},
        {"code 26 goes on at the next start", "[Yv]E", 26,
         "Y:a E:b{w32:0x400000} E:c{w32:0x400000} N:d", "*YvvN*"},
        {"code 95 acts on every match, each word where it stands", "TN<B>X", 95, "T:a N:b X:c T:d N:e X:f",
         "*TNATNA*"},
    };
    for (const Case& c : cases) EXPECT_EQ(walk_one(c.pattern, c.code, c.words), c.after) << c.what;
}

TEST(TableB, PretextWritesAreBounded) {
    // P's text is longer than the pretext holds: the pretext is cut at its
    // end and stays a proper string.
    const std::string long_text(70, '\xA0');
    fwtest::Sentence s("V:a D:b E:c");
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    std::snprintf(s.at(2)->tranbuf, sizeof s.at(2)->tranbuf, "%s", long_text.c_str());
    std::snprintf(s.at(3)->pretext, sizeof s.at(3)->pretext, "old");
    const ParseRule rule{"", nullptr, 62};
    const CodedAction act62 = FindCodedAction(morvel::morvel_rule_set().word_classes2, 62);
    act62(rig.parser, RuleMatch{1, 3, &rule});
    EXPECT_EQ(std::string(s.at(3)->pretext), std::string(kPretextSize - 1, '\xA0'));

    // Code 63 puts two texts in front; the second one is cut as well.
    fwtest::Sentence t("P:a C:b P:c");
    rig.bind(t);
    std::snprintf(t.at(1)->tranbuf, sizeof t.at(1)->tranbuf, "%s", std::string(40, '\xA1').c_str());
    std::snprintf(t.at(2)->tranbuf, sizeof t.at(2)->tranbuf, "%s", std::string(40, '\xA2').c_str());
    const CodedAction act63 = FindCodedAction(morvel::morvel_rule_set().word_classes2, 63);
    act63(rig.parser, RuleMatch{1, 3, &rule});
    EXPECT_EQ(std::string(t.at(3)->pretext), std::string(40, '\xA1') + " " + std::string(18, '\xA2'));
}

// A translation text can point past the start of the word's buffer (code 62
// moves it).  A new text is written at the start of the word's own buffer,
// never at the moved pointer, where it would run past the buffer's end.
TEST(TableB, NewTranslationTextsGoToTheStartOfTheWordsBuffer) {
    struct Case {
        const char* what;
        char table;
        int code;
        const char* words;
        int s, e;
        int target;  // queue position of the word that gets the text
        const char* text;
    };
    const Case cases[] = {
        {"table B code 4: from", 'B', 4, "V:a{w36:0x20528000,w40:0xC} P:b N:of", 1, 3, 3, "from"},
        {"table B code 72: , that", 'B', 72, "X:a{t2,p1} E:b{w32:0x40080} B:c V:d", 1, 4, 3, ", that"},
        {"table B code 82: a dash", 'B', 82, "H:a B:b I:c", 1, 3, 2, "-"},
        {"table A code 30: shan't becomes shall", 'A', 30, "x:shan't", 1, 1, 1, "shall"},
        {"table A code 6: pull out becomes withdraw", 'A', 6, "V:pulled M:it D:out", 1, 3, 1, "withdraw"},
        {"table A code 6: fire from becomes dismiss", 'A', 6, "V:fired P:from N:job", 1, 3, 1, "dismiss"},
    };
    const WordRuleSet& set = morvel::morvel_rule_set();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fwtest::Sentence s(c.words);
        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        in_word* w = s.at(c.target);
        ASSERT_NE(w, nullptr);
        std::memset(w->tranbuf, 'q', sizeof w->tranbuf - 1);
        w->tranbuf[sizeof w->tranbuf - 1] = '\0';
        w->tran = w->tranbuf + sizeof w->tranbuf - 1;  // moved to the last byte
        const CodedAction act = FindCodedAction(c.table == 'A' ? set.word_classes : set.word_classes2,
                                                static_cast<uint8_t>(c.code));
        ASSERT_NE(act, nullptr);
        const ParseRule rule{"", nullptr, static_cast<uint8_t>(c.code)};
        act(rig.parser, RuleMatch{static_cast<int16_t>(c.s), static_cast<int16_t>(c.e), &rule});
        EXPECT_EQ(w->tran, w->tranbuf);
        EXPECT_STREQ(w->tran, c.text);
    }
}

// Code 79 through the whole pass (rule "*V[ZNG]*").
// Table A is left out: its actions are not what is tested here.
using actiontest::CountingParser;

TEST(TableB, Code79EndsThePassOnALineEnd) {
    struct Case {
        int16_t terminator;
        bool leaves;
    };
    for (const Case& c : {Case{'\n', true}, Case{' ', true}, Case{'.', false}}) {
        SCOPED_TRACE(c.terminator);
        fwtest::Sentence s("V:go Z:home");
        fwplat::ScriptedPlatform platform({1});
        fwplat::ScopedPlatform scoped(platform);
        parsertest::Rig<CountingParser> rig;
        rig.parser.sentence = s.queue();
        testing::internal::CaptureStderr();
        rig.parser.Parse(c.terminator, 0);
        const std::string report = testing::internal::GetCapturedStderr();
        EXPECT_EQ(report.empty(), c.leaves) << report;
        EXPECT_EQ(platform.keys_read, c.leaves ? 0 : 1);
        EXPECT_EQ(rig.parser.passes, c.leaves ? 0 : 1);
        if (c.leaves) {
            EXPECT_EQ(s.classes(), "*#N*");
        }
    }
}

}  // namespace
