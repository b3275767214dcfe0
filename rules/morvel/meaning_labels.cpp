// Table A code 243: the meaning labels of one word.
#include "rules/morvel/meaning_labels.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "parser/search_mode.h"
#include "platform/platform.h"
#include "rules/common/rule_actions.h"
#include "rules/morvel/corrections_b.h"
#include "text/append_log.h"

namespace morvel {

namespace {

const char* const kBlockConditions[] = {
    "",                                               // top level
    "cls!=N; (cls=AD | old=Ad)",                      // adjective block
    "num=0",                                          // singular block
    "cls!=V; (cls=NnAGg | old=N | tran~N | tran~Z)",  // noun block
    "(cls=VEhvue | old=VE | tns=1 | end=ing)",        // verb block
};

// Rows looked up by what the labelled word must look like: its folded
// text, an ending of its text, the first letter of its translation text at
// the sense position.  Rows without such a test are always tried.  Lists
// hold row numbers in table order.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using RowLists = std::unordered_map<std::string, std::vector<int>, StringHash, std::equal_to<>>;

struct LabelIndex {
    RowLists by_text;  // folded as text= compares
    RowLists by_ending;
    size_t longest_ending = 0;
    std::vector<int> by_stem_first[256];
    std::vector<int> always;
};

std::string folded(std::string_view s) {
    std::string f(s);
    for (char& ch : f) ch = static_cast<char>(ruleact::ascii_lower(static_cast<unsigned char>(ch)));
    return f;
}

void add_row(std::vector<int>& list, int row) {
    if (list.empty() || list.back() != row) list.push_back(row);
}

struct Compiled {
    std::vector<Condition> rows;
    Condition blocks[5];
    Condition inner_gate[2];
    Condition inner_test[2];
    // Runs of rows in one block, and within them of one inner block: a
    // block's condition (an inner block's gate and test) is read when the
    // walk enters the run.
    std::vector<int> block_run;
    std::vector<int> inner_run;
    LabelIndex index;
};

const Compiled& compiled() {
    static const Compiled c = [] {
        Compiled k;
        const int n = meaning_label_rule_count;
        k.rows.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) k.rows.emplace_back(meaning_label_rules[i].cond);
        for (int b = 0; b < 5; ++b) k.blocks[b] = Condition(kBlockConditions[b]);
        for (int i = 0; i < 2; ++i) {
            k.inner_gate[i] = Condition(meaning_label_inner_blocks[i].gate);
            k.inner_test[i] = Condition(meaning_label_inner_blocks[i].test);
        }
        int block_runs = 0, inner_runs = 0;
        for (int i = 0; i < n; ++i) {
            const LabelRule& r = meaning_label_rules[i];
            const LabelRule* prev = i > 0 ? &meaning_label_rules[i - 1] : nullptr;
            if (prev == nullptr || prev->block != r.block) {
                ++block_runs;
                ++inner_runs;
            } else if (prev->inner != r.inner) {
                ++inner_runs;
            }
            k.block_run.push_back(block_runs);
            k.inner_run.push_back(inner_runs);

            Condition::Key key;
            if (r.number_rule || !k.rows[static_cast<size_t>(i)].key(&key)) {
                k.index.always.push_back(i);  // a number rule acts also when it fails
                continue;
            }
            for (const std::string& t : key.texts) add_row(k.index.by_text[folded(t)], i);
            for (const std::string& e : key.endings) {
                add_row(k.index.by_ending[e], i);
                k.index.longest_ending = std::max(k.index.longest_ending, e.size());
            }
            for (unsigned char f : key.stem_firsts) add_row(k.index.by_stem_first[f], i);
        }
        return k;
    }();
    return c;
}

// The rows that may hold for the word, in table order.
void candidate_rows(const LabelIndex& x, const in_word& w, const CondContext& ctx,
                    std::vector<int>& out) {
    std::vector<const std::vector<int>*> lists;
    const size_t len = ruleact::text_length(w);
    const std::string text = folded(std::string_view(w.text, len));
    if (auto it = x.by_text.find(text); it != x.by_text.end()) lists.push_back(&it->second);
    // Endings are compared as end= does: over in_word::len, case kept.
    const size_t elen =
        w.len >= 0 && static_cast<size_t>(w.len) < len ? static_cast<size_t>(w.len) : len;
    for (size_t e = 1; e <= elen && e <= x.longest_ending; ++e) {
        const auto it = x.by_ending.find(std::string_view(w.text + elen - e, e));
        if (it != x.by_ending.end()) lists.push_back(&it->second);
    }
    if (w.tran != nullptr && ctx.sense_position >= 0 &&
        static_cast<size_t>(ctx.sense_position) <= std::strlen(w.tran)) {
        const auto first = static_cast<unsigned char>(w.tran[ctx.sense_position]);
        if (first != 0 && !x.by_stem_first[first].empty()) lists.push_back(&x.by_stem_first[first]);
    }
    out.clear();
    for (const std::vector<int>* l : lists) out.insert(out.end(), l->begin(), l->end());
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    const size_t keyed = out.size();
    out.insert(out.end(), x.always.begin(), x.always.end());
    std::inplace_merge(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(keyed), out.end());
}

// The sense position as the stems read it: code 9's count where it ran,
// else 0.  The stem test itself refuses a position beyond the text.
int sense_offset() { return sense_position > 0 ? sense_position : 0; }

}  // namespace

const char* label_block_condition(LabelBlock block) {
    return kBlockConditions[static_cast<int>(block)];
}

void print_label_line(const in_word& w, const char* label, LabelFormat format) {
    std::fputs(format == LabelFormat::kNoBlank ? "\\" : " \\", stdout);
    std::fwrite(w.text, 1, ::strnlen(w.text, sizeof w.text), stdout);
    std::fputs(format == LabelFormat::kTwoBlanks ? "\\=>  " : "\\=> ", stdout);
    std::fputs(label, stdout);
    std::fputs("\n", stdout);
}

int label_word(in_word& word, const in_word* next, int terminator, FILE* meaning, FILE* theme) {
    const Compiled& k = compiled();
    CondContext ctx;
    ctx.word[kCondF] = &word;
    ctx.word[kCondF1] = next;
    ctx.terminator = terminator;
    ctx.sense_position = sense_offset();

    static std::vector<int> rows;  // reused from word to word
    if (fwsearch::plain()) {
        rows.resize(static_cast<size_t>(meaning_label_rule_count));
        for (int i = 0; i < meaning_label_rule_count; ++i) rows[static_cast<size_t>(i)] = i;
    } else {
        candidate_rows(k.index, word, ctx, rows);
    }

    int printed = 0;
    int block_run = -1;
    bool block_on = false;
    int inner_run = -1;
    bool inner_on = false;
    int branch = 0;
    for (const int i : rows) {
        const LabelRule& r = meaning_label_rules[i];
        const auto at = static_cast<size_t>(i);
        if (k.block_run[at] != block_run) {  // entering a block: its condition, once
            block_run = k.block_run[at];
            block_on = k.blocks[static_cast<int>(r.block)].holds(ctx);
            inner_run = -1;
        }
        if (!block_on) continue;
        if (k.inner_run[at] != inner_run) {
            inner_run = k.inner_run[at];
            if (r.inner != 0) {
                inner_on = k.inner_gate[r.inner - 1].holds(ctx);
                branch = k.inner_test[r.inner - 1].holds(ctx) ? 0 : 1;
            }
        }
        if (r.inner != 0 && (!inner_on || r.branch != branch)) continue;

        const bool holds = k.rows[static_cast<size_t>(i)].holds(ctx);
        if (r.number_rule) {
            word.number = holds ? 1 : 0;
            continue;
        }
        if (!holds) continue;
        if (r.delay_ms != 0) fwplat::sleep_ms(r.delay_ms);
        if (r.label != nullptr) {
            print_label_line(word, r.label, r.format);
            ++printed;
        }
        if (r.label2 != nullptr) {
            print_label_line(word, r.label2, r.format);
            ++printed;
        }
        FILE* f = r.append == LabelAppend::kMeaning ? meaning
                  : r.append == LabelAppend::kTheme ? theme
                                                    : nullptr;
        if (f != nullptr && r.append_text != nullptr) {
            std::fputs(r.append_text, f);
            std::fflush(f);
        }
    }
    return printed;
}

// The driver runs this for every word of rule 627's class set; F is the
// word.  Both files are opened for every word, so they exist after the
// first labelled word even when nothing is appended.
WalkStep table_a_243(CParser& p, const RuleMatch& m) {
    in_word* w = p.WordAt(m.start);
    if (w == nullptr) return WalkStep::Resume();
    static AppendLog meaning_log(kMeaningFile, "a");
    static AppendLog theme_log(kThemeFile, "a");
    label_word(*w, w->next_word(), p.terminator, meaning_log.open(), theme_log.open());
    meaning_log.done();
    theme_log.done();
    return WalkStep::Resume();
}

}  // namespace morvel
