/*
 * Builds test word records from a compact text description. parse_sentence splits the text at
 * blanks, parse_token reads each token into a WordSpec, and apply_option sets that spec's fields
 * one option at a time. make_word then enqueues one in_word or delimiter per spec and copies only
 * the fields that were given. Sentence owns a queue built this way, with or without two '*'
 * delimiters around it, and reads it back by position, class letters or texts. It releases the
 * queue with clrtrans on destruction, and rebuild fills its word array and class string from the
 * queue through copysynw.
 */
#include "tests/support/sentence.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sstream>

namespace fwtest {

namespace {

bool is_alnum_ascii(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

uint32_t number_of(const std::string& s) {
    // strtoul with base 0 reads "0x10" as 16, a leading 0 as octal and anything else as decimal.
    // Text that is no number gives 0, and the result is taken modulo 2^32.
    return static_cast<uint32_t>(std::strtoul(s.c_str(), nullptr, 0));
}

void apply_option(WordSpec& w, const std::string& opt, const std::string& token) {
    // An empty option, as from "{}" or "{n1,,p3}", is skipped without a failure.
    if (opt.empty()) {
        return;
    }
    // v is the value after the one-letter key, e.g. "0x80" for "s0x80".
    const std::string v = opt.substr(1);
    switch (opt[0]) {
        case 'n':
            w.number = static_cast<int>(number_of(v));
            break;
        case 'p':
            w.person = static_cast<int>(number_of(v));
            break;
        case 't':
            w.tense = static_cast<int>(number_of(v));
            break;
        case 'g':
            w.gender = static_cast<int>(number_of(v));
            break;
        case 'c':
            w.cases = static_cast<int>(number_of(v));
            break;
        case 'm':
            w.m_code = static_cast<int>(number_of(v));
            break;
        case 'f':
            w.flags.push_back(static_cast<int>(number_of(v)));
            break;
        case 's':
            // s and L are ORed in, so repeating them adds bits, and f and w append. Every other
            // key overwrites its field, so the last one wins.
            w.sem |= number_of(v);
            break;
        case 'S':
            w.state = static_cast<int>(number_of(v));
            break;
        case 'M':
            // The mark is the value's first byte, so "M=" gives '=', and an empty value gives 0.
            w.mark = v.empty() ? 0 : static_cast<unsigned char>(v[0]);
            break;
        case 'L':
            w.labmask |= number_of(v);
            break;
        case 'A':
            w.has_alts = true;
            break;
        case 'l':
            w.lemma = v;
            break;
        case 'w': {
            // Splits at the first ':' into byte place and bits: "w24:0x80" gives place 24 and bits
            // 0x80. The place is checked only later, in gram_word.
            const size_t colon = v.find(':');
            if (colon == std::string::npos) {
                ADD_FAILURE() << "grammar option without ':' in " << token;
                // The failure is not fatal: only this option is dropped, and the token's other
                // options still apply.
                return;
            }
            w.gram.emplace_back(static_cast<int>(number_of(v.substr(0, colon))),
                                number_of(v.substr(colon + 1)));
            break;
        }
        default:
            ADD_FAILURE() << "unknown option '" << opt << "' in " << token;
    }
}

WordSpec parse_token(const std::string& token) {
    // A lone non-alphanumeric byte is a delimiter. A lone letter or digit falls through and fails
    // below, since it has no ':'.
    if (token.size() == 1 && !is_alnum_ascii(static_cast<unsigned char>(token[0]))) {
        return D(static_cast<unsigned char>(token[0]));
    }
    if (token.size() < 3 || token[1] != ':') {
        ADD_FAILURE() << "bad token: " << token;
        // A malformed token still yields a word of class '?', so the positions of later words do
        // not shift.
        return W('?', token);
    }
    std::string rest = token.substr(2);
    std::string options;
    // Options run from the first '{' to the '}' that must end the token. Tracing
    // "N:cats=the_cats{n1}": the options become "n1", the translation "the cats" and the text
    // "cats". Without a final '}' the options are dropped, but the text is still cut at the brace.
    if (const size_t brace = rest.find('{'); brace != std::string::npos) {
        if (rest.back() != '}') {
            ADD_FAILURE() << "unclosed options in " << token;
        } else {
            options = rest.substr(brace + 1, rest.size() - brace - 2);
        }
        rest.resize(brace);
    }
    std::string tran;
    // The translation starts at the first '='. Tokens cannot hold blanks, so '_' stands for one.
    if (const size_t eq = rest.find('='); eq != std::string::npos) {
        tran = rest.substr(eq + 1);
        rest.resize(eq);
        for (char& c : tran) {
            if (c == '_') c = ' ';
        }
    }
    // The class is the token's first byte, whatever it is; options are applied after the
    // translation is set and never touch it.
    WordSpec w = W(static_cast<unsigned char>(token[0]), rest);
    w.tran = tran;
    std::stringstream ss(options);
    std::string opt;
    while (std::getline(ss, opt, ',')) {
        apply_option(w, opt, token);
    }
    return w;
}

}  // namespace

WordSpec W(unsigned char cat, std::string text) {
    WordSpec w;
    w.cat = cat;
    w.text = std::move(text);
    return w;
}

WordSpec D(unsigned char ch) {
    WordSpec w;
    w.cat = ch;
    w.text = std::string(1, static_cast<char>(ch));
    w.delimiter = true;
    return w;
}

std::vector<WordSpec> parse_sentence(const std::string& description) {
    std::vector<WordSpec> out;
    std::stringstream ss(description);
    std::string token;
    // Splits at any whitespace, so an empty or all-blank description gives no words.
    while (ss >> token) {
        out.push_back(parse_token(token));
    }
    return out;
}

uint32_t* gram_word(GramRecord& g, int place) {
    uint32_t* words[] = {&g.w0,  &g.w4,  &g.w8,  &g.w12, &g.w16, &g.w20,
                         &g.w24, &g.w28, &g.w32, &g.w36, &g.w40};
    // Only the multiples of 4 from 0 to 40 name a field, and place / 4 indexes the eleven fields:
    // place 24 gives w24.
    if (place < 0 || place > 40 || place % 4 != 0) {
        ADD_FAILURE() << "no grammar word at byte place " << place;
        return nullptr;
    }
    return words[place / 4];
}

in_word* make_word(QUE** q, const WordSpec& s) {
    // A delimiter takes spacing ' ' and only its mark from the spec; every other field of the spec
    // is ignored.
    if (s.delimiter) {
        in_word* d = enque_dlm(q, s.cat, ' ');
        if (d != nullptr && s.mark >= 0) d->mark = static_cast<uint8_t>(s.mark);
        return d;
    }
    in_word* w = enque_word(q, '?', s.text.c_str());
    if (w == nullptr) {
        return nullptr;
    }
    // The record is made with class '?' and then given the spec's class in all three class fields
    // and in syn[0].
    w->cat = w->cat0 = w->cat_en = s.cat;
    w->syn[0] = static_cast<char>(s.cat);
    w->state = static_cast<uint8_t>(s.state);
    // Copies at most sizeof tranbuf - 1 bytes, so a longer translation is cut; tran then points at
    // the record's own buffer.
    std::strncpy(w->tranbuf, s.tran.c_str(), sizeof w->tranbuf - 1);
    w->tran = w->tranbuf;
    // A field left at -1 keeps the value the record was made with.
    if (s.number >= 0) w->number = static_cast<uint8_t>(s.number);
    if (s.person >= 0) w->person = static_cast<uint8_t>(s.person);
    if (s.tense >= 0) w->tense = static_cast<uint8_t>(s.tense);
    if (s.gender >= 0) w->gender = static_cast<uint8_t>(s.gender);
    if (s.cases >= 0) w->cases = static_cast<uint8_t>(s.cases);
    if (s.m_code >= 0) w->m_code = static_cast<uint8_t>(s.m_code);
    if (s.mark >= 0) w->mark = static_cast<uint8_t>(s.mark);
    // sem, labmask and the grammar bits are ORed into the record's existing bits rather than
    // replacing them.
    w->sem |= s.sem;
    w->labmask |= s.labmask;
    w->has_alts = s.has_alts ? 1 : 0;
    if (!s.lemma.empty()) w->lemma = strdup(s.lemma.c_str());
    for (const auto& [place, bits] : s.gram) {
        // A bad place has already failed the test in gram_word and is skipped here.
        if (uint32_t* g = gram_word(w->gram_en, place)) *g |= bits;
    }
    for (int k : s.flags) {
        if (uint8_t* f = w->rule_flag(k)) {
            *f = 1;
        } else {
            ADD_FAILURE() << "no rule-flag position " << k;
        }
    }
    return w;
}

Sentence::Sentence(const std::string& description, bool brackets) {
    build(parse_sentence(description), brackets);
}

Sentence::Sentence(const std::vector<WordSpec>& words, bool brackets) { build(words, brackets); }

void Sentence::build(const std::vector<WordSpec>& words, bool brackets) {
    initque(q_);
    // The brackets are delimiters of class '*' with spacing '*', one before the words and one
    // after them.
    if (brackets) enque_dlm(q_, '*', '*');
    for (const WordSpec& s : words) {
        make_word(q_, s);
    }
    if (brackets) enque_dlm(q_, '*', '*');
}

Sentence::~Sentence() { clrtrans(q_); }

in_word* Sentence::at(int i) {
    QUE* c = q_[0];
    // Follows next from the first node i times. A negative i skips the walk, leaves i nonzero and
    // gives null.
    for (; c != nullptr && i > 0; --i) c = c->next;
    return i == 0 ? as_word(c) : nullptr;
}

int Sentence::size() const {
    int n = 0;
    for (QUE* c = q_[0]; c != nullptr; c = c->next) ++n;
    return n;
}

std::string Sentence::classes() const {
    std::string out;
    // Adds one byte per node, brackets included, so the length equals size().
    for (QUE* c = q_[0]; c != nullptr; c = c->next) out += static_cast<char>(as_word(c)->cat);
    return out;
}

std::string Sentence::texts() const {
    std::string out;
    for (QUE* c = q_[0]; c != nullptr; c = c->next) {
        if (!out.empty()) out += ' ';
        out += as_word(c)->text;
    }
    return out;
}

int16_t Sentence::rebuild() { return copysynw(q_, words_, classes_); }

}  // namespace fwtest
