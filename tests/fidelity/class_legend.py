#!/usr/bin/env python3
"""The README's legend of the class line, checked against the programs.

    class_legend.py BIN_DIR README [--no-quoted] TEXT...
    class_legend.py --words BIN_DIR CLASS TEXT...

The legend is the table of the README's section "## The class line": a row
per class (or group of marks), its first cell the class bytes, each as `X`
or as 0xHH, its third cell an example sentence in backquotes, its fourth
the word or mark of the example that prints the row's class and its fifth
the class line the programs print for it: `*...*` when both print the same,
else "morvelw `...`, quiblexw `...`".  In a class line, bytes above 0x7E
stand as \\xHH and a backslash as \\x5C, as in the behaviour fixtures
(tests/rules/fixtures/): the README holds no code page 866 byte.

The word cell names one or more words, a comma between them, each in
backquotes as the program reads it (a word the rules join by its last
word, "fired" of "to be fired"), with "the first", "second", "third",
"last", "opening" (the first) or "closing" (the last) before it where it
stands more than once in the sentence, and the class it prints after it,
"(`X`)" or "(0xHH)", where the row has more than one class and the word
is not its own class (the mark `,` of the row of `,`).

The check fails, naming what is wrong,
- when a byte that either program (BIN_DIR/drive_<program>) prints in its
  class lines over the TEXTs, with an ordinary key (13) and with Ctrl+A (1)
  at the key wait, has no row in the legend;
- when an example's class line is not what the program prints for it, run
  as a paragraph of its own with an ordinary key, or does not show the
  classes of its row;
- when a word the row names does not print the row's class in a program
  whose class line for the example shows that class (the words of the class
  line, one a class, as BIN_DIR/reach_<program> --classes writes them), or
  is not a word of the sentence, or a class the example shows has no word;
- when a quoted example of a row's meaning ("old", "I like it." `*RVR*`)
  prints, in neither program, the row's class (or, with class bytes in
  backquotes after it, those bytes; with a class line, `*...*`, it is a
  sentence and that is its class line) run as a sentence of its own: a
  sentence as it stands, a word or phrase in each line of the TEXTs that
  holds it (blanks not counted), each line run as a paragraph of its own;
  or stands in no line (not checked with --no-quoted);
- when a sentence of its own contradicts a row's condition, whose context
  the row writes in italics (*Since*): a quoted example that holds the
  context and prints the row's class (in at most three lines of the TEXTs
  that hold it) still prints it in the same program with the context taken
  out; or a quoted sentence whose class line shows none of the row's
  classes (one where the condition does not hold) holds the context (not
  checked with --no-quoted);
- when the README is not UTF-8 or the legend holds a byte that is not ASCII.

With --words, it lists for each program the words that print CLASS (a
letter or mark, or 0xHH) over the TEXTs with an ordinary key, and how often:
the figures of the legend's rows.
"""
import collections
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'rules',
                                'fixtures'))
from row_fixtures import CLASS_LINE, drive, shown  # noqa: E402

PROGRAMS = ('morvelw', 'quiblexw')
KEYS = (13, 1)
SECTION = '## The class line'


def cells(row):
    """The cells of a table row, split at the bars not escaped as \\|."""
    parts = re.split(r'(?<!\\)\|', row.strip())
    return [p.strip().replace('\\|', '|') for p in parts[1:-1]]


# A word of the word cell: which of its kind, the word, the class it prints.
WORD = (r'(?:the (first|second|third|last|opening|closing) )?`([^`]+)`'
        r'(?: \((?:`(.)`|0x([0-9A-F]{2}))\))?')
PLACE = {None: None, 'first': 0, 'opening': 0, 'second': 1, 'third': 2, 'last': -1, 'closing': -1}


def read_words(n, cell, classes):
    """The words a row names, [(place or None, word, class)]."""
    if not re.fullmatch(WORD + '(?:, ' + WORD + ')*', cell):
        sys.exit('FAIL: legend row %d: the word cell is not "`word`", "the second `word`" or '
                 '"`word` (`X`)", a comma between them: %s' % (n, cell))
    words = []
    for place, word, letter, hexa in re.findall(WORD, cell):
        if letter or hexa:
            cls = ord(letter) if letter else int(hexa, 16)
        elif len(classes) == 1:
            cls = classes[0]
        elif len(word) == 1 and ord(word) in classes:
            cls = ord(word)
        else:
            sys.exit('FAIL: legend row %d: the word `%s` does not say which class of its row '
                     'it prints' % (n, word))
        if cls not in classes:
            sys.exit('FAIL: legend row %d: the word `%s` is given class %s, not one of its row'
                     % (n, word, shown(bytes([cls]))))
        words.append((PLACE[place or None], place, word, cls))
    return words


def read_legend(path):
    """{class byte: row number} and the examples, [(row number, classes,
    sentence, {program: class line as the fixtures write it}, words the
    row names, the meaning cell)]."""
    with open(path, 'rb') as f:
        raw = f.read()
    try:
        text = raw.decode('utf-8')
    except UnicodeDecodeError as e:
        sys.exit('FAIL: %s is not UTF-8 (byte 0x%02X at offset %d)' % (path, raw[e.start], e.start))
    if SECTION not in text.splitlines():
        sys.exit('FAIL: %s has no section "%s"' % (path, SECTION))
    section = text.split(SECTION + '\n', 1)[1].split('\n## ', 1)[0]
    if not section.isascii():
        sys.exit('FAIL: the legend holds a byte that is not ASCII (write a class byte as 0xHH, '
                 'a class line byte as \\xHH)')
    legend, examples = {}, []
    rows = [line for line in section.splitlines() if line.startswith('|')][2:]
    for n, row in enumerate(rows, 1):
        c = cells(row)
        if len(c) != 5:
            sys.exit('FAIL: legend row %d has %d cells, not 5: %s' % (n, len(c), row))
        classes = [int(h, 16) for h in re.findall(r'\b0x([0-9A-F]{2})\b', c[0])]
        classes += [ord(x) for x in re.findall(r'`(.)`', c[0])]
        sentence = re.fullmatch(r'`(.+)`', c[2])
        lines = dict(re.findall(r'(morvelw|quiblexw) `([^`]+)`', c[4]))
        both = re.fullmatch(r'`([^`]+)`', c[4])
        if both:
            lines = {p: both.group(1) for p in PROGRAMS}
        if not classes or not sentence or sorted(lines) != sorted(PROGRAMS):
            sys.exit('FAIL: legend row %d is not "| `class` | meaning | `sentence` | `word` | '
                     '`class line` |" (or "morvelw `...`, quiblexw `...`"): %s' % (n, row))
        for b in classes:
            legend.setdefault(b, n)
        examples.append((n, classes, sentence.group(1), lines, read_words(n, c[3], classes),
                         c[1]))
    return legend, examples


def class_bytes(text):
    """The bytes of a class line as the fixtures write it."""
    return re.sub(rb'\\x([0-9A-F]{2})', lambda m: bytes([int(m.group(1), 16)]), text.encode())


def scan(bin_dir, program, key, texts, work):
    """Starts the program over the texts (an empty line between them)."""
    path = os.path.join(work, 'in.txt')
    with open(path, 'wb') as out:
        for t in texts:
            with open(t, 'rb') as f:
                out.write(f.read() + b'\n\n')
    env = dict(os.environ, FWBIN=bin_dir)
    return subprocess.Popen([os.path.join(bin_dir, 'drive_' + program), '--key', str(key),
                             'in.txt', 'out.txt', '-SE-', '-N'], cwd=work, env=env,
                            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE)


def class_words(bin_dir, program, text, work):
    """Per class line of the program run over the text (bytes) with an
    ordinary key: its classes and the words it stands for, one a class (a
    word the rules split: the word, then an empty word for each further
    part)."""
    with open(os.path.join(work, 'in.txt'), 'wb') as f:
        f.write(text)
    subprocess.run([os.path.join(bin_dir, 'reach_' + program), '--key', '13', '--classes',
                    'classes.txt', 'in.txt'], cwd=work, env=dict(os.environ, FWBIN=bin_dir),
                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, check=True)
    lines = []
    with open(os.path.join(work, 'classes.txt'), 'rb') as f:
        for line in f.read().split(b'\n')[:-1]:
            fields = line.split(b'\t')
            lines.append((fields[0], [w.decode('latin-1') for w in fields[1:]]))
    return lines


def sentences_text(sentences):
    """The sentences as the programs' input, each a paragraph of its own."""
    return b''.join(s.encode('latin-1') + b'\n\n' for s in sentences)


def texts_text(texts):
    """The texts as one input, an empty line between them."""
    out = []
    for t in texts:
        with open(t, 'rb') as f:
            out.append(f.read() + b'\n\n')
    return b''.join(out)


def word_faults(n, sentence, program, expected, words, classes, line):
    """What is wrong with the words row n names, in the class line the
    program prints for its example (expected: the row's class line of the
    program), line: its classes and its words, one a class."""
    faults = []
    printed, said = line
    shows = set(class_bytes(expected))
    if len(printed) != len(said) or printed != class_bytes(expected):
        return ['legend row %d: reach_%s reads "%s" as %s, not %s: its words cannot be checked'
                % (n, program, sentence, shown(printed), expected)]
    named = set()
    for place, how, word, cls in words:
        if cls not in shows:
            continue
        named.add(cls)
        # The sentence brackets are not words of the sentence.
        at = [i for i in range(1, len(said) - 1) if said[i] == word]
        what = '%s`%s`' % ('the %s ' % how if how else '', word)
        if not at:
            faults.append('legend row %d: %s reads no word `%s` in "%s" (its words: %s)'
                          % (n, program, word, sentence, ' '.join(said[1:-1])))
            continue
        if place is None and len(at) > 1:
            faults.append('legend row %d: `%s` stands %d times in "%s": say which'
                          % (n, word, len(at), sentence))
            continue
        if place is not None and (place >= len(at) or (place < 0 and len(at) < 2)):
            faults.append('legend row %d: "%s" has no %s `%s`' % (n, sentence, how, word))
            continue
        got = printed[at[place if place is not None else 0]]
        if got != cls:
            faults.append('legend row %d: %s prints %s, not %s, for %s of "%s"'
                          % (n, program, shown(bytes([got])), shown(bytes([cls])), what,
                             sentence))
    for b in classes:
        if b in shows and b not in named:
            faults.append('legend row %d: no word of "%s" is named for class %s'
                          % (n, sentence, shown(bytes([b]))))
    return faults


# A quoted example of a row's meaning: "words", and the class bytes its
# words print where they are not the row's class ("I like it." `*RVR*`,
# "doesn't" `xK`, "Martha" `N`): a class line (from `*` or `B` to `*`) for a
# sentence of its own, else the bytes of the words.  Endings ("-ly", "'s")
# are written in backquotes, not quoted.
QUOTED = re.compile(r'see "[^"]*"|"([^"\x00]+)"(?: \x00)?')


def quoted(meaning):
    """The quoted examples of a meaning cell, [(words, bytes or None)]."""
    spans = re.findall(r'`[^`]*`', meaning)
    plain = re.sub(r'`[^`]*`', '\x00', meaning)
    out, at = [], 0
    for m in QUOTED.finditer(plain):
        if m.group(1) is None:  # a section named: "see "Run""
            continue
        at = plain.count('\x00', 0, m.start())
        given = spans[at][1:-1] if m.group(0).endswith('\x00') else None
        out.append((m.group(1), None if given is None else class_bytes(given)))
    return out


def sentence_line(cls):
    """Whether the class bytes are a whole class line."""
    return len(cls) > 1 and cls[-1:] == b'*' and cls[:1] in (b'*', b'B')


def places(lines, words):
    """Where the words stand in the class lines (blanks not counted): per
    place, the class bytes of its words, a split word's further parts
    included."""
    if is_sentence(words):
        words = re.sub(r'[.?!]["\')]?$', '', words)
    want = ''.join(words.split())
    found = []
    for printed, said in lines:
        joined, starts = '', []
        for w in said:
            starts.append(len(joined))
            joined += w
        first = {c: i for i, c in reversed(list(enumerate(starts)))}
        at = joined.find(want)
        while at >= 0:
            end = at + len(want)
            if at in first and (end == len(joined) or end in first):
                # An empty word is the further part of the word before it.
                i = first[at]
                while not said[i]:
                    i += 1
                j = first.get(end, len(said))
                while j < len(said) and not said[j]:
                    j += 1
                found.append(printed[i:j])
            at = joined.find(want, at + 1)
    return found


def italics(meaning):
    """The words in italics of a meaning cell: the contexts its conditions
    name (*Since* in "Since you are tired, rest.")."""
    plain = re.sub(r'`[^`]*`', '\x00', meaning)
    return re.findall(r'(?<![*\w])\*([^*\x00]+)\*(?![*\w])', plain)


def holds(text, words):
    """Where the words stand in the text, blanks not counted, not inside a
    longer word: the span of their first place, or None."""
    chars = [c for c in words if not c.isspace()]
    if not chars:
        return None
    pattern = r'\s*'.join(re.escape(c) for c in chars)
    if re.match(r'[\w\']', chars[0]):
        pattern = r'(?<![\w\'])' + pattern
    if re.match(r'[\w\']', chars[-1]):
        pattern += r'(?![\w\'])'
    m = re.search(pattern, text)
    return m.span() if m else None


def without(words, contexts):
    """The words with the context words taken out, or None where none of
    the contexts stands in them."""
    left = words
    for c in contexts:
        left = re.sub(r'(?<![\w\'])' + re.escape(c) + r'(?![\w\'])', ' ', left)
    left = ' '.join(left.split())
    return left if left != ' '.join(words.split()) else None


# A sentence of a word no dictionary knows, between sentences run each as
# a paragraph of its own: its class line tells where each one ends.
SEPARATOR = 'Qqzx.'


def each_alone(bin_dir, program, sentences, work):
    """Per sentence, its class lines and their words (class_words) with the
    sentence run as a paragraph of its own."""
    text = sentences_text([x for s in sentences for x in (s, SEPARATOR)])
    out, group = [], []
    for line in class_words(bin_dir, program, text, work):
        if line[1][1:-1] == [SEPARATOR[:-1]]:
            out.append(group)
            group = []
        else:
            group.append(line)
    if len(out) != len(sentences):
        sys.exit('FAIL: reach_%s --classes writes %d sentences for %d' %
                 (program, len(out), len(sentences)))
    return out


def quoted_examples(examples):
    """The quoted examples of the rows' meanings: (row, classes, words, bytes
    given after them or None, the row's contexts in italics)."""
    return [(n, classes, words, given, italics(meaning))
            for n, classes, _, _, _, meaning in examples for words, given in quoted(meaning)]


def sources(words, lines):
    """The sentences an example is read in, each run on its own: the
    example itself where it is a sentence, else the lines of the texts that
    hold it."""
    if is_sentence(words):
        return [words]
    return [line for line in lines if holds(line, words)]


def printed_at(own, program, text, words):
    """The class bytes the words print in the text run on its own."""
    return places(own[program].get(text, []), words)


def quoted_faults(items, lines, own):
    """What is wrong with the quoted examples of the rows' meanings: each is
    run as a sentence of its own (a sentence, or each line of the texts that
    holds it: own, per program, the class lines and words of each), and
    must print there, in one program at least, the row's class or the bytes
    given after it (with a class line: that line)."""
    faults = []
    for n, classes, words, given, _ in items:
        what = '"%s"%s' % (words, ' `%s`' % shown(given) if given else '')
        if given and sentence_line(given):
            printed = [own[p][words][0][0] if own[p].get(words) else b'' for p in PROGRAMS]
            if given not in printed:
                faults.append('legend row %d: %s: the programs print %s' %
                              (n, what, ' and '.join(shown(l) for l in printed)))
            continue
        at = [b for p in PROGRAMS for text in sources(words, lines)
              for b in printed_at(own, p, text, words)]
        if not at:
            faults.append('legend row %d: %s is in no sentence of the texts: give it as a '
                          'sentence of its own or take it out' % (n, what))
        elif given and given not in at:
            faults.append('legend row %d: %s prints %s' % (
                n, what, ', '.join(sorted(set(shown(b) for b in at)))))
        elif not given and not any(c in b for b in at for c in classes):
            faults.append('legend row %d: %s prints %s, not %s' % (
                n, what, ', '.join(sorted(set(shown(b) for b in at))),
                ' or '.join(shown(bytes([c])) for c in classes)))
    return faults


def condition_variants(items, lines, own):
    """The sentences that test the rows' conditions: each quoted example
    that holds a context of its row in italics ("On" in "On 12/05/2020
    people voted.", "than" in "better than mine"), in each sentence where
    it prints the row's class (at most three), with the context taken out.
    [(row, classes, context, the example without it, the sentence without
    it, the programs that printed the class)]."""
    out = []
    for n, classes, words, given, contexts in items:
        present = [c for c in contexts if without(words, [c]) is not None]
        if not present:
            continue
        left = without(words, present)
        found = 0
        for text in sources(words, lines):
            programs = [p for p in PROGRAMS
                        if any(c in b for b in printed_at(own, p, text, words) for c in classes)]
            if not programs or not left:
                continue
            start, end = holds(text, words)
            variant = ' '.join((text[:start] + left + text[end:]).split())
            out.append((n, classes, '*, *'.join(present), left, variant, programs))
            found += 1
            if found == 3:
                break
    return out


def condition_faults(items, variants, own):
    """A row whose condition a sentence of its own contradicts: an example
    that still prints the row's class without its context, or a sentence
    the row gives with a class line that does not show the class (where the
    condition does not hold) that holds the context all the same."""
    faults = []
    for n, classes, words, given, contexts in items:
        if given and sentence_line(given) and not any(c in given for c in classes):
            for c in contexts:
                if without(words, [c]) is not None:
                    faults.append('legend row %d: the condition *%s* does not hold: "%s" `%s` '
                                  'holds it and prints no %s' % (
                                      n, c, words, shown(given),
                                      ' or '.join(shown(bytes([x])) for x in classes)))
    for n, classes, context, left, variant, programs in variants:
        for p in programs:
            at = printed_at(own, p, variant, left)
            hit = [b for b in at if any(c in b for c in classes)]
            if hit:
                faults.append('legend row %d: the condition *%s* does not hold: "%s" prints %s '
                              'in %s without it ("%s")' %
                              (n, context, left, shown(hit[0]), p, variant))
                break
    return faults


def is_sentence(words):
    """Whether a quoted example is a sentence of its own."""
    return re.fullmatch(r'["\'(]?[A-Z0-9].*[.?!]["\')]?', words) is not None


def word_counts(bin_dir, cls, texts):
    """Prints, per program, the words that print the class over the texts
    with an ordinary key, and how often."""
    with tempfile.TemporaryDirectory() as work:
        for program in PROGRAMS:
            counted = collections.Counter()
            for printed, said in class_words(bin_dir, program, texts_text(texts), work):
                for i in range(1, len(said) - 1):
                    if printed[i] == cls:
                        # The further part of a split word: the word it is of.
                        j = i
                        while j > 1 and not said[j]:
                            j -= 1
                        counted[said[j] if j == i else said[j] + ' (part %d)' % (i - j + 1)] += 1
            out = ['%s: %d' % (program, sum(counted.values()))]
            out += ['  %6d  %s' % (times, word)
                    for word, times in sorted(counted.items(), key=lambda x: (-x[1], x[0]))]
            # The words as the text holds them (the programs read bytes).
            sys.stdout.buffer.write('\n'.join(out).encode('latin-1') + b'\n')
            sys.stdout.flush()


def main():
    args = sys.argv[1:]
    if len(args) >= 3 and args[0] == '--words':
        c = args[2]
        cls = int(c[2:], 16) if re.fullmatch(r'0x[0-9A-F]{2}', c) else ord(c)
        word_counts(os.path.abspath(args[1]), cls, args[3:])
        return
    check_quoted = '--no-quoted' not in args
    args = [a for a in args if a != '--no-quoted']
    if len(args) < 3:
        sys.exit(__doc__)
    bin_dir, readme, texts = os.path.abspath(args[0]), args[1], args[2:]
    legend, examples = read_legend(readme)
    faults = []
    with tempfile.TemporaryDirectory() as work:
        runs = {}
        for program in PROGRAMS:
            for key in KEYS:
                folder = os.path.join(work, '%s-%d' % (program, key))
                os.mkdir(folder)
                runs[program, key] = scan(bin_dir, program, key, texts, folder)
        counts = collections.defaultdict(collections.Counter)  # class -> (program, key) -> times
        first = {}  # class -> the first class line that shows it
        for (program, key), run in runs.items():
            err = run.communicate()[1]
            if run.returncode != 0:
                sys.exit('FAIL: drive_%s --key %d ended with exit status %d'
                         % (program, key, run.returncode))
            for line in err.split(b'\n'):
                if line.startswith(CLASS_LINE.encode()):
                    for b, n in collections.Counter(line[len(CLASS_LINE):]).items():
                        counts[b][program, key] += n
                        first.setdefault(b, line.strip())
        for b in sorted(counts):
            if b not in legend:
                by = ', '.join('%s key %d: %d' % (p, k, counts[b][p, k])
                               for p in PROGRAMS for k in KEYS if counts[b][p, k])
                faults.append('class %s is printed but has no row in the legend (%s; first in %s)'
                              % (shown(bytes([b])), by, shown(first[b])))
        for program in PROGRAMS:
            folder = os.path.join(work, program + '-examples')
            os.mkdir(folder)
            printed = drive(bin_dir, program, [e[2] for e in examples], folder)[0]
            if len(printed) != len(examples):
                faults.append('%s prints %d class lines for the %d examples: one has none or '
                              'more than one' % (program, len(printed), len(examples)))
                continue
            for (n, classes, sentence, lines, _, _), got in zip(examples, printed):
                got = got[len(CLASS_LINE):]
                if got != lines[program]:
                    faults.append('legend row %d: %s prints %s for "%s", the legend says %s'
                                  % (n, program, got, sentence, lines[program]))
            folder = os.path.join(work, program + '-words')
            os.mkdir(folder)
            said = class_words(bin_dir, program, sentences_text([e[2] for e in examples]), folder)
            if len(said) != len(examples):
                faults.append('reach_%s --classes writes %d class lines for the %d examples'
                              % (program, len(said), len(examples)))
                continue
            for (n, classes, sentence, lines, words, _), line in zip(examples, said):
                faults += word_faults(n, sentence, program, lines[program], words, classes,
                                      line)
        if check_quoted:
            lines = []
            for t in texts:
                with open(t, 'rb') as f:
                    lines += [l.decode('latin-1').strip() for l in f.read().split(b'\n')]
            lines = [l for l in dict.fromkeys(lines) if l]
            items = quoted_examples(examples)
            alone = list(dict.fromkeys(lines + [w for _, _, w, g, _ in items
                                                if is_sentence(w) or (g and sentence_line(g))]))
            own = {}
            for program in PROGRAMS:
                folder = os.path.join(work, program + '-quoted')
                os.mkdir(folder)
                own[program] = dict(zip(alone, each_alone(bin_dir, program, alone, folder)))
            faults += quoted_faults(items, lines, own)
            variants = condition_variants(items, lines, own)
            changed = list(dict.fromkeys(v[4] for v in variants))
            for program in PROGRAMS:
                folder = os.path.join(work, program + '-conditions')
                os.mkdir(folder)
                own[program].update(zip(changed, each_alone(bin_dir, program, changed, folder)))
            faults += condition_faults(items, variants, own)
        for n, classes, sentence, lines, _, _ in examples:
            shows = set(class_bytes(lines['morvelw'])) | set(class_bytes(lines['quiblexw']))
            for b in classes:
                if b not in shows:
                    faults.append('legend row %d: the example "%s" does not show class %s'
                                  % (n, sentence, shown(bytes([b]))))
    # A fault of a row, not of a program, is found once for each program.
    for f in dict.fromkeys(faults):
        print('FAIL: ' + f)
    if faults:
        sys.exit(1)
    print('%d classes printed over %d texts, all in the legend; %d examples as printed%s'
          % (len(counts), len(texts), len(examples),
             ', %d quoted examples as said, conditions held in %d sentences without their context'
             % (len(items), len(variants)) if check_quoted else ''))


if __name__ == '__main__':
    main()
