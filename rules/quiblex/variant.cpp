/*
 * Builds the one record that sets this program apart, its name, banner, gram letter set, word-form
 * function, logging and three grammar switches, as a function-local static made once on first call
 * and returned by reference, so every caller sees the same object.
 */
#include "app/program_variant.h"
#include "rules/quiblex/forms.h"
#include "words/gram.h"

namespace {
// The null entry ends the list that run_logs points to, so readers of the list need no separate
// count.
const char* const kRunLogs[] = {"output.txt", nullptr};
}

const ProgramVariant& program_variant() {
    static const ProgramVariant v = {
        .program_name = "quiblexw",
        .description = "English syntactic parser",
        .english_banner =
            "QUIBLEX, English Natural Language Parser, Version 3.0\n"
            " Built for Linux: reads English text and marks each word's part of speech.\n",
        .gram_letters = GramLetterSet::kQuiblex,
        .inflect_word = quiblex::quib_inflect_word,  // this program's own English word forms
        .appends_output_txt = true,                  // appends each sentence line to "output.txt"
        .run_logs = kRunLogs,
        .grammar_adjective_n = true,
        .grammar_role_by_sem = true,
        .grammar_role_w16_bit10 = true,
    };
    return v;
}
