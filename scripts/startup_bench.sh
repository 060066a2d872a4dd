#!/usr/bin/env bash
# Times the start of a program against an empty Qt Widgets window, side by side on
# one virtual X server: RUNS interleaved runs of each (default 21), the medians of
# the first window's map (ms from the start) and of the resident memory once the
# program's main window shows (its second window for tivax, whose first is the
# loading window). Usage: scripts/startup_bench.sh [build folder] [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$root/build}
runs=${2:-21}
cmake --build "$dir" --target tivax empty_qt_window startup_watch >/dev/null
bin=$dir/bin
settle=500

run_all() {
    local t=() e=() i
    for ((i = 0; i < runs; i++)); do
        t+=("$("$bin/startup_watch" 2 "$settle" "$bin/tivax")")
        e+=("$("$bin/startup_watch" 1 "$settle" "$bin/empty_qt_window")")
    done
    printf 'tivax %s\n' "${t[@]}"
    printf 'empty %s\n' "${e[@]}"
}
export bin runs settle
# The program's own file dialogs and settings stay out of the user's home.
export HOME=$(mktemp -d) XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$HOME
trap 'rm -rf "$HOME"' EXIT
results=$(xvfb-run -a -s '-screen 0 1280x1024x24' bash -c "$(declare -f run_all); run_all")

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
tivax_map=$(awk '$1 == "tivax" {print $2}' <<<"$results" | median)
empty_map=$(awk '$1 == "empty" {print $2}' <<<"$results" | median)
tivax_rss=$(awk '$1 == "tivax" {print $3}' <<<"$results" | median)
empty_rss=$(awk '$1 == "empty" {print $3}' <<<"$results" | median)
awk -v tm="$tivax_map" -v em="$empty_map" -v tr="$tivax_rss" -v er="$empty_rss" -v n="$runs" 'BEGIN {
    printf "medians of %d interleaved runs\n", n
    printf "first window mapped: tivax %.1f ms, empty Qt window %.1f ms (%.2fx)\n", tm, em, tm / em
    printf "resident memory:     tivax %.1f MB, empty Qt window %.1f MB (%.2fx)\n", tr / 1024, er / 1024, tr / er
}'
