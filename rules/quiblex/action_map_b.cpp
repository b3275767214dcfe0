// Table B of quiblexw's rule pass: code -> coded action, one line per code.
// Actions both programs run are in rules/common/table_bc_shared.h; the
// ones quiblexw has of its own in rules/quiblex/quib_bc.h.
#include <iterator>

#include "rules/common/table_bc_shared.h"
#include "rules/quiblex/actions.h"
#include "rules/quiblex/quib_bc.h"

namespace quiblex {
namespace {

const CodedActionEntry table_b_actions[] = {
    {1, rulebc::table_b_1},
    {2, rulebc::table_b_2},
    {3, quiblex::table_b_3},
    {4, rulebc::table_b_4},
    {6, rulebc::table_b_6},
    {7, rulebc::table_b_7},
    {8, rulebc::table_b_8},
    {9, rulebc::table_b_9},
    {10, rulebc::table_b_10},
    {11, rulebc::table_b_11},
    {12, rulebc::table_b_12},
    {13, rulebc::table_b_13},
    {15, rulebc::table_b_15},
    {18, rulebc::table_b_18},
    {20, rulebc::table_b_20},
    {21, rulebc::table_b_21},
    {22, rulebc::table_b_22},
    {23, rulebc::table_b_23},
    {24, rulebc::table_b_24},
    {25, rulebc::table_b_25},
    {26, rulebc::table_b_26},
    {27, rulebc::table_b_27},
    {28, rulebc::table_b_28},
    {29, rulebc::table_b_29},
    {30, rulebc::table_b_30},
    {31, rulebc::table_b_31},
    {32, rulebc::table_b_32},
    {33, rulebc::table_b_33},
    {34, rulebc::table_b_34},
    {35, rulebc::table_b_35},
    {37, rulebc::table_b_37},
    {38, rulebc::table_b_38},
    {39, rulebc::table_b_39},
    {40, rulebc::table_b_40},
    {41, rulebc::table_b_41},
    {42, rulebc::table_b_42},
    {43, rulebc::table_b_43},
    {44, rulebc::table_b_44},
    {45, rulebc::table_b_45},
    {46, rulebc::table_b_46},
    {47, rulebc::table_b_47},
    {48, rulebc::table_b_48},
    {49, rulebc::table_b_49},
    {50, rulebc::table_b_50},
    {51, rulebc::table_b_51},
    {52, rulebc::table_b_52},
    {55, rulebc::table_b_55},
    {57, rulebc::table_b_57},
    {58, rulebc::table_b_58},
    {61, rulebc::table_b_61},
    {62, rulebc::table_b_62},
    {63, rulebc::table_b_63},
    {66, rulebc::table_b_66},
    {68, rulebc::table_b_68},
    {69, rulebc::table_b_69},
    {71, rulebc::table_b_71},
    {72, rulebc::table_b_72},
    {73, rulebc::table_b_73},
    {76, rulebc::table_b_76},
    {77, rulebc::table_b_77},
    {78, rulebc::table_b_78},
    {79, rulebc::table_b_79},
    {80, rulebc::table_b_80},
    {82, rulebc::table_b_82},
    {84, rulebc::table_b_84},
    {85, rulebc::table_b_85},
    {86, rulebc::table_b_86},
    {87, rulebc::table_b_87},
    {90, rulebc::table_b_90},
    {91, rulebc::table_b_91},
    {94, rulebc::table_b_94},
    {95, rulebc::table_b_95},
    {96, rulebc::table_b_96},
    {97, rulebc::table_b_97},
    {98, rulebc::table_b_98},
    {99, rulebc::table_b_99},
    {108, rulebc::table_b_108},
    {109, rulebc::table_b_109},
    {110, rulebc::table_b_110},
    {111, rulebc::table_b_111},
    {114, rulebc::table_b_114},
    {120, rulebc::table_b_120},
    {121, rulebc::table_b_121},
    {122, rulebc::table_b_122},
    {0, nullptr},  // end
};

}  // namespace

std::span<const CodedActionEntry> table_b_action_map() {
    return {table_b_actions, std::size(table_b_actions) - 1};
}

}  // namespace quiblex
