// GramRecord: the grammatical features of one language side of a word,
// eleven 32-bit words, each named by its byte offset in the record (w4
// starts at byte 4).
#pragma once

#include <cstdint>

struct GramRecord {
    uint32_t w0;
    uint32_t w4;
    uint32_t w8;
    uint32_t w12;
    uint32_t w16;
    uint32_t w20;
    uint32_t w24;
    uint32_t w28;
    uint32_t w32;
    uint32_t w36;
    uint32_t w40;
};

static_assert(sizeof(GramRecord) == 44, "eleven 32-bit words");
