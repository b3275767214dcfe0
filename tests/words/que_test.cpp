/*
 * Tests the linked queue routines over QUE elements. A queue is a pair of pointers, first and
 * last; its empty form has first null and last pointing at the pair itself. enque and enque_back
 * append along next or next_back, and only enque numbers elements. enque_prio and enque_prio_back
 * insert by prio, while deque and deque_back pop the head. The id and did routines search or
 * unlink elements while keeping last correct. Each test uses a Pool of eight zeroed elements so
 * results can be checked as indices.
 */
#include "words/que.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// A pool of elements named by index; the queue under test links them.
struct Pool {
    // Zero-initialised, so every link starts null and only the routines under test set links.
    std::array<QUE, 8> e{};
    // q[0] is the first element and q[1] the last.
    QUE* q[2];
    Pool() { initque(q); }

    // Indices in `next` order, checked against first/last as it goes.
    std::vector<int> order(QUE* QUE::*link = &QUE::next) const {
        std::vector<int> out;
        // Follows the given link from q[0]; passing &QUE::next_back checks the order built by the
        // _back routines.
        for (QUE* c = q[0]; c != nullptr; c = c->*link) {
            out.push_back(static_cast<int>(c - e.data()));
        }
        return out;
    }
    // The form initque sets: no first element and last pointing at the pair itself.
    bool empty_form() const { return q[0] == nullptr && q[1] == reinterpret_cast<const QUE*>(q); }
    // Gives a pool index only when the queue is not empty.
    int last() const { return static_cast<int>(q[1] - e.data()); }
};

// initque overwrites whatever the pair held and returns the same pair.
TEST(QueueTest, InitqueGivesEmptyFormAndReturnsThePair) {
    QUE* q[2] = {reinterpret_cast<QUE*>(1), nullptr};
    EXPECT_EQ(initque(q), q);
    EXPECT_EQ(q[0], nullptr);
    EXPECT_EQ(q[1], reinterpret_cast<QUE*>(q));
}

// enque numbers each element one past the current last, starting at 1 on an empty queue. It sets
// the appended element's next to null, clearing e[2]'s stale link.
TEST(QueueTest, EnqueNumbersFromOneAndLinksInOrder) {
    Pool p;
    p.e[2].next = &p.e[5];  // stale link must be cleared
    for (int i : {2, 0, 1}) enque(p.q, &p.e[i]);
    EXPECT_EQ(p.order(), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(p.e[2].num, 1);
    EXPECT_EQ(p.e[0].num, 2);
    EXPECT_EQ(p.e[1].num, 3);
    EXPECT_EQ(p.last(), 1);
    EXPECT_EQ(p.e[1].next, nullptr);
}

// The number is the last element's num plus one stored in 16 bits, so INT16_MAX is followed by
// INT16_MIN.
TEST(QueueTest, EnqueNumberWrapsAtSixteenBits) {
    Pool p;
    enque(p.q, &p.e[0]);
    p.e[0].num = INT16_MAX;
    enque(p.q, &p.e[1]);
    EXPECT_EQ(p.e[1].num, INT16_MIN);
}

// The same elements sit in the next queue and in a second queue linked through next_back.
// enque_back does not renumber (num stays 40), and deque_back restores the empty form without
// touching next.
TEST(QueueTest, BackLinkQueueIsIndependentAndDoesNotNumber) {
    Pool p;
    QUE* back[2];
    initque(back);
    for (int i : {0, 1, 2}) enque(p.q, &p.e[i]);
    for (int i : {2, 0}) {
        p.e[i].num = 40;
        enque_back(back, &p.e[i]);
    }
    EXPECT_EQ(p.order(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(back[0], &p.e[2]);
    EXPECT_EQ(p.e[2].next_back, &p.e[0]);
    EXPECT_EQ(p.e[0].next_back, nullptr);
    EXPECT_EQ(back[1], &p.e[0]);
    EXPECT_EQ(p.e[0].num, 40);
    EXPECT_EQ(deque_back(back), &p.e[2]);
    EXPECT_EQ(deque_back(back), &p.e[0]);
    EXPECT_EQ(back[0], nullptr);
    EXPECT_EQ(back[1], reinterpret_cast<QUE*>(back));
    EXPECT_EQ(p.order(), (std::vector<int>{0, 1, 2}));
}

// prio 255 asks for an automatic priority; id records what was assigned.
struct PrioCase {
    const char* name;
    std::vector<int> prios;  // arrival order; element i gets prios[i]
    std::vector<int> order;  // expected queue order (element indices)
    std::vector<int> final_prios;
};

class EnquePrioTest : public ::testing::TestWithParam<PrioCase> {};

// Each case runs twice, through enque_prio and enque_prio_back. An automatic priority is the last
// element's prio plus one in 8 bits, or 1 on an empty queue, and that element goes at the tail. An
// explicit prio goes before the first element with a larger one and after any equal ones.
TEST_P(EnquePrioTest, OrderAndAssignedPriorities) {
    const PrioCase& c = GetParam();
    for (bool back : {false, true}) {
        Pool p;
        for (size_t i = 0; i < c.prios.size(); ++i) {
            p.e[i].prio = static_cast<uint8_t>(c.prios[i]);
            p.e[i].id = -7;
            if (back) {
                enque_prio_back(p.q, &p.e[i]);
            } else {
                enque_prio(p.q, &p.e[i]);
            }
        }
        auto link = back ? &QUE::next_back : &QUE::next;
        EXPECT_EQ(p.order(link), c.order) << (back ? "back" : "next");
        EXPECT_EQ(p.last(), c.order.back());
        for (size_t i = 0; i < c.prios.size(); ++i) {
            EXPECT_EQ(p.e[i].prio, c.final_prios[i]) << "element " << i;
            // id is written only where a priority was assigned
            EXPECT_EQ(p.e[i].id, c.prios[i] == 255 ? c.final_prios[i] : -7) << "element " << i;
            // The link not used by the chosen routine must stay null.
            EXPECT_EQ(back ? p.e[i].next : p.e[i].next_back, nullptr);
        }
    }
}

// In WalkWholeQueueAfterWrap the priorities are 1, 254, then automatic 255 (254 + 1) and 0 (255 +
// 1 wrapping). The explicit 3 then goes before 254, giving order 0, 4, 1, 2, 3. In
// AutoAfter255WrapsToZero, the first 255 on an empty queue becomes 1 and the next becomes 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnquePrioTest,
    ::testing::Values(
        PrioCase{"EqualKeepArrival", {2, 1, 2}, {1, 0, 2}, {2, 1, 2}},
        PrioCase{"NewHead", {3, 4, 1}, {2, 0, 1}, {3, 4, 1}},
        PrioCase{"AutoOnEmpty", {255}, {0}, {1}},
        PrioCase{"AutoAfterFive", {5, 255}, {0, 1}, {5, 6}},
        PrioCase{"AutoAfterAutoChain", {1, 255, 255}, {0, 1, 2}, {1, 2, 3}},
        PrioCase{"AutoAfter255WrapsToZero", {255, 255}, {0, 1}, {1, 2}},
        // last holds 255 given explicitly; the next automatic one wraps to 0
        PrioCase{"ExplicitThenAutoWraps", {254, 255, 255}, {0, 1, 2}, {254, 255, 0}},
        // the wrapped 0 at the end is walked past: 3 goes before the first prio > 3
        PrioCase{"WalkPastWrappedTail", {2, 9, 255, 255, 3}, {0, 4, 1, 2, 3}, {2, 9, 10, 11, 3}},
        PrioCase{
            "WalkWholeQueueAfterWrap", {1, 254, 255, 255, 3}, {0, 4, 1, 2, 3}, {1, 254, 255, 0, 3}},
        PrioCase{"AppendLargest", {1, 2, 7}, {0, 1, 2}, {1, 2, 7}}),
    [](const auto& info) { return std::string(info.param.name); });

// deque returns the head. Removing the only element restores the empty form, and deque on an empty
// queue returns nullptr.
TEST(QueueTest, DequeOnlyElementRestoresEmptyForm) {
    Pool p;
    enque(p.q, &p.e[3]);
    EXPECT_EQ(deque(p.q), &p.e[3]);
    EXPECT_TRUE(p.empty_form());
    EXPECT_EQ(deque(p.q), nullptr);
    EXPECT_TRUE(p.empty_form());
}

// The removed element keeps its old next pointer, so callers cannot expect it to be null after
// deque.
TEST(QueueTest, DequeLeavesRemovedLinkAlone) {
    Pool p;
    enque(p.q, &p.e[0]);
    enque(p.q, &p.e[1]);
    EXPECT_EQ(deque(p.q), &p.e[0]);
    EXPECT_EQ(p.e[0].next, &p.e[1]);
    EXPECT_EQ(p.order(), (std::vector<int>{1}));
    EXPECT_EQ(p.last(), 1);
}

// On a hit, prev is the predecessor, or the element itself when it is the head. On a miss prev is
// the last element, and on an empty queue it is null. Only the first match is found, and
// did_in_que does the same on the did field.
TEST(QueueTest, SearchGivesPredecessorAsSpecified) {
    Pool p;
    const int16_t ids[] = {10, 20, 20, 30};
    const int16_t dids[] = {-1, 5, -1, 5};
    for (int i = 0; i < 4; ++i) {
        p.e[i].id = ids[i];
        p.e[i].did = dids[i];
        enque(p.q, &p.e[i]);
    }
    // A non-null start value shows prev is written even on a miss.
    QUE* prev = reinterpret_cast<QUE*>(8);
    EXPECT_EQ(id_in_que(p.q, 10, &prev), &p.e[0]);
    EXPECT_EQ(prev, &p.e[0]);  // first matches: prev is the element itself
    EXPECT_EQ(id_in_que(p.q, 20, &prev), &p.e[1]);
    EXPECT_EQ(prev, &p.e[0]);
    EXPECT_EQ(id_in_que(p.q, 20, &prev), &p.e[1]);  // again the first occurrence
    EXPECT_EQ(id_in_que(p.q, 99, &prev), nullptr);
    EXPECT_EQ(prev, &p.e[3]);
    EXPECT_EQ(did_in_que(p.q, 5, &prev), &p.e[1]);
    EXPECT_EQ(prev, &p.e[0]);
    EXPECT_EQ(did_in_que(p.q, -1, &prev), &p.e[0]);
    EXPECT_EQ(id_in_que(p.q, -1, &prev), nullptr);

    Pool empty;
    prev = reinterpret_cast<QUE*>(8);
    EXPECT_EQ(id_in_que(empty.q, 0, &prev), nullptr);
    EXPECT_EQ(prev, nullptr);
}

struct DelCase {
    const char* name;
    int n;  // elements 0..n-1 with id 100+i, did 200+i
    bool by_did;
    int16_t key;
    int removed;             // -1: nothing
    std::vector<int> order;  // after
    int last;                // -1: empty form
};

class DelInQueTest : public ::testing::TestWithParam<DelCase> {};

// The returned element, the remaining order and last must agree. Removing the tail makes its
// predecessor last with next null, and removing the only element restores the empty form.
TEST_P(DelInQueTest, UnlinksAndKeepsFirstAndLast) {
    const DelCase& c = GetParam();
    Pool p;
    for (int i = 0; i < c.n; ++i) {
        p.e[i].id = static_cast<int16_t>(100 + i);
        p.e[i].did = static_cast<int16_t>(200 + i);
        enque(p.q, &p.e[i]);
    }
    QUE* r = c.by_did ? del_did_in_que(p.q, c.key) : del_in_que(p.q, c.key);
    EXPECT_EQ(r, c.removed < 0 ? nullptr : &p.e[c.removed]);
    EXPECT_EQ(p.order(), c.order);
    if (c.last < 0) {
        EXPECT_TRUE(p.empty_form());
    } else {
        EXPECT_EQ(p.last(), c.last);
        EXPECT_EQ(p.e[c.last].next, nullptr);
    }
}

// In DidDoesNotMatchId, key 101 is e[1]'s id, not any did, so del_did_in_que removes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, DelInQueTest,
    ::testing::Values(DelCase{"OnlyElement", 1, false, 100, 0, {}, -1},
                      DelCase{"Head", 3, false, 100, 0, {1, 2}, 2},
                      DelCase{"Middle", 3, false, 101, 1, {0, 2}, 2},
                      DelCase{"TailMakesPredecessorLast", 3, false, 102, 2, {0, 1}, 1},
                      DelCase{"Missing", 3, false, 7, -1, {0, 1, 2}, 2},
                      DelCase{"MissingInEmpty", 0, false, 7, -1, {}, -1},
                      DelCase{"DidTail", 3, true, 202, 2, {0, 1}, 1},
                      DelCase{"DidOnly", 1, true, 200, 0, {}, -1},
                      DelCase{"DidDoesNotMatchId", 3, true, 101, -1, {0, 1, 2}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Removing the tail updates last, so the next enque links after e[1] and numbers e[5] as 2 + 1 =
// 3. Once the queue is empty, numbering starts again at 1.
TEST(QueueTest, AppendAfterRemovingTailUsesNewLast) {
    Pool p;
    for (int i = 0; i < 3; ++i) {
        p.e[i].id = static_cast<int16_t>(i);
        enque(p.q, &p.e[i]);
    }
    del_in_que(p.q, 2);
    enque(p.q, &p.e[5]);
    EXPECT_EQ(p.order(), (std::vector<int>{0, 1, 5}));
    EXPECT_EQ(p.e[5].num, 3);
    del_in_que(p.q, 0);
    del_in_que(p.q, 1);
    EXPECT_EQ(deque(p.q), &p.e[5]);
    EXPECT_TRUE(p.empty_form());
    enque(p.q, &p.e[4]);
    EXPECT_EQ(p.e[4].num, 1);
}

}  // namespace
