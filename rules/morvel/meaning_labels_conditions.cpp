// Compiler and evaluator of the condition notation of meaning_labels.h.
//
// A compiled condition keeps its own copy of the text; every list item,
// class letter set and stem is a view into that copy, and the tests of all
// items lie in one array, so that the thousands of conditions of the label
// table compile with a handful of allocations each.
#include <array>
#include <bit>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/common/row_index.h"
#include "rules/common/rule_actions.h"
#include "rules/morvel/meaning_labels.h"
#include "words/gram.h"

namespace morvel {

namespace {

enum class Kind : uint8_t {
    kText,
    kEnd,
    kCls,
    kOld,
    kNum,
    kPer,
    kTns,
    kFlag,
    kBit,
    kField,
    kTerm,
    kTranHas,
    kStem
};

struct Stem {
    std::string_view letters;
    uint32_t first_not = 0;  // exclusions: not_after[first_not, first_not + not_count)
    uint32_t not_count = 0;
};

struct NotAfter {
    int distance;
    std::string_view letters;
};

struct Test {
    uint8_t word = kCondF;
    Kind kind = Kind::kText;
    bool neg = false;
    int a = 0, b = 0, c = 0;
    // Texts and endings: words[first, first + count); stems: stems[...];
    // class letters: class_sets[first].
    uint32_t first = 0;
    uint32_t count = 0;
    // The test to read next when this one holds and when it does not: the
    // next test of its alternative or the first of the next item, and the
    // first test of the next alternative; past the end: the whole condition
    // holds (the number of tests) or fails (one more).
    uint32_t on_true = 0;
    uint32_t on_false = 0;
};

// A set of class letters, one bit a byte value.
struct ClassSet {
    uint64_t bits[4] = {};
    bool has(unsigned char c) const { return ((bits[c >> 6] >> (c & 63)) & 1u) != 0; }
};

}  // namespace

// What the labelled word's grammar words must hold for a condition to hold
// at all, read once from the items that have a single alternative: bits that
// must be set and bits that must be clear, per grammar word.  A word that
// fails them is refused before any test is read.
struct GramMask {
    uint8_t index;  // grammar word 0 .. 10
    uint32_t set;
    uint32_t clear;
};

struct CompiledCondition {
    std::string text;                // the condition, '_' in stems made blanks
    std::vector<Test> tests;         // of every alternative, in order
    std::vector<uint32_t> alt_end;   // per alternative: the end of its tests
    std::vector<uint32_t> item_end;  // per item: the end of its alternatives
    std::vector<std::string_view> words;
    std::vector<Stem> stems;
    std::vector<NotAfter> not_after;
    std::vector<ClassSet> class_sets;
    std::vector<GramMask> masks;  // of F
    bool never = false;           // a single-alternative item asks for a bit both set and clear
};

namespace {

std::string_view trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    return s.substr(b, e - b);
}

// The first place in s of a byte of `set`, or npos: a plain loop, as the
// pieces are short.
size_t find_any(std::string_view s, std::string_view set) {
    for (size_t i = 0; i < s.size(); ++i)
        for (const char c : set)
            if (s[i] == c) return i;
    return std::string_view::npos;
}

// Calls f with each `sep`-separated piece of s, trimmed; false as soon as f
// returns false.
template <class F>
bool each_piece(std::string_view s, char sep, F f) {
    for (;;) {
        const size_t at = s.find(sep);
        if (!f(trim(s.substr(0, at)))) return false;
        if (at == std::string_view::npos) return true;
        s.remove_prefix(at + 1);
    }
}

// A whole decimal number within +-1000000: blanks, a sign, digits.
bool to_int(std::string_view s, int* v) {
    if (!s.empty() && s.size() <= 7 && s[0] >= '0' && s[0] <= '9') {  // digits alone, mostly
        long x = 0;
        size_t k = 0;
        while (k < s.size() && s[k] >= '0' && s[k] <= '9') x = x * 10 + (s[k++] - '0');
        if (k == s.size()) {
            if (x > 1000000) return false;
            *v = static_cast<int>(x);
            return true;
        }
    }
    size_t k = 0;
    while (k < s.size() && (s[k] == ' ' || (s[k] >= '\t' && s[k] <= '\r'))) ++k;
    const bool minus = k < s.size() && s[k] == '-';
    if (minus || (k < s.size() && s[k] == '+')) ++k;
    if (k == s.size()) return false;
    long x = 0;
    for (; k < s.size(); ++k) {
        if (s[k] < '0' || s[k] > '9') return false;
        x = x * 10 + (s[k] - '0');
        if (x > 1000000) return false;
    }
    *v = static_cast<int>(minus ? -x : x);
    return true;
}

// Reads "wN" (N a byte place 0..40, a multiple of 4).
bool gram_place(std::string_view s, int* place) {
    if (s.size() < 2 || s[0] != 'w') return false;
    return to_int(s.substr(1), place) && *place >= 0 && *place <= 40 && *place % 4 == 0;
}

class Compiler {
  public:
    // `grouped`: the text holds one of | & ( ).
    Compiler(CompiledCondition& c, bool grouped) : c_(c), grouped_(grouped) {}

    // Reads the whole text; false with *err set on a malformed one.
    bool read(std::string* err) {
        err_ = err;
        const std::string_view s = trim(c_.text);
        if (s.empty()) return true;
        return each_piece(s, ';', [&](std::string_view part) { return item(part); });
    }

  private:
    bool fail(const char* why) {
        *err_ = why;
        return false;
    }

    bool item(std::string_view p) {
        if (p.empty()) return fail("empty item");
        if (p.front() == '(') {
            if (p.back() != ')') return fail("unclosed parenthesis");
            p = p.substr(1, p.size() - 2);
        } else if (grouped_ && find_any(p, "|&()") != std::string_view::npos) {
            return fail("'|' or '&' outside parentheses");
        }
        const bool ok = each_piece(p, '|', [&](std::string_view alt_text) {
            const bool tests_ok = each_piece(alt_text, '&', [&](std::string_view test_text) {
                Test t;
                if (test_text.empty()) return fail("empty test");
                if (!test(test_text, &t)) return false;
                c_.tests.push_back(t);
                return true;
            });
            if (!tests_ok) return false;
            c_.alt_end.push_back(static_cast<uint32_t>(c_.tests.size()));
            return true;
        });
        if (!ok) return false;
        c_.item_end.push_back(static_cast<uint32_t>(c_.alt_end.size()));
        return true;
    }

    // "P.B": bit B (0 to 31) of the grammar word at place P.
    bool bit_test(std::string_view t, Test* out) {
        const size_t dot = t.find('.');
        int bit = -1;
        if (dot == std::string_view::npos || !gram_place(t.substr(0, dot), &out->a) ||
            !to_int(t.substr(dot + 1), &bit) || bit < 0 || bit > 31)
            return fail("bad bit test");
        out->kind = Kind::kBit;
        out->b = bit;
        return true;
    }

    bool test(std::string_view t, Test* out) {
        static const std::pair<std::string_view, uint8_t> prefixes[] = {
            {"next.", kCondF1}, {"F1.", kCondF1}, {"F2.", kCondF2},
            {"L1.", kCondL1},   {"F.", kCondF},   {"L.", kCondL},
        };
        const bool named = !t.empty() && (t[0] == 'n' || t[0] == 'F' || t[0] == 'L');
        for (const auto& [p, slot] : prefixes) {
            if (named && t.substr(0, p.size()) == p) {
                out->word = slot;
                t.remove_prefix(p.size());
                break;
            }
        }
        if (!t.empty() && t[0] == '!') {  // a clear bit
            out->neg = true;
            return bit_test(t.substr(1), out);
        }
        const size_t op = find_any(t, "!=~");
        if (op == std::string_view::npos) return bit_test(t, out);  // a set bit
        const std::string_view name = t.substr(0, op);
        std::string_view value;
        if (t[op] == '!') {
            if (op + 1 >= t.size() || t[op + 1] != '=') return fail("bad operator");
            out->neg = true;
            value = t.substr(op + 2);
        } else {
            value = t.substr(op + 1);
        }
        const bool tilde = t[op] == '~';
        if (tilde != (name == "tran")) return fail("bad operator");
        if (name == "text" || name == "end") {
            out->kind = name == "text" ? Kind::kText : Kind::kEnd;
            out->first = static_cast<uint32_t>(c_.words.size());
            const bool ok = each_piece(value, ',', [&](std::string_view x) {
                if (x.empty()) return fail("empty text");
                c_.words.push_back(x);
                return true;
            });
            out->count = static_cast<uint32_t>(c_.words.size()) - out->first;
            return ok;
        }
        if (name == "cls" || name == "old") {
            out->kind = name == "cls" ? Kind::kCls : Kind::kOld;
            if (value.empty()) return fail("no class letters");
            ClassSet set;
            for (const char x : value) {
                const auto u = static_cast<unsigned char>(x);
                set.bits[u >> 6] |= uint64_t{1} << (u & 63);
            }
            out->first = static_cast<uint32_t>(c_.class_sets.size());
            c_.class_sets.push_back(set);
            return true;
        }
        if (name == "num" || name == "per" || name == "tns") {
            out->kind = name == "num" ? Kind::kNum : name == "per" ? Kind::kPer : Kind::kTns;
            return to_int(value, &out->a) ? true : fail("bad number");
        }
        if (name.size() > 3 && name[0] == 'r' && name[2] == '.' && name[1] >= '1' &&
            name[1] <= '3') {
            out->kind = Kind::kFlag;
            out->a = name[1] - '0';
            static const int sizes[] = {0, 159, 18, 2};
            if (!to_int(name.substr(3), &out->b) || out->b < 0 || out->b >= sizes[out->a] ||
                !to_int(value, &out->c))
                return fail("bad rule flag");
            return true;
        }
        if (name == "term" || name == "tran") {
            out->kind = name == "term" ? Kind::kTerm : Kind::kTranHas;
            if (value.size() != 1) return fail("one character expected");
            out->a = static_cast<unsigned char>(value[0]);
            return true;
        }
        if (name == "stem") return stem_test(value, out);
        const size_t br = name.find('[');
        if (br != std::string_view::npos) {
            int lo = -1, hi = -1;
            const std::string range(name.substr(br));
            if (!gram_place(name.substr(0, br), &out->a) ||
                std::sscanf(range.c_str(), "[%d..%d]", &lo, &hi) != 2 || lo < 0 || hi != lo + 1 ||
                hi > 31 || !to_int(value, &out->c))
                return fail("bad bit field");
            out->kind = Kind::kField;
            out->b = lo;
            return true;
        }
        unknown_ = "unknown test '" + std::string(name) + "'";
        return fail(unknown_.c_str());
    }

    bool stem_test(std::string_view value, Test* out) {
        out->kind = Kind::kStem;
        if (out->neg) return fail("stems are not negated");
        out->first = static_cast<uint32_t>(c_.stems.size());
        const bool ok = each_piece(value, ',', [&](std::string_view s) {
            Stem st;
            bool first_part = true;
            const bool parts_ok = each_piece(s, '^', [&](std::string_view part) {
                if (first_part) {
                    first_part = false;
                    st.letters = part;
                    // A blank is written '_': the copy is ours to change.
                    char* p = c_.text.data() + (part.data() - c_.text.data());
                    for (size_t k = 0; k < part.size(); ++k)
                        if (p[k] == '_') p[k] = ' ';
                    st.first_not = static_cast<uint32_t>(c_.not_after.size());
                    return true;
                }
                size_t d = 0;
                while (d < part.size() && part[d] >= '0' && part[d] <= '9') ++d;
                int dist = 0;
                if (d == 0 || d == part.size() || !to_int(part.substr(0, d), &dist))
                    return fail("bad stem exclusion");
                c_.not_after.push_back(NotAfter{dist, part.substr(d)});
                ++st.not_count;
                return true;
            });
            if (!parts_ok) return false;
            if (st.letters.size() > 8) return fail("stem longer than eight letters");
            c_.stems.push_back(st);
            return true;
        });
        out->count = static_cast<uint32_t>(c_.stems.size()) - out->first;
        return ok;
    }

    CompiledCondition& c_;
    bool grouped_;
    std::string* err_ = nullptr;
    std::string unknown_;
};

// What a missing word reads as.
constinit const in_word kNoWord{};

uint32_t gram_at(const GramRecord& g, int place) { return gram_word_at(g, place / 4); }

// The text's length for the ending tests: in_word::len, never beyond the
// text itself.
int16_t text_len(const in_word& w) {
    const int16_t n = static_cast<int16_t>(::strnlen(w.text, sizeof w.text));
    return w.len >= 0 && w.len < n ? w.len : n;
}

bool ends_with(const in_word& w, int16_t n, std::string_view e) {
    return static_cast<size_t>(n) >= e.size() &&
           std::memcmp(w.text + n - e.size(), e.data(), e.size()) == 0;
}

uint8_t flag_at(const in_word& w, int block, int k) {
    switch (block) {
        case 1:
            return w.rule_flags[k];
        case 2:
            return w.rule_flags2[k];
        default:
            return w.rule_flags3[k];
    }
}

// `len` is the length of `tran`.
bool stem_holds(const CompiledCondition& c, const Stem& st, const char* tran, size_t len, int pos) {
    if (static_cast<size_t>(pos) > len) return false;
    const char* t = tran + pos;
    // Stops at the first letter that differs, the terminating zero included.
    for (size_t k = 0; k < st.letters.size(); ++k)
        if (t[k] != st.letters[k]) return false;
    for (uint32_t k = st.first_not; k < st.first_not + st.not_count; ++k) {
        const NotAfter& x = c.not_after[k];
        const size_t at = static_cast<size_t>(pos) + static_cast<size_t>(x.distance);
        if (at <= len && tran[at] != '\0' && x.letters.find(tran[at]) != std::string_view::npos)
            return false;
    }
    return true;
}

bool test_holds(const CompiledCondition& c, const Test& t, const CondContext& ctx) {
    const in_word& w = ctx.word[t.word] != nullptr ? *ctx.word[t.word] : kNoWord;
    bool r = false;
    switch (t.kind) {
        case Kind::kText: {
            const size_t n = ruleact::text_length(w);
            for (uint32_t k = t.first; k < t.first + t.count && !r; ++k)
                r = c.words[k].size() == n && ruleact::text_equals(&w, c.words[k].data(), n);
            break;
        }
        case Kind::kEnd: {
            const int16_t n = text_len(w);
            for (uint32_t k = t.first; k < t.first + t.count && !r; ++k)
                r = ends_with(w, n, c.words[k]);
            break;
        }
        case Kind::kCls:  // a class letter, never 0
            r = w.cat != 0 && c.class_sets[t.first].has(w.cat);
            break;
        case Kind::kOld:
            r = w.cat0 != 0 && c.class_sets[t.first].has(w.cat0);
            break;
        case Kind::kNum:
            r = w.number == t.a;
            break;
        case Kind::kPer:
            r = w.person == t.a;
            break;
        case Kind::kTns:
            r = w.tense == t.a;
            break;
        case Kind::kFlag:
            r = flag_at(w, t.a, t.b) == t.c;
            break;
        case Kind::kBit:
            return (((gram_at(w.gram_en, t.a) >> t.b) & 1u) != 0) != t.neg;
        case Kind::kField:
            r = static_cast<int>((gram_at(w.gram_en, t.a) >> t.b) & 3u) == t.c;
            break;
        case Kind::kTerm:
            r = ctx.terminator == t.a;
            break;
        case Kind::kTranHas:
            r = w.tran != nullptr && std::strchr(w.tran, t.a) != nullptr;
            break;
        case Kind::kStem: {
            if (w.tran == nullptr || ctx.sense_position < 0) return false;
            const size_t len = std::strlen(w.tran);
            for (uint32_t k = t.first; k < t.first + t.count && !r; ++k)
                r = stem_holds(c, c.stems[k], w.tran, len, ctx.sense_position);
            return r;
        }
    }
    return r != t.neg;
}

// Calls f(first test, end of tests) for each alternative of item i.
template <class F>
void each_alternative(const CompiledCondition& c, size_t i, F f) {
    const uint32_t first_alt = i == 0 ? 0 : c.item_end[i - 1];
    for (uint32_t a = first_alt; a < c.item_end[i]; ++a) {
        const uint32_t from = a == 0 ? 0 : c.alt_end[a - 1];
        if (!f(from, c.alt_end[a])) return;
    }
}

// Links every test to the test read after it (Test::on_true, on_false).
void link_tests(CompiledCondition& c) {
    const auto n = static_cast<uint32_t>(c.tests.size());
    for (size_t i = 0; i < c.item_end.size(); ++i) {
        const uint32_t first_alt = i == 0 ? 0 : c.item_end[i - 1];
        const uint32_t last_alt = c.item_end[i] - 1;
        const uint32_t next_item = c.alt_end[last_alt];  // its first test
        for (uint32_t a = first_alt; a <= last_alt; ++a) {
            const uint32_t from = a == 0 ? 0 : c.alt_end[a - 1];
            const uint32_t to = c.alt_end[a];
            const uint32_t next_alt = a < last_alt ? to : n + 1;
            for (uint32_t k = from; k < to; ++k) {
                c.tests[k].on_true = k + 1 < to ? k + 1 : next_item;
                c.tests[k].on_false = next_alt;
            }
        }
    }
}

void require_bits(CompiledCondition& c, int index, uint32_t set, uint32_t clear) {
    for (GramMask& m : c.masks) {
        if (m.index == index) {
            m.set |= set;
            m.clear |= clear;
            if ((m.set & m.clear) != 0) c.never = true;
            return;
        }
    }
    if (c.masks.empty()) c.masks.reserve(kGramWordCount);  // at most one a grammar word
    c.masks.push_back(GramMask{static_cast<uint8_t>(index), set, clear});
    if ((set & clear) != 0) c.never = true;
}

// Gathers the required bits of F from the items with one alternative: each
// of that alternative's bit and two-bit field tests must hold.
void gather_masks(CompiledCondition& c) {
    for (size_t i = 0; i < c.item_end.size(); ++i) {
        const uint32_t first_alt = i == 0 ? 0 : c.item_end[i - 1];
        if (c.item_end[i] - first_alt != 1) continue;
        each_alternative(c, i, [&](uint32_t from, uint32_t to) {
            for (uint32_t k = from; k < to; ++k) {
                const Test& t = c.tests[k];
                if (t.word != kCondF) continue;
                const int index = t.a / 4;
                if (t.kind == Kind::kBit) {
                    const uint32_t bit = 1u << t.b;
                    require_bits(c, index, t.neg ? 0 : bit, t.neg ? bit : 0);
                } else if (t.kind == Kind::kField && !t.neg) {
                    if (t.c < 0 || t.c > 3) {
                        c.never = true;
                        continue;
                    }
                    const uint32_t value = static_cast<uint32_t>(t.c) << t.b;
                    require_bits(c, index, value, (3u << t.b) & ~value);
                }
            }
            return true;
        });
    }
}

bool masks_hold(const CompiledCondition& c, const CondContext& ctx) {
    if (c.masks.empty()) return !c.never;
    if (c.never) return false;
    const GramRecord& g = (ctx.word[kCondF] != nullptr ? *ctx.word[kCondF] : kNoWord).gram_en;
    for (const GramMask& m : c.masks) {
        const uint32_t w = gram_word_at(g, m.index);
        if ((w & m.set) != m.set || (w & m.clear) != 0) return false;
    }
    return true;
}

// A stem test with stems that all have letters: it can key a row.
bool keyable_stems(const CompiledCondition& c, const Test& t) {
    bool none_empty = t.count != 0;
    for (uint32_t k = t.first; k < t.first + t.count; ++k)
        none_empty = none_empty && !c.stems[k].letters.empty();
    return none_empty;
}

}  // namespace

bool word_text_is(const in_word& w, const char* x) { return ruleact::is(&w, x); }

Condition::Condition(const char* text) : c_(std::make_unique<CompiledCondition>()) {
    if (text == nullptr) return;
    c_->text = text;
    // Room for every item, alternative, test and listed text at once.
    size_t items = 1, alts = 1, tests = 1, words = 0;
    bool grouped = false;
    for (const char ch : c_->text) {
        if (ch > '|' || ch < '&') continue;  // most letters
        switch (ch) {
            case ';':
                ++items;
                [[fallthrough]];
            case '|':
                ++alts;
                [[fallthrough]];
            case '&':
                ++tests;
                grouped = grouped || ch != ';';
                break;
            case '(':
            case ')':
                grouped = true;
                break;
            case ',':
            case '=':
                ++words;
                break;
            default:
                break;
        }
    }
    c_->item_end.reserve(items);
    c_->alt_end.reserve(alts);
    c_->tests.reserve(tests);
    if (words != 0) c_->words.reserve(words);
    if (!Compiler(*c_, grouped).read(&error_)) {
        error_ += " in \"" + std::string(text) + "\"";
        return;
    }
    gather_masks(*c_);
    link_tests(*c_);
}

Condition::Condition() = default;
Condition::~Condition() = default;
Condition::Condition(Condition&&) noexcept = default;
Condition& Condition::operator=(Condition&&) noexcept = default;

bool Condition::key(Key* out) const {
    if (!error_.empty() || !c_) return false;
    const CompiledCondition& c = *c_;
    // The test of one alternative that keys it: F's text or ending, else
    // F's stems; null when none does.
    const auto key_test = [&](uint32_t from, uint32_t to) -> const Test* {
        const Test* found = nullptr;
        for (uint32_t k = from; k < to; ++k) {
            const Test& t = c.tests[k];
            if (t.word != kCondF || t.neg) continue;
            if (t.kind == Kind::kText || t.kind == Kind::kEnd) return &t;
            if (t.kind == Kind::kStem && found == nullptr && keyable_stems(c, t)) found = &t;
        }
        return found;
    };
    // The item with the fewest keys, stems only where no item names texts.
    size_t best = c.item_end.size();
    size_t best_size = 0;
    bool best_stems = false;
    for (size_t i = 0; i < c.item_end.size(); ++i) {
        size_t size = 0;
        bool stems = false;
        bool every = true;
        each_alternative(c, i, [&](uint32_t from, uint32_t to) {
            const Test* found = key_test(from, to);
            if (found == nullptr) {
                every = false;
                return false;
            }
            stems = stems || found->kind == Kind::kStem;
            size += found->count;
            return true;
        });
        if (!every) continue;
        if (best == c.item_end.size() || (best_stems && !stems) ||
            (best_stems == stems && size < best_size)) {
            best = i;
            best_size = size;
            best_stems = stems;
        }
    }
    if (best == c.item_end.size()) return false;
    out->texts.clear();  // kept: the caller may reuse its room
    out->endings.clear();
    out->stem_leads.clear();
    each_alternative(c, best, [&](uint32_t from, uint32_t to) {
        const Test& t = *key_test(from, to);
        for (uint32_t k = t.first; k < t.first + t.count; ++k) {
            if (t.kind == Kind::kStem) {
                out->stem_leads.push_back(c.stems[k].letters.substr(0, RowIndex::kLeadBytes));
            } else {
                (t.kind == Kind::kText ? out->texts : out->endings).push_back(c.words[k]);
            }
        }
        return true;
    });
    return true;
}

namespace {

// Reads an item for plain_key(): 1 when it is "text=..." or "end=..." or a
// group of such alternatives, with `keys` texts and endings in all; 0 when
// it has another shape; -1 when a listed text is empty (the condition does
// not read).  With `out`, the texts and endings are added to it.
int plain_item(std::string_view part, size_t* keys, Condition::Key* out) {
    const bool group = part.size() >= 2 && part.front() == '(' && part.back() == ')';
    const std::string_view inner = group ? part.substr(1, part.size() - 2) : part;
    *keys = 0;
    size_t at = 0;
    for (;;) {
        while (at < inner.size() && inner[at] == ' ') ++at;
        const std::string_view rest = inner.substr(at);
        bool text;
        if (rest.substr(0, 5) == "text=") {
            text = true;
            at += 5;
        } else if (rest.substr(0, 4) == "end=") {
            text = false;
            at += 4;
        } else {
            return 0;
        }
        // The listed texts, up to the next '|'.
        static constexpr auto kStops = [] {
            std::array<bool, 256> stop{};
            for (const unsigned char c : {'&', '(', ')', ';', ',', '|'}) stop[c] = true;
            return stop;
        }();
        size_t from = at;
        for (;; ++at) {
            while (at < inner.size() && !kStops[static_cast<unsigned char>(inner[at])]) ++at;
            const char c = at < inner.size() ? inner[at] : '|';
            if (c == '&' || c == '(' || c == ')' || c == ';') return 0;
            const std::string_view w = trim(inner.substr(from, at - from));
            if (w.empty()) return -1;
            ++*keys;
            if (out != nullptr) (text ? out->texts : out->endings).push_back(w);
            from = at + 1;
            if (c == '|') break;
        }
        if (at >= inner.size()) return 1;
        if (!group) return 0;  // '|' outside parentheses
        ++at;
    }
}

}  // namespace

bool Condition::plain_key(const char* text, Key* out) {
    if (text == nullptr) return false;
    const std::string_view s = trim(text);
    // Each plain item is read into `trial` once; the best so far is `out`.
    static Key trial;  // reused from condition to condition
    size_t best_keys = 0;
    bool found = false;
    size_t pos = 0;
    for (;;) {
        const size_t semi = s.find(';', pos);
        const std::string_view part = trim(
            s.substr(pos, semi == std::string_view::npos ? std::string_view::npos : semi - pos));
        trial.texts.clear();
        trial.endings.clear();
        size_t keys = 0;
        const int shape = plain_item(part, &keys, &trial);
        if (shape < 0) return false;
        if (shape > 0 && (!found || keys < best_keys)) {
            std::swap(out->texts, trial.texts);
            std::swap(out->endings, trial.endings);
            best_keys = keys;
            found = true;
        }
        if (semi == std::string_view::npos) break;
        pos = semi + 1;
    }
    if (found) out->stem_leads.clear();
    return found;
}

std::vector<int> Condition::required_bits() const {
    std::vector<int> out;
    if (!error_.empty() || !c_) return out;
    for (const GramMask& m : c_->masks)
        for (uint32_t set = m.set; set != 0; set &= set - 1)
            out.push_back(m.index * 32 + std::countr_zero(set));
    return out;
}

bool Condition::required_masks(GramRecord* set, GramRecord* clear) const {
    *set = GramRecord{};
    *clear = GramRecord{};
    if (!error_.empty() || !c_) return true;
    for (const GramMask& m : c_->masks) {
        gram_word_at(*set, m.index) |= m.set;
        gram_word_at(*clear, m.index) |= m.clear;
    }
    return !c_->never;
}

bool Condition::any_keys(AnyKeys* out) const {
    if (!error_.empty() || !c_) return false;
    const CompiledCondition& c = *c_;
    // The test of one alternative that keys it, or null.
    const auto key_test = [&](uint32_t from, uint32_t to) -> const Test* {
        for (uint32_t k = from; k < to; ++k) {
            const Test& t = c.tests[k];
            if (t.word != kCondF || t.neg) continue;
            if (t.kind == Kind::kBit || t.kind == Kind::kCls || t.kind == Kind::kFlag) return &t;
        }
        return nullptr;
    };
    for (size_t i = 0; i < c.item_end.size(); ++i) {
        bool every = true;
        each_alternative(c, i, [&](uint32_t from, uint32_t to) {
            every = key_test(from, to) != nullptr;
            return every;
        });
        if (!every) continue;
        out->bits.clear();
        out->classes.clear();
        out->flags.clear();
        each_alternative(c, i, [&](uint32_t from, uint32_t to) {
            const Test& t = *key_test(from, to);
            if (t.kind == Kind::kBit) {
                out->bits.push_back(t.a / 4 * 32 + t.b);
            } else if (t.kind == Kind::kCls) {
                for (int x = 1; x < 256; ++x)
                    if (c.class_sets[t.first].has(static_cast<unsigned char>(x)))
                        out->classes.push_back(static_cast<unsigned char>(x));
            } else {
                out->flags.push_back(
                    Flag{static_cast<uint8_t>(t.a), static_cast<uint8_t>(t.b), t.c});
            }
            return true;
        });
        return true;
    }
    return false;
}

bool Condition::flag_holds(const in_word& w, const Flag& f) {
    return flag_at(w, f.block, f.index) == f.value;
}

bool Condition::holds(const CondContext& ctx) const {
    if (!error_.empty()) return false;
    if (!c_) return true;
    const CompiledCondition& c = *c_;
    if (!masks_hold(c, ctx)) return false;
    const auto n = static_cast<uint32_t>(c.tests.size());
    uint32_t k = 0;
    while (k < n) {
        const Test& t = c.tests[k];
        k = test_holds(c, t, ctx) ? t.on_true : t.on_false;
    }
    return k == n;
}

}  // namespace morvel
