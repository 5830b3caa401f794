# The web game: zubly.js, zubly.wasm and zubly.data (the assets, preloaded)
# beside the page written for it (web/), in the build folder, which any
# static file server can serve as it is.
set_target_properties(zubly PROPERTIES SUFFIX ".js")
# CMake mangles a '$' in a link option: the library functions SDL_mixer's
# audio start needs go in a response file.
set(ZUBLY_WEB_LINK_RSP ${CMAKE_BINARY_DIR}/web_link.rsp)
file(WRITE ${ZUBLY_WEB_LINK_RSP} "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['$autoResumeAudioContext','$dynCall']\n")
file(GLOB_RECURSE ZUBLY_ASSET_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
target_link_options(zubly PRIVATE
  "@${ZUBLY_WEB_LINK_RSP}"
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sEXIT_RUNTIME=0
  -sFORCE_FILESYSTEM=1
  -sEXPORTED_RUNTIME_METHODS=['ccall','FS']
  -lidbfs.js
  --pre-js ${CMAKE_SOURCE_DIR}/web/storage.js
  --preload-file ${CMAKE_SOURCE_DIR}/assets@/assets)
set_property(TARGET zubly APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/storage.js ${ZUBLY_ASSET_FILES})

# The page and what it needs beside the game.
set(ZUBLY_WEB_PAGE_FILES index.html page.js page.css manifest.webmanifest icon.svg bare.html)
foreach(f ${ZUBLY_WEB_PAGE_FILES})
  configure_file(${CMAKE_SOURCE_DIR}/web/${f} ${CMAKE_BINARY_DIR}/${f} COPYONLY)
endforeach()
