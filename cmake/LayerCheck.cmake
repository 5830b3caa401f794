# The engine layer must never depend on gameplay code: fail the configure step
# when a file under src/platform includes a header from a gameplay folder.
function(zubly_check_platform_layer dir)
  file(GLOB_RECURSE files "${dir}/*.h" "${dir}/*.cpp")
  foreach(f ${files})
    file(STRINGS "${f}" bad REGEX "#include[ \t]*\"(state|fighters|weapons|arena|menu|rewards|ui|scenes|sim|app)/")
    if(bad)
      message(FATAL_ERROR "Engine file ${f} includes gameplay code: ${bad}")
    endif()
  endforeach()
endfunction()
