// CFindBuffer: one small text file held in memory as a single string of
// lines, searched for a word with one substring search.  The engine keeps
// its two word files in such buffers: a plain word list, one word per line
// ("words.not"), and a replacement list of key=value lines ("changes.cha"),
// which ChangeWord applies to text.
//
// Buffer text: NUL-terminated, always beginning with CR LF, every line
// ending with CR LF:
//   "\r\nword\r\nother\r\n"        or    "\r\ncolour=color\r\ncentre=center\r\n"
// Every line is thus preceded by a line feed and followed by a carriage
// return, so "\nword\r" finds a whole line.  Files may use LF or CR LF line
// ends; loading makes them CR LF, saving writes LF.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Default buffer size; files and texts put into a buffer must be shorter
// than kFindTextMax bytes.
constexpr uint16_t kFindBufferSize = 16100;
constexpr size_t kFindTextMax = 16000;
// A search key (LF, word, CR or '=') must fit in this many bytes with NUL.
constexpr size_t kFindKeyMax = 260;

// Reads a whole file, in binary, into dest and puts two NULs after it; a
// FIFO is read to its end as a file is.
// 0; 195 the file cannot be opened; 196 a null argument; 202 the file has
// kFindTextMax bytes or more, or does not fit dest_size (data and two NULs)
// (errno EFBIG), or cannot be read whole (errno the read's) (dest then
// holds an empty text).  errno is kept from a failed open.  The first form
// REQUIRES kFindTextMax + 1 bytes.
int16_t _LoadBuffer(const char* name, char* dest);
int16_t _LoadBuffer(const char* name, char* dest, size_t dest_size);

// Writes the text (without its NUL) to a new or truncated file, as it is.
// 0; 195 the file cannot be created or written whole; 196 a null argument.
int16_t _SaveBuffer(const char* name, const char* text);

// Where the word's line starts in the buffer (just after its LF), or null.
// mode 0: a line that is the word; mode 1: a key=value line with the word
// as key; other modes: a line that begins with the word.  The first
// occurrence counts.  Null for a null buffer, a null or empty word, or a
// key that does not fit kFindKeyMax.
char* fw_comm_find_word_in_buffer(const char* buffer, const char* word, int16_t mode);

class CFindBuffer {
  public:
    // `kind` (0 word list, 1 key=value list) is kept for the owner; nothing
    // here reads it.
    explicit CFindBuffer(int16_t kind = 0);
    virtual ~CFindBuffer();
    CFindBuffer(const CFindBuffer&) = delete;
    CFindBuffer& operator=(const CFindBuffer&) = delete;

    // Allocates `size` bytes (0: kFindBufferSize) holding an empty text.
    // 1, also when a buffer is already there; 0 when memory runs out or the
    // size cannot hold even the empty text.
    int16_t Allocate(uint16_t size = 0);
    // Frees the buffer; flags, counts and pointers become 0.  Returns 0.
    int16_t Free();
    // The buffer, allocated with the default size on first use; null when
    // memory runs out.
    char* GetBuffer();
    // Empties the text (allocating when needed).  The buffer, or null.
    char* Clear();

    // Replaces the text with the file's lines, line ends made CR LF,
    // trailing white space dropped and the last line ended with CR LF.
    // The buffer grows when CR LF line ends need more room.  Results as
    // _LoadBuffer (196 also when no buffer can be had); after a failure the
    // text is empty.  Clears `modified` either way.
    int16_t Load(const char* name);
    // Writes the lines, from the first that is not blank, with LF line
    // ends.  0; 195 or 196 as _SaveBuffer; 196 also when there is nothing
    // but white space (modified is then kept); 1 when no buffer can be had.
    int16_t Save(const char* name);

    // fw_comm_find_word_in_buffer on the text (null without a buffer).
    char* Find(const char* word, int16_t mode);
    // 1 when the word has a line of its own, else 0.
    int16_t Find(const char* word);

    // Appends raw text.  1; 0 for a null or empty text, one of 512 bytes or
    // more, or when the whole would not stay below kFindTextMax bytes or fit
    // the buffer; -1 without a buffer.
    int16_t Concat(const char* text);
    // Appends the word (as it is, surrounding blanks included) and CR LF.
    // 1, also when the word already has a line; 0 for a null, empty or
    // all-white word, one of 255 bytes or more, or when text and word
    // together reach kFindTextMax bytes or the buffer cannot hold the line;
    // -1 without a buffer.
    int16_t Add(const char* word);
    // Appends key=value and CR LF.  1, also when the key already has a line
    // of its own (a plain word line); 0 for a null key or value or no room;
    // -1 without a buffer.
    int16_t Add(const char* key, const char* value);

    // The value of the key's key=value line: copied into out (cut to
    // out_size - 1 characters; out is emptied first) and returned as a
    // pointer into the buffer, valid until the text changes.  Counts one
    // correction.  Null without a buffer, such a line, or an '='.
    char* Replace(const char* key, char* out, size_t out_size);

    // Replaces the text.  A text that begins with CR LF is taken whole,
    // else it is put after the leading CR LF.  Sets `modified`.  1; 0 for a
    // null text, one of kFindTextMax bytes or more, or no buffer.
    int16_t SetBuffer(const char* text);

    // The key of a line (a leading LF skipped; up to '=', CR or the end)
    // copied into out, cut to out_size - 1 characters.  Returns out; out
    // unchanged for a null line; null for a line at the end of the text.
    char* GetWordFor(const char* line, char* out, size_t out_size);
    // The value of a line (after its '=' up to CR or the end) copied into
    // out (emptied first; cut to fit) and returned as a pointer into the
    // line; null when the line has no '='.
    char* GetWordTo(const char* line, char* out, size_t out_size);

    // Line walk: First makes the first line current, Next the one after the
    // current line; both empty out and return the line's key as GetWordFor
    // does (null after the last line or without a buffer).
    char* First(char* out, size_t out_size);
    char* Next(char* out, size_t out_size);

    int16_t GetModified() const;
    void SetModified(int16_t v);
    int16_t GetCorrected() const;
    void SetCorrected(int16_t v);
    // The text, null without a buffer.
    const char* GetText() const { return start; }
    uint16_t GetSize() const { return size; }

  private:
    // Whether `extra` more bytes fit after the text: the whole stays below
    // kFindTextMax and, with its NUL, within the buffer.
    bool Fits(size_t extra) const;
    void ResetText();

    int16_t buffer_kind;
    int16_t modified = 0;
    int16_t corrected = 0;
    uint16_t size = 0;
    char* scan = nullptr;
    char* start = nullptr;
    char* buffer = nullptr;
};

// Copies text into out, putting the value of the first key=value line (in
// buffer order) whose key begins at a position in place of that key; a
// plain word line whose word begins there drops the word.  Keys match with
// regard to case, also inside words.  Lines with an empty key are ignored.
// The output is cut to out_size - 1 characters.  Returns out.
char* ChangeWord(CFindBuffer* buffer, const char* text, char* out, size_t out_size);
// The same, the whole result in out: at most the text's length times the
// longest value of the list (below kFindTextMax).
void ChangeWord(CFindBuffer* buffer, const char* text, std::string& out);
// True when ChangeWord would copy every text as it is: no buffer, no text,
// or only the leading CR LF.
bool ChangesNothing(const CFindBuffer* buffer);
