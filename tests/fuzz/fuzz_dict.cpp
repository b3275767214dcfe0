// Opens arbitrary bytes as a dictionary file, in memory mode and in file
// mode, and searches and walks it.  Nothing may read outside the file's
// buffers or loop, whatever the header, index or body hold.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "dict/dicfile.h"
#include "dict/dicsys.h"

namespace {

// The file that each input is written to; removed when the run ends.
struct ScratchFile {
    std::string path;
    ScratchFile() {
        char pattern[] = "/tmp/fuzz_dict.XXXXXX";
        const int fd = mkstemp(pattern);
        if (fd < 0) std::abort();
        close(fd);
        path = pattern;
    }
    ~ScratchFile() { unlink(path.c_str()); }
};

const std::string& scratch_path() {
    static const ScratchFile file;
    return file.path;
}

void exercise(DicFile* h, const std::string& tail_word) {
    static const char* const words[] = {
        "a",
        "ab",
        "abc",
        "abcd",
        "z",
        "zz",
        "1",
        "12",
        "a-b",
        "ab c",
        "\xA0",
        "\xA0\xA1",
        "\xA0\xA1\xA2",
        "\xF1\xA1",
        ("\x84"
         "b"),
        "\x9C\x9C\x9C",
        "Ab",
        "\xFF\xFF\xFF",
    };
    const int16_t modes[] = {0, 1, 2, -1};
    const auto walk = [&](char* line) {
        for (int steps = 0; line != nullptr && steps < 64; ++steps) line = dicnext(h);
    };
    for (const char* w : words) {
        for (int16_t mode : modes) walk(dicfind(h, w, mode));
    }
    walk(dicfind(h, tail_word.c_str(), 1));
    walk(dicfind(h, nullptr, 0));
    LetterOffsetX(h, 'a');
    LetterNumberX(h, 'b');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = scratch_path();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return 0;
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);

    // The last bytes of the input double as a searched word.
    std::string tail_word;
    for (size_t i = size > 6 ? size - 6 : 0; i < size; ++i) {
        if (data[i] != 0) tail_word += static_cast<char>(data[i]);
    }

    unsigned char header[kDicHeaderSize];
    int32_t time = 0;
    dic_open_file_header(path.c_str(), header, &time);

    for (int16_t mode : {1, 0}) {
        DicFile* h = dicopen(path.c_str(), mode);
        if (h != nullptr) {
            // A file-mode search keeps what it found; the second round
            // gets it back from there.
            exercise(h, tail_word);
            exercise(h, tail_word);
            dicclose(h);
        }
    }

    // Through a dictionary system: the shared read buffer.
    DictionarySystem* sys = CreateDictionarySystem(1, "EN");
    if (sys != nullptr) {
        if (dic_load(sys, 1, path.c_str(), 0) != nullptr) {
            for (const char* w : {"ab", "abc", "zz"}) dic_find(sys, sys->queue1, w, 1);
            dic_find(sys, sys->queue3, "ab", 0);
        }
        DestroyDictionarySystem(sys);
    }
    return 0;
}
