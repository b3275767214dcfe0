// The generator: the last stage of a sentence.  When it runs, the finders
// have given every word of the sentence word queue its dictionary
// translation text and grammar and the parser has settled the classes.
//
// CGener owns the two passes over the queue and calls the per-language
// hooks through its virtual table; CEnGener is the English generator.
//   TranslatePass: first walk, every translatable word gets the variant of
//     its translation text that belongs to its class (SelectVariant); second
//     walk, a sense is chosen inside it, alternatives are split off into
//     records of their own, multi-word translations become one record per
//     word inserted into the queue (ExpandTranslation, ResolveAlternative).
//   FormPass: records of the blank class are removed and freed; every other
//     translated word, and each of its alternatives, gets its English form
//     (InflectWord, see gener/en_forms.h).
//
// Life: constructed closed inside the engine facade; OpenGener binds it to
// one CEngine (reopening closes first); CloseGener marks it closed.  The
// record owns no memory.  The passes work on the engine's sentence queue in
// place and do not test `open`.
#pragma once

#include <cstddef>
#include <cstdint>

#include "words/que.h"

class CEngine;
class EngineSettings;
struct DictionarySystem;
struct in_word;

class CGener {
  public:
    explicit CGener(const char* language = nullptr);
    virtual ~CGener();

    // Closes first when open; with an engine, binds its settings,
    // dictionary system and sentence queue and opens.  Returns `open`.
    virtual short OpenGener(CEngine* engine);
    virtual void CloseGener();
    virtual void TranslatePass(short value);
    virtual void FormPass();

    // Hooks: the base does nothing (InflectAlternatives, ExpandTranslation
    // and SelectVariant return 0).
    virtual void InflectWord(in_word* word);
    virtual void HandleHWord(in_word* word);
    virtual short InflectAlternatives();
    virtual short ExpandTranslation(in_word* word, uint32_t sentence_mask);
    virtual short SelectVariant(in_word* word, short value);

    // Fields in the order of the component header shared with the finder
    // and the parser, then the generator's own.
    CEngine* engine = nullptr;
    EngineSettings* settings = nullptr;
    DictionarySystem* dic_system = nullptr;
    short open = 0;
    QUE** sentence_queue = nullptr;
    char language[5] = {};
    short pass_value = 0;
    char double_buf[2] = {};  // the letter DoubleFinalConsonant appends, then NUL
    short lookup_only = 0;    // per word: its translation text holds '{' or ';'
    char class_key[5] = {};   // class letter under work, '.', NUL
};

// Counts for the passes: a word record whose translation is worked on.
bool gener_translatable(const in_word* word);

class CEnGener : public CGener {
  public:
    CEnGener();
    ~CEnGener() override;

    // The word form of the linked program variant (en_inflect_word unless
    // the variant brings its own).
    void InflectWord(in_word* word) override;
    short InflectAlternatives() override;
    short ExpandTranslation(in_word* word, uint32_t sentence_mask) override;
    short SelectVariant(in_word* word, short value) override;

    // Settles the English class and grammar of one alternative (the word
    // itself or one of its alternative records), if need be by looking its
    // head word up in the third dictionary queue.  Always 0.
    virtual short ResolveAlternative(in_word* head, in_word* alt, short no_match, short class_char,
                                     short w_flag, short sense);

    // Appends a copy of the last of the first `length` characters of the
    // text when the doubling rule holds (plan -> plann, travel -> travell;
    // consider, rain, call unchanged).  `size` is the size of the text's
    // buffer; nothing is appended when it is full.
    virtual void DoubleFinalConsonant(char* text, int16_t length, size_t size);
};

// The class-filter test of "all alternatives": whether variants of this
// class letter get their alternatives added.
bool gener_class_passes(const EngineSettings* settings, unsigned char cat);
