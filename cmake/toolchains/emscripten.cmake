# The web build: Debian's emscripten, with the libraries built from Debian's
# source packages by scripts/web_deps.sh into ZUBLY_WEB_PREFIX (the variable,
# or the environment's, default ~/.cache/zubly-web). No threads: the page
# then runs from any static host (SharedArrayBuffer needs a secure,
# cross-origin isolated page, which a phone on plain http never has).
# scripts/web_build.sh configures with it.
if(NOT ZUBLY_WEB_PREFIX)
  if(DEFINED ENV{ZUBLY_WEB_PREFIX})
    set(ZUBLY_WEB_PREFIX "$ENV{ZUBLY_WEB_PREFIX}")
  else()
    set(ZUBLY_WEB_PREFIX "$ENV{HOME}/.cache/zubly-web")
  endif()
endif()
set(ZUBLY_WEB_PREFIX "${ZUBLY_WEB_PREFIX}" CACHE PATH "The web build's libraries (scripts/web_deps.sh)")

# Debian's emcc runs on node, which must find Debian's own modules (acorn).
set(ENV{NODE_PATH} /usr/share/nodejs)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Ahead of the sysroot, whose SDL2 package stands for the downloading port.
list(PREPEND CMAKE_FIND_ROOT_PATH "${ZUBLY_WEB_PREFIX}")
list(PREPEND CMAKE_PREFIX_PATH "${ZUBLY_WEB_PREFIX}")
