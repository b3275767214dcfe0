// Project files: the writer's layout, write-read-write, the refusals of
// unsound files, the ranges a project is held to, moved projects, the
// prompt and stamp, and loading through the command line.
#include "app/project.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/engine.h"
#include "app/kernel.h"
#include "app/messages.h"
#include "tests/app/app_fixture.h"
#include "tests/support/scoped_env.h"
#include "text/findbuffer.h"

namespace {

using apptest::field_value;
using apptest::TempDir;

// Reads a little-endian 16-bit value at off: bytes 0x50 then 0x02 give 0x0250, the version the
// layout test expects at offset 82.
uint16_t get16(const std::string& b, size_t off) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[off]) |
                                 (static_cast<uint8_t>(b[off + 1]) << 8));
}
// Reads a little-endian 32-bit value by shifting in bytes from the highest address down. Bytes 04
// 03 02 01 at off give 0x01020304.
uint32_t get32(const std::string& b, size_t off) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[off + i]);
    return v;
}
// Stores v little-endian into two bytes that must already exist in b. It forges fields of a
// written file without changing its length.
void put16(std::string& b, size_t off, uint16_t v) {
    b[off] = static_cast<char>(v & 0xFF);
    b[off + 1] = static_cast<char>(v >> 8);
}
// Stores v low byte first into four existing bytes, the order get32 reads back.
void put32(std::string& b, size_t off, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[off + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Offsets of the written file.
constexpr size_t kBody = kProjectHeaderSize;
// Absolute file offsets of the settings block and the strings area: the body starts right after
// the header, so each body offset is shifted by kProjectHeaderSize.
constexpr size_t kSettings = kBody + kProjectBodyOffSettings;
constexpr size_t kStrings = kBody + kProjectBodyOffStrings;

// Copies the raw block, EngineSettings::kSize bytes, so a whole settings block can be compared
// byte for byte before and after a read.
std::string settings_bytes(const CEngine& e) {
    return std::string(reinterpret_cast<const char*>(e.settings_block.data()),
                       EngineSettings::kSize);
}

// The prompt and the process-wide project stamp as a test found them, put
// back however the test ends; the stamp is 0 meanwhile.
class KeptPromptAndStamp {
  public:
    // The stamp and the prompt are saved before the stamp is zeroed, so no stamp from an earlier
    // test changes how a read treats the prompt.
    KeptPromptAndStamp() : stamp_(project_stamp) {
        std::memcpy(prompt_, prompt_text, sizeof prompt_);
        project_stamp = 0;
    }
    // Restores the full prompt buffer and the stamp however the test ended, including after a
    // failed ASSERT.
    ~KeptPromptAndStamp() {
        std::memcpy(prompt_text, prompt_, sizeof prompt_);
        project_stamp = stamp_;
    }
    KeptPromptAndStamp(const KeptPromptAndStamp&) = delete;
    KeptPromptAndStamp& operator=(const KeptPromptAndStamp&) = delete;

  private:
    // Holds the whole kPromptSize buffer, not just the file's field, so prompts longer than that
    // field also come back intact.
    char prompt_[kPromptSize];
    int32_t stamp_;
};

// An engine as Init leaves it before the command line, with dictionary
// lists and a line buffer; the prompt and the process-wide stamp are put
// back afterwards.
class ProjectTest : public apptest::EngineFixture {
  protected:
    // line_buffer points into a vector the test owns, sized kLineBufferSize, so WriteProject has a
    // line to save and ReadProject a place to restore it.
    void SetUp() override {
        EngineFixture::SetUp();
        with_dictionary_lists();
        line.assign(kLineBufferSize, '\0');
        engine.line_buffer = line.data();
    }
    void TearDown() override {
        // Cleared before the base teardown so the engine no longer points into the vector while it
        // is torn down.
        engine.line_buffer = nullptr;
        EngineFixture::TearDown();
    }

    // Back to the defaults of a fresh start, with another dictionary list.
    void reset_engine() {
        apptest::set_startup_settings(engine);
        engine.dictionary_count = 0;
        // "other.dic:3" marks the list: refusal cases check it is still the first entry, which
        // shows a refused read left the list as it was.
        engine.ParseDictionaryOption("DEEN", "other.dic:3");
        engine.input_position = 0;
        std::strcpy(engine.subject_en, "Common");
        // A fresh zeroed line, so text a case wrote into the buffer earlier cannot look like a
        // restored line.
        line.assign(kLineBufferSize, '\0');
        engine.line_buffer = line.data();
    }

    // Settings that differ from the defaults in every kind of field.
    void configure() {
        // Every value lies inside the range the range test allows for its field, so a read of the
        // written file is never refused.
        EngineSettings& s = engine.settings_block;
        engine.SetDirection("ENRU");
        s.set_out_right(100);
        s.set_in_left(5);
        s.set_in_right(3000);
        s.set_line_length(1025);
        s.set_max_lines(10);
        s.set_input_code_mode(3);
        s.set_output_code_mode(6);
        engine.SetSeparatorWidth(8);
        s.set_dictionary_path("/data/main.dic");
        s.set_second_path("/data/second.dic");
        engine.SetPriceText("1.50");
        s.set_class_filter("NV");
        s.set_input_start(77);
        s.set_chars_counted(9);
        s.set_lines_read(100);
        s.set_words(50);
        s.set_elapsed_seconds(2.5);
        s.set_start_time(123456);
        // Non-zero project_state and reserved_274, so the round trip can show the reader clears
        // both.
        s.set_project_state(1);
        s.set_reserved_274(7);
        s.set_save_input(1);
        s.set_no_parse(1);
        s.set_output_open_mode('N');
        engine.subject_count = 0;
        engine.ParseNameList("physics;music", nullptr);
        engine.dictionary_count = 0;
        // The list is written as the strings-area text "\n-CENRU a.dic:1;b.dic:2", 23 bytes, which
        // several tests rebuild by hand.
        engine.ParseDictionaryOption("ENRU", "a.dic:1;b.dic:2");
        // Shows up as 1234 at body offset 4 when save_input is set.
        engine.input_position = 1234;
        std::strcpy(engine.line_buffer, "the last line");
        std::strcpy(engine.subject_en, "Physics");
    }

    // Writes the engine's project as a save does: names derived first.
    std::string write(const std::string& path, short kind = 1, int32_t stamp = 0) {
        // The project-path field and the derived names are set before writing, in the order a save
        // uses; WriteProject must return 0.
        engine.settings_block.set_project_path(path.c_str());
        engine.DeriveProjectFileNames(path.c_str());
        EXPECT_EQ(engine.WriteProject(kind, stamp, path.c_str()), 0);
        // The written file is read back by its name relative to the temp folder: the folder path
        // and its slash are cut off the front.
        return dir.read(path.substr(dir.path().size() + 1));
    }

    std::string list_entry(int i) const {
        const char* n = engine.dic_list_current[i].name;
        return n ? n : "<none>";
    }

    TempDir dir;
    std::vector<char> line;
    // Constructed with the fixture and destroyed after TearDown, so prompt and stamp come back
    // after each test.
    KeptPromptAndStamp kept;
};

TEST_F(ProjectTest, WriterPutsEveryHeaderAndBodyFieldAtItsOffset) {
    configure();
    // Non-zero values in two pointer slots show that the writer stores zeros there instead.
    engine.settings_block.put_int(EngineSettings::off_extra_buffer1, 0x11223344);
    engine.settings_block.put_int(EngineSettings::off_input_name_ptr, 0x55667788);
    std::strcpy(prompt_text, "Prompt of the test");
    // Kind 7 and stamp 0x01020304 have distinct bytes, so each must land at its own offset to
    // pass.
    const std::string b = write(dir.file("layout.pro"), 7, 0x01020304);

    // Header map: 20 bytes of signature ending in four zeros, subjects at 20 and 50, 0x1A at 80,
    // kind at 81, version at 82, stamp at 84, prompt from 88, total size at 170, checksum at 174.
    ASSERT_GE(b.size(), kStrings);
    EXPECT_EQ(b.substr(0, 20), std::string("FW Project 2.50 \0\0\0\0", 20));
    EXPECT_EQ(std::string(b.c_str() + 20), "Physics");
    EXPECT_EQ(b[80], '\x1A');
    EXPECT_EQ(b[81], 7);
    EXPECT_EQ(get16(b, 82), 0x0250);
    EXPECT_EQ(get32(b, 84), 0x01020304u);
    EXPECT_EQ(std::string(b.c_str() + 88), "Prompt of the test");
    EXPECT_EQ(get32(b, 170), b.size());
    EXPECT_EQ(get16(b, 174), ProjectHeaderChecksum(reinterpret_cast<const uint8_t*>(b.data())));

    // The body opens with the 16-bit value 0xCACE, then the strings-area length at body offset 2
    // and the input position at body offset 4.
    EXPECT_EQ(get16(b, kBody), 0xCACE);
    EXPECT_EQ(get32(b, kBody + 4), 1234u);
    EXPECT_EQ(get16(b, kSettings + EngineSettings::off_out_right), 100);
    for (size_t off : {EngineSettings::off_extra_buffer1, EngineSettings::off_extra_buffer2,
                       EngineSettings::off_input_name_ptr, EngineSettings::off_output_name_ptr})
        EXPECT_EQ(get32(b, kSettings + off), 0u) << "pointer slot at " << off;
    // A project keeps no run's counters or times.
    EXPECT_EQ(
        b.substr(kSettings + EngineSettings::off_run_counters, EngineSettings::size_run_counters),
        std::string(EngineSettings::size_run_counters, '\0'));

    // 23 bytes of list text, a terminator, the 13-byte line and its terminator: 38 bytes, the
    // length expected at body offset 2.
    const std::string strings =
        std::string("\n-CENRU a.dic:1;b.dic:2") + '\0' + "the last line" + '\0';
    EXPECT_EQ(get16(b, kBody + 2), strings.size());
    // Two zero bytes follow the strings area; with the size check below, kProjectBodyFixed equals
    // the strings offset plus those two bytes.
    EXPECT_EQ(b.substr(kStrings), strings + std::string(2, '\0'));
    EXPECT_EQ(b.size(), kProjectHeaderSize + kProjectBodyFixed + strings.size());
}

TEST_F(ProjectTest, PromptIsCutToItsFieldWhenWritten) {
    // A 200-character prompt, longer than the 82-byte field from offset 88.
    std::memset(prompt_text, 'p', 200);
    prompt_text[200] = '\0';
    const std::string b = write(dir.file("p.pro"));
    // Only 81 characters are written and byte 169, the field's last, stays zero as its terminator.
    EXPECT_EQ(std::string(b.c_str() + 88), std::string(81, 'p'));
    EXPECT_EQ(b[169], '\0');
}

// The program's own prompt fits the header's field: after a project is
// saved and read again the prompt is still whole.
TEST_F(ProjectTest, OwnPromptComesBackWhole) {
    // The prompt as the program set it, before this test changed anything.
    const std::string own = prompt_text;
    EXPECT_LE(own.size(), 81u);
    configure();
    const std::string path = dir.file("own.pro");
    write(path);
    reset_engine();
    // Overwritten so that a prompt equal to own after the read can only have come from the file.
    std::strcpy(prompt_text, "Before");
    engine.settings_block.set_project_path(path.c_str());
    ASSERT_EQ(engine.ReadProject(path.c_str()), 0);
    EXPECT_EQ(std::string(prompt_text), own);
    EXPECT_NE(own.find("\nType or paste a sentence to ask me or tell me and press Enter"),
              std::string::npos);
}

TEST_F(ProjectTest, WriteReadWriteGivesTheSameBytesAndEverySettingBack) {
    configure();
    const std::string path = dir.file("round.pro");
    const std::string first = write(path);
    const EngineSettings written = engine.settings_block;

    reset_engine();
    // 3 differs from the 100 that configure wrote, so each run counter shows whether it came from
    // the file or from the reader.
    engine.settings_block.set_lines_read(3);
    const EngineSettings reader = engine.settings_block;
    ASSERT_EQ(engine.ReadProject(path.c_str()), 0);
    EXPECT_EQ(engine.project_error, 0);
    // After a read, successful or refused, no body buffer is left in project_body.
    EXPECT_EQ(engine.project_body, nullptr);

    // Every field comes back, except what the reader clears and the run's
    // counters and times, which stay the reader's; the pointer slots stay 0.
    for (size_t i = 0; i < settings_field_count; ++i) {
        const std::string name = settings_fields[i].name;
        std::string expected = field_value(written, name);
        // The reader clears these two fields, so 0 is expected instead of the written 1 and 7.
        if (name == "project_state" || name == "reserved_274") expected = "0";
        if (EngineSettings::is_run_counter(settings_fields[i].offset))
            expected = field_value(reader, name);
        if (settings_fields[i].kind == SettingKind::Pointer)
            EXPECT_EQ(engine.settings_block.get_int(settings_fields[i].offset), 0) << name;
        else
            EXPECT_EQ(field_value(engine.settings_block, name), expected) << name;
    }
    EXPECT_EQ(engine.input_position, 1234);
    EXPECT_STREQ(engine.line_buffer, "the last line");
    EXPECT_STREQ(engine.subject_en, "Physics");
    EXPECT_STREQ(engine.language_pair, "ENRU");
    EXPECT_EQ(list_entry(0), "a.dic");
    EXPECT_EQ(engine.dic_list_current[0].priority, 1);
    EXPECT_EQ(list_entry(1), "b.dic");
    EXPECT_EQ(engine.dic_list_current[1].priority, 2);
    EXPECT_EQ(list_entry(2), "<none>");

    // Written again (the reader cleared project_state and the reserved int).
    engine.settings_block.set_project_state(1);
    engine.settings_block.set_reserved_274(7);
    EXPECT_EQ(engine.WriteProject(1, 0, path.c_str()), 0);
    // Identical bytes show that the read kept everything the writer puts into the file.
    EXPECT_EQ(dir.read("round.pro"), first);
}

TEST_F(ProjectTest, WithoutSavedInputNoLineIsWrittenOrRead) {
    configure();
    engine.settings_block.set_save_input(0);
    const std::string path = dir.file("noinput.pro");
    const std::string b = write(path);
    // With save_input off the input position is written as 0 rather than 1234.
    EXPECT_EQ(get32(b, kBody + 4), 0u);
    // The list text, then three zeros: its terminator and the two trailing bytes, with no line
    // between them.
    EXPECT_EQ(b.substr(kStrings), std::string("\n-CENRU a.dic:1;b.dic:2") + std::string(3, '\0'));
    reset_engine();
    std::strcpy(engine.line_buffer, "typed before");
    ASSERT_EQ(engine.ReadProject(path.c_str()), 0);
    // The line typed before the read survives, and the input position is the reset value 0.
    EXPECT_STREQ(engine.line_buffer, "typed before");
    EXPECT_EQ(engine.input_position, 0);
}

TEST_F(ProjectTest, EmptyDictionaryListIsAnEmptyStringsText) {
    engine.dictionary_count = 0;
    engine.ParseDictionaryOption("DEEN", "x.dic");
    // Freeing the only name leaves an empty list while the language pair stays DEEN.
    std::free(engine.dic_list_current[0].name);
    engine.dic_list_current[0].name = nullptr;
    const std::string path = dir.file("nolist.pro");
    const std::string b = write(path);
    // A strings area of one byte, only the terminator of the empty list text.
    EXPECT_EQ(get16(b, kBody + 2), 1);
    reset_engine();
    ASSERT_EQ(engine.ReadProject(path.c_str()), 0);
    // Reading an empty list leaves the reset list in place, while the language pair still comes
    // from the file.
    EXPECT_EQ(list_entry(0), "other.dic");  // an empty list sets nothing
    EXPECT_STREQ(engine.language_pair, "DEEN");
}

// A sound project, changed by each case; the result, and the settings
// untouched on refusal.
struct FileCase {
    // Label printed when the case fails.
    const char* what;
    // Edits the bytes of the sound file; setting them to "<missing>" means no file is written.
    std::function<void(std::string&)> change;
    // Code that ReadProject and project_error must both give.
    short result;
};

TEST_F(ProjectTest, UnsoundFilesAreRefusedWithTheirCode) {
    configure();
    const std::string path = dir.file("case.pro");
    const std::string sound = write(path);
    // 23 bytes; the length field is forged relative to it: 23 cuts off the list's terminator,
    // 23+1+5 = 29 leaves the line five bytes with no terminator, and 24 leaves saved input no room
    // for a line.
    const size_t list_length = std::strlen("\n-CENRU a.dic:1;b.dic:2");
    // 195 is expected for a missing file, 205 for a changed version and 202 for the other
    // refusals; 205 with a header-only file shows the version refusal comes before the short body.
    const std::vector<FileCase> cases = {
        {"the sound file", [](std::string&) {}, 0},
        {"no file at all", [](std::string& b) { b = "<missing>"; }, 195},
        {"shorter than the header", [](std::string& b) { b.resize(100); }, 202},
        {"exactly the header", [](std::string& b) { b.resize(176); }, 202},
        {"a body without its signature", [](std::string& b) { b[kBody] = 0; }, 202},
        {"another signature", [](std::string& b) { b[10] = 'X'; }, 202},
        {"version 0x0251", [](std::string& b) { b[82] = 0x51; }, 205},
        {"version 0x0251 and no body",
         [](std::string& b) {
             // Raises the low version byte from 0x50 to 0x51, giving version 0x0251.
             b[82] = 0x51;
             b.resize(176);
         },
         205},
        {"body shorter than it claims",
         [](std::string& b) {
             // The size field is kept matching the file, so only the strings length, still 38,
             // runs past the cut end.
             b.resize(b.size() - 10);
             put32(b, 170, static_cast<uint32_t>(b.size()));
         },
         202},
        {"file shorter than its header says", [](std::string& b) { b.resize(b.size() - 2); }, 202},
        {"body cut inside the settings",
         [](std::string& b) {
             // 3000 body bytes remain, with a matching size field, so the file is refused for
             // being short rather than for a size mismatch.
             b.resize(kBody + 3000);
             put32(b, 170, static_cast<uint32_t>(b.size()));
         },
         202},
        {"strings area beyond the body", [](std::string& b) { put16(b, kBody + 2, 0xFFFF); }, 202},
        {"list offset beyond the text", [](std::string& b) { b[kStrings + 3] = '\0'; }, 202},
        {"list without its terminator",
         [&](std::string& b) {
             // save_input is cleared so no line is expected, and the length covers only the 23
             // list bytes, not their terminator.
             put16(b, kSettings + EngineSettings::off_save_input, 0);
             put16(b, kBody + 2, static_cast<uint16_t>(list_length));
         },
         202},
        {"input line without its terminator",
         [&](std::string& b) { put16(b, kBody + 2, static_cast<uint16_t>(list_length + 1 + 5)); },
         202},
        {"saved input with no room for the line",
         [&](std::string& b) { put16(b, kBody + 2, static_cast<uint16_t>(list_length + 1)); }, 202},
        {"longer than any project", [](std::string& b) { b.append(70000, '\0'); }, 202},
        {"direction shorter than four letters",
         [](std::string& b) { b[kSettings + EngineSettings::off_direction + 2] = '\0'; }, 202},
    };
    // Each case starts from a reset engine and an untouched copy of the sound bytes.
    for (const FileCase& c : cases) {
        reset_engine();
        std::string bytes = sound;
        c.change(bytes);
        // The previous case's file is removed first, so the "no file at all" case finds nothing.
        std::remove(path.c_str());
        if (bytes != "<missing>") dir.write("case.pro", bytes);
        const std::string before = settings_bytes(engine);
        engine.settings_block.set_project_path(path.c_str());
        // Taken after the project path is set: on refusal the block must equal this exactly, the
        // path being the only change allowed.
        const std::string before_path = settings_bytes(engine);
        EXPECT_EQ(engine.ReadProject(path.c_str()), c.result) << c.what;
        EXPECT_EQ(engine.project_error, c.result) << c.what;
        EXPECT_EQ(engine.project_body, nullptr) << c.what;
        if (c.result != 0) {
            EXPECT_EQ(settings_bytes(engine), before_path) << c.what;
            EXPECT_EQ(list_entry(0), "other.dic") << c.what;
        } else {
            // On success the block must differ from the reset block.
            EXPECT_NE(settings_bytes(engine), before) << c.what;
        }
    }
}

TEST_F(ProjectTest, WrongChecksumIsAccepted) {
    const std::string path = dir.file("sum.pro");
    std::string b = write(path);
    // XOR with 0x5A changes the low checksum byte while the rest of the header stays as written.
    b[174] = static_cast<char>(b[174] ^ 0x5A);
    // CheckProjectHeader returns 0 for the wrong sum, and so does the full read below.
    ASSERT_EQ(CheckProjectHeader(reinterpret_cast<const uint8_t*>(b.data())), 0);
    dir.write("sum.pro", b);
    EXPECT_EQ(engine.ReadProject(path.c_str()), 0);
}

// Fields without their terminator are cut to their fields.
TEST_F(ProjectTest, NamesWithoutTerminatorAreCutToTheirFields) {
    const std::string path = dir.file("cut.pro");
    std::string b = write(path);
    // Each memset overwrites a field's terminator, so the reader must stop at the field's end.
    std::memset(b.data() + 20, 'e', 30);  // English subject
    std::memset(b.data() + 50, 'r', 30);  // Russian subject
    // 82 bytes fill the prompt field from 88 through 169, leaving it with no zero byte.
    std::memset(b.data() + 88, 'q', 82);  // prompt, byte 169 included
    std::memset(b.data() + kSettings + EngineSettings::off_dictionary_path, 'd', 260);
    std::memset(b.data() + kSettings + EngineSettings::off_subject_lists, 's', 9);
    dir.write("cut.pro", b);
    ASSERT_EQ(engine.ReadProject(path.c_str()), 0);
    // A 30-byte subject field gives at most 29 characters plus the terminator the reader adds.
    EXPECT_EQ(std::string(engine.subject_en), std::string(29, 'e'));
    EXPECT_EQ(std::string(engine.subject_ru), std::string(29, 'r'));
    EXPECT_EQ(std::string(prompt_text), std::string(81, 'q'));
    EXPECT_EQ(std::string(engine.settings_block.dictionary_path()), std::string(259, 'd'));
    // The 9 bytes written at the first subject list give 8 characters.
    EXPECT_EQ(std::string(engine.settings_block.subject_list(0)), std::string(8, 's'));
}

struct RangeCase {
    // Name as found in settings_fields.
    const char* field;
    // Stored through put16, so only its low 16 bits reach the file.
    int value;
    short result;
};

// A stored value is held to the range of the option that sets it.
TEST_F(ProjectTest, StoredValuesAreHeldToTheOptionRanges) {
    const std::string path = dir.file("range.pro");
    const std::string sound = write(path);
    // The bounds these cases pin: out_right 25 to 3072, in_right 0 to 3072, max_lines 5 to 25,
    // line_length 82 to 3073, code modes up to 6, separator_width 0 or 3 to 15.
    const std::vector<RangeCase> cases = {
        {"out_right", 24, 202},       {"out_right", 25, 0},         {"out_right", 3072, 0},
        {"out_right", 3073, 202},     {"in_right", -1, 202},        {"in_right", 0, 0},
        {"in_right", 3072, 0},        {"in_right", 3073, 202},      {"in_left", 3073, 202},
        {"in_left", 3072, 0},         {"out_left", -1, 202},        {"out_left", 3073, 202},
        {"max_lines", 4, 202},        {"max_lines", 5, 0},          {"max_lines", 25, 0},
        {"max_lines", 26, 202},       {"line_length", 81, 202},     {"line_length", 82, 0},
        {"line_length", 3073, 0},     {"line_length", 3074, 202},   {"line_length", -32768, 202},
        {"input_code_mode", 6, 0},    {"input_code_mode", 7, 202},  {"input_code_mode", -1, 202},
        {"output_code_mode", 1, 0},   {"output_code_mode", 7, 202}, {"separator_width", 0, 0},
        {"separator_width", 2, 202},  {"separator_width", 3, 0},    {"separator_width", 15, 0},
        {"separator_width", 16, 202}, {"opt_EW", -1, 202},          {"opt_EW", 40, 0},
    };
    for (const RangeCase& c : cases) {
        size_t offset = 0;
        // Finds the field's offset by name; an offset of 0 stands for a name not found, so no case
        // may name a field at offset 0.
        for (size_t i = 0; i < settings_field_count; ++i)
            if (std::string(settings_fields[i].name) == c.field) offset = settings_fields[i].offset;
        ASSERT_NE(offset, 0u) << c.field;
        reset_engine();
        std::string b = sound;
        // The cast keeps the low 16 bits, so -1 is written as 0xFFFF and -32768 as 0x8000.
        put16(b, kSettings + offset, static_cast<uint16_t>(c.value));
        dir.write("range.pro", b);
        engine.settings_block.set_project_path(path.c_str());
        const std::string before = settings_bytes(engine);
        const std::string label = std::string(c.field) + "=" + std::to_string(c.value);
        EXPECT_EQ(engine.ReadProject(path.c_str()), c.result) << label;
        if (c.result == 0)
            EXPECT_EQ(field_value(engine.settings_block, c.field), std::to_string(c.value))
                << label;
        else
            EXPECT_EQ(settings_bytes(engine), before) << label;
    }
}

TEST_F(ProjectTest, MovedProjectFindsItsFilesAtItsNewPlace) {
    TempDir old_place;
    TempDir new_place;
    const std::string old_path = old_place.file("work.pro");
    EngineSettings& s = engine.settings_block;
    s.set_project_path(old_path.c_str());
    s.set_dictionary_path((old_place.path() + "/dics/main.dic").c_str());
    s.set_second_path("/elsewhere/second.dic");
    s.set_input_name((old_place.path() + "/text.txt").c_str());
    s.set_lib_dir("/oldlib/");
    engine.dictionary_count = 0;
    // Three kinds of entry: one under the project's old folder, one elsewhere and one under the
    // old lib folder.
    const std::string list = old_place.path() + "/d1.dic:0;/other/d2.dic:1;/oldlib/base.dic:2";
    engine.ParseDictionaryOption("DEEN", list.c_str());
    ASSERT_EQ(engine.WriteProject(1, 0, old_path.c_str()), 0);
    const std::string bytes = old_place.read("work.pro");

    struct MoveCase {
        const char* file_name;
        bool moved;
    };
    // WORK.PRO counts as the same name as the stored work.pro, so the name comparison ignores
    // case; copy.pro does not match.
    for (const MoveCase& c :
         {MoveCase{"work.pro", true}, MoveCase{"WORK.PRO", true}, MoveCase{"copy.pro", false}}) {
        reset_engine();
        // The program and lib folders of the running engine, captured after the reset, are what a
        // moved project is expected to use.
        const std::string program_dir = s.bin_dir();
        const std::string lib_now = s.lib_dir();
        new_place.write(c.file_name, bytes);
        const std::string new_path = new_place.file(c.file_name);
        // The project-path field is set to the new path, as LoadProject does before reading.
        s.set_project_path(new_path.c_str());
        ASSERT_EQ(engine.ReadProject(new_path.c_str()), 0) << c.file_name;
        if (c.moved) {
            // Paths under the old project folder are rebased onto the new one, keeping their part
            // below that folder.
            EXPECT_EQ(std::string(s.project_path()), new_path);
            EXPECT_EQ(std::string(s.dictionary_path()), new_place.path() + "/dics/main.dic");
            // The second path, outside the old folder, becomes the program folder plus its file
            // name.
            EXPECT_EQ(std::string(s.second_path()), program_dir + "second.dic");
            EXPECT_EQ(std::string(s.input_name()), new_place.path() + "/text.txt");
            EXPECT_EQ(std::string(s.bin_dir()), program_dir);
            EXPECT_EQ(std::string(s.lib_dir()), lib_now);
            EXPECT_EQ(list_entry(0), new_place.path() + "/d1.dic");
            EXPECT_EQ(list_entry(1), "/other/d2.dic");
            // The entry under the old lib folder moves to the current lib folder; the one
            // elsewhere stays as written.
            EXPECT_EQ(list_entry(2), lib_now + "base.dic");
        } else {
            // A file read under another name keeps every stored path as written, including the old
            // project path.
            EXPECT_EQ(std::string(s.project_path()), old_path) << c.file_name;
            EXPECT_EQ(std::string(s.dictionary_path()), old_place.path() + "/dics/main.dic");
            EXPECT_EQ(std::string(s.second_path()), "/elsewhere/second.dic");
            EXPECT_EQ(std::string(s.input_name()), old_place.path() + "/text.txt");
            EXPECT_EQ(std::string(s.lib_dir()), "/oldlib/");
            EXPECT_EQ(list_entry(0), old_place.path() + "/d1.dic");
            EXPECT_EQ(list_entry(2), "/oldlib/base.dic");
        }
    }
}

// The prompt is replaced by every project read until one with a non-zero
// stamp value has been read.
TEST_F(ProjectTest, PromptFollowsProjectsUntilOneCarriesAStamp) {
    struct Step {
        const char* prompt;
        int32_t stamp;
        const char* prompt_after;
        int32_t stamp_after;
    };
    // The first two steps carry stamp 0 and replace the prompt; the third carries 42, replaces it
    // and sets the stamp; after that neither 0 nor 9 changes the prompt or the stamp.
    const Step steps[] = {
        {"first", 0, "first", 0},       {"second", 0, "second", 0},    {"third", 42, "third", 42},
        {"fourth", 0, "unchanged", 42}, {"fifth", 9, "unchanged", 42},
    };
    int n = 0;
    for (const Step& st : steps) {
        std::strcpy(prompt_text, st.prompt);
        const std::string name = "p" + std::to_string(n++) + ".pro";
        write(dir.file(name), 1, st.stamp);
        // "unchanged" is put in before every read, so a prompt replaced by the file shows up.
        std::strcpy(prompt_text, "unchanged");
        ASSERT_EQ(engine.ReadProject(dir.file(name).c_str()), 0);
        EXPECT_STREQ(prompt_text, st.prompt_after) << st.prompt;
        EXPECT_EQ(project_stamp, st.stamp_after) << st.prompt;
    }
}

TEST_F(ProjectTest, LoadProjectReadsOnlyProjectNames) {
    configure();
    // A mixed-case .Pro extension still counts as a project name.
    const std::string path = dir.file("Mixed.Pro");
    write(path);
    const std::string text_path = dir.file("plain.txt");
    dir.write("plain.txt", "text\n");

    reset_engine();
    const std::string before = settings_bytes(engine);
    // A name without the project extension returns 0 and changes no setting; a null name does the
    // same.
    EXPECT_EQ(engine.LoadProject(text_path.c_str()), 0);
    EXPECT_EQ(engine.LoadProject(nullptr), 0);
    EXPECT_EQ(settings_bytes(engine), before);

    // Loading tries the listed dictionaries, which do not exist, so their messages are captured
    // and thrown away.
    testing::internal::CaptureStderr();  // the listed dictionaries do not exist
    EXPECT_EQ(engine.LoadProject(path.c_str()), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(engine.dictionaries_given, 1);
    EXPECT_EQ(engine.GetOutRight(), 100);
    EXPECT_EQ(std::string(engine.settings_block.project_path()), path);
    EXPECT_EQ(list_entry(0), "a.dic");

    // A missing file gives 195 from LoadProject and in project_error.
    EXPECT_EQ(engine.LoadProject(dir.file("absent.PRO").c_str()), 195);
    EXPECT_EQ(engine.project_error, 195);

    // A name too long for the project-path field is not cut into another.
    const std::string long_name = dir.path() + "/" + std::string(300, 'n') + ".pro";
    EXPECT_EQ(engine.LoadProject(long_name.c_str()), 195);
    // The too-long name is not stored: the field still holds the absent.PRO path from the failed
    // load before.
    EXPECT_EQ(std::string(engine.settings_block.project_path()), dir.file("absent.PRO"));
}

// A project names its own word files; loading it reads them in place of
// those read before.
TEST_F(ProjectTest, LoadProjectReadsTheWordFilesItNames) {
    dir.write("stop.lst", "Smith\nJones\n");
    dir.write("repl.cha", "programme=program\n");
    engine.settings_block.set_stop_words_name(dir.file("stop.lst").c_str());
    engine.settings_block.set_changes_name(dir.file("repl.cha").c_str());
    const std::string path = dir.file("words.pro");
    write(path);

    reset_engine();
    // CreateFindBuffers returns 1 on success; the buffers are needed before any word file can be
    // loaded.
    ASSERT_EQ(engine.CreateFindBuffers(), 1);
    engine.LoadWordFiles();
    // After the reset no stop-word file is named, so Smith is not a stop word yet.
    EXPECT_EQ(engine.IsStopWord("Smith"), 0);
    EXPECT_EQ(engine.LoadProject(path.c_str()), 0);
    // Loading the project read the stop-word and changes files its settings name.
    EXPECT_EQ(engine.IsStopWord("Smith"), 1);
    EXPECT_EQ(engine.IsStopWord("Jones"), 1);
    ASSERT_NE(engine.GetChangesBuffer()->GetBuffer(), nullptr);
    EXPECT_NE(std::string(engine.GetChangesBuffer()->GetBuffer()).find("programme=program"),
              std::string::npos);
    engine.DeleteFindBuffers();
}

// A project named on the command line, by option or by position.
TEST_F(ProjectTest, CommandLineLoadsAProjectNamedAsInput) {
    configure();
    const std::string path = dir.file("cmd.pro");
    write(path);
    // The project named after -I, the same project named by position, and -I with a file that does
    // not exist.
    for (const std::string& form : {"-I " + path, path, "-I " + dir.file("none.pro")}) {
        reset_engine();
        engine.input_from_file = 0;
        engine.dictionaries_given = 0;
        std::string cmd = form;
        testing::internal::CaptureStderr();
        const bool missing = form.find("none.pro") != std::string::npos;
        // A refused project makes the option line return kProjectRefused, with 195 kept in
        // command_result and project_error.
        EXPECT_EQ(engine.ProcessOptionLine(cmd.data()), missing ? kProjectRefused : 0) << form;
        const std::string err = testing::internal::GetCapturedStderr();
        if (missing) {
            EXPECT_EQ(err, "Project " + dir.file("none.pro") +
                               " not loaded: No such file or directory\n");
            EXPECT_EQ(engine.command_result, 195) << form;
            EXPECT_EQ(engine.project_error, 195) << form;
            // Out right stays at 72, the value after reset_engine, rather than the project's 100.
            EXPECT_EQ(engine.GetOutRight(), 72) << form;
        } else {
            EXPECT_EQ(engine.command_result, 0) << form;
            EXPECT_EQ(engine.dictionaries_given, 1) << form;
            EXPECT_EQ(engine.GetOutRight(), 100) << form;
        }
    }
}

// The whole start-up with a project named by position: the project's
// settings, list and prompt hold afterwards, while the fields that start-up
// resets are 0 even though the project carried 1.
TEST(ProjectStartup, ProjectNamedAsInputSetsTheRun) {
    TempDir lib;
    // The run needs its required files in the folder FWLIB names.
    apptest::write_required_files(lib);
    fwtest::ScopedEnv env;
    env.set("FWLIB", lib.path().c_str());
    const KeptPromptAndStamp kept;

    const std::string path = lib.file("start.pro");
    {
        fwplat::ScriptedPlatform platform;
        fwplat::ScopedPlatform scoped{platform};
        CEngine writer(0, nullptr);
        apptest::set_startup_settings(writer);
        ASSERT_EQ(writer.CreateDicSystem(1), 1);
        char last_line[kLineBufferSize] = "typed last time";
        writer.line_buffer = last_line;
        // save_input and no_header are stored as 1, so 0 after start-up shows that start-up resets
        // them.
        writer.settings_block.set_save_input(1);
        writer.settings_block.set_no_header(1);
        writer.settings_block.set_out_right(100);
        writer.settings_block.set_project_path(path.c_str());
        writer.dictionary_count = 0;
        writer.ParseDictionaryOption("DEEN", "mine.dic:4");
        std::strcpy(prompt_text, "Prompt of the project");
        EXPECT_EQ(writer.WriteProject(1, 0, path.c_str()), 0);
        writer.line_buffer = nullptr;
        writer.DestroyDicSystem();
    }
    std::strcpy(prompt_text, "Prompt before");

    {
        fwplat::ScriptedPlatform platform;
        fwplat::ScopedPlatform scoped{platform};
        // The project path is passed by position, after the program name.
        std::vector<std::string> args = {"morvelw", path};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        auto* e = new CEngine(static_cast<int>(args.size()), argv.data());
        testing::internal::CaptureStderr();  // mine.dic does not exist
        const short slot = e->InitEngine(0, 2, 0, 0);
        testing::internal::GetCapturedStderr();
        EXPECT_GE(slot, 0);
        EXPECT_EQ(e->command_result, 0);
        EXPECT_EQ(e->project_error, 0);
        EXPECT_EQ(e->GetOutRight(), 100);
        // Both flags are 0 although the project stored 1.
        EXPECT_EQ(e->GetSaveInput(), 0);
        EXPECT_EQ(e->GetNoHeader(), 0);
        EXPECT_STREQ(prompt_text, "Prompt of the project");
        ASSERT_NE(e->line_buffer, nullptr);
        // The line saved with the project is back in the new engine's buffer.
        EXPECT_STREQ(e->line_buffer, "typed last time");
        ASSERT_NE(e->dic_list_current, nullptr);
        ASSERT_NE(e->dic_list_current[0].name, nullptr);
        EXPECT_STREQ(e->dic_list_current[0].name, "mine.dic");
        EXPECT_EQ(e->dic_list_current[0].priority, 4);
        e->Shutdown();
        delete e;
        // Called after the engine is deleted.
        fw_data_free();
    }
}

TEST(ProjectNames, MakeFileNameGivesTheExtension) {
    struct Case {
        const char* base;
        const char* out;
        const char* expected;
    };
    // The base's extension is dropped and its name upper-cased, with "PRO" appended; "*.*" gives
    // UNTITLED; a dot in a folder name is no extension; the folder keeps its case; an out already
    // holding a path keeps its folder and name.
    const Case cases[] = {
        {"report.txt", "", "REPORT.PRO"},
        {"UNTITLED", "", "UNTITLED.PRO"},
        {"*.*", "", "UNTITLED.PRO"},
        {"notes", "", "NOTES.PRO"},
        {"/Home/Work/notes.txt", "", "/Home/Work/NOTES.PRO"},
        {"/Home/v1.2/notes", "", "/Home/v1.2/NOTES.PRO"},
        {"other.txt", "/Home/x.pro", "/Home/X.PRO"},
    };
    for (const Case& c : cases) {
        char out[260];
        std::strcpy(out, c.out);
        MakeFileName(c.base, out, "PRO");
        EXPECT_STREQ(out, c.expected) << c.base << " / " << c.out;
    }
    // Only a final ".pro", in any case, at the end of the last path part, counts.
    EXPECT_TRUE(IsProjectFileName("a.pRo"));
    EXPECT_FALSE(IsProjectFileName("a.pro.txt"));
    EXPECT_FALSE(IsProjectFileName("dir.pro/file"));
    EXPECT_FALSE(IsProjectFileName("pro"));
}

TEST_F(ProjectTest, DerivedNamesComeFromTheProjectName) {
    struct Case {
        const char* name;
        const char* dictionary_before;
        const char* log1;
        const char* log2;
        const char* dictionary_after;
    };
    // Log names are the upper-cased base plus UNW and UNG; an empty dictionary path becomes the
    // project's folder, at most four base letters and the language pair, so LEGAL gives LEGA plus
    // DEEN; a set path is kept.
    const Case cases[] = {
        {"/Data/Legal.pro", "", "LEGAL.UNW", "LEGAL.UNG", "/Data/LEGADEEN.DIC"},
        {"ab.pro", "", "AB.UNW", "AB.UNG", "ABDEEN.DIC"},
        {"/d/medicine.pro", "/keep/me.dic", "MEDICINE.UNW", "MEDICINE.UNG", "/keep/me.dic"},
    };
    for (const Case& c : cases) {
        reset_engine();
        engine.settings_block.set_dictionary_path(c.dictionary_before);
        engine.DeriveProjectFileNames(c.name);
        EXPECT_STREQ(engine.settings_block.unknown_log_name(), c.log1) << c.name;
        EXPECT_STREQ(engine.settings_block.unknown_log2_name(), c.log2) << c.name;
        EXPECT_STREQ(engine.settings_block.dictionary_path(), c.dictionary_after) << c.name;
    }
}

TEST_F(ProjectTest, SaveProjectAsFollowsTheSaveMode) {
    struct Case {
        int16_t save_mode;
        const char* path;
        const char* written;  // file expected in the folder, or "" for none
    };
    const std::string out = dir.file("result.txt");
    // Mode 0 writes nothing; modes 1 and 2 write a given .pro path; a non-project name gives
    // nothing in mode 2, and in mode 1 a .PRO named after out, RESULT.PRO.
    const Case cases[] = {
        {0, "any.pro", ""},
        {1, "given.pro", "given.pro"},
        {2, "given2.pro", "given2.pro"},
        {2, "not_a_project.txt", ""},
        {1, "not_a_project.txt", "RESULT.PRO"},
    };
    for (const Case& c : cases) {
        reset_engine();
        engine.settings_block.set_project_save_mode(c.save_mode);
        const std::string path = dir.file(c.path);
        EXPECT_EQ(engine.SaveProjectAs(0, path.c_str(), out.c_str()), 0) << c.path;
        if (*c.written)
            EXPECT_NE(dir.read(c.written), "<missing>") << c.path;
        else
            EXPECT_EQ(dir.read(c.path), "<missing>") << c.path;
    }
    // The mode 0 case wrote nothing.
    EXPECT_EQ(dir.read("any.pro"), "<missing>");
}

TEST_F(ProjectTest, SaveProjectWritesTheCurrentProjectForLoadCurrentProject) {
    configure();
    const std::string path = dir.file("current.pro");
    engine.settings_block.set_project_path(path.c_str());
    engine.settings_block.set_dictionary_path("");
    // SaveProject sets the save mode to 1 and derives the names from the project path.
    ASSERT_EQ(engine.SaveProject(1), 0);
    EXPECT_EQ(engine.GetProjectSaveMode(), 1);
    EXPECT_STREQ(engine.settings_block.unknown_log_name(), "CURRENT.UNW");
    // The empty dictionary path is derived: CURR from CURRENT plus the pair ENRU gives
    // CURRENRU.DIC in the project's folder.
    EXPECT_EQ(std::string(engine.settings_block.dictionary_path()), dir.path() + "/CURRENRU.DIC");

    reset_engine();
    engine.settings_block.set_project_path(path.c_str());
    testing::internal::CaptureStderr();  // the listed dictionaries do not exist
    // LoadCurrentProject reads the file named by the project-path field.
    EXPECT_EQ(engine.LoadCurrentProject(), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(engine.GetOutRight(), 100);
    EXPECT_EQ(std::string(engine.settings_block.dictionary_path()), dir.path() + "/CURRENRU.DIC");
    EXPECT_EQ(engine.dictionaries_given, 1);
}

// The derived names follow the file read, also when its name is given as
// the project-path field that the body replaces.
TEST_F(ProjectTest, NamesAreDerivedFromTheFileRead) {
    const std::string b = write(dir.file("first.pro"));
    dir.write("second.pro", b);
    // The path passed is the field itself, which the body overwrites during the read.
    engine.settings_block.set_project_path(dir.file("second.pro").c_str());
    ASSERT_EQ(engine.ReadProject(engine.settings_block.project_path()), 0);
    // The field now holds first.pro, the path stored in the body, since second.pro is a different
    // name.
    EXPECT_EQ(std::string(engine.settings_block.project_path()), dir.file("first.pro"));
    // The log name still comes from second.pro, the file actually read, so the name is taken
    // before the body replaces the field.
    EXPECT_STREQ(engine.settings_block.unknown_log_name(), "SECOND.UNW");
}

TEST_F(ProjectTest, UnwritableFileGives195) {
    // A path inside folders that do not exist cannot be written; WriteProject gives 195 and puts
    // it in project_error.
    EXPECT_EQ(engine.WriteProject(1, 0, (dir.path() + "/no/such/dir/x.pro").c_str()), 195);
    EXPECT_EQ(engine.project_error, 195);
}

}  // namespace
