// The dictionary system: every dictionary the engine has open, in three
// priority queues, with a last-hit cursor per queue so that consecutive
// words from one dictionary are found with one section read.
//
// Queue 1 holds the dictionaries whose kind begins with 'C' (main
// dictionaries; the finder searches it), queue 2 those of other kinds whose
// language begins with 'R', queue 3 all others.  `all` holds every open
// dictionary in priority order, chained through QUE::next_back.
//
// Line lifetime: all file-mode dictionaries of a system with buffers read
// into one shared buffer, so a line returned by dic_find or dic_find_rest
// stays valid only until the next look-up or walk step in ANY file-mode
// dictionary of the system.  Callers that keep a line copy it.
#pragma once

#include <cstdint>

#include "dict/dicfile.h"
#include "words/que.h"

constexpr int kDicWorkBufferSize = 3073;  // gbuf and ebuf: text of up to 3072 characters

struct DicCursor {
    DicFile* current;  // the dictionary that answered the last look-up
    DicFile* next;     // the one after it in its queue
};

struct DictionarySystem {
    uint8_t use_buffers;
    uint8_t share_buffer;  // file-mode dictionaries read into read_buffer
    char language[5];
    char* gbuf;
    char* ebuf;
    char* read_buffer;  // block size + 16 bytes
    DicCursor cursor1;  // queue 1
    DicCursor cursor3;  // queue 3
    DicCursor cursor2;  // queue 2
    DicFile* iterator;  // where dic_que_first / dic_que_next stand
    int16_t iterator_kind;
    QUE* all[2];
    QUE* queue1[2];
    QUE* queue2[2];
    QUE* queue3[2];
};

// A system with empty queues; with a non-zero flag it also gets its read
// buffer and the two work buffers.  NULL when memory runs out.
DictionarySystem* CreateDictionarySystem(int16_t flag, const char* language);
// Closes every dictionary and frees the system; NULL is allowed.
void DestroyDictionarySystem(DictionarySystem* sys);
// Closes every dictionary and empties all queues (cursors and the iterator
// are cleared with them).
void clr_dic_que(DictionarySystem* sys);

// Opens a dictionary into the system with a priority (255: after the last
// one), or returns the open one when dic_unload keeps it.  NULL when the
// file cannot be opened or is no dictionary (see fw_dict_dic_errno).
DicFile* dic_load(DictionarySystem* sys, uint8_t priority, const char* path, int16_t mode);

// Finds the open dictionary with the same base name (either path separator,
// case ignored).  Keeps and returns it when `mode` is non-zero, equals its
// access mode or is 6, and its file is unchanged; otherwise closes it,
// removes exactly that dictionary from the system and returns NULL.
DicFile* dic_unload(DictionarySystem* sys, const char* path, int16_t mode);

// dicopen, attaching the shared read buffer to a file-mode dictionary.
DicFile* dicopensys(DictionarySystem* sys, const char* path, int16_t mode);

// Look-ups in one of the system's priority queues (`queue` is sys->queue1,
// sys->queue2 or sys->queue3; anything else uses the cursor of queue 1).
// The result is an entry line; see the line lifetime above.
char* dic_find(DictionarySystem* sys, QUE** queue, const char* word, int16_t search_mode);
char* dic_find_rest(DictionarySystem* sys, QUE** queue, const char* word, int16_t search_mode);
// Moves the queue's cursor on to the dictionary after the last hit.
DicFile* dic_get_next(DictionarySystem* sys, QUE** queue);

// Walks: which = 1, 3, 2 a priority queue, 0 the list of all dictionaries.
DicFile* dic_que_first(DictionarySystem* sys, int16_t which);
DicFile* dic_que_next(DictionarySystem* sys);       // along the priority queue
DicFile* dic_que_next_back(DictionarySystem* sys);  // along `all`

int16_t is_dic_que1_dirty(DictionarySystem* sys, int16_t queue_number);
int16_t is_dic_que_dirty(DictionarySystem* sys);
// 1 when the dictionaries must be loaded (again), clearing them when the
// language of the main dictionaries differs or a file changed; else 0.
int16_t fw_dict_clr_dic_que(DictionarySystem* sys, const char* language);

char* lt_dic_get_gbuf(DictionarySystem* sys);
char* lt_dic_get_ebuf(DictionarySystem* sys);
