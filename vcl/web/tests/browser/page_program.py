"""Runs a test program built for the page in headless Chromium, as CTest runs any program.

    page_program.py --style STYLE PROGRAM.js [ARGUMENTS...]

The program's folder is served on 127.0.0.1 with a small page that loads the program, hands it
ARGUMENTS and the game's style sheet. What the program writes comes back line by line through a
binding (driver/TestPage.js) to this process's standard output and error; its exit status is
this process's. The player's hands in the program (driver/PlayerHands.js) ask for the browser's
own input, which is done here over the DevTools protocol: trusted mouse and key events, stamped
with the program's player's clock, screenshots, the view's size. Nothing here sleeps: it waits
on the page's messages, and CTest's time limit ends a program that hangs.
"""

import json
import os
import sys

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

    def __init__(self, chromium):
        self.messages = []
        super().__init__(chromium)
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

    def act(self, request):
        """Does the hands' actions in order, then lets the program go on."""
        results = []
        for action in request["actions"]:
            kind = action.pop("do")
            if kind == "mouse":
                action["timestamp"] = (request["origin"] + action.pop("time")) / 1000.0
                self.call("Input.dispatchMouseEvent", **action)
                results.append(None)
            elif kind == "key":
                self.call("Input.dispatchKeyEvent", **action)
                results.append(None)
            elif kind == "view":
                self.set_view(action["width"], action["height"], 1.0)
                results.append(None)
            elif kind == "shot":
                shot = self.call("Page.captureScreenshot", format="png", clip=action)
                results.append(shot["data"])
            else:
                raise PageError("the program asked for %r" % kind)
        self.call("Runtime.evaluate", expression="taveloHandsDone(%s)" % json.dumps(results))


def main(argv):
    if len(argv) < 3 or argv[0] != "--style":
        sys.stderr.write(__doc__)
        return 2
    style, program, arguments = argv[1], os.path.abspath(argv[2]), argv[3:]
    folder, name = os.path.dirname(program), os.path.basename(program)[:-len(".js")]
    with open(style, "rb") as sheet:
        replaced = {
            name + ".html": (PAGE % {"name": name, "arguments": json.dumps(arguments)}).encode(),
            "tavelo.css": sheet.read(),
        }
    server = SiteServer(folder, replaced)
    try:
        with ProgramPage(chromium_from_environment()) as page:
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
