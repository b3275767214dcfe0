// WAITING FOR THE TEXT PIPELINE: the least that start-up and shutdown need
// of the kernel's operations, until the pipeline replaces this file whole.
//
// What is here: OpenKernel makes the object the kernel's current engine and
// allocates the pipeline's buffers (line items and texts for the largest
// paragraph and line the options accept), the run's label table and the two
// word buffers; CloseKernel undoes it; ResetSession empties the paragraph
// state; Run opens the logs and the output, loads the prefix list, shows the
// banner and copies the input lines unchanged to the output (no engine
// facade exists yet, so nothing is looked up or parsed); Finish writes the
// statistics and closes what Run opened.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/engine.h"
#include "app/kernel.h"
#include "app/messages.h"
#include "app/run_files.h"
#include "platform/platform.h"
#include "text/listfile.h"

CDeEnEngine* de_en_engine = nullptr;

namespace {
template <typename T>
void free_and_clear(T*& p) {
    std::free(p);
    p = nullptr;
}
}  // namespace

short CEngine::OpenKernel() {
    if (!fw_comm_init_kernel(this)) return 0;
    // WAITING FOR THE TEXT PIPELINE: create and open the engine facade here.
    line_buffer = static_cast<char*>(std::calloc(kLineBufferSize, 1));
    line_buffer2 = static_cast<char*>(std::calloc(kLineBufferSize, 1));
    sentence_text = static_cast<char*>(std::calloc(kLineBufferSize, 1));
    output_text = static_cast<char*>(std::calloc(kLineBufferSize, 1));
    rest_indent = static_cast<char*>(std::calloc(kWorkText512, 1));
    end_string = static_cast<char*>(std::calloc(kWorkText512, 1));
    indent_buffer = static_cast<char*>(std::calloc(kLineBufferSize, 1));
    rest_buffer = static_cast<char*>(std::calloc(kLineLengthLimit, 1));
    line_items = static_cast<LineItem*>(std::calloc(kMaxLinesLimit + 1, sizeof(LineItem)));
    line_texts = static_cast<char*>(std::calloc(static_cast<size_t>(kMaxLinesLimit + 1) * kLineLengthLimit, 1));
    if (!line_buffer || !line_buffer2 || !sentence_text || !output_text || !rest_indent || !end_string ||
        !indent_buffer || !rest_buffer || !line_items || !line_texts)
        return 0;
    if (settings_block.semantic_labels() && !ResetLabelTable(0)) return 0;
    return CreateFindBuffers();
}

void CEngine::CloseKernel() {
    // WAITING FOR THE TEXT PIPELINE: close and delete the engine facade here.
    fw_comm_free_kernel();
    free_and_clear(line_buffer);
    free_and_clear(line_buffer2);
    free_and_clear(sentence_text);
    free_and_clear(output_text);
    free_and_clear(rest_indent);
    free_and_clear(end_string);
    free_and_clear(indent_buffer);
    free_and_clear(rest_buffer);
    free_and_clear(line_items);
    free_and_clear(line_texts);
    sentence_end = nullptr;
    FreeLabelTables();
    CloseLogFiles();
    DeleteFindBuffers();
}

void CEngine::ResetSession() {
    const int lines = GetMaxLines() > kMaxLinesLimit ? kMaxLinesLimit : GetMaxLines();
    if (line_items && line_texts) {
        for (int i = 0; i < lines; ++i) {
            line_items[i].indent = 0;
            line_items[i].text_start = 0;
            line_items[i].text = line_texts + static_cast<size_t>(i) * kLineLengthLimit;
            line_items[i].text[0] = '\0';
        }
        line_items[lines].text = nullptr;
    }
    line_count = sentence_lines = continues_line = 0;
    if (rest_buffer) rest_buffer[0] = '\0';
    if (rest_indent) rest_indent[0] = '\0';
    if (end_string) std::strcpy(end_string, "\n");
    no_translate_block = no_translate_span = marker_seen = 0;
    block_transliterate = GetOptLA();
    span_transliterate = 0;
    SetLineIsSentence(0);
    ResetLabelTable(0);
    std::memset(pending_glue, 0, sizeof pending_glue);
}

int CEngine::Run(short /*unused*/, const char* input_name, const char* output_name) {
    EngineSettings& s = settings_block;
    s.set_run_mode(2);
    BindSettings();
    if (s.save_new_words()) OpenLogFiles();
    if (output_to_file) {
        output_file = open_run_file(output_name, s.output_open_mode() == 'N' ? "wt" : "at");
        if (!output_file) {
            std::fprintf(stderr, ui_messages_en[kUiErrorOpening], errno, output_name);
            return -1;
        }
    }
    if (list_file) list_file->Load(s.prefix_list_name(), s.lib_dir());
    ShowBanner(input_name, output_name);

    // WAITING FOR THE TEXT PIPELINE: lines are copied through unchanged.
    int result = 0;
    FILE* in = stdin;
    if (input_from_file) {
        s.set_input_kind('F');
        input_file = open_run_file(input_name, "rb");
        if (!input_file) {
            std::fprintf(stderr, ui_messages_en[kUiErrorOpening], errno, input_name);
            return -1;
        }
        in = input_file;
    }
    if (line_buffer) {
        while (std::fgets(line_buffer, kLineBufferSize, in)) {
            s.set_lines_read(s.lines_read() + 1);
            s.set_chars_read(s.chars_read() + static_cast<int32_t>(std::strlen(line_buffer)));
            WriteSourceText(line_buffer);
        }
    }
    Finish(input_name, output_name);
    return result;
}

void CEngine::Finish(const char* input_name, const char* output_name) {
    EngineSettings& s = settings_block;
    const int32_t now = static_cast<int32_t>(fwplat::time_now());
    s.set_elapsed_seconds(static_cast<double>(now - s.start_time()));
    s.set_finish_value(1.0);
    if (!s.mode_letter()) WriteTrailer(input_name, output_name);
    if (s.input_kind() != 'B') {
        close_run_file(input_file);
        input_file = nullptr;
    }
    CloseLogFiles();
    if (output_to_file) {
        close_run_file(output_file);
        output_file = stdout;
    } else {
        std::fflush(stdout);
    }
    if (s.run_mode() == 2) s.set_opt_WO(s.saved_WO());
    input_from_file = 0;
    output_to_file = 0;
    s.set_project_state(0);
}

void CEngine::WriteSourceText(const char* text) {
    if (text) std::fputs(text, output_file ? output_file : stdout);
}

void CEngine::WriteTargetText(const char* text) {
    if (text) std::fputs(text, output_file ? output_file : stdout);
}
