// Word attributes derived from the grammar records, per translation
// direction, and the small text helpers used while translation texts are
// consumed.
//
// The er_ functions serve English-to-Russian, the re_ functions
// Russian-to-English.  The readers read a grammar-code text (a leading '['
// is skipped) into the word's records with get_rgramc, passing the word's
// semantic mask and link, and then derive the one-byte attributes (number,
// gender, person, cases, tense, tf, m_code, ...) from the record bits.
#pragma once

#include <cstdint>

#include "words/gram_record.h"
#include "words/que.h"

struct in_word;

// kind 0: Russian codes into cat_ru / gram_ru, then er_set_rgram.
// kinds 1 and 3: English codes into cat_en / gram_en (with 3, a second string
// after '|' into cat_ru / gram_ru), then er_set_egram.
// Returns the position after what was read; other kinds return `codes`.
char* er_get_wgram(int16_t kind, char* codes, in_word* w, int16_t cat);

// kinds 0 and 2: Russian codes, then English after '|', then re_set_rgram.
// kind 1: English codes, then re_set_egram with the rest of the text.
// Returns the position after what was read; other kinds return `codes`.
char* re_get_wgram(int16_t kind, char* codes, in_word* w, int16_t cat);

// A text starting with '[' is read with er_get_wgram kind 0; otherwise, by
// the word's class: 'P' reads a run of case capitals, 'S' sets person 3, 'n'
// makes a plural noun.  Returns the position after what was read.
char* er_get_rgram_gt(char* text, in_word* w);
// A text starting with '[' is read with re_get_wgram kind 1; otherwise class
// 'S' sets person 3.  Returns the position after what was read.
char* re_get_egram_gt(char* text, in_word* w);

void er_set_rgram(in_word* w, int16_t cat);
void er_set_egram(in_word* w, int16_t cat);
void re_set_rgram(in_word* w, int16_t cat);
// `rest` is the text after the codes; it is appended to the translation of
// a word whose state is 5 or more.
void re_set_egram(in_word* w, int16_t cat, const char* rest);

// Verb attributes from a grammar record: er_ overwrites, re_ fills only the
// attributes still empty.
void er_set_vgram(in_word* w, const GramRecord* g);
void re_set_vgram(in_word* w, const GramRecord* g);

// End of the current part of a multi-word translation: the end of the text,
// a blank, a '#', or an upper-case Latin or code page 866 letter; texts in
// braces or square brackets are stepped over whole.
char* GetNextPart(char* text);

// Copies a grammar-code text (from its '[' up to ']', '\', "C:" or '%') into
// the word's `inf`, replacing the old copy.  Returns the position of the
// stop character, or null when the text ended.
char* GetInf(char* text, in_word* w);

// Reads up to 6 extended-syntax letters after the class code into `syn`.
// Returns the position after them (and after one blank), or `text` when
// there were none to take (a 'W' third, or 7 letters or more).
char* GetExtSyn(char* text, in_word* w);

// True when GetExtSyn would take the whole of a text that is not empty:
// letters with no translation after them.
bool ext_syn_takes_all(const char* text);

// ---- a name's capital ----
// A noun the dictionary marks as a name (letter 'N' of the noun group) is
// written with its capital where the writer wrote a small letter ("london"
// is "London"), unless settle_name_capitals refused it that word.
void give_name_capital(in_word* w);

// The word stands glued to the mark before it inside its token ("-a",
// "-i", "/usr/include/linux", "util-linux"): `before`, the record before
// the word, is a delimiter the word follows without a blank, and not an
// opening bracket or quote ("(london)", "'london'").
bool glued_after_mark(const in_word* before);
// A mark inside the token follows the word and joins a part after it
// ("linux/unix", "a/an"): the next record is a delimiter right after the
// word, which the word after it follows without a blank.
bool joined_to_next(const in_word* w);

// Once the words of a sentence are looked up: a name's capital that the
// dictionary gave a word goes again where the word is not the name standing
// as a word of its own: a form read through another headword (an ending
// cut off, its accents folded, a plural of the name: its lemma is not its
// text, nor its text the lemma with a possessive "'s"), a word with a
// prefix cut off ("resellers"), a part glued to a mark inside a token.
// Such a word keeps the writer's small letter.
void settle_name_capitals(QUE** sentence);

// 'V' for the verb-like classes E G V Z e g v; the class itself otherwise.
int16_t xv_syn(int16_t cat);

// One after the start of the first occurrence of `key`; else the first
// position outside braces and brackets holding the key's first character or
// an upper-case letter; null at the end (and for an empty key).
char* get_equ(char* text, const char* key);
