// Bounded edits of a word's translation text.  The text (in_word::tran)
// lives inside in_word::tranbuf, possibly behind skipped labels or markers;
// every write stays inside that buffer and is cut at its end.
#pragma once

#include <cstddef>

struct in_word;

namespace trantext {

// Makes sure w->tran points into w->tranbuf (copying the text there when
// it does not, or making it empty when it is null) and returns the number
// of bytes from w->tran to the end of the buffer.
size_t room(in_word* w);

// Replaces the text with `text` (which may lie inside the buffer itself):
// copied to the start of tranbuf, cut at 254 characters; w->tran points
// there.
void set(in_word* w, const char* text);

// Appends within the buffer; what does not fit is cut.
void append(in_word* w, const char* text);

// Appends within `size` bytes from `dest` (the whole buffer `dest` starts).
void append_bounded(char* dest, size_t size, const char* text);

// Ends the text at its first ASCII digit.
void cut_at_digit(char* text);

}  // namespace trantext
