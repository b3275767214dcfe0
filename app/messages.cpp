/*
 * Defines the message tables from the macro lists of message_tables.inc and looks texts up by
 * index and language. A namespace-scope object's constructor fills the banner entry of both
 * tables; ui_message still asks english_banner directly for the banner, so it does not depend on
 * when that runs. Lookups out of range give an empty text.
 */
#include "app/messages.h"

#include <cstdio>
#include <cstring>

#include "app/message_tables.inc"
#include "app/program_variant.h"

namespace {

const char kBannerRu[] = FW_BANNER_RU_LINE1 "\n English text analyser for Linux.\n";

}  // namespace

const char* ui_messages_en[kUiMessageCount] = {FW_UI_MESSAGES_EN};

const char* ui_messages_ru[kUiMessageCount] = {FW_UI_MESSAGES_RU};

const char* const run_messages_en[kRunMessageCountEn] = {FW_RUN_MESSAGES_EN};
const char* const run_messages_ru[kRunMessageCountRu] = {FW_RUN_MESSAGES_RU};
const char* const press_key_messages[2] = {FW_PRESS_KEY_RU, FW_PRESS_KEY_EN};
const char* const common_messages[6] = {FW_COMMON_MESSAGES};

const char subject_ru_text[] = FW_SUBJECT_RU;

// Short enough (81 characters) to be kept whole by a project header.
char prompt_text[kPromptSize] = "        " FW_PROMPT_LEAD "\n" FW_PROMPT_LAST;

const char* english_banner() {
    const char* banner = program_variant().english_banner;
    // A program variant with no English banner gives an empty text.
    return banner != nullptr ? banner : "";
}

namespace {
// The English banner belongs to the program that links this library, which
// only the program variant knows.
struct BannerSetter {
    BannerSetter() {
        ui_messages_en[kUiBanner] = english_banner();
        ui_messages_ru[kUiBanner] = kBannerRu;
    }
} banner_setter;
}  // namespace

const char* run_message(int index, bool russian) {
    if (index < 0 || index >= kRunMessageCountEn) return "";
    // The Russian table is one entry shorter, so index 12 always falls back to English.
    if (russian && index < kRunMessageCountRu) return run_messages_ru[index];
    return run_messages_en[index];
}

const char* ui_message(int index, bool russian) {
    if (index < 0 || index >= kUiMessageCount) return "";
    if (index == kUiBanner) return russian ? kBannerRu : english_banner();
    return russian ? ui_messages_ru[index] : ui_messages_en[index];
}

const char* press_key_message(bool russian_help) {
    return press_key_messages[russian_help ? 0 : 1];
}

// A null name prints as empty; the reason is strerror of the same number.
void report_file_error(const char* format, int error_number, const char* name) {
    std::fprintf(stderr, format, error_number, name ? name : "");
    std::fprintf(stderr, ": %s\n", std::strerror(error_number));
}
