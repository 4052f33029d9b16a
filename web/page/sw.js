// Keeps every file of one version of the page, so that it opens and works offline after one
// visit. The build replaces the two lines below with the version (a hash of the files) and the
// file list (web/tools/service_worker.cmake); a new version gets a new cache and the old one is
// dropped once it takes over.
const VERSION = 'dev';
const FILES = [];
const CACHE = `aircoil-${VERSION}`;
// This script's global scope, known to be a service worker's.
const worker = /** @type {ServiceWorkerGlobalScope} */ (/** @type {unknown} */ (self));

worker.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(['./', ...FILES])).then(() => worker.skipWaiting()));
});

worker.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('aircoil-') && name !== CACHE) await caches.delete(name);
    }
    await worker.clients.claim();
  })());
});

// The version's own files come from its cache; anything else goes to the network.
worker.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const url = new URL(event.request.url);
    const key = event.request.mode === 'navigate' && url.origin === location.origin ? './' : event.request;
    return (await cache.match(key, { ignoreSearch: event.request.mode === 'navigate' })) ?? fetch(event.request);
  })());
});
