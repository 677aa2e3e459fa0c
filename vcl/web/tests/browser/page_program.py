"""Runs a test program built for the page in headless Chromium, as CTest runs any program.

    page_program.py --style STYLE --browser FILE PROGRAM.js [ARGUMENTS...]

The page opens in the Chromium that FILE names (page_browser.py, kept for a test run), else in
one of its own. The program's folder is served on 127.0.0.1 with a small page that loads the
program, hands it ARGUMENTS and the game's style sheet. What the program writes comes back line by line through a
binding (driver/TestPage.js) to this process's standard output and error; its exit status is
this process's. The player's hands in the program (driver/PlayerHands.js) ask for the browser's
own input, which is done here over the DevTools protocol: trusted mouse and key events, stamped
with the program's player's clock, screenshots, the view's size. Nothing here sleeps: it waits
on the page's messages, and CTest's time limit ends a program that hangs.
"""

import json
import os
import sys
import urllib.request

from page_session import Browser, PageError, SiteServer, SITE_PATH, chromium_from_environment

PAGE = """<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<title>%(name)s</title>
<link rel="stylesheet" href="tavelo.css">
<script>var Module = {arguments: %(arguments)s};</script>
<script src="%(name)s.js" defer></script>
</head>
<body>
<main id="tavelo-stage"></main>
</body>
</html>
"""


class ProgramPage(Browser):
    """The browser with the program's messages kept in order until they are handled."""

    def __init__(self, chromium, shared):
        self.messages = []
        super().__init__(chromium, shared=shared)
        self.call("Runtime.addBinding", name="taveloTest")
        # A test may run a while between two messages; CTest's limit is the one that counts.
        self.socket.settimeout(None)

    def note_event(self, message):
        method = message.get("method")
        if method == "Runtime.bindingCalled" and message["params"]["name"] == "taveloTest":
            self.messages.append(json.loads(message["params"]["payload"]))
        elif method == "Runtime.exceptionThrown":
            details = message["params"]["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text", "")
            # The program's own end: exit() ends a page's program by throwing its status.
            if "ExitStatus" not in text:
                self.messages.append({"kind": "abort", "text": text})
        super().note_event(message)

    def next_message(self):
        while not self.messages:
            self.note_event(json.loads(self.socket.recv()))
        return self.messages.pop(0)

    def send(self, method, **params):
        """Sends a command without waiting for its answer; returns its number."""
        message_id = self.next_id
        self.next_id += 1
        self.socket.send(json.dumps({"id": message_id, "method": method, "params": params}))
        return message_id

    def answers(self, ids):
        """The answers to the commands sent, in their order: the browser does them in turn."""
        waiting, answered = set(ids), {}
        while waiting:
            message = json.loads(self.socket.recv())
            if message.get("id") in waiting:
                if "error" in message:
                    raise PageError(str(message["error"]))
                waiting.discard(message["id"])
                answered[message["id"]] = message.get("result", {})
            else:
                self.note_event(message)
        return [answered[i] for i in ids]

    def act(self, request):
        """Does the hands' actions in order, then lets the program go on."""
        ids, shots = [], []
        for action in request["actions"]:
            kind = action.pop("do")
            if kind == "mouse":
                action["timestamp"] = (request["origin"] + action.pop("time")) / 1000.0
                ids.append(self.send("Input.dispatchMouseEvent", **action))
            elif kind == "key":
                ids.append(self.send("Input.dispatchKeyEvent", **action))
            elif kind == "view":
                ids.append(self.send("Emulation.setDeviceMetricsOverride", width=action["width"], height=action["height"],
                                     deviceScaleFactor=1.0, mobile=False))
            elif kind == "shot":
                ids.append(self.send("Page.captureScreenshot", format="png", clip=action))
                shots.append(ids[-1])
            else:
                raise PageError("the program asked for %r" % kind)
        results = [answer.get("data") if i in shots else None for i, answer in zip(ids, self.answers(ids))]
        self.send("Runtime.evaluate", expression="taveloHandsDone(%s)" % json.dumps(results))

def shared_browser(file):
    """The DevTools port of the Chromium the test run keeps (page_browser.py), if it runs."""
    try:
        with open(file) as facts:
            port = json.load(facts)["port"]
        with urllib.request.urlopen("http://127.0.0.1:%d/json/version" % port, timeout=5):
            return port
    except (OSError, ValueError, KeyError):
        return None


def main(argv):
    if len(argv) < 5 or argv[0] != "--style" or argv[2] != "--browser":
        sys.stderr.write(__doc__)
        return 2
    style, shared, program, arguments = argv[1], shared_browser(argv[3]), os.path.abspath(argv[4]), argv[5:]
    folder, name = os.path.dirname(program), os.path.basename(program)[:-len(".js")]
    with open(style, "rb") as sheet:
        replaced = {
            name + ".html": (PAGE % {"name": name, "arguments": json.dumps(arguments)}).encode(),
            "tavelo.css": sheet.read(),
        }
    server = SiteServer(folder, replaced)
    try:
        with ProgramPage(chromium_from_environment(), shared) as page:
            page.call("Page.navigate", url="http://127.0.0.1:%d%s%s.html" % (server.server.server_address[1], SITE_PATH, name))
            while True:
                message = page.next_message()
                kind = message["kind"]
                if kind == "out":
                    sys.stdout.write(message["text"] + "\n")
                elif kind == "err":
                    sys.stderr.write(message["text"] + "\n")
                elif kind == "hands":
                    page.act(message)
                elif kind == "exit":
                    sys.stdout.flush()
                    return message["status"]
                elif kind == "abort":
                    sys.stdout.flush()
                    sys.stderr.write("the program ended abnormally: %s\n" % message["text"])
                    return 1
    finally:
        server.close()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
