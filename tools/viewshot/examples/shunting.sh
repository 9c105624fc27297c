#!/usr/bin/env bash
# Plays shunting.steps in the real window and saves its pictures.
#
#   tools/viewshot/examples/shunting.sh [OUTPUT_DIRECTORY] [VIEWSHOT]
#
# Run from anywhere: the game reads the repository's data directory, and the pictures go into
# OUTPUT_DIRECTORY (default: the current directory).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../../.." && pwd)
out=$(mkdir -p "${1:-.}" && cd "${1:-.}" && pwd)
viewshot=${2:-$repo/build/default/tools/viewshot/viewshot}
script=$(mktemp)
trap 'rm -f "$script"' EXIT
# The pictures named in the script are saved in the output directory.
sed -E "s#(^|[[:space:]])shot #\1shot $out/#g" "$here/shunting.steps" > "$script"
cd "$repo/data"
"$viewshot" -f "$script"
