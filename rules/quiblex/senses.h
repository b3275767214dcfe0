// quiblexw's item table of the senses chosen by a neighbour (codes 138 to
// 173 but 152; sense_items.cpp), run by the actions of those codes
// (senses.cpp) through the item reader both programs share
// (rules/common/item_tables.h).
#pragma once

#include <cstddef>

#include "rules/common/item_tables.h"

namespace quiblex {

extern const rulea::CollocationItem neighbour_sense_items[];
extern const size_t neighbour_sense_item_count;

}  // namespace quiblex
