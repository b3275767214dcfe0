#!/bin/sh
# A stand-in for a program under fidelity_check: writes back what a program
# once wrote for this input, the recording FW_RECORDED names (arguments: in
# out -SE- -N).
cp "$FW_RECORDED" "$2"
