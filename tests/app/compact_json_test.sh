#!/bin/sh
# The content's JSON compacter drops the white space between tokens and
# keeps every byte of strings and numbers, escapes and spaces inside
# strings included; a document cut off inside a string is refused.
compact="$1" dir="$2"
rm -rf "$dir" && mkdir -p "$dir" || exit 1
printf '{\n   "a b": "x \\" y\\\\",\n\t"n": [ 1 , 2.50 , -3e+2 ],\r\n   "s": "  \\\\\\"  ", "e": { }\n}\n' > "$dir/in.json"
printf '{"a b":"x \\" y\\\\","n":[1,2.50,-3e+2],"s":"  \\\\\\"  ","e":{}}\n' > "$dir/expected.json"
"$compact" "$dir/in.json" "$dir/out.json" || exit 1
if ! cmp -s "$dir/out.json" "$dir/expected.json"; then
    echo "expected:"; cat "$dir/expected.json"; echo "got:"; cat "$dir/out.json"
    exit 1
fi
printf '{"a": "cut off' > "$dir/cut.json"
if "$compact" "$dir/cut.json" "$dir/cut-out.json" 2>/dev/null; then
    echo "a document cut off inside a string was accepted"
    exit 1
fi
exit 0
