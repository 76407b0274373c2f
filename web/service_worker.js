// Keeps the page's files for use with no network: at its installation it fetches the files of the page
// into a cache named after this version of the page (the manual's pages, which playing does not need, once
// it is active), and answers the page's requests from that cache first. The build writes the version and
// the file lists below (service_worker.cmake). A new version of the page is a new file here, which the
// browser installs on the next visit; it takes over at once and removes the older caches, so the visit
// after it runs the new files.
const version = '@PAGE_VERSION@';
const files = [@PAGE_FILES@];
const later_files = [@PAGE_LATER_FILES@];
const cache_name = 'zendrathon-' + version;

self.addEventListener('install', function (event) {
    event.waitUntil(caches.open(cache_name).then(function (cache) {
        return cache.addAll(files);
    }).then(function () {
        return self.skipWaiting();
    }));
});

self.addEventListener('activate', function (event) {
    event.waitUntil(caches.keys().then(function (names) {
        return Promise.all(names.filter(function (name) {
            return name.startsWith('zendrathon-') && name !== cache_name;
        }).map(function (name) {
            return caches.delete(name);
        }));
    }).then(function () {
        return self.clients.claim();
    }).then(function () {
        // Not waited for: the page plays offline without them.
        caches.open(cache_name).then(function (cache) {
            return cache.addAll(later_files);
        }).catch(function () {});
    }));
});

// The page's own files from the cache (the address's query does not matter to them); anything else from
// the network.
self.addEventListener('fetch', function (event) {
    if (event.request.method !== 'GET') return;
    event.respondWith(caches.open(cache_name).then(function (cache) {
        return cache.match(event.request, {ignoreSearch: true}).then(function (kept) {
            return kept || fetch(event.request);
        });
    }));
});
