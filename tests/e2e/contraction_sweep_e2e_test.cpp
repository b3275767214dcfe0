// "'d" and "it's" over the lexicon's words: every single-word verb of
// WordNet in "You'd VERB it.", and every word that is a noun and a verb
// there (no adjective, no adverb) in "The man took it's WORD.", through
// the real executables, both programs, without a terminal and with each
// key.  No "had" may stand before a base form that is no participle, and no
// "it is" before a bare noun: one the lexicon gives as a noun or a verb and
// nothing else.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/written_back.h"

namespace {

bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The lemmas of one part of speech written in small letters only.
std::set<std::string> lemmas(const std::string& pos) {
    std::set<std::string> out;
    std::ifstream in(std::string(FW_WORDNET_DIR) + "/index." + pos);
    static const std::regex kWord("[a-z]+");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == ' ') continue;
        const std::string w = line.substr(0, line.find(' '));
        if (std::regex_match(w, kWord)) out.insert(w);
    }
    return out;
}

// The irregular past forms of each verb (verb.exc), -s and -ing forms left
// out.
std::map<std::string, std::vector<std::string>> irregular_pasts() {
    std::map<std::string, std::vector<std::string>> by_lemma;
    std::ifstream in(std::string(FW_WORDNET_DIR) + "/verb.exc");
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string form, lemma;
        words >> form;
        if (ends_with(form, "ing") || (ends_with(form, "s") && !ends_with(form, "ed"))) continue;
        while (words >> lemma) by_lemma[lemma].push_back(form);
    }
    return by_lemma;
}

// Whether `w` is a past participle by WordNet's list of irregular forms:
// the form of a verb that has no other participle in -n ("found" of
// "find"; not "saw", beside "seen", nor "lay", beside "lain"), or a verb's
// only form of its own ("shed").
bool irregular_participle(const std::string& w,
                          const std::map<std::string, std::vector<std::string>>& pasts) {
    for (const auto& [lemma, forms] : pasts) {
        bool listed = false, other_past = false, other_n = false;
        for (const std::string& f : forms) {
            if (f == w) {
                listed = true;
            } else if (f != lemma) {
                (ends_with(f, "n") ? other_n : other_past) = true;
            }
        }
        if (!listed) continue;
        if (w == lemma ? !other_past : ends_with(w, "n") || !other_n) return true;
    }
    return false;
}

// The headwords that the lexicon (the default dictionary's entry lines)
// gives as a common noun or a verb only: class N, Z or V, no name, no
// adjective or adverb reading among its variants ("lighter", "home") and
// none of the closed classes ("will", "mine").
std::set<std::string> bare_nouns_and_verbs() {
    std::set<std::string> out;
    std::ifstream in(FW_LEXICON_ENTRIES);
    for (std::string line; std::getline(in, line);) {
        const size_t star = line.find('*'), close = line.find(']');
        if (star == std::string::npos || close == std::string::npos || star + 1 >= line.size())
            continue;
        const std::string text = line.substr(close + 1, line.find("\\\\") - close - 1);
        if (std::string("NZV").find(line[star + 1]) == std::string::npos ||
            line.find("=NNi") != std::string::npos || text.find_first_of("AD") != std::string::npos)
            continue;
        out.insert(line.substr(0, star));
    }
    return out;
}

TEST(ContractionSweep, NoHadBeforeABaseFormNoItIsBeforeABareNoun) {
    const std::set<std::string> verbs = lemmas("verb"), nouns = lemmas("noun"),
                                adjectives = lemmas("adj"), adverbs = lemmas("adv");
    ASSERT_GT(verbs.size(), 8000u) << "WordNet not read from " FW_WORDNET_DIR;
    const auto pasts = irregular_pasts();
    const std::set<std::string> bare = bare_nouns_and_verbs();
    ASSERT_GT(bare.size(), 10000u) << "no entry lines in " FW_LEXICON_ENTRIES;
    std::vector<std::string> verb_list(verbs.begin(), verbs.end()), noun_list;
    for (const std::string& w : verbs)
        if (nouns.count(w) != 0 && adjectives.count(w) == 0 && adverbs.count(w) == 0 &&
            bare.count(w) != 0)
            noun_list.push_back(w);
    std::string text;
    for (const std::string& v : verb_list) text += "You'd " + v + " it.\n";
    for (const std::string& n : noun_list) text += "The man took it's " + n + ".\n";

    e2e::for_every_run(text, [&](const std::string& program, const std::string& how,
                                 const std::vector<std::string>& out) {
        ASSERT_EQ(out.size(), verb_list.size() + noun_list.size());
        int had = 0, wrong_had = 0, it_is = 0;
        std::string wrong;
        for (size_t i = 0; i < verb_list.size(); ++i) {
            const std::string& v = verb_list[i];
            if (out[i] != "You had " + v + " it.") continue;
            ++had;
            if (v == "better" || v == "best" || irregular_participle(v, pasts)) continue;
            ++wrong_had;
            wrong += "\n  " + out[i];
        }
        for (size_t i = 0; i < noun_list.size(); ++i) {
            const std::string& line = out[verb_list.size() + i];
            if (line.find(" it is ") == std::string::npos) continue;
            ++it_is;
            wrong += "\n  " + line;
        }
        std::printf(
            "%s %s: %zu verbs, \"had\" %d (before a base form %d); %zu nouns, "
            "\"it is\" %d\n",
            program.c_str(), how.c_str(), verb_list.size(), had, wrong_had, noun_list.size(),
            it_is);
        EXPECT_EQ(wrong_had + it_is, 0) << wrong;
    });
}

}  // namespace
