#!/bin/sh
# Records what the programs in BIN_DIR write for the examples, both programs
# with an ordinary key (13) and Ctrl+A (1), and with parsing off (-G-):
#   tests/fidelity/recorded/record.sh BIN_DIR
# The programs run in a folder of their own (they write logs where they run).
set -e
bin=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
for p in morvelw quiblexw; do
  for k in 13 1; do
    FWBIN=$bin "$bin/drive_$p" --key $k "$here/examples.txt" "$here/$p-key$k.txt" -SE- -N >/dev/null 2>&1
  done
  FWBIN=$bin "$bin/drive_$p" --key 13 "$here/parsing-off.txt" "$here/$p-key13-G.txt" -SE- -N -G- >/dev/null 2>&1
done
