#!/usr/bin/env bash
# The desktop window as its user sees it, as rows of bench/run.sh's table:
# start-up (exec to the first drawn frame of the mapped window, median of 7
# runs) beside the same figure for a peer desktop quiz app, KWordQuiz, measured
# in the same Xvfb. Needs an X server (run under xvfb-run) and kwordquiz (Debian;
# installed here when missing and apt-get is allowed).
#   desktop_rows.sh BUILD_DIR
set -euo pipefail
build=$1
app=$build/src/app/ovelta
probe=$build/bench/desktop/first_frame
runs=7
[ -x "$probe" ] || { echo "missing $probe" >&2; exit 1; }
if ! command -v kwordquiz >/dev/null && [ "$(id -u)" -eq 0 ]; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends kwordquiz >/dev/null 2>&1 || true
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

median_first_frame() {  # CMD...: median first_frame_ms over $runs runs
  local i
  for i in $(seq "$runs"); do
    HOME=$scratch XDG_DATA_HOME=$scratch/data "$probe" -- "$@" 2>/dev/null | sed -n 's/.*first_frame_ms=\([0-9.]*\).*/\1/p'
  done | sort -n | awk '{v[NR]=$1} END {if (NR) print v[int((NR+1)/2)]}'
}

ours=$(median_first_frame "$app" --data-dir "$scratch/ovelta")
if command -v kwordquiz >/dev/null; then
  peer=$(median_first_frame kwordquiz)
  met=$(awk -v o="$ours" -v p="$peer" 'BEGIN {print (o <= p / 2) ? "yes" : "**no**"}')
  echo "| window start: exec → first drawn frame (Xvfb, median of $runs) | ≤ half of KWordQuiz's ${peer} ms | ${ours} ms | ${met} |"
else
  echo "| window start: exec → first drawn frame (Xvfb, median of $runs) | ≤ half of KWordQuiz's (not installed) | ${ours} ms | — |"
fi
"$(dirname "$0")/idle_rows.sh" "$build"
