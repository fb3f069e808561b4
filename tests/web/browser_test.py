#!/usr/bin/env python3
"""Browser tests of the web build: the served page in headless Chromium on a
phone's screen (412 x 915 CSS pixels at 2.625, touch), driven by taps.

One student's visit, in order (each step needs the one before): the page
loads with no console error; the entry screen leads to the main menu; a topic
practice test is answered by taps to its end panel; after a reload the
statistics table shows that record; with the network off, a reload still
starts the app; the menu's quit button leaves a page that starts it again; a
second tab says the app is open elsewhere and starts nothing. Then the menu, a question and the end panel once more on a
second phone shape. "Kendi Sorularım": a GIFT file, a CSV and a zip of a bank
folder opened through the page's file chooser. Then what the page costs and how it holds on a phone: the
first visit downloads each file once, a still menu runs almost no frames,
turning the phone keeps the picture and the taps where they are drawn, and
the back button in a test asks the app's leave question. Screenshots go to
--shots.

    browser_test.py --site build/web/site [--shots build/web/screenshots]
"""
import argparse
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, str(Path(__file__).resolve().parent))
from phone_page import PageError, PhonePage, Server  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "bench" / "web"))
from slow_link import SlowLink  # noqa: E402

SITE = None
SHOTS = None
BANK_TOOL = None
ROOT = Path(__file__).resolve().parents[2]

MENU_BUTTONS = "/Canvas/MenuPanel/Stack/Block/"
UNIT_INDEX, TOPIC_INDEX = 2, 0   # unit 3, its first topic


def enter_main_menu(page):
    """From the entry screen to the main menu by a tap; the tutorial of the
    first visit is closed."""
    page.wait_for(lambda: page.scene() == "GirisScene", 20, "the entry screen")
    page.touch_at(page.js("return innerWidth") / 2, page.js("return innerHeight") / 2)
    page.wait_for(lambda: page.scene().startswith("HazirlikScene"), 10, "the main menu")
    time.sleep(0.5)
    if page.shown("TutorialScript.tutorialPanel"):
        page.tap("TutorialScript.tutorialPanel/Card/Anladim")
        page.wait_for(lambda: not page.shown("TutorialScript.tutorialPanel"), 5, "the tutorial closed")


def close_rate_prompt_if_any(page):
    """The rate prompt comes after some visits to the menu and covers it."""
    if page.shown("/Canvas/RateUsPanel"):
        page.tap("/Canvas/RateUsPanel/Card/SonraButton")
        page.wait_for(lambda: not page.shown("/Canvas/RateUsPanel"), 5, "the rate prompt closed")


def close_interstitial_if_any(page, timeout):
    try:
        page.close_ad(timeout)
    except PageError:
        pass   # no fill: the test screen opens without an ad


def answer(page, option):
    """Taps an option and waits out the pause after the judgement."""
    page.tap(f"LoadQuestion.cevap{'ABCDE'[option - 1] * 2}")
    page.wait_for(lambda: page.shown("LoadQuestion.loadPanel"), 5, "the pause after an answer")
    page.wait_for(lambda: not page.shown("LoadQuestion.loadPanel"), 5, "the end of the pause")


class OneBrowserVisit(unittest.TestCase):
    """Steps that share one browser on the tall phone and the served site; they
    run in their numbered order."""

    @classmethod
    def setUpClass(cls):
        cls.server = Server(SITE)
        cls.page = PhonePage(cls.server.url, "tall")

    @classmethod
    def tearDownClass(cls):
        cls.page.close()
        cls.server.stop()


class StudentVisit(OneBrowserVisit):
    """One student's visit, step by step."""

    def test_1_page_loads_without_console_errors(self):
        first_frame = self.page.open()
        self.assertGreater(first_frame, 0)
        time.sleep(1.0)
        self.assertEqual(self.page.errors(), [])
        # The canvas fills the phone's screen at its pixel ratio.
        width, height, css_width, css_height = self.page.js(
            "var c = document.getElementById('canvas'); return [c.width, c.height, c.clientWidth, c.clientHeight];")
        self.assertEqual((css_width, css_height), (412, 915))
        self.assertAlmostEqual(width, 412 * 2.625, delta=1)
        self.assertAlmostEqual(height, 915 * 2.625, delta=1)

    def test_2_entry_screen_leads_to_main_menu(self):
        enter_main_menu(self.page)
        self.assertEqual(self.page.scene(), "HazirlikScene4")   # the variant of a 9:20 phone
        self.page.screenshot(SHOTS / "tall-menu.png")
        self.assertEqual(self.page.errors(), [])

    def test_3_topic_practice_answered_to_its_end_panel(self):
        page = self.page
        page.tap(MENU_BUTTONS + "UnitelerButton")
        page.tap(f"LoadUniteler.uniteButtons[{UNIT_INDEX}]")
        page.tap(f"LoadUniteler.konuButtons[{TOPIC_INDEX}]")
        close_interstitial_if_any(page, 8)
        page.wait_for(lambda: page.scene().startswith("TestScene"), 10, "the test screen")
        page.wait_for(lambda: page.text("LoadQuestion.soruNo").startswith("1/"), 10, "the first question")
        total = int(page.text("LoadQuestion.soruNo").split("/")[1])
        page.screenshot(SHOTS / "tall-question.png")
        correct = wrong = 0
        for number in range(1, total + 1):
            page.wait_for(lambda: page.text("LoadQuestion.soruNo") == f"{number}/{total}", 10,
                          f"question {number}")
            right = int(page.text("LoadQuestion.dogrucevap"))
            if number == 1:   # one wrong answer: the panel after it leads on
                answer(page, right % 4 + 1)
                wrong += 1
                page.tap("LoadQuestion.devamButton", timeout=5)
            else:
                answer(page, right)
                correct += 1
        self.assertEqual(page.text("LoadQuestion.dSayisi"), f"D: {correct}")
        page.tap("/Canvas/BottomBar/FinishButton")
        page.wait_for(lambda: page.shown("LoadQuestion.testBittiPanel"), 10, "the end panel")
        time.sleep(0.5)
        page.screenshot(SHOTS / "tall-end.png")
        self.assertEqual(page.text("LoadQuestion.ySayisi"), f"Y: {wrong}")
        self.assertEqual(page.errors(), [])
        # Every change was stored in IndexedDB.
        page.wait_for(lambda: page.js("var s = Module.ovelta.stats; return s.flushes > 0 && "
                                      "!Module.ovelta.flushing();"), 10, "the data folder stored")
        self.__class__.record = (correct, wrong)

    def test_4_statistics_table_shows_the_record_after_a_reload(self):
        page = self.page
        page.reload()
        page.wait_for(lambda: page.scene() == "GirisScene", 20, "the entry screen")
        enter_main_menu(page)
        page.tap(MENU_BUTTONS + "IstatistikButton")
        page.wait_for(lambda: page.shown("LoadGiris.statPanel"), 10, "the statistics panel")
        correct, wrong = self.record
        # The table shows counts in two digits at least.
        self.assertEqual(page.text("LoadGiris.veriTable/Row/CorrectText"), f"{correct:02d}")
        self.assertEqual(page.text("LoadGiris.veriTable/Row/WrongText"), f"{wrong:02d}")
        self.assertEqual(page.errors(), [])

    def test_5_offline_reload_still_starts(self):
        page = self.page
        page.wait_for(lambda: page.js("return !!navigator.serviceWorker.controller"), 20,
                      "the service worker in control")
        page.offline(True)
        try:
            page.reload()
            page.wait_for(lambda: page.scene() == "GirisScene", 20, "the entry screen offline")
            self.assertTrue(page.js("return navigator.onLine === false"))
            self.assertEqual([e for e in page.errors() if "ERR_INTERNET_DISCONNECTED" not in e], [])
        finally:
            page.offline(False)

    def test_6_quit_leaves_a_page_that_starts_the_app_again(self):
        page = self.page
        enter_main_menu(page)
        page.tap(MENU_BUTTONS + "CikisButton")
        page.wait_for(lambda: page.js("return !document.getElementById('loading').hidden"), 5, "the closed page")
        self.assertEqual(page.js("return document.getElementById('status').textContent"), "Uygulama kapatıldı.")
        page.js("document.getElementById('again').click()")
        page.wait_started(30)
        page.wait_for(lambda: page.scene() == "GirisScene", 20, "the entry screen again")
        self.assertEqual(page.errors(), [])


    def test_7_a_second_tab_says_where_the_app_is_open_and_starts_nothing(self):
        page = self.page
        first = page.driver.current_window_handle
        page.driver.switch_to.new_window("tab")
        try:
            page.driver.get(page.url)
            page.wait_for(lambda: "başka bir sekmede" in page.js("return document.getElementById('status').textContent"),
                          10, "the second tab's notice")
            self.assertFalse(page.js("return document.getElementById('again').hidden"))
            self.assertFalse(page.js("return !!window.Module.calledRun"))
        finally:
            page.driver.close()
            page.driver.switch_to.window(first)
        self.assertEqual(page.scene(), "GirisScene")

    def test_8_mistakes_drill_then_the_statistics_screen_with_its_chart_and_past_tests(self):
        """The wrong answer of the topic test comes back in the drill; answered
        right, the drill is the second test: the statistics screen's chart draws
        its line through both, and the past tests list both, newest first."""
        page = self.page
        enter_main_menu(page)
        close_rate_prompt_if_any(page)
        self.assertEqual(page.text(MENU_BUTTONS + "YanlislarimButton"), "Yanlışlarım (1)")
        page.tap(MENU_BUTTONS + "YanlislarimButton")
        page.wait_for(lambda: page.scene().startswith("TestScene"), 10, "the drill's test screen")
        page.wait_for(lambda: page.text("LoadQuestion.soruNo") == "1/1", 10, "the drill's question")
        answer(page, int(page.text("LoadQuestion.dogrucevap")))
        page.tap("/Canvas/BottomBar/FinishButton")
        page.wait_for(lambda: page.shown("LoadQuestion.testBittiPanel"), 10, "the drill's end panel")
        page.wait_for(lambda: page.js("return !Module.ovelta.flushing();"), 10, "the data folder stored")
        page.reload()
        enter_main_menu(page)
        close_rate_prompt_if_any(page)
        page.tap(MENU_BUTTONS + "IstatistikButton")
        page.wait_for(lambda: page.shown("LoadGiris.statPanel"), 10, "the statistics panel")
        page.tap("LoadGiris.statPanel/Detay")
        page.wait_for(lambda: page.scene() == "IstatistikScene", 10, "the statistics screen")
        self.assertEqual(page.text("ProgressChart.caption"), "Son 2 test ve sınav")
        correct, wrong = self.record
        rate = round(correct * 100 / (correct + wrong))
        self.assertEqual(page.text("ProgressChart.summary"),
                         f"Eskiden yeniye: Test %{rate} · Test %100. Ortalama %{(rate + 100 + 1) // 2}.")
        rows = "PastTestsList.list/"
        self.assertEqual(page.text(rows + "PastTest1/Title"), "Yanlışlarım")
        self.assertEqual(page.text(rows + "PastTest1/Score"), "%100")
        self.assertEqual(page.text(rows + "PastTest2/Title"), f"Test · Ünite {UNIT_INDEX + 1} · Konu {TOPIC_INDEX + 1}")
        time.sleep(0.5)
        page.screenshot(SHOTS / "tall-statistics.png")
        self.assertEqual(page.errors(), [])


class SecondPhoneShape(unittest.TestCase):
    """The menu, a question and the end panel on a 360 x 640 phone (16:9); the
    result shared from the end panel where the browser has no Web Share for
    files (desktop Chromium): the app's sheet offers the picture as a download."""

    def test_menu_question_end_panel_and_share(self):
        server = Server(SITE)
        page = PhonePage(server.url, "short")
        try:
            page.open()
            enter_main_menu(page)
            self.assertEqual(page.scene(), "HazirlikScene1")
            page.screenshot(SHOTS / "short-menu.png")
            page.tap(MENU_BUTTONS + "UnitelerButton")
            page.tap(f"LoadUniteler.uniteButtons[{UNIT_INDEX}]")
            page.tap(f"LoadUniteler.konuButtons[{TOPIC_INDEX}]")
            close_interstitial_if_any(page, 8)
            page.wait_for(lambda: page.text("LoadQuestion.soruNo").startswith("1/"), 10, "the first question")
            time.sleep(0.3)
            page.screenshot(SHOTS / "short-question.png")
            # A report with no mail program to take it: the app's own sheet
            # ("Hata Bildirimi", the text to copy) comes up instead of nothing.
            page.tap("/Canvas/QuestionCard/ReportButton")
            page.wait_for(lambda: page.call("ov_web_share_save"), 10, "the report sheet")
            time.sleep(0.3)
            page.screenshot(SHOTS / "short-report.png")
            self.assertTrue(any("nothing took mailto:" in m for _, m in page.console()), page.console())
            ActionChains(page.driver).send_keys(Keys.ESCAPE).perform()
            page.wait_for(lambda: not page.call("ov_web_share_save"), 10, "the report sheet closed")
            answer(page, int(page.text("LoadQuestion.dogrucevap")))
            page.tap("/Canvas/BottomBar/FinishButton")
            page.wait_for(lambda: page.shown("LoadQuestion.testBittiPanel"), 10, "the end panel")
            time.sleep(0.5)
            page.screenshot(SHOTS / "short-end.png")
            with tempfile.TemporaryDirectory() as downloads:
                page.downloads_to(downloads)
                page.tap("LoadQuestion.testBittiPanel/Card/ShareButton")
                page.wait_for(lambda: page.call("ov_web_share_save"), 10, "the share sheet")
                time.sleep(0.3)
                page.screenshot(SHOTS / "short-share.png")
                page.tap_rect_answer("ov_web_share_save")
                picture = page.wait_for(lambda: sorted(Path(downloads).glob("*.png")), 10, "the picture downloaded")
                self.assertEqual(picture[0].read_bytes()[:8], b"\x89PNG\r\n\x1a\n")
            self.assertEqual(page.errors(), [])
        finally:
            page.close()
            server.stop()


def open_first_question(page):
    enter_main_menu(page)
    page.tap(MENU_BUTTONS + "UnitelerButton")
    page.tap(f"LoadUniteler.uniteButtons[{UNIT_INDEX}]")
    page.tap(f"LoadUniteler.konuButtons[{TOPIC_INDEX}]")
    close_interstitial_if_any(page, 8)
    page.wait_for(lambda: page.text("LoadQuestion.soruNo").startswith("1/"), 10, "the first question")


def canvas_box(page):
    """The canvas's backing size and CSS box: [width, height, cssWidth, cssHeight]."""
    return page.js("var c = document.getElementById('canvas');"
                   "var r = c.getBoundingClientRect(); return [c.width, c.height, r.width, r.height];")


class PageOnAPhone(unittest.TestCase):
    """What a visit costs and how the page holds as a phone is used: each
    test on a fresh browser profile."""

    def setUp(self):
        self.server = Server(SITE)
        # A link without limits: it only counts what the server sends.
        self.link = SlowLink(self.server.port, kbit=10_000_000, delay_ms=0)
        self.page = PhonePage(self.link.url, "tall")

    def tearDown(self):
        self.page.close()
        self.link.stop()
        self.server.stop()

    def test_first_visit_downloads_each_file_once(self):
        page = self.page
        page.open()
        page.wait_for(lambda: page.js("return !!navigator.serviceWorker.controller"), 30, "the service worker")
        time.sleep(1.0)
        files = sum(p.stat().st_size for p in SITE.glob("*.gz"))
        # Headers and the worker's checks of the small files are a few kB.
        self.assertLess(self.link.bytes_down, files + 60_000,
                        f"{self.link.bytes_down} bytes sent for {files} bytes of files")
        self.assertEqual(page.errors(), [])

    def test_a_still_menu_runs_almost_no_frames(self):
        page = self.page
        page.open()
        enter_main_menu(page)
        time.sleep(4)   # the banner has come and the menu is still
        page.js("Module.ovelta.stats.frameMs.length = 0")
        time.sleep(3)
        frames = page.js("return Module.ovelta.stats.frameMs.length")
        # A wake every 0.25 s at the most: 12 in 3 s (180 at every animation frame).
        self.assertLessEqual(frames, 16)

    def test_turning_the_phone_keeps_the_picture_and_the_taps(self):
        page = self.page
        page.open()
        open_first_question(page)
        ratio = 2.625
        for width, height, angle in ((915, 412, 90), (412, 915, 0)):
            page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": True,
                "screenOrientation": {"type": "landscapePrimary" if angle else "portraitPrimary", "angle": angle}})
            css_width = min(width, height * 3 // 4)   # the portrait app, pillarboxed
            page.wait_for(lambda: abs(canvas_box(page)[2] - css_width) <= 1, 5, "the canvas following the turn")
            backing_w, backing_h, box_w, box_h = canvas_box(page)
            self.assertAlmostEqual(box_h, height, delta=1)
            self.assertAlmostEqual(backing_w, box_w * ratio, delta=2)
            self.assertAlmostEqual(backing_h, box_h * ratio, delta=2)
            page.screenshot(SHOTS / f"turned-{width}x{height}.png")
            # A tap where the option is drawn answers the question.
            number = page.text("LoadQuestion.soruNo")
            answer(page, int(page.text("LoadQuestion.dogrucevap")))
            page.wait_for(lambda: page.text("LoadQuestion.soruNo") != number, 5, "the next question")
        self.assertEqual(page.text("LoadQuestion.dSayisi"), "D: 2")
        self.assertEqual(page.errors(), [])

    def test_the_back_button_in_a_test_asks_first(self):
        page = self.page
        page.open()
        open_first_question(page)
        answer(page, int(page.text("LoadQuestion.dogrucevap")))
        page.js("history.back()")
        page.wait_for(lambda: page.shown("/Canvas/LeaveDialog"), 5, "the leave question")
        self.assertTrue(page.scene().startswith("TestScene"))
        page.tap("/Canvas/LeaveDialog/Card/Stay")
        page.wait_for(lambda: not page.shown("/Canvas/LeaveDialog"), 5, "the leave question closed")
        self.assertEqual(page.text("LoadQuestion.dSayisi"), "D: 1")
        # The entry of the app's own is back: the next back asks again.
        page.js("history.back()")
        page.wait_for(lambda: page.shown("/Canvas/LeaveDialog"), 5, "the leave question again")
        self.assertEqual(page.errors(), [])


def take_topic_test(page, unit, topic, shot=None):
    """From the main menu: the topic's practice test answered right to its end panel
    (with `shot`, a screenshot of its first question there)."""
    page.tap(MENU_BUTTONS + "UnitelerButton")
    page.tap(f"LoadUniteler.uniteButtons[{unit}]")
    page.tap(f"LoadUniteler.konuButtons[{topic}]")
    close_interstitial_if_any(page, 8)
    page.wait_for(lambda: page.text("LoadQuestion.soruNo").startswith("1/"), 10, "the first question")
    total = int(page.text("LoadQuestion.soruNo").split("/")[1])
    if shot:
        page.screenshot(shot)
    for number in range(1, total + 1):
        page.wait_for(lambda: page.text("LoadQuestion.soruNo") == f"{number}/{total}", 10, f"question {number}")
        answer(page, int(page.text("LoadQuestion.dogrucevap")))
    page.tap("/Canvas/BottomBar/FinishButton")
    page.wait_for(lambda: page.shown("LoadQuestion.testBittiPanel"), 10, "the end panel")
    page.wait_for(lambda: page.js("return !Module.ovelta.flushing()"), 10, "the data folder stored")
    return total


def statistics_rows(page):
    """The main menu's statistics table: (correct, wrong) of its last row, or None when empty."""
    close_rate_prompt_if_any(page)
    page.tap(MENU_BUTTONS + "IstatistikButton")
    page.wait_for(lambda: page.shown("LoadGiris.statPanel"), 10, "the statistics panel")
    if not page.shown("LoadGiris.veriTable/Row"):
        return None
    return (page.text("LoadGiris.veriTable/Row/CorrectText"), page.text("LoadGiris.veriTable/Row/WrongText"))


class PublishedBanks(unittest.TestCase):
    """A teacher publishes the guide's example bank twice (two names) beside
    the main app on one site: each installs and runs offline with its own
    results, and the main app's are untouched."""

    @classmethod
    def setUpClass(cls):
        cls.root = Path(tempfile.mkdtemp(prefix="ovelta-published-"))
        shutil.copytree(SITE, cls.root / "site")
        bank = ROOT / "examples" / "ornek-banka"
        for folder, name, colour in (("ornek", "Örnek Banka", "#0F766E"), ("ikinci", "İkinci Banka", "#7C3AED")):
            run = subprocess.run([str(BANK_TOOL), "publish", str(bank), "--out", str(cls.root / "site" / folder),
                                  "--name", name, "--color", colour, "--page", str(SITE)],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                raise AssertionError(f"publish {name} failed: {run.stdout}{run.stderr}")
        cls.server = Server(cls.root / "site")
        cls.page = PhonePage(cls.server.url + "ornek/", "tall")

    @classmethod
    def tearDownClass(cls):
        cls.page.close()
        cls.server.stop()
        shutil.rmtree(cls.root, ignore_errors=True)

    def test_1_a_published_bank_takes_a_test_and_keeps_it_offline(self):
        page = self.page
        page.open()
        self.assertEqual(page.js("return document.title"), "Örnek Banka")
        manifest = page.js("return fetch('manifest.webmanifest').then(r => r.json())")
        self.assertEqual((manifest["name"], manifest["theme_color"]), ("Örnek Banka", "#0F766E"))
        enter_main_menu(page)
        self.assertEqual(page.text("BankBrand.subject"), "Örnek Banka")
        page.screenshot(SHOTS / "published-menu.png")
        total = take_topic_test(page, 0, 0)
        page.wait_for(lambda: page.js("return !!navigator.serviceWorker.controller"), 20, "the service worker")
        page.offline(True)
        try:
            page.reload()
            enter_main_menu(page)
            self.assertEqual(statistics_rows(page), (f"{total:02d}", "00"))
        finally:
            page.offline(False)
        self.assertEqual([e for e in page.errors() if "ERR_INTERNET_DISCONNECTED" not in e], [])

    def test_2_a_second_bank_and_the_main_app_keep_their_own_results(self):
        page = self.page
        for path, title, brand in (("ikinci/", "İkinci Banka", "İkinci Banka"),
                                   ("", "Ovelta — Temel Matematik", "Temel Matematik")):
            page.driver.get(self.server.url + path)
            page.wait_started(60)
            self.assertEqual(page.js("return document.title"), title)
            enter_main_menu(page)
            self.assertEqual(page.text("BankBrand.subject"), brand)
            self.assertIsNone(statistics_rows(page), f"{title} shows another app's results")
        self.assertEqual(page.errors(), [])


FIXTURES = ROOT / "tests" / "bank" / "import" / "fixtures"


def open_own_file(page, path):
    """From the main menu: "Kendi Sorularım", "Dosya Seç", the file given to the
    page's chooser as a student picks it; waits for the import's summary."""
    close_rate_prompt_if_any(page)
    page.tap(MENU_BUTTONS + "KendiSorularimButton")
    page.wait_for(lambda: page.scene() == "KendiSorularimScene", 10, "the Kendi Sorularım screen")
    before = page.text("KendiSorularim.ozetText")
    page.tap("/Canvas/Buttons/Sec")
    page.wait_for(lambda: page.js("return !!document.getElementById('ov-dosya')"), 5, "the page's file chooser")
    page.driver.find_element(By.ID, "ov-dosya").send_keys(str(path))
    page.wait_for(lambda: page.text("KendiSorularim.ozetText") != before, 20, "the import's summary")
    return page.text("KendiSorularim.ozetText"), page.text("KendiSorularim.satirlarText")


def first_unit_name(page):
    page.tap(MENU_BUTTONS + "UnitelerButton")
    name = page.text("LoadUniteler.uniteButtons[0]/Label")
    page.tap("/Canvas/UnitePanel/Bar/BackButton")
    return name


class OwnQuestionsInThePage(OneBrowserVisit):
    """"Kendi Sorularım" in the page: a GIFT file and a CSV chosen on the phone
    are imported in the page, the app runs on them (a topic test taken to its
    end, a reload offline comes back into them), and the shipped bank, gone
    back to from the same screen, keeps its own results."""

    def test_1_a_gift_file_is_imported_taken_and_kept_offline(self):
        page = self.page
        page.open()
        enter_main_menu(page)
        shipped_unit = first_unit_name(page)
        summary, lines = open_own_file(page, FIXTURES / "ornek.gift")
        self.assertRegex(summary, r"^ornek\.gift \(gift\): \d+ soru Kendi Sorularım içine 3 ünite")
        self.assertIn("ornek.gift:45: uyarı: atlandı", lines)
        page.screenshot(SHOTS / "own-import-summary.png")
        page.tap("/Canvas/Buttons/Basla")
        page.wait_for(lambda: page.scene().startswith("HazirlikScene"), 10, "the main menu")
        page.screenshot(SHOTS / "own-menu.png")
        self.assertEqual(first_unit_name(page), "Sayılar")
        self.assertNotEqual(shipped_unit, "Sayılar")
        total = take_topic_test(page, 0, 0, SHOTS / "own-question.png")
        page.wait_for(lambda: page.js("return !!navigator.serviceWorker.controller"), 20, "the service worker")
        page.offline(True)
        try:
            page.reload()
            enter_main_menu(page)
            self.assertEqual(first_unit_name(page), "Sayılar")
            self.assertEqual(statistics_rows(page), (f"{total:02d}", "00"))
            page.tap("/Canvas/StatPanel/Bar/BackButton")
        finally:
            page.offline(False)
        self.assertEqual([e for e in page.errors() if "ERR_INTERNET_DISCONNECTED" not in e], [])

    def test_2_a_csv_replaces_it_and_the_shipped_bank_keeps_its_own_results(self):
        page = self.page
        summary, _ = open_own_file(page, FIXTURES / "ornek.csv")
        self.assertRegex(summary, r"^ornek\.csv \(csv\): \d+ soru Kendi Sorularım içine 3 ünite")
        self.assertEqual(page.text("KendiSorularim.durumText"), "Şu an açık: ornek.csv")
        page.tap("/Canvas/Buttons/Basla")
        page.wait_for(lambda: page.scene().startswith("HazirlikScene"), 10, "the main menu")
        self.assertIsNone(statistics_rows(page), "a new file starts with no results")
        page.tap("/Canvas/StatPanel/Bar/BackButton")
        page.tap(MENU_BUTTONS + "KendiSorularimButton")
        page.wait_for(lambda: page.scene() == "KendiSorularimScene", 10, "the Kendi Sorularım screen")
        page.tap("/Canvas/Buttons/Don")
        page.wait_for(lambda: page.scene().startswith("HazirlikScene"), 10, "the main menu")
        self.assertNotEqual(first_unit_name(page), "Sayılar")
        self.assertIsNone(statistics_rows(page), "the shipped bank shows the opened bank's results")
        page.reload()
        enter_main_menu(page)
        self.assertNotEqual(first_unit_name(page), "Sayılar")
        self.assertEqual(page.errors(), [])


    def test_3_a_zip_of_a_bank_folder_is_opened_as_its_bank(self):
        page = self.page
        folder = Path(tempfile.mkdtemp(prefix="ovelta-zip-"))
        try:
            archive = Path(shutil.make_archive(str(folder / "ornek-banka"), "zip", ROOT / "examples", "ornek-banka"))
            summary, _ = open_own_file(page, archive)
        finally:
            shutil.rmtree(folder, ignore_errors=True)
        self.assertIn("ornek-banka.zip (zip): 14 dosya", summary)
        page.tap("/Canvas/Buttons/Basla")
        page.wait_for(lambda: page.scene().startswith("HazirlikScene"), 10, "the main menu")
        self.assertEqual(first_unit_name(page), "Sayılar")
        self.assertEqual(page.errors(), [])


def ax_nodes(page):
    """The page's accessibility tree as DevTools gives it, ignored nodes left out."""
    page.driver.execute_cdp_cmd("Accessibility.enable", {})
    return [n for n in page.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"] if not n.get("ignored")]


def ax_role(node):
    return node.get("role", {}).get("value", "")


def ax_name(node):
    return node.get("name", {}).get("value", "")


def ax_property(node, name):
    return next((p["value"].get("value") for p in node.get("properties", []) if p["name"] == name), None)


def ax_find(page, role, prefix):
    return next((n for n in ax_nodes(page) if ax_role(n) == role and ax_name(n).startswith(prefix)), None)


def ax_press(page, prefix, timeout=10):
    """Activates the first button of the accessibility tree whose name starts
    with `prefix`, as assistive technology does (focused, then clicked)."""
    node = page.wait_for(lambda: ax_find(page, "button", prefix), timeout,
                         f"a button '{prefix}…' in the accessibility tree")
    remote = page.driver.execute_cdp_cmd("DOM.resolveNode", {"backendNodeId": node["backendDOMNodeId"]})
    page.driver.execute_cdp_cmd("Runtime.callFunctionOn", {"objectId": remote["object"]["objectId"],
                                                           "functionDeclaration": "function () { this.focus(); this.click(); }"})
    time.sleep(0.2)


def ax_has(page, role, prefix):
    return ax_find(page, role, prefix) is not None


def ax_dialog(page):
    """The name of the dialog the tree shows, or None."""
    node = ax_find(page, "dialog", "")
    return ax_name(node) if node else None


def ax_focused(page):
    """(role, name) of the control holding the focus, the document left out."""
    node = next((n for n in ax_nodes(page) if ax_property(n, "focused") and ax_role(n) != "RootWebArea"), None)
    return (ax_role(node), ax_name(node)) if node else None


def ax_texts(page, keep):
    """The texts (of their static text children) of the tree's nodes for which
    keep(node, parent) holds."""
    nodes = ax_nodes(page)
    by_id = {n["nodeId"]: n for n in nodes}
    return ["".join(ax_name(by_id[c]) for c in n.get("childIds", []) if c in by_id)
            for n in nodes if keep(n, by_id.get(n.get("parentId"), {}))]


def ax_live(page, politeness):
    """The text of the tree's live region of that politeness ("assertive": the
    feedback, "polite": notices), or None."""
    texts = ax_texts(page, lambda n, parent: ax_property(n, "live") == politeness
                     and ax_property(parent, "live") != politeness)
    return texts[0] if texts else None


def close_ad_through_the_tree(test, page, timeout):
    """An interstitial, if one comes: a dialog of its own with the focus on its
    close mark, closed through the tree."""
    try:
        page.wait_for(lambda: (ax_dialog(page) or "").startswith("Test Ad"), timeout, "an ad")
    except PageError:
        return   # no fill: the screen opens without an ad
    test.assertEqual(ax_focused(page), ("button", "Kapat"))
    ax_press(page, "Kapat")
    page.wait_for(lambda: not (ax_dialog(page) or "").startswith("Test Ad"), 5, "the ad closed")


class ThroughTheAccessibilityTree(OneBrowserVisit):
    """A student who cannot see the screen: a practice test (a wrong answer,
    its card and the rewarded reveal, a report whose mail finds no program, the
    result shared) and an exam (marking, the finish dialog, the review) taken
    to their results through the controls of the accessibility tree alone,
    hearing the feedback (assertive) and the notices (polite), the focus moved
    into each dialog and back."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.page.open()
        # The entry screen goes on to the menu by itself; the tutorial's card is a dialog.
        cls.page.wait_for(lambda: cls.page.scene().startswith("HazirlikScene"), 20, "the main menu")
        try:
            cls.page.wait_for(lambda: ax_has(cls.page, "dialog", "Nasıl"), 4, "the tutorial")
            ax_press(cls.page, "Anladım")
        except PageError:
            pass   # no tutorial on this visit

    def wrong_answer_revealed(self, right_letter):
        """The card after a wrong answer, its rewarded reveal through the ad and
        back on the card with the right option told."""
        page = self.page
        page.wait_for(lambda: ax_live(page, "assertive") == "Yanlış", 5, "'Yanlış' announced")
        page.wait_for(lambda: ax_has(page, "dialog", ""), 5, "the wrong-answer card as a dialog")
        self.assertFalse(ax_has(page, "button", "A: "), "the options under the card are hidden")
        self.assertEqual(ax_focused(page)[0], "button", "the focus moves into the card")
        ax_press(page, "Doğru Cevabı Göster")
        ax_press(page, "Reklamı İzle")
        page.wait_for(lambda: ax_dialog(page) == "Test Ad · Rewarded", 10, "the rewarded ad as a dialog")
        self.assertEqual(ax_focused(page), ("button", "Kapat"))
        self.assertRegex(" ".join(ax_texts(page, lambda n, _: ax_role(n) == "timer")), r"^Reward in \d s$")
        self.assertFalse(ax_has(page, "button", "Devam"), "the card under the ad is hidden")
        page.wait_for(lambda: (ax_live(page, "polite") or "").startswith("Reward earned: "), 10,
                      "the reward announced")
        ax_press(page, "Kapat")
        page.wait_for(lambda: ax_live(page, "assertive") == f"Yanlış, doğru cevap {right_letter}", 5,
                      "the right option announced after the reveal")
        self.assertTrue(ax_has(page, "dialog", ""), "back on the card")
        self.assertEqual(ax_focused(page)[0], "button", "the focus is back in the card")
        page.screenshot(SHOTS / "ax-revealed.png")
        ax_press(page, "Devam")

    def report_without_a_mail_program(self):
        """The report's mail finds no program: a polite notice, and the app's
        sheet as a dialog, closed back onto the report button."""
        page = self.page
        ax_press(page, "Hata Bildir")
        page.wait_for(lambda: ax_live(page, "polite") == "Bağlantı açılamadı.", 10, "the notice announced")
        page.wait_for(lambda: ax_dialog(page) == "Hata Bildirimi", 10, "the report sheet as a dialog")
        self.assertEqual(ax_focused(page), ("button", "Kapat"))
        self.assertTrue(ax_has(page, "button", "Metni Kopyala"))
        ax_press(page, "Kapat")
        page.wait_for(lambda: ax_dialog(page) is None, 5, "the sheet closed")
        self.assertEqual(ax_focused(page), ("button", "Hata Bildir"))

    def test_1_a_practice_test(self):
        page = self.page
        self.assertTrue(ax_has(page, "heading", "Ana Menü"))
        self.assertEqual(page.js("return document.getElementById('canvas').getAttribute('aria-hidden')"), "true")
        ax_press(page, "10 Soru")
        close_ad_through_the_tree(self, page, 8)
        page.wait_for(lambda: page.scene().startswith("TestScene"), 10, "the test screen")
        page.wait_for(lambda: ax_has(page, "button", "A: "), 10, "the options in the tree")
        for number in range(1, 11):
            page.wait_for(lambda: page.text("LoadQuestion.soruNo") == f"{number}/10", 10, f"question {number}")
            right = int(page.text("LoadQuestion.dogrucevap"))
            if number == 2:
                self.report_without_a_mail_program()
            letter = "ABCDE"[right - 1] if number > 1 else "ABCDE"[right % 5]
            ax_press(page, letter + ": ")
            if number == 1:
                self.wrong_answer_revealed("ABCDE"[right - 1])
            else:
                page.wait_for(lambda: ax_live(page, "assertive") == "Doğru", 5,
                              f"'Doğru' announced for question {number}")
            page.wait_for(lambda: not page.shown("LoadQuestion.loadPanel"), 5, "the end of the pause")
        ax_press(page, "Bitir")
        page.wait_for(lambda: page.shown("LoadQuestion.testBittiPanel"), 10, "the end panel")
        self.assertEqual(page.text("LoadQuestion.dSayisi"), "D: 9")
        # The result shared: the app's sheet (no Web Share for files here) with its picture.
        ax_press(page, "Paylaş")
        page.wait_for(lambda: ax_has(page, "button", "Resmi Kaydet"), 10, "the share sheet")
        self.assertIsNotNone(ax_dialog(page))
        self.assertEqual(ax_focused(page), ("button", "Kapat"))
        ax_press(page, "Kapat")
        page.wait_for(lambda: not ax_has(page, "button", "Resmi Kaydet"), 5, "the share sheet closed")
        self.assertEqual(ax_focused(page), ("button", "Paylaş"))
        ax_press(page, "Ana Menü", timeout=10) if ax_has(page, "button", "Ana Menü") else ax_press(page, "Ünitelere")
        self.assertEqual(page.errors(), [])

    def test_2_an_exam(self):
        page = self.page
        page.wait_for(lambda: page.scene().startswith(("HazirlikScene", "UniteScene")), 10, "a menu")
        if page.scene() == "UniteScene":
            ax_press(page, "Geri")
        page.wait_for(lambda: page.scene().startswith("HazirlikScene"), 10, "the main menu")
        close_rate_prompt_if_any(page)
        # The exams are the second row of "10 Soru" buttons.
        names = [ax_name(n) for n in ax_nodes(page) if ax_role(n) == "button"]
        self.assertGreaterEqual(names.count("10 Soru"), 2, names)
        buttons = [n for n in ax_nodes(page) if ax_role(n) == "button" and ax_name(n) == "10 Soru"]
        remote = page.driver.execute_cdp_cmd("DOM.resolveNode", {"backendNodeId": buttons[1]["backendDOMNodeId"]})
        page.driver.execute_cdp_cmd("Runtime.callFunctionOn", {"objectId": remote["object"]["objectId"],
                                                               "functionDeclaration": "function () { this.click(); }"})
        close_ad_through_the_tree(self, page, 8)
        page.wait_for(lambda: page.scene().isdigit(), 10, "the exam screen")
        page.wait_for(lambda: ax_has(page, "button", "A: "), 10, "the exam's options in the tree")
        ax_press(page, "A: ")           # one answer marked, the rest left blank
        page.wait_for(lambda: ax_find(page, "button", "A: ") and ax_name(ax_find(page, "button", "A: ")).endswith(
            "Cevabınız"), 5, "the marked option named so")
        ax_press(page, "Sınavı Bitir")
        page.wait_for(lambda: ax_has(page, "dialog", ""), 5, "the finish dialog")
        self.assertEqual(ax_focused(page)[0], "button", "the focus moves into the finish dialog")
        ax_press(page, "Evet")
        ax_press(page, "Cevapları Gör")
        # The review of the second question, left blank: the right option says so.
        ax_press(page, "Sonraki")
        page.wait_for(lambda: any(ax_role(n) == "button" and "Doğru Cevap" in ax_name(n) for n in ax_nodes(page)),
                      10, "the review's 'Doğru Cevap' in the tree")
        self.assertEqual(page.errors(), [])


TEXT_SIZE_LABEL = "/Canvas/SettingPanel/Scroll/Stack/YaziBoyutu/Label"
CONTRAST_LABEL = "/Canvas/SettingPanel/Scroll/Stack/YuksekKarsitlik/Label"   # a text that keeps its words


class TheBrowsersTextSize(unittest.TestCase):
    """The reader's text size setting of the browser (its default font size:
    20 px, Chrome's "Large", at the start; then changed while the page runs)
    grows the app's text, the larger of it and the app's own "Yazı Boyutu"
    drawn; the page lets the reader zoom."""

    def drawn(self, page):
        return float(page.call("ov_web_drawn_text_size", CONTRAST_LABEL))

    def font_px(self, page, px):
        page.driver.execute_cdp_cmd("Page.setFontSizes", {"fontSizes": {"standard": px, "fixed": 13}})
        page.wait_for(lambda: page.js("return Module.ovelta.browserTextFactor()") == px / 16, 5, f"{px} px followed")
        time.sleep(0.3)

    def test_the_text_follows_the_browser_setting_and_the_larger_wins(self):
        server = Server(SITE)
        page = PhonePage(server.url, "tall", font_px=20)
        try:
            page.open()
            content = page.js("return document.querySelector('meta[name=viewport]').content")
            self.assertNotRegex(content, r"user-scalable\s*=\s*(no|0)|maximum-scale\s*=\s*1(\.0*)?\b")
            self.assertEqual(page.js("return Module.ovelta.browserTextFactor()"), 1.25)
            enter_main_menu(page)
            page.tap(MENU_BUTTONS + "AyarlarButton")
            page.wait_for(lambda: page.shown(TEXT_SIZE_LABEL), 5, "the settings")
            time.sleep(0.3)
            at_20 = self.drawn(page)
            self.font_px(page, 16)
            at_16 = self.drawn(page)
            self.assertGreater(at_20, at_16 * 1.2)
            self.font_px(page, 24)
            at_24 = self.drawn(page)
            self.assertGreater(at_24, at_20)
            page.screenshot(SHOTS / "browser-text-24px.png")
            self.assertEqual(page.text(TEXT_SIZE_LABEL), "Yazı Boyutu: Normal", "the app's own choice stays")
            # The app's En Büyük (×1.5) over the browser's 20 px (×1.25): drawn as at 24 px.
            self.font_px(page, 20)
            page.tap(TEXT_SIZE_LABEL)
            page.tap(TEXT_SIZE_LABEL)
            page.wait_for(lambda: page.text(TEXT_SIZE_LABEL) == "Yazı Boyutu: En Büyük", 5, "En Büyük chosen")
            time.sleep(0.3)
            self.assertAlmostEqual(self.drawn(page), at_24, delta=0.5)
            self.assertEqual(page.errors(), [])
        finally:
            page.close()
            server.stop()


def main():
    global SITE, SHOTS, BANK_TOOL
    ap = argparse.ArgumentParser()
    ap.add_argument("--site", required=True, type=Path)
    ap.add_argument("--shots", type=Path)
    ap.add_argument("--bank-tool", type=Path, default=ROOT / "build" / "release" / "tools" / "ovelta-bank")
    args, rest = ap.parse_known_args()
    SITE = args.site
    BANK_TOOL = args.bank_tool
    SHOTS = args.shots or args.site.parent / "screenshots"
    unittest.main(argv=[sys.argv[0], "-v"] + rest)


if __name__ == "__main__":
    main()
