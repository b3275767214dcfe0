#include "app/program_variant.h"
#include "gener/en_forms.h"

const ProgramVariant& program_variant() {
    static const ProgramVariant v = {
        "morvelw",
        "English syntactic and semantic parser",
        en_inflect_word,  // the generator's English word forms
    };
    return v;
}
