// What the word layer needs of the run it serves, and nothing more: the two
// label tables and the setting that turns labels on, the word lists and the
// settings that choose what they keep, and the last pointer of the sentence
// queue that a split translation extends.  The program object (CEngine,
// app/engine.h) is the one implementation; the functions of this folder are
// handed it as a WordContext and see no other part of it.
#pragma once

#include <cstdint>

#include "words/que.h"

struct LabelRecord;
struct WordListEntry;

class WordContext {
  public:
    // Label table 0 (the run's) or 1 (the sentence's): null when labels are
    // off or the table is not allocated.  REQUIRES: t is 0 or 1.
    virtual LabelRecord* label_table(int t) = 0;
    virtual uint32_t& label_count(int t) = 0;
    // The semantic-label setting.
    virtual bool labels_on() const = 0;

    // Word list i, its capacity and the entries it holds; the array is null
    // when the list was never allocated.  REQUIRES: 0 <= i < kWordListCount.
    virtual WordListEntry* word_list(int i) = 0;
    virtual int32_t word_list_room(int i) const = 0;
    virtual int32_t& word_list_size(int i) = 0;
    // The save-classes setting (the classes list 0 keeps; empty or "all":
    // every class), the setting that keeps new words (lists 1 and 2), and the
    // direction text ("EnRu", "RuEn", ...).
    virtual const char* saved_classes() const = 0;
    virtual bool keeps_new_words() const = 0;
    virtual const char* direction_text() const = 0;

    // The sentence queue's last pointer (queue[1]), moved on when a record
    // is linked in behind the last one.
    virtual QUE*& sentence_last() = 0;

  protected:
    ~WordContext() = default;
};

// The context of the run in progress (the kernel's current engine), for the
// label functions that are handed none; null before the kernel opens.
// Supplied by the application frame (app/kernel.cpp).
WordContext* current_word_context();
