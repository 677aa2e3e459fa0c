// The program's picture library (its file's name, Module["taveloLibraryFile"], comes from the
// build: PageNames.js, made by vcl/web/CMakeLists.txt), fetched from beside the page and put
// where the module search looks, the page's own folder (host/ProgramFile.cpp). The program
// starts without it: the file is asked for once the window's first frame is on the screen, so
// the window does not wait for two megabytes of pictures, nor share the machine with them while
// it is drawn; the program waits for the file only where it looks for the library (the module
// search, host/DefaultFolders.cpp, as the window is made), with the window shown meanwhile. A
// missing or unreadable file is left out; the game then says what it says for a missing
// library. The player's own library (packaging/web/page/PagePictures.js), read from the
// browser's storage, is waited for at the same place, not before the program starts.

// Calls back once the window's first frame is on the screen: the page's first contentful paint,
// which is the window's (the page's copy of it, index.html, or else the program's window). A
// browser that reports no paints calls back a frame and a turn later; a page that paints
// nothing, half a second on.
Module["taveloAfterFirstFrame"] = function(callback) {
  var done = false;
  var once = function() {
    if (done) return;
    done = true;
    callback();
  };
  var painted = function() { return performance.getEntriesByName("first-contentful-paint").length > 0; };
  var types = window.PerformanceObserver && PerformanceObserver.supportedEntryTypes || [];
  if (types.indexOf("paint") < 0) {
    requestAnimationFrame(function() { setTimeout(once, 0); });
    return;
  }
  if (painted()) {
    setTimeout(once, 0);
    return;
  }
  var observer = new PerformanceObserver(function() {
    if (!painted()) return;
    observer.disconnect();
    setTimeout(once, 0);
  });
  observer.observe({type: "paint", buffered: true});
  setTimeout(function() {
    observer.disconnect();
    once();
  }, 500);
};

Module["taveloLibrary"] = (function() {
  var arrived = false, asked = false, waiting = [], held = [];

  function settle() {
    Promise.all(held).then(function() {
      arrived = true;
      waiting.splice(0).forEach(function(callback) { callback(); });
    });
  }

  function ask() {
    if (asked) return;
    asked = true;
    fetch(Module["taveloLibraryFile"], {cache: "no-cache"}).then(function(response) {
      return response.ok ? response.arrayBuffer() : null;
    }).catch(function() {
      return null;
    }).then(function(bytes) {
      try {
        if (bytes) {
          var folder = decodeURIComponent(location.pathname.replace(/[^/]*$/, ""));
          FS.mkdirTree(folder);
          // The file's bytes are the fetched ones, not a copy of them.
          FS.writeFile(folder + Module["taveloLibraryFile"], new Uint8Array(bytes), {canOwn: true});
        }
      } finally {
        settle();
      }
    });
  }

  return {
    pending: function() { return !arrived; },
    // Holds the library as pending until `promise` settles too: what else must be in the files
    // before the module search looks.
    hold: function(promise) { held.push(promise.catch(function() {})); },
    // Asks for the file now, or, with `afterFirstFrame`, once the window's first frame is on
    // the screen; once only.
    ask: function(afterFirstFrame) {
      if (afterFirstFrame) Module["taveloAfterFirstFrame"](ask);
      else ask();
    },
    // Calls back once the file is in place or known to be missing.
    whenArrived: function(callback) {
      if (arrived) callback();
      else waiting.push(callback);
    }
  };
})();
// The program's standard error is the console's: one line each.
Module["printErr"] = function(text) { console.error(text); };
