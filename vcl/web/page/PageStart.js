// The game's picture library, fetched from beside the page and put where the module search
// looks, the page's own folder (host/ProgramFile.cpp). The program starts without it: the file
// is asked for once the window's first frame is on the screen, so the window does not wait for
// two megabytes of pictures, and the program waits for it only where it looks for the library
// (the module search, host/DefaultFolders.cpp, as the window is made), with the window shown
// meanwhile. A missing or unreadable file is left out; the game then says what it says for a
// missing library.
Module["taveloLibrary"] = (function() {
  var arrived = false, asked = false, waiting = [];

  function settle() {
    arrived = true;
    waiting.splice(0).forEach(function(callback) { callback(); });
  }

  function ask() {
    if (asked) return;
    asked = true;
    fetch("redo_dll.dll", {cache: "no-cache"}).then(function(response) {
      return response.ok ? response.arrayBuffer() : null;
    }).catch(function() {
      return null;
    }).then(function(bytes) {
      try {
        if (bytes) {
          var folder = decodeURIComponent(location.pathname.replace(/[^/]*$/, ""));
          FS.mkdirTree(folder);
          // The file's bytes are the fetched ones, not a copy of them.
          FS.writeFile(folder + "redo_dll.dll", new Uint8Array(bytes), {canOwn: true});
        }
      } finally {
        settle();
      }
    });
  }

  return {
    pending: function() { return !arrived; },
    // Calls back once the file is in place or known to be missing; asks for it after the next
    // frame unless it has been asked for already.
    whenArrived: function(callback) {
      if (arrived) {
        callback();
        return;
      }
      waiting.push(callback);
      requestAnimationFrame(function() { setTimeout(ask, 0); });
    }
  };
})();
// The program's standard error is the console's: one line each.
Module["printErr"] = function(text) { console.error(text); };
