// A name's "'s" comes back as the writer wrote it: one "'s", and the name in
// the number the writer gave it, wherever the name stands, through the real
// executables, both programs, without a terminal and with each key
// (written_back.h).  The rules split the "'s" off into a word of its own;
// the name before it is written as its source text where a rule left it
// untranslated (after a title, after a first name ending in -s), and a
// grammar pass may take the "'s" away again before the end mark.
#include <gtest/gtest.h>

#include "tests/e2e/written_back.h"

namespace {

const e2e::Line kNamesWithS[] = {
    // A name written as its source text after "Mrs" without its stop or a
    // first name ending in -s: before the end mark, a noun, an adverb.
    {"We dined at Mrs Weston's.", nullptr},
    {"Mrs Weston's carriage was ready.", nullptr},
    {"We went to James Weston's house.", nullptr},
    {"Mrs Weston's here.", nullptr},
    {"He spoke of Mrs Charles's nursery-maid.", nullptr},
    {"We went to Hartfield, and then to Mrs Goddard's, and then home.", nullptr},
    // Before the end mark after a title, where the grammar passes read the
    // "'s" as "is" and take it away: the name keeps its number.
    {"It was better than Mrs Smith's.", nullptr},
    {"She was a particular friend of Sir John's.", nullptr},
    {"This is Miss Perry's.", nullptr},
    {"Two dogs Rex's and Max's.", nullptr},
    {"It was better than Lady Russell's, and quite as good as Sir Walter's.", nullptr},
    // After a title with its stop, and after "Mr": as written before too.
    {"We dined at Mrs. Weston's.", nullptr},
    {"We dined at Mr Weston's.", nullptr},
};

TEST(NamePossessive, OneSAndTheNameInItsNumber) { e2e::expect_written_back(kNamesWithS); }

}  // namespace
