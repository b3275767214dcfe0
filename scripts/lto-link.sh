#!/usr/bin/env bash
# Links a program optimised across files with its LTRANS jobs under make's
# job server, so that they count against the build's -j.
#
# GCC's -flto=auto takes its jobs from GNU make's job server when the link
# can reach it, and else starts one job per hardware thread, for each link
# at once, whatever -j the build was given.  make hands its job server
# only to a recipe line it takes for a recursive make, one that names
# $(MAKE); CMake's Makefile generator runs every link through a line that
# does not.  So the link is taken in two steps (CMakeLists.txt,
# fw_across_files):
#
#   lto-link.sh save FILE LINK-COMMAND...   as the program's linker launcher:
#                                           keeps the command in FILE
#   lto-link.sh run MAKE FILE               a line after the link that names
#                                           $(MAKE): runs the kept command
#                                           with MAKE set, which GCC runs its
#                                           LTRANS jobs with
set -euo pipefail

case ${1-} in
    save)
        file=$2
        shift 2
        {
            printf 'dir=%q\n' "$PWD"
            printf 'link=('
            printf ' %q' "$@"
            printf ' )\n'
        } >"$file.new"
        mv "$file.new" "$file"
        ;;
    run)
        make=$2
        # shellcheck source=/dev/null # written by `save` above
        source "$3"
        # make runs a recursive line even when told to only show what it
        # would do (-n): then this shows the link and runs nothing.
        flags=${MAKEFLAGS-}
        flags=${flags%% *}
        if [[ $flags != -* && $flags == *n* ]]; then
            echo "cd $dir && ${link[*]}"
            exit 0
        fi
        # Without a job server make runs one job at a time (no -j, or
        # -j1), and so do the LTRANS jobs; with -j and no number, as many
        # as there are hardware threads.
        case " ${MAKEFLAGS-} " in
            *" --jobserver-auth="* | *" -j "*) ;;
            *) link=("${link[@]/#-flto=auto/-flto=1}") ;;
        esac
        # The link holds one job slot.  GCC streams the partitions for the
        # LTRANS jobs from processes it forks itself, beside that slot: one
        # at a time, which takes no longer here.
        link+=(--param=lto-max-streaming-parallelism=1)
        cd "$dir"
        MAKE=$make exec "${link[@]}"
        ;;
    *)
        echo "usage: $0 save FILE LINK-COMMAND... | run MAKE FILE" >&2
        exit 2
        ;;
esac
