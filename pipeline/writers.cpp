// The output writers: every text meant for the reader of the output goes
// through transliteration when asked, through the conversion into the
// output code mode, to the output file or the standard output, and as an
// echo on the error stream when asked.  WriteSentence composes the output
// line of a sentence from its first line's indentation and marker, the
// assembled output text and the end string.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/engine.h"
#include "app/program_variant.h"
#include "app/settings.h"
#include "platform/platform.h"
#include "text/append_log.h"
#include "text/codepage.h"
#include "text/translit.h"

namespace {

constexpr size_t kScratchSize = 3073;  // the dictionary system's work buffers

// Stand-ins for the dictionary system's work buffers when there is none.
char spare_gbuf[kScratchSize];
char spare_ebuf[kScratchSize];

// Copies text into a scratch buffer, cut to what it holds.
char* copy_bounded(char* dst, const char* text) {
    std::strncpy(dst, text, kScratchSize - 1);
    dst[kScratchSize - 1] = '\0';
    return dst;
}

// The text romanised (-X), whole: a letter becomes two at most.
void romanise_whole(std::string& text) {
    std::string roman(2 * text.size() + 1, '\0');
    strlatx(text.c_str(), roman.data(), roman.size());
    roman.resize(std::strlen(roman.c_str()));
    text.swap(roman);
}

}  // namespace

static char* scratch1(CEngine* e) {
    char* b = e->GetDicGbuf();
    return b ? b : spare_gbuf;
}

static char* scratch2(CEngine* e) {
    char* b = e->GetDicEbuf();
    return b ? b : spare_ebuf;
}

void CEngine::WriteText(const char* text) {
    if (!text) return;
    if (*text) output_line_open = text[std::strlen(text) - 1] != '\n';
    if (settings_block.echo_output() && !console_tty) std::fputs(text, stderr);
    if (output_to_file) {
        WriteToOutputFile(text);
    } else if (std::fputs(text, stdout) == EOF && !output_error &&
               !fwplat::stream_terminal_gone(stdout)) {
        output_error = errno ? errno : EIO;
        // Where SIGPIPE is ignored, the reader's leaving shows only here.
        if (output_error == EPIPE) fwplat::note_reader_left_if_gone();
    }
}

void CEngine::WriteToOutputFile(const char* text) {
    if (!text || !*text || !output_file) return;
    // The first failure is kept: the run stops at it and reports it.
    if (output_lines.file() == output_file) {
        const int error = output_lines.add(text, std::strlen(text));
        if (error != 0 && !output_error) output_error = error;
    } else if (std::fputs(text, output_file) == EOF && !output_error) {
        output_error = errno ? errno : EIO;
    }
    settings_block.set_lines_written(settings_block.lines_written() + 1);
}

void CEngine::WriteSourceText(const char* text) {
    if (!text) return;
    // A text of any length, as a line of a no-translate block is written
    // whole however long it is, or its transcription grew.
    std::string line = text;
    if (settings_block.transliterate()) romanise_whole(line);
    ConvertOutput(line.data(), line.data());
    WriteText(line.c_str());
}

void CEngine::WriteTargetText(const char* text) {
    if (!text) return;
    char* b1 = scratch1(this);
    char* b2 = scratch2(this);
    const short mode = settings_block.output_code_mode();
    if (settings_block.transliterate()) {
        copy_bounded(b2, text);
        strruansitooem(b2, b2);
        strlatx(b2, b1, kScratchSize);
        if (mode == 1)
            strruoemtoansi(b1, b1);
        else if (mode == 3)
            stroemtokoi8(b1, b1);
        WriteText(b1);
        return;
    }
    switch (mode) {
        case 0:
            copy_bounded(b1, text);
            strruansitooem(b1, b1);
            WriteText(b1);
            return;
        case 2:
            // The text is in code page 1251: through 866 into Mac Cyrillic.
            copy_bounded(b1, text);
            strruansitooem(b1, b1);
            strruoemtomac(b1, b1);
            WriteText(b1);
            return;
        case 3:
            copy_bounded(b1, text);
            stransitokoi8(b1, b1);
            WriteText(b1);
            return;
        default:
            WriteText(text);
            return;
    }
}

short CEngine::WriteSentence(short /*mode*/, short with_end, const char* end, short count) {
    WriteSourceLines(with_end, count);
    if (settings_block.word_per_line()) count = KeepLayout(sentence_output.data(), end, count);
    WriteOutputLine(end, count);
    // Watched from a terminal, each sentence is seen (and is on disk) before
    // the next is read, as the person may be typing it: an output file up
    // to its last whole line.  A batch run leaves the output to its buffer
    // (the C library's for standard output, whole lines held for a file),
    // which is written when it fills, before a wait and at the end: a full
    // disk then stops the run at the next write of the buffer (at most one
    // buffer later) rather than after this sentence; the failure is
    // reported all the same.
    if (fwplat::watched()) fwplat::flush_before_wait();
    return 2;
}

void CEngine::CheckOutput() {
    FILE* out = output_to_file ? output_file : stdout;
    if (out && out == output_lines.file() && !output_error)
        output_error = output_lines.write_lines();
    if (out && !output_error && std::fflush(out) != 0 && !fwplat::stream_terminal_gone(out))
        output_error = errno ? errno : EIO;
}

void CEngine::WriteSourceLines(short with_end, short count) {
    if (!settings_block.write_source() || !line_items) return;
    char* b1 = scratch1(this);
    WriteText("\n");
    for (short i = 0; i < count && line_items[i].text; ++i) {
        copy_bounded(b1, line_items[i].text);
        ConvertOutput(b1, b1);
        WriteText(b1);
    }
    if (with_end && end_string && end_string[0] != '\n') {
        copy_bounded(b1, end_string);
        ConvertOutput(b1, b1);
        WriteText(b1);
    }
    WriteText("\n");
}

void CEngine::WriteOutputLine(const char* end, short count) {
    // Romanised when asked, and into the output code mode: a line of any
    // length, as the layout may make one longer than a work buffer.
    auto to_output = [this](std::string& line) {
        if (settings_block.transliterate()) romanise_whole(line);
        ConvertTargetOutput(line.data(), line.data());
    };
    if (settings_block.word_per_line() && count) {
        sentence_output.clear();
        for (short i = 0; i < count && line_items && line_items[i].text; ++i) {
            std::string one = line_items[i].text;
            to_output(one);
            WriteText(one.c_str());
        }
        // The lines beyond the sentence's own, one at a time.
        for (size_t from = 0; from < layout_more.size();) {
            size_t to = layout_more.find('\n', from);
            to = to == std::string::npos ? layout_more.size() : to + 1;
            std::string one = layout_more.substr(from, to - from);
            to_output(one);
            WriteText(one.c_str());
            from = to;
        }
        layout_more.clear();
        return;
    }
    // Prefix of line 0 (indentation and any marker), the output text after
    // one leading blank, and the end string: the whole sentence on one line,
    // however long it grew.
    std::string line;
    if (line_items && line_items[0].text) {
        size_t pre =
            static_cast<size_t>(line_items[0].text_start > 0 ? line_items[0].text_start : 0);
        const size_t avail = std::strlen(line_items[0].text);
        if (pre > avail) pre = avail;
        line.assign(line_items[0].text, pre);
    }
    const size_t skip = !sentence_output.empty() && sentence_output[0] == ' ' ? 1 : 0;
    line.append(sentence_output, skip, std::string::npos);
    if (end) line += end;
    sentence_output.clear();
    to_output(line);
    WriteText(line.c_str());
    if (program_variant().appends_output_txt) AppendOutputLog(line.c_str(), false);
}

void CEngine::AppendOutputLog(const char* text, bool at_end) {
    // A long line comes in pieces: they are gathered, so that the log gets
    // each line whole, in one write, whatever runs write beside this one.
    output_log_pending += text;
    if (output_log_pending.empty() || (!at_end && output_log_pending.back() != '\n')) return;
    // A run that ends in the middle of a line (stopped) ends it here too,
    // so that the next run's lines start lines of their own.
    if (output_log_pending.back() != '\n') output_log_pending += '\n';
    static AppendLog output_log("output.txt", "a+");
    append_to_log(output_log.open(), output_log_pending.data(), output_log_pending.size());
    output_log.done();
    output_log_pending.clear();
}
