// Semantic labels: short words closed by ')' at the start of a meaning of a
// translation text ("sport)...").  The engine keeps two tables of labels
// met so far (WordContext::label_table: 0 for the run, 1 for the sentence) and
// gives each label a bit mask; the generator compares the masks of the
// words of a sentence to choose among a word's meanings.
//
// The tables are allocated by the application frame (kLabelTableRecords
// records each) and only while the semantic-label setting is on; a null
// table registers nothing.
#pragma once

#include <cstdint>

#include "words/que.h"

class WordContext;
struct in_word;

constexpr int kLabelNameSize = 9;  // 8 characters and a zero
constexpr int kMaxLabels = 32;     // labels a table holds

struct LabelRecord {
    uint8_t used;  // 1 once the record holds a label
    uint8_t bit;   // label number 1..32 in order of first registration
    uint32_t mask;
    uint32_t uses;  // registrations, searches and hits
    char name[kLabelNameSize];
};

// Looks `name` up in table 0 or 1; a name longer than 8 characters is taken
// cut to 8.  Found: uses + 1, the mask replaced when `mask` is not 0.  Not
// found: appended unless lookup_only is set or the table is full (mask:
// `mask`, or 1, 4, 8, 16, ... by the label's number).  Returns the label's
// number, or 0.
int16_t LookupLabel(WordContext* eng, int16_t table, const char* name, uint32_t mask,
                    int16_t lookup_only);

// Mask of a label: looked up in the run table, then entered in the sentence
// table with the run table's mask.  0 for names shorter than two characters.
uint32_t GetLabMask(WordContext* eng, const char* name, int16_t lookup_only);

// Step over the labels at the start of a text: Russian letters (code page
// 866) or digits for skipsem/skipsems, Latin letters or digits for
// skipsemr/skipsemsr.  When the semantic-label setting is on and `mask` is
// given, the masks of the labels are ORed into *mask.  Returns the position
// behind the last label; skipsem and skipsemr also move w->tran there.
char* skipsems(WordContext* eng, char* text, uint32_t* mask, int16_t lookup_only);
char* skipsemsr(WordContext* eng, char* text, uint32_t* mask, int16_t lookup_only);
char* skipsem(WordContext* eng, in_word* w, uint32_t* mask, int16_t lookup_only);
char* skipsemr(WordContext* eng, in_word* w, uint32_t* mask, int16_t lookup_only);

// Position of the first known label ("name)") in the text, searching the
// sentence table, then the run table; the text itself when none is found.
// Uses the kernel's current engine.
char* sem_parse(char* text);

// Rebuilds w's translation with the sense that begins at `prefix` first:
// the prefix text, ';' ('/' before it where the last sense is a 'W' sense),
// then what remains of w->tran before the prefix (behind one leading '.'
// and its labels).  `prefix` may point into w->tran; it is emptied.  The
// result goes into w->tranbuf, cut at its end.  Returns 0.
int16_t get_sem1(WordContext* eng, char* prefix, in_word* w);
int16_t get_sem1r(WordContext* eng, char* prefix, in_word* w);

// ORs the label masks of the sentence's label-bearing words into *mask,
// unless the only such word is one with ';' alternatives.
void SetWordLabelMask(QUE** q, uint32_t* mask);

// Count of table 0 or 1 of the kernel's current engine; srt_tab also sorts
// the table by uses, highest first.
int16_t print_tab(int16_t table);
int16_t srt_tab(int16_t table);
