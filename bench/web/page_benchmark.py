"""The page in numbers, measured in one run in headless Chromium against what they are held to:
the code a player downloads (.js and .wasm, gzip), the window's first frame against a minimal
page of the same toolchain that draws one canvas (medians; with the pages loaded one after the
other in one tab, and each in a fresh renderer), and a click on the play area to its repaint,
measured in the page (median).

    bench/web/page_benchmark.py BUILD_FOLDER      e.g. build-web
"""

import gzip
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "vcl", "web", "tests", "browser"))
import page_session  # noqa: E402

RUNS = 9
CLICKS = 31
CODE_BUDGET_KB = 350
FIRST_FRAME_BUDGET = 1.3
CLICK_BUDGET_MS = 2.0

# Every canvas update and every press, on the page's own clock, recorded from before any of the
# page's scripts runs: the page itself carries nothing for the benchmark.
RECORDER = r"""
(() => {
  window.benchPaints = [];
  window.benchPresses = [];
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function(...args) {
    put.apply(this, args);
    benchPaints.push(performance.now());
  };
  addEventListener("pointerdown", (e) => benchPresses.push(e.timeStamp), true);
  // Where a first frame's time goes: the program compiled and instantiated, main() entered, the
  // program's window put on the page (in the place of the page's copy of its first frame, which
  // is what the first contentful paint shows).
  window.benchStages = {};
  const stage = (name) => { if (!(name in benchStages)) benchStages[name] = performance.now(); };
  const streaming = WebAssembly.instantiateStreaming;
  WebAssembly.instantiateStreaming = function(...args) {
    return streaming.apply(this, args).then((result) => { stage("instantiated"); return result; });
  };
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = function(...args) {
    return instantiate.apply(this, args).then((result) => { stage("instantiated"); return result; });
  };
  window.Module = {onRuntimeInitialized: () => stage("main")};
  new MutationObserver(() => { if (document.querySelector(".tavelo-window:not(.tavelo-first-frame)")) stage("window"); })
    .observe(document, {childList: true, subtree: true});
})();
"""

FIRST_FRAME = """new Promise((resolve) => {
  const seen = () => performance.getEntriesByName('first-contentful-paint')[0];
  const poll = () => seen() ? resolve(seen().startTime) : requestAnimationFrame(poll);
  poll();
})"""


def code_size(site):
    total = 0
    for name in ("tavelo.js", "tavelo.wasm"):
        with open(os.path.join(site, name), "rb") as f:
            total += len(gzip.compress(f.read(), 9))
    return total / 1000


def first_frames(page, game_url, minimal_url, fresh):
    """Medians of the two pages' first frames, loaded by turns. Loaded one after the other in the
    tab, a page starts in the renderer the page before it ran in, which still holds what that
    page's code was compiled to; `fresh`, every load starts from a blank page, and so in a
    renderer of its own, as on a player's visit: the program is compiled anew."""
    game, minimal, stages = [], [], {}
    for run in range(RUNS):
        # Each page goes first in every other pair, so neither always meets the browser still
        # busy with the other (a program's compile and its garbage outlast its first frame).
        pair = ((game_url, game), (minimal_url, minimal))
        for url, times in (pair if run % 2 == 0 else pair[::-1]):
            if fresh:
                page.leave()
            page.evaluate("window.taveloLeft = true")
            page.call("Page.navigate", url=url)
            page.wait_for("!window.taveloLeft && document.readyState == 'complete'", "the page to load")
            times.append(page.evaluate(FIRST_FRAME))
            if url == game_url:
                for name, at in page.evaluate("benchStages").items():
                    stages.setdefault(name, []).append(at)
    return statistics.median(game), statistics.median(minimal), {name: statistics.median(at) for name, at in stages.items()}


def click_to_repaint(page, game_url):
    board = "canvas[aria-label='퍼즐 판']"
    page.open(game_url)
    page.click("button[aria-label='시작']")
    page.wait_for("document.querySelector(\"button[aria-label='시작']\").disabled", "round 1")
    pixels = page.canvas_pixels(board)
    # The empty cell is all white; a tile beside it moves into it and back, a repaint each time.
    empty = next((c, r) for c in range(3) for r in range(3)
                 if all(pixels[r * 101 + y][c * 101 + x] == 0xFFFFFF for y in range(0, 98, 7) for x in range(0, 98, 7)))
    neighbour = (empty[0] - 1, empty[1]) if empty[0] > 0 else (empty[0] + 1, empty[1])
    delays = []
    for n in range(CLICKS):
        cell = neighbour if n % 2 == 0 else empty
        page.evaluate("benchPaints.length = 0; benchPresses.length = 0")
        page.click_at(board, cell[0] * 100 + 50, cell[1] * 100 + 50)
        page.wait_for("benchPaints.length > 0", "the repaint of click %d" % n)
        delays.append(page.evaluate("benchPaints[0] - benchPresses[0]"))
    return statistics.median(delays)


def main(build):
    site = os.path.join(build, "site")
    game_server = page_session.SiteServer(site)
    minimal_server = page_session.SiteServer(os.path.join(build, "minimal-site"))
    try:
        with page_session.Browser(page_session.chromium_from_environment(), width=1000, height=800) as page:
            page.call("Page.addScriptToEvaluateOnNewDocument", source=RECORDER)
            kilobytes = code_size(site)
            frames = {fresh: first_frames(page, game_server.page_url, minimal_server.page_url, fresh) for fresh in (False, True)}
            click = click_to_repaint(page, game_server.page_url)
    finally:
        game_server.close()
        minimal_server.close()
    print("code, .js + .wasm gzip:        %7.1f KB   %.2f of the %d KB budget" % (kilobytes, kilobytes / CODE_BUDGET_KB, CODE_BUDGET_KB))
    within = kilobytes <= CODE_BUDGET_KB and click <= CLICK_BUDGET_MS
    for fresh, (game, minimal, stages) in frames.items():
        print("first frame, median of %d,%s %7.1f ms   %.2fx the minimal page's %.1f ms (at most %.1fx)"
              % (RUNS, " fresh renderer:" if fresh else " page after page:", game, game / minimal, minimal, FIRST_FRAME_BUDGET))
        labels = {"instantiated": "instantiated", "main": "main", "window": "the program's window"}
        print("  the game's page, medians:      " + ", ".join("%s %.0f ms" % (label, stages[name])
                                                        for name, label in labels.items() if name in stages))
        within = within and game / minimal <= FIRST_FRAME_BUDGET
    print("click to repaint, median of %d: %7.2f ms   %.2f of the %.0f ms budget" % (CLICKS, click, click / CLICK_BUDGET_MS, CLICK_BUDGET_MS))
    print("within every budget" if within else "OVER A BUDGET")
    return 0 if within else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
