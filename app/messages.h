// The user texts of the program: message tables in English and Russian,
// the banners, the prompt and the "Press any key..." pair.
//
// Russian texts are bytes of code page 866, except the Russian halves of
// common_messages and the Russian subject name, which are code page 1251.
// Every use chooses the language itself: messages_russian for the banner,
// the dictionary message and the statistics; help_russian for
// "Press any key..."; "No memory", "Bad argument" and
// "Error %d opening file %s" are always English.
#pragma once

constexpr int kUiMessageCount = 13;
constexpr int kRunMessageCountEn = 13;
constexpr int kRunMessageCountRu = 12;

// Indices of the user-interface tables.
enum UiMessage {
    kUiFileExists = 0,
    kUiNotGerman = 1,
    kUiGerman = 2,
    kUiTranslationTo = 3,
    kUiTranslationFrom = 4,
    kUiSeemsAnsi = 5,
    kUiSeemsOem = 6,
    kUiAnsiName = 7,
    kUiOemName = 8,
    kUiErrorOpening = 9,
    kUiFileNotOpen = 10,
    kUiBadArgument = 11,
    kUiBanner = 12,
};

// Indices of the run-message tables.
enum RunMessage {
    kRunMultipleMeanings = 0,
    kRunDictionaryLoaded = 1,
    kRunDictionaryNotLoaded = 2,
    kRunLines = 3,
    kRunChars = 4,
    kRunWords = 5,
    kRunFound = 6,
    kRunTime = 7,
    kRunWordsPerMin = 8,
    kRunCharge = 9,
    kRunBadHexDigit = 10,
    kRunBadDecimalDigit = 11,
    kRunBelkoDic = 12,  // English only
};

// Entry 12 of each table is the banner; the English one differs between
// the two programs, so both entries are set before main runs.
extern const char* ui_messages_en[kUiMessageCount];
extern const char* ui_messages_ru[kUiMessageCount];
extern const char* const run_messages_en[kRunMessageCountEn];
extern const char* const run_messages_ru[kRunMessageCountRu];

// {Russian, English}.
extern const char* const press_key_messages[2];

// Pairs {English, Russian (code page 1251)}: "Message", "No memory",
// "Error %d in file %s".
extern const char* const common_messages[6];

// Run message `index` in the chosen language (English for the entries the
// Russian table lacks).
const char* run_message(int index, bool russian);
const char* ui_message(int index, bool russian);
const char* press_key_message(bool russian_help);

// The English banner of the program named by the program variant.
const char* english_banner();

// The prompt: eight blanks, "TORMAZIK - " and a line of our own, a line
// end, and the request to type a sentence.  A project file may replace it.
constexpr int kPromptSize = 256;
extern char prompt_text[kPromptSize];

// The Russian subject name "Common" (code page 1251).
extern const char subject_ru_text[];

// "Error %d writing file %s": a write or close of the run's output failed.
inline constexpr const char* kWriteErrorMessage = "Error %d writing file %s";

// Prints a file message made of `format` ("Error %d opening file %s" or the
// write message) with the error number and the name, followed by the
// system's reason and a line end, on the error stream:
// "Error 2 opening file x: No such file or directory".
void report_file_error(const char* format, int error_number, const char* name);
