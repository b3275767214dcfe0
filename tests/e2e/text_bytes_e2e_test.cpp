// The bytes of a text through both programs with the default dictionaries:
// the letters and signs of code page 1252 read and written as ANSI, the
// glue byte 0x1F of ANSI text, blanks and control bytes before a mark, a
// NUL byte, and a word broken by dashes at several line ends.  Each text
// runs without a terminal (no key wait) and with every key wait answered
// by an ordinary key and by Ctrl+A, which runs the grammar passes
// (drive_morvelw and drive_quiblexw, see bench/drive_program.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "tests/e2e/shell_run.h"
#include "tests/e2e/temp_dir.h"

namespace {

using e2e::TempDir;
using namespace std::string_literals;

struct Case {
    const char* name;
    std::string in;
    std::string out;  // empty: written back as it came
};

// Runs both programs the three ways over each text with `options` and
// checks the output file.
void expect_written(const Case* cases, size_t n, const std::string& options) {
    const char* const ways[] = {"", "--key 13", "--key 1"};
    for (const char* program : {"morvelw", "quiblexw"}) {
        for (const char* way : ways) {
            const std::string exe = way[0] == '\0'
                                        ? "setsid -w " + e2e::bin(program)
                                        : e2e::bin("drive_" + std::string(program)) + " " + way;
            for (size_t i = 0; i < n; ++i) {
                const Case& c = cases[i];
                SCOPED_TRACE(std::string(program) + " " + way + " " + options + ": " + c.name);
                TempDir dir;
                dir.write("in.txt", c.in);
                const std::string cmd = exe + " in.txt out.txt -SE- -N " + options +
                                        " </dev/null >/dev/null 2>stderr.txt";
                const int status = e2e::shell_in(dir, cmd);
                ASSERT_NE(status, -1) << cmd;
                EXPECT_EQ(status, 0) << dir.read("stderr.txt");
                EXPECT_EQ(dir.read("out.txt"), c.out.empty() ? c.in : c.out);
            }
        }
    }
}

template <size_t N>
void expect_written(const Case (&cases)[N], const std::string& options) {
    expect_written(cases, N, options);
}

// Code page 1252's typographic quotes, apostrophes and dashes, read as the
// ASCII ones.
const std::string kTypographic = "\x82\x84\x91\x92\x93\x94\x96\x97\xAB\xAD\xB4\xBB";

// Every byte 0x80-0xFF of a code page but those in `skipped`, at the start,
// inside and at the end of a word of ASCII letters; with `russian_a` (the
// code page's "A") also of a word of its Russian letters, and alone; eight
// bytes a sentence.
std::string every_byte(const std::string& skipped, char russian_a = '\0') {
    std::string text;
    int words = 0;
    for (int b = 0x80; b <= 0xFF; ++b) {
        const char c = static_cast<char>(b);
        if (skipped.find(c) != std::string::npos) continue;
        if (words % 8 == 0) text += "Zorp";
        text += std::string(" ") + c + "ab" + c + "cd" + c;
        if (russian_a != '\0')
            text += std::string(" ") + c + russian_a + c + russian_a + c + " " + c;
        if (++words % 8 == 0) text += ".\n";
    }
    return text + ".\n";
}

TEST(TextBytes, AnsiLettersAndSignsComeBackAsThemselves) {
    const Case cases[] = {
        {"Latin letters", "The se\xF1or from M\xE1laga met \xC5sa and Bj\xF8rn.\n", ""},
        {"letters with a caron, oe, and signs",
         "\xC9mile drove a \x8Akoda to \x8Eilina for \x80"
         "5, \xA3"
         "3 or 2\xBD hours.\n"
         "The \x8C"
         "uvre of Z\xF6"
         "e and \xC6sop was na\xEFve, not \xFC"
         "ber-cool\x99.\n",
         ""},
        // The letters, the signs and the five bytes the code page leaves
        // undefined.
        {"every byte", every_byte(kTypographic), ""},
        // Typographic quotes and dashes are read and written as ASCII.
        {"typographic signs", "He said \x93yes\x94 \x96 the man\x92s dog.\n",
         "He said \"yes\" - the man's dog.\n"},
    };
    expect_written(cases, "-FI ansi -FO ansi");
}

// Under -FI and -FO of one code page every letter and sign of it comes back
// as itself, whatever the source language.  With an English source, KOI8-R
// and ISO 8859-5 text was read as it came but written by the Russian table
// (KOI8-R capitals 0xE0-0xF1 came back as other letters: "Moscow" began
// with "\xdc"); the Serbian and Ukrainian letters and the signs that code
// page 866 lacks were read as the Russian letters of 866 that have their
// bytes, and came back as those (ISO 8859-5 "\xa2" as "\xd2", 1251 "\x80"
// as "\xc0", Mac "\xa0" as "\xe0"); and with -L EN a sign of 1252 alone
// ("\xa3", "\xb1") was read by the Latin table and written by the
// Russian one.
TEST(TextBytes, EveryLetterOfACodePageComesBackAsItself) {
    struct CodePage {
        const char* code;
        char russian_a;
    } const code_pages[] = {
        {"oem", '\x80'}, {"ansi", '\xC0'}, {"koi8", '\xE1'}, {"iso", '\xB0'}, {"mac", '\x80'}};
    for (const CodePage& page : code_pages) {
        for (const char* language : {"", "-L EN", "-L RU"}) {
            // 0xB4 is a letter of 1251 (a Russian source reads ANSI so).
            std::string skipped = std::string(page.code) == "ansi" ? kTypographic : "";
            if (std::string(language) == "-L RU")
                skipped.erase(std::remove(skipped.begin(), skipped.end(), '\xB4'), skipped.end());
            const Case cases[] = {
                {"Moscow", "He said \xED\xCF\xD3\xCB\xD7\xC1 here.\n", ""},
                {"every byte", every_byte(skipped, page.russian_a), ""},
            };
            expect_written(cases,
                           std::string("-FI ") + page.code + " -FO " + page.code + " " + language);
        }
    }
}

TEST(TextBytes, GlueStaysWhereItStood) {
    const Case cases[] = {
        {"after a hyphenated word", "We saw item-BBB \x1f\x1f\x1f\x1f: yes.\n", ""},
        {"more than a word holds", "We saw item-BBB\x1f\x1f\x1f\x1f yes.\n", ""},
        {"before a word", "We saw \x1fitem here. \x1f\x1f\x1f\x1f\x1fThen we left.\n", ""},
        {"after a word", "We saw item\x1f here.\n", ""},
        {"around marks", "A \x1f\x1f b \x1f(c\x1f)\x1f d\x1f.\n", ""},
        {"after a contraction", "We don't\x1f go.\n", "We do not\x1f go.\n"},
        // Beside words the programs join or move, and before a span's open
        // marker, the glue was lost ("driven out of", "will not be able"),
        // or went to another word ("\x1fNone of", "ever\x1f truly owns",
        // "The london \x1fnow.").
        {"inside a phrase read as one", "They were driven out\x1f of the city.\n", ""},
        {"inside a phrase after a contraction", "I won't be\x1f able to come.\n",
         "I will not be\x1f able to come.\n"},
        {"before the second word of a phrase", "None \x1fof it was true.\n", ""},
        {"after an adverb moved to its verb",
         "Nobody who owns a cat ever truly\x1f owns a house.\n", ""},
        {"around an adverb moved to its verb", "I have ever\x1f \x1fgrown these.\n", ""},
        {"before a span", "The \x1f{~ london ~} now.\n", "The \x1flondon now.\n"},
    };
    expect_written(cases, "-FI ansi -FO ansi");
}

// The same text n times.
std::string times(const std::string& text, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += text;
    return out;
}

// A line of a no-translate block comes back whole with its line end,
// romanised or transcribed, whatever its length: one longer than the
// reader's piece (2,047 bytes), one whose romanisation or transcription
// outgrows a work buffer, one word longer than a piece.  The romanised line
// was cut at 3,072 bytes and the transcribed one at 2,048, their line ends
// lost, so that the next line went on the same line.
TEST(TextBytes, LongLineOfANoTranslateBlockComesBackWhole) {
    const auto block = [](const std::string& open, const std::string& line) {
        return "The dog runs.\n" + open + "\n" + line + "\n~}\nThe cat sleeps.\n";
    };
    const auto back = [](const std::string& line) {
        return "The dog runs.\n" + line + "\nThe cat sleeps.\n";
    };
    const std::string box_station = "\xA1\xAEks \xE1\xE2\xA0ion ";  // "box station "
    const Case romanised[] = {
        {"2,000 letters", block("{~", times("\x99\x9F", 1000)), back(times("SCYA", 1000))},
        {"4,000 bytes of words", block("{~", times("\x99\x9F\x99 ", 999) + "\x99\x9F\x99"),
         back(times("SCYASC ", 999) + "SCYASC")},
        {"transcribed", block("{~=", times("box ", 799) + "box"),
         back(times("BOks ", 799) + "BOks")},
    };
    expect_written(romanised, "-X");
    const Case written[] = {
        {"as it stands, 5,000 bytes", block("{~", times("ab", 2500)), back(times("ab", 2500))},
        {"transcribed, 2,400 bytes of words", block("{~=", times("box station ", 199) + "box"),
         back(times(box_station, 199) + "\xA1\xAEks")},
        {"transcribed, a word longer than a piece", block("{~=", std::string(2200, 'x')),
         back(times("ks", 2200))},
    };
    expect_written(written, "");
}

// A span that a close marker closes keeps its words across empty lines,
// which end a paragraph (its words after them were read as any words, and
// its close marker dropped as a stray one: "Paris now."); one that none
// closes ends with its paragraph, as it ends at a later open marker.
TEST(TextBytes, ClosedSpanGoesOnAcrossEmptyLines) {
    const Case cases[] = {
        {"closed", "We saw {~ london\n\nparis ~} now.\n", "We saw london\n\nparis now.\n"},
        {"closed after a list", "We saw {~ london.\n\n1) paris\n\n2) rome ~} now.\n",
         "We saw london.\n\n1) paris\n\n2) rome now.\n"},
        {"unclosed", "We saw {~ london\n\nparis now.\n", "We saw london\n\nParis now.\n"},
        {"opened again", "We saw {~ london\n\nparis {~ rome ~} now.\n",
         "We saw london\n\nParis rome now.\n"},
    };
    expect_written(cases, "");
}

// The look for the close marker of a span left open at its paragraph's end
// reads a megabyte (1,048,576 bytes) of the text after the paragraph,
// however its lines fall: a close marker on a line that begins within it
// closes the span, whose words come back as written ("london isn't big"),
// one further on closes none and is written as it stands, and the words
// after the paragraph are read as any words ("London is not big ~}").
// Every line of the record kept for a line held was counted too, about 40
// bytes: 26,000 empty lines, or about 700 kB of ordinary lines, ended the
// look.  From an input file, and from standard input on a pipe, which is
// read as the console.
TEST(TextBytes, TheLookForASpansCloseMarkerReadsAMegabyteOfText) {
    constexpr size_t kMegabyte = size_t{1} << 20;
    const std::string open = "Keep {~ it's london.\n";
    const std::string sentence =
        "They went back home together. He often walks to the park. John went home.\n";
    const std::string marked = "london isn't big ~} now.\n";
    const std::string closed = "london isn't big now.\n";
    const std::string unclosed = "London is not big ~} now.\n";
    auto lines = [](const std::string& line, size_t n) {
        std::string text;
        text.reserve(line.size() * n);
        for (size_t i = 0; i < n; ++i) text += line;
        return text;
    };
    struct Look {
        const char* name;
        std::string between;  // the text between the paragraph and the marker's line
        std::string written;  // the same as written back
        bool closes;
    };
    const Look looks[] = {
        {"26,000 empty lines", lines("\n", 26000), lines("\n", 26000), true},
        {"26,000 empty lines of CR LF", lines("\r\n", 26000), lines("\n", 26000), true},
        {"900 kB of ordinary lines", lines(sentence, 12000), lines(sentence, 12000), true},
        {"empty lines to the megabyte's last byte", lines("\n", kMegabyte - 1),
         lines("\n", kMegabyte - 1), true},
        {"empty lines to the megabyte's end", lines("\n", kMegabyte), lines("\n", kMegabyte),
         false},
        {"ordinary lines past the megabyte", lines(sentence, kMegabyte / sentence.size() + 1),
         lines(sentence, kMegabyte / sentence.size() + 1), false},
    };
    const struct {
        const char* name;
        const char* before;  // the program's name follows
        const char* after;
    } ways[] = {
        {"input file", "", " in.txt out.txt -SE- -N </dev/null"},
        {"standard input", "cat in.txt | ", " -SE- -O out.txt"},
    };
    for (const char* program : {"morvelw", "quiblexw"}) {
        for (const auto& way : ways) {
            for (const Look& look : looks) {
                SCOPED_TRACE(std::string(program) + ", " + way.name + ": " + look.name);
                TempDir dir;
                dir.write("in.txt", open + look.between + marked);
                const std::string cmd = std::string(way.before) + "setsid -w " + e2e::bin(program) +
                                        way.after + " >/dev/null 2>stderr.txt";
                const int status = e2e::shell_in(dir, cmd);
                ASSERT_NE(status, -1) << cmd;
                EXPECT_EQ(status, 0) << dir.read("stderr.txt");
                const std::string out = dir.read("out.txt");
                const std::string want =
                    "Keep it's london.\n" + look.written + (look.closes ? closed : unclosed);
                EXPECT_EQ(out.size(), want.size());
                EXPECT_TRUE(out == want) << out.substr(out.size() > 200 ? out.size() - 200 : 0);
            }
        }
    }
}

// A blank, tab, form feed or vertical tab before the mark that ends a
// sentence stays as it stood; other control bytes before a mark stay too.
TEST(TextBytes, ControlBytesBeforeAMarkStay) {
    const Case cases[] = {
        {"form feed", "Was it in the tin\f? Yes it was\f.\n", ""},
        {"vertical tab", "Was it in the tin\v? Yes it was\v.\n", ""},
        {"tab", "Was it in the tin\t? Yes it was\t.\n", ""},
        {"blanks and page breaks", "Was it in the tin \f\t ? Yes it was\f\f!\n", ""},
        {"bell, escape, delete", "Was it in the tin\a? Yes\x1b, it was\x7f.\n", ""},
        {"inside the sentence", "He said\f: no\v, he did not\f!\n",
         "He said : no , he did not\f!\n"},
    };
    expect_written(cases, "");
    expect_written(cases, "-FI ansi -FO ansi");
}

// A NUL byte reads as a blank, and the rest of its line comes back.
TEST(TextBytes, NulReadsAsABlank) {
    const Case cases[] = {
        {"inside a word", "A wo\0rd here.\n"s, "A wo rd here.\n"},
        {"before a mark and at the line end", "Is it in the tin\0? Yes.\0\nNo.\n"s,
         "Is it in the tin ? Yes.\nNo.\n"},
    };
    expect_written(cases, "");
}

// A word broken by a dash at several line ends in a row is joined piece by
// piece as at one line end: with the dash where the dictionary knows the
// word so, else without it; the short lines end no paragraph.
TEST(TextBytes, WordBrokenAtSeveralLineEndsIsJoined) {
    const Case cases[] = {
        {"two breaks", "The inspec-\nt-\nor came.\n", "The inspector came.\n"},
        {"two breaks, a compound", "The grea-\nse-\nproof paper.\n", "The greaseproof paper.\n"},
        {"three breaks", "It was extra-\nordi-\nnari-\nly good.\n",
         "It was extraordinarily good.\n"},
        {"a dash the dictionary knows", "It is well-\nkno-\nwn here.\n",
         "It is well-known here.\n"},
    };
    expect_written(cases, "");
}

}  // namespace
