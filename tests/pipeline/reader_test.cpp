// The file reader and its input window, the console reader, and the
// conversion of input and output by code mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/pipeline/pipeline_fixture.h"

namespace {

// Runs the file reader over the bytes and returns what was written.
std::string read_file(pipetest::StartedEngine& s, const std::string& bytes) {
    FILE* f = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    s.engine->input_file = f;
    testing::internal::CaptureStderr();
    s.engine->ReadInputFile(0);
    testing::internal::GetCapturedStderr();
    s.finish_paragraph();
    s.engine->input_file = nullptr;
    std::fclose(f);
    EXPECT_EQ(s.engine->sentence_queue[0], nullptr);
    return s.take_output();
}

struct ReadCase {
    const char* name;
    std::string bytes;
    const char* output;
};

TEST(FileReader, LineEndsAndLineCleaning) {
    const ReadCase cases[] = {
        {"LF", "Zorp blat.\nFlim glop.\n", "Zorp blat.\nFlim glop.\n"},
        {"CR LF", "Zorp blat.\r\nFlim glop.\r\n", "Zorp blat.\nFlim glop.\n"},
        {"CR alone", "Zorp blat.\rFlim glop.\r", "Zorp blat.\nFlim glop.\n"},
        {"mixed", "Zorp blat.\r\nFlim glop.\rGlop zorp.\n", "Zorp blat.\nFlim glop.\nGlop zorp.\n"},
        {"last line without a line end", "Zorp blat.\nFlim glop.", "Zorp blat.\nFlim glop.\n"},
        {"trailing blanks and tabs", "Zorp blat. \t \nFlim glop.\t\r\n",
         "Zorp blat.\nFlim glop.\n"},
        {"NUL arrives as a blank", std::string("zorp\0blat.\n", 11), "zorp blat.\n"},
        {"empty file", "", ""},
        {"empty lines", "\n\r\n\n", "\n\n\n"},
    };
    for (const ReadCase& c : cases) {
        pipetest::StartedEngine s;
        EXPECT_EQ(read_file(s, c.bytes), c.output) << c.name;
    }
}

TEST(FileReader, CountsLinesAndCharacters) {
    pipetest::StartedEngine s;
    read_file(s, "zorp  \t\n\nab\r\n");
    EXPECT_EQ(s.engine->settings_block.lines_read(), 3);
    EXPECT_EQ(s.engine->settings_block.chars_read(), 5 + 1 + 3);
}

struct WindowCase {
    const char* name;
    int start_line, end_line, start_column, end_column, input_start;
    const char* output;
    int lines_read;
};

TEST(FileReader, InputWindow) {
    const std::string text = "Aaa zorp.\nBbb blat.\nCcc flim.\nDdd glop.\nEee plix.\n";
    const WindowCase cases[] = {
        {"whole file", 0, 0, 0, 0, -1, "Aaa zorp.\nBbb blat.\nCcc flim.\nDdd glop.\nEee plix.\n",
         5},
        {"start line 3", 3, 0, 0, 0, -1, "Ddd glop.\nEee plix.\n", 5},
        {"start and end line", 1, 2, 0, 0, -1, "Bbb blat.\nCcc flim.\n", 3},
        {"end line alone has no effect", 0, 2, 0, 0, -1,
         "Aaa zorp.\nBbb blat.\nCcc flim.\nDdd glop.\nEee plix.\n", 5},
        {"start column after the start line", 1, 0, 4, 0, -1,
         "blat.\nCcc flim.\nDdd glop.\nEee plix.\n", 5},
        {"start column alone", 0, 0, 4, 0, -1,
         "zorp.\nBbb blat.\nCcc flim.\nDdd glop.\nEee plix.\n", 5},
        {"end column cuts the last line", 1, 1, 0, 3, -1, "Bbb\n", 2},
        {"byte start wins over start line", 3, 0, 0, 0, 10,
         "Bbb blat.\nCcc flim.\nDdd glop.\nEee plix.\n", 4},
        {"start line beyond the end", 9, 0, 0, 0, -1, "", 9},
    };
    for (const WindowCase& c : cases) {
        pipetest::StartedEngine s;
        EngineSettings& set = s.engine->settings_block;
        set.set_start_line(c.start_line);
        set.set_end_line(c.end_line);
        set.set_start_column(c.start_column);
        set.set_end_column(c.end_column);
        set.set_input_start(c.input_start);
        EXPECT_EQ(read_file(s, text), c.output) << c.name;
        EXPECT_EQ(set.lines_read(), c.lines_read) << c.name;
    }
}

// The character limit counts the bytes taken from the file; the line that
// passes it keeps n - (count - limit) + 1 characters, the last of which
// becomes its line break, and the input ends there.
TEST(FileReader, CharacterLimitCutsTheLineThatPassesIt) {
    struct LimitCase {
        int limit;
        const char* output;
    };
    const LimitCase cases[] = {
        {-1, "Aaa zorp.\nBbb blat.\nCcc flim.\n"},
        {0, "Aaa zorp.\nBbb blat.\nCcc flim.\n"},
        {10, "Aaa zorp.\nB\n"},
        {14, "Aaa zorp.\nBbb b\n"},
        {100, "Aaa zorp.\nBbb blat.\nCcc flim.\n"},
    };
    for (const LimitCase& c : cases) {
        pipetest::StartedEngine s;
        s.engine->settings_block.set_input_end(c.limit);
        EXPECT_EQ(read_file(s, "Aaa zorp.\nBbb blat.\nCcc flim.\n"), c.output) << c.limit;
    }
}

TEST(FileReader, LongPhysicalLineArrivesInPieces) {
    pipetest::StartedEngine s;
    std::string line;
    while (line.size() < 5000) line += "zorp ";
    const std::string out = read_file(s, line + "\n");
    EXPECT_GT(s.engine->settings_block.lines_read(), 2);
    // Every letter of the line comes out: pieces are never cut away.
    auto letters = [](const std::string& t) {
        std::string r;
        for (char c : t)
            if (c != ' ' && c != '\n') r += c;
        return r;
    };
    EXPECT_EQ(letters(out), letters(line));
}

// A piece ends at its last blank, so that no word is cut in two; the bytes
// after it start the next piece and count once against the character limit.
TEST(FileReader, LongLinePiecesEndBetweenWords) {
    std::string line;
    for (int i = 0; line.size() < 5000; ++i)
        line += std::string("zorpblatfl").substr(0, 2 + i % 8) + " ";
    struct PieceCase {
        const char* name;
        int limit;
        std::string kept;  // the bytes of the line that come out
    };
    const PieceCase cases[] = {
        {"whole line", -1, line},
        {"limit in the second piece", 3000, line.substr(0, 3001)},
    };
    for (const PieceCase& c : cases) {
        pipetest::StartedEngine s;
        s.engine->settings_block.set_input_end(c.limit);
        const std::string out = read_file(s, line + "\n");
        std::istringstream a(out), b(c.kept);
        const std::vector<std::string> got{std::istream_iterator<std::string>(a), {}};
        const std::vector<std::string> want{std::istream_iterator<std::string>(b), {}};
        EXPECT_EQ(got, want) << c.name;
    }
}

// A span left open at the end of a paragraph goes on when the first
// no-translate marker ahead closes it.  The reader looks for that marker
// in the input as it is read: within the input window, and within the
// bytes the look may hold (kReadAheadLimit); a close marker beyond either
// is none, written as it stands, and the span ends with its paragraph
// ("Paris").  Every line the look read comes out in its place.
TEST(FileReader, TheLookForASpansCloseMarkerStaysWithinTheInput) {
    const std::string open = "We saw {~ london.\n";
    const std::string close = "paris ~} now.\n";
    // Lines of one long word each (a word too long for its record, written
    // whole), as many as the look may hold and more.
    const std::string word(2000, 'x');
    std::string beyond;
    while (beyond.size() < kReadAheadLimit + 2 * word.size()) beyond += word + "\n";
    const std::string window_text = open + "paris and rome.\nthen ~} now.\n";
    struct LookCase {
        const char* name;
        std::string text;
        int input_end;
        std::string ends_with;
    };
    const LookCase cases[] = {
        {"close marker ahead", open + word + "\n" + close, -1, "paris now.\n"},
        {"beyond what the look holds", open + beyond + close, -1, "Paris ~} now.\n"},
        {"within the input window", window_text, -1, "paris and rome.\nthen now.\n"},
        {"beyond the input window", window_text, static_cast<int>(window_text.size()) - 9,
         "Paris and Rome.\nthen\n"},
    };
    for (const LookCase& c : cases) {
        pipetest::StartedEngine s({}, FW_BIN_DIR);
        s.engine->settings_block.set_input_end(c.input_end);
        testing::internal::CaptureStdout();  // the meaning labels
        const std::string out = read_file(s, c.text);
        testing::internal::GetCapturedStdout();
        ASSERT_GE(out.size(), c.ends_with.size()) << c.name;
        EXPECT_EQ(out.substr(out.size() - c.ends_with.size()), c.ends_with) << c.name;
        EXPECT_EQ(out.rfind("We saw london.\n", 0), 0u) << c.name;
        const auto xs = [](const std::string& t) { return std::count(t.begin(), t.end(), 'x'); };
        EXPECT_EQ(xs(out), xs(c.text)) << c.name;
        EXPECT_EQ(s.engine->lines_ahead, nullptr) << c.name;
    }
}

struct RussianCase {
    const char* name;
    const char* direction;
    short in_mode, out_mode;
    std::string bytes;
    std::string output;
};

// Whole lines with Russian letters through the reader, the sentence and
// the writer: converted into code page 866 once on input (only where the
// source language takes the Russian table) and once on output.
TEST(FileReader, RussianBytesByCodeMode) {
    const std::string oem = "\x8F\xE0\xA8\xA2\xA5\xE2";   // the same word in 866,
    const std::string ansi = "\xCF\xF0\xE8\xE2\xE5\xF2";  // 1251
    const std::string koi8 = "\xF0\xD2\xC9\xD7\xC5\xD4";  // and KOI8-R
    const RussianCase cases[] = {
        {"OEM in, OEM out", "RUEN", 0, 0, "Zorp " + oem + ".\n", "Zorp " + oem + ".\n"},
        {"ANSI in, English source", "ENRU", 1, 0, "Zorp " + ansi + ".\n", "Zorp " + oem + ".\n"},
        {"ANSI in, Russian source", "RUEN", 1, 0, "Zorp " + ansi + ".\n", "Zorp " + oem + ".\n"},
        {"ANSI in and out", "ENRU", 1, 1, "Zorp " + ansi + ".\r\n", "Zorp " + ansi + ".\n"},
        {"KOI8 in, Russian source", "RUEN", 3, 0, "Zorp " + koi8 + ".\n", "Zorp " + oem + ".\n"},
        {"KOI8 in and out", "RUEN", 3, 3, "Zorp " + koi8 + ".\n", "Zorp " + koi8 + ".\n"},
        {"KOI8 in under a Latin source is Russian too", "DEEN", 3, 0, "Zorp " + koi8 + ".\n",
         "Zorp " + oem + ".\n"},
        {"two sentences, KOI8 in and out", "RUEN", 3, 3, koi8 + " zorp. " + koi8 + "!\n",
         koi8 + " zorp. " + koi8 + "!\n"},
    };
    for (const RussianCase& c : cases) {
        pipetest::StartedEngine s;
        s.engine->SetDirection(c.direction);
        s.engine->settings_block.set_input_code_mode(c.in_mode);
        s.engine->settings_block.set_output_code_mode(c.out_mode);
        EXPECT_EQ(read_file(s, c.bytes), c.output) << c.name;
    }
}

TEST(ConsoleReader, EveryLineIsLoggedAndHandled) {
    pipetest::StartedEngine s;
    char dir[] = "/tmp/pipe_console_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    char old[4096];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    ASSERT_EQ(chdir(dir), 0);
    const std::string input = "Zorp 100% blat.  \nFlim glop.\n";
    FILE* in = std::tmpfile();
    std::fputs(input.c_str(), in);
    std::rewind(in);
    FILE* saved = stdin;
    stdin = in;
    testing::internal::CaptureStderr();
    s.engine->ReadConsole();
    testing::internal::GetCapturedStderr();
    stdin = saved;
    std::fclose(in);
    EXPECT_EQ(s.take_output(), "Zorp 100% blat.\nFlim glop.\n");
    FILE* log = std::fopen("input.txt", "rb");
    ASSERT_NE(log, nullptr);
    char buf[256] = {};
    const size_t n = std::fread(buf, 1, sizeof buf - 1, log);
    std::fclose(log);
    EXPECT_EQ(std::string(buf, n), input);
    ASSERT_EQ(chdir(old), 0);
    std::system((std::string("rm -rf ") + dir).c_str());
}

struct CodeCase {
    const char* direction;
    short mode;
    std::string in;
    std::string out;
};

TEST(CodeModes, InputIntoTheInternalText) {
    const CodeCase cases[] = {
        {"DEEN", 0, "a\xE4\x84", "a\xE4\x84"},  // OEM: unchanged
        {"DEEN", 6, "a\xE4\x84", "a\xE4\x84"},  // HTML: unchanged
        {"DEEN", 1, "\xE4\xFC", "\x84\x81"},    // 1252 umlauts to 850
        {"ENRU", 1, "\xE0\xC0", "\xA0\x80"},    // 1251 Russian to 866
        // An English source: word by word, Latin letters to 850, a word in
        // Russian letters to 866.
        {"ENEN", 1, "na\xEFve \xCF\xF0", "na\x8Bve \x8F\xE0"},
        {"RUEN", 3, "\xC1\xE1", "\xA0\x80"},  // KOI8-R to 866
        {"DEEN", 3, "\xC1", "\xA0"},          // KOI8-R with a Latin source: to 866 too
        {"RUEN", 4, "\xD0\xB0", "\xA0\x80"},  // ISO 8859-5 to 866
        {"RUEN", 5, "f", "\xA0"},             // Latin keyboard: f is the key of a
    };
    for (const CodeCase& c : cases) {
        pipetest::StartedEngine s;
        s.engine->SetDirection(c.direction);
        s.engine->settings_block.set_input_code_mode(c.mode);
        std::string buf = c.in;
        s.engine->ConvertInput(buf.data(), buf.data());
        EXPECT_EQ(buf, c.out) << c.direction << " mode " << c.mode;
    }
}

TEST(CodeModes, OutputOutOfTheInternalText) {
    const CodeCase cases[] = {
        {"ENRU", 0, "\xA0", "\xA0"},
        {"ENRU", 1, "\xA0\x80", "\xE0\xC0"},
        // An English target: by the table the source's text came in by.
        {"DEEN", 1, "na\x8Bve", "na\xEFve"},
        {"ENEN", 1, "na\x8Bve \x8F\xE0", "na\xEFve \xCF\xF0"},
        {"RUEN", 1, "\xA0\x80", "\xE0\xC0"},
        {"DEEN", 3, "\xA0\x80", "\xC1\xE1"},  // KOI8-R takes the Russian table for either language
        {"ENRU", 5, "\xA0", "f"},
    };
    for (const CodeCase& c : cases) {
        pipetest::StartedEngine s;
        s.engine->SetDirection(c.direction);
        s.engine->settings_block.set_output_code_mode(c.mode);
        std::string buf = c.in;
        s.engine->ConvertTargetOutput(buf.data(), buf.data());
        EXPECT_EQ(buf, c.out) << c.direction << " mode " << c.mode;
    }
}

// ANSI text to Mac output, by way of code page 866 where the side's
// language is Russian and of 850 otherwise: each side goes by its own
// language.
TEST(CodeModes, AnsiToMacOutputBySide) {
    const struct {
        const char* direction;
        bool target;
        std::string out;
    } cases[] = {
        {"RUEN", false, "\xE0\x80"},
        {"ENRU", false, "\x85\xD3"},
        {"ENRU", true, "\xE0\x80"},
        {"RUEN", true, "\x85\xD3"},
    };
    for (const auto& c : cases) {
        pipetest::StartedEngine s;
        s.engine->SetDirection(c.direction);
        s.engine->settings_block.set_output_code_mode(2);
        std::string buf = "\xE0\xC0";
        if (c.target)
            s.engine->AnsiToTargetOutput(buf.data(), buf.data());
        else
            s.engine->AnsiToSourceOutput(buf.data(), buf.data());
        EXPECT_EQ(buf, c.out) << c.direction << (c.target ? " target" : " source");
    }
}

}  // namespace

namespace {

TEST(Writers, EchoOnTheErrorStreamOnlyWithoutATerminal) {
    for (short tty : {0, 1}) {
        pipetest::StartedEngine s;
        s.engine->settings_block.set_echo_output(1);
        s.engine->console_tty = tty;
        testing::internal::CaptureStderr();
        s.engine->WriteText("Zorp.\n");
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(s.take_output(), "Zorp.\n");
        EXPECT_EQ(err, tty ? "" : "Zorp.\n") << "tty " << tty;
    }
}

struct WriterCase {
    const char* name;
    bool target;  // WriteTargetText (code page 1251 in), else WriteSourceText (866 in)
    short out_mode;
    short transliterate;
    std::string in, out;
};

// Romanised text comes out in capitals: every Russian letter is upper-cased
// before it is romanised.
TEST(Writers, ConversionAndTransliterationByOutputMode) {
    const WriterCase cases[] = {
        {"target, OEM", true, 0, 0, "\xE0\xC0 x", "\xA0\x80 x"},
        {"target, ANSI unchanged", true, 1, 0, "\xE0\xC0 x", "\xE0\xC0 x"},
        {"target, KOI8-R", true, 3, 0, "\xE0\xC0 x", "\xC1\xE1 x"},
        {"target, ISO unchanged", true, 4, 0, "\xE0\xC0 x", "\xE0\xC0 x"},
        {"target, Mac Cyrillic", true, 2, 0, "\xE0\xC0 x", "\xE0\x80 x"},
        {"target, OEM romanised", true, 0, 1, "\xE0\xC0 x", "AA x"},
        {"target, ANSI romanised", true, 1, 1, "\xE0\xC0 x", "AA x"},
        {"source, ANSI", false, 1, 0, "\xA0\x80 x", "\xE0\xC0 x"},
        {"source, KOI8-R", false, 3, 0, "\xA0\x80 x", "\xC1\xE1 x"},
        {"source, OEM romanised", false, 0, 1, "\xA0\x80 x", "AA x"},
    };
    for (const WriterCase& c : cases) {
        pipetest::StartedEngine s;
        s.engine->SetDirection("ENRU");
        s.engine->settings_block.set_output_code_mode(c.out_mode);
        s.engine->settings_block.set_transliterate(c.transliterate);
        if (c.target)
            s.engine->WriteTargetText(c.in.c_str());
        else
            s.engine->WriteSourceText(c.in.c_str());
        EXPECT_EQ(s.take_output(), c.out) << c.name;
    }
}

TEST(Writers, EmptyTextIsNotWrittenOrCounted) {
    pipetest::StartedEngine s;
    const int before = s.engine->settings_block.lines_written();
    s.engine->WriteToOutputFile("");
    s.engine->WriteToOutputFile(nullptr);
    EXPECT_EQ(s.engine->settings_block.lines_written(), before);
    s.engine->WriteToOutputFile("x");
    EXPECT_EQ(s.engine->settings_block.lines_written(), before + 1);
}

struct DetectCase {
    const char* name;
    short mode;
    short auto_switch;
    int key;  // answer to the question, -1 for none
    std::string text;
    short result;
    short mode_after;
};

TEST(CodeModes, InputCodePageDetection) {
    const std::string oem = "\xAF\xE0\xA8\xA2\xA5\xE2";   // Russian letters of code page 866
    const std::string ansi = "\xCF\xD0\xC8\xC2\xC5\xD2";  // capitals of code page 1251
    const DetectCase cases[] = {
        {"equal counts", 1, 0, -1, "plain", 1, 1},
        {"ANSI mode, OEM text, automatic", 1, 1, -1, oem, 1, 0},
        {"OEM mode, ANSI text, automatic", 0, 1, -1, ansi, 1, 1},
        {"OEM mode, ANSI text, answered Y", 0, 0, 'y', ansi, 6, 1},
        {"OEM mode, ANSI text, answered C", 0, 0, 'c', ansi, 0, 0},
        {"OEM mode, ANSI text, other key", 0, 0, 'x', ansi, 7, 0},
        {"KOI8 mode is never asked", 3, 0, -1, ansi, 1, 3},
    };
    for (const DetectCase& c : cases) {
        pipetest::StartedEngine s;
        if (c.key >= 0) s.platform.push_key(c.key);
        s.engine->settings_block.set_input_code_mode(c.mode);
        s.engine->settings_block.set_auto_switch(c.auto_switch);
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        const short r = s.engine->DetectInputCodePage(c.text.c_str());
        testing::internal::GetCapturedStdout();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(r, c.result) << c.name;
        EXPECT_EQ(s.engine->settings_block.input_code_mode(), c.mode_after) << c.name;
    }
}

}  // namespace
