/*
 * Keeps singly linked queues as a {first, last} pair, each operation templated on a member pointer
 * so the same code walks either `next` or `next_back`. Removals restore the empty form through
 * make_empty whenever first turns null. The key searches and delque always use `next`, so a
 * `next_back` queue is only appended to, inserted into and drained from its head.
 */
#include "words/que.h"

namespace {

using Link = QUE* QUE::*;

// The empty form: last points at the pair, which stands for a pseudo-element
// whose `next` is first.  Nothing ever reads through it.
void make_empty(QUE** q) {
    q[0] = nullptr;
    q[1] = reinterpret_cast<QUE*>(q);
}

// An empty queue is recognized by a null first, so the last pointer of the empty form (the pair
// itself) is never written through.
template <Link link>
void append(QUE** q, QUE* e) {
    if (q[0] == nullptr) {
        q[0] = e;
    } else {
        q[1]->*link = e;
    }
    q[1] = e;
    e->*link = nullptr;
}

// A priority of 255 is less than no element's, so the record always reaches the end, where it
// takes the last priority plus one: last at 3 gives 4, stored in prio and id.
template <Link link>
void insert_by_prio(QUE** q, QUE* e) {
    if (q[0] == nullptr) {
        // Into an empty queue, 255 becomes priority and id 1.
        if (e->prio == 255) {
            e->prio = 1;
            e->id = 1;
        }
        q[0] = e;
        q[1] = e;
        e->*link = nullptr;
        return;
    }
    QUE* prev = nullptr;
    for (QUE* c = q[0]; c != nullptr; prev = c, c = c->*link) {
        if (e->prio < c->prio) {
            e->*link = c;
            if (prev == nullptr) {
                q[0] = e;
            } else {
                prev->*link = e;
            }
            return;
        }
    }
    if (e->prio == 255) {
        e->prio = static_cast<uint8_t>(q[1]->prio + 1);
        e->id = e->prio;
    }
    q[1]->*link = e;
    q[1] = e;
    e->*link = nullptr;
}

template <Link link>
QUE* remove_head(QUE** q) {
    QUE* r = q[0];
    if (r != nullptr) {
        q[0] = r->*link;
        // Removing the only element leaves first null; make_empty also moves last off the removed
        // record.
        if (r == q[1]) {
            make_empty(q);
        }
    }
    return r;
}

template <int16_t QUE::*key_field>
QUE* find_key(QUE** q, int16_t key, QUE** prev) {
    *prev = q[0];
    for (QUE* c = q[0]; c != nullptr; c = c->next) {
        if (c->*key_field == key) {
            return c;
        }
        *prev = c;
    }
    return nullptr;
}

}  // namespace

QUE** initque(QUE** q) {
    make_empty(q);
    return q;
}

void enque(QUE** q, QUE* e) {
    // Numbering follows the last element: last num 7 gives 8.
    e->num = (q[0] == nullptr) ? int16_t{1} : static_cast<int16_t>(q[1]->num + 1);
    append<&QUE::next>(q, e);
}

void enque_back(QUE** q, QUE* e) { append<&QUE::next_back>(q, e); }

void enque_prio(QUE** q, QUE* e) { insert_by_prio<&QUE::next>(q, e); }

void enque_prio_back(QUE** q, QUE* e) { insert_by_prio<&QUE::next_back>(q, e); }

QUE* deque(QUE** q) { return remove_head<&QUE::next>(q); }

QUE* deque_back(QUE** q) { return remove_head<&QUE::next_back>(q); }

QUE* id_in_que(QUE** q, int16_t key, QUE** prev) { return find_key<&QUE::id>(q, key, prev); }

QUE* did_in_que(QUE** q, int16_t key, QUE** prev) { return find_key<&QUE::did>(q, key, prev); }

void delque(QUE** q, QUE* e, QUE* prev) {
    if (e == q[0]) {
        q[0] = e->next;
    } else {
        prev->next = e->next;
    }
    // When e is both head and tail, last becomes e itself for a moment; the check below then
    // restores the empty form.
    if (e == q[1]) {
        q[1] = prev;
    }
    if (q[0] == nullptr) {
        make_empty(q);
    }
}

QUE* del_in_que(QUE** q, int16_t key) {
    QUE* prev = nullptr;
    QUE* e = id_in_que(q, key, &prev);
    if (e != nullptr) {
        delque(q, e, prev);
    }
    return e;
}

QUE* del_did_in_que(QUE** q, int16_t key) {
    QUE* prev = nullptr;
    QUE* e = did_in_que(q, key, &prev);
    if (e != nullptr) {
        delque(q, e, prev);
    }
    return e;
}
