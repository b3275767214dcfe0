// The rule-reach tool: which rows of a program's rule data act on a text,
// and what the rows that never act wait for.
//
// Each program's tool (reach_morvelw, reach_quiblexw) lists its tables
// (program_tables) and runs the program's own main body over each text with
// a row counter installed (parser/row_counter.h).  A row's needs are what
// its pattern or condition tests, read from the row mechanically; for a row
// that never acted they are weighed against what the words of the text
// carried when the table walks began and against the dictionary's entries.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "parser/parse_rule.h"
#include "rules/common/item_tables.h"

namespace reach {

// A bit of gram_en: `place` is the byte place of its word (0, 4, ..., 40).
struct GramBit {
    uint8_t place;
    uint8_t bit;
    bool operator<(const GramBit& o) const {
        return place != o.place ? place < o.place : bit < o.bit;
    }
    bool operator==(const GramBit& o) const { return place == o.place && bit == o.bit; }
};

// One test a row makes on a word, of the kinds that can wait for something:
// a class, a grammar bit, a text or an ending.  Tests of other kinds (flags,
// numbers, negations) can hold on any word and are left out.
struct Test {
    enum Kind : uint8_t {
        kClass,   // the class is one of `classes`
        kBits,    // every bit of `bits` is set
        kText,    // the text or lemma is one of `texts`
        kEnding,  // the text ends with one of `texts`
        kLabel,   // the translation text holds one of `texts`
        kStem,    // the translation text holds one of `texts` (a stem)
        kRun,     // the class string holds `classes` as a run
    } kind = kClass;
    std::string classes;
    std::vector<GramBit> bits;
    std::vector<std::string> texts;
};

// Something a row waits for: one of its alternatives, each a set of tests
// that must all be possible.  An alternative with no tests is always
// possible.
struct Need {
    std::vector<std::vector<Test>> alts;
};

// What the report says about one row.
struct RowInfo {
    std::string number;  // the row's number as its table gives it
    std::string text;    // the pattern and template, or the condition
    std::vector<Need> needs;
};

// A table of rows that act on words.
struct Table {
    std::string name;            // in the report
    const void* rows = nullptr;  // the address its counter reports
    int count = 0;
    const ParseRule* patterns = nullptr;  // rule tables: their rows
    const int* ids = nullptr;             // the rows' ids, by position; null: named by position
    bool ctrl_a_only = false;             // walked only by the grammar passes
    // The rule tables whose words, as their walks begin, stand for the words
    // this table's rows read (itself for a rule table).
    std::vector<const void*> words_of;
    std::function<RowInfo(int)> row;  // null for a rule table
};

// ---- supplied by each program's tool ----
const char* program_name();
std::vector<Table> program_tables();

// ---- shared ----
// The grammar passes' tables, walked by both programs with Ctrl+A.
std::vector<Table> grammar_tables();
// A rule table of the program: rows read from its patterns, named by their
// ids where `ids` gives them (by position), else by their position.
Table rule_table(std::string name, const ParseRule* rows, int count, bool ctrl_a_only = false,
                 const int* ids = nullptr);
// One table of the rule pass: its rows, their count and their ids.
struct RulePassTable {
    const ParseRule* rows;
    int count;
    const int* ids;
};
// The tables of the rule pass, A, B and C (the program's rows, named by id),
// then the grammar passes' tables.
std::vector<Table> rule_pass_tables(RulePassTable a, RulePassTable b, RulePassTable c);
// A table whose rows an action of table A runs: they read the words as
// tables A and B (`a`, `b`) leave them.
Table run_by_table_a(std::string name, const void* rows, int count, std::function<RowInfo(int)> row,
                     const ParseRule* a, const ParseRule* b);

// Needs from a condition in the notation of the meaning labels and themes
// (rules/morvel/meaning_labels.h).
std::vector<Need> notation_needs(const char* condition);
// Needs from the text of a collocation item (rules/common/item_tables.h):
// the tests it names, each a need of its own where the text joins them with
// "and", alternatives where it joins them with "or".
std::vector<Need> item_needs(const char* text);
// The rows of an item table: each item with its code's gate, and the needs
// of both.
std::function<RowInfo(int)> item_rows(const rulea::CollocationItem* items);
// A need of one test.
Need one(Test t);
Test class_test(std::string classes);
Test bit_test(uint8_t place, uint8_t bit);
Test texts_test(Test::Kind kind, const char* list, char separator = '|');

// Bytes of a pattern or class letters written readably: bytes above 0x7F as
// \xNN.
std::string printable(const std::string& s);

}  // namespace reach
