// Grammar-code writer and debug writers.
#include "words/gramwrite.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "words/gram_tables.h"
#include "words/in_word.h"

namespace {

// Case letters of the six case bits: И Р Д В Т П.
constexpr unsigned char kCaseLetters[6] = {0x88, 0x90, 0x84, 0x82, 0x92, 0x8F};

// Pairs a writer table from gram_tables.h with its entry count, so that set_crgram can walk any
// group's items the same way.
struct WriteList {
    const gramtab::WriteItem* items;
    int count;
};

// A class outside every writer group (kNone) gets an empty list; set_crgram then writes only the
// '$' '.' "&n" prefix and the '%' part.
WriteList write_list(GramGroup g) {
    switch (g) {
        case GramGroup::kN:
            return {gramtab::kWriteN, gramtab::kWriteNCount};
        case GramGroup::kA:
            return {gramtab::kWriteA, gramtab::kWriteACount};
        case GramGroup::kV:
            return {gramtab::kWriteV, gramtab::kWriteVCount};
        case GramGroup::kI:
            return {gramtab::kWriteI, gramtab::kWriteICount};
        case GramGroup::kL:
            return {gramtab::kWriteL, gramtab::kWriteLCount};
        case GramGroup::kNone:
            break;
    }
    return {nullptr, 0};
}

// Twelve bytes hold the ten digits of the largest 32-bit value and the zero. The returned pointer
// is at that zero, so the next write overwrites it.
char* put_number(char* out, uint32_t n) {
    return out + std::snprintf(out, 12, "%u", static_cast<unsigned>(n));
}

}  // namespace

// Bit i selects kCaseLetters[i], so the output order is fixed by bit position. Example: 0x05
// writes И then Д.
char* c_case(uint32_t cases, char* out) {
    for (int i = 0; i < 6; ++i)
        if (cases & (1u << i)) *out++ = static_cast<char>(kCaseLetters[i]);
    return out;
}

// The loop starts at bit 1, so И never counts. Example: 0x0A (Р and В) returns 1, the lowest set
// index.
int x_case(uint32_t cases) {
    for (int i = 1; i < 6; ++i)
        if (cases & (1u << i)) return i;
    return 0;
}

// Letters follow kOrder, not bit value; bits outside the table are ignored.
char* set_semantics(char* out, uint32_t sem) {
    if (sem == 0) return out;
    static const struct {
        char letter;
        uint32_t bit;
    } kOrder[] = {{'S', sem_bits::kS},
                  {'O', sem_bits::kO},
                  {'T', sem_bits::kT},
                  {'H', sem_bits::kH},
                  {static_cast<char>(0xEF), sem_bits::kYa},
                  {'X', sem_bits::kX},
                  {'V', sem_bits::kV},
                  {'L', sem_bits::kL}};
    *out++ = '%';
    for (const auto& o : kOrder)
        if (sem & o.bit) *out++ = o.letter;
    return out;
}

// A null rec is read as a record whose every word is zero, so every bit test below fails on it.
char* set_crgram(unsigned char cat, const GramRecord* rec, const uint32_t* sem, char* out,
                 GramLetterSet letters) {
    const GramRecord none{};
    const GramRecord& g = rec ? *rec : none;
    char* p = out;
    if (g.w0 & 0x1) *p++ = '$';
    if (g.w0 & 0x8) *p++ = '.';
    // The link number is w40 bits 2-6. Example: w40 = 0x14 gives 0x14 >> 2 = 5 and writes "&5".
    if (const uint32_t link_number = (g.w40 >> 2) & 0x1F) {
        *p++ = '&';
        p = put_number(p, link_number);
    }
    const GramGroup group = gram_write_group(cat);
    const WriteList list = write_list(group);
    for (int i = 0; i < list.count; ++i) {
        const gramtab::WriteItem& it = list.items[i];
        switch (it.kind) {
            case gramtab::WriteKind::kLetter:
                // The other program has no adjective letter for w16 bit 15.
                if (letters == GramLetterSet::kQuiblex && group == GramGroup::kA &&
                    it.letter == 'R')
                    break;
                // it.word is an index 0..10 of w0..w40, and gram_word_at resolves it.
                if (gram_word_at(g, it.word) & it.mask) *p++ = static_cast<char>(it.letter);
                break;
            case gramtab::WriteKind::kMinusP:
                if (g.w32 & (1u << 31)) {
                    *p++ = '-';
                    *p++ = 'P';
                }
                break;
            case gramtab::WriteKind::kPerson:
                // Person n is written as one digit. Example: 2 gives '2'.
                if (gram_person(g)) *p++ = static_cast<char>('0' + gram_person(g));
                break;
            case gramtab::WriteKind::kCases:
                p = c_case(gram_cases(g), p);
                break;
            case gramtab::WriteKind::kCasesNotI:
                // Only the set that is exactly И is dropped. Example: 0x03 still writes И Р.
                if (gram_cases(g) != 0x01) p = c_case(gram_cases(g), p);
                break;
            case gramtab::WriteKind::kParadigm:
                if (gram_paradigm(g) != kGramParadigmNone) {
                    *p++ = '#';
                    p = put_number(p, gram_paradigm(g));
                }
                break;
            case gramtab::WriteKind::kGoverned2:
                // When gram_gov is zero, 'C' is written here, so the ':' part always follows a C.
                if (gram_gov2(g)) {
                    if (!gram_gov(g)) *p++ = 'C';
                    *p++ = ':';
                    p = c_case(gram_gov2(g), p);
                }
                break;
        }
    }
    // The '%' part is added only when a sem pointer is given; the zero after it ends the whole
    // code string.
    if (sem) p = set_semantics(p, *sem);
    *p = 0;
    return out;
}

char* set_crgram(unsigned char cat, const GramRecord* rec, const uint32_t* sem, char* out) {
    // The letter set comes from gram_program_letter_set, so callers of this form follow the
    // running program's choice.
    return set_crgram(cat, rec, sem, out, gram_program_letter_set());
}

int wnprintf(const char* format, ...) {
    char buffer[512];
    va_list args;
    va_start(args, format);
    va_list again;
    // The first vsnprintf consumes args. The copy lets the long path format the same arguments a
    // second time.
    va_copy(again, args);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    // On a formatting error nothing is written, and the negative value is returned as it came.
    if (n < 0) {
        va_end(again);
        return n;
    }
    // n excludes the zero, so n < 512 means the whole text, its zero included, is already in
    // buffer.
    if (static_cast<size_t>(n) < sizeof buffer) {
        std::fwrite(buffer, 1, static_cast<size_t>(n), stderr);
    } else {
        // A class line of a long sentence does not fit the work buffer; it is
        // still written whole rather than cut or overrun.
        std::vector<char> big(static_cast<size_t>(n) + 1);
        std::vsnprintf(big.data(), big.size(), format, again);
        std::fwrite(big.data(), 1, static_cast<size_t>(n), stderr);
    }
    va_end(again);
    return n;
}

// Only the Russian side gets the semantic part. syn is copied with a bound, so at most kSynSize -
// 1 of its bytes are printed. or_zero prints '0' for an unset code byte instead of writing a zero
// byte into the line.
int wrque_line(const in_word* w, char* out, size_t size) {
    char ru[kGramCodeMax] = "";
    char en[kGramCodeMax] = "";
    if (w->cat_ru) set_crgram(w->cat_ru, &w->gram_ru, &w->sem, ru);
    if (w->cat_en) set_crgram(w->cat_en, &w->gram_en, nullptr, en);
    char syn[kSynSize];
    std::snprintf(syn, sizeof syn, "%.*s", kSynSize - 1, w->syn);
    auto or_zero = [](uint8_t c) { return c ? c : '0'; };
    return std::snprintf(out, size,
                         "\n%-12.12s %cS=%s|%c St%d C=%c|%c Tf%d G%d P%d N%d T%d M%02X C%02X V%d "
                         "H%d #=%d\n\"%s\" \"%s\" "
                         "R=%c[%s] E=%c[%s]",
                         w->text, w->kind, syn, w->cat0, w->state, or_zero(w->mark),
                         or_zero(w->role), w->tf, w->gender, w->person, w->number, w->tense,
                         w->m_code, w->cases, w->v_flag, w->h_flag, w->paradigm,
                         w->tran ? w->tran : "", w->lemma ? w->lemma : "", or_zero(w->cat_ru), ru,
                         or_zero(w->cat_en), en);
}

void wrque(QUE** q) {
    if (!q) return;
    char line[1024];
    // The walk goes from q[0] along next; records whose kind is not 'W', such as delimiters, are
    // skipped.
    for (QUE* p = q[0]; p; p = p->next) {
        const in_word* w = as_word(p);
        if (w->kind == 'W') wrque_line(w, line, sizeof line);
    }
}

void wrsegs(QUE** q) {
    if (!q) return;
    // The outer walk follows q[0] along next, and the inner one follows each record's sub[0] list.
    for (QUE* p = q[0]; p; p = p->next)
        for (QUE* s = as_word(p)->sub[0]; s; s = s->next) {
        }
}
