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
#include "app/settings.h"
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
    // Empties the memo when a dictionary was opened or closed since its
    // facts were kept, or another system or queue is searched.
    void keep_for(const DictionarySystem* searched_sys, QUE** searched_queue) {
        if (generation_ == dic_generation() && sys_ == searched_sys && queue_ == searched_queue)
            return;
        facts_.clear();
        slots_.assign(slots_.size(), Slot{});
        generation_ = dic_generation();
        sys_ = searched_sys;
        queue_ = searched_queue;
    }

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
    uint64_t generation_ = 0;
    const DictionarySystem* sys_ = nullptr;
    QUE** queue_ = nullptr;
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

void finder_trim_end(char* s) {
    size_t n = std::strlen(s);
    while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\r' || s[n - 1] == '\t')) s[--n] = 0;
}

void finder_link_after(QUE** sentence, in_word* after, in_word* x) {
    x->que.next = after->que.next;
    after->que.next = &x->que;
    if (sentence != nullptr && sentence[1] == &after->que) sentence[1] = &x->que;
}

CFinder::CFinder(const char* language) : lexer(" *") {
    if (language) finder_copy(this->language, language, sizeof this->language);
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

int16_t CFinder::FindWords(int16_t mode, QUE** queue) {
    QUE** saved = sentence;
    if (queue != nullptr) sentence = queue;
    in_word* prev = nullptr;
    int number = 0;
    in_word* w = sentence ? as_word(sentence[0]) : nullptr;
    while (w != nullptr) {
        w->que.id = static_cast<int16_t>(number++ % 256);
        if (w->kind == 'W' && (w->cat == '?' || w->state == 1) && w->len >= 1 &&
            w->len <= kFinderMaxWordLength && IsValidWordBegin(w->text)) {
            in_word* next = FindWord(mode, w, &prev);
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

struct CFinder::WordSearch {
    // For the whole look-up:
    bool one_dictionary = false;    // the queue holds one dictionary
    ExactLineMemo* memo = nullptr;  // its exact entries found before, or null
    int redirections = 0;           // followed so far
    // For one attempt:
    int defer_memory = 0;  // the entry-class memory: 0 empty, else a class or ':'
    int allow_comb = 1;    // combinations may still be tried
    // The exact entry line being read and its dictionary; the kept fact it
    // came from, or whether it is to be kept as one, and if so the key and
    // the line as they were found.
    const char* line = nullptr;
    DicFile* dic = nullptr;
    const ExactLineMemo::Fact* fact = nullptr;
    bool keep_fact = false;
    std::string found_key;
    std::string found_line;
    // The stem being searched and the class its ending gave (StemSearch's
    // walk only).
    const char* stem = nullptr;
    size_t stem_len = 0;
    unsigned char end_class = 0;
};

namespace {

// The look-up goes on after w.
in_word* go_on_after(in_word* w, in_word** prev) {
    *prev = w;
    return w->next_word();
}

// The second part of a hyphen or slash split follows its delimiter.
bool follows_split(const in_word* before) {
    return before != nullptr && before->kind == 'D' && (before->cat == '-' || before->cat == '/') &&
           (before->mark == '/' || before->mark == '!');
}

// Keys shorter than three letters (unless they hold a hyphen or slash) and
// keys with a full stop are looked up no further.
bool is_short_or_dotted(const char* key) {
    const size_t key_len = std::strlen(key);
    const bool has_dash = std::strchr(key, '-') || std::strchr(key, '/');
    return (key_len < 3 && !has_dash) || std::strchr(key, '.');
}

bool saves_new_words(const EngineSettings* settings) {
    return settings != nullptr && settings->save_new_words();
}

}  // namespace

// One word, step by step: its exact entry, a short key given up, its stem,
// a known prefix, a hyphen or slash split, else unknown.  A redirection
// from a stem entry, a prefix stripped or a split begins a new attempt
// with the word as it then stands.
in_word* CFinder::FindWord(int16_t mode, in_word* w, in_word** prev) {
    this->mode = mode;
    SetDicQue();
    in_word* dummy_prev = nullptr;
    if (prev == nullptr) prev = &dummy_prev;
    if (!opened || dic_queue == nullptr) return go_on_after(w, prev);
    WordSearch search;
    search.one_dictionary = dic_queue[0] != nullptr && dic_queue[0]->next == nullptr;
    if (search.one_dictionary && !fwsearch::plain()) {
        if (!line_memo_) line_memo_.reset(new ExactLineMemo);
        line_memo_->keep_for(dic_system, dic_queue);
        search.memo = line_memo_.get();
    }
    from_split_ = follows_split(*prev);

    for (;;) {
        search.defer_memory = 0;
        search.allow_comb = 1;
        ClearCursor();
        MakeSearchKey(w);
        in_word* next = nullptr;
        if (FindExact(w, prev, search, &next) == Step::kSettled) return next;
        if (is_short_or_dotted(key)) return GiveUpShortKey(w, prev, search.defer_memory);

        // Cutting the ending off for the stem changes the key: the whole
        // key is kept aside and comes back when the stem settles nothing.
        finder_copy(key3, key, kFinderKeySize);
        const Step stem = FindStem(w, prev, search, &next);
        if (stem == Step::kSettled) return next;
        if (stem == Step::kRedirected) continue;
        finder_copy(key, key3, kFinderKeySize);

        if (std::strchr(key, '/') == nullptr && PrefAnalys(key, w) != nullptr) continue;
        if (!SplitAtDelimiter(w)) return SettleUnknown(w, prev);
    }
}

void CFinder::MakeSearchKey(in_word* w) {
    char lower[kWordTextSize];
    finder_copy(lower, w->text, sizeof lower);
    StrLwr(lower);
    // The lemma, until an entry gives another.
    std::free(w->lemma);
    w->lemma = strdup(lower);
    accent = ConvertAccent(lower, key);
    if (w->len >= 0 && w->len < kFinderKeySize && static_cast<size_t>(w->len) < std::strlen(key))
        key[w->len] = 0;
}

CFinder::Step CFinder::FindExact(in_word* w, in_word** prev, WordSearch& search, in_word** next) {
    bool contraction_tried = false;
    for (;;) {
        FirstExactLine(search);
        Step step = Step::kNotFound;
        while (search.line != nullptr) {
            step = ReadExactLine(w, prev, search, next);
            if (step != Step::kDeferred) break;
            // With no further dictionary the deferring entry leaves the
            // key to the short-key and stem steps.
            if (!DeferToNextDictionary(search)) return Step::kNotFound;
        }
        if (step == Step::kSettled) return step;
        if (step == Step::kRedirected) continue;

        // Not found exactly: combinations that begin with the key.
        const size_t kl = std::strlen(key);
        if (TryCombinations(key, w, prev, 0, next)) return Step::kSettled;
        key[kl] = 0;
        if (contraction_tried) return Step::kNotFound;
        contraction_tried = true;
        char* expanded = ContrAnalys(key, w->len, w);
        if (expanded == nullptr) return Step::kNotFound;
        if (expanded != key) finder_copy(key, expanded, kFinderKeySize);
    }
}

// The first entry line for exactly the key, from the facts kept or from a
// search of the queue.
void CFinder::FirstExactLine(WordSearch& search) {
    search.fact = nullptr;
    if (search.memo != nullptr) {
        search.fact = search.memo->find(std::string_view(key));
        if (search.fact != nullptr && search.fact->combinations) search.fact = nullptr;
    }
    if (search.fact != nullptr) {
        SetCursor(search.fact->dic);
        dic_clear_errno();
        search.dic = search.fact->dic;
        search.line = search.fact->line.c_str();
    } else {
        search.line = dic_find(dic_system, dic_queue, key, 0);
        search.dic = queue_cursor(dic_system, dic_queue)->current;
    }
    // A line found here in the one dictionary is kept as a fact.
    const DicFile* d = search.dic;
    search.keep_fact = search.memo != nullptr && search.fact == nullptr && search.line != nullptr &&
                       d != nullptr && d == reinterpret_cast<DicFile*>(dic_queue[0]) &&
                       !d->whole_body && d->body != nullptr &&
                       search.memo->size() < ExactLineMemo::kMaxFacts;
}

// Reads the exact entry line into w.  A redirection is followed; an entry
// is read, the combinations that begin with the word are tried, and then,
// unless the entry defers to a later dictionary, the word is settled with
// its lemma.
CFinder::Step CFinder::ReadExactLine(in_word* w, in_word** prev, WordSearch& search,
                                     in_word** next) {
    finder_copy(results[2], search.line, kFinderResultSize);
    current_dic = search.dic;
    if (search.keep_fact) {
        search.found_key = key;
        search.found_line = results[2];
    }
    const char* star = std::strchr(results[2], '*');
    if (star != nullptr && star[1] == '=')
        return FollowRedirection(w, search, star + 2) ? Step::kRedirected : Step::kNotFound;
    const int defers = ReadEntry(w, results[2], 0, &search.defer_memory, &search.allow_comb);
    if (TryCombinationsAfterEntry(w, prev, search, next)) return Step::kSettled;
    if (defers) return Step::kDeferred;

    comb_applied_ = false;
    in_word* r = RebuildLemma(w, prev, search.dic);
    if (comb_applied_) {
        *next = r;
        return Step::kSettled;
    }
    // Found with its accents folded ("caf\x82" as "cafe"): the entry's
    // spelling is not the writer's.
    if (accent) w->read_as_form = 1;
    MorphCorr1(w->cat, accent, w);
    *next = go_on_after(w, prev);
    return Step::kSettled;
}

// The combinations that begin with the word of an exact entry: the lines
// that begin with the key and a blank.  With one dictionary they follow
// the entry's line, and the first line read is kept as a fact with whether
// one of them follows it; a fact kept says that none does, and that there
// is no further dictionary to try.
bool CFinder::TryCombinationsAfterEntry(in_word* w, in_word** prev, WordSearch& search,
                                        in_word** next) {
    const in_word* after = w->next_word();
    const size_t kl = std::strlen(key);
    if (!search.allow_comb || after == nullptr || is_bracket(after) ||
        kl + 1 >= static_cast<size_t>(kFinderKeySize))
        return false;
    key[kl] = ' ';
    key[kl + 1] = 0;
    comb_applied_ = false;
    if (search.fact == nullptr) {
        const char* cand;
        if (search.one_dictionary) {
            cand = search.dic ? dicnext(search.dic) : nullptr;
            if (search.keep_fact) {
                const bool more = cand != nullptr && stroemancmp(cand, key, kl + 1, language) == 0;
                search.memo->add(ExactLineMemo::Fact{
                    std::move(search.found_key), std::move(search.found_line), search.dic, more});
            }
        } else {
            ClearCursor();
            cand = dic_find(dic_system, dic_queue, key, 1);
        }
        in_word* r =
            FindWordComb(cand, key, static_cast<int16_t>(kl + 1), results[0], w, prev, nullptr, 0);
        if (comb_applied_) {
            *next = r;
            return true;
        }
    }
    SetCursor(search.dic);
    key[kl] = 0;
    return false;
}

// An entry deferred to a later dictionary: that dictionary's first line
// for exactly this headword is read next (none: search.line is null).
// False when there is no further dictionary.
bool CFinder::DeferToNextDictionary(WordSearch& search) {
    search.keep_fact = false;
    search.fact = nullptr;
    SetCursor(search.dic);
    search.dic = dic_get_next(dic_system, dic_queue);
    search.line = nullptr;
    if (search.dic == nullptr) return false;
    const size_t klen = std::strlen(key);
    for (char* l = dicfind(search.dic, key, 1); l != nullptr; l = dicnext(search.dic)) {
        if (std::strncmp(l, key, klen) != 0) break;
        if (l[klen] == '*') {
            search.line = l;
            break;
        }
    }
    return true;
}

// A redirection: the word takes the text that follows "*=" in its entry
// (trailing blanks dropped) and is looked up again under it.  False, and
// nothing changed, when the chain of redirections is already too long (a
// loop of them).
bool CFinder::FollowRedirection(in_word* w, WordSearch& search, const char* target) {
    if (search.redirections >= kMaxRedirections) return false;
    ++search.redirections;
    char text[kWordTextSize];
    finder_copy(text, target, sizeof text);
    finder_trim_end(text);
    finder_copy(w->text, text, sizeof w->text);
    w->len = static_cast<int16_t>(std::strlen(w->text));
    finder_copy(key, w->text, kFinderKeySize);
    search.defer_memory = 0;
    search.allow_comb = 1;
    return true;
}

// A short or dotted key: a key with a full stop, shorter than three
// letters or whose entry deferred to no dictionary makes a '#' word; a
// known prefix is still read off it.
in_word* CFinder::GiveUpShortKey(in_word* w, in_word** prev, int defer_memory) {
    if (mode == 0 && saves_new_words(settings)) SaveNew(w, key);
    if (std::strchr(key, '.') || defer_memory == ':' || std::strlen(key) < 3) w->cat = '#';
    PrefAnalys(key, w);
    w->person = 3;
    w->gender = 1;
    current_dic = nullptr;
    return go_on_after(w, prev);
}

CFinder::Step CFinder::FindStem(in_word* w, in_word** prev, WordSearch& search, in_word** next) {
    const size_t key_len = std::strlen(key);
    if (key_len < 3 || key[0] == key[1]) return Step::kNotFound;
    const char* stem = MorphAnalys(key, static_cast<int16_t>(key_len), w, nullptr);
    // The word was settled by the ending analysis itself (a "zu" form
    // split in two).
    if (!ContinueSearchAfterMorphAnalys(w)) {
        *next = go_on_after(w, prev);
        return Step::kSettled;
    }
    if (stem == nullptr) return Step::kNotFound;
    return StemSearch(w, prev, stem, search, next);
}

// The stem walk: every dictionary that answers for the stem is asked for
// the entries that begin with it, and the best of them is read into w.
CFinder::Step CFinder::StemSearch(in_word* w, in_word** prev, const char* stem, WordSearch& search,
                                  in_word** next) {
    // The stem is kept apart: it may be the key, which the walk rewrites.
    char own_stem[kFinderKeySize];
    finder_copy(own_stem, stem, sizeof own_stem);
    search.stem = own_stem;
    search.stem_len = std::strlen(own_stem);
    search.end_class = w->cat;
    int16_t search_mode = SetDicMode();
    if (search.stem_len == 2 && search_mode == 1) search_mode = 2;
    search.allow_comb = 1;
    ClearCursor();
    char* line = dic_find(dic_system, dic_queue, own_stem, search_mode);

    for (;;) {
        DicFile* d = queue_cursor(dic_system, dic_queue)->current;
        int slot = -1;  // the results buffer of the entry accepted, if one is
        if (line != nullptr && d != nullptr) {
            const Step step = ReadStemCandidates(w, prev, search, line, d, &slot, next);
            if (step != Step::kNotFound) return step;
        }
        if (slot >= 0) {
            current_dic = d;
            if (!ReadEntry(w, results[slot], search.end_class, &search.defer_memory,
                           &search.allow_comb)) {
                w->read_as_form = 1;
                comb_applied_ = false;
                in_word* r = RebuildLemma(w, prev, d);
                *next = comb_applied_ ? r : go_on_after(w, prev);
                return Step::kSettled;
            }
        }
        // The next dictionary of the queue.
        SetCursor(d);
        DicFile* nd = d ? dic_get_next(dic_system, dic_queue) : nullptr;
        if (nd == nullptr) return Step::kNotFound;
        if (slot < 0) {
            line = dic_find_rest(dic_system, dic_queue, own_stem, search_mode);
        } else {
            line = dicfind(nd, own_stem, static_cast<int16_t>(search.allow_comb));
        }
    }
}

// The entries of dictionary d that begin with the stem, from `line` on:
// each is rated by its class and by what follows the stem in its headword
// (WordMorphFlexFound), and the one accepted is copied into results[*slot]
// (0 to 2, best last).  A redirection is followed, and the combinations
// that begin with an answering headword are tried.
CFinder::Step CFinder::ReadStemCandidates(in_word* w, in_word** prev, WordSearch& search,
                                          char* line, DicFile* d, int* slot, in_word** next) {
    // The candidates are copied first: the combination look-ups below
    // reuse the dictionaries' read buffer.
    std::vector<std::string> candidates;
    for (char* l = line;
         l != nullptr && stroemancmp(l, search.stem, search.stem_len, language) == 0;
         l = dicnext(d)) {
        candidates.emplace_back(l);
    }
    bool answered = false;
    bool seen_single = false;
    std::string skip_prefix;  // the combinations of this headword were tried
    for (const std::string& cand : candidates) {
        if (!skip_prefix.empty() && cand.compare(0, skip_prefix.size(), skip_prefix) == 0) continue;
        finder_copy(work, cand.c_str(), kFinderWorkSize);
        char* last_star = std::strrchr(work, '*');
        if (last_star == nullptr) continue;
        *last_star = 0;
        // A headword of several words answers by its first.
        std::string head(work);
        const unsigned char cls = static_cast<unsigned char>(last_star[1]);
        const size_t blank = head.find(' ');
        const bool multi = blank != std::string::npos;
        if (multi) head.resize(blank);
        if (!multi && !IsSynMorphOk(cls, search.end_class)) continue;
        const char* head_rest = head.size() > search.stem_len ? head.c_str() + search.stem_len : "";
        const int16_t quality = WordMorphFlexFound(search.end_class, last_star + 1, head_rest, key);
        if (quality == -1) continue;
        if (!multi) {
            answered = true;
            seen_single = true;
            *slot = quality == 3 ? 2 : quality;
            if (*slot < 0 || *slot > 2) *slot = 0;
            if (*slot == 2) finder_copy(key, head.c_str(), kFinderKeySize);
            finder_copy(results[*slot], cand.c_str(), kFinderResultSize);
        } else if (!seen_single) {
            answered = true;  // answered by a combination
        }
        if (last_star[1] == '=' && FollowRedirection(w, search, last_star + 2))
            return Step::kRedirected;
        if (search.allow_comb) {
            search.allow_comb = DefineFindWc(key, cls, quality);
            const in_word* after = w->next_word();
            if (search.allow_comb && answered && after != nullptr && !is_bracket(after)) {
                if (TryHeadwordCombinations(w, prev, search, d, head.c_str(), next))
                    return Step::kSettled;
                skip_prefix = head + " ";
            }
        }
        if (!multi && quality == 3) break;
    }
    return Step::kNotFound;
}

// The combinations in d whose headword begins with a stem entry's headword
// and a blank.  When one applies, w is read as a form of the headword, as
// a word found through its stem is ("takes it off" under "take ~ off"),
// and is written as the writer wrote it.
bool CFinder::TryHeadwordCombinations(in_word* w, in_word** prev, WordSearch& search, DicFile* d,
                                      const char* head, in_word** next) {
    finder_copy(key2, head, kFinderKeySize);
    finder_append(key2, " ", kFinderKeySize);
    SetCursor(d);
    const char* first = dicfind(d, key2, 1);
    comb_applied_ = false;
    in_word* r = FindWordComb(first, key2, static_cast<int16_t>(std::strlen(key2)), results[0], w,
                              prev, nullptr, 0);
    if (!comb_applied_) {
        SetCursor(d);
        return false;
    }
    std::free(w->lemma);
    w->lemma = strdup(head);
    w->cat = MorphCorr(w->cat0, search.end_class, w, head);
    w->read_as_form = 1;
    *next = r;
    return true;
}

// Splits w at the first hyphen or slash of the key that stands inside it:
// w keeps the text before it and is looked up again, a delimiter record (a
// doubled hyphen is one) and a record of the rest follow it, and the glue
// after w goes with the last of them.  False, and nothing changed, when
// there is none.
bool CFinder::SplitAtDelimiter(in_word* w) {
    const char* sep = std::strpbrk(key, "-/");
    const long at = sep ? sep - key : -1;
    if (sep == nullptr || at <= 0 || at >= w->len) return false;
    if (mode == 0 && saves_new_words(settings)) SaveNew(w, key);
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
        finder_link_after(sentence, w, dl);
    }
    // The first part is looked up as a word of its own.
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
            finder_link_after(sentence, dl, nw);
            last = nw;
        }
    }
    if (last != nullptr) {
        std::memcpy(last->glue_post, w->glue_post, sizeof w->glue_post);
        w->glue_post[0] = 0;
    }
    from_split_ = true;
    return true;
}

in_word* CFinder::SettleUnknown(in_word* w, in_word** prev) {
    if (saves_new_words(settings)) SaveNew(w, key);
    DefUnknownWord(w);
    current_dic = nullptr;
    return go_on_after(w, prev);
}
