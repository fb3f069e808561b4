#!/usr/bin/env bash
# The window as the desktop sees it (xprop under Xvfb): the title as UTF-8
# (_NET_WM_NAME) and in WM_NAME without broken letters, whatever the user's
# locale (a UTF-8 one and plain C), and a minimum size at which every screen
# stays readable.
#   window_title.sh OVELTA_BINARY OUT_DIR
set -euo pipefail
app=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for lang in C.UTF-8 C; do
  LANG=$lang LC_ALL= xvfb-run -a -s "-screen 0 1366x768x24" bash -c '
    set -e
    source "$2"
    "$0" --data-dir "$1" --quit-after 20 2>/dev/null &
    pid=$!
    wid=$(wait_for_window $pid)
    sleep 0.5
    props=$(LANG=C.UTF-8 xprop -id "$wid" _NET_WM_NAME WM_NAME WM_NORMAL_HINTS)
    kill $pid; wait $pid || true
    echo "$props" | grep -qF "_NET_WM_NAME(UTF8_STRING) = \"Ovelta — Temel Matematik\"" ||
      { echo "LANG=$3: _NET_WM_NAME is not the UTF-8 title:"; echo "$props"; exit 1; }
    echo "$props" | grep -qF "WM_NAME(COMPOUND_TEXT) = \"Ovelta — Temel Matematik\"" ||
      { echo "LANG=$3: WM_NAME is not the title:"; echo "$props"; exit 1; }
    echo "$props" | grep -qF "program specified minimum size: 360 by 640" ||
      { echo "LANG=$3: no minimum size:"; echo "$props"; exit 1; }
  ' "$app" "$data" "$(dirname "$0")/window.sh" "$lang"
done
echo "window title: ok"
