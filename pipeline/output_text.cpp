// The output text of a sentence, assembled from the sentence word queue
// after generation: delimiters as the tokeniser recorded them, each word's
// translation with its source word's capitals, alternatives between the
// alternative brackets, untranslated words in their source form.  And the
// layout-keeping output, which spreads that text over the source lines.
#include <algorithm>
#include <cstring>
#include <string>

#include "app/engine.h"
#include "app/settings.h"
#include "gener/en_forms.h"
#include "text/codepage.h"
#include "words/attrib.h"
#include "words/in_word.h"

namespace {

// Appends to the text of the sentence.  Glue held for a record is written
// right before the record's own text, after the blank that parts it from
// the text before, as the writer put it ("saw \x1fitem"), and after the
// words a rule moved in front of it (before_glue); a record that writes
// nothing of its own has it written at its end (flush).
class Out {
  public:
    explicit Out(std::string& s) : s_(s) {}
    void hold(const char* glue) { held_ += glue; }
    void before_glue(const std::string& t) { s_ += t; }
    void put(const char* t) {
        if (!t) return;
        for (; *t == ' '; ++t) s_ += ' ';
        if (*t) {
            flush();
            s_ += t;
        }
    }
    void put(char c) {
        if (c != ' ') flush();
        s_ += c;
    }
    void flush() {
        s_ += held_;
        held_.clear();
    }

  private:
    std::string& s_;
    std::string held_;
};

// A word's pretext: the words moved in front of it, then the glue before
// the word, then the rest (a prefix cut off it).
void put_pretext(Out& o, const char* pretext) {
    if (pretext[0] == '\0') return;
    const size_t at = glue_pre_place(pretext);
    o.before_glue(std::string(pretext, at));
    o.put(pretext + at);
}

// A word's own text, with the glue between the words it joins.
void put_words(Out& o, const in_word& w, const char* text) {
    if (w.glue_inside[0] == '\0')
        o.put(text);
    else
        o.put(with_glue_inside(w, text).c_str());
}

// Text is in code page 850, a transcription in 866 (ru): each is tested and
// capitalised by its own code page's letters.
bool upper(char c, bool ru = false) {
    const auto b = static_cast<unsigned char>(c);
    if (ru && b >= 0x80) return isruoemupper(b) != 0;
    return isoemupper(b) != 0;
}
char to_upper(char c, bool ru) {
    const auto b = static_cast<unsigned char>(c);
    return static_cast<char>(ru && b >= 0x80 ? toruoemupper(b) : tooemupper(b));
}
// The first letter: glue that moved with a word stands before it.
void up_first(char* t, bool ru = false) {
    while (t && static_cast<unsigned char>(*t) == kGlueByte) ++t;
    if (t && *t) *t = to_upper(*t, ru);
}
void up_all(char* t, bool ru = false) {
    for (; t && *t; ++t) *t = to_upper(*t, ru);
}
int count_caps(const char* t) {
    int n = 0;
    for (; t && *t; ++t)
        if (upper(*t)) ++n;
    return n;
}
// Written in capitals: two letters or more, none of them small.
bool all_caps(const char* t) {
    int letters = 0;
    for (; t && *t; ++t) {
        const auto b = static_cast<unsigned char>(*t);
        if (isoemlower(b)) return false;
        if (isoemupper(b)) ++letters;
    }
    return letters >= 2;
}
// What a word's capitals ask of the words of its translation that follow
// (a contraction written out): 2 all of them in capitals, 1 a capital first.
int caps_level(const char* t) {
    if (all_caps(t)) return 2;
    return count_caps(t) > 0 ? 1 : 0;
}
// The translation is the source word, or begins it or is begun by it, but
// for the case of letters ("walk" for "Walks", "wasp" for "WASP's" with its
// "'s" split off): the capitals go over letter by letter, as the writer
// wrote them ("SoupCon", "macOS", "All-Time").  False, nothing changed,
// when the letters differ.
bool copy_caps(char* tran, const char* src, bool ru) {
    if (!tran || !src || !*tran) return false;
    size_t n = 0;
    while (tran[n] && src[n]) {
        if (tooemlower(static_cast<unsigned char>(tran[n])) !=
            tooemlower(static_cast<unsigned char>(src[n])))
            return false;
        ++n;
    }
    for (size_t k = 0; k < n; ++k)
        if (upper(src[k])) tran[k] = to_upper(tran[k], ru);
    return true;
}
bool is_w_mark(unsigned char m) { return m == 'w' || m == 'W'; }

const char* tran_of(const in_word& w) { return w.tran ? w.tran : w.tranbuf; }
char* tran_of(in_word& w) { return w.tran ? w.tran : w.tranbuf; }

// The word is written as its translation.  A record whose look-up or split
// failed (state 255) is shown in its source form rather than dropped; a
// transcribed word is written as its transcription whatever class the rules
// gave it.  Any other word between the no-translate marks is written as it
// stands, whatever the rules and the grammar passes made of it.
bool written_translated(const in_word& w, const char* direction) {
    const char* tran = tran_of(w);
    if (w.span_word) return w.transcribed && tran[0];
    return (w.state > 1 && w.state != 255 &&
            !fw_codr_is_spec_char(static_cast<unsigned char>(tran[0]), direction)) ||
           (w.transcribed && tran[0]);
}

// A word with nothing to write writes nothing, not even a blank: a
// translated word with an empty text, or a word a rule made without a
// source text (the number word after "A4").
bool writes_nothing(const in_word& w, const char* direction) {
    if (written_translated(w, direction)) return tran_of(w)[0] == '\0';
    return !w.pretext[0] && !written_text(&w)[0];
}

// The form of a 'W' alternative: capitals become blanks up to the first
// '#' or '{', which gives a blank and is followed by its group.
void rewrite_w(const char* t, char* out, size_t size) {
    size_t n = 0;
    auto put = [&](char c) {
        if (n + 1 < size) out[n++] = c;
    };
    ++t;  // the 'W'
    while (*t && *t != '#' && *t != '{') {
        put(*t >= 'A' && *t <= 'Z' ? ' ' : *t);
        ++t;
    }
    if (*t) {
        const char close = *t == '#' ? '#' : '}';
        put(' ');
        ++t;
        while (*t && *t != close) put(*t++);
    }
    out[n] = '\0';
    if (out[0] == ' ') std::memmove(out, out + 1, n);
}

// Whether the pretext ends with the prefix the finder cut off, but for the
// case of letters: the text the prefix list gives the prefix (the shipped
// list gives each prefix its own text), after any words a rule moved before
// the word.
bool pretext_ends_in_prefix(const in_word& w) {
    const size_t n = std::strlen(w.pretext);
    const size_t p = std::strlen(w.prefix);
    if (p == 0 || n < p) return false;
    for (size_t k = 0; k < p; ++k)
        if (tooemlower(static_cast<unsigned char>(w.pretext[n - p + k])) !=
            tooemlower(static_cast<unsigned char>(w.prefix[k])))
            return false;
    return true;
}

// The words a rule moved before a word the finder cut a prefix off: they
// stand in front of the prefix's text, which ends the pretext.
std::string moved_before_prefix(const in_word& w) {
    if (!pretext_ends_in_prefix(w)) return std::string();
    return std::string(w.pretext, std::strlen(w.pretext) - std::strlen(w.prefix));
}

// A prefix the finder cut off is written with the writer's letters, a
// capital inside it too ("non-Unix", "anti-Overclock"): the pretext's text
// of the prefix takes them over.  False, nothing changed, when the pretext
// does not end with the prefix.
bool writers_prefix(in_word& w) {
    if (!pretext_ends_in_prefix(w)) return false;
    const size_t p = std::strlen(w.prefix);
    std::memcpy(w.pretext + std::strlen(w.pretext) - p, w.prefix, p);
    return true;
}

// Marks '=' and '%' (a word written as it stands, a transcription) take
// the source word's capitals only where the source begins with a capital
// and the translation does not.
bool takes_source_caps(const in_word& w) {
    if (w.mark != '=' && w.mark != '%') return true;
    return upper(w.text[0]) && !upper(tran_of(w)[0], w.transcribed != 0);
}

// The capitals the walk over a sentence carries from word to word.
struct SentenceCaps {
    int first;               // the capitals of the sentence's first word
    bool first_word = true;  // no word has taken them yet
    // What the last word's capitals ask of the part of a split translation
    // after it: 2 all of it in capitals, 1 a capital first.
    int level = 0;
};

// A part of a split translation follows the capitals of the part before it.
void part_caps(in_word& w, const in_word& prev, int level) {
    char* tran = tran_of(w);
    const bool ru = w.transcribed != 0;
    if (upper(tran_of(prev)[0], prev.transcribed != 0) || upper(w.text[0])) up_first(tran, ru);
    if (level > 1) up_all(tran, ru);
}

// The first word printed takes the sentence's capitals, `first`: its
// pretext, then its translation.  Returns what they ask of the word after.
int sentence_caps(in_word& w, int first) {
    char* tran = tran_of(w);
    const bool ru = w.transcribed != 0;
    if (writers_prefix(w)) {
        up_first(w.pretext);  // the sentence's capital
    } else if (w.pretext[0]) {
        const int pc = count_caps(w.prefix);
        if ((first > pc ? first : pc) > 1)
            up_all(w.pretext);
        else
            up_first(w.pretext);
    }
    const bool own = takes_source_caps(w);
    // The writer's own word with its own capitals.
    if (own && count_caps(w.text) > 0 && !all_caps(w.text) && copy_caps(tran, w.text, ru)) return 1;
    const int tc = count_caps(w.text);
    int level = own ? (first > tc ? first : tc) : 0;
    // Capitals throughout only for a word written so: a later word that
    // takes the sentence's capital, or a token of several capitals
    // ("Rome-London"), gets its first letter only.
    if (level > 1 && !all_caps(w.text) && w.text[0]) level = 1;
    if (level > 1) {
        up_all(tran, ru);
    } else if (!w.pretext[0]) {  // else the pretext took the capital
        char* q = tran;
        if (*q == ',') ++q;
        if (*q == ' ') ++q;
        up_first(q, ru);
    }
    return level;
}

// Whether the first word printed takes the sentence's capitals.  They are
// those the tokeniser counted in the sentence's first token, all of its
// parts together ("yes--I" counts the capital of "I"): a word the finder
// cut off the rest of its token at a mark, with no capital of its own,
// takes none of them and keeps the writer's small letters ("Oh! yes--I
// understand").
bool takes_sentence_caps(const in_word& w) {
    return w.pretext[0] || count_caps(w.text) > 0 || !joined_to_next(&w);
}

// Any other word takes the capitals of its own source text: its prefix's
// on its pretext, its text's on its translation.  Returns what they ask of
// the word after.
int own_caps(in_word& w, const in_word& prev) {
    char* tran = tran_of(w);
    const bool ru = w.transcribed != 0;
    const bool own = takes_source_caps(w);
    if (w.pretext[0] && !writers_prefix(w)) {
        if (upper(w.prefix[0])) up_first(w.pretext);
        if (own && all_caps(w.prefix)) up_all(w.pretext + 1);
    }
    int level = own ? caps_level(w.text) : 0;
    // A word a rule made without a source text, after a word written in
    // capitals, is written so too ("DON'T" is "DO NOT", "IT'S" "IT IS").
    if (!w.text[0] && prev.kind == 'W' && all_caps(prev.text)) level = 2;
    if (level == 2) {
        up_all(tran, ru);
    } else if (!(own && copy_caps(tran, w.text, ru)) && upper(w.text[0])) {
        up_first(tran, ru);
    }
    return level;
}

// The capitals of a word, in one of three ways: a part of a split
// translation after the part before it, the first word printed with the
// sentence's capitals, any other word with its own.  A word of a
// combination written as the writer wrote it keeps its own, as any other
// word does.  The first word printed takes the sentence's capital, found
// or not: a word written in its source form uses it up as it is.
void capitalise(in_word& w, const in_word& prev, bool translated, SentenceCaps& caps) {
    const char* tran = tran_of(w);
    if (caps.first_word && (!translated || (w.cat == '?' && tran[0]))) caps.first_word = false;
    if (w.cat == '?' || !(tran[0] || w.pretext[0])) return;
    const bool part = is_w_mark(w.mark) && is_w_mark(prev.mark);
    const bool own_word = part && &prev != &w && w.text[0] && equal_oem_letters(tran, w.text);
    if (part && !own_word) {
        part_caps(w, prev, caps.level);
    } else if (caps.first_word && caps.first && !own_word) {
        caps.first_word = false;
        caps.level = takes_sentence_caps(w) ? sentence_caps(w, caps.first) : own_caps(w, prev);
    } else {
        caps.level = own_caps(w, prev);
    }
}

// A mark of the sentence, and what it asks of the word after it.
void put_mark(Out& o, in_word& d, const char* direction) {
    // The delimiter's own character: the parser may have changed its class
    // (a comma that marks a clause becomes ';').  A run of marks ("--",
    // "...") is written whole.
    const char own[2] = {static_cast<char>(d.cat), '\0'};
    const char* marks = d.text[0] ? d.text : own;
    const unsigned char sp = d.spacing;
    // Words a rule deleted just before the mark (see BuildWordArray).
    o.before_glue(d.pretext);
    if (sp == ' ') {
        o.put(' ');
        o.put(marks);
    } else if (sp != '*' && sp != '^' && sp != '|') {
        o.put(marks);
    }
    // The word written next goes on to the mark: a word that writes
    // nothing (its text moved on) passes that on.
    in_word* next = d.next_word();
    while (d.mark && next && next->kind == 'W' && writes_nothing(*next, direction))
        next = next->next_word();
    if (d.mark && next && next->kind == 'W') next->spacing = ' ';
}

// A translated word: its pretext and its translation.  Returns the text
// written of the translation (a leading comma is left out after a comma,
// and with its blank after the sentence start or a bracket), or null when
// the translation is empty and nothing is written.
const char* put_translation(Out& o, const in_word& w, const in_word& prev) {
    const char* t = tran_of(w);
    if (!t[0]) return nullptr;
    if (w.spacing == 0 && t[0] != ',' && t[0] != ':') o.put(' ');
    put_pretext(o, w.pretext);
    if (t[0] == ',' && prev.kind == 'D') {
        if (prev.cat == ',')
            t += 1;
        else if (prev.spacing == '*' || prev.cat == '(')
            t += (t[1] ? 2 : 1);
    }
    put_words(o, w, t);
    return t;
}

// The alternatives of a translated word written as `printed`, between the
// alternative brackets `open` and `close`, each with the word's pretext
// and in the capitals of its translation.  An alternative that reads as
// the word printed says nothing ("publishing{publishing}"): it is left
// out, and so are the brackets when no other remains.  Returns whether any
// was written.
bool put_alternatives(Out& o, const in_word& w, const char* printed, const char* open,
                      const char* close) {
    const char* tran = tran_of(w);
    bool first_alt = true;
    for (const in_word* a = w.alts; a; a = a->alts) {
        char text[kTranBufSize + 1];
        const char* at = tran_of(*a);
        if (at[0] == 'W') {
            rewrite_w(at, text, sizeof text);
        } else {
            std::strncpy(text, at, kTranBufSize);
            text[kTranBufSize] = '\0';
        }
        if (equal_oem_letters(text, printed)) continue;
        o.put(first_alt ? open : ";");
        first_alt = false;
        if (upper(tran[0])) {
            if (tran[1] && upper(tran[1]))
                up_all(text);
            else
                up_first(text);
        }
        o.put(w.pretext);
        o.put(text);
    }
    if (!first_alt) o.put(close);
    return !first_alt;
}

// An untranslated word counts as unknown, unless it is a number, a word
// not to translate, one the writer marked with '_' or one of a
// no-translate span.
bool counts_as_unknown(const in_word& w) {
    return w.cat != 'H' && w.cat != '#' && w.text[0] != '_' && !w.span_word;
}

// An untranslated word in its source form, without a "'s" that a rule split
// off into a word of its own, which writes it.
void put_source_form(Out& o, in_word& w, const char* direction) {
    if (writes_nothing(w, direction)) return;
    if (w.spacing == 0) o.put(' ');
    if (w.pretext[0]) {
        // A prefix the finder cut off is written as the source had it; a
        // pretext beside no prefix holds the words a rule moved before this
        // one ("now uniquely priviledged"), which are written.  Beside a
        // prefix, such words stand in front of the prefix's own text ("only
        // pre" of "only prepended").
        if ((w.cat == '#' && std::strchr(w.pretext, '-')) || !w.prefix[0]) {
            put_pretext(o, w.pretext);
        } else {
            o.before_glue(moved_before_prefix(w));
            o.put(w.prefix);
        }
    }
    put_words(o, w, enforms::writers_word(&w).c_str());
}

}  // namespace

// The text is cut at the end of a buffer of kLineBufferSize bytes.
short CEngine::AssembleOutputText(QUE** queue, char* out, short mode) {
    std::string text;
    AppendOutputText(queue, text, mode);
    const size_t have = strnlen(out, kLineBufferSize - 1);
    const size_t room = static_cast<size_t>(kLineBufferSize - 1) - have;
    const size_t n = text.size() < room ? text.size() : room;
    std::memcpy(out + have, text.data(), n);
    out[have + n] = '\0';
    return 0;
}

void CEngine::AppendOutputText(QUE** queue, std::string& out, short mode) {
    sentence_flagged = 0;
    if (!queue || !queue[0]) return;
    Out o(out);
    in_word* first = as_word(queue[0]);
    SentenceCaps caps{first->caps()};
    const char* direction = settings_block.direction();
    const bool alts_on =
        (mode == 0 || settings_block.opt_E()) &&
        (settings_block.opt_MM() || settings_block.all_alternatives() || settings_block.no_parse());

    in_word* prev = first;
    for (in_word* w = first; w; prev = w, w = w->next_word()) {
        if (w->glue_pre[0]) {
            o.hold(w->glue_pre);
            w->glue_pre[0] = '\0';
        }
        if (w->kind == 'D') {
            put_mark(o, *w, direction);
        } else {
            const bool translated = written_translated(*w, direction);
            capitalise(*w, *prev, translated, caps);
            if (translated) {
                const char* printed = put_translation(o, *w, *prev);
                if (printed && alts_on &&
                    put_alternatives(o, *w, printed, settings_block.alt_open(),
                                     settings_block.alt_close()))
                    sentence_flagged = 1;
            } else {
                if (counts_as_unknown(*w)) {
                    settings_block.set_unknown_words(settings_block.unknown_words() + 1);
                    sentence_flagged = 1;
                }
                put_source_form(o, *w, direction);
            }
        }
        o.flush();
        if (w->glue_post[0]) {
            o.put(w->glue_post);
            w->glue_post[0] = '\0';
        }
    }
}

// The characters glued to the end of the sentence being written: the run
// without blanks that the rest of its line begins with ("\" she asked."
// after "noise?"), which the next sentence writes on the same line.  The
// sentence loop sets the end it found and the rest of its line just before
// writing the sentence; once it has written the last sentence of a line, it
// leaves no end set or an empty rest, so every other write finds nothing
// glued.  A close marker alone at the end of the line is no text.
namespace {
size_t glued_after_end(CEngine& e) {
    if (!e.sentence_end || !e.rest_buffer) return 0;
    const char* rest = e.rest_buffer;
    const char* close = e.settings_block.no_translate_close();
    if (close[0] && close[1] && rest[0] == close[0] && rest[1] == close[1] &&
        (rest[2] == '\r' || rest[2] == '\n'))
        return 0;
    size_t n = 0;
    while (rest[n] && rest[n] != ' ' && rest[n] != '\t' && rest[n] != '\f' && rest[n] != '\v' &&
           rest[n] != '\r' && rest[n] != '\n')
        ++n;
    return n;
}
}  // namespace

short CEngine::KeepLayout(char* text, const char* end, short count) {
    layout_more.clear();
    if (!text || !line_items || count < 1) return 0;
    if (!end) end = "";
    int max_lines = GetMaxLines();
    if (max_lines > kMaxLinesLimit) max_lines = kMaxLinesLimit;
    if (count > max_lines) count = static_cast<short>(max_lines);
    const int width = settings_block.out_right();
    // Room in a line text for the line, its LF or end string, and the NUL.
    const int cap = kLineLengthLimit - 2 - static_cast<int>(std::strlen(end));
    // The marks of the end (all of it before a line end) are laid out with
    // the text, and so are the characters glued to them that the next
    // sentence writes on this line: the last word and every mark glued to
    // it are one run, which no width breaks.  The glued characters stand in
    // the layout as placeholders, taken off again at the end, where the
    // end's line end, if it has one, follows.
    std::string laid;
    const size_t end_marks = std::strcspn(end, "\r\n");
    const size_t tail = end[end_marks] ? 0 : glued_after_end(*this);
    const bool end_laid = *text && end_marks > 0;
    if (end_laid) {
        laid.assign(text);
        laid.append(end, end_marks);
        laid.append(tail, 'x');
    }
    const char* t = end_laid ? laid.c_str() : text;
    int col = 0;

    // Fills a line after its first characters with text, counting columns
    // from col, and ends it with LF.  A line breaks at a blank, where the
    // width, its limit or the room of a line text tells it to; a word
    // wider than all of these has the line to itself, whole, however long.
    // The blank where it breaks is no part of it: no line ends in a blank
    // that the text put there.
    auto fill = [&](std::string& line, int limit) {
        const size_t line_from = line.size();
        const auto in_word = [&] { return line.size() > line_from && line.back() != ' '; };
        while (*t && col < width && col < limit && static_cast<int>(line.size()) < cap) {
            line += *t++;
            ++col;
        }
        // A word cut by the line's own limit is finished while the width allows.
        while (*t && *t != ' ' && in_word() && col < width && static_cast<int>(line.size()) < cap) {
            line += *t++;
            ++col;
        }
        if (*t && *t != ' ' && in_word()) {
            const size_t b = line.find_last_of(' ');
            if (b != std::string::npos && b >= line_from) {  // the word moves on to the next line
                t -= line.size() - b - 1;
                col -= static_cast<int>(line.size() - b);
                line.resize(b);
            } else {
                while (*t && *t != ' ') {
                    line += *t++;
                    ++col;
                }
            }
        }
        while (line.size() > line_from && line.back() == ' ') {
            line.pop_back();
            --col;
        }
        line += '\n';
    };

    if (!*t) {
        LineItem& item = line_items[0];
        int at = item.text_start;
        if (at < 0) at = 0;
        if (at > cap) at = cap;
        std::strcpy(item.text + at, end);
        return 1;
    }

    // The indentation of the lines that go on a source line: its own,
    // padded with blanks up to where its text starts (past a list marker).
    const auto indentation_of = [](const LineItem& item) {
        const int most = kWorkText512 - 1;
        int n = item.indent < 0 ? 0 : (item.indent > most ? most : item.indent);
        const int have = item.text ? static_cast<int>(std::strlen(item.text)) : 0;
        if (n > have) n = have;
        std::string s(item.text ? item.text : "", static_cast<size_t>(n));
        const int pad_to = item.text_start > most ? most : item.text_start;
        if (n < pad_to) s.append(static_cast<size_t>(pad_to - n), ' ');
        return s;
    };
    char indent[kLineBufferSize] = "";
    {
        // The indentation of further lines, taken before the source lines
        // are overwritten: that of the sentence's last source line, or, for
        // a sentence in the rest of a line, that of the line it came from.
        if (continues_line && count == 1) {
            std::strncpy(indent, rest_indent ? rest_indent : "", kWorkText512 - 1);
            indent[kWorkText512 - 1] = '\0';
        } else {
            const std::string s = indentation_of(line_items[count - 1]);
            std::memcpy(indent, s.c_str(), s.size() + 1);
        }
    }
    // A line's limit is where the writer's line ended, counted from the
    // margin (a rest of a line as the whole line), so that a text written
    // back word for word keeps the writer's lines.  The last line of a
    // sentence of several, and the lines it runs on to, may be filled up
    // to the line before it too: it is often a paragraph's short last
    // line.  A sentence of one line is broken only at the width.
    const int no_limit = 1 << 30;
    const int last_limit =
        count > 1 ? std::max(line_items[count - 1].end_column, line_items[count - 2].end_column)
                  : no_limit;

    // A line longer than a line text holds goes out from the further
    // lines, and so does every line after it, to keep their order; its
    // line text keeps its first part.
    std::string more;
    int written = 0;
    char* last_line = nullptr;
    int last_end = 0;
    for (int i = 0; i < count && *t; ++i) {
        LineItem& item = line_items[i];
        if (*t == ' ') ++t;
        int at = item.text_start < 0 ? 0 : item.text_start;
        if (at > cap) at = cap;
        col = (i == 0 && continues_line) ? layout_column + at + 1 : at;
        const int limit = i < count - 1 ? item.end_column : last_limit;
        std::string line(item.text, static_cast<size_t>(at));
        // A sentence after a blank on the line of the one before it ("late.
        // Tomorrow") begins the next line, with the further lines'
        // indentation, where its first run does not fit in what is left of
        // that line, or would begin where the writer's line had ended: the
        // line end takes the blank's place.
        const int first_run = static_cast<int>(std::strcspn(t, " "));
        if (i == 0 && continues_line && at > 0 && layout_column > 0 &&
            (col >= limit || col + first_run > width)) {
            const int n = static_cast<int>(std::strlen(indent));
            line.assign(1, '\n');
            col = n < width ? n : 0;
            line.append(indent, static_cast<size_t>(col));
        }
        // Likewise a list marker keeps its line where the first run does not
        // fit after it, and the text begins the next line under its start.
        if (!(i == 0 && continues_line) && item.text_start > item.indent &&
            col + first_run > width) {
            while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
            const std::string under = indentation_of(item);
            const int n = static_cast<int>(under.size());
            line += '\n';
            col = n < width ? n : 0;
            line.append(under, 0, static_cast<size_t>(col));
        }
        // A sentence glued to the end of the one before it ("noise?\" she")
        // goes on that line with its first run: the sentence before it kept
        // room for it, or moved its last word on so that there is.  So does
        // the first run of a line whose indentation leaves no room: the
        // indentation stays with it.
        if ((i == 0 && continues_line && at == 0) || col >= width) {
            while (*t && *t != ' ') {
                line += *t++;
                ++col;
            }
        }
        fill(line, limit);
        if (!more.empty()) {
            more += line;
        } else if (static_cast<int>(line.size()) <= cap + 1) {
            std::memcpy(item.text, line.data(), line.size());
            item.text[line.size()] = '\0';
            last_line = item.text;
            last_end = static_cast<int>(line.size());
            written = i + 1;
        } else {
            std::memcpy(item.text, line.data(), static_cast<size_t>(cap));
            item.text[cap] = '\0';
            more.assign(line, static_cast<size_t>(cap), std::string::npos);
            written = i + 1;
        }
    }
    // What the source lines could not hold goes on further lines, however
    // many it takes: nothing is dropped.  They are kept apart from the line
    // items, whose next one may already hold the measured next line.
    if (*t && continues_line && count == 1)
        line_items[written - 1].indent = static_cast<short>(std::strlen(indent));
    while (*t) {
        if (*t == ' ') ++t;
        if (!*t) break;
        const char* from = t;
        int n = static_cast<int>(std::strlen(indent));
        std::string line;
        for (int pass = 0; pass < 2 && t == from; ++pass) {
            // An indentation as wide as the line leaves no room: that line
            // goes without it.
            if (pass == 1) n = 0;
            line.assign(indent, static_cast<size_t>(n));
            col = n;
            fill(line, last_limit);
        }
        if (t == from) {
            // Not even a word fits the width: it goes on a line of its own.
            line.clear();
            while (*t && *t != ' ') line += *t++;
            col = static_cast<int>(line.size());
            line += '\n';
        }
        more += line;
    }
    if (end_laid && written > 0) {
        // Off come the line end and the placeholders of the glued characters.
        size_t drop = tail + 1;
        const size_t from_more = drop < more.size() ? drop : more.size();
        more.resize(more.size() - from_more);
        drop -= from_more;
        char* last_text = line_items[written - 1].text;
        const size_t have = std::strlen(last_text);
        last_text[have - (drop < have ? drop : have)] = '\0';
        col -= static_cast<int>(tail) + 1;
        if (!more.empty())
            more += end + end_marks;
        else
            std::strcat(last_text, end + end_marks);
    } else if (end[0] != '\n' && written > 0) {
        if (!more.empty()) {
            more.pop_back();
            more += end;
        } else if (last_end > 0 && last_line[last_end - 1] == '\n') {
            std::strcpy(last_line + last_end - 1, end);
        }
    }
    layout_more = std::move(more);
    layout_column = static_cast<short>(col);
    return static_cast<short>(written);
}
