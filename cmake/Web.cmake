# The web build (Emscripten, `./run.sh web`): the libraries come from tools/web/deps.sh, built for
# the web from Debian's source packages into a cache; the header-only ones are copied from the
# Debian -dev packages the desktop build installs. Defines the same imported targets as the
# desktop's find_package and pkg-config calls, so the libraries below are declared alike.
#
# The game's worker threads (sound synthesis, SVG rasters, the analytics writer) run on the
# browser's workers over shared memory, which the browser gives only to a cross-origin isolated
# page: the server sends Cross-Origin-Opener-Policy and Cross-Origin-Embedder-Policy
# (tools/web/serve.py does).
set(MAVREL_WEB_DEPS "" CACHE PATH "The folder tools/web/deps.sh prints (include/ and lib/ of the web libraries)")
if(NOT EXISTS "${MAVREL_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "MAVREL_WEB_DEPS=\"${MAVREL_WEB_DEPS}\" holds no web build of SDL2; run tools/web/deps.sh "
                      "and pass the folder it prints (./run.sh web does both)")
endif()

# Header-only libraries, from the desktop's packages: only their own folders, never /usr/include.
set(WEB_HEADERS ${CMAKE_BINARY_DIR}/web-headers)
foreach(dir spdlog fmt nlohmann CLI)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: install the desktop build's packages (./run.sh does)")
  endif()
  file(COPY /usr/include/${dir} DESTINATION ${WEB_HEADERS})
endforeach()

set(WEB_COMPILE -pthread -fexceptions)
add_compile_options(${WEB_COMPILE} -Wno-deprecated-experimental-coroutine)
# libc++ of this Emscripten has only <experimental/coroutine> and converts no floating-point text:
# engine/platform/web/include fills in <coroutine> and from_chars (and stands in for fontconfig and
# sd-bus, which a page has not).
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/engine/platform/web/include)

function(mavrel_web_library name)
  cmake_parse_arguments(W "" "" "INCLUDES;LIBS;DEFINES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED)
  # Not system folders: SDL2's headers must come before the SDL 1 headers Emscripten adds.
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${W_INCLUDES}" IMPORTED_NO_SYSTEM ON
                        INTERFACE_LINK_LIBRARIES "${W_LIBS}" INTERFACE_COMPILE_DEFINITIONS "${W_DEFINES}")
endfunction()

set(D ${MAVREL_WEB_DEPS})
mavrel_web_library(SQLite::SQLite3 INCLUDES ${D}/include LIBS ${D}/lib/libsqlite3.a)
mavrel_web_library(spdlog::spdlog INCLUDES ${WEB_HEADERS} DEFINES SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY)
mavrel_web_library(nlohmann_json::nlohmann_json INCLUDES ${WEB_HEADERS})
mavrel_web_library(CLI11::CLI11 INCLUDES ${WEB_HEADERS})
mavrel_web_library(PkgConfig::SDL2 INCLUDES ${D}/include/SDL2 ${D}/include
                   LIBS ${D}/lib/libSDL2_ttf.a ${D}/lib/libfreetype.a ${D}/lib/libSDL2_image.a ${D}/lib/libpng16.a
                        ${D}/lib/libz.a ${D}/lib/libSDL2.a)
mavrel_web_library(PkgConfig::PNG INCLUDES ${D}/include LIBS ${D}/lib/libpng16.a ${D}/lib/libz.a)
# No fontconfig (the font files travel with the game) and no session bus (no desktop notifications).
mavrel_web_library(PkgConfig::FONTCONFIG)
mavrel_web_library(PkgConfig::SYSTEMD)

# What the browser runs: the assets and the two DejaVu faces packed into mavrel.data, loaded
# before main; an HTML page of our own; the store's folder kept in the browser's IndexedDB.
set(MAVREL_WEB_FONTS /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
foreach(font IN LISTS MAVREL_WEB_FONTS)
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "${font} is missing: install fonts-dejavu-core (./run.sh does)")
  endif()
endforeach()
set(WEB_DIR ${CMAKE_SOURCE_DIR}/engine/platform/web)
# (SHELL: keeps each option with its value: CMake would merge repeated options.)
set(MAVREL_WEB_LINK
    -pthread -fexceptions
    -sPTHREAD_POOL_SIZE=12 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=268435456
    -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js -sMINIFY_HTML=0
    -sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,callMain,ENV,dynCall]
    "SHELL:--pre-js ${WEB_DIR}/pre.js"
    "SHELL:--js-library ${WEB_DIR}/library.js"
    "SHELL:--shell-file ${WEB_DIR}/shell.html"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
    "SHELL:--preload-file /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")

# Once the libraries are declared: the web's own files of the SDL backend take the place of the
# desktop's audio output and entry points, the store's commit hook goes into the program, and the
# program is linked as mavrel.html with mavrel.js, mavrel.wasm, mavrel.worker.js and mavrel.data.
function(mavrel_web_targets)
  get_target_property(sources mavrel_engine_sdl SOURCES)
  list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/engine/platform/sdl/SdlAudio.cpp
                           ${CMAKE_SOURCE_DIR}/engine/platform/sdl/SdlPlatform.cpp)
  file(GLOB web_sources CONFIGURE_DEPENDS ${WEB_DIR}/*.cpp)
  list(REMOVE_ITEM web_sources ${WEB_DIR}/WebStore.cpp)
  set_target_properties(mavrel_engine_sdl PROPERTIES SOURCES "${sources};${web_sources}")
  # Its own object in the program, so that the hook's registration is linked in.
  target_sources(mavrel PRIVATE ${WEB_DIR}/WebStore.cpp)
  target_link_options(mavrel PRIVATE ${MAVREL_WEB_LINK})
  # The version the game prints, as cmake/Install.cmake gives it on the desktop.
  target_compile_definitions(mavrel_app PRIVATE MAVREL_VERSION="${PROJECT_VERSION}")
  set_target_properties(mavrel PROPERTIES SUFFIX ".html"
                        LINK_DEPENDS "${WEB_DIR}/pre.js;${WEB_DIR}/library.js;${WEB_DIR}/shell.html;${MAVREL_WEB_FONTS}")
endfunction()
cmake_language(DEFER CALL mavrel_web_targets)
