"""One headless Chromium kept for a test run, in which each test program opens a page of its own
(page_program.py): a tab opens in a fraction of the time a browser takes to start.

    page_browser.py start FILE   starts it and writes its DevTools port and process into FILE
    page_browser.py stop FILE    ends it and removes FILE and its profile
"""

import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile

from page_session import chromium_from_environment


def start(file):
    profile = tempfile.mkdtemp(prefix="tavelo-chromium-")
    process = subprocess.Popen(
        [chromium_from_environment(), "--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
         "--no-default-browser-check", "--disable-extensions", "--remote-debugging-port=0",
         "--user-data-dir=" + profile, "--lang=en-US", "about:blank"],
        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
        start_new_session=True)
    for line in process.stderr:
        found = re.search(r"DevTools listening on ws://127\.0\.0\.1:(\d+)/", line)
        if found:
            with open(file, "w") as facts:
                json.dump({"port": int(found.group(1)), "pid": process.pid, "profile": profile}, facts)
            return 0
    process.kill()
    shutil.rmtree(profile, ignore_errors=True)
    sys.stderr.write("Chromium did not start its DevTools server\n")
    return 1


def stop(file):
    try:
        with open(file) as saved:
            facts = json.load(saved)
    except (OSError, ValueError):
        return 0
    try:
        os.killpg(facts["pid"], signal.SIGKILL)
    except ProcessLookupError:
        pass
    shutil.rmtree(facts["profile"], ignore_errors=True)
    os.remove(file)
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in ("start", "stop"):
        sys.stderr.write(__doc__)
        sys.exit(2)
    sys.exit(start(sys.argv[2]) if sys.argv[1] == "start" else stop(sys.argv[2]))
