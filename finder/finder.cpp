// CFinder: the object, its base hooks, the sentence loop and the look-up of
// one word (exact entry, redirection, deferral, combinations, stems,
// prefixes, hyphen and slash parts, unknown words).
#include "finder/finder.h"

#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "app/engine.h"
#include "dict/dicfile.h"
#include "dict/dicsys.h"
#include "dict/search_mode.h"
#include "text/codepage.h"
#include "text/letters.h"
#include "words/wordlist.h"

namespace {

constexpr int kMaxRedirections = 8;  // a chain of redirections longer than this is cut

DicFile* succ_dic(const DicFile* d) {
    return d ? reinterpret_cast<DicFile*>(d->que.next) : nullptr;
}

bool is_bracket(const in_word* w) { return w != nullptr && w->spacing == '*'; }

// Links x into the sentence queue q after `after`, keeping q's last pointer.
void link_after(QUE** q, in_word* after, in_word* x) {
    x->que.next = after->que.next;
    after->que.next = &x->que;
    if (q != nullptr && q[1] == &after->que) q[1] = &x->que;
}

void strip_trailing_blanks(char* s) {
    size_t n = std::strlen(s);
    while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\r' || s[n - 1] == '\t')) s[--n] = 0;
}

// A redirection: the word takes the text that follows "*=" in its entry
// (trailing blanks dropped) and is looked up again under it.  `key` is a
// search key buffer (kFinderKeySize).
void redirect(in_word* w, char* key, const char* target_text) {
    char target[kWordTextSize];
    finder_copy(target, target_text, sizeof target);
    strip_trailing_blanks(target);
    finder_copy(w->text, target, sizeof w->text);
    w->len = static_cast<int16_t>(std::strlen(w->text));
    finder_copy(key, w->text, kFinderKeySize);
}

}  // namespace

// ---- exact entries found before ------------------------------------------
//
// With one dictionary to search (a file-mode one, its body kept), the first
// entry line for a search key and whether the line after it begins a
// combination of the key are facts of the dictionary.  They are kept per
// key, and while no dictionary is opened or closed a key found before is
// answered from them: the cursor set as the search sets it, the line copied
// as the search's line is, and no combination tried where none follows.
// What the search would have left in the dictionary's buffer is never read:
// every later reader begins with a search of its own.  A key whose line has
// combinations after it is searched every time (the combinations walk on
// from it).
struct ExactLineMemo {
    struct Fact {
        std::string key;
        std::string line;  // as copied into the finder's buffer
        DicFile* dic;
        bool combinations;  // the next line begins with the key and a blank
    };
    static constexpr size_t kMaxFacts = 1 << 16;

    // The fact of `key`, or null.
    const Fact* find(std::string_view key) const {
        if (facts_.empty()) return nullptr;
        const uint64_t h = hash(key);
        const uint32_t tag = tag_of(h);
        for (size_t i = h & mask_;; i = (i + 1) & mask_) {
            const Slot s = slots_[i];
            if (s.tag == 0) return nullptr;
            if (s.tag == tag && facts_[s.index].key == key) return &facts_[s.index];
        }
    }
    // Keeps a fact for its key, unless one is kept already.
    void add(Fact fact) {
        if (find(fact.key) != nullptr) return;
        if ((facts_.size() + 1) * 2 > slots_.size()) grow();
        facts_.push_back(std::move(fact));
        place(static_cast<uint32_t>(facts_.size() - 1));
    }
    size_t size() const { return facts_.size(); }
    void clear() {
        facts_.clear();
        slots_.assign(slots_.size(), Slot{});
    }

    uint64_t generation = 0;
    const DictionarySystem* sys = nullptr;
    QUE** queue = nullptr;

  private:
    // A slot of the open table: a tag from the key's hash (never 0 for a
    // kept fact) and the fact's place.
    struct Slot {
        uint32_t tag = 0;
        uint32_t index = 0;
    };
    static uint64_t hash(std::string_view s) { return dic_hash_text(s); }
    static uint32_t tag_of(uint64_t h) { return static_cast<uint32_t>(h >> 32) | 1u; }
    void place(uint32_t index) {
        const uint64_t h = hash(facts_[index].key);
        size_t i = h & mask_;
        while (slots_[i].tag != 0) i = (i + 1) & mask_;
        slots_[i] = Slot{tag_of(h), index};
    }
    void grow() {
        slots_.assign(slots_.empty() ? 1024 : slots_.size() * 2, Slot{});
        mask_ = slots_.size() - 1;
        for (uint32_t k = 0; k < facts_.size(); ++k) place(k);
    }

    std::deque<Fact> facts_;  // in place while more are added
    std::vector<Slot> slots_;
    size_t mask_ = 0;
};

void ExactLineMemoDeleter::operator()(ExactLineMemo* m) const { delete m; }

char* finder_copy(char* dst, const char* src, size_t size) {
    if (size == 0) return dst;
    size_t n = src ? std::strlen(src) : 0;
    if (n >= size) n = size - 1;
    if (n) std::memmove(dst, src, n);
    dst[n] = 0;
    return dst;
}

char* finder_append(char* dst, const char* src, size_t size) {
    const size_t used = std::strlen(dst);
    if (used + 1 >= size || src == nullptr) return dst;
    finder_copy(dst + used, src, size - used);
    return dst;
}

CFinder::CFinder(const char* lang) : lexer(" *") {
    if (lang) finder_copy(language, lang, sizeof language);
}

CFinder::~CFinder() { CloseFinder(); }

DicFile* CFinder::GetCurrentDicHandler() { return current_dic; }
void CFinder::SetCurrentDicHandler(void* handler) { current_dic = static_cast<DicFile*>(handler); }

int16_t CFinder::OpenFinder(CEngine* eng) {
    if (opened) CloseFinder();
    if (eng == nullptr) return 0;
    engine = eng;
    dic_system = eng->dic_system;
    settings = eng->settings ? eng->settings : &eng->settings_block;
    sentence = eng->sentence_queue;
    bool ok = true;
    for (char*& r : results) {
        r = static_cast<char*>(std::calloc(kFinderResultSize, 1));
        ok = ok && r;
    }
    for (char** k : {&key, &key2, &key3}) {
        *k = static_cast<char*>(std::calloc(kFinderKeySize, 1));
        ok = ok && *k;
    }
    work = static_cast<char*>(std::calloc(kFinderWorkSize, 1));
    if (!ok || work == nullptr) {
        CloseFinder();
        return 0;
    }
    opened = 1;
    return 1;
}

void CFinder::CloseFinder() {
    for (char*& r : results) {
        std::free(r);
        r = nullptr;
    }
    for (char** k : {&key, &key2, &key3}) {
        std::free(*k);
        *k = nullptr;
    }
    std::free(work);
    work = nullptr;
    opened = 0;
}

// ---- base hooks -------------------------------------------------------------

int16_t CFinder::IsValidWordBegin(const char* text) { return fw_dict_is_valid_en_word_begin(text); }
int16_t CFinder::stricmp(const char* a, const char* b) { return stroemicmp(a, b) == 0 ? 0 : 1; }
int16_t CFinder::SetDicMode() { return 1; }
int16_t CFinder::ContinueSearchAfterMorphAnalys(in_word*) { return 1; }
int16_t CFinder::DefineFindWc(const char*, unsigned char, int16_t) { return 1; }
void CFinder::SetDicQue() { dic_queue = dic_system ? dic_system->queue1 : nullptr; }
char* CFinder::StrLwr(char* text) { return stroemlwr(text); }
void CFinder::SetAccent(int16_t a) { accent = a; }
int16_t CFinder::GetAccent() { return accent; }

int16_t CFinder::ConvertAccent(const char* text, char* out) {
    finder_copy(out, text ? text : "", kFinderKeySize);
    return 0;
}

char* CFinder::ContrAnalys(char*, int16_t, in_word*) { return nullptr; }
char* CFinder::MorphAnalys(char*, int16_t, in_word*, char*) { return nullptr; }
void CFinder::MorphMerge(unsigned char, in_word*, in_word*) {}
unsigned char CFinder::MorphCorr(unsigned char, unsigned char, in_word* w, const char*) {
    return w->cat;
}

void CFinder::MorphCorr1(unsigned char, int16_t, in_word* w) {
    if (w->cat == 'A' && w->gender == 0) w->gender = 1;
}

unsigned char CFinder::WcMorphCorr(unsigned char cat, in_word*, unsigned char, uint8_t, uint8_t,
                                   uint8_t) {
    return cat;
}

int16_t CFinder::IsSynMorphOk(unsigned char, unsigned char) { return 1; }
int16_t CFinder::WordMorphFlexFound(unsigned char, const char*, const char*, const char*) {
    return -1;
}
void CFinder::PrefAnalysCorr(const char*, in_word*) {}
in_word* CFinder::HandleWc(char*, in_word*, in_word**, in_word*, in_word*, int16_t) {
    return nullptr;
}

char* CFinder::strflx(const char* a, const char* b, char* out) {
    size_t i = 0;
    while (a[i] && a[i] == b[i]) ++i;
    out[0] = 0;
    finder_append(out, b + i, kFinderKeySize);
    finder_append(out, "*", kFinderKeySize);
    finder_append(out, a + i, kFinderKeySize);
    return out;
}

// ---- cursor of the searched queue ----------------------------------------

namespace {
DicCursor* queue_cursor(DictionarySystem* sys, QUE** q) {
    if (sys == nullptr) return nullptr;
    if (q == sys->queue2) return &sys->cursor2;
    if (q == sys->queue3) return &sys->cursor3;
    return &sys->cursor1;
}
}  // namespace

void CFinder::ClearCursor() {
    if (DicCursor* c = queue_cursor(dic_system, dic_queue)) *c = DicCursor{nullptr, nullptr};
}

void CFinder::SetCursor(DicFile* d) {
    if (DicCursor* c = queue_cursor(dic_system, dic_queue)) *c = DicCursor{d, succ_dic(d)};
}

void CFinder::SaveNew(in_word* w, const char* key_text) {
    char buf[kFinderKeySize];
    buf[0] = 0;
    if (w->prefix[0]) finder_copy(buf, w->prefix, sizeof buf);
    finder_append(buf, key_text, sizeof buf);
    save_new(engine, buf);
}

// ---- the sentence loop ------------------------------------------------------

int16_t CFinder::FindWords(int16_t m, QUE** queue) {
    QUE** saved = sentence;
    if (queue != nullptr) sentence = queue;
    in_word* prev = nullptr;
    int number = 0;
    in_word* w = sentence ? as_word(sentence[0]) : nullptr;
    while (w != nullptr) {
        w->que.id = static_cast<int16_t>(number++ % 256);
        if (w->kind == 'W' && (w->cat == '?' || w->state == 1) && w->len >= 1 &&
            w->len <= kFinderMaxWordLength && IsValidWordBegin(w->text)) {
            in_word* next = FindWord(m, w, &prev);
            // Records that the look-up made or joined are numbered as they
            // are reached.
            w = next;
            continue;
        }
        prev = w;
        w = w->next_word();
    }
    sentence = saved;
    return 1;
}

// ---- one word ---------------------------------------------------------------

bool CFinder::TryCombinations(char* k, in_word* w, in_word** prev, int16_t flag, in_word** found) {
    const size_t kl = std::strlen(k);
    if (kl + 1 >= static_cast<size_t>(kFinderKeySize)) return false;
    k[kl] = ' ';
    k[kl + 1] = 0;
    ClearCursor();
    const char* cand = dic_find(dic_system, dic_queue, k, 1);
    if (cand == nullptr) return false;
    comb_applied_ = false;
    *found =
        FindWordComb(cand, k, static_cast<int16_t>(kl + 1), results[0], w, prev, nullptr, flag);
    return comb_applied_;
}

in_word* CFinder::FindWord(int16_t m, in_word* w, in_word** prev) {
    mode = m;
    SetDicQue();
    in_word* dummy_prev = nullptr;
    if (prev == nullptr) prev = &dummy_prev;
    if (!opened || dic_queue == nullptr) {
        *prev = w;
        return w->next_word();
    }
    DictionarySystem* sys = dic_system;
    int redirections = 0;
    const bool one_dictionary = dic_queue[0] != nullptr && dic_queue[0]->next == nullptr;
    ExactLineMemo* memo = nullptr;
    if (one_dictionary && !fwsearch::plain()) {
        if (!line_memo_) line_memo_.reset(new ExactLineMemo);
        memo = line_memo_.get();
        if (memo->generation != dic_generation() || memo->sys != sys || memo->queue != dic_queue) {
            memo->clear();
            memo->generation = dic_generation();
            memo->sys = sys;
            memo->queue = dic_queue;
        }
    }
    // The second part of a hyphen or slash split follows its delimiter.
    const in_word* before = *prev;
    from_split_ = before != nullptr && before->kind == 'D' &&
                  (before->cat == '-' || before->cat == '/') &&
                  (before->mark == '/' || before->mark == '!');

    for (;;) {                 // one attempt
        int defer_memory = 0;  // the entry-class memory: 0 empty, else a class or ':'
        int allow_comb = 1;
        bool contraction_tried = false;
        ClearCursor();

        // Search key: lower case, accents folded, cut to the word's length.
        char lower[kWordTextSize];
        finder_copy(lower, w->text, sizeof lower);
        StrLwr(lower);
        std::free(w->lemma);
        w->lemma = strdup(lower);
        accent = ConvertAccent(lower, key);
        if (w->len >= 0 && w->len < kFinderKeySize &&
            static_cast<size_t>(w->len) < std::strlen(key))
            key[w->len] = 0;

        // The exact entry, redirections, deferrals and the
        // combinations that begin with the key.
        enum class Outcome { kNotFound, kNoFurtherDictionary };
        Outcome outcome = Outcome::kNotFound;
        for (;;) {
            const ExactLineMemo::Fact* fact = nullptr;
            if (memo != nullptr) {
                fact = memo->find(std::string_view(key));
                if (fact != nullptr && fact->combinations) fact = nullptr;
            }
            char* line;
            DicFile* d;
            if (fact != nullptr) {
                SetCursor(fact->dic);
                dic_clear_errno();
                d = fact->dic;
                line = const_cast<char*>(fact->line.c_str());
            } else {
                line = dic_find(sys, dic_queue, key, 0);
                d = queue_cursor(sys, dic_queue)->current;
            }
            // A line found here in the one dictionary is kept as a fact.
            bool keep_fact = memo != nullptr && fact == nullptr && line != nullptr &&
                             d != nullptr && d == reinterpret_cast<DicFile*>(dic_queue[0]) &&
                             !d->whole_body && d->body != nullptr &&
                             memo->size() < ExactLineMemo::kMaxFacts;
            bool redirected = false;
            outcome = Outcome::kNotFound;
            while (line != nullptr) {
                finder_copy(results[2], line, kFinderResultSize);
                current_dic = d;
                std::string found_key, found_line;
                if (keep_fact) {
                    found_key = key;
                    found_line = results[2];
                }
                char* star = std::strchr(results[2], '*');
                if (star != nullptr && star[1] == '=') {
                    if (redirections >= kMaxRedirections) break;  // a loop of redirections
                    ++redirections;
                    redirect(w, key, star + 2);
                    defer_memory = 0;
                    allow_comb = 1;
                    redirected = true;
                    break;
                }
                const int defers = ReadEntry(w, results[2], 0, &defer_memory, &allow_comb);

                // Combinations that begin with the word.
                in_word* after = w->next_word();
                const size_t kl = std::strlen(key);
                if (allow_comb && after != nullptr && !is_bracket(after) &&
                    kl + 1 < static_cast<size_t>(kFinderKeySize)) {
                    key[kl] = ' ';
                    key[kl + 1] = 0;
                    comb_applied_ = false;
                    // A kept fact: nothing follows that begins with the key,
                    // and there is no further dictionary to try.
                    if (fact == nullptr) {
                        const char* cand;
                        if (one_dictionary) {
                            cand = d ? dicnext(d) : nullptr;
                            if (keep_fact) {
                                const bool more = cand != nullptr &&
                                                  stroemancmp(cand, key, kl + 1, language) == 0;
                                memo->add(ExactLineMemo::Fact{std::move(found_key),
                                                              std::move(found_line), d, more});
                            }
                        } else {
                            ClearCursor();
                            cand = dic_find(sys, dic_queue, key, 1);
                        }
                        in_word* r = FindWordComb(cand, key, static_cast<int16_t>(kl + 1),
                                                  results[0], w, prev, nullptr, 0);
                        if (comb_applied_) return r;
                    }
                    SetCursor(d);
                    key[kl] = 0;
                }
                if (!defers) {
                    comb_applied_ = false;
                    in_word* r = RebuildLemma(w, prev, d);
                    if (comb_applied_) return r;
                    // Found with its accents folded ("caf\x82" as "cafe"): the
                    // entry's spelling is not the writer's.
                    if (accent) w->read_as_form = 1;
                    MorphCorr1(w->cat, accent, w);
                    *prev = w;
                    return w->next_word();
                }
                // The entry defers to a later dictionary: its first line for
                // exactly this headword is read next.
                keep_fact = false;
                fact = nullptr;
                SetCursor(d);
                d = dic_get_next(sys, dic_queue);
                line = nullptr;
                if (d == nullptr) {
                    outcome = Outcome::kNoFurtherDictionary;
                    break;
                }
                const size_t klen = std::strlen(key);
                for (char* l = dicfind(d, key, 1); l != nullptr; l = dicnext(d)) {
                    if (std::strncmp(l, key, klen) != 0) break;
                    if (l[klen] == '*') {
                        line = l;
                        break;
                    }
                }
            }
            if (redirected) continue;
            if (outcome == Outcome::kNoFurtherDictionary) break;

            // Not found exactly: combinations that begin with the key.
            const size_t kl = std::strlen(key);
            in_word* r = nullptr;
            if (TryCombinations(key, w, prev, 0, &r)) return r;
            key[kl] = 0;
            if (!contraction_tried) {
                contraction_tried = true;
                char* t = ContrAnalys(key, w->len, w);
                if (t != nullptr) {
                    if (t != key) finder_copy(key, t, kFinderKeySize);
                    continue;
                }
            }
            break;
        }

        // Short or dotted keys are given up.
        const size_t key_len = std::strlen(key);
        const bool has_dash = std::strchr(key, '-') || std::strchr(key, '/');
        if ((key_len < 3 && !has_dash) || std::strchr(key, '.')) {
            if (mode == 0 && settings && settings->save_new_words()) SaveNew(w, key);
            if (std::strchr(key, '.') || defer_memory == ':' || key_len < 3) w->cat = '#';
            PrefAnalys(key, w);
            w->person = 3;
            w->gender = 1;
            current_dic = nullptr;
            *prev = w;
            return w->next_word();
        }

        // An ending is cut off and the stem searched.
        finder_copy(key3, key, kFinderKeySize);
        char* stem = nullptr;
        if (!(key_len < 3 || key[0] == key[1])) {
            stem = MorphAnalys(key, static_cast<int16_t>(key_len), w, nullptr);
            if (!ContinueSearchAfterMorphAnalys(w)) {
                *prev = w;
                return w->next_word();
            }
        }
        if (stem != nullptr) {
            const StemOutcome r =
                StemSearch(w, prev, stem, &allow_comb, &defer_memory, &redirections);
            if (r == StemOutcome::kApplied) return stem_result_;
            if (r == StemOutcome::kRedirected) continue;
        }
        finder_copy(key, key3, kFinderKeySize);

        // A known prefix is stripped and the attempt repeats.
        if (std::strchr(key, '/') == nullptr) {
            if (PrefAnalys(key, w) != nullptr) continue;
        }

        // A hyphen or slash splits the word; otherwise it is unknown.
        char* sep = std::strpbrk(key, "-/");
        const long at = sep ? sep - key : -1;
        if (sep == nullptr || at <= 0 || at >= w->len) {
            if (settings && settings->save_new_words()) SaveNew(w, key);
            DefUnknownWord(w);
            current_dic = nullptr;
            *prev = w;
            return w->next_word();
        }
        if (mode == 0 && settings && settings->save_new_words()) SaveNew(w, key);
        const char ch = *sep;
        const bool doubled = ch == '-' && sep[1] == '-';
        char rest[kWordTextSize];
        finder_copy(rest, w->text + at + 1 + (doubled ? 1 : 0), sizeof rest);
        in_word* dl = enque_dlm(nullptr, static_cast<unsigned char>(ch), 0);
        if (ch == '/') w->mark = '/';
        w->text[at] = 0;
        w->len = static_cast<int16_t>(at);
        if (dl != nullptr) {
            dl->mark = doubled ? '!' : '/';
            dl->pos = static_cast<int16_t>(w->pos + w->len);
            if (doubled) {
                dl->text[1] = '-';
                dl->text[2] = 0;
                dl->len = 2;
            }
            link_after(sentence, w, dl);
        }
        if (w->cat == 'A' && w->tense) {
            w->tense = 0;
            w->mark = 0;
        }
        w->cat = '?';
        w->number = 0;
        w->person = 0;
        in_word* last = dl;
        if (dl != nullptr && rest[0]) {
            in_word* nw = enque_word(nullptr, '?', rest);
            if (nw != nullptr) {
                nw->pos = static_cast<int16_t>(dl->pos + dl->len);
                link_after(sentence, dl, nw);
                last = nw;
            }
        }
        // Glue after the word goes with its last part.
        if (last != nullptr) {
            std::memcpy(last->glue_post, w->glue_post, sizeof w->glue_post);
            w->glue_post[0] = 0;
        }
        from_split_ = 1;
    }
}

// The stem walk: every dictionary that answers for the stem is asked for
// the entries that begin with it; each is rated by its class and by what
// follows the stem in its headword.
CFinder::StemOutcome CFinder::StemSearch(in_word* w, in_word** prev, const char* stem_in,
                                         int* allow_comb, int* defer_memory, int* redirections) {
    DictionarySystem* sys = dic_system;
    const unsigned char end_class = w->cat;
    char stem[kFinderKeySize];
    finder_copy(stem, stem_in, sizeof stem);
    const size_t stem_len = std::strlen(stem);
    int16_t search_mode = SetDicMode();
    if (stem_len == 2 && search_mode == 1) search_mode = 2;
    *allow_comb = 1;
    ClearCursor();
    char* line = dic_find(sys, dic_queue, stem, search_mode);
    bool accepted = false;

    for (;;) {
        DicFile* d = queue_cursor(sys, dic_queue)->current;
        accepted = false;
        int slot = -1;
        if (line != nullptr && d != nullptr) {
            // The candidates are copied first: the combination look-ups
            // below reuse the dictionaries' read buffer.
            std::vector<std::string> candidates;
            for (char* l = line; l != nullptr && stroemancmp(l, stem, stem_len, language) == 0;
                 l = dicnext(d)) {
                candidates.emplace_back(l);
            }
            bool answered = false;
            bool seen_single = false;
            std::string skip_prefix;
            for (const std::string& cand : candidates) {
                if (!skip_prefix.empty() && cand.compare(0, skip_prefix.size(), skip_prefix) == 0)
                    continue;
                finder_copy(work, cand.c_str(), kFinderWorkSize);
                char* last_star = std::strrchr(work, '*');
                if (last_star == nullptr) continue;
                *last_star = 0;
                std::string head(work);
                const unsigned char cls = static_cast<unsigned char>(last_star[1]);
                const size_t blank = head.find(' ');
                const bool multi = blank != std::string::npos;
                if (multi) head.resize(blank);
                if (!multi && !IsSynMorphOk(cls, end_class)) continue;
                const char* head_rest = head.size() > stem_len ? head.c_str() + stem_len : "";
                const int16_t quality =
                    WordMorphFlexFound(end_class, last_star + 1, head_rest, key);
                if (quality == -1) continue;
                if (!multi) {
                    answered = true;
                    seen_single = true;
                    slot = quality == 3 ? 2 : quality;
                    if (slot < 0 || slot > 2) slot = 0;
                    if (slot == 2) finder_copy(key, head.c_str(), kFinderKeySize);
                    finder_copy(results[slot], cand.c_str(), kFinderResultSize);
                    accepted = true;
                } else if (!seen_single) {
                    answered = true;  // answered by a combination
                }
                if (last_star[1] == '=' && *redirections < kMaxRedirections) {
                    ++*redirections;
                    redirect(w, key, last_star + 2);
                    *defer_memory = 0;
                    *allow_comb = 1;
                    return StemOutcome::kRedirected;
                }
                if (*allow_comb) {
                    *allow_comb = DefineFindWc(key, cls, quality);
                    in_word* after = w->next_word();
                    if (*allow_comb && answered && after != nullptr && !is_bracket(after)) {
                        std::string hk = head + " ";
                        finder_copy(key2, hk.c_str(), kFinderKeySize);
                        SetCursor(d);
                        const char* first = dicfind(d, key2, 1);
                        comb_applied_ = false;
                        in_word* r =
                            FindWordComb(first, key2, static_cast<int16_t>(std::strlen(key2)),
                                         results[0], w, prev, nullptr, 0);
                        if (comb_applied_) {
                            std::free(w->lemma);
                            w->lemma = strdup(head.c_str());
                            w->cat = MorphCorr(w->cat0, end_class, w, head.c_str());
                            // Read as a form of its headword, as a word found
                            // through its stem is ("takes it off" under "take
                            // ~ off"): written as the writer wrote it.
                            w->read_as_form = 1;
                            stem_result_ = r;
                            return StemOutcome::kApplied;
                        }
                        SetCursor(d);
                        skip_prefix = hk;
                    }
                }
                if (!multi && quality == 3) break;
            }
        }
        if (accepted) {
            current_dic = d;
            const int defers = ReadEntry(w, results[slot], end_class, defer_memory, allow_comb);
            if (!defers) {
                w->read_as_form = 1;
                comb_applied_ = false;
                in_word* r = RebuildLemma(w, prev, d);
                if (comb_applied_) {
                    stem_result_ = r;
                    return StemOutcome::kApplied;
                }
                *prev = w;
                stem_result_ = w->next_word();
                return StemOutcome::kApplied;
            }
        }
        // The next dictionary of the queue.
        SetCursor(d);
        DicFile* nd = d ? dic_get_next(sys, dic_queue) : nullptr;
        if (nd == nullptr) return StemOutcome::kNone;
        if (!accepted) {
            line = dic_find_rest(sys, dic_queue, stem, search_mode);
        } else {
            line = dicfind(nd, stem, static_cast<int16_t>(*allow_comb));
        }
    }
}
