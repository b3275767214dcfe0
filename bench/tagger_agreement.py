#!/usr/bin/env python3
"""Word-class agreement of morvelw and quiblexw with two independent taggers.

Runs the programs over a text of one sentence a line and reads the word
classes they print on the error stream (the "Parts-of-Speech=" lines: one
class letter per word of the sentence as the program split it).  Runs
Apertium's English tagger and wink-pos-tagger over the same lines, aligns
the three splits word by word, maps every class and tag to one small common
set (the tables below) and prints how often the program agrees with each
tagger, and the taggers with each other, over the same words.

    bench/tagger_agreement.py [--bin DIR | --ref DIR --new DIR]
                              [--program morvelw|quiblexw|both] [--key K]...
                              [--letters] [--matrix] [--dump FILE] TEXT...

--bin (default build/bin) names the folder of the programs' drivers
(drive_morvelw, drive_quiblexw, built with the programs); --ref and --new
name two of them, whose figures are printed side by side.  --key gives
the key that answers each key wait (13, Enter, by default; 1 is Ctrl+A);
given twice or more, every key is measured.  --letters adds a table of
each class letter of the programs with what the taggers made of its words,
--matrix the full tables of one class against the other, and --dump
writes every aligned word with its letters and tags to a file.  A text of
4,000 lines takes about 20 seconds.

The taggers:
- Apertium's English analyser and tagger, Debian packages apertium and
  apertium-en-es (apt-get install apertium apertium-en-es).
- wink-pos-tagger with the machine's Node.js, installed outside the tree:
      npm install --prefix ~/.cache/fw-taggers/wink wink-pos-tagger
  (--wink DIR, or the environment variable FW_WINK_DIR, names another
  folder of that kind); bench/wink_tags.js runs it.

Alignment.  Every line is given to a program as a paragraph of its own,
followed by a marker paragraph whose class string is known, so the class
strings of each line (one or more sentences) are told apart.  The program
prints letters but not words, so the words are found by splitting the line
as the program does (words, marks split off their front and back,
contractions in one or two words, hyphenated and slashed words whole or
cut) and fitting that split to the letters at the least cost; a word
counts only where every fit of least cost gives it the same letter at no
cost.  The taggers' tokens are found in the line by their text.  A word is
aligned when all three (and every build, program and key of the run) have
a token of exactly the same place in the line; only words with a letter or
a digit count.  The output says how many words were aligned and why the
others were left out.
"""

import argparse
import collections
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
from run_bench import find_apertium  # noqa: E402

WINK_DIR = os.environ.get("FW_WINK_DIR", os.path.expanduser("~/.cache/fw-taggers/wink"))

# ---------------------------------------------------------------------------
# The common classes and the mappings to them.

NOUN, VERB, ADJ, ADV, PRON, DET, PREP, CONJ, NUM, OTHER = (
    "noun", "verb", "adj", "adv", "pron", "det", "prep", "conj", "num", "other")
CLASSES = [NOUN, VERB, ADJ, ADV, PRON, DET, PREP, CONJ, NUM, OTHER]

# The programs' class letters (a byte each; the letters above 0x7F are code
# page 866 letters, given here by their byte).  A letter not listed is other.
OUR_LETTERS = {
    # nouns: singular, plural, an unknown word with a capital (a name), and
    # the noun-or-verb readings the rules left open (three in five of these
    # are nouns to Apertium), with their -s form
    "N": NOUN, "n": NOUN, "\x89": NOUN, "Z": NOUN, "z": NOUN,
    # verbs: base, -s form, past or participle, -ing forms, the auxiliaries
    # (X), "have" (Y), the modals (U) and the other letters of the verb group
    "V": VERB, "v": VERB, "E": VERB, "e": VERB, "F": VERB, "f": VERB, "G": VERB, "g": VERB,
    "u": VERB, "x": VERB, "y": VERB, "X": VERB, "Y": VERB, "U": VERB,
    # adjectives (and "a", "i", 0xAD of the adjective group)
    "A": ADJ, "a": ADJ, "i": ADJ, "\xad": ADJ,
    # adverbs: "D"; "d" ("still", "just", "again", "please") and "k"
    # ("neither") go with "D" and the negation "K" in the rows' gaps
    "D": ADV, "d": ADV, "K": ADV, "k": ADV,
    # pronouns: subject, object, "one"; the question words (but see below)
    "R": PRON, "M": PRON, "S": PRON, "Q": PRON,
    # article, determiner, possessive determiner
    "T": DET, "L": DET, "O": DET,
    # prepositions; "p" is a particle or preposition after a verb ("in",
    # "on", "off"); "B" and "b" are "to" before a verb, which both taggers
    # call a preposition
    "P": PREP, "p": PREP, "B": PREP, "b": PREP,
    # conjunctions, the subordinating "J" ("like", "since"), and the clause
    # marks the rules give conjunctions
    "C": CONJ, "J": CONJ, ";": CONJ, "&": CONJ,
    # a number, a number word, and "h", which the rules give numbers with
    # marks, years and numbers after a name ("version 2")
    "H": NUM, "I": NUM, "h": NUM,
}
# Not listed, so other: "?" (a word still unknown), "#" (a word left
# untranslated: addresses, names of files, codes), "w" (a further word of
# a split or joined word), "j", "-" and the other letters the rules give a
# few words.
# The question words are one class of ours; those that ask for a place, a
# time, a manner or a reason are adverbs to both taggers.
QUESTION_ADVERBS = {"how", "when", "where", "why", "whenever", "wherever", "however"}

# wink-pos-tagger's Penn Treebank tags.
PENN = {
    "NN": NOUN, "NNS": NOUN, "NNP": NOUN, "NNPS": NOUN,
    "VB": VERB, "VBD": VERB, "VBG": VERB, "VBN": VERB, "VBP": VERB, "VBZ": VERB, "MD": VERB,
    "JJ": ADJ, "JJR": ADJ, "JJS": ADJ,
    "RB": ADV, "RBR": ADV, "RBS": ADV, "WRB": ADV, "RP": ADV,
    "PRP": PRON, "WP": PRON, "EX": PRON,
    "DT": DET, "PDT": DET, "WDT": DET, "PRP$": DET, "WP$": DET,
    "IN": PREP, "TO": PREP,
    "CC": CONJ,
    "CD": NUM,
}
# Penn's IN is a preposition or a subordinating conjunction; Apertium and
# our programs tell the two apart, so these words of IN are conjunctions.
SUBORDINATORS = {"although", "because", "if", "though", "unless", "whereas", "whether",
                 "while", "whilst"}

# Apertium's first tag of the first reading.
APERTIUM_TAGS = {
    "n": NOUN, "np": NOUN,
    "vblex": VERB, "vbser": VERB, "vbhaver": VERB, "vbmod": VERB, "vbdo": VERB, "vaux": VERB,
    "adj": ADJ,
    "adv": ADV, "preadv": ADV,
    "prn": PRON, "rel": PRON,
    "det": DET, "predet": DET,
    "pr": PREP,
    "cnjcoo": CONJ, "cnjsub": CONJ, "cnjadv": CONJ,
    "num": NUM,
}


def our_class(letter, word):
    cls = OUR_LETTERS.get(letter, OTHER)
    if letter == "Q" and word.lower() in QUESTION_ADVERBS:
        return ADV
    return cls


def penn_class(tag, word):
    if tag == "IN" and word.lower() in SUBORDINATORS:
        return CONJ
    return PENN.get(tag, OTHER)


def apertium_class(tags):
    return APERTIUM_TAGS.get(tags[0], OTHER) if tags else OTHER


# ---------------------------------------------------------------------------
# The programs.

# A paragraph between the lines whose class string no line of prose gives:
# nine unknown words.
MARKER = " ".join(["xqzv"] * 9)
MARKER_CLASSES = "*" + "?" * 9 + "*"


def program_classes(bindir, program, key, lines, work):
    """The class strings of each line, brackets taken off, joined."""
    run = tempfile.mkdtemp(dir=work)
    text = os.path.join(run, "in.txt")
    with open(text, "wb") as f:
        for line in lines:
            f.write(line.encode("utf-8") + b"\n\n" + MARKER.encode() + b"\n\n")
    driver = os.path.join(bindir, "drive_" + program)
    env = dict(os.environ, FWBIN=bindir)
    with open(os.path.join(run, "stdout.txt"), "wb") as out, open(
            os.path.join(run, "stderr.txt"), "wb") as err:
        status = subprocess.call([driver, "--key", str(key), text, "out.txt", "-SE-", "-N"],
                                 cwd=run, env=env, stdin=subprocess.DEVNULL, stdout=out, stderr=err)
    if status != 0:
        sys.exit(f"{driver} ended with status {status}")
    with open(os.path.join(run, "stderr.txt"), "rb") as f:
        err = f.read()
    shutil.rmtree(run)
    strings = [m.decode("latin-1") for m in re.findall(rb"Parts-of-Speech=([^\n]*)", err)]
    result, current = [], []
    for s in strings:
        if s == MARKER_CLASSES:
            result.append("".join(c[1:-1] for c in current))
            current = []
        else:
            current.append(s)
    if len(result) != len(lines) or current:
        sys.exit(f"{program}: {len(result)} marker sentences for {len(lines)} lines")
    return result


# How the programs split a line into words, as far as it can be told from
# outside.  Each token of the line offers one or more alternative splits;
# an item of a split is a word (W), a mark (P) or a stretch whose split is
# not known (S: one or more letters).

LEADING = set("\"'([{<`,;:!-$%&*+=~|\\@^")
TRAILING = set("\"')]}>`,;:!?-%&*+=~|\\@^.")
# Marks that end a sentence: the class string has no letter for them there.
ENDS = set(".?!;:")
APOSTROPHE_RE = re.compile(r"([A-Za-z]+)('[A-Za-z]+)\Z")
ALWAYS_SPLIT = {"n't", "'re", "'ve", "'ll", "'m", "'d"}
KEPT_WHOLE = {"shouldn't", "mustn't", "needn't", "mightn't", "oughtn't"}
N_T_RE = re.compile(r"([A-Za-z]+)(n't)\Z", re.IGNORECASE)


def predict_split(line):
    """[[alternative, ...], ...] per token; an alternative is a list of
    items (kind, start, end, text, whether it may have no letter)."""
    tokens = []
    for m in re.finditer(r"\S+", line):
        start, chunk = m.start(), m.group()
        lead = 0
        while lead < len(chunk) and chunk[lead] in LEADING:
            if chunk[lead] == "/" or chunk[lead] == "#":
                break
            lead += 1
        trail = len(chunk)
        while trail > lead and chunk[trail - 1] in TRAILING:
            if chunk[trail - 1] == "." and trail - 2 >= lead and chunk[trail - 2].isalpha():
                # A dot after a letter is the end of the sentence or part of
                # the word ("p.m."): a mark that may have no letter.
                trail -= 1
                break
            trail -= 1
        for i in range(lead):
            tokens.append([[mark(start + i, chunk[i])]])
        core = chunk[lead:trail]
        cs = start + lead
        if core:
            tokens.append(core_split(core, cs))
        for i in range(trail, len(chunk)):
            tokens.append([[mark(start + i, chunk[i])]])
    # "by" before an -ing form is taken out of the parse.
    for ti in range(len(tokens) - 1):
        this, after = tokens[ti][0][0], tokens[ti + 1][0][0]
        if this[3].lower() == "by" and after[0] == "W" and after[3].lower().endswith("ing"):
            tokens[ti] = [[this[:4] + (True,)]]
    return tokens


def mark(at, c):
    return ("P", at, at + 1, c, c in ENDS)


def core_split(core, cs):
    """The alternative splits of a word with its marks taken off."""
    whole = ("W", cs, cs + len(core), core, False)
    if not core.isascii():
        return [[("S", cs, cs + len(core), core, False)]]
    m = N_T_RE.match(core) or APOSTROPHE_RE.match(core)
    if m:
        # The rules split "n't", "'re", "'ve", "'ll", "'m" and "'d" off the
        # word, and "'s" off a pronoun but not off a noun; not every word.
        a = len(m.group(1))
        split = [("W", cs, cs + a, core[:a], False), ("W", cs + a, cs + len(core), core[a:], False)]
        if core[a:].lower() in ALWAYS_SPLIT and core.lower() not in KEPT_WHOLE:
            return [split]
        return [[whole], split]
    # The program cuts a word at a dash or a slash unless it knows the
    # whole, always at an opening bracket, and at a comma not before a digit.
    cuts = [i for i, c in enumerate(core)
            if c in "-/([" or (c == "," and not (i + 1 < len(core) and core[i + 1].isdigit()))]
    if not cuts:
        # Letters and digits together ("ext4", "v2.35.3") may be read as
        # one word or as a word and a number; a dot in front as a word too.
        runs = [r for r in re.finditer(r"[A-Za-z]+|[0-9][0-9.]*|.", core)]
        if core.startswith(".") and len(core) > 1:
            return [[whole], [("P", cs, cs + 1, ".", False),
                              ("W", cs + 1, cs + len(core), core[1:], False)]]
        if len(runs) > 1 and all(r.group()[0].isalnum() for r in runs):
            return [[whole], [("W", cs + r.start(), cs + r.end(), r.group(), False) for r in runs]]
        return [[whole]]
    parts, at = [], 0
    for i in cuts + [len(core)]:
        if i == at or "'" in core[at:i]:
            return [[("S", cs, cs + len(core), core, False)]]
        parts.append(("W", cs + at, cs + i, core[at:i], False))
        if i < len(core):
            parts.append(("P", cs + i, cs + i + 1, core[i], False))
        at = i + 1
    if any(core[i] in "([," for i in cuts):
        return [parts]
    return [[whole], parts]


def mark_fits(sign, letter):
    """Whether a mark may stand as this letter in the class string."""
    return sign == letter or sign in SIGNS_READ_AS_WORDS or (sign, letter) in MARK_LETTERS


# The letters the rules give marks besides their own: a comma that ends a
# clause, a dash, brackets standing alone, a quote written with apostrophes.
MARK_LETTERS = {(",", ";"), (",", "&"), (",", "j"), (",", "|"), (",", "\xa3"), ("-", "^"),
                ("-", "\xa3"), ("(", "{"), (")", "}"), ("(", "w"), (")", "w"), ("[", "\xa9"),
                ("]", "\xa9"), ("'", '"')}
# Signs the rules read as words, of any class ("2 + 2 = 4": "&", "%";
# "Mail > Sent": "V"; "$100": "I").
SIGNS_READ_AS_WORDS = set("<>=+*&~|@#$")
# Letters that only marks get; every other letter is a word's.
MARK_ONLY = set("()[]{}\"'/,:.!%$^`<>=+|\\~@-")

COST_MISS = 1    # an item without a letter, or a letter without an item
COST_WRONG = 2   # a word on a mark's letter or a mark on a word's letter
MOST_IN_STRETCH = 8


INF = float("inf")


def moves(letters, item, j):
    """(letters used, cost) of an item put at letter j."""
    kind, _, _, text, optional = item
    n = len(letters)
    if kind == "S":
        return [(0, COST_MISS)] + [(k, 0) for k in range(1, min(MOST_IN_STRETCH, n - j) + 1)]
    res = [(0, 0 if optional else COST_MISS)]
    if j < n:
        c = letters[j]
        if kind == "W":
            res.append((1, COST_WRONG if c in MARK_ONLY else 0))
        else:
            res.append((1, 0 if mark_fits(text, c) else COST_WRONG))
    return res


def fit_band(letters, count, end, by_source, lo, hi, budget):
    """Least costs from the start to (node, letter) and from there to the
    end, over the letters within `budget` of each node's bounds."""
    n = len(letters)
    band = [range(max(0, lo[u] - budget), min(n, hi[u] + budget) + 1) for u in range(count)]
    f = [dict() for _ in range(count)]
    f[0][0] = 0
    for u in range(count):
        row = f[u]
        for j in band[u]:
            if j in row and j + 1 <= band[u].stop - 1:
                if row[j] + COST_MISS < row.get(j + 1, INF):
                    row[j + 1] = row[j] + COST_MISS
        for e in by_source[u]:
            to = f[e[1]]
            for j, fu in list(row.items()):
                for k, c in moves(letters, e[2], j):
                    if fu + c < to.get(j + k, INF) and j + k in band[e[1]]:
                        to[j + k] = fu + c
    best = f[end].get(n, INF)
    b = [dict() for _ in range(count)]
    b[end][n] = 0
    for u in range(count - 1, -1, -1):
        row = b[u]
        for e in by_source[u]:
            to = b[e[1]]
            for j in band[u]:
                for k, c in moves(letters, e[2], j):
                    t = to.get(j + k, INF)
                    if t + c < row.get(j, INF):
                        row[j] = t + c
        for j in reversed(band[u]):
            if j + 1 in row and row[j + 1] + COST_MISS < row.get(j, INF):
                row[j] = row[j + 1] + COST_MISS
    return f, b, best


def fit_split(tokens, letters):
    """Fits the predicted split to the class letters.  Returns the words
    placed for certain, {(start, end): letter}, and the least cost."""
    # The split as a graph whose nodes are numbered in topological order:
    # a token runs from its first node to its last, each alternative along
    # nodes of its own between them, an edge per item.
    edges = []  # (from, to, item, token index, alternative)
    first = 0
    count = 1
    for ti, alts in enumerate(tokens):
        inner = []
        for alt in alts:
            inner.append(list(range(count, count + len(alt) - 1)))
            count += len(alt) - 1
        last = count
        count += 1
        for ai, alt in enumerate(alts):
            path = [first] + inner[ai] + [last]
            for k, item in enumerate(alt):
                edges.append((path[k], path[k + 1], item, ti, ai))
        first = last
    end = first
    n = len(letters)
    by_source = collections.defaultdict(list)
    for e in edges:
        by_source[e[0]].append(e)
    # The fewest and the most letters a path to each node uses.
    lo = [0] * count
    hi = [0] * count
    for u in range(1, count):
        lo[u] = n + MOST_IN_STRETCH * count
    for u in range(count):
        for _, v, item, _, _ in by_source[u]:
            least = 0 if item[4] else 1
            most = MOST_IN_STRETCH if item[0] == "S" else 1
            lo[v] = min(lo[v], lo[u] + least)
            hi[v] = max(hi[v], hi[u] + most)
    # A fit of cost at most `budget` stays within `budget` letters of those
    # bounds: beyond them it would leave more letters or items without a
    # partner.  Widen the band until the least cost found lies within it.
    budget = 4
    while True:
        f, b, best = fit_band(letters, count, end, by_source, lo, hi, budget)
        if best <= budget:
            break
        budget = best if best != INF else budget + n + count
    uses = collections.defaultdict(set)
    alternatives = collections.defaultdict(set)
    for x, e in enumerate(edges):
        u, v, item, ti, ai = e
        for j, fu in f[u].items():
            for k, c in moves(letters, item, j):
                if fu + c + b[v].get(j + k, INF) == best:
                    uses[x].add((j, k, c))
                    alternatives[ti].add(ai)
    # A word is placed when every fit of least cost takes the same
    # alternative of its token and gives the word the same letter, at no cost.
    placed = {}
    for x, (u, v, item, ti, ai) in enumerate(edges):
        if item[0] == "W" and alternatives[ti] == {ai} and len(uses[x]) == 1:
            j, k, c = next(iter(uses[x]))
            if k == 1 and c == 0:
                placed[(item[1], item[2])] = letters[j]
    return placed, best


# ---------------------------------------------------------------------------
# The taggers.

def apertium_tokens(lines, work):
    """Per line, [(start, end, word, tags or None)]: tags of a word Apertium
    does not know are None; a unit of several words is left out."""
    found = find_apertium()
    if not found:
        sys.exit("Apertium's English tagger is not installed: apt-get install apertium apertium-en-es")
    morf, prob = found
    special = set("\\[]^$/<>@{}")
    text = "\0".join("".join("\\" + c if c in special else c for c in line) for line in lines) + "\0"
    source = os.path.join(work, "apertium.txt")
    with open(source, "wb") as f:
        f.write(text.encode("utf-8"))
    with open(source, "rb") as fin:
        lt = subprocess.Popen(["lt-proc", "-z", morf], stdin=fin, stdout=subprocess.PIPE)
    tagger = subprocess.Popen(["apertium-tagger", "-z", "-g", "-p", prob], stdin=lt.stdout,
                              stdout=subprocess.PIPE)
    lt.stdout.close()
    out = tagger.stdout.read().decode("utf-8")
    if tagger.wait() != 0 or lt.wait() != 0:
        sys.exit("Apertium's analyser or tagger failed")
    chunks = out.split("\0")
    if len(chunks) < len(lines):
        sys.exit(f"Apertium gave {len(chunks)} lines for {len(lines)}")
    return [apertium_line(line, chunk) for line, chunk in zip(lines, chunks)]


def apertium_units(chunk):
    """The units ^surface/analysis$ of one line of the tagger's output."""
    units, i = [], 0
    while i < len(chunk):
        if chunk[i] == "\\":
            i += 2
            continue
        if chunk[i] != "^":
            i += 1
            continue
        fields, cur, i = [], [], i + 1
        while i < len(chunk) and chunk[i] != "$":
            c = chunk[i]
            if c == "\\" and i + 1 < len(chunk):
                cur.append(chunk[i + 1])
                i += 2
                continue
            if c == "/" and not fields:
                fields.append("".join(cur))
                cur = []
            else:
                cur.append(c)
            i += 1
        fields.append("".join(cur))
        i += 1
        if len(fields) == 2:
            units.append((fields[0], fields[1]))
    return units


def apertium_line(line, chunk):
    tokens, pos = [], 0
    for surface, analysis in apertium_units(chunk):
        at = line.find(surface, pos)
        if at < 0 or not surface:
            continue
        pos = at + len(surface)
        if " " in surface:
            tokens.append((at, pos, surface, "multiword"))
            continue
        if analysis.startswith("*"):
            tokens.append((at, pos, surface, None))
            continue
        parts = [re.findall(r"<([^>]+)>", p) for p in re.split(r"(?<=>)\+", analysis)]
        cut = None
        if len(parts) == 2 and surface.lower().endswith("n't"):
            cut = len(surface) - 3
        elif len(parts) == 2 and "'" in surface[1:]:
            cut = surface.index("'", 1)
        if cut:
            tokens.append((at, at + cut, surface[:cut], parts[0]))
            tokens.append((at + cut, pos, surface[cut:], parts[1]))
        else:
            tokens.append((at, pos, surface, parts[0]))
    return tokens


def wink_tokens(lines, wink_dir):
    """Per line, [(start, end, word, Penn tag)]."""
    modules = os.path.join(wink_dir, "node_modules")
    if not shutil.which("node") or not os.path.isdir(os.path.join(modules, "wink-pos-tagger")):
        sys.exit("wink-pos-tagger is not installed: npm install --prefix "
                 f"{wink_dir} wink-pos-tagger (and Node.js: apt-get install nodejs npm)")
    env = dict(os.environ, NODE_PATH=modules)
    proc = subprocess.run(["node", os.path.join(HERE, "wink_tags.js")], env=env,
                          input="\n".join(lines) + "\n", capture_output=True, text=True)
    if proc.returncode != 0:
        sys.exit("wink-pos-tagger failed: " + proc.stderr)
    out = proc.stdout.split("\n")
    result = []
    for line, js in zip(lines, out):
        tokens, pos = [], 0
        for value, tag in json.loads(js):
            at = line.find(value, pos)
            if at < 0:
                continue
            pos = at + len(value)
            tokens.append((at, pos, value, tag))
        result.append(tokens)
    if len(result) != len(lines):
        sys.exit(f"wink-pos-tagger gave {len(result)} lines for {len(lines)}")
    return result


# ---------------------------------------------------------------------------
# Reading the texts and putting it together.

def read_lines(paths):
    lines = []
    for path in paths:
        with open(path, encoding="utf-8", errors="replace") as f:
            for line in f:
                line = line.strip()
                if line:
                    lines.append(line)
    return lines


def has_word(text):
    return any(c.isalnum() for c in text)


def percent(a, n):
    return f"{100.0 * a / n:5.1f}%" if n else "    -"


def column_name(program, key, label):
    return f"{program} key {key}" + (f" {label}" if label else "")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("texts", nargs="+", help="texts of one sentence a line")
    ap.add_argument("--bin", help="folder of drive_morvelw and drive_quiblexw (default build/bin)")
    ap.add_argument("--ref", help="folder of the drivers of the build compared against")
    ap.add_argument("--new", help="folder of the drivers of the build compared")
    ap.add_argument("--program", choices=["morvelw", "quiblexw", "both"], default="both")
    ap.add_argument("--key", type=int, action="append",
                    help="key that answers each key wait: 13 Enter (default), 1 Ctrl+A; repeatable")
    ap.add_argument("--wink", default=WINK_DIR, help="folder wink-pos-tagger is installed in")
    ap.add_argument("--letters", action="store_true", help="table of the class letters")
    ap.add_argument("--matrix", action="store_true", help="full confusion tables")
    ap.add_argument("--dump", help="write every aligned word with its classes to this file")
    args = ap.parse_args()

    if (args.ref is None) != (args.new is None):
        ap.error("--ref and --new go together")
    if args.ref and args.bin:
        ap.error("--bin or --ref and --new")
    builds = [("ref", args.ref), ("new", args.new)] if args.ref else [
        ("", args.bin or os.path.join(ROOT, "build", "bin"))]
    programs = ["morvelw", "quiblexw"] if args.program == "both" else [args.program]
    keys = args.key or [13]
    for _, bindir in builds:
        for p in programs:
            if not os.path.exists(os.path.join(bindir, "drive_" + p)):
                sys.exit(f"drive_{p} not found in {bindir}: build the project first")

    lines = read_lines(args.texts)
    work = tempfile.mkdtemp(prefix="fw_tagger_")
    try:
        aper = apertium_tokens(lines, work)
        wink = wink_tokens(lines, args.wink)
        columns = []  # (name, class strings per line, words placed per line, lines not fitting)
        fitted = {}
        for label, bindir in builds:
            bindir = os.path.abspath(bindir)
            for p in programs:
                for key in keys:
                    strings = program_classes(bindir, p, key, lines, work)
                    placed, unfit = [], 0
                    for line, letters in zip(lines, strings):
                        if (line, letters) not in fitted:
                            fitted[(line, letters)] = fit_split(predict_split(line), letters)
                        got, cost = fitted[(line, letters)]
                        placed.append(got)
                        unfit += cost > 0
                    columns.append((column_name(p, key, label), strings, placed, unfit))
    finally:
        shutil.rmtree(work, ignore_errors=True)

    # The words of the text, as wink splits it, and which of them all align.
    total = 0
    reasons = collections.Counter()
    rows = []  # (line, word, Apertium class, wink class, letters, our classes, Apertium tags, wink tag)
    pair_all = [0, 0]
    for li, line in enumerate(lines):
        a_at = {(s, e): (w, t) for s, e, w, t in aper[li]}
        for s, e, word, tag in wink[li]:
            if not has_word(word):
                continue
            total += 1
            wc = penn_class(tag, word)
            a = a_at.get((s, e))
            if a is None or a[1] == "multiword":
                reasons["split otherwise by Apertium"] += 1
                continue
            if a[1] is None:
                reasons["unknown to Apertium"] += 1
                continue
            ac = apertium_class(a[1])
            pair_all[0] += 1
            pair_all[1] += ac == wc
            letters = []
            for name, _, placed, _ in columns:
                letter = placed[li].get((s, e))
                if letter is None:
                    break
                letters.append(letter)
            if len(letters) < len(columns):
                reasons["not placed in the class string of " + columns[len(letters)][0]] += 1
                continue
            rows.append((li, word, ac, wc, letters, [our_class(c, word) for c in letters],
                         "/".join(a[1]), tag))

    n = len(rows)
    named = ", ".join(args.texts) if len(args.texts) <= 2 else (
        f"{len(args.texts)} files in {os.path.commonpath([os.path.abspath(t) for t in args.texts])}")
    print(f"Text: {named}: {len(lines)} lines, {total} words (as wink splits them)")
    print(f"Aligned: {n} words ({percent(n, total).strip()}); left out: {total - n}")
    for reason, count in reasons.most_common():
        print(f"  {count:7}  {reason}")
    print("  Lines whose split fitted the class letters only with words or letters left over: "
          + ", ".join(f"{c[0]} {c[3]}" for c in columns))
    print()
    aw = sum(r[2] == r[3] for r in rows)
    labels = [label for label, _ in builds]
    print("Agreement over the aligned words")
    if len(builds) == 1:
        print(f"  {'':22} {'Apertium':>9} {'wink':>9}")
    else:
        print(f"  {'':22} {'Apertium':^17} {'wink':^17}")
        print(f"  {'':22} " + " ".join(f"{x:>8}" for x in labels + labels))
    for p in programs:
        for key in keys:
            cells = []
            for t in (2, 3):
                for label in labels:
                    ci = next(i for i, c in enumerate(columns) if c[0] == column_name(p, key, label))
                    cells.append(percent(sum(r[5][ci] == r[t] for r in rows), n))
            print(f"  {p + ' key ' + str(key):22} " + " ".join(f"{x:>8}" for x in cells))
    print(f"  {'Apertium vs wink':22} {percent(aw, n):>8}")
    print(f"  (Apertium vs wink over all {pair_all[0]} words both tag:"
          f" {percent(pair_all[1], pair_all[0]).strip()})")

    # Per class: how many words each gives the class, and how often the
    # other side agrees.
    same = {}
    for ci, column in enumerate(columns):
        earlier = next((c for c in columns[:ci] if c[1] == column[1]), None)
        if earlier:
            same[ci] = earlier[0]
    if same:
        print()
        for ci, other in same.items():
            print(f"{columns[ci][0]}: the same class letters as {other} on every line")
    for ci, column in enumerate(columns):
        if ci in same:
            continue
        name = column[0]
        print()
        print(f"Per class, {name}: the words it gives the class and the share of them each tagger")
        print("gives the class too; the words each tagger gives the class and the share of them")
        print(f"{name} gives it too; what Apertium makes of the rest of {name}'s words")
        print(f"  {'class':6} {'ours':>7} {'Apert.':>7} {'wink':>7}   {'Apert.':>7} {'ours':>7}"
              f"   {'wink':>7} {'ours':>7}   Apertium otherwise")
        for cls in CLASSES:
            mine = [r for r in rows if r[5][ci] == cls]
            by_a = [r for r in rows if r[2] == cls]
            by_w = [r for r in rows if r[3] == cls]
            if not mine and not by_a and not by_w:
                continue
            otherwise = collections.Counter(r[2] for r in mine if r[2] != cls).most_common(3)
            print(f"  {cls:6} {len(mine):7} {percent(sum(r[2] == cls for r in mine), len(mine)):>7}"
                  f" {percent(sum(r[3] == cls for r in mine), len(mine)):>7}"
                  f"   {len(by_a):7} {percent(sum(r[5][ci] == cls for r in by_a), len(by_a)):>7}"
                  f"   {len(by_w):7} {percent(sum(r[5][ci] == cls for r in by_w), len(by_w)):>7}"
                  "   " + ", ".join(f"{c} {k}" for c, k in otherwise))
        if args.matrix:
            for tname, ti in (("Apertium", 2), ("wink", 3)):
                print(f"  {name} (rows) against {tname} (columns):")
                print("  " + " " * 7 + "".join(f"{c:>7}" for c in CLASSES))
                for cls in CLASSES:
                    counts = collections.Counter(r[ti] for r in rows if r[5][ci] == cls)
                    print(f"  {cls:7}" + "".join(f"{counts[c]:7}" for c in CLASSES))
    if args.matrix:
        print()
        print("Apertium (rows) against wink (columns):")
        print("  " + " " * 7 + "".join(f"{c:>7}" for c in CLASSES))
        for cls in CLASSES:
            counts = collections.Counter(r[3] for r in rows if r[2] == cls)
            print(f"  {cls:7}" + "".join(f"{counts[c]:7}" for c in CLASSES))

    if args.letters:
        for ci, column in enumerate(columns):
            if ci in same:
                continue
            name = column[0]
            print()
            print(f"Class letters of {name}: words, the common class, the share Apertium / wink agree,"
                  " what Apertium gives them")
            by_letter = collections.defaultdict(list)
            for r in rows:
                by_letter[r[4][ci]].append(r)
            for letter, rs in sorted(by_letter.items(), key=lambda x: -len(x[1])):
                shown = letter if letter.isprintable() and ord(letter) < 128 else f"0x{ord(letter):02X}"
                tags = collections.Counter(r[2] for r in rs).most_common(4)
                print(f"  {shown:5} {len(rs):7} {OUR_LETTERS.get(letter, OTHER):6}"
                      f" {percent(sum(r[5][ci] == r[2] for r in rs), len(rs)):>7}"
                      f" {percent(sum(r[5][ci] == r[3] for r in rs), len(rs)):>7}   "
                      + ", ".join(f"{c} {k}" for c, k in tags))

    if args.dump:
        with open(args.dump, "w", encoding="utf-8") as f:
            f.write("line\tword\tApertium\twink\t" + "\t".join(c[0] for c in columns) + "\n")
            for li, word, ac, wc, letters, ours, atags, wtag in rows:
                f.write(f"{li + 1}\t{word}\t{ac} {atags}\t{wc} {wtag}\t"
                        + "\t".join(f"{o} {ascii(l)[1:-1]}" for o, l in zip(ours, letters)) + "\n")


if __name__ == "__main__":
    main()
