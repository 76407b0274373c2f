# Writes the page's service worker (service_worker.js) into the page's folder: every file of the folder to
# keep for offline use, and a version made from their contents, so that any change to the page gives a new
# service worker, which the browser takes up on the next visit.
# usage: cmake -DPAGE_DIR=<page folder> -DTEMPLATE=<service_worker.js> -P service_worker.cmake
file(GLOB_RECURSE paths RELATIVE ${PAGE_DIR} ${PAGE_DIR}/*)
list(REMOVE_ITEM paths service_worker.js)
# The gzip copies are the same files, sent compressed by hosts that serve them (compress.cmake).
list(FILTER paths EXCLUDE REGEX "\\.gz$")
list(SORT paths)
# The manual's pages are most of the folder's bytes and no part of playing: they are kept after the rest.
set(files "'./'")
set(later "")
set(digests "")
foreach(path ${paths})
    file(SHA256 ${PAGE_DIR}/${path} digest)
    string(APPEND digests "${path} ${digest}\n")
    # Addresses, as the page asks for them.
    string(REPLACE " " "%20" address "${path}")
    if(path MATCHES "^Graphics/Manual/")
        string(APPEND later "\n    '${address}',")
    else()
        string(APPEND files ",\n    '${address}'")
    endif()
endforeach()
string(SHA256 PAGE_VERSION "${digests}")
string(SUBSTRING ${PAGE_VERSION} 0 16 PAGE_VERSION)
set(PAGE_FILES "\n    ${files}\n")
set(PAGE_LATER_FILES "${later}\n")
configure_file(${TEMPLATE} ${PAGE_DIR}/service_worker.js @ONLY)
