#include "app/program_variant.h"

const ProgramVariant& program_variant() {
    static const ProgramVariant v = {
        "morvelw",
        "English syntactic and semantic parser",
    };
    return v;
}
