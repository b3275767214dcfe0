// Sentence look-up: which records are looked up, exact entries,
// redirections, deferrals, short and dotted words, hyphen and slash
// splits, new words, the prefix list at start-up.
#include <cstring>
#include <string>
#include <vector>

#include "finder_fixture.h"

namespace findertest {
namespace {

// Records are numbered from the start bracket. "Hello , world" gives bracket 0, Hello 1, comma 2,
// world 3 and end bracket 4, so five ids are checked. The comma keeps its delimiter class and
// state 0, which shows that only words are looked up. A found word ends with state 3, and its
// lemma comes from the headword.
TEST_F(FinderTest, NumbersEveryRecordAndLooksUpOnlyWords) {
    add_dictionary({"hello*I hallo", "world*N Welt"});
    open_finder();
    TokenSentence s("Hello , world");
    ASSERT_EQ(finder.FindWords(0, s.queue()), 1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.at(i)->que.id, i) << i;
    EXPECT_EQ(s.at(1)->cat, 'I');
    EXPECT_STREQ(s.at(1)->tran, "hallo");
    EXPECT_EQ(s.at(1)->state, 3);
    EXPECT_EQ(s.at(2)->cat, ',');
    EXPECT_EQ(s.at(2)->state, 0);
    EXPECT_EQ(s.at(3)->cat, 'N');
    EXPECT_STREQ(s.at(3)->lemma, "world");
}

// Positions 1 and 2 hold words of 39 and 40 letters. The 39-letter word is still looked up, so it
// gets person 3 even though no entry matches. The 40-letter word stays as the tokeniser left it,
// with class '?' and person 0, so the limit falls between 39 and 40 letters.
TEST_F(FinderTest, WordLengthLimitsTheLookUp) {
    add_dictionary({"word*N Wort"});
    open_finder();
    const std::string w39(39, 'q');
    const std::string w40(40, 'q');
    TokenSentence s(w39 + " " + w40);
    finder.FindWords(0, s.queue());
    // An unknown word that was looked up is given person 3.
    EXPECT_EQ(s.at(1)->person, 3);
    EXPECT_EQ(s.at(2)->person, 0);
    EXPECT_EQ(s.at(2)->cat, '?');
}

// In "word*N[]translation" the class stands before "[]" and the translation after it. For the verb
// the test also checks that cat_en holds 'V'.
TEST_F(FinderTest, GrammarCodesStandBeforeTheTranslation) {
    add_dictionary({"house*N[]Haus", "walks*V[]geht"});
    open_finder();
    TokenSentence s("house walks");
    finder.FindWords(0, s.queue());
    EXPECT_EQ(s.at(1)->cat, 'N');
    EXPECT_STREQ(s.at(1)->tran, "Haus");
    EXPECT_EQ(s.at(2)->cat, 'V');
    EXPECT_STREQ(s.at(2)->tran, "geht");
    EXPECT_EQ(s.at(2)->cat_en, 'V');
}

// "colour*=color" sends the look-up to "color". The record's text and len (5) are replaced by the
// target, and the class and translation come from the target's own entry.
TEST_F(FinderTest, RedirectionLooksTheOtherHeadwordUp) {
    add_dictionary({"colour*=color", "color*N Farbe"});
    open_finder();
    TokenSentence s("colour");
    finder.FindWords(0, s.queue());
    EXPECT_STREQ(s.at(1)->text, "color");
    EXPECT_EQ(s.at(1)->len, 5);
    EXPECT_EQ(s.at(1)->cat, 'N');
    EXPECT_STREQ(s.at(1)->tran, "Farbe");
}

// Two entries point at each other, and the look-up must still end. The sentence keeps its three
// records (two brackets and the word), so nothing is added or lost.
TEST_F(FinderTest, RedirectionLoopEnds) {
    add_dictionary({"ping*=pong", "pong*=ping"});
    open_finder();
    TokenSentence s("ping");
    finder.FindWords(0, s.queue());
    EXPECT_EQ(s.size(), 3);
}

// check_lengths is off so the writer accepts a 120-letter target. The record's text is filled to
// kWordTextSize - 1 characters plus the terminator and no further.
TEST_F(FinderTest, LongRedirectionTargetIsCutToTheTextField) {
    add_dictionary({"longish*=" + std::string(120, 'r')}, false);
    open_finder();
    TokenSentence s("longish");
    finder.FindWords(0, s.queue());
    EXPECT_EQ(std::strlen(s.at(1)->text), static_cast<size_t>(kWordTextSize - 1));
}

// The "N:" entry in the first dictionary defers to the dictionary added next. The word therefore
// gets 'V' and "bankieren" instead of 'N' and "Bank".
TEST_F(FinderTest, DeferringEntryGivesTheNextDictionarysReading) {
    add_dictionary({"bank*N: Bank"});
    add_dictionary({"bank*V bankieren"});
    open_finder();
    TokenSentence s("bank");
    finder.FindWords(0, s.queue());
    EXPECT_EQ(s.at(1)->cat, 'V');
    EXPECT_STREQ(s.at(1)->tran, "bankieren");
}

// A deferral matches only the whole headword. "banana" in the next dictionary begins with "ban"
// but must not supply the reading.
TEST_F(FinderTest, DeferringEntryReadsOnlyItsOwnHeadwordInTheNextDictionary) {
    add_dictionary({"ban*N: Bann"});
    add_dictionary({"banana*N Banane"});
    open_finder();
    TokenSentence s("ban");
    finder.FindWords(0, s.queue());
    EXPECT_NE(s.at(1)->cat, 'N');
    EXPECT_STRNE(s.at(1)->tran, "Banane");
}

// Each word is looked up in its own sentence against a dictionary that knows none of them, and
// every case ends with person 3. '#' marks words given up, a capital followed by small letters
// gives 'N', and any other unknown word keeps '?'.
TEST_F(FinderTest, ShortDottedAndUnknownWords) {
    struct Case {
        const char* word;
        unsigned char cat;
    };
    const Case cases[] = {
        {"xq", '#'},      // two letters, in no dictionary
        {"a.b.c", '#'},   // a dot
        {"aab", '#'},     // first two letters equal
        {"Berlin", 'N'},  // capital then small letter
        {"glorp", '?'},
    };
    add_dictionary({"word*N Wort"});
    open_finder();
    for (const Case& c : cases) {
        TokenSentence s(c.word);
        finder.FindWords(0, s.queue());
        EXPECT_EQ(s.at(1)->cat, c.cat) << c.word;
        EXPECT_EQ(s.at(1)->person, 3) << c.word;
    }
}

// One token at pos 0 is split into three records. The hyphen gets pos 4, just after "well", and
// "known" gets pos 5, both taken from offsets inside the token. The hyphen record has kind 'D'. A
// slash sets mark '/' on the first part, which a hyphen split leaves unset. A double hyphen stays
// one record with len 2 and mark '!'.
TEST_F(FinderTest, HyphenAndSlashSplitTheWord) {
    add_dictionary({"well*D gut", "known*A bekannt", "and*C und", "or*C oder"});
    open_finder();
    {
        TokenSentence s("well-known");
        finder.FindWords(0, s.queue());
        EXPECT_EQ(s.texts(), "well|-|known");
        EXPECT_EQ(s.at(1)->cat, 'D');
        EXPECT_EQ(s.at(2)->kind, 'D');
        EXPECT_EQ(s.at(2)->pos, 4);
        EXPECT_EQ(s.at(3)->cat, 'A');
        EXPECT_EQ(s.at(3)->pos, 5);
        EXPECT_NE(s.at(1)->mark, '/');
    }
    {
        TokenSentence s("and/or");
        finder.FindWords(0, s.queue());
        EXPECT_EQ(s.texts(), "and|/|or");
        EXPECT_EQ(s.at(1)->mark, '/');
        EXPECT_EQ(s.at(1)->cat, 'C');
        EXPECT_EQ(s.at(3)->cat, 'C');
    }
    {
        TokenSentence s("well--known");
        finder.FindWords(0, s.queue());
        EXPECT_EQ(s.texts(), "well|--|known");
        EXPECT_EQ(s.at(2)->mark, '!');
        EXPECT_EQ(s.at(2)->len, 2);
    }
}

// Only the unknown word is recorded, with '*' appended. "word" is found in the dictionary and is
// not recorded.
TEST_F(FinderTest, NewWordsAreRecorded) {
    add_dictionary({"word*N Wort"});
    open_finder();
    record_new_words();
    TokenSentence s("glorp word");
    finder.FindWords(0, s.queue());
    EXPECT_EQ(new_words(), std::vector<std::string>{"glorp*"});
}

// Option E stays on and the list stays attached; only save_new_words is cleared. So that one
// switch alone decides that nothing is recorded.
TEST_F(FinderTest, NewWordsAreNotRecordedWhenSwitchedOff) {
    add_dictionary({"word*N Wort"});
    open_finder();
    record_new_words();
    engine.settings_block.set_save_new_words(0);
    TokenSentence s("glorp");
    finder.FindWords(0, s.queue());
    EXPECT_TRUE(new_words().empty());
}

// The first argument of FindWords is the mode. "un" comes from engine_prefixes, which is loaded
// before open_finder. For a hyphenated unknown word, mode 0 records the whole word and then its
// parts, while mode 1 records only the parts.
TEST_F(FinderTest, WhichNewWordsAreRecordedDependsOnModeAndShape) {
    struct Case {
        int16_t mode;
        const char* sentence;
        std::vector<std::string> recorded;
    };
    const Case cases[] = {
        {0, "glorp", {"glorp*"}},
        {1, "glorp", {"glorp*"}},  // an unknown word is recorded in any mode
        {0, "xq", {"xq*"}},
        {1, "xq", {}},  // a word given up for its shortness only in mode 0
        {0, "glorp-blah", {"glorp-blah*", "glorp*", "blah*"}},  // the whole word first
        {1, "glorp-blah", {"glorp*", "blah*"}},
        {0, "unxq", {"unxq*"}},  // a stripped prefix goes before the key
    };
    engine_prefixes("un V\n");
    add_dictionary({"word*N Wort"});
    open_finder();
    record_new_words();
    for (const Case& c : cases) {
        TokenSentence s(c.sentence);
        finder.FindWords(c.mode, s.queue());
        EXPECT_EQ(new_words(), c.recorded) << c.sentence << " mode " << c.mode;
        // The count is reset below, and TearDown frees only up to the count. So each case's
        // strings are freed here and nulled, and the next case starts with an empty list.
        for (int32_t i = 0; i < engine.word_list_count[1]; ++i) {
            std::free(word_list[i].word);
            word_list[i].word = nullptr;
        }
        engine.word_list_count[1] = 0;
    }
}

// No dictionary is loaded, and record 1 is changed before FindWords; only its class differs
// between the two cases. After the hyphen split, the same record holds "xx". Class 'A' has its
// tense and mark cleared to 0, while 'N' keeps tense 1 and mark 'a'.
TEST_F(FinderTest, SplitWordOfClassALosesTenseAndMark) {
    struct Case {
        unsigned char cat;
        uint8_t tense_after;
        uint8_t mark_after;
    };
    const Case cases[] = {{'A', 0, 0}, {'N', 1, 'a'}};
    open_finder();
    for (const Case& c : cases) {
        TokenSentence s("xx-yy");
        in_word* w = s.at(1);
        w->cat = c.cat;
        w->state = 1;  // looked up although it has a class
        w->tense = 1;
        w->mark = 'a';
        finder.FindWords(0, s.queue());
        EXPECT_EQ(s.texts(), "xx|-|yy") << c.cat;
        EXPECT_EQ(w->tense, c.tense_after) << c.cat;
        EXPECT_EQ(w->mark, c.mark_after) << c.cat;
    }
}

// SetUp wrote the prefix list, and it is removed before the open. OpenFinder then returns 0,
// leaves opened at 0 and key null, and records the missing file's path, which must contain
// "prefde.pre".
TEST_F(FinderTest, MissingPrefixListStopsTheOpenAndIsNamed) {
    unlink((dir.path() + "/" + kDePrefixListName).c_str());
    engine.settings_block.set_lib_dir((dir.path() + "/").c_str());
    clear_missing_file();
    EXPECT_EQ(finder.OpenFinder(&engine), 0);
    EXPECT_EQ(finder.opened, 0);
    EXPECT_EQ(finder.key, nullptr);
    ASSERT_NE(missing_file(), nullptr);
    EXPECT_NE(std::strstr(missing_file(), "prefde.pre"), nullptr);
}

// With a null engine OpenFinder returns 0.
TEST_F(FinderTest, OpenWithoutEngineFails) { EXPECT_EQ(finder.OpenFinder(nullptr), 0); }

// Loads the list shipped under FW_SOURCE_DIR rather than the one written in SetUp. A search for
// "herein" must return the item keyed "herein" itself, not one keyed by a shorter prefix.
TEST_F(FinderTest, ShippedPrefixListLoads) {
    CListFile list(0);
    const std::string path = std::string(FW_SOURCE_DIR) + "/programs/data/prefde.pre";
    ASSERT_EQ(list.Load(path.c_str(), nullptr), 0);
    EXPECT_NE(fw_comm_find_word_in_list(list.GetList(), "anfangen", 0), nullptr);
    tagLIST_ITEM* her = fw_comm_find_word_in_list(list.GetList(), "herein", 0);
    ASSERT_NE(her, nullptr);
    EXPECT_STREQ(her->key, "herein");  // longer prefixes stand before their beginnings
}

// The translation after "word*N " is 393 letters long. tranbuf must keep fewer than kTranBufSize
// characters yet more than 200, so the text is kept in part rather than dropped or overrun.
TEST_F(FinderTest, LongEntryLineIsCutNotOverrun) {
    add_dictionary({"word*N " + std::string(393, 'a')});
    open_finder();
    TokenSentence s("word");
    finder.FindWords(0, s.queue());
    EXPECT_EQ(s.at(1)->cat, 'N');
    EXPECT_LT(std::strlen(s.at(1)->tranbuf), static_cast<size_t>(kTranBufSize));
    EXPECT_GT(std::strlen(s.at(1)->tranbuf), 200u);
}

// A word looked up again reads as at its first look-up, whatever the
// first look-up kept: combinations that follow its entry are still tried,
// and a dictionary opened in place of another is read anew.
TEST_F(FinderTest, RepeatedWordsReadAsTheirFirstLookUp) {
    // All cases run in order on one finder, so later look-ups follow earlier ones. "look here"
    // after "look after them" must still give the single word. "we look after them" must still
    // join "look after" at record 2.
    add_dictionary({"look*V sehen", "look after*V pflegen", "house*N Haus"});
    open_finder();
    struct Case {
        const char* sentence;
        int record;
        const char* text;
        unsigned char cat;
        const char* tran;
    };
    const Case cases[] = {
        {"house now", 1, "house", 'N', "Haus"},
        {"the house now", 2, "house", 'N', "Haus"},
        {"look here", 1, "look", 'V', "sehen"},
        {"look after them", 1, "look after", 'V', "pflegen"},
        {"look here", 1, "look", 'V', "sehen"},
        {"we look after them", 2, "look after", 'V', "pflegen"},
    };
    for (const Case& c : cases) {
        TokenSentence s(c.sentence);
        finder.FindWords(0, s.queue());
        const in_word* w = s.at(c.record);
        EXPECT_STREQ(w->text, c.text) << c.sentence;
        EXPECT_EQ(w->cat, c.cat) << c.sentence;
        EXPECT_STREQ(w->tran, c.tran) << c.sentence;
    }

    // The same dictionary file name, another entry for the word.
    const std::string first = dir.path() + "/d1.dic";
    // dic_unload is expected to return null. The add_dictionary that follows writes and loads
    // d2.dic, whose only "house" entry is an adjective.
    EXPECT_EQ(dic_unload(engine.dic_system, first.c_str(), 0), nullptr);
    add_dictionary({"house*A heimisch"});
    // The sentence is looked up twice, so both look-ups must give the new 'A' reading and not the
    // earlier 'N' one.
    for (const char* sentence : {"house now", "house now"}) {
        TokenSentence s(sentence);
        finder.FindWords(0, s.queue());
        EXPECT_EQ(s.at(1)->cat, 'A');
        EXPECT_STREQ(s.at(1)->tran, "heimisch");
    }
}

}  // namespace
}  // namespace findertest
