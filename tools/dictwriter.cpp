// dictwriter: writes a dictionary file from a text file of entry lines.
//
//   dictwriter [options] entries.txt dictionary.dic
//     -l CODE   language code (default EN)
//     -k LETTER kind letter (default C)
//     -n N      alphabet size: 26, 32 or 43 (default 26)
//     -d DEPTH  index depth: 2 or 3 (default 3)
//     -v HEX    version, hexadecimal (default 210; above it a letter table)
//     -s NAME   short name
//     -t TEXT   description
//     -p BYTE   property byte
//     -T TIME   stored time (default: now)
//     -L        allow headwords and lines too long to be looked up (test files)
//
// Entry lines are "headword*data" in the engine's OEM text; empty lines and
// lines starting with '#' are skipped.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "tools/dictwriter_lib.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: dictwriter [-l code] [-k letter] [-n 26|32|43] [-d 2|3] [-v hex] "
                 "[-s name] [-t text] [-p byte] [-T time] [-L] entries.txt dictionary.dic\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    DictWriterOptions options;
    options.stored_time = static_cast<int32_t>(std::time(nullptr));
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-L") {
            options.check_lengths = false;
        } else if (arg.size() == 2 && arg[0] == '-') {
            if (i + 1 >= argc) return usage();
            const char* value = argv[++i];
            switch (arg[1]) {
                case 'l':
                    options.language = value;
                    break;
                case 'k':
                    options.kind = value[0];
                    break;
                case 'n':
                    options.alphabet = std::atoi(value);
                    break;
                case 'd':
                    options.depth = std::atoi(value);
                    break;
                case 'v':
                    options.version = static_cast<uint16_t>(std::strtoul(value, nullptr, 16));
                    break;
                case 's':
                    options.short_name = value;
                    break;
                case 't':
                    options.description = value;
                    break;
                case 'p':
                    options.property = static_cast<uint8_t>(std::atoi(value));
                    break;
                case 'T':
                    options.stored_time = static_cast<int32_t>(std::atol(value));
                    break;
                default:
                    return usage();
            }
        } else {
            names.push_back(arg);
        }
    }
    if (names.size() != 2) return usage();

    std::ifstream in(names[0], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "dictwriter: cannot read %s\n", names[0].c_str());
        return 1;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);

    std::string error;
    if (!dictwriter_write_file(lines, options, names[1], &error)) {
        std::fprintf(stderr, "dictwriter: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
