/*
 * Loads a list file into an array of key/value items, then searches it and walks it. _LoadList
 * reads the file twice: the first pass counts the lines that begin with a letter, AllocateList
 * sizes a zeroed array from that count, and the second pass has GetWord split each such line at
 * blanks into a key and an optional value, each copied into its own allocation. An item whose key
 * is null ends the array, and fw_comm_find_word_in_list, FreeList and Next all stop there. Find,
 * First and Next set `current`, and GetWordFor and GetWordTo copy from whatever item the last of
 * those calls left.
 */
#include "text/listfile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "text/codepage.h"
#include "text/strlex.h"
#include "text/util.h"

namespace {

// The item count is 16-bit; lines beyond this many entries are not kept.
constexpr int16_t kMaxEntries = INT16_MAX - 12;

bool is_entry_line(const char* line) {
    unsigned char c = static_cast<unsigned char>(line[0]);
    if (c == '*' || c == '\n' || c == '\r' || c == '\0') return false;
    return isoemalpha(c) || isruoemalpha(c);
}

char* dup_n(const char* text, size_t n) {
    char* p = static_cast<char*>(fw_misc_malloc(n + 1));
    if (p) {
        std::memcpy(p, text, n);
        p[n] = '\0';
    }
    return p;
}

char* copy_out(const char* text, char* out, size_t out_size) {
    if (text && out && out_size > 0) {
        size_t n = std::strlen(text);
        if (n > out_size - 1) n = out_size - 1;
        std::memcpy(out, text, n);
        out[n] = '\0';
    }
    // Returns the source string, not out; a null source leaves out as it was.
    return const_cast<char*>(text);
}

void clear_out(char* out, size_t out_size) {
    if (out && out_size > 0) out[0] = '\0';
}

int ascii_lower(unsigned char c) { return __tolower(c); }

}  // namespace

tagLIST_ITEM* fw_comm_find_word_in_list(tagLIST_ITEM* items, const char* word, int16_t mode) {
    if (items == nullptr || word == nullptr || word[0] == '\0') return nullptr;
    for (tagLIST_ITEM* it = items; it->key; ++it) {
        if (mode == 0) {
            // Mode 0 compares only the key's own length, so a word that begins with the key
            // matches: key "cat" with key_length 3 finds "cats".
            if (std::strncmp(it->key, word, static_cast<size_t>(it->key_length)) == 0) return it;
        } else {
            // Other modes need the whole word to equal the key, each byte compared after
            // __tolower; reaching the key's end while the word goes on is no match.
            const unsigned char* a = reinterpret_cast<const unsigned char*>(it->key);
            const unsigned char* b = reinterpret_cast<const unsigned char*>(word);
            while (*a && ascii_lower(*a) == ascii_lower(*b)) ++a, ++b;
            if (*a == '\0' && *b == '\0') return it;
        }
    }
    return nullptr;
}

CListFile::CListFile(int16_t kind) : list_kind(kind) { (void)list_kind; }

CListFile::~CListFile() { FreeList(); }

tagLIST_ITEM* CListFile::GetList() { return list; }
tagLIST_ITEM* CListFile::GetCurrentItem() { return current; }

int16_t CListFile::Load(const char* name, const char* dir) {
    int16_t r = _LoadList(name);
    // Only a failed first try is repeated, with dir and name joined as they are and no separator
    // added: dir "lists/" and name "w.lst" give "lists/w.lst".
    if (r == 0 || dir == nullptr || name == nullptr) return r;
    size_t dl = std::strlen(dir), nl = std::strlen(name);
    if (dl + nl >= kPathMax) {
        load_error = ENAMETOOLONG;
        return 195;
    }
    char path[kPathMax];
    std::memcpy(path, dir, dl);
    std::memcpy(path + dl, name, nl + 1);
    return _LoadList(path);
}

int16_t CListFile::_LoadList(const char* path) {
    // Set first so that a null or empty path returns 196 with EINVAL.
    load_error = EINVAL;
    if (path == nullptr || path[0] == '\0') return 196;
    // A FIFO waits for its writer, and is read, only until a stop signal.
    FILE* f = fwplat::fopen_named(path, "r");
    if (f == nullptr) {
        load_error = errno;
        return 195;
    }
    // A folder opens, and then cannot be read.
    struct stat st;
    if (fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
        std::fclose(f);
        load_error = EISDIR;
        return 195;
    }

    // fgets hands a longer line on in pieces; a last line without a line
    // feed is read like any other.
    char line[kListWordSize];
    count = 0;
    // Cleared so that a read error that leaves errno untouched is reported as EIO.
    errno = 0;
    while (std::fgets(line, sizeof line, f)) {
        // Each fgets piece of an overlong line that begins with a letter counts, and the second
        // pass takes those pieces in the same way.
        if (is_entry_line(line) && count < kMaxEntries) ++count;
    }
    if (std::ferror(f)) {
        load_error = errno != 0 ? errno : EIO;
        std::fclose(f);
        return 195;
    }
    if (!AllocateList()) {
        // A file with no entry line fails here with 196 and load_error 0; ENOMEM means the
        // allocation failed.
        load_error = count > 0 ? ENOMEM : 0;
        std::fclose(f);
        return 196;
    }
    std::rewind(f);
    loaded = 0;
    while (std::fgets(line, sizeof line, f)) {
        length = static_cast<int16_t>(std::strlen(line));
        if (length > 0 && line[length - 1] == '\n') line[--length] = '\0';
        if (is_entry_line(line) && GetWord(line)) ++loaded;
    }
    std::fclose(f);
    load_error = 0;
    return 0;
}

int16_t CListFile::AllocateList() {
    if (count <= 0) return 0;
    FreeList();
    // calloc zeroes every item, so unfilled items keep null keys and stay end markers. For
    // example, 5 entry lines give 17 items.
    size_t n = static_cast<size_t>(count) + 12;
    list = static_cast<tagLIST_ITEM*>(fw_misc_calloc(n, sizeof(tagLIST_ITEM)));
    if (list == nullptr) return 0;
    capacity = n;
    loaded = 0;
    current = list;
    return 1;
}

int16_t CListFile::FreeList() {
    if (list) {
        for (tagLIST_ITEM* it = list; it->key; ++it) {
            fw_misc_free(it->key);
            fw_misc_free(it->value);
        }
        fw_misc_free(list);
    }
    list = nullptr;
    current = nullptr;
    capacity = 0;
    return 0;
}

int16_t CListFile::GetWord(const char* line) {
    // The last item stays the end marker.
    if (line == nullptr || list == nullptr || static_cast<size_t>(loaded) + 1 >= capacity) return 0;
    CStrLex lex(" \t\r\n");
    const char* key = lex.First(line);
    if (key == nullptr) return 0;
    size_t key_len = static_cast<size_t>(lex.LastLen());
    length = lex.LastLen();
    if (key_len >= kListWordSize) return 0;
    const char* value = lex.Next();
    size_t value_len = value ? static_cast<size_t>(lex.LastLen()) : 0;

    tagLIST_ITEM& it = list[loaded];
    it.key = dup_n(key, key_len);
    // A failed copy leaves the key null, so this item still ends the array.
    if (it.key == nullptr) return 0;
    it.key_length = static_cast<int16_t>(key_len);
    it.value = value ? dup_n(value, value_len) : nullptr;
    if (value && it.value == nullptr) {
        fw_misc_free(it.key);
        // Reset so that FreeList and the searches stop here instead of reading a half-built item.
        it.key = nullptr;
        return 0;
    }
    return 1;
}

tagLIST_ITEM* CListFile::Find(const char* word, int16_t mode) {
    current = fw_comm_find_word_in_list(list, word, mode);
    return current;
}

char* CListFile::GetWordFor(char* out, size_t out_size) {
    if (current == nullptr) return nullptr;
    return copy_out(current->key, out, out_size);
}

char* CListFile::GetWordTo(char* out, size_t out_size) {
    if (current == nullptr) return nullptr;
    // A line with only a key has a null value: the result is then null and out keeps its old text.
    return copy_out(current->value, out, out_size);
}

char* CListFile::First(char* out, size_t out_size) {
    clear_out(out, out_size);
    current = list;
    return GetWordFor(out, out_size);
}

char* CListFile::Next(char* out, size_t out_size) {
    clear_out(out, out_size);
    // At the end marker Next does not move, so repeated calls keep returning null.
    if (current == nullptr || current->key == nullptr) return nullptr;
    ++current;
    return GetWordFor(out, out_size);
}
