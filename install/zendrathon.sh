#!/bin/sh
# Starts the installed simulator. The program reads its skins, sounds and manual pages from the current
# folder, so it has to run from its own folder; the user's settings live in the user's configuration
# folder, never here.
here=$(dirname "$(readlink -f "$0")")
cd "$here/../lib/zendrathon" || exit 1
exec ./zendrathon "$@"
