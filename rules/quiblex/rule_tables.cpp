// quiblexw's tables A, B and C: the rows it lists of each table's one source,
// in source order, then the end entry.  The one file of quiblexw that reads the
// sources.
#include "rules/quiblex/rule_tables.h"

#include "rules/common/program_tables.inc"
