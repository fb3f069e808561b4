"""The served page in headless Chromium with a phone's screen (size, pixel
ratio, touch), for the browser tests and the benchmark. Taps are touches sent
through the DevTools protocol at an object's place on the canvas, found by the
headless driver's target names (the app's Module._ov_web_* answers)."""
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

ROOT = Path(__file__).resolve().parents[2]

# Phone shapes (CSS width, height, device pixel ratio).
PHONES = {
    "tall": (412, 915, 2.625),   # 1081 x 2401 device pixels
    "short": (360, 640, 3.0),    # 1080 x 1920
}


class PageError(AssertionError):
    pass


class Server:
    """web/serve.py on a free port of 127.0.0.1 for the site folder."""

    def __init__(self, site):
        with socket.socket() as s:
            s.bind(("127.0.0.1", 0))
            self.port = s.getsockname()[1]
        self.proc = subprocess.Popen(
            [sys.executable, str(ROOT / "web" / "serve.py"), str(site), "--port", str(self.port)],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        line = self.proc.stdout.readline()
        if "serving" not in line:
            self.proc.kill()
            raise PageError(f"serve.py did not start: {line}")
        self.url = f"http://127.0.0.1:{self.port}/"

    def stop(self):
        self.proc.terminate()
        self.proc.wait(10)
        self.proc.stdout.close()


class PhonePage:
    def __init__(self, url, phone="tall", font_px=None):
        """font_px: the browser's default font size (its text size setting; 16 unset)."""
        width, height, ratio = PHONES[phone]
        self.url = url
        self.profile = tempfile.mkdtemp(prefix="ovelta-chromium-")
        options = webdriver.ChromeOptions()
        for arg in ("--headless=new", "--no-sandbox", "--use-gl=swiftshader", "--enable-unsafe-swiftshader",
                    "--disable-dev-shm-usage", f"--user-data-dir={self.profile}"):
            options.add_argument(arg)
        options.add_experimental_option("mobileEmulation", {
            "deviceMetrics": {"width": width, "height": height, "pixelRatio": ratio, "touch": True},
            "userAgent": "Mozilla/5.0 (Linux; Android 14; Phone) AppleWebKit/537.36 "
                         "(KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36"})
        if font_px:
            options.add_experimental_option("prefs", {"webkit": {"webprefs": {"default_font_size": font_px}}})
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service(shutil.which("chromedriver") or "/usr/bin/chromedriver"),
                                       options=options)
        self.driver.set_script_timeout(30)
        self.log = []

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    # ---- page ----------------------------------------------------------------
    def open(self, timeout=60):
        """Loads the page and waits for the app's first frame; returns the
        navigation-to-first-frame time in milliseconds."""
        self.driver.get(self.url)
        return self.wait_started(timeout)

    def reload(self, timeout=60):
        self.driver.refresh()
        return self.wait_started(timeout)

    def wait_started(self, timeout):
        self.wait_for(lambda: self.js("return !!(window.Module && Module.ovelta.stats && "
                                      "Module.ovelta.stats.firstFrameMs)"), timeout, "the app's first frame")
        return self.js("return Module.ovelta.stats.firstFrameMs")

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def call(self, name, *args):
        """One of the app's Module._ov_web_* answers, as text."""
        return self.js("return Module.ccall(arguments[0], 'string', arguments[1], arguments[2])",
                       name, ["string"] * len(args), list(args))

    def console(self):
        """Console lines since the page opened: (level, message)."""
        self.log += [(e["level"], e["message"]) for e in self.driver.get_log("browser")]
        return list(self.log)

    def errors(self):
        return [m for level, m in self.console() if level == "SEVERE"]

    def offline(self, off):
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": off, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})

    def downloads_to(self, folder):
        """Downloads of the page land in `folder`."""
        self.driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": str(folder)})

    def screenshot(self, path):
        Path(path).parent.mkdir(parents=True, exist_ok=True)
        self.driver.save_screenshot(str(path))

    # ---- app -----------------------------------------------------------------
    def scene(self):
        return self.call("ov_web_scene")

    def shown(self, target):
        answer = self.call("ov_web_shown", target)
        return answer == "1"

    def text(self, target):
        answer = self.call("ov_web_text", target)
        if answer.startswith("error: "):
            raise PageError(answer)
        return answer

    def rect(self, target):
        answer = self.call("ov_web_locate", target)
        if answer.startswith("error: "):
            raise PageError(answer)
        return [float(v) for v in answer.split()]

    def touch_at(self, x, y):
        """One finger down and up at CSS pixel (x, y) of the canvas."""
        left, top = self.js("var r = document.getElementById('canvas').getBoundingClientRect();"
                            "return [r.left, r.top];")
        point = {"x": left + x, "y": top + y}
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [point]})
        time.sleep(0.05)
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        time.sleep(0.1)

    def tap(self, target, timeout=10):
        self.wait_for(lambda: self.shown(target), timeout, f"{target} shown")
        x, y, w, h = self.rect(target)
        self.touch_at(x + w / 2, y + h / 2)

    def tap_rect_answer(self, name, timeout=10):
        """Taps the middle of a "x y w h" answer of Module._ov_web_<name>."""
        answer = self.wait_for(lambda: self.call(name), timeout, name)
        x, y, w, h = (float(v) for v in answer.split())
        self.touch_at(x + w / 2, y + h / 2)

    def close_ad(self, timeout=10):
        self.tap_rect_answer("ov_web_ad_close", timeout)
        self.wait_for(lambda: not self.call("ov_web_ad_close"), timeout, "the ad closed")

    def wait_for(self, condition, timeout, what):
        end = time.time() + timeout
        while True:
            try:
                value = condition()
            except PageError:
                value = None
            if value:
                return value
            if time.time() > end:
                raise PageError(f"timed out after {timeout} s waiting for {what}; "
                                f"screen {self.safe_scene()}; errors: {self.errors()[:3]}")
            time.sleep(0.1)

    def safe_scene(self):
        try:
            return self.scene()
        except Exception as e:  # the page may be gone
            return f"? ({e.__class__.__name__})"
