kickstand_bake(thumbnails LINK content INPUTS "data/|shaders/" AFTER textures)
