#!/usr/bin/env python3
"""Whole-program benchmark of morvelw and quiblexw.

Runs both programs over the English text of the fidelity corpus,
tests/fidelity/corpus/ (repeated, so that the run is long enough to time) with and without Ctrl+A at the key wait,
and prints words per CPU-second, peak memory and start-up time.  When
Apertium's English analyser and tagger are installed (Debian packages
apertium and apertium-en-es) they run over the same text in the same
invocation, and each program's speed is also given as a ratio to theirs.

The programs run through the drivers drive_morvelw and drive_quiblexw
(bench/drive_program.cpp): the program's own main body, with the key wait
answered at once (Ctrl+A, or nothing as without a terminal) and the pauses
before meaning labels skipped.  Start-up is timed on the programs
themselves, over an empty text, without a terminal.

    bench/run_bench.py [--build DIR] [--repeat N] [--runs N]

CPU time comes from the operating system's account of each process and
everything it waited for (wait4, to the microsecond); peak memory from GNU
time where installed, else from the same account.  The machine may be
shared: every measurement is run in turn, round after round, so that a
busy spell falls on all of them alike, and the best of each is kept.
"""

import argparse
import glob
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)

# Where Debian puts the English-Spanish pair (the package's older and newer
# names), and the files of its analyser and tagger.
APERTIUM_DIRS = ["/usr/share/apertium/apertium-en-es", "/usr/share/apertium/apertium-eng-spa"]


def run_measured(argv, cwd, stdin_path="/dev/null", shell=False):
    """Runs a command; returns (exit status, CPU seconds, peak KiB, wall seconds).

    The command runs under GNU time where it is installed: a process forked
    from this interpreter would count the interpreter's memory as its peak.
    """
    report = os.path.join(cwd, "time.txt")
    if shell:
        argv = ["/bin/sh", "-c", argv]
    timed = os.path.exists("/usr/bin/time")
    if timed:
        argv = ["/usr/bin/time", "-o", report, "-f", "%M"] + argv
    with open(stdin_path, "rb") as fin, open(os.path.join(cwd, "stdout.txt"), "wb") as fout, open(
        os.path.join(cwd, "stderr.txt"), "wb"
    ) as ferr:
        start = time.perf_counter()
        proc = subprocess.Popen(argv, cwd=cwd, stdin=fin, stdout=fout, stderr=ferr,
                                start_new_session=True)
        _, status, usage = os.wait4(proc.pid, 0)
        wall = time.perf_counter() - start
        proc.returncode = os.waitstatus_to_exitcode(status)
    # GNU time's own figures are in hundredths of a second; the account
    # wait4 gives covers the same processes to the microsecond.
    cpu = usage.ru_utime + usage.ru_stime
    if timed:
        with open(report) as f:
            peak = f.read().split()[-1]
        return proc.returncode, cpu, int(peak), wall
    return proc.returncode, cpu, usage.ru_maxrss, wall


def count_words(path):
    with open(path, "rb") as f:
        return len(f.read().split())


def find_apertium():
    """The analyser's and the tagger's data files, or None."""
    if not (shutil.which("lt-proc") and shutil.which("apertium-tagger")):
        return None
    for d in APERTIUM_DIRS:
        for pair in ("en-es", "eng-spa"):
            morf = os.path.join(d, pair + ".automorf.bin")
            prob = os.path.join(d, pair + ".prob")
            if os.path.exists(morf) and os.path.exists(prob):
                return morf, prob
    return None


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--build", default=os.path.join(ROOT, "build"), help="build directory")
    ap.add_argument("--repeat", type=int, default=4, help="times the text is repeated")
    ap.add_argument("--runs", type=int, default=7, help="rounds of the measurements (the best of each kept)")
    args = ap.parse_args()

    bindir = os.path.join(args.build, "bin")
    for name in ("drive_morvelw", "drive_quiblexw", "morvelw", "quiblexw"):
        if not os.path.exists(os.path.join(bindir, name)):
            sys.exit(f"{name} not found in {bindir}: build the project first")

    texts = sorted(glob.glob(os.path.join(ROOT, "tests", "fidelity", "corpus", "*.txt")))
    work = tempfile.mkdtemp(prefix="fw_bench_")
    try:
        text = os.path.join(work, "text.txt")
        with open(text, "wb") as out:
            for _ in range(args.repeat):
                for t in texts:
                    with open(t, "rb") as f:
                        out.write(f.read())
        single = os.path.join(work, "single.txt")
        with open(single, "wb") as out:
            for t in texts:
                with open(t, "rb") as f:
                    out.write(f.read())
        empty = os.path.join(work, "empty.txt")
        open(empty, "wb").close()
        words = count_words(text)
        single_words = count_words(single)

        def best_runs(commands):
            """Best CPU time of each command (argv, shell) over args.runs rounds,
            each round running every command once, each run in a fresh folder."""
            best = [None] * len(commands)
            for _ in range(args.runs):
                for i, (argv, shell) in enumerate(commands):
                    d = tempfile.mkdtemp(dir=work)
                    status, cpu, peak, wall = run_measured(argv, d, shell=shell)
                    if status != 0:
                        sys.exit(f"{argv} ended with status {status}")
                    if best[i] is None or cpu < best[i][0]:
                        best[i] = (cpu, peak, wall)
                    shutil.rmtree(d)
            return best

        names, commands = [], []
        apertium = find_apertium()
        if apertium:
            morf, prob = apertium
            destxt = "apertium-destxt " if shutil.which("apertium-destxt") else "cat "
            pipeline = f"{destxt}'{text}' | lt-proc -w '{morf}' | apertium-tagger -g '{prob}'"
            names.append("Apertium lt-proc + apertium-tagger")
            commands.append((pipeline, True))
        for prog in ("morvelw", "quiblexw"):
            for ctrl_a in (True, False):
                argv = [os.path.join(bindir, "drive_" + prog)]
                if ctrl_a:
                    argv.append("--ctrl-a")
                argv += [text, "out.txt", "-N", "-SE-"]
                names.append(prog + (" with Ctrl+A" if ctrl_a else " without Ctrl+A"))
                commands.append((argv, False))
        # The text once, for the cost per word over a shorter text.
        for prog in ("morvelw", "quiblexw"):
            argv = [os.path.join(bindir, "drive_" + prog), "--ctrl-a", single, "out.txt", "-N", "-SE-"]
            commands.append((argv, False))
        best = best_runs(commands)
        rows = [(name, cpu, peak) for name, (cpu, peak, _) in zip(names, best)]
        peer = words / best[0][0] if apertium else None
        once = best[len(names):]

        print(f"Text: {len(texts)} files of tests/fidelity/corpus, repeated {args.repeat} times: {words} words")
        print(f"{'':38} {'CPU s':>7} {'words/CPU-s':>12} {'peak MiB':>9} {'vs Apertium':>12}")
        for name, cpu, peak in rows:
            rate = words / cpu if cpu > 0 else float("inf")
            ratio = f"{rate / peer:11.2f}x" if peer else f"{'-':>12}"
            print(f"{name:38} {cpu:7.3f} {rate:12.0f} {peak / 1024:9.1f} {ratio}")
        if not apertium:
            print("Apertium's analyser and tagger (apertium, apertium-en-es) are not installed: no ratio.")

        # Cost per word over the text once and repeated: equal when the cost
        # is linear in the length of the text.
        print()
        print(f"Linearity (words/CPU-s over the text once, {single_words} words, "
              f"and {args.repeat} times):")
        for i, prog in enumerate(("morvelw", "quiblexw")):
            c1 = once[i][0]
            cn = next(cpu for name, cpu, _ in rows if name == prog + " with Ctrl+A")
            print(f"  {prog:10} {single_words / c1:10.0f} {words / cn:10.0f}")

        # Start-up: the program itself over an empty text, without a terminal.
        print()
        print("Start-up (empty text, no terminal; median of 10 runs):")
        for prog in ("morvelw", "quiblexw"):
            walls, cpus, peaks = [], [], []
            for _ in range(10):
                d = tempfile.mkdtemp(dir=work)
                status, cpu, peak, wall = run_measured(
                    [os.path.join(bindir, prog), empty, "out.txt", "-N"], d)
                if status != 0:
                    sys.exit(f"{prog} ended with status {status} on an empty text")
                walls.append(wall)
                cpus.append(cpu)
                peaks.append(peak)
                shutil.rmtree(d)
            print(f"  {prog:10} {statistics.median(walls) * 1000:6.1f} ms elapsed, "
                  f"{statistics.median(cpus) * 1000:6.1f} ms CPU, {max(peaks) / 1024:5.1f} MiB peak")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
