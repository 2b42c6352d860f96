#!/usr/bin/env bash
# Formats every C++ source of the tree in place by .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
format=${CLANG_FORMAT:-clang-format-14}
git ls-files --cached --others --exclude-standard -z -- '*.h' '*.cpp' |
  xargs -0 -r -n 50 -P "$(nproc)" "$format" -i --style=file
