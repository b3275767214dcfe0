// What differs between the two programs built from this tree.  Each program
// links exactly one variant (rules/morvel or rules/quiblex); the engine asks
// program_variant() wherever the programs part ways, and nowhere else.
#pragma once

#include <cstdint>

class CEnGener;
struct in_word;

// The grammar-code letter set (words/gram.h names the two sets).
enum class GramLetterSet : uint8_t;

// The English word-form operation of the generator's form pass: turns the
// chosen translation of one word into the form its class and features ask
// for (gener/en_forms.h has the engine's own, en_inflect_word).
using InflectWordFn = void (*)(CEnGener* gener, in_word* word);

struct ProgramVariant {
    const char* program_name;  // "morvelw" or "quiblexw"
    const char* description;   // one line for the banner
    // The English banner, whole: the program's title line, a line of its
    // own, each ending in a line end.  (The Russian banner is common.)
    const char* english_banner;
    // The letters the grammar codes are read and written with: quiblexw
    // reads the adjective group's 'N' and has no 'R' there.
    GramLetterSet gram_letters;
    InflectWordFn inflect_word = nullptr;  // null: the engine's own English forms
    // Each written sentence line is also appended to "output.txt" in the
    // current directory (the syntactic parser program does).
    bool appends_output_txt = false;
    // The files in the current directory that every run may append to
    // besides its output (the logs the README names), NULL-terminated.
    const char* const* run_logs = nullptr;
    // The grammar passes' three choices of the syntactic parser program:
    // grammar pass 1's group rule "a[VXYU]" decides by the adjective-group
    // letter 'N' (w32 bit 9) and w32 bit 10 instead of the translation text;
    bool grammar_adjective_n = false;
    // the fourth role test of pass 1's final rules for "P<...>N" asks for
    // sem bit 18 of the last word instead of its w12 bit 29;
    bool grammar_role_by_sem = false;
    // pass 3's segment rule "K<$>D" also gives the role 0xAD for w16 bit 10.
    bool grammar_role_w16_bit10 = false;
};

// Supplied by the variant library the program links.
const ProgramVariant& program_variant();
