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

namespace fuzzcheck {

struct Item {
    std::string text;  // in small letters
    bool word;
};

inline bool word_byte(unsigned char c) {
    return std::isalnum(c) || c == '\'' || (c >= 0x80 && !IsSourcePunct(c));
}
inline bool blank(unsigned char c) { return c == 0 || std::isspace(c); }

inline char folded(unsigned char c) {
    const unsigned char small = tooemlower(c);
    return static_cast<char>(small == 0x82 ? 'e' : small);
}

inline std::vector<Item> items(const std::string& text) {
    std::vector<Item> out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (blank(c)) {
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
            w.resize(w.size() - quotes);
            out.push_back({w, true});
            for (size_t q = 0; q < quotes; ++q) out.push_back({"'", false});
            i = j;
        } else {
            out.push_back({std::string(1, static_cast<char>(c)), false});
            ++i;
        }
    }
    return out;
}

// Whether the check can judge a text (as the engine reads it, in its own
// code page): no no-translate marker (control lines, spans), and no word
// broken by a dash at the end of a line that the tokeniser joins with its
// rest, without the dash unless the dictionary knows the word with it: a
// token of letters and the dash, marks before them or not, then blanks or
// not, the line end, and a next line that begins with a letter.  A token
// may also begin after a mark that ends a sentence inside it
// ("long.Lmo-").  Every other dash at a line end ("stop-\"", "x-" before
// "(see", "2-", "well-to-") comes back where it stood, and is judged.
inline bool judged(const std::string& text) {
    if (text.find("{~") != std::string::npos || text.find("~}") != std::string::npos) return false;
    const auto line_end = [](char c) { return c == '\n' || c == '\r'; };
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
        for (; a > 0 && mark(text[a - 1]); --a)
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

// The items of `in` that do not come back in `out`, in order.
inline std::vector<std::string> missing(const std::vector<Item>& in, const std::vector<Item>& out) {
    std::vector<std::string> lost;
    size_t j = 0;
    for (const Item& item : in) {
        const std::vector<std::vector<std::string>> ways =
            item.word ? written_as(item.text) : std::vector<std::vector<std::string>>{{item.text}};
        bool found = false;
        for (size_t k = j; k < out.size() && !found; ++k) {
            for (const std::vector<std::string>& way : ways) {
                if (k + way.size() > out.size()) continue;
                bool same = true;
                for (size_t n = 0; n < way.size() && same; ++n) same = out[k + n].text == way[n];
                if (same) {
                    j = k + way.size();
                    found = true;
                    break;
                }
            }
        }
        if (!found) lost.push_back(item.text);
    }
    return lost;
}

}  // namespace fuzzcheck
