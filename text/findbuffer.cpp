/*
 * Keeps a word list, or a key=value list, in one heap buffer from fw_misc_malloc whose text starts
 * with a CR LF of its own and then has lines each ended by CR LF, so every line, the first
 * included, follows a LF. Look-ups search the text for LF + word + CR (a plain line) or LF + key +
 * '=' (a key line). Load and Save move the text to and from a file, turning lone LF ends into CR
 * LF on the way in and CR LF back into LF on the way out. First and Next walk the lines through
 * the scan pointer, and ChangeWord applies the key lines as text substitutions. The buffer is
 * allocated on first use with the default size, and Load may grow it.
 */
#include "text/findbuffer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "text/util.h"

namespace {

// Takes an unsigned char so that a byte above 0x7F reaches std::isspace as 0..255; a negative char
// value is outside the range it accepts.
bool is_white(unsigned char c) { return std::isspace(c) != 0; }

// Copies the characters of `from` up to the first of `stops` (or NUL) into
// out, cut to out_size - 1; returns the number of characters copied.
size_t copy_until(const char* from, const char* stops, char* out, size_t out_size) {
    // The source run is measured before the output check, so the result is 0 when there is no
    // output, and a longer run is cut: "abcdef" into 4 bytes gives "abc" and 3.
    size_t n = std::strcspn(from, stops);
    if (out == nullptr || out_size == 0) return 0;
    if (n > out_size - 1) n = out_size - 1;
    std::memcpy(out, from, n);
    out[n] = '\0';
    return n;
}

// The '=' of the line that starts at `line`, or null when the line has
// none before its CR.
const char* line_equals(const char* line) {
    // strcspn also stops at the NUL, so a last line with neither '=' nor CR gives null too.
    size_t n = std::strcspn(line, "=\r");
    return line[n] == '=' ? line + n : nullptr;
}

}  // namespace

int16_t _LoadBuffer(const char* name, char* dest) {
    // dest must hold kFindTextMax + 1 bytes.
    return _LoadBuffer(name, dest, kFindTextMax + 1);
}

int16_t _LoadBuffer(const char* name, char* dest, size_t dest_size) {
    // Result codes: 196 for a null argument, 195 when the file cannot be opened, 202 when dest is
    // too small, a read fails or the file is too long, 0 on success.
    if (name == nullptr || dest == nullptr) return 196;
    int h = fw_misc_file_open(name, O_RDONLY);
    if (h < 0) return 195;
    if (dest_size < 2) {
        fw_misc_file_close(h);
        return 202;
    }
    // Read to its end, so that a FIFO is read as a file is: at most `most`
    // bytes, and one more tells a longer file.
    const size_t most = std::min(kFindTextMax - 1, dest_size - 2);
    size_t got = 0;
    int n = 0;
    while (got <= most &&
           (n = fw_misc_file_read(h, dest + got, static_cast<unsigned>(most + 1 - got))) > 0)
        got += static_cast<size_t>(n);
    // Taken before the close, which may change errno; EFBIG is used only when the size check
    // fails.
    const int error = n < 0 ? errno : EFBIG;
    fw_misc_file_close(h);
    if (n < 0 || got > most) {
        dest[0] = '\0';
        errno = error;
        return 202;
    }
    // got <= most <= dest_size - 2 keeps both NULs inside dest.
    dest[got] = '\0';
    dest[got + 1] = '\0';
    return 0;
}

// Returns 196 for a null argument, 195 when the create fails or a write returns 0 or less before
// every byte is out; the bytes already written stay in the file.
int16_t _SaveBuffer(const char* name, const char* text) {
    if (name == nullptr || text == nullptr) return 196;
    int h = fw_misc_file_create(name);
    if (h < 0) return 195;
    size_t len = std::strlen(text), done = 0;
    // A write may take only part of the text, so the loop goes on from where the last one stopped.
    while (done < len) {
        int n = fw_misc_file_write(h, text + done, static_cast<unsigned>(len - done));
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    fw_misc_file_close(h);
    return done == len ? 0 : 195;
}

char* fw_comm_find_word_in_buffer(const char* buffer, const char* word, int16_t mode) {
    // The key begins with LF, so the first line needs a LF before it, which CFindBuffer gives by
    // starting its text with CR LF.
    if (buffer == nullptr || word == nullptr || word[0] == '\0') return nullptr;
    size_t n = std::strlen(word);
    if (n + 3 > kFindKeyMax) return nullptr;  // LF, word, CR or '=', NUL
    char key[kFindKeyMax];
    key[0] = '\n';
    std::memcpy(key + 1, word, n);
    size_t k = n + 1;
    // Mode 0 matches only a whole plain line: "cat" finds "\ncat\r" but not "cat=x" or "cats";
    // mode 1 only a key line "cat=..."; any other mode any line beginning with the word.
    if (mode == 0) key[k++] = '\r';
    if (mode == 1) key[k++] = '=';
    key[k] = '\0';
    const char* hit = std::strstr(buffer, key);
    // The result is the line's first character, one past the matched LF.
    return hit ? const_cast<char*>(hit + 1) : nullptr;
}

// ---- CFindBuffer ----

CFindBuffer::CFindBuffer(int16_t kind) : buffer_kind(kind) { (void)buffer_kind; }

CFindBuffer::~CFindBuffer() { Free(); }

int16_t CFindBuffer::GetModified() const { return modified; }
void CFindBuffer::SetModified(int16_t v) { modified = v; }
int16_t CFindBuffer::GetCorrected() const { return corrected; }
void CFindBuffer::SetCorrected(int16_t v) { corrected = v; }

// start stays at the buffer head and scan at its first line.
void CFindBuffer::ResetText() {
    std::memcpy(buffer, "\r\n", 3);
    start = buffer;
    scan = buffer + 2;
}

// A buffer already held is kept, whatever sz asks; 0 chooses kFindBufferSize, and fewer than 3
// bytes fail with 0.
int16_t CFindBuffer::Allocate(uint16_t sz) {
    if (buffer) return 1;
    if (sz == 0) sz = kFindBufferSize;
    if (sz < 3) return 0;  // not even CR LF and NUL
    buffer = static_cast<char*>(fw_misc_malloc(sz));
    if (buffer == nullptr) return 0;
    size = sz;
    ResetText();
    return 1;
}

int16_t CFindBuffer::Free() {
    fw_misc_free(buffer);
    buffer = start = scan = nullptr;
    modified = corrected = 0;
    size = 0;
    return 0;
}

// Allocates with the default size on the first call; null when that fails.
char* CFindBuffer::GetBuffer() { return Allocate(0) ? buffer : nullptr; }

char* CFindBuffer::Clear() {
    if (!GetBuffer()) return nullptr;
    ResetText();
    return buffer;
}

// Checks both the text limit and the buffer itself, keeping one byte for the NUL.
bool CFindBuffer::Fits(size_t extra) const {
    size_t used = std::strlen(start);
    return used + extra < kFindTextMax && used + extra + 1 <= size;
}

// On failure the text is emptied and the _LoadBuffer code returned; 196 when no buffer can be had.
int16_t CFindBuffer::Load(const char* name) {
    modified = 0;
    if (!Clear()) return 196;
    int16_t r = _LoadBuffer(name, buffer + 2, size - 2u);
    if (r != 0) {
        ResetText();
        return r;
    }

    // Lone line feeds become CR LF; the text may then need a larger buffer.
    size_t len = std::strlen(buffer);
    size_t lone = 0;
    // Counting starts at index 2, whose previous byte is the leading LF, so a LF at the very start
    // of the file counts as lone.
    for (size_t i = 2; i < len; ++i)
        if (buffer[i] == '\n' && buffer[i - 1] != '\r') ++lone;
    // "a\nb\n" gives the text "\r\na\nb\n": len 6, lone 2, need 11.
    size_t need = len + lone + 3;  // a final CR LF and the NUL
    if (need > size) {
        char* grown = static_cast<char*>(fw_misc_realloc(buffer, need));
        if (grown == nullptr) {
            ResetText();
            return 196;
        }
        buffer = grown;
        size = static_cast<uint16_t>(need);
        start = buffer;
    }
    size_t to = len + lone;
    buffer[to] = '\0';
    // Copies backward so the text can move right in place; to stays ahead of from by the lone LFs
    // not yet met, so buffer[from - 1] is still unread. "\r\na\nb\n" becomes "\r\na\r\nb\r\n".
    for (size_t from = len; from-- > 2;) {
        buffer[--to] = buffer[from];
        if (buffer[from] == '\n' && buffer[from - 1] != '\r') buffer[--to] = '\r';
    }
    len += lone;

    // Trailing blanks, CR and LF are dropped and one CR LF put back, so the last line ends in CR
    // LF; a file of whitespace only trims into the leading CR LF and leaves just "\r\n".
    if (len > 2) {
        while (len > 0 && is_white(static_cast<unsigned char>(buffer[len - 1]))) --len;
        std::memcpy(buffer + len, "\r\n", 3);
    }
    start = buffer;
    scan = buffer + 2;
    return 0;
}

// Returns 1 when no buffer or copy can be had, 196 for text of whitespace only (nothing written),
// else the _SaveBuffer code; modified is cleared even when the write fails.
int16_t CFindBuffer::Save(const char* name) {
    if (!GetBuffer()) return 1;
    const char* p = start;
    while (*p && is_white(static_cast<unsigned char>(*p))) ++p;
    if (*p == '\0') return 196;

    // Text files are written with LF line ends.
    size_t len = std::strlen(p);
    char* out = static_cast<char*>(fw_misc_malloc(len + 1));
    if (out == nullptr) return 1;
    size_t n = 0;
    for (size_t i = 0; i < len; ++i)
        if (!(p[i] == '\r' && p[i + 1] == '\n')) out[n++] = p[i];
    out[n] = '\0';
    int16_t r = _SaveBuffer(name, out);
    fw_misc_free(out);
    modified = 0;
    return r;
}

char* CFindBuffer::Find(const char* word, int16_t mode) {
    return fw_comm_find_word_in_buffer(start, word, mode);
}

// 1 only for a whole plain line equal to word.
int16_t CFindBuffer::Find(const char* word) { return Find(word, 0) ? 1 : 0; }

// The text is appended as it is, with no CR LF; 0 for empty, too long (512 or more) or not fitting
// text, -1 without a buffer.
int16_t CFindBuffer::Concat(const char* text) {
    if (text == nullptr || text[0] == '\0') return 0;
    if (buffer == nullptr) return -1;
    size_t n = std::strlen(text);
    if (n >= 512 || !Fits(n)) return 0;
    std::strcat(start, text);
    return 1;
}

int16_t CFindBuffer::Add(const char* word) {
    if (word == nullptr || word[0] == '\0') return 0;
    if (buffer == nullptr) return -1;
    // A word already present as a plain line gives 1 and is not added twice.
    if (Find(word, 0)) return 1;
    size_t n = std::strlen(word);
    // The limit counts the word; the buffer must also hold its CR LF.
    size_t used = std::strlen(start);
    if (n >= 255 || used + n >= kFindTextMax || used + n + 3 > size) return 0;
    const char* p = word;
    while (*p && is_white(static_cast<unsigned char>(*p))) ++p;
    if (*p == '\0') return 0;
    std::strcat(start, word);
    std::strcat(start, "\r\n");
    return 1;
}

int16_t CFindBuffer::Add(const char* key, const char* value) {
    if (buffer == nullptr) return -1;
    if (key == nullptr || value == nullptr) return 0;
    // The check for an existing entry uses mode 0, a plain line equal to key.
    if (Find(key, 0)) return 1;
    size_t kn = std::strlen(key), vn = std::strlen(value);
    // Counts key, '=', value and CR LF; Fits adds the NUL.
    if (!Fits(kn + 1 + vn + 2)) return 0;
    size_t used = std::strlen(start);
    char* p = start + used;
    std::memcpy(p, key, kn);
    p[kn] = '=';
    std::memcpy(p + kn + 1, value, vn);
    std::memcpy(p + kn + 1 + vn, "\r\n", 3);
    return 1;
}

// Copies the value of the line key=... (up to its CR) into out, counts the look-up in corrected
// and returns a pointer to the value inside the buffer; out stays empty and null is returned when
// no such line exists.
char* CFindBuffer::Replace(const char* key, char* out, size_t out_size) {
    if (out && out_size > 0) out[0] = '\0';
    if (buffer == nullptr) return nullptr;
    char* line = Find(key, 1);
    if (line == nullptr) return nullptr;
    const char* eq = line_equals(line);
    if (eq == nullptr) return nullptr;
    copy_until(eq + 1, "\r", out, out_size);
    ++corrected;
    return const_cast<char*>(eq + 1);
}

// Returns 0 for null, text of kFindTextMax bytes or more, no buffer or no room; a failure after
// Clear leaves the text empty. Text starting with CR LF replaces the buffer's own, other text goes
// after it, and no final CR LF is added.
int16_t CFindBuffer::SetBuffer(const char* text) {
    if (text == nullptr) return 0;
    size_t n = std::strlen(text);
    if (n >= kFindTextMax || !Clear()) return 0;
    bool whole = text[0] == '\r' && text[1] == '\n';
    char* to = whole ? buffer : buffer + 2;
    if (static_cast<size_t>(to - buffer) + n + 1 > size) return 0;
    std::memcpy(to, text, n + 1);
    modified = 1;
    return 1;
}

// Skips the LF that Next leaves at scan; null at the end of the text, and out is returned
// untouched for a null line.
char* CFindBuffer::GetWordFor(const char* line, char* out, size_t out_size) {
    if (line == nullptr) return out;
    if (*line == '\n') ++line;
    if (*line == '\0') return nullptr;
    copy_until(line, "=\r", out, out_size);
    return out;
}

char* CFindBuffer::GetWordTo(const char* line, char* out, size_t out_size) {
    if (out && out_size > 0) out[0] = '\0';
    if (line == nullptr) return nullptr;
    if (*line == '\n') ++line;
    const char* eq = line_equals(line);
    if (eq == nullptr) return nullptr;
    copy_until(eq + 1, "\r", out, out_size);
    return const_cast<char*>(eq + 1);
}

// Restarts the walk at the first line, past the leading CR LF when the buffer begins with one.
char* CFindBuffer::First(char* out, size_t out_size) {
    if (out && out_size > 0) out[0] = '\0';
    if (buffer == nullptr) return nullptr;
    start = buffer;
    scan = buffer + 2;
    if (std::strncmp(buffer, "\r\n", 2) != 0) scan = buffer;
    return GetWordFor(scan, out, out_size);
}

// scan moves past the next CR, so GetWordFor skips the LF: "\r\na\r\nb\r\n" gives "a", "b", then
// null.
char* CFindBuffer::Next(char* out, size_t out_size) {
    if (out && out_size > 0) out[0] = '\0';
    if (scan == nullptr) return nullptr;
    char* cr = std::strchr(scan, '\r');
    if (cr == nullptr) return nullptr;
    scan = cr + 1;
    return GetWordFor(scan, out, out_size);
}

// ---- replacements ----

bool ChangesNothing(const CFindBuffer* fb) {
    const char* lines = fb ? fb->GetText() : nullptr;
    // An empty list (its text only the leading CR LF) has no line to read.
    return lines == nullptr || std::strcmp(lines, "\r\n") == 0;
}

// Each position of text is tried against the keys in buffer order as a plain prefix, with no word
// boundary; the first matching key line with '=' is replaced by its value, so "cat=dog" turns
// "concatenate" into "condogenate". A matching plain word line is dropped without output and the
// later lines are tried; a position that nothing replaced copies one byte.
void ChangeWord(CFindBuffer* fb, const char* text, std::string& out) {
    out.clear();
    // The lines with a key, in buffer order, read once: each starts after a
    // LF, its key runs up to '=', CR or the end.  An empty key would match
    // everywhere and is passed over.
    struct Line {
        const char* key;
        size_t key_len;
        const char* eq;  // the line's '=', or null for a plain word line
    };
    std::vector<Line> keys;
    const char* lines = ChangesNothing(fb) ? nullptr : fb->GetText();
    for (const char* line = lines ? std::strchr(lines, '\n') : nullptr; line;
         line = std::strchr(line, '\n')) {
        ++line;
        const size_t key_len = std::strcspn(line, "=\r");
        // The position after the last LF is the end of the text, so its empty key is passed over
        // here.
        if (key_len == 0) continue;
        keys.push_back({line, key_len, line[key_len] == '=' ? line + key_len : nullptr});
    }

    const char* p = text ? text : "";
    // With no keys the text is copied unchanged; a null text gives an empty result.
    if (keys.empty()) {
        out = p;
        return;
    }
    while (*p) {
        bool replaced = false;
        for (const Line& k : keys) {
            // A dropped plain word may end the text.
            if (*p == '\0') break;
            if (*p != k.key[0] || std::strncmp(p, k.key, k.key_len) != 0) continue;
            p += k.key_len;
            if (k.eq) {
                out.append(k.eq + 1, std::strcspn(k.eq + 1, "\r"));
                replaced = true;
                break;
            }
        }
        if (!replaced && *p) out += *p++;
    }
}

// Nothing is written when out is null or out_size is 0; otherwise the result is cut to out_size -
// 1 bytes.
char* ChangeWord(CFindBuffer* fb, const char* text, char* out, size_t out_size) {
    if (out == nullptr || out_size == 0) return out;
    std::string whole;
    ChangeWord(fb, text, whole);
    const size_t n = whole.size() < out_size - 1 ? whole.size() : out_size - 1;
    std::memcpy(out, whole.data(), n);
    out[n] = '\0';
    return out;
}
