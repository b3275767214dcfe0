// The rule pass with its index against the plain search, on sentences made
// for a program's rule set: included by each program's tests.
//
// After an action that says it changed nothing a match reads
// (CParser::index_unchanged) the walk keeps what its index worked out; a
// path that says so wrongly makes a later row match where the plain search
// (every row tried at every start) does not, or miss a match.  The pass over
// the same sentence must leave the same words both ways.  The sentences use
// the classes, literals and labels the tables test, the texts the actions
// test, sense texts with the class markers the actions read, and random
// grammar bits, numbers and tenses, so that the actions take both the paths
// that write and those that do not, and the rows after them read the result.
#pragma once

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "dict/search_mode.h"
#include "parser/parser.h"
#include "parser/rule_walk.h"
#include "tests/e2e/temp_dir.h"
#include "tests/parser/parser_rig.h"
#include "tests/parser/search_agreement.h"
#include "tests/support/sentence.h"

namespace keptindex {

// Texts the actions test (beyond the literals of the rows).
inline const std::vector<std::string>& action_texts() {
    static const std::vector<std::string> t = {
        "to",    "the",      "can",     "one",     "did",    "do",      "does",   "which",
        "like",  "right",    "still",   "of",      "mine",   "be",      "it",     "this",
        "on",    "by",       "air",     "charge",  "in",     "without", "fired",  "sacked",
        "grow",  "chase",    "flat",    "career",  "ditch",  "us",      "that",   "away",
        "off",   "out",      "school",  "matter",  "some",   "among",   "years",  "since",
        "let's", "he's",     "she'd",   "don't",   "it's",   "John's",  "A4",     "am",
        "is",    "are",      "were",    "was",     "jam",    "club",    "fast",   "last",
        "fire",  "raise",    "dust",    "crunch",  "gobble", "caustic", "lip",    "service",
        "hail",  "take",     "took",    "pull",    "pulled", "Paris",   "London", "McDonald",
        "ABC",   "running",  "sour",    "stomach", "stream", "pass",    "way",    "pave",
        "bat",   "dispatch", "bloated", "purl",    "arms",   "race",    "bush",   "counsel",
        "dog's", "Mary's",   "that's",  "she's",   "we'd",   "can't",   "I'll",   "been",
    };
    return t;
}

// Sense texts with the markers the actions read.
inline const std::vector<std::string>& sense_texts() {
    static const std::vector<std::string> t = {
        "",    "xN", "xV", "xA", "xD",    "xNV", "xNA",  "A.", ".nA",
        "xAV", "xz", "xF", "xZ", "xp to", "xND", "xVNA", "n.", "xN1",
    };
    return t;
}

inline const std::vector<int>& gram_places() {
    static const std::vector<int> p = {4, 8, 12, 16, 20, 24, 28, 32, 36};
    return p;
}

// Sentence `seed` of `n` words for the tables of a rule set, each word with
// `bits` random grammar bits.
inline std::vector<fwtest::WordSpec> sentence_words(const parsertest::TableWords& tw, unsigned seed,
                                                    int n, int bits) {
    std::mt19937 rnd(seed);
    const auto pick = [&](size_t size) { return static_cast<size_t>(rnd() % size); };
    std::vector<fwtest::WordSpec> words;
    for (int i = 0; i < n; ++i) {
        // Half the words take one of the common classes, so that the rows'
        // longer patterns match now and then.
        static const std::string common = "NNNVVAADPTSXRMOZzJQKBCHIUYEeu,";
        const unsigned char c = rnd() % 2 == 0
                                    ? static_cast<unsigned char>(common[pick(common.size())])
                                    : tw.classes[pick(tw.classes.size())];
        std::string text = "w" + std::to_string(i);
        const unsigned r = rnd() % 4;
        if (r == 0 && !tw.literals.empty()) text = tw.literals[pick(tw.literals.size())];
        if (r == 1) text = action_texts()[pick(action_texts().size())];
        if (rnd() % 5 == 0 && !text.empty())
            text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        fwtest::WordSpec w = fwtest::W(c, text);
        w.tran = text + sense_texts()[pick(sense_texts().size())];
        if (!tw.labels.empty() && rnd() % 5 == 0) w.tran += " " + tw.labels[pick(tw.labels.size())];
        for (int k = 0; k < bits; ++k)
            w.bits(gram_places()[pick(gram_places().size())], 1u << (rnd() % 32));
        w.number = static_cast<int>(rnd() % 3 == 0);
        w.tense = static_cast<int>(rnd() % 3);
        w.person = 1 + static_cast<int>(rnd() % 3);
        words.push_back(w);
    }
    return words;
}

// Everything of the sentence's words that an action writes or a row reads,
// record by record in queue order, and the class string.
inline std::vector<std::string> describe(QUE** q, const CParser& p) {
    std::vector<std::string> out;
    for (QUE* r = q[0]; r != nullptr; r = r->next) {
        const in_word& w = *as_word(r);
        std::string d = std::string(w.text, ::strnlen(w.text, sizeof w.text)) + " cat " +
                        std::to_string(w.cat) + " tran '" + (w.tran != nullptr ? w.tran : "") +
                        "' state " + std::to_string(w.state);
        char buf[64];
        for (const uint32_t g : {w.gram_en.w0, w.gram_en.w4, w.gram_en.w8, w.gram_en.w12,
                                 w.gram_en.w16, w.gram_en.w20, w.gram_en.w24, w.gram_en.w28,
                                 w.gram_en.w32, w.gram_en.w36, w.gram_en.w40, w.gram_ru.w20}) {
            std::snprintf(buf, sizeof buf, " %x", g);
            d += buf;
        }
        std::snprintf(buf, sizeof buf, " n%d p%d t%d r%d m%d c%d", w.number, w.person, w.tense,
                      w.role, w.mark, w.m_code);
        d += buf;
        d += " flags ";
        for (uint8_t f : w.rule_flags) d += static_cast<char>('0' + (f & 7));
        for (uint8_t f : w.rule_flags2) d += static_cast<char>('0' + (f & 7));
        for (uint8_t f : w.rule_flags3) d += static_cast<char>('0' + (f & 7));
        for (uint8_t f : w.rule_flags4) d += static_cast<char>('0' + (f & 7));
        out.push_back(d);
    }
    out.push_back(std::string("classes ") + (p.classes != nullptr ? p.classes : "<none>"));
    return out;
}

// The rule pass's three walks over the sentence, as the pass makes them
// (the class line and the key read aside); the plain search when `plain`.
inline std::vector<std::string> pass_over(const WordRuleSet& set,
                                          const std::vector<fwtest::WordSpec>& words,
                                          char terminator, bool plain) {
    fwsearch::set_plain(plain);
    fwtest::Sentence s(words);
    parsertest::Rig<CEnglishParser> rig;
    CEnglishParser& p = rig.parser;
    rig.bind(s);
    p.terminator = terminator;
    p.PrepareClasses();
    bool left = !WalkRuleTable(p, set.word_classes, 0) || !WalkRuleTable(p, set.word_classes2, 0);
    if (!left) {
        p.word_count = p.GroupPhrases(p.sentence, p.words, p.classes);
        left = !WalkRuleTable(p, set.clause_marks, 1);
        if (!left) {
            p.UngroupSentence();
            p.RefreshWords();
        }
    }
    std::vector<std::string> out = describe(s.queue(), p);
    out.push_back(left ? "left the pass" : "walked");
    fwsearch::set_plain(false);
    return out;
}

// What a match reads of the parser's array: the count, the records and
// their order, the class string, and each record's class, head, w20 bits,
// and its own and its head's text, lemma and translation.
inline std::string match_state(const CParser& p) {
    std::string d = std::to_string(p.word_count) + "|";
    if (p.classes != nullptr) d.append(p.classes, ::strnlen(p.classes, kClassStringSize));
    char buf[96];
    for (int k = 0; k < p.word_count && k < kParserArraySize; ++k) {
        const in_word* w = p.words[k];
        std::snprintf(buf, sizeof buf, "|%p", static_cast<const void*>(w));
        d += buf;
        if (w == nullptr) continue;
        std::snprintf(buf, sizeof buf, " %d %p %x %x", w->cat, static_cast<const void*>(w->head),
                      w->gram_en.w20, w->gram_ru.w20);
        d += buf;
        for (const in_word* t : {w, static_cast<const in_word*>(w->head)}) {
            if (t == nullptr) continue;
            d += " '" + std::string(t->text, ::strnlen(t->text, sizeof t->text)) + "' '" +
                 (t->lemma != nullptr ? t->lemma : "") + "' '" +
                 (t->tran != nullptr ? t->tran : "") + "'";
        }
    }
    return d;
}

// A rule set whose actions are the real ones, each checked as it runs: an
// action that says it changed nothing a match reads must leave match_state
// as it found it.  One checker at a time.
class CheckedActions {
  public:
    explicit CheckedActions(const WordRuleSet& real)
        : a_(wrap(real.word_classes, 0)),
          b_(wrap(real.word_classes2, 1)),
          c_(wrap(real.clause_marks, 2)) {
        set_.word_classes = {real.word_classes.rules, a_, false};
        set_.word_classes2 = {real.word_classes2.rules, b_, false};
        set_.clause_marks = {real.clause_marks.rules, c_, false};
        current() = this;
    }
    ~CheckedActions() { current() = nullptr; }
    CheckedActions(const CheckedActions&) = delete;
    CheckedActions& operator=(const CheckedActions&) = delete;

    const WordRuleSet& set() const { return set_; }
    // The declarations that did not hold, described (the first few).
    const std::vector<std::string>& wrong() const { return wrong_; }
    long declared() const { return declared_; }

  private:
    static CheckedActions*& current() {
        static CheckedActions* c = nullptr;
        return c;
    }

    template <int T, int Code>
    static WalkStep checked(CParser& p, const RuleMatch& m) {
        CheckedActions& self = *current();
        const std::string before = match_state(p);
        const WalkStep step = self.real_[T][Code](p, m);
        if (p.index_unchanged && step.kind != WalkStep::kApplyTemplate) {
            ++self.declared_;
            if (match_state(p) != before && self.wrong_.size() < 5)
                self.wrong_.push_back("table " + std::string(1, static_cast<char>('A' + T)) +
                                      " code " + std::to_string(Code) + " at " +
                                      std::to_string(m.start) + ".." + std::to_string(m.end));
        }
        return step;
    }

    template <int T, int... Codes>
    static constexpr std::array<CodedAction, 256> checkers(std::integer_sequence<int, Codes...>) {
        return {&checked<T, Codes>...};
    }

    std::vector<CodedActionEntry> wrap(const RuleTable& t, int which) {
        static const std::array<std::array<CodedAction, 256>, 3> all = {
            checkers<0>(std::make_integer_sequence<int, 256>{}),
            checkers<1>(std::make_integer_sequence<int, 256>{}),
            checkers<2>(std::make_integer_sequence<int, 256>{})};
        std::vector<CodedActionEntry> out;
        for (const CodedActionEntry& e : t.actions) {
            real_[which][e.code] = FindCodedAction(t, e.code);  // the first entry counts
            out.push_back({e.code, all[which][e.code]});
        }
        return out;
    }

    std::array<std::array<CodedAction, 256>, 3> real_{};
    std::vector<CodedActionEntry> a_, b_, c_;
    WordRuleSet set_;
    std::vector<std::string> wrong_;
    long declared_ = 0;
};

// A batch of sentences: `count` from `seed` on, of `n` words each.
struct Batch {
    unsigned seed;
    int count;
    int n;
    char terminator;
    int bits = 4;  // random grammar bits per word
};

inline void PrintTo(const Batch& b, std::ostream* os) {
    *os << b.count << " sentences of " << b.n << " words with " << b.bits
        << " grammar bits from seed " << b.seed << " ending '" << b.terminator << "'";
}

// One sentence both ways, and once more with every action checked; false
// (with the failures added) when they disagree or a check failed.
inline bool pass_agrees(const WordRuleSet& set, const std::vector<fwtest::WordSpec>& words,
                        char terminator, const std::string& name, long& declared) {
    const std::vector<std::string> plain = pass_over(set, words, terminator, true);
    const std::vector<std::string> indexed = pass_over(set, words, terminator, false);
    bool ok = true;
    {
        const CheckedActions checked(set);
        const std::vector<std::string> walked = pass_over(checked.set(), words, terminator, false);
        declared += checked.declared();
        for (const std::string& w : checked.wrong()) {
            ADD_FAILURE() << name << ": " << w
                          << " said it changed nothing a match reads, and changed it";
            ok = false;
        }
        if (walked != indexed) {
            ADD_FAILURE() << name << ": the checked walk differs";
            ok = false;
        }
    }
    if (plain == indexed) return ok;
    const auto [a, c] = std::mismatch(plain.begin(), plain.end(), indexed.begin(), indexed.end());
    ADD_FAILURE() << name << ", first difference:\n  plain:   " << (a != plain.end() ? *a : "<end>")
                  << "\n  indexed: " << (c != indexed.end() ? *c : "<end>");
    return false;
}

// A sentence made for one action's path that writes what a match reads
// (a class, a w20 bit, a translation), in the compact form of
// fwtest::Sentence.
struct Made {
    const char* what;
    const char* sentence;
    char terminator;
};

inline void PrintTo(const Made& m, std::ostream* os) { *os << m.what; }

inline void expect_pass_agrees(const WordRuleSet& set, const Made& m) {
    long declared = 0;
    pass_agrees(set, fwtest::parse_sentence(m.sentence), m.terminator, m.sentence, declared);
}

// Runs `f` in a folder of its own, with its standard output held back: the
// label, theme and answer actions append to their files in the current
// folder and print labels and canned answers.  What was held back is shown
// when the test has failed, with the failures in it.
template <class F>
void in_own_folder(F f) {
    e2e::TempDir dir;
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
    ::testing::internal::CaptureStdout();
    f();
    const std::string out = ::testing::internal::GetCapturedStdout();
    if (::testing::Test::HasFailure()) std::fputs(out.c_str(), stdout);
    ASSERT_EQ(chdir(here), 0);
}

inline void expect_pass_agrees(const WordRuleSet& set, const Batch& b) {
    parsertest::TableWords tw = parsertest::words_of_table(set.word_classes.rules);
    const parsertest::TableWords b_words = parsertest::words_of_table(set.word_classes2.rules);
    tw.classes.insert(tw.classes.end(), b_words.classes.begin(), b_words.classes.end());
    tw.literals.insert(tw.literals.end(), b_words.literals.begin(), b_words.literals.end());
    tw.labels.insert(tw.labels.end(), b_words.labels.begin(), b_words.labels.end());
    // Bytes that are no class of a word: the delimiters have their own.
    std::erase_if(tw.classes, [](unsigned char c) { return c == '*' || c == 0; });
    int differing = 0;
    long declared = 0;
    ::testing::TestPartResultArray hidden;
    for (int k = 0; k < b.count; ++k) {
        const std::vector<fwtest::WordSpec> words = sentence_words(tw, b.seed + k, b.n, b.bits);
        // The failures of the first few sentences are shown, the rest counted.
        if (differing >= 3) {
            ::testing::ScopedFakeTestPartResultReporter quiet(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                &hidden);
            if (!pass_agrees(set, words, b.terminator, "sentence " + std::to_string(b.seed + k),
                             declared))
                ++differing;
            continue;
        }
        if (!pass_agrees(set, words, b.terminator, "sentence " + std::to_string(b.seed + k),
                         declared))
            ++differing;
    }
    EXPECT_EQ(differing, 0) << "of " << b.count << " sentences";
    // The sentences do reach the declaring paths.
    EXPECT_GT(declared, b.count);
}

}  // namespace keptindex
