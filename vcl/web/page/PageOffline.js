// The site installs itself for offline play (ServiceWorker.js) once the game has started: by
// then the browser holds every file of the site from this visit, and the worker's precache
// only asks the server whether they changed.
Module["onRuntimeInitialized"] = function() {
  if (!("serviceWorker" in navigator) || !window.isSecureContext) return;
  navigator.serviceWorker.register("service-worker.js").catch(function(error) {
    console.warn("tavelo: offline play is not available: " + error);
  });
};
