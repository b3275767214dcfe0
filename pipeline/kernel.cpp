// The kernel of the program object: the engine facade and the pipeline's
// work buffers, opened once during initialisation and closed at the end,
// and the run state of the pipeline.
#include "app/kernel.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "app/engine.h"
#include "pipeline/pipeline.h"

CDeEnEngine* de_en_engine = nullptr;

namespace {

template <typename T>
void free_and_clear(T*& p) {
    std::free(p);
    p = nullptr;
}

char* alloc_text(size_t size) { return static_cast<char*>(std::calloc(size, 1)); }

}  // namespace

// The line items and their texts are sized for the largest paragraph and
// line the options accept (-LH 25, -LS 3072): the kernel opens before the
// command line is applied, and a later option must not outgrow them.  The
// facade is made here and opened by OpenFacade, after the command line.
short CEngine::OpenKernel() {
    if (!fw_comm_init_kernel(this)) return 0;
    de_en_engine = new (std::nothrow) CDeEnEngine();
    if (!de_en_engine) return 0;
    if (!(sentence_text = alloc_text(kSentenceTextSize))) return 0;
    if (!(output_text = alloc_text(kLineBufferSize))) return 0;
    if (!(line_buffer = alloc_text(kLineBufferSize))) return 0;
    if (!(rest_indent = alloc_text(kWorkText512))) return 0;
    if (!(end_string = alloc_text(kWorkText512))) return 0;
    if (!(indent_buffer = alloc_text(kLineBufferSize))) return 0;
    if (!(rest_buffer = alloc_text(kLineLengthLimit))) return 0;
    line_items = static_cast<LineItem*>(std::calloc(kMaxLinesLimit + 1, sizeof(LineItem)));
    if (!line_items) return 0;
    if (!(line_texts = alloc_text(static_cast<size_t>(kMaxLinesLimit + 1) * kLineLengthLimit)))
        return 0;
    if (GetSemanticLabels() && !ResetLabelTable(0)) return 0;
    return CreateFindBuffers() ? 1 : 0;
}

short CEngine::OpenFacade() { return de_en_engine && de_en_engine->OpenEngine(this) ? 1 : 0; }

void CEngine::CloseKernel() {
    if (de_en_engine) {
        de_en_engine->CloseEngine();
        delete de_en_engine;
        de_en_engine = nullptr;
    }
    fw_comm_free_kernel();
    free_and_clear(sentence_text);
    free_and_clear(output_text);
    free_and_clear(line_buffer);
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
    int lines = GetMaxLines();
    if (lines > kMaxLinesLimit) lines = kMaxLinesLimit;
    if (lines < 1) lines = 1;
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

short CEngine::ParseBullets(QUE** queue, short* column) {
    return de_en_engine ? de_en_engine->_ParseBullets(queue, column) : 0;
}

void CEngine::SetDicHandler(void* handler) {
    if (de_en_engine) de_en_engine->SetCurrentDicHandler(handler);
}

short CEngine::ConvertAccent(const char* word, char* out) {
    return de_en_engine ? static_cast<CDeFinder*>(de_en_engine)->ConvertAccent(word, out) : 0;
}

short CEngine::GetParadigm(short a, short b, const char* text, short c, short d, char* out) {
    return de_en_engine ? de_en_engine->_GetParadigm(a, b, text, c, d, out) : -1;
}

short CEngine::KernelReserved() { return 0; }
