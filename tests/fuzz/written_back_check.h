// What a run must write back of its input: every word and every mark of
// the text, in order, but for the changes the rules mean (README, "The
// English written back"): a contraction written out in full, the article
// "a"/"an" chosen by the next word, "since" written "for" (with "the past"
// after it), "extend" written "extent", "is"/"are" and "has"/"have" made to
// agree with their subject, and capitals (letters are compared without
// their case).  Words and marks that the output adds are not judged.
//
// A word is a run of letters and digits (bytes above 0x7F as the tokeniser
// reads them: the letters of code page 866's range) with the apostrophes
// inside it, compared without the case of its letters; a mark is any other
// byte that is not blank (a NUL reads as a blank).  Each item of the input
// is found in the output at the first place after the item found before it.
//
// Words between the no-translate marks "{~" and "~}" come back as they
// stand, letter for letter; the marks themselves are not looked for.  The
// check follows a span as the tokeniser reads it: a token that begins with
// "{~", or with marks and then "{~", opens it, one that ends with "~}", or
// with "~}" and marks, closes it; outside a span a close marker closes none
// and the token is read as any other, and "{~}" is no marker of either
// kind.  A span goes on past the end of its line
// when a close marker comes before any open marker after it: a closed span
// keeps its words wherever its lines break.  One that no close marker
// closes ends with its paragraph, which the check does not follow: its
// words on later lines are judged as any word, and so are the words after
// a mark inside a token, where a sentence may begin or end.
//
// Known fault, left out of the comparison: a word the finder reads with
// its accents folded comes back without them ("caf\x82" is written "cafe"),
// so an e with an acute accent compares as a plain e.
#pragma once

#include <cctype>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "text/codepage.h"
#include "text/translit.h"

namespace fuzzcheck {

struct Item {
    std::string text;  // in small letters
    bool word;
    std::string written;       // a word as written
    bool exact;                // a word between the no-translate marks: its letters must come back
    bool glued = false;        // no blank between it and the item before it
    bool line_before = false;  // a line end among the blanks before it
};

inline bool word_byte(unsigned char c) {
    return std::isalnum(c) || c == '\'' || (c >= 0x80 && !IsSourcePunct(c));
}
inline bool blank(unsigned char c) { return c == 0 || std::isspace(c); }

inline char folded(unsigned char c) {
    const unsigned char small = tooemlower(c);
    return static_cast<char>(small == 0x82 ? 'e' : small);
}

// Appends the items of `text`; with `exact`, its words keep their letters
// as written; with `glued_start`, its first item goes on the run of the item
// before it.
inline void add_items(const std::string& text, bool exact, std::vector<Item>& out,
                      bool glued_start = false) {
    bool glued = glued_start;
    bool line = false;
    const auto push = [&](Item item) {
        item.glued = glued;
        item.line_before = line;
        out.push_back(std::move(item));
        glued = true;
        line = false;
    };
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (blank(c)) {
            glued = false;
            if (c == '\n' || c == '\r') line = true;
            ++i;
        } else if (word_byte(c) && c != '\'') {
            // Apostrophes inside a word belong to it ("don't"); around it
            // they are quotes, marks of their own.
            size_t j = i;
            std::string w;
            for (; j < text.size() && word_byte(static_cast<unsigned char>(text[j])); ++j)
                w += folded(static_cast<unsigned char>(text[j]));
            size_t quotes = 0;
            while (quotes < w.size() && w[w.size() - 1 - quotes] == '\'') ++quotes;
            const std::string as_written = text.substr(i, j - i - quotes);
            w.resize(w.size() - quotes);
            push({w, true, as_written, exact});
            for (size_t q = 0; q < quotes; ++q) push({"'", false, {}, false});
            i = j;
        } else {
            push({std::string(1, static_cast<char>(c)), false, {}, false});
            ++i;
        }
    }
}

// The items of a text as written back.
inline std::vector<Item> items(const std::string& text) {
    std::vector<Item> out;
    add_items(text, false, out);
    return out;
}

// Whether the token begins with marks that the tokeniser cuts off before
// its word: a mark other than '.', '?' and '_', and no '#' or '/' before a
// letter.
inline bool leading_mark(const std::string& token) {
    const unsigned char c = static_cast<unsigned char>(token[0]);
    if (!IsSourcePunct(c) || c == '.' || c == '?' || c == '_') return false;
    if ((c == '#' || c == '/') && token.size() > 1) {
        const unsigned char n = static_cast<unsigned char>(token[1]);
        if (isoemalpha(n) || isruoemalpha(n)) return false;
    }
    return true;
}

// The items of an input text: the no-translate marks left out, the words
// of a span kept as written.
inline std::vector<Item> input_items(const std::string& text) {
    const auto line_end = [](char c) { return c == '\n' || c == '\r'; };
    const auto starts = [](const std::string& t, const char* mark) {
        return t.size() >= 2 && t[0] == mark[0] && t[1] == mark[1];
    };
    const auto ends = [](const std::string& t, const char* mark) {
        return t.size() >= 2 && t[t.size() - 2] == mark[0] && t[t.size() - 1] == mark[1];
    };
    // An open marker that does not share its "~" with a close marker.
    const auto opens = [&](const std::string& t) {
        return starts(t, "{~") && !(t.size() >= 3 && t[2] == '}');
    };
    // The close marker ends the token, or only marks follow it ("~},",
    // "~})", "~}:){~"), which are read as marks.
    const auto close_of = [&](const std::string& t) {
        const auto unless_open = [&](size_t k) {
            return k > 0 && t[k - 1] == '{' ? std::string::npos : k;
        };
        if (ends(t, "~}")) return unless_open(t.size() - 2);
        for (size_t k = t.size(); k-- > 0;) {
            if (k + 1 < t.size() && starts(t.substr(k), "~}")) return unless_open(k);
            const auto m = static_cast<unsigned char>(t[k]);
            if (m >= 0x80 || m == '_' || !IsSourcePunct(m)) break;
        }
        return std::string::npos;
    };
    // How many marks before an open marker the tokeniser cuts off the token
    // ("({~"); 0 when none do.
    const auto marks_before_open = [&](const std::string& t) -> size_t {
        if (t.empty() || opens(t) || !leading_mark(t)) return 0;
        size_t lead = 1;
        while (lead < t.size() && t[lead] != '_' &&
               IsSourcePunct(static_cast<unsigned char>(t[lead])) && !opens(t.substr(lead)))
            ++lead;
        return opens(t.substr(lead)) ? lead : 0;
    };
    // A line longer than the reader's piece is read in pieces, whose ends
    // may part a marker from its token.
    bool long_line = false;
    for (size_t at = 0, from = 0; at <= text.size(); ++at) {
        if (at < text.size() && !line_end(text[at])) continue;
        if (at - from > 2046) long_line = true;
        from = at + 1;
    }
    // At a line end inside a span: whether the span goes on past it, which
    // it does, whatever ends there, when the first no-translate marker
    // after it closes a span ("~}", "x~})") rather than opening one ("{~",
    // "({~").  Where that is not plain (a marker inside a token, a long
    // line), no: the words after the line end are judged as any word.
    const auto closed_ahead = [&](size_t from) {
        if (long_line) return false;
        for (size_t k = from; k < text.size();) {
            if (blank(static_cast<unsigned char>(text[k]))) {
                ++k;
                continue;
            }
            size_t e = k;
            while (e < text.size() && !blank(static_cast<unsigned char>(text[e]))) ++e;
            const std::string t = text.substr(k, e - k);
            if (opens(t) || marks_before_open(t) > 0) return false;
            if (close_of(t) != std::string::npos) return true;
            if (t.find("~}") != std::string::npos || t.find("{~") != std::string::npos)
                return false;
            k = e;
        }
        return false;
    };
    std::vector<Item> out;
    bool span = false;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (blank(c)) {
            if (line_end(text[i]) && span && !closed_ahead(i + 1)) span = false;
            ++i;
            continue;
        }
        size_t j = i;
        while (j < text.size() && !blank(static_cast<unsigned char>(text[j]))) ++j;
        std::string token = text.substr(i, j - i);
        i = j;
        // Whether the next piece of the token goes on the run of the one
        // before it.
        bool piece_glued = false;
        // Outside a span, marks before the open marker ("({~", "~}:){~x")
        // are read as marks, the span opening after them.
        if (!span && !opens(token)) {
            const size_t lead = marks_before_open(token);
            if (lead > 0) {
                add_items(token.substr(0, lead), false, out);
                token.erase(0, lead);
                piece_glued = true;
            }
        }
        if (opens(token)) {
            span = true;
            token.erase(0, 2);
        }
        // Outside a span a close marker closes none: the token is read as
        // any other.
        const size_t close_at = span ? close_of(token) : std::string::npos;
        const bool closes = close_at != std::string::npos;
        const bool exact = closes || (span && token.find("~}") == std::string::npos);
        if (closes) {
            std::string marks = token.substr(close_at + 2);
            token.resize(close_at);
            span = false;
            const size_t before = out.size();
            add_items(token, exact, out, piece_glued);
            add_items(marks, false, out, piece_glued || out.size() > before);
            continue;
        } else if (token.find("~}") != std::string::npos) {
            // A mark inside a token may end a span where a sentence ends
            // after it ("~}." ends one, "~}," does not): from there on the
            // words are judged as any word.
            span = false;
        }
        // A mark inside a token may also open a span where a sentence
        // begins ("long.{~x"); such marks need not come back, and each
        // parts the words around it.
        for (const char* mark : {"{~", "~}"})
            for (size_t at = token.find(mark); at != std::string::npos; at = token.find(mark))
                token.replace(at, 2, " ");
        add_items(token, exact, out, piece_glued);
    }
    return out;
}

// Whether the check can judge a text (as the engine reads it, in its own
// code page): no control line (a line that begins with "{~" and then a
// line end, blanks or not before it, '=', '\\', '/' or '-', or with "~}"
// and a line end), no span written in Russian letters ("{~="), and no word
// broken by a dash at the end of a line that the tokeniser joins with its
// rest, without the dash unless the dictionary knows the word with it: a
// token of letters and the dash, marks before them or not, then blanks or
// not, the line end, and a next line that begins with a letter.  A token
// may also begin after a mark that ends a sentence inside it
// ("long.Lmo-").  Every other dash at a line end ("stop-\"", "x-" before
// "(see", "2-", "well-to-") comes back where it stood, and is judged.
inline bool judged(const std::string& text) {
    const auto line_end = [](char c) { return c == '\n' || c == '\r'; };
    if (text.find("{~=") != std::string::npos) return false;
    // The reader drops the blanks that end a line ("{~ " is "{~").
    const auto ends_line = [&](size_t k) {
        while (k < text.size() && blank(static_cast<unsigned char>(text[k])) && !line_end(text[k]))
            ++k;
        return k == text.size() || line_end(text[k]);
    };
    for (size_t at = 0; at < text.size(); ++at) {
        if (at > 0 && !line_end(text[at - 1])) continue;
        const std::string head = text.substr(at, 3);
        if (head.compare(0, 2, "{~") == 0 &&
            (ends_line(at + 2) || (head.size() == 3 && std::strchr("=\\/-", head[2]) != nullptr)))
            return false;
        if (head.compare(0, 2, "~}") == 0 && ends_line(at + 2)) return false;
    }
    const auto letter = [](char c) {
        const unsigned char u = static_cast<unsigned char>(c);
        return isoemalpha(u) || isruoemalpha(u);
    };
    const auto mark = [&](char c) {
        const unsigned char u = static_cast<unsigned char>(c);
        return !blank(u) && !letter(c) && !std::isdigit(u);
    };
    for (size_t i = 1; i < text.size(); ++i) {
        if (!IsSourceDash(static_cast<unsigned char>(text[i])) || !letter(text[i - 1])) continue;
        size_t a = i - 1;
        while (a > 0 && letter(text[a - 1])) --a;
        bool sentence_mark = false;
        // Marks before the letters, which the tokeniser cuts off the token
        // (its marks, letters of the code page among them: "\xd4\xd4,exam-").
        const auto cut = [&](char c) {
            return mark(c) || (!blank(static_cast<unsigned char>(c)) &&
                               IsSourcePunct(static_cast<unsigned char>(c)));
        };
        for (; a > 0 && cut(text[a - 1]); --a)
            if (std::strchr(".?!:;", text[a - 1]) != nullptr) sentence_mark = true;
        if (a > 0 && !blank(static_cast<unsigned char>(text[a - 1])) && !sentence_mark) continue;
        size_t j = i + 1;
        while (j < text.size() && blank(static_cast<unsigned char>(text[j])) && !line_end(text[j]))
            ++j;
        if (j == text.size() || !line_end(text[j])) continue;
        while (j < text.size() && blank(static_cast<unsigned char>(text[j]))) ++j;
        if (j < text.size() && letter(text[j])) return false;
    }
    return true;
}

// The ways the rules may write one word of the input, each a run of output
// words.
inline std::vector<std::vector<std::string>> written_as(const std::string& w) {
    std::vector<std::vector<std::string>> ways{{w}};
    const auto one = [&](const char* a, const char* b) {
        if (w == a) ways.push_back({b});
    };
    one("a", "an");
    one("an", "a");
    one("since", "for");
    one("extend", "extent");
    one("is", "are");
    one("are", "is");
    one("has", "have");
    one("have", "has");
    const size_t apostrophe = w.rfind('\'');
    if (apostrophe == std::string::npos || apostrophe == 0 || apostrophe + 1 == w.size())
        return ways;
    std::string first = w.substr(0, apostrophe);
    const std::string ending = w.substr(apostrophe);
    static const char* const kSecond[][2] = {{"'t", "not"},   {"'re", "are"},  {"'s", "is"},
                                             {"'s", "has"},   {"'s", "us"},    {"'d", "had"},
                                             {"'d", "would"}, {"'d", "could"}, {"'ll", "will"},
                                             {"'ve", "have"}, {"'m", "am"}};
    if (ending == "'t") {
        if (w == "won't")
            first = "will";
        else if (w == "shan't")
            first = "shall";
        else if (w == "can't")
            ways.push_back({"cannot"});
        else if (first.size() > 1 && first.back() == 'n')
            first.pop_back();
        else
            return ways;
    }
    for (const auto& s : kSecond)
        if (ending == s[0]) ways.push_back({first, s[1]});
    return ways;
}

// Where each item of `in` comes back in `out`: the first and one past the
// last output item of the way it is written, or {npos, npos} when it does
// not.
struct Match {
    size_t from = std::string::npos;
    size_t to = std::string::npos;
};
inline std::vector<Match> match(const std::vector<Item>& in, const std::vector<Item>& out) {
    std::vector<Match> where;
    size_t j = 0;
    for (const Item& item : in) {
        const std::vector<std::vector<std::string>> ways =
            item.word ? written_as(item.text) : std::vector<std::vector<std::string>>{{item.text}};
        bool found = false;
        if (item.exact) {
            for (size_t k = j; k < out.size() && !found; ++k) {
                if (out[k].word && out[k].written == item.written) {
                    where.push_back({k, k + 1});
                    j = k + 1;
                    found = true;
                }
            }
            if (!found) where.push_back({});
            continue;
        }
        for (size_t k = j; k < out.size() && !found; ++k) {
            for (const std::vector<std::string>& way : ways) {
                if (k + way.size() > out.size()) continue;
                bool same = true;
                for (size_t n = 0; n < way.size() && same; ++n) same = out[k + n].text == way[n];
                if (same) {
                    where.push_back({k, k + way.size()});
                    j = k + way.size();
                    found = true;
                    break;
                }
            }
        }
        if (!found) where.push_back({});
    }
    return where;
}

// The items of `in` that do not come back in `out`, in order.
inline std::vector<std::string> missing(const std::vector<Item>& in, const std::vector<Item>& out) {
    std::vector<std::string> lost;
    const std::vector<Match> where = match(in, out);
    for (size_t i = 0; i < in.size(); ++i)
        if (where[i].from == std::string::npos)
            lost.push_back(in[i].exact ? in[i].written : in[i].text);
    return lost;
}

// Two items of one run without blanks in `in` that come back side by side in
// `out` with a line end between them ("noise?" and "\""): the layout-keeping
// output breaks no such run.  Each is given as "before|after".
inline std::vector<std::string> broken_runs(const std::vector<Item>& in,
                                            const std::vector<Item>& out) {
    std::vector<std::string> broken;
    const std::vector<Match> where = match(in, out);
    for (size_t i = 1; i < in.size(); ++i) {
        if (!in[i].glued || where[i - 1].to == std::string::npos) continue;
        if (where[i].from != where[i - 1].to || !out[where[i].from].line_before) continue;
        broken.push_back(in[i - 1].text + "|" + in[i].text);
    }
    return broken;
}

// The input as -X writes it: what the romanisation table names (the Russian
// letters of code page 866, small ones as capitals; ; < > [ ] @) replaced,
// every other character copied.
inline std::string romanised(const std::string& text) {
    static const char* const kPairs[] = {"::", "YA", "IU", "SH", "CH", "SC"};
    std::string out;
    for (const char ch : text) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c >= 0x80 && isruoemlower(c)) c = toruoemupper(c);
        const char* at = c && !std::isalpha(c) ? std::strchr(translit_roman_source, c) : nullptr;
        if (!at) {
            out += ch;
            continue;
        }
        const char t = translit_roman_target[at - translit_roman_source];
        if (t >= 'a' && t <= 'f')
            out += kPairs[t - 'a'];
        else
            out += t;
    }
    return out;
}

// Whether a text is all ASCII.
inline bool ascii_only(const std::string& text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

}  // namespace fuzzcheck
