// EngineSettings: the one record of everything configurable in a run.
//
// Project files carry the record whole, so it is a byte layout, not a C++
// struct: 6271 bytes, fields packed one after another with no alignment,
// little-endian integers (16-bit shorts, 32-bit ints), IEEE float and
// double, texts terminated by a zero byte inside their fields.  The layout
// lives in settings_fields.def (name, offset, size, kind) and every accessor
// below is generated from it.
//
// The four 32-bit pointer slots of the layout (extra_buffer1, extra_buffer2,
// input_name_ptr, output_name_ptr) are kept at 0 here and on disk; the real
// pointers live in CEngine.
//
// Accessors, for a field `foo`:
//   short / int / float / double / char:  foo()  and  set_foo(v)
//   text (char[N]):  foo() returns the field (writable), set_foo(text)
//                    copies at most N-1 bytes and terminates
//   bytes:           foo() returns the first byte of the block
// Offsets are available as EngineSettings::off_foo and sizes (N above) as
// EngineSettings::size_foo.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

enum class SettingKind : uint8_t { Short, Int, Float, Double, Char, Text, Bytes, Pointer };

// One row of the layout, for code that walks the record field by field
// (project files, tests).
struct SettingsField {
    const char* name;
    uint16_t offset;
    uint16_t size;
    SettingKind kind;
};

extern const SettingsField settings_fields[];
extern const size_t settings_field_count;

class EngineSettings {
  public:
    static constexpr size_t kSize = 6271;

    // ---- offsets and sizes ----
#define FW_SETTING(name, offset, size, kind)       \
    static constexpr size_t off_##name = (offset); \
    static constexpr size_t size_##name = (size);
#include "app/settings_fields.def"
#undef FW_SETTING

    // ---- raw little-endian access at an offset ----
    int16_t get_short(size_t off) const {
        return static_cast<int16_t>(static_cast<uint16_t>(b_[off] | (b_[off + 1] << 8)));
    }
    void put_short(size_t off, int16_t v) {
        const uint16_t u = static_cast<uint16_t>(v);
        b_[off] = static_cast<uint8_t>(u);
        b_[off + 1] = static_cast<uint8_t>(u >> 8);
    }
    int32_t get_int(size_t off) const {
        const uint32_t u =
            static_cast<uint32_t>(b_[off]) | (static_cast<uint32_t>(b_[off + 1]) << 8) |
            (static_cast<uint32_t>(b_[off + 2]) << 16) | (static_cast<uint32_t>(b_[off + 3]) << 24);
        return static_cast<int32_t>(u);
    }
    void put_int(size_t off, int32_t v) {
        const uint32_t u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) b_[off + i] = static_cast<uint8_t>(u >> (8 * i));
    }
    float get_float(size_t off) const {
        const uint32_t u = static_cast<uint32_t>(get_int(off));
        float f;
        std::memcpy(&f, &u, 4);
        return f;
    }
    void put_float(size_t off, float f) {
        uint32_t u;
        std::memcpy(&u, &f, 4);
        put_int(off, static_cast<int32_t>(u));
    }
    double get_double(size_t off) const {
        uint64_t u = 0;
        for (int i = 7; i >= 0; --i) u = (u << 8) | b_[off + i];
        double d;
        std::memcpy(&d, &u, 8);
        return d;
    }
    void put_double(size_t off, double d) {
        uint64_t u;
        std::memcpy(&u, &d, 8);
        for (int i = 0; i < 8; ++i) b_[off + i] = static_cast<uint8_t>(u >> (8 * i));
    }
    // Copies text into the field at off of the given size, cut at size-1
    // bytes; the rest of the field is zeroed.  NULL stores an empty text.
    void put_text(size_t off, size_t size, const char* text) {
        std::memset(b_ + off, 0, size);
        if (!text) return;
        const size_t n = ::strnlen(text, size - 1);
        std::memcpy(b_ + off, text, n);
    }

    // ---- typed accessors, one pair per field ----
#define FW_ACCESS_Short(name)                              \
    int16_t name() const { return get_short(off_##name); } \
    void set_##name(int16_t v) { put_short(off_##name, v); }
#define FW_ACCESS_Int(name)                              \
    int32_t name() const { return get_int(off_##name); } \
    void set_##name(int32_t v) { put_int(off_##name, v); }
#define FW_ACCESS_Float(name)                            \
    float name() const { return get_float(off_##name); } \
    void set_##name(float v) { put_float(off_##name, v); }
#define FW_ACCESS_Double(name)                             \
    double name() const { return get_double(off_##name); } \
    void set_##name(double v) { put_double(off_##name, v); }
#define FW_ACCESS_Char(name)                                        \
    char name() const { return static_cast<char>(b_[off_##name]); } \
    void set_##name(char v) { b_[off_##name] = static_cast<uint8_t>(v); }
#define FW_ACCESS_Text(name)                                                            \
    char* name() { return reinterpret_cast<char*>(b_ + off_##name); }                   \
    const char* name() const { return reinterpret_cast<const char*>(b_ + off_##name); } \
    void set_##name(const char* t) { put_text(off_##name, size_##name, t); }
#define FW_ACCESS_Bytes(name)                                         \
    char* name() { return reinterpret_cast<char*>(b_ + off_##name); } \
    const char* name() const { return reinterpret_cast<const char*>(b_ + off_##name); }
#define FW_ACCESS_Pointer(name)
#define FW_SETTING(name, offset, size, kind) FW_ACCESS_##kind(name)
#include "app/settings_fields.def"
#undef FW_SETTING
#undef FW_ACCESS_Short
#undef FW_ACCESS_Int
#undef FW_ACCESS_Float
#undef FW_ACCESS_Double
#undef FW_ACCESS_Char
#undef FW_ACCESS_Text
#undef FW_ACCESS_Bytes
#undef FW_ACCESS_Pointer

    // ---- whole record ----
    void clear() { std::memset(b_, 0, kSize); }
    // The record's bytes as a project body carries them (pointer slots 0).
    void write_to(uint8_t* out) const;
    // Takes all 6271 bytes; the pointer slots read are ignored (stay 0).
    void read_from(const uint8_t* in);
    const uint8_t* data() const { return b_; }
    char* text_at(size_t off) { return reinterpret_cast<char*>(b_ + off); }

    // The counters and times of a run, chars_counted to elapsed_seconds: what
    // one run counted and timed, not how it is configured.  A project file
    // carries them as 0, and loading one leaves the run's own.
    static constexpr size_t off_run_counters = off_chars_counted;
    static constexpr size_t size_run_counters =
        off_elapsed_seconds + size_elapsed_seconds - off_chars_counted;
    static constexpr bool is_run_counter(size_t off) {
        return off >= off_run_counters && off < off_run_counters + size_run_counters;
    }
    // Takes the counters and times of `run` in place of this record's.
    void keep_run_counters(const EngineSettings& run) {
        std::memcpy(b_ + off_run_counters, run.b_ + off_run_counters, size_run_counters);
    }

    // Subject-name list i (0..3): 16 slots of 9 bytes (8 characters and a
    // terminator); the first empty slot ends the list.
    static constexpr size_t kSubjectListSize = 144;
    static constexpr size_t kSubjectSlot = 9;
    char* subject_list(int i) { return subject_lists() + i * kSubjectListSize; }

  private:
    uint8_t b_[kSize] = {};
};

static_assert(EngineSettings::off_third_path + EngineSettings::size_third_path ==
                  EngineSettings::kSize,
              "the layout table covers the whole record");
