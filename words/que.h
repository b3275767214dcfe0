// QUE: the link prefix that begins every queued record, and the queue pair.
//
// A queue is the pair {first, last} held as QUE*[2].  Empty: first is null
// and last points at the pair itself, so that the pair can stand for a
// pseudo-element whose `next` is `first` (which is why `next` must stay the
// first member).  Records are owned by whoever allocated them; the queue
// operations never allocate or free.
#pragma once

#include <cstddef>
#include <cstdint>

struct QUE {
    QUE* next;       // successor in the queue; null at the end
    QUE* next_back;  // successor in a second queue the record also belongs to
    int16_t id;      // key of id_in_que / del_in_que; enque_prio writes here
    int16_t did;     // second key (did_in_que); in_word keeps its capital count here
    int16_t num;     // ordinal given by enque
    uint8_t prio;    // order key of enque_prio; 255: after all others
};

static_assert(offsetof(QUE, next) == 0, "the queue pair doubles as a pseudo-element");

// ---- queue operations ----------------------------------------------------
// Every operation takes the queue pair as QUE*[2] (first, last).  None of
// them allocates, frees or fails; null queues or elements are not accepted,
// and an element must not already sit in the queue through the same link.

// Makes the queue empty: first null, last pointing at the pair itself.
QUE** initque(QUE** q);

// Appends through `next` and numbers the element: 1 when the queue was
// empty, else the last element's `num` + 1 (16-bit, wrapping).
void enque(QUE** q, QUE* e);
// Appends through `next_back`; `num` is left alone.
void enque_back(QUE** q, QUE* e);

// Stable insertion by ascending `prio` through `next` (`next_back`): e goes
// behind every element of equal priority.  A priority of 255 means "append
// with the priority after the last one" (8-bit, so 255 after 255 gives 0);
// the assigned priority is also written to `id`.
void enque_prio(QUE** q, QUE* e);
void enque_prio_back(QUE** q, QUE* e);

// Removes and returns the head (null for an empty queue); the removed
// element's own link is left as it was.
QUE* deque(QUE** q);
QUE* deque_back(QUE** q);

// First element whose `id` (`did`) equals the key, or null.  *prev receives
// the predecessor; when the first element matches it is the element itself,
// and when nothing matches it is the last element (null for an empty queue).
QUE* id_in_que(QUE** q, int16_t key, QUE** prev);
QUE* did_in_que(QUE** q, int16_t key, QUE** prev);

// Unlinks e, whose predecessor is prev (as the searches give it).
void delque(QUE** q, QUE* e, QUE* prev);

// Search, then unlink; returns the unlinked element (the caller frees it).
QUE* del_in_que(QUE** q, int16_t key);
QUE* del_did_in_que(QUE** q, int16_t key);
