/*
 * Keeps every edit of a word's translation text inside its fixed buffer: room moves a null or
 * outside text into tranbuf and reports the bytes left, set copies text to the buffer start, and
 * append joins the two, with append_bounded cutting what does not fit.
 */
#include "gener/tran_text.h"

#include <cstring>

#include "words/in_word.h"

namespace trantext {

namespace {

bool inside(const in_word* w) {
    return w->tran >= w->tranbuf && w->tran < w->tranbuf + kTranBufSize;
}

}  // namespace

size_t room(in_word* w) {
    if (w->tran == nullptr) {
        w->tranbuf[0] = '\0';
        w->tran = w->tranbuf;
    } else if (!inside(w)) {
        set(w, w->tran);
    }
    return static_cast<size_t>(w->tranbuf + kTranBufSize - w->tran);
}

void set(in_word* w, const char* text) {
    if (text == nullptr) text = "";
    size_t n = std::strlen(text);
    // One byte of the buffer is kept for the terminating NUL.
    if (n > kTranBufSize - 1) n = kTranBufSize - 1;
    // memmove, not memcpy, because `text` may already lie inside tranbuf.
    std::memmove(w->tranbuf, text, n);
    w->tranbuf[n] = '\0';
    w->tran = w->tranbuf;
}

void append_bounded(char* dest, size_t size, const char* text) {
    if (size == 0 || text == nullptr) return;
    // strnlen stops at `size`; when no NUL lies within it, the last byte is made NUL and nothing
    // is appended.
    const size_t used = strnlen(dest, size);
    if (used >= size) {
        dest[size - 1] = '\0';
        return;
    }
    size_t n = std::strlen(text);
    if (n > size - 1 - used) n = size - 1 - used;
    std::memmove(dest + used, text, n);
    dest[used + n] = '\0';
}

void append(in_word* w, const char* text) {
    const size_t size = room(w);
    append_bounded(w->tran, size, text);
}

void cut_at_digit(char* text) {
    for (char* p = text; *p; ++p) {
        if (*p >= '0' && *p <= '9') {
            *p = '\0';
            return;
        }
    }
}

}  // namespace trantext
