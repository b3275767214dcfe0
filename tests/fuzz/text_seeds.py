#!/usr/bin/env python3
"""Writes the seeds of the input-text fuzz targets that hold dashes at line
ends, no-translate spans (unclosed, after list markers) and lines read in
pieces into corpus/pipeline/ beside this script.

A seed is what fuzz_pipeline.cpp reads: a byte of settings (0: the input as
it is, the default options), a byte of keys (bit set: Ctrl+A after that
sentence, which runs the grammar passes), then the text.  A line longer
than 2,047 bytes is read in pieces; the runs here put a dash, a comma and
the middle of a word at the ends of the pieces.
"""
import os

CORPUS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "pipeline")
ALL_CTRL_A = b"\x00\xff"
EVERY_OTHER = b"\x00\x55"

LETTERS = "abcdefghijklmnopqrstuvwxyz"


def text(lines):
    return ("\n".join(lines) + "\n").encode("ascii")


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
}


def main():
    for name, data in SEEDS.items():
        assert len(data) <= 4098, name  # the target reads no more
        with open(os.path.join(CORPUS, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
