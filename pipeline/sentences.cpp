// The sentence loop: each gathered line is searched for sentence ends; the
// text from the start of the paragraph to an end is translated as one
// sentence and written with its end string, and the rest of the line
// becomes the first line item of what follows.
#include <cstring>
#include <string>

#include "app/engine.h"
#include "pipeline/pipeline.h"
#include "platform/platform.h"
#include "text/strlex.h"
#include "words/in_word.h"

namespace {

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
        std::string end = end_string;
        const char* gap = p;
        while (gap > text + start && (gap[-1] == ' ' || gap[-1] == '\t')) --gap;
        bool words_before = i > 0;
        for (const char* c = text + start; c < gap && !words_before; ++c)
            words_before = *c != ' ' && *c != '\t';
        if (gap < p && words_before) end.insert(0, gap, static_cast<size_t>(p - gap));
        WriteSentence(mode, 1, end.c_str(), static_cast<short>(i + 1));
        line_count = 0;

        const char* rest = rest_buffer;
        const bool close_only = close[0] && close[1] && rest[0] == close[0] &&
                                rest[1] == close[1] && (rest[2] == '\r' || rest[2] == '\n');
        if (!rest[0] || rest[0] == '\r' || rest[0] == '\n' || !lexer || !lexer->First(rest) ||
            close_only) {
            continues_line = 0;
            return result;
        }
        LineItem& first = line_items[0];
        first.indent = static_cast<short>(lexer->LastBegin() - rest);
        first.text_start = first.indent;
        copy_cut(first.text, rest, kLineLengthLimit);
        copy_cut(rest_indent, indent_buffer, kWorkText512);
        first.length = static_cast<short>(std::strlen(first.text));
        continues_line = 1;
    }
}

short CEngine::TranslateLines(short mode, short count, short terminator) {
    short result = 2;
    // The joined text is cut at the buffer's end.
    sentence_text[0] = '\0';
    size_t used = 0;
    auto append = [&](const char* t) {
        const size_t n = std::strlen(t);
        const size_t room = static_cast<size_t>(kLineBufferSize - 1) - used;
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
        std::strcpy(output_text, sentence_text);
        return 2;
    }
    result = TranslateSentence(sentence_text, sentence_queue, terminator, mode);
    const int32_t now = static_cast<int32_t>(fwplat::time_now());
    settings_block.set_translate_seconds(settings_block.translate_seconds() +
                                         static_cast<double>(now - settings_block.last_time()));
    settings_block.set_last_time(now);
    return result;
}

short CEngine::TranslateSentence(char* text, QUE** queue, short terminator, short mode) {
    enque_dlm(queue, '*', '*');
    const short w = TokeniseSentence(text, queue, terminator);
    if (!enque_dlm(queue, '*', '*') && queue[0]) {
        in_word* last = as_word(queue[1]);
        last->cat = '*';
        last->spacing = '*';
        last->kind = 'D';
    }
    if (w) {
        SetWords(GetWords() + w);
        ResetLabelTable(1);
        if (de_en_engine) de_en_engine->Translate(terminator, 0);
    }
    output_text[0] = '\0';
    AssembleOutputText(queue, output_text, mode);
    SetSentences(GetSentences() + 1);
    if (sentence_flagged) SetUnknownSentences(GetUnknownSentences() + 1);
    clrtrans(queue);
    return 2;
}
