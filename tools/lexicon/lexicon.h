// The English lexicon writer: reads WordNet 3.0 and the hand-kept list of
// closed-class words and writes the entry lines of the finder dictionary
// (basedeen) and of the generator's word forms (baseen), which dictwriter
// turns into dictionary files.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace lexicon {

// ---- regular inflection ------------------------------------------------------

std::string plural(const std::string& noun);
std::string third_person(const std::string& verb);
std::string past(const std::string& verb);
std::string ing_form(const std::string& verb);
std::string comparative(const std::string& adj);
std::string superlative(const std::string& adj);
// Whether a word of one syllable ending consonant-vowel-consonant doubles its
// last letter before an ending that starts with a vowel ("stop", "big").
bool doubles_final(const std::string& word);
// Whether an adjective takes -er/-est (one syllable, or two ending in -y).
bool compares_by_ending(const std::string& adj);

// ---- WordNet -----------------------------------------------------------------

enum Pos : uint8_t { kNoun, kVerb, kAdj, kAdv, kPosCount };

struct Lemma {
    int senses = 0;             // synsets of the lemma
    int tagged = 0;             // sense counts from cntlist.rev, summed
    int lexfile = -1;           // lexicographer file of the most frequent sense
    long first = -1;            // offset of the most frequent sense's synset
    int code = 0;               // category code (tools/wordnet_labels/categories.txt), 0 = none
    bool capitalised = false;   // the first and most senses write it with a capital
    std::string written;        // the lemma as a sense writes it, capitalised if one does
    std::vector<long> synsets;  // every sense's synset, most frequent first (index.*)
    std::vector<int> counts;    // sense counts (cntlist.rev) by sense, same order
    std::string meaning;        // meaning letters (meaning.cpp), bytes of the engine's text
};

struct WordNet {
    // Lemmas by part of speech, underscores kept as in WordNet.
    std::map<std::string, Lemma> lemmas[kPosCount];
    // Irregular forms: inflected form -> base forms, per part of speech.
    std::map<std::string, std::vector<std::string>> exceptions[kPosCount];
    // Hypernym and instance-hypernym pointers of noun and verb synsets, in
    // the order they stand in data.noun / data.verb.
    std::unordered_map<long, std::vector<long>> hypernyms[kAdj];
    // Adjectives: the head synsets a satellite synset is similar to ('&').
    std::unordered_map<long, std::vector<long>> similar;
};

// The lines of a text file, without their line ends (LF or CR LF).  Returns
// false and sets `error` when the file cannot be read.
bool read_lines(const std::string& path, std::vector<std::string>& lines, std::string& error);

// Reads index.*, data.*, *.exc and cntlist.rev from `dir`.  Returns false and
// sets `error` when a file is missing or unreadable.
bool load_wordnet(const std::string& dir, WordNet& wn, std::string& error);

// Reads the category list (lines `<n|v> <offset> <code> <label>`, '#'
// comments) and gives each noun and verb lemma the code of the first listed
// synset met going breadth first up from its most frequent sense over
// hypernym and instance-hypernym pointers.  Returns false and sets `error`
// when the file cannot be read or a line is malformed.
bool read_categories(const std::string& path, WordNet& wn, std::string& error);

// Gives noun, verb and adjective lemmas the grammar letters of their meaning
// (person, animal, building, kill, drink, ...: the table in meaning.cpp) from
// the synsets of their leading senses and the hypernyms above them.  Returns
// false and sets `error` when a synset the table names is not in WordNet.
bool assign_meanings(WordNet& wn, std::string& error);

// ---- entries -----------------------------------------------------------------

// The two grammar-code letters that keep a lexicographer class (03..43), as
// bytes of the engine's text; empty for the classes of adjectives and adverbs.
std::string class_letters(int lexfile);
// The letters that write a category code in binary (one letter per set bit),
// for a noun or a verb; empty for code 0 and codes beyond the letters.
std::string code_letters(Pos pos, int code);

// One reading a headword can have.
enum Kind : uint8_t {
    kNounSingular,
    kNounPlural,
    kProperNoun,
    kProperPlural,  // "Fridays"
    kVerbBase,
    kVerbThird,
    kVerbPast,  // past tense and past participle alike
    kVerbIng,
    kAdjective,  // positive, comparative and superlative alike
    kAdverb,
    kPossessive,  // a noun with 's
    kKindCount
};

struct Reading {
    std::string lemma;
    int lexfile = -1;
    int weight = 0;       // how common the lemma's part of speech is
    int code = 0;         // category code of the lemma in this part of speech
    std::string meaning;  // meaning letters of the lemma in this part of speech
    // A verb's past tense that is no participle: the lemma has a participle
    // of its own ("saw" beside "seen", "lay" beside "lain").
    bool past_only = false;
};

// Everything known about one headword.
struct Headword {
    Reading readings[kKindCount];
    bool has[kKindCount] = {};
};

// The entry line of a headword (without a trailing newline).  A form whose
// text leads to another lemma carries that lemma's class and category
// letters, looked up in `heads` when given.
std::string entry_line(const std::string& headword, const Headword& h,
                       const std::map<std::string, Headword>* heads = nullptr);

struct Options {
    // A second part of speech of a lemma is kept when its sense count is at
    // least this many and at least `secondary_share` of the first one's.
    int secondary_min = 3;
    double secondary_share = 0.1;
};

struct Output {
    std::vector<std::string> finder_lines;  // basedeen entry lines, sorted
    std::vector<std::string> forms_lines;   // baseen entry lines, sorted
    std::map<std::string, int> per_class;   // entries by class letter
};

// Builds both dictionaries' lines from WordNet and the closed-class lines
// (entry lines as kept in tools/lexicon/closed_class.txt).
Output build(const WordNet& wn, const std::vector<std::string>& closed_lines, const Options& opt);

// Reads the closed-class list: entry lines, '#' comments and blank lines skipped.
bool read_closed_class(const std::string& path, std::vector<std::string>& lines,
                       std::string& error);

}  // namespace lexicon
