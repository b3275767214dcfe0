// The match view and the bounded text writes shared by the grammar passes.
#include <cstring>

#include "parser/grammar_actions.h"
#include "parser/pattern_text.h"

namespace grammar {

bool same_text(const char* a, const char* b) {
    // False when either pointer is null; otherwise compares ASCII letters case-insensitively.
    return a != nullptr && b != nullptr && pattern_text::ascii_equal_nocase(a, b);
}

const char* tran_of(const in_word& w) { return w.tran != nullptr ? w.tran : ""; }

bool tran_has(const in_word& w, char ch) {
    return w.tran != nullptr && std::strchr(w.tran, ch) != nullptr;
}

namespace {
// Room left from `tran` to the end of tranbuf, or 0 when tran is elsewhere.
size_t tran_room(const in_word& w) {
    const char* begin = w.tranbuf;
    const char* end = w.tranbuf + kTranBufSize;
    // A tran pointing at a literal or outside storage counts as zero room.
    if (w.tran == nullptr || w.tran < begin || w.tran >= end) return 0;
    return static_cast<size_t>(end - w.tran);
}
}  // namespace

void set_tran(in_word& w, const char* text) {
    size_t room = tran_room(w);
    // A tran outside tranbuf is redirected to its start, which discards whatever it pointed to.
    if (room == 0) {
        w.tran = w.tranbuf;
        room = kTranBufSize;
    }
    size_t n = text != nullptr ? std::strlen(text) : 0;
    // One byte is kept for the terminator. If tran sits 10 bytes before the buffer end, at most 9
    // characters are copied.
    if (n > room - 1) n = room - 1;
    // memmove is used because the text may lie inside the same buffer.
    std::memmove(w.tran, text != nullptr ? text : "", n);
    w.tran[n] = 0;
}

void empty_tran(in_word& w) {
    if (w.tran != nullptr) w.tran[0] = 0;
}

in_word& Match::at(int i) {
    in_word* w = p.WordAt(i);
    if (w != nullptr) return *w;
    // Missing words yield a shared scratch record, zeroed on each such call, so writes to it are
    // lost.
    blank_ = in_word{};
    return blank_;
}

in_word& Match::after(in_word& w) {
    // The scratch record and the queue's last word both yield a fresh blank.
    if (&w != &blank_ && w.que.next != nullptr) return *as_word(w.que.next);
    blank_ = in_word{};
    return blank_;
}

void Match::set_class(int i, unsigned char c) {
    in_word* w = p.WordAt(i);
    if (w == nullptr) return;
    w->cat = c;
    if (p.classes != nullptr) p.classes[i] = static_cast<char>(c);
}

int16_t Match::apply_template() {
    if (rule == nullptr || rule->templ == nullptr) return p.changed;
    return p.ApplyTemplate(p.words, p.classes, static_cast<int16_t>(j), static_cast<int16_t>(r),
                           rule->pattern, rule->templ);
}

int Match::first_of_class(int from, int before, unsigned char c) {
    for (int k = from; k < before; ++k) {
        in_word* w = p.WordAt(k);
        if (w == nullptr) break;
        if (w->cat == c) return k;
    }
    return before;
}

bool Match::is_last_in_queue(int i) {
    in_word* w = p.WordAt(i);
    return w != nullptr && w->que.next == nullptr;
}

void Match::move_seg(int i, int k, int n) {
    if (p.sentence == nullptr || p.classes == nullptr) return;
    // The move is refused on any index below 1, or when the segment would run past word_count,
    // which is then taken from ::move_seg's result.
    if (i < 1 || k < 1 || n < 1 || i >= p.word_count || k + n > p.word_count) return;
    p.layout_changed = true;
    p.word_count = ::move_seg(p.sentence, p.words, p.classes, i, k, n);
}

void Match::join(in_word& w) {
    w.spacing = '=';
    p.layout_changed = true;
}

void Match::change_wrd(int i, int k) {
    if (p.classes == nullptr) return;
    // Both indices must be at least 1 and below word_count; otherwise nothing changes and the
    // layout flag stays as it was.
    if (i < 1 || k < 1 || i >= p.word_count || k >= p.word_count) return;
    p.layout_changed = true;
    ::change_wrd(p.words, p.classes, i, k);
}

}  // namespace grammar
