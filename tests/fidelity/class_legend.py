#!/usr/bin/env python3
"""The README's legend of the class line, checked against the programs.

    class_legend.py BIN_DIR README TEXT...

The legend is the table of the README's section "## The class line": a row
per class (or group of marks), its first cell the class bytes, each as `X`
or as 0xHH, its third cell an example sentence in backquotes and its fourth
the class line the programs print for it: `*...*` when both print the same,
else "morvelw `...`, quiblexw `...`".  In a class line, bytes above 0x7E
stand as \\xHH and a backslash as \\x5C, as in the behaviour fixtures
(tests/rules/fixtures/): the README holds no code page 866 byte.

The check fails, naming what is wrong,
- when a byte that either program (BIN_DIR/drive_<program>) prints in its
  class lines over the TEXTs, with an ordinary key (13) and with Ctrl+A (1)
  at the key wait, has no row in the legend;
- when an example's class line is not what the program prints for it, run
  as a paragraph of its own with an ordinary key, or does not show the
  classes of its row;
- when the README is not UTF-8 or the legend holds a byte that is not ASCII.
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


def read_legend(path):
    """{class byte: row number} and the examples, [(row number, classes,
    sentence, {program: class line as the fixtures write it})]."""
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
        if len(c) != 4:
            sys.exit('FAIL: legend row %d has %d cells, not 4: %s' % (n, len(c), row))
        classes = [int(h, 16) for h in re.findall(r'\b0x([0-9A-F]{2})\b', c[0])]
        classes += [ord(x) for x in re.findall(r'`(.)`', c[0])]
        sentence = re.fullmatch(r'`(.+)`', c[2])
        lines = dict(re.findall(r'(morvelw|quiblexw) `([^`]+)`', c[3]))
        both = re.fullmatch(r'`([^`]+)`', c[3])
        if both:
            lines = {p: both.group(1) for p in PROGRAMS}
        if not classes or not sentence or sorted(lines) != sorted(PROGRAMS):
            sys.exit('FAIL: legend row %d is not "| `class` | meaning | `sentence` | '
                     '`class line` |" (or "morvelw `...`, quiblexw `...`"): %s' % (n, row))
        for b in classes:
            legend.setdefault(b, n)
        examples.append((n, classes, sentence.group(1), lines))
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


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    bin_dir, readme, texts = os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[3:]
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
            for (n, classes, sentence, lines), got in zip(examples, printed):
                got = got[len(CLASS_LINE):]
                if got != lines[program]:
                    faults.append('legend row %d: %s prints %s for "%s", the legend says %s'
                                  % (n, program, got, sentence, lines[program]))
        for n, classes, sentence, lines in examples:
            shows = set(class_bytes(lines['morvelw'])) | set(class_bytes(lines['quiblexw']))
            for b in classes:
                if b not in shows:
                    faults.append('legend row %d: the example "%s" does not show class %s'
                                  % (n, sentence, shown(bytes([b]))))
    for f in faults:
        print('FAIL: ' + f)
    if faults:
        sys.exit(1)
    print('%d classes printed over %d texts, all in the legend; %d examples as printed'
          % (len(counts), len(texts), len(examples)))


if __name__ == '__main__':
    main()
