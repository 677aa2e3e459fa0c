"""One headless Chromium kept for a test run, in which each test program opens a page of its own
(page_program.py): a tab opens in a fraction of the time a browser takes to start.

    page_browser.py start FILE   starts it and writes its DevTools port and process into FILE
    page_browser.py stop FILE    ends it and removes FILE and its profile; fails when it was not
                                 running any more or did not end when asked
"""

import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from page_session import chromium_from_environment


def start(file):
    profile = tempfile.mkdtemp(prefix="tavelo-chromium-")
    # Chromium's own messages go to a file for the whole suite: a pipe would close with this
    # process, and a later message of Chromium's would then meet a closed pipe.
    log = os.path.join(profile, "chromium.log")
    with open(log, "w") as output:
        process = subprocess.Popen(
            [chromium_from_environment(), "--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
             "--no-default-browser-check", "--disable-extensions", "--remote-debugging-port=0",
             "--user-data-dir=" + profile, "--lang=en-US", "about:blank"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=output, start_new_session=True)
    deadline = time.monotonic() + 60
    while process.poll() is None and time.monotonic() < deadline:
        with open(log, errors="replace") as written:
            found = re.search(r"DevTools listening on ws://127\.0\.0\.1:(\d+)/", written.read())
        if found:
            with open(file, "w") as facts:
                json.dump({"port": int(found.group(1)), "pid": process.pid, "profile": profile, "log": log}, facts)
            return 0
        time.sleep(0.05)
    process.kill()
    sys.stderr.write("Chromium did not start its DevTools server; it said:\n" + log_tail(log))
    shutil.rmtree(profile, ignore_errors=True)
    return 1


def log_tail(log, lines=20):
    try:
        with open(log, errors="replace") as written:
            return "".join(written.readlines()[-lines:])
    except OSError as error:
        return f"(no log: {error})\n"


def running(pid):
    """Whether the process is alive: not ended, and not a zombie left for its parent to reap."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except (FileNotFoundError, ProcessLookupError):
        return False


def group_left(group):
    """The processes still in the process group."""
    left = []
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    fields = stat.read().rsplit(")", 1)[1].split()
            except OSError:
                continue
            if int(fields[2]) == group and fields[0] != "Z":
                left.append(int(entry))
    return left


def stop(file):
    """Ends the suite's Chromium. Fails when it was never started, when it ended during the suite
    (a crash the tests' own failures may not name), or when it does not end when asked."""
    try:
        with open(file) as saved:
            facts = json.load(saved)
    except (OSError, ValueError) as error:
        sys.stderr.write(f"no Chromium was started for the suite ({error})\n")
        return 1
    problems = []
    pid = facts["pid"]
    if not running(pid):
        problems.append(f"Chromium (process {pid}) ended before the end of the suite")
    # Asked to end as a desktop's session asks it; whatever is left after ten seconds is killed.
    try:
        os.killpg(pid, signal.SIGTERM)
    except ProcessLookupError:
        pass
    deadline = time.monotonic() + 10
    while group_left(pid) and time.monotonic() < deadline:
        time.sleep(0.1)
    left = group_left(pid)
    if left:
        problems.append(f"Chromium's processes {left} were still running 10 s after SIGTERM")
        try:
            os.killpg(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
    if problems:
        problems.append("Chromium's last words:\n" + log_tail(facts.get("log", "")))
    shutil.rmtree(facts["profile"], ignore_errors=True)
    os.remove(file)
    for problem in problems:
        sys.stderr.write(problem + "\n")
    if not problems:
        print(f"Chromium (process {pid}) served the suite and ended when asked")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in ("start", "stop"):
        sys.stderr.write(__doc__)
        sys.exit(2)
    sys.exit(start(sys.argv[2]) if sys.argv[1] == "start" else stop(sys.argv[2]))
