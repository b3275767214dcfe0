// The tokeniser: the text of one sentence becomes word and delimiter records
// of the sentence word queue.  No-translate spans, the German letter
// transcription, the replacement list and words hyphenated at a line end are
// handled on the way; each delimiter records whether the next word sticks
// to it, each word its capitals and the glue characters around it.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/engine.h"
#include "dict/dicsys.h"
#include "pipeline/pipeline.h"
#include "text/codepage.h"
#include "text/findbuffer.h"
#include "text/strlex.h"
#include "text/translit.h"
#include "words/in_word.h"

namespace {

// Both glue sets hold this one character.
constexpr unsigned char kGlue = kGlueByte;
constexpr size_t kTokenBuffer = 3073;  // as the dictionary system's work buffer
constexpr size_t kReplaceBuffer = 84;  // the German letter transcription's result
constexpr size_t kJoinLookUp = 256;    // the longest joined word looked up with its dash
constexpr size_t kClassifyCopy = 119;  // the classifier's copy of a word

bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }

// The characters between tokens.
bool token_break(unsigned char c) {
    return c == ' ' || c == '\r' || c == '\n' || c == '\t' || c == '\f' || c == '\v';
}

bool has_prefix(const char* p, const char* marker) {
    return marker[0] && marker[1] && p[0] == marker[0] && p[1] == marker[1];
}

bool has_suffix(const char* p, size_t len, const char* marker) {
    return len >= 2 && marker[0] && marker[1] && p[len - 2] == marker[0] && p[len - 1] == marker[1];
}

void append_glue(char* glue, unsigned char c) {
    const size_t n = std::strlen(glue);
    if (n < kGlueHeld) {
        glue[n] = static_cast<char>(c);
        glue[n + 1] = '\0';
    }
}

bool glue_only(const char* s) {
    for (; *s; ++s)
        if (static_cast<unsigned char>(*s) != kGlue) return false;
    return true;
}

static_assert(sizeof CEngine::pending_glue == kGlueHeld + 1, "the glue a record holds");

// Gives the glue waiting in `pending` (kGlueHeld bytes and a zero) to w.
void move_glue(char* pending, in_word* w) {
    if (!w) return;
    std::memset(w->glue_pre, 0, sizeof w->glue_pre);
    std::memcpy(w->glue_pre, pending, kGlueHeld + 1);
    std::memset(pending, 0, kGlueHeld + 1);
}

void untranslatable(in_word* w) {
    w->gender = 1;
    w->person = 3;
}

// What the classifier makes of each byte of a word, read once from the
// source-side character tests: the letter kinds in the order they are
// asked, and whether the byte cuts the word.
enum ByteKind : uint8_t { kOther, kPassed, kLatin, kLatinUpper, kRussian, kDigit };
constexpr uint8_t kKindMask = 0x0F;
constexpr uint8_t kCuts = 0x10;   // dash, '(', '[', '/'
constexpr uint8_t kComma = 0x20;  // cuts unless a digit or the end follows
constexpr uint8_t kDash = 0x40;

struct ByteKinds {
    uint8_t of[256];
    ByteKinds() {
        for (int b = 0; b < 256; ++b) {
            const unsigned char c = static_cast<unsigned char>(b);
            uint8_t k;
            if (c == 0x02 || c == kGlue || IsSourceApostrophe(c) || c == '.')
                k = kPassed;
            else if (isoemalpha(c))
                k = isoemupper(c) ? kLatinUpper : kLatin;
            else if (isruoemalpha(c))
                k = kRussian;
            else if (is_digit(c))
                k = kDigit;
            else
                k = kOther;
            if (IsSourceDash(c)) k |= kDash;
            if (IsSourceDash(c) || c == '(' || c == '[' || c == '/') k |= kCuts;
            if (IsSourceComma(c)) k |= kComma;
            of[b] = k;
        }
    }
};

const ByteKinds& byte_kinds() {
    static const ByteKinds kinds;
    return kinds;
}

}  // namespace

const char* fw_pipe_span_close(const char* token, size_t length, const char* close) {
    if (has_suffix(token, length, close)) return token + length - 2;
    for (size_t i = length; i-- > 0;) {
        if (i + 1 < length && has_prefix(token + i, close)) return token + i;
        const auto c = static_cast<unsigned char>(token[i]);
        if (c >= 0x80 || c == '_' || !IsSourcePunct(c)) return nullptr;
    }
    return nullptr;
}

short CEngine::IsLeadingPunct(const char* token) {
    const unsigned char c = static_cast<unsigned char>(token[0]);
    if (!c || !IsSourcePunct(c) || c == '.' || c == '_' || c == '?') return 0;
    if ((c == '#' || c == '/') && IsSourceAlpha(static_cast<unsigned char>(token[1]))) return 0;
    return 1;
}

bool CEngine::OpensSpan(const char* token, size_t length, const char* open) {
    if (length >= 2 && has_prefix(token, open)) return true;
    if (!IsLeadingPunct(token)) return false;
    for (size_t i = 1; i + 1 < length; ++i) {
        if (has_prefix(token + i, open)) return true;
        const auto c = static_cast<unsigned char>(token[i]);
        if (!IsSourcePunct(c) || c == '_') return false;
    }
    return false;
}

bool CEngine::BreaksWordAtLineEnd(const char* word, size_t length, const char* next_line) {
    if (length == 0) return false;
    for (size_t i = 0; i < length; ++i)
        if (!IsSourceAlpha(static_cast<unsigned char>(word[i]))) return false;
    while (token_break(static_cast<unsigned char>(*next_line))) ++next_line;
    return IsSourceAlpha(static_cast<unsigned char>(*next_line)) != 0;
}

short CEngine::IsTrailingPunct(const char* token, const char* at) {
    const unsigned char c = static_cast<unsigned char>(*at);
    if (!c || !IsSourcePunct(c) || c == '_') return 0;
    if (c != '.') return 1;
    return (at == token || !IsSourceAlpha(static_cast<unsigned char>(at[-1]))) ? 1 : 0;
}

in_word* CEngine::ClassifyToken(QUE** queue, char* word, short* count, short pos) {
    const unsigned char first = static_cast<unsigned char>(word[0]);
    if (is_digit(first) && std::strspn(word, "0123456789.,") == std::strlen(word)) {
        // A number is a word for the glue before it too.
        in_word* w = enque_word(queue, 'H', word);
        move_glue(pending_glue, w);
        return w;
    }
    if (first == '.' || first == '#' || first == '_' || first == '?' || IsStopWord(word)) {
        in_word* w = enque_word(queue, first == '_' ? '?' : '#', word);
        if (!w) return nullptr;
        untranslatable(w);
        move_glue(pending_glue, w);
        return w;
    }

    // The classifier's copy, which it cuts into parts; a word too long for
    // the buffer is copied whole all the same (it is written whole).
    char buffer[kClassifyCopy + 1];
    std::string long_copy;
    char* copy = buffer;
    const size_t length = std::strlen(word);
    if (length <= kClassifyCopy) {
        std::memcpy(buffer, word, length + 1);
    } else {
        long_copy.assign(word, length);
        copy = long_copy.data();
    }

    int latin = 0, caps = 0, digits = 0, russian = 0, other = 0;
    bool remembered = false;
    auto part_class = [&]() -> unsigned char {
        if ((latin && digits) || russian || other ||
            (settings_block.capitals_letter() && latin && caps > 1))
            return '#';
        if (digits && !latin) return 'H';
        return '?';
    };

    in_word* last = nullptr;
    char* part = copy;
    char* s = copy;
    if (*s == '/') {
        ++other;
        ++s;
    }
    const uint8_t* kind_of = byte_kinds().of;
    for (; *s; ++s) {
        const unsigned char c = static_cast<unsigned char>(*s);
        const uint8_t kind = kind_of[c];
        const bool comma_cut =
            (kind & kComma) && s[1] && !is_digit(static_cast<unsigned char>(s[1]));
        if (!(kind & kCuts) && !comma_cut) {
            switch (kind & kKindMask) {
                case kPassed:
                    break;
                case kLatinUpper:
                    ++caps;
                    ++latin;
                    break;
                case kLatin:
                    ++latin;
                    break;
                case kRussian:
                    ++russian;
                    break;
                case kDigit:
                    ++digits;
                    break;
                default:
                    ++other;
                    break;
            }
            continue;
        }
        const bool dash_or_slash = (kind & kDash) || c == '/';
        if (latin && !digits && !russian && !other && dash_or_slash) remembered = true;
        const unsigned char cls = part_class();
        if (remembered && cls == '?' && dash_or_slash) continue;  // well-known, and/or

        *s = '\0';
        in_word* w = enque_word(queue, cls, part);
        if (!w) return nullptr;
        move_glue(pending_glue, w);
        w->pos = pos;
        pos = static_cast<short>(pos + std::strlen(part));
        if (cls == '#') untranslatable(w);
        w->caps() = static_cast<int16_t>(caps);
        in_word* d = enque_dlm(queue, (kind & kDash) ? '-' : ((kind & kComma) ? ',' : c), 0);
        if (!d) return nullptr;
        d->mark = ' ';
        d->pos = pos;
        ++pos;
        ++*count;
        if (*count == 1 && cls == '?' && queue[0])
            as_word(queue[0])->caps() = static_cast<int16_t>(caps);
        last = d;
        latin = caps = digits = russian = other = 0;
        remembered = false;
        part = s + 1;
    }

    const unsigned char cls = part_class();
    in_word* w = enque_word(queue, cls, part);
    if (!w) return nullptr;
    move_glue(pending_glue, w);
    w->pos = pos;
    if (cls == '?') {
        ++*count;
        w->caps() = static_cast<int16_t>(caps);
    } else if (cls == '#') {
        untranslatable(w);
    }
    if (*count == 1 && cls == '?' && queue[0])
        as_word(queue[0])->caps() = static_cast<int16_t>(caps);
    last = w;
    return last;
}

short CEngine::TokeniseSentence(char* text, QUE** queue, short mode, int enough_records,
                                bool* stopped) {
    if (stopped) *stopped = false;
    if (!text || !queue) return 0;
    const bool measuring = mode == '=';
    const bool ansi = settings_block.input_code_mode() == 1;
    // Measuring a line leaves the glue that waits for the next word as it
    // was: the line is read again as a sentence, and its word takes it then.
    struct KeptGlue {
        char* glue;
        char saved[sizeof pending_glue];
        bool kept;
        ~KeptGlue() {
            if (kept) std::memcpy(glue, saved, sizeof saved);
        }
    } kept_glue{pending_glue, {}, measuring};
    std::memcpy(kept_glue.saved, pending_glue, sizeof pending_glue);
    const char* open = settings_block.no_translate_open();
    const char* close = settings_block.no_translate_close();
    short count = 0;

    char token[kTokenBuffer];
    char replaced[kReplaceBuffer];  // the German letters transcribed
    // The replacement list's result, whole: a word it makes long is written
    // whole, as a long word of the text is.
    std::string changed;
    // A word broken by a dash at a line end waits for its rest: its pieces
    // as written, each with its dash, and the first half they make joined.
    struct Piece {
        std::string text;
        short pos;
    };
    std::vector<Piece> pieces;
    std::string first_half;  // with its dash
    const auto half_waiting = [&] { return !pieces.empty(); };

    // A delimiter, or in ANSI mode a glue byte kept where it stood: right
    // after the record its token made last, else before the next record of
    // its token (held until that record takes it).  A glue byte that fits
    // neither (a token of glue alone, more glue than a record holds) is a
    // mark of its own.  `after` is the rest of the token.  False when no
    // record could be made.
    bool token_made = false;  // the token has made a record
    auto put_char = [&](unsigned char c, unsigned char spacing, short pos, const char* after,
                        in_word** made) -> bool {
        *made = nullptr;
        if (ansi && c == kGlue) {
            char* glue = nullptr;
            if (token_made && queue[0])
                glue = as_word(queue[1])->glue_post;
            else if (!glue_only(after))
                glue = pending_glue;
            if (glue && std::strlen(glue) < kGlueHeld) {
                append_glue(glue, c);
                return true;
            }
        }
        in_word* d = enque_dlm(queue, c, spacing);
        if (!d) return false;
        d->pos = pos;
        token_made = true;
        // Glue waiting for a word that a mark comes before is written
        // before the mark.
        move_glue(pending_glue, d);
        *made = d;
        return true;
    };

    // A mark of the text: with `as_quote`, a quote or an apostrophe is read
    // as the plain one, a backquote written back as the writer typed it; a
    // full stop is class '#', printed as the stop.
    auto put_mark = [&](unsigned char c, bool as_quote, unsigned char spacing, short pos,
                        const char* after, in_word** made) -> bool {
        const unsigned char own = c;
        if (as_quote && IsSourceQmark(c))
            c = '"';
        else if (as_quote && IsSourceApostrophe(c))
            c = '\'';
        const bool stop = c == '.';
        if (!put_char(stop ? '#' : c, spacing, pos, after, made)) return false;
        if (*made && stop) (*made)->text[0] = '.';
        if (*made && own == 0x60) {
            (*made)->text[0] = static_cast<char>(own);
            (*made)->text[1] = '\0';
        }
        return true;
    };

    // The waiting first half and its rest: with the dash where the
    // dictionary knows the word so, else without it.
    auto joined_with = [&](const std::string& rest) -> std::string {
        std::string joined = first_half + rest;
        DictionarySystem* sys = dic_system;
        bool found = false;
        if (sys && joined.size() < kJoinLookUp) {
            sys->cursor1.current = nullptr;
            found = dic_find(sys, sys->queue1, joined.c_str(), 1) != nullptr;
        }
        if (!found) joined.erase(first_half.size() - 1, 1);
        return joined;
    };

    auto classify_joined = [&](const char* rest) -> bool {
        std::string joined = joined_with(rest);
        const short pos = pieces.front().pos;
        first_half.clear();
        pieces.clear();
        return ClassifyToken(queue, joined.data(), &count, pos) != nullptr;
    };

    // Pieces that no rest followed are written as they stand.
    auto flush_half = [&]() -> bool {
        first_half.clear();
        std::vector<Piece> written;
        written.swap(pieces);
        for (Piece& piece : written)
            if (ClassifyToken(queue, piece.text.data(), &count, piece.pos) == nullptr) return false;
        return true;
    };

    // Whether word[k], a dash, breaks a word at a line end: the dash ends
    // the token and a word of letters, and the next line begins with a
    // letter.  Else ("stop-\"", "x-" before "(see", "2-", "well-to-")
    // both lines stand as written.
    auto broken_at_line_end = [&](const char* word, size_t k, size_t len, const char* after) {
        return k + 1 == len && after && (*after == '\r' || *after == '\n') &&
               BreaksWordAtLineEnd(word, k, after);
    };

    auto span_close = [&](char* p, size_t len) -> char* {
        return const_cast<char*>(fw_pipe_span_close(p, len, close));
    };
    // A token of a no-translate span, from the open marker if it has one:
    // its word is written as it stands (or as its transcription after
    // "{~="), and marks after the close marker are written after it, as a
    // word's trailing marks are.  False when no record could be made.
    auto span_token = [&](char* p) -> bool {
        if (has_prefix(p, open)) {
            no_translate_span = 1;
            if (p[2] == '=') {
                p += 3;
                span_transliterate = 1;
            } else {
                p += 2;
            }
        }
        // A first half waiting for its rest is written before the span,
        // where it stood.
        if (half_waiting() && !flush_half()) return false;
        const char* marks = "";
        if (char* at = span_close(p, std::strlen(p))) {
            marks = at + 2;
            *at = '\0';
            no_translate_span = 0;
            if (span_transliterate == 1) span_transliterate = 2;
        }
        if (*p) {
            in_word* w = enque_word(queue, '#', p);
            if (!w) return false;
            // Glue before the open marker ("\x1f{~") sticks to the word.
            move_glue(pending_glue, w);
            untranslatable(w);
            w->span_word = 1;
            // A word that the transcription leaves out ("the") is written
            // as it stands.
            if (span_transliterate) xliterate(w->tranbuf, p, 1, sizeof w->tranbuf);
            if (span_transliterate && w->tranbuf[0]) {
                w->tran = w->tranbuf;
                w->state = 3;
                w->mark = '=';
                w->transcribed = 1;
            }
        }
        if (span_transliterate == 2) span_transliterate = 0;
        for (const char* m = marks; *m; ++m) {
            in_word* d = nullptr;
            if (!put_mark(static_cast<unsigned char>(*m), true, 0, 0, m + 1, &d)) return false;
        }
        return true;
    };

    auto span_opens = [&](const char* p) { return !measuring && has_prefix(p, open); };

    // The replacement list stays as it is while a text is read.
    CFindBuffer* const changes_buf = GetChangesBuffer();
    const bool changes_nothing = ChangesNothing(changes_buf);

    CStrLex lex;  // blank, CR, LF, TAB, FF, VT
    std::string long_token;
    for (char* at = lex.First(text, token, sizeof token); at; at = lex.Next(token, sizeof token)) {
        if (measuring && enough_records > 0 && count > 0 && !half_waiting() && queue[0] &&
            queue[1]->num >= enough_records) {
            if (stopped) *stopped = true;
            break;
        }
        const short tok_start = static_cast<short>(at - text);
        token_made = false;
        char* p = token;
        // A token longer than the work buffer (a run without blanks) is
        // read whole all the same.
        if (static_cast<size_t>(lex.LastLen()) >= sizeof token) {
            long_token.assign(at, static_cast<size_t>(lex.LastLen()));
            p = long_token.data();
        }
        size_t plen = 0;  // the length of p's text from here on

        if (!measuring) {
            plen = std::strlen(p);
            if (has_prefix(p, open) || no_translate_span || span_close(p, plen)) {
                if (!span_token(p)) return count;
                continue;
            }
            if (has_prefix(p, close)) {
                p += 2;
                plen -= 2;
                no_translate_span = 0;
                span_transliterate = 0;
                // An open marker right after it ("~}{~x") opens a span, as
                // one after marks does ("~}:){~x"): its words stand.
                if (span_opens(p)) {
                    if (!span_token(p)) return count;
                    continue;
                }
            }
        } else {
            plen = std::strlen(p);
            if (has_prefix(p, open)) {
                p += 2;
                plen -= 2;
                marker_seen = 1;
            } else if (OpensSpan(p, plen, open)) {
                // After marks ("\xb3{~", "({~") the marker opens a span as
                // well: a line of it alone is no line without words.
                marker_seen = 1;
            }
            if (plen > 1 && has_suffix(p, plen, close)) {
                plen -= 2;
                p[plen] = '\0';
                marker_seen = 1;
            } else if (fw_pipe_span_close(p, plen, close)) {
                // So does a close marker that marks follow ("(~})").
                marker_seen = 1;
            }
            if (has_prefix(p, close)) {
                p += 2;
                plen -= 2;
                marker_seen = 1;
            }
        }

        // Transcription and replacement.
        size_t len = plen;
        if (len >= 1 && len <= 79) {
            if (settings_block.opt_P() &&
                fw_codr_create_spec_chars(replaced, p, settings_block.direction())) {
                p = replaced;
                plen = std::strlen(p);
            }
            if (!changes_nothing) {
                ChangeWord(changes_buf, p, changed);
                p = changed.data();
                plen = changed.size();
            }
        }

        // Leading punctuation.
        short cut = 0;
        in_word* last_delim = nullptr;
        if (IsLeadingPunct(p)) {
            in_word* d = nullptr;
            if (!put_mark(static_cast<unsigned char>(*p), true, ' ', tok_start, p + 1, &d))
                return count;
            if (d) last_delim = d;
            ++p;
            ++cut;
            while (*p && IsSourcePunct(static_cast<unsigned char>(*p)) && *p != '_' &&
                   !span_opens(p)) {
                // After glue alone, the first mark made still opens the
                // token, with the blank before it.
                const bool opens = last_delim == nullptr;
                if (!put_mark(static_cast<unsigned char>(*p), false, opens ? ' ' : 0,
                              opens ? tok_start : 0, p + 1, &d))
                    return count;
                if (d) last_delim = d;
                ++p;
                ++cut;
            }
        }
        if (!*p) continue;
        if (last_delim && !half_waiting()) last_delim->mark = ' ';
        // A span opened after marks ("({~ it's mine ~})"): its words follow
        // them without a blank.
        if (span_opens(p)) {
            if (!span_token(p)) return count;
            continue;
        }
        const short word_pos = static_cast<short>(tok_start + cut);

        // Trailing punctuation.
        len = plen - static_cast<size_t>(cut);
        size_t k = len;
        while (k > 0 && IsTrailingPunct(p, p + k - 1)) --k;

        // A token of stops alone ("." or "?." between words) makes no marks
        // below: the empty word it leaves writes them back in its place.
        const bool stops_alone = k == 0 && p[len - 1] == '.' &&
                                 (len < 2 || !is_digit(static_cast<unsigned char>(p[len - 2])));
        size_t trail_from = k;
        if (k < len && IsSourceDash(static_cast<unsigned char>(p[k])) &&
            broken_at_line_end(p, k, len, lex.LastEnd())) {
            // A word broken at several line ends joins piece by piece
            // ("inspec-", "t-", "or").
            if (half_waiting())
                first_half = joined_with(std::string(p, k)) + p[k];
            else
                first_half.assign(p, k + 1);
            pieces.push_back({std::string(p, k + 1), word_pos});
            trail_from = k + 1;
        } else {
            const char keep = p[k];
            p[k] = '\0';
            bool ok;
            if (half_waiting()) {
                ok = classify_joined(p);
                token_made = ok;
            } else {
                in_word* w = ClassifyToken(queue, p, &count, word_pos);
                ok = w != nullptr;
                token_made = ok;
                p[k] = keep;
                if (ok && stops_alone && !w->whole_text) {
                    w->whole_text = static_cast<char*>(std::malloc(len + 1));
                    ok = w->whole_text != nullptr;
                    if (ok) {
                        std::memcpy(w->whole_text, p, len);
                        w->whole_text[len] = '\0';
                    }
                }
            }
            p[k] = keep;
            if (!ok) return count;
        }

        // A word that keeps its full stop ("Mr.", "etc.") has no marks after
        // it, nor has a token of stops alone; marks cut off a word
        // ("(quickly). the") are written.
        if ((trail_from >= len || k == 0) && p[len - 1] == '.' &&
            (len < 2 || !is_digit(static_cast<unsigned char>(p[len - 2]))))
            continue;
        for (size_t i = trail_from; i < len; ++i) {
            // A token of marks alone ("?:", ".,") opens with its first mark,
            // which keeps the blank the writer put before it.
            const bool opens = cut == 0 && k == 0 && i == 0;
            in_word* d = nullptr;
            if (!put_mark(static_cast<unsigned char>(p[i]), i == len - 1, opens ? ' ' : 0,
                          opens ? tok_start : 0, p + i + 1, &d))
                return count;
        }
    }
    // A first half that no second part followed keeps its dash.
    if (half_waiting()) flush_half();
    return count;
}
