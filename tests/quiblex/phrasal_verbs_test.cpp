// Separated phrasal verbs, table A codes 6 and 209: which rows hold for a
// match, what they write, which particle goes, and where the walk goes on.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "rules/quiblex/phrasal_verb_table.h"
#include "rules/quiblex/rule_tables.h"
#include "tests/quiblex/action_case.h"

using qtest::Case;

namespace {

using namespace actiontest::endings;

const Case kCode6[] = {
    {"pull ... down: both rows hold, their bits add up, down goes once", 6,
     "V:pull T:the{w16:0x800} N:curtain{w8:0x10} P:down", 1, 4, "", "*VTN*", "*VTN*",
     "1.w8=0x900 1.w20=0x200000", kAfter},
    {"only the first pull-down row", 6, "V:pull T:the N:box{w16:0x200000} P:down", 1, 4, "",
     "*VTN*", "*VTN*", "1.w8=0x900 1.w20=0", kAfter},
    {"pull-down without the successors' bits: nothing, particle stays", 6,
     "V:pull T:the N:box P:down", 1, 4, "", "*VTNP*", "*VTNP*", "1.w8=0", kAfter},
    {"case does not matter", 6, "V:PULLED T:the{w16:0x800} N:box P:DOWN", 1, 4, "", "*VTN*",
     "*VTN*", "1.w8=0x900", kAfter},
    {"lends is not a listed form of lend", 6, "V:lends M:his N:hand", 1, 3, "", "*VMN*", "*VMN*",
     "1.w16=0", kAfter},
    {"the misspelt form of leave is listed and matches", 6, "V:leave T:the N:door A:adjar", 1, 4,
     "", "*VTN*", "*VTN*", "1.w12=0x40000", kAfter},
    {"a row that keeps the particle", 6, "V:bring M:them P:up", 1, 3, "", "*VMP*", "*VMP*",
     "1.w8=0x8000000 1.w12=0x1", kAfter},
    {"set and clear bits in one row", 6, "V:blows T:the N:bridge P:apart", 1, 4,
     "1.w4=0x80000000 1.w8=0x200001", "*VTN*", "*VTN*", "1.w24=0x400 1.w4=0 1.w8=0x1", kAfter},
    {"spare ... life: code 6 keeps the last word", 6, "V:spare M:his N:life", 1, 3, "1.w4=0x1000",
     "*VMN*", "*VMN*", "1.w8=0x2000800 1.w4=0 1.w20=0", kAfter},
    {"pass ... on: code 6 only", 6, "V:passes T:the N:word P:on", 1, 4, "", "*VTN*", "*VTN*",
     "1.w8=0x8000", kAfter},
    {"disposed ... to: the has flag, nothing deleted", 6, "V:disposed M:him P:to", 1, 3, "",
     "*VMP*", "*VMP*", "1.w8=0x200 1.f176=1", kAfter},
    {"pull ... out: the translation becomes withdraw", 6,
     "V:pulled=vytashchil T:the N:troops P:out", 1, 4, "", "*VTN*", "*VTN*",
     "1.tran=withdraw 1.w8=0", kAfter},
    {"change hands: the last word loses bits, the verb none", 6,
     "V:changed M:their N:hands{w8:0x8001,w12:0x101}", 1, 3, "", "*VMN*", "*VMN*",
     "3.w8=0x1 3.w12=0x1 1.w8=0", kAfter},
    {"raise: no particle, the last word's bits decide", 6, "V:raised M:their N:child{w16:0x1}", 1,
     3, "1.w8=0x40000000 1.w12=0x1", "*VMN*", "*VMN*", "1.w8=0x80 1.w12=0", kAfter},
    {"raise: without them nothing", 6, "V:raised M:their N:flag", 1, 3, "", "*VMN*", "*VMN*",
     "1.w8=0", kAfter},
    {"have the nerve: the noun gets the flag", 6, "V:had T:the M:same N:nerve{w12:0x100}", 1, 4, "",
     "*VTMN*", "*VTMN*", "4.f176=1 4.w12=0 1.f176=0", kAfter},
    {"have a nerve: the successor is not the", 6, "V:had T:a M:same N:nerve{w12:0x100}", 1, 4, "",
     "*VTMN*", "*VTMN*", "4.f176=0 4.w12=0x100", kAfter},
    {"take ... off: the successor gets a bit", 6, "V:took N:hat{w12:0x10000000} P:off", 1, 3, "",
     "*VNP*", "*VNP*", "2.w16=0x10", kAfter},
    {"evacuate: the last word's bit decides", 6, "V:evacuated M:their N:town{w12:0x100}", 1, 3,
     "1.w8=0x800", "*VMN*", "*VMN*", "1.w12=0x10 1.w8=0", kAfter},
};

// Runs every code-6 case. Each case expects kAfter, so each one also checks where the walk goes on
// after the match.
TEST(QuiblexPhrasalVerbs, Code6AfterTheObject) {
    for (const Case& c : kCode6) qtest::run(c);
}

// Every code-209 case expects kNext. Several cases mirror code 6. Under code 6, "spare his life"
// keeps the noun ("*VMN*"); here it loses it ("*VM*") and sets w20 0x40000 instead. "pass on" sets
// w8 0x8000 under code 6 but nothing here. In "turn it down", the setup makes word 2 an M. The
// class string then shows that M afterwards, which proves the array was rebuilt even though no row
// held.
const Case kCode209[] = {
    {"turn down the offer: through the successor, down goes", 209, "V:turn P:down D:the N:offer", 1,
     2, "", "*VDN*", "*VDN*", "1.w4=0x800 1.w8=0x8000000", kNext},
    {"turn it away: through the last word", 209, "V:turn R:it P:away", 1, 3, "", "*VR*", "*VR*",
     "1.w4=0x800", kNext},
    {"turn it down: no row holds, the array is still rebuilt", 209, "V:turn R:it P:down", 1, 3,
     "2.cat=M", "*VMP*", "*VMP*", "1.w4=0", kNext},
    {"give them up: the successor is M, nothing", 209, "V:give M:them P:up", 1, 3, "", "*VMP*",
     "*VMP*", "1.w4=0", kNext},
    {"give it up: the successor is not M", 209, "V:gave R:it P:up", 1, 3, "", "*VR*", "*VR*",
     "1.w4=0x800 1.w8=0x8000000", kNext},
    {"spare ... life: code 209 deletes it and sets other bits", 209, "V:spare M:his N:life", 1, 3,
     "1.w4=0x1000", "*VM*", "*VM*", "1.w20=0x40000 1.w8=0 1.w4=0", kNext},
    {"pass on: not a row of code 209", 209, "V:passes P:on", 1, 2, "", "*VP*", "*VP*", "1.w8=0",
     kNext},
    {"pen up: code 209 only", 209, "V:penned M:them P:up", 1, 3, "", "*VMP*", "*VMP*",
     "1.w8=0x10000020", kNext},
};

TEST(QuiblexPhrasalVerbs, Code209WithOrWithoutAGap) {
    for (const Case& c : kCode209) qtest::run(c);
}

// Same sentence as the last code-209 case, but under code 6. Here w8 stays 0 and the particle
// survives in both class strings ("*VMP*"). Under code 209 the same sentence sets w8 to
// 0x10000020.
TEST(QuiblexPhrasalVerbs, PenUpIsNotARowOfCode6) {
    qtest::run({"pen up", 6, "V:penned M:them P:up", 1, 3, "", "*VMP*", "*VMP*", "1.w8=0", kAfter});
}

// The counts the table's two actions carry.
TEST(QuiblexPhrasalVerbs, TableCounts) {
    // six counts rows carrying code 6 and gap counts rows carrying code 209. both counts rows
    // carrying the two codes, and special counts rows whose rule is not kNone. Each total must
    // equal the constant the table exports.
    int six = 0, gap = 0, both = 0, special = 0;
    for (const quiblex::PhrasalVerbRow& r : quiblex::phrasal_verb_rows) {
        const bool a = (r.codes & quiblex::kCode6) != 0, b = (r.codes & quiblex::kCode209) != 0;
        six += a;
        gap += b;
        both += a && b;
        special += r.rule != rulea::PhrasalRule::kNone;
        // A row with an empty particle list has no particle to look for, so it must carry a
        // special rule. The streamed forms name the row when the check fails.
        if (r.particles[0] == '\0') {
            EXPECT_NE(r.rule, rulea::PhrasalRule::kNone) << r.forms;
        }
    }
    // Code 6's listing has 210 entries, but "team up" appears in it twice and the table holds it
    // once. So six must come to 209.
    EXPECT_EQ(six + 1, 210);  // code 6 lists "team up" twice
    EXPECT_EQ(six, quiblex::phrasal_rows_code6);
    EXPECT_EQ(gap, quiblex::phrasal_rows_code209);
    EXPECT_EQ(both, quiblex::phrasal_rows_both);
    EXPECT_EQ(special, quiblex::phrasal_special_rows);
    // The row count of 215 is pinned here, so a row added or dropped shows up even when the
    // per-code counts still agree with their constants.
    EXPECT_EQ(std::size(quiblex::phrasal_verb_rows), 215u);
    // The first row pins both the table's order and its encoding. forms joins the verb's forms
    // with '|', and each set or clear entry pairs a gram-word place with a mask: w8 gets 0x800000,
    // w16 gets 0x20.
    const quiblex::PhrasalVerbRow& first = quiblex::phrasal_verb_rows[0];
    EXPECT_STREQ(first.forms, "back|backed|backing|backs");
    EXPECT_STREQ(first.particles, "down");
    EXPECT_EQ(first.set[0].place, 8);
    EXPECT_EQ(first.set[0].mask, 0x800000u);
    EXPECT_EQ(first.clear[0].place, 16);
    EXPECT_EQ(first.clear[0].mask, 0x20u);
}

// Through the walk of the two rules themselves.  After code 6 deletes a
// particle, the word behind it moves to the match's last index and is not a
// start position: the second "turn them away" is left alone.  After code 209
// the walk goes on right after the verb.
TEST(QuiblexPhrasalVerbs, WhereTheWalkGoesOn) {
    // row is the row's id in table A. classes is the queue's class string after that single row
    // has been walked over the whole sentence.
    struct WalkCase {
        int row;  // id in table A
        const char* words;
        const char* classes;
    } cases[] = {
        {408, "V:turn M:them P:away V:turn M:them P:away", "*VMVMP*"},
        {617, "V:turned P:down V:turned P:down", "*VV*"},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.row);
        // A one-row table closed by a null-pattern row, paired with quiblexw's own table A actions
        // so that the row's code finds its action.
        const ParseRule rows[] = {table_a_row(c.row), {nullptr, nullptr, 0}};
        // Row 408 must carry code 6 and row 617 code 209. Otherwise the expectations below would
        // be testing the other action.
        ASSERT_EQ(rows[0].op, c.row == 408 ? 6 : 209);
        fwtest::Sentence s(c.words);
        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        ASSERT_TRUE(WalkRuleTable(
            rig.parser, RuleTable{rows, quiblex::quiblex_rule_set().word_classes.actions}, 0));
        // For 408, six classes become five: only the first "away" goes. For 617, four classes
        // become two. Code 209 lets the walk reach the second "turned" as a fresh start, so both
        // of its particles are deleted.
        EXPECT_EQ(s.classes(), c.classes);
    }
}

}  // namespace

#include "dict/search_mode.h"
#include "rules/common/rule_actions.h"
#include "tests/parser/parser_rig.h"

namespace {

// Verb bits, verb translation and particle class after one action run.
std::string phrasal_run(int code, const std::string& verb, const std::string& particle,
                        uint32_t fill) {
    // Four words: the verb at 1, D "the" at 2, N "thing" at 3 and the particle at 4. The match 1
    // to 4 below therefore spans the whole sentence.
    fwtest::Sentence s("V:" + verb + " D:the N:thing P:" + particle);
    // Every word gets the same fill in its eleven gram words (places 0, 4, … 40). Any bit test a
    // row makes therefore sees either all bits clear or all bits set.
    for (int i = 1; i <= 4; ++i)
        for (int place = 0; place <= 40; place += 4)
            *fwtest::gram_word(s.at(i)->gram_en, place) = fill;
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    // The action is called directly rather than through the walk, so an empty pattern with the
    // code is enough.
    const ParseRule r{"", nullptr, static_cast<uint8_t>(code)};
    qtest::action_of(code)(rig.parser, RuleMatch{1, 4, &r});
    // The dump holds everything a divergence could change. That is the remaining texts, the rig's
    // class string, the verb's eleven gram words in place order, and its translation, with ""
    // standing for a null translation.
    std::string dump = s.texts() + " " + rig.classes();
    for (int place = 0; place <= 40; place += 4)
        dump += " " + std::to_string(*fwtest::gram_word(s.at(1)->gram_en, place));
    return dump + " " + (s.at(1)->tran != nullptr ? s.at(1)->tran : "");
}

// The rows found through the index of verb forms do what trying every row
// does: every form of every row, as listed and in capitals, with the row's
// first particle, grammar bits all clear and all set.
TEST(QuiblexPhrasalVerbs, IndexedRowsAgreeWithEveryRowTried) {
    // Each row is run under both codes, even rows listing only one. So a row the index hands to
    // the wrong code would also show up as a difference.
    for (int code : {6, 209}) {
        for (const auto& row : quiblex::phrasal_verb_rows) {
            const std::string particles = row.particles;
            // The row's first particle is its text before the first '|'. A row with no particles
            // gets "away", so the sentence still has a fourth word.
            const std::string particle =
                particles.empty() ? "away" : particles.substr(0, particles.find('|'));
            const std::string forms = row.forms;
            // The loop splits forms on '|' and keeps the last form too. For "back|backed", from
            // goes 0, 5, then 12; 12 exceeds the size 11, which ends the loop. When no '|'
            // remains, bar falls back to the size.
            for (size_t from = 0; from <= forms.size();) {
                const size_t bar = std::min(forms.find('|', from), forms.size());
                std::string form = forms.substr(from, bar - from);
                from = bar + 1;
                std::string upper = form;
                // Only ASCII lower-case letters are raised. The capitalised run checks that the
                // indexed search treats case as the plain search does.
                for (char& c : upper)
                    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
                for (const std::string& written : {form, upper})
                    for (uint32_t fill : {0u, 0xFFFFFFFFu}) {
                        // The plain search runs first and gives the expected dump. Each pair ends
                        // with set_plain(false) in force.
                        fwsearch::set_plain(true);
                        const std::string plain = phrasal_run(code, written, particle, fill);
                        fwsearch::set_plain(false);
                        EXPECT_EQ(phrasal_run(code, written, particle, fill), plain)
                            << code << " " << written << " " << particle;
                    }
            }
        }
    }
}

}  // namespace
