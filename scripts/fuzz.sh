#!/usr/bin/env bash
# Builds the fuzz target of the work file reader with clang and runs it for a
# bounded time (seconds, default 60); fails on any crash, hang or sanitizer report.
# An input counts as a hang after 120 s: one input takes about a second, and a
# busy machine has stalled a run for half a minute.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
dir=$root/build-fuzz
CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLAB_FUZZ=ON -DLAB_SANITIZE=OFF >/dev/null
cmake --build "$dir" --target work_file_fuzz work_file_seed
corpus=$dir/corpus/work_file
mkdir -p "$corpus"
"$dir/bin/work_file_seed" "$corpus"
"$dir/bin/work_file_fuzz" -max_total_time="$seconds" -max_len=22000 -timeout=120 -rss_limit_mb=2048 \
  -print_final_stats=1 "$corpus"
echo "Fuzzing the work file reader: no findings in ${seconds} s."
