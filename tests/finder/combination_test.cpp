// Word combinations: the longest matching headword, gap words, models for
// the second pass and the parser, word-by-word and single-record
// application, the second pass, the flexion compare.
#include <cstring>
#include <string>

#include "finder_fixture.h"

namespace findertest {
namespace {

// The combinations are read by prefix search, so the tests keep a second
// main dictionary in the queue.
const std::vector<std::string> kOther = {"zebra*N Zebra"};

// Translations of word-by-word parts follow their class letter directly;
// they are Russian words (small code page 866 letters).
#define kPeryed "\xAF\xA5\xE0\xA5\xA4"
#define kDom "\xA4\xAE\xAC"
#define kSad "\xE1\xA0\xA4"

TEST_F(FinderTest, LongestMatchingCombinationIsApplied) {
    add_dictionary(
        {"in*P in", "in front*D vorn", "in front of*R vor", "the*T der", "house*N Haus"});
    add_dictionary(kOther);
    open_finder();
    {
        TokenSentence s("in front of the house");
        finder.FindWords(0, s.queue());
        EXPECT_EQ(s.texts(), "in front of|the|house");
        in_word* w = s.at(1);
        EXPECT_EQ(w->cat, 'R');
        EXPECT_STREQ(w->tran, "vor");
        EXPECT_EQ(w->len, 11);
        EXPECT_EQ(w->mark, 'w');
        EXPECT_EQ(s.at(2)->cat, 'T');
        EXPECT_EQ(s.at(3)->cat, 'N');
    }
    {
        TokenSentence s("in front");
        finder.FindWords(0, s.queue());
        EXPECT_EQ(s.texts(), "in front");
        EXPECT_EQ(s.at(1)->cat, 'D');
    }
    {
        TokenSentence s("in the house");
        finder.FindWords(0, s.queue());
        EXPECT_EQ(s.texts(), "in|the|house");
        EXPECT_EQ(s.at(1)->cat, 'P');
    }
}

TEST_F(FinderTest, GapWordIsTakenOnlyWhenThereIsOne) {
    open_finder();
    {
        TokenSentence s("take it off now");
        in_word* gap = nullptr;
        in_word* last = finder.FindWc(s.at(1), "~ off*V abnehmen", &gap);
        ASSERT_NE(last, nullptr);
        EXPECT_STREQ(last->text, "off");
        ASSERT_NE(gap, nullptr);
        EXPECT_STREQ(gap->text, "it");
        EXPECT_EQ(gap->mark, 'W');
        EXPECT_EQ(s.texts(), "take|off|now");  // taken out until the combination puts it back
        free_wrd(gap);
        std::free(gap);
    }
    {
        TokenSentence s("take off now");
        in_word* gap = nullptr;
        in_word* last = finder.FindWc(s.at(1), "~ off*V abnehmen", &gap);
        ASSERT_NE(last, nullptr);
        EXPECT_STREQ(last->text, "off");
        EXPECT_EQ(gap, nullptr);
    }
}

TEST_F(FinderTest, MismatchKeepsTheCombinationAsAModel) {
    struct Case {
        const char* text;
        int models;
        int patterns;
        unsigned char mark;
    };
    const Case cases[] = {
        {"front of*R vor", 1, 0, 'R'},
        {"front of*$NV", 0, 1, 0},
        {"front of*w vor", 0, 0, 0},
    };
    open_finder();
    for (const Case& c : cases) {
        TokenSentence s("in the house");
        in_word* w = s.at(1);
        in_word* gap = nullptr;
        EXPECT_EQ(finder.FindWc(w, c.text, &gap), nullptr) << c.text;
        int models = 0;
        for (QUE* q = w->models[0]; q; q = q->next) {
            ++models;
            ModelEntry* m = reinterpret_cast<ModelEntry*>(q);
            EXPECT_EQ(m->mark, c.mark);
            EXPECT_STREQ(m->text, c.text);
        }
        EXPECT_EQ(models, c.models) << c.text;
        EXPECT_EQ(w->npatterns, c.patterns) << c.text;
        if (c.patterns) {
            EXPECT_STREQ(w->patterns[0].pattern, "front of");
            EXPECT_STREQ(w->patterns[0].action, "NV");
        }
    }
}

TEST_F(FinderTest, PatternModelsStopAtThirty) {
    open_finder();
    TokenSentence s("in the house");
    in_word* w = s.at(1);
    for (int i = 0; i < kMaxPatternModels + 5; ++i) EXPECT_EQ(finder.GetModel(w, "x y*$AB"), 1);
    EXPECT_EQ(w->npatterns, kMaxPatternModels);
    EXPECT_EQ(finder.GetModel(w, "   "), 0);
}

TEST_F(FinderTest, ModelsAreMadeDuringTheLookUp) {
    add_dictionary({"in*P in", "in back of*R hinter", "in spite*$AN"});
    add_dictionary(kOther);
    open_finder();
    TokenSentence s("in the house");
    finder.FindWords(0, s.queue());
    in_word* w = s.at(1);
    EXPECT_EQ(w->cat, 'P');
    ASSERT_NE(w->models[0], nullptr);
    EXPECT_STREQ(reinterpret_cast<ModelEntry*>(w->models[0])->text, "back of*R hinter");
    EXPECT_EQ(w->npatterns, 1);
}

TEST_F(FinderTest, WordByWordCombinationMakesARecordForAnExtraPart) {
    // Parts in Russian (code page 866): "peryed", "dom", "sad".
    add_dictionary({"in*P in", "in front*WD" kPeryed "N" kDom "N" kSad, "of*P von"});
    add_dictionary(kOther);
    open_finder();
    TokenSentence s("in front of");
    finder.FindWords(0, s.queue());
    ASSERT_EQ(s.size(), 6);
    EXPECT_STREQ(s.at(1)->tran, kPeryed);
    EXPECT_EQ(s.at(1)->cat, 'D');
    EXPECT_STREQ(s.at(2)->tran, kDom);
    EXPECT_EQ(s.at(2)->cat, 'N');
    in_word* extra = s.at(3);
    EXPECT_STREQ(extra->tran, kSad);
    EXPECT_EQ(extra->mark, 'w');
    EXPECT_EQ(extra->state, 3);
    EXPECT_STREQ(s.at(4)->text, "of");
    EXPECT_EQ(s.at(4)->cat, 'P');
}

TEST_F(FinderTest, WordByWordCombinationJoinsLeftoverRecords) {
    add_dictionary({"in*P in", "in front of*WR" kPeryed, "the*T der"});
    add_dictionary(kOther);
    open_finder();
    TokenSentence s("in front of the");
    finder.FindWords(0, s.queue());
    EXPECT_EQ(s.texts(), "in front of|the");
    EXPECT_STREQ(s.at(1)->tran, kPeryed);
    EXPECT_EQ(s.at(1)->len, 11);
}

TEST_F(FinderTest, WordByWordPartsAreReadByTheirClassLetters) {
    struct Case {
        const char* text;  // the combination entry after "give"
        unsigned char first_cat_before;
        const char* first_text;
        unsigned char first_cat;
        const char* first_tran;
        unsigned char second_cat;
        const char* second_tran;
    };
    const Case cases[] = {
        {"up*WV" kDom "N" kSad, 'V', "give", 'V', kDom, 'N', kSad},
        // A verb part takes the first word's class unless that is a verb.
        {"up*WV" kDom "N" kSad, 'N', "give", 'N', kDom, 'N', kSad},
        {"up*WV" kDom "N" kSad, 'X', "give", 'V', kDom, 'N', kSad},
        // 'w': the first word keeps its own reading; the parts start at the second.
        {"up*wN" kSad, 'V', "give", 'V', "geben", 'N', kSad},
        // A blank ends a part; the next one has no class letter of its own.
        {"up*WV" kDom " " kSad, 'V', "give", 'V', kDom, 'w', kSad},
        // A '#' part runs to the next '#' and its translation becomes the text.
        {"up*W#" kSad "#N" kDom, 'V', kSad, '#', kSad, 'N', kDom},
        // Braces are passed whole: their blank and capitals end nothing.
        {"up*WV{a B}" kDom "N" kSad, 'V', "give", 'V', "{a B}" kDom, 'N', kSad},
    };
    open_finder();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TokenSentence s("give up now");
        in_word* w = s.at(1);
        w->cat = c.first_cat_before;
        finder_copy(w->tranbuf, "geben", sizeof w->tranbuf);
        w->tran = w->tranbuf;
        char text[64];
        finder_copy(text, c.text, sizeof text);
        in_word* prev = s.at(0);
        in_word* next = finder.HandleWc(text, w, &prev, s.at(2), nullptr, 0);
        EXPECT_EQ(next, s.at(3));  // the look-up goes on after the matched words
        EXPECT_EQ(prev, s.at(2));
        ASSERT_EQ(s.size(), 5);
        EXPECT_STREQ(w->text, c.first_text);
        EXPECT_EQ(w->cat, c.first_cat);
        EXPECT_STREQ(w->tran, c.first_tran);
        in_word* second = s.at(2);
        EXPECT_STREQ(second->text, "up");
        EXPECT_EQ(second->cat, c.second_cat);
        EXPECT_STREQ(second->tran, c.second_tran);
        EXPECT_EQ(second->mark, 'w');
        EXPECT_EQ(second->state, 3);
    }
}

TEST_F(FinderTest, GapWordIsPutBackAndLookedUp) {
    struct Case {
        const char* entry;
        const char* texts;
    };
    // "~" after a part puts the gap word after that part's record; "~"
    // right after the 'W' puts it before the combination.
    const Case cases[] = {
        {"take ~ off*WV" kDom "~D" kSad, "take|it|off"},
        {"take ~ off*W~V" kDom "D" kSad, "it|take|off"},
        // No '~' among the parts: it goes back where it stood.
        {"take ~ off*WV" kDom "D" kSad, "take|it|off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        FinderTest::TearDown();
        FinderTest::SetUp();
        add_dictionary({"take*V nehmen", c.entry, "it*S es"});
        add_dictionary(kOther);
        open_finder();
        TokenSentence s("take it off");
        finder.FindWords(0, s.queue());
        EXPECT_EQ(s.texts(), c.texts);
        for (int i = 1; i <= 3; ++i) {
            in_word* w = s.at(i);
            if (std::strcmp(w->text, "take") == 0) {
                EXPECT_STREQ(w->tran, kDom);
            } else if (std::strcmp(w->text, "off") == 0) {
                EXPECT_STREQ(w->tran, kSad);
            } else {
                EXPECT_STREQ(w->text, "it");
                EXPECT_EQ(w->cat, 'S');
            }
        }
    }
}

// The words of a single-record combination become one record; its gap
// word keeps its place in the record's text and goes into its translation
// after the words that stood before it, in small letters (a capital would
// begin a variant of the translation).
TEST_F(FinderTest, GapWordOfASingleRecordCombinationKeepsItsPlace) {
    struct Case {
        const char* entry;
        const char* sentence;
        const char* texts;
        const char* tran;
    };
    const Case cases[] = {
        {"take ~ off*V[]take off", "take it off now", "take it off|now", "take it off"},
        {"take ~ off*V[]take off", "take IT off now", "take IT off|now", "take it off"},
        {"take ~ off*V " kDom, "take it off now", "take it off|now", kDom " it"},
        // Only into the first meaning, before the next one begins.
        {"take ~ off*V[]remove;take off", "take it off now", "take it off|now",
         "remove it;take off"},
        {"take ~ off*V[]take off", "take off now", "take off|now", "take off"},
        // A number would be read as a form marker of the translation: it is
        // no gap word here, and the words are looked up one by one.
        {"take ~ off*V[]take off", "take 5 off now", "take|5|off|now", "nehmen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " / " + c.sentence);
        FinderTest::TearDown();
        FinderTest::SetUp();
        add_dictionary({"take*V nehmen", c.entry, "now*D jetzt"});
        add_dictionary(kOther);
        open_finder();
        TokenSentence s(c.sentence);
        finder.FindWords(0, s.queue());
        EXPECT_EQ(s.texts(), c.texts);
        EXPECT_STREQ(s.at(1)->tran, c.tran);
        EXPECT_EQ(s.at(1)->cat, 'V');
    }
}

// Parts in Latin letters are their translations: letters that make up a
// whole part are no syntax letters (those stand before a translation, as
// before a Russian one).
TEST_F(FinderTest, WordByWordPartsInLatinLettersKeepTheirWords) {
    struct Case {
        const char* entry;
        const char* sentence;
        const char* texts;
        const char* trans;   // the translations, '|' between records
        const char* syntax;  // the first word's syntax letters after its class
    };
    const Case cases[] = {
        {"put on*WVputPon", "put on now", "put|on|now", "put|on|jetzt", ""},
        {"put ~ on*WVput~Pon", "put it on now", "put|it|on|now", "put|es|on|jetzt", ""},
        {"put on*WVput#on#", "put on now", "put|on|now", "put|on|jetzt", ""},
        {"put on*WVt[]putPon", "put on now", "put|on|now", "put|on|jetzt", "t"},
        {"put on*WVtr" kDom "P" kSad, "put on now", "put|on|now", kDom "|" kSad "|jetzt", "tr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " / " + c.sentence);
        FinderTest::TearDown();
        FinderTest::SetUp();
        add_dictionary({"put*V setzen", c.entry, "it*S es", "now*D jetzt"});
        add_dictionary(kOther);
        open_finder();
        TokenSentence s(c.sentence);
        finder.FindWords(0, s.queue());
        EXPECT_EQ(s.texts(), c.texts);
        std::string trans;
        for (int i = 1; i < s.size() - 1; ++i)
            trans += (i > 1 ? "|" : "") + std::string(s.at(i)->tran);
        EXPECT_EQ(trans, c.trans);
        EXPECT_STREQ(s.at(1)->syn + 1, c.syntax);
    }
}

TEST_F(FinderTest, TextAfterTheLastPartGoesWhereItsSeparatorSays) {
    struct Case {
        const char* tail;
        const char* first_tran;
        const char* second_tran;
        const char* lemma;
    };
    const Case cases[] = {
        {";" kSad, kPeryed, kDom ";" kSad, "in"},   // another meaning of the last part
        {"/" kSad, kPeryed "/" kSad, kDom, "in"},   // an alternative of the first word
        {"\\\\infront", kPeryed, kDom, "infront"},  // a lemma text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail);
        FinderTest::TearDown();
        FinderTest::SetUp();
        add_dictionary({"in*P in", std::string("in front*WD" kPeryed "N" kDom) + c.tail});
        add_dictionary(kOther);
        open_finder();
        TokenSentence s("in front");
        finder.FindWords(0, s.queue());
        ASSERT_EQ(s.texts(), "in|front");
        EXPECT_STREQ(s.at(1)->tran, c.first_tran);
        EXPECT_STREQ(s.at(2)->tran, c.second_tran);
        ASSERT_NE(s.at(1)->lemma, nullptr);
        EXPECT_STREQ(s.at(1)->lemma, c.lemma);
    }
}

TEST_F(FinderTest, CombinationFoundThroughAStem) {
    add_dictionary({"walk*V geht", "walk out*V " kDom});
    add_dictionary(kOther);
    open_finder();
    TokenSentence s("walks out");
    finder.FindWords(0, s.queue());
    EXPECT_EQ(s.texts(), "walks out");
    in_word* w = s.at(1);
    EXPECT_STREQ(w->tran, kDom);
    ASSERT_NE(w->lemma, nullptr);
    EXPECT_STREQ(w->lemma, "walk");
    EXPECT_EQ(w->cat, 'V');
}

TEST_F(FinderTest, StemWalkSurvivesTheCombinationLookUpsInBetween) {
    // The dictionaries are read in file mode into one shared buffer; the
    // combination look-up for "walk " reads it again in the middle of the
    // walk over the candidates of "walk".
    add_dictionary({"walk out*V " kDom, "walk*V geht", "walker*N Wanderer"});
    add_dictionary(kOther);
    open_finder();
    TokenSentence s("walks home");
    finder.FindWords(0, s.queue());
    EXPECT_EQ(s.texts(), "walks|home");
    in_word* w = s.at(1);
    EXPECT_EQ(w->cat, 'V');
    EXPECT_STREQ(w->tran, "geht");
    ASSERT_NE(w->models[0], nullptr);
    EXPECT_STREQ(reinterpret_cast<ModelEntry*>(w->models[0])->text, "out*V " kDom);
}

TEST_F(FinderTest, SecondPassSkipsPartsOfCombinations) {
    open_finder();
    TokenSentence s("take care");
    in_word* w = s.at(1);
    w->cat = 'w';
    s.at(2)->cat = 'N';
    ModelEntry* m = make_model_entry('V', "care*V sorgen");
    enque(w->models, &m->que);
    finder.FindWordsw(0, s.queue());
    EXPECT_EQ(s.texts(), "take|care");
}

TEST_F(FinderTest, JoinedTextLongerThanTheFieldIsCut) {
    const std::string a(20, 'a'), b(20, 'b'), c(20, 'c'), d(20, 'd'), e(20, 'e');
    add_dictionary({a + "*N A", a + " " + b + " " + c + " " + d + " " + e + "*N lang"}, false);
    add_dictionary(kOther);
    open_finder();
    TokenSentence s(a + " " + b + " " + c + " " + d + " " + e);
    finder.FindWords(0, s.queue());
    in_word* w = s.at(1);
    EXPECT_STREQ(w->tran, "lang");
    EXPECT_EQ(std::strlen(w->text), static_cast<size_t>(kWordTextSize - 1));
    EXPECT_LE(w->len, kWordTextSize - 1);
    EXPECT_EQ(s.size(), 3);
}

TEST_F(FinderTest, SecondPassMatchesByLemma) {
    open_finder();
    TokenSentence s("take cares");
    in_word* w = s.at(1);
    w->cat = 'V';
    in_word* next = s.at(2);
    next->cat = 'N';
    next->lemma = strdup("care");
    ModelEntry* m = make_model_entry('V', "care*V sorgen");
    enque(w->models, &m->que);
    finder.FindWordsw(0, s.queue());
    EXPECT_EQ(s.texts(), "take cares");
    EXPECT_STREQ(w->tran, "sorgen");
    EXPECT_EQ(w->cat, 'V');
}

TEST_F(FinderTest, SecondPassPrefersTheFurthestMatch) {
    open_finder();
    TokenSentence s("look up to");
    finder.FindWords(0, s.queue());  // numbers the records
    in_word* w = s.at(1);
    w->cat = 'V';
    s.at(2)->cat = 'D';
    s.at(3)->cat = 'P';
    for (const char* text : {"up*V nachschlagen", "up to*V aufblicken"}) {
        ModelEntry* m = make_model_entry('V', text);
        enque(w->models, &m->que);
    }
    finder.FindWordsw(0, s.queue());
    EXPECT_EQ(s.texts(), "look up to");
    EXPECT_STREQ(w->tran, "aufblicken");
}

TEST_F(FinderTest, LexcmpComparesAgainstPatterns) {
    struct Case {
        const char* text;
        const char* pattern;
        const char* set;
        int16_t result;
    };
    const Case cases[] = {
        {"talked", "talk", nullptr, 1},
        {"talked", "walk", nullptr, 0},
        {"talked", "t?lk", nullptr, 1},
        {"tal", "talk", nullptr, 0},  // the pattern is not used up
        {"talk", "t&lk", "a", 1},     // '&' takes a letter of the set
        {"tilk", "t&lk", "a", 0},
        {"talk", "t&lk", nullptr, 0},
        {"m\x84nner", "manner", "a\x84", 1},  // same base letter, both in the set
        {"m\x84nner", "manner", nullptr, 0},
    };
    open_finder();
    for (const Case& c : cases) {
        EXPECT_EQ(finder.lexcmp(c.text, c.pattern, c.set), c.result)
            << c.text << " / " << c.pattern;
    }
}

TEST_F(FinderTest, StrflxSplitsAtTheCommonBeginning) {
    open_finder();
    char out[kFinderKeySize];
    EXPECT_STREQ(finder.strflx("walked", "walking", out), "ing*ed");
    EXPECT_STREQ(finder.strflx("same", "same", out), "*");
}

}  // namespace
}  // namespace findertest
