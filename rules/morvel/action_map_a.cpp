// Table A of morvelw's rule pass: code -> coded action, one line per code.
#include <iterator>

#include "rules/common/contraction_verdicts.h"
#include "rules/morvel/actions.h"
#include "rules/morvel/collocations.h"
#include "rules/morvel/contraction_actions.h"
#include "rules/morvel/corrections_b.h"
#include "rules/morvel/corrections_c.h"
#include "rules/morvel/meaning_labels.h"
#include "rules/morvel/word_features.h"

namespace morvel {
namespace {

// Entries are grouped, not sorted by code, and some codes have no entry here (13, 20, 140 and 182
// among them). Codes 12, 14 and 16 take actions from namespace rulea; every other entry names a
// morvel table_a function whose number matches its code, for example 174 with table_a_174, the
// preposition-and-place-noun action in agreement.cpp. A new action needs one {code, function} pair
// placed anywhere before the closing {0, nullptr} entry; a pair placed after it falls outside the
// span that table_a_action_map returns.
const CodedActionEntry table_a_actions[] = {
    {6, table_a_6},     {12, rulea::table_a_12}, {14, rulea::table_a_14}, {16, rulea::table_a_16},
    {30, table_a_30},   {209, table_a_209},      {215, table_a_215},      {76, table_a_76},
    {138, table_a_138}, {139, table_a_139},      {141, table_a_141},      {142, table_a_142},
    {143, table_a_143}, {144, table_a_144},      {145, table_a_145},      {146, table_a_146},
    {147, table_a_147}, {148, table_a_148},      {149, table_a_149},      {150, table_a_150},
    {151, table_a_151}, {153, table_a_153},      {154, table_a_154},      {155, table_a_155},
    {156, table_a_156}, {157, table_a_157},      {158, table_a_158},      {159, table_a_159},
    {160, table_a_160}, {161, table_a_161},      {162, table_a_162},      {163, table_a_163},
    {164, table_a_164}, {165, table_a_165},      {166, table_a_166},      {167, table_a_167},
    {168, table_a_168}, {169, table_a_169},      {170, table_a_170},      {171, table_a_171},
    {172, table_a_172}, {173, table_a_173},      {206, table_a_206},      {207, table_a_207},
    {3, table_a_3},     {5, table_a_5},          {15, table_a_15},        {17, table_a_17},
    {18, table_a_18},   {48, table_a_48},        {51, table_a_51},        {67, table_a_67},
    {22, table_a_22},   {23, table_a_23},        {24, table_a_24},        {29, table_a_29},
    {33, table_a_33},   {34, table_a_34},        {35, table_a_35},        {36, table_a_36},
    {42, table_a_42},   {45, table_a_45},        {46, table_a_46},        {55, table_a_55},
    {56, table_a_56},   {1, table_a_1},          {4, table_a_4},          {7, table_a_7},
    {8, table_a_8},     {9, table_a_9},          {10, table_a_10},        {11, table_a_11},
    {19, table_a_19},   {21, table_a_21},        {25, table_a_25},        {26, table_a_26},
    {27, table_a_27},   {31, table_a_31},        {32, table_a_32},        {37, table_a_37},
    {38, table_a_38},   {39, table_a_39},        {40, table_a_40},        {41, table_a_41},
    {43, table_a_43},   {49, table_a_49},        {50, table_a_50},        {52, table_a_52},
    {53, table_a_53},   {64, table_a_64},        {66, table_a_66},        {70, table_a_70},
    {2, table_a_2},     {54, table_a_54},        {60, table_a_60},        {61, table_a_61},
    {62, table_a_62},   {65, table_a_65},        {71, table_a_71},        {72, table_a_72},
    {74, table_a_74},   {77, table_a_77},        {79, table_a_79},        {80, table_a_80},
    {83, table_a_83},   {84, table_a_84},        {85, table_a_85},        {86, table_a_86},
    {88, table_a_88},   {89, table_a_89},        {90, table_a_90},        {91, table_a_91},
    {92, table_a_92},   {93, table_a_93},        {97, table_a_97},        {99, table_a_99},
    {100, table_a_100}, {101, table_a_101},      {102, table_a_102},      {103, table_a_103},
    {104, table_a_104}, {105, table_a_105},      {108, table_a_108},      {109, table_a_109},
    {110, table_a_110}, {112, table_a_112},      {113, table_a_113},      {115, table_a_115},
    {116, table_a_116}, {117, table_a_117},      {120, table_a_120},      {128, table_a_128},
    {174, table_a_174}, {175, table_a_175},      {176, table_a_176},      {177, table_a_177},
    {178, table_a_178}, {179, table_a_179},      {180, table_a_180},      {181, table_a_181},
    {183, table_a_183}, {184, table_a_184},      {185, table_a_185},      {186, table_a_186},
    {187, table_a_187}, {188, table_a_188},      {189, table_a_189},      {190, table_a_190},
    {191, table_a_191}, {192, table_a_192},      {193, table_a_193},      {194, table_a_194},
    {214, table_a_214}, {218, table_a_218},      {220, table_a_220},      {221, table_a_221},
    {222, table_a_222}, {223, table_a_223},      {224, table_a_224},      {243, table_a_243},
    {130, table_a_130}, {137, table_a_137},      {152, table_a_152},      {195, table_a_195},
    {196, table_a_196}, {197, table_a_197},      {198, table_a_198},      {199, table_a_199},
    {200, table_a_200}, {201, table_a_201},      {202, table_a_202},      {203, table_a_203},
    {204, table_a_204}, {205, table_a_205},      {212, table_a_212},      {0, nullptr},  // end
};

}  // namespace

// std::size counts all 176 elements, the closing {0, nullptr} included, and subtracting one leaves
// a span of the 175 real entries. The array has static storage inside an unnamed namespace, so the
// span stays valid for the whole run. This function is the only way code outside this file reaches
// the table.
std::span<const CodedActionEntry> table_a_action_map() {
    return {table_a_actions, std::size(table_a_actions) - 1};
}

}  // namespace morvel
