// morvelw's item tables: the sense of a word chosen by its neighbour (codes
// 138 to 173 but 152, neighbour_senses.cpp) and the verb, noun and adjective
// collocations (codes 206 and 207, collocations.cpp), in the notation of the
// item reader both programs share (rules/common/item_tables.h), which runs
// them.
#pragma once

#include <cstddef>

#include "rules/common/item_tables.h"

namespace morvel {

using rulea::colloc_apply;
using rulea::colloc_condition_ok;
using rulea::colloc_effects_ok;
using rulea::colloc_run_items;
using rulea::colloc_test;
using rulea::CollocationItem;
using rulea::fishing_word_condition;

// The item tables, in table order (collocations_items.cpp).
extern const CollocationItem neighbour_sense_items[];
extern const size_t neighbour_sense_item_count;
extern const CollocationItem collocation_items[];
extern const size_t collocation_item_count;

}  // namespace morvel
