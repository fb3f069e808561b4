#!/usr/bin/env bash
# A refused bank started as a window: the refused-bank screen opens (screenshot to
# OUT/refused_bank.png), its Kapat button closes the app, and the exit status is 3,
# as it is headless.
#   refused_bank.sh OVELTA_BINARY BROKEN_BANK OUT_DIR
set -euo pipefail
app=$1 bank=$2 out=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
rm -f "$out/refused_bank.png"

status=0
"$app" --headless --script /dev/null --bank "$bank" --data-dir "$work/headless" 2>/dev/null || status=$?
[ "$status" = 3 ] || { echo "headless: exit status $status, expected 3"; exit 1; }

xvfb-run -a -s "-screen 0 1280x1100x24" bash -s "$app" "$bank" "$work/data" "$out" "$(dirname "$0")/window.sh" <<'WINDOW'
set -euo pipefail
app=$1 bank=$2 data=$3 out=$4
source "$5"
"$app" --bank "$bank" --data-dir "$data" --quit-after 30 2>/dev/null &
pid=$!
wid=$(wait_for_window $pid)
sleep 1
import -window "$wid" "$out/refused_bank.png"
# Kapat: the display's (540, 1740) in the 540 x 960 window.
xdotool mousemove --window "$wid" 270 870 click 1
status=0
for i in $(seq 1 50); do
  kill -0 $pid 2>/dev/null || break
  sleep 0.1
done
if kill -0 $pid 2>/dev/null; then echo "Kapat did not close the window"; kill $pid; exit 1; fi
wait $pid || status=$?
[ "$status" = 3 ] || { echo "window: exit status $status, expected 3"; exit 1; }
WINDOW
[ -s "$out/refused_bank.png" ] || { echo "no screenshot"; exit 1; }
