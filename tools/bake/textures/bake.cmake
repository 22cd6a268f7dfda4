kickstand_bake(textures LINK PkgConfig::RSVG INPUTS "textures/")
