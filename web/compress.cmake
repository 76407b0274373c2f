# Writes a gzip copy (name.gz) beside each of the page's files that compresses well: the script, the
# module, texts, samples and the manual's pages. A static host that serves such copies (scripts/
# web_server.py does, as nginx's gzip_static and most hosts do) sends a fraction of the bytes; any other
# host sends the files themselves. Copies are rewritten only when their file changed.
# usage: cmake -DPAGE_DIR=<page folder> -P compress.cmake
find_program(GZIP gzip REQUIRED)
file(GLOB_RECURSE paths ${PAGE_DIR}/*)
foreach(path ${paths})
    string(TOLOWER "${path}" lower)
    if(NOT lower MATCHES "\\.(js|wasm|css|html|webmanifest|ini|txt|wav|bmp)$")
        continue()
    endif()
    if(EXISTS ${path}.gz AND NOT ${path} IS_NEWER_THAN ${path}.gz)
        continue()
    endif()
    # -n: no name or time inside, so the same file always gives the same copy.
    execute_process(COMMAND ${GZIP} -9 -n -k -f ${path} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "gzip failed on ${path}")
    endif()
endforeach()
