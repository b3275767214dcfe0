#!/usr/bin/env bash
# Builds and runs every test: the release build the README builds (and its
# test programs once more, each whole and shuffled), the sanitizer build,
# and the fuzz targets over their committed corpora. Ends non-zero on any
# failure, a compiler warning included (FW_WERROR).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

# First the configuration a user builds (README, "Run"), with the tests.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DFW_WERROR=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

# CTest runs each GoogleTest case in a process of its own. Each test program
# also runs once whole, its cases in one process in a shuffled order, so
# that a test that passes only after (or before) another fails here: state
# one test leaves behind (a global, the environment, the working folder)
# that a later one reads. The seed changes from run to run and is printed
# with a failure, so the same order can be run again.  The end-to-end
# program, whose cases run the programs (minutes in one process), runs in
# shards, each of its cases in one of them (GoogleTest's
# GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX: case k of the program's list in
# shard k mod the count), each shard shuffled; the count, 6 to 10, follows
# the seed, so that from run to run other cases share a process.
seed=$(($(date +%s) % 99999 + 1))
e2e_shards=$((6 + seed % 5))
echo "shuffled runs: seed $seed, test_e2e in $e2e_shards shards"
mkdir -p build/shuffled
# shuffled_run PROGRAM SEED SHARDS INDEX: the program's cases (of shard
# INDEX of SHARDS) in a shuffled order.
shuffled_run() {
    local name=${1##*/} shards=$3 index=$4 log shard_env=() shard=""
    log="build/shuffled/$name.log"
    if [ "$shards" -gt 1 ]; then
        log="build/shuffled/$name.$index.log"
        shard_env=(GTEST_TOTAL_SHARDS="$shards" GTEST_SHARD_INDEX="$index")
        shard="${shard_env[*]} "
    fi
    if (cd build && env "${shard_env[@]}" FW_TEST_BIN="$PWD/bin" "tests/$name" --gtest_shuffle \
        --gtest_random_seed="$2") >"$log" 2>&1; then
        echo "shuffled: $shard$name passed"
    else
        # Each failure's message, then how the run ended (a crash too); the
        # whole log stays in build/shuffled/.
        awk '/: Failure$/ { on = 1 } on { print } /^\[  FAILED  \]/ { on = 0 }' "$log"
        tail -n 15 "$log"
        echo "shuffled: $shard$name FAILED; the same order again:" \
            "(cd build && ${shard}tests/$name --gtest_shuffle --gtest_random_seed=$2)"
        return 1
    fi
}
export -f shuffled_run
# One line a run, "PROGRAM SEED SHARDS INDEX", the end-to-end shards first:
# the longest runs start first.
# shellcheck disable=SC2016 # a line's words are the arguments of bash -c
{
    for ((i = 0; i < e2e_shards; i++)); do echo "build/tests/test_e2e $seed $e2e_shards $i"; done
    for t in build/tests/test_*; do
        [ "$t" = build/tests/test_e2e ] || echo "$t $seed 1 0"
    done
} | xargs -P"$jobs" -L1 bash -c 'shuffled_run "$@"' _

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DFW_SANITIZE=ON -DFW_WERROR=ON
cmake --build build-asan -j"$jobs"
# The whole-corpus checks (thousands of word forms and sentences through
# both programs, the generator over all of WordNet, the plain search against
# the indexed one, the contractions before every verb and noun of WordNet)
# pass no code the other tests do not, and under the sanitizers they would
# take most of the run: they run in the normal build.  So do the sweeps
# that run the programs over one path hundreds of times, a program started
# for each input, each of which took longer under the sanitizers than all
# but a few suites; smaller cases of the same paths run here:
#  - every number option with numbers beyond 32 bits, in hexadecimal and
#    behind leading zeros (CommandLineNumbers.HexadecimalReads...,
#    .LeadingZeros...), every number option before a name
#    (CommandLine.ANumberOptionTakesNoName) and every switch before a name
#    (CommandLine.ASwitchLeavesTheNameAfterItAName): the option table's
#    numbers, hexadecimal among them, and every switch run here in process
#    (test_app, Options.*), number options through the programs in
#    FilesLines and Programs, and the option-file fuzz target runs the
#    option reader under the sanitizers;
#  - every byte 0x80-0xFF of each code page under each source language
#    (TextBytes.EveryLetterOfACodePageComesBackAsItself): every byte of
#    1252 through the programs runs here (TextBytes.AnsiLetters...), the
#    code page tables in process (test_text), and the input-text fuzz
#    targets read every code page;
#  - the look for a span's close marker over a megabyte of text
#    (TextBytes.TheLookForASpansCloseMarkerReadsAMegabyteOfText): the
#    look and its limit run here in the reader's tests (test_pipeline) and
#    through the programs in TextBytes.ClosedSpanGoesOnAcrossEmptyLines;
#  - the corpus laid out at 176 widths (LayoutSweep): the layout at its
#    widths runs here in LayoutWidth, and the input-text fuzz targets lay
#    their texts out at widths from 25 to 249.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j"$jobs" \
    -E 'LexiconRoundTrip|LexiconFromWordNet|SearchPaths|RealLabels|ContractionSweep|CommandLineNumbers\.(HexadecimalReads|LeadingZeros)|CommandLine\.(ANumberOptionTakesNoName|ASwitchLeavesTheNameAfterItAName)|TextBytes\.(EveryLetterOfACodePage|TheLookForASpansCloseMarker)|LayoutSweep'

if command -v clang++ >/dev/null && [ -f tests/fuzz/CMakeLists.txt ]; then
    cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DFW_FUZZ=ON -DFW_TESTS=OFF -DFW_WERROR=ON
    # Only what its tests run (tests/fuzz/CMakeLists.txt, fuzz_targets).
    cmake --build build-fuzz -j"$jobs" --target fuzz_targets
    ctest --test-dir build-fuzz --output-on-failure -j"$jobs"
fi
