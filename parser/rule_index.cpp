// The start positions of rule-table rows, from masks of the word array.
#include "parser/rule_index.h"

#include <algorithm>
#include <bit>

#include "parser/pattern_text.h"
#include "parser/search_mode.h"

namespace {

// Raised whenever the word array may have changed, and for every new view.
uint64_t g_generation = 1;

// The word array as the masks see it.  `generation` is new whenever the
// array may have changed; `class_generation` only when the records or their
// classes did (class tests read nothing else).
struct ArrayView {
    uint64_t seen = 0;  // g_generation when last looked at
    uint64_t generation = 0;
    uint64_t class_generation = 0;
    const CParser* parser = nullptr;
    int16_t word_count = -1;
    int count = 0;  // entries looked at
    int words = 0;  // mask words in use
    EntryMask valid;  // the entries below the count that hold a record
    std::array<EntryMask, 256> by_class{};
    std::array<unsigned char, 256> present{};  // the classes of `valid`
    int present_count = 0;
    std::array<const in_word*, kParserArraySize> record{};
    std::array<unsigned char, kParserArraySize> cls{};
    // For `letter_generation`: the entries by the first letter of the text
    // (folded to lower case) and of the lemma of the word literals test.
    uint64_t letter_generation = 0;
    std::array<EntryMask, 256> by_text_letter{};
    std::array<EntryMask, 256> by_lemma_letter{};
    std::vector<unsigned char> text_letters, lemma_letters;
};

unsigned char fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }

ArrayView g_view;

bool same_classes(const ArrayView& v, const CParser& parser) {
    if (v.parser != &parser || v.word_count != parser.word_count) return false;
    for (int p = 0; p < v.count; ++p) {
        const in_word* w = parser.words[p];
        if (w != v.record[p] || (w != nullptr && w->cat != v.cls[p])) return false;
    }
    return true;
}

const ArrayView& view_of(const CParser& parser) {
    ArrayView& v = g_view;
    if (v.seen == g_generation && v.parser == &parser && v.word_count == parser.word_count)
        return v;
    const bool same = same_classes(v, parser);
    // A generation of its own: masks made before are not taken for it.
    v.generation = ++g_generation;
    v.seen = g_generation;
    if (same) return v;
    v.class_generation = v.generation;
    for (int k = 0; k < v.present_count; ++k) v.by_class[v.present[k]].bits.fill(0);
    v.present_count = 0;
    v.valid.bits.fill(0);
    v.parser = &parser;
    v.word_count = parser.word_count;
    v.count = std::clamp<int>(parser.word_count, 0, kParserArraySize);
    v.words = (v.count + 63) / 64;
    for (int p = 0; p < v.count; ++p) {
        const in_word* w = parser.words[p];
        v.record[p] = w;
        if (w == nullptr) continue;
        v.cls[p] = w->cat;
        const uint64_t bit = uint64_t{1} << (p & 63);
        v.valid.bits[p >> 6] |= bit;
        EntryMask& m = v.by_class[w->cat];
        if (std::find(v.present.begin(), v.present.begin() + v.present_count, w->cat) ==
            v.present.begin() + v.present_count)
            v.present[v.present_count++] = w->cat;
        m.bits[p >> 6] |= bit;
    }
    return v;
}

// The entries whose word may equal a literal beginning with `first`.
EntryMask literal_starts(ArrayView& v, const CParser& parser, unsigned char first,
                         unsigned char first_folded) {
    if (v.letter_generation != v.generation) {
        v.letter_generation = v.generation;
        for (unsigned char c : v.text_letters) v.by_text_letter[c] = EntryMask{};
        for (unsigned char c : v.lemma_letters) v.by_lemma_letter[c] = EntryMask{};
        v.text_letters.clear();
        v.lemma_letters.clear();
        for (int p = 0; p < v.count; ++p) {
            const in_word* t = pattern_text::target_of(parser.words[p]);
            if (t == nullptr) continue;
            const uint64_t bit = uint64_t{1} << (p & 63);
            const unsigned char a = fold(static_cast<unsigned char>(t->text[0]));
            v.text_letters.push_back(a);
            v.by_text_letter[a].bits[p >> 6] |= bit;
            if (t->lemma == nullptr) continue;
            const auto b = static_cast<unsigned char>(t->lemma[0]);
            v.lemma_letters.push_back(b);
            v.by_lemma_letter[b].bits[p >> 6] |= bit;
        }
    }
    EntryMask m;
    for (int i = 0; i < v.words; ++i)
        m.bits[i] = v.by_text_letter[first_folded].bits[i] | v.by_lemma_letter[first].bits[i];
    return m;
}

// Bits [from, to) of the first `words` words.
EntryMask range(int from, int to, int words) {
    EntryMask m;
    for (int i = 0; i < words; ++i) {
        const int lo = std::clamp(from - i * 64, 0, 64);
        const int hi = std::clamp(to - i * 64, 0, 64);
        if (lo >= hi) continue;
        const uint64_t below_hi = hi == 64 ? ~uint64_t{0} : (uint64_t{1} << hi) - 1;
        m.bits[i] = below_hi & ~((uint64_t{1} << lo) - 1);
    }
    return m;
}

// m &= x moved down by j entries (0 <= j < 64); false when m is left empty.
bool and_shifted_down(EntryMask& m, const EntryMask& x, int j, int words) {
    uint64_t any = 0;
    for (int i = 0; i < words; ++i) {
        uint64_t s = x.bits[i] >> j;
        if (j != 0 && i + 1 < words) s |= x.bits[i + 1] << (64 - j);
        m.bits[i] &= s;
        any |= m.bits[i];
    }
    return any != 0;
}

// m moved up by j entries (0 <= j < 64), entries beyond the words dropped.
EntryMask shifted_up(const EntryMask& m, int j, int words) {
    EntryMask r;
    for (int i = 0; i < words; ++i) {
        r.bits[i] = m.bits[i] << j;
        if (j != 0 && i > 0) r.bits[i] |= m.bits[i - 1] >> (64 - j);
    }
    return r;
}

}  // namespace

void WordArrayChanged() { ++g_generation; }

RuleIndex* BeginWalk(const ParseRule* rules) {
    if (fwsearch::plain()) return nullptr;
    static std::unordered_map<const ParseRule*, RuleIndex> indexes;
    WordArrayChanged();
    RuleIndex& index = indexes[rules];
    index.sync(rules);
    return &index;
}

void RuleIndex::sync(const ParseRule* rules) {
    size_t k = 0;
    for (const ParseRule* r = rules; r != nullptr && r->pattern != nullptr; ++r, ++k)
        if (k >= patterns_.size() || patterns_[k] != r->pattern) index_row(k, r->pattern);
    if (k != rows_.size()) {
        patterns_.resize(k);
        compiled_.resize(k, CompiledPattern(nullptr));
        rows_.resize(k);
        listed_ = false;
    }
}

uint32_t RuleIndex::test_of(const CompiledPattern::Element& e) {
    const bool class_only = e.class_only();
    const CompiledPattern::ClassSet classes = e.classes();
    std::string key = class_only ? "C" + classes.to_string() : "T" + e.key();
    const auto [it, added] = test_by_key_.try_emplace(std::move(key), tests_.size());
    if (added) {
        TestInfo info{classes, class_only};
        if (e.kind == CompiledPattern::Element::kLiteral) {
            info.literal = true;
            info.first = static_cast<unsigned char>(e.text[0]);
            info.first_folded = fold(info.first);
        }
        info.element = static_cast<uint32_t>(elements_.size());
        tests_.push_back(info);
        states_.emplace_back();
        elements_.push_back(e);
    }
    return it->second;
}

// The steps of a row: one per one-word element up to the first gap, the
// class tests first; an entry-only end or a gap asks for an entry at its
// place.
void RuleIndex::index_row(size_t k, const char* pattern) {
    if (k >= rows_.size()) {
        patterns_.resize(k + 1);
        compiled_.resize(k + 1, CompiledPattern(nullptr));
        rows_.resize(k + 1);
    }
    patterns_[k] = pattern;
    compiled_[k] = CompiledPattern(pattern);
    listed_ = false;
    Row& r = rows_[k];
    std::vector<Step> class_steps, text_steps;
    const std::vector<CompiledPattern::Element>& elements = compiled_[k].elements();
    r.never = elements.empty();
    r.exact = true;
    int offset = 0;
    for (size_t j = 0; j < elements.size(); ++j) {
        const CompiledPattern::Element& e = elements[j];
        if (e.kind == CompiledPattern::Element::kNoMatch) {
            // Reached only when all before it held, and then no match.
            r.never = true;
            break;
        }
        if (!e.one_word() || offset >= 63) {
            if (e.kind != CompiledPattern::Element::kEntryOnly || j + 1 != elements.size())
                r.exact = false;
            CompiledPattern::Element any;
            any.kind = CompiledPattern::Element::kAnyWord;
            class_steps.push_back({test_of(any), static_cast<uint16_t>(offset)});
            break;
        }
        const Step step{test_of(e), static_cast<uint16_t>(offset)};
        (e.class_only() ? class_steps : text_steps).push_back(step);
        ++offset;
    }
    r.length = static_cast<int16_t>(offset);
    // A pattern that uses no entry matches nowhere.
    if (r.exact && r.length == 0) r.never = true;
    r.first_step = static_cast<uint32_t>(steps_.size());
    steps_.insert(steps_.end(), class_steps.begin(), class_steps.end());
    steps_.insert(steps_.end(), text_steps.begin(), text_steps.end());
    r.step_count = static_cast<uint16_t>(steps_.size() - r.first_step);
}

void RuleIndex::list_rows() {
    row_words_ = (rows_.size() + 63) / 64;
    const size_t per_class = kSlots * row_words_;
    rows_by_class_.assign(256 * per_class, 0);
    rows_always_.assign(per_class, 0);
    candidates_.assign(row_words_, 0);
    cand_generation_ = 0;
    for (size_t k = 0; k < rows_.size(); ++k) {
        const Row& r = rows_[k];
        if (r.never) continue;
        std::vector<const CompiledPattern::ClassSet*> sets;
        for (uint32_t j = 0; j < r.step_count; ++j) {
            const TestInfo& t = tests_[steps_[r.first_step + j].test];
            if (t.class_only && !t.classes.all()) sets.push_back(&t.classes);
        }
        std::sort(sets.begin(), sets.end(),
                  [](const auto* a, const auto* b) { return a->count() < b->count(); });
        const uint64_t bit = uint64_t{1} << (k & 63);
        for (size_t slot = 0; slot < kSlots; ++slot) {
            const size_t at = slot * row_words_ + (k >> 6);
            if (slot >= sets.size()) {
                rows_always_[at] |= bit;
                continue;
            }
            for (size_t c = 0; c < 256; ++c)
                if (sets[slot]->test(c)) rows_by_class_[c * per_class + at] |= bit;
        }
    }
    listed_ = true;
}

size_t RuleIndex::next_row(const CParser& parser, size_t k) {
    if (k >= rows_.size()) return rows_.size();
    if (!listed_) list_rows();
    const ArrayView& v = view_of(parser);
    if (cand_generation_ != v.class_generation) {
        cand_generation_ = v.class_generation;
        const size_t per_class = kSlots * row_words_;
        std::vector<uint64_t> any(rows_always_);
        for (int j = 0; j < v.present_count; ++j) {
            const uint64_t* rows = &rows_by_class_[v.present[j] * per_class];
            for (size_t i = 0; i < per_class; ++i) any[i] |= rows[i];
        }
        for (size_t i = 0; i < row_words_; ++i) {
            uint64_t c = any[i];
            for (size_t slot = 1; slot < kSlots; ++slot) c &= any[slot * row_words_ + i];
            candidates_[i] = c;
        }
    }
    for (size_t i = k >> 6; i < row_words_; ++i) {
        uint64_t bits = candidates_[i];
        if (i == (k >> 6)) bits &= ~uint64_t{0} << (k & 63);
        if (bits != 0) return i * 64 + static_cast<size_t>(std::countr_zero(bits));
    }
    return rows_.size();
}

const EntryMask& RuleIndex::pass_of(CParser& parser, uint32_t t, const EntryMask& starts,
                                    int offset) {
    ArrayView& v = g_view;
    const TestInfo& info = tests_[t];
    TestState& state = states_[t];
    if (info.class_only) {
        if (state.generation != v.class_generation) {
            state.generation = v.class_generation;
            state.pass = EntryMask{};
            for (int k = 0; k < v.present_count; ++k) {
                if (!info.classes[v.present[k]]) continue;
                const EntryMask& m = v.by_class[v.present[k]];
                for (int i = 0; i < v.words; ++i) state.pass.bits[i] |= m.bits[i];
            }
        }
        return state.pass;
    }
    if (state.generation != v.generation) {
        state.generation = v.generation;
        state.pass = EntryMask{};
        state.known = EntryMask{};
    }
    const CompiledPattern::Element& e = elements_[info.element];
    const EntryMask ask = shifted_up(starts, offset, v.words);
    if (info.literal) {
        // A word whose text and lemma begin otherwise differs from the
        // literal: it fails, or passes a negated literal.
        const EntryMask maybe = literal_starts(v, parser, info.first, info.first_folded);
        for (int i = 0; i < v.words; ++i) {
            const uint64_t differ = ask.bits[i] & ~state.known.bits[i] & ~maybe.bits[i];
            state.known.bits[i] |= differ;
            if (e.negated) state.pass.bits[i] |= differ & v.valid.bits[i];
        }
    }
    for (int i = 0; i < v.words; ++i) {
        uint64_t bits = ask.bits[i] & ~state.known.bits[i];
        state.known.bits[i] |= bits;
        for (; bits != 0; bits &= bits - 1) {
            const int p = i * 64 + std::countr_zero(bits);
            const in_word* w = p < v.count ? parser.words[p] : nullptr;
            if (w != nullptr && info.classes[w->cat] && e.holds(parser, w))
                state.pass.bits[i] |= uint64_t{1} << (p & 63);
        }
    }
    return state.pass;
}

int16_t RuleIndex::next_match(CParser& parser, size_t k, const ParseRule& rule, int& s,
                              int bound) {
    if (s >= bound) return 0;
    if (k >= patterns_.size() || patterns_[k] != rule.pattern) index_row(k, rule.pattern);
    const Row& r = rows_[k];
    if (r.never || parser.classes == nullptr) {
        s = bound;
        return 0;
    }
    const ArrayView& v = view_of(parser);
    EntryMask m = range(std::max(s, 0), std::min(bound, v.count), v.words);
    bool any = and_shifted_down(m, v.valid, 0, v.words);
    for (uint32_t j = 0; any && j < r.step_count; ++j) {
        const Step& step = steps_[r.first_step + j];
        any = and_shifted_down(m, pass_of(parser, step.test, m, step.offset), step.offset,
                               v.words);
    }
    for (int i = 0; any && i < v.words; ++i) {
        for (uint64_t bits = m.bits[i]; bits != 0; bits &= bits - 1) {
            const int p = i * 64 + std::countr_zero(bits);
            const int16_t e =
                r.exact ? static_cast<int16_t>(p + r.length - 1)
                        : compiled_[k].match(parser, parser.words, parser.classes,
                                             static_cast<int16_t>(p), parser.word_count);
            if (e != 0) {
                s = p;
                // What the caller does with the match may change the array.
                WordArrayChanged();
                return e;
            }
        }
    }
    s = bound;
    return 0;
}
