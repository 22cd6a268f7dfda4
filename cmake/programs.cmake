# The driver's commands register themselves, so they are linked as objects, which are never dropped.
file(GLOB driver_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/driver/*.cpp)
list(FILTER driver_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(driver OBJECT ${driver_sources})
target_include_directories(driver PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(driver PUBLIC app)
kickstand_precompile(driver)

function(kickstand_program name glob)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${glob})
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tools)
  target_link_libraries(${name} PRIVATE ${ARGN})
  kickstand_precompile(${name})
  add_dependencies(${name} assets)
endfunction()

kickstand_program(kickstand src/app/main.cpp app)
kickstand_program(kickstand-drive tools/driver/main.cpp driver)
kickstand_program(kickstand-bench bench/*.cpp driver benchmark)
set_source_files_properties(bench/race_bench.cpp PROPERTIES
  COMPILE_DEFINITIONS BENCH_SCRIPTS="${PROJECT_SOURCE_DIR}/bench/")
