#!/bin/sh
# Starts the installed simulator, which works in its own folder; the user's settings live in the user's
# configuration folder, never there.
here=$(dirname "$(readlink -f "$0")")
exec "$here/../lib/zendrathon/zendrathon" "$@"
