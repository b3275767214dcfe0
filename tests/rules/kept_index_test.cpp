// morvelw's rule pass keeps what its walk's index knew only after actions
// that changed nothing a match reads: the pass with the index leaves every
// sentence as the plain search does.
#include "tests/rules/kept_index.h"

#include <gtest/gtest.h>

#include "rules/morvel/actions.h"

namespace {

using keptindex::Batch;
using keptindex::Made;

const Batch kBatches[] = {
    {1000, 300, 6, '.'}, {2000, 300, 12, '.'},    {3000, 150, 24, '?'},
    {4000, 50, 60, '.'}, {5000, 300, 8, '.', 24}, {6000, 150, 16, '?', 24},
};

// Sentences made for the paths that write what a match reads in passing:
// the later rows must see what was written.
const Made kMade[] = {
    {"\"can\" becomes an auxiliary without a rebuild", "N:we X:can D:not V:go", '.'},
    {"a preposition's w20 bits",
     "P:on T:the N:hall{w8:0x4000000,w16:0x10,w20:0x100000} P:of T:the N:town", '.'},
    {"a verb's w20 bits", "N:they V:bat T:the N:ball{w12:0x100} P:at N:noon", '.'},
    {"a possessive before adjectives", "N:John's A:big N:dog V:barks", '.'},
    {"a translation chosen by the article", "T:the N:ditch V:is N:cold", '.'},
};

}  // namespace

#define KEPT_RULE_SET morvel::morvel_rule_set()
#include "tests/rules/kept_index_suites.inc"
