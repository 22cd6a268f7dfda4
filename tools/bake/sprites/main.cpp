// Packs assets/sprites/**/*.svg and the country flags into atlases.
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <span>

#include "bake/sprites/svg_picture.h"
#include "engine/core/assets.h"
#include "engine/core/scalar.h"
#include "engine/core/text.h"

namespace ks::bake {
namespace {

namespace fs = std::filesystem;

constexpr int kPageSize = 2048;
constexpr int kLargestShared =
    700;  // Pixels. A larger picture gets a page to itself, loaded only when shown.
constexpr int kGutter = 2;
constexpr Vec2 kFlagSize{80.f, 60.f};

// Holds pointers into the caller's vector, which must neither move nor be reordered while the page
// is in use. The size is the extent filled so far, and the cursor is the top left corner of the
// next free slot, gutter included.
struct Page {
  std::vector<std::pair<const SvgPicture*, Vec2i>> pictures;
  Vec2i size;
  Vec2i cursor;

  /// On shelves, so pictures must come tallest first.
  bool TryAdd(const SvgPicture& picture) {
    // A gutter on both sides: a picture of 100 by 50 takes up 104 by 54.
    const Vec2i room = Vec2i(picture.bitmap.width, picture.bitmap.height) + 2 * kGutter;
    // A new shelf starts below everything placed so far.
    if (cursor.x + room.x > kPageSize) cursor = {0, size.y};
    // An empty page accepts a picture of any height, so a page of its own can't refuse it.
    if (cursor.y + room.y > kPageSize && !pictures.empty()) return false;
    pictures.emplace_back(&picture, cursor + kGutter);
    size = {std::max(size.x, cursor.x + room.x), std::max(size.y, cursor.y + room.y)};
    cursor.x += room.x;
    return true;
  }
};

std::vector<Page> Pack(std::vector<SvgPicture>& pictures) {
  // Names settle ties, so the layout doesn't depend on the order in which the files were found.
  // Sorting has to come before the pages take addresses.
  std::ranges::sort(pictures, {}, [](const SvgPicture& p) { return std::pair(-p.bitmap.height, p.name); });
  std::vector<Page> pages(1);
  // An index, since adding a page may move the others in memory.
  size_t shared = 0;
  for (const SvgPicture& picture : pictures) {
    // Compares areas, not sides: 1400 by 350 still shares, 1400 by 351 doesn't.
    const bool large = picture.bitmap.width * picture.bitmap.height > kLargestShared * kLargestShared;
    if (!large && pages[shared].TryAdd(picture)) continue;
    // The page added next becomes the shared one. A large picture leaves the index alone, so
    // smaller ones after it go on filling the earlier page.
    if (!large) shared = pages.size();
    pages.emplace_back().TryAdd(picture);
  }
  // The page made at the start stays empty if there are no pictures or all are large.
  std::erase_if(pages, [](const Page& page) { return page.pictures.empty(); });
  return pages;
}

/// Repeats the edge pixels into the gutter, so that filtering never reaches a neighbour.
void Paste(const Bitmap& source, Vec2i corner, Bitmap& target) {
  for (int y = -kGutter; y < source.height + kGutter; ++y) {
    for (int x = -kGutter; x < source.width + kGutter; ++x) {
      // Clamping maps x = -2 and x = -1 to column 0. The corner already lies a gutter in from the
      // slot's edge, so these writes stay inside the slot.
      target.At(corner.x + x, corner.y + y) =
          source.At(Clamp(x, 0, source.width - 1), Clamp(y, 0, source.height - 1));
    }
  }
}

Json Pair(Vec2 value) { return Json::Array().Push(value.x).Push(value.y); }

void Write(const fs::path& path, std::string_view bytes) {
  if (const Result<> written = WriteWholeFile(path, bytes); !written)
    throw std::runtime_error(written.Message());
}

// Owns the pictures for as long as the pages point at them.
void WriteSheet(const fs::path& assets, std::string_view folder, std::vector<SvgPicture> pictures) {
  Json index = Json::Object();
  int number = 0;
  for (const Page& page : Pack(pictures)) {
    const std::string atlas = fmt::format("atlases/{}{}.png", folder, number++);
    Bitmap bitmap = Bitmap::Filled(page.size.x, page.size.y, {0, 0, 0, 0});
    for (const auto& [picture, corner] : page.pictures) {
      Paste(picture->bitmap, corner, bitmap);
      // The uv values are fractions of this page's real size, not of the largest one, and leave
      // out the gutter. The size entry stays in the picture's own units, whatever its pixel
      // density.
      index.Set(picture->name, Json::Object()
                                   .Set("atlas", atlas)
                                   .Set("uvCorner", Pair(Vec2(corner) / Vec2(page.size)))
                                   .Set("uvSize", Pair(Vec2(picture->bitmap.width, picture->bitmap.height) /
                                                       Vec2(page.size)))
                                   .Set("size", Pair(picture->size))
                                   .Set("slice", Pair(picture->slice))
                                   .Set("outset", picture->outset));
    }
    Write(assets / atlas, bitmap.EncodePng());
  }
  // Written after its pages, because Bake takes an existing Flags.json to mean that the flags are
  // done.
  Write(assets / fmt::format("atlases/{}.json", folder), index.Dump());
}

void Bake(const fs::path& assets) {
  fs::create_directories(assets / "atlases");
  std::vector<SvgPicture> sprites;
  for (const fs::path& file : fs::recursive_directory_iterator(assets / "sprites")) {
    if (file.extension() != ".svg") continue;
    // The name is the path below the sprites folder without its extension: icons/star.svg becomes
    // "icons/star".
    sprites.push_back(ReadSvg(file, file.lexically_relative(assets / "sprites").replace_extension()));
  }
  WriteSheet(assets, "Sprites", std::move(sprites));

  // The flags come from the system and take seconds, so an edited sprite does not redo them.
  if (fs::exists(assets / "atlases/Flags.json")) return;
  std::vector<SvgPicture> flags;
  for (const fs::path& file : fs::directory_iterator(FLAGS_DIR)) {
    const std::string code = file.stem();
    // Two-letter file names alone count, so fr.svg becomes "FR" and longer names are passed over.
    // The fixed size makes all flags alike, whatever their files say.
    if (code.size() == 2) flags.push_back(ReadSvg(file, ToUpper(code), kFlagSize));
  }
  WriteSheet(assets, "Flags", std::move(flags));
}

}  // namespace
}  // namespace ks::bake

int main(int argc, char** argv) try {
  if (argc != 2) throw std::runtime_error("usage: baker_sprites ASSETS_FOLDER");
  ks::bake::Bake(argv[1]);
  return 0;
} catch (const std::exception& problem) {
  fmt::print(stderr, "{}\n", problem.what());
  return 1;
}
