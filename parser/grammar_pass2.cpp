// The pattern pass between grammar passes 1 and 3: patterns that dictionary
// entries attach to a word (PatternModel records), matched against the
// words after it.  The model whose match ends earliest acts on the word.
//
// A model's action text: "class+translation\template\condition\key".
//   class part      first byte the new class (' ' deletes the word at the
//                   next rebuild; '?' and '@' keep the class), the rest a
//                   translation text
//   template part   a rewrite template for the matched words after the word
//   condition part  its first letter can veto the action
//   key             (three or more backslashes) a dictionary key whose entry
//                   becomes the word's lemma and can supply its grammar
#include <cstring>

#include "dict/dicsys.h"
#include "parser/grammar_actions.h"
#include "parser/row_counter.h"
#include "text/util.h"
#include "words/attrib.h"
#include "words/gram_bits.h"

using namespace gram_bits;

namespace {

constexpr int kNoMatch = 512;

struct ActionParts {
    char text[sizeof(PatternModel::action)];
    const char* cls = "";
    const char* templ = nullptr;
    unsigned char condition = 0;
    const char* key = nullptr;
};

// Splits a copy of the action text at its backslashes.
void split_action(const char* action, ActionParts& parts) {
    std::strncpy(parts.text, action, sizeof parts.text - 1);
    parts.text[sizeof parts.text - 1] = 0;
    char* fields[4] = {parts.text, nullptr, nullptr, nullptr};
    char* last = std::strrchr(parts.text, '\\');
    int n = 1;
    for (char* c = parts.text; *c != 0 && n < 3; ++c) {
        if (*c == '\\') {
            *c = 0;
            fields[n++] = c + 1;
        }
    }
    // The condition part runs to the last backslash; the key follows it.
    if (n == 3 && last != nullptr && last >= fields[2]) {
        *last = 0;
        fields[3] = last + 1;
    }
    parts.cls = fields[0];
    parts.templ = fields[1];
    parts.condition = fields[2] != nullptr ? static_cast<unsigned char>(fields[2][0]) : 0;
    parts.key = (fields[3] != nullptr && fields[3][0] != 0) ? fields[3] : nullptr;
}

bool ends_with_bracket(const char* pattern) {
    const size_t n = std::strlen(pattern);
    return n > 0 && pattern[n - 1] == ']';
}

// Looks the key up in the main dictionaries; copies the entry text (two
// characters after the entry line's first '*') into `out`.  Empty when there
// is no answer, no '*' or nothing after it.
void entry_text_of(DictionarySystem* sys, const char* key, char* out, size_t size) {
    out[0] = 0;
    if (sys == nullptr) return;
    sys->cursor1.current = nullptr;
    const char* line = dic_find(sys, sys->queue1, key, 0);
    if (line == nullptr) return;
    const char* star = std::strchr(line, '*');
    if (star == nullptr || star[1] == 0) return;
    std::strncpy(out, star + 2, size - 1);
    out[size - 1] = 0;
}

// Whether the condition letter lets the action go on; some letters act on
// the words themselves.
bool condition_holds(unsigned char letter, in_word& w, in_word& f, const in_word& after_f) {
    switch (letter) {
        case '2':
            return f.number != 0;
        case '3':
            return w.cat == 'J';
        case 'a':
            return f.cat == 'P';
        case 'b':
            return f.cat != 'P';
        case 'c':
            w.m_code |= 2;
            return true;
        case 'e':
            return after_f.cat == '*';
        case 'f':
            w.state = 0;
            return true;
        case 'n':
            if (w.mark != 'w') w.role = f.number != 0 ? kRoleCyrKa : kRoleCyrEn;
            return true;
        case 's':
            if (f.cat != 'P') return false;
            w.cat = 'A';
            w.role = kRoleCyrSmallPe;
            return true;
        case 't':
            return f.cat == 'N';
        case 'w':
            return !(w.mark == 'w' || (f.mark == 'w' && !has(f, kPrepositionReading)));
        default:
            return true;
    }
}

}  // namespace

int16_t CEnglishParser::WordPatternPass() {
    RefreshWords();
    // The models act on the words directly.
    array_current = false;
    for (int i = 1; i < word_count; ++i) {
        in_word* w = words[i];
        if (w == nullptr) break;
        if (w->kind != 'W' || w->npatterns == 0 || w->patterns == nullptr || w->mark == 'W' ||
            w->cat == 'g')
            continue;

        int best = kNoMatch;
        const PatternModel* chosen = nullptr;
        const int models = w->npatterns < kMaxPatternModels ? w->npatterns : kMaxPatternModels;
        for (int k = 0; k < models; ++k) {
            PatternModel& model = w->patterns[k];
            model.pattern[sizeof model.pattern - 1] = 0;
            model.action[sizeof model.action - 1] = 0;
            const int r = MatchPattern(words, classes, static_cast<int16_t>(i + 1), word_count,
                                       model.pattern);
            if (r != 0 && r < best) {
                best = r;
                chosen = &model;
                if (words[r]->cat == 'P' && ends_with_bracket(model.pattern))
                    set(*words[r], kPrepositionReading);
            }
        }
        if (chosen == nullptr) continue;

        ActionParts parts;
        split_action(chosen->action, parts);
        char entry[kDicWorkBufferSize];
        entry[0] = 0;
        if (parts.key != nullptr) {
            char* copy = fw_misc_strdup(parts.key);
            if (copy != nullptr) {
                fw_misc_free(w->lemma);
                w->lemma = copy;
            }
            entry_text_of(dic_system, parts.key, entry, sizeof entry);
        }

        in_word& f = *words[best];
        in_word blank{};
        const in_word& after_f =
            (best + 1 < word_count && words[best + 1] != nullptr) ? *words[best + 1] : blank;
        if (!condition_holds(parts.condition, *w, f, after_f)) continue;
        rowcount::acted(&rowcount::pattern_models, 0);

        const unsigned char c = static_cast<unsigned char>(parts.cls[0]);
        const char* rest = c != 0 ? parts.cls + 1 : parts.cls;
        if (c != '?' && c != '@') {
            if (c != 0) {
                w->cat0 = w->cat;
                w->cat = c;
                classes[i] = static_cast<char>(c);
                if (c == ' ') changed = 1;
            }
            if (rest[0] == 0 && entry[0] != 0) {
                w->tran = w->tranbuf;
                w->tranbuf[0] = 0;
                if (entry[0] == '[') {
                    const char* after = er_get_wgram(3, entry, w, w->cat);
                    grammar::set_tran(*w, after != nullptr ? after : "");
                }
            }
        }
        if (rest[0] != 0) grammar::set_tran(*w, rest);

        if (w->cat == 'P')
            w->mark = 'w';
        else if (f.cat == 'P' && !has(f, kPrepositionReading))
            f.mark = 'w';

        if (parts.templ != nullptr && parts.templ[0] != 0) {
            // A blank set above must survive the template's own clearing of
            // the flag.
            const int16_t before = changed;
            const int16_t r =
                ApplyTemplate(words, classes, static_cast<int16_t>(i + 1),
                              static_cast<int16_t>(best), chosen->pattern, parts.templ);
            changed = (r == 1 || before != 0) ? 1 : 0;
        }
    }
    if (sentence != nullptr) clrmque(sentence);
    return changed;
}
