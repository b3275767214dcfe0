// Contractions: the "'s" / "'d" verdicts of table A codes 12, 14 and 16 and
// the split of code 30, each on small sentences; the contraction table's
// data; codes 12 and 30 together in a walk.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "rules/morvel/contraction_table.h"
#include "rules/morvel/rule_tables.h"
#include "tests/rules/action_case.h"

using Case = actiontest::WordCase;

namespace {

using namespace actiontest::endings;

// A setup "k.cat=..." changes a class behind the class string's back: the
// class string shows whether the action rebuilt it.
const Case kVerdicts[] = {
    // code 12: pronoun, U X Y run, verb
    {"'s before a past participle: has", 12, "R:he's V:gone{t1}", 1, 2, "*RV*", "*RV*", "",
     "1.f176 2.f176", kAfter},
    {"'s before -ing of tense 2: is, the verb becomes G", 12, "R:he's V:going{t2}", 1, 2, "*RG*",
     "*RG*", "", "1.f177 2.f177", kAfter},
    {"'s before -ing of tense 0: is", 12, "R:she's Z:going{t0}", 1, 2, "*RG*", "*RG*", "",
     "1.f177 2.f177", kAfter},
    {"'s before a base form the dictionary gives as a verb: has", 12, "R:he's V:come{t0} N:home", 1,
     2, "*RVN*", "*RVN*", "", "1.f176 2.f176", kAfter},
    {"'s before a base form a rule made a verb: no verdict, is", 12, "R:he's V:right{t0} P:behind",
     1, 2, "*RVP*", "*RVP*", "", "", kAfter, "2.cat0=N"},
    {"'s before a participle that is also an adjective, nothing after: is", 12,
     "R:it's E:closed=closed2closedAclosed{t1}", 1, 2, "*RE*", "*RE*", "", "", kAfter},
    {"'s before such a participle with an object: has", 12,
     "R:she's E:finished=finished2finishedAfinished{t1} T:the N:report", 1, 2, "*RETN*", "*RETN*",
     "", "1.f176 2.f176", kAfter},
    // the word right after the pronoun decides, not the verb at the end
    {"'s, been, -ing: has, the -ing form keeps its class", 12, "R:it's X:been V:raining{t0}", 1, 3,
     "*RXV*", "*RXV*", "", "1.f176 2.f176", kAfter},
    {"'s, being, participle: is", 12, "R:he's X:being E:followed{t1}", 1, 3, "*RXE*", "*RXE*", "",
     "1.f177 2.f177", kAfter},
    {"'s, a modal, a verb: no verdict", 12, "R:he's U:x Z:go{t0}", 1, 3, "*RUZ*", "*RUZ*", "", "",
     kAfter},
    {"'d, been, -ing: had", 12, "R:she'd X:been G:working{t0}", 1, 3, "*RXG*", "*RXG*", "", "",
     kAfter},
    {"'d, have, participle: the modal, the participle keeps its class", 12,
     "R:I'd X:have V:come{t0}", 1, 3, "*RXV*", "*RXV*", "", "1.f177 2.f177", kAfter},
    {"'s before another form of tense 2: nothing, but a rebuild", 12, "R:he's V:go{t2}", 1, 2,
     "XRV*", "XRV*", "", "", kAfter, "0.cat=X"},
    {"'d before tense 0: the modal, the verb becomes V", 12, "R:I'd Z:go{t0}", 1, 2, "*RV*", "*RV*",
     "", "1.f177 2.f177", kAfter},
    {"'d before tense 1: nothing", 12, "R:I'd E:gone{t1}", 1, 2, "*RE*", "*RE*", "", "", kAfter},
    {"the ending test counts case: 'S is not 's", 12, "R:HE'S V:gone{t1}", 1, 2, "*RV*", "*RV*", "",
     "", kAfter},
    // code 14: Q J L D word, D d K k run, X E F word
    {"'s of a person before a tense-1 word", 14, "Q:who's E:gone{t1}", 1, 2, "*QE*", "*QE*", "",
     "1.f176 2.f176", kAfter},
    {"'s, a gap, then \"been\" (any case)", 14, "Q:what's K:x X:BEEN{t0}", 1, 3, "*QKX*", "*QKX*",
     "", "1.f176 2.f176", kAfter},
    {"'s before another word: nothing, but a rebuild", 14, "Q:what's X:is{t0}", 1, 2, "*QN*",
     "*QN*", "", "", kAfter, "2.cat=N"},
    {"'s before a participle that is also an adjective, a preposition after: is", 14,
     "J:that's E:supposed=supposed2supposedAsupposed{t1} P:to", 1, 2, "*JEP*", "*JEP*", "", "",
     kAfter},
    {"no 's before been", 14, "D:here X:been", 1, 2, "*DX*", "*DX*", "", "", kAfter},
    // code 16: N X V E u e word, A run, N Z z word; no rebuild
    {"after X: a noun gets the has flag", 16, "X:is A:big N:dog", 1, 3, "*XAN*", "*XAN*", "",
     "3.f176", kAfter},
    {"after X: a Z with V in its text and 's", 16, "X:is Z:run's=xVx", 1, 2, "*XZ*", "*XZ*", "",
     "2.f176", kAfter},
    {"after X: a Z with V but no 's", 16, "X:is Z:runs=xVx", 1, 2, "*XZ*", "*XZ*", "", "", kAfter},
    {"after N, last of tense 1: a noun gets the flag", 16, "N:man N:dog{t1}", 1, 2, "*NN*", "*NN*",
     "", "2.f176", kAfter},
    {"after N, last of tense 0: nothing", 16, "N:man N:dog{t0}", 1, 2, "*NN*", "*NN*", "", "",
     kAfter},
    {"'s before a noun: the first word becomes A, not in the class string", 16,
     "N:John's A:red N:car", 1, 3, "*AAN*", "*NAN*", "", "1.f176", kAfter},
    {"'s before a Z whose text has N", 16, "N:John's Z:car=xNx", 1, 2, "*AZ*", "*NZ*", "", "1.f176",
     kAfter},
    {"'s before a Z whose text has no N", 16, "N:John's Z:runs=xVx", 1, 2, "*NZ*", "*NZ*", "", "",
     kAfter},
};

TEST(Contractions, VerdictsBeforeTheSplit) {
    for (const Case& c : kVerdicts) actiontest::run(c);
}

const Case kSplits[] = {
    {"he's with has: has, class Y", 30, "R:he's=on_to{f176}", 1, 1, "*RY*", "*RY*",
     "1.tran=on 2.tran=has 2.text= 2.state=3", "1.f176", kNext},
    {"he's with is: is, class X", 30, "R:he's=on_to{f177}", 1, 1, "*RX*", "*RX*",
     "1.tran=on 2.tran=is", "1.f177", kNext},
    {"he's with both flags: is", 30, "R:he's=on{f176,f177}", 1, 1, "*RX*", "*RX*", "2.tran=is",
     "1.f176 1.f177", kNext},
    {"it's with neither flag: is", 30, "R:it's=eto", 1, 1, "*RX*", "*RX*", "1.tran=et 2.tran=is",
     "", kNext},
    {"i'd without the modal flag before a participle: had", 30, "R:i'd=ya E:gone{t1}", 1, 1,
     "*RYE*", "*RYE*", "1.tran=y 2.tran=had", "", kNext},
    {"i'd with the modal flag: would", 30, "R:I'd=ya{f177} V:go{t0}", 1, 1, "*RUV*", "*RUV*",
     "2.tran=would", "1.f177", kNext},
    {"I'm: am, class X", 30, "R:I'm=ya_esm", 1, 1, "*RX*", "*RX*", "1.tran=y 2.tran=am", "", kNext},
    {"they'll: will, class x", 30, "R:they'll=oni", 1, 1, "*Rx*", "*Rx*", "1.tran=oni 2.tran=will",
     "", kNext},
    {"DON'T: case is ignored, the text keeps its first word", 30, "x:DON'T=don't", 1, 1, "*xK*",
     "*xK*", "1.tran=do 2.tran=not", "", kNext},
    {"dont is no contraction", 30, "x:dont=ne", 1, 1, "*x*", "*x*", "1.tran=ne", "", kNext},
    {"shan't: the text becomes shall", 30, "x:shan't=nelzya", 1, 1, "*xK*", "*xK*",
     "1.tran=shall 2.tran=not", "", kNext},
    {"won't: the text becomes will", 30, "x:won't=ne", 1, 1, "*xK*", "*xK*",
     "1.tran=will 2.tran=not", "", kNext},
    {"let's: us, class M", 30, "e:let's=davay", 1, 1, "*eM*", "*eM*", "1.tran=dav 2.tran=us", "",
     kNext},
    {"where's with has", 30, "Q:where's=gde{f176}", 1, 1, "*QY*", "*QY*", "1.tran=gde 2.tran=has",
     "1.f176", kNext},
    {"a text shorter than the part kept stays", 30, "U:couldn't=ab", 1, 1, "*UK*", "*UK*",
     "1.tran=ab 2.tran=not", "", kNext},
    {"token ending in a digit: I, then an empty H word", 30, "#:A4=abc", 1, 1, "*IH*", "*IH*",
     "1.tran=a 2.text= 2.tran= 2.state=3", "", kNext},
    {"token ending in a letter", 30, "#:A4b=abc", 1, 1, "*#*", "*#*", "1.tran=abc", "", kNext},
    {"noun with 's: the 's word, class X, and the noun's text without it", 30, "N:Tom's=tom's", 1,
     1, "*NX*", "*NX*", "1.tran=tom 2.tran='s 2.text=", "", kNext},
    {"a noun written as it came loses the 's to the 's word", 30, "N:Tom's{S1}", 1, 1, "*NX*",
     "*NX*", "1.text=Tom 2.tran='s", "", kNext},
    {"noun with 's read as has: nothing", 30, "N:Tom's=Toma{f176}", 1, 1, "*N*", "*N*",
     "1.tran=Toma", "1.f176", kNext},
    {"a noun that the table writes out gets no 's word", 30, "N:how's=howe", 1, 1, "*NX*", "*NX*",
     "1.tran=how 2.tran=is", "", kNext},
    {"'s before been: has, though no verdict row reached it", 30, "R:it's=it Y:been", 1, 1, "*RYY*",
     "*RYY*", "1.tran=it 2.tran=has", "1.f176 3.f176", kNext},
    {"'s before had: has", 30, "R:he's=he X:had", 1, 1, "*RYX*", "*RYX*", "1.tran=he 2.tran=has",
     "1.f176 3.f176", kNext},
    {"'d before like: the modal, like a verb", 30, "R:I'd=i P:like{t0}", 1, 1, "*RUV*", "*RUV*",
     "1.tran=i 2.tran=would", "1.f177 3.f177", kNext},
    // The words after it give the reading; where they give none the word
    // stays as the writer wrote it.
    {"'s, an adverb, a participle with an object: has", 30,
     "R:she's=she's D:already E:left{t1} T:a N:note", 1, 1, "*RYDETN*", "*RYDETN*",
     "1.tran=she 2.tran=has", "1.f176 3.f176", kNext},
    {"'s before a participle with a passive's infinitive: is", 30,
     "R:it's=it's E:recommended{t1} P:to V:install{t0}", 1, 1, "*RXEPV*", "*RXEPV*", "2.tran=is",
     "", kNext},
    {"'s of a thing before a participle that is no adjective, then a preposition: as written", 30,
     "R:it's=it's E:installed{t1} P:in", 1, 1, "*REP*", "*REP*", "1.tran=it's", "", kNext},
    {"'d, an adverb, a base form: would, the verb a V", 30, "R:she'd=she'd D:never Z:go{t0}", 1, 1,
     "*RUDV*", "*RUDV*", "1.tran=she 2.tran=would", "1.f177 3.f177", kNext},
    {"'d before nothing that tells: as written", 30, "R:they'd=they'd T:no N:idea", 1, 1, "*RTN*",
     "*RTN*", "1.tran=they'd", "", kNext},
    {"a form after an article is a noun: as written, no 's word", 30, "T:the N:how's=how's P:of", 2,
     2, "*TNP*", "*TNP*", "2.tran=how's", "", kNext},
    {"it's before a bare noun: its, as written", 30, "R:it's=it's N:type C:and", 1, 1, "*RNC*",
     "*RNC*", "1.tran=it's", "", kNext},
    {"n't before the subject it asks about: as written", 30, "C:but x:don't=don't R:you", 2, 2,
     "*CxR*", "*CxR*", "2.tran=don't", "", kNext},
    {"n't after its subject: written out", 30, "Z:people x:don't=don't R:you", 2, 2, "*ZxKR*",
     "*ZxKR*", "2.tran=do 3.tran=not", "", kNext},
    {"the word after the contraction stays behind the inserted one", 30, "R:we're=my V:here", 1, 1,
     "*RXV*", "*RXV*", "1.tran=my 2.tran=are 3.text=here", "", kNext},
    {"no form: only the rebuild", 30, "N:dog=sobaka", 1, 1, "*X*", "*X*", "1.tran=sobaka", "",
     kNext, "1.cat=X"},
    {"the last word: the new word goes before the end bracket", 30, "x:doesn't=doesn't", 1, 1,
     "*xK*", "*xK*", "1.tran=does 2.tran=not", "", kNext},
};

TEST(Contractions, SplitInsertsTheVerbAfterTheWord) {
    for (const Case& c : kSplits) actiontest::run(c);
}

// The inserted word is a word of the sentence: it has no text of its own,
// its class is the final class, and it is freed with the sentence.
TEST(Contractions, InsertedWordIsLinkedAfterTheContraction) {
    fwtest::Sentence s("R:they're=oni V:here");
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    in_word* they = s.at(1);
    in_word* here = s.at(2);
    const ParseRule rule{"", nullptr, 30};
    FindCodedAction(morvel::morvel_rule_set().word_classes, 30)(rig.parser, RuleMatch{1, 1, &rule});
    ASSERT_EQ(rig.parser.word_count, 5);
    EXPECT_EQ(rig.parser.words[1], they);
    EXPECT_EQ(rig.parser.words[3], here);
    in_word* are = rig.parser.words[2];
    EXPECT_EQ(they->next_word(), are);
    EXPECT_EQ(are->next_word(), here);
    EXPECT_EQ(are->cat, 'X');
    EXPECT_EQ(are->syn[0], 'R');  // made with R, then given its final class
    EXPECT_STREQ(are->tran, "are");
    EXPECT_EQ(are->text[0], '\0');
    EXPECT_EQ(std::string(rig.parser.classes), "*RXV*");
}

// A sentence that fills the word array: the word is still split, the array
// keeps its size and every record stays in the queue, to be freed with it.
TEST(Contractions, SplitInAFullWordArray) {
    std::vector<fwtest::WordSpec> words(kMaxSentenceWords - 4, fwtest::W('N', "dog"));
    words.push_back(fwtest::W('x', "don't").tr("ne"));
    fwtest::Sentence s(words);
    parsertest::Rig<CEnglishParser> rig;
    ASSERT_EQ(rig.bind(s), kMaxSentenceWords - 1);
    const int16_t at = kMaxSentenceWords - 3;
    const ParseRule rule{"", nullptr, 30};
    FindCodedAction(morvel::morvel_rule_set().word_classes, 30)(rig.parser,
                                                                RuleMatch{at, at, &rule});
    EXPECT_EQ(rig.parser.word_count, kMaxSentenceWords);
    EXPECT_EQ(s.size(), kMaxSentenceWords);
    EXPECT_EQ(rig.parser.words[at + 1]->cat, 'K');
    EXPECT_EQ(rig.parser.words[at + 2]->cat, '*');
    // One more split now pushes the end bracket out of the array.
    FindCodedAction(morvel::morvel_rule_set().word_classes, 30)(rig.parser,
                                                                RuleMatch{at, at, &rule});
    EXPECT_EQ(rig.parser.word_count, kMaxSentenceWords);
    EXPECT_EQ(s.size(), kMaxSentenceWords + 1);
}

// Every form of the table in one sentence position each, before a verb that
// gives every form a reading: exactly one row of each form inserts a word,
// whatever the flags.
TEST(Contractions, EachFormInsertsOneWordUnderEveryFlagSetting) {
    std::set<std::string> forms;
    for (const morvel::ContractionRow& r : morvel::contraction_rows) forms.insert(r.form);
    const char* settings[] = {"", "{f176}", "{f177}", "{f176,f177}"};
    for (const std::string& form : forms) {
        for (const char* flags : settings) {
            SCOPED_TRACE(form + flags);
            fwtest::Sentence s("N:" + form + "=abcdefgh" + flags + " X:be{t0}");
            parsertest::Rig<CEnglishParser> rig;
            rig.bind(s);
            const ParseRule rule{"", nullptr, 30};
            FindCodedAction(morvel::morvel_rule_set().word_classes, 30)(rig.parser,
                                                                        RuleMatch{1, 1, &rule});
            // A noun form ending in 's gets no 's word of its own: the table
            // writes it out.
            EXPECT_EQ(s.size(), 5);
        }
    }
}

// The first part of a contraction is the word before its apostrophe ("did"
// of "didn't", "can" of "can't", "he" of "he's"): a row whose count of
// characters kept is off by one writes "didn not" or "di not".  Read over the
// table's one source, so a row of either program is checked.
TEST(ContractionRows, EveryRowKeepsTheWordBeforeTheApostrophe) {
    for (const auto& listed : rulerows::contraction_rows) {
        const rulea::ContractionRow& r = listed.row;
        if (r.becomes != nullptr) continue;  // the row writes the word itself
        SCOPED_TRACE(std::string(r.form) + ", row " + std::to_string(listed.id));
        ASSERT_GE(r.keep, 1);
        ASSERT_LT(static_cast<size_t>(r.keep), std::strlen(r.form));
        const std::string kept(r.form, static_cast<size_t>(r.keep));
        const std::string rest = r.form + r.keep;
        EXPECT_TRUE(rest[0] == '\'' || rest == "n't") << rest;
        // "can" is the one word before "n't" that ends in "n" of its own.
        if (rest == "'t") {
            EXPECT_EQ(kept, "can");
        }
    }
}

// The rules of codes 12 and 30 from table A, walked in table order: the
// verdict of code 12 chooses the word that code 30 inserts, and the walk
// of code 30 goes on at the inserted word, which it leaves alone.
TEST(Contractions, VerdictThenSplitInAWalk) {
    const std::vector<ParseRule> rules = actiontest::rules_a({12, 30});
    ASSERT_EQ(rules.size(), 3u);  // two rules and the end entry
    struct Walk {
        const char* words;
        const char* queue;
        const char* fields;
    } walks[] = {
        {"R:He's=on V:gone{t1} .", "*RYV.*", "1.tran=on 2.tran=has 3.text=gone"},
        {"R:He's=on V:going{t2} .", "*RXG.*", "2.tran=is"},
        {"R:she'd=ona V:go{t0} .", "*RUV.*", "2.tran=would"},
        {"R:she'd=ona E:gone{t1} .", "*RYE.*", "2.tran=had"},
    };
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.words);
        actiontest::walk_a(rules.data(), w.words, w.queue, w.queue, w.fields);
    }
}

}  // namespace
