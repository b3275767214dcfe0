/*
 * Implements the tokenizer's scan. LoadPic turns the delimiter string into a 256-bit set. Get
 * skips delimiters, measures the token up to the next delimiter or NUL, and records where the
 * token began and ended. A null text resumes at that recorded end, so First and Next share it, and
 * a null end finishes the walk.
 */
#include "text/strlex.h"

#include <cstring>

const char CStrLex::kDefaultPic[] = " \r\n\t\f\v";

CStrLex::CStrLex(const char* pic) : pic(pic ? pic : kDefaultPic) { LoadPic(); }

CStrLex::~CStrLex() = default;

void CStrLex::SetPic(const char* p) {
    pic = p ? p : kDefaultPic;
    LoadPic();
}

// The byte's top two bits choose the word and its low six bits the bit: '\t' (9) is word 0, bit 9,
// and byte 224 is word 3, bit 32. The words are cleared first, so bytes of an earlier set do not
// stay.
void CStrLex::LoadPic() {
    delimiters[0] = delimiters[1] = delimiters[2] = delimiters[3] = 0;
    for (const char* c = pic; *c != '\0'; ++c) {
        const auto b = static_cast<unsigned char>(*c);
        delimiters[b >> 6] |= uint64_t{1} << (b & 63);
    }
}

char* CStrLex::Get(const char* text, char* token, size_t token_size) {
    if (token && token_size > 0) token[0] = '\0';
    // The set may have changed since the last walk.
    if (text != nullptr) LoadPic();
    const char* p = text ? text : last_end;
    last_begin = nullptr;
    // A walk that has ended keeps last_end null, so every later Next lands here and returns null.
    if (p == nullptr) return nullptr;

    while (IsDelimiter(*p)) ++p;
    if (*p == '\0') {
        last_end = nullptr;
        return nullptr;
    }

    const char* q = p;
    while (*q != '\0' && !IsDelimiter(*q)) ++q;
    size_t len = static_cast<size_t>(q - p);
    last_begin = p;
    // A token that runs to the NUL leaves no resume point, so the next Next ends the walk instead
    // of rescanning.
    last_end = *q ? q : nullptr;
    last_len = static_cast<int16_t>(len > INT16_MAX ? INT16_MAX : len);

    if (token && token_size > 0) {
        size_t n = len < token_size - 1 ? len : token_size - 1;
        std::memcpy(token, p, n);
        token[n] = '\0';
    }
    return const_cast<char*>(last_begin);
}

namespace {

// The walk's inline members, which the engine's interface exports: each
// referenced here, so that the program holds a body of it to export.
[[gnu::used]] constexpr char* (CStrLex::*kGet)(const char*) = &CStrLex::Get;
[[gnu::used]] constexpr char* (CStrLex::*kFirst)(const char*, char*, size_t) = &CStrLex::First;
[[gnu::used]] constexpr char* (CStrLex::*kFirstText)(const char*) = &CStrLex::First;
[[gnu::used]] constexpr char* (CStrLex::*kNext)(char*, size_t) = &CStrLex::Next;
[[gnu::used]] constexpr char* (CStrLex::*kNextToken)() = &CStrLex::Next;
[[gnu::used]] constexpr char* (CStrLex::*kLastBegin)() const = &CStrLex::LastBegin;
[[gnu::used]] constexpr char* (CStrLex::*kLastEnd)() const = &CStrLex::LastEnd;
[[gnu::used]] constexpr int16_t (CStrLex::*kLastLen)() const = &CStrLex::LastLen;

}  // namespace
