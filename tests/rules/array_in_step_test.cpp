// The actions' test of whether a rebuild of the word array would change
// anything: wherever it says the array is in step, a rebuild must leave
// every entry, class, queue link and settled field as it was; wherever a
// rebuild would change something, it must say so.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "rules/common/rule_actions.h"
#include "tests/parser/parser_rig.h"
#include "tests/support/sentence.h"

namespace {

// What a rebuild may change.
struct State {
    // Queue records are compared by address, so a reordered or replaced record counts as a change
    // even when its text is the same.
    std::vector<const QUE*> queue;
    std::vector<const in_word*> words;
    std::string classes;
    // The parser's count of words blanked by templates. A rebuild may reset it, so it is part of
    // what must stay equal.
    int16_t changed = 0;
    struct Fields {
        unsigned char cat, cat0, group_cat;
        uint32_t w24, w32;
        bool operator==(const Fields&) const = default;
    };
    std::vector<Fields> fields;
    bool operator==(const State&) const = default;
};

// Follows the queue from sentence[0] through next until null, recording each record and its word's
// class and flag fields. It then copies word_count + 1 entries of the word array and class string.
State state_of(const CParser& p) {
    State s;
    for (const QUE* r = p.sentence[0]; r != nullptr; r = r->next) {
        s.queue.push_back(r);
        // The const_cast is needed only because as_word takes a non-const record. Nothing is
        // written through it.
        const in_word* w = as_word(const_cast<QUE*>(r));
        s.fields.push_back({w->cat, w->cat0, w->group_cat, w->gram_en.w24, w->gram_en.w32});
    }
    for (int k = 0; k <= p.word_count; ++k) s.words.push_back(p.words[k]);
    s.classes.assign(p.classes, static_cast<size_t>(p.word_count) + 1);
    s.changed = p.changed;
    return s;
}

// change runs after the rig has built the array, and in_step is what array_in_step must answer for
// that change.
struct StepCase {
    const char* what;
    std::function<void(CParser&)> change;  // after the array is built
    bool in_step;
};

// Entries: 0 '*', 1 the, 2 cats, 3 sit, 4 on, 5 old, 6 mat, 7 '.', 8 '*'.
const char* const kSentence = "D:the N:cats V:sit P:on G:old S:mat .";

// Each case starts from a fresh sentence and rig, so one case's change cannot leak into the next.
TEST(ArrayInStep, AgreesWithTheRebuild) {
    const std::vector<StepCase> cases = {
        {"as built", [](CParser&) {}, true},
        {"a settled noun keeps its bits", [](CParser& p) { p.words[2]->cat0 = 'Z'; }, true},
        {"a word's class changed", [](CParser& p) { p.words[4]->cat = 'D'; }, false},
        {"a class string byte changed", [](CParser& p) { p.classes[4] = 'D'; }, false},
        {"a word blanked, the class string too",
         [](CParser& p) {
             // Blanking both the word and its class byte keeps the two consistent with each other.
             // The rebuild still changes something, so the answer must be false.
             p.words[3]->cat = ' ';
             p.classes[3] = ' ';
         },
         false},
        {"a noun from 'Z' with bits the settling clears",
         [](CParser& p) {
             // A lowercase 'z' origin with w32 bit 12 set is one of the combinations the settling
             // clears.
             p.words[2]->cat0 = 'z';
             p.words[2]->gram_en.w32 |= 1u << 12;
         },
         false},
        {"a noun from 'Z' with a w24 bit the settling clears",
         [](CParser& p) {
             p.words[2]->cat0 = 'Z';
             p.words[2]->gram_en.w24 |= 1u << 27;
         },
         false},
        {"a noun not from 'Z' keeps such bits",
         [](CParser& p) {
             p.words[2]->cat0 = 'A';
             p.words[2]->gram_en.w24 |= 1u << 6;
         },
         true},
        {"a verb from 'u'", [](CParser& p) { p.words[3]->cat0 = 'u'; }, false},
        {"a verb heading another group class", [](CParser& p) { p.words[3]->group_cat = 'N'; },
         false},
        {"an 'S' heading another group class", [](CParser& p) { p.words[6]->group_cat = 'N'; },
         false},
        {"a 'G' from 'V'", [](CParser& p) { p.words[5]->cat0 = 'V'; }, false},
        {"a 'G' from 'G'", [](CParser& p) { p.words[5]->cat0 = 'G'; }, true},
        {"a template blanked a word", [](CParser& p) { p.changed = 1; }, false},
        {"two records swapped in the queue",
         [](CParser& p) {
             // Swaps records 3 and 4 so the queue runs 2, 4, 3 and then whatever followed 4.
             // a->next must take b->next before b->next is overwritten, or the rest of the queue
             // would be lost.
             QUE* a = &p.words[3]->que;
             QUE* b = &p.words[4]->que;
             p.words[2]->que.next = b;
             a->next = b->next;
             b->next = a;
         },
         false},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.what);
        fwtest::Sentence s(kSentence);
        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        // The indices used by the changes assume this count.
        ASSERT_EQ(rig.parser.word_count, 9);
        c.change(rig.parser);
        const bool in_step = ruleact::array_in_step(rig.parser);
        EXPECT_EQ(in_step, c.in_step);
        // The snapshot is taken after the query and before the rebuild, so the comparison measures
        // only what RefreshWords alters.
        const State before = state_of(rig.parser);
        rig.parser.RefreshWords();
        // This checks both directions: an in-step answer must leave the state equal, and an
        // out-of-step answer must leave it different.
        EXPECT_EQ(state_of(rig.parser) == before, in_step);
    }
}

// refresh() leaves the array as RefreshWords does, whichever way it goes.
TEST(ArrayInStep, RefreshLeavesWhatARebuildLeaves) {
    // Runs once with the array as built and once with word 3 blanked, covering both the path where
    // refresh skips the rebuild and the path where it rebuilds.
    for (const bool change : {false, true}) {
        SCOPED_TRACE(change);
        // Two separate sentences and rigs give each call an identical starting point, so the
        // results can be compared side by side.
        fwtest::Sentence a(kSentence), b(kSentence);
        parsertest::Rig<CEnglishParser> ra, rb;
        ra.bind(a);
        rb.bind(b);
        if (change) {
            ra.parser.words[3]->cat = ' ';
            rb.parser.words[3]->cat = ' ';
        }
        ruleact::refresh(ra.parser);
        rb.parser.RefreshWords();
        EXPECT_EQ(ra.classes(), rb.classes());
        EXPECT_EQ(ra.parser.word_count, rb.parser.word_count);
        // The queues are compared by text, not by address, because they belong to different
        // sentences.
        EXPECT_EQ(parsertest::queue_texts(a.queue()), parsertest::queue_texts(b.queue()));
    }
}

}  // namespace
