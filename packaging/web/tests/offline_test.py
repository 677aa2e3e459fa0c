"""The site installed by the browser: after one visit its service worker holds every file of the
release, the game starts and plays round 1 with the network off and the server gone; a new
release's worker fills a cache of its own, never shows a page of two releases, and deletes the
old cache when it takes over. The manifest names the game, its colours and icons.

    offline_test.py SITE_FOLDER
"""

import json
import os
import re
import struct
import sys
import unittest

import page_session
import round_one_test

BOARD = round_one_test.BOARD
START = round_one_test.START
SIDE = round_one_test.SIDE
MARKER = b'<meta name="tavelo-release" content="next">'

# Every file the page needs, which the worker must keep.
KEPT = ["index.html", "tavelo.css", "tavelo.js", "tavelo.wasm", "redo_dll.dll", "tavelo.png",
        "tavelo-192.png", "tavelo-512.png", "manifest.webmanifest", "tavelo-packer.js", "tavelo-packer.wasm",
        "first-frame-0.png"]

# The state a worker of the registration reaches (or "redundant", if it fails), once it does: a
# promise, for Browser.settled.
# `ready` waits for the first visit's registration, which the page makes once the game started;
# `update` asks the server for the worker's file, as the browser does now and then by itself.
def worker_state(which, state, update=False):
    return """navigator.serviceWorker.ready.then((registration) => %s.then(() => new Promise((resolve) => {
        const worker = registration.%s;
        if (!worker) { resolve(null); return; }
        const done = () => worker.state == "%s" || worker.state == "redundant";
        if (done()) resolve(worker.state);
        else worker.addEventListener("statechange", () => done() && resolve(worker.state));
    })))""" % ("registration.update()" if update else "Promise.resolve()", which, state)


KEPT_FILES = """caches.keys().then((names) => Promise.all(names.map((name) => caches.open(name)
    .then((cache) => cache.keys()).then((requests) => [name, requests.map((r) => r.url.replace(/^.*[/]/, "")).sort()]))))"""


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise AssertionError("not a PNG")
    return struct.unpack(">II", data[16:24])


def play_round_one(test, page, picture):
    """Start, the deal read from the board, solved click by click, the win's box answered."""
    page.click(START)
    page.wait_for("document.querySelector(%r).disabled" % START, "Start to be pressed")
    deal = round_one_test.read_deal(page.canvas_pixels(BOARD), picture)
    test.assertEqual(sorted(deal), list(range(9)), "every tile once and one empty cell: %s" % (deal,))
    clicks = round_one_test.solution(deal)
    for number, cell in enumerate(clicks):
        column, row = divmod(cell, 3)
        page.click_at(BOARD, column * SIDE + SIDE // 2, row * SIDE + SIDE // 2)
        if number < len(clicks) - 1:
            page.wait_for("document.querySelectorAll('.tavelo-label')[1].textContent == '%d'" % (number + 1),
                          "click %d to be counted" % (number + 1))
    page.wait_for_boxes(1, "the win's message")
    test.assertEqual(page.boxes()[0]["text"], "축하합니다.\n 지금 점수는  %d 점입니다." % (20000 - 5 * (len(clicks) - 1)))
    page.key("Enter")
    page.wait_for_boxes(0, "Enter to answer the box")


# A file of the site that the release does not keep, asked of the server past every cache.
FETCH_UNKEPT_FILE = "fetch('service-worker.js?' + Date.now(), {cache: 'no-store'}).then((r) => r.ok, () => false)"


class Offline(unittest.TestCase):
    site = None

    def test_manifest_names_the_game_and_its_icons(self):
        with open(os.path.join(self.site, "manifest.webmanifest")) as file:
            manifest = json.load(file)
        self.assertEqual((manifest["name"], manifest["short_name"], manifest["display"]), ("Tavelo", "Tavelo", "standalone"))
        for colour in ("background_color", "theme_color"):
            self.assertRegex(manifest[colour], r"^#[0-9a-f]{6}$")
        self.assertEqual(manifest["start_url"], "./")
        sizes = {}
        for icon in manifest["icons"]:
            with open(os.path.join(self.site, icon["src"]), "rb") as file:
                width, height = png_size(file.read())
            self.assertEqual(icon["sizes"], "%dx%d" % (width, height))
            sizes[width] = height
        self.assertEqual(sizes, {192: 192, 512: 512})
        # The browser reads it from the page as it would to install the site. The page itself
        # names it once its window's first frame is on the screen (or half a second after its
        # start, if that comes first), not in the file as it loads, where the browser would fetch
        # and decode the icons while the game starts.
        with open(os.path.join(self.site, "index.html"), "rb") as file:
            self.assertNotIn(b'rel="manifest"', file.read())
        server = page_session.SiteServer(self.site)
        self.addCleanup(server.close)
        with page_session.Browser(page_session.chromium_from_environment(), test_clock=True) as page:
            page.open(server.page_url)
            page.wait_for("document.querySelector(\"link[rel='manifest']\")", "the page to name its manifest")
            shown = page.call("Page.getAppManifest")
            self.assertEqual(shown.get("errors"), [])
            self.assertTrue(shown["url"].endswith(page_session.SITE_PATH + "manifest.webmanifest"), shown["url"])
            self.assertEqual(page.exceptions, [])

    def test_one_visit_then_a_new_release_then_round_one_offline(self):
        picture = round_one_test.library_pictures.library_picture(os.path.join(self.site, "redo_dll.dll"), "REDO00")
        with open(os.path.join(self.site, "service-worker.js"), "rb") as file:
            worker = file.read()
        with open(os.path.join(self.site, "index.html"), "rb") as file:
            index = file.read()
        release = re.search(rb'const CACHE = "(tavelo-[^"]+)";', worker).group(1).decode()
        self.assertRegex(release, r"^tavelo-\d+\.\d+\.\d+-[0-9a-f]{16}$")
        server = page_session.SiteServer(self.site)
        self.addCleanup(server.close)
        page = page_session.Browser(page_session.chromium_from_environment(), test_clock=True)
        self.addCleanup(page.close)

        # The first visit installs the release.
        page.open(server.page_url)
        self.assertEqual(page.settled(worker_state("active", "activated"), "the first release's worker"), "activated")
        self.assertEqual(page.evaluate(KEPT_FILES), [[release, sorted(KEPT)]])

        # A new release on the server: the page seen is still the old one's, whole, while the
        # new worker fills its own cache beside the old.
        server.replaced["service-worker.js"] = worker.replace(release.encode(), b"tavelo-9.9.9-next")
        server.replaced["index.html"] = index.replace(b"<head>", b"<head>\n" + MARKER)
        page.call("ServiceWorker.enable")
        page.open(server.page_url)
        self.assertFalse(page.evaluate("!!document.querySelector('meta[name=tavelo-release]')"))
        self.assertEqual(page.settled(worker_state("installing || registration.waiting", "installed", update=True),
                                      "the new release's worker to install"), "installed")
        self.assertEqual([name for name, files in page.evaluate(KEPT_FILES)], [release, "tavelo-9.9.9-next"])
        # No page of the old release open: the new one takes over, which the browser does a
        # moment after the page has gone, and the old cache goes.
        waiting = [version for version, status in page.worker_versions.items() if status == "installed"]
        self.assertEqual(len(waiting), 1, page.worker_versions)
        page.leave()
        page.wait_for_workers(lambda versions: versions[waiting[0]] == "activated", "the new release to take over")
        page.open(server.page_url)
        self.assertTrue(page.evaluate("!!document.querySelector('meta[name=tavelo-release]')"))
        self.assertEqual(page.settled(worker_state("active", "activated"), "the new release's worker"), "activated")
        self.assertEqual(page.evaluate(KEPT_FILES), [["tavelo-9.9.9-next", sorted(KEPT)]])

        self.assertTrue(page.evaluate(FETCH_UNKEPT_FILE))

        # Offline, with the server gone too: the page, the code and the pictures come from the
        # browser, and round 1 plays to its end.
        page.call("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1, uploadThroughput=-1)
        server.close()
        page.open(server.page_url)
        self.assertTrue(page.evaluate("navigator.serviceWorker.controller != null"))
        # Nothing comes from the network: the worker's own script, which the release does not
        # keep, cannot be had (it could a moment ago). The page's navigator.onLine is not asked:
        # a page just opened is not always told that the emulated network is gone.
        self.assertFalse(page.evaluate(FETCH_UNKEPT_FILE))
        play_round_one(self, page, picture)
        self.assertEqual(page.exceptions, [])


if __name__ == "__main__":
    Offline.site = sys.argv[1]
    unittest.main(argv=sys.argv[:1], verbosity=2)
