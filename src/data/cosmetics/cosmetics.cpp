/*
 * Each getter builds a resource name from the item's folder and id and asks the shared loader for
 * it as the type it returns; nothing is cached here.
 */
#include "data/cosmetics/cosmetics.h"

#include "data/items/item_resource.h"
#include "engine/render/texture.h"

namespace ks::data {

SpriteRef ItemBase::Thumbnail() const { return LoadItemResource<Sprite>(*this, resoucePath, id + "_thumb"); }

TemplateRef ItemBase::GetTemplate() const { return LoadItemResource<Template>(*this, resoucePath, id); }

std::shared_ptr<Texture> DecalBase::GetTexture() const {
  return LoadItemResource<Texture>(*this, resoucePath, id);
}

SpriteRef RewardBase::Thumbnail() const { return LoadItemResource<Sprite>(*this, resoucePath, id); }

}  // namespace ks::data
