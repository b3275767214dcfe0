// The German finder's morphology: the ending table, "zu" forms, the class
// checks and corrections after a stem search, the grammar reader.
#include <cstring>
#include <string>

#include "finder/de_tables.h"
#include "finder_fixture.h"

namespace findertest {
namespace {

// The German tables have fixed row counts: 15 ending rows and 11 flexion rows. Ending rows 0, 7
// and 14 are checked for their ending text, attribute string and index. No ending row carries an
// extra pointer. Flexion row 0 serves classes "AVZ" with 3 forms, and row 9 has 6 forms, the last
// being "n".
TEST(FinderTables, EndingAndFlexionTablesHaveTheirRows) {
    ASSERT_EQ(de_ending_count, 15);
    EXPECT_STREQ(de_ending_table[0].endings, "est");
    EXPECT_STREQ(de_ending_table[0].attrs, "d2");
    EXPECT_EQ(de_ending_table[0].index, 3);
    EXPECT_STREQ(de_ending_table[7].endings, "d");
    EXPECT_STREQ(de_ending_table[7].attrs, "E");
    EXPECT_EQ(de_ending_table[7].index, 1);
    EXPECT_STREQ(de_ending_table[14].endings, "sses");
    EXPECT_STREQ(de_ending_table[14].attrs, "n002");
    EXPECT_EQ(de_ending_table[14].index, 3);
    for (int i = 0; i < de_ending_count; ++i) EXPECT_EQ(de_ending_table[i].extra, nullptr);

    ASSERT_EQ(de_flexion_count, 11);
    EXPECT_STREQ(de_flexion_table[0].classes, "AVZ");
    EXPECT_EQ(de_flexion_table[0].count, 3);
    EXPECT_STREQ(de_flexion_table[6].flexions[0], "\xE1");  // sharp s
    EXPECT_EQ(de_flexion_table[9].count, 6);
    EXPECT_STREQ(de_flexion_table[9].flexions[5], "n");
}

// de_find_flexions picks a row by the word class and the ending index. One class can map to
// different rows: 'z' with index 1, 3 and 4 gives rows of 3, 4 and 6 forms. A count of -1 expects
// null, as for 'N' with index 1 and for class 'E'.
TEST(FinderTables, FlexionRowsAreChosenByClassAndIndex) {
    struct Case {
        unsigned char cls;
        int16_t index;
        int count;  // -1: no row
    };
    const Case cases[] = {{'a', 2, 3}, {'a', 5, 9}, {'z', 3, 4}, {'z', 4, 6},  {'z', 1, 3},
                          {'n', 3, 3}, {'n', 1, 2}, {'N', 2, 5}, {'N', 1, -1}, {'E', 1, -1}};
    for (const Case& c : cases) {
        const DeFlexionRow* row = de_find_flexions(c.cls, c.index);
        if (c.count < 0) {
            EXPECT_EQ(row, nullptr) << c.cls << c.index;
        } else {
            ASSERT_NE(row, nullptr) << c.cls << c.index;
            EXPECT_EQ(row->count, c.count) << c.cls << c.index;
        }
    }
}

// MorphAnalys is called directly on a writable key copied from the word. It returns the stem,
// writes the class into w->cat, and leaves the row's index and the cut ending in the finder.
// "walked" shows that "d" is tried before "ed". "glorp" has no ending, so it keeps the whole word
// with class '?', index 0 and an empty ending. "as" would leave a one-letter stem, so null is
// returned while the class and ending are still set.
TEST_F(FinderTest, EndingsAreCutInTableOrder) {
    struct Case {
        const char* word;
        const char* stem;  // null: no stem
        unsigned char cat;
        int16_t index;
        const char* ending;
    };
    const Case cases[] = {
        {"walked", "walke", 'E', 1, "d"},  // 'd' stands before 'ed'
        {"boxes", "boxe", 'z', 1, "s"},    // 's' stands before 'es'
        {"classes", "classe", 'z', 1, "s"},     {"fastest", "fast", 'd', 3, "est"},
        {"basically", "basic", 'd', 4, "ally"}, {"quickly", "quick", 'D', 2, "ly"},
        {"john's", "john", 'a', 2, "'s"},       {"walking", "walk", 'g', 3, "ing"},
        {"bigger", "bigg", 'a', 2, "er"},       {"glorp", "glorp", '?', 0, ""},
        {"as", nullptr, 'z', 1, "s"},  // a stem of one letter
    };
    open_finder();
    for (const Case& c : cases) {
        TokenSentence s(c.word);
        in_word* w = s.at(1);
        w->state = 1;  // no "zu" check
        char key[kFinderKeySize];
        std::strcpy(key, c.word);
        char* stem = finder.MorphAnalys(key, static_cast<int16_t>(std::strlen(key)), w, nullptr);
        if (c.stem == nullptr) {
            EXPECT_EQ(stem, nullptr) << c.word;
        } else {
            ASSERT_NE(stem, nullptr) << c.word;
            EXPECT_STREQ(stem, c.stem) << c.word;
        }
        EXPECT_EQ(w->cat, c.cat) << c.word;
        EXPECT_EQ(finder.ending_index, c.index) << c.word;
        EXPECT_STREQ(finder.ending, c.ending) << c.word;
    }
}

// These words are not entries themselves, so FindWords reaches the stem entries. "walked" loses
// 'd' (class 'E', which has no flexion row), so "walke" must itself be the headword, and the
// record keeps person 3. "walks" and "houses" find "walk" and "house" with person 0. Text stays
// the surface word while lemma holds the headword.
TEST_F(FinderTest, StemSearchFindsTheBaseEntry) {
    struct Case {
        const char* word;
        unsigned char cat;
        uint8_t person;
        const char* lemma;
        const char* tran;
    };
    const Case cases[] = {
        {"walked", 'V', 3, "walke", "ging"},  // class 'E' has no flexion list: headword = stem
        {"walks", 'V', 0, "walk", "geht"},
        {"houses", 'N', 0, "house", "Haus"},
    };
    add_dictionary({"walke*V ging", "walk*V geht", "house*N Haus"});
    open_finder();
    for (const Case& c : cases) {
        TokenSentence s(c.word);
        finder.FindWords(0, s.queue());
        in_word* w = s.at(1);
        EXPECT_EQ(w->cat, c.cat) << c.word;
        EXPECT_EQ(w->person, c.person) << c.word;
        ASSERT_NE(w->lemma, nullptr) << c.word;
        EXPECT_STREQ(w->lemma, c.lemma) << c.word;
        EXPECT_STREQ(w->tran, c.tran) << c.word;
        EXPECT_STREQ(w->text, c.word) << c.word;
    }
}

// The only "walk" entry has class 'P'. The stem found from "walks" is rejected, and its
// translation is not taken.
TEST_F(FinderTest, StemWalkIgnoresEntriesOfTheWrongClass) {
    add_dictionary({"walk*P geht"});  // a preposition takes no verb ending
    open_finder();
    TokenSentence s("walks");
    finder.FindWords(0, s.queue());
    EXPECT_STRNE(s.at(1)->tran, "geht");
}

// "an" comes from the prefix list written in SetUp. "anzufangen" becomes two records. The first is
// "zu" with class 'b', state 1 and len 2. The second is "anfangen" with bit 0x08 of m_code set,
// which is then found as a verb.
TEST_F(FinderTest, ZuFormBecomesZuAndTheWordWithoutIt) {
    add_dictionary({"anfangen*V beginnen"});
    open_finder();
    TokenSentence s("anzufangen");
    finder.FindWords(0, s.queue());
    EXPECT_EQ(s.texts(), "zu|anfangen");
    in_word* zu = s.at(1);
    EXPECT_EQ(zu->cat, 'b');
    EXPECT_EQ(zu->state, 1);
    EXPECT_EQ(zu->len, 2);
    in_word* rest = s.at(2);
    EXPECT_EQ(rest->cat, 'V');
    EXPECT_TRUE(rest->m_code & 0x08);
    EXPECT_STREQ(rest->tran, "beginnen");
}

// No dictionary is needed, because MorphAnalys alone splits the word. Record 1 is reused for "zu"
// and the rest is inserted after it, so the sentence grows from 3 records to 4. The inserted
// record is left with '?', state 1 and bit 0x08. "anzuab" has 6 letters, 4 more than "an".
// "aufzumachen" has 8 more than "auf".
TEST_F(FinderTest, ZuSplitNeedsPrefixZuAndEnoughLetters) {
    struct Case {
        const char* word;
        bool split;
    };
    const Case cases[] = {
        {"anzufangen", true},
        {"anfangen", false},  // no "zu" after the prefix
        {"anzuab", false},    // fewer than 5 letters more than the prefix
        // "zu" not after a listed prefix ("zu" itself is listed: "an" follows)
        {"zuanfangen", false},
        {"aufzumachen", true},
    };
    open_finder();
    for (const Case& c : cases) {
        TokenSentence s(c.word);
        in_word* w = s.at(1);
        char key[kFinderKeySize];
        std::strcpy(key, c.word);
        finder.MorphAnalys(key, static_cast<int16_t>(std::strlen(key)), w, nullptr);
        EXPECT_EQ(std::strcmp(w->text, "zu") == 0, c.split) << c.word;
        EXPECT_EQ(s.size(), c.split ? 4 : 3) << c.word;
        if (c.split) {
            in_word* made = s.at(2);
            EXPECT_EQ(made->cat, '?');
            EXPECT_EQ(made->state, 1);
            EXPECT_TRUE(made->m_code & 0x08);
        }
    }
}

// IsSynMorphOk takes the dictionary class and the ending's class letter and also reads
// ending_index, so the same pair can pass or fail by index. 'N' with 'd' passes at 2 but not at 3.
// 'N' with 'G' passes at 1 but not at 2. It returns 1 or 0.
TEST_F(FinderTest, IsSynMorphOkAcceptsClassesByEnding) {
    struct Case {
        unsigned char dic;
        unsigned char end;
        int16_t index;
        int16_t ok;
    };
    const Case cases[] = {
        {'N', 'd', 2, 1}, {'N', 'd', 3, 0}, {'A', 'a', 1, 1}, {'V', 'A', 1, 1}, {'N', 'A', 1, 0},
        {'N', 'G', 1, 1}, {'N', 'G', 2, 0}, {'V', 'G', 2, 1}, {'z', 'g', 1, 1}, {'N', 'g', 1, 0},
        {'I', 'z', 2, 1}, {'I', 'z', 3, 0}, {'d', 'z', 3, 1}, {'h', 'z', 4, 1}, {'N', 'z', 1, 1},
        {'P', 'z', 1, 0}, {'h', 'E', 1, 1}, {'N', 'E', 1, 0}, {'N', 'Z', 1, 1}, {'G', 'n', 1, 1},
        {'V', 'n', 1, 0}, {'V', 'D', 2, 0},
    };
    open_finder();
    for (const Case& c : cases) {
        finder.ending_index = c.index;
        EXPECT_EQ(finder.IsSynMorphOk(c.dic, c.end), c.ok) << c.dic << " " << c.end << c.index;
    }
}

// WordMorphFlexFound rates the text left after the stem against the entry. It gives 3 when the
// rest is a form of the chosen flexion row, and then stores that form in flexion. Other cases give
// 2 or 0 for an empty rest and -1 for a rejected one, such as "ing" after 'z' or the entry "$NV".
// flexion is reset before each call, so a stored form comes from that call.
TEST_F(FinderTest, WordMorphFlexFoundRatesWhatFollowsTheStem) {
    struct Case {
        unsigned char end;
        int16_t index;
        const char* entry;
        const char* rest;
        int16_t quality;
    };
    const Case cases[] = {
        {'z', 3, "V x", "en", 3}, {'z', 1, "V x", "", 2},     {'z', 1, "V x", "ing", -1},
        {'E', 1, "V x", "", 0},   {'E', 1, "V x", "e", -1},   {'z', 1, "$NV", "", -1},
        {'a', 2, "A x", "e", 3},  {'n', 3, "N x", "\xE1", 3}, {'n', 1, "N x", "", -1},
    };
    open_finder();
    for (const Case& c : cases) {
        finder.ending_index = c.index;
        finder.flexion = nullptr;
        EXPECT_EQ(finder.WordMorphFlexFound(c.end, c.entry, c.rest, "key"), c.quality)
            << c.end << c.rest;
        if (c.quality == 3) {
            ASSERT_NE(finder.flexion, nullptr);
            EXPECT_STREQ(finder.flexion, c.rest);
        }
    }
}

// MorphCorr reads only the finder fields set below and the two class letters. It returns the final
// class and writes it, with tense, number, person, cases and mark, into the record, which starts
// as 'q'. For example, 'd' with "est" at index 3 gives an adjective of tense 2, marked 'a' for
// dictionary class 'A' but not for 'd'. Mode letter 'E' keeps class 'E' with person 0, where mode
// 0 gives 'V' with person 3.
TEST_F(FinderTest, MorphCorrSetsClassAndAttributes) {
    struct Case {
        unsigned char dic;
        unsigned char end;
        int16_t index;
        const char* attrs;    // digits of the ending row
        const char* flexion;  // null: none
        const char* ending;
        int16_t mode_letter;
        unsigned char cat;
        uint8_t tense, number, person, cases, mark;
    };
    const Case cases[] = {
        {'V', 'E', 1, "", nullptr, "d", 0, 'V', 0, 0, 3, 0, 0},
        {'h', 'E', 1, "", nullptr, "d", 0, 'V', 1, 1, 2, 0, 0},
        {'V', 'E', 1, "", nullptr, "d", 'E', 'E', 0, 0, 0, 0, 0},
        {'N', 'z', 1, "", "", "s", 0, 'N', 0, 0, 0, 0, 0},
        {'V', 'z', 10, "", "", "s", 0, 'V', 0, 0, 1, 0, 0},
        {'N', 'z', 11, "", "", "s", 0, 'N', 0, 0, 0, 2, 0},
        {'N', 'd', 2, "2", nullptr, "al", 0, 'N', 2, 1, 0, 0, 0},
        {'A', 'd', 3, "2", nullptr, "est", 0, 'A', 2, 0, 0, 0, 'a'},
        {'d', 'd', 3, "2", nullptr, "est", 0, 'A', 2, 0, 0, 0, 0},
        {'V', 'A', 24, "", nullptr, "x", 0, 'A', 1, 0, 0, 4, 0},
        {'N', 'G', 2, "", nullptr, "x", 0, 'N', 0, 0, 0, 0, 0},
        {'N', 'G', 1, "", nullptr, "x", 0, 'A', 0, 0, 0, 0, 0},
        {'N', 'Z', 1, "", nullptr, "x", 0, 'N', 0, 0, 0, 0, 0},
        {'V', 'Z', 1, "", nullptr, "en", 0, 'V', 0, 1, 1, 0, 0},
        {'V', 'Z', 1, "", "t", "et", 0, 'V', 1, 0, 3, 0, 0},
        {'N', 'n', 2, "002", nullptr, "sses", 0, 'N', 0, 0, 0, 2, 0},
        {'I', 'z', 2, "", "", "es", 0, 'A', 0, 0, 0, 0, 0},
        {'A', 'z', 3, "", "", "est", 0, 'A', 2, 0, 0, 0, 'a'},
        {'P', 'Q', 1, "", nullptr, "x", 0, 'q', 0, 0, 0, 0, 0},  // no rule: the class stays
    };
    open_finder();
    for (const Case& c : cases) {
        TokenSentence s("word");
        in_word* w = s.at(1);
        w->cat = 'q';
        finder.ending_index = c.index;
        finder.ending_attrs = c.attrs;
        finder.flexion = c.flexion;
        finder.dic_mode_letter = c.mode_letter;
        finder_copy(finder.ending, c.ending, sizeof finder.ending);
        const unsigned char got = finder.MorphCorr(c.dic, c.end, w, "word");
        const std::string label = std::string(1, static_cast<char>(c.dic)) + "/" +
                                  std::string(1, static_cast<char>(c.end)) +
                                  std::to_string(c.index);
        EXPECT_EQ(got, c.cat) << label;
        EXPECT_EQ(w->cat, c.cat) << label;
        EXPECT_EQ(w->tense, c.tense) << label;
        EXPECT_EQ(w->number, c.number) << label;
        EXPECT_EQ(w->person, c.person) << label;
        EXPECT_EQ(w->cases, c.cases) << label;
        EXPECT_EQ(w->mark, c.mark) << label;
    }
}

// de_stem_test returns the last letter for "bad", "ordn", "atm" and "rechn", and 0 for "lauf" and
// the empty string. The output buffer starts as "unchanged", so a failed de_ge_participle is seen
// to return 0 and write nothing. "gemacht" gives "machten" and "gehen" gives "henen".
TEST(FinderHelpers, StemTestAndGeParticiple) {
    struct Stem {
        const char* text;
        int result;
    };
    const Stem stems[] = {{"bad", 'd'},   {"ordn", 'n'}, {"atm", 'm'},
                          {"rechn", 'n'}, {"lauf", 0},   {"", 0}};
    for (const Stem& s : stems) EXPECT_EQ(de_stem_test(s.text), s.result) << s.text;

    struct Ge {
        const char* text;
        const char* out;  // null: not converted
    };
    const Ge ges[] = {
        {"gemacht", "machten"}, {"gehen", "henen"}, {"geht", nullptr}, {"macht", nullptr}};
    for (const Ge& g : ges) {
        char out[32] = "unchanged";
        const int r = de_ge_participle(g.text, out, sizeof out);
        EXPECT_EQ(r, g.out ? 1 : 0) << g.text;
        EXPECT_STREQ(out, g.out ? g.out : "unchanged") << g.text;
    }
}

// GetGram gets the class letter and the entry text after it, leading blank included, and the
// translation lands in tranbuf without that blank. The class may change: 'h' is read as 'V' and
// 'z' as 'Z'. cat_en becomes 'V' for 'E', 'h' and 'z'. In each case syn[0] holds the resulting
// class, and for '#' the text "#x" leaves the translation "x".
TEST_F(FinderTest, GermanGetGramReadsClassAttributes) {
    struct Case {
        unsigned char cls;
        const char* rest;
        unsigned char cat;
        uint8_t number, person, cases, tense;
        unsigned char cat_en;
        const char* tran;
    };
    const Case cases[] = {
        {'E', " ging", 'E', 0, 0, 8, 1, 'V', "ging"}, {'h', " hat", 'V', 0, 0, 8, 1, 'V', "hat"},
        {'z', " geht", 'Z', 1, 3, 8, 0, 'V', "geht"}, {'n', " Leute", 'N', 1, 0, 0, 0, 0, "Leute"},
        {'U', " muss", 'U', 0, 3, 8, 0, 0, "muss"},   {'#', " #x", '#', 0, 3, 0, 0, 0, "x"},
    };
    open_finder();
    for (const Case& c : cases) {
        TokenSentence s("word");
        in_word* w = s.at(1);
        char rest[64];
        std::strcpy(rest, c.rest);
        finder.GetGram(rest, w, c.cls, 0);
        EXPECT_EQ(w->cat, c.cat) << c.cls;
        EXPECT_EQ(w->number, c.number) << c.cls;
        EXPECT_EQ(w->person, c.person) << c.cls;
        EXPECT_EQ(w->cases, c.cases) << c.cls;
        EXPECT_EQ(w->tense, c.tense) << c.cls;
        EXPECT_EQ(w->cat_en, c.cat_en) << c.cls;
        EXPECT_STREQ(w->tranbuf, c.tran) << c.cls;
        EXPECT_EQ(static_cast<unsigned char>(w->syn[0]), c.cat) << c.cls;
    }
}

// With option L off, XLiterate copies the text after '='. With L on, the bytes of the second call
// with source "source" come back unchanged, while "abc" with source "bob" is rewritten into
// another non-empty text. Without a leading '=' the output buffer is not written.
TEST_F(FinderTest, GermanXLiterateCopiesOrTranscribes) {
    open_finder();
    char out[kTranBufSize];
    finder.XLiterate("=abc", out, "source");
    EXPECT_STREQ(out, "abc");
    engine.settings_block.set_opt_L(1);
    finder.XLiterate("=\xAC\xA8\xE0", out, "source");  // a Russian word is kept
    EXPECT_STREQ(out, "\xAC\xA8\xE0");
    finder.XLiterate("=abc", out, "bob");
    EXPECT_STRNE(out, "abc");
    EXPECT_GT(std::strlen(out), 0u);
    std::strcpy(out, "kept");
    finder.XLiterate("abc", out, "bob");  // no '='
    EXPECT_STREQ(out, "kept");
}

// HandleWc gets a combination entry "up*<class> translation", the record it starts at, the
// previous record by pointer, the last record it may join and a flag. It joins "give" and "up"
// into the text "give up", sets cat0 to the entry's class and mark to 'w', and points *prev at the
// joined record. Flag 0 takes the entry's class. Flag 1 keeps the old one unless it was 'X' and
// the entry gives 'V'.
TEST_F(FinderTest, SingleRecordCombinationRules) {
    struct Case {
        int16_t flag;
        unsigned char cat_before;
        unsigned char code;
        unsigned char cat;
    };
    const Case cases[] = {
        {0, 'N', 'V', 'V'},
        {1, 'N', 'V', 'N'},  // a second look-up keeps the class
        {1, 'X', 'V', 'V'},  // except an auxiliary that the entry makes a verb
        {2, 'X', 'U', 'U'},
    };
    open_finder();
    for (const Case& c : cases) {
        TokenSentence s("give up now");
        in_word* w = s.at(1);
        w->cat = c.cat_before;
        w->cases = 4;
        char text[64];
        std::snprintf(text, sizeof text, "up*%c \xAA\xA8\xA4\xA0\xE2\xEC", c.code);
        in_word* prev = s.at(0);
        in_word* next = finder.HandleWc(text, w, &prev, s.at(2), nullptr, c.flag);
        EXPECT_EQ(next, s.at(2)) << c.flag;  // now the record after the join
        EXPECT_STREQ(w->text, "give up");
        EXPECT_EQ(w->cat, c.cat) << c.flag << c.cat_before;
        EXPECT_EQ(w->cat0, c.code);
        EXPECT_EQ(w->mark, 'w');
        EXPECT_EQ(prev, w);
    }
    {
        // A 'b' entry clears the cases of the joined record, which are set to 4 beforehand.
        TokenSentence s("give up now");
        in_word* w = s.at(1);
        w->cases = 4;
        char text[] = "up*b \xA4\xA0";
        in_word* prev = s.at(0);
        finder.HandleWc(text, w, &prev, s.at(2), nullptr, 0);
        EXPECT_EQ(w->cases, 0);
    }
}

}  // namespace
}  // namespace findertest

namespace findertest {
namespace {

// The records here are built outside any queue and freed with free_wrd and then std::free. With
// accent 1, CDeFinder::MorphCorr1 turns classes 'N' and 'Z' into 'N' and sets bit 0x02 of m_code
// for 'V', 'h', 'U' and 'Y'. With accent 0, neither the class nor the bit changes for 'N' or 'V'.
TEST(FinderCorrections, MorphCorr1AndWcMorphCorr) {
    struct Corr1 {
        unsigned char cls;
        int16_t accent;
        unsigned char cat;  // the word's class after; it starts as 'q'
        bool bit1;
    };
    const Corr1 corr1[] = {
        {'N', 1, 'N', false}, {'Z', 1, 'N', false}, {'V', 1, 'q', true},
        {'h', 1, 'q', true},  {'U', 1, 'q', true},  {'Y', 1, 'q', true},
        {'A', 1, 'q', false}, {'N', 0, 'q', false}, {'V', 0, 'q', false},
    };
    CDeFinder de;
    for (const Corr1& c : corr1) {
        in_word* w = enque_word(nullptr, 'q', "word");
        de.MorphCorr1(c.cls, c.accent, w);
        EXPECT_EQ(w->cat, c.cat) << c.cls << c.accent;
        EXPECT_EQ((w->m_code & 0x02) != 0, c.bit1) << c.cls << c.accent;
        free_wrd(w);
        std::free(w);
    }

    // The base finder only gives an adjective without gender gender 1.
    CFinder base;
    for (unsigned char cat : {'A', 'N'}) {
        in_word* w = enque_word(nullptr, cat, "word");
        w->gender = 0;
        base.MorphCorr1('N', 1, w);
        EXPECT_EQ(w->gender, cat == 'A' ? 1 : 0) << cat;
        EXPECT_EQ(w->cat, cat);
        free_wrd(w);
        std::free(w);
    }

    struct Wc {
        unsigned char cls, first_cat, result;
        uint8_t number;
    };
    const Wc wc[] = {
        {'n', 'V', 'N', 1}, {'V', 'N', 'N', 0}, {'V', 'V', 'V', 0}, {'V', 'X', 'V', 0},
        {'V', 'z', 'V', 0}, {'V', 'Z', 'Z', 0}, {'A', 'N', 'A', 0}, {'N', 'V', 'N', 0},
    };
    // WcMorphCorr returns the class from the entry class and the first record's class. Entry 'V'
    // keeps a first class 'N' or 'Z' but gives 'V' after 'V', 'X' or 'z'. Only 'n' after a verb
    // sets number, giving 'N' with number 1.
    for (const Wc& c : wc) {
        in_word* w = enque_word(nullptr, '?', "word");
        EXPECT_EQ(de.WcMorphCorr(c.cls, w, c.first_cat, 0, 0, 0), c.result) << c.cls << c.first_cat;
        EXPECT_EQ(w->number, c.number) << c.cls << c.first_cat;
        free_wrd(w);
        std::free(w);
    }
}

// Runs the same HandleWc call with finder.mode 0 and the record preset to tense 1, number 1 and
// state 3. last is "up" and the returned record must be "now". The mark shows the outcome: 'w'
// after a join, and '=' where state drops to 0.
TEST_F(FinderTest, SingleRecordCombinationTenseNumberAndState) {
    struct Case {
        const char* words;
        const char* text;  // the combination entry after the first word
        int16_t flag;
        unsigned char cat0_before;
        uint8_t tense_after, number_after, state_after;
    };
    const Case cases[] = {
        // 'e' with flag 1 clears the tense of a verb or gerund reading.
        {"give up now", "up*e \xA4\xA0", 1, 'V', 0, 1, 3},
        {"give up now", "up*e \xA4\xA0", 1, 'G', 0, 1, 3},
        {"give up now", "up*e \xA4\xA0", 1, 'N', 1, 1, 3},
        {"give up now", "up*e \xA4\xA0", 0, 'V', 1, 1, 3},
        // A verb loses its number unless its text ends in an apostrophe.
        {"give up now", "up*V \xA4\xA0", 0, 'V', 1, 0, 3},
        {"goin' up now", "up*V \xA4\xA0", 0, 'V', 1, 1, 3},
        // '=' instead of a translation in mode 0: the word is not translated.
        {"give up now", "up*N =", 0, 'V', 1, 1, 0},
    };
    open_finder();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.words) + " / " + c.text);
        TokenSentence s(c.words);
        in_word* w = s.at(1);
        w->cat0 = c.cat0_before;
        w->tense = 1;
        w->number = 1;
        w->state = 3;
        char text[64];
        finder_copy(text, c.text, sizeof text);
        in_word* prev = s.at(0);
        finder.mode = 0;
        in_word* last = s.at(2);
        in_word* after = s.at(3);
        EXPECT_EQ(finder.HandleWc(text, w, &prev, last, nullptr, c.flag), after);
        EXPECT_EQ(w->tense, c.tense_after);
        EXPECT_EQ(w->number, c.number_after);
        EXPECT_EQ(w->state, c.state_after);
        EXPECT_EQ(w->mark, c.state_after == 0 ? '=' : 'w');
    }
}

}  // namespace
}  // namespace findertest
