// Helpers of the application-frame tests: an engine with its defaults set
// (no command line, no kernel), and settings fields read by name.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/engine.h"
#include "app/kernel.h"
#include "platform/scripted_platform.h"

namespace apptest {

// The field's value as text: numbers in decimal, a char as itself, a text
// as it stands.  Unknown names fail the test.
inline std::string field_value(const EngineSettings& s, const std::string& name) {
    for (size_t i = 0; i < settings_field_count; ++i) {
        const SettingsField& f = settings_fields[i];
        if (name != f.name) continue;
        char buf[64];
        switch (f.kind) {
            case SettingKind::Short:
                return std::to_string(s.get_short(f.offset));
            case SettingKind::Int:
                return std::to_string(s.get_int(f.offset));
            case SettingKind::Float:
                std::snprintf(buf, sizeof buf, "%g", s.get_float(f.offset));
                return buf;
            case SettingKind::Double:
                std::snprintf(buf, sizeof buf, "%g", s.get_double(f.offset));
                return buf;
            case SettingKind::Char:
                return std::string(1, static_cast<char>(s.data()[f.offset]));
            case SettingKind::Text:
            case SettingKind::Bytes:
                return std::string(
                    reinterpret_cast<const char*>(s.data() + f.offset),
                    strnlen(reinterpret_cast<const char*>(s.data() + f.offset), f.size));
            case SettingKind::Pointer:
                return "pointer";
        }
    }
    ADD_FAILURE() << "no settings field " << name;
    return "";
}

// The settings of a program object as Init leaves them before the command
// line: cleared record, program kind 2, defaults, directories.
inline void set_startup_settings(CEngine& e) {
    e.ClearSettings();
    e.settings_block.set_program_kind(2);
    e.SetDefaultSettings();
    e.SetDirectories(nullptr);
}

// A program object as Init leaves it before the command line: its start-up
// settings, dictionary lists (no dictionaries loaded).  The clock is fixed.
class EngineFixture : public ::testing::Test {
  protected:
    void SetUp() override { set_startup_settings(engine); }
    void TearDown() override { engine.DestroyDicSystem(); }
    // The dictionary system and its lists, for the list options.
    void with_dictionary_lists() { ASSERT_EQ(engine.CreateDicSystem(1), 1); }

    fwplat::ScriptedPlatform platform;
    fwplat::ScopedPlatform scoped{platform};
    CEngine engine{0, nullptr};
};

// A fresh temporary directory, removed with its files at the end.
class TempDir {
  public:
    TempDir() {
        char tmpl[] = "/tmp/app_test_XXXXXX";
        const char* d = mkdtemp(tmpl);
        path_ = d ? d : "/tmp";
    }
    ~TempDir() {
        const std::string cmd = "rm -rf '" + path_ + "'";
        if (std::system(cmd.c_str()) != 0) {
        }
    }
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    void write(const std::string& name, const std::string& text) const {
        FILE* f = std::fopen(file(name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    std::string read(const std::string& name) const {
        FILE* f = std::fopen(file(name).c_str(), "rb");
        if (!f) return "<missing>";
        std::string out;
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
        std::fclose(f);
        return out;
    }

  private:
    std::string path_;
};

// The files the kernel cannot open without, written into a dictionary
// directory of a test unless the program's data already has them: the
// German finder's prefix list.
inline void write_required_files(const TempDir& lib) {
    const std::string shipped = std::string(FW_BIN_DIR) + "/prefde.pre";
    if (FILE* f = std::fopen(shipped.c_str(), "r")) {
        std::fclose(f);
        const std::string cmd = "cp '" + shipped + "' '" + lib.path() + "/'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        return;
    }
    lib.write("prefde.pre", "ge\nver\n");
}

}  // namespace apptest
