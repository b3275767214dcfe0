// The dictionary system: open dictionaries in priority queues, look-ups
// across a queue with a last-hit cursor, reuse and reload checks.
#include "dict/dicsys.h"

#include <cstdlib>
#include <cstring>

#include "platform/platform.h"

namespace {

// Keeps open dictionaries in one list of all loaded files, chained through next_back, and in three
// priority queues chained through next: queue1 for kind 'C', queue2 for language 'R' and queue3
// for the rest, so each dictionary sits in the list and in one queue. Casting between a DicFile
// and its que member requires que to sit at the start of DicFile. dic_load reuses an entry with
// the same base name when its mode fits and its file is unchanged, and otherwise closes it and
// opens the file again. Each queue has a cursor naming the dictionary that last answered, which
// dic_find asks first and dic_get_next walks on from. A single iterator serves dic_que_first and
// its followers as well as the dirty checks.
DicFile* as_dic(QUE* e) { return reinterpret_cast<DicFile*>(e); }

DicFile* succ(const DicFile* d) { return d ? as_dic(d->que.next) : nullptr; }

// Any queue other than queue3 or queue2, including the all list, shares cursor1.
DicCursor* cursor_for(DictionarySystem* sys, QUE** queue) {
    if (queue == sys->queue3) return &sys->cursor3;
    if (queue == sys->queue2) return &sys->cursor2;
    return &sys->cursor1;
}

QUE** queue_for(DictionarySystem* sys, const DicFile* d) {
    // Kind 'C' is checked before language, so a Russian 'C' dictionary goes to queue1.
    if (d->kind[0] == 'C') return sys->queue1;
    if (d->language[0] == 'R') return sys->queue2;
    return sys->queue3;
}

// Both '/' and '\\' end a directory, so 'a/b\\c.dic' gives 'c.dic'.
const char* base_name(const char* path) {
    const char* base = path;
    for (const char* p = path; *p; ++p) {
        if (*p == '/' || *p == '\\') base = p + 1;
    }
    return base;
}

int ascii_lower(int ch) { return (ch >= 'A' && ch <= 'Z') ? ch + ('a' - 'A') : ch; }

// Case is folded for ASCII only, and bytes above 127 must match exactly.
bool same_text_ignoring_case(const char* a, const char* b) {
    for (;; ++a, ++b) {
        const int x = ascii_lower(static_cast<unsigned char>(*a));
        const int y = ascii_lower(static_cast<unsigned char>(*b));
        if (x != y) return false;
        if (x == 0) return true;
    }
}

bool file_unchanged(const DicFile* d) {
    int32_t mtime = 0;
    // A file whose time cannot be read counts as changed.
    return fwplat::file_mtime(d->name, &mtime) && mtime == d->modified;
}

// Unlinks e from a queue chained through `next`; false when it is not there.
bool unlink_next(QUE** q, QUE* e) {
    QUE* prev = nullptr;
    // Walks the next links to find e's predecessor, which delque receives, or e itself when e is
    // the head.
    for (QUE* p = q[0]; p != nullptr; prev = p, p = p->next) {
        if (p == e) {
            delque(q, e, prev ? prev : e);
            return true;
        }
    }
    return false;
}

// Unlinks e from a queue chained through `next_back`.
void unlink_back(QUE** q, QUE* e) {
    QUE* prev = nullptr;
    for (QUE* p = q[0]; p != nullptr; prev = p, p = p->next_back) {
        if (p != e) continue;
        if (prev == nullptr) {
            q[0] = e->next_back;
        } else {
            prev->next_back = e->next_back;
        }
        // If q[1] pointed at e it now points at the predecessor, or null when e was the head.
        if (q[1] == e) q[1] = prev;
        // A list left empty is reset with initque.
        if (q[0] == nullptr) initque(q);
        return;
    }
}

// Nothing may point at a dictionary once it is closed.
void forget(DictionarySystem* sys, DicFile* d) {
    // This must run while d is still linked, because succ(d) reads d's next link to move a cursor
    // past it.
    for (DicCursor* c : {&sys->cursor1, &sys->cursor2, &sys->cursor3}) {
        if (c->current == d) {
            c->current = nullptr;
            c->next = nullptr;
        } else if (c->next == d) {
            // A cursor whose next is d skips to d's successor, so dic_get_next cannot land on the
            // closed dictionary.
            c->next = succ(d);
        }
    }
    if (sys->iterator == d) sys->iterator = nullptr;
}

// Searches the queue from `from` on, skipping `skip`; the dictionary that
// answers becomes the cursor's current one.
char* find_from(DicCursor* cur, DicFile* from, const DicFile* skip, const char* word,
                int16_t search_mode) {
    for (DicFile* d = from; d != nullptr; d = succ(d)) {
        // skip is the dictionary dic_find has already asked, so it is not searched twice.
        if (d == skip) continue;
        char* line = dicfind(d, word, search_mode);
        if (line != nullptr) {
            cur->current = d;
            cur->next = succ(d);
            return line;
        }
    }
    // A miss resets the cursor, so the next dic_find starts from the queue head.
    cur->current = nullptr;
    cur->next = nullptr;
    return nullptr;
}

}  // namespace

DictionarySystem* CreateDictionarySystem(int16_t flag, const char* language) {
    // calloc zeroes the cursors, the iterator and the buffer pointers, so a system made with flag
    // 0 has no buffers.
    auto* sys = static_cast<DictionarySystem*>(std::calloc(1, sizeof(DictionarySystem)));
    if (sys == nullptr) return nullptr;
    sys->use_buffers = static_cast<uint8_t>(flag & 0xFF);
    sys->share_buffer = sys->use_buffers;
    // At most size-1 bytes are copied into zeroed memory, so the name stays NUL-terminated.
    if (language != nullptr) strncpy(sys->language, language, sizeof sys->language - 1);
    initque(sys->all);
    initque(sys->queue1);
    initque(sys->queue2);
    initque(sys->queue3);
    // Buffers are allocated only for a nonzero flag; if any of them fails, all of them and the
    // system itself are freed.
    if (flag != 0) {
        sys->read_buffer = static_cast<char*>(std::calloc(kDicBlockSize + 16, 1));
        sys->gbuf = static_cast<char*>(std::calloc(kDicWorkBufferSize, 1));
        sys->ebuf = static_cast<char*>(std::calloc(kDicWorkBufferSize, 1));
        if (!sys->read_buffer || !sys->gbuf || !sys->ebuf) {
            std::free(sys->read_buffer);
            std::free(sys->gbuf);
            std::free(sys->ebuf);
            std::free(sys);
            return nullptr;
        }
    }
    return sys;
}

void DestroyDictionarySystem(DictionarySystem* sys) {
    if (sys == nullptr) return;
    // Dictionaries are closed before read_buffer is freed, since dicopensys may have lent it to
    // them.
    clr_dic_que(sys);
    std::free(sys->read_buffer);
    std::free(sys->gbuf);
    std::free(sys->ebuf);
    std::free(sys);
}

void clr_dic_que(DictionarySystem* sys) {
    if (sys == nullptr) return;
    QUE* e = sys->all[0];
    while (e != nullptr) {
        // The link is saved first because e is not used again after dicclose.
        QUE* following = e->next_back;
        dicclose(as_dic(e));
        e = following;
    }
    initque(sys->all);
    initque(sys->queue1);
    initque(sys->queue2);
    initque(sys->queue3);
    // Otherwise the cursors and the iterator would still point at closed dictionaries.
    sys->cursor1 = sys->cursor2 = sys->cursor3 = DicCursor{nullptr, nullptr};
    sys->iterator = nullptr;
}

DicFile* dicopensys(DictionarySystem* sys, const char* path, int16_t mode) {
    if (sys == nullptr) return nullptr;
    DicFile* d = dicopen(path, mode);
    // A dictionary not held whole in memory reads through the system's shared buffer when sharing
    // is on, and own_buffer 0 records that the buffer is borrowed.
    if (d != nullptr && !d->whole_body && sys->share_buffer && sys->read_buffer != nullptr) {
        d->buffer = sys->read_buffer;
        d->own_buffer = 0;
    }
    return d;
}

DicFile* dic_load(DictionarySystem* sys, uint8_t priority, const char* path, int16_t mode) {
    if (sys == nullptr || path == nullptr) return nullptr;
    // dic_unload either returns a reusable open dictionary or closes any entry with the same base
    // name, so dic_load holds each base name at most once.
    DicFile* kept = dic_unload(sys, path, mode);
    if (kept != nullptr) return kept;
    DicFile* d = dicopensys(sys, path, mode);
    if (d == nullptr) return nullptr;
    // id and prio both take the priority, and the dictionary is inserted by priority into its own
    // queue and into the all list.
    d->que.id = priority;
    d->que.prio = priority;
    enque_prio(queue_for(sys, d), &d->que);
    enque_prio_back(sys->all, &d->que);
    return d;
}

DicFile* dic_unload(DictionarySystem* sys, const char* path, int16_t mode) {
    if (sys == nullptr || path == nullptr) return nullptr;
    // Matching uses only the file name, ignoring the directory and ASCII case, and takes the first
    // hit in the all list.
    const char* base = base_name(path);
    DicFile* d = nullptr;
    for (QUE* e = sys->all[0]; e != nullptr; e = e->next_back) {
        if (same_text_ignoring_case(base_name(as_dic(e)->name), base)) {
            d = as_dic(e);
            break;
        }
    }
    if (d == nullptr) return nullptr;
    // Mode 0 always forces a reload; otherwise the entry is kept when the requested mode equals
    // its own or is 6, and its file time still matches.
    if (mode != 0 && (mode == d->mode || mode == 6) && file_unchanged(d)) return d;

    // Exactly this dictionary leaves the system, whatever queue it is in.
    forget(sys, d);
    // forget has already run, while d's next link still led to its successor.
    unlink_back(sys->all, &d->que);
    // The queues are tried in turn until one of them releases d.
    if (!unlink_next(sys->queue1, &d->que) && !unlink_next(sys->queue3, &d->que)) {
        unlink_next(sys->queue2, &d->que);
    }
    dicclose(d);
    // Returns nullptr both when no entry matched and when one was closed.
    return nullptr;
}

char* dic_find(DictionarySystem* sys, QUE** queue, const char* word, int16_t search_mode) {
    if (sys == nullptr || queue == nullptr) return nullptr;
    DicCursor* cur = cursor_for(sys, queue);
    // The dictionary that answered last is asked first, and a hit leaves it current.
    if (cur->current != nullptr) {
        char* line = dicfind(cur->current, word, search_mode);
        if (line != nullptr) {
            cur->next = succ(cur->current);
            return line;
        }
    }
    // On a miss the queue is searched from its head, skipping the dictionary just asked.
    return find_from(cur, as_dic(queue[0]), cur->current, word, search_mode);
}

char* dic_find_rest(DictionarySystem* sys, QUE** queue, const char* word, int16_t search_mode) {
    if (sys == nullptr || queue == nullptr) return nullptr;
    DicCursor* cur = cursor_for(sys, queue);
    // Unlike dic_find, the current dictionary is searched again and the dictionaries before it are
    // not.
    DicFile* from = cur->current != nullptr ? cur->current : as_dic(queue[0]);
    return find_from(cur, from, nullptr, word, search_mode);
}

DicFile* dic_get_next(DictionarySystem* sys, QUE** queue) {
    if (sys == nullptr || queue == nullptr) return nullptr;
    DicCursor* cur = cursor_for(sys, queue);
    // Returns null, with the cursor left as it is, when nothing has answered yet or the current
    // dictionary is the last.
    if (cur->current == nullptr || cur->next == nullptr) return nullptr;
    cur->current = cur->next;
    cur->next = succ(cur->current);
    return cur->current;
}

DicFile* dic_que_first(DictionarySystem* sys, int16_t which) {
    if (sys == nullptr) return nullptr;
    // The all list is chained through next_back, so dic_que_next_back walks it, while dic_que_next
    // follows the priority-queue link.
    sys->iterator_kind = which;
    QUE** q;
    switch (which) {
        case 0:
            q = sys->all;
            break;
        case 1:
            q = sys->queue1;
            break;
        case 2:
            q = sys->queue2;
            break;
        case 3:
            q = sys->queue3;
            break;
        default:
            sys->iterator = nullptr;
            return nullptr;
    }
    sys->iterator = as_dic(q[0]);
    return sys->iterator;
}

DicFile* dic_que_next(DictionarySystem* sys) {
    if (sys == nullptr || sys->iterator == nullptr) return nullptr;
    sys->iterator = as_dic(sys->iterator->que.next);
    return sys->iterator;
}

DicFile* dic_que_next_back(DictionarySystem* sys) {
    if (sys == nullptr || sys->iterator == nullptr) return nullptr;
    sys->iterator = as_dic(sys->iterator->que.next_back);
    return sys->iterator;
}

int16_t is_dic_que1_dirty(DictionarySystem* sys, int16_t queue_number) {
    if (sys == nullptr || queue_number < 1 || queue_number > 3) return 0;
    // This moves the shared iterator, so a walk begun with dic_que_first loses its place after
    // this call.
    for (DicFile* d = dic_que_first(sys, queue_number); d != nullptr; d = dic_que_next(sys)) {
        if (!file_unchanged(d)) return 1;
    }
    return 0;
}

int16_t is_dic_que_dirty(DictionarySystem* sys) {
    // Stops at the first changed file; a null system reads as unchanged.
    for (int16_t q : {1, 2, 3}) {
        if (is_dic_que1_dirty(sys, q)) return 1;
    }
    return 0;
}

int16_t fw_dict_clr_dic_que(DictionarySystem* sys, const char* language) {
    if (sys == nullptr) return 1;
    // Returns 1 when the queues end up empty (nothing loaded, or just cleared) and 0 when the
    // loaded set is kept.
    if (sys->all[0] == nullptr) return 1;
    // Only queue1's head is compared; a different language, with null read as an empty name,
    // clears everything.
    if (sys->queue1[0] != nullptr &&
        !same_text_ignoring_case(as_dic(sys->queue1[0])->language, language ? language : "")) {
        clr_dic_que(sys);
        return 1;
    }
    // A changed file in any queue also clears all queues.
    if (is_dic_que_dirty(sys)) {
        clr_dic_que(sys);
        return 1;
    }
    return 0;
}

// Null for a system created with flag 0, since the work buffers were never allocated.
char* lt_dic_get_gbuf(DictionarySystem* sys) { return sys ? sys->gbuf : nullptr; }

char* lt_dic_get_ebuf(DictionarySystem* sys) { return sys ? sys->ebuf : nullptr; }
