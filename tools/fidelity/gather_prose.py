#!/usr/bin/env python3
"""Gathers English prose from the documentation installed on this machine
(manual pages, READMEs, licences) into two texts of one sentence a line,
for the fidelity check and the tagger comparison:

    tools/fidelity/gather_prose.py OUTDIR [--tune N] [--holdout N]

writes OUTDIR/tune.txt and OUTDIR/holdout.txt.  The two never share a
source file: each file goes to one of them by a hash of its path, so the
holdout stays prose that nobody looked at while tuning on the other.  The
same machine gives the same texts (files and sentences are taken in a
fixed order).  The texts are not kept in the tree: they differ from one
machine's packages to another's.
"""

import argparse
import gzip
import hashlib
import os
import re
import subprocess
import sys

ALLOWED = re.compile(r"^[A-Za-z0-9 ,.;:'\"()\-!?%&/]+$")
SENTENCE_END = re.compile(r"(?<=[.!?])[\"')]?\s+(?=[\"'(]?[A-Z])")
ABBREVIATIONS = ("e.g.", "i.e.", "etc.", "vs.", "Mr.", "Dr.", "cf.", "No.", "Inc.", "approx.")


def read_text(path):
    opener = gzip.open if path.endswith(".gz") else open
    try:
        with opener(path, "rb") as f:
            data = f.read(400_000)
    except OSError:
        return ""
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError:
        return ""


def render_man(path):
    """A manual page as plain text, each paragraph on one line."""
    try:
        src = read_text(path)
        if not src or src.lstrip().startswith(".so "):
            return ""
        out = subprocess.run(
            ["groff", "-man", "-Tascii", "-P-cbou", "-rLL=4000n", "-rHY=0"],
            input=src.encode("utf-8", "replace"),
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
            timeout=20,
        ).stdout.decode("ascii", "replace")
    except (subprocess.SubprocessError, OSError):
        return ""
    return out


def paragraphs(text):
    """Blocks of lines separated by blank lines, each joined into one line;
    a heading in capitals is a block of its own."""
    block = []
    for line in text.splitlines():
        if re.fullmatch(r"[A-Z][A-Z ()]+", line.strip()):
            if block:
                yield " ".join(block)
            block = []
        elif line.strip():
            block.append(line.strip())
        elif block:
            yield " ".join(block)
            block = []
    if block:
        yield " ".join(block)


def sentences(paragraph):
    parts = SENTENCE_END.split(paragraph)
    merged = []
    for part in parts:
        if merged and merged[-1].endswith(ABBREVIATIONS):
            merged[-1] += " " + part
        else:
            merged.append(part)
    return merged


def good(sentence):
    s = sentence.strip()
    if not ALLOWED.match(s) or not s[0].isupper() or s[-1] not in ".!?":
        return False
    words = s.split()
    if not 5 <= len(words) <= 40:
        return False
    plain = sum(1 for w in words if re.fullmatch(r"[A-Za-z][a-z']*[,.;:!?]?", w))
    if plain < 0.8 * len(words):
        return False
    if "  " in s or ".." in s.replace("...", "") or s.count('"') % 2:
        return False
    return True


def sources():
    """(path, kind) of every source, in a fixed order."""
    found = []
    for section in ("man1", "man5", "man7", "man8"):
        folder = os.path.join("/usr/share/man", section)
        if os.path.isdir(folder):
            for name in sorted(os.listdir(folder)):
                found.append((os.path.join(folder, name), "man"))
    for root, dirs, files in os.walk("/usr/share/doc"):
        dirs.sort()
        for name in sorted(files):
            low = name.lower()
            if low.startswith(("readme", "news", "faq", "about")) or low.endswith((".txt", ".txt.gz")):
                found.append((os.path.join(root, name), "doc"))
    folder = "/usr/share/common-licenses"
    if os.path.isdir(folder):
        for name in sorted(os.listdir(folder)):
            path = os.path.join(folder, name)
            if os.path.isfile(path) and not os.path.islink(path):
                found.append((path, "licence"))
    # A fixed order that mixes the kinds and the packages: by a hash of the path.
    found.sort(key=lambda item: hashlib.sha1(item[0].encode()).hexdigest())
    return found


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("outdir")
    ap.add_argument("--tune", type=int, default=4000)
    ap.add_argument("--holdout", type=int, default=2500)
    ap.add_argument("--per-file", type=int, default=15)
    ap.add_argument("--per-family", type=int, default=40)
    args = ap.parse_args()
    os.makedirs(args.outdir, exist_ok=True)
    want = {"tune": args.tune, "holdout": args.holdout}
    got = {"tune": [], "holdout": []}
    seen = set()
    family_count = {}
    for path, kind in sources():
        # Pages of one family (gcloud-*, git-*) say much the same: a few of each.
        family = re.split(r"[_.-]", os.path.basename(path))[0].lower() if kind == "man" else path
        if family_count.get(family, 0) >= args.per_family:
            continue
        # One file in three goes to the holdout.
        digest = hashlib.sha1(path.encode()).digest()
        target = "holdout" if digest[0] % 3 == 0 else "tune"
        if len(got[target]) >= want[target]:
            if all(len(got[k]) >= want[k] for k in want):
                break
            continue
        text = render_man(path) if kind == "man" else read_text(path)
        taken = 0
        for paragraph in paragraphs(text):
            for s in sentences(paragraph):
                s = s.strip()
                if taken >= args.per_file or len(got[target]) >= want[target]:
                    break
                if good(s) and s not in seen:
                    seen.add(s)
                    got[target].append(s)
                    taken += 1
                    family_count[family] = family_count.get(family, 0) + 1
    for name, lines in got.items():
        with open(os.path.join(args.outdir, name + ".txt"), "w", encoding="ascii") as f:
            for line in lines:
                f.write(line + "\n")
        print(f"{name}: {len(lines)} sentences", file=sys.stderr)


if __name__ == "__main__":
    main()
