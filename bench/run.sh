#!/usr/bin/env bash
# Runs every Ovelta benchmark of a build and prints one Markdown table: figure,
# target, measured median / p99, met?, plus the machine it ran on.
#   bench/run.sh [BUILD_DIR]      (default build/release; built with OVELTA_BENCH=ON)
# The window row needs an X server: under xvfb-run when DISPLAY is not set.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

for bin in question/question_bench frame/frame_bench stats/stats_bench process/process_bench check/check_bench; do
  exe="$build/bench/$bin"
  [ -x "$exe" ] || { echo "missing $exe (build with -DOVELTA_BENCH=ON)" >&2; exit 1; }
  name=$(basename "$bin")
  args=(--benchmark_format=json --benchmark_out="$out/$name.json" --benchmark_out_format=json)
  if [ "$name" = process_bench ] && [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x1100x24" "$exe" "${args[@]}" >/dev/null 2>&1
  else
    "$exe" "${args[@]}" >/dev/null 2>&1
  fi
done

python3 - "$out" <<'PY'
import json, os, re, subprocess, sys

rows, growth = [], {}
for name in ("question_bench", "frame_bench", "stats_bench", "process_bench", "check_bench"):
    with open(os.path.join(sys.argv[1], name + ".json")) as f:
        data = json.load(f)
    for b in data["benchmarks"]:
        if "target" not in b or b.get("error_occurred"):
            continue
        figure, unit = b["label"].rsplit("|", 1)
        rows.append((figure, unit, b["median"], b["p99"], b["target"], b["target_p99"]))
        m = re.match(r"BM_(SoruGetir|ExamSetup30)/(\d+)", b["name"])
        if m and m.group(2) != "0":
            growth.setdefault(m.group(1), {})[int(m.group(2))] = b["median"]

def num(v):
    return f"{v:.3g}" if v < 100 else f"{v:.0f}"

def cpu():
    try:
        text = subprocess.run(["lscpu"], capture_output=True, text=True).stdout
        model = re.search(r"Model name:\s*(.+)", text).group(1).strip()
    except Exception:
        model = "unknown CPU"
    mem = 0
    with open("/proc/meminfo") as f:
        for line in f:
            if line.startswith("MemTotal:"):
                mem = int(line.split()[1]) // 1024
    return f"{model}, {os.cpu_count()} CPUs (nproc {len(os.sched_getaffinity(0))}), {mem / 1024:.1f} GiB memory"

print(f"Machine: {cpu()}; {os.uname().sysname} {os.uname().release}")
print()
print("| figure | target | measured median / p99 | met? |")
print("|---|---|---|---|")
for figure, unit, med, p99, target, target_p99 in rows:
    if target > 0:
        want = f"≤ {num(target)} {unit}" + (f" median, ≤ {num(target_p99)} {unit} p99" if target_p99 > 0 else "")
        met = med <= target and (target_p99 <= 0 or p99 <= target_p99)
        verdict = "yes" if met else "**no**"
    else:
        want, verdict = "(growth / information)", "—"
    print(f"| {figure} | {want} | {num(med)} / {num(p99)} {unit} | {verdict} |")
# Linear growth: each tenfold bank may cost at most 15 times as much (per-question
# cost up by at most half), judged on the medians of the same run.
for key, label in (("SoruGetir", "question display"), ("ExamSetup30", "exam setup of 30")):
    g = growth.get(key, {})
    steps = [(a, b) for a, b in ((1000, 10000), (10000, 100000)) if a in g and b in g]
    if not steps:
        continue
    ratios = [g[b] / g[a] for a, b in steps]
    text = ", ".join(f"{a // 1000}k→{b // 1000}k ×{r:.1f}" for (a, b), r in zip(steps, ratios))
    verdict = "yes" if all(r <= 15 for r in ratios) else "**no**"
    print(f"| {label}: growth per tenfold bank | linear: ≤ ×15 per ×10 | {text} | {verdict} |")
PY
# The desktop window's rows (start-up beside a peer app) need an X server.
if [ -n "${DISPLAY:-}" ]; then
  bench/desktop/desktop_rows.sh "$build"
elif command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1280x1100x24" bench/desktop/desktop_rows.sh "$build"
fi
