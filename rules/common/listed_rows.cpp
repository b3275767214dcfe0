// The ids of each table's one source (and of the items of the senses chosen
// by a neighbour), checked unique when the engine compiles: a row's id names
// it in the tests, the tools and the behaviour fixtures, so two rows with one
// id fail the build, naming the table and the id.
#include "rules/common/listed_rows.h"

#include "rules/common/contraction_rows.h"
#include "rules/common/sense_items.h"
#include "rules/common/table_a_rows.h"
#include "rules/common/table_b_rows.h"
#include "rules/common/table_c_rows.h"

namespace rulerows {

static_assert(IdsUnique<table_a_rows, shared_id(table_a_rows)>::value,
              "table A (rules/common/table_a_rows.h): two rows share an id");
static_assert(IdsUnique<table_b_rows, shared_id(table_b_rows)>::value,
              "table B (rules/common/table_b_rows.h): two rows share an id");
static_assert(IdsUnique<table_c_rows, shared_id(table_c_rows)>::value,
              "table C (rules/common/table_c_rows.h): two rows share an id");
static_assert(IdsUnique<contraction_rows, shared_id(contraction_rows)>::value,
              "the contraction table (rules/common/contraction_rows.h): two rows share an id");
static_assert(IdsUnique<sense_items, shared_id(sense_items)>::value,
              "the items of the senses by a neighbour (rules/common/sense_items.h): two items "
              "share an id");

}  // namespace rulerows
