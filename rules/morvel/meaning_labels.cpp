// Table A code 243: the meaning labels of one word.
#include "rules/morvel/meaning_labels.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/platform.h"
#include "rules/morvel/corrections_b.h"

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
    std::vector<Condition> rows;
    Condition blocks[5];
    Condition inner_gate[2];
    Condition inner_test[2];
};

const Compiled& compiled() {
    static const Compiled c = [] {
        Compiled k;
        k.rows.reserve(static_cast<size_t>(meaning_label_rule_count));
        for (int i = 0; i < meaning_label_rule_count; ++i)
            k.rows.emplace_back(meaning_label_rules[i].cond);
        for (int b = 0; b < 5; ++b) k.blocks[b] = Condition(kBlockConditions[b]);
        for (int i = 0; i < 2; ++i) {
            k.inner_gate[i] = Condition(meaning_label_inner_blocks[i].gate);
            k.inner_test[i] = Condition(meaning_label_inner_blocks[i].test);
        }
        return k;
    }();
    return c;
}

// The sense position as the stems read it: code 9's count where it ran in
// this sentence, else 0.  The stem test itself refuses a position beyond the text.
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

    int printed = 0;
    int block = -1;
    bool block_on = false;
    int inner = 0;
    bool inner_on = false;
    int branch = 0;
    for (int i = 0; i < meaning_label_rule_count; ++i) {
        const LabelRule& r = meaning_label_rules[i];
        const int b = static_cast<int>(r.block);
        if (b != block) {  // entering a block: its condition, once
            block = b;
            block_on = k.blocks[b].holds(ctx);
            inner = 0;
        }
        if (!block_on) continue;
        if (r.inner != inner) {
            inner = r.inner;
            if (inner != 0) {
                inner_on = k.inner_gate[inner - 1].holds(ctx);
                branch = k.inner_test[inner - 1].holds(ctx) ? 0 : 1;
            }
        }
        if (inner != 0 && (!inner_on || r.branch != branch)) continue;

        const bool holds = k.rows[static_cast<size_t>(i)].holds(ctx);
        if (r.number_rule) {
            word.number = holds ? 1 : 0;
            continue;
        }
        if (!holds) continue;
        if (r.delay_ms != 0) fwplat::pause_ms(r.delay_ms);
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
        if (f != nullptr && r.append_text != nullptr) std::fputs(r.append_text, f);
    }
    return printed;
}

// The driver runs this for every word of rule 627's class set; F is the
// word.  Both files are opened and closed for every word, so they exist
// after the first labelled word even when nothing is appended.
WalkStep table_a_243(CParser& p, const RuleMatch& m) {
    in_word* w = p.WordAt(m.start);
    if (w == nullptr) return WalkStep::Resume();
    FILE* meaning = std::fopen(kMeaningFile, "a");
    FILE* theme = std::fopen(kThemeFile, "a");
    label_word(*w, w->next_word(), p.terminator, meaning, theme);
    if (meaning != nullptr) std::fclose(meaning);
    if (theme != nullptr) std::fclose(theme);
    return WalkStep::Resume();
}

}  // namespace morvel
