// CParser and its derived classes: construction, binding to the engine, the
// Parse driver, class preparation and the thin queue-edit forwarders.
#include "parser/parser.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "app/engine.h"
#include "parser/word_rules.h"

namespace {

// Rule pass shared by every CEnglishParser whose own word_rule_pass is null; while it is null
// ApplyWordRules returns 0 and Parse stops before any grammar pass.
WordRulePass g_word_rule_pass = nullptr;

}  // namespace

// Returns the pass it replaces, so a caller can install its own for a while and put the old one
// back afterwards.
WordRulePass install_word_rule_pass(WordRulePass pass) {
    WordRulePass old = g_word_rule_pass;
    g_word_rule_pass = pass;
    return old;
}

WordRulePass installed_word_rule_pass() { return g_word_rule_pass; }

// A null name leaves the zero-filled buffer empty; a longer name is cut to four characters (e.g.
// "ENGLISH" keeps "ENGL") and the last byte is set to zero because strncpy adds no terminator when
// it cuts.
CParser::CParser(const char* parser_name) {
    if (parser_name != nullptr) {
        std::strncpy(name, parser_name, sizeof name - 1);
        name[sizeof name - 1] = '\0';
    }
}

CParser::~CParser() {
    // CloseParser frees the class strings; a parser destroyed while open
    // must not leak them.
    CloseParser();
}

// BuildWordArray settles each word as it reads it, instead of calling NormalizeWord on it.
CPhraseParser::CPhraseParser() : CParser(nullptr) { settle_while_building = true; }
CPhraseParser::~CPhraseParser() = default;

CEnglishParser::CEnglishParser() = default;
CEnglishParser::~CEnglishParser() = default;

// Base passes do nothing; because ApplyWordRules returns 0 here, Parse on a plain CParser returns
// right after it.
int32_t CParser::ApplyWordRules() { return 0; }
int16_t CParser::QuestionTransform() { return 0; }
int16_t CParser::GrammarPass1() { return 0; }
int16_t CParser::GrammarPass3() { return 0; }
int16_t CParser::WordPatternPass() { return 0; }
void CParser::ReorderSegments() {}
void CParser::WordClassCorr(int16_t, unsigned char) {}

int16_t CParser::ReservedPass1() { return 0; }
int16_t CParser::ReservedPass2() { return 0; }
int16_t CParser::ReservedCheck(int16_t, int16_t) { return 1; }
void CParser::ReservedHook() {}

// Closing first frees the class strings of an earlier open; a null engine returns 1 after that
// close, leaving the parser closed. A failed allocation returns 0 before is_open is set.
int16_t CParser::OpenParser(CEngine* eng) {
    if (is_open) CloseParser();
    if (eng == nullptr) return 1;
    engine = eng;
    dic_system = eng->dic_system;
    settings = eng->settings;
    classes = static_cast<char*>(std::calloc(kClassStringSize, 1));
    if (classes == nullptr) return 0;
    group_classes = static_cast<char*>(std::calloc(kClassStringSize, 1));
    if (group_classes == nullptr) return 0;
    sentence = eng->sentence_queue;
    is_open = 1;
    return 1;
}

void CParser::CloseParser() {
    // The word array's class string is freed below, so the array can no longer be current.
    array_current = false;
    if (classes != nullptr) {
        std::free(classes);
        classes = nullptr;
    }
    if (group_classes != nullptr) {
        std::free(group_classes);
        group_classes = nullptr;
    }
    is_open = 0;
}

void CParser::Parse(int16_t term, int16_t second) {
    array_current = false;
    terminator = term;
    parse_arg = second;
    // The 32-bit result is cut to 16 bits before the test, so 0x10001 counts as 1 while 2 or -1
    // stop the parse.
    const int16_t r = static_cast<int16_t>(ApplyWordRules());
    if (r != 1) return;
    // Some actions move words to read the sentence in another order (the
    // order of a translation) or join a mark to the word before it; the
    // passes read the sentence so, and the English written back keeps the
    // writer's layout.
    RecordWriterLayout();
    GrammarPass1();
    WordPatternPass();
    GrammarPass3();
    // Restoring relinks only the queue, so RefreshWords rebuilds the word array to match it.
    if (layout_changed) {
        RestoreWriterLayout();
        RefreshWords();
    }
}

void CParser::RecordWriterLayout() {
    layout_changed = false;
    writer_layout_.clear();
    if (sentence == nullptr) return;
    // Each record's pointer and spacing, in queue order from sentence[0].
    for (QUE* q = sentence[0]; q != nullptr; q = q->next)
        writer_layout_.push_back({as_word(q), as_word(q)->spacing});
}

// The grammar passes make no records, so a record of the sentence now is
// one of the records recorded; one that is not (none is expected) stays
// behind the record before it.  A joined record gets the writer's spacing
// back.
void CParser::RestoreWriterLayout() {
    // Example: recorded A B C, queue now C A B; C gets place 2, A 0, B 1, and the stable sort
    // relinks A B C. A record not recorded takes the place of the one before it (0 at the start),
    // so the stable sort keeps it right behind that record.
    layout_changed = false;
    if (sentence == nullptr || sentence[0] == nullptr) return;
    std::vector<std::pair<size_t, QUE*>> now;
    size_t place = 0;
    for (QUE* q = sentence[0]; q != nullptr; q = q->next) {
        in_word* w = as_word(q);
        const auto at = std::find_if(writer_layout_.begin(), writer_layout_.end(),
                                     [w](const WriterPlace& p) { return p.record == w; });
        if (at != writer_layout_.end()) {
            place = static_cast<size_t>(at - writer_layout_.begin());
            // '=' marks a record joined to the one before; it gets its recorded spacing back.
            if (w->spacing == '=') w->spacing = at->spacing;
        }
        now.emplace_back(place, q);
    }
    std::stable_sort(now.begin(), now.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t k = 0; k + 1 < now.size(); ++k) now[k].second->next = now[k + 1].second;
    // The early return above guarantees at least one record, so back() and front() exist.
    now.back().second->next = nullptr;
    sentence[0] = now.front().second;
    // sentence[1] holds the tail of the queue and must follow the relinking.
    sentence[1] = now.back().second;
    array_current = false;
}

void CParser::PrepareClasses() {
    array_current = false;
    if (classes == nullptr) return;
    // Entries 1 .. word_count - 2 skip the sentence-start record at 0 and the last entry; a null
    // entry ends the walk early.
    for (int i = 1; i <= word_count - 2; ++i) {
        in_word* w = words[i];
        if (w == nullptr) break;
        const unsigned char c = w->cat;
        if (c == '[' || c == ']' || c == '<' || c == '>') {
            w->cat = kBracketClass;
            classes[i] = static_cast<char>(kBracketClass);
        }
    }
}

// Unlike the base version, '<' and '>' keep their own class here.
void CPhraseParser::PrepareClasses() {
    array_current = false;
    if (classes == nullptr) return;
    for (int i = 1; i <= word_count - 2; ++i) {
        in_word* w = words[i];
        if (w == nullptr) break;
        const unsigned char c = w->cat;
        if (c == '[' || c == ']') {
            w->cat = kBracketClass;
            classes[i] = static_cast<char>(kBracketClass);
        } else if (c == '?' && w->text[0] == '_') {
            w->cat = '_';
            classes[i] = '_';
        }
    }
}

int32_t CEnglishParser::ApplyWordRules() {
    // A parser's own pass wins over the installed one; with neither, 0 is returned and Parse runs
    // no grammar pass.
    WordRulePass pass = word_rule_pass != nullptr ? word_rule_pass : g_word_rule_pass;
    return pass != nullptr ? pass(*this) : 0;
}

// ---- base groupings: one group per word ----

int16_t CParser::GroupPhrases(QUE** q, in_word** array, char* cls) {
    // Base grouping is just a rebuild of the given array, so each word is its own group;
    // group_count keeps the same count BuildWordArray returns.
    group_count = BuildWordArray(q, array, cls);
    return group_count;
}

int16_t CParser::GroupWords(QUE** q, in_word** array, char* cls) {
    group_count = BuildWordArray(q, array, cls);
    return group_count;
}

int16_t CParser::GroupSegments(QUE** q, in_word** array, char* cls) {
    group_count = BuildWordArray(q, array, cls);
    return group_count;
}

int16_t CParser::GroupSentencePhrases() {
    if (sentence == nullptr || group_classes == nullptr) return 0;
    // Groups go into groups and group_classes; words and classes are left as they were.
    return GroupPhrases(sentence, groups, group_classes);
}

int16_t CParser::GroupSentenceWords() {
    if (sentence == nullptr || group_classes == nullptr) return 0;
    return GroupWords(sentence, groups, group_classes);
}

int16_t CParser::GroupSentenceSegments() {
    if (sentence == nullptr || group_classes == nullptr) return 0;
    return GroupSegments(sentence, groups, group_classes);
}

void CParser::UngroupSentence() {
    array_current = false;
    if (sentence != nullptr) UngroupWords(sentence);
}

void CParser::UngroupQue(QUE** q) {
    array_current = false;
    if (q != nullptr) UngroupWords(q);
}

int16_t CParser::RefreshWords() {
    array_current = false;
    // Without a queue or class string the array is emptied to a null first entry and stays marked
    // stale.
    if (sentence == nullptr || classes == nullptr) {
        word_count = 0;
        changed = 0;
        words[0] = nullptr;
        return 0;
    }
    const int16_t n = BuildWordArray(sentence, words, classes);
    array_current = true;
    return n;
}

// ---- forwarders to the word model ----

int16_t CParser::SwapWords(int16_t a, int16_t b, int16_t n) {
    array_current = false;
    // A count of 1 goes to change_wrd, which is not given the queue; any other count goes to
    // change_seg with the sentence queue.
    if (n == 1) return change_wrd(words, classes, a, b);
    return change_seg(sentence, words, classes, a, b, n);
}

int16_t CParser::SwapGroups(int16_t a, int16_t b, int16_t n) {
    array_current = false;
    if (n == 1) return change_wrd(groups, group_classes, a, b);
    return change_seg(sentence, groups, group_classes, a, b, n);
}

int16_t CParser::InsertWord(in_word* word, int16_t index) {
    array_current = false;
    return insert_wrd(sentence, words, classes, word, index);
}

int16_t CParser::InsertGroup(in_word* word, int16_t index) {
    array_current = false;
    return insert_wrd(sentence, groups, group_classes, word, index);
}

int16_t CParser::MoveWords(int16_t a, int16_t b, int16_t n) {
    array_current = false;
    return move_seg(sentence, words, classes, a, b, n);
}

// Same call as MoveWords; both names exist as separate virtual slots.
int16_t CParser::MoveWords2(int16_t a, int16_t b, int16_t n) {
    array_current = false;
    return move_seg(sentence, words, classes, a, b, n);
}

int16_t CParser::MoveGroups(int16_t a, int16_t b, int16_t n) {
    array_current = false;
    return move_seg(sentence, groups, group_classes, a, b, n);
}

int16_t CParser::MoveGroups2(int16_t a, int16_t b, int16_t n) {
    array_current = false;
    return move_seg(sentence, groups, group_classes, a, b, n);
}

// ---- safe access ----

in_word& CParser::Neighbour(int index) {
    // The spare record is cleared at each call and tran is pointed at its own zeroed tranbuf, so a
    // reader of the translation sees empty text rather than a null pointer.
    if (in_word* w = WordAt(index)) return *w;
    std::memset(static_cast<void*>(&no_word_), 0, sizeof(in_word));
    no_word_.tran = no_word_.tranbuf;
    return no_word_;
}
