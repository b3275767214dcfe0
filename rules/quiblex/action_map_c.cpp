// Table C of quiblexw's rule pass: code -> coded action, one line per code.
// None is written yet: every code of the table is in pending_codes.cpp.
#include <iterator>

#include "rules/quiblex/actions.h"

namespace quiblex {
namespace {

const CodedActionEntry table_c_actions[] = {
    {0, nullptr},  // end
};

}  // namespace

std::span<const CodedActionEntry> table_c_action_map() {
    return {table_c_actions, std::size(table_c_actions) - 1};
}

}  // namespace quiblex
