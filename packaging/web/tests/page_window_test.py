"""The game's window as the page shows it: one element named by the caption, whose box is the
client area; every control a page element of its kind at its layout place; the whole window
scaled as one; and the keys of the boxes as on the desktop.

    page_window_test.py SITE_FOLDER
"""

import sys
import unittest

import page_session

# The window's controls as designed: the element, the element it stands in (the window is
# "window"), its place in that element's box, and the text or name it is found by. Labels size
# themselves to their text, so only their corner is checked.
CONTROLS = [
    ("button", "window", (328, 291, 56, 25), "시  작"),
    ("button", "window", (385, 291, 56, 25), "종  료"),
    ("fieldset", "window", (328, 143, 114, 137), " 진행상황 "),
    ("span", "fieldset", (8, 17, None, None), "클릭횟수"),
    ("span", "fieldset", (8, 38, None, None), "지금몇판"),
    ("span", "fieldset", (8, 60, None, None), "현재점수"),
    ("span", "fieldset", (64, 60, None, None), "20000"),
    ("div", "window", (328, 8, 114, 114), "panel 1"),
    ("canvas", "div", (6, 6, 100, 100), "완성 그림"),
    ("progress", "window", (328, 128, 114, 10), "경과 시간"),
    ("div", "window", (4, 4, 314, 314), "panel 2"),
    ("canvas", "div", (7, 7, 300, 300), "퍼즐 판"),
]

# Every element of the window with what a row above is checked against; panels, which show no
# text and have no name, are told apart by their order.
SHOWN = """(() => {
    const window_ = document.querySelector('.tavelo-window');
    let panels = 0;
    return [...window_.querySelectorAll('*')].filter((e) => e.style.position == 'absolute').map((e) => {
        const parent = e.parentElement == window_ ? 'window' : e.parentElement.tagName.toLowerCase();
        let key = e.tagName == 'FIELDSET' ? e.querySelector('legend').textContent
                : e.tagName == 'DIV' ? 'panel ' + (++panels)
                : e.getAttribute('aria-label') && e.tagName != 'SPAN' && e.tagName != 'BUTTON' ? e.getAttribute('aria-label')
                : e.textContent;
        return {tag: e.tagName.toLowerCase(), parent: parent, key: key, place: [e.offsetLeft, e.offsetTop, e.offsetWidth, e.offsetHeight],
                hidden: e.hidden, cursor: getComputedStyle(e).cursor};
    });
})()"""


class PageWindow(unittest.TestCase):
    site = None

    def setUp(self):
        self.server = page_session.SiteServer(self.site)
        self.addCleanup(self.server.close)
        self.page = page_session.Browser(page_session.chromium_from_environment(), width=1000, height=800)
        self.addCleanup(self.page.close)
        self.page.open(self.server.page_url)

    def test_the_window_is_one_element_named_by_its_caption(self):
        page = self.page
        self.assertEqual(page.evaluate("document.title"), "Tavelo ^^")
        self.assertEqual(page.evaluate("""(() => { const w = document.querySelector('.tavelo-window');
            return [w.getAttribute('role'), w.getAttribute('aria-label'), w.offsetWidth, w.offsetHeight]; })()"""),
                         ["region", "Tavelo ^^", 448, 323])
        self.assertEqual(page.evaluate("document.querySelectorAll('.tavelo-window').length"), 1)

    def test_every_control_is_an_element_of_its_kind_where_the_layout_puts_it(self):
        shown = {(e["tag"], e["key"]): e for e in self.page.evaluate(SHOWN)}
        for tag, parent, place, key in CONTROLS:
            with self.subTest(control=key):
                self.assertIn((tag, key), shown)
                element = shown[(tag, key)]
                self.assertEqual(element["parent"], parent)
                self.assertFalse(element["hidden"])
                for want, got in zip(place, element["place"]):
                    if want is not None:
                        self.assertEqual(got, want, "place %s" % (element["place"],))
                # The hand over the play area alone.
                self.assertEqual(element["cursor"], "pointer" if key == "퍼즐 판" else "auto" if tag != "button" else "default")
        # The game's hidden button is there, and hidden.
        self.assertTrue(shown[("button", "Remix")]["hidden"])
        self.assertEqual(self.page.evaluate("document.querySelector('progress').max"), 300)

    def test_the_window_is_scaled_as_a_whole_to_fit_the_viewport(self):
        page = self.page
        # viewport width, height, device pixel ratio, and the scale expected: whole device pixels
        # per layout pixel where they fit, the largest fit below one layout pixel a CSS pixel.
        views = [(1000, 800, 1.0, 2.0), (1000, 800, 1.5, 2.0), (1000, 800, 3.0, 2.0), (700, 600, 1.5, 4 / 3),
                 (448, 323, 1.0, 1.0), (336, 243, 1.0, 0.75)]
        for width, height, ratio, scale in views:
            with self.subTest(viewport=(width, height), ratio=ratio):
                page.set_view(width, height, ratio)
                page.wait_for("Math.abs(document.querySelector('.tavelo-window').getBoundingClientRect().width - %f) < 0.01"
                              % (448 * scale), "the window to be fitted again")
                # Every control's box on screen is its layout box at that scale from the window's corner.
                misplaced = page.evaluate("""(() => {
                    const w = document.querySelector('.tavelo-window'), origin = w.getBoundingClientRect();
                    const out = [];
                    for (const e of w.querySelectorAll('button, fieldset, progress, canvas')) {
                        if (e.hidden) continue;
                        let left = 0, top = 0;
                        for (let n = e; n != w; n = n.offsetParent) { left += n.offsetLeft; top += n.offsetTop; }
                        const box = e.getBoundingClientRect();
                        const want = [origin.left + left * %f, origin.top + top * %f, e.offsetWidth * %f, e.offsetHeight * %f];
                        const got = [box.left, box.top, box.width, box.height];
                        if (got.some((v, i) => Math.abs(v - want[i]) > 0.01)) out.push([e.tagName, want, got]);
                    }
                    return out;
                })()""" % (scale, scale, scale, scale))
                self.assertEqual(misplaced, [])
                inside = page.evaluate("""(() => { const b = document.querySelector('.tavelo-window').getBoundingClientRect();
                    return b.left >= 0 && b.top >= 0 && b.right <= innerWidth + 0.01 && b.bottom <= innerHeight + 0.01; })()""")
                self.assertTrue(inside, "the whole window inside the viewport")

    def test_the_boxes_answer_enter_and_escape_as_on_the_desktop(self):
        page = self.page
        # The game's message: Enter and Escape both press its one button.
        for key in ("Enter", "Escape"):
            with self.subTest(key=key):
                page.double_click_at("canvas[aria-label='완성 그림']", 50, 50)
                page.wait_for_boxes(1, "the preview's box")
                page.key(key)
                page.wait_for_boxes(0, "%s to answer the box" % key)
        self.assertEqual(page.exceptions, [])


if __name__ == "__main__":
    PageWindow.site = sys.argv[1]
    unittest.main(argv=sys.argv[:1], verbosity=2)
