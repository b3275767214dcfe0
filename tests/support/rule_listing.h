// A rule table read against its listing: a plain text file under
// tests/*/listings/ with the table's rows, one per line, in one of the two
// notations below.  The compiled table is compared with it row by row and
// field by field, so that a changed, lost, added or moved row is named.
//
// Two notations are read, told apart by how a line starts.  In the first,
// a line is the index, a colon, the pattern in double quotes, an arrow (the
// character U+2192) and either the template in double quotes or "code N"
// with ", template" and the template where the row has one; a field runs
// to its last double quote, and a byte 0x80-0xFF is written \x and two hex
// digits.  In the second, a line is "- ", the index, the pattern as a code
// span, and either the arrow and the template in double quotes (a code
// span, the template itself, when it holds a double quote) or " : action N"
// with ", template" and the template where the row has one; a code page 866
// letter is written as itself in UTF-8, and its byte is given in brackets
// at the end of the line ("(X 0xA2, Y 0x8E)").  Lines that start with '#'
// and empty lines are comments.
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
