// Phrase and segment grouping, the segment reordering and bullets.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <ostream>
#include <string>

#include "dict/search_mode.h"
#include "parser/parser.h"
#include "tests/parser/parser_rig.h"

using fwtest::Sentence;
using fwtest::W;
using parsertest::queue_classes;
using parsertest::queue_texts;
using parsertest::Rig;
using parsertest::words_of_classes;

namespace {

// Texts of a group record's sub list.
std::string sub_texts(in_word* g) { return queue_texts(g->sub); }

TEST(GroupPhrases, ArticleAdjectiveNounBecomeOneNounGroup) {
    Sentence s("T:the A:big N:dog V:sees T:a N:cat");
    Rig<CEnglishParser> rig;
    rig.bind(s);
    CParser& p = rig.parser;
    in_word* the = s.at(1);
    in_word* dog = s.at(3);
    in_word* cat = s.at(6);
    EXPECT_EQ(p.GroupPhrases(p.sentence, p.words, p.classes), 5);
    EXPECT_EQ(p.group_count, 5);
    EXPECT_EQ(std::string(p.classes), "*NVN*");
    EXPECT_EQ(queue_classes(p.sentence), "*NVN*");
    EXPECT_EQ(p.words[1], the);
    EXPECT_EQ(p.words[5], nullptr);
    EXPECT_EQ(sub_texts(the), "big dog");
    EXPECT_EQ(the->head, dog);
    EXPECT_EQ(the->group_cat, 'T');
    EXPECT_EQ(the->group_state, 'W');
    EXPECT_EQ(p.words[3]->head, cat);

    UngroupWords(p.sentence);
    EXPECT_EQ(queue_texts(p.sentence), "* the big dog sees a cat *");
    EXPECT_EQ(queue_classes(p.sentence), "*TANVTN*");
    EXPECT_EQ(the->head, nullptr);
    EXPECT_EQ(the->sub[0], nullptr);
    EXPECT_EQ(the->group_state, 0);
    // The queue's last pointer is right again: a rebuild sees every word.
    EXPECT_EQ(p.RefreshWords(), 8);
}

// Delimiters in and around the phrase groups: the entries and class string
// the grouping gives, what one record holds afterwards (its sub list, its
// group state), and the sentence after ungrouping: the writer's words in
// their order, with the classes the grouping left.
TEST(GroupPhrases, DelimitersAndTheirGroups) {
    struct Case {
        const char* what;
        const char* words;
        int16_t count;          // entries of the grouped array
        const char* classes;    // its class string
        int record;             // a record, by its place in the sentence ...
        const char* sub;        // ... the texts of its sub list (null: not checked)
        char state;             // ... its group state (0: not checked)
        const char* ungrouped;  // the queue's classes after ungrouping
    };
    const Case cases[] = {
        {"a comma after the first noun group joins it as '&'", "N:dogs , N:cats V:run", 4, "*WV*",
         1, ", cats", 0, "*N&NV*"},
        {"a comma before a gerund opens a group of its own", "N:dogs , G:running", 5, "*N,G*", 2,
         nullptr, ',', "*N,G*"},
        {"leading delimiters stay with the start", ", N:dogs V:run", 4, "*NV*", 0, ",", 0, "*,NV*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sentence s(c.words);
        Rig<CEnglishParser> rig;
        rig.bind(s);
        CParser& p = rig.parser;
        const std::string texts = queue_texts(p.sentence);
        in_word* record = s.at(c.record);
        EXPECT_EQ(p.GroupPhrases(p.sentence, p.words, p.classes), c.count);
        EXPECT_EQ(std::string(p.classes), c.classes);
        if (c.sub != nullptr) {
            EXPECT_EQ(sub_texts(record), c.sub);
        }
        if (c.state != 0) {
            EXPECT_EQ(record->group_state, c.state);
        }
        UngroupWords(p.sentence);
        EXPECT_EQ(queue_texts(p.sentence), texts);
        EXPECT_EQ(queue_classes(p.sentence), c.ungrouped);
    }
}

TEST(GroupPhrases, SentenceWithoutWordsIsNotGrouped) {
    Sentence s("");
    Rig<CEnglishParser> rig;
    rig.bind(s);
    CParser& p = rig.parser;
    EXPECT_EQ(p.GroupPhrases(p.sentence, p.words, p.classes), 0);
    EXPECT_EQ(p.GroupSegments(p.sentence, p.words, p.classes), 0);
    EXPECT_EQ(queue_classes(p.sentence), "**");
}

TEST(GroupPhrases, BaseParserMakesOneGroupPerWord) {
    Sentence s("T:the N:dog");
    Rig<CParser> rig;
    rig.bind(s);
    CParser& p = rig.parser;
    EXPECT_EQ(p.GroupPhrases(p.sentence, p.groups, p.group_classes), 4);
    EXPECT_EQ(p.group_count, 4);
    EXPECT_EQ(std::string(p.group_classes), "*TN*");
}

// Grouping followed by ungrouping gives back the order and the classes.
TEST(GroupPhrases, UngroupRestoresOrderAndClasses) {
    const char* sentences[] = {
        "T:the A:old N:man V:saw T:a N:dog P:in T:the N:park .",
        "I:he V:said , \" T:the N:sky V:is A:blue \" .",
        "D:then N:men C:and N:women V:came , D:slowly D:very .",
        "H:3 N:cats P:of N:mine V:sleep",
    };
    for (const char* text : sentences) {
        for (int segments = 0; segments < 2; ++segments) {
            Sentence s(text);
            Rig<CEnglishParser> rig;
            rig.bind(s);
            const std::string before_texts = queue_texts(s.queue());
            const std::string before_classes = queue_classes(s.queue());
            CParser& p = rig.parser;
            const int16_t n = segments ? p.GroupSegments(p.sentence, p.words, p.classes)
                                       : p.GroupPhrases(p.sentence, p.words, p.classes);
            EXPECT_GT(n, 1) << text;
            EXPECT_EQ(static_cast<int>(std::strlen(p.classes)), n) << text;
            UngroupWords(p.sentence);
            EXPECT_EQ(queue_texts(s.queue()), before_texts) << text << " " << segments;
            std::string after = queue_classes(s.queue());
            if (!segments) {
                // The phrase grouping turns a comma after the first noun
                // group into '&'; nothing else.
                EXPECT_EQ(after.size(), before_classes.size());
            } else {
                EXPECT_EQ(after, before_classes) << text;
            }
        }
    }
}

// When the queue's last record ends up in a group, ungrouping moves the
// queue's last pointer onto it; left on the group record, the next append
// would cut the spliced words off the queue.
TEST(GroupPhrases, UngroupKeepsTheLastPointerOnTheLastRecord) {
    Sentence s("N:a V:v w:x", false);  // no end bracket: 'w' joins the verb's group
    Rig<CEnglishParser> rig;
    rig.bind(s);
    in_word* v = s.at(1);
    in_word* x = s.at(2);
    CParser& p = rig.parser;
    ASSERT_EQ(p.GroupPhrases(p.sentence, p.words, p.classes), 2);
    ASSERT_EQ(s.queue()[1], as_que(v));
    UngroupWords(p.sentence);
    EXPECT_EQ(queue_texts(s.queue()), "a v x");
    EXPECT_EQ(s.queue()[1], as_que(x));
}

TEST(GroupPhrases, VeryLongSentenceKeepsTheArrayBounded) {
    // Alternating verbs and nouns make one group per word.
    std::string cls;
    for (int i = 0; i < 300; ++i) cls += "VN";
    Sentence s(words_of_classes(cls));
    Rig<CEnglishParser> rig;
    rig.bind(s);
    CParser& p = rig.parser;
    EXPECT_EQ(p.GroupPhrases(p.sentence, p.words, p.classes), 512);
    EXPECT_EQ(p.words[512], nullptr);
    EXPECT_EQ(std::strlen(p.classes), 512u);
    UngroupWords(p.sentence);
    EXPECT_EQ(s.size(), 602);
    EXPECT_EQ(queue_classes(s.queue()), "*" + cls + "*");
}

TEST(GroupSegments, PrepositionAndHead) {
    Sentence s("T:the A:old N:man P:of N:town V:came");
    Rig<CEnglishParser> rig;
    rig.bind(s);
    s.at(4)->tf = 1;  // a preposition that joins
    in_word* the = s.at(1);
    in_word* man = s.at(3);
    CParser& p = rig.parser;
    EXPECT_EQ(p.GroupSegments(p.sentence, p.words, p.classes), 4);
    EXPECT_EQ(std::string(p.classes), "*NV*");
    EXPECT_EQ(the->head, man);
    EXPECT_EQ(the->group_state, 'w');
    EXPECT_EQ(man->role, 'p');  // a noun before a joining preposition
    UngroupWords(p.sentence);
    EXPECT_EQ(queue_texts(s.queue()), "* the old man of town came *");
}

TEST(GroupSegments, SplitPrepositionBeforeAnSWordIsDropped) {
    Sentence s("N:man P:of{Mw} s:x V:came");
    Rig<CEnglishParser> rig;
    rig.bind(s);
    CParser& p = rig.parser;
    p.GroupSegments(p.sentence, p.words, p.classes);
    UngroupWords(p.sentence);
    EXPECT_EQ(queue_texts(s.queue()), "* man x came *");
}

TEST(ReorderSegments, OneOrTwoSegmentsOnlyGroupAndUngroup) {
    const char* sentences[] = {"N:dogs", "N:dogs V:run"};
    for (const char* text : sentences) {
        Sentence s(text);
        Rig<CEnglishParser> rig;
        rig.bind(s);
        const std::string before = queue_texts(s.queue());
        const std::string classes = queue_classes(s.queue());
        rig.parser.ReorderSegments();
        EXPECT_EQ(queue_texts(s.queue()), before);
        EXPECT_EQ(queue_classes(s.queue()), classes);
    }
}

// The swaps ("to please speak" read as "to speak please", the first and
// the last segment exchanged) give a translation's order: the rules after
// them read it, and the sentence keeps the writer's order.
TEST(ReorderSegments, SwapsLeaveTheWritersOrder) {
    const std::vector<fwtest::WordSpec> cases[] = {
        {W('N', "n"), W('B', "b"), W('D', "d"), W('V', "v")},
        {W('N', "n"), W(0x8F, "x"), W('M', "m")},
    };
    for (const auto& words : cases) {
        Sentence s(words);
        Rig<CEnglishParser> rig;
        rig.bind(s);
        const std::string before = queue_texts(s.queue());
        rig.parser.ReorderSegments();
        EXPECT_EQ(queue_texts(s.queue()), before);
        EXPECT_EQ(rig.parser.RefreshWords(), static_cast<int16_t>(words.size() + 2));
    }
}

TEST(ReorderSegments, MovesTheTranslationToTheLastSegment) {
    Sentence s(std::vector<fwtest::WordSpec>{W('N', "n"), W(0x8F, "x").tr("khorosho"),
                                             W('P', "p").tr("old")});
    Rig<CEnglishParser> rig;
    rig.bind(s);
    in_word* F = s.at(2);
    in_word* L = s.at(3);
    in_word* alt = fwtest::make_word(nullptr, W('P', "alt"));
    L->alts = alt;
    rig.parser.ReorderSegments();
    EXPECT_STREQ(L->tran, "khorosho");
    EXPECT_EQ(L->tran, L->tranbuf);
    EXPECT_EQ(L->alts, nullptr);
    EXPECT_STREQ(F->tran, "");
    EXPECT_EQ(queue_texts(s.queue()), "* n x p *");
}

TEST(ReorderSegments, BlanksTheSegmentBeforeTheLast) {
    Sentence s(std::vector<fwtest::WordSpec>{W('A', "a"), W(0x97, "x").tr("chto"), W('N', "m")});
    Rig<CEnglishParser> rig;
    rig.bind(s);
    in_word* x = s.at(2);
    rig.parser.ReorderSegments();
    EXPECT_STREQ(x->tran, "");
    EXPECT_EQ(x->group_cat, ' ');
    EXPECT_EQ(queue_texts(s.queue()), "* a x m *");
}

// Rules further down the table still see the segments an earlier rule
// moved ("x m p" read as "m x p" gives x's translation to p); the compiled
// rules and the plain ones reorder alike.
TEST(ReorderSegments, LaterRulesApplyAfterAnEarlierSwap) {
    for (const bool plain : {false, true}) {
        SCOPED_TRACE(plain);
        fwsearch::set_plain(plain);
        Sentence s(std::vector<fwtest::WordSpec>{W('N', "n"), W(0x8F, "x").tr("khorosho"),
                                                 W('M', "m"), W('P', "p").tr("old")});
        Rig<CEnglishParser> rig;
        rig.bind(s);
        rig.parser.ReorderSegments();
        EXPECT_STREQ(s.at(4)->tran, "khorosho");
        EXPECT_STREQ(s.at(2)->tran, "");
        EXPECT_EQ(queue_texts(s.queue()), "* n x m p *");
        EXPECT_EQ(rig.parser.RefreshWords(), 6);
    }
    fwsearch::set_plain(false);
}

TEST(SegmentRules, TableRows) {
    ASSERT_EQ(std::size(segment_rules), 8u);
    EXPECT_STREQ(segment_rules[0].pattern, "A\x97N");
    EXPECT_EQ(segment_rules[0].type, 5);
    EXPECT_STREQ(segment_rules[3].pattern,
                 "\x84[\x8C"
                 "N]");
    EXPECT_EQ(segment_rules[3].type, 11);
    EXPECT_STREQ(segment_rules[7].pattern, "\x97[Pp]");
    EXPECT_EQ(segment_rules[7].type, 15);
    ASSERT_EQ(std::size(bullet_patterns), 17u);
    EXPECT_STREQ(bullet_patterns[0].pattern, "`.``.``.`");
    EXPECT_EQ(bullet_patterns[0].type, 99);
    EXPECT_STREQ(bullet_patterns[14].pattern, "[H?#]");
    EXPECT_EQ(bullet_patterns[14].type, 12);
    EXPECT_STREQ(bullet_patterns[16].pattern, "H[?#H]");
    EXPECT_EQ(bullet_patterns[16].type, 11);
}

struct BulletCase {
    const char* what;
    const char* line;  // tokens of the line, no sentence brackets
    int result;        // index of the marker's last token; 0: no bullet
    int position;      // -1: out not written
};

// When no pattern accepts the line, the result is what the last pattern
// ("H[?#H]") matched, and out is not written: a number before a word gives
// 1 even where the number is no marker.

// The case's name in test listings.
void PrintTo(const BulletCase& c, std::ostream* os) { *os << c.what; }

// Every token's position is ten times its index.
const BulletCase kBullets[] = {
    {"number and closing parenthesis", "H:3 ) ?:word", 2, 20},
    {"number, parenthesis and full stop", "H:3 ) . ?:word", 3, 30},
    {"dash", "- ?:word ?:more", 1, 10},
    {"number and full stop", "H:1 . ?:Item", 2, 20},
    {"roman number in parentheses", "( ?:ii ) ?:text", 2, 30},
    {"three full stops are no bullet", ". . . ?:word", 0, -1},
    {"a number alone before a word: the last pattern's match", "H:7 ?:word ?:more", 1, -1},
    {"too short", "H:3 )", 0, -1},
    {"a word before a parenthesis is no marker", "?:word ) ?:more", 0, -1},
    // Nothing after the marker: the text would begin two columns after the
    // number.
    {"number, parenthesis and full stop ending the line", "H:12 ) .", 2, 4},
    {"decimal number before a capitalised word", "H:1.5 ?:Word ?:more", 1, 10},
    // The last pattern matches but refuses: out stays as it was, and its
    // match is the result.
    {"decimal number before a lower-case word", "H:1.5 ?:word ?:more", 1, -1},
    {"two dashes", "- - ?:word ?:more", 2, 20},
    {"two slashes", "/ / ?:word ?:more", 2, 20},
    {"longer roman number in parentheses", "( ?:iii ) ?:text", 2, 30},
    {"short number with a full stop before a word", "H:1. ?:word ?:more", 1, 10},
    {"long number with a full stop before a word", "H:123. ?:word ?:more", 1, -1},
    // An earlier pattern matches and refuses a letter word; the last does
    // not match.
    {"a word and a parenthesis: refused, the last pattern no match", "?:ab ) ?:word", 0, -1},
    {"a quote opens no marker", "\" ?:word ?:more", 0, -1},
};

class Bullets : public ::testing::TestWithParam<BulletCase> {};

// The markers are read with the patterns compiled once and, as the check
// against the plain search does, with the pattern text read at every try:
// both find the same.
TEST_P(Bullets, Recognised) {
    const BulletCase& c = GetParam();
    for (const bool plain : {false, true}) {
        fwsearch::set_plain(plain);
        Sentence s(c.line, false);
        for (int i = 0; i < s.size(); ++i) s.at(i)->pos = static_cast<int16_t>(10 * i);
        Rig<CEnglishParser> rig;
        int16_t out = -1;
        EXPECT_EQ(rig.parser.ParseBullets(s.queue(), &out), c.result)
            << c.what << " plain " << plain;
        EXPECT_EQ(out, c.position) << c.what << " plain " << plain;
    }
    fwsearch::set_plain(false);
}

INSTANTIATE_TEST_SUITE_P(Table, Bullets, ::testing::ValuesIn(kBullets));

}  // namespace

namespace {

struct GroupCase {
    const char* what;
    const char* sentence;
    bool segments;       // GroupSegments instead of GroupPhrases
    const char* groups;  // the class string of the groups
};

// The case's name in test listings.
void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.what; }

const GroupCase kGroupCases[] = {
    {"phrases: an adverb first stays with the start", "D:so N:dogs V:run", false, "*NV*"},
    {"phrases: a number before a full stop stays with the start", "H:3 . N:x", false, "*.N*"},
    {"phrases: a quote inside a noun phrase joins it", "N:dog \" A:big", false, "*N*"},
    {"phrases: a quote before a noun opens a phrase", "V:said \" N:x", false, "*VN*"},
    {"phrases: a preposition opens, its noun joins", "V:go P:to N:town", false, "*VP*"},
    {"phrases: after a pronoun the code stays", "I:he A:x", false, "*I*"},
    {"phrases: 'w' joins the current group", "V:go w:x", false, "*V*"},
    {"phrases: an adverb before a verb opens", "N:dog D:now V:ran", false, "*NDV*"},
    {"segments: an adverb first stays with the start", "D:so N:dogs V:run", true, "*NV*"},
    {"segments: an adverb after a noun opens", "N:dogs D:now V:run", true, "*NDV*"},
    {"segments: an adverb after a verb joins", "V:run D:now", true, "*V*"},
    {"segments: adjective and noun", "A:big N:dogs", true, "*N*"},
    {"segments: nouns joined by a conjunction", "N:cats &:and N:dogs", true, "*W*"},
    {"segments: a subordinate word opens", "N:x S:y", true, "*NS*"},
};

class GroupTable : public ::testing::TestWithParam<GroupCase> {};

TEST_P(GroupTable, GroupCodes) {
    const GroupCase& c = GetParam();
    Sentence s(c.sentence);
    Rig<CEnglishParser> rig;
    rig.bind(s);
    const std::string texts = queue_texts(s.queue());
    CParser& p = rig.parser;
    const int16_t n = c.segments ? p.GroupSegments(p.sentence, p.words, p.classes)
                                 : p.GroupPhrases(p.sentence, p.words, p.classes);
    EXPECT_EQ(std::string(p.classes), c.groups) << c.what;
    EXPECT_EQ(n, static_cast<int16_t>(std::strlen(c.groups))) << c.what;
    EXPECT_EQ(queue_classes(p.sentence), c.groups) << c.what;
    UngroupWords(p.sentence);
    EXPECT_EQ(queue_texts(s.queue()), texts) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, GroupTable, ::testing::ValuesIn(kGroupCases));

TEST(GroupSegments, SubordinateGroupBeforeTheEndIsClosed) {
    Sentence s("N:x S:y");
    Rig<CEnglishParser> rig;
    rig.bind(s);
    in_word* y = s.at(2);
    CParser& p = rig.parser;
    p.GroupSegments(p.sentence, p.words, p.classes);
    EXPECT_EQ(y->group_state, 'O');
    UngroupWords(p.sentence);
    EXPECT_EQ(y->group_state, 0);
}

}  // namespace
