// The offline copy: on install, every file of this build goes into a cache named
// after the app and the build; requests are answered from it first, then from
// the network. A new build gets a new cache and the app's old ones are removed
// once it is active; the caches of other apps of the same site (a teacher's
// published banks beside the main app) are never touched.
const APP = 'ovelta';
const CACHE = APP + '/@BUILD@';
const FILES = @FILES@;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.split('/')[0] === APP && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(request, { ignoreSearch: true })
      .then((hit) => hit || (request.mode === 'navigate' ? cache.match('./') : undefined))
      .then((hit) => hit || fetch(request))));
});
