// The parser classes: CParser holds the view of one sentence that every
// parsing step works on (the word array and its class string, the group
// array, the changed flag) and the matcher and template machinery;
// CPhraseParser adds phrase grouping and the class setters that know
// ambiguous classes; CEnglishParser adds the English passes.
//
// The word array holds at most kMaxSentenceWords entries, index 0 being the
// sentence-start record; the entry after the last is null and the class
// string (one class byte per entry) ends with a zero byte there.  Records of
// class ' ' are deleted words: the next rebuild unlinks and frees them.
//
// Pattern notation (MatchPattern), read element by element:
//   X        any other byte: one word whose class is X
//   ~E       negates element E
//   [L...]   one word whose class is among the letters L ("_N" stands for
//            the fourteen letters TANOMD?#"()'[]); up to ten literal (`w`)
//            or label (!l!) alternatives may follow, each with one separator
//            byte after it; "[$]" is any word
//   <L...>S  a gap of zero or more words whose classes are among L ("$":
//            any), ended by the first occurrence of its successor S: a
//            bracketed element ([set], `literal`, !label!) or a run of class
//            bytes up to the next ` ~ < [ !; no backtracking
//   `text`   one word whose text equals text (ASCII case ignored) or whose
//            lemma equals it
//   !label!  one word whose translation text contains "label)"
//   @        one 'N' word with bit 26 of gram_en.w20 or gram_ru.w20
// Single-word elements read the word's own cat; gaps and successors read the
// class string.  Literal and label tests look at a group record's head when
// it has one.
#pragma once

#include <cstdint>
#include <vector>

#include "parser/parse_rule.h"
#include "words/in_word.h"
#include "words/que.h"

class CEngine;
class EngineSettings;
struct DictionarySystem;

// Sizes of the word and group arrays and of the class strings; only
// kMaxSentenceWords + 1 entries are ever used.
constexpr int kParserArraySize = 515;
constexpr int kClassStringSize = 517;

// Work-area limits of the matcher.  A pattern whose element needs more is
// treated as not matching (patterns also come from dictionaries).
constexpr int kMaxSetLetters = 79;      // letters of a set or gap, "_N" expanded
constexpr int kMaxAlternatives = 10;    // alternatives of one set or gap
constexpr int kMaxAlternativeLen = 39;  // one alternative (a label with its ')')
constexpr int kMaxLiteralLen = 398;     // a literal or label element
constexpr int kMaxSuccessorLen = 79;    // a bracketed successor of a gap (a label with ')')
constexpr int kMaxRunLen = 259;         // a successor run of class bytes
constexpr int kMaxTemplateText = 80;    // text of a backquoted template item

// The class that '[', ']' (and for CParser also '<', '>') get before the
// rule pass: code page 866 letter 0xA9.
constexpr unsigned char kBracketClass = 0xA9;

class CParser {
  public:
    // `name` may be null; at most four characters are kept.
    explicit CParser(const char* name = nullptr);
    virtual ~CParser();
    CParser(const CParser&) = delete;
    CParser& operator=(const CParser&) = delete;

    // Binds the parser to the engine's settings, dictionary system and
    // sentence queue and allocates the class strings.  Closes first when
    // open.  A null engine returns 1 and leaves the parser closed.  Returns 0
    // when an allocation fails.
    int16_t OpenParser(CEngine* engine);
    // Frees the class strings; harmless when already closed.
    void CloseParser();

    // ---- the virtual operations, in slot order ----

    // Runs the rule pass and, only when it returns exactly 1 (as a 16-bit
    // value), grammar pass 1, the word-pattern pass and grammar pass 3; words
    // the passes moved, and marks they joined, get the writer's order and
    // spacing back.
    virtual void Parse(int16_t terminator, int16_t second);
    // The passes: here they do nothing and return 0 (CEnglishParser runs
    // them).  These and WordClassCorr and ReorderSegments are defined out of
    // line, as every exported name is: a release build, optimised across
    // files, leaves out an inline body that no call needs.
    virtual int32_t ApplyWordRules();
    virtual int16_t QuestionTransform();
    virtual int16_t GrammarPass1();
    virtual int16_t GrammarPass3();
    virtual int16_t WordPatternPass();
    // Slots kept for the interface, never called: the two passes return 0,
    // the check 1, the hook does nothing.
    virtual int16_t ReservedPass1();
    virtual int16_t ReservedPass2();
    virtual int16_t ReservedCheck(int16_t a, int16_t b);
    virtual void ReservedHook();
    // Gives bracket words inside the sentence (entries 1 .. count - 2) their
    // working class kBracketClass, in the word and in `classes`.
    virtual void PrepareClasses();
    virtual void ReorderSegments();
    // Recognises a list marker at the start of an input line's token queue.
    // Builds `words` from the queue; returns the index of the marker's last
    // entry and stores through `out` the position where the text after it
    // begins.  When no bullet pattern accepts the line, out is untouched and
    // the result is what the last pattern matched (0 when it did not match:
    // a number before a lower-case word gives 1).
    virtual int16_t ParseBullets(QUE** queue, int16_t* out);
    virtual int16_t GroupSentencePhrases();
    // Base groupings: one group per word (BuildWordArray); the result is
    // stored in group_count.
    virtual int16_t GroupPhrases(QUE** queue, in_word** array, char* cls);
    virtual int16_t GroupSentenceWords();
    virtual int16_t GroupWords(QUE** queue, in_word** array, char* cls);
    virtual int16_t GroupSentenceSegments();
    virtual int16_t GroupSegments(QUE** queue, in_word** array, char* cls);
    virtual void UngroupSentence();
    virtual void UngroupQue(QUE** queue);
    // 1 when the word's text equals `text` ignoring the case of ASCII
    // letters, or its lemma equals `text` exactly.  A null word gives 0.
    virtual int16_t WordEquals(const in_word* word, const char* text);
    virtual int16_t IsRuLetter(const char* ch);
    // Class setters on entry `index` of `words`; the replaced class goes to
    // cat0.  An index outside the array or a null entry does nothing.
    virtual void SetWordClassAfterGap(int16_t index, unsigned char cls);
    virtual void WordClassCorr(int16_t index, unsigned char ch);
    virtual void SetWordClass(int16_t index, unsigned char cls);
    // Rewrites entries start..end (the span MatchPattern reported for
    // `pattern`) by the template; returns `changed`, which is 1 when a blank
    // was applied.  A null template changes nothing.  The class setters act
    // on `words`, so `array` is expected to be `words`.
    virtual int16_t ApplyTemplate(in_word** array, char* cls, int16_t start, int16_t end,
                                  const char* pattern, const char* templ);
    virtual int16_t ApplyWordTemplate(int16_t start, int16_t end, const char* pattern,
                                      const char* templ);
    virtual int16_t AllInSet(const char* set, const char* text);
    virtual int16_t AnyInSet(const char* set, const char* text);
    // Alternatives of a set or gap: literal texts, or label texts ending in
    // ')'.  The target word is entry start + length - 1 (resp. index) of
    // `words`, or its head.
    virtual int16_t MatchAlternativesInSpan(int16_t start, int16_t length, const char* const* alts,
                                            int16_t n);
    virtual int16_t MatchAlternatives(int16_t index, const char* const* alts, int16_t n);
    virtual int16_t MatchGroups(int16_t start, const char* pattern);
    // Matches the pattern from entry `start` (entries below `count`).
    // Returns the index of the last entry the match used, or 0 when it does
    // not match there; a match that ends at entry 0 or uses no entry counts
    // as no match.
    virtual int16_t MatchPattern(in_word** array, const char* cls, int16_t start, int16_t count,
                                 const char* pattern);
    virtual int16_t MatchWords(int16_t start, const char* pattern);
    // The per-word hook of BuildWordArray, called on each word it puts into
    // the array: does nothing here; the phrase parser settles the word's
    // features.  A parser that sets settle_while_building has its words
    // settled by BuildWordArray as it reads them, without this call.
    virtual void NormalizeWord(in_word* word);
    // Fills the array and class string from the queue (at most
    // kMaxSentenceWords entries), unlinking and freeing records of class ' '
    // with their group lists.  Sets word_count, clears changed; returns the
    // count.
    virtual int16_t BuildWordArray(QUE** queue, in_word** array, char* cls);
    virtual int16_t RefreshWords();
    virtual int16_t SwapGroups(int16_t a, int16_t b, int16_t n);
    virtual int16_t SwapWords(int16_t a, int16_t b, int16_t n);
    virtual int16_t InsertWord(in_word* word, int16_t index);
    virtual int16_t InsertGroup(in_word* word, int16_t index);
    virtual int16_t MoveGroups(int16_t a, int16_t b, int16_t n);
    virtual int16_t MoveWords(int16_t a, int16_t b, int16_t n);
    virtual int16_t MoveGroups2(int16_t a, int16_t b, int16_t n);
    virtual int16_t MoveWords2(int16_t a, int16_t b, int16_t n);

    // ---- safe access for the passes ----

    // Entry `index` of `words`, or null outside 0 .. word_count - 1.
    in_word* WordAt(int index) const {
        if (index < 0 || index >= word_count || index >= kParserArraySize) return nullptr;
        return words[index];
    }
    // Entry `index` of `words`; outside the array (or a null entry) a blank
    // "no word" record: class 0, no text, every flag clear.  It is cleared at
    // every call, so a write to it changes nothing; one such record serves
    // every call, so read it before asking for the next neighbour.
    in_word& Neighbour(int index);

    // ---- state ----
    CEngine* engine = nullptr;
    EngineSettings* settings = nullptr;
    DictionarySystem* dic_system = nullptr;
    int16_t is_open = 0;
    QUE** sentence = nullptr;  // the engine's sentence queue pair
    in_word* words[kParserArraySize] = {};
    in_word* groups[kParserArraySize] = {};
    int16_t changed = 0;  // a template blanked a word
    // The word array, its class string and its words are as a rebuild
    // leaves them.  Set by RefreshWords; cleared by every change the
    // parser's own operations make outside a rebuild (templates, class
    // setters, groupings, queue edits) and by each grammar-pass action as it
    // begins.  Only the grammar passes rely on it: their walks begin from a
    // rebuild or a grouping, and only their actions and templates run inside
    // them, so an action that changed nothing a rebuild reads may keep the
    // array when it was current as the action began.
    bool array_current = false;
    // Set by a coded action that changed nothing a table walk's matching
    // reads (the records of the array, their order and count, the class
    // string, and the words' classes, heads, texts, lemmas, translations and
    // w20 bits): the walk then keeps what its index worked out before the
    // action.  Cleared by the walk before each action.
    bool index_unchanged = false;
    // Set when a grammar-pass action has moved words of the sentence or
    // joined a word or mark to the one before it (see Parse); cleared when
    // the writer's layout is put back.
    bool layout_changed = false;
    char name[5] = {};
    int16_t word_count = 0;
    int16_t group_count = 0;
    char* classes = nullptr;        // kClassStringSize bytes, owned
    char* group_classes = nullptr;  // kClassStringSize bytes, owned
    int16_t terminator = 0;
    int16_t parse_arg = 0;

    // Second names of two fields, as the rule passes of both programs call
    // them.
    QUE**& queue = sentence;
    int16_t& count = word_count;

  protected:
    // Set by a parser whose NormalizeWord is the phrase parser's settling:
    // BuildWordArray then settles each word as it reads it.
    bool settle_while_building = false;

    // The matcher's own test of alternatives on one record (the target word
    // of an entry of whatever array is matched).
    int16_t AlternativesMatch(const in_word* entry, const char* const* alts, int16_t n);

  protected:
    // The records of the sentence in the writer's order, with the spacing
    // before each, as the grammar passes found them (a record is only
    // compared, never read through: one a pass deleted is freed).  Kept for
    // the parser's life to reuse its room.
    struct WriterPlace {
        const in_word* record;
        uint8_t spacing;
    };
    void RecordWriterLayout();
    // Relinks the queue in the recorded order; the word array is left as
    // it was.
    void RestoreWriterLayout();

  private:
    std::vector<WriterPlace> writer_layout_;

    in_word no_word_ = {};
};

class CPhraseParser : public CParser {
  public:
    CPhraseParser();
    ~CPhraseParser() override;

    // '[' and ']' get kBracketClass; a '?' word whose text begins with '_'
    // gets the class '_'.
    void PrepareClasses() override;
    // Groups the queue into phrases (the grouping of grammar pass 1 and the
    // rule pass).  The queue then holds only the group records; the array
    // and class string receive one entry per group.  Returns the number of
    // entries (also in group_count), 0 for a sentence without words.
    int16_t GroupPhrases(QUE** queue, in_word** array, char* cls) override;
    // The segment grouping of grammar pass 3 and ReorderSegments.
    int16_t GroupSegments(QUE** queue, in_word** array, char* cls) override;
    void SetWordClassAfterGap(int16_t index, unsigned char cls) override;
    void WordClassCorr(int16_t index, unsigned char ch) override;
    void NormalizeWord(in_word* word) override;
};

// The rule pass is the program's own: each program installs it (see
// parser/word_rules.h); without one it returns 0, so no grammar pass runs.
class CEnglishParser;
using WordRulePass = int32_t (*)(CEnglishParser& parser);

class CEnglishParser : public CPhraseParser {
  public:
    CEnglishParser();
    ~CEnglishParser() override;

    int32_t ApplyWordRules() override;
    // After the translation pass: groups the sentence into segments, applies
    // the segment rules (swaps, merges, blanks) and ungroups.
    void ReorderSegments() override;

    // The grammar passes (parser/grammar_pass*.cpp).  Pass 1 corrects
    // classes over the words, the phrase groups and the words again; returns
    // 1.
    int16_t GrammarPass1() override;
    // Walks the question table (it holds no rule); returns `changed`.
    int16_t QuestionTransform() override;
    // The patterns that dictionary entries attach to words: the
    // earliest-ending match of each word's models acts on the word; the
    // models of the whole sentence are released.  Returns `changed`.
    int16_t WordPatternPass() override;
    // Pass 3: the word table, the segment table, 'g' -> 'G' and the pairing
    // of link letters.  Returns `changed`.
    int16_t GrammarPass3() override;

    // A rule pass for this parser only, overriding the installed one (null:
    // use the installed one).
    WordRulePass word_rule_pass = nullptr;
};

// Undoes phrase or segment grouping in a queue: each group's records go back
// behind their group record, which gets its own class back; every record's
// head and group_state are cleared.
void UngroupWords(QUE** queue);

// The bullet patterns and the segment rules.
inline constexpr int bullet_pattern_count = 17;
inline constexpr int segment_rule_count = 8;
extern const TypedPattern bullet_patterns[bullet_pattern_count];
extern const TypedPattern segment_rules[segment_rule_count];
