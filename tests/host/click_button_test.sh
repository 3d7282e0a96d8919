#!/bin/sh
# A click on the showcase's WASH button in a real window under Xvfb presses
# that button.
# usage: click_button_test.sh GARAGE FOLDER
set -u
garage=$1 dir=$2
if [ "${3:-}" != --inside ]; then
    for tool in xvfb-run xdotool; do
        command -v $tool >/dev/null || { echo "$tool is not installed"; exit 77; }
    done
    rm -rf "$dir" && mkdir -p "$dir" || exit 1
    exec xvfb-run -a sh "$0" "$garage" "$dir" --inside
fi

"$garage" --scene Showcase --log-touches --size 200x400 --data-dir "$dir/data" >"$dir/out.txt" 2>&1 &
pid=$!
window=$(timeout 20 xdotool search --sync --name '^Garage$' | head -n 1)
[ -n "$window" ] || { echo "no window appeared"; kill $pid; exit 1; }
# The button sits at the panel's lower left: 61 pixels in, 31 up from the
# bottom of a 200 x 400 window. The first click may come before the window
# is mapped: try a few times.
for attempt in 1 2 3 4 5; do
    xdotool mousemove --window "$window" 61 369 click 1
    sleep 1
    grep -q "clicked" "$dir/out.txt" && break
done
kill -TERM $pid
wait $pid
status=$?
cat "$dir/out.txt"
[ $status -eq 0 ] || { echo "garage exited with $status after SIGTERM"; exit 1; }
grep -q "^button Wash clicked$" "$dir/out.txt"
