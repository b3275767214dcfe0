// Table A of morvelw's rule pass: code -> coded action, one line per code.
// A code listed here must not also be in pending_codes.cpp.
#include <iterator>

#include "rules/morvel/actions.h"

namespace morvel {
namespace {

const CodedActionEntry table_a_actions[] = {
    {0, nullptr},  // end
};

}  // namespace

std::span<const CodedActionEntry> table_a_action_map() {
    return {table_a_actions, std::size(table_a_actions) - 1};
}

}  // namespace morvel
