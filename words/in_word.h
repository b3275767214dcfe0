// in_word: one token of a sentence (a word or a delimiter) and the records a
// word owns: translation variants, combination models and pattern models.
//
// A sentence is a queue (words/que.h) of in_word records in text order,
// opened by a sentence-start and closed by a sentence-end delimiter.
// Records are allocated zero-filled with the C library (calloc) and may be
// released with free() or, to have the block reused, free_record; every
// pointer the record owns is C-library memory as well and is released with
// free() by free_wrd, clrwque, free_mm and friends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "words/gram_record.h"
#include "words/que.h"

class WordContext;

// Limits of the fixed buffers of a record.
constexpr int kWordTextSize = 80;       // in_word::text: 79 characters and a zero
constexpr int kTranBufSize = 255;       // in_word::tranbuf
constexpr int kPrefixSize = 40;         // in_word::prefix
constexpr int kPretextSize = 60;        // in_word::pretext
constexpr int kGlueSize = 10;           // in_word::glue_pre / glue_post (see "glue" below)
constexpr int kSynSize = 9;             // in_word::syn
constexpr int kVariantCount = 11;       // entries of in_word::variants
constexpr int kVariantsUsed = 10;       // of which the generator fills at most these
constexpr int kMaxPatternModels = 30;   // entries of in_word::patterns
constexpr int kMaxSentenceWords = 512;  // entries of the parser's word array

// One translation variant of a word, made by the generator's translation
// pass.  `text` is owned by the entry.
struct VariantEntry {
    uint8_t valid;
    uint8_t category;  // class code of the variant
    uint8_t unused;
    uint8_t w_flag;  // 2 for a word-by-word ('W') variant
    char* text;
    uint32_t mask;  // label masks of the variant's labels
};

// A combination entry that did not match when the word was looked up, kept
// for the second look-up pass.  One allocation (make_model_entry): the text
// lies directly behind the record and `text` points at it; free() releases
// both.
struct ModelEntry {
    QUE que;       // linked with enque into in_word::models
    uint8_t mark;  // class code of the combination entry
    char* text;    // rest of the entry after the words already matched
};
static_assert(offsetof(ModelEntry, que) == 0, "cast to and from QUE*");

// A '$' combination entry kept for the parser's dictionary-supplied patterns.
struct PatternModel {
    char pattern[80];  // the remaining words (text before the '*')
    char action[255];  // the text after "*$"
};

struct in_word {
    QUE que;            // id: word or part number; did: capital count (caps())
    uint8_t state;      // 0 none, 1 to look up, 2 found, 3 grammar read, 4/5 generator, 255 failed
    uint8_t cat;        // class code; a delimiter's own character; ' ' deleted
    uint8_t spacing;    // delimiter spacing code for the output
    uint8_t group_cat;  // class of the group or segment this record heads
    uint8_t group_state;  // segment state letter
    uint8_t kind;         // 'W' word, 'D' delimiter
    uint8_t mark;         // '=' same as the source, 'w' part of a split translation, ...
    int16_t pos;          // character position in the sentence
    QUE* sub[2];          // the other records of the group this record heads
    in_word* head;        // head of the group this record belongs to (not owned)
    char text[kWordTextSize];
    uint8_t flags;  // bit 0: no variant of the wanted class; bit 1: a 'W' variant chosen
    uint8_t role;   // role letter: a kRole name below, or an ASCII letter or digit
    uint8_t pmark;  // 0 or 'X'
    uint8_t cat0;   // previous or dictionary class code
    uint8_t cat_en;
    uint8_t cat_ru;
    GramRecord gram_en;
    GramRecord gram_ru;
    uint32_t sem;         // semantic feature bits of the '%' codes
    uint32_t link_flags;  // bit 1: link letters paired or a sense key pending
    uint8_t number;       // 0 singular, 1 plural, 2 both
    uint8_t tense;        // 0..2; the degree for adjectives
    uint8_t person;       // 1..3
    uint8_t h_letter;
    // The run of one-byte fields after h_letter.  Position k (from 1) of the
    // run is reached with rule_flag(k); the flags the rules read and write
    // are named in words/gram_bits.h.
    uint8_t rule_flags[159];  // positions 1..159
    uint8_t tf;               // 160: 2 puts "the " before a noun, 1 "having " before a participle
    uint8_t rule_flags2[18];  // 161..178
    uint8_t cases;            // 179: case set, 0x01 nominative .. 0x20 prepositional
    uint8_t gender;           // 180
    uint8_t m_code;   // 181: raw byte; bits 0..3 are set separately, some readers compare values
    uint8_t cases2;   // 182: governed case set
    uint8_t v_flag;   // 183
    uint8_t qflag_1;  // 184..186: set only by the syntactic parser program
    uint8_t qflag_2;
    uint8_t qflag_3;
    uint8_t rule_flags4[4];  // 187..190
    uint8_t h_flag;          // 191
    uint8_t rule_flags3[2];  // third block of rule flags (not in the numbered run)
    uint8_t after_bracket;   // set only by the syntactic parser program
    // 1: the translation names the meaning a rule read ("pull ... out" is
    // "withdraw"); the writer's own form of the word is what is written.
    uint8_t meaning_only;
    // 1: the finder read the word as a form of another headword (an ending
    // cut off and the stem found: "Tooks" as "took", "nicht" as "niche"; or
    // its accents folded: "caf\x82" as "cafe").  Such a word is written as
    // the writer wrote it unless its English form gives back exactly that
    // text.
    uint8_t read_as_form;
    // The class the dictionary gave the word (its cat_en as the generator
    // begins, before it reads the word again for the class the rules gave
    // it).  A word found as a noun keeps the number the writer wrote.
    uint8_t found_class;
    // A name's capital on a word the writer wrote in small letters: 0 none,
    // 1 given by the dictionary's name letter (er_set_egram), 2 refused
    // (settle_name_capitals): the word is a form of the name, or a part
    // inside a token, and keeps the writer's small letter wherever a name's
    // capital would be written.
    uint8_t name_capital;
    char link[2];         // link letter and digit of a '&' grammar code
    int16_t paradigm;     // -1 for a word made by enque_word
    int16_t len;          // length of text (1 for a delimiter)
    uint8_t nalts;        // number of alternative records made
    uint8_t variant;      // index of the chosen translation variant
    uint8_t has_alts;     // 1 when the chosen translation holds ';' alternatives
    uint8_t transcribed;  // 1: a "{~=...~}" word; tranbuf holds its transcription (866)
    // 1: a word between the no-translate marks ("{~ ... ~}"), written as it
    // stands: no rule splits it or writes it out.
    uint8_t span_word;
    char* owned_text1;
    char* owned_text2;
    char* inf;               // copy of a grammar-code text
    char syn[kSynSize];      // class code, extended-syntax letters, zero
    in_word* alts;           // chain of alternative copies, linked through their own alts
    QUE* models[2];          // ModelEntry records
    uint8_t npatterns;       // PatternModel records in use
    PatternModel* patterns;  // array of kMaxPatternModels, or null
    char* tran;              // current translation text: inside tranbuf unless moved
    char* lemma;
    char* owned_text3;
    // A source word longer than `text` holds: the whole word, which is
    // written in its place (the analysis reads the first 79 characters in
    // `text`); null for every shorter word.  Owned.
    char* whole_text;
    char tranbuf[kTranBufSize];
    uint32_t labmask;        // label mask of the chosen meaning
    VariantEntry* variants;  // array of kVariantCount, or null
    char prefix[kPrefixSize];
    char pretext[kPretextSize];
    char glue_pre[kGlueSize];
    char glue_post[kGlueSize];
    // Where the glue inside a record that joins words of the text stands
    // (see glue_inside_add).
    char glue_inside[kGlueSize];

    int16_t& caps() { return que.did; }
    int16_t caps() const { return que.did; }
    in_word* next_word() const { return reinterpret_cast<in_word*>(que.next); }

    // Byte at position k (1..191) of the run after h_letter; null outside.
    uint8_t* rule_flag(int k);
};
static_assert(offsetof(in_word, que) == 0, "cast to and from QUE*");

// ---- role letters ----------------------------------------------------------
// The code page 866 letters the grammar passes and the rule tables write in
// in_word::role, named after the letter as words/gram_bits.h names letters,
// the five case initials after their case.  The other roles are ASCII ('1',
// '2', 'n', 'p', '"', '^') and written as such.

// The initial of the case a preposition governs.
inline constexpr uint8_t kRoleGenitive = 0x90;       // Р
inline constexpr uint8_t kRoleDative = 0x84;         // Д
inline constexpr uint8_t kRoleAccusative = 0x82;     // В
inline constexpr uint8_t kRoleInstrumental = 0x92;   // Т
inline constexpr uint8_t kRolePrepositional = 0x8F;  // П

inline constexpr uint8_t kRoleCyrA = 0x80;   // А: the second of two words with the '@' mark
inline constexpr uint8_t kRoleCyrI = 0x88;   // И: a capitalised name
inline constexpr uint8_t kRoleCyrKa = 0x8A;  // К
inline constexpr uint8_t kRoleCyrEm = 0x8C;  // М
inline constexpr uint8_t kRoleCyrEn = 0x8D;  // Н
inline constexpr uint8_t kRoleCyrYa = 0x9F;  // Я
// б: the generator writes the noun's pretext after it.
inline constexpr uint8_t kRoleCyrSmallBe = 0xA1;
inline constexpr uint8_t kRoleCyrSmallGhe = 0xA3;  // г
inline constexpr uint8_t kRoleCyrSmallDe = 0xA4;   // д
// и: read back by grammar pass 3; the generator's sense key "и)".
inline constexpr uint8_t kRoleCyrSmallI = 0xA8;
// й: grammar pass 3 reads the verb after it as past.
inline constexpr uint8_t kRoleCyrSmallShortI = 0xA9;
// н: a country, a region or a city (in quiblexw a name too), by grammar
// pass 3.
inline constexpr uint8_t kRoleCyrSmallEn = 0xAD;
inline constexpr uint8_t kRoleCyrSmallO = 0xAE;   // о
inline constexpr uint8_t kRoleCyrSmallPe = 0xAF;  // п
inline constexpr uint8_t kRoleCyrSmallHa = 0xE5;  // х

inline in_word* as_word(QUE* q) { return reinterpret_cast<in_word*>(q); }
inline QUE* as_que(in_word* w) { return &w->que; }

// ---- construction --------------------------------------------------------

// New delimiter record: cat = text[0] = syn[0] = ch, len 1, kind 'D'.
// Appended when q is not null.  Null when memory is exhausted.
in_word* enque_dlm(QUE** q, unsigned char ch, unsigned char spacing);

// New word record of class `cat`.  Without a text it is returned at once,
// not queued.  For '?', '#' and 'H' the text is the source text (a text of
// 79 characters or more becomes class '#'; `text` holds its first 79
// characters and, when it is longer, `whole_text` the whole word); for every
// other class it is a translation and goes into tranbuf (cut to 254).
// Appended when q is not null.  Null when memory is exhausted.
in_word* enque_word(QUE** q, unsigned char cat, const char* text);

// The source word as the writer wrote it: whole_text when the word is longer
// than `text` holds, else text.
inline const char* written_text(const in_word* w) {
    return w->whole_text ? w->whole_text : w->text;
}

// ---- glue ------------------------------------------------------------------
// In ANSI text the byte 0x1F sticks to the word or mark beside it.  The
// tokeniser keeps the glue before a record in its glue_pre and the glue
// after it in its glue_post, at most kGlueHeld bytes each; glue_post also
// takes a clitic or a mark that a rule leaves on the record (at most
// kGlueHeld characters besides the glue).  The glue is written where it
// stood, and goes along with a record's text that a rule moves into
// another record.
constexpr unsigned char kGlueByte = 0x1F;
constexpr size_t kGlueHeld = 3;

// Where a word's glue_pre stands in its pretext: after the words moved in
// front of the word (the pretext up to its last blank), before a prefix
// the finder cut off.
size_t glue_pre_place(const char* pretext);

// The written text `text` of the record `w` with w's glue: its glue_pre
// at `pre_at` (in a text that begins with w's pretext, glue_pre_place of
// it), the glue bytes of its glue_post at the end.
std::string with_glue(const in_word& w, std::string text, size_t pre_at);

// Takes w's glue away (with_glue has put it where w's text goes): its
// glue_pre, the glue inside it and the glue bytes of its glue_post (the
// rest stays).
void drop_glue(in_word& w);

// A record that joins words of the text (a combination read as one) keeps
// the glue between them in glue_inside, one byte a glue byte: 1 + 2 * k
// for glue before word k of the record's written words, 2 + 2 * k after
// it.  Adds a glue byte before or after word `word`; when glue_inside is
// full, the glue goes to glue_post.
void glue_inside_add(in_word& w, size_t word, bool after);

// `words`, the written words of w, with the glue inside w at its places;
// a place past the last word is at the end.
std::string with_glue_inside(const in_word& w, const std::string& words);

// How many characters of `text` are no glue.
size_t without_glue(const char* text);

// Alternative copy of w with the translation `text` (cut to 254) and the
// variant index; in no queue; its labels skipped with skipsem (skipsemr).
// The copy shares w's inf, models and spare texts; the caller chains it into
// w->alts, and it is released only through w (free_wrd / free_mm on w).
in_word* enque_word2(WordContext* eng, in_word* w, const char* text, int16_t variant);
in_word* enque_word2r(WordContext* eng, in_word* w, const char* text, int16_t variant);

// Makes a ModelEntry holding a copy of `text` (one allocation).
ModelEntry* make_model_entry(uint8_t mark, const char* text);

// ---- freeing -------------------------------------------------------------

void clrque(QUE** q);       // frees each record alone; queue left empty
void clrtrans(QUE** q);     // free_wrd and the record, for each; queue left empty
void clrmque(QUE** q);      // frees the patterns array of every record
void clrwque(in_word* w);   // patterns, models and lemma
void free_mm(in_word* w);   // the alternative chain and owned_text2
void free_wrd(in_word* w);  // everything w owns; w itself stays
// The record's own block, after free_wrd (or for a record that owns
// nothing); kept for the next record made.  The same as free() for every
// other purpose: a record may also be released with free().
void free_record(in_word* w);
// A zeroed array of kVariantCount variant entries for in_word::variants
// (calloc memory, released by free_wrd or with free()); null when memory
// runs out.
VariantEntry* new_variants();
// A variant's text: a copy of the first n bytes of text, ended with a zero
// (C-library memory; null when memory runs out).  Released with
// free_variant_text, which keeps blocks of a translation's size for the next
// copy, or with free().
char* new_variant_text(const char* text, size_t n);
void free_variant_text(char* text);

// ---- word array and class string ------------------------------------------
// The parser's view of a sentence: words[0..count-1] point at the queue's
// records, classes[] holds their class codes; both need kMaxSentenceWords + 1
// entries.  The edits relink `next` only and keep the queue's first and last
// pointers right where the queue is given.

// Rebuilds the array and string; releases records of class ' ' (with their
// group lists).  Returns the count.
int16_t copysynw(QUE** q, in_word** words, char* classes);

// Exchanges x and y in a list by relinking `next` (neighbours included);
// px and py are their predecessors.  Returns y's old successor.
in_word* swab1(in_word* px, in_word* x, in_word* py, in_word* y);

// Exchanges positions i and j (0 < i, j < length).  Returns the length.
int16_t change_wrd(in_word** words, char* classes, int i, int j);
// Exchanges the n records at i with the n records at j; rebuilds.
int16_t change_seg(QUE** q, in_word** words, char* classes, int i, int j, int n);
// Links w in before position i (1 < i < length); rebuilds.  Out of range the
// word is not linked and stays the caller's.
int16_t insert_wrd(QUE** q, in_word** words, char* classes, in_word* w, int i);
// Moves the n records at j to stand before position i; rebuilds.
int16_t move_seg(QUE** q, in_word** words, char* classes, int i, int j, int n);

// ---- splitting a multi-word translation ----------------------------------
// The word's `tran` holds the chosen translation; its first part stays with
// the word, each further part becomes a record linked in behind it (state 3,
// mark 'w').  Returns the word's class code, or 0 (and state 255) when a
// record cannot be made.  get_tran_wcr serves Russian-to-English,
// get_tran_wc English-to-Russian.
int16_t get_tran_wcr(WordContext* eng, in_word* w);
int16_t get_tran_wc(WordContext* eng, in_word* w);

// ---- other operations ------------------------------------------------------

uint32_t wrdsemcmp(const in_word* a, const in_word* b);
int in_wordlex();
int16_t fw_wrds_set_max_words(int16_t n);
int16_t fw_wrds_get_max_words();
