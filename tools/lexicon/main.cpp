// lexicon: writes the entry lines of the default dictionaries from WordNet.
//
//   lexicon WORDNET_DIR CLOSED_CLASS_LIST CATEGORY_LIST FINDER_ENTRIES FORM_ENTRIES
//
// FINDER_ENTRIES become basedeen.dic and FORM_ENTRIES baseen.dig through
// dictwriter.  The counts of entries by class go to standard output.
#include <cstdio>
#include <fstream>

#include "tools/lexicon/lexicon.h"

namespace {

bool write_lines(const std::string& path, const std::string& title,
                 const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary);
    out << "# " << title << "\n# Written by tools/lexicon from WordNet 3.0; do not edit.\n";
    for (const std::string& l : lines) out << l << '\n';
    out.close();
    if (!out) {
        std::fprintf(stderr, "lexicon: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr,
                     "usage: lexicon WORDNET_DIR CLOSED_CLASS_LIST CATEGORY_LIST FINDER_ENTRIES "
                     "FORM_ENTRIES\n");
        return 2;
    }
    lexicon::WordNet wn;
    std::string error;
    std::vector<std::string> closed;
    if (!lexicon::load_wordnet(argv[1], wn, error) ||
        !lexicon::read_closed_class(argv[2], closed, error) ||
        !lexicon::read_categories(argv[3], wn, error) || !lexicon::assign_meanings(wn, error)) {
        std::fprintf(stderr, "lexicon: %s\n", error.c_str());
        return 1;
    }
    const lexicon::Output out = lexicon::build(wn, closed, lexicon::Options{});
    if (!write_lines(argv[4], "English dictionary entries", out.finder_lines) ||
        !write_lines(argv[5], "English word forms", out.forms_lines))
        return 1;
    std::printf("entries %zu, word forms %zu\n", out.finder_lines.size(), out.forms_lines.size());
    for (const auto& [cls, n] : out.per_class) std::printf("  class %s: %d\n", cls.c_str(), n);
    return 0;
}
