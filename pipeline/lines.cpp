// The line handler: control lines (no-translate blocks, one sentence per
// line, option lines), the lines of a no-translate block, and the
// gathering of every other line into the paragraph, which ends before an
// empty line, a bullet line, a full item array or a line much longer than
// the one before.
#include <cstdint>
#include <cstring>
#include <string>

#include "app/engine.h"
#include "app/settings.h"
#include "pipeline/pipeline.h"
#include "text/codepage.h"
#include "text/findbuffer.h"
#include "text/strlex.h"
#include "text/translit.h"
#include "words/in_word.h"

namespace {

bool line_end(char c) { return c == '\r' || c == '\n'; }

// A list marker is read from the first records of a line: no marker
// pattern spans more than four of them, and the record after the last one
// matched is read as well.
constexpr int kMarkerRecords = 5;

bool token_break(unsigned char c) {
    return c == ' ' || c == '\r' || c == '\n' || c == '\t' || c == '\f' || c == '\v';
}

// Whether the rest of a line, once its first records are known, can be
// left unmeasured: no later token may show outside the queue.  A token
// ending in a dash at a line break has its halves looked up, and a word
// too long for its record is said on the error stream; the line must also
// fit the item's keeping place for the count made later.
bool rest_may_wait(const char* line) {
    const size_t n = strnlen(line, sizeof(LineItem::counted_line));
    if (n >= sizeof(LineItem::counted_line)) return false;
    constexpr size_t kLongWord = kWordTextSize - 1;
    if (n >= kLongWord) {
        size_t run = 0;
        for (size_t i = 0; i < n; ++i) {
            run = token_break(static_cast<unsigned char>(line[i])) ? 0 : run + 1;
            if (run >= kLongWord) return false;
        }
    }
    for (const char* b = std::strpbrk(line, "\r\n"); b; b = std::strpbrk(b + 1, "\r\n")) {
        for (const char* p = b; p > line && !token_break(static_cast<unsigned char>(p[-1])); --p)
            if (IsSourceDash(static_cast<unsigned char>(p[-1]))) return false;
    }
    return true;
}

// Whether the line's first token is marks alone that close on the word
// before them (")", "),", "\"", "!").
bool begins_with_closing_marks(const char* line) {
    while (*line && token_break(static_cast<unsigned char>(*line)) && !line_end(*line)) ++line;
    size_t n = 0;
    while (line[n] && !token_break(static_cast<unsigned char>(line[n]))) ++n;
    return fw_pipe_closing_marks(line, n);
}

bool starts_with_marker(const char* line, const char* marker) {
    return marker[0] && marker[1] && line[0] == marker[0] && line[1] == marker[1];
}

// The control lines, each a whole line that begins with a no-translate
// marker: a block opens ("{~", or "{~=" transcribed) or closes ("~}"), one
// sentence a line is switched on ("{~\n", a backslash and "n") or off
// ("{~\."), or options follow ("{~-", "{~/").
enum class Control {
    kNone,
    kBlockOpens,
    kBlockCloses,
    kOneSentencePerLine,
    kSentencesAcrossLines,
    kOptions,
};

Control control_line(const char* line, const char* open, const char* close) {
    const bool opens = starts_with_marker(line, open);
    const char* r = line + 2;
    if (opens && (line_end(r[0]) || (r[0] == '=' && line_end(r[1])))) return Control::kBlockOpens;
    if (starts_with_marker(line, close) && line_end(line[2])) return Control::kBlockCloses;
    if (!opens) return Control::kNone;
    if (r[0] == '\\' && (r[1] == 'n' || r[1] == 'N') && line_end(r[2]))
        return Control::kOneSentencePerLine;
    if (r[0] == '\\' && r[1] == '.' && line_end(r[2])) return Control::kSentencesAcrossLines;
    if (r[0] == '/' || r[0] == '-') return Control::kOptions;
    return Control::kNone;
}

// Where the text of a list item begins, given where its first word begins:
// at a token before that word which opens a no-translate span, before or
// after the list marker ("1) {~ london ~} now", "{~ 1) london ~} now"), so
// that the span is read with the text and not written with the marker.
short text_from_open_mark(const char* line, short start, const char* open) {
    if (start <= 0 || static_cast<size_t>(start) > std::strlen(line)) return start;
    for (short at = 0; at < start;) {
        if (token_break(static_cast<unsigned char>(line[at]))) {
            ++at;
            continue;
        }
        if (starts_with_marker(line + at, open)) return at;
        while (at < start && !token_break(static_cast<unsigned char>(line[at]))) ++at;
    }
    return start;
}

}  // namespace

short CEngine::HandleLine(char* line, short length, short mode) {
    if (!line || !line_items) return 0;
    const char* open = settings_block.no_translate_open();
    const char* close = settings_block.no_translate_close();

    // The paragraph gathered so far, translated and written with `end`.
    auto write_gathered = [&](const char* end) {
        sentence_lines = line_count;
        const short result = TranslateLines(mode, line_count, '\n');
        WriteSentence(mode, 0, end, line_count);
        return result;
    };

    // A control line is a whole line: a piece that goes on a long line is
    // none.
    switch (line_started_before ? Control::kNone : control_line(line, open, close)) {
        case Control::kBlockOpens:
            // The paragraph gathered before the block is written before its
            // lines, which go out as they come.
            if (line_count) {
                write_gathered("\n");
                line_count = 0;
                continues_line = 0;
            }
            if (line[2] == '=') block_transliterate = 1;
            no_translate_block = 1;
            no_translate_span = 1;
            return 0;
        case Control::kBlockCloses:
            block_transliterate = span_transliterate = no_translate_block = no_translate_span = 0;
            return 0;
        case Control::kOneSentencePerLine:
            SetLineIsSentence(1);
            return 0;
        case Control::kSentencesAcrossLines:
            SetLineIsSentence(0);
            return 0;
        case Control::kOptions:
            CompleteTokenCounts();
            ProcessOptionLine(line + 2);
            return 0;
        case Control::kNone:
            break;
    }
    if (no_translate_block) {
        if (!block_transliterate) {
            WriteSourceText(line);
            return 2;
        }
        // A line is transcribed whole, with its line end, however long: the
        // pieces of a long one are gathered until its last comes, as the
        // transcription of a letter reads the letters beside it.
        block_line += line;
        if (line_goes_on_after) return 2;
        std::string sound(kXliterateLetterMax * block_line.size() + 1, '\0');
        xliterate(sound.data(), block_line.c_str(), 1, sound.size());
        block_line.clear();
        WriteSourceText(sound.c_str());
        return 2;
    }

    // Whether the gathered line `last` ends in a word that a dash breaks
    // and this line goes on with (marks before the word's letters or not).
    auto ends_in_broken_word = [&](const char* last) {
        size_t end = std::strlen(last);
        while (end > 0 && line_end(last[end - 1])) --end;
        if (end < 2 || !IsSourceDash(static_cast<unsigned char>(last[end - 1]))) return false;
        size_t begin = end - 1;
        while (begin > 0 && IsSourceAlpha(static_cast<unsigned char>(last[begin - 1]))) --begin;
        if (begin > 0 && !IsSourcePunct(static_cast<unsigned char>(last[begin - 1]))) return false;
        return BreaksWordAtLineEnd(last + begin, end - 1 - begin, line);
    };

    int max_lines = GetMaxLines();
    if (max_lines > kMaxLinesLimit) max_lines = kMaxLinesLimit;
    short result = 0;
    // A line that begins with marks alone closing on the word before them
    // goes on the sentence gathered before it (see MeasureLine): the line
    // before is no short last line of its paragraph.
    const bool goes_on_sentence =
        line_count > 0 && !line_started_before && begins_with_closing_marks(line);
    const short r = MeasureLine(length, line);
    // The short-line test reads whole counts.
    if (settings_block.opt_EW()) CompleteTokenCounts();
    // A piece that goes on a line is gathered with the pieces before it,
    // whatever else ends a paragraph before a line.
    const bool one_per_line = settings_block.line_is_sentence();
    bool ends = line_count >= max_lines || (!line_started_before && (r != 0 || one_per_line));
    // The joined text of a sentence must fit its buffer: a paragraph that
    // this line would make too long ends before it, so nothing is cut off.
    if (!ends && line_count > 0 && gathered_length() + length > kSentenceTextSize - 1) ends = true;
    // A line that ends in a word broken by a dash is no short last line of
    // its paragraph: the word goes on in this line.
    if (!ends && !continues_line && !line_started_before && line_count >= 1 && !goes_on_sentence &&
        !ends_in_broken_word(line_items[line_count - 1].text)) {
        const LineItem& last = line_items[line_count - 1];
        if (length > 2 * last.length)
            ends = true;
        else if (settings_block.opt_EW() && last.token_count <= settings_block.opt_EW())
            ends = true;
    }
    if (ends) {
        if (line_count) {
            // A paragraph that ends inside a line (for its size) goes on on
            // the same output line, as the line does.
            result = write_gathered(line_started_before ? "" : "\n");
            LineItem& last = line_items[line_count - 1];
            // The short-line test of the next line sees the count just
            // measured for this one.
            if (settings_block.opt_EW() && last.token_count <= settings_block.opt_EW())
                last.token_count = line_items[line_count].token_count;
            if (r != -1) {
                line_items[0].indent = line_items[line_count].indent;
                line_items[0].text_start = line_items[line_count].text_start;
            }
            line_count = 0;
            continues_line = 0;
        }
        if (!line_started_before) EndUnclosedSpan(line);
        if (r == -1) {
            WriteSourceText(line);
            return result ? result : 2;
        }
    }

    // The full stop that ends a line of its own sentence is its end string.
    const bool stop_ends = one_per_line && !line_goes_on_after;
    if (stop_ends) {
        const size_t n = std::strlen(line);
        if (n >= 2 && line[n - 1] == '\n' && line[n - 2] == '.') {
            std::strcpy(end_string, ".");
            line[n - 2] = '\0';
            length = static_cast<short>(n - 2);
        } else {
            std::strcpy(end_string, "\n");
        }
    }
    LineItem& item = line_items[line_count];
    // An option line may have raised the paragraph size since the items
    // were last set: every item has its own text buffer waiting.
    if (!item.text) item.text = line_texts + static_cast<size_t>(line_count) * kLineLengthLimit;
    std::strncpy(item.text, line, kLineLengthLimit - 1);
    item.text[kLineLengthLimit - 1] = '\0';
    item.length = length;
    {
        int end = length > 0 && line[length - 1] == '\n' ? length - 1 : length;
        if (line_started_before && line_count > 0) end += line_items[line_count - 1].end_column;
        item.end_column = static_cast<int16_t>(end < INT16_MAX ? end : INT16_MAX);
    }
    if (!one_per_line) return SplitSentences(line, mode, result);

    // One sentence a line: the pieces of a line longer than the buffer are
    // gathered, and the line is analysed when its last piece comes.
    ++line_count;
    if (line_goes_on_after) return result;
    sentence_lines = line_count;
    result = TranslateLines(mode, line_count, '\n');
    WriteSentence(mode, 1, end_string, line_count);
    if (end_string[0] == '.' && end_string[1] == '\0') WriteSourceText("\n");
    line_count = 0;
    EndUnclosedSpan(nullptr);
    return result;
}

void CEngine::EndOpenSpan() { no_translate_span = span_transliterate = 0; }

void CEngine::EndUnclosedSpan(const char* text) {
    if (!no_translate_span) return;
    bool in_block = false;
    int first = text ? FirstSpanMarker(text, true, &in_block) : 0;
    if (first == 0 && lines_ahead) first = lines_ahead->first_span_marker();
    if (first != kSpanCloses) EndOpenSpan();
}

int CEngine::FirstSpanMarker(const char* line, bool starts_line, bool* in_block) {
    const char* open = settings_block.no_translate_open();
    const char* close = settings_block.no_translate_close();
    const Control control = starts_line ? control_line(line, open, close) : Control::kNone;
    if (control == Control::kBlockCloses) {
        *in_block = false;
        return kSpanCloses;
    }
    if (*in_block) return 0;
    if (control == Control::kBlockOpens) {
        *in_block = true;
        return 0;
    }
    if (control != Control::kNone) return 0;
    for (const char* at = line; *at;) {
        if (token_break(static_cast<unsigned char>(*at))) {
            ++at;
            continue;
        }
        const char* end = at;
        while (*end && !token_break(static_cast<unsigned char>(*end))) ++end;
        if (OpensSpan(at, static_cast<size_t>(end - at), open)) return kSpanOpens;
        if (fw_pipe_span_close(at, static_cast<size_t>(end - at), open, close)) return kSpanCloses;
        at = end;
    }
    return 0;
}

int CEngine::gathered_length() const {
    int n = 0;
    for (int i = 0; i < line_count && line_items[i].text; ++i) {
        const int len = static_cast<int>(std::strlen(line_items[i].text));
        const int start = i == 0 ? line_items[0].text_start : 0;
        n += len > start ? len - start : 0;
    }
    return n;
}

short CEngine::MeasureLine(short length, char* line) {
    if (line[0] == '\n' || line[0] == '\r') return -1;
    LineItem& item = line_items[line_count];
    const char* first = lexer ? lexer->First(line) : nullptr;
    if (!first) {
        item.indent = 0;
        item.text_start = 0;
        return -1;
    }
    item.indent = static_cast<short>(lexer->LastBegin() - line);
    item.text_start = item.indent;
    // A line that begins with marks alone closing on the word before them
    // (")", "),", "\"", "!") goes on the sentence gathered before it: no
    // line without words, no list item.
    const bool goes_on_sentence = line_count > 0 && begins_with_closing_marks(line);
    marker_seen = 0;
    if (length > kMeasuredLineMax) return 0;
    // A list marker opens a line, not a piece that goes on one.
    const bool markers =
        !line_started_before && !goes_on_sentence && ModeLetter() != 'S' && ModeLetter() != 'M';
    // Past its first word and the records a list marker may span, a line
    // is counted only when the short-line test asks for its count.
    const bool may_stop = settings_block.input_code_mode() != 1 && !settings_block.opt_EW() &&
                          !settings_block.opt_P() && ChangesNothing(GetChangesBuffer()) &&
                          rest_may_wait(line);
    bool stopped = false;
    const short w = TokeniseSentence(line, scratch_queue, '=',
                                     may_stop ? (markers ? kMarkerRecords : 1) : 0, &stopped);
    item.token_count =
        scratch_queue[0] ? scratch_queue[1]->num : 0;  // an empty queue's last is the pair itself
    item.count_pending = stopped;
    if (stopped) std::strcpy(item.counted_line, line);
    // A line without a word stands apart from the paragraph; a piece that
    // goes on a long line belongs to it whatever it holds.
    if (w == 0 && marker_seen == 0 && !line_started_before && !goes_on_sentence) {
        clrtrans(scratch_queue);
        return -1;
    }
    short result = 0;
    if (markers) {
        result = ParseBullets(scratch_queue, &item.text_start);
        item.text_start =
            text_from_open_mark(line, item.text_start, settings_block.no_translate_open());
    }
    clrtrans(scratch_queue);
    return result;
}

void CEngine::CompleteTokenCounts() {
    if (!line_items) return;
    for (int i = 0; i <= kMaxLinesLimit; ++i) {
        LineItem& item = line_items[i];
        if (!item.count_pending) continue;
        item.count_pending = false;
        TokeniseSentence(item.counted_line, scratch_queue, '=');
        item.token_count = scratch_queue[0] ? scratch_queue[1]->num : 0;
        clrtrans(scratch_queue);
    }
}
