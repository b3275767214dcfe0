#!/bin/sh
# A stand-in for a program under fidelity_check: writes its input back with
# the sed script in FW_REWRITE applied (arguments: in out -SE- -N).
sed -e "$FW_REWRITE" "$1" > "$2"
