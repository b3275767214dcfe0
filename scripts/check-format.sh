#!/usr/bin/env bash
# Checks that every tracked C++ file is laid out as .clang-format says; ends
# non-zero when one is not, after clang-format has named each differing line.
#
#   scripts/check-format.sh          # check
#   clang-format -i FILE...          # lay a file out
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "check-format: clang-format is not installed" >&2; exit 2; }
if ! git ls-files -z -- '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run --Werror; then
    echo "check-format: files differ from .clang-format (lay them out with clang-format -i)" >&2
    exit 1
fi
echo "check-format: $(git ls-files -- '*.cpp' '*.h' | wc -l) files laid out as .clang-format says"
