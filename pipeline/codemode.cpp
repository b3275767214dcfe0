// Picking the code-page routine for a text or a character: by the code mode
// of the input or the output, and by the language the text is in (the
// source or the target language of the direction, or the source of the
// active direction).  Russian text goes through the code page 866 routines,
// everything else through the Latin ones; English text in ANSI goes word by
// word, Russian words of it through the Russian table.
#include <cstring>
#include <iterator>

#include "app/engine.h"
#include "app/settings.h"
#include "text/codepage.h"
#include "text/translit.h"

namespace {

char* copy_text(const char* text, char* out) {
    if (out != text) std::memmove(out, text, std::strlen(text) + 1);
    return out;
}

bool blank(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}
bool ascii_letter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// An English text in ANSI may hold Latin letters of code page 1252
// ("na\xEFve") and Russian words of 1251 alike, which share their bytes.
// Each run of characters between blanks goes through one table: the Latin
// one when the run holds an ASCII letter or no byte above 0x7F, the Russian
// one otherwise.  The test gives the same answer for a word read in and for
// the same word written out, as both tables keep ASCII letters and bytes
// above 0x7F apart (a typographic sign becomes ASCII either way): every
// word comes back as the same bytes, a sign of 1252 standing alone ("\xA3"
// or "\xB1", which 850 holds where 866 holds Russian letters) as well as a
// Russian word.  A Latin letter is a Latin letter of code page 850 inside.
template <unsigned char (*Latin)(int), unsigned char (*Russian)(int)>
char* convert_by_words(const char* text, char* out) {
    size_t i = 0;
    while (text[i]) {
        size_t end = i;
        bool high = false, latin = false;
        while (text[end] && !blank(static_cast<unsigned char>(text[end]))) {
            const auto c = static_cast<unsigned char>(text[end]);
            latin = latin || ascii_letter(c);
            high = high || c > 0x7F;
            ++end;
        }
        const bool by_russian = high && !latin;
        for (; i < end; ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            out[i] = static_cast<char>(by_russian ? Russian(c) : Latin(c));
        }
        for (; text[i] && blank(static_cast<unsigned char>(text[i])); ++i) out[i] = text[i];
    }
    out[i] = '\0';
    return out;
}

// ANSI to Mac goes by way of the OEM code page.
char* ansi_to_mac(bool russian, const char* text, char* out) {
    if (russian) {
        strruansitooem(text, out);
        strruoemtomac(out, out);
    } else {
        stransitooem(text, out);
        stroemtomac(out, out);
    }
    return out;
}

}  // namespace

// ---- language sides ----
#define SOURCE_RU (IsRuLanguage(GetSourceLanguage(nullptr)) != 0)
#define TARGET_RU (IsRuLanguage(GetTargetLanguage(nullptr)) != 0)
#define SOURCE_SIDE side_table(SOURCE_RU, SOURCE_RU, IsSourceLanguage("EN") != 0)
#define TARGET_SIDE side_table(TARGET_RU, SOURCE_RU, IsSourceLanguage("EN") != 0)
#define ACTIVE_RU_OR_EN (IsActiveSourceLanguage("RU") || IsActiveSourceLanguage("EN"))

namespace {

enum class AnsiTable { kLatin, kRussian, kByWords };

// The ANSI table of one side of the direction: Russian for a Russian side
// and for any text of a Russian source; word by word for a text of an
// English source (convert_by_words); Latin otherwise.  The source decides
// for an English target, so that the text is written out by the table it
// was read in by.
AnsiTable side_table(bool side_ru, bool source_ru, bool source_en) {
    if (side_ru || source_ru) return AnsiTable::kRussian;
    return source_en ? AnsiTable::kByWords : AnsiTable::kLatin;
}

char* ansi_to_oem(AnsiTable table, const char* t, char* o) {
    switch (table) {
        case AnsiTable::kRussian:
            return strruansitooem(t, o);
        case AnsiTable::kByWords:
            return convert_by_words<_ansitooem, _ruansitooem>(t, o);
        default:
            return stransitooem(t, o);
    }
}

char* oem_to_ansi(AnsiTable table, const char* t, char* o) {
    switch (table) {
        case AnsiTable::kRussian:
            return strruoemtoansi(t, o);
        case AnsiTable::kByWords:
            return convert_by_words<_oemtoansi, _ruoemtoansi>(t, o);
        default:
            return stroemtoansi(t, o);
    }
}

}  // namespace

// ---- dispatchers by code mode ----
namespace {

// The code modes of the settings fields input_code_mode and output_code_mode
// (options -FI and -FO): the code page a text is read or written in, or
// text typed on the other keyboard layout (qwerty).  Inside, text is in the
// OEM code pages.
enum CodeMode : int16_t { kOem, kAnsi, kMac, kKoi8, kIso, kQwerty, kHtml };

using Conversion = char* (*)(CEngine&, const char*, char*);

template <char* (CEngine::*Member)(const char*, char*)>
char* by(CEngine& e, const char* t, char* o) {
    return (e.*Member)(t, o);
}
char* as_is(CEngine&, const char* t, char* o) { return copy_text(t, o); }
char* latin_keys_to_russian(CEngine&, const char* t, char* o) {
    copy_text(t, o);
    strruscase(o);
    return o;
}
char* russian_keys_to_latin(CEngine&, const char* t, char* o) {
    copy_text(t, o);
    strlatcase(o);
    return o;
}

// What each dispatcher does in one code mode.
struct ModeConversions {
    CodeMode mode;
    Conversion input;           // ConvertInput: text read in the input mode, to OEM
    Conversion output;          // ConvertOutput: OEM text of the source language, out
    Conversion target_output;   // ConvertTargetOutput: OEM text of the target language, out
    Conversion output_to_ansi;  // OutputToAnsi: text in the output mode, to ANSI
    Conversion ansi_to_target;  // AnsiToTargetOutput: ANSI text of the target language, out
    Conversion ansi_to_source;  // AnsiToSourceOutput: ANSI text of the source language, out
};

// One row per code mode, in the order of their numbers.  html, and any
// number without a mode, leaves every text as it is.
using E = CEngine;
// clang-format off
constexpr ModeConversions kConversions[] = {
    //          input                      output                     target_output
    //          output_to_ansi             ansi_to_target             ansi_to_source
    {kOem,      as_is,                     as_is,                     as_is,
                by<&E::TargetOemToAnsi>,   by<&E::TargetAnsiToOem>,   by<&E::SourceAnsiToOem>},
    {kAnsi,     by<&E::SourceAnsiToOem>,   by<&E::SourceOemToAnsi>,   by<&E::TargetOemToAnsi>,
                as_is,                     as_is,                     as_is},
    {kMac,      by<&E::SourceMacToOem>,    by<&E::SourceOemToMac>,    by<&E::TargetOemToMac>,
                by<&E::TargetMacToAnsi>,   by<&E::TargetAnsiToMac>,   by<&E::SourceAnsiToMac>},
    {kKoi8,     by<&E::SourceKoi8ToOem>,   by<&E::SourceOemToKoi8>,   by<&E::TargetOemToKoi8>,
                by<&E::TargetKoi8ToAnsi>,  by<&E::TargetAnsiToKoi8>,  by<&E::SourceAnsiToKoi8>},
    {kIso,      by<&E::SourceIsoToOem>,    by<&E::SourceOemToIso>,    by<&E::TargetOemToIso>,
                by<&E::TargetIsoToAnsi>,   by<&E::TargetAnsiToIso>,   by<&E::SourceAnsiToIso>},
    {kQwerty,   latin_keys_to_russian,     russian_keys_to_latin,     russian_keys_to_latin,
                as_is,                     as_is,                     latin_keys_to_russian},
    {kHtml,     as_is,                     as_is,                     as_is,
                as_is,                     as_is,                     as_is},
};
// clang-format on

constexpr bool rows_in_mode_order() {
    for (size_t i = 0; i < std::size(kConversions); ++i)
        if (kConversions[i].mode != static_cast<CodeMode>(i)) return false;
    return true;
}
static_assert(rows_in_mode_order(), "kConversions: each code mode's row at its number");

const ModeConversions& conversions(int16_t mode) {
    return mode >= 0 && static_cast<size_t>(mode) < std::size(kConversions) ? kConversions[mode]
                                                                            : kConversions[kHtml];
}

}  // namespace

char* CEngine::ConvertInput(const char* text, char* out) {
    return conversions(settings_block.input_code_mode()).input(*this, text, out);
}
char* CEngine::ConvertOutput(const char* text, char* out) {
    return conversions(settings_block.output_code_mode()).output(*this, text, out);
}
char* CEngine::ConvertTargetOutput(const char* text, char* out) {
    return conversions(settings_block.output_code_mode()).target_output(*this, text, out);
}
char* CEngine::OutputToAnsi(const char* text, char* out) {
    return conversions(settings_block.output_code_mode()).output_to_ansi(*this, text, out);
}
char* CEngine::AnsiToTargetOutput(const char* text, char* out) {
    return conversions(settings_block.output_code_mode()).ansi_to_target(*this, text, out);
}
char* CEngine::AnsiToSourceOutput(const char* text, char* out) {
    return conversions(settings_block.output_code_mode()).ansi_to_source(*this, text, out);
}

// ---- conversion members ----
// ANSI <-> OEM by the side's table (SideAnsiTable).
char* CEngine::SourceAnsiToOem(const char* t, char* o) { return ansi_to_oem(SOURCE_SIDE, t, o); }
char* CEngine::TargetAnsiToOem(const char* t, char* o) { return ansi_to_oem(TARGET_SIDE, t, o); }
char* CEngine::ActiveAnsiToOem(const char* t, char* o) {
    ACTIVE_RU_OR_EN ? strruansitooem(t, o) : stransitooem(t, o);
    return o;
}
char* CEngine::SourceOemToAnsi(const char* t, char* o) { return oem_to_ansi(SOURCE_SIDE, t, o); }
char* CEngine::TargetOemToAnsi(const char* t, char* o) { return oem_to_ansi(TARGET_SIDE, t, o); }
char* CEngine::ActiveOemToAnsi(const char* t, char* o) {
    ACTIVE_RU_OR_EN ? strruoemtoansi(t, o) : stroemtoansi(t, o);
    return o;
}
char* CEngine::SourceMacToOem(const char* t, char* o) {
    SOURCE_RU ? strrumactooem(t, o) : strmactooem(t, o);
    return o;
}
char* CEngine::SourceOemToMac(const char* t, char* o) {
    SOURCE_RU ? strruoemtomac(t, o) : stroemtomac(t, o);
    return o;
}
char* CEngine::TargetOemToMac(const char* t, char* o) {
    TARGET_RU ? strruoemtomac(t, o) : stroemtomac(t, o);
    return o;
}
char* CEngine::SourceAnsiToMac(const char* t, char* o) { return ansi_to_mac(SOURCE_RU, t, o); }
char* CEngine::TargetAnsiToMac(const char* t, char* o) { return ansi_to_mac(TARGET_RU, t, o); }
char* CEngine::TargetMacToAnsi(const char* t, char* o) {
    if (TARGET_RU) {
        strrumactooem(t, o);
        strruoemtoansi(o, o);
        return o;
    }
    strmactooem(t, o);
    stroemtoansi(o, o);
    return o;
}
char* CEngine::SourceKoi8ToAnsi(const char* t, char* o) {
    SOURCE_RU ? strkoi8toansi(t, o) : stroemtoansi(t, o);
    return o;
}
char* CEngine::TargetKoi8ToAnsi(const char* t, char* o) {
    TARGET_RU ? strkoi8toansi(t, o) : stroemtoansi(t, o);
    return o;
}
// KOI8-R and ISO 8859-5 text is read by the Russian table whatever the
// source language, as it is written out: a text of an English source comes
// back in the code page it came in, every byte of it.
char* CEngine::SourceKoi8ToOem(const char* t, char* o) {
    strkoi8tooem(t, o);
    return o;
}
char* CEngine::SourceAnsiToKoi8(const char* t, char* o) {
    SOURCE_RU ? stransitokoi8(t, o) : stransitooem(t, o);
    return o;
}
char* CEngine::TargetAnsiToKoi8(const char* t, char* o) {
    TARGET_RU ? stransitokoi8(t, o) : stransitooem(t, o);
    return o;
}
// KOI8-R and ISO 8859-5 output are Russian tables for either language.
char* CEngine::SourceOemToKoi8(const char* t, char* o) {
    stroemtokoi8(t, o);
    return o;
}
char* CEngine::TargetOemToKoi8(const char* t, char* o) {
    stroemtokoi8(t, o);
    return o;
}
char* CEngine::SourceIsoToAnsi(const char* t, char* o) {
    SOURCE_RU ? strisotoansi(t, o) : stroemtoansi(t, o);
    return o;
}
char* CEngine::TargetIsoToAnsi(const char* t, char* o) {
    TARGET_RU ? strisotoansi(t, o) : stroemtoansi(t, o);
    return o;
}
char* CEngine::SourceIsoToOem(const char* t, char* o) {
    strisotooem(t, o);
    return o;
}
char* CEngine::SourceAnsiToIso(const char* t, char* o) {
    SOURCE_RU ? stransitoiso(t, o) : stransitooem(t, o);
    return o;
}
char* CEngine::TargetAnsiToIso(const char* t, char* o) {
    TARGET_RU ? stransitoiso(t, o) : stransitooem(t, o);
    return o;
}
char* CEngine::SourceOemToIso(const char* t, char* o) {
    stroemtoiso(t, o);
    return o;
}
char* CEngine::TargetOemToIso(const char* t, char* o) {
    stroemtoiso(t, o);
    return o;
}

// ---- letters ----
bool CEngine::SourceIsRussian() { return SOURCE_RU; }
short CEngine::IsSourceAlpha(int c) { return SOURCE_RU ? isruoemalpha(c) : isoemalpha(c); }
short CEngine::IsTargetAlpha(int c) { return TARGET_RU ? isruoemalpha(c) : isoemalpha(c); }
short CEngine::IsSourceLower(int c) { return SOURCE_RU ? isruoemlower(c) : isoemlower(c); }
short CEngine::IsTargetLower(int c) { return TARGET_RU ? isruoemlower(c) : isoemlower(c); }
short CEngine::IsSourceUpper(int c) { return SOURCE_RU ? isruoemupper(c) : isoemupper(c); }
short CEngine::IsTargetUpper(int c) { return TARGET_RU ? isruoemupper(c) : isoemupper(c); }
int CEngine::ToSourceUpper(int c) { return SOURCE_RU ? toruoemupper(c) : tooemupper(c); }
int CEngine::ToSourceLower(int c) { return SOURCE_RU ? toruoemlower(c) : tooemlower(c); }
int CEngine::ToTargetUpper(int c) { return TARGET_RU ? toruoemupper(c) : tooemupper(c); }
int CEngine::ToTargetLower(int c) { return TARGET_RU ? toruoemlower(c) : tooemlower(c); }
char* CEngine::StrUprSource(char* t) { return SOURCE_RU ? strruoemupr(t) : stroemupr(t); }
char* CEngine::StrLwrSource(char* t) { return SOURCE_RU ? strruoemlwr(t) : stroemlwr(t); }
char* CEngine::StrUprTarget(char* t) { return TARGET_RU ? strruoemupr(t) : stroemupr(t); }
char* CEngine::StrLwrTarget(char* t) { return TARGET_RU ? strruoemlwr(t) : stroemlwr(t); }
char* CEngine::StrAnsiUprSource(char* t) { return SOURCE_RU ? strruansiupr(t) : stransiupr(t); }
char* CEngine::StrAnsiLwrSource(char* t) { return SOURCE_RU ? strruansilwr(t) : stransilwr(t); }
char* CEngine::StrAnsiUprTarget(char* t) { return TARGET_RU ? strruansiupr(t) : stransiupr(t); }
char* CEngine::StrAnsiLwrTarget(char* t) { return TARGET_RU ? strruansilwr(t) : stransilwr(t); }
