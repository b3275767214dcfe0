// A rule table read against its listing: a plain text file under
// tests/parser/listings/ with the table's rows, one per line.  The compiled
// table is compared with it row by row and field by field, so that a changed,
// lost, added or moved row is named.
//
// A line is the index, a colon, the pattern in double quotes, an arrow (the
// character U+2192) and either the template in double quotes or "code N"
// with ", template" and the template where the row has one; a field runs to
// its last double quote, and a byte 0x80-0xFF is written \x and two hex
// digits.  Lines that start with '#' and empty lines are comments.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "parser/parse_rule.h"

namespace ruletest {

struct ListedRow {
    int line = 0;  // line of the file, for messages
    int index = 0;
    std::string pattern;
    std::optional<std::string> templ;  // none: the row has no template
    int op = 0;
};

// The rows of the listing file at `path`, in file order.  A line that
// cannot be read is a test failure naming the file and line, and is left
// out.
std::vector<ListedRow> read_rule_listing(const std::string& path);

// The `count` rules at `rows` are the rows of `listed`, in order, field by
// field (index, pattern, template, code).
void expect_table_as_listed(const char* name, const ParseRule* rows, int count,
                            const std::vector<ListedRow>& listed);

// `text` with bytes outside printable ASCII written as \xHH, for messages.
std::string printable(const std::string& text);

}  // namespace ruletest
