// What differs between the two programs built from this tree.  Each program
// links exactly one variant (rules/morvel or rules/quiblex); the engine asks
// program_variant() wherever the programs part ways, and nowhere else.
#pragma once

struct ProgramVariant {
    const char* program_name;  // "morvelw" or "quiblexw"
    const char* description;   // one line for the banner
};

// Supplied by the variant library the program links.
const ProgramVariant& program_variant();
