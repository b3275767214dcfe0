// CListFile: a small text file of keys, each optionally followed by a
// value, held as an array of items and searched by key prefix or by whole
// key.  The engine's prefix lists are list files.
//
// File format, one entry per line (LF or CR LF):
//   key [value] [anything else, ignored]
// separated by blanks or tabs.  A line is an entry when it begins with a
// Latin letter of code page 850 or a Russian letter of code page 866; lines
// that begin with '*' (comments), a blank, a digit, punctuation or a line
// end are skipped.  Lines are read in pieces of kListWordSize - 1
// characters: the rest of a longer line is read as a line of its own.
#pragma once

#include <cstddef>
#include <cstdint>

// Keys and values are shorter than this; a buffer of this size holds any.
constexpr size_t kListWordSize = 80;

struct tagLIST_ITEM {
    char* key;  // allocated; null in the items after the last one
    int16_t key_length;
    char* value;  // allocated, or null when the line had none
};

// The first item (up to the one with a null key) that matches the word:
// mode 0: the key is the beginning of the word, case counts;
// other modes: the key equals the whole word, ASCII letters in either case.
// Null for a null array, a null or empty word, or no match.
tagLIST_ITEM* fw_comm_find_word_in_list(tagLIST_ITEM* items, const char* word, int16_t mode);

class CListFile {
  public:
    // `kind` is kept for the owner; nothing here reads it.
    explicit CListFile(int16_t kind = 0);
    virtual ~CListFile();
    CListFile(const CListFile&) = delete;
    CListFile& operator=(const CListFile&) = delete;

    // Loads the file `name`; when that fails and `dir` is given (ending with
    // its separator), dir followed by name, whose result is returned.
    // 0 loaded; 195 the file cannot be opened or read (a folder, or the
    // joined path is 260 characters or more); 196 no name, no entry lines,
    // or no memory.  A list already loaded is replaced.
    int16_t Load(const char* name, const char* dir);
    int16_t _LoadList(const char* path);
    // Why the last load failed: the C library's error number, or 0 for a
    // file read whole that holds no entry line.
    int LoadError() const { return load_error; }

    // A zeroed array for `count` entries and 12 spare items; the old list is
    // freed first.  1, or 0 when count is 0 or memory runs out.
    int16_t AllocateList();
    // Frees every item's texts and the array.  Returns 0.
    int16_t FreeList();

    // Stores the line's first token as a key and its second, if any, as the
    // value in the next free item.  1 when stored; 0 for a line without a
    // token, a key of kListWordSize characters or more, or no free item.
    int16_t GetWord(const char* line);

    // fw_comm_find_word_in_list on the list; the item found (or null)
    // becomes the current item.
    tagLIST_ITEM* Find(const char* word, int16_t mode);

    // The current item's key or value (null without a current item, key or
    // value).  When `out` is given it receives the text, cut to out_size - 1
    // characters, or is left as it was when there is none.
    char* GetWordFor(char* out, size_t out_size = kListWordSize);
    char* GetWordTo(char* out, size_t out_size = kListWordSize);

    // Walk: First makes the first item current, Next moves one item on; both
    // empty `out` (when given) and return the new current item's key as
    // GetWordFor does.  After the last item Next returns null and leaves the
    // current item on the end marker.
    char* First(char* out, size_t out_size = kListWordSize);
    char* Next(char* out, size_t out_size = kListWordSize);

    tagLIST_ITEM* GetList();
    tagLIST_ITEM* GetCurrentItem();
    int16_t GetCount() const { return count; }
    int16_t GetLoaded() const { return loaded; }

  private:
    int16_t list_kind;
    int16_t count = 0;   // entry lines counted by the first pass of a load
    int16_t loaded = 0;  // items stored
    int16_t length = 0;  // scratch: the last line's length
    tagLIST_ITEM* current = nullptr;
    tagLIST_ITEM* list = nullptr;
    size_t capacity = 0;  // items in the array, the end marker included
    int load_error = 0;   // see LoadError
};
