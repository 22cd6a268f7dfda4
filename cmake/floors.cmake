# One library for each folder of src/, lowest first. A floor sees only those before it;
# scripts/check-includes reads this list and holds the includes to it.
set(KICKSTAND_FLOORS engine platform foundation device widgets data services ads bike world hud garage flow content app)

set(below fmt)
foreach(floor IN LISTS KICKSTAND_FLOORS)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${floor}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${floor} STATIC ${PROJECT_BINARY_DIR}/precompiled.cpp ${sources})
  target_include_directories(${floor} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${floor} PUBLIC ${below})
  kickstand_precompile(${floor})
  set(below ${floor})
endforeach()

target_link_libraries(engine PRIVATE engine_backends)
if(KICKSTAND_SANITIZE)
  add_library(sanitizer_settings OBJECT ${PROJECT_SOURCE_DIR}/tools/sanitizer_settings.cpp)
  target_link_libraries(engine INTERFACE $<TARGET_OBJECTS:sanitizer_settings>)
  add_dependencies(engine sanitizer_settings)
endif()
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/app/version.cpp PROPERTIES
  COMPILE_DEFINITIONS KICKSTAND_VERSION="${PROJECT_VERSION}")
