// CEnGener: choosing a word's translation variant, its sense and its
// alternatives.
//
// A translation text as the finders leave it:
//   [Russian labels)] variant variant ... [\ rest ignored]
// where each variant is
//   ['W'] [class letter: '#' or A-Z] ['.'] [Latin labels)] text
// and ends where a '#', a '\' or an upper-case Latin letter begins the next
// one.  A 'W' inside the text runs the variant on to just after the next
// '/'; groups in braces (comments) and square brackets (grammar codes) are
// passed over whole, an unclosed one runs to the end.  Inside the chosen
// variant ';' separates alternatives, '/' ends an alternative's text, and
// "x)" marks a sense (one Latin letter), a link key (Russian letter and
// digit) or a semantic label or subject name (longer names).
#include <cstring>
#include <string>

#include "app/engine.h"
#include "app/settings.h"
#include "dict/dicfile.h"
#include "dict/dicsys.h"
#include "gener/gener.h"
#include "gener/tran_text.h"
#include "text/codepage.h"
#include "text/util.h"
#include "words/attrib.h"
#include "words/in_word.h"
#include "words/labels.h"

namespace {

constexpr unsigned char kUnknownCapital = 0x89;         // capitalised, not found
constexpr unsigned char kMarkAndRole = kRoleCyrSmallI;  // a mark and a role letter
constexpr int kSubjectNames = 15;                       // subject-list slots read
constexpr int kSubjectSlot = 9;

bool is_upper_latin(unsigned char c) { return c >= 'A' && c <= 'Z'; }
bool is_latin(unsigned char c) { return is_upper_latin(c) || (c >= 'a' && c <= 'z'); }
bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }
bool one_of(unsigned char c, const char* set) { return c != 0 && std::strchr(set, c) != nullptr; }
bool begins_variant(unsigned char c) { return c == '#' || is_upper_latin(c); }

// Position after the group that opens at p ('{' or '['), or the end of the
// text when the group is not closed.
char* skip_group(char* p) {
    const char close = *p == '{' ? '}' : ']';
    char* q = std::strchr(p + 1, close);
    return q != nullptr ? q + 1 : p + std::strlen(p);
}

// End of the variant whose text starts at p (see the top of the file).
char* variant_end(char* p) {
    while (*p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '{' || c == '[') {
            p = skip_group(p);
        } else if (c == 'W') {
            char* slash = std::strchr(p + 1, '/');
            if (slash == nullptr) return p + std::strlen(p);
            p = slash + 1;
        } else if (c == '\\' || begins_variant(c)) {
            return p;
        } else {
            ++p;
        }
    }
    return p;
}

// The class the word's translation is chosen for: its own class, or the
// dictionary class of an unknown capitalised word; the participle, gerund
// and -ed classes take their verb's variant.
unsigned char wanted_class(const in_word* w) {
    unsigned char want = w->cat == kUnknownCapital ? w->cat0 : w->cat;
    if (one_of(want, "GFEe") || (want == 'A' && w->cat0 == 'F')) want = 'V';
    return want;
}

// The bytes of the sense key "<letter>)" or a longer "<name>)".
std::string key_of(const char* name, size_t n) { return std::string(name, n) + ")"; }

// Noun phrases keep their head in front of these words.
const char* const kNounPhraseLinks[] = {"of ", "in ", "for ", "with ", "at "};

// The first blank of the text that is followed by a linking word, or null.
char* noun_phrase_break(char* text) {
    for (char* p = std::strchr(text, ' '); p != nullptr; p = std::strchr(p + 1, ' ')) {
        for (const char* link : kNounPhraseLinks) {
            if (std::strncmp(p + 1, link, std::strlen(link)) == 0) return p;
        }
    }
    return nullptr;
}

// With the no-parse setting the irregular forms of a looked-up entry show
// as alternatives: every digit becomes ';', and the digits directly behind
// it go when text follows them.
void digits_to_alternatives(char* text) {
    char* out = text;
    for (char* p = text; *p;) {
        if (is_digit(static_cast<unsigned char>(*p))) {
            *out++ = ';';
            char* run = p + 1;
            while (is_digit(static_cast<unsigned char>(*run))) ++run;
            p = (*run != '\0') ? run : p + 1;
        } else {
            *out++ = *p++;
        }
    }
    *out = '\0';
}

}  // namespace

bool gener_class_passes(const EngineSettings* s, unsigned char cat) {
    const char* filter = s->class_filter();
    const bool held = cat != 0 && std::strchr(filter, cat) != nullptr;
    if (s->class_filter_on()) return filter[0] == '\0' || held;
    return filter[0] != '\0' && !held;
}

CEnGener::CEnGener() : CGener("EN") {}
CEnGener::~CEnGener() = default;

short CEnGener::InflectAlternatives() { return 1; }

short CEnGener::SelectVariant(in_word* w, short) {
    const char* tran = w->tran != nullptr ? w->tran : "";
    unsigned char want;
    if (w->cat == kUnknownCapital) {
        want = w->cat0;
        if (w->cat0 == 'N' && (w->gram_en.w32 & 0x1000000u)) {
            if (w->gram_en.w28 & 0x40000u) w->role = kRoleCyrI;
        } else if ((w->sem & 0x4000u) && (w->gram_en.w28 & 0x40000u)) {
            w->cat0 = 'N';
            w->role = kRoleCyrI;
        }
    } else {
        want = w->cat;
    }
    if (want == 'V' && w->cat0 == 'z') w->number = 0;
    if ((want == 'G' || want == 'F') && std::strchr(tran, want) == nullptr) want = 'V';
    if (want == 'E' || want == 'e' || (want == 'A' && w->cat0 == 'F')) want = 'V';
    class_key[0] = static_cast<char>(want);

    if (w->variants == nullptr) {
        w->variants = new_variants();
    }
    if (w->variants == nullptr) {
        // No memory for the variants: the wanted variant is cut out of the
        // text itself.
        char* text = w->tran != nullptr ? w->tran : w->tranbuf;
        char* p = get_equ(text, class_key);
        uint8_t no_match = 0;
        if (p == nullptr) {
            no_match = 1;
            p = text;
        } else if (begins_variant(static_cast<unsigned char>(*p))) {
            ++p;
        }
        const bool w_near = (p - 2 >= text && p[-2] == 'W') || *p == 'W';
        if (*p == '.') ++p;
        p = skipsemsr(engine, p, &w->labmask, lookup_only);
        char* end = variant_end(p);
        *end = '\0';
        if (end > p && one_of(static_cast<unsigned char>(end[-1]), ";+/")) end[-1] = '\0';
        w->tran = p;
        w->flags |= no_match;
        if (w_near) w->flags |= 1;
        return 1;
    }

    // Cut the variants out of a copy: the word's own text stays whole.
    char work[kTranBufSize];
    const size_t kept = strnlen(tran, sizeof work - 1);
    std::memcpy(work, tran, kept);
    work[kept] = '\0';
    char* p = work;
    for (int i = 0; i < kVariantsUsed && *p; ++i) {
        VariantEntry& e = w->variants[i];
        e.category = 0;
        e.w_flag = 0;
        e.mask = 0;
        if (begins_variant(static_cast<unsigned char>(*p))) {
            if (*p == 'W') {
                e.w_flag = 2;
                ++p;
            }
            e.category = static_cast<uint8_t>(*p);
            if (*p) ++p;
        }
        if (*p == '.') ++p;
        char* start = p;
        p = skipsemsr(engine, p, &e.mask, i == 0 ? 0 : lookup_only);
        char* end = variant_end(p);
        const char stop = *end;
        *end = '\0';
        size_t n = static_cast<size_t>(end - start);
        if (n > 0 && one_of(static_cast<unsigned char>(start[n - 1]), ";+/")) --n;
        free_variant_text(e.text);
        e.text = new_variant_text(start, n);
        e.valid = e.text != nullptr ? 1 : 0;
        if (stop == '\0' || stop == '\\') break;
        *end = stop;
        p = end;
    }

    int chosen = -1;
    for (int i = 0; i < kVariantsUsed; ++i) {
        if (w->variants[i].valid && w->variants[i].category == want) {
            chosen = i;
            break;
        }
    }
    uint8_t no_match = 0;
    if (chosen < 0) {
        chosen = 0;
        w->variants[0].category = want;
        no_match = 1;
    }
    const VariantEntry& e = w->variants[chosen];
    w->variant = static_cast<uint8_t>(chosen);
    trantext::set(w, e.text);
    w->labmask = e.mask;
    w->flags |= static_cast<uint8_t>(no_match | e.w_flag);

    if (settings->semantic_labels() && std::strpbrk(w->tran, "{;") != nullptr) {
        for (char* q = w->tran; *q;) {
            if (*q == '{') {
                q = skip_group(q);
            } else if (*q == ';') {
                w->has_alts = 1;
                ++q;
                skipsemsr(engine, q, &w->labmask, lookup_only);
            } else {
                ++q;
            }
        }
    }
    return 1;
}

short CEnGener::ExpandTranslation(in_word* w, uint32_t) {
    const unsigned char want = wanted_class(w);
    const short no_match = w->flags & 1;
    short w_flag = (w->flags >> 1) & 1;

    if (w->variants != nullptr && w->variants[w->variant].text != nullptr) {
        trantext::set(w, w->variants[w->variant].text);
    }
    trantext::room(w);

    // Sense by link key, by role letter, by mark, by label, by subject.
    bool key_found = false;
    const unsigned char link0 = static_cast<unsigned char>(w->link[0]);
    if (isruoemalpha(link0) && is_digit(static_cast<unsigned char>(w->link[1])) &&
        (w->link_flags & 0x2u)) {
        const char key[4] = {static_cast<char>(toruoemlower(link0)), w->link[1], ')', '\0'};
        if (char* at = std::strstr(w->tran, key)) {
            w->tran = at;
            w->link_flags &= ~0x2u;
            w->link[0] = 0;
            key_found = true;
        }
    }
    auto take_sense = [&](char* at) {
        if (settings->opt_MM() && at != w->tran) {
            get_sem1r(engine, at, w);
        } else {
            w->tran = at;
        }
        key_found = true;
    };
    if (is_latin(w->role)) {
        const char letter = static_cast<char>(w->role);
        if (char* at = std::strstr(w->tran, key_of(&letter, 1).c_str())) {
            take_sense(at);
        } else if (!(w->gram_ru.w28 & 0x400000u)) {
            w->role = 0;
        }
    }
    if (w->mark == kMarkAndRole) {
        w->role = kMarkAndRole;
        const char key[3] = {static_cast<char>(kMarkAndRole), ')', '\0'};
        if (char* at = std::strstr(w->tran, key)) {
            w->tran = at;
            key_found = true;
        }
    }
    if (!key_found && w->link[0] == 0 && settings->semantic_labels() && one_of(w->cat, "VEFGNA")) {
        w->tran = sem_parse(w->tran);
    }
    if (!key_found && w->mark != 'w' && !settings->semantic_labels() &&
        engine->subject_list != nullptr) {
        for (int i = 0; i < kSubjectNames; ++i) {
            const char* name = engine->subject_list + i * kSubjectSlot;
            const size_t n = strnlen(name, kSubjectSlot - 1);
            if (n == 0) break;
            if (char* at = std::strstr(w->tran, key_of(name, n).c_str())) {
                take_sense(at);
                break;
            }
        }
    }
    skipsemr(engine, w, nullptr, 0);

    // The class character at the front.
    const unsigned char class_char = static_cast<unsigned char>(w->tran[0]);
    if (class_char == '.') {
        ++w->tran;
    } else if (begins_variant(class_char)) {
        ++w->tran;
        if (*w->tran == '.') ++w->tran;
    }
    if (class_char == 'W' || *w->tran == 'W') w_flag = 1;

    // Split the alternatives.  The scan runs over a copy of the current
    // record's text, so that ResolveAlternative may rewrite the record's
    // own buffer; a record's text ends at its first separator.
    in_word* const head = w;
    in_word* cur = w;
    if (std::strpbrk(w->tran, "{;") == nullptr) {
        ResolveAlternative(head, head, no_match, class_char, w_flag, 0);
    } else {
        char scan[kTranBufSize];
        std::strncpy(scan, cur->tran, sizeof scan - 1);
        scan[sizeof scan - 1] = '\0';
        bool ended = false;
        char* p = std::strpbrk(scan, "{;");
        while (*p) {
            p += std::strcspn(p, ";{/");
            const char c = *p;
            in_word* made = nullptr;
            if (c != '\0') {
                if (!ended) {
                    cur->tran[p - scan] = '\0';
                    ended = true;
                }
                ++p;
                if (c == '{') {
                    char* close = std::strchr(p, '}');
                    p = close != nullptr ? close + 1 : p + std::strlen(p);
                } else if (c == ';' && head->role == 0) {
                    ++head->nalts;
                    if (settings->opt_MM() && *p) {
                        made = enque_word2r(engine, head, p, 1);
                        if (made != nullptr) {
                            cur->alts = made;
                            made->que.id = head->nalts;
                        }
                    }
                }
            }
            ResolveAlternative(head, cur, no_match, class_char, w_flag, 0);
            if (made != nullptr) {
                cur = made;
                std::strncpy(scan, cur->tran, sizeof scan - 1);
                scan[sizeof scan - 1] = '\0';
                p = scan;
                ended = false;
            }
        }
    }

    // All alternatives: those of the other variants follow as records.
    if ((settings->all_alternatives() || settings->no_parse()) && head->variants != nullptr &&
        gener_class_passes(settings, want) && head->cat != 'w' && cur->mark != 'w' &&
        cur->mark != 'W') {
        for (int i = 0; i < kVariantsUsed; ++i) {
            const VariantEntry& e = head->variants[i];
            if (!e.valid || i == head->variant || !gener_class_passes(settings, e.category))
                continue;
            char entry[kTranBufSize];
            std::strncpy(entry, e.text, sizeof entry - 1);
            entry[sizeof entry - 1] = '\0';
            char* p = entry;
            bool first = true;
            while (*p) {
                char* chunk = p;
                p += std::strcspn(p, ";{/");
                const char c = *p;
                if (c != '\0') *p++ = '\0';
                auto chain = [&](const char* text) -> bool {
                    in_word* a = enque_word2r(engine, head, text, 0);
                    if (a == nullptr) return false;
                    cur->alts = a;
                    a->que.id = head->nalts;
                    cur = a;
                    return true;
                };
                if (first) {
                    first = false;
                    char* s = chunk;
                    for (int k = 0; k < 2 && isruoemupper(static_cast<unsigned char>(*s)); ++k) ++s;
                    for (int k = 0; k < 3 && is_digit(static_cast<unsigned char>(*s)); ++k) ++s;
                    if (*s == ',') ++s;
                    if (*s == ' ') ++s;
                    if (*s == '[') s = skip_group(s);
                    if (*s) chain(s);
                }
                if (c == '{') {
                    char* close = std::strchr(p, '}');
                    p = close != nullptr ? close + 1 : p + std::strlen(p);
                } else if (c == ';') {
                    ++head->nalts;
                    // The record holds the rest; the walk goes on in its
                    // own copy, whose next separator ends its text.
                    if (*p && chain(p)) p = cur->tran;
                }
            }
        }
    }
    return 1;
}

short CEnGener::ResolveAlternative(in_word* head, in_word* alt, short no_match, short class_char,
                                   short w_flag, short) {
    unsigned char cls = alt->cat;
    class_key[0] = static_cast<char>(cls);
    trantext::room(alt);
    skipsemr(engine, alt, nullptr, 0);

    if (alt == head && (alt->tran[0] == 'W' || class_char == 'W' || w_flag)) {
        const int16_t r = get_tran_wcr(engine, alt);
        if (r == 0) return 0;
        cls = static_cast<unsigned char>(r);
        trantext::room(alt);
    }
    if (cls != '#') alt->state = 4;

    bool look_up = false;
    bool ruled_out = false;
    switch (cls) {
        case '#':
            if (settings->opt_L() && alt->tran[0] == '\0') alt->state = 0;
            if (alt->gender == 0) alt->gender = 1;
            alt->person = 3;
            ruled_out = true;
            break;
        case 'A':
            if (!one_of(alt->cat0, "EeVG") || no_match == 0) {
                if (one_of(alt->cat0, "#?H")) {
                    alt->state = 1;
                } else if (alt->cat0 != 'I' && std::strlen(alt->tran) >= 3 && no_match == 0) {
                    alt->cat0 = 'A';
                }
            }
            break;
        case 'E':
        case 'F':
        case 'G':
        case 'V':
        case 'Z':
        case 'e':
        case 'v':
            look_up = cls == 'E' || (cls == 'V' && alt->tense == 1);
            break;
        case 'N':
        case 'z':
            break;
        default:
            ruled_out = true;
            break;
    }

    if (one_of(cls, "GFEeZv")) cls = 'V';
    alt->cat_en = cls;
    class_key[0] = static_cast<char>(cls);

    if (char* codes = std::strchr(alt->tran, '[')) {
        re_get_wgram(1, codes, alt, cls);
        alt->state = 5;
        return 0;
    }
    if (ruled_out || alt->paradigm == 126) return 0;

    // The head word: a noun phrase's head stands before its linking word,
    // else a noun is known by its last word; a verb phrase by its first.
    char* text = alt->tran;
    std::string aside;
    const char* head_word = text;  // in the text, up to its end
    if (cls == 'N') {
        if (char* brk = noun_phrase_break(text)) {
            aside = brk;
            *brk = '\0';
        } else if (const char* last = std::strrchr(text, ' ')) {
            head_word = last + 1;
        }
    } else if (cls == 'V') {
        if (char* blank = std::strchr(text, ' ')) {
            aside = blank;
            *blank = '\0';
        }
    }

    if (look_up && head_word[0] != '\0' && fw_dict_is_valid_en_word_begin(alt->tran) &&
        dic_system != nullptr) {
        const std::string key = std::string(head_word) + "*" + static_cast<char>(cls);
        if (const char* line = dic_find(dic_system, dic_system->queue3, key.c_str(), 1)) {
            const char* star = std::strrchr(line, '*');
            if (star != nullptr && star[1] != '\0') {
                // The entry line lives in the dictionary's read buffer: copy.
                std::string after = star + 2;
                cls = static_cast<unsigned char>(star[1]);
                alt->cat_en = cls;
                std::string codes = after;
                char* read_end = re_get_wgram(1, codes.data(), alt, cls);
                alt->state = 5;
                // Grammar codes in brackets stay out of the text.
                if (!after.empty() && after[0] == '[') after = read_end;
                trantext::set(alt, after.c_str());
                if (settings->no_parse()) digits_to_alternatives(alt->tran);
            }
        }
    }
    if ((cls == 'V' || cls == 'N') && !aside.empty()) trantext::append(alt, aside.c_str());
    return 0;
}
