# Installed as Debian lays out games, in three parts a distribution can take apart: `game` (the
# program in games/, its menu entry, icons, metainfo and manual page), `data` (the generated tree
# in share/games/dodoree, where the program finds it from any working directory) and `tools` (the
# dodoree-data checker, which links FFmpeg's filters and FluidSynth that the game never needs).
# `cmake --install` installs all three; `cpack -G DEB` makes a package of each.
set(DIST_BUILT ${CMAKE_BINARY_DIR}/dist)

install(TARGETS dodoree RUNTIME DESTINATION games COMPONENT game)
# build/Data is only a link when the tree of another build is reused: install what it links to.
if(DODOREE_DATA_DIR)
    set(DATA_TREE_SOURCE ${DODOREE_DATA_DIR})
else()
    set(DATA_TREE_SOURCE ${CMAKE_BINARY_DIR}/Data)
endif()
install(DIRECTORY ${DATA_TREE_SOURCE}/ DESTINATION share/games/dodoree/Data COMPONENT data)
install(TARGETS dodoree-data RUNTIME DESTINATION bin COMPONENT tools)

# The menu entry names the program by its full path under the prefix of this install, so that it
# starts whether or not PREFIX/games is on the PATH (~/.local/games never is). It is written
# straight into its place: installs into two prefixes at once never share a file.
configure_file(cmake/menu_entry.cmake.in ${DIST_BUILT}/menu_entry.cmake @ONLY)
install(SCRIPT ${DIST_BUILT}/menu_entry.cmake COMPONENT game)
install(FILES dist/${DODOREE_ID}.metainfo.xml DESTINATION share/metainfo COMPONENT game)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION share/icons/hicolor COMPONENT game)

# Manual pages and the changelog go compressed, as Debian keeps them; each package carries the
# changelog and the copyright in a documentation folder of its own name.
set(DIST_COMPRESSED)
foreach(file dodoree.6 dodoree-data.1 changelog)
    add_custom_command(OUTPUT ${DIST_BUILT}/${file}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${DIST_BUILT}
        COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/dist/${file} > ${DIST_BUILT}/${file}.gz
        DEPENDS ${CMAKE_SOURCE_DIR}/dist/${file})
    list(APPEND DIST_COMPRESSED ${DIST_BUILT}/${file}.gz)
endforeach()
add_custom_target(dodoree-dist ALL DEPENDS ${DIST_COMPRESSED})
install(FILES ${DIST_BUILT}/dodoree.6.gz DESTINATION share/man/man6 COMPONENT game)
install(FILES ${DIST_BUILT}/dodoree-data.1.gz DESTINATION share/man/man1 COMPONENT tools)
foreach(component game data tools)
    set(package dodoree-${component})
    if(component STREQUAL game)
        set(package dodoree)
    endif()
    install(FILES ${DIST_BUILT}/changelog.gz dist/copyright DESTINATION share/doc/${package}
        COMPONENT ${component})
    string(TOUPPER ${component} COMPONENT)
    set(CPACK_DEBIAN_${COMPONENT}_PACKAGE_NAME ${package})
endforeach()

# `cpack -G DEB` in the build folder writes dodoree_VERSION_amd64.deb,
# dodoree-data_VERSION_all.deb and dodoree-tools_VERSION_amd64.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dodoree)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "Dodoree developers <maintainers@dodoree.org>")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game data tools)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
set(CPACK_STRIP_FILES ON)

# Libraries the game needs that dpkg-shlibdeps cannot find in what /usr/games/dodoree links: the
# font it finds through fontconfig, and any library it opens itself at run time (dlopen) belongs
# here too, as "package (>= version)".
set(DODOREE_GAME_DECLARED_DEPENDS "fonts-nanum")
# FFmpeg, loaded when the first movie plays: the packages of the major versions the game was
# built with, at the least version their shlibs file asks for (what dpkg-shlibdeps would say).
foreach(library avformat avcodec avutil)
    string(REGEX MATCH "^[0-9]+" major "${FFMPEG_lib${library}_VERSION}")
    set(depends "lib${library}${major}")
    file(GLOB shlibs "/var/lib/dpkg/info/lib${library}${major}*.shlibs")
    if(shlibs)
        list(GET shlibs 0 shlibs)
        file(STRINGS ${shlibs} line REGEX "^lib${library} ${major} ")
        string(REGEX REPLACE "^lib${library} ${major} " "" line "${line}")
        if(line)
            set(depends "${line}")
        endif()
    endif()
    string(APPEND DODOREE_GAME_DECLARED_DEPENDS ", ${depends}")
endforeach()

set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
set(CPACK_DEBIAN_GAME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS
    "${DODOREE_GAME_DECLARED_DEPENDS}, dodoree-data (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_GAME_DESCRIPTION "music game for young children
Lumo plays music with the child: in five stages the child presses left
and right in time with the beats, makes songs with the letter keys and
drums beside friends. Korean interface.")

set(CPACK_DEBIAN_DATA_PACKAGE_SECTION games)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_DESCRIPTION "music game for young children - data
The pictures, music, sounds, charts and movies of Dodoree, the music game
for young children, made by its own generator.")

set(CPACK_DEBIAN_TOOLS_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_TOOLS_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_TOOLS_DESCRIPTION "data tools of the music game Dodoree
dodoree-data describes single data files of Dodoree, checks a whole data
tree against what the game expects (loudness included) and draws contact
sheets of its pictures.")
include(CPack)
