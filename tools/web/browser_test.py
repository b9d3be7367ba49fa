#!/usr/bin/python3
"""The web build played in a real browser: Debian's headless Chromium, driven through chromedriver.

1. The splash on the canvas is compared with the desktop game's headless frame of the same scene.
2. A browser set to French shows the splash's "touch to continue" in French, as the desktop game
   does with --lang fr (no language stored yet: the browser's own is the default); each of the
   other six languages, asked for in the address, shows the desktop's text of that language.
3. The page made landscape while the game runs: the canvas takes the new size and shows the same
   frame letterboxed in its middle.
4. The keyboard: Enter on the splash goes on to the next scene.
5. The tutorial is played with mouse events; after a reload the store still holds it completed.
   The sound is silent until the first press (browsers hold it back until then) and heard after.
6. The tutorial and then sequence 2, the first timed one, are played with touch events (one
   finger) from an empty store; after a reload both are still completed.
7. A bad option in the page's address: the page says what is wrong with it.
The autoplay bot decides every move inside the page (?hand=mouse|touch); this test performs each
press, drag and release as the browser's own input events (DevTools' Input domain), one step at a
time, so they reach it through the browser, SDL and the engine as a player's do.
Prints the time to the first frame and ends with "N passed, N failed"; the pictures and the
page's logs stay in the folder it names.

Usage: tools/web/browser_test.py [--build build-web] [--desktop build/mavrel] [--only N,N] [--verbose]
"""
import argparse
import base64
import io
import json
import os
import sqlite3
import subprocess
import sys
import tempfile
import time

from PIL import Image, ImageChops, ImageFilter, ImageStat
from selenium import webdriver
from selenium.webdriver.chrome.service import Service

NOW = "2026-05-01 10:00:00"
SEED = "1"
WIDTH, HEIGHT = 540, 960  # a 9:16 page, so that the canvas shows the frame without bars
PLAY_SECONDS = 300  # the longest one played part may take
TEXT_BAND = (0.826, 0.857)  # where the splash's "touch to continue" stands, in heights of the frame


# Errors the browser logs that say nothing about the game: SDL cancels every touch's end (so that
# no mouse press is made of it), and a busy browser sometimes sends one it will not let be cancelled.
BENIGN = ["Ignored attempt to cancel a touchend event with cancelable=false"]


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
                 "--lang=en-US", f"--window-size={WIDTH},{HEIGHT + 200}"]:
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium's sandbox refuses to run as root
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.set_script_timeout(30)
    # What the page plays also goes to an analyser the test reads (Page.loudness).
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """(function () {
        var connect = AudioNode.prototype.connect;
        AudioNode.prototype.connect = function (to) {
          if (to instanceof AudioDestinationNode && !this.mavrelTapped) {
            this.mavrelTapped = true;
            var analyser = this.context.createAnalyser();
            analyser.fftSize = 2048;
            connect.call(this, analyser);
            window.mavrelAnalyser = analyser;
          }
          return connect.apply(this, arguments);
        };
      })();"""})
    return driver


class Page:
    def __init__(self, driver, base, work, verbose=False):
        self.driver, self.base, self.work, self.verbose = driver, base, work, verbose
        self.log = []
        self.size(WIDTH, HEIGHT)

    def size(self, width, height):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})

    def language(self, code):
        """The browser's language from now on (navigator.languages, what the game asks SDL for)."""
        agent = self.js("return navigator.userAgent")
        self.driver.execute_cdp_cmd("Network.setUserAgentOverride", {"userAgent": agent, "acceptLanguage": code})
        self.driver.execute_cdp_cmd("Emulation.setLocaleOverride", {"locale": code})

    def forget_store(self):
        """Leaves the page (which writes its store on the way out), then empties the site's IndexedDB."""
        self.driver.get("about:blank")
        self.driver.execute_cdp_cmd("Storage.clearDataForOrigin", {"origin": self.base, "storageTypes": "indexeddb"})

    def open(self, query, name):
        """Opens the game with these options; returns when its first frame is on the canvas (ms)."""
        self.name = name
        self.log = []
        self.driver.get(f"{self.base}/mavrel.html?seed={SEED}&now={NOW.replace(' ', '%20')}&{query}")
        started = time.time()
        while time.time() - started < 60:
            self.read_log()
            if self.js("return Module.firstFrameMs || 0"):
                return self.js("return Module.firstFrameMs")
            time.sleep(0.05)
        raise self.failure("no first frame within a minute")

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def failure(self, what):
        self.save_log()
        return Failure(what + "; the end of the page's log:\n    " + "\n    ".join(self.log[-15:]))

    def save_log(self):
        with open(os.path.join(self.work, f"log-{self.name}.txt"), "w") as f:
            f.write("\n".join(self.log) + "\n")

    def read_log(self):
        for entry in self.driver.get_log("browser"):
            message = entry["message"]
            # The game's lines come quoted after the page's address and a position; keep the line.
            if message.startswith(self.base) and message.endswith('"') and '"' in message[:-1]:
                try:
                    message = json.loads(message[message.index('"'):])
                except ValueError:
                    pass
            self.log.append(message)
            if self.verbose:
                print("  page: " + message, flush=True)
            if entry["level"] == "SEVERE" and not any(benign in message for benign in BENIGN):
                raise self.failure(f"the page reported an error ({entry.get('source', 'page')}): {message}")

    def said(self, text):
        return any(text in line for line in self.log)

    def loudness(self):
        """The loudest sample the page sends to its speakers now (the last 2048), 0 to 1; -1 without sound."""
        return self.js("""if (!window.mavrelAnalyser) return -1;
            var b = new Float32Array(2048), m = 0;
            mavrelAnalyser.getFloatTimeDomainData(b);
            for (var i = 0; i < b.length; i++) m = Math.max(m, Math.abs(b[i]));
            return m;""")

    def wait_for(self, what, test, seconds):
        started = time.time()
        while time.time() - started < seconds:
            self.read_log()
            if test():
                return
            time.sleep(0.05)
        raise self.failure(f"{what} within {seconds} s")

    def canvas(self):
        data = self.js("return document.getElementById('canvas').toDataURL('image/png')")
        return Image.open(io.BytesIO(base64.b64decode(data.split(",", 1)[1]))).convert("RGB")

    def play(self, kind):
        """Performs what the bot hands over until the game ends; returns its exit code. The bot waits
        for each step to be performed before it takes the next."""
        scale = self.js("var c = document.getElementById('canvas'); return c.width / c.clientWidth")
        if kind == "touch":
            self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
        started = time.time()
        presses = 0
        last = hover = None
        read = started
        self.loudest = 0
        while time.time() - started < PLAY_SECONDS:
            if time.time() - read > 0.5:
                self.read_log()
                self.loudest = max(self.loudest, self.loudness())
                read = time.time()
            step = self.js("return Module.botHand.length ? Module.botHand[0] : null")
            if step is None:
                self.read_log()
                ended = self.js("return Module.gameEndedCode === undefined ? null : Module.gameEndedCode")
                if ended is not None:
                    print(f"  {kind}: {presses} presses in {time.time() - started:.0f} s", flush=True)
                    if kind == "touch":
                        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
                    self.save_log()
                    return ended
                time.sleep(0.005)
                continue
            phase, x, y = step
            x, y = x / scale, y / scale
            # A held pointer that stays put sends nothing; the game still runs its frame.
            if not (phase == 1 and last == (x, y)):
                if kind == "mouse":
                    if phase == 0 and hover != (x, y):  # a mouse comes to where it presses
                        self.driver.execute_cdp_cmd("Input.dispatchMouseEvent",
                                                    {"type": "mouseMoved", "x": x, "y": y, "buttons": 0})
                    event = ["mousePressed", "mouseMoved", "mouseReleased"][phase]
                    self.driver.execute_cdp_cmd("Input.dispatchMouseEvent",
                                                {"type": event, "x": x, "y": y, "button": "left",
                                                 "buttons": 0 if phase == 2 else 1, "clickCount": 1})
                else:
                    event = ["touchStart", "touchMove", "touchEnd"][phase]
                    points = [] if phase == 2 else [{"x": x, "y": y, "id": 1}]
                    self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": event, "touchPoints": points})
            self.js("Module.botHand.shift()")
            last = (x, y) if phase != 2 else None
            hover = (x, y)
            presses += phase == 0
        raise self.failure(f"the {kind} game did not end within {PLAY_SECONDS} s")

    def wait_for_store(self):
        self.wait_for("the store was not written to IndexedDB",
                      lambda: self.js("return Module.mavrelStore.idle() && Module.mavrelStore.syncs > 0"), 10)

    def stored(self, key):
        """The value of a key in the store as the page read it from IndexedDB at its start."""
        files = self.js("""var out = {};
            ['', '-wal', '-journal'].forEach(function (s) {
              var p = '/data/mavrel/prefs.db' + s;
              try { var d = FS.readFile(p); var b = '';
                    for (var i = 0; i < d.length; i += 8192) b += String.fromCharCode.apply(null, d.subarray(i, i + 8192));
                    out[s] = btoa(b); } catch (e) {}
            });
            return out;""")
        if "" not in files:
            raise self.failure("the page has no store after the reload")
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "prefs.db")
            for suffix, data in files.items():
                with open(path + suffix, "wb") as f:
                    f.write(base64.b64decode(data))
            db = sqlite3.connect(path)
            row = db.execute("select value from prefs where key = ?", (key,)).fetchone()
            db.close()
            return row[0] if row else None


def difference(picture, reference):
    """Mean difference (of 255) and the share of pixels far off, `reference` scaled to `picture`."""
    reference = reference.convert("RGB").resize(picture.size, Image.LANCZOS)
    diff = ImageChops.difference(picture, reference).convert("L")
    far = sum(diff.histogram()[48:]) / (picture.size[0] * picture.size[1])
    return ImageStat.Stat(diff).mean[0], far


def text_mask(picture, empty):
    """The pixels of the splash's text band that stand out from the same band without text."""
    w, h = picture.size
    box = (0, int(TEXT_BAND[0] * h), w, int(TEXT_BAND[1] * h))
    diff = ImageChops.difference(picture.crop(box), empty.convert("RGB").resize(picture.size, Image.LANCZOS).crop(box))
    # Thickened by two pixels: a face drawn at another size lands a pixel or two aside.
    text = diff.convert("L").point(lambda v: 255 if v > 30 else 0).filter(ImageFilter.MaxFilter(5))
    return {i for i, v in enumerate(text.getdata()) if v}


def overlap(a, b):
    return len(a & b) / max(1, len(a | b))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build-web")
    parser.add_argument("--desktop", default="build/mavrel")
    parser.add_argument("--only", default="", help="the numbers of the checks to run, such as 1,5")
    parser.add_argument("--verbose", action="store_true", help="print the page's log as it comes")
    args = parser.parse_args()
    only = {int(n) for n in args.only.split(",") if n}
    passed = failed = 0
    work = tempfile.mkdtemp(prefix="mavrel-web-test-")
    print(f"pictures and logs in {work}", flush=True)

    def desktop_frame(name, frames, *options):
        shot = os.path.join(work, f"desktop-{name}.png")
        subprocess.run([args.desktop, "--headless", "--frames", str(frames), "--screenshot", shot, "--seed", SEED,
                        "--now", NOW, "--prefs", os.path.join(work, f"desktop-{name}.db"), "--log-level", "warning",
                        *options], check=True)
        return Image.open(shot)

    server, base = start_server(args.build)
    driver = start_browser(os.path.join(work, "profile"))
    page = Page(driver, base, work, args.verbose)
    splash = desktop_frame("splash", 30)  # before the text under the logo fades in

    def check(number, name, step):
        nonlocal passed, failed
        if only and number not in only:
            return
        try:
            step()
            passed += 1
            print(f"ok {number}: {name}", flush=True)
        except Failure as e:
            failed += 1
            print(f"FAILED {number}: {name}: {e}", flush=True)

    def same_splash():
        page.forget_store()
        first = page.open("log-level=info", "splash")
        print(f"  first frame {first:.0f} ms after the page was asked for", flush=True)
        time.sleep(0.3)
        canvas = page.canvas()
        canvas.save(os.path.join(work, "browser-splash.png"))
        if canvas.size != (WIDTH, HEIGHT):
            raise Failure(f"the canvas is {canvas.size}, not {WIDTH}x{HEIGHT}")
        mean, far = difference(canvas, splash)
        print(f"  against the desktop's frame: mean difference {mean:.2f} of 255, {far:.2%} of pixels far off")
        if mean > 6 or far > 0.03:
            raise Failure(f"the canvas differs from the desktop's frame (pictures in {work})")

    def languages():
        codes = ["da", "de", "en", "es", "fi", "fr", "pt"]
        desktop = {c: text_mask(desktop_frame(f"splash-{c}", 200, "--lang", c).convert("RGB").resize((WIDTH, HEIGHT)), splash)
                   for c in codes}

        def said(name, query):
            """The language whose desktop text the splash's text band matches best, and how well."""
            page.open(query, name)
            shown, started = set(), time.time()
            while time.time() - started < 5:  # the text fades in after three seconds, then blinks
                canvas = page.canvas()
                mask = text_mask(canvas, splash)
                if len(mask) > len(shown):
                    shown = mask
                    canvas.save(os.path.join(work, f"browser-{name}.png"))
                time.sleep(0.2)
            alike = sorted(((overlap(shown, m), c) for c, m in desktop.items()), reverse=True)
            return alike[0][1], alike[0][0], alike[1][0]

        # No language stored: the browser's own (French here) is the game's.
        page.forget_store()
        page.language("fr-FR")
        try:
            code, alike, next_best = said("splash-browser-fr", "log-level=info")
        finally:
            page.language("en-US")
        print(f"  a French browser: the text under the logo is the desktop's {code} ({alike:.0%} alike, the next {next_best:.0%})")
        if code != "fr" or alike < 0.75 or alike - next_best < 0.05:
            raise Failure(f"a French browser's splash does not say it in French (pictures in {work})")
        # Every other language, asked for in the address, in the desktop's letters.
        for asked in [c for c in codes if c != "fr"]:
            code, alike, next_best = said(f"splash-{asked}", f"lang={asked}&log-level=info")
            print(f"  ?lang={asked}: the desktop's {code} ({alike:.0%} alike, the next {next_best:.0%})")
            if code != asked or alike < 0.75 or alike - next_best < 0.05:
                raise Failure(f"?lang={asked} does not show the desktop's {asked} text (pictures in {work})")

    def letterboxed():
        page.forget_store()
        page.open("log-level=info", "letterbox")
        time.sleep(0.3)
        width, height = 900, 600
        page.size(width, height)
        try:
            page.wait_for("the canvas took the window's new size",
                          lambda: page.js("var c = document.getElementById('canvas'); return [c.width, c.height]")
                          == [width, height], 5)
            time.sleep(0.3)
            canvas = page.canvas()
        finally:
            page.size(WIDTH, HEIGHT)
        canvas.save(os.path.join(work, "browser-letterbox.png"))
        framed = height * 9 / 16
        left = (width - framed) / 2
        middle = canvas.crop((round(left), 0, round(left + framed), height))
        mean, far = difference(middle, splash)
        print(f"  {width}x{height}: the middle {middle.size[0]}x{height} against the desktop's frame: mean difference "
              f"{mean:.2f}, {far:.2%} far off")
        if mean > 8 or far > 0.05:
            raise Failure(f"the landscape page does not show the frame letterboxed (pictures in {work})")

    def keyboard():
        page.open("log-level=info", "keyboard")
        time.sleep(4)  # the touch area wakes when the text under the logo has faded in (3.2 s)
        for _ in range(2):  # the first key shows the focus, the second presses
            for kind in ["rawKeyDown", "keyUp"]:
                driver.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": kind, "key": "Enter", "code": "Enter",
                                                                   "windowsVirtualKeyCode": 13})
            time.sleep(0.3)
        page.wait_for("Enter left the splash", lambda: page.said("Changing to scene") and
                      [line for line in page.log if "Changing to scene" in line][-1].split()[-1] != "StartSplashScene", 5)

    def tutorial_by_mouse():
        page.forget_store()
        page.open("hand=mouse&autoplay-sequences=1&log-level=debug", "mouse")
        time.sleep(1)
        state = page.js("return Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'")
        if state != "suspended" or page.loudness() > 0:
            raise Failure(f"the sound did not wait for the first press (its context is {state})")
        code = page.play("mouse")
        if code != 0:
            raise page.failure(f"the bot could not finish the tutorial (exit code {code})")
        print(f"  the loudest sound while it played: {page.loudest:.2f} of 1")
        if page.loudest < 0.01:
            raise Failure("no sound came out after the first press")
        page.wait_for_store()
        page.open("log-level=info", "mouse-reloaded")
        value = page.stored("zirozoplayer.sequence.completed.1")
        if value != 1:
            raise Failure(f"after the reload the store says the tutorial completed = {value!r}")

    def tutorial_and_sequence_by_touch():
        page.forget_store()
        page.open("hand=touch&autoplay-sequences=2&log-level=debug", "touch")
        code = page.play("touch")
        if code != 0:
            raise page.failure(f"the bot could not finish sequences 1 and 2 (exit code {code})")
        page.wait_for_store()
        page.open("log-level=info", "touch-reloaded")
        for sequence in [1, 2]:
            value = page.stored(f"zirozoplayer.sequence.completed.{sequence}")
            if value != 1:
                raise Failure(f"after the reload the store says sequence {sequence} completed = {value!r}")

    def bad_option():
        page.name = "bad-option"
        driver.get(f"{base}/mavrel.html?lang=xx")
        status = lambda: driver.execute_script("var s = document.getElementById('status'); return s.hidden ? '' : s.textContent")
        page.wait_for("the page named the bad option", lambda: "--lang: xx" in status(), 30)
        print(f"  the page says: {status()}")

    try:
        check(1, "the splash on the canvas matches the desktop's headless frame", same_splash)
        check(2, "a French browser gets the game in French, and every language shows as on the desktop", languages)
        check(3, "a landscape window shows the frame letterboxed", letterboxed)
        check(4, "Enter on the splash goes on", keyboard)
        check(5, "the tutorial played with the mouse is still completed after a reload", tutorial_by_mouse)
        check(6, "the tutorial and sequence 2 played with touch are still completed after a reload",
              tutorial_and_sequence_by_touch)
        check(7, "a bad option in the address is named on the page", bad_option)
    finally:
        driver.quit()
        server.terminate()
        server.wait()
    print(f"{passed} passed, {failed} failed")
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
