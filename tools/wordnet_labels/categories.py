#!/usr/bin/env python3
"""Chooses the semantic categories of the meaning-label table's grammar-feature
rules and writes them to categories.txt beside this file.

A category is a WordNet synset named by a label of the table: the first noun
sense of a label that the noun block introduces ("bird", "vehicle",
"church"), or the first verb sense of a label that the verb block introduces
("kill", "steal").  The dictionary generator gives every noun and verb the
code of its category: the nearest synset of the list above the word's first
sense (the sense itself at distance 0, then its hypernyms and instance
hypernyms breadth first), and writes the code as grammar-code letters that
the label rules test.  See README.md beside this file.

Usage: categories.py [--wordnet DIR] [--repo DIR] [--out DIR]
"""

import argparse
import os
import re

# Codes available: 8 bits for nouns, 7 for verbs (0 means no category).
NOUN_CODES = 255
VERB_CODES = 127
# First and last labels (exclusive) that the two blocks introduce.
NOUN_BLOCK_LABELS = ("clever", "injure")
VERB_BLOCK_LABELS = ("injure", "unknown word")


class Taxonomy:
    """Lemmas with their senses, and hypernym links, of one part of speech."""

    def __init__(self, root, pos):
        name = {"n": "noun", "v": "verb"}[pos]
        self.first = {}  # lemma -> offset of its first sense
        self.up = {}     # offset -> [hypernym offsets] in file order
        self.lexfile = {}
        with open(os.path.join(root, "index." + name), encoding="latin-1") as f:
            for line in f:
                if line.startswith("  "):
                    continue
                x = line.split()
                p_cnt = int(x[3])
                offs = x[4 + p_cnt + 2:]
                if offs:
                    self.first[x[0].lower()] = offs[0]
        with open(os.path.join(root, "data." + name), encoding="latin-1") as f:
            for line in f:
                if line.startswith("  "):
                    continue
                x = line.split(" | ")[0].split()
                w_cnt = int(x[3], 16)
                k = 4 + 2 * w_cnt
                ups = []
                for _ in range(int(x[k])):
                    sym, off, p = x[k + 1], x[k + 2], x[k + 3]
                    k += 4
                    if sym in ("@", "@i") and p == pos:
                        ups.append(off)
                self.up[x[0]] = ups
                self.lexfile[x[0]] = int(x[1])
        self.count = {}
        ss = {"n": "1", "v": "2"}[pos]
        with open(os.path.join(root, "cntlist.rev"), encoding="latin-1") as f:
            for line in f:
                key, _, cnt = line.split()
                lemma, rest = key.split("%")
                if rest.split(":")[0] == ss:
                    self.count[lemma.lower()] = self.count.get(lemma.lower(), 0) + int(cnt)

    def above(self, lemma):
        """The synsets at or above the lemma's first sense, nearest first:
        the sense itself, then its hypernyms and instance hypernyms breadth
        first, each once."""
        start = self.first.get(lemma)
        if start is None:
            return []
        seen = {start}
        order = [start]
        level = [start]
        while level:
            nxt = []
            for off in level:
                for u in self.up.get(off, []):
                    if u not in seen:
                        seen.add(u)
                        nxt.append(u)
            order.extend(nxt)
            level = nxt
        return order


def choose(tax, labels, limit):
    """[(offset, label)] most useful first: the labels' synsets, narrowed to
    `limit` by the use counts of the words each one gathers."""
    cand = {}
    order = {}
    for k, l in enumerate(labels):
        off = tax.first.get(l.replace(" ", "_"))
        if off is not None and off not in cand:
            cand[off] = l
            order[off] = k
    # A lemma's category is the first synset still chosen among the
    # candidates above it, nearest first.  Lemmas with the same candidates
    # above them count together: their weights are summed once here.
    weight = {}
    for lemma in sorted(tax.first):
        path = tuple(off for off in tax.above(lemma) if off in cand)
        if path:
            weight[path] = weight.get(path, 0) + tax.count.get(lemma, 0) * 100 + 1

    def scores(chosen):
        s = {off: 0 for off in chosen}
        for path, w in weight.items():
            for off in path:
                if off in chosen:
                    s[off] += w
                    break
        return s

    chosen = set(cand)
    while True:
        s = scores(chosen)
        ranked = sorted(chosen, key=lambda o: (-s[o], order[o]))
        if len(ranked) <= limit:
            return [(o, cand[o]) for o in ranked]
        drop = max(1, (len(ranked) - limit) // 3)
        chosen = set(ranked[:len(ranked) - drop])


def read_labels(path):
    text = open(path, encoding="latin-1").read()
    body = text[text.index("{") + 1:text.rindex("}")]
    return re.findall(r'"((?:[^"\\]|\\.)*)"', body)


def write(path, nouns, verbs):
    out = ["# Semantic categories of the meaning-label table's grammar-feature rules.",
           "# Written by tools/wordnet_labels/categories.py from WordNet 3.0; do not edit.",
           "# <pos> <synset offset> <code> <label>: a noun or verb takes the code of the",
           "# nearest listed synset at or above its first sense (hypernyms and instance",
           "# hypernyms, breadth first); codes are written in binary as grammar-code letters."]
    for pos, rows in (("n", nouns), ("v", verbs)):
        for code, (off, label) in enumerate(rows, 1):
            out.append("%s %s %d %s" % (pos, off, code, label))
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(out) + "\n")


def read(path):
    """{pos: {code: (offset, label)}} from categories.txt."""
    out = {"n": {}, "v": {}}
    with open(path, encoding="ascii") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            pos, off, code, label = line.rstrip("\n").split(" ", 3)
            out[pos][int(code)] = (off, label)
    return out


def parse_args():
    """--wordnet DIR, --repo DIR and --out DIR, as both label tools take them.
    The inputs are read from the repository; the outputs are written under
    --out (default: the repository) at their places in the repository, so
    that a check can write them elsewhere and compare."""
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--wordnet", default="/usr/share/wordnet")
    ap.add_argument("--repo", default=os.path.normpath(os.path.join(here, "..", "..")))
    ap.add_argument("--out", default=None)
    args = ap.parse_args()
    if args.out is None:
        args.out = args.repo
    return args


def out_path(args, *parts):
    """Where an output goes: its place in the repository, under --out."""
    path = os.path.join(args.out, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def main():
    args = parse_args()
    labels = read_labels(os.path.join(args.repo, "rules", "morvel", "label_table_labels.cpp"))
    a, b = (labels.index(x) for x in NOUN_BLOCK_LABELS)
    c, d = (labels.index(x) for x in VERB_BLOCK_LABELS)
    nouns = choose(Taxonomy(args.wordnet, "n"), labels[a:b], NOUN_CODES)
    verbs = choose(Taxonomy(args.wordnet, "v"), labels[c:d], VERB_CODES)
    write(out_path(args, "tools", "wordnet_labels", "categories.txt"), nouns, verbs)
    print("categories: %d nouns, %d verbs" % (len(nouns), len(verbs)))


if __name__ == "__main__":
    main()
