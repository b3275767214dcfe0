#!/usr/bin/env python3
"""Writes the generated rows of the meaning-label table from WordNet: word
rows, and grammar-feature rows on the grammar bits that the default
dictionaries set from WordNet.

The hand-made rows (rules/morvel/label_table_rules.cpp) keep their numbers;
every other number of the table is filled here, in table order, so that the
labels of rules/morvel/label_table_labels.cpp are first used in the order of
that list.  See README.md beside this file.

Usage: generate.py [--wordnet DIR] [--repo DIR] [--out DIR]
Writes rules/morvel/label_table_generated.inc,
tests/rules/label_table_generated_samples.cpp and
tests/pipeline/frequent_nouns_verbs.txt under the repository, or under the
folder --out names.
"""

import bisect
import os
import re
import sys

import categories

TOTAL = 5640
# Block of a rule number.
def block_of(no):
    if 3 <= no <= 11:
        return "adjective"
    if 13 <= no <= 104:
        return "singular"
    if 3759 <= no <= 4606:
        return "noun"
    if 4607 <= no <= 5639:
        return "verb"
    return "top"

BLOCK_ENUM = {"top": "kTop", "adjective": "kAdjective", "singular": "kSingular",
              "noun": "kNoun", "verb": "kVerb"}

# Past forms split by the auxiliary flag (the given rows hold two such concepts).
SPLIT_PAST_CONCEPTS = 43
# Prefixes that turn the meaning of the word they stand before ("disappoint"
# is no "appoint"), though WordNet knows them as words.
NEGATING_PREFIXES = {"anti", "dis", "mis", "non"}
# Prefixes that keep the meaning of the word they stand before.
COMPOUND_PREFIXES = {"co", "fore", "inter", "micro", "mid", "mini", "multi", "over", "pre", "re",
                     "semi", "sub", "super", "under"}
# Rules of whole texts and endings (without further tests) in the table.
TEXT_END_RULES = 1054
# Rules that test endings alone in the whole table.
ENDING_RULES = 226
# Verb concepts with their pair of -ing rules in the whole table.
VERB_CONCEPTS = 587
# Rules of whole texts alone, and word rules with further tests (class,
# number, flags, bits), in the whole table.
WORD_FORM_RULES = 1800
FURTHER_TEST_RULES = 1527
# Among the word rules with further tests: those with texts only, with texts
# and endings, and with endings only.
FURTHER_TEXT_RULES = 1161
FURTHER_TEXT_END_RULES = 327
ENDING_TEST_RULES = 39
# Different whole texts and endings that the table's conditions name.
NAMED_TEXTS = 11652
NAMED_ENDINGS = 2397
# Grammar-feature rules (no text test) per block in the whole table.
GF_RULES = {"adjective": 5, "noun": 446, "verb": 461, "top": 1}

# The grammar bits that the default dictionaries (tools/lexicon) set from
# WordNet.  The lexicographer class of a noun's or verb's first sense is a
# pair of bits, both set: the noun classes (lexfiles 3-28) take the pairs of
# NOUN_CLASS_BITS in the order (0,1), (0,2) .. (0,7), (1,2) ..; the verb
# classes (29-43) the pairs of VERB_CLASS_BITS in the same order.
NOUN_CLASS_BITS = ["w8.12", "w16.7", "w20.18", "w8.1", "w12.14", "w12.16", "w16.16", "w4.29"]
VERB_CLASS_BITS = ["w16.17", "w16.19", "w16.20", "w20.1", "w16.13", "w4.26"]
# The category code of categories.txt, in binary: bit k of the code is the
# k-th grammar bit of the list.  Bits of the noun group that no other label
# rule and no rule table tests.  tools/lexicon does not write them yet: until
# it does, the category rules hold for no word and every noun and verb takes
# the rule of its lexicographer class.
NOUN_CODE_BITS = ["w8.24", "w20.9", "w16.6", "w16.23", "w16.14", "w12.20", "w12.7", "w20.3"]
VERB_CODE_BITS = ["w16.18", "w8.9", "w20.8", "w8.4", "w24.1", "w24.2", "w24.3"]
# The label of a lexicographer class, for the words that no category takes.
CLASS_LABELS = {
    3: "object", 4: "act", 5: "animal", 6: "object", 7: "nature", 8: "organ", 9: "thought",
    10: "communication", 11: "happening", 12: "feeling", 13: "food", 14: "group", 15: "place",
    16: "reason", 17: "object", 18: "person", 19: "force", 20: "vegetation", 21: "possession",
    22: "process", 23: "amount", 24: "connection", 25: "shape", 26: "condition", 27: "substance",
    28: "time",
    29: "care", 30: "change", 31: "think", 32: "talk", 33: "fight", 34: "consume", 35: "touch",
    36: "make", 37: "feel", 38: "move", 39: "see", 40: "own", 41: "act", 42: "exist", 43: "rain",
}

# A synonym is named for a sense only where that sense is among its own most
# common ones (WordNet lists a word's senses most common first).
SYNONYM_SENSES = 1
# ... and not used five times as often in another part of speech ("even").
OTHER_USE = 5

# Family endings ("bjection" for "objection"): words of at least FAMILY_MIN
# letters; where other words share the ending, up to FAMILY_EXCLUSIONS of
# them are named as exclusions.
FAMILY_MIN = 6
FAMILY_EXCLUSIONS = 3
WORD_RE = re.compile(r"^[a-z][a-z0-9 .'-]*$")
VOWELS = set("aeiou")
# Third persons that no rule makes ("be given": "is given").
IRREGULAR_THIRD = {"be": "is", "have": "has"}
# Verbs whose past is the base form (the exception lists leave them out).
UNCHANGED_PAST = {"bet", "bid", "broadcast", "burst", "cast", "cost", "cut", "forecast", "hit",
                  "hurt", "let", "put", "quit", "rid", "set", "shed", "shut", "slit", "split",
                  "spread", "thrust", "upset"}

# ---------------------------------------------------------------- WordNet --

POS_FILES = {"n": "noun", "v": "verb", "a": "adj", "r": "adv"}


class WordNet:
    def __init__(self, root):
        self.root = root
        self.index = {}  # pos -> lemma -> [offsets]
        self.data = {}   # pos -> offset -> [lemmas]
        self.lexfile = {}  # offset (noun or verb) -> lexicographer class
        self.form_ending = None  # ending -> [(inflected form, lemma)], built when first asked
        self.exc = {}    # pos -> base -> [forms]
        self.count = {}  # (lemma, pos) -> tagged uses
        self._pertainyms = []
        self.pertain = {}  # noun lemma -> adjectives pertaining to it
        for pos, name in POS_FILES.items():
            self.index[pos] = self._read_index(os.path.join(root, "index." + name))
            self.data[pos] = self._read_data(os.path.join(root, "data." + name))
            self.exc[pos] = self._read_exc(os.path.join(root, name + ".exc"))
        self._read_counts(os.path.join(root, "cntlist.rev"))
        # Single-word lemmas of every part of speech, and by their endings.
        self.single = set()
        for pos in "nvar":
            for lemma in self.index[pos]:
                if "_" not in lemma:
                    self.single.add(lemma.lower())
        self.by_ending = {}
        for lemma in sorted(self.single):
            for k in range(5, len(lemma)):
                self.by_ending.setdefault(lemma[-k:], []).append(lemma)
        for adj, words, off, tgt in self._pertainyms:
            nouns = [w.lower() for w in self.data["n"].get(off, [])]
            targets = [nouns[tgt - 1]] if tgt and tgt <= len(nouns) else nouns
            for n in targets:
                lst = self.pertain.setdefault(n, [])
                for a in ([adj] if adj else words):
                    if a not in lst:
                        lst.append(a)

    @staticmethod
    def _lines(path):
        with open(path, encoding="latin-1") as f:
            for line in f:
                if not line.startswith("  "):
                    yield line.rstrip("\n")

    def _read_index(self, path):
        out = {}
        for line in self._lines(path):
            f = line.split()
            lemma, synset_cnt, p_cnt = f[0], int(f[2]), int(f[3])
            offsets = f[4 + p_cnt + 2:]
            out[lemma] = offsets[:synset_cnt]
        return out

    def _read_data(self, path):
        out = {}
        for line in self._lines(path):
            f = line.split(" | ")[0].split()
            w_cnt = int(f[3], 16)
            words = []
            for k in range(w_cnt):
                w = f[4 + 2 * k]
                if w.endswith(")"):  # an adjective's marker, "(p)", "(a)" or "(ip)"
                    w = re.sub(r"\([a-z]+\)$", "", w)
                words.append(w.replace("_", " "))
            out[f[0]] = words
            self.lexfile[f[0]] = int(f[1])
            k = 4 + 2 * w_cnt
            for _ in range(int(f[k])):
                sym, off, pos, st = f[k + 1:k + 5]
                k += 4
                if sym == "\\" and pos == "n":
                    src = int(st[:2], 16)
                    low = [w.lower() for w in words]
                    self._pertainyms.append((low[src - 1] if src else None, low, off, int(st[2:], 16)))
        return out

    @staticmethod
    def _read_exc(path):
        out = {}
        with open(path, encoding="latin-1") as f:
            for line in f:
                parts = line.split()
                if len(parts) < 2:
                    continue
                form = parts[0].replace("_", " ")
                for base in parts[1:]:
                    out.setdefault(base.replace("_", " "), []).append(form)
        return out

    def _read_counts(self, path):
        ss = {"1": "n", "2": "v", "3": "a", "4": "r", "5": "a"}
        with open(path, encoding="latin-1") as f:
            for line in f:
                key, _, cnt = line.split()
                lemma, rest = key.split("%")
                pos = ss[rest.split(":")[0]]
                k = (lemma.replace("_", " ").lower(), pos)
                self.count[k] = self.count.get(k, 0) + int(cnt)

    def first_class(self, lemma, pos):
        """The lexicographer class of the lemma's most common sense."""
        offs = self.index[pos].get(lemma.replace(" ", "_"), [])
        return self.lexfile.get(offs[0]) if offs else None

    def has(self, lemma, pos):
        return lemma.replace(" ", "_") in self.index[pos]

    def rank(self, word, pos, offset):
        """Where a synset stands among the senses of one of its words (0: the
        word's most common sense)."""
        offs = self.index[pos].get(word.lower().replace(" ", "_"), [])
        return offs.index(offset) if offset in offs else len(offs)

    def senses(self, lemma, pos, own_senses=SYNONYM_SENSES):
        """Synonym lists of the lemma's senses, most common first.  A synonym
        is kept only where the sense is among its own `own_senses` most
        common ones, and the word is used most in this part of speech:
        "have" names no "suffer", "go" no "die", the adverb "even" no
        "evening"."""
        offs = self.index[pos].get(lemma.replace(" ", "_"), [])
        senses = [[w for w in self.data[pos][o]
                   if own_senses is None or w.lower() == lemma
                   or (self.rank(w, pos, o) < own_senses
                       and not self.used_elsewhere(w.lower(), pos))]
                  for o in offs if o in self.data[pos]]
        # Proper names (a capital in the synset's own spelling of the
        # lemma) only where the lemma has no common sense.
        def proper(sense):
            return any(w.lower() == lemma and w != w.lower() for w in sense)
        common = [x for x in senses if not proper(x)]
        chosen = common if common else senses
        return [[w.lower() for w in x if (w == w.lower()) or not common] for x in chosen]

    def is_proper(self, lemma, pos):
        """Every sense of the lemma is a name (written with a capital)."""
        offs = self.index[pos].get(lemma.replace(" ", "_"), [])
        senses = [self.data[pos][o] for o in offs if o in self.data[pos]]
        return bool(senses) and all(
            any(w.lower() == lemma and w != w.lower() for w in x) for x in senses)

    def used_elsewhere(self, word, pos):
        """The word is used far more in another part of speech ("even")."""
        own = self.count.get((word, pos), 0)
        return any(self.count.get((word, p), 0) > OTHER_USE * (own + 1) for p in "nvar" if p != pos)

    def main_pos(self, lemma):
        best, best_n = None, -1
        for pos in "nvar":
            if not self.has(lemma, pos):
                continue
            n = self.count.get((lemma, pos), 0)
            if n > best_n:
                best, best_n = pos, n
        return best

# ------------------------------------------------------------- word forms --

def _cvc(word):
    """A short word ending consonant-vowel-consonant doubles its last letter."""
    if len(word) < 3 or len(word) > 5:
        return False
    a, b, c = word[-3], word[-2], word[-1]
    return (a not in VOWELS and b in VOWELS and c not in VOWELS and c not in "wxy"
            and sum(1 for ch in word if ch in VOWELS) == 1)


# Nouns in -man that are no compounds of "man": their plural takes -s.
MANS_PLURAL = {"caiman", "cayman", "ceriman", "desman", "doberman", "dolman", "dragoman",
               "firman", "german", "human", "liman", "norman", "ottoman", "roman", "saman",
               "shaman", "soman", "talisman", "turcoman", "turkoman", "walkman"}


def men_plural(wn, word):
    """A noun in -man whose plural is -men, as WordNet's own rule reads "-men"
    back to "-man": "man", "woman" and their compounds ("chairwoman",
    "sportsman", "he-man"), not "human" or "talisman"."""
    if not word.endswith("man") or word in MANS_PLURAL:
        return False
    if word in ("man", "woman") or word.endswith("woman"):
        return True
    head = word[:-3]
    return len(head) >= 2 and (head in wn.single or head.endswith(("-", "s")))


def plural(wn, noun):
    # "cause of death": its head takes the number; "man and wife" none
    if " and " in noun:
        return []
    if " of " in noun:
        first, _, rest = noun.partition(" of ")
        return [p + " of " + rest for p in plural(wn, first)]
    head, sep, tail = noun.rpartition(" ")
    word = tail
    irregular = sorted(wn.exc["n"].get(noun, [])) or sorted(wn.exc["n"].get(word, []))
    if irregular and noun in wn.exc["n"]:
        return irregular
    if irregular:
        return [head + sep + f for f in irregular]
    # A word that is already a plural ("mates", "accommodations"): its
    # singular is a noun of its own.
    if word.endswith("s") and not word.endswith("ss") and wn.has(word[:-1], "n"):
        return []
    # "species", "physics": the same form in both numbers.
    if word.endswith(("ies", "ics")):
        return []
    if men_plural(wn, word):
        p = word[:-3] + "men"  # "woman", "sportsman": compounds of "man"
    elif re.search(r"(mach|och|ech)$", word):
        p = word + "s"  # "stomach", "epoch": a hard ch
    elif re.search(r"(s|x|z|ch|sh)$", word):
        p = word + "es"
    elif re.search(r"[^aeiou]y$", word):
        p = word[:-1] + "ies"
    else:
        p = word + "s"
    return [head + sep + p]


def verb_forms(wn, verb):
    """(third person, -ing, past) forms of a verb; a phrase inflects its head."""
    head, sep, rest = verb.partition(" ")
    base = head
    exc = sorted(wn.exc["v"].get(base, []))
    if base in IRREGULAR_THIRD:
        s = IRREGULAR_THIRD[base]
    elif re.search(r"(mach|och|ech)$", base):
        s = base + "s"
    elif re.search(r"(s|x|z|ch|sh|o)$", base):
        s = base + "es"
    elif re.search(r"[^aeiou]y$", base):
        s = base[:-1] + "ies"
    else:
        s = base + "s"
    ing = [f for f in exc if f.endswith("ing")]
    past = [f for f in exc if not f.endswith("ing") and not f.endswith("s")]
    if not ing:
        if base.endswith("ie"):
            ing = [base[:-2] + "ying"]
        elif base.endswith("e") and not base.endswith(("ee", "ye", "oe")) and len(base) > 2:
            ing = [base[:-1] + "ing"]
        elif _cvc(base):
            ing = [base + base[-1] + "ing"]
        else:
            ing = [base + "ing"]
    regular = not past
    if not past and base in UNCHANGED_PAST:
        past = [base]
        regular = False
    if not past:
        if base.endswith("e"):
            past = [base + "d"]
        elif re.search(r"[^aeiou]y$", base):
            past = [base[:-1] + "ied"]
        elif _cvc(base):
            past = [base + base[-1] + "ed"]
        else:
            past = [base + "ed"]
    tail = sep + rest
    return [s + tail], [f + tail for f in ing], [f + tail for f in past], regular

# ------------------------------------------------------------ table input --

def _call_args(text, start):
    """Splits the arguments of the call whose '(' is at start."""
    depth, args, cur, k, in_str = 0, [], "", start, False
    while k < len(text):
        ch = text[k]
        if in_str:
            cur += ch
            if ch == "\\":
                cur += text[k + 1]
                k += 1
            elif ch == '"':
                in_str = False
        elif ch == '"':
            in_str = True
            cur += ch
        elif ch == "(":
            depth += 1
            if depth > 1:
                cur += ch
        elif ch == ")":
            depth -= 1
            if depth == 0:
                args.append(cur.strip())
                return args
            cur += ch
        elif ch == "," and depth == 1:
            args.append(cur.strip())
            cur = ""
        else:
            cur += ch
        k += 1
    raise ValueError("unbalanced call")


def _literal(arg):
    parts = re.findall(r'"((?:[^"\\]|\\.)*)"', arg)
    return "".join(parts) if parts else None


def read_given(path):
    """{number: {labels, cond, block}} of the hand-made rows."""
    text = open(path, encoding="latin-1").read()
    text = re.sub(r"//[^\n]*", "", text)
    macros = {}
    for m in re.finditer(r"#define\s+(\w+)\s+((?:[^\n]*\\\n)*[^\n]*)", text):
        macros[m.group(1)] = m.group(2).replace("\\\n", " ")
    body = text[text.index("kGivenRows[] = {"):]
    body = body[:body.index("};")]
    rows = {}
    for m in re.finditer(r"\b(R|number_rule)\((\d+),", body):
        args = _call_args(body, m.end(1))
        no = int(args[0])
        cond = args[1] if m.group(1) == "number_rule" else args[2]
        for name, val in macros.items():
            cond = re.sub(r"\b%s\b" % name, val, cond)
        labels = []
        if m.group(1) == "R" and _literal(args[3]) is not None:
            labels.append(_literal(args[3]))
        tail = body[m.start():m.start() + 400]
        two = re.search(r"\)\s*,\s*\"([^\"]+)\"\)", tail)
        if two and body[:m.start()].rstrip().endswith("two("):
            labels.append(two.group(1))
        rows[no] = {"labels": labels, "cond": _literal(cond) or ""}
    return rows


def given_texts(rows):
    out = set()
    for r in rows.values():
        for m in re.finditer(r"(?:^|[;(|& ])text=([^;|&)]*)", r["cond"]):
            out.update(t.strip().lower() for t in m.group(1).split(","))
    return out


def test_words(path):
    """Words that the hand-made rows' cases label: no generated row names them."""
    if not os.path.exists(path):
        return set()
    text = open(path, encoding="latin-1").read()
    out = set()
    for lit in re.findall(r'"((?:[^"\\]|\\.)*)"', text):
        for m in re.finditer(r"(?:^| )[A-Za-z#?]:([A-Za-z0-9%]+)", lit):
            out.add(m.group(1).lower())
    for m in re.finditer(r"W\('[A-Za-z]', \"([^\"]+)\"\)", text):
        out.add(m.group(1).lower())
    return out

# ---------------------------------------------------- grammar features --

def class_bits(lexfile):
    """The two bits of a lexicographer class (03-43)."""
    bits, first = (NOUN_CLASS_BITS, 3) if lexfile <= 28 else (VERB_CLASS_BITS, 29)
    pairs = [(a, b) for a in range(len(bits)) for b in range(a + 1, len(bits))]
    a, b = pairs[lexfile - first]
    return [bits[a], bits[b]]


def code_tests(code, bits):
    """Tests that hold for exactly this category code (0: none)."""
    return [(b if code >> k & 1 else "!" + b) for k, b in enumerate(bits)]


def is_grammar_feature(cond):
    """A rule without any text, ending, stem, next-word or terminator test."""
    return re.search(r"(^|[^.\w])(text|end)!?=|stem=|next\.|term=", cond) is None


def feature_meanings(categories):
    """{"noun": [...], "verb": [...]}: one meaning per category and per
    lexicographer class (for the words that no category takes), each
    {label, tests, code}; categories by their code, the classes after."""
    out = {"noun": [], "verb": []}
    for block, pos, bits in (("noun", "n", NOUN_CODE_BITS), ("verb", "v", VERB_CODE_BITS)):
        for code in sorted(categories[pos]):
            if bits and code < (1 << len(bits)):
                out[block].append({"label": categories[pos][code][1],
                                   "tests": code_tests(code, bits), "code": code})
        first, last = (3, 28) if block == "noun" else (29, 43)
        for lexfile in range(first, last + 1):
            out[block].append({"label": CLASS_LABELS[lexfile],
                               "tests": class_bits(lexfile) + code_tests(0, bits),
                               "code": 1000 + lexfile})
    return out

def rule_kind(cond):
    """The kind a word rule counts under: "text" (whole texts), "text+end",
    "end", "further" (with other tests), or None for the other rules."""
    atoms = [a.strip() for a in re.split(r"[;|&()]", cond) if a.strip()]
    if any(a.startswith(("stem=", "term=", "next.")) for a in atoms):
        return None
    texts = any(a.startswith("text") for a in atoms)
    ends = any(a.startswith("end") for a in atoms)
    if not texts and not ends:
        return None
    if any(not a.startswith(("text", "end")) for a in atoms):
        return "further"
    if ends:
        return "text+end" if texts else "end"
    return "text" if not any(a.startswith("text!=") for a in atoms) else "text+end"


def further_kind(cond):
    """The kind of a word rule, the rules with further tests told apart by
    their word tests: "further-t" (texts), "further-te" (texts and endings),
    "further-e" (endings)."""
    k = rule_kind(cond)
    if k != "further":
        return k
    atoms = [a.strip() for a in re.split(r"[;|&()]", cond) if a.strip()]
    texts = any(a.startswith("text") for a in atoms)
    ends = any(a.startswith("end") for a in atoms)
    return "further-" + ("te" if texts and ends else "t" if texts else "e")


def kind_counts(gen, given):
    conds = {n: r["cond"] for n, r in given.items()}
    conds.update({n: r["cond"] for n, r in gen.rows.items()})
    count = {}
    for c in conds.values():
        k = further_kind(c)
        count[k] = count.get(k, 0) + 1
    return count


def runs_of(gen):
    """Runs of generated numbers between hand-made rows, within one block."""
    runs, cur = [], []
    for n in range(1, TOTAL + 1):
        if n in gen.rows and cur and n == cur[-1] + 1 and block_of(n) == block_of(cur[-1]):
            cur.append(n)
            continue
        if cur:
            runs.append(cur)
        cur = [n] if n in gen.rows else []
    if cur:
        runs.append(cur)
    return runs


ONE_OF = re.compile(r"\(text=([^;|&()]*) \| end=([^;|&()]*)\)$")
PLAIN_TEXT = re.compile(r"text=[^;|&()]*$")


def head_class(gen, heads):
    """The lexicographer class the compounds of these noun heads must share
    with them, and how many of the nouns that end with them belong to another
    class (the need for the test); None where the heads differ in class."""
    singles = [h for h in heads if not any(h in plural(gen.wn, o) for o in heads if o != h)]
    classes = {gen.wn.first_class(h, "n") for h in singles}
    if len(classes) != 1 or None in classes:
        return None
    lex = classes.pop()
    longer = [l for h in singles for l in gen.wn.by_ending.get(h, []) if gen.wn.has(l, "n")]
    foreign = sum(1 for l in longer if gen.wn.first_class(l, "n") != lex)
    return lex, foreign, len(longer)


def balance_kinds(gen, given):
    """Brings the word rules to the table's counts of kinds without moving a
    label.  Changes of one row: the -ing rows of the most used verbs with
    compounds take the compounds' -ing forms as endings; top-level noun rows
    whose words are seldom verbs lose their class guard; compound heads whose
    endings most often end nouns of another class take the test of their
    class; nouns and adjectives take a family ending with its exclusions.
    A change of two rows of a run: a one-of row gives its endings a row of
    their own where two neighbouring rows of one label join into one."""
    count = kind_counts(gen, given)
    ft0, fte0, fe0 = (count.get(k, 0) for k in ("further-t", "further-te", "further-e"))
    t0, e0 = count.get("text", 0), count.get("end", 0)
    wn = gen.wn

    def words_of(cond):
        m = re.search(r"text=([^;|&)]*)", cond)
        return m.group(1).split(",") if m else []

    past_of = {}  # "wound" -> "wind"
    for base, forms in wn.exc["v"].items():
        for form in forms:
            past_of.setdefault(form, base)

    def verb_use(cond):
        """How often the words are verbs, or forms of a verb ("wound")."""
        return max(max(wn.count.get((w, "v"), 0), wn.count.get((past_of.get(w, w), "v"), 0))
                   for w in words_of(cond))

    def in_verb_concept(n):
        """A row of a verb's five: base, -s, (-ing, -ing), past."""
        label = gen.rows[n]["label"]
        near = [gen.rows.get(n + k) for k in (-3, -2, -1, 1, 2)]
        return any(r is not None and r["label"] == label and "r2.5" in r["cond"] for r in near)

    # -ing rows: concepts whose base row names compounds' heads.
    ing_rows = []
    for n in sorted(gen.rows):
        c = gen.rows[n]["cond"]
        if not c.startswith("r2.5!=1; (num=1 | per=1); text=") or n + 1 not in gen.rows:
            continue
        base = gen.rows.get(n - 2)
        if base is None or base["label"] != gen.rows[n]["label"]:
            continue
        heads = [w for w in words_of(base["cond"]) if gen.compound_ending(w, "v")]
        ends = []
        for h in heads:
            ends += [f for f in verb_forms(wn, h)[1] if f not in ends
                     and f not in gen.kept_out_endings]
        if ends:
            ing_rows.append((-max(wn.count.get((w, "v"), 0) for w in heads), n, ends))
    ing_rows.sort()
    need_ft = ft0 - FURTHER_TEXT_RULES
    guarded = [n for n in sorted(gen.rows) if block_of(n) == "top"
               and gen.rows[n]["cond"].startswith("cls!=V; ")]
    guarded_t = sorted((n for n in guarded
                        if rule_kind(gen.rows[n]["cond"][len("cls!=V; "):]) == "text"),
                       key=lambda n: (verb_use(gen.rows[n]["cond"]), n))
    guarded_te = sorted((n for n in guarded
                         if rule_kind(gen.rows[n]["cond"][len("cls!=V; "):]) == "text+end"),
                        key=lambda n: (verb_use(gen.rows[n]["cond"]), n))
    g = min(len(ing_rows), max(0, need_ft // 2))
    a = need_ft - 2 * g
    if need_ft < 0 or a > len(guarded_t):
        print("texts with further tests left as generated: %r" % count)
        return
    for _, n, ends in ing_rows[:g]:
        for k in (n, n + 1):
            head, texts = gen.rows[k]["cond"].rsplit("text=", 1)
            gen.rows[k]["cond"] = "%s(text=%s | end=%s)" % (head, texts, ",".join(ends))
    for n in guarded_t[:a]:
        gen.rows[n]["cond"] = gen.rows[n]["cond"][len("cls!=V; "):]
    fte = fte0 + 2 * g
    b = max(0, fte - FURTHER_TEXT_END_RULES)
    f = max(0, FURTHER_TEXT_END_RULES - fte)
    for n in guarded_te[:b]:
        gen.rows[n]["cond"] = gen.rows[n]["cond"][len("cls!=V; "):]
    if b > len(guarded_te):
        print("short of guarded rows of texts and endings: %d" % (b - len(guarded_te)))

    # Compound heads that need their class most take its test in place.
    candidates = []
    for n in sorted(gen.rows):
        m = ONE_OF.match(gen.rows[n]["cond"])
        if not m or block_of(n) not in ("top", "noun"):
            continue
        texts, ends = m.group(1).split(","), m.group(2).split(",")
        if not all(e in texts or any(e in plural(wn, t) for t in texts) for e in ends):
            continue
        hc = head_class(gen, ends)
        if hc and hc[1] > 0:
            candidates.append((-hc[1], n, hc[0]))
    candidates.sort()
    for _, n, lex in candidates[:f]:
        m = ONE_OF.match(gen.rows[n]["cond"])
        gen.rows[n]["cond"] = "(text=%s | end=%s & %s)" % (m.group(1), m.group(2),
                                                          " & ".join(class_bits(lex)))
    if len(candidates) < f:
        print("short of compound heads: %d" % (f - len(candidates)))

    # Nouns and adjectives, then the base forms of verbs, with a family
    # ending that only a few other words share: those words become
    # exclusions ("accurate": "ccurate", not "inaccurate").  The cleanest
    # families first.
    h = t0 + a - WORD_FORM_RULES
    families = []
    for n in sorted(gen.rows):
        cond = gen.rows[n]["cond"]
        if not PLAIN_TEXT.match(cond) or block_of(n) not in ("top", "noun"):
            continue
        words = words_of(cond)
        verb_row = in_verb_concept(n)
        if verb_row:
            # of a verb's rows, the base forms only
            after = gen.rows.get(n + 2)
            if after is None or not after["cond"].startswith("r2.5!=1"):
                continue
        elif not all(wn.has(w, "n") or wn.has(w, "a") or w in plural(wn, base_form(wn, w))
                     for w in words):
            continue
        best = None
        for w in words:
            fam = gen.family_with_exclusions(w) or gen.plural_family(w)
            if fam and (best is None or len(fam[1]) < len(best[1][1])):
                best = (w, fam)
        if best:
            use = max(wn.count.get((w, "v" if verb_row else "n"), 0) for w in words)
            families.append((verb_row, len(best[1][1]), -use, n, best[1]))
    families.sort()
    for _, _, _, n, (e, excl) in families[:max(0, h)]:
        cond = "(%s | end=%s)" % (gen.rows[n]["cond"], e)
        gen.rows[n]["cond"] = ("end!=%s; " % ",".join(excl) if excl else "") + cond
    h -= len(families[:max(0, h)])

    # A one-of row gives its endings a row of their own where two
    # neighbouring rows of one label in its run join into one.
    c = ENDING_RULES - e0
    if c < 0 or h > 0:
        print("kinds left: %d splits, %d rows of texts over" % (c, h))
        return
    for run in runs_of(gen):
        rows = [gen.rows[n] for n in run]
        while c > 0:
            cut = next((k for k, r in enumerate(rows) if ONE_OF.match(r["cond"])), None)
            join = next((k for k in range(len(rows) - 1)
                         if rows[k]["label"] == rows[k + 1]["label"]
                         and PLAIN_TEXT.match(rows[k]["cond"]) and PLAIN_TEXT.match(rows[k + 1]["cond"])
                         and not (k + 2 < len(rows) and rows[k + 2]["cond"].startswith("r2.5!=1"))
                         and not (k > 0 and rows[k - 1]["label"] == rows[k]["label"])), None)
            if cut is None or join is None:
                break
            m = ONE_OF.match(rows[cut]["cond"])
            label = rows[cut]["label"]
            new = rows[:cut] + [{"cond": "text=" + m.group(1), "label": label},
                                {"cond": "end=" + m.group(2), "label": label}] + rows[cut + 1:]
            j = join + (1 if join > cut else 0)
            merged = new[j]["cond"] + "," + new[j + 1]["cond"][len("text="):]
            rows = new[:j] + [{"cond": merged, "label": new[j]["label"]}] + new[j + 2:]
            c -= 1
        for n, r in zip(run, rows):
            gen.rows[n] = r
    if c:
        print("kinds short: %d splits" % c)


def exclude_from_heads(gen):
    """A word that is an ending of a generated row (a compound's head,
    "hole" for "pothole") and also ends a few words that are no compounds of
    it ("whole") names those words as exclusions."""
    wn = gen.wn
    for n in sorted(gen.rows):
        cond = gen.rows[n]["cond"]
        texts = [t for m in TEXT_LIST.finditer(cond) for t in m.group(1).split(",")]
        excl = []
        for m in END_LIST.finditer(cond):
            for e in m.group(1).split(","):
                word = e if e in wn.single else base_form(wn, e)
                if word not in wn.single:
                    continue
                # the words in use: rare ones are left alone
                others = [o for o in gen.sharers(e, word)
                          if not any(t.endswith(o) for t in texts) and gen.used(o)]
                others = [o for o in others if not any(o != x and o.endswith(x) for x in others)]
                if len(others) <= FAMILY_EXCLUSIONS:
                    excl += [o for o in others if o not in excl]
        if excl:
            m = re.match(r"end!=([^;]*); ", cond)
            if m:
                excl = m.group(1).split(",") + [o for o in excl if o not in m.group(1).split(",")]
                cond = cond[m.end():]
            gen.rows[n]["cond"] = "end!=%s; %s" % (",".join(excl), cond)


TEXT_LIST = re.compile(r"(?<![!\w.])text=([^;|&) ]+(?: [^;|&) ]+)*)")
END_LIST = re.compile(r"(?<![!\w.])end=([^;|&) ]+(?: [^;|&) ]+)*)")
NAMED = re.compile(r"(?<![\w])(?:next\.)?(text|end)!?=([^;|&)]*)")


def named(conds):
    """The different whole texts and endings named in the conditions."""
    texts, ends = set(), set()
    for c in conds:
        for m in NAMED.finditer(c):
            (texts if m.group(1) == "text" else ends).update(x.strip() for x in m.group(2).split(","))
    return texts, ends


def base_form(wn, t):
    """The word a text or ending is a form of: "wires" -> "wire", "rushed" ->
    "rush"; itself where no rule applies."""
    head, sep, rest = t.partition(" ")
    if wn.has(t, "n") or wn.has(t, "v") or wn.has(t, "a") or wn.has(t, "r"):
        return t
    cands = []
    for suffix, repl in (("ies", "y"), ("ied", "y"), ("ying", "ie"), ("men", "man"), ("es", ""),
                         ("s", ""), ("ing", "e"), ("ing", ""), ("ed", "e"), ("ed", ""), ("d", "")):
        if head.endswith(suffix):
            b = head[:-len(suffix)] + repl
            cands.append(b)
            if len(b) > 2 and b[-1] == b[-2]:
                cands.append(b[:-1])
    for b in cands:
        if wn.has(b + sep + rest, "n") or wn.has(b + sep + rest, "v") or wn.has(b, "v"):
            return b + sep + rest
    return cands[0] + sep + rest if cands and not wn.has(head, "n") else t


def trim_named(gen, given, which, target, keep):
    """Leaves out the least used words of the generated rows (all forms of a
    word together) until the table names `target` different texts (which =
    "text") or endings ("end"); no row loses its last one, and the words in
    `keep` stay."""
    wn = gen.wn
    lst = TEXT_LIST if which == "text" else END_LIST
    kind = "text" if which == "text" else "end"
    uses = {}  # named item -> how many lists name it
    for c in [r["cond"] for r in given.values()] + [r["cond"] for r in gen.rows.values()]:
        for m in NAMED.finditer(c):
            if m.group(1) == kind:
                for t in m.group(2).split(","):
                    uses[t.strip()] = uses.get(t.strip(), 0) + 1
    total = len(uses)
    if total <= target:
        return total
    inv = {}
    for pos in "nv":
        for b, forms in wn.exc[pos].items():
            for f in forms:
                inv.setdefault(f, b)
    groups = {}
    for n, r in gen.rows.items():
        for m in lst.finditer(r["cond"]):
            for t in m.group(1).split(","):
                b = inv.get(t) or base_form(wn, t)
                groups.setdefault(b, set()).add(t)

    def use(b):
        word = b if which == "text" else next(
            (l for l in wn.by_ending.get(b, []) if len(l) == len(b) + 1), b)
        return max(wn.count.get((word, p), 0) for p in "nvar")

    # The rows whose lists name each item: a word's forms touch only those
    # rows (leaving items out never adds one to a row).
    rows_naming = {}
    for n, r in gen.rows.items():
        for m in lst.finditer(r["cond"]):
            for t in m.group(1).split(","):
                rows_naming.setdefault(t, set()).add(n)

    order = sorted(groups, key=lambda b: (use(b), -len(b), b))
    for b in order:
        if total <= target:
            break
        forms = groups[b]
        if forms & keep or b in keep:
            continue
        touched = sorted(set().union(*(rows_naming.get(t, ()) for t in forms)))
        dropped = {}
        for n in touched:
            for m in lst.finditer(gen.rows[n]["cond"]):
                for t in m.group(1).split(","):
                    if t in forms:
                        dropped[t] = dropped.get(t, 0) + 1
        gain = sum(1 for t, k in dropped.items() if uses[t] == k)
        if gain == 0 or total - gain < target:
            continue
        changed = {}
        ok = True
        for n in touched:
            cond = gen.rows[n]["cond"]

            def cut(m):
                items = [t for t in m.group(1).split(",") if t not in forms]
                return m.group(0) if not items else m.group(0)[:m.start(1) - m.start(0)] + ",".join(items)
            if any(all(t in forms for t in m.group(1).split(",")) for m in lst.finditer(cond)):
                ok = False
                break
            new = lst.sub(cut, cond)
            if new != cond:
                changed[n] = new
        if not ok:
            continue
        for n, c in changed.items():
            gen.rows[n]["cond"] = c
        for t, k in dropped.items():
            uses[t] -= k
        total -= gain
    real = len(named([r["cond"] for r in given.values()] + [r["cond"] for r in gen.rows.values()])
               [0 if which == "text" else 1])
    if real != total:
        raise SystemExit("%s: counted %d, named %d" % (which, total, real))
    return total

# ------------------------------------------------------------- generation --

def endings_of(words):
    """Every ending of every word, from the word itself to the empty text."""
    return {w[k:] for w in words for k in range(len(w) + 1)}


class Generator:
    def __init__(self, wn, labels, given, reserved, full_verb_extras=1 << 30,
                 full_verb_firsts=1 << 30, meanings=None, family_endings=None):
        # Further (not first) verb concepts of five rules allowed; the rest
        # take two rules, so that the table holds VERB_CONCEPTS of five.
        self.full_verb_extras = full_verb_extras
        self.full_verb_firsts = full_verb_firsts
        # Rules of texts and endings in the whole table, the hand-made first.
        self.text_end_left = TEXT_END_RULES - sum(
            1 for r in given.values()
            if re.search(r"(^|[ (;|&])text=", r["cond"]) and re.search(r"(^|[ (;|&])end=", r["cond"])
            and all(re.match(r"\(?(text|end)!?=", x.strip()) for x in r["cond"].split(";")))
        # Rules of endings alone in the whole table, the hand-made ones first.
        self.ending_rows_left = ENDING_RULES - sum(
            1 for r in given.values()
            if r["cond"] and all(re.match(r"end!?=", x.strip()) for x in r["cond"].split(";")))
        self.wn = wn
        self.labels = labels
        self.index = {l: k for k, l in enumerate(labels)}
        self.given = given
        self.reserved = reserved
        # Texts and endings that hand-made rows exclude ("ubjection"): no
        # generated ending may take them in.
        self.excluded = set()
        for r in given.values():
            for m in re.finditer(r"(?:^|[;(|& ])(?:text|end)!=([^;|&)]*)", r["cond"]):
                self.excluded.update(t.strip().lower() for t in m.group(1).split(","))
        # Every ending of a reserved text (and of an excluded one): a text
        # that ends one of them is among these.
        self.reserved_endings = endings_of(self.reserved)
        self.kept_out_endings = self.reserved_endings | endings_of(self.excluded)
        # word -> its family ending (ending_of); the answer depends only on
        # WordNet and the reserved and excluded texts, so generators of the
        # same hand-made rows may share it.
        self.family_endings = {} if family_endings is None else family_endings
        self.rows = {}        # number -> row dict
        self.sense_next = {}  # (label, pos) -> next sense to use
        self.samples = {}     # label -> compact sentence
        self.introduced = set()
        self.word_rows = set()  # labels with a generated word row
        self.word_row_labels = set()  # the labels of word_rows alone
        self.tried = set()
        self.noun_stem_done = False
        self.split_left = SPLIT_PAST_CONCEPTS - 2
        # Rules of endings with further tests, the hand-made ones first.
        self.class_rows_left = ENDING_TEST_RULES - sum(
            1 for r in given.values() if further_kind(r["cond"]) == "further-e")
        self.splittable = {}  # one-of row -> (row without the family, family endings)
        # Grammar-feature meanings of the noun and verb blocks, placed once
        # their label is in use, at an even pace over the block's free
        # numbers, so that each block ends with its count of such rules.
        self.index_of = {l: k for k, l in enumerate(labels)}
        self.meanings = {}
        self.gf_total, self.gf_done, self.gf_free, self.gf_seen = {}, {}, {}, {}
        self.gf_extra, self.gf_preferred = {}, {}
        for block, ms in (meanings or {}).items():
            free = [n for n in range(1, TOTAL + 1) if block_of(n) == block and n not in given]
            given_gf = sum(1 for n, r in given.items()
                           if block_of(n) == block and is_grammar_feature(r["cond"]))
            total = GF_RULES[block] - given_gf
            base = 1 if block == "noun" else 3
            extra = total - base * len(ms)
            if not 0 <= extra <= len(ms):
                raise SystemExit("%s block: %d meanings cannot make %d grammar-feature rules"
                                 % (block, len(ms), total))
            self.meanings[block] = sorted(ms, key=lambda m: (self.index_of[m["label"]], m["code"]))
            self.gf_total[block], self.gf_done[block] = total, 0
            self.gf_free[block], self.gf_seen[block] = len(free), 0
            # The most common categories take the extra rule: a noun one
            # rule per number, a verb its past split by the auxiliary flag.
            self.gf_extra[block] = extra
            self.gf_preferred[block] = {m["code"] for m in sorted(ms, key=lambda m: m["code"])[:extra]}

    # -- word lists --
    def usable(self, w):
        return (WORD_RE.match(w) is not None and len(w) <= 40 and w not in self.reserved
                and "," not in w)

    def lemma_of(self, label):
        return label.strip().lower()

    def synonyms(self, label, pos, limit=6):
        """The label's word and its synonyms of the next unused senses."""
        lemma = self.lemma_of(label)
        senses = self.wn.senses(lemma, pos)
        if pos == "a" and not senses and lemma in self.wn.pertain:
            senses = [self.wn.pertain[lemma]]
        k = self.sense_next.get((label, pos), 0)
        words = []
        if pos == "a" and not self.wn.has(lemma, "a") and lemma in self.wn.pertain:
            k = max(k, 0)
            if k == 0:
                words = [w for w in self.wn.pertain[lemma] if self.usable(w)][:limit]
                self.sense_next[(label, pos)] = 1
            return words
        if k == 0 and senses and self.usable(lemma):
            words.append(lemma)
        if self.wn.is_proper(lemma, pos):
            senses = senses[:1]
        # the first senses until two words are found, at most three senses
        stop = k + 3
        while k < min(len(senses), stop) and len(words) < 2:
            for w in senses[k]:
                if self.usable(w) and w not in words and len(words) < limit:
                    words.append(w)
            k += 1
        if k < len(senses) and len(words) < limit:
            for w in senses[k]:
                if self.usable(w) and w not in words and len(words) < limit:
                    words.append(w)
            k += 1
        self.sense_next[(label, pos)] = k
        return words

    def more_senses(self, label, pos):
        senses = self.wn.senses(self.lemma_of(label), pos)
        return self.sense_next.get((label, pos), 0) < len(senses)

    def pos_for(self, label, block):
        lemma = self.lemma_of(label)
        if block == "noun":
            order = "nar"
        elif block == "verb":
            order = "v"
        elif block == "adjective":
            order = "ar"
        else:
            p = self.wn.main_pos(lemma)
            # a label about as often a verb as a noun is a verb concept: the
            # table holds its count of verb concepts mostly on the top level
            if (p == "n" and self.wn.has(lemma, "v")
                    and 2 * self.wn.count.get((lemma, "v"), 0) >= self.wn.count.get((lemma, "n"), 0)):
                p = "v"
            return p or "n"
        for p in order:
            if self.wn.has(lemma, p):
                return p
        if block == "adjective" and lemma in self.wn.pertain:
            return "a"
        return order[0]

    # -- rows --
    def has_word_row(self, l):
        return l in self.word_rows

    def add(self, no, cond, label, sample=None):
        self.rows[no] = {"cond": cond, "label": label}
        self.introduced.add(label)
        if sample and label not in self.samples:
            m = re.match(r"^(.):([^{]*)(.*)$", sample)
            cls, word, opts = m.groups()
            if " " in word:
                texts = re.search(r"text=([^;|&)]*)", cond)
                singles = [t for t in texts.group(1).split(",") if " " not in t] if texts else []
                if not singles or opts:
                    return
                word = singles[0]
            self.samples[label] = "%s:%s%s" % (cls, word, opts)

    def ending_of(self, word):
        """A family ending: the word less its first letter ("bjection" for
        "objection"), for a long noun whose ending no other word shares but
        its own compounds ("subjection" keeps "ubjection" from "bjection")."""
        if word not in self.family_endings:
            self.family_endings[word] = self._ending_of(word)
        return self.family_endings[word]

    def _ending_of(self, word):
        if " " in word or len(word) < FAMILY_MIN or not re.fullmatch(r"[a-z]+", word):
            return None
        e = word[1:]
        # not a word of its own ("election" is no family of "selection")
        if e in self.wn.single or e in self.kept_out_endings:
            return None
        if self.sharers(e, word):
            return None
        return e

    def sharers(self, e, word):
        """The WordNet words and their inflected forms that end with `e`,
        but `word`, its forms and its compounds ("agreeing" shares "reeing"
        with "freeing")."""
        if self.wn.form_ending is None:
            self.wn.form_ending = {}
            for lemma in sorted(self.wn.single):
                forms = plural(self.wn, lemma) if self.wn.has(lemma, "n") else []
                if self.wn.has(lemma, "v"):
                    third, ing, past, _ = verb_forms(self.wn, lemma)
                    forms = forms + third + ing + past
                for f in set(forms):
                    for k in range(5, len(f) + 1):
                        self.wn.form_ending.setdefault(f[-k:], []).append((f, lemma))
        def own(x):
            return x == word or (x.endswith(word) and self.is_compound(x, word))
        out = [l for l in self.wn.by_ending.get(e, []) + ([e] if e in self.wn.single else [])
               if not own(l)]
        before = set(out)
        out += [f for f, l in self.wn.form_ending.get(e, [])
                if f not in before and not own(f) and not own(l)]
        return out

    def used(self, word):
        """The word, or the lemma of a form, is used in the sense counts."""
        base = base_form(self.wn, word)
        return any(self.wn.count.get((w, p), 0) > 0 for w in (word, base) for p in "nvar")

    def family_with_exclusions(self, word):
        """A family ending of a word of six letters or more that at most three
        other words share (not its compounds), with those words as
        exclusions: ("ccurate", ["inaccurate"]), ("member", ["remember"]);
        else None."""
        if word not in self.wn.single or len(word) < FAMILY_MIN or not re.fullmatch(r"[a-z]+", word):
            return None
        # the word less its first letter, else the word itself ("member",
        # not "remember"); no word or form of a word ("embers")
        for e in (word[1:], word):
            if ((e != word and (e in self.wn.single or self.is_word_form(e)))
                    or e in self.kept_out_endings):
                continue
            others = [l for l in self.wn.by_ending.get(e, [])
                      if l != word and not (self.is_compound(l, word) and self.same_pos(l, word))]
            others += [f for f in self.sharers(e, word) if f not in others and f not in self.wn.single]
            others = [o for o in others if not any(o != x and o.endswith(x) for x in others)]
            if len(others) <= FAMILY_EXCLUSIONS and not any(word.endswith(o) for o in others):
                return e, others
        return None

    def plural_family(self, word):
        """The family ending of a plural, from its singular's, with the
        plurals of its exclusions: ("ccountants", [...]); else None."""
        base = base_form(self.wn, word)
        if base == word or word not in plural(self.wn, base):
            return None
        fam = self.family_with_exclusions(base)
        if fam is None:
            return None
        e = word if fam[0] == base else word[1:]
        if not self.plural_ending_ok(e, base):
            return None
        # the forms in -s of the words that share the ending
        others = []
        for o in fam[1]:
            forms = (plural(self.wn, o) if self.wn.has(o, "n") else []) + (
                verb_forms(self.wn, o)[0] if self.wn.has(o, "v") else [])
            others += [f for f in forms if f.endswith(e) and f not in others]
        if e in self.kept_out_endings or (
                e != word and self.is_word_form(e)):
            return None
        return e, others

    def plural_ending_ok(self, e, word):
        """A plural ending that ends no plural of another word than `word`
        and its compounds ("ervices" of "cervix" ends "services")."""
        cands = [e[:-1]] if e.endswith("s") else []
        if e.endswith("es"):
            cands.append(e[:-2])
        if e.endswith("ies"):
            cands.append(e[:-3] + "y")
        for c in cands:
            for l in self.wn.by_ending.get(c, []) + ([c] if c in self.wn.single else []):
                if l != word and not self.is_compound(l, word) and e in [p[-len(e):] for p in plural(self.wn, l)]:
                    return False
        return True

    def is_word_form(self, e):
        """A form of a word of its own ("embers")."""
        return base_form(self.wn, e) in self.wn.single

    def same_pos(self, a, b):
        """Two words are nouns, or verbs, alike."""
        return all(self.wn.has(a, p) == self.wn.has(b, p) for p in "nv")

    def is_compound(self, longer, word):
        """`longer` is `word` with a word, a hyphen or a prefix before it."""
        head = longer[:-len(word)]
        return (head.endswith("-") or (len(head) >= 3 and head in self.wn.single
                                       and head not in NEGATING_PREFIXES)
                or head in COMPOUND_PREFIXES)

    def compound_ending(self, word, pos):
        """The word itself as an ending, where the longer words of its part of
        speech that end with it are its compounds (a word or a hyphen before
        it): "wire" for "barbwire", not "option" for "adoption", and no noun
        "member" for the verb "remember"."""
        if " " in word or len(word) < 5 or not re.fullmatch(r"[a-z]+", word):
            return None
        # a noun that ends a verb it is not ("remember") or the reverse
        if any(self.wn.has(l, p) and not self.wn.has(word, p)
               for l in self.wn.by_ending.get(word, []) for p in "nv"):
            return None
        longer = [l for l in self.wn.by_ending.get(word, []) if self.wn.has(l, pos)]
        if not longer:
            return None
        good = sum(1 for l in longer
                   if l[:-len(word)].endswith("-")
                   or (len(l) - len(word) >= 3 and l[:-len(word)] in self.wn.single)
                   or l[:-len(word)] in COMPOUND_PREFIXES)
        if good * 3 < len(longer) * 2:
            return None
        if word in self.kept_out_endings:
            return None
        return word

    def class_of_heads(self, heads):
        """The class of compound heads whose endings end nouns of other
        classes at least as often as one time in four; else None."""
        if not heads:
            return None
        hc = head_class(self, heads)
        if hc is None:
            return None
        lex, foreign, longer = hc
        return lex if foreign >= 2 and 4 * foreign >= longer else None

    def one_of(self, texts, endings, counted=True):
        """A one-of list of whole texts, with endings while the table's count
        of rules of texts and endings allows."""
        if endings and (self.text_end_left > 0 or not counted):
            self.text_end_left -= counted
            return "(text=%s | end=%s)" % (texts, ",".join(endings))
        return "text=" + texts

    def concept(self, label, pos, block, room, first):
        """Rows of one concept, at most `room` of them: [(cond, sample)]."""
        words = self.synonyms(label, pos)
        if not words:
            # A label that WordNet does not know in this part of speech: its
            # own word, one rule.
            w = self.lemma_of(label)
            if not first or not self.usable(w):
                return []
            cls = {"adjective": "A", "noun": "N", "verb": "V"}.get(block, "N")
            return [("text=" + w, "%s:%s" % (cls, w))]
        cls = {"n": "N", "v": "V", "a": "A", "r": "D"}[pos]
        if block == "verb":
            cls = "V"
        if pos == "n":
            sing = ",".join(words)
            plurals = []
            for w in ([] if self.wn.is_proper(self.lemma_of(label), "n") else words):
                for p in plural(self.wn, w):
                    if self.usable(p) and p not in plurals and p not in words:
                        plurals.append(p)
            ends = [e for e in (self.ending_of(w) for w in words) if e]
            plural_ends = []
            for w in words:
                e = self.ending_of(w)
                for pl in (plural(self.wn, w) if e else []):
                    if (self.usable(pl[1:]) and pl[1:] not in self.reserved_endings
                            and self.plural_ending_ok(pl[1:], w)):
                        plural_ends.append(pl[1:])
            heads = [e for e in (self.compound_ending(w, "n") for w in words) if e]
            # the plurals of the compounds' heads ("barbwires" for "wires")
            proper = self.wn.is_proper(self.lemma_of(label), "n")
            plural_heads = [p for h in ([] if proper else heads) for p in plural(self.wn, h)
                            if p != h and self.usable(p)
                            and p not in self.kept_out_endings]
            guard = ""
            if block == "top" and any(self.wn.has(w, "v") for w in words):
                guard = "cls!=V; "

            def one_of(texts, endings, counted=True):
                return guard + self.one_of(",".join(texts), endings, counted and not guard)

            family = ends + plural_ends
            # Heads whose endings end many nouns of another class take a rule
            # of their own with the test of their class ("screwdriver" is no
            # "driver").
            lex = self.class_of_heads(heads)
            if lex is not None and room >= 2 and self.class_rows_left > 0:
                self.class_rows_left -= 1
                return [(one_of(words + plurals, family), "%s:%s" % (cls, words[0])),
                        ("; ".join(class_bits(lex)) + "; end=" + ",".join(heads + plural_heads),
                         None)]
            if plurals and room >= 6 and family and self.ending_rows_left > 0 and not first:
                self.ending_rows_left -= 1
                return [(one_of(words, heads), "%s:%s" % (cls, words[0])),
                        (one_of(plurals, plural_heads), "%s:%s{n1}" % (cls, plurals[0])),
                        ("end=" + ",".join(family), None)]
            if room >= 2 and family and self.ending_rows_left > 0:
                self.ending_rows_left -= 1
                return [(one_of(words + plurals, heads + plural_heads), "%s:%s" % (cls, words[0])),
                        ("end=" + ",".join(family), None)]
            if plurals and room >= 4:
                return [(one_of(words, heads + ends), "%s:%s" % (cls, words[0])),
                        (one_of(plurals, plural_heads + plural_ends),
                         "%s:%s{n1}" % (cls, plurals[0]))]
            row = one_of(words + plurals, heads + plural_heads + family)
            if family:
                # split later into words and a rule of endings, if room is left
                self.splittable[row] = (one_of(words + plurals, heads + plural_heads, False),
                                        family)
            return [(row, "%s:%s" % (cls, words[0]))]
        if pos == "v":
            bases, thirds, ings, pasts = [], [], [], []
            regular_all = True
            for w in words:
                s, ing, past, regular = verb_forms(self.wn, w)
                if not all(self.usable(f) for f in s + ing + past):
                    continue
                regular_all = regular_all and regular
                bases.append(w)
                thirds += [f for f in s if self.usable(f) and f not in thirds]
                ings += [f for f in ing if self.usable(f) and f not in ings]
                pasts += [f for f in past if self.usable(f) and f not in pasts]
            if not bases:
                return []
            b, t, i, p = (",".join(x) for x in (bases, thirds, ings, pasts))
            if room >= 5 and not first and self.full_verb_extras <= 0:
                room = 2
            if room >= 5 and first and self.full_verb_firsts <= 0:
                room = 2
            if room >= 5:
                if first:
                    self.full_verb_firsts -= 1
                else:
                    self.full_verb_extras -= 1
                # Prefixed compounds of a verb ("rewrite", "overwrite") by
                # the endings of its base, -s and past forms.
                heads = [w for w in bases if self.compound_ending(w, "v")]
                head_s, head_past = [], []
                for w in heads:
                    s3, _, past, _ = verb_forms(self.wn, w)
                    head_s += [f for f in s3 if f not in self.reserved_endings]
                    head_past += [f for f in past if f not in self.reserved_endings
                                  and f not in head_past]

                one_of = self.one_of

                out = [(one_of(b, heads), "%s:%s" % (cls, bases[0])),
                       (one_of(t, head_s), "%s:%s{p3}" % (cls, thirds[0])),
                       ("r2.5!=1; (num=1 | per=1); text=" + i, "%s:%s{n1}" % (cls, ings[0])),
                       ("num=0; per=3; r2.5=1; text=" + i, None)]
                if not regular_all and self.split_left > 0 and room >= 6:
                    self.split_left -= 1
                    out += [("r2.1!=1; " + one_of(p, head_past), "%s:%s{t1}" % (cls, pasts[0])),
                            ("r2.1=1; " + one_of(p, head_past), None)]
                else:
                    out.append((one_of(p, head_past), "%s:%s{t1}" % (cls, pasts[0])))
                return out
            if room >= 2:
                return [("text=" + b + "," + t, "%s:%s" % (cls, bases[0])),
                        ("text=" + i + "," + p, "%s:%s{n1}" % (cls, ings[0]))]
            return [("text=" + ",".join([b, t, i, p]), "%s:%s" % (cls, bases[0]))]
        # adjectives and adverbs: a plain list
        return [("text=" + ",".join(words), "%s:%s" % (cls, words[0]))]

    def stem_row(self, label):
        """A sense-stem row: the label's word and noun synonyms cut to 8
        letters.  A stem that is a whole word excludes the letters that
        continue it into other words ("corn^4aeir...": no "corner").  A
        blank is written '_': the condition's pieces are read trimmed, and a
        stem cut after a blank ("factory " of "factory farm") must keep it,
        or it would take the word alone."""
        stems, shown = [], []
        for w in [self.lemma_of(label)] + [s for sense in self.wn.senses(self.lemma_of(label), "n")[:1]
                                           for s in sense]:
            s = re.sub(r"[^a-z -]", "", w)[:8]
            if len(s) >= 3 and s not in stems:
                stems.append(s)
                after = self.letters_after(s) if s == w else ""
                shown.append(s.replace(" ", "_") + ("^%d%s" % (len(s), after) if after else ""))
        return "stem=" + ",".join(shown[:6])

    def letters_after(self, word):
        """The letters that follow `word` at the start of longer words (not
        its own plural)."""
        if not hasattr(self, "_sorted_single"):
            self._sorted_single = sorted(self.wn.single)
        out = set()
        k = bisect.bisect_left(self._sorted_single, word)
        while k < len(self._sorted_single) and self._sorted_single[k].startswith(word):
            l = self._sorted_single[k]
            if len(l) > len(word) and l not in (word + "s", word + "es") and l[len(word)].isalpha():
                out.add(l[len(word)])
            k += 1
        return "".join(sorted(out))

    # -- placement --
    def run(self):
        free = [n for n in range(1, TOTAL + 1) if n not in self.given]
        # Runs of free numbers within one block.
        gaps, cur = [], []
        for n in free:
            if cur and (n != cur[-1] + 1 or block_of(n) != block_of(cur[-1])):
                gaps.append(cur)
                cur = []
            cur.append(n)
        if cur:
            gaps.append(cur)
        # Anchors: labels whose first use is a hand-made row.  A label's first
        # use must come before the first hand-made row of any later label;
        # a label whose own hand-made row is that bound starts there.
        first_given = {}
        for n in sorted(self.given):
            for l in self.given[n]["labels"]:
                first_given.setdefault(l, n)
        bound = TOTAL + 1
        anchors = set()
        for l in reversed(self.labels):
            g = first_given.get(l, TOTAL + 2)
            if g <= bound:
                bound = g
                anchors.add(l)
        # An anchor whose next anchor leaves too few free numbers for the
        # labels between them is dropped: its label starts earlier.
        free_set = set(free)
        later = None
        for l in reversed(self.labels):
            if l not in anchors:
                continue
            if later is not None and first_given[l] != first_given[later]:
                need = self.index[later] - self.index[l] - 1
                room = sum(1 for n in range(first_given[l] + 1, first_given[later]) if n in free_set)
                if room < need:
                    anchors.discard(l)
                    continue
            later = l
        used = set()
        p = 0  # next label to introduce
        gi = 0
        numbers = sorted(self.given)
        # Which labels each gap introduces: walk gaps and given rows together.
        # For a stretch of gaps before the next given row that introduces a
        # new label, spread the labels over the gaps by their sizes.
        events = sorted([(g[0], "gap", g) for g in gaps] + [(n, "given", n) for n in numbers])
        k = 0
        while k < len(events):
            no, kind, item = events[k]
            if kind == "given":
                for l in self.given[item]["labels"]:
                    if l not in used:
                        if l not in anchors or self.labels[p] != l:
                            raise SystemExit("rule %d: label %r before %r" % (item, l, self.labels[p]))
                        used.add(l)
                        self.introduced.add(l)
                        p += 1
                k += 1
                continue
            # collect gaps up to the next given row that introduces a label
            stretch = []
            j = k
            q = len(self.labels)
            n2, kind2, item2 = TOTAL + 1, None, None
            while j < len(events):
                n2, kind2, item2 = events[j]
                if kind2 == "gap":
                    stretch.append(item2)
                    j += 1
                    continue
                new = [l for l in self.given[item2]["labels"] if l not in used and l in anchors]
                if new:
                    q = self.index[new[0]]
                    break
                j += 1
            # the given rows inside the stretch introduce nothing; handle them
            need = list(range(p, q))
            sizes = [len(g) for g in stretch]
            total = sum(sizes)
            if len(need) > total:
                raise SystemExit("no room for %d labels before rule %d" % (len(need), n2))
            # spread: gap i gets the labels whose share falls in it
            acc, start = 0, 0
            for g, size in zip(stretch, sizes):
                acc += size
                end = len(need) * acc // total if total else 0
                # keep at least one free slot per label
                share = need[start:end]
                while len(share) > size:
                    end -= 1
                    share = need[start:end]
                self.fill(g, [self.labels[x] for x in share])
                used.update(self.labels[x] for x in share)
                start = end
            p = q
            # skip the events of the stretch (gaps and label-less given rows)
            k = j
        if p != len(self.labels):
            raise SystemExit("labels left: %d" % (len(self.labels) - p))

    def feature_rows(self, m, block):
        """The rows of one grammar-feature meaning: [(cond, sample)]."""
        tests = "; ".join(m["tests"])
        left_after = len(self.meanings[block])
        extra = self.gf_extra[block] > 0 and (m["code"] in self.gf_preferred[block]
                                              or self.gf_extra[block] > left_after)
        self.gf_extra[block] -= extra
        word = self.lemma_of(m["label"]).split(" ")[0]
        bits = {}
        for t in m["tests"]:
            if not t.startswith("!"):
                place, bit = t[1:].split(".")
                bits[int(place)] = bits.get(int(place), 0) | 1 << int(bit)
        opts = ",".join("w%d:0x%x" % (p, v) for p, v in sorted(bits.items()))
        if block == "noun":
            sample = "N:%s{%s}" % (word, opts)
            if extra:
                return [("num=0; " + tests, sample), ("num=1; " + tests, None)]
            return [(tests, sample)]
        # A noun enters the verb block by its ending ("ring", "building")
        # and carries the class of its verb reading too: the present forms
        # refuse it.
        rows = [("cls!=N; per!=3; tns!=1; " + tests, "V:%s{%s}" % (word, opts)),
                ("cls!=N; per=3; tns!=1; " + tests, None)]
        if extra:
            return rows + [("r2.1!=1; tns=1; " + tests, None), ("r2.1=1; tns=1; " + tests, None)]
        return rows + [("tns=1; " + tests, None)]

    def feature_plan(self, block, gap, new_labels):
        """The grammar-feature meanings placed in this gap: [(label, rows)].
        A label that the gap introduces takes its first meaning here (its
        rows introduce it); meanings of labels already in use follow while
        the block's pace asks for more and room for the word rows is left."""
        if block not in self.meanings:
            return []
        self.gf_seen[block] += len(gap)
        total, free = self.gf_total[block], self.gf_free[block]
        due = min(total, -(-total * self.gf_seen[block] * 110 // (free * 100)))
        if self.gf_seen[block] == free:
            due = total
        widest = 2 if block == "noun" else 4
        budget = len(gap) - (1 if block == "noun" and not self.noun_stem_done else 0)
        words_needed = len(new_labels)
        out = []

        def place(m):
            self.meanings[block].remove(m)
            rows = self.feature_rows(m, block)
            self.gf_done[block] += len(rows)
            out.append((m["label"], rows))
            return len(rows)

        for l in new_labels:
            m = next((m for m in self.meanings[block] if m["label"] == l), None)
            if m is not None and budget - widest >= words_needed - 1:
                budget -= place(m)
                words_needed -= 1
        ready = self.introduced | set(new_labels)
        for m in list(self.meanings[block]):
            if self.gf_done[block] >= due or budget - widest < words_needed:
                break
            if m["label"] in ready:
                budget -= place(m)
        if self.gf_seen[block] == free and (self.meanings[block] or self.gf_done[block] != total):
            raise SystemExit("%s block: %d grammar-feature meanings left over"
                             % (block, len(self.meanings[block])))
        return out

    def fill(self, gap, new_labels):
        block = block_of(gap[0])
        if block == "singular":
            assert len(new_labels) == len(gap), (gap, new_labels)
            for no, l in zip(gap, new_labels):
                cond = self.stem_row(l)
                stem = cond[len("stem="):].split(",")[0]
                self.add(no, cond, l, "N:x=%s" % stem.replace(" ", "_"))
            return
        slots = list(gap)
        # plan: each new label one concept; room shared out
        plan = []
        features = self.feature_plan(block, gap, new_labels)
        with_features = {l for l, _ in features}
        left = len(slots) - sum(len(rows) for _, rows in features)
        # The noun block holds one sense-stem rule besides its two hand-made
        # ones: the first new label of the block with room to spare.
        if (block == "noun" and not self.noun_stem_done and new_labels
                and left > len(new_labels) and self.wn.has(self.lemma_of(new_labels[0]), "n")):
            self.noun_stem_done = True
            l = new_labels[0]
            cond = self.stem_row(l)
            plan.append((l, [(cond, "N:x=%s" % cond[5:].split(",")[0].replace(" ", "_"))]))
            left -= 1
        for x, l in enumerate(new_labels):
            pos = self.pos_for(l, block)
            remaining = sum(1 for k in new_labels[x + 1:] if k not in with_features)
            room = min(6, left - remaining)
            if l in with_features:
                # its grammar-feature rows introduce it: its words take what
                # room is left, one rule per number at most
                # (a noun family of derived words takes its rule of endings)
                wide = 6 if block == "verb" else (2 if self.ending_of(self.lemma_of(l)) else 1)
                room = min(room, wide)
                if room <= 0:
                    plan.append((l, []))
                    continue
            room = max(1, room)
            rows = self.concept(l, pos, block, room, True)
            if not rows and l not in with_features:
                cls = {"adjective": "A", "noun": "N", "verb": "V"}.get(block, "N")
                rows = [("text=" + self.lemma_of(l), "%s:%s" % (cls, self.lemma_of(l)))]
            left -= len(rows)
            plan.append((l, rows))
            if block != "adjective":
                self.word_rows.add((l, pos))
                self.word_row_labels.add(l)
        # labels that so far have no word row (hand-made or stem rows only)
        for l in self.labels:
            if left <= 0:
                break
            if l not in self.introduced or l == self.labels[-1]:
                continue
            pos = self.pos_for(l, block)
            # a label counts as served by a word row outside the adjective block
            if l in self.word_row_labels or (l, pos) in self.tried:
                continue
            if block == "verb" and not self.wn.has(self.lemma_of(l), "v"):
                continue
            if block == "noun" and pos == "v":
                continue
            self.tried.add((l, pos))
            more = self.concept(l, pos, block, min(left, 6), True)
            if more:
                plan.append((l, more))
                left -= len(more)
                self.word_rows.add((l, pos))
                self.word_row_labels.add(l)
        # rules of endings split off the one-of lists while room is left
        for x, (l, rows) in enumerate(plan):
            for k, (c, smp) in enumerate(rows):
                if left > 0 and self.ending_rows_left > 0 and c in self.splittable:
                    plain, family = self.splittable.pop(c)
                    plan[x] = (l, rows[:k] + [(plain, smp), ("end=" + ",".join(family), None)]
                               + rows[k + 1:])
                    left -= 1
                    self.ending_rows_left -= 1
                    break
        # extra concepts of the same labels while room is left
        extra_round = 0
        while left > 0 and extra_round < 8:
            grew = False
            for x in range(len(plan)):
                if left <= 0:
                    break
                l, rows = plan[x]
                pos = self.pos_for(l, block)
                # on the top level a noun label's verb senses come first, so
                # that the table keeps its count of verb concepts
                if (block == "top" and pos == "n" and extra_round == 0
                        and self.wn.has(self.lemma_of(l), "v") and self.more_senses(l, "v")):
                    pos = "v"
                if not self.more_senses(l, pos):
                    continue
                more = self.concept(l, pos, block, min(left, 6), False)
                if more:
                    plan[x] = (l, rows + more)
                    left -= len(more)
                    grew = True
            extra_round += 1
            if not grew:
                break
        # still room: the labels of this gap in another part of speech, then
        # labels introduced earlier (their further senses)
        if left > 0:
            done = lambda l: l in self.samples and not self.samples[l].startswith("N:x=")
            known = [l for l in self.labels if l in self.introduced or l in new_labels]
            pool = [l for l in known if not done(l)] + [l for l in known if done(l)]
            for l in pool:
                if left <= 0:
                    break
                for pos in ("vnar" if block == "top" else ("nar" if block == "noun" else "v")):
                    if left <= 0:
                        break
                    if not self.wn.has(self.lemma_of(l), pos) or not self.more_senses(l, pos):
                        continue
                    more = self.concept(l, pos, block, min(left, 6), False)
                    if more:
                        plan.append((l, more))
                        left -= len(more)
        # Grammar-feature rows: after the word rows of a label that this gap
        # introduces, the others first.
        for l, rs in features:
            at = [x for x, (pl, _) in enumerate(plan) if pl == l and l in new_labels]
            if at:
                plan[at[0]] = (l, plan[at[0]][1] + rs)
            elif l in new_labels:
                raise SystemExit("label %r has no place in the gap at %d" % (l, gap[0]))
            else:
                plan.insert(0, (l, rs))
        rows = [(l, c, s) for l, rs in plan for (c, s) in rs]
        if len(rows) != len(slots):
            raise SystemExit("gap at %d: %d rows for %d slots" % (gap[0], len(rows), len(slots)))
        for no, (l, c, s) in zip(slots, rows):
            self.add(no, c, l, s)

# ---------------------------------------------------------------- output --

def c_string(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def write_rows(path, gen, wordnet_dir):
    out = []
    out.append("// Word rows and grammar-feature rows of the meaning-label table, written by")
    out.append("// tools/wordnet_labels/generate.py from WordNet 3.0 (Princeton University).")
    out.append("// Do not edit: regenerate (tools/wordnet_labels/README.md).  Included by")
    out.append("// label_table_rules.cpp after its hand-made rows (kGivenRows), it merges the")
    out.append("// two by rule number into meaning_label_rules; a hand-made row wins over a")
    out.append("// generated row of the same number.")
    out.append("")
    out.append("namespace generated_rows {")
    out.append("")
    out.append("constexpr LabelRule G(int16_t no, LabelBlock block, const char* cond, const char* label) {")
    out.append("    return LabelRule{no,      block, 0, 0, cond, label, nullptr, LabelFormat::kStandard, 0,")
    out.append("                     LabelAppend::kNone, nullptr, false};")
    out.append("}")
    out.append("")
    out.append("constexpr LabelRule kRows[] = {")
    for no in sorted(gen.rows):
        r = gen.rows[no]
        out.append("    G(%d, LabelBlock::%s, %s, %s)," % (no, BLOCK_ENUM[block_of(no)],
                                                         c_string(r["cond"]), c_string(r["label"])))
    out.append("};")
    out.append("")
    out.append("struct Merged {")
    out.append("    LabelRule rows[kMeaningLabelRules];")
    out.append("    int count;")
    out.append("};")
    out.append("")
    out.append("template <size_t NG, size_t NW>")
    out.append("constexpr Merged merge(const LabelRule (&given)[NG], const LabelRule (&gen)[NW]) {")
    out.append("    Merged m{};")
    out.append("    size_t i = 0, j = 0;")
    out.append("    int n = 0;")
    out.append("    while ((i < NG || j < NW) && n < kMeaningLabelRules) {")
    out.append("        if (j == NW || (i < NG && given[i].no <= gen[j].no)) {")
    out.append("            if (j < NW && gen[j].no == given[i].no) ++j;")
    out.append("            m.rows[n++] = given[i++];")
    out.append("        } else {")
    out.append("            m.rows[n++] = gen[j++];")
    out.append("        }")
    out.append("    }")
    out.append("    m.count = n;")
    out.append("    return m;")
    out.append("}")
    out.append("")
    out.append("constexpr Merged kMerged = merge(kGivenRows, kRows);")
    out.append("static_assert(kMerged.count == kMeaningLabelRules, \"the table has 5640 rules\");")
    out.append("")
    out.append("}  // namespace generated_rows")
    out.append("")
    out.append("#define FW_ROW(i) generated_rows::kMerged.rows[i]")
    out.append("const LabelRule meaning_label_rules[kMeaningLabelRules] = {")
    line = "   "
    for k in range(TOTAL):
        item = " FW_ROW(%d)," % k
        if len(line) + len(item) > 99:
            out.append(line)
            line = "   "
        line += item
    out.append(line)
    out.append("};")
    out.append("#undef FW_ROW")
    out.append("")
    out.append("const int meaning_label_rule_count = generated_rows::kMerged.count;")
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(out) + "\n")


def write_samples(path, gen):
    out = []
    out.append("// One word per meaning label, in the order of the label list, as a short")
    out.append("// sentence (class letter, text, fields): a word that the label rules give")
    out.append("// that label.  Written by tools/wordnet_labels/generate.py; do not edit.")
    out.append("// Null where the label comes from grammar features or the translation")
    out.append("// text alone.")
    out.append("#include \"rules/morvel/meaning_labels.h\"")
    out.append("")
    out.append("namespace morvel {")
    out.append("")
    out.append("extern const char* const meaning_label_samples[kMeaningLabelCount];")
    out.append("// clang-format off")
    out.append("const char* const meaning_label_samples[kMeaningLabelCount] = {")
    for l in gen.labels:
        s = gen.samples.get(l)
        out.append("    %s,  // %s" % (c_string(s) if s else "nullptr", l))
    out.append("};")
    out.append("// clang-format on")
    out.append("")
    out.append("}  // namespace morvel")
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(out) + "\n")


def given_sample(no, cond):
    """A word that a hand-made row labels, as a sample sentence: for rows
    whose conditions are a conjunction of texts, endings, class, number,
    person, tense, rule flags and grammar bits; else None."""
    cls = {"adjective": "A", "noun": "N", "verb": "V"}.get(block_of(no), "N")
    word, opts, bits = None, [], {}
    for item in [x.strip() for x in cond.split(";") if x.strip()]:
        m = re.fullmatch(r"(text|end)=([^,|&()]*)(,[^|&()]*)?", item)
        if m:
            if " " in m.group(2):
                return None
            word = word or m.group(2)
            continue
        m = re.fullmatch(r"cls(!?)=(\w+)", item)
        if m:
            cls = m.group(2)[0] if not m.group(1) else ("N" if "V" in m.group(2) else "V")
            continue
        m = re.fullmatch(r"(num|per|tns)=(\d)", item)
        if m:
            opts.append({"num": "n", "per": "p", "tns": "t"}[m.group(1)] + m.group(2))
            continue
        m = re.fullmatch(r"r([12])\.(\d+)=1", item)
        if m:
            opts.append("f%d" % (int(m.group(2)) + (1 if m.group(1) == "1" else 161)))
            continue
        m = re.fullmatch(r"w(\d+)\.(\d+)", item)
        if m:
            bits[int(m.group(1))] = bits.get(int(m.group(1)), 0) | 1 << int(m.group(2))
            continue
        if re.fullmatch(r"(num|per|tns)!=\d|r[12]\.\d+!=1|!w\d+\.\d+|(text|end)!=[^|&()]*", item):
            continue
        return None
    if word is None and not bits:
        return None
    opts += ["w%d:0x%x" % (p, v) for p, v in sorted(bits.items())]
    return "%s:%s%s" % (cls, word or "x", "{%s}" % ",".join(opts) if opts else "")


# How many nouns and verbs the frequency list for the label tests holds.
FREQUENT_WORDS = 3000


def write_frequent(path, wn, closed_path):
    """The most used common nouns and verbs by WordNet's sense counts, one
    "n word" or "v word" a line: single words of three letters or more, used
    most as that part of speech, whose first sense is no name, that are no
    closed-class word of the dictionary and no irregular form of another
    word ("found", "saw")."""
    closed = set()
    with open(closed_path, encoding="latin-1") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                closed.add(line.split("*")[0].lower())
    forms = set()
    for pos in "nv":
        for base, fs in wn.exc[pos].items():
            forms.update(f for f in fs if f != base)

    def first_is_name(lemma, pos):
        offs = wn.index[pos].get(lemma, [])
        first = wn.data[pos].get(offs[0], []) if offs else []
        return any(w.lower() == lemma and w != lemma for w in first)

    items = []
    for (lemma, pos), n in wn.count.items():
        if (pos in "nv" and re.fullmatch(r"[a-z]{3,}", lemma) and lemma not in closed
                and lemma not in forms and wn.has(lemma, pos) and not first_is_name(lemma, pos)
                and all(wn.count.get((lemma, p), 0) <= n for p in "nvar")):
            items.append((-n, lemma, pos))
    items.sort()
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write("".join("%s %s\n" % (pos, lemma) for _, lemma, pos in items[:FREQUENT_WORDS]))


def main():
    args = categories.parse_args()
    morvel = os.path.join(args.repo, "rules", "morvel")
    labels = categories.read_labels(os.path.join(morvel, "label_table_labels.cpp"))
    if len(labels) != 1730:
        raise SystemExit("expected 1730 labels, read %d" % len(labels))
    given = read_given(os.path.join(morvel, "label_table_rules.cpp"))
    reserved = given_texts(given) | test_words(
        os.path.join(args.repo, "tests", "rules", "meaning_labels_test.cpp"))
    wn = WordNet(args.wordnet)
    meanings = feature_meanings(categories.read(
        os.path.join(args.repo, "tools", "wordnet_labels", "categories.txt")))

    family_endings = {}

    def generate(extras, firsts=1 << 30):
        gen = Generator(wn, labels, given, reserved, extras, firsts,
                        {b: [dict(m) for m in ms] for b, ms in meanings.items()}, family_endings)
        # Samples of the hand-made rows whose conditions are plain tests.
        for no in sorted(given):
            sample = given_sample(no, given[no]["cond"])
            if sample and given[no]["labels"]:
                gen.samples.setdefault(given[no]["labels"][0], sample)
        gen.run()
        pairs = sum(1 for r in list(gen.rows.values()) + list(given.values())
                    if r["cond"].startswith("r2.5!=1; (num=1 | per=1); text="))
        return gen, pairs

    # How many further verb concepts keep five rules: narrowed until the
    # table holds VERB_CONCEPTS of them (or the closest count reached).
    gen, pairs = generate(1 << 30)
    best = (abs(pairs - VERB_CONCEPTS), gen, pairs)
    extras = None
    for _ in range(6):
        if pairs == VERB_CONCEPTS:
            break
        used = (1 << 30) - gen.full_verb_extras if extras is None else extras - gen.full_verb_extras
        extras = max(0, used - (pairs - VERB_CONCEPTS))
        gen, pairs = generate(extras)
        if abs(pairs - VERB_CONCEPTS) < best[0]:
            best = (abs(pairs - VERB_CONCEPTS), gen, pairs)
    _, gen, pairs = best
    if pairs > VERB_CONCEPTS and extras == 0:
        # Even the first concepts are too many: the last ones take two rules.
        firsts = (1 << 30) - gen.full_verb_firsts - (pairs - VERB_CONCEPTS)
        gen, pairs = generate(0, firsts)
    print("verb concepts with -ing rules: %d" % pairs)
    balance_kinds(gen, given)
    exclude_from_heads(gen)
    keep = set(gen.reserved) | {gen.lemma_of(l) for l in labels}
    for smp in gen.samples.values():
        keep.add(re.match(r"^.:([^{]*)", smp).group(1).replace("_", " "))
    with open(os.path.join(args.repo, "tests", "pipeline", "frequent_nouns_verbs.txt")) as f:
        keep.update(line.split()[1] for line in f if line.strip())
    texts = trim_named(gen, given, "text", NAMED_TEXTS, keep)
    ends = trim_named(gen, given, "end", NAMED_ENDINGS, keep)
    print("texts named: %d, endings named: %d" % (texts, ends))
    write_rows(categories.out_path(args, "rules", "morvel", "label_table_generated.inc"), gen,
               args.wordnet)
    write_samples(categories.out_path(args, "tests", "rules", "label_table_generated_samples.cpp"),
                  gen)
    write_frequent(categories.out_path(args, "tests", "pipeline", "frequent_nouns_verbs.txt"), wn,
                   os.path.join(args.repo, "tools", "lexicon", "closed_class.txt"))
    print("rows written: %d generated, %d given" % (len(gen.rows), len(given)))


if __name__ == "__main__":
    main()
