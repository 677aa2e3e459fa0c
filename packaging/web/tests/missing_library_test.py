"""The picture library missing beside the page, or damaged: Start shows the game's box and the
game goes on; the console gets one line naming where the page's program looked and what it found
there, once, however often Start is pressed.

    missing_library_test.py SITE_FOLDER
"""

import sys
import unittest

import page_session

START = "button[aria-label='시작']"
MISSING_TEXT = "Resource redo00 not found."

# What the server hands out for redo_dll.dll (None: nothing, 404), and what the line says of it.
CASES = [
    (None, "missing"),
    (b"MZ" + bytes(200), "not a valid picture library"),
]


class MissingLibrary(unittest.TestCase):
    site = None

    def test_start_says_what_is_missing_and_the_game_goes_on(self):
        for served, found in CASES:
            with self.subTest(found=found):
                server = page_session.SiteServer(self.site, replaced={"redo_dll.dll": served})
                try:
                    with page_session.Browser(page_session.chromium_from_environment(), test_clock=True) as page:
                        page.open(server.page_url)
                        for attempt in range(2):
                            page.click(START)
                            page.wait_for_boxes(1, "the box of start %d" % (attempt + 1))
                            self.assertEqual(page.boxes()[0]["text"], MISSING_TEXT)
                            self.assertEqual(page.boxes()[0]["title"], "tavelo")
                            page.key("Enter")
                            page.wait_for_boxes(0, "the box to close")
                            # Nothing else changed: Start is still there to press.
                            self.assertFalse(page.evaluate("document.querySelector(%r).disabled" % START))
                        self.assertEqual(page.console, [
                            ("error", "tavelo: cannot read picture REDO00 from redo_dll.dll; looked in %s (%s)"
                             % (page_session.SITE_PATH.rstrip("/"), found))])
                finally:
                    server.close()


if __name__ == "__main__":
    MissingLibrary.site = sys.argv[1]
    unittest.main(argv=sys.argv[:1], verbosity=2)
