// Reading an entry into a word: accent variants, source forms and lemmas,
// prefixes, the classing of unknown words.
#include <cstring>
#include <string>

#include "finder_fixture.h"

namespace findertest {
namespace {

// The entry for "cafe" holds two readings split by '|', the second marked '^'. The plain spelling
// takes the first reading and the accented spelling takes the '^' reading, both with role 0.
// "resume" has a single reading, so its accented spelling takes that reading and the role '^' is
// set instead.
TEST_F(FinderTest, AccentVariantsChooseTheReading) {
    struct Case {
        const char* word;
        const char* tran;
        unsigned char role;
    };
    const Case cases[] = {
        {"cafe", "plain", 0},
        {"caf\x82", "accented", 0},
        {"r\x82sume", "Lebenslauf", '^'},  // accented, the entry has one reading
    };
    add_dictionary({"cafe*N plain|^N accented", "resume*N Lebenslauf"});
    open_finder();
    for (const Case& c : cases) {
        TokenSentence s(c.word);
        finder.FindWords(0, s.queue());
        EXPECT_EQ(s.at(1)->cat, 'N') << c.word;
        EXPECT_STREQ(s.at(1)->tran, c.tran) << c.word;
        EXPECT_EQ(s.at(1)->role, c.role) << c.word;
    }
}

// A source stands between single backslashes and is returned; text after two backslashes is a
// lemma and only moves the headword pointer. With both present, the source is returned and the
// headword ends on the lemma. Without any backslash, the headword is left as it was.
TEST_F(FinderTest, GetSourceReadsSourceAndLemmaTexts) {
    struct Case {
        const char* rest;
        const char* source;      // null: none
        const char* headword;    // where the headword pointer ends
        const char* rest_after;  // the rest after the call (keep 0)
    };
    const Case cases[] = {
        {"V ging\\go\\", "go", "go\\", "V ging"},
        {"V lief\\\\run", nullptr, "run", "V lief"},
        {"V ging\\go\\\\went", "go", "went", "V ging"},
        {"N Wort", nullptr, "head", "N Wort"},
    };
    open_finder();
    for (const Case& c : cases) {
        char rest[64];
        std::strcpy(rest, c.rest);
        char head_text[] = "head";
        char* head = head_text;
        // Keep 0 cuts rest at its first backslash, so rest_after is only the class and
        // translation. The headword pointer ends inside the rest buffer, so in the first case it
        // still shows the closing backslash that the returned source lacks.
        char* src = finder.GetSource(rest, &head, 0);
        if (c.source == nullptr) {
            EXPECT_EQ(src, nullptr) << c.rest;
        } else {
            ASSERT_NE(src, nullptr) << c.rest;
            EXPECT_STREQ(src, c.source) << c.rest;
        }
        EXPECT_STREQ(head, c.headword) << c.rest;
        EXPECT_STREQ(rest, c.rest_after) << c.rest;
    }
}

// With keep 1 the source is found as before, but the rest buffer is left uncut.
TEST_F(FinderTest, GetSourceWithKeepLeavesTheRestWhole) {
    open_finder();
    char rest[] = "V ging\\go\\";
    char head_text[] = "went";
    char* head = head_text;
    char* src = finder.GetSource(rest, &head, 1);
    ASSERT_NE(src, nullptr);
    EXPECT_STREQ(src, "go");
    EXPECT_STREQ(rest, "V ging\\go\\");
}

TEST_F(FinderTest, LemmaRules) {
    struct Case {
        const char* word;
        const char* lemma;
    };
    const Case cases[] = {
        {"went", "go"},      // source with an entry of its own
        {"gone", "go"},      // source without an entry
        {"self", "self"},    // entry names itself
        {"ran", "run"},      // lemma text after two backslashes
        {"house", "house"},  // no source: the headword
    };
    // "went" names "go", which has an entry of its own, while "gone" names "go", which has none;
    // both give the lemma "go", so the lemma does not depend on the source being in the
    // dictionary.
    add_dictionary({"went*V ging\\go\\", "go*V gehen", "gone*E gegangen\\go\\",
                    "self*N selbst\\self\\", "ran*V lief\\\\run", "house*N Haus"});
    open_finder();
    for (const Case& c : cases) {
        TokenSentence s(c.word);
        finder.FindWords(0, s.queue());
        ASSERT_NE(s.at(1)->lemma, nullptr) << c.word;
        EXPECT_STREQ(s.at(1)->lemma, c.lemma) << c.word;
    }
}

TEST_F(FinderTest, PrefixIsStrippedOrIsTheWholeWord) {
    // Registers the prefix "un" with the text "V". It must be set before open_finder, as in the
    // next test.
    engine_prefixes("un V\n");
    add_dictionary({"happy*A froh"});
    open_finder();
    {
        TokenSentence s("unhappy");
        in_word* w = s.at(1);
        char key[64] = "unhappy";
        // Stripping moves "un" into prefix and "V" into pretext, and cuts both the word text and
        // the key down to "happy". The length is recomputed as 5 and the state becomes 1.
        EXPECT_NE(finder.PrefAnalys(key, w), nullptr);
        EXPECT_STREQ(w->prefix, "un");
        EXPECT_STREQ(w->text, "happy");
        EXPECT_EQ(w->len, 5);
        EXPECT_STREQ(w->pretext, "V");
        EXPECT_STREQ(key, "happy");
        EXPECT_EQ(w->state, 1);
    }
    {
        TokenSentence s("un");
        in_word* w = s.at(1);
        char key[64] = "un";
        // A word that is only the prefix is not stripped: nullptr comes back, and the word is
        // classed 'D' with the prefix text as its translation.
        EXPECT_EQ(finder.PrefAnalys(key, w), nullptr);
        EXPECT_EQ(w->cat, 'D');
        EXPECT_STREQ(w->tranbuf, "V");
    }
    {
        // Through the look-up: the stripped word is found.
        TokenSentence s("unhappy");
        finder.FindWords(0, s.queue());
        EXPECT_EQ(s.at(1)->cat, 'A');
        EXPECT_STREQ(s.at(1)->text, "happy");
        EXPECT_STREQ(s.at(1)->prefix, "un");
    }
}

// A hyphen later in the word keeps the prefix on it: nothing is returned and the text stays whole.
TEST_F(FinderTest, PrefixBeforeALaterHyphenIsNotStripped) {
    engine_prefixes("un V\n");
    open_finder();
    TokenSentence s("unhappy-go");
    char key[64] = "unhappy-go";
    EXPECT_EQ(finder.PrefAnalys(key, s.at(1)), nullptr);
    EXPECT_STREQ(s.at(1)->text, "unhappy-go");
}

TEST(FinderUnknown, BaseFinderClassesUnknownWords) {
    struct Case {
        const char* word;
        unsigned char cat;
    };
    // The fully capitalised word gets '#', the capitalised one gets the same value as cat0, and
    // the lower-case one gets '?'. In every case cat0 and cat_en keep that same value, with person
    // 3 and gender 1.
    const Case cases[] = {{"AAB", '#'}, {"Xylo", 0x89}, {"xylo", '?'}};
    CFinder f;
    for (const Case& c : cases) {
        // The word is built outside any queue, so the test frees it itself after each case.
        in_word* w = enque_word(nullptr, '?', c.word);
        f.DefUnknownWord(w);
        EXPECT_EQ(w->cat, c.cat) << c.word;
        EXPECT_EQ(w->cat0, 0x89) << c.word;
        EXPECT_EQ(w->cat_en, 0x89) << c.word;
        EXPECT_EQ(w->person, 3);
        EXPECT_EQ(w->gender, 1);
        free_wrd(w);
        std::free(w);
    }
}

TEST(FinderUnknown, GermanFinderClassesUnknownWords) {
    struct Case {
        const char* word;
        unsigned char cat;
    };
    // Unlike the base finder, the German one classes a capitalised word as 'N' and a lower-case
    // "aab" as '#'. Here cat0 and cat_en always follow cat.
    const Case cases[] = {{"Berlin", 'N'}, {"aab", '#'}, {"xylo", '?'}, {"aabbc", '?'}};
    CDeFinder f;
    for (const Case& c : cases) {
        in_word* w = enque_word(nullptr, '?', c.word);
        f.DefUnknownWord(w);
        EXPECT_EQ(w->cat, c.cat) << c.word;
        EXPECT_EQ(w->cat0, c.cat) << c.word;
        EXPECT_EQ(w->cat_en, c.cat) << c.word;
        free_wrd(w);
        std::free(w);
    }
}

TEST(FinderAccent, GermanConvertAccentCountsReplacements) {
    struct Case {
        const char* in;
        const char* out;
        int16_t count;
    };
    const Case cases[] = {
        {"caf\x82", "cafe", 1}, {"\x82t\x82", "ete", 2}, {"", "", 0}, {"plain", "plain", 0}};
    CDeFinder f;
    for (const Case& c : cases) {
        char out[kFinderKeySize];
        // The return value counts the replaced letters, two for two accents; a word with no accent
        // is copied unchanged with 0.
        EXPECT_EQ(f.ConvertAccent(c.in, out), c.count) << c.in;
        EXPECT_STREQ(out, c.out);
    }
}

TEST_F(FinderTest, AccentedWordIsSearchedWithoutItsAccent) {
    add_dictionary({"cafe*N Kaffee"});
    open_finder();
    TokenSentence s("caf\x82");
    finder.FindWords(0, s.queue());
    EXPECT_EQ(s.at(1)->cat, 'N');
    // The finder keeps the replacement count of the last word, and the lemma is the spelling
    // without the accent under which the entry was found.
    EXPECT_EQ(finder.accent, 1);
    EXPECT_STREQ(s.at(1)->lemma, "cafe");
}

TEST_F(FinderTest, EqualsSignTranslatesAsTheSourceText) {
    // Text after '=' becomes the translation and the word is marked '='; a bare '=' leaves the
    // translation empty.
    add_dictionary({"ibm*N =", "nasa*N =Nasa"});
    open_finder();
    {
        TokenSentence s("nasa");
        finder.FindWords(0, s.queue());
        EXPECT_STREQ(s.at(1)->tran, "Nasa");
        EXPECT_EQ(s.at(1)->mark, '=');
    }
    {
        TokenSentence s("ibm");
        finder.FindWords(0, s.queue());
        EXPECT_STREQ(s.at(1)->tran, "");
        EXPECT_EQ(s.at(1)->mark, '=');
    }
}

}  // namespace
}  // namespace findertest

namespace findertest {
namespace {

TEST_F(FinderTest, BaseGetGramFillsTheTranslation) {
    struct Case {
        const char* tran_before;
        const char* rest;
        unsigned char cat;
        unsigned char cat0;
        const char* tran;
        uint8_t state;
        uint8_t mark;
        unsigned char cat_after;
    };
    // The cases trace how the rest joins a translation already in tranbuf. It is appended after a
    // trailing ';' or a leading ';' of the rest, and otherwise the old text is kept, with the
    // exceptions noted per case. A bare '=' leaves the state 0, class '#' is marked '=', and 'v'
    // with cat0 'U' ends as 'U'.
    const Case cases[] = {
        {"", "Wort", 'N', 'N', "Wort", 3, 0, 'N'},
        {"alt;", ";neu", 'N', 'N', "alt;neu", 3, 0, 'N'},  // a further meaning
        {"alt", "neu", 'N', 'N', "alt", 3, 0, 'N'},
        {"Walt/x;", "neu", 'N', 'N', "Walt/x;neu", 3, 0,
         'N'},  // a word-by-word text is passed whole
        {"alt;Wb;c/d", "neu", 'N', 'N', "alt;Wb;c/d", 3, 0, 'N'},  // a 'W' part up to its '/'
        {"alt;Nneu", "x", 'N', 'N', "alt;Nneux", 3, 0, 'N'},       // stops at a capital after ';'
        {"alt;x Nneu", "y", 'N', 'N', "alt;x Nneu", 3, 0, 'N'},
        {"", "=abc", 'N', 'N', "abc", 3, '=', 'N'},
        {"", "=", 'N', 'N', "", 0, '=', 'N'},
        {"", "x", '#', '#', "x", 3, '=', '#'},
        {"", "muss", 'v', 'U', "muss", 3, 0, 'U'},
    };
    // A base CFinder is opened on the fixture's engine, so GetGram is checked without the fixture
    // finder's own handling.
    CFinder base("EN");
    ASSERT_EQ(base.OpenFinder(&engine), 1);
    for (const Case& c : cases) {
        TokenSentence s("word");
        in_word* w = s.at(1);
        // The state is reset before each case so the expected state comes from this call alone.
        w->state = 0;
        w->cat = c.cat;
        w->cat0 = c.cat0;
        std::strcpy(w->tranbuf, c.tran_before);
        char rest[64];
        std::strcpy(rest, c.rest);
        base.GetGram(rest, w, c.cat, 0);
        EXPECT_STREQ(w->tranbuf, c.tran) << c.rest;
        EXPECT_EQ(w->state, c.state) << c.rest;
        EXPECT_EQ(w->mark, c.mark) << c.rest;
        EXPECT_EQ(w->cat, c.cat_after) << c.rest;
        // syn[0] holds the class passed in even where cat is changed, as in the 'v' case.
        EXPECT_EQ(static_cast<unsigned char>(w->syn[0]), c.cat) << c.rest;
    }
}

TEST_F(FinderTest, FindWordsOnAGivenQueueLeavesTheEngineQueue) {
    add_dictionary({"word*N Wort"});
    open_finder();
    // FindWords given an explicit queue must not replace finder.sentence, which stays the engine's
    // sentence queue.
    QUE** before = finder.sentence;
    TokenSentence s("word");
    finder.FindWords(0, s.queue());
    EXPECT_EQ(finder.sentence, before);
    EXPECT_EQ(before, engine.sentence_queue);
    EXPECT_EQ(s.at(1)->cat, 'N');
}

}  // namespace
}  // namespace findertest
