#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) on the C++ files this branch
# changed, or on every C++ file of the tree, and ends non-zero on any
# finding.
#
#   scripts/tidy-changed.sh [BUILD_DIR...]
#
# The changed files are those that differ between HEAD and its merge base
# with main; where there is no such base or it is HEAD itself (a fresh clone
# of main), those of the last commit (against its first parent).  Set
# TIDY_BASE to a commit to compare with another base, or TIDY_ALL=1 to check
# every tracked C++ file (what CI does, .ci/run).
#
# A source file is checked with the compile command of the first BUILD_DIR
# (default: build) whose compile_commands.json lists it; a changed header is
# checked through the source file of the same name beside it, or, failing
# that, through a source that includes it, directly or through other headers
# (a changed source when there is one).  Findings are reported only in the
# files checked, headers included.  The release build's compile commands
# carry GCC's options for optimising across files, which clang does not
# take, and a GCC warning option clang does not know (-Wno-restrict):
# clang-tidy is told not to count them as findings.  The checks run in
# parallel, one per processor.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)
[ $# -gt 0 ] || set -- build

base=${TIDY_BASE:-}
if [ "${TIDY_ALL:-0}" = 1 ]; then
    base=
elif [ -z "$base" ]; then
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
    echo "tidy-changed: all ${#changed[@]} files"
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
import json, os, re, subprocess, sys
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
# Who includes whom, by the quoted includes of the tracked files (a name is
# taken beside the including file, else from the top of the tree).
tracked = subprocess.run(['git', 'ls-files', '--', '*.cpp', '*.h'], cwd=top, check=True,
                         capture_output=True, text=True).stdout.split()
known = set(tracked)
includers = {}
for t in tracked:
    with open(os.path.join(top, t), errors='replace') as f:
        for name in re.findall(r'^\s*#\s*include\s*"([^"]+)"', f.read(), re.M):
            beside = os.path.normpath(os.path.join(os.path.dirname(t), name))
            target = beside if beside in known else os.path.normpath(name)
            includers.setdefault(target, set()).add(t)
def sources_including(header):
    """The sources that include the header, those that include it directly
    first, then through one header, and so on."""
    seen, level, found = {header}, [header], []
    while level:
        nearer = sorted({f for h in level for f in includers.get(h, ()) if f not in seen})
        seen.update(nearer)
        found += sorted((f for f in nearer if f in owner),
                        key=lambda f: os.path.getsize(os.path.join(top, f)))
        level = nearer
    return found
runs, skipped = {}, []
for c in changed:
    if c.endswith('.cpp'):
        if c in owner:
            runs[c] = owner[c]
        else:
            skipped.append(c)
headers = [c for c in changed if c.endswith('.h')]
for c in headers:
    own = c[:-2] + '.cpp'
    if own in owner:
        runs[own] = owner[own]
        continue
    users = sources_including(c)
    if not users:
        skipped.append(c)
    elif not any(u in runs for u in users):
        # One source that includes it shows its findings: the smallest of
        # those nearest to it.
        runs[users[0]] = owner[users[0]]
for s in skipped:
    print('skip\t' + s)
# The largest sources first, so that the parallel runs end together.
for s in sorted(runs, key=lambda s: -os.path.getsize(os.path.join(top, s))):
    print(runs[s] + '\t' + s)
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
        'clang-tidy --quiet -p "$1" --header-filter="$0" --warnings-as-errors="*" \
             --extra-arg=-Wno-ignored-optimization-argument \
             --extra-arg=-Wno-unknown-warning-option "$2" 2>/dev/null \
             || { echo "tidy-changed: findings in $2"; exit 1; }' "$filter" >"$log" || status=1
cat "$log"
if [ $status -ne 0 ]; then
    echo "tidy-changed: clang-tidy found faults (see above)" >&2
    exit 1
fi
echo "tidy-changed: no findings"
