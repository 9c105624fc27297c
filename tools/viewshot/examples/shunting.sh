#!/usr/bin/env bash
# Plays shunting.steps in the real window and saves its pictures.
#
#   tools/viewshot/examples/shunting.sh [OUTPUT_DIRECTORY] [VIEWSHOT]
exec "$(dirname "$0")/play.sh" shunting "$@"
