// Table B of morvelw's rule pass: code -> coded action, one line per code.
// A code listed here must not also be in pending_codes.cpp.
#include <iterator>

#include "rules/morvel/actions.h"

namespace morvel {
namespace {

const CodedActionEntry table_b_actions[] = {
    {1, table_b_1},
    {2, table_b_2},
    {3, table_b_3},
    {4, table_b_4},
    {6, table_b_6},
    {7, table_b_7},
    {8, table_b_8},
    {9, table_b_9},
    {10, table_b_10},
    {11, table_b_11},
    {12, table_b_12},
    {13, table_b_13},
    {15, table_b_15},
    {18, table_b_18},
    {20, table_b_20},
    {21, table_b_21},
    {22, table_b_22},
    {23, table_b_23},
    {24, table_b_24},
    {25, table_b_25},
    {26, table_b_26},
    {27, table_b_27},
    {28, table_b_28},
    {29, table_b_29},
    {30, table_b_30},
    {31, table_b_31},
    {32, table_b_32},
    {33, table_b_33},
    {34, table_b_34},
    {35, table_b_35},
    {37, table_b_37},
    {38, table_b_38},
    {39, table_b_39},
    {40, table_b_40},
    {41, table_b_41},
    {42, table_b_42},
    {43, table_b_43},
    {44, table_b_44},
    {45, table_b_45},
    {46, table_b_46},
    {47, table_b_47},
    {48, table_b_48},
    {49, table_b_49},
    {50, table_b_50},
    {51, table_b_51},
    {52, table_b_52},
    {55, table_b_55},
    {57, table_b_57},
    {58, table_b_58},
    {61, table_b_61},
    {62, table_b_62},
    {63, table_b_63},
    {66, table_b_66},
    {68, table_b_68},
    {69, table_b_69},
    {71, table_b_71},
    {72, table_b_72},
    {73, table_b_73},
    {76, table_b_76},
    {77, table_b_77},
    {78, table_b_78},
    {79, table_b_79},
    {80, table_b_80},
    {82, table_b_82},
    {84, table_b_84},
    {85, table_b_85},
    {86, table_b_86},
    {87, table_b_87},
    {90, table_b_90},
    {91, table_b_91},
    {94, table_b_94},
    {95, table_b_95},
    {96, table_b_96},
    {97, table_b_97},
    {98, table_b_98},
    {99, table_b_99},
    {108, table_b_108},
    {109, table_b_109},
    {110, table_b_110},
    {111, table_b_111},
    {114, table_b_114},
    {120, table_b_120},
    {121, table_b_121},
    {122, table_b_122},
    {0, nullptr},  // end
};

}  // namespace

std::span<const CodedActionEntry> table_b_action_map() {
    return {table_b_actions, std::size(table_b_actions) - 1};
}

}  // namespace morvel
