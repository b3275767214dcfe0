// Dictionary files: header check and rewrite, open, search, walk, close.
//
// ---- The dictionary file ---------------------------------------------------
//
// One binary file, all integers little-endian (int32 signed, int16 signed):
//
//   offset size  field
//        0   48  signature: kDicSignature, 44 characters and 4 NUL bytes
//       48    8  short name, NUL-padded (header rewrite only)
//       56    5  language code, NUL-terminated; its first character picks
//                the letters a search accepts ('E' a-z, 'R' CP866 small
//                letters, 'F'/'D' OEM Latin small letters, else any byte)
//       61    2  kind code, NUL-terminated ('C' main dictionary, ...)
//       63   40  description, NUL-padded (header rewrite only)
//      103    1  reserved
//      104    8  reserved block, copied into the handle
//      112    1  property byte, kept for the callers
//      113    2  version, uint16: 0x210; above it a letter table follows the index
//      115    2  index depth: 3, or 2 (any other value)
//      117    2  alphabet size N: 26 (a-z), 32 (CP866 small letters without
//                yo) or 43 (the OEM Latin small letters of latin_index_order)
//      119    4  index offset: where the prefix index starts and the body ends
//      123    4  body offset (141 when the body follows the header)
//      127    4  minimum size of the file
//      131    4  stored time
//      135    4  number of entries
//      139    2  checksum: 16-bit sum of the bytes 0-138
//
// Body: entry lines in OEM text, each preceded by a line feed: "\nheadword*data".
// Headwords are lower case.  The lines are grouped into sections by the
// first two (depth 2) or three (depth 3) letters of the headword and the
// sections follow each other in section order (below).
//
// Prefix index: int32 cells, N*(N+1) for depth 2, N*(N+1)*(N+1) for depth 3.
// Cell (a, b) is a*(N+1)+b; cell (a, b, c) is (a*(N+1)+b)*(N+1)+c.  a runs
// over 0..N-1, b and c over 0..N, where N means "no further letter".  A
// cell holds the offset of the line feed before the first entry of its
// section, or -1 for an empty section.  Separators and digits end the
// letters of a headword; a headword that begins with a digit lives in the
// first group a whose cell (a, N[, N]) is not empty.
//
// Section order: for each a: (a, N[, N]) first; then for each b: depth 2
// (a, b); depth 3 (a, b, N) and then (a, b, c) for each c.  A section ends
// where the next non-empty cell in this order begins, the last one at the
// index offset.
//
// Letter table (version above 0x210, right after the index): N records
// {int32 offset of the letter's first entry or -1, int32 entry count}.
// -----------------------------------------------------------------------------
#include "dict/dicfile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "dict/search_mode.h"
#include "platform/platform.h"

const char kDicSignature[kDicSignatureSize] = "Morvel and Quiblex dictionary file, v. 2.10.";
static_assert(sizeof("Morvel and Quiblex dictionary file, v. 2.10.") - 1 == kDicSignatureLength);

namespace {

int16_t g_dic_errno = 0;
uint64_t g_dic_generation = 1;
// Why the last open or header check failed, in words.
std::string g_dic_reason;
// Damage found by searches, not yet taken by dic_take_damage.
std::vector<DicDamage> g_damage;
uint64_t g_damage_count = 0;
constexpr size_t kDamageKept = 16;

// The error word of a failed open or header check, with its reason: the
// system's for 195 (taken from errno), `what` for 202.
int16_t failed(int16_t code, const char* what = nullptr) {
    g_dic_errno = code;
    if (what != nullptr)
        g_dic_reason = what;
    else if (code == kDicErrMemory)
        g_dic_reason = "no memory";
    else
        g_dic_reason = std::strerror(errno != 0 ? errno : EIO);
    return code;
}

// Opens a regular file read-only; -1 for anything else (a folder, or a
// pipe that would block the open or the reads), with errno EISDIR for a
// folder and EINVAL for the rest.
int open_regular(const char* path) {
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK);
    if (fd < 0) return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool folder = S_ISDIR(st.st_mode);
        ::close(fd);
        errno = folder ? EISDIR : EINVAL;
        return -1;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// Reads up to `size` bytes at `offset`, retrying short reads.  Returns the
// number of bytes read (fewer at the end of the file or on a read error
// after some bytes), -1 on a read error before any byte or a bad offset.
// Callers take any result other than `size` as a failed read where they
// need all of it.
int64_t read_at(int fd, int64_t offset, void* dest, int64_t size) {
    if (offset < 0) return -1;
    int64_t done = 0;
    auto* p = static_cast<unsigned char*>(dest);
    while (done < size) {
        const ssize_t got = ::pread(fd, p + done, static_cast<size_t>(size - done),
                                    static_cast<off_t>(offset + done));
        if (got < 0) {
            if (errno == EINTR) continue;
            return done > 0 ? done : -1;
        }
        if (got == 0) break;
        done += got;
    }
    return done;
}

}  // namespace

// The lines of a section searched once (the bytes after each line feed up
// to the next one or the section's end), when their headwords (the bytes up
// to a line's first '*', or the whole line) are in byte order, as the
// dictionary writer puts them.  The lines whose headword begins with a text
// then follow each other, and the first of them is found by halving.  A
// section out of order is scanned at every search.
struct DicSectionIndex {
    // A line in 32 bits: bits 0-19 where its line feed stands in the
    // section, 20-27 the headword's length (255 for any longer: more than
    // a search word holds), 28 whether a '*' ends the headword.
    struct Line {
        uint32_t bits;
        uint32_t lf() const { return bits & 0xFFFFFu; }
        size_t head() const { return (bits >> 20) & 0xFFu; }
        bool star() const { return (bits >> 28) & 1u; }
    };
    bool sorted = false;
    std::vector<Line> lines;
};

// The outcome of a search of a kept body, by its word and search mode: the
// block the search left in the buffer and the key's line in it.  The body
// stays as it was read, so the same word and mode find the same again.
struct DicAnswer {
    uint32_t hash;
    uint32_t text_at;  // the word in DicAnswers::texts
    uint8_t size;      // the word's length
    int8_t mode;
    int16_t hit;        // the key's line feed in the block, or -1: not found
    int32_t block;      // the block's first byte, from the body's start
    int16_t data;       // bytes of the block
    int16_t carried;    // not found: the cut line moved to the buffer's start
    int32_t remaining;  // bytes of the section after the block
};

// Answers in open addressing, at most kMaxAnswers; later searches are
// worked out every time.
struct DicAnswers {
    std::vector<DicAnswer> slots;
    std::string texts;
    size_t count = 0;
};

// The body of a file-mode dictionary as far as searches have reached it.
// The space for the whole body is reserved at the first search (pages the
// system gives only once they are written); the file is read into it in
// pieces of kPiece bytes, each the first time a search needs it, and the
// pieces stay for the run.  A piece that cannot be read whole is not kept:
// reads there go to the file, so that errors come out as they always did.
// The sections searched get an index and the searches' answers are kept,
// both for the run: the file is opened read-only and taken as it was read.
// The plain search reads every block from the file.
struct DicBodyCache {
    char* map = nullptr;    // the reserved region
    char* bytes = nullptr;  // the body's first byte in it
    size_t reserved = 0;
    int64_t begin = 0;  // file offset of bytes[0]: the body offset
    int64_t size = 0;   // bytes of the body
    std::vector<uint8_t> loaded;
    // Sections by start offset (high 32 bits) and length.
    std::unordered_map<uint64_t, DicSectionIndex> sections;
    DicAnswers answers;
};

namespace {

constexpr int64_t kPiece = 64 * 1024;
// A longer section (as one that runs to the end of the body) is searched
// without an index.
constexpr int32_t kIndexedSection = 1 << 20;  // a line feed's place fits 20 bits
static_assert(kDicMaxWord + 2 < 0xFF, "a headword's length of 255 stands for any longer");
constexpr size_t kMaxAnswers = 1 << 16;

void free_body(DicFile* h) {
    if (h->body == nullptr) return;
    if (h->body->map != nullptr) munmap(h->body->map, h->body->reserved);
    delete h->body;
    h->body = nullptr;
}

// The `size` bytes of the body at file offset `offset`, read in where they
// are not yet; NULL when they lie outside the body or cannot be read.
const char* body_bytes(DicFile* h, int64_t offset, int64_t size) {
    if (h->fd < 0 || size < 0 || fwsearch::plain()) return nullptr;
    if (h->body == nullptr) {
        const int64_t body_size = static_cast<int64_t>(h->index_offset) - h->body_offset;
        if (body_size <= 0) return nullptr;
        auto* c = new (std::nothrow) DicBodyCache;
        if (c == nullptr) return nullptr;
        c->begin = h->body_offset;
        c->size = body_size;
        // The body goes into whole large pages where the system offers
        // them (the last one too, and a body smaller than one): a page fault
        // and a zeroed page for every 4 KiB read in cost far more than the
        // reads and a large page zeroed once.
        const size_t pages =
            (static_cast<size_t>(body_size) + fwplat::kLargePageSize - 1) / fwplat::kLargePageSize;
        // Room to start on a large page: the body's pages lie inside.
        c->reserved = (pages + 1) * fwplat::kLargePageSize;
        void* m =
            mmap(nullptr, c->reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (m == MAP_FAILED) {
            delete c;
            return nullptr;
        }
        c->map = static_cast<char*>(m);
        c->bytes = fwplat::mark_large_pages(m, c->reserved);
        c->loaded.assign(static_cast<size_t>((body_size + kPiece - 1) / kPiece), 0);
        h->body = c;
    }
    DicBodyCache* c = h->body;
    const int64_t from = offset - c->begin;
    if (from < 0 || from + size > c->size) return nullptr;
    if (size == 0) return c->bytes + from;
    for (int64_t k = from / kPiece; k <= (from + size - 1) / kPiece; ++k) {
        if (c->loaded[static_cast<size_t>(k)]) continue;
        const int64_t n = std::min(kPiece, c->size - k * kPiece);
        if (read_at(h->fd, c->begin + k * kPiece, c->bytes + k * kPiece, n) != n) return nullptr;
        c->loaded[static_cast<size_t>(k)] = 1;
    }
    return c->bytes + from;
}

// Reads up to `size` bytes of the body at the handle's read position and
// moves the position on, as read_at reads.
int64_t read_on(DicFile* h, void* dest, int64_t size) {
    if (const char* src = body_bytes(h, h->read_pos, size)) {
        std::memcpy(dest, src, static_cast<size_t>(size));
        h->read_pos += size;
        return size;
    }
    const int64_t got = read_at(h->fd, h->read_pos, dest, size);
    if (got <= 0) return got;
    h->read_pos += got;
    return got;
}

// The checks that every open applies to a header read from a file of
// `size` bytes, and the header check (`opening` false) those before a header
// rewrite.  The signature is compared by its 44 characters for an open and
// by them and their NUL for the header check.  Returns 0 or 202 (with its
// reason).
int16_t check_header(const unsigned char* hdr, int64_t size, bool opening) {
    const int signature_bytes = opening ? kDicSignatureLength : kDicSignatureLength + 1;
    if (std::memcmp(hdr, kDicSignature, static_cast<size_t>(signature_bytes)) != 0)
        return failed(kDicErrFormat,
                      "it is not a dictionary file (its header names no dictionary)");
    const uint32_t min_size = static_cast<uint32_t>(dic_get_i32(hdr + dichdr::kMinSize));
    if (static_cast<uint64_t>(size) < min_size)
        return failed(kDicErrFormat, "the file is shorter than its header says");
    const int32_t index_offset = dic_get_i32(hdr + dichdr::kIndexOffset);
    if (index_offset > size)
        return failed(kDicErrFormat, "its header places the index beyond the end of the file");
    if (index_offset != 0 && index_offset < kDicHeaderSize)
        return failed(kDicErrFormat, "its header places the index inside the header");
    // A body that starts before the file or after its own end would be read
    // with a negative length.  The header check reads no body: there an
    // index offset of 0 (a file whose index is not written yet) passes
    // whatever the body offset.
    const int32_t body_offset = dic_get_i32(hdr + dichdr::kBodyOffset);
    if (body_offset < 0 || (body_offset > index_offset && (opening || index_offset != 0)))
        return failed(kDicErrFormat, "its header places the body outside the file");
    return 0;
}

void copy_text(char* dest, size_t dest_size, const unsigned char* src, size_t src_size) {
    size_t i = 0;
    for (; i + 1 < dest_size && i < src_size && src[i] != 0; ++i)
        dest[i] = static_cast<char>(src[i]);
    dest[i] = 0;
}

void free_handle(DicFile* h) {
    if (h->fd >= 0) ::close(h->fd);
    std::free(h->index);
    std::free(h->letters);
    std::free(h->name);
    free_body(h);
    std::free(h->section_lengths);
    std::free(h->places);
    if (h->own_buffer) std::free(h->buffer);
    std::free(h);
}

DicFile* fail_open(DicFile* h, int16_t code, const char* what = nullptr) {
    const int error = errno;
    free_handle(h);
    errno = error;
    failed(code, what);
    return nullptr;
}

// A search found the body of an open dictionary not as its index and its
// format say: kept for the program to report, once for each dictionary.
void note_damage(DicFile* h, const char* what) {
    if (h->damaged) return;
    h->damaged = 1;
    ++g_damage_count;
    // What callers kept of its lines no longer holds.
    ++g_dic_generation;
    if (g_damage.size() < kDamageKept)
        g_damage.push_back({h->name != nullptr ? h->name : "", what});
}

// Whether n bytes of a body read whole are entry lines: empty, or text
// that begins with the line feed of its first entry.
bool is_entry_text(const char* body, size_t n) {
    return n == 0 || (body[0] == '\n' && std::memchr(body, 0, n) == nullptr);
}

// A read of the body that brought fewer bytes than the index promised.
void note_short_read(DicFile* h, int64_t got) {
    note_damage(h, got < 0 ? std::strerror(errno != 0 ? errno : EIO)
                           : "the file is shorter than its index says");
}

void end_walk(DicFile* h) {
    h->entry = nullptr;
    h->next = nullptr;
}

// Writes back the line feed that ended the current memory-mode line.
void restore_cut(DicFile* h) {
    if (h->cut != nullptr) {
        *h->cut = '\n';
        h->cut = nullptr;
    }
}

// File mode, the current line longer than a block: reads on until the line
// ends.  On success `next` is the start of the following line and the data
// after it is in the buffer.  False at the end of the data or on an error.
bool skip_long_line(DicFile* h) {
    for (;;) {
        const int64_t got = read_on(h, h->buffer, std::min(h->block_size, h->remaining));
        if (got < 0) {
            note_short_read(h, got);
            g_dic_errno = kDicErrFile;
            return false;
        }
        h->remaining -= static_cast<int32_t>(got);
        h->fill = static_cast<int32_t>(got);
        h->buffer[h->fill] = 0;
        if (got == 0) return false;
        char* lf = static_cast<char*>(std::memchr(h->buffer, '\n', static_cast<size_t>(got)));
        if (lf != nullptr) {
            h->next = lf + 1;
            return true;
        }
        if (h->remaining <= 0) return false;
    }
}

}  // namespace

int32_t dic_get_i32(const unsigned char* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                                (static_cast<uint32_t>(p[2]) << 16) |
                                (static_cast<uint32_t>(p[3]) << 24));
}

uint16_t dic_get_u16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

void dic_put_i32(unsigned char* p, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    p[0] = static_cast<unsigned char>(u);
    p[1] = static_cast<unsigned char>(u >> 8);
    p[2] = static_cast<unsigned char>(u >> 16);
    p[3] = static_cast<unsigned char>(u >> 24);
}

void dic_put_u16(unsigned char* p, uint16_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}

int16_t fw_dict_dic_errno() { return g_dic_errno; }

const char* dic_error_reason() { return g_dic_reason.c_str(); }

uint64_t dic_damage_count() { return g_damage_count; }

std::vector<DicDamage> dic_take_damage() {
    std::vector<DicDamage> out;
    out.swap(g_damage);
    return out;
}

void dic_clear_errno() { g_dic_errno = 0; }

uint64_t dic_generation() { return g_dic_generation; }

int16_t fw_dict_errno() { return static_cast<int16_t>(errno & 0xFFFF); }

uint16_t fw_dict_set_csd(const unsigned char* header) {
    uint16_t sum = 0;
    for (int i = 0; i < dichdr::kChecksum; ++i) sum = static_cast<uint16_t>(sum + header[i]);
    return sum;
}

int16_t fw_dict_chk_csd(const unsigned char* header) {
    return dic_get_u16(header + dichdr::kChecksum) == fw_dict_set_csd(header);
}

int16_t dic_open_file_header(const char* path, unsigned char* header, int32_t* time) {
    errno = 0;
    g_dic_errno = 0;
    g_dic_reason.clear();
    if (path == nullptr) return failed(kDicErrFile, "no file named");
    const int fd = open_regular(path);
    if (fd < 0) return failed(kDicErrFile);
    if (header != nullptr) {
        struct stat st;
        const int64_t size = fstat(fd, &st) == 0 ? static_cast<int64_t>(st.st_size) : 0;
        if (read_at(fd, 0, header, kDicHeaderSize) != kDicHeaderSize) {
            failed(kDicErrFormat, "the file is shorter than a dictionary header");
        } else {
            g_dic_errno = check_header(header, size, false);
        }
        if (g_dic_errno == 0 && time != nullptr) {
            if (!fwplat::file_mtime(path, time)) *time = dic_get_i32(header + dichdr::kStoredTime);
        }
    }
    ::close(fd);
    return g_dic_errno;
}

int16_t fw_word_set_dic_properties(const char* path, const char* description,
                                   const char* short_name, int16_t property, int32_t /*reserved*/) {
    unsigned char hdr[kDicHeaderSize];
    const int16_t rc = dic_open_file_header(path, hdr, nullptr);
    if (rc != 0) return rc;
    // The only place where a dictionary is opened for writing.
    const int fd = ::open(path, O_RDWR);
    if (fd < 0) return g_dic_errno = kDicErrFile;
    if (property != 0) hdr[dichdr::kProperty] = static_cast<unsigned char>(property);
    const auto put_text = [&](int offset, int size, const char* text) {
        const size_t len = strnlen(text, static_cast<size_t>(size));
        std::memset(hdr + offset, 0, static_cast<size_t>(size));
        std::memcpy(hdr + offset, text, len);
    };
    if (description != nullptr)
        put_text(dichdr::kDescription, dichdr::kDescriptionSize, description);
    if (short_name != nullptr) put_text(dichdr::kShortName, dichdr::kShortNameSize, short_name);
    if (lseek(fd, 0, SEEK_SET) != 0 || ::write(fd, hdr, kDicHeaderSize) != kDicHeaderSize) {
        g_dic_errno = kDicErrFile;
    }
    ::close(fd);
    return g_dic_errno;
}

DicFile* dicopen(const char* path, int16_t mode) {
    errno = 0;
    g_dic_errno = 0;
    g_dic_reason.clear();
    ++g_dic_generation;
    auto* h = static_cast<DicFile*>(std::calloc(1, sizeof(DicFile)));
    if (h == nullptr) {
        failed(kDicErrMemory);
        return nullptr;
    }
    h->fd = -1;
    if (path == nullptr) return fail_open(h, kDicErrFile, "no file named");
    h->fd = open_regular(path);
    if (h->fd < 0) return fail_open(h, kDicErrFile);

    struct stat st;
    if (fstat(h->fd, &st) != 0) return fail_open(h, kDicErrFile);
    const int64_t size = st.st_size;
    unsigned char hdr[kDicHeaderSize];
    if (read_at(h->fd, 0, hdr, kDicHeaderSize) != kDicHeaderSize)
        return fail_open(h, kDicErrFormat, "the file is shorter than a dictionary header");
    if (check_header(hdr, size, true) != 0) {
        const std::string why = g_dic_reason;
        return fail_open(h, kDicErrFormat, why.c_str());
    }

    const int16_t alphabet = static_cast<int16_t>(dic_get_u16(hdr + dichdr::kAlphabet));
    const int16_t depth = static_cast<int16_t>(dic_get_u16(hdr + dichdr::kDepth));
    const int32_t cells = dic_index_cells(alphabet, depth);
    if (cells == 0)  // an alphabet without an index layout
        return fail_open(h, kDicErrFormat,
                         "its header gives an alphabet of other than 26, 32 or 43 letters");

    int32_t mtime = 0;
    if (fwplat::file_mtime(path, &mtime)) {
        h->modified = mtime;
        h->created = mtime;
    }

    const int32_t index_offset = dic_get_i32(hdr + dichdr::kIndexOffset);
    if (mode == 6) {
        mode = static_cast<uint32_t>(index_offset - kDicHeaderSize) <
                       static_cast<uint32_t>(kDicMemoryLimit)
                   ? 1
                   : 2;
    }

    h->name = strdup(path);
    if (h->name == nullptr) return fail_open(h, kDicErrMemory);
    h->version = dic_get_u16(hdr + dichdr::kVersion);
    h->property = hdr[dichdr::kProperty];
    std::memcpy(h->reserved, hdr + dichdr::kReserved, sizeof h->reserved);
    copy_text(h->language, sizeof h->language, hdr + dichdr::kLanguage, 5);
    copy_text(h->kind, sizeof h->kind, hdr + dichdr::kKind, 2);
    h->depth = depth == 3 ? 3 : 2;
    h->alphabet = alphabet;
    h->index_offset = index_offset;
    h->entries = dic_get_i32(hdr + dichdr::kEntries);
    h->body_offset = dic_get_i32(hdr + dichdr::kBodyOffset);

    // The index, decoded cell by cell.
    const int64_t index_bytes = static_cast<int64_t>(cells) * 4;
    auto* raw = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(index_bytes)));
    h->index = static_cast<int32_t*>(std::calloc(static_cast<size_t>(cells) + 1, sizeof(int32_t)));
    if (raw == nullptr || h->index == nullptr) {
        std::free(raw);
        return fail_open(h, kDicErrMemory);
    }
    if (read_at(h->fd, index_offset, raw, index_bytes) != index_bytes) {
        std::free(raw);
        return fail_open(h, kDicErrFormat, "its index is cut short");
    }
    for (int32_t i = 0; i < cells; ++i) h->index[i] = dic_get_i32(raw + 4 * i);
    std::free(raw);

    // The letter table is optional: a file that cuts it short opens without one.
    if (h->version > kDicVersion) {
        const int64_t table_bytes = static_cast<int64_t>(alphabet) * 8;
        unsigned char table[43 * 8];
        h->letters =
            static_cast<int32_t*>(std::calloc(static_cast<size_t>(alphabet) * 2, sizeof(int32_t)));
        if (h->letters != nullptr) {
            if (read_at(h->fd, static_cast<int64_t>(index_offset) + index_bytes, table,
                        table_bytes) == table_bytes) {
                for (int i = 0; i < 2 * alphabet; ++i) h->letters[i] = dic_get_i32(table + 4 * i);
            } else {
                std::free(h->letters);
                h->letters = nullptr;
            }
        }
    }

    h->block_size = kDicBlockSize;

    if (mode == 1) {
        const int32_t body_len = h->index_offset - h->body_offset;
        char* body = body_len < kDicMemoryLimit
                         ? static_cast<char*>(std::malloc(static_cast<size_t>(body_len) + 2))
                         : nullptr;
        if (body != nullptr) {
            if (read_at(h->fd, h->body_offset, body, body_len) != body_len) {
                std::free(body);
                return fail_open(h, kDicErrFormat, "its body is cut short");
            }
            body[body_len] = 0;
            body[body_len + 1] = 0;
            // Every search reads this body: it is looked at once, here.
            if (!is_entry_text(body, static_cast<size_t>(body_len)))
                note_damage(h, "its body is not a list of entry lines");
            ::close(h->fd);
            h->fd = -1;
            h->buffer = body;
            h->fill = body_len;
            h->own_buffer = 1;
            h->whole_body = 1;
            std::free(h->index);  // memory-mode searches do not use it
            h->index = nullptr;
        } else {
            mode = 0;
        }
    }
    if (mode != 1) h->read_pos = h->body_offset;
    h->mode = static_cast<uint8_t>(mode);
    return h;
}

namespace {

// The line at `hit` (a key's line feed, or the buffer's start for a walk)
// becomes the current entry.
char* take_hit(DicFile* h, char* hit, const char* word, size_t word_len) {
    h->entry = hit;
    h->next = (*hit == '\n') ? hit + 1 : hit;
    char* line = dicnext(h);
    // A matching line too long for a block was skipped by dicnext;
    // what came back then is another entry.
    if (line != nullptr && word != nullptr && std::strncmp(line, word, word_len) != 0) {
        end_walk(h);
        return nullptr;
    }
    return line;
}

// -1, 0 or 1 as the bytes [a, a_end) sort before, with or after [b, b_end);
// a text sorts before every longer one it begins.
int compare_bytes(const char* a, const char* a_end, const char* b, const char* b_end) {
    const size_t na = static_cast<size_t>(a_end - a);
    const size_t nb = static_cast<size_t>(b_end - b);
    const int c = std::memcmp(a, b, std::min(na, nb));
    if (c != 0) return c < 0 ? -1 : 1;
    return na < nb ? -1 : (na > nb ? 1 : 0);
}

// The index of the section of `length` bytes at `start` (its bytes at
// `section`), made at its first search.
const DicSectionIndex& section_index(DicFile* h, const char* section, int32_t start,
                                     int32_t length) {
    const uint64_t id =
        (static_cast<uint64_t>(static_cast<uint32_t>(start)) << 32) | static_cast<uint32_t>(length);
    auto [it, added] = h->body->sections.try_emplace(id);
    DicSectionIndex& x = it->second;
    if (!added) return x;
    const char* end = section + length;
    // Looked at once, as the section is first searched: entry lines are
    // text, each with the '*' that ends its headword.
    if (std::memchr(section, 0, static_cast<size_t>(length)) != nullptr)
        note_damage(h, "its body holds bytes that are no text");
    x.lines.reserve(static_cast<size_t>(length) / 32 + 1);  // lines are some 36 bytes long
    const char* before = nullptr;                           // the headword before
    size_t before_size = 0;
    for (const auto* lf =
             static_cast<const char*>(std::memchr(section, '\n', static_cast<size_t>(length)));
         lf != nullptr;) {
        const char* line = lf + 1;
        const auto* next =
            static_cast<const char*>(std::memchr(line, '\n', static_cast<size_t>(end - line)));
        const char* line_end = next != nullptr ? next : end;
        const auto* star =
            static_cast<const char*>(std::memchr(line, '*', static_cast<size_t>(line_end - line)));
        const size_t head = static_cast<size_t>((star != nullptr ? star : line_end) - line);
        if (star == nullptr) note_damage(h, "an entry of its body has no '*' after its headword");
        if (before != nullptr &&
            compare_bytes(before, before + before_size, line, line + head) > 0) {
            x.lines.clear();
            x.lines.shrink_to_fit();
            return x;
        }
        x.lines.push_back({static_cast<uint32_t>(lf - section) |
                           (static_cast<uint32_t>(std::min<size_t>(head, 0xFF)) << 20) |
                           (star != nullptr ? 1u << 28 : 0u)});
        before = line;
        before_size = head;
        lf = next;
    }
    x.sorted = true;
    return x;
}

// Where the key (a line feed and `text`) first occurs in a section in
// order, or -2 when the index cannot tell: a text with a '*' before its
// last byte.
int64_t first_key_at(const DicSectionIndex& x, const char* section, const char* text, size_t size) {
    const bool exact = size > 0 && text[size - 1] == '*';
    const size_t word = exact ? size - 1 : size;  // the headword, or its beginning
    if (std::memchr(text, '*', word) != nullptr) return -2;
    const auto head_of = [&](const DicSectionIndex::Line& l) { return section + l.lf() + 1; };
    // The first line whose headword does not sort before the word...
    size_t lo = 0, hi = x.lines.size();
    while (lo < hi) {
        const size_t mid = lo + (hi - lo) / 2;
        const DicSectionIndex::Line& l = x.lines[mid];
        if (compare_bytes(head_of(l), head_of(l) + l.head(), text, text + word) < 0) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    // ...begins with it, unless none does.  An exact key needs the whole
    // headword and its '*'.
    for (; lo < x.lines.size(); ++lo) {
        const DicSectionIndex::Line& l = x.lines[lo];
        if (l.head() < word || std::memcmp(head_of(l), text, word) != 0) return -1;
        if (!exact) return l.lf();
        if (l.head() != word) return -1;
        if (l.star()) return l.lf();
    }
    return -1;
}

uint32_t answer_hash(std::string_view word, int16_t mode) {
    return static_cast<uint32_t>(dic_hash_text(word) + static_cast<uint64_t>(mode) * 0x9E3779B1u) |
           1u;
}

// The kept answer for a word and search mode, or NULL.
const DicAnswer* find_answer(const DicAnswers& a, std::string_view word, int16_t mode,
                             uint32_t hash) {
    if (a.slots.empty()) return nullptr;
    const size_t mask = a.slots.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const DicAnswer& s = a.slots[i];
        if (s.hash == 0) return nullptr;
        if (s.hash == hash && s.mode == mode && s.size == word.size() &&
            std::string_view(a.texts.data() + s.text_at, s.size) == word)
            return &s;
    }
}

void put_answer(std::vector<DicAnswer>& slots, const DicAnswer& x) {
    const size_t mask = slots.size() - 1;
    size_t i = x.hash & mask;
    while (slots[i].hash != 0) i = (i + 1) & mask;
    slots[i] = x;
}

// Keeps an answer that find_answer did not have.
void keep_answer(DicAnswers& a, std::string_view word, DicAnswer x) {
    if (a.count >= kMaxAnswers) return;
    if (2 * (a.count + 1) > a.slots.size()) {
        std::vector<DicAnswer> grown(a.slots.empty() ? 1024 : 2 * a.slots.size(), DicAnswer{});
        for (const DicAnswer& s : a.slots)
            if (s.hash != 0) put_answer(grown, s);
        a.slots.swap(grown);
    }
    x.text_at = static_cast<uint32_t>(a.texts.size());
    x.size = static_cast<uint8_t>(word.size());
    a.texts.append(word);
    put_answer(a.slots, x);
    ++a.count;
}

// A file-mode handle's buffer for one block, allocated at its first search.
bool ensure_buffer(DicFile* h) {
    if (h->buffer != nullptr) return true;
    h->buffer = static_cast<char*>(std::calloc(static_cast<size_t>(h->block_size) + 2, 1));
    if (h->buffer == nullptr) {
        g_dic_errno = kDicErrMemory;
        return false;
    }
    h->own_buffer = 1;
    return true;
}

// Ends a search as the one that gave the answer ended: the same block in
// the buffer, the same line found (and walked on from), the same read
// position and bytes left.
char* replay_answer(DicFile* h, const DicAnswer& a, const char* word, size_t word_len) {
    if (!ensure_buffer(h)) return nullptr;
    h->whole_body = 0;
    char* buf = h->buffer;
    std::memcpy(buf, h->body->bytes + a.block, static_cast<size_t>(a.data));
    buf[a.data] = 0;
    h->fill = a.data;
    h->remaining = a.remaining;
    h->read_pos = h->body->begin + a.block + a.data;
    if (a.hit >= 0) return take_hit(h, buf + a.hit, word, word_len);
    if (a.carried > 0) std::memmove(buf, buf + a.data - a.carried, static_cast<size_t>(a.carried));
    return nullptr;
}

// The search of a file-mode section whose bytes are at hand.  It ends as
// the block by block search of the file does (dicfind below): the same
// block in the buffer, the same line found, the same read position and
// bytes left, without copying a block before the one with the key.
//
// A block holds the line cut at the end of the one before (from its last
// line feed) and as many further bytes as fit.  The first key in the whole
// section is the one the blocks find, unless it straddles a block end not
// carried over (a line of a block's length); from there each block is
// searched on its own, as the file search does.
//
// *answer (when not NULL) gets where the search ended, for DicAnswers.
char* find_in_section(DicFile* h, const char* section, int32_t start, const char* word,
                      size_t word_len, const char* key, size_t key_len, DicAnswer* answer) {
    const int32_t length = h->remaining;
    int64_t first = -1;
    if (word != nullptr) {
        // A key with no further line feed than its first begins lines only.
        const DicSectionIndex* x = nullptr;
        if (length <= kIndexedSection && std::memchr(key + 1, '\n', key_len - 1) == nullptr)
            x = &section_index(h, section, start, length);
        if (x != nullptr && x->sorted) first = first_key_at(*x, section, key + 1, key_len - 1);
        if (first == -2 || x == nullptr || !x->sorted) {
            first = -1;
            const void* m = memmem(section, static_cast<size_t>(length), key, key_len);
            if (m != nullptr) first = static_cast<const char*>(m) - section;
        }
    }
    char* buf = h->buffer;
    const int32_t block = h->block_size;
    int32_t carried = 0;
    int32_t done = 0;  // bytes of the section read so far
    while (h->remaining > 0) {
        const int32_t want = std::min(h->remaining, block - carried);
        const int32_t from = done - carried;  // the block's first byte in the section
        h->remaining -= want;
        done += want;
        const int32_t data = carried + want;
        int64_t hit = -1;
        if (word == nullptr) {
            hit = from;
        } else if (first >= from) {
            if (first + static_cast<int64_t>(key_len) <= done) hit = first;
        } else if (first >= 0) {
            const void* m = memmem(section + from, static_cast<size_t>(data), key, key_len);
            if (m != nullptr) hit = static_cast<const char*>(m) - section;
        }
        carried = 0;
        if (hit < 0 && data == block) {
            const void* lf = memrchr(section + from, '\n', static_cast<size_t>(data));
            if (lf != nullptr && lf != section + from)
                carried = static_cast<int32_t>(section + done - static_cast<const char*>(lf));
        }
        if (hit >= 0 || h->remaining <= 0) {
            std::memcpy(buf, section + from, static_cast<size_t>(data));
            buf[data] = 0;
            h->fill = data;
            h->read_pos = static_cast<int64_t>(start) + done;
            if (answer != nullptr) {
                answer->block = static_cast<int32_t>(section - h->body->bytes) + from;
                answer->data = static_cast<int16_t>(data);
                answer->hit = static_cast<int16_t>(hit >= 0 ? hit - from : -1);
                answer->carried = static_cast<int16_t>(hit >= 0 ? 0 : carried);
                answer->remaining = h->remaining;
            }
            if (hit >= 0) return take_hit(h, buf + (hit - from), word, word_len);
            if (carried > 0) std::memmove(buf, buf + data - carried, static_cast<size_t>(carried));
        }
    }
    return nullptr;
}

// ArtLenX for the section of cell (a, b, c) that starts at `start`, the
// cell's own offset.  The length of a cell's section depends on the index
// alone, so it is worked out once per cell; a whole group (c = -1) is
// worked out every time.
int32_t section_length(DicFile* h, int a, int b, int c, int32_t start) {
    const int n = h->alphabet;
    const int32_t cells = dic_index_cells(n, h->depth);
    if (fwsearch::plain() || cells <= 0 || a < 0 || a >= n || b < 0 || b > n || c < 0 || c > n)
        return ArtLenX(h, a, b, c, start);
    const int32_t cell = h->depth == 3 ? (a * (n + 1) + b) * (n + 1) + c : a * (n + 1) + b;
    if (cell >= cells) return ArtLenX(h, a, b, c, start);
    if (h->section_lengths == nullptr) {
        h->section_lengths =
            static_cast<int32_t*>(std::malloc(sizeof(int32_t) * static_cast<size_t>(cells)));
        if (h->section_lengths == nullptr) return ArtLenX(h, a, b, c, start);
        std::fill(h->section_lengths, h->section_lengths + cells, -2);
    }
    int32_t& known = h->section_lengths[cell];
    if (known == -2) known = ArtLenX(h, a, b, c, start);
    return known;
}

}  // namespace

// Where a word is looked up depends on its first three bytes alone: its
// letters, the cell of its section and the section's start.  A file-mode
// handle keeps them for the words it has seen, in a table of kPlaces slots
// by those bytes (a later word with other bytes takes the slot over).
struct DicPlace {
    uint32_t key;  // the three bytes and a bit of 24; 0 for an empty slot
    uint8_t ok;    // dic_word_letters accepted the word
    unsigned char letters[3];
    int32_t start;
    int32_t first, second, third;
};

namespace {

constexpr uint32_t kPlaces = 4096;

// dic_word_letters and OffsetX of a file-mode handle.  False when the word
// cannot be looked up.
bool find_place(DicFile* h, const char* word, unsigned char letters[3], int32_t* start, int* first,
                int* second, int* third) {
    if (!dic_word_letters(h->language, h->alphabet, h->depth, word, letters)) return false;
    *start = OffsetX(h, letters, first, second, third);
    return true;
}

// find_place, kept in the handle's table.
bool word_place(DicFile* h, const char* word, unsigned char letters[3], int32_t* start, int* first,
                int* second, int* third) {
    const auto b0 = static_cast<unsigned char>(word[0]);
    const auto b1 = b0 != 0 ? static_cast<unsigned char>(word[1]) : 0u;
    const auto b2 = b1 != 0 ? static_cast<unsigned char>(word[2]) : 0u;
    const uint32_t key = (1u << 24) | (b2 << 16) | (b1 << 8) | b0;
    if (h->places == nullptr) {
        h->places = static_cast<DicPlace*>(std::calloc(kPlaces, sizeof(DicPlace)));
    }
    DicPlace* slot = nullptr;
    if (h->places != nullptr) {
        slot = &h->places[((key * 0x9E3779B1u) >> 20) & (kPlaces - 1)];
        if (slot->key == key) {
            if (!slot->ok) return false;
            std::memcpy(letters, slot->letters, 3);
            *start = slot->start;
            *first = slot->first;
            *second = slot->second;
            *third = slot->third;
            return true;
        }
    }
    const bool ok = find_place(h, word, letters, start, first, second, third);
    if (slot != nullptr) {
        slot->key = key;
        slot->ok = ok ? 1 : 0;
        if (ok) {
            std::memcpy(slot->letters, letters, 3);
            slot->start = *start;
            slot->first = *first;
            slot->second = *second;
            slot->third = *third;
        }
    }
    return ok;
}

}  // namespace

namespace {

char* find_line(DicFile* h, const char* word, int16_t search_mode) {
    g_dic_errno = 0;
    if (h == nullptr) return nullptr;
    restore_cut(h);
    end_walk(h);

    const bool memory = h->whole_body != 0;
    unsigned char letters[3] = {0, 0, 0};
    int first = 0, second = 0, third = 0;
    int32_t start = h->body_offset;
    size_t word_len = 0;
    if (word != nullptr) {
        word_len = std::strlen(word);
        // A longer word is refused rather than cut: a cut word would find
        // the entries of a different, shorter word.
        if (word_len > static_cast<size_t>(kDicMaxWord)) return nullptr;
        if (!memory && h->body != nullptr && !fwsearch::plain()) {
            const std::string_view w(word, word_len);
            if (const DicAnswer* a =
                    find_answer(h->body->answers, w, search_mode, answer_hash(w, search_mode)))
                return replay_answer(h, *a, word, word_len);
        }
        if (memory) {
            if (!dic_word_letters(h->language, h->alphabet, h->depth, word, letters))
                return nullptr;
        } else {
            // The plain search works the place out every time.
            const bool placed = fwsearch::plain()
                                    ? find_place(h, word, letters, &start, &first, &second, &third)
                                    : word_place(h, word, letters, &start, &first, &second, &third);
            if (!placed) return nullptr;
            // A cell that points outside the body names no section; -1 is
            // an empty one.
            if (start < h->body_offset || start >= h->index_offset) {
                if (start != -1) note_damage(h, "its index points outside its body");
                return nullptr;
            }
        }
    }

    // The key: a line feed, the word, and '*' for an exact search.
    char key[kDicMaxWord + 3];
    size_t key_len = 0;
    if (word != nullptr) {
        key[key_len++] = '\n';
        std::memcpy(key + key_len, word, word_len);
        key_len += word_len;
        if (search_mode == 0) key[key_len++] = '*';
        key[key_len] = 0;
    }

    if (memory) {
        char* body = h->buffer;
        char* hit;
        if (word == nullptr) {
            hit = body;
        } else {
            hit = static_cast<char*>(memmem(body, static_cast<size_t>(h->fill), key, key_len));
            if (hit == nullptr) return nullptr;
        }
        h->entry = hit;
        h->next = (*hit == '\n') ? hit + 1 : hit;
        return dicnext(h);
    }

    // File mode: read the section in blocks until the key turns up.
    int32_t length;
    if (word != nullptr && search_mode != -1) {
        const int c = (h->depth == 3 && search_mode == 2 && letters[2] == 0) ? -1 : third;
        length = section_length(h, first, second, c, start);
    } else {
        length = h->index_offset - start;
    }
    if (length <= 0) length = h->block_size;
    length = std::min(length, h->index_offset - start);  // never past the body
    if (length <= 0) return nullptr;
    h->remaining = length;

    if (!ensure_buffer(h)) return nullptr;
    h->whole_body = 0;
    h->fill = 0;
    h->buffer[0] = 0;
    h->read_pos = start;

    if (const char* section = body_bytes(h, start, length)) {
        // A section begins with the line feed of its first entry.
        if (section[0] != '\n') note_damage(h, "its index does not match its body");
        if (word == nullptr || search_mode != static_cast<int8_t>(search_mode))
            return find_in_section(h, section, start, word, word_len, key, key_len, nullptr);
        const std::string_view w(word, word_len);
        DicAnswer answer{};
        answer.hash = answer_hash(w, search_mode);
        answer.mode = static_cast<int8_t>(search_mode);
        char* line = find_in_section(h, section, start, word, word_len, key, key_len, &answer);
        keep_answer(h->body->answers, w, answer);
        return line;
    }

    char* buf = h->buffer;
    const int32_t block = h->block_size;
    int32_t carried = 0;  // text of a line cut by the block end, kept for the next read
    bool first_block = true;
    while (h->remaining > 0) {
        const int32_t want = std::min(h->remaining, block - carried);
        if (const int64_t got = read_on(h, buf + carried, want); got != want) {
            note_short_read(h, got);
            g_dic_errno = kDicErrFile;
            h->fill = 0;
            buf[0] = 0;
            return nullptr;
        }
        // A section begins with the line feed of its first entry.
        if (first_block && buf[0] != '\n') note_damage(h, "its index does not match its body");
        first_block = false;
        h->remaining -= want;
        const int32_t data = carried + want;
        h->fill = data;
        buf[data] = 0;

        char* hit;
        if (word == nullptr) {
            hit = buf;
        } else {
            hit = static_cast<char*>(memmem(buf, static_cast<size_t>(data), key, key_len));
        }
        if (hit != nullptr) return take_hit(h, hit, word, word_len);

        // Keep the last, possibly unfinished, line for the next read unless
        // it fills the whole block: such a line is never found whole.
        carried = 0;
        if (data == block) {
            char* lf = static_cast<char*>(memrchr(buf, '\n', static_cast<size_t>(data)));
            if (lf != nullptr && lf != buf) {
                carried = static_cast<int32_t>(buf + data - lf);
                std::memmove(buf, lf, static_cast<size_t>(carried));
            }
        }
    }
    return nullptr;
}

char* next_line(DicFile* h) {
    g_dic_errno = 0;
    if (h == nullptr || h->entry == nullptr) return nullptr;
    if (h->next != nullptr && *h->next == '\n') return nullptr;  // an empty line ends the walk

    for (;;) {
        char* end = h->buffer + h->fill;
        if (h->next != nullptr) {
            char* lf =
                static_cast<char*>(std::memchr(h->next, '\n', static_cast<size_t>(end - h->next)));
            if (lf != nullptr) {
                if (h->whole_body) {
                    restore_cut(h);
                    h->cut = lf;
                }
                *lf = 0;
                h->entry = h->next;
                h->next = lf + 1;
                return h->entry;
            }
        }
        if (h->whole_body || h->next == nullptr || h->remaining <= 0) break;

        // File mode: the line at `next` goes on in the file.
        const int32_t block = h->block_size;
        const int32_t unfinished = static_cast<int32_t>(end - h->next);
        if (unfinished >= block) {
            if (!skip_long_line(h)) {
                end_walk(h);
                return nullptr;
            }
            if (*h->next == '\n') return nullptr;
            continue;
        }
        std::memmove(h->buffer, h->next, static_cast<size_t>(unfinished));
        // Only up to the end of the section: a walk never returns lines of
        // the following sections, nor index bytes after the body.
        const int64_t got =
            read_on(h, h->buffer + unfinished, std::min(block - unfinished, h->remaining));
        if (got < 0) {
            note_short_read(h, got);
            if (h->own_buffer) std::free(h->buffer);
            h->buffer = nullptr;
            h->own_buffer = 0;
            h->fill = 0;
            end_walk(h);
            g_dic_errno = kDicErrFile;
            return nullptr;
        }
        h->remaining -= static_cast<int32_t>(got);
        if (got == 0) h->remaining = 0;  // end of the file
        h->fill = unfinished + static_cast<int32_t>(got);
        h->buffer[h->fill] = 0;
        h->next = h->buffer;
        h->entry = h->buffer;
    }

    // The last line: not ended by a line feed, possibly empty.
    if (h->next == nullptr) {
        h->entry = nullptr;
        return nullptr;
    }
    h->entry = h->next;
    h->next = nullptr;
    h->remaining = 0;
    return h->entry;
}

}  // namespace

// A dictionary found damaged answers no search from then on, the one that
// found the damage included: its lines are not to be trusted, and the run
// goes on as if it had not been loaded.
char* dicfind(DicFile* h, const char* word, int16_t search_mode) {
    if (h != nullptr && h->damaged) {
        g_dic_errno = 0;
        restore_cut(h);
        end_walk(h);
        return nullptr;
    }
    char* line = find_line(h, word, search_mode);
    if (h == nullptr || !h->damaged) return line;
    restore_cut(h);
    end_walk(h);
    return nullptr;
}

char* dicnext(DicFile* h) {
    if (h != nullptr && h->damaged) {
        g_dic_errno = 0;
        restore_cut(h);
        end_walk(h);
        return nullptr;
    }
    char* line = next_line(h);
    if (h == nullptr || !h->damaged) return line;
    restore_cut(h);
    end_walk(h);
    return nullptr;
}

void dicclose(DicFile* h) {
    if (h == nullptr) return;
    g_dic_errno = 0;
    ++g_dic_generation;
    free_handle(h);
}
