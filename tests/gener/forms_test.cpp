// English word forms: one table of {class, features, text -> form}, the
// articles, the doubling rule and the bounds of the translation buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/program_variant.h"
#include "gener/en_forms.h"
#include "gener_fixture.h"
#include "tests/gener/form_table.inc"

namespace {

using gentest::GenerTest;

constexpr unsigned char kRoleKeepsPretext = 0xA1;

using formtable::FormCase;
using formtable::FormTable;

const FormCase kForms[] = {
    // Plural nouns.
    {.name = "city", .cat = 'N', .tran = "city", .form = "cities", .number = 1},
    {.name = "day", .cat = 'N', .tran = "day", .form = "days", .number = 1},
    {.name = "box", .cat = 'N', .tran = "box", .form = "boxes", .number = 1},
    {.name = "bus", .cat = 'N', .tran = "bus", .form = "buses", .number = 1},
    {.name = "potato", .cat = 'N', .tran = "potato", .form = "potatoes", .number = 1},
    {.name = "buzz", .cat = 'N', .tran = "buzz", .form = "buzzes", .number = 1},
    {.name = "wish", .cat = 'N', .tran = "wish", .form = "wishes", .number = 1},
    {.name = "church", .cat = 'N', .tran = "church", .form = "churches", .number = 1},
    {.name = "book", .cat = 'N', .tran = "book", .form = "books", .number = 1},
    {.name = "plural_n_class", .cat = 'n', .tran = "toy", .form = "toys", .number = 1},
    {.name = "irregular_plural",
     .cat = 'N',
     .tran = "child3children",
     .form = "children",
     .number = 1},
    {.name = "singular_cuts_marker", .cat = 'N', .tran = "child3children", .form = "child"},
    {.name = "phrase_head",
     .cat = 'N',
     .tran = "head of state",
     .form = "heads of state",
     .number = 1},
    {.name = "phrase_with",
     .cat = 'N',
     .tran = "dog with a hat",
     .form = "dogs with a hat",
     .number = 1},
    {.name = "letter_P_plural", .cat = 'N', .tran = "cat", .form = "cats", .en_w4 = 0x80},
    {.name = "letter_S_singular",
     .cat = 'N',
     .tran = "news",
     .form = "news",
     .number = 1,
     .en_w4 = 0x40},
    {.name = "letter_i",
     .cat = 'N',
     .tran = "sheep",
     .form = "sheep",
     .number = 1,
     .en_w4 = 0x20000},
    {.name = "letter_N", .cat = 'N', .tran = "rice", .form = "rice", .number = 1, .en_w16 = 0x400},
    {.name = "en_w32_bit31",
     .cat = 'N',
     .tran = "milk",
     .form = "milk",
     .number = 1,
     .en_w32 = 0x80000000u},
    {.name = "ru_w32_bit24",
     .cat = 'N',
     .tran = "milk",
     .form = "milk",
     .number = 1,
     .ru_w32 = 0x1000000},
    {.name = "ru_w36_bit0", .cat = 'N', .tran = "milk", .form = "milk", .number = 1, .ru_w36 = 0x1},
    {.name = "ru_w4_S", .cat = 'N', .tran = "milk", .form = "milk", .number = 1, .ru_w4 = 0x40},
    {.name = "ru_w28_bit21",
     .cat = 'N',
     .tran = "milk",
     .form = "milk",
     .number = 1,
     .ru_w28 = 0x200000},
    {.name = "same_as_source",
     .cat = 'N',
     .tran = "milk",
     .form = "milk",
     .number = 1,
     .mark = '='},
    {.name = "m_code_3", .cat = 'N', .tran = "key", .form = "key to", .m_code = 3},
    {.name = "m_code_1_adds_no_blank", .cat = 'N', .tran = "key", .form = "key", .m_code = 1},
    {.name = "tf_2", .cat = 'N', .tran = "key", .form = "key", .tf = 2, .pretext_after = "the "},
    {.name = "role_b_pretext",
     .cat = 'N',
     .tran = "key",
     .form = "keythe ",
     .role = kRoleKeepsPretext,
     .pretext = "the ",
     .pretext_after = ""},
    // Finite verbs, third person singular present.
    {.name = "try", .cat = 'V', .tran = "try", .form = "tries", .person = 3},
    {.name = "buy", .cat = 'V', .tran = "buy", .form = "buys", .person = 3},
    {.name = "is", .cat = 'V', .tran = "is", .form = "is", .person = 3},
    {.name = "go", .cat = 'V', .tran = "go", .form = "goes", .person = 3},
    {.name = "walk", .cat = 'V', .tran = "walk", .form = "walks", .person = 3},
    {.name = "look_after", .cat = 'V', .tran = "look after", .form = "looks after", .person = 3},
    {.name = "final_a_dropped", .cat = 'V', .tran = "visa", .form = "vis", .person = 3},
    {.name = "first_person", .cat = 'V', .tran = "walk", .form = "walk", .person = 1},
    {.name = "plural_subject",
     .cat = 'V',
     .tran = "walk",
     .form = "walk",
     .number = 1,
     .person = 3},
    {.name = "tf_set", .cat = 'V', .tran = "walk", .form = "walk", .person = 3, .tf = 1},
    // Finite verbs, past.
    {.name = "stop", .cat = 'V', .tran = "stop", .form = "stopped", .tense = 1},
    {.name = "travel", .cat = 'V', .tran = "travel", .form = "travelled", .tense = 1},
    {.name = "hope", .cat = 'V', .tran = "hope", .form = "hoped", .tense = 1},
    {.name = "carry", .cat = 'V', .tran = "carry", .form = "carried", .tense = 1},
    {.name = "play", .cat = 'V', .tran = "play", .form = "played", .tense = 1},
    {.name = "ed_stays", .cat = 'V', .tran = "wanted", .form = "wanted", .tense = 1},
    {.name = "visit_doubled", .cat = 'V', .tran = "visit", .form = "visitted", .tense = 1},
    {.name = "th_stays", .cat = 'V', .tran = "bath", .form = "bath", .tense = 1},
    {.name = "letter_i_stays",
     .cat = 'V',
     .tran = "put",
     .form = "put",
     .tense = 1,
     .en_w4 = 0x20000},
    {.name = "dash_dropped", .cat = 'V', .tran = "go-", .form = "goed", .tense = 1},
    {.name = "flag_162_past",
     .cat = 'V',
     .tran = "walk",
     .form = "walked",
     .person = 3,
     .flag162 = 1},
    {.name = "new_word_no_past",
     .cat = 'V',
     .tran = "stop",
     .form = "stop",
     .tense = 1,
     .paradigm = -1},
    {.name = "past_cuts_marker", .cat = 'V', .tran = "go2went", .form = "goed", .tense = 1},
    {.name = "cat0_X_lower_source",
     .cat = 'V',
     .tran = "stop",
     .form = "stop",
     .cat0 = 'X',
     .tense = 1},
    {.name = "cat0_X_capital_source",
     .cat = 'V',
     .tran = "stop",
     .form = "stopped",
     .cat0 = 'X',
     .tense = 1,
     .source = "Src"},
    // The 'v' class.
    {.name = "v_ing_from_verb", .cat = 'v', .tran = "make", .form = "making", .cat0 = 'V'},
    {.name = "v_ing_by_flag47",
     .cat = 'v',
     .tran = "run",
     .form = "running",
     .cat0 = 'N',
     .flag47 = 1},
    {.name = "v_noun_drops_three",
     .cat = 'v',
     .tran = "walking",
     .form = "walk",
     .cat0 = 'N',
     .ru_w28 = 0x200000},
    {.name = "v_past_backslash",
     .cat = 'v',
     .tran = "\\went",
     .form = "went",
     .cat0 = 'U',
     .tense = 1},
    {.name = "v_past_one_digits",
     .cat = 'v',
     .tran = "112went",
     .form = "went",
     .cat0 = 'U',
     .tense = 1},
    {.name = "v_past_marker",
     .cat = 'v',
     .tran = "go2went",
     .form = "went",
     .cat0 = 'U',
     .tense = 1},
    {.name = "v_past_regular",
     .cat = 'v',
     .tran = "walk",
     .form = "walked",
     .cat0 = 'U',
     .tense = 1},
    {.name = "v_past_new_word",
     .cat = 'v',
     .tran = "\\went",
     .form = "\\went",
     .cat0 = 'U',
     .tense = 1,
     .paradigm = -1},
    {.name = "v_third_marker",
     .cat = 'v',
     .tran = "go3goes",
     .form = "goes",
     .cat0 = 'U',
     .person = 3},
    {.name = "v_third_try", .cat = 'v', .tran = "try", .form = "tries", .cat0 = 'U', .person = 3},
    {.name = "v_third_buy_oddity",
     .cat = 'v',
     .tran = "buy",
     .form = "buies",
     .cat0 = 'U',
     .person = 3},
    {.name = "v_letter_bang",
     .cat = 'v',
     .tran = "walk",
     .form = "walk",
     .cat0 = 'U',
     .person = 3,
     .ru_w24 = 0x400},
    // -ed forms.
    {.name = "e_regular", .cat = 'E', .tran = "walk", .form = "walked", .cat0 = 'V'},
    {.name = "e_marker", .cat = 'E', .tran = "go2gone", .form = "gone", .cat0 = 'V'},
    {.name = "e_marker_two_digits", .cat = 'E', .tran = "go22gone", .form = "gone", .cat0 = 'V'},
    {.name = "e_one_stays", .cat = 'E', .tran = "done", .form = "done", .cat0 = 'V'},
    {.name = "e_final_t_stays", .cat = 'E', .tran = "want", .form = "want", .cat0 = 'V'},
    {.name = "e_final_e", .cat = 'E', .tran = "hope", .form = "hoped", .cat0 = 'V'},
    {.name = "e_final_y", .cat = 'E', .tran = "try", .form = "tried", .cat0 = 'V'},
    {.name = "e_doubled", .cat = 'E', .tran = "stop", .form = "stopped", .cat0 = 'V'},
    {.name = "e_capital_source",
     .cat = 'E',
     .tran = "walk2x",
     .form = "walk",
     .cat0 = 'V',
     .source = "Src"},
    {.name = "small_e_from_noun", .cat = 'e', .tran = "walk", .form = "walk", .cat0 = 'N'},
    {.name = "small_e_from_verb", .cat = 'e', .tran = "walk", .form = "walked", .cat0 = 'v'},
    {.name = "h_having",
     .cat = 'h',
     .tran = "walk",
     .form = "walked",
     .cat0 = 'G',
     .tf = 1,
     .ru_w28 = 0x200000,
     .pretext_after = "having "},
    {.name = "h_having_v_flag",
     .cat = 'h',
     .tran = "walk",
     .form = "walked",
     .cat0 = 'G',
     .tf = 1,
     .ru_w28 = 0x200000,
     .v_flag = 1,
     .pretext_after = ""},
    // -ing forms.
    {.name = "make", .cat = 'G', .tran = "make", .form = "making"},
    {.name = "see", .cat = 'G', .tran = "see", .form = "seeing"},
    {.name = "shoe", .cat = 'G', .tran = "shoe", .form = "shoeing"},
    {.name = "run", .cat = 'G', .tran = "run", .form = "running"},
    {.name = "lie_marker", .cat = 'G', .tran = "lie4lying", .form = "lying"},
    {.name = "feel_doubled_l", .cat = 'G', .tran = "feel", .form = "feelling"},
    {.name = "be", .cat = 'G', .tran = "be", .form = "being"},
    {.name = "g_past_no_ending", .cat = 'G', .tran = "make", .form = "make", .tense = 1},
    {.name = "g_final_g", .cat = 'g', .tran = "sing", .form = "sing"},
    {.name = "g_letter_l", .cat = 'G', .tran = "walk", .form = "walk", .en_w4 = 0x40000},
    {.name = "g_from_P", .cat = 'G', .tran = "make2x", .form = "make", .cat0 = 'P'},
    // Adjectives.
    {.name = "tallest", .cat = 'A', .tran = "tall", .form = "tallest", .tense = 2, .ru_w36 = 0x100},
    {.name = "taller", .cat = 'A', .tran = "tall", .form = "taller", .tense = 1, .ru_w36 = 0x100},
    {.name = "no_stem_change",
     .cat = 'A',
     .tran = "big",
     .form = "bigest",
     .tense = 2,
     .ru_w36 = 0x100},
    {.name = "no_comparison_bit", .cat = 'A', .tran = "tall", .form = "tall", .tense = 2},
    {.name = "participle_adjective", .cat = 'A', .tran = "bore", .form = "boring", .cat0 = 'V'},
    // A word written as the writer wrote it ("He's like a function": "like"
    // read as a verb, then as an adjective) takes no -ing.
    {.name = "adjective_from_verb_as_written",
     .cat = 'A',
     .tran = "like",
     .form = "like",
     .cat0 = 'V',
     .source = "like"},
    // The writer's own word read as a verb, then as an adjective.
    {.name = "verb_read_as_adjective",
     .cat = 'A',
     .tran = "make",
     .form = "make",
     .cat0 = 'V',
     .source = "Make"},
    // Pronouns and classes without a handler.
    {.name = "i", .cat = 'R', .tran = "i", .form = "I"},
    {.name = "no_handler_cuts_digits", .cat = 'D', .tran = "well2better", .form = "well"},
};

INSTANTIATE_TEST_SUITE_P(Forms, FormTable, ::testing::ValuesIn(kForms), formtable::case_name);

TEST_F(GenerTest, PronounFeatures) {
    struct Row {
        const char* tran;
        int number, person;
    } rows[] = {{"i", 0, 1},  {"he", 0, 1},  {"she", 0, 1}, {"they", 1, 1},
                {"we", 1, 1}, {"you", 1, 1}, {"it", 0, 1}};
    for (const Row& r : rows) {
        in_word* w = word('R', r.tran);
        w->number = 2;
        w->person = 3;
        gen.InflectWord(w);
        EXPECT_EQ(w->number, r.number) << r.tran;
        EXPECT_EQ(w->person, r.person) << r.tran;
    }
}

// A word the finder read as a form of another headword is written as the
// writer wrote it unless its form gives back exactly that text; a word found
// as it stands keeps the form its features ask for.
TEST_F(GenerTest, AWordReadAsAFormIsWrittenAsTheWriterWroteIt) {
    struct Row {
        unsigned char cat;
        const char* tran;
        const char* source;
        int number;
        uint32_t en_w16;
        bool read_as_form;
        const char* form;
    } rows[] = {
        {'N', "niche", "nicht", 0, 0, true, "nicht"},        // another word
        {'N', "czech", "Czechs", 1, 0x400, true, "Czechs"},  // a name has no plural
        {'E', "took", "Tooks", 0, 0, true, "Tooks"},         // a past read into a name
        {'N', "walk", "walks", 1, 0, true, "walks"},         // the form gives it back
        {'A', "common", "commonest", 0, 0, true, "commonest"},
        {'N', "house", "houses", 1, 0, false, "houses"},
        {'N', "niche", "nicht", 0, 0, false, "niche"},
    };
    for (const Row& r : rows) {
        in_word* w = word(r.cat, r.tran, r.source);
        w->cat_en = r.cat;
        w->number = static_cast<uint8_t>(r.number);
        w->tense = r.cat == 'A' ? 2 : 0;
        w->gram_en.w16 = r.en_w16;
        w->read_as_form = r.read_as_form ? 1 : 0;
        gen.InflectWord(w);
        EXPECT_STREQ(w->tran, r.form) << r.source;
    }
}

// The writer's own noun (found as a noun, or as a noun that may be a verb,
// its translation the writer's word or its headword) keeps the number the
// writer gave it whatever class and number the rules read in it.  A noun
// whose translation is another word takes the form its features ask for; a
// word whose text a rule moved away stays empty.
TEST_F(GenerTest, TheWritersOwnNounKeepsItsWrittenNumber) {
    struct Row {
        unsigned char found;  // the class the dictionary gave it
        unsigned char cat;    // the class the rules gave it
        const char* tran;
        const char* source;
        const char* lemma;
        int number, person;
        const char* form;
    } rows[] = {
        {'z', 'V', "question", "questions", "question", 0, 1, "questions"},  // "have questions"
        {'z', 'A', "doubt", "doubts", "doubt", 1, 3, "doubts"},
        {'N', 'N', "dog", "dog", "dog", 1, 3, "dog"},
        {'n', 'N', "dogs", "dogs", "dog", 0, 3, "dogs"},
        {'Z', 'V', "plant", "plant", "plant", 0, 3, "plant"},
        {'Z', 'D', "", "present", "present", 0, 0, ""},  // moved on to the next word
        {'N', 'N', "apple", "pear", "pear", 1, 3, "apples"},
    };
    for (const Row& r : rows) {
        in_word* w = word(r.cat, r.tran, r.source);
        w->found_class = r.found;
        w->lemma = strdup(r.lemma);
        w->number = static_cast<uint8_t>(r.number);
        w->person = static_cast<uint8_t>(r.person);
        gen.InflectWord(w);
        EXPECT_STREQ(w->tran, r.form) << r.source;
    }
}

TEST_F(GenerTest, ProperNounGetsCapitalSourceWord) {
    in_word* w = word('N', "london", "london");
    w->cat_en = 'N';
    w->gram_en.w32 = 0x1000000;
    gen.InflectWord(w);
    EXPECT_STREQ(w->text, "London");
    EXPECT_STREQ(w->tran, "london");
}

// "a" or "an" goes by the text printed next: the next word's translation, or
// its source form when it is written as it came; delimiters are passed over.
// Where the spelling does not tell how the word is said (an opening "h",
// "u", "eu", "one", a digit, capitals, a letter said by its name), where
// the dictionary does not know the next word, and where the next word has
// no text, the writer's article stays.
TEST_F(GenerTest, ArticleByTheTextPrintedNext) {
    struct Row {
        const char* article;  // the article's translation and source
        const char* next;     // the next word's translation
        const char* source;   // and its source form
        unsigned char state;  // 3: found; 1: not found, written as it came
        bool quote;           // a quotation mark in between
        const char* form;
    } rows[] = {
        {"a", "apple", "apples", 3, false, "an"},
        {"a", "Egg", "eggs", 3, false, "an"},
        {"a", "owl", "owls", 3, false, "an"},
        {"an", "yard", "yards", 3, false, "a"},
        {"an", "book", "books", 3, true, "a"},
        {"a", "apple", "apple", 3, false, "an"},
        {"a", "", "zebra", 1, false, "a"},
        {"a", "", "(big)", 3, false, "a"},
        {"A", "apple", "apples", 3, false, "an"},
        // The writer's article stands.
        {"an", "", "zebra", 1, false, "an"},
        {"a", "", "iPhone", 1, false, "a"},
        {"an", "hour", "hour", 3, false, "an"},
        {"a", "house", "house", 3, false, "a"},
        {"a", "university", "university", 3, false, "a"},
        {"an", "umbrella", "umbrella", 3, false, "an"},
        {"a", "European", "European", 3, false, "a"},
        {"a", "one-off", "one-off", 3, false, "a"},
        {"a", "once", "once", 3, false, "a"},
        {"an", "8-year-old", "8-year-old", 3, false, "an"},
        {"an", "FBI", "FBI", 3, false, "an"},
        {"a", "UNIX", "UNIX", 3, false, "a"},
        {"an", "", "X-ray", 1, false, "an"},
        {"an", "", "x", 1, false, "an"},
    };
    for (const Row& r : rows) {
        in_word* art = queued('T', r.article, r.article);
        if (r.quote) delimiter('"');
        in_word* next = queued('N', r.next, r.source);
        next->state = r.state;
        next->number = 1;
        gen.InflectWord(art);
        EXPECT_STREQ(art->tran, r.form) << r.article << " " << r.source;
        EXPECT_EQ(art->cat, ' ') << r.article << " " << r.source;
        EXPECT_EQ(next->number, r.quote ? 1 : 0) << r.source;
        clrtrans(eng.sentence_queue);
    }
}

// A word whose meaning a rule read is written as the writer wrote it,
// whatever its class and features ask for.
TEST_F(GenerTest, MeaningKeepsTheWriterWord) {
    struct Row {
        unsigned char cat;
        const char* meaning;
        const char* source;
    } rows[] = {{'V', "dismiss", "fired"},
                {'A', "speedy", "fast"},
                {'N', "limit", "straw"},
                {'n', "dollar", "bucks"}};
    for (const Row& r : rows) {
        in_word* w = word(r.cat, r.meaning, r.source);
        w->meaning_only = 1;
        w->number = 1;
        w->person = 3;
        gen.InflectWord(w);
        EXPECT_STREQ(w->tran, r.source) << r.meaning;
    }
}

// A next word whose meaning a rule read is written as the writer wrote it:
// its own text decides.
TEST_F(GenerTest, ArticleByTheWriterWordOfAMeaning) {
    in_word* art = queued('T', "a", "a");
    in_word* next = queued('N', "english-channel", "ditch");
    next->state = 3;
    next->meaning_only = 1;
    gen.InflectWord(art);
    EXPECT_STREQ(art->tran, "a");
}

// Other words of the article class, and an article at the end of the
// sentence, stay as they are.
TEST_F(GenerTest, ArticleLeavesOtherWordsAlone) {
    for (const char* text : {"the", "some", "every", ""}) {
        in_word* art = queued('T', text, text);
        queued('N', "apple", "apple");
        gen.InflectWord(art);
        EXPECT_STREQ(art->tran, text);
        EXPECT_EQ(art->cat, 'T') << text;
        clrtrans(eng.sentence_queue);
    }
    in_word* art = queued('T', "an", "an");
    gen.InflectWord(art);
    EXPECT_STREQ(art->tran, "an");
}

// A verb whose text is the word the writer wrote keeps it, whatever person
// and tense the passes gave it ("did the doctor say", "he cut the wood",
// "Anna"); a text that differs from the source still takes its form.
TEST_F(GenerTest, VerbKeepsTheFormTheWriterWrote) {
    struct Row {
        const char* tran;
        const char* source;
        int tense;
        const char* form;
    } rows[] = {
        {"say", "say", 0, "say"},    {"cut", "cut", 1, "cut"},      {"Anna", "Anna", 0, "Anna"},
        {"know", "know", 1, "know"}, {"walk", "walks", 0, "walks"}, {"play", "played", 1, "played"},
    };
    for (const Row& r : rows) {
        in_word* w = word('V', r.tran, r.source);
        w->cat_en = 'V';
        w->person = 3;
        w->number = 0;
        w->tense = static_cast<uint8_t>(r.tense);
        w->tf = 0;
        w->paradigm = 0;
        gen.InflectWord(w);
        EXPECT_STREQ(w->tran, r.form) << r.source;
    }
}

TEST_F(GenerTest, DoubleFinalConsonant) {
    struct Row {
        const char* text;
        const char* result;
    } rows[] = {
        {"consider", "consider"}, {"prefer", "prefer"}, {"limit", "limit"}, {"deliver", "deliver"},
        {"call", "call"},         {"rain", "rain"},     {"beat", "beat"},   {"shoot", "shoot"},
        {"plan", "plann"},        {"feel", "feell"},    {"stop", "stopp"},  {"travel", "travell"},
        {"visit", "visitt"},      {"fix", "fix"},       {"ab", "ab"},       {"pl", "pll"},
        {"grab", "grabb"},        {"beg", "begg"},      {"swim", "swimm"},  {"bar", "barr"},
        {"strain", "strain"},     {"trek", "trek"},     {"", ""},
    };
    for (const Row& r : rows) {
        char buf[32] = {};
        std::strcpy(buf, r.text);
        gen.DoubleFinalConsonant(buf, static_cast<int16_t>(std::strlen(buf)), sizeof buf);
        EXPECT_STREQ(buf, r.result) << r.text;
    }
    EXPECT_STREQ(gen.double_buf, "r");  // the last letter doubled ("bar")
}

TEST_F(GenerTest, DoubleFinalConsonantCountsOnlyTheGivenLength) {
    char buf[16] = "planet";
    // The first four letters count: "plan" doubles its 'n' at the text's end.
    gen.DoubleFinalConsonant(buf, 4, sizeof buf);
    EXPECT_STREQ(buf, "planetn");
    char full[5] = "plan";  // fills the buffer: the doubled letter does not fit
    gen.DoubleFinalConsonant(full, 4, sizeof full);
    EXPECT_STREQ(full, "plan");
}

// Texts that fill the translation buffer: every ending, set-aside part,
// pretext and marker form stays inside it and leaves the fields after it
// alone.
TEST_F(GenerTest, LongTextsStayInsideTheBuffer) {
    const std::string long_noun(253, 'x');
    struct Row {
        const char* name;
        unsigned char cat;
        std::string tran;
        int number, tense, person, m_code;
        unsigned char role;
    } rows[] = {
        {"plural_y", 'N', long_noun + "y", 1, 0, 3, 0, 0},
        {"plural_es", 'N', long_noun + "sh", 1, 0, 3, 3, 0},
        {"phrase_set_aside", 'N', "man of " + std::string(247, 'o'), 1, 0, 3, 3, 0},
        {"pretext_appended", 'N', std::string(254, 'k'), 0, 0, 3, 1, kRoleKeepsPretext},
        {"verb_phrase", 'V', "stop " + std::string(249, 'v'), 0, 1, 3, 0, 0},
        {"verb_past", 'V', std::string(253, 'o') + "p", 0, 1, 3, 0, 0},
        {"ing_form", 'G', std::string(254, 'u'), 0, 0, 3, 0, 0},
        {"adjective", 'A', std::string(254, 'a'), 0, 2, 3, 0, 0},
        {"marker_form", 'N', "a3" + std::string(252, 'b'), 1, 0, 3, 3, 0},
    };
    for (const Row& r : rows) {
        in_word* w = word(r.cat, r.tran);
        ASSERT_EQ(std::strlen(w->tranbuf), std::min<size_t>(r.tran.size(), 254)) << r.name;
        w->cat_en = r.cat == 'N' ? 'N' : 'V';
        w->number = static_cast<uint8_t>(r.number);
        w->tense = static_cast<uint8_t>(r.tense);
        w->person = static_cast<uint8_t>(r.person);
        w->m_code = static_cast<uint8_t>(r.m_code);
        w->role = r.role;
        w->paradigm = 0;
        w->gram_ru.w36 = 0x100;
        std::strcpy(w->pretext, "the ");
        w->labmask = 0xA5A5A5A5u;
        gen.InflectWord(w);
        EXPECT_GE(w->tran, w->tranbuf) << r.name;
        EXPECT_LT(w->tran, w->tranbuf + kTranBufSize) << r.name;
        EXPECT_LE(std::strlen(w->tranbuf), 254u) << r.name;
        EXPECT_EQ(w->labmask, 0xA5A5A5A5u) << r.name;
    }
}

TEST_F(GenerTest, PhraseHeadFormKeepsTheRestWhenTheBufferIsFull) {
    // The head grows by its ending; what no longer fits of the rest is cut.
    const std::string rest(246, 'z');
    in_word* w = word('N', "city of " + rest);
    w->cat_en = 'N';
    w->number = 1;
    gen.InflectWord(w);
    const std::string got = w->tran;
    EXPECT_EQ(got.substr(0, 11), "cities of z");
    EXPECT_EQ(got.size(), 254u);
}

TEST(ProgramVariantHook, MorvelSuppliesTheEnginesForms) {
    EXPECT_EQ(program_variant().inflect_word, &en_inflect_word);
}

}  // namespace
