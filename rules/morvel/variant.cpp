/*
 * Supplies morvelw's program record: its name, description, banner, grammar letter set, English
 * word-form generator and the run logs it keeps, all held in one constant built on first use.
 */
#include "app/message_tables.inc"
#include "app/program_variant.h"
#include "gener/en_forms.h"
#include "rules/morvel/meaning_labels.h"
#include "words/gram.h"

namespace {
// The run-log file names, ended by a null entry that marks the end of the list.
const char* const kRunLogs[] = {morvel::kMeaningFile, morvel::kThemeFile, morvel::kThematicFile,
                                nullptr};
}

const ProgramVariant& program_variant() {
    static const ProgramVariant v = {
        .program_name = "morvelw",
        .description = "English syntactic and semantic parser",
        .english_banner = "MORVELANT\n" FW_BANNER_EN_LINE2
                          "\n"
                          " Vers. 1.0, built for Linux: reads English text and marks each word's "
                          "part of speech and meaning.\n",
        .gram_letters = GramLetterSet::kMorvel,
        .inflect_word = en_inflect_word,  // the generator's English word forms
        .run_logs = kRunLogs,
    };
    return v;
}
