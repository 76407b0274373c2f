# `cpack -G DEB` in the build folder: zendrathon_<version>_amd64.deb, holding what
# `cmake --install --prefix /usr` lays out, and the copyright, changelog and lintian overrides Debian
# asks for (install_documents.cmake).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zendrathon)
set(CPACK_PACKAGE_VENDOR Velmora)
set(CPACK_PACKAGE_CONTACT "Aurel Vantrosk <zendrathon@velmora.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://www.velmora.example/sim/)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "simulator of a one-screen LCD handheld game that is also a watch")
set(CPACK_PACKAGE_DESCRIPTION
    "The Korvel Zendrathon is a pocket LCD game unit by Velmora that is also
a watch. This program shows the unit in a shaped window, or full screen
over a backdrop, and plays like it: two catching games with scores,
misses, bonus rounds and high scores, the time of day, an alarm, the date
and a chronograph.

It comes with its skins, sound, keys that can be rebound and a 24-page
manual.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; added here are the fonts the windows ask for by name, and SDL and
# SDL_mixer, which the program opens while it runs (sound/mixer_library.cpp, input/sdl_library.cpp) rather
# than links: at the lowest versions that have every function it takes from them (SDL_GameControllerPath
# came with SDL 2.24.0, Mix_PlayChannel as a function with SDL_mixer 2.6.0).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-dejavu-core, fonts-liberation2, libsdl2-2.0-0 (>= 2.24.0), libsdl2-mixer-2.0-0 (>= 2.6.0)")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

# The menu entry and the manual page name paths on the target system, which the install script only sees
# as the install prefix when the staging folder comes in through DESTDIR.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_ZENDRATHON_DEBIAN_DIR ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_INSTALL_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/install_documents.cmake)

include(CPack)
