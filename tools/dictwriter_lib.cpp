// The dictionary writer's core.  It places every entry by the same letter
// rules that a search uses (dic_word_letters, dic_letter_positions), so
// that whatever it writes is found again.
#include "tools/dictwriter_lib.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "dict/dicfile.h"

namespace {

// One accepted entry line with the index cell its headword letters give and that cell's place in
// the body order.
struct Entry {
    std::string line;  // "headword*data" without the line feed
    int a, b, c;       // cell; a = alphabet size for a headword that starts with a digit
    int64_t rank;      // position of the cell in section order
};

// The body order of cells: within a first letter, the slot without a second letter comes first,
// then each second letter with its "no third letter" slot first. Example, n = 26, depth 3: group =
// 1 + 26·27 = 703; a=1, b=n gives 703; a=1, b=0, c=n gives 704; a=1, b=0, c=0 gives 705.
int64_t section_rank(int n, int depth, int a, int b, int c) {
    if (depth == 3) {
        const int64_t group = 1 + static_cast<int64_t>(n) * (n + 1);
        if (b == n) return a * group;
        return a * group + 1 + static_cast<int64_t>(b) * (n + 1) + (c == n ? 0 : c + 1);
    }
    return static_cast<int64_t>(a) * (n + 1) + (b == n ? 0 : b + 1);
}

// The cell's position in the index table, where n stands for a missing letter and so sorts last.
// For example, n = 26, depth 3, a=1, b=0, c=0 gives 27·27 = 729. This is not the same order as
// section_rank.
int32_t cell_number(int n, int depth, int a, int b, int c) {
    return depth == 3 ? (a * (n + 1) + b) * (n + 1) + c : a * (n + 1) + b;
}

// The field is zero-filled and then gets at most size bytes, so a text that fills it has no NUL.
void put_text(unsigned char* dest, size_t size, const std::string& text) {
    std::memset(dest, 0, size);
    std::memcpy(dest, text.data(), std::min(size, text.size()));
}

}  // namespace

bool dictwriter_build(const std::vector<std::string>& lines, const DictWriterOptions& options,
                      std::vector<unsigned char>* image, std::string* error) {
    const auto fail = [&](const std::string& message) {
        if (error) *error = message;
        return false;
    };
    const int n = options.alphabet;
    // Any depth other than 3 is built as depth 2.
    const int depth = options.depth == 3 ? 3 : 2;
    if (dic_index_cells(n, depth) == 0) return fail("alphabet size must be 26, 32 or 43");
    if (options.language.empty() || options.language.size() > 4)
        return fail("language code must have 1 to 4 characters");

    std::vector<Entry> entries;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::string where = "line " + std::to_string(i + 1) + ": ";
        // Each entry is preceded by '\n' in the body, so a line feed inside one would split it in
        // two.
        if (line.find('\n') != std::string::npos) return fail(where + "line feed inside an entry");
        const size_t star = line.find('*');
        if (star == std::string::npos) return fail(where + "no '*' after the headword");
        if (star == 0) return fail(where + "empty headword");
        const std::string headword = line.substr(0, star);
        if (options.check_lengths) {
            if (headword.size() > static_cast<size_t>(kDicMaxWord))
                return fail(where + "headword longer than " + std::to_string(kDicMaxWord));
            // The line feed before the line and the line must fit one block.
            if (line.size() + 1 > static_cast<size_t>(kDicBlockSize))
                return fail(where + "entry too long for one read block");
        }
        unsigned char letters[3];
        if (!dic_word_letters(options.language.c_str(), n, depth, headword.c_str(), letters))
            return fail(where + "headword cannot be looked up in this language and alphabet");
        Entry e{line, 0, 0, 0, 0};
        dic_letter_positions(n, depth, letters, &e.a, &e.b, &e.c);
        entries.push_back(e);
    }

    // Headwords that start with a digit are searched in the first group that
    // has entries without a second letter; without such a group they make one
    // at the first letter, which only works for those without letters after
    // the digit.
    int digit_group = n;
    // The smallest first letter that has an entry without a second letter.
    for (const Entry& e : entries) {
        if (e.a < n && e.b == n) digit_group = std::min(digit_group, e.a);
    }
    bool has_digit_words = false;
    for (const Entry& e : entries) {
        if (e.a == n && e.b == n) has_digit_words = true;
    }
    // With no such group, digit headwords without a second letter form a group at letter 0.
    if (digit_group == n && has_digit_words) digit_group = 0;
    for (Entry& e : entries) {
        if (e.a != n) continue;
        if (digit_group == n)
            return fail("entry \"" + e.line +
                        "\": a headword that starts with a digit needs an entry without a "
                        "second letter");
        // Only the first letter is moved; b and c stay as dic_letter_positions set them.
        e.a = digit_group;
    }

    for (Entry& e : entries) e.rank = section_rank(n, depth, e.a, e.b, e.c);
    // Entries of one cell end up next to each other, because rank is distinct per cell. Ties fall
    // back to the whole line, and the sort is stable, so identical lines keep their input order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& x, const Entry& y) {
        if (x.rank != y.rank) return x.rank < y.rank;
        // A headword's own entries come before the entries of longer
        // headwords that begin with it ("in*" before "in front*"): the
        // combination look-up reads on from the exact entry.
        const std::string_view hx = std::string_view(x.line).substr(0, x.line.find('*'));
        const std::string_view hy = std::string_view(y.line).substr(0, y.line.find('*'));
        if (hx != hy) return hx < hy;
        return x.line < y.line;
    });

    const int32_t cells = dic_index_cells(n, depth);
    // -1 marks a cell without entries.
    std::vector<int32_t> index(static_cast<size_t>(cells), -1);
    std::vector<int32_t> letter_offset(static_cast<size_t>(n), -1);
    std::vector<int32_t> letter_count(static_cast<size_t>(n), 0);

    std::vector<unsigned char> body;
    int64_t previous_rank = -1;
    for (const Entry& e : entries) {
        // The offset, from the file's start, of the '\n' written before this entry.
        const int64_t offset = kDicHeaderSize + static_cast<int64_t>(body.size());
        if (offset > INT32_MAX - 1) return fail("dictionary too large");
        // Only a cell's first entry is indexed; the sort keeps the rest of that cell right after
        // it.
        if (e.rank != previous_rank) {
            index[static_cast<size_t>(cell_number(n, depth, e.a, e.b, e.c))] =
                static_cast<int32_t>(offset);
            previous_rank = e.rank;
        }
        // The letter table gets the first entry and the entry count for each first letter (after
        // the digit regrouping).
        if (letter_offset[static_cast<size_t>(e.a)] == -1)
            letter_offset[static_cast<size_t>(e.a)] = static_cast<int32_t>(offset);
        ++letter_count[static_cast<size_t>(e.a)];
        body.push_back('\n');
        body.insert(body.end(), e.line.begin(), e.line.end());
    }

    const int64_t index_offset = kDicHeaderSize + static_cast<int64_t>(body.size());
    const bool letter_table = options.version > kDicVersion;
    // Header, then body, then 4 bytes per index cell, then 8 bytes per letter when the letter
    // table is written.
    const int64_t total =
        index_offset + static_cast<int64_t>(cells) * 4 + (letter_table ? n * 8 : 0);
    if (total > INT32_MAX) return fail("dictionary too large");

    std::vector<unsigned char>& out = *image;
    // The image is zero-filled, so every header byte not set below stays 0.
    out.assign(static_cast<size_t>(total), 0);
    unsigned char* h = out.data();
    std::memcpy(h + dichdr::kSignature, kDicSignature, kDicSignatureSize);
    put_text(h + dichdr::kShortName, dichdr::kShortNameSize, options.short_name);
    put_text(h + dichdr::kLanguage, 4, options.language);
    h[dichdr::kKind] = static_cast<unsigned char>(options.kind);
    put_text(h + dichdr::kDescription, dichdr::kDescriptionSize, options.description);
    h[dichdr::kProperty] = options.property;
    dic_put_u16(h + dichdr::kVersion, options.version);
    dic_put_u16(h + dichdr::kDepth, static_cast<uint16_t>(depth));
    dic_put_u16(h + dichdr::kAlphabet, static_cast<uint16_t>(n));
    dic_put_i32(h + dichdr::kIndexOffset, static_cast<int32_t>(index_offset));
    dic_put_i32(h + dichdr::kBodyOffset, kDicHeaderSize);
    dic_put_i32(h + dichdr::kMinSize, static_cast<int32_t>(total));
    dic_put_i32(h + dichdr::kStoredTime, options.stored_time);
    dic_put_i32(h + dichdr::kEntries, static_cast<int32_t>(entries.size()));
    // The checksum is computed from h after every other header field is in place, so it must stay
    // the last header write.
    dic_put_u16(h + dichdr::kChecksum, fw_dict_set_csd(h));

    std::copy(body.begin(), body.end(), out.begin() + kDicHeaderSize);
    unsigned char* p = h + index_offset;
    // Index entries are written in cell-number order, 4 bytes each.
    for (int32_t v : index) {
        dic_put_i32(p, v);
        p += 4;
    }
    if (letter_table) {
        // Each first letter gets a pair: its offset, then its count.
        for (int a = 0; a < n; ++a) {
            dic_put_i32(p, letter_offset[static_cast<size_t>(a)]);
            dic_put_i32(p + 4, letter_count[static_cast<size_t>(a)]);
            p += 8;
        }
    }
    return true;
}

bool dictwriter_write_file(const std::vector<std::string>& lines, const DictWriterOptions& options,
                           const std::string& path, std::string* error) {
    std::vector<unsigned char> image;
    if (!dictwriter_build(lines, options, &image, error)) return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        if (error) *error = "cannot create " + path;
        return false;
    }
    const bool ok = std::fwrite(image.data(), 1, image.size(), f) == image.size();
    // The fclose result is checked as well, since buffered data may only fail to reach the file
    // when the stream is closed.
    if (std::fclose(f) != 0 || !ok) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}
