kickstand_bake(city LINK content PkgConfig::RSVG INPUTS "data/city.json")
target_sources(baker_city PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../sprites/svg_picture.cpp)
