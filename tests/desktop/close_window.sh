#!/usr/bin/env bash
# Closing the real window as a window manager does (WM_DELETE_WINDOW, the close
# button or Alt+F4) under Xvfb: on the main menu the app quits; during an exam
# with an answer it asks first (the leave question, a screenshot of it), stays
# on "Devam Et" and quits on "Çık".
#   close_window.sh OVELTA_BINARY OUT_DIR
set -euo pipefail
app=$1
out=${2:-$(mktemp -d)}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$out"

xvfb-run -a -s "-screen 0 1280x1100x24" bash -c '
  set -e
  source "$3"
  closer=$4
  close() { python3 "$closer" "$1"; }
  gone_within() {   # PID SECONDS: the process ended in time
    for i in $(seq $(( $2 * 10 ))); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
    return 1
  }
  "$0" --data-dir "$1" --quit-after 60 &
  pid=$!
  wid=$(wait_for_window $pid)
  sleep 0.8
  close "$wid"
  gone_within $pid 5 || { echo "the main menu did not quit on close"; kill $pid; exit 1; }
  wait $pid || true

  "$0" --data-dir "$1" --quit-after 60 &
  pid=$!
  wid=$(wait_for_window $pid)
  sleep 0.8
  xdotool mousemove --window "$wid" 5 5
  k() { xdotool key --delay 60 "$@"; }
  k Return; sleep 3.5                            # the entry screen
  k Escape; sleep 0.3                            # a first-start tutorial, if any
  k Tab Tab Tab Tab Tab Tab Tab Return; sleep 5  # Deneme Sınavı, 10 Soru (a slow machine takes its time)
  k b; sleep 0.5
  close "$wid"; sleep 1.5
  kill -0 $pid || { echo "the exam quit on close without asking"; exit 1; }
  import -window root "$2/close_exam_leave_question.png"
  k Return; sleep 1                              # the default: Devam Et
  kill -0 $pid || { echo "Devam Et quit the app"; exit 1; }
  close "$wid"; sleep 1
  k Tab Tab Return                               # Çık
  gone_within $pid 5 || { echo "Çık after a close did not quit"; kill $pid; exit 1; }
  wait $pid || true
' "$app" "$data" "$out" "$(dirname "$0")/window.sh" "$(dirname "$0")/close_window.py"
echo "close window: ok"
