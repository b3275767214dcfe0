// The words of WordNet's data files (data.noun, data.adj, ...), as the
// sweeps over WordNet read them.
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace e2e {

// Calls each(lexfile, word) for every word of every synset line of
// WordNet's data file of one part of speech ("noun", "adj", "verb",
// "adv"), in the file's order: `lexfile` is the synset's lexicographer file
// number ("18" is noun.person), `word` as the synset writes it ("Hale",
// "galore(ip)", "take_off").
template <typename Each>
void for_each_synset_word(const std::string& pos, Each each) {
    std::ifstream in(std::string(FW_WORDNET_DIR) + "/data." + pos);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == ' ') continue;
        std::istringstream fields(line);
        std::string offset, lexfile, type, count;
        fields >> offset >> lexfile >> type >> count;
        const long words = std::strtol(count.c_str(), nullptr, 16);
        for (long k = 0; k < words; ++k) {
            std::string word, lex_id;
            fields >> word >> lex_id;
            each(lexfile, word);
        }
    }
}

}  // namespace e2e
