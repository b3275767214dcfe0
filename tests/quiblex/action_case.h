// quiblexw's side of the action-case harness (tests/support/action_case.h):
// a case runs one coded action of quiblexw's table A on a small sentence and
// checks the queue, the class string, the parser's word count and chosen
// fields afterwards.
#pragma once

#include <string>

#include "rules/quiblex/actions.h"
#include "tests/support/action_case.h"

namespace qtest {

using Case = actiontest::ActionCase;
using actiontest::check_fields;
using actiontest::Item;
using actiontest::items;
using actiontest::value_of;
using actiontest::write_fields;

// The action of `code` in quiblexw's table A map.
inline CodedAction action_of(int code) {
    const CodedAction a =
        FindCodedAction(quiblex::quiblex_rule_set().word_classes, static_cast<uint8_t>(code));
    EXPECT_NE(a, nullptr) << code;
    return a;
}

// Runs the case; `more` lists further fields to check and `out`, when not
// null, the standard output the action must write ("" for none).
inline void run(const Case& c, const char* more = "", const char* out = nullptr) {
    const std::string fields = std::string(c.fields != nullptr ? c.fields : "") + " " + more;
    Case all = c;
    all.fields = fields.c_str();
    actiontest::Extra x;
    x.word_count = true;
    x.out = out;
    actiontest::run_action_case(all, quiblex::quiblex_rule_set().word_classes, x);
}

}  // namespace qtest
