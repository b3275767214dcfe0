// Runs one table A action of morvelw on a small sentence and checks the
// queue, the class string, chosen fields and the rule flags afterwards.
//
// `fields` uses the items of action_case.h ("2.tran=has 1.w8=0x900").
// `flags` lists every word (queue position) that has one of the watched
// rule-flag positions set afterwards, as "k.fN" items; a watched flag set on
// any word not listed fails the case.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "tests/rules/action_case.h"

namespace wordaction {

// Positions of the rule-flag run these actions set: rule_flags[32] (33),
// rule_flags2[15] (176) and rule_flags2[16] (177).
inline constexpr int kWatchedFlags[] = {33, 176, 177};

struct Case {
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

inline std::set<std::string> flags_now(fwtest::Sentence& s) {
    std::set<std::string> out;
    for (int k = 0; k < s.size(); ++k)
        for (int f : kWatchedFlags)
            if (*s.at(k)->rule_flag(f) != 0) out.insert(std::to_string(k) + ".f" + std::to_string(f));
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

inline void run(const Case& c) {
    SCOPED_TRACE(std::string("code ") + std::to_string(c.code) + ": " + c.what);
    const CodedAction action =
        FindCodedAction(morvel::morvel_rule_set().word_classes, static_cast<uint8_t>(c.code));
    ASSERT_NE(action, nullptr);
    ASSERT_NE(action, &morvel::pending_action);
    fwtest::Sentence s(c.words, c.brackets);
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    actiontest::write_fields(s, c.setup);
    const ParseRule rule{"", nullptr, static_cast<uint8_t>(c.code)};
    const WalkStep step =
        action(rig.parser, RuleMatch{static_cast<int16_t>(c.s), static_cast<int16_t>(c.e), &rule});
    EXPECT_EQ(s.classes(), c.queue);
    EXPECT_EQ(rig.classes(), c.array);
    EXPECT_EQ(rig.parser.word_count, static_cast<int16_t>(rig.classes().size()));
    actiontest::check_fields(s, c.fields);
    EXPECT_EQ(joined(flags_now(s)), joined(flag_list(c.flags)));
    EXPECT_EQ(step.kind, c.ending);
}

}  // namespace wordaction
