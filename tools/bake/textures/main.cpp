// Draws every SVG below textures/ into a PNG beside it, at the size that the SVG states.
#include <librsvg/rsvg.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

namespace {

namespace fs = std::filesystem;

bool Rasterise(fs::path path) {
  const std::unique_ptr<RsvgHandle, void (*)(gpointer)> svg(rsvg_handle_new_from_file(path.c_str(), nullptr),
                                                            g_object_unref);
  RsvgRectangle page{};
  if (!svg || !rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &page.width, &page.height)) return false;

  const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(page.width),
                                 static_cast<int>(page.height)),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, void (*)(cairo_t*)> pen(cairo_create(surface.get()), cairo_destroy);
  return rsvg_handle_render_document(svg.get(), pen.get(), &page, nullptr) &&
         cairo_surface_write_to_png(surface.get(), path.replace_extension(".png").c_str()) ==
             CAIRO_STATUS_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " ASSETS_FOLDER\n";
    return 2;
  }
  std::vector<fs::path> pictures;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(argv[1]) / "textures")) {
    if (entry.path().extension() == ".svg") pictures.push_back(entry.path());
  }
  for (const fs::path& picture : pictures) {
    if (!Rasterise(picture)) {
      std::cerr << "cannot draw " << picture << '\n';
      return 1;
    }
  }
  return 0;
}
