#!/usr/bin/env bash
# A student's clicks in the real window under Xvfb with real mouse events
# (xdotool): entry screen -> main menu (the first-start tutorial dismissed) ->
# units -> unit 3 -> its first topic -> the interstitial closed -> two answers ->
# finish -> home -> back to the main menu -> statistics. A screenshot of every
# step goes to OUT (NN_step.png).
#
# Where to click comes from a headless pass over the same steps on a fresh data
# folder: the driver's "rect TARGET" gives each control's rectangle in display
# pixels, and the 540 x 960 window shows the 1080 x 1920 display at half size.
# The headless pass also reads each question's correct option, so both answers
# are right and no "continue" panel comes between them.
#   click_through.sh OVELTA_BINARY OUT_DIR
set -euo pipefail
app=$1
out=${2:-$(mktemp -d)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out" "$work/probe" "$work/data"
rm -f "$out"/*.png

# ---- the headless pass: click points in window coordinates ---------------------------
coproc PROBE { "$app" --headless --script - --data-dir "$work/probe" 2>/dev/null; }
send() { echo "$1" >&"${PROBE[1]}"; }
ask() { send "$1"; local answer; read -r -t 20 answer <&"${PROBE[0]}"; echo "$answer"; }
# The centre of a target, halved: "x y" in the window.
point() {
  local r; r=$(ask "rect $1")
  case "$r" in error*) echo "probe: $r" >&2; exit 1 ;; esac
  awk '{ printf "%d %d\n", ($1 + $3 / 2) / 2, ($2 + $4 / 2) / 2 }' <<<"$r"
}
send "size 1080 1920"
send "start"
send "touch began 540 900"; send "touch ended 540 900"; send "wait 2.1"
[ "$(ask scene)" = HazirlikScene1 ] || { echo "probe: the tap did not open the main menu"; exit 1; }
p_tutorial=$(point "TutorialScript.tutorialPanel/Card/Anladim"); send "tap TutorialScript.tutorialPanel/Card/Anladim"
p_units=$(point "/Canvas/MenuPanel/Stack/Block/UnitelerButton"); send "tap /Canvas/MenuPanel/Stack/Block/UnitelerButton"
p_unit=$(point "LoadUniteler.uniteButtons[2]"); send "tap LoadUniteler.uniteButtons[2]"
p_topic=$(point "LoadUniteler.konuButtons[0]"); send "tap LoadUniteler.konuButtons[0]"
send "wait 3.1"
[ "$(ask 'ads shown')" = interstitial ] || { echo "probe: no interstitial before the test"; exit 1; }
send "ads close"; send "wait 0.5"
[ "$(ask scene)" = TestScene1 ] || { echo "probe: the topic test did not open"; exit 1; }
options=(x cevapAA cevapBB cevapCC cevapDD cevapEE)
right=$(ask "text LoadQuestion.dogrucevap"); p_answer1=$(point "LoadQuestion.${options[$right]}")
send "tap LoadQuestion.${options[$right]}"; send "wait 1.6"
right=$(ask "text LoadQuestion.dogrucevap"); p_answer2=$(point "LoadQuestion.${options[$right]}")
send "tap LoadQuestion.${options[$right]}"; send "wait 1.6"
p_finish=$(point "/Canvas/BottomBar/FinishButton"); send "tap /Canvas/BottomBar/FinishButton"
p_home=$(point "LoadQuestion.testBittiPanel/Card/AnaSayfaButton"); send "tap LoadQuestion.testBittiPanel/Card/AnaSayfaButton"
send "wait 0.1"
p_back=$(point "/Canvas/UnitePanel/Bar/BackButton"); send "tap /Canvas/UnitePanel/Bar/BackButton"
send "wait 0.1"
p_stats=$(point "/Canvas/MenuPanel/Stack/Block/IstatistikButton")
exec {PROBE[1]}>&-
wait "$PROBE_PID" || true
# The ad's close control: top right, a tenth of the display's width (the ad network's overlay).
p_adclose="491 48"

# ---- the window ----------------------------------------------------------------------
xvfb-run -a -s "-screen 0 1280x1100x24" bash -s "$app" "$work/data" "$out" "$(dirname "$0")/window.sh" \
  "$p_tutorial" "$p_units" "$p_unit" "$p_topic" "$p_adclose" "$p_answer1" "$p_answer2" \
  "$p_finish" "$p_home" "$p_back" "$p_stats" <<'WINDOW'
set -euo pipefail
app=$1 data=$2 out=$3
source "$4"
shift 4
"$app" --data-dir "$data" --quit-after 120 &
pid=$!
wid=$(wait_for_window $pid)
n=0
shot() { n=$((n + 1)); sleep "${2:-0.4}"; import -window "$wid" "$out/$(printf %02d $n)_$1.png"; }
click() { xdotool mousemove --window "$wid" $1 click 1; }
sleep 1
shot entry 0
click "270 600"; shot main_menu_tutorial 2.6
click "$1"; shot main_menu
click "$2"; shot units
click "$3"; shot unit_topics
click "$4"; shot loading 0.5
sleep 3.2; shot interstitial 0.3
click "$5"; shot test_question1 0.8
click "$6"; shot answer1_right 0.3
sleep 1.6; shot test_question2 0.2
click "$7"; shot answer2_right 0.3
sleep 1.6
click "$8"; shot finished 0.5
click "$9"; shot unit_screen 0.6
click "${10}"; shot main_menu_again 0.6
click "${11}"; shot statistics 0.6
kill -TERM $pid
wait $pid
WINDOW

# ---- what the clicks did --------------------------------------------------------------
grep -q "closed on the screen HazirlikScene1" "$work/data/ovelta.log" || {
  echo "the window did not end on the main menu:"; cat "$work/data/ovelta.log"; exit 1; }
record=$(printf 'pref get istatistik\n' | "$app" --headless --script - --data-dir "$work/data" 2>/dev/null)
case "$record" in
  "str "*"|02|00|"*) ;;
  *) echo "no practice record with two right answers: $record"; exit 1 ;;
esac
shots=$(ls "$out"/*.png | wc -l)
[ "$shots" -eq 15 ] || { echo "$shots screenshots instead of 15"; exit 1; }
for png in "$out"/*.png; do
  colors=$(identify -format "%k" "$png")
  [ "$colors" -gt 8 ] || { echo "$png is blank ($colors colours)"; exit 1; }
done
echo "click-through: ok ($record; screenshots in $out)"
