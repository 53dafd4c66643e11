// The build's service worker: every file of one build, cached whole under that build's name
// before it serves anything, so a page never mixes two deployments. A new build waits until
// the app is next launched (see app.js), then the old cache goes.
const VERSION = '__VERSION__';
const FILES = __FILES__;
const CACHE = 'vornic-' + VERSION;
const SCOPE = new URL('./', self.location).href;
const OWN = new Set(FILES.map((f) => new URL(f, SCOPE).href));

self.addEventListener('install', (event) => {
  // cache: 'reload' takes every file from the server, never from the HTTP cache of an older build.
  event.waitUntil(caches.open(CACHE).then((c) => c.addAll(FILES.map((f) => new Request(f, {cache: 'reload'})))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((keys) =>
    Promise.all(keys.filter((k) => k.startsWith('vornic-') && k !== CACHE).map((k) => caches.delete(k)))));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take-new-build') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const req = event.request;
  if (req.method !== 'GET') return;
  const url = new URL(req.url);
  url.search = '';
  url.hash = '';
  let key = url.href;
  if (req.mode === 'navigate' && key.startsWith(SCOPE) && !OWN.has(key)) key = SCOPE;
  if (key === SCOPE + 'index.html') key = SCOPE;
  // Only the build's own files: the question update and every other address go to the network.
  if (!OWN.has(key)) return;
  event.respondWith(caches.open(CACHE).then((c) => c.match(key)).then((hit) => hit || fetch(req)));
});
