#!/usr/bin/env bash
# Builds both configurations and runs every test in each: the GCC Release build with warnings as errors,
# and the clang build with AddressSanitizer, UBSan and the fuzz targets. Benchmarks run once as a smoke pass.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/services.sh
jobs=$(nproc)
echo "== layers"
python3 scripts/check_layers.py
presets=${PLANDESK_PRESETS:-"release asan"}
for preset in $presets; do
  echo "== build $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  # The tests run on a desktop of their own (Xvfb with a window manager), so none is skipped for want of one.
  echo "== test $preset (on Xvfb with a window manager)"
  xvfb-run -a -s "-screen 0 1280x1024x24" bash scripts/desktop_session.sh ctest --preset "$preset" -j "$jobs"
done
# Format and tidy over the release build (PLANDESK_STYLE_CHECK=0 skips them).
if [[ " $presets " == *" release "* ]] && [ "${PLANDESK_STYLE_CHECK:-1}" = 1 ]; then
  echo "== style"
  bash scripts/check_style.sh
fi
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
