#!/usr/bin/env python3
"""The benchmark table: reads the Google Benchmark JSON files that bench/run.sh
wrote (FOLDER/NAME.json for each NAME given) and prints one Markdown table with
the machine it ran on. Every verdict is computed here from the figures of that
run against the bound in its row; a row that misses says by how much.
    bench/table.py FOLDER NAME...
"""
import json, os, re, subprocess, sys

rows, growth = [], {}
for name in sys.argv[2:]:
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
        # The growth bound below depends on the caches: name them.
        for level in ("L2", "L3"):
            found = re.search(level + r" cache:\s*(.+)", text)
            if found:
                model += f", {level} {found.group(1).strip()}"
    except Exception:
        model = "unknown CPU"
    mem = 0
    with open("/proc/meminfo") as f:
        for line in f:
            if line.startswith("MemTotal:"):
                mem = int(line.split()[1]) // 1024
    return f"{model}, {os.cpu_count()} CPUs (nproc {len(os.sched_getaffinity(0))}), {mem / 1024:.1f} GiB memory"

load = " / ".join(f"{x:.1f}" for x in os.getloadavg())
print(f"Machine: {cpu()}; {os.uname().sysname} {os.uname().release}; load average at the end of the run {load} (1 / 5 / 15 min)")
print()
print("| figure | target | measured median / p99 | met? |")
print("|---|---|---|---|")
for figure, unit, med, p99, target, target_p99 in rows:
    if target > 0:
        want = f"≤ {num(target)} {unit}" + (f" median, ≤ {num(target_p99)} {unit} p99" if target_p99 > 0 else "")
        missed = []
        if med > target:
            missed.append(f"median {num(med)} > {num(target)}")
        if target_p99 > 0 and p99 > target_p99:
            missed.append(f"p99 {num(p99)} > {num(target_p99)}")
        verdict = "**no**: " + ", ".join(missed) if missed else "yes"
    else:
        want, verdict = "(growth / information)", "—"
    print(f"| {figure} | {want} | {num(med)} / {num(p99)} {unit} | {verdict} |")
# Linear growth, judged on the cost per question of the bank in the same run:
# each tenfold bank may raise it at most threefold (at most x30 per x10). The
# parse reads the whole file, so the cost per question is flat while the file
# and its parsed tree stay in one cache level and steps up where they leave it
# (the 0.3 MB file of 1 000 questions stays in a core's L2 cache, the 3 MB one of
# 10 000 does not: about x2 per question there). Growth as n^1.5 (x31.6) or n^2
# (x100) fails the bound.
LIMIT = 30
for key, label in (("SoruGetir", "question display"), ("ExamSetup30", "exam setup of 30")):
    g = growth.get(key, {})
    sizes = sorted(g)
    steps = [(a, b) for a, b in zip(sizes, sizes[1:]) if b == 10 * a]
    if not steps:
        continue
    per = " / ".join(f"{g[n] * 1000 / n:.2f}" for n in sizes)
    ratios = [g[b] / g[a] for a, b in steps]
    text = (", ".join(f"{a // 1000}k→{b // 1000}k ×{r:.1f}" for (a, b), r in zip(steps, ratios)) +
            f"; per question {per} µs at " + " / ".join(f"{n // 1000}k" for n in sizes))
    over = [f"{a // 1000}k→{b // 1000}k ×{r:.1f} > ×{LIMIT}" for (a, b), r in zip(steps, ratios) if r > LIMIT]
    verdict = "**no**: " + ", ".join(over) if over else "yes"
    print(f"| {label}: growth per tenfold bank | linear: ≤ ×{LIMIT} per ×10 (cost per question at most tripled) "
          f"| {text} | {verdict} |")
