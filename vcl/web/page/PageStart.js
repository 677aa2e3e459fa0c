// Before the game starts: its picture library is fetched from beside the page and put where the
// module search looks, the page's own folder (host/ProgramFile.cpp). A missing or unreadable
// file is left out; the game then says what it says for a missing library. The page's head
// asks for the file before this script runs (a preload), so it comes while the program is
// still being compiled; the program's start waits for it (the game opens the library as its
// window is made).
var taveloLibrary = fetch("redo_dll.dll", {cache: "no-cache"}).then(function(response) {
  return response.ok ? response.arrayBuffer() : null;
}).catch(function() {
  return null;
});
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function() {
  var folder = decodeURIComponent(location.pathname.replace(/[^/]*$/, ""));
  addRunDependency("redo_dll.dll");
  taveloLibrary.then(function(bytes) {
    if (bytes) {
      FS.mkdirTree(folder);
      // The file's bytes are the fetched ones, not a copy of them.
      FS.writeFile(folder + "redo_dll.dll", new Uint8Array(bytes), {canOwn: true});
    }
    removeRunDependency("redo_dll.dll");
  });
});
// The program's standard error is the console's: one line each.
Module["printErr"] = function(text) { console.error(text); };
