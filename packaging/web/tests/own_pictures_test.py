"""The player's own pictures in the page: eight images picked beside the window (a JPEG of a
phone held upright, stored on its side with EXIF orientation 6, and seven BMPs) are packed in the
page by the picture tool compiled for it; the library kept in the browser is byte for byte what
tavelo-pictures makes of the same files, round 1 is dealt from the first picture the right way
up, and a reload keeps it. A damaged image gets the tool's own message and leaves the kept
library as it was. Going back to the defaults deals from the page's own library again.

    own_pictures_test.py SITE_FOLDER TOOL NODE...
(TOOL: tavelo-pictures built for node, run by the NODE command line.)
"""

import base64
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

import library_pictures
import page_session
import round_one_test

START = round_one_test.START
BOARD = round_one_test.BOARD
FILE_INPUT = "#tavelo-pictures input[type=file]"
DEFAULTS = "#tavelo-pictures-default"
STATUS = "#tavelo-pictures-status"

# The four quarters of the first picture as the player saw it when taking it, the right way up:
# top left, top right, bottom left, bottom right.
UPRIGHT = [(220, 30, 30), (30, 200, 30), (30, 30, 220), (230, 220, 40)]

KEPT_LIBRARY = """new Promise((resolve, reject) => {
    const open = indexedDB.open("tavelo", 1);
    open.onupgradeneeded = () => open.result.createObjectStore("pictures");
    open.onsuccess = () => {
      const get = open.result.transaction("pictures").objectStore("pictures").get("redo_dll.dll");
      get.onsuccess = () => {
        open.result.close();
        const bytes = get.result;
        if (!bytes) { resolve(null); return; }
        let text = "";
        for (let i = 0; i < bytes.length; i += 4096) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 4096));
        resolve(btoa(text));
      };
      get.onerror = () => reject(get.error);
    };
    open.onerror = () => reject(open.error);
})"""


def bmp(width, height, pixel):
    """A 24-bit BMP file, bottom row first, of pixel(x, y) -> (r, g, b)."""
    stride = (width * 3 + 3) // 4 * 4
    rows = b""
    for y in reversed(range(height)):
        row = b"".join(bytes((b, g, r)) for r, g, b in (pixel(x, y) for x in range(width)))
        rows += row + bytes(stride - len(row))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(rows), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    return header + info + rows


def exif_orientation(jpeg, orientation):
    """The JPEG with an EXIF segment saying how it is to be turned, right after its start."""
    tiff = b"II*\x00" + struct.pack("<I", 8) + struct.pack("<H", 1) + \
        struct.pack("<HHIHH", 0x0112, 3, 1, orientation, 0) + struct.pack("<I", 0)
    segment = b"Exif\x00\x00" + tiff
    return jpeg[:2] + b"\xff\xe1" + struct.pack(">H", len(segment) + 2) + segment + jpeg[2:]


def sideways_photo(folder):
    """The upright picture (300 wide, 400 high) stored turned a quarter to the left, 400 x 300,
    as a phone stores it, with orientation 6 (turn it a quarter to the right to show it)."""
    width, height = 300, 400

    def upright(x, y):
        return UPRIGHT[(2 if y >= height // 2 else 0) + (1 if x >= width // 2 else 0)]

    # Stored pixel (sx, sy) of the 400 x 300 image is shown, once turned right, at (299 - sy, sx).
    stored = bmp(height, width, lambda sx, sy: upright(width - 1 - sy, sx))
    source = os.path.join(folder, "stored.bmp")
    with open(source, "wb") as file:
        file.write(stored)
    plain = os.path.join(folder, "stored.jpg")
    subprocess.run(["convert", source, "-quality", "95", "-strip", plain], check=True)
    with open(plain, "rb") as file:
        data = exif_orientation(file.read(), 6)
    os.remove(source)
    os.remove(plain)
    return data


def make_images(folder):
    """Eight image files whose names put them in round order; the first the sideways photo."""
    names = ["1-photo.jpg"]
    with open(os.path.join(folder, names[0]), "wb") as file:
        file.write(sideways_photo(folder))
    for index in range(1, 8):
        name = "%d-picture.bmp" % (index + 1)
        with open(os.path.join(folder, name), "wb") as file:
            file.write(bmp(320 + 16 * index, 240, lambda x, y, i=index: ((x * 3 + i * 30) % 256, (y * 2) % 256, (i * 37) % 256)))
        names.append(name)
    return names


class OwnPictures(unittest.TestCase):
    site = tool = node = None

    def run_tool(self, folder, names):
        output = os.path.join(folder, "tool-output.dll")
        run = subprocess.run(self.node + [self.tool, "--output", output, "--"] + names, cwd=folder,
                             capture_output=True, text=True)
        data = None
        if run.returncode == 0:
            with open(output, "rb") as file:
                data = file.read()
            os.remove(output)
        return run.returncode, data, run.stderr.strip()

    def kept(self, page):
        encoded = page.evaluate(KEPT_LIBRARY)
        return base64.b64decode(encoded) if encoded is not None else None

    def pick(self, page, folder, names, reloads):
        if reloads:
            page.evaluate("window.taveloLeft = true")
        document = page.call("DOM.getDocument")["root"]["nodeId"]
        node = page.call("DOM.querySelector", nodeId=document, selector=FILE_INPUT)["nodeId"]
        page.call("DOM.setFileInputFiles", nodeId=node, files=[os.path.join(folder, name) for name in names])
        if reloads:
            self.wait_for_new_page(page, "the page to start again with the new pictures")

    def wait_for_new_page(self, page, what):
        """The page starts again by itself: a wait cut short by its going away is begun again."""
        for attempt in range(3):
            try:
                page.wait_for("!window.taveloLeft && document.querySelector('%s canvas[aria-label]')" % page_session.PROGRAM_WINDOW, what)
                return
            except page_session.PageError as error:
                if "navigated or closed" not in str(error):
                    raise
        self.fail(what)

    def dealt_from(self, page, picture):
        """Start, the deal read from the board (every tile an exact cell of `picture`), Exit not needed."""
        page.click(START)
        page.wait_for("document.querySelector(%r).disabled" % START, "Start to be pressed")
        deal = round_one_test.read_deal(page.canvas_pixels(BOARD), picture)
        self.assertEqual(sorted(deal), list(range(9)), "every tile an exact cell of the picture: %s" % (deal,))

    def test_eight_pictures_packed_in_the_page(self):
        folder = tempfile.mkdtemp(prefix="tavelo-own-pictures-")
        self.addCleanup(shutil.rmtree, folder)
        names = make_images(folder)
        status, expected, errors = self.run_tool(folder, names)
        self.assertEqual((status, errors), (0, ""))
        with open(os.path.join(folder, "expected.dll"), "wb") as file:
            file.write(expected)
        first = library_pictures.library_picture(os.path.join(folder, "expected.dll"), "REDO00")
        defaults = library_pictures.library_picture(os.path.join(self.site, "redo_dll.dll"), "REDO00")

        server = page_session.SiteServer(self.site)
        self.addCleanup(server.close)
        page = page_session.Browser(page_session.chromium_from_environment(), test_clock=True)
        self.addCleanup(page.close)
        page.open(server.page_url)
        page.call("DOM.enable")
        self.assertTrue(page.evaluate("document.querySelector(%r).hidden" % DEFAULTS))
        self.assertIsNone(self.kept(page))

        with self.subTest(step="packed, kept, dealt from"):
            # The browser is asked to keep them (counted where the reload leaves it).
            page.evaluate("""(() => {
                const ask = navigator.storage.persist.bind(navigator.storage);
                navigator.storage.persist = () => {
                    sessionStorage.setItem('persistAsked', String(Number(sessionStorage.getItem('persistAsked') || 0) + 1));
                    return ask();
                };
            })()""")
            self.pick(page, folder, names, reloads=True)
            self.assertEqual(page.evaluate("sessionStorage.getItem('persistAsked')"), "1")
            self.assertEqual(self.kept(page), expected, "what tavelo-pictures makes of the same files")
            # The right way up: each quarter of the round's picture has its colour.
            for quarter, colour in enumerate(UPRIGHT):
                x, y = (75 + 150 * (quarter % 2), 75 + 150 * (quarter // 2))
                shown = first[y][x]
                self.assertTrue(all(abs(((shown >> shift) & 255) - part) < 24 for shift, part in zip((16, 8, 0), colour)),
                                "quarter %d is #%06x, not %s" % (quarter, shown, colour))
            self.assertFalse(page.evaluate("document.querySelector(%r).hidden" % DEFAULTS))
            self.dealt_from(page, first)

        with self.subTest(step="a damaged image"):
            damaged = list(names)
            damaged[2] = "3-damaged.jpg"
            with open(os.path.join(folder, damaged[2]), "wb") as file:
                file.write(b"\xff\xd8\xff\xe0" + bytes(range(256)) * 4)
            status, _, message = self.run_tool(folder, damaged)
            self.assertEqual(status, 1)
            self.assertTrue(message.startswith("tavelo-pictures: 3-damaged.jpg"), message)
            self.pick(page, folder, damaged, reloads=False)
            page.wait_for("document.querySelector(%r).textContent.includes('tavelo-pictures:')" % STATUS, "the tool's message")
            self.assertTrue(page.evaluate("document.querySelector(%r).textContent" % STATUS).endswith(" " + message))
            self.assertEqual(self.kept(page), expected)

        with self.subTest(step="a reload keeps them"):
            page.open(server.page_url)
            self.assertEqual(self.kept(page), expected)
            self.dealt_from(page, first)

        with self.subTest(step="back to the defaults"):
            page.evaluate("window.taveloLeft = true")
            page.click(DEFAULTS)
            self.wait_for_new_page(page, "the page to start again with the default pictures")
            self.assertIsNone(self.kept(page))
            self.assertTrue(page.evaluate("document.querySelector(%r).hidden" % DEFAULTS))
            self.dealt_from(page, defaults)
        self.assertEqual(page.exceptions, [])


if __name__ == "__main__":
    OwnPictures.site, OwnPictures.tool = sys.argv[1], sys.argv[2]
    OwnPictures.node = sys.argv[3:]
    unittest.main(argv=sys.argv[:1], verbosity=2)
