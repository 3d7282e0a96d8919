#!/usr/bin/env bash
# Rewrites every tracked C++ and Jsonnet source in its formatted form.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z -- '*.h' '*.cpp' | xargs -0 -r clang-format --style=file -i
git ls-files -z -- '*.jsonnet' '*.libsonnet' | xargs -0 -r -n1 jsonnetfmt -i
