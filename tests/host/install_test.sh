#!/bin/sh
# An installed game runs from its prefix alone, after the prefix is moved:
# content, font and services files come from beside the program, and the
# saves go to the user's usual data folder.
# Usage: install_test.sh CMAKE BUILD_DIR DIR
cmake=$1
build=$2
dir=$3
rm -rf "$dir"
mkdir -p "$dir/home"
"$cmake" --install "$build" --prefix "$dir/first" >"$dir/install.log" || { cat "$dir/install.log" >&2; exit 1; }
mv "$dir/first" "$dir/moved"
for file in bin/garage share/garage/content/scenes/Boot.json share/garage/content/fonts/default.otf \
    share/garage/services/default.json; do
    if [ ! -f "$dir/moved/$file" ]; then
        echo "the install has no $file" >&2
        exit 1
    fi
done
if [ -n "$(find "$dir/moved" -name CMakeFiles -o -name '*.done' -o -name '*.cmake' -o -path '*/pictures/*.json')" ]; then
    echo "the install holds files only the build reads" >&2
    exit 1
fi
# From elsewhere, with the build folder out of sight of the current folder.
cd "$dir/home" || exit 1
env -u XDG_DATA_HOME HOME="$dir/home" "$dir/moved/bin/garage" --headless --frames 60 2>"$dir/stderr"
status=$?
cat "$dir/stderr" >&2
if [ "$status" -ne 0 ]; then
    echo "the installed game ended with $status" >&2
    exit 1
fi
if grep -q -e '^error: ' -e 'no services file' "$dir/stderr"; then
    echo "the installed game logged errors or found no services" >&2
    exit 1
fi
if [ ! -f "$dir/home/.local/share/garage/garage.lock" ]; then
    echo "the installed game did not use the usual data folder" >&2
    exit 1
fi
rm -rf "$dir"
