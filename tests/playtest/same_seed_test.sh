#!/bin/sh
# Two playtests of one seed from empty data folders end in the same state.
# Usage: same_seed_test.sh PLAYTEST WORKDIR [OPTIONS...]
set -e
playtest=$1
work=$2
shift 2
rm -rf "$work"
mkdir -p "$work"
"$playtest" --data-dir "$work/a" --report "$work/a.json" "$@"
"$playtest" --data-dir "$work/b" --report "$work/b.json" "$@"
a=$(grep '"state_hash"' "$work/a.json")
b=$(grep '"state_hash"' "$work/b.json")
echo "first:  $a"
echo "second: $b"
[ "$a" = "$b" ]
