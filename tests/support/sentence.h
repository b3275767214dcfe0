// Test helper: builds a sentence word queue from a compact description, with
// no dictionary.  The queue is released (clrtrans) with the object.
//
// Compact form, tokens separated by blanks:
//   C:text[=translation][{options}]   a word of class C (one byte; write a
//                                     byte above 0x7F as an escape, e.g.
//                                     "\x89" ":text")
//   x                                 one non-alphanumeric character alone:
//                                     a delimiter
// In the translation '_' stands for a blank.  Options, separated by ',':
//   n1 number, p3 person, t2 tense, g4 gender, c8 cases, m1 m_code,
//   f47 rule-flag position 47 (in_word::rule_flag(47)) set to 1,
//   w24:0x80 bits ORed into gram_en.w24 (any of w0..w40),
//   s0x10 sem bits, S2 state, M= mark, L0x4 labmask, A has_alts 1,
//   ltree the lemma (the word the text is a form of).
//
//   fwtest::Sentence s("D:the N:cats=the_cats{n1} V:sit{w24:0x80,f176} .");
//
// The queue starts and ends with a '*' delimiter (spacing '*') unless the
// brackets are switched off.  Words get state 3, and cat0 = cat_en = cat.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "words/in_word.h"
#include "words/que.h"

namespace fwtest {

// The same description as a value, for tests that build words in code.
struct WordSpec {
    unsigned char cat = '?';
    std::string text;
    std::string tran;
    std::string lemma;  // none when empty
    bool delimiter = false;
    int number = -1;
    int person = -1;
    int tense = -1;
    int gender = -1;
    int cases = -1;
    int m_code = -1;
    int state = 3;
    int mark = -1;
    uint32_t sem = 0;
    uint32_t labmask = 0;
    bool has_alts = false;
    std::vector<std::pair<int, uint32_t>> gram;  // {byte place 0..40, bits}
    std::vector<int> flags;                      // rule-flag positions set to 1

    WordSpec& tr(std::string t) {
        tran = std::move(t);
        return *this;
    }
    WordSpec& num(int v) {
        number = v;
        return *this;
    }
    WordSpec& pers(int v) {
        person = v;
        return *this;
    }
    WordSpec& tns(int v) {
        tense = v;
        return *this;
    }
    WordSpec& bits(int place, uint32_t mask) {
        gram.emplace_back(place, mask);
        return *this;
    }
    WordSpec& flag(int k) {
        flags.push_back(k);
        return *this;
    }
    WordSpec& sems(uint32_t v) {
        sem |= v;
        return *this;
    }
};

WordSpec W(unsigned char cat, std::string text);
WordSpec D(unsigned char ch);

// Parses the compact form; a malformed token fails the current test.
std::vector<WordSpec> parse_sentence(const std::string& description);

// Makes one record as the description says; in no queue when q is null.
in_word* make_word(QUE** q, const WordSpec& word);

// The address of a GramRecord word by its byte place (0, 4, ..., 40).
uint32_t* gram_word(GramRecord& g, int place);

class Sentence {
  public:
    explicit Sentence(const std::string& description, bool brackets = true);
    explicit Sentence(const std::vector<WordSpec>& words, bool brackets = true);
    ~Sentence();
    Sentence(const Sentence&) = delete;
    Sentence& operator=(const Sentence&) = delete;

    QUE** queue() { return q_; }
    // Record at queue position i (0 is the start bracket), null past the end.
    in_word* at(int i);
    int size() const;
    // Class letters in queue order.
    std::string classes() const;
    // Texts in queue order joined by blanks (a delimiter by its character).
    std::string texts() const;

    // The parser's word array and class string, rebuilt with copysynw.
    int16_t rebuild();
    in_word** words() { return words_; }
    char* class_string() { return classes_; }

  private:
    void build(const std::vector<WordSpec>& words, bool brackets);

    QUE* q_[2];
    in_word* words_[kMaxSentenceWords + 1] = {};
    char classes_[kMaxSentenceWords + 1] = {};
};

}  // namespace fwtest
