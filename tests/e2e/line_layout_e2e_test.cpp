// How the lines of a text come back, through both programs with the
// default dictionaries: marks alone at the start of a line close on the
// word that ends the line before, and a line that ends its sentence keeps
// its line end.
#include <gtest/gtest.h>

#include "tests/e2e/written_back.h"

namespace {

// Each text ends its last sentence at its last line's end, so that the
// next one starts a sentence of its own.
const e2e::Line kLineStarts[] = {
    {"Go (now\n) please.", "Go (now) please."},
    {"Call me (now\n), please.", "Call me (now), please."},
    {"He said \"wait\n\" and went.", "He said \"wait\" and went."},
    {"He said \"wait\"\n.", "He said \"wait\"."},
    {"They came (at last\n).", "They came (at last)."},
    {"He asked (why not\n?) and went.", "He asked (why not?) and went."},
    {"Go now\n!", "Go now!"},
    // A full stop alone inside a sentence is a word of its own, written on
    // to the word before all the same.
    {"Then type the command cd\n. and press Enter.", "Then type the command cd. and press Enter."},
    // Indented lines: the indentation goes with the line end.
    {"  Go (now\n  ) please.", "  Go (now) please."},
    // The blank the writer put before a mark stays.
    {"Go (now ) please.", nullptr},
    // A line end where a sentence ends stays, before such marks too, and
    // after a semicolon or a colon.
    {"\"Go now!\n\"", nullptr},
    {"She had been ill;\nnow she was better.", nullptr},
    {"He said this:\nthe doctor was pleased.", nullptr},
};

TEST(LineJoins, MarksAloneAtALineStartCloseOnTheWordBefore) {
    e2e::expect_written_back(kLineStarts);
}

}  // namespace
