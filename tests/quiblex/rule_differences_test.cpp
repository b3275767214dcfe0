// Where the two programs' table A data part ways: the same word through
// quiblexw's action and through morvelw's table (its data is header-only, so
// this program's test reads it without linking morvelw's rule set).  Each
// case states both results, so a change on either side shows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "rules/morvel/contraction_table.h"
#include "rules/morvel/phrasal_verb_table.h"
#include "tests/quiblex/action_case.h"

namespace {

bool one_of(const char* list, const std::string& word) {
    std::string alt;
    for (const char* c = list;; ++c) {
        if (*c == '|' || *c == '\0') {
            if (alt == word) return true;
            alt.clear();
            if (*c == '\0') return false;
        } else {
            alt += *c;
        }
    }
}

// The texts morvelw's contraction table inserts after `form` (lower case),
// nearest the word first.
std::vector<std::string> morvel_inserts(const std::string& form, bool f176, bool f177) {
    using C = morvel::ContractionCond;
    std::vector<std::string> out;
    for (const morvel::ContractionRow& r : morvel::contraction_rows) {
        if (form != r.form) continue;
        bool holds = false;
        switch (r.cond) {
            case C::kAlways:
                holds = true;
                break;
            case C::kNotF15:
                holds = !f176;
                break;
            case C::kF15:
                holds = f176;
                break;
            case C::kNotF16:
                holds = !f177;
                break;
            case C::kF16:
                holds = f177;
                break;
            case C::kF15NotF16:
                holds = f176 && !f177;
                break;
            case C::kNeither:
                holds = !f176 && !f177;
                break;
        }
        if (holds) out.insert(out.begin(), r.inserted);
    }
    return out;
}

// The texts quiblexw's code 30 inserts after the word, nearest first.
std::vector<std::string> quiblex_inserts(const std::string& form, bool f176, bool f177) {
    std::string flags;
    if (f176) flags += "f176";
    if (f177) flags += std::string(flags.empty() ? "" : ",") + "f177";
    fwtest::Sentence s("R:" + form + "=x" + (flags.empty() ? "" : "{" + flags + "}"));
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    const ParseRule rule{"", nullptr, 30};
    const CodedAction a = qtest::action_of(30);
    if (a == nullptr) return {};
    a(rig.parser, RuleMatch{1, 1, &rule});
    std::vector<std::string> out;
    for (int k = 2; k + 1 < s.size(); ++k) out.push_back(s.at(k)->tran);
    return out;
}

TEST(QuiblexRuleDifferences, ContractionsSplitAsEachProgramSays) {
    struct DiffCase {
        const char* form;
        bool f176, f177;
        std::vector<std::string> quiblex, morvel;
    } cases[] = {
        {"where're", false, false, {"is"}, {"are"}},
        {"who're", false, false, {"is"}, {"are"}},
        // the same in both
        {"it's", false, false, {"is"}, {"is"}},
        {"she's", false, false, {"is"}, {"is"}},
        {"he's", false, false, {"is"}, {"is"}},
        {"it's", true, false, {"has"}, {"has"}},
        {"won't", false, false, {"not"}, {"not"}},
    };
    for (const DiffCase& c : cases) {
        SCOPED_TRACE(std::string(c.form) + (c.f176 ? " f176" : "") + (c.f177 ? " f177" : ""));
        EXPECT_EQ(quiblex_inserts(c.form, c.f176, c.f177), c.quiblex);
        EXPECT_EQ(morvel_inserts(c.form, c.f176, c.f177), c.morvel);
    }
}

// Code 6 on "<verb> the thing <particle>": the verb's w8 in quiblexw, and
// whether any row of morvelw's code 6 table takes the pair.
TEST(QuiblexRuleDifferences, PhrasalVerbFormsEachProgramLists) {
    struct DiffCase {
        const char* verb;
        const char* particle;
        uint32_t quiblex_w8;
        bool morvel_has_row;
    } cases[] = {
        {"passes", "on", 0x8000, false},  // only quiblexw lists "passes"
        {"bumps", "off", 0, false},       // a w12 bit in quiblexw
        {"passed", "on", 0x8000, true},
    };
    for (const DiffCase& c : cases) {
        SCOPED_TRACE(std::string(c.verb) + " " + c.particle);
        fwtest::Sentence s(std::string("V:") + c.verb + " T:the N:thing P:" + c.particle);
        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        const ParseRule rule{"", nullptr, 6};
        const CodedAction a = qtest::action_of(6);
        ASSERT_NE(a, nullptr);
        a(rig.parser, RuleMatch{1, 4, &rule});
        EXPECT_EQ(s.at(1)->gram_en.w8, c.quiblex_w8);
        EXPECT_EQ(s.size(), 5);  // the particle is gone
        bool morvel = false;
        for (const morvel::PhrasalVerbRow& r : morvel::phrasal_verb_rows)
            morvel = morvel || (one_of(r.last, c.particle) && one_of(r.forms, c.verb));
        EXPECT_EQ(morvel, c.morvel_has_row);
    }
}

}  // namespace
