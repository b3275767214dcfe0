// The pattern pass: patterns that dictionary entries attach to a word.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dict/dicsys.h"
#include "tests/parser/grammar_pass_rig.h"
#include "tools/dictwriter_lib.h"

namespace {

using fwtest::Sentence;
using grammartest::inner_classes;
using grammartest::tran;

// One pattern model as written in a test: the pattern to match and the action string, which are
// copied into a PatternModel.
struct Model {
    const char* pattern;
    const char* action;
};

// Gives word i of the sentence its pattern models (C-library memory, as the
// finder makes them; the pass releases them).
void attach(Sentence& s, int i, const std::vector<Model>& models) {
    // calloc zeroes every model, so each strncpy below, limited to size - 1, leaves the copied
    // text ended by a zero byte.
    in_word* w = s.at(i);
    w->patterns = static_cast<PatternModel*>(std::calloc(kMaxPatternModels, sizeof(PatternModel)));
    ASSERT_NE(w->patterns, nullptr);
    for (const Model& m : models) {
        // npatterns counts the models attached so far and gives the next free slot.
        PatternModel& pm = w->patterns[w->npatterns++];
        std::strncpy(pm.pattern, m.pattern, sizeof pm.pattern - 1);
        std::strncpy(pm.action, m.action, sizeof pm.action - 1);
    }
}

// Returns WordPatternPass's result: 0 when no model acted, as in the no-match test, and 1 after a
// change, as in the blank-class tests.
int16_t run_pass(Sentence& s) {
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    return rig.parser.WordPatternPass();
}

// After the pass every entry must have npatterns 0 and patterns null, showing that the pass
// released every model, matched or not.
void expect_no_models(Sentence& s) {
    for (int i = 0; i < s.size(); ++i) {
        EXPECT_EQ(s.at(i)->npatterns, 0) << i;
        EXPECT_EQ(s.at(i)->patterns, nullptr) << i;
    }
}

TEST(WordPatternPass, EarliestEndingModelWinsAndAllModelsAreReleased) {
    // Entry 1 is the word and entries 2 to 8 are nouns; its models are matched against the words
    // after it.
    Sentence s("Z:w N:a N:b N:c N:d N:e N:f N:g");
    // The first model ends at entry 7, the second at entry 5.
    attach(s, 1, {{"NNNNNN", "Afirst"}, {"NNNN", "Dsecond"}, {"NNNNN", "Xthird"}});
    // Matched from entry 4, which is a noun, the pattern "Q" never matches, so entry 3 keeps class
    // N.
    attach(s, 3, {{"Q", "Vnever"}});
    run_pass(s);
    EXPECT_EQ(s.at(1)->cat, 'D');
    // The action sets cat to 'D' but leaves cat0 at the word's original 'Z'.
    EXPECT_EQ(s.at(1)->cat0, 'Z');
    EXPECT_EQ(tran(s, 1), "second");
    EXPECT_EQ(s.at(3)->cat, 'N');
    expect_no_models(s);
}

TEST(WordPatternPass, AmongEqualEndsTheFirstModelWins) {
    Sentence s("Z:w N:a");
    // Both patterns end at entry 2, so the first model listed decides the class.
    attach(s, 1, {{"N", "Afirst"}, {"[NA]", "Dsecond"}});
    run_pass(s);
    EXPECT_EQ(s.at(1)->cat, 'A');
}

TEST(WordPatternPass, WordWithoutMatchingModelIsLeftAlone) {
    Sentence s("Z:w=old N:a");
    // "V" fails on the noun, and "NN" needs two words after the word while only one follows.
    attach(s, 1, {{"V", "Anew"}, {"NN", "Dnew"}});
    EXPECT_EQ(run_pass(s), 0);
    EXPECT_EQ(s.at(1)->cat, 'Z');
    EXPECT_EQ(tran(s, 1), "old");
    expect_no_models(s);
}

TEST(WordPatternPass, TemplatePartRewritesTheMatchedWordsAfterTheWord) {
    struct Row {
        const char* sentence;
        const char* pattern;
        const char* classes;
    };
    // With "AA" both words after the word are matched, and the template rewrites the second to N;
    // with "A" only one word is matched, so the second stays A.
    const Row rows[] = {
        {"Z:w A:a A:b", "AA", "VAN"},  // two words past it: the second becomes N
        {"Z:w A:a A:b", "A", "VAA"},   // one word: nothing for the second
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.pattern);
        Sentence s(r.sentence);
        attach(s, 1, {{r.pattern, "V\\@N"}});
        run_pass(s);
        EXPECT_EQ(inner_classes(s.queue()), r.classes);
    }
}

TEST(WordPatternPass, ClassPartAloneSetsClassAndTextAndKeepingLettersKeepTheClass) {
    struct Row {
        const char* action;
        unsigned char cat;
        const char* tran;
    };
    // Texts starting with '?' or '@' set only the text and keep class Z, a lone class letter keeps
    // the text "old", and an empty action changes nothing.
    const Row rows[] = {
        {"Nhouse", 'N', "house"}, {"?house", 'Z', "house"}, {"@house", 'Z', "house"},
        {"N", 'N', "old"},        {"", 'Z', "old"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.action);
        Sentence s("Z:w=old N:a");
        attach(s, 1, {{"N", r.action}});
        run_pass(s);
        EXPECT_EQ(s.at(1)->cat, r.cat);
        EXPECT_EQ(tran(s, 1), r.tran);
    }
}

TEST(WordPatternPass, BlankClassDeletesTheWordAtTheNextRebuild) {
    Sentence s("Z:w N:a V:v");
    // A blank class letter marks the word for deletion.
    attach(s, 1, {{"N", " "}});
    EXPECT_EQ(run_pass(s), 1);
    parsertest::Rig<CEnglishParser> rig;
    // Binding a second rig to the same sentence rebuilds it, and the blanked word is no longer
    // among the inner classes.
    rig.bind(s);
    EXPECT_EQ(inner_classes(s.queue()), "NV");
}

// A blank set by the class part survives a template that blanks nothing.
TEST(WordPatternPass, BlankClassWithTemplateStillReportsTheChange) {
    Sentence s("Z:w N:a V:v");
    // Class blank followed by template "A", which blanks nothing; the pass must still report 1.
    attach(s, 1, {{"N", " \\A"}});
    EXPECT_EQ(run_pass(s), 1);
}

struct ConditionRow {
    const char* name;
    // The sentence string uses Sentence's class:text{options} form, and entry 0 is the start of
    // the queue.
    const char* sentence;  // the word is entry 1; the pattern matches entry 2
    const char* pattern;
    char letter;
    // True when the condition letter lets the action run on this sentence.
    bool acts;
};

TEST(WordPatternPass, ConditionLetters) {
    const ConditionRow rows[] = {
        {"2 plural passes", "Z:w N:a{n1}", "N", '2', true},
        {"2 singular stops", "Z:w N:a", "N", '2', false},
        {"3 J passes", "J:w N:a", "N", '3', true},
        {"3 other stops", "Z:w N:a", "N", '3', false},
        {"a preposition passes", "Z:w P:a", "P", 'a', true},
        {"a other stops", "Z:w N:a", "N", 'a', false},
        {"b preposition stops", "Z:w P:a", "P", 'b', false},
        {"b other passes", "Z:w N:a", "N", 'b', true},
        {"e end passes", "Z:w N:a", "N", 'e', true},
        {"e word after stops", "Z:w N:a N:b", "N", 'e', false},
        {"t noun passes", "Z:w N:a", "N", 't', true},
        {"t other stops", "Z:w A:a", "A", 't', false},
        {"s other stops", "Z:w N:a", "N", 's', false},
        {"w split word stops", "Z:w{Mw} N:a", "N", 'w', false},
        {"w split F stops", "Z:w N:a{Mw}", "N", 'w', false},
        {"w plain passes", "Z:w N:a", "N", 'w', true},
        {"unknown letter passes", "Z:w N:a", "N", 'q', true},
    };
    for (const ConditionRow& r : rows) {
        SCOPED_TRACE(r.name);
        Sentence s(r.sentence);
        // The C string is "Xdone\\" plus the letter: class X and text "done", then the condition
        // letter after two backslashes.
        const std::string action = std::string("Xdone\\\\") + r.letter;
        attach(s, 1, {{r.pattern, action.c_str()}});
        run_pass(s);
        // Class and text change together or not at all, as the condition decides.
        EXPECT_EQ(s.at(1)->cat == 'X', r.acts);
        EXPECT_EQ(tran(s, 1) == "done", r.acts);
    }
}

TEST(WordPatternPass, ConditionLettersThatActOnTheWord) {
    {
        Sentence s("Z:w P:a");
        // Action "?\\s" keeps the class through '?', but condition s on a following preposition
        // makes the word class 'A' with role 0xAF.
        attach(s, 1, {{"P", "?\\\\s"}});
        run_pass(s);
        EXPECT_EQ(s.at(1)->cat, 'A');
        EXPECT_EQ(s.at(1)->role, 0xAF);
    }
    {
        Sentence s("Z:w N:a");
        attach(s, 1, {{"N", "?\\\\c"}});
        run_pass(s);
        // Condition c sets bit 1 of m_code on the word.
        EXPECT_EQ(s.at(1)->m_code & 2, 2);
    }
    {
        // {S3} starts the word in state 3; condition f resets it to 0.
        Sentence s("Z:w{S3} N:a");
        attach(s, 1, {{"N", "?\\\\f"}});
        run_pass(s);
        EXPECT_EQ(s.at(1)->state, 0);
    }
    for (int number : {0, 1}) {
        Sentence s(number ? "Z:w N:a{n1}" : "Z:w N:a");
        attach(s, 1, {{"N", "?\\\\n"}});
        run_pass(s);
        // Condition n gives role 0x8A when the matched noun is plural and 0x8D when it is
        // singular.
        EXPECT_EQ(s.at(1)->role, number ? 0x8A : 0x8D);
    }
}

TEST(WordPatternPass, PrepositionMarks) {
    {
        // The word becomes a preposition: it is marked as split.
        Sentence s("Z:w N:a");
        // Action "Pof" makes the word a preposition, which sets the word's mark to 'w'.
        attach(s, 1, {{"N", "Pof"}});
        run_pass(s);
        EXPECT_EQ(s.at(1)->mark, 'w');
    }
    {
        // A preposition matched by a set gets w32 bit 11 and no mark.
        Sentence s("Z:w P:a");
        // "[P]" is a set, so the matched preposition gets w32 bit 11 (0x800) instead of a mark.
        attach(s, 1, {{"[P]", "Aa"}});
        run_pass(s);
        EXPECT_TRUE(s.at(2)->gram_en.w32 & 0x800);
        EXPECT_EQ(s.at(2)->mark, 0);
    }
    {
        // Matched by a plain letter, it is marked.
        Sentence s("Z:w P:a");
        attach(s, 1, {{"P", "Aa"}});
        run_pass(s);
        EXPECT_EQ(s.at(2)->mark, 'w');
    }
}

TEST(WordPatternPass, KeyReplacesTheLemma) {
    Sentence s("Z:w N:a");
    // The C string is "A\\\other key": class A, then the text after the third backslash is the key
    // that becomes the lemma.
    attach(s, 1, {{"N", "A\\\\\\other key"}});
    run_pass(s);
    ASSERT_NE(s.at(1)->lemma, nullptr);
    EXPECT_STREQ(s.at(1)->lemma, "other key");
    EXPECT_EQ(s.at(1)->cat, 'A');
}

// A word of class g, or one marked W, is skipped: its models are not applied, but they are still
// released.
TEST(WordPatternPass, SkippedWordsKeepTheirClassButLoseTheirModels) {
    struct Row {
        const char* name;
        const char* sentence;
    };
    const Row rows[] = {
        {"class g", "g:w N:a"},
        {"mark W", "Z:w{MW} N:a"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Sentence s(r.sentence);
        const unsigned char before = s.at(1)->cat;
        attach(s, 1, {{"N", "Aa"}});
        run_pass(s);
        EXPECT_EQ(s.at(1)->cat, before);
        expect_no_models(s);
    }
}

// A key found in the main dictionaries: its entry (from two characters after
// the '*') gives the word's grammar and translation when the class part
// brings no text of its own.
class WordPatternKeyTest : public ::testing::Test {
  protected:
    // Order matters: default settings, a one-dictionary system, the written file loaded into slot
    // 1, and only then the parser opened on the engine.
    void SetUp() override {
        char dir_pattern[] = "/tmp/grammarkey.XXXXXX";
        ASSERT_NE(mkdtemp(dir_pattern), nullptr);
        dir_ = dir_pattern;
        path_ = dir_ + "/keys.dic";
        std::string error;
        // Writes two entries to a temporary dictionary file; the entry keyed "wide" carries codes
        // before its text and "plain" has no codes.
        ASSERT_TRUE(dictwriter_write_file({"wide*A[]broad", "plain*Awords"}, DictWriterOptions{},
                                          path_, &error))
            << error;
        engine_.ClearSettings();
        engine_.SetDefaultSettings();
        ASSERT_EQ(engine_.CreateDicSystem(1), 1);
        ASSERT_NE(dic_load(engine_.dic_system, 1, path_.c_str(), 0), nullptr);
        ASSERT_EQ(parser_.OpenParser(&engine_), 1);
    }
    void TearDown() override {
        // Teardown runs in reverse: the parser closes before the dictionary system is destroyed,
        // and then the file and directory are removed.
        parser_.CloseParser();
        engine_.DestroyDicSystem();
        unlink(path_.c_str());
        rmdir(dir_.c_str());
    }
    // Points the fixture's parser straight at the sentence's queue, with no Rig, so the pass can
    // look keys up in the loaded dictionary.
    void run(Sentence& s) {
        parser_.sentence = s.queue();
        parser_.WordPatternPass();
    }

    std::string dir_;
    std::string path_;
    CEngine engine_{0, nullptr};
    CEnglishParser parser_;
};

TEST_F(WordPatternKeyTest, EntryTextGivesGrammarAndTranslation) {
    struct Row {
        const char* name;
        const char* action;
        const char* tran_after;
    };
    // A found key with codes gives "broad", one without codes empties the text, an unknown key
    // keeps "old", and text given in the class part wins over the entry.
    const Row rows[] = {
        {"grammar codes, then the text after them", "A\\\\\\wide", "broad"},
        {"an entry without codes empties the text", "A\\\\\\plain", ""},
        {"a key that is not found leaves the text", "A\\\\\\narrow", "old"},
        {"the class part's own text wins", "Anew\\\\\\wide", "new"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Sentence s("Z:w=old N:a");
        attach(s, 1, {{"N", r.action}});
        run(s);
        EXPECT_EQ(s.at(1)->cat, 'A');
        EXPECT_EQ(tran(s, 1), r.tran_after);
        expect_no_models(s);
    }
}

// Models whose texts fill their fields with no end byte, and a long text
// for the translation, stay within the word's buffers.
TEST(WordPatternPass, UnterminatedModelTextsAndLongTranslationsStayBounded) {
    Sentence s("Z:w N:a");
    attach(s, 1, {{"N", "A"}});
    PatternModel& m = s.at(1)->patterns[0];
    // Fills the whole action field with 'x' and no end byte; the first byte is then set back to
    // class letter 'A'.
    std::memset(m.action, 'x', sizeof m.action);
    m.action[0] = 'A';
    run_pass(s);
    EXPECT_EQ(s.at(1)->cat, 'A');
    // The translation built from the unterminated action stays shorter than kTranBufSize.
    EXPECT_LT(tran(s, 1).size(), static_cast<size_t>(kTranBufSize));
}

}  // namespace
