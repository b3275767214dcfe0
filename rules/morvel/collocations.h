// morvelw's item table of the verb, noun and adjective collocations (codes
// 206 and 207, collocations.cpp), in the notation of the item reader both
// programs share (rules/common/item_tables.h), which runs it.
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

// The item table, in table order (collocations_items.cpp).
extern const CollocationItem collocation_items[];
extern const size_t collocation_item_count;

}  // namespace morvel
