"""The picture library slow to come: the game's window is on the page before the file has
arrived, a press on Start made meanwhile waits for it and then deals round 1 from the library's
first picture; a library that turns out missing still gives the game's box at that press, and
the game goes on.

    late_library_test.py SITE_FOLDER
"""

import os
import sys
import threading
import unittest

import library_pictures
import page_session
import round_one_test

START = round_one_test.START
LIBRARY = page_session.SITE_PATH + "redo_dll.dll"


class LateLibrary(unittest.TestCase):
    site = None

    @classmethod
    def setUpClass(cls):
        cls.page = page_session.Browser(page_session.chromium_from_environment(), test_clock=True)

    @classmethod
    def tearDownClass(cls):
        cls.page.close()

    def open_with_library_held(self, replaced):
        arrives = threading.Event()
        server = page_session.SiteServer(self.site, replaced=replaced, held={"redo_dll.dll": arrives})
        self.addCleanup(server.close)
        self.addCleanup(arrives.set)
        # The page leaves before its server closes (cleanups run last first): its offline set-up,
        # still under way, would otherwise fail on the closed server, and that warning, read on
        # the next test's first call, was taken for the next page's.
        self.addCleanup(self.page.leave)
        page = self.page
        page.console.clear()
        page.exceptions.clear()
        page.open(server.page_url)
        # The window is up and the library has not gone out.
        self.assertNotIn(LIBRARY, [path for path, _, _ in server.sent])
        page.click(START)
        # Two frames for the press to reach the page's queue: it waits there for the library.
        page.evaluate("new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)))")
        self.assertFalse(page.evaluate("document.querySelector(%r).disabled" % START))
        self.assertEqual(page.boxes(), [])
        arrives.set()
        return page

    def test_a_press_before_the_library_has_come_deals_round_one_once_it_has(self):
        picture = library_pictures.library_picture(os.path.join(self.site, "redo_dll.dll"), "REDO00")
        page = self.open_with_library_held({})
        page.wait_for("document.querySelector(%r).disabled" % START, "the press to start round 1")
        deal = round_one_test.read_deal(page.canvas_pixels(round_one_test.BOARD), picture)
        self.assertEqual(sorted(deal), list(range(9)), "every tile of the first picture once and one empty cell: %s" % (deal,))
        self.assertEqual(page.console, [])
        self.assertEqual(page.exceptions, [])

    def test_a_press_before_a_missing_library_is_known_gives_the_box(self):
        page = self.open_with_library_held({"redo_dll.dll": None})
        page.wait_for_boxes(1, "the box of the press")
        self.assertEqual(page.boxes()[0]["text"], "Resource redo00 not found.")
        page.key("Enter")
        page.wait_for_boxes(0, "the box to close")
        self.assertFalse(page.evaluate("document.querySelector(%r).disabled" % START))
        self.assertEqual(page.exceptions, [])


if __name__ == "__main__":
    LateLibrary.site = sys.argv[1]
    unittest.main(argv=sys.argv[:1], verbosity=2)
