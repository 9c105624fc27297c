#!/usr/bin/env bash
# Plays orders.steps in the real window and saves its pictures.
#
#   tools/viewshot/examples/orders.sh [OUTPUT_DIRECTORY] [VIEWSHOT]
exec "$(dirname "$0")/play.sh" orders "$@"
