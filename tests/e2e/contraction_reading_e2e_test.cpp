// A contraction is written out only with the auxiliary the word after it
// calls for, and stays as the writer wrote it where that word does not
// tell: through the real executables, both programs, without a terminal and
// with each key (written_back.h).
#include <gtest/gtest.h>

#include "tests/e2e/written_back.h"

namespace {

using e2e::Line;

// "'d" before a base form is "would", whatever the form ends in and
// whatever else its spelling is (the past of another verb: "lay", "saw"),
// also past an adverb; "had" before a participle and in "had better".  A
// form that reads as a participle as well may stay as written.
const Line kWouldOrHad[] = {
    {"For that, you'd need something like this.", "For that, you would need something like this."},
    {"I'd succeed.", "I would succeed."},
    {"We'd proceed.", "We would proceed."},
    {"I'd feed the cat.", "I would feed the cat."},
    {"You'd never need it.", "You would never need it."},
    {"You'd lay it down.", "You would lay it down."},
    {"They'd saw the logs.", "They would saw the logs."},
    {"You'd needed it.", "You had needed it."},
    {"I'd found it.", "I had found it."},
    {"I'd better go.", "I had better go."},
    {"She'd never seen it.", "She had never seen it."},
    {"He'd put it away.", nullptr},
};

TEST(ContractionReading, DBeforeABaseFormIsWould) { e2e::expect_written_back(kWouldOrHad); }

// "it's" is written out where the next word tells how it reads; before a
// word that reads as a noun (also one that reads as an adjective too, where
// no rule takes it as one there) or as a verb's base form, and before an
// adjective that is a verb too or an unknown word before a noun, it stays
// (most such "it's" are a misspelt "its").  "to" after the noun is the
// preposition unless a verb follows it.
const Line kItIs[] = {
    {"Each module has it's own file.", nullptr},
    {"The man took it's handle.", nullptr},
    {"The function evaluates it's righthand side.", nullptr},
    {"The dog wagged it's tail.", nullptr},
    {"The man took it's offer.", nullptr},
    {"The man took it's broker.", nullptr},
    {"The man took it's butcher.", nullptr},
    {"The man took it's litter.", nullptr},
    {"The man took it's shutter.", nullptr},
    {"The man took it's solder.", nullptr},
    {"The man took it's number.", nullptr},
    {"The dog carried it's bone to the garden.", nullptr},
    {"The shop sold it's shutter to a carpenter.", nullptr},
    {"It's cold.", "It is cold."},
    {"It's lighter than air.", "It is lighter than air."},
    {"It's raining.", "It is raining."},
    {"It's called a war.", "It is called a war."},
    {"It's been a while.", "It has been a while."},
    {"It's not here.", "It is not here."},
    {"I think it's broken.", "I think it is broken."},
    {"It's open.", "It is open."},
    {"It's a dog.", "It is a dog."},
    {"It's in the box.", "It is in the box."},
    {"It's time to go.", "It is time to go."},
};

TEST(ContractionReading, ItsBeforeANounStaysAsWritten) { e2e::expect_written_back(kItIs); }

}  // namespace
