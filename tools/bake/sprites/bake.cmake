kickstand_bake(sprites LINK engine PkgConfig::RSVG INPUTS "sprites/")

find_path(FLAGS_DIR br.svg PATHS /usr/share/iso-flags-svg/country-4x3 REQUIRED)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/main.cpp PROPERTIES COMPILE_DEFINITIONS FLAGS_DIR="${FLAGS_DIR}")

# The fonts need no baking. They are copied under the names that the theme knows them by.
file(MAKE_DIRECTORY ${ASSETS_DIR}/fonts)
function(kickstand_font name file)
  file(COPY_FILE /usr/share/fonts/${file} ${ASSETS_DIR}/fonts/${name}.font ONLY_IF_DIFFERENT)
endfunction()
kickstand_font(title opentype/inter/InterDisplay-BlackItalic.otf)
kickstand_font(number truetype/roboto/unhinted/RobotoTTF/Roboto-BlackItalic.ttf)
kickstand_font(text truetype/roboto/unhinted/RobotoTTF/Roboto-Medium.ttf)
kickstand_font(icons truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf)

file(STRINGS /usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss icons REGEX "^\t\"")
list(TRANSFORM icons REPLACE "^\t\"(.+)\": ([0-9a-f]+).*" "\\1 \\2")
list(JOIN icons "\n" icons)
file(CONFIGURE OUTPUT ${ASSETS_DIR}/fonts/icons.txt CONTENT "${icons}\n")
