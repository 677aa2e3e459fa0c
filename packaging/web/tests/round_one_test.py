"""Round 1 played in the real page with real mouse events, at several viewport sizes and device
pixel ratios: the deal is read from the board canvas's pixels (every tile must be an exact cell
of the library's first picture), solved, and each move clicked at a pixel on the very edge of
its cell, so a click that mapped to the layout pixel beside it would move the wrong tile or none.
The clock is the test's (page_session.TEST_CLOCK) and never steps, so the score is exact.

    round_one_test.py SITE_FOLDER PICTURE_LIBRARY
"""

import collections
import sys
import unittest

import library_pictures
import page_session

BOARD = "canvas[aria-label='퍼즐 판']"
START = "button[aria-label='시작']"
SIDE = 100  # round 1: 3 x 3 cells of 100 pixels, cut from the picture side by side
PITCH = SIDE + 1  # and drawn with a line of one pixel between them
BOARD_SIZE = 300
EMPTY = 8   # the tile that is no tile: the bottom-right cell's, left empty
# Cells and tiles are numbered down the columns: tile t's home is column t // 3, row t % 3.

# Viewport width, height and device pixel ratio: whole-number scales (1, 2, 3 device pixels per
# layout pixel), fractional ones (1.5) and a viewport smaller than the window (scaled below 1).
VIEWS = [
    (900, 700, 1.0),
    (900, 700, 1.5),
    (700, 520, 2.0),
    (1300, 1000, 3.0),
    (400, 300, 1.0),
]

# Where in its cell each successive move is clicked: the four corners' pixels and the middle.
EDGES = [(0, 0), (SIDE - 1, SIDE - 1), (0, SIDE - 1), (SIDE - 1, 0), (SIDE // 2, SIDE // 2)]


def read_deal(board, picture):
    """The tile shown in each cell, column by column; EMPTY for the cell that matches none. The
    last column and row of cells are cut by the board's edge (3 x 101 > 300): their part on it
    must match the same part of the tile."""
    deal = []
    for column in range(3):
        for row in range(3):
            left, top = column * PITCH, row * PITCH
            width, height = min(SIDE, BOARD_SIZE - left), min(SIDE, BOARD_SIZE - top)
            shown = library_pictures.part(board, left, top, width, height)
            matches = [tile for tile in range(8)
                       if library_pictures.part(picture, tile // 3 * SIDE, tile % 3 * SIDE, width, height) == shown]
            if len(matches) > 1:
                raise AssertionError("cell %d, %d matches %d tiles" % (column, row, len(matches)))
            deal.append(matches[0] if matches else EMPTY)
    return tuple(deal)


def solution(deal):
    """The cells to click, in order, from `deal` to the solved board (breadth first)."""
    goal = tuple(range(9))
    came_from = {deal: None}
    queue = collections.deque([deal])
    while queue:
        state = queue.popleft()
        if state == goal:
            break
        empty = state.index(EMPTY)
        column, row = divmod(empty, 3)
        for c, r in ((column - 1, row), (column + 1, row), (column, row - 1), (column, row + 1)):
            if 0 <= r < 3 and 0 <= c < 3:
                moved = list(state)
                moved[empty], moved[c * 3 + r] = moved[c * 3 + r], moved[empty]
                moved = tuple(moved)
                if moved not in came_from:
                    came_from[moved] = (state, c * 3 + r)
                    queue.append(moved)
    clicks = []
    state = goal
    while came_from[state] is not None:
        state, clicked = came_from[state]
        clicks.append(clicked)
    return clicks[::-1]


class RoundOne(unittest.TestCase):
    site = None
    library = None

    def test_round_one_is_played_to_its_end_at_every_scale(self):
        picture = library_pictures.library_picture(self.library, "REDO00")
        server = page_session.SiteServer(self.site)
        self.addCleanup(server.close)
        page = page_session.Browser(page_session.chromium_from_environment(), test_clock=True)
        self.addCleanup(page.close)
        for width, height, ratio in VIEWS:
            with self.subTest(viewport=(width, height), ratio=ratio):
                page.set_view(width, height, ratio)
                page.open(server.page_url)
                page.click(START)
                page.wait_for("document.querySelector(%r).disabled" % START, "Start to be pressed")
                deal = read_deal(page.canvas_pixels(BOARD), picture)
                self.assertEqual(sorted(deal), list(range(9)), "every tile once and one empty cell: %s" % (deal,))
                clicks = solution(deal)
                self.assertTrue(clicks, "a dealt board is never solved already")
                for number, cell in enumerate(clicks):
                    # A click asks for the cell at position // SIDE, whatever the drawing's pitch.
                    column, row = divmod(cell, 3)
                    x, y = EDGES[number % len(EDGES)]
                    page.click_at(BOARD, column * SIDE + x, row * SIDE + y)
                    if number < len(clicks) - 1:
                        # Each click is taken before the next is made, so a slip shows where it was.
                        page.wait_for("document.querySelectorAll('.tavelo-label')[1].textContent == '%d'" % (number + 1),
                                      "click %d to be counted" % (number + 1))
                page.wait_for_boxes(1, "the win's message")
                boxes = page.boxes()
                # The score before the winning click's own points; the clock never stepped.
                score = 20000 - 5 * (len(clicks) - 1)
                self.assertEqual(boxes[0]["title"], "tavelo")
                self.assertEqual(boxes[0]["text"], "축하합니다.\n 지금 점수는  %d 점입니다." % score)
                self.assertEqual(boxes[0]["buttons"], ["OK"])
                finished = page.canvas_pixels(BOARD)
                self.assertNotEqual({finished[y][SIDE] for y in range(BOARD_SIZE)}, {0xFFFFFF},
                                    "the whole picture, without the lines between cells")
                page.key("Enter")
                page.wait_for_boxes(0, "Enter to answer the box")
                page.wait_for("!document.querySelector(%r).disabled" % START, "Start for the next round")
                self.assertEqual(page.evaluate("document.querySelectorAll('.tavelo-label')[5].textContent"),
                                 str(score - 5))
                self.assertEqual(page.exceptions, [])
                page.console.clear()


if __name__ == "__main__":
    RoundOne.site, RoundOne.library = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
