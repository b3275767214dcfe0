// Class codes, grammar groups and the grammar-code reader.
#include "words/gram.h"

#include <array>
#include <cstring>
#include <vector>

#include "words/gram_tables.h"

namespace {

bool in_codes(const char* codes, unsigned char c) {
    if (c == 0) return false;
    for (const char* p = codes; *p; ++p)
        if (static_cast<unsigned char>(*p) == c) return true;
    return false;
}

GramGroup group_in(const gramtab::GroupCodes (&groups)[5], unsigned char cat) {
    for (const auto& g : groups)
        if (in_codes(g.codes, cat)) return static_cast<GramGroup>(g.group);
    return GramGroup::kNone;
}

bool is_latin(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }
// Code page 866 Russian letters; Yo counts as small (0xF1) and capital (0xF0).
bool is_ru_small(unsigned char c) {
    return (c >= 0xA0 && c <= 0xAF) || (c >= 0xE0 && c <= 0xEF) || c == 0xF1;
}
bool is_ru_capital(unsigned char c) { return (c >= 0x80 && c <= 0x9F) || c == 0xF0; }

// End of a code string: the reader never consumes one of these as the
// argument of '&' or '='.
bool ends_code(unsigned char c) { return c == 0 || c == ']' || c == '\\' || c == '|'; }

constexpr unsigned char kRuV = 0x82;  // В
constexpr unsigned char kRuR = 0x90;  // Р
constexpr unsigned char kRuT = 0x92;  // Т

// Bit of a case capital in a six-bit case set, or 0 for other characters
// (the governed-case reader knows only Р, В and Т).
uint32_t governed_case_bit(unsigned char c) {
    switch (c) {
        case kRuR:
            return 0x02;
        case kRuV:
            return 0x08;
        case kRuT:
            return 0x10;
        default:
            return 0;
    }
}

// The letter table's rows by letter, each letter's in table order, side by
// side in one small block: a letter's rows are entries [first[c],
// first[c + 1]).
struct ReadIndex {
    std::vector<gramtab::ReadEntry> entries;
    std::array<uint16_t, 257> first{};
    std::array<GramGroup, 256> group{};  // the reader's group of each class code
    ReadIndex() {
        entries.reserve(static_cast<size_t>(gramtab::kReadEntryCount));
        for (int c = 0; c < 256; ++c) {
            first[c] = static_cast<uint16_t>(entries.size());
            for (int i = 0; i < gramtab::kReadEntryCount; ++i)
                if (gramtab::kReadEntries[i].letter == c)
                    entries.push_back(gramtab::kReadEntries[i]);
        }
        first[256] = static_cast<uint16_t>(entries.size());
        for (int c = 0; c < 256; ++c)
            group[c] = group_in(gramtab::kReadGroups, static_cast<unsigned char>(c));
    }
};

const ReadIndex& read_index() {
    static const ReadIndex index;
    return index;
}

void set_field(uint32_t& word, unsigned shift, unsigned width, uint32_t value) {
    const uint32_t mask = ((1u << width) - 1u) << shift;
    word = (word & ~mask) | ((value << shift) & mask);
}

// Reads a run of governed-case capitals (В to Т) into the six-bit field at
// `shift` of w28; returns the position after the run.
const unsigned char* read_governed_run(const unsigned char* p, GramRecord* rec, unsigned shift) {
    while (*p >= 0x82 && *p <= 0x92) {
        if (uint32_t bit = governed_case_bit(*p)) set_field(rec->w28, shift, 6, bit);
        ++p;
    }
    return p;
}

// Reads one code letter under `group`.  Returns the position after what the
// letter consumed (more than one character for '#' and 'C').
const unsigned char* read_letter(const ReadIndex& index, const unsigned char* p,
                                 gramtab::GroupBit group, GramRecord* rec, bool& minus,
                                 GramLetterSet letters) {
    const unsigned char c = *p++;
    if (group == gramtab::kA && letters == GramLetterSet::kQuiblex) {
        // The other program's adjective letters: 'N' instead of 'R'.
        if (c == 'R') return p;
        if (c == 'N') {
            rec->w32 |= 1u << 9;
            return p;
        }
    }
    bool minus_used = false;
    for (int i = index.first[c]; i < index.first[c + 1]; ++i) {
        const gramtab::ReadEntry* e = &index.entries[static_cast<size_t>(i)];
        if (!(e->groups & group)) continue;
        uint32_t& w = gram_word_at(*rec, e->word);
        switch (e->kind) {
            case gramtab::ReadKind::kBit:
                w |= 1u << e->bit;
                break;
            case gramtab::ReadKind::kField1:
                set_field(w, e->bit, 2, 1);
                break;
            case gramtab::ReadKind::kCaseOnly:
                set_field(w, kGramCaseShift, 6, 0);
                w |= 1u << e->bit;
                break;
            case gramtab::ReadKind::kIfMinus:
                if (minus) {
                    w |= 1u << e->bit;
                    minus_used = true;
                }
                break;
            case gramtab::ReadKind::kUnlessMinus:
                if (!minus) w |= 1u << e->bit;
                break;
            case gramtab::ReadKind::kParadigm: {
                uint32_t n = kGramParadigmNone;
                set_field(w, 8, 7, n);
                if (is_digit(*p)) {
                    n = 0;
                    // Kept modulo 128 while reading, so long runs cannot overflow.
                    while (is_digit(*p)) n = (n * 10 + (*p++ - '0')) % 128;
                } else {
                    n = kGramParadigmBare;
                }
                set_field(w, 8, 7, n);
                break;
            }
            case gramtab::ReadKind::kGoverned:
                if (*p >= 0x82 && *p <= 0x92) {
                    p = read_governed_run(p, rec, 0);
                    if (*p == ':') p = read_governed_run(p + 1, rec, 24);
                }
                break;
        }
    }
    if (minus_used) minus = false;
    return p;
}

// '&': a link letter and digit, or a letter code / case / number.
const unsigned char* read_ampersand(const unsigned char* p, GramRecord* rec, char* link) {
    if (is_latin(*p)) {
        if (link) link[0] = static_cast<char>(*p);
        ++p;
        if (is_digit(*p) && link) link[1] = static_cast<char>(*p);
        // The character after the link letter goes with it, digit or not,
        // unless the code string ends there.
        if (!ends_code(*p)) ++p;
        return p;
    }
    if (is_ru_small(*p)) set_field(rec->w36, 15, 8, *p++);
    if (is_ru_capital(*p)) {
        switch (*p) {
            case kRuR:
                rec->w36 |= 1u << 29;
                break;
            case kRuV:
                rec->w36 |= 1u << 31;
                break;
            case kRuT:
                rec->w40 |= 1u << 0;
                break;
            default:
                break;
        }
        ++p;
    }
    if (is_digit(*p)) {
        uint32_t n = 0;
        while (is_digit(*p)) n = (n * 10 + (*p++ - '0')) % 32;
        set_field(rec->w40, 2, 5, n);
    }
    return p;
}

const unsigned char* read_semantics(const unsigned char* p, uint32_t* sem) {
    for (; *p && *p != ']' && *p != '\\'; ++p) {
        uint32_t bit = 0;
        switch (*p) {
            case 'H':
                bit = sem_bits::kH;
                break;
            case 'T':
                bit = sem_bits::kT;
                break;
            case 'V':
                bit = sem_bits::kV;
                break;
            case 'X':
                bit = sem_bits::kX;
                break;
            case 'p':
                bit = sem_bits::kP;
                break;
            case 0xA6:
                bit = sem_bits::kZh;
                break;
            case 0xEF:
                bit = sem_bits::kYa;
                break;
            default:
                break;
        }
        if (sem) *sem |= bit;
    }
    return p;
}

}  // namespace

bool is_category_code(unsigned char c) {
    for (int i = 0; i < gramtab::kCategoryCodeCount; ++i)
        if (gramtab::kCategoryCodes[i] == c) return true;
    return false;
}

GramGroup gram_group(unsigned char cat) { return read_index().group[cat]; }
GramGroup gram_write_group(unsigned char cat) { return group_in(gramtab::kWriteGroups, cat); }

const char* get_rgramc(const char* text, unsigned char* out_cat, GramRecord* rec, uint32_t* sem,
                       unsigned char cat, char* link, GramLetterSet letters) {
    GramRecord scratch{};
    if (!rec) rec = &scratch;
    const ReadIndex& index = read_index();
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    unsigned char in_force = cat;
    bool minus = false;
    while (*p && *p != ']' && *p != '\\') {
        const unsigned char c = *p;
        switch (c) {
            case '$':
                rec->w0 |= 1u << 0;
                ++p;
                continue;
            case '.':
                rec->w0 |= 1u << 3;
                ++p;
                continue;
            case '%':
                p = read_semantics(p + 1, sem);
                continue;
            case '&':
                p = read_ampersand(p + 1, rec, link);
                continue;
            case '-':
                minus = true;
                ++p;
                continue;
            case '=':
                ++p;
                if (!ends_code(*p)) in_force = *p++;
                continue;
            case '|':
                return reinterpret_cast<const char*>(p);
            default:
                break;
        }
        const GramGroup group = index.group[in_force];
        if (group == GramGroup::kNone) {
            ++p;
            continue;
        }
        if (out_cat) *out_cat = in_force;
        p = read_letter(index, p, static_cast<gramtab::GroupBit>(group), rec, minus, letters);
    }
    if (*p) ++p;  // after ']' or '\'
    return reinterpret_cast<const char*>(p);
}

const char* get_rgramc(const char* text, unsigned char* out_cat, GramRecord* rec, uint32_t* sem,
                       unsigned char cat, char* link) {
    return get_rgramc(text, out_cat, rec, sem, cat, link, gram_program_letter_set());
}

char* get_rgramc(char* text, unsigned char* out_cat, GramRecord* rec, uint32_t* sem,
                 unsigned char cat, char* link) {
    return const_cast<char*>(
        get_rgramc(static_cast<const char*>(text), out_cat, rec, sem, cat, link));
}

const char* get_semantics(const char* text, uint32_t* sem) {
    return reinterpret_cast<const char*>(
        read_semantics(reinterpret_cast<const unsigned char*>(text), sem));
}

char* get_semantics(char* text, uint32_t* sem) {
    return const_cast<char*>(get_semantics(static_cast<const char*>(text), sem));
}
