#!/usr/bin/env bash
# Installs what the simulator needs on Debian 12, builds it, and then plays or tests:
#   bash setup.sh play    build and start the simulator with the bundled data directory
#   bash setup.sh test    build and run every test (also under the sanitizers), then fuzz each reader briefly
#   bash setup.sh bench   build and run the benchmarks
set -euo pipefail
cd "$(dirname "$0")"
what=${1:-play}

packages=(
  cmake ninja-build g++ mold pkg-config python3
  qt6-base-dev libsdl2-mixer-dev libjpeg-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev
  fonts-dejavu-core fonts-liberation fonts-comic-neue
)

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo=sudo; fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc 2>/dev/null || echo 2)

case "$what" in
  play)
    cmake --preset default -DLORENOV_TESTS=OFF -DLORENOV_BENCH=OFF >/dev/null
    cmake --build --preset default --target lorenov -j "$jobs"
    cd data
    exec ../build/default/lorenov
    ;;
  test)
    # The fuzz build (a small clang build) and its short fuzzing runs, each a fixed count of inputs
    # well inside its time limit, go on beside the default and sanitizer presets, filling the cores
    # their builds leave idle, in a process group of their own, which a failure in those ends too;
    # their output is shown when the tests under the sanitizers are done. The sanitizer preset is
    # configured beside the default one.
    mkdir -p build
    setsid bash -c 'cmake --preset fuzz && cmake --build --preset fuzz -j "$1" && ctest --preset fuzz -j "$1"' \
      fuzz "$jobs" >build/fuzz.log 2>&1 &
    fuzz=$!
    trap 'kill -- -"$fuzz" 2>/dev/null || true' EXIT
    cmake --preset asan >build/asan-configure.log 2>&1 &
    asan=$!
    cmake --preset default -DLORENOV_TESTS=ON -DLORENOV_BENCH=ON
    cmake --build --preset default -j "$jobs"
    ctest --preset default -j "$jobs"
    wait "$asan" || { cat build/asan-configure.log; exit 1; }
    cat build/asan-configure.log
    cmake --build --preset asan -j "$jobs"
    ctest --preset asan -j "$jobs"
    fuzzed=0
    wait "$fuzz" || fuzzed=$?
    trap - EXIT
    cat build/fuzz.log
    exit "$fuzzed"
    ;;
  bench)
    cmake --preset default -DLORENOV_BENCH=ON >/dev/null
    cmake --build --preset default -j "$jobs"
    # A benchmark that is gone leaves no binary behind to be run below.
    ninja -C build/default -t cleandead >/dev/null
    # bench_first_frame is the program started by bench_qt_startup, not a benchmark of its own.
    for b in build/default/bench/bench_*; do
      if [ -x "$b" ] && [ "${b##*/}" != bench_first_frame ]; then "$b"; fi
    done
    ;;
  *)
    echo "usage: bash setup.sh play|test|bench" >&2
    exit 2
    ;;
esac
