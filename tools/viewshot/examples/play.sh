#!/usr/bin/env bash
# Plays one of the example scripts (NAME.steps beside this file) in the real window and saves its
# pictures.
#
#   tools/viewshot/examples/play.sh NAME [OUTPUT_DIRECTORY] [VIEWSHOT]
#
# Run from anywhere: the game reads the repository's data directory, and the pictures go into
# OUTPUT_DIRECTORY (default: the current directory).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../../.." && pwd)
steps="$here/${1:?the name of an example script}.steps"
out=$(mkdir -p "${2:-.}" && cd "${2:-.}" && pwd)
viewshot=${3:-$repo/build/default/tools/viewshot/viewshot}
script=$(mktemp)
trap 'rm -f "$script"' EXIT
# The pictures named in the script are saved in the output directory.
sed -E "s#(^|[[:space:]])shot #\1shot $out/#g" "$steps" > "$script"
cd "$repo/data"
"$viewshot" -f "$script"
