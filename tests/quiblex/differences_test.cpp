// The few places, beyond its rule pass and word forms, where quiblexw
// behaves unlike morvelw: the English banner, the adjective-group grammar
// letters 'N' and 'R', and the variant's choices for the grammar passes and
// the output file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/message_tables.inc"
#include "app/messages.h"
#include "app/program_variant.h"
#include "parser/grammar_tables.h"
#include "rules/quiblex/forms.h"
#include "tests/parser/grammar_pass_rig.h"
#include "words/gram.h"
#include "words/gramwrite.h"

namespace {

TEST(QuiblexDifferences, EnglishBannerNamesThisProgram) {
    const std::string first = "QUIBLEX, English Natural Language Parser, Version 3.0\n";
    for (const char* banner :
         {ui_message(kUiBanner, false), ui_messages_en[kUiBanner], english_banner()}) {
        ASSERT_NE(banner, nullptr);
        const std::string b = banner;
        EXPECT_EQ(b.substr(0, first.size()), first);
        // A second line of its own follows.
        ASSERT_GT(b.size(), first.size() + 1) << b;
        EXPECT_EQ(b.back(), '\n');
    }
}

TEST(QuiblexDifferences, RussianBannerIsTheCommonOne) {
    for (const char* banner : {ui_message(kUiBanner, true), ui_messages_ru[kUiBanner]}) {
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(std::string(banner).rfind(FW_BANNER_RU_LINE1 "\n", 0), 0u) << banner;
        EXPECT_EQ(std::strstr(banner, "QUIBLEX"), nullptr);
    }
}

TEST(QuiblexDifferences, ProgramName) { EXPECT_STREQ(program_variant().program_name, "quiblexw"); }

// Read with the program's own letter set (the overload without a set).
TEST(QuiblexDifferences, AdjectiveGroupReadsNButNotR) {
    struct Case {
        unsigned char cat;
        const char* code;
        uint32_t w16, w32;
    } cases[] = {
        {'A', "N]", 0, 0x200},
        {'D', "N]", 0, 0x200},
        {'a', "N]", 0, 0x200},
        {'d', "N]", 0, 0x200},
        {'i', "N]", 0, 0x200},
        {0xAD, "N]", 0, 0x200},
        {'A', "R]", 0, 0},
        {'d', "R]", 0, 0},
        // Other groups read 'N' as before: the noun group's proper-name bit.
        {'N', "N]", 0x400, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.cat) << " " << c.code);
        GramRecord rec{};
        get_rgramc(c.code, nullptr, &rec, nullptr, c.cat, nullptr);
        EXPECT_EQ(rec.w16, c.w16);
        EXPECT_EQ(rec.w32, c.w32);
        for (int i = 0; i < 11; ++i) {
            if (i == 4 || i == 8) continue;
            EXPECT_EQ(gram_word_at(rec, i), 0u) << "word " << i;
        }
    }
}

TEST(QuiblexDifferences, AdjectiveGroupWritesNeitherRNorN) {
    GramRecord rec{};
    rec.w16 = 0x8000;
    rec.w32 = 0x200;
    char out[kGramCodeMax] = {};
    set_crgram('A', &rec, nullptr, out);
    EXPECT_EQ(std::strchr(out, 'R'), nullptr) << out;
    EXPECT_EQ(std::strchr(out, 'N'), nullptr) << out;
    // The other program's set writes 'R' for the same record.
    char other[kGramCodeMax] = {};
    set_crgram('A', &rec, nullptr, other, GramLetterSet::kMorvel);
    EXPECT_NE(std::strchr(other, 'R'), nullptr) << other;
}

TEST(QuiblexDifferences, VariantChoices) {
    const ProgramVariant& v = program_variant();
    EXPECT_TRUE(v.appends_output_txt);
    EXPECT_TRUE(v.grammar_adjective_n);
    EXPECT_TRUE(v.grammar_role_by_sem);
    EXPECT_TRUE(v.grammar_role_w16_bit10);
    EXPECT_EQ(gram_program_letter_set(), GramLetterSet::kQuiblex);
}

// The choices come from the variant's own fields, not from its name: the
// banner shown is the variant's text and the letter set its field.
TEST(QuiblexDifferences, VariantFieldsDecide) {
    const ProgramVariant& v = program_variant();
    EXPECT_EQ(v.gram_letters, GramLetterSet::kQuiblex);
    ASSERT_NE(v.english_banner, nullptr);
    EXPECT_EQ(std::string(v.english_banner)
                  .rfind("QUIBLEX, English Natural Language Parser, Version 3.0\n", 0),
              0u);
    EXPECT_EQ(std::strstr(v.english_banner, "MORVELANT"), nullptr);
    EXPECT_EQ(english_banner(), v.english_banner);
    EXPECT_EQ(ui_message(kUiBanner, false), v.english_banner);
    EXPECT_EQ(ui_messages_en[kUiBanner], v.english_banner);
    EXPECT_EQ(v.inflect_word, &quiblex::quib_inflect_word);
}

// The three grammar-pass rows in which this program decides otherwise, run as
// this program links them.  The other program's results for the same
// sentences are stated beside each case: they show where the two part ways.
TEST(QuiblexDifferences, GrammarPassRowsDecideAsThisProgramDoes) {
    using grammartest::Sentence;
    // First pass, group table, code 43: the adjective-group letter 'N'
    // (w32 bit 9) makes the word 'N'; a translation text with 'N' alone
    // does not (the other program gives "aVNV").
    {
        Sentence s("a:a{w32:0x200} V:v a:b=N V:w");
        EXPECT_EQ(grammartest::run_row(grammar1_group_rules, 16, grammar::pass1_group_actions(), s),
                  "NVaV");
        EXPECT_EQ(s.at(1)->gram_en.w32 & 0x1000u, 0x1000u);
    }
    // First pass, final table, code 45, fourth test: the last word's
    // semantic bit 18 counts, its w12 bit 29 does not (the other program the
    // other way round).
    struct RoleCase {
        const char* sentence;
        unsigned char role;
    } roles[] = {
        {"P:p{w36:0x538000} N:n{s0x40000}", 0x8C},
        {"P:p{w36:0x538000} N:n{w12:0x20000000}", 0},
    };
    for (const RoleCase& r : roles) {
        SCOPED_TRACE(r.sentence);
        Sentence s(r.sentence);
        grammartest::run_row(grammar1_final_rules, 73, grammar::pass1_final_actions(), s);
        EXPECT_EQ(s.at(1)->role, r.role);
    }
    // Third pass, segment table, code 91: the proper-name bit w16 0x400 of
    // the last word also gives it the role 0xAD (not in the other program).
    {
        Sentence s("K:k D:d{w16:0x400}");
        grammartest::run_row(grammar3_segment_rules, 119, grammar::pass3_segment_actions(), s, '.',
                             grammartest::Walk::kSegments);
        EXPECT_EQ(s.at(2)->role, 0xAD);
    }
}

}  // namespace
