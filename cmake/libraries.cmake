# Everything comes from the Debian packages in scripts/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(BACKENDS REQUIRED sdl2 glesv2 bullet openal freetype2 libcurl stb vorbisfile)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

# The libraries that only the engine's own source files may see.
add_library(engine_backends INTERFACE)
target_include_directories(engine_backends SYSTEM INTERFACE ${BACKENDS_INCLUDE_DIRS} ${RECAST_INCLUDE_DIR})
target_link_libraries(engine_backends INTERFACE ${BACKENDS_LIBRARIES} Recast Detour spdlog Threads::Threads)
