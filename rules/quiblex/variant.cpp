#include "app/program_variant.h"

const ProgramVariant& program_variant() {
    static const ProgramVariant v = {
        "quiblexw",
        "English syntactic parser",
    };
    return v;
}
