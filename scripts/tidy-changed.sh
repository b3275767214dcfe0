#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) on the C++ files this branch
# changed, and ends non-zero on any finding.
#
#   scripts/tidy-changed.sh [BUILD_DIR...]
#
# The changed files are those that differ between HEAD and its merge base
# with main; where there is no such base or it is HEAD itself (a fresh clone
# of main, as in CI), those of the last commit (against its first parent).
# Set TIDY_BASE to a commit to compare with another base.
#
# A source file is checked with the compile command of the first BUILD_DIR
# (default: build) whose compile_commands.json lists it; a changed header is
# checked through the source files of the same name beside it, or, failing
# that, through the changed sources that include it.  Findings are reported
# only in the changed files themselves, headers included.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)
[ $# -gt 0 ] || set -- build

base=${TIDY_BASE:-}
if [ -z "$base" ]; then
    head=$(git rev-parse HEAD)
    for ref in main origin/main; do
        if git rev-parse --verify -q "$ref^{commit}" >/dev/null; then
            base=$(git merge-base HEAD "$ref" || true)
            break
        fi
    done
    if [ -z "$base" ] || [ "$base" = "$head" ]; then
        base=$(git rev-parse -q --verify 'HEAD^1' || true)
    fi
fi
if [ -n "$base" ]; then
    mapfile -t changed < <(git diff --name-only --diff-filter=d "$base" HEAD -- '*.cpp' '*.h')
    echo "tidy-changed: files changed since $(git rev-parse --short "$base"): ${#changed[@]}"
else
    mapfile -t changed < <(git ls-files -- '*.cpp' '*.h')
    echo "tidy-changed: no earlier commit; all ${#changed[@]} files"
fi
[ ${#changed[@]} -gt 0 ] || { echo "tidy-changed: nothing to check"; exit 0; }

dbs=()
for b in "$@"; do
    if [ -f "$b/compile_commands.json" ]; then
        dbs+=("$(cd "$b" && pwd)")
    else
        echo "tidy-changed: $b has no compile_commands.json (configure it first)" >&2
        exit 2
    fi
done

# One line per clang-tidy run: "BUILD_DIR<TAB>SOURCE".  A header is checked
# through its own source, else through every changed source that includes
# it by name.
plan=$(python3 - "$top" "${dbs[@]}" -- "${changed[@]}" <<'EOF'
import json, os, sys
args = sys.argv[1:]
top, rest = args[0], args[1:]
sep = rest.index('--')
dbs, changed = rest[:sep], rest[sep + 1:]
owner = {}
for db in dbs:
    with open(os.path.join(db, 'compile_commands.json')) as f:
        for entry in json.load(f):
            path = os.path.normpath(os.path.join(entry['directory'], entry['file']))
            owner.setdefault(os.path.relpath(path, top), db)
runs, skipped = {}, []
sources = [c for c in changed if c.endswith('.cpp')]
for c in changed:
    if c.endswith('.cpp'):
        if c in owner:
            runs[c] = owner[c]
        else:
            skipped.append(c)
        continue
    own = c[:-2] + '.cpp'
    if own in owner:
        runs[own] = owner[own]
        continue
    users = []
    for s in sources:
        if s in owner:
            with open(os.path.join(top, s), errors='replace') as f:
                if os.path.basename(c) in f.read():
                    users.append(s)
    for s in users:
        runs[s] = owner[s]
    if not users:
        skipped.append(c)
for s in skipped:
    print('skip\t' + s)
for s, db in sorted(runs.items()):
    print(db + '\t' + s)
EOF
)

headers=()
for c in "${changed[@]}"; do
    case $c in *.h) headers+=("$top/$c") ;; esac
done
# Findings in headers are shown for the changed headers only.
filter='^$'
if [ ${#headers[@]} -gt 0 ]; then
    filter=$(printf '%s\n' "${headers[@]}" | sed 's/[].[^$*+?(){}|\\]/\\&/g' | paste -sd'|')
    filter="^($filter)\$"
fi

runs=()
while IFS=$'\t' read -r db src; do
    if [ "$db" = skip ]; then
        echo "tidy-changed: $src is in no build's compile commands: not checked"
    else
        runs+=("$db" "$src")
    fi
done <<<"$plan"
[ ${#runs[@]} -gt 0 ] || { echo "tidy-changed: nothing to check"; exit 0; }
echo "tidy-changed: checking $(( ${#runs[@]} / 2 )) source files"

log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
printf '%s\0%s\0' "${runs[@]}" |
    xargs -0 -n2 -P"$(nproc)" sh -c \
        'clang-tidy --quiet -p "$1" --header-filter="$0" --warnings-as-errors="*" "$2" 2>/dev/null \
             || { echo "tidy-changed: findings in $2"; exit 1; }' "$filter" >"$log" || status=1
cat "$log"
if [ $status -ne 0 ]; then
    echo "tidy-changed: clang-tidy found faults (see above)" >&2
    exit 1
fi
echo "tidy-changed: no findings"
