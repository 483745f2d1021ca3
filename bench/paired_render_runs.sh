#!/usr/bin/env bash
# Paired command runs of two builds: `tiruma2 --render DATA -o OUT.EXT` alternately with the
# program BEFORE and AFTER, RUNS times each, pinned to one core; prints the medians (wall clock,
# process start and file writing included) and checks that both wrote the same bytes.
#   bench/paired_render_runs.sh BEFORE AFTER RUNS DATA EXT [CORE]
# DATA lies in a program folder (TIRUMA2_HOME is set to its folder), e.g. one written by
# `realistic_map_bench --write-data-folder DIR`.
set -euo pipefail
if [ $# -lt 5 ]; then
  sed -n '2,7p' "$0" >&2
  exit 2
fi
before=$1 after=$2 runs=$3 data=$4 ext=$5 core=${6:-0}
export QT_QPA_PLATFORM=offscreen
TIRUMA2_HOME=$(cd "$(dirname "$data")" && pwd)
export TIRUMA2_HOME
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
times_before=() times_after=()
for ((i = 0; i < runs; ++i)); do
  for side in before after; do
    program=$before
    [ "$side" = after ] && program=$after
    start=$(date +%s%N)
    taskset -c "$core" "$program" --render "$data" -o "$out/$side.$ext"
    end=$(date +%s%N)
    if [ "$side" = before ]; then times_before+=($(((end - start) / 1000))); else times_after+=($(((end - start) / 1000))); fi
  done
done
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.1f", m / 1000 }'; }
mb=$(median "${times_before[@]}") ma=$(median "${times_after[@]}")
same=$(cmp -s "$out/before.$ext" "$out/after.$ext" && echo "same bytes" || echo "BYTES DIFFER")
echo "$(basename "$data") -> .$ext: before $mb ms, after $ma ms, ratio $(awk -v a="$ma" -v b="$mb" 'BEGIN { printf "%.2f", a / b }') ($runs runs each; $(stat -c %s "$out/after.$ext") bytes; $same)"
