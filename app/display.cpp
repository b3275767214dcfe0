// Banner, prompt, listing header and statistics of a run, the help display
// and the two label tables.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/engine.h"
#include "app/messages.h"
#include "platform/platform.h"
#include "text/codepage.h"
#include "text/util.h"
#include "words/labels.h"

namespace {

// Appends a piece formatted in its own 80-byte area (cut there) to out.
template <typename... Args>
void append_piece(char* out, size_t out_size, const char* format, Args... args) {
    char piece[80];
    std::snprintf(piece, sizeof piece, format, args...);
    const size_t used = std::strlen(out);
    if (used + 1 < out_size) std::snprintf(out + used, out_size - used, "%s", piece);
}

}  // namespace

void CEngine::ShowBanner(const char* input_name, const char* output_name) {
    const EngineSettings& s = settings_block;
    if (!s.show_header() || s.no_header()) return;
    char header[kHeaderLineSize + 8];
    init_header(header, input_name, output_name);
    const bool russian = s.messages_russian() != 0;
    WriteTargetText("\n");
    if (russian) {
        // WriteTargetText takes target text in code page 1251 and converts
        // it for the output; the Russian banner is kept in 866, so it goes
        // in as 1251 to come out as itself instead of garbled.
        char banner[512];
        std::snprintf(banner, sizeof banner, "%s", ui_message(kUiBanner, true));
        strruoemtoansi(banner, banner);
        WriteTargetText(banner);
    } else {
        WriteTargetText(ui_message(kUiBanner, false));
    }
    const char* prompt = prompt_text;
    while (*prompt == ' ') ++prompt;
    WriteTargetText(prompt);
    WriteTargetText("\n");
    WriteTargetText(header);
    WriteTargetText("\n");
}

void CEngine::WriteTrailer(const char* /*input_name*/, const char* /*output_name*/) {
    const EngineSettings& s = settings_block;
    if (!s.show_header() || s.no_header()) return;
    char text[1024] = "";
    FormatStatistics(text, sizeof text);
    // As the Russian banner: 866 text goes in as 1251 (see ShowBanner).
    if (s.messages_russian()) strruoemtoansi(text, text);
    WriteTargetText("\n\n");
    WriteTargetText(text);
}

short CEngine::FormatStatistics(char* out, size_t out_size) {
    if (!out || out_size == 0) return 1;
    const EngineSettings& s = settings_block;
    const bool ru = s.messages_russian() != 0;
    // Unknown words are counted per word record and words per token (a
    // hyphenated token is one word and may give several unknown records),
    // so the words found are kept between none and all.
    const long words = s.words() > 0 ? s.words() : 0;
    long found = words - s.unknown_words();
    if (found < 0) found = 0;
    if (found > words) found = words;
    if (s.stat_counts()) {
        append_piece(out, out_size, run_message(kRunLines, ru), static_cast<long>(s.lines_read()));
        append_piece(out, out_size, run_message(kRunChars, ru), static_cast<long>(s.chars_read()));
        append_piece(out, out_size, run_message(kRunWords, ru), words);
    }
    if (s.stat_found()) append_piece(out, out_size, run_message(kRunFound, ru), found);
    if (s.stat_percent() && words != 0)
        append_piece(out, out_size, "(%-3d%%) ", static_cast<int>(found * 100 / words));
    long t = 0;
    if (s.stat_time() || s.stat_speed()) t = static_cast<long>(s.translate_seconds());
    if (s.stat_time())
        append_piece(out, out_size, run_message(kRunTime, ru), static_cast<int>(t / 3600),
                     static_cast<int>((t / 60) % 60), static_cast<int>(t % 60));
    if (s.stat_speed() && t != 0)
        append_piece(out, out_size, run_message(kRunWordsPerMin, ru),
                     static_cast<int>(words * 60 / t));
    if (s.stat_charge())
        append_piece(out, out_size, run_message(kRunCharge, ru), s.price_text(),
                     static_cast<double>(words) * static_cast<double>(s.price_per_word()));
    append_piece(out, out_size, "%s", "\n\n");
    return 1;
}

short CEngine::ShowTextFile(const char* name) {
    if (!name) return 0;
    // A FIFO waits for its writer, and is read, only until a stop signal.
    FILE* f = fwplat::fopen_named(name, "r");
    if (!f) return 0;
    char piece[80];
    bool line_open = false;  // the text shown last did not end its line
    while (std::fgets(piece, sizeof piece, f)) {
        if (piece[0] == '*') continue;
        if (piece[0] == '@' && piece[1] == '.') {
            std::fputs(press_key_message(settings_block.help_russian() != 0), stderr);
            fwplat::getch_noecho();
            continue;
        }
        // Text files may come with CR LF line ends; the console gets LF.
        const size_t n = std::strlen(piece);
        if (n >= 2 && piece[n - 2] == '\r' && piece[n - 1] == '\n') {
            piece[n - 2] = '\n';
            piece[n - 1] = '\0';
        }
        std::fputs(piece, stderr);
        const size_t shown = std::strlen(piece);
        if (shown > 0) line_open = piece[shown - 1] != '\n';
    }
    // A stop signal that ended the read mid-line: "stopped" goes on a line
    // of its own.
    if (line_open && fwplat::stop_signal() != 0) std::fputc('\n', stderr);
    std::fclose(f);
    return 0;
}

void CEngine::PrintMessage(const char* text) { std::fprintf(stderr, "\n%s\n", text ? text : ""); }

short CEngine::AskYesNoCancel(const char* text) {
    std::fprintf(stderr, "\n%s >", text ? text : "");
    const int c = fwplat::getch_noecho();
    if (c == 'Y' || c == 'y') return 6;
    if (c == 'C' || c == 'c') return 2;
    return 7;
}

short CEngine::GetLabelCount(short index) const {
    return static_cast<short>(label_counts[index & 1] & 0xFFFF);
}

short CEngine::ResetLabelTable(short index) {
    const int i = index & 1;
    std::free(label_tables[i]);
    label_tables[i] = nullptr;
    label_counts[i] = 0;
    if (i == 0) settings_block.set_label_sort_request(0);
    if (settings_block.semantic_labels()) {
        label_tables[i] =
            static_cast<LabelRecord*>(std::calloc(kLabelTableRecords, sizeof(LabelRecord)));
        if (!label_tables[i]) return 0;
    }
    return 1;
}

void CEngine::FreeLabelTables() {
    for (int i = 0; i < 2; ++i) {
        std::free(label_tables[i]);
        label_tables[i] = nullptr;
        label_counts[i] = 0;
    }
}
