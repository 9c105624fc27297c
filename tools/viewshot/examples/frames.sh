#!/usr/bin/env bash
# Plays frames.steps in the real window and saves its pictures.
#
#   tools/viewshot/examples/frames.sh [OUTPUT_DIRECTORY] [VIEWSHOT]
exec "$(dirname "$0")/play.sh" frames "$@"
