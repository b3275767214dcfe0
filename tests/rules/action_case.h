// morvelw's side of the action-case harness (tests/support/action_case.h):
// cases of morvelw's tables with the rule flags they watch, walks of single
// rules of table A, and a parser whose pass skips table A.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "rules/common/rule_pass.h"
#include "rules/morvel/actions.h"
#include "rules/morvel/rule_tables.h"
#include "tests/support/action_case.h"

namespace actiontest {

// Runs the case's code from `table` of morvelw's rule set on an ungrouped
// sentence (each word its own entry).
inline void run_case(const ActionCase& c, const RuleTable& table, const Extra& x = {}) {
    run_action_case(c, table, x);
}

// A table A case that also lists the flags of rule_flags2[15] to [17]
// (positions 176 to 178) set afterwards.  The parser's terminator stays 0.
struct FlagCase {
    const char* what;
    int code;
    const char* words;  // between the two '*' brackets
    int s, e;
    const char* setup;
    const char* queue;
    const char* array;
    const char* fields;
    const char* flags;
    WalkStep::Kind ending;
};

inline void run(const FlagCase& c) {
    static const FlagWatch watch = flag_range(176, 178);
    run_case({c.what, c.code, c.words, c.s, c.e, c.setup, c.queue, c.array, c.fields, c.ending, 0},
             morvel::morvel_rule_set().word_classes, {&watch, c.flags});
}

// A table A case that lists the flags of rule_flag 33, rule_flags2[15] (176)
// and rule_flags2[16] (177) set afterwards; its setup and brackets may be
// left out.  The parser's terminator stays 0; the parser's word count must
// match the class string.
struct WordCase {
    const char* what;
    int code;
    const char* words;  // compact sentence, between the brackets
    int s, e;           // the match
    const char* queue;  // class letters of the queue afterwards
    const char* array;  // the class string afterwards
    const char* fields;
    const char* flags;
    WalkStep::Kind ending;
    const char* setup = "";  // fields written once the array is built
    bool brackets = true;
};

inline void run(const WordCase& c) {
    static const FlagWatch watch{{33, 176, 177}};
    Extra x{&watch, c.flags};
    x.brackets = c.brackets;
    x.word_count = true;
    run_case({c.what, c.code, c.words, c.s, c.e, c.setup, c.queue, c.array, c.fields, c.ending, 0},
             morvel::morvel_rule_set().word_classes, x);
}

// The first rule of table A with the code, or null.
inline const ParseRule* first_rule_a(uint8_t code) {
    for (int i = 0; i < word_class_rule_count; ++i)
        if (word_class_rules[i].op == code) return &word_class_rules[i];
    return nullptr;
}

// Every rule of table A with one of the codes, in table order, ended by the
// end entry.
inline std::vector<ParseRule> rules_a(std::initializer_list<uint8_t> codes) {
    std::vector<ParseRule> rules;
    for (int k = 0; k < word_class_rule_count; ++k)
        for (uint8_t code : codes)
            if (word_class_rules[k].op == code) rules.push_back(word_class_rules[k]);
    rules.push_back(ParseRule{nullptr, nullptr, 0});
    return rules;
}

// Walks `rules` (ended by the end entry) with morvelw's table A actions over
// an ungrouped sentence and checks the queue's classes afterwards; the class
// string and fields too where given.
inline void walk_a(const ParseRule* rules, const char* words, const char* queue,
                   const char* array = nullptr, const char* fields = nullptr,
                   int16_t terminator = 0) {
    const RuleTable table{rules, morvel::table_a_action_map()};
    fwtest::Sentence s(words);
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    rig.parser.terminator = terminator;
    EXPECT_TRUE(WalkRuleTable(rig.parser, table, 0));
    EXPECT_EQ(s.classes(), queue);
    if (array != nullptr) {
        EXPECT_EQ(rig.classes(), array);
    }
    check_fields(s, fields);
}

// Walks the one rule of table A with code `code` (the n-th such rule) over
// the sentence, as the rule pass does, with the rule set's own actions;
// returns the class string.
inline std::string walk_rule(fwtest::Sentence& s, int code, int nth = 0) {
    const RuleTable& table = morvel::morvel_rule_set().word_classes;
    const ParseRule* rule = table.rules;
    for (; rule->pattern != nullptr; ++rule)
        if (rule->op == code && nth-- == 0) break;
    EXPECT_NE(rule->pattern, nullptr) << code;
    const ParseRule one[2] = {*rule, {nullptr, nullptr, 0}};
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    WalkRuleTable(rig.parser, RuleTable{one, table.actions}, 0);
    return rig.classes();
}

// A parser whose whole pass runs tables B and C only and counts its first
// grammar passes.
class CountingParser : public CEnglishParser {
  public:
    CountingParser() { word_rule_pass = &without_table_a; }
    int16_t GrammarPass1() override {
        ++passes;
        return 0;
    }
    int passes = 0;

    static int32_t without_table_a(CEnglishParser& p) {
        static const ParseRule no_rules[] = {{nullptr, nullptr, 0}};
        const WordRuleSet& full = morvel::morvel_rule_set();
        const WordRuleSet set{{no_rules, {}}, full.word_classes2, full.clause_marks};
        return RunRulePass(p, set);
    }
};

}  // namespace actiontest
