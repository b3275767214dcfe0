// Fidelity check: runs a program over English text with the bare-text option
// and measures how much of the text comes back as it went in.
//
//   fidelity_check [options] program text-file...
//
// The text files hold one sentence per line; they are joined into one input
// file in a temporary folder, where the program runs as
// `program in.txt out.txt -SE- -N`.  Each output line is aligned with its
// input line word by word (longest common subsequence over tokens: a word
// is a run of letters, digits and apostrophes, any other visible character
// is a token of its own).  Printed: the share of words kept, the share of
// sentences written back byte for byte, and the most frequent changes.
//
// Options:
//   --key N          answer every key wait with key code N (13: an ordinary
//                    key, 1: Ctrl+A)
//   --keyed          the program is a driver (bench/drive_program.cpp):
//                    it is given `--key N` and answers every wait with it;
//                    it finds the data files through FWBIN, which is set to
//                    this program's folder unless it is set
//   --pty            run the program on a pseudo-terminal of its own and
//                    type the key at every wait, as a user does
//   Without --keyed or --pty the program runs without a terminal: it does
//   not wait, and the grammar passes do not run.
//   --min-words P    fail (exit 1) when fewer than P % of words are kept
//   --min-sentences P  fail when fewer than P % of sentences are unchanged
// Both figures count as kept only the changes the rules mean that are right
// English; the figures for the text exactly as written are printed beside
// them.  A change is meant when it is one the README lists under "What the
// rules deliberately change" and right English:
//   - a contraction written out with the auxiliary the words after it call
//     for: "'d" is "would" before a verb's base form, also one that is the
//     past of another verb ("I'd lay", "I'd saw"), before "be" and "have",
//     past adverbs and in "I'd rather" or "I'd sooner", and "had" before a
//     participle, "been" and in "had better" or "had best"; before a base
//     form that is its own participle ("he'd put", "I'd found", "she'd
//     shed") only "had".  "'s" after a pronoun or question word is "has"
//     before "been", "got", a participle with an object, or an adverb and a
//     participle after a person ("She's always said that"), after a person
//     before a participle of motion or one that is no adjective ("He's
//     gone" is "He has gone"), and "is" before an "-ing" form, a
//     determiner, a pronoun, a preposition, an adjective or adverb, or a
//     participle used as a passive or an adjective ("It's said that",
//     "It's called a war", "It's closed"); a participle that reads either
//     way stays ("it's installed system-wide", "he's told that").  After
//     "it" a word in small letters that is a noun or a verb's base form and
//     no adjective or adverb tells no "is" ("took it's offer": "offer" is no
//     degree of "off", nor "shutter" of "shut"; "It's time."), but for a
//     noun with an infinitive or a clause after it ("It's time to go"), nor
//     does a verb that is an adjective too, or a word the lexicon does not
//     know, before a noun ("has it's own file").  "let's" is "let us"
//     where no word follows it or where, with its capital, it does not open
//     the line.  "n't", "'re", "'ll", "'ve" and "'m" are "not", "are",
//     "will", "have" and "am" ("can't" also "cannot"), but not before the
//     subject they ask about ("Didn't you", "Why doesn't Memcheck",
//     "Isn't that where").  Where the next words do not tell the reading
//     ("'s" after an article or possessive, a noun's "'s") no expansion is
//     meant;
//   - "a" and "an" swapped to fit the next printed word, where the "a" is
//     an article (not glued to a mark, not a capital "A" inside a sentence)
//     and that word is a headword of the lexicon (not only a form of one:
//     "an older") whose spelling tells how it is said: not one beginning
//     with "h", "u", "eu", "one", "once" or a digit, not a capital inside it
//     ("SQL", "macOS"), not unknown ("nroff");
//   - a capital on a word written in small letters standing alone (not
//     glued to a mark: "/usr/include/linux", "-i", "yes--I"): the pronoun
//     "i" before its verb, an adverb, a comma or a word the lexicon does
//     not know (not after "am" and the like before another word: "am i
//     right?"), or a name headword: a noun some sense of the lexicon
//     writes with a capital, none in small letters, whose most frequent
//     sense names a person, place, group, language, faith, event or time
//     ("stilton" is a food), and no form of another word ("sellers" is a
//     plural); never on the first word of a sentence as such, which the
//     programs leave as written;
//   - "since" right before a number of years written "for the past", or
//     "for" with words between ("since the last 5 years"), "extend" after
//     "the" or "an" written "extent";
//   - with Ctrl+A, "is"/"are" or "has"/"have" made to agree with the noun
//     before it that ends a subject opening the sentence (a determiner,
//     adjectives and nouns before it; an adverb at most before them), in
//     the number its form plainly shows: "are"/"have" after a plural form
//     the lexicon knows as the plural of another noun ("The trees are"),
//     "is"/"has" after "a", "an", "this", "that", "each", "every" or
//     "another" and a noun that is no plural form ("A dog is").
// Any other change is flagged by its kind and counted: a contraction
// written out wrongly, an article, a capital (also one of the writer's
// lowered), a noun's number, or another change (words and marks lost or
// added).  The lexicon is WordNet (index.*, data.* and *.exc in the folder
// the build reads it from, or --lexicon DIR); a check that cannot read it
// says so and exits 2.
//   --top N          how many changes to list (default 25)
//   --show N         also print the first N changed sentences, each with
//                    what the check made of each of its changes
//   --print          print the text the program wrote, nothing else (no
//                    lexicon needed)
//   --no-loss        fail when a word or a mark of the input is missing
//                    from the output: each must come back, in order (its
//                    letters' case aside), unless a change of a kind above
//                    other than "another change" stands in its place; the
//                    lost words and marks are listed with their sentences
//   --max-lost N     as --no-loss, but fail only when more than N words and
//                    marks are lost (a count of known losses that may only
//                    go down)
//   --lexicon DIR    read the lexicon from DIR
// An unknown option, or no program or text, prints the usage and exits 2.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#ifndef FW_WORDNET_DIR
#define FW_WORDNET_DIR "/usr/share/wordnet"
#endif

namespace {

struct Options {
    std::string program;
    std::vector<std::string> texts;
    int key = 13;
    bool pty = false;
    bool keyed = false;
    double min_words = -1;
    double min_sentences = -1;
    int top = 25;
    int show = 0;
    bool print = false;
    long max_lost = -1;  // -1: lost words and marks are not checked
    std::string lexicon = FW_WORDNET_DIR;
};

std::string read_file(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string trimmed(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return std::string();
    const size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

bool word_char(unsigned char c) { return std::isalnum(c) || c == '\'' || c >= 0x80; }

struct Token {
    std::string text;
    bool word;
    size_t at;  // where it starts in its line
};

std::vector<Token> tokens(const std::string& line) {
    std::vector<Token> out;
    size_t i = 0;
    while (i < line.size()) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if (std::isspace(c)) {
            ++i;
        } else if (word_char(c)) {
            size_t j = i;
            while (j < line.size() && word_char(static_cast<unsigned char>(line[j]))) ++j;
            out.push_back({line.substr(i, j - i), true, i});
            i = j;
        } else {
            out.push_back({std::string(1, static_cast<char>(c)), false, i});
            ++i;
        }
    }
    return out;
}

std::string joined(const std::vector<Token>& t, size_t from, size_t to) {
    std::string s;
    for (size_t i = from; i < to; ++i) {
        if (!s.empty()) s += ' ';
        s += t[i].text;
    }
    return s.empty() ? "\xE2\x88\x85" : s;  // the empty set sign for nothing
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool starts_with(const std::string& s, const char* start) { return s.rfind(start, 0) == 0; }

bool ends_with(const std::string& s, const char* end) {
    const size_t n = std::strlen(end);
    return s.size() >= n && s.compare(s.size() - n, n, end) == 0;
}

bool all_small(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return std::islower(static_cast<unsigned char>(c)) || c == '\'';
    });
}

std::string capitalised(std::string s) {
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

// ---- the lexicon the English is judged by ----
// WordNet 3.0 (the folder the build reads its lexicon from): the lemmas of
// each part of speech (index.*), their irregular forms (*.exc) and how each
// sense writes its lemmas (data.*), which tells names from common words.
enum Pos { kNoun, kVerb, kAdj, kAdv, kPosCount };
const char* const kPosFile[kPosCount] = {"noun", "verb", "adj", "adv"};

struct Lexicon {
    std::unordered_set<std::string> lemmas[kPosCount];
    std::unordered_map<std::string, std::vector<std::string>> irregular[kPosCount];
    std::unordered_set<std::string> small;  // a sense writes it in small letters
    std::unordered_set<std::string> names;  // a noun sense writes it with a capital ("London")
    // The sentence frames of a verb (WordNet's numbers: 24 "Somebody ----s
    // somebody to INFINITIVE", 26 "... that CLAUSE", 28 "Somebody ----s to
    // INFINITIVE"), in any sense and in its most frequent one.
    std::unordered_map<std::string, std::set<int>> frames, first_frames;
    // The most frequent sense of each noun and verb: its synset (offset ->
    // lemmas) and its lexicographer file (lemma -> file: 18 noun.person, 38
    // verb.motion and so on).
    std::unordered_map<std::string, std::vector<std::string>> first_sense[kPosCount];
    std::unordered_map<std::string, int> first_file[kPosCount];
    // The irregular forms of each lemma (the exception lists read backwards).
    std::unordered_map<std::string, std::vector<std::string>> forms[kPosCount];
};

// Reads the lexicon from `dir`; on failure says which file in `error`.
bool load_lexicon(const std::string& dir, Lexicon& lex, std::string& error) {
    for (int pos = 0; pos < kPosCount; ++pos) {
        for (const char* part : {"index.", "data.", ""}) {
            const std::string path = *part != '\0' ? dir + "/" + part + kPosFile[pos]
                                                   : dir + "/" + kPosFile[pos] + ".exc";
            std::ifstream f(path);
            if (!f) {
                error = "cannot read " + path;
                return false;
            }
            std::string line;
            while (std::getline(f, line)) {
                if (line.empty() || line[0] == ' ') continue;  // the licence
                std::istringstream in(line);
                if (*part == 'i') {
                    std::string lemma;
                    in >> lemma;
                    if (lemma.find('_') == std::string::npos) lex.lemmas[pos].insert(lemma);
                    if (pos == kVerb || pos == kNoun) {
                        // pos, synsets, pointer count, pointers, sense counts,
                        // then the synsets, the most frequent first.
                        std::string field, first;
                        long synsets = 0, pointers = 0;
                        in >> field >> synsets >> pointers;
                        for (long k = 0; k < pointers + 2; ++k) in >> field;
                        if (in >> first) lex.first_sense[pos][first].push_back(lemma);
                    }
                } else if (*part == 'd') {
                    // offset, lexicographer file, synset type, word count (hex),
                    // then each word with its lexical id.
                    std::string offset, file, type, count, word, id;
                    in >> offset >> file >> type >> count;
                    if (const auto first = lex.first_sense[pos].find(offset);
                        first != lex.first_sense[pos].end())
                        for (const std::string& lemma : first->second)
                            lex.first_file[pos][lemma] = std::atoi(file.c_str());
                    const long n = std::strtol(count.c_str(), nullptr, 16);
                    std::vector<std::string> words;
                    for (long k = 0; k < n && (in >> word >> id); ++k) {
                        word = word.substr(0, word.find('('));  // "(a)" after an adjective
                        words.push_back(lower(word));
                        if (word.find('_') != std::string::npos) continue;
                        if (lower(word) == word)
                            lex.small.insert(word);
                        else if (pos == kNoun && capitalised(lower(word)) == word)
                            lex.names.insert(lower(word));
                    }
                    if (pos == kVerb) {
                        // The pointers, then the frames: "+ frame word", word 0
                        // for every word of the synset.
                        long pointers = 0, count = 0;
                        std::string field, frame, target;
                        in >> pointers;
                        for (long k = 0; k < 4 * pointers; ++k) in >> field;
                        in >> count;
                        const auto first = lex.first_sense[kVerb].find(offset);
                        for (long k = 0; k < count && (in >> field >> frame >> target); ++k) {
                            const long at = std::strtol(target.c_str(), nullptr, 16);
                            for (size_t w = 0; w < words.size(); ++w) {
                                if (at != 0 && at != static_cast<long>(w) + 1) continue;
                                const int f = std::atoi(frame.c_str());
                                lex.frames[words[w]].insert(f);
                                if (first != lex.first_sense[kVerb].end() &&
                                    std::count(first->second.begin(), first->second.end(),
                                               words[w]) != 0)
                                    lex.first_frames[words[w]].insert(f);
                            }
                        }
                    }
                } else {
                    std::string form, base;
                    in >> form;
                    while (in >> base) {
                        lex.irregular[pos][form].push_back(base);
                        lex.forms[pos][base].push_back(form);
                    }
                }
            }
        }
    }
    if (lex.lemmas[kNoun].size() < 1000 || lex.small.empty()) {
        error = "no lexicon in " + dir;
        return false;
    }
    return true;
}

// The lemmas of `pos` that `w` (in small letters) is a form of: itself, an
// irregular form, or a regular ending taken off ("stopped", "tries").
std::vector<std::string> bases(const Lexicon& lex, const std::string& w, Pos pos) {
    std::vector<std::string> out;
    const auto add = [&](const std::string& b) {
        if (!b.empty() && lex.lemmas[pos].count(b) != 0 &&
            std::find(out.begin(), out.end(), b) == out.end())
            out.push_back(b);
    };
    add(w);
    if (const auto it = lex.irregular[pos].find(w); it != lex.irregular[pos].end())
        for (const std::string& b : it->second) add(b);
    const auto strip = [&](const char* ending, const char* added) {
        if (!ends_with(w, ending) || w.size() <= std::strlen(ending) + 1) return;
        const std::string stem = w.substr(0, w.size() - std::strlen(ending));
        add(stem + added);
        if (*added == '\0' && stem.size() > 2 && stem.back() == stem[stem.size() - 2])
            add(stem.substr(0, stem.size() - 1));  // a doubled last letter
    };
    if (pos == kNoun || pos == kVerb) {
        strip("s", "");
        strip("es", "");
        strip("ies", "y");
    }
    if (pos == kVerb) {
        for (const char* ending : {"ed", "ing"}) {
            strip(ending, "");
            strip(ending, "e");
        }
        strip("ied", "y");
        strip("ying", "ie");
    }
    if (pos == kAdj) {
        for (const char* ending : {"er", "est"}) {
            strip(ending, "");
            strip(ending, "e");
        }
        strip("ier", "y");
        strip("iest", "y");
    }
    return out;
}

bool known(const Lexicon& lex, const std::string& w) {
    for (int pos = 0; pos < kPosCount; ++pos)
        if (!bases(lex, w, static_cast<Pos>(pos)).empty()) return true;
    return false;
}

// A headword of the lexicon, not only a form of another word ("older" is
// one of "old").
bool headword(const Lexicon& lex, const std::string& w) {
    for (int pos = 0; pos < kPosCount; ++pos)
        if (lex.lemmas[pos].count(w) != 0) return true;
    return false;
}

bool base_verb(const Lexicon& lex, const std::string& w) { return lex.lemmas[kVerb].count(w) != 0; }

// A past tense or past participle ("called", "left", "gone").
bool past_form(const Lexicon& lex, const std::string& w) {
    if (lex.irregular[kVerb].count(w) != 0)
        return !ends_with(w, "ing") && (!ends_with(w, "s") || w == "was");
    if (!ends_with(w, "ed")) return false;
    for (const std::string& b : bases(lex, w, kVerb))
        if (b != w) return true;
    return false;
}

// The irregular past forms of verb `lemma` (its exception list less its
// -ing and -s forms).
std::vector<std::string> irregular_pasts(const Lexicon& lex, const std::string& lemma) {
    std::vector<std::string> out;
    if (const auto it = lex.forms[kVerb].find(lemma); it != lex.forms[kVerb].end())
        for (const std::string& f : it->second)
            if (!ends_with(f, "ing") && (!ends_with(f, "s") || ends_with(f, "ed")))
                out.push_back(f);
    return out;
}

// Verbs whose participle is their base form where the exception lists do
// not show it (they list "shed", and "put" by its "putting" alone), kept
// by hand.
const std::set<std::string> kOwnParticiples = {
    "come", "become",    "overcome", "run",  "outrun", "overrun", "rerun", "read",
    "cost", "spread",    "hurt",     "cast", "burst",  "quit",    "bet",   "thrust",
    "bid",  "broadcast", "forecast", "rid",  "wed",    "wet",     "knit"};

// A verb's base form that is its past participle too: "put", "come", "shed"
// ("he'd put" reads "had" as well as "would").
bool own_participle(const Lexicon& lex, const std::string& w) {
    if (!base_verb(lex, w)) return false;
    if (kOwnParticiples.count(w) != 0) return true;
    const std::vector<std::string> pasts = irregular_pasts(lex, w);
    if (std::find(pasts.begin(), pasts.end(), w) != pasts.end()) return true;  // "shed"
    // "putting" with its last letter doubled, and no past of its own.
    const auto it = lex.forms[kVerb].find(w);
    return pasts.empty() && it != lex.forms[kVerb].end() && !w.empty() &&
           std::count(it->second.begin(), it->second.end(), w + w.back() + "ing") != 0;
}

// Whether irregular form `f` of verb `lemma` is its past tense only:
// another irregular form, one in -n, is the participle ("lay" beside
// "lain", "saw" beside "seen"); a lone irregular form is both ("found").
bool past_tense_only(const Lexicon& lex, const std::string& lemma, const std::string& f) {
    const std::vector<std::string> pasts = irregular_pasts(lex, lemma);
    return std::any_of(pasts.begin(), pasts.end(), [&](const std::string& other) {
        return other != f && other != lemma && ends_with(other, "n") && !ends_with(f, "n");
    });
}

// A past participle: the regular -ed form of a verb with no irregular
// past, an irregular form that is no past tense only ("found", "gone", not
// "lay"), or a base form that is its own participle ("put").
bool participle(const Lexicon& lex, const std::string& w) {
    if (own_participle(lex, w)) return true;
    if (const auto it = lex.irregular[kVerb].find(w); it != lex.irregular[kVerb].end()) {
        if (ends_with(w, "ing") || (ends_with(w, "s") && !ends_with(w, "ed"))) return false;
        for (const std::string& b : it->second)
            if (b != w && !past_tense_only(lex, b, w)) return true;
        return false;
    }
    if (!ends_with(w, "ed")) return false;
    // Not the regular form of a verb with an irregular past where it is a
    // word of its own ("seed" is no past of "see"; "learned" is of "learn").
    const bool own_word = lex.lemmas[kNoun].count(w) != 0 || lex.lemmas[kVerb].count(w) != 0;
    for (const std::string& b : bases(lex, w, kVerb))
        if (b != w && (irregular_pasts(lex, b).empty() || !own_word)) return true;
    return false;
}

bool ing_form(const Lexicon& lex, const std::string& w) {
    if (!ends_with(w, "ing")) return false;
    for (const std::string& b : bases(lex, w, kVerb))
        if (b != w) return true;
    return false;
}

bool noun(const Lexicon& lex, const std::string& w) { return !bases(lex, w, kNoun).empty(); }

// An adjective: a headword, an irregular degree ("better"), or a degree by
// its ending of a word that is no noun ("taller"; "offer", "shutter" and
// "broker" are nouns, not degrees of "off", "shut" and "broke").  The
// exception list gives a word that is one of its own beside the adjective
// it would be a degree of ("offer": "off", "offer").
bool adjective(const Lexicon& lex, const std::string& w) {
    if (lex.lemmas[kAdj].count(w) != 0) return true;
    if (const auto it = lex.irregular[kAdj].find(w);
        it != lex.irregular[kAdj].end() && std::count(it->second.begin(), it->second.end(), w) == 0)
        return true;
    return !bases(lex, w, kAdj).empty() && !noun(lex, w);
}

bool adjective_or_adverb(const Lexicon& lex, const std::string& w) {
    return adjective(lex, w) || lex.lemmas[kAdv].count(w) != 0;
}

// The verb's most frequent sense is one of motion (WordNet's verb.motion):
// "gone", "left", "arrived".
bool of_motion(const Lexicon& lex, const std::string& w) {
    for (const std::string& b : bases(lex, w, kVerb))
        if (const auto it = lex.first_file[kVerb].find(b);
            it != lex.first_file[kVerb].end() && it->second == 38)
            return true;
    return false;
}

// A name headword: a noun that some sense writes with a capital, that no
// sense of any part of speech writes in small letters, whose most frequent
// sense names a person or people, a place, a group, a language or faith,
// an event or a time (WordNet's noun.cognition, noun.communication,
// noun.event, noun.group, noun.location, noun.object, noun.person and
// noun.time: not "stilton", a food), and that is no form of another word
// ("sellers", "logos", "wells" are plurals).
bool name_headword(const Lexicon& lex, const std::string& w) {
    static const std::set<int> kNameFiles = {9, 10, 11, 14, 15, 17, 18, 28};
    if (lex.names.count(w) == 0 || lex.small.count(w) != 0) return false;
    const auto file = lex.first_file[kNoun].find(w);
    if (file == lex.first_file[kNoun].end() || kNameFiles.count(file->second) == 0) return false;
    for (int pos = 0; pos < kPosCount; ++pos)
        for (const std::string& b : bases(lex, w, static_cast<Pos>(pos)))
            if (b != w) return false;
    return true;
}

// Words of the closed classes the readings below look at, kept by hand.
const std::set<std::string> kDeterminers = {
    "a",    "an",   "the",  "this",    "that",  "these", "those", "my",     "your",   "his",
    "her",  "its",  "our",  "their",   "some",  "any",   "no",    "every",  "each",   "all",
    "both", "many", "much", "another", "which", "whose", "what",  "either", "neither"};
const std::set<std::string> kPronouns = {
    "i",        "me",      "you",       "he",        "him",        "she",
    "it",       "we",      "us",        "they",      "them",       "myself",
    "yourself", "himself", "herself",   "itself",    "ourselves",  "themselves",
    "one",      "someone", "something", "everyone",  "everything", "nothing",
    "anything", "nobody",  "somebody",  "everybody", "anybody",    "anyone"};
// Before these an "'s" is a noun's, not a contraction ("the how's of it").
const std::set<std::string> kOwnerBefore = {"a",   "an",  "the", "my",    "your",
                                            "his", "its", "our", "their", "whose"};
// Prepositions, conjunctions and the auxiliaries the pronoun "i" goes
// before ("i can", "i was").
const std::set<std::string> kPrepositions = {
    "about",  "above",      "across",  "after", "against", "along",   "among",   "around",
    "at",     "before",     "behind",  "below", "beneath", "beside",  "between", "beyond",
    "by",     "down",       "during",  "for",   "from",    "in",      "inside",  "into",
    "near",   "of",         "off",     "on",    "onto",    "out",     "outside", "over",
    "past",   "since",      "through", "till",  "to",      "toward",  "towards", "under",
    "until",  "up",         "upon",    "with",  "within",  "without", "like",    "throughout",
    "except", "underneath", "via"};
const std::set<std::string> kConjunctions = {"and",     "or",     "but",   "nor",   "yet",
                                             "so",      "if",     "as",    "than",  "because",
                                             "whether", "though", "while", "unless"};
const std::set<std::string> kAuxiliaries = {
    "am",  "is",    "are",   "was",    "were", "have",  "has",  "had", "will", "would",
    "can", "could", "shall", "should", "may",  "might", "must", "do",  "does", "did"};

// A word of the closed classes above.
bool closed_class(const std::string& w) {
    return kDeterminers.count(w) != 0 || kPronouns.count(w) != 0 || kPrepositions.count(w) != 0 ||
           kConjunctions.count(w) != 0 || kAuxiliaries.count(w) != 0;
}

// Participles that, passive, take a complement after "it": "It's called a war".
const std::set<std::string> kComplementVerbs = {
    "called", "named",   "termed",   "dubbed", "titled", "labeled",  "labelled", "considered",
    "deemed", "thought", "believed", "known",  "said",   "supposed", "expected"};

// Participles of a feeling or a certainty, read as adjectives before a
// clause ("He's convinced that he's right").
const std::set<std::string> kFeelings = {
    "convinced",  "persuaded",   "pleased",    "delighted", "surprised",    "amazed",
    "astonished", "shocked",     "worried",    "concerned", "disappointed", "satisfied",
    "relieved",   "annoyed",     "determined", "assured",   "frightened",   "scared",
    "thrilled",   "saddened",    "horrified",  "disturbed", "alarmed",      "encouraged",
    "excited",    "embarrassed", "upset",      "troubled",  "gratified",    "dismayed"};

// Participles of telling, whose passive keeps the person told before a
// clause: "he's told that" is "he is told that" as well as "he has told
// that".
const std::set<std::string> kTelling = {"told",   "shown",    "taught",   "asked",   "reminded",
                                        "warned", "informed", "notified", "advised", "assured"};

bool adverb_between(const Lexicon& lex, const std::string& w) {
    return lex.lemmas[kAdv].count(w) != 0 && !base_verb(lex, w) && !past_form(lex, w) &&
           !ing_form(lex, w) && kDeterminers.count(w) == 0 && kPronouns.count(w) == 0;
}

// The words after token `i` up to the next mark, as written.
std::vector<std::string> words_after(const std::vector<Token>& a, size_t i) {
    std::vector<std::string> out;
    for (; i < a.size() && a[i].word; ++i) out.push_back(a[i].text);
    return out;
}

std::vector<std::string> lower(std::vector<std::string> words) {
    for (std::string& w : words) w = lower(w);
    return words;
}

constexpr unsigned kIs = 1, kHas = 2, kWould = 8, kHad = 16;

// "'s" before a participle `w`, with `after` the word after it: "has" for
// a perfect, "is" for a passive or an adjective, none where it reads
// either way.  `adverb`: an adverb other than "not" stands between.
unsigned s_before_participle(const Lexicon& lex, bool impersonal, bool adverb, const std::string& w,
                             const std::string& after) {
    const bool object = kDeterminers.count(after) != 0 || kPronouns.count(after) != 0;
    // After a person, an adverb before the participle makes it "has"
    // ("She's always said that", "She's already left a note").
    if (!impersonal && adverb) return kHas | (!object && adjective(lex, w) ? kIs : 0);
    if (after == "to") {
        // A verb that takes an infinitive of its own reads "has" ("She's
        // learned to say no", "It's started to rain"); one whose passive
        // takes it, or a clause, "is" ("It's expected to", "It's needed
        // to build it").
        unsigned r = 0;
        for (const std::string& b : bases(lex, w, kVerb)) {
            const auto any = lex.frames.find(b);
            const auto first = lex.first_frames.find(b);
            const auto in = [](const auto& it, const auto& map, int f) {
                return it != map.end() && it->second.count(f) != 0;
            };
            const bool own = in(any, lex.frames, 28);
            const bool complement = kComplementVerbs.count(w) != 0;
            const bool passive =
                complement || in(first, lex.first_frames, 24) || in(first, lex.first_frames, 26);
            // After a person, a verb with no passive before "to" in any
            // sense ("She's decided to leave") reads "has" too.
            const bool no_passive = !complement && !in(any, lex.frames, 24);
            if (own && !passive) r |= kHas;
            // After "it" and the like a verb with no infinitive of its
            // own is a passive ("it's suggested to upgrade"); one with it
            // may be either ("It's started to rain", "it's designed to
            // support"): the lexicon does not say which verbs take a thing
            // for their subject.
            if (impersonal) r |= kIs;
            if (!impersonal && no_passive) r |= kHas;
        }
        return r;
    }
    // A clause: "It's said that", "She's said that", "He's convinced that"
    // (a feeling, as an adjective); "he's told that" reads either way.
    if (after == "that") {
        if (impersonal || kFeelings.count(w) != 0) return kIs;
        return kTelling.count(w) != 0 ? 0 : kHas;
    }
    if (object) {
        if (kComplementVerbs.count(w) != 0) return impersonal ? kIs : 0;  // "It's called a war."
        return kHas;  // "She's finished the report."
    }
    if (after == "by") return kIs;                     // a passive
    if (w == "gone" && impersonal) return kIs | kHas;  // "It's gone.": either is English
    // No object.  After a person a participle of motion, or one that is no
    // adjective, reads "has" ("He's gone.", "He's arrived."), another one
    // "is" ("She's tired."); after a thing an adjective reads "is" ("It's
    // closed."), and a participle that is none reads either way ("it's
    // installed system-wide").
    if (!impersonal) return of_motion(lex, w) || !adjective(lex, w) ? kHas : kIs;
    return adjective(lex, w) ? kIs : 0;
}

// The auxiliaries an "'s" after `first` may be written out as, by the word
// before it (none at the start of a sentence) and the words after it; none
// where the reading cannot be told from them.
unsigned s_readings(const Lexicon& lex, const std::string& first, const std::string& before,
                    const std::vector<std::string>& written) {
    const std::vector<std::string> next = lower(written);
    if (kOwnerBefore.count(before) != 0) return 0;
    static const std::set<std::string> kImpersonal = {
        "it",   "that", "this", "there",      "here",      "what",    "which",   "where",
        "when", "why",  "how",  "everything", "something", "nothing", "anything"};
    static const std::set<std::string> kPersonal = {"he",        "she",     "who",      "everyone",
                                                    "everybody", "someone", "somebody", "nobody",
                                                    "anyone",    "anybody"};
    const bool impersonal = kImpersonal.count(first) != 0;
    if (!impersonal && kPersonal.count(first) == 0) return 0;  // a noun's "'s"
    size_t k = 0;
    bool adverb = false;  // an adverb other than "not" stands between
    while (k < next.size() && k < 3 && adverb_between(lex, next[k])) {
        if (next[k] != "not") adverb = true;
        ++k;
    }
    if (k == next.size()) return kIs;
    const std::string& w = next[k];
    const std::string after = k + 1 < next.size() ? next[k + 1] : "";
    if (w == "been" || w == "got" || w == "gotten") return kHas;
    if (ing_form(lex, w)) return kIs;
    if (participle(lex, w) && !base_verb(lex, w))
        return s_before_participle(lex, impersonal, adverb, w, after);
    if (kDeterminers.count(w) != 0 || kPronouns.count(w) != 0 || kPrepositions.count(w) != 0)
        return kIs;
    // Right after "it's" (or "someone's" and the like) a word in small
    // letters that tells no "is": a noun or a verb's base form that is no
    // adjective or adverb ("reread it's configuration", "took it's offer",
    // "It's time."), or, before a noun, a verb that is an adjective too or a
    // word the lexicon does not know ("it's own file", "it's righthand
    // side"): most such "it's" are a misspelt "its".  A noun with an
    // infinitive or a clause after it says what "it" is ("It's time to
    // go", "It's time we went").
    const bool possessive = first == "it" || (kPersonal.count(first) != 0 && first.size() > 3);
    if (k == 0 && possessive && lower(written[k]) == written[k]) {
        const bool verb = base_verb(lex, w);
        // A degree that is a noun too reads as a degree before "than"
        // ("It's cooler than yesterday").
        const bool describes =
            adjective_or_adverb(lex, w) || (after == "than" && !bases(lex, w, kAdj).empty());
        const bool noun_after = !after.empty() && noun(lex, after) && !closed_class(after) &&
                                lex.lemmas[kAdv].count(after) == 0;
        if (!describes && (noun(lex, w) || verb)) {
            static const std::set<std::string> kSubjects = {"i",  "you",  "he", "she",
                                                            "we", "they", "it", "that"};
            // "for" opens an infinitive where a "to" follows ("It's time
            // for you to go"), not in "It's time for bed".
            const bool for_to =
                after == "for" &&
                std::find(next.begin() + 2, next.begin() + std::min<size_t>(next.size(), 6),
                          "to") != next.begin() + std::min<size_t>(next.size(), 6);
            return after == "to" || for_to || kSubjects.count(after) != 0 ? kIs : 0;
        }
        if ((verb || !known(lex, w)) && noun_after) return 0;
    }
    if (adjective_or_adverb(lex, w)) return kIs;
    if (base_verb(lex, w) && !noun(lex, w)) return 0;  // "He's go"
    return kIs;
}

// The auxiliaries a "'d" after `first` may be written out as: "would"
// before a verb's base form (past adverbs, also one that is the past of
// another verb: "I'd lay", "I'd saw"), in "I'd rather" and before "be" and
// "have"; "had" before a participle, "been" and in "had better"; "had"
// alone before a base form that is its own participle too ("he'd put",
// "she'd shed", "I'd found": "would" would choose a reading the words do not
// tell).
unsigned d_readings(const Lexicon& lex, const std::string& first,
                    const std::vector<std::string>& written) {
    const std::vector<std::string> next = lower(written);
    if (kPronouns.count(first) == 0 && first != "who" && first != "that" && first != "there")
        return 0;
    if (!next.empty() && (next[0] == "better" || next[0] == "best")) return kHad;
    size_t k = 0;
    bool rather = false;
    while (k < next.size() && k < 3 && adverb_between(lex, next[k])) {
        if (next[k] == "rather" || next[k] == "sooner") rather = true;
        ++k;
    }
    if (rather) return kWould;
    if (k == next.size()) return 0;
    const std::string& w = next[k];
    if (w == "be" || w == "have") return kWould;
    if (w == "been") return kHad;
    if (participle(lex, w)) return kHad;
    return base_verb(lex, w) ? kWould : 0;
}

// Whether token `t` of `line` stands alone: not glued to a mark before it
// ("-a", "/linux") nor after it ("linux/", "linux.org").
bool stands_alone(const std::string& line, const Token& t) {
    const auto at = [&](size_t i) { return i < line.size() ? line[i] : ' '; };
    const char before = t.at == 0 ? ' ' : line[t.at - 1];
    const size_t end = t.at + t.text.size();
    const char after = at(end);
    const bool open = std::strchr(" \t([{\"`", before) != nullptr;
    const bool close = std::strchr(" \t)]}\",;:!?", after) != nullptr ||
                       (after == '.' && std::isspace(static_cast<unsigned char>(at(end + 1))));
    return open && close;
}

// Whether word token `i` is the first word of its line (after opening marks).
bool first_word(const std::vector<Token>& a, size_t i) {
    for (size_t k = 0; k < i; ++k)
        if (a[k].word || std::strchr("([{\"`'", a[k].text[0]) == nullptr) return false;
    return true;
}

// How a run of differences is judged: a change the rules mean (right
// English), or a change of one kind.
enum Kind { kMeant, kContraction, kArticle, kCapital, kNumber, kOther, kKinds };
const char* const kKindName[kKinds] = {"meant",   "contraction", "article",
                                       "capital", "number",      "changed"};

struct Run {
    const std::string& in_line;
    const std::vector<Token>& a;
    size_t i0, i1;
    const std::vector<Token>& b;
    size_t j0, j1;
};

// An "a" or "an" of the writer's replaced by the other one: meant where it
// is an article (not glued to a mark, not a capital "A" inside a sentence)
// and the next printed word is one the dictionary knows whose spelling
// tells how it is said ("a apple" -> "an apple", but "an hour", "a
// university", "an SQL query", "an nroff file" stay).
bool article_meant(const Lexicon& lex, const Run& r) {
    const std::string x = r.a[r.i0].text, y = r.b[r.j0].text;
    if (!stands_alone(r.in_line, r.a[r.i0])) return false;
    if (x != lower(x) && !first_word(r.a, r.i0)) return false;
    size_t k = r.j0 + 1;
    while (k < r.b.size() && !r.b[k].word && std::strchr("([{\"`'", r.b[k].text[0]) != nullptr) ++k;
    if (k >= r.b.size() || !r.b[k].word) return false;
    std::string next = r.b[k].text;
    if (ends_with(lower(next), "'s")) next.resize(next.size() - 2);
    if (next.size() < 2 || !std::isalpha(static_cast<unsigned char>(next[0]))) return false;
    if (std::any_of(next.begin() + 1, next.end(),
                    [](char c) { return std::isupper(static_cast<unsigned char>(c)); }))
        return false;  // an abbreviation or a name in mixed case ("SQL", "macOS")
    const std::string w = lower(next);
    if (w[0] == 'h' || w[0] == 'u' || starts_with(w, "eu") || w == "one" || w == "once")
        return false;
    if (!headword(lex, w)) return false;  // unknown, or only a form ("an older")
    const std::string want = std::strchr("aeiou", w[0]) != nullptr ? "an" : "a";
    return lower(y) == want && (x[0] == 'A') == (y[0] == 'A');
}

// A word that may stand in a subject before its noun: an adjective or a
// noun ("The tall trees", "The apple trees"), no determiner or pronoun.
bool modifier(const Lexicon& lex, const std::string& w) {
    return kDeterminers.count(w) == 0 && kPronouns.count(w) == 0 &&
           (!bases(lex, w, kAdj).empty() || !bases(lex, w, kNoun).empty());
}

// With Ctrl+A, "is"/"are" or "has"/"have" made to agree with the noun right
// before it, where that noun ends a subject that opens the sentence (a
// determiner, adjectives and nouns before it; before them at most an
// adverb and a comma: "Yesterday the trees are") and its form plainly
// shows its number: "are"/"have" after a plural form of another noun that
// is no word of its own ("The trees are", not "The news", "The series"),
// with no singular determiner; "is"/"has" after a noun that is no plural
// form, with "a", "an", "this", "that", "each", "every" or "another" ("A
// dog is", not "The sheep is").
bool agreement_meant(const Lexicon& lex, const Run& r) {
    static const std::set<std::string> kSingularDeterminers = {
        "a", "an", "this", "that", "each", "every", "another", "either", "neither"};
    const std::string in = lower(r.a[r.i0].text), out = lower(r.b[r.j0].text);
    const bool plural = out == "are" || out == "have";
    if (!(in == "is" && out == "are") && !(in == "are" && out == "is") &&
        !(in == "has" && out == "have") && !(in == "have" && out == "has"))
        return false;
    if (r.i0 == 0 || !r.a[r.i0 - 1].word) return false;
    const auto word_at = [&](size_t k) { return r.a[k].word ? lower(r.a[k].text) : ""; };
    size_t first = r.i0 - 1;  // the subject's first word
    while (first > 0 && modifier(lex, word_at(first - 1))) --first;
    std::string determiner;
    if (first > 0 && kDeterminers.count(word_at(first - 1)) != 0) determiner = word_at(--first);
    size_t opener = first;
    if (opener > 0 && r.a[opener - 1].text == ",") --opener;
    if (opener > 0 && r.a[opener - 1].word && adverb_between(lex, word_at(opener - 1))) --opener;
    if (!first_word(r.a, opener)) return false;
    const std::string noun = word_at(r.i0 - 1);
    const std::vector<std::string> lemmas = bases(lex, noun, kNoun);
    const bool lemma = lex.lemmas[kNoun].count(noun) != 0;
    if (plural) return !lemma && !lemmas.empty() && kSingularDeterminers.count(determiner) == 0;
    return lemma && lemmas.size() == 1 && kSingularDeterminers.count(determiner) != 0;
}

// A word written in small letters given its capital: the pronoun "i" ("i
// think", "i'm"), or a name headword standing alone ("london" -> "London").
// The programs give no other word a capital: not the first of a sentence
// ("the man came." stays), nor a word joined to another by a dash ("yes--I").
bool capital_meant(const Lexicon& lex, const Run& r) {
    const Token& t = r.a[r.i0];
    if (!t.word || !all_small(t.text) || r.b[r.j0].text != capitalised(t.text)) return false;
    if (!stands_alone(r.in_line, t)) return false;
    if (starts_with(t.text, "i'")) return true;  // "i'm", "i've"
    if (t.text == "i") {
        // The pronoun before its verb, an adverb, a comma or a word the
        // lexicon does not know; not the letter before another mark, at the
        // end or before another word ("integers i and j", "am i right?").
        if (r.i1 < r.a.size() && !r.a[r.i1].word) return r.a[r.i1].text == ",";
        const std::vector<std::string> next = lower(words_after(r.a, r.i1));
        if (next.empty()) return false;
        const std::string& w = next[0];
        const std::string before = r.i0 > 0 && r.a[r.i0 - 1].word ? lower(r.a[r.i0 - 1].text) : "";
        // After "am", "was" and the like the verb came first: only an -ing
        // form or a participle goes on with it ("am i going").
        static const std::set<std::string> kBe = {"am", "is", "are", "was", "were"};
        if (kBe.count(before) != 0) return ing_form(lex, w) || participle(lex, w);
        if (kAuxiliaries.count(w) != 0 || w.find("n't") != std::string::npos) return true;
        if (adverb_between(lex, w) || base_verb(lex, w) || past_form(lex, w)) return true;
        return !known(lex, w) && !closed_class(w);
    }
    return name_headword(lex, t.text);
}

// The first word of a contraction written out ("do" of "don't", "will" of
// "won't"), in small letters; empty for a word with no apostrophe inside.
std::string contraction_first(const std::string& word) {
    const std::string in = lower(word);
    const size_t apostrophe = in.find('\'');
    if (apostrophe == std::string::npos || apostrophe == 0) return std::string();
    std::string first = in.substr(0, apostrophe);
    if (in == "won't")
        first = "will";
    else if (in == "shan't")
        first = "shall";
    else if (ends_with(in, "n't") && in != "can't" && first.size() > 1 && first.back() == 'n')
        first.pop_back();
    return first;
}

// A contraction written out with the auxiliary the words after it call for.
bool contraction_meant(const Lexicon& lex, const Run& r) {
    const std::string in = lower(r.a[r.i0].text);
    if (in == "can't" && r.j1 - r.j0 == 1) return lower(r.b[r.j0].text) == "cannot";
    if (r.j1 - r.j0 != 2) return false;
    const std::string first = contraction_first(in);
    if (first.empty() || lower(r.b[r.j0].text) != first) return false;
    const std::string second = lower(r.b[r.j0 + 1].text);
    const std::string before = r.i0 > 0 && r.a[r.i0 - 1].word ? lower(r.a[r.i0 - 1].text) : "";
    const std::vector<std::string> next = words_after(r.a, r.i1);
    // "let's" is "let us" where no word follows it ("Yes, let's.", "\"Let's\",
    // he said.") and where, with its capital, it does not open the line (as
    // after a quotation mark: "He said \"Let's go\""); before its verb at
    // the start of a sentence it stays ("Let's go to the park.").
    if (in == "let's")
        return second == "us" && (next.empty() || (r.a[r.i0].text[0] == 'L' && r.i0 > 0));
    if (ends_with(in, "'s")) {
        const unsigned can = s_readings(lex, first, before, next);
        return (second == "is" && (can & kIs)) || (second == "has" && (can & kHas));
    }
    if (ends_with(in, "'d")) {
        const unsigned can = d_readings(lex, first, next);
        return (second == "would" && (can & kWould)) || (second == "had" && (can & kHad));
    }
    // "Didn't you say" is "Did you not say", never "Did not you say".
    static const std::set<std::string> kSubjects = {"i",  "you", "he",   "she",
                                                    "it", "we",  "they", "there"};
    if (ends_with(in, "n't") && !next.empty() && kSubjects.count(lower(next[0])) != 0) return false;
    // Nor, after "why", "where", "when" or "how", before any other subject
    // ("Why does not Memcheck find").
    static const std::set<std::string> kAsking = {"why", "where", "when", "how"};
    if (ends_with(in, "n't") && kAsking.count(before) != 0) return false;
    // Nor, opening the sentence, before a determiner, a noun that is no verb
    // or a name ("Isn't that where", "Wouldn't this be", "Doesn't the
    // program run?"); before a verb it is an order ("Don't feel bad").
    if (ends_with(in, "n't") && first_word(r.a, r.i0) && !next.empty()) {
        const std::string w = lower(next[0]);
        if (kDeterminers.count(w) != 0 || (noun(lex, w) && !base_verb(lex, w)) || w != next[0])
            return false;
    }
    static const std::pair<const char*, const char*> kSecond[] = {
        {"n't", "not"}, {"'re", "are"}, {"'ll", "will"}, {"'ve", "have"}, {"'m", "am"}};
    return std::any_of(std::begin(kSecond), std::end(kSecond),
                       [&](const auto& e) { return ends_with(in, e.first) && second == e.second; });
}

bool number_word(const std::string& w) {
    static const std::set<std::string> kNumbers = {
        "two",     "three",  "four",   "five",    "six",    "seven",  "eight", "nine",
        "ten",     "eleven", "twelve", "fifteen", "twenty", "thirty", "forty", "fifty",
        "hundred", "a",      "many",   "several", "few",    "some"};
    return std::isdigit(static_cast<unsigned char>(w[0])) || kNumbers.count(w) != 0;
}

Kind judge(const Lexicon& lex, const Run& r) {
    const size_t n = r.i1 - r.i0, m = r.j1 - r.j0;
    const auto says = [&](size_t j, const char* text) { return lower(r.b[j].text) == text; };
    if (n == 1 && r.a[r.i0].word) {
        const std::string in = lower(r.a[r.i0].text);
        const std::vector<std::string> next = lower(words_after(r.a, r.i1));
        // "since" right before a number of years: "for the past 5 years";
        // "for" where words stand between ("since the last 5 years").
        if (in == "since") {
            size_t number = 0;  // where the number stands
            while (number + 1 < next.size() && number < 4 &&
                   !(number_word(next[number]) && starts_with(next[number + 1], "year")))
                ++number;
            if (number + 1 < next.size() && starts_with(next[number + 1], "year")) {
                if (number == 0 && next[0] != "a" && m == 3 && says(r.j0, "for") &&
                    says(r.j0 + 1, "the") && says(r.j0 + 2, "past"))
                    return kMeant;
                if (number > 0 && m == 1 && says(r.j0, "for")) return kMeant;
            }
        }
        if (in == "extend" && m == 1 && says(r.j0, "extent") && r.i0 > 0 &&
            (lower(r.a[r.i0 - 1].text) == "the" || lower(r.a[r.i0 - 1].text) == "an"))
            return kMeant;
        if (m == 1 && r.b[r.j0].word) {
            const std::string out = lower(r.b[r.j0].text);
            if ((in == "a" && out == "an") || (in == "an" && out == "a"))
                return article_meant(lex, r) ? kMeant : kArticle;
            if (in == out) return capital_meant(lex, r) ? kMeant : kCapital;
            if (agreement_meant(lex, r)) return kMeant;
        }
        if (in.find('\'') != std::string::npos && in.find('\'') > 0 && m >= 1 &&
            (m == 2 || in == "can't")) {
            if (contraction_meant(lex, r)) return kMeant;
            if (m == 2 && lower(r.b[r.j0].text) == in.substr(0, in.find('\''))) return kContraction;
            if (m == 2 && ends_with(in, "n't")) return kContraction;
        }
        if (m == 1 && r.b[r.j0].word) {
            const std::vector<std::string> x = bases(lex, in, kNoun);
            for (const std::string& base : bases(lex, lower(r.b[r.j0].text), kNoun))
                if (std::find(x.begin(), x.end(), base) != x.end()) return kNumber;
        }
    }
    return kOther;
}

// Whether the two texts are the same word but for the case of letters.
bool same_word(const std::string& a, const std::string& b) { return lower(a) == lower(b); }

// The tokens of a[i0, i1) that do not come back among b[j0, j1), in order
// and but for the case of letters: a token is found at the first place
// after the token found before it.
std::vector<const Token*> missing_tokens(const std::vector<Token>& a, size_t i0, size_t i1,
                                         const std::vector<Token>& b, size_t j0, size_t j1) {
    std::vector<const Token*> lost;
    size_t j = j0;
    for (size_t i = i0; i < i1; ++i) {
        size_t k = j;
        while (k < j1 && !same_word(a[i].text, b[k].text)) ++k;
        if (k < j1)
            j = k + 1;
        else
            lost.push_back(&a[i]);
    }
    return lost;
}

// One sentence written back otherwise than it went in, with what the check
// made of each difference.
struct Changed {
    std::string in, out;
    std::vector<std::string> notes;
};

struct Tally {
    long words = 0, words_kept = 0;
    long sentences = 0, sentences_same = 0;
    long words_meant = 0, sentences_meant = 0;  // also counting changes the rules mean
    std::map<std::string, long> changes;        // "kind: from  ->  to"
    std::map<std::string, long> meant;
    long kinds[kKinds] = {};
    std::vector<Changed> changed;
    // Words and marks that did not come back, each with its sentence.
    std::vector<std::pair<std::string, std::string>> lost_words, lost_marks;
};

// Aligns one input line with its output line and adds to the tally.
void compare_line(const Lexicon& lex, const std::string& in_line, const std::string& out_line,
                  Tally& t) {
    const std::vector<Token> a = tokens(in_line);
    const std::vector<Token> b = tokens(out_line);
    ++t.sentences;
    const bool same = trimmed(in_line) == trimmed(out_line);
    if (same) ++t.sentences_same;
    Changed note{in_line, out_line, {}};
    bool only_meant = false;  // set by a change the rules mean, cleared by any other
    bool other = false;

    const size_t n = a.size(), m = b.size();
    std::vector<std::vector<int>> len(n + 1, std::vector<int>(m + 1, 0));
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            len[i][j] = a[i].text == b[j].text ? len[i + 1][j + 1] + 1
                                               : std::max(len[i + 1][j], len[i][j + 1]);
    size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && a[i].text == b[j].text) {
            if (a[i].word) {
                ++t.words;
                ++t.words_kept;
                ++t.words_meant;
            }
            ++i;
            ++j;
            continue;
        }
        // A run of differences up to the next common token.
        const size_t i0 = i, j0 = j;
        while ((i < n || j < m) && !(i < n && j < m && a[i].text == b[j].text)) {
            // Where either way keeps as much, a contraction takes the
            // words it is written out as ("don't do" -> "do not do": the
            // first "do" goes with "don't", the second stays the writer's).
            const bool written_out = i < n && j < m && len[i][j + 1] >= len[i + 1][j] &&
                                     !contraction_first(a[i].text).empty() &&
                                     contraction_first(a[i].text) == lower(b[j].text);
            if (j >= m || (i < n && !written_out && len[i + 1][j] >= len[i][j + 1])) {
                if (a[i].word) ++t.words;
                ++i;
            } else {
                ++j;
            }
        }
        const Kind kind = judge(lex, Run{in_line, a, i0, i, b, j0, j});
        const std::string change = joined(a, i0, i) + "  ->  " + joined(b, j0, j);
        note.notes.push_back(std::string(kKindName[kind]) + ": " + change);
        ++t.kinds[kind];
        if (kind == kMeant) {
            only_meant = true;
            ++t.words_meant;
            ++t.meant[change];
            continue;
        }
        other = true;
        ++t.changes[std::string(kKindName[kind]) + ": " + change];
        if (kind != kOther) continue;  // a word written otherwise: not lost
        for (const Token* lost : missing_tokens(a, i0, i, b, j0, j)) {
            note.notes.push_back(std::string(lost->word ? "lost word: " : "lost mark: ") +
                                 lost->text);
            (lost->word ? t.lost_words : t.lost_marks).emplace_back(lost->text, in_line);
        }
    }
    if (!same) t.changed.push_back(std::move(note));
    // Spacing and punctuation count: a sentence is written back as meant
    // when all its differences are changes the rules mean.
    if (same || (only_meant && !other)) ++t.sentences_meant;
}

// The length of the longest common subsequence of the two lines' tokens.
size_t common_tokens(const std::string& x, const std::string& y) {
    const std::vector<Token> a = tokens(x), b = tokens(y);
    std::vector<size_t> row(b.size() + 1, 0), next(b.size() + 1, 0);
    for (size_t i = a.size(); i-- > 0;) {
        for (size_t j = b.size(); j-- > 0;)
            next[j] = a[i].text == b[j].text ? row[j + 1] + 1 : std::max(row[j], next[j + 1]);
        std::swap(row, next);
    }
    return row[0];
}

// A line the program did not end a sentence in is written on one line with
// the next (the paragraph goes on): the input lines are grouped as the
// output lines took them, each group joined by blanks.  Each output line
// takes the next input line, and the lines after it while each adds to what
// the two lines share at least half of its own tokens and enough input lines
// are left for the output lines after it.  Returns the groups and the number
// of lines joined; no groups when the lines cannot be matched so.
std::vector<std::string> group_joined_lines(const std::vector<std::string>& input,
                                            const std::vector<std::string>& output,
                                            size_t& joined) {
    std::vector<std::string> groups;
    joined = 0;
    size_t i = 0;
    for (size_t k = 0; k < output.size(); ++k) {
        if (i >= input.size()) return {};
        std::string group = input[i++];
        size_t shared = common_tokens(group, output[k]);
        while (i < input.size() && input.size() - i > output.size() - k - 1) {
            const std::string longer = group + " " + input[i];
            const size_t more = common_tokens(longer, output[k]);
            const size_t need = std::max<size_t>(1, tokens(input[i]).size() / 2);
            if (more < shared + need) break;
            group = longer;
            shared = more;
            ++i;
            ++joined;
        }
        groups.push_back(group);
    }
    if (i != input.size()) return {};
    return groups;
}

// Runs the program in `dir`; returns its exit status, or -1.
int run_plain(const Options& o, const std::string& dir) {
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(127);
        setsid();  // no controlling terminal
        const int null_in = open("/dev/null", O_RDONLY);
        const int log = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int out = open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (null_in < 0 || log < 0 || out < 0) _exit(127);
        dup2(null_in, 0);
        dup2(out, 1);
        dup2(log, 2);
        if (o.keyed) {
            const std::string key = std::to_string(o.key);
            execl(o.program.c_str(), o.program.c_str(), "--key", key.c_str(), "in.txt", "out.txt",
                  "-SE-", "-N", static_cast<char*>(nullptr));
        } else {
            execl(o.program.c_str(), o.program.c_str(), "in.txt", "out.txt", "-SE-", "-N",
                  static_cast<char*>(nullptr));
        }
        _exit(127);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Whether the program on the terminal has switched it to reading single
// keys and sleeps waiting for one.
bool waiting_for_key(int master, pid_t pid) {
    struct termios tio;
    if (tcgetattr(master, &tio) != 0 || (tio.c_lflag & ICANON) != 0) return false;
    const std::string stat = read_file("/proc/" + std::to_string(pid) + "/stat");
    const size_t paren = stat.rfind(')');
    return paren != std::string::npos && paren + 2 < stat.size() && stat[paren + 2] == 'S';
}

// Runs the program on a pseudo-terminal, as from a shell: its error stream
// is watched for the word-class line printed before every key wait, and the
// key is typed once the program reads the terminal key by key.
int run_on_terminal(const Options& o, const std::string& dir) {
    int master = -1, slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return -1;
    int err_pipe[2];
    if (pipe(err_pipe) != 0) return -1;
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(127);
        setsid();
        if (ioctl(slave, TIOCSCTTY, 0) != 0) _exit(127);
        const int null_in = open("/dev/null", O_RDONLY);
        const int out = open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (null_in < 0 || out < 0) _exit(127);
        dup2(null_in, 0);
        dup2(out, 1);
        dup2(err_pipe[1], 2);
        close(err_pipe[0]);
        close(err_pipe[1]);
        close(master);
        close(slave);
        execl(o.program.c_str(), o.program.c_str(), "in.txt", "out.txt", "-SE-", "-N",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(slave);
    close(err_pipe[1]);
    const std::string marker = "Parts-of-Speech=";
    std::string seen;
    FILE* log = std::fopen((dir + "/stderr.txt").c_str(), "wb");
    char buf[4096];
    for (;;) {
        const ssize_t n = read(err_pipe[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        if (log) std::fwrite(buf, 1, static_cast<size_t>(n), log);
        seen.append(buf, static_cast<size_t>(n));
        for (size_t at; (at = seen.find(marker)) != std::string::npos;) {
            seen.erase(0, at + marker.size());
            // The line is printed just before the wait: wait for the read.
            while (!waiting_for_key(master, pid)) {
                int status;
                if (waitpid(pid, &status, WNOHANG) == pid) {
                    close(master);
                    if (log) std::fclose(log);
                    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                }
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            }
            const char key = static_cast<char>(o.key);
            if (write(master, &key, 1) != 1) break;
        }
        if (seen.size() > marker.size()) seen.erase(0, seen.size() - marker.size());
    }
    close(err_pipe[0]);
    if (log) std::fclose(log);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    close(master);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool parse_args(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](double& v) {
            if (i + 1 >= argc) return false;
            v = std::atof(argv[++i]);
            return true;
        };
        double v = 0;
        if (a == "--key") {
            if (!value(v)) return false;
            o.key = static_cast<int>(v);
        } else if (a == "--pty") {
            o.pty = true;
        } else if (a == "--keyed") {
            o.keyed = true;
        } else if (a == "--print") {
            o.print = true;
        } else if (a == "--no-loss") {
            o.max_lost = 0;
        } else if (a == "--lexicon") {
            if (i + 1 >= argc) return false;
            o.lexicon = argv[++i];
        } else if (a == "--max-lost") {
            if (!value(v)) return false;
            o.max_lost = static_cast<long>(v);
        } else if (a == "--min-words") {
            if (!value(o.min_words)) return false;
        } else if (a == "--min-sentences") {
            if (!value(o.min_sentences)) return false;
        } else if (a == "--top") {
            if (!value(v)) return false;
            o.top = static_cast<int>(v);
        } else if (a == "--show") {
            if (!value(v)) return false;
            o.show = static_cast<int>(v);
        } else if (a.size() > 1 && a[0] == '-') {
            // Not taken for the program or a text: a mistyped option is a
            // usage error, not a program that cannot be run.
            std::fprintf(stderr, "fidelity_check: unknown option %s\n", a.c_str());
            return false;
        } else if (o.program.empty()) {
            // The program runs in a folder of its own: its path is made whole.
            char* whole = realpath(a.c_str(), nullptr);
            o.program = whole != nullptr ? whole : a;
            std::free(whole);
        } else {
            o.texts.push_back(a);
        }
    }
    return !o.program.empty() && !o.texts.empty();
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse_args(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: fidelity_check [--key N] [--pty] [--min-words P] [--min-sentences P]"
                     " [--top N] [--show N] [--print] [--keyed] [--no-loss] [--max-lost N]"
                     " [--lexicon DIR] program text-file...\n");
        return 2;
    }
    if (o.keyed && std::getenv("FWBIN") == nullptr) {
        // The keyed doubles live apart from the programs' data files.
        char self[4096];
        const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
        if (n > 0) {
            std::string dir(self, static_cast<size_t>(n));
            setenv("FWBIN", dir.substr(0, dir.rfind('/')).c_str(), 1);
        }
    }
    Lexicon lex;
    if (!o.print) {
        std::string error;
        if (!load_lexicon(o.lexicon, lex, error)) {
            std::fprintf(stderr, "fidelity_check: the lexicon cannot be read: %s\n", error.c_str());
            return 2;
        }
    }
    char tmpl[] = "/tmp/fidelity_XXXXXX";
    const char* dir = mkdtemp(tmpl);
    if (dir == nullptr) {
        std::perror("mkdtemp");
        return 2;
    }
    std::vector<std::string> input;
    for (const std::string& path : o.texts) {
        std::ifstream probe(path);
        if (!probe) {
            std::fprintf(stderr, "cannot read %s\n", path.c_str());
            return 2;
        }
        for (const std::string& line : split_lines(read_file(path)))
            if (!trimmed(line).empty()) input.push_back(line);
    }
    {
        std::ofstream f(std::string(dir) + "/in.txt", std::ios::binary);
        for (const std::string& line : input) f << line << '\n';
    }
    const auto start = std::chrono::steady_clock::now();
    const int status = o.pty ? run_on_terminal(o, dir) : run_plain(o, dir);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::vector<std::string> output;
    for (const std::string& line : split_lines(read_file(std::string(dir) + "/out.txt")))
        if (!trimmed(line).empty()) output.push_back(line);
    const std::string cleanup = "rm -rf '" + std::string(dir) + "'";
    if (std::system(cleanup.c_str()) != 0) std::fprintf(stderr, "could not remove %s\n", dir);

    if (status != 0) {
        std::fprintf(stderr, "%s exited with status %d\n", o.program.c_str(), status);
        return 1;
    }
    if (o.print) {
        for (const std::string& line : output) std::printf("%s\n", line.c_str());
        return 0;
    }
    size_t joined = 0;
    const size_t lines_in = input.size();
    if (output.size() < input.size()) {
        std::vector<std::string> groups = group_joined_lines(input, output, joined);
        if (!groups.empty()) input = std::move(groups);
    }
    if (output.size() != input.size()) {
        std::fprintf(stderr, "%zu lines went in, %zu came out\n", lines_in, output.size());
        return 1;
    }
    Tally t;
    for (size_t i = 0; i < input.size(); ++i) compare_line(lex, input[i], output[i], t);

    auto share = [](long part, long whole) { return whole ? 100.0 * part / whole : 100.0; };
    const double words = share(t.words_meant, t.words);
    const double sentences = share(t.sentences_meant, t.sentences);
    std::printf("%s, key %d%s: %.2f s\n", o.program.c_str(), o.key, o.pty ? " on a terminal" : "",
                seconds);
    std::printf("words kept:          %ld of %ld = %.2f %% (as written: %ld = %.2f %%)\n",
                t.words_meant, t.words, words, t.words_kept, share(t.words_kept, t.words));
    std::printf("sentences unchanged: %ld of %ld = %.2f %% (as written: %ld = %.2f %%)\n",
                t.sentences_meant, t.sentences, sentences, t.sentences_same,
                share(t.sentences_same, t.sentences));
    if (joined != 0)
        std::printf("lines written on one line with the line before them (no sentence end): %zu\n",
                    joined);
    long meant = 0;
    for (const auto& [change, count] : t.meant) meant += count;
    std::printf(
        "changes the rules mean (contractions written out, articles, since, extend, capitals, "
        "agreement): "
        "%ld\n",
        meant);
    std::printf(
        "changes flagged: contraction %ld, article %ld, capital %ld, number %ld, other %ld\n",
        t.kinds[kContraction], t.kinds[kArticle], t.kinds[kCapital], t.kinds[kNumber],
        t.kinds[kOther]);
    std::vector<std::pair<long, std::string>> ranked;
    for (const auto& [change, count] : t.changes) ranked.emplace_back(count, change);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& x, const auto& y) { return x.first > y.first; });
    std::printf("most frequent changes (%zu kinds):\n", ranked.size());
    for (int k = 0; k < o.top && k < static_cast<int>(ranked.size()); ++k)
        std::printf("%6ld  %s\n", ranked[static_cast<size_t>(k)].first,
                    ranked[static_cast<size_t>(k)].second.c_str());
    for (int k = 0; k < o.show && k < static_cast<int>(t.changed.size()); ++k) {
        const Changed& c = t.changed[static_cast<size_t>(k)];
        std::printf("- %s\n+ %s\n", c.in.c_str(), c.out.c_str());
        for (const std::string& line : c.notes) std::printf("    %s\n", line.c_str());
    }

    bool ok = true;
    if (o.max_lost >= 0) {
        const size_t lost = t.lost_words.size() + t.lost_marks.size();
        std::printf("lost: %zu words, %zu marks\n", t.lost_words.size(), t.lost_marks.size());
        for (const auto& [word, line] : t.lost_words)
            std::printf("  lost \"%s\" in: %s\n", word.c_str(), line.c_str());
        for (const auto& [mark, line] : t.lost_marks)
            std::printf("  lost mark \"%s\" in: %s\n", mark.c_str(), line.c_str());
        if (static_cast<long>(lost) > o.max_lost) {
            std::printf("FAIL: %zu words and marks of the input did not come back (at most %ld)\n",
                        lost, o.max_lost);
            ok = false;
        }
    }
    if (o.min_words >= 0 && words + 1e-9 < o.min_words) {
        std::printf("FAIL: words kept %.2f %% < %.2f %%\n", words, o.min_words);
        ok = false;
    }
    if (o.min_sentences >= 0 && sentences + 1e-9 < o.min_sentences) {
        std::printf("FAIL: sentences unchanged %.2f %% < %.2f %%\n", sentences, o.min_sentences);
        ok = false;
    }
    return ok ? 0 : 1;
}
