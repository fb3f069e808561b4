#!/usr/bin/env bash
# Window sizes a desktop user meets, each on its own Xvfb screen with a window
# manager (openbox: title bars and full screen as on a desktop): the first
# window fits a 1366 x 768 laptop screen whole; an explicit landscape --size
# (no screen variant has its shape) still reaches the main menu, pillarboxed;
# an 800 x 600 screen and full screen (F11) show the app. Screenshots of each
# go to the output folder.
#   window_size.sh APP OUT_DIR
set -euo pipefail
app=$1
out=$2
mkdir -p "$out"
here=$(dirname "$0")

run_on_screen() {  # SCREEN NAME APP_ARGS... : start, click the entry screen, screenshot, close
  local screen=$1 name=$2; shift 2
  local data; data=$(mktemp -d)
  xvfb-run -a -s "-screen 0 ${screen}x24" bash -c '
    set -e
    source "$1"; out=$2; name=$3; data=$4; shift 4
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    sleep 0.5
    "$@" --data-dir "$data" --quit-after 6 &
    pid=$!
    wid=$(wait_for_window $pid)
    sleep 0.7
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    top=$(xprop -id "$wid" _NET_FRAME_EXTENTS | sed -n "s/.*= *[0-9]*, *[0-9]*, *\([0-9]*\),.*/\1/p")
    echo "$name: window ${WIDTH}x${HEIGHT} at ${X},${Y} title ${top:-0}" >"$data/geometry"
    if [ "$name" = fullscreen ]; then
      xdotool key --window "$wid" F11; sleep 0.7
      eval "$(xdotool getwindowgeometry --shell "$wid")"
      echo "$name: window ${WIDTH}x${HEIGHT} at ${X},${Y}" >"$data/geometry"
    fi
    xdotool mousemove --window "$wid" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
    sleep 2.8
    import -window root "$out/$name.png"
    wait $pid
    kill $wm
  ' _ "$here/window.sh" "$out" "$name" "$data" "$@"
  cat "$data/geometry"
  grep -q "closed on the screen HazirlikScene[1-5]" "$data/ovelta.log" || {
    echo "$name: the main menu was not reached:"; cat "$data/ovelta.log"; rm -rf "$data"; exit 1; }
  cp "$data/geometry" "$out/$name.geometry"
  rm -rf "$data"
}

run_on_screen 1366x768 laptop "$app"
read -r _ _ size _ place _ top <"$out/laptop.geometry"
w=${size%x*}; h=${size#*x}; x=${place%,*}; y=${place#*,}
if [ $((y - top)) -lt 0 ] || [ "$x" -lt 0 ] || [ $((y + h)) -gt 768 ] || [ $((x + w)) -gt 1366 ]; then
  echo "the first window is not whole on a 1366x768 screen: $size at $place, title bar $top"; exit 1
fi
run_on_screen 1920x1080 wide "$app" --size 1920x1080
run_on_screen 800x600 small "$app"
run_on_screen 1920x1080 fullscreen "$app"
echo "window sizes: ok"
