/*
 * Builds the layout table from settings_fields.def and copies the whole record to or from a
 * project body, zeroing each Pointer slot on every copy so no pointer value is written out or
 * taken in.
 */
#include "app/settings.h"

// One row for each FW_SETTING line, in the .def file's order, with the field's name as text.
const SettingsField settings_fields[] = {
#define FW_SETTING(name, offset, size, kind) {#name, (offset), (size), SettingKind::kind},
#include "app/settings_fields.def"
#undef FW_SETTING
};

const size_t settings_field_count = sizeof(settings_fields) / sizeof(settings_fields[0]);

void EngineSettings::write_to(uint8_t* out) const {
    std::memcpy(out, b_, kSize);
    for (size_t i = 0; i < settings_field_count; ++i)
        if (settings_fields[i].kind == SettingKind::Pointer)
            std::memset(out + settings_fields[i].offset, 0, settings_fields[i].size);
}

void EngineSettings::read_from(const uint8_t* in) {
    std::memcpy(b_, in, kSize);
    for (size_t i = 0; i < settings_field_count; ++i)
        if (settings_fields[i].kind == SettingKind::Pointer)
            std::memset(b_ + settings_fields[i].offset, 0, settings_fields[i].size);
}
