#pragma once

#include <string>

#include "data/items/item_data.h"
#include "engine/core/color.h"

/// The items that give a bike its look. Their resources are looked up on every call; a missing one is
/// logged and reads as null.
namespace ks::data {

class ItemBase : public ItemData {
 public:
  std::string resoucePath;  ///< The folder of its resources.

  /// At "folder/id_thumb".
  SpriteRef Thumbnail() const;
  /// At "folder/id".
  TemplateRef GetTemplate() const;
};

class PaintBase : public ItemBase {
 public:
  Rgba color;
};

/// A rim colour.
class LazangColor : public PaintBase {};
class SmokeColor : public PaintBase {};
/// A clear colour means no light.
class UnderglowColor : public PaintBase {};

class DecalBase : public ItemBase {
 public:
  /// At "folder/id".
  std::shared_ptr<Texture> GetTexture() const;
};

class TireTexture : public DecalBase {};

class GlassBase : public ItemBase {
 public:
  std::shared_ptr<Material> material;
};

class WheelBase : public ItemBase {};

/// A prize on the end-of-run screen.
class RewardBase : public ItemData {
 public:
  std::string resoucePath;

  /// At "folder/id", with no suffix.
  SpriteRef Thumbnail() const;
};

}  // namespace ks::data
