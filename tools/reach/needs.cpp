// What rows wait for, read from their conditions; the grammar passes'
// tables.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "parser/grammar_tables.h"
#include "parser/row_counter.h"
#include "tools/reach/reach.h"

namespace reach {

// Bytes from 0x20 through 0x7E are copied as they are, and any other byte becomes an uppercase hex
// escape, so a tab (0x09) turns into "\x09". The cast to unsigned char keeps bytes above 0x7F from
// comparing as negative and slipping past the range check.
std::string printable(const std::string& s) {
    std::string out;
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c < 0x7F) {
            out += ch;
        } else {
            // An escape such as "\xFF" takes four characters plus the terminator, so eight bytes
            // leave room.
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
    return out;
}

// Wraps a single test as a need with exactly one alternative, and that alternative holds only this
// test.
Need one(Test t) {
    Need n;
    n.alts.push_back({std::move(t)});
    return n;
}

Test class_test(std::string classes) {
    Test t;
    t.kind = Test::kClass;
    t.classes = std::move(classes);
    return t;
}

// A bits test built here carries one (place, bit) pair; parse_field and the nonzero form build
// tests with more pairs.
Test bit_test(uint8_t place, uint8_t bit) {
    Test t;
    t.kind = Test::kBits;
    t.bits.push_back({place, bit});
    return t;
}

// Splits `list` at `separator` and drops empty pieces, so "a,,b," gives "a" and "b". A null list
// gives a test of the given kind with no texts.
Test texts_test(Test::Kind kind, const char* list, char separator) {
    Test t;
    t.kind = kind;
    if (list == nullptr) return t;
    std::string cur;
    for (const char* p = list;; ++p) {
        if (*p == separator || *p == '\0') {
            if (!cur.empty()) t.texts.push_back(cur);
            cur.clear();
            if (*p == '\0') break;
        } else {
            cur += *p;
        }
    }
    return t;
}

namespace {

// ---- expressions of tests, and needs from them ----

struct Expr {
    enum Kind : uint8_t { kTest, kAnd, kOr, kAny } kind = kAny;  // kAny: holds for any word
    Test test;
    // Only kAnd and kOr read `parts`, and only kTest reads `test`.
    std::vector<Expr> parts;
};

Expr leaf(Test t) {
    Expr e;
    e.kind = Expr::kTest;
    e.test = std::move(t);
    return e;
}

// A single part is returned as it is, so a one-test "and" or a one-choice "or" adds no level of
// nesting.
Expr join(Expr::Kind kind, std::vector<Expr> parts) {
    if (parts.size() == 1) return std::move(parts.front());
    Expr e;
    e.kind = kind;
    e.parts = std::move(parts);
    return e;
}

// The alternatives of an expression, each a list of tests that must all be
// possible (a cross product over its "and" parts, held to a size).
std::vector<std::vector<Test>> alternatives(const Expr& e) {
    // The count of alternatives is capped at 64, so nested cross products stay bounded; any beyond
    // the cap are dropped without notice.
    constexpr size_t kMost = 64;
    switch (e.kind) {
        case Expr::kAny:
            // An expression that holds anywhere gives one empty alternative, meaning nothing is
            // required.
            return {{}};
        case Expr::kTest:
            return {{e.test}};
        // The alternatives of an "or" are those of its parts, placed one after another in order.
        case Expr::kOr: {
            std::vector<std::vector<Test>> out;
            for (const Expr& p : e.parts)
                for (auto& a : alternatives(p))
                    if (out.size() < kMost) out.push_back(std::move(a));
            return out;
        }
        // Starts from one empty list and, for each part, extends every list so far with every
        // alternative of that part; (a|b) & (c|d) yields [a,c], [a,d], [b,c], [b,d].
        case Expr::kAnd: {
            std::vector<std::vector<Test>> out{{}};
            for (const Expr& p : e.parts) {
                std::vector<std::vector<Test>> next;
                for (const auto& a : out)
                    for (const auto& b : alternatives(p)) {
                        // This break leaves only the inner loop; later rounds of the outer loop
                        // break at once, so `next` stays at the cap.
                        if (next.size() >= kMost) break;
                        std::vector<Test> c = a;
                        c.insert(c.end(), b.begin(), b.end());
                        next.push_back(std::move(c));
                    }
                out = std::move(next);
            }
            return out;
        }
    }
    return {{}};
}

// A top-level "and" is split so that each part becomes needs of its own, and parts that hold
// anywhere add none. Any other expression gives one need, so a & (b|c) gives [[a]] and [[b],[c]].
std::vector<Need> needs_of(const Expr& e) {
    std::vector<Need> out;
    if (e.kind == Expr::kAnd) {
        for (const Expr& p : e.parts)
            for (Need& n : needs_of(p)) out.push_back(std::move(n));
        return out;
    }
    if (e.kind == Expr::kAny) return out;
    Need n;
    n.alts = alternatives(e);
    out.push_back(std::move(n));
    return out;
}

// ---- the notation of the meaning labels and themes ----

std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Splits at `sep` outside parentheses.
std::vector<std::string_view> split_top(std::string_view s, char sep) {
    // `depth` counts open parentheses, so a separator inside them does not split: "a;(b;c)" gives
    // "a" and "(b;c)". At least one piece is always returned, and empty pieces are kept for
    // callers to skip.
    std::vector<std::string_view> out;
    int depth = 0;
    size_t from = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '(') ++depth;
        if (s[i] == ')') --depth;
        if (s[i] == sep && depth == 0) {
            out.push_back(trim(s.substr(from, i - from)));
            from = i + 1;
        }
    }
    out.push_back(trim(s.substr(from)));
    return out;
}

// Accepts only "w<place>.<bit>": if anything follows, %c reads it and the count becomes 3, so
// "w4.10" passes and "w4.10x" fails. The place must be a multiple of 4 no greater than 40, and the
// bit no greater than 31.
bool parse_gram_bit(std::string_view s, GramBit* out) {
    unsigned place = 0, bit = 0;
    char tail = 0;
    const std::string t(s);
    if (std::sscanf(t.c_str(), "w%u.%u%c", &place, &bit, &tail) != 2) return false;
    if (place > 40 || place % 4 != 0 || bit > 31) return false;
    *out = {static_cast<uint8_t>(place), static_cast<uint8_t>(bit)};
    return true;
}

// A field test "w4[2..3]=v": the bits of v that are set.
bool parse_field(std::string_view s, std::vector<GramBit>* bits) {
    // Bit b of the field is taken from bit (b - lo) of the value. For w4[2..3]=2, bit 2 is clear
    // and bit 3 is set, which gives (4,3). A value of 0 gives no bits and is rejected.
    unsigned place = 0, lo = 0, hi = 0, value = 0;
    const std::string t(s);
    if (std::sscanf(t.c_str(), "w%u[%u..%u]=%u", &place, &lo, &hi, &value) != 4) return false;
    if (place > 40 || lo > 31 || hi > 31 || hi < lo) return false;
    for (unsigned b = lo; b <= hi; ++b)
        if ((value >> (b - lo)) & 1u)
            bits->push_back({static_cast<uint8_t>(place), static_cast<uint8_t>(b)});
    return !bits->empty();
}

// Strips at most one word prefix, then tries each known test form in turn; what is left
// unrecognised becomes an expression that holds anywhere.
Expr notation_test(std::string_view t) {
    t = trim(t);
    // The word prefix names which word; any word may carry it.
    for (const char* prefix : {"next.", "F.", "F1.", "F2.", "L.", "L1."}) {
        const size_t n = std::strlen(prefix);
        if (t.substr(0, n) == prefix) {
            t.remove_prefix(n);
            break;
        }
    }
    const std::string s(t);
    // The pointer indexes into `s`, which lives until the function returns, and texts_test copies
    // from it before then.
    auto value = [&](size_t at) { return s.c_str() + at; };
    if (s.rfind("text=", 0) == 0) return leaf(texts_test(Test::kText, value(5), ','));
    if (s.rfind("end=", 0) == 0) return leaf(texts_test(Test::kEnding, value(4), ','));
    if (s.rfind("stem=", 0) == 0) {
        // Stems: up to a '^' exclusion, '_' a blank; an empty stem holds
        // anywhere.
        Test x = texts_test(Test::kStem, value(5), ',');
        for (std::string& st : x.texts) {
            // Drops everything from the first '^' on. If any stem ends up empty, the whole test
            // holds anywhere instead of becoming a leaf.
            st = st.substr(0, st.find('^'));
            for (char& c : st)
                if (c == '_') c = ' ';
            if (st.empty()) return Expr{};
        }
        return x.texts.empty() ? Expr{} : leaf(x);
    }
    // "cls=" and "old=" are both four characters long, so substr(4) yields the class letters for
    // either form.
    if (s.rfind("cls=", 0) == 0 || s.rfind("old=", 0) == 0) return leaf(class_test(s.substr(4)));
    GramBit b{};
    if (parse_gram_bit(s, &b)) return leaf(bit_test(b.place, b.bit));
    std::vector<GramBit> bits;
    if (parse_field(s, &bits)) {
        Test x;
        x.kind = Test::kBits;
        x.bits = bits;
        return leaf(x);
    }
    return Expr{};  // a negation, a number, a flag, a stem: any word may pass
}

// ';' joins items by "and", '|' separates alternatives within an item, and '&' joins tests within
// an alternative, so "&" binds tightest. For example, "w4.1&text=a|cls=K;end=s" becomes
// and(or(and(bit, text), class), ending).
Expr notation_expr(std::string_view s) {
    std::vector<Expr> items;
    for (std::string_view item : split_top(s, ';')) {
        if (item.empty()) continue;
        // Removes one pair of surrounding parentheses so the inside can be split at '|'.
        if (item.front() == '(' && item.back() == ')') item = item.substr(1, item.size() - 2);
        std::vector<Expr> alts;
        for (std::string_view alt : split_top(item, '|')) {
            std::vector<Expr> tests;
            for (std::string_view t : split_top(alt, '&')) tests.push_back(notation_test(t));
            alts.push_back(join(Expr::kAnd, std::move(tests)));
        }
        items.push_back(join(Expr::kOr, std::move(alts)));
    }
    if (items.empty()) return Expr{};
    return join(Expr::kAnd, std::move(items));
}

// ---- the collocation items' texts ----
//
// Tests: [role] is ["one of"] "a", "b" or "c" | [role] ends in "x" or "y" |
// [role] class 'K' or 'k' | [role] w4.10 | [role] w4[2..3] = 1 | nonzero |
// [role] translation holds 'V' | [role] tense is [not] 1 | always | not ...
// Joined by "or" (tightest), "and", ",", "with both", then ";" and "; or".

struct Tok {
    enum Kind : uint8_t { kWord, kQuoted, kChar, kPunct } kind;
    std::string text;
};

// Splits the text into four kinds of token: double-quoted texts with their quotes removed,
// single-quoted characters, the punctuation ( ) ; and ,, and words. A word runs up to a space,
// punctuation or a quote, so '=' stays inside a word and "w4[2..3] = 1" yields three words.
std::vector<Tok> tokens(const char* text) {
    std::vector<Tok> out;
    for (const char* p = text; *p != '\0';) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == ' ') {
            ++p;
        } else if (c == '"') {
            const char* q = std::strchr(p + 1, '"');
            if (q == nullptr) q = p + std::strlen(p);
            out.push_back({Tok::kQuoted, std::string(p + 1, q)});
            // The scan steps past the closing quote only when one was found; an unclosed quote
            // runs to the end and the scan stops at the terminator.
            p = *q != '\0' ? q + 1 : q;
        } else if (c == '\'') {
            const char* q = std::strchr(p + 1, '\'');
            if (q == nullptr) q = p + std::strlen(p);
            out.push_back({Tok::kChar, std::string(p + 1, q)});
            p = *q != '\0' ? q + 1 : q;
        } else if (c == '(' || c == ')' || c == ';' || c == ',') {
            out.push_back({Tok::kPunct, std::string(1, static_cast<char>(c))});
            ++p;
        } else {
            const char* q = p;
            while (*q != '\0' && *q != ' ' && *q != '(' && *q != ')' && *q != ';' && *q != ',' &&
                   *q != '"' && *q != '\'')
                ++q;
            out.push_back({Tok::kWord, std::string(p, q)});
            p = q;
        }
    }
    return out;
}

// A recursive-descent parser over the tokens, with `i_` as the cursor. Precedence climbs from
// sequence through clause and disjunction to primary and test. Each step consumes only the tokens
// it recognises, and the checks at and word_at never read past the end.
class ItemParser {
  public:
    explicit ItemParser(std::vector<Tok> t) : t_(std::move(t)) {}

    Expr parse() { return sequence(); }

  private:
    bool at(Tok::Kind k, const char* s = nullptr) const {
        return i_ < t_.size() && t_[i_].kind == k && (s == nullptr || t_[i_].text == s);
    }
    bool word(const char* s) const { return at(Tok::kWord, s); }
    bool word_at(size_t k, const char* s) const {
        return k < t_.size() && t_[k].kind == Tok::kWord && t_[k].text == s;
    }

    // ";"-separated clauses; "; or" makes the whole so far one alternative.
    Expr sequence() {
        std::vector<Expr> ors;
        std::vector<Expr> ands{clause()};
        while (at(Tok::kPunct, ";")) {
            ++i_;
            if (word("or")) {
                ++i_;
                ors.push_back(join(Expr::kAnd, std::move(ands)));
                ands.clear();
            }
            ands.push_back(clause());
        }
        ors.push_back(join(Expr::kAnd, std::move(ands)));
        return join(Expr::kOr, std::move(ors));
    }

    // Tests joined by "and", ",", "with both", and ", or" / "or" (tighter).
    Expr clause() {
        std::vector<Expr> ands{disjunction()};
        for (;;) {
            // "with" counts as a joiner only when "both" follows it, and the cursor then skips
            // both words.
            if (word("and") || (word("with") && word_at(i_ + 1, "both"))) {
                i_ += word("and") ? 1 : 2;
                ands.push_back(disjunction());
            } else if (at(Tok::kPunct, ",")) {
                ++i_;
                // ", and" is treated like ",". With ", or", everything collected so far becomes
                // the left side of an "or", so "A, B, or C" gives or(and(A, B), C).
                if (word("and")) ++i_;
                if (word("or")) {
                    ++i_;
                    Expr left = join(Expr::kAnd, std::move(ands));
                    ands.clear();
                    ands.push_back(join(Expr::kOr, {std::move(left), disjunction()}));
                    continue;
                }
                ands.push_back(disjunction());
            } else {
                break;
            }
        }
        return join(Expr::kAnd, std::move(ands));
    }

    Expr disjunction() {
        std::vector<Expr> ors{primary()};
        while (word("or")) {
            ++i_;
            ors.push_back(primary());
        }
        return join(Expr::kOr, std::move(ors));
    }

    // A parenthesised group is parsed as a full sequence, and a missing ')' is tolerated.
    Expr primary() {
        if (at(Tok::kPunct, "(")) {
            ++i_;
            Expr e = sequence();
            if (at(Tok::kPunct, ")")) ++i_;
            return e;
        }
        if (word("always")) {
            ++i_;
            return Expr{};
        }
        if (word("not")) {  // a negated test may hold on any word
            ++i_;
            // The negated test is parsed only to consume its tokens, and its expression is
            // dropped.
            primary();
            return Expr{};
        }
        // A leading role word is skipped, since the test it introduces is read the same way for
        // any role.
        if (i_ < t_.size() && t_[i_].kind == Tok::kWord && is_role(t_[i_].text)) ++i_;
        return test();
    }

    static bool is_role(const std::string& s) {
        return s == "F" || s == "L" || s == "P" || s == "F1" || s == "L1";
    }

    // Quoted texts joined by "," and "or" (a comma before anything else
    // ends the list).
    std::vector<std::string> quoted_list(Tok::Kind kind) {
        std::vector<std::string> out;
        while (at(kind)) {
            out.push_back(t_[i_++].text);
            const bool comma = at(Tok::kPunct, ",");
            const size_t after = i_ + (comma ? 1 : 0);
            if (after < t_.size() && t_[after].kind == kind) {
                i_ = after;
            } else if (after < t_.size() && t_[after].kind == Tok::kWord &&
                       t_[after].text == "or" && after + 1 < t_.size() &&
                       t_[after + 1].kind == kind) {
                i_ = after + 1;
            } else {
                break;
            }
        }
        return out;
    }

    // An empty list of texts gives an expression that holds anywhere rather than a test with no
    // texts.
    Expr texts(Test::Kind kind) {
        Test x;
        x.kind = kind;
        x.texts = quoted_list(Tok::kQuoted);
        return x.texts.empty() ? Expr{} : leaf(x);
    }

    Expr test() {
        if (word("is")) {
            ++i_;
            // The texts after "is not" are consumed and ignored.
            if (word("not")) {
                ++i_;
                quoted_list(Tok::kQuoted);
                return Expr{};
            }
            if (word("one") && word_at(i_ + 1, "of")) i_ += 2;
            return texts(Test::kText);
        }
        if (word("ends") && word_at(i_ + 1, "in")) {
            i_ += 2;
            return texts(Test::kEnding);
        }
        if (word("class")) {
            ++i_;
            std::string letters;
            for (const std::string& s : quoted_list(Tok::kChar)) letters += s;
            return letters.empty() ? Expr{} : leaf(class_test(letters));
        }
        if (word("translation") && word_at(i_ + 1, "holds")) {
            i_ += 2;
            // The character that follows is consumed, and the test holds on any word.
            if (at(Tok::kChar)) ++i_;
            return Expr{};
        }
        if (word("tense")) {
            // Consumes "tense", "is", "not" and any word beginning with a digit, so "tense is not
            // 1" is passed over as a whole.
            while (i_ < t_.size() && t_[i_].kind == Tok::kWord &&
                   (t_[i_].text == "tense" || t_[i_].text == "is" || t_[i_].text == "not" ||
                    std::isdigit(static_cast<unsigned char>(t_[i_].text[0]))))
                ++i_;
            return Expr{};
        }
        if (word("a") && word_at(i_ + 1, "fishing") && word_at(i_ + 2, "word")) {
            i_ += 3;
            return Expr{};  // expanded by the caller where it matters
        }
        // A word beginning with 'w' is tried first as a single bit, then as a field followed by "=
        // value" or "nonzero".
        if (i_ < t_.size() && t_[i_].kind == Tok::kWord && t_[i_].text[0] == 'w') {
            const std::string w = t_[i_++].text;
            GramBit b{};
            if (parse_gram_bit(w, &b)) return leaf(bit_test(b.place, b.bit));
            // A field: "w4[2..3] = 1" or "w4[2..3] nonzero".
            std::string field = w;
            if (word("=") && i_ + 1 < t_.size()) {
                // Joins the three tokens back into "w4[2..3]=1" so that parse_field can read them.
                field += "=" + t_[i_ + 1].text;
                i_ += 2;
            } else if (word("nonzero")) {
                ++i_;
                // "nonzero" holds if any bit in the range is set, so w4[2..3] nonzero becomes
                // or(w4.2, w4.3), and a one-bit range becomes that bit alone.
                unsigned place = 0, lo = 0, hi = 0;
                if (std::sscanf(field.c_str(), "w%u[%u..%u]", &place, &lo, &hi) == 3 &&
                    place <= 40 && lo <= hi && hi <= 31) {
                    Expr e;
                    e.kind = Expr::kOr;
                    for (unsigned k = lo; k <= hi; ++k)
                        e.parts.push_back(
                            leaf(bit_test(static_cast<uint8_t>(place), static_cast<uint8_t>(k))));
                    return e.parts.size() == 1 ? std::move(e.parts.front()) : e;
                }
                return Expr{};
            }
            std::vector<GramBit> bits;
            if (parse_field(field, &bits)) {
                Test x;
                x.kind = Test::kBits;
                x.bits = bits;
                return leaf(x);
            }
            return Expr{};
        }
        // Anything else is passed over: it can hold on any word.
        if (i_ < t_.size()) ++i_;
        return Expr{};
    }

    std::vector<Tok> t_;
    size_t i_ = 0;
};

}  // namespace

// A null condition yields no needs.
std::vector<Need> notation_needs(const char* condition) {
    if (condition == nullptr) return {};
    return needs_of(notation_expr(condition));
}

// A null text yields no needs.
std::vector<Need> item_needs(const char* text) {
    if (text == nullptr) return {};
    return needs_of(ItemParser(tokens(text)).parse());
}

// The returned function keeps only the `items` pointer, so the array must outlive it.
std::function<RowInfo(int)> item_rows(const rulea::CollocationItem* items) {
    // A code's gate is written on its first item.
    auto gate_of = [items](int i) -> const char* {
        // Walks back from row i while the code stays the same and returns the nearest gate that is
        // not null, so rows of one code are expected to sit next to each other.
        for (int k = i; k >= 0 && items[k].code == items[i].code; --k)
            if (items[k].gate != nullptr) return items[k].gate;
        return nullptr;
    };
    return [items, gate_of](int i) {
        const rulea::CollocationItem& it = items[i];
        RowInfo r;
        r.number = "code " + std::to_string(it.code);
        const char* gate = gate_of(i);
        r.text = std::string(gate != nullptr ? std::string("[") + gate + "] " : "") + it.condition +
                 " => " + it.effects;
        if (gate != nullptr)
            for (Need& n : item_needs(gate)) r.needs.push_back(std::move(n));
        // "a fishing word" stands for a condition of its own.
        std::string cond = it.condition;
        const std::string fishing = "a fishing word";
        // Only the first occurrence is replaced. The parentheses make the inserted condition parse
        // as one primary, so its tests join the row's needs instead of the placeholder, which
        // test() would read as holding anywhere.
        if (const size_t at = cond.find(fishing); at != std::string::npos)
            cond.replace(at, fishing.size(),
                         std::string("(") + rulea::fishing_word_condition + ")");
        for (Need& n : item_needs(cond.c_str())) r.needs.push_back(std::move(n));
        return r;
    };
}

// The rows also serve as their own patterns and as the only source of words.
Table rule_table(std::string name, const ParseRule* rows, int count, bool ctrl_a_only,
                 const int* ids) {
    Table t;
    t.name = std::move(name);
    t.rows = rows;
    t.count = count;
    t.patterns = rows;
    t.ctrl_a_only = ctrl_a_only;
    t.ids = ids;
    t.words_of = {rows};
    return t;
}

// Table A, table B and table C come first, in that order, followed by the grammar pass tables.
std::vector<Table> rule_pass_tables(RulePassTable a, RulePassTable b, RulePassTable c) {
    std::vector<Table> t;
    t.push_back(rule_table("table A", a.rows, a.count, false, a.ids));
    t.push_back(rule_table("table B", b.rows, b.count, false, b.ids));
    t.push_back(rule_table("table C", c.rows, c.count, false, c.ids));
    for (Table& g : grammar_tables()) t.push_back(std::move(g));
    return t;
}

// The rows stay untyped here and are described only through `row`, while their words come from
// rule tables a and b.
Table run_by_table_a(std::string name, const void* rows, int count, std::function<RowInfo(int)> row,
                     const ParseRule* a, const ParseRule* b) {
    Table t;
    t.name = std::move(name);
    t.rows = rows;
    t.count = count;
    t.words_of = {a, b};
    t.row = std::move(row);
    return t;
}

// Builds the tables in pass order: three tables for pass 1, then one for pass 2, then two for pass
// 3.
std::vector<Table> grammar_tables() {
    std::vector<Table> t;
    t.push_back(rule_table("grammar pass 1: words", grammar1_rules, grammar1_rule_count, true));
    t.push_back(rule_table("grammar pass 1: groups", grammar1_group_rules,
                           grammar1_group_rule_count, true));
    t.push_back(
        rule_table("grammar pass 1: final", grammar1_final_rules, grammar1_final_rule_count, true));
    Table models;
    models.name = "grammar pass 2: pattern models";
    models.rows = &rowcount::pattern_models;
    // The pattern models count as a single row, which is why the row function below ignores its
    // index.
    models.count = 1;
    models.ctrl_a_only = true;
    models.words_of = {grammar1_final_rules};
    models.row = [](int) {
        RowInfo r;
        r.number = "any";
        r.text = "a pattern model that a dictionary entry gives its word";
        return r;
    };
    t.push_back(std::move(models));
    t.push_back(rule_table("grammar pass 3: words", grammar3_rules, grammar3_rule_count, true));
    t.push_back(rule_table("grammar pass 3: segments", grammar3_segment_rules,
                           grammar3_segment_rule_count, true));
    return t;
}

}  // namespace reach
