// The site kept by the browser: every file of one release precached under the release's own
// cache, whose name carries the program's version and a digest of the files (made at build
// time, packaging/web/Offline.cmake). The page's requests are answered from that one cache, so a page
// never sees files of two releases. A new release's worker fills its own cache beside the old
// one and waits until no page of the old release is open; on taking over it deletes every other
// cache of the site. Nothing is sent anywhere: the worker only reads from the site's own folder.
"use strict";

const CACHE = "tavelo-@TAVELO_RELEASE@";
const FILES = [@TAVELO_FILES@];
const PREFIX = "tavelo-";

// The files as the browser already holds them from the visit that installed the worker:
// asked again only if the server says they changed ("no-cache" revalidates, it does not skip
// the browser's own cache), so the first visit does not download the site twice.
self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(FILES.map((file) => new Request(file, {cache: "no-cache"})))));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((name) => name.startsWith(PREFIX) && name != CACHE).map((name) => caches.delete(name)))));
});

// The folder's own address is its page.
function siteFile(url) {
  const scope = new URL(self.registration.scope);
  if (url.origin != scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  const name = url.pathname.slice(scope.pathname.length) || "index.html";
  return FILES.includes(name) ? name : null;
}

// A running worker answers from memory what it has once read from the cache: Cache Storage
// answers a few milliseconds later than the browser's own cache, and a page asks for its files
// one after another as it starts. What is held is the release's own cached file, body and
// headers, so a page still sees one release only. Scripts are the exception: answered by the
// cache itself, they come with the compiled code the browser keeps beside them there, where
// from memory they would be compiled anew at every start.
const held = new Map();

function cached(name) {
  return caches.open(CACHE).then((cache) => cache.match(name));
}

function answer(name) {
  if (name.endsWith(".js")) return cached(name);
  let kept = held.get(name);
  if (!kept) {
    kept = cached(name).then((response) => response && response.blob().then((body) =>
      ({body, init: {status: response.status, statusText: response.statusText, headers: response.headers}})));
    held.set(name, kept);
    // What the cache did not have, or could not give, is asked for again next time.
    kept.then((found) => { if (!found) held.delete(name); }, () => held.delete(name));
  }
  return kept.then((found) => found && new Response(found.body, found.init));
}

self.addEventListener("fetch", (event) => {
  if (event.request.method != "GET") return;
  const name = siteFile(new URL(event.request.url));
  if (!name) return;
  event.respondWith(answer(name).then((response) => response || fetch(event.request)));
});
