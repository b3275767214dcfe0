// CDeFinder: the finder the engine uses.  English endings (de_tables.cpp),
// "zu" forms of separable-prefix words, class corrections after a stem
// search, transliteration and the grammar reader of this engine.
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "app/engine.h"
#include "app/settings.h"
#include "app/startup_errors.h"
#include "finder/de_tables.h"
#include "finder/finder.h"
#include "text/codepage.h"
#include "text/letters.h"
#include "text/translit.h"
#include "text/util.h"
#include "words/attrib.h"
#include "words/gram_bits.h"

const char kDePrefixListName[] = "prefde.pre";

namespace {

bool in_set(unsigned char c, const char* set) { return c != 0 && std::strchr(set, c) != nullptr; }

// Indexes of ending-table rows that the class corrections tell apart.  The
// rows of de_tables.cpp hold 1 to 4; the higher indexes belong to verb and
// participle rows of a larger table, read the same way.
constexpr int16_t kIndexPlural = 2;    // 'd', 'a', 'n', 'N' on a noun: number 1
constexpr int16_t kIndexOwnClass = 2;  // 'G': an entry none of kGMakesAdjective keeps its class
// 'z' in the rows kFirstVerbIndex to kLastVerbIndex reads a verb form; but
// in kIndexAdjectiveVerb an entry of class 'I', and in kIndexDegree an
// adjective, stay adjectives (the latter with tense 2); kIndexPast is a
// past form (tense 1) unless its flexion starts with 'd'.
constexpr int16_t kFirstVerbIndex = 2;
constexpr int16_t kIndexAdjectiveVerb = 2;
constexpr int16_t kIndexDegree = 3;
constexpr int16_t kIndexPast = 4;
constexpr int16_t kLastVerbIndex = 4;
// 'z' in the other rows.
constexpr int16_t kIndexFirstPerson = 10;             // on a verb: person 1
constexpr int16_t kIndexPastPlural = 12;              // on 'h': number 1, person 3, tense 1
constexpr int16_t kGenitiveIndexes[] = {11, 13, 14};  // on a noun: cases 2
// A participle ending: "ge" in the stem makes it the infinitive searched.
constexpr int16_t kParticipleIndexes[] = {20, 21, 24};
constexpr int16_t kIndexAccusative = 24;  // 'A' on a verb: cases 4

template <size_t N>
bool index_in(int16_t index, const int16_t (&indexes)[N]) {
    for (const int16_t i : indexes)
        if (i == index) return true;
    return false;
}

// Sets of dictionary classes (an entry's class letter D) that the endings
// fit (IsSynMorphOk) and that the class corrections test (MorphCorr).
// 'Z' is read as a noun or a verb; 'E', 'e', 'G' and 'h' are verb forms.
constexpr char kNouns[] = "NZ";
constexpr char kAdjectives[] = "Ad";
constexpr char kVerbs[] = "VZ";
constexpr char kVerbsAndH[] = "VZh";
constexpr char kVerbStems[] = "VZeh";  // a verb ending's stem
// An adjective ending ('d', 'a', 'n', 'N') makes these an adjective, and
// 'Z' those of kZMakesAdjective.
constexpr char kAdjectiveReadings[] = "AdEeG";
constexpr char kZMakesAdjective[] = "AdEe";
// An ending of class 'd' or 'a' (or 'z' outside rows 2 to 4) fits these.
constexpr char kAdjectiveEndingFits[] = "AdIEeG";
constexpr char kParticipleEndingFits[] = "VZEeI";   // 'A'
constexpr char kGMakesAdjective[] = "VzZdAev";      // 'G' in row kIndexOwnClass
constexpr char kIngEndingFits[] = "VzZe";           // 'g'
constexpr char kIngKeepsReading[] = "VZe";          // 'g': others keep their class
constexpr char kZEndingFits[] = "AdGNEeIhVZ";       // 'z' outside rows 2 to 4
constexpr char kCapitalZEndingFits[] = "VZhEeAdN";  // 'Z'
constexpr char kNounEndingFits[] = "NZEeGAd";       // 'n', 'N'
constexpr char kAccentedVerbForms[] = "hVvUXY";     // MorphCorr1: m_code's accent bit
constexpr char kVerbFirstWords[] = "VXz";           // a first word of these keeps a part's 'V'

// Bits of in_word::m_code that the ending analysis sets.
// A verb form read with its accent, or an -en form after a plain stem.
constexpr uint8_t kMCodeAccentForm = 0x02;
constexpr uint8_t kMCodePastPlural = 0x04;  // a verb in row kIndexPastPlural
constexpr uint8_t kMCodeAfterZu = 0x08;     // the word after a "zu" split off it

// '$' in an entry's grammar code: the accents the look-up folded do not
// count for the word.
constexpr gram_bits::GramBits kLetterDollar = gram_bits::gram_bit(0, 0);

constexpr unsigned char kSmallEAcute = 0x82;       // code page 850
constexpr unsigned char kClassCyrHardSign = 0xEA;  // ъ: a verb form (cases 8, tense 1)

// The "zu" of a separable-prefix word stands after the prefix in a word
// at least this much longer than it.
constexpr size_t kZuWordOverPrefix = 5;
// A stem "ge..." of a participle ending converts from this length on.
constexpr size_t kShortestGeStem = 5;

}  // namespace

const DeFlexionRow* de_find_flexions(unsigned char ending_class, int16_t index) {
    for (int i = 0; i < de_flexion_count; ++i) {
        const DeFlexionRow& r = de_flexion_table[i];
        if (in_set(ending_class, r.classes) && (r.index == 0 || r.index == index)) return &r;
    }
    return nullptr;
}

int de_stem_test(const char* text) {
    static const char* const kEnds[] = {"d", "dn", "tm", "fn", "gn", "dm", "chn"};
    const size_t n = std::strlen(text);
    for (const char* e : kEnds) {
        const size_t m = std::strlen(e);
        if (n >= m && std::strcmp(text + n - m, e) == 0)
            return static_cast<unsigned char>(text[n - 1]);
    }
    return 0;
}

int de_ge_participle(const char* text, char* out, size_t out_size) {
    const size_t n = std::strlen(text);
    if (n < kShortestGeStem || std::strncmp(text, "ge", 2) != 0) return 0;
    char buf[kFinderKeySize];
    finder_copy(buf, text + 2, sizeof buf);
    finder_append(buf, "en", sizeof buf);
    finder_copy(out, buf, out_size);
    return 1;
}

CDeFinder::CDeFinder() : CFinder("DE"), prefixes(0) {}

CDeFinder::~CDeFinder() = default;

int16_t CDeFinder::OpenFinder(CEngine* eng) {
    if (!CFinder::OpenFinder(eng)) return 0;
    const char* lib = settings ? settings->lib_dir() : "";
    if (prefixes.Load(kDePrefixListName, lib) != 0) {
        char path[512];
        finder_copy(path, lib, sizeof path);
        finder_append(path, kDePrefixListName, sizeof path);
        // Why it failed: the system's reason, or a file without a prefix.
        const int error = prefixes.LoadError();
        note_missing_file(path, error, error == 0 ? "it holds no prefix line" : nullptr);
        CloseFinder();
        return 0;
    }
    return 1;
}

void CDeFinder::DefUnknownWord(in_word* w) {
    const unsigned char* t = reinterpret_cast<const unsigned char*>(w->text);
    const size_t n = std::strlen(w->text);
    if (n >= 2 && n <= 4 && t[0] == t[1]) w->cat = '#';
    if (n >= 2 && isoemupper(t[0]) && isoemlower(t[1])) w->cat = 'N';
    w->cat0 = w->cat_en = w->cat;
    w->person = 3;
    w->gender = 1;
}

int16_t CDeFinder::SetDicMode() { return dic_mode_letter == 'E' ? 0 : 1; }

int16_t CDeFinder::ContinueSearchAfterMorphAnalys(in_word* w) { return w->cat == 'b' ? 0 : 1; }

int16_t CDeFinder::ConvertAccent(const char* text, char* out) {
    int16_t count = 0;
    size_t i = 0;
    if (text != nullptr) {
        for (; text[i] && i + 1 < static_cast<size_t>(kFinderKeySize); ++i) {
            if (static_cast<unsigned char>(text[i]) == kSmallEAcute) {
                out[i] = 'e';
                ++count;
            } else {
                out[i] = text[i];
            }
        }
    }
    out[i] = 0;
    return count;
}

char* CDeFinder::MorphAnalys(char* key, int16_t, in_word* w, char*) {
    if (w->state == 0 && SplitZuForm(key, w)) return nullptr;
    dic_mode_letter = 0;
    flexion = nullptr;
    const bool matched = CutEnding(key, w);
    // A participle ending: "ge" after the prefix, or else at the front,
    // makes the stem an infinitive, searched in mode 'E' (SetDicMode).
    if (matched && index_in(ending_index, kParticipleIndexes)) {
        char conv[kFinderKeySize];
        const size_t pl = prefix_item ? static_cast<size_t>(prefix_length) : 0;
        if (pl < std::strlen(key) && de_ge_participle(key + pl, conv, sizeof conv)) {
            w->tense = 1;
            dic_mode_letter = 'E';
            finder_copy(key + pl, conv, static_cast<size_t>(kFinderKeySize) - pl);
        } else if (de_ge_participle(key, conv, sizeof conv)) {
            w->tense = 1;
            dic_mode_letter = 'E';
            finder_copy(key, conv, kFinderKeySize);
        }
    }
    if (std::strlen(key) <= 1) return nullptr;
    if (!matched) {
        w->cat = '?';
    } else {
        w->state = 1;
    }
    return key;
}

// A separable-prefix word with "zu" after its prefix becomes "zu" and,
// in a record of its own after it, the word without the "zu".  The prefix
// is found on the way (prefix_item, prefix_length).  True when w was split,
// or could not be (its state then 255).
bool CDeFinder::SplitZuForm(char* key, in_word* w) {
    prefix_item = fw_comm_find_word_in_list(prefixes.GetList(), key, 0);
    prefix_length = prefix_item ? static_cast<int16_t>(std::strlen(prefix_item->key)) : 0;
    const size_t pl = static_cast<size_t>(prefix_length);
    if (prefix_item == nullptr || std::strlen(key) < pl + kZuWordOverPrefix ||
        std::strncmp(key + pl, "zu", 2) != 0 || std::strlen(w->text) < pl + 2)
        return false;
    std::memmove(key + pl, key + pl + 2, std::strlen(key + pl + 2) + 1);
    std::memmove(w->text + pl, w->text + pl + 2, std::strlen(w->text + pl + 2) + 1);
    in_word* nw = enque_word(nullptr, '?', w->text);
    if (nw == nullptr) {
        w->state = 255;
        return true;
    }
    nw->state = 1;
    nw->m_code |= kMCodeAfterZu;
    nw->pos = static_cast<int16_t>(w->pos);
    finder_link_after(sentence, w, nw);
    finder_copy(w->text, "zu", sizeof w->text);
    w->len = 2;
    w->cat = 'b';
    w->state = 1;
    return true;
}

// Cuts off the key the first ending of the ending table that it ends in;
// the ending, its row's attributes and index are kept (ending,
// ending_attrs, ending_extra, ending_index, ending_length) and w takes the
// row's class.  False, the key whole and those fields cleared, when none
// fits.
bool CDeFinder::CutEnding(char* key, in_word* w) {
    ending_length = 0;
    ending_extra = nullptr;
    ending_attrs = nullptr;
    ending_index = 0;
    ending[0] = 0;
    const int16_t key_len = static_cast<int16_t>(std::strlen(key));
    for (int i = 0; i < de_ending_count; ++i) {
        const DeEndingRow& row = de_ending_table[i];
        // The row's endings, separated by blanks, are tried in turn.
        const char* p = row.endings;
        while (*p) {
            while (*p == ' ') ++p;
            const char* b = p;
            while (*p && *p != ' ') ++p;
            const size_t n = static_cast<size_t>(p - b);
            if (n == 0 || n >= sizeof ending) continue;
            char one[kFinderEndingSize];
            std::memcpy(one, b, n);
            one[n] = 0;
            if (isflex(key, key_len, one) != static_cast<int16_t>(n)) continue;
            finder_copy(ending, one, sizeof ending);
            ending_attrs = row.attrs + 1;
            ending_extra = row.extra;
            w->cat = static_cast<unsigned char>(row.attrs[0]);
            key[key_len - n] = 0;
            ending_length = static_cast<int16_t>(n);
            ending_index = row.index;
            return true;
        }
    }
    return false;
}

int16_t CDeFinder::IsSynMorphOk(unsigned char dic_cat, unsigned char end_cat) {
    switch (end_cat) {
        case 'd':
        case 'a':
            return (ending_index == kIndexPlural && in_set(dic_cat, kNouns)) ||
                   in_set(dic_cat, kAdjectiveEndingFits);
        case 'A':
            return in_set(dic_cat, kParticipleEndingFits);
        case 'G':
            return !(ending_index == kIndexOwnClass && !in_set(dic_cat, kGMakesAdjective));
        case 'g':
            return in_set(dic_cat, kIngEndingFits);
        case 'z':
            if (ending_index >= kFirstVerbIndex && ending_index <= kLastVerbIndex)
                return (ending_index == kIndexAdjectiveVerb && dic_cat == 'I') ||
                       (ending_index == kIndexDegree && in_set(dic_cat, kAdjectives)) ||
                       in_set(dic_cat, kVerbStems);
            return in_set(dic_cat, kZEndingFits);
        case 'E':
            return in_set(dic_cat, kVerbStems);
        case 'Z':
            return in_set(dic_cat, kCapitalZEndingFits);
        case 'n':
        case 'N':
            return in_set(dic_cat, kNounEndingFits);
        default:
            return 0;
    }
}

int16_t CDeFinder::WordMorphFlexFound(unsigned char end_cat, const char* entry, const char* rest,
                                      const char*) {
    if (entry != nullptr && entry[0] == '$') return -1;
    const DeFlexionRow* row = de_find_flexions(end_cat, ending_index);
    if (row == nullptr) return rest[0] == 0 ? 0 : -1;
    const size_t n = std::strlen(rest);
    for (int i = 0; i < row->count; ++i) {
        const char* f = row->flexions[i];
        if (std::strlen(f) == n && lexcmp(rest, f, GetDeVowel())) {
            flexion = f;
            return f[0] ? 3 : 2;
        }
    }
    return -1;
}

namespace {
// The row's digits: tense, number, cases, each only when present.
void apply_digits(const char* d, in_word* w) {
    if (d == nullptr) return;
    if (d[0] >= '0' && d[0] <= '9') {
        w->tense = static_cast<uint8_t>(d[0] - '0');
        if (d[1] >= '0' && d[1] <= '9') {
            w->number = static_cast<uint8_t>(d[1] - '0');
            if (d[2] >= '0' && d[2] <= '9') w->cases = static_cast<uint8_t>(d[2] - '0');
        }
    }
}

// The text, in small letters, ends in "en" after a stem that is none of
// de_stem_test's.
bool en_after_plain_stem(const char* text) {
    char low[kWordTextSize];
    finder_copy(low, text, sizeof low);
    stroemlwr(low);
    const size_t n = std::strlen(low);
    if (n < 2 || std::strcmp(low + n - 2, "en") != 0) return false;
    low[n - 2] = 0;
    return !de_stem_test(low);
}

// MorphCorr for an ending of class 'z' (index, flexion: the ending's, as
// the stem search left them).
void correct_z_ending(unsigned char dic_cat, int16_t index, const char* flexion, int16_t accent,
                      in_word* w) {
    if (index >= kFirstVerbIndex && index <= kLastVerbIndex) {
        if (index == kIndexAdjectiveVerb && dic_cat == 'I') {
            w->cat = 'A';
            return;
        }
        if (index == kIndexDegree && in_set(dic_cat, kAdjectives)) {
            w->tense = 2;
            w->cat = 'A';
            w->mark = 'a';
            return;
        }
        w->cat = 'V';
        w->person = 2;
        if (!in_set(dic_cat, kVerbStems)) return;
        if (index == kIndexPast) {
            if (flexion == nullptr || flexion[0] != 'd') {
                w->tense = 1;
                if (accent) w->m_code |= kMCodeAccentForm;
            }
        } else if (index == kIndexDegree) {
            if ((dic_cat == 'h' && accent) || en_after_plain_stem(w->text))
                w->m_code |= kMCodeAccentForm;
        }
        if (dic_cat == 'h') w->tense = 1;
        return;
    }
    const bool no_flexion = flexion == nullptr || flexion[0] == 0;
    if (in_set(dic_cat, kAdjectiveEndingFits)) {
        w->cat = 'A';
    } else if (index_in(index, kGenitiveIndexes) && in_set(dic_cat, kNouns)) {
        w->cat = 'N';
        w->cases = 2;
    } else if (dic_cat == 'h') {
        w->cat = 'V';
        if (accent) w->m_code |= kMCodeAccentForm;
        if (index == kIndexPastPlural) {
            w->number = 1;
            w->person = 3;
            w->tense = 1;
        }
    } else if (dic_cat == 'N' || (dic_cat == 'Z' && no_flexion)) {
        w->cat = 'N';
    } else if (in_set(dic_cat, kVerbs)) {
        w->cat = 'V';
        if (index == kIndexFirstPerson) w->person = 1;
        if (index == kIndexPastPlural) w->m_code |= kMCodePastPlural;
    }
}
}  // namespace

unsigned char CDeFinder::MorphCorr(unsigned char dic_cat, unsigned char end_cat, in_word* w,
                                   const char*) {
    const bool no_flexion = flexion == nullptr || flexion[0] == 0;
    switch (end_cat) {
        case 'd':
        case 'a':
            apply_digits(ending_attrs, w);
            if (ending_index == kIndexPlural && in_set(dic_cat, kNouns)) {
                w->cat = 'N';
                w->number = 1;
            } else if (in_set(dic_cat, kAdjectiveReadings)) {
                w->cat = 'A';
                if (dic_cat != 'd' && w->tense) w->mark = 'a';
            }
            break;
        case 'A':
            if (in_set(dic_cat, kParticipleEndingFits)) {
                w->cat = 'A';
                w->tense = 1;
                if (ending_index == kIndexAccusative) w->cases = 4;
            }
            break;
        case 'G':
            w->cat = (ending_index == kIndexOwnClass && !in_set(dic_cat, kGMakesAdjective))
                         ? dic_cat
                         : 'A';
            break;
        case 'g':
            if (!in_set(dic_cat, kIngKeepsReading)) w->cat = dic_cat;
            break;
        case 'z':
            correct_z_ending(dic_cat, ending_index, flexion, accent, w);
            break;
        case 'E':
            if (in_set(dic_cat, kVerbStems)) {
                if (dic_mode_letter == 'E') {
                    w->cat = 'E';
                } else {
                    w->cat = 'V';
                    if (dic_cat == 'h' || std::strcmp(ending, "etet") == 0) {
                        w->tense = 1;
                        w->person = 2;
                        w->number = 1;
                    } else {
                        w->person = 3;
                    }
                }
            }
            break;
        case 'Z':
            if (dic_cat == 'N') {
                w->cat = 'N';
            } else if (in_set(dic_cat, kVerbsAndH)) {
                w->cat = 'V';
                if (no_flexion || flexion[0] == 'd') {
                    w->person = 1;
                } else {
                    w->tense = 1;
                    w->person = 3;
                }
                const size_t n = std::strlen(ending);
                if (n > 0 && ending[n - 1] == 'n') w->number = 1;
            } else if (in_set(dic_cat, kZMakesAdjective)) {
                w->cat = 'A';
            }
            break;
        case 'n':
        case 'N':
            if (ending_index == kIndexPlural && in_set(dic_cat, kNouns)) {
                apply_digits(ending_attrs, w);
                w->cat = 'N';
            } else if (in_set(dic_cat, kAdjectiveReadings)) {
                w->cat = 'A';
            }
            break;
        default:
            break;
    }
    return w->cat;
}

void CDeFinder::MorphCorr1(unsigned char cat, int16_t accent_flag, in_word* w) {
    if (!accent_flag) return;
    if (in_set(cat, kNouns)) w->cat = 'N';
    if (in_set(cat, kAccentedVerbForms)) w->m_code |= kMCodeAccentForm;
}

unsigned char CDeFinder::WcMorphCorr(unsigned char cat, in_word* w, unsigned char first_cat,
                                     uint8_t, uint8_t, uint8_t) {
    if (cat == 'n') {
        w->number = 1;
        return 'N';
    }
    if (cat == 'V' && !in_set(first_cat, kVerbFirstWords)) return first_cat;
    return cat;
}

void CDeFinder::XLiterate(const char* entry, char* out, const char* source) {
    if (entry == nullptr || entry[0] != '=') return;
    const bool opt_l = settings != nullptr && settings->opt_L() != 0;
    if (!opt_l || isruoemalnum(static_cast<unsigned char>(entry[1]))) {
        finder_copy(out, entry + 1, kTranBufSize);
    } else {
        out[0] = 0;
        xliterate(out, source ? source : "", 1, kTranBufSize);
    }
}

namespace {
// The grammar that the class alone gives a word whose entry has no
// bracketed grammar codes.  Returns the class the entry is then read as
// ('h' as 'V', 'F' as 'E').
unsigned char apply_class_grammar(unsigned char cat, in_word* w) {
    switch (cat) {
        case '#':
            w->person = 3;
            break;
        case 'E':
        case 'F':
        case 'G':
        case 'V':
        case 'Z':
        case 'h':
            w->cases = 8;
            if (cat == 'E' || cat == 'F' || cat == 'h' || w->cat0 == 'E') w->tense = 1;
            if (cat == 'h') {
                cat = 'V';
                w->cat0 = w->cat = 'V';
            } else if (cat == 'F') {
                cat = 'E';
                w->cat0 = w->cat = 'E';
                w->role = 'n';
            }
            w->cat_en = 'V';
            break;
        case 'O':
        case 'S':
            if (w->cat0 == 'd') gram_bits::clear(*w, gram_bits::kNegation);
            w->person = 3;
            break;
        case 'U':
            w->cases = 8;
            w->person = 3;
            break;
        case 'Y':
            w->cases = 8;
            break;
        case 'a':
            w->mark = 'a';
            break;
        case 'n':
            w->number = 1;
            break;
        case 'v':
            w->person = 3;
            w->cases = 8;
            w->cat_en = 'V';
            break;
        case 'y':
            w->cases = 2;
            break;
        case 'z':
            w->number = 1;
            w->person = 3;
            w->cases = 8;
            w->cat_en = 'V';
            break;
        case kClassCyrHardSign:
            w->cases = 8;
            w->tense = 1;
            break;
        default:
            break;
    }
    return cat;
}
}  // namespace

char* CDeFinder::GetGram(char* rest, in_word* w, unsigned char cat, int16_t no_syntax) {
    if (no_syntax == 0) rest = GetExtSyn(rest, w);
    if (*rest == '[') {
        rest = er_get_wgram(3, rest, w, cat);
        if (gram_bits::has(*w, kLetterDollar)) accent = 0;
        while (*rest == ' ') ++rest;
        if (w->tranbuf[0] == 0) finder_copy(w->tranbuf, rest, sizeof w->tranbuf);
        if (w->cat != '?') cat = w->cat;
        if ((cat == 'V' && w->cat0 == 'v') || (cat == 'Z' && w->cat0 == 'z')) w->tense = 0;
    } else if (no_syntax == 0) {
        if (cat == '#' && *rest == '#') ++rest;
        cat = apply_class_grammar(cat, w);
    }
    while (*rest == ' ') ++rest;
    if (no_syntax == 0 || w->cat == '?') {
        unsigned char cc = cat;
        if (cc == 'n' || cc == 'v' || cc == 'z') cc = static_cast<unsigned char>(cc - 'a' + 'A');
        w->cat = cc;
        w->syn[0] = static_cast<char>(cc);
    }
    if (settings == nullptr || settings->mode_letter() == 0) {
        const bool opt_l = settings != nullptr && settings->opt_L() != 0;
        if (*rest == '=' || w->tranbuf[0] == '=') {
            if (w->mark != 'w') {
                char from[kTranBufSize];
                finder_copy(from, w->tranbuf[0] == '=' ? w->tranbuf : rest, sizeof from);
                XLiterate(from, w->tranbuf, w->text);
                w->tran = w->tranbuf;
            }
            if (std::strlen(rest) > 1 || opt_l) w->state = opt_l ? 3 : 0;
            if (*rest == '=' && w->mark != '\'') w->mark = '=';
        } else {
            if (w->cat != '#') w->state = 3;
            if (w->tranbuf[0] == 0) finder_copy(w->tranbuf, rest, sizeof w->tranbuf);
            w->tran = w->tranbuf;
        }
    }
    if (no_syntax == 0) w->syn[0] = static_cast<char>(w->cat);
    return rest;
}
