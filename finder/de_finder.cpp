// CDeFinder: the finder the engine uses.  English endings (de_tables.cpp),
// "zu" forms of separable-prefix words, class corrections after a stem
// search, transliteration and the grammar reader of this engine.
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "app/engine.h"
#include "app/startup_errors.h"
#include "finder/de_tables.h"
#include "finder/finder.h"
#include "text/codepage.h"
#include "text/letters.h"
#include "text/translit.h"
#include "text/util.h"
#include "words/attrib.h"

const char kDePrefixListName[] = "prefde.pre";

namespace {

bool in_set(unsigned char c, const char* set) { return c != 0 && std::strchr(set, c) != nullptr; }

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
    if (n <= 4 || std::strncmp(text, "ge", 2) != 0) return 0;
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
        note_missing_file(path, ENOENT);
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
            if (static_cast<unsigned char>(text[i]) == 0x82) {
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

char* CDeFinder::MorphAnalys(char* k, int16_t, in_word* w, char*) {
    // A separable-prefix word with "zu" after its prefix becomes "zu" and
    // the word without it.
    if (w->state == 0) {
        prefix_item = fw_comm_find_word_in_list(prefixes.GetList(), k, 0);
        prefix_length = prefix_item ? static_cast<int16_t>(std::strlen(prefix_item->key)) : 0;
        const size_t pl = static_cast<size_t>(prefix_length);
        if (prefix_item != nullptr && std::strlen(k) >= pl + 5 &&
            std::strncmp(k + pl, "zu", 2) == 0 && std::strlen(w->text) >= pl + 2) {
            std::memmove(k + pl, k + pl + 2, std::strlen(k + pl + 2) + 1);
            std::memmove(w->text + pl, w->text + pl + 2, std::strlen(w->text + pl + 2) + 1);
            in_word* nw = enque_word(nullptr, '?', w->text);
            if (nw == nullptr) {
                w->state = 255;
                return nullptr;
            }
            nw->state = 1;
            nw->m_code |= 0x08;
            nw->pos = static_cast<int16_t>(w->pos);
            nw->que.next = w->que.next;
            w->que.next = &nw->que;
            if (sentence != nullptr && sentence[1] == &w->que) sentence[1] = &nw->que;
            finder_copy(w->text, "zu", sizeof w->text);
            w->len = 2;
            w->cat = 'b';
            w->state = 1;
            return nullptr;
        }
    }

    ending_length = 0;
    ending_extra = nullptr;
    ending_attrs = nullptr;
    dic_mode_letter = 0;
    ending_index = 0;
    flexion = nullptr;
    ending[0] = 0;
    const int16_t key_len = static_cast<int16_t>(std::strlen(k));
    bool matched = false;
    for (int i = 0; i < de_ending_count && !matched; ++i) {
        const DeEndingRow& row = de_ending_table[i];
        const char* p = row.endings;
        while (*p && !matched) {
            while (*p == ' ') ++p;
            const char* b = p;
            while (*p && *p != ' ') ++p;
            const size_t n = static_cast<size_t>(p - b);
            if (n == 0 || n >= sizeof ending) continue;
            char one[kFinderEndingSize];
            std::memcpy(one, b, n);
            one[n] = 0;
            if (isflex(k, key_len, one) == static_cast<int16_t>(n)) {
                finder_copy(ending, one, sizeof ending);
                ending_attrs = row.attrs + 1;
                ending_extra = row.extra;
                w->cat = static_cast<unsigned char>(row.attrs[0]);
                k[key_len - n] = 0;
                ending_length = static_cast<int16_t>(n);
                ending_index = row.index;
                matched = true;
            }
        }
    }
    if (matched && (ending_index == 20 || ending_index == 21 || ending_index == 24)) {
        char conv[kFinderKeySize];
        const size_t pl = prefix_item ? static_cast<size_t>(prefix_length) : 0;
        if (pl < std::strlen(k) && de_ge_participle(k + pl, conv, sizeof conv)) {
            w->tense = 1;
            dic_mode_letter = 'E';
            finder_copy(k + pl, conv, static_cast<size_t>(kFinderKeySize) - pl);
        } else if (de_ge_participle(k, conv, sizeof conv)) {
            w->tense = 1;
            dic_mode_letter = 'E';
            finder_copy(k, conv, kFinderKeySize);
        }
    }
    if (std::strlen(k) <= 1) return nullptr;
    if (!matched) {
        w->cat = '?';
    } else {
        w->state = 1;
    }
    return k;
}

int16_t CDeFinder::IsSynMorphOk(unsigned char d, unsigned char e) {
    const int16_t i = ending_index;
    switch (e) {
        case 'd':
        case 'a':
            return (i == 2 && in_set(d, "NZ")) || in_set(d, "AdIEeG");
        case 'A':
            return in_set(d, "VZEeI");
        case 'G':
            return !(i == 2 && !in_set(d, "VzZdAev"));
        case 'g':
            return in_set(d, "VzZe");
        case 'z':
            if (i >= 2 && i <= 4)
                return (i == 2 && d == 'I') || (i == 3 && in_set(d, "Ad")) || in_set(d, "VZeh");
            return in_set(d, "AdGNEeIhVZ");
        case 'E':
            return in_set(d, "VZeh");
        case 'Z':
            return in_set(d, "VZhEeAdN");
        case 'n':
        case 'N':
            return in_set(d, "NZEeGAd");
        default:
            return 0;
    }
}

int16_t CDeFinder::WordMorphFlexFound(unsigned char e, const char* entry, const char* rest,
                                      const char* k) {
    (void)k;
    if (entry != nullptr && entry[0] == '$') return -1;
    const DeFlexionRow* row = de_find_flexions(e, ending_index);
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
}  // namespace

unsigned char CDeFinder::MorphCorr(unsigned char d, unsigned char e, in_word* w, const char*) {
    const int16_t i = ending_index;
    const char* f = flexion;
    const bool no_flexion = f == nullptr || f[0] == 0;
    switch (e) {
        case 'd':
        case 'a':
            apply_digits(ending_attrs, w);
            if (i == 2 && in_set(d, "NZ")) {
                w->cat = 'N';
                w->number = 1;
            } else if (in_set(d, "AdEeG")) {
                w->cat = 'A';
                if (d != 'd' && w->tense) w->mark = 'a';
            }
            break;
        case 'A':
            if (in_set(d, "VZEeI")) {
                w->cat = 'A';
                w->tense = 1;
                if (i == 24) w->cases = 4;
            }
            break;
        case 'G':
            w->cat = (i == 2 && !in_set(d, "VzZdAev")) ? d : 'A';
            break;
        case 'g':
            if (!in_set(d, "VZe")) w->cat = d;
            break;
        case 'z':
            if (i >= 2 && i <= 4) {
                if (i == 2 && d == 'I') {
                    w->cat = 'A';
                } else if (i == 3 && in_set(d, "Ad")) {
                    w->tense = 2;
                    w->cat = 'A';
                    w->mark = 'a';
                } else {
                    w->cat = 'V';
                    w->person = 2;
                    if (in_set(d, "VZeh")) {
                        if (i == 4) {
                            if (f == nullptr || f[0] != 'd') {
                                w->tense = 1;
                                if (accent) w->m_code |= 0x02;
                            }
                        } else if (i == 3) {
                            if (d == 'h' && accent) {
                                w->m_code |= 0x02;
                            } else {
                                char low[kWordTextSize];
                                finder_copy(low, w->text, sizeof low);
                                stroemlwr(low);
                                const size_t n = std::strlen(low);
                                if (n >= 2 && std::strcmp(low + n - 2, "en") == 0) {
                                    low[n - 2] = 0;
                                    if (!de_stem_test(low)) w->m_code |= 0x02;
                                }
                            }
                        }
                        if (d == 'h') w->tense = 1;
                    }
                }
            } else if (in_set(d, "AdGEeI")) {
                w->cat = 'A';
            } else if ((i == 11 || i == 13 || i == 14) && in_set(d, "NZ")) {
                w->cat = 'N';
                w->cases = 2;
            } else if (d == 'h') {
                w->cat = 'V';
                if (accent) w->m_code |= 0x02;
                if (i == 12) {
                    w->number = 1;
                    w->person = 3;
                    w->tense = 1;
                }
            } else if (d == 'N' || (d == 'Z' && no_flexion)) {
                w->cat = 'N';
            } else if (in_set(d, "VZ")) {
                w->cat = 'V';
                if (i == 10) w->person = 1;
                if (i == 12) w->m_code |= 0x04;
            }
            break;
        case 'E':
            if (in_set(d, "VZeh")) {
                if (dic_mode_letter == 'E') {
                    w->cat = 'E';
                } else {
                    w->cat = 'V';
                    if (d == 'h' || std::strcmp(ending, "etet") == 0) {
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
            if (d == 'N') {
                w->cat = 'N';
            } else if (in_set(d, "VZh")) {
                w->cat = 'V';
                if (no_flexion || f[0] == 'd') {
                    w->person = 1;
                } else {
                    w->tense = 1;
                    w->person = 3;
                }
                const size_t n = std::strlen(ending);
                if (n > 0 && ending[n - 1] == 'n') w->number = 1;
            } else if (in_set(d, "EeAd")) {
                w->cat = 'A';
            }
            break;
        case 'n':
        case 'N':
            if (i == 2 && in_set(d, "NZ")) {
                apply_digits(ending_attrs, w);
                w->cat = 'N';
            } else if (in_set(d, "EeGAd")) {
                w->cat = 'A';
            }
            break;
        default:
            break;
    }
    return w->cat;
}

void CDeFinder::MorphCorr1(unsigned char c, int16_t accent_flag, in_word* w) {
    if (!accent_flag) return;
    if (c == 'N' || c == 'Z') w->cat = 'N';
    if (in_set(c, "hVvUXY")) w->m_code |= 0x02;
}

unsigned char CDeFinder::WcMorphCorr(unsigned char c, in_word* w, unsigned char c1, uint8_t,
                                     uint8_t, uint8_t) {
    if (c == 'n') {
        w->number = 1;
        return 'N';
    }
    if (c == 'V' && !in_set(c1, "VXz")) return c1;
    return c;
}

void CDeFinder::XLiterate(const char* t, char* out, const char* source) {
    if (t == nullptr || t[0] != '=') return;
    const bool opt_l = settings != nullptr && settings->opt_L() != 0;
    if (!opt_l || isruoemalnum(static_cast<unsigned char>(t[1]))) {
        finder_copy(out, t + 1, kTranBufSize);
    } else {
        out[0] = 0;
        xliterate(out, source ? source : "", 1, kTranBufSize);
    }
}

char* CDeFinder::GetGram(char* r, in_word* w, unsigned char c, int16_t n) {
    if (n == 0) r = GetExtSyn(r, w);
    if (*r == '[') {
        r = er_get_wgram(3, r, w, c);
        if (w->gram_en.w0 & 1u) accent = 0;
        while (*r == ' ') ++r;
        if (w->tranbuf[0] == 0) finder_copy(w->tranbuf, r, sizeof w->tranbuf);
        if (w->cat != '?') c = w->cat;
        if ((c == 'V' && w->cat0 == 'v') || (c == 'Z' && w->cat0 == 'z')) w->tense = 0;
    } else if (n == 0) {
        switch (c) {
            case '#':
                if (*r == '#') ++r;
                w->person = 3;
                break;
            case 'E':
            case 'F':
            case 'G':
            case 'V':
            case 'Z':
            case 'h':
                w->cases = 8;
                if (c == 'E' || c == 'F' || c == 'h' || w->cat0 == 'E') w->tense = 1;
                if (c == 'h') {
                    c = 'V';
                    w->cat0 = w->cat = 'V';
                } else if (c == 'F') {
                    c = 'E';
                    w->cat0 = w->cat = 'E';
                    w->role = 'n';
                }
                w->cat_en = 'V';
                break;
            case 'O':
            case 'S':
                if (w->cat0 == 'd') w->gram_en.w24 &= ~(1u << 29);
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
            case 0xEA:
                w->cases = 8;
                w->tense = 1;
                break;
            default:
                break;
        }
    }
    while (*r == ' ') ++r;
    if (n == 0 || w->cat == '?') {
        unsigned char cc = c;
        if (cc == 'n' || cc == 'v' || cc == 'z') cc = static_cast<unsigned char>(cc - 'a' + 'A');
        w->cat = cc;
        w->syn[0] = static_cast<char>(cc);
    }
    if (settings == nullptr || settings->mode_letter() == 0) {
        const bool opt_l = settings != nullptr && settings->opt_L() != 0;
        if (*r == '=' || w->tranbuf[0] == '=') {
            if (w->mark != 'w') {
                char from[kTranBufSize];
                finder_copy(from, w->tranbuf[0] == '=' ? w->tranbuf : r, sizeof from);
                XLiterate(from, w->tranbuf, w->text);
                w->tran = w->tranbuf;
            }
            if (std::strlen(r) > 1 || opt_l) w->state = opt_l ? 3 : 0;
            if (*r == '=' && w->mark != '\'') w->mark = '=';
        } else {
            if (w->cat != '#') w->state = 3;
            if (w->tranbuf[0] == 0) finder_copy(w->tranbuf, r, sizeof w->tranbuf);
            w->tran = w->tranbuf;
        }
    }
    if (n == 0) w->syn[0] = static_cast<char>(w->cat);
    return r;
}
