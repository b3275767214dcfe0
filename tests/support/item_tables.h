// The check both programs' item tables take (rules/common/item_tables.h): a
// text that does not read is a condition that never holds or effects cut
// short, without a word, so every item must read.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "rules/common/item_tables.h"

namespace itemtest {

// Every condition, gate and effect list of the table reads completely, and a
// gate stands only on its code's first item, the one it is read from.
inline void expect_every_item_reads(const rulea::CollocationItem* items, size_t count) {
    for (size_t k = 0; k < count; ++k) {
        const rulea::CollocationItem& it = items[k];
        SCOPED_TRACE(std::to_string(it.code) + ": " + it.condition + " => " + it.effects);
        EXPECT_TRUE(rulea::colloc_condition_ok(it.condition));
        EXPECT_TRUE(rulea::colloc_effects_ok(it.effects));
        if (it.gate == nullptr) continue;
        EXPECT_TRUE(rulea::colloc_condition_ok(it.gate)) << it.gate;
        EXPECT_TRUE(k == 0 || items[k - 1].code != it.code) << "a gate after the code's first item";
    }
}

}  // namespace itemtest
