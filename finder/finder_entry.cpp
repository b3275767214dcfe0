// Reading a dictionary entry into a word: accent variants, class code,
// source form and lemma, the base grammar reader, prefixes, unknown words.
#include <cstdlib>
#include <cstring>

#include "app/engine.h"
#include "app/settings.h"
#include "dict/dicfile.h"
#include "dict/dicsys.h"
#include "finder/finder.h"
#include "text/codepage.h"
#include "text/listfile.h"
#include "words/attrib.h"
#include "words/gram.h"

namespace {

// Skips spaces and tabs only and returns the first other character, which may be the terminating
// NUL.
char* skip_blanks(char* p) {
    while (*p == ' ' || *p == '\t') ++p;
    return p;
}

// Gives w the lemma `text`.  The one it has is kept when it reads the same
// (most entries are found under the word's own text).
void set_lemma(in_word* w, const char* text) {
    // An equal lemma is left in place, which spares a free and a strdup for the common case.
    if (w->lemma != nullptr && std::strcmp(w->lemma, text) == 0) return;
    std::free(w->lemma);
    w->lemma = strdup(text);
}

// Gives w the lemma of an entry without a source form: its headword, cut
// at a '\' and without blanks at the end.
void set_lemma_from_headword(in_word* w, const char* head) {
    // Most entries are found under the word's own text: the lemma it has
    // already reads as the headword (no '\' to cut at, no blanks to
    // trim, short enough).
    if (w->lemma != nullptr && std::strcmp(w->lemma, head) == 0) {
        const size_t n = std::strlen(head);
        if (n < static_cast<size_t>(kWordTextSize) && std::strchr(head, '\\') == nullptr &&
            (n == 0 || (head[n - 1] != ' ' && head[n - 1] != '\r' && head[n - 1] != '\t')))
            return;
    }
    // The slow path copies the headword into a fixed buffer, then cuts it at the first '\' and
    // trims the end before storing it.
    char text[kWordTextSize];
    finder_copy(text, head, sizeof text);
    if (char* bs = std::strchr(text, '\\')) *bs = 0;
    finder_trim_end(text);
    set_lemma(w, text);
}

// A translation already read ends its first text in ';' (its word-by-word
// parts and bracketed groups passed over, up to a class code, '#' or
// '\'): a further meaning may follow it.
bool open_for_further_meaning(const char* tranbuf) {
    // Scanning starts after the first character. A translation opening with 'W' is taken whole, so
    // only its last character is tested.
    const char* p = tranbuf + 1;
    if (tranbuf[0] == 'W') p = tranbuf + std::strlen(tranbuf);
    while (*p) {
        const unsigned char ch = static_cast<unsigned char>(*p);
        // A word-by-word part runs from 'W' up to its '/'; with no '/' the rest of the text is
        // that part.
        if (ch == 'W') {
            const char* slash = std::strchr(p, '/');
            p = slash ? slash + 1 : p + std::strlen(p);
            continue;
        }
        // A '{' or '[' group is passed over to just after its closing mark, so a ';' or capital
        // inside it does not end the scan.
        if (ch == '{' || ch == '[') {
            const char* close = std::strchr(p, ch == '{' ? '}' : ']');
            p = close ? close + 1 : p + std::strlen(p);
            continue;
        }
        if ((ch >= 'A' && ch <= 'Z') || ch == '#' || ch == '\\') break;
        ++p;
    }
    // The result is the character just before where the scan stopped. For "x;Nfoo" the scan stops
    // at 'N' (index 2), the character before it is ';', so the result is true.
    return p > tranbuf && p[-1] == ';';
}

}  // namespace

// Finds the source form after the first '\'. For "abc\src\\head" it returns "src" and sets the
// headword to "head". A "\\" right away gives no source and sets the headword to the text after
// the pair. Without a closing "\\", the headword is left pointing at the source text.
char* CFinder::GetSource(char* rest, char** headword, int16_t keep) {
    char* first = std::strchr(rest, '\\');
    if (first == nullptr) return nullptr;
    // With keep at zero, the text before the backslash is cut off there, so the grammar and
    // translation read later stop before the source.
    if (!keep) *first = 0;
    if (first[1] == '\\') {
        *headword = first + 2;
        return nullptr;
    }
    char* src = first + 1;
    *headword = src;
    char* end = std::strchr(src, '\\');
    const size_t n = end ? static_cast<size_t>(end - src) : std::strlen(src);
    // The source is handed back in the finder's own buffer, so that the
    // entry keeps its backslash whether or not `keep` is set.
    const size_t cut = n < sizeof source_buf_ ? n : sizeof source_buf_ - 1;
    std::memcpy(source_buf_, src, cut);
    source_buf_[cut] = 0;
    finder_trim_end(source_buf_);
    if (end != nullptr && end[1] == '\\') *headword = end + 2;
    return source_buf_;
}

int CFinder::ReadEntry(in_word* w, char* entry, unsigned char morph_class, int* defer_memory,
                       int* allow_comb) {
    entry_headword_ = entry;
    entry_source_ = nullptr;
    entry_left_nothing_ = 1;
    // With a morph class the last '*' splits the headword from the rest; otherwise the first one
    // does.
    char* star = morph_class ? std::strrchr(entry, '*') : std::strchr(entry, '*');
    if (star == nullptr) return 0;
    *star = 0;
    char* rest = star + 1;
    finder_trim_end(rest);
    if (*rest == 0) return 0;

    // Accent variants: "without|^with".
    if (char* v = std::strstr(rest, "|^")) {
        if (accent == 0) {
            *v = 0;
        } else {
            rest = v + 2;
        }
    } else if (accent) {
        w->role = '^';
    }
    const unsigned char cls = static_cast<unsigned char>(rest[0]);
    w->cat0 = w->cat_en = cls;
    // Under a morph class, cat is set later by MorphCorr, unless the class is '#'.
    if (morph_class == 0 || cls == '#') w->cat = cls;
    // A ':' class, in the first or second place, only marks defer_memory and returns 1. Two such
    // entries in a row clear allow_comb.
    if (cls == ':' || rest[1] == ':') {
        if (*defer_memory == ':') {
            *allow_comb = 0;
        } else {
            *defer_memory = ':';
        }
        return 1;
    }
    char* after = rest + 1;
    entry_source_ = GetSource(after, &entry_headword_, 0);
    char* end;
    if (morph_class) {
        w->tranbuf[0] = 0;
        w->tran = w->tranbuf;
        w->cat = MorphCorr(w->cat0, morph_class, w, entry);
        end = GetGram(after, w, w->cat, 0);
        // A 'Z' reached through a split word is read as 'N'.
        if (w->cat == 'Z' && from_split_) w->cat = 'N';
    } else {
        end = GetGram(after, w, w->cat0, 0);
    }
    // The flag is set when nothing but blanks follows the grammar. RebuildLemma uses it to decide
    // whether the source entry's class replaces cat0.
    entry_left_nothing_ = end == nullptr || *skip_blanks(end) == 0;
    *defer_memory = w->cat;
    return 0;
}

// The lemma comes from the headword, or from the source form when its accent-converted key equals
// key. Otherwise the source's own dictionary line is looked up, and its class (if this entry left
// nothing), grammar and lemma are taken from it. The method then returns a combination found from
// that source, or null.
in_word* CFinder::RebuildLemma(in_word* w, in_word** prev, DicFile* own_dic) {
    if (entry_source_ == nullptr) {
        set_lemma_from_headword(w, entry_headword_ ? entry_headword_ : "");
        return nullptr;
    }
    char source[kWordTextSize];
    finder_copy(source, entry_source_, sizeof source);
    ConvertAccent(source, key2);
    // A source whose key equals the word's own key needs no lookup.
    if (std::strcmp(key2, key) == 0) {
        set_lemma(w, source);
        return nullptr;
    }
    const int left_nothing = entry_left_nothing_;
    char* line = dic_find(dic_system, dic_queue, key2, 0);
    if (line == nullptr) {
        set_lemma(w, source);
        SetCursor(own_dic);
        return nullptr;
    }
    finder_copy(results[1], line, kFinderResultSize);
    char* star = std::strchr(results[1], '*');
    if (star != nullptr && star[1] != 0) {
        char* rest = star + 1;
        finder_trim_end(rest);
        if (left_nothing) w->cat0 = static_cast<unsigned char>(rest[0]);
        char* head = results[1];
        *star = 0;
        // keep is 1 so the found line is not cut by GetSource; the cut before GetGram is made
        // separately below.
        const char* own = GetSource(rest + 1, &head, 1);
        if (own != nullptr) {
            set_lemma(w, own);
        } else if (head != results[1]) {
            char text[kWordTextSize];
            finder_copy(text, head, sizeof text);
            finder_trim_end(text);
            set_lemma(w, text);
        } else {
            set_lemma(w, source);
        }
        // The backslash part is no translation.
        if (char* bs = std::strchr(rest + 1, '\\')) *bs = 0;
        GetGram(rest + 1, w, w->cat, 0);
    } else {
        set_lemma(w, source);
    }

    // Combinations that begin with the source form.
    const in_word* after = w->next_word();
    in_word* r = nullptr;
    // Combinations are tried only when a following word exists and its spacing is not '*'. A found
    // combination is returned without calling SetCursor.
    if (after != nullptr && after->spacing != '*' && TryCombinations(key2, w, prev, 1, &r))
        return r;
    SetCursor(own_dic);
    return nullptr;
}

char* CFinder::GetGram(char* rest, in_word* w, unsigned char cat, int16_t no_syntax) {
    const bool letter_mode = settings != nullptr && settings->mode_letter() != 0;
    // The grammar in brackets is skipped rather than read for a word with a state and cat0 'Z'.
    // The text after it starts the translation if none is stored yet.
    if (*rest == '[') {
        if (!(w->state && w->cat0 == 'Z')) {
            rest = re_get_wgram(2, rest, w, cat);
        } else if (char* close = std::strchr(rest, ']')) {
            rest = close + 1;
        }
        rest = skip_blanks(rest);
        if (w->tranbuf[0] == 0 && !letter_mode) finder_copy(w->tranbuf, rest, sizeof w->tranbuf);
    } else if (w->state == 0 && cat >= 'a' && cat <= 'z') {
        re_set_rgram(w, cat);
    }
    rest = skip_blanks(rest);
    if (!letter_mode) {
        // An '=' entry is transliterated. State 3 is set only when something follows the '=' or
        // option L is on.
        if (*rest == '=') {
            if (w->mark != 'w') XLiterate(rest, w->tranbuf, w->text);
            if (rest[1] != 0 || (settings && settings->opt_L())) w->state = 3;
            w->mark = '=';
        } else {
            w->state = 3;
            if (w->cat == '#' && w->mark != 'w') w->mark = '=';
            if (w->tranbuf[0] == 0) {
                finder_copy(w->tranbuf, rest, sizeof w->tranbuf);
            } else if (open_for_further_meaning(w->tranbuf)) {
                finder_append(w->tranbuf, *rest == ';' ? rest + 1 : rest, sizeof w->tranbuf);
            }
        }
        w->tran = w->tranbuf;
    }
    if (no_syntax == 0) {
        w->syn[0] = static_cast<char>(w->cat);
        // A syntax code of exactly two W/w letters is cut to one before get_tran_wcr is called.
        if ((w->syn[1] == 'W' || w->syn[1] == 'w') && (w->syn[2] == 'W' || w->syn[2] == 'w') &&
            w->syn[3] == 0) {
            w->syn[2] = 0;
            get_tran_wcr(engine, w);
        }
    }
    if (w->cat == 'v' && w->cat0 == 'U') w->cat = 'U';
    return rest;
}

void CFinder::XLiterate(const char* entry, char* out, const char*) {
    if (entry != nullptr && entry[0] == '=') finder_copy(out, entry + 1, kTranBufSize);
}

char* CFinder::PrefAnalys(char* key, in_word* w) {
    CListFile* list = engine ? engine->list_file : nullptr;
    if (list == nullptr) return nullptr;
    tagLIST_ITEM* item = fw_comm_find_word_in_list(list->GetList(), key, 0);
    if (item == nullptr || item->key == nullptr) return nullptr;
    // p is the length of the matching list key, that is, how many characters of the word the
    // prefix takes.
    int p = static_cast<int>(std::strlen(item->key));
    if (p == 0) return nullptr;
    // A list key as long as the word is the whole word, so the word becomes a 'D' with the list
    // value as its translation, and the result is null.
    if (p >= w->len) {
        finder_copy(w->tranbuf, item->value ? item->value : "", sizeof w->tranbuf);
        w->tran = w->tranbuf;
        w->cat = 'D';
        w->state = 2;
        return nullptr;
    }
    // A hyphen later in the word rejects the prefix unless it comes right after it.
    if (key[p] != '-' && std::strchr(key + p, '-') != nullptr) return nullptr;
    if (item->value) finder_append(w->pretext, item->value, sizeof w->pretext);
    if (key[p] == '-') {
        ++p;
        finder_append(w->pretext, "-", sizeof w->pretext);
    } else {
        PrefAnalysCorr(item->key, w);
    }
    char head[kWordTextSize];
    finder_copy(
        head, w->text,
        static_cast<size_t>(p) + 1 < sizeof head ? static_cast<size_t>(p) + 1 : sizeof head);
    finder_append(w->prefix, head, sizeof w->prefix);
    // The word and key lose the prefix. For "un-do" with list key "un", p grows to 3, "-" goes to
    // pretext, and the text becomes "do".
    w->len = static_cast<int16_t>(w->len - p);
    std::memmove(w->text, w->text + p, std::strlen(w->text + p) + 1);
    std::memmove(key, key + p, std::strlen(key + p) + 1);
    w->state = 1;
    return item->key;
}

void CFinder::DefUnknownWord(in_word* w) {
    const unsigned char* t = reinterpret_cast<const unsigned char*>(w->text);
    const size_t n = std::strlen(w->text);
    // Two to four characters whose first two are the same give '#'. For example, "aa" gives '#'.
    if (n >= 2 && n <= 4 && t[0] == t[1]) w->cat = '#';
    // A capital followed by a lowercase letter overrides '#'. In every case cat0 and cat_en are
    // set to the unknown-capital code.
    if (n >= 2 && isoemupper(t[0]) && isoemlower(t[1])) w->cat = category_codes::kUnknownCapital;
    w->cat0 = w->cat_en = category_codes::kUnknownCapital;
    w->person = 3;
    w->gender = 1;
}
