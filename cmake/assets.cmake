# build/<preset>/assets holds a copy of assets/ and whatever the bakers make.
set(ASSETS_DIR ${PROJECT_BINARY_DIR}/assets)

file(GLOB_RECURSE authored CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
set(copies)
foreach(file IN LISTS authored)
  add_custom_command(OUTPUT ${ASSETS_DIR}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/${file} ${ASSETS_DIR}/${file}
    DEPENDS ${PROJECT_SOURCE_DIR}/assets/${file} COMMENT "Copying ${file}")
  list(APPEND copies ${ASSETS_DIR}/${file})
endforeach()
add_custom_target(authored_assets DEPENDS ${copies})
add_custom_target(assets)
add_dependencies(assets authored_assets)

# kickstand_bake(<name> LINK <libraries> [INPUTS <regex of files in assets/>] [AFTER <bakers>])
# Builds tools/bake/<name>/ and runs it with the built assets folder as its argument. It runs again only
# when an input or the program's own bytes change, not whenever a library that it links is touched.
function(kickstand_bake name)
  cmake_parse_arguments(BAKE "" "INPUTS" "LINK;AFTER" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/bake/${name}/*.cpp)
  add_executable(baker_${name} ${sources})
  target_include_directories(baker_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools)
  target_link_libraries(baker_${name} PRIVATE ${BAKE_LINK})
  set_target_properties(baker_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bake)

  set(inputs)
  if(BAKE_INPUTS)
    set(inputs ${copies})
    list(FILTER inputs INCLUDE REGEX "/assets/(${BAKE_INPUTS})")
  endif()
  foreach(earlier IN LISTS BAKE_AFTER)
    list(APPEND inputs ${PROJECT_BINARY_DIR}/bake/${earlier}.done)
  endforeach()

  set(stem ${PROJECT_BINARY_DIR}/bake/${name})
  add_custom_command(OUTPUT ${stem}.program
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:baker_${name}> ${stem}.program
    DEPENDS baker_${name} COMMENT "Comparing the ${name} baker")
  # A baker ends within seconds, so what the graphics and SVG libraries keep until exit is no leak.
  add_custom_command(OUTPUT ${stem}.done
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 ${stem}.program ${ASSETS_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${stem}.done
    DEPENDS ${stem}.program ${inputs} COMMENT "Baking ${name}")
  add_custom_target(bake_${name} DEPENDS ${stem}.done)
  add_dependencies(bake_${name} authored_assets)
  foreach(earlier IN LISTS BAKE_AFTER)
    add_dependencies(bake_${name} bake_${earlier})
  endforeach()
  add_dependencies(assets bake_${name})
endfunction()

file(GLOB bakers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/bake/*/bake.cmake)
foreach(baker IN LISTS bakers)
  include(${baker})
endforeach()
