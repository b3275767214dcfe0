// What the application frame gives the word layer: the program object's
// label tables, word lists and the settings they read, the current engine
// of the kernel, and the grammar-code letters of the linked program.
#include "app/engine.h"
#include "app/kernel.h"
#include "app/program_variant.h"
#include "words/gram.h"

LabelRecord* CEngine::label_table(int t) { return label_tables[t]; }
uint32_t& CEngine::label_count(int t) { return label_counts[t]; }
bool CEngine::labels_on() const { return settings_block.semantic_labels() != 0; }

WordListEntry* CEngine::word_list(int i) { return word_lists[i]; }
int32_t CEngine::word_list_room(int i) const { return word_list_capacity[i]; }
int32_t& CEngine::word_list_size(int i) { return word_list_count[i]; }
const char* CEngine::saved_classes() const { return settings_block.save_classes(); }
bool CEngine::keeps_new_words() const { return settings_block.opt_E() != 0; }
const char* CEngine::direction_text() const { return settings_block.direction(); }

QUE*& CEngine::sentence_last() { return sentence_queue[1]; }

WordContext* current_word_context() { return kernel_engine; }

GramLetterSet gram_program_letter_set() { return program_variant().gram_letters; }
