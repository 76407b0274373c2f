// The addresses of the page's files. Each asks for its file with the build's version as the query, the one
// index.html put on this script's own address (zendrathon.js?v=...; the build writes it, page_version.cmake):
// a file that changes with a build is asked for at another address in the next build, so that no cache, the
// browser's, a proxy's or the service worker's, hands one build's page another build's file.
const PageFiles = {
    version: new URL(document.currentScript.src).search,

    // The address of a file of the page's folder, by its path there.
    address: function (path) {
        return path.split('/').map(encodeURIComponent).join('/') + PageFiles.version;
    },
};

// The module, beside the script.
Module['locateFile'] = function (path, folder) {
    return folder + path + PageFiles.version;
};
