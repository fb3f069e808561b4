#!/usr/bin/env bash
# The keyboard alone in the real window under Xvfb (xdotool key, no click, no
# drag): entry screen -> tutorial closed -> a 10-question practice test answered
# and finished -> Escape (Ana Menüye Dön) back to the main menu -> a 10-question exam answered,
# finished and confirmed -> Escape to the main menu. Both results are stored;
# a screenshot of each result goes to OUT.
#   keyboard.sh OVELTA_BINARY OUT_DIR
set -euo pipefail
app=$1
out=${2:-$(mktemp -d)}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$out"

xvfb-run -a -s "-screen 0 1280x1100x24" bash -c '
  set -e
  source "$3"
  "$0" --data-dir "$1" --quit-after 60 &
  pid=$!
  wid=$(wait_for_window $pid)
  sleep 0.8
  xdotool mousemove --window "$wid" 5 5   # the pointer over the window: X gives it the keys
  k() { xdotool key --delay 60 "$@"; }
  k Return; sleep 2.6                     # the entry screen: any tap, or Enter
  k Escape; sleep 0.3                     # the first-start tutorial: Anladım
  k Tab Tab Tab Tab Return; sleep 3.6     # Hızlı Test, 10 Soru (after Üniteler and TYT Denemesi)
  # An answer, then after its 1.5 s pause Enter: "Devam" after a wrong one,
  # nothing after a right one (the next question comes by itself), "Bitir"
  # once the test is over; spare rounds press nothing on the end panel.
  for q in $(seq 12); do k 1; sleep 1.8; k Return; sleep 0.7; done
  import -window root "$2/keyboard_practice_result.png"
  k Escape; sleep 1                       # Ana Menüye Dön: a quick test ends on the main menu
  k Tab Tab Tab Tab Tab Tab Tab Return; sleep 3.6   # Deneme Sınavı, 10 Soru
  for q in $(seq 10); do k b Right; sleep 0.7; done
  # Enter only moves on: the finish is its own button (Shift+Tab from the
  # end: Sonraki, then Sınavı Bitir), and in its dialog Tab reaches Evet, Bitir.
  k Return; sleep 0.7                             # on the last question Enter stays
  k shift+Tab shift+Tab Return; sleep 0.4; k Tab Return; sleep 0.8
  import -window root "$2/keyboard_exam_result.png"
  k Escape; sleep 1
  kill -TERM $pid; wait $pid || true
' "$app" "$data" "$out" "$(dirname "$0")/window.sh"

records=$(python3 - "$data/prefs.sqlite" <<'PY'
import sqlite3, sys
row = sqlite3.connect(sys.argv[1]).execute("SELECT sval FROM prefs WHERE key = 'istatistik'").fetchone()
print(len([r for r in (row[0] if row else "").split("*") if r.strip()]))
PY
)
[ "$records" = 2 ] || { echo "expected a practice and an exam record, found $records:"; cat "$data/ovelta.log"; exit 1; }
grep -q "closed on the screen HazirlikScene" "$data/ovelta.log" || {
  echo "Escape did not lead back to the main menu:"; tail -5 "$data/ovelta.log"; exit 1; }
echo "keyboard: ok (2 records)"
