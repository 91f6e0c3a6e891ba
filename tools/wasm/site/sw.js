// The service worker: keeps the page, the worker and the search when it is installed, and each
// solver's entry and module (s/NAME.json, bin/NAME.wasm.gz) and drawing (draw.js, v/NAME.js)
// once fetched or once the page asks for them to be kept ({keep: [urls]}: the solvers opened
// before this worker was ready), so that the site and every solver already opened work offline.
// Kept files are served first; the cache is named after the site's version (make_site.py writes
// it in place of @VERSION@), so a new build fetches everything afresh and the old cache is
// dropped.
"use strict";
const CACHE = "solver-suite-@VERSION@";
const PAGE = ["./", "worker.js?v=@VERSION@", "search.js?v=@VERSION@", "search.json?v=@VERSION@"];
const KEPT = /\/((bin|s|v)\/[a-z0-9_]+\.(wasm\.gz|json|js)|draw\.js)$/;

const kept = (url) => {
  const parsed = new URL(url, self.location.href);
  return parsed.origin === self.location.origin && KEPT.test(parsed.pathname);
};

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(PAGE))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((keys) =>
        Promise.all(
          keys
            .filter((k) => k.startsWith("solver-suite-") && k !== CACHE)
            .map((k) => caches.delete(k)),
        ),
      )
      .then(() => self.clients.claim()),
  );
});

self.addEventListener("message", (event) => {
  const urls = event.data && Array.isArray(event.data.keep) ? event.data.keep.filter(kept) : [];
  if (!urls.length) return;
  event.waitUntil(
    caches.open(CACHE).then((cache) =>
      Promise.all(
        urls.map(async (url) => {
          if (!(await cache.match(url, { ignoreSearch: true })))
            await cache.add(url).catch(() => {});
        }),
      ),
    ),
  );
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    (async () => {
      const cache = await caches.open(CACHE);
      const key = request.mode === "navigate" ? "./" : request;
      const found = await cache.match(key, { ignoreSearch: true });
      if (found) return found;
      const response = await fetch(request);
      if (response.ok && kept(request.url)) cache.put(request, response.clone());
      return response;
    })(),
  );
});
