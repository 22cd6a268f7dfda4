// Draws every SVG below textures/ into a PNG beside it, at the size that the SVG states.
#include <filesystem>
#include <iostream>

#include "bake/sprites/svg_picture.h"
#include "engine/core/assets.h"

namespace {

namespace fs = std::filesystem;

void BakeTextures(const fs::path& folder) {
  for (fs::path path : fs::recursive_directory_iterator(folder)) {
    if (path.extension() != ".svg") continue;
    const std::string png = ks::bake::ReadSvg(path, path.stem()).bitmap.EncodePng();
    const ks::Result<> written = ks::WriteWholeFile(path.replace_extension(".png"), png);
    if (!written) throw std::runtime_error(written.Message());
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc != 2) throw std::runtime_error("expected the built assets folder");
    BakeTextures(fs::path(argv[1]) / "textures");
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "textures: " << error.what() << '\n';
    return 1;
  }
}
