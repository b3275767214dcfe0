// Defaults, bindings and the accessors of CEngine that do more than a store.
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "app/engine.h"
#include "platform/platform.h"
#include "text/codepage.h"
#include "text/letters.h"
#include "text/util.h"

namespace {

// Case-insensitive compare of two whole C strings; both must end at the same place, so "ru"
// matches "RU" but "RUS" does not.
bool iequal(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (std::toupper(static_cast<unsigned char>(*a)) !=
            std::toupper(static_cast<unsigned char>(*b)))
            return false;
    return *a == *b;
}

// Case-insensitive compare of at most n characters; a NUL reached in both at the same place ends
// it as a match, so iequal_n("EN", "en", 2) and iequal_n("E", "e", 2) are both true.
bool iequal_n(const char* a, const char* b, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        const int ca = std::toupper(static_cast<unsigned char>(a[i]));
        const int cb = std::toupper(static_cast<unsigned char>(b[i]));
        if (ca != cb) return false;
        if (ca == 0) return true;
    }
    return true;
}

// Copies a directory into a settings text field and ends it with one
// separator; a text that leaves no room for the separator is cut to make
// room.
void set_dir_field(EngineSettings& s, size_t off, size_t size, const char* dir) {
    s.put_text(off, size, dir);
    char* field = s.text_at(off);
    const size_t n = std::strlen(field);
    // Only a text that filled the field to its last byte loses its final character, which frees a
    // byte for set_pathsep; a text that already ends in '/' or '\\' is kept whole.
    if (n == size - 1 && field[n - 1] != '/' && field[n - 1] != '\\') field[n - 1] = '\0';
    set_pathsep(field, size);
}

}  // namespace

// Puts the settings block into its start state and always returns 1. The direction defaults to
// "DEEN" only when it is empty, so one set earlier is kept, and its copy follows from it.
// BindSettings runs after the input and output names are set and before the path fields are
// emptied.
short CEngine::SetDefaultSettings() {
    EngineSettings& s = settings_block;
    extra_buffer1 = nullptr;
    extra_buffer2 = nullptr;
    s.set_reserved_288(0);
    if (s.direction()[0] == '\0') s.set_direction("DEEN");
    s.set_direction_copy(s.direction());
    SetDefaultFileNames(s.direction());
    s.set_input_name("*.*");
    s.set_output_name("*.*");
    input_name_ptr = s.input_name();
    output_name_ptr = s.output_name();
    s.set_reserved_274(0);
    BindSettings();
    s.set_dictionary_path("");
    s.set_input_kind('F');
    s.set_project_path("");
    s.set_bin_dir("");
    s.set_lib_dir("");
    s.set_help_file("");
    s.set_start_dir("");
    s.set_tmp_dir("");

// Each entry of the defaults list becomes one setter call, for numbers, reals and texts alike; the
// three macros are undefined right after the list.
#define FW_DEFAULT_NUMBER(name, value) s.set_##name(value);
#define FW_DEFAULT_REAL(name, value) s.set_##name(value);
#define FW_DEFAULT_TEXT(name, value) s.set_##name(value);
#include "app/settings_defaults.def"
#undef FW_DEFAULT_NUMBER
#undef FW_DEFAULT_REAL
#undef FW_DEFAULT_TEXT
    s.set_separator("      ");  // six blanks; the width stays 0 (none)

    // Code mode 0 is the one code_name reports as "oem"; messages and help both start in English,
    // and the counters and clock are reset last.
    s.set_input_code_mode(0);
    s.set_output_code_mode(0);
    s.set_messages_russian(0);
    s.set_help_russian(0);
    ResetStatistics();
    return 1;
}

// The names are the same whatever direction is passed; the argument is not read.
void CEngine::SetDefaultFileNames(const char* /*direction*/) {
    EngineSettings& s = settings_block;
    s.set_unknown_log_name("unkndeen.unw");
    s.set_unknown_log2_name("unknen.ung");
    s.set_prefix_list_name("prefdeen.pre");
    s.set_stop_words_name("words.not");
    s.set_changes_name("changes.cha");
    s.set_spell_list_name("spell_de.cha");
}

// Refreshes the engine's cached name and list pointers from the block. Every call also sets both
// unknown-log names back to their fixed values and copies the direction into the active direction,
// so any accessor below that binds first undoes an earlier change to these.
void CEngine::BindSettings() {
    EngineSettings& s = settings_block;
    stop_words_name = s.stop_words_name();
    dictionary_path = s.dictionary_path();
    prefix_list_name = s.prefix_list_name();
    subject_list = s.subject_list(0);
    subject_list2 = s.subject_list(2);
    input_name_ptr = s.input_name();
    output_name_ptr = s.output_name();
    // The current dictionary list goes back to the main one only when a main list exists;
    // otherwise it is left as it was.
    if (dic_list_main) dic_list_current = dic_list_main;
    s.set_unknown_log_name("unkndeen.unw");
    s.set_unknown_log2_name("unknen.ung");
    s.set_active_direction(s.direction());
}

void CEngine::ResetStatistics() {
    EngineSettings& s = settings_block;
    s.set_lines_read(0);
    s.set_lines_written(0);
    s.set_chars_read(0);
    s.set_words(0);
    s.set_sentences(0);
    s.set_unknown_words(0);
    s.set_unknown_sentences(0);
    s.set_translate_seconds(0.0);
    s.set_elapsed_seconds(0.0);
    // Start and last time get the same moment, narrowed to 32 bits.
    const int32_t now = static_cast<int32_t>(fwplat::time_now());
    s.set_start_time(now);
    s.set_last_time(now);
}

void CEngine::ClearSettings() { settings_block.clear(); }
EngineSettings* CEngine::GetSettingsBlock() { return &settings_block; }

// ---- accessor family: GetX / SetX, one store or read each ----

#define FW_ENGINE_GET_1(Camel, field, type) \
    type CEngine::Get##Camel() const { return settings_block.field(); }
// The _0 forms expand to nothing, so each entry of the accessor list chooses by its suffix whether
// a getter or setter is defined here; the text getters hand out a writable pointer.
#define FW_ENGINE_GET_0(Camel, field, type)
#define FW_ENGINE_SET_1(Camel, field, type) \
    void CEngine::Set##Camel(type v) { settings_block.set_##field(v); }
#define FW_ENGINE_SET_0(Camel, field, type)
#define FW_ENGINE_GETTEXT_1(Camel, field) \
    char* CEngine::Get##Camel() { return settings_block.field(); }
#define FW_ENGINE_GETTEXT_0(Camel, field)
#define FW_ENGINE_SETTEXT_1(Camel, field) \
    void CEngine::Set##Camel(const char* v) { settings_block.set_##field(v); }
#define FW_ENGINE_SETTEXT_0(Camel, field)
#include "app/engine_accessors.inc"

short CEngine::ModeLetter() const { return settings_block.mode_letter(); }
const char* CEngine::GetInputNamePtr() const { return input_name_ptr; }
const char* CEngine::GetOutputNamePtr() const { return output_name_ptr; }

// ---- accessors with more than a store ----

void CEngine::SetPricePerWord(float v) { settings_block.set_price_per_word(v); }

// The value goes to both the option and its saved copy, so the two agree after each set.
void CEngine::SetOptWO(short v) {
    settings_block.set_opt_WO(v);
    settings_block.set_saved_WO(v);
}

// Accepts 0 (no separator) or a width of 3 to 15, stores that many blanks as the separator and
// returns 1; any other width returns 0 and changes nothing. For n = 5 the separator becomes five
// blanks; for 0 it becomes empty.
short CEngine::SetSeparatorWidth(short n) {
    if (n != 0 && (n < 3 || n > 15)) return 0;
    settings_block.set_separator_width(n);
    // Sixteen bytes hold up to 15 blanks and the terminator; only the first 15 are set, and byte n
    // ends the text.
    char blanks[16];
    std::memset(blanks, ' ', 15);
    blanks[n] = '\0';
    settings_block.set_separator(blanks);
    return 1;
}

// A null text is stored as empty. The price per word is parsed from the stored text, so "0.05"
// gives 0.05 and an empty or non-numeric text gives 0.
void CEngine::SetPriceText(const char* text) {
    if (!text) text = "";
    settings_block.set_price_text(text);
    settings_block.set_price_per_word(static_cast<float>(std::atof(settings_block.price_text())));
}

// Each of these setters goes through set_dir_field with its field's own offset and size, so every
// stored path ends in one separator.
void CEngine::SetStartDir(const char* dir) {
    set_dir_field(settings_block, EngineSettings::off_start_dir, EngineSettings::size_start_dir,
                  dir);
}
void CEngine::SetBinDir(const char* dir) {
    set_dir_field(settings_block, EngineSettings::off_bin_dir, EngineSettings::size_bin_dir, dir);
}
void CEngine::SetLibDir(const char* dir) {
    set_dir_field(settings_block, EngineSettings::off_lib_dir, EngineSettings::size_lib_dir, dir);
}
void CEngine::SetHelpFile(const char* name) {
    set_dir_field(settings_block, EngineSettings::off_help_file, EngineSettings::size_help_file,
                  name);
}
void CEngine::SetTmpDir(const char* dir) {
    set_dir_field(settings_block, EngineSettings::off_tmp_dir, EngineSettings::size_tmp_dir, dir);
}

// A null name leaves both the setting and the cached pointer alone; otherwise the cached pointer
// is refreshed from the block.
void CEngine::SetInputName(const char* name) {
    if (!name) return;
    settings_block.set_input_name(name);
    input_name_ptr = settings_block.input_name();
}

void CEngine::SetOutputName(const char* name) {
    if (!name) return;
    settings_block.set_output_name(name);
    output_name_ptr = settings_block.output_name();
}

// Null, empty and any case of "all" are stored as lowercase "all"; anything else is stored as
// given.
void CEngine::SetSaveClasses(const char* text) {
    if (!text || !*text || iequal(text, "all"))
        settings_block.set_save_classes("all");
    else
        settings_block.set_save_classes(text);
}

// Binding first refreshes the cached pointer before it is returned, with the side effects on the
// log names and the active direction that BindSettings has.
char* CEngine::GetDictionaryPath() {
    BindSettings();
    return dictionary_path;
}
// The block is bound before the store, so the cached pointer and the new text agree.
void CEngine::SetDictionaryPath(const char* text) {
    BindSettings();
    settings_block.set_dictionary_path(text);
}
char* CEngine::GetPrefixListName() {
    BindSettings();
    return prefix_list_name;
}
void CEngine::SetPrefixListName(const char* text) {
    BindSettings();
    settings_block.set_prefix_list_name(text);
}
char* CEngine::GetStopWordsName() {
    BindSettings();
    return stop_words_name;
}
void CEngine::SetStopWordsName(const char* text) {
    BindSettings();
    settings_block.set_stop_words_name(text);
}

namespace {
// Margins are 0..3072; anything else that a project carried is shown cut to
// four digits so the text stays "NNNN NNNN".
int four_digits(int v) { return v < 0 ? 0 : v % 10000; }
}  // namespace

// out must hold at least 10 bytes. Margins 12 and 3072 give "0012 3072"; a negative margin shows
// as "0000".
void CEngine::GetInputMargins(char* out) {
    std::snprintf(out, 10, "%04d %04d", four_digits(settings_block.in_left()),
                  four_digits(settings_block.in_right()));
}
void CEngine::GetOutputMargins(char* out) {
    std::snprintf(out, 10, "%04d %04d", four_digits(settings_block.out_left()),
                  four_digits(settings_block.out_right()));
}
// Reads "left right": the left margin from the start of the text and the right one from the last
// blank on, which atoi skips. "10 70" sets 10 and 70; a null text or one with no blank returns 0
// and changes nothing. Values are narrowed to 16 bits.
short CEngine::SetInputMargins(const char* text) {
    const char* blank = text ? std::strrchr(text, ' ') : nullptr;
    if (!blank) return 0;
    settings_block.set_in_left(static_cast<int16_t>(std::atoi(text)));
    settings_block.set_in_right(static_cast<int16_t>(std::atoi(blank)));
    return 1;
}
short CEngine::SetOutputMargins(const char* text) {
    const char* blank = text ? std::strrchr(text, ' ') : nullptr;
    if (!blank) return 0;
    settings_block.set_out_left(static_cast<int16_t>(std::atoi(text)));
    settings_block.set_out_right(static_cast<int16_t>(std::atoi(blank)));
    return 1;
}

namespace {
// Mode numbers 1 to 6 have their own names; 0 and any number outside that range are reported as
// "oem".
const char* code_name(int mode) {
    switch (mode) {
        case 1:
            return "ansi";
        case 2:
            return "mac";
        case 3:
            return "koi8";
        case 4:
            return "iso";
        case 5:
            return "qwerty";
        case 6:
            return "html";
        default:
            return "oem";
    }
}
// -1: a letter that names no mode.
int code_by_letter(const char* name) {
    // Only the first character counts, and only in lower case, so "koi8" and "k" both give 3 while
    // "KOI8" gives -1.
    if (!name) return -1;
    switch (name[0]) {
        case 'a':
            return 1;
        case 'm':
            return 2;
        case 'k':
            return 3;
        case 'i':
            return 4;
        case 'q':
            return 5;
        case 'h':
            return 6;
        case 'o':
            return 0;
        default:
            return -1;
    }
}
}  // namespace

const char* CEngine::GetInputCodeName() const {
    return code_name(settings_block.input_code_mode());
}
const char* CEngine::GetOutputCodeName() const {
    return code_name(settings_block.output_code_mode());
}
// A name whose letter names no mode leaves the current mode unchanged.
void CEngine::SetInputCodeByLetter(const char* name) {
    const int m = code_by_letter(name);
    if (m >= 0) settings_block.set_input_code_mode(static_cast<int16_t>(m));
}
void CEngine::SetOutputCodeByLetter(const char* name) {
    const int m = code_by_letter(name);
    if (m >= 0) settings_block.set_output_code_mode(static_cast<int16_t>(m));
}

// ---- languages and direction ----

short CEngine::IsRuLanguage(const char* code) {
    // A null code tests the current direction instead.
    return fw_locl_is_ru_language(code ? code : settings_block.direction());
}
short CEngine::IsEnLanguage(const char* code) {
    return fw_locl_is_en_language(code ? code : settings_block.direction());
}
short CEngine::IsDeLanguage(const char* code) {
    return fw_locl_is_de_language(code ? code : settings_block.direction());
}

namespace {
// The language test on one half of a direction (half: 0 source, 2 target).
short direction_half_test(const char* direction, const char* name, size_t half) {
    // Returns nonzero when name equals the whole direction in any case, with the direction's first
    // byte as the value (for "DEEN" and "deen", 'D'); otherwise only RU, EN and DE are tested,
    // against the two characters at offset half. With direction "DEEN", half 2 and "en" the result
    // is 1; any other name gives 0.
    if (!name || !*name) return 0;
    if (iequal(direction, name)) return static_cast<unsigned char>(direction[0]);
    // A one-letter name is never a match for the target half.
    if (half == 2 && std::strlen(name) < 2) return 0;
    if (iequal(name, "RU") || iequal(name, "EN") || iequal(name, "DE")) {
        if (std::strlen(direction) < half + 2) return 0;
        return iequal_n(direction + half, name, 2) ? 1 : 0;
    }
    return 0;
}
}  // namespace

short CEngine::IsSourceLanguage(const char* name) {
    return direction_half_test(settings_block.direction(), name, 0);
}
short CEngine::IsTargetLanguage(const char* name) {
    return direction_half_test(settings_block.direction(), name, 2);
}
short CEngine::IsActiveSourceLanguage(const char* name) {
    return direction_half_test(settings_block.active_direction(), name, 0);
}

// With out (3 bytes or more), writes the first two characters of the direction into it and returns
// it; a shorter direction gives a shorter text. Without out, the direction is passed to
// fw_locl_language.
const char* CEngine::GetSourceLanguage(char* out) {
    const char* d = settings_block.direction();
    if (out) {
        out[0] = d[0];
        out[1] = d[0] ? d[1] : '\0';
        out[2] = '\0';
        return out;
    }
    return fw_locl_language(d);
}

const char* CEngine::GetTargetLanguage(char* out) {
    const char* d = settings_block.direction();
    // A direction shorter than two characters has no target half and is taken as empty.
    const char* t = std::strlen(d) >= 2 ? d + 2 : "";
    if (out) {
        out[0] = t[0];
        out[1] = t[0] ? t[1] : '\0';
        out[2] = '\0';
        return out;
    }
    return fw_locl_language(t);
}

// out, when given, must hold the whole direction; the returned pointer is into the settings block
// either way.
char* CEngine::GetDirection(char* out) {
    if (out) std::strcpy(out, settings_block.direction());
    return settings_block.direction();
}
char* CEngine::GetDirectionCopy(char* out) {
    if (out) std::strcpy(out, settings_block.direction_copy());
    return settings_block.direction_copy();
}
char* CEngine::GetActiveDirection(char* out) {
    if (out) std::strcpy(out, settings_block.active_direction());
    return settings_block.active_direction();
}

namespace {
// Copies at most four characters into a five-byte field, zero-padded, so "DEENX" is stored as
// "DEEN" and the field always ends with a NUL.
void put_four(EngineSettings& s, size_t off, const char* text) {
    char four[5] = {0, 0, 0, 0, 0};
    std::strncpy(four, text, 4);
    s.put_text(off, 5, four);
}
}  // namespace

// A null text returns 0 and changes nothing. Otherwise the direction and its copy both take the
// first four characters, the active direction is set from the full text, and 1 is returned.
short CEngine::SetDirection(const char* text) {
    if (!text) return 0;
    put_four(settings_block, EngineSettings::off_direction, text);
    settings_block.set_active_direction(text);
    put_four(settings_block, EngineSettings::off_direction_copy, text);
    settings_block.set_active_direction(text);
    return 1;
}
// Sets the copy and the active direction and leaves the direction itself unchanged.
short CEngine::SetDirectionCopy(const char* text) {
    if (!text) return 0;
    put_four(settings_block, EngineSettings::off_direction_copy, text);
    settings_block.set_active_direction(text);
    return 1;
}
short CEngine::SetActiveDirection(const char* text) {
    if (!text) return 0;
    settings_block.set_active_direction(text);
    return 1;
}
void CEngine::SetDirectionText(const char* text) { settings_block.set_direction(text); }
// Overwrites characters 2 and 3 of the direction in place; a shorter text is padded with NULs, so
// "DEEN" with "R" becomes "DER" and a null text cuts it to "DE". A direction under two characters
// is left as it is.
void CEngine::SetTargetText(const char* text) {
    char* d = settings_block.direction();
    if (std::strlen(d) < 2) return;
    std::strncpy(d + 2, text ? text : "", 2);
    d[4] = '\0';
}

// Changes the active direction only when the word and the active source disagree about being
// Russian. It is then set to the inverted first four characters of the direction, not of the
// active direction, so repeated switches give the same result. Returns 1 on a switch, 0 otherwise.
short CEngine::SwitchActiveForWord(const char* word) {
    const bool word_ru = fw_word_is_rus_language(word, settings_block.active_direction()) > 0;
    const bool source_ru = IsActiveSourceLanguage("RU") != 0;
    if (word_ru == source_ru) return 0;
    char d[5];
    std::strncpy(d, settings_block.direction(), 4);
    d[4] = '\0';
    InvertLanguages(d);
    settings_block.set_active_direction(d);
    return 1;
}

// Sets the direction copy from the word: "RU" when both the word and the active source are
// Russian, the first two characters of the inverted direction when they differ. When neither is
// Russian nothing changes and 0 is returned.
short CEngine::SwitchCopyForWord(const char* word) {
    const bool word_ru = fw_word_is_rus_language(word, settings_block.direction()) > 0;
    const bool source_ru = IsActiveSourceLanguage("RU") != 0;
    if (source_ru && word_ru) {
        settings_block.set_direction_copy("RU");
        return 1;
    }
    if (source_ru != word_ru) {
        char d[5];
        std::strncpy(d, settings_block.direction(), 4);
        d[4] = '\0';
        InvertLanguages(d);
        d[2] = '\0';
        settings_block.set_direction_copy(d);
        return 1;
    }
    return 0;
}
