// Rewrite templates and the class setters.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "parser/parser.h"
#include "tests/parser/parser_rig.h"

using fwtest::Sentence;
using parsertest::Rig;
using parsertest::words_of_classes;

namespace {

// One rewrite case: a sentence with one word per byte of `classes` is matched from entry 1 against
// `pattern`, and `templ` is then applied over entries 1 to `end`. `after` is the whole class
// string expected afterwards, and `result` is what ApplyTemplate returns: 1 in the cases whose
// template blanks a word, 0 otherwise.
struct TemplateCase {
    const char* what;
    const char* classes;  // words between the brackets, one class each
    const char* pattern;
    const char* templ;
    // In "bracketed successor beyond the span" the match ends at 4, but `end` is 2. The template
    // "A$NA" then sets X to A and passes the D run, while its N and A never reach the V and N.
    int end;            // last entry of the span; -1: where the pattern matched
    const char* after;  // the class string afterwards, brackets included
    int result;
};

// The case's name in test listings.
void PrintTo(const TemplateCase& c, std::ostream* os) { *os << c.what; }

// Traced: over TNVY, "@AN" keeps T with '@', sets N to A and V to N, and leaves Y, which lies past
// the template's end, giving *TANY*. A blank byte in a template writes ' ' as the class and makes
// the call return 1.
const TemplateCase kCases[] = {
    {"one byte per element", "TNVY", "TNVY", "@AN", -1, "*TANY*", 0},
    {"gap passed, run byte set", "XDdV", "X<DdKk>V", "@$G", -1, "*XDdG*", 0},
    {"gap passed, bracketed successor set", "XDVP", "X<DdKk>[VugG][PQ]", "@$N", -1, "*XDNP*", 0},
    {"dot and at sign keep, set after a gap untouched", "TA,DA", "[TPVXY]A[,C]<Ddf>A", ".@&", -1,
     "*TA&DA*", 0},
    {"blank deletes and reports", "XNP", "[XPp]`w2`P", ". ", -1, "*X P*", 1},
    {"blank inside a run", "XDNV", "X<D>NV", "@$ V", -1, "*XD V*", 1},
    {"at sign inside a run keeps", "XDNV", "X<D>NV", "@$@A", -1, "*XDNA*", 0},
    {"run longer than the template stops", "XDNV", "X<D>NV", "@$A", -1, "*XDAV*", 0},
    {"template shorter than the pattern", "ABC", "ABC", "X", -1, "*XBC*", 0},
    {"template longer than the span", "AB", "AB", "XYZ", -1, "*XY*", 0},
    {"empty gap before a run", "XV", "X<D>V", "@$G", -1, "*XG*", 0},
    {"gap written with '$' letters", "XQRV", "X<$>V", ".$N", -1, "*XQRN*", 0},
    {"bracketed successor beyond the span", "XDVN", "X<D>[V]N", "A$NA", 2, "*ADVN*", 0},
    {"negated element passed whole", "AB", "~[CD]B", "XY", -1, "*XY*", 0},
};

class Templates : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(Templates, RewriteClasses) {
    const TemplateCase& c = GetParam();
    Sentence s(words_of_classes(c.classes));
    Rig<CEnglishParser> rig;
    rig.bind(s);
    CParser& p = rig.parser;
    // MatchPattern gives the last entry of the match, or 0 when nothing matches. The assert stops
    // the case there, since the rewrite needs a real span.
    const int16_t r = p.MatchPattern(p.words, p.classes, 1, p.word_count, c.pattern);
    ASSERT_NE(r, 0) << c.what;
    const int16_t end = c.end < 0 ? r : static_cast<int16_t>(c.end);
    EXPECT_EQ(p.ApplyTemplate(p.words, p.classes, 1, end, c.pattern, c.templ), c.result) << c.what;
    // word_count counts both '*' bracket entries, so `after` must hold exactly one byte per entry,
    // and the loop below indexes it from entry 0.
    EXPECT_EQ(rig.classes(), c.after) << c.what;
    // The words carry the same classes as the string.
    for (int i = 0; i < p.word_count; ++i)
        EXPECT_EQ(p.words[i]->cat, (unsigned char)c.after[i]) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, Templates, ::testing::ValuesIn(kCases));

// A setter moves the old class into cat0. Under "@AN", entry 3 goes from V to N with cat0 'V', and
// entry 2 goes from N to A with cat0 'N'.
TEST(Template, SetterKeepsThePreviousClass) {
    Sentence s(words_of_classes("TNVY"));
    Rig<CEnglishParser> rig;
    rig.bind(s);
    CParser& p = rig.parser;
    p.ApplyTemplate(p.words, p.classes, 1, 4, "TNVY", "@AN");
    EXPECT_EQ(s.at(3)->cat, 'N');
    EXPECT_EQ(s.at(3)->cat0, 'V');
    EXPECT_EQ(s.at(2)->cat0, 'N');
}

// A null template returns 0 and leaves the classes as they were, but it still resets `changed`
// from 1 to 0.
TEST(Template, NullTemplateChangesNothingAndClearsChanged) {
    Sentence s(words_of_classes("N"));
    Rig<CEnglishParser> rig;
    rig.bind(s);
    CParser& p = rig.parser;
    p.changed = 1;
    EXPECT_EQ(p.ApplyTemplate(p.words, p.classes, 1, 1, "N", nullptr), 0);
    EXPECT_EQ(p.changed, 0);
    EXPECT_EQ(rig.classes(), "*N*");
}

// '.' keeps entry 1 and ' ' blanks "those". The count stays at 5 until RefreshWords drops the
// blank entry to give 4, unlinks its record from the queue and clears `changed`.
TEST(Template, BlankedWordStaysUntilTheRebuild) {
    Sentence s("X:x P:those P:p");
    Rig<CEnglishParser> rig;
    rig.bind(s);
    CParser& p = rig.parser;
    const int16_t r = p.MatchPattern(p.words, p.classes, 1, p.word_count, "[XPp]`those`P");
    ASSERT_EQ(r, 3);
    EXPECT_EQ(p.ApplyTemplate(p.words, p.classes, 1, r, "[XPp]`those`P", ". "), 1);
    EXPECT_EQ(p.changed, 1);
    EXPECT_EQ(p.word_count, 5);
    EXPECT_EQ(p.words[2]->cat, ' ');
    p.RefreshWords();
    EXPECT_EQ(p.word_count, 4);
    EXPECT_EQ(rig.classes(), "*XP*");
    EXPECT_EQ(parsertest::queue_texts(s.queue()), "* x p *");
    EXPECT_EQ(p.changed, 0);
}

// The group class set by the build is overwritten together with cat, while cat0 keeps the old 'V'.
TEST(Template, GroupClassFollowsTheSetter) {
    Sentence s(words_of_classes("V"));
    Rig<CEnglishParser> rig;
    rig.bind(s);  // the phrase parser's build gives a 'V' word the group class 'V'
    CParser& p = rig.parser;
    ASSERT_EQ(s.at(1)->group_cat, 'V');
    p.ApplyTemplate(p.words, p.classes, 1, 1, "V", "N");
    EXPECT_EQ(s.at(1)->cat, 'N');
    EXPECT_EQ(s.at(1)->group_cat, 'N');
    EXPECT_EQ(s.at(1)->cat0, 'V');
}

// cat0 'z' with number 1 marks a word that was formerly of class 'z'. CEnglishParser's setter
// clears its number both when the template sets the class directly ("V") and when it sets it
// through the run after a gap ("@$V").
TEST(Template, PhraseParserClearsNumberOfAFormerZ) {
    struct Case {
        const char* templ;
        const char* pattern;
        const char* cls;
    };
    // Through the main step and through a run after a gap.
    const Case cases[] = {{"V", "N", "N"}, {"@$V", "X<D>N", "XN"}};
    for (const Case& c : cases) {
        Sentence s(words_of_classes(c.cls));
        Rig<CEnglishParser> rig;
        rig.bind(s);
        // at(0) is the opening bracket, so index strlen(cls) is the last real word.
        in_word* w = s.at(static_cast<int>(std::strlen(c.cls)));
        w->cat0 = 'z';
        w->number = 1;
        CParser& p = rig.parser;
        const int16_t r = p.MatchPattern(p.words, p.classes, 1, p.word_count, c.pattern);
        ASSERT_NE(r, 0);
        p.ApplyTemplate(p.words, p.classes, 1, r, c.pattern, c.templ);
        EXPECT_EQ(w->cat, 'V') << c.templ;
        EXPECT_EQ(w->number, 0) << c.templ;
    }
    // The plain parser keeps it.
    Sentence s(words_of_classes("N"));
    // The base CParser has no such clearing, so number stays 1.
    Rig<CParser> rig;
    rig.bind(s);
    s.at(1)->cat0 = 'z';
    s.at(1)->number = 1;
    rig.parser.ApplyTemplate(rig.parser.words, rig.parser.classes, 1, 1, "N", "V");
    EXPECT_EQ(s.at(1)->number, 1);
}

// Both words were once 'u' with tense 2. Bit 24 of gram_en.w24 on the second word makes it keep
// its tense, while the first word's tense drops to 0.
TEST(Template, PhraseParserClearsTenseOfAFormerParticiple) {
    Sentence s(words_of_classes("NN"));
    Rig<CEnglishParser> rig;
    rig.bind(s);
    s.at(1)->cat0 = 'u';
    s.at(1)->tense = 2;
    s.at(2)->cat0 = 'u';
    s.at(2)->tense = 2;
    s.at(2)->gram_en.w24 = 1u << 24;  // this one keeps its tense
    CParser& p = rig.parser;
    p.ApplyTemplate(p.words, p.classes, 1, 2, "NN", "VV");
    EXPECT_EQ(s.at(1)->tense, 0);
    EXPECT_EQ(s.at(2)->tense, 2);
}

struct ItemCase {
    const char* what;
    const char* templ;
    unsigned char cls;
    const char* tran;
};

// The case's name in test listings.
void PrintTo(const ItemCase& c, std::ostream* os) { *os << c.what; }

// In a backticked item the first byte is the class to set, '?' or '@' keep the current class, and
// the rest becomes the translation. In the fourth case the first byte is not such a code: the
// class stays and that byte starts the text. An item left unclosed reads to the end of the
// template.
const ItemCase kItems[] = {
    {"new class and text", "`Vgo`", 'V', "go"},
    {"question mark keeps the class", "`?go`", 'N', "go"},
    {"at sign keeps the class", "`@go`", 'N', "go"},
    {"Russian letter keeps the class and starts the text", "`\xA4\xAE\xAC`", 'N', "\xA4\xAE\xAC"},
    {"empty text", "`V`", 'V', ""},
    {"unclosed item runs to the end", "`Vgo", 'V', "go"},
};

class TemplateItems : public ::testing::TestWithParam<ItemCase> {};

// The word starts as class N with translation "dom". Both the record's cat and byte 1 of the class
// string must show the item's class.
TEST_P(TemplateItems, SetClassAndText) {
    const ItemCase& c = GetParam();
    Sentence s("N:house=dom");
    Rig<CEnglishParser> rig;
    rig.bind(s);
    CParser& p = rig.parser;
    p.ApplyTemplate(p.words, p.classes, 1, 1, "N", c.templ);
    EXPECT_EQ(s.at(1)->cat, c.cls) << c.what;
    EXPECT_EQ(static_cast<unsigned char>(p.classes[1]), c.cls) << c.what;
    EXPECT_STREQ(s.at(1)->tran, c.tran) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, TemplateItems, ::testing::ValuesIn(kItems));

// Entry 1 has entry 2 as its head, so the first item's class and text land on entry 2. Record 1
// keeps T, while the class string shows N at entry 1. '.' skips entry 2, and "`?big`" gives entry
// 3 its text but keeps its class.
TEST(Template, ItemAfterItemAndOnTheHead) {
    Sentence s("T:the N:house A:big");
    Rig<CEnglishParser> rig;
    rig.bind(s);
    s.at(1)->head = s.at(2);
    CParser& p = rig.parser;
    p.ApplyTemplate(p.words, p.classes, 1, 3, "TNA", "`Ndom`.`?big`");
    EXPECT_EQ(s.at(1)->cat, 'T');  // the group record keeps its class
    EXPECT_EQ(s.at(2)->cat, 'N');
    EXPECT_STREQ(s.at(2)->tran, "dom");
    EXPECT_STREQ(s.at(3)->tran, "big");
    EXPECT_EQ(rig.classes(), "*NNA*");
}

// The 200-letter item text is cut to 80 bytes. When tran points 5 bytes before the end of tranbuf,
// only 4 characters and the terminator fit.
TEST(Template, ItemTextIsCutAndStaysInTheBuffer) {
    Sentence s("N:x");
    Rig<CEnglishParser> rig;
    rig.bind(s);
    CParser& p = rig.parser;
    const std::string templ = "`V" + std::string(200, 'a') + "`";
    p.ApplyTemplate(p.words, p.classes, 1, 1, "N", templ.c_str());
    EXPECT_EQ(std::strlen(s.at(1)->tran), 80u);
    // A translation consumed up to near the buffer's end takes what fits.
    in_word* w = s.at(1);
    w->tran = w->tranbuf + kTranBufSize - 5;
    p.ApplyTemplate(p.words, p.classes, 1, 1, "V", templ.c_str());
    EXPECT_EQ(std::strlen(w->tran), 4u);
}

// For the one-word sentence, entries 0 to 2 exist and entry 3 is the null words[word_count]. The
// calls at -1, kParserArraySize and 3 must all leave the string at *N*.
TEST(Template, SettersIgnoreEntriesOutsideTheArray) {
    Sentence s(words_of_classes("N"));
    Rig<CEnglishParser> rig;
    rig.bind(s);
    CParser& p = rig.parser;
    p.SetWordClass(-1, 'V');
    p.SetWordClass(kParserArraySize, 'V');
    p.SetWordClass(3, 'V');  // the null entry after the last
    p.SetWordClassAfterGap(-1, 'V');
    p.WordClassCorr(-1, 'V');
    EXPECT_EQ(rig.classes(), "*N*");
}

}  // namespace
