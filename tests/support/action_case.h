// Runs one coded action of a rule table on a small sentence and checks the
// classes of the queue, the class string and chosen fields afterwards;
// optionally the rule flags set, the parser's word count and the standard
// output too.  Either program's tests use it with their own rule set.
//
// Field lists are blank-separated "k.field=value" items, k being the queue
// position (0 is the start bracket).  Fields: cat, cat0, group_cat, mark,
// spacing, pmark, role, number, person, tense, gender, cases, tf, m_code,
// v_flag, h_flag, state, after_bracket (a single non-digit character or a
// number), fN (rule-flag position N, as in_word::rule_flag), r3
// (rule_flags3[0]), sem, w0 .. w40 (numbers, 0x allowed), tran, pretext,
// text (texts; '_' stands for a blank).
//
// Flag lists name every watched flag set afterwards, as "k.fN" (queue
// position k, rule-flag position N) or "k.x0" (rule_flags3[0]); a watched
// flag set on a word the list does not name fails the case.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "parser/rule_walk.h"
#include "tests/parser/parser_rig.h"
#include "tests/support/sentence.h"

namespace actiontest {

// Short names of the steps an action ends with, for the case tables:
// `using namespace actiontest::endings;`.
namespace endings {
inline constexpr WalkStep::Kind kAfter = WalkStep::kResume;
inline constexpr WalkStep::Kind kTemplate = WalkStep::kApplyTemplate;
inline constexpr WalkStep::Kind kNext = WalkStep::kNextStart;
inline constexpr WalkStep::Kind kSkip = WalkStep::kSkipOne;
inline constexpr WalkStep::Kind kEnd = WalkStep::kEndWalk;
inline constexpr WalkStep::Kind kLeave = WalkStep::kLeavePass;
}  // namespace endings

struct ActionCase {
    const char* what;
    int code;
    const char* words;   // compact sentence, between the brackets
    int s, e;            // the match
    const char* setup;   // fields written once the array is built
    const char* queue;   // class letters of the queue afterwards
    const char* array;   // the class string afterwards
    const char* fields;  // fields checked afterwards
    WalkStep::Kind ending;
    int16_t terminator = '.';
};

// The case in test listings: its code and what it shows.
inline void PrintTo(const ActionCase& c, std::ostream* os) {
    *os << "code " << c.code << ": " << c.what;
}

inline std::string blanks(std::string v) {
    for (char& c : v)
        if (c == '_') c = ' ';
    return v;
}

inline bool is_text_field(const std::string& f) {
    return f == "tran" || f == "pretext" || f == "text";
}

inline uint32_t* gram_field(in_word& w, const std::string& f) {
    if (f.size() < 2 || f[0] != 'w') return nullptr;
    const int place = std::atoi(f.c_str() + 1);
    if (place < 0 || place > 40 || place % 4 != 0) return nullptr;
    return fwtest::gram_word(w.gram_en, place);
}

inline uint8_t* byte_field(in_word& w, const std::string& f) {
    if (f == "cat") return &w.cat;
    if (f == "cat0") return &w.cat0;
    if (f == "group_cat") return &w.group_cat;
    if (f == "mark") return &w.mark;
    if (f == "spacing") return &w.spacing;
    if (f == "pmark") return &w.pmark;
    if (f == "role") return &w.role;
    if (f == "number") return &w.number;
    if (f == "person") return &w.person;
    if (f == "tense") return &w.tense;
    if (f == "gender") return &w.gender;
    if (f == "cases") return &w.cases;
    if (f == "tf") return &w.tf;
    if (f == "m_code") return &w.m_code;
    if (f == "v_flag") return &w.v_flag;
    if (f == "h_flag") return &w.h_flag;
    if (f == "state") return &w.state;
    if (f == "after_bracket") return &w.after_bracket;
    if (f == "meaning_only") return &w.meaning_only;
    return nullptr;
}

// "fN": the byte at rule-flag position N (null for a position no byte
// holds); "r3": rule_flags3[0].
inline uint8_t* flag_field(in_word& w, const std::string& f) {
    if (f == "r3") return &w.rule_flags3[0];
    if (f.size() > 1 && f[0] == 'f' && std::isdigit(static_cast<unsigned char>(f[1])))
        return w.rule_flag(std::atoi(f.c_str() + 1));
    return nullptr;
}

inline uint32_t value_of(const std::string& v) {
    if (v.size() == 1 && !(v[0] >= '0' && v[0] <= '9')) return static_cast<unsigned char>(v[0]);
    return static_cast<uint32_t>(std::strtoul(v.c_str(), nullptr, 0));
}

struct Item {
    int k;
    std::string field, value;
};

inline std::vector<Item> items(const char* list) {
    std::vector<Item> out;
    std::istringstream in(list != nullptr ? list : "");
    std::string tok;
    while (in >> tok) {
        const size_t dot = tok.find('.'), eq = tok.find('=');
        if (dot == std::string::npos || eq == std::string::npos || eq < dot) {
            ADD_FAILURE() << "bad field item " << tok;
            continue;
        }
        out.push_back(
            {std::atoi(tok.c_str()), tok.substr(dot + 1, eq - dot - 1), tok.substr(eq + 1)});
    }
    return out;
}

inline void write_fields(fwtest::Sentence& s, const char* list) {
    for (const Item& it : items(list)) {
        in_word* w = s.at(it.k);
        ASSERT_NE(w, nullptr) << it.k;
        if (it.field == "tran") {
            std::snprintf(w->tranbuf, sizeof w->tranbuf, "%s", blanks(it.value).c_str());
            w->tran = w->tranbuf;
        } else if (it.field == "pretext") {
            std::snprintf(w->pretext, sizeof w->pretext, "%s", blanks(it.value).c_str());
        } else if (it.field == "sem") {
            w->sem = value_of(it.value);
        } else if (uint32_t* g = gram_field(*w, it.field)) {
            *g = value_of(it.value);
        } else if (uint8_t* b = byte_field(*w, it.field)) {
            *b = static_cast<uint8_t>(value_of(it.value));
        } else if (uint8_t* f = flag_field(*w, it.field)) {
            *f = static_cast<uint8_t>(value_of(it.value));
        } else {
            ADD_FAILURE() << "unknown field " << it.field;
        }
    }
}

inline void check_fields(fwtest::Sentence& s, const char* list) {
    for (const Item& it : items(list)) {
        in_word* w = s.at(it.k);
        ASSERT_NE(w, nullptr) << it.k;
        const std::string where = std::to_string(it.k) + "." + it.field;
        if (it.field == "tran") {
            EXPECT_EQ(std::string(w->tran != nullptr ? w->tran : ""), blanks(it.value)) << where;
        } else if (it.field == "pretext") {
            EXPECT_EQ(std::string(w->pretext), blanks(it.value)) << where;
        } else if (it.field == "text") {
            EXPECT_EQ(std::string(w->text), blanks(it.value)) << where;
        } else if (it.field == "sem") {
            EXPECT_EQ(w->sem, value_of(it.value)) << where;
        } else if (uint32_t* g = gram_field(*w, it.field)) {
            EXPECT_EQ(*g, value_of(it.value)) << where;
        } else if (uint8_t* b = byte_field(*w, it.field)) {
            EXPECT_EQ(*b, value_of(it.value)) << where;
        } else if (uint8_t* f = flag_field(*w, it.field)) {
            EXPECT_EQ(*f, value_of(it.value)) << where;
        } else {
            ADD_FAILURE() << "unknown field " << it.field;
        }
    }
}

// The rule flags a run watches: the listed rule-flag positions of every
// word, and rule_flags3[0] when `third` is set.
struct FlagWatch {
    std::vector<int> positions;
    bool third = false;
};

inline FlagWatch flag_range(int first, int last, bool third = false) {
    FlagWatch w{{}, third};
    for (int f = first; f <= last; ++f) w.positions.push_back(f);
    return w;
}

inline std::set<std::string> flags_now(fwtest::Sentence& s, const FlagWatch& watch) {
    std::set<std::string> out;
    for (int k = 0; k < s.size(); ++k) {
        in_word* w = s.at(k);
        for (int f : watch.positions)
            if (*w->rule_flag(f) != 0) out.insert(std::to_string(k) + ".f" + std::to_string(f));
        if (watch.third && w->rule_flags3[0] != 0) out.insert(std::to_string(k) + ".x0");
    }
    return out;
}

inline std::set<std::string> flag_list(const char* list) {
    std::set<std::string> out;
    std::istringstream in(list != nullptr ? list : "");
    std::string tok;
    while (in >> tok) out.insert(tok);
    return out;
}

inline std::string joined(const std::set<std::string>& v) {
    std::string out;
    for (const std::string& x : v) out += (out.empty() ? "" : " ") + x;
    return out;
}

// What a run checks beyond the case's queue, class string, fields and ending.
struct Extra {
    const FlagWatch* watch = nullptr;  // flags watched; `flags` lists those set afterwards
    const char* flags = "";
    bool brackets = true;       // the sentence between its '*' brackets
    bool word_count = false;    // the parser's word count is the class string's length
    const char* out = nullptr;  // standard output expected; null: not captured
};

// The first row of `table` with the case's code whose pattern, tried at the
// case's start over the parser's array as it stands, ends at the case's
// last entry; null when no row gives that match.
inline const ParseRule* matching_row(CParser& p, const RuleTable& table, const ActionCase& c) {
    for (const ParseRule* r = table.rules; r != nullptr && r->pattern != nullptr; ++r) {
        if (r->op != c.code) continue;
        const int16_t e =
            p.MatchPattern(p.words, p.classes, static_cast<int16_t>(c.s), p.word_count, r->pattern);
        if (e != 0 && e == c.e) return r;
    }
    return nullptr;
}

// What the walk of a case's row saw: the action the row's code runs, and
// the match and step of its first call.
struct WalkRecord {
    CodedAction action = nullptr;
    int calls = 0;
    RuleMatch first{0, 0, nullptr};
    WalkStep step;
};

inline WalkRecord& walk_record() {
    static WalkRecord r;
    return r;
}

// Stands in for the row's action in the walk: runs it and notes its first
// call.
inline WalkStep recorded_action(CParser& parser, const RuleMatch& match) {
    WalkRecord& r = walk_record();
    const WalkStep step = r.action(parser, match);
    if (r.calls++ == 0) {
        r.first = match;
        r.step = step;
    }
    return step;
}

// Runs the case's code from `table` on an ungrouped sentence (each word its
// own entry): the walk of the table's row that gives the case's match, so
// that the walk itself finds the match, runs the action and goes on as the
// action's step says.
inline void run_action_case(const ActionCase& c, const RuleTable& table, const Extra& x) {
    SCOPED_TRACE(std::string("code ") + std::to_string(c.code) + ": " + c.what);
    const CodedAction action = FindCodedAction(table, static_cast<uint8_t>(c.code));
    ASSERT_NE(action, nullptr);
    fwtest::Sentence s(c.words, x.brackets);
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    rig.parser.terminator = c.terminator;
    write_fields(s, c.setup);
    // The case's match must be one that a row of the table with the code
    // gives at the case's start; the walk of that row runs the action.
    const ParseRule* row = matching_row(rig.parser, table, c);
    ASSERT_NE(row, nullptr) << "no row with code " << c.code << " gives the match " << c.s << ".."
                            << c.e << " on this sentence";
    if (x.out != nullptr) testing::internal::CaptureStdout();
    const ParseRule rules[] = {*row, {nullptr, nullptr, 0}};
    const CodedActionEntry entry{static_cast<uint8_t>(c.code), &recorded_action};
    walk_record() = WalkRecord{action, 0, {0, 0, nullptr}, {}};
    WalkRuleTable(rig.parser, RuleTable{rules, std::span(&entry, 1)}, 0);
    const WalkRecord& r = walk_record();
    EXPECT_GT(r.calls, 0) << "the walk of the row never ran the action";
    EXPECT_EQ(std::to_string(r.first.start) + ".." + std::to_string(r.first.end),
              std::to_string(c.s) + ".." + std::to_string(c.e))
        << "the walk of the row first matches elsewhere";
    const WalkStep step = r.step;
    if (x.out != nullptr) {
        EXPECT_EQ(testing::internal::GetCapturedStdout(), x.out);
    }
    EXPECT_EQ(s.classes(), c.queue);
    EXPECT_EQ(rig.classes(), c.array);
    if (x.word_count) {
        EXPECT_EQ(rig.parser.word_count, static_cast<int16_t>(rig.classes().size()));
    }
    check_fields(s, c.fields);
    if (x.watch != nullptr) {
        EXPECT_EQ(joined(flags_now(s, *x.watch)), joined(flag_list(x.flags)));
    }
    EXPECT_EQ(step.kind, c.ending);
}

}  // namespace actiontest
