// From WordNet lemmas to entry lines: which parts of speech of a lemma are
// kept, every form of each, and one entry per headword in the shape that
// both programs write back unchanged.
#include <algorithm>
#include <cctype>

#include "tools/lexicon/lexicon.h"

namespace lexicon {

namespace {

// Letters that keep a lexicographer class: two of these per class, nouns and
// verbs from separate sets (tools/lexicon/README.md).
constexpr unsigned char kNounLetters[8] = {'u', 'Z', 'r', 0xAB, 0x8D, 0xF9, 0xA0, 0xDE};
constexpr unsigned char kVerbLetters[6] = {0xC7, 0xB5, 0xC6, 0xD3, 0xEE, ')'};
// Letters that write a category code in binary, bit 0 first; the label
// table (tools/wordnet_labels/generate.py) reads the same bits.
constexpr unsigned char kNounCodeLetters[8] = {'2', 'K', 'd', 'h', 0x82, 0x92, 0xB7, 0xB8};
constexpr unsigned char kVerbCodeLetters[7] = {0xD4, 0xE9, 0xF8, 0xFD, 0xCF, 0x85, 0x99};
constexpr int kFirstNounClass = 3;
constexpr int kFirstVerbClass = 29;
constexpr int kLastVerbClass = 43;
constexpr int kNounPhenomenon = 19;  // noun.phenomenon: "rain", "snow"
constexpr int kVerbWeather = 43;     // verb.weather

std::string pair_letters(const unsigned char* letters, int n, int index) {
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (index-- == 0) return {static_cast<char>(letters[i]), static_cast<char>(letters[j])};
        }
    }
    return {};
}

bool ends_with(const std::string& s, const char* tail) {
    const std::string t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// A headword the tokeniser keeps whole: small Latin letters, with inner
// hyphens or apostrophes, two characters or more.
bool plain_word(const std::string& w) {
    if (w.size() < 2 || w.size() > 40) return false;
    for (size_t i = 0; i < w.size(); ++i) {
        const char c = w[i];
        if (c >= 'a' && c <= 'z') continue;
        if ((c == '-' || c == '\'') && i > 0 && i + 1 < w.size() && w[i - 1] >= 'a' &&
            w[i - 1] <= 'z')
            continue;
        return false;
    }
    return true;
}

// "Paris": a capital followed by small letters only.
bool simple_name(const std::string& w) {
    if (w.size() < 2 || !(w[0] >= 'A' && w[0] <= 'Z')) return false;
    return std::all_of(w.begin() + 1, w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The class letter of an entry line (the character after the first '*').
char line_class(const std::string& line) {
    const size_t star = line.find('*');
    return star != std::string::npos && star + 1 < line.size() ? line[star + 1] : '?';
}

std::string line_headword(const std::string& line) { return line.substr(0, line.find('*')); }

class Builder {
  public:
    Builder(const WordNet& wn, const Options& opt) : wn_(wn), opt_(opt) {
        for (int p = 0; p < kPosCount; ++p)
            for (const auto& [form, bases] : wn_.exceptions[p])
                for (const std::string& base : bases) by_base_[p][base].push_back(form);
    }

    void add(const std::string& hw, Kind k, const std::string& lemma, const Lemma* l, int weight) {
        add(hw, k,
            Reading{lemma, l ? l->lexfile : -1, weight, l ? l->code : 0,
                    l ? l->meaning : std::string()});
    }
    void add(const std::string& hw, Kind k, Reading r) {
        const int weight = r.weight;
        const std::string& lemma = r.lemma;
        if (!plain_word(hw)) return;
        if (secondary_) {
            // A rare part of speech gives only forms that nothing else has.
            if (hw == lemma || heads_.count(hw)) return;
            later_.push_back({hw, k, r});
            return;
        }
        Headword& h = heads_[hw];
        if (h.has[k] && h.readings[k].weight >= weight) return;
        h.has[k] = true;
        h.readings[k] = r;
    }

    void run(const std::set<std::string>& closed, const std::set<std::string>& auxiliaries) {
        closed_ = &closed;
        std::set<std::string> all;
        for (const auto& by_pos : wn_.lemmas)
            for (const auto& [lemma, l] : by_pos) all.insert(lemma);
        for (const std::string& lemma : all) {
            if (!plain_word(lemma)) continue;
            const Lemma* l[kPosCount] = {};
            for (int p = 0; p < kPosCount; ++p) {
                const auto it = wn_.lemmas[p].find(lemma);
                if (it != wn_.lemmas[p].end()) l[p] = &it->second;
            }
            // The part of speech with the most sense counts, then the most
            // senses, but for `skip`.
            auto most_common = [&](int skip) {
                int best = -1;
                for (int p = 0; p < kPosCount; ++p) {
                    if (l[p] == nullptr || p == skip) continue;
                    if (best < 0 || l[p]->tagged > l[best]->tagged ||
                        (l[p]->tagged == l[best]->tagged && l[p]->senses > l[best]->senses))
                        best = p;
                }
                return best;
            };
            int primary = most_common(-1);
            const bool name_aside = primary == kNoun && common_word_name(lemma, *l[kNoun]);
            if (name_aside) primary = most_common(kNoun);
            for (int p = 0; p < kPosCount; ++p) {
                if (l[p] == nullptr) continue;
                const bool keep =
                    !(p == kNoun && name_aside) &&
                    (p == primary || (l[p]->tagged >= opt_.secondary_min &&
                                      l[p]->tagged >= opt_.secondary_share * l[primary]->tagged));
                secondary_ = !keep;
                const int weight = l[p]->tagged * 100 + l[p]->senses;
                switch (p) {
                    case kNoun:
                        noun(lemma, *l[p], weight);
                        break;
                    case kVerb:
                        if (!auxiliaries.count(lemma)) verb(lemma, *l[p], weight);
                        break;
                    case kAdj:
                        adjective(lemma, *l[p], weight);
                        break;
                    default:
                        add(lemma, kAdverb, lemma, nullptr, weight);
                        break;
                }
            }
        }
        secondary_ = false;
        for (const Later& l : later_) {
            if (heads_.count(l.hw) && !later_heads_.count(l.hw)) continue;
            later_heads_.insert(l.hw);
            add(l.hw, l.kind, l.reading);
        }
        for (const auto& [form, bases] : wn_.exceptions[kAdv]) {
            for (const std::string& base : bases) {
                const auto it = wn_.lemmas[kAdv].find(base);
                if (it != wn_.lemmas[kAdv].end()) add(form, kAdverb, base, nullptr, 0);
            }
        }
    }

    const std::map<std::string, Headword>& heads() const { return heads_; }

  private:
    std::vector<std::string> irregular(Pos pos, const std::string& base) const {
        const auto it = by_base_[pos].find(base);
        return it != by_base_[pos].end() ? it->second : std::vector<std::string>{};
    }

    bool is_noun(const std::string& w) const { return wn_.lemmas[kNoun].count(w) != 0; }
    bool is_noun_or_verb(const std::string& w) const {
        return wn_.lemmas[kNoun].count(w) != 0 || wn_.lemmas[kVerb].count(w) != 0;
    }

    // Irregular plurals from the exception list, and the regular one as well:
    // the list holds old and learned plurals ("brethren", "formulae") beside
    // which the regular one is the common form.
    std::vector<std::string> plurals_of(const std::string& lemma) const {
        std::vector<std::string> out = irregular(kNoun, lemma);
        out.push_back(plural(lemma));
        if (ends_with(lemma, "man")) out.push_back(lemma + "s");  // "humans", "Germans"
        return out;
    }

    // A noun that no sense writes in small letters is a name when its first
    // sense is a person or people, a place, a group, a language or faith,
    // an event or a time (WordNet's noun.person, noun.location,
    // noun.object, noun.group, noun.communication, noun.cognition,
    // noun.event, noun.time): "Mary", "London", "Friday", "English".  A
    // kind of thing called after its place or maker (a food, breed, plant,
    // brand, substance or unit: "stilton", "doberman", "advil") is a common
    // noun, written in small letters as often as not.
    static bool names_one(const Lemma& l) {
        static const std::set<int> kNameFiles = {9, 10, 11, 14, 15, 17, 18, 28};
        return kNameFiles.count(l.lexfile) != 0;
    }

    // A name spelt as a word that WordNet writes in small letters as an
    // adjective, verb or adverb ("hale", "august", "moody", "whittle"):
    // written in small letters it is that word.  Where the name would be
    // the headword's main reading, and give it a capital, the lemma's
    // parts of speech are weighed without it ("whittle" is the verb), and
    // the name counts as a rare reading: it gives only the forms that no
    // other word has.
    bool common_word_name(const std::string& lemma, const Lemma& noun) const {
        if (!noun.capitalised || !simple_name(noun.written) || lemma.size() < 3 || !names_one(noun))
            return false;
        return common_lemma(kAdj, lemma) || common_lemma(kVerb, lemma) || common_lemma(kAdv, lemma);
    }

    // A lemma of that part of speech that some sense writes in small letters.
    bool common_lemma(Pos pos, const std::string& w) const {
        const auto it = wn_.lemmas[pos].find(w);
        return it != wn_.lemmas[pos].end() && !it->second.capitalised;
    }

    // The spelling is a form of a word written in small letters: a plural,
    // a verb's -s, past or -ing form, an adjective's degree ("sellers" of
    // "seller", "wells" of "well", "logos" of "logo", "worms" of "worm").
    bool common_form(const std::string& w) const {
        for (int p = 0; p < kPosCount; ++p) {
            const auto it = wn_.exceptions[p].find(w);
            if (it == wn_.exceptions[p].end()) continue;
            for (const std::string& base : it->second)
                if (common_lemma(static_cast<Pos>(p), base)) return true;
        }
        for (size_t cut = 1; cut <= 4 && cut < w.size(); ++cut) {
            const std::string stem = w.substr(0, w.size() - cut);
            for (const std::string& b : {stem, stem + "e", stem + "y"}) {
                if (common_lemma(kNoun, b) && (plural(b) == w || b + "s" == w)) return true;
                if (common_lemma(kVerb, b) &&
                    (third_person(b) == w || past(b) == w || ing_form(b) == w))
                    return true;
                if (common_lemma(kAdj, b) && compares_by_ending(b) &&
                    (comparative(b) == w || superlative(b) == w))
                    return true;
            }
        }
        return false;
    }

    void noun(const std::string& lemma, const Lemma& l, int weight) {
        // A name takes a capital wherever it is written in small letters.
        // Two letters are a symbol as often ("Al", "Ca", "Mb": "et al.",
        // "ca-certificates"): left out, as other capitalised spellings are.
        // So is a name spelt as a form of a common word ("Sellers" beside
        // the sellers, "Wells" beside the wells): the capital would go on
        // that form.
        if (l.capitalised) {
            if (!simple_name(l.written) || lemma.size() < 3) return;
            if (names_one(l)) {
                if (common_form(lemma)) return;
                add(lemma, kProperNoun, lemma, &l, weight);
                if (!ends_with(lemma, "s")) {
                    for (const std::string& p : plurals_of(lemma))
                        add(p, kProperPlural, lemma, &l, weight);
                }
                return;
            }
        }
        bool plural_lemma = false;
        bool makes_plural = true;
        if (ends_with(lemma, "s") && !ends_with(lemma, "ss") && !ends_with(lemma, "us") &&
            !ends_with(lemma, "is")) {
            const std::string one = lemma.substr(0, lemma.size() - 1);
            plural_lemma =
                !ends_with(lemma, "ics") &&
                (is_noun(one) ||
                 (ends_with(lemma, "es") && is_noun(one.substr(0, one.size() - 1))) ||
                 (ends_with(lemma, "ies") && is_noun(lemma.substr(0, lemma.size() - 3) + "y")));
            makes_plural = !plural_lemma && (ends_with(lemma, "as") || ends_with(lemma, "os"));
        }
        if (plural_lemma) {
            add(lemma, kNounPlural, lemma, &l, weight);
            return;
        }
        add(lemma, kNounSingular, lemma, &l, weight);
        add(lemma + "'s", kPossessive, lemma, &l, weight);
        if (!makes_plural) return;
        // Irregular plurals from the exception list, and the regular one as
        // well: the list holds old and learned plurals ("brethren",
        // "formulae") beside which the regular one is the common form.
        for (const std::string& p : plurals_of(lemma)) {
            add(p, kNounPlural, lemma, &l, weight);
            if (!ends_with(p, "s")) add(p + "'s", kPossessive, lemma, &l, weight);
        }
    }

    void verb(const std::string& lemma, const Lemma& l, int weight) {
        add(lemma, kVerbBase, lemma, &l, weight);
        std::vector<std::string> thirds, pasts, ings;
        bool own_past = false;  // an irregular past tense, not only a participle in -n
        for (const std::string& f : irregular(kVerb, lemma)) {
            if (ends_with(f, "ing")) {
                ings.push_back(f);
            } else if (ends_with(f, "s") && !ends_with(f, "ed")) {
                thirds.push_back(f);
            } else {
                pasts.push_back(f);
                if (!ends_with(f, "n")) own_past = true;
            }
        }
        if (thirds.empty()) thirds.push_back(third_person(lemma));
        // The regular past as well, unless an irregular one stands for it and
        // the regular spelling is another noun or verb ("see": "saw", not
        // "seed").
        const std::vector<std::string> irregular_pasts = pasts;
        const std::string regular = past(lemma);
        if (!own_past || !is_noun_or_verb(regular)) pasts.push_back(regular);
        if (ings.empty()) ings.push_back(ing_form(lemma));
        for (const std::string& f : thirds) add(f, kVerbThird, lemma, &l, weight);
        for (const std::string& f : pasts) {
            Reading r{lemma, l.lexfile, weight, l.code, l.meaning};
            r.past_only = past_only(lemma, f, irregular_pasts);
            add(f, kVerbPast, r);
        }
        for (const std::string& f : ings) add(f, kVerbIng, lemma, &l, weight);
    }

    // Whether the past form `f` of `lemma` is no participle: another form
    // of the list is the participle, one in -n ("saw" beside "seen", "lay"
    // beside "lain"), or, for a lemma that the list gives as a form of its
    // own, the past ("feed" beside "fed").  A lone irregular form is both
    // ("found", "shed"), and so is a regular one (not in `irregular`).
    static bool past_only(const std::string& lemma, const std::string& f,
                          const std::vector<std::string>& irregular) {
        if (std::find(irregular.begin(), irregular.end(), f) == irregular.end()) return false;
        return std::any_of(irregular.begin(), irregular.end(), [&](const std::string& other) {
            if (other == f || other == lemma) return false;
            return f == lemma ? !ends_with(other, "n")
                              : ends_with(other, "n") && !ends_with(f, "n");
        });
    }

    void adjective(const std::string& lemma, const Lemma& l, int weight) {
        if (l.capitalised) return;  // "English": written back as read, unknown
        // No class or category of its own, but meaning letters ("poor").
        const Reading r{lemma, -1, weight, 0, l.meaning};
        add(lemma, kAdjective, r);
        // No degrees of words that the closed-class list holds ("over", nor
        // "offer" of "off", which WordNet's list of forms gives).
        if (closed_->count(lemma)) return;
        std::vector<std::string> forms = irregular(kAdj, lemma);
        if (forms.empty() && compares_by_ending(lemma)) {
            forms.push_back(comparative(lemma));
            forms.push_back(superlative(lemma));
        }
        // The degrees of a rare adjective, with fewer sense counts than a
        // second part of speech needs, are what the forms of a rare part of
        // speech are: spellings that no other word has ("butcher",
        // "broker", "solder" are no degrees of "butch", "broke", "sold").
        const bool secondary = secondary_;
        if (l.tagged < opt_.secondary_min) secondary_ = true;
        for (const std::string& f : forms) add(f, kAdjective, r);
        secondary_ = secondary;
    }

    const WordNet& wn_;
    const Options& opt_;
    struct Later {
        std::string hw;
        Kind kind;
        Reading reading;
    };
    bool secondary_ = false;
    const std::set<std::string>* closed_ = nullptr;
    std::vector<Later> later_;  // forms of rare parts of speech
    std::set<std::string> later_heads_;
    std::map<std::string, std::vector<std::string>> by_base_[kPosCount];  // irregular forms
    std::map<std::string, Headword> heads_;
};

const Reading* first_of(const Headword& h, std::initializer_list<Kind> kinds) {
    for (Kind k : kinds)
        if (h.has[k]) return &h.readings[k];
    return nullptr;
}

int weight_of(const Headword& h, Kind k) { return h.has[k] ? h.readings[k].weight : -1; }

}  // namespace

std::string class_letters(int lexfile) {
    if (lexfile >= kFirstNounClass && lexfile < kFirstVerbClass)
        return pair_letters(kNounLetters, 8, lexfile - kFirstNounClass);
    if (lexfile >= kFirstVerbClass && lexfile <= kLastVerbClass)
        return pair_letters(kVerbLetters, 6, lexfile - kFirstVerbClass);
    return {};
}

std::string code_letters(Pos pos, int code) {
    const unsigned char* letters = pos == kNoun ? kNounCodeLetters : kVerbCodeLetters;
    const int n = pos == kNoun ? 8 : 7;
    std::string out;
    if (code <= 0 || code >= (1 << n)) return out;
    for (int b = 0; b < n; ++b)
        if (code & (1 << b)) out += static_cast<char>(letters[b]);
    return out;
}

namespace {

// The noun and verb readings whose letters a headword's entry carries: with
// `lead` (the entry of the lemma the form leads to), they come from there,
// except that a form that is not a plural keeps a noun reading of its own
// ("building" of "build", "owner" of "own").
struct LetterReadings {
    const Reading* noun;
    const Reading* verb;
};

LetterReadings letter_readings(const std::string& hw, const Headword& h, const Headword* lead,
                               bool plural) {
    const Reading* noun = first_of(h, {kNounSingular, kProperNoun, kNounPlural, kProperPlural});
    const Reading* verb = first_of(h, {kVerbBase, kVerbThird, kVerbPast, kVerbIng});
    // A lemma entry without the reading (a rare part of speech gives forms
    // but no base entry: "barked") leaves the form's own.
    if (lead != nullptr) {
        const Reading* lead_noun =
            first_of(*lead, {kNounSingular, kProperNoun, kNounPlural, kProperPlural});
        const Reading* lead_verb = first_of(*lead, {kVerbBase, kVerbThird, kVerbPast, kVerbIng});
        if ((noun == nullptr || noun->lemma != hw || plural) && lead_noun != nullptr)
            noun = lead_noun;
        if (lead_verb != nullptr) verb = lead_verb;
    }
    return {noun, verb};
}

// The class and category letters of a headword's noun and verb readings.
std::string head_letters(const std::string& hw, const Headword& h, const Headword* lead,
                         bool plural) {
    const auto [noun, verb] = letter_readings(hw, h, lead, plural);
    std::string letters;
    if (noun) letters += class_letters(noun->lexfile) + code_letters(kNoun, noun->code);
    if (verb) letters += class_letters(verb->lexfile) + code_letters(kVerb, verb->code);
    return letters;
}

// The meaning letters of the same readings and of an adjective reading, each
// letter once.  A reading that is not the entry's own class gives none when
// it is the rarer one: an adjective or adverb entry leaves out those of its
// noun ("native", "white": the rules would read a person letter on an
// adjective as a noun), and only an adjective entry takes those of its
// adjective ("broke" the past, not "broke" penniless).
std::string meaning_letters(const std::string& hw, const Headword& h, const Headword* lead,
                            bool plural, char cls) {
    const auto [noun, verb] = letter_readings(hw, h, lead, plural);
    // Only readings of the headword itself: "bullied" has no noun reading,
    // so the person letter of the noun "bully" stays off it.
    const bool own_noun =
        h.has[kNounSingular] || h.has[kProperNoun] || h.has[kNounPlural] || h.has[kProperPlural];
    const bool own_verb =
        h.has[kVerbBase] || h.has[kVerbThird] || h.has[kVerbPast] || h.has[kVerbIng];
    std::string all;
    if (noun && own_noun && cls != 'A' && cls != 'D') all += noun->meaning;
    if (verb && own_verb) all += verb->meaning;
    if (h.has[kAdjective] && cls == 'A') all += h.readings[kAdjective].meaning;
    std::string letters;
    for (char c : all)
        if (letters.find(c) == std::string::npos) letters += c;
    return letters;
}

// An -s form whose verb is first of all a weather verb and whose noun is
// first of all the weather itself.
bool weather_verb(const Headword& h) {
    return h.readings[kVerbThird].lexfile == kVerbWeather && h.has[kNounPlural] &&
           h.readings[kNounPlural].lexfile == kNounPhenomenon;
}

}  // namespace

std::string entry_line(const std::string& hw, const Headword& h,
                       const std::map<std::string, Headword>* heads) {
    const bool is_noun = h.has[kNounSingular] || h.has[kNounPlural];
    char cls = 0;
    std::string own, text;
    const Reading* source = nullptr;
    // Further readings as variants of the text, each after its class letter.
    auto also = [&](bool want_noun, bool want_adj, bool want_adv) {
        std::string s;
        if (want_noun && is_noun) s += "N" + hw;
        if (want_adj && h.has[kAdjective]) s += "A" + hw;
        if (want_adv && h.has[kAdverb]) s += "D" + hw;
        return s;
    };
    if (h.has[kVerbThird] && weather_verb(h)) {
        // "rains", "snows": the weather is told in the third person ("it
        // rains"), and the plural of the weather itself is rare, so the form
        // is the verb (class v, no noun reading) and keeps its text.
        cls = 'v';
        own = "=Vl=vi";
        source = &h.readings[kVerbThird];
        text = hw;
    } else if (h.has[kVerbThird]) {
        cls = 'z';
        own = "=Vl=zi";
        source = &h.readings[kVerbThird];
        text = hw + "V" + source->lemma;
    } else if (h.has[kVerbPast]) {
        cls = 'E';
        own = "=Eil";
        source = &h.readings[kVerbPast];
        // A past tense that is no participle and the base form of a verb
        // of its own ("lay", "saw", "fell") is that verb too: "you'd lay"
        // is "you would lay".  The verb's text keeps the past form's own
        // marker, so that the past is written as it was read.
        const bool base_too = h.has[kVerbBase] && source->past_only;
        const std::string past_text = hw + "2" + hw;
        text = past_text + (base_too ? "V" + past_text : std::string()) + also(true, true, true);
    } else if (h.has[kVerbIng]) {
        cls = 'G';
        own = "=Gil";
        source = &h.readings[kVerbIng];
        text = hw + also(true, true, false);
    } else if (h.has[kVerbBase] && h.has[kNounSingular]) {
        cls = 'Z';
        own = "=Vl=Zi";
        text = "N" + hw + "V" + hw + also(false, true, true);
    } else if (h.has[kVerbBase]) {
        // Verb first unless the adjective has more sense counts ("clean":
        // the verb's are as many; the number of senses does not count here).
        if (weight_of(h, kAdjective) / 100 > weight_of(h, kVerbBase) / 100) {
            cls = 'A';
            own = "=Vil=Ai";
            text = hw + "V" + hw + also(false, false, true);
        } else {
            cls = 'V';
            own = "=Vil";
            text = hw + also(false, true, true);
        }
    } else {
        Kind best = kKindCount;
        for (Kind k : {kNounSingular, kProperNoun, kNounPlural, kProperPlural, kAdjective, kAdverb})
            if (h.has[k] && (best == kKindCount || h.readings[k].weight > h.readings[best].weight))
                best = k;
        switch (best) {
            case kNounSingular:
                cls = 'N';
                own = "=Ni";
                text = hw + also(false, true, true);
                break;
            case kProperNoun:
                cls = 'N';
                own = "=NNi";
                text = hw;
                break;
            case kProperPlural:
                cls = 'n';
                own = "=nNi";
                source = &h.readings[kProperPlural];
                text = hw;
                break;
            case kNounPlural:
                cls = 'n';
                own = "=ni";
                source = &h.readings[kNounPlural];
                text = hw + also(false, true, true);
                break;
            case kAdjective:
                cls = 'A';
                own = std::string(is_noun ? "=Ni" : "") + "=Ai";
                source = &h.readings[kAdjective];
                text = hw + also(true, false, true);
                break;
            case kAdverb:
                cls = 'D';
                own = std::string(is_noun ? "=Ni" : "") + "=Di";
                source = &h.readings[kAdverb];
                text = hw + also(true, true, false);
                break;
            default:
                if (!h.has[kPossessive]) return {};
                cls = 'A';
                own = "=Ai";
                text = hw + "0";
                break;
        }
    }
    // A form that leads to another lemma carries that lemma's letters: the
    // finder adds the bits of the lemma's own entry, and they must agree.
    const bool leads = source != nullptr && !source->lemma.empty() && source->lemma != hw;
    const Headword* lead = nullptr;
    if (leads && heads != nullptr) {
        const auto it = heads->find(source->lemma);
        if (it != heads->end()) lead = &it->second;
    }
    const bool plural = source == &h.readings[kNounPlural] || source == &h.readings[kProperPlural];
    const std::string letters =
        head_letters(hw, h, lead, plural) + meaning_letters(hw, h, lead, plural, cls);
    std::string line = hw + "*" + cls + "[";
    if (!letters.empty()) line += "=N" + letters;
    line += own + "]" + text;
    // The lemma after a doubled backslash: the finder takes it as the word's
    // lemma without looking it up, so that nothing of the lemma's own entry
    // (a name's capital, a noun's number) comes into the form.
    if (leads) line += "\\\\" + source->lemma;
    return line;
}

bool read_closed_class(const std::string& path, std::vector<std::string>& lines,
                       std::string& error) {
    std::vector<std::string> all;
    if (!read_lines(path, all, error)) return false;
    for (const std::string& line : all) {
        if (line.empty() || line[0] == '#') continue;
        if (line.find('*') == std::string::npos) {
            error = path + ": not an entry line: " + line;
            return false;
        }
        lines.push_back(line);
    }
    return true;
}

Output build(const WordNet& wn, const std::vector<std::string>& closed_lines, const Options& opt) {
    std::map<std::string, std::string> lines;  // headword -> line
    std::set<std::string> auxiliaries, closed;
    for (const std::string& l : closed_lines) {
        const std::string hw = line_headword(l);
        closed.insert(hw);
        if (!lines.count(hw)) lines[hw] = l;  // the first line of a headword is the one read
        const char c = line_class(l);
        // Auxiliaries and modals, the verb of having and the forms of "do"
        // that the rules read as verbs: their forms are the list's, none
        // from WordNet ("doed", "haved").
        if (c == 'X' || c == 'Y' || c == 'U' || c == 'V' || c == 'v' || c == 'E')
            auxiliaries.insert(hw);
    }
    Builder b(wn, opt);
    b.run(closed, auxiliaries);
    Output out;
    for (const auto& [hw, h] : b.heads()) {
        if (closed.count(hw)) {
            // A noun of the closed list ("someone", "people") keeps the class
            // and category letters of its WordNet noun.
            std::string& l = lines[hw];
            const char c = line_class(l);
            const size_t open = l.find('[');
            const std::string letters =
                head_letters(hw, h, nullptr, false) + meaning_letters(hw, h, nullptr, false, c);
            if ((c == 'N' || c == 'n') && open != std::string::npos && !letters.empty() &&
                l.compare(open, 3, "[=N") != 0)
                l.insert(open + 1, "=N" + letters + "=" + std::string(1, c));
            continue;
        }
        std::string l = entry_line(hw, h, &b.heads());
        if (!l.empty()) lines[hw] = std::move(l);
        // The generator looks up the text of a verb read as past tense: the
        // base form stays as it was read.
        if (h.has[kVerbBase]) out.forms_lines.push_back(hw + "*V[il]" + hw);
    }
    for (auto& [hw, l] : lines) {
        ++out.per_class[std::string(1, line_class(l))];
        out.finder_lines.push_back(l);
    }
    return out;
}

}  // namespace lexicon
