#!/bin/sh
# Records what the programs in BIN_DIR write for the examples, both programs
# with an ordinary key (13) and Ctrl+A (1), and with parsing off (-G-):
#   tests/fidelity/recorded/record.sh BIN_DIR [FIRST]
# With FIRST, only the examples from line FIRST of examples.txt on are
# recorded, in place of what the recordings hold from that line on: the
# lines before it keep what the programs wrote when they were recorded
# (examples added later are recorded so; the parsing-off recordings stay).
# The programs run in a folder of their own (they write logs where they run).
set -e
bin=$(cd "$1" && pwd)
first=${2:-1}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
tail -n +"$first" "$here/examples.txt" > examples.txt
for p in morvelw quiblexw; do
  for k in 13 1; do
    FWBIN=$bin "$bin/drive_$p" --key $k examples.txt out.txt -SE- -N >/dev/null 2>&1
    head -n $((first - 1)) "$here/$p-key$k.txt" > recording.txt
    cat out.txt >> recording.txt
    mv recording.txt "$here/$p-key$k.txt"
    rm out.txt
  done
  if [ "$first" = 1 ]; then
    FWBIN=$bin "$bin/drive_$p" --key 13 "$here/parsing-off.txt" "$here/$p-key13-G.txt" -SE- -N -G- >/dev/null 2>&1
  fi
done
