// Phrasal verbs: table A codes 6, 209 and 215 on small sentences, and the
// data of the two phrasal-verb tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "rules/morvel/phrasal_verb_table.h"
#include "rules/morvel/rule_tables.h"
#include "tests/rules/action_case.h"

using Case = actiontest::WordCase;

namespace {

using namespace actiontest::endings;

// Verb first (entry 1), the particle or idiom word last.
const Case kObjectBeforeParticle[] = {
    {"pull down, the second word after the verb has w16.11", 6,
     "V:pulled T:the N:curtains{w16:0x800} D:down", 1, 4, "*VTN*", "*VTN*", "1.w8=0x900 1.w20=0",
     "", kAfter},
    {"pull down, the next word has w16.21 and the second w20.30: both rows", 6,
     "V:pulled T:the{w16:0x200000} N:curtains{w20:0x40000000} D:down", 1, 4, "*VTN*", "*VTN*",
     "1.w8=0x900 1.w20=0x200000", "", kAfter},
    {"pull down, w8.4 on the next word", 6, "V:pulls M:it{w8:0x10} D:down", 1, 3, "*VM*", "*VM*",
     "1.w8=0x800 1.w20=0x200000", "", kAfter},
    {"pull down without those bits: nothing", 6, "V:pulled T:the N:curtains D:down", 1, 4, "*VTND*",
     "*VTND*", "1.w8=0 1.w20=0", "", kAfter},
    {"fired from his job: dismiss, then the job row deletes the noun", 6,
     "V:fired=gnat{w16:0x10000000} P:from R:his N:job", 1, 4, "*VPR*", "*VPR*",
     "1.tran=dismiss 1.w20=0x100000 1.w8=0x800 1.w4=0x400000 1.w16=0", "", kAfter},
    {"fired him work: the job row only", 6, "V:fired=gnat{w16:0x10000000} M:him N:work", 1, 3,
     "*VM*", "*VM*", "1.tran=gnat 1.w4=0x400000 1.w16=0 1.w8=0 1.w20=0", "", kAfter},
    {"change hands: the noun changes and stays", 6, "V:changed M:them N:hands{w12:0x100,w8:0x8000}",
     1, 3, "*VMN*", "*VMN*", "1.w8=0 3.w12=0 3.w8=0", "3.f33", kAfter},
    {"to after a verb other than disposed: nothing", 6, "V:leads M:them P:to", 1, 3, "*VMP*",
     "*VMP*", "1.w8=0", "", kAfter},
    {"disposed towards: bits and the has flag, particle kept", 6,
     "V:disposed{w20:0x100000} M:x P:towards", 1, 3, "*VMP*", "*VMP*", "1.w8=0x200 1.w20=0",
     "1.f176", kAfter},
    {"lead over: the flag only", 6, "V:leading M:them P:over", 1, 3, "*VMP*", "*VMP*",
     "1.w8=0 1.w20=0", "1.f176", kAfter},
    {"PULLED ... OUT: case is ignored, withdraw", 6, "V:PULLED=tyanut M:it D:OUT", 1, 3, "*VM*",
     "*VM*", "1.tran=withdraw", "", kAfter},
    {"passes is not a listed form", 6, "V:passes M:it P:on", 1, 3, "*VMP*", "*VMP*", "1.w8=0", "",
     kAfter},
    {"passed on", 6, "V:passed{w20:0x40} M:it P:on", 1, 3, "*VM*", "*VM*", "1.w8=0x8000 1.w20=0",
     "", kAfter},
    {"raise with a last word of w16.0, no particle test", 6,
     "V:raised{w12:0x1,w8:0x40000000} M:x N:kids{w16:0x1}", 1, 3, "*VMN*", "*VMN*",
     "1.w8=0x80 1.w12=0", "", kAfter},
    {"raise with a last word of none of the bits", 6, "V:raised{w12:0x1} M:x N:kids{w16:0x2}", 1, 3,
     "*VMN*", "*VMN*", "1.w8=0 1.w12=1", "", kAfter},
    {"have the nerve: the noun is marked", 6, "V:has T:the M:same N:nerve{w12:0x100}", 1, 4,
     "*VTMN*", "*VTMN*", "1.w8=0 4.w12=0", "4.f176", kAfter},
    {"nerve without the: nothing", 6, "V:had R:his N:nerve{w12:0x100}", 1, 3, "*VRN*", "*VRN*",
     "3.w12=0x100", "", kAfter},
    {"take off, next word w12.28: that word gets w16.4", 6, "V:took M:x{w12:0x10000000} P:off", 1,
     3, "*VMP*", "*VMP*", "1.w8=0 1.w16=0 2.w16=0x10", "", kAfter},
    {"fell with a last word of w12.9", 6, "V:fell{w20:0x200000} M:x N:tree{w12:0x200}", 1, 3,
     "*VMN*", "*VMN*", "1.w8=0x2000 1.w20=0", "", kAfter},
    {"break out: two rows, the second after the first deleted the particle", 6,
     "V:broke{w8:0x100} M:it D:out", 1, 3, "*VM*", "*VM*", "1.w8=0x2800 1.w12=0x800 1.w24=0x400",
     "", kAfter},
    {"spare time keeps the noun", 6, "V:spare{w4:0x1000} R:his N:time", 1, 3, "*VRN*", "*VRN*",
     "1.w8=0x2000800 1.w4=0", "", kAfter},
    {"a particle of another verb: nothing but the rebuild", 6, "V:backed M:it D:open", 1, 3,
     "XVMD*", "XVMD*", "1.w8=0 1.w12=0", "", kAfter, "0.cat=X"},
};

// Code 6: the verb is entry 1 and the last entry is 3 or 4, so the object words lie between the
// verb and the particle or idiom word.
TEST(PhrasalVerbs, ParticleAfterTheObject) {
    // Cases run in table order, one call each.
    for (const Case& c : kObjectBeforeParticle) actiontest::run(c);
}

// Code 209: the particle follows the verb directly, or comes after a single M word; every case
// here ends with kNext.
const Case kParticleInTheGap[] = {
    {"backed down", 209, "V:backed{w16:0x20} D:down", 1, 2, "*V*", "*V*", "1.w8=0x800000 1.w16=0",
     "", kNext},
    {"penned them up: the particle stays", 209, "V:penned{w12:0x40000000} M:them D:up", 1, 3,
     "*VMD*", "*VMD*", "1.w8=0x10000020 1.w12=0", "", kNext},
    {"turned down: the next word is down", 209, "V:turned D:down", 1, 2, "*V*", "*V*",
     "1.w4=0x800 1.w8=0x8000000", "", kNext},
    {"turned it down: neither test", 209, "V:turned M:it D:down", 1, 3, "*VMD*", "*VMD*",
     "1.w4=0 1.w8=0", "", kNext},
    {"turned it away", 209, "V:turned M:it D:away", 1, 3, "*VM*", "*VM*",
     "1.w4=0x800 1.w8=0x8000000", "", kNext},
    {"give me up: an M word right after the verb", 209, "V:give{w8:0x8000} M:me D:up", 1, 3,
     "*VMD*", "*VMD*", "1.w4=0 1.w8=0x8000", "", kNext},
    {"gave up", 209, "V:gave{w8:0x8000} D:up", 1, 2, "*V*", "*V*", "1.w4=0x800 1.w8=0x8000000", "",
     kNext},
    {"pull down has no row here", 209, "V:pulled M:it{w16:0x800} D:down", 1, 3, "*VMD*", "*VMD*",
     "1.w8=0", "", kNext},
    {"spared life deletes the noun", 209, "V:spared{w4:0x1000} N:life", 1, 2, "*V*", "*V*",
     "1.w20=0x40000 1.w4=0 1.w8=0", "", kNext},
    {"spared time has no row here", 209, "V:spared N:time", 1, 2, "*VN*", "*VN*", "1.w8=0", "",
     kNext},
    {"walked off: the next word is off", 209, "V:walked{w20:0x40} D:off", 1, 2, "*V*", "*V*",
     "1.w8=0x800000 1.w20=0", "", kNext},
    {"walked it off: neither test", 209, "V:walked M:it D:off", 1, 3, "*VMD*", "*VMD*", "1.w8=0",
     "", kNext},
    {"whisked it away", 209, "V:whisked M:it D:away", 1, 3, "*VM*", "*VM*",
     "1.w20=0x100000 1.w8=0x800", "", kNext},
    {"raised has no row here", 209, "V:raised N:kids{w16:0x1}", 1, 2, "*VN*", "*VN*", "1.w8=0", "",
     kNext},
    {"leads them over: the flag", 209, "V:leads M:them P:over", 1, 3, "*VMP*", "*VMP*", "",
     "1.f176", kNext},
    {"wore down", 209, "V:wore D:down", 1, 2, "*V*", "*V*", "1.w20=0x200000", "", kNext},
    {"blew it up, a row shared with the object table", 209,
     "V:blew{w8:0x200000,w4:0x80000000} M:it D:up", 1, 3, "*VM*", "*VM*",
     "1.w24=0x400 1.w8=0 1.w4=0", "", kNext},
};

TEST(PhrasalVerbs, ParticleAfterTheVerb) {
    for (const Case& c : kParticleInTheGap) actiontest::run(c);
}

// Code 215: a subject, optionally a gap word, then the verb and its particle; the last case starts
// at entry 0, the sentence bracket, instead of a word.
const Case kTakeOff[] = {
    {"subject with w20.7, a gap word before took: both get the bits", 215,
     "N:he{w20:0x80} D:quickly{w20:0x100000} V:took{w20:0x100000} D:off", 1, 4, "*NDV*", "*NDV*",
     "2.w8=0x800000 2.w20=0 3.w8=0x800000 3.w20=0", "", kAfter},
    {"took off for", 215, "N:he V:took{w20:0x100000} D:off P:for N:london", 1, 3, "*NVPN*",
     "*NVPN*", "2.w8=0x800000 2.w20=0", "", kAfter},
    {"w20.7 and for: two items, one deletion", 215, "N:plane{w20:0x80} V:took D:off P:for", 1, 3,
     "*NVP*", "*NVP*", "2.w8=0x800000", "", kAfter},
    {"took off before an O word", 215, "N:he V:took D:off O:x", 1, 3, "*NVO*", "*NVO*",
     "2.w8=0x800", "", kAfter},
    {"takes off before an M word", 215, "N:he V:takes D:off M:it", 1, 3, "*NVM*", "*NVM*",
     "2.w8=0x800", "", kAfter},
    {"pulled off before a w8.15 word", 215, "N:he V:pulled D:off N:x{w8:0x8000}", 1, 3, "*NVN*",
     "*NVN*", "2.w12=0x400", "", kAfter},
    {"pulled off before an O word: nothing", 215, "N:he V:pulled D:off O:x", 1, 3, "*NVDO*",
     "*NVDO*", "2.w8=0 2.w12=0", "", kAfter},
    {"put off for: nothing", 215, "N:he V:put D:off P:for", 1, 3, "*NVDP*", "*NVDP*", "2.w8=0", "",
     kAfter},
    {"took out for: nothing", 215, "N:he V:took D:out P:for", 1, 3, "*NVDP*", "*NVDP*", "2.w8=0",
     "", kAfter},
    {"the sentence bracket as subject", 215, "V:took D:off P:for", 0, 2, "*VP*", "*VP*",
     "1.w8=0x800000", "", kAfter},
};

TEST(PhrasalVerbs, TakeOffAfterASubject) {
    for (const Case& c : kTakeOff) actiontest::run(c);
}

// The rules of codes 6 and 209 from table A, walked in table order over
// whole sentences.
TEST(PhrasalVerbs, RulesInAWalk) {
    // Only codes 6 and 209 are taken from table A, so the walks below meet no other rule.
    const std::vector<ParseRule> rules = actiontest::rules_a({6, 209});
    ASSERT_EQ(rules.size(), 3u);  // two rules and the end entry
    // words ends in '.', queue is the expected class queue after the walk, and fields name
    // positions in that final queue counting the first word as 1; in the last walk "down" is
    // deleted, so "gave" moves from word 5 to position 4.
    struct Walk {
        const char* words;
        const char* queue;
        const char* fields;
    } walks[] = {
        {"N:he V:pulled T:the N:curtains{w16:0x800} D:down .", "*NVTN.*", "2.w8=0x900"},
        {"N:he V:turned D:down T:the N:offer .", "*NVTN.*", "2.w4=0x800 2.w8=0x8000000"},
        // An object before the particle: the rule of code 6 takes it.
        {"N:he V:turned M:it D:down .", "*NVM.*", "2.w4=0x800 2.w8=0x8000000"},
        {"N:they V:penned D:up .", "*NVD.*", "2.w8=0x10000020"},
        {"N:he V:backed D:down C:and V:gave D:up .", "*NVCV.*", "2.w8=0x800000 4.w4=0x800"},
    };
    for (const Walk& w : walks) {
        // Labels any failure with the sentence of the walk that produced it.
        SCOPED_TRACE(w.words);
        // w.queue is passed as both expected-string arguments.
        actiontest::walk_a(rules.data(), w.words, w.queue, w.queue, w.fields);
    }
}

// Rows that do more than their bits: a rule of their own, or the "has"
// flag of the verb.
std::set<int> flagged_ids(const morvel::PhrasalVerbRow* rows, int n) {
    // A set makes the result independent of row order, and a duplicate id collapses into one
    // entry.
    std::set<int> out;
    // A row counts if it names a rule other than kNone or carries the has flag; n must not exceed
    // the length of rows.
    for (int k = 0; k < n; ++k)
        if (rows[k].rule != rulea::PhrasalRule::kNone || rows[k].flag_has) out.insert(rows[k].id);
    return out;
}

// The bits a row sets or clears, one entry a bit: {place, bit number}.
std::vector<std::pair<int, int>> bits_of(const gram_bits::GramBits (&bits)[3]) {
    // Pairs are produced in array order and, within each entry, from bit 0 up to bit 31. For
    // example, a mask of 0x1000 at place 4 gives the single pair (4, 12), and a zero mask
    // contributes nothing, so size() counts the set bits across all three entries.
    std::vector<std::pair<int, int>> out;
    for (const gram_bits::GramBits& b : bits)
        for (int k = 0; k < 32; ++k)
            if ((b.mask >> k) & 1u) out.emplace_back(b.place, k);
    return out;
}

// Checks the object table: dense ids, which rows are flagged, which have no particle text, and a
// few spot rows.
TEST(PhrasalVerbs, ObjectTableCountsAndSpotRows) {
    using morvel::phrasal_verb_rows;
    // ASSERT first, because later lines index up to rows[210].
    ASSERT_EQ(morvel::phrasal_verb_row_count, 211);
    // Ids run 1 to 211 without gaps, so the row with id k sits at index k-1; this is why r101 is
    // read at [100] and r211 at [210].
    for (int k = 0; k < morvel::phrasal_verb_row_count; ++k)
        EXPECT_EQ(phrasal_verb_rows[k].id, k + 1);
    EXPECT_EQ(flagged_ids(phrasal_verb_rows, 211),
              (std::set<int>{1, 2, 3, 80, 84, 101, 197, 198, 199, 200, 201, 203}));
    std::set<int> no_texts;
    // Collects the rows whose particle text is empty.
    for (const morvel::PhrasalVerbRow& r : phrasal_verb_rows)
        if (r.particles[0] == '\0') no_texts.insert(r.id);
    EXPECT_EQ(no_texts, (std::set<int>{197, 201, 203}));

    const morvel::PhrasalVerbRow& r101 = phrasal_verb_rows[100];
    EXPECT_STREQ(r101.particles, "out");
    EXPECT_STREQ(r101.forms, "pull|pulled|pulling|pulls");
    EXPECT_TRUE(r101.deletes_last);
    const morvel::PhrasalVerbRow& r152 = phrasal_verb_rows[151];
    // The size is asserted before element [1] is read, keeping that index in range.
    ASSERT_EQ(bits_of(r152.set).size(), 3u);
    EXPECT_EQ(bits_of(r152.set)[1], std::make_pair(4, 12));
    const morvel::PhrasalVerbRow& r39 = phrasal_verb_rows[38];
    ASSERT_EQ(bits_of(r39.clear).size(), 3u);
    EXPECT_EQ(bits_of(r39.clear)[0], std::make_pair(20, 3));
    const morvel::PhrasalVerbRow& r211 = phrasal_verb_rows[210];
    EXPECT_STREQ(r211.particles, "against");
    EXPECT_STREQ(r211.forms, "rule|ruled|ruling|rules");
    EXPECT_EQ(bits_of(r211.set).size(), 2u);
    EXPECT_TRUE(r211.deletes_last);
    const morvel::PhrasalVerbRow& r106 = phrasal_verb_rows[105];
    // A particle text can be a whole noun rather than a particle, and such a row keeps its last
    // word.
    EXPECT_STREQ(r106.particles, "bullets");
    EXPECT_FALSE(r106.deletes_last);
}

// Checks the gap table: which ids were dropped, where its own rows stand, which rows are flagged,
// and whether borrowed rows still match the object table.
TEST(PhrasalVerbs, GapTableCountsAndSpotRows) {
    using morvel::gap_phrasal_verb_rows;
    // The object table less 22 rows, with two rows of its own.
    ASSERT_EQ(morvel::gap_phrasal_verb_row_count, 191);
    // ids keeps table order, so a position in ids is also an index into gap_phrasal_verb_rows.
    std::vector<int> ids;
    for (const morvel::PhrasalVerbRow& r : gap_phrasal_verb_rows) ids.push_back(r.id);
    // Streaming gone into the failure message names the id that was found.
    for (int gone : {1,   2,   3,   5,   6,   7,   49,  80,  101, 142, 176, 177, 184,
                     191, 197, 198, 199, 200, 201, 202, 203, 204, 205, 206, 210, 211})
        EXPECT_EQ(std::count(ids.begin(), ids.end(), gone), 0) << gone;
    // Own rows stand where the rows they replace stood, or after their
    // neighbour.
    auto pos = [&](int id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); };
    // Ids 1 to 3 are dropped, so id 4 comes first.
    EXPECT_EQ(ids.front(), 4);
    // For a missing id, pos returns ids.size(); pos(x) == pos(y) + 1 then fails whenever x is
    // missing, and also when only y is missing. So 4 at index 0 puts 301 at index 1.
    EXPECT_EQ(pos(301), pos(4) + 1);
    EXPECT_EQ(pos(302), pos(141) + 1);
    EXPECT_EQ(pos(303), pos(175) + 1);
    EXPECT_EQ(pos(304), pos(183) + 1);
    EXPECT_EQ(pos(305), pos(190) + 1);
    EXPECT_EQ(pos(306), pos(196) + 1);
    // 210 and 211 are dropped, so 209 closes the table.
    EXPECT_EQ(ids.back(), 209);
    // Ids 197 to 206 are all dropped, so 196, 306 and 207 stand next to each other.
    EXPECT_EQ(pos(207), pos(306) + 1);
    // Of the object table's twelve flagged rows only 84 remains, beside own rows 303 to 306; rows
    // 301 and 302 are not flagged.
    EXPECT_EQ(flagged_ids(gap_phrasal_verb_rows, 191), (std::set<int>{84, 303, 304, 305, 306}));
    // pos yields an index into the gap table, which holds only because ids mirrors that table
    // one-to-one.
    const morvel::PhrasalVerbRow& spare = gap_phrasal_verb_rows[pos(302)];
    EXPECT_STREQ(spare.particles, "life");
    EXPECT_TRUE(spare.deletes_last);
    const morvel::PhrasalVerbRow& pen = gap_phrasal_verb_rows[pos(301)];
    EXPECT_FALSE(pen.deletes_last);
    EXPECT_EQ(bits_of(pen.clear).size(), 1u);
    // A row taken over keeps its data.
    const morvel::PhrasalVerbRow& blow = gap_phrasal_verb_rows[pos(13)];
    EXPECT_STREQ(blow.particles, morvel::phrasal_verb_rows[12].particles);
    EXPECT_EQ(bits_of(blow.clear).size(), 2u);
}

}  // namespace
