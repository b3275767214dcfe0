// A word with "'s" before a token of stops alone (" . " inside a sentence)
// keeps its "'s".  The stop token leaves an empty word that writes the
// stops back; it must not pass for the record the rules make when they
// split an "'s" off, or a word the finder read as a past form with "'s"
// ("ran's") comes back without it.
#include <gtest/gtest.h>

#include "tests/e2e/written_back.h"

namespace {

// Past forms with "'s" before a lone stop, a run of stops, a question
// mark with its stop and a stop with a control byte; and the same words before a word, which kept
// the
// "'s" already.
const e2e::Line kPastFormsWithS[] = {
    {"The dog ran's . and then it slept.", nullptr},
    {"The dog went's . but then it came back.", nullptr},
    {"The boy walked's . and so on.", nullptr},
    {"The cat sat's . . and then it left.", nullptr},
    {"The man ran's ?. and then he stopped.", nullptr},
    // A control byte in the stop token gives its stops records of their own.
    {"The cat sat's .\x05 . and then it left.", nullptr},
    {"The dog ran's .\x01 now.", nullptr},
    {"The dog ran's home.", nullptr},
    {"The boy walked's dog barked.", nullptr},
};

TEST(PossessiveBeforeStop, PastFormKeepsItsS) { e2e::expect_written_back(kPastFormsWithS); }

TEST(PossessiveBeforeStop, PastFormKeepsItsSUnparsed) {
    e2e::expect_written_back_unparsed(kPastFormsWithS);
}

}  // namespace
