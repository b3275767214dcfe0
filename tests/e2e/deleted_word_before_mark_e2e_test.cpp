// A word a rule deletes ("have" folded into "have got") passes its text on
// to the record after it.  Where that record is a mark that is itself passed
// on (a sign the passes read as part of the verb before it, or a mark that
// opens the next word), the word's text goes with the mark: "You've< got
// it." came back "You< got it.".
#include <gtest/gtest.h>

#include "tests/e2e/written_back.h"

namespace {

const e2e::Line kDeletedWordBeforeAMark[] = {
    {"You've< got it.", "You have< got it."},
    {"You have< got it.", nullptr},
    {"You've <got it.", "You have <got it."},
    {"Let's see what you've< got: a-b.", "Let's see what you have< got: a-b."},
    {"They've) got it.", "They have) got it."},
};

TEST(DeletedWordBeforeAMark, KeepsItsText) { e2e::expect_written_back(kDeletedWordBeforeAMark); }

}  // namespace
