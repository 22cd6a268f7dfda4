#pragma once

#include <string_view>

#include "data/cosmetics/characters.h"
#include "data/cosmetics/cosmetics.h"

namespace ks::data {

/// The component of a bike model that puts looks on it. An item is none while its catalogue is not loaded.
class IBikeLooks {
 public:
  virtual ~IBikeLooks() = default;

  virtual void OnBodyColorChanged(Ref<PaintBase> item) = 0;
  /// For a slot that names no paint.
  virtual void OnBodyColorChanged(std::string_view colorHTML) = 0;
  virtual void OnSmokeColorChanged(Ref<PaintBase> item) = 0;
  virtual void OnBodyDecalChanged(Ref<DecalBase> item) = 0;
  virtual void OnLazangColorChanged(Ref<PaintBase> item) = 0;
  virtual void OnTireTextureChanged(Ref<DecalBase> item) = 0;
  virtual void OnUnderglowChanged(Ref<PaintBase> item) = 0;
  virtual void OnCharacterMainChanged(Ref<CharacterData> item) = 0;
  virtual void OnCharacterFriendChanged(Ref<CharacterData> item) = 0;
};

/// The wheel and paint listeners of a bike model, which VehicleBase::SetListener switches.
class ICatalogueListener {
 public:
  virtual ~ICatalogueListener() = default;

  /// While on, the model follows its catalogue's changes.
  virtual void SetIsListener(bool value) = 0;
};

}  // namespace ks::data
