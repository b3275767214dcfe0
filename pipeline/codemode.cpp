// Picking the code-page routine for a text or a character: by the code mode
// of the input or the output, and by the language the text is in (the
// source or the target language of the direction, or the source of the
// active direction).  Russian text goes through the code page 866 routines,
// everything else through the Latin ones.
#include <cstring>

#include "app/engine.h"
#include "text/codepage.h"
#include "text/translit.h"

namespace {

char* copy_text(const char* text, char* out) {
    if (out != text) std::memmove(out, text, std::strlen(text) + 1);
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
#define SOURCE_RU_OR_EN (IsSourceLanguage("RU") || IsSourceLanguage("EN"))
#define TARGET_RU_OR_EN (IsTargetLanguage("RU") || IsTargetLanguage("EN"))
#define ACTIVE_RU_OR_EN (IsActiveSourceLanguage("RU") || IsActiveSourceLanguage("EN"))

// ---- dispatchers by code mode ----
char* CEngine::ConvertInput(const char* text, char* out) {
    switch (settings_block.input_code_mode()) {
        case 1:
            if (SOURCE_RU_OR_EN) {
                strruansitooem(text, out);
                return out;
            }
            return SourceAnsiToOem(text, out);
        case 2:
            return SourceMacToOem(text, out);
        case 3:
            return SourceKoi8ToOem(text, out);
        case 4:
            return SourceIsoToOem(text, out);
        case 5:
            copy_text(text, out);
            strruscase(out);
            return out;
        default:
            return copy_text(text, out);
    }
}

char* CEngine::ConvertOutput(const char* text, char* out) {
    switch (settings_block.output_code_mode()) {
        case 1:
            if (SOURCE_RU_OR_EN) {
                strruoemtoansi(text, out);
                return out;
            }
            return SourceOemToAnsi(text, out);
        case 2:
            return SourceOemToMac(text, out);
        case 3:
            return SourceOemToKoi8(text, out);
        case 4:
            return SourceOemToIso(text, out);
        case 5:
            copy_text(text, out);
            strlatcase(out);
            return out;
        default:
            return copy_text(text, out);
    }
}

char* CEngine::ConvertTargetOutput(const char* text, char* out) {
    switch (settings_block.output_code_mode()) {
        case 1:
            return TargetOemToAnsi(text, out);
        case 2:
            return TargetOemToMac(text, out);
        case 3:
            return TargetOemToKoi8(text, out);
        case 4:
            return TargetOemToIso(text, out);
        case 5:
            copy_text(text, out);
            strlatcase(out);
            return out;
        default:
            return copy_text(text, out);
    }
}

char* CEngine::OutputToAnsi(const char* text, char* out) {
    switch (settings_block.output_code_mode()) {
        case 0:
            return TargetOemToAnsi(text, out);
        case 2:
            return TargetMacToAnsi(text, out);
        case 3:
            return TargetKoi8ToAnsi(text, out);
        case 4:
            return TargetIsoToAnsi(text, out);
        default:
            return copy_text(text, out);
    }
}

char* CEngine::AnsiToTargetOutput(const char* text, char* out) {
    switch (settings_block.output_code_mode()) {
        case 0:
            return TargetAnsiToOem(text, out);
        case 2:
            return TargetAnsiToMac(text, out);
        case 3:
            return TargetAnsiToKoi8(text, out);
        case 4:
            return TargetAnsiToIso(text, out);
        default:
            return copy_text(text, out);
    }
}

char* CEngine::AnsiToSourceOutput(const char* text, char* out) {
    switch (settings_block.output_code_mode()) {
        case 0:
            return SourceAnsiToOem(text, out);
        case 2:
            return SourceAnsiToMac(text, out);
        case 3:
            return SourceAnsiToKoi8(text, out);
        case 4:
            return SourceAnsiToIso(text, out);
        case 5:
            copy_text(text, out);
            strruscase(out);
            return out;
        default:
            return copy_text(text, out);
    }
}

// ---- conversion members ----
// ANSI <-> OEM take the Russian table for English text too: the 1251 and
// 866 tables leave ASCII alone and carry the typographic punctuation.
char* CEngine::SourceAnsiToOem(const char* t, char* o) {
    (SOURCE_RU || IsSourceLanguage("EN")) ? strruansitooem(t, o) : stransitooem(t, o);
    return o;
}
char* CEngine::TargetAnsiToOem(const char* t, char* o) {
    (TARGET_RU || IsTargetLanguage("EN")) ? strruansitooem(t, o) : stransitooem(t, o);
    return o;
}
char* CEngine::ActiveAnsiToOem(const char* t, char* o) {
    ACTIVE_RU_OR_EN ? strruansitooem(t, o) : stransitooem(t, o);
    return o;
}
char* CEngine::SourceOemToAnsi(const char* t, char* o) {
    (SOURCE_RU || IsSourceLanguage("EN")) ? strruoemtoansi(t, o) : stroemtoansi(t, o);
    return o;
}
char* CEngine::TargetOemToAnsi(const char* t, char* o) {
    (TARGET_RU || IsTargetLanguage("EN")) ? strruoemtoansi(t, o) : stroemtoansi(t, o);
    return o;
}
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
char* CEngine::SourceKoi8ToOem(const char* t, char* o) {
    SOURCE_RU ? strkoi8tooem(t, o) : copy_text(t, o);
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
    SOURCE_RU ? strisotooem(t, o) : copy_text(t, o);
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
