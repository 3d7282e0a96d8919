#!/bin/sh
# In a real window under Xvfb, a click on the gear of the screens sample
# drops the settings, a click on the music switch turns music off, and the
# switch is stored when the run ends. The window is 200 x 400, so the gear
# sits about 22 pixels in from the top right corner, and the music switch
# 54 pixels down.
# usage: settings_click_test.sh GARAGE FOLDER
set -u
garage=$1 dir=$2
if [ "${CLICK_TEST_INSIDE:-}" != 1 ]; then
    for tool in xvfb-run xdotool; do
        command -v $tool >/dev/null || { echo "$tool is not installed"; exit 77; }
    done
    rm -rf "$dir" && mkdir -p "$dir" || exit 1
    CLICK_TEST_INSIDE=1 exec xvfb-run -a sh "$0" "$garage" "$dir"
fi

"$garage" --scene ScreensSample --log-touches --size 200x400 --data-dir "$dir/data" >"$dir/out.txt" 2>&1 &
pid=$!
window=$(timeout 20 xdotool search --sync --name '^Garage$' | head -n 1)
[ -n "$window" ] || { echo "no window appeared"; kill $pid; exit 1; }
sleep 2  # the cover opens a second after the start
# The first click may come before the window is mapped: try a few times.
for attempt in 1 2 3 4 5; do
    xdotool mousemove --window "$window" 178 22 click 1
    sleep 1
    grep -q "button SettingsMenu clicked" "$dir/out.txt" && break
done
xdotool mousemove --window "$window" 178 54 click 1
sleep 1
kill -TERM $pid
wait $pid
status=$?
cat "$dir/out.txt"
[ $status -eq 0 ] || { echo "garage exited with $status after SIGTERM"; exit 1; }
grep -q "^button MusicToggle clicked$" "$dir/out.txt" || { echo "the music switch was not clicked"; exit 1; }
grep -q '"music": 0' "$dir/data/preferences.json" || { echo "music was not stored as off"; exit 1; }
