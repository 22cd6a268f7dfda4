/*
 * Finds sprites by path, first in the baked sheets and then through the general resource loader,
 * and leaves the atlas picture unread until a sprite's texture is asked for. A path is split at
 * its first slash into a folder, which names the sheet, and a key within it. Sheets are kept after
 * their first lookup, and the sprites in them are handed out as shared pointers, so a change to
 * one is seen by all who hold it.
 */
#include "engine/ui/sprite.h"

#include <map>

#include "engine/core/assets.h"
#include "engine/core/global.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"

namespace ks::inline engine {

namespace {

using Sheet = std::map<std::string, SpriteRef, std::less<>>;

Sheet ReadSheet(const Json& json) {
  Sheet sheet;
  for (const Json& entry : json.Members()) {
    const Vec2 corner = entry["uvCorner"].AsVec2();
    const Vec2 extent = entry["uvSize"].AsVec2();
    const Vec2 slice = entry["slice"].AsVec2();
    // The texture stays null here; GetTexture fills it in from atlasPath.
    sheet[entry.Key()] = std::make_shared<Sprite>(Sprite{.name = entry.Key(),
                                                         .size = entry["size"].AsVec2(),
                                                         .border = {slice.x, slice.x, slice.y, slice.y},
                                                         .outset = entry["outset"].AsFloat(),
                                                         .uv = {corner.x, corner.y, extent.x, extent.y},
                                                         .atlasPath = entry["atlas"].AsText()});
  }
  return sheet;
}

/// Empty for a folder that was not baked.
const Sheet& SheetOf(std::string_view folder) {
  static Global<std::map<std::string, Sheet, std::less<>>> sheets;
  if (const auto found = sheets->find(folder); found != sheets->end()) return found->second;
  const std::string path = fmt::format("atlases/{}.json", folder);
  // An empty sheet is stored too, so a folder without a file is looked for only once. If reading
  // throws, nothing is stored, as the right side is evaluated first. The returned reference
  // outlasts later additions because a std::map does not move its elements.
  return (*sheets)[std::string(folder)] =
             Assets::Exists(path) ? Assets::RequireJson(path, ReadSheet) : Sheet();
}

SpriteRef FindBaked(std::string_view path) {
  const size_t slash = path.find('/');
  // Without a slash there is no folder to look in. Later slashes belong to the key.
  if (slash == path.npos) return nullptr;
  const Sheet& sheet = SheetOf(path.substr(0, slash));
  const auto found = sheet.find(path.substr(slash + 1));
  return found == sheet.end() ? nullptr : found->second;
}

}  // namespace

SpriteRef Sprite::Load(std::string_view path) {
  // Asking the sheets directly finds baked sprites even before RegisterLoader has run.
  const SpriteRef baked = FindBaked(path);
  return baked ? baked : Resources::Load<Sprite>(path);
}

SpriteRef Sprite::FromTexture(std::shared_ptr<Texture> texture, std::string name) {
  if (!texture) return nullptr;
  // Read before the pointer is moved into the sprite. One texel becomes one canvas unit.
  const Vec2 size(texture->Width(), texture->Height());
  return std::make_shared<Sprite>(
      Sprite{.name = std::move(name), .size = size, .texture = std::move(texture)});
}

std::vector<SpriteRef> Sprite::LoadAll(std::string_view folder) {
  std::vector<SpriteRef> sprites;
  for (const auto& [name, sprite] : SheetOf(folder)) sprites.push_back(sprite);
  return sprites;
}

void Sprite::RegisterLoader() { Resources::AddLoader<Sprite>(FindBaked); }

const Texture& Sprite::GetTexture() {
  if (texture) return *texture;
  // The key is the atlas path and not the sprite's name, as many sprites can lie in one atlas. The
  // sprite then holds the texture itself, so later calls return at the first line.
  texture = Resources::Cached<Texture>(atlasPath, [this] {
    Result<Bitmap> bitmap = Bitmap::DecodePng(Assets::Require(atlasPath));
    if (!bitmap) throw AssetError(atlasPath + ": " + bitmap.Message());
    return Texture::Create(std::move(*bitmap), {.mipmaps = false});
  });
  return *texture;
}

}  // namespace ks::inline engine
