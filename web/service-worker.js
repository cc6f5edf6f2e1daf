// Keeps the whole site of one build for play without a network. The site tool fills in the
// build and its files; a new build is a new worker with its own cache, which takes over only
// once it holds every file of its build, and then drops the caches of earlier builds.
'use strict';

const kBuild = {{build}};
const kFiles = {{files}};
const kCache = `makeover-${kBuild}`;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(kCache);
    // The page may have put the large files in already, as it downloaded them.
    for (const file of kFiles) {
      if (await cache.match(file)) continue;
      // The page itself is asked of the server, past any cached copy; the others carry
      // their content's hash in their names.
      const response = await fetch(new Request(file, { cache: file === './' ? 'no-cache' : 'default' }));
      if (!response.ok) throw new Error(`${file}: ${response.status}`);
      await cache.put(file, response);
    }
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('makeover-') && name !== kCache) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(kCache);
    // Any address of the page (index.html, ?trace=1) is the page of this build.
    const key = request.mode === 'navigate' ? './' : request;
    return (await cache.match(key, { ignoreSearch: request.mode === 'navigate' })) || fetch(request);
  })());
});
