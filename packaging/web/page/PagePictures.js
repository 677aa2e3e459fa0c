// The player's own pictures, kept by this browser on this device and nowhere else. Beside the
// game's window (never inside it) one control picks eight JPEG or BMP images, in round order by
// their names, and packs them with the picture tool compiled for the page (tavelo-packer.js,
// loaded only then); another goes back to the default pictures. The packed library is kept in
// the browser's IndexedDB as redo_dll.dll; before the module search looks for the library, the
// page puts it in the player's folder, which the search reads before the page's own
// (host/DefaultFolders.cpp).
// A new library takes effect as the page starts again; a refused image leaves the kept one as
// it was and shows the tool's message.
var TaveloPictures = (function() {
  var FOLDER = "/tavelo-player";
  var NAME = "redo_dll.dll";
  var korean = String((navigator.languages && navigator.languages[0]) || navigator.language || "").toLowerCase().indexOf("ko") == 0;
  var words = korean
    ? {pick: "내 그림 8장…", defaults: "기본 그림으로", packing: "그림을 만드는 중…", failed: "그림을 바꾸지 못했습니다:",
       yours: "내 그림으로 합니다.", order: "JPEG 또는 BMP 8장, 파일 이름 순서대로 1판부터."}
    : {pick: "Your 8 pictures…", defaults: "Default pictures", packing: "Packing your pictures…",
       failed: "Your pictures were not changed:", yours: "Playing your own pictures.",
       order: "Eight JPEG or BMP images, rounds in the order of their names."};

  function database() {
    return new Promise(function(resolve, reject) {
      var request = indexedDB.open("tavelo", 1);
      request.onupgradeneeded = function() { request.result.createObjectStore("pictures"); };
      request.onsuccess = function() { resolve(request.result); };
      request.onerror = function() { reject(request.error); };
    });
  }

  function stored(mode, work) {
    return database().then(function(db) {
      return new Promise(function(resolve, reject) {
        var transaction = db.transaction("pictures", mode);
        var request = work(transaction.objectStore("pictures"));
        transaction.oncomplete = function() { db.close(); resolve(request.result); };
        transaction.onerror = transaction.onabort = function() { db.close(); reject(transaction.error); };
      });
    });
  }

  // A browser that has never kept the player's pictures has no database to open: none is made
  // for a first visit.
  var never = window.indexedDB && indexedDB.databases ? indexedDB.databases().then(function(found) {
    return !found.some(function(database) { return database.name == "tavelo"; });
  }) : Promise.resolve(!window.indexedDB);
  var kept = never.then(function(none) {
    return none ? undefined : stored("readonly", function(store) { return store.get(NAME); });
  }).catch(function() {
    return undefined;
  });

  var status, defaults;
  function say(text) { status.textContent = text; }

  function loadPacker() {
    if (!window.taveloPacker) {
      window.taveloPacker = new Promise(function(resolve, reject) {
        var script = document.createElement("script");
        script.src = "tavelo-packer.js";
        script.onload = function() { TaveloPacker().then(resolve, reject); };
        script.onerror = function() { reject(new Error("tavelo-packer.js")); };
        document.head.appendChild(script);
      });
    }
    return window.taveloPacker;
  }

  // Runs the tool on the files, as `tavelo-pictures --output redo_dll.dll IMAGE1 ... IMAGE8`;
  // each image in a folder of its own, so the tool's messages name the player's own file.
  function pack(files) {
    return Promise.all([loadPacker()].concat(files.map(function(file) { return file.arrayBuffer(); }))).then(function(loaded) {
      var packer = loaded[0];
      var paths = [];
      files.forEach(function(file, index) {
        var folder = "/pictures/" + (index + 1);
        packer.FS.mkdirTree(folder);
        packer.FS.writeFile(folder + "/" + file.name, new Uint8Array(loaded[index + 1]));
        paths.push(folder + "/" + file.name);
      });
      var output = "/pictures/" + NAME;
      var result = packer.ccall("tavelo_pack", "number", ["string", "string"], [output, paths.join("\n")]);
      var messages = packer.UTF8ToString(packer._tavelo_pack_messages()).replace(/\/pictures\/\d+\//g, "");
      var bytes = result == 0 ? packer.FS.readFile(output) : null;
      paths.concat(result == 0 ? [output] : []).forEach(function(path) { packer.FS.unlink(path); });
      return {bytes: bytes, messages: messages};
    });
  }

  function picked(input) {
    var files = Array.prototype.slice.call(input.files).sort(function(a, b) {
      return a.name.localeCompare(b.name, undefined, {numeric: true});
    });
    input.value = "";
    if (!files.length) return;
    say(words.packing);
    pack(files).then(function(packed) {
      if (!packed.bytes) {
        say(words.failed + " " + packed.messages.trim());
        return;
      }
      // The player's pictures are kept only where the browser keeps them: it is asked not to
      // clear them when it runs short of space. Its answer changes nothing here.
      var persisted = navigator.storage && navigator.storage.persist ?
          navigator.storage.persist().catch(function() { return false; }) : Promise.resolve(false);
      var kept = stored("readwrite", function(store) { return store.put(packed.bytes, NAME); });
      return Promise.all([kept, persisted]).then(function() {
        location.reload();
      });
    }).catch(function(error) {
      say(words.failed + " " + error);
    });
  }

  function build() {
    var panel = document.createElement("aside");
    panel.id = "tavelo-pictures";
    panel.setAttribute("aria-label", korean ? "그림" : "Pictures");
    var input = document.createElement("input");
    input.type = "file";
    input.multiple = true;
    input.accept = "image/jpeg,image/bmp,.jpg,.jpeg,.bmp";
    input.hidden = true;
    input.addEventListener("change", function() { picked(input); });
    var pick = document.createElement("button");
    pick.type = "button";
    pick.id = "tavelo-pictures-pick";
    pick.textContent = words.pick;
    pick.title = words.order;
    pick.addEventListener("click", function() { input.click(); });
    defaults = document.createElement("button");
    defaults.type = "button";
    defaults.id = "tavelo-pictures-default";
    defaults.textContent = words.defaults;
    defaults.hidden = true;
    defaults.addEventListener("click", function() {
      stored("readwrite", function(store) { return store.delete(NAME); }).then(function() { location.reload(); });
    });
    status = document.createElement("p");
    status.id = "tavelo-pictures-status";
    status.setAttribute("role", "status");
    panel.appendChild(input);
    panel.appendChild(pick);
    panel.appendChild(defaults);
    panel.appendChild(status);
    document.body.appendChild(panel);
    // Placed where the window leaves room: below or above it, else beside it as a column, else
    // out of sight until the page is larger; never over the game.
    // Shown once the window is: the game comes first, and the page's first paint is the game's.
    var place = function() {
      var window_ = document.querySelector("#tavelo-stage > .tavelo-window");
      var view = document.documentElement;
      panel.style.display = window_ ? "" : "none";
      if (!window_) return;
      var room = window_.getBoundingClientRect();
      panel.style.visibility = "";
      panel.style.flexDirection = "row";
      panel.style.left = "8px";
      panel.style.right = "";
      panel.style.maxWidth = "calc(100% - 16px)";
      var height = panel.offsetHeight;
      if (view.clientHeight - room.bottom >= height + 8) {
        panel.style.top = (room.bottom + 4) + "px";
      } else if (room.top >= height + 8) {
        panel.style.top = (room.top - height - 4) + "px";
      } else {
        panel.style.flexDirection = "column";
        panel.style.alignItems = "flex-start";
        panel.style.top = "8px";
        var side = Math.max(view.clientWidth - room.right, room.left);
        panel.style.maxWidth = Math.max(side - 16, 0) + "px";
        if (view.clientWidth - room.right >= room.left) {
          panel.style.left = "";
          panel.style.right = "8px";
        }
        if (side < 140 || panel.offsetHeight + 16 > view.clientHeight) panel.style.visibility = "hidden";
      }
    };
    window.addEventListener("resize", function() { requestAnimationFrame(place); });
    // The window's own box changes only with its style (the page's fit); its controls' do not count.
    var watched = null;
    var moved = new MutationObserver(place);
    new MutationObserver(function() {
      var window_ = document.querySelector("#tavelo-stage > .tavelo-window");
      if (window_ && window_ != watched) {
        watched = window_;
        moved.observe(window_, {attributes: true, attributeFilter: ["style"]});
      }
      place();
    }).observe(document.getElementById("tavelo-stage"), {childList: true});
    place();
    kept.then(function(bytes) {
      if (!bytes) return;
      defaults.hidden = false;
      say(words.yours);
    });
  }

  if (document.readyState == "loading") document.addEventListener("DOMContentLoaded", build);
  else build();

  // In the player's folder before the module search looks there; the program does not wait for
  // the browser's storage to start, nor its window to be shown.
  Module["taveloLibrary"].hold(kept.then(function(bytes) {
    if (bytes) {
      FS.mkdirTree(FOLDER);
      FS.writeFile(FOLDER + "/" + NAME, new Uint8Array(bytes));
    }
  }));
  return {kept: kept};
})();
