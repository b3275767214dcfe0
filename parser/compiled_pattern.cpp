// Reading a pattern into its elements once, and matching the elements.
#include "parser/compiled_pattern.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "parser/parser.h"
#include "parser/pattern_text.h"

using namespace pattern_text;

namespace {

// NUL letters are skipped, so bit 0 is never set; classes() and holds() rely on class 0 lying
// outside every letter set.
std::bitset<256> class_set(const char* letters, int len) {
    std::bitset<256> s;
    for (int k = 0; k < len; ++k)
        if (letters[k] != '\0') s.set(static_cast<unsigned char>(letters[k]));
    return s;
}

// Whether CParser::WordEquals(t, literal) may hold, from the first letters
// of the literal (`first`, folded `first_folded`), the text and the lemma.
bool may_equal(const in_word* t, unsigned char first, unsigned char first_folded) {
    // A cheap pre-test: false lets the caller skip WordEquals. The text's first letter is compared
    // folded, the lemma's first letter as written.
    return t != nullptr &&
           (fold(static_cast<unsigned char>(t->text[0])) == first_folded ||
            (t->lemma != nullptr && static_cast<unsigned char>(t->lemma[0]) == first));
}

}  // namespace

// Items are tried in order against the entry's target and the first hit returns true; a label item
// (one with ')') is tried with tran_contains and then, like every item, as a literal. An empty
// list gives false.
bool CompiledPattern::Texts::match(CParser& parser, const in_word* entry) const {
    if (entry == nullptr) return false;
    const in_word* t = target_of(entry);
    for (size_t k = 0; k < items.size(); ++k) {
        if (label[k] && tran_contains(t, items[k].c_str())) return true;
        const auto first = static_cast<unsigned char>(items[k][0]);
        if (may_equal(t, first, fold(first)) && parser.WordEquals(t, items[k].c_str())) return true;
    }
    return false;
}

CompiledPattern::CompiledPattern(const char* pattern) {
    if (pattern != nullptr) compile(pattern);
}

// kAnyWord passes every word regardless of negation (compile clears it there); kGap, kEntryOnly
// and kNoMatch reach the default and fail.
bool CompiledPattern::Element::holds(CParser& parser, const in_word* w) const {
    bool ok = false;
    switch (kind) {
        case kAnyWord:
            return true;
        case kClass:
            ok = w->cat == cls;
            break;
        case kSet: {
            // Without letters in_letters stays false, so only the alternatives decide.
            const bool in_letters = has_letters && w->cat != 0 && letters[w->cat];
            if (!negated)
                return (!has_letters || in_letters) && (alts.empty() || alts.match(parser, w));
            // A negated set passes when the class is outside the letters and no alternative
            // matches; with neither letters nor alternatives it passes every word.
            return !in_letters && !(!alts.empty() && alts.match(parser, w));
        }
        case kLiteral:
            ok = may_equal(target_of(w), first, first_folded) &&
                 parser.WordEquals(target_of(w), text.c_str()) != 0;
            break;
        case kLabel:
            ok = tran_contains(target_of(w), text.c_str());
            break;
        case kFlagged:
            ok = is_flagged_noun(w);
            break;
        default:
            return false;
    }
    // The negation of kClass, kLiteral, kLabel and kFlagged flips the single test.
    return ok != negated;
}

// The result may be wider than what passes: literals, labels and negated flagged elements give all
// 256 classes, and a set without letters gives all of them too.
CompiledPattern::ClassSet CompiledPattern::Element::classes() const {
    ClassSet s;
    switch (kind) {
        case kClass:
            s.set(cls);
            return negated ? ~s : s;
        case kSet:
            // Letters never hold the zero byte: a word of class 0 is outside
            // them.
            if (!has_letters) break;
            // A negated set's complement includes class 0, matching holds(), where a class-0 word
            // is never in the letters.
            return negated ? ~letters : letters;
        case kFlagged:
            if (negated) break;
            s.set('N');
            return s;
        default:
            break;
    }
    return ~s;
}

// Word j takes bits 64j to 64j+63: the set is shifted down by 64j and masked with kWord, the low
// 64 bits.
ClassWords CompiledPattern::Element::words_of(const ClassSet& set) {
    static const ClassSet kWord(~0ULL);
    ClassWords out{};
    for (size_t j = 0; j < out.size(); ++j) out[j] = ((set >> (64 * j)) & kWord).to_ullong();
    return out;
}

// Four header bytes, the raw bytes of the letter words, each alternative marked '!' (label) or '`'
// and ended by NUL, then '|' and the text; elements with equal fields get equal keys.
std::string CompiledPattern::Element::key() const {
    std::string k{static_cast<char>(kind), static_cast<char>(negated), static_cast<char>(cls),
                  static_cast<char>(has_letters)};
    const ClassWords words = words_of(letters);
    k.append(reinterpret_cast<const char*>(words.data()), sizeof words);
    for (size_t j = 0; j < alts.items.size(); ++j) {
        k += alts.label[j] ? '!' : '`';
        k += alts.items[j];
        k += '\0';
    }
    k += '|';
    k += text;
    return k;
}

// Reads the pattern as CParser::MatchPattern reads it.  A piece that the
// matcher would refuse becomes kNoMatch, which fails only when reached.
void CompiledPattern::compile(const char* pattern) {
    // An alternative counts as a label when it contains ')' anywhere.
    const auto take_alts = [](const Alternatives& a, Texts& to) {
        for (int k = 0; k < a.n; ++k) {
            to.items.emplace_back(a.ptr[k]);
            to.label.push_back(std::strchr(a.ptr[k], ')') != nullptr);
        }
    };
    // A '~' negates only the element that follows; repeated tildes act as one, and the flag is
    // cleared after each element is stored.
    bool negated = false;
    const char* p = pattern;
    while (*p != '\0') {
        const auto c = static_cast<unsigned char>(*p);
        Element e;
        // Only the tilde that ends the string adds kEntryOnly, e.g. "N~" gives a class element
        // then an element that only needs an entry to exist.
        if (c == '~') {
            negated = true;
            ++p;
            if (*p == '\0') {
                e.kind = Element::kEntryOnly;
                elements_.push_back(std::move(e));
            }
            continue;
        }
        e.negated = negated;
        if (c == '[') {
            const char* q = p + 1;
            Letters letters;
            Alternatives alts;
            // On an unreadable set the rest of the pattern is dropped: kNoMatch is the last
            // element and compile returns.
            if (!read_letters(q, "]`!", letters) || !read_alternatives(q, alts)) {
                e.kind = Element::kNoMatch;
                elements_.push_back(std::move(e));
                return;
            }
            // The closing ']' is skipped unless the string ended first.
            p = *q != '\0' ? q + 1 : q;
            if (letters.len == 1 && letters.text[0] == '$') {
                e.kind = Element::kAnyWord;  // the negation stays for the next element
                e.negated = false;
                elements_.push_back(std::move(e));
                continue;
            }
            e.kind = Element::kSet;
            e.letters = class_set(letters.text, letters.len);
            e.has_letters = letters.len > 0;
            take_alts(alts, e.alts);
        } else if (c == '`' || c == '!') {
            char text[kMaxLiteralLen + 2];
            const char* after = nullptr;
            if (!read_quoted(p, text, kMaxLiteralLen, after)) {
                e.kind = Element::kNoMatch;
                elements_.push_back(std::move(e));
                return;
            }
            e.kind = c == '`' ? Element::kLiteral : Element::kLabel;
            e.text = text;
            e.first = static_cast<unsigned char>(text[0]);
            e.first_folded = fold(e.first);
            p = after;
        } else if (c == '@') {
            e.kind = Element::kFlagged;
            ++p;
        } else if (c == '<') {
            const char* q = p + 1;
            Letters letters;
            Alternatives alts;
            Successor succ;
            // After the letters and alternatives one character is passed over and the successor is
            // read from the one after it; a string ending at either point makes the gap kNoMatch.
            if (!read_letters(q, ">`!", letters) || *q == '\0' || !read_alternatives(q, alts) ||
                *q == '\0' || !read_successor(q + 1, succ)) {
                e.kind = Element::kNoMatch;
                elements_.push_back(std::move(e));
                return;
            }
            e.kind = Element::kGap;
            // Only the first gap letter is checked for '$'.
            e.any_gap = letters.len > 0 && letters.text[0] == '$';
            e.has_letters = letters.len > 0;
            e.letters = class_set(letters.text, letters.len);
            take_alts(alts, e.alts);
            switch (succ.kind) {
                case Successor::kSet:
                    e.succ = Element::kSuccSet;
                    e.succ_letters = class_set(succ.text, succ.len);
                    break;
                case Successor::kLiteral:
                    e.succ = Element::kSuccLiteral;
                    e.succ_text = succ.text;
                    // first and first_folded serve the successor literal here, for the may_equal
                    // pre-test in match.
                    e.first = static_cast<unsigned char>(e.succ_text[0]);
                    e.first_folded = fold(e.first);
                    break;
                case Successor::kLabel:
                    e.succ = Element::kSuccLabel;
                    e.succ_text = succ.text;
                    break;
                case Successor::kRun:
                    e.succ = Element::kSuccRun;
                    // The run is taken with its explicit length, as a sequence of class bytes.
                    e.succ_text.assign(succ.text, static_cast<size_t>(succ.len));
                    break;
            }
            p = succ.after;
        } else {
            // Any other character stands for one class letter and takes one entry.
            e.kind = Element::kClass;
            e.cls = c;
            ++p;
        }
        negated = false;
        elements_.push_back(std::move(e));
    }
}

// Returns the index of the last entry consumed, or 0 on failure; e.g. "NV" from start 2 with both
// holding leaves i at 4 and returns 3.
int16_t CompiledPattern::match(CParser& parser, in_word** array, const char* cls_text,
                               int16_t start, int16_t count, int limit, size_t known) const {
    if (array == nullptr || cls_text == nullptr || start < 0) return 0;
    const auto* cls = reinterpret_cast<const unsigned char*>(cls_text);
    // The known one-word elements are skipped and their entries counted as consumed.
    int i = start + static_cast<int>(known);
    for (auto at = elements_.begin() + static_cast<std::ptrdiff_t>(known); at != elements_.end();
         ++at) {
        const Element& e = *at;
        // Every element, kEntryOnly and gaps included, needs a non-null entry at i below the count
        // and the array size.
        if (i >= count || i >= kParserArraySize || array[i] == nullptr) return 0;
        if (e.kind == Element::kEntryOnly) continue;
        if (e.kind == Element::kNoMatch) return 0;
        if (e.kind != Element::kGap) {
            if (!e.holds(parser, array[i])) return 0;
            ++i;
            continue;
        }
        // Entries and class bytes the gap may use: below the count, inside
        // the array and inside the class string.
        if (limit < 0) limit = entry_limit(cls_text, count);
        int found = -1;
        int used = 1;
        // The run is searched in the class string from i, wholly below the limit, and all its
        // entries are consumed; e.g. run "AN" at positions 5 and 6 with i at 3 gives found 5 and i
        // 7.
        if (e.succ == Element::kSuccRun) {
            const int len = static_cast<int>(e.succ_text.size());
            used = len;
            const auto* run = reinterpret_cast<const unsigned char*>(e.succ_text.data());
            for (int k = i; k + len <= limit; ++k) {
                int j = 0;
                while (j < len && cls[k + j] == run[j]) ++j;
                if (j == len) {
                    found = k;
                    break;
                }
            }
        } else {
            // The first entry from i that fits the successor ends the gap; a null entry ends the
            // search unfound.
            for (int k = i; k < limit; ++k) {
                if (array[k] == nullptr) break;
                bool at = false;
                if (e.succ == Element::kSuccSet)
                    at = cls[k] != 0 && e.succ_letters[cls[k]];
                else if (e.succ == Element::kSuccLiteral)
                    at = may_equal(target_of(array[k]), e.first, e.first_folded) &&
                         parser.WordEquals(target_of(array[k]), e.succ_text.c_str()) != 0;
                else
                    at = tran_contains(target_of(array[k]), e.succ_text.c_str());
                if (at) {
                    found = k;
                    break;
                }
            }
        }
        if (found < 0) return 0;
        // The run search reads only class bytes, so the entries up to the successor's end are
        // checked for null here.
        for (int k = i; k < found + used; ++k)
            if (array[k] == nullptr) return 0;
        // An empty gap fails only when negated and otherwise passes untested; a '$' gap passes at
        // any length.
        const int gap = found - i;
        if (gap == 0) {
            if (e.negated) return 0;
        } else if (!e.any_gap) {
            // Without letters, all stays true and any false, so the letters do not restrict the
            // gap.
            bool all = true, any = false;
            if (e.has_letters) {
                for (int k = i; k < found; ++k) {
                    const bool in = cls[k] != 0 && e.letters[cls[k]];
                    all = all && in;
                    any = any || in;
                }
            }
            // The alternatives are tested against the last gap entry only.
            const bool alt_match = !e.alts.empty() && e.alts.match(parser, array[found - 1]);
            // Plain: every gap class in the letters and, if there are alternatives, the last entry
            // matching one; negated: no gap class in the letters and no alternative match.
            const bool pass =
                !e.negated ? all && (e.alts.empty() || alt_match) : !any && !alt_match;
            if (!pass) return 0;
        }
        i = found + used;
    }
    // Nothing consumed, as for an empty pattern or a lone '~', counts as no match.
    if (i == start) return 0;
    return static_cast<int16_t>(i - 1);
}
