#pragma once

#include "ads/ad_types.h"
#include "engine/engine.h"
#include "engine/ui/fwd.h"

namespace ks::ads {

/// An unseen shape like the banner's. Its height on this screen becomes the room that is kept for the banner.
class AdsBannerObj : public Component {
 public:
  Ref<AspectRatioFitter> aspectRatioFitter;  ///< The node's own when not set.
  Ref<UiRect> rectTransform;
  Ref<UiRect> parent;  ///< That of the parent node when not set.
  float defaultScreenWidth = 480.f;
  float defaultAspectRatio = 6.8f;  ///< The shorter side of the parent over the banner's height.
  float aspectRatio = 6.8f;
  bool isDebug = false;

  void SetActive(bool active) { GetNode().SetActive(active); }

 private:
  void OnWake() override;
  void OnLateUpdate() override;

  Vec2 parentSizeDelta_{0.f};
};

/// A panel whose anchors draw back from the banner's side of the screen while the player sees ads.
class AdsBannerArea : public Component {
 public:
  Ref<UiRect> rectTransform;  ///< The node's own when not set.

  /// `newAnchor` is the banner's share of the screen's height.
  void SetArea(float newAnchor, BannerPos bannerPos);

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDestroy() override;

  Vec2 anchorMin_{0.f};
  Vec2 anchorMax_{1.f};
};

/// A panel that is authored with room for the banner, and fills its parent when there will be none.
class AdsBannerAreaCustom : public Component {
 public:
  Ref<UiRect> rectTransform;  ///< The node's own when not set.

 private:
  void OnWake() override;
  void OnEnable() override { Apply(); }
  void Apply();

  Vec2 offsetMin_{0.f};
  Vec2 offsetMax_{0.f};
};

}  // namespace ks::ads
