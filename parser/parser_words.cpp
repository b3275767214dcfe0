// The word array and class string, the per-word normalisation of the build
// and the undoing of grouping.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "gener/en_forms.h"
#include "parser/parser.h"
#include "parser/pattern_text.h"
#include "parser/rule_index.h"
#include "parser/settling.h"
#include "text/codepage.h"
#include "text/util.h"

namespace {

// Releases a deleted record deep: what it owns, the records of its group
// list (likewise), and the record itself.
void release_record(in_word* w) {
    QUE* s = w->sub[0];
    w->sub[0] = nullptr;
    while (s != nullptr) {
        QUE* next = s->next;
        release_record(as_word(s));
        s = next;
    }
    free_wrd(w);
    free_record(w);
}

// The writer's capitals on a translation: letter by letter where it is the
// writer's word but for the case of letters ("Eye" for "eye"), else the
// first letter when the writer's word begins with one.
void writers_capitals(std::string& tran, const char* src) {
    if (tran.empty()) return;
    size_t n = 0;
    while (n < tran.size() && src[n] != '\0' &&
           tooemlower(static_cast<unsigned char>(tran[n])) ==
               tooemlower(static_cast<unsigned char>(src[n])))
        ++n;
    if (n == tran.size() && src[n] == '\0') {
        tran = src;
    } else if (isoemupper(static_cast<unsigned char>(src[0]))) {
        tran[0] = static_cast<char>(tooemupper(static_cast<unsigned char>(tran[0])));
    }
}

// The text the output would write for a word: its pretext and translation
// (the translation up to its first marker: a digit, a class letter, ';' or a
// code group; a leading class letter is a variant's and is passed over) with
// the writer's capitals, or its source form when it was not found.  A word
// the finder read as a form of another headword, or whose translation names
// the meaning a rule read, is the writer's word unless the translation is
// exactly that ("be executables" deleted as one segment keeps
// "executables", not the headword "executable"), as the form pass writes it.
std::string printed_text(const in_word& w) {
    std::string text = w.pretext;
    const bool found = w.state > 1 && w.state != 255 && w.cat0 != '?';
    if (!found) return text + written_text(&w);
    const char* t = w.tran != nullptr ? w.tran : w.tranbuf;
    if (*t >= 'A' && *t <= 'Z') ++t;
    const char* e = t;
    while (*e != '\0' && !(*e >= '0' && *e <= '9') && !(*e >= 'A' && *e <= 'Z') && *e != ';' &&
           *e != '[')
        ++e;
    std::string tran(t, e);
    if ((w.read_as_form != 0 || w.meaning_only != 0) && w.text[0] != '\0' && !tran.empty() &&
        !enforms::gives_written(&w, tran.c_str()))
        return text + enforms::writers_word(&w);
    writers_capitals(tran, w.text);
    return text + tran;
}

// The text of a deleted group's own words after its head, in order: each
// word's printed text, a delimiter's mark joined to the word before it,
// each with its glue.
void append_member_text(const in_word& head, std::string& text) {
    for (QUE* s = head.sub[0]; s != nullptr; s = s->next) {
        const in_word& m = *as_word(s);
        if (m.kind == 'D') {
            if (m.text[0] != '\0' && m.text[0] != '*') text += with_glue(m, m.text, 0);
        } else {
            const std::string own = with_glue(m, printed_text(m), glue_pre_place(m.pretext));
            if (!own.empty() && own.find_first_not_of(' ') != std::string::npos) {
                if (!text.empty() && text.back() != ' ') text += ' ';
                text += own;
            }
        }
        append_member_text(m, text);
    }
}

// A found word whose translation is empty: the output writes nothing for
// it, not even its pretext.
bool writes_nothing(const in_word& w) {
    return w.kind == 'W' && w.state > 1 && w.state != 255 && w.tran != nullptr && w.tran[0] == '\0';
}

// Cuts a clitic ("'s", "'d", "'ll") off the end of the word's text.
void drop_clitic(in_word& w) {
    char* apostrophe = std::strrchr(w.text, '\'');
    if (apostrophe == nullptr || apostrophe == w.text || apostrophe[1] == '\0') return;
    for (const char* c = apostrophe + 1; *c != '\0'; ++c)
        if (!((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z'))) return;
    *apostrophe = '\0';
    w.len = static_cast<int16_t>(apostrophe - w.text);
}

// Appends `text` to the glue after the record, a word or a mark (written
// right behind it: "open()," keeps its comma); false, nothing written, when
// it does not fit: more than kGlueHeld characters besides the glue bytes.
bool glue_after(in_word* w, const std::string& text) {
    if (w == nullptr || text.empty()) return false;
    if (without_glue(w->glue_post) + without_glue(text.c_str()) > kGlueHeld) return false;
    const size_t n = std::strlen(w->glue_post);
    if (n + text.size() >= sizeof w->glue_post) return false;
    std::memcpy(w->glue_post + n, text.c_str(), text.size() + 1);
    return true;
}

// A word a rule deleted leaves the parse, not the text: what it would have
// written goes before the next word ("had to show" keeps "had" when the
// modal fold deletes it), and so do the words of a group it heads ("be
// quiet" deleted as one segment).  A word that writes nothing is passed
// over ("had" before an adverb whose text has moved on).  Before a
// delimiter the text goes before the delimiter's mark ("turned the light
// on." keeps "on" when the phrasal fold deletes it).  A clitic ("'s"), a
// closing mark (a comma read as a clause joint) and a sign read as part of
// the verb before it ("is < 5") stay on the word before.
void pass_text_on(const in_word& w, in_word* prev, QUE* next) {
    if (w.kind == 'D' && w.text[0] != '\0') {
        // A mark no word sticks to stays on the word before, with the blank
        // the writer put before it, if any.
        // The text of a deleted word that went before the mark goes with it.
        const std::string before = w.pretext;
        const bool blank = w.spacing == ' ';
        const std::string mark =
            before + with_glue(w, blank ? std::string(" ") + w.text : w.text, blank);
        if (w.mark == 0 && glue_after(prev, mark)) return;
        if (next == nullptr) return;
        // A mark that opens the next word ("great-great-grandfather",
        // "<Ctrl>", "&co") stays on it, with the blank the writer put before
        // it, if any; so does any other mark that cannot stay on the word
        // before, with the blank after it.
        in_word& n = *as_word(next);
        if (n.kind == 'W' && w.mark != 0 && !before.empty()) {
            // The deleted word's text, then the mark with the blank the
            // writer put before it: "you've <got" keeps "have <got".
            const std::string words = before.substr(before.find_first_not_of(' '));
            insfst(n.pretext, (words + (blank ? " " : "") + with_glue(w, w.text, 0)).c_str(),
                   sizeof n.pretext);
            n.spacing = 0;
        } else if (n.kind == 'W' && w.mark != 0) {
            insfst(n.pretext, with_glue(w, w.text, 0).c_str(), sizeof n.pretext);
            n.spacing = blank ? 0 : ' ';
        } else if (n.kind == 'W') {
            insfst(n.pretext, (mark + " ").c_str(), sizeof n.pretext);
            n.spacing = ' ';
        } else {
            insfst(n.pretext, mark.c_str(), sizeof n.pretext);
        }
        return;
    }
    if (next == nullptr) return;
    if (w.kind != 'W') return;
    // The text goes with its glue; where it goes is read without the glue.
    std::string text = with_glue(w, printed_text(w), glue_pre_place(w.pretext));
    append_member_text(w, text);
    std::string plain, glue;
    for (const char c : text) (static_cast<unsigned char>(c) == kGlueByte ? glue : plain) += c;
    if (plain.find_first_not_of(' ') == std::string::npos) {
        // Glue beside a word that writes nothing stays where it stood.
        if (!glue.empty() && !glue_after(prev, glue))
            insfst(as_word(next)->pretext, glue.c_str(), sizeof as_word(next)->pretext);
        return;
    }
    if (plain[0] == '\'' && prev != nullptr && prev->kind == 'W') {
        // The word before still holds it ("Paul's"): the form pass writes it.
        const size_t n = std::strlen(prev->text);
        if (n >= plain.size() &&
            pattern_text::ascii_equal_nocase(prev->text + n - plain.size(), plain.c_str())) {
            if (!glue.empty()) glue_after(prev, glue);
            return;
        }
        if (glue_after(prev, text)) return;
    } else if (w.text[0] == '\0' && prev != nullptr && prev->kind == 'W') {
        // A part split off the word before ("It's" read as "it" and "is")
        // takes the clitic's place: the word before no longer writes it.
        drop_clitic(*prev);
    }
    while (next->next != nullptr && writes_nothing(*as_word(next))) next = next->next;
    in_word& n = *as_word(next);
    if (n.kind == 'D') {
        // No blank when the word stood right after an opening mark ("*is*").
        const bool attached = prev != nullptr && prev->kind == 'D' && prev->mark != 0;
        insfst(n.pretext, (attached ? text : " " + text).c_str(), sizeof n.pretext);
        return;
    }
    insfst(n.pretext, " ", sizeof n.pretext);
    insfst(n.pretext, text.c_str(), sizeof n.pretext);
}

using settling::kDrop;
using settling::kRead;
using settling::kRebuildStep;
using settling::settle_word;

// Unlinks the deleted record r from the queue, n records having been read
// before it (array[n - 1] the last), passes its text on and frees it;
// returns its successor.
QUE* drop_record(QUE** q, in_word* const* array, size_t n, QUE* r) {
    QUE* next = r->next;
    // Only a malformed queue starts with a deleted record.
    QUE* prev = r == q[0] || n == 0 ? nullptr : as_que(array[n - 1]);
    if (prev == nullptr)
        q[0] = next;
    else
        prev->next = next;
    if (next == nullptr) {
        // The queue's last record went: keep the pair consistent.
        if (q[0] == nullptr)
            initque(q);
        else
            q[1] = prev;
    }
    in_word* w = as_word(r);
    pass_text_on(*w, prev != nullptr ? as_word(prev) : nullptr, next);
    release_record(w);
    return next;
}

// The rebuild's walk over the queue: entries into array and cls, deleted
// records dropped, each word settled when `settle`.  Returns the count.
template <bool settle>
int16_t read_queue(QUE** q, in_word** array, char* cls) {
    QUE* r = q[0];
    size_t n = 0;
    while (r != nullptr && n < kMaxSentenceWords) {
        in_word* w = as_word(r);
        const unsigned char cat = w->cat;
        if (kRebuildStep[cat] != kRead) [[unlikely]] {
            const uint8_t step = kRebuildStep[cat];
            if (step == kDrop) {
                r = drop_record(q, array, n, r);
                continue;
            }
            // The settling changes no class: the class string stays as read.
            if constexpr (settle) settle_word(w, cat, step);
        }
        array[n] = w;
        cls[n] = static_cast<char>(cat);
        ++n;
        r = r->next;
    }
    array[n] = nullptr;
    cls[n] = '\0';
    return static_cast<int16_t>(n);
}

}  // namespace

int16_t CParser::BuildWordArray(QUE** q, in_word** array, char* cls) {
    WordArrayChanged();
    word_count = 0;
    array_current = false;
    if (q == nullptr || array == nullptr || cls == nullptr) {
        changed = 0;
        return 0;
    }
    const int16_t n =
        settle_while_building ? read_queue<true>(q, array, cls) : read_queue<false>(q, array, cls);
    word_count = n;
    if (!settle_while_building)
        for (int16_t k = 0; k < n; ++k) NormalizeWord(array[k]);
    changed = 0;
    return n;
}

void CParser::NormalizeWord(in_word*) {}

void CPhraseParser::NormalizeWord(in_word* word) { settle_word(word); }

void UngroupWords(QUE** q) {
    if (q == nullptr) return;
    QUE* r = q[0];
    while (r != nullptr) {
        in_word* w = as_word(r);
        w->group_state = 0;
        w->head = nullptr;
        if (w->sub[0] == nullptr) {
            r = r->next;
            continue;
        }
        if (w->group_cat != 0) w->cat = w->group_cat;
        QUE* first = w->sub[0];
        QUE* last = first;
        while (last->next != nullptr) last = last->next;
        last->next = r->next;
        r->next = first;
        if (q[1] == r) q[1] = last;
        w->group_cat = 0;
        initque(w->sub);
        r = last->next;
    }
}
