// Runs one coded action of quiblexw's table A on a small sentence and checks
// the queue, the class string and chosen fields afterwards.
//
// Field lists are blank-separated "k.field=value" items, k being the queue
// position (0 is the start bracket).  Fields: cat, cat0, mark, pmark, role,
// number, person, tense, cases, tf, h_flag, state, after_bracket, f176,
// f177 (single non-digit characters or numbers, 0x allowed), sem, w0 .. w40,
// and the texts tran, pretext, text ('_' stands for a blank).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "parser/rule_walk.h"
#include "rules/quiblex/actions.h"
#include "tests/parser/parser_rig.h"
#include "tests/support/sentence.h"

namespace qtest {

inline std::string blanks(std::string v) {
    for (char& c : v)
        if (c == '_') c = ' ';
    return v;
}

inline uint8_t* byte_field(in_word& w, const std::string& f) {
    if (f == "cat") return &w.cat;
    if (f == "cat0") return &w.cat0;
    if (f == "mark") return &w.mark;
    if (f == "pmark") return &w.pmark;
    if (f == "role") return &w.role;
    if (f == "number") return &w.number;
    if (f == "person") return &w.person;
    if (f == "tense") return &w.tense;
    if (f == "cases") return &w.cases;
    if (f == "tf") return &w.tf;
    if (f == "h_flag") return &w.h_flag;
    if (f == "state") return &w.state;
    if (f == "after_bracket") return &w.after_bracket;
    if (f == "f176") return &w.rule_flag_176();
    if (f == "f177") return &w.rule_flag_177();
    return nullptr;
}

inline uint32_t* gram_field(in_word& w, const std::string& f) {
    if (f.size() < 2 || f[0] != 'w') return nullptr;
    const int place = std::atoi(f.c_str() + 1);
    if (place < 0 || place > 40 || place % 4 != 0) return nullptr;
    return fwtest::gram_word(w.gram_en, place);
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
        } else {
            ADD_FAILURE() << "unknown field " << it.field;
        }
    }
}

struct Case {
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

// The action of `code` in quiblexw's table A map (a pending code fails).
inline CodedAction action_of(int code) {
    const CodedAction a =
        FindCodedAction(quiblex::quiblex_rule_set().word_classes, static_cast<uint8_t>(code));
    EXPECT_NE(a, nullptr) << code;
    EXPECT_NE(a, &quiblex::pending_action) << code;
    return a;
}

inline void run(const Case& c) {
    SCOPED_TRACE(std::string("code ") + std::to_string(c.code) + ": " + c.what);
    const CodedAction action = action_of(c.code);
    if (action == nullptr) return;
    fwtest::Sentence s(c.words);
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    rig.parser.terminator = c.terminator;
    write_fields(s, c.setup);
    const ParseRule rule{"", nullptr, static_cast<uint8_t>(c.code)};
    const WalkStep step =
        action(rig.parser, RuleMatch{static_cast<int16_t>(c.s), static_cast<int16_t>(c.e), &rule});
    EXPECT_EQ(s.classes(), c.queue);
    EXPECT_EQ(rig.classes(), c.array);
    EXPECT_EQ(rig.parser.word_count, static_cast<int16_t>(rig.classes().size()));
    check_fields(s, c.fields);
    EXPECT_EQ(step.kind, c.ending);
}

}  // namespace qtest
