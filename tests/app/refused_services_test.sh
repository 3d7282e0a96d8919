#!/bin/sh
# Starts the game with a services file that is missing (empty contents) or
# holds the given text, and expects it to stop at once with exit status 1
# and a message matching the pattern.
garage="$1" dir="$2" contents="$3" pattern="$4"
rm -rf "$dir" && mkdir -p "$dir" || exit 1
if [ -z "$contents" ]; then
    file="$dir/missing.json"
else
    file="$dir/bad.json"
    printf '%s' "$contents" > "$file"
fi
out=$("$garage" --headless --frames 1 --services "$file" --data-dir "$dir/data" 2>&1)
status=$?
if [ "$status" -ne 1 ]; then
    echo "expected exit status 1, got $status: $out"
    exit 1
fi
if ! printf '%s\n' "$out" | grep -q -- "$pattern"; then
    echo "expected a message matching: $pattern"
    echo "got: $out"
    exit 1
fi
