// Table A code 243: the meaning labels of one word.
#include "rules/morvel/meaning_labels.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "dict/search_mode.h"
#include "parser/row_counter.h"
#include "platform/platform.h"
#include "rules/common/row_index.h"
#include "rules/common/rule_actions.h"
#include "rules/morvel/corrections_b.h"
#include "text/append_log.h"
#include "words/gram.h"

namespace morvel {

namespace {

const char* const kBlockConditions[] = {
    "",                                               // top level
    "cls!=N; (cls=AD | old=Ad)",                      // adjective block
    "num=0",                                          // singular block
    "cls!=V; (cls=NnAGg | old=N | tran~N | tran~Z)",  // noun block
    "(cls=VEhvue | old=VE | tns=1 | end=ing)",        // verb block
};

struct Compiled {
    // A row's condition is compiled when the walk first reads it, or when
    // the index needs more than plain_key() reads.
    std::vector<Condition> rows;
    std::vector<uint8_t> row_ready;
    Condition blocks[5];
    Condition inner_gate[2];
    Condition inner_test[2];
    // Runs of rows in one block, and within them of one inner block: a
    // block's condition (an inner block's gate and test) is read when the
    // walk enters the run.
    std::vector<int> block_run;
    std::vector<int> inner_run;
    // Rows by the labelled word's text and ending, by the first letters of
    // its translation text at the sense position, and by a grammar bit.
    RowIndex index;
    // The number rules, in table order.  A number rule that fails sets the
    // number 0, so a word of number 0 needs them only where one of them may
    // hold: where the index gives one.
    std::vector<int> number_rows;
    // Rows without a key of the index that hold only for a word of one of
    // some classes or with one of some rule flags (Condition::any_keys).
    std::vector<int> class_rows[256];
    struct FlagRows {
        Condition::Flag flag;
        std::vector<int> rows;
    };
    std::vector<FlagRows> flag_rows;
};

// Row i's condition, compiled at first use.
const Condition& row_condition(Compiled& k, int i) {
    const auto at = static_cast<size_t>(i);
    if (k.row_ready[at] == 0) {
        k.rows[at] = Condition(meaning_label_rules[i].cond);
        k.row_ready[at] = 1;
    }
    return k.rows[at];
}

// Built at first use and kept to the end of the run: the process's exit
// frees it faster than thousands of destructors would.
Compiled& compiled() {
    static Compiled& c = *[] {
        auto* kept = new Compiled;
        Compiled& k = *kept;
        const int n = meaning_label_rule_count;
        k.rows.resize(static_cast<size_t>(n));
        k.row_ready.assign(static_cast<size_t>(n), 0);
        for (int b = 0; b < 5; ++b) k.blocks[b] = Condition(kBlockConditions[b]);
        for (int i = 0; i < 2; ++i) {
            k.inner_gate[i] = Condition(meaning_label_inner_blocks[i].gate);
            k.inner_test[i] = Condition(meaning_label_inner_blocks[i].test);
        }
        k.index.reserve_texts(static_cast<size_t>(n) * 3);  // about three texts a row
        int block_runs = 0, inner_runs = 0;
        std::vector<int> unkeyed;
        Condition::Key key;  // reused from row to row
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

            if (r.number_rule) k.number_rows.push_back(i);
            if (!Condition::plain_key(r.cond, &key) && !row_condition(k, i).key(&key)) {
                unkeyed.push_back(i);
                continue;
            }
            for (const std::string_view t : key.texts) k.index.add_text(t, i);
            for (const std::string_view e : key.endings) k.index.add_ending(e, i);
            for (const std::string_view f : key.stem_leads) k.index.add_lead(f, i);
        }
        // Rows without a text, ending or stem key are found by one grammar
        // bit they need set: of those bits, the one fewest such rows need,
        // so that the lists stay short.  A row of an inner block needs also
        // the bits of the block's gate.
        const std::vector<int> gate_bits[2] = {k.inner_gate[0].required_bits(),
                                               k.inner_gate[1].required_bits()};
        // The bits of unkeyed[u]: bits[bits_at[u], bits_at[u + 1]).
        std::vector<int> bits, bits_at;
        for (const int i : unkeyed) {
            bits_at.push_back(static_cast<int>(bits.size()));
            const std::vector<int> own = row_condition(k, i).required_bits();
            bits.insert(bits.end(), own.begin(), own.end());
            if (const int inner = meaning_label_rules[i].inner; inner != 0)
                bits.insert(bits.end(), gate_bits[inner - 1].begin(), gate_bits[inner - 1].end());
        }
        bits_at.push_back(static_cast<int>(bits.size()));
        std::vector<int> needed(kGramWordCount * 32, 0);
        for (const int b : bits) ++needed[b];
        for (size_t u = 0; u < unkeyed.size(); ++u) {
            const int i = unkeyed[u];
            int best = -1;
            for (int at = bits_at[u]; at < bits_at[u + 1]; ++at) {
                const int b = bits[static_cast<size_t>(at)];
                if (best < 0 || needed[b] < needed[best]) best = b;
            }
            GramRecord set, clear;
            if (!row_condition(k, i).required_masks(&set, &clear)) continue;  // never holds
            if (const int inner = meaning_label_rules[i].inner; inner != 0) {
                GramRecord gate_set, gate_clear;
                if (!k.inner_gate[inner - 1].required_masks(&gate_set, &gate_clear)) continue;
                bool never = false;
                for (int j = 0; j < kGramWordCount; ++j) {
                    gram_word_at(set, j) |= gram_word_at(gate_set, j);
                    gram_word_at(clear, j) |= gram_word_at(gate_clear, j);
                    never = never || (gram_word_at(set, j) & gram_word_at(clear, j)) != 0;
                }
                if (never) continue;
            }
            Condition::AnyKeys any;
            if (best < 0 && row_condition(k, i).any_keys(&any)) {
                for (const int b : any.bits) k.index.add_bit(b, i, &set, &clear);
                for (const unsigned char x : any.classes) k.class_rows[x].push_back(i);
                for (const Condition::Flag& f : any.flags) {
                    auto same =
                        std::find_if(k.flag_rows.begin(), k.flag_rows.end(), [&f](const auto& x) {
                            return x.flag.block == f.block && x.flag.index == f.index &&
                                   x.flag.value == f.value;
                        });
                    if (same == k.flag_rows.end())
                        same = k.flag_rows.insert(k.flag_rows.end(), {f, {}});
                    same->rows.push_back(i);
                }
            } else if (best < 0) {
                k.index.add_always(i);
            } else {
                k.index.add_bit(best, i, &set, &clear);
            }
        }
        return kept;
    }();
    return c;
}

// The rows that may hold for the word, in table order.
void candidate_rows(const RowIndex& x, const in_word& w, const CondContext& ctx,
                    std::vector<int>& out) {
    const size_t len = ruleact::text_length(w);
    // Endings are compared as end= does: over in_word::len, case kept.
    const size_t elen =
        w.len >= 0 && static_cast<size_t>(w.len) < len ? static_cast<size_t>(w.len) : len;
    std::string_view lead;
    if (w.tran != nullptr && ctx.sense_position >= 0) {
        const size_t pos = static_cast<size_t>(ctx.sense_position);
        const size_t tl = std::strlen(w.tran);
        if (pos <= tl)
            lead = std::string_view(w.tran + pos, std::min<size_t>(RowIndex::kLeadBytes, tl - pos));
    }
    x.rows_for(std::string_view(w.text, len), std::string_view(w.text, elen), lead, out,
               &w.gram_en);
}

// The rows of the word's class and of the rule flags it has join the rows.
void add_keyed_rows(const Compiled& k, const in_word& w, std::vector<int>& rows) {
    const size_t had = rows.size();
    const std::vector<int>& of_class = k.class_rows[w.cat];
    rows.insert(rows.end(), of_class.begin(), of_class.end());
    for (const Compiled::FlagRows& f : k.flag_rows)
        if (Condition::flag_holds(w, f.flag)) rows.insert(rows.end(), f.rows.begin(), f.rows.end());
    if (rows.size() == had) return;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
}

// The number rules join the rows where the number is not 0 or the index
// gives one of them: else every one of them would fail and leave the number
// at 0 as it is.
void add_number_rows(const Compiled& k, const in_word& w, std::vector<int>& rows) {
    if (k.number_rows.empty()) return;
    bool needed = w.number != 0;
    for (size_t at = 0; at < rows.size() && !needed; ++at)
        needed = meaning_label_rules[rows[at]].number_rule;
    if (!needed) return;
    rows.insert(rows.end(), k.number_rows.begin(), k.number_rows.end());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
}

// The sense position as the stems read it: code 9's count where it ran in
// this sentence, else 0.  The stem test itself refuses a position beyond the text.
int sense_offset() { return sense_position > 0 ? sense_position : 0; }

}  // namespace

const char* label_block_condition(LabelBlock block) {
    return kBlockConditions[static_cast<int>(block)];
}

// The line is put together first and written at once.
void print_label_line(const in_word& w, const char* label, LabelFormat format) {
    static std::string line;  // reused from line to line
    line.clear();
    line += format == LabelFormat::kNoBlank ? "\\" : " \\";
    line.append(w.text, ::strnlen(w.text, sizeof w.text));
    line += format == LabelFormat::kTwoBlanks ? "\\=>  " : "\\=> ";
    line += label;
    line += '\n';
    fwplat::put_stdout(line.data(), line.size());
}

int label_word(in_word& word, const in_word* next, int terminator, FILE* meaning, FILE* theme) {
    Compiled& k = compiled();
    // A number rule decides the number for the rows after it only: the word
    // keeps the number its text gave it, which the article and the verb
    // agreement of the sentence read ("a cloud is" stays as written).
    const uint8_t number = word.number;
    CondContext ctx;
    ctx.word[kCondF] = &word;
    ctx.word[kCondF1] = next;
    ctx.terminator = terminator;
    ctx.sense_position = sense_offset();

    static std::vector<int> rows;  // reused from word to word
    if (fwsearch::plain()) {
        RowIndex::all_rows(meaning_label_rule_count, rows);
    } else {
        candidate_rows(k.index, word, ctx, rows);
        add_keyed_rows(k, word, rows);
        add_number_rows(k, word, rows);
    }

    // The rows that hold, in table order: the walk first reads every
    // condition, then prints.  A generated row prints no label that another
    // row holding for the word prints: a row kept by hand (wherever it
    // stands) or a generated row before it.  The rows kept by hand print
    // every line they give.
    static std::vector<int> held;  // reused from word to word
    held.clear();
    int generated = 0;  // generated rows among them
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

        const bool holds = row_condition(k, i).holds(ctx);
        if (holds) rowcount::acted(meaning_label_rules, i);
        if (r.number_rule) {
            word.number = holds ? 1 : 0;
            continue;
        }
        if (!holds) continue;
        held.push_back(i);
        generated += r.hand_made ? 0 : 1;
    }
    word.number = number;

    // The labels given so far, or to be given by a row kept by hand.
    static std::vector<const char*> given;  // reused from word to word
    given.clear();
    const auto given_before = [](const char* label) {
        for (const char* g : given)
            if (g == label || std::strcmp(g, label) == 0) return true;
        return false;
    };
    if (generated != 0)
        for (const int i : held)
            if (const LabelRule& r = meaning_label_rules[i]; r.hand_made) {
                if (r.label != nullptr) given.push_back(r.label);
                if (r.label2 != nullptr) given.push_back(r.label2);
            }
    int printed = 0;
    for (const int i : held) {
        const LabelRule& r = meaning_label_rules[i];
        if (!r.hand_made) {
            if (r.label == nullptr || given_before(r.label)) continue;
            if (generated > 1) given.push_back(r.label);
        }
        if (r.delay_ms != 0) fwplat::pause_ms(r.delay_ms);
        for (const char* label : {r.label, r.label2}) {
            if (label == nullptr) continue;
            print_label_line(word, label, r.format);
            ++printed;
        }
        FILE* f = r.append == LabelAppend::kMeaning ? meaning
                  : r.append == LabelAppend::kTheme ? theme
                                                    : nullptr;
        if (r.append_text != nullptr) append_to_log(f, r.append_text);
    }
    return printed;
}

// The meaning labels of one word (label_table_rules.cpp), printed and appended to meaning.txt and
// theme.txt. The driver runs this for every word of rule 627's class set; F is the word.  Both
// files are opened for every word, so they exist after the first labelled word even when nothing
// is appended.
WalkStep table_a_243(CParser& p, const RuleMatch& m) {
    in_word* w = p.WordAt(m.start);
    if (w == nullptr) return WalkStep::Resume();
    static AppendLog meaning_log(kMeaningFile, "a");
    static AppendLog theme_log(kThemeFile, "a");
    label_word(*w, w->next_word(), p.terminator, meaning_log.open(), theme_log.open());
    meaning_log.done();
    theme_log.done();
    // Label lines and log lines only: the word's number is back as it was.
    return ruleact::untouched(p, WalkStep::Resume());
}

}  // namespace morvel
