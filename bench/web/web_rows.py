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
    of the way from the entry screen through a practice test's end panel.

    web_rows.py SITE_DIR      (build/web/site; /usr/bin/python3 with Debian's selenium)
"""
import statistics
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "web"))
from phone_page import PhonePage, Server  # noqa: E402
import browser_test  # noqa: E402

RUNS = 5
FRAME_TARGET_MS = 16.7   # one animation frame at 60 Hz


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


def main():
    site = Path(sys.argv[1] if len(sys.argv) > 1 else "build/web/site")
    server = Server(site)
    try:
        first, repeat = first_frames(server)
        frames, flushes = question_frames(server)
    finally:
        server.stop()
    print(f"| web: navigation → first drawn frame, first visit (headless Chromium, phone, median of {RUNS}) "
          f"| (information) | {statistics.median(first):.0f} / {max(first):.0f} ms | — |")
    print(f"| web: navigation → first drawn frame, repeat visit from the offline copy (median of {RUNS}) "
          f"| (information) | {statistics.median(repeat):.0f} / {max(repeat):.0f} ms | — |")
    med, top = statistics.median(frames), p99(frames)
    verdict = "yes" if top <= FRAME_TARGET_MS else "**no**"
    print(f"| web: frame time on the question screen ({len(frames)} frames in 5 s) "
          f"| ≤ {FRAME_TARGET_MS} ms p99 | {med:.3g} / {top:.3g} ms | {verdict} |")
    print(f"| web: flush window, data folder change → stored in IndexedDB ({len(flushes)} flushes) "
          f"| (information) | {statistics.median(flushes):.3g} / {p99(flushes):.3g} ms | — |")


if __name__ == "__main__":
    main()
