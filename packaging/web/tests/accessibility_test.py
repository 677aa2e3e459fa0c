"""The window as a screen reader meets it: Chromium's accessibility tree (DevTools
Accessibility.getFullAXTree) read at the start, in a round with the clock stepped, and with a box
open. Each node the tree must show is looked for by role and name; what it must not show (the
hidden button) must be absent or ignored.

    accessibility_test.py SITE_FOLDER
"""

import sys
import unittest

import page_session

START = "button[aria-label='시작']"
PREVIEW = "canvas[aria-label='완성 그림']"
NO_CHEAT = "치트키는 없어여\n\t^^수거;;;"

# Role and name of every node the tree must hold.
SHOWN = [
    ("region", "Tavelo ^^"),
    ("button", "시작"),
    ("button", "종료"),
    ("progressbar", "경과 시간"),
    ("image", "퍼즐 판"),
    ("image", "완성 그림"),
    ("group", "진행상황"),
]
# Names no node shown to a reader may carry: the button the window keeps hidden.
HIDDEN = ["Remix"]


def value(node, key):
    return (node.get(key) or {}).get("value")


def shown_nodes(page):
    """The tree's nodes a reader meets (not ignored): role, name, value, description, properties."""
    nodes = page.call("Accessibility.getFullAXTree")["nodes"]
    found = []
    for node in nodes:
        if node.get("ignored"):
            continue
        properties = {p["name"]: p["value"].get("value") for p in node.get("properties", [])}
        found.append({"role": value(node, "role"), "name": (value(node, "name") or "").strip(),
                      "value": value(node, "value"), "description": value(node, "description"),
                      "properties": properties})
    return found


class Accessibility(unittest.TestCase):
    site = None

    def find(self, nodes, role, name):
        matches = [n for n in nodes if n["role"] == role and n["name"] == name]
        self.assertEqual(len(matches), 1, "one %s named %r in %s" % (role, name, [(n["role"], n["name"]) for n in nodes]))
        return matches[0]

    def test_the_tree_names_the_window_and_its_controls(self):
        server = page_session.SiteServer(self.site)
        self.addCleanup(server.close)
        page = page_session.Browser(page_session.chromium_from_environment(), test_clock=True)
        self.addCleanup(page.close)
        page.open(server.page_url)
        page.call("Accessibility.enable")

        with self.subTest(moment="start"):
            nodes = shown_nodes(page)
            for role, name in SHOWN:
                self.find(nodes, role, name)
            for name in HIDDEN:
                self.assertEqual([n for n in nodes if name in n["name"]], [])
            self.assertEqual(self.find(nodes, "button", "종료")["properties"].get("disabled"), None)
            clock = self.find(nodes, "progressbar", "경과 시간")
            self.assertEqual((clock["properties"].get("valuemin"), clock["value"], clock["properties"].get("valuemax")), (0, 0, 300))

        with self.subTest(moment="a round, 7 seconds in"):
            page.click(START)
            page.wait_for("document.querySelector(%r).disabled" % START, "Start to be pressed")
            page.evaluate("testClock.step(7)")
            nodes = shown_nodes(page)
            self.assertTrue(self.find(nodes, "button", "시작")["properties"].get("disabled"))
            clock = self.find(nodes, "progressbar", "경과 시간")
            self.assertEqual((clock["value"], clock["properties"].get("valuemax")), (7, 300))

        with self.subTest(moment="a box open"):
            page.double_click_at(PREVIEW, 50, 50)
            page.wait_for_boxes(1, "the preview's box")
            nodes = shown_nodes(page)
            box = self.find(nodes, "dialog", "tavelo")
            # A reader speaks the text's words; its line breaks and tabs are white space to it.
            self.assertEqual((box["description"] or "").split(), NO_CHEAT.split())
            self.assertTrue(box["properties"].get("modal"))
            self.find(nodes, "button", "OK")
            # The window behind a modal box is out of the reader's way.
            self.assertEqual([n for n in nodes if n["name"] in ("시작", "퍼즐 판")], [])
        self.assertEqual(page.exceptions, [])


if __name__ == "__main__":
    Accessibility.site = sys.argv[1]
    unittest.main(argv=sys.argv[:1], verbosity=2)
