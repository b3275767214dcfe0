// Table A code 76 of quiblexw: the word-list rules walked over one word.
#include "rules/quiblex/word_lists.h"

#include <cstring>
#include <string_view>
#include <vector>

#include "parser/parser.h"
#include "parser/row_counter.h"
#include "rules/common/row_index.h"
#include "rules/common/rule_actions.h"
#include "rules/common/word_feature_tests.h"
#include "text/util.h"
#include "words/gram.h"
#include "words/gram_bits.h"
#include "words/in_word.h"

namespace quiblex {

namespace {

unsigned char fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

// The text held in the word's buffer equals `form[0..n)`, only A-Z folded
// to a-z.  The buffer is never read past its end, even without a NUL.
bool text_equals(const in_word& w, const char* form, size_t n) {
    if (n >= sizeof w.text) return false;
    for (size_t k = 0; k < n; ++k) {
        const unsigned char t = static_cast<unsigned char>(w.text[k]);
        if (t == 0 || fold(t) != fold(static_cast<unsigned char>(form[k]))) return false;
    }
    return w.text[n] == '\0';
}

// Index of the '|'-separated alternative of `list` that the word's text
// equals, or -1.
int form_index(const in_word& w, const char* list) {
    if (list == nullptr) return -1;
    int index = 0;
    for (const char* alt = list;; ++index) {
        const char* bar = std::strchr(alt, '|');
        const size_t n = bar != nullptr ? static_cast<size_t>(bar - alt) : std::strlen(alt);
        if (n > 0 && text_equals(w, alt, n)) return index;
        if (bar == nullptr) return -1;
        alt = bar + 1;
    }
}

// The word ends with one of the '|'-separated endings: compared with regard
// to case against the characters that end at the stored length, which is
// held to the text buffer.
bool ends_with_one_of(const in_word& w, const char* list) {
    if (list == nullptr) return false;
    int16_t len = w.len;
    if (len > kWordTextSize - 1) len = kWordTextSize - 1;
    if (len <= 0) return false;
    char ending[kWordTextSize];
    for (const char* alt = list;;) {
        const char* bar = std::strchr(alt, '|');
        size_t n = bar != nullptr ? static_cast<size_t>(bar - alt) : std::strlen(alt);
        if (n < sizeof ending) {
            std::memcpy(ending, alt, n);
            ending[n] = '\0';
            if (isflex(w.text, len, ending) != 0) return true;
        }
        if (bar == nullptr) return false;
        alt = bar + 1;
    }
}

bool is_upper_az(char c) { return c >= 'A' && c <= 'Z'; }
bool is_lower_az(char c) { return c >= 'a' && c <= 'z'; }

uint8_t* field_of(in_word& w, WordListField f) {
    switch (f) {
        case WordListField::kNone:
            return nullptr;
        case WordListField::kCat0:
            return &w.cat0;
        case WordListField::kNumber:
            return &w.number;
        case WordListField::kMCode:
            return &w.m_code;
        case WordListField::kSMeansHas:
            return &gram_bits::flag(w, gram_bits::kFlagSMeansHas);
        case WordListField::kSMeansIs:
            return &gram_bits::flag(w, gram_bits::kFlagSMeansIs);
        case WordListField::kListed189:
            return &gram_bits::flag(w, gram_bits::kFlagListed189);
        case WordListField::kListed190:
            return &gram_bits::flag(w, gram_bits::kFlagListed190);
        case WordListField::kQflag1:
            return &w.qflag_1;
        case WordListField::kQflag2:
            return &w.qflag_2;
        case WordListField::kQflag3:
            return &w.qflag_3;
    }
    return nullptr;
}

int field_value(const in_word& w, WordListField f) {
    const uint8_t* p = field_of(const_cast<in_word&>(w), f);
    return p != nullptr ? *p : -1;
}

bool test_holds(const WordListRule& r, const WordListCond& t, const in_word& w,
                const in_word& next) {
    switch (t.kind) {
        case WordListTest::kCapitalised:
            return is_upper_az(w.text[0]);
        case WordListTest::kFirstLower:
            return is_lower_az(w.text[0]);
        case WordListTest::kFirstNotUpper:
            return !is_upper_az(w.text[0]);
        case WordListTest::kNextIs:
            return form_index(next, t.texts) >= 0;
        case WordListTest::kNextIsNot:
            return form_index(next, t.texts) < 0;
        case WordListTest::kBitSet:
            return gram_bits::has(w, t.bits);
        case WordListTest::kNextBitSet:
            return gram_bits::has(next, t.bits);
        case WordListTest::kFieldIs1:
            return field_value(w, t.field) == 1;
        case WordListTest::kFieldIsNot1:
            return field_value(w, t.field) != 1;
        case WordListTest::kClassIn:
            return w.cat != 0 && t.texts != nullptr && std::strchr(t.texts, w.cat) != nullptr;
        case WordListTest::kProse: {
            const WordListPredicate p = word_list_predicate(r.no);
            return p != nullptr && p(w, next);
        }
    }
    return false;
}

void apply_change(const WordListChange& c, in_word& w) {
    switch (c.kind) {
        case WordListEffect::kClear:
            gram_bits::clear(w, c.bits);
            break;
        case WordListEffect::kSet:
            gram_bits::set(w, c.bits);
            break;
        case WordListEffect::kField:
            gram_bits::set_field(w, gram_bits::as_field(c.bits), c.value);
            break;
        case WordListEffect::kClass:
            w.cat = static_cast<uint8_t>(c.value);
            break;
        case WordListEffect::kByte:
            if (uint8_t* p = field_of(w, c.field)) *p = static_cast<uint8_t>(c.value);
            break;
    }
}

// ---- the rules whose condition is kept as prose ----

// "arms" before a word that marks an arms race.
bool arms_before_race(const in_word&, const in_word& next) {
    return rulea::marks_arms_race(next) || form_index(next, "race") >= 0;
}

// An adjective that names a proper name or a title.
bool adjective_as_name(const in_word& w, const in_word&) { return rulea::names_name_or_person(w); }

struct PredicateEntry {
    int rule_no;
    WordListPredicate predicate;
};

constexpr PredicateEntry kPredicates[] = {
    {403, arms_before_race},
    {442, adjective_as_name},
};

}  // namespace

WordListPredicate word_list_predicate(int rule_no) {
    for (const PredicateEntry& e : kPredicates)
        if (e.rule_no == rule_no) return e.predicate;
    return nullptr;
}

bool word_list_rule_holds(const WordListRule& r, const in_word& w, const in_word& next) {
    const int form = form_index(w, r.forms);
    const bool text_listed = r.forms != nullptr || r.endings != nullptr;
    if (text_listed && form < 0 && !ends_with_one_of(w, r.endings)) return false;
    switch (r.cls) {
        case WordListClass::kAny:
            break;
        case WordListClass::kIs:
            if (w.cat != r.cls_letter) return false;
            break;
        case WordListClass::kIsNot:
            if (w.cat == r.cls_letter) return false;
            break;
        case WordListClass::kFirstFormOnly:
            if (form == 0 && w.cat != r.cls_letter) return false;
            break;
    }
    const int n = r.ntests < kWordListMaxTests ? r.ntests : kWordListMaxTests;
    for (int k = 0; k < n; ++k)
        if (!test_holds(r, r.tests[k], w, next)) return false;
    return true;
}

namespace {

// The rules by the forms and endings they list; rules without either are
// always tried.
const RowIndex& word_list_index() {
    static const RowIndex index = [] {
        RowIndex x;
        for (int i = 0; i < kWordListRuleCount; ++i) {
            const WordListRule& r = word_list_rules[i];
            if (r.forms == nullptr && r.endings == nullptr) {
                x.add_always(i);
                continue;
            }
            RowIndex::each_piece(r.forms, [&](std::string_view f) {
                if (!f.empty() && f.size() < kWordTextSize) x.add_text(f, i);
            });
            RowIndex::each_piece(r.endings, [&](std::string_view e) {
                if (e.size() < kWordTextSize) x.add_ending(e, i);
            });
        }
        return x;
    }();
    return index;
}

}  // namespace

int apply_word_lists(in_word& w, const in_word* next) {
    static const in_word no_word{};
    const in_word& nx = next != nullptr ? *next : no_word;
    static std::vector<int> rows;  // reused from word to word
    // No rule changes the text or the length its tests read.
    word_list_index().rows_for_word(w, kWordListRuleCount, rows);
    int applied = 0;
    for (const int i : rows) {
        const WordListRule& r = word_list_rules[i];
        if (!word_list_rule_holds(r, w, nx)) continue;
        rowcount::acted(word_list_rules, i);
        const int n = r.neffects < kWordListMaxEffects ? r.neffects : kWordListMaxEffects;
        for (int k = 0; k < n; ++k) apply_change(r.effects[k], w);
        ++applied;
    }
    return applied;
}

// The word lists (word_lists_table.cpp) on one word.  The pattern matches one word, so the match's
// first word is its last. A rule writes the word's grammar bits (w20 among them), its class or a
// one-byte field: of what a match reads, only what the watch sees.  Then the word array is rebuilt
// and the walk goes on at the next start position.
WalkStep table_a_76(CParser& p, const RuleMatch& m) {
    in_word* w = p.WordAt(m.start);
    const ruleact::WordWatch watch(w);
    if (w != nullptr) apply_word_lists(*w, w->next_word());
    return ruleact::rebuilt_if(p, watch, WalkStep::NextStart());
}

}  // namespace quiblex
