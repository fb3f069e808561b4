#!/usr/bin/env bash
# The answer reveal's rewarded ad in the real window under Xvfb, with real keys
# and a real click: a wrong answer, "Çözüm", "Reklam İzle", then the ad closed
# before its reward with Escape and again with its ✕ reveals nothing; watched to
# its reward and closed, it reveals the answer. A bank whose every answer is B
# makes key 1 a wrong answer. Screenshots of each state go to OUT.
#   rewarded_close.sh OVELTA_BINARY BANK_DIR OUT_DIR
set -euo pipefail
app=$1
base=$2
out=${3:-$(mktemp -d)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out" "$work/data"
bank=$work/bank
cp -r "$base" "$bank"
# The quick test draws from hepsi.xml: every unit file's questions in one.
python3 - "$bank" <<'PY'
import re, sys
d = sys.argv[1]
qs = []
for i in range(1, 11):
    qs += re.findall(r"<question>.*?</question>", open(f"{d}/unite{i}.xml", encoding="utf-8").read(), re.S)
with open(f"{d}/hepsi.xml", "w", encoding="utf-8") as f:
    f.write('<?xml version="1.0" encoding="utf-8"?>\n<questions>\n' + "\n".join(qs) + "\n</questions>\n")
PY
log=$work/data/ovelta.log
revealed() { grep -c "was revealed" "$log" 2>/dev/null || true; }

# The display is 540 x 960 units; the window shows it at the scale it gets.
xvfb-run -a -s "-screen 0 1280x1100x24" bash -c '
  set -e
  source "$4"
  "$0" --data-dir "$1" --bank "$2" --size 540x960 --quit-after 90 &
  pid=$!
  wid=$(wait_for_window $pid)
  sleep 0.8
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  xdotool mousemove --window "$wid" 5 5
  k() { xdotool key --delay 60 "$@"; }
  k Return; sleep 3                          # the entry screen
  k Escape; sleep 0.3                        # the first-start tutorial
  k Tab Tab Tab Tab Return; sleep 3.6        # Hızlı Test, 10 Soru
  k 1; sleep 1.8                             # a wrong answer: the card
  k Tab Return; sleep 0.5                    # Çözüm: the reveal panel
  k Tab Tab Return; sleep 2                  # Reklam İzle: the ad, 2 s of its 5
  import -window root "$3/rewarded_ad_shown.png"
  k Escape; sleep 0.6
  import -window root "$3/rewarded_closed_by_escape.png"
  echo "escape: $(grep -c "was revealed" "$1/ovelta.log" || true)" >"$1/marks"
  # Reklam İzle again (the focus stayed on it): the first press asks for the
  # next ad, a second one shows it (the ad itself takes no Enter).
  k Return; sleep 1.6; k Return; sleep 2
  # The ✕ at the ad'"'"'s top right: side max(44, 132 units of the 1080 x 1920
  # reference kept in view: 66 px in a 540 x 960 window), margin 0.4 side.
  side=66; margin=26
  x=$(( (540 - margin - side / 2) * WIDTH / 540 )); y=$(( (margin + side / 2) * HEIGHT / 960 ))
  # A point inside the ✕ circle, off its mark: the ad'"'"'s white close button.
  import -window root "$1/before_x.png"
  inside=$(convert "$1/before_x.png" -crop "1x1+$(( X + x + side * 3 / 10 * WIDTH / 540 ))+$(( Y + y ))" -depth 8 txt:- | grep -o "#[0-9A-F]\{6\}")
  echo "close button: $inside" >"$1/x_button"
  xdotool mousemove --window "$wid" $x $y click 1; sleep 0.6
  import -window root "$3/rewarded_closed_by_x.png"
  echo "x: $(grep -c "was revealed" "$1/ovelta.log" || true)" >>"$1/marks"
  k Return; sleep 1.6; k Return; sleep 5.8   # watched to its reward
  k Escape; sleep 0.8
  import -window root "$3/rewarded_watched.png"
  echo "watched: $(grep -c "was revealed" "$1/ovelta.log" || true)" >>"$1/marks"
  # A test asks before closing (a close request only asks), so the app is killed
  # here; --quit-after only bounds a run that a loaded machine has slowed.
  kill -KILL $pid 2>/dev/null || true; wait $pid || true
' "$app" "$work/data" "$bank" "$out" "$(dirname "$0")/window.sh"

cat "$work/data/x_button"
grep -q "#FFFFFF\|#F[0-9A-F]F[0-9A-F]F[0-9A-F]" "$work/data/x_button" || { echo "the ad was not shown for the ✕ click"; exit 1; }
marks=$(tr '\n' ' ' <"$work/data/marks")
[ "$marks" = "escape: 0 x: 0 watched: 1 " ] || {
  echo "expected nothing revealed after Escape or ✕ and one reveal after the reward, saw: $marks"
  tail -20 "$log"; exit 1; }
echo "rewarded close: ok ($marks)"
