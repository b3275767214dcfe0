// What the coded actions of the three grammar passes share: the view of one
// match (the first word A, the last word L, the word before the last P, any
// entry by index), grammar-bit tests and bounded writes into a word's
// translation text and pretext, and the code -> action maps of each table.
//
// An entry outside the word array reads as a blank "no word" record (class
// 0, every test false); writes to it change nothing that the sentence sees.
#pragma once

#include <cstdint>
#include <span>

#include "parser/parser.h"
#include "parser/rule_walk.h"
#include "words/gram_bits.h"
#include "words/in_word.h"

namespace grammar {

// Bits of a word's semantic features (in_word::sem) and link flags; its
// grammar bits are tested through words/gram_bits.h.
inline bool bit(uint32_t word, int n) { return ((word >> n) & 1u) != 0; }
inline void set_bit(uint32_t& word, int n) { word |= (1u << n); }

// The letter of a word: the code page 866 letter after '&' in its grammar
// code (bits 15..22 of gram_en.w36).
inline unsigned letter_of(const in_word& w) {
    return gram_bits::field(w, gram_bits::kLinkLetterField);
}
// Its link number: the number after '&' (bits 2..6 of gram_en.w40).
inline unsigned link_number_of(const in_word& w) {
    return gram_bits::field(w, gram_bits::kLinkNumberField);
}

// 1 when the texts are equal, ASCII letters compared without case.  A null
// text equals nothing.
bool same_text(const char* a, const char* b);

// The translation text: what `tran` points at.  Empty when there is none.
const char* tran_of(const in_word& w);
bool tran_has(const in_word& w, char ch);
// Copies `text` into the word's translation text.  The copy stays inside
// `tranbuf` (cut at its end); a `tran` that points outside it is pointed
// back at `tranbuf` first, so no write ever lands beyond a buffer whose size
// is known.
void set_tran(in_word& w, const char* text);

// The action of a code that does nothing: the walk goes on after the match
// and keeps what its index knew.
inline WalkStep does_nothing(CParser& p, const RuleMatch&) {
    p.index_unchanged = true;
    return WalkStep::Resume();
}
// Writes a zero byte at the start of the translation text.
void empty_tran(in_word& w);

// One match of a rule: j and r the first and last entry.
class Match {
  public:
    // An action may change the words: the array is no longer taken as
    // current (see keep_or_refresh).
    Match(CParser& parser, const RuleMatch& m)
        : p(parser), j(m.start), r(m.end), rule(m.rule), was_current_(parser.array_current) {
        parser.array_current = false;
    }

    // Entry i of the word array, or the blank record outside it.
    in_word& at(int i);
    in_word& A() { return at(j); }
    in_word& L() { return at(r); }
    in_word& P() { return at(r - 1); }
    // The record that follows A in the sentence queue (blank at the end).
    in_word& after(in_word& w);
    in_word& afterA() { return after(A()); }
    bool exists(int i) const { return p.WordAt(i) != nullptr; }

    // Entry i's class, also written into the class string (the class string
    // is what the next rule's match reads until the next refresh).
    void set_class(int i, unsigned char c);
    void refresh() { p.RefreshWords(); }
    // For an action that changed nothing a rebuild reads (the queue, the
    // classes, cat0, group_cat, the grammar bits, the changed flag): the
    // rebuild it asks for would leave everything as it is when the array was
    // current as the action began, so it is kept; otherwise it is rebuilt.
    void keep_or_refresh() {
        if (was_current_)
            p.array_current = true;
        else
            p.RefreshWords();
    }
    // For an action whose path wrote nothing a match reads (at most a
    // word's number or person): the walk keeps what its index knew.  Never
    // on a path that writes a class, text, lemma, head, translation or w20
    // bit, edits the queue or the class string, groups, or applies a
    // template.
    void index_unchanged() { p.index_unchanged = true; }
    // Applies the rule's template over the match, as a code-0 rule does.
    int16_t apply_template();
    // First entry from `from` on, before `before`, whose class is `c`;
    // `before` when there is none.
    int first_of_class(int from, int before, unsigned char c);
    // Whether the match's last word is the last record of the sentence queue.
    bool is_last_in_queue(int i);
    // move_seg over the parser's queue, array and class string; its result
    // becomes the word count.  Out-of-range arguments change nothing.  A
    // move (and an exchange) is the passes' reading only: Parse puts the
    // writer's order back after the passes.
    void move_seg(int i, int k, int n);
    void change_wrd(int i, int k);
    // Joins the record to the one before it (spacing '='), for the passes'
    // reading; Parse gives it the writer's spacing back after the passes.
    void join(in_word& w);

    CParser& p;
    int j;
    int r;
    const ParseRule* rule;

  private:
    bool was_current_;
    in_word blank_{};
};

// The governed case a preposition L takes from the word A before it: the
// first of A's case bits (w36 bits 29, 30, 31, w40 bits 0, 1) decides A's
// role, L's cases and L's translation text, chosen by A's link number from
// that row (1 .. 7; another number, or a null text, empties it).  It
// applies when L's cat0 is 'B' and A's letter is 0xA0, or when the two
// letters are equal and lie strictly between 0xA0 and 0xAA; an A of class
// 'd' then becomes 'A'.  Returns whether it applied.
using CaseTextRow = const char* const[7];
bool govern_case(Match& m, const CaseTextRow (&rows)[5]);

// Agreement the passes write (grammar_agreement.cpp).  The passes read a
// verb's number from the word right before it, for their own analysis; the
// verb's text is rewritten only when that word is plainly its subject and
// plainly of the number the writer gave it, so that agreement the writer
// got right is never made wrong ("The trees on the hill are", "Building
// translators is", "The second category are").
enum class WrittenNumber { kUnsure, kSingular, kPlural };
// The number a noun shows as written: a plural is a form in -s of another
// word, a singular the word itself (not a collective noun); anything else,
// and every word that is not a noun of the dictionary or is written with a
// capital (a name, or a word whose capital hides whether it is one), is
// unsure.
WrittenNumber written_number(const in_word& w);
// The written number of entry i as the subject of the verb after it: the
// head of a phrase (determiners that agree with it, possessives,
// adjectives, nouns of a compound) that opens the sentence or the clause
// after ';' or ':', past opening quotes and brackets; unsure otherwise, for
// a counted plural, and for a singular without a determiner that asks for
// one ("a", "each", "this": "The fish are" may be plural).
WrittenNumber clause_subject(Match& m, int i);

// The code -> action maps of the tables (exposed for the tests).
std::span<const CodedActionEntry> pass1_word_actions();
std::span<const CodedActionEntry> pass1_group_actions();
std::span<const CodedActionEntry> pass1_final_actions();
std::span<const CodedActionEntry> pass3_word_actions();
std::span<const CodedActionEntry> pass3_segment_actions();

// The three places where the syntactic parser program decides differently,
// as separate decisions so that both ways can be tested in one program.

// Group table, code 43 ("a[VXYU]"): the class the first word takes, or 0 to
// keep it.  With `by_grammar` the adjective-group letter 'N' (w32 bit 9) or
// w32 bit 10 decides, otherwise the translation text's 'N' or 'D'.
unsigned char group43_class(const in_word& a, bool by_grammar);
// Final table, code 45, fourth test: whether the last word qualifies.
bool final45_fourth_test(const in_word& last, bool by_sem);
// Segment table, code 91: whether the last word gets the role kRoleCyrSmallEn.
bool segment91_role(const in_word& last, bool with_w16_bit10);

// Walks the segment table over the parser's array: per rule, starts from 0
// while below word_count - 1; a step that ends the walk moves on to the next
// rule.  Backward restarts (the only way a walk can come back) are limited
// per rule, so the walk ends on every input.  Exposed for the tests with any
// table.
void walk_segment_table(CParser& parser, const RuleTable& table);
// Backward restarts one rule may make in walk_segment_table.
constexpr int kMaxSegmentRestarts = 4 * kMaxSentenceWords;

// The link pairing of pass 3 over the parser's word array.
void pair_links(CParser& parser);

}  // namespace grammar
