/*
 * Reads a rule listing and checks a compiled rule table against it. read_rule_listing goes through
 * the file line by line, skips comments and blank lines, and hands each remaining line to
 * read_first. read_first uses Cursor to read the index and the optional code, and unescape and
 * quoted_to_end to read the quoted pattern and template into a ListedRow. expect_table_as_listed
 * then compares those rows with the ParseRule array position by position. printable and shown
 * render bytes and templates for its failure messages.
 */
#include "tests/support/rule_listing.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>

namespace ruletest {

namespace {

// The arrow's UTF-8 bytes with one blank on each side; a listing must use exactly this form
// between the pattern and what follows it.
constexpr std::string_view kArrow = " \xE2\x86\x92 ";  // " -> " as U+2192

// A line being read: the text and a place in it.
struct Cursor {
    std::string_view s;
    size_t at = 0;

    // Advances only on a match, so a failed take leaves `at` where it was for the caller's next
    // attempt.
    bool take(std::string_view word) {
        if (s.substr(at, word.size()) != word) return false;
        at += word.size();
        return true;
    }
    // Reads at most six digits, so n stays at or below 999999 and cannot overflow an int; a
    // seventh digit is left unread for the next take to reject. It fails only when no digit was
    // read, and it accepts no sign.
    bool number(int& out) {
        size_t start = at;
        int n = 0;
        while (at < s.size() && s[at] >= '0' && s[at] <= '9' && at - start < 6)
            n = n * 10 + (s[at++] - '0');
        out = n;
        return at > start;
    }
    bool done() const { return at == s.size(); }
};

// Gives -1 for any byte that is not a hex digit, which unescape treats as a bad escape.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// \xHH escapes of the first notation as bytes.
std::optional<std::string> unescape(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\') {
            // Every backslash must start a full \xHH. A trailing "\x4" or a backslash followed by
            // anything but 'x' fails the whole field, so a literal backslash cannot be listed.
            if (i + 3 >= text.size() || text[i + 1] != 'x') return std::nullopt;
            const int hi = hex_digit(text[i + 2]), lo = hex_digit(text[i + 3]);
            if (hi < 0 || lo < 0) return std::nullopt;
            out += static_cast<char>(hi * 16 + lo);
            i += 3;
        } else {
            out += text[i];
        }
    }
    return out;
}

// A text between double quotes that runs to the last double quote of `s`,
// which must end it.
std::optional<std::string_view> quoted_to_end(std::string_view s) {
    // Everything between the first and last byte is the field, inner double quotes included, so a
    // template may itself hold quotes.
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') return std::nullopt;
    return s.substr(1, s.size() - 2);
}

// First notation: 12: "pattern" -> "template" | code N[, template "T"]
bool read_first(std::string_view line, ListedRow& row) {
    Cursor c{line};
    // The index must be followed directly by a colon, a blank and the opening quote, with no
    // blanks before the number.
    if (!c.number(row.index) || !c.take(": \"")) return false;
    const std::string arrow_after_quote = "\"" + std::string(kArrow);
    // The pattern ends at the first closing quote followed by the arrow, so a pattern that itself
    // holds that sequence would be cut short.
    const size_t end = line.find(arrow_after_quote, c.at);
    if (end == std::string_view::npos) return false;
    auto pattern = unescape(line.substr(c.at, end - c.at));
    if (!pattern) return false;
    row.pattern = *pattern;
    std::string_view rest = line.substr(end + arrow_after_quote.size());
    // With "code N" and nothing after it, templ stays empty (no template). For example, "3:
    // \"a\\x80\" → code 12, template \"x\"" gives index 3, the pattern 'a' plus byte 0x80, op 12
    // and the template "x".
    if (rest.starts_with("code ")) {
        Cursor r{rest, 5};
        if (!r.number(row.op)) return false;
        if (r.done()) return true;
        if (!r.take(", template ")) return false;
        rest = rest.substr(r.at);
    }
    // Without a code, op keeps its default 0 and the rest of the line must be one quoted template.
    auto templ = quoted_to_end(rest);
    if (!templ) return false;
    auto bytes = unescape(*templ);
    if (!bytes) return false;
    row.templ = *bytes;
    return true;
}

std::string shown(const std::optional<std::string>& templ) {
    return templ ? "\"" + printable(*templ) + "\"" : std::string("(none)");
}

}  // namespace

std::string printable(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            // Eight bytes hold the five that "\xFF" and its NUL need.
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

std::vector<ListedRow> read_rule_listing(const std::string& path) {
    std::vector<ListedRow> rows;
    // Read in binary so bytes above 0x7F pass unchanged. A file that cannot be opened fails the
    // test and yields no rows.
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "cannot read " << path;
    std::string line;
    // The count includes comment and blank lines, so `no` is the real line of the file for
    // messages.
    for (int no = 1; std::getline(in, line); ++no) {
        // Drops a carriage return so that files with CRLF line ends read the same.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        ListedRow row;
        row.line = no;
        const bool ok = read_first(line, row);
        EXPECT_TRUE(ok) << path << ":" << no << ": cannot read the row: " << line;
        // A line that fails to read is reported with its number and left out, so the rows after it
        // move up one place.
        if (ok) rows.push_back(std::move(row));
    }
    return rows;
}

void expect_table_as_listed(const char* name, const ParseRule* rows, int count,
                            const std::vector<ListedRow>& listed) {
    // A count mismatch is reported, and comparison still runs over the rows both sides have.
    EXPECT_EQ(static_cast<int>(listed.size()), count)
        << name << ": rows listed and rows in the table";
    // A lost or added row moves every row after it: the first few that
    // differ say enough.
    constexpr int kRowsShown = 10;
    int differing = 0;
    for (size_t i = 0; i < listed.size() && static_cast<int>(i) < count; ++i) {
        const ListedRow& want = listed[i];
        const ParseRule& got = rows[i];
        // A null pattern marks the table's end: the fatal assertion returns from this function, so
        // no row after it is compared.
        ASSERT_NE(got.pattern, nullptr) << name << " row " << i << ": the table ends early";
        const std::optional<std::string>& want_templ = want.templ;
        const std::optional<std::string> got_templ =
            got.templ ? std::optional<std::string>(got.templ) : std::nullopt;
        // The listed index must equal the row's position, so a row moved in the listing fails even
        // when its fields match.
        const bool same = want.index == static_cast<int>(i) && want.pattern == got.pattern &&
                          want_templ == got_templ && want.op == got.op;
        if (same) continue;
        ADD_FAILURE() << name << " row " << i << " (listing line " << want.line << ")\n"
                      << "  listed: " << want.index << " \"" << printable(want.pattern) << "\" "
                      << shown(want_templ) << " code " << want.op << "\n"
                      << "  table:  " << i << " \"" << printable(got.pattern) << "\" "
                      << shown(got_templ) << " code " << static_cast<int>(got.op);
        // Stops after the tenth differing row, with one more failure naming the last row compared.
        if (++differing == kRowsShown) {
            ADD_FAILURE() << name << ": rows after " << i << " not compared";
            return;
        }
    }
}

}  // namespace ruletest
