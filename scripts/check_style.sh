#!/usr/bin/env bash
# Checks the house rules: every C++ source formatted by .clang-format, and the .clang-tidy checks clean over
# the production sources of the release build (its compile_commands.json). Fails on any finding.
# Usage: check_style.sh [format|tidy]   (both without an argument)
set -euo pipefail
cd "$(dirname "$0")/.."
format=${CLANG_FORMAT:-clang-format-14}
tidy=${CLANG_TIDY:-clang-tidy-14}
build=${PLANDESK_TIDY_BUILD:-build/release}
jobs=${PLANDESK_TIDY_JOBS:-$(nproc)}
part=${1:-all}

if [ "$part" != tidy ]; then
  echo "== clang-format"
  git ls-files --cached --others --exclude-standard -z -- '*.h' '*.cpp' |
    xargs -0 -r -n 50 -P "$jobs" "$format" --dry-run -Werror --style=file
fi
[ "$part" = format ] && exit 0

echo "== clang-tidy ($build)"
if [ ! -f "$build/compile_commands.json" ]; then
  echo "no $build/compile_commands.json: configure and build the release preset first" >&2
  exit 1
fi
# The translation units of the libraries and the host; tests, fuzzers and benchmarks are left out. Headers
# are checked through the sources that include them (HeaderFilterRegex in .clang-tidy).
# The GCC build's flags that clang does not know are passed over; the counts of suppressed warnings are dropped.
python3 - "$build/compile_commands.json" <<'PY' |
import json, os, sys
seen = set()
for entry in json.load(open(sys.argv[1])):
    path = os.path.relpath(os.path.join(entry["directory"], entry["file"]))
    parts = path.split(os.sep)
    if path.startswith("..") or parts[0] in ("build", "bench") or "tests" in parts or "testing" in parts:
        continue
    if path not in seen:
        seen.add(path)
        sys.stdout.write(path + "\0")
PY
  xargs -0 -r -n 4 -P "$jobs" "$tidy" -p "$build" --quiet --extra-arg=-Wno-unknown-warning-option \
    2> >(grep -v '^[0-9]* warnings\? generated\.$' >&2)
