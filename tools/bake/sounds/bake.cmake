kickstand_bake(sounds LINK content vorbisenc vorbis ogg)
