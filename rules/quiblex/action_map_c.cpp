// Table C of quiblexw's rule pass: code -> coded action, one line per code.
// Actions both programs run are in rules/common/table_bc_shared.h; the
// ones quiblexw has of its own in rules/quiblex/quib_bc.h.
#include <iterator>

#include "rules/common/table_bc_shared.h"
#include "rules/quiblex/actions.h"
#include "rules/quiblex/quib_bc.h"

namespace quiblex {
namespace {

const CodedActionEntry table_c_actions[] = {
    {1, rulebc::table_c_1},
    {2, rulebc::table_c_2},
    {3, rulebc::table_c_3},
    {7, rulebc::table_c_7},
    {8, rulebc::table_c_8},
    {9, rulebc::table_c_9},
    {10, rulebc::table_c_10},
    {11, rulebc::table_c_11},
    {13, rulebc::table_c_13},
    {14, rulebc::table_c_14},
    {16, rulebc::table_c_16},
    {19, rulebc::table_c_19},
    {22, rulebc::table_c_22},
    {23, rulebc::table_c_23},
    {24, rulebc::table_c_24},
    {26, rulebc::table_c_26},
    {28, rulebc::table_c_28},
    {29, rulebc::table_c_29},
    {30, rulebc::table_c_30},
    {31, rulebc::table_c_31},
    {33, rulebc::table_c_33},
    {34, rulebc::table_c_34},
    {35, rulebc::table_c_35},
    {36, quiblex::table_c_36},
    {40, rulebc::table_c_40},
    {48, rulebc::table_c_48},
    {50, rulebc::table_c_50},
    {51, rulebc::table_c_51},
    {54, rulebc::table_c_54},
    {55, rulebc::table_c_55},
    {56, rulebc::table_c_56},
    {59, rulebc::table_c_59},
    {71, quiblex::table_c_71},
    {73, rulebc::table_c_73},
    {74, rulebc::table_c_74},
    {75, rulebc::table_c_75},
    {76, rulebc::table_c_76},
    {77, rulebc::table_c_77},
    {0, nullptr},  // end
};

}  // namespace

std::span<const CodedActionEntry> table_c_action_map() {
    return {table_c_actions, std::size(table_c_actions) - 1};
}

}  // namespace quiblex
