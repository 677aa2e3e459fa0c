"""The window's first frame in the page: the copy of the window that index.html shows before the
program has loaded is the program's own first frame (its markup and its pictures, as
first_frame.py writes them), looks pixel for pixel as the program's window does when that takes
its place, at 1 and 2 device pixels per CSS pixel, and a press on the copy's Start is the game's
first event once the program runs.

    first_frame_test.py SITE_FOLDER
"""

import base64
import json
import os
import sys
import tempfile
import threading
import unittest

import first_frame
import page_session
import round_one_test

START = round_one_test.START
COPY = "#tavelo-stage > .tavelo-first-frame"
REWRITE = "cmake --build --preset web --target first_frame, then build again"

# The pixels of two pictures, one from each URL, the same: true, or what differs.
SAME_PIXELS = """Promise.all([%s, %s].map((url) => new Promise((resolve, reject) => {
  const picture = new Image();
  picture.onload = () => {
    const canvas = document.createElement("canvas");
    canvas.width = picture.naturalWidth;
    canvas.height = picture.naturalHeight;
    const context = canvas.getContext("2d");
    context.drawImage(picture, 0, 0);
    resolve([canvas.width, canvas.height, context.getImageData(0, 0, canvas.width, canvas.height).data]);
  };
  picture.onerror = () => reject(new Error("cannot load " + url.slice(0, 40)));
  picture.src = url;
}))).then(([a, b]) => {
  if (a[0] != b[0] || a[1] != b[1]) return "sizes " + a[0] + "x" + a[1] + " and " + b[0] + "x" + b[1];
  const differing = a[2].findIndex((byte, i) => byte != b[2][i]);
  return differing < 0 ? true : "first difference at pixel " + Math.floor(differing / 4);
})"""


class FirstFrame(unittest.TestCase):
    site = None

    @classmethod
    def setUpClass(cls):
        cls.page = page_session.Browser(page_session.chromium_from_environment(), width=1000, height=720)

    @classmethod
    def tearDownClass(cls):
        cls.page.close()

    def serve(self, held=None):
        server = page_session.SiteServer(self.site, held=held)
        self.addCleanup(server.close)
        self.addCleanup(self.page.leave)
        return server

    def open_with_program_held(self):
        """The page with its copy shown and the program's script not yet come: a fresh site
        address each time, so that no service worker answers for it."""
        arrives = threading.Event()
        server = self.serve(held={"tavelo.js": arrives})
        self.addCleanup(arrives.set)
        page = self.page
        page.console.clear()
        page.exceptions.clear()
        page.evaluate("window.taveloLeft = true")
        page.call("Page.navigate", url=server.page_url)
        page.wait_for("!window.taveloLeft && document.querySelector('%s img') && document.querySelector('%s img').complete"
                      % (COPY, COPY), "the page's copy of the window with its picture")
        self.assertIsNone(page.evaluate("document.querySelector(%s)" % json.dumps(page_session.PROGRAM_WINDOW)))
        return page, arrives

    def window_shot(self, page, box):
        shot = page.call("Page.captureScreenshot", format="png",
                         clip={"x": box[0], "y": box[1], "width": box[2], "height": box[3], "scale": 1})
        return base64.b64decode(shot["data"])

    def test_the_pages_copy_is_the_programs_first_frame(self):
        server = self.serve()
        self.page.open(server.page_url)
        copy = first_frame.copy_of_window(self.page)
        with open(os.path.join(self.site, "index.html"), encoding="utf-8") as file:
            in_page = first_frame.copy_in_page(file.read())
        self.assertEqual(in_page, copy["markup"], "the page's copy is not the program's window: run " + REWRITE)
        pictures = sorted(name for name in os.listdir(self.site) if name.startswith("first-frame-"))
        self.assertEqual(pictures, ["first-frame-%d.png" % n for n in range(len(copy["pictures"]))],
                         "the copy's pictures: run " + REWRITE)
        for number, picture in enumerate(copy["pictures"]):
            same = self.page.evaluate(SAME_PIXELS % (json.dumps("first-frame-%d.png" % number), json.dumps(picture)))
            self.assertIs(same, True, "first-frame-%d.png is not the program's canvas (%s): run %s" % (number, same, REWRITE))

    def test_the_copy_looks_as_the_window_that_takes_its_place(self):
        self.addCleanup(self.page.set_view, 1000, 720, 1)
        for scale in (1, 2):
            with self.subTest(scale=scale):
                self.page.set_view(1000, 720, scale)
                page, arrives = self.open_with_program_held()
                box = page.evaluate("(() => { const b = document.querySelector('%s').getBoundingClientRect(); "
                                    "return [b.left, b.top, b.width, b.height]; })()" % COPY)
                before = self.window_shot(page, box)
                arrives.set()
                page.wait_for("document.querySelector('%s canvas[aria-label]')" % page_session.PROGRAM_WINDOW,
                              "the program's window")
                first_frame.wait_until_settled(page)
                self.assertIsNone(page.evaluate("document.querySelector(%s)" % json.dumps(COPY)))
                after = self.window_shot(page, box)
                if before != after:
                    folder = tempfile.mkdtemp(prefix="tavelo-first-frame-")
                    for name, shot in (("copy.png", before), ("window.png", after)):
                        with open(os.path.join(folder, name), "wb") as file:
                            file.write(shot)
                    self.fail("the copy and the program's window differ at scale %s (both in %s)" % (scale, folder))
                self.assertEqual(page.exceptions, [])

    def test_a_press_on_the_copys_start_starts_round_one(self):
        page, arrives = self.open_with_program_held()
        page.click(COPY + " " + START)
        self.assertEqual(page.evaluate("window.taveloFirstFramePresses"), ["시작"])
        arrives.set()
        page.wait_for("document.querySelector(%s).disabled" % json.dumps(page_session.PROGRAM_WINDOW + " " + START),
                      "the press on the copy to start round 1")
        self.assertEqual(page.boxes(), [])
        self.assertEqual(page.exceptions, [])


if __name__ == "__main__":
    FirstFrame.site = sys.argv[1]
    unittest.main(argv=sys.argv[:1], verbosity=2)
