// The settings record: its layout against the table it is generated from,
// the defaults, and the accessors that do more than a store.
#include "app/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <sstream>
#include <string>

#include "tests/app/app_fixture.h"

namespace {

using apptest::EngineFixture;
using apptest::field_value;

// Walks the generated table in order and requires each row to start exactly where the previous one
// ended. A row with a wrong size therefore shifts every later offset, and the failure names the
// first row that no longer lines up. After the loop, pos is the sum of all sizes. It must equal
// kSize, 6271 bytes, so the last field ends at the record's end. The table must also hold exactly
// 155 rows, four of them pointers.
TEST(SettingsLayout, TableHasEveryRowAndCoversTheRecordWithoutGaps) {
    ASSERT_EQ(settings_field_count, 155u);
    size_t pos = 0;
    int pointers = 0;
    for (size_t i = 0; i < settings_field_count; ++i) {
        EXPECT_EQ(settings_fields[i].offset, pos) << settings_fields[i].name;
        pos += settings_fields[i].size;
        if (settings_fields[i].kind == SettingKind::Pointer) ++pointers;
    }
    EXPECT_EQ(pos, EngineSettings::kSize);
    EXPECT_EQ(EngineSettings::kSize, 6271u);
    EXPECT_EQ(pointers, 4);

    struct Row {
        const char* name;
        size_t offset, size;
        SettingKind kind;
    };
    // Pins these fields to offsets, sizes and kinds written out here rather than taken from the
    // table. A table that still adds up but has moved or retyped one of them fails below.
    const Row spot[] = {
        {"direction", 166, 5, SettingKind::Text},
        {"mode_letter", 190, 2, SettingKind::Short},
        {"extra_buffer1", 246, 4, SettingKind::Pointer},
        {"input_kind", 1850, 1, SettingKind::Char},
        {"output_open_mode", 4717, 1, SettingKind::Char},
        {"beep", 4718, 2, SettingKind::Short},
        {"separator", 4796, 16, SettingKind::Text},
        {"subject_lists", 4838, 576, SettingKind::Bytes},
        {"finish_value", 5570, 8, SettingKind::Double},
        {"price_per_word", 5644, 4, SettingKind::Float},
        {"price_text", 5648, 80, SettingKind::Text},
        {"reserved_5741", 5741, 2, SettingKind::Short},
        {"third_path", 6011, 260, SettingKind::Text},
    };
    // Each spot name is searched for through the whole table. found stays false only when no row
    // carries that name, as after a rename or removal.
    for (const Row& r : spot) {
        bool found = false;
        for (size_t i = 0; i < settings_field_count; ++i) {
            if (std::strcmp(settings_fields[i].name, r.name) != 0) continue;
            found = true;
            EXPECT_EQ(settings_fields[i].offset, r.offset) << r.name;
            EXPECT_EQ(settings_fields[i].size, r.size) << r.name;
            EXPECT_EQ(settings_fields[i].kind, r.kind) << r.name;
        }
        EXPECT_TRUE(found) << r.name;
    }
}

// Every accessor writes its own bytes, little-endian, at the field's
// offset, and nothing else; the serialised record shows them there.
class FieldBytes {
  public:
    // Starts from a cleared record, so every byte is zero. serialised_field depends on that to
    // spot any byte an accessor wrote outside its field.
    FieldBytes() { s.clear(); }
    // Only bytes [offset, offset+size) may be non-zero; returns them.
    std::string serialised_field(size_t offset, size_t size, const char* name) {
        // Serialises the whole record and fails for every non-zero byte outside [offset,
        // offset+size). It then returns just the field's own size bytes for the caller to compare.
        uint8_t out[EngineSettings::kSize];
        s.write_to(out);
        for (size_t i = 0; i < EngineSettings::kSize; ++i)
            if (out[i] != 0 && (i < offset || i >= offset + size))
                ADD_FAILURE() << name << " wrote byte " << i << " outside its field";
        return std::string(reinterpret_cast<const char*>(out + offset), size);
    }
    EngineSettings s;
};

// settings_fields.def holds one FW_SETTING(name, offset, size, kind) per field. Defining
// FW_SETTING as CHECK_##kind expands one block per field, with the check chosen by its kind. Every
// field in the table is checked without being listed here, and a new row is checked as soon as it
// is added.
TEST(SettingsLayout, EveryAccessorWritesItsBytesAtItsOffset){
// 0x8112 has its top bit set, so as int16_t it is negative. Written low byte first, it must appear
// as 0x12 then 0x81. The getter must give back the same negative value, so a swapped order or a
// lost sign fails.
#define CHECK_Short(name, offset, size)                                                          \
    {                                                                                            \
        FieldBytes f;                                                                            \
        f.s.set_##name(static_cast<int16_t>(0x8112));                                            \
        EXPECT_EQ(f.serialised_field(offset, size, #name), std::string("\x12\x81", 2)) << #name; \
        EXPECT_EQ(f.s.name(), static_cast<int16_t>(0x8112)) << #name;                            \
    }
// 0x81234567 has four different bytes, so any misordering shows: low byte first they read 67 45 23
// 81. The set top bit also checks that the getter returns the negative int32_t intact.
#define CHECK_Int(name, offset, size)                                                          \
    {                                                                                          \
        FieldBytes f;                                                                          \
        f.s.set_##name(static_cast<int32_t>(0x81234567u));                                     \
        EXPECT_EQ(f.serialised_field(offset, size, #name), std::string("\x67\x45\x23\x81", 4)) \
            << #name;                                                                          \
        EXPECT_EQ(f.s.name(), static_cast<int32_t>(0x81234567u)) << #name;                     \
    }
// The IEEE single bits of 1.5f are 0x3FC00000, which low byte first are 00 00 C0 3F.
#define CHECK_Float(name, offset, size)                                                        \
    {                                                                                          \
        FieldBytes f;                                                                          \
        f.s.set_##name(1.5f);                                                                  \
        EXPECT_EQ(f.serialised_field(offset, size, #name), std::string("\x00\x00\xC0\x3F", 4)) \
            << #name;                                                                          \
        EXPECT_EQ(f.s.name(), 1.5f) << #name;                                                  \
    }
// The IEEE double bits of -2.5 are 0xC004000000000000: low byte first, six zero bytes, then 04 and
// C0.
#define CHECK_Double(name, offset, size)                              \
    {                                                                 \
        FieldBytes f;                                                 \
        f.s.set_##name(-2.5);                                         \
        EXPECT_EQ(f.serialised_field(offset, size, #name),            \
                  std::string("\x00\x00\x00\x00\x00\x00\x04\xC0", 8)) \
            << #name;                                                 \
        EXPECT_EQ(f.s.name(), -2.5) << #name;                         \
    }
// A char field is one byte: only the stored 'Q' is compared, with no getter round trip.
#define CHECK_Char(name, offset, size)                                                 \
    {                                                                                  \
        FieldBytes f;                                                                  \
        f.s.set_##name('Q');                                                           \
        EXPECT_EQ(f.serialised_field(offset, size, #name), std::string("Q")) << #name; \
    }
// A text longer than the field is cut so that its terminator stays
// inside the field.
#define CHECK_Text(name, offset, size)                                                \
    {                                                                                 \
        FieldBytes f;                                                                 \
        const std::string longer((size) + 10, 'x');                                   \
        f.s.set_##name(longer.c_str());                                               \
        const std::string bytes = f.serialised_field(offset, size, #name);            \
        EXPECT_EQ(bytes, std::string((size)-1, 'x') + std::string(1, '\0')) << #name; \
        EXPECT_EQ(std::strlen(f.s.name()), static_cast<size_t>((size)-1)) << #name;   \
    }
// A bytes field has no setter; name() hands out a writable pointer into the record. Marking its
// first and last byte, and finding them at both ends of the serialised field, shows the pointer
// starts at the offset and spans exactly size bytes.
#define CHECK_Bytes(name, offset, size)                                    \
    {                                                                      \
        FieldBytes f;                                                      \
        f.s.name()[0] = 'a';                                               \
        f.s.name()[(size)-1] = 'z';                                        \
        const std::string bytes = f.serialised_field(offset, size, #name); \
        EXPECT_EQ(bytes.front(), 'a') << #name;                            \
        EXPECT_EQ(bytes.back(), 'z') << #name;                             \
    }
// Pointer fields expand to nothing here. Their slots are always serialised as zero, which the next
// test checks instead.
#define CHECK_Pointer(name, offset, size)
// Defined only around this include and undefined straight after, so the .def file's rows expand to
// these checks in this test alone.
#define FW_SETTING(name, offset, size, kind) CHECK_##kind(name, offset, size)
#include "app/settings_fields.def"
#undef FW_SETTING
}

// Pointer slots can hold a non-zero value in memory. write_to still emits zero for them, and
// read_from ignores whatever the incoming bytes hold there.
TEST(SettingsLayout, PointerSlotsAreWrittenAsZeroAndIgnoredOnRead) {
    const size_t slots[] = {EngineSettings::off_extra_buffer1, EngineSettings::off_extra_buffer2,
                            EngineSettings::off_input_name_ptr,
                            EngineSettings::off_output_name_ptr};
    EngineSettings s;
    s.clear();
    // put_int stores straight into each slot, giving write_to a non-zero value to drop.
    for (size_t off : slots) s.put_int(off, 0x7F00AA55);
    s.set_out_right(99);
    uint8_t body[EngineSettings::kSize];
    s.write_to(body);
    for (size_t off : slots)
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(body[off + i], 0) << off;

    // Only the first byte of each incoming slot is 0x11, yet each slot must read back as 0. beep
    // arriving as 7 shows that read_from still copies the ordinary fields.
    uint8_t incoming[EngineSettings::kSize] = {};
    for (size_t off : slots) incoming[off] = 0x11;
    incoming[EngineSettings::off_beep] = 7;
    EngineSettings r;
    r.read_from(incoming);
    for (size_t off : slots) EXPECT_EQ(r.get_int(off), 0) << off;
    EXPECT_EQ(r.beep(), 7);
}

using SettingsDefaults = EngineFixture;

// Values are compared as field_value renders them: numbers in decimal and texts as stored. The
// rows after the inner comment guard the fields that must stay zero after defaults.
TEST_F(SettingsDefaults, ClearedRecordGetsEveryDefault) {
    const struct {
        const char* field;
        std::string value;
    } expected[] = {
        {"direction", "DEEN"},
        {"active_direction", "DEEN"},
        {"direction_copy", "DEEN"},
        {"out_right", "72"},
        {"in_right", "3072"},
        {"line_length", "3073"},
        {"max_lines", "20"},
        {"class_filter_on", "1"},
        {"class_filter", "VN"},
        {"save_classes", "all"},
        {"no_translate_open", "{~"},
        {"no_translate_close", "~}"},
        {"alt_open", "{"},
        {"alt_close", "}"},
        {"price_text", ".10"},
        {"price_per_word", "0.1"},
        {"stat_counts", "1"},
        {"stat_found", "1"},
        {"stat_percent", "1"},
        {"stat_speed", "1"},
        {"stat_time", "1"},
        {"stat_charge", "1"},
        {"separator", "      "},
        {"separator_width", "0"},
        {"input_start", "-1"},
        {"input_end", "-1"},
        {"input_kind", "F"},
        {"input_name", "*.*"},
        {"output_name", "*.*"},
        {"output_open_mode", "A"},
        {"project_save_mode", "1"},
        {"beep", "1"},
        {"opt_M", "1"},
        {"opt_AR", "1"},
        {"semantic_labels", "1"},
        {"show_header", "1"},
        {"use_subjects", "1"},
        {"reserved_4752", "1"},
        {"reserved_4774", "1"},
        {"reserved_5741", "1"},
        {"reserved_5749", "1"},
        {"prefix_list_name", "prefdeen.pre"},
        {"stop_words_name", "words.not"},
        {"changes_name", "changes.cha"},
        {"unknown_log_name", "unkndeen.unw"},
        {"unknown_log2_name", "unknen.ung"},
        {"spell_list_name", "spell_de.cha"},
        {"start_time", "1700000000"},
        {"last_time", "1700000000"},
        // Fields without a default keep the zero of the cleared record.
        {"opt_L", "0"},
        {"save_new_words", "0"},
        {"opt_at", "0"},
        {"input_code_mode", "0"},
        {"messages_russian", "0"},
        {"dictionary_path", ""},
    };
    for (const auto& e : expected)
        EXPECT_EQ(field_value(engine.settings_block, e.field), e.value) << e.field;
    // The engine's cached pointers must be the very addresses the block's accessors return, so
    // they see every later change to the block.
    EXPECT_EQ(engine.input_name_ptr, engine.settings_block.input_name());
    EXPECT_EQ(engine.stop_words_name, engine.settings_block.stop_words_name());
    EXPECT_EQ(engine.subject_list2, engine.settings_block.subject_list(2));
}

// A project saved before a field existed holds 0 there, and loading it
// sets the field to 0 whatever its default (app/README.md, "Adding an
// option", step 5).  So only the fields that project files have carried
// since they were first written may default to anything but 0: these.  A
// new field belongs in no list here: give it a meaning whose default is 0.
TEST_F(SettingsDefaults, OnlyFieldsOlderThanEveryProjectDefaultToNonZero) {
    // The only fields allowed a non-zero default. The names are split on whitespace into a set, so
    // the layout of the raw string does not matter.
    std::set<std::string> carried_by_every_project;
    std::istringstream names(R"(
        direction direction_copy prefix_list_name stop_words_name input_kind input_name
        output_name unknown_log_name unknown_log2_name changes_name project_save_mode
        output_open_mode beep opt_M opt_AR semantic_labels out_right reserved_4752 in_right
        reserved_4774 show_header max_lines line_length separator input_start input_end
        use_subjects class_filter_on class_filter save_classes no_translate_open
        no_translate_close alt_open alt_close stat_counts stat_found stat_percent stat_speed
        stat_time stat_charge price_per_word price_text active_direction reserved_5741
        reserved_5745 reserved_5747 reserved_5749 spell_list_name)");
    for (std::string name; names >> name;) carried_by_every_project.insert(name);
    // Clearing first means any non-zero byte left afterwards was put there by SetDefaultSettings.
    engine.ClearSettings();
    engine.SetDefaultSettings();
    const uint8_t* b = engine.settings_block.data();
    for (size_t i = 0; i < settings_field_count; ++i) {
        const SettingsField& f = settings_fields[i];
        // The run's counters and times: a project never sets them.
        if (EngineSettings::is_run_counter(f.offset)) continue;
        // An all-zero field passes whatever its name; only a field that defaults to non-zero must
        // be in the set.
        if (std::all_of(b + f.offset, b + f.offset + f.size, [](uint8_t c) { return c == 0; }))
            continue;
        EXPECT_EQ(carried_by_every_project.count(f.name), 1u)
            << f.name << " defaults to " << field_value(engine.settings_block, f.name)
            << ", but every project saved before it existed sets it to 0 (app/README.md, "
               "\"Adding an option\", step 5)";
    }
}

// An accepted width returns 1 and rebuilds the separator as that many blanks, for example 4 gives
// "    ". The rejected widths 2, 16 and -1 return 0 and leave both width and text as they were.
// Width 0 is accepted and gives an empty separator.
TEST_F(SettingsDefaults, SeparatorWidthTakesOnlyZeroAndThreeToFifteen) {
    EXPECT_EQ(engine.SetSeparatorWidth(4), 1);
    EXPECT_STREQ(engine.GetSeparator(), "    ");
    for (short bad : {2, 16, -1}) {
        EXPECT_EQ(engine.SetSeparatorWidth(bad), 0) << bad;
        EXPECT_EQ(engine.GetSeparatorWidth(), 4) << bad;
        EXPECT_STREQ(engine.GetSeparator(), "    ") << bad;
    }
    EXPECT_EQ(engine.SetSeparatorWidth(15), 1);
    EXPECT_EQ(std::strlen(engine.GetSeparator()), 15u);
    EXPECT_EQ(engine.SetSeparatorWidth(0), 1);
    EXPECT_STREQ(engine.GetSeparator(), "");
}

// "Mac" leaves the input page at 0, while "mac" gives page 2 and is stored as the name. Setting
// output page 9 directly leaves the name at "oem", so the stored name and page can differ.
TEST_F(SettingsDefaults, CodeModesByLetterAndName) {
    engine.SetInputCodeByLetter("Mac");
    EXPECT_EQ(engine.GetInputCodePage(), 0);
    engine.SetInputCodeByLetter("mac");
    EXPECT_EQ(engine.GetInputCodePage(), 2);
    EXPECT_STREQ(engine.GetInputCodeName(), "mac");
    engine.SetOutputCodeByLetter("html");
    EXPECT_EQ(engine.GetOutputCodePage(), 6);
    engine.SetOutputCodeByLetter("oem");
    EXPECT_EQ(engine.GetOutputCodePage(), 0);
    EXPECT_STREQ(engine.GetOutputCodeName(), "oem");
    engine.SetOutputCodePage(9);
    EXPECT_STREQ(engine.GetOutputCodeName(), "oem");
}

// With the default direction DEEN, the four-letter "deen" makes both tests return 'D'. A
// two-letter name returns 1 only for the side it occupies: "de" source and "EN" target, the latter
// in upper case. Other languages, empty, null and one-letter names give 0.
TEST_F(SettingsDefaults, SourceAndTargetLanguageTests) {
    const struct {
        const char* name;
        short source, target;
    } cases[] = {
        {"deen", 'D', 'D'}, {"de", 1, 0}, {"EN", 0, 1},    {"RU", 0, 0},
        {"xx", 0, 0},       {"", 0, 0},   {nullptr, 0, 0}, {"e", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine.IsSourceLanguage(c.name), c.source) << (c.name ? c.name : "null");
        EXPECT_EQ(engine.IsTargetLanguage(c.name), c.target) << (c.name ? c.name : "null");
    }
    // out has room for two letters and a terminator. Passing null also yields the letters, here
    // the target "EN".
    char out[3];
    EXPECT_STREQ(engine.GetSourceLanguage(out), "DE");
    EXPECT_STREQ(engine.GetTargetLanguage(nullptr), "EN");
    // SetDirection also rewrites the direction copy and the active direction, as both getters
    // show. A null direction is refused with 0.
    EXPECT_EQ(engine.SetDirection("ENRU"), 1);
    EXPECT_STREQ(engine.GetDirectionCopy(nullptr), "ENRU");
    EXPECT_STREQ(engine.GetActiveDirection(nullptr), "ENRU");
    EXPECT_EQ(engine.SetDirection(nullptr), 0);
}

// A Latin word leaves the active direction alone and returns 0. The Russian word reverses it, DEEN
// to ENDE, and returns 1, while the main direction stays DEEN.
TEST_F(SettingsDefaults, ARussianWordTurnsTheActiveDirection) {
    const char russian[] = "\xA4\xAE\xAC";  // a Russian word in code page 866
    EXPECT_EQ(engine.SwitchActiveForWord("Haus"), 0);
    EXPECT_STREQ(engine.GetActiveDirection(nullptr), "DEEN");
    EXPECT_EQ(engine.SwitchActiveForWord(russian), 1);
    EXPECT_STREQ(engine.GetActiveDirection(nullptr), "ENDE");
    EXPECT_STREQ(engine.GetDirection(nullptr), "DEEN");

    // SwitchCopyForWord leaves only two letters in the copy. With active DEEN the Russian word
    // gives "EN", and with active RUEN it gives "RU".
    engine.SetActiveDirection("DEEN");
    EXPECT_EQ(engine.SwitchCopyForWord("Haus"), 0);
    EXPECT_STREQ(engine.GetDirectionCopy(nullptr), "DEEN");
    EXPECT_EQ(engine.SwitchCopyForWord(russian), 1);
    EXPECT_STREQ(engine.GetDirectionCopy(nullptr), "EN");
    engine.SetActiveDirection("RUEN");
    EXPECT_EQ(engine.SwitchCopyForWord(russian), 1);
    EXPECT_STREQ(engine.GetDirectionCopy(nullptr), "RU");

    // SetTargetText replaces only the last two letters: DEEN becomes DERU. After
    // SetDirectionText("ENDE"), EN counts as the source.
    engine.SetTargetText("RU");
    EXPECT_STREQ(engine.GetDirection(nullptr), "DERU");
    engine.SetDirectionText("ENDE");
    EXPECT_EQ(engine.IsSourceLanguage("EN"), 1);
}

// SetPriceText also parses the text into price_per_word, so "1.25" gives 1.25f.
TEST_F(SettingsDefaults, SettersWithMoreThanAStore) {
    engine.SetPriceText("1.25");
    EXPECT_STREQ(engine.GetPriceText(), "1.25");
    EXPECT_FLOAT_EQ(engine.settings_block.price_per_word(), 1.25f);

    // An empty class list or "ALL" is stored as "all"; any other list is kept as given.
    engine.SetSaveClasses("");
    EXPECT_STREQ(engine.GetSaveClasses(), "all");
    engine.SetSaveClasses("ALL");
    EXPECT_STREQ(engine.GetSaveClasses(), "all");
    engine.SetSaveClasses("NV");
    EXPECT_STREQ(engine.GetSaveClasses(), "NV");

    // SetOptWO sets the saved value too.
    engine.SetOptWO(1);
    EXPECT_EQ(engine.GetOptWO(), 1);
    EXPECT_EQ(engine.GetSavedWO(), 1);

    // A trailing '/' is appended only when missing, so both forms give the same directory.
    engine.SetLibDir("/data/dicts");
    EXPECT_STREQ(engine.GetLibDir(), "/data/dicts/");
    engine.SetLibDir("/data/dicts/");
    EXPECT_STREQ(engine.GetLibDir(), "/data/dicts/");
    // A directory as long as the field keeps room for its separator.
    const std::string longest(300, 'd');
    // At 300 characters the text is longer than the field. The result is cut to size_tmp_dir - 2
    // characters followed by '/', which leaves size_tmp_dir - 1 characters plus the terminator.
    engine.SetTmpDir(longest.c_str());
    EXPECT_EQ(std::strlen(engine.GetTmpDir()), EngineSettings::size_tmp_dir - 1);
    EXPECT_EQ(engine.GetTmpDir()[EngineSettings::size_tmp_dir - 2], '/');

    // A null input name falls back to the "*.*" default.
    engine.SetInputName(nullptr);
    EXPECT_STREQ(engine.GetInputName(), "*.*");

    // Two margins are formatted as zero-padded four-digit numbers with a blank between them: nine
    // characters plus the terminator fill all ten bytes.
    char margins[10];
    EXPECT_EQ(engine.SetOutputMargins("5 80"), 1);
    engine.GetOutputMargins(margins);
    EXPECT_STREQ(margins, "0005 0080");
    // A single number is refused with 0; the margins need two.
    EXPECT_EQ(engine.SetInputMargins("12"), 0);
}

}  // namespace
