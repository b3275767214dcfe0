// Statistics, banner and trailer, the help display, label tables, the
// unknown-word logs and the message tables.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "app/messages.h"
#include "tests/app/app_fixture.h"
#include "words/labels.h"

namespace {

using apptest::EngineFixture;
using apptest::TempDir;

using Statistics = EngineFixture;

// Each case is traced through the time, speed and charge pieces. For example, 3725 seconds is 1 h
// 2 min 5 s, shown as 1:02:05, and 150 words at .10 cost 15.00. In the last case, 10 words with 3
// unknown give Found: 7 at 70 %. With zero words the percentage and the words-per-minute piece are
// left out.
TEST_F(Statistics, PiecesAsTheCountsAndSwitchesSay) {
    struct Case {
        const char* what;
        int words, unknown;
        double seconds;
        const char* expected;
    };
    const Case cases[] = {
        {"one hour two minutes five seconds", 150, 0, 3725.0,
         "Lines: 0 Chars: 0 Words: 150 Found: 150 (100%) Time 1:02:05 \nWords per min: 2     "
         "Charge per Word: .10 Amount Payable: 15.00   \n\n"},
        {"no words, no time: no percentage, no speed", 0, 0, 0.0,
         "Lines: 0 Chars: 0 Words: 0 Found: 0 Time 0:00:00 Charge per Word: .10 Amount Payable: "
         "0.00    \n\n"},
        {"a figure wider than its field stays apart from the charge", 299560, 0, 1.0,
         "Lines: 0 Chars: 0 Words: 299560 Found: 299560 (100%) Time 0:00:01 \nWords per min: "
         "17973600 Charge per Word: .10 Amount Payable: 29956.00\n\n"},
        {"fractions of a second are dropped", 10, 3, 59.9,
         "Lines: 0 Chars: 0 Words: 10 Found: 7 (70 %) Time 0:00:59 \nWords per min: 10    "
         "Charge per Word: .10 Amount Payable: 1.00    \n\n"},
    };
    // All cases run on the same engine and set only words, unknown words and seconds. Lines and
    // chars keep their start-up value of 0 in every expected text.
    for (const Case& c : cases) {
        engine.settings_block.set_words(c.words);
        engine.settings_block.set_unknown_words(c.unknown);
        engine.settings_block.set_translate_seconds(c.seconds);
        // Each call writes into an empty buffer, so the expected text is that call's whole output.
        char out[512] = "";
        EXPECT_EQ(engine.FormatStatistics(out, sizeof out), 1);
        EXPECT_STREQ(out, c.expected) << c.what;
    }
}

// Flipping the switches one at a time shows each piece on its own. With counts and charge off,
// only the found, percentage, time and speed pieces remain. Dropping found, percent and time
// leaves the speed piece with its leading newline, 20 words in 60 seconds giving 20 per minute.
// Finally counts come back and speed goes.
TEST_F(Statistics, SwitchesLeaveTheirPiecesOut) {
    EngineSettings& s = engine.settings_block;
    s.set_lines_read(4);
    s.set_chars_read(77);
    s.set_words(20);
    s.set_translate_seconds(60);
    s.set_stat_counts(0);
    s.set_stat_charge(0);
    char out[512] = "";
    engine.FormatStatistics(out, sizeof out);
    EXPECT_STREQ(out, "Found: 20 (100%) Time 0:01:00 \nWords per min: 20    \n\n");
    s.set_stat_found(0);
    s.set_stat_percent(0);
    s.set_stat_time(0);
    out[0] = '\0';
    engine.FormatStatistics(out, sizeof out);
    EXPECT_STREQ(out, "\nWords per min: 20    \n\n");
    s.set_stat_speed(0);
    s.set_stat_counts(1);
    out[0] = '\0';
    engine.FormatStatistics(out, sizeof out);
    EXPECT_STREQ(out, "Lines: 4 Chars: 77 Words: 20 \n\n");
}

// The Russian switch changes the texts of the pieces. The price text then shows how far the charge
// piece can grow. A buffer of 16 bytes takes 15 characters and the terminator.
TEST_F(Statistics, RussianTextsAndALongPriceStayInTheirArea) {
    engine.settings_block.set_messages_russian(1);
    engine.settings_block.set_stat_charge(0);
    char out[512] = "";
    engine.FormatStatistics(out, sizeof out);
    // "Строк: 0 " in code page 866.
    EXPECT_EQ(std::string(out).substr(0, 9), "\x91\xE2\xE0\xAE\xAA: 0 ");

    engine.settings_block.set_messages_russian(0);
    engine.settings_block.set_stat_charge(1);
    engine.SetPriceText(std::string(79, '7').c_str());
    out[0] = '\0';
    engine.FormatStatistics(out, sizeof out);
    const char* charge = std::strstr(out, "Charge per Word: ");
    ASSERT_NE(charge, nullptr);
    EXPECT_EQ(std::strlen(charge), 79u + 2u);  // the 80-byte piece, then "\n\n"
    char small[16] = "";
    engine.FormatStatistics(small, sizeof small);
    EXPECT_EQ(std::strlen(small), 15u);
}

// The output goes to a temporary file, since ShowBanner and WriteTrailer write through output_file
// when output_to_file is set. The banner and the trailer of one run are then read back as one
// text.
class Banner : public EngineFixture {
  protected:
    std::string shown(const char* in, const char* out) {
        FILE* f = std::tmpfile();
        engine.output_file = f;
        engine.output_to_file = 1;
        engine.ShowBanner(in, out);
        engine.WriteTrailer(in, out);
        std::string text;
        // After writing, the file position is at the end, so it is rewound before reading.
        std::rewind(f);
        char buf[512];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
        std::fclose(f);
        // The file is closed here, so the engine is pointed away from it and back to its default
        // output for later calls.
        engine.output_file = nullptr;
        engine.output_to_file = 0;
        return text;
    }
};

// The file names in the prompt lose their directory and are shown in upper case. For example,
// texts/report.txt appears as REPORT.TXT. The trailer's statistics follow three newlines later.
TEST_F(Banner, BannerPromptHeaderAndTrailer) {
    const std::string text = shown("texts/report.txt", "out.lst");
    EXPECT_EQ(
        text.rfind("\nMORVELANT\n English Syntactical and Semantical Parser.\n Vers. 1.0, ", 0), 0u)
        << text;
    EXPECT_NE(text.find("\nTORMAZIK - "), std::string::npos);
    EXPECT_EQ(text.find("        TORMAZIK"), std::string::npos);  // leading blanks left out
    EXPECT_NE(
        text.find(
            "Type or paste a sentence to ask me or tell me and press Enter\nREPORT.TXT OUT.LST "),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("\n\n\nLines: 0 "), std::string::npos) << text;
}

// Either switch alone is enough for both banner and trailer to write nothing: show_header set to
// 0, or no_header set to 1.
TEST_F(Banner, HeaderSwitchesSilenceBoth) {
    engine.settings_block.set_show_header(0);
    EXPECT_EQ(shown("a", "b"), "");
    engine.settings_block.set_show_header(1);
    engine.settings_block.set_no_header(1);
    EXPECT_EQ(shown("a", "b"), "");
}

TEST_F(Banner, RussianBanner) {
    engine.settings_block.set_messages_russian(1);
    const std::string text = shown("a", "b");
    // "Транслировано DAVREN 2.1" in code page 866.
    EXPECT_EQ(text.rfind("\n\x92\xE0\xA0\xAD\xE1\xAB\xA8\xE0\xAE\xA2\xA0\xAD\xAE DAVREN 2.1\n", 0),
              0u);
    // "Строк: 0 " of the trailer, in code page 866 as well.
    EXPECT_NE(text.find("\n\n\x91\xE2\xE0\xAE\xAA: 0 "), std::string::npos);
}

using HelpDisplay = EngineFixture;

// The test shows how the help file is read. Lines starting with '*' are skipped, and a CR before a
// line end is dropped. A line starting with "@." prints the key prompt, reads one key and is not
// itself shown. A 100-character line passes whole, and the last line keeps having no line end.
TEST_F(HelpDisplay, CommentsSkippedPausesAskForAKey) {
    TempDir dir;
    dir.write("help.diz", "* not shown\nfirst line\r\n@. pause here\nsecond line\n" +
                              std::string(100, 'w') + "\nlast line");
    platform.push_key('x');
    testing::internal::CaptureStderr();
    EXPECT_EQ(engine.ShowTextFile(dir.file("help.diz").c_str()), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err,
              "first line\nPress any key...second line\n" + std::string(100, 'w') + "\nlast line");
    EXPECT_EQ(platform.keys_read, 1);

    // With help_russian set, the pause prints the first entry of press_key_messages instead of the
    // second.
    engine.settings_block.set_help_russian(1);
    testing::internal::CaptureStderr();
    engine.ShowTextFile(dir.file("help.diz").c_str());
    EXPECT_NE(testing::internal::GetCapturedStderr().find(press_key_messages[0]),
              std::string::npos);

    // A help file that cannot be opened writes nothing to the error stream.
    testing::internal::CaptureStderr();
    engine.ShowTextFile(dir.file("none.diz").c_str());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

using LabelTables = EngineFixture;

// Resetting a table clears its count, and for table 0 also the label sort request. A table is
// allocated only while semantic labels are on. Its entries start unused, as entry 32 shows.
TEST_F(LabelTables, ResetAllocatesOnlyWithSemanticLabels) {
    engine.settings_block.set_label_sort_request(7);
    engine.label_counts[0] = 5;
    EXPECT_EQ(engine.ResetLabelTable(0), 1);
    ASSERT_NE(engine.label_tables[0], nullptr);
    EXPECT_EQ(engine.label_tables[0][32].used, 0);
    EXPECT_EQ(engine.label_counts[0], 0u);
    EXPECT_EQ(engine.settings_block.label_sort_request(), 0);

    engine.settings_block.set_label_sort_request(7);
    engine.settings_block.set_semantic_labels(0);
    EXPECT_EQ(engine.ResetLabelTable(1), 1);
    EXPECT_EQ(engine.label_tables[1], nullptr);
    EXPECT_EQ(engine.settings_block.label_sort_request(), 7);  // only table 0 clears it
    // Table 0 was allocated above, yet after a reset with semantic labels off its pointer is null.
    EXPECT_EQ(engine.ResetLabelTable(0), 1);
    EXPECT_EQ(engine.label_tables[0], nullptr);
    engine.FreeLabelTables();
}

using UnknownWordLogs = EngineFixture;

// The first log keeps its old lines and is appended to, with one "word*" line per call. The second
// log writes "word*class". Calling OpenLogFiles twice in a row succeeds both times.
TEST_F(UnknownWordLogs, OpenAppendsAndWritersUseTheirLineFormats) {
    TempDir dir;
    dir.write("first.unw", "old*\n");
    engine.settings_block.set_unknown_log_name(dir.file("first.unw").c_str());
    engine.settings_block.set_unknown_log2_name(dir.file("second.ung").c_str());
    EXPECT_EQ(engine.LogUnknownWord("none"), 0);  // closed: nothing happens
    EXPECT_EQ(engine.OpenLogFiles(), 0);
    EXPECT_EQ(engine.OpenLogFiles(), 0);  // reopening closes first
    engine.LogUnknownWord("walk");
    engine.LogUnknownWord2("table", 'N');
    engine.CloseLogFiles();
    EXPECT_EQ(engine.unknown_log, nullptr);
    EXPECT_EQ(dir.read("first.unw"), "old*\nwalk*\n");
    EXPECT_EQ(dir.read("second.ung"), "table*N\n");

    // A second log in a directory that does not exist makes OpenLogFiles return -1. The first log
    // is still open, so it is closed by hand.
    engine.settings_block.set_unknown_log2_name((dir.path() + "/no/such/dir.ung").c_str());
    EXPECT_EQ(engine.OpenLogFiles(), -1);
    EXPECT_NE(engine.unknown_log, nullptr);
    engine.CloseLogFiles();
}

TEST(MessageTables, CountsAndSpotRows) {
    // Every entry of every table is filled; a list cut short would
    // leave null pointers at the end.
    for (int i = 0; i < kUiMessageCount; ++i) {
        EXPECT_NE(ui_messages_en[i], nullptr) << i;
        EXPECT_NE(ui_messages_ru[i], nullptr) << i;
    }
    for (int i = 0; i < kRunMessageCountEn; ++i) EXPECT_NE(run_messages_en[i], nullptr) << i;
    for (int i = 0; i < kRunMessageCountRu; ++i) EXPECT_NE(run_messages_ru[i], nullptr) << i;
    // Six entries of common_messages are checked, as no count constant is used for them.
    for (int i = 0; i < 6; ++i) EXPECT_NE(common_messages[i], nullptr) << i;
    EXPECT_STREQ(ui_messages_en[kUiOemName], "OEM DOS");
    EXPECT_STREQ(run_messages_en[kRunBadDecimalDigit], "Error: Invalid decimal digit %c.");
    EXPECT_STREQ(ui_messages_en[kUiErrorOpening], "Error %d opening file %s");
    EXPECT_STREQ(ui_messages_en[kUiBadArgument], "Bad argument");
    EXPECT_STREQ(ui_messages_en[kUiNotGerman],
                 "Text seems to be not in German\nChange language (Y/N)?");
    ASSERT_NE(ui_messages_en[kUiBanner], nullptr);
    EXPECT_EQ(std::string(ui_messages_en[kUiBanner]).rfind("MORVELANT\n", 0), 0u);
    ASSERT_NE(ui_messages_ru[kUiBanner], nullptr);
    // "Неверный аргумент", "Словарь %s не загружен" in code page 866.
    EXPECT_STREQ(ui_messages_ru[kUiBadArgument],
                 "\x8D\xA5\xA2\xA5\xE0\xAD\xEB\xA9 \xA0\xE0\xA3\xE3\xAC\xA5\xAD\xE2");
    EXPECT_STREQ(run_messages_ru[kRunDictionaryNotLoaded],
                 "\x91\xAB\xAE\xA2\xA0\xE0\xEC %s \xAD\xA5 \xA7\xA0\xA3\xE0\xE3\xA6\xA5\xAD");
    EXPECT_STREQ(run_messages_en[kRunDictionaryNotLoaded], "Dictionary %s Not Loaded");
    EXPECT_STREQ(run_messages_en[kRunBelkoDic], " Belko Dic. ");
    EXPECT_STREQ(run_message(kRunBelkoDic, true), " Belko Dic. ");  // no Russian entry 12
    EXPECT_STREQ(run_messages_en[kRunCharge], "Charge per Word: %s Amount Payable: %-8.2f");
    EXPECT_STREQ(press_key_messages[1], "Press any key...");
    // "Нет Памяти" in code page 1251.
    EXPECT_STREQ(common_messages[3], "\xCD\xE5\xF2 \xCF\xE0\xEC\xFF\xF2\xE8");
    EXPECT_STREQ(subject_ru_text, "\xCE\xE1\xF9\xE8\xE9");
    // The prompt text starts with eight blanks, which the banner leaves out (see the Banner test
    // above).
    EXPECT_EQ(std::string(prompt_text).rfind("        TORMAZIK - ", 0), 0u);
    EXPECT_NE(
        std::strstr(prompt_text, "\nType or paste a sentence to ask me or tell me and press Enter"),
        nullptr);
}

}  // namespace
