// A counter of the rows that act, for the tool that measures how much of
// the rule data a text reaches (tools/reach).
//
// Every table walk and every row list that acts on words reports each row
// that acts: a rule table's row whose pattern matched (its template or its
// coded action runs), an item, feature, theme or label row whose condition
// held.  A table is named by the address of its first row, a row by its
// index in the table.  The programs install no counter: a report costs one
// pointer test per row that acts, nothing per row tried.
#pragma once

class CParser;

namespace rowcount {

class Counter {
  public:
    virtual ~Counter() = default;
    // Row `row` of `table` acted.
    virtual void acted(const void* table, int row) = 0;
    // A walk of the rule table `table` over the parser's words or groups
    // begins (before any of its rows is tried).
    virtual void walk_begins(const void* table, CParser& parser) = 0;
};

// The installed counter, or null.
inline Counter* counter = nullptr;

inline void acted(const void* table, int row) {
    if (counter != nullptr) [[unlikely]]
        counter->acted(table, row);
}

inline void walk_begins(const void* table, CParser& parser) {
    if (counter != nullptr) [[unlikely]]
        counter->walk_begins(table, parser);
}

// The pattern pass between grammar passes 1 and 3 has no table of its own
// (its models come with the dictionary entries): a model that acts is
// reported as row 0 of this one.
inline const char pattern_models = 0;

}  // namespace rowcount
