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
# with a failure, so the same order can be run again.
seed=$(($(date +%s) % 99999 + 1))
echo "shuffled runs: seed $seed"
mkdir -p build/shuffled
shuffled_run() {
    local name=${1##*/}
    if (cd build && FW_TEST_BIN="$PWD/bin" "tests/$name" --gtest_shuffle --gtest_random_seed="$2") \
        >"build/shuffled/$name.log" 2>&1; then
        echo "shuffled: $name passed"
    else
        # Each failure's message, then how the run ended (a crash too); the
        # whole log stays in build/shuffled/.
        awk '/: Failure$/ { on = 1 } on { print } /^\[  FAILED  \]/ { on = 0 }' \
            "build/shuffled/$name.log"
        tail -n 15 "build/shuffled/$name.log"
        echo "shuffled: $name FAILED; the same order again:" \
            "(cd build && tests/$name --gtest_shuffle --gtest_random_seed=$2)"
        return 1
    fi
}
export -f shuffled_run
# shellcheck disable=SC2016 # the program and the seed are the arguments of bash -c
printf '%s\n' build/tests/test_* | xargs -P"$jobs" -I{} bash -c 'shuffled_run "$1" "$2"' _ {} "$seed"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DFW_SANITIZE=ON -DFW_WERROR=ON
cmake --build build-asan -j"$jobs"
# The whole-corpus checks (thousands of word forms and sentences through
# both programs, the generator over all of WordNet, the plain search against
# the indexed one, the contractions before every verb and noun of WordNet)
# pass no code the other tests do not, and under the sanitizers they would
# take most of the run: they run in the normal build.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j"$jobs" \
    -E 'LexiconRoundTrip|LexiconFromWordNet|SearchPaths|RealLabels|ContractionSweep'

if command -v clang++ >/dev/null && [ -f tests/fuzz/CMakeLists.txt ]; then
    cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DFW_FUZZ=ON -DFW_TESTS=OFF -DFW_WERROR=ON
    cmake --build build-fuzz -j"$jobs"
    ctest --test-dir build-fuzz --output-on-failure -j"$jobs"
fi
