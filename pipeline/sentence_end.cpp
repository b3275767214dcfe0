// Where the next sentence of a paragraph ends, and the characters that make
// up the end (the mark, its closing brackets or quotes, and a line break
// that follows at once; or the separator run of blanks).
#include <cctype>
#include <cstring>

#include "app/engine.h"
#include "app/settings.h"
#include "pipeline/pipeline.h"
#include "text/codepage.h"

namespace {

// ".?!:;" and a sixth place for TAB while TAB ends sentences.
char sentence_end_set[7] = {'.', '?', '!', ':', ';', '\0', '\0'};

const char* const abbreviations[] = {"mr", "ms", "mrs", "messrs", "dr", "prof",
                                     "vs", "v",  "no",  "st",     "ft", nullptr};

bool blank(unsigned char c) { return std::isspace(c) != 0; }
bool digit(unsigned char c) { return c >= '0' && c <= '9'; }

bool same_word(const char* a, size_t n, const char* b) {
    if (std::strlen(b) != n) return false;
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (x != static_cast<unsigned char>(b[i])) return false;
    }
    return true;
}

bool closing(unsigned char c) {
    return c == ')' || IsSourceQmark(c) || IsSourceApostrophe(c) || c == '.' || c == ']';
}

// Appends CR, LF or CR LF when the text at p begins with one.
void append_line_end(char* end, size_t& n, const unsigned char* p) {
    if (p[0] == '\r') {
        end[n++] = '\r';
        if (p[1] == '\n') end[n++] = '\n';
    } else if (p[0] == '\n') {
        end[n++] = '\n';
    }
}

// The ellipsis character as a text written in UTF-8 brings it ("…"): three
// bytes, read as they come.
constexpr char kEllipsis[] = "\xE2\x80\xA6";
constexpr size_t kEllipsisLength = 3;

bool ellipsis_at(const char* p) { return std::strncmp(p, kEllipsis, kEllipsisLength) == 0; }

// The most dots or ellipses an end string takes (the caller's buffer holds
// 16 bytes at least).
constexpr size_t kMostDots = 9;

// The end string of an ellipsis at m ("...", or "…"), which ends the
// sentence whatever follows: the run of dots or ellipses, up to two closing
// brackets or quotes behind it, and a line break that follows at once.
// Returns the end string's length.
size_t ellipsis_end(const char* m, char* end) {
    const unsigned char* u = reinterpret_cast<const unsigned char*>(m);
    size_t at = 0, n = 0;
    for (size_t marks = 0; marks < kMostDots; ++marks) {
        if (u[at] == '.') {
            end[n++] = '.';
            at += 1;
        } else if (ellipsis_at(m + at)) {
            std::memcpy(end + n, kEllipsis, kEllipsisLength);
            n += kEllipsisLength;
            at += kEllipsisLength;
        } else {
            break;
        }
    }
    for (int k = 0; k < 2 && u[at] != '.' && closing(u[at]); ++k)
        end[n++] = static_cast<char>(u[at++]);
    append_line_end(end, n, u + at);
    end[n] = '\0';
    return n;
}

}  // namespace

void fw_pipe_set_tab_ends_sentence(short on) { sentence_end_set[5] = on ? '\t' : '\0'; }
const char* fw_pipe_sentence_end_set() { return sentence_end_set; }

void CEngine::SetTabEndsSentence(int16_t on) {
    settings_block.set_tab_ends_sentence(on);
    fw_pipe_set_tab_ends_sentence(on);
}

short CEngine::IsSentenceStart(const char* s) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(s);
    while (*p && blank(*p)) ++p;
    const unsigned char c = *p;
    if (!c) return 0;
    return (IsSourceUpper(c) || IsTargetUpper(c) || c == '(' || IsSourceQmark(c) ||
            IsSourceApostrophe(c) || c == '[' || digit(c))
               ? 1
               : 0;
}

short CEngine::IsNoSentenceStart(const char* s) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(s);
    while (*p && blank(*p)) ++p;
    if (!*p) return 0;
    return IsSentenceStart(reinterpret_cast<const char*>(p)) ? 0 : 1;
}

short CEngine::IsGluedSentenceEnd(const char* text, const char* mark) {
    if (mark == text) return 0;
    const unsigned char next = static_cast<unsigned char>(mark[1]);
    const unsigned char before = static_cast<unsigned char>(mark[-1]);
    if (digit(next) || std::iscntrl(next) || IsSourceApostrophe(next)) return 0;
    if (!IsSentenceStart(mark + 1)) return 0;
    if (digit(before) || blank(before) || IsSourceUpper(before)) return 0;
    return 1;
}

short CEngine::IsAbbreviation(const char* text, const char* mark) {
    if (mark == text) return 0;
    const char* q = mark - 1;
    // The source letters, settled once for the whole word.
    const bool russian = SourceIsRussian();
    auto letter = [russian](unsigned char c) {
        return (russian ? isruoemalpha(c) : isoemalpha(c)) != 0;
    };
    if (!letter(static_cast<unsigned char>(*q))) return 0;
    const char* word = text;
    while (q > text) {
        --q;
        const unsigned char c = static_cast<unsigned char>(*q);
        if (letter(c) || c == '.') continue;
        if (blank(c)) {
            word = q + 1;
            break;
        }
        if (q == text) break;  // the first character begins the word, whatever it is
        return 0;
    }
    const size_t n = static_cast<size_t>(mark - word);
    // "no" in small letters before a capital, or at the end of its line, is
    // the word that ends the sentence ("She said no. He left."); "No. 5" and
    // "no. 5" number a thing.
    if (n == 2 && std::strncmp(word, "no", 2) == 0) {
        const unsigned char* after = reinterpret_cast<const unsigned char*>(mark + 1);
        if (blank(*after) || *after == 0) {
            while (blank(*after)) ++after;
            if (*after == 0 || IsSourceUpper(*after) || IsTargetUpper(*after)) return 0;
        }
    }
    for (int i = 0; abbreviations[i]; ++i)
        if (same_word(word, n, abbreviations[i])) return 1;
    return 0;
}

char* CEngine::FindSentenceEnd(const char* text, char* end) {
    if (!text) return nullptr;
    const char* p = text;
    const short sep_width = settings_block.separator_width();
    const char* sep = settings_block.separator();
    const bool ellipses = !SourceIsRussian();
    for (;;) {
        const char* m = *p ? std::strpbrk(p, sentence_end_set) : nullptr;
        const char* e = ellipses && *p ? std::strstr(p, kEllipsis) : nullptr;
        if (e && (!m || e < m)) m = e;
        if (sep_width && sep[0]) {
            const char* s = std::strstr(p, sep);
            if (s && (!m || s < m)) {
                std::strncpy(end, sep, 15);
                end[15] = '\0';
                return const_cast<char*>(s);
            }
        }
        if (!m) return nullptr;
        // An ellipsis, as its three dots, ends the sentence.
        if (m == e) {
            ellipsis_end(m, end);
            return const_cast<char*>(m);
        }
        const unsigned char* u = reinterpret_cast<const unsigned char*>(m);
        const unsigned char c = u[0], m1 = u[1];
        const unsigned char m2 = m1 ? u[2] : 0;
        const unsigned char m3 = m2 ? u[3] : 0;
        size_t n = 0;
        if (c == '.' || c == '?' || c == '!') {
            if (m1 == 0 || blank(m1)) {
                if (c == '.' && (IsNoSentenceStart(m + 1) || IsAbbreviation(text, m))) {
                    p = m + 1;
                    continue;
                }
                end[n++] = static_cast<char>(c);
                append_line_end(end, n, u + 1);
                end[n] = '\0';
                return const_cast<char*>(m);
            }
            if (closing(m1) && (m2 == 0 || m2 == '\r' || m2 == '\n' || m2 == ')' || m2 == ']' ||
                                m2 == '.' || IsSentenceStart(m + 2))) {
                // Three dots or more are an ellipsis, whole, with the quote
                // or bracket that closes it: "...\"" at a line's end ends
                // the sentence there, "...." leaves no dot behind.
                if (c == '.' && m1 == '.' && m2 == '.') {
                    ellipsis_end(m, end);
                    return const_cast<char*>(m);
                }
                end[n++] = static_cast<char>(c);
                end[n++] = static_cast<char>(m1);
                if (m2 == '\r' || m2 == '\n') {
                    append_line_end(end, n, u + 2);
                } else if (m2 == ')' || m2 == '.' || m2 == ']') {
                    end[n++] = static_cast<char>(m2);
                    if (m3) append_line_end(end, n, u + 3);
                }
                end[n] = '\0';
                return const_cast<char*>(m);
            }
            if (IsGluedSentenceEnd(text, m)) {
                end[0] = static_cast<char>(c);
                end[1] = '\0';
                return const_cast<char*>(m);
            }
            p = m + 1;
            continue;
        }
        if (c == ':' || c == ';') {
            if (m1 == '\r' || m1 == '\n' || m1 == 0) {
                end[n++] = static_cast<char>(c);
                append_line_end(end, n, u + 1);
                end[n] = '\0';
                return const_cast<char*>(m);
            }
            if (c == ';' && blank(m1)) {
                end[0] = ';';
                end[1] = '\0';
                return const_cast<char*>(m);
            }
            p = m + 1;
            continue;
        }
        end[0] = static_cast<char>(c);
        end[1] = '\0';
        return const_cast<char*>(m);
    }
}
