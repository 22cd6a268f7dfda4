#pragma once

#include "engine/engine.h"
#include "engine/ui/fwd.h"
#include "engine/ui/sprite.h"

namespace ks::hud {

/// What both booster buttons show: the charges owned, or else how many a video gives.
class BoosterStock : public Component {
 public:
  Ref<Node> ownerGroup;
  Ref<Text> ownerContent;
  Ref<Node> buttonGetByAds;
  Ref<Text> buttonGetByAdsContent;
  Ref<Image> processImage, iconImage;
  int getByAds = 2;

 protected:
  void DrawCount(int count);
  void SetIcon(const SpriteRef& sprite);
};

}  // namespace ks::hud
