#!/usr/bin/env bash
# Golden comparison: runs two builds of both programs over the same texts,
# with an ordinary key (13) and with Ctrl+A (1) at every key wait, and
# compares what each writes: the output file, the logs it leaves in the
# current folder and the lines it prints on standard output and error.
# The runs echo the output to the error stream (-SO), so that each class
# line there is followed by the English written back for its sentence: a
# class line that differs is read beside its sentence
# (diff -U1 ref-morvelw-13/stderr.txt new-morvelw-13/stderr.txt in the
# folder kept).
#
#   scripts/same-output.sh REF_BIN NEW_BIN text...
#
# REF_BIN and NEW_BIN are the `bin/` folders of two builds (each with its
# drive_morvelw and drive_quiblexw).  Prints one line per run and ends
# non-zero when any file differs; the differing files are kept in the
# folder it names.
set -euo pipefail
[ $# -ge 3 ] || { echo "usage: $0 REF_BIN NEW_BIN text..." >&2; exit 2; }
ref=$(cd "$1" && pwd); new=$(cd "$2" && pwd); shift 2
work=$(mktemp -d)
texts=()
for t in "$@"; do texts+=("$(cd "$(dirname "$t")" && pwd)/$(basename "$t")"); done
cat "${texts[@]}" > "$work/in.txt"
status=0
run() {  # bin prog key folder
    local dir=$4
    mkdir -p "$dir"
    cp "$work/in.txt" "$dir/in.txt"
    (cd "$dir" && FWBIN="$1" "$1/drive_$2" --key "$3" in.txt out.txt -SE- -N -SO \
        >stdout.txt 2>stderr.txt </dev/null) || echo "exit $?" >"$dir/exit.txt"
}
for prog in morvelw quiblexw; do
    for key in 13 1; do
        a="$work/ref-$prog-$key"; b="$work/new-$prog-$key"
        run "$ref" "$prog" "$key" "$a"
        run "$new" "$prog" "$key" "$b"
        if diff -r -q "$a" "$b" >/dev/null; then
            echo "same: $prog key $key ($(wc -l <"$b/out.txt") lines)"
        else
            echo "DIFFERENT: $prog key $key:"; diff -r -q "$a" "$b" | sed 's/^/    /' || true
            status=1
        fi
    done
done
if [ $status -eq 0 ]; then rm -rf "$work"; else echo "kept in $work"; fi
exit $status
