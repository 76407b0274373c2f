// Keeps the page's files for use with no network: at its installation it puts the files of the page into a
// cache named after this version of the page (the manual's pages, which playing does not need, once it is
// active), and answers the page's requests from that cache first. The build writes the version and the
// lists of the files below, by their paths in the page's folder (page_version.cmake). A new version of the
// page is a new file here, which the browser installs on the next visit; it takes over at once and removes
// the older caches, so the visit after it runs the new files.
const version = '@PAGE_VERSION@';
const files = [@PAGE_FILES@];
const later_files = [@PAGE_LATER_FILES@];
const cache_name = 'zendrathon-' + version;

// A file's address, as the page asks for it: with this version as the query (files.js).
function address(path) {
    return path.split('/').map(encodeURIComponent).join('/') + '?v=' + version;
}

// Puts the files into the cache, leaving those it holds already. A file the browser's own cache holds under
// this version's address is one that a visit of this build fetched (mostly the one that installs this worker),
// and is taken from there; any other is fetched from the host past every cache on the way, which, with a host
// that sends only Last-Modified, would take what they hold for fresh.
function keep(cache, paths) {
    return Promise.all(paths.map(function (path) {
        const request = new Request(address(path));
        return cache.match(request).then(function (kept) {
            if (kept) return;
            return fetch(request, {cache: 'only-if-cached', mode: 'same-origin'}).catch(function () {
                return null;
            }).then(function (fetched) {
                return fetched && fetched.ok ? fetched : fetch(request, {cache: 'reload'});
            }).then(function (response) {
                if (!response.ok) throw new Error(request.url + ': ' + response.status);
                return cache.put(request, response);
            });
        });
    }));
}

self.addEventListener('install', function (event) {
    event.waitUntil(caches.open(cache_name).then(function (cache) {
        return keep(cache, files);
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
            return keep(cache, later_files);
        }).catch(function () {});
    }));
});

// The page's files from the cache, by their exact address; the page itself (a navigation, to ./ or
// index.html) whatever its query. Anything else from the network.
self.addEventListener('fetch', function (event) {
    if (event.request.method !== 'GET') return;
    event.respondWith(caches.open(cache_name).then(function (cache) {
        return cache.match(event.request, {ignoreSearch: event.request.mode === 'navigate'});
    }).then(function (kept) {
        return kept || fetch(event.request);
    }));
});
