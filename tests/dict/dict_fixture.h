// Helpers of the dictionary tests: a scratch folder, fixture files built by
// the dictionary writer, and the header fields of a built image.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "dict/dicfile.h"
#include "tools/dictwriter_lib.h"

namespace dictest {

// A folder under /tmp, removed with its files at the end of the test.
class ScratchDir {
  public:
    // mkdtemp fills in the XXXXXX of the pattern in place; if it fails, the fixture falls back to
    // /tmp itself as its folder.
    ScratchDir() {
        char pattern[] = "/tmp/dicttest.XXXXXX";
        const char* made = mkdtemp(pattern);
        path_ = made ? made : "/tmp";
    }
    // Cleanup order: recorded files are set to mode 0600 and unlinked, then subfolders are removed
    // newest first so nested ones go before their parents, then the scratch folder; rmdir only
    // removes empty folders.
    ~ScratchDir() {
        for (const std::string& f : files_) {
            chmod(f.c_str(), 0600);
            unlink(f.c_str());
        }
        for (auto it = dirs_.rbegin(); it != dirs_.rend(); ++it) rmdir(it->c_str());
        rmdir(path_.c_str());
    }
    // Creates nothing: it only joins the name to the folder and records the path so the destructor
    // removes whatever a test writes there.
    std::string file(const std::string& name) {
        const std::string p = path_ + "/" + name;
        files_.push_back(p);
        return p;
    }
    // Unlike file(), this makes the folder at once, mode 0700, and records it for removal.
    std::string subdir(const std::string& name) {
        const std::string p = path_ + "/" + name;
        mkdir(p.c_str(), 0700);
        dirs_.push_back(p);
        return p;
    }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
    std::vector<std::string> files_;
    std::vector<std::string> dirs_;
};

// A failed build records a nonfatal failure carrying the writer's error text and still returns
// whatever the image holds, possibly nothing.
inline std::vector<unsigned char> build_image(const std::vector<std::string>& lines,
                                              const DictWriterOptions& options) {
    std::vector<unsigned char> image;
    std::string error;
    EXPECT_TRUE(dictwriter_build(lines, options, &image, &error)) << error;
    return image;
}

// ASSERT in a void helper returns from the helper only, so callers go on after a failed write; an
// empty image gives an empty file.
inline void write_image(const std::string& path, const std::vector<unsigned char>& image) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    if (!image.empty()) {
        ASSERT_EQ(std::fwrite(image.data(), 1, image.size(), f), image.size());
    }
    std::fclose(f);
}

// The path is registered with the folder, so the file is removed with it.
inline std::string write_dictionary(ScratchDir& dir, const std::string& name,
                                    const std::vector<std::string>& lines,
                                    const DictWriterOptions& options) {
    const std::string path = dir.file(name);
    write_image(path, build_image(lines, options));
    return path;
}

// The language follows the alphabet: 32 gives "RU", 43 gives "DE", any other value "EN"; version
// defaults to 0x210.
inline DictWriterOptions options_for(int alphabet, int depth, uint16_t version = 0x210) {
    DictWriterOptions o;
    o.alphabet = alphabet;
    o.depth = depth;
    o.version = version;
    o.language = alphabet == 32 ? "RU" : alphabet == 43 ? "DE" : "EN";
    return o;
}

// The caller keeps offset plus 4 inside the image; the field is read with dic_get_i32.
inline int32_t field_i32(const std::vector<unsigned char>& image, int offset) {
    return dic_get_i32(image.data() + offset);
}

// Sets the file's modification time to a fixed second.
inline void set_mtime(const std::string& path, long seconds) {
    // Access and modification times are both set to the given second, with zero microseconds.
    struct timeval times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(utimes(path.c_str(), times), 0);
}

// The headword of an entry line.
inline std::string headword(const std::string& line) { return line.substr(0, line.find('*')); }

}  // namespace dictest
