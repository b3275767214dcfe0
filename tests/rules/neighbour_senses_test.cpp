// Senses chosen by a neighbouring word (codes 138 to 173 of table A): the
// items of both programs (rules/common/sense_items.h), morvelw's items, and
// its actions on small sentences.
#include "rules/common/neighbour_senses.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/rules/action_case.h"
#include "tests/support/item_tables.h"

namespace {

using namespace actiontest::endings;

// One action on a small sentence, with the flags of positions 176 to 178
// set afterwards.
using Case = actiontest::FlagCase;

// The items of both programs, each once: every condition, gate and effect
// list reads, so no item is silently dead.
TEST(SenseItems, EveryItemReads) {
    // Copies the row of each listed item into one contiguous vector, because the checker takes a
    // plain pointer and a count rather than the listing's own element type.
    std::vector<rulea::CollocationItem> all;
    for (const auto& listed : rulerows::sense_items) all.push_back(listed.row);
    // All items of both programs go to the checker in a single call, so every one of them meets
    // the same check.
    itemtest::expect_every_item_reads(all.data(), all.size());
}

// morvelw's items.
const auto& items = rulea::neighbour_sense_items<rulerows::Program::morvelw>;

// Pins the shape of morvelw's table: how many items there are, how they spread over the codes, how
// many carry a gate, and the exact text of the first and last rows.
TEST(NeighbourSenseTable, CountsAndSpotRows) {
    // ASSERT rather than EXPECT, because items[51] is read further down; a shorter table stops the
    // test here instead of indexing past its end.
    ASSERT_EQ(items.size(), 52u);
    // operator[] inserts a zero count the first time a code is seen, so per_code.size() afterwards
    // equals the number of distinct codes.
    std::map<int, int> per_code;
    int gates = 0;
    for (const rulea::CollocationItem& it : items) {
        ++per_code[it.code];
        // A null gate means the item has no gate; only the non-null ones are counted.
        if (it.gate != nullptr) ++gates;
    }
    // Codes 138 to 173 span 173 - 138 + 1 = 36 values; taking away the two absent ones leaves 34.
    EXPECT_EQ(per_code.size(), 34u);  // codes 138 to 173 but 140 and 152
    // count() is used rather than operator[], which would insert a zero entry for the code being
    // checked.
    EXPECT_EQ(per_code.count(140), 0u);
    EXPECT_EQ(per_code.count(152), 0u);
    // The six spot counts add up to 9+5+3+3+2+2 = 24 items over six codes, so the other 28 codes
    // share 52 - 24 = 28 items, and each of them must hold exactly one.
    EXPECT_EQ(per_code[151], 9);
    EXPECT_EQ(per_code[159], 5);
    EXPECT_EQ(per_code[147], 3);
    EXPECT_EQ(per_code[163], 3);
    EXPECT_EQ(per_code[141], 2);
    EXPECT_EQ(per_code[156], 2);
    EXPECT_EQ(gates, 18);

    // The first and last rows fix the table's order, with code 138 opening it and 173 closing it;
    // STREQ compares text content, not pointers.
    const rulea::CollocationItem& first = items[0];
    EXPECT_EQ(first.code, 138);
    EXPECT_STREQ(first.gate, "L w4.10");
    EXPECT_STREQ(first.condition, "F is \"shadow\", \"shadowed\" or \"shadows\"");
    EXPECT_STREQ(first.effects, "F translation := \"follow\"");
    const rulea::CollocationItem& last = items[51];
    EXPECT_EQ(last.code, 173);
    // The last item is checked for its condition and effects only; its gate is not examined.
    EXPECT_STREQ(last.condition, "always");
    EXPECT_STREQ(last.effects, "P translation := \"to\"");
    // The word data keeps its spellings.
    bool inflamation = false;
    // The flag is ORed over every item, so one match anywhere is enough; once it is set,
    // short-circuiting skips the remaining searches.
    for (const rulea::CollocationItem& it : items)
        inflamation =
            inflamation || std::string(it.effects).find("\"inflamation\"") != std::string::npos;
    EXPECT_TRUE(inflamation);
}

// A setup "1.cat=X" changes a class behind the class string's back: the
// class string then shows whether the action rebuilt the array.
const Case kCases[] = {
    {"shadow a man", 138, "V:shadowed=x N:man{w4:0x400}", 1, 2, "", "*VN*", "*VN*", "1.tran=follow",
     "", kAfter},
    {"a form outside the list", 138, "V:shadowing=x N:man{w4:0x400} A:x", 1, 2, "3.cat=X", "*VNX*",
     "*VNX*", "1.tran=x", "", kAfter},
    {"closed gate: nothing, no rebuild", 138, "V:shadow=x N:car A:x", 1, 2, "3.cat=X", "*VNX*",
     "*VNA*", "1.tran=x", "", kTemplate},
    {"hang a man", 164, "V:hanged=x T:the N:man{w4:0x400}", 1, 3, "", "*VTN*", "*VTN*",
     "1.tran=kill", "", kAfter},
    {"hang a picture: no rebuild", 164, "V:hang=x N:picture A:x", 1, 2, "3.cat=X", "*VNX*", "*VNA*",
     "1.tran=x", "", kTemplate},
    {"masters needs w4.10 too", 167, "V:masters=x N:art{w20:0x1000}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=x", "", kAfter},
    {"masters with w4.10", 167, "V:masters=x N:art{w20:0x1000,w4:0x400}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=learn", "", kAfter},
    {"mastered with the gate alone", 167, "V:Mastered=x N:art{w20:0x1000}", 1, 2, "", "*VN*",
     "*VN*", "1.tran=learn", "", kAfter},
    {"confine with one gate bit", 155, "V:confine=x N:man{w12:0x200000}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=imprison", "", kAfter},
    {"confined with one gate bit", 155, "V:confined=x N:man{w4:0x400}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=x", "", kAfter},
    {"confined with both", 155, "V:confined=x N:man{w4:0x400,w12:0x200000}", 1, 2, "", "*VN*",
     "*VN*", "1.tran=imprison", "", kAfter},
    {"gobble in the past", 156, "V:gobble=x{t1} N:food{w4:0x4}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=ate", "", kAfter},
    {"gobble in the present", 156, "V:gobble=x{t0} N:food{w4:0x4}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=eat", "", kAfter},
    {"founder twice", 159, "N:founder=x{w12:0x120,w20:0x200000} N:founder=y{w12:0x20,w20:0x200000}",
     1, 2, "", "*NN*", "*NN*",
     "1.tran=inflamation 2.tran=inflamation 1.w20=0x8000000 2.w20=0x8000000", "", kAfter},
    {"convention of, F1 the successor", 159, "N:convention{w8:0x2000000} P:of N:b", 1, 3, "",
     "*NPN*", "*NPN*", "1.w8=0x80 1.w20=0x400", "", kAfter},
    {"my mine: the class items see the new classes", 151, "D:my{w24:0x4} Z:mine=A{w16:0x10000000}",
     1, 2, "", "*AN*", "*AN*", "2.w16=0x200000", "", kAfter},
    {"D before a word that can be an adjective", 151, "D:very Z:good=A", 1, 2, "", "*DA*", "*DA*",
     "", "", kAfter},
    {"K before a verb at the sentence end", 151, "K:to Z:run=V", 1, 2, "", "*KV*", "*KV*", "", "",
     kAfter},
    {"elbow room", 151, "N:Elbow N:room", 1, 2, "", "*NN*", "*NN*", "", "2.f176", kAfter},
    {"lip service", 151, "N:lip=x{w12:0x100,w8:0x200000} N:service", 1, 2, "", "*NN*", "*NN*",
     "1.tran=hypocritical 1.w12=0x20000 1.w8=0", "", kAfter},
    {"married with a man", 173, "V:married P:with=c N:man{w4:0x400}", 1, 3, "", "*VPN*", "*VPN*",
     "2.tran=to", "", kAfter},
    {"married with a thing", 173, "V:married P:with=c N:care", 1, 3, "", "*VPN*", "*VPN*",
     "2.tran=c", "", kTemplate},
    {"grow: a field set to 1", 161, "V:grows{w4:0x30,w12:0x1} N:corn{w12:0x20}", 1, 2, "", "*VN*",
     "*VN*", "1.w4=0x10 1.w12=0", "", kAfter},
    {"fired after a person", 147, "N:he{w4:0x400} E:fired=x{w16:0x10000000}", 1, 2, "", "*NE*",
     "*NE*", "2.tran=dismiss 2.w16=0 2.w20=0x100000 2.w8=0x800", "", kAfter},
    {"baste with L w4[8..9] nonzero", 141, "V:baste T:the N:meat{w4:0x200}", 1, 3, "", "*MTN*",
     "*MTN*", "", "", kAfter},
    {"pansy after a person", 168, "N:he{w4:0x400} N:pansy", 1, 2, "", "*NM*", "*NM*", "", "",
     kAfter},
    {"pan a film", 139, "V:panned=x N:film{w4:0x400}", 1, 2, "", "*VN*", "*VN*", "1.tran=criticize",
     "", kAfter},
    {"baste before a w20.30 noun", 142, "V:baste T:the N:x{w20:0x40000000}", 1, 3, "", "*FTN*",
     "*FTN*", "", "", kAfter},
    {"mug a man", 143, "V:mugs=x N:man{w4:0x400}", 1, 2, "", "*VN*", "*VN*", "1.tran=pilfer", "",
     kAfter},
    {"bear before a person", 144, "V:bear N:man{w4:0x400}", 1, 2, "", "*MN*", "*MN*", "", "",
     kAfter},
    {"mug up a subject, w20.11", 145, "V:mug=x N:law{w20:0x800}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=study", "", kAfter},
    {"mug up a subject, w20.12", 146, "V:mugged=x N:law{w20:0x1000}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=study", "", kAfter},
    {"raise cattle, w12.3", 148, "V:raised=x N:cattle{w12:0x8}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=breed", "", kAfter},
    {"raising is not listed", 148, "V:raising=x N:cattle{w12:0x8}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=x", "", kAfter},
    {"broil with a field of 2", 149, "V:broils=x N:fish{w4:0x8}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=cook", "", kAfter},
    {"a person's career", 150, "N:he{w4:0x400} Y:has N:career=x", 1, 3, "", "*NYN*", "*NYN*",
     "3.tran=job", "", kAfter},
    {"an R word's CAREER", 150, "R:she N:CAREER=x", 1, 2, "", "*RN*", "*RN*", "2.tran=job", "",
     kAfter},
    {"check a w20.24 noun", 153, "V:checks=x N:it{w20:0x1000000}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=control", "", kAfter},
    {"knit purl", 154, "V:knit{w20:0x4000} N:purl", 1, 2, "", "*VM*", "*VM*", "", "", kAfter},
    {"purl after another verb: closed gate", 154, "V:see N:purl", 1, 2, "", "*VN*", "*VN*", "", "",
     kTemplate},
    {"bloat with food", 157, "V:bloats=x N:fish{w4:0x4}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=preserve", "", kAfter},
    {"ferret out a w12.15 noun", 158, "V:ferreted=x N:rabbit{w12:0x8000}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=hunt", "", kAfter},
    {"dust a w24.3 noun", 160, "V:dusted=x N:shelf{w24:0x8}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=clean", "", kAfter},
    {"grow a plant of field 2", 162, "V:grow=x{w4:0x20,w12:0x1} N:rose{w4:0x20}", 1, 2, "", "*VN*",
     "*VN*", "1.w4=0x10 1.w12=0 1.tran=plant", "", kAfter},
    {"hail a person", 163, "V:hails=x N:man{w4:0x400}", 1, 2, "", "*VN*", "*VN*", "1.tran=greet",
     "", kAfter},
    {"sack a person", 163, "V:sacked=x{w12:0x80000000} N:man{w4:0x400}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=dismiss 1.w12=0 1.w20=0x100000 1.w8=0x800", "", kAfter},
    {"jug a hare, field 1", 165, "V:jugged=x N:hare{w4:0x10}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=boil", "", kAfter},
    {"field 3: closed gate", 165, "V:jugged=x N:hare{w4:0x30}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=x", "", kTemplate},
    {"lap a w20.14 drink", 166, "V:laps=x N:milk{w20:0x4000}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=drink", "", kAfter},
    {"scald, field 1", 169, "V:scalds=x N:milk{w4:0x4}", 1, 2, "", "*VN*", "*VN*", "1.tran=cook",
     "", kAfter},
    {"seize a w20.29 place", 170, "V:seized=x N:town{w20:0x20000000}", 1, 2, "", "*VN*", "*VN*",
     "1.tran=capture", "", kAfter},
    {"stew, field 1", 171, "V:stews=x N:meat{w4:0x10}", 1, 2, "", "*VN*", "*VN*", "1.tran=cook", "",
     kAfter},
    {"a person and tope", 172, "N:he{w4:0x400} X:does N:tope", 1, 3, "", "*NXC*", "*NXC*", "", "",
     kAfter},
};

// Each case in kCases goes through actiontest::run in turn; a fatal assertion inside run returns
// only from run, so the loop still reaches the later cases.
TEST(NeighbourSenses, Cases) {
    for (const Case& c : kCases) actiontest::run(c);
}

}  // namespace
