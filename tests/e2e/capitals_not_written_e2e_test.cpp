// A capital the writer did not write goes only on a name written in small
// letters and on the pronoun "i", through the real executables, both
// programs, without a terminal and with each key.  A sentence's first word
// joined by a dash to a capitalised word keeps its small letter ("Oh!
// yes--I").
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/written_back.h"

namespace {

// The first word of a sentence, after an exclamation that ends the one
// before it or at the start of the text, joined by a dash to "I": the
// sentence's capitals are those of the whole token "yes--I", which the
// finder cuts at the dash.  A capital the writer wrote stays.
const e2e::Line kJoinedByADash[] = {
    {"Oh! yes--I understand you perfectly.", nullptr},
    {"and--I think so.", nullptr},
    {"Oh! no--I never said it.", nullptr},
    {"\"Well! yes--I believe I did say so.\"", nullptr},
    {"Oh! yes-I understand you.", nullptr},
    {"well--London is far.", nullptr},
    {"Oh! yes, I understand you.", nullptr},
    {"yes--we understand.", nullptr},
    {"Yes--I understand.", nullptr},
    {"YES--I understand.", nullptr},
};

TEST(CapitalsNotWritten, FirstWordJoinedByADashKeepsItsSmallLetter) {
    e2e::expect_written_back(kJoinedByADash);
}

}  // namespace
