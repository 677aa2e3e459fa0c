// The page's side of the browser backend: the elements the native controls stand for, the boxes,
// the clocks, and the queue of what happened on the page. C++ calls these functions; the page
// never calls C++: every listener only queues an event, which the C++ loop takes when it waits
// (tavelo_next_event, the one place the loop suspends; the other is the wait for the picture
// library as the window is made, tavelo_library_wait).

mergeInto(LibraryManager.library, {
  // Its numbers (element and event kinds, an event's words, the bits of keys and buttons held)
  // are the seam's declared ones, $TaveloSeam (vcl/web/PageSeam.txt).
  $TaveloPage__deps: ["$TaveloSeam"],
  $TaveloPage: {
    elements: [null],  // by handle; 0 is none
    queue: [],
    waiter: null,
    timers: {},
    boxes: {},
    lastPointer: "mouse",
    windowElement: null,

    // The page's words for the standard answers and its own notes, in the browser's language.
    korean: function() {
      var languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
      return String(languages[0] || "").toLowerCase().indexOf("ko") == 0;
    },

    push: function(event) {
      TaveloPage.queue.push(event);
      if (!TaveloPage.waiter) return;
      var resume = TaveloPage.waiter;
      TaveloPage.waiter = null;
      // Never from inside the listener's own stack: the loop goes on once the listener is done.
      Promise.resolve().then(function() { resume(TaveloPage.queue.shift()); });
    },

    // An event in the words PageEvent reads, in the seam's order.
    write: function(event, out) {
      var at = out >> 2;
      TaveloSeam.fields.forEach(function(name, i) { HEAP32[at + i] = event[name] || 0; });
    },

    // The seam's code of a key the program is told of, or 0.
    keyOf: function(e) {
      if (e.isComposing || e.metaKey) return 0;
      return TaveloSeam.key[e.key == " " ? "Space" : e.key] || 0;
    },

    // Bits of the keys and buttons held, as the seam declares them.
    shiftOf: function(e) {
      var held = TaveloSeam.held;
      return (e.shiftKey ? held.Shift : 0) | (e.ctrlKey ? held.Ctrl : 0) | (e.altKey ? held.Alt : 0) |
             (e.buttons & 1 ? held.Left : 0) | (e.buttons & 2 ? held.Right : 0) | (e.buttons & 4 ? held.Middle : 0);
    },

    // A point of the viewport in the element's device pixels, and the scale the element is shown
    // at: the device pixels that show it over its layout width. The program takes the press
    // back to the layout pixel drawn there by the stand-in's one rule (TDeviceScale); the
    // element is shown scaled as a whole. A pointer's place has a fraction, which counts where
    // the window is shown smaller than its layout (a device pixel then shows more than one
    // layout pixel): places and widths are in 64ths of a device pixel.
    devicePoint: function(element, clientX, clientY) {
      var box = element.getBoundingClientRect(), fine = (window.devicePixelRatio || 1) * 64;
      return {
        x: Math.floor((clientX - box.left) * fine),
        y: Math.floor((clientY - box.top) * fine),
        device: Math.max(1, Math.round(box.width * fine)),
        layout: Math.max(1, element.tavelo.width)
      };
    },

    // The window at the scale and place that fit the viewport (PageFit.js).
    fit: function() {
      var element = TaveloPage.windowElement;
      if (!element || !element.isConnected) return;
      taveloFit(element, element.tavelo.width, element.tavelo.height);
    },

    // Puts the window on the page. Where the page already shows its first frame (index.html),
    // the window takes that copy's place, and a button pressed on the copy meanwhile is pressed
    // on the window: the player's press is the game's first event.
    attachWindow: function(element) {
      var firstFrame = document.querySelector("#tavelo-stage > .tavelo-first-frame");
      if (firstFrame) firstFrame.replaceWith(element);
      else document.getElementById("tavelo-stage").appendChild(element);
      TaveloPage.fit();
      (window.taveloFirstFramePresses || []).splice(0).forEach(function(name) {
        var button = [].find.call(element.querySelectorAll("button"), function(b) {
          return b.getAttribute("aria-label") == name;
        });
        var handle = TaveloPage.elements.indexOf(button);
        if (button && handle > 0) TaveloPage.push({kind: TaveloSeam.event.Pressed, target: handle});
      });
    },

    fontFamily: function(name) {
      // The layout's classic dialog font is on no system the page meets: a sans-serif with
      // Hangul stands in, so the Korean captions show as text.
      return '"' + name + '", "NanumSquare", "NanumGothic", "NanumBarunGothic", "Noto Sans CJK KR", ' +
             '"Malgun Gothic", "Apple SD Gothic Neo", sans-serif';
    },

    make: function(kind) {
      var element;
      var kinds = TaveloSeam.element;
      switch (kind) {
      case kinds.Window:
        element = document.createElement("div");
        element.className = "tavelo-window";
        element.setAttribute("role", "region");
        break;
      case kinds.Button:
        element = document.createElement("button");
        element.type = "button";
        element.className = "tavelo-button";
        break;
      case kinds.Label:
        element = document.createElement("span");
        element.className = "tavelo-label";
        break;
      case kinds.GroupBox:
        element = document.createElement("fieldset");
        element.className = "tavelo-group";
        element.tavelo_frame = document.createElement("div");
        element.tavelo_frame.className = "tavelo-group-frame";
        element.tavelo_legend = document.createElement("legend");
        element.appendChild(element.tavelo_legend);
        element.appendChild(element.tavelo_frame);
        break;
      case kinds.Panel:
        element = document.createElement("div");
        element.className = "tavelo-panel";
        break;
      case kinds.ProgressBar:
        element = document.createElement("progress");
        element.className = "tavelo-progress";
        break;
      case kinds.Image:
        element = document.createElement("canvas");
        element.className = "tavelo-image";
        element.setAttribute("role", "img");
        element.width = 0;
        element.height = 0;
        break;
      }
      element.style.position = "absolute";
      element.tavelo = {width: 0, height: 0};
      return element;
    }
  },

  tavelo_element_create__deps: ["$TaveloPage"],
  tavelo_element_create: function(kind) {
    var element = TaveloPage.make(kind);
    var handle = TaveloPage.elements.length;
    TaveloPage.elements.push(element);
    element.taveloHandle = handle;
    var kinds = TaveloSeam.element, events = TaveloSeam.event;
    if (kind == kinds.Window) {
      TaveloPage.windowElement = element;
      // Keys go to the program, to the element of the window that has the focus. What the stand-in
      // does with them is its own (Tab round the window's controls), so the page's own Tab is
      // kept; a button's own Space and Enter still press it.
      var key = function(kind) {
        return function(e) {
          var code = TaveloPage.keyOf(e);
          if (!code) return;
          if (code == TaveloSeam.key.Tab) e.preventDefault();
          var target = e.target && e.target.taveloHandle ? e.target.taveloHandle : handle;
          TaveloPage.push({kind: kind, target: target, key: code, shift: TaveloPage.shiftOf(e),
                           repeat: e.repeat ? 1 : 0, time: Math.round(e.timeStamp)});
        };
      };
      element.addEventListener("keydown", key(events.KeyDown));
      element.addEventListener("keyup", key(events.KeyUp));
      // The device scale (the browser's zoom, another screen) changes: the program is told, as
      // a desktop window is when it moves to a screen of another density.
      var watchScale = function() {
        matchMedia("(resolution: " + (window.devicePixelRatio || 1) + "dppx)").addEventListener("change", function() {
          TaveloPage.push({kind: events.ScaleChanged, target: handle});
          watchScale();
        }, {once: true});
      };
      watchScale();
      if (!TaveloPage.fitting) {
        TaveloPage.fitting = true;
        window.addEventListener("resize", TaveloPage.fit);
      }
    } else if (kind == kinds.Button) {
      element.addEventListener("click", function() { TaveloPage.push({kind: events.Pressed, target: handle}); });
    } else if (kind == kinds.Image) {
      var mouse = function(kind) {
        return function(e) {
          if (e.button < 0 || e.button > 2) return;
          if (kind == events.MouseDown) {
            TaveloPage.lastPointer = e.pointerType || "mouse";
            element.setPointerCapture(e.pointerId);
          }
          e.preventDefault();
          var at = TaveloPage.devicePoint(element, e.clientX, e.clientY);
          TaveloPage.push({kind: kind, target: handle, button: e.button, x: at.x, y: at.y, device: at.device,
                           layout: at.layout, shift: TaveloPage.shiftOf(e), time: Math.round(e.timeStamp)});
        };
      };
      element.addEventListener("pointerdown", mouse(events.MouseDown));
      element.addEventListener("pointerup", mouse(events.MouseUp));
      // A button pressed or let go while another is held makes no pointerdown or pointerup of
      // its own: the pointer moves, `button` naming the one that changed and `buttons` what
      // is held now (bits 1 left, 2 right, 4 middle).
      element.addEventListener("pointermove", function(e) {
        if (e.button < 0 || e.button > 2) return;
        mouse(e.buttons & [1, 4, 2][e.button] ? events.MouseDown : events.MouseUp)(e);
      });
      element.addEventListener("contextmenu", function(e) { e.preventDefault(); });
      // Two quick taps are a double-click for the game, not a zoom for the browser.
      element.style.touchAction = "none";
    }
    return handle;
  },

  tavelo_element_destroy__deps: ["$TaveloPage"],
  tavelo_element_destroy: function(handle) {
    var element = TaveloPage.elements[handle];
    if (!element) return;
    element.remove();
    TaveloPage.elements[handle] = null;
    if (element == TaveloPage.windowElement) TaveloPage.windowElement = null;
  },

  tavelo_element_set_parent__deps: ["$TaveloPage"],
  tavelo_element_set_parent: function(handle, parent) {
    var element = TaveloPage.elements[handle];
    if (!element) return;
    var container = parent ? TaveloPage.elements[parent] : null;
    if (container) container.appendChild(element);
    else element.remove();
  },

  tavelo_element_set_bounds__deps: ["$TaveloPage"],
  tavelo_element_set_bounds: function(handle, left, top, width, height) {
    var element = TaveloPage.elements[handle];
    if (!element) return;
    element.style.left = left + "px";
    element.style.top = top + "px";
    element.style.width = width + "px";
    element.style.height = height + "px";
    element.tavelo.width = width;
    element.tavelo.height = height;
    if (element.tagName == "CANVAS" && (element.width != width || element.height != height)) {
      element.width = width;
      element.height = height;
    }
    if (element == TaveloPage.windowElement) TaveloPage.fit();
  },

  tavelo_element_set_visible__deps: ["$TaveloPage"],
  tavelo_element_set_visible: function(handle, visible) {
    var element = TaveloPage.elements[handle];
    if (!element) return;
    element.hidden = !visible;
    if (element == TaveloPage.windowElement && visible && !element.isConnected) TaveloPage.attachWindow(element);
  },

  tavelo_element_set_enabled__deps: ["$TaveloPage"],
  tavelo_element_set_enabled: function(handle, enabled) {
    var element = TaveloPage.elements[handle];
    if (!element) return;
    // A control that is disabled gives up the focus, which goes to the window, as on the desktop.
    if (!enabled && element.contains(document.activeElement)) document.activeElement.blur();
    if ("disabled" in element) element.disabled = !enabled;
    else element.setAttribute("aria-disabled", enabled ? "false" : "true");
  },

  tavelo_element_set_text__deps: ["$TaveloPage"],
  tavelo_element_set_text: function(handle, text) {
    var element = TaveloPage.elements[handle];
    if (!element) return;
    var value = UTF8ToString(text);
    if (element == TaveloPage.windowElement) {
      element.setAttribute("aria-label", value);
      document.title = value;
    } else if (element.tavelo_legend) {
      element.tavelo_legend.textContent = value;
    } else if (element.firstChild && element.firstChild == element.lastChild && element.firstChild.nodeType == Node.TEXT_NODE) {
      // A caption that changes as the game goes (the clicks, the score) changes its one line
      // of text in place.
      if (element.firstChild.data != value) element.firstChild.data = value;
    } else if (element.textContent != value) {
      element.textContent = value;
    }
  },

  tavelo_element_set_accessible_name__deps: ["$TaveloPage"],
  tavelo_element_set_accessible_name: function(handle, text) {
    var element = TaveloPage.elements[handle];
    if (!element) return;
    var value = UTF8ToString(text);
    if (!value) element.removeAttribute("aria-label");
    else if (element.getAttribute("aria-label") != value) element.setAttribute("aria-label", value);
  },

  tavelo_element_focus__deps: ["$TaveloPage"],
  tavelo_element_focus: function(handle) {
    var element = TaveloPage.elements[handle];
    if (element) element.focus();
  },

  tavelo_element_set_cursor__deps: ["$TaveloPage"],
  tavelo_element_set_cursor: function(handle, hand) {
    var element = TaveloPage.elements[handle];
    if (element) element.style.cursor = hand ? "pointer" : "";
  },

  tavelo_element_set_font__deps: ["$TaveloPage"],
  tavelo_element_set_font: function(handle, name, pixels) {
    var element = TaveloPage.elements[handle];
    if (!element) return;
    element.style.fontFamily = TaveloPage.fontFamily(UTF8ToString(name));
    element.style.fontSize = pixels + "px";
  },

  // One line of text in the element's font, in layout pixels: width and height into `out`.
  tavelo_measure_text__deps: ["$TaveloPage"],
  tavelo_measure_text: function(handle, text, out) {
    var element = TaveloPage.elements[handle];
    if (!TaveloPage.measure) TaveloPage.measure = document.createElement("canvas").getContext("2d");
    var context = TaveloPage.measure;
    var size = element && element.style.fontSize ? element.style.fontSize : "11px";
    var family = element && element.style.fontFamily ? element.style.fontFamily : TaveloPage.fontFamily("MS Sans Serif");
    // Setting a font parses it anew, and the labels that fit their text ask on every change.
    var font = size + " " + family;
    if (TaveloPage.measureFont != font) {
      context.font = font;
      TaveloPage.measureFont = font;
    }
    var metrics = context.measureText(UTF8ToString(text));
    var height = metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent;
    HEAP32[out >> 2] = Math.ceil(metrics.width);
    HEAP32[(out >> 2) + 1] = Math.ceil(height || parseFloat(size) * 1.2);
  },

  tavelo_panel_set_bevel__deps: ["$TaveloPage"],
  tavelo_panel_set_bevel: function(handle, width) {
    var element = TaveloPage.elements[handle];
    // A raised bevel of `width` pixels drawn inside the panel's box, so it takes no room from
    // the layout: children sit at their places from the panel's outer corner.
    if (element) element.style.boxShadow = width > 0 ? "inset " + width + "px " + width + "px 0 0 var(--tavelo-light), " +
                                                       "inset -" + width + "px -" + width + "px 0 0 var(--tavelo-shadow)" : "";
  },

  tavelo_progress_set__deps: ["$TaveloPage"],
  tavelo_progress_set: function(handle, min, max, position) {
    var element = TaveloPage.elements[handle];
    if (!element) return;
    // <progress> counts from 0.
    element.max = Math.max(max - min, 1);
    element.value = Math.min(Math.max(position - min, 0), element.max);
  },

  // Puts `width` x `height` pixels, already in the canvas's byte order (R, G, B, A) in the
  // program's memory, onto the canvas at (left, top). The canvas copies them out of the view
  // at once, so the program's buffer may change as soon as this returns.
  tavelo_image_put__deps: ["$TaveloPage"],
  tavelo_image_put: function(handle, pixels, width, height, left, top) {
    var element = TaveloPage.elements[handle];
    if (!element || width <= 0 || height <= 0) return;
    if (!element.tavelo.context) element.tavelo.context = element.getContext("2d");
    var image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
    element.tavelo.context.putImageData(image, left, top);
  },

  tavelo_window_set_color__deps: ["$TaveloPage"],
  tavelo_window_set_color: function(handle, rgb) {
    var element = TaveloPage.elements[handle];
    if (element) element.style.backgroundColor = "#" + (0x1000000 + (rgb & 0xFFFFFF)).toString(16).slice(1);
  },

  // The tab's icon waits until the window's first frame is on the screen: the page names the
  // same picture as its icon already, and making the link is no part of showing the window.
  tavelo_window_set_icon: function(bytes, size, format) {
    var type = "image/" + UTF8ToString(format);
    var data = HEAPU8.slice(bytes, bytes + size);
    var afterFirstFrame = Module["taveloAfterFirstFrame"] || function(callback) {
      requestAnimationFrame(function() { setTimeout(callback, 0); });
    };
    afterFirstFrame(function() {
      var url = URL.createObjectURL(new Blob([data], {type: type}));
      var link = document.querySelector("link[rel='icon']");
      if (!link) {
        link = document.createElement("link");
        link.rel = "icon";
        document.head.appendChild(link);
      }
      link.type = type;
      link.href = url;
    });
  },

  tavelo_window_close__deps: ["$TaveloPage"],
  tavelo_window_close: function(handle) { TaveloPage.push({kind: TaveloSeam.event.Closed, target: handle}); },

  // The focus moves in the page's order: each control goes after the ones before it.
  tavelo_set_tab_order__deps: ["$TaveloPage"],
  tavelo_set_tab_order: function(handles, count) {
    for (var i = 0; i < count; ++i) {
      var element = TaveloPage.elements[HEAP32[(handles >> 2) + i]];
      if (element && element.parentNode) element.parentNode.appendChild(element);
    }
  },

  // A clock's tick waits in the queue at most once: a page held up (a background tab) gets
  // one tick when it goes on, as a desktop gets one timer message.
  tavelo_timer_start__deps: ["$TaveloPage"],
  tavelo_timer_start: function(id, milliseconds) {
    clearInterval(TaveloPage.timers[id]);
    TaveloPage.timers[id] = setInterval(function() {
      for (var i = 0; i < TaveloPage.queue.length; ++i)
        if (TaveloPage.queue[i].kind == TaveloSeam.event.Tick && TaveloPage.queue[i].target == id) return;
      TaveloPage.push({kind: TaveloSeam.event.Tick, target: id});
    }, milliseconds);
  },

  tavelo_timer_stop__deps: ["$TaveloPage"],
  tavelo_timer_stop: function(id) {
    clearInterval(TaveloPage.timers[id]);
    delete TaveloPage.timers[id];
  },

  // A modal <dialog>: the caption, the text as given (lines and tabs), the answers' buttons
  // (`results`: `count` answers; `captions`: their words, one a line), the focus on the default
  // button. A button queues its answer, a key the key; the box stays open until C++ closes it.
  tavelo_box_open__deps: ["$TaveloPage"],
  tavelo_box_open: function(id, caption, text, icon, results, captions, count, defaultIndex) {
    var words = TaveloPage.korean() ? {1: "확인", 2: "취소", 6: "예", 7: "아니요"} : {1: "OK", 2: "Cancel", 6: "Yes", 7: "No"};
    var names = UTF8ToString(captions).split("\n");
    var box = document.createElement("dialog");
    box.className = "tavelo-box";
    var title = document.createElement("div");
    title.className = "tavelo-box-title";
    title.id = "tavelo-box-title-" + id;
    title.textContent = UTF8ToString(caption);
    var body = document.createElement("div");
    body.className = "tavelo-box-body";
    if (icon) {
      var symbol = document.createElement("span");
      symbol.className = "tavelo-box-icon " + (icon == 1 ? "tavelo-box-error" : "tavelo-box-question");
      symbol.textContent = icon == 1 ? "\u2715" : "?";
      symbol.setAttribute("aria-hidden", "true");
      body.appendChild(symbol);
    }
    var message = document.createElement("p");
    message.className = "tavelo-box-text";
    message.id = "tavelo-box-text-" + id;
    message.textContent = UTF8ToString(text);
    body.appendChild(message);
    var row = document.createElement("div");
    row.className = "tavelo-box-buttons";
    var answer = function(result) { return function() { TaveloPage.push({kind: TaveloSeam.event.Answer, target: id, value: result}); }; };
    var buttons = [];
    for (var i = 0; i < count; ++i) {
      var result = HEAP32[(results >> 2) + i];
      var button = document.createElement("button");
      button.type = "button";
      button.textContent = words[result] || (names[i] || "").replace(/&(.)/g, "$1");
      button.addEventListener("click", answer(result));
      row.appendChild(button);
      buttons.push(button);
    }
    box.setAttribute("aria-labelledby", title.id);
    box.setAttribute("aria-describedby", message.id);
    box.appendChild(title);
    box.appendChild(body);
    box.appendChild(row);
    // Keys go to the program, which answers Enter and Escape as the box's buttons say
    // (BoxButtonOfKey); a button's own Enter and Space still press it. The page's own Escape,
    // which would close the box behind the program's back, is kept, and so is any other request
    // to close it (a phone's back gesture): it is the box's Escape.
    var boxKey = function(code, e) {
      TaveloPage.push({kind: TaveloSeam.event.BoxKey, target: id, key: code, shift: TaveloPage.shiftOf(e),
                       value: e.target && e.target.tagName == "BUTTON" ? 1 : 0, repeat: e.repeat ? 1 : 0});
    };
    box.addEventListener("keydown", function(e) {
      var code = TaveloPage.keyOf(e);
      if (!code) return;
      if (code == TaveloSeam.key.Escape) e.preventDefault();
      boxKey(code, e);
    });
    box.addEventListener("cancel", function(e) {
      e.preventDefault();
      boxKey(TaveloSeam.key.Escape, e);
    });
    document.body.appendChild(box);
    TaveloPage.boxes[id] = box;
    box.showModal();
    if (defaultIndex >= 0 && defaultIndex < buttons.length) buttons[defaultIndex].focus();
  },

  tavelo_box_close__deps: ["$TaveloPage"],
  tavelo_box_close: function(id) {
    var box = TaveloPage.boxes[id];
    if (!box) return;
    delete TaveloPage.boxes[id];
    box.close();
    box.remove();
  },

  // The next event from the queue into `out` (the seam's words, PageEvents.cpp), waiting for one.
  // The loop's one place to suspend (the other is tavelo_library_wait, before the loop runs).
  tavelo_next_event__deps: ["$TaveloPage"],
  tavelo_next_event: function(out) {
    return Asyncify.handleSleep(function(wakeUp) {
      var take = function(event) {
        TaveloPage.write(event, out);
        wakeUp(1);
      };
      if (TaveloPage.queue.length) take(TaveloPage.queue.shift());
      else TaveloPage.waiter = take;
    });
  },

  // The first queued event (the first that is no clock tick, unless `ticks`) into `out`, or 0
  // when there is none; never waits.
  tavelo_take_event__deps: ["$TaveloPage"],
  tavelo_take_event: function(out, ticks) {
    for (var i = 0; i < TaveloPage.queue.length; ++i) {
      if (!ticks && TaveloPage.queue[i].kind == TaveloSeam.event.Tick) continue;
      TaveloPage.write(TaveloPage.queue.splice(i, 1)[0], out);
      return 1;
    }
    return 0;
  },

  // The page's picture library (page/PageStart.js): still on its way, or not.
  tavelo_library_pending: function() {
    var library = Module["taveloLibrary"];
    return library && library.pending() ? 1 : 0;
  },

  // Suspends the program until the page's picture library is in its files or known to be
  // missing. The window made so far goes on the page first, shown as Show would show it: the
  // game looks for its library while its window is being made, and the window need not wait
  // for the pictures.
  tavelo_library_wait__deps: ["$TaveloPage"],
  tavelo_library_wait: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      var library = Module["taveloLibrary"];
      if (!library || !library.pending()) {
        wakeUp(0);
        return;
      }
      var element = TaveloPage.windowElement;
      if (element && !element.isConnected) {
        element.hidden = false;
        TaveloPage.attachWindow(element);
      }
      // The file comes after the window's first frame; without a window to show, at once.
      library.ask(!!element);
      library.whenArrived(function() { wakeUp(0); });
    });
  },

  // A touch screen's two taps land further apart than a mouse's two clicks.
  tavelo_double_click_pixels__deps: ["$TaveloPage"],
  tavelo_double_click_pixels: function() { return TaveloPage.lastPointer == "touch" ? 12 : 2; },

  // The loop has ended and the window is gone: the clocks stop, and the page says what it says
  // then, if it says anything (Module["taveloPageEnded"], the product's).
  tavelo_page_ended__deps: ["$TaveloPage"],
  tavelo_page_ended: function() {
    for (var id in TaveloPage.timers) clearInterval(TaveloPage.timers[id]);
    TaveloPage.timers = {};
    TaveloPage.queue = [];
    if (Module["taveloPageEnded"]) Module["taveloPageEnded"]();
  }
});
