// Reading the WordNet 3.0 database files: index.*, data.*, *.exc and
// cntlist.rev, as the Debian package wordnet-base installs them.
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <unordered_map>

#include "tools/lexicon/lexicon.h"

namespace lexicon {

namespace {

// Indexed by part of speech. Each name is used to build the file names data.<name>, index.<name>
// and <name>.exc in load_wordnet.
const char* const kPosName[kPosCount] = {"noun", "verb", "adj", "adv"};

// The blank-separated fields of a line; with `limit`, only the first ones.
std::vector<std::string> fields(const std::string& line, size_t limit = std::string::npos) {
    // Only the blank character separates fields, and runs of blanks are skipped. For example,
    // fields(" a  b c", 2) starts at 1 and takes "a". It then skips from 2 to 4 and takes "b", and
    // it stops there because two fields reach the limit.
    std::vector<std::string> out;
    size_t at = line.find_first_not_of(' ');
    while (at != std::string::npos && out.size() < limit) {
        const size_t end = line.find(' ', at);
        out.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? end : line.find_first_not_of(' ', end);
    }
    return out;
}

std::string lower(std::string s) {
    // The char is cast to unsigned char before tolower, because passing a negative char value is
    // undefined.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// One synset of a data file: its lexicographer file and its words as written.
struct Synset {
    // Stays -1 until read_data fills it from the second field of the line.
    int lexfile = -1;
    std::vector<std::string> words;
    std::vector<long> hypernyms;  // '@' and '@i' pointers, in their order
    std::vector<long> similar;    // adjectives: '&' pointers
};

// data.<pos>: synsets by byte offset.  Lines starting with blanks are the
// licence header.
bool read_data(const std::string& path, std::unordered_map<long, Synset>& out, std::string& error) {
    std::vector<std::string> lines;
    if (!read_lines(path, lines, error)) return false;
    for (const std::string& line : lines) {
        if (line.empty() || line[0] == ' ') continue;
        // offset, lexicographer file, type, word count (hex), then word and
        // lexical id for each word, the pointer count and the pointers
        // (symbol, offset, part of speech, source/target); the frames and
        // the gloss after them are not needed.
        const int count =
            static_cast<int>(std::strtol(fields(line, 4).back().c_str(), nullptr, 16));
        // This is the index of the pointer count: four header fields, then a word and its lexical
        // id for each word. With a count of 2, the words are at 4 and 6 and the pointer count is
        // at 8.
        const size_t head = 4 + 2 * static_cast<size_t>(count);
        // Reads only as far as the pointer count. If the line is shorter than that, `pointers`
        // becomes 0.
        const std::vector<std::string> fp = fields(line, head + 1);
        const size_t pointers = fp.size() > head ? std::strtoul(fp[head].c_str(), nullptr, 10) : 0;
        // Splits the line a second time, up to the last pointer field, so the frames and the
        // gloss, which hold blanks, are never split.
        const std::vector<std::string> f = fields(line, head + 1 + 4 * pointers);
        if (f.size() < 4) continue;
        Synset s;
        s.lexfile = std::atoi(f[1].c_str());
        // The bound on f.size() keeps a line with fewer word fields than its count from reading
        // past the vector.
        for (int i = 0; i < count && 4 + 2 * i < static_cast<int>(f.size()); ++i) {
            std::string w = f[4 + 2 * i];
            // Adjective markers: "(a)", "(p)", "(ip)".
            if (const size_t paren = w.find('('); paren != std::string::npos) w.erase(paren);
            s.words.push_back(w);
        }
        // The condition requires all four fields of pointer p to be present before its symbol and
        // offset are read.
        for (size_t p = 0; p < pointers && head + 4 + 4 * p < f.size(); ++p) {
            const std::string& symbol = f[head + 1 + 4 * p];
            // Instance hypernyms are stored with ordinary hypernyms, so read_categories also
            // climbs from an instance synset.
            if (symbol == "@" || symbol == "@i")
                s.hypernyms.push_back(std::atol(f[head + 2 + 4 * p].c_str()));
            if (symbol == "&") s.similar.push_back(std::atol(f[head + 2 + 4 * p].c_str()));
        }
        // Keyed by the decimal byte offset that index.* lines use to refer to a synset. A repeated
        // offset replaces the earlier synset.
        out[std::atol(f[0].c_str())] = std::move(s);
    }
    return true;
}

}  // namespace

bool read_lines(const std::string& path, std::vector<std::string>& lines, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Appends without clearing, so a caller that reuses a vector must clear it first, as
        // load_wordnet does before reading *.exc.
        lines.push_back(line);
    }
    return true;
}

bool load_wordnet(const std::string& dir, WordNet& wn, std::string& error) {
    for (int pos = 0; pos < kPosCount; ++pos) {
        std::unordered_map<long, Synset> synsets;
        // The data file is read before the index, because index lines name synsets by offset and
        // those offsets are looked up in this map.
        if (!read_data(dir + "/data." + kPosName[pos], synsets, error)) return false;
        std::vector<std::string> lines;
        if (!read_lines(dir + "/index." + kPosName[pos], lines, error)) return false;
        for (const std::string& line : lines) {
            if (line.empty() || line[0] == ' ') continue;
            const std::vector<std::string> f = fields(line);
            if (f.size() < 6) continue;
            const int pointers = std::atoi(f[3].c_str());
            // An index line holds the lemma, the part of speech, the synset count, the pointer
            // count, one symbol per pointer and two more counts, and then the offsets. With 2
            // pointers the offsets start at field 8.
            const size_t first_offset = 6 + static_cast<size_t>(pointers);
            // When first_offset equals f.size() the lemma is still stored, but with no synsets.
            if (first_offset > f.size()) continue;
            Lemma l;
            l.senses = std::atoi(f[2].c_str());
            // The lemma as the synsets write it: capitalised when no sense
            // writes it in small letters ("Friday", "Paris"; but "java"
            // beside "Java", "mark" beside "Mark", "farmer" beside "Farmer").
            int capital = 0, written = 0;
            for (size_t i = first_offset; i < f.size(); ++i) {
                // Offsets that data.* lacks are skipped. l.synsets keeps the index order of those
                // that were found, which is the sense order.
                const auto it = synsets.find(std::atol(f[i].c_str()));
                if (it == synsets.end()) continue;
                l.synsets.push_back(it->first);
                // The lexicographer file and `first` come from the first synset that was found.
                if (l.lexfile < 0) {
                    l.lexfile = it->second.lexfile;
                    l.first = it->first;
                }
                for (const std::string& w : it->second.words) {
                    // Index lemmas are in small letters, so each word is folded before it is
                    // compared. Only the first matching word of a synset counts (see the break
                    // below).
                    if (lower(w) != f[0]) continue;
                    // Keeps the first written form, but a capitalised form replaces one that is
                    // not capitalised. With senses "java" and then "Java", written becomes "Java",
                    // while capital=1 and written=2 leave capitalised false.
                    if (l.written.empty() ||
                        (std::isupper(static_cast<unsigned char>(w[0])) &&
                         !std::isupper(static_cast<unsigned char>(l.written[0]))))
                        l.written = w;
                    if (std::isupper(static_cast<unsigned char>(w[0]))) ++capital;
                    ++written;
                    break;
                }
            }
            // Every sense that writes the lemma must capitalise it. When no sense writes it at
            // all, the result is false.
            l.capitalised = written > 0 && capital == written;
            // One slot per found synset, in the same order. These slots are filled from
            // cntlist.rev after all parts of speech have been loaded.
            l.counts.assign(l.synsets.size(), 0);
            wn.lemmas[pos][f[0]] = l;
        }
        // Pointer lists are moved out of the local map, which is dropped at the end of this part
        // of speech. Nouns and verbs keep hypernyms, and only adjectives keep similar pointers.
        if (pos == kNoun || pos == kVerb)
            for (auto& [offset, s] : synsets)
                if (!s.hypernyms.empty()) wn.hypernyms[pos][offset] = std::move(s.hypernyms);
        if (pos == kAdj)
            for (auto& [offset, s] : synsets)
                if (!s.similar.empty()) wn.similar[offset] = std::move(s.similar);
        // Required because read_lines appends to the vector.
        lines.clear();
        if (!read_lines(dir + "/" + kPosName[pos] + ".exc", lines, error)) return false;
        for (const std::string& line : lines) {
            const std::vector<std::string> f = fields(line);
            // The first field is the inflected form and every later field is a base form. Repeated
            // lines add their forms again.
            for (size_t i = 1; i < f.size(); ++i) wn.exceptions[pos][f[0]].push_back(f[i]);
        }
    }

    // Sense counts: "lemma%ss_type:lexfile:id:head:id sense_number count";
    // the sense number is the lemma's place in index.* (1 = first).
    std::vector<std::string> lines;
    if (!read_lines(dir + "/cntlist.rev", lines, error)) return false;
    for (const std::string& line : lines) {
        const std::vector<std::string> f = fields(line);
        if (f.size() < 3) continue;
        const size_t pct = f[0].find('%');
        if (pct == std::string::npos || pct + 1 >= f[0].size()) continue;
        int pos = -1;
        // The digit after '%' gives the part of speech. 3 and 5 both map to adjectives. Any other
        // digit moves on to the next line through the `continue` in the switch.
        switch (f[0][pct + 1]) {
            case '1':
                pos = kNoun;
                break;
            case '2':
                pos = kVerb;
                break;
            case '3':
            case '5':
                pos = kAdj;
                break;
            case '4':
                pos = kAdv;
                break;
            default:
                continue;
        }
        // The key before '%' is the lemma as the index writes it.
        const auto it = wn.lemmas[pos].find(f[0].substr(0, pct));
        if (it == wn.lemmas[pos].end()) continue;
        const int count = std::atoi(f[2].c_str());
        // `tagged` adds every count for the lemma, even when the sense number falls outside
        // `counts`.
        it->second.tagged += count;
        const int sense = std::atoi(f[1].c_str());
        if (sense >= 1 && sense <= static_cast<int>(it->second.counts.size()))
            it->second.counts[sense - 1] += count;
    }
    return true;
}

bool read_categories(const std::string& path, WordNet& wn, std::string& error) {
    std::vector<std::string> lines;
    if (!read_lines(path, lines, error)) return false;
    // Indexed by kNoun or kVerb, with one map from synset offset to category code for each.
    std::unordered_map<long, int> codes[kAdj];
    for (const std::string& line : lines) {
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> f = fields(line, 3);
        // A line with fewer than three fields gets code 0, and the check below rejects it.
        const int code = f.size() == 3 ? std::atoi(f[2].c_str()) : 0;
        // Any malformed line stops the whole read with an error, not just that line.
        if (code <= 0 || (f[0] != "n" && f[0] != "v")) {
            error = path + ": not a category line: " + line;
            return false;
        }
        // A later line for the same offset replaces the earlier code.
        codes[f[0] == "n" ? kNoun : kVerb][std::atol(f[1].c_str())] = code;
    }
    for (int pos : {kNoun, kVerb}) {
        for (auto& [lemma, l] : wn.lemmas[pos]) {
            // A lemma whose synsets were all missing from data.* has no first synset and keeps its
            // code.
            if (l.first < 0) continue;
            // Breadth first, pointers in their order; the first listed
            // synset met gives the code.
            std::vector<long> queue{l.first};
            // `seen` keeps a synset from being queued twice, so loops and shared ancestors in the
            // hypernym graph end the search.
            std::set<long> seen{l.first};
            // The queue is a vector read by index, so already visited entries stay in it. If the
            // first synset is unlisted and its hypernyms are h1 and then h2, both listed, h1 gives
            // the code because it was queued first.
            for (size_t at = 0; at < queue.size() && l.code == 0; ++at) {
                if (const auto c = codes[pos].find(queue[at]); c != codes[pos].end()) {
                    l.code = c->second;
                    break;
                }
                const auto up = wn.hypernyms[pos].find(queue[at]);
                if (up == wn.hypernyms[pos].end()) continue;
                for (long h : up->second)
                    if (seen.insert(h).second) queue.push_back(h);
            }
        }
    }
    return true;
}

}  // namespace lexicon
