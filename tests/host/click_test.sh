#!/bin/sh
# A click in a real window under Xvfb reaches the game as a touch that begins
# and ends where the mouse was, counted from the lower left; SIGTERM then
# ends the run cleanly.
# usage: click_test.sh GARAGE FOLDER
set -u
garage=$1 dir=$2
if [ "${3:-}" != --inside ]; then
    for tool in xvfb-run xdotool; do
        command -v $tool >/dev/null || { echo "$tool is not installed"; exit 77; }
    done
    rm -rf "$dir" && mkdir -p "$dir" || exit 1
    exec xvfb-run -a sh "$0" "$garage" "$dir" --inside
fi

"$garage" --log-touches --size 200x400 --data-dir "$dir/data" >"$dir/out.txt" 2>&1 &
pid=$!
window=$(timeout 20 xdotool search --sync --name '^Garage$' | head -n 1)
[ -n "$window" ] || { echo "no window appeared"; kill $pid; exit 1; }
# The first click may come before the window is mapped: try a few times.
for attempt in 1 2 3 4 5; do
    xdotool mousemove --window "$window" 50 100 click 1
    sleep 1
    grep -q "ended" "$dir/out.txt" && break
done
kill -TERM $pid
wait $pid
status=$?
cat "$dir/out.txt"
[ $status -eq 0 ] || { echo "garage exited with $status after SIGTERM"; exit 1; }
# 400 rows: the click's row 100 from the top is row 299 from the bottom.
grep -q "^touch 0 began at 50 299$" "$dir/out.txt" && grep -q "^touch 0 ended at 50 299$" "$dir/out.txt"
