// Table A code 76: the word-feature table, its size and rows, and the action
// on small sentences (bits, classes, texts, flags and label lines).
#include "rules/morvel/word_features.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>
#include <string>

#include "tests/rules/action_case.h"

using namespace morvel;

namespace {

// Counts the table entries of one feature class by a full scan.
int count_class(FeatureClass c) {
    int n = 0;
    for (const WordFeatureEntry& e : word_feature_entries) n += e.cls == c ? 1 : 0;
    return n;
}

// Checks the table's total and its make-up by class; the seven counts add up to 469, so every
// entry has one of these classes.
TEST(WordFeatureTable, SizeAndClassMakeUp) {
    // The loop below reads kWordFeatureCount entries, so the size is asserted first and a mismatch
    // stops the test.
    ASSERT_EQ(std::size(word_feature_entries), 469u);
    EXPECT_EQ(count_class(FeatureClass::kN), 206);
    EXPECT_EQ(count_class(FeatureClass::kV), 194);
    EXPECT_EQ(count_class(FeatureClass::kA), 11);
    EXPECT_EQ(count_class(FeatureClass::kHash), 1);
    EXPECT_EQ(count_class(FeatureClass::kNotV), 1);
    EXPECT_EQ(count_class(FeatureClass::kNOrA), 1);
    EXPECT_EQ(count_class(FeatureClass::kAny), 55);
    // Entry numbers are 1-based and dense: the entry at index k has no k+1, which SpotRows relies
    // on when it reads entry r.no at index r.no-1.
    for (int k = 0; k < kWordFeatureCount; ++k) {
        const WordFeatureEntry& e = word_feature_entries[k];
        EXPECT_EQ(e.no, k + 1);
        // Every entry names its words somehow.
        EXPECT_TRUE(e.words != nullptr || e.endings != nullptr || e.select != FeatureWords::kListed)
            << e.no;
    }
}

// The bits of an entry, "wN.b" with a blank between two.
std::string bits_of(const gram_bits::GramBits (&bits)[4]) {
    // Turns an entry's four GramBits into text: for each, in array order, every set bit from 0
    // upward as w<place>.<bit>, so place 16 with mask 0x10000000 gives 'w16.28' and an all-zero
    // mask adds nothing.
    std::string s;
    for (const gram_bits::GramBits& b : bits)
        for (int k = 0; k < 32; ++k) {
            if (((b.mask >> k) & 1u) == 0) continue;
            if (!s.empty()) s += ' ';
            s += "w" + std::to_string(b.place) + "." + std::to_string(k);
        }
    return s;
}

// Lets a null text in the table compare equal to an empty expected string.
const char* or_empty(const char* s) { return s != nullptr ? s : ""; }

// Spot checks ten entries field by field; set and clear are compared as bits_of strings, and of
// these rows only 455 and 469 name a new class.
TEST(WordFeatureTable, SpotRows) {
    struct Row {
        int no;
        FeatureClass cls;
        const char* words;
        const char* endings;
        FeatureCond cond;
        const char* set;
        const char* clear;
        unsigned char cls_to;
        const char* tran;
        FeatureEffect effect;
    };
    const Row rows[] = {
        {1, FeatureClass::kV, "bow|bowed|bowing|bows|sabre|sabres|spear|spears", "",
         FeatureCond::kNone, "", "w16.28", 0, "", FeatureEffect::kNone},
        {84, FeatureClass::kV, "certificate|paper|papers|permit|permits|warrant|warants", "",
         FeatureCond::kNone, "", "w12.30", 0, "", FeatureEffect::kNone},
        {175, FeatureClass::kV, "fix|fixed|fixing|fixes", "", FeatureCond::kMCodeNot1Flag2_15Clear,
         "w4.12", "", 0, "", FeatureEffect::kNone},
        {261, FeatureClass::kV, "mint|mints", "", FeatureCond::kNone, "", "w16.29 w16.11 w4.4 w4.5",
         0, "", FeatureEffect::kNone},
        {276, FeatureClass::kAny, "loaf of", "", FeatureCond::kNone, "", "w20.6 w4.2 w4.3", 0, "",
         FeatureEffect::kNone},
        {385, FeatureClass::kN, "dog", "dog", FeatureCond::kNone, "", "w20.2 w20.6", 0, "",
         FeatureEffect::kNone},
        {448, FeatureClass::kAny, "", "ndorra|onaco|an-marino|iechtenstein|uxembourg|atican|alta",
         FeatureCond::kW16_10W16_25, "", "", 0, "", FeatureEffect::kPrintPrincipality},
        {451, FeatureClass::kAny,
         "piquant|savorless|savourless|savoury|solty|spicy|tasty|untasty|vapid|zesty", "",
         FeatureCond::kNone, "", "", 0, "", FeatureEffect::kSetFlag3_0},
        {455, FeatureClass::kAny, "ft", "", FeatureCond::kNextW16_29, "w12.28", "w12.29", 'D',
         "full time", FeatureEffect::kNone},
        {469, FeatureClass::kAny, "b&b", "", FeatureCond::kNone, "w16.11", "", 'A', "",
         FeatureEffect::kW4Bits23One},
    };
    // The trace names each entry number, so a failing field points at its row.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.no);
        const WordFeatureEntry& e = word_feature_entries[r.no - 1];
        EXPECT_EQ(e.cls, r.cls);
        EXPECT_STREQ(or_empty(e.words), r.words);
        EXPECT_STREQ(or_empty(e.endings), r.endings);
        EXPECT_EQ(e.cond, r.cond);
        EXPECT_EQ(bits_of(e.set), r.set);
        EXPECT_EQ(bits_of(e.clear), r.clear);
        EXPECT_EQ(e.new_class, r.cls_to);
        EXPECT_STREQ(or_empty(e.new_tran), r.tran);
        EXPECT_EQ(e.effect, r.effect);
    }
    // Index 443 is entry 444, whose arg holds a list in the same bar-separated form as the word
    // lists.
    EXPECT_STREQ(word_feature_entries[443].arg, "for|that|to|why");  // entry 444
    // Entries 447 and 459 choose their words by a select kind instead of a list, which the
    // table-wide check above allows when both lists are null.
    EXPECT_EQ(word_feature_entries[446].select, FeatureWords::kAmenityBits);
    EXPECT_EQ(word_feature_entries[458].select, FeatureWords::kNumberWord);
}

// ---- the action on sentences ----

struct Case {
    // One run of the code 76 action on a single matched word.
    const char* what;
    const char* words;   // compact sentence between the brackets
    // A queue position; with the brackets in place, 1 is the first word after the start bracket.
    int at;              // the matched word
    const char* setup;   // fields written once the array is built
    const char* after;   // class letters of the queue (and the class string) afterwards
    const char* fields;  // checked afterwards; fN=v is rule-flag position N, r3=v rule_flags3[0]
    const char* out;     // standard output
};

// The action through the table, on the rule's own pattern; the queue and
// the class string (rebuilt) both end as `after`.
void run(const Case& c) {
    // The expected standard output is carried in the Extra, the one check these cases add to the
    // ActionCase fields.
    actiontest::Extra x;
    x.out = c.out;
    // The match starts and ends at the word, the queue and the rebuilt class string must both
    // equal after, and the walk must resume.
    actiontest::run_case({c.what, 76, c.words, c.at, c.at, c.setup, c.after, c.after, c.fields,
                          WalkStep::kResume, 0},
                         morvel::morvel_rule_set().word_classes, x);
}

// Bits in hex: w16.28 0x10000000, w8.26 0x4000000, w12.30 0x40000000,
// w4.21 0x200000, w20.27 0x8000000, w16.10 0x400, w16.25 0x2000000,
// w24.4 0x10.
const Case kClassAndWord[] = {
    {"bow as a verb loses w16.28", "V:bow{w16:0x10000001}", 1, "", "*V*", "1.w16=1", ""},
    {"BOW: whole texts ignore ASCII case", "V:BOW{w16:0x10000000}", 1, "", "*V*", "1.w16=0", ""},
    {"bow as a noun keeps it", "N:bow{w16:0x10000000}", 1, "", "*N*", "1.w16=0x10000000", ""},
    {"bowl is not bow", "V:bowl{w16:0x10000000}", 1, "", "*V*", "1.w16=0x10000000", ""},
    {"not V: long as a noun loses w12.20", "N:long{w12:0x100000}", 1, "", "*N*", "1.w12=0", ""},
    {"not V: long as a verb keeps w12.20", "V:long{w12:0x100000}", 1, "", "*V*", "1.w12=0x100000",
     ""},
    {"N or A: stray adjective loses w20.6", "A:stray{w20:0x40}", 1, "", "*A*", "1.w20=0", ""},
    {"bits set and cleared: bench as a verb", "V:benches{w8:0x10000}", 1, "", "*V*",
     "1.w8=0 1.w20=0x100000", ""},
    {"dog ending: hotdog as a noun", "N:hotdog{w20:0x44}", 1, "", "*N*", "1.w20=0", ""},
    {"dog ending is case-sensitive", "N:HOTDOG{w20:0x44}", 1, "", "*N*", "1.w20=0x44", ""},
    {"untranslatable ending in th becomes a number", "#:25th", 1, "", "*H*", "", ""},
    {"untranslatable without th stays", "#:25st", 1, "", "*#*", "", ""},
    {"capitalised May becomes a noun", "Z:May", 1, "", "*N*", "", ""},
    {"may is left alone", "Z:may", 1, "", "*Z*", "", ""},
    {"Nice: noun with w20.29 and w16.10", "A:Nice", 1, "", "*N*", "1.w20=0x20000000 1.w16=0x400",
     ""},
    {"nice: cat0 becomes A, loses w20.29", "A:nice{w20:0x20000000}", 1, "1.cat0=Z", "*A*",
     "1.cat0=A 1.w20=0", ""},
    {"mum: w4 bits 4-5 become 1", "N:mum{w4:0x20}", 1, "", "*N*", "1.w4=0x10 1.w8=0x800", ""},
    {"b&b: adjective, w16.11, w4 bits 2-3 become 1", "Z:B&B{w4:0x8}", 1, "", "*A*",
     "1.w16=0x800 1.w4=0x4", ""},
    {"capitalised US: noun with w16.25 and w16.18", "P:US", 1, "", "*N*", "1.w16=0x2040000", ""},
    {"adjective with w16.10 becomes a noun, later noun entries see it", "A:autumn{w16:0x400}", 1,
     "", "*N*", "1.w24=0x10", " \\autumn\\=> season\n"},
    {"adjective without the bits stays", "A:autumn", 1, "", "*A*", "1.w24=0", ""},
    {"a class changed by setup reaches the class string", "Z:zzz", 1, "1.cat=N", "*N*", "", ""},
    {"second word of the sentence", "T:the V:bow{w16:0x10000000}", 2, "", "*TV*", "2.w16=0", ""},
};

// Cases decided by the word's class, its whole text or its ending alone.
TEST(WordFeatures, ClassAndWordTests) {
    for (const Case& c : kClassAndWord) run(c);
}

// The matched word is at position 1 and its neighbour decides: for 'reason' before 'why', w8
// 0x4000001 loses only w8.26 and ends at 1, and with 'I:five' matched, 'grand' at position 2
// becomes an adjective with tran 'thousand'.
const Case kNeighbours[] = {
    {"reason before why loses w8.26", "N:reason{w8:0x4000001} Q:why", 1, "", "*NQ*", "1.w8=1", ""},
    {"reason before FOR", "N:reasons{w8:0x4000000} P:FOR", 1, "", "*NP*", "1.w8=0", ""},
    {"reason before because keeps it", "N:reason{w8:0x4000000} C:because", 1, "", "*NC*",
     "1.w8=0x4000000", ""},
    {"reason last: the next word is the end bracket", "N:reason{w8:0x4000000}", 1, "", "*N*",
     "1.w8=0x4000000", ""},
    {"delta before variant", "N:delta{w12:0x40000000,w4:0x200000} N:variant", 1, "", "*NN*",
     "1.w20=0x8000000 1.w12=0 1.w4=0", ""},
    {"delta before another word", "N:delta{w12:0x40000000,w4:0x200000} N:wing", 1, "", "*NN*",
     "1.w20=0 1.w12=0x40000000 1.w4=0x200000", ""},
    {"grand after a number word", "I:five Z:grand=x", 1, "", "*IA*",
     "2.w16=1 2.tran=thousand 2.meaning_only=1", ""},
    {"grand after a word whose text holds I", "N:dozen=xIx Z:grand", 1, "", "*NA*", "2.w16=1", ""},
    {"grand after a plain noun stays", "N:dozen=xNx Z:grand", 1, "", "*NZ*", "2.w16=0", ""},
    {"bucks after a number", "H:5 N:bucks{w12:0x80000021,w4:0x801}", 1, "", "*HN*",
     "2.w16=1 2.w12=1 2.w4=1 2.tran=dollar 2.meaning_only=1", ""},
    {"of term", "P:of N:term{w12:0x40000000}", 1, "", "*PN*", "2.w12=0x10000000", ""},
    {"a w16.11 word before term", "A:part{w16:0x800} N:term{w12:0x40000000}", 1, "", "*AN*",
     "2.w12=0x10000000", ""},
    {"race after a w20.25 word", "N:arms{w20:0x2000000} N:race{w20:0x400,w4:0x400}", 1, "", "*NN*",
     "2.w20=0 2.w4=0 2.w16=0x1000", ""},
    {"arms race: arms gets w16.28, loses w12.8", "N:arms{w12:0x100} N:race", 1, "", "*NN*",
     "1.w16=0x10000000 1.w12=0", ""},
    {"arms before a w8.15 word", "N:arms{w12:0x100} N:dealer{w8:0x8000}", 1, "", "*NN*",
     "1.w16=0x10000000 1.w12=0", ""},
    {"arms before a plain word", "N:arms{w12:0x100} N:dealer", 1, "", "*NN*", "1.w12=0x100", ""},
    {"assume that", "V:assumes{w20:0x100000,w8:0x4000000} C:that", 1, "", "*VC*",
     "1.w20=0 1.w8=0x4000000", ""},
    {"assume it", "V:assume{w20:0x100000,w8:0x4000000} R:it", 1, "", "*VR*",
     "1.w20=0x100000 1.w8=0", ""},
    {"assumption before a w12.28 word",
     "N:assumption{w20:0x100000,w8:0x4000000} A:x{w12:0x10000000}", 1, "", "*NA*", "1.w20=0 1.w8=0",
     ""},
    {"black Friday", "A:black{w20:0x8} N:Friday{w12:0x10000000}", 1, "", "*AN*",
     "1.w16=0x8000 1.w20=0 1.tran=thanksgiving", ""},
    {"black friday without w12.28", "A:black{w20:0x8} N:Friday", 1, "", "*AN*", "1.w20=0x8", ""},
    {"sole before a noun", "A:sole{w12:0x8100} N:trader", 1, "", "*AN*",
     "1.w12=0 1.f167=1 1.tran=only 1.meaning_only=1", ""},
    {"sole before a verb", "A:sole{w12:0x8100} V:trades", 1, "", "*AV*", "1.w12=0x8100 1.f167=0",
     ""},
    {"ft before a w16.29 word: adverb", "N:ft{w12:0x20000000} N:job{w16:0x20000000}", 1, "", "*DN*",
     "1.w12=0x10000000 1.tran=full_time", ""},
    {"you all: plural", "N:you A:all", 1, "", "*NA*", "1.number=1", ""},
    {"well disposed: flag for later rules", "D:well{w20:0x100000,w8:0x800} E:disposed", 1, "",
     "*DE*", "1.w20=0 1.w8=0 1.f176=1", ""},
    {"distinction between", "N:distinction P:between", 1, "", "*NP*", "1.f176=1", ""},
    {"fix with rule_flags2[15] keeps its bits", "V:fix{f176}", 1, "", "*V*", "1.w4=0", ""},
    {"fix with m_code 1 keeps its bits", "V:fix{m1}", 1, "", "*V*", "1.w4=0", ""},
    {"fix otherwise gets w4.12", "V:fixes", 1, "", "*V*", "1.w4=0x1000", ""},
    {"a taste word sets rule_flags3[0]", "A:tasty", 1, "", "*A*", "1.r3=1", ""},
    {"a -ake word with rule_flags2[16] and both bits", "V:make{f177,w20:0x4000,w8:0x4000}", 1, "",
     "*V*", "1.w20=0 1.w8=0", ""},
    {"a -ake word without the flag", "V:make{w20:0x4000,w8:0x4000}", 1, "", "*V*",
     "1.w20=0x4000 1.w8=0x4000", ""},
};

// A whole text may hold a blank.
TEST(WordFeatures, TextWithABlank) {
    // Built from word specs, which lets one word's text be 'Loaf of' with its blank; entry 276
    // clears w20.6 and w4.2 and w4.3, so w20 0x40 and w4 0xC both end at 0, the capital L not
    // mattering for a whole text.
    fwtest::Sentence s(std::vector<fwtest::WordSpec>{
        fwtest::W('N', "Loaf of").bits(20, 0x40).bits(4, 0xC), fwtest::W('N', "bread")});
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    // Called directly on the first word, with no rule in the match.
    table_a_76(rig.parser, RuleMatch{1, 1, nullptr});
    EXPECT_EQ(s.at(1)->gram_en.w20, 0u);
    EXPECT_EQ(s.at(1)->gram_en.w4, 0u);
}

// Runs the neighbour cases one by one through run.
TEST(WordFeatures, NeighboursAndFlags) {
    for (const Case& c : kNeighbours) run(c);
}

// A last word without the closing bracket: its next word is no word, which
// names no text, has no bits and takes no change.
TEST(WordFeatures, NoNextWordAfterTheLast) {
    // Each last word is one whose change needs a word after it: reason needs why, five needs
    // grand, and well needs disposed.
    struct Last {
        const char* words;
        uint32_t w8;  // the word's w8 afterwards
    };
    for (const Last& c : {Last{"N:reason{w8:0x4000000}", 0x4000000u},  // no "why" after it
                          Last{"I:five{w8:0x1}", 0x1u},                // no "grand" to change
                          Last{"N:well{w8:0x800}", 0x800u}}) {         // no "disposed"
        SCOPED_TRACE(c.words);
        // Without brackets the word sits at position 0 and nothing follows it in the queue.
        fwtest::Sentence s(c.words, false);
        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        // The action still resumes when the next word is missing, and the word's w8 keeps its
        // value.
        EXPECT_EQ(table_a_76(rig.parser, RuleMatch{0, 0, nullptr}).kind, WalkStep::kResume);
        EXPECT_EQ(s.at(0)->gram_en.w8, c.w8);
        // rule_flags2[15] is the flag that 'well disposed' sets; well alone leaves it clear.
        EXPECT_EQ(s.at(0)->rule_flags2[15], 0);
        // The action adds no word and removes none.
        EXPECT_EQ(s.size(), 1);
    }
}

// Cases that print a label line; Monaco is found by the ending 'onaco' of entry 448, which also
// needs w16.10 and w16.25, and 0x2000400 holds exactly those two bits.
const Case kLabelLines[] = {
    {"Monaco with both bits", "N:Monaco{w16:0x2000400}", 1, "", "*N*", "",
     " \\Monaco\\=> principality\n"},
    {"Monaco without the bits", "N:Monaco", 1, "", "*N*", "", ""},
    {"Autumn: season line and w24.4", "N:Autumn", 1, "", "*N*", "1.w24=0x10",
     " \\Autumn\\=> season\n"},
    {"autumn: the ending test is utumn", "N:autumn", 1, "", "*N*", "1.w24=0x10",
     " \\autumn\\=> season\n"},
    {"AUTUMN: the ending test keeps case", "N:AUTUMN", 1, "", "*N*", "1.w24=0", ""},
    {"winter as a verb: no season", "V:winter", 1, "", "*V*", "1.w24=0", ""},
    {"amenity by its ending", "N:amenities", 1, "", "*N*", "", " \\amenities\\=> amenity\n"},
    {"amenity by its whole text, any case", "N:COMFORTS", 1, "", "*N*", "",
     " \\COMFORTS\\=> amenity\n"},
    {"the amenity endings keep case", "N:AMENITIES", 1, "", "*N*", "", ""},
    {"amenity by its bits", "N:lido{w16:0x800,w4:0x4}", 1, "", "*N*", "", " \\lido\\=> amenity\n"},
    {"w16.11 alone is no amenity", "N:lido{w16:0x800}", 1, "", "*N*", "", ""},
    {"a word with % is printed as it is", "N:100%amenity", 1, "", "*N*", "",
     " \\100%amenity\\=> amenity\n"},
};

// Runs the label-line cases through run, which compares standard output exactly.
TEST(WordFeatures, LabelLinesGoToStandardOutput) {
    for (const Case& c : kLabelLines) run(c);
}

using actiontest::walk_rule;

// The table's own rule reaches every word of its classes, one at a time.
TEST(WordFeatures, ThroughTheRuleWalk) {
    // One sentence holding several table words, walked by the rule with code 76 instead of calling
    // the action on a single match.
    fwtest::Sentence s(
        "Z:May I:five Z:grand D:the V:bow{w16:0x10000000} C:and V:bow{w16:0x10000000} .");
    testing::internal::CaptureStdout();
    // May becomes N, grand after five becomes A, and every other class stays; the result is the
    // queue's class string afterwards.
    EXPECT_EQ(walk_rule(s, 76), "*NIADVCV.*");
    // None of these words prints a label line.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // Positions 5 and 7 are the two verbs 'bow', each losing w16.28 on its own visit.
    EXPECT_EQ(s.at(5)->gram_en.w16, 0u);
    EXPECT_EQ(s.at(7)->gram_en.w16, 0u);
    // Position 3 is grand, given the translation 'thousand' through the number word before it.
    EXPECT_STREQ(s.at(3)->tran, "thousand");
}
}  // namespace
