# Writes the page (index.html), its manifest and its service worker (service_worker.js) into the page's
# folder with the build's version: a digest of everything the page is made of, so that any change to the
# page gives a new version. index.html and the manifest ask for every file with the version as the query
# (the page's script passes on the one on its own address, files.js), so each build's files have addresses
# of their own; the service worker keeps the files of the folder under those addresses, and a new service
# worker is what tells the browser of a new build.
# usage: cmake -DPAGE_DIR=<page folder> -DSOURCE_DIR=<the page's sources, web/> -P page_version.cmake
set(written index.html manifest.webmanifest service_worker.js)
file(GLOB_RECURSE paths RELATIVE ${PAGE_DIR} ${PAGE_DIR}/*)
list(REMOVE_ITEM paths ${written})
# The gzip copies are the same files, sent compressed by hosts that serve them (compress.cmake).
list(FILTER paths EXCLUDE REGEX "\\.gz$")
list(SORT paths)
# The manual's pages are most of the folder's bytes and no part of playing: they are kept after the rest.
set(files "'./',\n    'index.html',\n    'manifest.webmanifest'")
set(later "")
set(digests "")
foreach(path ${written})
    file(SHA256 ${SOURCE_DIR}/${path} digest)
    string(APPEND digests "${path} ${digest}\n")
endforeach()
foreach(path ${paths})
    file(SHA256 ${PAGE_DIR}/${path} digest)
    string(APPEND digests "${path} ${digest}\n")
    # As a string of the script.
    string(REPLACE "\\" "\\\\" text "${path}")
    string(REPLACE "'" "\\'" text "${text}")
    if(path MATCHES "^Graphics/Manual/")
        string(APPEND later "\n    '${text}',")
    else()
        string(APPEND files ",\n    '${text}'")
    endif()
endforeach()
string(SHA256 PAGE_VERSION "${digests}")
string(SUBSTRING ${PAGE_VERSION} 0 16 PAGE_VERSION)
set(PAGE_FILES "\n    ${files}\n")
set(PAGE_LATER_FILES "${later}\n")
foreach(path ${written})
    configure_file(${SOURCE_DIR}/${path} ${PAGE_DIR}/${path} @ONLY)
endforeach()
