// The matcher, the templates and the walk on text they were not written
// for: every rule of the grammar tables over sample sentences, and patterns
// and templates made of random pattern bytes.  Run under the sanitizers
// these catch any read or write outside the work areas.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "parser/grammar_tables.h"
#include "parser/parser.h"
#include "parser/rule_walk.h"
#include "tests/parser/parser_rig.h"

using fwtest::Sentence;
using parsertest::Rig;

namespace {

const char* const kSentences[] = {
    "T:the A:old N:man V:saw T:a N:dog P:in T:the N:park .",
    "I:he V:said , \" T:the N:sky V:is A:blue \" .",
    "X:does N:it Z:rain D:today ?",
    "[:a <:b ?:_x H:12 ) ?:y >:c ]:d",
};

TEST(Robustness, GrammarTablesWalkOverSampleSentences) {
    const ParseRule* tables[] = {grammar1_rules, grammar1_group_rules, grammar1_final_rules,
                                 grammar3_rules, grammar3_segment_rules};
    for (const char* text : kSentences) {
        for (const ParseRule* table : tables) {
            Sentence s(text);
            Rig<CEnglishParser> rig;
            rig.bind(s);
            EXPECT_TRUE(WalkRuleTable(rig.parser, RuleTable{table, {}}, 1));
            // Every entry is still a record of the sentence, in queue order.
            CParser& p = rig.parser;
            EXPECT_EQ(p.RefreshWords(), s.size()) << text;
            EXPECT_EQ(static_cast<int>(std::string(p.classes).size()), p.word_count);
        }
    }
}

// A small deterministic generator, so that a failure repeats.
struct Lcg {
    uint32_t state;
    uint32_t next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
    size_t below(size_t n) { return next() % n; }
};

TEST(Robustness, RandomPatternsAndTemplatesStayInBounds) {
    const char alphabet[] =
        "NVAT*,[]<>`!~@$_ .?\x89\xA9"
        "abc";
    const size_t letters = sizeof alphabet - 1;
    Lcg rng{12345};
    for (int round = 0; round < 200; ++round) {
        Sentence s("T:the A:a N:abc V:b , [:c ?:x N:n .");
        Rig<CEnglishParser> rig;
        rig.bind(s);
        CParser& p = rig.parser;
        for (int k = 0; k < 50; ++k) {
            std::string pattern;
            const size_t plen = rng.below(k % 10 == 0 ? 900 : 24);
            for (size_t i = 0; i < plen; ++i) pattern += alphabet[rng.below(letters)];
            std::string templ;
            const size_t tlen = rng.below(12);
            for (size_t i = 0; i < tlen; ++i) templ += alphabet[rng.below(letters)];
            for (int start = 0; start < p.word_count; ++start) {
                const int16_t r = p.MatchPattern(p.words, p.classes, static_cast<int16_t>(start),
                                                 p.word_count, pattern.c_str());
                ASSERT_TRUE(r == 0 || (r >= start && r < p.word_count)) << pattern;
                if (r != 0) {
                    p.ApplyTemplate(p.words, p.classes, static_cast<int16_t>(start), r,
                                    pattern.c_str(), templ.c_str());
                    ASSERT_EQ(static_cast<int>(std::string(p.classes).size()) >= start, true);
                }
            }
            // Whatever a template left, a rebuild gives a consistent view.
            p.RefreshWords();
            ASSERT_EQ(p.words[p.word_count], nullptr);
            if (p.word_count < 3) break;
        }
    }
}

}  // namespace
