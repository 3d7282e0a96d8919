#!/bin/sh
# A click in a real window under Xvfb reaches the game; SIGTERM then ends the
# run cleanly. The window is 200 x 400; X and Y are the click's position from
# the window's top left, and EXPECTED is a pattern of lines the run prints
# (touches counted from the lower left, and button clicks).
# usage: click_test.sh GARAGE FOLDER SCENE X Y EXPECTED...
set -u
garage=$1 dir=$2 scene=$3 x=$4 y=$5
shift 5
if [ "${CLICK_TEST_INSIDE:-}" != 1 ]; then
    for tool in xvfb-run xdotool; do
        command -v $tool >/dev/null || { echo "$tool is not installed"; exit 77; }
    done
    rm -rf "$dir" && mkdir -p "$dir" || exit 1
    CLICK_TEST_INSIDE=1 exec xvfb-run -a sh "$0" "$garage" "$dir" "$scene" "$x" "$y" "$@"
fi

"$garage" --scene "$scene" --log-touches --size 200x400 --data-dir "$dir/data" >"$dir/out.txt" 2>&1 &
pid=$!
window=$(timeout 20 xdotool search --sync --name '^Garage$' | head -n 1)
[ -n "$window" ] || { echo "no window appeared"; kill $pid; exit 1; }
# The first click may come before the window is mapped, and a world being
# loaded holds the frames for a few seconds: try a few times, waiting up to
# four seconds after each click for the game to hear it.
for attempt in 1 2 3 4 5; do
    xdotool mousemove --window "$window" "$x" "$y" click 1
    for wait in 1 2 3 4 5 6 7 8; do
        sleep 0.5
        grep -q "ended" "$dir/out.txt" && break 2
    done
done
kill -TERM $pid
wait $pid
status=$?
cat "$dir/out.txt"
[ $status -eq 0 ] || { echo "garage exited with $status after SIGTERM"; exit 1; }
for line in "$@"; do
    grep -q "^$line\$" "$dir/out.txt" || { echo "missing: $line"; exit 1; }
done
