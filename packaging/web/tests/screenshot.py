"""The README's picture of the game in a browser: the page at 1000 x 720, round 1 just dealt.

    screenshot.py SITE_FOLDER OUTPUT.png
"""

import sys

import page_session


def main(site, output):
    server = page_session.SiteServer(site)
    try:
        with page_session.Browser(page_session.chromium_from_environment(), width=1000, height=720,
                                  test_clock=True) as page:
            page.open(server.page_url)
            page.click("button[aria-label='시작']")
            page.wait_for("document.querySelector(\"button[aria-label='시작']\").disabled", "round 1 to be dealt")
            page.screenshot(output)
    finally:
        server.close()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
