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
