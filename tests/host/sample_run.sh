#!/bin/sh
# Runs one sample scene for five seconds of game time with no window. It
# passes when the scene starts and nothing logs an error.
# Usage: sample_run.sh GARAGE DIR SCENE
garage=$1
dir=$2
scene=$3
rm -rf "$dir"
mkdir -p "$dir"
"$garage" --headless --scene "$scene" --frames 300 --data-dir "$dir/data" 2>"$dir/stderr"
status=$?
cat "$dir/stderr" >&2
if [ "$status" -ne 0 ]; then
    echo "$scene: garage ended with $status" >&2
    exit 1
fi
if grep -q '^error: ' "$dir/stderr"; then
    echo "$scene: errors were logged" >&2
    exit 1
fi
