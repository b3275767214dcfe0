// Table A of quiblexw's rule pass: code -> coded action, one line per code.
// A code listed here must not also be in pending_codes.cpp.
#include <iterator>

#include "rules/common/contraction_verdicts.h"
#include "rules/quiblex/actions.h"
#include "rules/quiblex/word_lists.h"

namespace quiblex {
namespace {

const CodedActionEntry table_a_actions[] = {
    {1, table_a_1},
    {2, table_a_2},
    {3, table_a_3},
    {4, table_a_4},
    {5, table_a_5},
    {6, table_a_6},
    {8, table_a_8},
    {9, table_a_9},
    {10, table_a_10},
    {11, table_a_11},
    {12, rulea::table_a_12},
    {14, rulea::table_a_14},
    {15, table_a_no_change},
    {16, rulea::table_a_16},
    {17, table_a_no_change},
    {18, table_a_no_change},
    {19, table_a_19},
    {21, table_a_no_change},
    {22, table_a_22},
    {23, table_a_23},
    {24, table_a_24},
    {25, table_a_25},
    {26, table_a_26},
    {27, table_a_27},
    {29, table_a_29},
    {30, table_a_30},
    {31, table_a_31},
    {32, table_a_32},
    {33, table_a_33},
    {34, table_a_34},
    {35, table_a_35},
    {36, table_a_36},
    {37, table_a_37},
    {38, table_a_38},
    {39, table_a_39},
    {40, table_a_40},
    {41, table_a_41},
    {42, table_a_42},
    {43, table_a_43},
    {45, table_a_45},
    {46, table_a_46},
    {48, table_a_48},
    {49, table_a_49},
    {50, table_a_50},
    {51, table_a_51},
    {52, table_a_52},
    {53, table_a_53},
    {54, table_a_54},
    {55, table_a_55},
    {56, table_a_56},
    {60, table_a_60},
    {61, table_a_61},
    {62, table_a_62},
    {63, table_a_63},
    {64, table_a_64},
    {65, table_a_65},
    {66, table_a_66},
    {67, table_a_67},
    {70, table_a_70},
    {71, table_a_71},
    {72, table_a_72},
    {74, table_a_74},
    {76, table_a_76},
    {209, table_a_209},
    {0, nullptr},  // end
};

}  // namespace

std::span<const CodedActionEntry> table_a_action_map() {
    return {table_a_actions, std::size(table_a_actions) - 1};
}

}  // namespace quiblex
