// Accent-folding compares, letter sets and language codes.
//
// The letter sets are kept by hand; tests/text checks their sizes.
#include "text/letters.h"

#include "text/codepage.h"

namespace {

constexpr char kEnVowels[] = "aeiouy";
constexpr char kEnConsonants[] = "bcdfghjklmnpqrstvwxz";
constexpr char kDeVowels[] = "aeiouy\x84\x81\x94";
constexpr char kRuVowels[] = "\xA9\xEC\xA0\xA5\xA8\xAE\xE3\xED\xEE\xEF\xEB";
constexpr char kRuConsonants[] =
    "\xA1\xA2\xA3\xA4\xA6\xA7\xAA\xAB\xAC\xAD\xAF\xE0\xE1\xE2\xE4\xE5\xE6\xE7\xE8\xE9\xEA";
// Parallel: position i of one set is the partner of position i of the other.
constexpr char kRuVoiceless[] = "\xE1\xAF\xE2\xAA\xE4\xE8";
constexpr char kRuVoiced[] = "\xA7\xA1\xA4\xA3\xA2\xE9";

// Byte compares that return the difference of the first unequal bytes, as
// unsigned values (the C library promises only the sign).
int byte_cmp(const char* a, const char* b) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(a);
    const unsigned char* q = reinterpret_cast<const unsigned char*>(b);
    while (*p && *p == *q) ++p, ++q;
    return *p - *q;
}
int byte_ncmp(const char* a, const char* b, size_t length) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(a);
    const unsigned char* q = reinterpret_cast<const unsigned char*>(b);
    for (size_t i = 0; i < length; ++i) {
        if (p[i] != q[i] || p[i] == 0) return p[i] - q[i];
    }
    return 0;
}

bool russian(const char* language) { return language != nullptr && language[0] == 'R'; }

// fw_codr_base_member for every byte under one language, read once per
// compare instead of once per character: the member test compares language
// codes on every call.
struct BaseKeys {
    unsigned char key[256];
    explicit BaseKeys(const char* language) {
        for (int c = 0; c < 256; ++c) key[c] = fw_codr_base_member(c, language);
    }
};

const BaseKeys& base_keys(const char* language) {
    static const BaseKeys plain(nullptr), german("DE"), russian_letters("RU");
    if (language == nullptr || *language == '\0') return plain;
    if (fw_codr_is_language(language, "RU")) return russian_letters;
    if (fw_codr_is_language(language, "DE")) return german;
    return plain;
}

// The walk of the unbounded compares: equal bytes pass; two different bytes
// that `letter` accepts are compared by `key`; the walk stops at any other
// difference and returns the difference of the bytes there.
template <typename Letter, typename Key>
int letter_walk(const char* a, const char* b, Letter letter, Key key) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(a);
    const unsigned char* q = reinterpret_cast<const unsigned char*>(b);
    for (;; ++p, ++q) {
        if (*p == *q) {
            if (*p == 0) return 0;
            continue;
        }
        if (!letter(*p) || !letter(*q)) return *p - *q;
        int kp = key(*p), kq = key(*q);
        if (kp != kq) return kp - kq;
    }
}

// The walk of the bounded compares: every byte is replaced by its key; stop
// at a NUL of the first string or at the first difference.
template <typename Key>
int key_walk(const char* a, const char* b, size_t length, Key key) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(a);
    const unsigned char* q = reinterpret_cast<const unsigned char*>(b);
    int diff = 0;
    for (size_t i = 0; i < length; ++i) {
        diff = key(p[i]) - key(q[i]);
        if (p[i] == 0 || diff != 0) break;
    }
    return diff;
}

int16_t member(const char* set, int ch) {
    unsigned char b = static_cast<unsigned char>(ch);
    if (b == 0) return 0;
    for (const char* s = set; *s; ++s)
        if (static_cast<unsigned char>(*s) == b) return b;
    return 0;
}

unsigned char partner(const char* from, const char* to, int ch) {
    unsigned char b = static_cast<unsigned char>(ch);
    for (size_t i = 0; b != 0 && from[i]; ++i)
        if (static_cast<unsigned char>(from[i]) == b) return static_cast<unsigned char>(to[i]);
    return b;
}

bool starts_with_ci(const char* code, const char* two) {
    return code != nullptr && code[0] != '\0' && __toupper(code[0]) == two[0] && code[1] != '\0' &&
           __toupper(code[1]) == two[1];
}

}  // namespace

// ---- compares ----

int stroemacmp(const char* a, const char* b, const char* language) {
    if (russian(language)) return byte_cmp(a, b);
    const BaseKeys& base = base_keys(language);
    return letter_walk(a, b, isoemalpha, [&base](unsigned char c) { return base.key[c]; });
}

int stroemaicmp(const char* a, const char* b, const char* language) {
    if (russian(language)) return strruoemicmp(a, b);
    const BaseKeys& base = base_keys(language);
    return letter_walk(a, b, isoemalpha,
                       [&base](unsigned char c) { return tooemupper(base.key[c]); });
}

int stroemancmp(const char* a, const char* b, size_t length, const char* language) {
    if (russian(language)) return byte_ncmp(a, b, length);
    const BaseKeys& base = base_keys(language);
    return key_walk(a, b, length, [&base](unsigned char c) { return base.key[c]; });
}

int stroemanicmp(const char* a, const char* b, size_t length, const char* language) {
    if (russian(language)) return strruoemnicmp(a, b, length);
    const BaseKeys& base = base_keys(language);
    return key_walk(a, b, length, [&base](unsigned char c) { return tooemupper(base.key[c]); });
}

int stroemicmp(const char* a, const char* b) {
    return letter_walk(a, b, isoemalpha, [](unsigned char c) { return tooemupper(c); });
}

// Upper-casing twice is what makes oe (0x9C -> 0x8C -> 0xD7) equal to
// i-circumflex and its capital here, unlike in stroemicmp.
int stroemnicmp(const char* a, const char* b, size_t length) {
    return key_walk(a, b, length, [](unsigned char c) { return tooemupper(tooemupper(c)); });
}

int strruoemicmp(const char* a, const char* b) {
    return letter_walk(a, b, isruoemalpha, [](unsigned char c) { return toruoemupper(c); });
}

int strruoemnicmp(const char* a, const char* b, size_t length) {
    return key_walk(a, b, length, [](unsigned char c) { return toruoemupper(toruoemupper(c)); });
}

// ---- letter sets ----

const char* GetEnVowel() { return kEnVowels; }
const char* GetEnConsonant() { return kEnConsonants; }
const char* GetDeVowel() { return kDeVowels; }
const char* GetDeConsonant() { return kEnConsonants; }
const char* GetRuVowel() { return kRuVowels; }
const char* GetRuConsonant() { return kRuConsonants; }

int16_t IsEnVowel(int ch) { return member(kEnVowels, ch); }
int16_t IsEnConsonant(int ch) { return member(kEnConsonants, ch); }
int16_t IsDeVowel(int ch) { return member(kDeVowels, ch); }
int16_t IsDeConsonant(int ch) { return member(kEnConsonants, ch); }
int16_t IsRuVowel(int ch) { return member(kRuVowels, ch); }
int16_t IsRuConsonant(int ch) { return member(kRuConsonants, ch); }
int16_t IsRuVoicedConsonant(int ch) { return member(kRuVoiced, ch); }
int16_t IsRuVoiceLessConsonant(int ch) { return member(kRuVoiceless, ch); }

unsigned char ToRuVoiceLessConsonant(int ch) { return partner(kRuVoiced, kRuVoiceless, ch); }
unsigned char ToRuVoicedConsonant(int ch) { return partner(kRuVoiceless, kRuVoiced, ch); }

// ---- language codes ----

const char* const language_codes[kLanguageCodeCount] = {"R",    "E",  "RU",   "EN",  "ENRU",
                                                        "RUEN", "DE", "DEEN", "ENDE"};

int16_t fw_locl_is_ru_language(const char* code) { return starts_with_ci(code, "RU"); }
int16_t fw_locl_is_en_language(const char* code) { return starts_with_ci(code, "EN"); }
int16_t fw_locl_is_de_language(const char* code) { return starts_with_ci(code, "DE"); }

const char* fw_locl_language(const char* code) {
    if (fw_locl_is_ru_language(code)) return language_codes[2];
    if (fw_locl_is_en_language(code)) return language_codes[3];
    if (fw_locl_is_de_language(code)) return language_codes[6];
    return nullptr;
}

char* InvertLanguages(char* direction) {
    if (direction == nullptr || direction[0] == '\0' || direction[1] == '\0' ||
        direction[2] == '\0')
        return direction;
    char swapped[5];
    size_t n = 0;
    for (size_t i = 2; i < 4 && direction[i]; ++i) swapped[n++] = direction[i];
    swapped[n++] = direction[0];
    swapped[n++] = direction[1];
    for (size_t i = 0; i < n; ++i) direction[i] = swapped[i];
    direction[n] = '\0';
    return direction;
}
