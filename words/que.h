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
