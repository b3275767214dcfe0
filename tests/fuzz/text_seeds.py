#!/usr/bin/env python3
"""Writes the seeds of the input-text fuzz targets that hold dashes at line
ends, marks alone at line starts, no-translate spans (unclosed, after list
markers, closed across sentence ends, empty lines and list items, marks
that pair as none), lines read in pieces, control bytes, NUL bytes and
ANSI text (glue beside words the programs join or move among it) into
corpus/pipeline/ beside this script.

A seed is what fuzz_pipeline.cpp reads: a byte of settings (0: the input as
it is, the default options; 1: the input in ANSI; 0x08: the output keeps the
source's lines, as -F does), a byte of keys (bit set:
Ctrl+A after that sentence, which runs the grammar passes), a byte of what
the output is written as (0: as it is; 0x01: romanised, as -X does; bits
1-3: the output code mode, as -FO; bits 4-7: n, the output width 24 + n * n
when n is not 0), then the text.
A line longer than 2,047 bytes is read in pieces; the runs here put a dash,
a comma and the middle of a word at the ends of the pieces.
"""
import os

CORPUS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "pipeline")
ALL_CTRL_A = b"\x00\xff\x00"
EVERY_OTHER = b"\x00\x55\x00"
ANSI_EVERY_OTHER = b"\x01\x55\x00"
LAYOUT_EVERY_OTHER = b"\x08\x55\x00"
# Romanised (-X), every other key Ctrl+A.
ROMANISED_EVERY_OTHER = b"\x00\x55\x01"
# The source's lines kept at the width 25, every other key Ctrl+A.
LAYOUT_25_EVERY_OTHER = b"\x08\x55\x10"

LETTERS = "abcdefghijklmnopqrstuvwxyz"


# Words the passes once wrote as another word of their family after "'ll
# be" (a plural as its singular, an adverb as its adjective, a rare word as a
# near one, "evened" with its entry's form list), then sound neighbours.
FAMILY_WORDS = [
    "alit", "executables", "internals", "atomically", "EXECUTABLES", "non-executables",
    "visuals", "virtuals", "volcanics", "acrobatically", "aerodynamically", "evened",
    "alien", "executable", "internal", "atomic", "quiet", "dogs", "children", "better",
]


def text(lines):
    return ("\n".join(lines) + "\n").encode("latin-1")


# Code page 1252's typographic quotes, apostrophes and dashes, read as ASCII.
TYPOGRAPHIC = b"\x82\x84\x91\x92\x93\x94\x96\x97\xab\xad\xb4\xbb"


def every_ansi_byte():
    """Every other byte 0x80-0xFF of code page 1252 at the start, inside and
    at the end of a word, eight words a sentence."""
    words = [bytes([b]) + b"ab" + bytes([b]) + b"cd" + bytes([b])
             for b in range(0x80, 0x100) if b not in TYPOGRAPHIC]
    return b"".join(b"Zorp " + b" ".join(words[i:i + 8]) + b".\n"
                    for i in range(0, len(words), 8))


SEEDS = {
    # Dashes at line ends that break no word (the dash_at_line_end seed
    # holds words that are joined): each comes back where it stood, which
    # the check of what comes back judges.
    "line_end_dashes": ALL_CTRL_A
    + text(
        [
            'She shouted "stop-"',
            "and then ran away.",
            "I was going to say-",
            '"never mind" to him.',
            "Look at the x-",
            "(see below) here.",
            "The pre-",
            "[sic] text stays.",
            "It is well-",
            '"known" today.',
            "It was a 2-",
            "way street, a well-to-",
            "do man, exam-",
            "-ple.",
        ]
    ),
    # A word broken at a line end right after a sentence end inside its
    # token: the sentence, and with it the token, begins after the mark.
    "line_end_dash_after_stop": EVERY_OTHER
    + text(["The list of bugs is long.Lmo-", "eRondon is a short flight."]),
    # A no-translate span that nothing closes, transcribed, across a line
    # of its paragraph, and the paragraph after it.
    "unclosed_span": EVERY_OTHER
    + text(
        [
            "We saw {~= the dog and the cat. The man left.",
            "The cat and the dog.",
            "He met {~Ivan",
            "Petrov at noon.",
            "",
            "Then he went home.",
        ]
    ),
    # No-translate spans after list markers ("1)", "-", "2."), before one,
    # across the lines of a paragraph, and around contractions, names and
    # the first word of a sentence: their words come back as they stand,
    # which the check of what comes back judges.
    # No-translate blocks after a paragraph not yet ended, one that closes
    # and one that runs to the end of the text: the paragraph comes first.
    "block_after_paragraph": EVERY_OTHER
    + text(
        [
            "Keep it. london is big",
            "{~ ",
            "it is mine, london",
            "~}",
            "We saw london, and",
            "left it",
            "{~=",
            "then london, as it stands.",
        ]
    ),
    "spans_after_list_markers": ALL_CTRL_A
    + text(
        [
            "1) {~ london ~} now.",
            "- {~ we'll see ~} now.",
            "2. {~ i don't know ~} now.",
            "3) {~ (london) ~} and {~paris~} now.",
            "{~ 4) london is big ~} now.",
            "5) He said {~it's done~} twice.",
            "- {~ I don't know",
            "london ~} today.",
            "",
            "Keep {~ I don't know. london is ~} big.",
            "{~ it's mine ~}, he said.",
            "6) He said ({~ it's mine ~}) and \"{~we'll see~}\", then {~london~}. then.",
            "- ine ~}:){~ london ~} we ~}, go ~}:){~we'll see~}.",
        ]
    ),
    # A marker glued to marks, alone on its line after a list marker: the
    # line stands for no line without words.
    "span_marks_alone_after_list_markers": ALL_CTRL_A
    + text(
        [
            "- \xb3{~",
            "I don't know",
            "london ~} today.",
            "* ({~",
            "we'll see",
            "paris ~} now.",
            '1) "{~',
            "it's mine",
            '~}" now.',
            "Keep {~ it's",
            "london",
            "3) (~})",
            "I know london.",
        ]
    ),
    "spans_in_sentences": EVERY_OTHER
    + text(
        [
            "Keep {~ I don't know ~} now.",
            "{~ london is big ~} and so it is.",
            "We flew to {~ london ~} on {~ friday ~} and she'd {~ a apple ~}.",
            "The {~ trees is ~} tall, {~ it's ~} here.",
        ]
    ),
    # An open marker glued to a close marker before it ("~}{~x"), with
    # marks and a dash after it (no option line inside a line), NUL bytes
    # in the span: the span opens there.
    "span_opened_after_close_marker": ALL_CTRL_A
    + b"He said ~}{~I don't know ~} now.\n"
    + b"It had never been seen ~}{~-:){M2 \x02\x00\xb0`\x00\x00~ london ~} we ~}, go.\n"
    + b"We came ~}{~london~}, then ~}{~we'll see ~} twice.\n",
    # Span marks that pair as no markers, written as they stand: close
    # markers that close no span (at a token's end, its start, before marks
    # and alone), open markers that share their "~" with a close marker
    # ("{~}"), beside spans that pair (found lost: "on *{~}.Keep" came back
    # "on *{.Keep").
    "stray_span_marks": EVERY_OTHER
    + text(
        [
            "on *{~}.Keep {~ I do ~} here.",
            "He said ~} now, london~} and ~}paris ~}, then {~} and ({~}) too.",
            "He said ({~x~}) and {~~} now. We {~ saw {~} the ~} dog.",
        ]
    ),
    # Spans that a close marker closes across a line that ends its
    # sentence, empty lines, list items and a block, beside spans that none
    # closes (a later open marker comes first, or nothing), and a close
    # marker alone after a sentence.
    "spans_across_line_ends": ALL_CTRL_A
    + text(
        [
            "Keep {~ this.",
            "it's a apple in london ~} now.",
            "We saw {~ london.",
            "paris ~} now.",
            "1) {~ london",
            "2) paris ~} now.",
            "We saw {~ london",
            "",
            "",
            "paris, it's ~}, she'd go.",
            "Keep {~ I don't know.",
            "- it's london.",
            "",
            "3) He said, ({~ it's mine ~}) and left.",
            "We saw {~ rome. ~}",
            "The {~ trees is.",
            "{~",
            "it's ~} a block",
            "~}",
            "london is ~} big.",
            "We flew {~ to london.",
            "Then we left.",
        ]
    ),
    # A span that a close marker closes after thousands of empty lines,
    # each held by the look for the marker; and one that none closes after
    # as many.
    "span_closed_after_empty_lines": EVERY_OTHER
    + text(["Keep {~ it's london."] + [""] * 2000 + ["london isn't big ~} now."])
    + text(["We saw {~ paris."] + [""] * 1900 + ["it's rome now."]),
    # A word broken by dashes at several line ends in a row, in a paragraph
    # and where the short lines would end one.
    "line_end_breaks": EVERY_OTHER
    + text(
        [
            "The inspec-",
            "t-",
            "or came.",
            "The grea-",
            "se-",
            "proof paper is here.",
            "It was extra-",
            "ordi-",
            "nari-",
            "ly good, and well-",
            "kno-",
            "wn.",
            "My \xd4\xd4\x10\x0fexam-",
            "pid went, and my \xd4\xd4,exa-",
            "mi-",
            "ner too.",
        ]
    ),
    # Form feeds, vertical tabs and other control bytes between words and
    # before marks, and a page break on a line of its own.
    "control_bytes": EVERY_OTHER
    + text(
        [
            "Was it in the tin\f? Yes it was\v. He said\f: no\v, he did not\f\f!",
            "Was it in the \f tin \f\t ? Yes\a, it was\x1b. Then\x7f he left\x02.",
            "\f",
            "New page\x1f here.",
        ]
    ),
    # NUL bytes inside words, before marks, at line ends and alone.
    "nul_bytes": ALL_CTRL_A
    + text(["A wo\0rd here.\0", "Is it in the tin\0? Yes\0.", "\0\0", "The exam-\0", "ple."]),
    # ANSI letters and signs, and the glue byte of ANSI text around words
    # and marks.
    "ansi_letters": ANSI_EVERY_OTHER
    + text(
        [
            "The se\xf1or from M\xe1laga met \xc5sa and Bj\xf8rn.",
            "\xc9mile drove a \x8akoda to \x8eilina for \x805 or \xa33.",
            "We saw item-BBB \x1f\x1f\x1f\x1f: yes. We don't\x1f go \x1f(c\x1f)\x1f.",
            "We saw \x1fitem here. \x1f\x1f\x1f\x1f\x1fThen \x1f\x1f we left\x1f.",
        ]
    )
    + every_ansi_byte(),
    # The glue byte beside words the programs read as one ("out of",
    # "be able", "None of"), beside adverbs they move to their verb, and
    # before and after a span.
    "ansi_glue_joined_words": ANSI_EVERY_OTHER
    + text(
        [
            "They were driven out\x1f of the city.",
            "I won't be\x1f able to come.",
            "None \x1fof it was true, \x1fnone of\x1f it.",
            "Nobody who owns a cat ever truly\x1f owns a house.",
            "These are the worst potatoes I have ever\x1f \x1fgrown.",
            "The houses had been built too \x1fclose \x1fto the river.",
            "The \x1f{~ london ~}\x1f now, \x1f({~ it's ~})\x1f.",
            "The tickets will\x1f have sold out by\x1f the time we get there.",
            "It'll \x1fbe all right, \x1fit's\x1f fine.",
        ]
    ),
    # Words after "'ll be" at a sentence end, which the grammar passes fold
    # into the verb, and before "today": forms of another headword (plurals,
    # adverbs in -ly, rare words), capitals, a prefix and a word whose entry
    # lists its forms, each to come back as written; their sound neighbours.
    "family_after_will_be": ALL_CTRL_A
    + text(
        [
            frame % word
            for frame in ("It'll be %s.", "They'll be %s.", "It'll be %s today.")
            for word in FAMILY_WORDS
        ]
    ),
    # "be" after a past form read as an adverb, which a row once took out.
    "be_after_an_adverb_past_form": EVERY_OTHER
    + text(["It'll be evened be volcanics today.", "He was evened be nice.", "It is done be it."]),
    # A dash at the end of the first piece of a run without blanks.
    "piece_end_dash": ALL_CTRL_A + text(["a" * 2046 + "-" + "b" * 2000 + "."]),
    # A list joined by commas, longer than a piece.
    "piece_end_list": EVERY_OTHER
    + text([",".join("item-%d" % i for i in range(460)) + "."]),
    # A word longer than a piece inside a sentence.
    "piece_end_word": ALL_CTRL_A
    + text(["See the " + (LETTERS * 120) + " here, and then go home."]),
    # Words before a piece end whose last token ends in a dash or a mark.
    "piece_end_marks": EVERY_OTHER
    + text([("The well- known dog ran . . . and e.g. then: " * 60).strip()]),
    # With the source's lines kept, a list longer than a line text holds
    # after a word, with a line of its paragraph after it.
    "layout_run_longer_than_a_line": LAYOUT_EVERY_OTHER
    + text(["The list " + ",".join("item-%d" % i for i in range(390)), "and the dog went home."]),
    # Romanised: every ASCII mark, beside words and alone, and Russian
    # letters of code page 866, small and capital.
    "romanised_marks": ROMANISED_EVERY_OTHER
    + text(
        [
            "Is it 2 + 2 = 4? Tom & Jerry; fine! \"Yes,\" she said.",
            "50% of #1 @ $5, a*b/c. Use <b> and [c] | ~ ^ \\ `d' {e} (f) _g_.",
            "Isn't it? Let's see what you've got: a-b, c.d!",
        ]
    )
    + b"The word \x99\xe3\xaa\xa0 and \x9f\xa1\xab\xae\xaa\xae and \xf1\xa6 here.\n",
    # Written in code page KOI8-R (-FO koi8): English, its marks and Russian
    # letters of code page 866.
    "output_koi8": b"\x00\x55\x06"
    + text(["Tom & Jerry; fine! \"Yes,\" she said. 50% of #1 @ $5."])
    + b"The word \x99\xe3\xaa\xa0 and \xf1\xa6 here.\n",
    # Written on the Latin keyboard layout (-FO qwerty): a Russian letter
    # glued to an English word comes back as the ASCII key it is on.
    "output_latin_keys": b"\x00\x55\x0a"
    + b"Isn't it\xe4? The word \x99=\xe3\xaa\xa0 and \x9f\xa9 and \xf1\xa6 here; \x95\x9a.\n",
    # Romanised and written in code page 1252 (-X -FO ansi), the input in
    # code page 1252 too.
    "romanised_ansi_output": b"\x01\x55\x03"
    + b"The se\xf1or from M\xe1laga; \"caf\xe9\" @ <5> [6]. It's \x93here\x94.\n",
    # The source's lines kept at the width 25: marks glued to the word
    # before them and to the sentence after them, which no line end parts.
    "layout_glued_marks": LAYOUT_25_EVERY_OTHER
    + text(
        [
            '"Did you hear that noise?" she asked.',
            'He asked "Is it?" and she said "Why not?" then.',
            'He said "Go away now." We left.  "Really?!" No."Then?"(Yes.)',
            "Then the man saw the house over there.",
        ]
    ),
    # A word the finder reads as a past form with "'s" ("ran's") before a
    # token of stops alone, which leaves an empty word that writes the stops
    # back: the "'s" comes back with the word (a fuzzing run found it lost
    # in "dog ran's . . and e.g. then:").
    "past_form_s_before_stops": EVERY_OTHER
    + text(
        [
            "The well- known dog ran's . . and e.g. then: the dog went's . but then.",
            "The boy walked's . and so on. The man ran's ?. and then he stopped.",
            "The cat sat's . . and then it left. The dog ran's home.",
        ]
    ),
    # The same with a control byte in the stop token, which gives the stops
    # records of their own and leaves an unknown word without a text (found
    # lost in "sat's .\x05\0\0 .").
    "past_form_s_before_stops_and_control": EVERY_OTHER
    + text(
        [
            "The cat sat's .\x05\x00\x00 . and then it left. The dog ran's .\x01 now.",
        ]
    ),
    # A word the passes delete before a mark that they pass on in turn (a
    # sign read as part of the verb, a mark opening the next word): the
    # word's text goes with the mark (found lost in "what you've< got").
    "deleted_word_before_a_mark": ROMANISED_EVERY_OTHER
    + text(
        [
            "Let's see what you've< got: a-b. You've <got it. They've) got it.",
            "You have< got it. We've < got it.",
        ]
    ),
    # Marks alone at the start of a line, which close on the word that ends
    # the line before, and lines of them alone, which go on its sentence.
    "marks_alone_at_line_starts": EVERY_OTHER
    + text(
        [
            "Go (now",
            ") please. Call me (now",
            "), please. He said \"wait",
            '" and went. Go now',
            "!",
            "They came (at last",
            ")",
            "and then went home (why not",
            "?) on. Type the command cd",
            ". and press Enter.",
            "  Go (now",
            "  ) please.",
        ]
    ),
    # The source's lines kept at the width 25: a sentence after another on
    # its line, whose first run goes on the next line where it does not fit.
    "layout_sentence_after_sentence": LAYOUT_25_EVERY_OTHER
    + text(
        [
            "The weather was awful; nevertheless, the match went ahead.",
            "The man said that it was late. Tomorrow we go home.",
            '"Did you see the man?" Everybody said no. We waited... Nothing.',
            "  The little church (St. Mary's) was old. It is. Supercalifragilisticexpialidocious.",
        ]
    ),
}


def main():
    for name, data in SEEDS.items():
        assert len(data) <= 4099, name  # the target reads no more
        with open(os.path.join(CORPUS, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
