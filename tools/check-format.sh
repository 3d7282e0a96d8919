#!/usr/bin/env bash
# Fails, listing the files, when any C++ or Jsonnet source differs from its
# formatted form. tools/format.sh rewrites them in place.
set -euo pipefail
cd "$(dirname "$0")/.."
bad=()
while IFS= read -r -d '' f; do
    clang-format --style=file "$f" | cmp -s - "$f" || bad+=("$f")
done < <(git ls-files -z -- '*.h' '*.cpp')
while IFS= read -r -d '' f; do
    jsonnetfmt --test "$f" >/dev/null 2>&1 || bad+=("$f")
done < <(git ls-files -z -- '*.jsonnet' '*.libsonnet')
if [ ${#bad[@]} -gt 0 ]; then
    printf 'not formatted (run tools/format.sh):\n' >&2
    printf '  %s\n' "${bad[@]}" >&2
    exit 1
fi
