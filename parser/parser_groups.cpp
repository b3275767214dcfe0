// Phrase and segment grouping, the segment reordering and bullet
// recognition.
//
// A grouping takes the sentence queue apart and rebuilds it from group
// records: the word that opens a group keeps the group's later words in its
// `sub` list, its own class in `group_cat`, and carries the group code in
// `cat`.  UngroupWords undoes it.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

#include "dict/search_mode.h"
#include "parser/compiled_pattern.h"
#include "parser/parser.h"
#include "words/gram_bits.h"

using namespace gram_bits;

// clang-format off
const TypedPattern bullet_patterns[bullet_pattern_count] = {
    {"`.``.``.`", 99},       // 0: an ellipsis is no marker
    {"[*-][?#H]", 0},        // 1
    {"--[?#H]", 0},          // 2
    {"//[?#H]", 0},          // 3
    {"/*[?#H]", 0},          // 4
    {"[H?#])`.`[?#H]", 1},   // 5
    {"[H?#])[?#H]", 1},      // 6
    {"[H?#][?#H]", 10},      // 7
    {"[H?#]`.`[?#H]", 1},    // 8
    {"([H?#])[?#H]", 1},     // 9
    {"[H?#])`.`", 2},        // 10
    {"(`ii`)", 22},          // 11
    {"(`iii`)", 22},         // 12
    {"[H?#])", 2},           // 13
    {"[H?#]", 12},           // 14: one element, so never accepted
    {"[H?#]`.`", 2},         // 15
    {"H[?#H]", 11},          // 16
};

// Segment codes above 0x7F are code page 866 letters.
const TypedPattern segment_rules[segment_rule_count] = {
    {"A\x97N", 5},          // 0: blank the segment before the last
    {"\x97[*,CJj]", 5},     // 1
    {"BDV", 10},             // 2: swap the second and the last segment
    {"\x84[\x8CN]", 11},    // 3: swap the first and the last segment
    {"\x8F[MN]", 11},       // 4
    {"\x8F[\x92N]", 11},    // 5
    {"\x8FP", 15},          // 6: the first segment's translation moves to the last
    {"\x97[Pp]", 15},       // 7
};
// clang-format on

namespace {

constexpr uint32_t bit(int n) { return 1u << n; }

// A set of class bytes, built when the program is compiled: a test is one
// bit look-up in place of a scan of the letters.  A zero byte is never a
// member.
class ByteSet {
  public:
    consteval explicit ByteSet(const char* letters) {
        for (; *letters != '\0'; ++letters) {
            const auto c = static_cast<unsigned char>(*letters);
            words_[c >> 6] |= uint64_t{1} << (c & 63);
        }
    }
    // Written as a choice of the four words, not an index, so that the
    // compiler drops the words a constant set leaves empty.
    constexpr bool has(unsigned char c) const {
        const uint64_t word = c < 64    ? words_[0]
                              : c < 128 ? words_[1]
                              : c < 192 ? words_[2]
                                        : words_[3];
        return ((word >> (c & 63)) & 1) != 0;
    }

  private:
    uint64_t words_[4] = {};
};

consteval ByteSet operator""_set(const char* letters, size_t) { return ByteSet(letters); }

// The phrase letters of the two groupings.
constexpr ByteSet kPhraseLetters{"TNAOIH#?SRrPi$\x89-/&%Qath"};
constexpr ByteSet kSegmentLetters{"TNAOIH#?SRrPi${\x89-/&Q%ath"};

// The class of a record, 0 for none.
unsigned char cat_of(const in_word* w) { return w != nullptr ? w->cat : 0; }

// Whether a pattern that begins with a plain class letter (no '~', '[',
// quote, '@' or '<') is sure to fail at entry i: the match tests such a
// letter against the entry's class before anything else.
bool first_letter_fails(in_word* const* array, int i, const char* pattern) {
    const auto c = static_cast<unsigned char>(pattern[0]);
    if (c == '\0' || c == '~' || c == '[' || c == '`' || c == '!' || c == '@' || c == '<')
        return false;
    return array[i] == nullptr || array[i]->cat != c;
}

// A table of typed patterns read once, with the classes an entry must have
// for each pattern's first element to hold there.
class CompiledTable {
  public:
    template <size_t N>
    explicit CompiledTable(const TypedPattern (&rows)[N]) {
        patterns_.reserve(N);
        first_words_.reserve(N);
        for (const TypedPattern& row : rows) {
            patterns_.emplace_back(row.pattern);
            const auto& elements = patterns_.back().elements();
            CompiledPattern::ClassSet first;
            if (!elements.empty() && elements[0].one_word() && elements[0].class_only())
                first = elements[0].classes();
            else
                first.set();  // decided by the match
            first_words_.push_back(CompiledPattern::Element::words_of(first));
        }
    }
    // Whether pattern k may match from the entry `w`: the match needs the
    // entry, and its first element tests the entry's class first.
    bool may_start(size_t k, const in_word* w) const {
        if (w == nullptr) return false;
        const unsigned char c = w->cat;
        return ((first_words_[k][c >> 6] >> (c & 63)) & 1) != 0;
    }
    // Whether pattern k may match from any entry whose class is in `present`.
    bool may_start_in(size_t k, const ClassWords& present) const {
        const ClassWords& first = first_words_[k];
        return ((first[0] & present[0]) | (first[1] & present[1]) | (first[2] & present[2]) |
                (first[3] & present[3])) != 0;
    }
    int16_t match(size_t k, CParser& parser, in_word** array, const char* cls, int start,
                  int16_t count) const {
        return patterns_[k].match(parser, array, cls, static_cast<int16_t>(start), count);
    }

  private:
    std::vector<CompiledPattern> patterns_;
    // The classes an entry must have for each pattern's first element.
    std::vector<ClassWords> first_words_;
};

const CompiledTable& compiled_bullets() {
    static const CompiledTable table(bullet_patterns);
    return table;
}

const CompiledTable& compiled_segment_rules() {
    static const CompiledTable table(segment_rules);
    return table;
}

// State shared by the branches of one grouping run.
struct Grouper {
    in_word** array;
    char* cls;
    int16_t& count;        // the parser's group_count: index of the newest group
    QUE* queue[2];         // the queue of group records being built
    in_word* T = nullptr;  // the current group
    in_word* p = nullptr;  // the previous word

    Grouper(in_word** a, char* c, int16_t& n) : array(a), cls(c), count(n) { initque(queue); }

    void set_code(unsigned char code) {
        T->cat = code;
        if (count < kMaxSentenceWords) cls[count] = static_cast<char>(code);
    }
    void join(in_word* w) { enque(T->sub, as_que(w)); }
    void open(in_word* w, unsigned char state) {
        ++count;
        enque(queue, as_que(w));
        // Beyond the array's room a group still goes into the queue; the
        // array shows the first kMaxSentenceWords entries, as a rebuild does.
        if (count < kMaxSentenceWords) {
            array[count] = w;
            cls[count] = static_cast<char>(w->cat);
        }
        w->group_cat = w->cat;
        T = w;
        T->group_state = state;
    }
    // The start record opens group 0.
    void open_first(in_word* w) {
        count = 0;
        array[0] = w;
        w->group_cat = w->cat;
        w->group_state = '*';
        cls[0] = '*';
        initque(w->sub);
        enque(queue, as_que(w));
        T = w;
        p = w;
    }
    // Closes the array and hands the group records to the sentence queue.
    int16_t finish(QUE** q) {
        int16_t entries = static_cast<int16_t>(count + 1);
        if (entries > kMaxSentenceWords) entries = kMaxSentenceWords;
        array[entries] = nullptr;
        cls[entries] = '\0';
        q[0] = queue[0];  // never empty: the start record is in it
        q[1] = queue[1];
        count = entries;
        return entries;
    }
};

// Whether the queue holds a word between its brackets.
bool has_words(QUE** q) {
    const QUE* first = q[0];
    if (first == nullptr || first->next == nullptr) return false;
    const in_word* second = as_word(first->next);
    return !(second->cat == '*' && second->spacing == '*');
}

unsigned char quote_state(unsigned char nc) { return "N#?AOT"_set.has(nc) ? 'W' : 'D'; }

}  // namespace

int16_t CPhraseParser::GroupPhrases(QUE** q, in_word** array, char* cls) {
    array_current = false;
    group_count = 0;
    if (q == nullptr || array == nullptr || cls == nullptr || !has_words(q)) return 0;
    Grouper g(array, cls, group_count);
    QUE* r = q[0];
    QUE* next = r->next;
    g.open_first(as_word(r));

    for (r = next; r != nullptr; r = next) {
        next = r->next;
        in_word* w = as_word(r);
        in_word* n = as_word(next);
        const unsigned char c = w->cat;
        const unsigned char nc = cat_of(n);
        const unsigned char pc = cat_of(g.p);
        in_word* T = g.T;

        // 1. Words that stay with the sentence start.
        if (group_count == 0) {
            if ((c == 'D' && !has(*w, kW36Mark23)) || ",C){/"_set.has(c) ||
                (c == 'H' && ".)"_set.has(nc)) || (c == '#' && "/)}"_set.has(nc))) {
                g.join(w);
                continue;
            }
        }

        // 2. Phrase letters.
        if (kPhraseLetters.has(c)) {
            // Whether the word may not join the current group.
            const auto refused = [&] {
                if (pc == 'R' && c != '&') return true;
                switch (c) {
                    case 'P':
                        return w->tf == 0 || T->cat == 'A';
                    case 'T':
                        return !"PI&"_set.has(pc) && g.p->cat0 != 'G';
                    case 'H':
                        return pc == 'N';
                    case 'Q':
                        return pc != 'P';
                    case 'R':
                        return pc != '&';
                    case 'S':
                        return pc != 'P';
                    case 'O':
                        return pc == 'N' && g.p->cat0 != 'G' && w->mark != '%';
                    case 'A':
                        return pc == 'N' && T->cat == 'P' && group_count < 3;
                    default:
                        return false;
                }
            };
            if ("WwKk"_set.has(T->group_state) && !refused()) {
                if (!"Ph&"_set.has(c) && !"PNtW"_set.has(T->cat) && !"Kw"_set.has(T->group_state)) {
                    g.set_code(c);
                } else if (c == 'P') {
                    if (!(T->group_state == 'k' || T->cat == 'O')) T->group_state = 'w';
                } else if (c == '&' && T->cat == 'N') {
                    g.set_code('W');
                }
                g.join(w);
            } else {
                g.open(w, (c == '&' && pc != 'R') ? '&' : 'W');
            }
            T = g.T;
            g.p = w;
            if (c == 'I' || c == 'H') T->group_state = 'K';
            if (c == 'O' && w->tf != 0) T->group_state = 'k';
            if (c == 'N' && T->group_state != 'w') T->head = w;
            continue;
        }

        // 3. Quotes.
        if (c == '"' || c == '\'') {
            if ("KWw"_set.has(T->group_state) && T->cat != 'S')
                g.join(w);
            else
                g.open(w, quote_state(nc));
            continue;
        }

        // 4. Adverbs and particles.
        if (c == 'D' || c == 'K') {
            if ("KWw"_set.has(T->group_state) && T->cat != 'R' && !has(*w, kW36Mark23) &&
                nc != 'V' && !has(*w, kW32Mark14) && (w->sem & (bit(9) | bit(11))) == 0)
                g.join(w);
            else
                g.open(w, quote_state(nc));
            continue;
        }

        // 5. A comma or conjunction after the first phrase.
        if (group_count == 1 && (c == 'C' || c == ',')) {
            g.p = w;
            if ("NWI?#A"_set.has(T->cat) && !"EeFGJDSQTsLgP"_set.has(nc) && w->mark != '=') {
                if (n != nullptr && n->cat == 'Z') n->cat = 'N';
                w->cat = '&';
                g.set_code('W');
                g.join(w);
            } else if (T->cat == 'P' && c == 'C') {
                w->cat = '&';
                g.join(w);
            } else {
                g.open(w, c);
            }
            continue;
        }

        // 6.
        if ("wc}"_set.has(c) || (c == '{' && T->cat != 'G') || (c == 'M' && pc == '&')) {
            g.join(w);
            continue;
        }

        // 7. The sentence end.
        if (c == '*' && w->spacing == '*') {
            g.open(w, '*');
            continue;
        }

        // 8.
        g.open(w, c);
        if (c == 'Z') g.T->head = w;
    }
    return g.finish(q);
}

int16_t CPhraseParser::GroupSegments(QUE** q, in_word** array, char* cls) {
    array_current = false;
    group_count = 0;
    if (q == nullptr || array == nullptr || cls == nullptr || !has_words(q)) return 0;
    Grouper g(array, cls, group_count);
    QUE* r = q[0];
    QUE* next = r->next;
    g.open_first(as_word(r));
    int prepositions = 0;
    int conjunctions = 0;

    for (r = next; r != nullptr; r = next) {
        next = r->next;
        in_word* w = as_word(r);
        in_word* n = as_word(next);
        const unsigned char c = w->cat;
        const unsigned char nc = cat_of(n);
        const unsigned char pc = cat_of(g.p);
        in_word* T = g.T;

        // 1. Words that stay with the sentence start.
        if (group_count == 0) {
            if ("D,C)/"_set.has(c) || (c == 'H' && ".)"_set.has(nc)) ||
                (c == '#' && "/)"_set.has(nc))) {
                g.join(w);
                continue;
            }
        }

        // 2. Phrase letters.
        if (kSegmentLetters.has(c)) {
            if (c == 'P' && w->mark == 'w' && nc == 's') {
                // A preposition split off a translation before an 's' word
                // is dropped from the sentence.
                free_wrd(w);
                free_record(w);
                continue;
            }
            if (c == 'N' && nc == 'P' && n->tf != 0) w->role = 'p';
            // Whether the word may not join the current group.
            const auto refused = [&] {
                switch (c) {
                    case 'P':
                        return w->tf == 0 || T->cat == 'A' || nc == 'M';
                    case 'T':
                        return !"PI&"_set.has(pc) && g.p->cat0 != 'G';
                    case 'Q':
                        return pc != 'P';
                    case 'R':
                        return pc != '&';
                    case 'H':
                        return pc == 'N';
                    case 'S':
                        return !"TP&"_set.has(pc) && !"TO"_set.has(T->cat);
                    case 'O':
                        return pc == 'N' && g.p->cat0 != 'G' && w->mark != '%';
                    case 'a':
                        return pc == 'N' && g.p->cat0 != 'G';
                    case 'A':
                        return pc == 'N' && nc == 'N';
                    default:
                        return false;
                }
            };
            if ("WwKk"_set.has(T->group_state) && !refused()) {
                if (c == 'A' && !"NW"_set.has(T->cat) &&
                    !(T->head != nullptr && "AN"_set.has(T->head->cat)))
                    T->head = w;
                if (c == 'N' && T->cat != 'W' && !(T->head != nullptr && T->head->cat == 'N'))
                    T->head = w;
                if (!"Ph&"_set.has(c) && !"PNtW"_set.has(T->cat) && !"Kw"_set.has(T->group_state)) {
                    g.set_code(c);
                } else if (c == 'P') {
                    ++prepositions;
                    if (!(T->group_state == 'k' || T->cat == 'O')) T->group_state = 'w';
                } else if (c == '&') {
                    if (T->cat == 'N' || T->cat == 'R') {
                        ++conjunctions;
                        if (T->group_state == 'W') T->m_code = 1;
                        if (T->m_code != 0) g.set_code('W');
                    } else if (T->cat == 'P' && pc != 'A' && nc != 'C' && T->m_code == 0) {
                        T->m_code = 1;
                    }
                } else if (c == 'R') {
                    T->group_state = 'R';
                }
                if (T->cat == 'N' && conjunctions != 0 && prepositions > 1) g.set_code('W');
                g.join(w);
            } else {
                g.open(w, c == 'S' ? 'S' : 'W');
                prepositions = 0;
                conjunctions = 0;
                if (c == 'A' || c == 'N') g.T->head = w;
            }
            T = g.T;
            g.p = w;
            if ("IiH"_set.has(c)) T->group_state = 'K';
            if ("ORS"_set.has(c) && has(*w, kNegation)) T->group_state = 'k';
            continue;
        }

        // 3. Quotes.
        if (c == '"' || c == '\'') {
            if ("KWw"_set.has(T->group_state))
                g.join(w);
            else
                g.open(w, quote_state(nc));
            continue;
        }

        // 4. Adverbs and particles.
        if (c == 'D' || c == 'K') {
            if (pc == 'N' || T->cat == 'R')
                g.open(w, c);
            else
                g.join(w);
            continue;
        }

        // 5.
        if ("wc}"_set.has(c)) {
            g.join(w);
            continue;
        }

        // 6.
        if (c == 'M' && pc == '&' && T->group_state != 'V') {
            T->group_state = 'M';
            g.join(w);
            continue;
        }

        // 7. The sentence end.
        if (c == '*' && w->spacing == '*') {
            if ("SO"_set.has(pc)) T->group_state = 'O';
            g.open(w, '*');
            continue;
        }

        // 8.
        if ("SO"_set.has(pc) && T->group_state != 'k') T->group_state = 'O';
        unsigned char state = c;
        if (c == 'M' && has(*w, kNegation))
            state = 'k';
        else if (c == 'M' && nc == '&')
            state = 'W';
        g.open(w, state);
    }
    return g.finish(q);
}

void CEnglishParser::ReorderSegments() {
    array_current = false;
    if (sentence == nullptr || group_classes == nullptr) return;
    // A swap gives the order of a translation; the English written back
    // keeps the writer's ("to please speak up").
    RecordWriterLayout();
    group_count = GroupSegments(sentence, groups, group_classes);
    if (group_count < 3) {
        UngroupSentence();
        return;
    }
    const CompiledTable& compiled = compiled_segment_rules();
    const bool plain = fwsearch::plain();
    // The classes of the segments a rule may start at, made again after a
    // rule has changed the segments.
    ClassWords present{};
    bool changed = true;
    for (size_t k = 0; k < std::size(segment_rules); ++k) {
        const TypedPattern& rule = segment_rules[k];
        if (!plain) {
            if (changed) {
                present = {};
                for (int i = 1; i < group_count - 1; ++i) {
                    if (groups[i] == nullptr) continue;
                    const unsigned char c = groups[i]->cat;
                    present[c >> 6] |= uint64_t{1} << (c & 63);
                }
                changed = false;
            }
            if (!compiled.may_start_in(k, present)) continue;
        }
        for (int i = 1; i < group_count - 1;) {
            int d = 0;
            if (plain) {
                if (!first_letter_fails(groups, i, rule.pattern))
                    d = MatchPattern(groups, group_classes, static_cast<int16_t>(i), group_count,
                                     rule.pattern);
            } else if (compiled.may_start(k, groups[i])) {
                d = compiled.match(k, *this, groups, group_classes, i, group_count);
            }
            if (d == 0) {
                ++i;
                continue;
            }
            changed = true;
            in_word* F = groups[i];
            in_word* L = groups[d];
            switch (rule.type) {
                case 5: {
                    in_word* before = groups[d - 1];
                    before->group_cat = ' ';
                    if (before->tran != nullptr) before->tran[0] = '\0';
                    break;
                }
                case 10:
                    change_seg(sentence, groups, group_classes, i + 1, d, 1);
                    layout_changed = true;
                    break;
                case 11:
                    change_seg(sentence, groups, group_classes, i, d, 1);
                    layout_changed = true;
                    break;
                case 15:
                    if (L != nullptr) {
                        const char* from = F->tran != nullptr ? F->tran : "";
                        const size_t len = strnlen(from, kTranBufSize - 1);
                        std::memmove(L->tranbuf, from, len);
                        L->tranbuf[len] = '\0';
                        L->tran = L->tranbuf;
                        F->group_cat = ' ';
                        if (F->tran != nullptr) F->tran[0] = '\0';
                        free_mm(L);
                    }
                    break;
                default:
                    break;
            }
            i = d + 1;
        }
    }
    UngroupSentence();
    if (layout_changed) RestoreWriterLayout();
}

int16_t CParser::ParseBullets(QUE** q, int16_t* out) {
    array_current = false;
    if (q == nullptr || classes == nullptr) return 0;
    const int16_t n = BuildWordArray(q, words, classes);
    if (n < 3) return 0;
    const CompiledTable& compiled = compiled_bullets();
    const bool plain = fwsearch::plain();
    // A pattern that matches but refuses the line still leaves its match:
    // when no pattern accepts the line, the last pattern's match is the
    // result, and out is not written.
    int16_t last = 0;
    for (size_t k = 0; k < std::size(bullet_patterns); ++k) {
        const TypedPattern& bp = bullet_patterns[k];
        int16_t r = 0;
        if (plain) {
            if (!first_letter_fails(words, 0, bp.pattern))
                r = MatchPattern(words, classes, 0, word_count, bp.pattern);
        } else if (compiled.may_start(k, words[0])) {
            r = compiled.match(k, *this, words, classes, 0, word_count);
        }
        last = r;
        if (r == 0) continue;
        in_word* W0 = words[0];
        if (W0 == nullptr || W0->len < 0 || W0->len > 79) return 0;
        in_word* M = W0->cat == '(' ? words[1] : W0;
        if (M == nullptr) return 0;
        in_word* R = words[r];
        const size_t w0len = strnlen(W0->text, sizeof W0->text);
        const bool ends_with_dot = w0len > 0 && W0->text[w0len - 1] == '.';
        const in_word* W0next = W0->next_word();
        const bool letter_marker = M->cat == '?' && M->kind == 'W' && M->len > 1;
        int pos;
        switch (bp.type) {
            case 1:
                if (letter_marker || R == nullptr) continue;
                pos = R->pos;
                break;
            case 2: {
                if (letter_marker) continue;
                if (R == nullptr) return 0;
                if (const in_word* after = R->next_word())
                    pos = after->pos;
                else if (M->kind == 'W')
                    pos = M->pos + M->len + 2;
                else
                    pos = M->pos + 3;
                break;
            }
            case 10:
                if (!(W0->len <= 2 && ends_with_dot) || R == nullptr) continue;
                pos = R->pos;
                break;
            case 11: {
                const bool ok = std::memchr(W0->text, '.', w0len) != nullptr && W0next != nullptr &&
                                W0next->text[0] >= 'A' && W0next->text[0] <= 'Z';
                if (!ok || R == nullptr) continue;
                pos = R->pos;
                break;
            }
            case 12:
                if (!(W0->len <= 2 && ends_with_dot && W0next != nullptr && W0next->spacing != '*'))
                    continue;
                pos = W0next->pos;
                break;
            case 22: {
                if (R == nullptr) return 0;
                if (const in_word* after = R->next_word())
                    pos = after->pos;
                else
                    pos = M->pos + M->len + 2;
                break;
            }
            case 99:
                continue;
            default:
                if (R == nullptr) return 0;
                pos = R->pos;
                break;
        }
        if (out != nullptr) *out = static_cast<int16_t>(pos);
        return r;
    }
    return last;
}
