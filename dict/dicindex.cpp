// Letter positions and the cell arithmetic of the prefix index.  The index
// layout and the section order are described in dict/dicfile.cpp.
#include <cstring>

#include "dict/dicfile.h"
#include "text/codepage.h"

namespace {

// Maps the first two or three letters of a headword to cells of a prefix index, then reads, writes
// and measures those cells. A word's bytes become letters through dic_word_letters, and
// dic_letter_positions with Index0 turns them into positions 0..n, where n (the alphabet size)
// means no letter. Positions become a cell number a*(n+1)+b, or (a*(n+1)+b)*(n+1)+c at depth 3.
// GetDataX* read the file index and the *Mem functions the in-memory one, both through the same
// bounds-checked cell numbers. ArtLenX derives a block's length from the next larger offset in
// index order, and PrintAllOffsets dumps the table in that same order.
bool known_alphabet(int n) { return n == 26 || n == 32 || n == 43; }

// Separators and digits: a word's letters for the index stop at them.
bool is_separator(int ch) { return fw_dict_is_valid_char(ch) != 0; }

// Whether a byte may stand in a searched word, by the first character of
// the dictionary's language.
bool acceptable(const char* language, int ch) {
    // Only the low byte counts, so a sign-extended char gives the same answer as its unsigned
    // value.
    ch &= 0xFF;
    // A null language takes the default branch, which accepts every byte, while 'E' allows only
    // ASCII a to z.
    switch (language ? language[0] : 0) {
        case 'E':
            return ch >= 'a' && ch <= 'z';
        case 'R':
            return isruoemlower(ch) != 0;
        case 'F':
        case 'D':
            return isoemlower(ch) != 0;
        default:
            return true;
    }
}

// Returns -1 for a missing table or a cell outside [0, count), the same value OffsetX and
// print_cell treat as an empty cell.
int32_t cell_or_none(const int32_t* cells, int32_t count, int32_t n) {
    if (cells == nullptr || n < 0 || n >= count) return -1;
    return cells[n];
}

// Cell number of (a, b) or (a, b, c) for this handle's layout, or -1 when
// a letter is out of range or the cell lies beyond the handle's index.
int32_t cell_number2(const DicFile* h, int a, int b) {
    const int n = h->alphabet;
    // The first letter must be real (0..n-1), while the second may be n, the no-letter slot; for n
    // = 26, (2, 26) gives 2*27+26 = 80.
    if (!known_alphabet(n) || a < 0 || a >= n || b < 0 || b > n) return -1;
    const int32_t cell = a * (n + 1) + b;
    // With valid letters the largest two-letter cell, (n-1)*(n+1)+n, is one below n*(n+1), so this
    // check never rejects in either layout.
    return cell < dic_index_cells(n, h->depth) ? cell : -1;
}

int32_t cell_number3(const DicFile* h, int a, int b, int c) {
    const int n = h->alphabet;
    if (!known_alphabet(n) || a < 0 || a >= n || b < 0 || b > n || c < 0 || c > n) return -1;
    // For n = 26, 'cat' has positions (2, 0, 19) and cell (2*27+0)*27+19 = 1477.
    const int32_t cell = (a * (n + 1) + b) * (n + 1) + c;
    // In a depth-2 handle only cells below n*(n+1) pass, so a three-letter number is accepted
    // there only when a is 0 and b is below n.
    return cell < dic_index_cells(n, h->depth) ? cell : -1;
}

}  // namespace

int32_t dic_index_cells(int alphabet, int depth) {
    // An unknown alphabet has no index, so it gets 0 cells.
    if (!known_alphabet(alphabet)) return 0;
    const int32_t n = alphabet;
    // Each slot after the first has n+1 values, one for no letter: n = 26 gives 26*27 = 702 cells
    // at depth 2 and 26*27*27 = 18954 at depth 3; any depth other than 3 uses the two-letter
    // layout.
    return depth == 3 ? n * (n + 1) * (n + 1) : n * (n + 1);
}

int16_t fw_dict_is_valid_char1(int ch) {
    ch &= 0xFF;
    return ch >= '0' && ch <= '9';
}

namespace {

// Digits and the separators that end the letters of a headword, by byte.
struct SeparatorTable {
    bool is[256] = {};
    // Being constexpr, the table is built at compile time; it marks the digits and the listed
    // punctuation, and every other byte stays false.
    constexpr SeparatorTable() {
        for (int c = '0'; c <= '9'; ++c) is[c] = true;
        for (const char* p = ".-/& ~():[]\"%$#@+=;<>,'"; *p != '\0'; ++p)
            is[static_cast<unsigned char>(*p)] = true;
    }
};
constexpr SeparatorTable kSeparators;

}  // namespace

// True for a digit or one of the listed separators and false for every other byte; only the low
// byte is used as the table index.
int16_t fw_dict_is_valid_char(int ch) { return kSeparators.is[ch & 0xFF]; }

int16_t fw_dict_is_valid_en_word_begin(const char* text) {
    if (text == nullptr) return 0;
    return isoemalpha(text[0]) || fw_dict_is_valid_char1(text[0]);
}

int16_t fw_dict_is_valid_ru_word_begin(const char* text) {
    if (text == nullptr) return 0;
    return isruoemalpha(text[0]) || fw_dict_is_valid_char1(text[0]);
}

int Index0(int ch, const char* /*language*/, int alphabet) {
    ch &= 0xFF;
    int pos;
    // Alphabet 32 uses the Russian code-page order, 26 plain ASCII a..z, and any other value the
    // Latin code-page order; the language argument is not consulted.
    if (alphabet == 32) {
        if (ch == 0xF1) ch = 0xA5;  // yo shares the cells of ye
        pos = ru_oem_abc_index(ch);
    } else if (alphabet == 26) {
        pos = ch - 'a';
    } else {
        pos = lat_oem_abc_index(ch);
    }
    // A byte without a position, such as 'A' in the 26-letter case where 'A' - 'a' is negative,
    // maps to alphabet, the no-letter slot, so callers test pos >= alphabet.
    return (pos < 0 || pos >= alphabet) ? alphabet : pos;
}

int Index1(int ch, const char* language, int alphabet) {
    ch &= 0xFF;
    // NUL, '*' and the separators end the indexed letters and map straight to the no-letter slot
    // before Index0 is asked.
    if (ch == 0 || ch == '*' || is_separator(ch)) return alphabet;
    return Index0(ch, language, alphabet);
}

int16_t IsValidLetterForIndex1(int ch) {
    ch &= 0xFF;
    return !(ch == '*' || is_separator(ch));
}

int16_t IsValidWordBegin(const char* text) {
    if (text == nullptr) return 0;
    const auto letter = [](int ch) {
        return isoemlower(ch) || isruoemlower(ch) || fw_dict_is_valid_char1(ch);
    };
    // The first byte must be a lowercase code-page letter or a digit; the second may also be a
    // separator or '*'.
    if (!letter(text[0])) return 0;
    const int second = text[1] & 0xFF;
    return letter(second) || is_separator(second) || second == '*';
}

int dic_word_letters(const char* language, int alphabet, int depth, const char* word,
                     unsigned char letters[3]) {
    // A slot left at 0 means no letter there; dic_letter_positions turns it into position n.
    letters[0] = letters[1] = letters[2] = 0;
    if (word == nullptr || word[0] == 0) return 0;
    const auto u = [&](int i) { return static_cast<unsigned char>(word[i]); };
    // A letter must be acceptable to the language and have a cell in the
    // alphabet; anything else makes the word impossible to look up.
    const auto letter = [&](unsigned char ch) {
        return acceptable(language, ch) && Index0(ch, language, alphabet) < alphabet;
    };

    const unsigned char b0 = u(0);
    // A leading digit gets no first letter, and OffsetX then looks for the first group that has
    // single-letter entries.
    if (fw_dict_is_valid_char1(b0)) {
        letters[0] = 0;
    } else if (letter(b0)) {
        letters[0] = b0;
    } else {
        return 0;
    }

    const unsigned char b1 = u(1);
    // When the word ends after one letter, is cut by '*', or reaches a separator, the second slot
    // stays empty.
    if (b1 == 0 || b1 == '*' || is_separator(b1)) {
        letters[1] = 0;
    } else if (letter(b1)) {
        letters[1] = b1;
    } else {
        return 0;
    }

    // A third letter is taken only at depth 3 and after a non-NUL second byte; 'a-b' leaves
    // letters[1] at 0 yet stores 'b', which dic_letter_positions then ignores because the second
    // slot is empty.
    if (depth == 3 && b1 != 0) {
        const unsigned char b2 = u(2);
        if (b2 != 0 && b1 != '*' && b2 != '*' && !is_separator(b2)) {
            if (!letter(b2)) return 0;
            letters[2] = b2;
        }
    }
    // 1 means letters holds a lookup key; 0, also returned for a null or empty word, means the
    // word cannot be in the index.
    return 1;
}

void dic_letter_positions(int alphabet, int depth, const unsigned char letters[3], int* first,
                          int* second, int* third) {
    const int n = alphabet;
    *first = letters[0] == 0 ? n : Index0(letters[0], nullptr, n);
    *second = letters[1] == 0 ? n : Index0(letters[1], nullptr, n);
    // The third position is n whenever the second letter is missing or the third byte is a
    // separator, so a cell never gets a third letter without a second.
    if (depth == 3) {
        *third = (letters[1] == 0 || letters[2] == 0 || is_separator(letters[2]))
                     ? n
                     : Index0(letters[2], nullptr, n);
    } else {
        *third = n;
    }
}

int32_t GetDataX2(const DicFile* h, int a, int b) {
    if (h == nullptr) return -1;
    // The count passed is this handle's own cell total, so any number cell_number2 accepts passes
    // cell_or_none; a null index still yields -1.
    return cell_or_none(h->index, dic_index_cells(h->alphabet, h->depth), cell_number2(h, a, b));
}

int32_t GetDataX3(const DicFile* h, int a, int b, int c) {
    if (h == nullptr) return -1;
    return cell_or_none(h->index, dic_index_cells(h->alphabet, h->depth), cell_number3(h, a, b, c));
}

int32_t GetDataXFile(const DicFile* h, int a, int b, int c) {
    if (h == nullptr) return -1;
    // The handle's depth picks the layout, and in two-letter mode c is ignored.
    return h->depth == 3 ? GetDataX3(h, a, b, c) : GetDataX2(h, a, b);
}

void SetDataX2Mem(DicFile* h, int a, int b, int32_t value) {
    // Writes go to mem_index, never to index; a null table or an out-of-range letter drops the
    // write silently.
    if (h == nullptr || h->mem_index == nullptr) return;
    const int32_t cell = cell_number2(h, a, b);
    if (cell >= 0) h->mem_index[cell] = value;
}

void SetDataX3Mem(DicFile* h, int a, int b, int c, int32_t value) {
    if (h == nullptr || h->mem_index == nullptr) return;
    const int32_t cell = cell_number3(h, a, b, c);
    if (cell >= 0) h->mem_index[cell] = value;
}

void SetDataXMem(DicFile* h, int a, int b, int c, int32_t value) {
    if (h == nullptr) return;
    if (h->depth == 3) {
        SetDataX3Mem(h, a, b, c, value);
    } else {
        SetDataX2Mem(h, a, b, value);
    }
}

int32_t GetDataX2Mem(const DicFile* h, int a, int b) {
    // Unlike the file getters, a missing table or a bad cell reads as 0, not -1.
    if (h == nullptr || h->mem_index == nullptr) return 0;
    const int32_t cell = cell_number2(h, a, b);
    return cell >= 0 ? h->mem_index[cell] : 0;
}

int32_t GetDataX3Mem(const DicFile* h, int a, int b, int c) {
    if (h == nullptr || h->mem_index == nullptr) return 0;
    const int32_t cell = cell_number3(h, a, b, c);
    return cell >= 0 ? h->mem_index[cell] : 0;
}

int32_t GetDataXMem(const DicFile* h, int a, int b, int c) {
    if (h == nullptr) return 0;
    return h->depth == 3 ? GetDataX3Mem(h, a, b, c) : GetDataX2Mem(h, a, b);
}

int32_t OffsetX(const DicFile* h, const unsigned char letters[3], int* first, int* second,
                int* third) {
    if (h == nullptr || !known_alphabet(h->alphabet)) return -1;
    const int n = h->alphabet;
    int a, b, c;
    dic_letter_positions(n, h->depth, letters, &a, &b, &c);
    if (a == n) {
        // A word that begins with a digit lives in the first group that has
        // entries without a second letter.
        int i = 0;
        while (i < n && GetDataXFile(h, i, n, n) == -1) ++i;
        // No first letter has entries without a second letter, so a digit-led word has nowhere to
        // go.
        if (i == n) return -1;
        a = i;
    }
    // Each output pointer may be null, and positions are stored whether or not the cell holds an
    // offset.
    if (first) *first = a;
    if (second) *second = b;
    if (third) *third = c;
    return GetDataXFile(h, a, b, c);
}

int32_t ArtLenX(const DicFile* h, int a, int b, int c, int32_t start) {
    if (h == nullptr || !known_alphabet(h->alphabet)) return 0;
    const int n = h->alphabet;
    // c may be -1, which asks for the whole two-letter group at depth 3; start is the offset of
    // the block being measured.
    if (a < 0 || a > n || b < 0 || b > n || c < -1 || c > n) return 0;
    // When no later cell holds a larger offset, the block runs to index_offset.
    int64_t end = h->index_offset;
    const auto ends_here = [&](int32_t v) {
        // Only a larger offset ends the block, so the starting cell itself (value equal to start)
        // and empty cells (-1) are passed over.
        if (v != -1 && v > start) {
            end = v;
            return true;
        }
        return false;
    };

    if (h->depth == 3) {
        if (c == -1) {
            // The whole group (a, b): scan from the group that follows it.
            c = n;
            // The group after (a, b) is (a, b+1, n), or the next first letter when b is the last
            // letter or n; for n = 26, (3, 25, -1) resumes at (4, 26, 26).
            if (b == n || b + 1 == n) {
                b = n;
                a = a + 1;
            } else {
                b = b + 1;
            }
        } else if (b == n && c == n) {
            // A one-letter cell spans all its sub-cells, so scanning resumes at the next first
            // letter.
            a = (a == n) ? 1 : a + 1;
        }
        // Cells are visited in index order: (a,n,n), then for each b the cell (a,b,n) followed by
        // (a,b,0..n-1). Resetting b and c to 0 only after slot n is checked keeps this order
        // across groups, and reading a cell twice cannot change the result.
        for (; a < n; ++a) {
            if (ends_here(GetDataX3(h, a, b, c))) goto done;
            if (b == n) b = 0;
            for (; b < n; ++b) {
                if (ends_here(GetDataX3(h, a, b, c))) goto done;
                if (c == n) c = 0;
                for (; c < n; ++c) {
                    if (ends_here(GetDataX3(h, a, b, c))) goto done;
                }
            }
        }
    } else {
        for (; a < n; ++a) {
            if (ends_here(GetDataX2(h, a, b))) goto done;
            if (b == n) b = 0;
            for (; b < n; ++b) {
                if (ends_here(GetDataX2(h, a, b))) goto done;
            }
        }
    }
done:
    // Example: start 1000 with a next larger offset of 1500 gives 500; an end at or below start
    // gives 0, and lengths above INT32_MAX are clamped.
    const int64_t length = end - static_cast<int64_t>(start);
    if (length <= 0) return 0;
    return length > INT32_MAX ? INT32_MAX : static_cast<int32_t>(length);
}

int32_t LetterOffsetX(const DicFile* h, int ch) {
    if (h == nullptr || h->letters == nullptr) return -1;
    const int pos = Index0(ch, h->language, h->alphabet);
    if (pos >= h->alphabet) return -1;
    // letters holds an (offset, count) pair per letter position, and this returns the offset.
    return h->letters[2 * pos];
}

int32_t LetterNumberX(const DicFile* h, int ch) {
    if (h == nullptr) return -1;
    // NUL asks for the whole dictionary, so the total entry count is returned instead of one
    // letter's count.
    if ((ch & 0xFF) == 0) return h->entries;
    if (h->letters == nullptr) return -1;
    const int pos = Index0(ch, h->language, h->alphabet);
    if (pos >= h->alphabet) return -1;
    return h->letters[2 * pos + 1];
}

namespace {

char letter_at(int alphabet, int pos) {
    // Out-of-range positions, including n, the no-letter slot, print as a space.
    if (pos < 0 || pos >= alphabet) return ' ';
    if (alphabet == 32) return static_cast<char>(ru_oem_index_abc(pos));
    if (alphabet == 43) return static_cast<char>(lat_oem_index_abc(pos));
    return static_cast<char>('a' + pos);
}

void print_cell(const DicFile* h, FILE* out, int a, int b, int c) {
    const int32_t v = GetDataXFile(h, a, b, c);
    // Empty cells are not printed.
    if (v == -1) return;
    const int n = h->alphabet;
    // Each line holds the offset, the cell's letters with blanks for empty slots, and the block
    // length from ArtLenX.
    std::fprintf(out, "*%-7ld '%c%c%c' %-7ld\n", static_cast<long>(v), letter_at(n, a),
                 letter_at(n, b), letter_at(n, h->depth == 3 ? c : n),
                 static_cast<long>(ArtLenX(h, a, b, c, v)));
}

}  // namespace

int PrintAllOffsets(const DicFile* h, int flag, FILE* file) {
    if (h == nullptr) return 0;
    // A nonzero flag sends output to stdout even when a file is given.
    FILE* out = (file == nullptr || flag != 0) ? stdout : file;
    const int n = h->alphabet;
    // An unknown alphabet prints nothing and returns the alphabet value unchanged.
    if (!known_alphabet(n)) return n;
    if (h->letters != nullptr) {
        for (int a = 0; a < n; ++a) {
            // A letter whose offset is -1 has no entries and is skipped.
            if (h->letters[2 * a] == -1) continue;
            std::fprintf(out, "OffsetLetter %c %-7ld  N %-7ld\n", letter_at(n, a),
                         static_cast<long>(h->letters[2 * a]),
                         static_cast<long>(h->letters[2 * a + 1]));
        }
    }
    // Cells are printed in the same order that ArtLenX scans them.
    for (int a = 0; a < n; ++a) {
        if (h->depth == 3) {
            print_cell(h, out, a, n, n);
            for (int b = 0; b < n; ++b) {
                print_cell(h, out, a, b, n);
                for (int c = 0; c < n; ++c) print_cell(h, out, a, b, c);
            }
        } else {
            print_cell(h, out, a, n, n);
            for (int b = 0; b < n; ++b) print_cell(h, out, a, b, n);
        }
    }
    return n;
}
