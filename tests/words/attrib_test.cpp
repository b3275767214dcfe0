// Word attributes per translation direction and the translation-text helpers.
#include "words/attrib.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "words/gram.h"
#include "words/in_word.h"

namespace {

// The 32-bit mask for bit n of a grammar word, for n from 0 to 31.
constexpr uint32_t bit(int n) { return 1u << n; }

// Frees the word's own parts with free_wrd, then frees the record with std::free.
struct WordDeleter {
    void operator()(in_word* w) const {
        free_wrd(w);
        std::free(w);
    }
};
using Word = std::unique_ptr<in_word, WordDeleter>;

// A fresh word record of class `cat` with the source text `text`.
Word make(unsigned char cat, const char* text = "") {
    // With a null queue, enque_word gives a record linked into nothing and owned by Word. snprintf
    // cuts the text to the text field and always terminates it.
    Word w(enque_word(nullptr, cat, nullptr));
    std::snprintf(w->text, sizeof w->text, "%s", text);
    return w;
}

// Moves a case set to kGramCaseShift in a w24 word, where the grammar readers take the case bits
// from.
uint32_t cases_field(uint32_t set) { return set << kGramCaseShift; }

// ---- English side, English to Russian ----

TEST(ErSetEgram, NounNumberFromTheEnding) {
    const struct {
        const char* text;
        unsigned char cls;
        uint32_t w4, w32, w36;
        int number;  // -1: left as it was (7)
        unsigned char cat;
    } cases[] = {
        {"glasses", 'N', 0, 0, 0, 1, 'N'},
        {"physics", 'N', 0, 0, 0, 0, 'N'},
        {"bus", 'N', 0, 0, 0, 0, 'N'},
        // A possessive ends in "s" like a plural: only "cs", "as", "is",
        // "ss" and "us" read as singular.
        {"James's", 'N', 0, 0, 0, 1, 'N'},
        {"man's", 'N', bit(6), 0, 0, 1, 'N'},
        {"gas", 'N', bit(7), 0, 0, 0, 'N'},    // "as" wins over the plural bit
        {"cats", 'N', 0, bit(31), 0, 0, 'N'},  // w32 bit 31 wins over "s"
        {"children", 'N', bit(7), 0, 0, 1, 'n'},
        {"mice", 'N', 0, 0, bit(0), 1, 'n'},
        {"people", 'n', 0, 0, 0, 1, 'n'},
        {"child", 'N', bit(6), 0, 0, 0, 'N'},
        {"sheep", 'N', 0, 0, 0, -1, 'N'},
    };
    // Every word starts with number 7, so a case that does not decide the number leaves 7 visible.
    // For example, "gas" has plural bit 7 set yet reads singular because it ends in "as".
    // "children" with bit 7 and no such ending reads plural, and its class becomes 'n'.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Word w = make('N', c.text);
        w->number = 7;
        w->gram_en.w4 = c.w4;
        w->gram_en.w32 = c.w32;
        w->gram_en.w36 = c.w36;
        er_set_egram(w.get(), c.cls);
        EXPECT_EQ(w->number, c.number < 0 ? 7 : c.number);
        EXPECT_EQ(w->cat, c.cat);
        EXPECT_EQ(w->person, 3);
    }
}

// A name takes its capital (the noun-group letter 'N', w16 bit 10); a
// capital the writer gave a common noun stays ("God is my witness" once came
// back as "god"); a common noun written in small letters gets none.
TEST(ErSetEgram, NameTakesItsCapitalAndTheWritersCapitalsStay) {
    struct Case {
        const char* text;
        uint32_t w16;
        const char* want;
    } cases[] = {{"john", bit(10), "John"},
                 {"John", bit(10), "John"},
                 {"House", 0, "House"},
                 {"house", 0, "house"}};
    for (const Case& c : cases) {
        Word w = make('N', c.text);
        // w16 is the only grammar field set, so whether the first letter is raised depends on bit
        // 10 alone.
        w->gram_en.w16 = c.w16;
        er_set_egram(w.get(), 'N');
        EXPECT_STREQ(w->text, c.want) << c.text;
    }
}

// Once the sentence is looked up, the capital a name's entry gave goes
// again where the word is not the name standing as a word of its own: a
// form read through another headword, a plural of the name, a word with a
// prefix cut off, a part glued to a mark inside its token.  Brackets and
// quotes before a word, and a mark after it that ends the token, leave it.
TEST(NameCapitals, SettledByTheWordAndItsNeighbours) {
    struct Case {
        const char* name;
        unsigned char before;  // a delimiter the word follows without a blank, or 0
        const char* text;
        const char* lemma;
        bool read_as_form;
        const char* prefix;
        unsigned char after;  // a delimiter right after the word, or 0
        bool part_after;      // a word follows that delimiter without a blank
        const char* want;
    } cases[] = {
        {"the name", 0, "london", "london", false, "", 0, false, "London"},
        {"the writer's capital", 0, "London", "london", false, "", 0, false, "London"},
        {"in brackets", '(', "london", "london", false, "", ')', false, "London"},
        {"in quotes", '\'', "london", "london", false, "", ',', false, "London"},
        {"read as a form", 0, "maint", "maine", true, "", 0, false, "maint"},
        {"its possessive", 0, "london's", "london", true, "", 0, false, "London's"},
        {"a plural of the name", 0, "fridays", "friday", false, "", 0, false, "fridays"},
        {"a prefix cut off", 0, "sellers", "sellers", false, "re", 0, false, "sellers"},
        {"after a slash", '/', "linux", "linux", false, "", 0, false, "linux"},
        {"after a hyphen", '-', "linux", "linux", false, "", 0, false, "linux"},
        {"before a slash", 0, "linux", "linux", false, "", '/', true, "linux"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The queue starts empty: q[0] is null and q[1] holds the address of q itself, the form
        // enque_dlm and enque_word append to.
        QUE* q[2] = {nullptr, reinterpret_cast<QUE*>(q)};
        enque_dlm(q, '*', '*');
        if (c.before != 0) enque_dlm(q, c.before, ' ')->mark = ' ';
        in_word* w = enque_word(q, '?', c.text);
        w->cat = 'N';
        w->lemma = strdup(c.lemma);
        w->read_as_form = c.read_as_form ? 1 : 0;
        std::snprintf(w->prefix, sizeof w->prefix, "%s", c.prefix);
        w->gram_en.w16 = bit(10);
        // The name's entry gives its capital first, as in the test above; settle_name_capitals
        // later takes it back where the word and its neighbours call for that.
        er_set_egram(w, 'N');
        // For part_after, the word "unix" follows the trailing delimiter with no blank, so the
        // name becomes a part glued to a mark inside its token.
        if (c.after != 0) {
            in_word* d = enque_dlm(q, c.after, 0);
            if (c.part_after) {
                d->mark = ' ';
                enque_word(q, '?', "unix");
            }
        }
        enque_dlm(q, '*', '*');
        settle_name_capitals(q);
        EXPECT_STREQ(w->text, c.want);
        // Read again (the grammar passes re-read entries), it stays so.
        er_set_egram(w, 'N');
        EXPECT_STREQ(w->text, c.want);
        clrtrans(q);
    }
}

TEST(ErSetEgram, NounFieldsAndParadigm) {
    Word w = make('N', "house");
    w->gram_en.w4 = 2;  // gender F
    w->gram_en.w24 = cases_field(0x02 | 0x08);
    w->gram_en.w28 = 12u << 8;
    // The case bits 0x02 and 0x08 combine to 0x0A in w->cases, and the paradigm is read from bits
    // 8 and up of w28, here 12.
    er_set_egram(w.get(), 'N');
    EXPECT_EQ(w->gender, 2);
    EXPECT_EQ(w->cases, 0x0A);
    EXPECT_EQ(w->paradigm, 12);
}

TEST(ErSetEgram, VerbClasses) {
    const struct {
        unsigned char cls, cat, cat0;
        const char* text;
        uint32_t w4, w24;
        int tense, number, person, cases;
        unsigned char want_cat, want_cat0, role;
    } cases[] = {
        // an "ed" ending, cases 8 when empty; 'G' stops there (no paradigm)
        {'G', 'G', 0, "walked", bit(7), bit(8), 1, 1, 0, 8, 'G', 0, 0},
        {'V', 'V', 0, "walks", 2u << 8, 0, 0, 0, 2, 8, 'V', 0, 0},
        {'V', 'V', 'z', "walk", bit(7), 0, 0, 0, 0, 8, 'V', 'z', 0},
        {'V', 'V', 'E', "walk", 0, 0, 1, 0, 0, 8, 'V', 'E', 0},
        {'h', 'h', 0, "walk", 0, 0, 1, 0, 0, 8, 'V', 'V', 0},
        {'F', 'F', 0, "walk", 0, 0, 1, 0, 0, 8, 'E', 'E', 'n'},
        // the record's case set is not read on this side: 8 when empty
        {'E', 'E', 0, "walk", 0, cases_field(0x10), 1, 0, 0, 8, 'E', 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, static_cast<char>(c.cls)) + " " + c.text);
        Word w = make(c.cat, c.text);
        w->cat0 = c.cat0;
        w->gram_en.w4 = c.w4;
        w->gram_en.w24 = c.w24;
        // Paradigm 5 sits in bits 8 and up of w28. Every class but 'G' reads it; 'G' stops first
        // and keeps -1, the value a fresh record holds.
        w->gram_en.w28 = 5u << 8;
        // The person is read from bits 8 and up of w4, so "walks" with 2u << 8 gets person 2.
        // Class 'h' comes out as 'V' with cat0 'V', and 'F' as 'E' with cat0 'E' and role 'n'.
        er_set_egram(w.get(), c.cls);
        EXPECT_EQ(w->tense, c.tense);
        EXPECT_EQ(w->number, c.number);
        EXPECT_EQ(w->person, c.person);
        EXPECT_EQ(w->cases, c.cases);
        EXPECT_EQ(w->cat, c.want_cat);
        EXPECT_EQ(w->cat0, c.want_cat0);
        EXPECT_EQ(w->role, c.role);
        EXPECT_EQ(w->paradigm, c.cls == 'G' ? -1 : 5);
    }
}

TEST(ErSetEgram, PronounsPrepositionsAndOthers) {
    Word pron = make('M', "him");
    // The low bits 1 give gender 1, 3u << 8 gives person 3 and bit 10 sets h_letter; bits 6 and 7
    // are both set, to check their order.
    pron->gram_en.w4 = bit(6) | bit(7) | 1u | (3u << 8) | bit(10);
    pron->gram_en.w24 = cases_field(0x08);
    er_set_egram(pron.get(), 'M');
    EXPECT_EQ(pron->number, 1) << "plural is applied after singular";
    EXPECT_EQ(pron->gender, 1);
    EXPECT_EQ(pron->person, 3);
    EXPECT_EQ(pron->cases, 0x08);
    EXPECT_EQ(pron->h_letter, 1);

    Word s = make('S', "it");
    // For 'S', w24 bit 29 sets tf, and the person is 3 in any case.
    s->gram_en.w24 = bit(29);
    er_set_egram(s.get(), 'S');
    EXPECT_EQ(s->person, 3);
    EXPECT_EQ(s->tf, 1);

    const struct {
        const char* text;
        uint32_t w32;
        int tf;
    } preps[] = {{"Of", 0, 1}, {"of", bit(11), 0}, {"in", 0, 0}, {"in", bit(23), 1}};
    for (const auto& p : preps) {
        Word w = make('P', p.text);
        w->gram_en.w32 = p.w32;
        // w24 bit 12 is set in every row, and every row expects tense 2. tf depends on the text
        // and w32: capital "Of" gives 1, "of" with bit 11 gives 0, and "in" gives 1 only with bit
        // 23.
        w->gram_en.w24 = bit(12) | cases_field(0x02);
        er_set_egram(w.get(), 'P');
        EXPECT_EQ(w->tf, p.tf) << p.text;
        EXPECT_EQ(w->tense, 2);
        EXPECT_EQ(w->cases, 0x02);
    }

    Word adj = make('a', "big");
    er_set_egram(adj.get(), 'a');
    // An adjective of class 'a' gets its class letter as its mark.
    EXPECT_EQ(adj->mark, 'a');

    Word z = make('z', "is");
    er_set_egram(z.get(), 'z');
    // Class 'z' with no grammar bits gets number 1, person 3 and cases 8.
    EXPECT_EQ(z->number, 1);
    EXPECT_EQ(z->person, 3);
    EXPECT_EQ(z->cases, 8);

    Word unknown = make(0x89, "Smith");
    // A class byte outside the letters still gets person 3 and gender 1.
    er_set_egram(unknown.get(), 0x89);
    EXPECT_EQ(unknown->person, 3);
    EXPECT_EQ(unknown->gender, 1);

    Word y = make('Y', "x");
    y->gram_en.w24 = cases_field(0x02);
    er_set_egram(y.get(), 'Y');
    // For 'Y' the record's case set is not read, and cases falls back to 8.
    EXPECT_EQ(y->cases, 8);
}

// ---- Russian side, English to Russian ----

TEST(ErSetRgram, VerbCasesFromTheSetOrTheGovernedCase) {
    const struct {
        uint32_t case_set, gov;
        uint8_t cases_before, cases2_before;
        uint8_t cases, cases2;
    } cases[] = {
        {0x08, 0x02, 0, 0, 0x08, 0x02},
        {0, 0x02, 0, 0, 0x02, 0x02},
        {0, 0, 0x10, 0, 0x10, 0},        // both empty: unchanged
        {0, 0x02, 0, 0x20, 0x02, 0x20},  // cases2 kept when already set
    };
    // The case set in w24 fills cases; when it is empty, the governed case in w28 is used, and
    // when both are zero, cases is left as it was. cases2 takes the governed case only while it is
    // still empty.
    for (const auto& c : cases) {
        Word w = make('V', "go");
        w->cases = c.cases_before;
        w->cases2 = c.cases2_before;
        w->gram_ru.w24 = cases_field(c.case_set);
        w->gram_ru.w28 = c.gov;
        er_set_rgram(w.get(), 'V');
        EXPECT_EQ(w->cases, c.cases);
        EXPECT_EQ(w->cases2, c.cases2);
    }
}

TEST(ErSetRgram, VerbFlagsInOrder) {
    const struct {
        uint32_t w24, w32, en_w32;
        int tf, v_flag, m_code, tense;
        uint32_t w24_after;
    } cases[] = {
        {bit(7) | bit(9), 0, 0, 1, 1, 0, 0, bit(7) | bit(9)},
        {bit(7) | bit(9), bit(3), 0, 0, 0, 0, 0, bit(7) | bit(9)},
        {bit(9), bit(4), 0, 0, 0, 0, 0, bit(9)},
        {bit(24), 0, 0, 1, 0, 0, 0, bit(24)},
        {bit(7) | bit(25), 0, 0, 0, 0, 0, 0, bit(7) | bit(25)},
        {bit(20) | bit(10) | bit(8), 0, 0, 0, 0, 5, 1, bit(20) | bit(10) | bit(8)},
        {bit(8) | bit(12), 0, 0, 0, 0, 0, 2, bit(8) | bit(12)},
        // all of 26, 27 and 7: 26 is cleared in the record, so m_code stays 0
        {bit(26) | bit(27) | bit(7), 0, 0, 1, 0, 0, 0, bit(27) | bit(7)},
        {bit(26), 0, 0, 0, 0, 1, 0, bit(26)},
        {bit(20) | bit(27) | bit(25), 0, 0, 0, 0, 0, 0, bit(20) | bit(27) | bit(25)},
        {bit(20) | bit(27), 0, bit(1), 0, 0, 0, 0, bit(20) | bit(27)},
        {bit(20) | bit(27), 0, 0, 0, 0, 1, 0, bit(20) | bit(27)},
    };
    // Each row shows how w24 bits decide tf, v_flag, m_code and tense. Bits 7 and 9 give tf 1 and
    // v_flag 1, but w32 bit 3 clears both. Bits 20 and 27 give m_code 1, but 0 when w24 bit 25 or
    // the English w32 bit 1 is also set. w24_after equals w24 in every row except 26 | 27 | 7,
    // where bit 26 is cleared.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.w24);
        Word w = make('V', "go");
        w->gram_ru.w24 = c.w24;
        w->gram_ru.w32 = c.w32;
        w->gram_en.w32 = c.en_w32;
        er_set_rgram(w.get(), 'E');
        EXPECT_EQ(w->tf, c.tf);
        EXPECT_EQ(w->v_flag, c.v_flag);
        EXPECT_EQ(w->m_code, c.m_code);
        EXPECT_EQ(w->tense, c.tense);
        EXPECT_EQ(w->gram_ru.w24, c.w24_after);
    }
}

TEST(ErSetRgram, NounsAdjectivesAndPrepositions) {
    Word n = make('N', "house");
    n->number = 9;
    n->gram_ru.w4 = 2 | bit(6) | bit(7);
    n->gram_ru.w28 = 3u << 8;
    // number starts at 9 so that a kept value would show; with bits 6 and 7 both set, this side
    // gives number 2. The paradigm comes from w28 bits 8 and up.
    er_set_rgram(n.get(), 'N');
    EXPECT_EQ(n->number, 2);
    EXPECT_EQ(n->gender, 2);
    EXPECT_EQ(n->person, 3);
    EXPECT_EQ(n->paradigm, 3);

    Word a = make('A', "big");
    a->gram_ru.w24 = bit(11);
    a->gram_ru.w4 = bit(6);
    // w24 bit 11 sets h_flag, and w4 bit 6 gives number 0. A zero w28 sets paradigm 0 here, while
    // re_set_rgram below leaves -1.
    er_set_rgram(a.get(), 'a');
    EXPECT_EQ(a->h_flag, 1);
    EXPECT_EQ(a->number, 0);
    EXPECT_EQ(a->paradigm, 0);

    const struct {
        unsigned char cat0;
        uint8_t before;
        uint32_t set;
        uint8_t after;
    } preps[] = {{'B', 0x02, 0x10, 0x02},
                 {'B', 0, 0x10, 0x10},
                 {'P', 0x02, 0x10, 0x10},
                 {'P', 0x02, 0, 0x02}};
    for (const auto& p : preps) {
        Word w = make('P', "in");
        w->cat0 = p.cat0;
        w->cases = p.before;
        w->gram_ru.w24 = cases_field(p.set);
        // For cat0 'B', a case already set is kept, and the set only fills an empty field. For
        // 'P', a non-empty set replaces the value and an empty one leaves it.
        er_set_rgram(w.get(), 'f');
        EXPECT_EQ(w->cases, p.after);
    }
}

// ---- Russian to English ----

TEST(ReSetEgram, NounGenderThreeBecomesNone) {
    const struct {
        uint32_t w4, w36;
        int number, gender;
        unsigned char cat;
    } cases[] = {
        {3, 0, 7, 0, 'N'},      {2, 0, 7, 2, 'N'},      {bit(6) | bit(7), 0, 2, 0, 'N'},
        {0, bit(0), 1, 0, 'n'}, {bit(6), 0, 0, 0, 'N'},
    };
    for (const auto& c : cases) {
        Word w = make('N', "dom");
        w->number = 7;
        w->gram_en.w4 = c.w4;
        w->gram_en.w36 = c.w36;
        // Gender 3 in w4 becomes 0; bits 6 and 7 together give number 2, and bit 6 alone gives 0.
        // w36 bit 0 gives number 1 and class 'n', and with none of these the starting 7 stays.
        re_set_egram(w.get(), 'N', "");
        EXPECT_EQ(w->number, c.number);
        EXPECT_EQ(w->gender, c.gender);
        EXPECT_EQ(w->cat, c.cat);
        EXPECT_EQ(w->person, 3);
    }
}

TEST(ReSetEgram, VerbClasses) {
    const struct {
        unsigned char cls;
        int tense;
        unsigned char want_cat, want_cat0, role;
        int paradigm;
    } cases[] = {
        {'G', 0, 'G', 0, 0, -1},  // a 'G' word stops after the case set
        {'V', 0, 'V', 0, 0, 5},     {'h', 1, 'V', 'V', 0, 5},
        {'F', 1, 'E', 'E', 'n', 5}, {'E', 1, 'E', 0, 0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, static_cast<char>(c.cls)));
        Word w = make(c.cls, "walk");
        // Each class is also the record's starting cat. Every class but 'V' and 'G' ends with
        // tense 1, and 'G' keeps the fresh paradigm -1.
        w->gram_en.w28 = 5u << 8;
        re_set_egram(w.get(), c.cls, "");
        EXPECT_EQ(w->tense, c.tense);
        EXPECT_EQ(w->cat, c.want_cat);
        EXPECT_EQ(w->cat0, c.want_cat0);
        EXPECT_EQ(w->role, c.role);
        EXPECT_EQ(w->paradigm, c.paradigm);
    }
}

TEST(ReSetEgram, RestTextAppendedFromStateFive) {
    const struct {
        int state;
        const char* rest;
        const char* tran;
    } cases[] = {
        {5, "abc", "go1abc"}, {5, "2x", "go2x"}, {5, "", "go"}, {4, "abc", "go"}, {6, "x", "go1x"},
    };
    for (const auto& c : cases) {
        Word w = make('V', "idti");
        std::strcpy(w->tranbuf, "go");
        w->state = static_cast<uint8_t>(c.state);
        // From state 5 on, a non-empty rest is appended to the translation, with '1' put first
        // unless the rest begins with a digit ("2x" gives "go2x"). Below state 5, or with an empty
        // rest, tran stays "go".
        re_set_egram(w.get(), 'V', c.rest);
        EXPECT_STREQ(w->tran, c.tran) << c.state << " " << c.rest;
    }
}

TEST(ReSetEgram, AppendStaysInsideTheTranslationBuffer) {
    Word w = make('V', "idti");
    // The translation fills kTranBufSize - 3 characters, which leaves room for two more before the
    // NUL. So "1" and a single 'r' fit, and the rest of the 100 letters is cut.
    std::memset(w->tranbuf, 'g', kTranBufSize - 3);
    w->tranbuf[kTranBufSize - 3] = 0;
    w->state = 5;
    const std::string rest(100, 'r');
    re_set_egram(w.get(), 'V', rest.c_str());
    EXPECT_EQ(std::strlen(w->tran), static_cast<size_t>(kTranBufSize - 1));
    EXPECT_EQ(std::string(w->tran).substr(kTranBufSize - 3), "1r");

    // A rest that lies inside the translation itself is copied before the append.
    Word same = make('V', "idti");
    std::strcpy(same->tranbuf, "go[V]on");
    same->state = 5;
    // The rest points at "on" inside the same buffer it is appended to.
    re_set_egram(same.get(), 'V', same->tranbuf + 5);
    EXPECT_STREQ(same->tran, "go[V]on1on");

    // A translation outside the word's buffer is moved into it first.
    Word outside = make('V', "idti");
    char elsewhere[3] = "go";
    outside->tran = elsewhere;
    outside->state = 5;
    re_set_egram(outside.get(), 'V', "x");
    EXPECT_EQ(outside->tran, outside->tranbuf);
    EXPECT_STREQ(outside->tran, "go1x");
    // elsewhere is only read from, so it keeps "go".
    EXPECT_STREQ(elsewhere, "go");
}

TEST(ReSetRgram, ClassesOfTheRussianSide) {
    Word n = make('N', "dom");
    n->gram_ru.w4 = 1 | (2u << 8);
    n->gram_ru.w24 = cases_field(0x04);
    // Class 'z' takes gender 1 from w4's low bits, person 2 from bits 8 and up, and cases from the
    // set.
    re_set_rgram(n.get(), 'z');
    EXPECT_EQ(n->gender, 1);
    EXPECT_EQ(n->person, 2);
    EXPECT_EQ(n->cases, 0x04);

    Word a = make('A', "bolshoy");
    a->gram_ru.w24 = bit(11) | bit(29);
    a->gram_ru.w36 = bit(7);
    a->gram_ru.w28 = 0;
    re_set_rgram(a.get(), 0xAD);
    EXPECT_EQ(a->h_flag, 0) << "w36 bit 7 clears it again";
    EXPECT_EQ(a->tf, 1);
    EXPECT_EQ(a->paradigm, -1) << "a zero paradigm leaves the field";

    // The verb-like classes end as 'V': governed case replaces 0 or 8.
    Word v = make('V', "idti");
    // w28's low byte is the governed case 0x10, and bits 24 and up hold a second case 0x02. With
    // cases still 0, the governed case fills it, and w24 bits 24 and 26 give tf 1 and m_code 1.
    v->gram_ru.w28 = 0x10 | (0x02u << 24);
    v->gram_ru.w24 = bit(24) | bit(26);
    re_set_rgram(v.get(), 'e');
    EXPECT_EQ(v->person, 3);
    EXPECT_EQ(v->cases, 0x10);
    EXPECT_EQ(v->cases2, 0x02);
    EXPECT_EQ(v->tf, 1);
    EXPECT_EQ(v->m_code, 1);

    Word v2 = make('V', "idti");
    v2->cases = 0x04;
    v2->gram_ru.w28 = 0x10;
    v2->gram_ru.w24 = bit(7);
    v2->gram_ru.w32 = bit(1);
    // cases 0x04 is neither 0 nor 8, so the governed case does not replace it; with w32 bit 1 set,
    // tf stays 0 even though w24 bit 7 is set.
    re_set_rgram(v2.get(), 'V');
    EXPECT_EQ(v2->cases, 0x04);
    EXPECT_EQ(v2->tf, 0);

    Word y = make('y', "x");
    re_set_rgram(y.get(), 'y');
    // Class 'y' with no grammar bits gets cases 2.
    EXPECT_EQ(y->cases, 2);
}

TEST(VerbRecords, OverwriteAgainstFillEmpty) {
    GramRecord g{};
    g.w4 = bit(6) | bit(7) | 2 | (1u << 8);
    g.w24 = cases_field(0x08) | bit(11) | bit(13) | bit(8);

    Word fresh_er = make('V', "x");
    er_set_vgram(fresh_er.get(), &g);
    Word fresh_re = make('V', "x");
    re_set_vgram(fresh_re.get(), &g);
    // With both number bits set, er_set_vgram ends at 1 and re_set_vgram at 2; the other fields
    // come out the same for both.
    EXPECT_EQ(fresh_er->number, 1);
    EXPECT_EQ(fresh_re->number, 2);
    EXPECT_EQ(fresh_er->m_code, 0);
    EXPECT_EQ(fresh_re->m_code, 2) << "only the re_ twin reads w24 bit 13";
    for (const Word* w : {&fresh_er, &fresh_re}) {
        EXPECT_EQ((*w)->gender, 2);
        EXPECT_EQ((*w)->person, 1);
        EXPECT_EQ((*w)->cases, 0x08);
        EXPECT_EQ((*w)->h_flag, 1);
        EXPECT_EQ((*w)->tense, 1);
    }

    Word set_er = make('V', "x");
    Word set_re = make('V', "x");
    for (in_word* w : {set_er.get(), set_re.get()}) {
        w->number = 1;
        w->gender = 1;
        w->person = 3;
        w->cases = 0x02;
        w->tense = 2;
    }
    // On records that already hold values, er_set_vgram replaces gender and cases but keeps tense
    // 2. re_set_vgram keeps gender and cases but sets tense 1. Both keep person 3 over the
    // record's 1.
    er_set_vgram(set_er.get(), &g);
    re_set_vgram(set_re.get(), &g);
    EXPECT_EQ(set_er->gender, 2);
    EXPECT_EQ(set_er->cases, 0x08);
    EXPECT_EQ(set_er->tense, 2) << "bit 8 gives tense 1 only when it is 0";
    EXPECT_EQ(set_re->gender, 1);
    EXPECT_EQ(set_re->cases, 0x02);
    EXPECT_EQ(set_re->tense, 1);
    EXPECT_EQ(set_er->person, 3);
    EXPECT_EQ(set_re->person, 3);
}

// ---- readers ----

TEST(WordGrammarReaders, EnglishThenRussianAfterBar) {
    char text[] = "[S|F]rest";
    Word w = make('N', "dog");
    // Kind 3 reads the English codes, then the Russian codes after '|', and returns just past ']'.
    // 'S' sets the English w32 bit 31 and number 0, and 'F' sets the Russian w4 bit 1.
    char* end = er_get_wgram(3, text, w.get(), 'N');
    EXPECT_STREQ(end, "rest");
    EXPECT_EQ(w->cat_en, 'N');
    EXPECT_EQ(w->cat_ru, 'N');
    EXPECT_EQ(w->gram_en.w32, bit(31));
    EXPECT_EQ(w->gram_ru.w4, bit(1));
    EXPECT_EQ(w->number, 0);

    // Kind 1 stops at the bar and leaves the Russian record alone.
    char text1[] = "[S|F]rest";
    Word w1 = make('N', "dog");
    EXPECT_STREQ(er_get_wgram(1, text1, w1.get(), 'N'), "|F]rest");
    EXPECT_EQ(w1->gram_ru.w4, 0u);

    char text2[] = "[S]";
    // For "[S]", both of these calls consume nothing and return the text pointer itself.
    EXPECT_EQ(er_get_wgram(2, text2, w1.get(), 'N'), text2);
    EXPECT_EQ(re_get_wgram(3, text2, w1.get(), 'N'), text2);
}

TEST(WordGrammarReaders, RussianReaderDerivesAttributes) {
    char text[] = "V\x82]x";  // no leading bracket: Russian verb, case В
    Word v = make('V', "go");
    // Kind 0 reads Russian codes with no bracket: 'V' sets cat_ru, the case byte gives cases 0x08,
    // and the result points past ']'.
    char* end = er_get_wgram(0, text, v.get(), 'V');
    EXPECT_STREQ(end, "x");
    EXPECT_EQ(v->cat_ru, 'V');
    EXPECT_EQ(v->cases, 0x08);

    // '%' ends the codes of a string: it comes after the bar's second string.
    char both[] = "[MP|S%H]tail";
    Word n = make('N', "dom");
    // Both strings around the bar are read, and the pointer lands past ']' at "tail".
    EXPECT_STREQ(re_get_wgram(2, both, n.get(), 'N'), "tail");
    EXPECT_EQ(n->gender, 1);
    EXPECT_EQ(n->number, 1);
    EXPECT_EQ(n->person, 3);
    EXPECT_EQ(n->sem, 0x10u);
    EXPECT_EQ(n->gram_en.w32, bit(31));

    char link[] = "[&K2N]";
    Word l = make('N', "dom");
    // '&' is followed by two characters that fill link[0] and link[1].
    re_get_wgram(1, link, l.get(), 'N');
    EXPECT_EQ(l->link[0], 'K');
    EXPECT_EQ(l->link[1], '2');
}

TEST(WordGrammarReaders, GtReadersByClass) {
    char cases[] = "\x82\x92rest";  // ВТ
    Word p = make('P', "with");
    // For a preposition, the leading case letters are read and the pointer moves past them: two
    // letters here, giving cases 16.
    EXPECT_EQ(er_get_rgram_gt(cases, p.get()), cases + 2);
    EXPECT_EQ(p->cases, 16);

    char plain[] = "text";
    Word s = make('S', "it");
    // Text with neither case letters nor a bracket is returned as it is. 'S' still gets person 3,
    // and 'n' gets number 1 and class 'N', while 'A' gets nothing.
    EXPECT_EQ(er_get_rgram_gt(plain, s.get()), plain);
    EXPECT_EQ(s->person, 3);
    Word n = make('n', "dogs");
    er_get_rgram_gt(plain, n.get());
    EXPECT_EQ(n->number, 1);
    EXPECT_EQ(n->cat, 'N');
    Word other = make('A', "x");
    EXPECT_EQ(er_get_rgram_gt(plain, other.get()), plain);
    EXPECT_EQ(other->person, 0);

    char bracket[] = "[F]z";
    Word f = make('N', "x");
    // A bracket sends the codes to the Russian record, so 'F' sets w4 bit 1 as it does through
    // er_get_wgram.
    EXPECT_STREQ(er_get_rgram_gt(bracket, f.get()), "z");
    EXPECT_EQ(f->gram_ru.w4, bit(1));

    char en[] = "[P]z";
    Word e = make('N', "x");
    // re_get_egram_gt reads English codes, and 'P' here turns the class into 'n'.
    EXPECT_STREQ(re_get_egram_gt(en, e.get()), "z");
    EXPECT_EQ(e->cat, 'n');
    Word es = make('S', "x");
    EXPECT_EQ(re_get_egram_gt(plain, es.get()), plain);
    EXPECT_EQ(es->person, 3);
}

// ---- text helpers ----

TEST(TextHelpers, GetNextPart) {
    const struct {
        const char* text;
        size_t stop;
    } cases[] = {
        {"big house", 3}, {"big#x", 3},    {"bigHouse", 3}, {"big\x80x", 3}, {"big", 3},
        {"a{B C}d e", 7}, {"a[B C]dX", 7}, {"a{B C", 5},    {"", 0},         {"Nbig", 0},
    };
    for (const auto& c : cases) {
        char buf[32];
        std::strcpy(buf, c.text);
        // GetNextPart returns the end of the first word: at a blank, '#', a capital, a byte of
        // 0x80 or above, or the NUL. A {…} or […] group is skipped whole ("a{B C}d e" stops at 7),
        // an unclosed '{' runs to the end, and a leading capital stops at once.
        EXPECT_EQ(static_cast<size_t>(GetNextPart(buf) - buf), c.stop) << c.text;
    }
}

TEST(TextHelpers, GetInf) {
    const struct {
        const char* text;
        long stop;  // -1: null (the text ended)
        const char* inf;
    } cases[] = {
        {"[MS]rest", 3, "[MS"}, {"[VC:\x90]", 2, "[V"}, {"[N%H]", 2, "[N"}, {"[N\\x", 2, "[N"},
        {"[MS", -1, "[MS"},     {"]]", 1, "]"},  // the first character is never a stop
        {"", -1, ""},
    };
    for (const auto& c : cases) {
        char buf[32];
        std::strcpy(buf, c.text);
        Word w = make('N', "x");
        w->inf = static_cast<char*>(std::malloc(4));  // an older copy, released
        std::strcpy(w->inf, "old");
        // GetInf copies the text up to its first stop into a new w->inf and returns the stop, or
        // null when the text ends first. The stops seen here are ']', 'C', '%' and '\'.
        char* stop = GetInf(buf, w.get());
        if (c.stop < 0)
            EXPECT_EQ(stop, nullptr) << c.text;
        else
            EXPECT_EQ(stop, buf + c.stop) << c.text;
        ASSERT_NE(w->inf, nullptr);
        EXPECT_STREQ(w->inf, c.inf);
        EXPECT_STREQ(buf, c.text) << "the text is left as it was";
    }
}

TEST(TextHelpers, GetExtSyn) {
    const struct {
        const char* text;
        long ret;  // offset of the returned position
        const char* syn;
    } cases[] = {
        {"abcdefg[x]", 0, "V"},  // 7 letters: dropped
        {"abc def", 4, "Vabc"},  // after one blank
        {"abc  def", 4, "Vabc"}, {"abcdef[x]", 6, "Vabcdef"},
        {"ab[x]", 2, "Vab"},     {"ab\xA0x", 2, "Vab"},  // stops at a small Russian letter
        {"aBW", 0, "Vold"},                              // 'W' third: untouched
        {"aWW", 3, "VaWW"},      {"", 0, "V"},
        {"a=b", 1, "Va"},
    };
    for (const auto& c : cases) {
        char buf[32];
        std::strcpy(buf, c.text);
        Word w = make('V', "x");
        std::strcpy(w->syn, "Vold");
        // syn is rebuilt as 'V' plus the word at the start of the text, at most six letters. The
        // return is the position after that word and at most one blank, or the start when nothing
        // was taken ("" and the 7-letter word both give "V" and 0).
        EXPECT_EQ(GetExtSyn(buf, w.get()) - buf, c.ret) << c.text;
        EXPECT_STREQ(w->syn, c.syn) << c.text;
    }
}

TEST(TextHelpers, XvSynAndGetEqu) {
    // Verb-like class letters in either case map to 'V', and the other letters map to themselves.
    for (const char* p = "EGVZegv"; *p; ++p) EXPECT_EQ(xv_syn(*p), 'V') << *p;
    for (const char* p = "NAFhzX"; *p; ++p) EXPECT_EQ(xv_syn(*p), *p) << *p;

    const struct {
        const char* text;
        const char* key;
        long pos;  // -1: null
    } cases[] = {
        {"aa N.house V.go", "V.", 12},
        {"xyz(n)abc", "(n)", 4},
        {"abc def Ghi", "Q.", 8},  // stops at an upper-case letter
        {"abc {Ghi} [Jk] q.x", "q.", 16},
        {"{Q", "q.", -1},
        {"abc de\x8D"
         "f",
         "z", 6},  // upper-case Russian letter
        {"abc", "z", -1},
        {"abc", "", -1},
    };
    for (const auto& c : cases) {
        char buf[32];
        std::strcpy(buf, c.text);
        // When the key is found, the pointer is one past its first character ("(n)" at 3 gives 4,
        // "V." at 11 gives 12). The other rows show where the search stops without a match, and
        // that it returns null when the text ends first or the key is empty.
        char* r = get_equ(buf, c.key);
        if (c.pos < 0)
            EXPECT_EQ(r, nullptr) << c.text;
        else
            EXPECT_EQ(r, buf + c.pos) << c.text;
    }
}

}  // namespace
