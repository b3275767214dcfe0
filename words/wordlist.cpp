/*
 * Stores malloc copies of words in the context's word lists. save_entry filters by word class
 * before list 0, while save_new and save_rus first check the keep-new-words setting and add a '*'
 * suffix for lists 1 and 2. All three end in add_to_list, which checks capacity, then duplicates,
 * then appends the copy.
 */
#include "words/wordlist.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "words/word_context.h"

namespace {

unsigned char ascii_upper(unsigned char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

// Equal only when both strings end together: "ALL" matches "all", "al" does not.
bool equals_ignoring_case(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        if (ascii_upper(static_cast<unsigned char>(*a)) !=
            ascii_upper(static_cast<unsigned char>(*b))) {
            return false;
        }
    }
    return *a == *b;
}

int16_t add_to_list(WordContext* eng, int index, const char* text) {
    if (eng == nullptr || index < 0 || index >= kWordListCount) {
        return 0;
    }
    WordListEntry* list = eng->word_list(index);
    if (list == nullptr || text == nullptr || text[0] == '\0') {
        return 0;
    }
    // A full list takes nothing and answers 0, also for a word it holds.
    const int32_t count = eng->word_list_size(index);
    if (count >= eng->word_list_room(index)) {
        return 0;
    }
    // Exact, case-sensitive comparison; a stored duplicate answers 1 without a new copy.
    for (int32_t i = 0; i < count; ++i) {
        if (list[i].word != nullptr && std::strcmp(list[i].word, text) == 0) {
            return 1;
        }
    }
    const size_t n = std::strlen(text);
    char* copy = static_cast<char*>(std::malloc(n + 1));
    if (copy == nullptr) {
        return 0;
    }
    std::memcpy(copy, text, n + 1);
    list[count].word = copy;
    list[count].used = 1;
    // The count grows only after the copy exists, so a failed malloc leaves the list unchanged.
    eng->word_list_size(index) = count + 1;
    return 1;
}

}  // namespace

int16_t save_entry(WordContext* eng, const char* text, unsigned char cls) {
    if (eng == nullptr) {
        return 0;
    }
    // Class 0 is excluded here, so strchr cannot match the terminator of the classes text: with
    // classes "nv", class 'a' is rejected.
    if (cls != 0 && cls != 'W' && cls != 'w') {
        const char* classes = eng->saved_classes();
        if (classes[0] != '\0' && !equals_ignoring_case(classes, "all") &&
            std::strchr(classes, static_cast<char>(cls)) == nullptr) {
            return 0;
        }
    }
    return add_to_list(eng, 0, text);
}

int16_t save_new(WordContext* eng, const char* text) {
    if (eng == nullptr || text == nullptr || text[0] == '\0' || !eng->keeps_new_words()) {
        return 0;
    }
    char buf[kWordListTextSize];
    // A text of 87 characters or more is cut and loses its '*'.
    std::snprintf(buf, sizeof buf, "%s*", text);
    return add_to_list(eng, 1, buf);
}

int16_t save_rus(WordContext* eng, const char* text, unsigned char cls) {
    if (eng == nullptr || text == nullptr || text[0] == '\0' || !eng->keeps_new_words() ||
        ascii_upper(static_cast<unsigned char>(eng->direction_text()[0])) == 'R') {
        return 0;
    }
    char buf[kWordListTextSize];
    // Text "dom" of class 'n' becomes "dom*n".
    std::snprintf(buf, sizeof buf, "%s*%c", text, static_cast<char>(cls));
    return add_to_list(eng, 2, buf);
}
