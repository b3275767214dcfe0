// What the rules change in the English written back, and what they leave as
// the writer wrote it, through the real executables (see written_back.h).
#include <gtest/gtest.h>

#include "tests/e2e/written_back.h"

namespace {

using e2e::Line;

// "a" or "an" by the spelling of the next printed word; where the spelling
// does not tell how the word is said, the writer's choice stands.
const Line kArticles[] = {
    {"She ate a apple.", "She ate an apple."},
    {"He bought an book.", "He bought a book."},
    {"A apple fell.", "An apple fell."},
    {"An book fell.", "A book fell."},
    {"She ate an egg and a orange.", "She ate an egg and an orange."},
    {"He has a iPhone.", "He has an iPhone."},
    {"She wrote an \"book\" about it.", "She wrote a \"book\" about it."},
    {"I saw a (old) man.", "I saw an (old) man."},
    {"He gave an answer to a question.", nullptr},
    {"We waited an hour.", nullptr},
    {"It took a hour.", nullptr},
    {"He is an honest man in a house.", nullptr},
    {"She went to a university.", nullptr},
    {"It is an unique case.", nullptr},
    {"He has an umbrella.", nullptr},
    {"She met a European.", nullptr},
    {"It was a one-off.", nullptr},
    {"It was a once-popular song.", nullptr},
    {"He is an 8-year-old boy.", nullptr},
    {"She is an FBI agent.", nullptr},
    {"It runs on a UNIX system.", nullptr},
    {"He needs an X-ray.", nullptr},
    {"She made a U-turn.", nullptr},
    {"He lives an hour's drive away.", nullptr},
    {"Few signals are slow enough to blink an LED.", nullptr},
    // Not an article: a capital "A" inside a sentence, a letter before a
    // word that no article goes before.
    {"Plan A is ready.", nullptr},
    {"These came from earlier A- and B-tests.", nullptr},
    {"If a is greater than b, swap them.", nullptr},
    {"Part a of the form is long.", nullptr},
};

TEST(RuleChanges, ArticleFollowsTheNextPrintedWord) { e2e::expect_written_back(kArticles); }

}  // namespace
