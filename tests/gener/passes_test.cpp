// The generator's two passes over a sentence queue, binding, and the
// settling of alternatives against a one-entry dictionary.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dict/dicsys.h"
#include "gener_fixture.h"
#include "tools/dictwriter_lib.h"

namespace {

using gentest::GenerTest;

// Class byte for which the passes and SelectVariant pick the wanted class from cat0 instead of
// cat, as the expectations below show.
constexpr unsigned char kUnknownCapital = 0x89;

// ---- binding ----------------------------------------------------------------

TEST(GenerRecord, ConstructedClosed) {
    // A fresh English generator is unbound: not open, no engine, class key " ." and an empty
    // double buffer.
    CEnGener g;
    EXPECT_STREQ(g.language, "EN");
    EXPECT_EQ(g.open, 0);
    EXPECT_EQ(g.engine, nullptr);
    EXPECT_STREQ(g.class_key, " .");
    EXPECT_EQ(g.double_buf[0], 0);
    // A null language gives an empty string, not a null pointer, so STREQ can compare it; a given
    // language string is kept as passed.
    CGener bare(nullptr);
    EXPECT_STREQ(bare.language, "");
    CGener de("DE");
    EXPECT_STREQ(de.language, "DE");
}

TEST(GenerRecord, OpenBindsAndReopenCloses) {
    CEngine eng(0, nullptr);
    CEnGener g;
    // OpenGener copies the engine's settings and sentence queue pointers into the generator, so
    // the passes read them from there; opening twice with the same engine succeeds both times.
    EXPECT_EQ(g.OpenGener(&eng), 1);
    EXPECT_EQ(g.engine, &eng);
    EXPECT_EQ(g.settings, eng.settings);
    EXPECT_EQ(g.sentence_queue, eng.sentence_queue);
    EXPECT_EQ(g.OpenGener(&eng), 1);
    // A null engine fails with 0 and also closes the generator that was open.
    EXPECT_EQ(g.OpenGener(nullptr), 0);
    EXPECT_EQ(g.open, 0);
    EXPECT_EQ(g.engine, &eng);  // closing keeps the pointers
    EXPECT_EQ(g.OpenGener(&eng), 1);
    // CloseGener clears the open flag after a successful open.
    g.CloseGener();
    EXPECT_EQ(g.open, 0);
}

TEST(GenerRecord, BaseHooksDoNothing) {
    CGener g(nullptr);
    in_word w{};
    std::strcpy(w.tranbuf, "text2x");
    w.tran = w.tranbuf;
    // The base CGener hooks return 0 and leave the text and the variant table untouched; the
    // English generator overrides them, as the later tests show.
    g.InflectWord(&w);
    g.HandleHWord(&w);
    EXPECT_EQ(g.InflectAlternatives(), 0);
    EXPECT_EQ(g.ExpandTranslation(&w, 0), 0);
    EXPECT_EQ(g.SelectVariant(&w, 0), 0);
    EXPECT_STREQ(w.tran, "text2x");
    EXPECT_EQ(w.variants, nullptr);
}

// ---- translation pass ----------------------------------------------------------

TEST_F(GenerTest, TranslatableRecords) {
    // Each row gives kind, class, state and mark, and whether gener_translatable accepts the
    // record: state 1 needs the '=' mark, class '#' needs '=', class '?' is refused even with '=',
    // and the delimiter kind 'D' is refused.
    struct Row {
        unsigned char kind, cat, state, mark;
        bool translatable;
    } rows[] = {
        {'W', 'N', 2, 0, true},  {'W', 'N', 1, 0, false},  {'W', 'N', 1, '=', true},
        {'W', '#', 3, 0, false}, {'W', '#', 3, '=', true}, {'W', '?', 3, '=', false},
        {'D', 'N', 3, 0, false}, {'W', 'H', 3, 0, true},
    };
    for (const Row& r : rows) {
        in_word w{};
        w.kind = r.kind;
        w.cat = r.cat;
        w.state = r.state;
        w.mark = r.mark;
        // The streamed class, state and mark name the failing row.
        EXPECT_EQ(gener_translatable(&w), r.translatable) << r.cat << int(r.state) << r.mark;
    }
}

TEST_F(GenerTest, UnknownCapitalFromZeroClassIsTranslatedAsNoun) {
    // Delimiters on both sides put the word inside a sentence.
    delimiter('*');
    in_word* w = queued(kUnknownCapital, "VrunNrunner", "Runner");
    // With cat0 set to the zero class 'z', the pass turns cat0 into 'N', so the 'N' entry of
    // "VrunNrunner" (variant 1) is chosen and the word ends at state 4.
    w->cat0 = 'z';
    delimiter('*');
    gen.TranslatePass(0);
    EXPECT_EQ(w->cat0, 'N');
    ASSERT_NE(w->variants, nullptr);
    EXPECT_EQ(w->variant, 1);
    EXPECT_STREQ(w->tran, "runner");
    EXPECT_EQ(w->state, 4);
}

TEST_F(GenerTest, UnknownCapitalWithoutClassOrTextIsLeftAlone) {
    // An unknown capital whose cat0 is '?', or whose text is empty, gets no variant table and
    // drops to state 0.
    in_word* unknown = queued(kUnknownCapital, "Vrun", "Runner");
    unknown->cat0 = '?';
    in_word* empty = queued(kUnknownCapital, "", "Smith");
    empty->cat0 = 'N';
    gen.TranslatePass(0);
    for (in_word* w : {unknown, empty}) {
        EXPECT_EQ(w->state, 0);
        EXPECT_EQ(w->variants, nullptr);
    }
    EXPECT_STREQ(unknown->tran, "Vrun");
    // FormPass skips the state-0 record, so the raw text "Vrun" survives both passes.
    gen.FormPass();
    EXPECT_STREQ(unknown->tran, "Vrun");
}

TEST_F(GenerTest, RussianLabelsSkippedUnlessLinkKey) {
    // A Russian label (three letters of code page 866) before the text.
    const std::string text = "\xAC\xE3\xA7)xyz";
    // Without a link key the label and its ')' are cut from the text, leaving "xyz".
    in_word* plain = queued('D', text);
    in_word* linked = queued('D', text);
    // With link[0] and link[1] set, the label stays at the front of the text for a later choice of
    // sense by key.
    linked->link[0] = static_cast<char>(0x80);
    linked->link[1] = '1';
    gen.TranslatePass(0);
    EXPECT_STREQ(plain->tran, "xyz");
    EXPECT_EQ(std::string(linked->tran).substr(0, 4), "\xAC\xE3\xA7)");
}

TEST_F(GenerTest, HashWordsOnlyWithSameAsSourceMark) {
    // Only the '#' word marked '=' is translated: it gets variants, person 3 and gender 1, while
    // the unmarked one keeps state 3, person 0 and no variants.
    in_word* same = queued('#', "", "Xerox");
    same->mark = '=';
    in_word* other = queued('#', "", "Xerox");
    gen.TranslatePass(0);
    EXPECT_NE(same->variants, nullptr);
    EXPECT_EQ(same->person, 3);
    EXPECT_EQ(same->gender, 1);
    EXPECT_EQ(other->variants, nullptr);
    EXPECT_EQ(other->person, 0);
    EXPECT_EQ(other->state, 3);
}

TEST_F(GenerTest, NumbersGetNoExpansionAndNoForm) {
    // Class 'H' passes gener_translatable, but the pass does not expand it, and FormPass leaves
    // "5th2x" exactly as it was.
    in_word* number = queued('H', "5th2x", "5");
    gen.TranslatePass(0);
    EXPECT_EQ(number->state, 3);  // never reached ResolveAlternative
    gen.FormPass();
    EXPECT_STREQ(number->tran, "5th2x");
}

TEST_F(GenerTest, SplitTranslationRecordsAreVisited) {
    delimiter('*');
    // The 'W' text is split word by word: "go" stays in the original record and an inserted record
    // marked 'w' takes "out"; three records include the leading delimiter.
    in_word* w = queued('V', "WVgo out/");
    gen.TranslatePass(0);
    const std::vector<in_word*> recs = records();
    ASSERT_EQ(recs.size(), 3u);
    EXPECT_STREQ(recs[1]->tran, "go");
    EXPECT_EQ(recs[1], w);
    EXPECT_EQ(recs[2]->mark, 'w');
    EXPECT_EQ(recs[2]->state, 4);  // expanded by the same walk
    // The inserted record ends the queue: the last pointer follows it.
    EXPECT_EQ(eng.sentence_queue[1], &recs[2]->que);
}

TEST_F(GenerTest, LabelSortRequestIsServed) {
    // Three look-ups register "aa" once and "bb" twice in table 0.
    make_label_tables();
    GetLabMask(&eng, "aa", 0);
    GetLabMask(&eng, "bb", 0);
    GetLabMask(&eng, "bb", 0);
    set().set_label_sort_request(7);
    // With a sort request pending, TranslatePass clears the request, stores its argument 3 in
    // pass_value and leaves "bb", inserted second, first in table 0.
    gen.TranslatePass(3);
    EXPECT_EQ(set().label_sort_request(), 0);
    EXPECT_EQ(gen.pass_value, 3);
    EXPECT_STREQ(eng.label_tables[0][0].name, "bb");
}

TEST_F(GenerTest, ContinuationCursorsCleared) {
    // The pass clears the next pointers of cursors 2 and 3 but leaves cursor 1 and cursor 3's
    // current entry alone.
    DictionarySystem* sys = CreateDictionarySystem(0, "EN");
    ASSERT_NE(sys, nullptr);
    eng.dic_system = sys;
    // Reopen after setting dic_system so the generator is bound again to the engine that now holds
    // it.
    gen.OpenGener(&eng);
    DicFile dummy{};
    sys->cursor1.next = sys->cursor2.next = sys->cursor3.next = &dummy;
    sys->cursor3.current = &dummy;
    gen.TranslatePass(0);
    EXPECT_EQ(sys->cursor2.next, nullptr);
    EXPECT_EQ(sys->cursor3.next, nullptr);
    EXPECT_EQ(sys->cursor1.next, &dummy);
    EXPECT_EQ(sys->cursor3.current, &dummy);
    // Cursors 1 and 3 still point at the stack dummy, so they are emptied before the system is
    // destroyed and no pointer to it remains inside.
    sys->cursor1 = sys->cursor3 = DicCursor{};
    eng.dic_system = nullptr;
    DestroyDictionarySystem(sys);
}

TEST_F(GenerTest, LongTextsThroughBothPasses) {
    // Selection drops the class letter, leaving 253 characters; the plural "cities" would make
    // 255, so the text is cut at 254 and ends in "citie".
    const std::string noun = "N" + std::string(249, 'a') + "city";  // 254 characters
    const std::string verb = "V" + std::string(250, 'o') + "p;x";
    in_word* n = queued('N', noun);
    n->number = 1;
    in_word* v = queued('V', verb);
    v->tense = 1;
    v->paradigm = 0;
    gen.TranslatePass(0);
    gen.FormPass();
    EXPECT_EQ(std::strlen(n->tran), 254u);
    EXPECT_EQ(std::string(n->tran).substr(249), "citie");
    // The verb's form must fit in the 254-character buffer as well.
    EXPECT_LE(std::strlen(v->tranbuf), 254u);
}

TEST_F(GenerTest, SentenceThroughBothPasses) {
    delimiter('*');
    // Worked sentence: "a" becomes "an" before "apple", the noun takes its 'N' entry, and the verb
    // takes "eat" and, with person 3, "eats", its ";consume" counted as one alternative.
    in_word* art = queued('T', "Ta");
    in_word* noun = queued('N', "VeatNapple");
    in_word* verb = queued('V', "NfoodVeat;consume");
    verb->person = 3;
    // The adjective's 'A' entry with tense 1 and gram_ru.w36 = 0x100 comes out as "quicker", its
    // comment removed.
    in_word* adj = queued('A', "Dfast.Aquick{comment}");
    adj->tense = 1;
    adj->gram_ru.w36 = 0x100;
    delimiter('*');
    gen.TranslatePass(0);
    gen.FormPass();
    EXPECT_STREQ(art->tran, "an");
    EXPECT_STREQ(noun->tran, "apple");
    EXPECT_STREQ(verb->tran, "eats");
    EXPECT_EQ(verb->nalts, 1);
    EXPECT_STREQ(adj->tran, "quicker");
    EXPECT_EQ(noun->state, 4);
}

// ---- form pass -------------------------------------------------------------------

TEST_F(GenerTest, BlankRecordsAreRemovedAndNeighboursJoined) {
    // The expected class string after FormPass drops records of class ' '; rows cover a blank in
    // the middle, two in a row, at either end, all blank and none.
    struct Row {
        const char* name;
        std::string classes;  // one record per letter; ' ' blank
        std::string left;
    } rows[] = {
        {"middle", "*N N*", "*NN*"}, {"two_in_a_row", "*N  N*", "*NN*"},
        {"first", " N*", "N*"},      {"last", "*N ", "*N"},
        {"all", "   ", ""},          {"none", "*NN*", "*NN*"},
    };
    for (const Row& r : rows) {
        for (char c : r.classes) {
            if (c == '*') {
                delimiter('*');
            } else {
                queued(static_cast<unsigned char>(c), "x");
            }
        }
        gen.FormPass();
        std::string left;
        QUE* last = nullptr;
        for (QUE* q = eng.sentence_queue[0]; q != nullptr; q = q->next) {
            left += static_cast<char>(as_word(q)->cat);
            last = q;
        }
        EXPECT_EQ(left, r.left) << r.name;
        // With every record removed, the tail pointer must point back at the queue head array
        // itself, the empty-queue form, so the next append starts a new list.
        if (last == nullptr) {
            EXPECT_EQ(eng.sentence_queue[1], reinterpret_cast<QUE*>(eng.sentence_queue)) << r.name;
        } else {
            EXPECT_EQ(eng.sentence_queue[1], last) << r.name;
        }
        // Appending after the pass lands at the end.
        in_word* tail = delimiter('.');
        EXPECT_EQ(records().back(), tail) << r.name;
        // Cleared between rows so each row starts from an empty queue.
        clrtrans(eng.sentence_queue);
    }
}

TEST_F(GenerTest, AllAlternativesInflected) {
    set().set_opt_MM(1);
    in_word* w = queued('N', "book;volume;tome;copy");
    w->number = 1;
    gen.TranslatePass(0);
    ASSERT_EQ(alt_texts(w).size(), 3u);
    gen.FormPass();
    EXPECT_STREQ(w->tran, "books");
    EXPECT_EQ(alt_texts(w), (std::vector<std::string>{"volumes", "tomes", "copies"}));
}

TEST_F(GenerTest, FormPassSkipsWordsNotTranslated) {
    // A state-1 record, a '#' record and a delimiter are left as they are by FormPass, though
    // number 1 makes a noun plural elsewhere.
    in_word* looked = queued('N', "cat");
    looked->number = 1;
    looked->state = 1;
    in_word* hash = queued('#', "cat", "cat");
    hash->number = 1;
    in_word* dlm = delimiter('.');
    // The delimiter's buffer gets a marker text so that any write to it would show.
    std::strcpy(dlm->tranbuf, "s1");
    gen.FormPass();
    EXPECT_STREQ(looked->tran, "cat");
    EXPECT_STREQ(hash->tran, "cat");
    EXPECT_STREQ(dlm->tranbuf, "s1");
}

// ---- ResolveAlternative ------------------------------------------------------------

class ResolveTest : public GenerTest {
  protected:
    // Writes a one-entry dictionary into a fresh temporary directory, loads it into a new
    // dictionary system and binds that to the engine; each step asserts so a failure stops SetUp.
    void SetUp() override {
        char pattern[] = "/tmp/genertest.XXXXXX";
        const char* made = mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        dir_ = made;
        path_ = dir_ + "/verbs.dic";
        DictWriterOptions o;
        o.language = "EN";
        o.kind = 'E';  // neither main nor Russian: the third queue
        std::string error;
        // The entry's text, digits included, is what a successful look-up writes into the word.
        ASSERT_TRUE(dictwriter_write_file({"go*Vgo2went23gone4"}, o, path_, &error)) << error;
        sys_ = CreateDictionarySystem(1, "EN");
        ASSERT_NE(sys_, nullptr);
        ASSERT_NE(dic_load(sys_, 1, path_.c_str(), 0), nullptr);
        // The entry must land in the third queue for ResolveAlternative to find it.
        ASSERT_NE(sys_->queue3[0], nullptr);
        eng.dic_system = sys_;
        // Reopen so the generator is bound after dic_system is set.
        gen.OpenGener(&eng);
    }
    void TearDown() override {
        // dic_system is reset before the system is destroyed, and the file is unlinked before
        // rmdir, which needs an empty directory.
        eng.dic_system = nullptr;
        DestroyDictionarySystem(sys_);
        unlink(path_.c_str());
        rmdir(dir_.c_str());
    }
    // Runs ResolveAlternative on a loose word as its own head, with no-match 0 and no split flag,
    // after setting its tense.
    in_word* resolve(unsigned char cat, const char* tran, int tense = 0) {
        in_word* w = word(cat, tran);
        w->tense = static_cast<uint8_t>(tense);
        gen.ResolveAlternative(w, w, 0, 0, 0, 0);
        return w;
    }

    std::string dir_, path_;
    DictionarySystem* sys_ = nullptr;
};

// Class 'E' and a past-tense 'V' look up the first word and take the entry text with state 5; a
// present verb, a noun, a miss or a text not starting with a letter keep the text and get state 4.
TEST_F(ResolveTest, VerbLookUp) {
    struct Row {
        const char* name;
        unsigned char cat;
        const char* tran;
        int tense;
        int no_parse;
        const char* result;
        int state;
    } rows[] = {
        {"past_participle", 'E', "go", 0, 0, "go2went23gone4", 5},
        {"two_words", 'E', "go away", 0, 0, "go2went23gone4 away", 5},
        // Each digit becomes ';'; digits right behind it go when text follows.
        {"no_parse_forms", 'E', "go away", 0, 1, "go;went;gone; away", 5},
        {"past_verb", 'V', "go", 1, 0, "go2went23gone4", 5},
        {"present_verb", 'V', "go", 0, 0, "go", 4},
        {"not_in_dictionary", 'E', "run off", 0, 0, "run off", 4},
        {"not_a_word_begin", 'E', "-go", 0, 0, "-go", 4},
        {"noun_no_look_up", 'N', "go", 0, 0, "go", 4},
    };
    for (const Row& r : rows) {
        set().set_no_parse(static_cast<int16_t>(r.no_parse));
        in_word* w = resolve(r.cat, r.tran, r.tense);
        EXPECT_STREQ(w->tran, r.result) << r.name;
        EXPECT_EQ(w->state, r.state) << r.name;
        // cat_en ends 'V' in every row except the noun row.
        EXPECT_EQ(w->cat_en, r.cat == 'N' ? 'N' : 'V') << r.name;
    }
}

TEST_F(ResolveTest, ParadigmBareSkipsLookUp) {
    in_word* w = word('E', "go");
    // With paradigm 126 the 'E' word is not looked up, so "go" stays as it is.
    w->paradigm = 126;
    gen.ResolveAlternative(w, w, 0, 0, 0, 0);
    EXPECT_STREQ(w->tran, "go");
}

TEST_F(ResolveTest, GrammarCodesInTheText) {
    // The bracketed code after the text is read into gram_en and the word gets state 5.
    in_word* w = resolve('N', "go[P]");
    EXPECT_EQ(w->state, 5);
    EXPECT_EQ(w->gram_en.w4 & 0x80u, 0x80u);  // letter P of the noun group: plural
}

TEST_F(ResolveTest, ClassGroups) {
    // For an 'A' head over a noun cat0, "big" turns cat0 into 'A' while "ok" does not, and
    // no-match keeps cat0; cat0 '#' or 'H' leaves state 1; 'G' and 'Z' get English class 'V'.
    struct Row {
        unsigned char cat, cat0;
        int no_match;
        const char* tran;
        int state;
        unsigned char cat0_after, cat_en;
    } rows[] = {
        {'A', 'N', 0, "big", 4, 'A', 'A'}, {'A', 'N', 0, "ok", 4, 'N', 'A'},
        {'A', 'N', 1, "big", 4, 'N', 'A'}, {'A', 'V', 1, "big", 4, 'V', 'A'},
        {'A', 'I', 0, "big", 4, 'I', 'A'}, {'A', '#', 0, "big", 1, '#', 'A'},
        {'A', 'H', 1, "big", 1, 'H', 'A'}, {'G', 'G', 0, "go", 4, 'G', 'V'},
        {'Z', 'Z', 0, "go", 4, 'Z', 'V'},  {'D', 'D', 0, "well", 4, 'D', 'D'},
    };
    for (const Row& r : rows) {
        in_word* w = word(r.cat, r.tran);
        w->cat0 = r.cat0;
        gen.ResolveAlternative(w, w, static_cast<short>(r.no_match), 0, 0, 0);
        EXPECT_EQ(w->state, r.state) << r.cat << r.cat0 << r.no_match;
        EXPECT_EQ(w->cat0, r.cat0_after) << r.cat << r.cat0 << r.no_match;
        EXPECT_EQ(w->cat_en, r.cat_en) << r.cat << r.cat0 << r.no_match;
    }
}

TEST_F(ResolveTest, UntranslatableClass) {
    set().set_opt_L(1);
    in_word* empty = resolve('#', "");
    EXPECT_EQ(empty->state, 0);
    EXPECT_EQ(empty->gender, 1);
    EXPECT_EQ(empty->person, 3);
    in_word* text = resolve('#', "x");
    EXPECT_EQ(text->state, 3);
    in_word* female = word('#', "x");
    female->gender = 2;
    gen.ResolveAlternative(female, female, 0, 0, 0, 0);
    EXPECT_EQ(female->gender, 2);
}

TEST_F(ResolveTest, WordByWordTranslationIsSplit) {
    in_word* w = queued('V', "WVgo out");
    // Split flag 'W' with the word as its own head splits "go out" into two queue records, the
    // second marked 'w'.
    gen.ResolveAlternative(w, w, 0, 'W', 0, 0);
    const std::vector<in_word*> recs = records();
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_STREQ(recs[0]->tran, "go");
    EXPECT_EQ(recs[1]->mark, 'w');
}

TEST_F(ResolveTest, AlternativeOfTheWordIsNotSplit) {
    in_word* head = queued('V', "go");
    in_word* alt = word('V', "Wgo out");
    // When the alternative passed differs from the head (alternative index 1), nothing is inserted
    // into the queue.
    gen.ResolveAlternative(head, alt, 0, 'W', 1, 0);
    EXPECT_EQ(records().size(), 1u);
}

}  // namespace
