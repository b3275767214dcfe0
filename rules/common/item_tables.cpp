// The reader of item conditions and effects (see item_tables.h).
#include "rules/common/item_tables.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dict/search_mode.h"
#include "parser/row_counter.h"
#include "rules/common/rule_actions.h"
#include "rules/common/table_bc_shared.h"
#include "words/gram.h"

namespace rulea {

using namespace rulebc::act;

namespace {

enum class Tok : uint8_t { kEnd, kWord, kNumber, kString, kChar, kPunct, kBad };

// A literal or word token longer than this is refused (the item does not
// read).
constexpr size_t kMaxToken = 63;

struct Token {
    Tok kind = Tok::kEnd;
    char text[kMaxToken + 1] = {};
    long number = 0;
};

void scan(const char*& s, Token& t);

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// A text read into tokens once: up to and with the first end or bad token.
// A condition that begins with a test of a role's text ("F is ...") joined
// to the rest only by "and" has that test as its guard: when the guard is
// false, so is the condition.
//
// Tests of a role's text that the condition needs are also kept read: the
// guard, and every part that the top level joins by ";" alone (without a
// "; or" anywhere) and that is such a test, in parentheses or not.
struct LiteralTest {
    int role;                                // 0 F .. 4 P
    std::vector<std::string_view> literals;  // the role's text is one of them
};

// A condition read once into a tree that is walked for every try, the
// roles resolved and the literals measured: a node's children come before
// it.  The walk stops at the first part that decides, which is safe because
// a test only reads the words.
struct Node {
    enum Kind : uint8_t {
        kTrue,
        kAnd,
        kOr,
        kNot,
        kFishing,
        kIs,       // the role's text is one of the literals
        kEndsIn,   // the role's text ends in one of them
        kClass,    // the role's class is one of the letters
        kHolds,    // the role's translation holds the letter
        kTense,    // the role's tense is (is not, `negate`) n
        kBit,      // bit lo of the grammar word
        kNonzero,  // the field lo..hi is not 0
        kEquals,   // the field lo..hi holds n
    };
    Kind kind = kTrue;
    uint8_t role = 0;
    bool negate = false;
    uint8_t place = 0;       // the grammar word, 0 .. 10
    uint8_t lo = 0, hi = 0;  // bits
    int32_t left = -1, right = -1;
    uint32_t first = 0, count = 0;  // literals or letters
    long n = 0;
};

struct Tree {
    std::vector<Node> nodes;
    std::vector<std::string_view> literals;  // into the tokens
    std::string letters;                     // class letters
    int root = -1;                           // -1: the text does not read; never holds
};

struct Tokens {
    std::vector<Token> all;
    std::vector<LiteralTest> needs;
    Tree tree;
};

void build_tree(const std::vector<Token>& tokens, Tree* out);

// The first letters are compared before the rest: most tries fail there.
bool is_word(const Token& t, const char* w) {
    return t.kind == Tok::kWord && t.text[0] == w[0] && std::strcmp(t.text, w) == 0;
}
bool is_punct(const Token& t, const char* w) {
    return t.kind == Tok::kPunct && t.text[0] == w[0] && std::strcmp(t.text, w) == 0;
}

const char* const kRoles[] = {"F", "F1", "L", "L1", "P"};

// The number of a condition's first tokens that are its guard; 0 without one.
size_t guard_of(const std::vector<Token>& t) {
    size_t k = 0;
    if (t.size() < 4 || t[0].kind != Tok::kWord) return 0;
    bool role = false;
    for (const char* r : kRoles) role = role || is_word(t[0], r);
    if (!role || !is_word(t[1], "is")) return 0;
    k = 2;
    if (is_word(t[k], "one")) k += 2;  // "is one of"
    if (k >= t.size() || t[k].kind != Tok::kString) return 0;
    // The literal list: strings joined by "," or "or".
    ++k;
    while (k + 1 < t.size() && (is_punct(t[k], ",") || is_word(t[k], "or")) &&
           t[k + 1].kind == Tok::kString)
        k += 2;
    const size_t end = k;
    // Outside parentheses the rest joins by "and", "," or ";" alone.
    int depth = 0;
    for (; k < t.size(); ++k) {
        if (t[k].kind == Tok::kBad) return 0;
        if (is_punct(t[k], "(")) ++depth;
        if (is_punct(t[k], ")")) --depth;
        if (depth == 0 && is_word(t[k], "or")) return 0;
    }
    return end;
}

// A test of a role's text filling the tokens [from, to) exactly: role "is"
// ["one" "of"] literal {("," | "or") literal}.
bool read_literal_test(const std::vector<Token>& t, size_t from, size_t to, LiteralTest* out) {
    if (to > t.size() || to < from + 3) return false;
    out->role = -1;
    for (int k = 0; k < 5; ++k)
        if (is_word(t[from], kRoles[k])) out->role = k;
    if (out->role < 0 || !is_word(t[from + 1], "is")) return false;
    size_t k = from + 2;
    if (is_word(t[k], "one")) {
        if (k + 1 >= to || !is_word(t[k + 1], "of")) return false;
        k += 2;
    }
    out->literals.clear();
    for (;;) {
        if (k >= to || t[k].kind != Tok::kString) return false;
        out->literals.emplace_back(t[k].text);
        ++k;
        if (k + 1 < to && (is_punct(t[k], ",") || is_word(t[k], "or")) &&
            t[k + 1].kind == Tok::kString) {
            ++k;
            continue;
        }
        return k == to;
    }
}

// The tests of a role's text among the parts the top level joins by ";"
// alone: each must hold for the condition to hold.
void needed_parts(const std::vector<Token>& t, std::vector<LiteralTest>* out) {
    if (t.empty() || t.back().kind != Tok::kEnd) return;
    std::vector<size_t> ends;
    int depth = 0;
    for (size_t k = 0; k + 1 < t.size(); ++k) {
        if (is_punct(t[k], "(")) {
            ++depth;
        } else if (is_punct(t[k], ")")) {
            --depth;
        } else if (depth == 0 && is_punct(t[k], ";")) {
            if (is_word(t[k + 1], "or")) return;  // "; or": not all parts are needed
            ends.push_back(k);
        }
    }
    ends.push_back(t.size() - 1);
    size_t from = 0;
    for (const size_t to : ends) {
        size_t a = from, b = to;
        from = to + 1;
        // One pair of parentheses around the whole part comes off.
        if (b >= a + 2 && is_punct(t[a], "(") && is_punct(t[b - 1], ")")) {
            int d = 0;
            size_t close = a;
            for (size_t k = a; k < b; ++k) {
                if (is_punct(t[k], "(")) ++d;
                if (is_punct(t[k], ")") && --d == 0) {
                    close = k;
                    break;
                }
            }
            if (close == b - 1) {
                ++a;
                --b;
            }
        }
        LiteralTest test;
        if (read_literal_test(t, a, b, &test)) out->push_back(std::move(test));
    }
}

const Tokens& tokens_of(const char* text) {
    static std::unordered_map<std::string, Tokens, TextHash, std::equal_to<>> cache;
    // The item tables hand the same texts again and again: the last text
    // seen at an address is tried first (its letters compared, never only
    // its address).
    static std::unordered_map<const char*, const std::pair<const std::string, Tokens>*> by_address;
    if (const auto a = by_address.find(text);
        a != by_address.end() && std::strcmp(a->second->first.c_str(), text) == 0)
        return a->second->second;
    const std::string_view key(text);
    auto it = cache.find(key);
    if (it == cache.end()) {
        Tokens tokens;
        const char* s = text;
        for (;;) {
            Token t;
            scan(s, t);
            tokens.all.push_back(t);
            if (t.kind == Tok::kEnd || t.kind == Tok::kBad) break;
        }
        it = cache.emplace(std::string(key), std::move(tokens)).first;
        // The literals point into the tokens, which stay where the map put them.
        Tokens& kept = it->second;
        LiteralTest guard;
        if (const size_t guard_end = guard_of(kept.all);
            guard_end != 0 && read_literal_test(kept.all, 0, guard_end, &guard))
            kept.needs.push_back(std::move(guard));
        needed_parts(kept.all, &kept.needs);
        build_tree(kept.all, &kept.tree);
    }
    by_address[text] = &*it;
    return it->second;
}

const Token kEndToken{};

// The word of a role (0 F, 1 F1, 2 L, 3 L1, 4 P); beyond the array a blank
// record.
in_word& role_word(CParser& p, const RuleMatch& m, int role) {
    switch (role) {
        case 0:
            return at(p, m.start);
        case 1:
            return next(p, at(p, m.start));
        case 2:
            return at(p, m.end);
        case 3:
            return next(p, at(p, m.end));
        default:
            return at(p, m.end - 1);
    }
}

uint32_t* word_of(GramRecord& r, int place) { return &gram_word_at(r, place / 4); }

uint32_t mask(int lo, int hi) {
    const int n = hi - lo + 1;
    return (n >= 32 ? 0xFFFFFFFFu : ((1u << n) - 1u)) << lo;
}
uint32_t field(uint32_t w, int lo, int hi) { return (w & mask(lo, hi)) >> lo; }

class Reader {
  public:
    Reader(CParser* p, const RuleMatch* m, const std::vector<Token>& tokens)
        : p_(p), m_(m), tokens_(&tokens) {
        advance();
    }

    bool ok() const { return ok_; }
    bool at_end() const { return tok_->kind == Tok::kEnd; }

    // ---- conditions, read into a tree ----
    // The tree of the whole text; its root stays -1 unless every token reads.
    void condition(Tree* tree) {
        tree_ = tree;
        const int root = sequence();
        if (ok_ && at_end()) tree->root = root;
    }

    // ---- effects ----
    void effects() {
        effect();
        while (ok_ && (punct(";") || punct(","))) {
            advance();
            effect();
        }
        if (!at_end()) ok_ = false;
    }

  private:
    int add(const Node& n) {
        tree_->nodes.push_back(n);
        return static_cast<int>(tree_->nodes.size()) - 1;
    }
    int join(Node::Kind kind, int left, int right) {
        Node n;
        n.kind = kind;
        n.left = left;
        n.right = right;
        return add(n);
    }
    int bad() {
        fail();
        return -1;
    }

    int sequence() {
        int v = conjunction();
        while (punct(";")) {
            advance();
            if (word("or")) {
                advance();
                v = join(Node::kOr, v, conjunction());
            } else {
                v = join(Node::kAnd, v, conjunction());
            }
        }
        return v;
    }

    int conjunction() {
        int v = disjunction();
        for (;;) {
            if (punct(",")) {
                advance();
                if (word("or")) {  // ", or": joins like "or"
                    advance();
                    v = join(Node::kOr, v, disjunction());
                    continue;
                }
                if (word("and")) advance();
            } else if (word("and")) {
                advance();
            } else if (word("with")) {
                advance();
                expect_word("both");
            } else {
                break;
            }
            v = join(Node::kAnd, v, disjunction());
        }
        return v;
    }

    int disjunction() {
        int v = atom();
        while (word("or")) {
            advance();
            v = join(Node::kOr, v, atom());
        }
        return v;
    }

    int atom() {
        if (!ok_) return -1;
        if (punct("(")) {
            advance();
            const int v = sequence();
            if (!punct(")")) return bad();
            advance();
            return v;
        }
        if (word("always")) {
            advance();
            return add(Node{});
        }
        if (word("not")) {
            advance();
            return join(Node::kNot, atom(), -1);
        }
        if (word("a")) {
            advance();
            expect_word("fishing");
            expect_word("word");
            if (!ok_) return -1;
            Node n;
            n.kind = Node::kFishing;
            return add(n);
        }
        role();
        return test();
    }

    // A role name sets the current word; without one the last role stays.
    void role() {
        if (tok_->kind != Tok::kWord) return;
        for (int k = 0; k < 5; ++k)
            if (is_word(*tok_, kRoles[k])) {
                role_ = k;
                advance();
                return;
            }
    }

    // The current role's word; beyond the array a blank record.
    in_word& who() { return role_word(*p_, *m_, role_); }

    int test() {
        if (!ok_ || role_ < 0) return bad();
        Node n;
        n.role = static_cast<uint8_t>(role_);
        if (word("is")) {
            advance();
            if (word("one")) {  // "is one of"
                advance();
                expect_word("of");
            }
            n.kind = Node::kIs;
            return literals(n);
        }
        if (word("ends")) {
            advance();
            expect_word("in");
            n.kind = Node::kEndsIn;
            return literals(n);
        }
        if (word("class")) {
            advance();
            n.kind = Node::kClass;
            n.first = static_cast<uint32_t>(tree_->letters.size());
            for (;;) {
                if (tok_->kind != Tok::kChar) return bad();
                tree_->letters.push_back(tok_->text[0]);
                advance();
                if (!(word("or") && peek_is(Tok::kChar))) break;
                advance();
            }
            n.count = static_cast<uint32_t>(tree_->letters.size()) - n.first;
            return add(n);
        }
        if (word("translation")) {
            advance();
            expect_word("holds");
            if (tok_->kind != Tok::kChar) return bad();
            n.kind = Node::kHolds;
            n.n = tok_->text[0];
            advance();
            return add(n);
        }
        if (word("tense")) {
            advance();
            if (word("is")) advance();
            if (word("not")) {
                n.negate = true;
                advance();
            }
            if (tok_->kind != Tok::kNumber) return bad();
            n.kind = Node::kTense;
            n.n = tok_->number;
            advance();
            return add(n);
        }
        int place = 0, lo = 0, hi = 0;
        if (!gram(place, lo, hi)) return bad();
        n.place = static_cast<uint8_t>(place / 4);
        n.lo = static_cast<uint8_t>(lo);
        n.hi = static_cast<uint8_t>(hi);
        if (lo == hi && !field_form_) {
            n.kind = Node::kBit;
            return add(n);
        }
        if (word("nonzero")) {
            advance();
            n.kind = Node::kNonzero;
            return add(n);
        }
        if (!punct("=")) return bad();
        advance();
        if (tok_->kind != Tok::kNumber) return bad();
        n.kind = Node::kEquals;
        n.n = tok_->number;
        advance();
        return add(n);
    }

    // One or more string literals joined by "," or "or"; any of them.
    int literals(Node& n) {
        n.first = static_cast<uint32_t>(tree_->literals.size());
        for (;;) {
            if (tok_->kind != Tok::kString) return bad();
            tree_->literals.emplace_back(tok_->text);
            advance();
            if ((punct(",") || word("or")) && peek_is(Tok::kString)) {
                advance();
                continue;
            }
            n.count = static_cast<uint32_t>(tree_->literals.size()) - n.first;
            return add(n);
        }
    }

    // "wN.b" or "wN[a..b]": the byte place N and the bits.  field_form_
    // tells which.
    bool gram(int& place, int& lo, int& hi) {
        if (tok_->kind != Tok::kWord || tok_->text[0] != 'w') return false;
        char* end = nullptr;
        const long at = std::strtol(tok_->text + 1, &end, 10);
        if (end == tok_->text + 1 || *end != '\0' || at < 0 || at > 40 || at % 4 != 0) return false;
        place = static_cast<int>(at);
        advance();
        field_form_ = false;
        if (punct(".")) {
            advance();
            if (tok_->kind != Tok::kNumber || tok_->number > 31) return false;
            lo = hi = static_cast<int>(tok_->number);
            advance();
        } else if (punct("[")) {
            advance();
            if (tok_->kind != Tok::kNumber) return false;
            lo = static_cast<int>(tok_->number);
            advance();
            if (!punct("..")) return false;
            advance();
            if (tok_->kind != Tok::kNumber) return false;
            hi = static_cast<int>(tok_->number);
            advance();
            if (!punct("]") || lo > hi || hi > 31) return false;
            advance();
            field_form_ = true;
        } else {
            return false;
        }
        return true;
    }

    // The same with the current role's word: g is its grammar word (null
    // without a parser).
    bool gram(uint32_t*& g, int& lo, int& hi) {
        int place = 0;
        if (!gram(place, lo, hi)) return false;
        g = p_ != nullptr ? word_of(who().gram_en, place) : nullptr;
        return true;
    }

    void effect() {
        if (!ok_) return;
        role();
        if (role_ < 0) {
            fail();
            return;
        }
        if (punct("+") || punct("-")) {
            const bool set = tok_->text[0] == '+';
            advance();
            uint32_t* g = nullptr;
            int lo = 0, hi = 0;
            if (!gram(g, lo, hi) || field_form_) {
                fail();
                return;
            }
            if (g != nullptr) *g = set ? (*g | (1u << lo)) : (*g & ~(1u << lo));
            return;
        }
        if (word("class")) {
            advance();
            if (tok_->kind != Tok::kChar) {
                fail();
                return;
            }
            if (p_ != nullptr) who().cat = static_cast<unsigned char>(tok_->text[0]);
            advance();
            return;
        }
        if (word("deleted")) {
            advance();
            if (p_ != nullptr) who().cat = ' ';
            return;
        }
        if (word("translation")) {
            advance();
            if (!assign() || tok_->kind != Tok::kString) {
                fail();
                return;
            }
            if (p_ != nullptr) ruleact::set_meaning(&who(), tok_->text);
            advance();
            return;
        }
        if (word("m_code")) {
            advance();
            long n = 0;
            if (!assign() || !number(n)) return;
            if (p_ != nullptr) who().m_code = static_cast<uint8_t>(n);
            return;
        }
        if (word("rule_flags2")) {
            advance();
            long k = 0;
            if (!punct("[")) {
                fail();
                return;
            }
            advance();
            if (!number(k) || k < 0 || k >= 18 || !punct("]")) {
                fail();
                return;
            }
            advance();
            long n = 0;
            if (!assign() || !number(n)) return;
            if (p_ != nullptr) who().rule_flags2[k] = static_cast<uint8_t>(n);
            return;
        }
        // wN[a..b] := n
        uint32_t* g = nullptr;
        int lo = 0, hi = 0;
        long n = 0;
        if (!gram(g, lo, hi) || !field_form_ || !assign() || !number(n)) {
            fail();
            return;
        }
        if (g != nullptr)
            *g = (*g & ~mask(lo, hi)) | ((static_cast<uint32_t>(n) << lo) & mask(lo, hi));
    }

    bool assign() {
        if (!punct(":=")) return fail();
        advance();
        return true;
    }
    bool number(long& n) {
        if (tok_->kind != Tok::kNumber) return fail();
        n = tok_->number;
        advance();
        return true;
    }

    bool fail() {
        ok_ = false;
        at_ = tokens_->size();
        tok_ = &kEndToken;
        return false;
    }

    bool word(const char* w) const { return is_word(*tok_, w); }
    bool punct(const char* w) const { return is_punct(*tok_, w); }
    void expect_word(const char* w) {
        if (!word(w)) {
            fail();
            return;
        }
        advance();
    }

    // The kind of the token after the current one.
    bool peek_is(Tok kind) const {
        return (at_ < tokens_->size() ? (*tokens_)[at_].kind : Tok::kEnd) == kind;
    }

    void advance() {
        if (!ok_) return;
        tok_ = at_ < tokens_->size() ? &(*tokens_)[at_] : &kEndToken;
        if (at_ < tokens_->size()) ++at_;
        if (tok_->kind == Tok::kBad) fail();
    }

    CParser* p_;
    const RuleMatch* m_;
    Tree* tree_ = nullptr;
    const std::vector<Token>* tokens_;
    size_t at_ = 0;  // the token after the current one
    const Token* tok_ = &kEndToken;
    bool ok_ = true;
    int role_ = -1;
    bool field_form_ = false;
};

void scan(const char*& s, Token& t) {
    t = Token{};
    while (*s == ' ' || *s == '`') ++s;
    if (*s == '\0') return;
    const unsigned char c = static_cast<unsigned char>(*s);
    size_t n = 0;
    if (c == '"' || c == '\'') {
        const char close = static_cast<char>(c);
        ++s;
        while (*s != '\0' && *s != close) {
            if (n >= kMaxToken) {
                t.kind = Tok::kBad;
                return;
            }
            t.text[n++] = *s++;
        }
        if (*s != close) {
            t.kind = Tok::kBad;
            return;
        }
        ++s;
        t.text[n] = '\0';
        t.kind = close == '"' ? Tok::kString : Tok::kChar;
        if (t.kind == Tok::kChar && n != 1) t.kind = Tok::kBad;
        return;
    }
    if (std::isdigit(c)) {
        while (std::isdigit(static_cast<unsigned char>(*s))) {
            if (n >= kMaxToken) {
                t.kind = Tok::kBad;
                return;
            }
            t.text[n++] = *s++;
        }
        t.number = std::strtol(t.text, nullptr, 10);
        t.kind = Tok::kNumber;
        return;
    }
    if (std::isalpha(c) || c == '_') {
        while (std::isalnum(static_cast<unsigned char>(*s)) || *s == '_') {
            if (n >= kMaxToken) {
                t.kind = Tok::kBad;
                return;
            }
            t.text[n++] = *s++;
        }
        t.kind = Tok::kWord;
        return;
    }
    if ((s[0] == ':' && s[1] == '=') || (s[0] == '.' && s[1] == '.')) {
        t.text[0] = s[0];
        t.text[1] = s[1];
        s += 2;
        t.kind = Tok::kPunct;
        return;
    }
    if (std::strchr("();,.[]=+-", c) != nullptr) {
        t.text[0] = *s++;
        t.kind = Tok::kPunct;
        return;
    }
    t.kind = Tok::kBad;
}

void build_tree(const std::vector<Token>& tokens, Tree* out) {
    Reader(nullptr, nullptr, tokens).condition(out);
}

const Tokens& tokens_or_empty(const char* text) { return tokens_of(text != nullptr ? text : ""); }

bool holds(const Tree& t, int at, CParser& p, const RuleMatch& m);

// The text is one of the literals, A to Z in either case.
bool text_in(const in_word& w, const std::string_view* lit, uint32_t count) {
    const size_t n = ruleact::text_length(w);
    for (uint32_t k = 0; k < count; ++k) {
        if (lit[k].size() != n) continue;
        size_t i = 0;
        while (i < n && ruleact::ascii_lower(static_cast<unsigned char>(w.text[i])) ==
                            ruleact::ascii_lower(static_cast<unsigned char>(lit[k][i])))
            ++i;
        if (i == n) return true;
    }
    return false;
}

bool node_holds(const Tree& t, const Node& n, CParser& p, const RuleMatch& m) {
    switch (n.kind) {
        case Node::kTrue:
            return true;
        case Node::kAnd:
            return holds(t, n.left, p, m) && holds(t, n.right, p, m);
        case Node::kOr:
            return holds(t, n.left, p, m) || holds(t, n.right, p, m);
        case Node::kNot:
            return !holds(t, n.left, p, m);
        case Node::kFishing: {
            static const Tokens& fishing = tokens_of(fishing_word_condition);
            return holds(fishing.tree, fishing.tree.root, p, m);
        }
        default:
            break;
    }
    const in_word& w = role_word(p, m, n.role);
    switch (n.kind) {
        case Node::kIs:
            return text_in(w, &t.literals[n.first], n.count);
        case Node::kEndsIn:
            for (uint32_t k = n.first; k < n.first + n.count; ++k)
                if (ruleact::ends_with(&w, t.literals[k].data())) return true;
            return false;
        case Node::kClass:
            for (uint32_t k = n.first; k < n.first + n.count; ++k)
                if (w.cat == static_cast<unsigned char>(t.letters[k])) return true;
            return false;
        case Node::kHolds:
            return contains(w, static_cast<char>(n.n));
        case Node::kTense:
            return (w.tense == n.n) != n.negate;
        case Node::kBit:
            return ((gram_word_at(w.gram_en, n.place) >> n.lo) & 1u) != 0;
        case Node::kNonzero:
            return field(gram_word_at(w.gram_en, n.place), n.lo, n.hi) != 0;
        case Node::kEquals:
            return static_cast<long>(field(gram_word_at(w.gram_en, n.place), n.lo, n.hi)) == n.n;
        default:
            return false;
    }
}

bool holds(const Tree& t, int at, CParser& p, const RuleMatch& m) {
    return at >= 0 && node_holds(t, t.nodes[static_cast<size_t>(at)], p, m);
}

bool test_tokens(CParser& parser, const RuleMatch& m, const Tokens& tokens) {
    if (!fwsearch::plain()) {
        for (const LiteralTest& need : tokens.needs) {
            const in_word& w = role_word(parser, m, need.role);
            if (!text_in(w, need.literals.data(), static_cast<uint32_t>(need.literals.size())))
                return false;
        }
    }
    return holds(tokens.tree, tokens.tree.root, parser, m);
}

void apply_tokens(CParser& parser, const RuleMatch& m, const Tokens& tokens) {
    Reader r(&parser, &m, tokens.all);
    r.effects();
}

// The items of one code, in table order, and those of them that need a
// role's text to be one of some literals, by the role and the literal (the
// role's digit, then the literal folded A to Z).
// Of the others, those whose condition needs a grammar bit of a role set
// (a test of the bit joined to the rest by "and" alone) are kept by one
// such bit: they are tried only where the role's word has it.
struct BitItems {
    uint8_t role;
    uint8_t place;  // the grammar word, 0 .. 10
    uint8_t bit;
    std::vector<uint32_t> items;
};

struct CodeItems {
    std::vector<uint32_t> all;
    std::vector<uint32_t> unkeyed;  // the others
    std::unordered_map<std::string, std::vector<uint32_t>, TextHash, std::equal_to<>> by_text;
    uint8_t roles = 0;             // bit r: some item is keyed by role r
    std::vector<uint32_t> always;  // of the unkeyed, those not kept by a bit
    std::vector<BitItems> by_bit;
};

// A bit of a role's grammar words that the tree needs set for it to hold:
// the first test of a bit among the parts its top joins by "and"; false
// where there is none.
bool needed_bit(const Tree& t, int at, const Node** out) {
    if (at < 0) return false;
    const Node& n = t.nodes[static_cast<size_t>(at)];
    if (n.kind == Node::kBit) {
        *out = &n;
        return true;
    }
    return n.kind == Node::kAnd && (needed_bit(t, n.left, out) || needed_bit(t, n.right, out));
}

// An item table read once: each item's condition and effects, and the items
// of each code.  The item tables are static.
struct ReadItems {
    std::vector<const Tokens*> conditions;
    std::vector<const Tokens*> effects;
    std::vector<CodeItems> of_code = std::vector<CodeItems>(256);
    std::array<const Tokens*, 256> gate{};  // of each code: its first item's; null: none
};

// The key of a role's text: its digit, then the text folded A to Z; false
// for a text too long to be a key.
bool text_key(int role, std::string_view text, char (&buf)[kMaxToken + 2], std::string_view* key) {
    if (text.size() > kMaxToken) return false;
    buf[0] = static_cast<char>('0' + role);
    ruleact::fold_into(text, buf + 1);
    *key = std::string_view(buf, text.size() + 1);
    return true;
}

const ReadItems& read_items(const CollocationItem* items, size_t count) {
    static std::unordered_map<const CollocationItem*, ReadItems> tables;
    // The actions of a code run one table's items match after match: that
    // table is looked for first.
    static const CollocationItem* last_items = nullptr;
    static const ReadItems* last = nullptr;
    if (items == last_items && last->conditions.size() == count) return *last;
    ReadItems& r = tables[items];
    last_items = items;
    last = &r;
    if (r.conditions.size() != count) {
        r = ReadItems{};
        for (size_t k = 0; k < count; ++k) {
            const Tokens& cond = tokens_or_empty(items[k].condition);
            r.conditions.push_back(&cond);
            r.effects.push_back(&tokens_or_empty(items[k].effects));
            CodeItems& code = r.of_code[items[k].code];
            const auto item = static_cast<uint32_t>(k);
            if (code.all.empty() && items[k].gate != nullptr)
                r.gate[items[k].code] = &tokens_of(items[k].gate);
            code.all.push_back(item);
            if (cond.needs.empty()) {
                code.unkeyed.push_back(item);
                const Node* bit = nullptr;
                if (!needed_bit(cond.tree, cond.tree.root, &bit)) {
                    code.always.push_back(item);
                    continue;
                }
                auto same =
                    std::find_if(code.by_bit.begin(), code.by_bit.end(), [bit](const BitItems& b) {
                        return b.role == bit->role && b.place == bit->place && b.bit == bit->lo;
                    });
                if (same == code.by_bit.end())
                    same = code.by_bit.insert(code.by_bit.end(),
                                              BitItems{bit->role, bit->place, bit->lo, {}});
                same->items.push_back(item);
                continue;
            }
            const LiteralTest& need = cond.needs.front();
            code.roles = static_cast<uint8_t>(code.roles | (1u << need.role));
            for (const std::string_view literal : need.literals) {
                char buf[kMaxToken + 2];
                std::string_view key;
                text_key(need.role, literal, buf, &key);  // a literal is a token: never too long
                std::vector<uint32_t>& list = code.by_text[std::string(key)];
                if (list.empty() || list.back() != item) list.push_back(item);
            }
        }
    }
    return r;
}

// The items of the code that may hold on the match, in table order: those
// not keyed, and those keyed by a role's text the match has.  A role's text
// does not change while the items run; its grammar bits may, so `by_bits`
// (taking the unkeyed items by the bits the words have) holds only until
// an item's effects are applied.
void candidate_items(CParser& p, const RuleMatch& m, const CodeItems& code,
                     std::vector<uint32_t>& out, bool by_bits) {
    if (by_bits) {
        out = code.always;
        for (const BitItems& b : code.by_bit) {
            const in_word& w = role_word(p, m, b.role);
            if (((gram_word_at(w.gram_en, b.place) >> b.bit) & 1u) != 0)
                out.insert(out.end(), b.items.begin(), b.items.end());
        }
    } else {
        out = code.unkeyed;
    }
    for (int role = 0; role < 5; ++role) {
        if ((code.roles & (1u << role)) == 0) continue;
        const in_word& w = role_word(p, m, role);
        char buf[kMaxToken + 2];
        std::string_view key;
        if (!text_key(role, std::string_view(w.text, ruleact::text_length(w)), buf, &key)) continue;
        if (const auto it = code.by_text.find(key); it != code.by_text.end())
            out.insert(out.end(), it->second.begin(), it->second.end());
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace

bool colloc_test(CParser& parser, const RuleMatch& m, const char* condition) {
    return test_tokens(parser, m, tokens_or_empty(condition));
}

void colloc_apply(CParser& parser, const RuleMatch& m, const char* effects) {
    apply_tokens(parser, m, tokens_or_empty(effects));
}

bool colloc_condition_ok(const char* condition) {
    return tokens_or_empty(condition).tree.root >= 0;
}

bool colloc_effects_ok(const char* effects) {
    Reader r(nullptr, nullptr, tokens_or_empty(effects).all);
    r.effects();
    return r.ok();
}

namespace {

// A code with this many items or fewer tries each of them: the conditions
// test their keys first, which costs less than finding the candidates.
constexpr size_t kFewItems = 8;

// Runs the items of `code` in order (see colloc_run_items); returns the
// number of items applied.
int run_items(CParser& parser, const RuleMatch& m, const CollocationItem* items,
              const ReadItems& read, uint8_t code) {
    const CodeItems& of_code = read.of_code[code];
    int applied = 0;
    auto apply = [&](uint32_t k) {
        rowcount::acted(items, static_cast<int>(k));
        apply_tokens(parser, m, *read.effects[k]);
        ++applied;
    };
    if (fwsearch::plain() || of_code.all.size() <= kFewItems) {
        for (const uint32_t k : of_code.all)
            if (test_tokens(parser, m, *read.conditions[k])) apply(k);
        return applied;
    }
    static std::vector<uint32_t> candidates;  // reused from match to match
    candidate_items(parser, m, of_code, candidates, true);
    bool by_bits = true;
    for (size_t at = 0; at < candidates.size(); ++at) {
        const uint32_t k = candidates[at];
        if (!test_tokens(parser, m, *read.conditions[k])) continue;
        apply(k);
        if (by_bits) {  // the effects may have set bits: the items after k anew
            by_bits = false;
            candidate_items(parser, m, of_code, candidates, false);
            at = static_cast<size_t>(std::upper_bound(candidates.begin(), candidates.end(), k) -
                                     candidates.begin()) -
                 1;
        }
    }
    return applied;
}

}  // namespace

int colloc_run_items(CParser& parser, const RuleMatch& m, const CollocationItem* items,
                     size_t count, uint8_t code, int* applied) {
    const ReadItems& read = read_items(items, count);
    const int n = run_items(parser, m, items, read, code);
    if (applied != nullptr) *applied = n;
    return static_cast<int>(read.of_code[code].all.size());
}

WalkStep run_sense_items(CParser& parser, const RuleMatch& m, const CollocationItem* items,
                         size_t count, uint8_t code) {
    const ReadItems& read = read_items(items, count);
    if (const Tokens* gate = read.gate[code]; gate != nullptr && !test_tokens(parser, m, *gate))
        return WalkStep::Template();
    // Only an item that applied wrote anything.
    return ruleact::rebuilt_if(parser, run_items(parser, m, items, read, code) != 0,
                               WalkStep::Resume());
}

const char* const fishing_word_condition =
    "F is one of \"fish\", \"angle\", \"prawn\", \"trawl\", \"fished\", \"angled\", \"prawned\", "
    "\"trawled\", \"fishes\", \"angles\", \"prawns\", \"trawls\", \"fishing\", \"angling\", "
    "\"prawning\", \"trawling\"; or F ends in \"fish\", \"fished\", \"fishes\" or \"fishing\"; or "
    "F1 is \"fishing\", \"angling\", \"prawning\" or \"trawling\", or ends in \"fishing\"; or F1 "
    "w8.17 or F1 w20.17";

}  // namespace rulea
