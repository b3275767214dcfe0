// Runs single rows of the grammar passes' tables over small test sentences.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "parser/grammar_actions.h"
#include "parser/rule_walk.h"
#include "tests/parser/parser_rig.h"

namespace grammartest {

using fwtest::Sentence;

// One case of a table: row `rule` of the table over `sentence`; the classes
// between the two brackets afterwards, and optional checks of other fields.
struct RowCase {
    const char* name;
    int rule;
    const char* sentence;
    const char* classes_after;
    std::function<void(Sentence&)> check = nullptr;
    std::function<void(Sentence&)> prepare = nullptr;
    char terminator = '.';
};

inline std::string inner_classes(QUE** q) {
    std::string all = parsertest::queue_classes(q);
    if (!all.empty() && all.front() == '*') all.erase(0, 1);
    if (!all.empty() && all.back() == '*') all.pop_back();
    return all;
}

enum class Walk { kUsual, kSegments };

// Walks row `index` of `table` alone (its own pattern, template and code)
// with the table's actions, over the sentence.
inline std::string run_row(const ParseRule* table, int index,
                           std::span<const CodedActionEntry> actions, Sentence& s,
                           char terminator = '.', Walk walk = Walk::kUsual) {
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    rig.parser.terminator = terminator;
    const ParseRule one[2] = {table[index], {nullptr, nullptr, 0}};
    const RuleTable t{one, actions};
    if (walk == Walk::kUsual)
        WalkRuleTable(rig.parser, t, 1);
    else
        grammar::walk_segment_table(rig.parser, t);
    return inner_classes(s.queue());
}

inline void run_cases(const ParseRule* table, std::span<const CodedActionEntry> actions,
                      std::span<const RowCase> cases, Walk walk = Walk::kUsual) {
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        Sentence s(c.sentence);
        if (c.prepare) c.prepare(s);
        EXPECT_EQ(run_row(table, c.rule, actions, s, c.terminator, walk), c.classes_after);
        if (c.check) c.check(s);
    }
}

inline std::string tran(Sentence& s, int i) {
    in_word* w = s.at(i);
    return w != nullptr && w->tran != nullptr ? std::string(w->tran) : std::string();
}

}  // namespace grammartest
