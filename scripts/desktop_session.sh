#!/usr/bin/env bash
# Runs a command on a desktop of its own: the X server xvfb-run started (DISPLAY), with a window manager that
# maps, places and sizes windows and menus as on a user's desktop. Used as: xvfb-run -a ... desktop_session.sh CMD...
set -uo pipefail
wm=""
if command -v openbox >/dev/null 2>&1; then
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  # The window manager owns the screen once it has set its root property; give it a second at most.
  for _ in $(seq 20); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
fi
"$@"
rc=$?
[ -n "$wm" ] && kill "$wm" 2>/dev/null
exit $rc
