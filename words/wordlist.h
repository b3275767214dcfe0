// Word lists of a run: words saved by class (list 0), new words (list 1) and
// words of the Russian side (list 2), kept in WordContext::word_list with their
// capacities and counts.  A list whose array is not allocated stores
// nothing; this program never allocates them, so every save reports 0.
#pragma once

#include <cstdint>

class WordContext;

constexpr int kWordListCount = 5;
constexpr int kWordListTextSize = 88;  // the formatted text, cut at its end

struct WordListEntry {
    uint8_t used;  // 1 when the entry holds a word
    char* word;    // owned copy (malloc)
};

// Each returns 1 when the text was stored or already present, else 0.
// save_entry: class 0, 'W' and 'w' always; other classes only when the
//   save-classes setting is empty, "all" (any case) or holds the class.
// save_new: "text*" into list 1, only with the setting opt_E on.
// save_rus: "text*c" into list 2, only with opt_E on and a direction whose
//   source language does not start with 'R'.
int16_t save_entry(WordContext* eng, const char* text, unsigned char cls);
int16_t save_new(WordContext* eng, const char* text);
int16_t save_rus(WordContext* eng, const char* text, unsigned char cls);
