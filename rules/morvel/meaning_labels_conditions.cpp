// Compiler and evaluator of the condition notation of meaning_labels.h.
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "rules/common/rule_actions.h"
#include "rules/morvel/meaning_labels.h"
#include "text/util.h"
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
    std::string letters;
    std::vector<std::pair<int, std::string>> not_after;  // {distance, letters}
};

struct Test {
    uint8_t word = kCondF;
    Kind kind = Kind::kText;
    bool neg = false;
    int a = 0, b = 0, c = 0;
    std::vector<std::string> texts;
    std::string letters;
    std::vector<Stem> stems;
};

using Alt = std::vector<Test>;
using Item = std::vector<Alt>;

std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    return s.substr(b, e - b);
}

std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::string cur;
    for (char ch : s) {
        if (ch == sep) {
            out.push_back(trim(cur));
            cur.clear();
        } else {
            cur += ch;
        }
    }
    out.push_back(trim(cur));
    return out;
}

bool to_int(const std::string& s, int* v) {
    if (s.empty()) return false;
    char* end = nullptr;
    const long x = std::strtol(s.c_str(), &end, 10);
    if (*end != '\0' || x < -1000000 || x > 1000000) return false;
    *v = static_cast<int>(x);
    return true;
}

// Reads "wN" (N a byte place 0..40, a multiple of 4).
bool gram_place(const std::string& s, int* place) {
    if (s.size() < 2 || s[0] != 'w') return false;
    return to_int(s.substr(1), place) && *place >= 0 && *place <= 40 && *place % 4 == 0;
}

// "P.B": bit B (0 to 31) of the grammar word at place P.
bool parse_bit_test(const std::string& t, Test* out, std::string* err) {
    const size_t dot = t.find('.');
    int bit = -1;
    if (dot == std::string::npos || !gram_place(t.substr(0, dot), &out->a) ||
        !to_int(t.substr(dot + 1), &bit) || bit < 0 || bit > 31) {
        *err = "bad bit test";
        return false;
    }
    out->kind = Kind::kBit;
    out->b = bit;
    return true;
}

bool parse_test(std::string t, Test* out, std::string* err) {
    static const std::pair<const char*, uint8_t> prefixes[] = {
        {"next.", kCondF1}, {"F1.", kCondF1}, {"F2.", kCondF2},
        {"L1.", kCondL1},   {"F.", kCondF},   {"L.", kCondL},
    };
    for (const auto& [p, slot] : prefixes) {
        if (t.compare(0, std::strlen(p), p) == 0) {
            out->word = slot;
            t = t.substr(std::strlen(p));
            break;
        }
    }
    if (!t.empty() && t[0] == '!') {  // a clear bit
        out->neg = true;
        return parse_bit_test(t.substr(1), out, err);
    }
    size_t op = t.find_first_of("!=~");
    if (op == std::string::npos) return parse_bit_test(t, out, err);  // a set bit
    const std::string name = t.substr(0, op);
    std::string value;
    if (t[op] == '!') {
        if (op + 1 >= t.size() || t[op + 1] != '=') {
            *err = "bad operator";
            return false;
        }
        out->neg = true;
        value = t.substr(op + 2);
    } else {
        value = t.substr(op + 1);
    }
    const bool tilde = t[op] == '~';
    if (tilde != (name == "tran")) {
        *err = "bad operator";
        return false;
    }
    if (name == "text" || name == "end") {
        out->kind = name == "text" ? Kind::kText : Kind::kEnd;
        out->texts = split(value, ',');
        for (const std::string& x : out->texts)
            if (x.empty()) {
                *err = "empty text";
                return false;
            }
        return true;
    }
    if (name == "cls" || name == "old") {
        out->kind = name == "cls" ? Kind::kCls : Kind::kOld;
        out->letters = value;
        if (value.empty()) *err = "no class letters";
        return !value.empty();
    }
    if (name == "num" || name == "per" || name == "tns") {
        out->kind = name == "num" ? Kind::kNum : name == "per" ? Kind::kPer : Kind::kTns;
        if (!to_int(value, &out->a)) *err = "bad number";
        return err->empty();
    }
    if (name.size() > 3 && name[0] == 'r' && name[2] == '.' && name[1] >= '1' && name[1] <= '3') {
        out->kind = Kind::kFlag;
        out->a = name[1] - '0';
        static const int sizes[] = {0, 159, 18, 2};
        if (!to_int(name.substr(3), &out->b) || out->b < 0 || out->b >= sizes[out->a] ||
            !to_int(value, &out->c)) {
            *err = "bad rule flag";
            return false;
        }
        return true;
    }
    if (name == "term" || name == "tran") {
        out->kind = name == "term" ? Kind::kTerm : Kind::kTranHas;
        if (value.size() != 1) {
            *err = "one character expected";
            return false;
        }
        out->a = static_cast<unsigned char>(value[0]);
        return true;
    }
    if (name == "stem") {
        out->kind = Kind::kStem;
        if (out->neg) {
            *err = "stems are not negated";
            return false;
        }
        for (const std::string& s : split(value, ',')) {
            std::vector<std::string> parts = split(s, '^');
            Stem st;
            st.letters = parts[0];
            for (char& ch : st.letters)
                if (ch == '_') ch = ' ';
            for (size_t k = 1; k < parts.size(); ++k) {
                size_t d = 0;
                while (d < parts[k].size() && parts[k][d] >= '0' && parts[k][d] <= '9') ++d;
                int dist = 0;
                if (d == 0 || d == parts[k].size() || !to_int(parts[k].substr(0, d), &dist)) {
                    *err = "bad stem exclusion";
                    return false;
                }
                st.not_after.emplace_back(dist, parts[k].substr(d));
            }
            if (st.letters.size() > 8) {
                *err = "stem longer than eight letters";
                return false;
            }
            out->stems.push_back(std::move(st));
        }
        return true;
    }
    const size_t br = name.find('[');
    if (br != std::string::npos) {
        int lo = -1, hi = -1;
        const std::string range = name.substr(br);
        if (!gram_place(name.substr(0, br), &out->a) ||
            std::sscanf(range.c_str(), "[%d..%d]", &lo, &hi) != 2 || lo < 0 || hi != lo + 1 ||
            hi > 31 || !to_int(value, &out->c)) {
            *err = "bad bit field";
            return false;
        }
        out->kind = Kind::kField;
        out->b = lo;
        return true;
    }
    *err = "unknown test '" + name + "'";
    return false;
}

uint32_t gram_at(const GramRecord& g, int place) { return gram_word_at(g, place / 4); }

bool text_is(const in_word& w, const std::string& x) {
    return ruleact::text_equals(&w, x.data(), x.size());
}

// The text's length for the ending tests: in_word::len, never beyond the
// text itself.
int16_t text_len(const in_word& w) {
    const int16_t n = static_cast<int16_t>(::strnlen(w.text, sizeof w.text));
    return w.len >= 0 && w.len < n ? w.len : n;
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

bool stem_holds(const Stem& st, const char* tran, int pos) {
    if (tran == nullptr || pos < 0) return false;
    const size_t len = std::strlen(tran);
    if (static_cast<size_t>(pos) > len) return false;
    const char* t = tran + pos;
    // Stops at the first letter that differs, the terminating zero included.
    for (size_t k = 0; k < st.letters.size(); ++k)
        if (t[k] != st.letters[k]) return false;
    for (const auto& [dist, letters] : st.not_after) {
        const size_t at = static_cast<size_t>(pos) + static_cast<size_t>(dist);
        if (at <= len && tran[at] != '\0' && letters.find(tran[at]) != std::string::npos)
            return false;
    }
    return true;
}

bool test_holds(const Test& t, const CondContext& ctx) {
    static const in_word blank{};
    const in_word& w = ctx.word[t.word] != nullptr ? *ctx.word[t.word] : blank;
    bool r = false;
    switch (t.kind) {
        case Kind::kText:
            for (const std::string& x : t.texts) r = r || text_is(w, x);
            break;
        case Kind::kEnd: {
            const int16_t n = text_len(w);
            for (const std::string& x : t.texts) r = r || isflex(w.text, n, x.c_str()) != 0;
            break;
        }
        case Kind::kCls:
            r = w.cat != 0 && t.letters.find(static_cast<char>(w.cat)) != std::string::npos;
            break;
        case Kind::kOld:
            r = w.cat0 != 0 && t.letters.find(static_cast<char>(w.cat0)) != std::string::npos;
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
        case Kind::kStem:
            for (const Stem& st : t.stems) r = r || stem_holds(st, w.tran, ctx.sense_position);
            return r;
    }
    return r != t.neg;
}

}  // namespace

bool word_text_is(const in_word& w, const char* x) { return ruleact::is(&w, x); }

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
    std::vector<Item> items;
    std::vector<GramMask> masks;  // of F
    bool never = false;           // a single-alternative item asks for a bit both set and clear
};

namespace {

void require_bits(CompiledCondition& c, int index, uint32_t set, uint32_t clear) {
    for (GramMask& m : c.masks) {
        if (m.index == index) {
            m.set |= set;
            m.clear |= clear;
            if ((m.set & m.clear) != 0) c.never = true;
            return;
        }
    }
    c.masks.push_back(GramMask{static_cast<uint8_t>(index), set, clear});
    if ((set & clear) != 0) c.never = true;
}

// Gathers the required bits of F from the items with one alternative: each
// of that alternative's bit and two-bit field tests must hold.
void gather_masks(CompiledCondition& c) {
    for (const Item& item : c.items) {
        if (item.size() != 1) continue;
        for (const Test& t : item.front()) {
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
    }
}

bool masks_hold(const CompiledCondition& c, const CondContext& ctx) {
    if (c.masks.empty()) return !c.never;
    if (c.never) return false;
    static const in_word blank{};
    const GramRecord& g = (ctx.word[kCondF] != nullptr ? *ctx.word[kCondF] : blank).gram_en;
    for (const GramMask& m : c.masks) {
        const uint32_t w = gram_word_at(g, m.index);
        if ((w & m.set) != m.set || (w & m.clear) != 0) return false;
    }
    return true;
}

}  // namespace

Condition::Condition(const char* text) : c_(std::make_unique<CompiledCondition>()) {
    if (text == nullptr) return;
    std::string s = trim(text);
    if (s.empty()) return;
    for (const std::string& part : split(s, ';')) {
        Item item;
        std::string p = part;
        if (p.empty()) {
            error_ = "empty item";
            break;
        }
        if (p.front() == '(') {
            if (p.back() != ')') {
                error_ = "unclosed parenthesis";
                break;
            }
            p = p.substr(1, p.size() - 2);
        } else if (p.find_first_of("|&()") != std::string::npos) {
            error_ = "'|' or '&' outside parentheses";
            break;
        }
        for (const std::string& alt_text : split(p, '|')) {
            Alt alt;
            for (const std::string& test_text : split(alt_text, '&')) {
                Test t;
                if (test_text.empty() || !parse_test(test_text, &t, &error_)) {
                    if (error_.empty()) error_ = "empty test";
                    break;
                }
                alt.push_back(std::move(t));
            }
            if (!error_.empty()) break;
            item.push_back(std::move(alt));
        }
        if (!error_.empty()) break;
        c_->items.push_back(std::move(item));
    }
    if (!error_.empty()) {
        error_ += " in \"" + std::string(text) + "\"";
        return;
    }
    gather_masks(*c_);
}

Condition::Condition() = default;
Condition::~Condition() = default;
Condition::Condition(Condition&&) noexcept = default;
Condition& Condition::operator=(Condition&&) noexcept = default;

bool Condition::key(Key* out) const {
    if (!error_.empty() || !c_) return false;
    // The item with the fewest keys, stems only where no item names texts.
    const Item* best = nullptr;
    size_t best_size = 0;
    bool best_stems = false;
    for (const Item& item : c_->items) {
        size_t size = 0;
        bool stems = false;
        bool every = !item.empty();
        for (const Alt& alt : item) {
            const Test* found = nullptr;
            for (const Test& t : alt) {
                if (t.word != kCondF || t.neg) continue;
                if (t.kind == Kind::kText || t.kind == Kind::kEnd) {
                    found = &t;
                    break;
                }
                if (t.kind == Kind::kStem && found == nullptr) {
                    bool none_empty = !t.stems.empty();
                    for (const Stem& st : t.stems) none_empty = none_empty && !st.letters.empty();
                    if (none_empty) found = &t;
                }
            }
            if (found == nullptr) {
                every = false;
                break;
            }
            if (found->kind == Kind::kStem) {
                stems = true;
                size += found->stems.size();
            } else {
                size += found->texts.size();
            }
        }
        if (!every) continue;
        if (best == nullptr || (best_stems && !stems) ||
            (best_stems == stems && size < best_size)) {
            best = &item;
            best_size = size;
            best_stems = stems;
        }
    }
    if (best == nullptr) return false;
    *out = Key{};
    for (const Alt& alt : *best) {
        for (const Test& t : alt) {
            if (t.word != kCondF || t.neg) continue;
            if (t.kind == Kind::kText || t.kind == Kind::kEnd) {
                auto& to = t.kind == Kind::kText ? out->texts : out->endings;
                to.insert(to.end(), t.texts.begin(), t.texts.end());
                break;
            }
            if (t.kind == Kind::kStem) {
                bool none_empty = !t.stems.empty();
                for (const Stem& st : t.stems) none_empty = none_empty && !st.letters.empty();
                if (!none_empty) continue;
                for (const Stem& st : t.stems)
                    out->stem_leads.push_back(st.letters.substr(0, 2));
                break;
            }
        }
    }
    return true;
}

std::vector<int> Condition::required_bits() const {
    std::vector<int> out;
    if (!error_.empty() || !c_) return out;
    for (const GramMask& m : c_->masks)
        for (int b = 0; b < 32; ++b)
            if ((m.set >> b) & 1u) out.push_back(m.index * 32 + b);
    return out;
}

bool Condition::holds(const CondContext& ctx) const {
    if (!error_.empty()) return false;
    if (!c_) return true;
    if (!masks_hold(*c_, ctx)) return false;
    for (const Item& item : c_->items) {
        bool any = false;
        for (const Alt& alt : item) {
            bool all = true;
            for (const Test& t : alt) {
                if (!test_holds(t, ctx)) {
                    all = false;
                    break;
                }
            }
            if (all) {
                any = true;
                break;
            }
        }
        if (!any) return false;
    }
    return true;
}

}  // namespace morvel
