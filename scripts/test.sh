#!/usr/bin/env bash
# Builds both configurations and runs every test in each: the GCC Release build with warnings as errors,
# and the clang build with AddressSanitizer, UBSan and the fuzz targets. Benchmarks run once as a smoke pass.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/services.sh
jobs=$(nproc)
presets=${PLANDESK_PRESETS:-"release asan"}
for preset in $presets; do
  echo "== build $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== test $preset"
  ctest --preset "$preset" -j "$jobs"
done
if [[ " $presets " == *" release "* ]]; then
  echo "== benchmarks (smoke)"
  # Debian's libbenchmark is built without NDEBUG and warns of it on every run: the smoke pass only checks that
  # each benchmark runs, so its output is kept and shown when it fails.
  smoke_log=$(mktemp)
  for b in build/release/bin/bench_*; do
    [ -x "$b" ] || continue
    if ! "$b" --benchmark_min_time=0.01 >"$smoke_log" 2>&1; then
      echo "FAILED $(basename "$b"):"
      cat "$smoke_log"
      rm -f "$smoke_log"
      exit 1
    fi
    echo "ran $(basename "$b")"
  done
  # The floor program of the print benchmark, once over a small report.
  floor_pdf=$(mktemp --suffix=.pdf)
  if ! build/release/bin/print_floor 1000 "$floor_pdf" >"$smoke_log" 2>&1; then
    echo "FAILED print_floor:"
    cat "$smoke_log"
    rm -f "$smoke_log" "$floor_pdf"
    exit 1
  fi
  echo "ran print_floor"
  rm -f "$smoke_log" "$floor_pdf"
fi
