#!/usr/bin/env bash
# Times the start of each program against an empty Qt Widgets window of its first
# window's size, side by side on one virtual X server: RUNS interleaved runs of
# each (default 21), the medians of the first window's map (ms from the start) and
# of the resident memory once the program's main window shows: its second window
# in both programs, the first being tivax's loading window and dorvik's splash.
# Usage: scripts/startup_bench.sh [build folder] [runs] [programs (default: tivax dorvik)]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$root/build}
runs=${2:-21}
shift $(($# > 2 ? 2 : $#))
programs=${*:-tivax dorvik}
read -ra targets <<<"$programs"
cmake --build "$dir" --target "${targets[@]}" empty_qt_window startup_watch >/dev/null
bin=$dir/bin
settle=500

# The first window's client size of each program, for its empty window.
first_window_size() {
    case $1 in
    tivax) echo 401 201 ;;
    dorvik) echo 541 277 ;;
    esac
}

run_all() {
    local i p w h
    for ((i = 0; i < runs; i++)); do
        for p in $programs; do
            read -r w h <<<"$(first_window_size "$p")"
            printf '%s %s\n' "$p" "$("$bin/startup_watch" 2 "$settle" "$bin/$p")"
            printf 'empty-%s %s\n' "$p" "$("$bin/startup_watch" 1 "$settle" "$bin/empty_qt_window" "$w" "$h")"
        done
    done
}
export bin runs settle programs
# The program's own file dialogs and settings stay out of the user's home.
HOME=$(mktemp -d)
XDG_RUNTIME_DIR=$HOME
export HOME XDG_RUNTIME_DIR
trap 'rm -rf "$HOME"' EXIT
results=$(xvfb-run -a -s '-screen 0 1280x1024x24' bash -c "$(declare -f first_window_size run_all); run_all")

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
column() { awk -v name="$1" -v col="$2" '$1 == name {print $col}' <<<"$results" | median; }
printf 'medians of %d interleaved runs\n' "$runs"
for p in $programs; do
    awk -v p="$p" -v tm="$(column "$p" 2)" -v em="$(column "empty-$p" 2)" \
        -v tr="$(column "$p" 3)" -v er="$(column "empty-$p" 3)" -v size="$(first_window_size "$p")" 'BEGIN {
        sub(" ", " x ", size)
        printf "%s (against an empty Qt window of %s):\n", p, size
        printf "  first window mapped: %.1f ms against %.1f ms (%.2fx)\n", tm, em, tm / em
        printf "  resident memory:     %.1f MB against %.1f MB (%.2fx)\n", tr / 1024, er / 1024, tr / er
    }'
done
