#!/usr/bin/env bash
# Instructions per clock tick of the realistic days of bench_day_bench, counted by callgrind over
# the played day alone (the game's start is left out): a figure that, unlike the time, does not
# depend on how busy the machine is.
#   bash bench/instructions_per_tick.sh [build dir, default build/default]
set -euo pipefail
build=${1:-build/default}
bench=$build/bench/bench_day_bench
[ -x "$bench" ] || { echo "no $bench: build the target bench_day_bench first" >&2; exit 2; }
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 2; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
ticks=86400
for day in RealisticDayWithTheWeekdayFile RealisticDayWithTheBuiltInTimetable; do
  # One iteration: one day.
  valgrind --tool=callgrind --toggle-collect='*Player::playDay*' --callgrind-out-file="$out/$day" \
    "$bench" --benchmark_filter="^BM_$day\$" --benchmark_min_time=0 >/dev/null 2>"$out/$day.log" ||
    { cat "$out/$day.log" >&2; exit 1; }
  total=$(sed -n 's/^totals: *\([0-9]*\).*/\1/p' "$out/$day")
  echo "$day: $((total / ticks)) instructions per tick ($total in $ticks ticks)"
done
