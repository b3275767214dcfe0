// The engine facade and the pipeline's process-wide pieces.
//
// CDeEnEngine joins the three components that work on a sentence: the
// English generator, the English parser and the German finder.  There is
// one per process, created and opened by CEngine::OpenKernel and reached
// through the global de_en_engine (app/engine.h); CEngine::CloseKernel
// closes and deletes it.  Translate runs the components over the engine's
// sentence word queue: look-up, second look-up, parse, translation, segment
// reordering and word forms (parse, reordering and forms not with no_parse).
//
// The pipeline's own operations are members of CEngine (app/engine.h):
// Run and Finish (pipeline/run_loop.cpp), the writers (writers.cpp), line
// handling (lines.cpp), sentences (sentences.cpp), code modes
// (codemode.cpp), sentence ends (sentence_end.cpp), the tokeniser
// (tokeniser.cpp) and the output text (output_text.cpp).
#pragma once

#include "finder/finder.h"
#include "gener/gener.h"
#include "parser/parser.h"

class CDeEnEngine : public CEnGener, public CEnglishParser, public CDeFinder {
  public:
    CDeEnEngine();
    ~CDeEnEngine() override;

    // Opens the generator, the parser and the finder part with the engine,
    // in that order (closing first when open); 1 when all three opened.  A
    // part opened before a failing one stays open.
    short OpenEngine(CEngine* engine);
    // Closes the finder, the parser and the generator part, whatever
    // `opened` says.
    void CloseEngine();
    // One sentence through the components.
    void Translate(short terminator, short mode);

    in_word* _FindWord(short mode, in_word* word, in_word** previous);
    in_word* _FindWordw(short mode, in_word* word, in_word** previous);
    short _ParseBullets(QUE** queue, short* column);
    // -1 whatever the arguments; it touches nothing.
    short _GetParadigm(short a, short b, const char* text, short c, short d, char* out);

    short opened = 0;
};

// The sentence-end set is one per process: ".?!:;" and TAB in its sixth
// place while TAB ends sentences.  The sentence loop sets it from the
// setting (command line, option line or project) before it looks for the
// ends of a line's sentences.
void fw_pipe_set_tab_ends_sentence(short on);
const char* fw_pipe_sentence_end_set();

// Where a token of an open no-translate span closes it: at the close marker
// that ends the token, or that only marks follow ("~},", "london~})");
// null when the token does not close the span, and for a close marker whose
// first character ends an open marker ("{~}"), which is none.
const char* fw_pipe_span_close(const char* token, size_t length, const char* open,
                               const char* close);

// Whether a token is marks alone that a writer glues to the word before
// them: closing brackets and quotes, commas, colons, semicolons and the
// marks that end a sentence (")", "),", "\"", "!", "?)").
bool fw_pipe_closing_marks(const char* token, size_t length);
