// CGener: construction, binding and the two passes over the sentence queue.
#include "gener/gener.h"

#include <cstring>

#include "app/engine.h"
#include "app/settings.h"
#include "dict/dicsys.h"
#include "text/util.h"
#include "words/in_word.h"
#include "words/labels.h"

namespace {

constexpr unsigned char kUnknownCapital = 0x89;  // capitalised, not found

bool has_text(const char* s) { return s != nullptr && *s != '\0'; }

}  // namespace

bool gener_translatable(const in_word* w) {
    if (w->kind != 'W') return false;
    if (w->state <= 1 && w->mark != '=') return false;
    if (w->cat == '#' && w->mark != '=') return false;
    return w->cat != '?';
}

CGener::CGener(const char* lang) {
    class_key[0] = ' ';
    class_key[1] = '.';
    if (lang != nullptr) {
        std::strncpy(language, lang, sizeof language - 1);
    }
}

CGener::~CGener() = default;

short CGener::OpenGener(CEngine* eng) {
    if (open) CloseGener();
    if (eng != nullptr) {
        engine = eng;
        settings = eng->settings;
        dic_system = eng->dic_system;
        sentence_queue = eng->sentence_queue;
        open = 1;
    }
    return open;
}

void CGener::CloseGener() { open = 0; }

void CGener::TranslatePass(short value) {
    pass_value = value;
    if (settings->label_sort_request() == 7) {
        settings->set_label_sort_request(0);
        srt_tab(0);
    }

    for (QUE* q = sentence_queue[0]; q != nullptr; q = q->next) {
        in_word* w = as_word(q);
        w->found_class = w->cat_en;
        if (w->cat == kUnknownCapital) {
            if (w->cat0 == 'Z' || w->cat0 == 'z') w->cat0 = 'N';
            if (w->cat0 == '?' || !has_text(w->tran)) w->state = 0;
        }
        // A word with a link key keeps its Russian labels: the sense search
        // of the second walk looks for the key among them.
        if (w->link[0] == 0 && w->tran != nullptr) {
            w->tran = skipsems(engine, w->tran, &w->labmask, 0);
        }
        if (gener_translatable(w)) {
            lookup_only = (w->tran != nullptr && std::strpbrk(w->tran, "{;") != nullptr) ? 1 : 0;
            SelectVariant(w, value);
        }
    }

    uint32_t sentence_mask = 0;
    SetWordLabelMask(sentence_queue, &sentence_mask);

    if (dic_system != nullptr) {
        dic_system->cursor2.next = nullptr;
        dic_system->cursor3.next = nullptr;
    }

    // The next link is read after the call: ExpandTranslation may insert the
    // further words of a split translation behind the current record, and
    // those are visited too.
    for (QUE* q = sentence_queue[0]; q != nullptr; q = q->next) {
        in_word* w = as_word(q);
        if (w->kind != 'W') continue;
        if (w->cat == 'H') {
            HandleHWord(w);
        } else if (gener_translatable(w)) {
            ExpandTranslation(w, sentence_mask);
        }
    }
}

void CGener::FormPass() {
    QUE** q = sentence_queue;
    QUE* prev = nullptr;
    QUE* cur = q[0];
    while (cur != nullptr) {
        QUE* next = cur->next;
        in_word* w = as_word(cur);
        if (w->cat == ' ') {
            if (prev == nullptr) {
                q[0] = next;
            } else {
                prev->next = next;
            }
            if (q[1] == cur) {
                // An empty queue's last points at the pair itself.
                q[1] = prev != nullptr ? prev : reinterpret_cast<QUE*>(q);
            }
            free_wrd(w);
            fw_misc_free(w);
            cur = next;
            continue;
        }
        if (w->kind == 'W' && w->state > 1 && w->cat != '#' && w->cat != 'H') {
            InflectWord(w);
            if (InflectAlternatives()) {
                for (in_word* a = w->alts; a != nullptr; a = a->alts) InflectWord(a);
            }
        }
        prev = cur;
        cur = next;
    }
}

void CGener::InflectWord(in_word*) {}
void CGener::HandleHWord(in_word*) {}
short CGener::InflectAlternatives() { return 0; }
short CGener::ExpandTranslation(in_word*, uint32_t) { return 0; }
short CGener::SelectVariant(in_word*, short) { return 0; }
