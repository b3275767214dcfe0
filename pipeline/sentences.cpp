// The sentence loop: each gathered line is searched for sentence ends; the
// text from the start of the paragraph to an end is translated as one
// sentence and written with its end string, and the rest of the line
// becomes the first line item of what follows.
#include <cstring>
#include <string>
#include <vector>

#include "app/engine.h"
#include "app/settings.h"
#include "pipeline/pipeline.h"
#include "platform/platform.h"
#include "text/strlex.h"
#include "words/in_word.h"

namespace {

// A blank, a tab, a form feed or a vertical tab.
bool blank_in_line(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }

void copy_cut(char* dst, const char* src, size_t size) {
    std::strncpy(dst, src, size - 1);
    dst[size - 1] = '\0';
}

}  // namespace

short CEngine::SplitSentences(char* /*line*/, short mode, short result) {
    const char* close = settings_block.no_translate_close();
    // The setting as the options left it (command line, option line or
    // project) decides whether TAB ends sentences.
    SetTabEndsSentence(GetTabEndsSentence());
    for (;;) {
        const short i = line_count;
        LineItem& item = line_items[i];
        char* text = item.text;
        size_t start = static_cast<size_t>(item.text_start > 0 ? item.text_start : 0);
        const size_t text_len = std::strlen(text);
        if (start > text_len) start = text_len;
        char* p = FindSentenceEnd(text + start, end_string);
        sentence_end = p;
        if (!p) {
            line_count = static_cast<short>(i + 1);
            return result;
        }
        *p = '\0';
        const char* after = p + std::strlen(end_string);
        copy_cut(rest_buffer, after, kLineLengthLimit);
        size_t indent = static_cast<size_t>(item.indent > 0 ? item.indent : 0);
        if (indent > static_cast<size_t>(p - text)) indent = static_cast<size_t>(p - text);
        if (indent > static_cast<size_t>(kLineBufferSize - 1)) indent = kLineBufferSize - 1;
        std::memcpy(indent_buffer, text, indent);
        indent_buffer[indent] = '\0';
        sentence_lines = static_cast<short>(i + 1);
        // An ellipsis character ends the sentence as its three dots do.
        const unsigned char terminator = static_cast<unsigned char>(end_string[0]) == 0xE2
                                             ? '.'
                                             : static_cast<unsigned char>(end_string[0]);
        result = TranslateLines(mode, static_cast<short>(i + 1), terminator);
        // Blanks the writer put before the mark stay before it ("He waited
        // ..."): the words are written again, the blanks after the last of
        // them would be lost.
        // A piece that goes on the line before it begins with the line's own
        // blanks, no indentation: they may be those before the mark.
        const char* floor = i > 0 && line_started_before ? text : text + start;
        std::string end = end_string;
        const char* gap = p;
        while (gap > floor && blank_in_line(gap[-1])) --gap;
        bool words_before = i > 0;
        for (const char* c = text + start; c < gap && !words_before; ++c)
            words_before = !blank_in_line(*c);
        if (gap < p && words_before) end.insert(0, gap, static_cast<size_t>(p - gap));
        WriteSentence(mode, 1, end.c_str(), static_cast<short>(i + 1));
        line_count = 0;

        const char* rest = rest_buffer;
        const bool close_only = close[0] && close[1] && rest[0] == close[0] &&
                                rest[1] == close[1] && (rest[2] == '\r' || rest[2] == '\n');
        if (!rest[0] || rest[0] == '\r' || rest[0] == '\n' || !lexer || !lexer->First(rest) ||
            close_only) {
            continues_line = 0;
            // The line ended with the sentence: its paragraph is written
            // out, and a span it left open ends with it unless a close
            // marker closes it, as the one after the sentence does.
            if (close_only)
                EndOpenSpan();
            else if (!line_goes_on_after)
                EndUnclosedSpan(nullptr);
            return result;
        }
        LineItem& first = line_items[0];
        first.indent = static_cast<short>(lexer->LastBegin() - rest);
        first.text_start = first.indent;
        copy_cut(first.text, rest, kLineLengthLimit);
        // A rest of a rest keeps the indentation of the line they came
        // from, not the blanks after the sentence before it.
        if (i > 0 || !continues_line) copy_cut(rest_indent, indent_buffer, kWorkText512);
        first.length = static_cast<short>(std::strlen(first.text));
        first.end_column = item.end_column;
        continues_line = 1;
    }
}

short CEngine::TranslateLines(short mode, short count, short terminator) {
    short result = 2;
    // The joined text is cut at the buffer's end (the line handler ends a
    // paragraph before it would be).
    sentence_text[0] = '\0';
    size_t used = 0;
    auto append = [&](const char* t) {
        const size_t n = std::strlen(t);
        const size_t room = static_cast<size_t>(kSentenceTextSize - 1) - used;
        const size_t take = n < room ? n : room;
        std::memcpy(sentence_text + used, t, take);
        used += take;
        sentence_text[used] = '\0';
    };
    if (count > 0 && line_items[0].text) {
        const char* t = line_items[0].text;
        size_t start =
            static_cast<size_t>(line_items[0].text_start > 0 ? line_items[0].text_start : 0);
        if (start > std::strlen(t)) start = std::strlen(t);
        append(t + start);
    }
    for (short i = 1; i < count && line_items[i].text; ++i) append(line_items[i].text);

    if (used < 2) {
        sentence_output.assign(sentence_text, used);
        return 2;
    }
    result = TranslateSentence(sentence_text, sentence_queue, terminator, mode);
    const int32_t now = static_cast<int32_t>(fwplat::time_now());
    settings_block.set_translate_seconds(settings_block.translate_seconds() +
                                         static_cast<double>(now - settings_block.last_time()));
    settings_block.set_last_time(now);
    return result;
}

namespace {

// What a record asks of the word array: itself, and one more for a word
// with an apostrophe, which a contraction written out splits in two.
int records_asked(const in_word& w) { return w.kind == 'W' && std::strchr(w.text, '\'') ? 2 : 1; }

// A sentence is analysed whole while its records, with the words its
// contractions add and room for the few a rule inserts, fit the word array
// beside the two brackets.
constexpr int kWholeSentenceRecords = kMaxSentenceWords - 2 - 32;

// Whether a piece may begin at record i: at the start of a token of the
// text (a word after a blank, or a mark that opens a token), not inside one
// ("well-known", "(word").
bool token_starts(const std::vector<in_word*>& r, size_t i) {
    if (r[i]->kind == 'D') return r[i]->spacing == ' ';
    return i == 0 || r[i - 1]->kind != 'D' || r[i - 1]->mark == 0;
}

bool clause_mark(const in_word& w) {
    return w.kind == 'D' && (w.cat == ',' || w.cat == ';' || w.cat == ':');
}

// Where the pieces of a long sentence begin: each piece asks at most
// kWholeSentenceRecords of the word array; the pieces are about the same
// size, each ends after a comma, semicolon or colon where there is one
// near that size, else between two tokens, else inside a token.
std::vector<size_t> piece_starts(const std::vector<in_word*>& r) {
    std::vector<size_t> starts{0};
    std::vector<int> asked_before(r.size() + 1, 0);  // asked by r[0..i)
    for (size_t i = 0; i < r.size(); ++i)
        asked_before[i + 1] = asked_before[i] + records_asked(*r[i]);
    size_t from = 0;
    while (asked_before[r.size()] - asked_before[from] > kWholeSentenceRecords) {
        const int rest = asked_before[r.size()] - asked_before[from];
        const int pieces = (rest + kWholeSentenceRecords - 1) / kWholeSentenceRecords;
        const int aim = (rest + pieces - 1) / pieces;
        // The best place by kind (0 after a clause mark, 1 between tokens, 2
        // inside a token), then by its distance from the aim.
        size_t best = 0;
        int best_kind = 3, best_distance = 0;
        for (size_t i = from + 1; i < r.size(); ++i) {
            const int asked = asked_before[i] - asked_before[from];
            if (asked > kWholeSentenceRecords) break;
            if (asked < aim / 2) continue;
            const bool starts_token = token_starts(r, i);
            const int kind = starts_token && clause_mark(*r[i - 1]) ? 0 : (starts_token ? 1 : 2);
            const int distance = asked > aim ? asked - aim : aim - asked;
            if (kind < best_kind || (kind == best_kind && distance < best_distance)) {
                best = i;
                best_kind = kind;
                best_distance = distance;
            }
        }
        if (best == 0) best = from + 1;  // a record that asks more than a piece holds
        starts.push_back(best);
        from = best;
    }
    return starts;
}

}  // namespace

short CEngine::TranslateSentence(char* text, QUE** queue, short terminator, short mode) {
    enque_dlm(queue, '*', '*');
    const short w = TokeniseSentence(text, queue, terminator);
    if (!enque_dlm(queue, '*', '*') && queue[0]) {
        in_word* last = as_word(queue[1]);
        last->cat = '*';
        last->spacing = '*';
        last->kind = 'D';
    }
    // Glue that no word of the sentence took is written where it stood, at
    // its end, not held for a word of the next sentence that may never come.
    if (pending_glue[0] && queue[0]) {
        char* glue = as_word(queue[1])->glue_pre;
        size_t n = std::strlen(glue);
        for (const char* g = pending_glue; *g && n + 1 < kGlueSize; ++g) glue[n++] = *g;
        glue[n] = '\0';
        std::memset(pending_glue, 0, sizeof pending_glue);
    }
    if (w) SetWords(GetWords() + w);
    sentence_output.clear();
    bool flagged = false;
    // Looks up, parses and generates the sentence (or piece) in the queue
    // and appends its output text.
    auto translate = [&](bool has_words, bool glued) {
        if (has_words) {
            ResetLabelTable(1);
            if (de_en_engine) de_en_engine->Translate(terminator, 0);
        }
        const size_t from = sentence_output.size();
        AppendOutputText(queue, sentence_output, mode);
        // A piece that begins inside a token goes on without a blank.
        if (glued && sentence_output.size() > from && sentence_output[from] == ' ')
            sentence_output.erase(from, 1);
        if (sentence_flagged) flagged = true;
    };

    // What the records between the brackets ask of the word array.
    int asked = 0;
    QUE* const open_q = queue[0];
    QUE* const close_q = queue[1];
    if (open_q && open_q != close_q)
        for (QUE* q = open_q->next; q && q != close_q; q = q->next)
            asked += records_asked(*as_word(q));
    if (asked <= kWholeSentenceRecords) {
        translate(w != 0, false);
    } else {
        // Too long for the word array: analysed in pieces, each between
        // brackets of its own, their output texts written one after the
        // other.  The first piece keeps the sentence's opening bracket (and
        // with it the first word's capitals), the last its closing one.
        std::vector<in_word*> records;
        for (QUE* q = open_q->next; q && q != close_q; q = q->next) records.push_back(as_word(q));
        const std::vector<size_t> starts = piece_starts(records);
        // Read before any piece is translated, which frees its records.
        std::vector<bool> glued(starts.size(), false);
        for (size_t k = 1; k < starts.size(); ++k) glued[k] = !token_starts(records, starts[k]);
        for (size_t k = 0; k < starts.size(); ++k) {
            const size_t b = starts[k];
            const size_t e = k + 1 < starts.size() ? starts[k + 1] : records.size();
            in_word* first = k == 0 ? as_word(open_q) : enque_dlm(nullptr, '*', '*');
            in_word* last =
                k + 1 == starts.size() ? as_word(close_q) : enque_dlm(nullptr, '*', '*');
            // Without memory for a bracket the records still go through,
            // with no bracket on that side.
            initque(queue);
            bool has_words = false;
            if (first) enque(queue, as_que(first));
            for (size_t i = b; i < e; ++i) {
                if (records[i]->kind == 'W') has_words = true;
                enque(queue, as_que(records[i]));
            }
            if (last) enque(queue, as_que(last));
            translate(has_words && w != 0, glued[k]);
            clrtrans(queue);
        }
    }
    SetSentences(GetSentences() + 1);
    sentence_flagged = flagged ? 1 : 0;
    if (sentence_flagged) SetUnknownSentences(GetUnknownSentences() + 1);
    clrtrans(queue);
    return 2;
}
