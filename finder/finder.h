// CFinder: dictionary look-up of every word of a sentence, and CDeFinder,
// the finder the engine uses (English endings, "zu" forms, the working
// combination handler).
//
// A sentence is looked up with FindWords (first pass: each word, its
// multi-word entries, stems, prefixes, hyphen and slash parts, unknown
// words) and then FindWordsw (second pass: the combination models the
// first pass left on the words, matched by lemma).
//
// Entry lines, as the finder reads them ("headword*data"):
//   headword   lower case, no accents; several words separated by blanks,
//              '~' standing for one gap word of the sentence
//   '='        after the '*': redirection to another headword
//   class code one character; ':' as the code or right after it defers to
//              a later dictionary
//   "|^"       splits the rest into the reading for a word typed without
//              accents (before) and with accents (after)
//   [codes]    grammar codes, then the translation text
//   \src\      the source form the entry belongs to; \\text a lemma text
//   '$'        after the '*': a pattern model for the parser
//
// Line lifetime: a line returned by a dictionary look-up lives only until
// the next look-up or walk step in any file-mode dictionary, so every line
// the finder keeps is first copied into one of its own buffers.
//
// Buffers: entry lines are cut to kFinderResultSize - 1 bytes, keys to
// kFinderKeySize - 1, joined word texts to the word's text field (79).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "text/listfile.h"
#include "text/strlex.h"
#include "words/in_word.h"
#include "words/que.h"

class CEngine;
class EngineSettings;
struct ExactLineMemo;
struct ExactLineMemoDeleter {
    void operator()(ExactLineMemo* m) const;
};
struct DictionarySystem;
struct DicFile;

constexpr int kFinderResultSize = 336;
constexpr int kFinderKeySize = 591;
constexpr int kFinderWorkSize = 3100;
constexpr int kFinderEndingSize = 31;
constexpr int kFinderMaxWordLength = 39;  // longer words are not looked up

// The finder's own prefix list, opened beside the executables or in the
// library directory.
extern const char kDePrefixListName[];

class CFinder {
  public:
    explicit CFinder(const char* language = nullptr);
    virtual ~CFinder();  // 0
    CFinder(const CFinder&) = delete;
    CFinder& operator=(const CFinder&) = delete;

    // ---- virtual operations, in slot order ----
    // 1 or 0; a finder already open is closed first.  Fails for a null engine
    // or when a buffer cannot be allocated (the finder is then closed).
    virtual int16_t OpenFinder(CEngine* eng);                                      // 1
    virtual void CloseFinder();                                                    // 2
    virtual int16_t IsValidWordBegin(const char* text);                            // 3
    virtual int16_t stricmp(const char* a, const char* b);                         // 4
    virtual void DefUnknownWord(in_word* w);                                       // 5
    virtual int16_t SetDicMode();                                                  // 6
    virtual int16_t ContinueSearchAfterMorphAnalys(in_word* w);                    // 7
    virtual int16_t DefineFindWc(const char* text, unsigned char cat, int16_t q);  // 8
    virtual void SetDicQue();                                                      // 9
    virtual char* StrLwr(char* text);                                              // 10
    // The source form of an entry rest, or null; *headword moves to the
    // source, or after "\\" to a lemma text.  Without `keep` the rest is cut
    // at its first '\'.
    virtual char* GetSource(char* rest, char** headword, int16_t keep);  // 11
    virtual void SetAccent(int16_t a);                                   // 12
    virtual int16_t GetAccent();                                         // 13
    // Copies text into out (kFinderKeySize bytes at least, cut there).
    virtual int16_t ConvertAccent(const char* text, char* out);                // 14
    virtual char* ContrAnalys(char* text, int16_t len, in_word* w);            // 15
    virtual char* MorphAnalys(char* key, int16_t len, in_word* w, char* out);  // 16
    virtual void MorphMerge(unsigned char cat, in_word* a, in_word* b);        // 17
    virtual unsigned char MorphCorr(unsigned char dic_cat, unsigned char end_cat, in_word* w,
                                    const char* headword);                        // 18
    virtual void MorphCorr1(unsigned char cat, int16_t accent_flag, in_word* w);  // 19
    virtual unsigned char WcMorphCorr(unsigned char cat, in_word* w, unsigned char first_cat,
                                      uint8_t first_number, uint8_t b1, uint8_t b2);  // 20
    virtual int16_t IsSynMorphOk(unsigned char dic_cat, unsigned char end_cat);       // 21
    virtual int16_t WordMorphFlexFound(unsigned char end_cat, const char* entry, const char* rest,
                                       const char* key);          // 22
    virtual void PrefAnalysCorr(const char* prefix, in_word* w);  // 23
    virtual char* PrefAnalys(char* key, in_word* w);              // 24
    // out holds kTranBufSize bytes.
    virtual void XLiterate(const char* entry, char* out, const char* source);             // 25
    virtual char* GetGram(char* rest, in_word* w, unsigned char cat, int16_t no_syntax);  // 26
    virtual in_word* HandleWc(char* text, in_word* w, in_word** prev, in_word* last, in_word* gap,
                              int16_t flag);  // 27
    // key is a key buffer (kFinderKeySize), buf a result buffer
    // (kFinderResultSize).  Null when no combination was applied.
    virtual in_word* FindWordComb(const char* entry, char* key, int16_t key_len, char* buf,
                                  in_word* w, in_word** prev, const char* text,
                                  int16_t flag);                            // 28
    virtual int16_t GetModel(in_word* w, const char* text);                 // 29
    virtual in_word* FindWc(in_word* w, const char* text, in_word** gap);   // 30
    virtual in_word* FindWcw(in_word* w, const char* text, in_word** gap);  // 31
    virtual in_word* FindWord(int16_t mode, in_word* w, in_word** prev);    // 32
    virtual int16_t FindWords(int16_t mode, QUE** queue);                   // 33
    virtual in_word* FindWordw(int16_t mode, in_word* w, in_word** prev);   // 34
    virtual int16_t FindWordsw(int16_t mode, QUE** queue);                  // 35
    // out (kFinderKeySize bytes at least) = b after the longest common
    // beginning of a and b, '*', a after it.
    virtual char* strflx(const char* a, const char* b, char* out);                   // 36
    virtual int16_t lexcmp(const char* text, const char* pattern, const char* set);  // 37

    // The dictionary that answered the last successful search.
    DicFile* GetCurrentDicHandler();
    void SetCurrentDicHandler(void* handler);

    // ---- fields ----
    CEngine* engine = nullptr;
    EngineSettings* settings = nullptr;
    DictionarySystem* dic_system = nullptr;
    int16_t opened = 0;
    QUE** sentence = nullptr;
    char language[5] = {};
    CStrLex lexer;
    DicFile* current_dic = nullptr;
    char* results[3] = {};
    char* key = nullptr;
    char* key2 = nullptr;
    char* key3 = nullptr;
    char* work = nullptr;
    QUE** dic_queue = nullptr;
    int16_t mode = 0;
    int16_t accent = 0;
    int16_t dic_mode_letter = 0;
    int16_t ending_index = 0;
    const char* ending_attrs = nullptr;
    const char* ending_extra = nullptr;
    const char* flexion = nullptr;
    char ending[kFinderEndingSize] = {};
    int16_t ending_length = 0;

  protected:
    // Reads an entry's rest (the text after the class code's position) into
    // w: accent variants, class, source, grammar.  Returns 1 when the entry
    // defers to a later dictionary (':').  `morph_class` is the ending class
    // of a stem search, 0 for an exact entry.
    int ReadEntry(in_word* w, char* entry, unsigned char morph_class, int* defer_memory,
                  int* allow_comb);
    // Rebuilds w's lemma after an entry; may apply a combination that
    // begins with the source form, whose result is returned (else null).
    in_word* RebuildLemma(in_word* w, in_word** prev, DicFile* own_dic);
    // Tries the combinations whose headword begins with `k` (a key buffer)
    // and a blank: the blank is appended to k and left there; nothing is
    // tried when k has no room for it.  True when one was applied, its
    // result (which may be null) in *found.
    bool TryCombinations(char* k, in_word* w, in_word** prev, int16_t flag, in_word** found);

    // ---- the steps of one word's look-up (finder.cpp), in the order
    // FindWord takes them ----
    // How a step ended: nothing found (the next step is tried), the word
    // settled (*next is the record the look-up goes on from, *prev the one
    // before it), the word redirected to another headword (the search
    // begins again under it), or its entry deferred to a later dictionary.
    enum class Step { kNotFound, kSettled, kRedirected, kDeferred };
    // What one word's look-up carries from step to step.
    struct WordSearch;
    // The key: w's text in small letters, accents folded, cut to its length.
    void MakeSearchKey(in_word* w);
    // The exact entry for the key, then the combinations that begin with
    // it, then the key read as a contraction.
    Step FindExact(in_word* w, in_word** prev, WordSearch& search, in_word** next);
    void FirstExactLine(WordSearch& search);
    Step ReadExactLine(in_word* w, in_word** prev, WordSearch& search, in_word** next);
    bool TryCombinationsAfterEntry(in_word* w, in_word** prev, WordSearch& search, in_word** next);
    bool DeferToNextDictionary(WordSearch& search);
    bool FollowRedirection(in_word* w, WordSearch& search, const char* target);
    // A short or dotted key, looked up no further.
    in_word* GiveUpShortKey(in_word* w, in_word** prev, int defer_memory);
    // An ending cut off the key and the stem searched.
    Step FindStem(in_word* w, in_word** prev, WordSearch& search, in_word** next);
    Step StemSearch(in_word* w, in_word** prev, const char* stem, WordSearch& search,
                    in_word** next);
    Step ReadStemCandidates(in_word* w, in_word** prev, WordSearch& search, char* line, DicFile* d,
                            int* slot, in_word** next);
    bool TryHeadwordCombinations(in_word* w, in_word** prev, WordSearch& search, DicFile* d,
                                 const char* head, in_word** next);
    // A hyphen or slash inside the word splits it; else it is unknown.
    bool SplitAtDelimiter(in_word* w);
    in_word* SettleUnknown(in_word* w, in_word** prev);

    // Records an unknown word in the new-word list.
    void SaveNew(in_word* w, const char* key_text);
    // The cursor of the searched queue.
    void ClearCursor();
    void SetCursor(DicFile* d);

    // State of the entry being read (set by ReadEntry).
    char* entry_source_ = nullptr;
    char* entry_headword_ = nullptr;
    int entry_left_nothing_ = 0;
    char source_buf_[kWordTextSize] = {};
    // Set by FindWordComb when it applied a combination (its result may be
    // null at the end of a queue without brackets).
    bool comb_applied_ = false;
    // The word being looked up came from a hyphen or slash split.
    bool from_split_ = false;
    // The exact entries found for search keys (see finder.cpp), or null.
    std::unique_ptr<ExactLineMemo, ExactLineMemoDeleter> line_memo_;
};

class CDeFinder : public CFinder {
  public:
    CDeFinder();
    ~CDeFinder() override;

    // Opens the finder part, then loads kDePrefixListName (as named, then
    // in the library directory).  A list that cannot be read, or that holds
    // no prefix, is noted with its reason for the start-up report
    // (note_missing_file) and the result is 0.
    int16_t OpenFinder(CEngine* eng) override;
    void DefUnknownWord(in_word* w) override;
    int16_t SetDicMode() override;
    int16_t ContinueSearchAfterMorphAnalys(in_word* w) override;
    int16_t ConvertAccent(const char* text, char* out) override;
    char* MorphAnalys(char* key, int16_t len, in_word* w, char* out) override;
    unsigned char MorphCorr(unsigned char dic_cat, unsigned char end_cat, in_word* w,
                            const char* headword) override;
    void MorphCorr1(unsigned char cat, int16_t accent_flag, in_word* w) override;
    unsigned char WcMorphCorr(unsigned char cat, in_word* w, unsigned char first_cat,
                              uint8_t first_number, uint8_t b1, uint8_t b2) override;
    int16_t IsSynMorphOk(unsigned char dic_cat, unsigned char end_cat) override;
    int16_t WordMorphFlexFound(unsigned char end_cat, const char* entry, const char* rest,
                               const char* key) override;
    void XLiterate(const char* entry, char* out, const char* source) override;
    char* GetGram(char* rest, in_word* w, unsigned char cat, int16_t no_syntax) override;
    in_word* HandleWc(char* text, in_word* w, in_word** prev, in_word* last, in_word* gap,
                      int16_t flag) override;

    CListFile prefixes;
    int16_t prefix_length = 0;
    tagLIST_ITEM* prefix_item = nullptr;

  private:
    // MorphAnalys's steps: a "zu" form split in two, an ending cut off.
    bool SplitZuForm(char* key, in_word* w);
    bool CutEnding(char* key, in_word* w);
};

// Helpers shared by the finder's files and its tests.

// The last character of a text ending in d, dn, tm, fn, gn, dm or chn,
// else 0.
int de_stem_test(const char* text);
// A text longer than 4 characters that begins with "ge": drops the "ge",
// appends "en" (cut to out_size); 1, else 0 and out untouched.
int de_ge_participle(const char* text, char* out, size_t out_size);
// Bounded copy: at most size - 1 bytes and a NUL.  Returns dst.
char* finder_copy(char* dst, const char* src, size_t size);
// Bounded append.
char* finder_append(char* dst, const char* src, size_t size);
// Drops the blanks, tabs and carriage returns at the end of s.
void finder_trim_end(char* s);
// Links x into the sentence queue after `after`, keeping the queue's last
// pointer (sentence may be null).
void finder_link_after(QUE** sentence, in_word* after, in_word* x);
