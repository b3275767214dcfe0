#include "app/program_variant.h"
#include "rules/quiblex/forms.h"

const ProgramVariant& program_variant() {
    static const ProgramVariant v = {
        "quiblexw",
        "English syntactic parser",
        quiblex::quib_inflect_word,  // this program's own English word forms
        true,             // appends each sentence line to "output.txt"
        true,             // grammar_adjective_n
        true,             // grammar_role_by_sem
        true,             // grammar_role_w16_bit10
    };
    return v;
}
