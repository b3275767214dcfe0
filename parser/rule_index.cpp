// The start positions of rule-table rows, from masks of the word array.
#include "parser/rule_index.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "dict/search_mode.h"
#include "parser/pattern_text.h"

namespace {

// The entries of the array by a class byte: the record's class, or the
// byte of the class string.  Classes are noted for every entry, entries
// only below kMaskEntries.
struct ClassPicture {
    std::array<EntryMask, 256> by_class{};
    ClassWords present{};  // the classes of some entry

    // Calls f(c) for the classes of some entry.
    template <class F>
    void for_present(F f) const {
        for (int j = 0; j < 4; ++j)
            for (uint64_t bits = present[j]; bits != 0; bits &= bits - 1)
                f(static_cast<unsigned char>(j * 64 + std::countr_zero(bits)));
    }
    void clear() {
        for_present([&](unsigned char c) { by_class[c] = 0; });
        present = ClassWords{};
    }
    void add(unsigned char c, int p) {
        present[c >> 6] |= uint64_t{1} << (c & 63);
        if (p < kMaskEntries) by_class[c] |= EntryMask{1} << p;
    }
    // The entries whose class is in `set`.
    EntryMask entries_of(const ClassWords& set) const {
        EntryMask out = 0;
        for (int j = 0; j < 4; ++j)
            for (uint64_t hit = set[j] & present[j]; hit != 0; hit &= hit - 1)
                out |= by_class[j * 64 + std::countr_zero(hit)];
        return out;
    }
};

// The word array as the masks see it.  `generation` is new whenever the
// array may have changed; `class_generation` only when the records, their
// classes or the class string did (class tests read nothing else).
struct ArrayView {
    uint64_t seen = 0;  // walk_index::generation when last looked at
    uint64_t generation = 0;
    uint64_t class_generation = 0;
    const CParser* parser = nullptr;
    int16_t word_count = -1;
    int count = 0;      // entries looked at
    bool wide = false;  // more than kMaskEntries: no masks
    // The entries a gap may use: below the count, inside the array and
    // inside the class string.
    int string_limit = 0;
    bool string_null = true;   // no class string
    bool all_records = false;  // every entry below the count holds a record
    EntryMask valid = 0;       // the entries below the count that hold a record
    ClassPicture records;      // by the record's class
    ClassPicture string;       // by the class string, below string_limit
    std::array<const in_word*, kParserArraySize> record{};
    std::array<unsigned char, kParserArraySize> cls{};
    std::array<unsigned char, kParserArraySize> string_cls{};
    // For `letter_generation`: the entries by the first letter of the text
    // (folded to lower case) and of the lemma of the word literals test.
    uint64_t letter_generation = 0;
    // The generation whose words' letters were last noted anew, and the
    // letters then noted, each once: the texts' first letters (folded),
    // and the lemmas' first letters plus 256.
    uint64_t letters_made = 0;
    int letters_noted = 0;
    std::array<uint16_t, 2 * kMaskEntries> letters{};
    std::array<EntryMask, 256> by_text_letter{};
    std::array<EntryMask, 256> by_lemma_letter{};
    // The letters noted, by entry below letter_count (0 where none), and
    // what they were read from: the word literals test and its lemma.
    int letter_count = 0;
    std::array<unsigned char, kMaskEntries> text_letter{}, lemma_letter{};
    std::array<unsigned char, kMaskEntries> text_first{};  // as written
    std::array<const in_word*, kMaskEntries> letter_target{};
    std::array<const char*, kMaskEntries> letter_lemma{};
};

ArrayView g_view;

int string_limit_of(const CParser& parser, int count) {
    return parser.classes != nullptr ? pattern_text::entry_limit(parser.classes, count) : 0;
}

// Whether bytes [0, n) of a class string (kClassStringSize bytes) and of the
// view's copy (kParserArraySize bytes) are the same, n < kParserArraySize.
inline bool same_bytes(const char* a, const unsigned char* b, int n) {
    static_assert(kClassStringSize >= kParserArraySize);
    // Eight at a time while eight are inside both.
    int k = 0;
    for (; k + 8 <= n; k += 8) {
        uint64_t x, y;
        std::memcpy(&x, a + k, 8);
        std::memcpy(&y, b + k, 8);
        if (x != y) return false;
    }
    for (; k < n; ++k)
        if (static_cast<unsigned char>(a[k]) != b[k]) return false;
    return true;
}

bool same_classes(const ArrayView& v, const CParser& parser) {
    if (v.parser != &parser || v.word_count != parser.word_count) return false;
    // An array with gaps is not compared: its view is made anew.
    if (!v.all_records) return false;
    const in_word* const* words = parser.words;
    for (int p = 0; p < v.count; ++p) {
        const in_word* w = v.record[p];
        if (words[p] != w || w->cat != v.cls[p]) return false;
    }
    if (parser.classes == nullptr) return v.string_limit == 0 && v.string_null;
    if (v.string_null) return false;
    // The same bytes up to the view's limit (none of them zero), and the
    // limit where it was: at the count or the array's end, or at the zero.
    if (!same_bytes(parser.classes, v.string_cls.data(), v.string_limit)) return false;
    return v.string_limit == std::min(v.count, kParserArraySize - 1) ||
           parser.classes[v.string_limit] == '\0';
}

// The view made anew with other classes (view_anew).
[[gnu::noinline]] const ArrayView& view_rebuilt(const CParser& parser) {
    ArrayView& v = g_view;
    v.class_generation = v.generation;
    v.records.clear();
    v.string.clear();
    v.valid = 0;
    v.parser = &parser;
    v.word_count = parser.word_count;
    v.count = std::clamp<int>(parser.word_count, 0, kParserArraySize);
    v.wide = v.count > kMaskEntries;
    v.string_limit = string_limit_of(parser, v.count);
    v.string_null = parser.classes == nullptr;
    v.all_records = true;
    for (int p = 0; p < v.count; ++p) {
        const in_word* w = parser.words[p];
        v.record[p] = w;
        if (w == nullptr) {
            v.all_records = false;
            continue;
        }
        v.cls[p] = w->cat;
        if (p < kMaskEntries) v.valid |= EntryMask{1} << p;
        v.records.add(w->cat, p);
        if (p < v.string_limit) v.string.add(static_cast<unsigned char>(parser.classes[p]), p);
    }
    if (v.string_limit > 0)
        std::memcpy(v.string_cls.data(), parser.classes, static_cast<size_t>(v.string_limit));
    return v;
}

// The view made anew (view_of when the array may have changed).
[[gnu::noinline]] const ArrayView& view_anew(const CParser& parser) {
    ArrayView& v = g_view;
    const bool same = same_classes(v, parser);
    // A generation of its own: masks made before are not taken for it.
    v.generation = ++walk_index::generation;
    v.seen = walk_index::generation;
    return same ? v : view_rebuilt(parser);
}

// The view of the parser's array: asked for before every row and match, so
// the common case (nothing changed since) stays small.
inline const ArrayView& view_of(const CParser& parser) {
    const ArrayView& v = g_view;
    if (v.seen == walk_index::generation && v.parser == &parser &&
        v.word_count == parser.word_count) [[likely]]
        return v;
    return view_anew(parser);
}

// Whether the letters noted are those of the parser's words: read from the
// same words, texts and lemmas, beginning alike.
bool same_letters(const ArrayView& v, const CParser& parser) {
    if (v.letter_count != v.count) return false;
    for (int p = 0; p < v.count; ++p) {
        const in_word* t = pattern_text::target_of(parser.words[p]);
        if (t != v.letter_target[p]) return false;
        if (t == nullptr) continue;
        if (static_cast<unsigned char>(t->text[0]) != v.text_first[p] ||
            t->lemma != v.letter_lemma[p] ||
            (t->lemma != nullptr && static_cast<unsigned char>(t->lemma[0]) != v.lemma_letter[p]))
            return false;
    }
    return true;
}

// Notes the first letters of the words' texts and lemmas for the view's
// generation (those noted before, when they are still the words' own).
[[gnu::noinline]] void note_letters(ArrayView& v, const CParser& parser) {
    v.letter_generation = v.generation;
    if (same_letters(v, parser)) return;
    v.letters_made = v.generation;
    for (int p = 0; p < v.letter_count; ++p) {
        v.by_text_letter[v.text_letter[p]] = 0;
        v.by_lemma_letter[v.lemma_letter[p]] = 0;
    }
    v.letter_count = v.count;
    for (int p = 0; p < v.count; ++p) {
        const in_word* t = pattern_text::target_of(parser.words[p]);
        unsigned char first = 0, a = 0, b = 0;
        const char* lemma = nullptr;
        if (t != nullptr) {
            const EntryMask bit = EntryMask{1} << p;
            first = static_cast<unsigned char>(t->text[0]);
            a = pattern_text::fold(first);
            v.by_text_letter[a] |= bit;
            lemma = t->lemma;
            if (lemma != nullptr) {
                b = static_cast<unsigned char>(lemma[0]);
                v.by_lemma_letter[b] |= bit;
            }
        }
        v.letter_target[p] = t;
        v.letter_lemma[p] = lemma;
        v.text_first[p] = first;
        v.text_letter[p] = a;
        v.lemma_letter[p] = b;
    }
    // Each letter once.
    std::array<uint64_t, 8> seen{};
    int n = 0;
    const auto add = [&](int letter, EntryMask entries) {
        if (entries == 0 || (seen[letter >> 6] >> (letter & 63) & 1) != 0) return;
        seen[letter >> 6] |= uint64_t{1} << (letter & 63);
        v.letters[n++] = static_cast<uint16_t>(letter);
    };
    for (int p = 0; p < v.count; ++p) add(v.text_letter[p], v.by_text_letter[v.text_letter[p]]);
    for (int p = 0; p < v.count; ++p)
        add(256 + v.lemma_letter[p], v.by_lemma_letter[v.lemma_letter[p]]);
    v.letters_noted = n;
}

// The entries whose word may equal a literal beginning with `first`.
inline EntryMask literal_starts(ArrayView& v, const CParser& parser, unsigned char first,
                                unsigned char first_folded) {
    if (v.letter_generation != v.generation) [[unlikely]]
        note_letters(v, parser);
    return v.by_text_letter[first_folded] | v.by_lemma_letter[first];
}

// Entries [from, to) of a mask, 0 <= from, to <= kMaskEntries.
EntryMask range(int from, int to) {
    if (from >= to) return 0;
    const EntryMask below_to = to == kMaskEntries ? ~EntryMask{0} : (EntryMask{1} << to) - 1;
    return below_to & ~((EntryMask{1} << from) - 1);
}

}  // namespace

namespace {

RuleIndex& index_of(const ParseRule* rules) {
    // Kept to the end of the run, and not taken down at exit.
    static auto& indexes = *new std::unordered_map<const ParseRule*, RuleIndex>;
    return indexes[rules];
}

}  // namespace

RuleIndex* BeginWalk(const ParseRule* rules) { return BeginWalk(RuleTable{rules, {}}); }

RuleIndex* BeginWalk(const RuleTable& table) {
    if (fwsearch::plain()) return nullptr;
    WordArrayChanged();
    RuleIndex& index = index_of(table.rules);
    if (table.fixed && index.fixed_ && index.fixed_actions_ == table.actions.data() &&
        index.fixed_action_count_ == table.actions.size())
        return &index;
    index.sync(table.rules);
    index.actions_checked_ = false;
    index.fixed_ = table.fixed;
    index.fixed_actions_ = table.actions.data();
    index.fixed_action_count_ = table.actions.size();
    return &index;
}

void RuleIndex::sync(const ParseRule* rules) {
    if (rules == nullptr) return;
    // The common case: the rows indexed, in place.  Every row passed holds
    // the pattern indexed for it (never null), so the next row is still
    // inside the table.
    const size_t n = patterns_.size();
    const char* const* known = patterns_.data();
    size_t k = 0;
    while (k + 4 <= n && rules[k].pattern == known[k] && rules[k + 1].pattern == known[k + 1] &&
           rules[k + 2].pattern == known[k + 2] && rules[k + 3].pattern == known[k + 3])
        k += 4;
    while (k < n && rules[k].pattern == known[k]) ++k;
    if (k == n && rules[k].pattern == nullptr) return;
    for (const ParseRule* r = rules + k; r->pattern != nullptr; ++r, ++k)
        if (k >= patterns_.size() || patterns_[k] != r->pattern) index_row(k, r->pattern);
    if (k != row_at_.size()) {
        patterns_.resize(k);
        compiled_.resize(k, CompiledPattern(nullptr));
        row_at_.resize(k);
        listed_ = false;
    }
}

void RuleIndex::read_actions(std::span<const CodedActionEntry> actions) {
    actions_checked_ = true;
    const bool same = std::equal(actions.begin(), actions.end(), actions_.begin(), actions_.end(),
                                 [](const CodedActionEntry& a, const CodedActionEntry& b) {
                                     return a.code == b.code && a.action == b.action;
                                 });
    if (same) return;
    actions_.assign(actions.begin(), actions.end());
    action_by_code_.fill(nullptr);
    // The first entry of a code counts.
    for (auto e = actions.rbegin(); e != actions.rend(); ++e) action_by_code_[e->code] = e->action;
}

uint32_t RuleIndex::test_of(const CompiledPattern::Element& e, bool on_string,
                            const CompiledPattern::ClassSet& string_classes) {
    const bool class_only = on_string || e.class_only();
    const CompiledPattern::ClassSet classes = on_string ? string_classes : e.classes();
    const ClassWords words = CompiledPattern::Element::words_of(classes);
    const auto id = static_cast<uint32_t>(tests_.size());
    const auto [it, added] = class_only ? class_test_by_key_.try_emplace({on_string, words}, id)
                                        : std::pair{class_test_by_key_.end(), false};
    if (class_only && !added) return it->second;
    if (!class_only) {
        const auto [text, text_added] = text_test_by_key_.try_emplace(e.key(), id);
        if (!text_added) return text->second;
    }
    TestInfo info{classes, words, classes.count(), class_only, on_string};
    if (!on_string && e.kind == CompiledPattern::Element::kLiteral) {
        info.literal = true;
        info.first = e.first;
        info.first_folded = e.first_folded;
    }
    info.element = static_cast<uint32_t>(elements_.size());
    tests_.push_back(info);
    states_.emplace_back();
    known_.push_back(0);
    elements_.push_back(e);
    return id;
}

RuleIndex::Step RuleIndex::step_of(uint32_t test, int offset) const {
    const TestInfo& info = tests_[test];
    Step step;
    step.test = test;
    step.offset = static_cast<uint8_t>(offset);
    step.kind = !info.class_only ? Step::kText
                : info.on_string ? Step::kStringClass
                                 : Step::kRecordClass;
    if (info.class_only && info.classes.count() <= step.bytes.size() && info.classes.any()) {
        step.few = info.classes.count() <= 4 ? 4 : 8;
        size_t n = 0;
        for (size_t j = 0; j < info.words.size(); ++j)
            for (uint64_t bits = info.words[j]; bits != 0; bits &= bits - 1)
                step.bytes[n++] = static_cast<unsigned char>(
                    j * 64 + static_cast<size_t>(std::countr_zero(bits)));
        for (; n < step.few; ++n) step.bytes[n] = step.bytes[0];
    }
    if (info.literal && !elements_[info.element].negated) {
        step.literal = true;
        step.bytes[0] = info.first;
        step.bytes[1] = info.first_folded;
    }
    return step;
}

// The class-string bytes the first entry of gap `e` may have, for the gaps
// whose matches say something about it; false for the others.  The gap's
// first entry is its successor's first (the gap is empty) or a gap entry.
bool RuleIndex::gap_start(const CompiledPattern::Element& e, CompiledPattern::ClassSet& out) {
    using Element = CompiledPattern::Element;
    if (e.kind != Element::kGap || e.any_gap || !e.has_letters) return false;
    if (e.succ == Element::kSuccSet) {
        // The successor is the first entry of a set class after the gap's
        // start: a negated gap is never empty and holds none of its letters.
        const CompiledPattern::ClassSet s = e.letters | e.succ_letters;
        out = e.negated ? ~s : s;
    } else if (e.succ == Element::kSuccRun && !e.succ_text.empty()) {
        if (e.negated) {
            out = ~e.letters;
        } else {
            out = e.letters;
            out.set(static_cast<unsigned char>(e.succ_text[0]));
        }
    } else {
        return false;
    }
    out.reset(0);
    return true;
}

// The steps of a row: one per one-word element up to the first gap, the
// class tests first; an entry-only end or a gap asks for an entry at its
// place.
void RuleIndex::index_row(size_t k, const char* pattern) {
    if (k >= row_at_.size()) {
        patterns_.resize(k + 1);
        compiled_.resize(k + 1, CompiledPattern(nullptr));
        row_at_.resize(k + 1);
    }
    patterns_[k] = pattern;
    compiled_[k] = CompiledPattern(pattern);
    listed_ = false;
    Row r;
    std::vector<Step>& class_steps = class_steps_;
    std::vector<Step>& text_steps = text_steps_;
    class_steps.clear();
    text_steps.clear();
    const std::vector<CompiledPattern::Element>& elements = compiled_[k].elements();
    r.never = elements.empty();
    r.exact = true;
    r.later = Row::kNothingLater;
    std::vector<Step>& later_steps = later_steps_;
    later_steps.clear();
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
            class_steps.push_back(step_of(test_of(any), offset));
            CompiledPattern::ClassSet first;
            if (offset < 63 && gap_start(e, first))
                class_steps.push_back(step_of(test_of(e, true, first), offset));
            if (offset < 63 && e.kind == CompiledPattern::Element::kGap)
                index_later(r, elements, j, offset);
            break;
        }
        const Step step = step_of(test_of(e), offset);
        (step.kind != Step::kText ? class_steps : text_steps).push_back(step);
        ++offset;
    }
    r.length = static_cast<int16_t>(offset);
    // A pattern that uses no entry matches nowhere.
    if (r.exact && r.length == 0) r.never = true;
    // The class tests that pass fewest classes first: a row that cannot
    // match is told so soonest.
    for (size_t j = 1; j < class_steps.size(); ++j)
        for (size_t i = j; i > 0 && tests_[class_steps[i].test].class_count <
                                        tests_[class_steps[i - 1].test].class_count;
             --i)
            std::swap(class_steps[i], class_steps[i - 1]);
    r.class_steps = static_cast<uint16_t>(class_steps.size());
    r.step_count = static_cast<uint16_t>(class_steps.size() + text_steps.size());
    r.later_steps = static_cast<uint16_t>(later_steps.size());
    // A row that fits in a cache line begins in one that holds it.
    const size_t cells = 1 + r.step_count + r.later_steps;
    const size_t used = cells_.size() % 4;
    if (cells <= 4 && used + cells > 4) cells_.resize(cells_.size() + 4 - used);
    row_at_[k] = static_cast<uint32_t>(cells_.size());
    cells_.emplace_back(r);
    for (const std::vector<Step>* part : {&class_steps, &text_steps, &later_steps})
        for (const Step& step : *part) cells_.emplace_back(step);
    if (class_row_ == k) class_row_ = SIZE_MAX;
}

// What the gap elements[g], at `offset` from the start, must find after it
// (Row::later) and the steps that test it, into later_steps_.
void RuleIndex::index_later(Row& r, const std::vector<CompiledPattern::Element>& elements, size_t g,
                            int offset) {
    using Element = CompiledPattern::Element;
    const Element& gap = elements[g];
    int used = 1;  // entries the successor takes
    const auto add_bytes = [&](CompiledPattern::ClassSet bytes, int at) {
        bytes.reset(0);
        Element any;
        any.kind = Element::kAnyWord;
        later_steps_.push_back(step_of(test_of(any, true, bytes), at));
    };
    if (gap.succ == Element::kSuccLiteral) {
        r.later = Row::kLaterLiteral;
        r.first = gap.first;
        r.first_folded = gap.first_folded;
    } else if (gap.succ == Element::kSuccSet) {
        r.later = Row::kLaterByte;
        add_bytes(gap.succ_letters, 0);
    } else if (gap.succ == Element::kSuccRun && !gap.succ_text.empty() &&
               gap.succ_text.size() < 63) {
        r.later = Row::kLaterByte;
        used = static_cast<int>(gap.succ_text.size());
        for (int b = 0; b < used; ++b) {
            CompiledPattern::ClassSet byte;
            byte.set(static_cast<unsigned char>(gap.succ_text[static_cast<size_t>(b)]));
            add_bytes(byte, b);
        }
    } else {
        return;
    }
    // The words after the successor, as far as class tests take them.
    for (size_t j = g + 1; j < elements.size() && used < 63 && offset + used < 63; ++j, ++used) {
        const Element& e = elements[j];
        if (!e.one_word() || !e.class_only()) break;
        later_steps_.push_back(step_of(test_of(e), used));
    }
}

namespace {

// Calls f(c) for the classes of a set, in order (never the zero byte).
template <class F>
void for_members(const ClassWords& set, F f) {
    for (size_t j = 0; j < set.size(); ++j)
        for (uint64_t bits = j == 0 ? set[0] & ~uint64_t{1} : set[j]; bits != 0; bits &= bits - 1)
            f(static_cast<unsigned char>(j * 64 + static_cast<size_t>(std::countr_zero(bits))));
}

size_t member_count(const ClassWords& set) {
    return static_cast<size_t>(std::popcount(set[0] & ~uint64_t{1}) + std::popcount(set[1]) +
                               std::popcount(set[2]) + std::popcount(set[3]));
}

}  // namespace

void RuleIndex::list_rows() {
    row_words_ = (row_count() + 63) / 64;
    const size_t per_class = kSlots * row_words_;
    rows_by_class_.assign(256 * per_class, 0);
    rows_always_.assign(per_class, 0);
    candidates_.assign(row_words_, 0);
    any_.assign(per_class + row_words_, 0);
    rows_by_later_byte_.assign(256 * row_words_, 0);
    rows_without_later_byte_.assign(row_words_, 0);
    paired_.assign(pair_lists_.size() * row_words_, 0);
    for (PairList& list : pair_lists_) list.clear(row_words_);
    cand_generation_ = 0;
    letter_number_.fill(0);
    letter_numbers_ = 1;
    rows_by_letter_.assign(kLetterSlots * row_words_, 0);
    rows_unlettered_.assign(kLetterSlots * row_words_, 0);
    letter_candidates_.assign(row_words_, 0);
    letter_scratch_.assign(row_words_, 0);
    letters_listed_ = UINT64_MAX;
    struct Set {
        const ClassWords* classes;
        size_t size;
        uint16_t offset;
        bool on_string;
    };
    std::vector<Set> sets;
    for (size_t k = 0; k < row_count(); ++k) {
        const Cell* cell = row_cells(k);
        const Row& r = cell->row;
        if (r.never) continue;
        const uint64_t bit = uint64_t{1} << (k & 63);
        list_letters(k, cell);
        // The first later step tests the first byte the gap looks for.
        const Step* later = r.later == Row::kLaterByte && r.later_steps > 0
                                ? &cell[1 + r.step_count].step
                                : nullptr;
        if (later != nullptr && later->kind == Step::kStringClass)
            for_members(tests_[later->test].words, [&](unsigned char c) {
                rows_by_later_byte_[c * row_words_ + (k >> 6)] |= bit;
            });
        else
            rows_without_later_byte_[k >> 6] |= bit;
        sets.clear();
        for (uint32_t j = 0; j < r.step_count; ++j) {
            const Step& step = cell[1 + j].step;
            const TestInfo& t = tests_[step.test];
            if (!t.class_only || t.classes.all()) continue;
            sets.push_back({&t.words, member_count(t.words), step.offset, t.on_string});
        }
        std::stable_sort(sets.begin(), sets.end(),
                         [](const Set& a, const Set& b) { return a.offset < b.offset; });
        for (size_t l = 0; l < pair_lists_.size(); ++l) {
            PairList& list = pair_lists_[l];
            bool paired = false;
            for (size_t j = 1; j < sets.size() && !paired; ++j) {
                const Set& b = sets[j];
                if (b.on_string != list.on_string) continue;
                for (size_t i = 0; i < j && !paired; ++i) {
                    const Set& a = sets[i];
                    if (a.on_string || a.offset + 1 != b.offset || a.size * b.size > kMaxPairs)
                        continue;
                    for_members(*a.classes, [&](unsigned char c) { list.add(false, c, k); });
                    for_members(*b.classes, [&](unsigned char c) { list.add(true, c, k); });
                    paired = true;
                }
            }
            if (!paired) list.unpaired[k >> 6] |= bit;
        }
        std::erase_if(sets, [](const Set& s) { return s.on_string; });
        std::stable_sort(sets.begin(), sets.end(),
                         [](const Set& a, const Set& b) { return a.size < b.size; });
        for (size_t slot = 0; slot < kSlots; ++slot) {
            const size_t at = slot * row_words_ + (k >> 6);
            if (slot >= sets.size()) {
                rows_always_[at] |= bit;
                continue;
            }
            for_members(*sets[slot].classes,
                        [&](unsigned char c) { rows_by_class_[c * per_class + at] |= bit; });
        }
    }
    listed_ = true;
}

void RuleIndex::list_letters(size_t k, const Cell* cell) {
    const Row& r = cell->row;
    // The first letters (as written, folded) of the literals the row's
    // words must equal, without repeats.
    std::array<std::pair<unsigned char, unsigned char>, kLetterSlots> letters;
    size_t n = 0;
    const auto add = [&](unsigned char first, unsigned char folded) {
        if (n == kLetterSlots || std::find(letters.begin(), letters.begin() + n,
                                           std::pair{first, folded}) != letters.begin() + n)
            return;
        letters[n++] = {first, folded};
    };
    for (uint32_t j = r.class_steps; j < r.step_count; ++j)
        if (const Step& step = cell[1 + j].step; step.literal)
            add(step.first(), step.first_folded());
    if (r.later == Row::kLaterLiteral) add(r.first, r.first_folded);
    const size_t word = k >> 6;
    const uint64_t bit = uint64_t{1} << (k & 63);
    for (size_t slot = 0; slot < kLetterSlots; ++slot) {
        if (slot >= n) {
            rows_unlettered_[slot * row_words_ + word] |= bit;
            continue;
        }
        for (const int letter : {int{letters[slot].second}, 256 + letters[slot].first}) {
            uint16_t& number = letter_number_[static_cast<size_t>(letter)];
            if (number == 0) {
                number = static_cast<uint16_t>(letter_numbers_++);
                rows_by_letter_.resize(letter_numbers_ * kLetterSlots * row_words_);
            }
            rows_by_letter_[(number * kLetterSlots + slot) * row_words_ + word] |= bit;
        }
    }
}

void RuleIndex::list_letter_candidates() {
    const ArrayView& v = g_view;
    letters_listed_ = v.letters_made;
    uint64_t* out = letter_candidates_.data();
    uint64_t* some = letter_scratch_.data();
    for (size_t slot = 0; slot < kLetterSlots; ++slot) {
        const uint64_t* unlettered = &rows_unlettered_[slot * row_words_];
        std::copy(unlettered, unlettered + row_words_, some);
        for (int j = 0; j < v.letters_noted; ++j) {
            const size_t number = letter_number_[v.letters[j]];
            if (number == 0) continue;
            const uint64_t* rows = &rows_by_letter_[(number * kLetterSlots + slot) * row_words_];
            for (size_t i = 0; i < row_words_; ++i) some[i] |= rows[i];
        }
        for (size_t i = 0; i < row_words_; ++i) out[i] = slot == 0 ? some[i] : out[i] & some[i];
    }
}

inline EntryMask RuleIndex::later_starts(CParser& parser, const Cell* cell, EntryMask starts) {
    const Row& r = cell->row;
    EntryMask at = r.later == Row::kLaterLiteral
                       ? literal_starts(g_view, parser, r.first, r.first_folded)
                       : ~EntryMask{0};
    const Cell* step = cell + 1 + r.step_count;
    for (const Cell* end = step + r.later_steps; at != 0 && step != end; ++step)
        at &= class_pass_of(step->step) >> step->step.offset;
    // A start at or before the last such entry, less the words before the
    // gap.
    const int last = at != 0 ? kMaskEntries - 1 - std::countl_zero(at) - r.length : -1;
    return last < 0 ? 0 : starts & range(0, last + 1);
}

size_t RuleIndex::next_row(CParser& parser, size_t k) {
    const size_t rows = row_count();
    if (k >= rows) return rows;
    if (!listed_) list_rows();
    const ArrayView& v = view_of(parser);
    if (cand_generation_ != v.class_generation) [[unlikely]]
        list_candidates();
    const uint64_t* words = candidates_.data();
    // Without the rows one of whose literals no word begins as, once the
    // words' letters are noted: at the first row with a literal.
    const uint64_t* lettered = words;
    bool letters_known = v.wide;
    if (!v.wide && v.letter_generation == v.generation && letters_listed_ == v.letters_made) {
        lettered = letter_candidates_.data();
        letters_known = true;
    }
    size_t i = k >> 6;
    uint64_t bits = words[i] & lettered[i] & ~uint64_t{0} << (k & 63);
    for (;;) {
        while (bits == 0) {
            if (++i == row_words_) return rows;
            bits = words[i] & lettered[i];
        }
        const size_t row = i * 64 + static_cast<size_t>(std::countr_zero(bits));
        if (v.wide) return row;
        if (!letters_known && (rows_unlettered_[i] & (bits & -bits)) == 0) {
            if (v.letter_generation != v.generation) note_letters(g_view, parser);
            if (letters_listed_ != v.letters_made) list_letter_candidates();
            lettered = letter_candidates_.data();
            letters_known = true;
            bits &= lettered[i];
            continue;
        }
        // The row's tests, at every entry: the class tests, then the others.
        const Cell* cell = row_cells(row);
        // The next candidate's cells are read while this one is tried.
        if (const uint64_t rest = bits & (bits - 1); rest != 0)
            __builtin_prefetch(row_cells(i * 64 + static_cast<size_t>(std::countr_zero(rest))));
        const Row& r = cell->row;
        EntryMask m = v.valid;
        const Cell* step = cell + 1;
        for (const Cell* end = step + r.class_steps; m != 0 && step != end; ++step)
            m &= class_pass_of(step->step) >> step->step.offset;
        if (m != 0) {
            const EntryMask class_starts = m;
            for (const Cell* end = cell + 1 + r.step_count; m != 0 && step != end; ++step)
                m = text_starts(parser, step->step, m);
            if (m != 0 && r.later != Row::kNothingLater) m = later_starts(parser, cell, m);
            if (m != 0) {
                class_row_ = row;
                class_generation_ = v.class_generation;
                class_starts_ = class_starts;
                row_generation_ = v.generation;
                row_starts_ = m;
                return row;
            }
        }
        bits &= bits - 1;
    }
}

void RuleIndex::list_candidates() {
    const ArrayView& v = g_view;
    cand_generation_ = v.class_generation;
    const size_t per_class = kSlots * row_words_;
    uint64_t* any = any_.data();
    std::copy(rows_always_.begin(), rows_always_.end(), any);
    v.records.for_present([&](unsigned char c) {
        const uint64_t* rows = &rows_by_class_[c * per_class];
        for (size_t i = 0; i < per_class; ++i) any[i] |= rows[i];
    });
    uint64_t* by_later_byte = any + per_class;
    std::copy(rows_without_later_byte_.begin(), rows_without_later_byte_.end(), by_later_byte);
    v.string.for_present([&](unsigned char c) {
        const uint64_t* rows = &rows_by_later_byte_[c * row_words_];
        for (size_t i = 0; i < row_words_; ++i) by_later_byte[i] |= rows[i];
    });
    const PairList& words = pair_lists_[0];
    const PairList& string = pair_lists_[1];
    uint64_t* by_words = paired_.data();
    uint64_t* by_string = by_words + row_words_;
    std::copy(words.unpaired.begin(), words.unpaired.end(), by_words);
    std::copy(string.unpaired.begin(), string.unpaired.end(), by_string);
    for (int p = 0; p + 1 < v.count; ++p) {
        if (v.record[p] == nullptr) continue;
        if (v.record[p + 1] != nullptr) words.mark(v.cls[p], v.cls[p + 1], by_words);
        if (p + 1 < v.string_limit) string.mark(v.cls[p], v.string_cls[p + 1], by_string);
    }
    for (size_t i = 0; i < row_words_; ++i) {
        uint64_t c = any[i] & by_words[i] & by_string[i] & by_later_byte[i];
        for (size_t slot = 1; slot < kSlots; ++slot) c &= any[slot * row_words_ + i];
        candidates_[i] = c;
    }
}

inline EntryMask RuleIndex::text_starts(CParser& parser, const Step& step, EntryMask starts) {
    if (step.literal) {
        starts &= literal_starts(g_view, parser, step.first(), step.first_folded()) >> step.offset;
        if (starts == 0) return 0;
    }
    return starts & text_pass_of(parser, step, starts) >> step.offset;
}

inline EntryMask RuleIndex::class_pass_of(const Step& step) {
    const ArrayView& v = g_view;
    if (step.few != 0) {
        const EntryMask* by_class =
            (step.kind == Step::kStringClass ? v.string : v.records).by_class.data();
        const std::array<unsigned char, 8>& c = step.bytes;
        EntryMask m = by_class[c[0]] | by_class[c[1]] | by_class[c[2]] | by_class[c[3]];
        if (step.few > 4) m |= by_class[c[4]] | by_class[c[5]] | by_class[c[6]] | by_class[c[7]];
        return m;
    }
    TestState& state = states_[step.test];
    if (state.generation != v.class_generation) [[unlikely]] {
        state.generation = v.class_generation;
        const ClassPicture& picture = step.kind == Step::kStringClass ? v.string : v.records;
        state.pass = picture.entries_of(tests_[step.test].words);
    }
    return state.pass;
}

EntryMask RuleIndex::text_pass_of(CParser& parser, const Step& step, EntryMask starts) {
    ArrayView& v = g_view;
    TestState& state = states_[step.test];
    EntryMask& known = known_[step.test];
    if (state.generation != v.generation) {
        state.generation = v.generation;
        state.pass = 0;
        known = 0;
    }
    const TestInfo& info = tests_[step.test];
    const CompiledPattern::Element& e = elements_[info.element];
    EntryMask ask = (starts << step.offset) & ~known;
    if (info.literal) {
        // A word whose text and lemma begin otherwise differs from the
        // literal: it fails, or passes a negated literal.
        const EntryMask differ = ask & ~literal_starts(v, parser, info.first, info.first_folded);
        known |= differ;
        if (e.negated) state.pass |= differ & v.valid;
        ask &= ~differ;
    }
    known |= ask;
    for (; ask != 0; ask &= ask - 1) {
        const int p = std::countr_zero(ask);
        const in_word* w = p < v.count ? parser.words[p] : nullptr;
        if (w != nullptr && info.classes[w->cat] && e.holds(parser, w))
            state.pass |= EntryMask{1} << p;
    }
    return state.pass;
}

int16_t RuleIndex::next_match(CParser& parser, size_t k, const ParseRule& rule, int& s, int bound) {
    if (s >= bound) return 0;
    if (k >= patterns_.size() || patterns_[k] != rule.pattern) index_row(k, rule.pattern);
    const Cell* cell = row_cells(k);
    const Row& r = cell->row;
    if (r.never || parser.classes == nullptr) {
        s = bound;
        return 0;
    }
    const ArrayView& v = view_of(parser);
    if (v.wide) {
        for (; s < bound; ++s) {
            const int16_t e = compiled_[k].match(parser, parser.words, parser.classes,
                                                 static_cast<int16_t>(s), parser.word_count);
            if (e != 0) return e;
        }
        return 0;
    }
    EntryMask m = range(std::max(s, 0), std::min(bound, v.count)) & v.valid;
    uint32_t j = 0;
    bool later = r.later != Row::kNothingLater;
    if (class_row_ == k && row_generation_ == v.generation) {
        // next_row has tried all the tests.
        m &= row_starts_;
        j = r.step_count;
        later = false;
    } else if (class_row_ == k && class_generation_ == v.class_generation) {
        // next_row has tried the class tests.
        m &= class_starts_;
        j = r.class_steps;
    }
    for (; m != 0 && j < r.step_count; ++j) {
        const Step& step = cell[1 + j].step;
        m = step.kind == Step::kText ? text_starts(parser, step, m)
                                     : m & class_pass_of(step) >> step.offset;
    }
    if (later && m != 0) m = later_starts(parser, cell, m);
    for (; m != 0; m &= m - 1) {
        const int p = std::countr_zero(m);
        const int16_t e = r.exact
                              ? static_cast<int16_t>(p + r.length - 1)
                              : compiled_[k].match(parser, parser.words, parser.classes,
                                                   static_cast<int16_t>(p), parser.word_count,
                                                   v.string_limit, static_cast<size_t>(r.length));
        if (e != 0) {
            s = p;
            // The walk says when what it does with the match may have
            // changed the array (MatchActedOn).
            return e;
        }
    }
    s = bound;
    return 0;
}
