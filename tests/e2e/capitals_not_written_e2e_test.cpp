// A capital the writer did not write goes only on a name written in small
// letters and on the pronoun "i", through the real executables, both
// programs, without a terminal and with each key.  A sentence's first word
// joined by a dash to a capitalised word keeps its small letter ("Oh!
// yes--I"), and a word that WordNet also writes in small letters as an
// adjective, verb or adverb is no name ("hale", "august", "whittle").
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/e2e/wordnet_words.h"
#include "tests/e2e/written_back.h"

namespace {

// The first word of a sentence, after an exclamation that ends the one
// before it or at the start of the text, joined by a dash to "I": the
// sentence's capitals are those of the whole token "yes--I", which the
// finder cuts at the dash.  A capital the writer wrote stays.
const e2e::Line kJoinedByADash[] = {
    {"Oh! yes--I understand you perfectly.", nullptr},
    {"and--I think so.", nullptr},
    {"Oh! no--I never said it.", nullptr},
    {"\"Well! yes--I believe I did say so.\"", nullptr},
    {"Oh! yes-I understand you.", nullptr},
    {"well--London is far.", nullptr},
    {"Oh! yes, I understand you.", nullptr},
    {"yes--we understand.", nullptr},
    {"Yes--I understand.", nullptr},
    {"YES--I understand.", nullptr},
};

TEST(CapitalsNotWritten, FirstWordJoinedByADashKeepsItsSmallLetter) {
    e2e::expect_written_back(kJoinedByADash);
}

// Adjectives and verbs that WordNet also gives as names ("Hale", "August",
// "Whittle"): written in small letters they are the common word.  A verb
// read as one takes "would" after "'d", as the README says of a base form.
// A name stays a name.
const e2e::Line kCommonWordsSpeltAsNames[] = {
    {"He is hale and hearty.", nullptr},
    {"It was an august assembly.", nullptr},
    {"She was in a moody silence.", nullptr},
    {"The sea was pacific that day.", nullptr},
    {"Do not hector me.", nullptr},
    {"He began to whittle a stick.", nullptr},
    {"You'd whittle it.", "You would whittle it."},
    {"It was a goofy idea.", nullptr},
    {"He was a snoopy neighbour.", nullptr},
    {"It is a tertiary matter.", nullptr},
    {"It was a bowery lane.", nullptr},
    {"He would bach it for a year.", nullptr},
    {"They would burke the inquiry.", nullptr},
    {"They evert the lid.", nullptr},
    {"I will google it.", nullptr},
    {"I will hoover the rug.", nullptr},
    {"They shanghai sailors.", nullptr},
    {"He would welsh on a bet.", nullptr},
    {"I live in london with an american.", "I live in London with an American."},
    {"We met in August in London.", nullptr},
};

TEST(CapitalsNotWritten, CommonAdjectiveOrVerbIsNoName) {
    e2e::expect_written_back(kCommonWordsSpeltAsNames);
}

// The spellings of one part of speech in WordNet's data file, in small
// letters, by how a sense writes them: `small` those some sense writes in
// small letters, `capital` those some sense writes with a capital.  An
// adjective's marker ("galore(ip)") is no part of the word.
void spellings(const std::string& pos, std::set<std::string>& small,
               std::set<std::string>& capital) {
    static const std::regex kWord("[A-Za-z]+");
    e2e::for_each_synset_word(pos, [&](const std::string&, std::string word) {
        const size_t marker = word.find('(');
        if (marker != std::string::npos) word.erase(marker);
        if (!std::regex_match(word, kWord)) return;
        std::string lower = word;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        (word[0] >= 'A' && word[0] <= 'Z' ? capital : small).insert(lower);
    });
}

// Every adjective and verb that WordNet writes in small letters and whose
// noun it writes only with a capital (a name: "Hale", "August",
// "Whittle"), in a sentence of its own: no program writes it with a
// capital.
TEST(CapitalsNotWritten, SweepOfWordNetAdjectivesAndVerbsSpeltAsNames) {
    std::set<std::string> noun_small, noun_capital, adj_small, adj_capital, verb_small,
        verb_capital;
    spellings("noun", noun_small, noun_capital);
    spellings("adj", adj_small, adj_capital);
    spellings("verb", verb_small, verb_capital);
    ASSERT_GT(noun_capital.size(), 10000u) << "WordNet not read from " FW_WORDNET_DIR;
    std::vector<std::string> words;
    std::string text;
    for (const std::string& w : noun_capital) {
        if (w.size() < 3 || noun_small.count(w) != 0) continue;
        if (adj_small.count(w) != 0) {
            words.push_back(w);
            text += "It was the " + w + " one.\n";
        } else if (verb_small.count(w) != 0) {
            words.push_back(w);
            text += "They began to " + w + " it.\n";
        }
    }
    ASSERT_GT(words.size(), 100u);

    e2e::for_every_run(text, [&](const std::string& program, const std::string& how,
                                 const std::vector<std::string>& out) {
        ASSERT_EQ(out.size(), words.size());
        int capitalised = 0;
        std::string wrong;
        for (size_t i = 0; i < words.size(); ++i) {
            std::string name = words[i];
            name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
            if (out[i].find(" " + name + " ") == std::string::npos) continue;
            ++capitalised;
            wrong += "\n  " + out[i];
        }
        std::printf("%s %s: %zu words, %d written with a capital\n", program.c_str(), how.c_str(),
                    words.size(), capitalised);
        EXPECT_EQ(capitalised, 0) << wrong;
    });
}

}  // namespace
