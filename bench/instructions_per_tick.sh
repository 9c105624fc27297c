#!/usr/bin/env bash
# Instructions per clock tick of a day played by the scripted dispatcher with the signalmen
# (bench_day_bench), counted by callgrind over the played day alone (the game's start is left
# out): a figure that, unlike the times, does not depend on how busy the machine is. The first
# day of a process and a later one (the second of the same process) are counted apart.
#   bash bench/instructions_per_tick.sh [build dir, default build/default]
set -euo pipefail
build=${1:-build/default}
bench=$build/bench/bench_day_bench
[ -x "$bench" ] || { echo "no $bench: build the target bench_day_bench first" >&2; exit 2; }
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 2; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for timetable in built-in 1_Vsedni_den.47g; do
  for day in first later; do
    # The first day is the process's only one; a later day is its second.
    if [ $day = first ]; then days=1 fn=playFirstDay; else days=2 fn=playLaterDay; fi
    valgrind --tool=callgrind --toggle-collect="*$fn*" --callgrind-out-file="$out/cg" \
      "$bench" --days "$timetable" $days >"$out/days" 2>"$out/log" || { cat "$out/log" >&2; exit 1; }
    total=$(sed -n 's/^totals: *\([0-9]*\).*/\1/p' "$out/cg")
    ticks=$(tail -n 1 "$out/days" | cut -d' ' -f1)
    echo "$timetable, $day day: $((total / ticks)) instructions per tick ($total in $ticks ticks)"
  done
done
