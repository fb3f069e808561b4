#!/usr/bin/env bash
# Runs every Ovelta benchmark of a build and prints one Markdown table: figure,
# target, measured median / p99, met?, plus the machine it ran on. bench/table.py
# computes every verdict from the figures of this run against the bound in its
# row. The same output replaces the table between the markers in
# bench/README.md, so the README shows exactly the last run's rows.
#   bench/run.sh [BUILD_DIR]      (default build/release; built with OVELTA_BENCH=ON)
# The window row needs an X server: under xvfb-run when DISPLAY is not set.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
[ -d "$build/bench" ] || { echo "no benchmarks in $build (build with -DOVELTA_BENCH=ON)" >&2; exit 1; }
build=$(cd "$build" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# Caches the runs make (Mesa's shader cache for the window run, font caches) stay
# in the build folder instead of the user's home.
export XDG_CACHE_HOME="$build/bench/cache"
export MESA_SHADER_CACHE_DIR="$XDG_CACHE_HOME/mesa_shader_cache"
mkdir -p "$MESA_SHADER_CACHE_DIR"

programs=(question/question_bench frame/frame_bench stats/stats_bench process/process_bench check/check_bench)
names=()
for bin in "${programs[@]}"; do
  exe="$build/bench/$bin"
  [ -x "$exe" ] || { echo "missing $exe (build with -DOVELTA_BENCH=ON)" >&2; exit 1; }
  name=$(basename "$bin")
  names+=("$name")
  args=(--benchmark_format=json --benchmark_out="$out/$name.json" --benchmark_out_format=json)
  if [ "$name" = process_bench ] && [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x1100x24" "$exe" "${args[@]}" >/dev/null 2>&1
  else
    "$exe" "${args[@]}" >/dev/null 2>&1
  fi
done

rows() {
  python3 bench/table.py "$out" "${names[@]}"
  # The desktop window's rows (start-up beside a peer app) need an X server.
  if [ -n "${DISPLAY:-}" ]; then
    bench/desktop/desktop_rows.sh "$build"
  elif command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x1100x24" bench/desktop/desktop_rows.sh "$build"
  fi
  # The browser build's rows (headless Chromium) when the page was built (scripts/dev web).
  if [ -f build/web/site/index.html ] && /usr/bin/python3 -c "import selenium" 2>/dev/null; then
    /usr/bin/python3 bench/web/web_rows.py build/web/site
  fi
}
rows | tee "$out/table.md"

# The README's results: everything between its two marker lines is this run's output.
readme=bench/README.md
begin='<!-- bench/run.sh writes the table below: machine line, rows and verdicts as printed -->'
end='<!-- end of the table bench/run.sh writes -->'
for marker in "$begin" "$end"; do
  [ "$(grep -cxF -- "$marker" "$readme")" -eq 1 ] ||
    { echo "$readme: the line '$marker' is not there exactly once; the README is left as it was" >&2; exit 1; }
done
awk -v begin="$begin" -v end="$end" -v table="$out/table.md" '
  $0 == begin { print; print ""; while ((getline line < table) > 0) print line; print ""; skip = 1; next }
  $0 == end { skip = 0 }
  !skip' "$readme" >"$out/README.md"
cat "$out/README.md" >"$readme"
echo "bench/run.sh: the table is written into $readme" >&2
