"""The page in headless Chromium, driven over the DevTools protocol.

A test serves the site folder from a server of its own on 127.0.0.1 (under a path of some depth,
so that every address the page uses must be relative), starts Chromium on it and talks to the
page's target through one WebSocket (python3-websocket). Waiting is done by the page: a condition
is polled there, frame by frame, until it holds or the page has drawn so many frames; nothing
here sleeps, and no wait is counted in seconds.
"""

import base64
import gzip as gzip_module
import hashlib
import http.server
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

import websocket

SITE_PATH = "/games/tavelo/"
# The program's window, not the page's copy of its first frame (index.html), which stands in
# its place until the program has loaded.
PROGRAM_WINDOW = ".tavelo-window:not(.tavelo-first-frame)"

# How long a wait lasts, in the page's animation frames: a frame comes only when the page is free
# to draw one, so a page that is busy uses up none of its wait, and a loaded machine, on which
# the page draws fewer frames a second, waits the longer. Half a minute on a quiet machine (60
# frames a second), for something that never comes.
WAIT_FRAMES = 1800
# A wait is asked of the page this many frames at a time, so that no one call outlasts the
# socket's time limit, which is left for a page that stops drawing frames at all.
FRAMES_A_CALL = 60
# A promise that settles after `count` animation frames.
AFTER_FRAMES = "new Promise((resolve) => { let left = %d; const next = () => --left < 0 ? resolve() : requestAnimationFrame(next); next(); })"

# A clock the test drives: the page's setInterval replaced before any of its scripts runs, so
# the game's one-second clock steps only when the test says. Each step fires every running
# interval once and then lets the page run until its queue is handled (one macrotask: the loop
# resumes in a microtask and runs until it waits again).
TEST_CLOCK = r"""
(() => {
  const running = new Map();
  let next = 1;
  window.setInterval = (callback, milliseconds) => { running.set(next, callback); return next++; };
  window.clearInterval = (id) => { running.delete(id); };
  const channel = new MessageChannel();
  const waiting = [];
  channel.port1.onmessage = () => waiting.shift()();
  const yieldToPage = () => new Promise((resolve) => { waiting.push(resolve); channel.port2.postMessage(0); });
  window.testClock = {
    running: () => running.size,
    step: async (count) => {
      for (let i = 0; i < count; ++i) {
        for (const callback of [...running.values()]) callback();
        await yieldToPage();
      }
    }
  };
})();
"""


class CountingWriter:
    """A server connection's output that counts the bytes written to it."""

    def __init__(self, raw):
        self.raw = raw
        self.tavelo_total = 0

    def write(self, data):
        self.tavelo_total += len(data)
        return self.raw.write(data)

    def __getattr__(self, name):
        return getattr(self.raw, name)


class SiteServer:
    """The site folder at SITE_PATH on 127.0.0.1; `replaced` maps a file name to the bytes
    served instead of the file's (None: the file is missing), and may be changed while the
    server runs (a new release of a file). With `gzip`, a file goes out compressed to a client
    that accepts it, as a static server set up for the site does. `held` maps a file name to a
    threading.Event: a request for it is answered only once the event is set (a file that is
    slow to come). `sent` lists what went out: (path, status, bytes on the wire, headers
    included)."""

    def __init__(self, site, replaced=None, gzip=False, held=None):
        self.replaced = replaced = dict(replaced or {})
        held = dict(held or {})
        self.sent = sent = []
        compress = gzip

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              ".wasm": "application/wasm", ".js": "text/javascript",
                              ".webmanifest": "application/manifest+json"}

            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=site, **kwargs)

            def do_GET(self):
                path = self.path.split("?", 1)[0]
                if not path.startswith(SITE_PATH):
                    self.send_error(404)
                    return
                name = path[len(SITE_PATH):] or "index.html"
                if name in held:
                    held[name].wait(60)
                if name in replaced:
                    if replaced[name] is None:
                        self.send_error(404)
                        return
                    self.send_body(replaced[name], self.guess_type(name))
                    return
                if compress and "gzip" in self.headers.get("Accept-Encoding", ""):
                    try:
                        with open(os.path.join(site, name), "rb") as file:
                            body = file.read()
                            modified = os.fstat(file.fileno()).st_mtime
                    except OSError:
                        self.send_error(404)
                        return
                    self.send_body(body, self.guess_type(name), gzip=True, modified=modified)
                    return
                self.path = "/" + name
                super().do_GET()

            def send_body(self, body, content_type, gzip=False, modified=None):
                """A whole file with a tag of its bytes (and its time, for a file of the folder):
                asked again with that tag or since that time, 304 and nothing."""
                tag = '"%s"' % hashlib.sha256(body).hexdigest()[:32]
                since = self.headers.get("If-Modified-Since")
                if self.headers.get("If-None-Match") == tag or (
                        modified is not None and since and since == self.date_time_string(int(modified))):
                    self.send_response(304)
                    self.send_header("ETag", tag)
                    self.end_headers()
                    return
                if gzip:
                    body = gzip_module.compress(body, 9)
                self.send_response(200)
                self.send_header("Content-Type", content_type)
                self.send_header("Content-Length", str(len(body)))
                self.send_header("ETag", tag)
                if modified is not None:
                    self.send_header("Last-Modified", self.date_time_string(int(modified)))
                if gzip:
                    self.send_header("Content-Encoding", "gzip")
                    self.send_header("Vary", "Accept-Encoding")
                self.end_headers()
                self.wfile.write(body)

            def log_request(self, code="-", size="-"):
                pass

            def handle_one_request(self):
                # What this request put on the wire: the header lines and the body.
                counted = self.wfile
                start = getattr(counted, "tavelo_total", 0)
                super().handle_one_request()
                if getattr(self, "command", None) and hasattr(self, "path"):
                    sent.append((self.path, getattr(self, "tavelo_status", None), counted.tavelo_total - start))

            def send_response_only(self, code, message=None):
                self.tavelo_status = code
                super().send_response_only(code, message)

            def setup(self):
                super().setup()
                self.wfile = CountingWriter(self.wfile)

            def log_message(self, *args):
                pass

        class Server(http.server.ThreadingHTTPServer):
            def handle_error(self, request, client_address):
                # A page that goes on to another while a file is coming (the picture library,
                # asked for after the first frame) closes the connection: nothing to report.
                if isinstance(sys.exc_info()[1], ConnectionError):
                    return
                super().handle_error(request, client_address)

        self.server = Server(("127.0.0.1", 0), Handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    @property
    def page_url(self):
        return "http://127.0.0.1:%d%sindex.html" % (self.server.server_address[1], SITE_PATH)

    def close(self):
        self.server.shutdown()
        self.server.server_close()


class PageError(AssertionError):
    pass


class Browser:
    """Headless Chromium with one page, and the DevTools protocol's session on that page."""

    def __init__(self, chromium, language="en-US", width=800, height=600, scale=1.0, test_clock=False, shared=None):
        if shared:
            self.open_tab(shared)
        else:
            self.start(chromium, language)
        self.next_id = 1
        self.console = []
        self.exceptions = []
        self.worker_versions = {}
        self.call("Runtime.enable")
        self.call("Page.enable")
        self.set_view(width, height, scale)
        self.call("Network.enable")
        self.call("Network.setUserAgentOverride", userAgent=self.evaluate("navigator.userAgent"),
                  acceptLanguage=language)
        if test_clock:
            self.call("Page.addScriptToEvaluateOnNewDocument", source=TEST_CLOCK)

    def open_tab(self, port):
        """A page of its own in a Chromium already running (page_browser.py): a tab opens in
        a fraction of the time a browser takes to start."""
        self.process = None
        request = urllib.request.Request("http://127.0.0.1:%d/json/new?about:blank" % port, method="PUT")
        with urllib.request.urlopen(request) as answer:
            page = json.load(answer)
        self.port, self.tab = port, page["id"]
        self.socket = websocket.create_connection(page["webSocketDebuggerUrl"], suppress_origin=True, timeout=60)

    def start(self, chromium, language):
        self.tab = None
        self.profile = tempfile.mkdtemp(prefix="tavelo-chromium-")
        self.process = subprocess.Popen(
            [chromium, "--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
             "--no-default-browser-check", "--disable-extensions", "--remote-debugging-port=0",
             "--user-data-dir=" + self.profile, "--lang=" + language, "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        port = None
        for line in self.process.stderr:
            found = re.search(r"DevTools listening on ws://127\.0\.0\.1:(\d+)/", line)
            if found:
                port = int(found.group(1))
                break
        if port is None:
            self.close()
            raise PageError("Chromium did not start its DevTools server")
        # The rest of Chromium's chatter is read and dropped, so its pipe never fills.
        threading.Thread(target=self.process.stderr.read, daemon=True).start()
        with urllib.request.urlopen("http://127.0.0.1:%d/json/list" % port) as answer:
            targets = json.load(answer)
        page = next(t for t in targets if t.get("type") == "page")
        self.socket = websocket.create_connection(page["webSocketDebuggerUrl"], suppress_origin=True, timeout=60)

    def set_view(self, width, height, scale):
        """The viewport's size in CSS pixels and its device pixels per CSS pixel."""
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=scale, mobile=False)

    def close(self):
        try:
            self.socket.close()
        except Exception:
            pass
        if self.tab:
            with urllib.request.urlopen("http://127.0.0.1:%d/json/close/%s" % (self.port, self.tab)):
                pass
            return
        self.process.kill()
        self.process.wait()
        self.process.stderr.close()
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # --- the protocol ---

    def call(self, method, **params):
        message_id = self.next_id
        self.next_id += 1
        self.socket.send(json.dumps({"id": message_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == message_id:
                if "error" in message:
                    raise PageError("%s: %s" % (method, message["error"]))
                return message.get("result", {})
            self.note_event(message)

    def note_event(self, message):
        method = message.get("method")
        if method == "Runtime.consoleAPICalled":
            params = message["params"]
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in params["args"])
            self.console.append((params["type"], text))
        elif method == "Runtime.exceptionThrown":
            self.exceptions.append(message["params"]["exceptionDetails"])
        elif method == "ServiceWorker.workerVersionUpdated":
            for version in message["params"]["versions"]:
                self.worker_versions[version["versionId"]] = version["status"]

    def wait_for_workers(self, condition, what, frames=WAIT_FRAMES):
        """Waits until `condition` holds of the service workers' versions, {id: status}, as the
        browser reports them (after ServiceWorker.enable); for a moment when no page of the site
        is open, counted in the frames of the page that is (about:blank)."""
        waited = 0
        while not condition(self.worker_versions):
            if waited >= frames:
                raise PageError("waited %d frames for %s; workers: %s" % (frames, what, self.worker_versions))
            # The browser's reports come in while the page's frames go by.
            self.evaluate(AFTER_FRAMES % FRAMES_A_CALL)
            waited += FRAMES_A_CALL

    def evaluate(self, expression):
        """The value of a JavaScript expression in the page, awaited if it is a promise."""
        result = self.call("Runtime.evaluate", expression=expression, awaitPromise=True, returnByValue=True)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            raise PageError("%s\n%s" % (expression, details.get("exception", {}).get("description", details)))
        return result["result"].get("value")

    def wait_for(self, condition, what, frames=WAIT_FRAMES):
        """Waits until the JavaScript expression `condition` is true in the page: polled once a
        frame, for `frames` frames at most."""
        script = """new Promise((resolve) => {
            let left = %d;
            const poll = () => {
              let value = false;
              try { value = !!(%s); } catch (e) {}
              if (value || --left < 0) resolve(value); else requestAnimationFrame(poll);
            };
            poll();
        })"""
        waited = 0
        while waited < frames:
            count = min(FRAMES_A_CALL, frames - waited)
            if self.evaluate(script % (count, condition)):
                return
            waited += count
        raise PageError("waited %d frames for %s; console: %s" % (frames, what, self.console))

    def settled(self, promise, what, frames=WAIT_FRAMES):
        """The value of a JavaScript promise, waited for as wait_for waits (a promise left to
        the socket's time limit would be waited for in seconds)."""
        slot = "taveloSettled%d" % self.next_id
        self.evaluate("""window.%s = null; Promise.resolve(%s).then((value) => { window.%s = {value: value}; },
                                                                  (error) => { window.%s = {error: String(error)}; }), 0"""
                      % (slot, promise, slot, slot))
        self.wait_for("window.%s" % slot, what, frames)
        outcome = self.evaluate("window.%s" % slot)
        if "error" in outcome:
            raise PageError("%s: %s" % (what, outcome["error"]))
        return outcome.get("value")

    def open(self, url):
        """Opens the page and waits until the game's window is on it."""
        # The document before is marked, so that its window is not taken for the new one's.
        self.evaluate("window.taveloLeft = true")
        self.call("Page.navigate", url=url)
        self.wait_for("!window.taveloLeft && document.querySelector('%s canvas[aria-label]')" % PROGRAM_WINDOW,
                      "the game's window")

    def leave(self):
        """Ends the page's document (about:blank): nothing of it runs or reports after this."""
        self.call("Page.navigate", url="about:blank")
        self.wait_for("location.href == 'about:blank'", "the page to leave")

    def screenshot(self, path):
        shot = self.call("Page.captureScreenshot", format="png")
        with open(path, "wb") as out:
            out.write(base64.b64decode(shot["data"]))

    # --- the player's hands ---

    def viewport_point(self, selector, x, y):
        """Where the middle of layout pixel (x, y) of an element lies in the viewport."""
        return self.evaluate("""(() => {
            const element = document.querySelector(%s);
            const box = element.getBoundingClientRect();
            const width = element.offsetWidth, height = element.offsetHeight;
            return [box.left + (%d + 0.5) * box.width / width, box.top + (%d + 0.5) * box.height / height];
        })()""" % (json.dumps(selector), x, y))

    def mouse(self, kind, point, button="left", click_count=1, at=None):
        stamp = {} if at is None else {"timestamp": at}
        self.call("Input.dispatchMouseEvent", type=kind, x=point[0], y=point[1], button=button,
                  buttons=1 if kind == "mousePressed" else 0, clickCount=click_count, **stamp)

    def click_at(self, selector, x, y, button="left", click_count=1, at=None):
        """A click on layout pixel (x, y) of an element; `at`, if given, is when it happened
        (seconds since the epoch), which the page sees as the events' time."""
        point = self.viewport_point(selector, x, y)
        self.mouse("mouseMoved", point, button="none", at=at)
        self.mouse("mousePressed", point, button, click_count, at=at)
        self.mouse("mouseReleased", point, button, click_count, at=None if at is None else at + 0.02)

    def double_click_at(self, selector, x, y):
        """Two clicks a tenth of a second apart by their own time, however late a loaded
        machine delivers the second."""
        at = time.time()
        self.click_at(selector, x, y, click_count=1, at=at)
        self.click_at(selector, x, y, click_count=2, at=at + 0.1)

    def tap_at(self, selector, x, y, at=None):
        """A finger's tap on layout pixel (x, y) of an element (the page sees touch pointers); `at`,
        if given, is when it happened (seconds since the epoch), which the page sees as the
        events' time."""
        point = self.viewport_point(selector, x, y)
        self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
        stamp = {} if at is None else {"timestamp": at}
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": point[0], "y": point[1]}], **stamp)
        stamp = {} if at is None else {"timestamp": at + 0.02}
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[], **stamp)

    def double_tap_at(self, selector, first, second):
        """Two taps a tenth of a second apart by their own time, at layout pixels `first` and
        `second` of an element, however late a loaded machine delivers the second."""
        at = time.time()
        self.tap_at(selector, *first, at=at)
        self.tap_at(selector, *second, at=at + 0.1)

    def click(self, selector):
        """A click in the middle of an element, as on a push button."""
        width, height = self.evaluate("(() => { const e = document.querySelector(%s); return [e.offsetWidth, e.offsetHeight]; })()"
                                      % json.dumps(selector))
        self.click_at(selector, width // 2, height // 2)

    def key(self, key):
        """A key typed to whatever has the focus: Enter or Escape."""
        codes = {"Enter": 13, "Escape": 27}
        self.call("Input.dispatchKeyEvent", type="rawKeyDown", key=key, code=key, windowsVirtualKeyCode=codes[key],
                  text="\r" if key == "Enter" else "")
        if key == "Enter":
            self.call("Input.dispatchKeyEvent", type="char", key=key, code=key, text="\r")
        self.call("Input.dispatchKeyEvent", type="keyUp", key=key, code=key, windowsVirtualKeyCode=codes[key])

    # --- the player's eyes ---

    def canvas_pixels(self, selector):
        """A canvas's pixels as rows of 0xRRGGBB, at the layout's size."""
        width, height, data = self.evaluate("""(() => {
            const canvas = document.querySelector(%s);
            const bytes = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
            let text = "";
            for (let i = 0; i < bytes.length; i += 4096)
              text += String.fromCharCode.apply(null, bytes.subarray(i, i + 4096));
            return [canvas.width, canvas.height, btoa(text)];
        })()""" % json.dumps(selector))
        raw = base64.b64decode(data)
        return [[(raw[(y * width + x) * 4] << 16) | (raw[(y * width + x) * 4 + 1] << 8) | raw[(y * width + x) * 4 + 2]
                 for x in range(width)] for y in range(height)]

    def boxes(self):
        """The open boxes, bottom first: title, text and the buttons' words of each."""
        return self.evaluate("""[...document.querySelectorAll("dialog[open]")].map((box) => ({
            title: box.querySelector(".tavelo-box-title").textContent,
            text: box.querySelector(".tavelo-box-text").textContent,
            buttons: [...box.querySelectorAll("button")].map((b) => b.textContent),
            focused: document.activeElement && box.contains(document.activeElement) ? document.activeElement.textContent : null
        }))""")

    def wait_for_boxes(self, count, what):
        self.wait_for("document.querySelectorAll('dialog[open]').length == %d" % count, what)


# CTest's status for a test that skipped itself (the page tests' SKIP_RETURN_CODE).
SKIPPED = 77


def chromium_from_environment():
    """The Chromium the tests run in; without one, the test ends as skipped and says why."""
    chromium = shutil.which(os.environ.get("TAVELO_CHROMIUM") or "chromium")
    if not chromium:
        print("skipped: chromium is not installed (Debian's chromium)", flush=True)
        sys.exit(SKIPPED)
    return chromium
