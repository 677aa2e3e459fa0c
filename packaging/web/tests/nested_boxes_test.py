"""The clock runs out while the preview's box is open: the time-up question opens over it, in a
nested loop inside the box's nested loop, and each answer does what the game says it does; then
the first box is answered and the game goes on. The page's clock is the test's
(page_session.TEST_CLOCK), stepped a second at a time without waiting for one. The table runs
each answer once, each in one of the browser's languages, whose words the boxes' buttons show.

    nested_boxes_test.py SITE_FOLDER
"""

import sys
import unittest

import page_session

BOARD = "canvas[aria-label='퍼즐 판']"
PREVIEW = "canvas[aria-label='완성 그림']"
START = "button[aria-label='시작']"
EXIT = "button[aria-label='종료']"
NO_CHEAT = "치트키는 없어여\n\t^^수거;;;"
TIME_UP = "이런 시간이 부족하네요...\n다시 하실래요?"

# language, the words of OK, Yes and No there, how the preview is double-clicked (two clicks of
# the mouse, or two taps of a finger a little apart), the answer clicked, and what the game is
# left with: Start open again and the clock back at zero for a retry, or the game stopped there.
CASES = [
    ("en-US", ("OK", "Yes", "No"), "mouse", "Yes", {"start": True, "clock": 0}),
    ("ko-KR", ("확인", "예", "아니요"), "touch", "아니요", {"start": False, "clock": 300}),
]


class NestedBoxes(unittest.TestCase):
    site = None

    def test_the_time_up_question_opens_over_the_previews_box(self):
        server = page_session.SiteServer(self.site)
        self.addCleanup(server.close)
        for language, (ok, yes, no), hands, answer, after in CASES:
            with self.subTest(language=language, hands=hands, answer=answer), \
                 page_session.Browser(page_session.chromium_from_environment(), language=language,
                                      test_clock=True) as page:
                page.open(server.page_url)
                page.click(START)
                page.wait_for("document.querySelector(%r).disabled" % START, "Start to be pressed")
                if hands == "mouse":
                    page.double_click_at(PREVIEW, 50, 50)
                else:
                    page.double_tap_at(PREVIEW, (50, 50), (54, 47))
                page.wait_for_boxes(1, "the preview's box")
                self.assertEqual(page.boxes(), [{"title": "tavelo", "text": NO_CHEAT, "buttons": [ok], "focused": ok}])
                # The window behind the box takes no click: none is counted.
                page.click_at(BOARD, 150, 150)
                page.evaluate("testClock.step(1)")
                self.assertEqual(page.evaluate("document.querySelectorAll('.tavelo-label')[1].textContent"), "")
                # 300 seconds fill the bar (one has passed); the next tick asks.
                page.evaluate("testClock.step(300)")
                page.wait_for_boxes(2, "the time-up question over the preview's box")
                boxes = page.boxes()
                self.assertEqual(boxes[0]["text"], NO_CHEAT)
                self.assertEqual(boxes[1], {"title": "Confirm", "text": TIME_UP, "buttons": [yes, no], "focused": yes})
                page.evaluate("[...document.querySelectorAll('dialog[open]')][1].querySelectorAll('button')[%d].click()"
                              % [yes, no].index(answer))
                page.wait_for_boxes(1, "the question to close, the preview's box still open")
                self.assertEqual(page.boxes()[0]["text"], NO_CHEAT)
                # The clock stopped with the question: more seconds change nothing.
                page.evaluate("testClock.step(3)")
                state = page.evaluate("""({start: !document.querySelector(%r).disabled,
                                           clock: document.querySelector('progress').value,
                                           board: document.querySelector(%r).getAttribute('aria-disabled')})"""
                                      % (START, BOARD))
                self.assertEqual(state, {**after, "board": "true"})
                page.key("Enter")
                page.wait_for_boxes(0, "Enter to answer the preview's box")
                if after["start"]:
                    # The retry: the same round dealt anew, the clock running from zero.
                    page.click(START)
                    page.wait_for("document.querySelector(%r).disabled" % START, "Start to be pressed again")
                    page.evaluate("testClock.step(2)")
                    self.assertEqual(page.evaluate("document.querySelector('progress').value"), 2)
                    self.assertEqual(page.evaluate("document.querySelectorAll('.tavelo-label')[3].textContent"), "1 판")
                # Exit ends the game: the loop, the clock and the window; the page says so.
                page.click(EXIT)
                page.wait_for("document.querySelector('.tavelo-ended')", "the page to say the game has ended")
                self.assertIsNone(page.evaluate("document.querySelector('.tavelo-window')"))
                self.assertEqual(page.evaluate("testClock.running()"), 0)
                self.assertEqual(page.evaluate("document.querySelector('.tavelo-ended button').textContent"),
                                 "다시 하기" if language.startswith("ko") else "Play again")
                self.assertEqual(page.exceptions, [])


if __name__ == "__main__":
    NestedBoxes.site = sys.argv[1]
    unittest.main(argv=sys.argv[:1], verbosity=2)
