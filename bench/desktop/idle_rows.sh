#!/usr/bin/env bash
# What a still window costs, as rows of bench/run.sh's table: CPU time of the
# entry screen after its cover (nothing moves), and of the exam screen, whose
# clock changes once a second (its redraws per second come from the program's
# own count at exit: two runs that differ only in 20 s more on that screen).
# Needs an X server (run under xvfb-run) and xdotool.
#   idle_rows.sh BUILD_DIR
set -euo pipefail
app=$1/src/app/ovelta
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)

# start DATA TOTAL_SECONDS EXAM(0|1): starts the app (pid in $pid), and with
# EXAM=1 goes by keys to a 10-question exam.
start() {
  "$app" --data-dir "$1" --quit-after "$2" 2>/dev/null &
  pid=$!
  local wid=""
  for _ in $(seq 100); do wid=$(xdotool search --name Ovelta 2>/dev/null | head -n1 || true); [ -n "$wid" ] && break; sleep 0.1; done
  sleep 0.8
  if [ "$3" = 1 ]; then
    xdotool mousemove --window "$wid" 5 5
    xdotool key --delay 80 Return; sleep 2.6; xdotool key Escape; sleep 0.3
    xdotool key --delay 80 Tab Tab Tab Tab Tab Tab Return
  fi
}
drawn() { sed -n 's/.*frames run, \([0-9]*\) drawn.*/\1/p' "$1/ovelta.log" | tail -n1; }

# measure EXAM: CPU % of one core over 20 s from 8 s after the start (and the
# keys), and the frames drawn in the whole run
measure() {
  local data; data=$(mktemp -d -p "$scratch")
  start "$data" 36 "$1"
  sleep 8
  local a; a=$(cpu_ticks $pid)
  sleep 20
  local b; b=$(cpu_ticks $pid)
  wait $pid || true
  awk -v a="$a" -v b="$b" -v hz="$hz" -v d="$(drawn "$data")" 'BEGIN {printf "%.2f %d\n", (b - a) * 100.0 / hz / 20, d}'
}

read -r still_cpu _ < <(measure 0)
met=$(awk -v c="$still_cpu" 'BEGIN {print (c < 0.5) ? "yes" : "**no**"}')
echo "| still window: entry screen after the cover, CPU of one core over 20 s | < 0.5 % | ${still_cpu} % | ${met} |"

read -r exam_cpu exam_long < <(measure 1)
short=$(mktemp -d -p "$scratch")
start "$short" 12 1
wait $pid || true
per_s=$(awk -v l="$exam_long" -v s="$(drawn "$short")" 'BEGIN {printf "%.2f", (l - s) / 20}')
met=$(awk -v r="$per_s" 'BEGIN {print (r >= 0.8 && r <= 1.5) ? "yes" : "**no**"}')
echo "| exam screen with its clock: redraws per second over 20 s (CPU ${exam_cpu} % of a core) | about 1 (0.8–1.5) | ${per_s} | ${met} |"
