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
# Without arguments: prepare the embedded demo database, then show what each library registered.
"$host" --ini host.ini demo
exec "$host" --ini host.ini list
