// Table C of morvelw's rule pass: code -> coded action, one line per code.
#include <iterator>

#include "rules/morvel/actions.h"

namespace morvel {
namespace {

const CodedActionEntry table_c_actions[] = {
    {1, table_c_1},
    {2, table_c_2},
    {3, table_c_3},
    {7, table_c_7},
    {8, table_c_8},
    {9, table_c_9},
    {10, table_c_10},
    {11, table_c_11},
    {13, table_c_13},
    {14, table_c_14},
    {16, table_c_16},
    {19, table_c_19},
    {22, table_c_22},
    {23, table_c_23},
    {24, table_c_24},
    {26, table_c_26},
    {28, table_c_28},
    {29, table_c_29},
    {30, table_c_30},
    {31, table_c_31},
    {33, table_c_33},
    {34, table_c_34},
    {35, table_c_35},
    {36, table_c_36},
    {40, table_c_40},
    {48, table_c_48},
    {50, table_c_50},
    {51, table_c_51},
    {54, table_c_54},
    {55, table_c_55},
    {56, table_c_56},
    {59, table_c_59},
    {71, table_c_71},
    {73, table_c_73},
    {74, table_c_74},
    {75, table_c_75},
    {76, table_c_76},
    {77, table_c_77},
    {0, nullptr},  // end
};

}  // namespace

std::span<const CodedActionEntry> table_c_action_map() {
    return {table_c_actions, std::size(table_c_actions) - 1};
}

}  // namespace morvel
