kickstand_bake(textures LINK engine PkgConfig::RSVG INPUTS "textures/")
target_sources(baker_textures PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../sprites/svg_picture.cpp)
