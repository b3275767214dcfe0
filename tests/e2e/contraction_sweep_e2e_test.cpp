// "'d", "it's" and a name's "'s" over the lexicon's words: every
// single-word verb of WordNet in "You'd VERB it.", every word that is a
// noun and a verb there (no adjective, no adverb) in "The man took it's
// WORD.", and WordNet's names of persons with "'s" in four frames, through
// the real executables, both programs, without a terminal and with each
// key.  No "had" may stand before a base form that is no participle; no "it
// is" before a noun (one the lexicon gives first as a noun, also with an
// adjective reading beside it) or a bare verb; and a name's "'s" comes back
// as written.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/temp_dir.h"
#include "tests/e2e/wordnet_words.h"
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
// gives first as a common noun, or as a verb only: class N or Z with no
// adverb reading among its variants ("home"; an adjective reading beside
// the noun, as "shutter" and "number" have, counts for nothing), or class V
// with neither ("open" is an adjective too); no name, and none of the
// closed classes ("will", "mine") or words read first as an adjective
// ("lighter").
std::set<std::string> nouns_and_bare_verbs() {
    std::set<std::string> out;
    std::ifstream in(FW_LEXICON_ENTRIES);
    for (std::string line; std::getline(in, line);) {
        const size_t star = line.find('*'), close = line.find(']');
        if (star == std::string::npos || close == std::string::npos || star + 1 >= line.size())
            continue;
        const std::string text = line.substr(close + 1, line.find("\\\\") - close - 1);
        const char cls = line[star + 1];
        const bool noun = cls == 'N' || cls == 'Z';
        if ((!noun && cls != 'V') || line.find("=NNi") != std::string::npos ||
            text.find_first_of(noun ? "D" : "AD") != std::string::npos)
            continue;
        out.insert(line.substr(0, star));
    }
    return out;
}

// Runs the lines as one text through both programs, without a terminal and
// with each key, and hands each run's lines written back to `check`.
template <typename Check>
void for_each_run(const std::vector<std::string>& lines, Check check) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    e2e::for_every_run(text, [&](const std::string& program, const std::string& how,
                                 const std::vector<std::string>& out) {
        ASSERT_EQ(out.size(), lines.size());
        check(program.c_str(), how.c_str(), out);
    });
}

TEST(ContractionSweep, NoHadBeforeABaseFormNoItIsBeforeANoun) {
    const std::set<std::string> verbs = lemmas("verb"), nouns = lemmas("noun"),
                                adjectives = lemmas("adj"), adverbs = lemmas("adv");
    ASSERT_GT(verbs.size(), 8000u) << "WordNet not read from " FW_WORDNET_DIR;
    const auto pasts = irregular_pasts();
    const std::set<std::string> read_as_noun = nouns_and_bare_verbs();
    ASSERT_GT(read_as_noun.size(), 10000u) << "no entry lines in " FW_LEXICON_ENTRIES;
    std::vector<std::string> verb_list(verbs.begin(), verbs.end()), noun_list;
    for (const std::string& w : verbs)
        if (nouns.count(w) != 0 && adjectives.count(w) == 0 && adverbs.count(w) == 0)
            noun_list.push_back(w);
    std::vector<std::string> lines;
    for (const std::string& v : verb_list) lines.push_back("You'd " + v + " it.");
    for (const std::string& n : noun_list) lines.push_back("The man took it's " + n + ".");

    for_each_run(lines, [&](const char* program, const char* how,
                            const std::vector<std::string>& out) {
        int had = 0, wrong_had = 0, it_is = 0, wrong_it_is = 0;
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
            if (read_as_noun.count(noun_list[i]) == 0) continue;
            ++wrong_it_is;
            wrong += "\n  " + line;
        }
        std::printf(
            "%s %s: %zu verbs, \"had\" %d (before a base form %d); %zu nouns, "
            "\"it is\" %d (before a noun or a bare verb %d)\n",
            program, how, verb_list.size(), had, wrong_had, noun_list.size(), it_is, wrong_it_is);
        EXPECT_EQ(wrong_had + wrong_it_is, 0) << wrong;
    });
}

// WordNet's names of persons: the capitalised single words of the synsets of
// its lexicographer file noun.person (18), every third one of them in
// alphabetical order.
std::vector<std::string> person_names() {
    std::set<std::string> names;
    static const std::regex kName("[A-Z][a-z]+");
    e2e::for_each_synset_word("noun", [&](const std::string& lexfile, const std::string& word) {
        if (lexfile == "18" && std::regex_match(word, kName)) names.insert(word);
    });
    std::vector<std::string> out;
    size_t k = 0;
    for (const std::string& name : names)
        if (k++ % 3 == 0) out.push_back(name);
    return out;
}

// A name's "'s" after a title with or without its stop, after a first name
// ending in -s, before a noun and before the end mark: at most one line in a
// hundred may come back changed ("Here's", a name spelt as a contraction, is
// "here is").
TEST(ContractionSweep, ANamesSComesBackAsWritten) {
    const std::vector<std::string> names = person_names();
    ASSERT_GT(names.size(), 1000u) << "WordNet not read from " FW_WORDNET_DIR;
    static const char* const kTitles[] = {"Mrs", "Miss", "Lady", "Sir", "Colonel", "Captain"};
    std::vector<std::string> lines;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& n = names[i];
        lines.push_back("We dined at Mrs " + n + "'s.");
        lines.push_back("Mrs " + n + "'s carriage was ready.");
        lines.push_back("We went to James " + n + "'s house.");
        lines.push_back(std::string("It was better than ") + kTitles[i % 6] + " " + n + "'s.");
    }
    for_each_run(lines,
                 [&](const char* program, const char* how, const std::vector<std::string>& out) {
                     int changed[4] = {0, 0, 0, 0};
                     std::string shown;
                     for (size_t i = 0; i < lines.size(); ++i) {
                         if (out[i] == lines[i]) continue;
                         ++changed[i % 4];
                         if (shown.size() < 2000) shown += "\n  " + out[i];
                     }
                     const int all = changed[0] + changed[1] + changed[2] + changed[3];
                     std::printf("%s %s: %zu names, changed %d of %zu (by frame %d %d %d %d)\n",
                                 program, how, names.size(), all, lines.size(), changed[0],
                                 changed[1], changed[2], changed[3]);
                     EXPECT_LE(static_cast<size_t>(all) * 100, lines.size()) << shown;
                 });
}

}  // namespace
