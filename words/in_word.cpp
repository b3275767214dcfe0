#include "words/in_word.h"

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "words/labels.h"

namespace {

// Copies at most size - 1 of the n bytes of src and terminates; returns
// the length copied.
size_t copy_bounded(char* dst, size_t size, const char* src, size_t n) {
    if (n >= size) {
        n = size - 1;
    }
    std::memcpy(dst, src, n);
    dst[n] = '\0';
    return n;
}

// Records released by free_record wait here for the next new_record: a
// sentence makes and drops a record per word and per delimiter, and a
// released block is cleared faster than the C library hands out a fresh
// zeroed one.  Each waiting block is a whole block of its own from calloc,
// so a record released with free() elsewhere is as sound as ever.  An
// address-sanitised build gives every record back at once, so that a
// record read after its release is still reported.
#if defined(__SANITIZE_ADDRESS__)
#define FW_RECORDS_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FW_RECORDS_SANITIZED 1
#endif
#endif
#ifdef FW_RECORDS_SANITIZED
constexpr size_t kSpareRecords = 0;
#else
constexpr size_t kSpareRecords = 1024;
#endif

// Plain storage, never destroyed: records are still released while the
// program's own objects are torn down.
in_word* spare_records[kSpareRecords > 0 ? kSpareRecords : 1];
size_t spare_count = 0;

// A record is cleared and copied whole by the C library: for a block of
// this size the compiler's inline string loop takes many times the work of
// the library's wide stores.  Called through pointers so that they stay
// calls.
void* (*const volatile clear_block)(void*, int, size_t) = std::memset;
void* (*const volatile copy_block)(void*, const void*, size_t) = std::memcpy;

in_word* new_record() {
    if (spare_count == 0) return static_cast<in_word*>(std::calloc(1, sizeof(in_word)));
    in_word* w = spare_records[--spare_count];
    clear_block(static_cast<void*>(w), 0, sizeof(in_word));
    return w;
}

void free_alts(in_word* w) {
    in_word* a = w->alts;
    while (a != nullptr) {
        in_word* next = a->alts;
        std::free(a->owned_text2);
        free_record(a);
        a = next;
    }
    w->alts = nullptr;
}

void release_deep(in_word* w) {
    free_wrd(w);
    free_record(w);
}

// Releases a record of class ' ' together with its group list.  Records of
// a group list may head groups of their own; those go as well.
void release_with_group(in_word* w) {
    QUE* c = w->sub[0];
    while (c != nullptr) {
        QUE* next = c->next;
        release_with_group(as_word(c));
        c = next;
    }
    release_deep(w);
}

// After `next` links were changed inside the queue, points the queue's last
// at the record that now ends it.
void fix_last(QUE** q) {
    if (q == nullptr || q[0] == nullptr) {
        return;
    }
    QUE* c = q[0];
    while (c->next != nullptr) {
        c = c->next;
    }
    q[1] = c;
}

int class_length(const char* classes) { return static_cast<int>(std::strlen(classes)); }

in_word* make_alternative(in_word* w, const char* text, int16_t variant) {
    in_word* a = new_record();
    if (a == nullptr) {
        return nullptr;
    }
    copy_block(static_cast<void*>(a), w, sizeof(in_word));
    a->que.next = nullptr;
    a->nalts = 0;
    a->variant = static_cast<uint8_t>(variant);
    a->owned_text2 = nullptr;
    a->lemma = nullptr;
    a->alts = nullptr;
    a->patterns = nullptr;
    a->npatterns = 0;
    a->variants = nullptr;
    const char* from = text != nullptr ? text : "";
    copy_bounded(a->tranbuf, sizeof a->tranbuf, from, std::strlen(from));
    a->tran = a->tranbuf;
    return a;
}

}  // namespace

namespace {

// Variant arrays wait for reuse as records do (see new_record).
VariantEntry* spare_variants[kSpareRecords > 0 ? kSpareRecords : 1];
size_t spare_variant_count = 0;

}  // namespace

VariantEntry* new_variants() {
    if (spare_variant_count == 0)
        return static_cast<VariantEntry*>(std::calloc(kVariantCount, sizeof(VariantEntry)));
    VariantEntry* v = spare_variants[--spare_variant_count];
    std::memset(static_cast<void*>(v), 0, kVariantCount * sizeof(VariantEntry));
    return v;
}

namespace {

// Variant texts are cut from one translation, never longer than a
// record's translation buffer: blocks of that size wait for reuse as
// records do, and any other block goes back to the C library.
char* spare_texts[kSpareRecords > 0 ? kSpareRecords : 1];
size_t spare_text_count = 0;

}  // namespace

char* new_variant_text(const char* text, size_t n) {
    char* copy = nullptr;
    if (n < static_cast<size_t>(kTranBufSize) && spare_text_count > 0) {
        copy = spare_texts[--spare_text_count];
    } else {
        // Without spare blocks (address-sanitised builds) a copy is
        // exactly as long as its text.
        const size_t size =
            kSpareRecords > 0 && n < static_cast<size_t>(kTranBufSize) ? kTranBufSize : n + 1;
        copy = static_cast<char*>(std::malloc(size));
        if (copy == nullptr) return nullptr;
    }
    std::memcpy(copy, text, n);
    copy[n] = '\0';
    return copy;
}

void free_variant_text(char* text) {
    if (text == nullptr) return;
    if (spare_text_count < kSpareRecords && malloc_usable_size(text) >= kTranBufSize) {
        spare_texts[spare_text_count++] = text;
        return;
    }
    std::free(text);
}

void free_record(in_word* w) {
    if (w == nullptr) return;
    if (spare_count < kSpareRecords) {
        spare_records[spare_count++] = w;
        return;
    }
    std::free(w);
}

uint8_t* in_word::rule_flag(int k) {
    if (k >= 1 && k <= 159) return &rule_flags[k - 1];
    if (k == 160) return &tf;
    if (k >= 161 && k <= 178) return &rule_flags2[k - 161];
    switch (k) {
        case 179:
            return &cases;
        case 180:
            return &gender;
        case 181:
            return &m_code;
        case 182:
            return &cases2;
        case 183:
            return &v_flag;
        case 184:
            return &qflag_1;
        case 185:
            return &qflag_2;
        case 186:
            return &qflag_3;
        case 191:
            return &h_flag;
        default:
            break;
    }
    if (k >= 187 && k <= 190) return &rule_flags4[k - 187];
    return nullptr;
}

in_word* enque_dlm(QUE** q, unsigned char ch, unsigned char spacing) {
    in_word* w = new_record();
    if (w == nullptr) {
        return nullptr;
    }
    w->cat = ch;
    w->syn[0] = static_cast<char>(ch);
    w->text[0] = static_cast<char>(ch);
    w->len = 1;
    w->tran = w->tranbuf;
    w->spacing = spacing;
    w->kind = 'D';
    if (q != nullptr) {
        enque(q, &w->que);
    }
    return w;
}

in_word* enque_word(QUE** q, unsigned char cat, const char* text) {
    in_word* w = new_record();
    if (w == nullptr) {
        return nullptr;
    }
    w->kind = 'W';
    w->cat = cat;
    w->syn[0] = static_cast<char>(cat);
    w->paradigm = -1;
    w->tran = w->tranbuf;
    if (text == nullptr) {
        return w;
    }
    const size_t n = std::strlen(text);
    const bool source_text = cat == '?' || cat == '#' || cat == 'H';
    if (source_text) {
        if (n >= kWordTextSize - 1) {
            w->cat = '#';
        }
        if (n > kWordTextSize - 1) {
            w->whole_text = static_cast<char*>(std::malloc(n + 1));
            if (w->whole_text == nullptr) {
                free_record(w);
                return nullptr;
            }
            std::memcpy(w->whole_text, text, n + 1);
        }
        w->len = static_cast<int16_t>(copy_bounded(w->text, sizeof w->text, text, n));
    }
    if (q != nullptr) {
        enque(q, &w->que);
    }
    if (!source_text) {
        // A translation longer than the buffer is cut at its end.
        w->len = static_cast<int16_t>(copy_bounded(w->tranbuf, sizeof w->tranbuf, text, n));
    }
    return w;
}

in_word* enque_word2(WordContext* eng, in_word* w, const char* text, int16_t variant) {
    in_word* a = make_alternative(w, text, variant);
    if (a != nullptr) {
        skipsem(eng, a, nullptr, 0);
    }
    return a;
}

in_word* enque_word2r(WordContext* eng, in_word* w, const char* text, int16_t variant) {
    in_word* a = make_alternative(w, text, variant);
    if (a != nullptr) {
        skipsemr(eng, a, nullptr, 0);
    }
    return a;
}

ModelEntry* make_model_entry(uint8_t mark, const char* text) {
    const size_t n = std::strlen(text);
    void* block = std::calloc(1, sizeof(ModelEntry) + n + 1);
    if (block == nullptr) {
        return nullptr;
    }
    ModelEntry* m = static_cast<ModelEntry*>(block);
    m->mark = mark;
    m->text = static_cast<char*>(block) + sizeof(ModelEntry);
    std::memcpy(m->text, text, n + 1);
    return m;
}

void clrque(QUE** q) {
    QUE* c = q[0];
    while (c != nullptr) {
        QUE* next = c->next;
        std::free(c);
        c = next;
    }
    initque(q);
}

void clrtrans(QUE** q) {
    QUE* c = q[0];
    while (c != nullptr) {
        QUE* next = c->next;
        release_deep(as_word(c));
        c = next;
    }
    initque(q);
}

void clrmque(QUE** q) {
    for (QUE* c = q[0]; c != nullptr; c = c->next) {
        in_word* w = as_word(c);
        std::free(w->patterns);
        w->patterns = nullptr;
        w->npatterns = 0;
    }
}

void clrwque(in_word* w) {
    std::free(w->patterns);
    w->patterns = nullptr;
    w->npatterns = 0;
    while (QUE* m = deque(w->models)) {
        std::free(m);
    }
    initque(w->models);
    std::free(w->lemma);
    w->lemma = nullptr;
}

namespace {

// Most records of a sentence own nothing: a delimiter or a word that was
// never looked up is released without a call per field.
bool owns_nothing(const in_word* w) {
    return w->alts == nullptr && w->patterns == nullptr && w->models[0] == nullptr &&
           w->lemma == nullptr && w->owned_text1 == nullptr && w->owned_text2 == nullptr &&
           w->owned_text3 == nullptr && w->whole_text == nullptr && w->inf == nullptr &&
           w->variants == nullptr;
}

template <typename T>
void free_set(T*& p) {
    if (p != nullptr) {
        std::free(p);
        p = nullptr;
    }
}

}  // namespace

void free_mm(in_word* w) {
    free_alts(w);
    std::free(w->owned_text2);
    w->owned_text2 = nullptr;
}

void free_wrd(in_word* w) {
    if (owns_nothing(w)) {
        w->npatterns = 0;
        initque(w->models);
        return;
    }
    free_alts(w);
    clrwque(w);
    free_set(w->owned_text2);
    free_set(w->owned_text1);
    free_set(w->owned_text3);
    free_set(w->whole_text);
    free_set(w->inf);
    if (w->variants != nullptr) {
        for (int i = 0; i < kVariantsUsed; ++i) {
            free_variant_text(w->variants[i].text);
            w->variants[i].text = nullptr;
        }
        if (spare_variant_count < kSpareRecords)
            spare_variants[spare_variant_count++] = w->variants;
        else
            std::free(w->variants);
        w->variants = nullptr;
    }
}

int16_t copysynw(QUE** q, in_word** words, char* classes) {
    int count = 0;
    QUE* prev = nullptr;
    QUE* c = q[0];
    while (c != nullptr && count < kMaxSentenceWords) {
        in_word* w = as_word(c);
        QUE* next = c->next;
        if (w->cat == ' ') {
            if (prev == nullptr) {
                q[0] = next;
            } else {
                prev->next = next;
            }
            if (q[1] == c) {
                q[1] = prev;
            }
            release_with_group(w);
        } else {
            words[count] = w;
            classes[count] = static_cast<char>(w->cat);
            ++count;
            prev = c;
        }
        c = next;
    }
    if (q[0] == nullptr) {
        initque(q);
    }
    words[count] = nullptr;
    classes[count] = '\0';
    return static_cast<int16_t>(count);
}

in_word* swab1(in_word* px, in_word* x, in_word* py, in_word* y) {
    QUE* y_next = y->que.next;
    if (x == y) {
        return as_word(y_next);
    }
    if (x->que.next == &y->que) {
        px->que.next = &y->que;
        x->que.next = y_next;
        y->que.next = &x->que;
    } else if (y_next == &x->que) {
        py->que.next = &x->que;
        y->que.next = x->que.next;
        x->que.next = &y->que;
    } else {
        px->que.next = &y->que;
        py->que.next = &x->que;
        y->que.next = x->que.next;
        x->que.next = y_next;
    }
    return as_word(y_next);
}

int16_t change_wrd(in_word** words, char* classes, int i, int j) {
    const int len = class_length(classes);
    if (i > 0 && j > 0 && i < len && j < len && i != j) {
        swab1(words[i - 1], words[i], words[j - 1], words[j]);
        std::swap(words[i], words[j]);
        std::swap(classes[i], classes[j]);
    }
    return static_cast<int16_t>(len);
}

int16_t change_seg(QUE** q, in_word** words, char* classes, int i, int j, int n) {
    if (n == 1) {
        return change_wrd(words, classes, i, j);
    }
    const int len = class_length(classes);
    if (n > 1 && 0 < i && i < j && j < len && j + n - 1 < len && i + n - 1 < j) {
        QUE* a_first = &words[i]->que;
        QUE* a_last = &words[i + n - 1]->que;
        QUE* b_first = &words[j]->que;
        QUE* b_last = &words[j + n - 1]->que;
        QUE* after = b_last->next;
        words[i - 1]->que.next = b_first;
        if (i + n == j) {
            b_last->next = a_first;
        } else {
            b_last->next = &words[i + n]->que;
            words[j - 1]->que.next = a_first;
        }
        a_last->next = after;
        fix_last(q);
    }
    return copysynw(q, words, classes);
}

int16_t insert_wrd(QUE** q, in_word** words, char* classes, in_word* w, int i) {
    const int len = class_length(classes);
    if (1 < i && i < len) {
        words[i - 1]->que.next = &w->que;
        w->que.next = &words[i]->que;
    }
    return copysynw(q, words, classes);
}

int16_t move_seg(QUE** q, in_word** words, char* classes, int i, int j, int n) {
    const int len = class_length(classes);
    // A target inside the segment or directly behind it leaves the order as
    // it is.
    const bool in_place = i >= j && i <= j + n;
    if (n > 0 && 0 < i && 0 < j && i < len && j < len && j + n - 1 < len && !in_place) {
        QUE* s_first = &words[j]->que;
        QUE* s_last = &words[j + n - 1]->que;
        words[j - 1]->que.next = s_last->next;
        words[i - 1]->que.next = s_first;
        s_last->next = &words[i]->que;
        fix_last(q);
    }
    return copysynw(q, words, classes);
}

uint32_t wrdsemcmp(const in_word* a, const in_word* b) {
    if (a == nullptr || b == nullptr) {
        return 0;
    }
    return a->sem & b->sem;
}

int in_wordlex() { return 0; }

namespace {
int16_t max_words = kMaxSentenceWords;
}

int16_t fw_wrds_set_max_words(int16_t n) {
    max_words = n;
    return n;
}

int16_t fw_wrds_get_max_words() { return max_words; }

size_t glue_pre_place(const char* pretext) {
    const char* blank = std::strrchr(pretext, ' ');
    return blank ? static_cast<size_t>(blank - pretext) + 1 : 0;
}

std::string with_glue(const in_word& w, std::string text, size_t pre_at) {
    // The record's own words follow its pretext.
    const size_t own = std::strlen(w.pretext);
    if (w.glue_inside[0] != '\0' && own <= text.size())
        text = text.substr(0, own) + with_glue_inside(w, text.substr(own));
    text.insert(pre_at < text.size() ? pre_at : text.size(), w.glue_pre);
    for (const char* c = w.glue_post; *c != '\0'; ++c)
        if (static_cast<unsigned char>(*c) == kGlueByte) text += *c;
    return text;
}

void drop_glue(in_word& w) {
    w.glue_pre[0] = '\0';
    w.glue_inside[0] = '\0';
    char* kept = w.glue_post;
    for (const char* c = w.glue_post; *c != '\0'; ++c)
        if (static_cast<unsigned char>(*c) != kGlueByte) *kept++ = *c;
    *kept = '\0';
}

size_t without_glue(const char* text) {
    size_t n = 0;
    for (; *text != '\0'; ++text)
        if (static_cast<unsigned char>(*text) != kGlueByte) ++n;
    return n;
}

void glue_inside_add(in_word& w, size_t word, bool after) {
    const size_t n = std::strlen(w.glue_inside);
    constexpr size_t kLastPlace = 126;
    const size_t place = 1 + 2 * word + (after ? 1 : 0);
    if (n + 1 < sizeof w.glue_inside && place <= kLastPlace) {
        w.glue_inside[n] = static_cast<char>(place);
        w.glue_inside[n + 1] = '\0';
        return;
    }
    const size_t post = std::strlen(w.glue_post);
    if (post + 1 < sizeof w.glue_post) {
        w.glue_post[post] = static_cast<char>(kGlueByte);
        w.glue_post[post + 1] = '\0';
    }
}

std::string with_glue_inside(const in_word& w, const std::string& words) {
    if (w.glue_inside[0] == '\0') return words;
    // Where each word begins and ends.
    std::vector<size_t> begins, ends;
    for (size_t at = 0; at < words.size();) {
        if (words[at] == ' ') {
            ++at;
            continue;
        }
        begins.push_back(at);
        while (at < words.size() && words[at] != ' ') ++at;
        ends.push_back(at);
    }
    // The offset each glue byte goes in at, taken from the end so that the
    // offsets before it stay.
    std::vector<size_t> at;
    for (const char* p = w.glue_inside; *p != '\0'; ++p) {
        const size_t place = static_cast<unsigned char>(*p) - 1;
        const size_t word = place / 2;
        if (word >= begins.size())
            at.push_back(words.size());
        else
            at.push_back(place % 2 == 0 ? begins[word] : ends[word]);
    }
    std::stable_sort(at.begin(), at.end());
    std::string out = words;
    for (size_t k = at.size(); k-- > 0;) out.insert(at[k], 1, static_cast<char>(kGlueByte));
    return out;
}
