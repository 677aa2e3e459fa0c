"""What a first visit costs: a fresh browser opens the page with the default pictures from a
server that compresses with gzip where the browser accepts it, and waits until the game's window
is up and the site is kept for offline play. Every byte the server put on the wire for that
visit, headers included, counts: at most 2 MB. Each file goes out whole once; the service
worker's precache only asks whether the files changed (304), it does not fetch them again.

    page_weight_test.py SITE_FOLDER
"""

import collections
import sys
import unittest

import page_session

LIMIT = 2 * 1000 * 1000

WORKER_ACTIVE = """navigator.serviceWorker.ready.then((registration) => new Promise((resolve) => {
    const worker = registration.active;
    const done = () => worker.state == "activated" || worker.state == "redundant";
    if (done()) resolve(worker.state);
    else worker.addEventListener("statechange", () => done() && resolve(worker.state));
}))"""


class PageWeight(unittest.TestCase):
    site = None

    def test_a_first_visit_stays_within_two_megabytes(self):
        server = page_session.SiteServer(self.site, gzip=True)
        self.addCleanup(server.close)
        with page_session.Browser(page_session.chromium_from_environment()) as page:
            page.open(server.page_url)
            self.assertEqual(page.settled(WORKER_ACTIVE, "the site to be kept for offline play"), "activated")
            self.assertEqual(page.exceptions, [])
        sent = list(server.sent)
        total = sum(size for _, _, size in sent)
        listing = "\n".join("%-40s %s %9d" % entry for entry in sent) + "\n%-40s     %9d" % ("total", total)
        print(listing)
        self.assertLessEqual(total, LIMIT, listing)
        whole = collections.Counter(path for path, status, _ in sent if status == 200)
        self.assertEqual([path for path, count in whole.items() if count > 1], [], listing)
        # The page's code and its pictures are among what went out, so the sum covers them.
        for name in ("tavelo.js", "tavelo.wasm", "redo_dll.dll"):
            self.assertIn(page_session.SITE_PATH + name, whole, listing)


if __name__ == "__main__":
    PageWeight.site = sys.argv[1]
    unittest.main(argv=sys.argv[:1], verbosity=2)
