// quiblexw's rule pass keeps what its walk's index knew only after actions
// that changed nothing a match reads: the pass with the index leaves every
// sentence as the plain search does.
#include "tests/rules/kept_index.h"

#include <gtest/gtest.h>

#include "rules/quiblex/actions.h"

namespace {

using keptindex::Batch;
using keptindex::Made;

const Batch kBatches[] = {
    {1000, 600, 6, '.'},  {2000, 600, 12, '.'},    {3000, 300, 24, '?'},
    {4000, 100, 60, '.'}, {5000, 600, 8, '.', 24}, {6000, 300, 16, '?', 24},
};

// Sentences made for the paths that write what a match reads in passing:
// the later rows must see what was written.
const Made kMade[] = {
    {"a participle becomes F without a rebuild",
     "N:he X:has D:not V:finished=finishedF{t1,w4:0x20000} V:it", '.'},
    {"a preposition's w20 bits",
     "P:on T:the N:hall{w8:0x4000000,w16:0x10,w20:0x100000} P:of T:the N:town", '.'},
    {"a verb's w20 bits", "N:they V:bat T:the N:ball{w12:0x100} P:at N:noon", '.'},
    {"classes and w20 bits of a stream", "V:see T:the A:clear{w16:0x40} N:stream{w20:0x40} V:flow",
     '.'},
    {"a noun read as an adjective", "N:it V:is D:very N:fine=fineA A:indeed", '.'},
    {"a possessive before adjectives", "N:John's A:big N:dog V:barks", '.'},
    {"a translation chosen by the noun before", "T:the N:ditch V:is N:cold", '.'},
    {"a verb of dismissal", "N:they V:fired T:the N:manager{w4:0x400} D:today", '.'},
    {"a translation chosen by the noun after", "N:flat P:in N:town{w20:0x20000000} V:is", '.'},
    {"a modifier's translation", "A:caustic N:remark{w4:0x800} V:hurts", '.'},
};

}  // namespace

#define KEPT_RULE_SET quiblex::quiblex_rule_set()
#include "tests/rules/kept_index_suites.inc"
