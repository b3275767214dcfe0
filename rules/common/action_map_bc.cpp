// The code -> action maps of tables B and C, the same in both programs but
// for the three codes each program runs with an option of its own
// (table_bc_variants.h).
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "rules/common/table_bc_shared.h"
#include "rules/common/table_bc_variants.h"

namespace rulebc {

namespace {

// One entry for each code, in code order; the entry of a code that takes
// the program's option is filled by table_b_map or table_c_map.
#define RULEBC_B_ENTRY(code) {code, &table_b_##code},
#define RULEBC_C_ENTRY(code) {code, &table_c_##code},
#define RULEBC_OPTION_ENTRY(code) {code, nullptr},
const CodedActionEntry table_b_actions[] = {RULEBC_B_CODES(RULEBC_B_ENTRY, RULEBC_OPTION_ENTRY)};
const CodedActionEntry table_c_actions[] = {RULEBC_C_CODES(RULEBC_C_ENTRY, RULEBC_OPTION_ENTRY)};
#undef RULEBC_B_ENTRY
#undef RULEBC_C_ENTRY
#undef RULEBC_OPTION_ENTRY

// Puts `action` in the entry of `code`.
void put(std::vector<CodedActionEntry>& map, uint8_t code, CodedAction action) {
    for (CodedActionEntry& e : map)
        if (e.code == code) e.action = action;
}

std::vector<CodedActionEntry> b_map(PastPairLast last) {
    std::vector<CodedActionEntry> map(std::begin(table_b_actions), std::end(table_b_actions));
    put(map, 3,
        last == PastPairLast::kVerb ? &table_b_3<PastPairLast::kVerb>
                                    : &table_b_3<PastPairLast::kShchaReadsAuxiliary>);
    return map;
}

std::vector<CodedActionEntry> c_map(NounBy noun_by, AfterVerbOrNoun after) {
    std::vector<CodedActionEntry> map(std::begin(table_c_actions), std::end(table_c_actions));
    put(map, 36,
        noun_by == NounBy::kTranslationLetter ? &table_c_36<NounBy::kTranslationLetter>
                                              : &table_c_36<NounBy::kNounReading>);
    put(map, 71,
        after == AfterVerbOrNoun::kEndPass ? &table_c_71<AfterVerbOrNoun::kEndPass>
                                           : &table_c_71<AfterVerbOrNoun::kThenCode73>);
    return map;
}

}  // namespace

// One map for each option (each pair of options for table C), built once.
std::span<const CodedActionEntry> table_b_map(PastPairLast last) {
    static const std::array<std::vector<CodedActionEntry>, 2> maps = {
        b_map(PastPairLast::kVerb), b_map(PastPairLast::kShchaReadsAuxiliary)};
    return maps[static_cast<size_t>(last)];
}

std::span<const CodedActionEntry> table_c_map(NounBy noun_by, AfterVerbOrNoun after) {
    static const std::array<std::vector<CodedActionEntry>, 4> maps = {
        c_map(NounBy::kTranslationLetter, AfterVerbOrNoun::kEndPass),
        c_map(NounBy::kTranslationLetter, AfterVerbOrNoun::kThenCode73),
        c_map(NounBy::kNounReading, AfterVerbOrNoun::kEndPass),
        c_map(NounBy::kNounReading, AfterVerbOrNoun::kThenCode73)};
    return maps[static_cast<size_t>(noun_by) * 2 + static_cast<size_t>(after)];
}

}  // namespace rulebc
