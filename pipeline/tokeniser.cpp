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
#include "app/settings.h"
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

// An open marker at p: not one whose second character begins a close
// marker ("{~}"), which is a marker of neither kind.
bool opens_at(const char* p, const char* open, const char* close) {
    return has_prefix(p, open) && !has_prefix(p + 1, close);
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

const char* fw_pipe_span_close(const char* token, size_t length, const char* open,
                               const char* close) {
    // A close marker whose first character ends an open marker ("{~}") is
    // none.
    const auto close_at = [&](size_t i) {
        return i > 0 && has_prefix(token + i - 1, open) ? nullptr : token + i;
    };
    if (has_suffix(token, length, close)) return close_at(length - 2);
    for (size_t i = length; i-- > 0;) {
        if (i + 1 < length && has_prefix(token + i, close)) return close_at(i);
        const auto c = static_cast<unsigned char>(token[i]);
        if (c >= 0x80 || c == '_' || !IsSourcePunct(c)) return nullptr;
    }
    return nullptr;
}

bool fw_pipe_closing_marks(const char* token, size_t length) {
    if (length == 0) return false;
    for (size_t i = 0; i < length; ++i)
        if (!token[i] || !std::strchr(")],;:!?.\"'", token[i])) return false;
    return true;
}

short CEngine::IsLeadingPunct(const char* token) {
    const unsigned char c = static_cast<unsigned char>(token[0]);
    if (!c || !IsSourcePunct(c) || c == '.' || c == '_' || c == '?') return 0;
    if ((c == '#' || c == '/') && IsSourceAlpha(static_cast<unsigned char>(token[1]))) return 0;
    return 1;
}

bool CEngine::OpensSpan(const char* token, size_t length, const char* open) {
    const char* close = settings_block.no_translate_close();
    if (length >= 2 && opens_at(token, open, close)) return true;
    if (!IsLeadingPunct(token)) return false;
    for (size_t i = 1; i + 1 < length; ++i) {
        if (opens_at(token + i, open, close)) return true;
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

namespace {

// Measuring a line leaves the glue that waits for the next word as it
// was: the line is read again as a sentence, and its word takes it then.
class KeptGlue {
  public:
    KeptGlue(char* glue, bool kept) : glue_(glue), kept_(kept) {
        std::memcpy(saved_, glue, sizeof saved_);
    }
    ~KeptGlue() {
        if (kept_) std::memcpy(glue_, saved_, sizeof saved_);
    }
    KeptGlue(const KeptGlue&) = delete;
    KeptGlue& operator=(const KeptGlue&) = delete;

  private:
    char* glue_;
    char saved_[sizeof CEngine::pending_glue];
    bool kept_;
};

// Whether a line end lies in [from, to) of a text.
bool line_end_between(const char* from, const char* to) {
    for (; from < to; ++from)
        if (*from == '\r' || *from == '\n') return true;
    return false;
}

// Whether the token ends in a full stop that is no decimal point.
bool ends_in_stop(const char* p, size_t len) {
    return p[len - 1] == '.' && (len < 2 || !is_digit(static_cast<unsigned char>(p[len - 2])));
}

// A word broken by a dash at a line end waits for its rest: its pieces as
// written, each with its dash and position, and the first half they make
// joined (with its dash).
struct BrokenWord {
    struct Piece {
        std::string text;
        short pos;
    };
    std::vector<Piece> pieces;
    std::string first_half;

    bool waiting() const { return !pieces.empty(); }
};

// The first half and its rest: with the dash where the dictionary knows
// the word so, else without it.
std::string joined_with(DictionarySystem* sys, const std::string& first_half,
                        const std::string& rest) {
    std::string joined = first_half + rest;
    bool found = false;
    if (sys && joined.size() < kJoinLookUp) {
        sys->cursor1.current = nullptr;
        found = dic_find(sys, sys->queue1, joined.c_str(), 1) != nullptr;
    }
    if (!found) joined.erase(first_half.size() - 1, 1);
    return joined;
}

// Whether word[k], a dash, breaks a word at a line end: the dash ends the
// token (of `len` characters) and a word of letters, and the next line
// (after `line_after`) begins with a letter.  Else ("stop-\"", "x-"
// before "(see", "2-", "well-to-") both lines stand as written.
bool broken_at_line_end(CEngine& engine, const char* word, size_t k, size_t len,
                        const char* line_after) {
    return k + 1 == len && line_after && (*line_after == '\r' || *line_after == '\n') &&
           engine.BreaksWordAtLineEnd(word, k, line_after);
}

// Measuring: the markers of a no-translate span are cut off the token at
// *p (*len its length), at its start, its end or after marks.  True when
// the token has one.  A line is measured before the lines gathered ahead of
// it are read, so whether a span is open is not known yet: a close marker
// counts as one here, and the reading writes one that closes no span.
bool pass_span_markers(CEngine& engine, char** p, size_t* len, const char* open,
                       const char* close) {
    bool seen = false;
    if (opens_at(*p, open, close)) {
        *p += 2;
        *len -= 2;
        seen = true;
    } else if (engine.OpensSpan(*p, *len, open)) {
        // After marks ("\xb3{~", "({~") the marker opens a span as well: a
        // line of it alone is no line without words.
        seen = true;
    }
    const char* closes = fw_pipe_span_close(*p, *len, open, close);
    if (*len > 1 && closes == *p + *len - 2) {
        *len -= 2;
        (*p)[*len] = '\0';
        seen = true;
    } else if (closes) {
        // So does a close marker that marks follow ("(~})").
        seen = true;
    }
    if (has_prefix(*p, close)) {
        *p += 2;
        *len -= 2;
        seen = true;
    }
    return seen;
}

// The German letter transcription (-P) and the replacement list, each
// word they change made anew in a buffer of their own.  The replacement
// list stays as it is while a text is read.
class WordChanges {
  public:
    explicit WordChanges(CEngine& engine)
        : engine_(engine),
          list_(engine.GetChangesBuffer()),
          changes_nothing_(ChangesNothing(list_)) {}

    // The token at p changed (a word of 1 to 79 characters only); *len is
    // its length, before and after.
    char* Apply(char* p, size_t* len) {
        if (*len < 1 || *len > kLongestChanged) return p;
        const EngineSettings& settings = engine_.settings_block;
        if (settings.opt_P() && fw_codr_create_spec_chars(transcribed_, p, settings.direction())) {
            p = transcribed_;
            *len = std::strlen(p);
        }
        if (!changes_nothing_) {
            ChangeWord(list_, p, changed_);
            p = changed_.data();
            *len = changed_.size();
        }
        return p;
    }

  private:
    static constexpr size_t kLongestChanged = 79;

    CEngine& engine_;
    CFindBuffer* const list_;
    const bool changes_nothing_;
    char transcribed_[kReplaceBuffer];
    // The replacement list's result, whole: a word it makes long is
    // written whole, as a long word of the text is.
    std::string changed_;
};

// What a step of a token left to do.
enum class Step : uint8_t { kGoOn, kDone, kFailed };

Step done_or_failed(bool ok) { return ok ? Step::kDone : Step::kFailed; }

// The walk over one sentence's tokens: the records they make go to the
// sentence word queue, the words counted.  Each step that makes records
// returns false (or Step::kFailed) when no record could be made; the walk
// ends there.
class SentenceWalk {
  public:
    SentenceWalk(CEngine& engine, QUE** queue, bool measuring)
        : engine_(engine),
          queue_(queue),
          measuring_(measuring),
          ansi_(engine.settings_block.input_code_mode() == 1),
          open_(engine.settings_block.no_translate_open()),
          close_(engine.settings_block.no_translate_close()),
          changes_(engine) {}

    short words() const { return count_; }

    // Whether a word is counted, no half word waits and the queue holds
    // `enough` records (when enough is positive).
    bool HasEnough(int enough) const {
        return enough > 0 && count_ > 0 && !broken_.waiting() && queue_[0] &&
               queue_[1]->num >= enough;
    }

    // The records of one token: `p` (the walk's to change) stands at
    // `start` in the text, and the text goes on at `line_after`.  In turn:
    // the markers of a no-translate span, the transcription and the
    // replacement list, the marks in front, the word, the marks after it.
    bool Token(char* p, short start, const char* line_after, bool after_line_end) {
        token_made_ = false;
        size_t len = std::strlen(p);
        if (measuring_) {
            if (pass_span_markers(engine_, &p, &len, open_, close_)) engine_.marker_seen = 1;
        } else {
            const Step span = SpanMarkers(p);
            if (span != Step::kGoOn) return span == Step::kDone;
        }
        p = changes_.Apply(p, &len);

        size_t cut = 0;
        in_word* last_mark = nullptr;
        // Marks alone that begin a line and close on the word at the end of
        // the line before ("(now" and ") please") are written glued to it:
        // the line end between them is no blank.
        const bool glued = after_line_end && fw_pipe_closing_marks(p, len);
        if (!PutLeadingMarks(&p, glued ? 0 : ' ', start, &cut, &last_mark)) return false;
        if (!*p) return true;
        if (last_mark && !broken_.waiting()) last_mark->mark = ' ';
        // A span opened after marks ("({~ it's mine ~})"): its words follow
        // them without a blank.
        if (SpanOpens(p)) return SpanToken(p);

        len -= cut;
        const size_t word_len = WordLength(p, len);
        size_t marks_from = word_len;
        if (!PutWord(p, word_len, len, static_cast<short>(start + cut), line_after, glued,
                     &marks_from))
            return false;
        return PutTrailingMarks(p, word_len, marks_from, len, cut == 0, glued ? 0 : ' ', start);
    }

    // The end of the sentence: a first half that no second part followed
    // keeps its dash.
    void Finish() {
        if (broken_.waiting()) FlushHalf();
    }

  private:
    bool SpanOpens(const char* p) const { return !measuring_ && opens_at(p, open_, close_); }

    // A token in a no-translate span, or one that opens one, is a span
    // token.  Outside a span a close marker closes none: it is no marker but
    // marks of the text, written as they stand, and the token is read as any
    // other, where an open marker after marks still opens a span ("({~x~})",
    // "~}{~x").
    Step SpanMarkers(char* p) {
        if (opens_at(p, open_, close_) || engine_.no_translate_span)
            return done_or_failed(SpanToken(p));
        return Step::kGoOn;
    }

    // A token of a no-translate span, from the open marker if it has one:
    // its word is written as it stands (or as its transcription after
    // "{~="), and marks after the close marker are written after it, as a
    // word's trailing marks are.
    bool SpanToken(char* p) {
        if (opens_at(p, open_, close_)) {
            engine_.no_translate_span = 1;
            if (p[2] == '=') {
                p += 3;
                engine_.span_transliterate = 1;
            } else {
                p += 2;
            }
        }
        // A first half waiting for its rest is written before the span,
        // where it stood.
        if (broken_.waiting() && !FlushHalf()) return false;
        const char* marks = "";
        if (char* at = const_cast<char*>(fw_pipe_span_close(p, std::strlen(p), open_, close_))) {
            marks = at + 2;
            *at = '\0';
            engine_.no_translate_span = 0;
            if (engine_.span_transliterate == 1) engine_.span_transliterate = 2;
        }
        if (*p && !PutSpanWord(p)) return false;
        if (engine_.span_transliterate == 2) engine_.span_transliterate = 0;
        for (const char* m = marks; *m; ++m) {
            in_word* d = nullptr;
            if (!PutMark(static_cast<unsigned char>(*m), true, 0, 0, m + 1, &d)) return false;
        }
        return true;
    }

    bool PutSpanWord(const char* p) {
        in_word* w = enque_word(queue_, '#', p);
        if (!w) return false;
        // Glue before the open marker ("\x1f{~") sticks to the word.
        move_glue(engine_.pending_glue, w);
        untranslatable(w);
        w->span_word = 1;
        // A word that the transcription leaves out ("the") is written as it
        // stands.
        if (engine_.span_transliterate) xliterate(w->tranbuf, p, 1, sizeof w->tranbuf);
        if (engine_.span_transliterate && w->tranbuf[0]) {
            w->tran = w->tranbuf;
            w->state = 3;
            w->mark = '=';
            w->transcribed = 1;
        }
        return true;
    }

    // The marks in front of a word, each a delimiter: *p moves past them,
    // *cut counts them, *last is the last delimiter they made (null: none).
    // The first, a quote read as the plain one, opens the token, with
    // `spacing` (a blank before it, or 0: none).
    bool PutLeadingMarks(char** p, unsigned char spacing, short start, size_t* cut,
                         in_word** last) {
        if (!engine_.IsLeadingPunct(*p)) return true;
        in_word* d = nullptr;
        if (!PutMark(static_cast<unsigned char>(**p), true, spacing, start, *p + 1, &d))
            return false;
        if (d) *last = d;
        ++*p;
        ++*cut;
        while (**p && IsSourcePunct(static_cast<unsigned char>(**p)) && **p != '_' &&
               !SpanOpens(*p)) {
            // After glue alone, the first mark made still opens the token,
            // with the blank before it.
            const bool opens = *last == nullptr;
            if (!PutMark(static_cast<unsigned char>(**p), false, opens ? spacing : 0,
                         opens ? start : 0, *p + 1, &d))
                return false;
            if (d) *last = d;
            ++*p;
            ++*cut;
        }
        return true;
    }

    // The length of the word p[0..len) leaves when its trailing marks are
    // cut off.
    size_t WordLength(const char* p, size_t len) const {
        size_t k = len;
        while (k > 0 && engine_.IsTrailingPunct(p, p + k - 1)) --k;
        return k;
    }

    // The word p[0..k) of a token p[0..len) at `pos`.  With the dash after
    // it at a line end it is held, a first half (then *marks_from is k + 1);
    // else it is classified, joined to a first half that waits for it.  `glued`:
    // the token closes on the word before it (see Token).
    bool PutWord(char* p, size_t k, size_t len, short pos, const char* line_after, bool glued,
                 size_t* marks_from) {
        if (k < len && IsSourceDash(static_cast<unsigned char>(p[k])) &&
            broken_at_line_end(engine_, p, k, len, line_after)) {
            HoldHalf(p, k, pos);
            *marks_from = k + 1;
            return true;
        }
        const char keep = p[k];
        p[k] = '\0';
        bool ok;
        if (broken_.waiting()) {
            ok = ClassifyJoined(p);
        } else {
            in_word* w = engine_.ClassifyToken(queue_, p, &count_, pos);
            ok = w != nullptr;
            p[k] = keep;
            // A token of stops alone ("." or "?." between words) makes no
            // marks: the empty word it leaves writes them back in its place,
            // on to the word before where the token closes on it.
            if (ok && k == 0 && ends_in_stop(p, len)) {
                ok = KeepWholeText(w, p, len);
                if (glued) w->spacing = ' ';
            }
        }
        token_made_ = ok;
        p[k] = keep;
        return ok;
    }

    // w keeps the token's text p[0..len) whole.
    static bool KeepWholeText(in_word* w, const char* p, size_t len) {
        if (w->whole_text) return true;
        w->whole_text = static_cast<char*>(std::malloc(len + 1));
        if (!w->whole_text) return false;
        std::memcpy(w->whole_text, p, len);
        w->whole_text[len] = '\0';
        return true;
    }

    // The marks after the word, p[marks_from..len), each a delimiter; the
    // last, a quote, read as the plain one.  A word that keeps its full
    // stop ("Mr.", "etc.") has none, nor has a token of stops alone; marks
    // cut off a word ("(quickly). the") are written.  `first_in_token`:
    // no leading marks were cut off; the token's first mark then has
    // `spacing` (a blank before it, or 0: none).
    bool PutTrailingMarks(const char* p, size_t word_len, size_t marks_from, size_t len,
                          bool first_in_token, unsigned char spacing, short start) {
        if ((marks_from >= len || word_len == 0) && ends_in_stop(p, len)) return true;
        for (size_t i = marks_from; i < len; ++i) {
            // A token of marks alone ("?:", ".,") opens with its first mark,
            // which keeps the blank the writer put before it.
            const bool opens = first_in_token && word_len == 0 && i == 0;
            in_word* d = nullptr;
            if (!PutMark(static_cast<unsigned char>(p[i]), i == len - 1, opens ? spacing : 0,
                         opens ? start : 0, p + i + 1, &d))
                return false;
        }
        return true;
    }

    // A word broken at a line end: p[0..k) and its dash p[k] at `pos`.  A
    // word broken at several line ends joins piece by piece ("inspec-",
    // "t-", "or").
    void HoldHalf(const char* p, size_t k, short pos) {
        if (broken_.waiting())
            broken_.first_half =
                joined_with(engine_.dic_system, broken_.first_half, std::string(p, k)) + p[k];
        else
            broken_.first_half.assign(p, k + 1);
        broken_.pieces.push_back({std::string(p, k + 1), pos});
    }

    // The first half waiting joined with its rest, classified as one word
    // at the first piece's place.
    bool ClassifyJoined(const char* rest) {
        std::string joined = joined_with(engine_.dic_system, broken_.first_half, rest);
        const short pos = broken_.pieces.front().pos;
        broken_.first_half.clear();
        broken_.pieces.clear();
        return engine_.ClassifyToken(queue_, joined.data(), &count_, pos) != nullptr;
    }

    // Pieces that no rest followed are written as they stand.
    bool FlushHalf() {
        broken_.first_half.clear();
        std::vector<BrokenWord::Piece> written;
        written.swap(broken_.pieces);
        for (BrokenWord::Piece& piece : written)
            if (engine_.ClassifyToken(queue_, piece.text.data(), &count_, piece.pos) == nullptr)
                return false;
        return true;
    }

    // A mark of the text: with `as_quote`, a quote or an apostrophe is read
    // as the plain one, a backquote written back as the writer typed it; a
    // full stop is class '#', printed as the stop.  *made: the delimiter
    // made, if any.
    bool PutMark(unsigned char c, bool as_quote, unsigned char spacing, short pos,
                 const char* after, in_word** made) {
        const unsigned char own = c;
        if (as_quote && IsSourceQmark(c))
            c = '"';
        else if (as_quote && IsSourceApostrophe(c))
            c = '\'';
        const bool stop = c == '.';
        if (!PutChar(stop ? '#' : c, spacing, pos, after, made)) return false;
        if (*made && stop) (*made)->text[0] = '.';
        if (*made && own == 0x60) {
            (*made)->text[0] = static_cast<char>(own);
            (*made)->text[1] = '\0';
        }
        return true;
    }

    // A delimiter, or in ANSI mode a glue byte kept where it stood: right
    // after the record its token made last, else before the next record of
    // its token (held until that record takes it).  A glue byte that fits
    // neither (a token of glue alone, more glue than a record holds) is a
    // mark of its own.  `after` is the rest of the token; *made the
    // delimiter made (null: the glue was kept).
    bool PutChar(unsigned char c, unsigned char spacing, short pos, const char* after,
                 in_word** made) {
        *made = nullptr;
        if (ansi_ && c == kGlue) {
            char* glue = nullptr;
            if (token_made_ && queue_[0])
                glue = as_word(queue_[1])->glue_post;
            else if (!glue_only(after))
                glue = engine_.pending_glue;
            if (glue && std::strlen(glue) < kGlueHeld) {
                append_glue(glue, c);
                return true;
            }
        }
        in_word* d = enque_dlm(queue_, c, spacing);
        if (!d) return false;
        d->pos = pos;
        token_made_ = true;
        // Glue waiting for a word that a mark comes before is written
        // before the mark.
        move_glue(engine_.pending_glue, d);
        *made = d;
        return true;
    }

    CEngine& engine_;
    QUE** const queue_;
    const bool measuring_;
    const bool ansi_;
    const char* const open_;
    const char* const close_;
    WordChanges changes_;
    BrokenWord broken_;
    short count_ = 0;          // the words counted
    bool token_made_ = false;  // the token has made a record
};

}  // namespace

short CEngine::TokeniseSentence(char* text, QUE** queue, short mode, int enough_records,
                                bool* stopped) {
    if (stopped) *stopped = false;
    if (!text || !queue) return 0;
    const bool measuring = mode == '=';
    const KeptGlue kept_glue(pending_glue, measuring);
    SentenceWalk walk(*this, queue, measuring);

    char token[kTokenBuffer];
    std::string long_token;
    CStrLex lex;                     // blank, CR, LF, TAB, FF, VT
    const char* last_end = nullptr;  // where the token before ended
    for (char* at = lex.First(text, token, sizeof token); at; at = lex.Next(token, sizeof token)) {
        if (measuring && walk.HasEnough(enough_records)) {
            if (stopped) *stopped = true;
            break;
        }
        // A token longer than the work buffer (a run without blanks) is
        // read whole all the same.
        char* p = token;
        if (static_cast<size_t>(lex.LastLen()) >= sizeof token) {
            long_token.assign(at, static_cast<size_t>(lex.LastLen()));
            p = long_token.data();
        }
        const bool after_line_end = last_end && line_end_between(last_end, at);
        last_end = lex.LastEnd();
        if (!walk.Token(p, static_cast<short>(at - text), lex.LastEnd(), after_line_end))
            return walk.words();
    }
    walk.Finish();
    return walk.words();
}
