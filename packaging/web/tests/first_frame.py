"""The window's first frame in the page (packaging/web/page/index.html): a copy of the window as the
program first shows it, which the page shows before the program has loaded, and which the
program's window then takes the place of. This writes the copy from the built site's own window:

    first_frame.py SITE_FOLDER PAGE_FOLDER      e.g. build-web/site packaging/web/page

(the build target first_frame runs it so)

The copy is the window's markup, as the program made it, with every canvas that shows something
as a picture of its pixels (first-frame-N.png beside the page); web.first_frame checks that the
copy in the page is still the one the program's window gives.
"""

import base64
import glob
import json
import os
import sys

import page_session

BEGIN = "<!-- first frame -->"
END = "<!-- /first frame -->"

# The copy of the program's window: its markup without the page's fit (the copy is fitted by
# the page itself), a canvas that shows something as a picture (PNG, lossless), an empty one as
# an empty canvas of its size; and the pictures, as data URLs, in the order of their numbers.
COPY = """(() => {
  const window_ = document.querySelector(%s);
  const copy = window_.cloneNode(true);
  const canvases = [...window_.querySelectorAll("canvas")];
  const pictures = [];
  [...copy.querySelectorAll("canvas")].forEach((canvas, i) => {
    const live = canvases[i];
    canvas.setAttribute("width", live.width);
    canvas.setAttribute("height", live.height);
    const pixels = live.width && live.height ? live.getContext("2d").getImageData(0, 0, live.width, live.height).data : [];
    if (!pixels.some((byte) => byte != 0)) return;
    const picture = document.createElement("img");
    for (const attribute of canvas.attributes) picture.setAttribute(attribute.name, attribute.value);
    picture.setAttribute("src", "first-frame-" + pictures.length + ".png");
    picture.setAttribute("alt", "");
    pictures.push(live.toDataURL("image/png"));
    canvas.replaceWith(picture);
  });
  copy.style.transform = "";
  copy.classList.add("tavelo-first-frame");
  copy.setAttribute("aria-hidden", "true");
  return JSON.stringify({markup: copy.outerHTML, pictures: pictures});
})()""" % json.dumps(page_session.PROGRAM_WINDOW)


def wait_until_settled(page):
    """Until the page's picture library has arrived: nothing in the window changes after that."""
    page.wait_for("!Module.taveloLibrary.pending()", "the picture library")


def copy_of_window(page):
    """The copy of the page's program window, as {markup, pictures}, once the page is settled."""
    wait_until_settled(page)
    return json.loads(page.evaluate(COPY))


def copy_span(html):
    """Where the copy stands in the page's text: between the end of one mark and the other."""
    return html.index(BEGIN) + len(BEGIN), html.index(END)


def copy_in_page(html):
    """The copy between the page's marks."""
    begin, end = copy_span(html)
    return html[begin:end].strip()


def main(site, page_folder):
    server = page_session.SiteServer(site)
    try:
        with page_session.Browser(page_session.chromium_from_environment(), width=1000, height=720) as page:
            page.open(server.page_url)
            copy = copy_of_window(page)
    finally:
        server.close()
    index = os.path.join(page_folder, "index.html")
    with open(index, encoding="utf-8") as file:
        html = file.read()
    begin, end = copy_span(html)
    html = html[:begin] + "\n" + copy["markup"] + "\n" + html[end:]
    with open(index, "w", encoding="utf-8") as file:
        file.write(html)
    for old in glob.glob(os.path.join(page_folder, "first-frame-*.png")):
        os.remove(old)
    for number, picture in enumerate(copy["pictures"]):
        with open(os.path.join(page_folder, "first-frame-%d.png" % number), "wb") as file:
            file.write(base64.b64decode(picture.split(",", 1)[1]))
    print("first_frame: %s and %d picture(s) written (rebuild the site to use them)" % (index, len(copy["pictures"])))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
