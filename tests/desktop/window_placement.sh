#!/usr/bin/env bash
# The window's place over restarts, with a window manager (openbox: a title bar
# as on a desktop): five starts open at the same place (no creep by the frame),
# and a window maximised when the app closed opens maximised again.
#   window_placement.sh APP OUT_DIR
set -euo pipefail
app=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
xvfb-run -a -s "-screen 0 1366x768x24" bash -c '
  set -e
  source "$2"
  helper=$3
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  sleep 0.5
  start() {   # prints the window id; the app quits by itself after 4 s
    "$0" --data-dir "$1" --quit-after 4 2>/dev/null &
    pid=$!
    wid=$(wait_for_window $pid)
    sleep 1
  }
  first=""
  for i in 1 2 3 4 5; do
    start "$@"
    at=$(xdotool getwindowgeometry "$wid" | grep Position | cut -d" " -f4)
    wait $pid
    [ -z "$first" ] && first=$at
    [ "$at" = "$first" ] || { echo "start $i opened at $at, the first at $first"; kill $wm; exit 1; }
  done
  start "$@"
  python3 "$helper" "$wid" maximize
  sleep 1
  wait $pid
  start "$@"
  state=$(xprop -id "$wid" _NET_WM_STATE)
  wait $pid
  kill $wm
  echo "$state" | grep -q MAXIMIZED_VERT || { echo "the window did not open maximised: $state"; exit 1; }
  echo "placement: $first over five starts, maximised remembered"
' "$app" "$data" "$(dirname "$0")/window.sh" "$(dirname "$0")/close_window.py"
