#!/usr/bin/env python3
"""The browser build as rows of bench/run.sh's table, in headless Chromium on a
phone's screen (412 x 915 at 2.625, touch, SwiftShader GL):
  - navigation to the first drawn frame: a first visit (fresh profile, every
    file from the local server) and a repeat visit (the service worker's copy),
    median of 5 each;
  - the frame time on the question screen of a practice test: the time the
    app's frame takes on the animation frame (input, update, layout, draw
    calls), median and p99 of the frames of 5 seconds;
  - the flush window: from a change to the data folder (a preference set
    writes the SQLite file) to its copy stored in IndexedDB, over every flush
    of the way from the entry screen through a practice test's end panel;
  - a first visit as a phone on mobile data makes it: through one shared
    1.6 Mbit/s link with 150 ms round trips (slow_link.py, which counts what
    the server sends, the service worker's requests included) and a 4x slower
    CPU: the bytes before the first drawn frame and of the whole visit, and
    the time to the first frame (median of 5);
  - the main-thread time of a still main menu, as a share of one core;
  - Lighthouse 12.2.3's mobile performance score and total blocking time,
    where `npm` can install it (into ~/.cache/ovelta/lighthouse-12.2.3), and its
    accessibility audits: on the page as it loads, and on the screens after
    it (lighthouse_screens.mjs: menu, question, wrong-answer card, rewarded ad);
  - `ovelta-bank publish` of the guide's 40-question example bank: its time
    (median of 5) and the published site's first visit as the server counts
    it, against the main app's first visit plus the bank's files.

    web_rows.py SITE_DIR      (build/web/site; /usr/bin/python3 with Debian's selenium)
"""
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "web"))
from phone_page import PhonePage, Server  # noqa: E402
import browser_test  # noqa: E402
from slow_link import SlowLink  # noqa: E402

RUNS = 5
FRAME_TARGET_MS = 16.7   # one animation frame at 60 Hz
BEFORE_FRAME_BYTES = 1_200_000
FIRST_VISIT_BYTES = 2_000_000
SLOW_FIRST_FRAME_MS = 8000
REPEAT_VISIT_MS = 1000
IDLE_CORE_SHARE = 0.01
LIGHTHOUSE = "12.2.3"
LIGHTHOUSE_SCORE, LIGHTHOUSE_TBT_MS = 0.95, 200


def p99(values):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(0.99 * (len(ordered) - 1))))]


def first_frames(server):
    first, repeat = [], []
    for _ in range(RUNS):
        page = PhonePage(server.url, "tall")
        try:
            first.append(page.open())
            page.wait_for(lambda: page.js("return !!navigator.serviceWorker.controller"), 30, "the service worker")
            repeat.append(page.reload())
        finally:
            page.close()
    return first, repeat


def question_frames(server):
    page = PhonePage(server.url, "tall")
    try:
        page.open()
        browser_test.enter_main_menu(page)
        page.tap(browser_test.MENU_BUTTONS + "UnitelerButton")
        page.tap(f"LoadUniteler.uniteButtons[{browser_test.UNIT_INDEX}]")
        page.tap(f"LoadUniteler.konuButtons[{browser_test.TOPIC_INDEX}]")
        browser_test.close_interstitial_if_any(page, 8)
        page.wait_for(lambda: page.text("LoadQuestion.soruNo").startswith("1/"), 10, "the first question")
        time.sleep(1)
        page.js("Module.ovelta.stats.frameMs.length = 0")
        time.sleep(5)
        frames = page.js("return Module.ovelta.stats.frameMs.slice()")
        page.tap("/Canvas/BottomBar/FinishButton")   # the statistics record: one more set
        page.wait_for(lambda: page.shown("LoadQuestion.testBittiPanel"), 10, "the end panel")
        page.wait_for(lambda: not page.js("return Module.ovelta.flushing()"), 10, "the last flush")
        return frames, page.js("return Module.ovelta.stats.flushWindowMs.slice()")
    finally:
        page.close()


def slow_first_visits(server):
    """(bytes before the first frame, bytes of the whole visit, ms to the first frame) per run."""
    runs = []
    for _ in range(RUNS):
        link = SlowLink(server.port, kbit=1600, delay_ms=150)
        page = PhonePage(link.url, "tall")
        try:
            page.driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 4})
            first = page.open(timeout=180)
            # What had reached the browser when the frame was drawn (the page
            # asks for the rest at that frame, before this poll sees it).
            drawn_at = page.js("return (performance.timeOrigin + Module.ovelta.stats.firstFrameMs) / 1000")
            before = link.bytes_arrived_by(drawn_at)
            page.wait_for(lambda: page.js("return !!navigator.serviceWorker.controller"), 180, "the service worker")
            page.wait_for(lambda: page.js("return navigator.serviceWorker.ready.then(() => true)"), 60, "the worker ready")
            time.sleep(3)
            runs.append((before, link.bytes_down, first))
        finally:
            page.close()
            link.stop()
    return runs


def idle_share(server):
    """Main-thread task time of a still main menu over 10 s, as a share of one core."""
    page = PhonePage(server.url, "tall")
    try:
        page.open()
        browser_test.enter_main_menu(page)
        time.sleep(4)
        page.driver.execute_cdp_cmd("Performance.enable", {})
        def task_seconds():
            metrics = page.driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
            return next(m["value"] for m in metrics if m["name"] == "TaskDuration")
        start, t0 = task_seconds(), time.monotonic()
        time.sleep(10)
        return (task_seconds() - start) / (time.monotonic() - t0)
    finally:
        page.close()


def lighthouse(server):
    """(performance score, total blocking time ms, failed accessibility audits), or None where
    it cannot be had."""
    home = Path.home() / ".cache" / "ovelta" / f"lighthouse-{LIGHTHOUSE}"
    cli = home / "node_modules" / ".bin" / "lighthouse"
    if not cli.exists() and shutil.which("npm"):
        home.mkdir(parents=True, exist_ok=True)
        subprocess.run(["npm", "install", "--prefix", str(home), "--no-audit", "--no-fund", "-E",
                        f"lighthouse@{LIGHTHOUSE}"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if not cli.exists():
        return None
    report = home / "report.json"
    env = dict(os.environ, CHROME_PATH="/usr/bin/chromium")
    subprocess.run([str(cli), server.url, "--only-categories=performance,accessibility", "--output=json",
                    f"--output-path={report}", "--quiet",
                    "--chrome-flags=--headless=new --no-sandbox --use-gl=swiftshader --enable-unsafe-swiftshader"],
                   env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300)
    if not report.exists():
        return None
    data = json.loads(report.read_text())
    audits = data["audits"]
    failed = [audits[ref["id"]]["id"] for ref in data["categories"]["accessibility"]["auditRefs"]
              if ref.get("weight", 0) > 0 and audits[ref["id"]].get("score") is not None
              and audits[ref["id"]]["score"] < 1]
    return data["categories"]["performance"]["score"], audits["total-blocking-time"]["numericValue"], failed


def lighthouse_screens(server):
    """[{screen, failed, applied}] of Lighthouse's accessibility audits on the screens after the
    first (lighthouse_screens.mjs), or None where Lighthouse is not installed."""
    home = Path.home() / ".cache" / "ovelta" / f"lighthouse-{LIGHTHOUSE}"
    if not (home / "node_modules" / "lighthouse").exists() or not shutil.which("node"):
        return None
    run = subprocess.run(["node", str(Path(__file__).resolve().parent / "lighthouse_screens.mjs"), str(home), server.url],
                         env=dict(os.environ, CHROME_PATH="/usr/bin/chromium"), capture_output=True, text=True,
                         timeout=300)
    lines = run.stdout.strip().splitlines()
    if run.returncode != 0 or not lines:
        print(f"lighthouse_screens.mjs failed: {run.stderr.strip()[-400:]}", file=sys.stderr)
        return None
    return json.loads(lines[-1])


def publish_rows(site):
    """(publish seconds, main app's first visit bytes, the published site's, the bank's files) or None."""
    root = Path(__file__).resolve().parents[2]
    tool = root / "build" / "release" / "tools" / "ovelta-bank"
    if not tool.exists():
        return None
    times = []
    with tempfile.TemporaryDirectory() as folder:
        out = Path(folder) / "site"
        for _ in range(RUNS):
            start = time.monotonic()
            subprocess.run([str(tool), "publish", str(root / "examples" / "ornek-banka"), "--out", str(out),
                            "--name", "Örnek Banka", "--page", str(site)], check=True, stdout=subprocess.DEVNULL)
            times.append(time.monotonic() - start)
        sizes = []
        for served in (site, out):
            server = Server(served)
            link = SlowLink(server.port, kbit=10_000_000, delay_ms=0)
            page = PhonePage(link.url, "tall")
            try:
                page.open()
                page.wait_for(lambda: page.js("return !!navigator.serviceWorker.controller"), 60, "the worker")
                time.sleep(2)
                sizes.append(link.bytes_down)
            finally:
                page.close()
                link.stop()
                server.stop()
        bank = sum(p.stat().st_size for p in (out / "bank").rglob("*.gz"))
    return statistics.median(times), sizes[0], sizes[1], bank


def met(ok):
    return "yes" if ok else "**no**"


def main():
    site = Path(sys.argv[1] if len(sys.argv) > 1 else "build/web/site")
    server = Server(site)
    try:
        first, repeat = first_frames(server)
        frames, flushes = question_frames(server)
        slow = slow_first_visits(server)
        idle = idle_share(server)
        light = lighthouse(server)
        screens = lighthouse_screens(server)
    finally:
        server.stop()
    published = publish_rows(site)
    print(f"| web: navigation → first drawn frame, first visit (headless Chromium, phone, median of {RUNS}) "
          f"| (information) | {statistics.median(first):.0f} / {max(first):.0f} ms | — |")
    print(f"| web: navigation → first drawn frame, repeat visit from the offline copy (median of {RUNS}) "
          f"| ≤ {REPEAT_VISIT_MS} ms | {statistics.median(repeat):.0f} / {max(repeat):.0f} ms "
          f"| {met(statistics.median(repeat) <= REPEAT_VISIT_MS)} |")
    before = statistics.median(r[0] for r in slow)
    whole = statistics.median(r[1] for r in slow)
    slow_ms = statistics.median(r[2] for r in slow)
    print(f"| web: bytes the server sends before the first drawn frame (first visit) "
          f"| ≤ {BEFORE_FRAME_BYTES / 1e6:.1f} MB | {before / 1e6:.2f} MB | {met(before <= BEFORE_FRAME_BYTES)} |")
    print(f"| web: bytes of the whole first visit, the service worker's included "
          f"| ≤ {FIRST_VISIT_BYTES / 1e6:.1f} MB | {whole / 1e6:.2f} MB | {met(whole <= FIRST_VISIT_BYTES)} |")
    print(f"| web: first drawn frame through a 1.6 Mbit/s, 150 ms link, 4× slower CPU (median of {RUNS}) "
          f"| ≤ {SLOW_FIRST_FRAME_MS} ms | {slow_ms:.0f} / {max(r[2] for r in slow):.0f} ms "
          f"| {met(slow_ms <= SLOW_FIRST_FRAME_MS)} |")
    print(f"| web: main-thread time of a still main menu (10 s) "
          f"| ≤ {IDLE_CORE_SHARE:.0%} of a core | {idle:.2%} | {met(idle <= IDLE_CORE_SHARE)} |")
    if light:
        score, tbt, failed = light
        print(f"| web: Lighthouse {LIGHTHOUSE} accessibility audits failed | none | "
              f"{', '.join(failed) or 'none'} | {met(not failed)} |")
        print(f"| web: Lighthouse {LIGHTHOUSE} mobile performance score / total blocking time "
              f"| ≥ {LIGHTHOUSE_SCORE} / ≤ {LIGHTHOUSE_TBT_MS} ms | {score:.2f} / {tbt:.0f} ms "
              f"| {met(score >= LIGHTHOUSE_SCORE and tbt <= LIGHTHOUSE_TBT_MS)} |")
    else:
        print(f"| web: Lighthouse {LIGHTHOUSE} mobile performance | ≥ {LIGHTHOUSE_SCORE} | not run (npm could not "
              f"install it) | — |")
    if screens:
        failed = [f"{s['screen']}: {a}" for s in screens[1:] for a in s["failed"]]
        names = ", ".join(f"{s['screen']} ({len(s['applied'])} audits)" for s in screens[1:])
        print(f"| web: Lighthouse {LIGHTHOUSE} accessibility audits failed on the screens after the first ({names}) "
              f"| none | {'; '.join(failed) or 'none'} | {met(not failed)} |")
    if published:
        seconds, main_bytes, site_bytes, bank_bytes = published
        bound = main_bytes + bank_bytes + 20_000   # the worker's checks and headers of the bank's files
        print(f"| web: `ovelta-bank publish` of the 40-question example bank (median of {RUNS}) "
              f"| (information) | {seconds:.2f} s | — |")
        print(f"| web: the published site's first visit (the main app's {main_bytes / 1e6:.2f} MB + the bank's "
              f"{bank_bytes / 1e3:.0f} kB) | ≤ {bound / 1e6:.2f} MB | {site_bytes / 1e6:.2f} MB "
              f"| {met(site_bytes <= bound)} |")
    med, top = statistics.median(frames), p99(frames)
    verdict = "yes" if top <= FRAME_TARGET_MS else "**no**"
    print(f"| web: frame time on the question screen ({len(frames)} frames in 5 s) "
          f"| ≤ {FRAME_TARGET_MS} ms p99 | {med:.3g} / {top:.3g} ms | {verdict} |")
    print(f"| web: flush window, data folder change → stored in IndexedDB ({len(flushes)} flushes) "
          f"| (information) | {statistics.median(flushes):.3g} / {p99(flushes):.3g} ms | — |")


if __name__ == "__main__":
    main()
