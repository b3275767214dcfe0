#!/usr/bin/env bash
# Builds and runs every test: the release build the README builds, the
# sanitizer build, and the fuzz targets over their committed corpora. Ends
# non-zero on any failure, a compiler warning included (FW_WERROR).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

# First the configuration a user builds (README, "Run"), with the tests.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DFW_WERROR=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DFW_SANITIZE=ON -DFW_WERROR=ON
cmake --build build-asan -j"$jobs"
# The whole-corpus checks (thousands of word forms and sentences through
# both programs, the generator over all of WordNet, the plain search against
# the indexed one) pass no code the other tests do not, and under the
# sanitizers they would take most of the run: they run in the normal build.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j"$jobs" \
    -E 'LexiconRoundTrip|LexiconFromWordNet|SearchPaths|RealLabels'

if command -v clang++ >/dev/null && [ -f tests/fuzz/CMakeLists.txt ]; then
    cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DFW_FUZZ=ON -DFW_TESTS=OFF -DFW_WERROR=ON
    cmake --build build-fuzz -j"$jobs"
    ctest --test-dir build-fuzz --output-on-failure -j"$jobs"
fi
