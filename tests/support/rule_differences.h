// Where the two programs' table A actions part ways on the same sentence,
// and where they agree.  Each case states both programs' results, written
// out; each program's tests run its own column through the walk of its own
// rows (tests/quiblex/rule_differences_test.cpp,
// tests/rules/rule_differences_test.cpp), so a change on either side shows.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "parser/parser.h"
#include "parser/rule_walk.h"
#include "tests/parser/parser_rig.h"
#include "tests/support/sentence.h"

namespace ruledifferences {

// The contraction split (code 30) of one word of class R with the verdict
// flags it carries: the translations of the words inserted after it, nearest
// first.
struct ContractionCase {
    const char* form;
    const char* flags;  // "", "f176", "f177" or "f176,f177"
    std::vector<std::string> quiblex, morvel;
};

inline const ContractionCase kContractions[] = {
    // the same in both ("'re" is "are" in both programs)
    {"where're", "", {"are"}, {"are"}}, {"who're", "", {"are"}, {"are"}},
    {"it's", "", {"is"}, {"is"}},       {"she's", "", {"is"}, {"is"}},
    {"he's", "", {"is"}, {"is"}},       {"it's", "f176", {"has"}, {"has"}},
    {"won't", "", {"not"}, {"not"}},
};

inline void PrintTo(const ContractionCase& c, std::ostream* os) {
    *os << c.form << (c.flags[0] != '\0' ? " " : "") << c.flags;
}

// Code 6 on "<verb> the thing <particle>": the verb's w8 afterwards, and
// whether the particle was folded into the verb (taken out of the sentence).
struct PhrasalCase {
    const char* verb;
    const char* particle;
    uint32_t quiblex_w8;
    bool quiblex_folds;
    uint32_t morvel_w8;
    bool morvel_folds;
};

inline const PhrasalCase kPhrasalVerbs[] = {
    {"passes", "on", 0x8000, true, 0, false},  // only quiblexw lists "passes"
    {"bumps", "off", 0, true, 0, false},       // a w12 bit in quiblexw; no row in morvelw
    {"passed", "on", 0x8000, true, 0x8000, true},
};

inline void PrintTo(const PhrasalCase& c, std::ostream* os) { *os << c.verb << " " << c.particle; }

// Walks the row of `table` with `code` that matches the sentence from entry 1
// to entry `last`, with the table's own map, as the rule pass walks it.
// False when no row with the code gives that match.
inline bool walk_code(const RuleTable& table, uint8_t code, fwtest::Sentence& s, int16_t last) {
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    CParser& p = rig.parser;
    for (const ParseRule* r = table.rules; r->pattern != nullptr; ++r) {
        if (r->op != code ||
            p.MatchPattern(p.words, p.classes, 1, p.word_count, r->pattern) != last)
            continue;
        const ParseRule one[] = {*r, {nullptr, nullptr, 0}};
        WalkRuleTable(p, RuleTable{one, table.actions}, 0);
        return true;
    }
    return false;
}

// The translations of the words code 30 inserts after the contraction,
// nearest first.
inline std::vector<std::string> contraction_inserts(const RuleTable& table_a,
                                                    const ContractionCase& c) {
    const std::string flags = c.flags[0] != '\0' ? std::string("{") + c.flags + "}" : "";
    fwtest::Sentence s(std::string("R:") + c.form + "=x" + flags);
    EXPECT_TRUE(walk_code(table_a, 30, s, 1)) << "no row of code 30 takes the word";
    std::vector<std::string> out;
    for (int k = 2; k + 1 < s.size(); ++k) out.emplace_back(s.at(k)->tran);
    return out;
}

// Runs code 6 over the case's sentence; checks the verb's w8 and whether
// the particle is gone.
inline void expect_phrasal(const RuleTable& table_a, const PhrasalCase& c, uint32_t w8,
                           bool folds) {
    fwtest::Sentence s(std::string("V:") + c.verb + " T:the N:thing P:" + c.particle);
    ASSERT_TRUE(walk_code(table_a, 6, s, 4)) << "no row of code 6 takes the sentence";
    EXPECT_EQ(s.at(1)->gram_en.w8, w8);
    EXPECT_EQ(s.size(), folds ? 5 : 6);
}

}  // namespace ruledifferences
