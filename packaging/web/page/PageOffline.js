// The manifest, which the browser reads to offer to install the site, is named once the window's
// first frame is on the screen: named in the page, the browser reads it and fetches and decodes
// its icons as the page loads, which the first frame then waits for.
Module["taveloAfterFirstFrame"](function() {
  if (document.querySelector("link[rel='manifest']")) return;
  var link = document.createElement("link");
  link.rel = "manifest";
  link.href = "manifest.webmanifest";
  document.head.appendChild(link);
});
// The site installs itself for offline play (ServiceWorker.js) once the game has started and its
// picture library has come: by then the browser holds every file of the site from this visit,
// and the worker's precache only asks the server whether they changed.
// It waits for the window's first frame, which it does not hold up.
// A hook the page's host set before is kept.
var taveloHostInitialized = Module["onRuntimeInitialized"];
Module["onRuntimeInitialized"] = function() {
  if (taveloHostInitialized) taveloHostInitialized();
  if (!("serviceWorker" in navigator) || !window.isSecureContext) return;
  Module["taveloLibrary"].whenArrived(function() {
    requestAnimationFrame(function() {
      setTimeout(function() {
        navigator.serviceWorker.register("service-worker.js").catch(function(error) {
          console.warn("tavelo: offline play is not available: " + error);
        });
      }, 0);
    });
  });
};
