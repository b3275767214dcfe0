// One entry of a rule table: a pattern over the words of a sentence, the
// rewrite template applied when the code is 0, and the rule code that
// selects a coded action of the pass owning the table otherwise.  A table is
// an array of entries that ends with an entry whose pattern is null; entries
// are tried strictly in table order.
#pragma once

#include <cstdint>

struct ParseRule {
    const char* pattern;  // pattern text; null ends the table
    const char* templ;    // rewrite template, or null
    uint8_t op;           // 0: apply the template; N: coded action N of the pass
};

// An entry of the bullet table and of the segment-rule table.
struct TypedPattern {
    const char* pattern;
    int16_t type;
};
