#include "app/program_variant.h"
#include "gener/en_forms.h"

const ProgramVariant& program_variant() {
    static const ProgramVariant v = {
        "quiblexw",
        "English syntactic parser",
        en_inflect_word,  // the generator's English word forms, until this program has its own
        true,             // appends each sentence line to "output.txt"
        true,             // grammar_adjective_n
        true,             // grammar_role_by_sem
        true,             // grammar_role_w16_bit10
    };
    return v;
}
