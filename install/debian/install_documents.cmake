# Run by CPack alone while it stages the Debian package: the files Debian asks of every package beside
# what `cmake --install` lays out. The changelog is compressed as Debian wants it: gzip at its best,
# without a name or a time in the header, so the same input gives the same file.
set(documents "${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/debian")
file(MAKE_DIRECTORY "${documents}")
execute_process(COMMAND gzip -9n INPUT_FILE "${CPACK_ZENDRATHON_DEBIAN_DIR}/changelog"
                OUTPUT_FILE "${documents}/changelog.gz" COMMAND_ERROR_IS_FATAL ANY)

set(mode PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(INSTALL "${CPACK_ZENDRATHON_DEBIAN_DIR}/copyright" "${documents}/changelog.gz"
     DESTINATION "${CMAKE_INSTALL_PREFIX}/share/doc/zendrathon" ${mode})
file(INSTALL "${CPACK_ZENDRATHON_DEBIAN_DIR}/lintian-overrides"
     DESTINATION "${CMAKE_INSTALL_PREFIX}/share/lintian/overrides" RENAME zendrathon ${mode})
