#include <cstring>

#include "app/engine.h"
#include "app/settings.h"
#include "gener/en_forms.h"
#include "gener/tran_text.h"
#include "pipeline/pipeline.h"
#include "text/codepage.h"
#include "words/in_word.h"

namespace {

bool same_letters(const char* a, const char* b, size_t n) {
    if (std::strlen(b) != n) return false;
    for (size_t k = 0; k < n; ++k)
        if (tooemlower(static_cast<unsigned char>(a[k])) !=
            tooemlower(static_cast<unsigned char>(b[k])))
            return false;
    return true;
}

// The forms of a text are separated by digit markers ("child3children");
// the one equal to the source word is kept, else the first.
void keep_form_as_written(in_word* w) {
    char* t = w->tran;
    for (char* form = t; *form != '\0';) {
        size_t n = 0;
        while (form[n] != '\0' && !(form[n] >= '0' && form[n] <= '9')) ++n;
        if (n > 0 && same_letters(form, w->text, n)) {
            std::memmove(t, form, n);
            t[n] = '\0';
            return;
        }
        form += n;
        while (*form >= '0' && *form <= '9') ++form;
    }
    trantext::cut_at_digit(t);
}

}  // namespace

CDeEnEngine::CDeEnEngine() = default;
CDeEnEngine::~CDeEnEngine() = default;

short CDeEnEngine::OpenEngine(CEngine* engine) {
    if (opened) CloseEngine();
    if (!CGener::OpenGener(engine)) return 0;
    if (!CParser::OpenParser(engine)) return 0;
    if (!CDeFinder::OpenFinder(engine)) return 0;
    opened = 1;
    return 1;
}

void CDeEnEngine::CloseEngine() {
    CFinder::CloseFinder();
    CParser::CloseParser();
    CGener::CloseGener();
    opened = 0;
}

void CDeEnEngine::Translate(short terminator, short mode) {
    CFinder::FindWords(mode, nullptr);
    static_cast<CDeFinder*>(this)->FindWordsw(mode, nullptr);
    // The generator part's settings: the program object's record.
    const bool parse = !(CGener::settings && CGener::settings->no_parse());
    if (parse) static_cast<CEnglishParser*>(this)->Parse(terminator, 0);
    static_cast<CEnGener*>(this)->TranslatePass(mode);
    if (parse) {
        static_cast<CEnglishParser*>(this)->ReorderSegments();
        static_cast<CEnGener*>(this)->FormPass();
    } else if (CGener::sentence_queue != nullptr) {
        // Without parsing no form pass runs: a word is written in the form
        // of its text that the writer used, else the first, never with the
        // digit markers between the forms ("saw2saw", "child3children").
        for (QUE* q = CGener::sentence_queue[0]; q != nullptr; q = q->next) {
            in_word* w = as_word(q);
            if (w->kind == 'W' && w->cat != '#' && w->cat != 'H' && w->tran != nullptr) {
                keep_form_as_written(w);
                enforms::keep_writers_form(w);
            }
        }
    }
}

in_word* CDeEnEngine::_FindWord(short mode, in_word* word, in_word** previous) {
    return CFinder::FindWord(mode, word, previous);
}

in_word* CDeEnEngine::_FindWordw(short mode, in_word* word, in_word** previous) {
    return CFinder::FindWordw(mode, word, previous);
}

short CDeEnEngine::_ParseBullets(QUE** queue, short* column) {
    return CParser::ParseBullets(queue, column);
}

short CDeEnEngine::_GetParadigm(short, short, const char*, short, short, char*) { return -1; }
