# Installing the game and shipping it as a desktop game: install rules, the desktop entry, icons,
# AppStream metainfo, man pages, the version the programs print, and the Debian package
# (`cpack -G DEB` in the build folder).
include(GNUInstallDirs)

# The game's address on the web, used by the metainfo and the package. Its one place is the game's
# own setting, assets/Settings/links.json, which the game's rating prompt opens and its shared text
# carries; change it there. Software centres fetch the metainfo's screenshots from
# MAVREL_SCREENSHOT_URL below it, so the files that the `mavrel_screenshots` target writes must be
# published there.
file(READ ${CMAKE_SOURCE_DIR}/assets/Settings/links.json MAVREL_LINKS_JSON)
string(JSON MAVREL_HOMEPAGE ERROR_VARIABLE MAVREL_LINKS_ERROR GET "${MAVREL_LINKS_JSON}" homepage)
if(MAVREL_LINKS_ERROR)
  message(FATAL_ERROR "assets/Settings/links.json names no \"homepage\": ${MAVREL_LINKS_ERROR}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/Settings/links.json)
if(DEFINED CACHE{MAVREL_HOMEPAGE} AND NOT "$CACHE{MAVREL_HOMEPAGE}" STREQUAL "${MAVREL_HOMEPAGE}")
  message(WARNING "MAVREL_HOMEPAGE=$CACHE{MAVREL_HOMEPAGE} is not used: the homepage is ${MAVREL_HOMEPAGE}, "
                  "from assets/Settings/links.json")
endif()
set(MAVREL_SCREENSHOT_URL "${MAVREL_HOMEPAGE}/screenshots/${PROJECT_VERSION}")
# The reverse-DNS name of the game that names its desktop entry, icon and metainfo. Desktops
# remember a game by it (favourites, notifications): choose it once and keep it.
set(MAVREL_APP_ID "org.example.mavrel" CACHE STRING "The game's application id (reverse-DNS)")
set(MAVREL_MAINTAINER "The Mavrel developers <mavrel@example.org>" CACHE STRING
    "Maintainer of the Debian package, \"Name <address>\"")
# The day PROJECT_VERSION was released (metainfo, man pages, package changelog).
set(MAVREL_RELEASE_DATE "2026-12-24")

# The version the programs print is the project's; the package carries the same.
target_compile_definitions(mavrel_app PRIVATE MAVREL_VERSION="${PROJECT_VERSION}")
if(TARGET mavrel-levels)
  target_compile_definitions(mavrel-levels PRIVATE MAVREL_VERSION="${PROJECT_VERSION}")
endif()

# The game finds its assets at ../share/mavrel from its own folder, so these two stay side by side
# whatever the prefix.
install(TARGETS mavrel RUNTIME DESTINATION bin)
if(TARGET mavrel-levels)
  install(TARGETS mavrel-levels RUNTIME DESTINATION bin)
endif()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION share/mavrel)

# The programs resolve all their symbols at start (full RELRO), so the relocation table can be
# read-only for the whole run.
foreach(program mavrel mavrel-levels)
  if(TARGET ${program})
    target_link_options(${program} PRIVATE -Wl,-z,relro,-z,now)
  endif()
endforeach()
# A stripped install (`cmake --install --strip`, and the package) drops the compilers' notes too.
if(CMAKE_OBJCOPY)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      foreach(program mavrel mavrel-levels)
        set(file \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/\${program}\")
        if(EXISTS \"\${file}\")
          execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment \"\${file}\")
        endif()
      endforeach()
    endif()")
endif()

set(MAVREL_PACKAGING_SOURCE ${CMAKE_SOURCE_DIR}/packaging)
set(MAVREL_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
set(MAVREL_GENERATED)

# Desktop entry and metainfo, named after the application id.
configure_file(${MAVREL_PACKAGING_SOURCE}/mavrel.desktop.in ${MAVREL_PACKAGING_OUT}/${MAVREL_APP_ID}.desktop @ONLY)
configure_file(${MAVREL_PACKAGING_SOURCE}/mavrel.metainfo.xml.in
               ${MAVREL_PACKAGING_OUT}/${MAVREL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${MAVREL_PACKAGING_OUT}/${MAVREL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${MAVREL_PACKAGING_OUT}/${MAVREL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Icons: the game's own SVG (the one its window shows) and PNG sizes drawn from it.
set(MAVREL_ICON ${CMAKE_SOURCE_DIR}/assets/UI/icon.svg)
find_program(MAVREL_RSVG_CONVERT rsvg-convert)
if(NOT MAVREL_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert (Debian package librsvg2-bin) is needed to draw the icon's PNG sizes")
endif()
install(FILES ${MAVREL_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${MAVREL_APP_ID}.svg)
foreach(size 16 22 24 32 48 64 128 256 512)
  set(dir ${MAVREL_PACKAGING_OUT}/icons/${size}x${size})
  add_custom_command(OUTPUT ${dir}/${MAVREL_APP_ID}.png
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
                     COMMAND ${MAVREL_RSVG_CONVERT} -w ${size} -h ${size} -o ${dir}/${MAVREL_APP_ID}.png ${MAVREL_ICON}
                     DEPENDS ${MAVREL_ICON}
                     COMMENT "Drawing the ${size} px icon" VERBATIM)
  list(APPEND MAVREL_GENERATED ${dir}/${MAVREL_APP_ID}.png)
  install(FILES ${dir}/${MAVREL_APP_ID}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The release date as a Debian changelog writes it.
execute_process(COMMAND date -u -R -d "${MAVREL_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE MAVREL_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE date_failed)
if(date_failed)
  message(FATAL_ERROR "MAVREL_RELEASE_DATE \"${MAVREL_RELEASE_DATE}\" is not a date of the form YYYY-MM-DD")
endif()

# Man pages (section 6 for the game, 1 for the level tool) and the package changelog, compressed
# the way Debian wants them: the most, and without a time stamp, so that builds are reproducible.
set(man_pages mavrel.6)
if(TARGET mavrel-levels)
  list(APPEND man_pages mavrel-levels.1)
endif()
foreach(page IN LISTS man_pages)
  configure_file(${MAVREL_PACKAGING_SOURCE}/${page}.in ${MAVREL_PACKAGING_OUT}/${page} @ONLY)
  string(REGEX REPLACE ".*\\." "" section ${page})
  list(APPEND MAVREL_GENERATED ${MAVREL_PACKAGING_OUT}/${page}.gz)
  install(FILES ${MAVREL_PACKAGING_OUT}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()
configure_file(${MAVREL_PACKAGING_SOURCE}/changelog.in ${MAVREL_PACKAGING_OUT}/changelog @ONLY)
configure_file(${MAVREL_PACKAGING_SOURCE}/copyright.in ${MAVREL_PACKAGING_OUT}/copyright @ONLY)
list(APPEND MAVREL_GENERATED ${MAVREL_PACKAGING_OUT}/changelog.gz)
foreach(file IN LISTS man_pages ITEMS changelog)
  add_custom_command(OUTPUT ${MAVREL_PACKAGING_OUT}/${file}.gz
                     COMMAND gzip -9 -n -k -f ${file}
                     WORKING_DIRECTORY ${MAVREL_PACKAGING_OUT}
                     DEPENDS ${MAVREL_PACKAGING_OUT}/${file} VERBATIM)
endforeach()
install(FILES ${MAVREL_PACKAGING_OUT}/copyright ${MAVREL_PACKAGING_OUT}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/mavrel)
# Where the package knowingly differs from what lintian expects, with the reasons.
install(FILES ${MAVREL_PACKAGING_SOURCE}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME mavrel)

add_custom_target(mavrel_desktop_files ALL DEPENDS ${MAVREL_GENERATED})

# The metainfo's screenshots, drawn by the game itself (a bot playing on a fixed seed and date),
# to be published at MAVREL_SCREENSHOT_URL: `cmake --build build --target mavrel_screenshots`.
set(shots ${MAVREL_PACKAGING_OUT}/screenshots)
set(shot_run $<TARGET_FILE:mavrel> --headless --autoplay --autoplay-sequences 3 --seed 3
             --now "2026-12-24 10:00:00" --prefs ${shots}/prefs.db --log-level warning)
add_custom_target(mavrel_screenshots
                  COMMAND ${CMAKE_COMMAND} -E make_directory ${shots}
                  COMMAND ${CMAKE_COMMAND} -E rm -f ${shots}/prefs.db ${shots}/prefs.db-wal ${shots}/prefs.db-shm
                  COMMAND ${shot_run} --screenshot ${shots}/board.png --at-frame 2100
                  COMMAND ${CMAKE_COMMAND} -E rm -f ${shots}/prefs.db ${shots}/prefs.db-wal ${shots}/prefs.db-shm
                  COMMAND ${shot_run} --screenshot ${shots}/sequences.png --at-frame 2850
                  COMMAND ${CMAKE_COMMAND} -E rm -f ${shots}/prefs.db ${shots}/prefs.db-wal ${shots}/prefs.db-shm
                  COMMENT "Drawing the screenshots for ${MAVREL_SCREENSHOT_URL}" VERBATIM)

# Checks that the version and the man pages stay true to the programs.
string(REPLACE "." "\\." version_pattern "${PROJECT_VERSION}")
add_test(NAME version_is_the_project_version COMMAND mavrel --version)
set_tests_properties(version_is_the_project_version PROPERTIES PASS_REGULAR_EXPRESSION "^mavrel ${version_pattern}\n$")
add_test(NAME man_page_documents_every_option_of_mavrel
         COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:mavrel> -DPAGE=${MAVREL_PACKAGING_OUT}/mavrel.6
                 -P ${CMAKE_SOURCE_DIR}/cmake/CheckManPage.cmake)
add_test(NAME man_page_of_mavrel_is_for_players_first
         COMMAND ${CMAKE_COMMAND} -DPAGE=${MAVREL_PACKAGING_OUT}/mavrel.6 -P ${CMAKE_SOURCE_DIR}/cmake/CheckManPageForPlayers.cmake)
# The package's build (./run.sh package) needs no developer's tool and builds only what it holds.
add_test(NAME package_build_makes_only_what_the_package_holds
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DWORK=${CMAKE_BINARY_DIR}/package-build-check
                 -P ${CMAKE_SOURCE_DIR}/cmake/CheckPackageBuild.cmake)
if(TARGET mavrel-levels)
  add_test(NAME version_is_the_project_version_levels COMMAND mavrel-levels --version)
  set_tests_properties(version_is_the_project_version_levels PROPERTIES
                       PASS_REGULAR_EXPRESSION "^mavrel-levels ${version_pattern}\n$")
  add_test(NAME man_page_documents_every_option_of_mavrel_levels
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:mavrel-levels> -DPAGE=${MAVREL_PACKAGING_OUT}/mavrel-levels.1
                   -P ${CMAKE_SOURCE_DIR}/cmake/CheckManPage.cmake)
endif()

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mavrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Mavrel developers")
set(CPACK_PACKAGE_CONTACT ${MAVREL_MAINTAINER})
set(CPACK_PACKAGE_HOMEPAGE_URL ${MAVREL_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sliding picture puzzle of rows and columns that wrap round")
set(CPACK_PACKAGE_DESCRIPTION "Mavrel is a puzzle game about pictures cut into a grid of four by four tiles.
The game shows the solved picture, then shuffles it: drag a whole row sideways
or a whole column up or down, the tiles wrapping round at the edges, until
every part of the picture stands in its place again.

Pictures come in numbered sequences, each played against one clock. Solving a
sequence unlocks the next one and earns a loot box of wood, silver or gold; the
hard variant of a sequence has harder shuffles and a better box. The sound
effects and the layered music are made by the game itself.

The package also holds mavrel-levels, which checks, solves and shuffles the
game's pictures.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The text is drawn in DejaVu Sans, which fontconfig finds at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
