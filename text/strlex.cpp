#include "text/strlex.h"

#include <cstring>

const char CStrLex::kDefaultPic[] = " \r\n\t\f\v";

CStrLex::CStrLex(const char* pic) : pic(pic ? pic : kDefaultPic) {}

void CStrLex::SetPic(const char* p) { pic = p ? p : kDefaultPic; }

bool CStrLex::IsDelimiter(char c) const {
    // NUL ends the text; strchr would find the set's own terminator.
    return c != '\0' && std::strchr(pic, c) != nullptr;
}

char* CStrLex::Get(const char* text, char* token, size_t token_size) {
    if (token && token_size > 0) token[0] = '\0';
    const char* p = text ? text : last_end;
    last_begin = nullptr;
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
    last_end = *q ? q : nullptr;
    last_len = static_cast<int16_t>(len > INT16_MAX ? INT16_MAX : len);

    if (token && token_size > 0) {
        size_t n = len < token_size - 1 ? len : token_size - 1;
        std::memcpy(token, p, n);
        token[n] = '\0';
    }
    return const_cast<char*>(last_begin);
}
