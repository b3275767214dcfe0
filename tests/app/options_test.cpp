// Options, positional names, option files and the lists they fill.
#include "app/options.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/engine.h"
#include "tests/app/app_fixture.h"

namespace {

using apptest::field_value;
using apptest::TempDir;

// The defaults of a fresh program object, with its dictionary lists.
std::unique_ptr<CEngine> fresh_engine() {
    auto e = std::make_unique<CEngine>(0, nullptr);
    e->ClearSettings();
    e->settings_block.set_program_kind(2);
    e->SetDefaultSettings();
    e->SetDirectories(nullptr);
    e->SetLibDir("/lib/dics");
    e->CreateDicSystem(1);
    return e;
}

// A settings field by name, or one of the program object's own values.
std::string value_of(CEngine& e, const std::string& name) {
    auto list_entry = [&](const std::string& prefix) {
        return std::stoi(name.substr(prefix.size()));
    };
    if (name == "help_requested") return std::to_string(e.help_requested);
    if (name == "input_from_file") return std::to_string(e.input_from_file);
    if (name == "output_to_file") return std::to_string(e.output_to_file);
    if (name == "dictionaries_given") return std::to_string(e.dictionaries_given);
    if (name == "dictionary_count") return std::to_string(e.dictionary_count);
    if (name == "subject_count") return std::to_string(e.subject_count);
    if (name.rfind("subj", 0) == 0)
        return e.settings_block.subject_list(0) + list_entry("subj") * EngineSettings::kSubjectSlot;
    if (name.rfind("list", 0) == 0) {
        const char* n = e.dic_list_current[list_entry("list")].name;
        return n ? n : "<none>";
    }
    if (name.rfind("prio", 0) == 0)
        return std::to_string(e.dic_list_current[list_entry("prio")].priority);
    return field_value(e.settings_block, name);
}

struct OptionCase {
    std::string line;
    short result;
    std::vector<std::pair<const char*, std::string>> fields;
};

void run_cases(const std::vector<OptionCase>& cases) {
    for (const OptionCase& c : cases) {
        auto e = fresh_engine();
        std::string line = c.line;
        EXPECT_EQ(e->ProcessOptionLine(line.data()), c.result) << c.line;
        for (const auto& [name, value] : c.fields)
            EXPECT_EQ(value_of(*e, name), value) << c.line << " : " << name;
        e->DestroyDicSystem();
    }
}

TEST(Options, NamesAndFiles) {
    run_cases({
        {"-I in.txt",
         0,
         {{"input_name", "in.txt"}, {"input_from_file", "1"}, {"dictionaries_given", "0"}}},
        {"-i in.txt", 0, {{"input_name", "in.txt"}}},
        {"-I", 4, {{"input_from_file", "0"}}},
        {"-Ix", 4, {{"input_from_file", "0"}, {"input_name", "*.*"}}},
        {"-I x", 0, {{"input_name", "x"}}},
        {"-I #stop.lst", 0, {{"stop_words_name", "stop.lst"}, {"input_from_file", "0"}}},
        {"-I +pref.pre", 0, {{"prefix_list_name", "pref.pre"}, {"input_from_file", "0"}}},
        {"-O out.txt", 0, {{"output_name", "out.txt"}, {"output_to_file", "1"}}},
        {"-O", 4, {{"output_to_file", "0"}}},
        {"-Ox", 4, {{"output_to_file", "0"}, {"output_name", "*.*"}}},  // no name after the letter
        {"-O+", 0, {{"project_save_mode", "1"}, {"output_to_file", "0"}}},
        {"-O-", 0, {{"project_save_mode", "0"}}},
        {"-D /usr/share/dics", 0, {{"lib_dir", "/usr/share/dics/"}}},
        {"-D", 4, {{"lib_dir", "/lib/dics/"}}},
        {"-J /x/y.dic", 0, {{"dictionary_path", "/x/y.dic"}}},
        {"-J", 4, {}},
        // The blanks between -D or -J and its name are none of it.
        {"-D- /usr/share/dics", 0, {{"lib_dir", "/usr/share/dics/"}}},
        {"-J- /x/y.dic", 0, {{"dictionary_path", "/x/y.dic"}}},
        // Positional names: input, then output; an absolute path is a name.
        {"in.txt out.txt",
         0,
         {{"input_name", "in.txt"}, {"output_name", "out.txt"}, {"output_to_file", "1"}}},
        {"/home/user/in.txt", 0, {{"input_name", "/home/user/in.txt"}, {"input_from_file", "1"}}},
        {"/a/in.txt /b/out.txt -X",
         0,
         {{"input_name", "/a/in.txt"}, {"output_name", "/b/out.txt"}, {"transliterate", "1"}}},
        // Words starting with '@', '#' and '+' never take a file slot.
        {"#stop.lst +pref.pre",
         0,
         {{"stop_words_name", "stop.lst"},
          {"prefix_list_name", "pref.pre"},
          {"input_from_file", "0"},
          {"output_to_file", "0"}}},
        {"#stop.lst in.txt +pref.pre out.txt",
         0,
         {{"stop_words_name", "stop.lst"},
          {"prefix_list_name", "pref.pre"},
          {"input_name", "in.txt"},
          {"output_name", "out.txt"}}},
        // A third name is refused: one of the words was meant otherwise.
        {"my story.txt result.txt", 2, {{"input_name", "my"}, {"output_name", "story.txt"}}},
        {"+pref.pre", 0, {{"prefix_list_name", "pref.pre"}, {"input_from_file", "0"}}},
        {"-I in.txt out.txt", 0, {{"input_name", "in.txt out.txt"}}},
        {"-I in.txt more.txt", 0, {{"input_name", "in.txt more.txt"}, {"output_to_file", "0"}}},
        // A lone '-': the console as input, then as output; a third is bad.
        {"- -X", 0, {{"input_name", "-"}, {"input_from_file", "1"}, {"output_to_file", "0"}}},
        {"- - -X", 0, {{"input_name", "-"}, {"output_name", "-"}, {"output_to_file", "1"}}},
        {"- - - -X", 2, {{"transliterate", "0"}}},
        {"-X -", 0, {{"input_from_file", "0"}, {"transliterate", "1"}}},
        // A name after a lone '-' is the file it names, and a name after a
        // letter the programs do not know is a name.
        {"- name.txt", 0, {{"input_name", "-"}, {"output_name", "name.txt"}}},
        {"in.txt - name.txt", 2, {{"output_name", "-"}}},
        {"-K name.txt", 0, {{"input_name", "name.txt"}, {"output_to_file", "0"}}},
        {"in.txt -Kx out.txt", 0, {{"input_name", "in.txt"}, {"output_name", "out.txt"}}},
    });
}

TEST(Options, NumbersAndRanges) {
    run_cases({
        {"-R 72", 0, {{"out_right", "72"}}},
        {"-R 20", 2, {{"out_right", "72"}}},
        {"-R 25", 0, {{"out_right", "25"}}},
        {"-R 3072", 0, {{"out_right", "3072"}}},
        {"-R 3073", 2, {}},
        {"-R 65608", 2, {{"out_right", "72"}}},  // no 16-bit wrap into the range
        {"-R72", 2, {}},                         // the value starts one place on: "2"
        {"-R $40", 0, {{"out_right", "64"}}},
        // A number is one word that holds a digit (a hexadecimal one after
        // '$'); other characters after it are said and the number counts.
        {"-LB $a", 0, {{"start_line", "9"}}},
        {"-LB 12x", 0, {{"start_line", "11"}}},
        {"-P $", 2, {{"input_start", "-1"}}},
        {"-P $zz", 2, {{"input_start", "-1"}}},
        {"-RI", 2, {{"in_right", "3072"}}},
        {"-RI 0", 0, {{"in_right", "0"}}},
        {"-RI 3073", 2, {{"in_right", "3072"}}},
        {"-LI 10", 0, {{"in_left", "10"}}},
        {"-LO 3072", 0, {{"out_left", "3072"}}},
        {"-LO 3073", 2, {}},
        {"-LE 7", 0, {{"end_line", "6"}}},
        {"-LB 3", 0, {{"start_line", "2"}}},
        {"-LH 5", 0, {{"max_lines", "5"}}},
        {"-LH 25", 0, {{"max_lines", "25"}}},
        {"-LH 4", 2, {{"max_lines", "20"}}},
        {"-LH 26", 2, {{"max_lines", "20"}}},
        {"-LS 80", 2, {{"line_length", "3073"}}},
        {"-LS 81", 0, {{"line_length", "82"}}},
        {"-LS 3072", 0, {{"line_length", "3073"}}},
        {"-LS 3073", 2, {}},
        {"-LX 5", 2, {}},
        {"-CE 10", 0, {{"end_column", "9"}}},
        {"-CB 4", 0, {{"start_column", "3"}}},
        {"-C", 0, {}},
        {"-P 50", 0, {{"input_start", "50"}}},
        {"-PE 100", 0, {{"input_end", "100"}}},
        {"-ES", 0, {{"separator_width", "6"}, {"separator", "      "}}},
        {"-ES+", 0, {{"separator_width", "6"}}},
        {"-ES-", 0, {{"separator_width", "0"}, {"separator", ""}}},
        {"-ES 10", 0, {{"separator_width", "10"}, {"separator", "          "}}},
        {"-ES 3", 0, {{"separator_width", "3"}}},
        {"-ES 16", 2, {{"separator_width", "0"}}},
        {"-ES 2", 2, {{"separator_width", "0"}}},
        {"-EW", 0, {{"opt_EW", "5"}}},
        {"-EW-", 0, {{"opt_EW", "0"}}},
        {"-EW 12", 0, {{"opt_EW", "12"}}},
        {"-EW 40000", 2, {{"opt_EW", "0"}}},  // beyond a short
        {"-EW -1", 0, {{"opt_EW", "5"}}},     // "-1" is an option of its own
        {"-$ .20", 0, {{"price_text", ".20"}, {"price_per_word", "0.2"}}},
        {"-$ 1.5 EUR", 0, {{"price_text", "1.5 EUR"}, {"price_per_word", "1.5"}}},
        {"-$", 3, {{"price_text", ".10"}}},
        {"-$ ", 3, {}},
        {"-$ " + std::string(80, '9'), 2, {{"price_text", ".10"}}},
    });
}

TEST(Options, SwitchesByLetter) {
    run_cases({
        {"-T", 0, {{"mode_letter", "84"}}},
        {"-TUx", 0, {{"capitals_letter", "88"}, {"mode_letter", "0"}}},
        {"-TU-", 0, {{"capitals_letter", "0"}}},
        // After a blank, the letter is a word of one character.
        {"-TU x", 0, {{"capitals_letter", "88"}}},
        {"-TU x out.txt", 2, {{"capitals_letter", "0"}}},
        {"-TU out.txt", 2, {{"capitals_letter", "0"}}},
        {"-AM-", 0, {{"semantic_labels", "0"}}},
        {"-AR-", 0, {{"opt_AR", "0"}}},
        {"-N", 0, {{"output_open_mode", "N"}}},
        {"-N -A", 0, {{"output_open_mode", "A"}}},
        {"-LA", 0, {{"opt_LA", "1"}}},
        {"-LA-", 0, {{"opt_LA", "0"}}},
        {"-L", 0, {{"opt_L", "1"}}},
        {"-L+", 0, {{"opt_L", "1"}}},
        {"-L+ -L-", 0, {{"opt_L", "0"}}},
        {"-L EN", 0, {{"direction", "ENEN"}}},
        {"-L RU", 0, {{"direction", "RUEN"}}},
        {"-L en", 2, {{"direction", "DEEN"}}},
        {"-L E", 2, {{"direction", "DEEN"}}},  // one letter would cut the direction short
        {"-L EN out.txt", 2, {{"direction", "DEEN"}}},
        {"-P", 0, {{"opt_P", "1"}}},
        {"-P+ -P-", 0, {{"opt_P", "0"}}},
        {"-Q", 0, {{"opt_Q", "1"}}},
        {"-Q -Q-", 0, {{"opt_Q", "0"}}},
        {"-Q?", 0, {{"opt_Qq", "1"}, {"opt_Q", "0"}}},
        {"-# all", 0, {{"class_filter", ""}, {"class_filter_on", "1"}}},
        {"-# ALL", 0, {{"class_filter", ""}}},
        {"-# NVA", 0, {{"class_filter", "NVA"}}},
        // Alone, -#- and -#+ switch the filter and keep its letters.
        {"-#-", 0, {{"class_filter_on", "0"}, {"class_filter", "VN"}}},
        {"-#- -#+", 0, {{"class_filter_on", "1"}, {"class_filter", "VN"}}},
        {"-#-NV", 0, {{"class_filter_on", "0"}, {"class_filter", "NV"}}},
        {"-#", 2, {{"class_filter_on", "1"}, {"class_filter", "VN"}}},
        {"-# " + std::string(65, 'N'), 2, {{"class_filter", "VN"}}},
        {"-# " + std::string(64, 'N'), 0, {{"class_filter", std::string(64, 'N')}}},
        {"-U", 0, {{"save_new_words", "1"}}},
        {"-U -U-", 0, {{"save_new_words", "0"}}},
        {"-UW", 0, {{"opt_UW", "1"}, {"save_new_words", "0"}}},
        {"-SI", 0, {{"opt_SI", "1"}}},
        {"-SO", 0, {{"echo_output", "1"}}},
        {"-SE-", 0, {{"show_header", "0"}}},
        {"-SM", 0, {{"opt_SM", "1"}}},
        {"-ST", 0, {{"opt_ST", "1"}}},
        {"-SX", 0, {{"opt_ST", "1"}}},
        {"-WI", 0, {{"write_source", "1"}}},
        {"-WW", 0, {{"echo_output", "1"}}},
        {"-WM", 0, {{"opt_WM", "1"}}},
        {"-WO -WO-", 0, {{"opt_WO", "0"}}},
        {"-WX", 0, {{"opt_WO", "1"}}},
        {"-EE", 0, {{"opt_E", "1"}, {"opt_EE", "1"}}},
        {"-EE -EE-", 0, {{"opt_E", "1"}, {"opt_EE", "0"}}},
        {"-E", 0, {{"opt_E", "1"}}},
        {"-E -E-", 0, {{"opt_E", "0"}}},
        {"-MM", 0, {{"opt_MM", "1"}}},
        {"-MA", 0, {{"all_alternatives", "1"}}},
        {"-M-", 0, {{"opt_M", "0"}}},
        {"-M- -M", 0, {{"opt_M", "1"}}},
        {"-MR", 0, {{"messages_russian", "1"}}},
        {"-mr", 0, {{"messages_russian", "1"}}},
        {"-MR -ME", 0, {{"messages_russian", "0"}}},
        {"-X", 0, {{"transliterate", "1"}}},
        {"-X -X-", 0, {{"transliterate", "0"}}},
        {"-B-", 0, {{"beep", "0"}}},
        {"-B- -BI", 0, {{"beep", "0"}}},
        {"-B- -B", 0, {{"beep", "1"}}},
        {"-BW", 0, {{"opt_BW", "1"}}},
        {"-F", 0, {{"word_per_line", "1"}}},
        {"-F -F-", 0, {{"word_per_line", "0"}}},
        {"-FL", 0, {{"opt_FL", "1"}}},
        {"-FI KOI8", 0, {{"input_code_mode", "3"}}},
        {"-fi ansi", 0, {{"input_code_mode", "1"}}},
        {"-FI ebcdic", 0, {{"input_code_mode", "0"}}},
        {"-FO html", 0, {{"output_code_mode", "6"}}},
        {"-FO qwerty", 0, {{"output_code_mode", "5"}}},
        {"-FI koi8 out.txt", 2, {{"input_code_mode", "0"}}},
        {"-FO ansi out.txt", 2, {{"output_code_mode", "0"}}},
        {"-G-", 0, {{"no_parse", "1"}}},
        {"-G- -G", 0, {{"no_parse", "0"}}},
        {"-@", 0, {{"opt_at", "1"}}},
        {"-@ -@-", 0, {{"opt_at", "0"}}},
        {"-\\N", 0, {{"line_is_sentence", "1"}}},
        {"-\\N -\\", 0, {{"line_is_sentence", "0"}}},
        {"-\\T", 0, {{"tab_ends_sentence", "1"}}},
        {"-{[", 0, {{"alt_open", "["}}},
        {"-{<<", 0, {{"alt_open", "<<"}}},
        {"-}]]", 0, {{"alt_close", "]]"}}},
        {"-<[[", 0, {{"no_translate_open", "[["}}},
        {"->]]", 0, {{"no_translate_close", "]]"}}},
        {"-{", 0, {{"alt_open", "{"}}},
        {"-HR", 0, {{"help_russian", "1"}, {"help_requested", "0"}}},
        {"-HR -HE", 0, {{"help_russian", "0"}}},
        {"-H", 0, {{"help_requested", "1"}}},
        {"-?", 0, {{"help_requested", "1"}}},
        {"-K -V -Y -Z -% -!", 0, {}},
        {"-K", 0, {{"input_from_file", "0"}}},
    });
}

TEST(Options, FirstBadTokenEndsTheLine) {
    run_cases({
        {"-R 20 -X", 2, {{"transliterate", "0"}}},
        {"-X -LH 99 -MR", 2, {{"transliterate", "1"}, {"messages_russian", "0"}}},
        {"-I -X", 4, {{"transliterate", "0"}}},
        {"-X  -R   30  ", 0, {{"transliterate", "1"}, {"out_right", "30"}}},
        {"", 0, {}},
        {"-X\r\n", 0, {{"transliterate", "1"}}},
    });
}

// The option-line tokenizer walks a line by its own position: a first call
// with the text, then calls with null.
TEST(Options, NextOptionTokenCutsALineAtTheStartersAfterWhiteSpace) {
    struct Case {
        const char* line;
        const char* starters;
        std::vector<std::string> tokens;
    };
    const Case cases[] = {
        {"-R 72 -X", "-", {"-R 72", "-X"}},
        // A starter inside a word or a value starts no token.
        {"-O my-file.txt -N", "-", {"-O my-file.txt", "-N"}},
        {"  -X\t-B-  ", "-", {"-X", "-B-"}},
        // Text before the first option is a token of names.
        {"in.txt out.txt -N", "-", {"in.txt out.txt", "-N"}},
        {"-X /tmp/a -N", "-/", {"-X", "/tmp/a", "-N"}},
        // A remainder of one character is no token.
        {"-X -", "-", {"-X"}},
        {"x", "-", {}},
        {"", "-", {}},
    };
    for (const Case& c : cases) {
        auto e = fresh_engine();
        std::vector<std::string> got;
        char token[300];
        for (const char* at = e->NextOptionToken(c.line, c.starters, token, sizeof token);
             at != nullptr; at = e->NextOptionToken(nullptr, c.starters, token, sizeof token)) {
            EXPECT_EQ(std::string(at, std::strlen(token)), token) << c.line;
            got.emplace_back(token);
        }
        EXPECT_EQ(got, c.tokens) << c.line;
        // The walk is over: null goes on with nothing.
        EXPECT_EQ(e->NextOptionToken(nullptr, c.starters, token, sizeof token), nullptr);
        e->DestroyDicSystem();
    }
    // A token longer than the buffer is cut to fit.
    auto e = fresh_engine();
    char small[4];
    ASSERT_NE(e->NextOptionToken("-LH 20 -X", "-", small, sizeof small), nullptr);
    EXPECT_STREQ(small, "-LH");
    ASSERT_NE(e->NextOptionToken(nullptr, "-", small, sizeof small), nullptr);
    EXPECT_STREQ(small, "-X");
    e->DestroyDicSystem();
}

TEST(Options, ValuesTooLongForTheirFieldsAreRefused) {
    const std::string long_name(260, 'a');
    run_cases({
        {("-O " + long_name), 2, {{"output_name", "*.*"}, {"output_to_file", "0"}}},
        {("-I " + long_name), 2, {{"input_from_file", "0"}}},
        {("-J " + long_name), 2, {{"dictionary_path", ""}}},
        {("-D " + std::string(259, 'd')), 2, {{"lib_dir", "/lib/dics/"}}},
        {(long_name), 2, {{"input_from_file", "0"}}},
        {("-X " + std::string(300, 'x')), 2, {{"transliterate", "0"}}},
        {("-O " + std::string(259, 'o')), 0, {{"output_name", std::string(259, 'o')}}},
    });
}

TEST(Options, DictionaryListsAndSubjectLists) {
    run_cases({
        {"-CDEEN a.dic:1;b.dic:2",
         0,
         {{"list0", "a.dic"},
          {"prio0", "1"},
          {"list1", "b.dic"},
          {"prio1", "2"},
          {"list2", "<none>"},
          {"dictionaries_given", "1"},
          {"dictionary_count", "2"}}},
        {"-cdeen x.dic", 0, {{"list0", "x.dic"}, {"prio0", "0"}}},
        {"-CDEEN /abs/a.dic:0,b.dig:1)c.dic",
         0,
         {{"list0", "/abs/a.dic"}, {"list1", "b.dig"}, {"list2", "c.dic"}}},
        {"-C3    c.dic:4",
         0,
         {{"list3", "c.dic"}, {"prio3", "4"}, {"list0", "<none>"}, {"dictionary_count", "0"}}},
        // Eleven names: the first ten stay and are the list in use.
        {"-CDEEN a0.d;a1.d;a2.d;a3.d;a4.d;a5.d;a6.d;a7.d;a8.d;a9.d;a10.d",
         0,
         {{"list0", "a0.d"}, {"list9", "a9.d"}, {"list10", "<none>"}, {"dictionaries_given", "1"}}},
        // The list starts at the fifth character after the C: after a blank
        // and a direction that is the direction's last letter.
        {"-C DEEN a.dic:2",
         0,
         {{"list0", "N"}, {"list1", "a.dic"}, {"prio1", "2"}, {"dictionary_count", "2"}}},
        // A token that ends before the list's place gives an empty list,
        // which is the list in use all the same.
        {"-C a.d", 0, {{"list0", "<none>"}, {"dictionaries_given", "1"}}},
        // Without a dot it is no list: -CE is the end column, and "EN 5" is
        // no number.  With a blank after it, it is the end column, a dot or
        // not: a direction is four letters.
        {"-CEEN 5", 2, {{"list0", "<none>"}, {"end_column", "0"}}},
        {"-CE 5 out.txt", 2, {{"list0", "<none>"}, {"end_column", "0"}}},
        {"-SL+ law,medicine;sport",
         0,
         {{"use_subjects", "1"},
          {"subj0", "law"},
          {"subj1", "medicine"},
          {"subj2", "sport"},
          {"subject_count", "3"}}},
        {"-SL+ engineering", 0, {{"subj0", "engineer"}}},
        {"-SL- x", 0, {{"use_subjects", "0"}, {"subj0", "x"}}},
        {"-SL+ a -SL-", 0, {{"use_subjects", "0"}, {"subj0", ""}}},
        {"-SL+ a1,a2,a3,a4,a5,a6,a7,a8,a9,b1,b2,b3,b4,b5,b6,b7,b8",
         0,
         {{"subj14", "b6"}, {"subj15", ""}, {"subject_count", "15"}}},
    });
}

TEST(Options, FormatDictionaryOptionWritesTheListBack) {
    auto e = fresh_engine();
    std::string line = "-Cdeen a.dic:1;b.dic:2";
    ASSERT_EQ(e->ProcessOptionLine(line.data()), 0);
    char out[256] = "";
    e->FormatDictionaryOption(out, sizeof out);
    EXPECT_STREQ(out, "\n-CDEEN a.dic:1;b.dic:2");
    char tiny[8] = "";
    e->FormatDictionaryOption(tiny, sizeof tiny);
    EXPECT_EQ(std::string(tiny), std::string("\n-CDEEN"));
    e->DestroyDicSystem();
}

TEST(Options, OptionFilesApplyEachLine) {
    TempDir dir;
    const std::string first = dir.file("first.opt");
    const std::string other = dir.file("other.opt");
    dir.write("first.opt", "* a comment line\n-X\n-I @" + other + "\n-R 40\r\n");
    dir.write("other.opt", "-MR\n-LH 9\n-SE-");  // last line without line end
    auto e = fresh_engine();
    std::string line = "@" + first + " -G-";
    EXPECT_EQ(e->ProcessOptionLine(line.data()), 0);
    EXPECT_EQ(e->GetTransliterate(), 1);
    EXPECT_EQ(e->GetOutRight(), 40);
    EXPECT_EQ(e->GetMessagesRussian(), 1);
    EXPECT_EQ(e->GetMaxLines(), 9);
    EXPECT_EQ(e->GetShowHeader(), 0);  // the last line counts too
    EXPECT_EQ(e->GetNoParse(), 1);
    EXPECT_EQ(e->input_from_file, 0);
    e->DestroyDicSystem();
}

// An option file's mistakes are those of the command line: the first bad
// option, or a name too many, ends the reading with its code and is named;
// the lines after it are not applied.  A file that cannot be read is said
// with the system's reason.
TEST(Options, OptionFileMistakesEndTheCommandLine) {
    TempDir dir;
    dir.write("in.txt", "");
    const struct {
        std::string file;  // the option file's lines
        short result;
        std::string named;  // the bad option named
        std::string says;   // on the error stream
    } cases[] = {
        {"-X\n-R 20\n-G-\n", 2, "-R 20", ""},
        {"-X\n-I\n-G-\n", 4, "-I", ""},
        {"-X\none.txt two.txt three.txt\n-G-\n", 2, "three.txt", ""},
        {"-X\none.txt\ntwo.txt\nthree.txt\n-G-\n", 2, "three.txt", ""},
        // A file that names itself would be read without end.
        {"-X\n@" + dir.file("bad.opt") + "\n-G-\n", 2, "@" + dir.file("bad.opt"),
         "Option file " + dir.file("bad.opt") + " is read already: it names itself\n"},
        {"-X\n@" + dir.file("missing.opt") + "\n-G-\n", 2, "@" + dir.file("missing.opt"),
         "Error 2 opening file " + dir.file("missing.opt") + ": No such file or directory\n"},
        {"-X\n@" + dir.path() + "\n-G-\n", 2, "@" + dir.path(),
         "Error 21 opening file " + dir.path() + ": Is a directory\n"},
        {"-X\n@/dev/zero\n-G-\n", 2, "@/dev/zero", "Error 22 opening file /dev/zero"},
        {"-X\n-SL+ " + std::string(300, 'a') + "\n-G-\n", 2,
         "(a line of an option file is longer than 267 characters)", ""},
        // A line without its end, as long as a file of zeros: read no
        // further than the limit.
        {"-X\n" + std::string(100000, 'x'), 2,
         "(a line of an option file is longer than 267 characters)", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.substr(0, 60));
        dir.write("bad.opt", c.file);
        auto e = fresh_engine();
        std::string line = "@" + dir.file("bad.opt");
        testing::internal::CaptureStderr();
        EXPECT_EQ(e->ProcessOptionLine(line.data()), c.result);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::string(e->bad_option), c.named);
        EXPECT_EQ(e->GetTransliterate(), 1);
        EXPECT_EQ(e->GetNoParse(), 0);  // the lines after the mistake are not applied
        if (c.says.empty()) {
            EXPECT_EQ(err, "");
        } else {
            EXPECT_EQ(err.substr(0, c.says.size()), c.says);
        }
        e->DestroyDicSystem();
    }
}

// A line of an option file holds at most 267 characters; a longer one is a
// bad option, never cut into a first part and a rest that would be read as
// options of their own.
TEST(Options, OptionFileLinesLongerThanTheirLimitAreRefusedWhole) {
    std::string names;
    while (names.size() < 262) names += "ab,";
    const std::string at_limit = "-SL+ " + names.substr(0, 262);  // 267 characters
    const std::string too_long = "-SL+ " + names.substr(0, 263);  // 268 characters
    ASSERT_EQ(at_limit.size(), 267u);
    ASSERT_EQ(too_long.size(), 268u);
    struct Case {
        std::string file;
        short result;
        std::string first_subject;
        int separator_width;
        int transliterate;
    };
    const Case cases[] = {
        {at_limit + "\n-X\n", 0, "ab", 0, 1},
        {at_limit + "\r\n-X\r\n", 0, "ab", 0, 1},
        {too_long + "\n-X\n", 2, "", 0, 0},
        // Cut after 267 characters, the rest would be the option -ES 9.
        {at_limit + "-ES 9\n-X\n", 2, "", 0, 0},
        {"-ES 9\n-X\n", 0, "", 9, 1},
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.write("long.opt", c.file);
        auto e = fresh_engine();
        std::string line = "@" + dir.file("long.opt");
        EXPECT_EQ(e->ProcessOptionLine(line.data()), c.result) << c.file.size();
        EXPECT_EQ(value_of(*e, "subj0"), c.first_subject) << c.file.size();
        EXPECT_EQ(e->GetSeparatorWidth(), c.separator_width) << c.file.size();
        EXPECT_EQ(e->GetTransliterate(), c.transliterate) << c.file.size();
        e->DestroyDicSystem();
    }
}

// An option that reads no value (a switch) takes no argument after it: the
// words that follow it on the command line are names by position.  Options
// that read a value keep taking the next argument.  A line of an option
// file is one option, passed whole: what follows a switch on its line is
// not read.
TEST(Options, SwitchesTakeNoValue) {
    TempDir dir;
    dir.write("x.opt", "-X\n");
    dir.write("names.opt", "-N story.txt result.txt\n");
    dir.write("switches.opt", "-SE- @" + dir.file("x.opt") + "\n");
    dir.write("unknown.opt", "-K r.txt\n");
    const std::string x_opt = "@" + dir.file("x.opt");
    const struct {
        std::vector<std::string> args;
        short result;
        std::vector<std::pair<const char*, std::string>> fields;
    } cases[] = {
        {{"s.txt", "r.txt", "-N", "-SE-", x_opt},
         0,
         {{"output_open_mode", "N"},
          {"show_header", "0"},
          {"transliterate", "1"},
          {"output_name", "r.txt"}}},
        {{"s.txt", "-N", "r.txt"},
         0,
         {{"input_name", "s.txt"}, {"output_name", "r.txt"}, {"output_open_mode", "N"}}},
        {{"-SE-", "s.txt", "r.txt", "-X"},
         0,
         {{"input_name", "s.txt"},
          {"output_name", "r.txt"},
          {"show_header", "0"},
          {"transliterate", "1"}}},
        {{"s.txt", "r.txt", "-N", "third.txt"}, 2, {{"output_name", "r.txt"}}},
        {{"-Q", "#stop.lst", "s.txt"},
         0,
         {{"stop_words_name", "stop.lst"}, {"input_name", "s.txt"}}},
        {{"-ES+", "s.txt"}, 0, {{"separator_width", "6"}, {"input_name", "s.txt"}}},
        {{"s.txt", "-MA-", "-LA", "-SL-", "-A", "r.txt"},
         0,
         {{"output_name", "r.txt"}, {"use_subjects", "0"}}},
        {{"@" + dir.file("names.opt")},
         0,
         {{"input_from_file", "0"}, {"output_to_file", "0"}, {"output_open_mode", "N"}}},
        {{"@" + dir.file("switches.opt")}, 0, {{"show_header", "0"}, {"transliterate", "0"}}},
        {{"s.txt", "@" + dir.file("unknown.opt")}, 0, {{"output_name", "r.txt"}}},
        // Letters whose forms differ: the switch forms leave the next word a
        // name, the forms with a value take it.
        {{"s.txt", "-T", "r.txt"}, 0, {{"mode_letter", "84"}, {"output_name", "r.txt"}}},
        {{"s.txt", "-TUX", "r.txt"}, 0, {{"capitals_letter", "88"}, {"output_name", "r.txt"}}},
        {{"s.txt", "-F", "r.txt"}, 0, {{"word_per_line", "1"}, {"output_name", "r.txt"}}},
        {{"s.txt", "-FI", "koi8"}, 0, {{"input_code_mode", "3"}, {"output_to_file", "0"}}},
        {{"s.txt", "-L+", "r.txt"}, 0, {{"opt_L", "1"}, {"output_name", "r.txt"}}},
        {{"s.txt", "-P+", "r.txt"}, 0, {{"opt_P", "1"}, {"output_name", "r.txt"}}},
        {{"s.txt", "-E", "r.txt"}, 0, {{"opt_E", "1"}, {"output_name", "r.txt"}}},
        {{"s.txt", "-EW", "12"}, 0, {{"opt_EW", "12"}, {"output_to_file", "0"}}},
        // Options with a value take the next argument, as they always did.
        {{"s.txt", "-R", "72"}, 0, {{"out_right", "72"}, {"output_to_file", "0"}}},
        {{"s.txt", "-O", "out file.txt"}, 0, {{"output_name", "out file.txt"}}},
        {{"s.txt", "-ES", "8"}, 0, {{"separator_width", "8"}}},
        {{"s.txt", "-LH", "9", "-P", "100"}, 0, {{"max_lines", "9"}, {"input_start", "100"}}},
        {{"s.txt", "-SL+", "law,sport"}, 0, {{"use_subjects", "1"}, {"subj1", "sport"}}},
        {{"-", "-", "-X"}, 0, {{"input_name", "-"}, {"output_name", "-"}, {"transliterate", "1"}}},
        // A lone '-' before a name is the console, the name the file it
        // names; a letter the programs do not know reads no value; the
        // switch forms of -O, -#, -SL and the markers read none either.
        {{"- name.txt"}, 0, {{"input_name", "-"}, {"output_name", "name.txt"}}},
        {{"-", "my result.txt"}, 0, {{"input_name", "-"}, {"output_name", "my result.txt"}}},
        {{"-", "-", "-X"}, 0, {{"input_name", "-"}, {"output_name", "-"}}},
        {{"-X", "-"}, 0, {{"input_from_file", "0"}, {"transliterate", "1"}}},
        {{"s.txt", "-K", "r.txt"}, 0, {{"output_name", "r.txt"}}},
        {{"s.txt", "-O-", "r.txt"}, 0, {{"project_save_mode", "0"}, {"output_name", "r.txt"}}},
        {{"s.txt", "-#-", "r.txt"}, 0, {{"class_filter_on", "0"}, {"output_name", "r.txt"}}},
        {{"s.txt", "-SL-", "r.txt"}, 0, {{"use_subjects", "0"}, {"output_name", "r.txt"}}},
        {{"s.txt", "-SL", "r.txt"}, 0, {{"output_name", "r.txt"}}},
        {{"s.txt", "-{[[", "r.txt"}, 0, {{"alt_open", "[["}, {"output_name", "r.txt"}}},
        {{"s.txt", "-#", "VN"}, 0, {{"class_filter", "VN"}, {"output_to_file", "0"}}},
    };
    for (const auto& c : cases) {
        std::string what;
        for (const std::string& a : c.args) what += a + " ";
        SCOPED_TRACE(what);
        std::vector<std::string> args{"morvelw"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        auto e = fresh_engine();
        e->argc = static_cast<int>(args.size());
        e->argv = argv.data();
        EXPECT_EQ(e->ProcessCommandLine(), c.result);
        for (const auto& [name, value] : c.fields) EXPECT_EQ(value_of(*e, name), value) << name;
        e->DestroyDicSystem();
    }
}

TEST(Options, CommandLineIsJoinedAndBounded) {
    {
        char a0[] = "morvelw", a1[] = "in.txt", a2[] = "out.txt", a3[] = "-R", a4[] = "30";
        char* argv[] = {a0, a1, a2, a3, a4, nullptr};
        CEngine e(5, argv);
        e.ClearSettings();
        e.SetDefaultSettings();
        EXPECT_EQ(e.ProcessCommandLine(), 0);
        EXPECT_STREQ(e.GetInputName(), "in.txt");
        EXPECT_STREQ(e.GetOutputName(), "out.txt");
        EXPECT_EQ(e.GetOutRight(), 30);
    }
    {
        std::string big(300, 'b');
        char a0[] = "morvelw";
        char* argv[] = {a0, big.data(), big.data(), nullptr};
        CEngine e(3, argv);
        e.ClearSettings();
        e.SetDefaultSettings();
        EXPECT_EQ(e.ProcessCommandLine(), 2);
        EXPECT_STREQ(e.GetInputName(), "*.*");
    }
}

// What a token writes when applied alone: the settings fields whose bytes
// it changes and the program object's own values it changes, on a fresh
// engine and on one whose numbers all hold another value (so that a form
// that writes a field's default is seen too).
std::set<std::string> fields_written(const std::string& token) {
    std::set<std::string> written;
    for (const bool other_values : {false, true}) {
        auto e = fresh_engine();
        EngineSettings& s = e->settings_block;
        for (size_t i = 0; other_values && i < settings_field_count; ++i) {
            const SettingsField& f = settings_fields[i];
            if (f.kind == SettingKind::Short) s.put_short(f.offset, 0x5A5A);
            if (f.kind == SettingKind::Int) s.put_int(f.offset, 0x5A5A5A5A);
            if (f.kind == SettingKind::Char) *s.text_at(f.offset) = 0x5A;
        }
        const EngineSettings before = s;
        const std::vector<std::string> own = {"help_requested", "input_from_file", "output_to_file",
                                              "subject_count", "dictionary_count"};
        std::vector<std::string> own_before;
        for (const std::string& name : own) own_before.push_back(value_of(*e, name));
        e->SetOption(token.c_str());
        for (size_t i = 0; i < settings_field_count; ++i) {
            const SettingsField& f = settings_fields[i];
            if (std::memcmp(before.data() + f.offset, s.data() + f.offset, f.size) != 0)
                written.insert(f.name);
        }
        for (size_t i = 0; i < own.size(); ++i)
            if (value_of(*e, own[i]) != own_before[i]) written.insert(own[i]);
        e->DestroyDicSystem();
    }
    return written;
}

// The option table lists every form the programs read (the help shows
// those, see Programs.HelpShowsEveryOption): a form a handler reads, or a
// two-letter switch, that writes a field no listed form of its letter
// writes is missing from the table.  Each letter of the table is tried with
// every second character, alone and with '-' or '+' after it.
TEST(Options, TheTableListsEveryFormTheOptionsRead) {
    const std::vector<OptionForm> forms = option_forms();
    for (const char letter : option_letters()) {
        SCOPED_TRACE(std::string("-") + letter);
        std::set<std::string> listed;
        for (const OptionForm& f : forms) {
            if (f.form.size() < 2 || f.form[1] != letter) continue;
            std::vector<std::string> tokens{f.form};
            if (f.two_letter_switch) tokens.push_back(f.form + "-");
            if (f.takes_value)
                for (const char* value : {" 7", " 100", " word", " #word", " +word"})
                    tokens.push_back(f.form + value);
            for (const std::string& token : tokens)
                for (const std::string& field : fields_written(token)) listed.insert(field);
        }
        for (int second = ' '; second <= '~'; ++second) {
            for (const char* after : {"", "-", "+"}) {
                const std::string token = std::string("-") + letter + static_cast<char>(second) +
                                          (second == ' ' ? "" : after);
                for (const std::string& field : fields_written(token))
                    EXPECT_EQ(listed.count(field), 1u)
                        << token << " writes " << field << ", which no listed form writes";
            }
        }
    }
}

// Every two-letter switch turns its setting on (-XY) and off (-XY-),
// whatever the field holds: a field named "..._off" (a switch on by
// default, app/README.md, "Adding an option") holds 1 for off, any other 1
// for on.  A row of such a field without its holds_off column fails here.
TEST(Options, EveryTwoLetterSwitchTurnsItsSettingOnAndOff) {
    for (const OptionForm& f : option_forms()) {
        if (!f.two_letter_switch) continue;
        for (const bool off : {false, true}) {
            const std::string token = f.form + (off ? "-" : "");
            SCOPED_TRACE(token);
            auto e = fresh_engine();
            EngineSettings& s = e->settings_block;
            for (size_t i = 0; i < settings_field_count; ++i)
                if (settings_fields[i].kind == SettingKind::Short)
                    s.put_short(settings_fields[i].offset, 0x5A5A);
            EXPECT_EQ(e->SetOption(token.c_str()), 0);
            std::vector<std::string> written;
            for (size_t i = 0; i < settings_field_count; ++i) {
                const SettingsField& field = settings_fields[i];
                if (field.kind != SettingKind::Short || s.get_short(field.offset) == 0x5A5A)
                    continue;
                written.push_back(field.name);
                const std::string name = field.name;
                const bool holds_off = name.ends_with("_off");
                EXPECT_EQ(s.get_short(field.offset), off == holds_off ? 1 : 0) << name;
            }
            EXPECT_EQ(written.size(), 1u);
            e->DestroyDicSystem();
        }
    }
}

}  // namespace
