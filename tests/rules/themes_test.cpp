// Table A codes 195 to 205: the theme table and the theme lines and
// thematic.txt appends of each condition set.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "rules/morvel/actions.h"
#include "rules/morvel/meaning_labels.h"
#include "tests/rules/action_case.h"

using namespace morvel;
namespace fs = std::filesystem;

namespace {

// Checks the shape of theme_rules: how many condition sets each code from 195 to 205 owns, that
// every condition text parses, and which rows append a text other than the theme they print.
TEST(ThemeTable, ConditionSetsPerCode) {
    // The per-code counts below add up to this total: 2+8+9+1+4+2+3+2+1+2+1 is 35.
    ASSERT_EQ(std::size(theme_rules), 35u);
    std::map<int, int> per_code;
    std::set<std::string> themes;
    int renamed = 0;
    for (const ThemeRule& r : theme_rules) {
        SCOPED_TRACE(r.theme);
        ++per_code[r.code];
        themes.insert(r.theme);
        // Each row's condition text is parsed into a Condition; a row that does not parse fails
        // here with the parser's own error text, and the trace names its theme.
        const Condition c(r.cond);
        EXPECT_TRUE(c.ok()) << c.error();
        // A row whose appended text differs from its theme counts as renamed; the two such rows
        // are then pinned by index below.
        if (std::string(r.theme) != r.appended) ++renamed;
    }
    // Codes 196 and 197 hold most of the rows, and codes 198, 203 and 205 have a single condition
    // set each.
    const std::map<int, int> expected = {{195, 2}, {196, 8}, {197, 9}, {198, 1}, {199, 4}, {200, 2},
                                         {201, 3}, {202, 2}, {203, 1}, {204, 2}, {205, 1}};
    EXPECT_EQ(per_code, expected);
    // Only 33 distinct themes across 35 rows, because the set keeps one copy of each name: two
    // rows repeat a theme that another row already names.
    EXPECT_EQ(themes.size(), 33u);
    EXPECT_EQ(renamed, 2);
    // Row 2 appends 'money'; the code 196 case in kCases prints the theme 'money deal' and expects
    // only 'money' in thematic.txt.
    EXPECT_STREQ(theme_rules[2].appended, "money");
    EXPECT_STREQ(theme_rules[10].appended, "belief");
    int word_first = 0;
    // word_first is a bool, so the sum counts the rows that set it; three code 196 cases below
    // print the word and a blank before their theme line.
    for (const ThemeRule& r : theme_rules) word_first += r.word_first;
    EXPECT_EQ(word_first, 3);
}

// Runs each test inside a fresh temporary directory, because the cases read thematic.txt back from
// the current directory and must not see another run's file.
class Themes : public ::testing::Test {
  protected:
    void SetUp() override {
        old_ = fs::current_path();
        // mkdtemp replaces the six X characters in place, so the array must be writable and holds
        // the created directory's name afterwards; a null result means no directory was made.
        char tmpl[] = "/tmp/fw_themes_XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        // From here on, every relative path, thematic.txt included, resolves inside the new
        // directory.
        fs::current_path(dir_);
    }
    // The old directory is restored before the removal so the process is never left inside a
    // deleted directory; the error_code overload keeps a failed removal from throwing.
    void TearDown() override {
        fs::current_path(old_);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // Reads the whole file as raw bytes, so the expected texts are compared newline for newline.
    static std::string slurp(const char* name) {
        std::ifstream in(name, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    fs::path old_, dir_;
};

// One condition-set case: the action for code runs on the match from s to e, and both its standard
// output and the whole of thematic.txt are compared exactly.
struct ThemeCase {
    const char* what;
    int code;
    const char* words;
    int s, e;
    const char* out;       // standard output
    const char* appended;  // thematic.txt afterwards
    // Field checks in the items of action_case.h, made on the queue after the action.
    const char* fields = "";
    // Left null, the class string is not compared at all.
    const char* array = nullptr;  // class string afterwards, when checked
};

// In these sentences w4:0x400 marks the words the cases treat as persons; a case with empty out
// and appended is one where no condition set holds, and ending tests keep case while whole-text
// tests ignore it.
const ThemeCase kCases[] = {
    {"unemployment", 195, "N:man{w4:0x400} X:is P:without N:Work", 1, 4,
     "\n man => theme: unemployment", "unemployment\n"},
    {"unemployment needs a person", 195, "N:dog X:is P:without N:work", 1, 4, "", ""},
    {"orphanage", 195, "N:child X:is P:without N:parents{w16:0x40000000}", 1, 4,
     "\n child => theme: orphanage", "orphanage\n"},
    {"the ending test keeps case", 195, "N:child X:is P:without N:PARENTS{w16:0x40000000}", 1, 4,
     "", ""},
    {"money deal appends money", 196, "N:man{w4:0x400} V:pays{w8:0x80000000} N:cash{w16:0x1}", 1, 3,
     "\n man => theme: money deal", "money\n"},
    {"conversation", 196, "N:man{w4:0x400} V:talks{w4:0x800} P:to N:woman{w4:0x400}", 1, 4,
     "\n man => theme: conversation", "conversation\n"},
    {"conversation refused by L w8.6", 196,
     "N:man{w4:0x400} V:talks{w4:0x800} P:to N:woman{w4:0x400,w8:0x40}", 1, 4, "", ""},
    {"gathering: word first", 196, "N:man{w4:0x400} V:gathers{w8:0x80} N:people{w20:0x400}", 1, 3,
     "man \n man => theme: gathering of people", "gathering of people\n"},
    {"harvest by the w4 field", 196, "N:farmer{w4:0x400} V:gathers{w8:0x80} N:corn{w4:0x10}", 1, 3,
     "farmer \n farmer => theme: harvest", "harvest\n"},
    {"collection", 196, "N:man{w4:0x400} V:gathers{w8:0x80} N:gems{w20:0x2000}", 1, 3,
     "man \n man => theme: collection of precious items", "collection of precious items\n"},
    {"visit relative and a doctor, in table order", 196,
     "N:man{w4:0x400} V:visits{w8:0x80000,w12:0x10} N:uncle{w4:0x400,w16:0x40000000,w8:0x800}", 1,
     3, "\n man => theme: visit relative\n man => theme: visit a doctor",
     "visit relative\nvisit a doctor\n"},
    {"visit acquaintance", 196,
     "N:man{w4:0x400} V:visits{w8:0x80000,w12:0x10} N:friend{w4:0x800400}", 1, 3,
     "\n man => theme: visit acquaintance", "visit acquaintance\n"},
    {"religious belief appends belief", 197, "N:man{w4:0x400} X:is N:monk{w4:0x400,w16:0x8000}", 1,
     3, "\n man => theme: religious belief", "belief\n"},
    {"closure by the text, case ignored", 197, "N:door{w12:0x80000000} X:is A:Closed", 1, 3,
     "\n door => theme: closure of building or entrance", "closure of building or entrance\n"},
    {"closure by the bits", 197, "N:gate{w12:0x40000} X:is A:sealed{w8:0x10000020}", 1, 3,
     "\n gate => theme: closure of building or entrance", "closure of building or entrance\n"},
    {"closure needs both bits", 197, "N:gate{w12:0x40000} X:is A:sealed{w8:0x20}", 1, 3, "", ""},
    {"opening", 197, "N:shop{w16:0x800} X:is A:open", 1, 3,
     "\n shop => theme: opening of building or entrance", "opening of building or entrance\n"},
    {"cleaning of a thing", 197, "N:floor X:is A:dirty", 1, 3, "\n floor => theme: cleaning",
     "cleaning\n"},
    {"cleaning of a person, once", 197, "N:boy{w4:0x400} X:is A:dirty", 1, 3,
     "\n boy => theme: cleaning", "cleaning\n"},
    {"cleaning of an animal by the w4 field", 197, "N:dog{w4:0x4} X:is A:dirty", 1, 3,
     "\n dog => theme: cleaning", "cleaning\n"},
    {"ironing", 197, "N:shirt{w20:0x40000000} X:is A:creased", 1, 3, "\n shirt => theme: ironing",
     "ironing\n"},
    {"repair of cloth", 197, "N:coat{w20:0x20} X:is A:torn{w8:0x100}", 1, 3,
     "\n coat => theme: repair of cloth or clothes", "repair of cloth or clothes\n"},
    {"no repair for a person", 197, "N:tailor{w4:0x400,w20:0x20} X:is A:torn{w8:0x100}", 1, 3, "",
     ""},
    {"diet", 197, "N:girl{w4:0x400} X:is A:skinny", 1, 3, "\n girl => theme: diet", "diet\n"},
    {"human poverty", 197, "N:man{w4:0x400} X:is A:poor{w20:0x1}", 1, 3,
     "\n man => theme: human poverty", "human poverty\n"},
    {"bodily injury reads F2", 198, "N:hand{w12:0x100} P:of N:man{w4:0x400} X:is V:hurt{w8:0x100}",
     1, 5, "\n hand => theme: bodily injury", "bodily injury\n"},
    {"bodily injury: F2 not a person", 198, "N:hand{w12:0x100} P:of N:dog X:is V:hurt{w8:0x100}", 1,
     5, "", ""},
    {"murder and killing", 199, "N:man{w4:0x400} V:kills{w12:0x1000} N:woman{w4:0x400}", 1, 3,
     "\n man => theme: murder\n man => theme: killing", "murder\nkilling\n"},
    {"slaughter, hunting and killing", 199,
     "N:man{w4:0x400} V:kills{w12:0x1000} N:deer{w20:0x80,w8:0x800}", 1, 3,
     "\n man => theme: animal slaughter\n man => theme: hunting\n man => theme: killing",
     "animal slaughter\nhunting\nkilling\n"},
    {"can becomes a full verb, class string kept", 199, "N:man v:Can T:a N:house", 1, 4, "", "",
     "2.cat=V 2.w12=0x80000000", "*NvTN*"},
    {"another verb stays", 199, "N:man v:may T:a N:house", 1, 4, "", "", "2.cat=v 2.w12=0",
     "*NvTN*"},
    {"drinking alcohol", 200, "N:man{w4:0x400} V:drinks{w20:0x4000} N:wine{w20:0x4000,w8:0x4000}",
     1, 3, "\n man => theme: drinking alcohol", "drinking alcohol\n"},
    {"thirsty animal", 200, "N:cow{w12:0x20} V:drinks{w20:0x4000} N:water{w20:0x4000}", 1, 3,
     "\n cow => theme: thirsty", "thirsty\n"},
    {"marriage", 201, "N:John{w4:0x401} V:married N:Mary{w4:0x402}", 1, 3,
     "\n John => theme: marriage", "marriage\n"},
    {"two men", 201, "N:John{w4:0x401} V:marries N:Tom{w4:0x401}", 1, 3,
     "\n John => theme: homosexuality", "homosexuality\n"},
    {"two women", 201, "N:Ann{w4:0x402} V:MARRIED N:Mary{w4:0x402}", 1, 3,
     "\n Ann => theme: homosexuality", "homosexuality\n"},
    {"another verb", 201, "N:John{w4:0x401} V:meets N:Mary{w4:0x402}", 1, 3, "", ""},
    {"human residence", 202, "N:man{w4:0x400} V:lives{w4:0x800000} P:in N:flat{w20:0x20000000}", 1,
     4, "\n man => theme: human residence", "human residence\n"},
    {"animal habitat", 202, "N:fox{w12:0x20} V:lives{w4:0x800000} P:in N:forest{w16:0x100}", 1, 4,
     "\n fox => theme: animal habitat", "animal habitat\n"},
    {"citizenship by the text", 203, "N:man{w8:0x40} N:Pass", 1, 2, "\n man => theme: citizenship",
     "citizenship\n"},
    {"citizenship by the ending", 203, "N:man{w8:0x40} N:passport", 1, 2,
     "\n man => theme: citizenship", "citizenship\n"},
    {"citizenship ending keeps case", 203, "N:man{w8:0x40} N:PASSPORT", 1, 2, "", ""},
    {"breeding and ownership", 204, "N:man{w4:0x400} Y:has N:cows{w12:0x20,w16:0x800}", 1, 3,
     "\n man => theme: animal breeding\n man => theme: property ownership",
     "animal breeding\nproperty ownership\n"},
    {"people study", 205, "N:man{w4:0x400} V:wants P:to V:study{w8:0x20000000}", 1, 4,
     "\n man => theme: people study", "people study\n"},
    {"a theme of another code is not tested", 205, "N:man{w4:0x400} V:wants P:to N:job", 1, 4, "",
     ""},
    {"a word with % is data", 204, "N:100%s{w4:0x400} Y:has N:cows{w12:0x20}", 1, 3,
     "\n 100%s => theme: animal breeding", "animal breeding\n"},
};

TEST_F(Themes, ConditionSetsPrintAndAppend) {
    for (const ThemeCase& c : kCases) {
        SCOPED_TRACE(std::to_string(c.code) + ": " + c.what);
        // The file is removed before each case so that appended holds only what this one action
        // wrote.
        fs::remove("thematic.txt");
        // Table A actions are found in the word_classes table by their code; a code without an
        // action stops this case.
        const CodedAction action =
            FindCodedAction(morvel_rule_set().word_classes, static_cast<uint8_t>(c.code));
        ASSERT_NE(action, nullptr);
        fwtest::Sentence s(c.words);
        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        testing::internal::CaptureStdout();
        // The match passes only its bounds, with no rule.
        const WalkStep step = action(
            rig.parser, RuleMatch{static_cast<int16_t>(c.s), static_cast<int16_t>(c.e), nullptr});
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.out);
        // The file must exist even for cases that append nothing, so the action creates
        // thematic.txt on every call, whether a condition set holds or not.
        EXPECT_TRUE(fs::exists("thematic.txt"));
        EXPECT_EQ(slurp("thematic.txt"), c.appended);
        // Every theme action resumes the walk with no step back.
        EXPECT_EQ(step.kind, WalkStep::kResume);
        EXPECT_EQ(step.back, 0);
        actiontest::check_fields(s, c.fields);
        // Only the two code 199 cases about can and may set array: the word's class field changes
        // while the class string stays '*NvTN*'.
        if (c.array != nullptr) {
            EXPECT_EQ(rig.classes(), c.array);
        }
    }
}

// The file is written by appending: a line already there stays, and each of the two runs adds its
// own theme line after it.
TEST_F(Themes, LinesAccumulateInTheFile) {
    // The unnamed stream writes and closes at the end of this statement, before the action opens
    // the file.
    std::ofstream("thematic.txt") << "earlier\n";
    fwtest::Sentence s("N:girl{w4:0x400} X:is A:skinny");
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    testing::internal::CaptureStdout();
    // Calls the code 197 action directly instead of looking it up in the table; both calls use the
    // same match.
    table_a_197(rig.parser, RuleMatch{1, 3, nullptr});
    table_a_197(rig.parser, RuleMatch{1, 3, nullptr});
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(slurp("thematic.txt"), "earlier\ndiet\ndiet\n");
}

// A directory named thematic.txt cannot be opened as a file; the action must still print its theme
// line, and TearDown removes the directory with the rest.
TEST_F(Themes, AFileThatCannotBeOpenedKeepsTheLines) {
    fs::create_directory("thematic.txt");
    fwtest::Sentence s("N:girl{w4:0x400} X:is A:skinny");
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    testing::internal::CaptureStdout();
    table_a_197(rig.parser, RuleMatch{1, 3, nullptr});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\n girl => theme: diet");
}

}  // namespace
