// The rule walk's indexed search finds what the plain search finds on
// morvelw's rule-pass tables.
#include <gtest/gtest.h>

#include "rules/morvel/rule_tables.h"
#include "tests/parser/search_agreement.h"

#define RULE_SET_SEED 200
#include "tests/parser/rule_set_search.inc"
