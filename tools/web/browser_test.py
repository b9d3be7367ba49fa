#!/usr/bin/python3
"""The web build played in a real browser: Debian's headless Chromium, driven through chromedriver.

1. The splash on the canvas is compared with the desktop game's headless frame of the same scene.
2. The tutorial is played with mouse events, then the page is reloaded and the store must still
   hold the completed tutorial.
3. Sequence 2, the first timed one, is played with touch events (one finger), reloaded, checked.
The autoplay bot decides every move inside the page (?hand=mouse|touch); this test performs each
press, drag and release as the browser's own input events (DevTools' Input domain), so they reach
the game through the browser, SDL and the engine as a player's do.
Prints the time to the first frame and ends with "N passed, N failed".

Usage: tools/web/browser_test.py [--build build-web] [--desktop build/mavrel]
"""
import argparse
import base64
import io
import os
import sqlite3
import subprocess
import sys
import tempfile
import time

from PIL import Image, ImageChops, ImageStat
from selenium import webdriver
from selenium.webdriver.chrome.service import Service

NOW = "2026-05-01 10:00:00"
SEED = "1"
WIDTH, HEIGHT = 540, 960  # a 9:16 page, so that the canvas shows the frame without bars
PLAY_SECONDS = 300  # the longest one played part may take


class Failure(Exception):
    pass


def start_server(folder):
    env = dict(os.environ, MAVREL_SERVE_QUIET="1")
    server = subprocess.Popen([sys.executable, os.path.join(os.path.dirname(__file__), "serve.py"), "--port", "0", folder],
                              stdout=subprocess.PIPE, text=True, env=env)
    line = server.stdout.readline()
    if "http://" not in line:
        server.kill()
        raise Failure("the server did not start: " + line)
    return server, line.split()[4].rsplit("/", 1)[0]


def start_browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--user-data-dir=" + profile,
                 "--autoplay-policy=no-user-gesture-required", f"--window-size={WIDTH},{HEIGHT + 200}"]:
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium's sandbox refuses to run as root
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": WIDTH, "height": HEIGHT, "deviceScaleFactor": 1, "mobile": False})
    return driver


class Page:
    def __init__(self, driver, base):
        self.driver, self.base, self.log = driver, base, []

    def open(self, query):
        self.driver.get(f"{self.base}/mavrel.html?seed={SEED}&now={NOW.replace(' ', '%20')}&{query}")
        started = time.time()
        while time.time() - started < 60:
            self.read_log()
            if self.js("return Module.firstFrameMs || 0"):
                return self.js("return Module.firstFrameMs")
            time.sleep(0.05)
        raise Failure("no first frame within a minute; the page's log:\n" + "\n".join(self.log[-30:]))

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def read_log(self):
        for entry in self.driver.get_log("browser"):
            self.log.append(entry["message"])
            if entry["level"] == "SEVERE" and "favicon" not in entry["message"]:
                raise Failure("the page reported an error: " + entry["message"] + "\nthe page's log before:\n" + "\n".join(self.log[-12:-1]))

    def canvas(self):
        data = self.js("return document.getElementById('canvas').toDataURL('image/png')")
        return Image.open(io.BytesIO(base64.b64decode(data.split(",", 1)[1]))).convert("RGB")

    def play(self, kind):
        """Performs what the bot hands over until the game ends; returns its exit code."""
        scale = self.js("var c = document.getElementById('canvas'); return c.width / c.clientWidth")
        if kind == "touch":
            self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
        started = time.time()
        presses = 0
        while time.time() - started < PLAY_SECONDS:
            steps = self.js("var s = Module.botHand.splice(0); return s")
            for phase, x, y in steps:
                x, y = x / scale, y / scale
                if kind == "mouse":
                    event = ["mousePressed", "mouseMoved", "mouseReleased"][phase]
                    self.driver.execute_cdp_cmd("Input.dispatchMouseEvent",
                                                {"type": event, "x": x, "y": y, "button": "left",
                                                 "buttons": 0 if phase == 2 else 1, "clickCount": 1})
                else:
                    event = ["touchStart", "touchMove", "touchEnd"][phase]
                    points = [] if phase == 2 else [{"x": x, "y": y, "id": 1}]
                    self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": event, "touchPoints": points})
                presses += phase == 0
            self.read_log()
            ended = self.js("return Module.gameEndedCode === undefined ? null : Module.gameEndedCode")
            if ended is not None:
                print(f"  {kind}: {presses} presses in {time.time() - started:.0f} s")
                return ended
            time.sleep(0.01)
        raise Failure(f"the {kind} game did not end within {PLAY_SECONDS} s; the page's log:\n" + "\n".join(self.log[-30:]))

    def wait_for_store(self):
        started = time.time()
        while not self.js("return Module.mavrelStore.idle() && Module.mavrelStore.syncs > 0"):
            if time.time() - started > 10:
                raise Failure("the store was not written to IndexedDB within 10 s")
            time.sleep(0.05)

    def stored(self, key):
        """The value of a key in the store as the page read it from IndexedDB at its start."""
        files = self.js("""var out = {};
            ['', '-wal'].forEach(function (s) {
              var p = '/data/mavrel/prefs.db' + s;
              try { var d = FS.readFile(p); var b = '';
                    for (var i = 0; i < d.length; i += 8192) b += String.fromCharCode.apply(null, d.subarray(i, i + 8192));
                    out[s] = btoa(b); } catch (e) {}
            });
            return out;""")
        if "" not in files:
            raise Failure("the page has no store after the reload")
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "prefs.db")
            for suffix, data in files.items():
                with open(path + suffix, "wb") as f:
                    f.write(base64.b64decode(data))
            db = sqlite3.connect(path)
            row = db.execute("select value from prefs where key = ?", (key,)).fetchone()
            db.close()
            return row[0] if row else None


def compare(browser, desktop_png):
    reference = Image.open(desktop_png).convert("RGB").resize(browser.size, Image.LANCZOS)
    diff = ImageChops.difference(browser, reference).convert("L")
    mean = ImageStat.Stat(diff).mean[0]
    far = sum(diff.histogram()[48:]) / (browser.size[0] * browser.size[1])
    return mean, far


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build-web")
    parser.add_argument("--desktop", default="build/mavrel")
    args = parser.parse_args()
    passed = failed = 0
    work = tempfile.mkdtemp(prefix="mavrel-web-test-")
    server, base = start_server(args.build)
    driver = start_browser(os.path.join(work, "profile"))
    page = Page(driver, base)

    def check(name, step):
        nonlocal passed, failed
        try:
            step()
            passed += 1
            print(f"ok: {name}", flush=True)
        except Failure as e:
            failed += 1
            print(f"FAILED: {name}: {e}", flush=True)

    def splash():
        shot = os.path.join(work, "desktop-splash.png")
        subprocess.run([args.desktop, "--headless", "--frames", "30", "--screenshot", shot, "--seed", SEED, "--now", NOW,
                        "--prefs", os.path.join(work, "desktop.db"), "--log-level", "warning"], check=True)
        first = page.open("log-level=info")
        print(f"  first frame {first:.0f} ms after the page was asked for")
        time.sleep(0.5)
        canvas = page.canvas()
        canvas.save(os.path.join(work, "browser-splash.png"))
        if canvas.size != (WIDTH, HEIGHT):
            raise Failure(f"the canvas is {canvas.size}, not {WIDTH}x{HEIGHT}")
        mean, far = compare(canvas, shot)
        print(f"  splash against the desktop's frame: mean difference {mean:.2f} of 255, {far:.2%} of pixels far off")
        if mean > 6 or far > 0.03:
            raise Failure(f"the canvas differs from the desktop's frame (pictures in {work})")

    def played(kind, sequences, sequence):
        def step():
            page.open(f"hand={kind}&autoplay-sequences={sequences}&log-level=debug")
            code = page.play(kind)
            if code != 0:
                raise Failure(f"the bot could not finish (exit code {code}); the page's log:\n" + "\n".join(page.log[-20:]))
            page.wait_for_store()
            page.open("log-level=info")
            value = page.stored(f"zirozoplayer.sequence.completed.{sequence}")
            if value != 1:
                raise Failure(f"after the reload the store says sequence {sequence} completed = {value!r}")
        return step

    try:
        check("the splash on the canvas matches the desktop's headless frame", splash)
        check("the tutorial played with the mouse is still completed after a reload", played("mouse", 1, 1))
        check("sequence 2 played with touch is still completed after a reload", played("touch", 2, 2))
    finally:
        driver.quit()
        server.terminate()
        server.wait()
    print(f"{passed} passed, {failed} failed")
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
