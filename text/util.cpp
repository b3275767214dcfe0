// Listing header, console boxes, numbers, file names and string helpers.
#include "text/util.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/platform.h"
#include "text/codepage.h"

namespace {

bool is_blank(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool is_hex(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool is_path_sep(char c) { return c == '/' || c == '\\' || c == ':'; }

// Copies at most n characters of src (and never more than size - 1) into
// dst and ends it with NUL.
void copy_cut(char* dst, size_t size, const char* src, size_t n) {
    if (dst == nullptr || size == 0) return;
    if (n > size - 1) n = size - 1;
    std::memcpy(dst, src, n);
    dst[n] = '\0';
}

// Writes the upper-cased name[.ext] of a path into line from column `col`,
// never past column `limit`; returns the column after it.
size_t put_header_name(char* line, size_t col, size_t limit, const char* path) {
    char name[kPathMax], ext[kPathMax];
    split_path(path, nullptr, name, ext);
    const char* p = name;
    if (*p == '\\' || *p == '/') ++p;
    auto put = [&](char c) {
        if (col < limit) line[col++] = static_cast<char>(__toupper(static_cast<unsigned char>(c)));
    };
    for (; *p; ++p) put(*p);
    if (ext[0]) {
        put('.');
        for (const char* e = ext; *e; ++e) put(*e);
    }
    return col;
}

// Shared body of the two number conversions: the value as the C library
// reads it (blanks, a sign, "0x" after '$', then the digits of the base),
// within 32 bits, after the digit checks.  Every digit counts, however many
// leading zeros come before the others; a number beyond 32 bits saturates.
long long convert_any(const char* text) {
    if (text == nullptr) return 0;
    const bool hex = text[0] == '$';
    const char* digits = hex ? text + 1 : text;
    for (const char* p = digits; *p && !is_blank(static_cast<unsigned char>(*p)); ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        bool ok = hex ? is_hex(c) : (c >= '0' && c <= '9');
        if (!ok) {
            char msg[64];
            std::snprintf(
                msg, sizeof msg,
                hex ? "Error: Invalid hexadecimal digit %c." : "Error: Invalid decimal digit %c.",
                *p);
            msg_box(msg);
        }
    }
    const char* p = digits;
    while (is_blank(static_cast<unsigned char>(*p))) ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    const auto digit = [hex](unsigned char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (hex && is_hex(c)) return (c | 0x20) - 'a' + 10;
        return -1;
    };
    if (hex && p[0] == '0' && (p[1] | 0x20) == 'x' && digit(static_cast<unsigned char>(p[2])) >= 0)
        p += 2;
    // Past 32 bits the value only saturates: it is held at a bound beyond
    // them, so that no count of digits overflows it.
    constexpr long long kBeyond = 1LL << 40;
    long long v = 0;
    for (int d; (d = digit(static_cast<unsigned char>(*p))) >= 0; ++p)
        v = v >= kBeyond ? kBeyond : v * (hex ? 16 : 10) + d;
    if (negative) v = -v;
    // A hexadecimal number is the same number as its decimal writing: it
    // saturates alike and never wraps round ($100000002 is not 2, $FFFFFFFF
    // not -1).
    if (v > INT32_MAX) v = INT32_MAX;
    if (v < INT32_MIN) v = INT32_MIN;
    return v;
}

int16_t read_answer() {
    int key = fwplat::getch_noecho();
    if (key == 0 || key == 224) {
        fwplat::getch_noecho();  // the scan code of an extended key
        return kBoxNo;
    }
    if (key == 'Y' || key == 'y') return kBoxYes;
    if (key == 'C' || key == 'c') return kBoxCancel;
    return kBoxNo;
}

}  // namespace

// ---- listing header ----

char* init_header(char* line, const char* input_name, const char* output_name) {
    // The date takes the last 21 columns; names stop before it.
    constexpr size_t kDateLen = 21;
    constexpr size_t kDateCol = kHeaderColumns - kDateLen;

    std::memset(line, ' ', kHeaderColumns);
    line[kHeaderColumns] = '\0';

    size_t col = 0;
    if (input_name) col = put_header_name(line, col, kDateCol, input_name);
    if (output_name) put_header_name(line, col + 1, kDateCol, output_name);

    std::time_t now = fwplat::time_now();
    std::tm tm{};
    localtime_r(&now, &tm);
    // asctime's text without the weekday: "Dec 12 18:09:53 2026\n".
    char date[32];
    size_t n = std::strftime(date, sizeof date, "%b %e %H:%M:%S %Y\n", &tm);
    if (n == kDateLen) std::memcpy(line + kDateCol, date, kDateLen);
    return line;
}

// ---- console boxes ----

void msg_box(const char* text) { std::fprintf(stderr, "\n%s\n", text ? text : ""); }

int16_t MsgBox(const char* text) {
    std::fprintf(stderr, "\n%s >", text ? text : "");
    return read_answer();
}

int16_t Message_Box(const char* text, const char* caption, int16_t /*buttons*/) {
    std::fprintf(stderr, "\n%s - %s >", caption ? caption : "", text ? text : "");
    return read_answer();
}

// ---- numbers ----

unsigned char hex_to_byte(const char* text) {
    if (text == nullptr) return 0;
    unsigned char a = static_cast<unsigned char>(text[0]);
    if (!is_hex(a)) return 0;
    unsigned char b = static_cast<unsigned char>(text[1]);
    if (!is_hex(b)) return 0;
    auto val = [](unsigned char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    return static_cast<unsigned char>(val(a) * 16 + val(b));
}

// The 16-bit result keeps the low bits of the 32-bit value.
int16_t convert_number(const char* text) { return static_cast<int16_t>(convert_any(text)); }

int32_t convert_lnumber(const char* text) { return static_cast<int32_t>(convert_any(text)); }

// ---- file names ----

int16_t split_path(const char* path, char* dir, char* name, char* ext) {
    if (dir) dir[0] = '\0';
    if (name) name[0] = '\0';
    if (ext) ext[0] = '\0';
    if (path == nullptr) return 0;

    size_t len = std::strlen(path);
    size_t i = 0;
    for (size_t k = len; k-- > 1;) {
        if (is_path_sep(path[k])) {
            i = k;
            break;
        }
    }
    copy_cut(dir, kPathMax, path, i);

    const char* rest = path + i;
    size_t rest_len = len - i;
    size_t j = 0;
    for (size_t k = rest_len; k-- > 1;) {
        if (rest[k] == '.') {
            j = k;
            break;
        }
    }
    if (j == 0) {
        copy_cut(name, kPathMax, rest, rest_len);
        return static_cast<int16_t>(rest_len < kPathMax ? rest_len : kPathMax - 1);
    }
    copy_cut(ext, kPathMax, rest + j + 1, rest_len - j - 1);
    size_t n = j < 8 ? j : 8;
    copy_cut(name, kPathMax, rest, n);
    return static_cast<int16_t>(n);
}

char* set_pathsep(char* dir) { return set_pathsep(dir, SIZE_MAX); }

char* set_pathsep(char* dir, size_t size) {
    if (dir == nullptr) return dir;
    size_t len = std::strlen(dir);
    if (len > 0 && (dir[len - 1] == '/' || dir[len - 1] == '\\')) return dir;
    if (len + 2 > size) return dir;
    dir[len] = '/';
    dir[len + 1] = '\0';
    return dir;
}

char* SetExt(char* dest, const char* name, const char* ext, size_t size) {
    if (dest == nullptr || size == 0) return dest;
    copy_cut(dest, size, name ? name : "", name ? std::strlen(name) : 0);
    char* dot = GetExt(dest);
    char* at = dot ? dot : dest + std::strlen(dest);
    size_t room = size - static_cast<size_t>(at - dest);
    copy_cut(at, room, ext ? ext : "", ext ? std::strlen(ext) : 0);
    return dot ? dot : dest;
}

const char* GetFileName(const char* path) {
    if (path == nullptr) return nullptr;
    const char* p = std::strrchr(path, '\\');
    if (p == nullptr) p = std::strrchr(path, '/');
    if (p == nullptr) p = std::strrchr(path, ':');
    return p ? p + 1 : path;
}

char* GetFileName(char* path) {
    return const_cast<char*>(GetFileName(static_cast<const char*>(path)));
}

const char* GetExt(const char* path) {
    const char* name = GetFileName(path);
    return name ? std::strrchr(name, '.') : nullptr;
}

char* GetExt(char* path) { return const_cast<char*>(GetExt(static_cast<const char*>(path))); }

int16_t HasWildCards(const char* text) {
    return text && (std::strchr(text, '*') || std::strchr(text, '?')) ? 1 : 0;
}

void beep() {}

// ---- strings ----

char* strcatrn(char* dest, const char* text) { return strcatrn(dest, text, SIZE_MAX); }

char* strcatrn(char* dest, const char* text, size_t size) {
    size_t n = std::strlen(dest);
    if (text == nullptr || size == 0) return dest + n;
    for (const char* p = text; *p; ++p) {
        if (*p == '\r') {
            if (p[1] != '\n') continue;  // a lone CR is dropped
            ++p;                         // CR LF: written below as one
        }
        if (*p == '\n') {
            if (n + 3 > size) break;
            dest[n++] = '\r';
            dest[n++] = '\n';
        } else {
            if (n + 2 > size) break;
            dest[n++] = *p;
        }
    }
    dest[n] = '\0';
    return dest + n;
}

int16_t isflex(const char* word, int16_t length, const char* ending) {
    if (word == nullptr || ending == nullptr) return 0;
    size_t e = std::strlen(ending);
    if (e == 0 || length < 0 || static_cast<size_t>(length) < e) return 0;
    return std::memcmp(word + length - e, ending, e) == 0 ? static_cast<int16_t>(e) : 0;
}

int16_t isiflex(const char* word, int16_t length, const char* ending) {
    if (word == nullptr || ending == nullptr) return 0;
    size_t e = std::strlen(ending);
    if (e == 0 || length < 0 || static_cast<size_t>(length) < e) return 0;
    const char* w = word + length - e;
    for (size_t k = 0; k < e; ++k) {
        if (__tolower(static_cast<unsigned char>(w[k])) !=
            __tolower(static_cast<unsigned char>(ending[k])))
            return 0;
    }
    return static_cast<int16_t>(e);
}

char* insfst(char* text, const char* prefix, size_t size) {
    if (text == nullptr || prefix == nullptr || size == 0) return text;
    char work[256];
    if (size > sizeof work) size = sizeof work;
    size_t p = std::strlen(prefix);
    copy_cut(work, size, prefix, p);
    size_t used = std::strlen(work);
    copy_cut(work + used, size - used, text, std::strlen(text));
    std::memcpy(text, work, std::strlen(work) + 1);
    return text;
}
