// The pattern matcher on small sentences.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "parser/parser.h"
#include "parser/rule_index.h"
#include "parser/rule_walk.h"
#include "tests/parser/parser_rig.h"

using fwtest::Sentence;
using fwtest::W;
using parsertest::Rig;
using parsertest::words_of_classes;

namespace {

// The rule walk's indexed search of a one-row table, from `start` only: the
// match it finds, or 0.
int16_t indexed_match(CParser& p, const char* pattern, int start) {
    // The table's one row and then the all-null end entry that closes it, as the grammar tables
    // end; the template is null because only the match is asked for.
    const ParseRule rows[] = {{pattern, nullptr, 0}, {nullptr, nullptr, 0}};
    RuleIndex* index = BeginWalk(rows);
    // `s` is read again after the call. A match that NextMatch reports as beginning anywhere but
    // `start` counts as none, and the bound `start + 1` keeps the search to that one place.
    int s = start;
    const int16_t e = NextMatch(p, index, 0, rows[0], s, start + 1);
    // For example, pattern "N" over one N word from entry 1 gives e = 1 with s still 1, so 1; an e
    // of 0 stays 0.
    return e != 0 && s == start ? e : 0;
}

// One row of the class table: plain words with class letters only, so literals and labels have no
// text to test here.
struct MatchCase {
    const char* what;
    const char* classes;  // the words between the brackets, one class each
    const char* pattern;
    // The entry matching must begin at: 0 is the start bracket, and a value past the last entry (5
    // over one word) gives no match.
    int start;
    int expected;  // index of the last entry used; 0: no match
};

// The case's name in test listings.
void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.what; }

// Entry 0 is the start bracket, so the first word is entry 1.
const MatchCase kClassCases[] = {
    {"class letter", "N", "N", 1, 1},
    {"negated letter fails on its class", "N", "~N", 1, 0},
    {"negated letter matches another class", "V", "~N", 1, 1},
    {"negated set, delimiters, letter", "A,D,", "~[ ],D,", 1, 4},
    {"negated set refuses its letters", "A,D,", "~[AD],D,", 1, 0},
    {"gap of allowed letters", "XDKV", "X<DdKk>V", 1, 4},
    {"gap refuses a letter outside it", "XDAV", "X<DdKk>V", 1, 0},
    {"gap refuses even with a later valid successor", "XDAVDV", "X<DdKk>V", 1, 0},
    {"empty gap", "XV", "X<DdKk>V", 1, 2},
    {"negated gap must hold a word", "C,,", "C,~<,>,", 1, 0},
    {"negated gap holding other classes", "C,N,", "C,~<,>,", 1, 4},
    {"negated gap: no backtracking to a later successor", "XVDV", "X~<A>V", 1, 0},
    {"negated gap may begin with its run's first class", "XVNVD", "X~<A>VD", 1, 5},
    {"any gap up to a set successor, then a run", "XABCSX", "X<$>[,;C]<C>SX", 1, 6},
    {"any gap to a comma", "XAB,SX", "X<$>[,;C]<C>SX", 1, 6},
    {"gap ends at the first place of the whole run", "ZNNCV", "Z<N>CV", 1, 5},
    {"run not in the sentence", "ZNNC", "Z<N>CV", 1, 0},
    {"gap at the end has an empty run", "XV", "X<D>", 1, 1},
    {"two elements at the last entry", "NV", "*[$]", 3, 0},
    {"match of entry 0 only is no match", "N", "*", 0, 0},
    {"match from entry 0 over two entries", "N", "*N", 0, 1},
    {"start beyond the count", "N", "N", 5, 0},
    {"[$] is any word", "Q", "[$]", 1, 1},
    {"negation passes over [$]", "QV", "~[$]N", 1, 2},
    {"negation passes over [$] and still applies", "QN", "~[$]N", 1, 0},
    {"_N expands in a set", "(", "[_N]", 1, 1},
    {"_N expands in a gap", "X(M]V", "X<_N>V", 1, 5},
    {"_N does not cover V", "X", "[_N]", 1, 0},
    {"class bytes above 0x7F", "\x89\xA9", "\x89[\xA9]", 1, 2},
    {"bracket bytes outside a set are letters", "]>$", "]>$", 1, 3},
    {"gap successor set", "XDDN", "X<D>[NV]", 1, 4},
    {"gap with '$' letters takes anything", "XQRZV", "X<$>V", 1, 5},
    {"successor run with '@' taken as a byte", "X@", "X<D>@", 1, 2},
    {"empty pattern", "N", "", 1, 0},
    {"pattern of only a negation", "N", "~", 1, 0},
    // An empty gap with an empty run uses no entry: reporting start - 1
    // would end the match before it began and stall a table walk.
    {"pattern that uses no entry", "NV", "<D>", 2, 0},
};

// Each class case runs through MatchPattern and through the rule walk's indexed search, with the
// same expected value, so the two matchers must change together.
class MatchClasses : public ::testing::TestWithParam<MatchCase> {};

// words_of_classes gives one word per letter, bracketed, and p.word_count bounds the match; e.g.
// "XDKV" with "X<DdKk>V" from 1 takes X, the gap D K, then V, ending at entry 4.
TEST_P(MatchClasses, ReturnsLastEntryUsed) {
    const MatchCase& c = GetParam();
    Sentence s(words_of_classes(c.classes));
    Rig<CEnglishParser> rig;
    rig.bind(s);
    CParser& p = rig.parser;
    EXPECT_EQ(
        p.MatchPattern(p.words, p.classes, static_cast<int16_t>(c.start), p.word_count, c.pattern),
        c.expected)
        << c.what << ": " << c.pattern;
}

// Same case, same expected entry, through indexed_match; a case where the two disagree fails only
// here.
TEST_P(MatchClasses, IndexedSearchFindsTheSame) {
    const MatchCase& c = GetParam();
    Sentence s(words_of_classes(c.classes));
    Rig<CEnglishParser> rig;
    rig.bind(s);
    EXPECT_EQ(indexed_match(rig.parser, c.pattern, c.start), c.expected)
        << c.what << ": " << c.pattern;
}

// ValuesIn runs every row of kClassCases, and PrintTo above names each run by its `what`.
INSTANTIATE_TEST_SUITE_P(Table, MatchClasses, ::testing::ValuesIn(kClassCases));

// Literals, labels, alternatives and the flagged noun, on words with texts.
struct WordCase {
    const char* what;
    const char* sentence;  // compact form (tests/support/sentence.h)
    const char* pattern;
    int expected;
};

// The case's name in test listings.
void PrintTo(const WordCase& c, std::ostream* os) { *os << c.what; }

// Every word case starts at entry 1, so the expected value counts words. E.g. "`of`<A>N" over "OF
// big x": the literal takes OF despite its case, the gap takes big and N takes x, ending at 3.
const WordCase kWordCases[] = {
    {"literal ignores ASCII case", "P:OF A:big N:x", "`of`<A>N", 3},
    {"literal compares the whole text", "P:off", "`of`", 0},
    {"negated literal", "P:to", "~`of`", 1},
    {"negated literal on the literal", "P:of", "~`of`", 0},
    {"label inside the translation", "N:ice=cold)ice", "!cold!", 1},
    {"label needs its closing parenthesis", "N:ice=cold_ice", "!cold!", 0},
    {"negated label", "N:ice=warm)ice", "~!cold!", 1},
    {"set with literal alternatives: first", "N:a", "[NV`a`,`b`,]", 1},
    {"set with literal alternatives: second", "V:B", "[NV`a`,`b`,]", 1},
    {"set with alternatives: other text", "N:c", "[NV`a`,`b`,]", 0},
    {"set with alternatives: other class", "A:a", "[NV`a`,`b`,]", 0},
    {"set with a label alternative", "N:x=time)x", "[N!time!,]", 1},
    {"negated set with alternatives", "N:c", "~[V`a`,]", 1},
    {"negated set refuses an alternative", "N:a", "~[V`a`,]", 0},
    {"set of alternatives only", "Q:yes", "[`yes`,`no`,]", 1},
    {"set with alternatives then more pattern", "N:a V:go", "[N`a`,]V", 2},
    {"gap to a literal successor", "X:x D:d D:e V:go", "X<D>`GO`", 4},
    {"gap to a literal successor not present", "X:x D:d V:come", "X<D>`go`", 0},
    {"gap to a label successor", "X:x D:d N:n=sea)n", "X<D>!sea!", 3},
    {"gap alternatives test the gap's last word", "X:x D:a D:b V:v", "X<D`b`,>V", 4},
    {"gap alternatives refuse", "X:x D:b D:a V:v", "X<D`b`,>V", 0},
    {"negated gap alternatives", "X:x D:b D:a V:v", "X~<N`b`,>V", 4},
    {"'$' gap does not test its alternatives", "X:x D:a V:v", "X<$`zz`,>V", 3},
    {"flagged noun", "N:n{w20:0x4000000}", "@", 1},
    {"noun without the flag", "N:n", "@", 0},
    {"flag on a verb", "V:n{w20:0x4000000}", "@", 0},
    {"negated flagged noun", "N:n", "~@", 1},
};

// Word cases reuse the class matchers' two checks, with texts, translations and flags in the
// words.
class MatchWords : public ::testing::TestWithParam<WordCase> {};

// The start is fixed at entry 1 for every word case.
TEST_P(MatchWords, ReturnsLastEntryUsed) {
    const WordCase& c = GetParam();
    Sentence s(c.sentence);
    Rig<CEnglishParser> rig;
    rig.bind(s);
    CParser& p = rig.parser;
    EXPECT_EQ(p.MatchPattern(p.words, p.classes, 1, p.word_count, c.pattern), c.expected)
        << c.what << ": " << c.pattern;
}

// The indexed search must also read literals, labels, alternatives and the flagged noun as
// MatchPattern does.
TEST_P(MatchWords, IndexedSearchFindsTheSame) {
    const WordCase& c = GetParam();
    Sentence s(c.sentence);
    Rig<CEnglishParser> rig;
    rig.bind(s);
    EXPECT_EQ(indexed_match(rig.parser, c.pattern, 1), c.expected) << c.what << ": " << c.pattern;
}

INSTANTIATE_TEST_SUITE_P(Table, MatchWords, ::testing::ValuesIn(kWordCases));

// A text holding a blank stays one word: "`of the`" takes the single word "Of The", ignoring case,
// so the gap takes big and N takes house, ending at 3.
TEST(Match, LiteralWithBlankIsOneWord) {
    Sentence s(std::vector<fwtest::WordSpec>{W('P', "Of The"), W('A', "big"), W('N', "house")});
    Rig<CEnglishParser> rig;
    rig.bind(s);
    CParser& p = rig.parser;
    EXPECT_EQ(p.MatchPattern(p.words, p.classes, 1, p.word_count, "`of the`<A>N"), 3);
}

// With a lemma set, the literal compares it exactly: "go" matches and "GO" does not, unlike the
// text comparison, which ignores ASCII case.
TEST(Match, LiteralMatchesTheLemmaExactly) {
    Sentence s("V:went");
    Rig<CEnglishParser> rig;
    rig.bind(s);
    in_word* w = s.at(1);
    w->lemma = strdup("go");
    CParser& p = rig.parser;
    EXPECT_EQ(p.MatchPattern(p.words, p.classes, 1, p.word_count, "`go`"), 1);
    EXPECT_EQ(p.MatchPattern(p.words, p.classes, 1, p.word_count, "`GO`"), 0);
    EXPECT_EQ(indexed_match(p, "`go`", 1), 1);
    EXPECT_EQ(indexed_match(p, "`GO`", 1), 0);
}

// Bit 26 of the Russian record's w20 is 0x4000000, the same flag the compact form sets with
// "{w20:0x4000000}", so "@" takes this noun.
TEST(Match, FlaggedNounByTheRussianRecord) {
    Sentence s("N:n");
    Rig<CEnglishParser> rig;
    rig.bind(s);
    s.at(1)->gram_ru.w20 = 1u << 26;
    CParser& p = rig.parser;
    EXPECT_EQ(p.MatchPattern(p.words, p.classes, 1, p.word_count, "@"), 1);
    EXPECT_EQ(indexed_match(p, "@", 1), 1);
}

// Word 3's cat is made N while the class string keeps V. A single element reads the word, so "N"
// matches at 3 and "V" does not. A gap's successor reads the string, so "X<D>V" reaches 3 and
// "X<D>N" fails.
TEST(Match, SingleWordElementsReadTheWordGapsReadTheString) {
    Sentence s(words_of_classes("XDV"));
    Rig<CEnglishParser> rig;
    rig.bind(s);
    CParser& p = rig.parser;
    s.at(3)->cat = 'N';  // changed in the word only, as a coded action does
    EXPECT_EQ(p.MatchPattern(p.words, p.classes, 3, p.word_count, "N"), 3);
    EXPECT_EQ(p.MatchPattern(p.words, p.classes, 3, p.word_count, "V"), 0);
    EXPECT_EQ(p.MatchPattern(p.words, p.classes, 1, p.word_count, "X<D>V"), 3);
    EXPECT_EQ(p.MatchPattern(p.words, p.classes, 1, p.word_count, "X<D>N"), 0);
    EXPECT_EQ(indexed_match(p, "N", 3), 3);
    EXPECT_EQ(indexed_match(p, "V", 3), 0);
    EXPECT_EQ(indexed_match(p, "X<D>V", 1), 3);
    EXPECT_EQ(indexed_match(p, "X<D>N", 1), 0);
}

// Literals read the head's text once `head` is set. "`house`" fails on "the" before and matches
// after, and "`the`" then fails, while the class test "T" still reads the record's own class.
TEST(Match, LiteralsTestAGroupsHead) {
    Sentence s("T:the N:house");
    Rig<CEnglishParser> rig;
    rig.bind(s);
    CParser& p = rig.parser;
    EXPECT_EQ(p.MatchPattern(p.words, p.classes, 1, p.word_count, "`house`"), 0);
    s.at(1)->head = s.at(2);
    EXPECT_EQ(p.MatchPattern(p.words, p.classes, 1, p.word_count, "`house`"), 1);
    EXPECT_EQ(p.MatchPattern(p.words, p.classes, 1, p.word_count, "`the`"), 0);
    EXPECT_EQ(indexed_match(p, "`house`", 1), 1);
    EXPECT_EQ(indexed_match(p, "`the`", 1), 0);
    // The class is still the record's own.
    EXPECT_EQ(p.MatchPattern(p.words, p.classes, 1, p.word_count, "T"), 1);
}

// WordEquals ignores case and gives 0 on null. AllInSet asks that each letter of its second string
// be in the first, so an empty second gives 1. AnyInSet needs one shared letter. The alternatives
// test word 1's text "Go" against the first `count` entries, so a count of 1 reads only "x". A
// byte above 0x7F counts as a Russian letter and an ASCII letter does not.
TEST(Match, TestsOfTheParts) {
    Sentence s("N:Go");
    Rig<CEnglishParser> rig;
    rig.bind(s);
    CParser& p = rig.parser;
    EXPECT_EQ(p.WordEquals(s.at(1), "gO"), 1);
    EXPECT_EQ(p.WordEquals(nullptr, "go"), 0);
    EXPECT_EQ(p.AllInSet("NV", "NVN"), 1);
    EXPECT_EQ(p.AllInSet("NV", ""), 1);
    EXPECT_EQ(p.AllInSet("NV", "NA"), 0);
    EXPECT_EQ(p.AnyInSet("NV", "AV"), 1);
    EXPECT_EQ(p.AnyInSet("NV", "A"), 0);
    const char* alts[] = {"x", "go"};
    EXPECT_EQ(p.MatchAlternatives(1, alts, 2), 1);
    EXPECT_EQ(p.MatchAlternatives(1, alts, 1), 0);
    EXPECT_EQ(p.MatchAlternativesInSpan(0, 2, alts, 2), 1);
    EXPECT_EQ(p.MatchWords(1, "N"), 1);
    const char ru[] = "\xA4";
    const char en[] = "d";
    EXPECT_EQ(p.IsRuLetter(ru), 1);
    EXPECT_EQ(p.IsRuLetter(en), 0);
}

// Patterns from outside the tables are not trusted to respect the work
// areas: an element that does not fit makes the pattern not match.
TEST(Match, OverlongOrUnfinishedElementsAreNoMatch) {
    // Two short words, so that any no-match below comes from the pattern's size or its cut-off
    // end, not from the sentence.
    Sentence s(std::vector<fwtest::WordSpec>{W('N', "w"), W('V', "v")});
    Rig<CEnglishParser> rig;
    rig.bind(s);
    CParser& p = rig.parser;
    // Lengths well past the element sizes the matcher takes, as the largest fitting sizes in
    // `fits` show.
    const std::string long_letters(200, 'N');
    const std::string long_text(500, 'w');
    const std::string long_alt(60, 'w');
    const std::string long_run(300, 'V');
    // The last five patterns stop before their element's closing mark: a set, a gap, a gap
    // alternative, a literal successor and a set successor.
    const std::string patterns[] = {
        "[" + long_letters + "]",
        "[_N_N_N_N_N_N]",  // fits only before "_N" is expanded
        "<" + long_letters + ">V",
        "`" + long_text + "`",
        "!" + long_text + "!",
        "[N`" + long_alt + "`,]",
        "[N!" + std::string(39, 'x') + "!,]",  // 39 letters and the ')' is one too many
        "N<D>`" + long_text + "`",
        "N<D>[" + long_letters + "]",
        "N<D>" + long_run,
        "[N`w",
        "N<D",
        "N<D`x",
        "N<D>`v",
        "N<D>[V",
    };
    // Each pattern, whether overlong or cut off, must give 0 and not a partial match.
    for (const std::string& pat : patterns)
        EXPECT_EQ(p.MatchPattern(p.words, p.classes, 1, p.word_count, pat.c_str()), 0)
            << pat.substr(0, 40);
    // The same elements at their largest sizes still match.
    const std::string fits[] = {
        "[" + std::string(79, 'N') + "]",
        "`" + std::string(1, 'w') + "`",
        "[N`" + std::string(38, 'x') + "`,`w`,]",
        "N<D>" + std::string(1, 'V'),
    };
    // A set of 79 letters and a literal alternative of 38 letters still match, so the size limits
    // must keep these passing.
    for (const std::string& pat : fits)
        EXPECT_NE(p.MatchPattern(p.words, p.classes, 1, p.word_count, pat.c_str()), 0) << pat;
    // A null pattern is no match.
    EXPECT_EQ(p.MatchPattern(p.words, p.classes, 1, p.word_count, nullptr), 0);
}

// In a set with alternatives the class and an alternative must both hold (N:c fails "[NV`a`,`b`,]"
// above), so word 1's text k decides.
TEST(Match, ElevenAlternativesReadOnlyTen) {
    Sentence s("N:k V:v");
    Rig<CEnglishParser> rig;
    rig.bind(s);
    CParser& p = rig.parser;
    // The tenth alternative is the last one read; reading stops before the
    // eleventh, whose mark then ends the set.
    EXPECT_EQ(p.MatchPattern(p.words, p.classes, 1, p.word_count,
                             "[N`a`,`b`,`c`,`d`,`e`,`f`,`g`,`h`,`i`,`k`,]"),
              1);
    // Here `k` is the eleventh alternative and is not read, so class N alone leaves the set
    // unmatched and the result is 0.
    EXPECT_EQ(p.MatchPattern(p.words, p.classes, 1, p.word_count,
                             "[N`a`,`b`,`c`,`d`,`e`,`f`,`g`,`h`,`i`,`j`,`k`,]"),
              0);
}

}  // namespace
