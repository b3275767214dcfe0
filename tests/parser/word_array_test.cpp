// The word array, its rebuild and normalisation, and ungrouping.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "parser/parser.h"
#include "tests/parser/parser_rig.h"

using fwtest::Sentence;
using fwtest::W;
using parsertest::queue_classes;
using parsertest::queue_texts;
using parsertest::Rig;
using parsertest::words_of_classes;

namespace {

TEST(WordArray, LongSentenceIsCutAt512Entries) {
    Sentence s(words_of_classes(std::string(600, 'N')));
    Rig<CEnglishParser> rig;
    EXPECT_EQ(rig.bind(s), 512);
    CParser& p = rig.parser;
    EXPECT_EQ(p.word_count, 512);
    EXPECT_EQ(p.words[512], nullptr);
    EXPECT_EQ(std::string(p.classes).size(), 512u);
    EXPECT_EQ(p.words[511], s.at(511));
    // The records beyond stay in the queue.
    EXPECT_EQ(s.size(), 602);
    // Matching and the walk bound never read past the array.
    EXPECT_EQ(p.MatchPattern(p.words, p.classes, 511, p.word_count, "NN"), 0);
    EXPECT_EQ(p.MatchPattern(p.words, p.classes, 510, p.word_count, "N<N>N"), 511);
}

TEST(WordArray, BlankWordsAreUnlinkedAndFreed) {
    Sentence s("A:a B:b C:c D:d");
    Rig<CEnglishParser> rig;
    rig.bind(s);
    CParser& p = rig.parser;
    s.at(2)->cat = ' ';
    p.changed = 1;
    EXPECT_EQ(p.RefreshWords(), 5);
    EXPECT_EQ(p.changed, 0);
    EXPECT_EQ(std::string(p.classes), "*ACD*");
    EXPECT_EQ(p.words[2], s.at(2));
    EXPECT_EQ(queue_texts(s.queue()), "* a c d *");
}

// A deleted word leaves the parse, not the text: what it would write goes
// before the next word (its translation up to the first marker, or its
// source form when it was not found); before a delimiter nothing moves.
TEST(WordArray, BlankWordPassesItsTextToTheNextWord) {
    struct Case {
        const char* words;
        int blank;
        const char* pretext;  // of the word after the blank one
    } cases[] = {
        {"S:he X:had=had2had{S3} U:to=to{S3}", 2, "had "},
        {"S:he X:had=had{S3} U:to=to{S3}", 2, "had "},
        {"S:he X:Had=had{S1} U:to=to{S3}", 2, "Had "},
        {"S:he X:had={S3} U:to=to{S3}", 2, ""},
        {"S:he D:not=DnotN{S3} V:go=go{S3}", 2, "not "},
    };
    for (const Case& c : cases) {
        Sentence s(c.words);
        Rig<CEnglishParser> rig;
        rig.bind(s);
        in_word* next = s.at(c.blank + 1);
        s.at(c.blank)->cat = ' ';
        rig.parser.RefreshWords();
        EXPECT_STREQ(next->pretext, c.pretext) << c.words;
    }
    Sentence s("S:he X:had=had{S3}");
    Rig<CEnglishParser> rig;
    rig.bind(s);
    s.at(2)->cat = ' ';
    rig.parser.RefreshWords();
    EXPECT_EQ(queue_texts(s.queue()), "* he *");
    EXPECT_STREQ(s.at(2)->pretext, " had");  // the closing delimiter writes it before its mark
    // Right after an opening mark, without a blank ("*is*").
    Sentence t("Q:what * X:is=is{S3} *");
    Rig<CEnglishParser> rig2;
    rig2.bind(t);
    t.at(2)->mark = ' ';
    in_word* closing = t.at(4);
    t.at(3)->cat = ' ';
    rig2.parser.RefreshWords();
    EXPECT_STREQ(closing->pretext, "is");
}

// A deleted group record takes its group out of the parse; the words of the
// group keep their place in the text ("they will be quiet" when the
// segment "be quiet" is deleted).
TEST(WordArray, BlankGroupRecordTakesItsGroupWithIt) {
    struct Case {
        const char* words;
        const char* texts;    // of the queue afterwards
        const char* pretext;  // of the record after the group
    } cases[] = {
        {"X:be=be{S3} V:v=v{S3}", "* v *", "be quiet "},
        {"X:be=be{S3} .", "* . *", " be quiet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        Sentence s(c.words);
        Rig<CEnglishParser> rig;
        rig.bind(s);
        // Make "be" a group record holding a second, separate word.
        in_word* extra = fwtest::make_word(nullptr, fwtest::parse_sentence("D:quiet=quiet{S3}")[0]);
        enque(s.at(1)->sub, as_que(extra));
        in_word* after = s.at(2);
        s.at(1)->cat = ' ';
        EXPECT_EQ(rig.parser.RefreshWords(), 3);
        EXPECT_EQ(queue_texts(s.queue()), c.texts);
        EXPECT_STREQ(after->pretext, c.pretext);
    }
}

// A deleted word passes its text over a word that writes nothing (an
// adverb whose text a rule put before the next word), so that the order
// stays the writer's: "I'd rather walk" keeps "had".
TEST(WordArray, BlankWordPassesItsTextOverAWordThatWritesNothing) {
    Sentence s("S:i=i{S3} Y:=had{S3} D:rather={S3} V:walk=walk{S3}");
    Rig<CEnglishParser> rig;
    rig.bind(s);
    std::strcpy(s.at(4)->pretext, "rather ");
    s.at(2)->cat = ' ';
    rig.parser.RefreshWords();
    EXPECT_STREQ(s.at(2)->pretext, "");
    EXPECT_STREQ(s.at(3)->pretext, "had rather ");
}

// What stays on the word before a deleted record: a clitic split off it
// ("Ian's?") and a closing mark read as a clause joint ("geology, so"),
// with the blank the writer put before it.
TEST(WordArray, BlankClingingTextStaysOnTheWordBefore) {
    struct Case {
        const char* words;
        unsigned char spacing;    // of the deleted record: ' ' for a blank before it
        const char* glue_before;  // after the word before the deleted one
        const char* glue;         // and afterwards
        const char* pretext;      // of the record after the deleted one
    } cases[] = {
        {"N:ian=ian{S3} X:='s{S3} ?", 0, "", "'s", ""},
        // The word still holds it: the form pass writes it ("Paul's").
        {"N:paul's=paul{S3} X:='s{S3} ?", 0, "", "", ""},
        {"N:geology=geology{S3} , C:so=so{S3}", 0, "", ",", ""},
        {"N:geology=geology{S3} ; C:so=so{S3}", 0, "", ";", ""},
        {"N:damnably=damnably{S3} , D:politely=politely{S3}", ' ', "", " ,", ""},
        // No room left behind the word: the text goes on as before.
        {"N:ian=ian{S3} X:='ll{S3} ?", 0, "'s", "'s", " 'll"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        Sentence s(c.words);
        Rig<CEnglishParser> rig;
        rig.bind(s);
        std::strcpy(s.at(1)->glue_post, c.glue_before);
        s.at(2)->spacing = c.spacing;
        in_word* after = s.at(3);
        s.at(2)->cat = ' ';
        rig.parser.RefreshWords();
        EXPECT_STREQ(s.at(1)->glue_post, c.glue);
        EXPECT_STREQ(after->pretext, c.pretext);
    }
}

// A part split off the word before ("It's" read as "it" and "is") takes
// the clitic's place when a rule deletes it: "It is OK", not "It's is OK".
TEST(WordArray, BlankSplitPartTakesTheCliticsPlace) {
    Sentence s("S:It's=it{S3} X:=is{S3} D:ok=ok{S3}");
    Rig<CEnglishParser> rig;
    rig.bind(s);
    s.at(2)->cat = ' ';
    rig.parser.RefreshWords();
    EXPECT_STREQ(s.at(1)->text, "It");
    EXPECT_EQ(s.at(1)->len, 2);
    EXPECT_STREQ(s.at(2)->pretext, "is ");
}

TEST(WordArray, BlankLastRecordKeepsTheQueueWhole) {
    Sentence s("A:a", false);
    Rig<CEnglishParser> rig;
    rig.bind(s);
    in_word* b = fwtest::make_word(s.queue(), W('B', "b"));
    b->cat = ' ';
    EXPECT_EQ(rig.parser.RefreshWords(), 1);
    // Appending after the rebuild must link behind "a", not the freed record.
    fwtest::make_word(s.queue(), W('C', "c"));
    EXPECT_EQ(queue_texts(s.queue()), "a c");
}

// Runs of deleted records anywhere in the queue: the records kept stay
// linked in order, and the queue's last record is the last one kept (a
// record appended afterwards follows it).
TEST(WordArray, RunsOfBlankRecordsLeaveTheQueueLinked) {
    struct Case {
        const char* blanks;  // one byte per record of "a b c d e": 'x' deleted
        const char* kept;
        const char* classes;
    } cases[] = {
        {"x....", "b c d e", "BCDE"}, {"xx...", "c d e", "CDE"}, {".xx..", "a d e", "ADE"},
        {".x.x.", "a c e", "ACE"},    {"...xx", "a b c", "ABC"}, {"x.x.x", "b d", "BD"},
        {"xxxx.", "e", "E"},          {"xxxxx", "", ""},
    };
    for (const Case& c : cases) {
        Sentence s("A:a B:b C:c D:d E:e", false);
        Rig<CEnglishParser> rig;
        rig.bind(s);
        std::vector<in_word*> records;
        for (int k = 0; k < 5; ++k) records.push_back(s.at(k));
        for (int k = 0; k < 5; ++k)
            if (c.blanks[k] == 'x') records[static_cast<size_t>(k)]->cat = ' ';
        const int16_t n = rig.parser.RefreshWords();
        EXPECT_EQ(n, static_cast<int16_t>(std::string(c.classes).size())) << c.blanks;
        EXPECT_EQ(std::string(rig.parser.classes), c.classes) << c.blanks;
        EXPECT_EQ(rig.parser.words[n], nullptr) << c.blanks;
        EXPECT_EQ(queue_texts(s.queue()), c.kept) << c.blanks;
        fwtest::make_word(s.queue(), W('F', "f"));
        EXPECT_EQ(queue_texts(s.queue()), std::string(c.kept) + (*c.kept ? " f" : "f")) << c.blanks;
    }
}

TEST(WordArray, PhraseParserNormalisesWhileBuilding) {
    Sentence s("V:v N:n G:g E:e S:s N:m");
    in_word* n = s.at(2);
    n->cat0 = 'z';
    n->gram_en.w24 = 0xFFFFFFFFu;
    n->gram_en.w32 = 0xFFFFFFFFu;
    s.at(3)->cat0 = 'Z';
    s.at(4)->cat0 = 'V';
    s.at(1)->cat0 = 'u';
    s.at(6)->cat0 = 'Q';
    Rig<CEnglishParser> rig;
    rig.bind(s);
    EXPECT_EQ(s.at(1)->group_cat, 'V');
    EXPECT_EQ(s.at(1)->cat0, 'V');
    EXPECT_EQ(n->gram_en.w24, ~((1u << 6) | (1u << 27)));
    EXPECT_EQ(n->gram_en.w32, ~((1u << 5) | (1u << 12) | (1u << 18)));
    EXPECT_EQ(s.at(3)->cat0, 'G');
    EXPECT_EQ(s.at(4)->cat0, 'E');
    EXPECT_EQ(s.at(5)->group_cat, 'S');
    EXPECT_EQ(s.at(6)->cat0, 'Q');
    EXPECT_EQ(s.at(6)->group_cat, 0);

    // The plain parser leaves the words alone.
    Sentence t("V:v");
    Rig<CParser> plain;
    plain.bind(t);
    EXPECT_EQ(t.at(1)->group_cat, 0);

    // The phrase parser's per-word hook settles one word as the build does.
    Sentence u("V:v");
    u.at(1)->cat0 = 'u';
    CPhraseParser phrase;
    phrase.NormalizeWord(u.at(1));
    EXPECT_EQ(u.at(1)->group_cat, 'V');
    EXPECT_EQ(u.at(1)->cat0, 'V');
}

// A parser that does not settle while building gets the per-word hook for
// each entry of the array, in order.
TEST(WordArray, RebuildCallsTheWordHookForEachEntry) {
    struct Recorder : CParser {
        std::vector<in_word*> seen;
        void NormalizeWord(in_word* word) override { seen.push_back(word); }
    };
    Sentence s("A:a N:n V:v");
    Rig<Recorder> rig;
    EXPECT_EQ(rig.bind(s), 5);
    const std::vector<in_word*> want(rig.parser.words, rig.parser.words + 5);
    EXPECT_EQ(rig.parser.seen, want);
}

TEST(WordArray, UngroupWithoutGroupsClearsStateAndHead) {
    Sentence s("A:a N:n");
    for (int i = 0; i < s.size(); ++i) {
        s.at(i)->group_state = 'W';
        s.at(i)->head = s.at(2);
        s.at(i)->group_cat = 'Q';
    }
    UngroupWords(s.queue());
    EXPECT_EQ(queue_texts(s.queue()), "* a n *");
    for (int i = 0; i < s.size(); ++i) {
        EXPECT_EQ(s.at(i)->group_state, 0);
        EXPECT_EQ(s.at(i)->head, nullptr);
        EXPECT_EQ(s.at(i)->group_cat, 'Q');  // only a group record gives its class back
    }
}

TEST(WordArray, NeighboursBeyondTheEndsAreNoWord) {
    Sentence s("N:n");
    Rig<CEnglishParser> rig;
    rig.bind(s);
    CParser& p = rig.parser;
    for (int index : {-1, 3, 600}) {
        EXPECT_EQ(p.WordAt(index), nullptr);
        in_word& w = p.Neighbour(index);
        EXPECT_EQ(w.cat, 0);
        EXPECT_EQ(w.text[0], '\0');
        ASSERT_NE(w.tran, nullptr);
        w.cat = 'N';  // a write goes nowhere
        w.rule_flags[3] = 1;
        EXPECT_EQ(p.Neighbour(index).cat, 0);
        EXPECT_EQ(p.Neighbour(index).rule_flags[3], 0);
    }
    EXPECT_EQ(&p.Neighbour(1), s.at(1));
    EXPECT_EQ(p.WordAt(2), s.at(2));
}

TEST(WordArray, QueueEditForwarders) {
    Sentence s("A:a B:b C:c D:d E:e");
    Rig<CEnglishParser> rig;
    rig.bind(s);
    CParser& p = rig.parser;
    p.SwapWords(1, 2, 1);
    EXPECT_EQ(std::string(p.classes), "*BACDE*");
    p.SwapWords(1, 3, 2);
    EXPECT_EQ(queue_classes(s.queue()), "*CDBAE*");
    p.MoveWords(1, 4, 1);
    EXPECT_EQ(queue_classes(s.queue()), "*ACDBE*");
    in_word* x = fwtest::make_word(nullptr, W('X', "x"));
    p.InsertWord(x, 2);
    EXPECT_EQ(queue_classes(s.queue()), "*AXCDBE*");
    EXPECT_EQ(std::string(p.classes), "*AXCDBE*");
}

}  // namespace
