// The test driver's side in the page: the player's eyes read the page's elements as it shows
// them; the player's hands are the browser's own input, which the program asks the runner
// (tests/browser/page_program.py) for through the binding `taveloTest`, waiting meanwhile
// (tavelo_hands_request, the test program's second place to suspend).

mergeInto(LibraryManager.library, {
  $TaveloHands: {
    shot: null,  // the last screenshot's pixels, 0xFFRRGGBB words

    element: function(handle) { return TaveloPage.elements[handle] || null; },

    // Layout pixels per CSS pixel of the viewport: the page scales the window as a whole.
    scale: function(element) {
      var box = element.getBoundingClientRect();
      return element.offsetWidth ? box.width / element.offsetWidth : 1;
    },

    text: function(value) {
      var size = lengthBytesUTF8(value) + 1;
      var memory = _malloc(size);
      stringToUTF8(value, memory, size);
      return memory;
    },

    // A PNG screenshot (base64) as pixels, then the program goes on.
    decode: function(png, done) {
      var bytes = Uint8Array.from(atob(png), function(c) { return c.charCodeAt(0); });
      createImageBitmap(new Blob([bytes], {type: "image/png"})).then(function(bitmap) {
        var canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        var context = canvas.getContext("2d");
        context.drawImage(bitmap, 0, 0);
        var data = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
        var words = new Uint32Array(bitmap.width * bitmap.height);
        for (var i = 0; i < words.length; ++i)
          words[i] = (0xFF000000 | (data[4 * i] << 16) | (data[4 * i + 1] << 8) | data[4 * i + 2]) >>> 0;
        TaveloHands.shot = {width: bitmap.width, height: bitmap.height, words: words};
        done();
      }, function() {
        TaveloHands.shot = null;
        done();
      });
    }
  },

  // Asks the runner to do `actions` (a JSON list) with the browser's input and waits until it
  // has; a screenshot among them is kept for tavelo_hands_shot.
  tavelo_hands_request__deps: ["$TaveloHands"],
  tavelo_hands_request: function(actions) {
    var request = JSON.stringify({kind: "hands", origin: performance.timeOrigin, actions: JSON.parse(UTF8ToString(actions))});
    return Asyncify.handleSleep(function(wakeUp) {
      window.taveloHandsDone = function(results) {
        window.taveloHandsDone = null;
        // The program goes on at once, inside the runner's call, which the runner does not
        // wait for: a timer's turn more would cost every click a few milliseconds.
        var resume = function() { wakeUp(1); };
        var shot = (results || []).filter(function(result) { return result; })[0];
        if (shot) TaveloHands.decode(shot, resume);
        else resume();
      };
      taveloTest(request);
    });
  },

  // The screenshot's size into `size`, its pixels into `pixels` when that is not null.
  tavelo_hands_shot__deps: ["$TaveloHands"],
  tavelo_hands_shot: function(size, pixels) {
    var shot = TaveloHands.shot;
    HEAP32[size >> 2] = shot ? shot.width : 0;
    HEAP32[(size >> 2) + 1] = shot ? shot.height : 0;
    if (shot && pixels) HEAPU32.set(shot.words, pixels >> 2);
  },

  // Where the middle of layout pixel (x, y) of an element lies in the viewport, into `out`
  // (two doubles).
  tavelo_hands_point__deps: ["$TaveloHands"],
  tavelo_hands_point: function(handle, x, y, out) {
    var element = TaveloHands.element(handle);
    if (!element) return 0;
    var box = element.getBoundingClientRect(), scale = TaveloHands.scale(element);
    HEAPF64[out >> 3] = box.left + (x + 0.5) * scale;
    HEAPF64[(out >> 3) + 1] = box.top + (y + 0.5) * scale;
    return 1;
  },

  // The element's box in the viewport and in layout pixels: left, top, width, height (CSS
  // pixels), then width and height (layout), into `out` (six doubles).
  tavelo_hands_box__deps: ["$TaveloHands"],
  tavelo_hands_box: function(handle, out) {
    var element = TaveloHands.element(handle);
    if (!element) return 0;
    var box = element.getBoundingClientRect();
    var values = [box.left, box.top, box.width, box.height, element.offsetWidth, element.offsetHeight];
    for (var i = 0; i < 6; ++i) HEAPF64[(out >> 3) + i] = values[i];
    return 1;
  },

  // The element's place in its parent's box, in layout pixels, into `out` (four ints).
  tavelo_hands_place__deps: ["$TaveloHands"],
  tavelo_hands_place: function(handle, out) {
    var element = TaveloHands.element(handle);
    if (!element || !element.parentElement) return 0;
    if (!element.getClientRects().length) {
      // Not shown: where the page would show it.
      var style = getComputedStyle(element);
      var styled = [style.left, style.top, style.width, style.height];
      for (var j = 0; j < 4; ++j) HEAP32[(out >> 2) + j] = Math.round(parseFloat(styled[j]) || 0);
      return 1;
    }
    var box = element.getBoundingClientRect(), parent = element.parentElement.getBoundingClientRect();
    var scale = TaveloHands.scale(element);
    var values = [(box.left - parent.left) / scale, (box.top - parent.top) / scale, box.width / scale, box.height / scale];
    for (var i = 0; i < 4; ++i) HEAP32[(out >> 2) + i] = Math.round(values[i]);
    return 1;
  },

  tavelo_hands_parent__deps: ["$TaveloHands"],
  tavelo_hands_parent: function(handle) {
    var element = TaveloHands.element(handle);
    return element && element.parentElement ? TaveloPage.elements.indexOf(element.parentElement) : -1;
  },

  // Shown: laid out, not hidden by the page's style.
  tavelo_hands_visible__deps: ["$TaveloHands"],
  tavelo_hands_visible: function(handle) {
    var element = TaveloHands.element(handle);
    if (!element) return 0;
    var style = getComputedStyle(element);
    return style.display != "none" && style.visibility != "hidden";
  },

  // Usable by the player: a form control not disabled, any other element taking the pointer.
  tavelo_hands_enabled__deps: ["$TaveloHands"],
  tavelo_hands_enabled: function(handle) {
    var element = TaveloHands.element(handle);
    if (!element) return 0;
    if ("disabled" in element) return !element.disabled;
    return getComputedStyle(element).pointerEvents != "none";
  },

  // The font the element's text is drawn in: its first family and its size in layout pixels.
  tavelo_hands_font__deps: ["$TaveloHands"],
  tavelo_hands_font: function(handle, pixels) {
    var element = TaveloHands.element(handle);
    if (!element) return 0;
    var style = getComputedStyle(element);
    HEAP32[pixels >> 2] = Math.round(parseFloat(style.fontSize));
    return TaveloHands.text(style.fontFamily.split(",")[0].trim().replace(/^["']|["']$/g, ""));
  },

  tavelo_hands_cursor__deps: ["$TaveloHands"],
  tavelo_hands_cursor: function(handle) {
    var element = TaveloHands.element(handle);
    return TaveloHands.text(element ? getComputedStyle(element).cursor : "");
  },

  // A line of text as the page lays it out in the label's font, in layout pixels, into `out`.
  tavelo_hands_text_extent__deps: ["$TaveloHands"],
  tavelo_hands_text_extent: function(handle, text, out) {
    var element = TaveloHands.element(handle);
    if (!element) return 0;
    var style = getComputedStyle(element);
    var line = document.createElement("span");
    line.style.cssText = "position: absolute; left: 0; top: 0; white-space: pre; visibility: hidden";
    line.style.font = style.font;
    line.style.lineHeight = "normal";
    line.textContent = UTF8ToString(text);
    document.body.appendChild(line);
    var box = line.getBoundingClientRect();
    line.remove();
    HEAP32[out >> 2] = Math.ceil(box.width);
    HEAP32[(out >> 2) + 1] = Math.ceil(box.height);
    return 1;
  },

  // The focused element's handle: 0 for none of the program's.
  tavelo_hands_focused__deps: ["$TaveloHands"],
  tavelo_hands_focused: function() {
    var focused = document.activeElement;
    var handle = focused ? TaveloPage.elements.indexOf(focused) : -1;
    return handle > 0 ? handle : 0;
  },

  tavelo_hands_focus__deps: ["$TaveloHands"],
  tavelo_hands_focus: function(handle) {
    var element = TaveloHands.element(handle);
    if (element) element.focus();
  },

  // The window as a page shows it: its title (the page's, into `title`) and the layout size,
  // its background, and whether it has the program's icon; into `out`: width, height, rgb,
  // icon.
  tavelo_hands_frame__deps: ["$TaveloHands"],
  tavelo_hands_frame: function(handle, out) {
    var element = TaveloHands.element(handle);
    if (!element) return 0;
    var rgb = getComputedStyle(element).backgroundColor.match(/\d+/g) || [0, 0, 0];
    var icon = document.querySelector("link[rel='icon']");
    HEAP32[out >> 2] = element.offsetWidth;
    HEAP32[(out >> 2) + 1] = element.offsetHeight;
    HEAP32[(out >> 2) + 2] = (rgb[0] << 16) | (rgb[1] << 8) | rgb[2];
    HEAP32[(out >> 2) + 3] = icon && icon.href.indexOf("blob:") == 0 ? 1 : 0;
    return TaveloHands.text(document.title);
  },

  // How far the middle of the window lies from the middle of the viewport, in layout pixels.
  tavelo_hands_off_centre__deps: ["$TaveloHands"],
  tavelo_hands_off_centre: function(handle, out) {
    var element = TaveloHands.element(handle);
    if (!element) return 0;
    var box = element.getBoundingClientRect(), scale = TaveloHands.scale(element);
    var view = document.documentElement;
    HEAP32[out >> 2] = Math.round((box.left + box.width / 2 - view.clientWidth / 2) / scale);
    HEAP32[(out >> 2) + 1] = Math.round((box.top + box.height / 2 - view.clientHeight / 2) / scale);
    return 1;
  },

  // A canvas's pixels as it holds them, 0xFFRRGGBB, which is what it shows where every pixel is
  // opaque (the window at one device pixel per layout pixel); 0 for an element that is no
  // canvas or a canvas through which something behind it shows.
  tavelo_hands_canvas__deps: ["$TaveloHands"],
  tavelo_hands_canvas: function(handle, pixels) {
    var element = TaveloHands.element(handle);
    if (!element || element.tagName != "CANVAS" || !element.width || !element.height) return 0;
    var data = element.getContext("2d").getImageData(0, 0, element.width, element.height).data;
    for (var k = 3; k < data.length; k += 4)
      if (data[k] != 255) return 0;
    for (var i = 0, at = pixels >> 2; i < element.width * element.height; ++i)
      HEAPU32[at + i] = (0xFF000000 | (data[4 * i] << 16) | (data[4 * i + 1] << 8) | data[4 * i + 2]) >>> 0;
    return 1;
  },

  // Counts what is copied onto a canvas (each repaint) from now on; -1 stops counting.
  tavelo_hands_watch_paints__deps: ["$TaveloHands"],
  tavelo_hands_watch_paints: function(handle, watch) {
    var element = TaveloHands.element(handle);
    if (!element || element.tagName != "CANVAS") return;
    var context = element.getContext("2d");
    if (!watch) {
      delete context.putImageData;
      return;
    }
    element.taveloPaints = 0;
    context.putImageData = function() {
      ++element.taveloPaints;
      return CanvasRenderingContext2D.prototype.putImageData.apply(this, arguments);
    };
  },

  tavelo_hands_paints__deps: ["$TaveloHands"],
  tavelo_hands_paints: function(handle) {
    var element = TaveloHands.element(handle);
    return element && element.taveloPaints || 0;
  },

  // A close request for the window, queued as the page queues one (WebWindow.cpp).
  tavelo_hands_close_request__deps: ["$TaveloHands", "$TaveloSeam"],
  tavelo_hands_close_request: function(handle) { TaveloPage.push({kind: TaveloSeam.event.Closed, target: handle}); },

  // The modal box on top: its number, 0 when none is open.
  tavelo_hands_top_box__deps: ["$TaveloHands"],
  tavelo_hands_top_box: function() {
    var open = document.querySelectorAll("dialog[open]");
    if (!open.length) return 0;
    var title = open[open.length - 1].querySelector(".tavelo-box-title");
    return title ? parseInt(title.id.replace(/\D+/g, ""), 10) : 0;
  },

  $TaveloBox: function(id) {
    var title = document.getElementById("tavelo-box-title-" + id);
    return title ? title.closest("dialog") : null;
  },

  tavelo_hands_box_open__deps: ["$TaveloBox"],
  tavelo_hands_box_open: function(id) {
    var box = TaveloBox(id);
    return box && box.open && box.isConnected ? 1 : 0;
  },

  tavelo_hands_box_text__deps: ["$TaveloBox", "$TaveloHands"],
  tavelo_hands_box_text: function(id) {
    var box = TaveloBox(id);
    var text = box ? box.querySelector(".tavelo-box-text") : null;
    return TaveloHands.text(text ? text.textContent : "");
  },

  // The box's button that reads `word`, as its middle point in the viewport into `out` (two
  // doubles); 0 when the box has none.
  tavelo_hands_box_button__deps: ["$TaveloBox"],
  tavelo_hands_box_button: function(id, word, out) {
    var box = TaveloBox(id);
    if (!box) return 0;
    var wanted = UTF8ToString(word);
    var button = [].find.call(box.querySelectorAll("button"), function(b) { return b.textContent == wanted; });
    if (!button) return 0;
    var place = button.getBoundingClientRect();
    HEAPF64[out >> 3] = place.left + place.width / 2;
    HEAPF64[(out >> 3) + 1] = place.top + place.height / 2;
    return 1;
  },

  // The platform's words for the box's answers, as the page writes them in its language.
  tavelo_hands_answer_word__deps: ["$TaveloPage", "$TaveloHands"],
  tavelo_hands_answer_word: function(result) {
    var words = TaveloPage.korean() ? {1: "확인", 2: "취소", 6: "예", 7: "아니요"} : {1: "OK", 2: "Cancel", 6: "Yes", 7: "No"};
    return TaveloHands.text(words[result] || "");
  },

  // The program's exit status, told to the runner before the program ends.
  tavelo_test_exit: function(status) { taveloTest(JSON.stringify({kind: "exit", status: status})); }
});
