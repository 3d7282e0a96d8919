#!/bin/sh
# A drawn run writes its last frame as a PNG of the window's size, in a window
# under Xvfb or, with --offscreen, with no display at all.
# usage: screenshot_test.sh GARAGE PNG_CHECK FOLDER [--offscreen]
set -u
garage=$1 check=$2 dir=$3
if [ "${4:-}" != --offscreen ] && ! command -v xvfb-run >/dev/null; then
    echo "xvfb-run is not installed"
    exit 77
fi
rm -rf "$dir" && mkdir -p "$dir" || exit 1
if [ "${4:-}" = --offscreen ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
        "$garage" --scene EmptyView --frames 30 --size 270x480 --screenshot "$dir/out.png" --data-dir "$dir/data" || exit 1
else
    xvfb-run -a "$garage" --scene EmptyView --frames 30 --size 270x480 --screenshot "$dir/out.png" --data-dir "$dir/data" || exit 1
fi
# The sky colour that the scene's camera clears to.
"$check" "$dir/out.png" 270 480 158,191,235
