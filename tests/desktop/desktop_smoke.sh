#!/usr/bin/env bash
# The real window under Xvfb: it starts, takes a mouse click on the entry screen
# (which leads to the main menu 2 s later, before the cover's own 7 s), and writes
# a screenshot that is not blank.
set -euo pipefail
app=$1
out=${2:-$(mktemp -d)}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$out"

xvfb-run -a -s "-screen 0 1280x1100x24" bash -c '
  set -e
  source "$3"
  "$0" --data-dir "$1" --quit-after 5 --screenshot-at-exit "$2/desktop_exit.png" &
  pid=$!
  wid=$(wait_for_window $pid)
  sleep 1
  xdotool mousemove --window "$wid" 270 600 click 1
  sleep 0.5
  import -window root "$2/desktop_after_click.png"
  wait $pid
' "$app" "$data" "$out" "$(dirname "$0")/window.sh"

grep -q "closed on the screen HazirlikScene" "$data/ovelta.log" || {
  echo "the click did not reach the entry screen:"; cat "$data/ovelta.log"; exit 1; }
colors=$(identify -format "%k" "$out/desktop_exit.png")
[ "$colors" -gt 8 ] || { echo "the screenshot is blank ($colors colours)"; exit 1; }
echo "desktop smoke: ok ($colors colours)"
