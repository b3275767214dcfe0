// The themes of morvelw's semantic half on plain English, through the real
// executable with the default dictionaries: the meaning letters that the
// lexicon writes from WordNet (person, animal, building, kill, drink, ...)
// are the ones the theme rules read.  Each sentence runs alone, without a
// terminal, in a folder of its own, so that thematic.txt holds its themes
// only.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/e2e/shell_run.h"
#include "tests/e2e/temp_dir.h"

namespace {

struct ThemeCase {
    const char* sentence;
    const char* subject;              // the subject's text, as the theme line prints it
    std::vector<const char*> themes;  // the theme lines, in the order printed
    const char* thematic;             // what thematic.txt holds afterwards
    bool word_first = false;          // the theme line comes after the subject and a blank
};

// One sentence for every theme, with a subject, verb and object of the
// meanings the theme asks for.
const ThemeCase kThemes[] = {
    {"The man is without work.", "man", {"unemployment"}, "unemployment\n"},
    {"The child is without parents.", "child", {"orphanage"}, "orphanage\n"},
    {"The man paid the money.", "man", {"money deal"}, "money\n"},
    {"The man told the woman.", "man", {"conversation"}, "conversation\n"},
    {"The man gathered his friends.",
     "man",
     {"gathering of people"},
     "gathering of people\n",
     true},
    {"The farmer gathered the apples.", "farmer", {"harvest"}, "harvest\n", true},
    {"The woman collected the jewels.",
     "woman",
     {"collection of precious items"},
     "collection of precious items\n",
     true},
    {"The man visited his mother.", "man", {"visit relative"}, "visit relative\n"},
    {"The man visited the doctor.", "man", {"visit a doctor"}, "visit a doctor\n"},
    {"The man visited his friend.", "man", {"visit acquaintance"}, "visit acquaintance\n"},
    {"The man is a monk.", "man", {"religious belief"}, "belief\n"},
    {"The house is closed.",
     "house",
     {"closure of building or entrance"},
     "closure of building or entrance\n"},
    {"The door is open.",
     "door",
     {"opening of building or entrance"},
     "opening of building or entrance\n"},
    {"The floor is dirty.", "floor", {"cleaning"}, "cleaning\n"},
    {"The child is dirty.", "child", {"cleaning"}, "cleaning\n"},
    {"The shirt is crumpled.", "shirt", {"ironing"}, "ironing\n"},
    {"The shirt is torn.", "shirt", {"repair of cloth or clothes"}, "repair of cloth or clothes\n"},
    {"The woman is slim.", "woman", {"diet"}, "diet\n"},
    {"The man is poor.", "man", {"human poverty"}, "human poverty\n"},
    {"The arm of man is broken.", "arm", {"bodily injury"}, "bodily injury\n"},
    {"The man killed the woman.", "man", {"murder", "killing"}, "murder\nkilling\n"},
    {"The farmer killed the cow.",
     "farmer",
     {"animal slaughter", "hunting", "killing"},
     "animal slaughter\nhunting\nkilling\n"},
    {"The hunter killed the deer.", "hunter", {"hunting", "killing"}, "hunting\nkilling\n"},
    {"The man drank beer.", "man", {"drinking alcohol"}, "drinking alcohol\n"},
    {"The man drank water.", "man", {"thirsty"}, "thirsty\n"},
    {"The man married the woman.", "man", {"marriage"}, "marriage\n"},
    {"The man married the man.", "man", {"homosexuality"}, "homosexuality\n"},
    {"The woman married the woman.", "woman", {"homosexuality"}, "homosexuality\n"},
    {"The man lived in the city.", "man", {"human residence"}, "human residence\n"},
    {"The bird lived in the forest.", "bird", {"animal habitat"}, "animal habitat\n"},
    {"He showed his resident identity.", "resident", {"citizenship"}, "citizenship\n"},
    {"The girl went to school.", "girl", {"people study"}, "people study\n"},
    {"The man has a dog.", "man", {"animal breeding"}, "animal breeding\n"},
    {"The woman has a big house.", "woman", {"property ownership"}, "property ownership\n"},
};

struct Outcome {
    std::string out;       // standard output
    std::string thematic;  // thematic.txt, "<missing>" when not written
    std::string theme;     // theme.txt
};

Outcome morvelw(const std::string& sentence) {
    e2e::TempDir dir;
    dir.write("in.txt", sentence + "\n");
    const e2e::ShellRun r = e2e::run_program(dir, "morvelw", "in.txt out.txt -SE- -N",
                                             "</dev/null >stdout.txt 2>/dev/null");
    EXPECT_EQ(r.status, 0) << r.command;
    EXPECT_EQ(dir.read("out.txt"), sentence + "\n") << "the sentence is written back as it came";
    return {dir.read("stdout.txt"), dir.read("thematic.txt"), dir.read("theme.txt")};
}

TEST(ThemesEndToEnd, EveryThemeFiresOnASentenceWrittenForIt) {
    for (const ThemeCase& c : kThemes) {
        SCOPED_TRACE(c.sentence);
        const Outcome r = morvelw(c.sentence);
        size_t at = 0;
        for (const char* theme : c.themes) {
            const std::string line = (c.word_first ? std::string(c.subject) + " " : std::string()) +
                                     "\n " + c.subject + " => theme: " + theme;
            const size_t found = r.out.find(line, at);
            EXPECT_NE(found, std::string::npos) << "no line \"" << line << "\" in order in:\n"
                                                << r.out;
            if (found != std::string::npos) at = found + line.size();
        }
        EXPECT_EQ(r.thematic, c.thematic);
    }
}

// The owner sentence: a person (or a personal pronoun) who has an animal or
// a building; "has", "have" and "had" are the verb of having ('Y').
TEST(ThemesEndToEnd, OwnerSentences) {
    const struct {
        const char* sentence;
        const char* line;  // null: no owner sentence
    } cases[] = {
        {"The man has two dogs.", "\nman is (are) dogs owner.\n"},
        {"The farmer has ten cows.", "\nfarmer is (are) cows owner.\n"},
        {"He has two dogs.", "\nHe is (are) dogs owner.\n"},
        {"The man has a dog.", "\nman is (are) dog owner.\n"},
        {"The woman has a big house.", "\nwoman is (are) house owner.\n"},
        {"She had an old horse.", "\nShe is (are) horse owner.\n"},
        {"I have a cat.", "\nI is (are) cat owner.\n"},
        {"The man has two ideas.", nullptr},
        {"The table has two legs.", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence);
        const Outcome r = morvelw(c.sentence);
        if (c.line != nullptr)
            EXPECT_NE(r.out.find(c.line), std::string::npos) << r.out;
        else
            EXPECT_EQ(r.out.find(" owner.\n"), std::string::npos) << r.out;
    }
}

// A sense that a rule chooses by the meaning letters of a neighbour is the
// word's meaning; the writer's word stays, in both programs, with and
// without the grammar passes.
TEST(ThemesEndToEnd, SensesChosenByTheLettersKeepTheWritersWords) {
    const char* const sentences[] = {
        "She raised three children.",  // "raise" a person or animal: "breed"
        "They raised the cattle.",
        "She hanged the man.",              // "hang" a person: "kill"
        "He hailed the driver.",            // "hail" a person: "greet"
        "He shadowed the man.",             // "shadow" a person: "follow"
        "The dog chased the cat.",          // "chase" an animal: "hunt"
        "The master bedroom is upstairs.",  // "master" before a room: "main"
        "The sole survivor spoke.",         // "sole" before a noun: "only"
    };
    e2e::TempDir dir;
    std::string text;
    for (const char* s : sentences) text += std::string(s) + "\n";
    dir.write("in.txt", text);
    for (const char* program : {"morvelw", "quiblexw"}) {
        for (const char* how : {"", "--pty --key 13", "--pty --key 1"}) {
            SCOPED_TRACE(std::string(program) + " " + how);
            const std::string cmd = e2e::bin("fidelity_check") + " --print " + how + " " +
                                    e2e::bin(program) + " '" + dir.path() + "/in.txt' >out.txt";
            EXPECT_EQ(e2e::shell_in(dir, cmd), 0) << cmd;
            EXPECT_EQ(dir.read("out.txt"), text);
        }
    }
}

// A clause that meets a theme rule but none of its conditions prints
// nothing; the file is made all the same.  A meaning label that appends goes
// to theme.txt.
TEST(ThemesEndToEnd, NoThemeWithoutItsMeaningsAndLabelAppendsGoToThemeTxt) {
    const Outcome table = morvelw("The table is without work.");
    EXPECT_EQ(table.out.find("=> theme:"), std::string::npos) << table.out;
    EXPECT_EQ(table.thematic, "");

    const Outcome rot = morvelw("The apples will rot.");
    EXPECT_NE(rot.out.find(" \\rot\\=> spoil\n"), std::string::npos) << rot.out;
    EXPECT_EQ(rot.theme, "negative\n");
}

}  // namespace
