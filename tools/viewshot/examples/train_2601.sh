#!/usr/bin/env bash
# Plays train_2601.steps in the real window and saves its pictures.
#
#   tools/viewshot/examples/train_2601.sh [OUTPUT_DIRECTORY] [VIEWSHOT]
exec "$(dirname "$0")/play.sh" train_2601 "$@"
