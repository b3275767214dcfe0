// quiblexw's English word forms, through the generator's form operation as
// the program links it: one table of {source word, class, features ->
// form}, and the few effects on other fields and records.
#include "rules/quiblex/forms.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/program_variant.h"
#include "tests/gener/form_table.inc"
#include "tests/gener/gener_fixture.h"

namespace {

using gentest::GenerTest;

using formtable::FormCase;
using formtable::FormTable;

// Each row gives a word's class, its translation text (tran) and the features set on it, and the
// form the program must leave; fields left out keep their zero defaults. A digit marker splits a
// text into base and form: "child3children" gives "children" with number 1 but "child" with no
// number, and "go2went" gives "went" for a 'v' in tense 1 yet "go" for a finite 'V'. A source
// text, when given, is the writer's word, and a noun written singular there stays singular, so
// "imagery" with number 1 is kept as "imagery".
const FormCase kForms[] = {
    // Plural nouns: only number says plural.
    {.name = "city", .cat = 'N', .tran = "city", .form = "cities", .number = 1},
    {.name = "day", .cat = 'N', .tran = "day", .form = "days", .number = 1},
    {.name = "box", .cat = 'N', .tran = "box", .form = "boxes", .number = 1},
    {.name = "potato", .cat = 'N', .tran = "potato", .form = "potatoes", .number = 1},
    {.name = "glass", .cat = 'N', .tran = "glass", .form = "glasses", .number = 1},
    {.name = "wish", .cat = 'N', .tran = "wish", .form = "wishes", .number = 1},
    {.name = "church", .cat = 'N', .tran = "church", .form = "churches", .number = 1},
    {.name = "buzz", .cat = 'N', .tran = "buzz", .form = "buzzes", .number = 1},
    {.name = "bus_single_s", .cat = 'N', .tran = "bus", .form = "buss", .number = 1},
    {.name = "book", .cat = 'n', .tran = "book", .form = "books", .number = 1},
    // A plural number the passes gave a noun the writer wrote singular.
    {.name = "as_written_singular",
     .cat = 'N',
     .tran = "imagery",
     .form = "imagery",
     .number = 1,
     .source = "imagery"},
    {.name = "as_written_capital",
     .cat = 'N',
     .tran = "university",
     .form = "university",
     .number = 1,
     .source = "University"},
    {.name = "both_numbers", .cat = 'N', .tran = "sheep", .form = "sheeps", .number = 2},
    {.name = "both_numbers_letter_S",
     .cat = 'N',
     .tran = "box",
     .form = "boxes",
     .number = 2,
     .en_w4 = 0x40},
    {.name = "marker_3", .cat = 'N', .tran = "child3children", .form = "children", .number = 1},
    // A number the passes gave a noun written as it came is theirs, not the
    // writer's ("what you did for me", "its factory").
    {.name = "as_written_no_ending",
     .cat = 'N',
     .tran = "factory",
     .form = "factory",
     .number = 1,
     .source = "factory"},
    {.name = "singular_cuts_marker", .cat = 'N', .tran = "child3children", .form = "child"},
    {.name = "phrase_head",
     .cat = 'N',
     .tran = "head of state",
     .form = "heads of state",
     .number = 1},
    {.name = "number_0_letter_P", .cat = 'N', .tran = "cat", .form = "cat", .en_w4 = 0x80},
    {.name = "letter_P_no_ending_no_article",
     .cat = 'N',
     .tran = "cat",
     .form = "cat",
     .number = 1,
     .tf = 2,
     .en_w4 = 0x80,
     .pretext_after = ""},
    {.name = "letter_P_with_marker_3",
     .cat = 'N',
     .tran = "man3men",
     .form = "men",
     .number = 1,
     .en_w4 = 0x80},
    {.name = "en_w36_bit0", .cat = 'N', .tran = "cat", .form = "cat", .number = 1, .en_w36 = 0x1},
    {.name = "en_w32_bit31",
     .cat = 'N',
     .tran = "cat",
     .form = "cat",
     .number = 1,
     .en_w32 = 0x80000000},
    {.name = "en_w32_bit27",
     .cat = 'N',
     .tran = "cat",
     .form = "cat",
     .number = 1,
     .en_w32 = 0x8000000},
    {.name = "letter_S", .cat = 'N', .tran = "news", .form = "news", .number = 1, .en_w4 = 0x40},
    {.name = "letter_S_y_still_ies",
     .cat = 'N',
     .tran = "city",
     .form = "cities",
     .number = 1,
     .en_w4 = 0x40},
    {.name = "letter_i", .cat = 'N', .tran = "fish", .form = "fish", .number = 1, .en_w4 = 0x20000},
    {.name = "tense_1", .cat = 'N', .tran = "fish", .form = "fish", .number = 1, .tense = 1},
    {.name = "ru_w36_bit0", .cat = 'N', .tran = "cat", .form = "cat", .number = 1, .ru_w36 = 0x1},
    {.name = "ru_w28_bit21",
     .cat = 'N',
     .tran = "cat",
     .form = "cat",
     .number = 1,
     .ru_w28 = 0x200000},
    // Blocks of the generator's own nouns that this program does not have.
    {.name = "mark_equals", .cat = 'N', .tran = "cat", .form = "cats", .number = 1, .mark = '='},
    {.name = "ru_letter_S", .cat = 'N', .tran = "cat", .form = "cats", .number = 1, .ru_w4 = 0x40},
    {.name = "m_code_3", .cat = 'N', .tran = "need", .form = "need to", .m_code = 3},
    {.name = "m_code_1_adds_no_blank",
     .cat = 'N',
     .tran = "cat",
     .form = "cats",
     .number = 1,
     .m_code = 1},
    {.name = "tf_2",
     .cat = 'N',
     .tran = "cat",
     .form = "cats",
     .number = 1,
     .tf = 2,
     .pretext_after = "the "},
    // A noun left as it stands still gets the rest of its phrase back.
    {.name = "phrase_kept_whole",
     .cat = 'N',
     .tran = "head of state",
     .form = "head of state",
     .number = 1,
     .en_w36 = 0x1},
    {.name = "phrase_head_marker_3",
     .cat = 'N',
     .tran = "man3men of war",
     .form = "men of war",
     .number = 1},

    // Finite verbs: the third person, nothing else.
    {.name = "try", .cat = 'V', .tran = "try", .form = "tries", .person = 3},
    {.name = "try_flag162", .cat = 'V', .tran = "try", .form = "tries", .person = 3, .flag162 = 1},
    {.name = "buy", .cat = 'V', .tran = "buy", .form = "buys", .person = 3},
    {.name = "is", .cat = 'V', .tran = "is", .form = "is", .person = 3},
    {.name = "go", .cat = 'V', .tran = "go", .form = "goes", .person = 3},
    {.name = "walk", .cat = 'V', .tran = "walk", .form = "walks", .person = 3},
    {.name = "first_person", .cat = 'V', .tran = "walk", .form = "walk", .person = 1},
    {.name = "tf_1", .cat = 'V', .tran = "walk", .form = "walk", .person = 3, .tf = 1},
    {.name = "final_a_dropped", .cat = 'V', .tran = "wanna", .form = "wann", .person = 3},
    {.name = "phrase", .cat = 'V', .tran = "look after", .form = "looks after", .person = 3},
    {.name = "past_keeps_base", .cat = 'V', .tran = "make", .form = "make", .tense = 1},
    {.name = "past_no_stem_change", .cat = 'V', .tran = "stop", .form = "stop", .tense = 1},
    {.name = "plural_keeps_base",
     .cat = 'V',
     .tran = "make",
     .form = "make",
     .number = 1,
     .person = 3},
    {.name = "flag45", .cat = 'V', .tran = "go", .form = "go", .person = 3, .flag45 = 1},
    {.name = "flag46", .cat = 'V', .tran = "go", .form = "go", .person = 3, .flag46 = 1},
    {.name = "base_cuts_marker", .cat = 'V', .tran = "go2went", .form = "go", .tense = 1},
    {.name = "base_drops_dash", .cat = 'V', .tran = "co-", .form = "co", .tense = 1},
    {.name = "source_lower_cat0_X",
     .cat = 'V',
     .tran = "walk",
     .form = "walk",
     .cat0 = 'X',
     .person = 3},
    // Other verbs.
    {.name = "v_of_a_verb", .cat = 'v', .tran = "make", .form = "make", .cat0 = 'V'},
    {.name = "v_flag47", .cat = 'v', .tran = "run", .form = "run", .cat0 = 'A', .flag47 = 1},
    {.name = "v_of_a_noun",
     .cat = 'v',
     .tran = "singing",
     .form = "sing",
     .cat0 = 'N',
     .ru_w28 = 0x200000},
    {.name = "v_letter_bang",
     .cat = 'v',
     .tran = "go3goes",
     .form = "go",
     .cat0 = 'A',
     .person = 3,
     .ru_w24 = 0x400},
    {.name = "v_past_prefix",
     .cat = 'v',
     .tran = "\\went",
     .form = "went",
     .cat0 = 'A',
     .tense = 1},
    {.name = "v_past_digit_prefix",
     .cat = 'v',
     .tran = "1went",
     .form = "went",
     .cat0 = 'A',
     .tense = 1},
    {.name = "v_past_marker_2",
     .cat = 'v',
     .tran = "go2went",
     .form = "went",
     .cat0 = 'A',
     .tense = 1},
    {.name = "v_past_without_paradigm",
     .cat = 'v',
     .tran = "play",
     .form = "play",
     .cat0 = 'A',
     .tense = 1,
     .paradigm = -1},
    {.name = "v_past_regular",
     .cat = 'v',
     .tran = "play",
     .form = "played",
     .cat0 = 'A',
     .tense = 1},
    {.name = "v_third_marker_3",
     .cat = 'v',
     .tran = "go3goes",
     .form = "goes",
     .cat0 = 'A',
     .person = 3},
    {.name = "v_third_regular",
     .cat = 'v',
     .tran = "try",
     .form = "tries",
     .cat0 = 'A',
     .person = 3},
    {.name = "v_phrase_past",
     .cat = 'v',
     .tran = "look after",
     .form = "looked after",
     .cat0 = 'A',
     .tense = 1},
    {.name = "v_phrase_past_marker_2",
     .cat = 'v',
     .tran = "give2gave up",
     .form = "gave up",
     .cat0 = 'A',
     .tense = 1},

    // Adjectives, 'A' and 'a' alike.
    {.name = "possessive", .cat = 'A', .tran = "dog", .form = "dog's", .source = "dog's"},
    {.name = "possessive_a", .cat = 'a', .tran = "dog", .form = "dog's", .source = "dog's"},
    {.name = "no_possessive", .cat = 'A', .tran = "dog", .form = "dog", .source = "dogs"},
    {.name = "superlative_a",
     .cat = 'a',
     .tran = "tall",
     .form = "tallest",
     .tense = 2,
     .ru_w36 = 0x100},
    {.name = "comparative",
     .cat = 'A',
     .tran = "tall",
     .form = "taller",
     .tense = 1,
     .ru_w36 = 0x100},
    {.name = "participle", .cat = 'a', .tran = "run", .form = "running", .cat0 = 'v'},
    {.name = "verb_read_as_adjective",
     .cat = 'A',
     .tran = "board",
     .form = "board",
     .cat0 = 'V',
     .source = "Board"},

    // Classes formed as the generator forms them.
    {.name = "ed_form", .cat = 'E', .tran = "stop", .form = "stopped"},
    {.name = "ing_form", .cat = 'G', .tran = "make", .form = "making"},
    {.name = "no_handler_cuts_digits", .cat = 'D', .tran = "well2better", .form = "well"},
};

// Runs every test of the FormTable fixture once per kForms row; case_name builds each instance's
// name from the row, so the row names must stay unique and made only of letters, digits and
// underscores, as GoogleTest requires of parameter names.
INSTANTIATE_TEST_SUITE_P(Quiblex, FormTable, ::testing::ValuesIn(kForms), formtable::case_name);

// Pins the variant's inflection hook to this program's function; the fixture tests below call
// gen.InflectWord, never quib_inflect_word directly.
TEST(QuibFormsHook, TheProgramUsesItsOwnForms) {
    EXPECT_EQ(program_variant().inflect_word, &quiblex::quib_inflect_word);
}

// The pronoun keeps its person; only "they" is plural.
TEST_F(GenerTest, QuibPronounFeatures) {
    // tran is the pronoun as given, form the text expected after inflection, and number the number
    // expected afterwards.
    struct Row {
        const char* tran;
        const char* form;
        int number;
    } rows[] = {{"i", "I", 0},   {"he", "he", 0},   {"she", "she", 0}, {"they", "they", 1},
                {"we", "we", 0}, {"you", "you", 0}, {"it", "it", 0}};
    // Each pronoun starts with number 2 and person 3, so each row shows the number being
    // rewritten, to 1 for "they" and to 0 for the rest, while the person survives unchanged; "i"
    // also comes back capitalised as "I".
    for (const Row& r : rows) {
        in_word* w = word('R', r.tran);
        w->number = 2;
        w->person = 3;
        // The form is written back into the same record's tran, which is why the expected form is
        // read from w->tran.
        gen.InflectWord(w);
        EXPECT_STREQ(w->tran, r.form);
        EXPECT_EQ(w->number, r.number) << r.tran;
        EXPECT_EQ(w->person, 3) << r.tran;
    }
}

// A plural noun taken as singular by its letter 'S' makes the next record
// first person, so that a following finite verb takes no -s.
TEST_F(GenerTest, QuibSingularLetterMakesTheNextWordFirstPerson) {
    // en_w4 holds the noun's letter bits, 0x40 being the letter 'S'; number is the noun's number
    // before inflection; person_after is the verb's expected person once the noun has been
    // inflected.
    struct Row {
        uint32_t en_w4;
        int number;
        int person_after;
    } rows[] = {{0x40, 1, 1}, {0, 1, 3}, {0x40, 0, 3}, {0x40, 2, 3}};
    // Only the letter 'S' together with number 1 lowers the verb to person 1; without the letter,
    // with number 0 or with number 2 the verb keeps person 3 and so becomes "goes".
    for (const Row& r : rows) {
        // The rows share one loop, so the trace tags each failure with the row's letter bits and
        // number.
        SCOPED_TRACE(testing::Message() << r.en_w4 << " " << r.number);
        in_word* noun = queued('N', "news");
        // queued, unlike word, puts the record in the sentence queue after the noun, which makes
        // the verb the noun's next record.
        in_word* verb = queued('V', "go");
        noun->number = static_cast<uint8_t>(r.number);
        noun->gram_en.w4 = r.en_w4;
        verb->person = 3;
        // The noun must be inflected before the verb: it is the noun's inflection that writes the
        // verb's person, which the verb's own inflection then reads.
        gen.InflectWord(noun);
        EXPECT_EQ(verb->person, r.person_after);
        gen.InflectWord(verb);
        EXPECT_STREQ(verb->tran, r.person_after == 1 ? "go" : "goes");
        // The queue is cleared at the end of each row so the next row's noun and verb are queued
        // without this row's records before them.
        clrtrans(eng.sentence_queue);
    }
}

// The noun-group letter 'N' (w16 bit 10) capitalises the source word; the
// bit the generator's own forms read (w32 bit 24) does not.
TEST_F(GenerTest, QuibProperNounByLetterN) {
    // text is the source text expected afterwards; tran is expected to stay as it was in both
    // rows.
    struct Row {
        uint32_t w16, w32;
        const char* text;
    } rows[] = {{0x400, 0, "London"}, {0, 0x1000000, "london"}};
    // Both rows start from lower-case text and tran; only the w16 row capitalises, and only the
    // text, so the capital shows in the source word alone while tran stays "london".
    for (const Row& r : rows) {
        in_word* w = word('N', "london", "london");
        w->gram_en.w16 = r.w16;
        w->gram_en.w32 = r.w32;
        gen.InflectWord(w);
        EXPECT_STREQ(w->text, r.text);
        EXPECT_STREQ(w->tran, "london");
    }
}

// The writer's own word takes no plural ending, also when its "'s" is a
// record of its own: "the Prime Minister's wife" is not "Ministers's".
TEST_F(GenerTest, QuibTheWritersNounTakesNoEnding) {
    // Pairs of source text and translation: two possessives whose "'s" follows as a record of its
    // own, and "apology", which has none.
    const std::pair<const char*, const char*> rows[] = {
        {"Minister's", "minister"}, {"Jack's", "jack"}, {"apology", "apology"}};
    for (const auto& [source, tran] : rows) {
        clrtrans(eng.sentence_queue);
        in_word* w = queued('N', tran, source);
        // Number 2 would otherwise bring a plural ending, as "sheep" gives "sheeps" in the table,
        // so an unchanged tran shows the writer's word deciding.
        w->number = 2;
        // The "'s" record is queued right after the noun, with an empty text.
        in_word* s = queued('X', "'s", "");
        s->text[0] = '\0';
        gen.InflectWord(w);
        EXPECT_STREQ(w->tran, tran) << source;
    }
}

// The pretext is appended for the role 0xA1 and emptied.
TEST_F(GenerTest, QuibNounTakesItsPretextForTheRole) {
    // Role 0xA1 is the role for which the pretext is appended; the pretext's own leading blank is
    // what separates it, giving "cat there", and the pretext is left empty afterwards.
    in_word* w = word('N', "cat");
    w->role = 0xA1;
    std::strcpy(w->pretext, " there");
    gen.InflectWord(w);
    EXPECT_STREQ(w->tran, "cat there");
    EXPECT_STREQ(w->pretext, "");
}

}  // namespace
