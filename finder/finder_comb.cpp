// Word combinations: matching multi-word headwords against the words that
// follow, the models kept for the second pass, the second pass itself and
// the flexion pattern compare.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/engine.h"
#include "app/settings.h"
#include "dict/dicfile.h"
#include "dict/dicsys.h"
#include "finder/finder.h"
#include "text/codepage.h"
#include "text/letters.h"
#include "words/attrib.h"

namespace {

// The words of a combination text before its '*' (blank separated).
std::vector<std::string> headword_words(const char* t) {
    std::vector<std::string> words;
    const char* p = t;
    for (;;) {
        while (*p == ' ') ++p;
        if (*p == 0 || *p == '*') break;
        const char* b = p;
        while (*p && *p != ' ' && *p != '*') ++p;
        words.emplace_back(b, static_cast<size_t>(p - b));
    }
    return words;
}

struct Match {
    in_word* last = nullptr;
    in_word* gap = nullptr;
    in_word* gap_prev = nullptr;
};

// A combination that makes one record of its words carries its gap word in
// the record's text and translation (HandleWc), so the gap word is one that
// a translation holds as it is: a word of letters, apostrophes and hyphens.
// Anything else there (a number, a mark) would be read as the
// translation's own codes.
bool fits_one_record(const in_word* rec) {
    if (rec->kind != 'W' || rec->text[0] == 0) return false;
    for (const char* c = rec->text; *c; ++c)
        if (!isoemalpha(static_cast<unsigned char>(*c)) && *c != '\'' && *c != '-') return false;
    return true;
}

}  // namespace

// Matches the words of t against the records after w.  by_lemma: the second
// pass's compare (accents folded, or the record's lemma); otherwise a
// mismatch keeps the combination as a model on w.
static bool match_words(CFinder* f, in_word* w, const char* t, bool by_lemma, Match* out) {
    *out = Match{};
    const std::vector<std::string> words = headword_words(t);
    if (words.empty()) return false;
    const char* star = std::strchr(t, '*');
    const bool one_record = star != nullptr && star[1] != 'W' && star[1] != 'w';
    auto equal = [&](in_word* rec, const std::string& word) {
        if (rec == nullptr) return false;
        if (!by_lemma) return f->stricmp(rec->text, word.c_str()) == 0;
        if (stroemaicmp(rec->text, word.c_str(), f->language) == 0) return true;
        return rec->kind == 'W' && rec->lemma != nullptr &&
               std::strcmp(rec->lemma, word.c_str()) == 0;
    };
    auto fail = [&]() {
        if (!by_lemma) f->GetModel(w, t);
        *out = Match{};
        return false;
    };
    in_word* prev = w;
    in_word* cur = w->next_word();
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i][0] == '~') {
            if (cur == nullptr || i + 1 >= words.size()) return fail();
            ++i;
            if (equal(cur, words[i])) {  // the gap is empty
                prev = cur;
                cur = cur->next_word();
                continue;
            }
            in_word* nx = cur->next_word();
            if (!equal(nx, words[i]) || (one_record && !fits_one_record(cur))) return fail();
            out->gap = cur;
            out->gap_prev = prev;
            prev = nx;
            cur = nx->next_word();
            continue;
        }
        if (!equal(cur, words[i])) return fail();
        prev = cur;
        cur = cur->next_word();
    }
    out->last = prev;
    return true;
}

// Takes a matched gap word out of the sentence; HandleWc puts it back.
static void unlink_gap(QUE** sentence, const Match& m) {
    if (m.gap == nullptr) return;
    m.gap_prev->que.next = m.gap->que.next;
    if (sentence != nullptr && sentence[1] == &m.gap->que) sentence[1] = &m.gap_prev->que;
    m.gap->que.next = nullptr;
    m.gap->mark = 'W';
}

// The last word of a match of t after w (its gap word, if any, taken out of
// the sentence and handed back in *gap), or null.
static in_word* find_combination(CFinder* f, in_word* w, const char* t, bool by_lemma,
                                 in_word** gap) {
    Match m;
    if (gap) *gap = nullptr;
    if (!match_words(f, w, t, by_lemma, &m)) return nullptr;
    unlink_gap(f->sentence, m);
    if (gap) *gap = m.gap;
    return m.last;
}

in_word* CFinder::FindWc(in_word* w, const char* text, in_word** gap) {
    return find_combination(this, w, text, false, gap);
}

in_word* CFinder::FindWcw(in_word* w, const char* text, in_word** gap) {
    return find_combination(this, w, text, true, gap);
}

int16_t CFinder::GetModel(in_word* w, const char* text) {
    if (w == nullptr || w->kind != 'W' || text == nullptr) return 0;
    while (*text == ' ') ++text;
    if (*text == 0) return 0;
    const char* star = std::strrchr(text, '*');
    if (star == nullptr) return 1;
    const unsigned char c = static_cast<unsigned char>(star[1]);
    if (c == '$') {
        if (w->npatterns >= kMaxPatternModels) return 1;
        if (w->patterns == nullptr) {
            w->patterns =
                static_cast<PatternModel*>(std::calloc(kMaxPatternModels, sizeof(PatternModel)));
            if (w->patterns == nullptr) return 0;
        }
        PatternModel& pm = w->patterns[w->npatterns];
        const size_t n = static_cast<size_t>(star - text);
        finder_copy(pm.pattern, std::string(text, n).c_str(), sizeof pm.pattern);
        finder_copy(pm.action, star + 2, sizeof pm.action);
        ++w->npatterns;
        return 1;
    }
    if (c == 'w') return 1;
    ModelEntry* m = make_model_entry(c, text);
    if (m == nullptr) return 0;
    enque(w->models, &m->que);
    return 1;
}

in_word* CFinder::FindWordComb(const char* entry, char* key, int16_t key_len, char* buf, in_word* w,
                               in_word** prev, const char*, int16_t flag) {
    comb_applied_ = false;
    if (dic_system == nullptr || dic_queue == nullptr || work == nullptr) return nullptr;
    DicCursor* cursor = dic_queue == dic_system->queue2   ? &dic_system->cursor2
                        : dic_queue == dic_system->queue3 ? &dic_system->cursor3
                                                          : &dic_system->cursor1;
    DicFile* cur = cursor->current;
    in_word* best = nullptr;
    in_word* best_gap = nullptr;
    int best_len = 0;
    DicFile* best_dic = nullptr;
    in_word* start = w;
    size_t len = static_cast<size_t>(key_len);
    for (;;) {
        while (entry != nullptr && best_gap == nullptr &&
               stroemancmp(entry, key, len, language) == 0) {
            // The line is copied before anything else reads a dictionary.
            finder_copy(work, entry, kFinderWorkSize);
            in_word* gap = nullptr;
            in_word* r = std::strlen(work) >= len ? FindWc(start, work + len, &gap) : nullptr;
            if (r != nullptr) {
                best = r;
                best_gap = gap;
                best_len = static_cast<int>(len);
                best_dic = cur;
                finder_copy(buf, work, kFinderResultSize);
                // Longer headwords that begin with this one are tried next.
                if (char* star = std::strchr(work, '*')) *star = 0;
                finder_copy(key, work, kFinderKeySize);
                finder_append(key, " ", kFinderKeySize);
                len = std::strlen(key);
                start = r;
            }
            entry = cur ? dicnext(cur) : nullptr;
        }
        if (best != nullptr) {
            current_dic = best_dic;
            comb_applied_ = true;
            if (static_cast<size_t>(best_len) > std::strlen(buf))
                best_len = static_cast<int>(std::strlen(buf));
            return HandleWc(buf + best_len, w, prev, best, best_gap, flag);
        }
        cur = dic_get_next(dic_system, dic_queue);
        if (cur == nullptr) return nullptr;
        entry = dicfind(cur, key, 1);
    }
}

in_word* CFinder::FindWordw(int16_t mode, in_word* w, in_word** prev) {
    this->mode = mode;
    in_word* dummy = nullptr;
    if (prev == nullptr) prev = &dummy;
    in_word* best_last = nullptr;
    Match best;
    const char* best_text = nullptr;
    for (QUE* q = w->models[0]; q != nullptr; q = q->next) {
        ModelEntry* me = reinterpret_cast<ModelEntry*>(q);
        if (me->text == nullptr || me->text[0] == 0) continue;
        Match mt;
        if (!match_words(this, w, me->text, true, &mt)) continue;
        if (best_last == nullptr || mt.last->que.id > best_last->que.id) {
            best_last = mt.last;
            best = mt;
            best_text = me->text;
        }
    }
    if (best_last == nullptr || results[0] == nullptr) {
        *prev = w;
        return w->next_word();
    }
    // Only the winner's gap word leaves the sentence.
    unlink_gap(sentence, best);
    finder_copy(results[0], best_text, kFinderResultSize);
    return HandleWc(results[0], w, prev, best_last, best.gap, 2);
}

int16_t CFinder::FindWordsw(int16_t mode, QUE** queue) {
    QUE** saved = sentence;
    if (queue != nullptr) sentence = queue;
    this->mode = mode;
    in_word* prev = nullptr;
    in_word* w = sentence ? as_word(sentence[0]) : nullptr;
    while (w != nullptr) {
        if (w->kind == 'W' && w->cat != 'w' && w->cat != 'W') {
            w = FindWordw(mode, w, &prev);
            continue;
        }
        prev = w;
        w = w->next_word();
    }
    settle_name_capitals(sentence);
    sentence = saved;
    return 1;
}

int16_t CFinder::lexcmp(const char* text, const char* pattern, const char* set) {
    const char* lang = settings != nullptr ? settings->direction() : language;
    for (; *text && *pattern; ++text, ++pattern) {
        const unsigned char a = static_cast<unsigned char>(*text);
        const unsigned char b = static_cast<unsigned char>(*pattern);
        if (b == '?') continue;
        if (b == '&') {
            if (set != nullptr && std::strchr(set, a) != nullptr) continue;
            return 0;
        }
        if (a == b) continue;
        if (set != nullptr && std::strchr(set, a) && std::strchr(set, b) &&
            fw_codr_base_member(a, lang) == fw_codr_base_member(b, lang))
            continue;
        return 0;
    }
    return *pattern == 0 ? 1 : 0;
}
