// The rule walk's indexed search against the plain one (every row tried at
// every start position), on sentences made of the classes, literals and
// labels the table's own patterns test, so that its rows do match.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "parser/compiled_pattern.h"
#include "parser/parser.h"
#include "parser/rule_index.h"
#include "parser/rule_walk.h"
#include "tests/parser/parser_rig.h"

namespace parsertest {

// What the rows of a table test.
struct TableWords {
    std::vector<unsigned char> classes;
    std::vector<std::string> literals;  // texts of literals
    std::vector<std::string> labels;    // with their ')'
};

inline TableWords words_of_table(const ParseRule* rules) {
    std::set<unsigned char> classes;
    std::set<std::string> literals, labels;
    const auto add_set = [&](const CompiledPattern::ClassSet& s) {
        for (size_t c = 1; c < 256; ++c)
            if (s[c]) classes.insert(static_cast<unsigned char>(c));
    };
    for (const ParseRule* r = rules; r->pattern != nullptr; ++r) {
        const CompiledPattern compiled(r->pattern);
        for (const CompiledPattern::Element& e : compiled.elements()) {
            using E = CompiledPattern::Element;
            if (e.kind == E::kClass) classes.insert(e.cls);
            add_set(e.letters);
            add_set(e.succ_letters);
            if (e.kind == E::kLiteral) literals.insert(e.text);
            if (e.kind == E::kLabel) labels.insert(e.text);
            for (size_t k = 0; k < e.alts.items.size(); ++k)
                (e.alts.label[k] ? labels : literals).insert(e.alts.items[k]);
            if (e.succ == E::kSuccLiteral) literals.insert(e.succ_text);
            if (e.succ == E::kSuccLabel) labels.insert(e.succ_text);
            if (e.kind == E::kGap && e.succ == E::kSuccRun)
                for (char c : e.succ_text) classes.insert(static_cast<unsigned char>(c));
        }
    }
    return {{classes.begin(), classes.end()},
            {literals.begin(), literals.end()},
            {labels.begin(), labels.end()}};
}

// Rows and start positions where the two searches of `rules` differ over the
// parser's words as they stand, described; each row is tried from every
// start below the count.
inline std::vector<std::string> search_differences(CParser& p, const ParseRule* rules) {
    std::vector<std::string> out;
    RuleIndex* index = BeginWalk(rules);
    size_t k = 0;
    for (const ParseRule* r = rules; r->pattern != nullptr; ++r, ++k) {
        for (int from = 0; from <= p.word_count; ++from) {
            int s_plain = from, s_index = from;
            const int16_t plain = NextMatch(p, nullptr, k, *r, s_plain, p.word_count);
            const int16_t indexed = NextMatch(p, index, k, *r, s_index, p.word_count);
            if (plain != indexed || s_plain != s_index)
                out.push_back("row " + std::to_string(k) + " `" + r->pattern + "` from " +
                              std::to_string(from) + ": plain " + std::to_string(s_plain) + ".." +
                              std::to_string(plain) + ", indexed " + std::to_string(s_index) +
                              ".." + std::to_string(indexed));
        }
        // A row that is passed over must match nowhere.
        if (index->next_row(p, k) != k) {
            int s = 0;
            if (NextMatch(p, nullptr, k, *r, s, p.word_count) != 0)
                out.push_back("row " + std::to_string(k) + " passed over but matches at " +
                              std::to_string(s));
        }
    }
    return out;
}

// Sentence `seed` of `n` words for a table: classes, texts (in either case)
// and translations drawn from what its rows test, some lemmas, flagged
// nouns, group heads, and records whose class differs from the class string
// (as after a coded action).  Checks both searches on it.
inline void expect_searches_agree(const ParseRule* rules, const TableWords& tw, unsigned seed,
                                  int n) {
    std::mt19937 rnd(seed);
    const auto pick = [&](size_t size) { return static_cast<size_t>(rnd() % size); };
    std::vector<fwtest::WordSpec> words;
    std::vector<std::string> lemmas;
    for (int i = 0; i < n; ++i) {
        const unsigned char c = tw.classes[pick(tw.classes.size())];
        std::string text = "w" + std::to_string(i);
        if (!tw.literals.empty() && rnd() % 3 == 0) {
            text = tw.literals[pick(tw.literals.size())];
            if (rnd() % 4 == 0 && !text.empty()) text[0] = static_cast<char>(std::toupper(text[0]));
        }
        fwtest::WordSpec w = fwtest::W(c, text);
        if (!tw.labels.empty() && rnd() % 4 == 0) w.tran = "x " + tw.labels[pick(tw.labels.size())];
        if (c == 'N' && rnd() % 3 == 0) w.bits(20, 1u << 26);
        words.push_back(w);
        lemmas.push_back(!tw.literals.empty() && rnd() % 5 == 0
                             ? tw.literals[pick(tw.literals.size())]
                             : std::string());
    }
    fwtest::Sentence s(words);
    Rig<CEnglishParser> rig;
    rig.bind(s);
    CParser& p = rig.parser;
    for (int i = 0; i < n && s.at(i + 1) != nullptr; ++i) {
        in_word* w = s.at(i + 1);
        if (!lemmas[i].empty()) w->lemma = strdup(lemmas[i].c_str());
        if (i > 0 && rnd() % 8 == 0) w->head = s.at(i);
        if (rnd() % 6 == 0) w->cat = tw.classes[pick(tw.classes.size())];
    }
    const std::vector<std::string> differences = search_differences(p, rules);
    EXPECT_TRUE(differences.empty())
        << "sentence " << seed << " (" << p.word_count << " entries, classes " << p.classes
        << "): " << differences.size() << " differences, first: " << differences.front();
}

// A table under test, by name.
struct TableCase {
    const char* name;
    const ParseRule* rules;
};

// The case's name in test listings.
inline void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

// Both searches on three sentences of each length, seeds from `seed` on.
inline void expect_table_searches_agree(const ParseRule* rules, std::initializer_list<int> lengths,
                                        unsigned seed) {
    const TableWords tw = words_of_table(rules);
    for (int n : lengths)
        for (int k = 0; k < 3; ++k) expect_searches_agree(rules, tw, seed++, n);
}

}  // namespace parsertest
