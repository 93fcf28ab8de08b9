// The page's service worker: it keeps one build's files (each under a name carrying its content's hash,
// see tools/web/finish_web.py) so the game starts and plays offline.
//
// The page itself is asked of the network first and comes from the cache only offline: a new build is
// in use from the next start, and since its page names only its own files, old and new never mix. The
// worker of a new build fetches all of its files as it installs, and takes over once no page of the old
// one is open (its files then go).
const VERSION = "@VERSION@";
const FILES = "@FILES@";
const CACHE = `hollowmere-${VERSION}`;
const HASHED = /\.[0-9a-f]{12}\.[a-z0-9]+$/;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(["./", ...FILES])));
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) if (name.startsWith("hollowmere-") && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin) return;
  if (request.mode === "navigate") {
    event.respondWith(fetch(request).catch(async () => (await caches.open(CACHE)).match("./") || Response.error()));
    return;
  }
  event.respondWith((async () => {
    const cached = await caches.match(request);
    if (cached) return cached;
    const response = await fetch(request);
    // A file of a newer page, met before its own worker runs: kept, it never changes.
    if (response.ok && HASHED.test(url.pathname)) (await caches.open(CACHE)).put(request, response.clone());
    return response;
  })());
});
