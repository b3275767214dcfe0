/*
 * Keeps two label tables (0 and 1) whose records hold a name, a 1-based bit number, a mask and a
 * use count, and reads runs of "name)" labels at the start of translation text. LookupLabel finds
 * or appends a record in one table. GetLabMask asks table 0 first and hands its mask to table 1,
 * so a new table-1 record inherits table 0's mask. skip_labels ORs these masks while stepping past
 * a run, and rebuild_sense uses it to join a prefix and a word's translation. sem_parse raises use
 * counts on a hit, and srt_tab orders a table by those counts.
 */
#include "words/labels.h"

#include <algorithm>
#include <cstring>

#include "text/codepage.h"
#include "words/in_word.h"
#include "words/word_context.h"

namespace {

// Size of rebuild_sense's work buffer: appends stop at 255 characters.
constexpr int kSenseBufferSize = 256;

// Only tables 0 and 1 exist; any other index or a null context gives null, which every caller
// treats as "no table".
LabelRecord* table_of(WordContext* eng, int t) {
    if (eng == nullptr || t < 0 || t > 1) {
        return nullptr;
    }
    return eng->label_table(t);
}

// Clamped to 0..kMaxLabels so that searches and appends stay inside the table.
int count_of(WordContext* eng, int t) {
    const int n = static_cast<int>(eng->label_count(t));
    return std::clamp(n, 0, kMaxLabels);
}

// The name as a table stores it: at most 8 characters.
void label_key(const char* name, char (&key)[kLabelNameSize]) {
    // Longer names are cut, so two names that differ only after the 8th character share one key.
    size_t n = std::strlen(name);
    if (n > kLabelNameSize - 1) {
        n = kLabelNameSize - 1;
    }
    std::memcpy(key, name, n);
    key[n] = '\0';
}

// Linear search that returns the first match; a count of 0 gives null.
LabelRecord* find_label(LabelRecord* table, int count, const char* key) {
    for (int i = 0; i < count; ++i) {
        if (std::strcmp(table[i].name, key) == 0) {
            return &table[i];
        }
    }
    return nullptr;
}

// Mask handed to the n-th label of a table: 1, then 1 << n for n >= 2.  The
// shift is taken modulo 32 so that it is always defined: the 32nd label gets
// 1 again.
uint32_t mask_for_number(int n) {
    // Worked example: n = 3 gives 8, and n = 33 gives 1 << 1 = 2.
    if (n <= 1) {
        return 1u;
    }
    return 1u << (static_cast<unsigned>(n) % 32u);
}

bool semantic_labels_on(WordContext* eng) { return eng != nullptr && eng->labels_on(); }

bool is_latin_label_char(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool is_russian_label_char(unsigned char c) { return isruoemalnum(c) != 0; }

// Walks the label run at the start of `text`; the ORed masks go to *mask
// when the setting is on and a mask is given.
template <bool (*label_char)(unsigned char)>
char* skip_labels(WordContext* eng, char* text, uint32_t* mask, int16_t lookup_only) {
    uint32_t collected = 0;
    char* p = text;
    for (;;) {
        int n = 0;
        // A label is 1 to kLabelNameSize-1 label characters followed by ')'. For "ab)cd)x" the
        // walk passes "ab)" and "cd)" and returns a pointer to "x".
        while (n < kLabelNameSize && label_char(static_cast<unsigned char>(p[n]))) {
            ++n;
        }
        if (n == 0 || n >= kLabelNameSize || p[n] != ')') {
            break;
        }
        // The text pointer advances even when no masks are looked up.
        if (mask != nullptr && semantic_labels_on(eng)) {
            char name[kLabelNameSize];
            std::memcpy(name, p, static_cast<size_t>(n));
            name[n] = '\0';
            collected |= GetLabMask(eng, name, lookup_only);
        }
        p += n + 1;
    }
    // Collected bits are ORed into *mask, so the caller's existing bits are kept.
    if (mask != nullptr) {
        *mask |= collected;
    }
    return p;
}

// Position of "name)" in text, or null.
char* find_label_in(char* text, const char* name) {
    // The pattern fits because table names come from label_key and are at most kLabelNameSize-1
    // characters.
    char pattern[kLabelNameSize + 1];
    const size_t n = std::strlen(name);
    std::memcpy(pattern, name, n);
    pattern[n] = ')';
    pattern[n + 1] = '\0';
    return std::strstr(text, pattern);
}

bool ends_with_any(const char* buf, size_t len, const char* set) {
    return len > 0 && std::strchr(set, buf[len - 1]) != nullptr;
}

// True when the last sense of buf (after its last ';') is a 'W' sense: a 'W'
// right at its start or right after one of its ')'.
bool last_sense_is_w(const char* buf) {
    // Only the last sense is checked; with no ';', the whole buffer counts as one sense.
    const char* s = std::strrchr(buf, ';');
    s = (s == nullptr) ? buf : s + 1;
    if (*s == 'W') {
        return true;
    }
    for (const char* p = s; *p != '\0'; ++p) {
        if (*p == ')' && p[1] == 'W') {
            return true;
        }
    }
    return false;
}

void append_bounded(char* buf, size_t& len, const char* text) {
    // Text past the limit is dropped, and buf stays terminated.
    while (*text != '\0' && len < kSenseBufferSize - 1) {
        buf[len++] = *text++;
    }
    buf[len] = '\0';
}

int16_t rebuild_sense(WordContext* eng, char* prefix, in_word* w,
                      char* (*skip)(WordContext*, char*, uint32_t*, int16_t)) {
    char buf[kSenseBufferSize];
    size_t len = 0;
    buf[0] = '\0';
    append_bounded(buf, len, prefix);
    // Example: prefix "a)Wdog" ends in a 'W' sense, so "/" and then ";" are added, giving
    // "a)Wdog/;" before the translation.
    if (last_sense_is_w(buf) && !ends_with_any(buf, len, "/;")) {
        append_bounded(buf, len, "/");
    }
    if (!ends_with_any(buf, len, ";")) {
        append_bounded(buf, len, ";");
    }
    // The caller's prefix is consumed: it is emptied once copied.
    prefix[0] = '\0';
    char* rest = w->tran;
    // A leading '.' is dropped, and the labels are then skipped without collecting masks.
    if (*rest == '.') {
        ++rest;
    }
    append_bounded(buf, len, skip(eng, rest, nullptr, 0));
    // The result is clipped to tranbuf, and w->tran then points into w->tranbuf.
    const size_t n = std::min(len, static_cast<size_t>(kTranBufSize - 1));
    std::memcpy(w->tranbuf, buf, n);
    w->tranbuf[n] = '\0';
    w->tran = w->tranbuf;
    return 0;
}

}  // namespace

int16_t LookupLabel(WordContext* eng, int16_t t, const char* name, uint32_t mask,
                    int16_t lookup_only) {
    LabelRecord* table = table_of(eng, t);
    if (table == nullptr || name == nullptr) {
        return 0;
    }
    char key[kLabelNameSize];
    label_key(name, key);
    const int count = count_of(eng, t);
    // A found record counts the use. A nonzero mask replaces the stored one and a zero mask keeps
    // it.
    if (LabelRecord* r = find_label(table, count, key)) {
        ++r->uses;
        if (mask != 0) {
            r->mask = mask;
        }
        return r->bit;
    }
    // Returning 0 also means "not found", since stored bit numbers start at 1.
    if (lookup_only != 0 || count >= kMaxLabels) {
        return 0;
    }
    // Example: with 2 records, the new one gets bit 3 and, with no mask given, mask 1 << 3 = 8.
    const int n = count + 1;
    LabelRecord* r = &table[count];
    r->used = 1;
    r->bit = static_cast<uint8_t>(n);
    r->mask = (mask != 0) ? mask : mask_for_number(n);
    r->uses = 1;
    std::memcpy(r->name, key, sizeof key);
    eng->label_count(t) = static_cast<uint32_t>(n);
    return static_cast<int16_t>(n);
}

uint32_t GetLabMask(WordContext* eng, const char* name, int16_t lookup_only) {
    // Names shorter than two characters give no mask.
    if (name == nullptr || name[0] == '\0' || name[1] == '\0' || eng == nullptr) {
        return 0;
    }
    char key[kLabelNameSize];
    label_key(name, key);
    uint32_t mask = 0;
    if (LabelRecord* run = table_of(eng, 0)) {
        // Only the table-0 lookup honours lookup_only. Table 1 always adds a missing name, taking
        // table 0's mask, or its own number mask when that is 0.
        if (LookupLabel(eng, 0, key, 0, lookup_only) != 0) {
            // This search cannot miss, because LookupLabel just matched or added the same key.
            mask = find_label(run, count_of(eng, 0), key)->mask;
        }
    }
    if (LabelRecord* sentence = table_of(eng, 1)) {
        if (LookupLabel(eng, 1, key, mask, 0) != 0) {
            return find_label(sentence, count_of(eng, 1), key)->mask;
        }
    }
    return mask;
}

// Label characters here are those accepted by isruoemalnum.
char* skipsems(WordContext* eng, char* text, uint32_t* mask, int16_t lookup_only) {
    return skip_labels<is_russian_label_char>(eng, text, mask, lookup_only);
}

// Label characters here are Latin letters and digits.
char* skipsemsr(WordContext* eng, char* text, uint32_t* mask, int16_t lookup_only) {
    return skip_labels<is_latin_label_char>(eng, text, mask, lookup_only);
}

char* skipsem(WordContext* eng, in_word* w, uint32_t* mask, int16_t lookup_only) {
    w->tran = skipsems(eng, w->tran, mask, lookup_only);
    return w->tran;
}

char* skipsemr(WordContext* eng, in_word* w, uint32_t* mask, int16_t lookup_only) {
    w->tran = skipsemsr(eng, w->tran, mask, lookup_only);
    return w->tran;
}

char* sem_parse(char* text) {
    WordContext* eng = current_word_context();
    if (eng == nullptr || text == nullptr) {
        return text;
    }
    LabelRecord* run = table_of(eng, 0);
    const int run_count = run != nullptr ? count_of(eng, 0) : 0;
    // When table 1 has entries, only table 1 is searched. The result is the first table entry
    // found in the text, in table order, not text order.
    if (LabelRecord* sentence = table_of(eng, 1); sentence != nullptr && count_of(eng, 1) > 0) {
        for (int i = 0; i < count_of(eng, 1); ++i) {
            if (char* hit = find_label_in(text, sentence[i].name)) {
                // The hit label's own record in the run table counts the use.
                if (LabelRecord* r =
                        run != nullptr ? find_label(run, run_count, sentence[i].name) : nullptr) {
                    ++r->uses;
                }
                return hit;
            }
        }
    } else if (run != nullptr && run_count > 0) {
        for (int i = 0; i < run_count; ++i) {
            if (char* hit = find_label_in(text, run[i].name)) {
                ++run[i].uses;
                // The first label gives up one use, but a count never drops
                // below 0 (an unsigned count would wrap and sort it first).
                if (i != 0 && run[0].uses > 0) {
                    --run[0].uses;
                }
                return hit;
            }
        }
    }
    return text;
}

int16_t get_sem1(WordContext* eng, char* prefix, in_word* w) {
    return rebuild_sense(eng, prefix, w, skipsems);
}

int16_t get_sem1r(WordContext* eng, char* prefix, in_word* w) {
    return rebuild_sense(eng, prefix, w, skipsemsr);
}

// A word counts only when its kind is 'W', its state is above 1 or its mark is '=', its cat is not
// '?', and its labmask is nonzero.
void SetWordLabelMask(QUE** q, uint32_t* mask) {
    int plain = 0;
    int with_alts = 0;
    uint32_t all = 0;
    for (QUE* c = q[0]; c != nullptr; c = c->next) {
        const in_word* w = as_word(c);
        if (w->kind != 'W' || !(w->state > 1 || w->mark == '=') || w->cat == '?' ||
            w->labmask == 0) {
            continue;
        }
        (w->has_alts != 0 ? with_alts : plain) += 1;
        all |= w->labmask;
    }
    // Example: one word with alternatives and none without leaves *mask untouched.
    if (plain == 0 && with_alts < 2) {
        return;
    }
    *mask |= all;
}

// Returns the clamped record count of table t, or 0 when there is no table; nothing is written
// here.
int16_t print_tab(int16_t t) {
    if (table_of(current_word_context(), t) == nullptr) {
        return 0;
    }
    return static_cast<int16_t>(count_of(current_word_context(), t));
}

int16_t srt_tab(int16_t t) {
    LabelRecord* table = table_of(current_word_context(), t);
    if (table == nullptr) {
        return 0;
    }
    const int count = count_of(current_word_context(), t);
    // The stable sort puts the most-used records first and keeps table order among ties. Each
    // record keeps its bit number, so afterwards index 0 in sem_parse is the most-used record.
    std::stable_sort(table, table + count,
                     [](const LabelRecord& a, const LabelRecord& b) { return a.uses > b.uses; });
    return static_cast<int16_t>(count);
}
