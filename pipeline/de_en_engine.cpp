#include "app/engine.h"
#include "app/settings.h"
#include "pipeline/pipeline.h"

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
