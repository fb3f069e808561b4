# The browser build's libraries: imported targets under the names the native
# build gets from pkg-config and the packages' CMake files, pointing at the
# WebAssembly libraries scripts/web-deps.sh built into OVELTA_WEB_DEPS.
# Libraries are named by their full .a paths: Emscripten maps "-lSDL2_mixer"
# and the like to its own ports, which download and cannot be used here.
set(OVELTA_WEB_DEPS "$ENV{OVELTA_WEB_DEPS}" CACHE PATH "Prefix of the WebAssembly libraries (scripts/web-deps.sh)")
if(NOT OVELTA_WEB_DEPS OR NOT EXISTS "${OVELTA_WEB_DEPS}/versions.txt")
  message(FATAL_ERROR "cmake/web.cmake: OVELTA_WEB_DEPS='${OVELTA_WEB_DEPS}' holds no finished library build; "
                      "run scripts/web-deps.sh and pass its last line as -DOVELTA_WEB_DEPS=")
endif()

function(ov_web_library target)   # ov_web_library(TARGET lib.a [include subfolder] [DEPS targets...])
  cmake_parse_arguments(L "" "LIB;INCLUDE" "DEPS" ${ARGN})
  set(lib "${OVELTA_WEB_DEPS}/lib/${L_LIB}")
  if(NOT EXISTS "${lib}")
    message(FATAL_ERROR "cmake/web.cmake: ${lib} is missing from the library build")
  endif()
  add_library(${target} STATIC IMPORTED GLOBAL)
  set(includes "${OVELTA_WEB_DEPS}/include")
  if(L_INCLUDE)
    list(APPEND includes "${OVELTA_WEB_DEPS}/include/${L_INCLUDE}")
  endif()
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${lib}"
                        INTERFACE_INCLUDE_DIRECTORIES "${includes}"
                        INTERFACE_LINK_LIBRARIES "${L_DEPS}")
endfunction()

ov_web_library(PkgConfig::SDL2 LIB libSDL2.a INCLUDE SDL2)
ov_web_library(ov_web_freetype LIB libfreetype.a INCLUDE freetype2)
ov_web_library(PkgConfig::SDL2_TTF LIB libSDL2_ttf.a INCLUDE SDL2 DEPS "PkgConfig::SDL2;ov_web_freetype")
ov_web_library(PkgConfig::SDL2_IMAGE LIB libSDL2_image.a INCLUDE SDL2 DEPS PkgConfig::SDL2)
ov_web_library(PkgConfig::SDL2_MIXER LIB libSDL2_mixer.a INCLUDE SDL2 DEPS PkgConfig::SDL2)
ov_web_library(PkgConfig::SQLITE3 LIB libsqlite3.a)
ov_web_library(pugixml::pugixml LIB libpugixml.a)

# Header-only libraries, copied into the prefix from their Debian packages.
foreach(target nlohmann_json::nlohmann_json CLI11::CLI11)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${OVELTA_WEB_DEPS}/include")
endforeach()

# No threads in the page (SDL2 is built without them): the target exists so the
# native link lines stay as they are.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# Emscripten's tools run on the machine's node with Debian's node modules, when
# configuring and when linking (the optimiser of the JS file needs acorn).
set(ENV{NODE_PATH} "/usr/share/nodejs")
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")

# Calls the toolchain's C library leaves undefined (program spawning), linked
# into every target of the browser build.
add_library(ov_emscripten_compat STATIC "${CMAKE_SOURCE_DIR}/cmake/emscripten-compat/missing_calls.c")
link_libraries(ov_emscripten_compat)
