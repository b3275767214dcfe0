// Transcription of English words into Russian letters, romanisation of
// Russian text, keyboard-layout and look-alike exchanges.
//
// The tables are kept by hand; tests/text checks their sizes.
#include "text/translit.h"

#include <cstring>

#include "text/codepage.h"

// isvowel returns the 1-based position in this string, and the y rule indexes translit_ru_vowels
// with that position minus one, so both strings must keep the same order and length.
const char translit_en_vowels[] = "aeiouyAEIOUY";
// Parallel to translit_en_vowels.
const char translit_ru_vowels[] = "\xA0\xA5\xA8\xAE\xE3\xEB\x80\x85\x88\x8E\x93\x9B";
// Transcription of a..z: a Russian letter, or an ASCII capital when the
// letter has a rule of its own (xliterate_letter).
const char translit_letter_map[] =
    "A\xA1"
    "CDE\xE4G\xE5IJK\xAB\xAC\xADOP\xAARSTU\xA2WXY\xA7";
// The same keys of the Russian and the Latin layout, unshifted then shifted.
const char translit_ru_keyboard[] =
    "\xA9\xE6\xE3\xAA\xA5\xAD\xA3\xE8\xE9\xA7\xE5\xEA\xE4\xEB\xA2\xA0\xAF\xE0\xAE\xAB\xA4\xA6\xED"
    "\xEF\xE7\xE1\xAC\xA8\xE2\xEC\xA1\xEE\xF1\x89\x96\x93\x8A\x85\x8D\x83\x98\x99\x87\x95\x9A\x94"
    "\x9B\x82\x80\x8F\x90\x8E\x8B\x84\x86\x9D\x9F\x97\x91\x8C\x88\x92\x9C\x81\x9E\xF0";
// strlatcase_char and strruscase_char swap a byte for the one at the same position in the other
// layout string, so the two strings must stay the same length; a byte listed twice maps by its
// first place.
const char translit_lat_keyboard[] =
    "qwertyuiop[]asdfghjkl;'zxcvbnm,.`QWERTYUIOP{}ASDFGHJKL:\x22ZXCVBNM<>~";
// Letters that look alike, small then capital, parallel.
const char translit_cyr_look_alikes[] =
    "\xA0\xA2\xA5\xA8\xAA\xAC\xAE\xAF\xE0\xE1\xE3\xE5\x80\x82\x85\x88\x8A\x8C\x8D\x8E\x90\x91\x93"
    "\x95";
const char translit_lat_look_alikes[] = "abeukmonpcyxABEUKMHOPCYX";
// Romanisation, parallel; a small a..f in the target stands for a pair of
// letters (kDigraphs in translit.cpp).
const char translit_roman_source[] =
    "\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8D\x8E\x8F\x90\x91\x92\x93\x94\x95\x96"
    "\x97\x98\x99\x9A\x9B\x9C\x9D\x9E\x9F;{}<[>]@ ,.()+-:0123456789\x0A";
// strlatx_char finds a character's index in translit_roman_source and takes the byte at that index
// here; a small a..f selects kDigraphs[t - 'a'] instead.
const char translit_roman_target[] =
    "ABVGDEJZIJKLMNOPRSTUFHCedfJYJEcb,{}(())a ,.()+-:0123456789\x0A";

namespace {

// The pairs of letters that a small a..f of translit_roman_target stands for.
const char* const kDigraphs[] = {"::", "YA", "IU", "SH", "CH", "SC"};

// Russian letters of code page 866 used by the transcription rules.
#define RU_A "\xA0"
#define RU_B "\xA1"
#define RU_G "\xA3"
#define RU_D "\xA4"
#define RU_YE "\xA5"
#define RU_Z "\xA7"
#define RU_I "\xA8"
#define RU_J "\xA9"
#define RU_K "\xAA"
#define RU_L "\xAB"
#define RU_N "\xAD"
#define RU_O "\xAE"
#define RU_P "\xAF"
#define RU_R "\xE0"
#define RU_S "\xE1"
#define RU_T "\xE2"
#define RU_U "\xE3"
#define RU_F "\xE4"
#define RU_KH "\xE5"
#define RU_CH "\xE7"
#define RU_SOFT "\xEC"
#define RU_YU "\xEE"

// Gives the index of the first table byte equal to ch, compared unsigned, or -1. The scan stops at
// the table's NUL, so NUL itself is never found.
int position_in(const char* table, int ch) {
    unsigned char b = static_cast<unsigned char>(ch);
    for (int i = 0; table[i]; ++i)
        if (static_cast<unsigned char>(table[i]) == b) return i;
    return -1;
}

// Reads the word around one position without ever passing its NUL.
class Letters {
  public:
    // The word must stay alive while the object is used, and word[pos] must be a character of the
    // word rather than its NUL, since at(1) reads the next byte unchecked.
    Letters(const char* word, size_t pos) : w_(word), p_(pos) {}

    // The character at p + k (k > 0), or NUL once the word has ended.
    unsigned char at(size_t k) const {
        // Each byte from p + 1 to p + k - 1 is tested for NUL first. For example, at(3) on "ab" at
        // pos 0 passes 'b', meets the NUL at p + 2 and returns 0 without reading p + 3.
        for (size_t i = 1; i < k; ++i)
            if (w_[p_ + i] == '\0') return 0;
        return static_cast<unsigned char>(w_[p_ + k]);
    }
    unsigned char before() const { return p_ > 0 ? static_cast<unsigned char>(w_[p_ - 1]) : 0; }
    // The characters after the current one spell `text`; case counts only
    // when `any_case` is false.
    bool followed_by(const char* text, bool any_case) const {
        // The word's end reads as 0, which matches no character of text, so a word that is too
        // short never matches. The texts are given in small letters, so with any_case false only
        // small letters in the word match.
        for (size_t k = 0; text[k]; ++k) {
            unsigned char c = at(k + 1);
            if (any_case) c = __tolower(c);
            if (c != static_cast<unsigned char>(text[k])) return false;
        }
        return true;
    }
    // The characters from p + k on spell `text`, in any case.
    bool at_spells(size_t k, const char* text) const {
        for (size_t i = 0; text[i]; ++i)
            if (__tolower(at(k + i)) != static_cast<unsigned char>(text[i])) return false;
        return true;
    }

  private:
    const char* w_;
    size_t p_;
};

// isvowel counts NUL as a vowel (it returns 13), so vowel(0) is true. The end of a word therefore
// never makes ey_follows true, and the y rule tests x1 != 0 on its own.
bool vowel(int ch) { return isvowel(ch) != 0; }
bool end_or_space(int ch) { return ch == 0 || _isspace(ch); }
bool e_or_y(int ch) { return ch == 'e' || ch == 'E' || ch == 'y' || ch == 'Y'; }

struct Group {
    const char* text;
    int16_t consumed;
};

// The rule of one letter that the letter map marks with a capital.
Group letter_rule(unsigned char c, const Letters& l, size_t p, char* scratch) {
    // x1 is folded to small letters, while x2 and x3 keep their case. Each rule that tests x2 or
    // x3 therefore names both cases, and x2r folds its own.
    const unsigned char x1 = __tolower(l.at(1));
    const unsigned char x2 = l.at(2), x3 = l.at(3);
    const bool x2r = __tolower(x2) == 'r';
    // This is a consonant followed by e or y. In "make", at the a, x1 'k' is no vowel and x2 is
    // 'e', so the a gives RU_YE RU_J and consumes only itself.
    const bool ey_follows = !vowel(x1) && e_or_y(x2);
    switch (c) {
        case 'a':
            if (x1 == 'u' || x1 == 'w') return {RU_O, 2};
            if (x1 == 'i') return {x2 == 'r' || x2 == 'R' ? RU_YE RU_A : RU_YE RU_J, 2};
            if (x1 == 'l' && !vowel(x2)) {
                if (x2 == 'k' || x2 == 'K') return {RU_O RU_K, 2};
                if (x2 == 'l' || x2 == 'L') return {RU_O RU_L, 2};
                return {RU_A, 1};
            }
            if (x1 == 'y') return {RU_YE RU_J, 2};
            if (ey_follows) return {RU_YE RU_J, 1};
            if (l.followed_by("ble", true)) return {RU_YE RU_J RU_B, 2};
            return {RU_A, 1};
        case 'c':
            if (x1 == 'h') return {RU_CH, 2};
            if (x1 == 'e' || x1 == 'i' || x1 == 'y') return {RU_S, 1};
            if (l.followed_by("ion", true)) return {"ion", 4};
            if (l.followed_by("ial", true)) return {"ial", 4};
            if (p > 0 && l.followed_by("ian", false)) return {"ian", 4};
            if (l.followed_by("ious", false)) return {"ious", 5};
            return {RU_K, static_cast<int16_t>(x1 == 'k' ? 2 : 1)};
        case 'd':
            if (l.followed_by("ge", true)) return {"ge", 3};
            return {RU_D, 1};
        case 'e':
            if (x1 == 'u' || x1 == 'w') return {p == 0 ? "E" RU_YU : RU_SOFT RU_YU, 2};
            if (x1 == 'a' || x1 == 'e') return {x2r ? RU_I RU_A : RU_I, 2};
            if (x1 == 'i') return {x2r ? RU_YE RU_A : RU_YE RU_J, 2};
            if (x1 == 'y') return {RU_YE RU_J, 2};
            if (ey_follows) return {RU_I, 1};
            // A final e after a consonant, past the third letter, is dropped. In "store" at pos 4,
            // before() is 'r' and at(1) is NUL, so the group is empty and one letter is consumed.
            if (p > 2 && !vowel(l.before()) && end_or_space(l.at(1))) return {"", 1};
            if (p > 2 && (l.at(1) == 's' || l.at(1) == 'S') && end_or_space(x2)) return {RU_Z, 2};
            return {RU_YE, 1};
        case 'g':
            if (x1 == 'e' || x1 == 'i' || x1 == 'y') return {"ge", 2};
            if (x1 == 'h') return {"", 1};
            return {RU_G, 1};
        case 'i':
            if (ey_follows) return {RU_A RU_J, 1};
            if (l.followed_by("ld", true) || l.followed_by("nd", true)) return {RU_A RU_J, 1};
            return {RU_I, 1};
        case 'j':
            return {"ge", 1};
        case 'k':
            if (x1 == 'n') return {RU_N, 2};
            return {RU_K, 1};
        case 'o':
            if (x1 == 'o') return {x2r ? RU_U RU_A : RU_U, 2};
            if (x1 == 'a') return {x2r ? "o" : "o" RU_U, 2};
            if (x1 == 'e' || l.at_spells(2, "ld")) return {RU_O RU_U, 2};
            if (x1 == 'u') {
                if (l.at_spells(2, "ght")) return {"o", 1};
                return {x2r ? RU_A RU_A : RU_A RU_U, 2};
            }
            if (ey_follows) return {RU_O RU_U, 1};
            return {RU_O, 1};
        case 'p':
            if (x1 == 'h') return {RU_F, 2};
            return {RU_P, 1};
        case 'r':
            if (l.followed_by("ui", true)) return {RU_R "u", 3};
            return {RU_R, 1};
        case 's':
            if (x1 == 'h') return {"h", 2};
            if (l.followed_by("tion", true)) return {"tion", 5};
            if (l.followed_by("sion", true)) return {"sion", 5};
            if (l.followed_by("ion", false)) {
                // scratch belongs to xliterate_letter, which copies the group out while scratch is
                // still alive. Here it holds 'j' after a vowel, else 'h', followed by RU_N.
                scratch[0] = p > 0 && vowel(l.before()) ? 'j' : 'h';
                std::strcpy(scratch + 1, RU_N);
                return {scratch, 4};
            }
            return {RU_S, 1};
        case 't':
            if (x1 == 'h') {
                // At the start of a word, t h e followed by the end or a blank gives no text and
                // consumes all three letters, so the word "the" transcribes to an empty string.
                if (p == 0 && (x2 == 'e' || x2 == 'E') && end_or_space(x3)) return {"", 3};
                if (end_or_space(x2)) return {RU_T, 2};
                if (p > 0 && vowel(l.before()) && (x2 == 'e' || x2 == 'E')) return {RU_Z RU_YE, 3};
                return {RU_T, 2};
            }
            if (l.followed_by("ch", true)) return {"c", 3};
            if (l.followed_by("ion", false)) return {"ion", 4};
            return {RU_T, 1};
        case 'u':
            if (ey_follows) return {RU_SOFT RU_U, 1};
            return {RU_U, 1};
        case 'w':
            if (x1 == 'r') return {RU_R, 2};
            if (x1 == 'a') return {RU_U RU_O, 2};
            if (x1 == 'h') return {__tolower(x2) == 0xAE ? RU_KH : RU_U, 2};
            return {RU_U, 1};
        case 'x':
            if (l.followed_by("ion", true)) return {"ion", 4};
            if (l.followed_by("ious", true)) return {"ious", 5};
            return {"ks", 1};
        case 'y':
            // y before a vowel writes RU_J followed by the Russian counterpart at that vowel's
            // position in the parallel tables, and consumes both letters.
            if (x1 != 0 && vowel(x1)) {
                scratch[0] = RU_J[0];
                scratch[1] = translit_ru_vowels[isvowel(x1) - 1];
                scratch[2] = '\0';
                return {scratch, 2};
            }
            return {RU_I, 1};
        default:
            // Every capital of the letter map has a rule above.
            scratch[0] = static_cast<char>(c);
            scratch[1] = '\0';
            return {scratch, 1};
    }
}

}  // namespace

int16_t isvowel(int ch) {
    unsigned char b = static_cast<unsigned char>(ch);
    // The result is position + 1, so an absent character turns position_in's -1 into 0. NUL is
    // answered first because position_in can never find it.
    if (b == 0) return static_cast<int16_t>(std::strlen(translit_en_vowels) + 1);
    return static_cast<int16_t>(position_in(translit_en_vowels, b) + 1);
}

int16_t isrvowel(int ch) {
    unsigned char b = static_cast<unsigned char>(ch);
    if (b == 0) return 1;
    // Small letters are raised first, so a small vowel and its capital give the same answer.
    if (isruoemlower(b)) b = toruoemupper(b);
    return position_in(translit_ru_vowels, b) >= 0;
}

int16_t xliterate_letter(size_t pos, const char* word, int ch,
                         char (&text)[kXliterateLetterMax + 1]) {
    // text starts as the character itself, which is the answer for anything outside a..z. The
    // letter is folded to small so that a capital follows the same rule; xliterate restores the
    // case.
    unsigned char c = static_cast<unsigned char>(ch);
    text[0] = static_cast<char>(c);
    text[1] = '\0';
    c = __tolower(c);
    if (c < 'a' || c > 'z') return 1;
    unsigned char mapped = static_cast<unsigned char>(translit_letter_map[c - 'a']);
    text[0] = static_cast<char>(mapped);
    // A map byte that _isupper accepts marks a letter with a rule of its own. Any other byte is
    // the transcription itself, with one letter consumed.
    if (!_isupper(mapped)) return 1;

    char scratch[kXliterateLetterMax + 1];
    Group group = letter_rule(c, Letters(word, pos), pos, scratch);
    // The group's text may live in scratch, so it is copied into text before scratch goes out of
    // scope.
    std::strcpy(text, group.text);
    return group.consumed;
}

char* xliterate(char* out, const char* word, int16_t keep_case, size_t out_size) {
    if (out == nullptr || word == nullptr || *word == '\0' || out_size == 0) return out;
    size_t pos = 0, n = 0;
    while (word[pos]) {
        char text[kXliterateLetterMax + 1];
        int16_t consumed = xliterate_letter(pos, word, static_cast<unsigned char>(word[pos]), text);
        size_t len = std::strlen(text);
        // A group that does not fit ends the output, so a transcription is never cut inside a
        // group. With out_size 1, only the NUL is written.
        if (n + len > out_size - 1) break;
        // Only the group's first character is raised unless the next source letter is a capital
        // too. "Phone" keeps one capital, while in "PHONE" every character of each group is
        // raised.
        if (keep_case && _isupper(static_cast<unsigned char>(word[pos]))) {
            bool next_capital = _isupper(static_cast<unsigned char>(word[pos + 1])) != 0;
            for (size_t k = 0; k < len && (k == 0 || next_capital); ++k)
                text[k] = static_cast<char>(toruoemupper(static_cast<unsigned char>(text[k])));
        }
        std::memcpy(out + n, text, len);
        n += len;
        // A group never reaches past the word's NUL, but be sure of it.
        for (int16_t k = 0; k < consumed && word[pos]; ++k) ++pos;
    }
    out[n] = '\0';
    return out + n;
}

char* strlatx_char(int ch, char* dst) {
    unsigned char b = static_cast<unsigned char>(ch);
    // Letters that _isalpha accepts are copied unchanged; only other characters are looked up, and
    // NUL returns null before the lookup.
    if (_isalpha(b)) {
        dst[0] = static_cast<char>(b);
        dst[1] = '\0';
        return dst;
    }
    if (b == 0) return nullptr;
    if (isruoemlower(b)) b = toruoemupper(b);
    int i = position_in(translit_roman_source, b);
    if (i < 0) return nullptr;
    char t = translit_roman_target[i];
    // A small a..f in the target is never written as it stands; it selects a pair of letters from
    // kDigraphs, which is why dst needs room for two characters and a NUL.
    if (t >= 'a' && t <= 'f') {
        std::strcpy(dst, kDigraphs[t - 'a']);
    } else {
        dst[0] = t;
        dst[1] = '\0';
    }
    return dst;
}

char* strlatx(const char* src, char* out, size_t out_size) {
    if (out == nullptr || out_size == 0) return nullptr;
    size_t n = 0;
    for (; src != nullptr && *src; ++src) {
        char roman[3];
        // A character the table does not name (a mark of the writer's, yo, a
        // tab) is copied as it stands.
        if (strlatx_char(static_cast<unsigned char>(*src), roman) == nullptr) {
            roman[0] = *src;
            roman[1] = '\0';
        }
        size_t len = std::strlen(roman);
        if (n + len > out_size - 1) break;
        std::memcpy(out + n, roman, len);
        n += len;
    }
    out[n] = '\0';
    return out + n;
}

namespace {
unsigned char swap_by_table(const char* from, const char* to, int ch) {
    unsigned char b = static_cast<unsigned char>(ch);
    // NUL maps to NUL, so swap_until's end never moves. A byte missing from `from` comes back
    // unchanged, so text outside the tables survives.
    if (b == 0) return 0;
    int i = position_in(from, b);
    return i < 0 ? b : static_cast<unsigned char>(to[i]);
}

template <unsigned char (*F)(int)>
char* swap_until(char* text, int stop) {
    if (text == nullptr) return nullptr;
    unsigned char s = static_cast<unsigned char>(stop);
    for (; *text; ++text) {
        if (s != 0 && static_cast<unsigned char>(*text) == s) break;
        *text = static_cast<char>(F(static_cast<unsigned char>(*text)));
    }
    return text;
}
}  // namespace

unsigned char strlatcase_char(int ch) {
    return swap_by_table(translit_ru_keyboard, translit_lat_keyboard, ch);
}
unsigned char strruscase_char(int ch) {
    return swap_by_table(translit_lat_keyboard, translit_ru_keyboard, ch);
}
unsigned char strlat_char(int ch) {
    return swap_by_table(translit_cyr_look_alikes, translit_lat_look_alikes, ch);
}
unsigned char strrus_char(int ch) {
    return swap_by_table(translit_lat_look_alikes, translit_cyr_look_alikes, ch);
}

char* strlatcase(char* text) { return swap_until<strlatcase_char>(text, 0); }
char* strruscase(char* text) { return swap_until<strruscase_char>(text, 0); }
char* strlat(char* text, int stop) { return swap_until<strlat_char>(text, stop); }
char* strrus(char* text, int stop) { return swap_until<strrus_char>(text, stop); }
