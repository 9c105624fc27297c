#!/usr/bin/env bash
# The real window under an X server (Xvfb): the game of bench/window_game.steps at speed 1024, a
# train let in by St.2's signalman, with each view looked at in turn, at 1920 x 1080, at
# 3840 x 2160 and at 3840 x 2160 with QT_SCALE_FACTOR=2 (a 1920 x 1080 window of doubled
# pixels), as simulated seconds per real second and the share of a core from St.2's bell until
# the train stands (at least 30 s; about a minute a view, some twenty minutes in all); then the
# first frame of the program started as a player starts it. The load average is printed beside
# each figure, since the machine may be shared.
#   bash bench/real_window.sh [build dir, default build/default]
set -euo pipefail
build=${1:-build/default}
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed (apt-get install xvfb xauth)" >&2; exit 2; }
run() {  # screen, then the command
  local screen=$1; shift
  xvfb-run -a -s "-screen 0 ${screen}x24" env QT_QPA_PLATFORM=xcb "$@"
}
views="$build/bench/bench_qt_speed"
for setting in "1920x1080 1920/1080" "3840x2160 3840/2160" "3840x2160 1920/1080 QT_SCALE_FACTOR=2"; do
  set -- $setting
  echo "== screen $1${3:+, $3}"
  run "$1" env ${3:-} "$views" --benchmark_filter="BM_GameInView/$2/" 2>/dev/null |
    sed -n 's/^BM_GameInView[^ ]* .*core_share=\([0-9.]*[kM]\{0,1\}\) frames_per_s=\([0-9.]*[kM]\{0,1\}\) load=\([0-9.]*[kM]\{0,1\}\) max_rss_mb=\([0-9.]*[kM]\{0,1\}\) seconds=\([0-9.]*[kM]\{0,1\}\) sim_s_per_s=\([0-9.]*[kM]\{0,1\}\) \(.*\)/\7: \6 simulated s per s, \1 of a core, \2 frames per s, \4 MB at most, over \5 s (load \3)/p'
done
echo "== first frame"
run 1920x1080 "$build/bench/bench_qt_startup" 2>/dev/null | awk '/^BM_/'
