// The lexicon generator: regular inflection, the entry shapes of each kind of
// word, and what it makes of the real WordNet data.
#include "tools/lexicon/lexicon.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using lexicon::Headword;
using lexicon::Kind;

struct FormCase {
    std::string (*rule)(const std::string&);
    const char* name;
    const char* word;
    const char* form;
};

const FormCase kForms[] = {
    {lexicon::plural, "plural", "dog", "dogs"},
    {lexicon::plural, "plural", "box", "boxes"},
    {lexicon::plural, "plural", "church", "churches"},
    {lexicon::plural, "plural", "city", "cities"},
    {lexicon::plural, "plural", "day", "days"},
    {lexicon::plural, "plural", "bus", "buses"},
    {lexicon::plural, "plural", "fireman", "firemen"},
    {lexicon::plural, "plural", "human", "humans"},
    {lexicon::third_person, "third person", "go", "goes"},
    {lexicon::third_person, "third person", "fly", "flies"},
    {lexicon::third_person, "third person", "pass", "passes"},
    {lexicon::third_person, "third person", "play", "plays"},
    {lexicon::third_person, "third person", "woo", "woos"},
    {lexicon::past, "past", "stop", "stopped"},
    {lexicon::past, "past", "visit", "visited"},
    {lexicon::past, "past", "hope", "hoped"},
    {lexicon::past, "past", "cry", "cried"},
    {lexicon::past, "past", "play", "played"},
    {lexicon::past, "past", "fix", "fixed"},
    {lexicon::past, "past", "snow", "snowed"},
    {lexicon::past, "past", "quiz", "quizzed"},
    {lexicon::ing_form, "-ing", "run", "running"},
    {lexicon::ing_form, "-ing", "make", "making"},
    {lexicon::ing_form, "-ing", "die", "dying"},
    {lexicon::ing_form, "-ing", "see", "seeing"},
    {lexicon::ing_form, "-ing", "hoe", "hoeing"},
    {lexicon::ing_form, "-ing", "visit", "visiting"},
    {lexicon::ing_form, "-ing", "quit", "quitting"},
    {lexicon::comparative, "comparative", "big", "bigger"},
    {lexicon::comparative, "comparative", "happy", "happier"},
    {lexicon::comparative, "comparative", "large", "larger"},
    {lexicon::comparative, "comparative", "cheap", "cheaper"},
    {lexicon::superlative, "superlative", "big", "biggest"},
    {lexicon::superlative, "superlative", "happy", "happiest"},
    {lexicon::superlative, "superlative", "narrow", "narrowest"},
};

TEST(LexiconInflection, RegularFormsByRule) {
    for (const FormCase& c : kForms)
        EXPECT_EQ(c.rule(c.word), c.form) << c.name << " of " << c.word;
}

TEST(LexiconInflection, OnlyShortAdjectivesCompareByEnding) {
    for (const char* yes : {"quick", "large", "happy", "narrow", "simple"})
        EXPECT_TRUE(lexicon::compares_by_ending(yes)) << yes;
    for (const char* no : {"beautiful", "careful", "important", "modern"})
        EXPECT_FALSE(lexicon::compares_by_ending(no)) << no;
}

TEST(LexiconClasses, EveryNounAndVerbClassHasItsOwnPairOfLetters) {
    std::map<std::string, int> seen;
    for (int lexfile = 3; lexfile <= 43; ++lexfile) {
        const std::string letters = lexicon::class_letters(lexfile);
        ASSERT_EQ(letters.size(), 2u) << lexfile;
        EXPECT_TRUE(seen.emplace(letters, lexfile).second)
            << lexfile << " repeats " << seen[letters];
    }
    for (int lexfile : {0, 1, 2, 44}) EXPECT_EQ(lexicon::class_letters(lexfile), "") << lexfile;
    // noun.animal and verb.motion, as /coord's table and the README give them
    EXPECT_EQ(lexicon::class_letters(5), "u\xAB");
    EXPECT_EQ(lexicon::class_letters(38), "\xC6\xD3");
}

TEST(LexiconClasses, CategoryCodesAreWrittenInBinaryWithTheirOwnLetters) {
    EXPECT_EQ(lexicon::code_letters(lexicon::kNoun, 0), "");
    EXPECT_EQ(lexicon::code_letters(lexicon::kNoun, 1), "2");
    EXPECT_EQ(lexicon::code_letters(lexicon::kNoun, 255), "2Kdh\x82\x92\xB7\xB8");
    EXPECT_EQ(lexicon::code_letters(lexicon::kNoun, 256), "");
    EXPECT_EQ(lexicon::code_letters(lexicon::kVerb, 5), "\xD4\xF8");
    EXPECT_EQ(lexicon::code_letters(lexicon::kVerb, 127), "\xD4\xE9\xF8\xFD\xCF\x85\x99");
    EXPECT_EQ(lexicon::code_letters(lexicon::kVerb, 128), "");
    // None of them is a class letter.
    std::string all_class;
    for (int lexfile = 3; lexfile <= 43; ++lexfile) all_class += lexicon::class_letters(lexfile);
    for (char c :
         lexicon::code_letters(lexicon::kNoun, 255) + lexicon::code_letters(lexicon::kVerb, 127))
        EXPECT_EQ(all_class.find(c), std::string::npos)
            << static_cast<int>(static_cast<unsigned char>(c));
}

Headword with(std::initializer_list<std::tuple<Kind, const char*, int>> readings) {
    Headword h;
    for (const auto& [kind, lemma, lexfile] : readings) {
        h.has[kind] = true;
        h.readings[kind] = lexicon::Reading{lemma, lexfile, 1, 0, {}};
    }
    return h;
}

struct ShapeCase {
    const char* what;
    const char* headword;
    Headword h;
    std::string line;
};

TEST(LexiconEntries, EachKindOfWordHasItsShape) {
    const ShapeCase cases[] = {
        {"irregular verb, past", "went", with({{lexicon::kVerbPast, "go", 38}}),
         "went*E[=N\xC6\xD3=Eil]went2went\\\\go"},
        {"verb, third person", "walks", with({{lexicon::kVerbThird, "walk", 38}}),
         "walks*z[=N\xC6\xD3=Vl=zi]walksVwalk\\\\walk"},
        {"-ing form that is a noun too", "building",
         with({{lexicon::kVerbIng, "build", 36}, {lexicon::kNounSingular, "building", 6}}),
         "building*G[=Nu\x8D\xB5\xEE=Gil]buildingNbuilding\\\\build"},
        {"plural-only noun", "trousers", with({{lexicon::kNounPlural, "trousers", 6}}),
         "trousers*n[=Nu\x8D=ni]trousers"},
        {"irregular plural", "geese", with({{lexicon::kNounPlural, "goose", 5}}),
         "geese*n[=Nu\xAB=ni]geese\\\\goose"},
        {"adjective with an irregular degree", "better", with({{lexicon::kAdjective, "good", -1}}),
         "better*A[=Ai]better\\\\good"},
        {"noun and verb", "plant",
         with({{lexicon::kNounSingular, "plant", 20}, {lexicon::kVerbBase, "plant", 35}}),
         "plant*Z[=Nr\xDE\xB5\xD3=Vl=Zi]NplantVplant"},
        {"proper noun", "paris", with({{lexicon::kProperNoun, "paris", 15}}),
         "paris*N[=NZ\xDE=NNi]paris"},
        {"plural of a name", "fridays", with({{lexicon::kProperPlural, "friday", 28}}),
         "fridays*n[=N\xF9\xA0=nNi]fridays\\\\friday"},
        {"possessive", "dog's", with({{lexicon::kPossessive, "dog", 5}}), "dog's*A[=Ai]dog's0"},
    };
    for (const ShapeCase& c : cases)
        EXPECT_EQ(lexicon::entry_line(c.headword, c.h), c.line) << c.what;
}

// The real data: WordNet 3.0 and the closed-class list, built once.
class LexiconFromWordNet : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        lexicon::WordNet wn;
        std::string error;
        std::vector<std::string> closed;
        ASSERT_TRUE(lexicon::load_wordnet(FW_WORDNET_DIR, wn, error)) << error;
        ASSERT_TRUE(lexicon::read_closed_class(FW_SOURCE_DIR "/tools/lexicon/closed_class.txt",
                                               closed, error))
            << error;
        ASSERT_TRUE(lexicon::read_categories(FW_SOURCE_DIR "/tools/wordnet_labels/categories.txt",
                                             wn, error))
            << error;
        ASSERT_TRUE(lexicon::assign_meanings(wn, error)) << error;
        for (const char* w : {"sparrow", "truck", "farmer", "heron"})
            codes_[std::string("n:") + w] = wn.lemmas[lexicon::kNoun].at(w).code;
        for (const char* w : {"murder", "give"})
            codes_[std::string("v:") + w] = wn.lemmas[lexicon::kVerb].at(w).code;
        out_ = new lexicon::Output(lexicon::build(wn, closed, lexicon::Options{}));
        for (const std::string& l : out_->finder_lines) lines_[l.substr(0, l.find('*'))] = l;
    }
    static void TearDownTestSuite() {
        delete out_;
        out_ = nullptr;
    }
    // The entry of a headword with its class letters taken out:
    // "went*E[=N\xC6\xD3=Eil]..." becomes "went*E[=Eil]...".
    static std::string shape(const std::string& hw) {
        const auto it = lines_.find(hw);
        if (it == lines_.end()) return "<none>";
        std::string l = it->second;
        const size_t open = l.find("[=N");
        if (open != std::string::npos) {
            const size_t next = l.find('=', open + 3);
            if (next != std::string::npos) l.erase(open + 1, next - open - 1);
        }
        return l;
    }
    // The class and category letters of a headword's entry.
    static std::string letters(const std::string& hw) {
        const std::string& l = lines_.at(hw);
        const size_t open = l.find("[=N");
        if (open == std::string::npos) return "";
        return l.substr(open + 3, l.find('=', open + 3) - open - 3);
    }
    static lexicon::Output* out_;
    static std::map<std::string, std::string> lines_;
    static std::map<std::string, int> codes_;
};
std::map<std::string, int> LexiconFromWordNet::codes_;
lexicon::Output* LexiconFromWordNet::out_ = nullptr;
std::map<std::string, std::string> LexiconFromWordNet::lines_;

// One test, so that WordNet is read once per run of the suite.
TEST_F(LexiconFromWordNet, WordsOfEveryKindTakeTheirEntries) {
    const std::pair<const char*, const char*> cases[] = {
        {"went", "went*E[=Eil]went2went\\\\go"},  // irregular verb, from verb.exc
        {"gone", "gone*E[=Eil]gone2goneAgone\\\\go"},
        {"stopped", "stopped*E[=Eil]stopped2stoppedAstopped\\\\stop"},  // doubling from verb.exc
        {"worked", "worked*E[=Eil]worked2worked\\\\work"},              // regular beside "wrought"
        // A past tense that is no participle and a verb's base form of its
        // own ("saw" beside "seen", "lay" beside "lain", "feed" beside
        // "fed") reads as that verb too; one that is the participle as well
        // ("found", "shed") does not.
        {"saw", "saw*E[=Eil]saw2sawVsaw2saw\\\\see"},
        {"lay", "lay*E[=Eil]lay2layVlay2lay\\\\lie"},
        {"feed", "feed*E[=Eil]feed2feedVfeed2feedNfeed"},
        {"found", "found*E[=Eil]found2found\\\\find"},
        {"shed", "shed*E[=Eil]shed2shed"},
        {"walks", "walks*z[=Vl=zi]walksVwalk\\\\walk"},
        {"rains", "rains*v[=Vl=vi]rains\\\\rain"},           // weather verb: "It rains."
        {"geese", "geese*n[=ni]geese\\\\goose"},             // irregular plural
        {"brothers", "brothers*n[=ni]brothers\\\\brother"},  // regular beside "brethren"
        {"women", "women*n[=ni]women\\\\woman"},
        {"trousers", "trousers*n[=ni]trousers\\\\trouser"},  // plural-only noun
        {"better", "better*A[=Ai]betterDbetter\\\\good"},    // irregular degree, from adj.exc
        {"happier", "happier*A[=Ai]happier\\\\happy"},
        {"plant", "plant*Z[=Vl=Zi]NplantVplant"},  // noun and verb
        {"they", "they*R[P]they"},                 // closed class
        {"paris", "paris*N[=NNi]paris"},           // proper noun
        {"fridays", "fridays*n[=nNi]fridays\\\\friday"},
        // common nouns beside a name of the same spelling ("Farmer", "Fox")
        {"farmer", "farmer*N[=Ni]farmer"},
        {"fox", "fox*N[=Ni]fox"},
        {"earth", "earth*N[=Ni]earth"},
        // A name only when no sense writes it in small letters: "Oxford"
        // beside the shoe, "Java" beside the coffee are common nouns, and
        // so is a kind of thing called after its place or maker ("Stilton",
        // "Doberman")
        {"london", "london*N[=NNi]london"},
        {"mary", "mary*N[=NNi]mary"},
        {"english", "english*N[=NNi]english"},
        {"doberman", "doberman*N[=Ni]doberman"},
        {"oxford", "oxford*N[=Ni]oxford"},
        {"java", "java*N[=Ni]java"},
        {"stilton", "stilton*N[=Ni]stilton"},
        {"jack", "jack*N[=Ni]jack"},
        // nor is a name spelt as a form of a common word: "Sellers" beside
        // the plural of "seller", "Wells" beside the verb "well"
        {"sellers", "sellers*n[=ni]sellers\\\\seller"},
        {"wells", "wells*z[=Vl=zi]wellsVwell\\\\well"},
        {"logos", "logos*n[=ni]logos\\\\logo"},
        // nor one that WordNet also writes in small letters as an
        // adjective, verb or adverb: "Hale", "August", "Whittle" beside the
        // adjectives and the verb, weighed without the name ("american" has
        // no adjective in small letters)
        {"august", "august*A[=Ai]august"},
        {"moody", "moody*A[=Ai]moody"},
        {"whittle", "whittle*V[=Vil]whittle"},
        {"whittles", "whittles*z[=Vl=zi]whittlesVwhittle\\\\whittle"},
        {"american", "american*N[=NNi]american"},
        {"al", "<none>"},  // "Al", "Ca": symbols as often as names
        {"ca", "<none>"},
        {"people", "people*n[=ni]people"},         // plural without -s, from the closed list
        {"someone", "someone*N[=Ni]someone"},      // closed-list noun with WordNet's letters
        {"clean", "clean*V[=Vil]cleanAclean"},     // verb as many sense counts as adjective
        {"shouldn't", "shouldn't*U[i]shouldn't"},  // no split row: keeps its text
        // The degrees of a rare adjective are spellings no other word has,
        // and a word of the closed list has none: "butcher", "broker",
        // "solder" are no degrees of "butch", "broke", "sold", nor "offer"
        // of "off"; "lighter" is "light"'s as well as a noun.
        {"butcher", "butcher*V[=Vil]butcher"},
        {"broker", "broker*N[=Ni]broker"},
        {"solder", "solder*V[=Vil]solder"},
        {"offer", "offer*V[=Vil]offer"},
        {"lighter", "lighter*A[=Ni=Ai]lighterNlighter\\\\light"},
    };
    for (const auto& [hw, line] : cases) EXPECT_EQ(shape(hw), line) << hw;

    // "seed" stays the noun, though "saw" is the past of "see"; "over" is a
    // preposition and has no degrees; an auxiliary of the closed list keeps
    // its own forms only ("haves" is the noun).
    EXPECT_EQ(shape("seed").substr(0, 7), "seed*N[");
    for (const char* none : {"overer", "overest", "beed", "doed", "haved"})
        EXPECT_EQ(shape(none), "<none>") << none;
    EXPECT_EQ(shape("haves"), "haves*n[=ni]haves\\\\have");

    // A form carries the letters of the lemma its text leads to ("saw" is
    // also a verb of its own, "men" a noun of its own), so that the bits the
    // finder adds from the lemma's entry are the same bits; an -ing or -er
    // form keeps its own noun reading beside them.
    EXPECT_EQ(letters("saw"), letters("see"));
    EXPECT_EQ(letters("men"), letters("man"));
    EXPECT_EQ(letters("worked"), letters("work"));
    EXPECT_EQ(letters("building").substr(0, 2), "u\x8D");  // noun.artifact
    // "bark" is a noun entry only (the verb is rare): "barked" keeps its verb.
    EXPECT_NE(letters("barked").find(lexicon::class_letters(32)),
              std::string::npos);  // verb.communication

    // Category codes: the nearest listed synset going up from the first sense.
    EXPECT_EQ(codes_["n:sparrow"], 113);  // bird
    EXPECT_EQ(codes_["n:truck"], 32);     // vehicle
    EXPECT_EQ(codes_["n:farmer"], 1);     // person
    EXPECT_EQ(codes_["n:heron"], 103);    // scientist: the first sense is Heron of Alexandria
    EXPECT_EQ(codes_["v:murder"], 36);    // kill
    EXPECT_EQ(codes_["v:give"], 10);      // give
    EXPECT_EQ(letters("farmer"),
              lexicon::class_letters(18) + lexicon::code_letters(lexicon::kNoun, 1) + "H");
    for (const char* closed_noun : {"someone", "people"})
        EXPECT_NE(letters(closed_noun), "") << closed_noun;

    // Meaning letters: from the leading senses and the hypernyms above them,
    // a noun's and a verb's from their own rows; forms carry their lemma's.
    struct Meaning {
        const char* hw;
        const char* has;    // letters the entry carries
        const char* lacks;  // letters it must not carry
    };
    const Meaning meanings[] = {
        {"man", "HM", "F\x9A"},  // person, male; the animal "homo" is not a leading sense
        {"woman", "HF", "M"},
        {"men", "HM", ""},      // the plural carries its lemma's
        {"star", "", "H"},      // the actor is a later sense
        {"native", "", "H"},    // an adjective entry: no person letter to make it a noun
        {"bullied", "", "H"},   // a verb form: not the noun "bully"'s letters
        {"dog", "\x9A+", "H"},  // animal, farm animal
        {"deer", "\x9A", "+"},
        // the bird is the second sense of "chicken", tagged often enough
        {"chicken", "\x9A\x84", ""},
        {"water", "\x8A\x88", ""},  // drink (listed), body of water
        {"beer", "\x8A\xE6", ""},   // drink, alcoholic
        {"house", "B", ""},
        {"france", "C", "\xE3"},
        {"london", "\xE3", "C"},
        {"kill", "\xE2", "+"},  // kill
        {"died", "\xE2+", ""},  // die: kill letter and '+'
        {"lives", ";", ""},     // live (the verb's letter; "life" has none)
        {"poor", "\xD7", ""},
        // the past of "break"; "broke" penniless is the rarer reading
        {"broke", "", "\xD7"},
        {"visited", "\x91\xF1", ""},
    };
    for (const Meaning& m : meanings) {
        const std::string l = letters(m.hw);
        for (const char* c = m.has; *c != '\0'; ++c)
            EXPECT_NE(l.find(*c), std::string::npos)
                << m.hw << " lacks " << int(static_cast<unsigned char>(*c));
        for (const char* c = m.lacks; *c != '\0'; ++c)
            EXPECT_EQ(l.find(*c), std::string::npos)
                << m.hw << " has " << int(static_cast<unsigned char>(*c));
    }

    EXPECT_GT(out_->finder_lines.size(), 150000u);
    EXPECT_GT(out_->per_class.at("N"), 40000);
    EXPECT_GT(out_->per_class.at("z"), 5000);
    // The word forms give each verb's base form back as it is.
    EXPECT_NE(std::find(out_->forms_lines.begin(), out_->forms_lines.end(), "go*V[il]go"),
              out_->forms_lines.end());
}

}  // namespace
