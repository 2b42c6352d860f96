#!/usr/bin/env bash
# The main job: installs the packages, builds the Release configuration and runs the host.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target host plandesk kest_public service dw
mkdir -p run
cp -n host/host.ini run/host.ini 2>/dev/null || true
cp -n host/settings.ini run/settings.ini 2>/dev/null || true
cd run
host=../build/release/bin/host
if [ $# -gt 0 ]; then exec "$host" --ini host.ini "$@"; fi
# Without arguments: prepare the embedded demo database, then open the designer on the grouped demo bill: on
# the desktop when there is one, else under Xvfb with a screenshot of the window. A build whose libraries
# register no designer window shows what each library registered instead.
"$host" --ini host.ini demo
registered=$("$host" --ini host.ini list)
if ! grep -qx '  class w_edit' <<<"$registered"; then
  printf '%s\n' "$registered"
  exit 0
fi
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then exec "$host" --ini host.ini designer sales_bill_by_dept; fi
if command -v xvfb-run >/dev/null; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$host" --ini host.ini designer sales_bill_by_dept \
    --screenshot designer_sales_bill_by_dept.png
fi
exec "$host" --ini host.ini designer sales_bill_by_dept  # Qt's offscreen platform, screenshot by default
