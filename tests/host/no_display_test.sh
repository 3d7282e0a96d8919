#!/bin/sh
# With no display, or one that cannot be reached, a window run fails at once
# with a message that names --headless.
# usage: no_display_test.sh GARAGE FOLDER
set -u
garage=$1 dir=$2
for display in "" ":4093"; do
    out=$(env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY="$display" "$garage" --frames 1 --data-dir "$dir" 2>&1)
    status=$?
    [ $status -ne 0 ] || { echo "DISPLAY='$display': exited with 0"; exit 1; }
    echo "$out" | grep -q -- --headless || { echo "DISPLAY='$display': $out"; exit 1; }
done
