// Grammar pass 3: its word table's actions, the segment table's actions and
// walk, the link pairing, and the grammar passes run end to end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program_variant.h"
#include "parser/grammar_tables.h"
#include "platform/scripted_platform.h"
#include "tests/parser/grammar_pass_rig.h"

namespace {

using fwtest::Sentence;
using grammartest::RowCase;
using grammartest::tran;
using grammartest::Walk;

void set_cat0(Sentence& s, int i, unsigned char c) { s.at(i)->cat0 = c; }

const RowCase kWordRows[] = {
    {"3 Z with N in its text", 0, "Z:z=N V:v V:w", "NVV"},
    {"3 Z without", 0, "Z:z V:v V:w", "ZVV"},
    {"4 adjective before a singular noun", 1, "H:h N:n X:x", "ANX"},
    {"4 not before a plural", 1, "H:h N:n{n1} X:x", "HNX"},
    {"5 both with w20 bit 12", 2, "A:a{w20:0x1000} A:b{w20:0x1000}", "aA"},
    {"11 m_code and the emptied text", 3, "J:j{w24:0x200000}=t \x81" ":x", "J\x81",
     [](Sentence& s) {
         EXPECT_EQ(s.at(2)->m_code & 16, 16);
         EXPECT_EQ(tran(s, 1), "");
     }},
    {"12 J and b", 4, "D:d{w32:0x8000} B:b V:v", "JbV"},
    {"12 not with w32 bit 12", 4, "D:d{w32:0x9000} B:b V:v", "DBV"},
    {"7 that", 5, "X:x{s0x40} B:b", "Xb", [](Sentence& s) { EXPECT_EQ(tran(s, 2), "that"); }},
    {"6 template for a finite form", 6, "X:x{p3}=is d:d B:b V:v", "DUV"},
    {"6 nothing without person or number", 6, "X:x=is d:d B:b V:v", "XdBV"},
    {"6 nothing before w32 bit 18", 6, "X:x{p3}=is d:d{w32:0x40000} B:b V:v", "XdBV"},
    {"8 back to cat0", 8, "& A:a , E:e", "CA,E", nullptr,
     [](Sentence& s) { set_cat0(s, 1, 'C'); }},
    {"9 the word after A back to cat0", 9, "A:a & N:n", "A,N", nullptr,
     [](Sentence& s) { set_cat0(s, 2, ','); }},
    {"10 unchanged & becomes C", 10, "& O:o", "CO", nullptr,
     [](Sentence& s) { set_cat0(s, 1, '&'); }},
    {"13 participle with w32 bit 1", 11, "E:e{w32:0x2,t1}", "F",
     [](Sentence& s) { EXPECT_EQ(s.at(1)->tense, 0); }},
    {"14 cat0 B and Z", 12, "P:p V:v", "BN", nullptr,
     [](Sentence& s) {
         set_cat0(s, 1, 'B');
         set_cat0(s, 2, 'Z');
     }},
    {"14 cat0 B otherwise", 12, "P:p V:v", "BV",
     [](Sentence& s) { EXPECT_EQ(tran(s, 1), ", that"); },
     [](Sentence& s) { set_cat0(s, 1, 'B'); }},
    {"16 one loses its text", 14, "X:x N:one=un ;", "XN;",
     [](Sentence& s) { EXPECT_EQ(tran(s, 2), ""); }},
    {"20 template for a former gerund", 17, "N:n E:e N:m", "NAN", nullptr,
     [](Sentence& s) { set_cat0(s, 1, 'G'); }},
    {"20 otherwise nothing", 17, "N:n E:e N:m", "NEN"},
    {"24 role after w32 bit 18", 18, "A:a{w32:0x40000} s:s", "As",
     [](Sentence& s) { EXPECT_EQ(s.at(2)->role, 0xA9); }},
    {"25 f with cases", 19, "\x81" ":a{w24:0x400000} O:o{w24:0x20000000}", "fO",
     [](Sentence& s) { EXPECT_EQ(s.at(1)->cases, 2); }},
    {"26 no in front", 20, "\x83" ":a O:o{w24:0x20000000}", "\x83" "O",
     [](Sentence& s) { EXPECT_STREQ(s.at(1)->pretext, "no "); }},
    {"27 r and x", 21, "R:r x:x Y:y N:n", "rxxN",
     [](Sentence& s) { EXPECT_EQ(s.at(3)->tense, 2); }},
    {"27 r and y", 21, "R:r x:x{w24:0x2000} Y:y N:n", "rxyN"},
    {"28 f after K", 22, "r:r D:d y:y", "rDf", nullptr, [](Sentence& s) { set_cat0(s, 2, 'K'); }},
    {"38 tf from L", 24, "V:v D:d{w36:0x10}", "VD", [](Sentence& s) { EXPECT_EQ(s.at(1)->tf, 1); }},
    {"39 tf cleared and bit set", 25, "D:d{w32:0x2} V:v", "DV",
     [](Sentence& s) { EXPECT_TRUE(s.at(2)->gram_en.w32 & 0x2); }},
    {"30 plural moved", 26, "P:p N:a & N:b N:c{n1}", "PNN&N",
     [](Sentence& s) {
         EXPECT_STREQ(s.at(2)->text, "c");
         EXPECT_EQ(s.at(2)->mark, '%');
     }},
    {"34 present as a verb", 29, "X:x{n1,t2,p3} A:present{w32:0x100000}", "XV",
     [](Sentence& s) {
         EXPECT_EQ(s.at(2)->person, 3);
         EXPECT_FALSE(s.at(2)->gram_en.w32 & 0x100000);
     }},
    {"41 cases by semantic bit 25", 31, "N:a{s0x2000000} N:b T:t N:c", "NNTN",
     [](Sentence& s) {
         EXPECT_EQ(s.at(2)->cases, 4);
         EXPECT_EQ(s.at(4)->cases, 2);
     }},
    {"21 U", 32, "x:x{w32:0x8080} X:y", "UX"},
    {"45 verb before K", 34, "x:x{w32:0x8000} K:k V:v", "VKV",
     [](Sentence& s) { EXPECT_EQ(s.at(1)->tense, 1); }},
    {"45 U otherwise", 34, "x:x{w32:0x8000} V:v", "UV"},
    {"45 participle before a comma", 34, "x:x V:v ,", "xV,",
     [](Sentence& s) {
         EXPECT_EQ(s.at(2)->pmark, 'F');
         EXPECT_EQ(s.at(2)->m_code & 8, 8);
     }},
    {"45 past otherwise", 34, "x:x V:v N:n", "xVN",
     [](Sentence& s) { EXPECT_EQ(s.at(2)->tense, 2); }},
};

TEST(GrammarPass3Words, CodedActions) {
    grammartest::run_cases(grammar3_rules, grammar::pass3_word_actions(), kWordRows);
}

// ---- segments ----

const RowCase kSegmentRows[] = {
    {"a plain rule is tried again at j + 1", 15, "V:a E:b V:c E:d V:e", "VeVeV"},
    {"3 acts once and applies its template", 10, "Y:y , , E:e Y:z , , E:f", ",,VY,,E"},
    {"74 E after the second entry", 0, "E:a E:b , X:x", "Ee,X"},
    {"10 role n gives e", 17, "E:e", "e", nullptr, [](Sentence& s) { s.at(1)->role = 'n'; }},
    {"10 w24 bit 8 gives V", 17, "E:e{w24:0x100}", "V"},
    {"19 required as E", 34, "E:required B:b", "AB"},
    {"19 required otherwise ends the rule", 34, "N:required B:b", "NB"},
    {"36 group state R", 70, "J:j N:n R:r", "JNR",
     [](Sentence& s) { EXPECT_EQ(s.at(3)->group_state, 'R'); }},
    {"78 from and to", 55, "P:a{w36:0x520000} P:b{w36:0x500000}", "PP",
     [](Sentence& s) {
         EXPECT_EQ(tran(s, 1), "from");
         EXPECT_EQ(tran(s, 2), "to");
         EXPECT_EQ(s.at(2)->mark, 'P');
     }},
    {"78 not with a role", 55, "P:a{w36:0x520000}=x P:b{w36:0x500000}", "PP",
     [](Sentence& s) { EXPECT_EQ(tran(s, 1), "x"); },
     [](Sentence& s) { s.at(2)->role = 1; }},
    {"87 no in front", 59, "J:j{w24:0x20000000} V:v", "JV",
     [](Sentence& s) { EXPECT_STREQ(s.at(2)->pretext, "no "); }},
    {"87 nor in front", 59, "J:j{w28:0x80000000} V:v", "JV",
     [](Sentence& s) {
         EXPECT_STREQ(s.at(2)->pretext, "nor ");
         EXPECT_EQ(s.at(2)->tense, 1);
     }},
    {"87 past conjunction", 59, "J:j{t2} y:v", "Jx",
     [](Sentence& s) {
         EXPECT_EQ(s.at(2)->tense, 2);
         EXPECT_EQ(s.at(2)->pmark, 'F');
     }},
    {"87 cat0 s", 59, "J:j V:v", "sV", nullptr, [](Sentence& s) { set_cat0(s, 1, 's'); }},
    {"95 M and P moved", 86, "Q:q N:n V:v \x8f" ":p", "\x8fMNV"},
    {"91 role by w16 bit 25", 119, "K:k D:d{w16:0x2000000}", "KD",
     [](Sentence& s) { EXPECT_EQ(s.at(2)->role, 0xAD); }},
    {"91 w16 bit 10 is not enough here", 119, "K:k D:d{w16:0x400}", "KD",
     [](Sentence& s) { EXPECT_EQ(s.at(2)->role, 0); }},
};

TEST(GrammarPass3Segments, CodedActions) {
    grammartest::run_cases(grammar3_segment_rules, grammar::pass3_segment_actions(), kSegmentRows,
                           Walk::kSegments);
}

TEST(GrammarPass3Segments, Code64RestartsTheRuleAtEntryFour) {
    const char* adj = "{s0x20800000}";
    Sentence s(std::string("E:a") + adj + " E:b" + adj + " E:c" + adj + " E:d" + adj + " E:e" +
               adj);
    EXPECT_EQ(grammartest::run_row(grammar3_segment_rules, 107, grammar::pass3_segment_actions(),
                                   s, '.', Walk::kSegments),
              "AEEAA");
}

TEST(GrammarPass3Segments, Code4GovernedCaseAndMarks) {
    // Rule 54 "[gGEeFV]PP": A verb, P and L prepositions.
    Sentence s("V:v P:p P:q=q");
    in_word* a = s.at(1);
    a->gram_en.w36 = (0xA5u << 15) | (1u << 29);
    a->gram_en.w40 = 6u << 2;
    s.at(3)->gram_en.w36 = 0xA5u << 15;
    grammartest::run_row(grammar3_segment_rules, 54, grammar::pass3_segment_actions(), s, '.',
                         Walk::kSegments);
    EXPECT_EQ(tran(s, 3), "if available ");
    EXPECT_EQ(s.at(1)->role, 0x90);
    EXPECT_EQ(s.at(3)->cases, 0x02);
    EXPECT_EQ(s.at(1)->mark, 0xA8);
}

TEST(GrammarPass3Segments, Code91OfEitherProgram) {
    EXPECT_FALSE(program_variant().grammar_role_w16_bit10);
    Sentence s("D:d{w16:0x400}");
    EXPECT_TRUE(grammar::segment91_role(*s.at(1), true));
    EXPECT_FALSE(grammar::segment91_role(*s.at(1), false));
    for (uint32_t GramRecord::*word : {&GramRecord::w16, &GramRecord::w12, &GramRecord::w20}) {
        in_word w{};
        w.gram_en.*word = word == &GramRecord::w16   ? 1u << 25
                          : word == &GramRecord::w12 ? 1u << 19
                                                     : 1u << 29;
        EXPECT_TRUE(grammar::segment91_role(w, false));
    }
}

// An action that always sends the walk back to the start: the walk still
// ends, after a bounded number of restarts.
int g_calls = 0;
WalkStep back_to_start(CParser&, const RuleMatch& m) {
    ++g_calls;
    return WalkStep::Resume(static_cast<int16_t>(m.end + 1));
}

TEST(GrammarPass3Segments, WalkThatRestartsItselfEnds) {
    const ParseRule rules[] = {{"N", nullptr, 1}, {nullptr, nullptr, 0}};
    const CodedActionEntry actions[] = {{1, back_to_start}};
    Sentence s("N:a N:b");
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    g_calls = 0;
    grammar::walk_segment_table(rig.parser, RuleTable{rules, actions});
    EXPECT_GT(g_calls, 1);
    EXPECT_LE(g_calls, grammar::kMaxSegmentRestarts + 1);
}

// ---- link pairing ----

struct LinkRow {
    const char* name;
    std::vector<std::string> links;  // per word: letter and digit, "" for none
    std::vector<std::string> after;  // digits after, '*' marking a paired word
};

TEST(GrammarPass3Links, UpperCaseLettersPairWithTheNearestLowerCase) {
    const LinkRow rows[] = {
        {"nearest outward", {"", "B1", "b2", "", "b3"}, {"", "2*", "2*", "", "3"}},
        {"left side nearer", {"b4", "B1", "", "b2"}, {"4*", "4*", "", "2"}},
        {"no partner", {"", "B1", "c2", ""}, {"", "1", "2", ""}},
        {"the search goes on from where it stopped", {"b3", "", "B1", "b2"},
         {"3*", "", "3*", "2*"}},
        {"lower-case letters look for nothing", {"b1", "", "b2"}, {"1", "", "2"}},
    };
    for (const LinkRow& r : rows) {
        SCOPED_TRACE(r.name);
        std::string desc;
        for (size_t i = 0; i < r.links.size(); ++i) desc += "N:w" + std::to_string(i) + " ";
        Sentence s(desc);
        for (size_t i = 0; i < r.links.size(); ++i) {
            in_word* w = s.at(static_cast<int>(i) + 1);
            if (!r.links[i].empty()) {
                w->link[0] = r.links[i][0];
                w->link[1] = r.links[i][1];
            }
        }
        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        grammar::pair_links(rig.parser);
        for (size_t i = 0; i < r.links.size(); ++i) {
            in_word* w = s.at(static_cast<int>(i) + 1);
            std::string got;
            if (!r.links[i].empty()) got += w->link[1];
            if (w->link_flags & 2) got += '*';
            EXPECT_EQ(got, r.after[i]) << "word " << i;
        }
    }
}

// ---- the passes as a whole ----

TEST(GrammarPass3, NoWordKeepsTheClassSmallG) {
    Sentence s("N:n g:g V:v g:h .");
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    rig.parser.GrammarPass3();
    EXPECT_EQ(grammartest::inner_classes(s.queue()).find('g'), std::string::npos);
}

// Every pass ends on every sentence, whatever its classes.
TEST(GrammarPasses, EndOnSentencesOfEveryClass) {
    const std::string letters =
        "NVXYUxyEeGgFfAaDdPpBbSsRrMmOoTJjLlKkQqIiHhWwZzCc,;:&-*()'\"_#?"
        "\x81\x83\x84\x87\x88\x89\x8b\x8e\x8f\x93\x99\xa2\xa3\xa4\xac";
    for (size_t start = 0; start < letters.size(); start += 3) {
        std::string cls;
        for (size_t k = 0; k < 24; ++k) cls += letters[(start + k * 7) % letters.size()];
        SCOPED_TRACE(cls);
        std::vector<fwtest::WordSpec> words;
        int n = 0;
        for (char c : cls) {
            fwtest::WordSpec w = fwtest::W(static_cast<unsigned char>(c), "w" + std::to_string(n));
            w.tran = "NZDA";
            w.gram.emplace_back(32, 0xFFFFFFFFu >> (n % 32));
            w.gram.emplace_back(24, 0x5A5A5A5Au << (n % 3));
            w.sem = 0xA5A5A5A5u >> (n % 5);
            w.number = n % 3;
            w.person = n % 4;
            w.tense = n % 3;
            words.push_back(w);
            ++n;
        }
        Sentence s(words);
        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        rig.parser.terminator = (start % 2) ? '?' : '.';
        EXPECT_EQ(rig.parser.GrammarPass1(), 1);
        rig.parser.WordPatternPass();
        rig.parser.GrammarPass3();
        EXPECT_GE(rig.parser.word_count, 2);
    }
}

// After a sentence, Ctrl+A (key code 1) at the console runs the three
// grammar passes; another key runs none.
TEST(GrammarPasses, CtrlAAfterTheSentenceRunsThePassesEndToEnd) {
    for (int key : {1, 'x'}) {
        SCOPED_TRACE(key);
        fwplat::ScriptedPlatform platform({key});
        fwplat::ScopedPlatform guard(platform);
        Sentence s("N:he=he V:gives=gives N:books=books P:to=to N:her=her .");
        in_word* upper = s.at(2);
        upper->link[0] = 'B';
        upper->link[1] = '1';
        in_word* lower = s.at(4);
        lower->link[0] = 'b';
        lower->link[1] = '2';
        upper->patterns =
            static_cast<PatternModel*>(std::calloc(kMaxPatternModels, sizeof(PatternModel)));
        upper->npatterns = 1;
        std::strcpy(upper->patterns[0].pattern, "[$]");
        std::strcpy(upper->patterns[0].action, "?give");

        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        rig.parser.Parse('.', 0);
        EXPECT_EQ(platform.keys_read, 1);

        const bool ran = key == 1;
        EXPECT_EQ(upper->npatterns == 0, ran);
        EXPECT_EQ((upper->link_flags & 2) != 0, ran);
        if (ran) EXPECT_EQ(upper->link[1], '2');
        EXPECT_EQ(grammartest::inner_classes(s.queue()).find('g'), std::string::npos);
        // Without the passes the models stay with the word until it is freed.
        if (!ran) clrmque(s.queue());
    }
}

}  // namespace
