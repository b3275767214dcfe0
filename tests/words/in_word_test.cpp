/*
 * Tests the word-record layer: building word and delimiter records and linking them into a
 * two-pointer queue, the record's numbered one-byte rule flags, edits that reorder the word array,
 * class string and queue together, rebuilding that array with copysynw, release of owned memory,
 * and splitting a multi-word translation into separate records. An empty queue holds a null head
 * and a last pointer that names the queue array itself, which is the state initque sets up and
 * clrtrans restores. Most cases go through fwtest::Sentence, which wraps a queue, its word array
 * and class string. Records are released with clrtrans, free_wrd followed by std::free, or
 * free_record, and sanitizers check that each allocation is released exactly once.
 */
#include "words/in_word.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/engine.h"
#include "tests/support/sentence.h"
#include "words/gram_bits.h"

namespace {

using fwtest::Sentence;

// Returns a heap copy for the fields a record owns, so that the release calls under test have a
// separate block of their own to free.
char* dup(const char* s) {
    char* p = static_cast<char*>(std::malloc(std::strlen(s) + 1));
    std::strcpy(p, s);
    return p;
}

// ---- construction ----------------------------------------------------------

struct EnqueWordCase {
    const char* name;
    unsigned char cat;
    std::string text;
    unsigned char want_cat;
    int want_len;
    std::string want_text;
    std::string want_tran;
};

class EnqueWordTest : public ::testing::TestWithParam<EnqueWordCase> {};

TEST_P(EnqueWordTest, FillsRecordAndQueuesIt) {
    const EnqueWordCase& c = GetParam();
    // initque gives an empty queue, so the new record must become both its head and its tail.
    QUE* q[2];
    initque(q);
    in_word* w = enque_word(q, c.cat, c.text.c_str());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(q[0], &w->que);
    EXPECT_EQ(q[1], &w->que);
    // The first record linked into a queue gets the number 1.
    EXPECT_EQ(w->que.num, 1);
    EXPECT_EQ(w->kind, 'W');
    EXPECT_EQ(w->cat, c.want_cat);
    // syn[0] keeps the class exactly as it was passed, even when cat changes, as with '?' becoming
    // '#'.
    EXPECT_EQ(static_cast<unsigned char>(w->syn[0]), c.cat);
    EXPECT_EQ(w->paradigm, -1);
    EXPECT_EQ(w->len, c.want_len);
    EXPECT_EQ(std::string(w->text), c.want_text);
    // tran points into the record's own buffer and is not a separate allocation.
    EXPECT_EQ(w->tran, w->tranbuf);
    EXPECT_EQ(std::string(w->tran), c.want_tran);
    EXPECT_EQ(w->state, 0);
    // A source word longer than the record's text is kept whole beside it.
    if (c.cat == '?' || c.cat == '#' || c.cat == 'H') {
        EXPECT_EQ(std::string(written_text(w)), c.text);
        EXPECT_EQ(w->whole_text != nullptr, c.text.size() > 79);
    }
    clrtrans(q);
}

// Lengths around 79 characters, where text is cut off and an unknown word is reclassed as '#'.
const std::string k79(79, 'x');
const std::string k100 = std::string(79, 'y') + std::string(21, 'z');
const std::string k300(300, 't');

// For example, k100 read as '#' stores len 79 with the first 79 'y' in text, while written_text
// still gives all 100 characters; the 300-character translation is cut to 254.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnqueWordTest,
    ::testing::Values(
        EnqueWordCase{"UnknownShort", '?', "walk", '?', 4, "walk", ""},
        EnqueWordCase{"Unknown78Stays", '?', std::string(78, 'a'), '?', 78, std::string(78, 'a'),
                      ""},
        EnqueWordCase{"Unknown79BecomesHash", '?', k79, '#', 79, k79, ""},
        EnqueWordCase{"Hash100ReadBy79WrittenWhole", '#', k100, '#', 79, k100.substr(0, 79), ""},
        EnqueWordCase{"Number", 'H', "1984", 'H', 4, "1984", ""},
        EnqueWordCase{"NumberTooLongWrittenWhole", 'H', k100, '#', 79, k100.substr(0, 79), ""},
        EnqueWordCase{"TranslationGoesToTranbuf", 'N', "house", 'N', 5, "", "house"},
        EnqueWordCase{"HighClassByte", 0x89, "\x84\xAE\xAC", 0x89, 3, "", "\x84\xAE\xAC"},
        EnqueWordCase{"LongTranslationIsCut", 'N', k300, 'N', 254, "", k300.substr(0, 254)}),
    [](const auto& info) { return std::string(info.param.name); });

// A null text still builds a record, but it is not linked into the queue, and since it owns
// nothing, free_wrd followed by free releases it.
TEST(InWordTest, EnqueWordWithoutTextIsNotQueued) {
    QUE* q[2];
    initque(q);
    in_word* w = enque_word(q, 'N', nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(q[0], nullptr);
    EXPECT_EQ(w->cat, 'N');
    EXPECT_EQ(w->paradigm, -1);
    EXPECT_EQ(w->tran, w->tranbuf);
    EXPECT_EQ(w->len, 0);
    free_wrd(w);
    std::free(w);
}

// With no queue the records stay unlinked and unnumbered (num 0), so a plain free releases each
// one.
TEST(InWordTest, EnqueWordAndDlmWithoutQueue) {
    in_word* w = enque_word(nullptr, '?', "cat");
    in_word* d = enque_dlm(nullptr, ',', ' ');
    ASSERT_NE(w, nullptr);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(w->que.num, 0);
    EXPECT_STREQ(w->text, "cat");
    std::free(w);
    std::free(d);
}

TEST(InWordTest, DelimiterRecord) {
    QUE* q[2];
    initque(q);
    // The bracket goes in first, so the comma becomes record number 2 and the queue's new tail.
    enque_dlm(q, '*', '*');
    in_word* d = enque_dlm(q, ',', ' ');
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->kind, 'D');
    EXPECT_EQ(d->cat, ',');
    // A delimiter stores its character as a one-byte text and syn string, and keeps the spacing
    // character passed in.
    EXPECT_STREQ(d->text, ",");
    EXPECT_EQ(d->syn[0], ',');
    EXPECT_EQ(d->syn[1], '\0');
    EXPECT_EQ(d->len, 1);
    EXPECT_EQ(d->spacing, ' ');
    EXPECT_EQ(d->tran, d->tranbuf);
    EXPECT_EQ(d->que.num, 2);
    EXPECT_EQ(q[1], &d->que);
    // clrtrans puts the queue back into its initque state: a null head and a last pointer naming
    // the array.
    clrtrans(q);
    EXPECT_EQ(q[0], nullptr);
    EXPECT_EQ(q[1], reinterpret_cast<QUE*>(q));
}

TEST(InWordTest, NewRecordsHaveEveryFlagZero) {
    in_word* w = enque_word(nullptr, 'N', "x");
    // Flag positions run from 1 to 191; each must map to a byte, and every byte must start at
    // zero.
    for (int k = 1; k <= 191; ++k) {
        ASSERT_NE(w->rule_flag(k), nullptr) << k;
        EXPECT_EQ(*w->rule_flag(k), 0) << k;
    }
    EXPECT_EQ(w->after_bracket, 0);
    EXPECT_EQ(w->rule_flags3[0] | w->rule_flags3[1], 0);
    std::free(w);
}

// A record made after others were released (and their blocks kept for
// reuse) starts as clean as a fresh one: nothing of a released sentence
// shows through.
TEST(InWordTest, RecordsAfterReleasedOnesStartClean) {
    // Each record gets junk in its flags, pretext, gram words and sub queue before it is released,
    // so any byte that leaks into a later record shows up in the checks below.
    std::vector<in_word*> used;
    for (int i = 0; i < 8; ++i) {
        in_word* w = enque_word(nullptr, '?', "written");
        std::memset(w->rule_flags, 0x5A, sizeof w->rule_flags);
        std::strcpy(w->pretext, "before");
        w->gram_en.w24 = 0xFFFFFFFFu;
        w->sub[0] = reinterpret_cast<QUE*>(w);
        used.push_back(w);
    }
    for (in_word* w : used) {
        // The self-link is cleared first so that free_record does not follow a fake sub queue.
        w->sub[0] = nullptr;
        free_record(w);
    }
    for (int i = 0; i < 8; ++i) {
        in_word* d = enque_dlm(nullptr, ',', ' ');
        in_word* w = enque_word(nullptr, 'N', "x");
        for (in_word* r : {d, w}) {
            for (int k = 1; k <= 191; ++k) EXPECT_EQ(*r->rule_flag(k), 0) << k;
            EXPECT_STREQ(r->pretext, "");
            EXPECT_EQ(r->gram_en.w24, 0u);
            EXPECT_EQ(r->sub[0], nullptr);
        }
        // A word of class 'N' stores its source as the translation and leaves text empty.
        EXPECT_STREQ(w->tranbuf, "x");
        EXPECT_STREQ(w->text, "");
        free_record(d);
        std::free(w);  // a record may still go back with free()
    }
}

// ---- the run of one-byte fields after h_letter -------------------------------

TEST(InWordTest, RuleFlagPositionsNameTheirBytes) {
    in_word w{};
    struct Pos {
        int k;
        uint8_t* byte;
    };
    // Positions 1 to 159 land in rule_flags one lower, 161 to 178 in rule_flags2, 187 to 190 in
    // rule_flags4, and the rest in single named bytes; 0, 192 and -1 are out of range and give
    // null.
    const Pos table[] = {
        {1, &w.rule_flags[0]},
        {46, &w.rule_flags[45]},
        {47, &w.rule_flags[46]},
        {159, &w.rule_flags[158]},
        {160, &w.tf},
        {161, &w.rule_flags2[0]},
        {176, &w.rule_flags2[15]},
        {178, &w.rule_flags2[17]},
        {179, &w.cases},
        {180, &w.gender},
        {181, &w.m_code},
        {182, &w.cases2},
        {183, &w.v_flag},
        {184, &w.qflag_1},
        {185, &w.qflag_2},
        {186, &w.qflag_3},
        {187, &w.rule_flags4[0]},
        {190, &w.rule_flags4[3]},
        {191, &w.h_flag},
        {0, nullptr},
        {192, nullptr},
        {-1, nullptr},
    };
    for (const Pos& p : table) {
        EXPECT_EQ(w.rule_flag(p.k), p.byte) << "position " << p.k;
    }
    // Every position is a byte of its own.
    std::vector<uint8_t*> seen;
    // Quadratic pairwise check that no two positions share a byte.
    for (int k = 1; k <= 191; ++k) {
        for (uint8_t* s : seen) ASSERT_NE(s, w.rule_flag(k)) << k;
        seen.push_back(w.rule_flag(k));
    }
    // The rule-flag blocks of the owning description are not in the run.
    for (uint8_t* s : seen) {
        EXPECT_NE(s, &w.rule_flags3[0]);
        EXPECT_NE(s, &w.rule_flags3[1]);
        EXPECT_NE(s, &w.h_letter);
        EXPECT_NE(s, &w.after_bracket);
    }
}

TEST(InWordTest, CapsLivesInTheSecondKey) {
    in_word w{};
    // caps() is a reference into que.did, so a write through it is seen in the queue key.
    w.caps() = 3;
    EXPECT_EQ(w.que.did, 3);
}

// ---- word array and queue edits ------------------------------------------------

// Sentence "* 1 2 3 4 5 6 7 8 *" (positions 0..9); word k has class 'a'+k-1.
Sentence* numbered() {
    // W builds one word spec; the class letters a to h let the class string show the order.
    std::vector<fwtest::WordSpec> words;
    for (int k = 1; k <= 8; ++k) {
        words.push_back(fwtest::W(static_cast<unsigned char>('a' + k - 1), std::to_string(k)));
    }
    return new Sentence(words);
}

// Turns an expected text order into the expected class string: brackets stay '*', digit k becomes
// 'a'+k-1, the inserted X becomes 'x', and spaces are dropped, so "* 1 X *" gives "*ax*".
std::string classes_for(const std::string& texts) {
    std::string out;
    for (char c : texts) {
        if (c == '*') out += '*';
        if (c >= '1' && c <= '9') out += static_cast<char>('a' + (c - '1'));
        if (c == 'X') out += 'x';
    }
    return out;
}

struct EditCase {
    const char* name;
    // i, j and n are the edit's two positions and its segment length; want_count is the count the
    // edit returns.
    char op;  // 'c' change_wrd, 's' change_seg, 'm' move_seg, 'i' insert_wrd
    int i, j, n;
    std::string want;  // queue order after the edit
    int want_count;
};

class QueueEditTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(QueueEditTest, OrderArrayClassesAndEnds) {
    const EditCase& c = GetParam();
    std::unique_ptr<Sentence> s(numbered());
    // Eight words plus the two brackets give ten positions.
    ASSERT_EQ(s->rebuild(), 10);
    in_word** words = s->words();
    char* classes = s->class_string();
    // A spare record for insert_wrd that is not linked anywhere; its text is set so that texts()
    // can show it.
    in_word* extra = enque_word(nullptr, 'x', nullptr);
    std::strcpy(extra->text, "X");
    int16_t r = 0;
    switch (c.op) {
        case 'c':
            r = change_wrd(words, classes, c.i, c.j);
            break;
        case 's':
            r = change_seg(s->queue(), words, classes, c.i, c.j, c.n);
            break;
        case 'm':
            r = move_seg(s->queue(), words, classes, c.i, c.j, c.n);
            break;
        case 'i':
            r = insert_wrd(s->queue(), words, classes, extra, c.i);
            break;
    }
    EXPECT_EQ(r, c.want_count);
    EXPECT_EQ(s->texts(), c.want);
    // The array and class string follow the queue.
    EXPECT_EQ(std::string(classes), classes_for(c.want));
    // After the edit, walking the queue from position 0 must visit the same records as the array,
    // in order, and no more than the returned count.
    int pos = 0;
    for (in_word* w = s->at(0); w != nullptr; w = w->next_word(), ++pos) {
        ASSERT_LT(pos, r);
        EXPECT_EQ(words[pos], w) << "position " << pos;
    }
    // The queue's last pointer still names the tail: an append lands there.
    in_word* tail = s->at(s->size() - 1);
    EXPECT_EQ(s->queue()[1], &tail->que);
    EXPECT_EQ(tail->que.next, nullptr);
    // The spare is freed here only when the edit did not link it into the queue.
    if (s->texts().find('X') == std::string::npos) {
        std::free(extra);  // not linked in: still ours
    }
    // Appending after the edit checks that the last pointer was moved along with any record that
    // was moved away from the end.
    enque_dlm(s->queue(), '.', ' ');
    EXPECT_EQ(s->texts(), c.want + " .");
}

// change_seg(2,4,2) swaps [2,3] with [4,5], giving "1 4 5 2 3"; move_seg(1,4,2) takes the two
// words at 4 and puts them before 1, giving "4 5 1 2 3"; position 0, positions at or past the
// length, overlapping segments and targets inside a segment or right after it change nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, QueueEditTest,
    ::testing::Values(EditCase{"SwapApart", 'c', 2, 5, 0, "* 1 5 3 4 2 6 7 8 *", 10},
                      EditCase{"SwapNeighbours", 'c', 3, 4, 0, "* 1 2 4 3 5 6 7 8 *", 10},
                      EditCase{"SwapNeighboursReversed", 'c', 4, 3, 0, "* 1 2 4 3 5 6 7 8 *", 10},
                      EditCase{"SwapFirstInner", 'c', 1, 8, 0, "* 8 2 3 4 5 6 7 1 *", 10},
                      EditCase{"SwapZeroChangesNothing", 'c', 0, 3, 0, "* 1 2 3 4 5 6 7 8 *", 10},
                      EditCase{"SwapAtLengthChangesNothing", 'c', 3, 10, 0, "* 1 2 3 4 5 6 7 8 *",
                               10},
                      EditCase{"SwapSamePosition", 'c', 3, 3, 0, "* 1 2 3 4 5 6 7 8 *", 10},
                      EditCase{"SegmentsNeighbouring", 's', 2, 4, 2, "* 1 4 5 2 3 6 7 8 *", 10},
                      EditCase{"SegmentsApart", 's', 1, 5, 3, "* 5 6 7 4 1 2 3 8 *", 10},
                      EditCase{"SegmentsOfOneAreASwap", 's', 2, 5, 1, "* 1 5 3 4 2 6 7 8 *", 10},
                      EditCase{"SegmentsOverlapping", 's', 3, 4, 2, "* 1 2 3 4 5 6 7 8 *", 10},
                      EditCase{"SegmentsReversedArgs", 's', 4, 2, 2, "* 1 2 3 4 5 6 7 8 *", 10},
                      EditCase{"SegmentPastEnd", 's', 2, 9, 2, "* 1 2 3 4 5 6 7 8 *", 10},
                      EditCase{"SegmentOfZero", 's', 2, 5, 0, "* 1 2 3 4 5 6 7 8 *", 10},
                      EditCase{"MoveBack", 'm', 1, 4, 2, "* 4 5 1 2 3 6 7 8 *", 10},
                      EditCase{"MoveForward", 'm', 6, 2, 2, "* 1 4 5 2 3 6 7 8 *", 10},
                      EditCase{"MoveLastInnerToFront", 'm', 1, 8, 1, "* 8 1 2 3 4 5 6 7 *", 10},
                      EditCase{"MoveBeforeEndBracket", 'm', 9, 1, 1, "* 2 3 4 5 6 7 8 1 *", 10},
                      EditCase{"MoveTailRecord", 'm', 1, 9, 1, "* * 1 2 3 4 5 6 7 8", 10},
                      EditCase{"MoveIntoItself", 'm', 3, 2, 2, "* 1 2 3 4 5 6 7 8 *", 10},
                      EditCase{"MoveDirectlyBehindItself", 'm', 4, 2, 2, "* 1 2 3 4 5 6 7 8 *", 10},
                      EditCase{"MoveToZero", 'm', 0, 3, 1, "* 1 2 3 4 5 6 7 8 *", 10},
                      EditCase{"MovePastEnd", 'm', 2, 8, 3, "* 1 2 3 4 5 6 7 8 *", 10},
                      EditCase{"InsertAtOneDoesNothing", 'i', 1, 0, 0, "* 1 2 3 4 5 6 7 8 *", 10},
                      EditCase{"InsertAtTwo", 'i', 2, 0, 0, "* 1 X 2 3 4 5 6 7 8 *", 11},
                      EditCase{"InsertBeforeEndBracket", 'i', 9, 0, 0, "* 1 2 3 4 5 6 7 8 X *", 11},
                      EditCase{"InsertAtLength", 'i', 10, 0, 0, "* 1 2 3 4 5 6 7 8 *", 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CopysynwTest, ReleasesBlankRecords) {
    // Position 2 is the '?' word; a blank class makes copysynw drop and release it, leaving four
    // records with a null after the last entry of the array.
    Sentence s("A:a ?:gone B:b");
    s.at(2)->cat = ' ';
    EXPECT_EQ(s.rebuild(), 4);
    EXPECT_STREQ(s.class_string(), "*AB*");
    EXPECT_EQ(s.words()[4], nullptr);
    EXPECT_EQ(s.texts(), "* a b *");
}

TEST(CopysynwTest, BlankAtEitherEndKeepsQueueEnds) {
    Sentence s("A:a B:b");
    // Blanking both brackets moves the queue's head and tail onto the words that remain, and an
    // append still lands after the last one.
    s.at(0)->cat = ' ';
    s.at(3)->cat = ' ';
    EXPECT_EQ(s.rebuild(), 2);
    EXPECT_STREQ(s.class_string(), "AB");
    EXPECT_EQ(s.queue()[0], &s.at(0)->que);
    EXPECT_EQ(s.queue()[1], &s.at(1)->que);
    enque_dlm(s.queue(), '.', ' ');
    EXPECT_EQ(s.texts(), "a b .");
}

TEST(CopysynwTest, AllBlankLeavesEmptyQueue) {
    // Here position 0 is the only record, so blanking it leaves nothing, and the queue returns to
    // its empty state.
    Sentence s("A:a", false);
    s.at(0)->cat = ' ';
    EXPECT_EQ(s.rebuild(), 0);
    EXPECT_EQ(s.queue()[0], nullptr);
    EXPECT_EQ(s.queue()[1], reinterpret_cast<QUE*>(s.queue()));
    EXPECT_STREQ(s.class_string(), "");
}

TEST(CopysynwTest, BlankGroupHeadTakesItsGroupAlong) {
    Sentence s("N:head V:v");
    in_word* head = s.at(1);
    // The head's sub queue holds a member, and the member's sub queue holds a nested record, each
    // with an owned string, so releasing the head has to go down two levels.
    in_word* member = enque_word(head->sub, 'A', "member");
    member->lemma = dup("member");
    in_word* nested = enque_word(member->sub, 'D', "nested");
    nested->inf = dup("nested");
    ASSERT_EQ(head->sub[0], &member->que);
    ASSERT_EQ(member->sub[0], &nested->que);
    head->cat = ' ';
    EXPECT_EQ(s.rebuild(), 3);  // LeakSanitizer checks the group went too
    EXPECT_EQ(s.texts(), "* v *");
}

TEST(CopysynwTest, StopsAt512) {
    QUE* q[2];
    initque(q);
    // The records are made unlinked (null text) and then queued by hand, so copysynw sees 600 of
    // them.
    for (int k = 0; k < 600; ++k) {
        in_word* w = enque_word(nullptr, 'N', nullptr);
        enque(q, &w->que);
    }
    // Sized one past the limit to hold the null and the terminator; static keeps these arrays off
    // the stack.
    static in_word* words[kMaxSentenceWords + 1];
    static char classes[kMaxSentenceWords + 1];
    // copysynw stops at 512 records and still ends both the array and the class string.
    EXPECT_EQ(copysynw(q, words, classes), 512);
    EXPECT_EQ(words[512], nullptr);
    EXPECT_EQ(classes[512], '\0');
    EXPECT_EQ(std::strlen(classes), 512u);
    clrtrans(q);
}

// ---- ownership: alternatives, variants, models -------------------------------------

in_word* owning_word(QUE** q) {
    // Fills each kind of owned pointer: strings, a variant array whose first kVariantsUsed entries
    // have text, a pattern array and two model entries, so release tests can check every one.
    in_word* w = enque_word(q, 'N', "house");
    w->lemma = dup("house");
    w->inf = dup("[N]");
    w->owned_text1 = dup("one");
    w->owned_text2 = dup("two");
    w->owned_text3 = dup("three");
    w->variants = static_cast<VariantEntry*>(std::calloc(kVariantCount, sizeof(VariantEntry)));
    for (int i = 0; i < kVariantsUsed; ++i) w->variants[i].text = dup("variant");
    w->patterns = static_cast<PatternModel*>(std::calloc(kMaxPatternModels, sizeof(PatternModel)));
    w->npatterns = 2;
    enque(w->models, &make_model_entry('N', "street*N")->que);
    enque(w->models, &make_model_entry('V', "up*V")->que);
    return w;
}

TEST(OwnershipTest, AlternativeCopyOwnsNothingOfItsHead) {
    QUE* q[2];
    initque(q);
    in_word* w = owning_word(q);
    // enque_word2r builds an alternative from the head; none of the head's owned pointers are
    // copied except inf, which is shared, and tran points at the last ')' piece, which for
    // "sport)game)match" starts at offset 11.
    w->nalts = 2;
    in_word* a = enque_word2r(nullptr, w, "sport)game)match", 3);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->que.next, nullptr);
    EXPECT_EQ(a->nalts, 0);
    EXPECT_EQ(a->variant, 3);
    EXPECT_EQ(a->owned_text2, nullptr);
    EXPECT_EQ(a->lemma, nullptr);
    EXPECT_EQ(a->alts, nullptr);
    EXPECT_EQ(a->patterns, nullptr);
    EXPECT_EQ(a->npatterns, 0);
    EXPECT_EQ(a->variants, nullptr);
    EXPECT_EQ(a->inf, w->inf);  // shared, released through the head only
    EXPECT_STREQ(a->tranbuf, "sport)game)match");
    EXPECT_EQ(a->tran, a->tranbuf + std::strlen("sport)game)"));
    EXPECT_STREQ(a->text, "");
    EXPECT_EQ(a->cat, 'N');

    // b is given its own owned string, then both alternatives are chained from the head through
    // alts, so clrtrans has to release the whole chain along with b's string.
    in_word* b = enque_word2(nullptr, w, "\xE1\xAF\xAE\xE0\xE2)\xA8\xA3\xE0\xA0", 4);
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(b->tran, "\xA8\xA3\xE0\xA0");
    b->owned_text2 = dup("owned by b");
    w->alts = a;
    a->alts = b;
    clrtrans(q);  // ASan/LSan: every allocation above is released exactly once
}

TEST(OwnershipTest, FreeWrdClearsEveryOwnedPointer) {
    in_word* w = owning_word(nullptr);
    w->alts = enque_word2(nullptr, w, "x", 1);
    // free_wrd nulls every pointer it releases, including the models queue, so a second call finds
    // nothing and only the record block is left for free.
    free_wrd(w);
    EXPECT_EQ(w->alts, nullptr);
    EXPECT_EQ(w->lemma, nullptr);
    EXPECT_EQ(w->inf, nullptr);
    EXPECT_EQ(w->owned_text1, nullptr);
    EXPECT_EQ(w->owned_text2, nullptr);
    EXPECT_EQ(w->owned_text3, nullptr);
    EXPECT_EQ(w->variants, nullptr);
    EXPECT_EQ(w->patterns, nullptr);
    EXPECT_EQ(w->models[0], nullptr);
    free_wrd(w);  // a second release finds nothing left
    std::free(w);
}

// Released variant texts are taken again only when the new text fits the
// block: a short block from elsewhere never receives a longer text.
TEST(OwnershipTest, VariantTextsFitTheirBlocks) {
    const std::string longest(kTranBufSize - 1, 'v');
    // Each pass gives a 1-byte, an 8-byte or a full-size block to new_variant_text for reuse, and
    // then asks for the longest text a translation buffer holds.
    for (const size_t given : {size_t{1}, size_t{8}, size_t{kTranBufSize}}) {
        char* small = static_cast<char*>(std::calloc(1, given));
        free_variant_text(small);
        char* made = new_variant_text(longest.c_str(), longest.size());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(std::string(made), longest) << given;
        // The length argument limits the copy, so only the first four characters are kept.
        char* again = new_variant_text("walk;stroll", 4);
        EXPECT_STREQ(again, "walk");
        free_variant_text(again);
        free_variant_text(made);
    }
    // A null pointer passed to free_variant_text is expected to be accepted.
    free_variant_text(nullptr);
}

TEST(OwnershipTest, FreeMmReleasesOnlyAlternativesAndSpareText) {
    in_word* w = owning_word(nullptr);
    w->alts = enque_word2(nullptr, w, "x", 1);
    // free_mm releases only the alternatives and owned_text2; the lemma and the variant array stay
    // for a later free_wrd.
    free_mm(w);
    EXPECT_EQ(w->alts, nullptr);
    EXPECT_EQ(w->owned_text2, nullptr);
    EXPECT_STREQ(w->lemma, "house");
    EXPECT_NE(w->variants, nullptr);
    free_wrd(w);
    std::free(w);
}

TEST(OwnershipTest, ClrmqueReleasesPatternsOfEveryRecord) {
    QUE* q[2];
    initque(q);
    for (int k = 0; k < 3; ++k) {
        in_word* w = enque_word(q, '?', "w");
        w->patterns =
            static_cast<PatternModel*>(std::calloc(kMaxPatternModels, sizeof(PatternModel)));
        w->npatterns = 1;
    }
    // clrmque clears each record's patterns but leaves the records queued, which is why the loop
    // can still walk them before clrque releases them.
    clrmque(q);
    for (QUE* c = q[0]; c != nullptr; c = c->next) {
        EXPECT_EQ(as_word(c)->patterns, nullptr);
        EXPECT_EQ(as_word(c)->npatterns, 0);
    }
    clrque(q);
    EXPECT_EQ(q[0], nullptr);
}

TEST(OwnershipTest, ModelEntryHoldsItsText) {
    // A single free releases the entry, so its mark and text have to sit inside the entry's own
    // block.
    ModelEntry* m = make_model_entry('N', "of affairs*N[x]dela");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->mark, 'N');
    EXPECT_STREQ(m->text, "of affairs*N[x]dela");
    std::free(m);
}

// ---- other operations --------------------------------------------------------------

TEST(InWordTest, WrdsemcmpAndsMasks) {
    in_word a{};
    in_word b{};
    // wrdsemcmp returns the AND of the two masks: 0x0F0 & 0x0A5 = 0x0A0; a null on either side
    // gives 0.
    a.sem = 0x0F0;
    b.sem = 0x0A5;
    EXPECT_EQ(wrdsemcmp(&a, &b), 0x0A0u);
    EXPECT_EQ(wrdsemcmp(&a, nullptr), 0u);
    EXPECT_EQ(wrdsemcmp(nullptr, &b), 0u);
}

TEST(InWordTest, MaxWordsSettingIsStored) {
    // The default limit is 512; the setter returns the new value, and the default is put back so
    // later tests see it.
    EXPECT_EQ(fw_wrds_get_max_words(), 512);
    EXPECT_EQ(fw_wrds_set_max_words(100), 100);
    EXPECT_EQ(fw_wrds_get_max_words(), 100);
    fw_wrds_set_max_words(512);
    EXPECT_EQ(in_wordlex(), 0);
}

TEST(SentenceHelperTest, CompactDescriptionFillsFields) {
    // Compact form class:text=translation{...}, where '_' becomes a space, n and p set number and
    // person, w24 and w32 set gram_en words, f176 sets flag position 176, s sets sem, S sets state
    // and M sets mark.
    Sentence s("D:the N:cats=the_cats{n1,p3,w24:0x80,w32:0x2,f176,s0x10,S2,M=} V:sit .");
    EXPECT_EQ(s.classes(), "*DNV.*");
    EXPECT_EQ(s.texts(), "* the cats sit . *");
    in_word* n = s.at(2);
    EXPECT_STREQ(n->tran, "the cats");
    EXPECT_EQ(n->number, 1);
    EXPECT_EQ(n->person, 3);
    EXPECT_EQ(n->gram_en.w24, 0x80u);
    EXPECT_EQ(n->gram_en.w32, 0x2u);
    EXPECT_EQ(gram_bits::flag(n, gram_bits::kFlagSMeansHas), 1);
    EXPECT_EQ(n->sem, 0x10u);
    EXPECT_EQ(n->state, 2);
    EXPECT_EQ(n->mark, '=');
    // '.' becomes a delimiter record, and a word given no attributes gets state 3 with cat0 equal
    // to its class.
    EXPECT_EQ(s.at(4)->kind, 'D');
    EXPECT_EQ(s.at(3)->state, 3);
    EXPECT_EQ(s.at(3)->cat0, 'V');
}

}  // namespace

// ---- splitting a multi-word translation ----------------------------------------

namespace {

// Translations of the English-to-Russian direction are code page 866 text.
#define RU_BIG "\xA1\xAE\xAB"
#define RU_HOUSE "\xA4\xAE\xAC"
#define RU_YARD "\xA4\xA2\xAE\xE0"
#define RU_SMALL "\xAC\xA0\xAB"
#define RU_ROOM "\xAA\xAE\xAC"

// One expected part: its class and its translation.
struct PartWant {
    unsigned char cat;
    std::string tran;
};

// One split: the word, the translation placed in its buffer, and the class, translation and parts
// it should end with.
struct SplitCase {
    const char* name;
    const char* word;  // compact form of the one word between the brackets
    std::string tran;  // the word's chosen translation
    unsigned char want_cat;
    std::string want_word_tran;
    std::vector<PartWant> parts;
};

class GetTranWcrTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(GetTranWcrTest, SplitsIntoRecords) {
    const SplitCase& c = GetParam();
    fwtest::Sentence s(c.word);
    in_word* w = s.at(1);
    // The translation is written straight into tranbuf, and tran is pointed back at its start
    // before the split.
    std::strcpy(w->tranbuf, c.tran.c_str());
    w->tran = w->tranbuf;
    // get_tran_wcr returns the word's class; the word keeps the first piece, and each later piece
    // becomes a record after it, with state 3, mark 'w' and kind 'W'.
    EXPECT_EQ(get_tran_wcr(nullptr, w), c.want_cat);
    EXPECT_EQ(w->mark, 'w');
    EXPECT_STREQ(w->tran, c.want_word_tran.c_str());
    // The sentence size counts the two brackets and the word, plus one for each part.
    ASSERT_EQ(s.size(), 3 + static_cast<int>(c.parts.size()));
    for (size_t i = 0; i < c.parts.size(); ++i) {
        in_word* r = s.at(2 + static_cast<int>(i));
        EXPECT_EQ(r->cat, c.parts[i].cat) << i;
        EXPECT_STREQ(r->tran, c.parts[i].tran.c_str()) << i;
        EXPECT_EQ(r->state, 3) << i;
        EXPECT_EQ(r->mark, 'w') << i;
        EXPECT_EQ(r->kind, 'W') << i;
    }
    EXPECT_EQ(s.at(s.size() - 1)->cat, '*');
}

// In "Nbig house/other", the leading N is the class, '/' ends the chosen translation and the space
// splits, giving "big" plus a 'w' part "house"; a capital letter inside, as in "cupVof", both
// splits and names the next part's class, and '#' pieces and braces keep their spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, GetTranWcrTest,
    ::testing::Values(
        SplitCase{"NounTwoWords", "N:dom", "Nbig house/other", 'N', "big", {{'w', "house"}}},
        SplitCase{"LeadingWSkipped", "N:dom", "WNbig house", 'N', "big", {{'w', "house"}}},
        SplitCase{"OneWord", "N:dom", "house/home", 'N', "house", {}},
        SplitCase{"VerbTakesLeadingClass", "V:idti", "Ggo out", 'G', "go", {{'w', "out"}}},
        SplitCase{
            "ClassLetterSeparates", "N:x", "cupVof tea", 'N', "cup", {{'V', "of"}, {'w', "tea"}}},
        SplitCase{
            "HashChunk", "N:x", "go#New York#now", 'N', "go", {{'#', "New York"}, {'w', "now"}}},
        SplitCase{"BracesStayInPart", "N:x", "a{b c} d", 'N', "a{b c}", {{'w', "d"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GetTranWcrAttributesTest, PartsTakeNumberPersonAndClass) {
    // The noun part takes the word's number and the verb part its person, and each part's cat0 is
    // its own class letter.
    fwtest::Sentence s("N:x{n1,p3}");
    in_word* w = s.at(1);
    std::strcpy(w->tranbuf, "aNbVc");
    w->tran = w->tranbuf;
    get_tran_wcr(nullptr, w);
    ASSERT_EQ(s.size(), 5);
    EXPECT_EQ(s.at(2)->cat, 'N');
    EXPECT_EQ(s.at(2)->number, 1);
    EXPECT_EQ(s.at(2)->cat0, 'N');
    EXPECT_EQ(s.at(3)->cat, 'V');
    EXPECT_EQ(s.at(3)->person, 3);
    EXPECT_EQ(s.at(3)->cat0, 'V');

    fwtest::Sentence g("V:x");
    in_word* v = g.at(1);
    // For a verb word, the leading 'E' becomes the word's class and is passed on to the verb part,
    // while cat0 still shows 'V'.
    std::strcpy(v->tranbuf, "Egot Vgone");
    v->tran = v->tranbuf;
    get_tran_wcr(nullptr, v);
    EXPECT_EQ(v->cat, 'E');
    EXPECT_EQ(g.at(2)->cat, 'w');
    EXPECT_EQ(g.at(3)->cat, 'E');  // a verb part takes the word's 'E' class
    EXPECT_EQ(g.at(3)->cat0, 'V');
}

TEST(GetTranWcrAttributesTest, TailOfTheSentenceQueueMoves) {
    CEngine eng(0, nullptr);
    initque(eng.sentence_queue);
    // A null text leaves the record unlinked, so it is queued by hand as the tail of the engine's
    // sentence queue.
    in_word* w = enque_word(eng.sentence_queue, 'N', nullptr);
    enque(eng.sentence_queue, &w->que);
    std::strcpy(w->tranbuf, "big house");
    // With an engine given, the split moves that queue's last pointer onto the new part, so the
    // bracket appended next comes after it.
    get_tran_wcr(&eng, w);
    ASSERT_NE(w->next_word(), nullptr);
    EXPECT_EQ(eng.sentence_queue[1], &w->next_word()->que);
    enque_dlm(eng.sentence_queue, '*', '*');
    EXPECT_EQ(w->next_word()->next_word()->cat, '*');
    clrtrans(eng.sentence_queue);
}

TEST(GetTranWcTest, PartsNumberedAndReusedOnASecondSplit) {
    fwtest::Sentence s("A:x");
    in_word* w = s.at(1);
    std::strcpy(w->tranbuf, "n" RU_BIG " " RU_HOUSE " " RU_YARD);
    w->tran = w->tranbuf;
    // A leading 'n' sets number 1 and makes the result 'N'; the two parts are numbered 1 and 2
    // through que.id.
    EXPECT_EQ(get_tran_wc(nullptr, w), 'N');
    EXPECT_EQ(w->number, 1);
    ASSERT_EQ(s.size(), 5);
    EXPECT_EQ(s.at(2)->que.id, 1);
    EXPECT_EQ(s.at(3)->que.id, 2);
    in_word* first_part = s.at(2);
    // Part 1 is given a variant text block so that reuse can be seen: the second split must write
    // the new piece into it.
    first_part->variants =
        static_cast<VariantEntry*>(std::calloc(kVariantCount, sizeof(VariantEntry)));
    first_part->variants[0].text = static_cast<char*>(std::calloc(1, 8));

    // A shorter second split reuses part 1 and releases the left-over part 2.
    std::strcpy(w->tranbuf, RU_SMALL " " RU_ROOM);
    // Two pieces this time: the word keeps the first, part 1 takes the second, and part 2 is
    // released.
    w->tran = w->tranbuf;
    get_tran_wc(nullptr, w);
    ASSERT_EQ(s.size(), 4);
    EXPECT_EQ(s.at(2), first_part);
    EXPECT_STREQ(first_part->tran, RU_ROOM);
    EXPECT_STREQ(first_part->variants[0].text, RU_ROOM);
    EXPECT_EQ(s.at(3)->cat, '*');
}

TEST(GetTranWcTest, AmpersandEndsTheSplit) {
    fwtest::Sentence s("N:x");
    in_word* w = s.at(1);
    // '&' ends the split: the word keeps only the text before it, and no parts are made.
    std::strcpy(w->tranbuf, "\xA4\xAE\xAC&a1 x");
    w->tran = w->tranbuf;
    get_tran_wc(nullptr, w);
    EXPECT_EQ(s.size(), 3);
    EXPECT_STREQ(w->tran, "\xA4\xAE\xAC");
}

}  // namespace
