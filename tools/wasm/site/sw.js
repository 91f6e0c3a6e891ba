// The service worker: keeps the page, its runtime and the solver index when the page is first
// opened, and each solver module (bin/NAME.wasm.gz) once it has been fetched, so that the site
// and every solver already used work offline. Kept files are served first; the cache is named
// after the site's version (make_site.py writes it in place of @VERSION@), so a new build
// fetches everything afresh and the old cache is dropped.
"use strict";
const CACHE = "solver-suite-@VERSION@";
const PAGE = ["./", "index.html", "style.css", "search.js", "app.js", "wasi.js", "worker.js", "solvers.json"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(PAGE)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith("solver-suite-") && k !== CACHE)
      .map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const key = request.mode === "navigate" ? "index.html" : request;
    const kept = await cache.match(key, { ignoreSearch: true });
    if (kept) return kept;
    const response = await fetch(request);
    if (response.ok && new URL(request.url).pathname.includes("/bin/")) cache.put(request, response.clone());
    return response;
  })());
});
