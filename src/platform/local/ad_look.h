#pragma once

#include <functional>
#include <memory>

#include "engine/ui/fwd.h"
#include "platform/mobile_ads.h"
#include "platform/native_ads.h"

namespace ks::platform {

/// What the local ads and the consent form look like. Content registers one as a resource. Without it they
/// keep their timing and draw nothing, and the form answers by itself.
///
/// `serial` counts the ads of a launch, for taking creatives in turn.
class AdLook {
 public:
  static constexpr std::string_view kResource = "LocalAdLook";
  /// The size of a layout unit on a canvas of 1920 x 1080.
  static constexpr float kCanvasUnits = 1.5f;

  struct FullScreenParts {
    Ref<Node> closeButton;  ///< Has a Button.
    /// Called every frame. The game's clocks stand still, so nothing here can use a tween.
    std::function<void(float elapsed, float duration)> animate;
  };
  struct ConsentParts {
    Ref<Button> accept;
    Ref<Button> decline;
  };

  /// Null when content has none.
  static std::shared_ptr<AdLook> Find();
  virtual ~AdLook() = default;

  virtual FullScreenParts DrawFullScreen(Node& canvas, AdFormat format, int serial) = 0;
  virtual void DrawBanner(Node& box, AdFormat format, int serial) = 0;
  virtual ConsentParts DrawConsentForm(Node& canvas) = 0;
  /// The textures are the caller's to change.
  virtual NativeAssets MakeNative(int serial) = 0;
};

/// What the phone draws lies over everything of the game's.
enum class Overlay { Banner = 31000, FullScreenAd, ConsentForm };

/// A canvas that outlives scene loads. All but a banner's take all input.
Node& OpenOverlay(std::string name, Overlay overlay, const std::function<void(Node&)>& build);
/// It is gone from the screen at once.
void CloseOverlay(Ref<Node> overlay);

}  // namespace ks::platform
