// Lines into paragraphs and sentences, and what each writes.  The texts
// use words that no dictionary knows, which the output repeats as they are,
// so the expected output follows from the line handling alone.
#include <gtest/gtest.h>

#include <string>

#include "tests/pipeline/pipeline_fixture.h"

namespace {

struct LineCase {
    const char* name;
    const char* input;
    const char* output;  // after the input and the end of the paragraph
};

const LineCase kLines[] = {
    {"one sentence", "Zorp blat.\n", "Zorp blat.\n"},
    {"indentation kept", "    Zorp blat.\n", "    Zorp blat.\n"},
    {"three sentences on one line", "Zorp. Blat. Flim.\n", "Zorp. Blat. Flim.\n"},
    {"sentence across two lines", "Zorp blat\nflim.\n", "Zorp blat flim.\n"},
    {"question and exclamation", "Zorp? Blat!\n", "Zorp? Blat!\n"},
    {"abbreviation does not end", "Mr. Zorp blat.\n", "Mr. Zorp blat.\n"},
    {"glued end", "zorp.Blat flim.\n", "zorp.Blat flim.\n"},
    {"empty line ends the paragraph and is copied", "zorp blat\n\nflim glop\n",
     "zorp blat\n\nflim glop\n"},
    {"blank-only line is an empty line", "zorp blat\n   \nflim\n", "zorp blat\n   \nflim\n"},
    {"punctuation-only line counts as empty", "zorp blat\n-- ..\nflim\n",
     "zorp blat\n-- ..\nflim\n"},
    {"much longer line starts a paragraph", "zorp\nflim flam glop blat zorp\n",
     "zorp\nflim flam glop blat zorp\n"},
    {"similar lines stay together", "zorp flim\nflam glop\n", "zorp flim flam glop\n"},
    {"no-translate block written as it is", "{~\n  keep {this}  \n~}\n", "  keep {this}  \n"},
    {"a block ends the paragraph before it, written first", "zorp blat\n{~\nraw text\n~}\nflim.\n",
     "zorp blat\nraw text\nflim.\n"},
    {"one sentence per line", "{~\\N\nzorp blat.\nflim flam\n{~\\.\nglop\nblat\n",
     "zorp blat.\nflim flam\nglop blat\n"},
    {"blanks before the next sentence are kept", "Zorp blat.   Flim.\n", "Zorp blat.   Flim.\n"},
    {"sentence continues on the next line", "Zorp. Blat\nflim.\n", "Zorp. Blat flim.\n"},
    {"colon ends only at the line end", "zorp: blat flim:\nglop\n", "zorp: blat flim:\nglop\n"},
    {"span inside a line", "zorp {~Blat Flim~} glop.\n", "zorp Blat Flim glop.\n"},
    // The short-line test (-EW) reads how many records each line made.
    // With the test off a line is measured only as far as its first
    // records, so an option line that turns the test on inside a paragraph
    // must still see the whole count of the lines before it.
    {"eight records are more than six",
     "zorp blat flim flam glop zorp blat flim\n{~-EW 6\nglop zorp\n",
     "zorp blat flim flam glop zorp blat flim glop zorp\n"},
    {"eight records are not more than eight",
     "zorp blat flim flam glop zorp blat flim\n{~-EW 8\nglop zorp\n",
     "zorp blat flim flam glop zorp blat flim\nglop zorp\n"},
    {"three records are short", "zorp blat flim\n{~-EW 6\nglop zorp\n",
     "zorp blat flim\nglop zorp\n"},
    {"counted with the markers the line was read with",
     "zorp blat flim flam glop {~zorp~} blat\n{~-<<< ->>> -EW 7\nglop zorp\n",
     "zorp blat flim flam glop {~zorp~} blat\nglop zorp\n"},
    {"a line with a dash at its end is counted at once",
     "zorp blat flim flam glop zorp blat flim-\n{~-EW 6\nglop zorp\n",
     "zorp blat flim flam glop zorp blat flimglop zorp\n"},
};

TEST(LineHandling, ParagraphsSentencesAndBlocks) {
    for (const LineCase& c : kLines) {
        pipetest::StartedEngine s;
        s.feed(c.input);
        s.finish_paragraph();
        EXPECT_EQ(s.take_output(), c.output) << c.name;
        EXPECT_EQ(s.engine->line_count, 0) << c.name;
    }
}

// A list marker is found however long the rest of its line is.
struct MarkerCase {
    const char* line;
    short text_start;  // where the translated text begins
};

const MarkerCase kMarkersOfLongLines[] = {
    {"1) zorp blat flim flam glop zorp blat flim glop\n", 3},
    {"2. zorp blat flim flam glop zorp blat flim glop\n", 3},
    {"- zorp blat flim flam glop zorp blat flim glop\n", 2},
    {"(a) zorp blat flim flam glop zorp blat flim glop\n", 4},
    {"b) zorp blat flim flam glop zorp blat flim glop\n", 3},
    {"(iii) zorp blat flim flam glop zorp blat flim glop\n", 6},
    {"ii) zorp blat flim flam glop zorp blat flim glop\n", 0},
    {"3) . zorp blat flim flam glop zorp blat flim glop\n", 3},
    {"// zorp blat flim flam glop zorp blat flim glop\n", 3},
    {"3.1 Zorp blat flim flam glop zorp blat flim glop\n", 4},
    {"... zorp blat flim flam glop zorp blat flim glop\n", 1},
    {"  4) zorp blat flim flam glop zorp blat flim glop\n", 5},
};

TEST(LineHandling, MarkersOfLongLines) {
    for (const MarkerCase& c : kMarkersOfLongLines) {
        pipetest::StartedEngine s;
        s.feed(c.line);
        EXPECT_EQ(s.engine->line_items[0].text_start, c.text_start) << c.line;
    }
}

struct CountCase {
    const char* name;
    const char* input;
    const char* output;
    int sentences, words;
};

// What the sentence loop counts: every sentence of two or more characters,
// and the words the tokeniser returns for it.
TEST(LineHandling, SentencesAndWordsCounted) {
    const CountCase cases[] = {
        {"two sentences", "Zorp blat. Flim.\n", "Zorp blat. Flim.\n", 2, 3},
        // The lone full stop is the end; the empty text before it passes
        // unchanged and is no sentence.
        {"lone full stop", ".\n", ".\n", 0, 0},
        // Punctuation only: counted as a sentence without words; its
        // delimiters go through the output text.  ('(' may begin a
        // sentence, so the first full stop ends one; '-' may not.)
        // The blank before the mark is the writer's and stays.
        {"punctuation-only sentence", "Zorp. (-- !\n", "Zorp. (-- !\n", 2, 1},
        {"full stop before a dash is no end", "Zorp. -- !\n", "Zorp. -- !\n", 1, 1},
        {"sentence across lines", "Zorp blat\nflim.\n", "Zorp blat flim.\n", 1, 3},
        // A line that ends in an ellipsis, three dots or the character, or
        // one closed by a quote, ends its sentence: the next line is not
        // joined to it; the blank before the dots stays.
        {"three dots and a quote", "\"Zorp blat...\"\nFlim.\n", "\"Zorp blat...\"\nFlim.\n", 2, 3},
        {"ellipsis character", "Zorp blat \xE2\x80\xA6\nFlim.\n", "Zorp blat \xE2\x80\xA6\nFlim.\n",
         2, 3},
        {"blank before the dots", "Zorp blat ...\nFlim.\n", "Zorp blat ...\nFlim.\n", 2, 3},
    };
    for (const CountCase& c : cases) {
        pipetest::StartedEngine s;
        const int sentences = s.engine->GetSentences();
        const int words = s.engine->GetWords();
        s.feed(c.input);
        s.finish_paragraph();
        EXPECT_EQ(s.take_output(), c.output) << c.name;
        EXPECT_EQ(s.engine->GetSentences() - sentences, c.sentences) << c.name;
        EXPECT_EQ(s.engine->GetWords() - words, c.words) << c.name;
    }
}

TEST(LineHandling, BlockWithEqualsIsTranscribed) {
    pipetest::StartedEngine s;
    s.feed("{~=\nHello\n~}\n");
    const std::string out = s.take_output();
    EXPECT_FALSE(out.empty());
    EXPECT_NE(out, "Hello\n");
    EXPECT_EQ(out.find('{'), std::string::npos);
    EXPECT_EQ(s.engine->no_translate_block, 0);
    EXPECT_EQ(s.engine->block_transliterate, 0);
}

TEST(LineHandling, ChangedMarkersMakeTheControlLines) {
    pipetest::StartedEngine s({"-NO <<>>"});
    s.engine->SetNoTranslateOpen("<<");
    s.engine->SetNoTranslateClose(">>");
    s.feed("<<\n{~ raw\n>>\n{~\n");
    // "{~" is no marker now: a line of punctuation only, copied as empty.
    EXPECT_EQ(s.take_output(), "{~ raw\n{~\n");
    EXPECT_EQ(s.engine->no_translate_block, 0);
}

TEST(LineHandling, OptionLineAppliesFromTheNextSentence) {
    pipetest::StartedEngine s;
    EXPECT_EQ(s.engine->settings_block.no_parse(), 0);
    s.feed("{~-G-\n");
    EXPECT_EQ(s.engine->settings_block.no_parse(), 1);
    EXPECT_EQ(s.take_output(), "");
}

TEST(LineHandling, FullParagraphIsTranslatedWhenTheNextLineArrives) {
    pipetest::StartedEngine s;
    s.engine->settings_block.set_max_lines(5);
    s.engine->ResetSession();
    s.feed("zorp k\nzorp q\nzorp x\nzorp y\nzorp z\n");
    EXPECT_EQ(s.take_output(), "");
    EXPECT_EQ(s.engine->line_count, 5);
    s.feed("zorp j\n");
    EXPECT_EQ(s.take_output(), "zorp k zorp q zorp x zorp y zorp z\n");
    EXPECT_EQ(s.engine->line_count, 1);
}

TEST(LineHandling, ShortLineTestWithOptEW) {
    pipetest::StartedEngine s;
    s.engine->settings_block.set_opt_EW(5);
    s.feed("zorp blat\nflim flam glop\n");
    EXPECT_EQ(s.take_output(), "zorp blat\n");
    s.finish_paragraph();
    EXPECT_EQ(s.take_output(), "flim flam glop\n");
}

TEST(LineHandling, BulletLineKeepsItsMarker) {
    pipetest::StartedEngine s;
    s.feed("zorp blat\n  1) flim flam glop\n");
    s.finish_paragraph();
    EXPECT_EQ(s.take_output(), "zorp blat\n  1) flim flam glop\n");
    s.feed("- flim flam glop\n");
    s.finish_paragraph();
    EXPECT_EQ(s.take_output(), "- flim flam glop\n");
}

TEST(LineHandling, WriteSourceShowsTheSourceBeforeTheTranslation) {
    pipetest::StartedEngine s;
    s.engine->settings_block.set_write_source(1);
    s.feed("Zorp blat.\n");
    EXPECT_EQ(s.take_output(), "\nZorp blat.\n\nZorp blat.\n");
    // At a paragraph end the end string is not repeated.
    s.feed("zorp blat\n\n");
    EXPECT_EQ(s.take_output(), "\nzorp blat\n\nzorp blat\n\n");
}

TEST(LineHandling, ResetSessionClearsTheRunState) {
    pipetest::StartedEngine s({"-LH 5"});
    CEngine& e = *s.engine;
    e.SetLineIsSentence(1);
    e.no_translate_block = e.no_translate_span = 1;
    e.line_count = 3;
    std::strcpy(e.end_string, ".");
    e.ResetSession();
    EXPECT_STREQ(e.end_string, "\n");
    EXPECT_EQ(e.line_count, 0);
    EXPECT_EQ(e.no_translate_block, 0);
    EXPECT_EQ(e.no_translate_span, 0);
    EXPECT_EQ(e.settings_block.line_is_sentence(), 0);
    EXPECT_EQ(e.line_items[5].text, nullptr);
    EXPECT_NE(e.line_items[4].text, nullptr);
}

}  // namespace

namespace {

TEST(LineHandlingOptions, ParagraphSizeRaisedByAnOptionLine) {
    pipetest::StartedEngine s({"-LH 5"});
    s.engine->ResetSession();
    s.feed("{~-LH 25\n");
    ASSERT_EQ(s.engine->GetMaxLines(), 25);
    for (int i = 0; i < 8; ++i) s.feed("zorp blat\n");
    EXPECT_EQ(s.engine->line_count, 8);
    s.finish_paragraph();
    EXPECT_EQ(s.take_output(),
              "zorp blat zorp blat zorp blat zorp blat zorp blat zorp blat zorp blat zorp blat\n");
}

}  // namespace
